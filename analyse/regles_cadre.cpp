/*
 * Lets rule tests record their effects in the shared ContexteAnalyse: traits to add, remove or
 * block, and the weight. The trait setters build a one-bit set and merge it into the matching
 * collection, so repeated calls accumulate.
 */
#include "analyse/regles_cadre.h"

#include "analyse/contexte_analyse.h"
#include "analyse/predicats_sujets_verbes_accords.h"
#include "analyse/sarbre.h"

bool PropageTrait(ContexteAnalyse* contexte, unsigned trait, SArbre* noeud) {
  TraitsLexicaux bit;
  DonneTraitsUnePosition(bit, trait);
  // Must precede the merge, so that a refusal leaves the context unchanged. AjouteTrait makes no
  // such check.
  if (!ArbreATraitBitTransmissible(static_cast<std::uint16_t>(trait), noeud)) return false;
  contexte->traitsAAjouter.Mets(bit, true);
  return true;
}

void ContexteAnalyse::AjouteTrait(unsigned trait) {
  TraitsLexicaux bit;
  traitsAAjouter.Mets(DonneTraitsUnePosition(bit, trait), true);
}

void ContexteAnalyse::EnleveTrait(unsigned trait) {
  TraitsLexicaux bit;
  traitsAEnlever.Mets(DonneTraitsUnePosition(bit, trait), true);
}

void ContexteAnalyse::BloqueTrait(unsigned trait) {
  TraitsLexicaux bit;
  traitsABloquer.Mets(DonneTraitsUnePosition(bit, trait), true);
}

bool PondereDependantNu(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant) {
  if (dependant->DonneCategorie() == 51) {
    // Refuses before any weight is changed.
    if (contexte->VerifiePronomAvecAdjectif(tete, dependant, false)) return false;
    contexte->MultipliePoids(dependant->EstAdjectifAvecComplement() ? 96 : 89);
  } else {
    contexte->MultipliePoids(96);
  }
  return true;
}
