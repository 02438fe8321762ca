// The framework's generators of the short articles of a word (usage note,
// synonyms or antonyms, history) and the language-neutral frame of the
// synonyms converter.
//
// A generator owns the records it was given (deep copies); the caller that
// receives one owns it. One thread at a time.
#pragma once

#include <memory>
#include <vector>

#include "kdt/chaine.h"
#include "verbule/singletons_dicos.h"
#include "verbule/xml_generateur_ouvrage.h"

class InterfaceAnalexImpl;
class InterfaceAnalex_MotResultat;

// The usage-note article: the word's homograph link and its homonym notes.
class XMLGenerateurNoteImpl : public XMLGenerateurOuvrageImpl {
 public:
  using XMLGenerateurOuvrageImpl::XMLGenerateurOuvrageImpl;
  // The homonym notes written after the link, in order.
  std::vector<kdt::UniChaine> NotesHomonymes;
};

// The synonyms (or antonyms) article: groups of related words, each with
// its title.
class XMLGenerateurSynonymesImpl : public XMLGenerateurOuvrageImpl {
 public:
  struct Groupe {
    kdt::UniChaine titre;
    std::vector<kdt::UniChaine> mots;
  };
  XMLGenerateurSynonymesImpl(const ContextePerso& contexte, bool synonymes)
      : XMLGenerateurOuvrageImpl(contexte), synonymes_(synonymes) {}
  bool EstSynonymes() const { return synonymes_; }
  std::vector<Groupe> Groupes;

 private:
  bool synonymes_;
};

// The history article of a word: its history record, etymologies,
// etymological groups and remark, copied at construction. The word is the
// caller's and only read while the generator is built.
class XMLGenerateurHistoriqueImpl : public XMLGenerateurOuvrageImpl {
 public:
  XMLGenerateurHistoriqueImpl(const ContextePerso& contexte, InterfaceAnalexImpl* interface,
                              InterfaceAnalex_MotResultat* mot, const InfoHistorique& historique,
                              const std::vector<kdt::ChaineN>& etymologies, const std::vector<kdt::ChaineN>& groupes,
                              const kdt::ChaineN& remarque);
  const InfoHistorique& DonneHistorique() const { return historique_; }
  const std::vector<kdt::ChaineN>& DonneEtymologies() const { return etymologies_; }
  const std::vector<kdt::ChaineN>& DonneGroupesEtymologiques() const { return groupes_; }
  const kdt::ChaineN& DonneRemarque() const { return remarque_; }
  // Nothing to show: no history entry, etymology, group or remark.
  bool EstVide() const;

 private:
  InfoHistorique historique_;
  std::vector<kdt::ChaineN> etymologies_, groupes_;
  kdt::ChaineN remarque_;
};

// The frame of a synonyms converter: a language's converter specialises it;
// the generic generation serves words of dictionaries without synonyms of
// the language (an article without groups).
class XMLConvertisseurSynonymesML {
 public:
  XMLConvertisseurSynonymesML(const ContextePerso& contexte, bool synonymes)
      : contexte_(&contexte), synonymes_(synonymes) {}
  virtual ~XMLConvertisseurSynonymesML() = default;
  XMLConvertisseurSynonymesML(const XMLConvertisseurSynonymesML&) = delete;
  XMLConvertisseurSynonymesML& operator=(const XMLConvertisseurSynonymesML&) = delete;
  // The language's article (caller-owned).
  virtual std::unique_ptr<XMLGenerateurSynonymesImpl> Conv() = 0;
  // The generic article: the frame without groups (caller-owned).
  std::unique_ptr<XMLGenerateurSynonymesImpl> GenereSynonymesML() const {
    return std::make_unique<XMLGenerateurSynonymesImpl>(*contexte_, synonymes_);
  }
  bool EstSynonymes() const { return synonymes_; }
  const ContextePerso& DonneContextePerso() const { return *contexte_; }

 private:
  const ContextePerso* contexte_;
  bool synonymes_;
};
