/*
 * Answers questions about a user's settings by two routes: function pointers installed at run
 * time, and the context's own ReglagesFR object. A getter of the first kind copies its pointer
 * into a local, then calls it if both pointer and context are there, or else returns a fixed
 * default. The getters of the second kind go through ReglagesFRDe and answer false when it finds
 * no French settings. EstCensureDemandee uses neither route and reads the context's preference
 * source.
 */
#include "reglages/services_reglages.h"

#include <atomic>
#include <cstdint>
#include <string>

#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "verbule/contexte_perso.h"

namespace {
// Each pointer is atomic by itself but the six are not replaced as one, hence the rule that
// installation comes before the analyses.
std::atomic<int (*)(const ContextePerso&)> lecteurRegion{nullptr};
std::atomic<int (*)(const ContextePerso&)> lecteurNous{nullptr};
std::atomic<int (*)(const ContextePerso&)> lecteurHabilete{nullptr};
std::atomic<bool (*)(const ContextePerso&)> lecteurStandard{nullptr};
std::atomic<bool (*)(const ContextePerso&)> lecteurRectification{nullptr};
std::atomic<int (*)(const ContextePerso&, int)> lecteurAlerteRegion{nullptr};
}  // namespace

const ReglagesFR* ReglagesFRDe(const ContextePerso* contexte) {
  const ReglagesMonolingues* r = contexte ? contexte->DonneReglagesLangue(1) : nullptr;
  if (!r) return nullptr;
  // Asked for nearly every node evaluated: an object of the class itself is
  // told by its type alone, without walking the hierarchy.
  if (typeid(*r) == typeid(ReglagesFR)) return static_cast<const ReglagesFR*>(r);
  // Still finds a class derived from ReglagesFR, which the exact type test above misses; settings
  // of another class give null.
  return dynamic_cast<const ReglagesFR*>(r);
}

// Storing a default-constructed LecteurReglagesMots puts null in all six pointers, which brings
// the defaults back.
void InstalleLecteurReglagesMots(const LecteurReglagesMots& lecteur) {
  lecteurRegion.store(lecteur.region);
  lecteurNous.store(lecteur.pronomsNous);
  lecteurHabilete.store(lecteur.habilete);
  lecteurStandard.store(lecteur.contexteStandard);
  lecteurRectification.store(lecteur.rectificationAvecChoixAmbiguite);
  lecteurAlerteRegion.store(lecteur.alerteRegion);
}

int DonneReglageHabilete(const ContextePerso* contexte) {
  auto f = lecteurHabilete.load();
  return contexte && f ? f(*contexte) : 1;
}

bool EstReglagesContexteStandard(const ContextePerso* contexte) {
  auto f = lecteurStandard.load();
  // Written with «or» because the default here is true: a missing context or reader settles the
  // answer before f is called.
  return !contexte || !f || f(*contexte);
}

bool EstReglageRectificationAvecChoixAmbiguite(const ContextePerso* contexte) {
  auto f = lecteurRectification.load();
  return contexte && f && f(*contexte);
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

int DonneReglageAlerteRegion(const ContextePerso* contexte, int region) {
  auto f = lecteurAlerteRegion.load();
  // The range is tested before the call, so region 0 or 7 gives 1 without reaching the reader.
  return contexte && f && region >= 1 && region <= 6 ? f(*contexte, region) : 1;
}

bool EstReglageDeuxGraphiesAcceptees(const ContextePerso* contexte) {
  const ReglagesFR* r = ReglagesFRDe(contexte);
  return r && r->AccepteDeuxGraphies();
}

bool EstReglageMajusculesNonAccentueesTolerees(const ContextePerso* contexte) {
  const ReglagesFR* r = ReglagesFRDe(contexte);
  return r && r->Booleen(reglages_fr::pos::kMajusculesTolererMajusculesNonAccentuees);
}

bool EstCensureDemandee(const ContextePerso* contexte) {
  // Asked for every dictionary answer of the lexical stage: the key is made once.
  static const std::string cle(kPrefMotsGrossiers);
  std::int32_t valeur = 0;
  // A failed read and a stored value other than 1, such as 2, both answer false.
  return contexte && contexte->DonneSourcePrefs().LisEntier(cle, valeur) && valeur == 1;
}
