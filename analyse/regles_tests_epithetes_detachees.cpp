// Rule tests of the detached epithet (relations 152, 153), the «est-ce que»
// marker (154), the closing incident (155), the implicit coordination (156)
// and the clause taken up by what follows (157).
#include "analyse/regles_tests.h"

#include "analyse/controles.h"
#include "analyse/coordination_outils.h"
#include "analyse/coordonnant.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_noeuds.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"

#include <string_view>

namespace {

// A question or exclamation mark.
bool EstPointInterrogatifOuExclamatif(Mot* m) {
  if (!m->EstCategorie(180)) return false;
  const std::u16string_view t = m->DonneChaine().Vue();
  return t.size() == 1 && (t[0] == u'?' || t[0] == u'!');
}

// The categories 528-571 are states the rules build on the way to a node
// (coordination states among them), not finished groups.
bool EstEtatIntermediaire(std::uint16_t categorie) { return categorie >= 528 && categorie <= 571; }

// Heuristic of ours: the epithet stands right after the object of the verb's infinitive, a determined noun of
// its number but of the other gender: that noun's epithet misspelt («nous vous prions d'agréer nos salutations
// distingués»), rather than a detached one on a subject that shows no gender.
bool SuitLObjetDeLInfinitifDAutreGenre(SArbre* verbe, SArbre* epithete) {
  SArbre* infinitif = verbe->DonneDernierDependantDroite();
  if (!ACategorieDeMot(infinitif, 151) || infinitif->DonneTraitsVerbaux() != 16) return false;
  SArbre* nom = infinitif->DonneDependantDroite(81);
  if (!nom || nom != infinitif->DonneDernierDependantDroite() || !ACategorieDeMot(nom, 45) ||
      !nom->DonneDependantGauche(122) || nom->DonneFin() != epithete->DonneDebut())
    return false;
  const std::uint8_t nombre = nom->DonneNombreLex(), genre = nom->DonneGenreLex();
  return (nombre == 1 || nombre == 2) && nombre == epithete->DonneNombreLex() && (genre == 1 || genre == 2) &&
         !(genre & epithete->DonneGenreLex());
}

// A finished coordination in «et» or «ou» with no dependent outside its members.
bool EstCoordinationCloseNue(SArbre* tete) {
  Coordonnant* c = coord::EnCoordination(tete);
  if (!c || EstEtatIntermediaire(tete->DonneCategorie())) return false;
  SArbre* coordinateur = coord::Coordinateur(tete);
  return coordinateur && (coord::MotCateg(coordinateur, 157) || coord::MotCateg(coordinateur, 164)) &&
         !c->ADependantHorsMembres(false);
}

}  // namespace

// ---- Relation 152: detached epithets ------------------------------------------------------------------

bool RegleEpitheteDetacheeCoordonneeEnTete(ContexteAnalyse* c, SArbre*, SArbre* dependant) {
  return dependant->EstCoordination() && c->EstIsoleParPonctuation(dependant) && CommenceLaPhrase(dependant) &&
         static_cast<Coordonnant*>(dependant)->ChercheUnMembre(ArbreEstGroupeCateg631);
}

bool RegleEpitheteDetacheeSuivantVerbe(ContexteAnalyse* c, SArbre* verbe, SArbre* epithete) {
  if (c->RefuseEpitheteDetachee(verbe, epithete, true)) return false;
  // The «il» of «falloir» is no one an admitted epithet could qualify: it
  // goes to the infinitive whose subject is understood («il faut venir déguisé»).
  if (EstMotDuNoeud(verbe, MotFixeFalloir) && ArbreATrait3466OuMembres(epithete)) return false;
  // Heuristic of ours: a bare «même» right before is the adverb on that adjective («Ils sont tous même
  // contents.»), not an attribute «the same» that the adjective would follow detached.
  if (SArbre* attribut = verbe->DonneDependantDroite(50);
      EstMotDuNoeud(attribut, MotFixeMemeAdj) && attribut->EstImmediatementAvant(epithete, false))
    return false;
  SArbre* sujet = verbe->DonneDependant(295);
  if (sujet && !sujet->EstSujetCompatibleEpithete(verbe, epithete)) return false;
  if (sujet && sujet->DonneGenreLex() == 3 && SuitLObjetDeLInfinitifDAutreGenre(verbe, epithete)) c->DivisePoidsParDeux();
  SArbre* objet = verbe->DonneDependantDroite(81);
  if ((ArbreEstSuivreConjugueSingulier(verbe) || verbe->EstSerrerPasseSimpleSingulier()) &&
      ACategorieDeMot(objet, 133)) {
    const int reglage = DonneReglageGenreJe(c->contextePerso);
    const std::uint8_t m = reglage == 2 ? 2 : reglage == 3 ? 3 : 1;
    const std::uint8_t g = objet->DonneGenreLex(), d = epithete->DonneGenreLex();
    if (!(m & g) || !(m & d)) {
      if (g == 2 && (g & d)) return false;
      c->MultipliePoids(108);
    } else if (m == 2) {
      return false;
    } else {
      c->MultipliePoids(108);
    }
  }
  if (!c->VerifieEpitheteDetachee(verbe, epithete, sujet)) return false;
  if (sujet) return true;
  const std::uint8_t modes = verbe->DonneTraitsVerbaux();
  if (!(modes & 7) && !(modes & 8) && !ACategorieDeMot(verbe, 205)) {
    if (modes != 16 || (!verbe->ATrait(2662) && !EstCategorieDansGroupe(epithete->DonneCategorie(), 637) &&
                        !ArbreATrait3466OuMembres(epithete)))
      return false;
    if (!(ArbreATrait3466OuMembres(epithete) && verbe->ATrait(3520))) c->MultipliePoids(108);
    return true;
  }
  if (modes & 7) {
    if (!EstNoeudOuMembreAdmis(epithete)) c->DivisePoidsParDeux();
    return true;
  }
  return c->EstSansMarqueCooc9(verbe) || (EstNoeudOuMembreAdmis(epithete) && !(c->marquesCoocs[0] & 0x204));
}

bool RegleEpitheteDetacheeAvantVerbe(ContexteAnalyse* c, SArbre* verbe, SArbre* epithete) {
  if (c->EstEpitheteDetacheeExclue(verbe, epithete, false)) return false;
  c->PenaliseEpitheteDetacheeAnteposee(verbe, epithete);
  if (SArbre* sujet = verbe->DonneDependantGauche(295)) {
    if (!sujet->EstSujetCompatibleEpithete(verbe, epithete) || !c->VerifieEpitheteEtSujet(epithete, sujet))
      return false;
    if (epithete->EstVerbeEnAppositionVirgule(sujet)) {
      if (verbe->DonneDependantGauche(39)) return false;
      c->MultipliePoids(76);
    }
  } else if (!c->EstSansMarqueCooc9(verbe)) {
    // Heuristic of ours: an adjective opening the sentence before an infinitive is a notice on a thing and its
    // instruction («Fragile, ne pas retourner»).
    const bool consigne = verbe->DonneTraitsVerbaux() == 16 && CommenceLaPhrase(epithete);
    if (!((verbe->DonneTraitsVerbaux() & 7) || consigne) || !PropageTrait(c, 6, verbe) || !PropageTrait(c, 74, verbe) ||
        !PropageTrait(c, 75, verbe))
      return false;
    // The notice is such an adjective's own use, not a doubt on it: it gives way only to a reading at full
    // weight («Fragile, manipuler avec soin», not the participle the verb-form confusion pass proposes).
    if (consigne)
      c->MultipliePoids(108);
    else if (!epithete->EstEnonceIndependantVariante(c) || !MotAvantEst(epithete, EstCategPronomRelatifQui))
      c->DivisePoidsParDeux();
  }
  return true;
}

bool RegleEpitheteParticipeApresVerbe(ContexteAnalyse* c, SArbre* verbe, SArbre* groupe) {
  const bool relatif = groupe->ADependantGauche105Ou276Pronominal();
  if ((!relatif && !groupe->EstNoeud269Complete()) || !EstEpitheteDetacheeVerbale(c, verbe, groupe)) return false;
  if (relatif) {
    SArbre* p = groupe->DonneDependantGauche(276);
    if (p && !c->EvalueAccordSujetVerbe(verbe, p, true)) return false;
  } else if (!RegleEpitheteDetacheeSuivantVerbe(c, verbe, groupe)) {
    return false;
  }
  if (c->marquesCoocs[0] & 0x200) c->DivisePoidsParDeux();
  return true;
}

bool RegleRelativeDetacheeDuParticipe(ContexteAnalyse* c, SArbre* participe, SArbre* relative) {
  return relative->DonneDependantGauche(105) && !participe->ATraitSyntaxique(4) &&
         RegleRelativeApposee(c, participe, relative);
}

bool RegleEpitheteDetacheeApresNom(ContexteAnalyse* c, SArbre* nom, SArbre* epithete) {
  if (EstTeteDEpitheteDetacheeExclue(c, nom, epithete)) return false;
  if (ACategorieDeMot(epithete, 51) && !EstAdjectifDeTraitsQualifiants(c, epithete)) return false;
  if (!epithete->ADependantGauche276Pronominal()) return true;
  SArbre* p = epithete->DonneDependantGauche(276);
  return p && p->DonnePersonne() == 4 && (p->DonneGenreLex() & nom->DonneGenreLex());
}

bool RegleEpitheteDetacheeDuParticipe(ContexteAnalyse* c, SArbre* participe, SArbre* epithete) {
  if (c->RefuseEpitheteDetacheeDeParticipe(participe, epithete)) return false;
  if (!EstMotDuNoeud(epithete, 223)) c->MultipliePoids(102);
  if (epithete->EstAdjectifAvecComplement()) c->MultipliePoids(96);
  return true;
}

bool RegleEpitheteDetacheeDuNom(ContexteAnalyse* c, SArbre* nom, SArbre* epithete) {
  if (nom->EstTeteSansEpitheteDetachee()) return false;
  const bool teteAvant = nom->DonneDebut() < epithete->DonneDebut();
  if ((ACategorieDeMot(epithete, 51) && !EstAdjectifDeTraitsQualifiants(c, epithete)) ||
      !c->VerifieAdjectifDetache(epithete, teteAvant) || nom->EstLieAvecAutreLecture(epithete))
    return false;
  const bool independant = epithete->EstEnonceIndependant(c);
  if (!independant && !(EstMotDuNoeud(nom, 1505) && epithete->EstSansMarquesAppariees())) return false;
  auto accepte85 = [c] {
    c->MultipliePoids(108);
    return true;
  };
  if (!teteAvant) {
    if (nom->DonneCategorie() != 510 || !independant || !CommenceLaPhrase(epithete) || !nom->TermineLaPhrase(c))
      return false;
    if (!epithete->DependantsTousParmiCodes(true, {25})) return false;
    SArbre* d = nom->DonneDependantGauche(122);
    if (!d || !d->EstDeterminantMarque() || EstMotDuNoeud(d, 489) || d->DonneCategorie() == 63 ||
        d->DonneCategorie() == 6)
      return false;
    if (SArbre* r147 = nom->DonneDependant(147); r147 && !c->EvalueVerbeEtSujet(r147, false, true)) return false;
    return accepte85();
  }
  if (nom->DonneDependantDroite(271) || nom->DonneDependantDroite(225) || nom->DonneDependantDroite(42) ||
      EstMotDuNoeud(nom, 1505) || (EstMotDuNoeud(nom, 1502) && nom->EstSansDependantPropre(false)) ||
      ACategorieDeMot(nom, 208) || ACategorieDeMot(nom, 51) || nom->EstCoordination())
    return accepte85();
  if (nom->DonneCategorie() == 333) {
    if (nom->DonneDependantDroite(98) || nom->DonneDependantDroite(150)) return accepte85();
    if (SArbre* complement = nom->DonneDependantDroite(119)) {
      if (complement->DonneCategorie() == 404) return accepte85();
      if (!(epithete->DonneGenreLex() & complement->DonneGenreLex()) &&
          (epithete->DonneGenreLex() & nom->DonneGenreLex()) &&
          !epithete->EstGenreNombreCompatible(complement->DonneGenreLex(), DonneNombreMotVariable(complement), nullptr))
        return accepte85();
    }
  }
  if (nom->DonneCategorie() != 71 && !ACategorieDeMot(nom, 75)) return false;
  SArbre* r117 = nom->DonneDependantDroite(117);
  return (EstMotDuNoeud(nom, 1385) || nom->DonneNombreLex() == 1) && r117 && r117->DonneNombreLex() == 2 &&
         epithete->DonneNombreLex() == 1 && (epithete->DonneGenreLex() & nom->DonneGenreLex());
}

bool RegleAttributDetacheApresVerbe(ContexteAnalyse* c, SArbre* verbe, SArbre* groupe) {
  if (!groupe->EstNomDetermineDefini() || !c->EvalueVerbePersonnel(verbe, groupe)) return false;
  c->PenaliseGroupeNominalDetache(verbe, groupe);
  return true;
}

bool RegleSeulDetacheAvantVerbe(ContexteAnalyse* c, SArbre* verbe, SArbre* seul) {
  return !verbe->DonneDependantGauche(295) && !verbe->ATraitSyntaxique(4) && PropageTrait(c, 76, verbe) &&
         seul->EstMotSeulAdjEtSansDependantPropre() && EstVerbeSuiviDeComplement(verbe) &&
         seul->EstSansMarquesAppariees() && seul->EstDebutOuApresSeparateur(true);
}

// ---- Relation 153: the detached epithet of the object -------------------------------------------------

bool RegleEpitheteDetacheeDeLObjet(ContexteAnalyse* c, SArbre* verbe, SArbre* epithete) {
  SArbre* g25 = nullptr;
  const bool f = (ACategorieDeMot(epithete, 51) || ACategorieDeMot(epithete, 208)) && epithete->ATraitSyntaxique(21) &&
                 epithete->ATraitSyntaxique(20) && epithete->FinitAvecSonMot(true) &&
                 epithete->DonneDependantGaucheExclusif(25, &g25, false) && g25 && g25->ATrait(1035);
  SArbre* objet = nullptr;
  if (f) {
    objet = verbe->DonneDependant(81);
  } else {
    if (!epithete->TermineLaPhrase(c)) return false;
    objet = verbe->DonneDependantDroite(81);
    if (objet && !ACategorieDeMot(objet, 45) && !ACategorieDeMot(objet, 68)) objet = nullptr;
  }
  if (!objet) return false;
  if (epithete->DonneDebut() == objet->DonneFin() || !epithete->NoyauGaucheEstVirgule()) return false;
  if (c->RefuseEpitheteDetachee(verbe, epithete, true)) return false;
  if (verbe->ADependantDroiteAvecDonneeEtRelation(
          [](SArbre* n, void* o, std::uint16_t r) { return EstComplement81Adjacent(n, static_cast<SArbre*>(o), r); },
          objet, true))
    return false;
  if (!(objet->DonneGenreLex() & epithete->DonneGenreLex())) return false;
  if (!(objet->DonneNombreLex() & epithete->DonneNombreLex())) c->MultipliePoids(96);
  return true;
}

// ---- Relations 154 to 156 -----------------------------------------------------------------------------

bool RegleQuestionEstCeQue(ContexteAnalyse* c, SArbre* verbe, SArbre* marque) {
  if (!EstVerbeSuiviDeComplement(verbe)) return false;
  if (!verbe->ACoocDrapeau(1)) {
    if (marque->DonneCategorie() == 18 && !verbe->ATrait(1289)) return false;
    if (marque->DonneCategorie() == 116 && marque->AInfoFlexionSauf(1645)) c->DivisePoidsParDeux();
  }
  return !verbe->DonneDependant(71) && !verbe->ATraitSyntaxique(12) && !verbe->ATraitSyntaxique(19) &&
         !verbe->ATraitSyntaxique(16) && !verbe->ATraitSyntaxique(11);
}

bool RegleIncidenteEnFin(ContexteAnalyse* c, SArbre*, SArbre* incidente) {
  if (!incidente->ATraitSyntaxique(21)) {
    if (MotAvantEst(incidente, EstCategVirgule)) return false;
    if (EstMotDuNoeud(incidente, 290)) c->DivisePoidsParDeux();
  }
  if (!incidente->FinitLeSegment() && !incidente->TermineLaPhrase(c)) return false;
  PropageTrait(c, 49, incidente);
  return true;
}

// A finished coordination in «et» or «ou» with no dependant besides its members and
// coordinators: «des pommes et des poires, etc.».
bool RegleCoordinationImpliciteEnFin(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  // Heuristic of ours: after a question or an exclamation closing the clause
  // before it, «etc.» goes on with more such sentences («Tu viens ? etc.»).
  const bool apresPhrase = MotAvantEst(dependant, EstPointInterrogatifOuExclamatif);
  return (tete->nbLiens == 0 || EstCoordinationCloseNue(tete) || apresPhrase) && !tete->EstSigneOuPonctuation() &&
         dependant->DependantsTousParmiCodes(false, {322, 164}) && !tete->EstProcheDeEtc(dependant);
}

// ---- Relation 157: the clause taken up ----------------------------------------------------------------

bool RegleReprisePropositionPrecedente(ContexteAnalyse* c, SArbre* tete, SArbre* reprise) {
  if (c->VerifieElementRelation157(tete)) return false;
  if (tete->DonneCategorie() == 41 && !reprise->EstPronomDemonstratifAvecComplement257(false)) return false;
  if (!tete->EstSansMarquesAppariees()) return false;
  return !ACategorieDeMot(tete->DonneDependantGauche(102), 157);
}

bool RegleReprisePropositionConjonctive(ContexteAnalyse* c, SArbre* tete, SArbre* reprise) {
  const bool t = reprise->DonneCategorie() == 510;
  if (t && !reprise->EstLeToutNom()) return false;
  if (c->VerifieElementRelation157(tete) || !tete->EstSansMarquesAppariees()) return false;
  if (EstMotDuNoeud(tete, 378) && tete->DebuteAvecSonMot(false) && ArbreEstDemonstratifTrait1437(reprise)) return false;
  if (!t && !reprise->EstCeOuDemonstratif() && reprise->DonneCategorie() != 288) return false;
  if (MotAvantEst(reprise, [](Mot* m) { return m->EstCategorie(157); }) || reprise->DonneDependantGauche(163))
    return false;
  if (ACategorieDeMot(reprise, 119) && !reprise->DonneDependantGauche(257)) return false;
  if (t && !ArbreEstDebutOuApresVirgule(reprise)) c->MultipliePoids(96);
  return true;
}
