/*
 * Turns a tense code and a mode mask into one prism identifier. The entry point that takes the
 * verb first looks for a periphrase, then handles tenses 1 and 2 itself and hands the others to a
 * local switch; the auxiliary entry point has its own table and never looks at its node. Nothing
 * is stored between calls, so results depend only on the arguments and the tree.
 */
#include "verifications/prismes/prismes_temps.h"

#include "analyse/sarbre.h"
#include "constantes/prismes_fr.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"

namespace {

IdPrisme PrismeTempsCompose(std::uint8_t temps, std::uint8_t modes) {
  switch (temps) {
    case 4:
      return ePrismeFR::IndicatifFutur;
    case 8:
      return ePrismeFR::IndicatifPasseSimple;
    case 16:
      // Modes 1, 2 and 8 are tested as bits and in this order, while 4, 16 and 32 must be the
      // whole mask: 5 gives the passé composé, 20 gives no prism.
      if (modes & 1) return ePrismeFR::IndicatifPasseCompose;
      if (modes & 2) return ePrismeFR::SubjonctifPasse;
      if (modes & 8) return ePrismeFR::ImperatifPasse;
      if (modes == 4) return ePrismeFR::IndicatifConditionnelPasse;
      if (modes == 16) return ePrismeFR::InfinitifPasse;
      if (modes == 32) return ePrismeFR::ParticipePasseCompose;
      return IdPrisme();
    default:
      return IdPrisme();
  }
}

}  // namespace

// A null `verbe` only rules out the periphrases. `periphrastique` is raised but never cleared
// here, so the caller must set it to false first.
void ChoisitPrismeTemps(SArbre* verbe, std::uint8_t temps, std::uint8_t modes, IdPrisme& prisme, bool& periphrastique) {
  Mot* w = verbe ? verbe->mot : nullptr;
  const bool aller = w && w->EstMotFixe(MotFixeAller), venir = w && w->EstMotFixe(MotFixeVenir);
  if ((modes & 1) && (aller || venir)) {
    SArbre* infinitif = verbe->DonneDependant(100);
    if (aller && infinitif && (temps == 1 || temps == 2)) {
      prisme = temps == 1 ? ePrismeFR::PeriphrastiqueFuturProche : ePrismeFR::PeriphrastiquePasseProspectif;
      periphrastique = true;
      return;
    }
    // Unlike «aller», «venir» also needs its dependant to be of category 423. Without a match, the
    // verb falls through to its ordinary tense: «il va» alone gives the present indicative.
    if (venir && infinitif && infinitif->DonneCategorie() == 423 && (temps == 1 || temps == 2)) {
      prisme = temps == 1 ? ePrismeFR::PeriphrastiquePasseProche : ePrismeFR::PeriphrastiquePasseRetrospectif;
      periphrastique = true;
      return;
    }
  }
  if (temps == 1) {
    if (modes == 16)
      prisme = ePrismeFR::InfinitifPresent;
    else if (modes == 32)
      prisme = ePrismeFR::ParticipePresent;
    else if (modes == 4)
      prisme = ePrismeFR::IndicatifConditionnel;
    else if (modes & 1)
      prisme = ePrismeFR::IndicatifPresent;
    else if (modes & 2)
      prisme = ePrismeFR::SubjonctifPresent;
    else if (modes & 8)
      prisme = ePrismeFR::ImperatifPresent;
    else
      prisme = IdPrisme();
    return;
  }
  if (temps == 2) {
    // Here the mask must match exactly: 3 gives no prism, whereas in the present the same mask
    // gives the indicative.
    prisme = modes == 1   ? IdPrisme(ePrismeFR::IndicatifImparfait)
             : modes == 2 ? IdPrisme(ePrismeFR::SubjonctifImparfait)
                          : IdPrisme();
    return;
  }
  prisme = PrismeTempsCompose(temps, modes);
}

void ChoisitPrismeTempsAuxiliaire(SArbre*, std::uint8_t temps, std::uint8_t modes, IdPrisme& prisme) {
  switch (temps) {
    case 64:
      prisme = ePrismeFR::IndicatifFuturAnterieur;
      return;
    case 128:
      prisme = ePrismeFR::IndicatifPasseAnterieur;
      return;
    case 32:
      prisme = modes == 1 ? ePrismeFR::IndicatifPlusQueParfait : ePrismeFR::SubjonctifPlusQueParfait;
      return;
    case 16:
      // A mask such as 9 reaches the imperative through its bit 8, since the exact tests before it
      // fail.
      if (modes == 16)
        prisme = ePrismeFR::InfinitifPasse;
      else if (modes == 1)
        prisme = ePrismeFR::IndicatifPasseCompose;
      else if (modes == 2)
        prisme = ePrismeFR::SubjonctifPasse;
      else if (modes == 4)
        prisme = ePrismeFR::IndicatifConditionnelPasse;
      else if (modes == 32)
        prisme = ePrismeFR::ParticipePasseCompose;
      else if (modes & 8)
        prisme = ePrismeFR::ImperatifPasse;
      return;
    default:
      prisme = IdPrisme();
  }
}
