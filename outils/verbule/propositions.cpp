/*
 * Gives the host what proposed readings need: the data folder, the source of inflected spellings
 * and a trigram test backed by a table from that folder.
 */
#include "propositions.h"

#include <memory>

#include "analex/services_propositions.h"
#include "dico/donnees_annexes/donnees_trigrammes.h"
#include "dico/donnees_annexes/flexions_variantes_francais.h"
#include "dico/formes/graphies_flexion.h"
#include "kdt/chemin.h"
#include "verbule/emplacement_fichiers.h"
#include "verbule/noms_fichiers.h"

void InstalleServicesPropositionsHote(const std::string& donnees) {
  // Proposed readings take their inflected forms from the data folder.
  EmplacementFichiers::MetsRepertoireDonnees(kdt::UniChemin(donnees));
  rdico::InstalleSourceGraphiesFlexion(&SourceGraphiesFlexionFR());
  std::shared_ptr<const DonneesTrigrammeProximitayFR> table;
  try {
    table = std::make_shared<DonneesTrigrammeProximitayFR>(kdt::UniChemin(donnees + "/Dicos/" + KNomTrigramme));
  } catch (...) {
    // A table that fails to load is not fatal: empty services are installed instead.
    InstalleServicesPropositions({});
    return;
  }
  // The lambda's copy of the shared_ptr keeps the table alive after this function returns.
  InstalleServicesPropositions({[table](const char16_t* texte, std::int32_t i, char16_t c) {
    return table->EstTrigrammePossible(texte, i, c);
  }});
}
