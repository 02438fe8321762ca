// verbule detections [--json] [NOM|NUMERO]: the registry of detection types
// (number, names, flags, action, whether a message builder explains it), or
// one type. A type has no error type of its own: its message builder sets one
// per occurrence.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "detections/actions.h"
#include "detections/gestion_fonctions_fr.h"
#include "detections/types_detection_table.h"
#include "hote.h"

namespace {

// Joins the names of the set flags with "|", so the first and third together read
// "SansCorrection|NoeudReferentTel". Zero gives an empty string, which the text output tests to
// leave the brackets out. A bit outside these four adds no name here but still shows in the
// numeric "drapeaux" field.
std::string Drapeaux(std::uint32_t d) {
  std::string s;
  auto ajoute = [&s](const char* n) { s += s.empty() ? n : std::string("|") + n; };
  if (d & kDrapeauSansCorrection) ajoute("SansCorrection");
  if (d & kDrapeauChercheAntecedent) ajoute("ChercheAntecedent");
  if (d & kDrapeauNoeudReferentTel) ajoute("NoeudReferentTel");
  if (d & kDrapeauErreurDrapeau200) ajoute("ErreurDrapeau200");
  return s;
}

nlohmann::json Type(const GestionFonctionsFR& r, std::uint32_t numero) {
  const FabriqueTypeDeDetection f = r.DonneFabrique(numero);
  nlohmann::json noms = nlohmann::json::array();
  // Collects the names by walking up from numero while the factory stays the same: if 5 and 6
  // share one and 7 has another, type 5 gets two names. This relies on a type's names having
  // consecutive numbers.
  for (std::uint32_t n = numero; n <= kNbNomsDetection && r.DonneFabrique(n) == f; ++n)
    noms.push_back(r.DonneNomTexte(n));
  const ChampsTypeDeDetection c = LisTypeDeDetection(f);
  // A null name becomes an empty string in the record, and the text output then leaves the action
  // out.
  const char* action = NomActionDetection(c.action);
  return {{"numero", numero},
          {"noms", noms},
          {"drapeaux", c.drapeaux},
          {"libelleDrapeaux", Drapeaux(c.drapeaux)},
          {"action", action ? action : ""},
          {"message", c.fonctionMessage != nullptr}};
}

int Execute(Hote& hote) {
  bool json = false;
  std::string cle;
  for (const std::string& a : hote.options.arguments) {
    if (a == "--json")
      json = true;
    else if (cle.empty())
      cle = a;
    else {
      std::fprintf(stderr, "usage : verbule detections [--json] [NOM|NUMERO]\n");
      return 2;
    }
  }
  InitialiseDetections();
  const GestionFonctionsFR& r = *GestionFonctionsFR::Commun();
  nlohmann::json sortie = nlohmann::json::array();
  if (cle.empty()) {
    // Lists a type once, under the number its factory maps back to. If 5 and 6 share a factory
    // numbered 5, 5 is kept and 6 is skipped, its name being already in the list Type builds for
    // 5.
    for (std::uint32_t n = 1; n <= kNbNomsDetection; ++n)
      if (r.DonneNumero(r.DonneFabrique(n)) == n) sortie.push_back(Type(r, n));
  } else {
    char* fin = nullptr;
    // The key is a number only if strtoul reads it to its end: "12" is type 12, while "12a" stops
    // at the "a" and is looked up as a name.
    const unsigned long v = std::strtoul(cle.c_str(), &fin, 10);
    std::uint32_t numero =
        (fin && *fin == '\0' && !cle.empty()) ? static_cast<std::uint32_t>(v) : r.DonneNumeroDuNom(cle);
    // Only the numbers handed out name a type (a second name's position does not).
    if (r.DonneNumero(r.DonneFabrique(numero)) != numero) numero = 0;
    if (!numero) {
      if (json)
        std::printf("null\n");
      else
        std::printf("aucune détection « %s »\n", cle.c_str());
      return 1;
    }
    sortie.push_back(Type(r, numero));
  }
  if (json) {
    // Without a key the JSON is an array of types; with one it is the bare object, or null when no
    // type matches.
    std::printf("%s\n", (cle.empty() ? sortie : sortie[0]).dump(2).c_str());
    return 0;
  }
  for (const auto& t : sortie) {
    std::string noms;
    for (const auto& n : t["noms"]) noms += (noms.empty() ? "" : ", ") + n.get<std::string>();
    std::printf("%4d %s", t["numero"].get<int>(), noms.c_str());
    if (!t["libelleDrapeaux"].get<std::string>().empty())
      std::printf("  [%s]", t["libelleDrapeaux"].get<std::string>().c_str());
    if (!t["action"].get<std::string>().empty()) std::printf("  action %s", t["action"].get<std::string>().c_str());
    if (!t["message"].get<bool>()) std::printf("  sans message");
    std::printf("\n");
  }
  return 0;
}

}  // namespace

VERBULE_COMMANDE(
    detections, "detections",
    "detections [--json] [NOM|NUMERO] : les types de détection du registre (numéro, noms, drapeaux, action)", false,
    Execute);
