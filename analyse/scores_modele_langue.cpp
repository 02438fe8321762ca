// Language-model scores of a stretch of the sentence as typed, as it stands
// or with one word replaced (the parser's word model, window of 5 words).
#include "analyse/analyseur.h"
#include "analyse/contexte_analyse.h"
#include "analyse/preverifications_relations.h"
#include "analyse/scores_arbre.h"
#include "analyse/sarbre.h"
#include "kdt/chaine.h"
#include "mots/mot.h"
#include "verbule/phrase.h"

namespace {

constexpr int kFenetreModele = 5;

// Without a context or its analyser the score is 0, so callers need no check of their own.
double Score(ContexteAnalyse* c, const kdt::ChaineN& texte) {
  return c && c->analyseur ? c->analyseur->DonneLogProbTexte(texte, kFenetreModele) : 0;
}

}  // namespace

double DonneScoreModeleDeLangue(SArbre*, ContexteAnalyse* c, int debut, int fin) {
  PhraseImpl* phrase = c ? c->DonnePhrase() : nullptr;
  return phrase ? Score(c, phrase->DonneChaineOrigAnalyse(debut, fin)) : 0;
}

bool DonneTexteAvecRemplacement(const PhraseImpl& phrase, int debut, int fin, const SArbre* remplace,
                                const kdt::ChaineN& texte, kdt::ChaineN* sortie) {
  // An empty stretch is refused here because the offset lookup reads token `fin - 1`. `sortie` is
  // not tested and must be non-null once these guards pass.
  if (!remplace || !remplace->mot || fin <= debut) return false;
  return TexteAvecRemplacement(phrase, debut, fin, remplace->mot->DonneDebut(), remplace->mot->DonneFin(), texte,
                               *sortie);
}

double DonneScoreModeleDeLangueAvecRemplacement(SArbre*, ContexteAnalyse* c, int debut, int fin, SArbre* remplace,
                                                const kdt::ChaineN& texte) {
  PhraseImpl* phrase = c ? c->DonnePhrase() : nullptr;
  kdt::ChaineN t;
  // Every refusal ends in 0 before the model is asked.
  if (!phrase || !DonneTexteAvecRemplacement(*phrase, debut, fin, remplace, texte, &t)) return 0;
  return Score(c, t);
}

double SArbre::DonneScoreAvecRemplacement(ContexteAnalyse* c, SArbre* remplace, const kdt::ChaineN& texte) {
  // The stretch is this node's own token range; `remplace` names the word inside it that gives way
  // to `texte`.
  return DonneScoreModeleDeLangueAvecRemplacement(this, c, DonneDebut(), DonneFin(), remplace, texte);
}

kdt::ChaineN SArbre::ChoisitMeilleureChaine(ContexteAnalyse* c, SArbre* noeud,
                                            const std::vector<kdt::ChaineN>& candidats) {
  // Each candidate is scored in the place of `noeud`'s word. If that word lies outside this node,
  // all score 0 and the first candidate wins. A lone candidate comes back unscored, even with a
  // null context.
  const int i =
      ChoisitMeilleure(candidats, [&](const kdt::ChaineN& t) { return DonneScoreAvecRemplacement(c, noeud, t); });
  // -1 means the list was empty.
  return i < 0 ? kdt::ChaineN(u"") : candidats[static_cast<std::size_t>(i)];
}
