// Re-accentuation: the probability file, the rejected forms, the segments,
// the beam and the choice, over small fixtures of forms; the analyser's pass
// over a lattice laid by hand.
#include "analex/reaccentuation.h"

#include <gtest/gtest.h>

#include <map>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "analex/index_prob_mot_categ.h"
#include "analex/relais_analyseur_simple.h"
#include "constantes/no_mot_fixe.h"
#include "constantes/table_mots_fixes.h"
#include "dico/formes/info_forme_dico_francais.h"
#include "kdt/exceptions.h"
#include "kdt/fichiers.h"
#include "kdt/serialiseurs.h"
#include "mots/fabrique_mots_test.h"

namespace fs = std::filesystem;

namespace {

using rdico::InfoFormeDicoFrancais;

std::shared_ptr<InfoFormeDicoFrancais> Forme(const char* texte, std::uint32_t noMot, std::uint16_t categorie,
                                             std::initializer_list<int> flexions, int debut, int fin) {
  auto f = std::make_shared<InfoFormeDicoFrancais>();
  f->Forme = kdt::ChaineN(texte);
  f->NoMot = noMot;
  f->InfoMot->NoCateg = categorie;
  f->Info = 3;  // both spellings
  std::size_t i = 0;
  for (int v : flexions) f->NosFlexions[i++].NoFlexion = static_cast<std::uint8_t>(v);
  f->Debut = static_cast<std::uint16_t>(debut);
  f->Fin = static_cast<std::uint16_t>(fin);
  return f;
}

std::vector<std::u16string> Textes(const FormesDico& formes) {
  std::vector<std::u16string> t;
  for (const auto& f : formes) t.push_back(f->DonneForme().U16());
  return t;
}

// A table of word-given-category log-probabilities, installed for the test.
class TableFixe {
 public:
  TableFixe(std::initializer_list<std::pair<std::u16string, float>> entrees) : cles_(entrees) {
    for (const auto& [cle, v] : cles_) table_.emplace(std::u16string_view(cle), v);
    Reaccentuation::InstalleTablePourTests(&table_);
  }
  ~TableFixe() { Reaccentuation::InstalleTablePourTests(nullptr); }

 private:
  std::vector<std::pair<std::u16string, float>> cles_;
  TableProbMotCateg table_;
};

// «a la maison»: «a» (avoir) and «à» share the segment.
FormesDico FormesALaMaison(int decalage) {
  return {Forme("a", 92227, 151, {23}, decalage, decalage + 1), Forme("à", 91365, 5, {}, decalage, decalage + 1),
          Forme("la", 400, 53, {19}, decalage + 2, decalage + 4),
          Forme("maison", 500, 45, {19}, decalage + 5, decalage + 11)};
}

TEST(Reaccentuation, ProposeLesFormesAccentueesQuiChangentLeTexte) {
  TableFixe table{{u"a|151_23", -3.0f},    {u"à|5_", 0.0f},         {u"la|53_19", 0.0f},
                  {u"maison|45_19", 0.0f}, {u"élève|45_17", -1.0f}, {u"élevé|205_65", -2.0f},
                  {u"est|151_23", 0.0f},   {u"l'|53_17", 0.0f},     {u"école|45_19", 0.0f}};
  Reaccentuation r(nullptr);
  FormesDico propositions;
  // The window starts at 7 in its segment: the forms' positions are the segment's.
  r.ProposeAccentuations(nullptr, "a la maison", FormesALaMaison(7), propositions, 7);
  EXPECT_EQ(Textes(propositions), std::vector<std::u16string>{u"à"});

  const FormesDico eleve = {Forme("l'", 600, 53, {17}, 0, 2),     Forme("élève", 700, 45, {17}, 2, 7),
                            Forme("élevé", 701, 205, {65}, 2, 7), Forme("est", 800, 151, {23}, 8, 11),
                            Forme("a", 92227, 151, {23}, 12, 13), Forme("à", 91365, 5, {}, 12, 13),
                            Forme("l'", 600, 53, {17}, 14, 16),   Forme("école", 900, 45, {19}, 16, 21)};
  propositions.clear();
  r.ProposeAccentuations(nullptr, "l'eleve est a l'ecole", eleve, propositions, 0);
  EXPECT_EQ(Textes(propositions), (std::vector<std::u16string>{u"élève", u"à", u"école"}));

  // Text already accented, or typed as its best form, is left alone.
  propositions.clear();
  r.ProposeAccentuations(nullptr, "à la maison", FormesALaMaison(0), propositions, 0);
  EXPECT_TRUE(propositions.empty());
  propositions.clear();
  r.ProposeAccentuations(nullptr, "maison", {Forme("maison", 500, 45, {19}, 0, 6)}, propositions, 0);
  EXPECT_TRUE(propositions.empty());
}

TEST(Reaccentuation, LeTexteTapeGardeUneMargeDeUn) {
  // «a» typed; «à» better by less than 1.0 keeps «a», by exactly 1.0 wins.
  struct Cas {
    float logProbA;
    bool propose;
  };
  for (const Cas& c : {Cas{-0.5f, false}, Cas{-0.999f, false}, Cas{-1.0f, true}, Cas{-4.0f, true}}) {
    TableFixe table{{u"a|151_23", c.logProbA}, {u"à|5_", 0.0f}, {u"la|53_19", 0.0f}, {u"maison|45_19", 0.0f}};
    Reaccentuation r(nullptr);
    FormesDico propositions;
    r.ProposeAccentuations(nullptr, "a la maison", FormesALaMaison(0), propositions, 0);
    EXPECT_EQ(!propositions.empty(), c.propose) << c.logProbA;
  }
}

TEST(Reaccentuation, UnCandidatTapeAilleursNeGardePasLeTexte) {
  // «a à»: the verb «a», typed as it is at 0, is no typed text at 2.
  TableFixe table{{u"a|151_23", 0.0f}, {u"à|5_", -0.5f}};
  Reaccentuation r(nullptr);
  FormesDico propositions;
  r.ProposeAccentuations(
      nullptr, "a à",
      {Forme("a", 92227, 151, {23}, 0, 1), Forme("a", 92227, 151, {23}, 2, 3), Forme("à", 91365, 5, {}, 2, 3)},
      propositions, 0);
  EXPECT_TRUE(propositions.empty()) << "the typed «à» is within the margin";
}

TEST(Reaccentuation, CleAbsenteCompteMoinsVingt) {
  TableFixe table{{u"à|5_", -2.5f}};
  Reaccentuation r(nullptr);
  r.PrepareTexte("a", 0);
  std::vector<SegmentAccent> segments;
  r.CollecteCandidats(nullptr, segments, {Forme("a", 92227, 151, {23}, 0, 1), Forme("à", 91365, 5, {}, 0, 1)});
  r.CherchePlusProbables(segments);
  ASSERT_EQ(r.Faisceau().size(), 2u);
  EXPECT_DOUBLE_EQ(r.Faisceau()[0].score, -20.0);  // «a|151_23» absent
  EXPECT_DOUBLE_EQ(r.Faisceau()[1].score, -2.5);
  EXPECT_TRUE(r.Faisceau()[0].gardeTapee);
  EXPECT_FALSE(r.Faisceau()[1].gardeTapee);
  EXPECT_EQ(Reaccentuation::CleProbMotCateg("élevé", 151, 65), kdt::ChaineN("élevé|151_65"));
  EXPECT_EQ(Reaccentuation::CleProbMotCateg("à", 5, 0), kdt::ChaineN("à|5_"));
}

TEST(Reaccentuation, LeFaisceauGardeCinqHypothesesDansLOrdreDeGeneration) {
  // Seven spellings of one segment, all absent from the table (tied at -20):
  // the first five generated stay.
  TableFixe table{};
  Reaccentuation r(nullptr);
  r.PrepareTexte("ete", 0);
  FormesDico formes;
  const char* graphies[] = {"été", "étê", "êté", "ète", "eté", "ét", "étè"};
  std::uint32_t no = 1;
  for (const char* g : graphies) formes.push_back(Forme(g, no++, 45, {17}, 0, 3));
  std::vector<SegmentAccent> segments;
  r.CollecteCandidats(nullptr, segments, formes);
  r.CherchePlusProbables(segments);
  ASSERT_EQ(r.Faisceau().size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(r.Faisceau()[i].candidats.back().noMot, i + 1);
  // With the typed text lacking: the best-ranked of equal scores is chosen.
  const std::vector<ChoixAccent> choix = r.ChoisitChemin();
  ASSERT_EQ(choix.size(), 2u);
  EXPECT_EQ(choix[1].first, 0);
  EXPECT_EQ(choix[1].second.noMot, 1u);
}

TEST(Reaccentuation, DecoupeEtCandidatsDeRepli) {
  Reaccentuation r(nullptr);
  // Without forms: one segment per run of non-blank characters.
  r.PrepareTexte("xy  zt", 0);
  std::vector<SegmentAccent> segments;
  r.CollecteCandidats(nullptr, segments, {});
  EXPECT_EQ(segments, (std::vector<SegmentAccent>{{0, 2}, {4, 6}}));
  const auto* xy = r.Candidats("xy");
  ASSERT_NE(xy, nullptr);
  ASSERT_EQ(xy->size(), 1u);
  EXPECT_EQ((*xy)[0].categorie, 0u);
  EXPECT_EQ((*xy)[0].noMot, 0u);
  // Leading blanks give the empty segment first; a lone dash is a symbol.
  r.PrepareTexte("  -", 0);
  r.CollecteCandidats(nullptr, segments, {});
  EXPECT_EQ(segments, (std::vector<SegmentAccent>{{0, 0}, {2, 3}}));
  const auto* tiret = r.Candidats("-");
  ASSERT_NE(tiret, nullptr);
  EXPECT_EQ((*tiret)[0].categorie, 197u);
  EXPECT_EQ((*tiret)[0].noMot, 91203u);
  ASSERT_NE(r.FormesTapees(2), nullptr);
  // One form over the whole text wins over two.
  r.PrepareTexte("pomme de terre", 0);
  r.CollecteCandidats(nullptr, segments,
                      {Forme("pomme", 1, 45, {19}, 0, 5), Forme("de", 2, 6, {}, 6, 8),
                       Forme("pomme de terre", 3, 45, {19}, 0, 14), Forme("terre", 4, 45, {19}, 9, 14)});
  EXPECT_EQ(segments, (std::vector<SegmentAccent>{{0, 14}}));
  // «du» as a determiner adds a category-6 candidate; «l'» 17 adds 19; a
  // year gets category 100.
  r.PrepareTexte("du l'1999", 0);
  r.CollecteCandidats(
      nullptr, segments,
      {Forme("du", 10, 53, {17}, 0, 2), Forme("l'", 11, 53, {17}, 3, 5), Forme("1999", 12, 73, {}, 5, 9)});
  std::vector<std::pair<std::uint32_t, int>> du, l, annee;
  for (const auto& c : *r.Candidats("du")) du.emplace_back(c.categorie, c.flexion);
  for (const auto& c : *r.Candidats("l'")) l.emplace_back(c.categorie, c.flexion);
  for (const auto& c : *r.Candidats("1999")) annee.emplace_back(c.categorie, c.flexion);
  EXPECT_EQ(du, (std::vector<std::pair<std::uint32_t, int>>{{53, 17}, {6, 0}}));
  EXPECT_EQ(l, (std::vector<std::pair<std::uint32_t, int>>{{53, 17}, {53, 19}}));
  EXPECT_EQ(annee, (std::vector<std::pair<std::uint32_t, int>>{{100, 0}}));
  // «à» and «a» share the key «a»; Reinitialise empties the tables.
  EXPECT_EQ(Reaccentuation::CleNormalisee("À"), kdt::ChaineN("a"));
  EXPECT_EQ(Reaccentuation::CleNormalisee("L’"), kdt::ChaineN("l'"));
  r.Reinitialise();
  EXPECT_EQ(r.Candidats("du"), nullptr);
  EXPECT_EQ(r.FormesTapees(0), nullptr);
}

TEST(Reaccentuation, FormesRejetees) {
  struct Cas {
    const char* regle;
    const char* texte;
    std::shared_ptr<InfoFormeDicoFrancais> forme;
    bool rejetee;
  };
  auto avec = [](std::shared_ptr<InfoFormeDicoFrancais> f, auto changement) {
    changement(*f);
    return f;
  };
  const Cas cas[] = {
      {"admise", "maison", Forme("maison", 500, 45, {19}, 0, 6), false},
      {"1 drapeau 0x1000", "maison", avec(Forme("maison", 500, 45, {19}, 0, 6), [](auto& f) { f.Info |= 0x1000; }),
       true},
      {"2 préfixe", "anti", Forme("anti", 1, 2, {}, 0, 4), true},
      {"2 longueur de préfixe", "maison",
       avec(Forme("maison", 500, 45, {19}, 0, 6), [](auto& f) { f.InfoMot->LongueurPrefixe = 1; }), true},
      {"3 mot exclu", "maison", avec(Forme("maison", 500, 45, {19}, 0, 6), [](auto& f) { f.InfoMot->Info |= 1; }),
       true},
      {"4 flexion 73", "mange", Forme("mange", 5, 151, {23, 73}, 0, 5), true},
      {"5 mot après a", "a", Forme("a", 21355, 45, {}, 0, 1), true},
      {"5 «à la»", "a la", Forme("à la", 7, 35, {}, 0, 4), true},
      {"5 sans «a»", "b", Forme("b", 21355, 45, {}, 0, 1), false},
      {"6", "x", Forme("x", 107084, 45, {}, 0, 1), true},
      {"7 «orange»", "orange", Forme("orange", 61877, 45, {}, 0, 6), true},
      {"7 autre texte", "orangé", Forme("orangé", 61877, 45, {}, 0, 6), false},
      {"8 fin «orange»", "rouge orange", Forme("rouge orange", 157925, 51, {}, 0, 12), true},
      {"9 que exclamatif", "que", Forme("que", 8, 58, {}, 0, 3), true},
      {"10 «eût»", "eut", Forme("eût", 9, 151, {23}, 0, 3), true},
      {"10 «eut»", "eut", Forme("eut", 9, 151, {23}, 0, 3), false},
      {"11 «à ce que»", "a ce que", Forme("ce que", 17847, 174, {}, 2, 8), true},
      {"11 sans «à»", "de ce que", Forme("ce que", 17847, 174, {}, 3, 9), false},
      {"12 «de la,»", "de la,", Forme("de la", 10, 6, {}, 0, 5), true},
      {"12 «de là»", "de là bas", Forme("de la", 10, 6, {}, 0, 5), true},
      {"12 «de la» suivi", "de la mer", Forme("de la", 10, 6, {}, 0, 5), false},
  };
  Reaccentuation r(nullptr);
  for (const Cas& c : cas) {
    r.PrepareTexte(c.texte, 0);
    EXPECT_EQ(r.EstFormeRejetee(c.forme.get()), c.rejetee) << c.regle;
  }
  EXPECT_TRUE(r.EstFormeRejetee(nullptr));
}

TEST(Reaccentuation, CandidatsExclusParLeContexte) {
  struct Cas {
    const char* texte;
    const char* graphie;
    int flexion;
    int debut;
    bool exclu;
  };
  const Cas cas[] = {{"a-t-il", "à", 0, 0, true},    {"a-t-il", "a", 0, 0, false}, {"ca va", "ç'", 0, 0, true},
                     {"c'a ete", "ç'", 0, 0, false}, {"a lieu", "à", 0, 0, true},  {"de 30", "dé", 0, 0, true},
                     {"la, oui", "la", 0, 0, true},  {"la,", "la", 0, 0, false},   {"mange-t-il", "mangé", 65, 0, true},
                     {"dit-il a", "a", 0, 7, true},  {"il a", "a", 0, 3, false}};
  Reaccentuation r(nullptr);
  for (const Cas& c : cas) {
    r.PrepareTexte(c.texte, 0);
    CandidatAccent candidat;
    candidat.graphie = c.graphie;
    candidat.flexion = static_cast<std::int16_t>(c.flexion);
    candidat.debut = c.debut;
    EXPECT_EQ(r.EstCandidatExclu(candidat), c.exclu) << c.texte << " / " << c.graphie;
  }
}

class FichierProbabilites : public ::testing::Test {
 protected:
  void SetUp() override {
    chemin_ = fs::temp_directory_path() /
              ("probmotcateg-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".vpc");
  }
  void TearDown() override { fs::remove(chemin_); }
  void Ecrit(const std::vector<std::pair<std::u16string, float>>& entrees) {
    kdt::TamponEcriture t;
    kdt::SerialiseurVarElias::Ecris(t, entrees.size());
    for (const auto& [cle, v] : entrees) {
      kdt::SerialiseurVarElias::Ecris(t, cle.size());
      if (t.Taille() % 2 != 0) t.EcrisOctet(0);  // keys start at even offsets
      for (char16_t u : cle) t.EcrisU16(static_cast<std::uint16_t>(u));
      t.EcrisU16(0);
      t.EcrisOctets(&v, sizeof v);
    }
    kdt::Fichier::EcrisToutAvecSomme(kdt::UniChemin(chemin_), t.Octets().data(), t.Taille());
  }
  // The file as the data build writes it, index included; `altere` changes
  // its bytes before the control trailer is added.
  void EcritAvecIndex(const std::vector<std::pair<std::u16string, float>>& entrees,
                      const std::function<void(std::vector<std::uint8_t>&)>& altere = {}) {
    kdt::TamponEcriture t;
    IndexProbMotCateg::Ecris(t, entrees);
    if (altere) altere(t.Octets());
    kdt::Fichier::EcrisToutAvecSomme(kdt::UniChemin(chemin_), t.Octets().data(), t.Taille());
  }
  fs::path chemin_;
};

TEST_F(FichierProbabilites, SeChargeSansCopieEtGardeLaPremiereOccurrence) {
  Ecrit({{u"abcd", -2.0f}, {u"abc", -1.0f}, {u"", -3.0f}, {u"abcd", -9.0f}, {u"à|5_", -0.5f}});
  kdt::FichierMMap fichier;
  TableProbMotCateg table;
  Reaccentuation::ChargeTable(kdt::UniChemin(chemin_), fichier, table);
  ASSERT_EQ(table.size(), 4u);
  EXPECT_EQ(table.at(u"abcd"), -2.0f);
  EXPECT_EQ(table.at(u""), -3.0f);
  EXPECT_EQ(table.begin()->first, u"");
  EXPECT_EQ(std::next(table.begin())->first, u"abc");
  // The keys are views into the mapping.
  const auto* cle = reinterpret_cast<const std::uint8_t*>(table.find(u"à|5_")->first.data());
  EXPECT_TRUE(cle >= fichier.Donnees() && cle < fichier.Donnees() + fichier.Taille());
  Ecrit({});
  Reaccentuation::ChargeTable(kdt::UniChemin(chemin_), fichier, table);
  EXPECT_TRUE(table.empty());
}

// Keys in file order, whether sorted or not: the table holds each key once
// (its first value), in key order.
TEST_F(FichierProbabilites, LOrdreDesClesDonneLaMemeTable) {
  const std::vector<std::vector<std::pair<std::u16string, float>>> cas = {
      {{u"maison|45_19", -1.0f}, {u"maison|45_20", -2.0f}, {u"maisonnette|45", -3.0f}, {u"z", -4.0f}},
      {{u"maison|45_20", -1.0f}, {u"maison|45_19", -2.0f}},  // out of order past the first four units
      {{u"abzd", -1.0f}, {u"abcd", -2.0f}},                    // out of order inside the first four
      {{u"abcdefgh", -1.0f}, {u"abcdefgh", -2.0f}, {u"abcdefghi", -3.0f}},
      {{u"abcdefghi", -1.0f}, {u"abcdefgh", -2.0f}},
      {{u"a\u0001", -1.0f}, {u"a\uFFFF", -2.0f}, {u"\u00E9t\u00E9", -3.0f}, {u"\uFFFFa", -4.0f}},
      {{u"\uFFFFabcd", -1.0f}, {u"a\uFFFFbcd", -2.0f}},
  };
  for (const auto& entrees : cas) {
    Ecrit(entrees);
    kdt::FichierMMap fichier;
    TableProbMotCateg table;
    Reaccentuation::ChargeTable(kdt::UniChemin(chemin_), fichier, table);
    std::map<std::u16string, float> attendu;
    for (const auto& [cle, v] : entrees) attendu.emplace(cle, v);
    ASSERT_EQ(table.size(), attendu.size());
    auto it = table.begin();
    for (const auto& [cle, v] : attendu) {
      EXPECT_EQ(std::u16string(it->first), cle);
      EXPECT_EQ(it->second, v);
      ++it;
    }
  }
}

// The file with its index answers, where it lies, what the table loaded
// from it holds: every key, nothing for the keys it lacks; a file without
// the index is not taken for one.
TEST_F(FichierProbabilites, LIndexRepondCommeLaTable) {
  const std::vector<std::vector<std::pair<std::u16string, float>>> cas = {
      {},
      {{u"", -3.0f}},
      {{u"maison|45_19", -1.0f}, {u"maison|45_20", -2.0f}, {u"maisonnette|45", -3.0f}, {u"z", -4.0f}},
      {{u"maison|45_20", -1.0f}, {u"maison|45_19", -2.0f}, {u"maison|45_20", -9.0f}},
      {{u"abcd", -2.0f}, {u"abc", -1.0f}, {u"", -3.0f}, {u"abcd", -9.0f}, {u"à|5_", -0.5f}},
      {{u"a\u0001", -1.0f}, {u"a\uFFFF", -2.0f}, {u"\u00E9t\u00E9", -3.0f}, {u"\uFFFFa", -4.0f}, {u"ab", -5.0f}},
  };
  const std::u16string absentes[] = {u"", u"a", u"abcde", u"maison|45_1", u"maison|45_190", u"zz", u"\uFFFF"};
  for (const auto& entrees : cas) {
    std::map<std::u16string, float> attendu;
    for (const auto& [cle, v] : entrees) attendu.emplace(cle, v);
    EcritAvecIndex(entrees);
    kdt::FichierMMap fichier;
    TableProbMotCateg table;
    Reaccentuation::ChargeTable(kdt::UniChemin(chemin_), fichier, table);
    ASSERT_EQ(table.size(), attendu.size());
    IndexProbMotCateg index;
    ASSERT_TRUE(index.Ouvre(fichier));
    ASSERT_EQ(index.Taille(), attendu.size());
    std::size_t i = 0;
    for (const auto& [cle, v] : attendu) {
      EXPECT_EQ(table.at(cle), v);
      const auto [vue, valeur] = index.Entree(i++);
      EXPECT_EQ(std::u16string(vue), cle);
      EXPECT_EQ(valeur, v);
      EXPECT_EQ(index.Trouve(cle), std::optional<float>(v));
    }
    for (const std::u16string& cle : absentes)
      EXPECT_TRUE(attendu.count(cle) || !index.Trouve(cle).has_value()) << cle.size();
  }
  Ecrit({{u"abc", -1.0f}});
  kdt::FichierMMap fichier(kdt::UniChemin(chemin_), kdt::FichierMMap::Controle::Somme);
  IndexProbMotCateg index;
  EXPECT_FALSE(index.Ouvre(fichier));
  EXPECT_FALSE(index.EstOuvert());
}

// An index that passes the checksum but does not fit its entries is refused
// with the file's name, when opened or at the latest when the entry is read;
// the table loaded from the file is refused too.
TEST_F(FichierProbabilites, UnIndexIncoherentEstRefuseAvecSonNom) {
  const std::vector<std::pair<std::u16string, float>> entrees = {
      {u"abc", -1.0f}, {u"maison|45_19", -2.0f}, {u"z", -3.0f}};
  const auto u32 = [](std::vector<std::uint8_t>& o, std::size_t position, std::uint32_t v) {
    std::memcpy(o.data() + position, &v, 4);
  };
  const auto lu32 = [](const std::vector<std::uint8_t>& o, std::size_t position) {
    std::uint32_t v;
    std::memcpy(&v, o.data() + position, 4);
    return v;
  };
  // Offsets of the index, and of its place i, in the written bytes.
  const auto index = [&](const std::vector<std::uint8_t>& o) { return lu32(o, o.size() - 8); };
  const std::vector<std::function<void(std::vector<std::uint8_t>&)>> alterations = {
      [&](auto& o) { u32(o, o.size() - 8, static_cast<std::uint32_t>(o.size())); },       // index past the end
      [&](auto& o) { u32(o, o.size() - 8, index(o) + 2); },                                 // misaligned index
      [&](auto& o) { u32(o, o.size() - 8, index(o) + 4); },                                 // one place short
      [&](auto& o) { u32(o, index(o), lu32(o, index(o)) + 1); },                            // first entry moved
      [&](auto& o) { u32(o, index(o) + 4, lu32(o, index(o) + 8)); },                       // offsets not increasing
      [&](auto& o) { u32(o, index(o) + 12, lu32(o, index(o) + 12) - 2); },                 // last record cut
      [&](auto& o) { o[0] = 4; },                                                           // count of entries
      [&](auto& o) { o[lu32(o, index(o) + 4)] = 2; },                                       // key length of entry 1
      [&](auto& o) { o[lu32(o, index(o) + 4) - 6] = 'x'; },                                 // terminator of entry 0
  };
  for (std::size_t a = 0; a < alterations.size(); ++a) {
    EcritAvecIndex(entrees, alterations[a]);
    bool refuse = false;
    try {
      kdt::FichierMMap fichier(kdt::UniChemin(chemin_), kdt::FichierMMap::Controle::Somme);
      IndexProbMotCateg index;
      if (index.Ouvre(fichier))
        for (std::size_t i = 0; i < index.Taille(); ++i) index.Entree(i);
    } catch (const kdt::exceptions::Exception& e) {
      refuse = true;
      EXPECT_NE(std::string(e.what()).find(chemin_.filename().string()), std::string::npos) << e.what();
    }
    EXPECT_TRUE(refuse) << a;
    kdt::FichierMMap fichier;
    TableProbMotCateg table;
    EXPECT_THROW(Reaccentuation::ChargeTable(kdt::UniChemin(chemin_), fichier, table), kdt::exceptions::Exception)
        << a;
  }
}

// Offsets that do not grow by a record are refused when the file is opened,
// wherever they sit among many entries (first, inside a run of four, last).
TEST_F(FichierProbabilites, DesOffsetsSansPlaceSontRefusesALOuverture) {
  std::vector<std::pair<std::u16string, float>> entrees;
  for (int i = 0; i < 50; ++i)
    entrees.push_back({u"cle" + std::u16string(1, static_cast<char16_t>(u'A' + i / 26)) +
                           std::u16string(1, static_cast<char16_t>(u'a' + i % 26)),
                       -static_cast<float>(i)});
  EcritAvecIndex(entrees);
  {
    kdt::FichierMMap fichier(kdt::UniChemin(chemin_), kdt::FichierMMap::Controle::Somme);
    IndexProbMotCateg index;
    ASSERT_TRUE(index.Ouvre(fichier));
    EXPECT_EQ(index.Trouve(u"cleBa"), std::optional<float>(-26.0f));
  }
  for (std::size_t place : {1u, 2u, 4u, 5u, 21u, 48u, 49u, 50u}) {
    EcritAvecIndex(entrees, [place](std::vector<std::uint8_t>& o) {
      std::uint32_t index, avant;
      std::memcpy(&index, o.data() + o.size() - 8, 4);
      std::memcpy(&avant, o.data() + index + 4 * (place - 1), 4);
      const std::uint32_t trop = avant + 6;  // one byte short of the smallest record
      std::memcpy(o.data() + index + 4 * place, &trop, 4);
    });
    kdt::FichierMMap fichier(kdt::UniChemin(chemin_), kdt::FichierMMap::Controle::Somme);
    IndexProbMotCateg index;
    EXPECT_THROW(index.Ouvre(fichier), kdt::exceptions::Exception) << place;
    EXPECT_FALSE(index.EstOuvert()) << place;
  }
}

TEST_F(FichierProbabilites, UnFichierTronqueOuAltereEstRefuseAvecSonNom) {
  Ecrit({{u"maison|45_19", -1.0f}, {u"à|5_", -0.5f}});
  std::string octets;
  {
    std::ifstream f(chemin_, std::ios::binary);
    octets.assign(std::istreambuf_iterator<char>(f), {});
  }
  const std::string tronque = octets.substr(0, octets.size() - 5);
  std::string altere = octets;
  altere[6] = static_cast<char>(altere[6] ^ 0x10);
  for (const std::string& contenu : {tronque, altere}) {
    {
      std::ofstream f(chemin_, std::ios::binary | std::ios::trunc);
      f << contenu;
    }
    kdt::FichierMMap fichier;
    TableProbMotCateg table;
    try {
      Reaccentuation::ChargeTable(kdt::UniChemin(chemin_), fichier, table);
      ADD_FAILURE() << "accepted";
    } catch (const kdt::exceptions::Exception& e) {
      EXPECT_NE(std::string(e.what()).find(chemin_.filename().string()), std::string::npos) << e.what();
    }
  }
}

// ---- The analyser's pass: the held-back accented reading the restorer
// chooses becomes an exact one.

// A sentence with the analyser in state 7 over it and a parser side that
// lends the restorer.
struct PhraseAccents : essai::Phrase {
  explicit PhraseAccents(std::initializer_list<const char*> mots) : essai::Phrase(mots) {
    relais.MetsReaccentuation(&reaccentuation);
    analex.MetsAnalyseur(&relais);
    analex.PrepareTexteSegment();
    analex.MetsEtat(7);
  }
  // A reading of the token at `p` typed as the token, whose form has the
  // inflection (0: none).
  Mot* Ajoute(const char* forme, std::uint16_t categorie, int p, int flexion, std::int32_t noMot, int origine = 0) {
    Mot* m = essai::Lecture(&analex, forme, categorie, {}, p, p + 1, 0, noMot);
    m->MetsTexte(phrase->Jeton(p).texte);
    m->MetsTraitLexical25(true);
    m->MetsOrigine(origine);
    m->DonneInfoForme()->Info = 3;
    if (flexion) m->DonneInfoForme()->NosFlexions[0].NoFlexion = static_cast<std::uint8_t>(flexion);
    analex.InsereLecture(m);
    return m;
  }
  int Analyse() { return analex.Analyse(nullptr, segment.get()); }
  Reaccentuation reaccentuation{nullptr};
  RelaisAnalyseurSimple relais{nullptr};
};

const std::int32_t kNoA = DonneNoMotPourMotFixe(MotFixeAPrep);

// «a la maison»: the held-back «à» (origin 3) is kept when the restorer
// prefers it, and only then; a reading not held back is not touched.
TEST(ProposeReaccentuations, GardeLeAAccentueChoisi) {
  struct Cas {
    float logProbVerbe;  // «a» of «avoir»
    int origineA;        // of the «à» reading
    int origineApres;
    bool marque;
  };
  const Cas cas[] = {{-3.0f, 3, 0, true}, {0.0f, 3, 3, false}, {-3.0f, 2, 2, false}};
  for (const Cas& c : cas) {
    TableFixe table{{u"a|151_23", c.logProbVerbe}, {u"à|5_", 0.0f}, {u"la|53_19", 0.0f}, {u"maison|45_19", 0.0f}};
    PhraseAccents p({"a", "la", "maison"});
    Mot* verbe = p.Ajoute("a", 151, 0, 23, 92227);
    Mot* a = p.Ajoute("à", 5, 0, 0, kNoA, c.origineA);
    p.Ajoute("la", 53, 1, 19, 400);
    p.Ajoute("maison", 45, 2, 19, 500);
    ASSERT_TRUE(a->EstMotFixe(MotFixeAPrep));
    p.Analyse();
    EXPECT_EQ(a->DonneOrigine(), c.origineApres) << c.logProbVerbe << " " << c.origineA;
    EXPECT_EQ(a->ATraitLexical70(), c.marque) << c.logProbVerbe << " " << c.origineA;
    EXPECT_FALSE(verbe->ATraitLexical70());
    EXPECT_EQ(verbe->DonneOrigine(), 0);
  }
}

// The readings left alone even when chosen: an «à» after a number, a past
// participle in «é» right after «ont»; the same participle after «a» is kept.
TEST(ProposeReaccentuations, LecturesExclues) {
  TableFixe table{{u"a|151_23", -3.0f}, {u"à|5_", 0.0f}};
  {
    PhraseAccents p({"3", "a", "maison"});
    p.Ajoute("3", 69, 0, 0, 1);
    p.Ajoute("a", 151, 1, 23, 92227);
    Mot* a = p.Ajoute("à", 5, 1, 0, kNoA, 3);
    p.Ajoute("maison", 45, 2, 19, 500);
    p.Analyse();
    EXPECT_NE(a->DonneOrigine(), 0);
    EXPECT_FALSE(a->ATraitLexical70());
  }
  for (const char* auxiliaire : {"ont", "a"}) {
    const bool exclu = std::string(auxiliaire) == "ont";
    PhraseAccents p({"ils", auxiliaire, "ete"});
    p.Ajoute("ils", 113, 0, 0, 2);
    p.Ajoute(auxiliaire, 206, 1, 0, 3);
    Mot* ete = p.Ajoute("été", 205, 2, 0, 6, 3);
    ete->MetsTraitLexical66(true);  // a phonetic reading
    p.Analyse();
    // Held back, the excluded one may still be handed over later (origin 2).
    EXPECT_EQ(ete->DonneOrigine() == 0, !exclu) << auxiliaire;
    EXPECT_EQ(ete->ATraitLexical70(), !exclu) << auxiliaire;
  }
}

}  // namespace
