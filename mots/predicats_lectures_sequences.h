// Reading predicates of the context tests that the word tests of the
// sequence rules call and no other header declares: what may follow an «elle»
// after «qu'» («qu'elle belle maison» / «quelle»). Plain functions of a
// reading; the analyser's thread.
#pragma once

class Mot;

// A noun or adjective with no compatible neighbour, or a verb that is not a
// third-person «être», «pouvoir», «aller» or «avoir» (nor «avoir» before a participle).
bool EstNomAdjectifOuVerbeSansEtre(Mot* mot);
// A third-person «être» (or «avoir été», «pouvoir être», «aller être»)
// followed by a determiner and a probable noun.
bool EstFormeDEtreSuivieDeDeterminantEtNom(Mot* mot);
// «et» / «mais» at the sentence start, a verb of asking or knowing (or an
// adverb after one), or a comma with no verb before it.
bool EstEtMaisEnTeteOuVerbeDeSavoir(Mot* mot);
// «ne», «que», a filtered verb that is not also a noun or adjective, a
// preposition, a clitic, or a third-person «être» / «pouvoir» / «aller» / «avoir».
bool EstDebutDeGroupeVerbal(Mot* mot);
