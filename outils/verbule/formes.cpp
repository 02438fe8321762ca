// verbule formes [--json] [--passe N]... [--sans-debut-segment] [--sans-debut-phrase] TEXTE
//
// The special forms the French detector finds in a text, in the order they
// were recorded: span (start and length in UTF-16 units), kind, category,
// placeholder fixed word, the form's text and its ordinal ending. --passe
// runs only the given passes (1 to 47, in that order); the two --sans options
// clear the detector's flags (no enumerator; identifiers read as inside a
// sentence).
#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "analex/formes_speciales_fr.h"
#include "hote.h"

namespace {

int Formes(Hote& hote) {
  bool json = false, debutSegment = true, debutPhrase = true;
  std::vector<int> passes;
  std::string texteUtf8;
  bool texteLu = false;
  const auto& args = hote.options.arguments;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--json") {
      json = true;
    } else if (a == "--sans-debut-segment") {
      debutSegment = false;
    } else if (a == "--sans-debut-phrase") {
      debutPhrase = false;
    } else if (a == "--passe") {
      int n = 0;
      if (i + 1 >= args.size() || std::sscanf(args[i + 1].c_str(), "%d", &n) != 1 || n < 1 ||
          n > DetecteurFormesSpecialesFR::kNbPasses) {
        std::fprintf(stderr, "verbule formes : --passe attend un numéro de 1 à %d\n",
                     DetecteurFormesSpecialesFR::kNbPasses);
        return 2;
      }
      passes.push_back(n);
      ++i;
    } else if (!texteLu) {
      texteUtf8 = a;
      texteLu = true;
    } else {
      std::fprintf(stderr, "verbule formes : argument inattendu « %s » (un seul texte)\n", a.c_str());
      return 2;
    }
  }
  if (!texteLu) {
    std::fprintf(stderr, "usage : verbule formes [--json] [--passe N]... [--sans-debut-segment] "
                         "[--sans-debut-phrase] TEXTE\n");
    return 2;
  }

  const kdt::ChaineN texte = TexteDeLaCommande("formes", texteUtf8);
  if (passes.empty())
    for (int n = 1; n <= DetecteurFormesSpecialesFR::kNbPasses; ++n) passes.push_back(n);
  const DetecteurFormesSpecialesFR detecteur(texte, chaineling::JetonisePourFormesSpeciales(texte), debutSegment,
                                             debutPhrase, passes);
  nlohmann::json liste = nlohmann::json::array();
  for (const auto& f : *detecteur.DonneFormes()) {
    const std::string forme = texte.SousChaine(f.Debut, f.Longueur).PreteUTF8();
    const unsigned categorie = DetecteurFormesSpecialesFR::DonneCategoriePourType(f.Type);
    const unsigned motFixe = DetecteurFormesSpecialesFR::DonneNoMotFixePourType(f.Type);
    if (json) {
      liste.push_back({{"debut", f.Debut}, {"longueur", f.Longueur}, {"type", f.Type}, {"categorie", categorie},
                       {"motFixe", motFixe}, {"texte", forme}, {"suffixe", f.Suffixe.PreteUTF8()},
                       {"drapeau", f.Drapeau}, {"format", f.Format}, {"attache", f.Attache}});
    } else {
      std::printf("%llu+%llu\ttype %u\tcatégorie %u\tmot fixe %u\t« %s »", static_cast<unsigned long long>(f.Debut),
                  static_cast<unsigned long long>(f.Longueur), f.Type, categorie, motFixe, forme.c_str());
      if (!f.Suffixe.EstVide()) std::printf("\tsuffixe « %s »", f.Suffixe.PreteUTF8().c_str());
      if (f.Drapeau) std::printf("\tdrapeau %u", f.Drapeau);
      if (f.Format != -1) std::printf("\tformat %d", f.Format);
      std::printf("\n");
    }
  }
  if (json) std::printf("%s\n", liste.dump(2).c_str());
  return 0;
}

}  // namespace

VERBULE_COMMANDE(formes, "formes", "les formes spéciales d’un texte (nombres, ordinaux, identifiants…)", false,
                 Formes);
