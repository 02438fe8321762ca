// The framework's universal word identifier: what a link to a dictionary
// word carries (language, dictionary, word number, category, texts, type,
// parent word, inflections), and its encoded fragment.
//
// A plain value; any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "kdt/chaine.h"

class IdentificateurMotUniversel {
 public:
  IdentificateurMotUniversel() = default;
  IdentificateurMotUniversel(int langue, kdt::ChaineN identDico, int noMot, int categorie, kdt::ChaineN texteCategorie,
                             kdt::ChaineN graphie, kdt::ChaineN prefixe, kdt::ChaineN suffixe,
                             kdt::ChaineN texteLocution, int type, int noMotParent, std::vector<std::uint8_t> flexions);

  // The fragment: "idmot:" then the fields, each percent-encoded, separated
  // by ";" (the inflections as decimal numbers joined by ",").
  kdt::ChaineN FragmentEncoday() const;
  // The identifier a fragment encodes; none for a text that is not one.
  static std::optional<IdentificateurMotUniversel> DecodeFragment(const kdt::ChaineN& fragment);
  static bool EstFragmentUniversel(const kdt::ChaineN& fragment) { return DecodeFragment(fragment).has_value(); }

  int DonneLangue() const { return langue_; }
  const kdt::ChaineN& DonneIdentDico() const { return identDico_; }
  int DonneNoMot() const { return noMot_; }
  int DonneCategorie() const { return categorie_; }
  const kdt::ChaineN& DonneTexteCategorie() const { return texteCategorie_; }
  const kdt::ChaineN& DonneGraphie() const { return graphie_; }
  const kdt::ChaineN& DonnePrefixe() const { return prefixe_; }
  const kdt::ChaineN& DonneSuffixe() const { return suffixe_; }
  const kdt::ChaineN& DonneTexteLocution() const { return texteLocution_; }
  int DonneType() const { return type_; }
  int DonneNoMotParent() const { return noMotParent_; }
  const std::vector<std::uint8_t>& DonneFlexions() const { return flexions_; }

  bool operator==(const IdentificateurMotUniversel&) const = default;

 private:
  int langue_ = 0;
  kdt::ChaineN identDico_;
  int noMot_ = 0;
  int categorie_ = 0;
  kdt::ChaineN texteCategorie_, graphie_, prefixe_, suffixe_, texteLocution_;
  int type_ = 0;
  int noMotParent_ = 0;
  std::vector<std::uint8_t> flexions_;
};

// The text with every "%XX" sequence (two hexadecimal digits, UTF-8 bytes)
// decoded; a malformed sequence is kept as it is.
kdt::ChaineN DonneChaineDesechappeePourcent(const kdt::ChaineN& texte);
