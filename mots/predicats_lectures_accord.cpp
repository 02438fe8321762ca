// Reading queries of the subject-verb agreement and the noun vetoes.
#include "mots/predicats_lectures_accord.h"

#include "mots/mot.h"

bool ATraitAvecValeurs(const Mot* m, typTrait trait) {
  Lexie* lexie = m ? m->DonneLexie() : nullptr;
  ValeurAttribut v;
  return lexie && m->ATrait(trait) && lexie->TrouveAttribut(trait, &v) && v.Genre() == ValeurTrait::kListe &&
         !v.Entrees().empty();
}

bool ALexieAnnexe(const Mot* m) { return m && m->LexieAObjetLie(); }

bool ALexieDrapeau0(const Mot* m, bool) {
  const Lexie* lexie = m ? m->DonneLexie() : nullptr;
  return lexie && lexie->ADrapeau(0);
}
