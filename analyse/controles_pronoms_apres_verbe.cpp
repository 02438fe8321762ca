// A pronoun or «de» + pronoun group placed after its verb and taken up by it
// (relation 258: «Il mange, lui», «Il le dit, de lui»): the shared check of
// the vocative after the verb and the two pronoun checks it runs.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_sujets_repris.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_determinants_quantifieurs.h"
#include "analyse/predicats_expressions_quantite.h"
#include "analyse/predicats_noeuds_outils.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/predicats_verbes.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"

using predicats::MotEstFixe;

namespace {

// Gender and number of the noun n agree with the pronoun p.
bool EstNomAccordeAvec(SArbre* n, SArbre* p) {
  // Only common nouns (45) and proper nouns (68) can agree; other words fail before gender and
  // number are compared.
  if (!ACategorieDeMot(n, 45) && !ACategorieDeMot(n, 68)) return false;
  // Gender and number are bit masks, and one shared bit in each is enough: a gender of 3 agrees
  // with 1 as well as with 2.
  return (n->DonneGenreLex() & p->DonneGenreLex()) && (n->DonneNombreLex() & p->DonneNombreLex());
}

// A right dependant of n, at any depth, passes EstNomAccordeAvec with p.
bool ADependantDroitNomAccorde(SArbre* n, SArbre* p) {
  SArbre* porteur = n->DonneNoeudPorteur();
  for (int i = 0; i < porteur->nbLiens; ++i) {
    const LienArbre& l = porteur->liens[i];
    // Skipping p also skips everything below it, so the pronoun's own dependants cannot count as
    // the agreeing noun.
    if (!(l.indicateurs & kLienADroite) || l.dependant == p) continue;
    if (EstNomAccordeAvec(l.dependant, p) || ADependantDroitNomAccorde(l.dependant, p)) return true;
  }
  return false;
}

// The word of n also reads as a personal pronoun (113, 149 or 108).
bool APronomPersonnelPossible(SArbre* n) {
  return n->mot && (n->mot->AAutreLectureDeCategorie(113) || n->mot->AAutreLectureDeCategorie(149) ||
                    n->mot->AAutreLectureDeCategorie(108));
}

// Only a proper noun must carry the plural bit itself; other categories pass.
bool EstProprePluriel(SArbre* s) { return s->DonneCategorie() != 68 || (s->DonneNombreLex() & 2); }

}  // namespace

bool ArbreEstSingulierOuDetermineSingulier(SArbre* n) {
  if (!n) return false;
  if (n->EstCoordination()) {
    // The cast is valid only because EstCoordination has just answered yes.
    auto* k = static_cast<Coordonnant*>(n);
    if (k->EstCoordinationGenre8() && (k->CalculeNombreSem() & 1)) return true;
  }
  if (n->DonneNombreLex() & 1) return true;
  SArbre* d = n->DonneDependantGauche(122);
  if (!d) return false;
  // A cardinal counts as singular only below 2. A determiner of value 2 goes on to the last test
  // even if its singular bit is set.
  if ((d->DonneNombreLex() & 1) && (!EstNombreCardinal(d) || DonneValeurNumerale(d) < 2)) return true;
  return ArbreEstTrait1072Espace(d);
}

// True refuses the pair. A false answer may still have changed the weight, so this is not a pure
// test and should run once per pair.
bool ContexteAnalyse::RefusePronomApresVerbe(SArbre* v, SArbre* p) {
  SArbre* s = v->DonneDependantGauche(295);
  if (MotEstFixe(p, MotFixeSoi) || p->MotADrapeauMorpho4(true)) return true;
  if (p->DonneCategorie() == 406) {
    if (!p->mot || !p->mot->EstCategorie(112) || !p->DependantsTousParmiCodes(true, {249}) ||
        v->EstDejaCompleteAvant(p))
      return true;
  }
  // Without a left dependant 295 there is nothing to compare the pronoun with, and the pair is
  // accepted unweighted.
  if (!s) return false;
  // «on» with a pronoun that is not plural is halved once and leaves at once, skipping the later
  // refusals. With a plural pronoun it goes through the general comparison.
  if (ArbreEstMotOnOuLOn(s) && !ArbreEstPluriel(p)) {
    DivisePoidsParDeux();
    return false;
  }
  const bool pluriels = ArbreEstPluriel(s) && EstProprePluriel(s) && ArbreEstPluriel(p);
  // A disagreement in number halves the weight but does not refuse the pair.
  if (!pluriels && !(ArbreEstSingulierOuDetermineSingulier(s) && ArbreEstSingulierOuDetermineSingulier(p)) &&
      !EstMemeSingulierDeNousOuVous(p, s))
    DivisePoidsParDeux();
  if (v->EstIlYA(s)) {
    // Only a gender of exactly 2 is refused; a pronoun of gender 3, which has both bits, just
    // takes the factor 76.
    if (p->DonneGenreLex() == 2) return true;
    MultipliePoids(76);
  }
  if (p->DonneDependantGauche(249) && ArbreEstMotFaireVOuRefaire(v)) {
    SArbre* o = v->DonneDependantDroite(81);
    SArbre* det = o ? o->DonneDependantGauche(122) : nullptr;
    // The group is refused on the verb when it directly follows such an object and shares a gender
    // with it.
    if (o && o->EstMotFemmeOuHommeOuFouN() && o->DonneFin() == p->DonneDebut() && det && det->ATrait(1064) &&
        (o->DonneGenreLex() & p->DonneGenreLex()))
      return true;
  }
  if (s->EstInfoFlexion1783EtProprieteEgal1EtAutres() &&
      p->EstCoordinationSaufCoordinationGenre8OuCoordinationSaufCondition())
    return true;
  return false;
}

// The meaning is the reverse of RefusePronomApresVerbe: here true keeps the pair.
bool ContexteAnalyse::PenalisePronomApresVerbe(SArbre* v, SArbre* p) {
  if (!p->EstSansMarquesAppariees()) return true;
  if (p->DonneCategorie() == 112) {
    if (p->DonnePersonne() == 4 && ADependantDroitNomAccorde(v, p)) MultipliePoids(108);
  } else if (p->DonneCategorie() == 109) {
    if (p->EstSansDependantPropre(false) && !v->FinitAvecSonMot(false)) MultipliePoids(115);
    if (APronomPersonnelPossible(p)) {
      SArbre* s = v->DonneDependantGauche(295);
      // The last condition asks for some word after the pronoun, so the same sequence at the very
      // end is not refused.
      if (v->ASujetEtObjetNousVous(p) && s && s->EstImmediatementAvant(v, false) && MotEstFixe(v, MotFixeEtreV) &&
          v->EstImmediatementAvant(p, false) && p->TrouveMotSuivant([](Mot*) { return true; }))
        return false;
      if ((v->DonneTraitsVerbaux() & 8) && v->EstImmediatementAvant(p, false)) {
        SArbre* t = p->DonneDependantDroite(271);
        if (t && t->DonneCategorie() == 488) {
          MultipliePoids(108);
          // This factor comes on top of the 108 just applied.
          if (v->DonneCoocsSelon(1, 2481, 1) > 0 && !v->DonneDependantDroite(81)) MultipliePoids(96);
        }
      }
    }
  }
  return true;
}

bool ContexteAnalyse::VerifieComplementDuVerbe(SArbre* tete, SArbre* dependant, bool penalise) {
  // This refusal is final: the fallback at the end is not tried after it.
  if (RefusePronomApresVerbe(tete, dependant)) return false;
  if (VerifiePaireAvecVerbe(this, tete, dependant) && VerifieRepriseDuSujet(tete, dependant, penalise)) {
    // A refusal here also bypasses the fallback, which serves only when one of the two checks
    // above fails.
    if (dependant->EstSansMarquesAppariees() && !PenalisePronomApresVerbe(tete, dependant)) return false;
    if (penalise && dependant->ATraitSyntaxique(7) && tete->ATraitSyntaxique(8)) BloqueTrait(7);
    return true;
  }
  // The two propagations come last because they act on the context: they run only once all the
  // tests have passed, and 108 only if 77 succeeded.
  return dependant->DonneCategorie() == 334 && dependant->DonnePersonne() == 4 && ArbreATraitParmi1272(tete) &&
         EstModeVerbalPersonnel(tete) && !tete->ACoocDrapeau(1) && PropageTrait(this, 77, tete) &&
         PropageTrait(this, 108, tete);
}
