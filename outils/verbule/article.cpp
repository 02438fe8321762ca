// verbule article [--json] [--conjugaison] MOT: the dictionary article of
// each result word of a spelling, as XML (with --json, also the fields the
// article was written from). --conjugaison gives the conjugation article of
// each verb. Runs the module's code linked into the host on the dictionary
// of the data folder.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "articles/conjugaisons/convertisseur_conjugaisons.h"
#include "articles/definitions/generateur_definitions_fr.h"
#include "dico/recherche_dico_grimoire_francais.h"
#include "hote.h"
#include "installation_hote.h"
#include "kdt/exceptions.h"
#include "module/interface_analex_fr.h"
#include "module/mot_resultat_fr.h"
#include "options.h"
#include "propositions.h"

namespace {

// Looks up a spelling in the dictionary and writes one article for each word found under it.
// Execute cleans the spelling, opens the dictionary and passes each word to Definitions or, for
// verbs under --conjugaison, to Conjugaison. Both return a JSON object whose "xml" field holds the
// article, or null when there is none. Execute drops the nulls, then prints either the whole array
// or just the "xml" fields, so an object returned by either method must carry that key.
std::string U8(const kdt::ChaineN& t) { return t.PreteUTF8(); }

nlohmann::json Conjugaison(InterfaceAnalexFR& interface, MotResultatFR& mot, bool pronominal) {
  OptionsConjugaison demande;
  // The option is set only for a pronominal request; otherwise the key stays absent from the map.
  if (pronominal) demande[kOptionConjugaisonEstFormePronominale] = 1;
  std::unique_ptr<XMLGenerateurConjugaisonsImpl> article(interface.DonneGenerateurConjugaisons(&mot, demande));
  // g only borrows the generator, which article owns. The cast gives null both for a missing
  // generator and for one of another type; the JSON null returned then makes Execute skip the
  // word.
  auto* g = dynamic_cast<XMLGenerateurConjugaisonsImplFR*>(article.get());
  if (!g) return nullptr;
  nlohmann::json tableaux = nlohmann::json::array();
  // NbTableaux sets how many entries of AuxiliairesTableaux are read, not the size of that
  // container.
  for (int i = 0; i < g->NbTableaux; ++i) tableaux.push_back(U8(IdentifiantTableau(g->AuxiliairesTableaux[i])));
  nlohmann::json listes = nlohmann::json::array();
  for (const auto& liste : g->ListesCellules) {
    nlohmann::json cellules = nlohmann::json::array();
    for (const auto& c : liste)
      cellules.push_back(
          {{"pronom", U8(*c->Pronom)}, {"que", U8(*c->Que)}, {"forme", U8(c->Forme)}, {"code", c->CodeFlexion}});
    listes.push_back(cellules);
  }
  nlohmann::json options = nlohmann::json::array();
  // The loop runs over pointers to the two lists, so comparing l with an address tells which
  // auxiliary an option belongs to.
  for (const auto* l : {&g->OptionsAccordAvoir, &g->OptionsAccordEtre})
    for (const auto& o : *l)
      options.push_back(
          {{"auxiliaire", l == &g->OptionsAccordAvoir ? "avoir" : "etre"}, {"nom", U8(o.Nom)}, {"masque", o.Masque()}});
  // The tables, cells and options above are read before this call, the counts and the infinitive
  // below after it; moving the call changes when they are read. "pronominal" reports the
  // generator's own state, not the argument.
  const std::string xml = U8(g->DonneXMLArticle());
  return {{"texte", U8(mot.ChaineMot())},
          {"numero", mot.NoMot()},
          {"conjugaisons", g->DonneNbConjugaisons()},
          {"temps_simples_remplis", g->DonneNbTempsSimplesRemplis()},
          {"pronominal", g->EstFormePronominale},
          {"infinitif", U8(g->MotHomographePourLien.Prefixe + g->MotHomographePourLien.Graphie)},
          {"tableaux", tableaux},
          {"periphrastiques", g->ATempsPeriphrastiques},
          {"options_accord", options},
          {"listes", listes},
          {"xml", xml}};
}

nlohmann::json Definitions(InterfaceAnalexFR& interface, MotResultatFR& mot) {
  std::unique_ptr<XMLGenerateurDefinitionsImpl> article(
      interface.DonneGenerateurDefinitionsImpl(&mot, 0, 0, kdt::UniChaine(), nullptr));
  // As in Conjugaison, a null cast leads to a JSON null and the word is left out.
  auto* g = dynamic_cast<XMLGenerateurDefinitionsImplFR*>(article.get());
  if (!g) return nullptr;
  nlohmann::json morphologies = nlohmann::json::array();
  for (const auto& m : g->Morphologies)
    morphologies.push_back({{"forme", U8(m->Affichage)},
                            {"code", U8(m->LigneFlexion->Code)},
                            {"libelle", U8(m->LigneFlexion->LibelleLong)},
                            {"avant", U8(m->LigneFlexion->TexteAvantForme)}});
  nlohmann::json vide = nlohmann::json::array();
  const std::string xml = U8(g->DonneXMLArticle());
  return {{"texte", U8(g->TexteEntree)},
          {"numero", mot.NoMot()},
          {"categorie", U8(g->Categorie)},
          {"invariable", g->MotInvariable},
          {"forme_verbale", g->EntreeFormeVerbale},
          {"morphologie", morphologies},
          {"definitions", vide},
          {"synonymes", vide},
          {"etymologie", ""},
          {"xml", xml}};
}

int Execute(Hote& hote) {
  bool json = false, conjugaison = false;
  std::vector<std::string> mots;
  OptionsCommande options("verbule article", std::string("verbule article [--json] [--conjugaison] MOT") + kCodeLie);
  options.Drapeau("--json", &json).Drapeau("--conjugaison", &conjugaison).Positionnels(1, 1, &mots);
  if (auto code = options.Analyse(hote.options.arguments)) return *code;
  kdt::ChaineN texte = TexteDeLaCommande("article", mots.front());
  // «se laver», «s’asseoir»: the pronominal conjugation of the verb.
  bool pronominal = false;
  // Must precede the prefix test, which knows only the curly apostrophe: a form typed with another
  // one depends on this step to match.
  texte.NormaliseApostrophe();
  for (const kdt::ChaineN& prefixe : {kdt::ChaineN("se "), kdt::ChaineN("s\xe2\x80\x99")})
    if (conjugaison && texte.CommencePar(prefixe) && texte.Longueur() > prefixe.Longueur()) {
      // With --conjugaison, "se laver" becomes "laver" and pronominal turns true. The strict
      // length test keeps a bare "se " whole, so stripping never empties the text. Without
      // --conjugaison the spelling is looked up as typed.
      texte.EnleveDebut(prefixe.Longueur());
      pronominal = true;
    }
  if (texte.EstVide()) return options.Refuse("mot vide");
  ContextePerso contexte;
  if (!InstalleDicoHote(contexte, hote.options.donnees, "article")) return 1;
  nlohmann::json sortie = nlohmann::json::array();
  try {
    InterfaceAnalexFR interface(contexte, nullptr);
    for (auto& m : interface.DonneMotsPourChaine(texte)) {
      // A word that is not a verb gives a JSON null under --conjugaison, so a spelling shared by a
      // noun and a verb yields only the verb's article.
      nlohmann::json article = !conjugaison   ? Definitions(interface, *m)
                               : m->EstVerbe() ? Conjugaison(interface, *m, pronominal)
                                               : nlohmann::json();
      if (!article.is_null()) sortie.push_back(std::move(article));
    }
  } catch (const kdt::exceptions::Exception& e) {
    std::fprintf(stderr, "verbule article : %s\n", e.what());
    return 1;
  }
  // Reached both when the spelling has no word and when every word gave null, as for a noun with
  // --conjugaison.
  if (sortie.empty()) {
    std::fprintf(stderr, "verbule article : %s : %s\n", mots.front().c_str(),
                 conjugaison ? "aucun verbe de ce nom dans le dictionnaire" : "absent du dictionnaire");
    return 1;
  }
  // The replace handler substitutes U+FFFD for invalid UTF-8 where the default would throw. In the
  // other branch the articles are printed back to back, with no separator added.
  if (json)
    std::printf("%s\n", sortie.dump(2, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
  else
    for (const auto& a : sortie) std::printf("%s", a["xml"].get<std::string>().c_str());
  return 0;
}

}  // namespace

// Each command file can have its own Execute, since the anonymous namespace keeps the name local
// to the file.
VERBULE_COMMANDE(article, "article",
                 "article [--json] [--conjugaison] MOT : l’article de dictionnaire de chaque mot d’une graphie, en "
                 "XML (--conjugaison : l’article de conjugaison de chaque verbe)",
                 false, Execute);
