#include "dico/recherche_dico_grimoire_francais.h"

namespace rdico {
RechercheDicoGrimoireFrancais::RechercheDicoGrimoireFrancais(const ContextePerso&, std::array<kdt::UniChemin, 7> fichiers)
    : fichiers_(std::move(fichiers)) {}
}  // namespace rdico
