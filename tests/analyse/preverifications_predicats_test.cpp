// Node tests read by the co-occurrence completeness and the per-relation
// pre-checks, on readings placed in a sentence.
#include <gtest/gtest.h>

#include <vector>

#include "analyse/arbres_test.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"

namespace {

// «comme bon lui semble» and «qui bon lui semble»: the attribute «bon», the
// pronoun and the verb side by side, with «comme» or the subject «qui».
TEST(PreVerifsPredicats, SemblerBonDe) {
  struct Cas {
    const char* premier;
    NoMotFixe fixe;
    std::uint16_t categorie, relation;
    bool inverse;  // «lui bon semble»
    bool comme, qui, attendu;
  };
  for (const Cas& k : {Cas{"comme", MotFixeCommeConj463, 154, 102, false, true, false, true},
                       Cas{"comme", MotFixeCommeConj463, 154, 102, true, true, false, false},
                       Cas{"qui", MotFixeQuiPronInterr, 127, 295, false, false, true, true},
                       Cas{"qui", MotFixeQuiPronInterr, 127, 295, false, true, false, false},
                       Cas{"ainsi", 0, 35, 21, false, true, false, false}}) {
    essai::PhraseDeNoeuds p({k.premier, k.inverse ? "lui" : "bon", k.inverse ? "bon" : "lui", "semble"});
    SArbre* verbe =
        p.Feuille({.categorie = 151, .position = 3, .fixe = MotFixeSembler, .nombre = 1, .modes = 1, .temps = 1});
    SArbre* bon = p.Feuille({.categorie = 51, .position = k.inverse ? 2 : 1, .fixe = MotFixeBonAdj, .genre = 1});
    SArbre* lui = p.Feuille({.categorie = 108, .position = k.inverse ? 1 : 2});
    SArbre* premier = p.Feuille({.categorie = k.categorie, .position = 0, .fixe = k.fixe});
    SArbre* n = k.inverse ? p.Attache(p.Attache(verbe, bon, 50, 151), lui, 84, 151)
                          : p.Attache(p.Attache(verbe, lui, 84, 151), bon, 50, 151);
    n = p.Attache(n, premier, k.relation, 151);
    EXPECT_EQ(n->EstSemblerBonDe(k.comme, k.qui), k.attendu) << k.premier << k.inverse << k.comme;
  }
}

// «suffire» (and «rester») as a verb: mode 4, or mode 1 in a tense of bits
// 1, 2 or 4.
TEST(PreVerifsPredicats, SuffireSelonModeEtTemps) {
  struct Cas {
    NoMotFixe fixe;
    std::uint8_t modes, temps;
    bool attendu;
  };
  for (const Cas& k : {Cas{MotFixeSuffire, 4, 0, true}, Cas{MotFixeSuffire, 1, 2, true}, Cas{MotFixeRester, 1, 4, true},
                       Cas{MotFixeSuffire, 1, 8, false}, Cas{MotFixeSuffire, 5, 8, false},
                       Cas{MotFixeSembler, 4, 0, false}}) {
    essai::PhraseDeNoeuds p({"suffit"});
    SArbre* n = p.Feuille({.categorie = 151, .position = 0, .fixe = k.fixe, .modes = k.modes, .temps = k.temps});
    EXPECT_EQ(n->EstVerbeEtMotSuffireEtTraitsVerbauxEgal4EtAutres(), k.attendu) << int(k.modes) << int(k.temps);
  }
}

// «faire» with an object whose determiner carries morphological flag 0.
TEST(PreVerifsPredicats, FaireAvecComplementDetermine) {
  for (std::uint32_t morpho : {0u, 1u}) {
    essai::PhraseDeNoeuds p({"faire", "la", "cuisine"});
    SArbre* verbe = p.Feuille({.categorie = 151, .position = 0, .fixe = MotFixeFaireV, .modes = 16});
    SArbre* nom = p.Feuille({.categorie = 45, .position = 2});
    SArbre* groupe = p.Attache(nom, p.Feuille({.categorie = 53, .position = 1, .morpho = morpho}), 122, 510);
    EXPECT_EQ(p.Attache(verbe, groupe, 85, 151)->EstFaireAvecComplementDetermine(), morpho == 1);
  }
}

// A lone root reading with no byte attribute and no other reading of its span
// not built by the analyser.
TEST(PreVerifsPredicats, RacineIsolee) {
  struct Cas {
    std::uint8_t attribut;
    int autreOrigine;  // -1: no other reading
    bool attendu;
  };
  for (const Cas& k : {Cas{0, -1, true}, Cas{3, -1, false}, Cas{0, 0, false}, Cas{0, 2, true}}) {
    essai::PhraseDeNoeuds p({"bonjour"});
    SArbre* n = p.Feuille({.categorie = 1, .position = 0, .attribut = k.attribut});
    if (k.autreOrigine >= 0) p.Feuille({.categorie = 45, .position = 0, .origine = k.autreOrigine});
    Maman racine{nullptr, n, 0, 0, 0};
    EXPECT_EQ(racine.EstRacineIsolee(), k.attendu) << int(k.attribut) << k.autreOrigine;
  }
}

// A complete determination: a name with inflection information 1690 or trait
// 1187, unless its determiner is marked; a numeral only with its complement.
TEST(PreVerifsPredicats, DeterminationComplete) {
  struct Cas {
    std::uint16_t categorie;
    std::vector<std::uint16_t> traits, infos;
    int determinant;  // -1 none, else its morphological flags
    bool complement117, attendu;
  };
  for (const Cas& k : std::vector<Cas>{{45, {}, {1690}, -1, false, true},
                                       {45, {1187}, {}, 0, false, true},
                                       {45, {1187}, {}, 1, false, false},
                                       {45, {}, {}, -1, false, false},
                                       {71, {1187}, {}, -1, false, false},
                                       {71, {1187}, {}, -1, true, true}}) {
    essai::PhraseDeNoeuds p({"le", "mardi", "suivant"});
    SArbre* n = p.Feuille({.categorie = k.categorie, .position = 1, .traits = k.traits, .infos = k.infos});
    if (k.complement117) n = p.Attache(n, p.Feuille({.categorie = 45, .position = 2}), 117, k.categorie);
    if (k.determinant >= 0)
      n = p.Attache(n, p.Feuille({.categorie = 53, .position = 0, .morpho = std::uint32_t(k.determinant)}), 122, 510);
    EXPECT_EQ(n->EstDeterminationComplete(&p.contexte, false), k.attendu) << k.categorie << " " << k.determinant;
  }
}

}  // namespace
