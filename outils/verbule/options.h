// The option parser shared by the host's commands (and by the host itself
// for the options before the command's name).
//
// A command declares its options once (flags, options with a value, integer
// options, the positional arguments it takes) and parses its arguments with
// Analyse. Options are "--nom" or "--nom=valeur" / "--nom valeur"; "--" ends
// the options (what follows is positional, even when it starts with "-");
// a lone "-" and text starting with one "-" are positional. Refused, with a
// message on standard error and exit code 2: an unknown option, a value
// missing, not among the accepted ones or out of range, an option given twice
// that takes one value, too many or too few positional arguments. "--help"
// (or "-h") prints the usage on standard output and gives exit code 0.
//
// The targets given to the declarations must outlive Analyse. One parser per
// invocation, on the host's thread.
#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <string>
#include <vector>

class OptionsCommande {
 public:
  // `nom` prefixes the messages ("verbule analex"); `usage` is the line
  // printed after "usage : " (without the program's name), `details` the
  // lines that follow it in the help.
  OptionsCommande(std::string nom, std::string usage, std::string details = std::string());

  // --nom: sets *cible to true.
  OptionsCommande& Drapeau(const std::string& nom, bool* cible);
  // --nom VALEUR, at most once; `acceptees` lists the accepted values (any
  // value when empty).
  OptionsCommande& Valeur(const std::string& nom, std::string* cible, std::vector<std::string> acceptees = {});
  // --nom VALEUR, repeatable; the values in the order given.
  OptionsCommande& Valeurs(const std::string& nom, std::vector<std::string>* cible);
  // `alias` names the option `nom` declared before (a short name, "-f" for
  // "--fichier"): both spell the same option, given at most as often.
  OptionsCommande& Alias(const std::string& alias, const std::string& nom);
  // --nom N, N an integer of [min, max]; at most once.
  OptionsCommande& Entier(const std::string& nom, long min, long max, long* cible);
  // --nom N, repeatable.
  OptionsCommande& Entiers(const std::string& nom, long min, long max, std::vector<long>* cible);
  // From `min` to `max` positional arguments, in *cible.
  OptionsCommande& Positionnels(std::size_t min, std::size_t max, std::vector<std::string>* cible);
  // Stops at the first positional argument: it and all that follow go to
  // *reste unparsed (the host's options before the command's name).
  OptionsCommande& ArretAuPremierPositionnel(std::vector<std::string>* reste);

  // Parses `arguments`. Returns nothing when the command goes on, otherwise
  // its exit code: 0 after --help, 2 after a refusal.
  std::optional<int> Analyse(const std::vector<std::string>& arguments);

  // Prints "usage : <usage>" on standard error (for refusals found later by
  // the command itself) and returns 2.
  int Refuse(const std::string& message) const;
  void AfficheAide() const;

 private:
  enum class Genre { kDrapeau, kValeur, kValeurs, kEntier, kEntiers };
  struct Option {
    std::string nom;
    Genre genre;
    void* cible;
    std::vector<std::string> acceptees;
    long min = 0, max = 0;
    bool vue = false;
  };
  Option* Trouve(const std::string& nom);
  std::optional<int> Applique(Option& o, const std::string& valeur);

  std::string nom_, usage_, details_;
  std::vector<Option> options_;
  std::vector<std::pair<std::string, std::string>> alias_;  // (alias, option's name)
  std::size_t minPositionnels_ = 0, maxPositionnels_ = 0;
  std::vector<std::string>* positionnels_ = nullptr;
  std::vector<std::string>* reste_ = nullptr;
};
