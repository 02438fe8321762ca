// The capital-letter checks of a node on small trees: the unjustified
// capital of a word and of a node, the generic lower-case correction and
// the settings that govern it, the judged-word mark, and the predicates
// shared by the cases.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "../analyse/fixture_noeuds_test.h"
#include "analex/detections_lexicales.h"
#include "analyse/contexte_analyse.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "verbule/contexte_perso.h"
#include "verifications/verifications.h"

using essai::Droite;
using essai::Gauche;
using essai::Lectures;
using essai::Lu;

namespace {

bool ADetection(Mot* m, std::string_view nom) {
  for (const auto& d : m->Detections(1))
    if (d && NomDetectionLexicale(*d) && nom == NomDetectionLexicale(*d)) return true;
  return false;
}

// A user context whose unusual-capitals setting is the given value.
class Majuscules : public ::testing::Test {
 protected:
  void Regle(int inhabituelles, bool apresDeuxPoints = false) {
    auto r = std::make_shared<ReglagesFR>(perso_);
    r->Mets(reglages_fr::pos::kMajusculesMajusculesInhabituelles, inhabituelles);
    r->Mets(reglages_fr::pos::kMajusculesTolererMajusculesApresDeuxPoints, apresDeuxPoints);
    perso_.InstalleReglages(1, r, true);
  }
  ContextePerso perso_;
};

// «le chat Dort»: a verb written with a capital that its dictionary form
// lacks, away from the sentence start.
TEST_F(Majuscules, MajusculeInjustifieeDuMotEtDuNoeud) {
  struct Cas {
    const char* texte;
    const char* forme;
    std::uint16_t categorie;
    int position;
    bool attendu;
  } cas[] = {
      {"Dort", "dormir", 151, 2, true},  {"Le", "le", 53, 0, false},        // the sentence start calls for it
      {"DORT", "dormir", 151, 2, false},                                    // a passage in capitals
      {"dort", "dormir", 151, 2, false}, {"Paris", "Paris", 68, 2, false},  // the dictionary form has it
  };
  for (const Cas& k : cas) {
    Lectures l({k.position == 0 ? k.texte : "le", "chat", k.texte});
    Mot* w = l.Ajoute(Lu{.categorie = k.categorie, .position = k.position, .texte = k.texte, .forme = k.forme});
    EXPECT_EQ(w->DoitPrendreMajuscule(false), k.attendu) << k.texte;
    EXPECT_EQ(l.Noeud(w)->DoitPrendreMajuscule(false), k.attendu) << k.texte;
  }
  // A proper noun without trait 1297 never bears an unjustified capital; a
  // particle (trait 1297) does.
  Lectures l({"le", "chat", "De"});
  SArbre* np = l.Noeud(l.Ajoute(Lu{.categorie = 68, .position = 2, .texte = "De", .forme = "de"}));
  np->MetsCategorie(68);
  EXPECT_FALSE(np->DoitPrendreMajuscule(false));
  SArbre* particule =
      l.Noeud(l.Ajoute(Lu{.categorie = 68, .position = 2, .traits = {1297}, .texte = "De", .forme = "de"}));
  particule->MetsCategorie(68);
  EXPECT_TRUE(particule->DoitPrendreMajuscule(false));
}

// The generic case: Casse_CorrigeTouteCateg_Minus only with the most unusual
// capitals reported, the colon variant unless tolerated; the word is marked.
TEST_F(Majuscules, MinusculeDeToutMotSelonLesReglages) {
  struct Cas {
    int inhabituelles;
    bool deuxPoints, tolere;
    const char* attendu;  // null: nothing raised
  } cas[] = {
      {2, false, false, "Casse_CorrigeTouteCateg_Minus"},
      {1, false, false, nullptr},
      {0, true, false, "Casse_CorrigeTouteCategDeuxPoints_Minus"},
      {2, true, true, nullptr},
  };
  for (const Cas& k : cas) {
    Regle(k.inhabituelles, k.tolere);
    Lectures l({"il", k.deuxPoints ? ":" : ",", "Dort"}, &perso_);
    ContexteAnalyse c(&perso_, nullptr);
    Mot* w = l.Ajoute(Lu{.categorie = 151, .position = 2, .texte = "Dort", .forme = "dormir"});
    l.Ajoute(Lu{.categorie = static_cast<std::uint16_t>(k.deuxPoints ? 185 : 184), .position = 1});
    SArbre* sujet = l.Noeud(l.Ajoute(Lu{.categorie = 113, .position = 0}));
    SArbre* verbe = l.Noeud(w, {Gauche(sujet, 3)});
    Maman racine{nullptr, verbe, 0, 0, 0};
    VerifieMajuscules(verbe, &c, &racine, true);
    for (const char* nom : {"Casse_CorrigeTouteCateg_Minus", "Casse_CorrigeTouteCategDeuxPoints_Minus"})
      EXPECT_EQ(ADetection(w, nom), k.attendu && std::string_view(k.attendu) == nom)
          << nom << " " << k.inhabituelles << k.deuxPoints << k.tolere;
    EXPECT_EQ(w->ATraitLexical4(), k.attendu != nullptr);
  }
}

// «le Code», «le grand Code»: the article right before the noun, or before
// its epithet right before it; another word between breaks it.
TEST_F(Majuscules, DetermineParArticle) {
  Lectures l({"le", "grand", "Code", "le", "Code", "le", "très", "Code"});
  auto Article = [&](int p) {
    return l.Noeud(l.Ajoute(Lu{.categorie = 53, .position = p, .traits = {1066}, .nombre = 1}));
  };
  SArbre* epithete = l.Noeud(l.Ajoute(Lu{.categorie = 51, .position = 1}));
  SArbre* avecEpithete =
      l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 2}), {Gauche(Article(0), 122), Gauche(epithete, 151)});
  SArbre* direct = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 4}), {Gauche(Article(3), 122)});
  SArbre* ecarte = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 7}), {Gauche(Article(5), 122)});
  EXPECT_TRUE(avecEpithete->EstDetermineParArticle(1));
  EXPECT_TRUE(direct->EstDetermineParArticle(1));
  EXPECT_FALSE(direct->EstDetermineParArticle(2));
  EXPECT_FALSE(ecarte->EstDetermineParArticle(1));
}

// A class of noun that takes a lower-case initial: the correction of its
// code, nothing on a lower-case word, the mark in both cases.
TEST_F(Majuscules, CasseParCode) {
  Regle(1);
  struct Cas {
    std::uint16_t code;
    const char* texte;
    const char* attendu;
  } cas[] = {
      {1711, "Lundi", "Casse_CorrigeSemJourModerne_Minus"},
      {1208, "Rue", "Casse_CorrigeTrTopoGenerique_Minus"},
      {9999, "Rue", "Casse_MinusDansCeContexte"},
      {1711, "lundi", nullptr},
  };
  for (const Cas& k : cas) {
    Lectures l({"il", "vient", k.texte}, &perso_);
    std::string forme(k.texte);
    forme[0] = static_cast<char>(std::tolower(forme[0]));
    Mot* w = l.Ajoute(Lu{.categorie = 45, .position = 2, .texte = k.texte, .forme = forme.c_str()});
    SArbre* n = l.Noeud(w);
    Maman m{nullptr, n, 0, 0, 0};
    m.VerifieCasseParCode(n, k.code);
    if (k.attendu)
      EXPECT_TRUE(ADetection(w, k.attendu)) << k.code;
    else
      EXPECT_TRUE(w->Detections(1).empty());
    EXPECT_TRUE(w->ATraitLexical4());
  }
}

// A name to verify needs the most unusual capitals, and a form seen three
// times among the sentence's potential proper nouns is not one.
TEST_F(Majuscules, NomAVerifierSelonReglage) {
  Regle(1);
  Lectures l({"il", "voit", "Lampe"}, &perso_);
  ContexteAnalyse c(&perso_, nullptr);
  SArbre* n = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 2, .texte = "Lampe", .forme = "lampe"}));
  EXPECT_FALSE(c.EstNomAVerifier(n, n->mot, nullptr));
  Regle(2);
  EXPECT_TRUE(c.EstNomAVerifier(n, n->mot, nullptr));
}

// A caseless symbol-like word stops the case check outside relations 291
// and 295; any other word lets it run.
TEST(MajusculesSymboles, LaCasseSaufSymbole) {
  const struct {
    std::uint16_t categorie;
    std::uint16_t relation;
    bool verifie;
  } cas[] = {{176, 81, false}, {179, 148, false}, {197, 62, false},
             {176, 295, true}, {188, 291, true},  {45, 81, true}};
  for (const auto& k : cas) {
    Lectures l({"le", "x"});
    SArbre* tete = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 0}));
    Mot* w = l.Ajoute(Lu{.categorie = k.categorie, .position = 1});
    SArbre* n = l.Noeud(w);
    ContexteAnalyse c{nullptr, nullptr};
    EXPECT_EQ(c.VerifieCasseSaufSymbole(n, tete, w, k.relation), k.verifie) << k.categorie << " " << k.relation;
  }
}

}  // namespace
