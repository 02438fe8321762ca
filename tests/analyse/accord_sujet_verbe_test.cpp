// The agreement of a subject candidate with a verb before the attachment
// takes it, on hand-made readings: the person and number pairs the parser
// must refuse (a plural first-person form after a third-person noun), the
// ones it keeps for the agreement checks to flag, and the «aller» exceptions.
#include <gtest/gtest.h>

#include "../mots/lectures_essai.h"
#include "analyse/accord_sujet_verbe.h"
#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"

namespace {

using essai::Gauche;
using essai::Lectures;
using essai::Lu;

class AccordSujetVerbe : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!MasquesGroupesConstruits()) ConstruisMasquesGroupesCategories();
  }
  ContexteAnalyse c_{nullptr, nullptr};
};

Lu Nom(std::uint8_t nombre) { return {.categorie = 45, .genre = 2, .nombre = nombre, .personnes = 4}; }
Lu Pronom(NoMotFixe f, std::uint8_t nombre, std::uint8_t personne) {
  return {.categorie = 113, .fixe = f, .nombre = nombre, .personnes = personne};
}
// A present indicative form (our tense 1, mode 1).
Lu Present(std::uint8_t nombre, std::uint8_t personne, NoMotFixe f = 0) {
  return {.categorie = 151, .position = 1, .fixe = f, .nombre = nombre, .modes = 1, .temps = 1, .personnes = personne};
}

// Subject before its verb: accepted pairs include the mismatches the
// agreement checks report («les enfants mange», «il manges»); refused are
// the forms no such subject can take («la vérification versions»).
TEST_F(AccordSujetVerbe, PersonneEtNombreDuSujet) {
  const struct {
    const char* nom;
    Lu sujet, verbe;
    bool accord;
  } cas[] = {
      {"nom + 3e sg", Nom(1), Present(1, 4), true},
      {"nous + 1re pl", Pronom(MotFixeNousPronPers1397, 2, 1), Present(2, 1), true},
      {"nom pluriel + 3e sg", Nom(2), Present(1, 4), true},
      {"il + 2e sg", Pronom(MotFixeIl, 1, 4), Present(1, 2), true},
      {"nom + 1re pl", Nom(1), Present(2, 1), false},
      {"nom + 2e pl", Nom(1), Present(2, 2), false},
      {"je + 3e pl", Pronom(MotFixeJe, 1, 1), Present(2, 4), false},
      {"nom + avez sans vous", Nom(1), Present(2, 2, MotFixeAvoir), false},
      {"nom + ai", Nom(1), Present(1, 1, MotFixeAvoir), true},
      {"nous-même + 1re pl", Pronom(MotFixeNousMeme, 1, 1), Present(2, 1), true},
  };
  for (const auto& k : cas) {
    Lectures l({"s", "v"});
    SArbre* s = l.Noeud(l.Ajoute(k.sujet));
    SArbre* v = l.Noeud(l.Ajoute(k.verbe));
    c_.poids = 128;
    EXPECT_EQ(c_.VerifieAccordSujetVerbe(v, s), k.accord) << k.nom;
    EXPECT_EQ(c_.poids, 128) << k.nom;
  }
}

// «avez» takes a third-person subject only with its «vous» clitic: a pronoun
// at once, a noun before the verb's word at half the weight, a noun after it
// not at all.
TEST_F(AccordSujetVerbe, DeuxiemePersonneDAvoirAvecVous) {
  Lectures l({"s", "vous", "avez", "n"});
  SArbre* il = l.Noeud(l.Ajoute(Pronom(MotFixeIl, 1, 4)));
  SArbre* avant = l.Noeud(l.Ajoute(Nom(1)));
  Lu apres = Nom(1);
  apres.position = 3;
  SArbre* nomApres = l.Noeud(l.Ajoute(apres));
  SArbre* vous = l.Noeud(l.Ajoute({.categorie = 108, .position = 1, .fixe = MotFixeVousPronPers457, .nombre = 2,
                                   .personnes = 2}));
  Lu avez = Present(2, 2, MotFixeAvoir);
  avez.position = 2;
  SArbre* v = l.Noeud(l.Ajoute(avez), {Gauche(vous, 81)});
  c_.poids = 128;
  EXPECT_TRUE(c_.VerifieAccordSujetVerbe(v, il));
  EXPECT_EQ(c_.poids, 128);
  EXPECT_TRUE(c_.VerifieAccordSujetVerbe(v, avant));
  EXPECT_EQ(c_.poids, 64);
  EXPECT_FALSE(c_.VerifieAccordSujetVerbe(v, nomApres));
}

TEST(AccordAller, PersonnesCompatibles) {
  const struct {
    std::uint8_t modes, temps, vn, vp, sn, sp;
    bool on, attendu;
  } cas[] = {
      {2, 1, 2, 1, 1, 4, false, true},  // not the present indicative
      {1, 1, 1, 2, 1, 2, false, true},  // tu vas
      {1, 1, 1, 2, 1, 4, false, true},  // il vas: the checks flag it
      {1, 1, 1, 2, 1, 1, false, false}, // je vas
      {1, 1, 1, 2, 2, 2, false, false}, // vous vas
      {1, 1, 2, 4, 1, 4, true, false},  // on vont
      {1, 1, 2, 4, 2, 4, false, true},  // ils vont
  };
  for (const auto& k : cas) {
    Lectures l({"s", "va"});
    SArbre* s = l.Noeud(l.Ajoute(k.on ? Pronom(MotFixeOn, 1, 4) : Nom(k.sn)));
    SArbre* v = l.Noeud(l.Ajoute(Present(k.vn, k.vp, MotFixeAller)));
    EXPECT_EQ(EstPersonneDAllerCompatible(v, s, k.modes, k.temps, k.vn, k.vp, k.sn, k.sp), k.attendu)
        << int(k.vn) << int(k.vp) << int(k.sn) << int(k.sp);
  }
}

}  // namespace
