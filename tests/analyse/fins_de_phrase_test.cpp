// Sentence- and paragraph-end checks of a complete tree: the sentence's
// check state against the control's mode, the quoted passages the sentence
// reports, and the marks left on the words.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "../mots/lectures_essai.h"
#include "analyse/analyseur.h"
#include "analyse/fins_de_phrase.h"
#include "analyse/sarbre.h"
#include "arbres_test.h"
#include "mots/lexie.h"
#include "verbule/contexte_perso.h"
#include "verbule/phrase.h"

using essai::Arbres;
using essai::Droite;
using essai::Gauche;
using essai::Lu;

namespace {

// The tokens of a text that lie inside a quoted passage, as a string of 0 and 1.
std::string Interieurs(const PhraseImpl& p) {
  std::string s;
  for (int j = 0; j < p.NbJetons(); ++j) s += p.EstPositionEntreGuillemets(j) ? '1' : '0';
  return s;
}

TEST(PhraseEntreGuillemets, PassagesCitesDansLaPhraseEtLeParagraphe) {
  auto p = PhraseImpl::Jetonise(kdt::ChaineN("Il dit « je viens » puis part ."));
  EXPECT_EQ(Interieurs(*p), "000110000");  // the marks themselves are outside
  EXPECT_FALSE(p->EstPositionEntreGuillemets(-1));
  EXPECT_FALSE(p->EstPositionEntreGuillemets(p->NbJetons()));
  auto sans = PhraseImpl::Jetonise(kdt::ChaineN("Il (dit) non ."));
  EXPECT_EQ(Interieurs(*sans), "000000");  // brackets are no quotation

  // A quotation opened in one sentence and closed in the next.
  const kdt::ChaineN paragraphe("« Je viens . Il part . »");
  auto jetons = PhraseImpl::Jetonise(paragraphe);
  auto premiere = PhraseImpl::Jetonise(paragraphe.SousChaine(0, 12));
  premiere->AppariePhraseDansParagraphe(*jetons, 0);
  EXPECT_EQ(Interieurs(*premiere), "0111");
  auto seconde = PhraseImpl::Jetonise(paragraphe.SousChaine(13, 11));
  seconde->AppariePhraseDansParagraphe(*jetons, 13);
  EXPECT_EQ(Interieurs(*seconde), "1110");
}

TEST(PhraseEntreGuillemets, TacheCompleteUneFoisLAnalyseFinie) {
  auto p = PhraseImpl::Jetonise(kdt::ChaineN("Il part ."));
  EXPECT_FALSE(p->TacheEstCompletee(4));  // never analysed
  p->MetsAnalyseEnCours(true);
  EXPECT_FALSE(p->TacheEstCompletee(4));
  p->MetsAnalyseEnCours(false);
  EXPECT_TRUE(p->TacheEstCompletee(4));
}

// A control in mode m with the query G.
struct ControleFins : CtrlCorr {
  int mode = 0;
  bool g = false;
  std::vector<int> notes;
  int DonneModeVerification() override { return mode; }
  bool DemandeG() override { return g; }
  void NoteEtatPhrase(int etat) override { notes.push_back(etat); }
};

struct CasComparaison {
  int mode, etat;
  bool g;
  bool c, definitif, u;
};

TEST(FinsDePhrase, ComparaisonDeLEtatDeLaPhrase) {
  ContextePerso contexte;
  Analyseur a(contexte);
  auto phrase = PhraseImpl::Jetonise(kdt::ChaineN("il dort"));
  Segment s(phrase.get(), 0, phrase->NbJetons(), 0);
  ControleFins ctrl;
  a.PrepareSegment(&ctrl, &s);
  Arbres arbres;
  SArbre* n = arbres.Feuille("dort", 151, 1);
  for (const CasComparaison& k : {CasComparaison{2, 2, false, true, true, false},    // equal: settled
                                  CasComparaison{0, 3, false, true, true, false},    // state 3 always
                                  CasComparaison{5, 1, false, true, false, true},    // open, third flag
                                  CasComparaison{5, 2, false, true, false, false},   // open
                                  CasComparaison{5, 2, true, false, true, false},    // G closes it
                                  CasComparaison{0, 5, false, false, true, false},   // no state
                                  CasComparaison{5, 4, false, false, true, false}}) {
    ctrl.mode = k.mode;
    ctrl.g = k.g;
    phrase->MetsEtatVerification(k.etat);
    bool definitif = false, u = false;
    const bool c = n->CompareEtatPhrase(&a.DonneContexte(), &definitif, &u);
    EXPECT_EQ(std::make_tuple(c, definitif, u), std::make_tuple(k.c, k.definitif, k.u)) << k.mode << " " << k.etat;
  }
  bool definitif = false;
  EXPECT_FALSE(n->CompareEtatPhrase(nullptr, &definitif, nullptr));  // no parser: no sentence to compare
  EXPECT_TRUE(definitif);
}

struct CasEtat {
  int mode, etat;       // etat -1: the sentence's default
  bool precedenteVue;  // the previous sentence was analysed and seen
  bool tousMarques;    // the words of the tree get trait 43
};

TEST(FinsDePhrase, EtatDeLaPhraseDecideDeLaPhraseEntiere) {
  for (const CasEtat& k : {CasEtat{0, -1, false, false},  // the framework's default state: nothing settled
                           CasEtat{0, 5, false, false},
                           CasEtat{2, 2, false, true},   // the states agree
                           CasEtat{0, 3, false, true},
                           CasEtat{4, 4, false, false},  // state 4 is left alone even when they agree
                           CasEtat{5, 1, true, true},    // open: the previous sentence decides at once
                           CasEtat{5, 1, false, false}}) {
    ContextePerso contexte;
    Analyseur a(contexte);
    auto precedente = PhraseImpl::Jetonise(kdt::ChaineN("Il vient ."));
    auto phrase = PhraseImpl::Jetonise(kdt::ChaineN("il dort ."));
    phrase->MetsPhrasePrecedente(precedente.get());
    if (k.precedenteVue) {
      precedente->MetsAnalyseEnCours(true);
      precedente->MetsAnalyseEnCours(false);
      precedente->MetsVue(1);
    }
    if (k.etat >= 0) phrase->MetsEtatVerification(k.etat);
    Segment s(phrase.get(), 0, phrase->NbJetons(), 0);
    ControleFins ctrl;
    ctrl.mode = k.mode;
    a.PrepareSegment(&ctrl, &s);

    Arbres arbres;
    SArbre* il = arbres.Feuille("il", 109, 0);
    SArbre* point = arbres.Feuille(".", 180, 2);
    SArbre* dort = arbres.Noeud(arbres.Lecture("dort", 151, 1), {Gauche(il, 295), Droite(point, 238)});
    Maman racine{nullptr, dort, 0, 0, 0};
    dort->VerifieFinsDePhrase(&a.DonneContexte(), &racine, true);
    EXPECT_EQ(il->MotATrait43(), k.tousMarques) << k.mode << " " << k.etat;
    EXPECT_EQ(dort->MotATrait43(), k.tousMarques) << k.mode << " " << k.etat;
    EXPECT_FALSE(point->MotATrait43());  // the marking stops at the final punctuation's link
    // Decided in mode 5: the state is noted and the sentence seen.
    if (k.mode == 5 && k.tousMarques) {
      EXPECT_EQ(ctrl.notes, std::vector<int>{1});
      EXPECT_EQ(phrase->DonneVue(), 1);
    }
  }
}

// «Il dit : " je viens demain matin avec eux " .» and «le mot " chat " .»
// with the sentence's own pairs: the framework's default state.
class FinsDePhraseCitations : public ::testing::Test {
 protected:
  static void Appaire(essai::Lectures& l, int ouvrant, int fermant) {
    std::vector<JetonPhrase>& jetons = l.DonneAnalex().DonnePhrase()->Jetons();
    for (const auto& [a, b] : {std::pair{ouvrant, fermant}, std::pair{fermant, ouvrant}}) {
      jetons[static_cast<std::size_t>(a)].typeJumeau = 2;
      jetons[static_cast<std::size_t>(a)].noJetonJumeau = b;
      jetons[static_cast<std::size_t>(a)].niveauIntron = 1;
    }
  }
  static SArbre* Guillemet(essai::Lectures& l, int position, bool ouvrant) {
    Mot* m = l.Ajoute(Lu{.categorie = 176, .position = position});
    m->DonneLexie()->MetsDrapeau(58, ouvrant);
    return l.Noeud(m);
  }
  ContexteAnalyse c_{nullptr, nullptr};
};

TEST_F(FinsDePhraseCitations, DiscoursRapporteMarqueEntreLesGuillemets) {
  essai::Lectures l({"Il", "dit", ":", "\"", "je", "viens", "demain", "matin", "avec", "eux", "\"", "."});
  Appaire(l, 3, 10);
  SArbre* il = l.Noeud(l.Ajoute(Lu{.categorie = 109, .position = 0}));
  SArbre* deuxPoints = l.Noeud(l.Ajoute(Lu{.categorie = 185, .position = 2}));
  SArbre* ouvrant = Guillemet(l, 3, true);
  SArbre* je = l.Noeud(l.Ajoute(Lu{.categorie = 109, .position = 4}));
  std::vector<SArbre*> suite;
  for (int p = 6; p <= 9; ++p) suite.push_back(l.Noeud(l.Ajoute(Lu{.categorie = 30, .position = p})));
  SArbre* fermant = Guillemet(l, 10, false);
  SArbre* point = l.Noeud(l.Ajoute(Lu{.categorie = 180, .position = 11}));
  SArbre* viens = l.Noeud(l.Ajoute(Lu{.categorie = 151, .position = 5}),
                          {Gauche(ouvrant, 173), Gauche(je, 295), Droite(suite[0], 30), Droite(suite[1], 30),
                           Droite(suite[2], 30), Droite(suite[3], 30), Droite(fermant, 174)});
  SArbre* dit = l.Noeud(l.Ajoute(Lu{.categorie = 151, .position = 1, .traits = {1272}}),
                        {Gauche(il, 295), Droite(deuxPoints, 185), Droite(viens, 81), Droite(point, 238)});
  Maman racine{nullptr, dit, 0, 0, 0};
  dit->VerifieFinsDePhrase(&c_, &racine, true);
  for (SArbre* n : {je, viens, suite[0], suite[3]}) EXPECT_TRUE(n->MotATrait43()) << n->DonneDebut();
  for (SArbre* n : {il, dit, deuxPoints, point}) EXPECT_FALSE(n->MotATrait43()) << n->DonneDebut();
}

TEST_F(FinsDePhraseCitations, MarquageBorneDepuisLeGuillemetOuvrant) {
  // The opening mark is closed in a later sentence: no closing position.
  essai::Lectures l({"il", "dit", "\"", "oui", "."});
  std::vector<JetonPhrase>& jetons = l.DonneAnalex().DonnePhrase()->Jetons();
  jetons[2].typeJumeau = 4;
  jetons[2].niveauIntron = 1;
  SArbre* il = l.Noeud(l.Ajoute(Lu{.categorie = 109, .position = 0}));
  SArbre* oui = l.Noeud(l.Ajoute(Lu{.categorie = 1, .position = 3}));
  SArbre* point = l.Noeud(l.Ajoute(Lu{.categorie = 180, .position = 4}));
  SArbre* dit = l.Noeud(l.Ajoute(Lu{.categorie = 151, .position = 1}),
                        {Gauche(il, 295), Droite(Guillemet(l, 2, true), 173), Droite(oui, 81), Droite(point, 81)});
  EtatFinsDePhrase etat;
  etat.ouvrante = 3;  // the mark at token 2
  Maman racine{nullptr, dit, 0, 0, 0};
  dit->MarqueFinsDePhrase(etat, &racine, true);
  EXPECT_FALSE(il->MotATrait43() || dit->MotATrait43());
  EXPECT_TRUE(oui->MotATrait43() && point->MotATrait43());
  EXPECT_TRUE(etat.motMarque);
}

TEST_F(FinsDePhraseCitations, MotCiteApresUnNomNEstPasDuDiscours) {
  essai::Lectures l({"le", "mot", "\"", "chat", "\"", "."});
  Appaire(l, 2, 4);
  SArbre* le = l.Noeud(l.Ajoute(Lu{.categorie = 53, .position = 0}));
  SArbre* chat = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 3}),
                         {Gauche(Guillemet(l, 2, true), 173), Droite(Guillemet(l, 4, false), 174)});
  SArbre* point = l.Noeud(l.Ajoute(Lu{.categorie = 180, .position = 5}));
  SArbre* mot = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 1}),
                        {Gauche(le, 53), Droite(chat, 45), Droite(point, 238)});
  Maman racine{nullptr, mot, 0, 0, 0};
  mot->VerifieFinsDePhrase(&c_, &racine, true);
  EXPECT_TRUE(chat->MotATrait44());
  EXPECT_FALSE(chat->MotATrait43() || mot->MotATrait43() || le->MotATrait43());
}

}  // namespace
