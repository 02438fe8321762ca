// The table of detection types and the registry's numbering.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <thread>

#include "detections/actions.h"
#include "detections/gestion_fonctions_fr.h"
#include "detections/types_detection_table.h"

namespace {

// Checks the detection-type table and the registry that numbers it against each other. The first
// tests run factories through LisTypeDeDetection and tally or compare the fields that come back.
// The later ones go through GestionFonctionsFR, from factory to number, from number to name, and
// from name to number. Nom and Numero ask for Commun() on each call and keep no pointer, so they
// still work after the last test has freed the shared registry and had it rebuilt.
std::string Nom(std::uint32_t numero) { return GestionFonctionsFR::Commun()->DonneNom(numero).PreteUTF8(); }
std::uint32_t Numero(FabriqueTypeDeDetection f) { return GestionFonctionsFR::Commun()->DonneNumero(f); }

// The counts the table is built to: types, names, flags by name, actions.
TEST(TableTypesDeDetection, RecomptesDeLaTable) {
  std::set<FabriqueTypeDeDetection> types;
  std::map<std::uint32_t, int> parDrapeaux;
  std::set<ActionDetection> actions;
  int nomsAvecAction = 0, typesAvecAction = 0, sansMessage = 0, alertes = 0;
  // Some tallies count rows and others count types. The flag map, the alerts and nomsAvecAction
  // grow once per row, so the flag counts add up to 2084, while anything under types.insert grows
  // once per distinct factory.
  for (const LigneTypeDeDetection& l : TableTypesDeDetection) {
    ASSERT_NE(l.fabrique, nullptr);
    const ChampsTypeDeDetection c = LisTypeDeDetection(l.fabrique);
    ++parDrapeaux[c.drapeaux];
    // The rule runs one way only: a name holding "Alerte" implies the flag. Flag values 1 and 3
    // together cover 605 rows against 544 alerts, so 61 rows carry the flag under another name.
    if (std::strstr(l.nom, "Alerte")) {
      ++alertes;
      EXPECT_TRUE(c.drapeaux & kDrapeauSansCorrection) << l.nom;
    }
    if (c.action) {
      ++nomsAvecAction;
      actions.insert(c.action);
    }
    // insert().second is true only the first time a factory is met, so further names of the same
    // type add nothing here.
    if (types.insert(l.fabrique).second) {
      typesAvecAction += c.action != nullptr;
      sansMessage += c.fonctionMessage == nullptr;
    }
  }
  EXPECT_EQ(types.size(), 2040u);
  EXPECT_EQ(std::size(TableTypesDeDetection), 2084u);
  EXPECT_EQ(alertes, 544);
  EXPECT_EQ(parDrapeaux, (std::map<std::uint32_t, int>{{0, 1403}, {1, 600}, {2, 54}, {3, 5}, {4, 4}, {64, 18}}));
  EXPECT_EQ(nomsAvecAction, 946);
  // Four fewer than the 946 rows with an action: those four rows are further names of types
  // already counted.
  EXPECT_EQ(typesAvecAction, 942);
  EXPECT_EQ(actions.size(), 200u);
  EXPECT_EQ(sansMessage, 1);  // Rupture_Rupture
  EXPECT_EQ(LisTypeDeDetection(Rupture_Rupture).fonctionMessage, nullptr);
  EXPECT_EQ(LisTypeDeDetection(Rupture_Rupture).action, nullptr);
}

TEST(TableTypesDeDetection, FabriqueEtChampsDUnType) {
  const ChampsTypeDeDetection a = LisTypeDeDetection(AlerteDateQuantiemeFautifDebuteParZero);
  EXPECT_EQ(a.drapeaux, kDrapeauSansCorrection);
  EXPECT_EQ(a.action, &actions::CorrigeQuantieme);
  EXPECT_EQ(LisTypeDeDetection(AccordALImparfaitAvecSi).action, &actions::AccordeALImparfait);
  EXPECT_EQ(LisTypeDeDetection(Conf_Adj_Pret_Adv_Pres).action, nullptr);
  EXPECT_EQ(LisTypeDeDetection(AccordVerbeAvecSujet_P1Sing).drapeaux, kDrapeauChercheAntecedent);
  EXPECT_EQ(LisTypeDeDetection(AlertePPInvOKAvecATTRCOD).drapeaux, kDrapeauSansCorrection | kDrapeauChercheAntecedent);
  EXPECT_EQ(LisTypeDeDetection(VirguleRequise_LieuDansLaDate).drapeaux, kDrapeauNoeudReferentTel);
  EXPECT_EQ(LisTypeDeDetection(AccordFigee_Pluriel).drapeaux, kDrapeauErreurDrapeau200);
  // Shared message builders; running a factory twice gives the same fields.
  EXPECT_EQ(LisTypeDeDetection(AccordALImparfaitAvecSi).fonctionMessage,
            LisTypeDeDetection(AccordAuPresentAvecSi).fonctionMessage);
  // Near-identical names do not imply a shared builder; these two types must keep different ones.
  EXPECT_NE(LisTypeDeDetection(AccordALImparfaitAvecSi).fonctionMessage,
            LisTypeDeDetection(AccordALImparfaitDeLIndicAvecSi).fonctionMessage);
  EXPECT_EQ(LisTypeDeDetection(Casse_CorrigeDetContractayDevantNomDeJournal_Majus).action,
            &actions::CorrigeEnMinuscule);
  // A null factory is accepted and reads as a type without flags, so callers need not test for it
  // first.
  EXPECT_EQ(LisTypeDeDetection(nullptr).drapeaux, 0u);
  // Second names are the same identity.
  EXPECT_EQ(AccordFigee_MerePlurSiASN, &AccordFigee_MerePlurSiAN);
}

TEST(GestionFonctionsFR, Numerotation) {
  struct Cas {
    FabriqueTypeDeDetection fabrique;
    std::uint32_t numero;
    // The name the registry gives back, which is the type's first one. It differs from the
    // identifier in the fabrique column when that is a second name: AccordFigee_MerePlurSiASN
    // comes back as AccordFigee_MerePlurSiAN.
    const char* nom;
  };
  const Cas cas[] = {
      {AccordALImparfaitAvecSi, 1, "AccordALImparfaitAvecSi"},
      {AccordAdjAvecNomsCoordEtDetSing_Singulier, 20, "AccordAdjAvecNomsCoordEtDetSing_Singulier"},
      {VirguleRequise_VirgNiRequise, 2082, "VirguleRequise_VirgNiRequise"},
      {AccordFigee_MerePlurSiASN, 220, "AccordFigee_MerePlurSiAN"},
      {AlerteMadameFormeLongue, 508, "AlerteApostropheFormeLongue"},
      {AccordDetNom_PleinDeBeaux20$_Pluriel, 195, "AccordDetNom_PleinDeBeaux20$_Pluriel"},
      {AlerteNombreIncompatible_AgentTjrsSingReprisePlurGAccordTousEtMotsRepris, 878,
       "AlerteNombreIncompatible_AgentTjrsSingReprisePlurGAccordTousEtMotsRepris"},
      {Ortho_General, 1287, "Conf_Interj_Na_V_Avoir"},
      {Casse_CorrigeFilsApposaySurNP_Minus, 1070, "Casse_MinusDansCeContexte"},
      {Casse_CorrigePointCardinalAdj_GentileMinus, 1073, "Casse_CorrigeGentilesAdjectivaux_Minus"},
      {Conf_C_S, 1224, "Conf_C_S"},
      {AccordContractionMotManquant, 130, "AccordContractionMotManquant"},
      {MotsManquants_General_Apres, 1647, "MotsManquants_General_Apres"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(Numero(c.fabrique), c.numero) << c.nom;
    EXPECT_EQ(Nom(c.numero), c.nom);
  }
  // The ten names of one type give one number; the positions after it are never handed out.
  const FabriqueTypeDeDetection proto[] = {
      Conf_ProtoER_EE, Conf_ProtoInfYER_VE_V, Conf_ProtoE_EE,    Conf_ProtoER_E,   Conf_ProtoKE_K,
      Conf_ProtoKKE_K, Conf_ProtoVC_VQUE,     Conf_ProtoVQUE_VC, Conf_ProtoPPV_VE, Conf_ProtoEE_ER};
  // All ten identifiers are one function address, so the registry cannot tell them apart and
  // answers with the first name's position.
  for (FabriqueTypeDeDetection f : proto) EXPECT_EQ(Numero(f), 1426u);
  EXPECT_EQ(Nom(1426), "Conf_ProtoER_EE");
  std::set<std::uint32_t> donnes;
  for (const LigneTypeDeDetection& l : TableTypesDeDetection) donnes.insert(Numero(l.fabrique));
  // As many numbers as types: no two types share one, and 2084 - 2040 = 44 rows repeat a number
  // already given.
  EXPECT_EQ(donnes.size(), 2040u);
  // Ten names starting at 1426 occupy positions 1426 to 1435, which leaves these nine unused.
  for (std::uint32_t n = 1427; n <= 1435; ++n) EXPECT_FALSE(donnes.count(n)) << n;
  EXPECT_FALSE(donnes.count(221) || donnes.count(509));
}

// Unknown or out-of-range look-ups answer "none" and read nothing outside the tables.
TEST(GestionFonctionsFR, InconnusEtHorsBornes) {
  GestionFonctionsFR* r = GestionFonctionsFR::Commun();
  EXPECT_EQ(r->DonneNumero(nullptr), 0u);
  // A working factory that is simply not in the table. The unary plus below turns the lambda into
  // a plain function pointer.
  auto etranger = [](TypeDeDetectionFR* p) { return ConstruitTypeDeDetection(p, 0, nullptr, nullptr); };
  EXPECT_EQ(r->DonneNumero(+etranger), 0u);
  EXPECT_TRUE(r->DonneNom(0).EstNulle());
  // Numbers start at 1 and the table has 2084 rows, so 2085 is the first number past the end.
  EXPECT_TRUE(r->DonneNom(2085).EstNulle());
  EXPECT_TRUE(r->DonneNom(0xFFFFFFFF).EstNulle());
  EXPECT_EQ(r->DonneFabrique(0), nullptr);
  EXPECT_EQ(r->DonneFabrique(2085), nullptr);
  // Look-up by name accepts a second name and gives the number of its type. The case must match
  // exactly.
  EXPECT_EQ(r->DonneNumeroDuNom("Conf_ProtoKE_K"), 1426u);
  EXPECT_EQ(r->DonneNumeroDuNom("conf_protoke_k"), 0u);
  EXPECT_EQ(r->DonneNumeroDuNom(""), 0u);
}

TEST(GestionFonctionsFR, UnSeulRegistreEntreFilsEtReconstruitApresLiberation) {
  // Freed first so that the threads below may all find no registry and compete to build it.
  GestionFonctionsFR::LibereCommun();
  GestionFonctionsFR* vus[4] = {};
  std::thread fils[4];
  // i is captured by value because the loop changes it while the threads run. Each thread writes
  // only its own slot of vus, so no lock is needed, and the joins come before the slots are read.
  for (int i = 0; i < 4; ++i) fils[i] = std::thread([&vus, i] { vus[i] = GestionFonctionsFR::Commun(); });
  for (auto& f : fils) f.join();
  for (GestionFonctionsFR* v : vus) EXPECT_EQ(v, vus[0]);
  GestionFonctionsFR::LibereCommun();
  ASSERT_NE(GestionFonctionsFR::Commun(), nullptr);
  // The rebuilt registry must number as the first did, since numbers may outlive the instance that
  // gave them.
  EXPECT_EQ(Numero(Conf_C_S), 1224u);
}

}  // namespace
