// Context word tests around verbs, clitic pronouns, «ne» and clause limits,
// for the lexical passes and the word-sequence rules. Read-only word
// predicates; any thread that owns the readings.
#include "mots/predicats_contextes_verbes_clitiques.h"

#include "constantes/ensembles_categories.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/traits_lexicaux.h"
#include "mots/mot.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_adverbes_negation.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"
#include "mots/predicats_conjonctions.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_petites_classes.h"
#include "mots/predicats_ponctuation_limites.h"
#include "mots/predicats_prepositions.h"
#include "mots/predicats_pronoms_mots.h"
#include "mots/predicats_pronoms_que.h"
#include "mots/predicats_regionalismes_divers.h"
#include "mots/relais_analex.h"

namespace {

// Droite and Gauche fix the two search flags at false and true, so the tests below that use them
// search in the same way. They return the reading found, or null, which lets a caller treat the
// result as a condition or start another search from it.
Mot* Droite(const Mot* m, bool (*p)(Mot*)) { return m->TrouveMotADroite(p, false, true); }
Mot* Gauche(const Mot* m, bool (*p)(Mot*)) { return m->TrouveMotAGauche(p, false, true); }
bool Categ(const Mot* m, std::initializer_list<typCateg> c) {
  for (typCateg x : c)
    if (m->EstCategorie(x)) return true;
  return false;
}

}  // namespace

bool EstTrait374OuNegatifAdjectifParticipe(Mot* m) { return m->ATrait(374) || Categ(m, {21, 51, 208}); }
bool EstAdjectifCeOuNegatif(Mot* m) { return m->EstCategorie(51) || EstPronomCe(m) || m->EstCategorie(21); }
bool EstVirguleOuPonctuation1234(Mot* m) {
  return m->EstCategorie(184) || m->ATrait(1243) || (m->EstCategorie(180) && m->ATrait(1234));
}
bool EstTiretVirguleOuGuillemetOuvrant(Mot* m) {
  return Categ(m, {188, 184}) || m->EstDrapeauMorpho2() || EstGuillemetOuvrant(m);
}
bool EstConjonction17Trait2339OuQueApres(Mot* m) {
  // The look to the left belongs to the «que» branch only; a category 17 reading with trait 2339
  // passes whatever precedes it.
  return (m->EstCategorie(17) && m->ATrait(2339)) ||
         (m->EstMotFixe(MotFixeQueConj) && Gauche(m, EstTrait2481Valeur2339Poids100));
}
bool EstTrait578AdverbeDeterminantDeOuPar(Mot* m) {
  return m->ATrait(578) || (m->EstCategorie(35) && !m->ATrait(2763)) || Categ(m, {53, 6}) ||
         m->EstMotFixe(MotFixeParPrep) || Gauche(m, EstMotAvantPrep);
}
bool EstPrepositionOuEtMaisEnTete(Mot* m) {
  // EstEnTete restricts only «et» and «mais»; a simple preposition passes in any position.
  return EstPrepositionSimple(m) || ((m->EstMotFixe(MotFixeEt) || m->EstMotFixe(MotFixeMaisConj)) && m->EstEnTete());
}
bool EstPronomClitiqueOuNe(Mot* m) {
  return m->EstCategorie(108) || m->EstMotFixe(MotFixeNe) || Categ(m, {109, 113, 146}) ||
         EstTrait1064MasculinSingulierApresDeterminantTrait1066(m);
}
bool EstPronomClitiqueNeOuQui(Mot* m) { return EstPronomClitiqueOuNe(m) || m->EstMotFixe(MotFixeQuiPronRel); }
bool EstPronomOuLimiteSaufInfinitif(Mot* m) {
  // This exclusion must stay ahead of the list below, or an infinitive matching one of those tests
  // would be accepted. Only bit 16 is tested, so a mode mask of 17 is excluded as well as 16.
  if ((m->EstCategorie(151) || m->EstCategorie(206)) && (m->DonneModes() & 16)) return false;
  return EstCategConjonctionParmi8(m) || m->EstCategorie(108) || m->EstMotFixe(MotFixeNe) ||
         Categ(m, {109, 35, 113, 184});
}
bool EstVirguleVerbePrepositionOuConjonction(Mot* m) {
  return Categ(m, {184, 151}) || EstPrepositionSimple(m) || EstCategorieConjonction(m->DonneCategorie());
}
bool EstNom1645OuNonApresNom1645(Mot* m) {
  // «non» borrows the status of the noun on its left, which must pass the same test as a noun
  // standing alone.
  return EstCategNom45EtInfoFlexion1645SaufCompose581(m) ||
         (m->EstMotFixe(MotFixeNonAdv) && Gauche(m, EstCategNom45EtInfoFlexion1645SaufCompose581));
}
bool EstNomSuiviDeParticuleAdverbiale(Mot* m) { return m->EstCategorie(45) && Droite(m, EstCategParticuleAdverbiale); }
bool EstNomOuLectureConstruite(Mot* m) {
  if (m->EstCategorie(45)) return true;
  // Outside category 45, three things are needed together: origin 6 or the lexie flag, no lexical
  // trait 25, and a non-zero attribute octet.
  return (m->EstOrigine6(false) || m->ADrapeauLexie()) && !m->ATraitLexical25() && m->DonneAttributOctet() != 0;
}
bool EstMotDernierNSansNomApres(Mot* m) { return m->EstMotFixe(888) && !Droite(m, EstNomOuLectureConstruite); }
bool EstAuxiliaireFiltreOuNeOuClitique(Mot* m) {
  return m->EstCategorie151Ou206Filtre() || m->EstCategorie(206) || m->EstCategorie108Ou146A150() ||
         m->EstCategorie(20);
}
bool EstParticipeAvantAdverbeOuNomAdjectifProbable(Mot* m) {
  // Another reading of category 205 is enough, so the word need not itself be read as a
  // participle. If no suitable adverb follows, the word can still pass as a probable noun or
  // adjective.
  const bool participe = m->DonneCategorie() == 205 || m->AAutreLectureDeCategorie(205);
  if (participe && Droite(m, EstAdverbeInfoFlexion1677Ou1862)) return true;
  return EstNomProbable(m) || EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse(m);
}
bool EstEtreCeSuiviDeParticipeOuNom(Mot* m) {
  if (!m->EstMotFixe(MotFixeEtreV)) return false;
  Mot* ce = Droite(m, EstCategPronomDemonstratifCe);
  // The second search starts from «ce», not from «être», so the accepted order is «être», then
  // «ce», then the participle, noun or adjective.
  return ce && Droite(ce, EstParticipeAvantAdverbeOuNomAdjectifProbable);
}
bool EstDeterminantPrepositionOuVerbeSansNom(Mot* m) {
  const auto c = m->DonneCategorie();
  if (c == 53 || c == 41 || EstPrepositionSimple(m) || m->EstCategorie(68)) return true;
  // From here on, only a verb or auxiliary with mode bit 16 can still pass; everything else ends
  // with false.
  if (!EstVerbeOuAuxiliaireModeTempsBit16(m)) return false;
  const RelaisAnalex* a = m->DonneAnalex();
  // The verb is refused when a category 45 variant is found over its start and end positions.
  // Without an analex there is nothing to search, and the verb passes.
  return !a || !a->TrouveVarianteMemeFin(m->DonneDebut(), m->DonneFin(), [](Mot* x) { return x->EstCategorie(45); },
                                         m, false, false, 10, false);
}

namespace {

// This is the same condition as the predicate AAuxiliaireAGauche searches with, so a word and the
// readings to its left are judged by one rule.
bool EstAuxiliaireTape(const Mot* m) { return m->EstCategorie(206) && !m->EstOrigineEntre1Et5(true); }
}  // namespace

bool AAuxiliaireAGauche(const Mot* m) {
  const RelaisAnalex* a = m->DonneAnalex();
  // The analex supplies the last argument through PremiereFinAuxiliaire; when the reading has
  // none, 0 is passed instead of dereferencing a null pointer.
  return m->ChercheMotAGauche(EstCategAuxiliaire206SaufOrigine1A5, false, 0, a ? a->PremiereFinAuxiliaire() : 0);
}

bool EstAuxiliaireOuAdverbeApresAuxiliaire(Mot* m) {
  // An auxiliary passes by itself, but an adverb needs an auxiliary somewhere to its left.
  return EstAuxiliaireTape(m) || (AAuxiliaireAGauche(m) && EstAdverbeProbableOuAuxiliaire(m));
}
bool EstNomProbableSansAuxiliaireAvant(Mot* m) {
  // The word's own auxiliary status is checked separately because AAuxiliaireAGauche looks only at
  // the readings before it.
  return EstNomProbable(m) && !EstAuxiliaireTape(m) && !AAuxiliaireAGauche(m);
}
