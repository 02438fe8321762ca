// Least bodies of the conjugation article, written later.
#include "articles/conjugaisons/generateur_conjugaisons_fr.h"
#include "kdt/a_ecrire.h"

// The participle-agreement options of a compound table: none written yet.
void XMLGenerateurConjugaisonsImplFR::GenereXMLOptionsAccord(const std::vector<OptionAccordDuParticipePassay>&,
                                                             const OptionAccordDuParticipePassay&, int) {
  VERBULE_A_ECRIRE(GenereXMLOptionsAccord);
}
