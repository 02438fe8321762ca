/*
 * Keeps one process-wide utility object, made on demand and dropped on request under the same
 * mutex, and creates converters that hold no link to it.
 */
#include "phonetique/utilitaire_phonetique_fr.h"

#include <mutex>

#include "phonetique/convertisseur_phonetique.h"

namespace dicophono {
namespace {
std::mutex mutexUtilitaire;
UtilitairePhonetiqueFR* utilitaire = nullptr;
}  // namespace

UtilitairePhonetiqueFR* UtilitairePhonetiqueFR::Commun() {
  std::lock_guard<std::mutex> verrou(mutexUtilitaire);
  if (!utilitaire) utilitaire = new UtilitairePhonetiqueFR();
  return utilitaire;
}

void UtilitairePhonetiqueFR::Libere() {
  std::lock_guard<std::mutex> verrou(mutexUtilitaire);
  // Pointers obtained earlier from Commun dangle from here on; the null set next lets a later call
  // build a new object.
  delete utilitaire;
  utilitaire = nullptr;
}
ConvertisseurPhonetiqueAPF* UtilitairePhonetiqueFR::CreeConvertisseurPhonetique(const ContextePerso& contexte) const {
  return new ConvertisseurPhonetiqueAPF(contexte);
}
}  // namespace dicophono

namespace rdicophon {
void LibereDonneesGenerationPhonetique() {}
}  // namespace rdicophon
