/*
 * Read access to the conjugation model table, either by model number or by a linear scan on name
 * or code. Reads by number go through Modele, whose null result the callers turn into a null
 * string or 0.
 */
#include "constantes/modeles_conjugaison_constantes.h"

namespace {

// The range test comes before the cast, since a negative number would become a huge index.
const ModeleConjugaisonConstantes* Modele(int no) {
  return no >= 0 && no < kNbModelesConjugaison ? &TableModelesConjugaison[static_cast<std::size_t>(no)] : nullptr;
}

}  // namespace

const kdt::ChaineN& DonneNomModele(int no) {
  // Static because the function returns a reference that must outlive the call.
  static const kdt::ChaineN kNulle;
  const auto* m = Modele(no);
  return m ? m->nom : kNulle;
}

int DonneNoModelePourNom(const kdt::ChaineN& nom) {
  for (int no = 0; no < kNbModelesConjugaison; ++no)
    if (TableModelesConjugaison[static_cast<std::size_t>(no)].nom == nom) return no;
  return kAucunModeleConjugaison;
}

int DonneNoModelePourCode(std::uint16_t code) {
  for (int no = 0; no < kNbModelesConjugaison; ++no)
    if (TableModelesConjugaison[static_cast<std::size_t>(no)].code == code) return no;
  return -1;
}

// 0 is not proof of a bad number for every field: modeleDeBase is 0 for model 0, courir.
std::uint16_t DonneCodeModeleConjugaison(int no) { return Modele(no) ? Modele(no)->code : 0; }
std::uint16_t DonneModeleDeBase(int no) { return Modele(no) ? Modele(no)->modeleDeBase : 0; }
std::uint16_t DonneClasseInfinitifModele(int no) { return Modele(no) ? Modele(no)->classeInfinitif : 0; }
std::uint16_t DonneCoupeModele(int no) { return Modele(no) ? Modele(no)->coupe : 0; }
