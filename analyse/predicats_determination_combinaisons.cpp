// Determination, superlative antecedents, «d'accord»-type complements and
// the time complements of time nouns. The checks change only the context's
// weight byte; the predicates nothing. The parser's thread.
#include "analyse/predicats_determination_combinaisons.h"
#include "analyse/questions_mot_tete.h"

#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/groupes_quantifies.h"
#include "analyse/predicats_autres_structures.h"
#include "analyse/predicats_coordinations_liens.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_formes_constructions_verbales.h"
#include "analyse/predicats_jonctions_propositions.h"
#include "analyse/predicats_mots_constructions.h"
#include "analyse/predicats_noms_determinants_temps.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/predicats_temps_dates_nombres.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_provisoires.h"
#include "analyse/coordonnant.h"
#include "reglages/services_reglages.h"
#include "mots/predicats_regionalismes_divers.h"
#include "mots/predicats_pronoms_mots.h"
#include "mots/predicats_prepositions.h"
#include "mots/predicats_petites_classes.h"
#include "mots/predicats_lectures_comparees.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_emojis_formes_relais.h"
#include "analyse/coordination_outils.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_adverbes_negation.h"
#include "mots/predicats_noms.h"
#include "reglages/reglages_fr.h"

namespace {

// Numbers of fixed words, for comparison with a node's word through EstMotDuNoeud. They must agree
// with the fixed word table, since a wrong number silently matches another word.
constexpr NoMotFixe kMotMonde = 1107, kMotAccord = 726, kMotSeulN = 1277, kMotSeulAdj = 223, kMotJe = 1409,
                    kMotMois = 1102, kMotPaques = 1159, kMotAn = 744, kMotMidi = 1084, kMotFaire = 1679,
                    kMotVie = 1345, kMotCher = MotFixeCher;

// Every dependant of n (321 and 322 skipped) is of relation 257 or 122; out:
// whether one of relation 257 exists.
bool DependantsTous257Ou122(SArbre* n, bool* a257) {
  *a257 = false;
  // A node without links passes, with a257 false. On a refusal a257 may already be true, so it has
  // a meaning only when the function returns true.
  for (int i = 0; i < n->nbLiens; ++i) {
    const std::uint16_t r = n->liens[i].relation;
    if (r == 321 || r == 322) continue;
    if (r != 257 && r != 122) return false;
    if (r == 257) *a257 = true;
  }
  return true;
}

bool EstProbableAdverbe(Mot* m) { return EstCategAdverbe35EtPourcentageSup77SaufLectureDouteuse(m); }

}  // namespace

// ---- Determination ----

bool ContexteAnalyse::EvalueDeterminantPossessifOuArticle(SArbre* n, SArbre* e, SArbre*) {
  // 1.
  if ((n->ATrait(1177) && (n->ATrait(1127) || n->ATrait(1247))) || n->ATrait(1202) || n->ATrait(1206) ||
      n->ATrait(1207)) {
    // A node of this first class is decided here for good. It must have no determiner, or one of
    // trait 1072 with value 1, and a right dependant 271 still refuses it.
    if (e && !(e->ATrait(1072) && e->mot && e->mot->DonneValeurAttribut442() == 1)) return false;
    return !n->DonneDependantDroite(271);
  }
  // 2.
  if (!e) return false;
  const std::uint8_t c = e->DonneNombreLex();
  const bool monde = EstMotDuNoeud(n, kMotMonde);
  // a.
  if (!n->AInfoFlexionSauf(1645) && !(n->ATrait(2164) && e->EstTrait1072Attribut442Egal1()) && !monde &&
      !(ACategorieDeMot(n, 51) && n->ATrait(988) && n->FinitAvecSonMot(true)) &&
      !(ACategorieDeMot(n, 1) && n->ATrait(1097)))
    return false;
  // b.
  if (e->EstTrait1072Attribut442Egal1() && !monde) {
    // A category 71 word is accepted here only with a plural determiner, and at a changed weight.
    // With another number it goes on to the article cases of c.
    if (!ACategorieDeMot(n, 71)) return true;
    if (c == 2) {
      MultipliePoids(57);
      return true;
    }
  }
  // c.
  if (e->ATrait(1066)) {
    if (c == 2 && n->FinitAvecSonMot(true) && !monde) {
      // The division is on integers and drops the remainder: a weight of 83 becomes 20.
      if (ACategorieDeMot(n, 71)) poids = static_cast<std::uint8_t>(poids / 4);
      return true;
    }
    bool a257 = false;
    // For this word the article must be singular, and a dependant other than 257 or 122 refuses
    // it. The weight changes only when no dependant 257 is there.
    if (monde && c == 1 && DependantsTous257Ou122(n, &a257)) {
      if (!a257) MultipliePoids(108);
      return true;
    }
  }
  return false;
}

bool ContexteAnalyse::EvalueNomPropreSansDeterminant(SArbre* n, SArbre* o) {
  // 1-3.
  if (!ACategorieDeMot(n, 68) || n->EstDetermine()) return false;
  // Attachment to one of these two node categories accepts the proper noun at once, before the
  // refusals below can apply.
  if (o && (o->DonneCategorie() == 1 || o->DonneCategorie() == 271)) return true;
  SArbre* r271 = n->DonneDependantDroite(271);
  if (r271 && r271->ATraitSyntaxique(21)) return false;
  // 4.
  if (ArbreAToutesInfosFlexion1532a1511(n)) {
    if (n->mot->EstLocution()) return false;
    if (n->mot->DonneEtatCasse() == 2 && !n->EstEnonceIndependant(this) && !n->EstApostrophe(o, n, true))
      return false;
  }
  // 5-6.
  if (n->AInfoFlexionSauf(1645)) return true;
  // The three ways to accept run from the firmest to the weakest: information 1645 leaves the
  // weight alone, an independent sentence opener uses 108, and the last pair of informations uses
  // 96. As each returns, at most one factor is applied.
  if ((n->AInfoFlexion(1524) || n->AInfoFlexion(1811)) && !ArbreEstLectureDouteuse(n) &&
      n->EstEnonceIndependant(this) && CommenceLaPhrase(n) && n->EstSansDependantPropre(true)) {
    MultipliePoids(108);
    return true;
  }
  if (n->AInfoFlexion(1692) || n->AInfoFlexion(1532)) {
    MultipliePoids(96);
    return true;
  }
  return false;
}

bool ContexteAnalyse::EvalueDeterminationAlternative(SArbre* n, SArbre* o) {
  // In the first check each weight change is followed at once by an acceptance. When it returns
  // false the weight is therefore intact, and the second check starts from the same value.
  return EvalueDeterminantPossessifOuArticle(n, n->DonneDependant(122), o) || EvalueNomPropreSansDeterminant(n, o);
}

bool ContexteAnalyse::EstDeterminationAdmise(SArbre* n, SArbre* o) {
  // This test and the next do not touch the weight here, so a node they accept skips the
  // evaluations that could alter it.
  if (n->DonneCategorie() == 511 && ArbreEstSansPonctuationInterne(n) && ArbreATraits1177EtNegation(n)) return true;
  if (EstMotDuNoeud(n->DonneDependantGauche(151), kMotCher)) return true;
  return EstPossessifPremierePersonneEnFin(n, o) || EvalueDeterminationAlternative(n, o);
}

// ---- Antecedents ----

bool SArbre::EstAntecedentSuperlatifOuRestrictif(SArbre* v, SArbre* a, Maman* r) {
  if (!a) return false;
  // 1-2.
  if (EstCategorieDansGroupe(a->DonneCategorie(), 601) || EstMotDuNoeud(a, kMotSeulN) || a->ATraitSyntaxique(7))
    return true;
  // From here each numbered step can only accept; a step that fails hands over to the next. Only
  // step 9 ends with a plain refusal, so a new accepting case belongs before it.
  SArbre* r150 = a->DonneDependantDroite(150);
  if (r150 && (r150->DonneCategorie() == 285 || EstMotDuNoeud(r150, 192))) return true;
  // 3.
  if (SArbre* y = a->DonneDependantGauche(151)) {
    SArbre* r20 = y->DonneDependantGauche(20);
    // The comparative adverb must be a left dependant 20 of the adjective, and the adjective's
    // left dependants are limited to three relations. MotFixeMieuxAdvCompar is more demanding than
    // the other two and also needs a word of category 208.
    if (y->DependantsGaucheTousParmiCodes(false, {20, 25, 216}) && r20 &&
        (EstMotDuNoeud(r20, MotFixePlusAdvCompar) || EstMotDuNoeud(r20, MotFixeMoinsAdvCompar) ||
         (EstMotDuNoeud(r20, MotFixeMieuxAdvCompar) && ACategorieDeMot(y, 208))))
      return true;
    if (y->ATrait(993) || y->EstMotSeulPremierDernierUniquePrincipal()) return true;
  }
  // 4-5.
  SArbre* det = a->DonneDependant(122);
  if (ACategorieDeMot(det, 101) || a->EstMotSeulPremierDernierUniquePrincipal()) return true;
  // 6.
  if (v && EstMotDuNoeud(v, MotFixeEtreV) && (v->DonneTraitsVerbaux() & 2) &&
      EstMotDuNoeud(v->DonneDependantGauche(295), MotFixeCePronDem1393)) {
    SArbre* r50 = v->DonneDependantGauche(50);
    // Two shapes of the verb are allowed: node category 468 with no dependants beyond 295 and 103,
    // or 488 with a left dependant 50 of category 126. Either one still needs the antecedent to
    // have the determiner MotFixeQuelqueDet.
    const bool forme = (v->DonneCategorie() == 468 && v->DependantsTousParmiCodes(false, {295, 103})) ||
                       (v->DonneCategorie() == 488 && r50 && r50->DonneCategorie() == 126);
    if (forme && EstMotDuNoeud(det, MotFixeQuelqueDet)) return true;
  }
  // 7.
  if (a->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstMotDernierUniqueOuPrincipal(m); }, nullptr))
    return true;
  // 8.
  SArbre* q = r && r->mere ? r->mere->noeud : nullptr;
  if (q && r->relation == 275 && (q->DonneTraitsVerbaux() & 2)) return true;
  // 9.
  if (!v || !EstMotDuNoeud(v, MotFixeTenir) || v->DonneCategorie() != 454) return false;
  // q must end exactly where the verb begins: if q's word ends at 14 and the verb starts at 15,
  // the answer is false.
  if (!v->DependantsGaucheTousParmiCodes(true, {295}) || !q || !EstMotDuNoeud(q, MotFixeMaisN1053) || !q->mot || !v->mot ||
      q->mot->DonneFin() != v->DonneDebut())
    return false;
  return q->DonneDependant(249) && q->DependantsTousParmiCodes(false, {249, 271});
}

// ---- «d'accord»-type complements ----

bool EvalueComplementDAccord(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  // 1-2.
  if (!h || !d || d->ADescendantSelon(ArbreEstMotContreOuPourPrep, true)) return false;
  SArbre* e = d->DonneDependant(122);
  if (!e && d->TesteNoeud(ArbreEstCategNom45)) return false;
  // 3.
  if (EstMotDuNoeud(d, kMotAccord) || e) {
    if (!e && d->DependantsGaucheTousParmiCodes(true, {249})) return false;
    if (e) {
      // The preposition is looked for on the determiner itself and on its right dependant 170. It
      // refuses only a singular complement of category 45 or 51, so a plural one continues.
      SArbre* r170 = e->DonneDependantDroite(170);
      const bool de = ACategorieDeMot(e, 6) || ACategorieDeMot(r170, 6);
      if (de && d->DonneNombreLex() == 1 && (ACategorieDeMot(d, 45) || ACategorieDeMot(d, 51))) return false;
    }
  }
  // 4-5.
  if (e && h->DonneDependantGauche(177) && e->ATrait(1066) && EstMotDuNoeud(h->DonneDependant(295), kMotJe))
    return false;
  const bool seul = EstMotDuNoeud(d, kMotSeulN) || EstMotDuNoeud(d, kMotSeulAdj);
  if (h->ATraitSyntaxique(8) && seul) return false;
  // 6-7.
  bool drapeau = false;
  // The one local flag receives all five outputs because only the returned answer matters here;
  // nothing reads the flag afterwards.
  if (d->ATrait(1114) || AnalyseGroupeQuantifie(c, d, true, false, &drapeau, &drapeau, &drapeau, &drapeau, &drapeau)) return false;
  if (!e && ACategorieDeMot(d, 84)) c->MultipliePoids(96);
  // 8.
  if (!ArbreEstSuivreConjugueSingulier(h)) return true;
  // 9.
  if (d->TesteNoeud(ArbreAutreLectureParticipeOuAdjectifDetIndefini)) return false;
  if (e && e->ATrait(1066) && d->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstMotMemeAdj(m); }, nullptr))
    return false;
  if (ACategorieDeMot(d, 112) && d->DonnePersonne() == 1 && d->DonneNombreLex() == 1) return false;
  // 10.
  const ReglagesFR* reglages = h->DonneReglagesFR();
  // Without settings the value is 1, which takes the first branch below for every gender.
  const int s = reglages ? reglages->DonneGenreDeJe() : 1;
  const std::uint8_t g = d->DonneGenreLex();
  // The gender set for the speaker must be exactly that of the complement, unless the setting is
  // 1. With s = 2, g = 2 enters and a «seul» word is refused; g = 1 or 3 does not enter, and the
  // same word only has its weight changed.
  if (s == 1 || (s == 2 && g == 2) || (s == 3 && g == 1)) {
    if (d->ATrait(372)) c->MultipliePoids(76);
    if (d->AInfoFlexionSauf(1645)) c->MultipliePoids(108);
    if (seul) return false;
  } else if (seul) {
    c->MultipliePoids(96);
  }
  // 11.
  if (d->AAutreLectureSelon(EstProbableAdverbe)) c->MultipliePoids(96);
  return true;
}

// ---- Time complements of time nouns ----

bool ContexteAnalyse::EvalueComplementDeTemps(SArbre* h, SArbre* d) {
  // 1.
  if (!h || !d || d->DonneCategorie() != 406 || !d->EstSansMarquesAppariees() || h->FinitAvecSonMot(false)) return false;
  SArbre* t = h->DonneNoyauDroit(false);
  if (!t) return false;
  // 2.
  if (ArbreEstPronomIndefini129FinissantAvecSonMot(t) && DonneNombreMotVariable(d) == 2) MultipliePoids(83);
  // 3.
  const bool mois = EstMotDuNoeud(d, kMotMois);
  const bool info1711 = d->AInfoFlexionSauf(1711);
  const bool propre = ACategorieDeMot(d, 68) && d->AAutreLectureMemeEtendue(
                                                   [](Mot* m, void*) { return EstCategNom45EtInfoFlexion1711(m); },
                                                   nullptr);
  if ((mois || info1711 || propre) &&
      (ArbreEstMotFinOuDebut(t) || ((info1711 || propre) && ArbreEstMotMois(t))))
    return true;
  if (ArbreEstCategNom45EtTrait1336(t)) return true;
  // 4.
  SArbre* e = d->DonneDependant(122);
  if (ArbreEstLeMoindre(t) && e && (e->ATrait(1066) || e->ATrait(1072) || e->ATrait(1068))) {
    if (e->DonneNombreLex() == 2) return true;
    // Attribute 32 makes the determiner count as plural even when its number is not 2.
    if (e->ATrait(1072) && e->mot && e->mot->DonneValeurAttribut442() == 32) return true;
  }
  // 5.
  if (h->ChercheDansDependantsDroite(ArbreEstMotMinistreOuMinistere, true) && d->ATrait(1111) && e &&
      e->ATrait(1066))
    return true;
  // 6-7.
  if (EstMotDuNoeud(d, kMotPaques) && (ArbreEstMotDimanche(t) || ArbreEstMotLundi(t))) return true;
  if (EstMotDuNoeud(d, kMotAn) && d->EstNomAvecDeterminantDefini(1) && (ArbreEstTrait1082(t) || ArbreEstMotJour(t)))
    return true;
  // 8.
  if (ACategorieDeMot(d, 68) && d->AInfoFlexionSauf(1677) && d->DependantsGaucheTousParmiCodes(false, {249, 122})) {
    SArbre* te = t->DonneDependant(122);
    if ((ACategorieDeMot(t, 45) && t->ATrait(996)) ||
        (EstMotDuNoeud(t, kMotMidi) && te && te->ATrait(1066) && te->DonneNombreLex() == 1))
      return true;
  }
  // 9.
  if (EstMotDuNoeud(h, kMotFaire) && (EstMotDuNoeud(d, kMotVie) || d->ATrait(1364)) && ACategorieDeMot(t, 45)) {
    SArbre* te = t->DonneDependant(122);
    if (te && te->ATrait(1066) && te->DonneCategorie() != 254) return true;
  }
  // 10-11.
  if (h->ATrait(2420)) {
    SArbre* lie = h->DonneDependantDroiteCoocOuFige();
    // When the linked right dependant ends where the head ends, it fills the end of the group, and
    // the weighting by co-occurrence below is not applied.
    if (lie && lie->DonneFin() == h->DonneFin()) return false;
  }
  // The group must run more than nine positions past the head's word: if the word ends at 20, a
  // group ending at 29 stops here and one ending at 30 goes on.
  if (!h->mot || h->DonneFin() <= h->mot->DonneFin() + 9) return false;
  // 12.
  if (t->ATraitParmi2467()) {
    const bool groupe = EstCategorieDansGroupe(t->DonneCategorie(), 406) || t->DonneCategorie() == 404;
    // From this point only the weight can change, and the answer remains false. The factor is 102
    // if t is of a suitable category and the co-occurrence is found, otherwise 76.
    MultipliePoids(groupe && t->DonneCoocsSelon(6, 2569, 1) ? 102 : 76);
  }
  return false;
}

// ---- Suspicious determiner-noun pairs: the whole tree rejected ----

namespace {
bool RejetteArbre(SArbre* e, Maman* r, const char* texte) {
  // The factor 0 brings the weight of the tree to nothing. The constant true lets the caller
  // reject and return in one statement, and the text identifies the rule that did it.
  MultipliePoidsArbre(e, r, 0, texte);
  return true;
}
}  // namespace

bool SArbre::RejetteCombinaisonDetNomSuspecte(SArbre* n, SArbre* e, Maman* r) {
  if (!n || !e || !n->mot || !e->mot) return false;
  // Words linked to another word or derived from a source reading are left alone by all the rules
  // below.
  if (n->mot->DonneMotLie() || n->mot->DonneLectureSource()) return false;
  const std::uint8_t g = e->DonneGenreLex();
  // 1.
  if (e->ATrait(1066) && e->DonneNombreLex() == 1 && !e->MotDrapeauMorpho2() &&
      n->AAutreLectureMemeEtendue([](Mot* x, void*) { return EstInfinitifPremierGroupe(x); }, nullptr) &&
      !(n->DonneGenreLex() & g) && e->EstImmediatementAvant(n, false)) {
    // Inside rule 1 these returns of false end the whole function, so the later rules are not
    // tried. Only a noun outside origins 1 to 5 that misses rule 1 bis goes on to rule 2.
    if (n->ATrait2028Ou2029Actif()) return false;
    if (n->mot->EstOrigineEntre1Et5(true)) {
      const ContextePerso* p = n->DonneContextePerso();
      if (EstReglagesContexteStandard(p) && DonneReglageHabilete(p) == 0) return false;
      return RejetteArbre(e, r, "CombinaisonDetNomSuspecte 1 ");
    }
    if (n->DonneCategorie() == 406 && n->TrouveMotPrecedent(EstTrait2532Plein))
      return RejetteArbre(e, r, "CombinaisonDetNomSuspecte 1 bis");
  }
  // 2.
  if (g == 2 && EstMotDuNoeud(n, 1169)) return RejetteArbre(e, r, "CombinaisonDetNomSuspecte 2");
  // 4.
  if (!(g & n->DonneGenreLex()) &&
      e->AAutreLectureMemeEtendue([](Mot* x, void*) { return EstLocutionAdverbialeProbable(x); }, nullptr))
    return RejetteArbre(e, r, "CombinaisonDetNomSuspecte 4");
  // 3.
  if (g != 3 && g == n->DonneGenreLex() && n->AAutreLectureApparentee(EstHomographeGenreDisjointDouteux)) {
    SArbre* epithete = n->TrouveRelationsParmi({150, 151, 152});
    if (epithete && !(epithete->DonneGenreLex() & g)) return RejetteArbre(e, r, "CombinaisonDetNomSuspecte 3");
  }
  // 6.
  if ((EstMotDuNoeud(n, 1331) || n->mot->EstCategorie(134)) && n->DonneNombreLex() == 1 && e->DonneNombreLex() == 2 &&
      e->ATrait(1066)) {
    Mot* a = n->mot->TrouveMotADroite(EstCategPrepositionA, false, true);
    // The second search starts from the reading the first one found, so the order in the text must
    // be the noun, the preposition, then a cardinal numeral.
    if (a && a->TrouveMotADroite(EstCategNumeralCardinal, false, true)) return true;
  }
  if (Coordonnant* c = coord::EnCoordination(n)) {
    // The determiner is plural while the node carrying the noun is singular. That is looked at
    // only inside a coordination, and a determiner that is itself coordinated is excluded.
    if (DonneNombreMotVariable(n->DonneNoeudPorteur()) == 1 && e->DonneNombreLex() == 2 && !e->EstCoordination() &&
        (n->ATrait(445) || n->ATrait(446)) && c->TesteMembres(ArbreEstInfoFlexion1664) &&
        (n->DonneDependantDroite(45) || n->DonneDependantDroite(110)))
      return true;
  }
  if (e->DonneNombreLex() != 2 ||
      !e->AAutreLectureMemeEtendue([](Mot* x, void*) { return EstPronomPersonnelComplement(x); }, nullptr))
    return false;
  // What remains is a plural determiner that can also be read as a complement pronoun. It is
  // rejected when the singular noun can be read as a verb and a word with trait 2042 is found
  // before the determiner.
  if (DonneNombreMotVariable(n) == 1 &&
      n->AAutreLectureMemeEtendue([](Mot* x, void*) { return EstVerbeMode16Probable(x); }, nullptr) &&
      e->TrouveMotPrecedentDebutant(EstTrait2042))
    return RejetteArbre(e, r, "CombinaisonDetNomSuspecte 5");
  return false;
}
