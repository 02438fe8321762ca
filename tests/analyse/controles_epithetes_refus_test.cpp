// The refusals and weights of the epithet relations: incomplete adjectives,
// adverbs on adjectives, modifiers of trait 993, 1056 or 1033, the
// colour-like word pairs, the adjective after a colour adjective, the
// epithet of a proper noun and the epithet after a complement.
#include <gtest/gtest.h>

#include "../mots/lectures_essai.h"
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_complements.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"

namespace {

using essai::Droite;
using essai::Gauche;
using essai::Lectures;
using essai::Lu;

class EpithetesRefus : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!MasquesGroupesConstruits()) ConstruisMasquesGroupesCategories();
  }
  ContexteAnalyse c_{nullptr, nullptr};
};

TEST_F(EpithetesRefus, AdjectifIncomplet) {
  struct Cas {
    const char* nom;
    Lu lu;
    bool refuse;
  };
  const Cas cas[] = {
      {"adjectif simple", {.categorie = 51}, false},
      {"«tel»", {.categorie = 51, .fixe = 241}, true},
      {"trait 1003", {.categorie = 51, .traits = {1003}}, true},
      {"trait 3836", {.categorie = 51, .traits = {3836}}, true},
      {"complément requis absent (981)", {.categorie = 51, .traits = {981}}, true},
      {"trait 984", {.categorie = 51, .traits = {984}}, true},
      {"participe de trait 1003", {.categorie = 208, .traits = {1003}}, false},
  };
  for (const Cas& k : cas) {
    Lectures l({"celui", "x", "ici"});
    Lu lu = k.lu;
    lu.position = 1;
    SArbre* tete = l.Noeud(l.Ajoute({.categorie = 121}));
    EXPECT_EQ(c_.RefuseAdjectifIncomplet(tete, l.Noeud(l.Ajoute(lu))), k.refuse) << k.nom;
  }
}

TEST_F(EpithetesRefus, AdverbeDAdjectif) {
  struct Cas {
    const char* nom;
    Lu adjectif;
    Lu adverbe;
    bool refuse;
  };
  const Cas cas[] = {
      {"très grand", {.categorie = 51}, {.categorie = 35}, false},
      {"adjectif incomplet", {.categorie = 51, .traits = {1002}}, {.categorie = 35}, true},
      {"adverbe de trait 991", {.categorie = 51}, {.categorie = 35, .traits = {991}}, true},
      {"«comme» devant trait 1290", {.categorie = 51, .traits = {1290}}, {.categorie = 35, .fixe = 313}, true},
      {"«comme» devant un adjectif", {.categorie = 51}, {.categorie = 35, .fixe = 313}, false},
  };
  for (const Cas& k : cas) {
    Lectures l({"x", "y", "fin"});
    Lu av = k.adverbe, adj = k.adjectif;
    adj.position = 1;
    SArbre* adverbe = l.Noeud(l.Ajoute(av));
    EXPECT_EQ(c_.RefuseAdverbeDAdjectif(l.Noeud(l.Ajoute(adj)), adverbe), k.refuse) << k.nom;
  }
  // An adjective that does not end with its word takes the adverb only when
  // what follows it is its complements (relations 89 and 90).
  Lectures l({"très", "fier", "de", "lui"});
  SArbre* de = l.Noeud(l.Ajoute({.categorie = 435, .position = 2, .longueur = 2}));
  SArbre* fier = l.Noeud(l.Ajoute({.categorie = 51, .position = 1}), {Droite(de, 89)});
  EXPECT_FALSE(c_.RefuseAdverbeDAdjectif(fier, l.Noeud(l.Ajoute({.categorie = 35}))));
  SArbre* incise = l.Noeud(l.Ajoute({.categorie = 51, .position = 1}), {Droite(de, 147)});
  EXPECT_TRUE(c_.RefuseAdverbeDAdjectif(incise, l.Noeud(l.Ajoute({.categorie = 35}))));
}

TEST_F(EpithetesRefus, ModifieurTrait993) {
  Lectures l({"plus", "que", "x"});
  EXPECT_TRUE(l.Noeud(l.Ajoute({.categorie = 36, .traits = {993}}))->EstModifieurTrait993Ou1056Ou1033());
  EXPECT_FALSE(l.Noeud(l.Ajoute({.categorie = 36}))->EstModifieurTrait993Ou1056Ou1033());
  // Dependants other than 170 take it off.
  SArbre* x = l.Noeud(l.Ajoute({.categorie = 45, .position = 2}));
  EXPECT_TRUE(
      l.Noeud(l.Ajoute({.categorie = 36, .traits = {1056}}), {Droite(x, 170)})->EstModifieurTrait993Ou1056Ou1033());
  EXPECT_FALSE(
      l.Noeud(l.Ajoute({.categorie = 36, .traits = {1056}}), {Droite(x, 92)})->EstModifieurTrait993Ou1056Ou1033());
}

TEST_F(EpithetesRefus, PaireInfoFlexion1547) {
  // «rose saumon»: a noun of inflection information 1547 that also reads as
  // a frequent adjective of it, and an adjective of 1547: 85 %.
  struct Cas {
    const char* nom;
    std::vector<std::uint16_t> infosNom;
    std::vector<std::uint16_t> infosAdjectif;
    int poids;
  };
  const Cas cas[] = {
      {"les deux mots de couleur", {1547}, {1547}, 108},
      {"adjectif sans 1547", {1547}, {}, 128},
      {"nom sans 1547", {}, {1547}, 128},
  };
  for (const Cas& k : cas) {
    c_.ReinitialiseEtat();
    Lectures l({"rose", "saumon"});
    Mot* nom = l.Ajoute({.categorie = 45, .infos = k.infosNom});
    l.Ajoute({.categorie = 51, .infos = {1547}});
    SArbre* n = l.Noeud(nom);
    SArbre* a = l.Noeud(l.Ajoute({.categorie = 51, .position = 1, .infos = k.infosAdjectif}));
    FavorisePaireInfoFlexion1547(&c_, n, a);
    EXPECT_EQ(c_.poids, k.poids) << k.nom;
  }
}

// «bleu clair»: only a colour adjective (inflection information 1547) takes
// an adjective after it, and not a participle without trait 998 nor «tel».
TEST_F(EpithetesRefus, AdjectifDAdjectif) {
  struct Cas {
    const char* nom;
    Lu tete, dependant;
    bool refuse;
  };
  const Cas cas[] = {
      {"bleu clair", {.categorie = 51, .infos = {1547}}, {.categorie = 51}, false},
      {"tête sans couleur", {.categorie = 51}, {.categorie = 51}, true},
      {"participe", {.categorie = 51, .infos = {1547}}, {.categorie = 208}, true},
      {"participe de trait 998", {.categorie = 51, .infos = {1547}}, {.categorie = 208, .traits = {998}}, false},
      {"«tel»", {.categorie = 51, .infos = {1547}}, {.categorie = 51, .fixe = 241}, true},
      {"dépendant de trait 996", {.categorie = 51, .infos = {1547}}, {.categorie = 51, .traits = {996}}, true},
  };
  for (const Cas& k : cas) {
    Lectures l({"bleu", "clair"});
    Lu dependant = k.dependant;
    dependant.position = 1;
    SArbre* tete = l.Noeud(l.Ajoute(k.tete));
    EXPECT_EQ(tete->RefuseAdjectifDAdjectif(l.Noeud(l.Ajoute(dependant))), k.refuse) << k.nom;
  }
}

// The epithet of a proper noun: refused for an incomplete adjective, after a
// proper noun of trait 1218 (unless trait 996), after a right dependant 271,
// and for «sûr» standing between them.
TEST_F(EpithetesRefus, EpitheteDeNomPropre) {
  struct Cas {
    const char* nom;
    Lu nom_, adjectif;
    bool refuse;
  };
  const Cas cas[] = {
      {"Paris entier", {.categorie = 68}, {.categorie = 51}, false},
      {"adjectif de trait 1003", {.categorie = 68}, {.categorie = 51, .traits = {1003}}, true},
      {"nom propre de trait 1218", {.categorie = 68, .traits = {1218}}, {.categorie = 51}, true},
      {"… et l'adjectif de trait 996", {.categorie = 68, .traits = {1218}}, {.categorie = 51, .traits = {996}}, false},
  };
  for (const Cas& k : cas) {
    Lectures l({"Paris", "entier"});
    Lu adjectif = k.adjectif;
    adjectif.position = 1;
    SArbre* nom = l.Noeud(l.Ajoute(k.nom_));
    c_.ReinitialiseEtat();
    EXPECT_EQ(c_.RefuseEpitheteDeNomPropre(nom, l.Noeud(l.Ajoute(adjectif))), k.refuse) << k.nom;
  }
  Lectures l({"Paris", "x", "entier"});
  SArbre* x = l.Noeud(l.Ajoute({.categorie = 45, .position = 1}));
  SArbre* nom = l.Noeud(l.Ajoute({.categorie = 68}), {Droite(x, 271)});
  EXPECT_TRUE(c_.RefuseEpitheteDeNomPropre(nom, l.Noeud(l.Ajoute({.categorie = 51, .position = 2}))));
}

// A participle put for a conjugated verb of the same form («une pomme
// mangé»: class code 3 or 27) keeps half its weight as an epithet; one that
// no repair made, or with no verbal reading beside it, keeps it all.
TEST_F(EpithetesRefus, ParticipeAmbiguAPoidsReduit) {
  struct Cas {
    const char* nom;
    int code;
    bool verbe;
    std::uint8_t poids;
  };
  const Cas cas[] = {
      {"code 3 avec lecture verbale", 3, true, 64},
      {"code 27 avec lecture verbale", 27, true, 64},
      {"sans code", 0, true, 128},
      {"sans lecture verbale", 3, false, 128},
  };
  for (const Cas& k : cas) {
    Lectures l({"pomme", "mangé"});
    SArbre* nom = l.Noeud(l.Ajoute({.categorie = 45, .genre = 2, .nombre = 1}));
    Mot* participe = l.Ajoute({.categorie = 208, .position = 1, .genre = 2, .nombre = 1});
    participe->MetsCodeFormeVerbale(k.code);
    if (k.verbe) l.Ajoute({.categorie = 151, .position = 1, .modes = 64, .personnes = 4});
    c_.ReinitialiseEtat();
    c_.poids = 128;
    EXPECT_FALSE(c_.EstEpitheteExclue(nom, l.Noeud(participe), false)) << k.nom;
    EXPECT_EQ(c_.poids, k.poids) << k.nom;
  }
}

// The epithet after a complement: admitted after a bare complement, refused
// after a complement with its own 271.
TEST_F(EpithetesRefus, EpitheteRevientAuComplement) {
  Lectures l({"robe", "de", "couleur", "bleu", "x"});
  SArbre* robe = l.Noeud(l.Ajoute({.categorie = 45}));
  SArbre* de = l.Noeud(l.Ajoute({.categorie = 6, .position = 1}));
  SArbre* couleur = l.Noeud(l.Ajoute({.categorie = 45, .position = 2, .fixe = 859}), {Gauche(de, 249)});
  Lu bleu{.categorie = 51, .position = 3, .infos = {1547}};
  c_.ReinitialiseEtat();
  EXPECT_FALSE(c_.EpitheteRevientAuComplement(l.Noeud(l.Ajoute(bleu)), robe, couleur, false, false));
  SArbre* x = l.Noeud(l.Ajoute({.categorie = 45, .position = 4}));
  SArbre* avec271 = l.Noeud(l.Ajoute({.categorie = 45, .position = 2}), {Gauche(de, 249), Droite(x, 271)});
  EXPECT_TRUE(c_.EpitheteRevientAuComplement(l.Noeud(l.Ajoute(bleu)), robe, avec271, false, false));
}

}  // namespace
