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
#include "options.h"

namespace {

int Formes(Hote& hote) {
  bool json = false, sansDebutSegment = false, sansDebutPhrase = false;
  std::vector<long> numeros;
  std::vector<std::string> textes;
  OptionsCommande options("verbule formes", std::string("verbule formes [--json] [--passe N]... [--sans-debut-segment] "
                                                        "[--sans-debut-phrase] TEXTE") +
                                                kCodeLie);
  options.Drapeau("--json", &json)
      .Entiers("--passe", 1, DetecteurFormesSpecialesFR::kNbPasses, &numeros)
      .Drapeau("--sans-debut-segment", &sansDebutSegment)
      .Drapeau("--sans-debut-phrase", &sansDebutPhrase)
      .Positionnels(1, 1, &textes);
  if (auto code = options.Analyse(hote.options.arguments)) return *code;
  const bool debutSegment = !sansDebutSegment, debutPhrase = !sansDebutPhrase;
  std::vector<int> passes(numeros.begin(), numeros.end());
  const std::string& texteUtf8 = textes.front();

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
      liste.push_back({{"debut", f.Debut},
                       {"longueur", f.Longueur},
                       {"type", f.Type},
                       {"categorie", categorie},
                       {"motFixe", motFixe},
                       {"texte", forme},
                       {"suffixe", f.Suffixe.PreteUTF8()},
                       {"drapeau", f.Drapeau},
                       {"format", f.Format},
                       {"attache", f.Attache}});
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

VERBULE_COMMANDE(formes, "formes", "les formes spéciales d’un texte (nombres, ordinaux, identifiants…)", false, Formes);
