// Article sections written later: the homonym notes and the synonym groups.
#include "articles/notes/convertisseur_note.h"
#include "articles/synonymes/convertisseur_synonymes_fr.h"
#include "kdt/a_ecrire.h"

void AjouteNotesHomonymes(InterfaceAnalex_MotResultat*, XMLGenerateurNoteImpl&) {
  VERBULE_A_ECRIRE(AjouteNotesHomonymes);
}

void XMLConvertisseurSynonymesFR::CorpsConv(XMLGenerateurSynonymesImpl&) {
  VERBULE_A_ECRIRE(XMLConvertisseurSynonymesFR::CorpsConv);
}
