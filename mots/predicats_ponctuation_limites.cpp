// Punctuation, paired-sign, separator and clause-boundary word predicates.
#include "mots/predicats_ponctuation_limites.h"

#include <array>
#include <cstddef>

#include "constantes/ensembles_categories.h"
#include "mots/mot.h"
#include "mots/predicats_conjonctions.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_pronoms_que.h"
#include "mots/predicats_regionalismes_divers.h"
#include "mots/predicats_traits_regions_origines.h"
#include "constantes/table_mots_fixes.h"

namespace {

// Memo bits of the reading (Mot::Memorise) owned here.
constexpr std::uint16_t kMemoLimiteDePhrase = 2;
// Each memorised test needs a bit of its own, here 2 and 32. Two tests sharing a bit would read
// each other's answers.
constexpr std::uint16_t kMemoNombreOuMesure = 32;

// Valid indexes run from 0 to 762. A listed code beyond that would stop compilation, because the
// table is built in a constant expression.
constexpr std::size_t kNbCategories = 763;

// One byte per category code: the categories that can stand at a clause boundary.
constexpr std::array<std::uint8_t, kNbCategories> TableCategoriesFrontiere() {
  // The empty braces set every entry to zero, so a code not listed below is no boundary.
  std::array<std::uint8_t, kNbCategories> t{};
  for (int c : {18, 33, 41, 60, 65, 80, 81, 82, 114, 116, 117, 125, 126, 127, 128, 130, 183, 184, 185, 684}) t[c] = 1;
  // The ranges include both ends, and the gaps between them count: 146 to 151, 158 to 162, 182 and
  // 186 stay at zero.
  for (int c = 136; c <= 145; ++c) t[c] = 1;
  for (int c = 152; c <= 157; ++c) t[c] = 1;
  for (int c = 163; c <= 181; ++c) t[c] = 1;
  for (int c = 187; c <= 197; ++c) t[c] = 1;
  return t;
}
constexpr std::array<std::uint8_t, kNbCategories> kCategoriesFrontiere = TableCategoriesFrontiere();

Mot* VoisinGauche(Mot* m, PredicatMot p) { return m->TrouveMotAGauche(p, false, true); }
Mot* VoisinDroit(Mot* m, PredicatMot p) { return m->TrouveMotADroite(p, false, true); }

}  // namespace

bool EstSeparateurDePhrase(Mot* m) {
  const typCateg c = m->DonneCategorie();
  return c == 180 || c == 181 || c == 183 || c == 187;
}

// The range check must come before the table access; a code of 763 or more gives false instead of
// reading past the end.
bool EstCategorieFrontiere(std::uint16_t categorie) {
  return categorie < kNbCategories && kCategoriesFrontiere[categorie] != 0;
}

// ---- Colon, quotation marks and paired signs ----------------------------------------------------

bool EstCategGuillemet(Mot* m) { return m->EstCategorie(176); }
bool EstSymboleTypographique(Mot* m) { return m->EstCategorie(196); }
bool EstCategGuillemetEtTrait1332(Mot* m) { return m->EstCategorie(176) && m->ATrait(1332); }
bool EstGuillemetOuvrant(Mot* m) { return m->EstCategorie(176) && m->EstSigneOuvrant(); }
// Closing simply means not opening, here and for the bracket tests below. A sign for which
// EstSigneOuvrant is false counts as closing; there is no third state.
bool EstGuillemetFermant(Mot* m) { return m->EstCategorie(176) && !m->EstSigneOuvrant(); }
bool EstGuillemetOuvrantApresDeuxPoints(Mot* m) {
  return EstGuillemetOuvrant(m) && VoisinGauche(m, EstCategDeuxPointsOuMotEgal);
}
bool EstGuillemetApresNomProbable(Mot* m) {
  return m->EstCategorie(176) && VoisinGauche(m, EstNomProbableSansInfoFlexion1641);
}
bool EstParentheseOuvrante(Mot* m) { return m->EstCategorie(179) && m->EstSigneOuvrant(); }
bool EstParentheseFermante(Mot* m) { return m->EstCategorie(179) && !m->EstSigneOuvrant(); }

bool EstAccoladeOuvrante(Mot* m) { return m->EstCategorie(178) && m->EstSigneOuvrant(); }
bool EstAccoladeFermante(Mot* m) { return m->EstCategorie(178) && !m->EstSigneOuvrant(); }
bool EstCrochetOuvrant(Mot* m) { return m->EstCategorie(177) && m->EstSigneOuvrant(); }
bool EstCrochetFermant(Mot* m) { return m->EstCategorie(177) && !m->EstSigneOuvrant(); }
bool EstSymboleTypographiqueOuvrant(Mot* m) { return m->EstCategorie(189) && m->EstSigneOuvrant(); }
bool EstSymboleTypographiqueFermant(Mot* m) { return m->EstCategorie(189) && !m->EstSigneOuvrant(); }

// Both signs must be of the same kind: a parenthesis on the left with a square bracket on the
// right does not count.
bool EstEntreSignesDoubles(Mot* m) {
  struct Paire {
    PredicatMot ouvrant, fermant;
  };
  static constexpr Paire kPaires[] = {{EstParentheseOuvrante, EstParentheseFermante},
                                      {EstCrochetOuvrant, EstCrochetFermant},
                                      {EstAccoladeOuvrante, EstAccoladeFermante}};
  for (const Paire& p : kPaires)
    if (VoisinGauche(m, p.ouvrant) && VoisinDroit(m, p.fermant)) return true;
  // This is the last kind tried, so once the opening sign is found the right neighbour alone
  // decides.
  if (VoisinGauche(m, EstSymboleTypographiqueOuvrant)) return VoisinDroit(m, EstSymboleTypographiqueFermant);
  return false;
}

// ---- Sentence punctuation and sign groups -------------------------------------------------------

bool EstCategSigneDePonctuation180EtTrait1232(Mot* m) { return m->EstCategorie(180) && m->ATrait(1232); }
bool EstCategSigneDePonctuation180EtTrait1233(Mot* m) { return m->EstCategorie(180) && m->ATrait(1233); }
bool EstCategSigneDePonctuation180EtTrait1234(Mot* m) { return m->EstCategorie(180) && m->ATrait(1234); }

bool EstVirguleOuPonctuation180Trait1232Ou1234(Mot* m) {
  return m->EstCategorie(184) || (m->EstCategorie(180) && (m->ATrait(1232) || m->ATrait(1234)));
}
// Adds trait 1233 to the previous test. A category 180 sign whose only trait of this series is
// 1231 still fails, although EstPointFinal accepts it.
bool EstCategVirguleOuCategSigneDePonctuation180EtTrait1232EtAutres2(Mot* m) {
  return EstVirguleOuPonctuation180Trait1232Ou1234(m) || EstCategSigneDePonctuation180EtTrait1233(m);
}
// The recursion moves one word to the right at each step, so a run of trait 3843 words passes if
// punctuation ends it. With two such words and then a comma, the first asks the second, which
// finds the comma.
bool EstPonctuationOuTrait3843AvantPonctuation(Mot* m) {
  if (EstCategVirguleOuCategSigneDePonctuation180EtTrait1232EtAutres2(m)) return true;
  return m->ATrait(3843) && VoisinDroit(m, EstPonctuationOuTrait3843AvantPonctuation);
}
// The lambda accepts any word, so a null result means that the search found nothing at all to the
// right.
bool EstSigneDePonctuation180EnFin(Mot* m) {
  return m->EstCategorie(180) && !m->TrouveMotADroite([](Mot*) { return true; }, false, true);
}

bool EstCategDansListeB(Mot* m) { return EstCategorieSigne(m->DonneCategorie()); }
// Tries three endings in turn: the word itself, one adverb after it, then a determiner with a time
// noun. An adverb that does not end the segment is no refusal; the determiner route is still
// tried.
bool FinitLaPhraseSaufCirconstanciel(const Mot* m) {
  if (m->EstEnFinDeSegmentOuAvantSeparateur()) return true;
  const Mot* adverbe = m->TrouveMotADroite([](Mot* x) { return x->EstCategorie(35, false); }, false, true);
  if (adverbe && adverbe->EstEnFinDeSegmentOuAvantSeparateur()) return true;
  const auto nomDeTemps = [](Mot* x) {
    return x->EstCategorie(45, false) && (x->ATrait(1349) || x->DonneInfoFlexion(1862));
  };
  const Mot* det = m->TrouveMotADroite([](Mot* x) { return x->EstCategorie(53, false); }, false, true);
  // The search starts from the determiner, so the time noun must follow it and not merely follow
  // m.
  const Mot* temps = det ? det->TrouveMotADroite(nomDeTemps, false, true) : nullptr;
  if (!temps) return false;
  // A part of the day may follow the day: «le mercredi après-midi».
  const Mot* partie = temps->TrouveMotADroite(nomDeTemps, false, true);
  // Only the last noun found is tested. In «le mercredi après-midi» temps is «mercredi» and partie
  // is «après-midi», so the end must come after «après-midi».
  return (partie ? partie : temps)->EstEnFinDeSegmentOuAvantSeparateur();
}
bool EstCategorieSigneOuTrait346(Mot* m) { return EstCategorieSigne(m->DonneCategorie()) || m->ATrait(346); }
bool EstCategorieSigneSauf196(Mot* m) { return EstCategorieSigne(m->DonneCategorie()) && m->DonneCategorie() != 196; }
bool EstCategorieSigneOuTrait4094Ou1120(Mot* m) {
  return EstCategorieSigne(m->DonneCategorie()) || m->ATrait(4094) || m->ATrait(1120);
}

// A comma is the base case. A category 157 word or MotFixeMemeAdv takes the answer of its left
// neighbour, so a comma followed by one and then the other passes for both.
bool EstVirguleOuConjonctionApresVirgule(Mot* m) {
  if (m->EstCategorie(184)) return true;
  if (m->EstCategorie(157) || m->EstMotFixe(MotFixeMemeAdv))
    return VoisinGauche(m, EstVirguleOuConjonctionApresVirgule) != nullptr;
  return false;
}

// ---- Memorised tests ------------------------------------------------------------------------------

bool DonneEstLimiteDePhraseMemorise(Mot* m) {
  // A known answer is read without building the computation: the sentence-start
  // test runs this on every reading it walks past.
  if (m->EstMemoConnu(kMemoLimiteDePhrase)) return m->DonneMemoValeur(kMemoLimiteDePhrase);
  // The answer is kept on the reading, yet it depends on its surroundings, such as the next token.
  // It reflects them as they stood at the first call.
  return m->Memorise(kMemoLimiteDePhrase, [m] {
    if (m->EstCategorie(185) || m->EstMotFixe(MotFixeEgal)) return true;
    // Two cases are left out here: a sign with trait 1231, and a sign directly followed by a
    // closing parenthesis, as in «(!)».
    if (m->EstCategorie(180) && !m->ATrait(1231) && m->PremierCarJetonSuivant() != u')') return true;
    if (m->EstCategorie(183)) return true;
    // These symbols count only at the head; elsewhere the same reading goes on to the remaining
    // tests.
    if (m->EstEnTete() && (m->EstCategorie(188) || EstCategSymboleEtFormeOuCategSymboleEtForme(m))) return true;
    if (EstEnumerateurEnTete(m)) return true;
    // Among the paired signs only opening ones count, and category 176, the quotation marks, is
    // excluded even when opening.
    return EstCategorieSigneDouble(m->DonneCategorie()) && !m->EstCategorie(176) && m->EstSigneOuvrant();
  });
}

// One positive test is enough, so the order of the groups does not change the answer.
bool DonneEstNombreOuMotDeMesureMemorise(Mot* m) {
  return m->Memorise(kMemoNombreOuMesure, [m] {
    if (m->AInfoFlexionSauf(1862)) return true;
    for (typCateg c : {69, 71, 86, 91, 134})
      if (m->EstCategorie(c)) return true;
    if (m->ATrait(1421) || m->ATrait(1416) || m->ATrait(1082)) return true;
    // These fixed words are given as bare numbers, so a change in the numbering of the fixed-word
    // table has to be carried over here by hand.
    for (NoMotFixe f : {1509, 920, 1055, 793, 863, 875, 1092, 1073, 1317, 957, 877})
      if (m->EstMotFixe(f)) return true;
    return m->EstCategorie(129) || m->EstMotFixe(14);
  });
}

// ---- Clause boundaries ----------------------------------------------------------------------------

namespace {

// A built reading kept as a boundary although the analyser made it.
bool EstConstruiteAdmiseEnFrontiere(Mot* m) {
  // These two words are admitted without further condition. MotFixeSiConj needs a competing
  // reading at the same place, and the last group needs a percentage of at least 64: 64 passes, 63
  // fails.
  if (m->EstMotFixe(MotFixeOr) || m->EstMotFixe(MotFixeMaisConj)) return true;
  if (m->EstMotFixe(MotFixeSiConj) && m->TrouveMotSelon([](Mot* a) { return EstMotCiPronDem(a); }, false, false))
    return true;
  // Heuristic of ours: «et» proposed for «est» before a clause of its own
  // («Je suis fatigué est j'ai faim») bounds that clause as the typed one does.
  return (m->EstMotFixe(MotFixeQuePronRel) || m->EstMotFixe(MotFixeQuandConj479) || m->EstMotFixe(MotFixeEt)) &&
         m->DonnePourcentage() >= 64;
}

}  // namespace

// The steps run in order and several return at once, so moving one changes results. Built readings
// are filtered first; a category 143 reading escapes that filter when it has no other reading of
// category 164. With etendue true the function accepts whatever the plain form accepts and adds
// more cases.
bool EstMotFrontiereSelon(Mot* m, bool etendue) {
  // 1. Readings built by the analyser are no boundary, but for a few words.
  if (m->EstOrigineEntre1Et6(false) && !EstConstruiteAdmiseEnFrontiere(m) &&
      !(m->EstCategorie(143) && !m->AAutreLectureDeCategorie(164)))
    return false;
  // 2. A closing bracket stands for its opening one.
  if (EstCategAccoladeOuCrochetOuParenthese(m) && !m->EstSigneOuvrant()) {
    // Without this step a closing parenthesis would pass as a boundary through its code, 179,
    // which lies in the 163 to 181 range of the table.
    Mot* signe = m->ChercheMotAGauche(EstCategAccoladeOuCrochetOuParenthese, false, 0);
    // If no sign is found, or the one found is itself a closing sign, nothing is decided here and
    // the category steps below apply.
    if (signe && signe->EstSigneOuvrant()) {
      // The word before the opening bracket decides for the whole group. The search uses the
      // wrapper for the current mode, so nested calls stay plain or extended like the outer one.
      Mot* avant = signe->TrouveMotAGauche(etendue ? EstMotFrontiereEtendue : EstMotFrontiere, false, true);
      return avant != nullptr;
    }
  }
  // 3. Boundary categories; a coordinating conjunction inside the sentence needs its comma.
  const typCateg categorie = m->DonneCategorie();
  if (EstCategorieFrontiere(categorie)) {
    // The extended form returns before the comma rule, so a coordinating conjunction inside a
    // sentence counts there even without a comma.
    if (etendue) return true;
    // In the plain form, «car» inside a sentence counts after a comma but not without one. At the
    // start of a sentence no comma is required.
    if ((EstCategConjonctionParmi8(m) || m->EstMotFixe(MotFixeCar)) && !m->EstEnDebutDePhrase(false) &&
        !VoisinGauche(m, EstCategVirgule))
      return false;
    return true;
  }
  // 4-5.
  if (m->EstEnDebutDePhrase(false)) {
    if (categorie == 48 || categorie == 49 || categorie == 85 || categorie == 188) return true;
    // A category 69 reading of length 1 is not enough here; from length 2 it marks a boundary at
    // the start of a sentence.
    if (categorie == 69 && m->DonneLongueur() > 1) return true;
  }
  // Holds in both modes and at any place in the sentence.
  if (m->EstMotFixe(MotFixeNonSeulement)) return true;
  // 6-9.
  if (!etendue) return false;
  if (m->ATraitSyntaxique(35)) return true;
  if (categorie == 35 || categorie == 36) {
    // A competing category 174 reading or one passing EstMotDoncConj blocks this case. Otherwise a
    // comma must stand on the left, except for MotFixeAlorsAdv, which needs none.
    if ((m->ATrait(1053) || m->ATrait(1010)) && !m->AAutreLectureDeCategorie(174) &&
        !m->TrouveMotSelon([](Mot* a) { return EstMotDoncConj(a); }, false, false) &&
        (VoisinGauche(m, EstCategVirgule) || m->EstMotFixe(MotFixeAlorsAdv)))
      return true;
    // Each trait goes with its own conjunction test, 1007 with 166 and 1008 with 167; a crossed
    // pair does not match and falls through to the token flag.
    if (m->ATrait(1007) && VoisinGauche(m, EstCategConjonctionDeCoordination166)) return true;
    if (m->ATrait(1008) && VoisinGauche(m, EstCategConjonctionDeCoordination167)) return true;
  }
  return m->ADrapeauJeton11AuDebut();
}

// The searches take a predicate with a single argument, so each mode needs its own wrapper.
bool EstMotFrontiere(Mot* m) { return EstMotFrontiereSelon(m, false); }
bool EstMotFrontiereEtendue(Mot* m) { return EstMotFrontiereSelon(m, true); }

bool EstPointFinal(const Mot* m) {
  return m->EstCategorie(180) && (m->ATrait(1231) || m->ATrait(1232) || m->ATrait(1233) || m->ATrait(1234));
}
