// Lexemes: defaults, traits in blocks of eight, initialisation, clone, texts.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "fabrique_mots_test.h"

using essai::Forme;

TEST(Lexie, ValeursDeConstruction) {
  Lexie l;
  EXPECT_EQ(l.DonneNoMot(), -1);
  EXPECT_EQ(l.DonneCategorie(), 0);
  EXPECT_EQ(l.DonneIndicateur(), 1);
  EXPECT_EQ(l.DonneCodeCasse(), 1);
  for (unsigned b = 0; b < 64; ++b) EXPECT_EQ(l.ADrapeau(b), b == 8) << b;
  EXPECT_FALSE(l.ATrait(0));
  EXPECT_FALSE(l.ATrait(12));
}

TEST(Lexie, CodeDeCasseDUnTexte) {
  const struct {
    const char* texte;
    int code;
  } cas[] = {
      {"", 0},  {"12-3", 0},  {"de", 1},  {"été", 1},  {"DE", 2},     {"ÉTÉ", 2}, {"A", 6},
      {"É", 6}, {"Paris", 6}, {"Été", 6}, {"McDo", 3}, {"l'État", 3}, {"eÉ", 3},  {"Zz9@[", 6},
  };
  for (const auto& c : cas) EXPECT_EQ(CodeCasseTexte(kdt::ChaineN(c.texte)), c.code) << c.texte;
}

TEST(Lexie, TraitsParBlocsDeHuit) {
  for (std::size_t n : {1u, 7u, 8u, 9u, 16u, 17u, 30u}) {
    auto f = Forme("mot", 45, 10);
    for (std::size_t i = 0; i < n; ++i)
      essai::AjouteAttribut(f, static_cast<std::uint16_t>(2000 + i), ValeurTrait::Entier(1));
    std::unique_ptr<Lexie> l(essai::NouvelleLexie(nullptr, f, 45));
    EXPECT_EQ(l->NbTraits(), n);
    for (std::size_t i = 0; i < n; ++i) EXPECT_TRUE(l->ATrait(static_cast<std::uint16_t>(2000 + i))) << n << " " << i;
    EXPECT_FALSE(l->ATrait(static_cast<std::uint16_t>(2000 + n)));
  }
}

// The filter read for a set of traits never refuses a trait the lexeme has;
// a set whose codes fall on no bit of the lexeme's filter is refused.
TEST(Lexie, FiltreDesTraitsPourUnEnsemble) {
  auto f = Forme("mot", 45, 10);
  for (const std::uint16_t c : {3u, 64u, 127u, 1428u, 4996u}) essai::AjouteAttribut(f, c, ValeurTrait::Entier(1));
  std::unique_ptr<Lexie> l(essai::NouvelleLexie(nullptr, f, 45));
  for (const std::uint16_t c : {3u, 64u, 127u, 1428u, 4996u}) {
    EXPECT_TRUE(l->PeutAvoirUnTraitDe(Lexie::MasqueTraits({c}))) << c;
    EXPECT_TRUE(l->PeutAvoirUnTraitDe(Lexie::MasqueTraits({5u, c, 70u}))) << c;
  }
  // 5 and 70 share no bit (code % 128) with the lexeme's codes.
  EXPECT_FALSE(l->PeutAvoirUnTraitDe(Lexie::MasqueTraits({5u, 70u})));
  EXPECT_FALSE(Lexie().PeutAvoirUnTraitDe(Lexie::MasqueTraits({3u})));
}

TEST(Lexie, InitialisationDepuisLaForme) {
  auto f = Forme("zzverbeprésuméfinéxer", 151, 119230, {1243, 1341, 3521, 1140});
  f->NoVariante = 2;
  std::unique_ptr<Lexie> l(essai::NouvelleLexie(nullptr, f, 151));
  EXPECT_EQ(l->DonneTexte().Longueur(), 17u);
  EXPECT_EQ(l->DonneNoMot(), 119230);
  EXPECT_EQ(l->NoVariante(), 2);
  EXPECT_EQ(l->DonneIndicateur(), 0);  // trait 1243
  EXPECT_TRUE(l->ADrapeau(0));         // 1341
  EXPECT_TRUE(l->ADrapeau(1));         // 3521
  EXPECT_TRUE(l->ADrapeau(2));         // 1140 in the mask 0x1C03FF
  EXPECT_FALSE(l->ADrapeau(11));
  EXPECT_TRUE(l->EstVerbeLexie());
}

TEST(Lexie, AttributsDuMotDeLaVarianteEtDesDonneesPartagees) {
  auto f = Forme("mot", 38, 10);
  rdico::EntreeAttribut e;
  e.Code = 500;
  f->InfoMot->Attributs.push_back(e);
  f->InfoMot->AttributsParVariante.resize(1);
  e.Code = 501;
  f->InfoMot->AttributsParVariante[0].push_back(e);
  f->InfoMot->Descripteurs.push_back(DescripteurDeClasse(1645));
  Lexie l;
  auto info = std::make_shared<InfoPartageeLexie>();
  info->paires = {{283, 9}, {2420, 41}, {77, 5}};
  l.MetsInfoPartagee(info);
  l.InitialiseDepuisForme(nullptr, kdt::ChaineN("mot"), 38, f);
  EXPECT_TRUE(l.ATrait(1103));  // category 38 without 1103 nor 1104
  EXPECT_TRUE(l.ATrait(500));
  EXPECT_TRUE(l.ATrait(501));
  EXPECT_EQ(l.DonneCodeAlerte(), 8);
  EXPECT_EQ(l.ValeurEntiereAttribut(2420), 40);
  EXPECT_EQ(l.ValeurEntiereAttribut(77), 5);
  EXPECT_TRUE(l.ADescripteurCode(1645));
  EXPECT_TRUE(l.ADescripteur(0, 1645, nullptr, true));
}

TEST(Lexie, CloneCopieEtEffaceLesBits0Et1) {
  auto f = Forme("mot", 45, 10, {1341, 3521});
  std::unique_ptr<Lexie> l(essai::NouvelleLexie(nullptr, f, 45));
  l->MetsDrapeau(9, true);
  l->MetsDrapeau(20, true);
  l->MetsNumeros(4, 5);
  std::unique_ptr<Lexie> c(l->Clone(nullptr, false));
  EXPECT_TRUE(c->ADrapeau(0) && c->ADrapeau(1) && c->ADrapeau(9));
  EXPECT_FALSE(c->ADrapeau(20));  // bits 12 and above keep the new lexeme's values
  EXPECT_TRUE(c->ADrapeau(8));
  EXPECT_EQ(c->DonneNumero1(), 4);
  EXPECT_TRUE(c->ATrait(1341));
  std::unique_ptr<Lexie> d(l->Clone(nullptr, true));
  EXPECT_FALSE(d->ADrapeau(0) || d->ADrapeau(1));
  EXPECT_TRUE(d->ADrapeau(9));
}

// A clone shares its source's form until one of them changes it: the change
// goes to a copy of its own, the other lexemes keep the form as it was.
TEST(Lexie, ClonePartageLaFormeJusquAUnChangement) {
  auto f = Forme("mot", 45, 10, {1341});
  std::unique_ptr<Lexie> l(essai::NouvelleLexie(nullptr, f, 45));
  std::unique_ptr<Lexie> c(l->Clone(nullptr, false));
  std::unique_ptr<Lexie> d(c->Clone(nullptr, false));
  EXPECT_EQ(c->DonneInfoForme(), f);
  EXPECT_EQ(d->DonneInfoForme(), f);
  c->DonneInfoFormeModifiable()->Cout = 7;
  EXPECT_NE(c->DonneInfoForme(), f);
  EXPECT_EQ(c->DonneInfoForme()->Cout, 7);
  EXPECT_EQ(c->DonneInfoForme()->Forme, kdt::ChaineN("mot"));
  EXPECT_EQ(f->Cout, 0);
  EXPECT_EQ(d->DonneInfoForme(), f);
  EXPECT_EQ(l->DonneInfoForme(), f);
  // The lexeme's own copy is changed in place from then on.
  const rdico::InfoFormeDicoFrancais* propre = c->DonneInfoForme().get();
  EXPECT_EQ(c->DonneInfoFormeModifiable(), propre);
}

// Analysers on several threads clone readings made from one kept form (the
// dictionary's records and the answer caches hand the same form to every
// thread), read the clones and change some of them: each change lands on a
// copy, and the kept form stays as it was.
TEST(Lexie, ClonesDUneFormePartageeSurPlusieursFils) {
  auto f = Forme("partagée", 45, 10, {1341, 3521});
  constexpr int kFils = 4, kTours = 200;
  std::vector<std::thread> fils;
  std::atomic<int> erreurs{0};
  for (int n = 0; n < kFils; ++n)
    fils.emplace_back([&f, &erreurs, n] {
      for (int i = 0; i < kTours; ++i) {
        std::unique_ptr<Lexie> l(essai::NouvelleLexie(nullptr, f, 45));
        std::unique_ptr<Lexie> c(l->Clone(nullptr, (i & 1) != 0));
        std::unique_ptr<Lexie> d(c->Clone(nullptr, false));
        if (!(c->ATrait(1341) && d->ATrait(3521) && d->DonneInfoForme()->Forme == kdt::ChaineN("partagée")))
          ++erreurs;
        if (i % 3 == n % 3) {
          rdico::InfoFormeDicoFrancais* propre = d->DonneInfoFormeModifiable();
          propre->Cout = static_cast<std::uint8_t>(n + 1);
          propre->Forme = kdt::ChaineN("changée");
          if (c->DonneInfoForme()->Cout != 0 || d->DonneInfoForme()->Cout != n + 1) ++erreurs;
        }
      }
    });
  for (std::thread& t : fils) t.join();
  EXPECT_EQ(erreurs.load(), 0);
  EXPECT_EQ(f->Cout, 0);
  EXPECT_EQ(f->Forme, kdt::ChaineN("partagée"));
  EXPECT_EQ(f.use_count(), 1);
}

TEST(Lexie, FormeCanoniqueCalculeeUneFois) {
  Lexie l;
  l.MetsTexte(kdt::ChaineN("  grand   père "));
  EXPECT_EQ(l.DonneFormeCanonique(), kdt::ChaineN("grand père"));
  l.MetsTexte(kdt::ChaineN("autre"));
  EXPECT_EQ(l.DonneFormeCanonique(), kdt::ChaineN("grand père"));
  l.MetsDrapeau7(true);
  l.MetsDrapeau4(true);  // lower-cases what is there
  EXPECT_EQ(l.DonneTexte(), kdt::ChaineN("autre"));
}

TEST(Lexie, GloseDUnNumeral) {
  auto f = Forme("3", 684, 10);
  essai::AjouteAttribut(f, 336, ValeurTrait::Texte(kdt::ChaineN("trois")));
  std::unique_ptr<Lexie> l(essai::NouvelleLexie(nullptr, f, 684));
  EXPECT_EQ(l->DonneGlose(nullptr, 0, false, false, false), kdt::ChaineN("\v1Chiffre <i>trois</i>."));
}

// A trait's items: a list value's texts or a text cut at the separators 11,
// the empty ones left out; the first item alone is the same.
TEST(Lexie, ItemsDUnTrait) {
  const auto entree = [](const char* texte) {
    ValeurTrait::Entree e;
    e.typeCle = ValeurTrait::Entree::kTexte;
    e.texte = kdt::ChaineN(texte);
    return e;
  };
  const struct {
    const char* nom;
    ValeurTrait valeur;
    std::vector<const char*> items;
  } cas[] = {
      {"liste", ValeurTrait::Liste({entree(""), entree("variante assez longue"), entree("b")}),
       {"variante assez longue", "b"}},
      {"texte seul", ValeurTrait::Texte(kdt::ChaineN("un texte d'un seul item")), {"un texte d'un seul item"}},
      {"texte coupé", ValeurTrait::Texte(kdt::ChaineN("\vdeuxième\v\vtroisième\v")), {"deuxième", "troisième"}},
      {"séparateurs seuls", ValeurTrait::Texte(kdt::ChaineN("\v\v")), {}},
  };
  for (const auto& c : cas) {
    auto f = Forme("mot", 45, 10);
    essai::AjouteAttribut(f, 58, c.valeur);
    std::unique_ptr<Lexie> l(essai::NouvelleLexie(nullptr, f, 45));
    std::vector<kdt::ChaineN> liste;
    l->DonneChainesTrait(nullptr, liste, 58);
    ASSERT_EQ(liste.size(), c.items.size()) << c.nom;
    for (std::size_t i = 0; i < liste.size(); ++i) EXPECT_EQ(liste[i], kdt::ChaineN(c.items[i])) << c.nom << i;
    const kdt::ChaineN premier = l->DonnePremiereChaineTrait(nullptr, 58);
    if (c.items.empty())
      EXPECT_TRUE(premier.EstNulle()) << c.nom;
    else
      EXPECT_EQ(premier, kdt::ChaineN(c.items.front())) << c.nom;
    // Asked again: the value read the first time is not used up.
    EXPECT_EQ(l->DonnePremiereChaineTrait(nullptr, 58), premier) << c.nom;
  }
  std::unique_ptr<Lexie> sans(essai::NouvelleLexie(nullptr, Forme("mot", 45, 10), 45));
  EXPECT_TRUE(sans->DonnePremiereChaineTrait(nullptr, 58).EstNulle());
}

TEST(Lexie, GraphiesGenreNombre) {
  auto f = Forme("chat", 45, 10);
  essai::AjouteFlexions(f, {17});
  std::unique_ptr<Lexie> l(essai::NouvelleLexie(nullptr, f, 45));
  kdt::ChaineN sortie;
  std::vector<kdt::ChaineN> liste;
  l->DonneGraphiesGenreNombre(nullptr, false, 3, 0, 0, 0, sortie, &liste);  // asks for inflection 17
  EXPECT_EQ(sortie, kdt::ChaineN("chat"));
  ASSERT_EQ(liste.size(), 1u);
  kdt::ChaineN feminin;
  l->DonneGraphiesGenreNombre(nullptr, false, 2, 1, 0, 0, feminin, nullptr);  // 19: not carried
  EXPECT_TRUE(feminin.EstNulle());
}

TEST(Lexie, Elision) {
  std::unique_ptr<Lexie> l(essai::NouvelleLexie(nullptr, Forme("le", 53, 10, {1230}), 53));
  EXPECT_FALSE(l->AdmetElision(kdt::ChaineN("haricot")));
  std::unique_ptr<Lexie> m(essai::NouvelleLexie(nullptr, Forme("le", 53, 10), 53));
  EXPECT_TRUE(m->AdmetElision(kdt::ChaineN("arbre")));
  EXPECT_FALSE(m->AdmetElision(kdt::ChaineN("chat")));
}

TEST(LexieU_DP2_Verbe, GraphieDUneFlexion) {
  LexieU_DP2_Verbe l(3, kdt::ChaineN("bloguer"), nullptr, kdt::ChaineN("bloguer"));
  l.Graphies().push_back({kdt::ChaineN("bloguais"), 0x100 | 1});
  l.Graphies().push_back({kdt::ChaineN("blogue"), 0x200 | 2});
  EXPECT_TRUE(l.ADrapeau(5));
  kdt::ChaineN sortie("x");
  std::vector<kdt::ChaineN> liste;
  EXPECT_EQ(l.DonneGraphieFlexion(nullptr, sortie, 1, 0x40, &liste), 1);
  EXPECT_EQ(sortie, kdt::ChaineN("bloguais"));
  EXPECT_EQ(l.DonneGraphieFlexion(nullptr, sortie, 1, 0, nullptr), 0);
  EXPECT_TRUE(sortie.EstNulle());
  EXPECT_EQ(l.DonneGraphieFlexion(nullptr, sortie, 2, 0, nullptr), 1);
  std::unique_ptr<Lexie> c(l.Clone(nullptr, false));
  EXPECT_EQ(c->DonneGraphieFlexion(nullptr, sortie, 2, 0, nullptr), 1);
  EXPECT_EQ(c->IdentDico(), l.IdentDico());
}
