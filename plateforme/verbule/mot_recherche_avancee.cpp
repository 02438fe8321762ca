/*
 * Fills a result word from one dictionary form in a fixed sequence whose language-dependent steps
 * are the subclass's overrides, and copies the base fields for cloning.
 */
#include "verbule/mot_recherche_avancee.h"

#include <string>

kdt::ChaineN EtiquetteClasseDomaine(std::uint32_t classe) { return kdt::ChaineN(std::to_string(classe)); }

void MotRechercheAvanceeImpl::RemplisMotRechercheAvancee(const ContextePerso& contexte, rdico::InfoFormeDico& forme,
                                                         ResultatsRechercheAvanceePriveeCommun& resultats) {
  forme_ = forme.DonneForme();
  categ_ = forme.NoCateg();
  // Spelling and category are already set here, so the overrides can read or replace them.
  CompleteDepuisForme(forme);
  RemplisDomaines(contexte, forme, resultats);
  RemplisNiveauxDeLangue(contexte, forme, resultats);
  RemplisRectifications(contexte, forme, resultats);
}

void MotRechercheAvanceeImpl::CloneImpl(MotRechercheAvanceeImpl& vers) const {
  vers.categ_ = categ_;
  vers.forme_ = forme_;
  vers.drapeaux_ = drapeaux_;
  vers.valeursDynamiques_ = valeursDynamiques_;
}
