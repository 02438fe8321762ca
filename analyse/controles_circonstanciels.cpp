// Adverbial complements of time of the verb (relation 292 and its
// co-occurrence form): «deux fois», «le temps», «ce mois», «il y a … que»;
// clauses with an incidental adverb (relation 21) as adverbial complements.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/predicats_positions_navigation.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_temps_quantites.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/controles_relatives.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/veto_cooc_outils.h"
#include "analyse/sarbre.h"
#include "constantes/codes_composes.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"

namespace {

bool EstMotTrait993Ou1056Ou1033(Mot* m) { return m->ATrait(993) || m->ATrait(1056) || m->ATrait(1033); }

// The numeral of «fois»: the only dependant 122 of a group 510, or for a
// group 428 the dependant 122 among dependants 122, 245 and 182 only.
SArbre* DonneNumeralDeFois(SArbre* temps) {
  SArbre* q = nullptr;
  if (temps->DonneCategorie() == 510) {
    if (!temps->DonneDependantExclusif(122, &q, false)) return nullptr;
  } else if (temps->DonneCategorie() == 428) {
    if (!temps->DependantsTousParmiCodes(false, {122, 245, 182})) return nullptr;
    q = temps->DonneDependant(122);
  }
  return q;
}

bool EstSingulierDefini(SArbre* d, std::int32_t trait) { return d->ATrait(trait) && (d->DonneNombreLex() & 1); }

// «de» followed by «mémoire» at the word's place.
bool EstDeSuiviDeMemoire(Mot* m, void*) {
  return m->EstMotFixe(MotFixeDePrep) && m->TrouveMotADroite([](Mot* x) { return x->EstMotFixe(1076); }, false, false);
}

bool EstTrait1421Et1419(Mot* m) { return m->ATrait(1421) && m->ATrait(1419); }
bool EstQuantiteOuNombre(Mot* m) { return m->EstMotFixe(1231) || m->EstMotFixe(1126); }

}  // namespace

bool ContexteAnalyse::EstComplementCirconstancielRefuse(SArbre* a, SArbre* v, bool applique) {
  // 1.
  if (a->ATrait(1344) || a->DonneDependantDroite(6)) return true;
  // 2-4: where the adverb stands against the verb.
  if (!VerifiePlacementAdverbe(a, v, applique)) return true;
  // 5 («demain en …») is judged with the «en» group.
  // 6.
  if (a->AAutreLectureMemeEtendue(EstDeSuiviDeMemoire, nullptr) &&
      (a->TrouveMotPrecedent(EstTrait1421Et1419) || a->TrouveMotPrecedent(EstQuantiteOuNombre)))
    return true;
  // 7.
  SArbre* d = v->DonneDependantGauche(64);
  if (d && d->DonneDebut() == a->DonneFin() && a->EstMemeAdverbeRepete(d)) return true;
  if (v->EstSuiviDeFaire(a)) return true;
  if (a->EstSansDependantPropre(false) && a->EstSansMarquesAppariees() &&
      EvalueComplementsGauches390Ou406(v, nullptr, d, false))
    return true;
  // 8. «là» before a participle.
  if (EstMotDuNoeud(a, 370) && a->EstSansMarquesAppariees() && v->DonneCategorie() == 205 &&
      a->DonneDebut() < v->DonneDebut())
    return true;
  // 9. «juste avant».
  if (EstMotDuNoeud(a, 369) && a->TrouveMotSuivant([](Mot* m) { return m->EstMotFixe(1432); })) MultipliePoids(96);
  return false;
}

bool SArbre::EstModifie203SuiviDeNegation(SArbre* autre) {
  return DonneDependantGauche(203) && !DonneDependantDroite(26) && FinitAvecSonMot(false) && autre && autre->mot &&
         autre->mot->AAutreLectureDeCategorie(21);
}

bool ContexteAnalyse::PenaliseComplementDeTemps(SArbre* temps, SArbre* verbe, bool applique) {
  if ((marquesCoocs[0] & 0x40) && applique) MultipliePoids(96);
  if (EstMotDuNoeud(temps, 962)) {
    SArbre* q = DonneNumeralDeFois(temps);
    if (q && q->mot && !q->mot->EstDrapeau10() &&
        (EstMotDuNoeud(q, 598) || (EstNombreDifferentDeUn(q) && DonneValeurNumerale(q) > 1))) {
      const bool modifie = verbe->DonneDebut() < temps->DonneDebut()
                               ? temps->TrouveMotSuivant(EstMotTrait993Ou1056Ou1033) != nullptr
                               : verbe->ChercheDansDependantsGauche(
                                     [](SArbre* n) { return n->EstModifieurTrait993Ou1056Ou1033(); }, false, false);
      if (modifie && applique) MultipliePoids(76);
    }
  }
  SArbre* det = temps->DonneDependantGauche(122);
  if (EstMotDuNoeud(temps, 1102) && det && det->ATrait(1066) && temps->DependantsTousParmiCodes(false, {92, 122}))
    return true;
  if (det && EstMotDuNoeud(temps, 1313)) {
    if (EstSingulierDefini(det, 1066) && det->DonneCategorie() != 254 &&
        (EstMotDuNoeud(verbe, 1569) || EstMotDuNoeud(verbe, 1774) || EstMotDuNoeud(verbe, 1852) ||
         EstMotDuNoeud(verbe, 1646))) {
      SArbre* r94 = temps->DonneDependantDroite(94);
      SArbre* r150 = temps->DonneDependantDroite(150);
      SArbre* r271 = temps->DonneDependantDroite(271);
      const bool suite = (r94 && (r94->DonneCategorie() == 423 || r94->DonneCategorie() == 692)) ||
                         (r150 && r150->ATrait(2528)) ||
                         (r271 && r271->ChercheDansDependantsGaucheAvecRelation(
                                      ArbreEstArg1Egal50EtCategNoeudAdjectif51EtTrait2528, false, false));
      if (suite && applique) MultipliePoids(76);
    }
    if (EstSingulierDefini(det, 1064) && temps->DonneDependantDroite(271)) return true;
  }
  if (det && verbe->EstModifie203SuiviDeNegation(det)) return true;
  if (verbe->EstIlYA() && verbe->mot && temps->DonneDebut() >= verbe->mot->DonneFin() && !verbe->DonneDependant(297)) {
    SArbre* r271 = temps->DonneDependantDroite(271);
    if (r271 && r271->DonneCategorie() >= 488 && r271->DonneCategorie() <= 492) return true;
  }
  // (The «en» that follows an undetermined group is judged elsewhere.)
  return temps->AInfoFlexion(1664) && temps->DonneCategorie() == 45;
}

// A complement before the verb stands as a clause complement: any category
// but 463 and 468, and those two (468 without marks 22 and 23) only when the
// property-and-condition test holds.
bool SArbre::EstPropositionSansMarque22Ou23() {
  const std::uint16_t cat = DonneCategorie();
  if (cat != 463 && cat != 468) return true;
  if (cat == 468 && (ATraitSyntaxique(22) || ATraitSyntaxique(23))) return false;
  return EstProprieteEtConditionOuCoordinationEtConditionOuProprieteEtDebutDePhrase();
}

bool ContexteAnalyse::VerifieAdverbeIncident(SArbre* proposition) {
  SArbre* r = proposition->DonneDependant(21);
  if (r && ACategorieDeMot(r, 35) && r->DonneFin() <= proposition->DonneDebut() && r->ATraitSyntaxique(26) &&
      ArbreEstDebutOuApresVirgule(proposition) && !proposition->ATraitSyntaxique(20))
    return false;
  if (proposition->DonneDependantGauche(162)) return true;
  if (!r) return false;
  if (r->DonneDependantGauche(162) && !r->ATraitSyntaxique(26)) return true;
  if (ACategorieDeMot(r, 152) || ACategorieDeMot(r, 4) || ACategorieDeMot(r, 43)) return true;
  if (ACategorieDeMot(r, 175) || EstMotDuNoeud(r, 173)) {
    MultipliePoids(70);
    return true;
  }
  return false;
}

bool EstAdverbeIncidentEnTete(SArbre* proposition) {
  SArbre* r = proposition->DonneDependant(21);
  SArbre* l = r ? r->DonneDependantGauche(162) : nullptr;
  if (!l || !r->mot || !proposition->mot) return false;
  if (proposition->DonneDebut() >= r->mot->DonneFin() &&
      (EstMotDuNoeud(r, 387) || EstMotDuNoeud(r, 378) || ACategorieDeMot(r, 21) || ACategorieDeMot(r, 36) ||
       (ACategorieDeMot(r, 35) && r->ATraitSyntaxique(7))))
    return l->EstImmediatementAvant(r, false);
  if (r->DonneDebut() < proposition->mot->DonneFin()) return false;
  // (An independent clause is told by the caller's context; without one the
  // category test alone answers.)
  return proposition->DonneCategorie() == 500 && r->DonneCategorie() == 35;
}

bool ContexteAnalyse::VerifieComplementAdverbial(SArbre* verbe, SArbre* complement) {
  // (The refusal of a counted noun that reads as an adjective after the verb
  // waits for its adjective test.)
  if (!complement->EstEnonceIndependant(this)) {
    if (complement->ATraitSyntaxique(26) || !VerifieAdverbeIncident(complement)) return false;
    if (complement->DonneCategorie() == 259 || complement->DonneCategorie() == 422) MultipliePoids(96);
  }
  if (complement->DonneCategorie() == 290 && !complement->TermineLaPhrase(this)) MultipliePoids(96);
  if (EstAdverbeIncidentEnTete(complement) ||
      (verbe->DonneTraitsVerbaux() == 16 && complement->DonneCategorie() != 505))
    MultipliePoids(108);
  return true;
}

bool ASujetSansTrait1348(SArbre* n) {
  SArbre* introducteur = n->DonneIntroducteur();
  return !n->ATrait(1348) && introducteur && n->AdmetRegimeCode(4138, introducteur, true, 0, 2612);
}

bool ContexteAnalyse::PenaliseComplementEnA(SArbre* complement, SArbre* verbe, bool apres) {
  if (!ASujetSansTrait1348(complement)) DivisePoidsParDeux();
  if (!apres) {
    if (marquesCoocs[0] & 0x40) DivisePoidsParDeux();
    return true;
  }
  if ((marquesCoocs[0] & 0x48) && (!verbe->ATrait(2658) || complement->EstSansMarquesAppariees())) DivisePoidsParDeux();
  if (EstComplementNuSansRegime(complement) && verbe->ChercheDansDependantsDroite(ArbreEstNomTrait2529Plein, false))
    MultipliePoids(96);
  // «à charge de …», «à charge pour …».
  if (EstMotDuNoeud(complement, 821) && complement->DependantsTousParmiCodes(false, {92, 94, 245})) {
    if (SArbre* x = complement->DonneDependant(92)) {
      bool suite = true;
      if (!x->AInfoFlexion(1645) && !x->AInfoFlexion(CalculeCodeCompose(581, 1645))) {
        if (x->ATrait(1187))
          MultipliePoids(108);
        else
          suite = ACategorieDeMot(x, 109);
      }
      if (suite && x->DependantsTousParmiCodes(false, {244, 122}) && EstMotDuNoeud(x->DonneDependant(244), 1466))
        MultipliePoids(51);
    }
  }
  PenaliseComplementSelonDroite(verbe, complement);
  return true;
}

// ---- Quantities before an adverb (relation 42) -----------------------------------------------

bool SArbre::EstQuantiteDenombree() {
  if (DonneDependantGauche(215) || DonneDependantGauche(128) || DonneDependantGauche(257)) return true;
  SArbre* d = DonneDependantGauche(122);
  if (d && (EstNombreDifferentDeUn(d) || EstMotDuNoeud(d, 489))) return true;
  if (ACategorieDeMot(this, 71) || ACategorieDeMot(this, 69) || ATrait1419EtSujetMarque(this)) return true;
  SArbre* a = DonneDependantGauche(151);
  if (a && (EstNumeralOrdinal(a) || EstDernierOuAvantDernier(a) || EstMotDuNoeud(a, 162))) return true;
  return d && (EstMotDuNoeud(d, 498) || (EstMotDuNoeud(d, 500) && (d->DonneNombreLex() & 2)));
}

bool SArbre::EstDistanceQuantifiee(SArbre* a) {
  if (EstExpressionDHeure() || !a->ATrait(1011) || !a->EstSansMarquesAppariees()) return false;
  SArbre* plus = nullptr;
  if (!a->DonneDependantExclusif(20, &plus, false)) return false;
  if (plus ? !EstMotDuNoeud(plus, 262) : (a->ATrait(1057) || EstMotDuNoeud(a, 371))) return false;
  SArbre* d = DonneDependantGauche(122);
  if (d && ((ArbreEstDeterminantTrait1064Singulier(d)) || d->ATrait(1074) || EstNombreDifferentDeUn(d))) return true;
  if (ATrait1419EtSujetMarque(this) || ATrait1421EtDeterminantSingulier()) {
    SArbre* c = DonneDependantDroite(92);
    return c && c->DonneCategorie() == 404;
  }
  return false;
}

// ---- A time noun introduced by «en» («en hiver», «en mai») ---------------------------------------

namespace {

bool EstVerbeMode32(Mot* m) { return m->EstCategorie(151) && (m->DonneModes() & 32); }

// A noun whose inflection information marks a time (season, month, year).
bool EstNomAvecFlexionDeTemps(SArbre* n) {
  const bool temps = ((n->AInfoFlexion(1547) || n->AInfoFlexion(1668)) && n->DonneGenreLex() == 1) ||
                     n->AInfoFlexion(1667) || n->AInfoFlexion(1695) || n->AInfoFlexion(1869) || n->ATrait(1199);
  return temps && !n->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstVerbeMode32(m); }, nullptr);
}

}  // namespace

bool SArbre::EstNomIntroduitParEn() {
  SArbre* en = nullptr;
  if (!DonneDependantGaucheExclusif(244, &en, false) || !en || !EstMotDuNoeud(en, 1445)) return false;
  return ACategorieDeMot(this, 45) && FinitAvecSonMotOuFige() && EstNomAvecFlexionDeTemps(this);
}

// ---- Numbers after «contre», «pour», «par» --------------------------------------------------------

// «deux contre un», «cent pour cent», «trois par jour».
bool SArbre::EstNombreApresContrePourPar() {
  SArbre* i = DonneIntroducteur();
  if (!EstNombreCardinal(this) || !(EstMotDuNoeud(i, 1435) || EstMotDuNoeud(i, 1466) || EstMotDuNoeud(i, 1461)))
    return false;
  return EstSansMarquesAppariees() && !EstSuiviDUnMotAdmis(false);
}

// ---- A group of category 513 after its verb -----------------------------------------------------

namespace {
// A right dependant 225 under the node whose attribute exists.
bool AComplement225AvecAttribut(SArbre* n) {
  for (int i = 0; i < n->nbLiens; ++i) {
    const LienArbre& l = n->liens[i];
    if ((l.indicateurs & kLienADroite) && l.relation == 225 && l.dependant->DonneAttributOuAgent(true)) return true;
    if (AComplement225AvecAttribut(l.dependant)) return true;
  }
  return false;
}
}  // namespace

// Only a 513 group is refused for its own agent or attribute; the two ways
// in hold for every group («La lecture … documentant …, vous sera …» takes
// no participial clause before its subject).
bool ContexteAnalyse::EstIndefiniAvecAgent(SArbre* tete, SArbre* groupe) {
  if (groupe->DonneCategorie() == 513 &&
      (groupe->DonneDependantDroite(291) || groupe->DonneDependantDroite(225) || AComplement225AvecAttribut(groupe)))
    return false;
  if (groupe->EstEnonceIndependantVariante(this)) return true;
  SArbre* p = groupe->DonneDependantGauche(291);
  return ACategorieDeMot(p, 129) && p->DonneDebut() >= tete->DonneFin();
}
