// The tests of an anglicism reading: may it give way to its French word, and
// is its use an error (else an alert) in the analysis context.
#include "mots/mot.h"
#include "mots/relais_analex.h"
#include "reglages/services_reglages.h"

bool Mot::EstAnglicismeARemplacer(ContexteAnalyse* contexte) const {
  RelaisAnalex* analex = DonneAnalex();
  if (!contexte || !analex || !analex->EstReglageActifA(contexte, DonneDebut(), DonneFin())) return false;
  // The personal dictionaries give readings of their own, which this reading does not replace.
  if (EstDrapeau25() || DonneAttributOctet() != 0 || ATrait(3166) || ATraitsLexicauxBloquants()) return false;
  const bool quebec = EstRegionQuebecCanada(DonneContextePerso());
  if ((ATrait(3167) || ATrait(106)) && !quebec) return false;
  return !(ATrait(3168) && quebec);
}

bool Mot::EstAnglicismeFautif(const void* contexte) const {
  // The detection's data is the analysis context it was raised in.
  return EstAnglicismeARemplacer(static_cast<ContexteAnalyse*>(const_cast<void*>(contexte))) &&
         !EstEmploiAutonyme(false);
}

bool Mot::EstMajusculeSignificative() const { return CommenceParMajuscule() && !EstEnDebutDePhrase(true); }
