/*
 * Builds, queries, reads and writes values that are trees: a list holds entries, and each entry
 * holds a nested value. Reading goes down by mutual recursion, LisValeur calling LisEntrees for a
 * list and LisEntrees calling LisCleEntree then LisValeur for each entry, with the depth passed
 * along. EcrisValeurTrait makes the same walk, so a change of format must touch both sides. Entry
 * vectors are drawn from a reserve when read, and GardeStockages returns them there.
 */
#include "dico/formes/valeur_trait.h"

#include "kdt/stockages_gardes.h"
#include "kdt/textes_gardes.h"

namespace {
// The outermost value has depth 0, so a value at depth 64 is still read and one at depth 65 raises
// before its kind byte is read.
constexpr int kProfondeurMax = 64;
using kdt::SerialiseurVarElias::Lis64;
using ListesGardees = kdt::StockagesGardes<std::vector<ValeurTrait::Entree>>;

void LisValeur(kdt::TamponMemoire& flux, ValeurTrait& valeur, int profondeur);

void LisEntrees(kdt::TamponMemoire& flux, std::vector<ValeurTrait::Entree>& entrees, int profondeur) {
  std::uint64_t n = Lis64(flux);
  // Each entry takes at least two bytes (key kind, value kind).
  if (n > flux.Restant() / 2) flux.Endommage("liste de " + std::to_string(n) + " entrées au-delà de la fin");
  // The count has been checked by now, so a damaged one cannot cause a huge allocation: with 10
  // bytes left, at most 5 entries pass. A kept storage is taken before resize so that its capacity
  // can serve.
  ListesGardees::Reprends(entrees, static_cast<std::size_t>(n));
  entrees.resize(static_cast<std::size_t>(n));
  for (auto& e : entrees) {
    LisCleEntree(flux, e);
    LisValeur(flux, e.valeur, profondeur + 1);
  }
}

void LisValeur(kdt::TamponMemoire& flux, ValeurTrait& valeur, int profondeur) {
  if (profondeur > kProfondeurMax) flux.Endommage("valeur imbriquée trop profondément");
  std::uint8_t k = flux.LisOctet();
  switch (k) {
    case 1:
      // Signed numbers travel as unsigned 64-bit ones; this cast undoes the writer's, so -1 comes
      // back as -1.
      valeur = ValeurTrait::Entier(static_cast<std::int64_t>(Lis64(flux)));
      break;
    case 2: {
      kdt::ChaineN texte;  // on a kept buffer: GardeStockages gives it back
      kdt::SerialiseChaine::Lis(flux, texte);
      valeur = ValeurTrait::Texte(std::move(texte));
      break;
    }
    case 3: {
      std::vector<ValeurTrait::Entree> entrees;
      LisEntrees(flux, entrees, profondeur);
      valeur = ValeurTrait::Liste(std::move(entrees));
      break;
    }
    default:
      break;  // nothing follows; the value stays as it was
  }
}
}  // namespace

ValeurTrait ValeurTrait::Entier(std::int64_t v) {
  ValeurTrait r;
  r.type_ = kEntier;
  r.entier_ = v;
  return r;
}

ValeurTrait ValeurTrait::Texte(kdt::ChaineN t) {
  ValeurTrait r;
  r.type_ = kTexte;
  r.texte_ = std::move(t);
  return r;
}

ValeurTrait ValeurTrait::Liste(std::vector<Entree> entrees) {
  ValeurTrait r;
  r.type_ = kListe;
  r.entrees_ = std::move(entrees);
  return r;
}

void ValeurTrait::GardeStockages() noexcept {
  kdt::GardeTexte(texte_);
  for (Entree& e : entrees_) {
    kdt::GardeTexte(e.texte);
    e.valeur.GardeStockages();
  }
  // The entries must be walked before this call, since their texts and nested lists can be reached
  // only through the vector.
  ListesGardees::Garde(entrees_);
  entrees_.clear();
  texte_ = kdt::ChaineN();
  type_ = kVide;
  entier_ = 0;
}

// All four fields are compared whatever the type. This works because each factory leaves the
// fields it does not use at their defaults.
bool ValeurTrait::operator==(const ValeurTrait& autre) const {
  return type_ == autre.type_ && entier_ == autre.entier_ && texte_ == autre.texte_ && entrees_ == autre.entrees_;
}

bool ValeurTrait::ContientCode(std::uint16_t code) const {
  if (type_ != kListe) return false;
  for (const auto& e : entrees_)
    if (e.typeCle == Entree::kCode && e.code1 == code) return true;
  return false;
}

std::uint16_t ValeurTrait::PremierCode() const {
  if (type_ != kListe) return 0;
  for (const auto& e : entrees_)
    if (e.typeCle == Entree::kCode) return e.code1;
  return 0;
}

// Only the key of the first entry counts: a first key with code 49 gives 49, a text key gives 0. A
// plain integer value also gives 0, unlike in PremierEntierProfond.
std::int32_t ValeurTrait::PremierEntier() const {
  if (type_ != kListe || entrees_.empty()) return 0;
  const Entree& e = entrees_.front();
  if (e.typeCle == Entree::kEntier || e.typeCle == Entree::kEntierEtTexte) return static_cast<std::int32_t>(e.entier);
  if (e.typeCle == Entree::kCode) return e.code1;
  return 0;
}

// The first integer or code key decides. For a code, the answer is that entry's nested value, even
// if it is 0: code 49 holding the integer 7 gives 7.
std::int32_t ValeurTrait::PremierEntierProfond() const {
  if (type_ == kEntier) return static_cast<std::int32_t>(entier_);
  if (type_ != kListe) return 0;
  for (const auto& e : entrees_) {
    if (e.typeCle == Entree::kEntier) return static_cast<std::int32_t>(e.entier);
    if (e.typeCle == Entree::kCode) return e.valeur.PremierEntierProfond();
  }
  return 0;
}

void LisValeurTrait(kdt::TamponMemoire& flux, ValeurTrait& valeur) { LisValeur(flux, valeur, 0); }

void LisCleEntree(kdt::TamponMemoire& flux, ValeurTrait::Entree& e) {
  std::uint8_t c = flux.LisOctet();
  switch (c) {
    case 1:
      e.typeCle = ValeurTrait::Entree::kEntier;
      e.entier = static_cast<std::int64_t>(Lis64(flux));
      break;
    case 2:
      e.typeCle = ValeurTrait::Entree::kTexte;
      kdt::SerialiseChaine::Lis(flux, e.texte);
      break;
    case 4:
      e.typeCle = ValeurTrait::Entree::kCode;
      e.code1 = static_cast<std::uint16_t>(Lis64(flux));
      break;
    case 5:
      e.typeCle = ValeurTrait::Entree::kDeuxCodes;
      e.code1 = static_cast<std::uint16_t>(Lis64(flux));
      e.code2 = static_cast<std::uint16_t>(Lis64(flux));
      break;
    case 6:
      e.typeCle = ValeurTrait::Entree::kEntierEtTexte;
      e.entier = static_cast<std::int64_t>(Lis64(flux));
      kdt::SerialiseChaine::Lis(flux, e.texte);
      break;
    default:
      break;  // no key
  }
}

void EcrisValeurTrait(kdt::TamponEcriture& s, const ValeurTrait& v) {
  using kdt::SerialiseurVarElias::Ecris;
  s.EcrisOctet(static_cast<std::uint8_t>(v.Genre()));
  switch (v.Genre()) {
    case ValeurTrait::kEntier:
      Ecris(s, static_cast<std::uint64_t>(v.ValeurEntiere()));
      break;
    case ValeurTrait::kTexte:
      kdt::SerialiseChaine::Ecris(s, v.ValeurTexte());
      break;
    case ValeurTrait::kListe:
      Ecris(s, v.Entrees().size());
      for (const auto& e : v.Entrees()) {
        // Indexed by TypeCle, in its order, and the inverse of LisCleEntree: kTexte is 3 in memory
        // but stored as 2.
        static constexpr std::uint8_t kStocke[] = {0, 1, 6, 2, 4, 5};
        s.EcrisOctet(kStocke[e.typeCle]);
        switch (e.typeCle) {
          case ValeurTrait::Entree::kEntier:
            Ecris(s, static_cast<std::uint64_t>(e.entier));
            break;
          case ValeurTrait::Entree::kTexte:
            kdt::SerialiseChaine::Ecris(s, e.texte);
            break;
          case ValeurTrait::Entree::kCode:
            Ecris(s, e.code1);
            break;
          case ValeurTrait::Entree::kDeuxCodes:
            Ecris(s, e.code1);
            Ecris(s, e.code2);
            break;
          case ValeurTrait::Entree::kEntierEtTexte:
            Ecris(s, static_cast<std::uint64_t>(e.entier));
            kdt::SerialiseChaine::Ecris(s, e.texte);
            break;
          default:
            break;
        }
        // Written even when empty, as a single 0 byte; the two-byte minimum in LisEntrees relies
        // on it.
        EcrisValeurTrait(s, e.valeur);
      }
      break;
    default:
      break;
  }
}
