// The checks of a verb's prepositional complements (relation 63), of its
// «de» groups of category 404 (relation 69), of a preposition or adverb used
// alone after it (relation 66) and of a number after a noun (relation 45),
// with node tests of the verb-complement checks.
#include "analyse/controles_complements_verbe.h"

#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_nombres_avant_nom.h"
#include "analyse/predicats_formes_constructions_verbales.h"
#include "analyse/predicats_temps_dates_nombres.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "mots/predicats_adverbes_negation.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_prepositions.h"

namespace {

bool EstVirgule(Mot* m) { return m->EstCategorie(184); }
bool ATrait2525(Mot* m, void*) { return m->ATrait(2525); }
bool EstPrepositionFrequente(Mot* m, void*) { return EstCategPreposition4EtPourcentageSup77SaufLectureDouteuse(m); }
bool EstAdverbeFrequent(Mot* m, void*) { return EstCategAdverbe35EtPourcentageSup77SaufLectureDouteuse(m); }
bool EstPrepositionDe(Mot* m) { return m->EstCategorie(6); }
bool EstInfinitifProbable(Mot* m, void*) { return EstVerbeMode16Probable(m); }
bool EstMotTout(SArbre* n) { return ACategorieDeMot(n, 42); }
bool EstMotIndefini133(SArbre* n) { return ACategorieDeMot(n, 133); }
bool EstPronom108(SArbre* n) { return ACategorieDeMot(n, 108); }

bool DependantsTous245(SArbre* n) { return n->DependantsTousParmiCodes(false, {245}); }
bool DependantsTous249(SArbre* n) { return n->DependantsTousParmiCodes(false, {249}); }
bool EstFaconOuManiere(SArbre* n) { return EstMotDuNoeud(n, MotFixeFacon) || EstMotDuNoeud(n, MotFixeManiere); }

// «faire» of origin 1-5, tense code 8, singular, with a left dependant
// (searched down) whose word is a personal pronoun of category 108.
bool EstFaireAvecPronom108(SArbre* n) {
  return EstMotDuNoeud(n, MotFixeFaireV) && n->mot->EstOrigineEntre1Et5(false) && (n->DonneTempsCompose() & 8) &&
         n->DonneNombreLex() == 1 && n->ChercheDansDependantsGauche(EstPronom108, false, false);
}

// Bits of the co-occurrence kinds in the context's kind marks.
constexpr std::uint16_t kGenre3 = 1u << 3, kGenre4 = 1u << 4, kGenre6 = 1u << 6;

// A reading that stands as a noun: a probable noun without trait 996, or one
// whose form does not suit its neighbour.
bool EstMotNominalSuivant(Mot* m) { return EstNomProbable(m) && (!m->ATrait(996) || !m->EstFormeCompatibleVoisine()); }

// An infinitive, or a clitic pronoun, «ne» or a negative adverb with trait
// 1042 that a word of the same kind follows.
bool EstInfinitifOuClitiqueSuivant(Mot* m) {
  if ((m->EstCategorie(151) || m->EstCategorie(206)) && (m->DonneModes() & 16)) return true;
  if (!m->EstCategorie(108) && !m->EstMotFixe(MotFixeNe) && !(m->EstCategorie(35) && m->ATrait(1042))) return false;
  return m->TrouveMotADroite(EstInfinitifOuClitiqueSuivant, false, false) != nullptr;
}

}  // namespace

bool ArbreEstSerrerConjugueSansCooc(SArbre* n) {
  return EstMotDuNoeud(n, MotFixeSerrer) && (n->DonneTraitsVerbaux() & 1) && (n->DonneTempsCompose() & 8) &&
         n->DonneNombreLex() == 1 && (n->DonnePersonne() & 6) && !n->ACoocDrapeau(2);
}

bool ArbreEstNomTrait2529Plein(SArbre* n) {
  return (ACategorieDeMot(n, 45) || EstCategorieDansGroupe(n->DonneCategorie(), 631)) && !ArbreEstLectureDouteuse(n) &&
         n->ATraitValeur128(2529);
}

bool ContexteAnalyse::VerifieComplementPrepositionnelDeVerbe(SArbre* v, SArbre* c) {
  // 1. «chacun» and the plural or feminine indefinite pronouns alone.
  if (EstMotDuNoeud(c, MotFixeChacun)) {
    if (c->TrouveMotSuivant(EstPrepositionDe)) MultipliePoids(108);
    if (DependantsTous245(c)) return false;
  } else if (ACategorieDeMot(c, 133) && (c->DonneNombreLex() == 2 || c->DonneGenreLex() == 2) && DependantsTous245(c)) {
    return false;
  }
  // 2. «mieux» and «pire» groups before the verb.
  if (v->mot && c->mot && v->mot->DonneDebut() >= c->mot->DonneFin() &&
      (c->EstAutreLectureMotFixeEtCategNoeud390EtDependantsTousParmiEtAutres() ||
       c->EstMotPireAdjEtCategNoeud396EtDependantsTousParmiEtAutres()))
    return true;
  // 3. A personal pronoun that «tout» or an indefinite right after it takes up.
  if ((v->ATrait(2658) || ArbreEstSuivreConjugueSingulier(v) || ArbreEstSerrerConjugueSansCooc(v)) &&
      ACategorieDeMot(c, 109) && DependantsTous245(c)) {
    SArbre* t = v->ChercheDependantDroiteSelon(EstMotTout, false);
    if (!t) t = v->ChercheDependantDroiteSelon(EstMotIndefini133, false);
    if (t && t->DonneFin() == c->DonneDebut()) DivisePoidsParDeux();
  }
  // 4. «s'en référer à»: the complement after a reflexive pronoun.
  if (EstMotDuNoeud(v, MotFixeReferer) && !c->AInfoFlexion(1645)) {
    SArbre* p = v->DonneDependantGauche(84);
    if (!p) p = v->DonneDependantGauche(81);
    if (!p) p = v->DonneDependantGauche(287);
    if (p && ACategorieDeMot(p, 108)) MultipliePoids(76);
  }
  // 5.-7. The co-occurrence kinds that a fixed structure or an earlier pair marked.
  const bool f = v->DonneDebut() < c->DonneDebut() || c->ATraitSyntaxique(11);
  if (EstFaireAvecPronom108(v) || (f && (marquesCoocs[1] & (kGenre3 | kGenre6)))) return false;
  if (!AccepteSiSansMotSuivant(c, true)) {
    MultipliePoids(f && (marquesCoocs[0] & (kGenre3 | kGenre6)) ? 32 : 108);
    if (ACategorieDeMot(c, 51) || ACategorieDeMot(c, 208)) MultipliePoids(102);
  } else if (f && (marquesCoocs[0] & kGenre6) &&
             (!v->ATrait(2658) || (c->EstSansMarquesAppariees() && !c->EstNomDeNombreAvecDeterminant())) &&
             (!v->ATrait(3729) || !c->EstTrait3732EtDependantGauche122EtTrait1066EtAutres(true))) {
    MultipliePoids(76);
  }
  return true;
}

bool ContexteAnalyse::VerifieComplement404DeVerbe(SArbre* v, SArbre* c) {
  // 1. Months alone, complements already given, «semaine», «façon» and «manière» alone.
  if (ArbreEstMoisSansAutreDependant(c) || v->EstDejaCompleteAvant(c) || v->EstSemaineQuantifiee(c) ||
      (EstFaconOuManiere(c) && DependantsTous249(c)))
    return false;
  if (!c->EstLocutionNominaleFigee()) {
    // 2.
    if (marquesCoocs[0] & (kGenre4 | kGenre6)) {
      DivisePoidsParQuatre();
    } else {
      DivisePoidsParDeux();
      if (c->EstSansMarquesAppariees() && c->AAutreLectureMemeEtendue(EstInfinitifProbable, nullptr)) {
        if (v->EstEtreAvecMieux65()) DivisePoidsParDeux();
        SArbre* objet = v->DonneDependantDroite(81);
        if (objet && ACategorieDeMot(objet, 45) && objet->ATrait(2532) && objet->DonneValeurTraitOctet(2532) > 108 &&
            c->DonneDebut() == objet->DonneFin())
          DivisePoidsParDeux();
      }
      if (c->EstCategNoeud404EtAutreLecturePredicatEtConditionSaufCondition(v)) MultipliePoids(96);
    }
  } else if ((marquesCoocs[0] & kGenre6) &&
             (!v->ATrait(2658) || v->DonneDebut() >= c->DonneDebut() || !c->EstEnonceIndependant(this))) {
    // 3.
    DivisePoidsParDeux();
  }
  return true;
}

bool ContexteAnalyse::VerifieMotSeulApresVerbe(SArbre* a) {
  // 1.
  if (!a->TermineLaPhrase(this)) {
    if (a->TrouveMotSuivant(EstVirgule)) {
      MultipliePoids(115);
    } else {
      const bool adverbe = ACategorieDeMot(a, 35);
      if ((!adverbe || a->AAutreLectureMemeEtendue(EstPrepositionFrequente, nullptr)) &&
          a->TrouveMotSuivant(EstMotNominalSuivant))
        return false;
      if ((a->ATrait(2525) || (adverbe && a->AAutreLectureMemeEtendue(ATrait2525, nullptr))) &&
          a->TrouveMotSuivant(EstInfinitifOuClitiqueSuivant))
        return false;
      MultipliePoids(102);
      if (a->DonneDependantDroite(170)) MultipliePoids(102);
    }
  }
  // 2.
  if (ACategorieDeMot(a, 35) || a->AAutreLectureMemeEtendue(EstAdverbeFrequent, nullptr)) MultipliePoids(89);
  return true;
}

void ContexteAnalyse::PenaliseNombreApresNom(SArbre* n, SArbre* x) {
  // 1. A year after a date noun; a figure after it.
  if (n->AInfoFlexion(1711)) {
    if (x->EstCategAnnee()) return;
    if (x->DonneCategorie() == 69 && x->mot && EstFormeNumerique(x->mot)) DivisePoidsParDeux();
  }
  // 2. A feminine «une».
  if (EstMotDuNoeud(x, MotFixeUnNumCard) && x->DonneGenreLex() == 2) MultipliePoids(51);
  // 3. The noun the number would rather go with.
  Mot* y = x->TrouveMotSuivant(EstCategNom45SaufFormeCompatibleVoisine);
  const std::uint16_t k = x->DonneCategorie();
  const bool traits = n->ATrait1182Ou4094Ou1120();
  if (!y || y->EstMotFixe(MotFixeVersion) || y->EstMotFixe(MotFixeEdition) || k == 89 || k == 84 ||
      (traits && k == 69)) {
    if (k == 71) MultipliePoids(traits ? 115 : 89);
  } else {
    DivisePoidsParDeux();
  }
}
