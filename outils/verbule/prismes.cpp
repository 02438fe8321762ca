// verbule prismes [--json]: the prism tree of the revision view as the
// framework builds it: its own prisms with the module's hung into it, each
// module prism with its label (in the language of --langue) and its guide
// article.
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "hote.h"
#include "options.h"
#include "verbule/localisation.h"
#include "verbule/prismes.h"

// Qt's resource compiler generates this function in the global namespace, so it is declared before
// the anonymous namespace; inside, the same name would mean another function.
int qInitResources_verbulefr();

namespace {

// Holds references only, so the tree, the module and the language must outlive it.
struct Arbre {
  const ArborescencePrisme& arbre;
  VerbuleAbs& module;
  const std::string& langue;

  // Builds the node and, by recursion, its descendants. "libelle" and "article" are present only
  // for a module prism whose filter is found, and Ecris relies on that to choose its wording.
  nlohmann::json Noeud(IdPrisme id) const {
    nlohmann::json n = {{"prisme", id.Numero()}, {"module", id.EstDuModule()}};
    if (const Filtre* f = id.EstDuModule() ? module.DonneFiltre(id) : nullptr) {
      n["libelle"] = Localisation::Traduis(langue, f->DonneLibelle().domaine, f->DonneLibelle().texte).PreteUTF8();
      n["article"] = f->DonneArticle().numero;
    }
    nlohmann::json enfants = nlohmann::json::array();
    for (IdPrisme e : arbre.DonneEnfants(id)) enfants.push_back(Noeud(e));
    n["enfants"] = enfants;
    return n;
  }
};

// Prints from the same JSON nodes that --json outputs. "%*s" with an empty text gives 2 * niveau
// spaces, so level 2 is indented by four. Article 0 counts as none and is left out.
void Ecris(const nlohmann::json& n, int niveau) {
  const int numero = n["prisme"].get<int>();
  if (!n["module"].get<bool>())
    std::printf("%*scadre %d\n", 2 * niveau, "", numero);
  else if (!n.contains("libelle"))
    std::printf("%*s%d\n", 2 * niveau, "", numero);
  else {
    const int article = n["article"].get<int>();
    std::printf("%*s%d « %s »%s\n", 2 * niveau, "", numero, n["libelle"].get<std::string>().c_str(),
                article ? (" ; article " + std::to_string(article)).c_str() : "");
  }
  for (const auto& e : n["enfants"]) Ecris(e, niveau + 1);
}

int Execute(Hote& hote) {
  bool json = false;
  OptionsCommande options("verbule prismes", "verbule prismes [--json]");
  options.Drapeau("--json", &json);
  if (auto code = options.Analyse(hote.options.arguments)) return *code;
  // The order matters: the resources are registered before the domain, whose path starts with
  // ":/", and both before Noeud translates any label.
  qInitResources_verbulefr();
  Localisation::EnregistreDomaine("VerbFR", ":/fichiers/VerbuleFr");
  ArborescencePrisme arbre;
  hote.module->CreeArborescencePrisme(arbre);
  const Arbre a{arbre, *hote.module, hote.options.langue};
  nlohmann::json racines = nlohmann::json::array();
  // A default IdPrisme stands for the root, so its children are the top-level prisms.
  for (IdPrisme r : arbre.DonneEnfants(IdPrisme())) racines.push_back(a.Noeud(r));
  if (json) {
    const nlohmann::json sortie = {
        {"initial", {{"prisme", arbre.prismeInitial.Numero()}, {"module", arbre.prismeInitial.EstDuModule()}}},
        {"arbre", racines}};
    std::printf("%s\n", sortie.dump().c_str());
    return 0;
  }
  for (const auto& r : racines) Ecris(r, 0);
  return 0;
}

}  // namespace

VERBULE_COMMANDE(prismes, "prismes",
                 "prismes [--json] : l’arbre des prismes de révision, ceux du cadre et ceux du module avec leurs "
                 "libellés et articles",
                 true, Execute);
