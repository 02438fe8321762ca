// The word, node and link predicates of the surface checks, and the shared
// node tests, on readings placed in a sentence.
#include <gtest/gtest.h>

#include "../mots/lectures_essai.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "verifications/predicats_surface.h"

namespace {

using essai::Droite;
using essai::Gauche;
using essai::Lectures;

// Calls the surface predicates on readings, nodes and links built by hand, without running the
// parser. A Lectures object holds the sentence and the readings added to it; Noeud wraps a reading
// in a tree node, with its dependents if it has some, and a Maman ties a node to its head through
// a relation. The tests change one thing at a time, such as the category, the position, the
// relation or the text, so that a failing row points to the condition that moved. Dependents have
// to be built before the node that links to them.
TEST(PredicatsSurface, ParentheseFermanteEtSonContenu) {
  Lectures l({"1", ")", "voir", ")"});
  Mot* un = l.Ajoute({.categorie = 69});
  Mot* fermante = l.Ajoute({.categorie = 179, .position = 1});
  Mot* mot = l.Ajoute({.categorie = 45, .position = 2});
  // A second reading of the same token as the line above, at position 2. The two differ in their
  // case and text, which is what separates the last two expectations.
  Mot* majuscules = l.Ajoute({.categorie = 45, .position = 2, .casse = 2, .texte = "VOIR"});
  // Not kept in a variable, but the word at position 2 only counts as standing before a closing
  // parenthesis because this reading is there.
  l.Ajoute({.categorie = 179, .position = 3});
  EXPECT_TRUE(EstParentheseFermanteOuContenu(fermante));
  EXPECT_TRUE(EstParentheseFermanteOuContenu(un));          // «1)»
  EXPECT_FALSE(EstParentheseFermanteOuContenu(mot));        // a lower-case word before «)»
  EXPECT_TRUE(EstParentheseFermanteOuContenu(majuscules));  // all capitals before «)»
}

TEST(PredicatsSurface, SignesFinaux) {
  Lectures l({"x"});
  // A segment of category 724 is judged by how its text ends: «Et puis…» is accepted and «Et puis»
  // is not. For a plain sign the category and the text go together: 180 and 187 pass, 185 does
  // not.
  const struct {
    std::uint16_t categorie;
    NoMotFixe fixe;
    const char* forme;
    bool attendu;
  } cas[] = {{180, 0, ".", true},
             {187, 0, ";", true},
             {185, 0, ":", false},
             {724, MotFixeZzsegment, "Viens !", true},
             {724, MotFixeZzsegment, "Quoi ?", true},
             {724, MotFixeZzsegment, "Et puis…", true},
             {724, MotFixeZzsegment, "Et puis", false}};
  for (const auto& c : cas) {
    // The sentence itself holds only «x»; the text given to the reading is the one that counts.
    Mot* m = l.Ajoute({.categorie = c.categorie, .fixe = c.fixe, .texte = c.forme});
    EXPECT_EQ(EstSigneFinalOuPoints(m), c.attendu) << c.forme;
  }
}

TEST(PredicatsSurface, TiretsDeListe) {
  Lectures l({"x"});
  // The category is 188 in both loops, so the text alone decides. It must be a single dash: «--»
  // is refused although it is made of accepted characters. The last form is the non-breaking
  // hyphen.
  for (const char* f : {"—", "–", "-", "\u2011"})
    EXPECT_TRUE(EstTiretDeListe(l.Ajoute({.categorie = 188, .texte = f})));
  for (const char* f : {"--", "_", "a"}) EXPECT_FALSE(EstTiretDeListe(l.Ajoute({.categorie = 188, .texte = f})));
}

TEST(PredicatsSurface, NumeralSuiviDUnNom) {
  Lectures l({"Il", "a", "3", "chats", "et", "le", "2e", "rang"});
  SArbre* chats = l.Noeud(l.Ajoute({.categorie = 45, .position = 3}));
  Mot* trois = l.Ajoute({.categorie = 69, .position = 2});
  SArbre* n3 = l.Noeud(trois);
  Mot* suivant = chats->mot;
  Maman tete{nullptr, chats, 0, 0, 0};
  // Both flags start at the opposite of what the first call must give, so the test fails if that
  // call leaves either of them unwritten.
  bool cardinal = false, ordinal = true;
  Maman det{&tete, n3, 122, kLienAGauche, 0};
  EXPECT_TRUE(det.EstNumeralSuiviDUnNom(trois, suivant, &cardinal, &ordinal));
  EXPECT_TRUE(cardinal);
  EXPECT_FALSE(ordinal);
  // Same words and same head as before; only the relation changes, from 122 to 150, and that is
  // enough for a refusal.
  Maman epithete{&tete, n3, 150, kLienAGauche, 0};
  EXPECT_FALSE(epithete.EstNumeralSuiviDUnNom(trois, suivant, &cardinal, &ordinal));
  // A head that names a month (1711) never takes the number as determiner.
  SArbre* mois = l.Noeud(l.Ajoute({.categorie = 45, .position = 3, .infos = {1711}}));
  Maman teteMois{nullptr, mois, 0, 0, 0};
  Maman detMois{&teteMois, n3, 122, kLienAGauche, 0};
  EXPECT_FALSE(detMois.EstNumeralSuiviDUnNom(trois, mois->mot, &cardinal, &ordinal));
  Mot* deuxieme = l.Ajoute({.categorie = 73, .position = 6});
  SArbre* rang = l.Noeud(l.Ajoute({.categorie = 45, .position = 7}));
  Maman teteRang{nullptr, rang, 0, 0, 0};
  // An ordinal is accepted through relation 151, where the cardinal above went through 122. The
  // cardinal flag must then be false and the ordinal flag true.
  Maman ord{&teteRang, l.Noeud(deuxieme), 151, kLienAGauche, 0};
  EXPECT_TRUE(ord.EstNumeralSuiviDUnNom(deuxieme, rang->mot, &cardinal, &ordinal));
  EXPECT_FALSE(cardinal);
  EXPECT_TRUE(ordinal);
  Mot* mot = l.Ajoute({.categorie = 45, .position = 4});
  // The ordinal flag is still true from the call before. Finding both flags false afterwards shows
  // that a refused word clears them.
  EXPECT_FALSE(ord.EstNumeralSuiviDUnNom(mot, rang->mot, &cardinal, &ordinal));
  EXPECT_FALSE(cardinal || ordinal);
}

TEST(NoeudsPartages, Contiguite) {
  Lectures l({"une", "robe", "rouge", "vif", "hier"});
  SArbre* rouge = l.Noeud(l.Ajoute({.categorie = 51, .position = 2}));
  // The epithet is linked to the noun, which stretches the noun's reach from position 1 to
  // position 2. That is why «vif» at 3 touches it without being linked to it, while «hier» at 4
  // leaves a gap.
  SArbre* robe = l.Noeud(l.Ajoute({.categorie = 45, .position = 1}), {Droite(rouge, 150)});
  SArbre* vif = l.Noeud(l.Ajoute({.categorie = 51, .position = 3}));
  SArbre* hier = l.Noeud(l.Ajoute({.categorie = 61, .position = 4}));
  EXPECT_TRUE(EstContigu(robe, rouge));  // right after the head word
  EXPECT_TRUE(EstContigu(robe, vif));    // right after the adjacent epithet
  EXPECT_FALSE(EstContigu(robe, hier));  // a gap
  // With no position given, this determiner is placed at 0. It has no dependents, so «rouge» at 2
  // is not next to it.
  SArbre* une = l.Noeud(l.Ajoute({.categorie = 53}));
  EXPECT_FALSE(EstContigu(une, rouge));
}

TEST(NoeudsPartages, CategoriesEtRelations) {
  Lectures l({"x"});
  for (std::uint16_t c : {53, 71, 75}) {
    SArbre* n = l.Noeud(l.Ajoute({.categorie = c}));
    // Relation 0 is passed so that the category alone has to be enough. The noun below shows the
    // other way in: refused with 122, accepted with 257.
    EXPECT_TRUE(n->EstDeterminantNumeralOuModifieur(0)) << c;
  }
  SArbre* nom = l.Noeud(l.Ajoute({.categorie = 45}));
  EXPECT_FALSE(nom->EstDeterminantNumeralOuModifieur(122));
  EXPECT_TRUE(nom->EstDeterminantNumeralOuModifieur(257));
  for (std::uint16_t c : {170, 126, 125, 19, 32}) {
    Mot* m = l.Ajoute({.categorie = c});
    EXPECT_TRUE(m->EstCategorieDuGroupeQue()) << c;
    EXPECT_TRUE(m->EstCategorieDuGroupeQueOuDeterminantExclamatif()) << c;
  }
  // Category 58 is what separates the two predicates: the wider one takes it, the narrower one
  // does not.
  Mot* exclamatif = l.Ajoute({.categorie = 58});
  EXPECT_FALSE(exclamatif->EstCategorieDuGroupeQue());
  EXPECT_TRUE(exclamatif->EstCategorieDuGroupeQueOuDeterminantExclamatif());
}

TEST(NoeudsPartages, TextesDuNoeud) {
  Lectures l({"Paris", "chat", "mange"});
  SArbre* nu = l.Noeud(l.Ajoute({.categorie = 45, .position = 1}));
  EXPECT_EQ(nu->DonneTexteDescriptif().Longueur(), 0u);
  EXPECT_EQ(nu->DonneTexteMot().Longueur(), 0u);  // a noun has no infinitive
  EXPECT_EQ(nu->DonneTexteTrait3(337).Longueur(), 0u);
  SArbre* ville = l.Noeud(l.Ajoute({.categorie = 68, .infos = {1524}}));
  // The description comes from trait 1524, given to the reading through its infos. The common noun
  // above has no such trait and gets an empty text.
  EXPECT_EQ(ville->DonneTexteDescriptif(), kdt::ChaineN("nom d’une localité"));
  SArbre* verbe = l.Noeud(l.Ajoute({.categorie = 151, .position = 2}));
  EXPECT_EQ(verbe->DonneTexteMot(), kdt::ChaineN("mange"));  // the canonical form of the test lexeme
  EXPECT_GT(nu->DonneNomCategorie().Longueur(), 0u);
}

// «des plus doués»: a plural right after its «des plus» / «des moins».
TEST(NoeudsPartages, PlurielApresDesPlus) {
  // Each refused row breaks one condition of the first row: the number, the adjacency or the
  // adverb. With the adverb at 0 and the adjective at 2, one token lies between them.
  const struct {
    NoMotFixe adverbe;
    int position;  // of the adverb; the adjective is at 2
    std::uint8_t nombre;
    bool attendu;
  } cas[] = {{MotFixeDesPlus, 1, 2, true},
             {MotFixeDesMoins, 1, 2, true},
             {MotFixeDesPlus, 1, 1, false},  // singular
             {MotFixeDesPlus, 0, 2, false},  // not right before
             {0, 1, 2, false}};              // another adverb
  for (const auto& k : cas) {
    Lectures l({"vraiment", "des plus", "doués"});
    SArbre* adverbe = l.Noeud(l.Ajoute({.categorie = 35, .position = k.position, .fixe = k.adverbe}));
    SArbre* adjectif = l.Noeud(l.Ajoute({.categorie = 51, .position = 2, .nombre = k.nombre}), {Gauche(adverbe, 25)});
    EXPECT_EQ(adjectif->EstPlurielApresDesPlusOuDesMoins(), k.attendu) << k.adverbe << " " << k.position;
  }
}

// «feu la reine», «feu Dupont»: «feu» before the determiner, if any, of its head;
// the out flag tells that a determiner follows it.
TEST(NoeudsPartages, FeuAvantDeterminant) {
  // In the first row «feu» at 0 precedes the determiner at 1, so both results are true. In the
  // second it comes after the determiner at 0, and both are false. Without a determiner the link
  // is accepted, but the out flag stays false.
  const struct {
    int feu, determinant;  // token positions; -1: no determiner
    std::uint16_t relation;
    bool attendu, apres;
  } cas[] = {{0, 1, 151, true, true},     // feu la reine
             {1, 0, 151, false, false},   // la feue reine
             {1, -1, 151, true, false},   // feu reine
             {0, 1, 150, false, false}};  // another relation
  for (const auto& k : cas) {
    Lectures l({"feu", "la", "reine"});
    SArbre* feu = l.Noeud(l.Ajoute({.categorie = 51, .position = k.feu, .fixe = MotFixeFeu}));
    SArbre* reine = k.determinant < 0
                        ? l.Noeud(l.Ajoute({.categorie = 45, .position = 2}))
                        : l.Noeud(l.Ajoute({.categorie = 45, .position = 2}),
                                  {Gauche(l.Noeud(l.Ajoute({.categorie = 53, .position = k.determinant})), 122)});
    Maman racine{nullptr, reine, 0, 0, 0};
    // The link is built by hand and is not among the dependents of «reine»; the predicate gets the
    // head through its argument and the link's parent.
    Maman lien{&racine, feu, k.relation, kLienAGauche, 0};
    bool apres = false;
    EXPECT_EQ(lien.EstFeuAvantDeterminant(reine, &apres), k.attendu) << k.feu << " " << k.determinant;
    EXPECT_EQ(apres, k.apres) << k.feu << " " << k.determinant;
  }
}

}  // namespace
