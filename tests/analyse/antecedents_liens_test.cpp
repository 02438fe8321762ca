// The antecedent of a link record: what the relation code answers, and for a
// relative clause on the subject (relation 272) which of the subject and its
// complement's noun it agrees with, on hand-made nodes and records.
#include <gtest/gtest.h>

#include "../mots/lectures_essai.h"
#include "analyse/contexte_analyse.h"
#include "analyse/predicats_antecedents_ne_manquant.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "verbule/liste.h"

namespace {

using essai::Droite;
using essai::Gauche;
using essai::Lectures;

class AntecedentsLiens : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!MasquesGroupesConstruits()) ConstruisMasquesGroupesCategories();
  }
  ContexteAnalyse c_{nullptr, nullptr};
};

// Root and subject links have none; relation 87 answers the parent, 275 the
// parent's attribute.
TEST_F(AntecedentsLiens, SelonLaRelation) {
  Lectures l({"Paul", "est", "content", "x"});
  SArbre* paul = l.Noeud(l.Ajoute({.categorie = 68}));
  SArbre* content = l.Noeud(l.Ajoute({.categorie = 51, .position = 2}));
  SArbre* x = l.Noeud(l.Ajoute({.categorie = 35, .position = 3}));
  SArbre* est = l.Noeud(l.Ajoute({.categorie = 151, .position = 1}), {Gauche(paul, 295), Droite(content, 50)});
  Maman racine{nullptr, est, 0};
  EXPECT_EQ(c_.DonneArbreAntecedent(&racine), nullptr);
  EXPECT_EQ(c_.DonneArbreAntecedent(nullptr), nullptr);
  for (std::uint16_t r : {1, 62, 274, 295}) {
    Maman m{&racine, paul, r};
    EXPECT_EQ(c_.DonneArbreAntecedent(&m), nullptr) << r;
  }
  Maman m87{&racine, x, 87};
  EXPECT_EQ(c_.DonneArbreAntecedent(&m87), est);
  Maman m275{&racine, x, 275};
  EXPECT_EQ(c_.DonneArbreAntecedent(&m275), content);
}

// «Le chef de gare, … partis, …»: a clause (category 454) on a participle
// agrees with the subject; a plural one with the complement's plural noun; a
// plural one after a singular determined subject with the bare singular noun
// of its complement (the distant-agreement case).
TEST_F(AntecedentsLiens, RelativeSurLeSujet) {
  const struct {
    const char* nom;
    std::uint8_t nombreRelative, nombreComplement;
    bool determinantComplement;
    bool surComplement;
  } cas[] = {
      {"singulière: le sujet", 1, 1, false, false},
      {"plurielle, complément pluriel déterminé: le complément", 2, 2, true, true},
      {"plurielle, complément singulier nu: le complément", 2, 1, false, true},
      {"plurielle, complément singulier déterminé: le sujet", 2, 1, true, false},
  };
  for (const auto& k : cas) {
    Lectures l({"le", "chef", "de", "les", "gare", "qui", "part"});
    SArbre* le = l.Noeud(l.Ajoute({.categorie = 53, .genre = 1, .nombre = 1}));
    SArbre* de = l.Noeud(l.Ajoute({.categorie = 6, .position = 2}));
    SArbre* les = l.Noeud(l.Ajoute({.categorie = 53, .position = 3, .nombre = k.nombreComplement}));
    Mot* g = l.Ajoute({.categorie = 45, .position = 4, .genre = 2, .nombre = k.nombreComplement});
    SArbre* gare = k.determinantComplement ? l.Noeud(g, {Gauche(de, 249), Gauche(les, 122)})
                                           : l.Noeud(g, {Gauche(de, 249)});
    SArbre* chef = l.Noeud(l.Ajoute({.categorie = 45, .position = 1, .genre = 3, .nombre = 1}),
                           {Gauche(le, 122), Droite(gare, 92)});
    SArbre* qui = l.Noeud(l.Ajoute({.categorie = 208, .position = 5, .genre = 3, .nombre = k.nombreRelative}));
    qui->MetsCategorie(454);
    SArbre* part = l.Noeud(l.Ajoute({.categorie = 151, .position = 6}), {Gauche(chef, 295), Gauche(qui, 272)});
    Maman racine{nullptr, part, 0};
    Maman m{&racine, qui, 272};
    EXPECT_EQ(c_.DonneArbreAntecedent(&m), k.surComplement ? gare : chef) << k.nom;
  }
}

// «les livres que mon frère lit»: a lower-case noun subject of the relative
// clause stands for itself, not for the clause's antecedent.
TEST_F(AntecedentsLiens, SujetNominalDeLaRelative) {
  Lectures l({"les", "livres", "que", "mon", "frère", "lit"});
  SArbre* frere = l.Noeud(l.Ajoute({.categorie = 45, .position = 4, .genre = 1, .nombre = 1, .casse = 1}));
  SArbre* lit = l.Noeud(l.Ajoute({.categorie = 151, .position = 5, .nombre = 1}), {Gauche(frere, 295)});
  lit->MetsCategorie(454);
  SArbre* livres = l.Noeud(l.Ajoute({.categorie = 45, .position = 1, .genre = 1, .nombre = 2, .casse = 1}),
                           {Droite(lit, 271)});
  Maman racine{nullptr, livres, 0};
  Maman m{&racine, lit, 271};
  ASSERT_EQ(c_.DonneArbreAntecedent(&m), livres);
  EXPECT_EQ(c_.TrouveReferentDuSujet(frere, &m), frere);
}

// A relative pronoun standing for an antecedent it disagrees with in gender
// marks the antecedent's word (lexical trait 22), also when the referent comes
// from the record kept during the evaluation; an agreeing one leaves it clear.
TEST_F(AntecedentsLiens, AntecedentDesaccordeMarque) {
  for (const std::uint8_t genreRelatif : {1, 2}) {
    Lectures l({"la", "table", "sur", "laquelle"});
    Mot* t = l.Ajoute({.categorie = 45, .position = 1, .genre = 2, .nombre = 1});
    SArbre* table = l.Noeud(t);
    SArbre* lequel = l.Noeud(l.Ajoute({.categorie = 142, .position = 3, .genre = genreRelatif, .nombre = 1}));
    c_.evaluationEnCours = 1;
    lequel->mot->MemoriseSujet(table);
    EXPECT_EQ(c_.TrouveReferentDuSujet(lequel, nullptr), table);
    EXPECT_EQ(t->ATraitsLexicaux(kMasqueTrait22), genreRelatif == 1) << int{genreRelatif};
    c_.evaluationEnCours = 0;
  }
}

// A node list answers whether one of its nodes passes the test with the
// caller's data; an empty list, none.
TEST_F(AntecedentsLiens, ListeContientNoeud) {
  Lectures l({"Paul", "est"});
  SArbre* paul = l.Noeud(l.Ajoute({.categorie = 68}));
  SArbre* est = l.Noeud(l.Ajoute({.categorie = 151, .position = 1}));
  Liste<SArbre> liste;
  auto estCelui = [](SArbre* n, void* d) { return n == static_cast<SArbre*>(d); };
  EXPECT_FALSE(ContientLienSatisfaisant(liste, estCelui, est));
  liste.Ajoute(paul);
  EXPECT_FALSE(ContientLienSatisfaisant(liste, estCelui, est));
  liste.Ajoute(est);
  EXPECT_TRUE(ContientLienSatisfaisant(liste, estCelui, est));
}

}  // namespace
