/*
 * Writes a table from a sorted map and searches it directly in the mapped file. Init records the
 * positions that lookups use; each lookup opens its own view, so they share no cursor.
 */
#include "kdt/table_chaines.h"

#include "kdt/fichiers.h"

namespace kdt {

void TableChaineSurDisqueNoyau::Init(const FichierMMap& fichier, std::uint64_t debut) {
  TamponMemoire vue(fichier);
  vue.MetsPosition(debut);
  const std::uint64_t n = SerialiseurVarElias::Lis64(vue);
  // Each text needs a 4-byte offset, so a larger count cannot fit; checked before n enters any
  // position.
  if (n > vue.Restant() / 4) vue.Endommage("table de chaînes : " + std::to_string(n) + " chaînes");
  fichier_ = &fichier;
  nb_ = static_cast<std::uint32_t>(n);
  offsets_ = vue.Position();
  entrees_ = offsets_ + 4 * n;
  vue.MetsPosition(entrees_);
  // The end of the last entry gives the size.
  std::uint64_t fin = entrees_;
  // The writer lays entries out in offset order, so the last one ends the table; an empty table
  // ends at entrees_.
  if (nb_ > 0) {
    vue.MetsPosition(offsets_ + 4 * (n - 1));
    vue.MetsPosition(entrees_ + vue.LisU32());
    SerialiseChaine::Lis(vue);
    SerialiseurVarElias::Lis64(vue);
    fin = vue.Position();
  }
  taille_ = fin - debut;
}

bool TableChaineSurDisqueNoyau::PlacePourChaine(const ChaineN& texte, std::uint64_t& place) const {
  if (!fichier_) return false;
  TamponMemoire vue(*fichier_);
  std::uint32_t bas = 0, haut = nb_;
  while (bas < haut) {
    const std::uint32_t milieu = bas + (haut - bas) / 2;
    vue.MetsPosition(offsets_ + 4 * std::uint64_t(milieu));
    vue.MetsPosition(entrees_ + vue.LisU32());
    const ChaineN t = SerialiseChaine::Lis(vue);
    if (t.U16() == texte.U16()) {
      place = SerialiseurVarElias::Lis64(vue);
      return true;
    }
    // Must agree with the order of the writer's map, or the bisection would miss entries.
    if (t.U16() < texte.U16())
      bas = milieu + 1;
    else
      haut = milieu;
  }
  return false;
}

void EcrivainTableChaines::Termine(TamponEcriture& sortie) const {
  SerialiseurVarElias::Ecris(sortie, entrees_.size());
  TamponEcriture corps;
  for (const auto& [texte, place] : entrees_) {
    // Taken before the entry is appended, so the first offset is 0.
    sortie.EcrisU32(static_cast<std::uint32_t>(corps.Taille()));
    SerialiseChaine::Ecris(corps, ChaineN(texte));
    SerialiseurVarElias::Ecris(corps, place);
  }
  sortie.Ajoute(corps);
}

}  // namespace kdt
