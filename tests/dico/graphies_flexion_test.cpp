// Spellings of a word for an inflection under the spelling-reform choice,
// the French ordering of forms and the forms adding themselves to a list.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <span>
#include <tuple>

#include "dico/formes/compare_forme_francais.h"
#include "dico/formes/graphies_flexion.h"
#include "dico/formes/liste_resultats.h"
#include "dico_test.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"

namespace {

using namespace rdico;
namespace pos = reglages_fr::pos;

// Pairs by (word, variant, inflection), given as spellings.
class SourceTable : public SourceGraphiesFlexion {
 public:
  std::map<std::tuple<std::uint32_t, std::uint8_t, std::uint16_t>, ListePairesGraphies> paires;
  // Gathers the pairs of each variant into one list. The map sorts its keys by word, then variant,
  // so variant 0 comes before variant 1: word 50 with inflection 18 gives "oignons", then
  // "ognons". The expected lists below depend on that order. The output is cleared first, so a
  // miss leaves it empty.
  bool DonneFlexionsPourNoMot(std::uint32_t mot, std::uint16_t flexion, ListePairesGraphies& sortie) const override {
    sortie.clear();
    for (const auto& [clef, liste] : paires)
      if (std::get<0>(clef) == mot && std::get<2>(clef) == flexion)
        sortie.insert(sortie.end(), liste.begin(), liste.end());
    return !sortie.empty();
  }
  bool DonneFlexionsPourNoMotNoVar(std::uint32_t mot, std::uint8_t v, std::uint16_t flexion,
                                   ListePairesGraphies& sortie) const override {
    // Exact key, without falling back on another variant. On a miss the output keeps what it held,
    // unlike the method above, so the return value has to be tested first.
    auto it = paires.find({mot, v, flexion});
    if (it == paires.end()) return false;
    sortie = it->second;
    return true;
  }
};

class GraphiesFlexion : public ::testing::Test {
 protected:
  // Each spelling used in a pair needs its row here, since Paire() looks up its form number in
  // this dictionary.
  GraphiesFlexion()
      : dico_({{"chats", 60, "chat", 45, {18}},
               {"chatz", 60, "chat", 45, {18}},
               {"chat", 60, "", 45, {17}},
               {"ognon", 50, "oignon", 45, {17}},
               {"ognons", 50, "oignon", 45, {18}},
               {"oignon", 50, "", 45, {17}},
               {"oignons", 50, "oignon", 45, {18}}}) {
    ContextePerso& c = dico_.Contexte();
    // The search must be installed before the first call to Paire(), which fetches it back from
    // the context. The unique pointer gives up ownership to a shared one of the interface type.
    c.InstalleRechercheDico(1, std::shared_ptr<InterfaceRechercheDico>(dico_.Ouvre().release()));
    auto reglages = std::make_shared<ReglagesFR>(c);
    reglages_ = reglages.get();
    c.InstalleReglages(1, reglages, true);
    // Second value of a pair: 1 for the traditional spelling, 2 for the rectified one, so 3 suits
    // both modes; 4 marks the pair for the selector. In word 60 "chatz" stands before "chats", so
    // the first spelling changes with the selector.
    source_.paires[{50, 0, 0}] = {Paire("oignon", 1)};
    source_.paires[{50, 1, 0}] = {Paire("ognon", 2)};
    source_.paires[{50, 0, 18}] = {Paire("oignons", 1)};
    source_.paires[{50, 1, 18}] = {Paire("ognons", 2)};
    source_.paires[{60, 0, 18}] = {Paire("chatz", 3), Paire("chats", 3 | 4)};
    InstalleSourceGraphiesFlexion(&source_);
  }
  // The installed source is global and points into this fixture, so it is withdrawn before source_
  // is destroyed.
  ~GraphiesFlexion() override { InstalleSourceGraphiesFlexion(nullptr); }

  // Pairs carry form numbers, not text: the spelling is turned into its number in the dictionary,
  // and the code under test goes back from the number to the spelling.
  PaireGraphieFlexion Paire(const char* s, std::uint8_t drapeaux) {
    auto* r = dynamic_cast<RechercheDicoGrimoireFrancais*>(dico_.Contexte().DonneRechercheDicoLangue(1));
    return {static_cast<std::uint32_t>(StructureDe(*r).NoFormePourForme(kdt::ChaineN(s))), drapeaux};
  }
  // Runs the listing and converts the result to plain strings for comparison with literals.
  // Variant 255 stands for no variant in particular: word 50 then yields the pairs of variants 0
  // and 1.
  std::vector<std::string> Liste(const IdentiteFlexion& mot, std::uint16_t n, std::uint8_t v, int mode,
                                 bool selecteur = false) {
    std::vector<kdt::ChaineN> l;
    DonneGraphiesFlexion(mot, l, &dico_.Contexte(), n, v, mode, selecteur);
    std::vector<std::string> r;
    for (auto& s : l) r.push_back(s.PreteUTF8());
    return r;
  }
  void Choix(int choix, int ambiguite = 0) {
    reglages_->Mets(pos::kRectificationChoixRectificationOrthographe, std::int32_t{choix});
    reglages_->Mets(pos::kRectificationChoixAmbiguiteRectification, std::int32_t{ambiguite});
  }
  static IdentiteFlexion Mot(std::uint32_t no, std::uint8_t variante = 0) {
    // The identity holds the address of the dictionary's name, so that name must outlive it, as
    // the constant does.
    return {&kIdentDicoPlumeralFR, no, 0, variante, false, false};
  }

  DicoTest dico_;
  // Borrowed from the shared settings installed in the context; Choix() changes them through this
  // pointer, and the next call sees the new values.
  ReglagesFR* reglages_ = nullptr;
  SourceTable source_;
};

using V = std::vector<std::string>;

TEST_F(GraphiesFlexion, ModeSelonLesReglages) {
  const struct {
    int choix, ambiguite, modeOrthographe, modeGraphies;
    // Choices 0 and 1 fix both modes; the first row shows that ambiguity 1 does not alter choice
    // 0. Choice 2 admits both spellings, so the spellings mode is 0 and the ambiguity setting
    // decides the other mode: 0 gives 1, 1 gives 2.
    V graphies;
  } cas[] = {{0, 1, 1, 1, {"oignons"}},
             {1, 0, 2, 2, {"ognons"}},
             {2, 0, 1, 0, {"oignons", "ognons"}},
             {2, 1, 2, 0, {"oignons", "ognons"}}};
  for (const auto& c : cas) {
    Choix(c.choix, c.ambiguite);
    EXPECT_EQ(DonneModeOrthographe(&dico_.Contexte()), c.modeOrthographe) << c.choix << c.ambiguite;
    EXPECT_EQ(DonneModeGraphies(&dico_.Contexte()), c.modeGraphies) << c.choix;
    // Mode 4 takes the mode from the settings, so the same call gives a different list from row to
    // row.
    EXPECT_EQ(Liste(Mot(50), 18, 255, 4), c.graphies) << c.choix;
  }
  // Without a context there are no settings to read, and the result is 0, the mode that filters
  // neither spelling out.
  EXPECT_EQ(DonneModeGraphies(nullptr), 0);
}

TEST_F(GraphiesFlexion, VariantesEtSelecteur) {
  // The rectified-only variant listed in the traditional spelling: the
  // traditional spellings of every variant.
  EXPECT_EQ(Liste(Mot(50, 1), 18, 1, 1), V{"oignons"});
  // The variant's own pair, flagged 2, suits modes 2 and 0, so the other variants are not
  // consulted and "oignons" stays out even in mode 0.
  EXPECT_EQ(Liste(Mot(50, 1), 18, 1, 2), V{"ognons"});
  EXPECT_EQ(Liste(Mot(50, 1), 18, 1, 0), V{"ognons"});
  // Selector: its pairs only; with none carrying it, every pair of the mode.
  EXPECT_EQ(Liste(Mot(60), 18, 255, 0, true), V{"chats"});
  // With the selector off, the pair flagged 4 is left out: "chatz" alone, not both spellings.
  EXPECT_EQ(Liste(Mot(60), 18, 255, 0, false), V{"chatz"});
  EXPECT_EQ(Liste(Mot(50), 18, 255, 0, true), (V{"oignons", "ognons"}));
  // The first spelling is the list's first, the selector's fallback included.
  for (std::uint32_t mot : {50u, 60u})
    for (bool selecteur : {false, true})
      EXPECT_EQ(DonnePremiereGraphie(Mot(mot), &dico_.Contexte(), 18, 0, selecteur).PreteUTF8(),
                Liste(Mot(mot), 18, 255, 0, selecteur).front())
          << mot << selecteur;
  // No inflection 20, another dictionary, no source.
  EXPECT_TRUE(DonnePremiereGraphie(Mot(50), &dico_.Contexte(), 20, 0, false).EstNulle());
  // A named variable, because the identity keeps its address. The word number exists in the
  // source, so the empty list comes from the dictionary's name.
  const kdt::ChaineN autre("Perso");
  EXPECT_TRUE(Liste({&autre, 50, 0, 0, false, false}, 18, 255, 0).empty());
  InstalleSourceGraphiesFlexion(nullptr);
  EXPECT_TRUE(Liste(Mot(50), 18, 255, 0).empty());
}

// Several inflections at once give what each gives alone, whatever the mode,
// the selector, the case adjustment or a missing inflection.
TEST_F(GraphiesFlexion, PremieresGraphiesCommeUneAUne) {
  // Inflection 18 comes twice, to show that a repeated request is answered in both places; 20 is
  // in no pair, and 0 exists for word 50 but not for word 60.
  const std::uint16_t flexions[] = {18, 0, 20, 18};
  const IdentiteFlexion mots[] = {Mot(50), Mot(60), {&kIdentDicoPlumeralFR, 60, 0, 0, true, false},
                                  {&kIdentDicoPlumeralFR, 77, 50, 0, false, false}};
  for (const IdentiteFlexion& mot : mots)
    for (int mode : {0, 1, 2, 4})
      for (bool selecteur : {false, true}) {
        std::array<kdt::ChaineN, 4> graphies;
        // Filled beforehand so that an unwritten slot shows: a missing inflection must set its
        // slot to null, not leave "reste" there.
        graphies.fill(kdt::ChaineN("reste"));
        DonnePremieresGraphies(mot, &dico_.Contexte(), flexions, mode, selecteur, graphies);
        for (std::size_t k = 0; k < graphies.size(); ++k)
          EXPECT_EQ(graphies[k], DonnePremiereGraphie(mot, &dico_.Contexte(), flexions[k], mode, selecteur))
              << mot.NoMot << " " << mode << selecteur << " " << flexions[k];
      }
  InstalleSourceGraphiesFlexion(nullptr);
  std::array<kdt::ChaineN, 2> graphies{kdt::ChaineN("reste"), kdt::ChaineN("reste")};
  DonnePremieresGraphies(Mot(50), &dico_.Contexte(), std::span(flexions).first(2), 0, false, graphies);
  EXPECT_TRUE(graphies[0].EstNulle() && graphies[1].EstNulle());
}

TEST_F(GraphiesFlexion, CasseDesGentilesEtPremiereGraphie) {
  auto f = std::make_shared<InfoFormeDicoFrancais>();
  f->NoMot = 60;
  f->InfoMot->IdentDico = kIdentDicoPlumeralFR;
  f->InfoMot->NoCateg = 45;
  f->InfoMot->Info = 1u << 22;  // case adjusted: noun with a capital initial
  // Word 60 gives "chatz" first, and category 45 with bit 22 set raises its initial. The same
  // entry is then changed to category 51 to show that the category decides the case.
  EXPECT_EQ(f->DonnePremiereGraphiePourFlexion(&dico_.Contexte(), 18), kdt::ChaineN("Chatz"));
  f->InfoMot->NoCateg = 51;  // the adjective: lower case
  std::vector<kdt::ChaineN> l;
  f->DonneGraphiesFlexion(l, &dico_.Contexte(), 18, 255, 0, true);
  EXPECT_EQ(l, std::vector<kdt::ChaineN>{kdt::ChaineN("chats")});
}

// ---- Ordering

std::shared_ptr<InfoFormeDicoFrancais> Forme(const char* s, std::uint16_t categ, std::uint8_t flexion = 255,
                                             std::uint8_t cout = 0) {
  auto f = std::make_shared<InfoFormeDicoFrancais>();
  f->Forme = kdt::ChaineN(s);
  f->InfoMot->NoCateg = categ;
  f->NosFlexions[0].NoFlexion = flexion;
  f->Cout = cout;
  return f;
}

TEST(CompareInfoFormeDicoFrancais, CategorieFavoriseeCoutCollationEtDescription) {
  OptionsRechercheDico sans;
  // The text searched for is part of the ordering: the "!" of "ah!" favours category 1, which "ah"
  // does not.
  CompareInfoFormeDicoFrancais simple(nullptr, kdt::ChaineN("ah"), sans);
  EXPECT_EQ(simple.CategorieFavorisee(), 0);
  CompareInfoFormeDicoFrancais exclamation(nullptr, kdt::ChaineN("ah!"), sans);
  EXPECT_EQ(exclamation.CategorieFavorisee(), 1);
  OptionsRechercheDico verbe;
  verbe.Mets(FavoriseVerbe, 0);
  // The option's value counts, not its presence: set to 0 it favours nothing.
  EXPECT_EQ(CompareInfoFormeDicoFrancais(nullptr, kdt::ChaineN("a"), verbe).CategorieFavorisee(), 0);
  verbe.Mets(FavoriseVerbe, 1);
  EXPECT_EQ(CompareInfoFormeDicoFrancais(nullptr, kdt::ChaineN("a"), verbe).CategorieFavorisee(), 151);

  auto interjection = Forme("zut", 1), nom = Forme("abbé", 45);
  EXPECT_TRUE(simple.Compare(*nom, *interjection));
  // The favoured category outranks the alphabet: "zut" passes before "abbé".
  EXPECT_TRUE(exclamation.Compare(*interjection, *nom));
  EXPECT_FALSE(exclamation.Compare(*nom, *interjection));
  EXPECT_TRUE(simple.Compare(*Forme("zut", 45, 255, 0), *Forme("abbé", 45, 255, 1)));  // fewer errors first
  // French-Canadian collation: accents weighed from the end, lower case first.
  const char* ordre[] = {"cote", "côte", "coté", "côté", "Côté", "cotes"};
  // Neighbours are compared both ways, so a tie would fail too. "côte" precedes "coté" because the
  // final e is weighed before the o, and "cotes" comes last because letters count before accents.
  for (std::size_t i = 0; i + 1 < std::size(ordre); ++i) {
    EXPECT_TRUE(simple.Compare(*Forme(ordre[i], 45), *Forme(ordre[i + 1], 45))) << ordre[i];
    EXPECT_FALSE(simple.Compare(*Forme(ordre[i + 1], 45), *Forme(ordre[i], 45))) << ordre[i];
  }
  // One spelling: the descriptions decide; equal ones leave the forms unordered.
  EXPECT_NE(simple.Compare(*Forme("porte", 45, 19), *Forme("porte", 151, 21)),
            simple.Compare(*Forme("porte", 151, 21), *Forme("porte", 45, 19)));
  // A form never precedes its equal, as a sort's comparison function requires.
  EXPECT_FALSE(simple.Compare(*Forme("porte", 45, 19), *Forme("porte", 45, 19)));
  auto copie = exclamation.Clone();
  EXPECT_EQ(copie->CategorieFavorisee(), 1);
  EXPECT_EQ(copie->Texte(), kdt::ChaineN("ah!"));
}

TEST(ListeResultats, UneFormeSAjouteElleMeme) {
  ListeFormesDico l;
  CompareInfoFormeDicoFrancais tri(nullptr, kdt::ChaineN("x"), {});
  // The list writes into l and the lambda refers to tri, so both are declared first and outlive
  // it.
  ListeResultatsDico liste(l, [&](const InfoFormeDico& a, const InfoFormeDico& b) { return tri.Compare(a, b); });
  Forme("Parisien", 67)->AjouteAuxResultatsLimites(liste, 5);
  // A single form of category 67 adds two entries, within the limit of 5.
  EXPECT_EQ(l.size(), 2u);
  l.clear();
  // The dearer form goes in first; otherwise the replacement would not be exercised.
  for (std::uint8_t cout : {3, 2}) {
    auto a = Forme("a", 45, 255, cout);
    a->NoMot = 9;
    a->AjouteAuxResultats(liste, true);  // the cheaper form of the word replaces the other
  }
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0]->DonneCout(), 2);
  InfoFormeDicoFrancais seule;
  // A form adds itself through a shared pointer to itself, so one living on the stack cannot be
  // added: forms have to be created by make_shared.
  EXPECT_THROW(seule.AjouteAuxResultats(liste, false), std::bad_weak_ptr);
}

}  // namespace
