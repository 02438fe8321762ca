// Position rules after the second pass that settle a reading by the words
// around it: prepositions and determiners before verbs, «la», «un», «une»,
// «avoir» and «être» before participles, gender of a noun and its
// determiner, nouns and verbs that share a span. Each looks for its anchor
// among the readings of one position (`liste`, of the analyser `a`; most
// first ask the position's print, `empreinte`, whether the anchor may be
// there) and changes only reading states and percentages; one thread, the
// analyser's.
#pragma once

#include "analex/analex.h"
#include "analex/premiere_lecture.h"

namespace regles_positions {

// A preposition before a finite verb, or before a determiner or pronoun and a finite verb.
void PrepositionAvantVerbe(Analex& a, const ListeMots& liste, const EmpreintePosition& empreinte);
// A hyphen-attached word whose word before is swallowed by a longer reading.
void MotsAvales(Analex& a, const ListeMots& liste);
// An adverbial locution whose inner word combines with the next word («en
// ligne droite»): the locution is set aside (weighs 85 % when its traits
// 1022 and 374 let an adjective follow).
void LocutionAvantCombinaison(Analex& a, const ListeMots& liste, const EmpreintePosition& empreinte);
// «non» inside a hyphenated noun («non-lieu»).
void NonDansNomCompose(Analex& a, const ListeMots& liste, const EmpreintePosition& empreinte);
// «la», «un», «une» before a finite verb; else a first-person verb that is also a participle.
void LaUnUneEtPremierePersonne(Analex& a, const ListeMots& liste, const EmpreintePosition& empreinte);
// «avoir» and «être» before a past participle.
void AuxiliairesEtParticipes(Analex& a, const ListeMots& liste, const EmpreintePosition& empreinte);
// A presumed simple past after the auxiliary «avoir».
void ParticipeApresAvoir(Analex& a, const ListeMots& liste);
// «être» before a finite verb or a first-group infinitive.
void FormesDEtre(Analex& a, const ListeMots& liste, const EmpreintePosition& empreinte);
// A hyphen-attached verb that is not «être» weighs 40 %.
void AuxiliairesAccoles(Analex& a, const ListeMots& liste, const EmpreintePosition& empreinte);
// A first-group infinitive after «à» beside a noun takes its full weight.
void VerbeApresNom(Analex& a, const ListeMots& liste, const EmpreintePosition& empreinte);
// A plural verb reading after «Monsieur le», «Madame la» gives way to the noun.
void NomApresTitreDAdresse(Analex& a, const ListeMots& liste, const EmpreintePosition& empreinte);
// A noun of the other gender than its determiner gives way to its twin.
void GenreDuNomEtDuDeterminant(Analex& a, const ListeMots& liste, const EmpreintePosition& empreinte);
// A doubtful noun with a twin of the other gender, after a word of the other
// gender (or an elided word before its vowel), is set aside unless an
// adjective beside it or a combination agrees with it.
void NomDouteuxSansAccord(Analex& a, const ListeMots& liste, const EmpreintePosition& empreinte);
// A presumed verb before a probable noun.
void VerbeAvantNomProbable(Analex& a, const ListeMots& liste, const EmpreintePosition& empreinte);
// A contracted preposition and its article, or a determiner without a
// compatible form, or a number, before a word read as a verb: the verb
// readings go (only the infinitive stays after «du» before an infinitive).
void PrepositionEtDeterminantAvantVerbe(Analex& a, const ListeMots& liste, const EmpreintePosition& empreinte);
// A determiner starting its sentence before a finite verb: the determiner
// or the clitic stays, by what follows the verb.
void DeterminantAvantVerbe(Analex& a, const ListeMots& liste, const EmpreintePosition& empreinte);
// A verb whose co-occurrence lists admit the noun after it as a complement:
// the noun readings of the verb's span and the other readings of the noun's
// weigh 75 %; the verb readings weigh 75 % when the verb before admits the
// noun ending with it.
void VerbeAvantComplementNominal(ContexteAnalyse* contexte, Analex& a, const ListeMots& liste,
                                 const EmpreintePosition& empreinte);
// The noun readings of an infinitive after «de» and a word of trait 2532 weigh 75 %.
void InfinitifApresDe(Analex& a, const ListeMots& liste, const EmpreintePosition& empreinte);
// A participle 205 with a participle 208 beside it and no auxiliary before it
// is set aside at the sentence start, else weighs 80 %.
void ParticipesSansAuxiliaire(Analex& a, const ListeMots& liste, const EmpreintePosition& empreinte);
// A masculine singular noun that is also a present participle.
void NomsMasculinsSinguliers(Analex& a, const ListeMots& liste, const EmpreintePosition& empreinte);

}  // namespace regles_positions
