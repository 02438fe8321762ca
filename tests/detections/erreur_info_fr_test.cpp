// The French error information handed to the framework.
#include <gtest/gtest.h>

#include "detections/erreur_info_fr.h"
#include "detections/gestion_fonctions_fr.h"
#include "detections/types_detection_table.h"
#include "mots/message_detection.h"
#include "mots/occurrence_detection.h"

namespace {

std::string Texte(const kdt::ChaineN& c) { return c.PreteUTF8(); }

// Builds the finding inside `tas` with placement new, so the pointer is usable only while that
// heap lives and the tests never delete it. The defaults describe a level 2 finding with no
// attribute, no detection number and no prism; a test passes just the values it is about.
ErrInfoFR* Erreur(Tas& tas, std::uint16_t type, std::uint16_t niveau = 2, std::uint16_t attributs = 0,
                  std::uint16_t noDetection = 0, IdPrisme prisme = IdPrisme{}) {
  // The text and the number 12 are the same for every finding built here; 12 comes back as the
  // second field of ArticleGuides in the first test.
  return new (&tas)
      ErrInfoFR(&tas, type, niveau, kdt::ChaineN("explication"), 12, kSansSuggestion, prisme, IdReglage(),
                AttributsGen{attributs}, kdt::ChaineN(), kdt::ChaineN(), kdt::ChaineN(), nullptr, noDetection);
}

TEST(ErrInfoFR, TypeZeroSansPrismeNiDrapeau) {
  Tas tas;
  const ErrInfoFR* e = Erreur(tas, 0);
  EXPECT_EQ(e->DonneClasseType(), 1);
  EXPECT_EQ(e->DonneTypeCertitude(), 2);
  EXPECT_EQ(Texte(e->DonneTitre(IdPrisme{})), "•SBref Invalide•");
  EXPECT_EQ(Texte(e->DonneSousTitre(IdPrisme{})), "•SBref Invalide•");
  // Joined with &&, so a failure tells that one of the three answers is no, but not which one.
  EXPECT_TRUE(e->EstDansFamille(2) && e->EstPriseEnCharge() && e->EstReconnue());
  EXPECT_FALSE(e->EstDansFamille(1) || e->EstDansFamille(4) || e->EstDansFamille(3));
  // One expression for all the questions that a bare type 0 must answer with no. A single yes
  // makes the whole fail without naming the predicate, so split it to find the one that changed.
  EXPECT_FALSE(e->EstVirguleDeMotCle() || e->EstFamilierOuVulgaire() || e->EstMotPresumeOuNomPropre() ||
               e->EstErreurOrthographique() || e->EstNeRequisOuConvention() || e->EstLangueEtStyle() ||
               e->EstApostropheCourbe() || e->EstEspacement() || e->EstGenreDEspace() || e->EstModuleEspaces() ||
               e->EstImpositionOrthographe() || e->EstTypographie() || e->EstErreurNonFormelle() ||
               e->EstVarianteIncoherente() || e->EstMotPresumeOuMarque() || e->EstErreurDeGraphie() ||
               e->EstUsageOuStyle() || e->EstAuxiliaireFautif() || e->EstNomProprePremiereFois(nullptr) ||
               e->EstCorrigeable() || e->EstHomophoneOuParonymeFautif() || e->EstLigatureOEObligatoire());
  // The result is tested as a condition here and dereferenced for EB_EspaceRequise in the next
  // test: a type without a message code gives nothing to dereference, so callers must check first.
  EXPECT_FALSE(e->DonneNomCodeMessage());
  EXPECT_TRUE(e->DonneNomDetection().EstVide());
  EXPECT_EQ(e->ArticleGuides(), (IdArticle{1, 12}));
}

TEST(ErrInfoFR, ClassesFamillesEtRegroupements) {
  Tas tas;
  struct Cas {
    std::uint16_t type;
    int classe;
  };
  // The classes follow the type number itself and not broad ranges: 656 is in class 2 but 657 in
  // class 1, and 386 is in class 4 but 388 in class 5.
  for (const Cas& c : {Cas{489, 2}, Cas{530, 2}, Cas{656, 2}, Cas{388, 5}, Cas{459, 5}, Cas{386, 4}, Cas{483, 4},
                       Cas{518, 1}, Cas{657, 1}, Cas{44, 1}})
    EXPECT_EQ(DonneClassePourType(c.type), c.classe) << c.type;
  const ErrInfoFR* vulg = Erreur(tas, EB_QuebecVulg);
  // The title depends on the prism asked about and not on the finding alone: the same object is
  // "Québécisme" under one frame and "Très familier" under the other.
  EXPECT_EQ(Texte(vulg->DonneTitre(kPrismeCadreRegionalismes)), "Québécisme");
  EXPECT_EQ(Texte(vulg->DonneTitre(kPrismeCadreNiveauxDeLangue)), "Très familier");
  // The extra groupings form a set, so neither their order nor a duplicate can show. This type has
  // two, EB_VerbeTerne one and EB_ComplRequis none, which is an empty set.
  EXPECT_EQ(vulg->DonneRegroupementsSupplementaires(nullptr),
            (std::set<IdPrisme>{IdPrisme(ePrisme{238}), IdPrisme(ePrisme{241})}));
  const ErrInfoFR* terne = Erreur(tas, EB_VerbeTerne);
  EXPECT_EQ(terne->DonneRegroupementsSupplementaires(nullptr), std::set<IdPrisme>{IdPrisme(ePrisme{242})});
  EXPECT_FALSE(terne->EstDansFamille(4));
  EXPECT_TRUE(Erreur(tas, 471)->EstDansFamille(4));
  EXPECT_TRUE(Erreur(tas, EB_ComplRequis)->DonneRegroupementsSupplementaires(nullptr).empty());
  // Certainty from the subtitle; the message code's name and title.
  EXPECT_EQ(Erreur(tas, 40)->DonneTypeCertitude(), 0);
  // With type 40 giving 0 just above and type 0 giving 2 in the first test, the three certainty
  // values are all met.
  EXPECT_EQ(Erreur(tas, 27)->DonneTypeCertitude(), 1);
  const ErrInfoFR* espace = Erreur(tas, EB_EspaceRequise);
  EXPECT_EQ(Texte(*espace->DonneNomCodeMessage()), "CM_EspaceRequise");
  EXPECT_EQ(Texte(espace->DonneTitreCodeMessage()), "Espace requise");
  EXPECT_TRUE(espace->EstEspacement() && espace->EstCorrigeable());
}

TEST(ErrInfoFR, NomDeLaDetectionEtErreursNonFormelles) {
  Tas tas;
  // The number is looked up from the function at run time, so the test does not depend on the rank
  // the detection holds in the table.
  const std::uint32_t n = GestionFonctionsFR::Commun()->DonneNumero(Conf_C_S);
  EXPECT_EQ(Texte(Erreur(tas, 124, 2, 0, static_cast<std::uint16_t>(n))->DonneNomDetection()), "Conf_C_S");
  // With attribute 0x80 the name is the number itself in decimal: 37 gives "37". Without that bit,
  // as in the line above, the number leads to the function's name.
  EXPECT_EQ(Texte(Erreur(tas, 124, 2, 0x80, 37)->DonneNomDetection()), "37");
  // Type, level and bit 0x2 must all agree for a yes. The two lines below each change one of them,
  // first the level and then the type, and the answer turns to no.
  EXPECT_TRUE(Erreur(tas, 124, 2, 0x2)->EstErreurNonFormelle());
  EXPECT_FALSE(Erreur(tas, 124, 1, 0x2)->EstErreurNonFormelle());  // an alert
  EXPECT_FALSE(Erreur(tas, 40, 2, 0x2)->EstErreurNonFormelle());   // about the written form
  // For this type the bit 0x1 decides: the next line builds the same finding without it and gets
  // no.
  EXPECT_TRUE(Erreur(tas, EB_NPPresumay, 2, 0x1)->EstMotPresumeOuNomPropre());
  EXPECT_FALSE(Erreur(tas, EB_NPPresumay, 2, 0)->EstMotPresumeOuNomPropre());
  EXPECT_TRUE(Erreur(tas, 2, 2, 0, 0, IdPrisme(ePrismeFR::ErreursOrthographeGraphie))->EstErreurOrthographique());
}

TEST(ErrInfoFR, PointDInterrogation) {
  Tas tas;
  const ErrInfoFR* incertaine = Erreur(tas, 40);  // subtitle "À vérifier"
  struct Cas {
    const char* avant;
    const char* apres;
  };
  // Only the third text changes. It ends with a full stop, which stays, and a narrow no-break
  // space and "?" follow it. A text that already ends with "?" gets no second one, and a text with
  // no final full stop is left as it is.
  for (const Cas& c : {Cas{"Accord à vérifier", "Accord à vérifier"}, Cas{"Pourquoi ?", "Pourquoi ?"},
                       Cas{"À évaluer.", "À évaluer.\u202F?"}, Cas{"À évaluer", "À évaluer"}}) {
    kdt::ChaineN t(c.avant);
    // The text is changed in place, so each case needs its own copy.
    incertaine->DonneExplicationAvecInterrogation(t);
    EXPECT_EQ(Texte(t), c.apres);
  }
  // This text also ends with a full stop, but the type is not an uncertain one, so nothing is
  // added.
  kdt::ChaineN certaine("Texte.");
  Erreur(tas, EB_Masculin)->DonneExplicationAvecInterrogation(certaine);
  EXPECT_EQ(Texte(certaine), "Texte.");
}

TEST(ErrInfoFR, CreeEtCloneSurLeTas) {
  Tas tas;
  typContexte c;
  c.AjouteTexte("Une alerte");
  ErrInfoFR* e = ErrInfoFR::Cree(&tas, EB_Lourdeur, c, 5, IdReglage(2, 1, 3), kSansSuggestion);
  ASSERT_NE(e, nullptr);
  // The call to Cree passes no level; for this type it comes out as 1, the level of an alert.
  EXPECT_EQ(e->DonneNiveau(), 1);
  EXPECT_EQ(Texte(e->Explication()), "Une alerte");
  EXPECT_EQ(Texte(c.texte), "Une alerte");  // the builder keeps its text
  Tas autre;
  // The copy is placed on another heap than the original, which is what lets a finding be kept
  // apart from the heap it was made on.
  ErrInfoFR* copie = e->Clone(&autre);
  ASSERT_NE(copie, nullptr);
  EXPECT_EQ(copie->DonneTypeErreur(), EB_Lourdeur);
  Tas plein(16);  // too small for one object
  // A heap with no room left gives a null pointer and not an exception, for Cree and Clone alike,
  // so callers must test the result.
  EXPECT_EQ(ErrInfoFR::Cree(&plein, EB_Lourdeur, c, 0, IdReglage(), kSansSuggestion), nullptr);
  EXPECT_EQ(e->Clone(&plein), nullptr);
}

// Questions answered through the filter of the finding's prism.
TEST(ErrInfoFR, GraviteEtFamilleDuPrisme) {
  Tas tas;
  EXPECT_TRUE(Erreur(tas, 73, 2, 0, 0, IdPrisme(ePrismeFR::ErreursGrammaireVerbe))->EstErreurGraveSelonPrisme());
  EXPECT_FALSE(
      Erreur(tas, 241, 2, 0, 0, IdPrisme(ePrismeFR::ErreursPonctuationVirgAbsente))->EstErreurGraveSelonPrisme());
  // Type 73 was grave under the verb prism above; with no prism the same type is not.
  EXPECT_FALSE(Erreur(tas, 73)->EstErreurGraveSelonPrisme());
  struct Cas {
    std::uint16_t type;
    ePrismeFR prisme;
    bool attendu;
  };
  // Type and prism count together. EB_HomoPossible is accepted under the homophone prism but
  // refused under the two verb-related ones, while EB_Anglic is accepted even under a prism of
  // grammar errors.
  const Cas cas[] = {
      {EB_HomoPossible, ePrismeFR::AlertesOrthographeHomophones, true},
      {EB_HomoPossible, ePrismeFR::AlertesOrthographeConjugaison, false},
      {EB_AjoutDico, ePrismeFR::AlertesOrthographeDivers, false},
      {EB_Fam, ePrismeFR::AlertesLexiqueNiveaux, true},
      {EB_Anglic, ePrismeFR::ErreursGrammaireVerbe, true},
      {EB_HomoPossible, ePrismeFR::ErreursGrammaireVerbe, false},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(Erreur(tas, c.type, 1, 0, 0, IdPrisme(c.prisme))->EstAlerteOrthographeOuLexique(), c.attendu) << c.type;
  EXPECT_FALSE(Erreur(tas, EB_Anglic, 1)->EstAlerteOrthographeOuLexique());  // no prism
}

// The explanation the installed services build is a sentence: its first letter
// is a capital, whatever reference opened the template; a cited word keeps its case.
TEST(ErrInfoFR, ExplicationCommenceParUneCapitale) {
  // Must come before DonneServicesDetections() is used below, since the finding is created through
  // the installed services and not by calling ErrInfoFR directly.
  InitialiseDetections();
  Tas tas;
  // The marks \vG and \vg enclose a cited word. When the text opens with one, its first letter
  // stays small, and the search does not go on to capitalise a later word. The empty text checks
  // that no first letter is assumed.
  const struct {
    const char16_t* texte;
    const char16_t* attendu;
  } cas[] = {
      {u"l’adverbe \vGcher\vg est invariable.", u"L’adverbe \vGcher\vg est invariable."},
      {u"\vGcher\vg est invariable.", u"\vGcher\vg est invariable."},
      {u"Ce mot semble mal écrit.", u"Ce mot semble mal écrit."},
      {u"", u""},
  };
  for (const auto& c : cas) {
    ErrInfoImpl* e =
        DonneServicesDetections().creeErreur(&tas, 206, 2, kdt::ChaineN(c.texte), 0, kSansSuggestion, IdPrisme{},
                                             IdReglage(), AttributsGen{}, nullptr, nullptr, 0, nullptr);
    ASSERT_NE(e, nullptr);
    // Compared as UTF-16, so the control characters around the cited word must also come through
    // unchanged.
    EXPECT_EQ(e->Explication().U16(), c.attendu);
  }
}

}  // namespace
