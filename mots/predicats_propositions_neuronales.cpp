/*
 * Judges one reading at a time for the «ce» / «se», «ou» / «où» and «et» / «est» choices, from its
 * fixed word, category, number, origin and dictionary traits. Where the surroundings matter, a
 * small predicate is handed to the reading's left, right or same-position search, and a null
 * result means that no such neighbour exists. The small local tests serve the longer ones:
 * EstQueApresEtre walks left with two of them, and EstContexteVetoCe tries the same verb test on
 * the word and on what follows it. Nothing is kept between calls; the one result besides the
 * booleans is the reading handed back through o.
 */
#include "mots/predicats_propositions_neuronales.h"

#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_conjonctions.h"
#include "mots/predicats_contextes_verbes_clitiques.h"
#include "mots/predicats_ponctuation_limites.h"
#include "mots/predicats_prepositions.h"
#include "mots/predicats_pronoms_mots.h"
#include "mots/predicats_verbes_particuliers.h"
#include "verbule/recherche_dico.h"

bool EstValeur325Egal4(Mot* m) { return m->DonneOrigine() == 4; }

// The two determiners need a number mask of exactly 2: a mask of 3, singular and plural at once,
// fails.
bool EstMotCeSeOuCesSes(Mot* m) {
  return m->EstMotFixe(MotFixeCePronDem1393) || m->EstMotFixe(MotFixeSe) ||
         ((m->EstMotFixe(MotFixeCeDet) || m->EstMotFixe(MotFixeSonDet)) && m->DonneNombre() == 2);
}

bool EstMotAlorsBienEncore(Mot* m) {
  return m->EstMotFixe(MotFixeAlorsAdv) || m->EstMotFixe(MotFixeBienAdv) || m->EstMotFixe(MotFixeEncore);
}

bool EstCategNumeralOrdinalOuSiOuAcronyme(Mot* m) {
  return m->EstCategorie(75) || m->EstCategorie(171) || m->ATrait(345);
}

bool EstEtreSuiviDePronomDemonstratifCe(Mot* m) {
  return m->EstMotFixe(MotFixeEtreV) &&
         m->TrouveMotADroite([](Mot* x) { return x->EstMotFixe(MotFixeCePronDem1393); }, false, false);
}

bool EstOuAdverbeOuPronomOrigine2(Mot* m) {
  return (m->EstMotFixe(MotFixeOuAdvInterr) || m->EstMotFixe(MotFixeOuPronRelAdv)) && m->DonneOrigine() == 2;
}

bool EstCategParticipePasse205EtTrait2671Ou4402Ou2026Ou2025(Mot* m) {
  return m->EstCategorie(205) && (m->ATrait(2671) || m->ATrait(4402) || m->ATrait(2026) || m->ATrait(2025));
}

bool EstXEtConditionOuXEtConditionEtAutres4(Mot* m) {
  for (const char16_t* f : {u"ai", u"aie", u"aient", u"aies", u"aille"})
    if (rdico::ChainesEgales(m->DonneChaineTexte(), kdt::ChaineN(f), 4)) return true;
  return false;
}

bool EstParticipePasseDAvoirOuEtre(Mot* m) {
  return m->EstCategorie(205) && (m->EstMotFixe(MotFixeAvoir) || m->EstMotFixe(MotFixeEtreV));
}

bool EstJeAvecSlot83(Mot* m) { return m->EstMotFixe(MotFixeJe) && m->TesteDrapeauMorpho4(); }

// o is written before the «ces» checks, so it can be set although the answer is false, and it
// becomes null when the search finds nothing. Callers must go by the return value.
bool EstDeterminantPlurielAvecLectureCeSon(Mot* w, Mot*& o) {
  if (!w->EstCategorie(53) || w->DonneNombre() != 2) return false;
  o = w->TrouveMotSelon(EstMotCeDetOuSonDetEtNombreEgal2, false, false);
  if (!o) return false;
  if (!w->EstMotFixe(MotFixeCeDet)) return true;
  if (w->TrouveMotADroite(EstMotDernierNSansNomApres, false, false)) return false;
  return !w->TrouveMotADroiteProche(EstNomSuiviDeParticuleAdverbiale, true, 3);
}

bool EstFormeConfondueEtEst(Mot* m) {
  return m->DonneOrigine() != 4 && (m->EstMotFixe(MotFixeEt) || m->EstMotFixe(MotFixeAvoir) ||
                                    m->EstMotFixe(MotFixeEtreV) || m->EstMotFixe(MotFixeAller));
}

bool EstContexteSubjonctif(Mot* m) { return EstCategConjonctionDeSubordinationQue(m); }

// A sentence start or a segment end counts as a delimiter, so a reading alone in its sentence
// passes without any sign around it.
bool EstEntreDeuxDelimiteurs(Mot* m) {
  const bool gauche = m->EstEnDebutDePhrase(false) || m->TrouveMotAGauche(EstCategDansListeB, false, false);
  return gauche && (m->EstEnFinDeSegment() || m->TrouveMotADroite(EstCategDansListeB, false, false));
}

namespace {

bool EstAdverbeDeFocalisation(Mot* m) {
  // «alors» before «que» is also read as the start of «alors que».
  return m->EstMotFixe(MotFixeLaAdv) || m->EstMotFixe(MotFixeIci) || m->EstMotFixe(MotFixeAlorsAdv) ||
         m->EstMotFixe(MotFixeAlorsConj) || m->EstMotFixe(MotFixeAinsi);
}
bool EstEtreApresCe(Mot* m) {
  return EstMotEtreV(m) && m->TrouveMotAGauche([](Mot* x) { return x->EstCategorie(122); }, false, false);
}
// Refusing verbs and the conjunction «que» makes the leftward walk in EstQueApresEtre stop at
// them, since the search then returns null.
bool EstMotHorsVerbeEtQue(Mot* m) { return !m->EstCategorie151Ou204A208() && !m->EstMotFixe(MotFixeQueConj); }

}  // namespace

bool EstQueApresEtre(Mot* m) {
  if (!m->EstMotFixe(MotFixeQueConj) && !m->EstCategorie(126)) return false;
  if (m->TrouveMotAGauche(EstMotEtreV, false, false)) return false;
  // The focus is at most four words long and holds no verb nor other «que».
  Mot* focus = m->TrouveMotAGauche(EstMotHorsVerbeEtQue, false, false);
  // For «c'est dans la ville que», the walk goes «ville», «la», «dans»; at k = 2 «être» stands to
  // the left and a preposition follows it, so the answer is true. «C'est le chat que» reaches
  // «être» at k = 1 with no preposition after it and gives false.
  for (int k = 0; focus && k < 4; ++k) {
    // The first «être» reached settles the answer. The adverb counts only at k = 0, when it is the
    // whole focus, as in «c'est là que».
    if (Mot* etre = focus->TrouveMotAGauche(EstEtreApresCe, false, false))
      return etre->TrouveMotADroite(EstPrepositionSimple, false, false) ||
             (k == 0 && m->TrouveMotAGauche(EstAdverbeDeFocalisation, false, false));
    focus = focus->TrouveMotAGauche(EstMotHorsVerbeEtQue, false, false);
  }
  return false;
}

namespace {

bool EstFormeDeVerbePronominal(Mot* m) {
  return (m->EstCategorie(205) || m->EstCategorie(151)) && m->ATrait(2671);
}

}  // namespace

bool EstContexteVetoCe(ContexteAnalyse* /*contexte: the words settle it*/, Mot* m) {
  return EstFormeDeVerbePronominal(m) ||
         (EstMotEtreV(m) && m->TrouveMotADroite(EstFormeDeVerbePronominal, false, false));
}

bool EstDeterminantOuNomPropreEtAutres(Mot* m) {
  const typCateg c = m->DonneCategorie();
  // Category 147 lies outside these ranges, so it answers false, while 146 and 148 go on to the
  // last test.
  const bool pronom = (c >= 108 && c <= 113) || c == 146 || (c >= 148 && c <= 150);
  if (c != 53 && c != 68 && !pronom) return false;
  return !m->TrouveMotSelon([](Mot* x) { return x->EstCategorie(45) || x->EstCategorie(51) || x->EstCategorie(71); },
                            false, false);
}
