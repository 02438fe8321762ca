// Adjective and noun-group predicates of a node: appreciative adjectives
// («bon», «joyeux», «meilleur») right before their noun.
// Read-only; any parser's thread.
#include "analyse/predicats_adjectifs_groupes_nominaux.h"
#include "analyse/controles_complements.h"
#include "analyse/coocs_partages.h"
#include "analyse/coordination_outils.h"
#include "analyse/contexte_analyse.h"
#include "analyse/predicats_complements_lieu_temps.h"
#include "constantes/groupes_categories.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_noms.h"

bool SArbre::EstAdjectifAppreciatifLie(SArbre* m, bool touteCategorie) {
  if (!m) return false;
  if (!touteCategorie && DonneCategorie() != 1 && DonneCategorie() != 358) return false;
  // The word of `m` has to end exactly where this node's word starts; a word in between refuses
  // the pair.
  if (coord::FinMot(m) != coord::DebutMot(this)) return false;
  // Each adjective has its own list of noun traits, so a noun accepted after «bon» may be refused
  // after «joyeux» or «meilleur».
  if (EstMotDuNoeud(m, MotFixeBonAdj)) return ATrait1122Ou1123Ou2128();
  if (EstMotDuNoeud(m, MotFixeJoyeux)) return ATrait(1168) || ATrait(1169);
  return EstMotDuNoeud(m, MotFixeMeilleur) && ATrait(3930);
}

// This node is the adverb and `o` the word it modifies: «plus» and «moins» pass whatever `o` is,
// «mieux» just before a word of category 208.
bool SArbre::EstMotPlusOuMoinsOuMieuxParticipe(SArbre* o) {
  return EstMotDuNoeud(this, MotFixePlusAdvCompar) || EstMotDuNoeud(this, MotFixeMoinsAdvCompar) ||
         (EstMotDuNoeud(this, MotFixeMieuxAdvCompar) && coord::MotCateg(o, 208));
}

bool SArbre::EstTrait993OuAvecAdverbeComparatif() {
  static constexpr std::uint16_t kCodes[] = {20, 25, 216};
  SArbre* premier = nullptr;
  // This filter comes before trait 993: a node that has the trait is still refused when a left
  // dependant hangs by a relation other than 20, 25 or 216.
  if (!DependantsGaucheTousParmi(true, &premier, nullptr, false, 3, kCodes)) return false;
  if (premier && premier->EstMotPlusOuMoinsOuMieuxParticipe(this)) return true;
  return ATrait(993);
}

// Three routes for an `m` of group 631 that starts at or after the end of this node's word: a
// fixed link, extended code 255 if `etendu`, or traits. `adjacent` restricts the last route alone,
// so a fixed link is accepted at a distance.
bool SArbre::EstEpitheteCompatible631(SArbre* m, bool adjacent, bool etendu) {
  if (!m || !coord::CategGroupe(m, 631) || m->DonneDebut() < coord::FinMot(this)) return false;
  if (EstLienFigeVers(m)) return true;
  if (etendu && mot && m->mot && mot->ATraitEtendu(m->mot, 255)) return true;
  return ATrait(1110) && m->AInfoFlexion(1641) && m->EstSansDependantPropre(false) &&
         (!adjacent || EstImmediatementAvant(m, false));
}

// The number must be exactly 1; a form whose number mask also holds the plural bit fails.
bool SArbre::EstBienSingulier() { return EstMotDuNoeud(this, MotFixeBienN) && DonneNombreLex() == 1; }

// «être» is refused when it has both cooccurrence flag 4 and a left dependant 50; one without the
// other still gives true.
bool SArbre::EstEtreSansAttributCooc() {
  return EstMotDuNoeud(this, MotFixeEtreV) && !(ACoocDrapeau(4) && DonneDependantGauche(50));
}


// ---- Noun groups: appositions, complements, capitalised epithets ----

bool ArbreEvalueNomEnApposition(ContexteAnalyse* c, SArbre* n) {
  return c && n && c->EvalueNomEnApposition(n, nullptr, false);
}

bool ArbreDonneComplementDroit(SArbre* n, SArbre** sortie) {
  SArbre* c = n ? n->DonneDependantDroite(92) : nullptr;
  if (n && !c) c = n->DonneDependantDroite(119);
  if (n && !c) c = n->DonneDependantDroite(117);
  // `sortie` is written before the tests below, so it can hold a dependant although the answer is
  // false, and it is null when relations 92, 119 and 117 all give nothing.
  if (sortie) *sortie = c;
  if (!c || c->DonneCategorie() != 406 || !c->mot || !c->mot->EstCategorie(109)) return false;
  // Without the plural bit, the complement still passes if its person mask is exactly 4 and its
  // gender exactly 2.
  if (!(c->DonneNombreLex() & 2) && !(c->DonnePersonne() == 4 && c->DonneGenreLex() == 2)) return false;
  return EstMotDuNoeud(c->DonneDependantGauche(244), MotFixeEntre);
}

// The three words must touch, end to start, in the order a, b, c. Nothing else is asked of `c`.
bool ArbreEstDeNombreuxSuiviDe(SArbre* a, SArbre* b, SArbre* c) {
  if (!a || !b || !c || !a->mot || !b->mot || !c->mot) return false;
  return a->mot->DonneFin() == b->mot->DonneDebut() && b->mot->DonneFin() == c->mot->DonneDebut() &&
         a->mot->EstCategorie(6) && b->mot->EstMotFixe(MotFixeNombreux);
}

bool SArbre::EstEpitheteMajusculeDeNomPropre(SArbre* o, std::uint16_t r) {
  // A node that already has links is refused, so this holds for a bare word attached by relation
  // 150.
  if (nbLiens || r != 150 || !o || !DoitPrendreMajuscule(false)) return false;
  if ((o->mot && o->mot->EstCategorie(68)) || ArbreEstTrait1247OuTrait1127EtTrait1177(o) || o->ATrait(1208) ||
      o->ATrait(1187) || o->ATrait(1201))
    return true;
  // Traits 1183 and 1184 do not suffice alone, unlike those above: 1181 must come with them.
  return (o->ATrait(1183) || o->ATrait(1184)) && o->ATrait(1181);
}

// Both sides need a second reading as a probable noun: `m` and the last word of this node's right
// nucleus, which must stand immediately before `m`.
bool SArbre::EstLieAvecAutreLecture(SArbre* m) {
  if (!m || !m->MotADrapeauMorpho4(false) ||
      !m->AAutreLectureMemeEtendue([](Mot* x, void*) { return EstNomProbableSansInfoFlexion1641(x); }, nullptr))
    return false;
  SArbre* dernier = DonneNoyauDroit();
  return dernier && dernier->EstImmediatementAvant(m, false) &&
         dernier->AAutreLectureMemeEtendue([](Mot* x, void*) { return EstNomProbableApresNomProbable(x); }, nullptr);
}

// True means that one of the accepting cases holds, and the weight is then left alone. False comes
// in two kinds: the early exits leave the weight unchanged, while the end of the function
// multiplies it by 108, so the order of the tests decides who is penalised.
bool ContexteAnalyse::EvalueQualificatifDuNom(SArbre* h, SArbre* d) {
  if (!h || !d) return false;
  if (!h->EstSansMarquesAppariees() || h->DonneCategorie() == 71 || h->DonneCategorie() == 45 ||
      h->EstExpressionDeDate())
    return true;
  if (h->AInfoFlexion(1664) && (h->EstSansDependantPropre(false) || EstMotDuNoeud(d, 217))) return true;
  if (d->EstCategParticipePasse208OuAdjectif51EtTrait3606()) return true;
  if (EstMotDuNoeud(h, 995) && d->ATrait(2033)) return true;
  for (std::uint16_t r : {92, 94, 98, 42, 45, 271})
    if (h->DonneDependantDroite(r)) return true;
  if (d->DonneCategorie() == 208 && d->mot && d->mot->DonneOrigine() >= 1 && d->mot->DonneOrigine() <= 5) return true;
  SArbre* e = h->DonneDependantGauche(122);
  // Gender and number are compared for equality, not for a shared bit: a noun of gender 3 and an
  // adjective of gender 2 do not match here.
  if (h->mot && h->mot->EstCategorie(45) && !EstMotDuNoeud(h, 962) && h->DonneGenreLex() == d->DonneGenreLex() && e &&
      e->DonneNombreLex() == d->DonneNombreLex())
    return true;
  if (!d->mot || !d->mot->EstCategorie(51) || d->EstNecessaireOuPossibleAvecSiLie()) return false;
  if (EstMotDuNoeud(d, 92) && d->DonneDebut() >= coord::FinMot(h) && h->ATrait(3924)) return true;
  // Word 962 with one of these determiners escapes the final penalty but is still answered false.
  if (d->ATrait(975) && EstMotDuNoeud(h, 962) && e &&
      (EstNombreCardinal(e) || (e->ATrait(1064) && e->DonneNombreLex() == 1) || e->ATrait(1074)))
    return false;
  MultipliePoids(108);
  return false;
}

bool ContexteAnalyse::EvalueMembresCoordonnesAdjectifs(SArbre* h, SArbre* d, bool pondere) {
  if (!h || !d) return false;
  if (h->MotADrapeauMorpho4(false)) {
    // When `h` has morphological flag 4, another reading of category 45 with trait 372 over the
    // same span refuses the pair; without one, the pair goes on at 44.
    if (h->AAutreLectureMemeEtendue([](Mot* x, void*) { return EstCategNom45EtTrait372(x); }, nullptr)) return false;
    MultipliePoids(44);
  }
  Coordonnant* c = coord::EnCoordination(h) ? coord::EnCoordination(h) : coord::EnCoordination(d);
  // The member that is not the coordination is tested on its own, since the search through `c`
  // covers just the coordinated members.
  SArbre* autre = c == h ? d : h;
  const bool necessaire =
      (c && c->ChercheUnMembre([](SArbre* x) { return ArbreEstNecessaireOuPossibleAvecSi(x, true); })) ||
      ArbreEstNecessaireOuPossibleAvecSi(autre, true);
  // One «nécessaire» or «possible» with «si» is enough to require that both sides share their
  // dependant 20. Past this line such a pair can lose weight through relation 32 alone.
  if (necessaire && !h->OntMemeDependant(d, 20)) return false;
  if (pondere && (!h->OntMemeDependant(d, 32) || !h->OntMemeDependant(d, 20))) MultipliePoids(115);
  return true;
}

bool SArbre::EstTrait1201SaufConditionOuIntroducteurEtConditionSaufCondition() {
  if (DonneCategorie() != 390 && DonneCategorie() != 406) return false;
  if (ATrait(1201)) return true;
  SArbre* i = DonneIntroducteur();
  // Without trait 1201, the introducer decides, through the complement it admits.
  return i && AdmetRegimeAvec(i, true, 1, 2616);
}

bool ContexteAnalyse::EvalueComplementsEnChaine(SArbre* a, SArbre* b, SArbre* c) {
  // Follows the chain of right dependants 92 from `c`. A link that fails the agreement halves the
  // weight and the walk goes on: two failures leave a quarter. An empty chain changes nothing, and
  // the answer is true in each case.
  for (SArbre* x = c; x; x = x->DonneDependantDroite(92)) {
    const std::uint16_t k = x->DonneCategorie();
    const bool strict = k == 389 || k == 390 || k == 404 || k == 406;
    if (!EvalueAccordQualificatifEntreDeuxNoyaux(a, b, x, strict, nullptr, true, false)) DivisePoidsParDeux();
  }
  return true;
}

bool ContexteAnalyse::EvalueEpitheteEntreDeuxNoms(SArbre* a, SArbre* b, SArbre* c) {
  SArbre* r = a && b && c ? a->DonneDependantDroite(150) : nullptr;
  if (!r || r->DonneDebut() < coord::FinMot(b) || r->EstCoordination() || b->EstCoordination()) return false;
  const std::uint16_t kb = b->DonneCategorie(), kc = c->DonneCategorie();
  // `r` must agree when the nuclei are given as a, b and fail when they are given as b, a. An
  // epithet that agrees both ways is ambiguous and gives false.
  if ((kb == 404 || kb == 389) && (kc == 406 || EstCategorieDansGroupe(kc, 636)) &&
      EvalueAccordQualificatifEntreDeuxNoyaux(r, a, b, true, nullptr, true, false))
    return !EvalueAccordQualificatifEntreDeuxNoyaux(r, b, a, true, nullptr, true, false);
  return false;
}

// The effective category of a group 366 is answered by its right dependant
// 91 (EstGroupe366AvecDependant91).
bool ContexteAnalyse::EvalueComplement91(SArbre* h) {
  if (!h) return false;
  if (h->DonneCategorie() == 367) return true;
  SArbre* r = h->DonneDependantDroite(91);
  if (!r) return false;
  const std::uint16_t k = r->DonneCategorie();
  // A 468 dependant is accepted even for a group 366 head, at the cost of a factor 96; categories
  // 491 and 552 depend on trait 1290 and never touch the weight.
  if (k == 468) {
    if (EstGroupe366AvecDependant91(h)) MultipliePoids(96);
    return true;
  }
  if (k == 491 || k == 552) return r->ATrait(1290);
  return false;
}
