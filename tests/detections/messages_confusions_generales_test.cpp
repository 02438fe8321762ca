// The general confusion messages: which reading is the written one, which
// error type a transfer gives, and the descriptions of the two words.
#include <gtest/gtest.h>

#include <string>

#include "../mots/lectures_essai.h"
#include "detections/correction_candidate_fr.h"
#include "detections/types_detection_table.h"
#include "mots/occurrence_detection.h"

using essai::Lectures;
using essai::Lu;

namespace {

std::string Texte(const ResultatMessage& m) { return RemplaceRenvoisParMots(m.texte, m.motsReferences).PreteUTF8(); }

class ConfusionsGenerales : public ::testing::Test {
 protected:
  Lectures l_{{"des", "vers"}};
};

// Without an origin or source reading and without a proposed text there is
// nothing to compare: no message.
TEST_F(ConfusionsGenerales, SansLectureEcriteNiTexte) {
  Mot* p = l_.Ajoute(Lu{.categorie = 45, .position = 1});
  for (FabriqueTypeDeDetection f : {&Conf_General, &Conf_HomoGeneral, &Conf_ParoGeneral}) {
    CorrectionCandidateFR o(p, f);
    const ResultatMessage& m = o.CalculeMessage(nullptr, false);
    EXPECT_TRUE(m.EstVide());
    EXPECT_EQ(m.prisme.Numero(), 207);
    EXPECT_EQ(m.typeErreur, 0);
  }
}

// A source reading keeps the first error type, a transferred one takes the
// second; a proposed text ends the message whatever the readings' traits.
TEST_F(ConfusionsGenerales, TypeErreurEtTexteSuggere) {
  Mot* ecrit = l_.Ajoute(Lu{.categorie = 45, .position = 1, .traits = {84}, .nombre = 2});
  Mot* p = l_.Ajoute(Lu{.categorie = 45, .position = 1, .nombre = 2, .texte = "verres"});
  p->MetsLectureSource(ecrit);
  CorrectionCandidateFR source(p, &Conf_HomoGeneral);
  EXPECT_EQ(source.CalculeMessage(nullptr, false).typeErreur, 109);  // EB_HomoFautif

  Mot* transfere = l_.Ajoute(Lu{.categorie = 45, .position = 1, .texte = "verres"});
  ecrit->TransfereInfoEntreMots(transfere, true);
  CorrectionCandidateFR transfert(transfere, &Conf_HomoGeneral);
  EXPECT_EQ(transfert.CalculeMessage(nullptr, false).typeErreur, 115);  // EB_CorrSemHomo

  CorrectionCandidateFR suggere(p, &Conf_HomoGeneral);
  suggere.texteCorrection = kdt::ChaineN(u"verts");
  const std::string t = Texte(suggere.CalculeMessage(nullptr, false));
  EXPECT_EQ(t.rfind("Ne pas confondre ", 0), 0u);
  EXPECT_EQ(t.find("pluriel"), std::string::npos) << t;
  EXPECT_NE(t.find(" et \vGverts\vg."), std::string::npos) << t;
}

// Two plural readings: with the plural trait of the nature's row both words
// are called plural; under another nature the plain form is used; a verb
// reading is given with its infinitive, unless it is an infinitive.
TEST_F(ConfusionsGenerales, FormesDuPremierMembre) {
  Mot* ecrit = l_.Ajoute(Lu{.categorie = 45, .position = 1, .traits = {84}, .nombre = 2});
  Mot* p = l_.Ajoute(Lu{.categorie = 45, .position = 1, .nombre = 2, .texte = "verres"});
  p->MetsLectureSource(ecrit);
  CorrectionCandidateFR homo(p, &Conf_HomoGeneral), general(p, &Conf_General);
  const std::string h = Texte(homo.CalculeMessage(nullptr, false));
  EXPECT_EQ(h.rfind("Ne pas confondre \vGvers\vg, pluriel ", 0), 0u) << h;
  EXPECT_NE(h.find(", et \vGverres\vg, pluriel "), std::string::npos) << h;
  const std::string g = Texte(general.CalculeMessage(nullptr, false));
  EXPECT_EQ(g.find("pluriel"), std::string::npos) << g;
  EXPECT_EQ(general.message.nature, 25);

  Mot* verbe = l_.Ajoute(Lu{.categorie = 151, .position = 1, .modes = 1});
  verbe->MetsFormeCanonique(kdt::ChaineN(u"verser"));
  Mot* q = l_.Ajoute(Lu{.categorie = 45, .position = 1, .texte = "verre"});
  q->MetsLectureSource(verbe);
  CorrectionCandidateFR conjugue(q, &Conf_ParoGeneral);
  const std::string v = Texte(conjugue.CalculeMessage(nullptr, false));
  EXPECT_EQ(v.rfind("Ne pas confondre \vGvers\vg, du verbe \vGverser\vg", 0), 0u) << v;
  EXPECT_EQ(conjugue.message.article, 152);

  Mot* infinitif = l_.Ajoute(Lu{.categorie = 151, .position = 1, .modes = 16});
  Mot* r = l_.Ajoute(Lu{.categorie = 45, .position = 1, .texte = "verre"});
  r->MetsLectureSource(infinitif);
  CorrectionCandidateFR inf(r, &Conf_ParoGeneral);
  EXPECT_EQ(Texte(inf.CalculeMessage(nullptr, false)).find("du verbe"), std::string::npos);
}

TEST_F(ConfusionsGenerales, FormeNonStandardSeulementPourLaConfusionGenerale) {
  Mot* ecrit = l_.Ajoute(Lu{.categorie = 45, .position = 1, .traits = {80}});
  Mot* p = l_.Ajoute(Lu{.categorie = 45, .position = 1, .texte = "verre"});
  p->MetsLectureSource(ecrit);
  CorrectionCandidateFR general(p, &Conf_General), homo(p, &Conf_HomoGeneral);
  EXPECT_EQ(Texte(general.CalculeMessage(nullptr, false)).rfind("Ne pas confondre la forme non standard ", 0), 0u);
  EXPECT_EQ(Texte(homo.CalculeMessage(nullptr, false)).find("non standard"), std::string::npos);
}

// The form confusions cite the written word and the proposed form.
TEST_F(ConfusionsGenerales, ConfusionsDeForme) {
  Mot* p = l_.Ajoute(Lu{.categorie = 151, .position = 1});
  struct Cas {
    FabriqueTypeDeDetection type;
    std::uint16_t typeErreur, prisme;
  } cas[] = {{&Conjug_ConfGeneral, 109, 133}, {&Conf_ProtoER_EE, 206, 131}, {&Conf_ProtoPartPres_G_Gu, 133, 136}};
  for (const Cas& c : cas) {
    CorrectionCandidateFR o(p, c.type);
    o.texteCorrection = kdt::ChaineN(u"verre");
    const ResultatMessage& m = o.CalculeMessage(nullptr, false);
    EXPECT_EQ(Texte(m), "Ne pas confondre \vGvers\vg et \vGverre\vg.");
    EXPECT_EQ(m.typeErreur, c.typeErreur);
    EXPECT_EQ(m.prisme.Numero(), c.prisme);
    EXPECT_EQ(m.nature, 25);
  }
}

}  // namespace
