#include "dico/formes/source_formes_dico.h"

#include "verbule/contexte_perso.h"

namespace rdico {

const SourceFormesDico* SourceFormesDico::De(const ContextePerso* contexte) {
  // This interface is the only one deriving from the framework's handle.
  return contexte ? static_cast<const SourceFormesDico*>(contexte->DonneSourceFormesFrancais()) : nullptr;
}

}  // namespace rdico
