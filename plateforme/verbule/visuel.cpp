#include "verbule/visuel.h"

#include <bit>
#include <string>

#include "verbule/emplacement_fichiers.h"
#include "verbule/noms_fichiers.h"

namespace visuel {

double LisDouble(kdt::FluxEntree& flux) { return std::bit_cast<double>(flux.LisU64()); }

void EcrisDouble(kdt::TamponEcriture& t, double v) { t.EcrisU64(std::bit_cast<std::uint64_t>(v)); }

std::uint64_t LisNombreElements(kdt::FluxEntree& flux, std::uint64_t taille) {
  const std::uint64_t n = kdt::SerialiseurVarElias::Lis64(flux);
  if (taille && n > flux.Restant() / taille)
    flux.Endommage("liste de " + std::to_string(n) + " éléments au-delà de la fin");
  return n;
}

void Coordonnee::Lis(kdt::FluxEntree& flux) {
  x = LisDouble(flux);
  y = LisDouble(flux);
}

void Crochet::Lis(kdt::FluxEntree& flux) {
  for (Coordonnee& p : points) p.Lis(flux);
  type = static_cast<eTypePoint>(flux.LisU32());
}

void IdEcran::Lis(kdt::FluxEntree& flux) {
  noEcran = flux.LisU32();
  indiceEcran = static_cast<std::int32_t>(flux.LisU32());
}

void SousImage::Lis(kdt::FluxEntree& flux) {
  numero = static_cast<std::int32_t>(flux.LisU32());
  const std::uint64_t n = LisNombreElements(flux, 4);
  etiquettes.assign(static_cast<std::size_t>(n), 0);
  for (std::uint32_t& e : etiquettes) e = flux.LisU32();
}

std::shared_ptr<kdt::UniChaine> AccesDonneesVisuel::DonneCheminThematique(unsigned int noEcran) {
  return DonneTexteTerme(DonnePremierNombreVignette(IdEcran(noEcran, 0)));
}

void AccesDonneesVisuel::DonneRectAvecTailleImage(double x, double y, double largeur, double hauteur, double& gauche,
                                                  double& haut, double& droite, double& bas) const {
  gauche = x + gauche * largeur;
  droite = x + droite * largeur;
  haut = y + haut * hauteur;
  bas = y + bas * hauteur;
}

kdt::UniChemin DonneesVisuelFormatPlumeral::CheminModule(const ContextePerso&) {
  return EmplacementFichiers::DonneCheminDeBaseDonneesCommunes().AjouteComposantChemin(kNomDonneesVisuel);
}

}  // namespace visuel
