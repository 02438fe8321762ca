// Feminine and plural formation of nouns and adjectives.
//
// A word is kept as a stem and two small numbers, its feminine class (a row
// of TableFeminins) and its plural class; these functions analyse a canonical
// form into them, rebuild the four gender-number forms and form simple
// feminines and plurals. Pure functions over constant tables: any thread may
// call them at once.
#pragma once

#include <array>
#include <cstdint>

#include "kdt/chaine.h"

// Feminine classes with a meaning of their own (the others are rows of
// TableFeminins: masculine ending → feminine ending).
inline constexpr int kClasseFemininEau = 5;            // beau, belle
inline constexpr int kClasseFemininE = 20;             // feminine in e
inline constexpr int kClasseFemininSansFeminin = 21;   // masculine only
inline constexpr int kClasseFemininSansMasculin = 22;  // feminine only
inline constexpr int kClasseFemininInvariable = 23;    // one form for both genders
inline constexpr int kNbClassesFeminin = 24;

// Plural classes.
inline constexpr int kClassePlurielAlAux = 0;  // stem + "l", plural stem + "ux"
inline constexpr int kClassePlurielX = 1;
inline constexpr int kClassePlurielS = 2;
inline constexpr int kClassePlurielSansFinale = 3;     // masculine plural as the singular
inline constexpr int kClassePlurielSingulierSeul = 4;  // singular only
inline constexpr int kClassePlurielSansSingulier = 5;  // no masculine singular
inline constexpr int kClassePlurielInvariable = 6;
inline constexpr int kNbClassesPluriel = 7;

// Form codes of DonneFormeGenreNombre.
inline constexpr int kFormeMasculinSingulier = -4;
inline constexpr int kFormeFemininSingulier = -5;
inline constexpr int kFormeFemininPluriel = -6;
inline constexpr int kFormeMasculinPluriel = -7;

// Inflection codes of FormeFlechieSimple.
inline constexpr int kFlexionSimpleFeminin = 9;
inline constexpr int kFlexionSimpleFeminin2 = 13;
inline constexpr int kFlexionSimplePluriel = 14;

struct PaireTerminaisons {
  kdt::ChaineN terminaison;
  kdt::ChaineN remplacement;
};

struct LigneAnalyseMasculin {
  kdt::ChaineN terminaison;
  kdt::ChaineN compagne;  // the matching feminine or plural ending
  std::uint8_t classe;
  std::uint8_t garde;  // letters of the ending that stay in the stem
};

// Masculine ending → feminine ending, by feminine class.
extern const std::array<PaireTerminaisons, kNbClassesFeminin> TableFeminins;
// Rows 0-23: masculine endings and their feminine classes, scanned by the
// analysis; 24-29 the other feminine classes; 30-36 the plural classes.
extern const std::array<LigneAnalyseMasculin, 37> TableAnalyseMasculin;
// Rows 0-6: plurals; 7-27: feminines. Each range ends with an empty ending.
extern const std::array<PaireTerminaisons, 28> TableFlexionsSimples;

// Builds into `forme` the form `code` (kForme…) of `radical` with its two
// classes. The null string when the word has no such form (or a class or the
// code is out of range). `supplement` is not used.
void DonneFormeGenreNombre(const kdt::ChaineN& radical, kdt::ChaineN& forme, int code, int classeFeminin,
                           int classePluriel, const kdt::ChaineN& supplement);

// Codes 9 and 13 change `texte` into a feminine, 14 into a plural, by the
// first ending of TableFlexionsSimples that ends it; other codes leave it.
void FormeFlechieSimple(int code, kdt::ChaineN& texte);

// Derives the stem and classes of a canonical form. `genre` and `nombre`
// restrict the word (1 masculine / singular only, 2 feminine / plural only,
// 3 — or any other value — both). With `garderFinale` a final s, x or e
// belongs to the word instead of marking an inflection. Classes are -1 and
// the stem empty for an empty word.
void AnalyseFormeCanonique(const kdt::ChaineN& mot, kdt::ChaineN& radical, std::uint8_t genre, std::uint8_t nombre,
                           int& classeFeminin, int& classePluriel, bool garderFinale);

// The feminine class of the first `longueur` characters of `mot`, taken as a
// feminine ending in e, and the length of its stem (`longueur` unchanged and
// class 23 when no feminine ending is recognised).
void AnalyseFormeFeminine(const kdt::ChaineN& mot, std::size_t& longueur, int& classe);

// Analyses `mot` as AnalyseFormeCanonique does; when no form built from the
// result for the requested gender and number sets equals `mot`, makes it
// invariable (classes 23 and 6, `mot` as its stem) and returns false.
bool VerifieFormeGenreNombre(const kdt::ChaineN& mot, kdt::ChaineN& radical, std::uint8_t genre, std::uint8_t nombre,
                             int& classeFeminin, int& classePluriel, bool garderFinale, std::uint8_t genreDemande,
                             std::uint8_t nombreDemande);
