// The French synonyms converter: the synonyms (or antonyms) article of a
// word of the main French dictionary, over the framework's synonyms frame.
//
// Built on the caller's stack for one request, or on the heap for the
// framework, which then owns it; the generator it returns belongs to the
// caller. One thread.
#pragma once

#include <map>
#include <memory>

#include "kdt/chaine.h"
#include "verbule/xml_generateurs_articles.h"

class InterfaceAnalexImpl;

class XMLConvertisseurSynonymesFR : public XMLConvertisseurSynonymesML {
 public:
  XMLConvertisseurSynonymesFR(const ContextePerso& contexte, InterfaceAnalex_MotResultat* mot, bool synonymes,
                              InterfaceAnalexImpl* interface, const kdt::UniChaine& options,
                              const std::map<kdt::UniChaine, kdt::UniChaine>& table);
  // The French article of the word: its link, then its synonym groups.
  std::unique_ptr<XMLGenerateurSynonymesImpl> Conv() override;
  InterfaceAnalex_MotResultat* DonneMot() const { return mot_; }
  InterfaceAnalexImpl* DonneInterface() const { return interface_; }
  const kdt::UniChaine& DonneOptions() const { return options_; }
  const std::map<kdt::UniChaine, kdt::UniChaine>& DonneTable() const { return table_; }

 private:
  // The article body: the synonym groups of the word (or its antonym groups).
  void CorpsConv(XMLGenerateurSynonymesImpl& generateur);
  InterfaceAnalex_MotResultat* mot_;
  InterfaceAnalexImpl* interface_;
  kdt::UniChaine options_;
  std::map<kdt::UniChaine, kdt::UniChaine> table_;
};
