// The subject (kind 0) of the co-occurrence veto of a nominal group placed
// before its verb-like head: the refusals of a group that cannot be that
// verb's subject, then its agreement with the verb. May lower the context's
// weight. Parser thread only.
#pragma once

class ContexteAnalyse;
class Mot;
class SArbre;

// True: the group d before head h may be h's subject.
bool VetoCoocSujetAvant(ContexteAnalyse* c, SArbre* h, SArbre* d);
// True refuses d as the subject before h; leaves the weight as it found it
// around its quantity check.
bool RefuseSujetAvant(ContexteAnalyse* c, SArbre* d, SArbre* h);

// Reading predicates of the subject refusals.
// A probable noun, cardinal, proper noun, probable adjective, a word of list A or a conjunction of list 8.
bool EstLectureNominaleOuConjonction(Mot* m);
// Trait 1227 and no origin 1..5.
bool EstLectureTrait1227(Mot* m);
// «nous» (1411) or «vous» (1415) with morphological flag 4.
bool EstNousOuVousSujetDrapeau4(Mot* m);
// A probable plural noun of no proposed origin and not of the excluded kind.
bool EstNomProbableEtNombreBit2SaufOrigine1A5NiOrigine1A6NiX(Mot* m);
// Node tests.
// The head word's lexical traits meet the first (resp. second) fixed mask.
bool ATraitsMasqueB(SArbre* n);
bool ATraitsMasqueC(SArbre* n);
// An adjective dependent (or probable adjective reading) that agrees with the head.
bool EstAdjectifAccordableAvec(SArbre* n, SArbre* tete);
// The word's trait has a value record of kind 3 with an entry.
bool ATraitAvecValeurs(Mot* m, int trait);
// A left determiner (122) with the singular bit that is no cardinal, or one of value at most 1.
bool ArbreADeterminantSingulier(SArbre* n);
