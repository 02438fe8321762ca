// The framework's personal dictionary kept in a file: its words (canonical
// forms created by a language's factory), searched by the lexical analysis,
// read from and saved to a text file of our own.
//
// File format (UTF-8, one record a line, fields separated by tabs; in a text
// a backslash, tab, line feed and carriage return are written \\ \t \n \r):
//   VerbuleDicoPerso<TAB>1                     first line: name and version
//   mot<TAB>id<TAB>langue<TAB>categorie<TAB>forme<TAB>vedette<TAB>base
//   trait<TAB>numero<TAB>valeur                the traits of the last word
//   chaine<TAB>numero<TAB>texte                its text traits
//   flexion<TAB>type<TAB>texte                 its inflected forms, in order
//   fin<TAB>nombre de mots                     last line
// Lines starting with # and empty lines are passed over. A file without its
// last line (truncated), with an unknown record, a bad number or a language
// no factory accepts is refused whole.
//
// Saving writes a temporary file beside the target and renames it over the
// target: a crash or a failed write leaves the previous file as it was.
//
// Changed on one thread (Ajoute, Retire, Lis); the searches of a dictionary
// installed in a context may then run on several threads at once.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kdt/chemin.h"
#include "kdt/exceptions.h"
#include "verbule/dico_perso.h"
#include "verbule/formes_dico_perso.h"

namespace rdico {

// A personal-dictionary file that cannot be read or written: its message
// names the file and the reason (and the line).
class ErreurDicoPerso : public kdt::exceptions::Exception {
 public:
  using kdt::exceptions::Exception::Exception;
};

class DicoPersoFichier : public RechercheDicoPerso {
 public:
  explicit DicoPersoFichier(std::shared_ptr<const CreationInfoFormeCanoniqueDicoPerso> fabrique);

  const std::vector<std::shared_ptr<InfoFormeCanoniqueDicoPerso>>& Mots() const { return mots_; }
  const std::shared_ptr<const CreationInfoFormeCanoniqueDicoPerso>& Fabrique() const { return fabrique_; }
  // Makes this the dictionary of the file `chemin` named `nom`: the file's
  // words when it exists (nothing of it is lost), else none, and saves it.
  // False with the reason in `message` when the file cannot be read or
  // written (the words then unchanged).
  bool Nouveau(const kdt::UniChemin& chemin, const kdt::ChaineN& nom, kdt::ChaineN& message);
  const kdt::ChaineN& Nom() const { return nom_; }
  // Adds a word (it gets the next identifier), replacing a word of the same
  // language, category and entered form; returns the word kept.
  std::shared_ptr<InfoFormeCanoniqueDicoPerso> Ajoute(std::shared_ptr<InfoFormeCanoniqueDicoPerso> mot);
  // Removes the words of that entered form; their number.
  std::size_t Retire(const kdt::ChaineN& forme);
  // The words of that entered form or inflected form.
  std::vector<std::shared_ptr<InfoFormeCanoniqueDicoPerso>> Cherche(const kdt::ChaineN& texte) const;
  // Re-reads the spellings after a word was changed in place.
  void Reindexe();

  // Replaces the words by those of the file; an absent file gives an empty
  // dictionary when `absentVide`. Raises ErreurDicoPerso, the words unchanged.
  void Lis(const kdt::UniChemin& chemin, bool absentVide = true);
  // Saves the words; raises ErreurDicoPerso, the previous file intact.
  void Enregistre(const kdt::UniChemin& chemin) const;
  // The file's text, and the words read from a text (`nom` names it in errors).
  std::string EnTexte() const;
  void DepuisTexte(const std::string& texte, const std::string& nom);

  void DonneMots(const kdt::ChaineN& texte, const OptionsRechercheDico& options,
                 std::vector<ResultatDicoPerso>& resultats) const override;
  bool DonneFormeCanonique(std::int32_t noMot, FormeCanoniqueDicoPerso& sortie) const override;
  std::shared_ptr<const InfoFormeCanoniqueDicoPerso> DonneInfoFormeCanonique(std::int32_t noMot) const override;

 private:
  std::shared_ptr<const CreationInfoFormeCanoniqueDicoPerso> fabrique_;
  std::vector<std::shared_ptr<InfoFormeCanoniqueDicoPerso>> mots_;
  std::vector<GraphieDicoPerso> graphies_;
  std::uint32_t prochainId_ = 1;
  kdt::ChaineN nom_;
};

}  // namespace rdico
