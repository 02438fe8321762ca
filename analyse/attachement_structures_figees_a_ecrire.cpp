// Least bodies of the fixed-structure queries: our lexicon's government
// lists (dictionary traits 2419-2422) give the governed words' numbers only,
// without the co-occurrence entry and conditions a structure attaches with,
// so no word answers with a structure.
#include "analyse/sarbre.h"
#include "kdt/a_ecrire.h"

CoocDico* SArbre::DemandeCoocAuMot(ContexteAnalyse*, SArbre*, Mot*, ResultatCooc*) {
  VERBULE_A_ECRIRE(SArbre::DemandeCoocAuMot);
  return nullptr;
}

CoocDico* SArbre::VerifieCoocAvec(ContexteAnalyse*, SArbre*, Mot*, std::uint16_t, ResultatCooc*) {
  VERBULE_A_ECRIRE(SArbre::VerifieCoocAvec);
  return nullptr;
}

SArbre* SArbre::RattacheAvecEntreeCooc(ContexteAnalyse*, SArbre*, std::uint16_t, CoocDico*, const TraitsLexicaux&, bool,
                                       std::uint16_t, const Regle*, Tas*, int) {
  VERBULE_A_ECRIRE(SArbre::RattacheAvecEntreeCooc);
  return nullptr;
}
