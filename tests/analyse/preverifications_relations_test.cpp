// The per-relation pre-checks of a complete tree and the obligatory-determiner
// path.
#include <gtest/gtest.h>

#include "analyse/preverifications.h"
#include "analyse/preverifications_relations.h"
#include "analyse/preverifications_services.h"
#include "arbres_test.h"
#include "constantes/table_mots_fixes.h"

using essai::Arbres;
using essai::Droite;
using essai::Gauche;

namespace {

class PreVerifsParRelation : public ::testing::Test {
 protected:
  void SetUp() override { InitialisePreVerifsParTrait(); }

  // The chain on the link from `tete` to `d` (relation r, flags f), under a
  // root record of `tete`.
  bool Lien(SArbre* tete, SArbre* d, std::uint16_t r, std::uint32_t f = kLienADroite, bool drapeau = true) {
    Maman racine{nullptr, tete, 0, 0, 0};
    Maman lien{&racine, d, r, f, 0};
    return PreVerifParRelation(d, &c, &lien, drapeau);
  }
  bool Racine(SArbre* n, bool drapeau = true) {
    Maman racine{nullptr, n, 0, 0, 0};
    return PreVerifParRelation(n, &c, &racine, drapeau);
  }
  SArbre* Verbe(const char* texte, int debut, std::initializer_list<essai::Lien> liens = {}, NoMotFixe fixe = 0) {
    return a.Noeud(a.Lecture<Mot_Verbe>(texte, 151, debut, {}, fixe), liens);
  }

  Arbres a;
  ContexteAnalyse c{nullptr, nullptr};
};

// A leaf root whose word has a byte attribute is accepted before the check
// flag is read; without it, «content» as a noun refuses every place but an
// object after a determiner with trait 1072. With the flag clear nothing
// refuses.
TEST_F(PreVerifsParRelation, EtapesAvantLeDrapeau) {
  Mot* content = a.Lecture("content", 45, 0, {}, 848);
  SArbre* n = a.Noeud(content);
  EXPECT_FALSE(Racine(n));
  EXPECT_TRUE(Racine(n, false));
  content->MetsAttributOctet(3);
  EXPECT_TRUE(Racine(n));
}

// A node whose own traits conflict (13 against 12) passes as a leaf and is
// refused with links.
TEST_F(PreVerifsParRelation, TraitsEnConflitAvecEuxMemes) {
  SArbre* feuille = a.Feuille("x", 45, 0);
  SArbre* noeud = a.Noeud(a.Lecture("y", 45, 1), {Droite(a.Feuille("z", 51, 2), 150)});
  for (SArbre* n : {feuille, noeud}) {
    n->MetsTraitSyntaxique(12, true);
    n->MetsTraitSyntaxique(13, true);
  }
  EXPECT_TRUE(Racine(feuille));
  EXPECT_FALSE(Racine(noeud));
}

// Relation 147 marks a «sembler» verb with a singular «il» before it with
// trait 4, whatever the check flag; another relation, another verb or a
// plural subject leaves it unmarked.
TEST_F(PreVerifsParRelation, Trait4SurIlSembleQue) {
  const struct {
    NoMotFixe verbe;
    std::uint16_t relation;
    std::uint8_t nombre;
    bool marque;
  } cas[] = {
      {MotFixeSembler, 147, 1, true},
      {MotFixeSembler, 150, 1, false},
      {MotFixeSembler, 147, 2, false},
      {MotFixeParaitre, 147, 1, false},  // «paraître» only with the subject after it
  };
  for (const auto& k : cas) {
    Mot* il = a.Lecture<Mot_AvecMorpho>("il", 113, 1, {}, MotFixeIl);
    il->MetsNombre(k.nombre);
    il->EnregistreEtat();
    SArbre* v = Verbe("semble", 2, {Gauche(a.Noeud(il), 295)}, k.verbe);
    SArbre* tete = a.Feuille("x", 45, 0);
    Lien(tete, v, k.relation, kLienADroite, false);
    EXPECT_EQ(v->ATraitSyntaxique(4), k.marque) << k.relation << " " << int(k.nombre) << " " << k.verbe;
  }
}

// «avant» as an adjective needs a marked link (0x2 or 0x20); «mère» as an
// adjective needs 0x4 on relation 151.
TEST_F(PreVerifsParRelation, AdjectifsAvantEtMere) {
  SArbre* avant = a.Noeud(a.Lecture("avant", 51, 1, {}, 33));
  SArbre* nom = a.Noeud(a.Lecture("roues", 45, 0), {Droite(avant, 150)});
  EXPECT_FALSE(Lien(nom, avant, 150));
  EXPECT_TRUE(Lien(nom, avant, 150, kLienADroite | 0x2));
  EXPECT_TRUE(Lien(nom, avant, 150, kLienADroite | 0x20));
  SArbre* mere = a.Noeud(a.Lecture("mère", 51, 1, {}, 148));
  SArbre* maison = a.Noeud(a.Lecture("maison", 45, 0), {Droite(mere, 151)});
  EXPECT_FALSE(Lien(maison, mere, 151));
  EXPECT_FALSE(Lien(maison, mere, 150, kLienADroite | 0x4));
  EXPECT_TRUE(Lien(maison, mere, 151, kLienADroite | 0x4));
}

// A coordination ending in «avant» passes without a marked link when it is
// an «et» or «ou» pair of «avant» and «arrière» (two different words); the
// same word twice, a comma pair or three members are refused.
TEST_F(PreVerifsParRelation, AvantCoordonneAArriere) {
  const struct {
    const char* nom;
    NoMotFixe premier;
    std::uint16_t coordonnant;
    bool troisMembres;
    bool accepte;
  } cas[] = {
      {"arrière et avant", 29, 157, false, true},
      {"arrière ou avant", 29, 164, false, true},
      {"avant et avant", 33, 157, false, false},
      {"arrière, avant", 29, 184, false, false},
      {"avant, arrière et avant", 33, 157, true, false},
  };
  for (const auto& k : cas) {
    essai::PhraseDeNoeuds g({"roues", "x", "et", "y", "et", "avant"});
    SArbre* roues = g.Feuille({.categorie = 45});
    SArbre* groupe = g.Feuille({.categorie = 51, .position = 1, .fixe = k.premier});
    if (k.troisMembres) {
      SArbre* virgule = g.Feuille({.categorie = 184, .position = 2});
      groupe = g.Attache(g.Attache(groupe, virgule, 3, 51), g.Feuille({.categorie = 51, .position = 3, .fixe = 29}),
                         2, 51);
    }
    SArbre* coordonnant = g.Feuille({.categorie = k.coordonnant, .position = 4});
    SArbre* paire = g.Attache(g.Attache(groupe, coordonnant, 3, 51), g.Feuille({.categorie = 51, .position = 5, .fixe = 33}), 2, 51);
    ASSERT_TRUE(paire->EstCoordination()) << k.nom;
    Maman racine{nullptr, roues, 0, 0, 0};
    Maman lien{&racine, paire, 150, kLienADroite, 0};
    EXPECT_EQ(PreVerifParRelation(paire, &g.contexte, &lien, true), k.accepte) << k.nom;
  }
}

// «avoir» and its dependant 297: refused from 8 positions between them, unless
// the link is fixed or marked.
TEST_F(PreVerifsParRelation, AvoirEloigneDeSonComplement) {
  for (int position : {8, 9, 12}) {
    SArbre* d = a.Feuille("besoin", 45, position);
    SArbre* avoir = Verbe("a", 0, {Droite(d, 297)}, 1569);
    Maman racine{nullptr, avoir, 0, 0, 0};
    EXPECT_EQ(PreVerifParRelation(avoir, &c, &racine, true), position < 9) << position;
  }
  SArbre* d = a.Feuille("besoin", 45, 12);
  EXPECT_TRUE(Racine(Verbe("a", 0, {Droite(d, 297, 0x1)}, 1569)));
}

// Familiar «tu» (trait 50) without a determiner of trait 1233: 30 % in the
// second person, 50 % otherwise.
TEST_F(PreVerifsParRelation, TutoiementFamilier) {
  for (auto [personne, poids] : {std::pair{2, 38}, std::pair{4, 64}}) {
    Mot_Verbe* w = a.Lecture<Mot_Verbe>("vas", 151, 0);
    w->MetsModes(1);
    w->MetsPersonnes(static_cast<std::uint8_t>(personne));
    SArbre* n = a.Noeud(w);
    n->MetsTraitSyntaxique(50, true);
    EXPECT_TRUE(Racine(n));
    EXPECT_EQ(n->poids, poids) << personne;
  }
}

// A demonstrative pronoun (122) is a subject only of a chain that reaches
// «être».
TEST_F(PreVerifsParRelation, PronomDemonstratifSujetDEtre) {
  SArbre* ce = a.Noeud(a.Lecture("ce", 122, 0));
  EXPECT_FALSE(Lien(Verbe("mange", 1, {Gauche(ce, 295)}), ce, 295, kLienAGauche));
  EXPECT_TRUE(Lien(Verbe("sont", 1, {Gauche(ce, 295)}, 1671), ce, 295, kLienAGauche));
  SArbre* ete = Verbe("été", 2, {}, 1671);
  SArbre* aux = Verbe("avait", 1, {}, 1569);
  SArbre* chaine = a.Noeud(a.Lecture<Mot_Verbe>("dit", 151, 3), {Gauche(ce, 295), Gauche(aux, 52)});
  EXPECT_FALSE(EstVerbeEtreEnChaine(chaine));
  EXPECT_TRUE(EstVerbeEtreEnChaine(a.Noeud(a.Lecture<Mot_Verbe>("venu", 151, 3), {Gauche(ete, 52)})));
}

// A noun that needs its determiner (trait 1128): accepted when determined,
// under a fixed or 0x40 link, refused bare; a proper noun is accepted bare in
// the places that admit it, but not after «certain».
TEST_F(PreVerifsParRelation, DeterminantObligatoire) {
  SArbre* nom = a.Noeud(a.Lecture("plupart", 45, 1, {1128}));
  SArbre* verbe = Verbe("voit", 0, {Droite(nom, 81)});
  EXPECT_FALSE(Lien(verbe, nom, 81));
  EXPECT_TRUE(Lien(verbe, nom, 81, kLienADroite | 0x40));
  EXPECT_TRUE(Lien(verbe, nom, 81, kLienADroite | 0x1));
  nom->codes |= SArbre::kDetermine;
  EXPECT_TRUE(Lien(verbe, nom, 81));

  SArbre* propre = a.Noeud(a.Lecture("Paris", 68, 1, {1128}));
  SArbre* tete = a.Feuille("ville", 45, 0);
  EXPECT_TRUE(Lien(tete, propre, 209));
  SArbre* certain = a.Noeud(a.Lecture("certain", 51, 1, {}, 46));
  SArbre* avecCertain = a.Noeud(a.Lecture("Paris", 68, 2, {1128}), {Gauche(certain, 151)});
  EXPECT_FALSE(Lien(tete, avecCertain, 209));
}

}  // namespace
