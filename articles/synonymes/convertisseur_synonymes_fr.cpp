/*
 * Takes the generator from the base class's GenereSynonymesML, then adds the word's link before
 * CorpsConv fills in the body.
 */
#include "articles/synonymes/convertisseur_synonymes_fr.h"

#include "verbule/interface_analex.h"

// The options and the table are copied into members; the word and the interface stay raw pointers,
// so both must outlive their use here.
XMLConvertisseurSynonymesFR::XMLConvertisseurSynonymesFR(const ContextePerso& contexte,
                                                         InterfaceAnalex_MotResultat* mot, bool synonymes,
                                                         InterfaceAnalexImpl* interface, const kdt::UniChaine& options,
                                                         const std::map<kdt::UniChaine, kdt::UniChaine>& table)
    : XMLConvertisseurSynonymesML(contexte, synonymes), mot_(mot), interface_(interface), options_(options),
      table_(table) {}

std::unique_ptr<XMLGenerateurSynonymesImpl> XMLConvertisseurSynonymesFR::Conv() {
  std::unique_ptr<XMLGenerateurSynonymesImpl> g = GenereSynonymesML();
  // A null word gives back the base frame as it is.
  if (mot_) {
    g->MotHomographePourLien.Texte = mot_->ChaineMot();
    g->MotHomographePourLien.MetsGraphie(mot_->ChaineMotSansAffixes(), mot_->Prefixe(), mot_->Suffixe());
    CorpsConv(*g);
  }
  return g;
}
