// The common frame of the message builders and the phrases they share.
//
// A message builder of a detection type (detections/messages.h) takes the
// storage of a ResultatMessage and the occurrence, and returns the storage
// filled: when an object its message needs is missing it constructs the empty
// result (MessageVide); otherwise it writes its text into a typContexte on
// its stack (literals; references with AjouteRefMot then AjouteCode of the
// render code, a node through SArbre::DonneNoeudPorteur; computed texts) and
// hands it with its values to RemplisResultatMessage (mots/message_detection.h).
// Builders read the occurrence, its words and nodes and the user's settings,
// write only their result, keep no state and need no lock.
//
// The phrases that are members of the occurrence, of Mot or of SArbre are
// declared with their classes (CorrectionCandidateFR::AjouteMisPour,
// Mot::DonneArticleContracte, SArbre::DonnePronomSelonReglage…).
#pragma once

#include <cstdint>

#include "constantes/articles_guides.h"
#include "constantes/prismes_fr.h"
#include "kdt/chaine.h"
#include "mots/message_detection.h"
#include "reglages/table_declarations.h"

class CorrectionCandidateFR;
class Mot;
class SArbre;

// The French setting at a declared position, as messages carry it.
inline IdReglage IdReglageFR(reglages_fr::PositionReglage p) { return IdReglage(2, p.panneau, p.index); }

// The empty result: the occurrence then shows no message.
ResultatMessage* MessageVide(ResultatMessage* out);

// The first word as a message cites it, as a text without reference: the
// referent text (the form the detector proposes) between "\vG" and "\vg"
// when it is set and the word's form is its typed text, else the word's form
// marked up. Serves every message that names "the proposed form".
kdt::ChaineN CiteMot(const CorrectionCandidateFR& occurrence);
// How a message names the start of the word that calls for an elided or
// euphonic form: "le «h» muet de ", "la voyelle initiale de ", or "".
const char* DonneDescriptionInitiale(const Mot& suivant);
// The name of a punctuation word ("le point final", "la parenthèse"…).
const char* DonneNomPonctuation(const Mot& mot);
// "(déterminant possessif)", "(«que voici»)", "(pronom personnel)"…
kdt::ChaineN DonneGloseSesCes(const kdt::ChaineN& texte, bool grammatical, bool avantEtre);
// The pronoun setting that governs an agreement on the node, or the default IdReglage.
IdReglage ChoisisReglagePronom(SArbre* noeud, bool genre, bool nombre);

// Error type and setting of a gender-number agreement (genre, nombre: what disagrees).
struct VerdictAccord {
  std::uint16_t typeErreur;
  IdReglage reglage;
};
VerdictAccord ChoisisVerdictAccord(const CorrectionCandidateFR& occurrence, bool genre, bool nombre);
