/*
 * Turns a command's declared options into typed variables. Each declaration of an option appends
 * an entry holding an untyped pointer and a kind; Analyse then walks the arguments once, finds the
 * entry through Trouve and hands the text to Applique, which checks it and casts the pointer by
 * kind. A refusal goes straight back up as an exit code, so option targets written before it keep
 * their new values, while the positional target is written only at the very end. Declarations must
 * come before Analyse.
 */
#include "options.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>

OptionsCommande::OptionsCommande(std::string nom, std::string usage, std::string details)
    : nom_(std::move(nom)), usage_(std::move(usage)), details_(std::move(details)) {}

OptionsCommande& OptionsCommande::Drapeau(const std::string& nom, bool* cible) {
  options_.push_back({nom, Genre::kDrapeau, cible, {}});
  return *this;
}

OptionsCommande& OptionsCommande::Valeur(const std::string& nom, std::string* cible,
                                         std::vector<std::string> acceptees) {
  options_.push_back({nom, Genre::kValeur, cible, std::move(acceptees)});
  return *this;
}

OptionsCommande& OptionsCommande::Valeurs(const std::string& nom, std::vector<std::string>* cible) {
  options_.push_back({nom, Genre::kValeurs, cible, {}});
  return *this;
}

OptionsCommande& OptionsCommande::Entier(const std::string& nom, long min, long max, long* cible) {
  options_.push_back({nom, Genre::kEntier, cible, {}, min, max});
  return *this;
}

OptionsCommande& OptionsCommande::Entiers(const std::string& nom, long min, long max, std::vector<long>* cible) {
  options_.push_back({nom, Genre::kEntiers, cible, {}, min, max});
  return *this;
}

OptionsCommande& OptionsCommande::Positionnels(std::size_t min, std::size_t max, std::vector<std::string>* cible) {
  minPositionnels_ = min;
  maxPositionnels_ = max;
  positionnels_ = cible;
  return *this;
}

OptionsCommande& OptionsCommande::ArretAuPremierPositionnel(std::vector<std::string>* reste) {
  reste_ = reste;
  return *this;
}

OptionsCommande& OptionsCommande::Alias(const std::string& alias, const std::string& nom) {
  alias_.emplace_back(alias, nom);
  return *this;
}

// Aliases are searched first and resolved by a recursive call, so an alias may point to another
// alias but must not lead back to itself. The pointer returned goes into options_ and holds only
// until the next declaration, which may move the entries.
OptionsCommande::Option* OptionsCommande::Trouve(const std::string& nom) {
  for (const auto& [alias, cible] : alias_)
    if (alias == nom) return Trouve(cible);
  for (Option& o : options_)
    if (o.nom == nom) return &o;
  return nullptr;
}

int OptionsCommande::Refuse(const std::string& message) const {
  std::fprintf(stderr, "%s : %s\nusage : %s\n(%s --help : l’aide)\n", nom_.c_str(), message.c_str(), usage_.c_str(),
               nom_.c_str());
  return 2;
}

void OptionsCommande::AfficheAide() const {
  std::printf("usage : %s\n", usage_.c_str());
  if (!details_.empty()) std::printf("%s%s", details_.c_str(), details_.back() == '\n' ? "" : "\n");
}

std::optional<int> OptionsCommande::Applique(Option& o, const std::string& valeur) {
  // An option and its aliases reach the same entry, so they share vue. Flags and list kinds may
  // come again: a flag is just set to true once more, a list grows.
  if (o.vue && (o.genre == Genre::kValeur || o.genre == Genre::kEntier))
    return Refuse("l’option " + o.nom + " est donnée deux fois");
  o.vue = true;
  switch (o.genre) {
    case Genre::kDrapeau:
      *static_cast<bool*>(o.cible) = true;
      return std::nullopt;
    case Genre::kValeur: {
      if (!o.acceptees.empty()) {
        bool acceptee = false;
        std::string liste;
        for (const std::string& a : o.acceptees) {
          acceptee = acceptee || a == valeur;
          liste += (liste.empty() ? "" : ", ") + a;
        }
        if (!acceptee) return Refuse("valeur « " + valeur + " » refusée pour " + o.nom + " (" + liste + ")");
      }
      *static_cast<std::string*>(o.cible) = valeur;
      return std::nullopt;
    }
    case Genre::kValeurs:
      static_cast<std::vector<std::string>*>(o.cible)->push_back(valeur);
      return std::nullopt;
    case Genre::kEntier:
    case Genre::kEntiers: {
      errno = 0;
      char* fin = nullptr;
      const long n = std::strtol(valeur.c_str(), &fin, 10);
      // strtol turns an empty text into 0 with fin at its end, hence the separate test. An
      // overflow is clamped to the limits of long, which could lie within [min, max], so errno
      // decides; it is reset beforehand because strtol does not clear it. "12a" stops at "a" and
      // is refused.
      if (valeur.empty() || *fin != '\0' || errno == ERANGE || n < o.min || n > o.max)
        return Refuse(o.nom + " attend un nombre de " + std::to_string(o.min) + " à " + std::to_string(o.max) + " (« " +
                      valeur + " »)");
      if (o.genre == Genre::kEntier)
        *static_cast<long*>(o.cible) = n;
      else
        static_cast<std::vector<long>*>(o.cible)->push_back(n);
      return std::nullopt;
    }
  }
  return std::nullopt;
}

std::optional<int> OptionsCommande::Analyse(const std::vector<std::string>& arguments) {
  std::vector<std::string> positionnels;
  bool finOptions = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    // Text with a single dash counts as an option only when it is -h or a declared name or alias.
    // The whole text is looked up, so with -f declared, "-f" is an option but "-f=x" is
    // positional.
    const bool option = !finOptions && a.size() > 1 && a[0] == '-' && (a[1] == '-' || a == "-h" || Trouve(a));
    if (!option) {
      if (reste_) {
        reste_->assign(arguments.begin() + static_cast<std::ptrdiff_t>(i), arguments.end());
        return std::nullopt;
      }
      positionnels.push_back(a);
      continue;
    }
    if (a == "--") {
      finOptions = true;
      continue;
    }
    if (a == "--help" || a == "-h") {
      AfficheAide();
      return 0;
    }
    // Only the first "=" splits: --perso=a=b gives the value "a=b". Without one, egal is npos and
    // substr takes the whole argument.
    const std::size_t egal = a.find('=');
    const std::string nom = a.substr(0, egal);
    Option* o = Trouve(nom);
    if (!o) return Refuse("argument inattendu « " + nom + " »");
    if (o->genre == Genre::kDrapeau) {
      if (egal != std::string::npos) return Refuse("l’option " + nom + " ne prend pas de valeur");
      if (auto code = Applique(*o, std::string())) return code;
      continue;
    }
    std::string valeur;
    if (egal != std::string::npos) {
      valeur = a.substr(egal + 1);
    } else if (i + 1 < arguments.size()) {
      // The next argument is taken as it stands, even when it looks like an option: in "--perso
      // --json", the value is "--json".
      valeur = arguments[++i];
    } else {
      return Refuse("argument inattendu « " + nom + " » : une valeur doit suivre");
    }
    if (auto code = Applique(*o, valeur)) return code;
  }
  if (reste_) {
    reste_->clear();
    return std::nullopt;
  }
  // The maximum stays 0 unless Positionnels was called. The index maxPositionnels_ is the first
  // argument in excess: with a maximum of 4, the fifth.
  if (positionnels.size() > maxPositionnels_)
    return Refuse(maxPositionnels_ == 0 ? "argument inattendu « " + positionnels.front() + " »"
                                        : "argument en trop « " + positionnels[maxPositionnels_] + " »");
  if (positionnels.size() < minPositionnels_) return Refuse("argument manquant");
  if (positionnels_) *positionnels_ = std::move(positionnels);
  return std::nullopt;
}
