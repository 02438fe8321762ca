#include "analyse/regles_tests.h"

#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/predicats_jonctions_propositions.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_provisoires.h"
#include "analyse/sarbre.h"
#include "constantes/ensembles_categories.h"
#include "mots/mot.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_prepositions.h"
#include "mots/relais_analex.h"
#include "reglages/services_reglages.h"

namespace {

bool Info(const SArbre* n, std::uint16_t code) { return n && n->mot && n->mot->DonneInfoFlexion(code); }

// The dependent checks shared by the noun groups put forward (relation 142).
bool VerifieGroupeEtTete(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return c->VerifieTeteDuComplement(dependant, tete) && c->VerifieDeterminationDuGroupe(dependant, tete);
}

bool EstDeterminant53(Mot* m) { return m->DonneCategorie() == 53; }

}  // namespace

// ---- Relation 142: an element put forward before or after its verb ---------------------------

// Not written yet: refuse. After the verb, the shared checks they call
// (VerifieEtNoteRelation, VerifieTeteDuComplement, VerifieDeterminationDuGroupe)
// accept until written, and would take any group after a verb for an element
// put forward.
VERBULE_TEST_REGLE_A_ECRIRE(RegleNomMisEnEvidenceApres)
VERBULE_TEST_REGLE_A_ECRIRE(RegleGroupeNominalMisEnEvidenceApres)
VERBULE_TEST_REGLE_A_ECRIRE(RegleSubordonneeMiseEnEvidenceApres)
VERBULE_TEST_REGLE_A_ECRIRE(RegleElementMisEnEvidenceApres)

bool RegleGroupeMisEnEvidenceApres(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!c->PenaliseGroupeQuantifie(dependant, tete)) return false;
  if (!dependant->ATraitSyntaxique(21)) c->DivisePoidsParDeux();
  return c->VerifieEtNoteRelation(tete, dependant);
}

bool RegleGroupeMisEnEvidenceAvant(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!c->PenaliseGroupeQuantifie(dependant, tete)) return false;
  if (!dependant->ATraitSyntaxique(20)) c->DivisePoidsParDeux();
  return c->VerifieMiseEnEvidence(tete, dependant);
}

bool RegleSubordonneeMiseEnEvidenceAvant(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  const std::uint8_t mode = dependant->DonneTraitsVerbaux();
  if (dependant->DonneCategorie() == 151 && mode != 16) return false;
  if (mode == 16) {
    SArbre* r64 = dependant->DonneDependantGauche(64);
    if ((r64 && r64->ATrait(1035)) || !tete->DonneDependant(295)) return false;
    if (dependant->mot && dependant->mot->EstOrigineEntre1Et5(false) && !CommenceLaPhrase(dependant)) {
      SArbre* sujet = tete->DonneDependant(295);
      if (!dependant->EstDebutOuApresSeparateur(false) || !sujet || !sujet->EstMotCelaOuCaPronDemOuCePronDem1393())
        return false;
      c->MultipliePoids(102);
    }
    if (dependant->ATraitSyntaxique(11) && !dependant->EstEnonceIndependant(c)) return false;
  }
  return c->VerifieMiseEnEvidence(tete, dependant) && VerifieCompletudeNoeud(c, dependant, nullptr);
}

bool RegleGroupeNominalMisEnEvidenceAvant(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return c->VerifieTeteDuComplement(dependant, tete) && !c->RefuseGroupeAntepose(dependant, tete) &&
         c->VerifieDeterminationDuGroupe(dependant, tete) && c->VerifieMiseEnEvidence(tete, dependant);
}

bool RegleNomMisEnEvidenceAvant(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!VerifieGroupeEtTete(c, tete, dependant) || !c->VerifieMiseEnEvidence(tete, dependant)) return false;
  if (dependant->EstPremierMembreCourant() &&
      (c->EvalueDeterminationAlternative(dependant, tete) || EvalueAllegementSansOption(c, dependant) ||
       EstGroupeTitreAvecAdjectif(dependant, true) || c->EvalueNomEnApposition(dependant, nullptr, false)))
    return false;
  return dependant->EstEnonceIndependant(c) || dependant->EstDebutOuApresSeparateur(false);
}

bool RegleDemonstratifMisEnEvidence(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return c->VerifieMiseEnEvidenceParCe(tete, dependant);
}

// ---- Relation 143: a word repeated by mistake --------------------------------------------------

bool SArbre::EstSigneOuVerbeOuirOuTraits() {
  // A sign, as a node or as a word (the doublet copy of «,,» is of node category 260).
  if (EstCategorieSigne(DonneCategorie()) || (mot && EstCategorieSigne(mot->DonneCategorie()))) return true;
  if (mot && mot->EstMotFixe(1743) && !EstFormeComposee() && (DonneTraitsVerbaux() & 8) && DonneTempsCompose() == 1 &&
      DonnePersonne() == 2 && DonneNombreLex() == 2)
    return true;
  if (ATrait(1098)) return true;
  if (mot && mot->EstCategorie(49) && ATrait(3522)) return true;
  return mot && mot->ATraitLexical69();
}

bool RegleDoublon(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!tete->mot || !dependant->mot) return false;
  if (!tete->EstImmediatementAvant(dependant, true) || dependant->EstSigneOuVerbeOuirOuTraits()) return false;
  // An adverb repeated is an insistence («beaucoup beaucoup»): the lexicon
  // gives no adverb the trait 1098 that would single out the repeatable ones.
  if (tete->mot->EstCategorie(35) || tete->mot->EstCategorie(21) || tete->mot->AAutreLectureDeCategorie(35))
    return false;
  if (tete->mot->EstCategorie(45) &&
      dependant->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstParticipeOuVerbeProbable(m); }, nullptr))
    c->MultipliePoids(108);
  if (!tete->EstSansDependantPropre(false) || !dependant->EstSansDependantPropre(false) || tete->EstCoordination())
    return false;
  if (tete->mot->DonneCategorie() == dependant->mot->DonneCategorie()) return true;
  return dependant->mot->EstCategorie(170) &&
         (tete->mot->EstMotFixe(469) || tete->mot->EstMotFixe(478) || tete->mot->EstMotFixe(481) || tete->ATrait(1062));
}

// ---- Relation 144: a modifier right before a noun («un drôle de …») ---------------------------

bool RegleModifieurAvantNom262(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (dependant->DonneFin() != tete->DonneDebut() || !tete->mot || !dependant->mot) return false;
  const bool nomPropre = tete->mot->EstCategorie(68);
  if (dependant->mot->EstMotFixe(75)) {
    if (nomPropre) c->MultipliePoids(96);
    return true;
  }
  Mot* m = dependant->TrouveMotPrecedent(EstDeterminant53);
  if (!m || !(m->DonneGenre() & tete->DonneGenreLex()) || !(m->DonneNombre() & tete->DonneNombreLex())) return false;
  if (dependant->mot->EstCategorie(51))
    return nomPropre || (tete->mot->EstCategorie(45) && (Info(tete, 1645) || Info(tete, 1466)));
  if (tete->mot->EstMotFixe(744)) return false;
  const bool f = dependant->ATrait(334) || (dependant->ATrait(4092) && EstRegionQuebecCanada(tete->DonneContextePerso()));
  if (nomPropre) {
    if (m->ATrait(1068)) return true;
    if (m->ATrait(1066)) {
      if (f && Info(dependant, 1466)) return false;
      c->DivisePoidsParDeux();
      return true;
    }
    return !m->ATrait(1064);
  }
  if (Info(tete, 1645) || Info(tete, 1466)) {
    if (f && !m->ATrait(1068) && m->ATrait(1066) && !Info(dependant, 1466)) c->DivisePoidsParDeux();
    return true;
  }
  return !f;
}

// ---- Relation 145: a complement after a comma or a preposition ---------------------------------

bool RegleComplementApresVirguleOuPreposition(ContexteAnalyse*, SArbre* tete, SArbre*) {
  return tete->TrouveMotPrecedent(EstCategVirgule) || tete->TrouveMotPrecedent(EstPrepositionSimple);
}

// ---- Relation 146: two words that make one exclamation («eh bien !») ----------------------------

namespace {

bool EstSigneExclamatif(Mot* m) {
  return m->DonneCategorie() == 180 && (m->ATrait(1232) || m->ATrait(1233) || m->ATrait(1234));
}
bool EstSigneOuVirgule(Mot* m) { return EstSigneExclamatif(m) || EstCategVirgule(m); }
bool EstExclamatifSuiviDeSigne(Mot* m) {
  return m->ATrait(3843) && m->DonneAnalex() &&
         m->DonneAnalex()->TrouveMotAPosition(m->DonneFin(), EstSigneExclamatif, false, false);
}
bool EstDependant146(SArbre*, std::uint16_t r) { return r != 146 && r != 321 && r != 322; }

}  // namespace

bool RegleExpressionExclamative(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // 1.
  if (!tete->mot || !dependant->mot || !tete->ATrait(3843) || !dependant->ATrait(3843)) return false;
  if (!dependant->TrouveMotSuivant(EstSigneOuVirgule) && !dependant->TrouveMotSuivant(EstExclamatifSuiviDeSigne))
    return false;
  // 2.-4.
  if (dependant->DonneCategorie() == 1 && tete->mot->AMemeSens(dependant->mot)) return false;
  if (tete->ATraitSyntaxique(62)) return false;
  if ((tete->TrouveMotSuivant(EstCategVirgule) || dependant->TrouveMotPrecedent(EstCategVirgule)) &&
      (dependant->mot->EstCategorie(167) || dependant->mot->EstCategorie(144) || dependant->mot->EstMotFixe(420)))
    return false;
  // 5.
  if (tete->ADependantAvecRelation(EstDependant146, false) || dependant->ADependantAvecRelation(EstDependant146, false))
    return false;
  // 6.
  if (tete->DonneDependantDroite(146)) {
    if (!tete->mot->EstMotFixe(305) && !tete->mot->EstMotFixe(304)) return false;
    if (dependant->mot->EstCategorie(167) || !PropageTrait(c, 62, tete)) return false;
  }
  // 7.
  for (unsigned t : {7u, 11u, 17u, 18u}) c->BloqueTrait(t);
  return true;
}
