// The checks of a detached epithet placed before its verb (relation 152) and
// the test of an adjective's qualifying traits that the epithet rules share.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_complements.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"

namespace {

constexpr NoMotFixe kPire = 181;
constexpr NoMotFixe kDesoler = 1637;

// A group of category 366 completed (relation 91) by a 491 of trait 1290.
bool AComplement91Trait1290(SArbre* a) {
  if (a->DonneCategorie() != 366) return false;
  SArbre* d = a->DonneDependantDroite(91);
  return d && d->DonneCategorie() == 491 && d->ATrait(1290);
}

}  // namespace

// An adjective that needs a complement qualifies once it has it, or alone at
// the end of the sentence; one of traits 983-986 never does.
bool EstAdjectifDeTraitsQualifiants(ContexteAnalyse* contexte, SArbre* adjectif) {
  if (ATrait981Ou982Ou990(adjectif))
    return adjectif->DonneDependantDroite(89) || adjectif->DonneDependantDroite(91) ||
           (ArbreSansVoisinCompatible(adjectif) && adjectif->TermineLaPhrase(contexte));
  return !(adjectif->ATrait(983) || adjectif->ATrait(984) || adjectif->ATrait(985) || adjectif->ATrait(986));
}

bool EstAdjectifDeTraitsQualifiants(SArbre* adjectif) { return EstAdjectifDeTraitsQualifiants(nullptr, adjectif); }

bool ContexteAnalyse::EstEpitheteDetacheeExclue(SArbre* tete, SArbre* epithete, bool) {
  if (ACategorieDeMot(epithete, 51) && !EstAdjectifDeTraitsQualifiants(this, epithete)) return true;
  if (!VerifieAdjectifDetache(epithete, false)) return true;
  if (!EstMotDuNoeud(epithete, kPire) || !epithete->EstSansDependantPropre(true))
    return EstVerbeSansComplementDetache(this, tete, epithete);
  return true;
}

bool ContexteAnalyse::PenaliseEpitheteDetacheeAnteposee(SArbre* verbe, SArbre* epithete) {
  if (epithete->EstAdjectifAvecComplement()) MultipliePoids(96);
  if (AComplement91Trait1290(epithete)) MultipliePoids(89);
  if (verbe->DonneDependantGauche(62) || EstMotDuNoeud(epithete, kDesoler)) MultipliePoids(108);
  return true;
}
