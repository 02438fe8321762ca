// verbule reglages [--json] [--mets CLE=VALEUR]...
//
// The French settings in the interface language (--langue): every panel with
// its settings, keys, values and labels, as a tree listing or as JSON. Each
// --mets stores a value under a key, as the stored preferences would, and
// the command shows which settings it changed; an unknown key or a refused
// value is reported and the command ends with code 2.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "hote.h"
#include "options.h"
#include "reglages/reglages_fr.h"
#include "verbule/contexte_perso.h"
#include "verbule/localisation.h"

// Declared by hand because Qt's resource compiler generates this function without a header, and
// outside the anonymous namespace below, since a declaration inside it would name a different
// function that nothing defines.
int qInitResources_verbulefr();

namespace {

std::string Texte(const ContextePerso& contexte, const ChaineLocalisable& c) {
  return contexte.Localiser(c).PreteUTF8();
}

// Empty for a setting that carries no value. The dynamic type, not the key or the title, decides
// between true/false and a decimal number.
std::string Valeur(const Reglage& r) {
  if (!r.PossedeValeur()) return std::string();
  if (dynamic_cast<const ReglageDeTypeBooleen*>(&r)) return r.ValeurBooleen() ? "true" : "false";
  return std::to_string(r.ValeurEntier());
}

// Counts the ancestors by following the parent pointers, so a setting at the root gives 0. The cap
// of 64 ends the walk even if the parents formed a loop.
std::size_t Profondeur(const Reglage& r) {
  std::size_t n = 0;
  for (const Reglage* p = r.DonneParent(); p && n < 64; p = p->DonneParent()) ++n;
  return n;
}

// The listing and this object share Texte for labels, but the value keeps its JSON type here. A
// missing parent or key is written as null, whereas "valeur" is left out altogether when the
// setting has no value, so a reader must test for the member.
nlohmann::json EnJSON(const ContextePerso& contexte, const Reglage& r) {
  nlohmann::json j;
  j["index"] = r.DonneId().Index();
  j["id"] = r.DonneId().valeur;
  j["type"] = static_cast<int>(r.DonneType());
  j["parent"] = r.DonneParent() ? nlohmann::json(r.DonneParent()->DonneId().Index()) : nlohmann::json();
  j["cle"] = r.PossedeCle() ? nlohmann::json(r.DonneCle()) : nlohmann::json();
  if (r.PossedeValeur())
    j["valeur"] = dynamic_cast<const ReglageDeTypeBooleen*>(&r) ? nlohmann::json(r.ValeurBooleen())
                                                                : nlohmann::json(r.ValeurEntier());
  j["titre"] = Texte(contexte, r.DonneTitreBrut());
  j["aide"] = Texte(contexte, r.DonneExplicationBrute());
  return j;
}

// kPanneauDerives serves twice: as the end of the loop over the ordinary panels and as the index
// of the derived one, which is listed apart because its entries are described by the settings they
// combine.
void AfficheListe(const ContextePerso& contexte, const ReglagesFR& reglages) {
  for (std::size_t p = 0; p < ReglagesFR::kPanneauDerives; ++p) {
    const auto& panneau = reglages.DonnePanneau(p);
    std::printf("Panneau %zu (%zu réglages)\n", p, panneau.size());
    for (const Reglage* r : panneau) {
      std::string titre = Texte(contexte, r->DonneTitreBrut());
      // The width applied to an empty string makes the indent: 2 columns at the root, 6 for a
      // setting with two ancestors. The cast is needed because printf takes that width as an int.
      std::printf("%*s[%u] %s", static_cast<int>(2 + 2 * Profondeur(*r)), "", r->DonneId().Index(),
                  titre.empty() ? "—" : titre.c_str());
      if (r->PossedeCle() && !r->DonneCle().empty()) std::printf("  %s", r->DonneCle().c_str());
      if (r->PossedeValeur()) std::printf(" = %s", Valeur(*r).c_str());
      std::printf("\n");
    }
  }
  const auto& derives = reglages.DonnePanneau(ReglagesFR::kPanneauDerives);
  std::printf("Réglages dérivés (%zu)\n", derives.size());
  for (std::size_t k = 0; k < derives.size(); ++k) {
    const Reglage* r = derives[k];
    std::string composants;
    for (const Reglage* c : r->DonneReglagesCombines()) {
      if (!composants.empty()) composants += ", ";
      composants += "(" + std::to_string(c->DonneId().Panneau()) + ", " + std::to_string(c->DonneId().Index()) + ")";
    }
    std::printf("  [%zu] %s : %s\n", k, composants.c_str(), r->OnAfficheDetection(false) ? "affiche" : "n’affiche pas");
  }
}

// Works from h.options and builds its own context and settings, without touching h.module or
// h.contexte, which main fills in only for commands that start the module.
int CommandeReglages(Hote& h) {
  bool json = false;
  std::vector<std::string> affectations;
  OptionsCommande options("verbule reglages",
                          std::string("verbule reglages [--json] [--mets CLE=VALEUR]...") + kCodeLie);
  options.Drapeau("--json", &json).Valeurs("--mets", &affectations);
  if (auto code = options.Analyse(h.options.arguments)) return *code;
  std::vector<std::pair<std::string, std::string>> valeurs;
  for (const std::string& a : affectations) {
    // Splits at the first equals sign, so "a=b=c" stores "b=c" under "a" and "a=" stores an empty
    // value; "=b" is refused for want of a key.
    auto egal = a.find('=');
    if (egal == std::string::npos || egal == 0) return options.Refuse("« " + a + " » n’est pas de la forme CLE=VALEUR");
    valeurs.emplace_back(a.substr(0, egal), a.substr(egal + 1));
  }
  // The ":/" path of the next line lies in the Qt resources, so they must be registered before
  // anything reads the domain.
  qInitResources_verbulefr();
  Localisation::EnregistreDomaine("VerbFR", ":/fichiers/VerbuleFr");
  ContextePerso contexte(h.options.langue);
  ReglagesFR reglages(contexte);

  int code = 0;
  nlohmann::json changements = nlohmann::json::array();
  if (!valeurs.empty()) {
    ConteneurPrefs conteneur;
    for (const auto& [cle, valeur] : valeurs) {
      // Ends at once, before Deserialise: one unknown key means that none of the assignments is
      // applied and nothing goes to standard output.
      if (!reglages.ConnaitCle(cle)) {
        std::fprintf(stderr, "verbule reglages : clé inconnue « %s »\n", cle.c_str());
        return 2;
      }
      conteneur.EcrisTexte(conteneur.ConvertisCle(cle, Reglage::DonneSeparateur()), valeur);
    }
    // Deserialise changes the settings in place, so the copy has to be taken first; it supplies
    // the old values for the comparison below.
    std::unique_ptr<ReglagesMonolingues> avant(reglages.Clone());
    // Marks where the journal stands before the values are applied. With 3 entries before and 5
    // after, entries 3 and 4 are reported as refusals. A refusal sets the code to 2 but does not
    // stop the command, so the accepted changes are still shown.
    const std::size_t refusAvant = kdt::JournalReglages().DonneDernieresEntrees().size();
    reglages.Deserialise(conteneur);
    const auto entrees = kdt::JournalReglages().DonneDernieresEntrees();
    for (std::size_t i = refusAvant; i < entrees.size(); ++i) {
      std::fprintf(stderr, "verbule reglages : %s\n", entrees[i].c_str());
      code = 2;
    }
    for (const Reglage* apres : avant->CalculeChgmtReglages(reglages)) {
      const Reglage* ancien = static_cast<const ::Reglages&>(*avant).DonneReglage(apres->DonneId());
      IdReglage id = apres->DonneId();
      // Both values go through Valeur and are therefore strings here ("true", "12"), unlike the
      // typed "valeur" of EnJSON.
      changements.push_back({{"panneau", id.Panneau()},
                             {"index", id.Index()},
                             {"cle", apres->DonneCle()},
                             {"avant", Valeur(*ancien)},
                             {"apres", Valeur(*apres)}});
      // A setting without a key is named by its title. The temporary strings behind the c_str()
      // calls live until the printf call ends.
      if (!json)
        std::printf(
            "(%u, %u) %s : %s → %s\n", id.Panneau(), id.Index(),
            apres->DonneCle().empty() ? Texte(contexte, apres->DonneTitreBrut()).c_str() : apres->DonneCle().c_str(),
            Valeur(*ancien).c_str(), Valeur(*apres).c_str());
    }
    if (!json && changements.empty()) std::printf("aucun réglage changé\n");
  }

  if (json) {
    // Built after the assignments, so the panels show the new values; the old ones appear only
    // under "changements".
    nlohmann::json j;
    j["langue"] = h.options.langue;
    j["panneaux"] = nlohmann::json::array();
    for (std::size_t p = 0; p < ReglagesFR::kPanneauDerives; ++p) {
      nlohmann::json panneau = {{"numero", p}, {"reglages", nlohmann::json::array()}};
      for (const Reglage* r : reglages.DonnePanneau(p)) panneau["reglages"].push_back(EnJSON(contexte, *r));
      j["panneaux"].push_back(std::move(panneau));
    }
    j["derives"] = nlohmann::json::array();
    const auto& derives = reglages.DonnePanneau(ReglagesFR::kPanneauDerives);
    for (std::size_t k = 0; k < derives.size(); ++k) {
      const Reglage* r = derives[k];
      nlohmann::json composants = nlohmann::json::array();
      for (const Reglage* c : r->DonneReglagesCombines())
        composants.push_back({c->DonneId().Panneau(), c->DonneId().Index()});
      j["derives"].push_back({{"index", k}, {"composants", composants}, {"affiche", r->OnAfficheDetection(false)}});
    }
    // Present only when --mets was given, so an empty array means that the assignments changed
    // nothing.
    if (!valeurs.empty()) j["changements"] = changements;
    std::printf("%s\n", j.dump(1).c_str());
  } else if (valeurs.empty()) {
    // Reached without --json and without --mets; with --mets the text output is just the lines of
    // changes printed above.
    AfficheListe(contexte, reglages);
  }
  return code;
}

}  // namespace

VERBULE_COMMANDE(reglages, "reglages",
                 "les réglages français : panneaux, clés, valeurs et libellés (--json, --mets CLE=VALEUR)", false,
                 CommandeReglages);
