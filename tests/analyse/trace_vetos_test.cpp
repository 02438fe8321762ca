// The rule trial asks the two context vetoes of every candidate attachment,
// the head side first, and the trace records the pairs they refuse with the
// veto and its step.
#include <gtest/gtest.h>

#include <string>

#include "analyse/analyseur_test_commun.h"
#include "analyse/trace_vetos.h"

namespace {

using essai::ParseurEssai;
using essai::RegleEssai;

bool RefuseTout(ContexteAnalyse*, SArbre*, SArbre*) { return false; }

// «cesse cesse»: as head, «cesse» takes only a relation-249 dependent (head
// side, step 10); as dependent, only relations 15 and 9 (dependent side, step
// 14). Relation 64 is refused by both: the head side, asked first, answers.
TEST(TraceVetos, VetosDeContexteDansLOrdre) {
  ParseurEssai p({"cesse", "cesse"}, {RegleEssai(45, 45, 64, true), RegleEssai(45, 45, 249, true),
                                      RegleEssai(45, 45, 122, true, &RefuseTout)});
  p.Lecture("cesse", 45, 0, 1, 128, {}, MotFixeCesse);
  p.Lecture("cesse", 45, 1, 2, 128, {}, MotFixeCesse);
  TraceVetos trace;
  {
    EcouteVetos ecoute(trace);
    p.Analyse();
  }
  EXPECT_EQ(TraceVetos::Courante(), nullptr);
  // The parser may try the pair again at a later recovery stage: each trial
  // gives the same record. Rule 2's own test refuses: never recorded.
  bool vus[2] = {false, false};
  for (const RefusVeto& r : trace.DonneRefus()) {
    ASSERT_LT(r.regle, 2) << r.regle;
    vus[r.regle] = true;
    EXPECT_EQ(r.veto, r.regle == 0 ? VetoAttachement::kTete : VetoAttachement::kDependant);
    EXPECT_EQ(std::string(r.etape), r.regle == 0 ? "10" : "14");
    EXPECT_EQ(r.relation, r.regle == 0 ? 64 : 249);
    EXPECT_EQ(r.tete, "cesse");
    EXPECT_TRUE(r.teteAGauche);
    EXPECT_EQ(r.debutTete, 0);
    EXPECT_EQ(r.debutDependant, 1);
    EXPECT_EQ(r.finDependant, 2);
  }
  EXPECT_TRUE(vus[0] && vus[1]);
  EXPECT_EQ(p.analyseur().TrouveArbreCommencantA(
                0, [](SArbre* t) { return t->DonneFin() == 2; }, false),
            nullptr);
}

// A co-occurrence trial (relation 9) whose head has no co-occurrence state
// builds nothing: the head veto refuses it here (step 10). With a trace
// open it still runs and is recorded, though not the pair's last trial;
// without one it may be left out, but the work budget counts it the same.
TEST(TraceVetos, EssaiParCoocsSansEtatNoteEtCompte) {
  const auto analyse = [](bool tracee, TraceVetos* trace) {
    ParseurEssai p({"cesse", "cesse"}, {RegleEssai(45, 45, 9, true), RegleEssai(45, 45, 122, true, &RefuseTout)});
    p.Lecture("cesse", 45, 0, 1, 128, {}, MotFixeCesse);
    p.Lecture("cesse", 45, 1, 2, 128, {}, MotFixeCesse);
    if (tracee) {
      EcouteVetos ecoute(*trace);
      p.Analyse();
    } else {
      p.Analyse();
    }
    return p.analyseur().DonneTravail();
  };
  TraceVetos trace;
  const std::uint64_t avecTrace = analyse(true, &trace);
  bool vu = false;
  for (const RefusVeto& r : trace.DonneRefus()) {
    ASSERT_EQ(r.regle, 0) << r.regle;
    EXPECT_EQ(r.relation, 9);
    EXPECT_EQ(r.veto, VetoAttachement::kTete);
    vu = true;
  }
  EXPECT_TRUE(vu);
  EXPECT_EQ(analyse(false, nullptr), avecTrace);
}

}  // namespace
