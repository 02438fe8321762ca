// The settings sets and profiles of the French settings as constant tables:
// one row per setting, one value per set or profile (generated from the
// settings-set and profile tables).
#pragma once

#include <cstddef>
#include <cstdint>

#include "reglages/table_declarations.h"

namespace reglages_fr {

enum class GenreValeurJeu : std::uint8_t { Aucune, Booleen, Entier, Expression };

// Conditional values of the sets (see conditions_jeux.h).
enum class CodeExpression : int { R1, R2, R3, Q, F1, F2, F3, O1, O2, O3, O4, O5, S };

struct ValeurJeu {
  GenreValeurJeu genre;
  int valeur;  // boolean, integer or CodeExpression
};

enum ColonneJeu : int { kJeuInitial, kJeuParPanneau, kJeuMaximal, kJeuMinimal, kJeuIntermediaire, kJeuTolerant };

struct LigneJeu {
  PositionReglage position;
  const char* cle;
  ValeurJeu valeurs[6];  // by ColonneJeu
};

enum ColonneProfil : int { kProfilQuebecComplet, kProfilSansRegion, kProfilAllege, kProfilQuebecTypographieAllegee };

struct LigneProfil {
  PositionReglage position;
  const char* cle;
  ValeurJeu valeurs[4];  // by ColonneProfil
};

extern const LigneJeu kLignesJeux[];
extern const std::size_t kNbLignesJeux;
extern const LigneProfil kLignesProfils[];
extern const std::size_t kNbLignesProfils;

}  // namespace reglages_fr
