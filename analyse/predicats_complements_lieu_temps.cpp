// Prepositional complements of place and time, and the proper designations
// of the address and place rules. The checks change only the context's
// weight byte and the result category; the parser's thread.
#include "analyse/predicats_complements_lieu_temps.h"
#include "analyse/questions_mot_tete.h"

#include "analyse/contexte_analyse.h"
#include "analyse/controles_relatives.h"
#include "analyse/predicats_complements_modificateurs.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_prepositions.h"

namespace {

// parType widens the test to the head's stored type, which can differ from the category the node
// now has. n must not be null.
bool EstCategorieOuType(SArbre* n, std::uint16_t c, bool parType) {
  return n->DonneCategorie() == c || (parType && n->type == c);
}

// Only dependants starting at or after the end of the head's word are checked, and incident
// relations are passed over. *r150 receives the last 150 dependant met and is not written when
// there is none, so the caller must set it to null first.
bool DependantsDroiteParmi(SArbre* n, std::initializer_list<std::uint16_t> codes, SArbre** r150) {
  const int fin = n->mot ? n->mot->DonneFin() : n->DonneFin();
  for (int i = 0; i < n->nbLiens; ++i) {
    const LienArbre& lien = n->liens[i];
    if (lien.dependant->DonneDebut() < fin || EstRelationIncidente(lien.relation)) continue;
    bool admis = false;
    for (std::uint16_t c : codes) admis = admis || lien.relation == c;
    if (!admis) return false;
    if (lien.relation == 150) *r150 = lien.dependant;
  }
  return true;
}

}  // namespace

bool ArbreEstGroupe635OuCateg404(SArbre* n, bool suivre92) {
  if (!n) return false;
  if (EstCategorieDansGroupe(n->DonneCategorie(), 635) || n->DonneCategorie() == 404) return true;
  // The recursive call passes false, so at most one 92 link is followed; a missing dependant is
  // answered by the null test.
  return suivre92 && ArbreEstGroupe635OuCateg404(n->DonneDependantDroite(92), false);
}

// c is the category of the word, as EstComplementNominal passes it, not that of the node. The
// tests are alternatives, and a failed one leaves the decision to the next.
bool SArbre::EstGroupeNominalComplet(std::uint16_t c) {
  if (EstDetermine() || AInfoFlexion(1664) || AInfoFlexionSauf(1711)) return true;
  for (std::uint16_t k : {68, 109, 110, 112, 119, 120, 129, 69, 71, 124, 131, 132, 133, 134})
    if (c == k) return true;
  // Category 121 is not in the list above: it needs one of these right dependants to count here,
  // and otherwise still has the later tests.
  if (c == 121) {
    for (std::uint16_t r : {271, 119, 98, 150, 225})
      if (DonneDependantDroite(r)) return true;
  }
  SArbre* sujet = DonneDependantGauche(295);
  if (ACategorieDeMot(sujet, 130)) return true;
  if (DonneDependantGauche(173) && DonneDependantDroite(174)) return true;
  return EstAutonyme(false);
}

// The preposition selects a single branch, which gives the final answer; one not listed is
// refused. Throughout, the regime is asked with 1 for place and 2 for time, so a flag left false
// closes its half of the test.
bool SArbre::AdmetComplementPrepositionnel(SArbre* p, bool lieu, bool temps) {
  if (!p) return false;
  if (EstMotDuNoeud(p, MotFixeApresPrep)) return temps && AdmetRegimeCode(4148, p, true, 2, 2612);
  if (EstMotDuNoeud(p, MotFixeEnPrep)) {
    if (lieu && ACategorieDeMot(this, 68)) {
      if (AInfoFlexionSauf(1560)) return true;
      // «En» goes with feminine names and with those starting with a vowel. Gender exactly 2
      // passes at once; gender 1 needs the initial vowel, and an initial «y» is then refused if
      // the word has trait 1230.
      if (AInfoFlexionSauf(1811) && !mot->EstSymbole() && ((DonneNombreLex() & 1) || mot->VarieEnNombre()) &&
          (DonneGenreLex() == 2 || (mot->CommenceParVoyelle() && (!mot->CommencePar(u'y') || !ATrait(1230)))))
        return true;
    }
    if (lieu && AdmetRegimeCode(4129, p, true, 1, 2612)) return true;
    return temps && (AInfoFlexion(1828) || AInfoFlexionSauf(1711) || AdmetRegimeCode(4129, p, true, 2, 2612));
  }
  if (EstMotDuNoeud(p, MotFixePourPrep)) return temps && AdmetRegimeCode(4143, p, true, 2, 2612);
  if (EstMotDuNoeud(p, MotFixeSurPrep)) return lieu && AdmetRegimeCode(4144, p, true, 1, 2612);
  if (EstMotDuNoeud(p, MotFixeSousPrep))
    return (lieu && AdmetRegimeCode(4116, p, true, 1, 2612)) || (temps && AdmetRegimeCode(4116, p, true, 2, 2612));
  return false;
}

bool ContexteAnalyse::EvalueComplementPrepositionnelMot(SArbre* n, SArbre* p, bool lieu, bool temps,
                                                        std::uint8_t* pays) {
  // 1.
  if (p->ATrait(1363) && temps) return true;
  // 2.
  const bool dans = EstMotDuNoeud(p, MotFixeDans);
  // A failure here does not end the evaluation: «dans» can still be accepted as a place by the
  // last step.
  if (dans && temps && (n->AInfoFlexion(1862) || n->AdmetRegimeAvec(p, true, 2, 2616))) return true;
  // 3.
  if (EstMotDuNoeud(p, MotFixeEnPrep)) {
    if (temps && n->EstNomDeDureeAvecDeterminant1068()) return true;
    if (lieu && ACategorieDeMot(n, 68)) {
      // This pair is tested before the next one, so a name with inflections from both sets *pays
      // and leaves the weight alone.
      if (n->AInfoFlexion(1811) || n->AInfoFlexion(1560)) {
        if (pays) *pays = 1;
        return true;
      }
      if (n->AInfoFlexion(1524) || n->AInfoFlexion(1647)) {
        // The weight is changed only just before a positive answer, so a refused complement leaves
        // it as it was.
        MultipliePoids(108);
        return true;
      }
    }
  }
  // «dans» is left out because the same time regime was already asked for it above.
  if (!dans && temps && n->AdmetRegimeAvec(p, true, 2, 2616)) return true;
  // 4.
  return lieu && n->AdmetRegimeAvec(p, true, 1, 2616);
}

// The steps go from particular node categories to the general noun tests, and a step that does not
// accept passes on to the next. pays is only ever set to 1, by the word evaluation, so the caller
// must clear it.
bool ContexteAnalyse::EvalueComplementPrepositionnel(SArbre* n, bool lieu, bool temps, std::uint8_t* pays,
                                                     bool parType) {
  // 1-2.
  if (n->EstVerbe() || n->DonneCategorie() == 402 || EstCategorieOuType(n, 725, true)) return false;
  if (parType && (n->type == 151 || n->type == 205 || n->type == 402 || n->type == 725)) return false;
  SArbre* p = n->DonneIntroducteur();
  if (!p) return false;
  // 3.
  if (lieu && (EstCategorieOuType(n, 390, parType) || EstCategorieOuType(n, 428, parType))) {
    // A word that is not of category 68 passes with inflection 1677 alone; one of category 68 must
    // also lack flag 8 and be a non-variable plural.
    if (n->AInfoFlexionSauf(1677) &&
        (!ACategorieDeMot(n, 68) || (!n->mot->EstDrapeau8() && n->EstPlurielNonVariable())))
      return true;
    if (EstMotDuNoeud(p, MotFixeAPrep) && n->AdmetRegimeCode(4138, p, true, 1, 2616)) return true;
  }
  // 4.
  if (lieu && EstCategorieOuType(n, 389, parType)) {
    if (EstMotDuNoeud(p, MotFixeAPrep) && n->AdmetRegimeCode(4138, p, true, 1, 2612)) return true;
    // No particular preposition is required here: the introducer found above is enough.
    if (ACategorieDeMot(n, 68) && (n->AInfoFlexion(1524) || n->AInfoFlexion(1647))) return true;
  }
  // 5.
  if (lieu && EstCategorieOuType(n, 406, parType) && EstMotDuNoeud(p, MotFixeDePrep) &&
      n->AdmetRegimeCode(4145, p, true, 1, 2616))
    return true;
  // 6.
  if ((n->EstConditionEtTrait1127(parType) || n->EstCategNominalePourPreposition(parType)) &&
      EvalueComplementPrepositionnelMot(n, p, lieu, temps, pays))
    return true;
  // The last resort is a bare introduced noun, judged by the narrower preposition table; it
  // touches neither the weight nor pays.
  return n->EstNomNuIntroduit(parType) && n->AdmetComplementPrepositionnel(p, lieu, temps);
}

bool SArbre::EstComplementNominal(bool parType) {
  if (EstVerbe() || DonneCategorie() == 402) return false;
  if (parType && (type == 151 || type == 205 || type == 402)) return false;
  SArbre* p = DonneIntroducteur();
  if (!p) return false;
  const std::uint16_t c = DonneCategorie();
  // Both categories count: the node's must be 346, 432 or in group 636, and the word's is what
  // EstGroupeNominalComplet judges.
  const bool groupe = (c == 346 || c == 432 || EstCategorieDansGroupe(c, 636)) && mot &&
                      EstGroupeNominalComplet(mot->DonneCategorie());
  if ((EstConditionEtTrait1127(parType) || groupe) && AdmetRegimeAvec(p, true, 5, 2616)) return true;
  // The bare noun test receives false, so parType does not widen this last way of accepting.
  return EstNomNuIntroduit(false) && AdmetRegimeAvec(p, true, 5, 2612);
}

bool ContexteAnalyse::EstDesignationPropre(SArbre* n, bool avecIntroducteur) {
  // 1.
  SArbre* e = nullptr;
  if (!DependantsDroiteParmi(n, {150, 92, 209}, &e)) return false;
  // A 150 dependant must itself look like a name: trait 996, a capital, or the morphological flag.
  // Without such a dependant nothing is asked.
  if (e && !e->ATrait(996) && !(e->mot && (e->MotCommenceParMajuscule() || e->MotADrapeauMorpho4(false)))) return false;
  // 2-3.
  bool faible = false;
  const bool majuscule = n->mot && n->MotCommenceParMajuscule();
  if (n->DonneCategorie() == 406) {
    SArbre* r92 = n->DonneDependantDroite(92);
    // A 406 node is weak when nothing marks it as a name. The recursion lets its 92 complement
    // lend that mark: a lower-case head followed by a capitalised 404 node with admitted right
    // dependants is not weak.
    faible = !majuscule && !ACategorieDeMot(n, 68) &&
             !((n->ATrait(1183) || n->ATrait(1185)) && n->DonneDependantDroite(209)) &&
             !(r92 && EstDesignationPropre(r92, avecIntroducteur));
    SArbre* d = n->DonneDependant(122);
    if (ACategorieDeMot(n, 45) && !(d && d->ATrait(1066))) return false;
  } else if (n->DonneCategorie() == 404) {
    if (!majuscule) return false;
  } else {
    return false;
  }
  // 4.
  if (!faible) return true;
  // A weak designation is accepted only on the caller's request, and only if its dependants are
  // all of relation 122 or 249.
  return avecIntroducteur && n->DependantsTousParmiCodes(false, {122, 249});
}

bool ContexteAnalyse::EstDesignationPropreOuLieu(SArbre* n, bool avecIntroducteur) {
  if (EstDesignationPropre(n, avecIntroducteur)) return true;
  if (n->DonneCategorie() != 390) return false;
  // With inflection 1645 neither a capital nor a determiner is needed, but only 245 dependants are
  // allowed. The second way below requires both and so also admits relation 122.
  if (n->AInfoFlexion(1645) && n->DependantsTousParmiCodes(false, {245})) return true;
  SArbre* d = n->DonneDependantGauche(122);
  return ACategorieDeMot(n, 45) && n->MotCommenceParMajuscule() && d && d->ATrait(1066) &&
         d->DonneCategorie() != 254 && n->DependantsTousParmiCodes(false, {245, 122});
}

// Recognises a noun repeated after «en», as in «de ville en ville»: n and o have the same meaning,
// «en» introduces o, and «de» is found before n unless n is of category 404.
bool ContexteAnalyse::EvalueComplementEnDeNom(SArbre* n, SArbre* o) {
  if (!n->mot || !o || !o->mot || !n->mot->AMemeSens(o->mot) || o->DonneDependantGauche(252)) return false;
  if (!o->EstNomNuIntroduit(false) && !(o->AInfoFlexion(1664) && !o->EstDetermine())) return false;
  if (!EstMotDuNoeud(o->DonneIntroducteur(), MotFixeEnPrep)) return false;
  if (n->DonneCategorie() != 404 && !n->mot->TrouveMotAGauche(EstCategPrepositionDeSaufOrigine1A5, false, true))
    return false;
  if (!n->DependantsTousParmiCodes(false, {249})) return false;
  // The result category is written only once every test has passed, so a refusal leaves the
  // previous value in place.
  categorieResultat = n->AInfoFlexion(1862) ? 387 : 383;
  return true;
}

bool SArbre::EstGrandeAllee() {
  SArbre* g = DonneDependantGauche(151);
  return mot && EstMotDuNoeud(this, 738) && MotCommenceParMajuscule() && EstMotDuNoeud(g, 108) &&
         g->MotCommenceParMajuscule();
}

bool ContexteAnalyse::EvalueAdresse(SArbre* n, bool sansGauche, bool avecIntroducteur) {
  if (!n) return false;
  // Traits 1183 and 1184 open the evaluation anywhere, 1187 only at the start of the sentence. The
  // routes that follow are independent: one that fails leaves the node to the next.
  if (!(n->ATrait(1183) || n->ATrait(1184) || (n->ATrait(1187) && CommenceLaPhrase(n)))) return false;
  if (!sansGauche && !n->DependantsGaucheTousParmiCodes(false, {151})) return false;
  if (n->EstGrandeAllee()) return true;
  if (n->ATrait(1181) || n->ATrait(1187)) {
    SArbre* r = n->DonneDependantDroite(209);
    if (r && EvalueNomEnApostrophe(r, true, false, true) && ArbreEstSuiviDirectementOuApresEpithete(n, r)) return true;
  }
  if (n->ATrait(1186)) {
    SArbre* l = n->DonneDependantGauche(151);
    const std::uint16_t k = l ? l->DonneCategorie() : 0;
    // Categories 73 and 74 pass as they are; 75 also needs a capital and must begin with its own
    // word. In each case the epithet must stand immediately before n.
    if (l && (k == 73 || k == 74 || (k == 75 && l->mot && l->MotCommenceParMajuscule() && l->DebuteAvecSonMot(false))) &&
        l->EstImmediatementAvant(n, false))
      return true;
  }
  if (n->ATrait(1125)) {
    if (n->DonneDependantDroite(45)) return true;
    SArbre* r = n->DonneDependantDroite(40);
    // The 45 dependant may also hang one level lower, under a 40 dependant with trait 1182, which
    // must then follow n directly or after an epithet.
    if (r && r->ATrait(1182) && r->DonneDependantDroite(45) && ArbreEstSuiviDirectementOuApresEpithete(n, r)) return true;
  }
  SArbre* r = n->DonneDependantDroite(92);
  return r && EstDesignationPropre(r, avecIntroducteur) && ArbreEstSuiviDirectementOuApresEpithete(n, r);
}
