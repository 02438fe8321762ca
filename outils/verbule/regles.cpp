// verbule regles GAUCHE DROITE: the attachment rules that the index gives for
// two adjacent trees of the categories GAUCHE (left) and DROITE (right), in
// the order the parser tries them: the pair itself, then with any category on
// the left, then on the right.
// verbule regles --etat [--json]: the least bodies (operations marked
// VERBULE_A_ECRIRE, rule tests not written yet): first the rule tests, the
// attachment checks and the shared predicates still without their body,
// then every least body counted and named by folder.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "analyse/index_regles.h"
#include "analyse/table_regles.h"
#include "corps_a_ecrire.h"
#include "hote.h"
#include "options.h"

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
    case kResultatCategorieTete:
      return "tête";
    case kResultatCategoriePrecedenteDependant:
      return "précédente du dépendant";
    case kResultatCategorieDependant:
      return "dépendant";
    case kResultatCategoriePrecedenteTete:
      return "précédente de la tête";
    default:
      return std::to_string(r);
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

// The state of the least bodies: per folder, the count and names of the
// marked operations and of the rule tests not written yet.
int Etat(bool json) {
  struct Dossier {
    std::vector<std::string> operations, tests;
  };
  std::map<std::string, Dossier> dossiers;
  std::size_t operations = 0, tests = 0, predicats = 0, controles = 0;
  for (std::size_t i = 0; i < kNbCorpsAEcrire; ++i) {
    const CorpsAEcrire& c = kCorpsAEcrire[i];
    predicats += c.sorte == kSortePredicat;
    controles += c.sorte == kSorteControle;
    Dossier& d = dossiers[c.dossier];
    (c.testRegle ? d.tests : d.operations).push_back(c.nom);
    ++(c.testRegle ? tests : operations);
  }
  if (json) {
    nlohmann::json j = {{"operations", operations},          {"tests_regles", tests},
                        {"tests_sans_corps", tests},         {"controles_sans_corps", controles},
                        {"predicats_sans_corps", predicats}, {"dossiers", nlohmann::json::object()}};
    for (const auto& [nom, d] : dossiers)
      j["dossiers"][nom] = {{"operations", d.operations}, {"tests_regles", d.tests}};
    std::printf("%s\n", j.dump(2).c_str());
    return 0;
  }
  std::printf("tests sans corps : %zu\ncontrôles sans corps : %zu\nprédicats sans corps : %zu\n", tests, controles,
              predicats);
  std::printf("corps à écrire : %zu opération%s, %zu test%s de règle\n", operations, operations > 1 ? "s" : "", tests,
              tests > 1 ? "s" : "");
  for (const auto& [nom, d] : dossiers) {
    std::printf("%s : %zu opération%s, %zu test%s de règle\n", nom.c_str(), d.operations.size(),
                d.operations.size() > 1 ? "s" : "", d.tests.size(), d.tests.size() > 1 ? "s" : "");
    auto liste = [](const char* titre, const std::vector<std::string>& noms) {
      if (noms.empty()) return;
      std::string ligne = std::string("  ") + titre + " :";
      for (const std::string& n : noms) {
        if (ligne.size() + n.size() > 100) {
          std::printf("%s\n", ligne.c_str());
          ligne = "   ";
        }
        ligne += " " + n;
      }
      std::printf("%s\n", ligne.c_str());
    };
    liste("opérations", d.operations);
    liste("tests", d.tests);
  }
  return 0;
}

int Regles(Hote& h) {
  bool etat = false, json = false;
  std::vector<std::string> categories;
  OptionsCommande options("verbule regles", std::string("verbule regles GAUCHE DROITE (deux catégories de 0 à 1023) | "
                                                        "verbule regles --etat [--json]") +
                                                kCodeLie);
  options.Drapeau("--etat", &etat).Drapeau("--json", &json).Positionnels(0, 2, &categories);
  if (auto code = options.Analyse(h.options.arguments)) return *code;
  if (etat) {
    if (!categories.empty()) return options.Refuse("--etat ne prend pas de catégories");
    return Etat(json);
  }
  std::uint16_t a = 0, b = 0;
  if (json) return options.Refuse("--json va avec --etat");
  if (categories.size() != 2 || !LisCategorie(categories[0], a) || !LisCategorie(categories[1], b))
    return options.Refuse("deux catégories de 0 à 1023 attendues");
  ConstruisIndexRegles();
  const ReglesPourArbres r = TrouveReglesPourArbres(a, b);
  AfficheListe(a, b, r.exacte);
  if (a != kCategorieQuelconque) {
    if (EstCategorieDeClasse1(a))
      std::printf("(%u, %u) : non cherchée, %u ne tient pas lieu de catégorie quelconque\n", kCategorieQuelconque, b,
                  a);
    else
      AfficheListe(kCategorieQuelconque, b, r.jokerAGauche);
  }
  if (b != kCategorieQuelconque) {
    if (EstCategorieDeClasse1(b))
      std::printf("(%u, %u) : non cherchée, %u ne tient pas lieu de catégorie quelconque\n", a, kCategorieQuelconque,
                  b);
    else
      AfficheListe(a, kCategorieQuelconque, r.jokerADroite);
  }
  return 0;
}

}  // namespace

VERBULE_COMMANDE(regles, "regles",
                 "les règles de rattachement d’une paire de catégories (GAUCHE DROITE), ou l’état des corps à "
                 "écrire (--etat)",
                 false, Regles);
