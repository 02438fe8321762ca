// The pieces of the phonetic and rhyme searches: keys in the internal
// phonetic code (one character a phoneme: a à â e é è ê É È ë i I o ò ö ô
// u U û y vowels, j ÿ w semi-vowels, the others consonants; a space or a
// hyphen between words), the callbacks that steer the walk of the reversed
// phonetic-key automaton, the neighbour test of phonemes and the
// pronunciation-region test. Stateless: any thread.
#pragma once

#include <cstdint>
#include <vector>

#include "dico/recherche/structure_dico.h"
#include "kdt/automate.h"
#include "kdt/chaine.h"

class ContextePerso;

namespace dicophono {

// Pronunciation regions: bit 1 Quebec, bit 2 France, 3 both.
enum class RegionPhonetique : std::uint8_t { kAucune = 0, kQuebec = 1, kFrance = 2, kCommune = 3 };

// The key with every character that is no phoneme nor separator dropped,
// reversed (last phoneme first). `drapeau` selects nothing.
kdt::ChaineN NettoieInverseePhonetique(const kdt::ChaineN& cle, bool drapeau);
// 0 vowel, 1 consonant, 2 semi-vowel, -1 not a phoneme (separators).
int GenrePhoneme(char16_t c);
bool ContientVoyellePhonetique(std::u16string_view texte);
// The key without its separators (the length that a rhyme counts).
kdt::ChaineN ConvertisPhonetiqueSelonOptions(const kdt::ChaineN& cle, int option);
// The region a mask names: the region itself for 1, 2 or 3, none otherwise.
RegionPhonetique TrouveRegionPourMasque(std::uint8_t masque);
// Quebec when the French pronunciation setting is 3 (the Quebec
// pronunciation), else France.
RegionPhonetique DonneRegionPreferee(const ContextePerso* contexte);

}  // namespace dicophono

namespace rdico {

// Transformation callbacks of the reversed-key walk (the key is the typed
// text): the exact one skips separators of the stored keys; the
// approximate one also takes a/à, i/j, o/ò, è/È for one another; the two
// quasi-rhyme ones take a voiced consonant for its voiceless twin, or a
// neighbouring vowel.
bool RecuperationPhonetiqueExacte(kdt::RecuperationFormeParams& p);
bool RecuperationPhonetiqueApprochee(kdt::RecuperationFormeParams& p);
bool RecuperationRimeSourdeSonore(kdt::RecuperationFormeParams& p);
bool RecuperationRimeVoyelleVoisine(kdt::RecuperationFormeParams& p);
bool SontPhonemesVoisins(char16_t etiquette, char16_t car);
// Whether a phonetic record's regions hold the common region or the user's
// preferred one.
bool EstRegionPhonetiqueRetenue(const ContextePerso* contexte, const EntreePhonetiqueInverse& entree);

// Options of the phonetic search.
inline const kdt::ChaineN RechercheApproximative("RechercheApproximative");
inline const kdt::ChaineN PhonetiqueProvientDeGenerateur("PhonetiqueProvientDeGenerateur");

}  // namespace rdico
