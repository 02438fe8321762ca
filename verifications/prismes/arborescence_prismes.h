// What the framework asks the module about prisms: the row of a module prism,
// the prism tree with the module's prisms hung into it, and the French guide
// article of a framework prism. Stateless over constant tables: any thread
// may call them; the tree is the caller's.
#pragma once

#include <cstdint>

#include "verbule/identifiants.h"

class ArborescencePrisme;
class Filtre;

// The row of a module prism; null for any other identifier.
const Filtre* DonneFiltreFR(IdPrisme id);
// Hangs every visible row of the table under its parent, in row order, makes
// `Accords` the initial prism, and puts `Accords`, `Genres` and
// `Rectifications` before framework prism 23.
void ConstruitArborescencePrismes(ArborescencePrisme* arborescence);
// The guide article (in `langue`) that explains framework prism `id`: number
// 0 for most of the framework prisms 0 to 304, and the null article
// (language 0, number 0) for any other identifier.
IdArticle TrouveArticlePrisme(IdPrisme id, std::int32_t langue);
