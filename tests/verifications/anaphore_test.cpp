// The anaphora records and their list operations, the compatibility tests
// of candidates, and the resolution of pronouns in real sentences: each
// pronoun's own mention takes the text of its antecedent.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../analyse/fixture_noeuds_test.h"
#include "analyse/analyseur.h"
#include "analyse/res_analyse_fr.h"
#include "commun/analyse_donnees_test.h"
#include "mots/mot.h"
#include "verbule/phrase.h"
#include "verifications/anaphore.h"
#include "verifications/anaphore_internes.h"

using essai::Gauche;
using essai::Lu;

namespace {

// ---- Records ---------------------------------------------------------------------------------------

TEST(Anaphore, PropositionSansNoeudGardeSesChamps) {
  Antecedent proposition(kdt::ChaineN("une proposition"));
  Anaphore a(&proposition, false);
  EXPECT_EQ(a.DonneArbreAntecedent(), nullptr);
  EXPECT_EQ(a.DonneTexteAntecedent().PreteUTF8(), "une proposition");
  EXPECT_EQ(a.DonneGenreAntecedent(), 1);
  // Taken up by a pronoun: the referent fields are not read under flag 68.
  proposition.flags.Ajoute(69);
  proposition.noMotReferent = 42;
  EXPECT_EQ(a.DonneNoMotAntecedent(), 0);
  EXPECT_TRUE(proposition.ADrapeaux(DrapeauxAntecedent{}));
  EXPECT_TRUE(proposition.ADrapeaux(DrapeauxAntecedent::De({68, 69})));
  EXPECT_FALSE(proposition.ADrapeaux(DrapeauxAntecedent::De({68, 70})));
}

TEST(Anaphore, EgaliteDesMentionsEtPropriete) {
  auto mention = [](const char* texte, std::uint32_t debut) {
    auto* r = new Antecedent;
    r->noMot = 7;
    r->categorieNoeud = 510;
    r->genre = 2;
    r->relation = 295;
    r->debut = debut;
    r->texte = kdt::ChaineN(texte);
    return r;
  };
  std::unique_ptr<Antecedent> a(mention("la voiture", 0)), b(mention("la voiture", 0)), c(mention("la voiture", 3)),
      d(mention("", 0)), e(mention("", 0));
  EXPECT_TRUE(a->Egal(*b));
  EXPECT_FALSE(a->Egal(*c));
  EXPECT_FALSE(a->Egal(*d));
  EXPECT_TRUE(d->Egal(*e));
  // A record deletes its frames; a pairing that does not own its record leaves it.
  auto* liste = new Liste<Antecedent>();
  Antecedent* r = mention("x", 1);
  r->meres = new Liste<AnaMere>();
  r->meres->Ajoute(new AnaMere(1, 510, 0, 1, 0, 0, 0));
  liste->Ajoute(r);
  { Anaphore nonProprietaire(r, false); }
  EXPECT_EQ(r->meres->DonneNombre(), 1);
  DetruisListeAntecedents(liste);
  DetruisListeAntecedents<Antecedent>(nullptr);
}

// ---- Compatibility of nodes -----------------------------------------------------------------------

class CompatibiliteTest : public essai::FixtureNoeuds {
 protected:
  CompatibiliteTest() : FixtureNoeuds({"chaque", "élève", "ils", "la", "voiture"}) {}
};

// «chaque élève … ils»: a node with «chaque» agrees in number with anything;
// a candidate agrees in gender when their gender bits meet.
TEST_F(CompatibiliteTest, ChaqueEtGenres) {
  SArbre* chaque = Noeud(Lu{.categorie = 53, .position = 0, .fixe = MotFixeChaque, .genre = 3, .nombre = 1}, 510);
  SArbre* eleve = Noeud(Lu{.categorie = 45, .position = 1, .genre = 3, .nombre = 1}, 510, {Gauche(chaque, 122)});
  SArbre* ils = Noeud(Lu{.categorie = 113, .position = 2, .genre = 1, .nombre = 2, .personnes = 4}, 510);
  SArbre* voiture = Noeud(Lu{.categorie = 45, .position = 4, .genre = 2, .nombre = 1}, 510);
  EXPECT_TRUE(SontCompatiblesEnNombre(eleve, ils));
  EXPECT_FALSE(SontCompatiblesEnNombre(voiture, ils));
  EXPECT_TRUE(SontCompatiblesEnGenre(&c_, eleve, ils, false));
  EXPECT_FALSE(SontCompatiblesEnGenre(&c_, voiture, ils, false));
  EXPECT_TRUE(DesigneMemeReferent(&c_, nullptr, ils, false, nullptr));
  Anaphore a(DrapeauxAntecedent{}, 45, 1, 2, 1, 4, kdt::ChaineN(), kdt::ChaineN("la voiture"), voiture, nullptr, 0);
  EXPECT_FALSE(CandidatCompatibleEnGenre(&c_, &a, ils, false));
  EXPECT_FALSE(CandidatCompatibleEnNombre(&a, ils));
  // Flag 75 (the associated noun's number differs) lifts the number test.
  a.AjouteDrapeaux(DrapeauxAntecedent::De({75}));
  EXPECT_TRUE(CandidatCompatibleEnNombre(&a, ils));
}

// ---- Real sentences ----------------------------------------------------------------------------------

class CtrlAntecedents : public CtrlCorr {
 public:
  bool DemandeAntecedents() override { return true; }
};

class AnaphoreDonneesTest : public AnalyseDonneesTest {
 protected:
  // The sentences in order, one paragraph; for every resolved pronoun of a
  // kept analysis, «pronoun → antecedent» (the mention's text and its referent's).
  std::vector<std::string> Resous(const std::vector<const char*>& phrases) {
    Analyseur analyseur(*contexte_);
    analyseur.MetsFabriqueResultat([](Segment* segment, CtrlCorr* ctrl, Analyseur* a) -> ResultatAnalyseur* {
      return new ResAnalyseFR(segment, ctrl, a);
    });
    CtrlAntecedents ctrl;
    std::vector<std::unique_ptr<PhraseImpl>> gardees;
    std::vector<std::string> liens;
    for (const char* texte : phrases) {
      auto phrase = PhraseImpl::Jetonise(kdt::ChaineN(texte));
      if (!gardees.empty()) phrase->MetsPhrasePrecedente(gardees.back().get());
      auto segments = DecoupeEnSegments(*phrase);
      for (Segment& s : segments) {
        std::unique_ptr<ResultatAnalyseur> r(analyseur.Analyse(&ctrl, &s));
        for (AnalyseCandidate* c : analyseur.DonneCandidats())
          if (c->garde && c->anaphores)
            for (Antecedent* m : *c->anaphores)
              if (m->ADrapeau(69) && (m->categorie == 113 || m->categorie == 148))
                if (std::string l = m->texte.PreteUTF8() + " → " + m->DonneTexte().PreteUTF8();
                    liens.empty() || liens.back() != l)
                  liens.push_back(l);
        analyseur.TermineSegment();
      }
      gardees.push_back(std::move(phrase));
    }
    return liens;
  }
};

TEST_F(AnaphoreDonneesTest, PronomsSujetsDeLaPhrasePrecedente) {
  EXPECT_EQ(Resous({"Marie est arrivée.", "Elle est contente."}), (std::vector<std::string>{"Elle → Marie"}));
  EXPECT_EQ(Resous({"Les enfants jouent dehors ; ils sont heureux."}), (std::vector<std::string>{"ils → Les enfants"}));
}

// «il» never takes a feminine antecedent; a first sentence has no earlier one.
TEST_F(AnaphoreDonneesTest, SansAntecedentCompatible) {
  EXPECT_TRUE(Resous({"La voiture est en panne : il ne démarre plus."}).empty());
  EXPECT_TRUE(Resous({"Elle est contente."}).empty());
}

}  // namespace
