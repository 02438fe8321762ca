// Readings made from the main dictionary's answer: the reading factory of a
// dictionary form, the screening of every form of an answer, the accent
// correction test and the admission of a new reading before the gate.
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <unordered_set>

#include "analex/analex.h"
#include "analex/detections_lexicales.h"
#include "analex/detections_suggerees.h"
#include "analex/jetons_par_decalage.h"
#include "analex/lectures_dico.h"
#include "analex/operations_analex.h"
#include "analex/predicats_lectures.h"
#include "analex/reponses_dico_en_cache.h"
#include "analex/tranches_texte.h"
#include "constantes/table_mots_fixes.h"
#include "dico/formes/categories_formes.h"
#include "dico/formes/forme_francaise_de.h"
#include "dico/formes/info_forme_dico_francais.h"
#include "kdt/listes_pretees.h"
#include "kdt/textes_gardes.h"
#include "kdt/tri_stable.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "mots/lexie.h"
#include "mots/morphologie.h"
#include "mots/mot.h"
#include "mots/mots_fixes.h"
#include "mots/reserve_lectures.h"
#include "reglages/services_reglages.h"
#include "verbule/contexte_perso.h"
#include "verbule/dico_perso.h"
#include "verbule/formes_speciales_caracteres.h"
#include "verbule/phrase.h"
#include "verbule/code_casse.h"
#include "verbule/recherche_dico.h"

namespace {

// Texts the form screening compares with, made once.
const kdt::ChaineN kTiret("-");
const kdt::ChaineN kPoint(".");
const kdt::ChaineN kAssions("assions");
const kdt::ChaineN kAtes("ates");
const kdt::ChaineN kAtion("ation");
const kdt::ChaineN kAtions("ations");
const kdt::ChaineN kCa("ca");
const kdt::ChaineN kDu("du");
const kdt::ChaineN kQu("qu");
const kdt::ChaineN kA("à");
const kdt::ChaineN kAtesCirconflexe("âtes");

// Whether ChaineN::NormaliseApostrophe leaves the text as it is.
bool ApostrophesNormalisees(std::u16string_view t) {
  return std::none_of(t.begin(), t.end(),
                      [](char16_t c) { return c != u'\u2019' && kdt::UniCaractere::EstApostrophe(c); });
}

}  // namespace

namespace {

// «a», «de», «des», «les», whatever the case.
bool EstPetitMotSansAccent(const kdt::ChaineN& t) {
  static const kdt::ChaineN kPetitsMots[] = {"a", "de", "des", "les"};
  for (const kdt::ChaineN& m : kPetitsMots)
    if (rdico::ChainesEgales(t, m, 4)) return true;
  return false;
}

// The text holds at most one run of blanks.
bool AuPlusDeuxMots(std::u16string_view t) {
  int blancs = 0;
  for (std::size_t i = 0; i < t.size(); ++i)
    if (kdt::UniCaractere::EstBlanc(t[i]) && (i == 0 || !kdt::UniCaractere::EstBlanc(t[i - 1])) && ++blancs > 1)
      return false;
  return true;
}

bool ContientAccent(const kdt::ChaineN& t) {
  for (char16_t c : t.U16())
    if (kdt::UniCaractere::SansAccent(c) != c) return true;
  return false;
}
}  // namespace

// ---- Readings of dictionary forms ------------------------------------------------------------

Mot* Analex::CreeMotPourForme(const std::shared_ptr<rdico::InfoFormeDicoFrancais>& forme, const kdt::ChaineN& texte,
                              int debut, int fin, std::uint8_t ecart, const kdt::ChaineN* canoniqueDonnee,
                              bool finie) {
  // The cost the analyser counts: none for a form the exact look-up found
  // ignoring case. A caller that hands a shared form with another cost copies
  // it first.
  if (forme->Cout != ecart) forme->Cout = ecart;
  const kdt::ChaineN& canonique = canoniqueDonnee                   ? *canoniqueDonnee
                                  : forme->FormeCanonique.EstVide() ? forme->Forme
                                                                    : forme->FormeCanonique;
  return rdico::CreeMotPourInfoFormeDico(forme->Forme, texte, canonique, debut, fin, this, forme, texte, finie);
}

namespace {

using FormeFR = Analex::FormeFR;

const std::vector<std::uint16_t>& CodesForme(const rdico::InfoFormeDicoFrancais& f) {
  static const std::vector<std::uint16_t> kAucun;
  return f.CodesAjoutes ? *f.CodesAjoutes : kAucun;
}

std::uint16_t CategorieForme(const rdico::InfoFormeDicoFrancais& f) { return f.InfoMot ? f.InfoMot->NoCateg : 0; }

bool EstLocutionForme(const rdico::InfoFormeDicoFrancais& f) { return f.Info & 0x1000; }

bool FinitParApostrophe(const kdt::ChaineN& t) {
  return !t.EstVide() && kdt::UniCaractere::EstApostrophe(t[t.Longueur() - 1]);
}

// Letters of the words that drop their vowel before a vowel: «l», «d», «j»,
// «m», «n», «s», «t», «c».
bool EstLettreElidable(char16_t c) {
  return std::u16string_view(u"ldjmnstc").find(kdt::UniCaractere::Minuscule(c)) != std::u16string_view::npos;
}

// A letter of the two texts at one place differs, both accented.
bool DiffereParDeuxAccents(const kdt::ChaineN& a, const kdt::ChaineN& b) {
  for (std::size_t i = 0; i < a.Longueur() && i < b.Longueur(); ++i) {
    const char16_t x = kdt::UniCaractere::Minuscule(a[i]), y = kdt::UniCaractere::Minuscule(b[i]);
    if (x != y && kdt::UniCaractere::SansAccent(x) != x && kdt::UniCaractere::SansAccent(y) != y) return true;
  }
  return false;
}

// The spelling matches the typed text: ignoring case, or for a prefix
// without its final hyphen, or for an affixed form without its suffix.
bool CorrespondAuTape(const kdt::ChaineN& g, const kdt::ChaineN& t, std::uint16_t categorie,
                      const rdico::InfoFormeDicoFrancais& forme) {
  if (rdico::ChainesEgales(g, t, 4)) return true;
  if (categorie == 2 && g.TerminePar(kTiret) &&
      rdico::ChainesEgales(g.SousChaine(0, g.Longueur() - 1), t, 4))
    return true;
  const std::size_t suf = forme.InfoMot ? forme.InfoMot->LongueurSuffixe : 0;
  return (forme.Info & 32) && suf > 0 && suf <= g.Longueur() &&
         rdico::ChainesEgales(g.SousChaine(0, g.Longueur() - suf), t, 4);
}

bool AUnCodeDans(const rdico::InfoFormeDicoFrancais& f, const std::set<std::uint16_t>& codes) {
  for (std::uint16_t c : CodesForme(f))
    if (codes.count(c)) return true;
  return false;
}

}  // namespace

bool Analex::DoubleFormeDico(const std::vector<FormeFR>& groupe, const rdico::InfoFormeDicoFrancais& forme) {
  for (const FormeFR& g : groupe) {
    if (CategorieForme(*g) == 151 || g->NoMot != forme.NoMot) continue;
    if (g->Cout != 0) return false;
    if (g->NoVariante == 0 && forme.NoVariante != 0) return true;
  }
  return false;
}

bool Analex::EcarteFormeResultat(rdico::InfoFormeDicoFrancais& f, const std::function<char16_t(long)>& car, int base,
                                 bool tolerante) {
  const kdt::ChaineN& g = f.Forme;
  const std::size_t n = g.Longueur();
  const std::size_t prefixe = f.InfoMot ? f.InfoMot->LongueurPrefixe : 0;
  const std::size_t suffixe = f.InfoMot ? f.InfoMot->LongueurSuffixe : 0;
  if (!EstEnModeMotSeul() && phrase_ && (prefixe || suffixe) && !(f.Info & 32)) return true;
  // A correcting search keeps forms that start the text (or locutions) with
  // few corrections for their length, and no set-aside form.
  if (tolerante && !((f.Debut == 0 || EstLocutionForme(f)) && (f.Cout < 7 || n > 12) && !(f.Info & 0x400))) return true;
  // A form that only stands before an inverted «je» («aimé-je», «puissè-je»);
  // the built lexicon gives the participle «aimé» that inflection too, in the
  // same record, so a form with any other inflection stays.
  bool flexion72A74 = false, autreFlexion = false;
  for (std::size_t k = 0; k < f.NosFlexions.size() && k < 10 && f.NosFlexions[k].NoFlexion != 255; ++k) {
    const bool inversion = f.NosFlexions[k].NoFlexion >= 72 && f.NosFlexions[k].NoFlexion <= 74;
    flexion72A74 |= inversion;
    autreFlexion |= !inversion;
  }
  if (flexion72A74 && !autreFlexion && n && (g[n - 1] == u'è' || g[n - 1] == u'é')) return true;
  if (n == 1 && (kdt::UniCaractere::EstApostrophe(g[0]) || g[0] == u'-')) {
    const char16_t c = car(f.Debut);
    if (c != g[0] && !(kdt::UniCaractere::EstApostrophe(c) && kdt::UniCaractere::EstApostrophe(g[0]))) return true;
  }
  // A locution ending in an elidable word, read before an elision («lors qu'il»).
  if (kdt::UniCaractere::EstApostrophe(car(f.Fin)) && kdt::UniCaractere::EstVoyelleOuH(car(f.Fin + 1)) &&
      !f.TrouveAttribut(1228, nullptr)) {
    const std::size_t blanc = g.Vue().rfind(u' ');
    if (blanc != std::u16string_view::npos) {
      const kdt::ChaineN dernier = g.SousChaine(blanc + 1);
      if (rdico::ChaineTerminePar(dernier, kQu, 4) ||
          (dernier.Longueur() == 1 && EstLettreElidable(dernier[0])))
        return true;
    }
  }
  // Spans of the special forms: a form with exactly one of them stays; one
  // that starts or ends inside one goes, an abbreviation ending in a period
  // excepted.
  if (base >= 0) {
    const int u = base + f.Debut, v = base + f.Fin;
    for (const auto& [debut, fin] : plagesFormesSpeciales_) {
      if (debut == u && fin == v) break;
      if ((u >= debut && u < fin) || (v > debut && v <= fin)) {
        const bool abreviation = (f.TrouveAttribut(337, nullptr) || f.TrouveAttribut(345, nullptr)) &&
                                 g.TerminePar(kPoint) && n > 2;
        if (!abreviation) return true;
        DecaleLecturesPoint(static_cast<int>(f.Fin) - 1, texteTravail_);
        break;
      }
    }
  }
  return false;
}

bool Analex::RejetteFormeCorrection(rdico::InfoFormeDicoFrancais& f, int s, const kdt::ChaineN& t) const {
  const std::uint16_t c = CategorieForme(f);
  if (typeAnalyse_ == 8) {
    // A fixed word's look-up keeps its category (a verb form also gives the
    // participle readings).
    const std::uint16_t voulue = categorieAttendue_;
    const bool verbale = c == 151 && (voulue == 151 || (voulue >= 204 && voulue <= 208));
    return voulue != 0 && c != voulue && !verbale;
  }
  if (!rechercheCorrections_ || etat_ == 1) return false;
  if (f.InfoMot && f.InfoMot->IdentDico == rdico::kIdentDicoPlumeralFR && rdico::EstNoMotPresume(f.NoMot)) return false;
  if (c == 151) {
    static const kdt::ChaineN kFins[] = {"et", "ay", "ey"};
    for (const kdt::ChaineN& fin : kFins)
      if (rdico::ChaineTerminePar(f.Forme, fin, 0)) return true;
    bool subjonctifs = f.NbFlexions() > 0;
    for (std::size_t k = 0; k < f.NbFlexions(); ++k)
      subjonctifs &= f.NosFlexions[k].NoFlexion >= 51 && f.NosFlexions[k].NoFlexion <= 56;
    if (subjonctifs && rdico::ChaineTerminePar(f.Forme, kAssions, 0) &&
        (rdico::ChaineTerminePar(t, kAtion, 0) || rdico::ChaineTerminePar(t, kAtions, 0)))
      return true;
  }
  if (recherchePhonetique_ && frequenceLecturesJeton_ > 40 && !f.Forme.EstVide() &&
      static_cast<double>(f.Cout) / static_cast<double>(f.Forme.Longueur()) >= 0.57)
    return true;
  Mot* r = TrouveCategA(c, s, 0, true, nullptr);
  if (!r) return false;
  if (r->DonneAttributOctet() + (correctionLecturesDouteuses_ ? 0 : 1) >= f.Cout) return false;
  if (correctionLecturesRegionales_) return false;
  if ((f.Cout <= 2 && r->EstVerbe()) || r->EstDrapeau8()) return false;
  if (r->DonneNoMot() == static_cast<std::int32_t>(f.NoMot) && r->EstVerbe() && r->DonneModes() == 16 &&
      r->DonneValeurLexieVerbe() != 0 &&
      (f.ContientFlexion(65) || f.ContientFlexion(66) || f.ContientFlexion(67) || f.ContientFlexion(68)))
    return false;
  // Words that the reading in place names as its other-gender form stay.
  ValeurTrait liste;
  if (r->DonneLexie() && r->DonneLexie()->TrouveAttribut(4030, &liste) && liste.Genre() == ValeurTrait::kListe) {
    for (const ValeurTrait::Entree& e : liste.Entrees())
      if (e.entier == static_cast<std::int64_t>(f.NoMot) && (e.code1 == 2 || e.valeur.ValeurEntiere() == 2))
        return false;
  }
  return true;
}

bool Analex::RejetteLectureCreee(Mot* r, const rdico::InfoFormeDicoFrancais& forme, const kdt::ChaineN& f,
                                 const kdt::ChaineN& t, bool exactLigatures) const {
  const kdt::ChaineN& tape = r->DonneChaineTexte();
  const kdt::ChaineN& lue = r->DonneChaine();
  const std::size_t nt = tape.Longueur(), nf = lue.Longueur();
  const std::uint16_t c = r->DonneCategorie();
  // Asked only by the tests below that need them.
  const auto nominale = [c] { return rdico::EstCategorieNominaleOuAssimilee(c); };
  const auto quebec = [this] { return EstRegionQuebecCanada(contexte_); };
  if ((r->EstMotFixe(MotFixeNouveauNeN) || r->EstMotFixe(MotFixeNouveauNeAdj)) && r->ATraitLexical68()) {
    bool differe = nt != nf;
    for (std::size_t i = 0; i < nt && !differe; ++i)
      differe = tape[i] != lue[i] &&
                !(kdt::UniCaractere::EstSeparateurDeMots(tape[i]) && kdt::UniCaractere::EstSeparateurDeMots(lue[i]));
    if (differe) return true;
  }
  if (r->ATrait(3531) && EstCasseConforme(r) && nt == nf && !DiffereParDeuxAccents(tape, lue)) return true;
  if ((r->ATrait(2014) || (r->ATrait(4307) && !quebec())) && !CorrespondAuTape(f, t, c, forme)) return true;
  if ((r->ATrait(2014) || (r->ATrait(4307) && quebec())) && !CorrespondAuTape(lue, tape, c, forme)) return true;
  if (r->ATrait(1380) && tape.Vue().find(u' ') != std::u16string_view::npos &&
      lue.Vue().find(u'-') != std::u16string_view::npos)
    return true;
  const bool variante = forme.NoVariante != 0;
  if (!exactLigatures && (variante || (!rechercheCorrections_ && r->EstFormePlusS())) && nominale()) {
    if (r->ATrait(1292)) return true;
    if (r->ATrait(58) && !TermineParSPluriel(lue)) return true;
    if (nf < 2) return true;
    if (nf <= 3 && !r->EstSigleAvecS()) return true;
  }
  int petits = 0;
  if (r->DonneAttributOctet() != 0 && nf < nt && chaineling::AUnAjoutsDeSSurPetitMots(tape, lue, petits) &&
      (petits > 0 || (r->ATrait(4223) && !r->EstSigleAvecS())))
    return true;
  if (!exactLigatures && etat_ == 6 && !rechercheCorrections_ && c != 151 && (variante || r->EstFormePlusS()) &&
      !nominale()) {
    if (!rdico::EstCategorieMotOutil(c) || r->ATrait(1292)) return true;
    if (nf < 4 && !r->EstSigleAvecS()) return true;
  }
  return false;
}

namespace {

// The ligature check of a main-dictionary reading: a reading spelled with
// «œ» read over a typed text that writes the two letters («soeur»)
// asks for the ligature (Ortho_LigatureRequise) when the setting asks it.
// The free lexicon gives no ligature traits (3624, 3626): a form spelled with
// «œ» counts as one that requires it; «æ», of Latin words, is left optional
// («ex aequo», «curriculum vitae»).
void VerifieLigatureFormeDico(Mot& m, const Analex& a) {
  const std::u16string_view forme = m.DonneChaine().Vue();
  // One pass for «œ» and «Œ», U+0153 and U+0152.
  if (std::none_of(forme.begin(), forme.end(), [](char16_t c) { return (c | 1) == u'œ'; })) return;
  const ReglagesFR* r = a.DonneReglagesFR();
  if (!r || !r->Booleen(reglages_fr::pos::kGeneralCorrigerLigaturesManquantes)) return;
  const std::u16string_view t = m.DonneChaineTexte().Vue();
  for (std::size_t i = 0; i + 1 < t.size(); ++i) {
    const char16_t a = kdt::UniCaractere::Minuscule(t[i]), b = kdt::UniCaractere::Minuscule(t[i + 1]);
    if (a == u'o' && b == u'e') {
      m.MetsDrapeau26(true);
      // The ligature mark, which the spelling-distance and capital checks
      // tell from a correction.
      m.MetsDrapeauEtat7(true);
      AjouteDetectionLexicale(m, "Ortho_LigatureRequise");
      return;
    }
  }
}

}  // namespace

void Analex::CreeMotsPourResultats(const kdt::ChaineN& texte, const rdico::OptionsRechercheDico& options,
                                   bool exactLigatures, bool b, std::uint64_t cleCache) {
  const rdico::InterfaceRechercheDico* recherche = contexte_ ? contexte_->DonneRechercheDicoLangue(1) : nullptr;
  // The entry of a token of signs this look-up fills, if it is that look-up
  // (ReponsesDicoEnCache::GardeSigne): each reading goes in before its deposit.
  const std::uint64_t ticketSigne = reponsesEnCache_ ? reponsesEnCache_->PrendsTicketSigne() : 0;
  const auto signe = [&]() { return ticketSigne ? reponsesEnCache_->EnRemplissage(ticketSigne) : nullptr; };
  if (!recherche || texte.EstVide()) return;
  kdt::ListePretee<FormeFR> listeFormes;
  std::vector<FormeFR>& formes = *listeFormes;
  // Only the answers of a token, or of a token and the next word (the
  // tolerant look-up of a token), are kept: a longer run of words (the
  // sentence walk of a segment) seldom comes back, and its copies would cost
  // more.
  ReponsesDicoEnCache* cache =
      cleCache != kSansCache && reponsesEnCache_ && reponsesEnCache_->EstActif() && AuPlusDeuxMots(texte.Vue())
          ? reponsesEnCache_.get()
          : nullptr;
  // Outside a recovery search the automaton's count (which counts a case
  // difference) is no correction count; the cache keeps the forms so set.
  const bool recuperation = options.Active(rdico::AvecRecuperation);
  // On a hit the list holds the kept forms themselves, and the sentence walk
  // answers the dictionary's kept records: such a form is copied only when it
  // is to change (`propre` below). A reading made from it shares it.
  const ReponsesDicoEnCache::Formes* reponse = cache ? cache->Trouve(recherche, texte, cleCache) : nullptr;
  const bool partagees = reponse != nullptr || (options.Active(rdico::AnalyseLexicale) && !recuperation);
  if (reponse) {
    formes.assign(reponse->begin(), reponse->end());
  } else {
    kdt::ListePretee<std::shared_ptr<rdico::InfoFormeDico>> listeBrutes;
    rdico::ListeFormesDico& brutes = *listeBrutes;
    // The searched text in a list of one that the thread keeps (the search
    // calls back no look-up, so one list serves every call).
    thread_local std::vector<kdt::ChaineN> cherche(1);
    cherche[0] = texte;
    recherche->DonneMotsAvecListe(cherche, options, brutes, nullptr);
    formes.reserve(brutes.size());
    for (auto& f : brutes)
      if (rdico::FormeFrancaiseDe(f.get()))
        formes.push_back(std::static_pointer_cast<rdico::InfoFormeDicoFrancais>(std::move(f)));
    // The count belongs to the occurrence, which the walk sets anew on every
    // record it hands out.
    if (!recuperation)
      for (auto& fr : formes) fr->Cout = 0;
    if (cache) cache->Garde(formes);
  }
  // The copies of kept forms made in this call, by kept form: every form of
  // the lists below is one of `formes`, so on a shared list a form is kept
  // until it is replaced by its copy, and a kept form met again reads as its
  // copy.
  kdt::ListePretee<std::pair<const rdico::InfoFormeDicoFrancais*, FormeFR>> listeCopies;
  std::vector<std::pair<const rdico::InfoFormeDicoFrancais*, FormeFR>>& copies = *listeCopies;
  const auto copieDe = [&](const FormeFR& f) -> const FormeFR* {
    for (const auto& [gardee, copie] : copies)
      if (gardee == f.get()) return &copie;
    return nullptr;
  };
  // `f` is a copy made in this call.
  const auto estCopie = [&](const FormeFR& f) {
    return std::any_of(copies.begin(), copies.end(), [&](const auto& c) { return c.second == f; });
  };
  // `f` becomes a form of this call's own, which it may change.
  const auto propre = [&](FormeFR& f) -> FormeFR& {
    if (!partagees) return f;
    for (const auto& [gardee, copie] : copies) {
      if (copie == f) return f;
      if (gardee == f.get()) return f = copie;
    }
    copies.emplace_back(f.get(), f->Clone());
    return f = copies.back().second;
  };
  kdt::TrieStable(formes.begin(), formes.end(), [&](const auto& x, const auto& y) {
    if (x->Cout != y->Cout) return x->Cout < y->Cout;
    return (x->NoVariante == 0) && (y->NoVariante != 0);
  });

  const bool tolerante = rechercheCorrections_;
  const bool modeMot = EstEnModeMotSeul();
  const bool enPhrase = !modeMot && phrase_;
  // One token looked up on its own (token search): every form starts there.
  const bool surJeton = enPhrase && debutImpose_ != -1;
  // Offset of the searched text in the phrase text (-1 in the single-word
  // modes) and its characters, read on in the working text.
  const int base = !enPhrase  ? -1
                   : surJeton ? phrase_->DebutJetonDansTexteOrigAnalyse(debutImpose_)
                              : debutTexteRecherche_;
  // One captured reference: the function object then needs no heap block.
  const struct {
    const kdt::ChaineN& texte;
    const kdt::ChaineN& travail;
    int base;
  } lu{texte, texteTravail_, base};
  const std::function<char16_t(long)> car = [&lu](long k) -> char16_t {
    if (k < 0) return 0;
    return lu.base < 0 ? lu.texte[static_cast<std::size_t>(k)] : lu.travail[static_cast<std::size_t>(lu.base + k)];
  };
  // Groups by start offset in the phrase text, in offset order (a sorted
  // list: the forms mostly come by start, and a group needs no tree node).
  kdt::ListePretee<std::pair<int, std::vector<FormeFR>>> listeGroupes;
  std::vector<std::pair<int, std::vector<FormeFR>>>& groupes = *listeGroupes;
  // The groups' lists go back to the thread before the list of groups.
  const struct RendsGroupes {
    std::vector<std::pair<int, std::vector<FormeFR>>>& groupes;
    ~RendsGroupes() {
      for (auto& g : groupes) kdt::ListePretee<FormeFR>::Rends(std::move(g.second));
    }
  } rendsGroupes{groupes};
  // The forms mostly come by start: the last group answers most calls.
  const auto placeGroupe = [&](int u) {
    if (groupes.empty() || groupes.back().first < u) return groupes.end();
    if (groupes.back().first == u) return groupes.end() - 1;
    return std::lower_bound(groupes.begin(), groupes.end(), u, [](const auto& g, int v) { return g.first < v; });
  };
  const auto groupeDe = [&](int u) -> std::vector<FormeFR>& {
    auto it = placeGroupe(u);
    if (it == groupes.end() || it->first != u) it = groupes.emplace(it, u, kdt::ListePretee<FormeFR>::Prends());
    return it->second;
  };
  const auto* exclus =
      debutImpose_ != -1 && textesCompletion_.count(debutImpose_) ? &textesCompletion_[debutImpose_] : nullptr;
  // What the readings of a token of signs read beyond the key makes its entry serve nothing.
  const auto horsCle = [&] {
    if (ReponsesDicoEnCache::LecturesSigne* e = signe()) e->gardable = false;
  };
  if (exclus) horsCle();
  const bool sansDecalage = surJeton || modeMot;
  // Multi-word forms that carry their entry's codes wait for the screening by code.
  kdt::ListePretee<FormeFR> listeLocutions, listeVerbes;
  std::vector<FormeFR>& locutions = *listeLocutions;
  std::vector<FormeFR>& verbes = *listeVerbes;
  for (auto& f : formes) {
    rdico::InfoFormeDicoFrancais& x = *f;
    if (exclus && std::find(exclus->begin(), exclus->end(), x.Forme) != exclus->end()) continue;
    if (x.InfoMot && (x.InfoMot->Info >> 21) & 1) continue;  // excluded word
    if (EcarteFormeResultat(x, car, base, tolerante)) continue;
    const int u = sansDecalage ? 0 : static_cast<int>(x.Debut) + debutTexteRecherche_;
    // Two records of one verb form, one start and the same spelling flags:
    // their inflections are joined.
    if (CategorieForme(x) == 151) {
      auto meme = std::find_if(verbes.begin(), verbes.end(), [&](const FormeFR& k) {
        return k->Debut == x.Debut && k->NoMot == x.NoMot && k->Forme == x.Forme &&
               (k->Info & 0x403) == (x.Info & 0x403);
      });
      if (meme != verbes.end()) {
        const rdico::InfoFormeDicoFrancais* avant = meme->get();
        propre(*meme);
        // The lists that hold the form take its copy.
        if (meme->get() != avant) {
          for (auto& l : locutions)
            if (l.get() == avant) l = *meme;
          for (auto& [debut, groupe] : groupes)
            for (auto& g : groupe)
              if (g.get() == avant) g = *meme;
        }
        rdico::AjouteUniqueEtTrieListeNosFlexions((*meme)->NosFlexions, x.NosFlexions);
        continue;
      }
    }
    if (!tolerante && !exactLigatures) {
      const auto groupe = placeGroupe(u);
      if (groupe != groupes.end() && groupe->first == u && DoubleFormeDico(groupe->second, x)) continue;
    }
    if (CategorieForme(x) == 151) verbes.push_back(f);
    if (EstLocutionForme(x) && x.CodesAjoutes && !x.CodesAjoutes->empty()) {
      locutions.push_back(f);
      continue;
    }
    groupeDe(u).push_back(f);
  }
  std::set<std::uint16_t> unePosition, deuxPositions;
  std::unordered_set<std::uint16_t> codesA;
  if (!locutions.empty()) {
    std::map<int, std::vector<FormeFR>> gardees;
    codesA.reserve(113);
    codesA.max_load_factor(0.8f);
    TrieFormesParCode(locutions, gardees, unePosition, deuxPositions, codesA);
    for (auto& [debut, liste] : gardees)
      for (auto& f : liste) groupeDe(sansDecalage ? 0 : debut + debutTexteRecherche_).push_back(f);
  }

  // Codes of the locution readings kept at the start of a correcting search.
  std::set<std::uint16_t> codesInitiaux;
  // The typed and canonical texts of a form, in buffers reused from form to
  // form, taken from the thread's kept texts and given back at the end.
  kdt::ChaineN t(kdt::TexteGarde()), k(kdt::TexteGarde());
  const struct RendsTextes {
    kdt::ChaineN& t;
    kdt::ChaineN& k;
    ~RendsTextes() {
      kdt::GardeTexte(t);
      kdt::GardeTexte(k);
    }
  } rendsTextes{t, k};
  // The reading of a form of the sentence walk that still names its entry,
  // over `t` and `k` (`k` comes from the entry): a copy of the reading kept
  // for the entry, cost, typed text and initial capital, placed on the span
  // and given the occurrence's record; else a new reading, kept for the next
  // occurrence. A verb's reading is kept before its comparison with the
  // readings filed, which each occurrence makes (rdico::FinitLectureVerbe).
  ReponsesDicoEnCache* modeles =
      options.Active(rdico::AnalyseLexicale) && !recuperation && reponsesEnCache_ && reponsesEnCache_->EstActif()
          ? reponsesEnCache_.get()
          : nullptr;
  // The ticket of the kept reading the last creeSelonModele copied or kept
  // (ReponsesDicoEnCache::VerdictDuDernier), 0 for none.
  std::uint64_t ticketModele = 0;
  // Whether the sentence text has a capital at the start of position
  // `debutLu`: the forms of a group mostly start alike (-1: not read yet).
  int debutLu = -1;
  bool majusculeLue = false;
  const auto creeSelonModele = [&](const FormeFR& f, int debut, int fin, std::uint8_t ecart) -> Mot* {
    ticketModele = 0;
    if (!modeles || f->IdentiteEntree == 0 || !f->InfoMot || f->Cout != ecart || estCopie(f))
      return CreeMotPourForme(f, t, debut, fin, ecart, &k);
    const bool verbe = f->InfoMot->NoCateg == 151;
    // Of the sentence, a new reading reads its span, the blanks after it and
    // whether the sentence text has a capital at its start.
    if (debut != debutLu) {
      const char16_t initiale = DonneCarTexteSegmentAPosition(debut);
      majusculeLue = initiale != 0 && kdt::UniCaractere::EstMajuscule(initiale);
      debutLu = debut;
    }
    if (const Mot* modele = modeles->TrouveModele(f->IdentiteEntree, ecart, majusculeLue, t)) {
      ticketModele = modeles->ModelesCherches();
      Mot* m = modele->Clone(this, 32);
      if (Lexie* l = m->DonneLexie()) l->MetsInfoForme(f);
      m->MetsDebut(debut);
      m->MetsFin(fin);
      if (fin > 0) m->MetsEspaceApres(phrase_->DonneNbBlancsOrig(fin - 1), phrase_->DonneTypeEspaceOrig(fin - 1));
      return verbe ? rdico::FinitLectureVerbe(*this, m) : m;
    }
    Mot* m = CreeMotPourForme(f, t, debut, fin, ecart, &k, !verbe);
    // A reading whose lexeme copied its record to change it is not kept.
    if (m && m->DonneLexie() && m->DonneLexie()->DonneInfoForme() == f) {
      Mot* modele;
      {
        // Kept long: its blocks and texts are not the reserve's (kdt::HorsReserveDe).
        const kdt::BlocsGardes<Mot>::HorsReserve horsReserveMot;
        const kdt::BlocsGardes<Lexie>::HorsReserve horsReserveLexie;
        const kdt::StockagesGardes<std::u16string>::HorsReserve horsReserveTextes;
        const ReserveLectures::HorsReserve horsReserveLectures;
        modele = m->Clone(this, 32);
      }
      modele->DonneLexie()->MetsInfoForme(nullptr);
      modeles->GardeModele(modele);
      ticketModele = modeles->ModelesCherches();
    }
    return verbe && m ? rdico::FinitLectureVerbe(*this, m) : m;
  };
  for (auto& [g, groupe] : groupes) {
    int w = 0;
    if (surJeton) {
      w = debutImpose_;
    } else if (enPhrase && etat_ == 6) {
      w = -1;
      for (int p = PremierJetonDebutantDes(*phrase_, debutSegment_, finSegment_, g);
           p < finSegment_ && phrase_->DebutJetonDansTexteOrigAnalyse(p) == g; ++p)
        if (phrase_->LgJetonDansTexteOrigAnalyse(p) > 0) {
          w = p;
          break;
        }
      if (w < 0) continue;
    }
    // A position already covered by a locution is read again only where a
    // reading starts; behind a first reading of state flag 1, no form may
    // end before it.
    int e = -1;
    const bool pointsSeuls = groupe.front()->Forme.CommencePar(kPoint) &&
                             std::none_of(groupe.begin(), groupe.end(),
                                          [](const FormeFR& f) { return chaineling::ContientUneLettre(f->Forme); });
    if (enPhrase && !surJeton && (DonneDrapeauxJeton(w) & (1u << 5)) && !pointsSeuls) {
      const ListeMots& presentes = LecturesParDebut(w);
      if (presentes.empty()) continue;
      if (presentes.front()->EstDrapeauEtat1())
        e = presentes.front()->DonneFin();
      else
        MetsDrapeauJeton(w, 1u, false);
    }
    int s = w;
    bool sAvance = false;
    // The phrase-text end of the typed slice `t` and the token it reaches:
    // the forms of a group mostly end alike, and keep them.
    int finTexteLu = -1, jetonApresLu = 0;
    for (auto& f : groupe) {
      if (const FormeFR* c = partagees ? copieDe(f) : nullptr) f = *c;
      rdico::InfoFormeDicoFrancais& x = *f;
      const bool locution = EstLocutionForme(x);
      const std::uint16_t categorie = CategorieForme(x);
      if (tolerante && locution && x.Debut > 0 && !AUnCodeDans(x, codesInitiaux)) continue;
      // A form of a word typed in two pieces, the first piece repeated.
      if ((x.Info & 0x800) && enPhrase && w > debutSegment_) {
        horsCle();
        int j = DonneDernierJetonNonVide(w);
        if (j < 0) j = debutSegment_;
        kdt::TexteEmprunte morceau, precedent;  // kept buffers
        if (DonneLgJeton(w) > 0 && DonneLgJeton(j) > 0) {
          EcritTexteSegmentEntre(*this, w, w + 1, *morceau);
          EcritTexteSegmentEntre(*this, j, j + 1, *precedent);
          if (rdico::ChainesEgales(*morceau, *precedent, 4) &&
              std::any_of(LecturesParDebut(j).begin(), LecturesParDebut(j).end(), LectureCouvreMotCoupe))
            continue;
        }
      }
      // Canonical text: a non-verb elided spelling reads as its word; an
      // affixed form loses its affixes.
      kdt::CopieTexte(k, x.FormeCanonique.EstVide() ? x.Forme : x.FormeCanonique);
      if (categorie != 151 && x.InfoMot && !x.InfoMot->ChaineMot.EstVide() && FinitParApostrophe(x.Forme) &&
          !(x.Forme == x.InfoMot->ChaineMot))
        kdt::CopieTexte(k, x.InfoMot->ChaineMot);
      if (x.Info & 32) {
        const std::size_t pre = x.InfoMot ? x.InfoMot->LongueurPrefixe : 0;
        const std::size_t suf = x.InfoMot ? x.InfoMot->LongueurSuffixe : 0;
        if (pre + suf < k.Longueur()) k = k.SousChaine(pre, k.Longueur() - pre - suf);
      }
      // Typed text: the slice of the phrase text the form covers.
      int i = w + 1;
      int apres = -1;
      if (enPhrase) {
        const int o = phrase_->DebutJetonDansTexteOrigAnalyse(w);
        const int fin =
            surJeton ? phrase_->FinJetonDansTexteOrigAnalyse(w) : debutTexteRecherche_ + static_cast<int>(x.Fin);
        if (fin != finTexteLu) {
          CopieDans(
              t, TrancheDe(texteSegment_, static_cast<std::size_t>(o), static_cast<std::size_t>(std::max(0, fin - o))));
          jetonApresLu = DonnePositionJetonPourTexte(w, static_cast<int>(t.Longueur()));
          finTexteLu = fin;
        }
        i = jetonApresLu;
        // A form must end where a token ends («l» is not read in «l'»).
        if (fin != phrase_->FinJetonDansTexteOrigAnalyse(i - 1)) continue;
        apres = fin;
      } else {
        kdt::CopieTexte(t, texteSegment_.EstVide() ? texte : texteSegment_);
      }
      if (locution && tolerante && debutImpose_ != -1) {
        if (t.Longueur() <= 1 && !rdico::ChainesEgales(t, kA, 4) &&
            std::none_of(CodesForme(x).begin(), CodesForme(x).end(), [&](std::uint16_t c) { return codesA.count(c); }))
          continue;
        if (x.Debut == 0 && !t.EstVide() && kdt::UniCaractere::EstMajuscule(t[0])) continue;
        if ((chaineling::ASlmtDesMajuscules(x.Forme) && !chaineling::ASlmtDesMajuscules(t)) ||
            (!x.Forme.EstVide() && kdt::UniCaractere::EstMajuscule(x.Forme[0]) && chaineling::ASlmtDesMinuscules(t)))
          continue;
      }
      if (locution && !rdico::ChainesEgales(chaineling::SupprimeSeparateursDeMots(x.Radical()),
                                            chaineling::SupprimeSeparateursDeMots(t), 12))
        continue;
      if (tolerante && locution) {
        const auto& codes = CodesForme(x);
        if (x.Debut == 0 && i > 1 && i > w + 1 && (codes.empty() || !unePosition.count(codes.front())))
          --i;
        else if (x.Debut > 0 && FinitParApostrophe(x.Forme))
          ++i;
        if (enPhrase) i = std::min(i, finSegment_);
      }
      if (e >= 0 && (i < e || (i == e && categorie == 191))) continue;
      std::uint8_t ecart = x.Cout;
      // A corrected form that is only a case variant of the typed text is
      // already read by the exact look-up.
      if (tolerante && ecart > 0 && rdico::ChainesEgales(x.Forme, t, 4)) continue;
      // Word 54545 is read only as typed; «a», «de», «des», «les» stay
      // themselves when accents are ignored.
      if (!tolerante && x.NoMot == 54545 && !(x.Forme == t)) continue;
      if (tolereAccents_ && ContientAccent(k) && EstPetitMotSansAccent(t)) continue;
      if (RejetteFormeCorrection(x, s, t)) continue;
      if (etat_ == 6 && x.Cout == 0) {
        const int accents = CorrectionAccents(x, t, w);
        if (accents != 0) horsCle();
        if (accents < 0) continue;
        if (accents > 0) {
          if (_typInfoPos* info = enPhrase ? DonneInfoPos(s) : nullptr) info->drapeaux[5] = 1;
          ++ecart;
        }
      }
      if (!tolerante && etat_ == 6 && (x.NoVariante != 0 || (x.Info & 1024))) ++ecart;
      if (tolerante && categorie == 151 && rdico::ChaineTerminePar(x.Forme, kAtesCirconflexe, 0) &&
          rdico::ChaineTerminePar(t, kAtes, 4))
        ++ecart;
      // The first locution of a correcting search that starts inside the
      // text and reaches two positions on moves the start two positions on.
      if (tolerante && locution && x.Debut > 0 && !sAvance && i > s + 1) {
        s += 2;
        sAvance = true;
      }
      if (s >= i) continue;
      // A set-aside form gives a reading only when typed as it is spelled.
      if ((x.Info & 1024) && !(x.Forme == t) &&
          x.NoMot != static_cast<std::uint32_t>(DonneNoMotPourMotFixe(MotFixeCreer)))
        continue;
      // The reading shares a kept form (its lexeme copies it before a later
      // change); one read at another cost is copied now.
      const rdico::InfoFormeDicoFrancais& lue = *(f->Cout != ecart ? propre(f) : f);
      ticketModele = 0;
      Mot* m = enPhrase ? creeSelonModele(f, s, i, ecart) : CreeMotPourForme(f, t, s, i, ecart, &k);
      if (!m) continue;
      // A copy whose kept reading passed these tests in the same mode with
      // the gate's kept verdict passes them again: they read only the
      // reading, its record and typed text, the mode and the settings.
      const ReponsesDicoEnCache::VerdictEcart* verdict =
          ticketModele && !tolerante ? modeles->VerdictDuDernier(ticketModele) : nullptr;
      const bool dejaVue =
          verdict && verdict->connu && verdict->etat == etat_ && verdict->ligaturesExactes == exactLigatures;
      if (!dejaVue && RejetteLectureCreee(m, lue, lue.Forme, t, exactLigatures)) {
        ReserveLectures::Rends(m);
        continue;
      }
      MarquePlurielS(m, k, exactLigatures);
      if (!exactLigatures) VerifieLigatureFormeDico(*m, *this);
      if (!(exactLigatures || b)) {
        ReserveLectures::Rends(m);
        continue;
      }
      Mot* aEliminer = nullptr;
      if (!m->EstCategorie151Ou204A208() && ExisteLectureEquivalente(m, aEliminer)) {
        ReserveLectures::Rends(m);
        continue;
      }
      // The gate knows the reading by its address while it is deposited.
      struct SuiviVerdict {
        Analex& a;
        SuiviVerdict(Analex& x, const Mot* m, std::uint64_t ticket, bool ligatures) : a(x) {
          a.lectureVerdict_ = ticket ? m : nullptr;
          a.ticketVerdict_ = ticket;
          a.ligaturesVerdict_ = ligatures;
        }
        ~SuiviVerdict() { a.lectureVerdict_ = nullptr; }
      };
      if (ReponsesDicoEnCache::LecturesSigne* e = signe()) {
        if (aEliminer || ticketModele || categorie == 151) {
          e->gardable = false;
        } else {
          // Kept long: its blocks and texts are not the reserve's (kdt::HorsReserveDe).
          const kdt::BlocsGardes<Mot>::HorsReserve horsReserveMot;
          const kdt::BlocsGardes<Lexie>::HorsReserve horsReserveLexie;
          const kdt::StockagesGardes<std::u16string>::HorsReserve horsReserveTextes;
          const ReserveLectures::HorsReserve horsReserveLectures;
          e->lectures.emplace_back();
          e->lectures.back().mot.reset(m->Clone(this, 32));
          e->lectures.back().etendue = i - s;
        }
      }
      bool depose = false;
      {
        const SuiviVerdict suivi(*this, m, ticketModele, exactLigatures);
        depose = DeposeNouveauMot(m, apres);
      }
      if (depose) {
        if (aEliminer) aEliminer->MetsEtat(1);
        AjouteParticipeAccordable(m);
        if (tolerante && locution && lue.Debut == 0)
          for (std::uint16_t c : CodesForme(lue))
            if (unePosition.count(c) || deuxPositions.count(c)) codesInitiaux.insert(c);
      }
    }
  }
}

void Analex::MarquePlurielS(Mot* m, const kdt::ChaineN& canonique, bool exactLigatures) {
  if (!m->ATrait(4223)) return;
  const kdt::ChaineN& tape = m->DonneChaineTexte();
  const kdt::ChaineN& lue = m->DonneChaine();
  int petits = 0;
  const bool ajout = chaineling::AUnAjoutsDeSSurPetitMots(tape, lue, petits) ||
                     (tape.Longueur() == lue.Longueur() && !lue.EstVide() &&
                      chaineling::AUnAjoutsDeSSurPetitMots(tape, lue.SousChaine(0, lue.Longueur() - 1), petits));
  if (!ajout) return;
  m->MetsDrapeauPlurielS();
  if (!exactLigatures && !rdico::EstCategorieNominaleOuAssimilee(m->DonneCategorie()) && m->DonneLexie()) {
    m->DonneLexie()->MetsCodeCasseBas(rdico::CodeCasseChaine(canonique));
  }
}

int Analex::CorrectionAccents(const rdico::InfoFormeDicoFrancais& forme, const kdt::ChaineN& t, int w) const {
  const kdt::ChaineN& f = forme.Forme;
  const std::size_t prefixe = forme.InfoMot ? forme.InfoMot->LongueurPrefixe : 0;
  const std::size_t suffixe = forme.InfoMot ? forme.InfoMot->LongueurSuffixe : 0;
  // Typed as the dictionary spells it: no accent differs.
  if (prefixe == 0 && suffixe == 0 && f == t) return 0;
  const std::size_t debut = std::min(prefixe, f.Longueur());
  const std::size_t lg = f.Longueur() - debut - std::min(suffixe, f.Longueur() - debut);
  // The two texts with their apostrophes normalised, copied only when that
  // changes them.
  // The copies go in the thread's kept buffers.
  kdt::TexteEmprunte copieF, copieT;
  const bool fTelle = debut == 0 && lg == f.Longueur() && !f.EstNulle() && ApostrophesNormalisees(f.Vue());
  if (!fTelle) {
    CopieDans(*copieF, TrancheDe(f, debut, lg));
    copieF->NormaliseApostrophe();
  }
  const bool tTelle = ApostrophesNormalisees(t.Vue());
  if (!tTelle) {
    kdt::CopieTexte(*copieT, t);
    copieT->NormaliseApostrophe();
  }
  const kdt::ChaineN& fp = fTelle ? f : *copieF;
  const kdt::ChaineN& tp = tTelle ? t : *copieT;
  if (rdico::ChainesEgales(fp, tp, 4) || !rdico::ChainesEgales(fp, tp, 6) ||
      !(ContientAccent(fp) || ContientAccent(tp)))
    return 0;
  if (tp.Longueur() < 2) return -1;
  if (tp.Longueur() == 2) {
    const bool affixe = prefixe || suffixe || (forme.Info & 32);
    if (rdico::ChainesEgales(tp, kDu, 6) || rdico::ChainesEgales(tp, kCa, 6) || affixe)
      return -1;
    kdt::ChaineN cf = f, ct = tp;
    if (rdico::MinusculiseChaine(cf) != rdico::MinusculiseChaine(ct)) return -1;
    if (kdt::UniCaractere::SansAccent(ct[0]) == kdt::UniCaractere::SansAccent(ct[1])) return -1;
  }
  // After a lone hyphen, an imperative-like inflection is no accent correction.
  if (phrase_ && !EstEnModeMotSeul() && w > debutSegment_) {
    const int j = DonneDernierJetonNonVide(w);
    const bool flexion = forme.ContientFlexion(65) || forme.ContientFlexion(66) || forme.ContientFlexion(67) ||
                         forme.ContientFlexion(68);
    if (flexion && j >= 0 && DonneLgJeton(j) == 1 && DonneCarDebutJeton(j) == u'-') return -1;
  }
  return 1;
}

// ---- Screening and the gate -------------------------------------------------------------------

bool Analex::EstFlexionTapee(const Mot* m) const {
  if (m->DonneAttributOctet() == 0 || m->ATraitLexical69() || m->DonneCategorie() == 151 || m->ATraitLexical20())
    return false;
  const InfoFormeLexie forme = m->DonneInfoForme();
  if (!forme) return false;
  const rdico::IdentiteFlexion mot = forme->DonneIdentiteFlexion();
  std::vector<kdt::ChaineN> demandees;
  for (std::size_t k = 0; k < 9 && k < forme->NosFlexions.size() && forme->NosFlexions[k].NoFlexion != 255; ++k) {
    const std::uint16_t flexion = forme->NosFlexions[k].NoFlexion;
    // The analyser keeps the spellings of the words it corrects often.
    const std::vector<kdt::ChaineN>* graphies = nullptr;
    if (reponsesEnCache_) {
      graphies = &reponsesEnCache_->GraphiesFlexion(mot, contexte_, flexion);
    } else {
      demandees.clear();
      rdico::DonneGraphiesFlexion(mot, demandees, contexte_, flexion, 255, 4, false);
      graphies = &demandees;
    }
    for (const kdt::ChaineN& g : *graphies)
      if (rdico::ChainesEgales(g, m->DonneChaineTexte(), 4)) return true;
  }
  return false;
}

bool Analex::EstTEuphonique(int p) const {
  if (EstEnModeMotSeul() || !phrase_ || p <= debutSegment_ || p >= finSegment_ || DonneLgJeton(p) != 1) return false;
  const char16_t t = DonneCarDebutJeton(p);
  if (t != u't' && t != u'T') return false;
  // Bit 3 marks the link's first token: the «t» itself after a blank, else
  // the hyphen before it.
  if (DonneDrapeauxJeton(p) & (1u << 3)) return true;
  const int tiret = DonneDernierJetonNonVide(p);
  return tiret >= debutSegment_ && (DonneDrapeauxJeton(tiret) & (1u << 3)) && DonneLgJeton(tiret) == 1 &&
         EstTiretOuTDU(DonneCarDebutJeton(tiret));
}

bool Analex::EstLectureDuTEuphonique(const Mot* m) const {
  return m->DonneFin() == m->DonneDebut() + 1 && !m->EstCategorie151Ou204A208() && EstTEuphonique(m->DonneDebut());
}

void Analex::MarqueSujetInverse(Mot* m) {
  const int p = m->DonneFin();
  if (!DansTables(p) || p >= finSegment_ || !(DonneDrapeauxJeton(p) & (1u << 3))) return;
  const int q = (DonneDrapeauxJeton(p) & (1u << 12)) ? p : p + 1;
  // «va-s-y», «va-z-en»: the linking «s» typed between hyphens, as the «t» of «a-t-il».
  const char16_t s = q < finSegment_ && DonneLgJeton(q) == 1 ? kdt::UniCaractere::Minuscule(DonneCarDebutJeton(q)) : 0;
  const bool liaisonS = (s == u's' || s == u'z') && q == p + 1 && DonneLgJeton(p) == 1 && EstTiretOuTDU(DonneCarDebutJeton(p));
  if (!liaisonS && !EstTEuphonique(q)) return;
  m->MetsDrapeauMorpho2(true);
  m->MetsFin(q + 1);
  if (phrase_) m->MetsEspaceApres(std::min(phrase_->DonneNbBlancsOrig(q), 3), phrase_->DonneTypeEspaceOrig(q));
  // A third person singular present before it is the imperative that takes the «s» itself.
  if (liaisonS) {
    if (m->DonneNombre() == 1 && (m->DonnePersonnes() & 4) && (m->DonneModes() & 1) && (m->DonneTemps() & 1)) {
      // Signalled here: not a spelling correction for the capital check.
      m->MetsDrapeau25(true);
      m->MetsTraitLexical46();
      m->MetsModes(8);
      m->MetsPersonnes(2);
      AjouteDetectionLexicaleSuggeree(
          *m, "Euphonie_Imperatif_S_SansTDU",
          phrase_ ? ImperatifAvecSDeLiaison(*phrase_, m->DonneDebut(), m->DonneFin()) : kdt::ChaineN());
    }
    return;
  }
  // «A t-il»: the «t» right after the verb, a blank between them, wants the hyphen before it too.
  if (q == p && q + 1 < finSegment_ && DonneLgJeton(q + 1) == 1 && EstTiretOuTDU(DonneCarDebutJeton(q + 1)))
    AjouteDetectionLexicaleSuggeree(
        *m, "TDURequis_Verbe_Euphonie",
        phrase_ ? TexteAvecTraitsDUnion(*phrase_, m->DonneDebut(), m->DonneFin()) : kdt::ChaineN());
}

namespace {

// «á» and «ú» typed for the French «à» and «ù» (the acute key for the grave
// one: «á», «oú»), every other letter as in the form: a French word typed
// with a slip, not a foreign one.
bool EstAiguPourGrave(const kdt::ChaineN& tape, const kdt::ChaineN& forme) {
  if (tape.Longueur() != forme.Longueur()) return false;
  bool glissement = false;
  for (std::size_t i = 0; i < tape.Longueur(); ++i) {
    const char16_t t = kdt::UniCaractere::Minuscule(tape[i]), f = kdt::UniCaractere::Minuscule(forme[i]);
    if ((t == u'\u00E1' && f == u'\u00E0') || (t == u'\u00FA' && f == u'\u00F9'))
      glissement = true;
    else if (t != f)
      return false;
  }
  return glissement;
}

}  // namespace

bool Analex::ValideNouveauMot(Mot* m) {
  if (!m) return false;
  bool refuse = false;
  // A correction of a text in foreign letters into a French word. The typed
  // letters are among the typed characters: a typed text without any
  // special character (most) needs no copies to tell.
  if (m->DonneAttributOctet() != 0 && chaineling::ContientCaractereSpecial(m->DonneChaineTexte())) {
    // Copies in the thread's kept texts.
    kdt::ChaineN forme(kdt::TexteGarde()), tape(kdt::TexteGarde());
    kdt::CopieTexte(forme, m->DonneChaine());
    kdt::CopieTexte(tape, m->DonneChaineTexte());
    forme.EnleveCarNonAlpha();
    tape.EnleveCarNonAlpha();
    refuse = chaineling::ContientCaractereSpecial(tape) && chaineling::ContientJusteDesLettres(forme) &&
             !EstAiguPourGrave(tape, forme);
    kdt::GardeTexte(forme);
    kdt::GardeTexte(tape);
  }
  if (refuse || RejetteEnModeMot1(m) || EstLectureDuTEuphonique(m)) {
    ReserveLectures::Rends(m);
    return false;
  }
  if (!EstEnModeMotSeul() && m->EstVerbe()) {
    VerifiePrefixeRe(m);
    MarqueSujetInverse(m);
  }
  // The typed text is a correct spelling of the same word, read elsewhere.
  if (EstFlexionTapee(m)) {
    ReserveLectures::Rends(m);
    return false;
  }
  if (EvalueEcartOrthographique(m, nullptr)) return true;
  ReserveLectures::Rends(m);
  return false;
}
