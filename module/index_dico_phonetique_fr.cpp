/*
 * Builds the framework's phonetic index over the shared Huffman code for French phonetic strings
 * and answers with the shared French phonetic utilities.
 */
#include "module/index_dico_phonetique_fr.h"

#include "dico/huffman/codes_huffman.h"
#include "phonetique/utilitaire_phonetique_fr.h"

namespace dicophono {

IndexDicoPhonetiqueFR::IndexDicoPhonetiqueFR(const kdt::TamponMemoire& flux)
    : IndexDicoPhonetique(flux, *CodeHuffmanUniChainePhonetiqueFR::Partagee()) {}

UtilitairePhonetique* IndexDicoPhonetiqueFR::DonneUtilitairePhonetique() const {
  return UtilitairePhonetiqueFR::Commun();
}

}  // namespace dicophono
