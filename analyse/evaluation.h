// The evaluation of complete trees and the checks of other subsystems that
// it calls, in its order: feature and construction checks per node, the
// agreement dispatchers, anaphora, fixed expressions, the sentence-level
// surface check, numerals, the word checks and the right-to-left word pass.
//
// Every function here runs on the parser's thread over a tree of that parser.
#pragma once

#include <cstdint>
#include <vector>

#include "analyse/predicats_arbre.h"
#include "mots/alerte_usage.h"
#include "verbule/liste.h"

class Antecedent;
class ContexteAnalyse;
class Mot;
class PhraseImpl;
class SArbre;
class TypeDeDetectionFR;
struct Maman;

// ---- The steps of an evaluation ----------------------------------------------------
// Which steps the evaluation of a tree runs besides the walks every tree
// gets (features, constructions, word checks, personal alerts, the word
// pass): an autonym root runs no agreement, anaphora, fixed-expression or
// numeral step; an autonym or sentence-segment root no attribute alerts,
// anaphora, surface or hyphen check.
struct PlanEvaluation {
  bool complet = false;  // the checks report: not the fallback tree, weight above 28
  bool autonyme = false;
  bool segment = false;
  bool alertesAttributs = false;
  bool accord = false;  // the dispatchers, then the fixed expressions
  bool anaphores = false;
  bool surface = false;
  bool numeraux = false;
  bool traitsDUnion = false;
};
PlanEvaluation DonnePlanEvaluation(SArbre* arbre, ContexteAnalyse* contexte);

// ---- Detection types raised by tree checks ----------------------------------------
// The detection type of a registry name, or null. The registry installs its
// look-up once at set-up (before any analysis); until then, and for an
// unknown name, the checks raise occurrences without type.
using RechercheTypeDetection = const TypeDeDetectionFR* (*)(const char* nom);
void InstalleRechercheTypeDetection(RechercheTypeDetection recherche);
const TypeDeDetectionFR* TypeDetectionArbre(const char* nom);
// Raises on `noeud` the detection of a type with no action that suggests
// `texte` (nothing when `texte` is empty).
void SignaleDetectionAvecSuggestion(SArbre* noeud, const TypeDeDetectionFR* fabrique, const kdt::ChaineN& texte,
                                    Maman* m);

// ---- Walk callbacks and word helpers ----------------------------------------------------
// Appends the word to the word vector (a std::vector<Mot*>) and answers the new count.
int CollecteMot(Mot* mot, SArbre* porteur, void* sortie, std::int32_t valeur, std::int32_t valeurBis);
// Bits 30-31 of the first flag word := min(blancs, 3), bits 26-27 := type & 3.
void MetsDrapeauxMorpho30(Mot* mot, int blancs, int type);

// ---- Checks of other subsystems that the evaluation calls ------------------------------------
// Word-level and surface checks: per-node callbacks of the walks.
void FixeTraitsDuNoeud(SArbre* noeud, Maman* relation, bool complet, ContexteAnalyse* contexte);
void VerifieConstructionsDuNoeud(SArbre* noeud, Maman* relation, bool complet, ContexteAnalyse* contexte);
void VerifieMotsDuNoeud(SArbre* noeud, Maman* relation, bool complet, ContexteAnalyse* contexte);
// The walk's callback of SArbre::VerifieNumeral.
void VerifieNumeral(SArbre* noeud, Maman* relation, bool complet, ContexteAnalyse* contexte);
// Sentence-level surface check.
void VerifieSurfaceDePhrase(SArbre* arbre, ContexteAnalyse* contexte, Maman* racine, bool complet);
// The word-pair check and the adjacent-word check of the right-to-left pass.
void VerifieMotsVoisins(ContexteAnalyse* contexte, SArbre* noeud, Mot* mot, Mot* suivant, Mot* apresSuivant);
void VerifieMotsAdjacents(ContexteAnalyse* contexte, Maman* relation, SArbre* noeud, SArbre* suivant,
                          SArbre* apresSuivant, bool complet, bool autonyme, bool segment, PhraseImpl* phrase);
// Agreement dispatchers over the relation codes present in the tree.
void LanceReglesAccord(SArbre* arbre, ContexteAnalyse* contexte, const TableRelationsPresentes& presentes, bool complet,
                       bool drapeau);
void LanceReglesAccordSuite(SArbre* arbre, ContexteAnalyse* contexte, const TableRelationsPresentes& presentes,
                            bool complet, bool drapeau);
// The agreement of a fixed expression (head, dependant, 1).
void AccordeStructureFigee(SArbre* tete, SArbre* dependant, int mode);

// ---- Anaphora ---------------------------------------------------------------------------------
struct DonneesVisiteAnaphore {
  ContexteAnalyse* contexte;
  PhraseImpl* phrase;
  std::uint8_t accordARevoir;  // a link changed a pronoun's gender or number: agreement runs again
};
// The correction control asks for anaphora.
bool AnaphoresDemandees(ContexteAnalyse* contexte);
// Creates the antecedent list (stored in *anaphores), collects the
// antecedents of the tree and makes the list the parser's current one.
void DebuteAnaphores(ContexteAnalyse* contexte, SArbre* arbre, Maman* racine, Liste<Antecedent>** anaphores,
                     PhraseImpl* phrase);
// The parser's current antecedent list := null (the list stays the caller's).
void TermineAnaphores(ContexteAnalyse* contexte);
// Walk callback with a DonneesVisiteAnaphore as first value.
void ResoutAnaphoreDuNoeud(SArbre* noeud, void* etat, Maman* relation, bool complet, void* valeur);

// ---- Word operations of the right-to-left pass -----------------------------------------------------
void MotVerifieEspacesInternes(Mot* mot, ContexteAnalyse* contexte);
void MotPrepareFormeAffichee(Mot* mot, ContexteAnalyse* contexte, Mot* suivant, Maman* relation, bool complet);
void MotVerifieApostrophes(Mot* mot, ContexteAnalyse* contexte);
void MotMarqueModifie(Mot* mot, bool oui);
void MotCalculeFormeAffichee(Mot* mot, bool option);
// The word takes over the results of its linked second reading.
void MotRepriseMotLie(Mot* mot, Mot* lie);
// The word carries one of the word traits that the in-order word walk excludes.
bool MotExcluDeLaVisite(Mot* mot);
// The word receives the negative-element trait mask.
void MarqueElementNegatif(Mot* mot);
