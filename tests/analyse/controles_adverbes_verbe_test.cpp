// The adverb after its verb, its node tests, the noun before a complement,
// the numbers before a noun and the detached adjective: refusals and weights
// on readings placed in a sentence.
#include <gtest/gtest.h>

#include "analyse/arbres_test.h"
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_complements.h"
#include "analyse/controles_relatives.h"
#include "analyse/coordonnant.h"
#include "analyse/sarbre.h"

bool EstCentOuMillier(SArbre* n);
bool EstNombreMorpho4(SArbre* n);

namespace {

using essai::Lu;

struct Phrase : essai::PhraseDeRegles {
  using PhraseDeRegles::PhraseDeRegles;
  SArbre* Lecture(const Lu& lu, std::uint16_t categorieNoeud = 0) {
    SArbre* n = Feuille(lu);
    if (categorieNoeud) n->MetsCategorie(categorieNoeud);
    return n;
  }
};

TEST(AdverbesDuVerbe, ParlerCommeInfinitif) {
  // «parler» read with mode mask 32, alone, takes only an adverb in «-ment»,
  // and the new node is of category 315.
  Phrase p({"parler", "franchement", "vite"});
  SArbre* parler = p.Lecture({.categorie = 151, .position = 0, .fixe = 1749, .modes = 32});
  SArbre* franchement = p.Lecture({.categorie = 35, .position = 1, .traits = {1037}, .forme = "franchement"});
  p.Prepare(151);
  EXPECT_TRUE(p.contexte.VerifieAdverbeDuVerbe(parler, franchement));
  EXPECT_EQ(p.contexte.categorieResultat, 315);
  p.Prepare(151);
  EXPECT_FALSE(p.contexte.VerifieAdverbeDuVerbe(parler, p.Lecture({.categorie = 35, .position = 2})));
}

TEST(AdverbesDuVerbe, ApresUnImperatif) {
  // After a verb of mode bit 8 «bien» is refused; another adverb keeps the verb's category.
  Phrase p({"viens", "bien", "ici"});
  SArbre* viens = p.Lecture({.categorie = 151, .position = 0, .nombre = 1, .modes = 8, .personnes = 2});
  p.Prepare(151);
  EXPECT_FALSE(p.contexte.VerifieAdverbeDuVerbe(viens, p.Lecture({.categorie = 35, .position = 1, .fixe = 305})));
  p.Prepare(0);
  EXPECT_TRUE(p.contexte.VerifieAdverbeDuVerbe(viens, p.Lecture({.categorie = 35, .position = 2})));
  EXPECT_EQ(p.contexte.categorieResultat, viens->DonneCategorie());
}

TEST(AdverbesDuVerbe, AdverbeRefuseSelonLeMot) {
  // A negative adverb and «comme» never modify the verb; «non» or «si» right
  // before a bare verb of the 1272 family only with an imperative plural.
  struct Cas {
    const char* nom;
    essai::Lu adverbe, verbe;
    bool refuse;
  };
  const essai::Lu non{.categorie = 35, .position = 0, .fixe = 387};
  const Cas cas[] = {
      {"négatif", {.categorie = 35, .position = 0, .traits = {1044}}, {.categorie = 151, .position = 1, .modes = 1}, true},
      {"«si» négatif en tête",
       {.categorie = 35, .position = 0, .traits = {1044}, .fixe = 420},
       {.categorie = 151, .position = 1, .modes = 1},
       false},
      {"«comme»", {.categorie = 35, .position = 0, .fixe = 313}, {.categorie = 151, .position = 1, .modes = 1}, true},
      {"«non» indicatif", non, {.categorie = 151, .position = 1, .traits = {1272}, .modes = 1}, true},
      {"«non» impératif pluriel", non, {.categorie = 151, .position = 1, .traits = {1272}, .nombre = 2, .modes = 8}, false},
      {"«non» impératif singulier", non, {.categorie = 151, .position = 1, .traits = {1272}, .nombre = 1, .modes = 8}, true},
      {"«non» sans trait 1272", non, {.categorie = 151, .position = 1, .modes = 1}, false},
      {"«non» après le verbe", {.categorie = 35, .position = 1, .fixe = 387},
       {.categorie = 151, .position = 0, .traits = {1272}, .modes = 1}, false},
  };
  for (const Cas& k : cas) {
    Phrase p({"x", "y"});
    SArbre* a = p.Lecture(k.adverbe);
    SArbre* v = p.Lecture(k.verbe);
    p.Prepare(151);
    EXPECT_EQ(p.contexte.EstAdverbeDuVerbeRefuse(v, a), k.refuse) << k.nom;
  }
}

TEST(AdverbesDuVerbe, NoeudsDuVerbe) {
  Phrase p({"il", "reste", "ferme", "et", "que", "là"});
  // «rester ferme»: a head of trait 3924 and «ferme» the noun (950) or an adverb reading «ferme» (356).
  SArbre* tete = p.Lecture({.categorie = 151, .position = 1, .traits = {3924}});
  SArbre* nom = p.Lecture({.categorie = 45, .position = 2, .fixe = 950}, 259);
  EXPECT_TRUE(p.contexte.EstConstructionFermer(tete, nom));
  EXPECT_FALSE(p.contexte.EstConstructionFermer(p.Lecture({.categorie = 151, .position = 1}), nom));
  SArbre* autre = p.Lecture({.categorie = 45, .position = 2}, 480);
  EXPECT_FALSE(p.contexte.EstConstructionFermer(tete, autre));
  p.lectures.Ajoute({.categorie = 35, .position = 2, .fixe = 356});
  EXPECT_TRUE(p.contexte.EstConstructionFermer(tete, autre));

  // A conjunction 157 with its own dependant 163, to the left.
  SArbre* que = p.Lecture({.categorie = 157, .position = 4});
  SArbre* et = p.Lecture({.categorie = 163, .position = 3});
  SArbre* conjonction = p.AttacheAGauche(que, et, 163, 157);
  SArbre* la = p.Lecture({.categorie = 35, .position = 5});
  EXPECT_FALSE(la->AConjonctionAvecDependant163());
  EXPECT_TRUE(p.AttacheAGauche(la, conjonction, 157, 35)->AConjonctionAvecDependant163());
  EXPECT_FALSE(p.AttacheAGauche(la, que, 157, 35)->AConjonctionAvecDependant163());
}

TEST(AdverbesDuVerbe, TeteTrait3843) {
  // An interjection of trait 3843 ending with its word, and a node whose leftmost head
  // (or another reading of it) carries the trait.
  Phrase p({"oh", "là", "là"});
  SArbre* oh = p.Lecture({.categorie = 1, .position = 0, .traits = {3843}});
  EXPECT_TRUE(oh->EstTeteTrait3843AvecNoyau(p.Lecture({.categorie = 35, .position = 1, .traits = {3843}})));
  SArbre* sans = p.Lecture({.categorie = 35, .position = 2});
  EXPECT_FALSE(oh->EstTeteTrait3843AvecNoyau(sans));
  p.lectures.Ajoute({.categorie = 1, .position = 2, .traits = {3843}});
  EXPECT_TRUE(oh->EstTeteTrait3843AvecNoyau(sans));
  EXPECT_FALSE(p.Lecture({.categorie = 1, .position = 0})->EstTeteTrait3843AvecNoyau(sans));
}

TEST(AdverbesDuVerbe, AdverbeSuivi) {
  // Trait 1016 before a word of category group 730, trait 1448 before a word of trait 3694.
  Phrase p({"très", "bien", "tout", "doux"});
  SArbre* x = p.Lecture({.categorie = 35, .position = 0, .traits = {1448}});
  EXPECT_FALSE(x->EstAdverbeSuiviAdmis());
  p.lectures.Ajoute({.categorie = 35, .position = 1, .traits = {3694}});
  EXPECT_TRUE(x->EstAdverbeSuiviAdmis());
  EXPECT_FALSE(p.Lecture({.categorie = 35, .position = 2, .traits = {1448}})->EstAdverbeSuiviAdmis());
}

TEST(NombresAvantNom, CentOuMillierEtMorpho4) {
  Phrase p({"cent", "2000", "999", "premiers"});
  EXPECT_TRUE(EstCentOuMillier(p.Lecture({.categorie = 71, .position = 0, .fixe = 1367})));
  SArbre* deuxMille = p.Lecture({.categorie = 69, .position = 1});
  deuxMille->mot->MetsValeurNumerique(2000);
  EXPECT_TRUE(EstCentOuMillier(deuxMille));
  SArbre* neufCents = p.Lecture({.categorie = 69, .position = 2});
  neufCents->mot->MetsValeurNumerique(999);
  EXPECT_FALSE(EstCentOuMillier(neufCents));
  // Morphological flag 4 on a cardinal; without it, or on a noun, false.
  EXPECT_TRUE(EstNombreMorpho4(p.Lecture({.categorie = 69, .position = 2, .morpho = 1u << 4})));
  EXPECT_FALSE(EstNombreMorpho4(p.Lecture({.categorie = 69, .position = 2})));
  EXPECT_FALSE(EstNombreMorpho4(p.Lecture({.categorie = 45, .position = 3, .morpho = 1u << 4})));
}

TEST(ComplementsDuNom, MilleDevantUnNom) {
  // «mille» right before a complement that also reads as a probable noun: ×44, refused when
  // «mille» has a number before it (relation 215).
  Phrase p({"deux", "mille", "pas"});
  SArbre* complement = p.Lecture({.categorie = 151, .position = 2}, 454);
  p.lectures.Ajoute({.categorie = 45, .position = 2, .pourcentage = 120});
  SArbre* mille = p.Lecture({.categorie = 45, .position = 1, .fixe = 1089}, 510);
  p.Prepare(510);
  EXPECT_TRUE(p.contexte.PenaliseNomDevantComplement(mille, complement));
  EXPECT_EQ(p.contexte.poids, 44);
  SArbre* deuxMille = p.AttacheAGauche(mille, p.Lecture({.categorie = 69, .position = 0}), 215, 510);
  p.Prepare(510);
  EXPECT_FALSE(p.contexte.PenaliseNomDevantComplement(deuxMille, complement));
}

TEST(ComplementsDuNom, PronomIndefiniPluriel) {
  // An indefinite pronoun 133 that is neither feminine nor singular is admitted, unless the head has trait 4382.
  Phrase p({"les", "uns"});
  SArbre* uns = p.Lecture({.categorie = 133, .position = 1, .genre = 1, .nombre = 2});
  EXPECT_TRUE(EstComplementDeNomAdmis(p.Lecture({.categorie = 45, .position = 0}), uns));
  EXPECT_FALSE(EstComplementDeNomAdmis(p.Lecture({.categorie = 45, .position = 0, .traits = {4382}}), uns));
  EXPECT_FALSE(EstComplementDeNomAdmis(p.Lecture({.categorie = 45, .position = 0}),
                                       p.Lecture({.categorie = 133, .position = 1, .genre = 2, .nombre = 2})));
}

TEST(EpithetesDetachees, AdjectifDetache) {
  // Weights and refusals by the adjective's word: «bien» halves, «taire» masculine singular
  // quarters, «dire» alone and a reading «bon» are refused, trait 1003 too.
  struct Cas {
    Lu lu;
    bool admis;
    int poids;
  };
  for (const Cas& k : std::vector<Cas>{
           {{.categorie = 51, .position = 1, .fixe = 39}, true, 64},
           {{.categorie = 208, .position = 1, .fixe = 1837, .genre = 1, .nombre = 1}, true, 32},
           {{.categorie = 208, .position = 1, .fixe = 1643}, false, 128},
           {{.categorie = 51, .position = 1, .traits = {1003}}, false, 128},
           {{.categorie = 51, .position = 1, .traits = {1417}}, false, 128},
           {{.categorie = 51, .position = 1, .traits = {1002}}, false, 128},
       }) {
    Phrase p({",", "mot", ","});
    SArbre* a = p.Lecture(k.lu);
    p.Prepare(51);
    EXPECT_EQ(p.contexte.VerifieAdjectifDetache(a, true), k.admis) << k.lu.fixe;
    if (k.admis) {
      EXPECT_EQ(p.contexte.poids, k.poids) << k.lu.fixe;
    }
  }
  Phrase p({",", "mot", ","});
  SArbre* a = p.Lecture({.categorie = 51, .position = 1});
  p.lectures.Ajoute({.categorie = 51, .position = 1, .fixe = 307});
  EXPECT_FALSE(p.contexte.VerifieAdjectifDetache(a, true));
}

TEST(EpithetesDetachees, AttributExclu) {
  Phrase p({"mot"});
  EXPECT_TRUE(EstAdjectifAttributExclu(p.Lecture({.categorie = 51, .position = 0, .traits = {1003}})));
  EXPECT_TRUE(EstAdjectifAttributExclu(p.Lecture({.categorie = 51, .position = 0, .traits = {3836}})));
  EXPECT_FALSE(EstAdjectifAttributExclu(p.Lecture({.categorie = 208, .position = 0, .traits = {1003}})));
  EXPECT_FALSE(EstAdjectifAttributExclu(p.Lecture({.categorie = 51, .position = 0})));
}

TEST(RelativesDuNom, RefusParLaProposition) {
  // A plain relative after a noun goes on; «rester ferme»: a head of trait 3924 refuses a
  // clause read as «ferme».
  Phrase p({"un", "point", "qui", "reste", "ferme"});
  SArbre* nom = p.Lecture({.categorie = 45, .position = 1}, 510);
  SArbre* relative = p.Lecture({.categorie = 151, .position = 3}, 454);
  p.Prepare(510);
  EXPECT_FALSE(RefuseRelativeDeNom(&p.contexte, nom, relative));
  SArbre* meme = p.Lecture({.categorie = 45, .position = 1, .traits = {3924}}, 510);
  EXPECT_TRUE(RefuseRelativeDeNom(&p.contexte, meme, p.Lecture({.categorie = 51, .position = 4, .fixe = 92}, 480)));
}

TEST(RelativesDuNom, AntecedentAdjectival) {
  // An adjectival antecedent leaves a participle clause to the adjective's rule, and any
  // clause to the noun reading of its span when it has one.
  Phrase p({"le", "premier", "qui", "reste", "ferme"});
  SArbre* adjectif = p.Lecture({.categorie = 51, .position = 1}, 51);
  SArbre* relative = p.Lecture({.categorie = 151, .position = 3}, 454);
  EXPECT_TRUE(RefuseRelativeDeNom(&p.contexte, adjectif, p.Lecture({.categorie = 208, .position = 4}, 488)));
  EXPECT_FALSE(RefuseRelativeDeNom(&p.contexte, adjectif, relative));
  p.lectures.Ajoute({.categorie = 45, .position = 1});
  EXPECT_TRUE(RefuseRelativeDeNom(&p.contexte, adjectif, relative));
}

TEST(ComplementsDuNom, RefusDuComplement) {
  // A plain «de» complement goes on; «est» as a noun, a head «pas» before a complement of trait
  // 2149, «temps» before a complement that may read as an adverb, and «bien» + «autre» at the
  // end are refused.
  Phrase p({"le", "livre", "de", "Paul"});
  SArbre* complement = p.Lecture({.categorie = 45, .position = 3}, 404);
  struct Cas {
    Lu tete;
    Lu complement;
    bool refuse;
  };
  for (const Cas& k : std::vector<Cas>{
           {{.categorie = 45, .position = 1}, {.categorie = 45, .position = 3}, false},
           {{.categorie = 45, .position = 1, .fixe = 925}, {.categorie = 45, .position = 3}, true},
           {{.categorie = 45, .position = 1, .fixe = 1169}, {.categorie = 45, .position = 3, .traits = {2149}}, true},
           {{.categorie = 45, .position = 1, .fixe = 1169}, {.categorie = 45, .position = 3}, false},
           {{.categorie = 45, .position = 1, .fixe = 784, .nombre = 1},
            {.categorie = 45, .position = 3, .fixe = 769},
            true},
       }) {
    p.Prepare(510);
    EXPECT_EQ(p.contexte.RefuseComplementDeNom(p.Lecture(k.tete, 510), p.Lecture(k.complement, 404)), k.refuse)
        << k.tete.fixe << " " << k.complement.fixe;
  }
  SArbre* temps = p.Lecture({.categorie = 45, .position = 1, .fixe = 1313}, 510);
  EXPECT_FALSE(p.contexte.RefuseComplementDeNom(temps, complement));
  p.lectures.Ajoute({.categorie = 35, .position = 3});
  EXPECT_TRUE(p.contexte.RefuseComplementDeNom(temps, complement));
}

TEST(GroupesIntroduits, GroupeApresA) {
  // «à un»: ×108 and no more; an undetermined proper noun with a nominal trait: ×51.
  Phrase p({"à", "un", "Paris"});
  SArbre* a = p.Lecture({.categorie = 5, .position = 0});
  p.Prepare(435);
  p.contexte.PenaliseGroupeIntroduitParA(p.Lecture({.categorie = 71, .position = 1, .fixe = 1385}), a);
  EXPECT_EQ(p.contexte.poids, 108);
  p.Prepare(435);
  p.contexte.PenaliseGroupeIntroduitParA(p.Lecture({.categorie = 68, .position = 2, .traits = {1128}}), a);
  EXPECT_EQ(p.contexte.poids, 51);
  p.Prepare(435);
  p.contexte.PenaliseGroupeIntroduitParA(p.Lecture({.categorie = 45, .position = 2}), a);
  EXPECT_EQ(p.contexte.poids, 128);
}

TEST(DeterminantsDeNomsPropres, NomPropreDeterminable) {
  // A brand or an epithet lets a proper noun take «la» freely; a region does unless it is
  // «Québec»; a proper noun with no such information does not.
  struct Cas {
    Lu nom;
    bool determinable;
  };
  for (const Cas& k : std::vector<Cas>{
           {{.categorie = 68, .position = 1, .infos = {1692}}, true},
           {{.categorie = 68, .position = 1, .infos = {1811}}, true},
           {{.categorie = 68, .position = 1, .traits = {345}}, true},
           {{.categorie = 68, .position = 1}, false},
           {{.categorie = 68, .position = 1, .infos = {1783}}, false},
       }) {
    Phrase p({"la", "Marque"});
    SArbre* la = p.Lecture({.categorie = 53, .position = 0, .traits = {1066}, .genre = 2, .nombre = 1});
    EXPECT_EQ(p.Lecture(k.nom)->EstNomPropreDeterminable(la), k.determinable) << k.nom.traits.size();
  }
  // A first name with a plural determiner («les Martin»).
  Phrase p({"les", "Martin"});
  SArbre* les = p.Lecture({.categorie = 53, .position = 0, .traits = {1066}, .genre = 1, .nombre = 2});
  EXPECT_TRUE(p.Lecture({.categorie = 68, .position = 1, .infos = {1726}})->EstNomPropreDeterminable(les));
}

TEST(ComplementsDuVerbe, ComplementNuAvecLectureInfinitive) {
  // A bare complement whose span also reads as a likely infinitive: true alone, ×96 and false
  // with a dependant of its own; without the reading, or with trait 2126, false.
  Phrase p({"le", "devoir", "bien", "fait"});
  SArbre* devoir = p.Lecture({.categorie = 45, .position = 1}, 510);
  p.Prepare(510);
  EXPECT_FALSE(p.contexte.EstComplementNuSansRegime(devoir));
  p.lectures.Ajoute({.categorie = 151, .position = 1, .modes = 16, .pourcentage = 120});
  EXPECT_TRUE(p.contexte.EstComplementNuSansRegime(devoir));
  EXPECT_EQ(p.contexte.poids, 128);
  EXPECT_FALSE(
      p.contexte.EstComplementNuSansRegime(p.Lecture({.categorie = 45, .position = 1, .traits = {2126}}, 510)));
  SArbre* complete = p.Attache(p.Lecture({.categorie = 45, .position = 1}, 510),
                               p.Lecture({.categorie = 51, .position = 3}), 150, 510);
  p.Prepare(510);
  EXPECT_FALSE(p.contexte.EstComplementNuSansRegime(complete));
  EXPECT_EQ(p.contexte.poids, 96);
}

TEST(ComplementsDuVerbe, VerbeAvecPronomLe) {
  // A participle clause whose verb also reads as a masculine singular noun, with «le» before it:
  // half the weight, unless the verb is «savoir».
  struct Cas {
    NoMotFixe fixe;
    int poids;
  };
  for (const Cas& k : {Cas{0, 64}, Cas{1812, 128}}) {
    Phrase p({"le", "sachant", "il", "part"});
    SArbre* verbe = p.Lecture({.categorie = 151, .position = 1, .fixe = k.fixe, .modes = 32});
    p.lectures.Ajoute({.categorie = 45, .position = 1, .genre = 1, .nombre = 1});
    SArbre* le = p.Lecture({.categorie = 148, .position = 0, .genre = 1, .nombre = 1}, 148);
    SArbre* x = p.AttacheAGauche(verbe, le, 81, 454);
    p.Prepare(320);
    EXPECT_TRUE(PenaliseVerbeAvecPronomLe(&p.contexte, x, p.Lecture({.categorie = 151, .position = 3})));
    EXPECT_EQ(p.contexte.poids, k.poids) << k.fixe;
  }
}

TEST(DeterminantsDeCoordinations, CoordinationDeVirgules) {
  // «A, B» (a coordination of kind 1 by a comma, two members) takes no determiner, not
  // even a plural definite one; its first member alone does.
  Phrase p({"les", "A", ",", "B"});
  SArbre* les = p.Lecture({.categorie = 53, .position = 0, .traits = {1066}, .genre = 1, .nombre = 2});
  SArbre* a = p.Lecture({.categorie = 45, .position = 1, .genre = 1, .nombre = 1});
  auto* virgule = static_cast<Coordonnant*>(p.Attache(a, p.Lecture({.categorie = 184, .position = 2}), 3, 570));
  auto* ab = static_cast<Coordonnant*>(
      p.Attache(virgule, p.Lecture({.categorie = 45, .position = 3, .genre = 1, .nombre = 1}), 2, 45));
  ASSERT_TRUE(ab->EstCoordinationGenre1());
  ASSERT_EQ(ab->NbMembres, 2);
  p.Prepare(510);
  EXPECT_TRUE(p.contexte.RefuseDeterminant(ab, les));
  EXPECT_FALSE(p.contexte.RefuseDeterminant(p.Lecture({.categorie = 45, .position = 1, .genre = 1, .nombre = 2}), les));
}

TEST(AdverbesDuVerbe, ComplementDeParticipe) {
  // The complement of a past participle, at the first token, with the word
  // before it (introducer 244, determiner 122 or dependant 131) when given.
  struct Cas {
    const char* nom;
    std::uint16_t categorie;
    essai::Lu avant;
    std::uint16_t relation;
    bool refuse;
    std::uint8_t poids;
  };
  const Cas cas[] = {
      {"groupe introduit par «par»", 435, {.categorie = 14, .position = 0, .fixe = 1461}, 244, true, 0},
      {"groupe introduit par «avec»", 435, {.categorie = 14, .position = 0, .fixe = 1433}, 244, false, 128},
      {"groupe 241 qui n'est pas un énoncé", 241, {}, 0, true, 0},
      {"groupe 238 qui n'est pas un énoncé", 238, {}, 0, false, 96},
      {"286 sur un mot féminin", 286, {.categorie = 53, .position = 0, .genre = 2, .nombre = 1}, 131, true, 0},
      {"286 sur un mot masculin singulier", 286, {.categorie = 53, .position = 0, .genre = 1, .nombre = 1}, 131,
       false, 128},
      {"article contracté («des»)", 510, {.categorie = 53, .position = 0, .traits = {1066}, .morpho = 1}, 122,
       false, 128},
  };
  for (const Cas& k : cas) {
    Phrase p({"x", "y"});
    SArbre* c = p.Lecture({.categorie = 45, .position = 1}, k.categorie);
    if (k.relation) c = p.AttacheAGauche(c, p.Lecture(k.avant), k.relation, k.categorie);
    p.Prepare(0);
    EXPECT_EQ(p.contexte.RefuseComplementDeParticipe(c), k.refuse) << k.nom;
    if (!k.refuse) {
      EXPECT_EQ(p.contexte.poids, k.poids) << k.nom;
    }
  }
}

// An adverb that also reads as a frequent adjective, on a verb whose group
// ends with a noun («il parle fort le chinois»): 89/128, but for «bien» and
// for «ferme» before a dependant of trait 3924.
TEST(AdverbesDuVerbe, AdverbeAdjectival) {
  struct Cas {
    const char* nom;
    NoMotFixe adverbe;
    bool nomFinal, trait3924;
    std::uint8_t poids;
  };
  const Cas cas[] = {
      {"devant le nom final", 0, true, false, 89},
      {"sans nom après", 0, false, false, 128},
      {"«bien»", 305, true, false, 128},
      {"«ferme» devant 3924", 356, true, true, 128},
  };
  for (const Cas& k : cas) {
    essai::Lectures l({"parle", "fort", "chinois"});
    SArbre* a = l.Noeud(l.Ajoute({.categorie = 35, .position = 1, .fixe = k.adverbe}));
    l.Ajoute({.categorie = 51, .position = 1});
    SArbre* n = l.Noeud(l.Ajoute({.categorie = k.nomFinal ? std::uint16_t{45} : std::uint16_t{35}, .position = 2,
                                  .traits = k.trait3924 ? std::vector<std::uint16_t>{3924} : std::vector<std::uint16_t>{}}));
    SArbre* v = l.Noeud(l.Ajoute({.categorie = 151, .modes = 1}), {essai::Droite(n, 81)});
    ContexteAnalyse c{nullptr, nullptr};
    c.ReinitialiseEtat();
    c.PenaliseAdverbeAdjectival(a, v);
    EXPECT_EQ(c.poids, k.poids) << k.nom;
  }
}

// The same adverb right after its verb («il parle fort»): 102/128 when the
// verb is transitive (trait 2681, or another reading of its span) and has
// no direct object yet; unchanged after an intransitive verb or an object.
TEST(AdverbesDuVerbe, AdverbeAdjectivalApresTransitif) {
  struct Cas {
    const char* nom;
    bool transitif, autreLectureTransitive, objet;
    std::uint8_t poids;
  };
  const Cas cas[] = {
      {"verbe transitif", true, false, false, 102},
      {"verbe intransitif", false, false, false, 128},
      {"autre lecture transitive", false, true, false, 102},
      {"objet déjà là", true, false, true, 128},
  };
  for (const Cas& k : cas) {
    essai::Lectures l({"le", "parle", "fort"});
    SArbre* a = l.Noeud(l.Ajoute({.categorie = 35, .position = 2}));
    l.Ajoute({.categorie = 51, .position = 2});
    const std::vector<std::uint16_t> t2681 = {2681};
    Mot* verbe = l.Ajoute({.categorie = 151, .position = 1, .traits = k.transitif ? t2681 : std::vector<std::uint16_t>{},
                           .modes = 1});
    if (k.autreLectureTransitive) l.Ajoute({.categorie = 151, .position = 1, .traits = t2681, .modes = 1});
    SArbre* v = k.objet ? l.Noeud(verbe, {essai::Gauche(l.Noeud(l.Ajoute({.categorie = 109})), 81)}) : l.Noeud(verbe);
    ContexteAnalyse c{nullptr, nullptr};
    c.ReinitialiseEtat();
    c.PenaliseAdverbeAdjectival(a, v);
    EXPECT_EQ(c.poids, k.poids) << k.nom;
  }
}

// An adverb starting the sentence whose span also reads as a locution
// without byte attribute; a determiner or preposition reading (54, 55, 57,
// 14) does not count.
TEST(AdverbesDuVerbe, AdverbeInitialAvecLocution) {
  struct Cas {
    const char* nom;
    Lu autre;
    bool debut, attendu;
  };
  const Cas cas[] = {
      {"locution", {.categorie = 17, .forme = "en fait"}, true, true},
      {"locution hors du début", {.categorie = 17, .forme = "en fait"}, false, false},
      {"mot simple", {.categorie = 17}, true, false},
      {"attribut octet", {.categorie = 17, .attribut = 1, .forme = "en fait"}, true, false},
      {"déterminant 54", {.categorie = 54, .forme = "en fait"}, true, false},
  };
  for (const Cas& k : cas) {
    essai::Lectures l = k.debut ? essai::Lectures({"enfait", "il", "vient"}) : essai::Lectures({"et", "enfait", "vient"});
    const int p = k.debut ? 0 : 1;
    if (!k.debut) l.Ajoute({.categorie = 157});
    SArbre* a = l.Noeud(l.Ajoute({.categorie = 35, .position = p}));
    Lu autre = k.autre;
    autre.position = p;
    l.Ajoute(autre);
    EXPECT_EQ(a->EstAdverbeInitialAvecLecture(), k.attendu) << k.nom;
  }
}

}  // namespace
