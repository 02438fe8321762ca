/*
 * Checks both directions between a word and its gender and number forms. A stem, a feminine class
 * and a plural class are enough to build the four forms, and the analysis functions get these
 * three back from a single form. The two directions are tested apart on tables of words, then
 * chained, so that a class number must mean the same thing on both sides. A simpler function that
 * inflects a text in place is tested on its own.
 */
#include "mots/feminin_pluriel.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Stands for a null string in the expected values, so that a form that does not exist is told
// apart from an empty text.
constexpr const char* kNulle = "<nulle>";

// `forme` starts with a leftover text: a form that does not exist must come out null, not keep the
// old value. The last argument is a text that no expected result contains.
std::string Forme(const char* radical, int code, int classeFeminin, int classePluriel) {
  kdt::ChaineN forme(u"reste");
  DonneFormeGenreNombre(kdt::ChaineN(radical), forme, code, classeFeminin, classePluriel, u"inutilisé");
  return forme.EstNulle() ? kNulle : forme.PreteUTF8();
}

struct CasFormes {
  const char* radical;
  int classeFeminin, classePluriel;
  const char *ms, *mp, *fs, *fp;
};

TEST(FemininPluriel, Tables) {
  // The row index is the feminine class: with class 7, the stem «act» takes «eur» or «rice»,
  // giving «acteur» and «actrice».
  EXPECT_EQ(TableFeminins[7].terminaison, kdt::ChaineN(u"eur"));
  EXPECT_EQ(TableFeminins[7].remplacement, kdt::ChaineN(u"rice"));
  EXPECT_EQ(TableAnalyseMasculin[23].terminaison, kdt::ChaineN(u""));
  EXPECT_EQ(TableAnalyseMasculin[36].compagne, kdt::ChaineN(u"s"));
  EXPECT_EQ(TableFlexionsSimples[6].terminaison, kdt::ChaineN(u""));
  EXPECT_EQ(TableFlexionsSimples[27].terminaison, kdt::ChaineN(u""));
}

// The plural class can supply the end of the singular too: «génia» with class 0 takes «l» or «ux»,
// and the feminine adds its e after the l. Feminine class 21 has no feminine forms, 22 no
// masculine ones, and 23 leaves the word alike in both genders.
TEST(FemininPluriel, QuatreFormes) {
  const CasFormes cas[] = {
      {"act", 7, 2, "acteur", "acteurs", "actrice", "actrices"},
      {"génia", 20, 0, "génial", "géniaux", "géniale", "géniales"},
      {"be", 5, 1, "beau", "beaux", "belle", "belles"},
      {"heureu", 4, 3, "heureux", "heureux", "heureuse", "heureuses"},
      {"français", 20, 3, "français", "français", "française", "françaises"},
      {"grand", 20, 2, "grand", "grands", "grande", "grandes"},
      {"chapeau", 23, 1, "chapeau", "chapeaux", "chapeau", "chapeaux"},
      {"rouge", 23, 2, "rouge", "rouges", "rouge", "rouges"},
      {"gens", 23, 5, kNulle, "gens", "gens", "gens"},
      {"ciseaux", 21, 5, kNulle, "ciseaux", kNulle, kNulle},
      {"vache", 22, 2, kNulle, kNulle, "vache", "vaches"},
      {"pantalon", 21, 2, "pantalon", "pantalons", kNulle, kNulle},
      {"lynx", 23, 6, "lynx", "lynx", "lynx", "lynx"},
      // Out-of-range classes have no form.
      {"x", 24, 2, kNulle, kNulle, kNulle, kNulle},
      {"x", -1, 2, kNulle, kNulle, kNulle, kNulle},
      {"x", 20, 7, kNulle, kNulle, kNulle, kNulle},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(Forme(c.radical, kFormeMasculinSingulier, c.classeFeminin, c.classePluriel), c.ms) << c.radical;
    EXPECT_EQ(Forme(c.radical, kFormeMasculinPluriel, c.classeFeminin, c.classePluriel), c.mp) << c.radical;
    EXPECT_EQ(Forme(c.radical, kFormeFemininSingulier, c.classeFeminin, c.classePluriel), c.fs) << c.radical;
    EXPECT_EQ(Forme(c.radical, kFormeFemininPluriel, c.classeFeminin, c.classePluriel), c.fp) << c.radical;
  }
  // A code that is none of the four forms gives null, even with valid classes.
  EXPECT_EQ(Forme("act", 0, 7, 2), kNulle);
}

// The code chooses the change: 9 and 13 give a feminine here, 14 a plural, and 5 leaves the word
// alone. What precedes «eur» matters, since «acteur» gives «actrice» but «danseur» «danseuse». An
// empty text simply receives the bare ending.
TEST(FemininPluriel, FormeFlechieSimple) {
  struct Cas {
    const char* mot;
    int code;
    const char* attendu;
  } cas[] = {
      {"joli", 9, "jolie"},
      {"journal", 14, "journaux"},
      {"acteur", 13, "actrice"},
      {"danseur", 9, "danseuse"},
      {"chat", 14, "chats"},
      {"nez", 14, "nez"},
      {"bijou", 14, "bijous"},
      {"beau", 9, "belle"},
      {"bon", 13, "bonne"},
      {"joli", 5, "joli"},
      {"", 9, "e"},
      {"", 14, "s"},
  };
  for (const auto& c : cas) {
    kdt::ChaineN texte(c.mot);
    FormeFlechieSimple(c.code, texte);
    EXPECT_EQ(texte.PreteUTF8(), c.attendu) << c.mot << " " << c.code;
  }
}

// `genre` is 1 for masculine, 2 for feminine and 3 for both; `nombre` is 1 for singular, 2 for
// plural and 3 for both. With `garderFinale` the word is not cut, so «acteurs» stays whole with
// classes 23 and 6 instead of giving «act».
struct CasAnalyse {
  const char* mot;
  std::uint8_t genre, nombre;
  bool garderFinale;
  const char* radical;
  int classeFeminin, classePluriel;
};

// The letters decide, within the gender and number allowed: «chapeau» is split like «beau» when
// both genders are open, while masculine alone keeps «beau» whole with class 21. A singular-only
// word gets plural class 4, a plural-only one 5. «42» and «a» are kept whole as invariable.
TEST(FemininPluriel, AnalyseFormeCanonique) {
  const CasAnalyse cas[] = {
      {"acteurs", 3, 3, false, "act", 7, 2},
      {"heureux", 3, 3, false, "heureu", 4, 3},
      {"français", 3, 3, false, "français", 20, 3},
      {"beau", 3, 3, false, "be", 5, 1},
      {"chapeau", 3, 3, false, "chape", 5, 1},
      {"fou", 3, 3, false, "fo", 3, 2},
      {"génial", 3, 3, false, "génia", 20, 0},
      {"généraux", 3, 3, false, "généra", 20, 0},
      {"chapeaux", 3, 3, false, "chapeau", 23, 1},
      {"choux", 3, 3, false, "chou", 23, 1},
      {"prix", 3, 3, false, "prix", 23, 6},
      {"feu", 3, 3, false, "feu", 23, 1},
      {"grande", 3, 3, false, "grand", 20, 2},
      {"grosse", 3, 3, false, "gros", 15, 3},
      {"actrice", 3, 3, false, "act", 7, 2},
      {"danseur", 3, 3, false, "danseu", 2, 2},
      {"bon", 3, 3, false, "bon", 14, 2},
      {"blanc", 3, 3, false, "blanc", 12, 2},
      {"petits", 3, 3, false, "petit", 20, 2},
      {"rose", 3, 3, true, "rose", 23, 2},
      {"acteurs", 3, 3, true, "acteurs", 23, 6},
      {"généraux", 3, 3, true, "généraux", 23, 6},
      {"42", 3, 3, false, "42", 23, 6},
      {"a", 3, 3, false, "a", 23, 6},
      // Restricted gender or number.
      {"beau", 1, 3, false, "beau", 21, 1},
      {"vaches", 2, 3, false, "vache", 22, 2},
      {"vaches", 2, 3, true, "vaches", 22, 6},
      {"cheveux", 1, 3, false, "cheveu", 21, 1},
      {"cheval", 1, 3, false, "cheva", 21, 0},
      {"nez", 1, 3, false, "nez", 21, 6},
      {"pantalon", 1, 1, false, "pantalon", 21, 4},
      {"ciseaux", 1, 2, false, "ciseaux", 21, 5},
      {"gens", 3, 2, false, "gens", 23, 5},
      {"personne", 3, 1, false, "personne", 23, 4},
  };
  for (const auto& c : cas) {
    kdt::ChaineN radical;
    // 99 is no valid class, so a result left unwritten fails the comparison.
    int classeFeminin = 99, classePluriel = 99;
    AnalyseFormeCanonique(kdt::ChaineN(c.mot), radical, c.genre, c.nombre, classeFeminin, classePluriel,
                          c.garderFinale);
    EXPECT_EQ(radical.PreteUTF8(), c.radical) << c.mot;
    EXPECT_EQ(classeFeminin, c.classeFeminin) << c.mot;
    EXPECT_EQ(classePluriel, c.classePluriel) << c.mot;
  }
  // An empty word must clear the old stem and set both classes to -1, a feminine class for which
  // no form is built.
  kdt::ChaineN radical(u"reste");
  int f = 0, p = 0;
  AnalyseFormeCanonique(u"", radical, 3, 3, f, p, false);
  EXPECT_TRUE(radical.EstVide());
  EXPECT_EQ(f, -1);
  EXPECT_EQ(p, -1);
}

// The analysis of a form and the forms rebuilt from it agree.
TEST(FemininPluriel, AnalyseEtFormesConcordent) {
  struct Cas {
    const char* mot;
    int code;
  } cas[] = {
      {"acteurs", kFormeMasculinPluriel},    {"génial", kFormeMasculinSingulier}, {"généraux", kFormeMasculinPluriel},
      {"heureux", kFormeMasculinSingulier},  {"chapeaux", kFormeMasculinPluriel}, {"grande", kFormeFemininSingulier},
      {"français", kFormeMasculinSingulier}, {"petits", kFormeMasculinPluriel},   {"grosse", kFormeFemininSingulier},
      {"beau", kFormeMasculinSingulier},     {"fou", kFormeMasculinSingulier},
  };
  // `code` has to name the form that `mot` already is. «généraux» gives «généra» with 20 and 0,
  // and the masculine plural adds «ux» again.
  for (const auto& c : cas) {
    kdt::ChaineN radical, forme;
    int f = 0, p = 0;
    AnalyseFormeCanonique(kdt::ChaineN(c.mot), radical, 3, 3, f, p, false);
    DonneFormeGenreNombre(radical, forme, c.code, f, p, {});
    EXPECT_EQ(forme.PreteUTF8(), c.mot);
  }
  // And the other forms of a word follow from one of them.
  struct Autre {
    const char *mot, *autre;
    int code;
  } autres[] = {{"généraux", "général", kFormeMasculinSingulier},
                {"beau", "beaux", kFormeMasculinPluriel},
                {"beau", "belles", kFormeFemininPluriel},
                {"fou", "fous", kFormeMasculinPluriel},
                {"génial", "géniaux", kFormeMasculinPluriel}};
  // Same chain with another code: from «généraux», the stem «généra» and the masculine singular
  // give «général»; from «beau», the stem «be» leads to «belles».
  for (const auto& c : autres) {
    kdt::ChaineN radical, forme;
    int f = 0, p = 0;
    AnalyseFormeCanonique(kdt::ChaineN(c.mot), radical, 3, 3, f, p, false);
    DonneFormeGenreNombre(radical, forme, c.code, f, p, {});
    EXPECT_EQ(forme.PreteUTF8(), c.autre) << c.mot;
  }
}

// The word itself is not changed: `longueur` goes in as its full length and comes out as the
// length of the stem, 3 for «actrice». It counts characters, not UTF-8 bytes, since «légère» gives
// 3 for «lég». From the feminine alone, «heureuse» gets class 2, as «danseur» does, although
// «heureux» is analysed as 4.
TEST(FemininPluriel, AnalyseFormeFeminine) {
  struct Cas {
    const char* mot;
    int classe;
    std::size_t longueur;
  } cas[] = {
      {"actrice", 7, 3}, {"meilleure", 20, 8}, {"heureuse", 2, 6}, {"longue", 17, 4},   {"légère", 6, 3},
      {"active", 1, 4},  {"blanche", 12, 5},   {"grande", 20, 5},  {"verte", 20, 4},    {"jolie", 20, 4},
      {"aigue", 23, 5},  {"belle", 13, 3},     {"bonne", 14, 3},   {"grosse", 15, 4},   {"nette", 16, 3},
      {"fine", 20, 3},   {"aimée", 20, 4},     {"rouge", 23, 5},   {"complète", 23, 8}, {"e", 23, 1},
  };
  for (const auto& c : cas) {
    const kdt::ChaineN mot(c.mot);
    std::size_t longueur = mot.Longueur();
    int classe = -7;
    AnalyseFormeFeminine(mot, longueur, classe);
    EXPECT_EQ(classe, c.classe) << c.mot;
    EXPECT_EQ(longueur, c.longueur) << c.mot;
  }
}

// The last two arguments are the gender and number the word is required to have, with 3 accepting
// either. «acteurs» passes as masculine plural.
TEST(FemininPluriel, VerifieFormeGenreNombre) {
  kdt::ChaineN radical;
  int f = 0, p = 0;
  EXPECT_TRUE(VerifieFormeGenreNombre(u"acteurs", radical, 3, 3, f, p, false, 1, 2));
  EXPECT_EQ(radical.PreteUTF8(), "act");
  EXPECT_EQ(f, 7);
  EXPECT_TRUE(VerifieFormeGenreNombre(u"grande", radical, 3, 3, f, p, false, 3, 3));
  EXPECT_EQ(radical.PreteUTF8(), "grand");

  // On a mismatch the results are still usable: they fall back to the whole word with classes 23
  // and 6. An empty word is refused too, and its feminine class is then 23, not the -1 that
  // AnalyseFormeCanonique gives.
  EXPECT_FALSE(VerifieFormeGenreNombre(u"acteurs", radical, 3, 3, f, p, false, 2, 1));
  EXPECT_EQ(radical.PreteUTF8(), "acteurs");
  EXPECT_EQ(f, 23);
  EXPECT_EQ(p, 6);
  EXPECT_FALSE(VerifieFormeGenreNombre(u"", radical, 3, 3, f, p, false, 3, 3));
  EXPECT_EQ(f, 23);
}

}  // namespace
