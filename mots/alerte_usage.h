// The usage alert of a word: an impropriety, a calque of English, a
// pleonasm or an anglicism that a dictionary trait marks, with its text,
// classification and setting chosen by the trait's code.
#pragma once

#include <cstdint>

#include "kdt/reglages.h"
#include "verbule/identifiants.h"

class ContexteAnalyse;
struct Maman;
class Mot;
class ReglagesFR;
class typContexte;

// Calques are reported as alerts: reglages.expressionsAnglaises.alerterCalques
// on and reglages.expressionsAnglaises.remplacerCalques off.
bool EstCalqueEnAlerte(const ReglagesFR& reglages);

// Writes «Le mot ‹mot›», or «L’expression ‹mot›» for a form with a blank
// (then true).
bool EcritDebutAlerteUsage(typContexte& message, Mot* mot);

// Attaches to `porteur` the usage alert of `code`, its text taken from
// `message` (the caller's sentence; without one, «Le mot ‹word›») and completed
// with the code's sentence when `complete` is set. A setting identifier with
// a module part replaces the code's own setting; `suggestion` goes with the
// alert. A tree link (`relation`) files it with the tree's findings, else
// with the reading's lexical ones. Codes of other usages raise nothing here.
void ConstruitMessageAlerteUsage(ContexteAnalyse* contexte, Mot* porteur, std::int32_t code,
                                 Maman* relation = nullptr, typContexte* message = nullptr, bool complete = true,
                                 IdReglage reglage = IdReglage(), const TypeSuggestion& suggestion = kSansSuggestion);
