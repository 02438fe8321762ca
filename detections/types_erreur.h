// Error types, titles and message codes, and the constant table that gives
// every error type its titles, classes, flags and message code.
//
// Constant data (the two string tables are built on first use, thread-safe);
// read from any thread without a lock.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "constantes/types_erreur_enums.h"
#include "kdt/chaine.h"
#include "verbule/identifiants.h"

// The fixed properties of an error type.
struct LigneTypeErreur {
  std::uint16_t noDico;          // number under which dictionary data names the type (0 none)
  std::uint16_t titre;           // eTitreErreurFR
  std::uint16_t sousTitre;       // eTitreErreurFR; SB_AVerifier / SB_AEvaluer mark an uncertain finding
  std::uint8_t sorteCorrection;  // 0 none, 1 correction, 2 space presence, 3 space kind, 4 inner space
  std::uint8_t typeFormel;       // about the written form
  std::uint8_t okPourReformulation;
  std::uint32_t drapeauxCadre;   // handed to the framework unchanged
  std::uint16_t codeMessage;     // eCodeMessageFR
  std::uint8_t titreMisEnForme;  // 1 title span, 0 quotation span
};
// Indexed by the error type, 0 to 658; the rows of type 0, of the markers and of 658 are zeros.
extern const LigneTypeErreur TableTypesErreur[kNbTypesErreur + 1];

// The title and the name of a message code (UTF-16 with their lengths; the title may be empty).
struct LigneTitreCodeMessage {
  const char16_t* titre;
  std::size_t longueurTitre;
  const char16_t* nom;
  std::size_t longueurNom;
};
extern const LigneTitreCodeMessage TitresCodesMessage[kNbCodesMessage];

// Names of the error types, 0 to 657, and the empty string at 658.
const std::array<kdt::ChaineN, kNbTypesErreur + 1>& NomsTypesErreur();
// Display texts of the titles, 0 to 287, and the empty string at 288.
const std::array<kdt::ChaineN, kNbTitresErreur + 1>& TextesTitresErreur();
// The name of a type as static text ("" out of range).
const char* NomTypeErreurTexte(std::uint16_t type);

// The type of a name, exact comparison; none for an unknown name.
std::optional<std::uint16_t> DonneTypeErreurPourNom(std::string_view nom);
// The first type whose dictionary number is `noDico`; none when no row has it.
std::optional<std::uint16_t> DonneTypeErreurPourNoDico(std::uint16_t noDico);
// A type (from 1 to 657) that opens or closes a module or group.
bool EstTypeErreurMarqueur(std::uint16_t type);
// The row of a type, the zero row of type 0 for a value out of range.
const LigneTypeErreur& LigneDuTypeErreur(std::uint16_t type);

// Framework prisms of the groupings that narrow combined titles.
inline constexpr IdPrisme kPrismeCadreRegionalismes{ePrisme{241}};
inline constexpr IdPrisme kPrismeCadreNiveauxDeLangue{ePrisme{238}};
// The title to show for a finding inside a grouping of the framework.
std::uint16_t AjusteTitrePourRegroupement(std::uint16_t titre, IdPrisme regroupement);
