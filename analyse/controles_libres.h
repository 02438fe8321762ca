// Attachment checks and node tests written as plain functions: the context,
// when they read or weigh it, comes first. True accepts, except for the
// refusal tests (…Refuse, …Refusee, …Exclu, NonDetachable), whose true
// refuses. No effect but the weight and rule state they name; the parser's
// thread.
#pragma once

#include <cstdint>

class ContexteAnalyse;
class Mot;
class SArbre;

// ---- Word tests of the searches ----
// The reading has dictionary trait 3843 / 3694.
bool EstTrait3843(Mot* m);
bool EstTrait3694(Mot* m);
// A probable adverb (category 35, above 77 %, not doubtful) without trait 1025.
bool EstAdverbeProbableSansTrait1025(Mot* m);
// A word that may open the sentence before an adverb reading of its span.
bool EstMotInitialAdmis(Mot* m);

// ---- Node tests ----
// The node has trait 3843, or another reading of its span has it.
bool ArbreATrait3843OuLecture(SArbre* x);
// «en» with an interjection of trait 1094 («en avant»), nothing else but incidentals.
bool EstInterjectionEn(SArbre* x);
// Starts the sentence, no locution, and another reading of its span may open it.
bool EstAdverbeInitialAvecLecture(SArbre* x);
// A doubtful reading whose span also reads as a probable noun.
bool EstLectureDouteuseNominale(SArbre* x);
// «lieu» with a contracted determiner and a «de» complement after it («au lieu de»).
bool EstLocutionAuLieuDe(SArbre* n);
// A word of flag 25, not «avoir», not a participle 205, verbal traits exactly 2.
bool EstAuxiliaireDeParticipe(SArbre* n);
// «devoir» whose span also reads «durer».
bool EstDevoirOuDurer(SArbre* n);
// The clause may follow the head as far as «faire» goes (its subject 297 or object 81).
bool AdmetPropositionAvecFaire(SArbre* tete, SArbre* proposition);
// The attribute or agent node of a verbal node (with `avecCooc`, also the
// one its co-occurrences name); null without one.
SArbre* DonneAttributOuAgent(SArbre* verbe, bool avecCooc);
// «voir» (imperative, first person plural) or «tenir» (second person
// singular) without subject after the dependant of trait 1301 that may read
// as a proper noun.
bool ArbreEstVoyonsOuTiensAvantComplement(SArbre* verbe, SArbre* dependant);
// The adjective starts after the other node's word and agrees with it in
// gender (TesteMotHorsParticipeA) or number (TesteMotHorsParticipeB).
bool EstAccordeApres(SArbre* adjectif, SArbre* autre);

// ---- Checks ----
// The adverb may not modify the verb (the verb may be absent): true refuses.
bool EstAdverbeDuVerbeRefuse(ContexteAnalyse* c, SArbre* verbe, SArbre* adverbe);
// The adjective or participle cannot be a detached epithet (true); with
// `postpose` (the noun before it) the later tests run too and may halve the weight.
bool EstAdjectifNonDetachable(ContexteAnalyse* c, SArbre* adjectif, bool postpose);
// The clause may not complete the noun (true refuses).
bool EstPropositionComplementRefusee(ContexteAnalyse* c, SArbre* nom, SArbre* proposition);
// A relative clause after an adjectival antecedent (true admits); may set
// the result category or hand on syntactic trait 26.
bool AdmetRelativeApresAdjectif(ContexteAnalyse* c, SArbre* adjectif, SArbre* proposition);
// The clause `proposition` of the noun `nom`'s complement `antecedent` reads as
// attached to that complement rather than to the noun (true); may scale the weight.
bool RelativeSeRapporteAuComplement(ContexteAnalyse* c, SArbre* nom, SArbre* antecedent, SArbre* proposition,
                                    bool option);
