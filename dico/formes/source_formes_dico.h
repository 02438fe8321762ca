// What the form records ask of the main dictionary: a word's record by its
// number, a form's spelling by its number, and all the records of a form.
// The dictionary search implements it; the records find it through the
// context, so this layer needs nothing of the search's own headers.
//
// Read-only: its queries may run on several threads at once. The records it
// appends are new objects owned by the caller.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "dico/formes/info_forme_dico_francais.h"
#include "kdt/chaine.h"
#include "verbule/source_formes_abs.h"

class ContextePerso;

namespace rdico {

class SourceFormesDico : public SourceFormesAbs {
 public:
  virtual ~SourceFormesDico() = default;
  // The spelling of a form number; null string when unknown.
  virtual kdt::ChaineN DonneFormePourNo(std::uint32_t noForme) const = 0;
  // The record of a word number; false when unknown.
  virtual bool DonneInfoFormePourNoMot(std::uint32_t noMot, std::shared_ptr<InfoFormeDicoFrancais>& sortie) const = 0;
  // Appends every record of a form number spelled `graphie`.
  virtual void DonneInfosFormeCompletes(std::uint32_t noForme, std::vector<InfoFormeFR>& liste,
                                        const kdt::ChaineN& graphie) const = 0;

  // The main French dictionary of a context, or null (no context, no
  // dictionary, or one that cannot be read); the context found it when the
  // dictionary was installed.
  static const SourceFormesDico* De(const ContextePerso* contexte);
};

}  // namespace rdico
