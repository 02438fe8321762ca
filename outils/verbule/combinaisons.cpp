// verbule combinaisons [--json] [--fichier DONNEES] MOT: the word
// combinations that the combinations dictionary records for each result
// word of a spelling: the other word (or any word of a category), the
// relation (the parser's code and the combination relation's name), which
// side the looked-up word stands on, the linking word and the score. Runs
// the module's code linked into the host on the data folder's dictionary
// and combination data (or the data file given).
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cooc/arbres_combi_fr.h"
#include "cooc/ctrl_combi_fr.h"
#include "hote.h"
#include "installation_hote.h"
#include "kdt/exceptions.h"
#include "module/interface_analex_fr.h"
#include "module/mot_resultat_fr.h"
#include "options.h"

namespace {

// Looks up a spelling, turns each result word's combination entries into JSON, then prints that
// JSON as is or as readable text. Execute checks the options, installs the dictionary and obtains
// the combination controller before any lookup. Combinaisons builds one record for each result
// word, with AutreMot describing the opposite side of each entry. ImprimeLisible reads only these
// records, so a field renamed in one function must be renamed in the other.
std::string U8(const kdt::ChaineN& t) { return t.PreteUTF8(); }

// The other word of an entry: its text, or «(catégorie N)» for any word of the category.
nlohmann::json AutreMot(InterfaceAnalexFR& interface, std::int32_t lexie, std::uint16_t categorie) {
  // The text stays null when the number is 0 and also when no word could be created;
  // ImprimeLisible shows both cases as the category.
  nlohmann::json j = {{"numero", lexie}, {"categorie", categorie}, {"texte", nullptr}};
  if (lexie != 0) {
    std::unique_ptr<MotResultatFR> m(interface.CreeMotResultatPourNoMotEtCateg(lexie, categorie, false, 0));
    if (m) j["texte"] = U8(m->ChaineMot());
  }
  return j;
}

nlohmann::json Combinaisons(InterfaceAnalexFR& interface, const CtrlCombiPub& ctrl, MotResultatFR& mot) {
  const AssistantCombi* assistant = ctrl.DonneAssistant();
  nlohmann::json liste = nlohmann::json::array();
  for (const EntreeCombi* e : ctrl.DonneCombinaisonsDe(mot.NoMot())) {
    // The word counts as head when it is on side A, so an entry with the same word on both sides
    // is reported once, as "tete".
    const bool tete = e->lexieA == mot.NoMot();
    // Without an assistant the converted relation is 0, both classes are 5 and the titles are
    // empty, yet the entries are still listed.
    const std::uint8_t relation = assistant ? assistant->ConvertisRelation(e->relation) : 0;
    // The combination as the dictionary's trees: the head with one branch to its dependent.
    Combi combi;
    combi.score = e->score;
    // The nodes, the branch and the combination point to one another and live on the stack, so
    // these pointers must not outlast this pass of the loop.
    ArbreCombiFR a, b;
    a.noMot = e->lexieA;
    b.noMot = e->lexieB;
    a.classe = assistant ? assistant->DonneClasseMot(e->categA) : 5;
    b.classe = assistant ? assistant->DonneClasseMot(e->categB) : 5;
    b.noLiaison = static_cast<std::uint32_t>(e->preposition);
    a.combi = b.combi = &combi;
    combi.racine = &a;
    BrancheCombiFR branche(relation, 1, &b);
    a.branches.push_back(&branche);
    // The third argument is the looked-up word's own node, a as head or b as dependent, while the
    // fourth is the dependent in both cases.
    const GroupeCombi groupe = branche.DonneGroupe(ctrl, tete, tete ? a : b, b, false);
    liste.push_back(
        {{"groupe", groupe.groupe},
         {"titre_groupe", assistant ? U8(assistant->DonneTitreGroupe(groupe.groupe)) : ""},
         {"role", tete ? "tete" : "dependant"},
         {"autre", tete ? AutreMot(interface, e->lexieB, e->categB) : AutreMot(interface, e->lexieA, e->categA)},
         {"relation", e->relation},
         {"relation_combi", assistant ? assistant->DonneNomRelation(relation) : ""},
         {"liaison", U8(ctrl.DonneTexteMotLiaison(static_cast<std::uint32_t>(e->preposition)))},
         {"score", e->score},
         {"drapeaux", e->drapeaux}});
  }
  // ImprimeLisible prints a title whenever it changes, so entries of one group must be adjacent:
  // groups 2, 1, 2 become 1, 2, 2. The stable sort keeps the controller's order within a group.
  std::stable_sort(liste.begin(), liste.end(),
                   [](const nlohmann::json& x, const nlohmann::json& y) { return x["groupe"] < y["groupe"]; });
  return {
      {"texte", U8(mot.ChaineMot())}, {"numero", mot.NoMot()}, {"categorie", mot.NoCateg()}, {"combinaisons", liste}};
}

void ImprimeLisible(const std::string& texte, const nlohmann::json& mots) {
  for (const auto& m : mots) {
    const auto& l = m["combinaisons"];
    std::printf("%s n° %d, catégorie %d : %zu combinaison%s\n", m["texte"].get<std::string>().c_str(),
                m["numero"].get<int>(), m["categorie"].get<int>(), l.size(), l.size() > 1 ? "s" : "");
    // Starting from an empty title means that entries with no group title get no heading line.
    std::string titre;
    for (const auto& c : l) {
      if (c["titre_groupe"] != titre) {
        titre = c["titre_groupe"];
        std::printf("  %s\n", titre.c_str());
      }
      const auto& autre = c["autre"];
      const std::string nom = autre["texte"].is_null()
                                  ? "(catégorie " + std::to_string(autre["categorie"].get<int>()) + ")"
                                  : autre["texte"].get<std::string>();
      const std::string liaison = c["liaison"].get<std::string>();
      // The arrow points right when the looked-up word is the head and left when it is the
      // dependent. The space after the linking word is dropped when there is none.
      std::printf("    %s %s%s%s, relation %d %s, score %g\n", c["role"] == "tete" ? "→" : "←", liaison.c_str(),
                  liaison.empty() ? "" : " ", nom.c_str(), c["relation"].get<int>(),
                  c["relation_combi"].get<std::string>().c_str(), c["score"].get<double>());
    }
  }
  if (mots.empty()) std::printf("%s : absent du dictionnaire\n", texte.c_str());
}

// Returns 0 when at least one combination was found, 1 when there was none, including for an
// unknown word, and 3 when the data cannot be used or the lookup throws a kdt exception.
int Execute(Hote& hote) {
  bool json = false;
  std::string fichier;
  std::vector<std::string> mots;
  OptionsCommande options("verbule combinaisons",
                          std::string("verbule combinaisons [--json] [--fichier DONNEES] MOT") + kCodeLie);
  options.Drapeau("--json", &json).Valeur("--fichier", &fichier).Positionnels(1, 1, &mots);
  if (auto code = options.Analyse(hote.options.arguments)) return *code;
  const kdt::ChaineN texte = TexteDeLaCommande("combinaisons", mots.front());
  if (texte.EstVide()) return options.Refuse("mot vide");
  ContextePerso contexte;
  if (!InstalleDicoHote(contexte, hote.options.donnees, "combinaisons")) return 3;
  // The data file is set before the shared controller is requested below; keep this order.
  if (!fichier.empty()) CtrlCombiFR::MetsFichierDonnees(kdt::UniChemin(fichier));
  const CtrlCombiPub* ctrl = CtrlCombiFR::Commun();
  if (!ctrl || !ctrl->ADonnees()) {
    const std::string erreur = ctrl ? ctrl->DonneErreur() : "aucune donnée de combinaisons";
    std::fprintf(stderr, "verbule combinaisons : %s\n", erreur.c_str());
    if (json)
      std::printf("%s\n", nlohmann::json({{"erreur", erreur}, {"mots", nlohmann::json::array()}}).dump().c_str());
    return 3;
  }
  nlohmann::json sortie = nlohmann::json::array();
  // The total covers all words of the spelling: two words with 0 and 3 combinations give 3, hence
  // exit code 0.
  std::size_t nombre = 0;
  try {
    InterfaceAnalexFR interface(contexte, nullptr);
    for (auto& m : interface.DonneMotsPourChaine(texte)) {
      sortie.push_back(Combinaisons(interface, *ctrl, *m));
      nombre += sortie.back()["combinaisons"].size();
    }
  } catch (const kdt::exceptions::Exception& e) {
    std::fprintf(stderr, "verbule combinaisons : %s\n", e.what());
    return 3;
  }
  // With the replace handler, invalid UTF-8 in a text becomes U+FFFD; the default handler would
  // throw here, outside the try block.
  if (json)
    std::printf(
        "%s\n",
        nlohmann::json({{"mots", sortie}}).dump(2, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
  else
    ImprimeLisible(mots.front(), sortie);
  return nombre ? 0 : 1;
}

}  // namespace

VERBULE_COMMANDE(combinaisons, "combinaisons",
                 "combinaisons [--json] [--fichier DONNEES] MOT : les combinaisons de mots que le dictionnaire des "
                 "combinaisons donne pour chaque mot d’une graphie (autre mot, relation, liaison, score)",
                 false, Execute);
