// Regional and other word predicates: word predicates of the shared predicate library (plain
// functions of a reading, handed to the word searches or called directly). None has an effect; any
// thread that owns the readings.
#pragma once

#include <cstdint>

#include "kdt/chaine.h"

class ContextePerso;
class Mot;

// true when, in this order, trait 136, 147, 146, 148, 137 or 144 is present with an empty value text …
bool EstRegionalismeQuebec(Mot* m);
// the regionalism test of the region given by reglages.auteur.region; false when the value is not 1 to 6
bool EstRegionalismeDeSaRegion(Mot* m);
// decided step by step in the body
bool EstRegionalismeDAutreRegion(Mot* m);
// decided step by step in the body
bool EstRegionalismeDAutreRegionAlerteMin(Mot* m);
// (out text, word) → the text of the first trait present among 105, 4289, 3167, 3168, 106, 3166;
// the empty text when none is present
kdt::ChaineN& DonneTexteTraitRegional(kdt::ChaineN& sortie, Mot* m);
// category 197 (CategSymbole)
bool EstCategSymbole(Mot* m);
// category 192
bool EstCategSymboleTypographique192(Mot* m);
// category 197 and the form is «-» (U+002D), else category 197 and the form is «‑» (U+2011, non-breaking hyphen)
bool EstCategSymboleEtFormeOuCategSymboleEtForme(Mot* m);
// Mot::EstSymbole and inflection information 1717
bool EstSymboleEtInfoFlexion1717(Mot* m);
// Mot::EstSymbole, inflection information 1717, dictionary trait 2101 …
bool EstSymboleMonetaireTolere(Mot* m);
// category 3 (CategSuffixe)
bool EstCategSuffixe(Mot* m);
// inflection information 1717 (not strict); it finds the symbol after a number written in letters
bool EstInfoFlexion1717(Mot* m);
// a verb (category 151) with mode bit 8, unless of origin 1 to 6 (or doubtful) or with a byte attribute
bool EstVerbeEtModesBit8SaufOrigine1A6(Mot* m);
// (fixed word 511 «un» determiner, or 1385 «un» cardinal numeral, or the form is «1») and number bit 1
bool EstFormeOuMotUnDetOuMotUnNumCardEtNombreBit1(Mot* m);
// Whether the reading is an enumeration mark heading its segment, or following such marks from the
// segment start (a day number before a month is none); kept in the memo (bit 4).
bool EstEnumerateurEnTete(Mot* m);
// dictionary trait 2042
bool EstTrait2042(Mot* m);
// trait 1000, else 1005
bool EstTrait1000Ou1005(Mot* m);
// trait 2671, 4402, 2026 or 2025
bool EstTrait2671Ou4402Ou2026Ou2025(Mot* m);
// fixed word 241, 502 or 1521 («tel» adjective, determiner, indefinite pronoun), else trait 1106
bool EstMotTelOuTrait1106(Mot* m);
// trait 1354 and the lexeme's text (Mot::DonneTexteLexie with flags 0) begins with «ci»
bool EstTrait1354EtTexteCommencantParCi(Mot* m);
// trait 2481 whose integer value is 2339 and whose weight is 100
bool EstTrait2481Valeur2339Poids100(Mot* m);
// inflection information 1677 (Mot::AInfoFlexionSauf(1677, false, 0))
bool EstInfoFlexion1677(Mot* m);
// inflection information 1744
bool EstInfoFlexion1744(Mot* m);
// category 45 (CategNom45) and inflection information 1664 (Mot::DonneInfoFlexion)
bool EstCategNom45EtInfoFlexion1664(Mot* m);
// category 45, trait 372, and neither inflection information 1641 nor 1460
bool EstCategNom45EtTrait372SansInfoFlexion1641Ni1460(Mot* m);
// category 63 (CategDeterminantIndefini), gender mask 2 …
bool EstDeterminantIndefiniFemininApresDeterminant1066(Mot* m);
// number mask 1, else Mot::DonneValeurAttribut442 equals 32 (the sixth value of dictionary attribute 442)
bool EstSingulierOuAttribut442Valeur6(Mot* m);
// decided step by step in the body; false for a null word
bool EstPrecedeDeterminant1066ApresMajuscules(Mot* m);
// Mot::EstDrapeauMorpho4, else category 45 without a compatible neighbouring reading …
bool EstDrapeauMorpho4OuNomSansFormeCompatible(Mot* m);
// the word pointer is not null and Mot::EstFormeCompatibleVoisine is false
bool EstNonNulSansFormeCompatible(Mot* m);
// Mot::EstCodeLexieEgal0Ou6
bool EstCodeLexieEgal0Ou6(Mot* m);
// not category 1 (CategInterjection)
bool EstPasCategInterjection(Mot* m);
