// Names of the data files, resolved by the file-locations object.
#pragma once

// Main dictionary (seven memory-mapped files, in the dictionaries folder).
inline constexpr const char* kNomDicoAutomatePropALaFrappe = "DicoFR.PropALaFrappe.vam";
inline constexpr const char* kNomDicoAutomateAnagrammes = "DicoFR.Anagrammes.vam";
inline constexpr const char* kNomDicoIndexRechercheAvancee = "DicoFR.RechercheAvancee.vdi";
inline constexpr const char* kNomDicoPhonetique = "DicoFR.Phonetique.vdi";
inline constexpr const char* kNomDicoIndexDefEtLoc = "DicoFR.DefEtLoc.vdi";
inline constexpr const char* kNomDicoAutomateJetonsMots = "DicoFR.JetonsMots.vam";
inline constexpr const char* kNomDicoIndexFormePourNoForme = "DicoFR.FormePourNoForme.vdi";
// Alert texts and word information of the main dictionary.
inline constexpr const char* kNomDicoAntiSP = "DicoFR.AntiSP.vdg";
// Inflected forms and spelling variants of every word.
inline constexpr const char* kNomDicoFlexionsVariantesFrancais = "DicoFR.FlexionsVariantes.vfv";
// Re-accentuation: log-probabilities of a spelling given its category.
inline constexpr const char* kNomProbMotCateg = "DicoFR.ProbMotCateg.vpc";
// Letters that may follow each pair of letters.
inline constexpr const char* KNomTrigramme = "DicoFR.Trigrammes.vtg";
// Words pronounced alike.
inline constexpr const char* kNomDicoHomophonesFrancais = "DicoFR.Homophones.vho";
// The co-occurrence table of the verbs (cooc/table_cooc.h).
inline constexpr const char* kNomDicoCooc = "DicoFR.Cooc.vco";

// Language models of the corrector.
inline constexpr const char* kNomModeleDeLangue = "ModeleDeLangue.vml";
inline constexpr const char* kNomModeleDeCategories = "ModeleDeCategories.vml";

// Guides and visual dictionary.
inline constexpr const char* kNomGuideAutomatePropALaFrappe = "Guides.PropALaFrappe.vam";
inline constexpr const char* kNomDonneesVisuel = "Visuel.vdv";

// Old profile file, in the personal-files folder.
inline constexpr const char* kNomFichierProfilPreA9 = "Profil.pre9";
