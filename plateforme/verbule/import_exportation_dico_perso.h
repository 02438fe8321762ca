// The framework's importer of personal-dictionary words: reads the exchange
// text (content type 0) and adds its words to a personal dictionary.
//
// Exchange text: one word a line, ended by "\n" ("\r\n" accepted, empty
// lines passed over); tab-separated columns: the entered form, the name of
// its category in the language (the French module's "Nom", "Adj", "Verbe"…),
// then the language's own columns (for French: the four gender-number forms,
// or a verb's model; the semantic classes; the note).
//
// Every line is read and its word built before the dictionary is touched: a
// text that cannot be imported (unknown content type, a language no factory
// of the dictionary serves) changes nothing. An importer is used by one
// thread; it does not own the dictionary.
#pragma once

#include <string>

#include "kdt/chaine.h"

class ContextePerso;

namespace rdico {

class DicoPersoFichier;

struct ResultatImportDicoPerso {
  int importes = 0;
  // Lines whose word the language does not accept (unknown category, a word
  // it cannot make legal, fewer than two columns).
  int refuses = 0;
};

class ImportExportationDicoPerso {
 public:
  // `observateur`: progress observer of the framework; none here.
  ImportExportationDicoPerso(const ContextePerso* contexte, DicoPersoFichier& dico, const void* observateur = nullptr);
  // The language the imported words are created in (2: French).
  void MetsLangueDefaut(int langue) { langue_ = langue; }
  // Imports `texte` of content type `typeContenu` (0: the exchange text).
  // Raises ErreurDicoPerso for another type or a language the dictionary's
  // factory does not serve, nothing imported.
  ResultatImportDicoPerso ImporteChaine(const kdt::ChaineN& texte, int typeContenu);

 private:
  DicoPersoFichier& dico_;
  int langue_ = 2;
};

}  // namespace rdico
