// The framework's sentence-mode dictionary look-up: every form and locution
// of a dictionary that starts at a token start of a text, found in the
// dictionary's form automaton in one walk per token start.
//
// A token starts at a letter or digit that follows anything else (or the text
// start); a form ends where a token ends (before a non-letter, at the end of
// the text, or right after an apostrophe, as in "l'"). Case is ignored; a form
// whose spelling differs from the text in case costs 1. Under
// rdico::MalgrayLigature an «oe» or «ae» of the text also reads as «œ» or «æ»
// («soeur» finds «sœur»), at cost 1.
//
// Built and used on one thread. The forms it fills may be records the
// structure keeps (InterfaceRechercheDicoStructure::DonneFormesPourNo): the
// caller reads them and copies one before changing it.
#pragma once

#include <cstdint>

#include "kdt/chaine.h"
#include "verbule/recherche_dico.h"

class ContextePerso;

namespace lex {

// Cost limit of a tolerant look-up of a text of `longueur` characters.
std::uint8_t NombreErreurMaxSelonChaine(std::size_t longueur, int langue);

class AnalyseLexicale {
 public:
  // Fills `formes` with the forms of `texte`, each with its occurrence
  // (start, end) in the text, ordered by start then end.
  AnalyseLexicale(const ContextePerso* contexte, const rdico::InterfaceRechercheDico* recherche,
                  const rdico::InterfaceRechercheDicoStructure& structure, const kdt::ChaineN& texte,
                  const rdico::OptionsRechercheDico& options, int langue, rdico::ListeFormesDico& formes);
  std::size_t NbDebutsDeJeton() const { return debuts_; }

 private:
  std::size_t debuts_ = 0;
};

}  // namespace lex
