// Attribute values read through a node (its record first, then the word)
// and the node list walk.
#include <gtest/gtest.h>

#include "arbres_test.h"
#include "constantes/traits_lexicaux.h"
#include "dico/formes/info_forme_dico_francais.h"

using essai::Arbres;
using essai::Droite;
using essai::Gauche;

namespace {

using Entree = ValeurTrait::Entree;

Entree Code(std::uint16_t c) { return {Entree::kCode, 0, {}, c, 0, {}}; }
Entree Texte(const char16_t* t) { return {Entree::kTexte, 0, kdt::ChaineN(t), 0, 0, {}}; }
Entree Entier(std::int64_t v) { return {Entree::kEntier, v, {}, 0, 0, {}}; }

// A node whose attribute record holds the given attributes.
struct NoeudAttribue {
  NoeudAttribue() { n = a.Noeud(a.Lecture("voir", 45, 0)); }
  ~NoeudAttribue() { n->attributs = nullptr; }
  void Ajoute(std::int32_t code, ValeurTrait v) {
    AttributLexie attribut;
    attribut.code = code;
    attribut.valeur = std::move(v);
    record.attributs.push_back(attribut);
    n->attributs = &record;
  }
  Arbres a;
  AttributsNoeud record;
  SArbre* n = nullptr;
};

TEST(ValeursAttributs, ConstructionDecodeeOuVide) {
  NoeudAttribue x;
  x.Ajoute(350, ValeurTrait::Liste({Code(1), Texte(u"à qqn"), Entier(8)}));
  x.Ajoute(351, ValeurTrait::Liste({Code(1), Texte(u"à qqn")}));
  kdt::ChaineN texte(u"reste");
  ConstructionValeurTrait record{3, 9};
  x.n->DonneValeurTraitChaine(350, &texte, &record);
  EXPECT_EQ(texte.PreteUTF8(), "à qqn");
  EXPECT_EQ(record.Nombre, 8);

  // Not a construction code, and an absent attribute: emptied, zeroed.
  for (std::int32_t code : {351, 3186}) {
    texte = kdt::ChaineN(u"reste");
    record = {3, 9};
    x.n->DonneValeurTraitChaine(code, &texte, &record);
    EXPECT_TRUE(texte.EstVide()) << code;
    EXPECT_EQ(record.Nombre, 0) << code;
    EXPECT_EQ(record.PositionTypeErreur, 0) << code;
  }
  x.n->DonneValeurTraitChaine(350, nullptr, nullptr);
}

TEST(ValeursAttributs, RenvoisVidesMarquesOuNon) {
  // code, value with sub-code 1355, with a text, attribute 1423 on the node
  // → ATraitRenvoiVide, its out byte, ATraitRenvoiSansMarque.
  struct Cas {
    std::int32_t code;
    bool marque, texte, trait1423;
    bool vide, sortie, sansMarque;
  };
  const Cas cas[] = {
      {307, true, false, false, true, true, false},   {307, true, true, false, true, false, false},
      {4092, true, true, true, true, true, false},    {307, false, true, false, false, false, true},
      {310, true, false, false, false, false, false}, {333, false, false, false, false, false, true},
  };
  for (const Cas& c : cas) {
    NoeudAttribue x;
    std::vector<Entree> entrees;
    if (c.marque) entrees.push_back(Code(1355));
    if (c.texte) entrees.push_back(Texte(u"voyez"));
    x.Ajoute(c.code, ValeurTrait::Liste(std::move(entrees)));
    if (c.trait1423) x.Ajoute(1423, ValeurTrait::Entier(1));
    bool sortie = !c.sortie;
    EXPECT_EQ(x.n->ATraitRenvoiVide(c.code, &sortie), c.vide) << c.code;
    if (c.vide) {
      EXPECT_EQ(sortie, c.sortie) << c.code;
    }
    EXPECT_EQ(x.n->ATraitRenvoiVideVrai(c.code), c.vide && c.sortie) << c.code;
    bool sans = false;
    EXPECT_EQ(x.n->ATraitRenvoiSansMarque(c.code, &sans), c.sansMarque) << c.code;
  }
}

// The descriptive traits of a node, with or without text, and the extended
// list that adds 333; trait 135 stands for them without a description text.
TEST(ValeursAttributs, TraitsDescriptifs) {
  struct Cas {
    std::int32_t code;
    bool texte;
    bool avecOuSans, sansTexte, etendu;
  };
  const Cas cas[] = {
      {334, false, true, true, true},    {334, true, true, false, false},  {309, false, true, true, true},
      {333, false, false, false, true},  {307, false, false, false, false}, {310, false, false, false, false},
      {135, false, true, true, true},
  };
  for (const Cas& c : cas) {
    NoeudAttribue x;
    std::vector<Entree> entrees{Code(1355)};
    if (c.texte) entrees.push_back(Texte(u"voyez"));
    x.Ajoute(c.code, ValeurTrait::Liste(std::move(entrees)));
    EXPECT_EQ(x.n->EstDescriptifAvecOuSansTexte(), c.avecOuSans) << c.code;
    EXPECT_EQ(x.n->EstDescriptifSansTexte(), c.sansTexte) << c.code;
    EXPECT_EQ(x.n->EstDescriptifSansTexteEtendu(), c.etendu) << c.code;
  }
  // A value without mark 1355 is no descriptive trait.
  NoeudAttribue x;
  x.Ajoute(334, ValeurTrait::Liste({Texte(u"voyez")}));
  EXPECT_FALSE(x.n->EstDescriptifAvecOuSansTexte());
}

TEST(ValeursAttributs, RenvoiAbsent) {
  {
    NoeudAttribue x;
    EXPECT_FALSE(x.n->ATraitRenvoiAbsent());
    x.Ajoute(166, ValeurTrait::Entier(1));
    EXPECT_TRUE(x.n->ATraitRenvoiAbsent());
  }
  {
    NoeudAttribue x;
    x.Ajoute(4067, ValeurTrait::Liste({Texte(u"voyez")}));
    EXPECT_FALSE(x.n->ATraitRenvoiAbsent());
    x.Ajoute(308, ValeurTrait::Liste({Code(1355)}));
    EXPECT_TRUE(x.n->ATraitRenvoiAbsent());
  }
}

TEST(ValeursAttributs, DescripteursDuRecord) {
  NoeudAttribue x;
  DescripteurSemantique d(1454);
  d.Valeur2 = ValeurTrait::Liste({Entier(1388), Entier(4500), Entier(1500)});
  x.record.descripteurs.push_back(d);
  x.n->attributs = &x.record;
  EXPECT_EQ(x.n->DonneValeurAttributCompose(1454, 2903), 4500);  // 1387-1389 passed over
  EXPECT_EQ(x.n->DonneValeurAttributCompose(1454, 2311), 1388);
  EXPECT_EQ(x.n->DonneValeurAttributCompose(1454, 2904), 0);  // not a value kind
  EXPECT_EQ(x.n->DonneValeurAttributCompose(1501, 2903), 0);  // a code without descriptors
  EXPECT_EQ(x.n->DonneValeurAttributCompose(1455, 2903), 0);  // no matching descriptor
  // The inflection information comes from the record when it has descriptors.
  EXPECT_TRUE(x.n->AInfoFlexion(1454));
  EXPECT_FALSE(x.n->AInfoFlexion(1455));
}

// Through the record's descriptors the classes are met by the class
// hierarchy: the excluded class and a descriptor of no weight are passed
// over; 1645 and 1783 are met by an initial at once. A dictionary form
// offers its own descriptors, else its word's.
TEST(ValeursAttributs, InfoFlexionParLesDescripteurs) {
  NoeudAttribue x;
  DescripteurSemantique humain(1645);
  x.record.descripteurs.push_back(humain);
  x.n->attributs = &x.record;
  EXPECT_TRUE(x.n->AInfoFlexionSauf(1645, false, 0));
  EXPECT_FALSE(x.n->AInfoFlexionSauf(1645, false, 1645));
  EXPECT_FALSE(x.n->AInfoFlexionSauf(1511, false, 0)) << "a human being is not a thing";
  x.record.descripteurs[0].Poids = 0;
  EXPECT_FALSE(x.n->AInfoFlexionSauf(1645, false, 0));
  x.record.descripteurs[0].Poids = 128;

  AttributsNoeud record;
  record.descripteurs.push_back(DescripteurSemantique(1511));
  SArbre* initiale = x.a.Noeud(x.a.Lecture("M.", 83, 0));
  initiale->attributs = &record;
  EXPECT_TRUE(initiale->AInfoFlexionSauf(1645, false, 0));
  EXPECT_FALSE(initiale->AInfoFlexionSauf(1886, false, 0));

  rdico::InfoFormeDicoFrancais forme;
  forme.InfoMot->Descripteurs.push_back(DescripteurSemantique(1645));
  EXPECT_TRUE(x.n->AInfoFlexionDeForme(forme)) << "the word's descriptors";
  forme.Descripteurs.push_back(DescripteurSemantique(1511));
  EXPECT_FALSE(x.n->AInfoFlexionDeForme(forme)) << "the form's own come first";
  initiale->attributs = nullptr;
}

// Without a record of its own a node answers with its head word's classes,
// through the hierarchy as well: «parent» is a human being, not a thing.
TEST(ValeursAttributs, InfoFlexionParLesClassesDuMot) {
  essai::Lectures l({"enfant", "lundi", "M."});
  SArbre* enfant = l.Noeud(l.Ajoute({.categorie = 45, .position = 0, .infos = {1700}}));
  SArbre* lundi = l.Noeud(l.Ajoute({.categorie = 45, .position = 1, .infos = {1664}}));
  SArbre* initiale = l.Noeud(l.Ajoute({.categorie = 83, .position = 2}));
  struct Cas {
    SArbre* n;
    std::uint16_t code, exclue;
    bool attendu;
  };
  const Cas cas[] = {
      {enfant, 1645, 0, true},  {enfant, 1700, 0, true},   {enfant, 1511, 0, false},
      {enfant, 1645, 1700, false}, {lundi, 1862, 0, true}, {lundi, 1645, 0, false},
      {initiale, 1645, 0, true}, {initiale, 1511, 0, false},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(c.n->AInfoFlexionSauf(c.code, false, c.exclue), c.attendu) << c.n->mot->DonneChaine().PreteUTF8() << " " << c.code;
    if (!c.exclue) {
      EXPECT_EQ(c.n->AInfoFlexionSauf(c.code), c.attendu) << c.code;
    }
  }
}

TEST(ListeNoeuds, PreOrdreAvecTetesEtLiensInternesSelonMasque) {
  Arbres a;
  SArbre* le = a.Feuille("le", 53, 0);
  SArbre* interne = a.Feuille("x", 45, 1);
  SArbre* chat = a.Noeud(a.Lecture("chat", 45, 1), {Gauche(le, 122), Droite(interne, 60, kLienInterne)});
  SArbre* dort = a.Noeud(a.Lecture("dort", 151, 2), {Gauche(chat, 295)});
  int donnee = 0;

  std::vector<NoeudListe> liste;
  dort->ListeNoeuds(liste, &donnee, nullptr, 0, 0, TraitsLexicaux{});
  ASSERT_EQ(liste.size(), 3u);
  EXPECT_EQ(liste[0].noeud, dort);
  EXPECT_EQ(liste[0].tete, nullptr);
  EXPECT_EQ(liste[1].noeud, chat);
  EXPECT_EQ(liste[1].tete, dort);
  EXPECT_EQ(liste[1].relation, 295);
  EXPECT_EQ(liste[2].noeud, le);
  EXPECT_EQ(liste[2].tete, chat);
  EXPECT_EQ(liste[2].relation, 122);
  EXPECT_EQ(liste[2].relationTete, 295);
  EXPECT_EQ(liste[2].donnee, &donnee);

  // The internal link is followed when its word meets the mask.
  interne->mot->MetsTraitsLexicaux(kMasqueTrait43, true);
  liste.clear();
  dort->ListeNoeuds(liste, nullptr, nullptr, 0, 0, kMasqueTrait43);
  ASSERT_EQ(liste.size(), 4u);
  EXPECT_EQ(liste[3].noeud, interne);
  EXPECT_EQ(liste[3].relation, 60);
}

}  // namespace
