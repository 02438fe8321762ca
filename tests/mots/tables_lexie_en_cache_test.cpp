// The analyser's cache of lexeme tables: lexemes of one entry share the
// tables of one collection, with the flags, case code and alert code the
// collection gives; what the collection reads differently gets tables of
// its own; a word record that is not shared is never kept; the cache stays
// bounded.
#include <gtest/gtest.h>

#include <memory>

#include "fabrique_mots_test.h"
#include "mots/tables_lexie_en_cache.h"

using essai::Forme;

namespace {

// What a collection leaves on a lexeme.
void AttendsMemesTables(Lexie& a, Lexie& b) {
  ASSERT_EQ(a.NbTraits(), b.NbTraits());
  for (std::size_t i = 0; i < a.Attributs().size(); ++i) {
    EXPECT_EQ(a.Attributs()[i].code, b.Attributs()[i].code);
    EXPECT_EQ(a.Attributs()[i].valeur, b.Attributs()[i].valeur);
  }
  EXPECT_EQ(a.Descripteurs().size(), b.Descripteurs().size());
  for (unsigned bit = 0; bit < 12; ++bit) EXPECT_EQ(a.ADrapeau(bit), b.ADrapeau(bit)) << bit;
  EXPECT_EQ(a.DonneCodeCasse(), b.DonneCodeCasse());
  EXPECT_EQ(a.DonneCodeAlerte(), b.DonneCodeAlerte());
  EXPECT_EQ(a.DonneIndicateur(), b.DonneIndicateur());
}

std::unique_ptr<Lexie> Initialisee(RelaisAnalex* a, const InfoFormeLexie& f, const char* texte, std::uint16_t categorie,
                                   std::shared_ptr<const InfoPartageeLexie> infos = nullptr) {
  auto l = std::make_unique<Lexie>();
  l->MetsInfoPartagee(std::move(infos));
  l->InitialiseDepuisForme(a, kdt::ChaineN(texte), categorie, f);
  return l;
}

}  // namespace

TEST(TablesLexieEnCache, LesLexemesDUneEntreePartagentUneCollection) {
  ContextePerso contexte;
  Analex analex(&contexte);
  // Flags 0 to 2, the case code made 1 (1180 without 1131 on a «Xxx» text),
  // the shared record's alert code, a word-level attribute and a descriptor.
  auto f = Forme("Mot", 38, 10, {1341, 3521, 1140, 1180, 1243});
  rdico::EntreeAttribut e;
  e.Code = 500;
  e.Valeur = ValeurTrait::Texte(kdt::ChaineN("valeur"));
  f->InfoMot->Attributs.push_back(e);
  f->InfoMot->Descripteurs.push_back(DescripteurDeClasse(1645));
  auto infos = std::make_shared<InfoPartageeLexie>();
  infos->paires = {{283, 9}, {2420, 41}};
  // Two forms of one word record: the record is shared.
  auto g = f->Clone();

  auto sansCache = Initialisee(nullptr, f, "Mot", 38, infos);
  auto premiere = Initialisee(&analex, f, "Mot", 38, infos);
  auto seconde = Initialisee(&analex, g, "Mot", 38, infos);
  EXPECT_EQ(analex.DonneTablesLexieEnCache()->Taille(), 1u);
  EXPECT_EQ(&premiere->Attributs(), &seconde->Attributs());
  EXPECT_TRUE(seconde->ATrait(500) && seconde->ATrait(1103) && seconde->ATrait(2420));
  EXPECT_EQ(seconde->DonneCodeCasse(), 1);
  EXPECT_EQ(seconde->DonneCodeAlerte(), 8);
  AttendsMemesTables(*sansCache, *premiere);
  AttendsMemesTables(*sansCache, *seconde);
  // A copy shares them too.
  std::unique_ptr<Lexie> copie(seconde->Clone(&analex, false));
  EXPECT_EQ(&copie->Attributs(), &seconde->Attributs());
  // Another case code reads the case trait otherwise.
  auto minuscule = Initialisee(&analex, g, "mot", 38, infos);
  EXPECT_EQ(minuscule->DonneCodeCasse(), 1);
  AttendsMemesTables(*Initialisee(nullptr, g, "MOT", 38, infos), *Initialisee(&analex, g, "MOT", 38, infos));
}

TEST(TablesLexieEnCache, CeQueLaCollectionLitAutrementDonneSesTables) {
  ContextePerso contexte;
  Analex analex(&contexte);
  auto f = Forme("mot", 45, 10, {2001});
  f->InfoMot->AttributsParVariante.resize(2);
  rdico::EntreeAttribut e;
  e.Code = 2100;
  f->InfoMot->AttributsParVariante[1].push_back(e);
  auto g = f->Clone();
  auto base = Initialisee(&analex, f, "mot", 45);

  struct Cas {
    const char* nom;
    void (*change)(rdico::InfoFormeDicoFrancais&);
    std::uint16_t present, absent;
  };
  const Cas cas[] = {
      {"attribut de la forme", [](rdico::InfoFormeDicoFrancais& x) { x.Attributs.front().Code = 2002; }, 2002, 2001},
      {"valeur lue", [](rdico::InfoFormeDicoFrancais& x) { x.Attributs.front().Valeur = ValeurTrait::Entier(7); },
       2001, 0},
      {"variante", [](rdico::InfoFormeDicoFrancais& x) { x.NoVariante = 1; }, 2100, 0},
      {"descripteur", [](rdico::InfoFormeDicoFrancais& x) { x.Descripteurs.push_back(DescripteurDeClasse(77)); },
       2001, 0},
  };
  for (const Cas& c : cas) {
    auto h = g->Clone();
    c.change(*h);
    auto l = Initialisee(&analex, h, "mot", 45);
    auto attendu = Initialisee(nullptr, h, "mot", 45);
    EXPECT_NE(&l->Attributs(), &base->Attributs()) << c.nom;
    EXPECT_TRUE(l->ATrait(c.present)) << c.nom;
    if (c.absent) {
      EXPECT_FALSE(l->ATrait(c.absent)) << c.nom;
    }
    AttendsMemesTables(*attendu, *l);
    EXPECT_EQ(l->Attributs().front().valeur, attendu->Attributs().front().valeur) << c.nom;
    EXPECT_EQ(l->Descripteurs().size(), attendu->Descripteurs().size()) << c.nom;
  }
  // Another shared record's pairs.
  auto infos = std::make_shared<InfoPartageeLexie>();
  infos->paires = {{77, 5}};
  auto avecInfos = Initialisee(&analex, g, "mot", 45, infos);
  EXPECT_EQ(avecInfos->ValeurEntiereAttribut(77), 5);
  EXPECT_FALSE(base->ATrait(77));
}

// A word record held by one form only may still change in place: it is not kept.
TEST(TablesLexieEnCache, UnEnregistrementNonPartageNEstPasGarde) {
  ContextePerso contexte;
  Analex analex(&contexte);
  auto f = Forme("mot", 45, 10);
  auto premiere = Initialisee(&analex, f, "mot", 45);
  rdico::EntreeAttribut e;
  e.Code = 600;
  f->InfoMot->Attributs.push_back(e);
  auto seconde = Initialisee(&analex, f, "mot", 45);
  EXPECT_FALSE(premiere->ATrait(600));
  EXPECT_TRUE(seconde->ATrait(600));
  EXPECT_EQ(analex.DonneTablesLexieEnCache()->Taille(), 0u);
}

TEST(TablesLexieEnCache, ResteBorne) {
  TablesLexieEnCache cache(4);
  auto f = Forme("mot", 45, 10);
  auto g = f->Clone();
  for (std::uint8_t v = 0; v < 40; ++v) {
    g->NoVariante = v;
    const TablesLexieEnCache::Demande d{g.get(), v, false, false, nullptr};
    ASSERT_EQ(cache.Trouve(d), nullptr);
    cache.Garde(d, {});
    EXPECT_NE(cache.Trouve(d), nullptr);
    EXPECT_LE(cache.Taille(), 8u);
  }
}
