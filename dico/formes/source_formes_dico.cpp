#include "dico/formes/source_formes_dico.h"

#include "verbule/contexte_perso.h"
#include "verbule/recherche_dico.h"

namespace rdico {

const SourceFormesDico* SourceFormesDico::De(const ContextePerso* contexte) {
  return contexte ? dynamic_cast<const SourceFormesDico*>(contexte->DonneRechercheDicoLangue(1)) : nullptr;
}

}  // namespace rdico
