// Detection occurrences: construction by type, the action loop, the lazy
// message, the filter's single answer, sides and punctuation; and the
// words' raising and keeping of occurrences.
#include <gtest/gtest.h>

#include <memory>

#include "detections/correction_candidate_fr.h"
#include "detections/types_detection_table.h"
#include "mots/fabrique_mots_test.h"

using essai::Lecture;

namespace {

int appelsA = 0, appelsB = 0, appelsMessage = 0;
bool ActionB(CorrectionCandidateFR&) {
  ++appelsB;
  return true;
}
// Replaces itself by ActionB the first time, then keeps the occurrence.
bool ActionA(CorrectionCandidateFR& o) {
  ++appelsA;
  o.action = &ActionB;
  return true;
}
bool Refuse(CorrectionCandidateFR&) {
  ++appelsA;
  return false;
}
ResultatMessage* Message(ResultatMessage* out, CorrectionCandidateFR&) {
  ++appelsMessage;
  typContexte c;
  c.AjouteTexte("Un message.");
  return RemplisResultatMessage(out, 43, 2, 73, c, 0, IdPrisme{ePrismeFR::SansPrisme}, IdReglage(), kSansSuggestion);
}
TypeDeDetectionFR* TypeA(TypeDeDetectionFR* p) { return ConstruitTypeDeDetection(p, 0, &ActionA, &Message); }
TypeDeDetectionFR* TypeB(TypeDeDetectionFR* p) { return ConstruitTypeDeDetection(p, 0, &ActionB, &Message); }
TypeDeDetectionFR* TypeRefus(TypeDeDetectionFR* p) { return ConstruitTypeDeDetection(p, 0, &Refuse, nullptr); }

class Occurrence : public ::testing::Test {
 protected:
  void SetUp() override { appelsA = appelsB = appelsMessage = 0; }
  std::unique_ptr<Mot> mot{Lecture(nullptr, "chat", 45)};
};

TEST_F(Occurrence, BoucleDesActions) {
  CorrectionCandidateFR une(mot.get(), &TypeB);
  EXPECT_TRUE(une.ExecuteActions(nullptr));
  EXPECT_EQ(appelsB, 1);  // an action that does not replace itself runs once
  CorrectionCandidateFR remplacee(mot.get(), &TypeA);
  EXPECT_TRUE(remplacee.ExecuteActions(nullptr));
  EXPECT_EQ(appelsA, 1);
  EXPECT_EQ(appelsB, 2);  // the replacing action runs next, then the loop stops
  CorrectionCandidateFR refusee(mot.get(), &TypeRefus);
  EXPECT_FALSE(refusee.ExecuteActions(nullptr));
  CorrectionCandidateFR sansAction(mot.get(), &Conf_Adj_Pret_Adv_Pres);
  EXPECT_EQ(sansAction.action, nullptr);
  EXPECT_TRUE(sansAction.ExecuteActions(nullptr));
  EXPECT_EQ(sansAction.maman, nullptr);
}

// Words of origin 10 or 11 keep only the three missing-word types (raised,
// as the checks do, on the word and the one after it).
TEST_F(Occurrence, OrigineDixOuOnze) {
  std::unique_ptr<Mot> suivant{Lecture(nullptr, "le", 53, {}, 1, 2)};
  for (int origine : {10, 11}) {
    mot->MetsOrigine(origine);
    EXPECT_FALSE(CorrectionCandidateFR(mot.get(), &Conf_C_S).ExecuteActions(nullptr)) << origine;
    for (FabriqueTypeDeDetection f :
         {&AccordContractionMotManquant, &MotsManquants_General_Apres, &MotsManquants_General_Devant})
      EXPECT_TRUE(CorrectionCandidateFR(mot.get(), suivant.get(), f).ExecuteActions(nullptr)) << origine;
  }
  mot->MetsOrigine(0);
  EXPECT_TRUE(CorrectionCandidateFR(mot.get(), &Conf_C_S).ExecuteActions(nullptr));
}

TEST_F(Occurrence, EtatsDuType) {
  EXPECT_EQ(CorrectionCandidateFR(mot.get(), &AlertePPInvOKAvecATTRCOD).etat,
            EtatSansCorrection | EtatChercheAntecedent);
  EXPECT_EQ(CorrectionCandidateFR(mot.get(), &VirguleRequise_LieuDansLaDate).etat, EtatNoeudReferentTel);
  EXPECT_EQ(CorrectionCandidateFR(mot.get(), &AccordFigee_Singulier).etat, EtatErreurDrapeau200);
  EXPECT_EQ(CorrectionCandidateFR(mot.get(), &MotsSuperflus_Doublon).etat, EtatActionDeMarquage);
  CorrectionCandidateFR vide(mot.get(), nullptr);
  EXPECT_EQ(vide.etat, 0u);
  EXPECT_EQ(vide.fonctionMessage, nullptr);
}

// Sides: with no neighbour node either way, a marking occurrence loses both bits, any other keeps its own.
TEST_F(Occurrence, AjusteCotesSansVoisins) {
  CorrectionCandidateFR marquage(mot.get(), &MotsSuperflus_Doublon);
  marquage.etat |= EtatJointAGauche;
  marquage.AjusteCotes();
  EXPECT_EQ(marquage.etat & (EtatJointADroite | EtatJointAGauche), 0u);
  CorrectionCandidateFR autre(mot.get(), &Conf_C_S);
  autre.etat |= EtatJointAGauche;
  autre.AjusteCotes();
  EXPECT_EQ(autre.etat & EtatJointAGauche, EtatJointAGauche);
  autre.etat |= EtatCotesFixes | EtatJointADroite;
  autre.AjusteCotes();
  EXPECT_EQ(autre.etat & (EtatJointADroite | EtatJointAGauche), EtatJointADroite | EtatJointAGauche);
}

TEST_F(Occurrence, MessageCalculeUneFois) {
  CorrectionCandidateFR o(mot.get(), &TypeB);
  o.etat |= EtatConfusion;
  EXPECT_EQ(o.CalculeMessage(nullptr, true).nature, 25);
  o.message.nature = 43;
  EXPECT_EQ(o.CalculeMessage(nullptr, true).nature, 43);  // already computed: the builder is not asked
  EXPECT_EQ(appelsMessage, 1);
  EXPECT_EQ(o.message.texte.PreteUTF8(), "Un message.");
  // A builder not written yet gives the empty result: no message, never accepted.
  CorrectionCandidateFR aEcrire(mot.get(), &Conf_CorrNeuronaleEstMemeEntree);
  const ResultatMessage& m = aEcrire.CalculeMessage(nullptr, true);
  EXPECT_TRUE(m.EstVide());
  EXPECT_EQ(m.prisme, IdPrisme(ePrismeFR::SansPrisme));
  EXPECT_EQ(m.niveau, 0u);
  EXPECT_EQ(m.typeErreur, 0);
  EXPECT_EQ(m.article, 0);
  EXPECT_FALSE(aEcrire.EstAcceptee(nullptr, mot.get(), 1, nullptr));
  EXPECT_EQ(aEcrire.etat & (EtatAccepte | EtatRefuse), 0u);  // nobody asked
  // Rupture_Rupture has no builder at all.
  CorrectionCandidateFR rupture(mot.get(), &Rupture_Rupture);
  EXPECT_TRUE(rupture.CalculeMessage(nullptr, true).EstVide());
}

// The filter is asked once: a gender message on a reading whose gender did
// not change is refused, and stays refused after the change; a new one is accepted.
TEST_F(Occurrence, FiltreDemandeUneFois) {
  mot->MetsGenre(1);
  mot->CopieDrapeauxMorphoDansAccord();
  CorrectionCandidateFR avant(mot.get(), &TypeB);
  avant.CalculeMessage(nullptr, true);
  EXPECT_FALSE(avant.EstAcceptee(nullptr, mot.get(), 1, nullptr));
  EXPECT_TRUE(avant.etat & EtatRefuse);
  mot->MetsGenre(2);
  EXPECT_FALSE(avant.EstAcceptee(nullptr, mot.get(), 1, nullptr));
  CorrectionCandidateFR apres(mot.get(), &TypeB);
  apres.CalculeMessage(nullptr, true);
  EXPECT_TRUE(apres.EstAcceptee(nullptr, mot.get(), 1, nullptr));
  EXPECT_TRUE(apres.etat & EtatAccepte);
}

TEST_F(Occurrence, AppliquePonctuation) {
  struct Cas {
    std::uint32_t etat;
    const char* avant;
    const char* apres;
  };
  const Cas cas[] = {
      {EtatAjoutePoint, "Il vient", "Il vient."},       {EtatAjouteInterrogation, "Il vient.", "Il vient."},
      {EtatAjouteExclamation, "Il vient", "Il vient!"},  // no settings: no space
      {EtatAjouteVirgule, "Il vient,", "Il vient,"},    {EtatAjouteVirgule, "Il vient", "Il vient,"},
      {EtatEnleveVirgule, "Il vient,", "Il vient"},
  };
  for (const Cas& c : cas) {
    CorrectionCandidateFR o(mot.get(), nullptr);
    o.etat = c.etat;
    kdt::ChaineN t(c.avant);
    o.AppliquePonctuation(t);
    EXPECT_EQ(t.PreteUTF8(), c.apres) << c.avant;
  }
}

TEST_F(Occurrence, LeMotGardeSesDetections) {
  std::unique_ptr<Mot> autre(Lecture(nullptr, "le", 53, {}, 0, 1));
  mot->MetsPositions(1, 2);
  EXPECT_TRUE(mot->AjouteDetectionPourMot(&TypeB, autre.get(), 10));
  ASSERT_EQ(mot->Detections(1).size(), 1u);
  EXPECT_EQ(mot->Detections(1)[0]->motReferent, autre.get());
  EXPECT_EQ(mot->Detections(1)[0]->valeur, 10);
  EXPECT_FALSE(mot->AjouteDetectionPourMot(&TypeRefus));  // dropped by its action
  EXPECT_EQ(mot->Detections(1).size(), 1u);
  EXPECT_TRUE(mot->AjouteDetectionAvecDrapeaux(&Conf_C_S, 0, EtatFusionnable));
  ASSERT_EQ(mot->Detections(0).size(), 1u);
  EXPECT_TRUE(mot->Detections(0)[0]->etat & EtatFusionnable);
  // Between two words: from the earlier one, kept by the later.
  EXPECT_TRUE(mot->AjouteDetectionEntreMots(autre.get(), &Conf_C_S, nullptr));
  EXPECT_EQ(mot->Detections(1).back()->premierMot, autre.get());
  EXPECT_EQ(mot->Detections(1).back()->dernierMot, mot.get());
  // A user's alert of kind 2 is an error in the personal-errors prism.
  mot->AjouteAlertePerso(std::make_shared<AlertePerso>(2, kdt::ChaineN("Attention")), nullptr, kdt::ChaineN("chien"));
  const ResultatMessage& perso = mot->Detections(1).back()->message;
  EXPECT_EQ(perso.niveau, 2u);
  EXPECT_EQ(perso.typeErreur, 381);
  EXPECT_EQ(perso.prisme.Numero(), 175);
  EXPECT_EQ(perso.nature, 71);
  EXPECT_TRUE(mot->ATypeErreurDansArbre(381));
}

TEST(ContextesDeMessage, TextesLongsEtReferences) {
  typContexteFonction f;
  f.AjouteTexte("agent de ");  // 9 bytes: copied
  f.AjouteTexte("élément ");   // 10 bytes: kept aside
  f.AjouteTexte(nullptr);
  EXPECT_EQ(f.texte.PreteUTF8(), std::string("agent de ") + kCarChnFn);
  ASSERT_EQ(f.textesLongs.size(), 1u);
  EXPECT_STREQ(f.textesLongs[0], "élément ");

  std::unique_ptr<Mot> m(Lecture(nullptr, "chat", 45));
  typContexte c;
  c.AjouteRefMot(m.get());
  c.RendsMotEnAttente(0x2001);
  c.RendsMotEnAttente(0x2001);  // rendered once
  EXPECT_EQ(c.texte.PreteUTF8(), "\a\vGchat\vg");
  c.AjouteContexte(nullptr);
  typContexte d;
  d.AjouteContexte(&c);
  EXPECT_EQ(d.motsReferences.size(), 1u);
  alignas(ResultatMessage) unsigned char place[sizeof(ResultatMessage)];
  ResultatMessage* r = RemplisResultatMessage(reinterpret_cast<ResultatMessage*>(place), 1, 2, 3, c, 4,
                                              IdPrisme(ePrismeFR::AccordsAttributSujet), IdReglage(), kSansSuggestion);
  EXPECT_TRUE(c.texte.EstVide() && c.motsReferences.empty());
  EXPECT_EQ(r->motsReferences.size(), 1u);
  EXPECT_EQ(r->suggestion, kSansSuggestion);
  EXPECT_EQ(RemplaceRenvoisParMots(kdt::ChaineN(u"Le mot \u0007\u2001 est là."), r->motsReferences).PreteUTF8(),
            "Le mot \vGchat\vg est là.");
  r->~ResultatMessage();
}

}  // namespace
