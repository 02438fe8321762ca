// Two-letter abbreviations, the subject pronoun that agrees with the verb
// after it, and the vocative at the start of a sentence, on hand-made
// readings and nodes.
#include <gtest/gtest.h>

#include "../mots/lectures_essai.h"
#include "analyse/sarbre.h"
#include "mots/predicats_lectures_sequences.h"
#include "verbule/sigles_lettres.h"

namespace {

using essai::Lectures;

// A dot may only follow a letter, one per letter, and each of the two is optional: "U.E" and "UE."
// both pass. ".UE" fails because a dot comes first, "U..E" and "U.E.." because a dot is doubled.
// Lower-case and accented letters count ("ée"), while a digit or a space does not.
TEST(SiglesDeuxLettres, TexteDeDeuxLettresAvecOuSansPoints) {
  const struct {
    const char* texte;
    bool attendu;
  } cas[] = {{"UE", true},   {"U.E.", true},  {"U.E", true},  {"UE.", true}, {"ée", true},
             {"U", false},   {"ONU", false},  {".UE", false}, {"U..E", false}, {"U E", false},
             {"U1", false},  {"", false},     {"U.E..", false}};
  for (const auto& k : cas)
    EXPECT_EQ(chaineling::ChaineDeDeuxLettresAvecOuSansPoints(kdt::ChaineN(k.texte)), k.attendu) << k.texte;
}

// The lexeme's text decides, not the typed one; the case pattern must be 2.
TEST(SiglesDeuxLettres, LectureEnCapitales) {
  // Each false row breaks one condition: "Ue" has a two-letter lexeme but case pattern 6, "ONU"
  // has pattern 2 but three letters, and the last row has a two-letter token whose lexeme is
  // "Union".
  const struct {
    const char* texte;
    const char* forme;
    std::uint8_t casse;
    bool attendu;
  } cas[] = {{"UE", "UE", 2, true},     {"U.E.", "U.E.", 2, true}, {"Ue", "UE", 6, false},
             {"ONU", "ONU", 2, false},  {"UE", "Union", 2, false}};
  for (const auto& k : cas) {
    Lectures l({k.texte});
    Mot* m = l.Ajoute({.categorie = 68, .casse = k.casse, .texte = k.texte, .forme = k.forme});
    EXPECT_EQ(m->EstSigleDeDeuxLettres(), k.attendu) << k.texte << " " << k.forme;
  }
}

// A personal pronoun of category 113 and the verb reading after it.
TEST(PronomSujetAccorde, SelonLaPersonneEtLeNombreDuVerbe) {
  // Persons are bits: 1 for the first, 2 for the second, 4 for the third, so a verb reading with
  // personnes 4 shares no bit with «nous» (1) or «vous» (2). A pronom of 0 gives the reading no
  // fixed word. The last two rows differ only in lecture108: without that reading, the
  // third-person verb no longer rules the pronoun out.
  const struct {
    const char* nom;
    NoMotFixe pronom;
    std::uint8_t personnesPronom;
    bool lecture108;
    std::uint8_t personnes, nombre;
    bool attendu;
  } cas[] = {
      {"nous + 1re pluriel", MotFixeNousPronPers1411, 1, false, 1, 2, true},
      {"nous + 3e personne", MotFixeNousPronPers1411, 1, false, 4, 2, false},
      {"vous + 2e pluriel", MotFixeVousPronPers1415, 2, false, 2, 2, true},
      {"vous + 1re pluriel", MotFixeVousPronPers1415, 2, false, 1, 2, false},
      {"toi (aussi 108) + 2e singulier", 0, 2, true, 2, 1, true},
      {"toi (aussi 108) + 3e singulier", 0, 2, true, 4, 1, false},
      {"2e personne sans lecture 108", 0, 2, false, 4, 1, true},
  };
  for (const auto& k : cas) {
    Lectures l({"x", "vient"});
    Mot* p = l.Ajoute({.categorie = 113, .fixe = k.pronom, .personnes = k.personnesPronom});
    // The 108 reading takes the same default position as the pronoun, so it is a second reading of
    // the same token; the question is still put to p.
    if (k.lecture108) l.Ajoute({.categorie = 108});
    l.Ajoute({.categorie = 151, .position = 1, .nombre = k.nombre, .personnes = k.personnes});
    EXPECT_EQ(EstPronomSujetAccordeAuVerbeSuivant(p), k.attendu) << k.nom;
  }
  // The two checks ask the same reading, so their order matters: the refusal has to be checked
  // before the «donc» reading is added at position 1, which alone turns the answer to true.
  Lectures voila({"voilà", "donc"});
  Mot* v = voila.Ajoute({.categorie = 151, .fixe = 1865});
  EXPECT_FALSE(EstPronomSujetAccordeAuVerbeSuivant(v));
  voila.Ajoute({.categorie = 17, .position = 1, .fixe = MotFixeDoncConj});
  EXPECT_TRUE(EstPronomSujetAccordeAuVerbeSuivant(v));
}

// «UE, nous venons» / «UE venez-vous»: a two-letter abbreviation at the start
// of the sentence, with the pronoun after it or after the verb.
TEST(Apostrophe, SigleEnTeteDePhrase) {
  {
    Lectures l({"UE", "nous", "venons"});
    SArbre* n = l.Noeud(l.Ajoute({.categorie = 68, .casse = 2}));
    l.Ajoute({.categorie = 113, .position = 1, .fixe = MotFixeNousPronPers1411, .personnes = 1});
    l.Ajoute({.categorie = 151, .position = 2, .nombre = 2, .personnes = 1});
    EXPECT_TRUE(n->EstApostrophe(nullptr, n, true));
    // Only the case pattern changes on the node's own word, so the next two calls isolate the last
    // argument: with true the abbreviation is required and pattern 6 fails, with false the same
    // node is accepted.
    n->mot->MetsEtatCasse(6);
    EXPECT_FALSE(n->EstApostrophe(nullptr, n, true));  // not an abbreviation
    EXPECT_TRUE(n->EstApostrophe(nullptr, n, false));
  }
  {
    // Same readings as the first block; only the three-letter token differs, and it fails the
    // abbreviation condition.
    Lectures l({"ONU", "nous", "venons"});
    SArbre* n = l.Noeud(l.Ajoute({.categorie = 68, .casse = 2}));
    l.Ajoute({.categorie = 113, .position = 1, .fixe = MotFixeNousPronPers1411, .personnes = 1});
    l.Ajoute({.categorie = 151, .position = 2, .nombre = 2, .personnes = 1});
    EXPECT_FALSE(n->EstApostrophe(nullptr, n, true));
  }
  {
    // A proper-noun reading right after it: no vocative.
    Lectures l({"UE", "Nous", "venons"});
    SArbre* n = l.Noeud(l.Ajoute({.categorie = 68, .casse = 2}));
    l.Ajoute({.categorie = 113, .position = 1, .fixe = MotFixeNousPronPers1411, .personnes = 1});
    // This shares position 1 with the pronoun reading, which alone would have given true as in the
    // first block.
    l.Ajoute({.categorie = 68, .position = 1});
    l.Ajoute({.categorie = 151, .position = 2, .nombre = 2, .personnes = 1});
    EXPECT_FALSE(n->EstApostrophe(nullptr, n, true));
  }
  {
    // Not at the start of the sentence.
    Lectures l({"et", "UE", "nous", "venons"});
    // The conjunction occupies position 0 and moves the abbreviation to position 1.
    l.Ajoute({.categorie = 17});
    SArbre* n = l.Noeud(l.Ajoute({.categorie = 68, .position = 1, .casse = 2}));
    l.Ajoute({.categorie = 113, .position = 2, .fixe = MotFixeNousPronPers1411, .personnes = 1});
    l.Ajoute({.categorie = 151, .position = 3, .nombre = 2, .personnes = 1});
    EXPECT_FALSE(n->EstApostrophe(nullptr, n, true));
  }
  // With the pronoun after the verb, the verb node is passed as first argument instead of null,
  // and the pronoun's category is 109, not 113. The two passes differ only in bit 4 of the
  // pronoun's morpho (0x10), and the expected answer is that bit.
  for (const bool drapeau4 : {false, true}) {
    Lectures l({"UE", "venez", "vous"});
    SArbre* n = l.Noeud(l.Ajoute({.categorie = 68, .casse = 2}));
    SArbre* v = l.Noeud(l.Ajoute({.categorie = 151, .position = 1, .nombre = 2, .modes = 1, .personnes = 2}));
    l.Ajoute({.categorie = 109, .position = 2, .fixe = MotFixeVousPronPers1415, .morpho = drapeau4 ? 0x10u : 0u});
    EXPECT_EQ(n->EstApostrophe(v, n, true), drapeau4);
  }
}

}  // namespace
