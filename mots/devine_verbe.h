// The verb-form ending guesser: reads a word that may be a conjugated French
// verb form back to the readings it could have, each with its ending, the way
// to rebuild the infinitive and the conjugation model of the verb.
//
// The tables are constant (built at load time) and the functions pure: any
// thread may call them at once. Results go into storage the caller owns.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "kdt/chaine.h"

inline constexpr int kNbTerminaisonsVerbales = 150;

// Which alternation rules of the -er verbs an ending calls for.
enum SorteTerminaison : std::int32_t {
  kSorteSansAlternance = 0,
  kSorteEMuet = 1,              // mute-e present endings: the stem vowel is stressed
  kSorteApresVoyelle = 2,       // endings after an unaccented stem vowel
  kSorteAOuO = 3,               // endings beginning with a or o
  kSorteFuturConditionnel = 4,  // stressed stem, as kSorteEMuet
  kSorteInfinitif = 5,
  kSorteInverseePresent = 6,         // present in è before an inverted je
  kSorteInverseeImparfaitGrave = 7,  // imperfect subjunctive in è before an inverted je
  kSorteInverseeImparfaitAigu = 8,   // the same in é
  kSorteParticipeU = 9,              // past participles in u of the courir group
};

// Verb groups of an ending; they index TerminaisonsInfinitif.
enum GroupeVerbe : std::int32_t { kGroupeEr = 1, kGroupeCourir = 2, kGroupeFinir = 3, kGroupeDre = 4 };

// One ending of TableTerminaisonsVerbales. Mode, tense, person, gender and
// number use the bits of mots/morphologie.h.
struct TerminaisonVerbale {
  kdt::ChaineN terminaison;  // lower case
  std::uint8_t enleves;      // characters cut from the word to get the stem
  std::int32_t sorte;        // SorteTerminaison (group 1 only)
  std::uint8_t mode;
  std::uint8_t temps;
  std::uint8_t inverse;  // 1: the form written before an inverted je
  std::uint8_t personne;
  std::int32_t groupe;  // GroupeVerbe
  std::uint8_t genre;
  std::uint8_t nombre;
  std::array<std::uint8_t, 3> poids;  // 0-128; the first is tested by the full-weight option
};

// The 150 endings, scanned in order.
extern const std::array<TerminaisonVerbale, kNbTerminaisonsVerbales> TableTerminaisonsVerbales;

// The infinitive ending of a group: "er", "ir", "ir", "re"; null for 0 and 5.
extern const std::array<kdt::ChaineN, 6> TerminaisonsInfinitif;

// One reading proposed by the guesser.
struct FlexionDevinee {
  std::uint16_t modele = 0;         // conjugation-model code 649-698; 0 when none was set
  std::uint8_t traditionnelle = 1;  // the form exists in the traditional spelling
  std::uint8_t rectifiee = 1;       // the form exists in the rectified spelling
  std::uint8_t alteree = 0;         // the stem is changed by `coupe` and `remplacement`
  std::uint8_t reserve = 0;
  std::int64_t coupe = 0;            // characters cut from the end of the stem
  kdt::ChaineN remplacement;         // then appended to the stem
  TerminaisonVerbale terminaison{};  // copy of the row that matched
  bool fusionnee = false;            // merged into an earlier reading (FusionneCandidatsInfinitif)
};

// The infinitive of reading `flexion` of `forme`: the form less the row's cut
// characters, less `coupe`, plus `remplacement` and the group's infinitive
// ending. The case of `forme` is kept.
kdt::ChaineN DonneInfinitif(const kdt::ChaineN& forme, const FlexionDevinee& flexion);
// The same infinitive written into `sortie`, on the storage it already has.
void EcritInfinitif(const kdt::ChaineN& forme, const FlexionDevinee& flexion, kdt::ChaineN& sortie);

// Fills `resultats` with the readings of `mot` (at most its size; 150 holds
// every row) and sets `nb` to their number. `premiereSeulement` stops after
// the first reading; `poidsPlein` keeps only the rows whose first weight is
// 128. False, with nb 0, for a word of fewer than 4 characters, one whose last
// letter cannot end a verb form, or one that fits no row.
bool TrouveInfinitifPremierGroupe(const kdt::ChaineN& mot, std::span<FlexionDevinee> resultats, std::int32_t& nb,
                                  bool premiereSeulement, bool poidsPlein);

// Merges the readings of `mot` that repeat an earlier one: for each reading
// not merged and not a past participle (mode bit 0x40), every later such
// reading of the same model, stem length and infinitive (exact comparison)
// gives it its mode, tense, person and number bits and is marked
// `fusionnee`.
void FusionneCandidatsInfinitif(const kdt::ChaineN& mot, std::span<FlexionDevinee> candidats);

// The conjugation-model code of the -er infinitive radical + terminaison:
// from the word lists of the doubling models, else from the two letters
// before "er", else 652 (aimer).
std::uint16_t ModeleConjugaisonEr(const kdt::ChaineN& radical, const kdt::ChaineN& terminaison);

// Tables the guesser reads.
namespace donnees_devine_verbe {

struct DeuxLettresModele {
  kdt::ChaineN lettres;
  std::uint16_t modele;
};

extern const std::array<kdt::ChaineN, 1> VerbesCommeAppeler;  // model 657
extern const std::array<kdt::ChaineN, 89> VerbesDoublantL;    // model 659
extern const std::array<kdt::ChaineN, 91> VerbesDoublantT;    // model 667
extern const std::array<kdt::ChaineN, 2> VerbesInterpeler;    // 672, the interpeller verb, no model's
extern const std::array<kdt::ChaineN, 1> VerbesCommeJeter;    // model 673
// Vowel e or é and a consonant, just before the final "er".
extern const std::array<DeuxLettresModele, 33> TableDeuxLettres;

}  // namespace donnees_devine_verbe
