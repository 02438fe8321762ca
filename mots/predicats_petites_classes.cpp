// Interjection, preposition, conjunction, adverb and numeral word predicates.
#include "mots/predicats_petites_classes.h"
#include "constantes/ensembles_categories.h"
#include "constantes/table_mots_fixes.h"
#include "mots/predicats_adverbes_negation.h"
#include "mots/predicats_conjonctions.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_emojis_formes_relais.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_ponctuation_limites.h"
#include "mots/predicats_prepositions.h"
#include "mots/predicats_pronoms_mots.h"
#include "mots/predicats_pronoms_que.h"
#include "mots/predicats_regionalismes_divers.h"

#include "constantes/groupes_categories.h"
#include "mots/mot.h"

// Answers yes-or-no questions about readings of the small word classes, such as interjections,
// prepositions, conjunctions, numerals and adverbs. The simplest tests look at one category and
// can be handed to a search as they are. Others examine a neighbour through the local Droite and
// Gauche helpers, and several accept a closing quotation mark in place of the expected word when
// that word comes right after it. EstAttenduDevantMotSuivant works the other way round: the
// current word's category decides which test its right neighbour must pass.
bool EstCategPreposition14(Mot* m) { return m->EstCategorie(14); }
bool EstCategNumeralCardinal(Mot* m) { return m->EstCategorie(71); }
bool EstGroupeCateg730(Mot* m) { return EstCategorieDansGroupe(m->DonneCategorie(), 730); }
bool EstCategPrefixe(Mot* m) { return m->EstCategorie(2); }
bool EstCategSuffixe(Mot* m) { return m->EstCategorie(3); }
bool EstCategNumeralOrdinal74Ou73Ou75(Mot* m) {
  return m->EstCategorie(74) || m->EstCategorie(73) || m->EstCategorie(75);
}

// ---- Interjections, numerals, prepositions and connectors ----

namespace {

// Fixes the two search flags in one place for this file. The result is the neighbour found or
// null, and callers often use it directly as a truth value.
Mot* Droite(Mot* m, bool (*p)(Mot*)) { return m->TrouveMotADroite(p, false, true); }
Mot* Gauche(Mot* m, bool (*p)(Mot*)) { return m->TrouveMotAGauche(p, false, true); }
bool EstGuillemetFermantSeul(Mot* m) { return EstGuillemetFermant(m); }
// The word, or a closing quotation mark just before a word that passes p.
bool EstOuApresGuillemetFermant(Mot* m, bool soi, bool (*p)(Mot*)) {
  // The caller has already evaluated soi, so the condition on the word itself may differ from p,
  // which is applied only to the word after the quotation mark.
  if (soi) return true;
  return EstGuillemetFermantSeul(m) && Droite(m, p);
}
bool EstCategPronomRelatifAdverbialMot(Mot* m) { return m->EstCategorie(143); }

}  // namespace

bool EstCategInterjection(Mot* m) { return m->EstCategorie(1); }
bool EstCategInterjectionEtPourcentageSup77SaufLectureDouteuse(Mot* m) {
  return m->EstCategorie(1) && EstLectureProbable(m);
}
bool EstCategInterjectionEtTrait1346(Mot* m) { return m->EstCategorie(1) && m->ATrait(1346); }
bool EstCategNumeralOrdinal73Ou74(Mot* m) { return m->EstCategorie(73) || m->EstCategorie(74); }
bool EstCategNumeralOrdinal75Ou73(Mot* m) { return m->EstCategorie(75) || m->EstCategorie(73); }
bool EstCategNumero(Mot* m) { return m->EstCategorie(89); }
bool EstCategHeure(Mot* m) { return m->EstCategorie(90); }
bool EstGroupeCateg585(Mot* m) { return EstCategorieDansGroupe(m->DonneCategorie(), 585); }
bool EstCategAdjectif51EtTrait1005Ou1000Ou997Ou1003(Mot* m) {
  return m->EstCategorie(51) && (m->ATrait(1005) || m->ATrait(1000) || m->ATrait(997) || m->ATrait(1003));
}
// Number is tested as a bit, so a mask of 3 passes as well as 1, while 2 fails.
bool EstTrait1189SingulierSaufOrigine1A5(Mot* m) {
  return !m->EstOrigineEntre1Et5(false) && m->ATrait(1189) && (m->DonneNombre() & 1);
}

bool EstCategPreposition12(Mot* m) { return m->EstCategorie(12); }
bool EstCategPreposition13(Mot* m) { return m->EstCategorie(13); }
bool EstCategPreposition14EtPourcentageSup77SaufLectureDouteuse(Mot* m) {
  return m->EstCategorie(14) && EstLectureProbable(m);
}
bool EstCategPreposition15(Mot* m) { return m->EstCategorie(15); }
bool EstAOuGuillemetFermantAvantA(Mot* m) { return EstOuApresGuillemetFermant(m, m->EstCategorie(5), EstCategPrepositionA); }
bool EstDeOuGuillemetFermantAvantDe(Mot* m) {
  return EstOuApresGuillemetFermant(m, m->EstCategorie(6) && !m->EstOrigineEntre1Et5(true),
                                    EstCategPrepositionDeSaufOrigine1A5);
}
bool EstCategConjonction17(Mot* m) { return m->EstCategorie(17); }
bool EstCategConjonction17EtTrait4093(Mot* m) { return m->EstCategorie(17) && m->ATrait(4093); }
bool EstQueOuGuillemetFermantAvantQue(Mot* m) {
  return EstOuApresGuillemetFermant(m, m->EstCategorie(170), EstCategConjonctionDeSubordinationQue);
}
bool EstSiOuGuillemetFermantAvantSi(Mot* m) {
  // From here on, si is the word under test: either m itself or the word found after a closing
  // quotation mark. Later steps must start from si, or the quoted case would look at the wrong
  // neighbour.
  Mot* si = m->EstCategorie(171) ? m : nullptr;
  if (!si && EstGuillemetFermantSeul(m)) si = Droite(m, EstCategConjonctionDeSubordinationSi);
  if (!si) return false;
  // The fixed word carrying this flag needs a right neighbour that passes EstPronomIlMasculin;
  // without one the answer is false. Other category 171 readings need nothing after them.
  if (si->EstMotFixe(MotFixeSiConj) && si->EstDrapeauMorpho2()) return Droite(si, EstPronomIlMasculin) != nullptr;
  return true;
}
bool EstCategPronomRelatifAdverbial(Mot* m) { return m->EstCategorie(143); }
bool EstPronomRelatifAdverbialOuGuillemetFermantAvant(Mot* m) {
  return EstOuApresGuillemetFermant(m, m->EstCategorie(143), EstCategPronomRelatifAdverbialMot);
}
bool EstAttenduDevantMotSuivant(Mot* m) {
  const std::uint16_t c = m->DonneCategorie();
  // This gate runs before the switch, so a new case below has an effect only if
  // EstCategorieMotIntroducteur also admits its code.
  if (!EstCategorieMotIntroducteur(c)) return false;
  switch (c) {
    case 12:
    case 13:
      // The neighbour pointer becomes the result: found means true, null means false. A category
      // 12 word therefore passes only when the search returns a word accepted by
      // EstCategPrepositionA.
      return Droite(m, EstCategPrepositionA);
    case 14:
    case 15:
      return Droite(m, EstCategPrepositionDeSaufOrigine1A5);
    case 17:
      return Droite(m, EstCategConjonctionDeSubordinationQue);
    case 16:
      return Droite(m, EstMotOuPronRelAdv);
    case 10:
      return Droite(m, EstCategConjonctionDeSubordinationSi);
    // A code admitted by the gate but given no case ends here as false.
    default:
      return false;
  }
}

// ---- Adverbs and neighbourhood tests ----

bool EstLocutionAdverbiale(Mot* m) { return m->EstLocution() && m->EstCategorie(35); }
bool EstLocutionAdverbialeProbable(Mot* m) { return EstLocutionAdverbiale(m) && EstLectureProbable(m); }
bool EstLocutionAdverbialeEtTrait374(Mot* m) { return EstLocutionAdverbiale(m) && m->ATrait(374); }
bool EstTrait992OuTrait993OuAdverbeComparatif36(Mot* m) {
  return m->EstCategorie(36) || m->ATrait(993) || m->ATrait(992);
}
bool EstCategAdverbeCorrelatifOuTrait994(Mot* m) { return m->EstCategorie(37) || m->ATrait(994); }
bool EstApresAdverbeProbableOuAuxiliaire(Mot* m) {
  return !m->EstOrigineEntre1Et5(false) && Gauche(m, EstAdverbeProbableOuAuxiliaire);
}
// The quotation mark search passes false as its last flag, whereas Gauche always passes true, so
// it cannot go through that helper. Both searches must come back empty; a word with nothing on its
// left therefore passes.
bool EstSansDeterminantNiGuillemetAvant(Mot* m) {
  return !Gauche(m, EstCategDeterminant53) && !m->TrouveMotAGauche(EstCategGuillemet, false, false);
}
// The second search starts from g and not from m, which enforces the order: pronoun, then the word
// with both traits, then m.
bool EstApresTrait1280Et1289ApresPronomLe(Mot* m) {
  Mot* g = Gauche(m, EstTrait1280EtTrait1289);
  return g && Gauche(g, EstCategPronomPersonnelLe);
}
