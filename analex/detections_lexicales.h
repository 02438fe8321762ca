// Detections that the lexical analyser attaches to readings, raised by the
// detection registry's names (the types are the detection layer's; the
// analyser names them through the services it installs, so nothing is
// raised before the corrector's set-up). Occurrences belong to the reading;
// the names are constants any thread may read.
#pragma once

#include <cstdint>

class OccurrenceDetection;
class Mot;

inline constexpr const char* kCasseCasse = "Casse_Casse";
inline constexpr const char* kOrthoMotInconnu = "Ortho_MotInconnu";
// Raised by the gate, the deposit of readings and the colon pass.
inline constexpr const char* kPonctDeuxPointsDeTropMultiple = "Ponct_DeuxPointsDeTrop_Multiple";
inline constexpr const char* kOrthoAbrevUnSeulPoint = "Ortho_Abrev_UnSeulPoint";
inline constexpr const char* kOrthoAbrevPointDeTrop = "Ortho_Abrev_PointDeTrop";
inline constexpr const char* kAlerteFamRApostrPourRe = "AlerteFam_R_Apostr_Pour_Re";
inline constexpr const char* kCasseMajusSurNP = "Casse_MajusSurNP";
inline constexpr const char* kSoudureDisjoindre = "Soudure_Disjoindre";
// An elided word glued to the next one without its apostrophe.
inline constexpr const char* kSoudureApostropheRequise = "Soudure_ApostropheRequise";
inline constexpr const char* kOrthoGeneral = "Ortho_General";
// Raised on a kept corrected reading by the kind of its spelling error.
inline constexpr const char* kOrthoNomOuPrenom = "Ortho_NomOuPrenom";
inline constexpr const char* kOrthoAccent = "Ortho_Accent";
inline constexpr const char* kOrthoAccentSurMajus = "Ortho_AccentSurMajus";
inline constexpr const char* kOrthoTDUIncorrects = "Ortho_TDUIncorrects";
inline constexpr const char* kOrthoTDUDeTrop = "Ortho_TDUDeTrop";
inline constexpr const char* kOrthoTDURequis = "Ortho_TDURequis";
inline constexpr const char* kOrthoTremaIncorrect = "Ortho_TremaIncorrect";
inline constexpr const char* kOrthoTremaDeTrop = "Ortho_TremaDeTrop";
inline constexpr const char* kOrthoTremaRequis = "Ortho_TremaRequis";
inline constexpr const char* kOrthoCedilleIncorrecte = "Ortho_CedilleIncorrecte";
inline constexpr const char* kOrthoCedilleDeTrop = "Ortho_CedilleDeTrop";
inline constexpr const char* kOrthoCedilleRequise = "Ortho_CedilleRequise";
inline constexpr const char* kOrthoTildeIncorrect = "Ortho_TildeIncorrect";
inline constexpr const char* kOrthoTildeDeTrop = "Ortho_TildeDeTrop";
inline constexpr const char* kOrthoTildeRequis = "Ortho_TildeRequis";
inline constexpr const char* kOrthoHimalaya = "Ortho_Himalaya";
// An identifier merged from overlapping readings.
inline constexpr const char* kOrthoMotInconnuIdentificateur = "Ortho_MotInconnuIdentificateur";

// Raises the detection of that registry name (static storage) on the reading
// (lexical list), once per type; the occurrence keeps the name.
void AjouteDetectionLexicale(Mot& mot, const char* nom);
// The same with the occurrence's flags (512: the distance reached its limit).
void AjouteDetectionLexicale(Mot& mot, const char* nom, std::uint32_t drapeaux);
// The same with the occurrence's data (the analysis context for some types).
void AjouteDetectionLexicale(Mot& mot, const char* nom, std::uint32_t drapeaux, void* donnee);
// The name an occurrence was raised under (else its type's first registry
// name) and its type's number, or null and 0.
const char* NomDetectionLexicale(const OccurrenceDetection& occurrence);
std::uint32_t NumeroDetectionLexicale(const OccurrenceDetection& occurrence);
// The reading carries a lexical detection of that name.
bool ADetectionLexicale(const Mot& mot, const char* nom);
// Drops the reading's lexical detection of that name, when it has one.
void RetireDetectionLexicale(Mot& mot, const char* nom);
