// Whether a subject or a first verb and a second verb or verbal pronoun
// agree: the person and number cases, the infinitive and the imperative.
#include <gtest/gtest.h>

#include "../mots/lectures_essai.h"
#include "analyse/contexte_analyse.h"
#include "analyse/predicats_personne_nombre.h"
#include "analyse/sarbre.h"

namespace {

using essai::Gauche;
using essai::Lectures;

constexpr std::uint8_t kIndicatif = 1, kImperatif = 8, kInfinitif = 16;

TEST(ConcordanceSujetVerbe, VerbesEtPronoms) {
  Lectures l({"x", "y"});
  // personnes is a mask: 1, 2 and 4 stand for the first, second and third person. nombre is 1 for
  // singular, 2 for plural and 3 for both, so «se» is (3, 4) and an infinitive, which has no
  // person, is (3, 0).
  auto verbe = [&](std::uint8_t modes, std::uint8_t nombre, std::uint8_t personnes) {
    return l.Noeud(l.Ajoute({.categorie = 151, .nombre = nombre, .modes = modes, .personnes = personnes}));
  };
  auto pronom = [&](std::uint8_t nombre, std::uint8_t personnes) {
    return l.Noeud(l.Ajoute({.categorie = 108, .position = 1, .nombre = nombre, .personnes = personnes}));
  };
  // The label only names a failing row. In «lavons / me» the person bits match (1 and 1) but the
  // numbers 2 and 1 share no bit, hence false; a null first verb counts as agreeing.
  const struct {
    const char* cas;
    SArbre *v1, *v2;
    bool attendu;
  } cas[] = {
      {"pose / se", verbe(kIndicatif, 1, 4), pronom(3, 4), true},
      {"lavons / me", verbe(kIndicatif, 2, 1), pronom(1, 1), false},
      {"lavent / me", verbe(kIndicatif, 2, 4), pronom(1, 1), true},  // third person: no say
      {"laver / me", verbe(kInfinitif, 3, 0), pronom(1, 1), true},
      {"absent", nullptr, pronom(1, 1), true},
  };
  for (const auto& c : cas) EXPECT_EQ(VerbesConcordants(c.v1, c.v2), c.attendu) << c.cas;
}

TEST(ConcordanceSujetVerbe, SujetEtPronom) {
  ContexteAnalyse ctx{nullptr, nullptr};
  Lectures l({"s", "p", "v"});
  auto sujet = [&](std::uint16_t categorie, std::uint8_t modes, std::uint8_t nombre, std::uint8_t personnes) {
    return l.Noeud(l.Ajoute({.categorie = categorie, .nombre = nombre, .modes = modes, .personnes = personnes}));
  };
  auto pronom = [&](std::uint8_t nombre, std::uint8_t personnes) {
    return l.Noeud(l.Ajoute({.categorie = 108, .position = 1, .nombre = nombre, .personnes = personnes}));
  };
  // Persons 7 = 1 + 2 + 4, so this verb fits whichever person the subject has, and «je te» fails
  // on the pronoun alone. Its number stays singular, which the plural subject of «nous me» does
  // not share.
  SArbre* v = l.Noeud(l.Ajoute({.categorie = 151, .position = 2, .nombre = 1, .modes = kIndicatif, .personnes = 7}));
  // An infinitive subject carries no person bit, yet it goes with «se» and not with «me», as a
  // third person would.
  const struct {
    const char* cas;
    SArbre *s, *p;
    bool attendu;
  } cas[] = {
      {"il se", sujet(113, 0, 1, 4), pronom(3, 4), true},
      {"je me", sujet(113, 0, 1, 1), pronom(1, 1), true},
      {"je te", sujet(113, 0, 1, 1), pronom(1, 2), false},
      {"nous me", sujet(113, 0, 2, 1), pronom(1, 1), false},
      {"partir se (verbal subject)", sujet(151, kInfinitif, 3, 0), pronom(3, 4), true},
      {"partir me (verbal subject)", sujet(151, kInfinitif, 3, 0), pronom(1, 1), false},
  };
  for (const auto& c : cas) EXPECT_EQ(ctx.SujetConcordantAvecVerbe(c.s, v, c.p), c.attendu) << c.cas;

  // The subject is the verb's dependent 295, or the imperative itself.
  SArbre* je = sujet(113, 0, 1, 1);
  // No subject is passed to the method below, so it has to come from the tree, here the left
  // dependant.
  SArbre* verbeAvecJe = l.Noeud(
      l.Ajoute({.categorie = 151, .position = 2, .nombre = 1, .modes = kIndicatif, .personnes = 1}), {Gauche(je, 295)});
  EXPECT_TRUE(ctx.SujetDuVerbeConcordant(verbeAvecJe, pronom(1, 1)));
  EXPECT_FALSE(ctx.SujetDuVerbeConcordant(verbeAvecJe, pronom(1, 2)));
  // The subject helper builds a verb here, without dependants: its own person 2 is matched against
  // the pronoun's, 2 then 1.
  SArbre* imperatif = sujet(151, kImperatif, 1, 2);
  EXPECT_TRUE(ctx.SujetDuVerbeConcordant(imperatif, pronom(1, 2)));
  EXPECT_FALSE(ctx.SujetDuVerbeConcordant(imperatif, pronom(1, 1)));
}

}  // namespace
