// verbule regles GAUCHE DROITE: the attachment rules that the index gives for
// two adjacent trees of the categories GAUCHE (left) and DROITE (right), in
// the order the parser tries them: the pair itself, then with any category on
// the left, then on the right.
#include <cstdio>
#include <string>

#include "analyse/index_regles.h"
#include "analyse/table_regles.h"
#include "hote.h"

namespace {

bool LisCategorie(const std::string& texte, std::uint16_t& categorie) {
  if (texte.empty() || texte.size() > 4 || texte.find_first_not_of("0123456789") != std::string::npos) return false;
  unsigned long v = std::stoul(texte);
  if (v > kCategorieQuelconque) return false;
  categorie = static_cast<std::uint16_t>(v);
  return true;
}

std::string Resultat(std::uint16_t r) {
  switch (r) {
    case kResultatCategorieTete: return "tête";
    case kResultatCategoriePrecedenteDependant: return "précédente du dépendant";
    case kResultatCategorieDependant: return "dépendant";
    case kResultatCategoriePrecedenteTete: return "précédente de la tête";
    default: return std::to_string(r);
  }
}

void AfficheListe(std::uint16_t gauche, std::uint16_t droite, const ReglesDePaire& liste) {
  std::printf("(%u, %u) : %zu règle%s\n", gauche, droite, liste.size(), liste.size() > 1 ? "s" : "");
  for (std::size_t i = 0; i < liste.size(); ++i) {
    const Regle& r = TableRegles[liste[i]];
    std::printf("  %4u  relation %3u  résultat %-24s facteur %3u  %s\n", liste[i], r.relation,
                Resultat(r.CategorieResultat()).c_str(), r.facteurPoids, r.nomTest ? r.nomTest : "(sans test)");
  }
}

int Regles(Hote& h) {
  std::uint16_t a = 0, b = 0;
  if (h.options.arguments.size() != 2 || !LisCategorie(h.options.arguments[0], a) ||
      !LisCategorie(h.options.arguments[1], b)) {
    std::fprintf(stderr, "usage : verbule regles GAUCHE DROITE (deux catégories de 0 à 1023)\n");
    return 2;
  }
  ConstruisIndexRegles();
  const ReglesPourArbres r = TrouveReglesPourArbres(a, b);
  AfficheListe(a, b, r.exacte);
  if (a != kCategorieQuelconque) {
    if (EstCategorieDeClasse1(a))
      std::printf("(%u, %u) : non cherchée, %u ne tient pas lieu de catégorie quelconque\n", kCategorieQuelconque, b, a);
    else
      AfficheListe(kCategorieQuelconque, b, r.jokerAGauche);
  }
  if (b != kCategorieQuelconque) {
    if (EstCategorieDeClasse1(b))
      std::printf("(%u, %u) : non cherchée, %u ne tient pas lieu de catégorie quelconque\n", a, kCategorieQuelconque, b);
    else
      AfficheListe(a, kCategorieQuelconque, r.jokerADroite);
  }
  return 0;
}

}  // namespace

VERBULE_COMMANDE(regles, "regles", "les règles de rattachement d’une paire de catégories (GAUCHE DROITE)", false,
                 Regles);
