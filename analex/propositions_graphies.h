// Proposals of the look-up pass that respell one word in place: «I» typed
// for «l» and the reverse, an acronym typed with periods or blanks between
// its letters, hyphenated initials without their periods, letters repeated
// for emphasis. Each looks the respelled text up and files the readings it
// keeps through the gate (Analex::ValideNouveauMot), which owns them from
// then on; the others are deleted. They run on the analyser's thread, in
// sentence mode only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "kdt/chaine.h"

class Analex;
class ContextePerso;
class Mot;
struct TexteDePosition;

// The other-gender word of an exact noun at the position, detection
// Conf_HomoGeneral (analex/propositions_variantes_genre.cpp). Each proposed
// reading carries, as its origin precision code, the kind below that its
// gender gives.
void ProposeVariantesDeGenre(Analex& analex, int position);
inline constexpr std::uint32_t kPrecisionVarianteFeminine = 28;
inline constexpr std::uint32_t kPrecisionVarianteMasculine = 29;
// The code of an always invariable participle read with the agreement ending
// typed after «avoir» or a pronominal «être» («elles se sont souries»,
// analex/confusions_formes_verbales.cpp): the agreement check names it.
inline constexpr std::uint32_t kPrecisionParticipeInvariableAccorde = 30;
// A reading so proposed right after a determiner of its gender alone, for a
// typed word that is no adverb or verb form, whose first adjective or
// participle within three words to the right, if any, may take its gender
// (and, for a typed word that is also an adjective, must be of that gender
// alone): «avocate» in «Une avocat est venue», not in «Une avocat est venu».
bool EstVarianteDeGenreAccordeeAuxVoisins(const Mot* m);
// When no reading at the position is plausible for the language model, the
// words that sound the same and that the model prefers, detection
// Conf_HomoGeneral (analex/propositions_homophones.cpp). Needs the
// context's main dictionary search; nothing without it.
void ProposeHomophonesSelonModele(Analex& analex, int position, const ContextePerso* contextePerso);
// «Iion» → «lion», «lnternet» → «Internet».
void ProposeConfusionIL(Analex& analex, const TexteDePosition& ici);
// «L.E.D.», «L E D» → «LED», detection Ortho_General, lexical trait 53.
void ProposeSigleSansPoints(Analex& analex, const TexteDePosition& ici);
// «4 x 5»: the letter between two numbers read as the multiplication sign
// «×» (no detection).
void ProposeSigneFoisEntreNombres(Analex& analex, const TexteDePosition& ici);
// «l'article L. 123-4»: the letter, its period and the number after «article»,
// or after a comma or a coordinator that follows such an identifier («les
// articles L. 123-4 et L. 123-5»), read as one identifier.
void ProposeNumeroDArticle(Analex& analex, int position);
// «n°12»: «n°» glued to the figures of its number read as one word, as
// before a blank (no detection).
void ProposeAbreviationNumeroColleeAuNombre(Analex& analex, const TexteDePosition& ici);
// «J-P» → «J.-P.» (no detection).
void ProposeInitialesAvecPoints(Analex& analex, int a);
// «trèèès» → «très», «frrrères» → «frères»; a presumed proper noun when
// nothing is found.
void ProposeSansLettresRepetees(Analex& analex, const TexteDePosition& ici);

// The letters of an acronym typed with `separateur` between them, from the
// start of `texte` (at most `limite` characters), separators included; empty
// when the text does not start so.
kdt::ChaineN LitSigleAvecSeparateurs(std::u16string_view texte, std::size_t limite, char16_t separateur);
// The word at the start of `texte` (letters and hyphen-like signs) with its
// letters repeated for emphasis reduced: a run beyond two letters, or a
// doubled letter that is not an ordinary double, is cut (`doublesDouteux`
// gets the places in the result of the kept doubled consonants of a run of
// three or more, which a second try removes). `longueur` gets the
// characters read. Empty when nothing was reduced.
kdt::ChaineN ReduitLettresRepetees(std::u16string_view texte, std::size_t limite, std::size_t& longueur,
                                   std::vector<std::size_t>& doublesDouteux);
