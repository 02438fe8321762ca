/*
 * Hands the converted path to a temporary rdico::EcrivainInfosMots, which does the writing.
 */
#include "dico/ecriture/ecrivain_infos_mots.h"
#include "outils/lexique/ecrits_articles.h"

namespace lexique {

void EcritInfosMots(const std::string& chemin) { rdico::EcrivainInfosMots().Ecris(kdt::UniChemin(chemin)); }

}  // namespace lexique
