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

class ContexteAnalyse;

// Whether the word can be the verbal complement of «être» or «pouvoir» (a
// participle, an infinitive, a clitic before one, an adjective, an adverb of
// degree before one).
bool EstComplementVerbal(Mot* mot);
// (context, verb, clitic or null) A verb reading that cannot be trusted, or
// «être» / «pouvoir» (also «avoir été», «aller être») without the verbal
// complement they need and not at the end of the sentence.
bool EstVerbeDouteuxOuSansSuite(ContexteAnalyse* contexte, Mot* verbe, Mot* clitique);
// (context, word, option) «ne», a third-person filtered verb or a clitic, and
// the verb reached from it through at most one clitic; with the option, true
// once the verb is reached; else true when that verb is trusted.
bool EstVerbeCompletApresNeOuClitiques(ContexteAnalyse* contexte, Mot* mot, bool option);
// (context, word) A trusted third-person verb, or «ne» / a clitic before one.
bool EstVerbeTroisiemePersonneFiable(ContexteAnalyse* contexte, Mot* mot);
// A personal pronoun (category 113) whose person and number agree with the
// verb reading after it, or «voilà» followed by «donc».
bool EstPronomSujetAccordeAuVerbeSuivant(Mot* mot);
// A noun or adjective with no compatible neighbour, or a «que» (category 170).
bool EstNomAdjectifSansVoisinOuQue(Mot* mot);
// «ce» after «est» (present, third singular) that no «ce» (category 122) precedes.
bool EstCeApresEstSansCe(Mot* mot);
