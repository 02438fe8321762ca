// The person and number agreement of a subject candidate with a verb group,
// as the attachment tests ask it before a subject is taken
// (ContexteAnalyse::VerifieAccordSujetVerbe), and the node tests it reads.
// Node tests have no effect; the checks taking a context may lower its weight
// as each comment says. The parser's thread.
#pragma once

#include <cstdint>

class ContexteAnalyse;
class Mot;
class SArbre;

// The verb lexeme's mark of a verb reading; false for any other reading.
bool EstVerbeMarque375(Mot* m);
// «vous»/«vs» (1415, 1416) or «vous-même»/«vs-même».
bool EstVousOuVousMeme(SArbre* n);
// «plaire» (1761) with tense code 8, singular, person bit 1.
bool EstPlaireSingulier(SArbre* n);
// Number with the singular bit, not «vous» (SArbre::EstPronomVous) and not «nous-même».
bool EstSingulierHorsVous(SArbre* n);
// The agreement exceptions of «aller» (v) with its subject s: true unless the
// mode mask and the tense are both 1; then by the verb's number vn and person
// vp and the subject's number sn and person sp.
bool EstPersonneDAllerCompatible(SArbre* v, SArbre* s, std::uint8_t modes, std::uint8_t temps, std::uint8_t vn,
                                 std::uint8_t vp, std::uint8_t sn, std::uint8_t sp);
// n, a personal subject pronoun (category 113), can stand before `autre` by
// its other readings, its place and, for a coordination, the subject it
// shares (with `option`).
bool EstPronomSujetAvant(SArbre* n, SArbre* autre, bool option);
// A «vous» clitic (457, 458) among the verb's left dependents; then by kind:
// kind 1 with `applique` accepts, kind 4 accepts a pronoun subject b (113) or
// halves the weight when the verb's word ends after b's start.
bool VerifieVousComplementDuVerbe(ContexteAnalyse* c, SArbre* v, SArbre* b, bool applique, std::uint8_t genre);
// Person and number of the conjugated verb V against subject B (pS, nS as the
// caller reads them); may scale the weight by 96/128.
bool VerifieAccordPersonneNombre(ContexteAnalyse* c, SArbre* v, SArbre* b, std::uint8_t pS, std::uint8_t nS,
                                 bool nousMeme, bool vous);
