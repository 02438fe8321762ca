// The quantified-group analysis: whether a node is a noun group of quantity
// or time («deux jours», «ce soir», «la semaine prochaine», «lundi dernier»)
// in a form the grammar admits, with five flags sorting the admitted forms.
// Stateless; it runs on the parsing thread and writes only the weight of the
// analysis context it is given (and the caller's flags).
#pragma once

class ContexteAnalyse;
class Mot;
class SArbre;

// True when `n` is an admitted quantified group. `apresTete`: the group
// stands after the word it completes (rules pass the head's
// EstParticipeSansAuxiliaireOuAvant of the group). `pondere` allows most of
// the weight changes. The five flags carry meaning only on a true result:
// drapeau1 counted hours and bounded stretches, drapeau2 determined dates
// and most forms with a determiner, drapeau3 the forms of «certain»,
// «quelconque», «autre», «tel» and groups without determiner, drapeau4
// «un bout de temps», drapeau5 the forms of «lendemain», «veille», «même»,
// «dernier», «prochain» and of the demonstratives. drapeau3 to drapeau5 are
// cleared on entry (for a head word of quantity); all five pointers must be
// valid (they may alias).
bool AnalyseGroupeQuantifie(ContexteAnalyse* contexte, SArbre* n, bool apresTete, bool pondere, bool* drapeau1,
                            bool* drapeau2, bool* drapeau3, bool* drapeau4, bool* drapeau5);
// False when `n` (not null) can be no quantified group: it has no word, or a head word
// of no number or measure, without trait 1166 and not a fraction. The
// analysis refuses such a node first, reading nothing else.
bool PeutEtreGroupeQuantifie(SArbre* n);
// The same test without the flags.
bool AnalyseGroupeQuantifieSimple(ContexteAnalyse* contexte, SArbre* n, bool apresTete, bool pondere);
// A noun group of quantity `x` that «près» (`y`) may follow: a counted or
// indefinite quantity, or a definite group of the admitted kinds; may scale
// the context's weight.
bool VerifieGroupeNominalQuantifie(ContexteAnalyse* contexte, SArbre* x, SArbre* y);
// The epithet `e` of the group `n` suits a quantified group; with a context,
// an epithet of trait 4386 on a free link scales its weight by 96.
bool AccepteEpitheteDuGroupe(ContexteAnalyse* contexte, SArbre* n, SArbre* e);
// An indefinite determiner (category 63) of gender value 2, of value 1.
bool EstDeterminantIndefiniFeminin(Mot* m);
bool EstDeterminantIndefiniMasculin(Mot* m);
