// Attribute and descriptor values of the dictionary (ValeurTrait): empty, an
// integer, a text, or a list of entries, each a typed key and a nested value;
// with their serialised form in the value area of the main dictionary file.
//
// Serialised value: byte kind (0 empty, 1 integer, 2 text, 3 list); 1: Elias
// integer; 2: string; 3: Elias count n then n entries, each a key then a
// nested value. Key: byte stored kind; 1: Elias integer (kind 1); 2: string
// (kind 3); 4: Elias code (kind 4); 5: two Elias codes (kind 5); 6: Elias
// integer then string (kind 2); any other byte: no key (kind 0).
//
// Values are plain value types (deep copies), used by one thread at a time.
#pragma once

#include <cstdint>
#include <vector>

#include "kdt/chaine.h"
#include "kdt/serialiseurs.h"

// One item of a flattened list value: a number (0 when the entry has none)
// and a text.
struct ItemValeurTrait {
  std::int64_t Nombre = 0;
  kdt::ChaineN Texte;
  bool operator==(const ItemValeurTrait&) const = default;
};
using ListeItemsValeurTrait = std::vector<ItemValeurTrait>;

// What a construction attribute's value names: a position in the error-type
// table, a number.
struct ConstructionValeurTrait {
  std::uint16_t PositionTypeErreur = 0;
  std::int32_t Nombre = 0;
};

class ValeurTrait {
 public:
  enum Type : std::uint32_t { kVide = 0, kEntier = 1, kTexte = 2, kListe = 3 };
  struct Entree;

  ValeurTrait() = default;
  static ValeurTrait Entier(std::int64_t v);
  static ValeurTrait Texte(kdt::ChaineN t);
  static ValeurTrait Liste(std::vector<Entree> entrees);

  Type Genre() const { return type_; }
  bool EstVide() const { return type_ == kVide; }
  std::int64_t ValeurEntiere() const { return entier_; }
  const kdt::ChaineN& ValeurTexte() const { return texte_; }
  const std::vector<Entree>& Entrees() const { return entrees_; }
  void Vide();
  void Affecte(const ValeurTrait& autre);
  // Empties the value and gives the storage of its text and of its entry
  // lists (nested ones too) to the thread's reserve, where the reading of the
  // next list values takes it (same threading as kdt::StockagesGardes).
  void GardeStockages() noexcept;

  bool ContientCode(std::uint16_t code) const;
  std::uint16_t PremierCode() const;
  std::int32_t PremierEntier() const;
  std::int32_t PremierEntierProfond() const;

  // Flattens a list value into items (integer keys in decimal, texts of
  // keys; nested lists after their entry, depth first). `drapeau`, when
  // given, is set when `code` is 3195 or an entry has the code 3195. Unless
  // `brut`, the usage-mark codes drop a trailing "[d]" from item texts.
  void DonneItems(std::uint16_t code, ListeItemsValeurTrait& items, bool brut, bool* drapeau) const;
  // Flattens a list value in place; the value is empty afterwards.
  void VersItems(ListeItemsValeurTrait& items, bool* drapeau);
  // For the construction codes 350, 365, 3186, 3187 and 4227: the second
  // entry's text and the record; both emptied first.
  void DonneConstruction(std::uint16_t code, kdt::ChaineN& texte, ConstructionValeurTrait& construction) const;

  bool operator==(const ValeurTrait& autre) const;

 private:
  Type type_ = kVide;
  std::int64_t entier_ = 0;
  kdt::ChaineN texte_;
  std::vector<Entree> entrees_;
};

struct ValeurTrait::Entree {
  enum TypeCle : std::uint32_t { kAucune = 0, kEntier = 1, kEntierEtTexte = 2, kTexte = 3, kCode = 4, kDeuxCodes = 5 };
  TypeCle typeCle = kAucune;
  std::int64_t entier = 0;
  kdt::ChaineN texte;
  std::uint16_t code1 = 0;
  std::uint16_t code2 = 0;
  ValeurTrait valeur;
  bool operator==(const Entree& autre) const = default;
};

// Defined once Entree is complete: they build and copy its vector.
inline void ValeurTrait::Vide() { *this = ValeurTrait(); }
inline void ValeurTrait::Affecte(const ValeurTrait& autre) { *this = autre; }

// Readers and writer of the serialised form. Reading raises the view's
// exception on damaged data (truncation, nesting deeper than 64, a count
// larger than the bytes left).
void LisValeurTrait(kdt::TamponMemoire& flux, ValeurTrait& valeur);
void LisCleEntree(kdt::TamponMemoire& flux, ValeurTrait::Entree& entree);
void EcrisValeurTrait(kdt::TamponEcriture& sortie, const ValeurTrait& valeur);
