#include "dico/modeles_conjugaison.h"

#include "mots/devine_verbe.h"

namespace {

const ModeleConjugaisonConstantes* Modele(int no) {
  return no >= 0 && no < kNbModelesConjugaison ? &TableModelesConjugaison[static_cast<std::size_t>(no)] : nullptr;
}

}  // namespace

const kdt::ChaineN& DonneNomModele(int no) {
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

std::uint16_t DonneCodeModeleConjugaison(int no) { return Modele(no) ? Modele(no)->code : 0; }
std::uint16_t DonneModeleDeBase(int no) { return Modele(no) ? Modele(no)->modeleDeBase : 0; }
std::uint16_t DonneClasseInfinitifModele(int no) { return Modele(no) ? Modele(no)->classeInfinitif : 0; }
std::uint16_t DonneCoupeModele(int no) { return Modele(no) ? Modele(no)->coupe : 0; }

int TrouveInfinitifEtModele(const kdt::ChaineN& forme, kdt::ChaineN& infinitif, bool repli, bool restreint) {
  infinitif = kdt::ChaineN(u"");
  FlexionDevinee flexion;
  std::int32_t nb = 0;
  if (TrouveInfinitifPremierGroupe(forme, std::span(&flexion, 1), nb, true, restreint)) {
    infinitif = DonneInfinitif(forme, flexion);
    return DonneNoModelePourCode(flexion.modele);
  }
  if (!repli) return kAucunModeleConjugaison;
  if (!forme.EstVide()) infinitif = forme + kdt::ChaineN(u"er");
  return kModeleConjugaisonAimer;
}
