// Detections that the lexical analyser attaches to readings, named by the
// detection registry's names.
//
// Until the registry of detection types exists, an occurrence carries its
// type's name (a static text) in its data field and no type. Occurrences
// belong to the reading; the names are constants any thread may read.
#pragma once

class CorrectionCandidateFR;
class Mot;

inline constexpr const char* kCasseCasse = "Casse_Casse";
inline constexpr const char* kOrthoMotInconnu = "Ortho_MotInconnu";

// Raises the detection of that registry name on the reading (lexical list).
void AjouteDetectionLexicale(Mot& mot, const char* nom);
// The registry name of an occurrence raised that way, or null.
const char* NomDetectionLexicale(const CorrectionCandidateFR& occurrence);
// The reading carries a lexical detection of that name.
bool ADetectionLexicale(const Mot& mot, const char* nom);
