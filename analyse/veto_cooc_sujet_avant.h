// The subject (kind 0) of the co-occurrence veto of a nominal group placed
// before its verb-like head: the refusals of a group that cannot be that
// verb's subject, then its agreement with the verb. May lower the context's
// weight. Parser thread only. The node tests and checks it reads with an
// owner class are members (analyse/veto_cooc_*.inc).
#pragma once

class ContexteAnalyse;
class Mot;
class SArbre;

// True: the group d before head h may be h's subject.
bool VetoCoocSujetAvant(ContexteAnalyse* c, SArbre* h, SArbre* d);

// Reading predicates of the subject refusals.
// A probable noun, cardinal, proper noun, probable adjective, a word of list A or a conjunction of list 8.
bool EstLectureNominaleOuConjonction(Mot* m);
// Trait 1227 and no origin 1..5.
bool EstLectureTrait1227(Mot* m);
// «nous» (1411) or «vous» (1415) with morphological flag 4.
bool EstNousOuVousSujetDrapeau4(Mot* m);
// A left determiner (122) with the singular bit that is no cardinal, or one of value at most 1.
bool ArbreADeterminantSingulier(SArbre* n);
