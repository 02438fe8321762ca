// The missing-word detector: its class description, its answers to the
// lexical analyser, its prediction threshold and its life cycle.
#include "analex/detecteur_mots_manquants.h"
#include "commun/fichier_temporaire.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kdt/exceptions.h"
#include "kdt/fichiers.h"
#include "verbule/contexte_perso.h"
#include "verbule/emplacement_fichiers.h"

namespace fs = std::filesystem;
using AnalyseNeuronale::DetectionMotsManquantsFR;
using AnalyseNeuronale::Jeton;

namespace {

// The content of a class description file, with its fields in the order `Octets` writes them: the
// homophone lists go from type 3 down to type 1. A default one is still a full description, made
// of zero pre-sizes and empty lists.
struct Description {
  std::uint64_t preTailleNoms = 0;
  std::vector<const char*> noms;
  std::uint64_t preTailleHomophones = 0;
  std::vector<const char*> type3, type2, type1;
};

// Each list is written as its length followed by its strings, so an empty list still takes up its
// count.
std::vector<std::uint8_t> Octets(const Description& d) {
  kdt::TamponEcriture t;
  auto liste = [&t](const std::vector<const char*>& l) {
    kdt::SerialiseurVarElias::Ecris(t, l.size());
    for (const char* s : l) kdt::SerialiseChaine::Ecris(t, kdt::ChaineN(s));
  };
  kdt::SerialiseurVarElias::Ecris(t, d.preTailleNoms);
  liste(d.noms);
  kdt::SerialiseurVarElias::Ecris(t, d.preTailleHomophones);
  liste(d.type3);
  liste(d.type2);
  liste(d.type1);
  return t.Octets();
}

// The bytes live only in this function, so `Lis` runs before the detector is returned. The two
// null arguments leave it without a model, which is why `CodeEtat` answers 500.
DetectionMotsManquantsFR Detecteur(const Description& d) {
  const std::vector<std::uint8_t> o = Octets(d);
  kdt::TamponMemoire flux(o.data(), o.size(), "types");
  auto infos = std::make_shared<DetectionMotsManquantsFR::InfosTypes>();
  infos->Lis(flux);
  return DetectionMotsManquantsFR(nullptr, nullptr, std::move(infos));
}

// `type` picks the homophone list and `index` the word in it, from 0. The text only matters to
// `FiltreJeton`.
Jeton Prediction(std::int32_t type, std::uint8_t index, const char* texte = "") {
  Jeton j;
  j.classe = type;
  j.alternative = index;
  j.texte = kdt::ChaineN(texte);
  return j;
}

// The pre-sizes 7 and 2 differ on purpose from the three names and three homophone lists that
// follow.
const Description kDescription = {7,          {"rien", "virgule", "de"},      2, {"où", "ou"},
                                  {"a", "à"}, {"", "le", "la", "qu'il", "de"}};

TEST(DetecteurMotsManquants, MotAInsererEtNomsDeClasses) {
  const DetectionMotsManquantsFR d = Detecteur(kDescription);
  struct Cas {
    std::int32_t type;
    std::uint8_t index;
    const char* mot;
  };
  // Type 1, index 3 is "qu'il", of which only "qu" is inserted. Type 3, index 0 gives "où", which
  // holds only if the lists are read from type 3 down.
  for (const Cas& c : {Cas{1, 3, "qu"}, Cas{1, 2, "la"}, Cas{1, 4, "de"}, Cas{2, 1, "à"}, Cas{3, 0, "où"}})
    EXPECT_EQ(d.DonneMotAInserer(Prediction(c.type, c.index)), kdt::ChaineN(c.mot)) << c.type << "/" << int(c.index);
  // Type 2 has two words, so index 2 is the first one out of range; type 4 has no list.
  EXPECT_THROW(d.DonneMotAInserer(Prediction(2, 2)), kdt::exceptions::IndexHorsBorne);
  EXPECT_THROW(d.DonneMotAInserer(Prediction(4, 0)), kdt::exceptions::IndexHorsBorne);
  // Checked after the look-up of type 4, which would have made this 4 had it added an entry.
  EXPECT_EQ(d.Infos().homophones.size(), 3u) << "a missing type is not inserted";
  EXPECT_EQ(d.DonneNomClasse(1), kdt::ChaineN("virgule"));
  EXPECT_EQ(d.Infos().nomsClasses.size(), 3u) << "the pre-size has no effect";
  EXPECT_THROW(d.DonneNomClasse(3), kdt::exceptions::IndexHorsBorne);
  EXPECT_THROW(d.DonneNomClasse(-1), kdt::exceptions::IndexHorsBorne);
  EXPECT_EQ(d.CodeEtat(), 500) << "no interpreter";
}

TEST(DetecteurMotsManquants, DescriptionVideOuEndommagee) {
  const DetectionMotsManquantsFR vide = Detecteur({});
  EXPECT_THROW(vide.DonneNomClasse(0), kdt::exceptions::IndexHorsBorne);
  for (std::int32_t type : {1, 2, 3})
    EXPECT_THROW(vide.DonneMotAInserer(Prediction(type, 0)), kdt::exceptions::IndexHorsBorne);
  const std::vector<std::uint8_t> o = Octets(kDescription);
  // Nothing at all, a cut before the names are complete, and a cut of just the last byte: a
  // description short by one byte must throw too.
  for (std::size_t n : {std::size_t{0}, std::size_t{3}, o.size() - 1}) {
    kdt::TamponMemoire flux(o.data(), n, "types");
    DetectionMotsManquantsFR::InfosTypes infos;
    EXPECT_THROW(infos.Lis(flux), kdt::exceptions::Exception) << n;
  }
}

TEST(DetecteurMotsManquants, FiltreJeton) {
  const DetectionMotsManquantsFR d = Detecteur(kDescription);
  EXPECT_TRUE(d.FiltreJeton(Prediction(1, 3, " qui ")));
  EXPECT_FALSE(d.FiltreJeton(Prediction(1, 2, " qui ")));
  // Type 2 has no index 3, yet the filter answers no where `DonneMotAInserer` would throw.
  EXPECT_FALSE(d.FiltreJeton(Prediction(2, 3, "qui")));
  EXPECT_FALSE(d.FiltreJeton(Prediction(1, 3, "quoi")));
}

TEST(DetecteurMotsManquants, SeuilDesPredictions) {
  const DetectionMotsManquantsFR d = Detecteur(kDescription);
  Jeton a, b, c;
  std::vector<Jeton*> jetons = {&a, &b, &c};
  // One row of three class scores per token. The best of `b` is class 1 at 0.10, under the
  // threshold, so it falls back to 0; `c` has 0.3 for class 1, over the threshold, but 0.6 for
  // class 0 wins.
  const float scores[] = {0.05f, 0.11f, 0.02f, 0.05f, 0.10f, 0.02f, 0.6f, 0.3f, 0.1f};
  d.DonnePredictionsJeton()(jetons, scores, 3, 3);
  EXPECT_EQ(a.alternative, 1);
  EXPECT_EQ(b.alternative, 0) << "below 0.11";
  EXPECT_EQ(c.alternative, 0) << "class 0 is the best";
  // The plain maximum on the same scores gives `b` its class 1 back, so the 0 above came from the
  // threshold alone.
  AnalyseNeuronale::ArgMaxJeton(jetons, scores, 3, 3);
  EXPECT_EQ(b.alternative, 1);
}

TEST(DetecteurMotsManquants, ChaqueInitialisationInstalleUnNouveauDetecteur) {
  const fs::path dossier = CheminTemporaire("detecteur-mots-manquants");
  fs::remove_all(dossier);
  fs::create_directories(dossier / "Dicos");
  EmplacementFichiers::MetsRepertoireDonnees(kdt::UniChemin(dossier));
  // The stream closes when the lambda returns, so the file is complete before the detector is
  // created from it.
  auto ecrit = [&dossier](const std::vector<std::uint8_t>& o) {
    std::ofstream f(dossier / "Dicos" / kNomTypesDetectionMotsManquantsNeuronaleFR, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(o.data()), static_cast<std::streamsize>(o.size()));
  };
  ContextePerso contexte;
  ecrit(Octets({0, {"x"}, 0, {}, {}, {}}));
  CreeDetecteurMotsManquants(contexte);
  // Stops the test here if nothing was installed, as the next lines dereference the detector.
  ASSERT_TRUE(DetecteurMotsManquantsExiste());
  EXPECT_EQ(DonneDetecteurMotsManquants()->DonneNomClasse(0), kdt::ChaineN("x"));
  EXPECT_EQ(DonneDetecteurMotsManquants()->CodeEtat(), 500) << "no model";
  ecrit(Octets({0, {"y"}, 0, {}, {}, {}}));
  CreeDetecteurMotsManquants(contexte);
  EXPECT_EQ(DonneDetecteurMotsManquants()->DonneNomClasse(0), kdt::ChaineN("y"));
  // A single byte cannot hold a whole description: the creation throws, and the detector read from
  // "y" must still answer.
  ecrit({0x05});
  EXPECT_THROW(CreeDetecteurMotsManquants(contexte), kdt::exceptions::Exception);
  EXPECT_EQ(DonneDetecteurMotsManquants()->DonneNomClasse(0), kdt::ChaineN("y")) << "the previous one stays";
  // The data folder is a process-wide setting, so it is reset before the folder it names is
  // deleted.
  EmplacementFichiers::MetsRepertoireDonnees(kdt::UniChemin());
  fs::remove_all(dossier);
}

}  // namespace
