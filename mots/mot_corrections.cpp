// The corrections that detection actions write on a reading (spaces,
// hyphens, chosen spelling) and the text the reading then shows.
#include <utility>

#include "dico/formes/graphies_flexion.h"
#include "mots/formes_elidees.h"
#include "mots/mot.h"
#include "mots/predicats_mots_partages.h"

void Mot::MetsEspacement(ContexteAnalyse*, int blancs, int type, const Mot*, std::uint8_t) {
  MetsEspaceApres(blancs, blancs == 0 ? 0 : type);
}

void Mot::MetsTraitDUnionAvant() {
  const auto signeFinal = [](Mot* m) { return m->EstCategorie(180) && m->ATrait(1234); };
  if (EstDrapeauAccord4() || !TrouveMotAGauche(signeFinal, false, true)) MetsDrapeauMorpho4(true);
}

void Mot::ChoisitGraphieSelonRectification() {
  const int choix = rdico::DonneChoixRectification(contextePerso_);
  const int ambiguite = rdico::DonneChoixAmbiguiteRectification(contextePerso_);
  if (choix == 1 || (choix == 2 && ambiguite == 1))
    ChoisitGraphieRectifiee();
  else
    ChoisitGraphieTraditionnelle();
}

namespace {

bool FinitParApostrophe(const kdt::ChaineN& t) {
  return !t.EstVide() && kdt::UniCaractere::EstApostrophe(t[t.Longueur() - 1]);
}

// «l’» → «le» (or «la» for a feminine), «s’» → «si» or «se», «qu’» → «que».
kdt::ChaineN NElidePas(kdt::ChaineN t, bool feminin, bool conjonctionSi) {
  if (!FinitParApostrophe(t)) return t;
  t.EnleveFin(1);
  const char16_t fin = kdt::UniCaractere::Minuscule(t[t.Longueur() - 1]);
  // «s’» is «si» only as the conjunction; the reflexive is «se» («s’est» → «se soit»).
  if (t.Longueur() == 1 && fin == u's' && conjonctionSi) return t.AjouteFin(u'i');
  return t.AjouteFin(feminin && t.Longueur() == 1 && fin == u'l' ? u'a' : u'e');
}

// The euphonic spellings of the words of trait 19 (masculine) and 18
// (feminine «ma», «ta», «sa»), full form first.
constexpr std::pair<const char*, const char*> kEuphoniques[] = {
    {"ce", "cet"},  {"beau", "bel"}, {"nouveau", "nouvel"}, {"vieux", "vieil"}, {"fou", "fol"},
    {"mou", "mol"}, {"ma", "mon"},   {"ta", "ton"},         {"sa", "son"}};

// The other spelling of a euphonic pair (keeping an initial capital), or the null text.
kdt::ChaineN AutreEuphonique(const kdt::ChaineN& t, bool versEuphonique) {
  kdt::ChaineN bas = t;
  bas.Minusculise();
  for (const auto& [plein, euphonique] : kEuphoniques) {
    if (bas != kdt::ChaineN(versEuphonique ? plein : euphonique)) continue;
    kdt::ChaineN r(versEuphonique ? euphonique : plein);
    if (kdt::UniCaractere::EstMajuscule(t[0])) r.MajusculisePremiereLettre();
    return r;
  }
  return kdt::ChaineN(static_cast<const char16_t*>(nullptr));
}

}  // namespace

namespace {

// The first flag word's bits that the actions change and the corrected text
// shows: contraction (0, 1), elision (2), capital (3), spaces after (26-31).
constexpr std::uint32_t kBitsAffiches = 0xFu | (0x3Fu << 26);

// The correction of a missing «ne» gave the word lexical trait 7 since the
// reading was committed.
bool ANeAjoute(const Mot& m) { return m.ATraitLexical7() && !m.DonneTraitsLexicauxSauves().Contient(kMasqueTrait7); }

// «ne» before the text, «n’» before a vowel; the capital moves to it.
kdt::ChaineN AvecNe(const Mot& m, const kdt::ChaineN& t) {
  if (t.EstVide()) return t;
  const bool capitale = kdt::UniCaractere::EstMajuscule(t[0]);
  kdt::ChaineN r(m.PermetElision() ? u"n\u2019" : u"ne ");
  if (capitale) r.MajusculisePremiereLettre();
  return r + (capitale ? t.SousChaine(0, 1).Minusculise() + t.SousChaine(1) : t);
}

// A word shown through the one before it (flag 1), but for a definite
// article a correction made feminine singular or elided: «à» + «la», «à» +
// «l’» do not contract.
bool EstMontreParPrecedent(const Mot& m) {
  if (!m.EstDrapeauMorpho1()) return false;
  if (!m.EstCategorie(53) || !(m.ATrait(1066) || m.ATrait(1067))) return true;
  return !m.EstDrapeauMorpho2() && ((m.DonneNombre() & 2) || m.DonneGenre() == 1);
}

}  // namespace

void Mot::DeplaceApres(ContexteAnalyse*, const Mot* autre) {
  if (!autre || autre == this) return;
  kdt::ChaineN texte = autre->DonneTexteAffiche(nullptr);
  const std::uint8_t sorte = DonneTypeEspaceApres();
  const char16_t espace = sorte == 1 ? u'\u00A0' : sorte == 2 ? u'\u202F' : u' ';
  for (int b = DonneDrapeauxMorpho30(); b > 0; --b) texte.AjouteFin(espace);
  MetsChaineCorrection(texte + DonneTexteAffiche(nullptr));
}

bool Mot::ATexteAfficheChange() const {
  return !remplacement_.EstVide() || ((drapeauxMorpho_ ^ drapeauxAccord_) & kBitsAffiches) != 0 || ANeAjoute(*this);
}

kdt::ChaineN Mot::DonneTexteAffiche(const Mot* suivant) const {
  if (EstMontreParPrecedent(*this)) return kdt::ChaineN(u"");
  const auto texte = [&]() -> kdt::ChaineN {
    if (!remplacement_.EstVide()) return remplacement_;
    kdt::ChaineN t = texte_.EstVide() ? forme_ : texte_;
    if (EstDrapeauMorpho0() && suivant && EstMontreParPrecedent(*suivant)) {
      const bool capitale = !t.EstVide() && kdt::UniCaractere::EstMajuscule(t[0]);
      t = kdt::ChaineN(DonneArticleContracte(*suivant));
      if (capitale) t.MajusculisePremiereLettre();
    } else if (ATEuphoniqueAjoute(*this)) {
      t.AjouteFin(u"-t");
    } else if (const auto* verbe = dynamic_cast<const Mot_Verbe*>(this);
               verbe && DonneModes() == 8 && EstDrapeauMorpho2() != EstDrapeauAccord2()) {
      t = verbe->DonneFormeImperatifSelonS(t, EstDrapeauMorpho2());
    } else if (EstDrapeauMorpho2() != EstDrapeauAccord2()) {
      const kdt::ChaineN euphonique =
          ATrait(18) || ATrait(19) ? AutreEuphonique(t, EstDrapeauMorpho2()) : kdt::ChaineN();
      if (!euphonique.EstNulle())
        t = euphonique;
      else
        t = EstDrapeauMorpho2() ? FormeElidee(t) : NElidePas(t, DonneGenre() == 2, EstCategorie(171));
    }
    if (t.EstVide() || EstDrapeauMorpho3() == (((drapeauxAccord_ >> 3) & 1) != 0)) return t;
    if (EstDrapeauMorpho3()) return t.MajusculisePremiereLettre();
    return t.SousChaine(0, 1).Minusculise() + t.SousChaine(1);
  };
  return ANeAjoute(*this) ? AvecNe(*this, texte()) : texte();
}
