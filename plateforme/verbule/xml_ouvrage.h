// The framework's XML of the dictionary articles: the element of one usage
// mark. Pure functions; any thread.
#pragma once

#include <cstdint>

#include "kdt/chaine.h"

// The framework's record of one usage mark of an article, filled by the
// language module.
struct MarqueOuvrage {
  std::uint16_t no = 0;
  kdt::ChaineN abreviation;
  kdt::ChaineN titre;
};

// <marque no="N" abrege="ABBREVIATION">TITLE</marque>, the texts escaped for XML.
kdt::ChaineN DonneXMLMarque(const MarqueOuvrage& marque);
// The text with &, <, > and " written as entities.
kdt::ChaineN EchappeXML(const kdt::ChaineN& texte);
