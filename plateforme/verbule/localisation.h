// Localised texts of the framework: gettext catalogs looked up by domain.
//
// A domain is registered with the base of its catalog resource names; the
// catalog of a language is "<base><Code>.mo" (codes "Fr", "En", "En_CA" for
// the interface languages "fr", "en", "en_CA"), read from the Qt resource
// system or the file system. A text missing from the catalog, an unknown
// domain or an unreadable catalog give the source text back. Thread-safe.
#pragma once

#include <string>

#include "kdt/chaine.h"

namespace Localisation {

void EnregistreDomaine(const std::string& domaine, const std::string& baseRessource);
// The translation of `texte` (a source text in UTF-8) for the interface language.
kdt::ChaineN Traduis(const std::string& langue, const std::string& domaine, const std::string& texte);
// Number of messages of a domain's catalog for a language (0 when absent).
std::size_t NbMessages(const std::string& langue, const std::string& domaine);
// Code of the catalog of an interface language ("en_CA" gives "En_CA").
std::string CodeCatalogue(const std::string& langue);

}  // namespace Localisation
