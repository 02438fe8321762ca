// Fixtures of the lexical analyser's tests: a small main dictionary written
// to a temporary folder and installed in a context, a counting wrapper of its
// search, and a sentence analysed by an Analex with a simple parser side.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "analex/analex.h"
#include "analex/relais_analyseur_simple.h"
#include "commun/chemins_test.h"
#include "dico/ecriture/ecrivain_dico_grimoire.h"
#include "dico/recherche_dico_grimoire_francais.h"
#include "mots/mot.h"
#include "verbule/contexte_perso.h"
#include "verbule/phrase.h"

// One form of one word (the first row of a word gives its category).
struct FormeTest {
  std::string forme;
  std::uint32_t noMot;
  std::string lemme;
  std::uint16_t categ;
  std::vector<std::uint8_t> flexions = {};
  std::vector<std::uint16_t> traits = {};
  std::vector<std::pair<std::uint16_t, std::string>> textes = {};  // attributes with a text
  std::int8_t frequence = 50;                                      // usage value of the word: a usual one unless said
  std::vector<std::uint16_t> infos = {};  // inflection information of the word (Mot::DonneInfoFlexion)
};

// The words of «Les enfants mangent des pommes.» and the given ones.
inline std::vector<FormeTest> AvecFormesDeBase(std::vector<FormeTest> autres) {
  std::vector<FormeTest> f = {
      {"les", 10, "", 53, {18, 20}},           {"les", 11, "", 148, {18, 20}},
      {"enfants", 20, "enfant", 45, {18, 20}}, {"mangent", 30, "manger", 151, {26, 50}},
      {"des", 40, "", 53, {18, 20}},           {"pommes", 50, "pomme", 45, {20}},
      {"pomme", 50, "pomme", 45, {19}},        {".", 60, "", 180},
  };
  f.insert(f.end(), autres.begin(), autres.end());
  return f;
}

// Counts the searches, then asks the real search.
class RechercheComptee : public rdico::InterfaceRechercheDico {
 public:
  explicit RechercheComptee(std::shared_ptr<rdico::InterfaceRechercheDico> r) : r_(std::move(r)) {}
  void DonneMotsAvecListe(const std::vector<kdt::ChaineN>& f, const rdico::OptionsRechercheDico& o,
                          rdico::ListeFormesDico& res, rdico::DelegueInterruptionRecherche* d) const override {
    ++nb;
    r_->DonneMotsAvecListe(f, o, res, d);
  }
  kdt::ChaineN DonneTexteNoMot(std::uint32_t noMot) const override { return r_->DonneTexteNoMot(noMot); }
  mutable int nb = 0;
  // The search it counts.
  std::shared_ptr<rdico::InterfaceRechercheDico> Base() const { return r_; }

 private:
  std::shared_ptr<rdico::InterfaceRechercheDico> r_;
};

class DicoAnalexTest {
 public:
  explicit DicoAnalexTest(const std::vector<FormeTest>& formes) {
    std::random_device hasard;
    dossier_ = std::filesystem::temp_directory_path() / ("analex_test_" + std::to_string(hasard()) + "_" +
                                                         std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    rdico::EcrivainDicoGrimoire e;
    std::map<std::uint32_t, const FormeTest*> mots;
    for (const FormeTest& f : formes) mots.try_emplace(f.noMot, &f);
    for (auto [no, f] : mots) {
      rdico::MotEcrit m;
      m.NoCateg = f->categ;
      m.OctetSigne = f->frequence;
      m.Info = 0x4;  // a headword, as every word of the built lexicon
      for (std::uint16_t t : f->traits) m.Attributs.push_back({t, true, {}});
      for (const auto& [code, texte] : f->textes)
        m.Attributs.push_back({code, false, ValeurTrait::Texte(kdt::ChaineN(texte))});
      for (std::uint16_t info : f->infos) {
        rdico::DescripteurEcrit d;
        d.Code2 = info;
        d.SansValeurs = true;
        m.Descripteurs.push_back(d);
      }
      e.AjouteMot(no, m);
    }
    // The writer wants every lemma among the forms: a missing one is added.
    std::vector<FormeTest> lemmes;
    for (const FormeTest& f : formes) {
      if (f.lemme.empty()) continue;
      bool present = false;
      for (const FormeTest& g : formes) present |= g.forme == f.lemme && g.noMot == f.noMot;
      for (const FormeTest& g : lemmes) present |= g.forme == f.lemme && g.noMot == f.noMot;
      if (!present) lemmes.push_back({f.lemme, f.noMot, "", f.categ});
    }
    std::map<std::u16string, std::vector<const FormeTest*>> parForme;
    for (const FormeTest& f : formes) parForme[kdt::Utf8VersUtf16(f.forme)].push_back(&f);
    for (const FormeTest& f : lemmes) parForme[kdt::Utf8VersUtf16(f.forme)].push_back(&f);
    for (auto& [forme, liste] : parForme) {
      std::vector<rdico::EntreeFormeEcrite> entrees;
      for (const FormeTest* f : liste) {
        rdico::EntreeFormeEcrite x;
        x.NoMot = f->noMot;
        x.Lemme = kdt::ChaineN(f->lemme.empty() ? f->forme : f->lemme);
        if (f->lemme.empty() || f->lemme == f->forme) x.Info |= 0x4;
        for (auto n : f->flexions) x.Flexions.push_back({n});
        entrees.push_back(std::move(x));
      }
      e.AjouteForme(kdt::ChaineN(forme), entrees);
    }
    e.Ecris(kdt::UniChemin(dossier_));
    std::shared_ptr<rdico::InterfaceRechercheDico> r =
        rdico::RechercheDicoGrimoireFrancais::Ouvre(contexte, kdt::UniChemin(dossier_));
    recherche = std::make_shared<RechercheComptee>(r);
    contexte.InstalleRechercheDico(1, recherche);
  }
  ~DicoAnalexTest() {
    std::error_code ec;
    std::filesystem::remove_all(dossier_, ec);
  }
  ContextePerso contexte;
  std::shared_ptr<RechercheComptee> recherche;

 private:
  std::filesystem::path dossier_;
};

// The folder of the French dictionary built from the lexicon, or empty when
// the build has not made it.
inline std::filesystem::path DossierDicoConstruit() {
  std::filesystem::path d = std::filesystem::path(kDonneesConstruites) / "Dicos";
  return std::filesystem::exists(d / "DicoFR.FormePourNoForme.vdi") ? d : std::filesystem::path();
}

// Tests on the French dictionary built from the lexicon (skipped without it).
class AnalexDicoReel : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::filesystem::path d = DossierDicoConstruit();
    if (d.empty()) GTEST_SKIP() << "dictionnaire construit absent";
    std::shared_ptr<rdico::InterfaceRechercheDico> r =
        rdico::RechercheDicoGrimoireFrancais::Ouvre(contexte_, kdt::UniChemin(d));
    contexte_.InstalleRechercheDico(1, r);
  }
  ContextePerso contexte_;
};

// Stop answer controlled by the test.
struct CtrlCorrTest : CtrlCorr {
  bool arret = false;
  int nbDemandes = 0;
  bool DemandeArret() override {
    ++nbDemandes;
    return arret;
  }
};

// A sentence analysed by an Analex of the context.
struct AnalyseTest {
  AnalyseTest(const ContextePerso& contexte, const std::string& texte)
      : phrase(PhraseImpl::Jetonise(kdt::ChaineN(texte))),
        segment(phrase.get(), 0, phrase->NbJetons()),
        relais(&ctrl),
        analex(&contexte) {
    analex.Reinitialise();
    analex.MetsAnalyseur(&relais);
  }
  int Analyse() { return analex.Analyse(nullptr, &segment); }
  // Readings (active or not) starting at a position, form and category.
  std::vector<std::pair<std::string, int>> Lectures(int p) const {
    std::vector<std::pair<std::string, int>> l;
    for (Mot* m : analex.LecturesParDebut(p)) l.emplace_back(m->DonneChaine().PreteUTF8(), m->DonneCategorie());
    return l;
  }
  Mot* Lecture(int p, const std::string& forme, int categorie) const {
    for (Mot* m : analex.LecturesParDebut(p))
      if (rdico::ChainesEgales(m->DonneChaine(), kdt::ChaineN(forme), 4) && m->DonneCategorie() == categorie) return m;
    return nullptr;
  }
  std::unique_ptr<PhraseImpl> phrase;
  Segment segment;
  CtrlCorrTest ctrl;
  RelaisAnalyseurSimple relais;
  Analex analex;
};

// A lattice laid by hand over a phrase of n tokens, each followed by a blank
// but token `colle` (glued to the next one).
struct TreillisManuel {
  explicit TreillisManuel(int n, int colle = -1) : analex(nullptr) {
    std::vector<JetonPhrase> jetons(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
      jetons[static_cast<std::size_t>(i)].texte = kdt::ChaineN("m" + std::to_string(i));
      jetons[static_cast<std::size_t>(i)].nbBlancsApres = i == colle ? 0 : 1;
    }
    phrase = std::make_unique<PhraseImpl>(jetons);
    segment = Segment(phrase.get(), 0, n);
    analex.Reinitialise();
    analex.MetsAnalyseur(&relais);
    analex.MetsPhrase(phrase.get(), &segment);
    analex.MetsEtat(9);
  }
  Mot* Ajoute(int debut, int fin, int etat = 0, int origine = 0, std::uint8_t pourcentage = 128,
              std::uint16_t categorie = 0) {
    auto* m = new Mot;
    m->Initialise(debut, fin, kdt::ChaineN("l" + std::to_string(debut) + std::to_string(fin)), kdt::ChaineN("t"), 0,
                  nullptr);
    m->MetsEtat(etat);
    m->MetsOrigine(origine);
    m->MetsPourcentage(pourcentage);
    if (categorie) m->MetsCategorie(categorie);
    analex.InsereLecture(m);
    return m;
  }
  bool Transmise(const Mot* m) const {
    return std::find(relais.Initiaux().begin(), relais.Initiaux().end(), m) != relais.Initiaux().end();
  }
  std::unique_ptr<PhraseImpl> phrase;
  Segment segment;
  RelaisAnalyseurSimple relais;
  Analex analex;
};
