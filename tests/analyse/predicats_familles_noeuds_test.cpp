// Word-and-node predicates of the noun and verb families and the impersonal
// «il y a» test, on nodes over readings placed in a sentence.
#include <gtest/gtest.h>

#include "../mots/lectures_essai.h"
#include "analyse/predicats_noms.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/predicats_verbes.h"
#include "analyse/regles_provisoires.h"
#include "analyse/sarbre.h"
#include "commun/reglages_fr_essai.h"
#include "reglages/positions_reglages.h"
#include "reglages/services_reglages.h"

namespace {

using essai::Droite;
using essai::Gauche;
using essai::Lectures;
using essai::Lu;

// One subject node (gender 1, number 2, persons 4) is held against verbs and nouns, and both
// predicates run on every word. The verb rows must fail the noun predicate and the noun rows the
// verb one, so neither can pass by looking at the features alone.
TEST(PredicatsFamillesNoeuds, AccordDuMotAvecLeNoeud) {
  Lectures l({"ils", "mangent"});
  SArbre* sujet = l.Noeud(l.Ajoute({.categorie = 113, .genre = 1, .nombre = 2, .personnes = 4}));
  // Row two differs from row one only in number and row three only in persons, so a failure points
  // at one feature. Row five likewise changes only the gender of row four.
  const struct {
    Lu lu;
    bool accordable, nomAccorde;
  } cas[] = {
      {{.categorie = 151, .position = 1, .nombre = 2, .modes = 1, .personnes = 4}, true, false},
      {{.categorie = 151, .position = 1, .nombre = 1, .modes = 1, .personnes = 4}, false, false},
      {{.categorie = 151, .position = 1, .nombre = 2, .modes = 1, .personnes = 1}, false, false},
      {{.categorie = 45, .position = 1, .genre = 1, .nombre = 2}, false, true},
      {{.categorie = 45, .position = 1, .genre = 2, .nombre = 2}, false, false},
      {{.categorie = 45, .position = 1, .genre = 3, .nombre = 3, .pourcentage = 70}, false, false},
  };
  for (const auto& c : cas) {
    Mot* m = l.Ajoute(c.lu);
    EXPECT_EQ(EstAccordableEnNombreEtPersonneAvec(m, sujet), c.accordable) << c.lu.categorie;
    EXPECT_EQ(EstNomProbableEtConditionEtCondition(m, sujet), c.nomAccorde) << c.lu.categorie;
  }
  // This reading is the row that agrees with the real subject, so only the null node can make the
  // answer false.
  EXPECT_FALSE(EstAccordableEnNombreEtPersonneAvec(l.Ajoute(cas[0].lu), nullptr));
}

// The node's twin of EstLectureDouteuse reads the same traits on the node.
TEST(PredicatsFamillesNoeuds, LectureDouteuseDuNoeud) {
  // Static storage lets the captureless lambda below read this variable. The value is fetched at
  // each call, so changing it in the loop takes effect without installing the reader again.
  static int region = 0;
  InstalleLecteurReglagesMots({[](const ContextePerso&) { return region; }, nullptr});
  ContextePerso contexte;
  // Trait 3578 counts in region 3 but not in 2, and trait 3613 with gender 1 but not with 3. The
  // 999 row keeps region 3 and gender 1 to show that neither is enough without a listed trait.
  const struct {
    std::uint16_t trait;
    int region;
    std::uint8_t genre;
    bool douteuse;
  } cas[] = {{1224, 0, 0, true}, {1223, 0, 0, true},  {1227, 0, 0, true}, {3578, 3, 0, true}, {3578, 2, 0, false},
             {3613, 0, 1, true}, {3613, 0, 3, false}, {287, 0, 1, false}, {999, 3, 1, false}};
  for (const auto& c : cas) {
    // Set before the sentence and its node are built, so whichever step consults the reader sees
    // this row's region.
    region = c.region;
    Lectures l({"mot"}, &contexte);
    SArbre* n = l.Noeud(l.Ajoute({.categorie = 45, .traits = {c.trait}, .genre = c.genre, .nombre = 1}));
    EXPECT_EQ(ArbreEstLectureDouteuse(n), c.douteuse) << c.trait << " région " << c.region;
  }
  // An empty reader replaces the one that returns the local region, so it does not outlast this
  // test.
  InstalleLecteurReglagesMots({});
  EXPECT_FALSE(ArbreEstLectureDouteuse(nullptr));
}

TEST(PredicatsFamillesNoeuds, CategorieFlechie) {
  Lectures l({"x"});
  for (const auto& [categorie, flechie] : {std::pair{45, true},
                                           {113, true},
                                           {51, true},
                                           {151, true},
                                           {208, true},
                                           {4, false},
                                           {35, false},
                                           {184, false}}) {
    // With persons 1 on every word, the category alone separates the rows, which is why one
    // expected value serves both predicates. The cast is needed because braces refuse to narrow an
    // int variable.
    SArbre* n = l.Noeud(l.Ajoute({.categorie = static_cast<std::uint16_t>(categorie), .personnes = 1}));
    EXPECT_EQ(n->ACategorieFlechie(), flechie) << categorie;
    EXPECT_EQ(ArbreEstFlechiPersonne1(n), flechie) << categorie;
  }
}

// «il y a» + a complement 292, or a dependent 64 of information 1862 or
// trait 1017; with trait 1280 the verb need not be «il y a».
TEST(PredicatsFamillesNoeuds, Categorie468AvecIlYA) {
  Lectures l({"il", "y", "a", "longtemps"});
  // Builds a fresh verb node at each call. The verb's own number stays 1, so a subject number of 2
  // is a mismatch; a null last argument leaves out the right-hand link.
  auto ilYA = [&](std::uint8_t modes, std::uint8_t nombreSujet, const essai::Lien* droite) {
    SArbre* il = l.Noeud(l.Ajoute({.categorie = 113, .fixe = 1408, .genre = 1, .nombre = nombreSujet}));
    SArbre* y = l.Noeud(l.Ajoute({.categorie = 150, .position = 1}));
    Mot* avoir = l.Ajoute({.categorie = 151, .position = 2, .fixe = 1569, .nombre = 1, .modes = modes, .temps = 1});
    return droite ? l.Noeud(avoir, {Gauche(il, 295), Gauche(y, 287), *droite})
                  : l.Noeud(avoir, {Gauche(il, 295), Gauche(y, 287)});
  };
  SArbre* n = l.Noeud(l.Ajoute({.categorie = 45, .position = 3}));
  n->MetsCategorie(468);
  SArbre* complement = l.Noeud(l.Ajoute({.categorie = 35, .position = 3}));
  // Differs from the next node only by information 1862, so the two links 64 below isolate its
  // effect.
  SArbre* duree = l.Noeud(l.Ajoute({.categorie = 35, .position = 3, .infos = {1862}}));
  SArbre* autre = l.Noeud(l.Ajoute({.categorie = 35, .position = 3}));

  // The links are named because the helper takes their address.
  const essai::Lien l292 = Droite(complement, 292), l64 = Droite(duree, 64), l64Autre = Droite(autre, 64);
  EXPECT_TRUE(n->EstCateg468AvecIlYA(ilYA(1, 1, &l292)));
  EXPECT_TRUE(n->EstCateg468AvecIlYA(ilYA(1, 1, &l64)));
  EXPECT_FALSE(n->EstCateg468AvecIlYA(ilYA(1, 1, &l64Autre)));
  EXPECT_FALSE(n->EstCateg468AvecIlYA(ilYA(1, 1, nullptr)));
  // A plural subject fails, unless the verb is an infinitive (no subject needed).
  EXPECT_FALSE(n->EstCateg468AvecIlYA(ilYA(1, 2, &l292)));
  EXPECT_TRUE(n->EstCateg468AvecIlYA(ilYA(16, 2, &l292)));

  // Another verb with trait 1280 skips the «il y a» test.
  SArbre* verbe1280 =
      l.Noeud(l.Ajoute({.categorie = 151, .position = 2, .traits = {1280}, .modes = 1}), {Droite(complement, 292)});
  // Same verb and complement without trait 1280, and with no «il» or «y» attached, so the trait
  // alone explains the differing answers.
  SArbre* verbe = l.Noeud(l.Ajoute({.categorie = 151, .position = 2, .modes = 1}), {Droite(complement, 292)});
  EXPECT_TRUE(n->EstCateg468AvecIlYA(verbe1280));
  EXPECT_FALSE(n->EstCateg468AvecIlYA(verbe));

  // The same kind of noun without the node category 468 is refused, even with a verb that was
  // accepted just above.
  SArbre* autreCategorie = l.Noeud(l.Ajoute({.categorie = 45, .position = 3}));
  EXPECT_FALSE(autreCategorie->EstCateg468AvecIlYA(verbe1280));
  EXPECT_FALSE(n->EstCateg468AvecIlYA(nullptr));
}

// The user's pronoun settings fix the gender or number of «je», «tu»,
// «nous», «vous»; a pronoun with lexical trait 43 is left alone.
class PronomsSelonReglages : public essai::AvecReglagesFR {};

TEST_F(PronomsSelonReglages, PronomRegleParReglages) {
  namespace pos = reglages_fr::pos;
  // A setting acts only on its own pronoun: «tu» ignores the value 3 given to the setting of «je».
  // Not every value other than 1 counts either, since 5 fixes «vous» and 6 does not.
  const struct {
    NoMotFixe pronom;
    reglages_fr::PositionReglage reglage;
    std::int32_t valeur;
    bool regle;
  } cas[] = {
      {MotFixeJe, pos::kPronomsGenreJe, 2, true},
      {MotFixeJe, pos::kPronomsGenreJe, 1, false},
      {MotFixeTu, pos::kPronomsGenreTu, 3, true},
      {MotFixeTu, pos::kPronomsGenreJe, 3, false},
      {MotFixeNousPronPers1397, pos::kPronomsNous, 4, true},
      {MotFixeNousPronPers1397, pos::kPronomsNous, 1, false},
      {MotFixeVousPronPers1415, pos::kPronomsVous, 5, true},
      {MotFixeVousPronPers1415, pos::kPronomsVous, 6, false},
  };
  for (const auto& c : cas) {
    // The settings outlive a row, so all four return to 1 first. Otherwise the 3 left by the first
    // «tu» row would still be there in the next one, which expects false.
    for (auto p : {pos::kPronomsGenreJe, pos::kPronomsGenreTu, pos::kPronomsNous, pos::kPronomsVous})
      reglages_->Mets(p, std::int32_t{1});
    reglages_->Mets(c.reglage, c.valeur);
    Lectures l({"x"}, &perso_);
    Mot* m = l.Ajoute({.categorie = 109, .fixe = c.pronom});
    EXPECT_EQ(l.Noeud(m)->EstPronomRegleParReglages(), c.regle) << c.pronom << " " << c.valeur;
    // The trait goes on the same word and a new node is built over it, so the rows that were true
    // just before must now turn false.
    m->MetsTraitLexical43(true);
    EXPECT_FALSE(l.Noeud(m)->EstPronomRegleParReglages()) << c.pronom;
  }
}

}  // namespace
