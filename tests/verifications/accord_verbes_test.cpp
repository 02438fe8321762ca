// The agreement of verbs on small trees: which detection the subject-verb,
// attribute and participle agreements raise on which word, and the doubtful
// cases they leave alone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../analyse/fixture_noeuds_test.h"
#include "../mots/detections_essai.h"
#include "analyse/evaluation.h"
#include "commun/reglages_fr_essai.h"
#include "constantes/table_mots_fixes.h"
#include "mots/occurrence_detection.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "verbule/contexte_perso.h"
#include "verifications/accord_verbes.h"

using essai::Droite;
using essai::Gauche;
using essai::Lectures;
using essai::Lu;

namespace {

namespace pos = reglages_fr::pos;

// Runs one agreement function over the links of `code` of the tree.
void Lance(SArbre* racine, ContexteAnalyse* c, std::uint16_t code, RappelLienDeCode f, bool complet = true) {
  Maman m{nullptr, racine, 0, 0, 0};
  racine->AppliqueAuxLiensDeCode(c, &m, code, f, complet, 0);
}

class AccordVerbes : public essai::AvecReglagesFR {
 protected:
  ContexteAnalyse c_{&perso_, nullptr};
};

// A subject (its reading) before an indicative present verb: the detection
// the verb gets, by the subject's person and number.
TEST_F(AccordVerbes, SujetEtVerbeEnPersonneEtNombre) {
  struct Cas {
    const char* sujet;
    Lu lu;
    std::uint8_t personnes, nombre;  // of the verb
    const char* attendu;             // null: nothing
  };
  const Cas cas[] = {
      {"Ils", {.categorie = 113, .genre = 1, .nombre = 2, .personnes = 4}, 5, 1, "AccordVerbeAvecSujet_P3Plur"},
      {"Ils", {.categorie = 113, .genre = 1, .nombre = 2, .personnes = 4}, 4, 2, nullptr},
      {"enfant", {.categorie = 45, .genre = 1, .nombre = 1, .personnes = 4}, 4, 2, "AccordVerbeAvecSujet_P3Sing"},
      {"nous",
       {.categorie = 113, .fixe = MotFixeNousPronPers1397, .genre = 3, .nombre = 2, .personnes = 1},
       5,
       1,
       "AccordVerbeAvecSujet_P1Plur"},
      {"je",
       {.categorie = 113, .fixe = MotFixeJe, .genre = 3, .nombre = 1, .personnes = 1},
       4,
       2,
       "AccordVerbeAvecSujet_P1Sing"},
      // «vous» wants the plural whatever the politeness setting.
      {"vous",
       {.categorie = 113, .fixe = MotFixeVousPronPers1415, .genre = 3, .nombre = 2, .personnes = 4},
       2,
       2,
       nullptr},
      // «on» wants the third person singular.
      {"on",
       {.categorie = 113, .fixe = MotFixeOn, .genre = 3, .nombre = 3, .personnes = 4},
       4,
       2,
       "AccordVerbeAvecSujet_P3Sing"},
      // A collective noun and a subject of either number are left alone.
      {"foule", {.categorie = 45, .traits = {1421}, .genre = 2, .nombre = 1, .personnes = 4}, 4, 2, nullptr},
      {"souris", {.categorie = 45, .genre = 2, .nombre = 3, .personnes = 4}, 4, 1, nullptr},
  };
  for (const Cas& k : cas) {
    Lectures l({k.sujet, "verbe"}, &perso_);
    SArbre* s = l.Noeud(l.Ajoute(k.lu));
    SArbre* v = l.Noeud(
        l.Ajoute(
            Lu{.categorie = 151, .position = 1, .nombre = k.nombre, .modes = 1, .temps = 1, .personnes = k.personnes}),
        {Gauche(s, 295)});
    Lance(v, &c_, 295, AccordeSujetVerbe);
    EXPECT_EQ(essai::NomsDetections(v->mot),
              k.attendu ? std::vector<std::string>{k.attendu} : std::vector<std::string>{})
        << k.sujet;
  }
}

// The verb of a compound form agrees through its auxiliary, which gets the
// detection; moods without a subject and trees not reported raise nothing.
TEST_F(AccordVerbes, AuxiliaireModesEtArbreNonSignale) {
  Lectures l({"Ils", "a", "mangé"}, &perso_);
  SArbre* s = l.Noeud(l.Ajoute(Lu{.categorie = 113, .genre = 1, .nombre = 2, .personnes = 4}));
  SArbre* a = l.Noeud(l.Ajoute(
      Lu{.categorie = 206, .position = 1, .fixe = MotFixeAvoir, .nombre = 1, .modes = 1, .temps = 1, .personnes = 4}));
  SArbre* p = l.Noeud(l.Ajoute(Lu{.categorie = 205, .position = 2, .genre = 1, .nombre = 1, .modes = 32}),
                      {Gauche(s, 295), Gauche(a, 52)});
  Lance(p, &c_, 295, AccordeSujetVerbe, false);
  EXPECT_TRUE(essai::NomsDetections(a->mot).empty());
  Lance(p, &c_, 295, AccordeSujetVerbe);
  EXPECT_EQ(essai::NomsDetections(a->mot), std::vector<std::string>{"AccordVerbeAvecSujet_P3Plur"});
  EXPECT_TRUE(essai::NomsDetections(p->mot).empty());

  Lectures inf({"Ils", "manger"}, &perso_);
  SArbre* s2 = inf.Noeud(inf.Ajoute(Lu{.categorie = 113, .genre = 1, .nombre = 2, .personnes = 4}));
  SArbre* v2 = inf.Noeud(inf.Ajoute(Lu{.categorie = 151, .position = 1, .modes = 16}), {Gauche(s2, 295)});
  Lance(v2, &c_, 295, AccordeSujetVerbe);
  EXPECT_TRUE(essai::NomsDetections(v2->mot).empty());
}

// «Elle est petit»: the attribute takes the subject's gender and number; an
// epicene adjective, a noun and an open «vous» raise nothing; «vous» set to
// several women asks the feminine plural.
TEST_F(AccordVerbes, AttributDuSujet) {
  struct Cas {
    Lu sujet, attribut;
    const char* attendu;
  };
  const Cas cas[] = {
      {{.categorie = 113, .genre = 2, .nombre = 1, .personnes = 4},
       {.categorie = 51, .position = 2, .genre = 1, .nombre = 1},
       "AccordAttributAvecAgent_Feminin"},
      {{.categorie = 113, .genre = 2, .nombre = 2, .personnes = 4},
       {.categorie = 51, .position = 2, .genre = 1, .nombre = 1},
       "AccordAttributAvecAgent_FemPlur"},
      {{.categorie = 45, .genre = 1, .nombre = 2, .personnes = 4},
       {.categorie = 51, .position = 2, .genre = 1, .nombre = 1},
       "AccordAttributAvecAgent_Pluriel"},
      {{.categorie = 113, .genre = 2, .nombre = 1, .personnes = 4},
       {.categorie = 51, .position = 2, .genre = 3, .nombre = 1},
       nullptr},
      {{.categorie = 113, .genre = 2, .nombre = 1, .personnes = 4},
       {.categorie = 45, .position = 2, .genre = 1, .nombre = 1},
       nullptr},
      {{.categorie = 113, .fixe = MotFixeVousPronPers1415, .genre = 3, .nombre = 2, .personnes = 2},
       {.categorie = 51, .position = 2, .genre = 1, .nombre = 1},
       nullptr},
  };
  for (const Cas& k : cas) {
    Lectures l({"sujet", "est", "attribut"}, &perso_);
    SArbre* s = l.Noeud(l.Ajoute(k.sujet));
    SArbre* attribut = l.Noeud(l.Ajoute(k.attribut));
    SArbre* v = l.Noeud(l.Ajoute(Lu{.categorie = 151,
                                    .position = 1,
                                    .fixe = MotFixeEtreV,
                                    .nombre = 1,
                                    .modes = 1,
                                    .temps = 1,
                                    .personnes = 4}),
                        {Gauche(s, 295), Droite(attribut, 50)});
    Lance(v, &c_, 50, AccordeAttributDuSujet);
    EXPECT_EQ(essai::NomsDetections(attribut->mot),
              k.attendu ? std::vector<std::string>{k.attendu} : std::vector<std::string>{})
        << (k.attendu ? k.attendu : "rien");
  }
  reglages_->Mets(pos::kPronomsVous, std::int32_t{3});
  Lectures l({"Vous", "êtes", "gentil"}, &perso_);
  SArbre* s =
      l.Noeud(l.Ajoute(Lu{.categorie = 113, .fixe = MotFixeVousPronPers1415, .genre = 3, .nombre = 2, .personnes = 2}));
  SArbre* attribut = l.Noeud(l.Ajoute(Lu{.categorie = 51, .position = 2, .genre = 1, .nombre = 1}));
  SArbre* v = l.Noeud(
      l.Ajoute(Lu{
          .categorie = 151, .position = 1, .fixe = MotFixeEtreV, .nombre = 2, .modes = 1, .temps = 1, .personnes = 2}),
      {Gauche(s, 295), Droite(attribut, 50)});
  Lance(v, &c_, 50, AccordeAttributDuSujet);
  EXPECT_EQ(essai::NomsDetections(attribut->mot), std::vector<std::string>{"AccordAttributAvecAgent_FemPlur"});
}

// The participle of a compound form: with «être» it agrees with the
// subject; with «avoir» with the object before it, else stays masculine
// singular (object after it, or none; an object between the auxiliary and
// the participle is after the verb form).
TEST_F(AccordVerbes, ParticipePasse) {
  struct Cas {
    NoMotFixe auxiliaire;
    Lu participe;
    int objet;  // 0 none, 1 «les» before (feminine plural), 2 a noun after, 3 a pronoun between
    const char* attendu;
  };
  const Lu parti{.categorie = 205, .position = 4, .genre = 1, .nombre = 1, .modes = 32};
  const Lu partis{.categorie = 205, .position = 4, .genre = 1, .nombre = 2, .modes = 32};
  const Lu parties{.categorie = 205, .position = 4, .genre = 2, .nombre = 2, .modes = 32};
  const Cas cas[] = {
      {MotFixeEtreV, parti, 0, "AccordPartPasseAvecEtreAvecSujet_FemPlur"},
      {MotFixeEtreV, parties, 0, nullptr},
      {MotFixeAvoir, partis, 0, "AccordPartPasseSansCOD_Invariable"},
      {MotFixeAvoir, parti, 0, nullptr},
      {MotFixeAvoir, partis, 2, "AccordPartPasseAvecAvoirEtCODADroite_Invariable"},
      {MotFixeAvoir, parti, 1, "AccordPartPasseAvecAvoirEtCODAGauche_FemPlur"},
      {MotFixeAvoir, parties, 1, nullptr},
      {MotFixeAvoir, parties, 3, "AccordPartPasseAvecAvoirEtCODADroite_Invariable"},
  };
  for (const Cas& k : cas) {
    Lectures l({"filles", "les", "aux", "tout", "participe", "objet"}, &perso_);
    SArbre* s = l.Noeud(l.Ajoute(Lu{.categorie = 45, .genre = 2, .nombre = 2, .personnes = 4}));
    SArbre* a = l.Noeud(l.Ajoute(Lu{
        .categorie = 206, .position = 2, .fixe = k.auxiliaire, .nombre = 2, .modes = 1, .temps = 1, .personnes = 4}));
    SArbre* o = l.Noeud(l.Ajoute(Lu{.categorie = k.objet == 2 ? std::uint16_t{45} : std::uint16_t{112},
                                    .position = k.objet == 1   ? 1
                                                : k.objet == 3 ? 3
                                                               : 5,
                                    .genre = 2,
                                    .nombre = 2,
                                    .personnes = 4}));
    SArbre* p = k.objet == 1 || k.objet == 3
                    ? l.Noeud(l.Ajoute(k.participe), {Gauche(s, 295), Gauche(o, 81), Gauche(a, 52)})
                : k.objet == 2 ? l.Noeud(l.Ajoute(k.participe), {Gauche(s, 295), Gauche(a, 52), Droite(o, 81)})
                               : l.Noeud(l.Ajoute(k.participe), {Gauche(s, 295), Gauche(a, 52)});
    Lance(p, &c_, 52, AccordeParticipePasse);
    EXPECT_EQ(essai::NomsDetections(p->mot),
              k.attendu ? std::vector<std::string>{k.attendu} : std::vector<std::string>{})
        << (k.attendu ? k.attendu : "rien");
  }
}

// What «nous» and «vous» impose on what agrees with them: «nous» left to
// the context is plural, the polite «vous» may be singular; a setting rules.
TEST_F(AccordVerbes, NombreImposeParNousEtVous) {
  struct Cas {
    NoMotFixe fixe;
    std::int32_t reglage;
    std::uint8_t nombre;
  };
  const Cas cas[] = {{MotFixeNousPronPers1397, 1, 2}, {MotFixeNousPronPers1397, 0, 2}, {MotFixeNousPronPers1397, 4, 1},
                     {MotFixeNousPronPers1397, 3, 2}, {MotFixeVousPronPers1415, 1, 3}, {MotFixeVousPronPers1415, 5, 1}};
  for (const Cas& k : cas) {
    const bool nous = k.fixe == MotFixeNousPronPers1397;
    reglages_->Mets(nous ? pos::kPronomsNous : pos::kPronomsVous, k.reglage);
    Lectures l({nous ? "nous" : "vous"}, &perso_);
    const std::uint8_t personnes = nous ? 1 : 2;
    SArbre* n = l.Noeud(l.Ajoute(Lu{.categorie = 113, .fixe = k.fixe, .genre = 3, .nombre = 2, .personnes = personnes}));
    EXPECT_EQ(DonneTraitsImposes(n).nombre, k.nombre) << (nous ? "nous " : "vous ") << k.reglage;
    EXPECT_EQ(DonneTraitsImposes(n).nombreDuVerbe, 2) << (nous ? "nous " : "vous ") << k.reglage;
  }
}

}  // namespace
