// verbule analex [--json] "texte": the tokens of the text and, per position,
// the readings the lexical analyser gives them (span, category code and
// label, lemma, inflections, weight, spelling distance, state, origin,
// detections, handed over to the parser or not). Runs the analyser alone on
// the dictionary of the data folder, one segment per sentence piece.
#include <cstdio>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "analex/analex.h"
#include "analex/detections_lexicales.h"
#include "analex/relais_analyseur_simple.h"
#include "dico/recherche_dico_grimoire_francais.h"
#include "hote.h"
#include "kdt/exceptions.h"
#include "mots/morphologie.h"
#include "mots/mot.h"
#include "verbule/phrase.h"

// analex_libelles.cpp
std::string LibelleDeCategorie(std::uint16_t code);

namespace {

std::string Flexions(const Mot& m) {
  kdt::ChaineN t("");
  if (m.EstCategorie151Ou204A208())
    AjouteEtiquetteVerbe(t, m.DonneModes(), m.DonneTemps(), m.DonnePersonnes(), m.DonneGenre(), m.DonneNombre());
  else if (m.AGenre() || m.ANombre())
    AjouteEtiquetteGenreNombre(t, m.DonneGenre(), m.DonneNombre(), false);
  std::string s = t.PreteUTF8();
  while (!s.empty() && s.front() == ' ') s.erase(s.begin());
  return s;
}

nlohmann::json Lecture(const Analex& analex, const Mot& m) {
  nlohmann::json detections = nlohmann::json::array();
  for (const auto& d : m.Detections(0))
    if (const char* nom = d ? NomDetectionLexicale(*d) : nullptr) detections.push_back(nom);
  return {{"debut", m.DonneDebut()},
          {"fin", m.DonneFin()},
          {"forme", m.DonneChaine().PreteUTF8()},
          {"texte", m.DonneTexte().PreteUTF8()},
          {"categorie", m.DonneCategorie()},
          {"libelle", LibelleDeCategorie(m.DonneCategorie())},
          {"lemme", m.DonneLemme().PreteUTF8()},
          {"flexions", Flexions(m)},
          {"pourcentage", m.DonnePourcentage()},
          {"ecart", m.DonneAttributOctet()},
          {"etat", m.DonneEtat()},
          {"origine", m.DonneOrigine()},
          {"transmise", analex.EstTransmise(&m)},
          {"detections", detections}};
}

int Execute(Hote& hote) {
  bool json = false;
  std::string texte;
  bool aTexte = false;
  for (const std::string& a : hote.options.arguments) {
    if (a == "--json") {
      json = true;
    } else if (!aTexte) {
      texte = a;
      aTexte = true;
    } else {
      aTexte = false;
      break;
    }
  }
  if (!aTexte) {
    std::fprintf(stderr, "usage : verbule analex [--json] \"texte\"\n");
    return 2;
  }
  ContextePerso contexte;
  std::shared_ptr<rdico::InterfaceRechercheDico> dico;
  try {
    dico = rdico::RechercheDicoGrimoireFrancais::Ouvre(contexte, kdt::UniChemin(hote.options.donnees + "/Dicos"));
  } catch (const kdt::exceptions::Exception& e) {
    std::fprintf(stderr, "verbule analex : %s\n", e.what());
    return 1;
  }
  contexte.InstalleRechercheDico(1, dico);

  auto phrase = PhraseImpl::Jetonise(TexteDeLaCommande("analex", texte));
  RelaisAnalyseurSimple relais;
  Analex analex(&contexte);
  analex.Reinitialise();
  analex.MetsAnalyseur(&relais);

  nlohmann::json sortie = {{"jetons", nlohmann::json::array()}, {"positions", nlohmann::json::array()}};
  for (int i = 0; i < phrase->NbJetons(); ++i)
    sortie["jetons"].push_back({{"position", i},
                                {"texte", phrase->Jeton(i).texte.PreteUTF8()},
                                {"debut", phrase->DebutJetonDansTexteOrigAnalyse(i)},
                                {"blancs", phrase->DonneNbBlancsOrig(i)}});
  for (Segment& segment : DecoupeEnSegments(*phrase)) {
    try {
      analex.Analyse(nullptr, &segment);
    } catch (const kdt::exceptions::Exception& e) {
      std::fprintf(stderr, "verbule analex : %s\n", e.what());
      return 1;
    }
    for (int p = segment.DonneDebut(); p < segment.DonneFin(); ++p) {
      nlohmann::json lectures = nlohmann::json::array();
      for (Mot* m : analex.LecturesParDebut(p)) lectures.push_back(Lecture(analex, *m));
      sortie["positions"].push_back({{"position", p}, {"lectures", lectures}});
    }
    relais.Vide();
    analex.Recommence();
  }

  if (json) {
    std::printf("%s\n", sortie.dump(2).c_str());
    return 0;
  }
  std::printf("jetons :");
  for (const auto& j : sortie["jetons"]) std::printf(" [%s]", j["texte"].get<std::string>().c_str());
  std::printf("\n");
  for (const auto& p : sortie["positions"]) {
    const int position = p["position"];
    std::printf("%d %s\n", position, sortie["jetons"][static_cast<std::size_t>(position)]["texte"].get<std::string>().c_str());
    for (const auto& l : p["lectures"]) {
      std::string detections;
      for (const auto& d : l["detections"]) detections += " " + d.get<std::string>();
      std::printf("  [%d,%d) %-16s %3d %-24s lemme %-14s %-28s poids %3d écart %d état %d origine %d%s%s\n",
                  l["debut"].get<int>(), l["fin"].get<int>(), l["forme"].get<std::string>().c_str(),
                  l["categorie"].get<int>(), l["libelle"].get<std::string>().c_str(),
                  l["lemme"].get<std::string>().c_str(), l["flexions"].get<std::string>().c_str(),
                  l["pourcentage"].get<int>(), l["ecart"].get<int>(), l["etat"].get<int>(),
                  l["origine"].get<int>(), l["transmise"].get<bool>() ? " transmise" : "",
                  detections.c_str());
    }
  }
  return 0;
}

}  // namespace

VERBULE_COMMANDE(analex, "analex",
                 "analex [--json] \"texte\" : jetons et lectures par position de l'analyseur lexical", false,
                 Execute);
