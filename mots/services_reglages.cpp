/*
 * Answers settings questions through two atomic function pointers, each loaded once per question
 * so that the null test and the call see the same value; without a context or a reader the answer
 * is 0 or false.
 */
#include "mots/services_reglages.h"

#include <atomic>
#include <cstdint>

#include "verbule/contexte_perso.h"

namespace {
std::atomic<int (*)(const ContextePerso&)> lecteurRegion{nullptr};
std::atomic<int (*)(const ContextePerso&)> lecteurNous{nullptr};
}  // namespace

void InstalleLecteurReglagesMots(const LecteurReglagesMots& lecteur) {
  lecteurRegion.store(lecteur.region);
  lecteurNous.store(lecteur.pronomsNous);
}

bool EstRegionQuebecCanada(const ContextePerso* contexte) {
  auto f = lecteurRegion.load();
  return contexte && f && f(*contexte) == 3;
}

int DonneReglagePronomsNous(const ContextePerso* contexte) {
  auto f = lecteurNous.load();
  return contexte && f ? f(*contexte) : 0;
}

int DonneReglageRegion(const ContextePerso* contexte) {
  auto f = lecteurRegion.load();
  return contexte && f ? f(*contexte) : 0;
}

bool EstCensureDemandee(const ContextePerso* contexte) {
  std::int32_t valeur = 0;
  // A read that LisEntier reports as failed counts as no, whatever `valeur` holds.
  return contexte && contexte->DonneSourcePrefs().LisEntier(kPrefMotsGrossiers, valeur) && valeur == 1;
}
