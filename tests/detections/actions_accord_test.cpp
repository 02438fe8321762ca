// The correction actions on verb forms, gender and number, each applied to a
// small analysis: the analysis before and after.
#include <gtest/gtest.h>

#include <string>

#include "../mots/lectures_essai.h"
#include "analyse/coordonnant.h"
#include "analyse/table_regles.h"
#include "detections/actions.h"
#include "detections/correction_candidate_fr.h"
#include "detections/types_detection_table.h"

namespace {

using essai::Lu;

struct Etat {
  std::uint8_t genre, nombre, personne;
};

Mot* Lecture(essai::Lectures& l, Lu lu) {
  Mot* m = l.Ajoute(lu);
  m->MetsGenreSauve(m->DonneGenreMorpho());
  m->MetsNombreSauve(m->DonneNombreMorpho());
  return m;
}

Etat EtatDe(const Mot* m) { return {m->DonneGenre(), m->DonneNombre(), m->DonnePersonnes()}; }

TEST(ActionsAccord, GenreEtNombreSurLePremierNoeud) {
  struct Cas {
    const char* nom;
    bool (*action)(CorrectionCandidateFR&);
    Etat avant, apres;
  };
  const Cas cas[] = {
      {"AccordeAuFemSing", actions::AccordeAuFemSing, {1, 2, 4}, {2, 1, 4}},
      {"AccordeAuMascPlur", actions::AccordeAuMascPlur, {2, 1, 4}, {1, 2, 4}},
      {"AccordeAuFem", actions::AccordeAuFem, {1, 1, 4}, {2, 1, 4}},
      {"AccordeAuSingAccordeEnNombre", actions::AccordeAuSingAccordeEnNombre, {1, 2, 4}, {1, 1, 4}},
      {"AccordeAuPlurLex", actions::AccordeAuPlurLex, {2, 1, 4}, {2, 2, 4}},
      {"AccordeEnInvariable", actions::AccordeEnInvariable, {2, 2, 4}, {1, 1, 4}},
  };
  for (const Cas& c : cas) {
    essai::Lectures l({"petites"});
    SArbre* n = l.Noeud(
        Lecture(l, {.categorie = 45, .position = 0, .genre = c.avant.genre, .nombre = c.avant.nombre, .personnes = 4}));
    CorrectionCandidateFR o(n, &AccordAdjEtNom_Feminin);
    EXPECT_TRUE(c.action(o)) << c.nom;
    const Etat e = EtatDe(n->mot);
    EXPECT_EQ(e.genre, c.apres.genre) << c.nom;
    EXPECT_EQ(e.nombre, c.apres.nombre) << c.nom;
  }
}

TEST(ActionsAccord, TraitsPrisDUnAutreNoeud) {
  essai::Lectures l({"la", "table", "on"});
  SArbre* det = l.Noeud(Lecture(l, {.categorie = 53, .position = 0, .genre = 1, .nombre = 2, .personnes = 4}));
  SArbre* table = l.Noeud(Lecture(l, {.categorie = 45, .position = 1, .genre = 2, .nombre = 1, .personnes = 4}));
  CorrectionCandidateFR sansReferent(det, &AccordAdjEtNom_Feminin);
  EXPECT_FALSE(actions::AccordeAuGenreEtNombreDuReferent(sansReferent));
  EXPECT_EQ(EtatDe(det->mot).genre, 1);
  CorrectionCandidateFR o(det, &AccordAdjEtNom_Feminin);
  o.noeudReferent = table;
  EXPECT_TRUE(actions::AccordeAuGenreEtNombreDuReferent(o));
  EXPECT_EQ(EtatDe(det->mot).genre, 2);
  EXPECT_EQ(EtatDe(det->mot).nombre, 1);
  // «on» as the referent word gives the singular, whatever its own number.
  Mot* on = Lecture(l, {.categorie = 137, .position = 2, .fixe = MotFixeOn, .nombre = 2, .personnes = 4});
  SArbre* nom = l.Noeud(Lecture(l, {.categorie = 45, .position = 1, .genre = 2, .nombre = 2, .personnes = 4}));
  CorrectionCandidateFR parOn(nom, &AccordAdjEtNom_Feminin);
  parOn.motReferent = on;
  EXPECT_TRUE(actions::AccordeAuNombreDuMotReferent(parOn));
  EXPECT_EQ(EtatDe(nom->mot).nombre, 1);
}

TEST(ActionsAccord, UneCoordinationCorrigeChaqueMembre) {
  essai::Lectures l({"chat", "et", "chien"});
  Tas tas{1 << 14, 1 << 14};
  ContexteAnalyse contexte{nullptr, nullptr};
  SArbre* chat =
      new (&tas) SArbre(&contexte, Lecture(l, {.categorie = 45, .position = 0, .genre = 1, .nombre = 1}), &tas);
  SArbre* et = new (&tas) SArbre(&contexte, Lecture(l, {.categorie = 157, .position = 1}), &tas);
  SArbre* chien =
      new (&tas) SArbre(&contexte, Lecture(l, {.categorie = 45, .position = 2, .genre = 1, .nombre = 1}), &tas);
  Regle regle{};
  regle.relation = 3;
  contexte.categorieResultat = 562;
  SArbre* chatEt = chat->Rattache(&contexte, et, &regle, &tas, nullptr, 0, false);
  regle.relation = 2;
  contexte.categorieResultat = 45;
  SArbre* groupe = chatEt->Rattache(&contexte, chien, &regle, &tas, nullptr, 0, false);
  ASSERT_TRUE(groupe && groupe->EstCoordination());
  CorrectionCandidateFR o(groupe, &AccordAdjEtNom_Feminin);
  EXPECT_TRUE(actions::AccordeAuFemPlur(o));
  // The lexical gender reaches only members sharing a bit with it; the
  // semantic gender reaches every member.
  EXPECT_EQ(EtatDe(chat->mot).genre, 1);
  EXPECT_EQ(chat->mot->DonneGenreSauve(), 2);
  EXPECT_EQ(chien->mot->DonneGenreSauve(), 2);
  EXPECT_EQ(EtatDe(chat->mot).nombre, 2);
  EXPECT_EQ(EtatDe(chien->mot).nombre, 2);
  EXPECT_EQ(static_cast<Coordonnant*>(groupe)->IndiceMembreCourant, -1);
}

}  // namespace
