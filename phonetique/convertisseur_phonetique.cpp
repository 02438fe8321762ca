#include "phonetique/convertisseur_phonetique.h"

namespace dicophono {
ConvertisseurPhonetiqueAPF::ConvertisseurPhonetiqueAPF(const ContextePerso&) {}
ConvertisseurPhonetiqueAPF::~ConvertisseurPhonetiqueAPF() = default;
}  // namespace dicophono

namespace rdicophon {
DonneesGenerationPhonetiqueFR* DonneesGenerationPhonetiqueFR::Cree() { return nullptr; }
}  // namespace rdicophon
