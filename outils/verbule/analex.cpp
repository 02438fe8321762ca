// verbule analex [--json] "texte": the tokens of the text and, per position,
// the readings the lexical analyser gives them (span, category code and
// label, lemma, inflections, weight, spelling distance, state, origin,
// detections by registry name and number, the word-sequence rule that
// proposed it, handed over to the parser or not), then the readings that
// re-accentuation kept. Runs the analyser alone on the dictionary of the
// data folder, one segment per sentence piece. With -f FICHIER (- for standard input) every line is a text, analysed in
// turn by one analyser; --json then gives one object a line.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "analex/analex.h"
#include "analex/detections_lexicales.h"
#include "analex/interrupteur_desambiguisation.h"
#include "analex/reaccentuation.h"
#include "analex/relais_analyseur_simple.h"
#include "analyse/analyseur.h"
#include "analyse/sequences_table.h"
#include "constantes/groupes_categories.h"
#include "detections/gestion_fonctions_fr.h"
#include "dico/recherche_dico_grimoire_francais.h"
#include "dico_perso_hote.h"
#include "hote.h"
#include "installation_hote.h"
#include "kdt/exceptions.h"
#include "mots/morphologie.h"
#include "mots/mot.h"
#include "mots/mots_fixes.h"
#include "options.h"
#include "propositions.h"
#include "verbule/phrase.h"

// analex_libelles.cpp
std::string LibelleDeCategorie(std::uint16_t code);

namespace {

// Verbal categories get mood, tense, person, gender and number; other readings get gender and
// number if they have either. A reading with neither gives an empty string.
std::string Flexions(const Mot& m) {
  kdt::ChaineN t("");
  if (m.EstCategorie151Ou204A208())
    AjouteEtiquetteVerbe(t, m.DonneModes(), m.DonneTemps(), m.DonnePersonnes(), m.DonneGenre(), m.DonneNombre());
  else if (m.AGenre() || m.ANombre())
    AjouteEtiquetteGenreNombre(t, m.DonneGenre(), m.DonneNombre(), false);
  // The label is built by appending, so leading spaces are cut here to keep the displayed column
  // aligned.
  std::string s = t.PreteUTF8();
  while (!s.empty() && s.front() == ' ') s.erase(s.begin());
  return s;
}

// Turns one reading into the object that ImprimeLisible reads by key, so a key renamed here must
// be renamed there too. The span is in token positions, end excluded. It must run while the
// analyser still holds the segment's readings.
nlohmann::json Lecture(const Analex& analex, const Mot& m) {
  nlohmann::json detections = nlohmann::json::array();
  // Null detections and those without a registry name are left out.
  for (const auto& d : m.Detections(0))
    if (const char* nom = d ? NomDetectionLexicale(*d) : nullptr)
      detections.push_back({{"nom", nom}, {"numero", NumeroDetectionLexicale(*d)}});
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
          {"regle", m.DonneRegleSequence()},
          {"transmise", analex.EstTransmise(&m)},
          {"detections", detections}};
}

// The readings the analyser re-accented in the segment just analysed
// (offsets in the text), one per spelling and span.
void AjouteReaccentuations(const Analex& analex, const PhraseImpl& phrase, const Segment& segment,
                           nlohmann::json& sortie) {
  for (int p = segment.DonneDebut(); p < segment.DonneFin(); ++p)
    for (const Mot* m : analex.LecturesParDebut(p)) {
      // Readings of zero width are skipped because the end offset below comes from the last token,
      // DonneFin() - 1. A reading [3,5) takes its start from token 3 and its end from token 4; an
      // empty [3,3) would wrongly ask for the end of token 2.
      if (!m->ATraitLexical70() || m->DonneFin() <= m->DonneDebut()) continue;
      const nlohmann::json r = {{"debut", phrase.DebutJetonDansTexteOrigAnalyse(m->DonneDebut())},
                                {"fin", phrase.FinJetonDansTexteOrigAnalyse(m->DonneFin() - 1)},
                                {"forme", m->DonneChaine().PreteUTF8()}};
      // Two readings that differ only by category or lemma give equal objects here, so the
      // comparison keeps one of them.
      if (std::find(sortie["reaccentuations"].begin(), sortie["reaccentuations"].end(), r) ==
          sortie["reaccentuations"].end())
        sortie["reaccentuations"].push_back(r);
    }
}

// The tokens and, per position, the readings of one text; `analex` is left
// ready for the next text.
nlohmann::json AnalyseTexte(Analex& analex, RelaisAnalyseurSimple& relais, const std::string& texte) {
  auto phrase = PhraseImpl::Jetonise(TexteDeLaCommande("analex", texte));
  // The three arrays exist from the start, so an empty text still yields all the keys that the
  // printing and AjouteReaccentuations index.
  nlohmann::json sortie = {{"jetons", nlohmann::json::array()},
                           {"positions", nlohmann::json::array()},
                           {"reaccentuations", nlohmann::json::array()}};
  for (int i = 0; i < phrase->NbJetons(); ++i)
    sortie["jetons"].push_back({{"position", i},
                                {"texte", phrase->Jeton(i).texte.PreteUTF8()},
                                {"debut", phrase->DebutJetonDansTexteOrigAnalyse(i)},
                                {"blancs", phrase->DonneNbBlancsOrig(i)}});
  for (Segment& segment : DecoupeEnSegments(*phrase)) {
    analex.Analyse(nullptr, &segment);
    for (int p = segment.DonneDebut(); p < segment.DonneFin(); ++p) {
      nlohmann::json lectures = nlohmann::json::array();
      for (Mot* m : analex.LecturesParDebut(p)) lectures.push_back(Lecture(analex, *m));
      // A position without readings still gets its entry, with an empty list.
      sortie["positions"].push_back({{"position", p}, {"lectures", lectures}});
    }
    // Reads the analyser's current readings, so it has to come before the relay and the analyser
    // are cleared for the next segment.
    AjouteReaccentuations(analex, *phrase, segment, sortie);
    relais.Vide();
    analex.Recommence();
  }
  return sortie;
}

// Expects exactly the shape AnalyseTexte builds: on a const object, operator[] with a missing key
// is undefined behaviour.
void ImprimeLisible(const nlohmann::json& sortie) {
  std::printf("jetons :");
  for (const auto& j : sortie["jetons"]) std::printf(" [%s]", j["texte"].get<std::string>().c_str());
  std::printf("\n");
  for (const auto& p : sortie["positions"]) {
    const int position = p["position"];
    // The position serves as an index into the tokens, which holds because AnalyseTexte pushes
    // them in order from 0.
    std::printf("%d %s\n", position,
                sortie["jetons"][static_cast<std::size_t>(position)]["texte"].get<std::string>().c_str());
    for (const auto& l : p["lectures"]) {
      std::string detections;
      for (const auto& d : l["detections"])
        detections += " " + d["nom"].get<std::string>() + "(" + std::to_string(d["numero"].get<int>()) + ")";
      // A negative number means that no rule proposed the reading; 0 is a real rule and prints as
      // "règle 0".
      const int regle = l["regle"].get<int>();
      const std::string proposee = regle >= 0 ? " règle " + std::to_string(regle) : "";
      std::printf("  [%d,%d) %-16s %3d %-24s lemme %-14s %-28s poids %3d écart %d état %d origine %d%s%s%s\n",
                  l["debut"].get<int>(), l["fin"].get<int>(), l["forme"].get<std::string>().c_str(),
                  l["categorie"].get<int>(), l["libelle"].get<std::string>().c_str(),
                  l["lemme"].get<std::string>().c_str(), l["flexions"].get<std::string>().c_str(),
                  l["pourcentage"].get<int>(), l["ecart"].get<int>(), l["etat"].get<int>(), l["origine"].get<int>(),
                  l["transmise"].get<bool>() ? " transmise" : "", proposee.c_str(), detections.c_str());
    }
  }
  if (sortie["reaccentuations"].empty()) return;
  std::printf("réaccentuation :");
  // These bounds are offsets in the text, unlike the token positions of the reading lines above.
  for (const auto& r : sortie["reaccentuations"])
    std::printf(" %d-%d « %s »", r["debut"].get<int>(), r["fin"].get<int>(), r["forme"].get<std::string>().c_str());
  std::printf("\n");
}

// Checks the options, opens the input, installs the dictionary and models once, then analyses one
// text or every line of the input. Returns 1 on a failure to read, install or analyse, and the
// option parser's own code when that ends the command.
int Execute(Hote& hote) {
  bool json = false;
  bool sansDesambiguisation = false;
  std::string fichier, perso;
  std::vector<std::string> textes;
  OptionsCommande options(
      "verbule analex",
      std::string("verbule analex [--json] [--perso DICO] [--sans-desambiguisation] \"texte\" | -f|--fichier "
                  "FICHIER (- : entrée standard)") +
          kCodeLie,
      "  --perso DICO : le dictionnaire personnel lu (sinon celui de l’utilisateur, quand il existe)\n"
      "  --sans-desambiguisation : lectures avant les deux passes de désambiguïsation");
  options.Drapeau("--json", &json)
      .Drapeau("--sans-desambiguisation", &sansDesambiguisation)
      .Valeur("-f", &fichier)
      .Alias("--fichier", "-f")
      .Valeur("--perso", &perso)
      .Positionnels(0, 1, &textes);
  if (auto code = options.Analyse(hote.options.arguments)) return *code;
  // Set before any analysis runs, since the choice holds for every text of the command.
  ActiveDesambiguisation(!sansDesambiguisation);
  const bool parFichier = !fichier.empty();
  // Exactly one source is required: with neither, false == false refuses, and with both, true ==
  // true refuses. An empty path after -f counts as no file.
  if (parFichier == !textes.empty()) return options.Refuse("un texte ou -f FICHIER");
  // With -f this holds the path, not a text, and the error messages below print it.
  const std::string texte = parFichier ? fichier : textes.front();
  std::FILE* entree = nullptr;
  if (parFichier) {
    entree = texte == "-" ? stdin : std::fopen(texte.c_str(), "rb");
    if (!entree) {
      std::fprintf(stderr, "verbule analex : impossible de lire « %s »\n", texte.c_str());
      return 1;
    }
  }
  // Closes the file on every return path below. Standard input is left open, and the pointer is
  // null when the text came from the arguments.
  struct Fermeture {
    std::FILE* f;
    ~Fermeture() {
      if (f && f != stdin) std::fclose(f);
    }
  } fermeture{entree};

  // Declared before the analyser, which keeps its address, so that it is destroyed after it.
  ContextePerso contexte;
  InstallationAnalyseHote installation;
  if (!installation.Installe(contexte, hote.options.donnees, perso, "analex", false)) return 1;
  try {
    // The lexical passes test category groups, whose masks the parser's
    // tables would otherwise build.
    if (!MasquesGroupesConstruits()) ConstruisMasquesGroupesCategories();
    Reaccentuation::InitSurFilPrincipal();
    // The category model has to be loaded before DonneModeleDeCateg hands it to the
    // re-accentuation below.
    Analyseur::InitModeleDeCategDisque();
  } catch (const kdt::exceptions::Exception& e) {
    std::fprintf(stderr, "verbule analex : %s\n", e.what());
    return 1;
  }
  // Declared before the relay and the analyser, which are linked to it by pointer; destruction
  // runs in reverse, so each outlives its user.
  Reaccentuation reaccentuation(Analyseur::DonneModeleDeCateg());
  RelaisAnalyseurSimple relais;
  relais.MetsReaccentuation(&reaccentuation);
  Analex analex(&contexte);
  analex.Reinitialise();
  analex.MetsAnalyseur(&relais);

  try {
    if (!parFichier) {
      const nlohmann::json sortie = AnalyseTexte(analex, relais, texte);
      // With the replace handler, invalid UTF-8 becomes a replacement character; the default would
      // throw a JSON exception, which the catch below does not name.
      if (json)
        std::printf("%s\n", sortie.dump(2, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
      else
        ImprimeLisible(sortie);
      return 0;
    }
    // One text a line; each line gives one result (one JSON object a line),
    // empty lines included, so that results and lines stay paired.
    std::string ligne;
    bool premiere = true;
    // A last line without a newline is still analysed: for "a\nb", EOF arrives while "b" is
    // pending. For "a\n" nothing is pending at EOF, so no extra result appears. An int is needed
    // to tell EOF from the byte 0xFF.
    for (int c; (c = std::fgetc(entree)) != EOF || !ligne.empty();) {
      if (c != EOF && c != '\n') {
        ligne.push_back(static_cast<char>(c));
        continue;
      }
      // The file is read as bytes, so a CRLF line keeps its carriage return until here; only one
      // is removed.
      if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
      const nlohmann::json sortie = AnalyseTexte(analex, relais, ligne);
      if (json) {
        // Indent -1 writes the object on a single line, and newlines inside strings are escaped,
        // so one output line matches one input line.
        std::printf("%s\n", sortie.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
      } else {
        if (!premiere) std::printf("\n");
        ImprimeLisible(sortie);
      }
      premiere = false;
      ligne.clear();
      // Stops without another read, which on a terminal could wait for more input.
      if (c == EOF) break;
    }
    // fgetc returns EOF for an error as well as for the end. What was read before the error has
    // already been analysed and printed, but the status is 1.
    if (std::ferror(entree)) {
      std::fprintf(stderr, "verbule analex : erreur de lecture de « %s »\n", texte.c_str());
      return 1;
    }
  } catch (const kdt::exceptions::Exception& e) {
    std::fprintf(stderr, "verbule analex : %s\n", e.what());
    return 1;
  }
  return 0;
}

}  // namespace

// Execute is local to this file, as analyse.cpp has a function of the same name; this registration
// is what makes it reachable.
VERBULE_COMMANDE(analex, "analex",
                 "analex [--json] \"texte\" | -f FICHIER : jetons et lectures par position de l'analyseur lexical (une "
                 "ligne, un texte)",
                 false, Execute);
