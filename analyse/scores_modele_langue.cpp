// Language-model scores of a stretch of the sentence as typed, as it stands
// or with one word replaced (the parser's word model, window of 5 words).
#include "analyse/analyseur.h"
#include "analyse/contexte_analyse.h"
#include "analyse/preverifications_relations.h"
#include "analyse/sarbre.h"
#include "kdt/chaine.h"
#include "mots/mot.h"
#include "verbule/phrase.h"

namespace {

constexpr int kFenetreModele = 5;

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
  if (!remplace || !remplace->mot || fin <= debut) return false;
  const int a = phrase.DebutJetonDansTexteOrigAnalyse(debut);
  const int s = phrase.DebutJetonDansTexteOrigAnalyse(remplace->mot->DonneDebut());
  const int e = phrase.FinJetonDansTexteOrigAnalyse(remplace->mot->DonneFin() - 1);
  const int b = phrase.FinJetonDansTexteOrigAnalyse(fin - 1);
  if (s < a || b < e) return false;
  const kdt::ChaineN& tape = phrase.DonneTexteOrig();
  kdt::ChaineN r(u"");
  if (a < s) r += tape.SousChaine(static_cast<std::size_t>(a), static_cast<std::size_t>(s - a));
  r += texte;
  if (e < b) r += tape.SousChaine(static_cast<std::size_t>(e), static_cast<std::size_t>(b - e));
  *sortie = r;
  return true;
}

double DonneScoreModeleDeLangueAvecRemplacement(SArbre*, ContexteAnalyse* c, int debut, int fin, SArbre* remplace,
                                                const kdt::ChaineN& texte) {
  PhraseImpl* phrase = c ? c->DonnePhrase() : nullptr;
  kdt::ChaineN t;
  if (!phrase || !DonneTexteAvecRemplacement(*phrase, debut, fin, remplace, texte, &t)) return 0;
  return Score(c, t);
}
