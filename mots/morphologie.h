// Morphological labels, verb-form codes, gender-number inflections and word
// splitting of the word layer.
//
// Pure functions over their arguments and constant texts: any thread may call
// them at once. Texts are appended to, or lists filled in, storage the caller
// owns.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "kdt/chaine.h"

// Mode, tense, person, gender and number bit sets of the corrector (the same
// bits as TerminaisonVerbale).
inline constexpr std::uint8_t kModeIndicatif = 0x01;
inline constexpr std::uint8_t kModeSubjonctif = 0x02;
inline constexpr std::uint8_t kModeConditionnel = 0x04;
inline constexpr std::uint8_t kModeImperatif = 0x08;
inline constexpr std::uint8_t kModeInfinitif = 0x10;
inline constexpr std::uint8_t kModeParticipePresent = 0x20;
inline constexpr std::uint8_t kModeParticipePasse = 0x40;

inline constexpr std::uint8_t kTempsPresent = 0x01;
inline constexpr std::uint8_t kTempsImparfait = 0x02;
inline constexpr std::uint8_t kTempsFutur = 0x04;
inline constexpr std::uint8_t kTempsPasseSimple = 0x08;

inline constexpr std::uint8_t kPersonne1 = 0x01;
inline constexpr std::uint8_t kPersonne2 = 0x02;
inline constexpr std::uint8_t kPersonne3 = 0x04;

inline constexpr std::uint8_t kMasculin = 0x01;
inline constexpr std::uint8_t kFeminin = 0x02;
inline constexpr std::uint8_t kSingulier = 0x01;
inline constexpr std::uint8_t kPluriel = 0x02;

// Verb-form codes: 6 × row + person index + 3 for the plural over the seven
// finite tenses (0-41), then the non-finite forms and the imperative.
inline constexpr int kNoFlexionInfinitif = 42;
inline constexpr int kNoFlexionParticipePresent = 43;
inline constexpr int kNoFlexionParticipePasseMS = 44;  // 45 FS, 46 MP, 47 FP
inline constexpr int kNoFlexionImperatif2S = 48;       // 49 1P, 50 2P
inline constexpr int kNbNosFlexionVerbe = 51;
// The framework's inflection number of a verb form is this plus its code.
inline constexpr int kDecalageFlexionVerbe = 21;

// Gender-number inflection numbers of nouns and adjectives.
inline constexpr int kFlexionMS = 17;
inline constexpr int kFlexionMP = 18;
inline constexpr int kFlexionFS = 19;
inline constexpr int kFlexionFP = 20;

// Appends " masc.", " fém. plur."… for the gender and number sets. With
// `exceptionnel`, only a feminine gives " (exceptionnellement au fém. sing.)"
// (or "plur."); any other gender appends nothing.
void AjouteEtiquetteGenreNombre(kdt::ChaineN& texte, std::uint8_t genre, std::uint8_t nombre, bool exceptionnel);

// Appends the abbreviated label of a verb form, such as "ind. prés., 1re sing.",
// "futur simple, 3e plur." or "part. passé, fém. plur.".
void AjouteEtiquetteVerbe(kdt::ChaineN& texte, std::uint8_t mode, std::uint8_t temps, std::uint8_t personne,
                          std::uint8_t genre, std::uint8_t nombre);

// The verb-form code (0-50) of the sets; 0 when none applies. Where a set has
// several bits the first one listed wins (indicative before subjunctive before
// conditional, present before imperfect…, first person before second, singular
// before plural).
int DonneNoFlexionVerbe(std::uint8_t mode, std::uint8_t temps, std::uint8_t personne, std::uint8_t genre,
                        std::uint8_t nombre);

// The inverse: ORs the bits of verb-form code `no` into the six sets (the last
// two receive the gender and number of a past participle). A code outside
// 0-50 adds nothing.
void DonneBitsFlexion(int no, std::uint8_t& mode, std::uint8_t& temps, std::uint8_t& personne, std::uint8_t& nombre,
                      std::uint8_t& genreParticipe, std::uint8_t& nombreParticipe);

// 1 masculine singular, 2 masculine plural, 4 feminine singular, 8 feminine
// plural, for every combination the two sets allow.
std::uint8_t DonneMasqueGenreNombre(std::uint8_t genre, std::uint8_t nombre);
// The same request as the inflection numbers 17-20, in that order.
std::vector<int> DonneFlexionsGenreNombre(std::uint8_t genre, std::uint8_t nombre);

// Vowels a e i o u y with or without diacritics, œ and æ, either case; a
// consonant is any other letter.
bool EstLettreVoyelle(char16_t c);
bool EstLettreConsonne(char16_t c);

// The text ends with "able" / "ment", whatever the case.
bool TermineParAble(const kdt::ChaineN& texte);
bool TermineParMent(const kdt::ChaineN& texte);

// Splitting modes of DecoupeEnMots: below kDecoupageElisions an apostrophe
// inside a word stays in it (l'homme); from it the text is de-ligatured and an
// elided word ends at its apostrophe (l' + homme), aujourd'hui excepted.
inline constexpr int kDecoupageElisions = 2;

// Splits `texte` into `mots` (cleared first): runs of letters and digits,
// "...", "''", and single other characters; blanks separate and are dropped.
// Guillemets become '"' and every apostrophe "'". With `minuscules` every word
// is lower-cased; with `majusculePremier` the first word (longer than one
// character) is lower-cased and its first letter capitalised.
void DecoupeEnMots(const kdt::ChaineN& texte, std::vector<kdt::ChaineN>& mots, bool minuscules, bool majusculePremier,
                   int mode);

// Bounds of the stretch of `t` that DecoupeEnMots needs for the last (first)
// `n` words of `t`: every run of non-blanks gives at least one word and words
// never cross a blank, so cutting after a blank that leaves `n` runs keeps them
// unchanged. 0 (t.size()) when `t` has no more than `n` runs. Cost is bounded
// by the stretch, not by `t`.
std::size_t DebutDesDerniersMots(std::u16string_view t, std::size_t n);
std::size_t FinDesPremiersMots(std::u16string_view t, std::size_t n);
