// The tense prisms of a verb group: pure functions from the tense code
// (1 present, 2 imperfect, 4 future, 8 simple past; 16, 32, 64, 128 the
// compound forms on an auxiliary in those tenses) and the mode mask (1
// indicative, 2 subjunctive, 4 conditional, 8 imperative, 16 infinitive, 32
// participle) to the prism of the revision view. Any thread.
#pragma once

#include <cstdint>

#include "verbule/identifiants.h"

class SArbre;

// The prism of a simple form of `verbe` (or of a compound one judged on the
// verb itself); always writes `prisme` (empty: none). `periphrastique` is
// set for «aller»/«venir» + infinitive, whose mark reaches the infinitive.
void ChoisitPrismeTemps(SArbre* verbe, std::uint8_t temps, std::uint8_t modes, IdPrisme& prisme, bool& periphrastique);
// The prism of a compound form from its auxiliary's tense; for tense 16
// with a mode mask it does not know, `prisme` is left as it was.
void ChoisitPrismeTempsAuxiliaire(SArbre* auxiliaire, std::uint8_t temps, std::uint8_t modes, IdPrisme& prisme);
