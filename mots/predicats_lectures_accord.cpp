// Reading queries of the subject-verb agreement and the noun vetoes.
#include "mots/predicats_lectures_accord.h"

#include <vector>

#include "mots/morphologie.h"
#include "mots/mot.h"

// Answers questions about a reading's lexeme and narrows its person and number masks from its
// inflections. The lexeme queries answer false for a null reading, whereas the narrowing needs a
// real one and updates the caller's masks in place.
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

void PersonnesDesModesPersonnels(const Mot* m, std::uint8_t& personnes, std::uint8_t& nombres) {
  thread_local std::vector<std::uint8_t> flexions;
  m->DonneNosFlexions(flexions);
  std::uint8_t p = 0, n = 0, toutes = 0;
  for (std::uint8_t no : flexions) {
    std::uint8_t mode = 0, temps = 0, personne = 0, nombre = 0, g = 0, np = 0;
    DonneBitsFlexion(static_cast<int>(no) - kDecalageFlexionVerbe, mode, temps, personne, nombre, g, np);
    // Collected before the mood filter, so that imperative forms count towards coverage without
    // surviving in p.
    toutes |= personne;
    if (!(mode & (kModeIndicatif | kModeSubjonctif | kModeConditionnel))) continue;
    p |= personne;
    n |= nombre;
  }
  // With personnes 3, an indicative of person 1 and an imperative of person 2 give toutes 3 and p
  // 1, so personnes becomes 1.
  if (p && n && (toutes & personnes) == personnes) {
    personnes &= p;
    nombres &= n;
  }
}
