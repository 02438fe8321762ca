// The framework's XML of the dictionary articles: the element of one usage
// mark. Pure functions; any thread.
#pragma once

#include <cstdint>

#include "kdt/chaine.h"

// <marque no="N" abrege="ABBREVIATION">TITLE</marque>, the texts escaped for XML.
kdt::ChaineN DonneXMLMarque(std::uint16_t marque, const kdt::ChaineN& abreviation, const kdt::ChaineN& titre);
// The text with &, <, > and " written as entities.
kdt::ChaineN EchappeXML(const kdt::ChaineN& texte);
