// A text to be localised: UTF-8 text, message context and domain, each with
// its byte length (that of the std::string). An empty domain means the text
// is shown as it is. A default-constructed one is empty (no text, no context,
// no domain). Plain value type.
#pragma once

#include <string>

struct ChaineLocalisable {
  std::string texte;
  std::string texteSecondaire;  // message context of the catalogs
  std::string domaine;

  bool EstVide() const { return texte.empty(); }
};
