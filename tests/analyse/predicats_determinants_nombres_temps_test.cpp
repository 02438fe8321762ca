// Node predicates of noun groups: determiner kinds, bounded numbers, time
// nouns with their determiner and a few set constructions, on hand-made
// nodes over readings placed in a sentence.
#include <gtest/gtest.h>

#include "../mots/lectures_essai.h"
#include "analyse/controles_liens.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_determinants_quantifieurs.h"
#include "analyse/predicats_determinants_quantites.h"
#include "analyse/predicats_mots_constructions.h"
#include "analyse/predicats_noms_determinants_temps.h"
#include "analyse/predicats_temps_dates_nombres.h"
#include "analyse/regles_provisoires.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"

namespace {

using essai::Droite;
using essai::Gauche;
using essai::Lectures;
using essai::Lu;

// A number node whose word has the value.
SArbre* Nombre(Lectures& l, std::uint16_t categorie, std::int64_t valeur, int position = 0) {
  Mot* m = l.Ajoute({.categorie = categorie, .position = position, .nombre = 2});
  m->MetsValeurNumerique(valeur);
  return l.Noeud(m);
}

// The range tests are unsigned: value − 1 < 31 and value − 32 < 68.
TEST(PredicatsDeterminantsNombres, IntervallesDeNombres) {
  for (const auto& [valeur, jour, dizaines] : {std::tuple{0, false, false},
                                               {1, true, false},
                                               {31, true, false},
                                               {32, false, true},
                                               {99, false, true},
                                               {100, false, false},
                                               {-5, false, false}}) {
    Lectures l({"12"});
    SArbre* n = Nombre(l, 69, valeur);
    EXPECT_EQ(ArbreEstNombreEntre1Et31(n), jour) << valeur;
    EXPECT_EQ(n->EstNombreEntre32Et99(), dizaines) << valeur;
    EXPECT_EQ(EstNombreEntre1Et31(n->mot), jour) << valeur;
  }
  // A year: four characters, flag 28, 1449 < value <= 2100.
  for (const auto& [texte, valeur, annee] : {std::tuple{"1450", 1450, true},
                                             {"2100", 2100, true},
                                             {"1449", 1449, false},
                                             {"2101", 2101, false},
                                             {"999", 999, false}}) {
    Lectures l({texte});
    Mot* m = l.Ajoute({.categorie = 69});
    m->MetsValeurNumerique(valeur);
    m->MetsDrapeau(28, true);
    EXPECT_EQ(l.Noeud(m)->EstProprieteEtValeurNumeriqueSup1449SaufValeurNumeriqueSup2100(), annee) << texte;
  }
  // The word test wants a category-69 word; the node test also takes a numeral.
  Lectures l({"douze"});
  SArbre* n = Nombre(l, 71, 12);
  EXPECT_TRUE(ArbreEstNombreEntre1Et31(n));
  EXPECT_FALSE(EstNombreEntre1Et31(n->mot));
}

TEST(PredicatsDeterminantsNombres, GenreDuDeterminant) {
  const struct {
    std::vector<std::uint16_t> traits;
    std::uint8_t nombre;
    int trait;
    bool singulier, pluriel;
  } cas[] = {
      {{1066, 1072}, 1, 1066, true, false},
      {{1072}, 2, 1072, false, true},
      {{1068}, 3, 1068, false, false},
      {{1064}, 1, 1064, true, false},
      {{}, 1, 0, false, false},
  };
  for (const auto& c : cas) {
    Lectures l({"le"});
    SArbre* d = l.Noeud(l.Ajoute({.categorie = 53, .traits = c.traits, .nombre = c.nombre}));
    EXPECT_EQ(d->DonneTraitDeterminant(), c.trait) << c.trait;
    EXPECT_EQ(d->EstDeterminant1064Ou1066Singulier(), c.singulier) << c.trait;
    EXPECT_EQ(d->EstDeterminant1066Ou1072Ou1068Pluriel(), c.pluriel) << c.trait;
  }
  // Only a determiner node answers a determiner trait.
  Lectures l({"le"});
  EXPECT_EQ(l.Noeud(l.Ajoute({.categorie = 45, .traits = {1066}}))->DonneTraitDeterminant(), 0);
}

// «un» (value 1) is singular, «deux» is not; a number-3 determiner that is
// not a cardinal is singular by its bit; no determiner: false.
TEST(PredicatsDeterminantsNombres, DeterminantSingulierOuUn) {
  const struct {
    std::uint16_t categorie;
    std::uint8_t nombre;
    std::int64_t valeur;
    bool attendu;
  } cas[] = {{71, 1, 1, true}, {71, 2, 2, false}, {53, 3, 0, true}, {53, 2, 0, false}};
  for (const auto& c : cas) {
    Lectures l({"un", "an"});
    Mot* d = l.Ajoute({.categorie = c.categorie, .nombre = c.nombre});
    d->MetsValeurNumerique(c.valeur);
    SArbre* nom = l.Noeud(l.Ajoute({.categorie = 45, .position = 1}), {Gauche(l.Noeud(d), 122)});
    EXPECT_EQ(ArbreADeterminantSingulierOuUn(nom), c.attendu) << c.categorie << " " << int(c.nombre);
  }
  Lectures l({"an"});
  EXPECT_FALSE(ArbreADeterminantSingulierOuUn(l.Noeud(l.Ajoute({.categorie = 45}))));
}

// «nombre» without trait 1375 and a singular 1066 determiner is a quantity;
// with 1375 it needs exactly one of a left 151 and a right 150 modifier.
TEST(PredicatsDeterminantsNombres, NomDeQuantiteDetermine) {
  Lectures l({"le", "grand", "nombre", "connu"});
  auto nombre = [&](std::vector<std::uint16_t> traits, std::initializer_list<essai::Lien> autres) {
    SArbre* d = l.Noeud(l.Ajoute({.categorie = 53, .traits = {1066}, .nombre = 1}));
    std::vector<essai::Lien> liens{Gauche(d, 122)};
    liens.insert(liens.end(), autres);
    Mot* m = l.Ajoute({.categorie = 45, .position = 2, .traits = traits, .fixe = MotFixeNombre});
    switch (liens.size()) {
      case 1: return l.Noeud(m, {liens[0]});
      case 2: return l.Noeud(m, {liens[0], liens[1]});
      default: return l.Noeud(m, {liens[0], liens[1], liens[2]});
    }
  };
  auto adjectif = [&](int position) { return l.Noeud(l.Ajoute({.categorie = 51, .position = position})); };
  EXPECT_TRUE(nombre({}, {})->EstNomDeQuantiteDetermine());
  EXPECT_FALSE(nombre({1375}, {})->EstNomDeQuantiteDetermine());
  EXPECT_TRUE(nombre({1375}, {Gauche(adjectif(1), 151)})->EstNomDeQuantiteDetermine());
  EXPECT_FALSE(nombre({1375}, {Gauche(adjectif(1), 151), Droite(adjectif(3), 150)})->EstNomDeQuantiteDetermine());
}

TEST(PredicatsDeterminantsNombres, FoisEtDureesAvecLeurDeterminant) {
  // «la deuxième fois»: any ordinal without the option, value 2 with it.
  for (const auto& [valeur, sansOption, avecOption] : {std::tuple{2, true, true}, {3, true, false}}) {
    Lectures l({"la", "troisième", "fois"});
    SArbre* d = l.Noeud(l.Ajoute({.categorie = 53, .traits = {1064}, .nombre = 1}));
    Mot* o = l.Ajoute({.categorie = 75, .position = 1});
    o->MetsValeurNumerique(valeur);
    SArbre* fois = l.Noeud(l.Ajoute({.categorie = 45, .position = 2, .fixe = MotFixeFois}),
                           {Gauche(d, 122), Gauche(l.Noeud(o), 151)});
    EXPECT_EQ(fois->EstFoisAvecOrdinal(false), sansOption) << valeur;
    EXPECT_EQ(fois->EstFoisAvecOrdinal(true), avecOption) << valeur;
  }
  // «heure» with a singular 1068 determiner is a duration; a 1114 noun that
  // is «an», «fois» or «vie» is not.
  const struct {
    NoMotFixe fixe;
    std::vector<std::uint16_t> traits;
    bool attendu;
  } cas[] = {{MotFixeHeure, {}, true}, {0, {1114}, true}, {MotFixeAn, {1114}, false}, {MotFixeVie, {1114}, false}};
  for (const auto& c : cas) {
    Lectures l({"chaque", "heure"});
    SArbre* d = l.Noeud(l.Ajoute({.categorie = 53, .traits = {1068}, .nombre = 1}));
    SArbre* n = l.Noeud(l.Ajoute({.categorie = 45, .position = 1, .traits = c.traits, .fixe = c.fixe}), {Gauche(d, 122)});
    EXPECT_EQ(n->EstNomDeDureeAvecDeterminant1068(), c.attendu) << c.fixe;
  }
}

TEST(PredicatsDeterminantsNombres, DependantsTousParmiSurNoeudNu) {
  // A bare «chose» has all its (no) dependants among {150, 151}; the
  // complement test of «confondre» still needs its dependant 150.
  Lectures l({"chose", "confondue"});
  SArbre* chose = l.Noeud(l.Ajoute({.categorie = 45, .fixe = MotFixeChose}));
  EXPECT_TRUE(chose->EstMotChoseAvecEpithete());
  SArbre* nom = l.Noeud(l.Ajoute({.categorie = 45}));
  EXPECT_FALSE(nom->EstNomAvecComplement150());
  SArbre* participe = l.Noeud(l.Ajoute({.categorie = 208, .position = 1, .fixe = MotFixeConfondre}));
  SArbre* avec = l.Noeud(l.Ajoute({.categorie = 45}), {Droite(participe, 150)});
  EXPECT_TRUE(avec->EstNomAvecComplement150());
  SArbre* epithete = l.Noeud(l.Ajoute({.categorie = 51, .position = 1}));
  EXPECT_FALSE(l.Noeud(l.Ajoute({.categorie = 45, .fixe = MotFixeChose}), {Droite(epithete, 40)})
                   ->EstMotChoseAvecEpithete());
}

// «au cas par cas»: a plural contracted determiner sets the flag before the
// later steps, so it stays set when the answer is false; a singular one
// leaves it as it was.
TEST(PredicatsDeterminantsNombres, AuCasParCasNoteLePluriel) {
  for (const std::uint8_t nombre : {1, 2}) {
    Lectures l({"à", "le", "cas"});
    SArbre* a = l.Noeud(l.Ajoute({.categorie = 5, .fixe = MotFixeAPrep}));
    SArbre* d = l.Noeud(l.Ajoute({.categorie = 53, .position = 1, .traits = {1066}, .nombre = nombre, .morpho = 1}));
    SArbre* n = l.Noeud(l.Ajoute({.categorie = 45, .position = 2, .fixe = MotFixeCas}), {Gauche(a, 245), Gauche(d, 122)});
    n->MetsCategorie(390);
    int pluriel = 0;
    EXPECT_FALSE(n->EstAuCasParCas(&pluriel));
    EXPECT_EQ(pluriel, nombre == 2 ? 1 : 0) << int(nombre);
  }
}

TEST(PredicatsDeterminantsNombres, MotsParticuliers) {
  Lectures l({"alors"});
  SArbre* alors = l.Noeud(l.Ajoute({.categorie = 35, .fixe = MotFixeAlorsAdv}));
  EXPECT_TRUE(ArbreEstMotAlorsPourRelation64(alors, 64));
  EXPECT_FALSE(ArbreEstMotAlorsPourRelation64(alors, 62));
  // A cardinal other than «un»; the cardinal «un» and category-70 words are not.
  SArbre* deux = Nombre(l, 71, 2);
  EXPECT_TRUE(EstCardinalSansUn(deux));
  EXPECT_FALSE(EstCardinalSansUn(l.Noeud(l.Ajoute({.categorie = 71, .fixe = MotFixeUnNumCard}))));
  EXPECT_FALSE(EstCardinalSansUn(Nombre(l, 70, 3)));
  EXPECT_TRUE(l.Noeud(l.Ajoute({.categorie = 71, .fixe = MotFixeUnNumCard}))->EstUnOuValeurUn());
}

}  // namespace

namespace {

// The climb stops at the first parent whose word is not a verb form.
TEST(PredicatsDeterminantsNombres, SujetEnRemontant) {
  Lectures l({"il", "veut", "partir"});
  SArbre* il = l.Noeud(l.Ajoute({.categorie = 113, .fixe = MotFixeIl}));
  SArbre* partir = l.Noeud(l.Ajoute({.categorie = 151, .position = 2, .modes = 16}));
  SArbre* veut = l.Noeud(l.Ajoute({.categorie = 151, .position = 1}), {Gauche(il, 295), Droite(partir, 100)});
  Maman racine{nullptr, veut, 0, 0, 0};
  Maman sous{&racine, partir, 100, 0, 0};
  EXPECT_EQ(partir->TrouveSujetEnRemontant(&sous), il);
  SArbre* nom = l.Noeud(l.Ajoute({.categorie = 45, .position = 1}), {Gauche(il, 295), Droite(partir, 100)});
  Maman racineNom{nullptr, nom, 0, 0, 0};
  Maman sousNom{&racineNom, partir, 100, 0, 0};
  EXPECT_EQ(partir->TrouveSujetEnRemontant(&sousNom), nullptr);
  EXPECT_EQ(veut->TrouveSujetEnRemontant(nullptr), il);
}

}  // namespace

namespace {

// Two dates of one kind with different words before «dernier», «prochain»
// or «passé» under relation 141 («mars, avril derniers»): the links with
// such a pair are exempt from the imposed combinations.
TEST(PredicatsDeterminantsNombres, DoubletDeDatesAvantDernier) {
  struct Cas {
    const char* nom;
    std::uint16_t relation, info1, info2;
    NoMotFixe fixe1, fixe2, suivant;
    bool attendu;
  };
  const Cas cas[] = {
      {"two months before «dernier»", 141, 1711, 1711, 0, 0, MotFixeDernierAdj, true},
      {"two seasons before «prochain»", 141, 1828, 1828, 0, 0, MotFixeProchain, true},
      {"two days before «passé»", 141, 1664, 1664, 0, 0, MotFixePassePreposition, true},
      {"another relation", 140, 1711, 1711, 0, 0, MotFixeDernierAdj, false},
      {"a month and a day", 141, 1711, 1664, 0, 0, MotFixeDernierAdj, false},
      {"the same word twice", 141, 1711, 1711, MotFixeAn, MotFixeAn, MotFixeDernierAdj, false},
      {"no «dernier» after", 141, 1711, 1711, 0, 0, 0, false},
  };
  for (const Cas& k : cas) {
    Lectures l({"mars", "avril", "derniers"});
    SArbre* tete = l.Noeud(l.Ajoute({.categorie = 45, .infos = {k.info1}, .fixe = k.fixe1}));
    SArbre* autre = l.Noeud(l.Ajoute({.categorie = 45, .position = 1, .infos = {k.info2}, .fixe = k.fixe2}));
    l.Ajoute({.categorie = 51, .position = 2, .fixe = k.suivant});
    EXPECT_EQ(tete->EstInfoFlexionCommuneMotsDistincts(autre, k.relation), k.attendu) << k.nom;
  }
}

}  // namespace
