// What the per-relation pre-checks share with the per-trait table and with
// the checks of later steps: the obligatory-determiner check, the «être»
// chain and quotation tests, and the language-model scores they compare.
// Plain functions over one parser's tree, on that parser's thread.
#pragma once

#include <cstdint>

namespace kdt {
class ChaineN;
}
class ContexteAnalyse;
class PhraseImpl;
class SArbre;
struct Maman;

// The obligatory-determiner check (per-relation chain and traits 79, 80) and
// the places where a proper noun stands without its determiner.
bool PreVerifDeterObl(ContexteAnalyse* contexte, Maman* relation);
bool VerifieDetOblNomPropre(ContexteAnalyse* contexte, Maman* relation);
// A verbal node that is «être», has «être» as auxiliary or dependant 53, or is
// a simple auxiliary over such a verb.
bool EstVerbeEtreEnChaine(SArbre* noeud);
// A final point that closes a quotation: category 180, trait 1233, without
// Mot::EstDrapeau25.
bool EstPointFinalDeCitation(SArbre* noeud);
// Another reading of the node's extent has the word category.
bool AAutreLectureDeCategorie(SArbre* noeud, std::uint16_t categorie);
// Language-model scores of the text as typed of tokens [debut, fin), and of
// that stretch with the words of `remplace` replaced by `texte`.
double DonneScoreModeleDeLangue(SArbre* noeud, ContexteAnalyse* contexte, int debut, int fin);
double DonneScoreModeleDeLangueAvecRemplacement(SArbre* noeud, ContexteAnalyse* contexte, int debut, int fin,
                                                SArbre* remplace, const kdt::ChaineN& texte);
// The text that the second score is given: the typed text of [debut, fin)
// with the tokens of `remplace`'s word replaced by `texte`; false (and
// `sortie` untouched) when that word is not inside the stretch.
bool DonneTexteAvecRemplacement(const PhraseImpl& phrase, int debut, int fin, const SArbre* remplace,
                                const kdt::ChaineN& texte, kdt::ChaineN* sortie);
