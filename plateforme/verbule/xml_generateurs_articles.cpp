/*
 * Builds the history article's generator from copies of the record, both lists and the remark, so
 * those arguments may go once construction ends. The two unnamed pointers are not used.
 */
#include "verbule/xml_generateurs_articles.h"

XMLGenerateurHistoriqueImpl::XMLGenerateurHistoriqueImpl(const ContextePerso& contexte, InterfaceAnalexImpl*,
                                                         InterfaceAnalex_MotResultat*, const InfoHistorique& historique,
                                                         const std::vector<kdt::ChaineN>& etymologies,
                                                         const std::vector<kdt::ChaineN>& groupes,
                                                         const kdt::ChaineN& remarque)
    : XMLGenerateurOuvrageImpl(contexte),
      historique_(historique),
      etymologies_(etymologies),
      groupes_(groupes),
      remarque_(remarque) {}

// One non-empty part makes this false; of the history record only its entries count.
bool XMLGenerateurHistoriqueImpl::EstVide() const {
  return historique_.entrees.empty() && etymologies_.empty() && groupes_.empty() && remarque_.EstVide();
}
