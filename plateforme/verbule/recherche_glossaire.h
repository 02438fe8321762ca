// The framework's glossary search asks a language object what depends on the
// language (stand-in of that interface): the form records of the entries it
// finds and the spelling-recovery callback of its tolerant look-up.
//
// The object holds nothing; every form it makes belongs to the caller. Any
// thread may use it.
#pragma once

#include <memory>

#include "kdt/automate.h"
#include "verbule/formes_dico_perso.h"
#include "verbule/recherche_dico.h"

namespace rdico {

class RechercheDicoGlossairePourLangue {
 public:
  virtual ~RechercheDicoGlossairePourLangue() = default;
  // The form of an entry (its canonical form) found as `trouve`.
  virtual std::shared_ptr<InfoFormeDico> CreeInfoFormePourEntree(const InfoFormeCanoniqueDicoPerso*& canonique,
                                                                 const kdt::AutomateAcycliqueMin::_Forme& trouve) = 0;
  // A form of the language with that spelling and nothing else.
  virtual std::shared_ptr<InfoFormeDico> CreeInfoFormePourChaine(const kdt::ChaineN& forme) = 0;
  virtual std::shared_ptr<InfoFormeCanoniqueDicoPerso> CreeInfoFormeCanonique() = 0;
  virtual kdt::RecuperationForme DonneRecuperationForme() = 0;
};

}  // namespace rdico
