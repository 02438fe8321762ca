// The homophones the language model prefers, proposed at a position none of
// whose readings the model finds plausible.
#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include <boost/container/small_vector.hpp>

#include "analex/analex.h"
#include "analex/copie_lectures.h"
#include "analex/predicats_lectures.h"
#include "analex/propositions_graphies.h"
#include "analex/propositions_position.h"
#include "constantes/ensembles_categories.h"
#include "dico/formes/info_forme_dico_francais.h"
#include "dico/recherche/recherche_phonetique.h"
#include "dico/recherche/structure_dico.h"
#include "kdt/listes_pretees.h"
#include "mots/mot.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_ponctuation_limites.h"
#include "mots/predicats_prepositions.h"
#include "verbule/contexte_perso.h"
#include "verbule/differences_chaines.h"
#include "verbule/formes_speciales_caracteres.h"
#include "verbule/index_recherche_prete.h"
#include "verbule/recherche_dico.h"

namespace {

using kdt::ChaineN;
using rdico::ChainesEgales;
using rdico::ChaineTerminePar;

constexpr const char* kConfHomoGeneral = "Conf_HomoGeneral";
constexpr int kSansCasse = 4;

template <std::size_t N>
bool EstParmi(int v, const int (&liste)[N]) {
  return std::find(std::begin(liste), std::end(liste), v) != std::end(liste);
}

bool EstFixe(const Mot* m, int n) { return m->EstMotFixe(static_cast<NoMotFixe>(n)); }

bool FormeTerminePar(const Mot* m, const char* fin) {
  return ChaineTerminePar(m->DonneChaine(), ChaineN(fin), kSansCasse);
}

// A reading the model finds likely enough to leave the position alone.
bool EstLecturePlausible(Mot* m, double score) {
  static constexpr int kCategoriesTolerees[] = {4, 5, 6, 7, 8, 9, 43, 53, 61, 62, 63, 80, 81, 82, 253};
  if (m->ATrait(1425)) return false;
  if (!(score > -25 || (score > -35 && EstParmi(m->DonneCategorie(), kCategoriesTolerees)))) return false;
  return !(m->EstCategorie(205) && score > -23 &&
           (FormeTerminePar(m, "e") || FormeTerminePar(m, "s") || FormeTerminePar(m, "es")));
}

// A word whose confusions other proposals know.
bool EstMotAConfusionConnue(Mot* m) {
  if (m->ATrait(4058)) return false;
  if (m->ATrait(1425))
    return !(EstFixe(m, 403) || (EstFixe(m, 1671) && m->DonneNombre() == 2 && m->DonnePersonnes() == 4 &&
                                 m->DonneTemps() == 1 && m->DonneModes() == 1));
  for (int t : {3463, 3838, 1372, 1371, 1427, 3462, 1426, 1428, 3464, 3688})
    if (m->ATrait(static_cast<typTrait>(t))) return true;
  return false;
}

bool EstCategParentheseSansLexie58(Mot* m) { return m->EstCategorie(179) && !m->EstLexieGuillemetMarque(); }

// All capitals, with no neighbour in capitals.
bool EstEnCapitalesIsolees(const Mot* m) {
  if (m->DonneEtatCasse() != 2) return false;
  auto capitales = [](Mot* v) { return v->DonneEtatCasse() == 2; };
  return !m->TrouveMotAGaucheSelonFonction(capitales, false, false) &&
         !m->TrouveMotADroiteSelonFonction(capitales, false, false);
}

// The forms the exclusions name, converted once.
const ChaineN kCar("car"), kCom("com"), kMat(u"m\u00E2t"), kPaie("paie"), kPaies("paies"), kPays("pays");

// Readings whose homophones are not sought.
bool EstExclueDesHomophones(const Analex& a, Mot* r) {
  if (EstFixe(r, 68) || EstFixe(r, 490)) return false;
  if (r->DonneAttributOctet() != 0 || (r->DonneCategorie() == 1 && !EstFixe(r, 528)) || r->ATrait(4278) ||
      r->EstChaine(kCar) || r->EstChaine(kCom) || !EstLectureActive(a, r, false) ||
      (r->DonneOrigine() != 0 && r->DonneOrigine() != 9) || r->DonneChaine().Longueur() == 1 ||
      EstMotAConfusionConnue(r) || r->TrouveMotSelon(EstMotAConfusionConnue, false, false) ||
      r->DonneInfoFlexion(1674) || r->ATrait(1302))
    return true;
  const rdico::InfoFormeDicoFrancais* forme = r->DonneInfoForme().get();
  if (forme && forme->NEstPasInfoMotMasque2000404()) return true;
  if (!chaineling::ContientJusteDesLettres(r->DonneChaine())) return true;
  if (r->EstChaine(kMat) && r->TrouveMotAGauche(EstCategPrepositionA, false, false) &&
      r->TrouveMotADroite(EstMotCordes, false, false))
    return true;
  if (EstFixe(r, 1561)) return false;
  return EstEnCapitalesIsolees(r) ||
         (r->TrouveMotAGauche(EstCategParentheseEtLexie58, false, false) &&
          r->TrouveMotADroite(EstCategParentheseSansLexie58, false, false)) ||
         r->EstEntreGuillemets() || r->TrouveMotADroite(EstCategGuillemet, false, false);
}

// The candidate c refused as a homophone of `lecture`.
bool RefuseCommeHomophone(Mot* c, Mot* lecture) {
  const ChaineN& fc = c->DonneChaine();
  const ChaineN& fl = lecture->DonneChaine();
  if (c->ATrait(4277) || c->ATrait(2014)) return true;
  // The regular-form test of the dictionary form is not described: every
  // form is taken as regular, so the edit distance sets no limit of its own.
  if (c->EstInfoForme400()) return true;
  if (lecture->TesteMajusculeInitiale(false, false) &&
      (!FormeTerminePar(c, "e") || fc.Longueur() != fl.Longueur() + 1 ||
       !ChainesEgales(fc.SousChaine(0, fl.Longueur()), fl, kSansCasse)))
    return true;
  if (c->EstCategorie(205) && lecture->EstCategorie(151)) return true;
  if (c->EstLexieAvecTiret() && !lecture->EstLexieAvecTiret()) {
    std::u16string sansTirets(fc.U16());
    sansTirets.erase(
        std::remove_if(sansTirets.begin(), sansTirets.end(), [](char16_t x) { return ClassesCar::EstTDU(x); }),
        sansTirets.end());
    if (!(ChaineN(sansTirets.data(), sansTirets.size()) == fl)) return true;
  }
  if (FormeTerminePar(lecture, "ent") && FormeTerminePar(c, "e")) return true;
  if (EstFixe(c, 1271) && !fc.EstVide() && fc[fc.Longueur() - 1] == u's') return true;
  const bool paie = lecture->EstChaine(kPaie) || lecture->EstChaine(kPaies);
  const bool paieC = c->EstChaine(kPaie) || c->EstChaine(kPaies);
  if ((c->EstChaine(kPays) && paie) || (lecture->EstChaine(kPays) && paieC)) return true;
  // The two lexeme tests of a gender-bound noun are not described: no
  // candidate is refused for its determiner's gender.
  return false;
}

// The forms pronounced `cle` in the main dictionary, by the approximate
// search when the index is the main dictionary's own.
void FormesPrononcees(const rdico::InterfaceRechercheDicoStructure& index, const ChaineN& cle,
                      rdico::ListeFormesDico& formes) {
  if (const auto* s = dynamic_cast<const rdico::RechercheDicoGrimoireFrancaisPrive::Structure*>(&index)) {
    // Made once: the option is kept by name, in a node of its own.
    static const rdico::OptionsRechercheDico kApprochee = [] {
      rdico::OptionsRechercheDico o;
      o.Mets(rdico::RechercheApproximative, 1);
      return o;
    }();
    s->InfosFormePourPhonetique(cle, formes, kApprochee);
    return;
  }
  index.FormesPourPhonetique(cle, formes);
}

// The reading of a found form that stands for it: the first active one not
// marked 0x400, else the last active one, else the last; the others are
// deleted.
Mot* ChoisitLecture(const Analex& a, ListeMots& lues, const rdico::InfoFormeDicoFrancais& f) {
  Mot *premiere = nullptr, *derniereActive = nullptr, *derniere = nullptr;
  for (Mot* m : lues) {
    if (m->DonneNoMot() != static_cast<int>(f.NoMot) ||
        (!f.InfoMot->IdentDico.EstVide() && m->DonneIdentDico() != f.InfoMot->IdentDico))
      continue;
    derniere = m;
    if (!EstLectureActive(a, m, false)) continue;
    derniereActive = m;
    if (!premiere && !m->EstInfoForme400()) premiere = m;
  }
  Mot* choix = premiere ? premiere : derniereActive ? derniereActive : derniere;
  for (Mot* m : lues)
    if (m != choix) delete m;
  lues.clear();
  return choix;
}

void SupprimeTout(std::vector<Mot*>& l) {
  for (Mot* m : l) delete m;
  l.clear();
}

}  // namespace

void ProposeHomophonesSelonModele(Analex& a, int p, const ContextePerso* contexte) {
  if (!EstEnModePhrase(a) || !contexte) return;
  // Without the model's scores every reading and candidate weighs 0
  // (Analex::CalculeScoreContexte): no candidate beats the best reading
  // (step 7), and nothing would be proposed.
  if (const RelaisAnalyseur* r = a.DonneAnalyseur(); !r || !r->ScoreLesTextes()) return;
  static constexpr int kCategoriesSansHomophones[] = {69, 70, 71, 72,  73,  74,  75,  76,  80,  81,
                                                      82, 83, 84, 85,  86,  87,  88,  89,  90,  91,
                                                      92, 93, 94, 100, 101, 677, 682, 731, 732, 756};
  // A reading of these categories anywhere in the list ends the search: it
  // is looked for before any reading is scored (the scores change nothing)
  // and before the list is copied.
  for (Mot* r : a.LecturesParDebut(p)) {
    const int c = r->DonneCategorie();
    if (EstCategorieSigne(static_cast<std::uint16_t>(c)) || EstParmi(c, kCategoriesSansHomophones)) return;
  }
  // 1-3. The readings scored, the best one, and none plausible.
  const CopieLectures lues(a.LecturesParDebut(p));
  CopieLectures copieCollectees;
  ListeMots& collectees = copieCollectees.Liste();
  // The forms scored (those of readings of `lues`, unchanged meanwhile).
  boost::container::small_vector<const ChaineN*, 8> vues;
  Mot* meilleure = nullptr;
  double meilleurScore = std::numeric_limits<double>::lowest();
  bool sansTrait1223 = false;
  for (Mot* r : lues) {
    if (EstExclueDesHomophones(a, r)) continue;
    const ChaineN& f = r->DonneChaine();
    if (std::none_of(vues.begin(), vues.end(), [&f](const ChaineN* v) { return *v == f; })) {
      const double g = r->CalculeScoreModeleDeLangue(ChaineN());
      if (EstLecturePlausible(r, g)) return;
      vues.push_back(&f);
      if (g > meilleurScore) {
        meilleurScore = g;
        meilleure = r;
      }
    }
    collectees.push_back(r);
    sansTrait1223 |= !r->ATrait(1223);
  }
  if (!meilleure) return;
  // 4. The keys.
  kdt::ListePretee<ChaineN> listeCles, listeSiennes;
  std::vector<ChaineN>& cles = *listeCles;
  std::vector<ChaineN>& siennes = *listeSiennes;
  for (Mot* r : collectees) {
    if (sansTrait1223 && (r->ATrait(1223) || r->ATrait(1224))) continue;
    r->AjoutePhonetiques(contexte, siennes);
    for (ChaineN& k : siennes)
      if (std::find(cles.begin(), cles.end(), k) == cles.end()) cles.push_back(std::move(k));
  }
  Mot* dernier = collectees.back();
  // 5-6. The dictionary words pronounced so, looked up as candidates.
  const rdico::IndexRecherchePrete pret(contexte->DonneRechercheDicoLangue(1));
  if (!pret.Index()) return;
  static constexpr int kCategoriesCandidates[] = {4, 21, 35, 36, 45, 51, 108, 151};
  // The working lists are the thread's spare ones. The (form, word) pairs
  // met: a word's homophones are a few dozen at most.
  kdt::ListePretee<Mot*> listeCandidats;
  std::vector<Mot*>& candidats = *listeCandidats;
  kdt::ListePretee<std::pair<std::u16string, std::uint32_t>> listeFaites;
  std::vector<std::pair<std::u16string, std::uint32_t>>& faites = *listeFaites;
  kdt::ListePretee<std::shared_ptr<rdico::InfoFormeDico>> listeFormes;
  rdico::ListeFormesDico& formes = *listeFormes;
  for (const ChaineN& cle : cles) {
    formes.clear();
    FormesPrononcees(*pret.Index(), cle, formes);
    for (const auto& forme : formes) {
      const auto* f = dynamic_cast<const rdico::InfoFormeDicoFrancais*>(forme.get());
      if (!f || std::any_of(faites.begin(), faites.end(), [f](const auto& p) {
            return p.second == f->NoMot && p.first == f->Forme.U16();
          }))
        continue;
      faites.emplace_back(f->Forme.U16(), f->NoMot);
      const bool mot = std::any_of(lues.begin(), lues.end(),
                                   [&](const Mot* r) { return r->DonneNoMot() == static_cast<int>(f->NoMot); });
      const int categorie = f->NoCateg();
      if (mot || f->Forme.Longueur() <= 1 || chaineling::ContientBlanc(f->Forme) ||
          ChainesEgales(f->Forme, meilleure->DonneChaine(), 6) ||
          !(EstParmi(categorie, kCategoriesCandidates) ||
            (categorie == 53 && meilleure->ChercheMotADroite(EstCategNom45, true, 2))))
        continue;
      kdt::ListePretee<Mot*> listeTrouvees;
      ListeMots& trouvees = *listeTrouvees;
      a.CreeMotsPourChaine(trouvees, f->Forme, false, true, true, false, 11, false, 6);
      Mot* x = ChoisitLecture(a, trouvees, *f);
      if (!x) continue;
      if (RefuseCommeHomophone(x, dernier))
        delete x;
      else
        candidats.push_back(x);
    }
  }
  if (candidats.empty()) return;
  // 7. The candidate the model prefers to the best reading.
  Mot* choix = nullptr;
  double scoreChoix = meilleurScore;
  // The texts of the candidates scored (each final once replaced).
  kdt::ListePretee<const ChaineN*> listeNotees;
  std::vector<const ChaineN*>& notees = *listeNotees;
  for (Mot* x : candidats) {
    x->RemplaceChaines(meilleure->DonneDebut(), meilleure->DonneFin());
    if (std::any_of(notees.begin(), notees.end(), [x](const ChaineN* t) { return *t == x->DonneChaine(); })) continue;
    notees.push_back(&x->DonneChaine());
    const double g = x->CalculeScoreModeleDeLangue(ChaineN());
    if (g > scoreChoix) {
      scoreChoix = g;
      choix = x;
    }
  }
  if (!choix) {
    SupprimeTout(candidats);
    return;
  }
  kdt::ListePretee<Mot*> listeGardes;
  std::vector<Mot*>& gardes = *listeGardes;
  for (Mot* x : candidats) {
    if (x == choix || x->DonneChaine() == choix->DonneChaine() ||
        (x->DonneNoMot() == choix->DonneNoMot() && x->GardeTerminaisonEcrite()))
      gardes.push_back(x);
    else
      delete x;
  }
  // 8. Filed with the best reading's case and a weight from the two words'
  // frequencies.
  const std::uint8_t casse = meilleure->DonneEtatCasse();
  const int o = meilleure->DonneFrequence(true);
  for (Mot* x : gardes) {
    if (casse == 2 || (casse == 6 && meilleure->EstEnDebutDePhrase(true))) {
      ChaineN forme = x->DonneChaine();
      if (casse == 2)
        forme.Majusculise();
      else
        forme.MajusculisePremiereLettre();
      x->MetsForme(forme);
    }
    x->MetsEtatCasse(casse);
    x->MetsCapitale(meilleure->EstDrapeauMorpho3());
    x->RestaureCasseFin(0, false);
    x->MetsAttributOctet(1);
    if (meilleure->EstDrapeauMorpho4()) x->MetsDrapeauMorpho4(true);
    const int m = x->DonneFrequence(true);
    x->MetsPourcentage(o <= 15 && m >= 40 ? 109 : m - o > 20 ? 96 : 64);
    x->MetsEtat(x->DonneCategorie() == meilleure->DonneCategorie() ? 3 : 0);
    x->MetsOrigine(4);
    x->MetsLectureSource(meilleure);
    DeposeProposition(a, x, kConfHomoGeneral);
  }
}
