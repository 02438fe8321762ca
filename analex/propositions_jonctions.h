// Proposals of the look-up pass that read a word over another span than the
// typed tokens: a lone letter typed for a short word, a compound in two
// pieces or with its plural mark on the wrong piece, a word cut by a stray
// sign or by a line-end hyphen, an apostrophe typed as another sign. Each
// looks a rebuilt text up and files the readings it keeps through the gate
// (Analex::ValideNouveauMot), which owns them from then on; the others are
// deleted. They run on the analyser's thread, in sentence mode only (the
// single-word modes have no tokens to join).
#pragma once

#include <cstddef>

#include "kdt/chaine.h"

class Analex;
struct TexteDePosition;

// «s met», «l table», «d pain»: «se», «le» (the noun's gender), «de» or «du»
// over the lone lower-case letter before a word starting with a consonant
// other than «h», detection Ortho_General.
void ProposeMotCourtTronque(Analex& analex, int a);
// «self-» + «made»: presumed noun, adjective and first-group verbs over the
// compound («-ly»: an adverb), detection AlerteAnglicSelf.
void ProposeComposeSelf(Analex& analex, int debut);
// A compound whose plural mark is on the wrong part («grands-mère» →
// «grand-mères», «grand-mères» → «grands-mères», «quelques-un» →
// «quelques-uns»), with the Pluriel_MotCompose_* detection of the case.
void VerifiePlurielComposes(Analex& analex, const TexteDePosition& ici);
// Two hyphenated parts that the dictionary spells as one word, detection
// Ortho_General.
void ProposeComposeSoude(Analex& analex, const TexteDePosition& ici);
// Two or three words typed apart by single blanks that the dictionary spells
// as one hyphenated compound («au dessus» → «au-dessus», «c'est à dire»),
// detection TDURequis_MotCompose; the tree chooses between it and the words.
void ProposeComposeSepareParBlancs(Analex& analex, const TexteDePosition& ici);
// A locution of words apart typed with hyphens for its blanks, which the
// dictionary has no hyphenated compound for («tout-à-coup» → «tout à coup»),
// detection Ortho_TDUDeTrop.
void ProposeLocutionSansTraitsDUnion(Analex& analex, const TexteDePosition& ici);
// A word cut by one punctuation sign with no blank («bon.jour»).
void ProposeMotSansPonctuationInterne(Analex& analex, int debut);
// A word hyphenated at a line end («pro-\ngramme»), token j being the piece
// after the hyphen: the whole word over the pieces, no detection.
void ProposeMotCoupeEnFinDeLigne(Analex& analex, int j);
// An apostrophe typed as a quotation mark or an accent sign inside a word
// («aujourd"hui», «l`homme»), detection Ortho_General.
void ProposeApostropheCorrigee(Analex& analex, const TexteDePosition& ici);

// Splits the start of `texte` (at most `limite` characters) into the two
// letter parts of a compound joined by one hyphen-like sign, or, with
// `blancs`, by one blank. `separeParBlanc` (may be null) tells which. False
// when the text does not start so.
bool DonneDeuxPartiesMotCompose(kdt::ChaineN& premier, kdt::ChaineN& second, std::u16string_view texte,
                                std::size_t limite, bool* separeParBlanc, bool blancs);
// The same, the parts as views into `texte` (nothing copied); the first
// `lettres` characters of `texte`, known to be letters, are not looked at.
bool DonneDeuxPartiesMotCompose(std::u16string_view& premier, std::u16string_view& second, std::u16string_view texte,
                                std::size_t limite, bool* separeParBlanc, bool blancs, std::size_t lettres = 0);
// Splits a word at a quotation mark or an accent sign typed for its
// apostrophe («aujourd"hui»): the letters before and after it; `l1` counts
// the first part and the sign, `l2` the second part. False when the text
// does not start with letters, such a sign and letters.
bool DonneDeuxPartiesMotSeparesApostropheOuGuillemet(kdt::ChaineN& premier, kdt::ChaineN& second,
                                                     std::u16string_view texte, std::size_t limite, std::size_t& l1,
                                                     std::size_t& l2);
