// Presumed readings: a placeholder fixed word of the guessed category (noun,
// adjective, adverb, proper noun, symbol, or a verb from its ending) given
// the typed text, passed through the screening of new readings.
#include <algorithm>
#include <array>
#include <span>

#include "analex/analex.h"
#include "analex/detections_lexicales.h"
#include "analex/tranches_texte.h"
#include "analex/transfert_lectures.h"
#include "kdt/textes_gardes.h"
#include "mots/devine_verbe.h"
#include "mots/lexie.h"
#include "mots/morphologie.h"
#include "mots/mot.h"
#include "mots/mots_fixes.h"
#include "constantes/table_mots_fixes.h"
#include "verbule/formes_presumees.h"
#include "verbule/code_casse.h"
#include "verbule/recherche_dico.h"

namespace {

constexpr const char* kAlerteAnglicSelf = "AlerteAnglicSelf";

// Marks of a guessed verb form: traditional only when the rectified
// spelling lacks it, then rectified only when the traditional one does.
void MarqueGraphies(Mot* m, const FlexionDevinee& v) {
  if (!v.rectifiee) m->MetsDrapeauMorpho28Seul();
  if (!v.traditionnelle) m->MetsDrapeauMorpho29Seul();
}

// Gives a presumed reading the case code of its span (in the single-word
// modes, of its text) and its forms that case; returns the code.
std::uint8_t MetsCassePresumee(const Analex& a, Mot* m, const kdt::ChaineN& texte, int debut, int fin) {
  const std::uint8_t casse =
      a.DonnePhrase() && !a.EstEnModeMotSeul() ? a.DonneCasseEtendue(debut, fin) : rdico::CodeCasseChaine(texte);
  m->MetsEtatCasse(casse);
  RestaureCasseMot(casse, false, false, m);
  return casse;
}

}  // namespace

Mot* Analex::CreeLecturePresumee(const kdt::ChaineN& texte, int debut, int fin, std::uint16_t categorie,
                                 std::uint8_t pourcentage, bool drapeau, bool signalerInconnu) {
  return CreeLecturePresumee(texte, debut, fin, categorie, pourcentage, drapeau, nullptr, signalerInconnu, false);
}

Mot* Analex::CreeLecturePresumee(const kdt::ChaineN& texteDonne, int debut, int fin, std::uint16_t categorie,
                                 std::uint8_t pourcentage, bool drapeau, const FlexionDevinee* verbe,
                                 bool signalerInconnu, bool alerteAnglicisme) {
  Mot* m = PrepareLecturePresumee(texteDonne, debut, fin, categorie, pourcentage, drapeau, verbe, signalerInconnu,
                                  alerteAnglicisme);
  if (!m) return nullptr;
  // A guessed participle also reads as the finite forms of its row, the
  // alternative form of an inverted «je», and a participle adjective.
  const std::uint8_t modes = verbe ? verbe->terminaison.mode : 0;
  if (categorie == 151 && (modes & 0x40)) {
    const kdt::ChaineN& texte = m->DonneChaine();
    const TerminaisonVerbale& t = verbe->terminaison;
    if (modes != 0x40) {
      m->MetsDrapeauEtat11(true);
      Mot* c = m->Clone(this, 0);
      c->MetsCategorie(151);
      c->MetsMorphoVerbe(modes & ~0x40, t.temps, t.personne, 0, 1);
      ValideNouveauMot(c);
    }
    if (t.inverse) {
      Mot* c = m->Clone(this, 0);
      c->MetsCategorie(151);
      c->MetsMorphoVerbe(1, 1, 1, 0, 0);
      c->MetsDrapeauMorpho2(true);
      const char16_t der = texte.EstVide() ? 0 : kdt::UniCaractere::Minuscule(texte[texte.Longueur() - 1]);
      if (der == u'é') c->MetsDrapeauMorpho28Seul();
      if (der == u'è') c->MetsDrapeauMorpho29Seul();
      ValideNouveauMot(c);
    }
    Mot* c = m->Clone(this, 0);
    c->MetsCategorie(208);
    c->MetsDrapeauMorpho2(false);
    ValideNouveauMot(c);
  }
  return ValideNouveauMot(m) ? m : nullptr;
}

Mot* Analex::PrepareLecturePresumee(const kdt::ChaineN& texteDonne, int debut, int fin, std::uint16_t categorie,
                                    std::uint8_t pourcentage, bool drapeau, const FlexionDevinee* verbe,
                                    bool signalerInconnu, bool alerteAnglicisme) {
  kdt::TexteEmprunte tampon;  // the text, changed below, in a kept buffer
  kdt::CopieTexte(*tampon, texteDonne);
  kdt::ChaineN& texte = *tampon;
  const bool voyelle = !texte.EstVide() && kdt::UniCaractere::EstVoyelleOuH(texte[0]);
  int noFixe = 0;
  switch (categorie) {
    case 35:
      noFixe = voyelle ? MotFixeYzadvpresume : MotFixeZzadvpresume;
      break;
    case 45:
      noFixe = voyelle ? MotFixeYznompresume : MotFixeZznompresume;
      break;
    case 51:
      noFixe = voyelle ? MotFixeYzadjpresume : MotFixeZzadjpresume;
      break;
    case 68: {
      int tirets = 0;
      for (char16_t c : texte.U16()) tirets += c == u'-' || c == 0x2011;
      noFixe = tirets >= 2 ? MotFixeZznplieupresume : voyelle ? MotFixeYznppresume : MotFixeZznppresume;
      break;
    }
    case 151:
      if (!verbe || verbe->modele == 0) return nullptr;
      noFixe = verbe->modele;
      break;
    case 197:
      noFixe = MotFixeZzsymbole;
      break;
    default:
      return nullptr;
  }
  const bool tiret = texte.Longueur() > 1 && texte[0] == u'-';
  if (tiret) texte.EnleveDebut(1);
  Mot* m = LectureSurMotFixe(noFixe, categorie, texte, debut, fin);
  if (tiret) m->MetsDrapeauMorpho4(true);
  const bool ation = categorie == 45 && rdico::ChaineTerminePar(texte, kdt::ChaineN("ation"), 4);
  m->MetsGenre(ation ? 2 : 3);
  m->MetsNombre(3);
  const std::uint8_t modes = verbe ? verbe->terminaison.mode : 0;
  if (categorie == 151) {
    const TerminaisonVerbale& t = verbe->terminaison;
    if (modes & 0x40)
      m->MetsMorphoVerbe(0x40, 0, 0, t.genre, t.nombre);  // a past participle (205)
    else
      m->MetsMorphoVerbe(modes, t.temps, t.personne, 0, t.nombre);
    if (t.inverse && !(modes & 0x40)) m->MetsDrapeauMorpho2(true);
    MarqueGraphies(m, *verbe);
  }
  m->MetsDrapeau8(true);
  m->MetsPourcentage(pourcentage);
  m->MetsDrapeau2(drapeau);
  m->MetsAttributOctet(1);
  MarqueFormePresumee(m);
  MetsCassePresumee(*this, m, texte, debut, fin);

  // Lexeme text: the text, or the verb's guessed infinitive.
  if (categorie != 151) {
    m->MetsFormeCanonique(texte);
    if (categorie == 68) m->MarqueNomPropre();
  } else {
    kdt::TexteEmprunte infinitif;  // written in a kept buffer
    EcritInfinitif(texte, *verbe, *infinitif);
    m->MetsFormeCanonique(*infinitif);
  }

  // Ours: a shell variable's name glued after «$», and the command before it
  // («echo $HOME»), are no unknown words.
  const bool enPhrase = phrase_ && !EstEnModeMotSeul();
  const std::size_t n = texteSegment_.Longueur();
  auto car = [&](std::size_t i) { return i < n ? texteSegment_[i] : char16_t{0}; };
  const auto o = static_cast<std::size_t>(enPhrase ? DonneDebutJetonDansTexte(debut) : 0);
  const auto e = static_cast<std::size_t>(enPhrase && fin > debut ? phrase_->FinJetonDansTexteOrigAnalyse(fin - 1) : 0);
  const bool variable = enPhrase && ((o > 0 && car(o - 1) == u'$') ||
                                     (car(e) == u' ' && car(e + 1) == u'$' && kdt::UniCaractere::EstLettre(car(e + 2))));
  if (alerteAnglicisme)
    AjouteDetectionLexicale(*m, kAlerteAnglicSelf);
  else if (signalerInconnu && categorie != 197 && !m->EstExclueDeMotInconnu() && !variable)
    AjouteDetectionLexicale(*m, kOrthoMotInconnu);
  return m;
}

void Analex::PresumePositionsSansLecture() {
  if (!phrase_ || EstEnModeMotSeul()) return;
  int couvert = debutSegment_;
  kdt::TexteEmprunte tampon;  // a kept buffer, written token after token
  for (int p = debutSegment_; p < finSegment_ && DansTables(p); ++p) {
    for (const Mot* m : LecturesParDebut(p)) couvert = std::max(couvert, m->DonneFin());
    if (couvert > p || DonneLgJeton(p) == 0) continue;
    EcritTexteSegmentEntre(*this, p, p + 1, *tampon);
    const kdt::ChaineN& texte = *tampon;
    if (texte.EstVide()) continue;
    const bool lettre = kdt::UniCaractere::EstLettre(texte[0]);
    // A sign after a word that no look-up read («Peña.») was never looked up
    // itself: the sentence walk skips signs, and no reading ends before it.
    if (!lettre) {
      RechercheMotsDuJeton(p, false);
      for (const Mot* m : LecturesParDebut(p)) couvert = std::max(couvert, m->DonneFin());
      if (couvert > p) continue;
    }
    const std::uint16_t categorie = lettre ? (kdt::UniCaractere::EstMajuscule(texte[0]) ? 68 : 45) : 197;
    Mot* m = PrepareLecturePresumee(texte, p, p + 1, categorie, 96, false, nullptr, true, false);
    if (!m) continue;
    // Through the gate when it takes it; otherwise (letters outside the
    // French alphabet, a word too short for a correction) filed as it is.
    if (ValideNouveauMot(m->Clone(this, 0)))
      delete m;
    else
      InsereLecture(m);
    couvert = p + 1;
  }
}

void Analex::MarqueFormePresumee(Mot* m) {
  if (!m || m->DonneNoMotOuIdent() <= 0 || !m->EstLexieDrapeau3()) return;
  if (m->DonneCategorie() != 84 && !m->EstIdentificateurPossible(84)) return;
  m->MetsIdentFormePresumee(FormesPresumees::Instance()->DonneIdentPourChaine(m->DonneTexte()));
}

void Analex::CreeLecturesVerbesPresumees(const kdt::ChaineN& texte, int debut, int fin, FlexionDevinee* candidats,
                                         int nb, bool drapeau, bool alerteAnglicisme) {
  if (!candidats || nb <= 0) return;
  const std::span<FlexionDevinee> liste(candidats, static_cast<std::size_t>(nb));
  FusionneCandidatsInfinitif(texte, liste);
  for (const FlexionDevinee& c : liste)
    if (!c.fusionnee && c.terminaison.poids[0] != 0)
      CreeLecturePresumee(texte, debut, fin, 151, c.terminaison.poids[0], drapeau, &c, true, alerteAnglicisme);
}

bool Analex::AjouteLecturesVerbeDevine(const kdt::ChaineN& texte, int debut, int fin) {
  std::array<FlexionDevinee, kNbTerminaisonsVerbales> candidats;
  std::int32_t nb = 0;
  if (!TrouveInfinitifPremierGroupe(texte, candidats, nb, false, false) || nb <= 0) return false;
  CreeLecturesVerbesPresumees(texte, debut, fin, candidats.data(), nb, false, false);
  // The weights of the first ending: a form in è before an inverted «je» is
  // no noun nor adjective; a participle reads as an adjective through its
  // own further readings.
  const TerminaisonVerbale& t = candidats[0].terminaison;
  if ((t.sorte == kSorteInverseePresent || t.sorte == kSorteInverseeImparfaitGrave) && t.nombre != 0) return true;
  if (t.poids[1] != 0) CreeLecturePresumee(texte, debut, fin, 45, t.poids[1], false, true);
  if (t.poids[2] != 0 && !(t.mode & kModeParticipePasse))
    CreeLecturePresumee(texte, debut, fin, 51, t.poids[2], false, true);
  return true;
}

Mot* Analex::CreeLecturePrenomPresume(const kdt::ChaineN& texte, int debut, int fin) {
  const bool voyelle = !texte.EstVide() && kdt::UniCaractere::EstVoyelleOuH(texte[0]);
  Mot* m = LectureSurMotFixe(voyelle ? MotFixeYzprenompresume : MotFixeZzprenompresume, 68, texte, debut, fin);
  m->MetsFormeCanonique(texte);
  m->MetsDrapeau8(true);
  m->MetsPourcentage(100);
  MarqueFormePresumee(m);
  const std::uint8_t casse = MetsCassePresumee(*this, m, texte, debut, fin);
  if (Lexie* lexie = m->DonneLexie()) {
    lexie->MetsCodeCasseBas(casse);
    lexie->MetsTexte(m->DonneChaineCasse());
  }
  m->MetsDrapeauMorpho3(true);
  return ValideNouveauMot(m) ? m : nullptr;
}
