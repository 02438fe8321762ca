/*
 * Converts integers and strings to bytes appended to a writing buffer, and back by reading forward
 * through a view. Strings carry their length in the Elias code, so its reader and writer must keep
 * the same prefix rule. Reads past the end raise through the view.
 */
#include "kdt/serialiseurs.h"

#include "kdt/exceptions.h"
#include "kdt/fichiers.h"
#include "kdt/textes_gardes.h"

namespace kdt {

TamponMemoire::TamponMemoire(const FichierMMap& fichier)
    : donnees_(fichier.Donnees()), taille_(fichier.Taille()), source_(fichier.Chemin().Texte().c_str()) {}

void TamponMemoire::Endommage(const std::string& raison) const {
  throw exceptions::Exception(ChaineN("Erreur de fichier"),
                              ChaineN(std::string(source_) + " : fichier endommagé : " + raison));
}

namespace SerialiseurVarElias {

std::uint64_t Lis64(TamponMemoire& t) {
  std::uint8_t premier = t.LisOctet();
  unsigned e = 0;
  while (e < 8 && (premier & (0x80u >> e))) ++e;
  // From e = 7 the first byte is all prefix. Bytes 0x81 0x2C give e = 1 and first bits 1, then (1
  // << 8) | 0x2C = 300.
  std::uint64_t v = e >= 7 ? 0 : (premier & (0x7Fu >> e));
  if (e == 0) return v;
  const std::uint8_t* p = t.LisOctets(e);
  for (unsigned i = 0; i < e; ++i) v = (v << 8) | p[i];
  return v;
}

unsigned Taille(std::uint64_t v) {
  // With e extra bytes the value has 7 - e + 8e = 7 + 7e bits (e < 7), 8e bits for e >= 7.
  for (unsigned e = 0; e < 7; ++e)
    if (v < (std::uint64_t(1) << (7 + 7 * e))) return e + 1;
  if (v < (std::uint64_t(1) << 56)) return 8;
  return 9;
}

void Ecris(TamponEcriture& t, std::uint64_t v) {
  unsigned e = Taille(v) - 1;
  std::uint8_t prefixe = static_cast<std::uint8_t>(0xFF00u >> e);
  // For e = 8 the shift would be by 64 bits, which is undefined, so the prefix goes alone.
  std::uint8_t premier = e >= 7 ? prefixe : static_cast<std::uint8_t>(prefixe | (v >> (8 * e)));
  t.EcrisOctet(premier);
  for (unsigned i = e; i-- > 0;) t.EcrisOctet(static_cast<std::uint8_t>(v >> (8 * i)));
}

}  // namespace SerialiseurVarElias

std::uint64_t SerialiseurTroisOctets::Ecris(TamponEcriture& t, std::uint32_t v) {
  // Checked before writing, so a refused value leaves the buffer unchanged.
  if (v > 0xFFFFFFu) exceptions::LanceIndexHorsBorne(v, 0x1000000u);
  t.EcrisEntier(v, 3);
  return 3;
}

// The limit of 8 keeps the shift below 64 bits; 0 gives 1, 256 gives 2.
unsigned SerialiseNombreSurNbOctets(std::uint64_t v) {
  unsigned n = 1;
  while (n < 8 && (v >> (8 * n)) != 0) ++n;
  return n;
}

namespace SerialiseChaine {

ChaineN Lis(TamponMemoire& t) {
  ChaineN c;
  Lis(t, c);
  return c;
}

void Lis(TamponMemoire& t, ChaineN& cible) {
  std::uint64_t n = SerialiseurVarElias::Lis64(t);
  // Halving the remainder instead of doubling n avoids overflow, and a damaged count is refused
  // before the text is sized from it.
  if (n > t.Restant() / 2) t.Endommage("chaîne de " + std::to_string(n) + " caractères au-delà de la fin");
  const std::uint8_t* p = t.LisOctets(n * 2);
  AjusteTexte(cible, static_cast<std::size_t>(n));
  std::u16string& s = cible.Tampon();
  s.resize(static_cast<std::size_t>(n));
  for (std::size_t i = 0; i < s.size(); ++i) s[i] = static_cast<char16_t>(p[2 * i] | (p[2 * i + 1] << 8));
}

void Ecris(TamponEcriture& t, const ChaineN& c) {
  SerialiseurVarElias::Ecris(t, c.Longueur());
  for (char16_t u : c.U16()) t.EcrisU16(static_cast<std::uint16_t>(u));
}

}  // namespace SerialiseChaine

}  // namespace kdt
