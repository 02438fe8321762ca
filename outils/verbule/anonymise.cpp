// verbule anonymise [--json] [--temps-illimite] "texte" | --fichier CHEMIN:
// each sentence's personal data (names, numbers, dates, addresses…)
// replaced by substitutes of the same kind, as the module's anonymiser
// finds them on the retained tree of each segment.
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "analyse/analyseur.h"
#include "analyse/res_analyse_fr.h"
#include "analyse/tables_analyse.h"
#include "anonymiseur/anonymisation_zone.h"
#include "detections/gestion_fonctions_fr.h"
#include "dico/recherche_dico_grimoire_francais.h"
#include "hote.h"
#include "installation_hote.h"
#include "kdt/exceptions.h"
#include "options.h"
#include "propositions.h"
#include "texte_hote.h"
#include "verbule/anonymisation.h"
#include "verbule/phrase.h"

namespace {

// Replaces personal data in one text, or in each non-empty line of a file, and prints the result
// with its list of replacements. Execute installs the analysis data and the French anonymiser,
// then hands each line to AnonymisePhrase, which tokenises it and analyses it segment by segment
// under a controller that asks for anonymisation. The analysis results themselves are thrown away:
// the replacements are read back from a record looked up by phrase. That record must therefore be
// read after the last segment and dropped while the phrase still exists. One Analyseur serves all
// the lines of a run.
class CtrlAnonymisation : public CtrlCorr {
 public:
  bool DemandeAnonymisation() override { return true; }
};

// The categories by name, for reading.
const char* NomCategorie(eCategEntite c) {
  switch (c) {
    case kCategEntiteCourriel:
      return "courriel";
    case kCategEntiteURL:
      return "url";
    case kCategEntiteOrdinal:
      return "ordinal";
    case kCategEntiteNombre:
      return "nombre";
    case kCategEntitePrenomFeminin:
      return "prénom féminin";
    case kCategEntitePrenomMasculin:
      return "prénom masculin";
    case kCategEntitePrenomEpicene:
      return "prénom épicène";
    case kCategEntiteNomFamille:
      return "nom de famille";
    case kCategEntiteMotSeul:
      return "mot seul";
    case kCategEntiteMois:
      return "mois";
    case kCategEntiteNumeroJour:
      return "jour";
    case kCategEntiteNomRue:
      return "nom propre (premier)";
    case kCategEntitePrenomDansNom:
    case kCategEntiteNomDansNom:
      return "nom propre";
    case kCategEntiteGroupeNominal:
      return "groupe nominal";
    case kCategEntiteNomPropreSemantique:
    case kCategEntiteMajuscule:
      return "mot à majuscule";
    case kCategEntiteDate:
      return "date";
    default:
      // Values without a case above are sorted by number: 18 to 24 give the first label, 25 to 31
      // the second, the rest "autre", so 24 and 25 fall on either side of a boundary.
      return c >= 18 && c <= 24 ? "langue ou nationalité" : c >= 25 && c <= 31 ? "habitants" : "autre";
  }
}

// Anonymises one line; a line that is not valid UTF-8 is reported (on
// standard error, and as an object with "erreur" and "octet" under --json)
// and left alone. False when the line was refused or a segment failed.
bool AnonymisePhrase(Analyseur& analyseur, const std::string& texte, bool json, std::size_t ligne) {
  // The result is a byte offset, and 0 is a possible one (a bad first byte), so only a negative
  // value means valid UTF-8.
  if (const long octet = OctetUtf8Invalide(texte); octet >= 0) {
    std::fprintf(stderr, "verbule anonymise : ligne %zu : UTF-8 invalide à l’octet %ld ; ligne non anonymisée\n", ligne,
                 octet);
    // "texte" stays empty because dump(), with its default error handler, throws on a string that
    // is not valid UTF-8. The usual keys are all present, so a reader of the output can treat this
    // object like the others.
    if (json)
      std::printf("%s\n", nlohmann::json{{"texte", ""},
                                         {"erreur", "UTF-8 invalide à l’octet " + std::to_string(octet)},
                                         {"octet", octet},
                                         {"anonymise", ""},
                                         {"remplacements", nlohmann::json::array()}}
                              .dump()
                              .c_str());
    return false;
  }
  auto phrase = PhraseImpl::Jetonise(kdt::ChaineN(texte));
  CtrlAnonymisation ctrl;
  bool ok = true;
  for (Segment& segment : DecoupeEnSegments(*phrase)) {
    // A failing segment does not stop the line: the following segments are still analysed and the
    // line is still printed. Only the message and the false return value tell of the failure.
    try {
      // The result is freed at the end of this block; what is used below is what the analysis
      // recorded for the phrase.
      std::unique_ptr<ResultatAnalyseur> resultat(analyseur.Analyse(&ctrl, &segment));
    } catch (const kdt::exceptions::Exception& e) {
      std::fprintf(stderr, "verbule anonymise : %s\n", e.what());
      ok = false;
    }
    // Placed after the try block so that it runs for a failed segment too, before the next one is
    // analysed.
    analyseur.TermineSegment();
  }
  const Anonymisation& record = Anonymisation::DePhrase(*phrase);
  // Each zone's span in the line: UTF-16 units and code points.
  const std::vector<int> cp = PointsDeCode(phrase->DonneTexteOrig().U16());
  // Token bounds are half-open: tokens 3-5 run from the start of token 3 to the end of token 4,
  // hence fin - 1, which needs a zone of at least one token. The offsets count UTF-16 units, and
  // cp turns them into code points: just after a leading emoji outside the BMP, offset 2 becomes
  // 1.
  const auto utf16 = [&](const Anonymisation::Remplacement& r) {
    return std::pair<int, int>(phrase->DebutJetonDansTexteOrigAnalyse(r.debut),
                               phrase->FinJetonDansTexteOrigAnalyse(r.fin - 1));
  };
  nlohmann::json remplacements = nlohmann::json::array();
  for (const Anonymisation::Remplacement& r : record.Remplacements()) {
    const auto [d, f] = utf16(r);
    remplacements.push_back({{"debut", r.debut},
                             {"fin", r.fin},
                             {"debut_texte", cp[d]},
                             {"fin_texte", cp[f]},
                             {"debut_utf16", d},
                             {"fin_utf16", f},
                             {"texte", phrase->DonneChaineOrigAnalyse(r.debut, r.fin).PreteUTF8()},
                             {"substitut", r.substitut.PreteUTF8()},
                             {"categorie", static_cast<int>(r.categorie)}});
  }
  const std::string anonymise = record.Applique(*phrase).PreteUTF8();
  if (json) {
    std::printf(
        "%s\n",
        nlohmann::json{{"texte", texte}, {"anonymise", anonymise}, {"remplacements", remplacements}}.dump().c_str());
  } else {
    std::printf("%s\n", anonymise.c_str());
    // The number is printed next to the name because several categories share one label.
    for (const Anonymisation::Remplacement& r : record.Remplacements()) {
      const auto [d, f] = utf16(r);
      std::printf("  %d-%d (jetons %d-%d) « %s » → « %s » (%s, %d)\n", cp[d], cp[f], r.debut, r.fin,
                  phrase->DonneChaineOrigAnalyse(r.debut, r.fin).PreteUTF8().c_str(), r.substitut.PreteUTF8().c_str(),
                  NomCategorie(r.categorie), static_cast<int>(r.categorie));
    }
  }
  // Comes last because record is a reference to what is forgotten here; nothing may read it
  // afterwards.
  Anonymisation::OubliePhrase(*phrase);
  return ok;
}

int Execute(Hote& hote) {
  bool json = false, illimite = false;
  std::string fichier;
  std::vector<std::string> textes;
  OptionsCommande options("verbule anonymise",
                          "verbule anonymise [--json] [--temps-illimite] \"texte\" | -f|--fichier CHEMIN", "");
  options.Drapeau("--json", &json)
      .Drapeau("--temps-illimite", &illimite)
      .Valeur("--fichier", &fichier)
      .Alias("-f", "--fichier")
      .Positionnels(0, 1, &textes);
  if (auto code = options.Analyse(hote.options.arguments)) return *code;
  // Equal emptiness means neither or both were given: true == true with no input, false == false
  // with a text and a file. Exactly one source passes.
  if (fichier.empty() == textes.empty()) return options.Refuse("un texte ou --fichier CHEMIN");
  ContextePerso contexte;
  contexte.DonnePrefsLing().MetsTempsIllimite(illimite);
  InstallationAnalyseHote installation;
  if (!installation.Installe(contexte, hote.options.donnees, "", "anonymise", true)) return 1;
  InstalleAnonymiseurFR();
  Analyseur analyseur(contexte);
  analyseur.MetsFabriqueResultat([](Segment* segment, CtrlCorr* ctrl, Analyseur* a) -> ResultatAnalyseur* {
    return new ResAnalyseFR(segment, ctrl, a);
  });
  if (fichier.empty()) return AnonymisePhrase(analyseur, textes.front(), json, 1) ? 0 : 1;
  std::ifstream entree(fichier);
  if (!entree) {
    std::fprintf(stderr, "verbule anonymise : fichier illisible : %s\n", fichier.c_str());
    return 1;
  }
  bool ok = true;
  std::size_t n = 0;
  for (std::string ligne; std::getline(entree, ligne);)
    if (++n, !ligne.empty()) ok = AnonymisePhrase(analyseur, ligne, json, n) && ok;
  return ok ? 0 : 1;
}

}  // namespace

// Execute has internal linkage, so the command has to be declared in this same source file.
VERBULE_COMMANDE(
    anonymise, "anonymise",
    "anonymise [--json] [--temps-illimite] \"texte\" | --fichier CHEMIN : le texte, ses données personnelles "
    "remplacées par des substituts de même sorte",
    false, Execute);
