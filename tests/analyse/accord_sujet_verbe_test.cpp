// The agreement of a subject candidate with a verb before the attachment
// takes it, on hand-made readings: the person and number pairs the parser
// weighs down (a plural first-person form after a third-person noun), the
// ones it keeps for the agreement checks to flag, and the «aller» exceptions.
#include <gtest/gtest.h>

#include <utility>

#include "../mots/lectures_essai.h"
#include "analyse/accord_sujet_verbe.h"
#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"
#include "analyse/veto_cooc_sujet_avant.h"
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

// Subject before its verb: the pairs the forms admit keep the weight,
// including the mismatches of number the agreement checks report («les
// enfants mange»); a pair no form admits («la vérification versions», «nous
// mange») is kept at half the weight, so that a reading without it wins and
// the checks still see the pair when none does.
TEST_F(AccordSujetVerbe, PersonneEtNombreDuSujet) {
  const struct {
    const char* nom;
    Lu sujet, verbe;
    std::uint8_t poids;
  } cas[] = {
      {"nom + 3e sg", Nom(1), Present(1, 4), 128},
      {"nous + 1re pl", Pronom(MotFixeNousPronPers1397, 2, 1), Present(2, 1), 128},
      {"nom pluriel + 3e sg", Nom(2), Present(1, 4), 128},
      {"il + 2e sg", Pronom(MotFixeIl, 1, 4), Present(1, 2), 128},
      {"nom + ai", Nom(1), Present(1, 1, MotFixeAvoir), 128},
      {"nous-même + 1re pl", Pronom(MotFixeNousMeme, 1, 1), Present(2, 1), 128},
      {"nom + 1re pl", Nom(1), Present(2, 1), 64},
      {"nom + 2e pl", Nom(1), Present(2, 2), 64},
      {"je + 3e pl", Pronom(MotFixeJe, 1, 1), Present(2, 4), 64},
      {"nous + 3e sg", Pronom(MotFixeNousPronPers1397, 2, 1), Present(1, 4), 64},
      {"nom + avez sans vous", Nom(1), Present(2, 2, MotFixeAvoir), 64},
  };
  for (const auto& k : cas) {
    Lectures l({"s", "v"});
    SArbre* s = l.Noeud(l.Ajoute(k.sujet));
    SArbre* v = l.Noeud(l.Ajoute(k.verbe));
    c_.poids = 128;
    EXPECT_TRUE(c_.VerifieAccordSujetVerbe(v, s)) << k.nom;
    EXPECT_EQ(c_.poids, k.poids) << k.nom;
  }
}

// «avez» takes a third-person subject with its «vous» clitic: a pronoun at
// once, a noun before the verb's word at half the weight, a noun after it
// only as a pair no form admits.
TEST_F(AccordSujetVerbe, DeuxiemePersonneDAvoirAvecVous) {
  Lectures l({"s", "vous", "avez", "n"});
  SArbre* il = l.Noeud(l.Ajoute(Pronom(MotFixeIl, 1, 4)));
  SArbre* avant = l.Noeud(l.Ajoute(Nom(1)));
  Lu apres = Nom(1);
  apres.position = 3;
  SArbre* nomApres = l.Noeud(l.Ajoute(apres));
  SArbre* vous =
      l.Noeud(l.Ajoute({.categorie = 108, .position = 1, .fixe = MotFixeVousPronPers457, .nombre = 2, .personnes = 2}));
  Lu avez = Present(2, 2, MotFixeAvoir);
  avez.position = 2;
  SArbre* v = l.Noeud(l.Ajoute(avez), {Gauche(vous, 81)});
  for (const auto& [sujet, poids] : {std::pair{il, 128}, std::pair{avant, 64}, std::pair{nomApres, 64}}) {
    c_.poids = 128;
    EXPECT_TRUE(c_.VerifieAccordSujetVerbe(v, sujet));
    EXPECT_EQ(c_.poids, poids);
  }
}

// The subject veto of a nominal group before its head: an infinitive or an
// imperative takes no subject, a finite verb takes one (at half the weight
// when no form of it agrees).
TEST_F(AccordSujetVerbe, SujetAvantLaTete) {
  const struct {
    const char* nom;
    Lu verbe;
    bool admis;
  } cas[] = {
      {"3e sg", Present(1, 4), true},
      {"1re pl", Present(2, 1), true},
      {"infinitif", {.categorie = 151, .position = 1, .modes = 16}, false},
      {"imperatif", {.categorie = 151, .position = 1, .nombre = 1, .modes = 8, .personnes = 2}, false},
  };
  for (const auto& k : cas) {
    Lectures l({"s", "v"});
    SArbre* s = l.Noeud(l.Ajoute(Nom(1)));
    SArbre* v = l.Noeud(l.Ajoute(k.verbe));
    c_.poids = 128;
    EXPECT_EQ(VetoCoocSujetAvant(&c_, v, s), k.admis) << k.nom;
  }
}

// The refusals of a subject before its head: a group of category 119
// before a head with syntactic trait 74, a group whose left dependent 283 is
// of category 32; a plain noun is not refused, and the weight is left as it
// was.
TEST_F(AccordSujetVerbe, RefusDuSujetAvant) {
  Lectures l({"x", "s", "v"});
  SArbre* v = l.Noeud(l.Ajoute({.categorie = 151, .position = 2, .nombre = 1, .modes = 1, .temps = 1, .personnes = 4}));
  SArbre* nom = l.Noeud(l.Ajoute({.categorie = 45, .position = 1, .nombre = 1, .personnes = 4}));
  c_.poids = 100;
  EXPECT_FALSE(c_.RefuseSujetAvant(nom, v));
  EXPECT_EQ(c_.poids, 100);
  SArbre* g119 = l.Noeud(l.Ajoute({.categorie = 45, .position = 1, .nombre = 1, .personnes = 4}));
  g119->MetsCategorie(119);
  EXPECT_FALSE(c_.RefuseSujetAvant(g119, v));
  v->MetsTraitSyntaxique(74, true);
  EXPECT_TRUE(c_.RefuseSujetAvant(g119, v));
  SArbre* x = l.Noeud(l.Ajoute({.categorie = 35, .position = 0}));
  x->MetsCategorie(32);
  SArbre* s = l.Noeud(l.Ajoute({.categorie = 45, .position = 1, .nombre = 1, .personnes = 4}), {Gauche(x, 283)});
  EXPECT_TRUE(c_.RefuseSujetAvant(s, v));
}

TEST(AccordAller, PersonnesCompatibles) {
  const struct {
    std::uint8_t modes, temps, vn, vp, sn, sp;
    bool on, attendu;
  } cas[] = {
      {2, 1, 2, 1, 1, 4, false, true},   // not the present indicative
      {1, 1, 1, 2, 1, 2, false, true},   // tu vas
      {1, 1, 1, 2, 1, 4, false, true},   // il vas: the checks flag it
      {1, 1, 1, 2, 1, 1, false, false},  // je vas
      {1, 1, 1, 2, 2, 2, false, false},  // vous vas
      {1, 1, 2, 4, 1, 4, true, false},   // on vont
      {1, 1, 2, 4, 2, 4, false, true},   // ils vont
  };
  for (const auto& k : cas) {
    Lectures l({"s", "va"});
    SArbre* s = l.Noeud(l.Ajoute(k.on ? Pronom(MotFixeOn, 1, 4) : Nom(k.sn)));
    SArbre* v = l.Noeud(l.Ajoute(Present(k.vn, k.vp, MotFixeAller)));
    EXPECT_EQ(v->EstPersonneDAllerCompatible(s, k.modes, k.temps, k.vn, k.vp, k.sn, k.sp), k.attendu)
        << int(k.vn) << int(k.vp) << int(k.sn) << int(k.sp);
  }
}

}  // namespace
