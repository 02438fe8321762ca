// Labels of the grammatical category codes 0-762 in three forms, and the
// category families that carry gender and number.
//
// Constant tables built on first use (thread-safe statics); any thread.
#pragma once

#include <array>
#include <cstdint>

#include "constantes/groupes_categories.h"
#include "kdt/chaine.h"

using TableLibellesCategories = std::array<kdt::ChaineN, static_cast<std::size_t>(kNbCategories)>;

// Short ("adv."), abbreviated ("adv. interr.") and full ("adverbe
// interrogatif") labels; the empty text for a code without label.
const TableLibellesCategories& NomsCategoriesCourts();
const TableLibellesCategories& NomsCategoriesAbreges();
const TableLibellesCategories& NomsCategories();
// The label of a category in the table of `forme` (0 short, 1 abbreviated,
// 2 full); the empty text for a code out of range.
const kdt::ChaineN& LibelleCategorie(std::uint16_t categorie, int forme);

// The general category name of a short category label ("adj. f. pl." →
// "Adjectif"); "Autre" for a label not listed.
kdt::ChaineN DonneCategorieDepuisAbreviation(const kdt::ChaineN& abreviation);

// The 95 nominal categories (gender and number).
bool EstCategorieNominale(std::uint16_t categorie);
// Whether the full name of a category is a masculine noun.
bool EstCategorieAuNomMasculin(std::uint16_t categorie);
