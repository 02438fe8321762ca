#include "verbule/index_def_loc.h"

namespace indexdefloc {

using kdt::SerialiseurVarElias::Lis16;
using kdt::SerialiseurVarElias::Lis32;

void AnalogieMot::Lis(kdt::TamponMemoire& flux) {
  No = Lis32(flux);
  NoSens = flux.LisOctet();
  Drapeaux = flux.LisOctet();
}

void AnalogieMot::Ecris(kdt::TamponEcriture& sortie) const {
  kdt::SerialiseurVarElias::Ecris(sortie, No);
  sortie.EcrisOctet(NoSens);
  sortie.EcrisOctet(Drapeaux);
}

void InfoLocutionAnalogie::Lis(kdt::TamponMemoire& flux) {
  Numero = Lis32(flux);
  Valeur = Lis16(flux);
  Drapeaux = flux.LisOctet();
}

void InfoLocutionAnalogie::Ecris(kdt::TamponEcriture& sortie) const {
  kdt::SerialiseurVarElias::Ecris(sortie, Numero);
  kdt::SerialiseurVarElias::Ecris(sortie, Valeur);
  sortie.EcrisOctet(Drapeaux);
}

kdt::ChaineN NormaliseChainePourRechercheMotInconnu(const kdt::ChaineN& texte) {
  kdt::ChaineN t = texte;
  t.Minusculise();
  return t.ConsolideBlancs();
}

}  // namespace indexdefloc
