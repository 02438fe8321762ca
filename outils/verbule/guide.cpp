// verbule guide [--json] [NUMERO | IDENTIFIANT | --arbre]: the French
// language guides: the twelve guides, one node with its links, or the
// whole tree.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "guides/arborescence_guide_fr.h"
#include "hote.h"

namespace {

// Passed to fprintf as the format itself, so it must not contain a percent sign.
constexpr char kUsage[] = "usage : verbule guide [--json] [NUMERO | IDENTIFIANT | --arbre]\n";

// Keeps the order of the links and gives an empty array when there are none. The language goes
// with the number, as a link may lead to another language's guides.
nlohmann::json Articles(const std::vector<IdArticle>& ids) {
  nlohmann::json r = nlohmann::json::array();
  for (const IdArticle& a : ids) r.push_back({{"langue", a.langue}, {"numero", a.numero}});
  return r;
}

// The short record shared by the list of guides, the tree and the children of a node. Here
// "enfants" is a count; Detail replaces it with an array.
nlohmann::json Bref(const ArborescenceGuideImpl& arbre, const NoeudGuideImpl& n) {
  return {{"numero", n.DonneNoArticle()},
          {"identifiant", n.DonneIdentifiant()},
          {"titre", n.DonneNom().PreteUTF8()},
          {"niveau", arbre.DonneNiveau(n)},
          {"enfants", arbre.DonneEnfants(n).size()}};
}

nlohmann::json Detail(const ArborescenceGuideImpl& arbre, const ContextePerso& contexte, const NoeudGuideImpl& n) {
  nlohmann::json r = Bref(arbre, n);
  const int no = n.DonneNoArticle();
  // The main guide may be null. The "guide" field is then null, and the two tests below that
  // depend on it give false without being called.
  const NoeudGuide* guide = arbre.DonneGuidePrincipal(no);
  nlohmann::json enfants = nlohmann::json::array();
  for (const NoeudGuideImpl* e : arbre.DonneEnfants(n)) enfants.push_back(Bref(arbre, *e));
  r["fichier"] = n.DonneNomFichier().PreteUTF8();
  r["parent"] = n.DonneNoParent();
  r["guide"] = guide ? nlohmann::json(guide->DonneNoArticle()) : nlohmann::json(nullptr);
  r["drapeau"] = n.Drapeau();
  r["francais_anglais"] = n.EstFrancaisAnglais();
  r["produits"] = n.DonneProduits().masque;
  r["voir_aussi"] = Articles(arbre.DonneVoirAussi(contexte, no));
  r["equivalents"] = Articles(arbre.DonneEquivalents(contexte, no));
  r["point_de_langue"] = guide && arbre.EstPointDeLangue(no);
  r["abrev_histoire_phonetique"] = guide && arbre.EstArticleAbrevHistoireOuPhonetique(no);
  // Overwrites the count that Bref stored under the same key, so a reader of this record finds an
  // array where the short records have a number.
  r["enfants"] = enfants;
  return r;
}

// Works on the records of both Bref and Detail, since it reads fields they share. Number 12 with
// identifier X and title T gives "12 X « T »"; an empty title drops the quotes as well.
std::string Texte(const nlohmann::json& n) {
  std::string titre = n["titre"].get<std::string>();
  return std::to_string(n["numero"].get<int>()) + " " + n["identifiant"].get<std::string>() +
         (titre.empty() ? "" : " « " + titre + " »");
}

// Prints the numbers alone; the language of each link shows only in the JSON output.
std::string Liste(const nlohmann::json& ids) {
  std::string s;
  for (const auto& a : ids) s += (s.empty() ? "" : ", ") + std::to_string(a["numero"].get<int>());
  return s.empty() ? "aucun" : s;
}

// Visits a node before its children, so the lines come out in reading order. Text is indented by
// two spaces per level, so level 2 starts after four. The JSON is a flat array in the same order,
// where "niveau" is what lets a reader rebuild the nesting. The recursion ends because the nodes
// form a tree.
void Arbre(const ArborescenceGuideImpl& arbre, const NoeudGuideImpl& n, bool json, nlohmann::json& sortie) {
  const nlohmann::json b = Bref(arbre, n);
  if (json)
    sortie.push_back(b);
  else
    std::printf("%*s%s\n", 2 * b["niveau"].get<int>(), "", Texte(b).c_str());
  for (const NoeudGuideImpl* e : arbre.DonneEnfants(n)) Arbre(arbre, *e, json, sortie);
}

int Execute(Hote& hote) {
  bool json = false, arborescence = false;
  std::string cle;
  // A key and --arbre exclude each other in either order, and a second key or a second --arbre is
  // refused. An empty argument or one that starts with "-" cannot be a key, so negative numbers
  // end in the usage message too.
  for (const std::string& a : hote.options.arguments) {
    if (a == "--json")
      json = true;
    else if (a == "--arbre" && cle.empty() && !arborescence)
      arborescence = true;
    else if (cle.empty() && !arborescence && !a.empty() && a[0] != '-')
      cle = a;
    else {
      std::fprintf(stderr, kUsage);
      return 2;
    }
  }
  const ArborescenceGuideImpl& arbre = *DonneArborescenceGuideFR();
  // Node 0 is the root: its children are the guides, and the tree is printed from it, root
  // included.
  const NoeudGuideImpl& racine = arbre.Noeud(0);
  nlohmann::json sortie = nlohmann::json::array();
  if (arborescence) {
    Arbre(arbre, racine, json, sortie);
    if (json) std::printf("%s\n", sortie.dump().c_str());
    return 0;
  }
  if (cle.empty()) {
    // A child of the root that has no children of its own is left out of the list of guides. It
    // can still be asked for by number or identifier, and it appears in the tree.
    for (const NoeudGuideImpl* g : arbre.DonneEnfants(racine))
      if (!arbre.DonneEnfants(*g).empty()) sortie.push_back(Bref(arbre, *g));
    if (json)
      std::printf("%s\n", sortie.dump(2).c_str());
    else
      for (const auto& g : sortie) std::printf("%s\n", Texte(g).c_str());
    return 0;
  }
  char* fin = nullptr;
  // The key is a number only when strtol reads it to the end: "120" is article 120, while "120a"
  // is looked up as an identifier.
  const long v = std::strtol(cle.c_str(), &fin, 10);
  const bool numerique = fin && *fin == '\0';
  const int numero = numerique ? static_cast<int>(v) : arbre.TrouveNoArticle(kdt::UniChaine(cle));
  // The identifier search gives 0 both for an unknown name and for article 0 itself. So 0 is
  // followed only when it was typed as a number or when the key is the identifier G_Invalide;
  // otherwise the node stays null and the command answers that there is no such article.
  const NoeudGuideImpl* n = (numerique || numero != 0 || cle == "G_Invalide") ? arbre.TrouveNoeud(numero) : nullptr;
  if (!n) {
    if (json)
      std::printf("null\n");
    else
      std::printf("aucun article de guide « %s »\n", cle.c_str());
    return 1;
  }
  // The command does not start the module: its context is its own.
  const ContextePerso local(hote.options.langue);
  // The text output below is printed from this same record, so a key renamed in Detail or Bref
  // must be renamed here as well.
  const nlohmann::json d = Detail(arbre, hote.contexte ? *hote.contexte : local, *n);
  if (json) {
    std::printf("%s\n", d.dump(2).c_str());
    return 0;
  }
  std::printf("%s\n", Texte(d).c_str());
  std::printf("  niveau %d, parent %d, guide %s\n", d["niveau"].get<int>(), d["parent"].get<int>(),
              d["guide"].is_null() ? "aucun" : std::to_string(d["guide"].get<int>()).c_str());
  if (!d["fichier"].get<std::string>().empty()) std::printf("  fichier %s\n", d["fichier"].get<std::string>().c_str());
  std::printf("  produits %d%s%s%s%s\n", d["produits"].get<int>(), d["drapeau"].get<bool>() ? ", drapeau" : "",
              d["francais_anglais"].get<bool>() ? ", français et anglais" : "",
              d["point_de_langue"].get<bool>() ? ", point de langue" : "",
              d["abrev_histoire_phonetique"].get<bool>() ? ", abréviations, histoire ou phonétique" : "");
  std::printf("  voir aussi : %s ; équivalents anglais : %s\n", Liste(d["voir_aussi"]).c_str(),
              Liste(d["equivalents"]).c_str());
  for (const auto& e : d["enfants"]) std::printf("  - %s\n", Texte(e).c_str());
  return 0;
}

}  // namespace

VERBULE_COMMANDE(guide, "guide",
                 "guide [--json] [NUMERO | IDENTIFIANT | --arbre] : les guides linguistiques, un article et ses liens, "
                 "ou tout l’arbre",
                 false, Execute);
