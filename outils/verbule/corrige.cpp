// verbule corrige [--json] [--fils N] [TEXTE | -f FICHIER | -]: corrects
// French text as the framework does, one paragraph per input line: each
// paragraph is cut into sentences and segments, every segment goes through
// the module's parser, and the findings of the retained analyses are
// written with their spans (code points and UTF-16 units of the paragraph,
// end exclusive), detection, level, error type and its title, message,
// suggestions, guide article and setting, then the failure intervals. In
// messages a cited word is shown between « and »; other spans lose their marks. --json writes one object per paragraph
// and line; --fils N corrects N paragraphs at once (the output keeps the input order). A line that is not valid UTF-8
// is reported with its byte offset and the other lines are corrected; the command then ends with code 1.
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "dico_perso_hote.h"
#include "hote.h"
#include "kdt/reglages.h"
#include "options.h"
#include "texte_hote.h"
#include "reglages/reglages_fr.h"
#include "verbule/analyseur_abs.h"
#include "verbule/contexte_perso.h"
#include "verbule/guides.h"
#include "verbule/reglages_monolingues.h"
#include "verbule/requete_correction.h"

namespace {

constexpr const char* kUsage =
    "verbule corrige [--json] [--fils N] [--temps-illimite] [--perso DICO] [--mets CLE=VALEUR]... "
    "[TEXTE | -f|--fichier FICHIER | -]";
// Inputs of more lines than this show a progress line on a terminal.
constexpr std::size_t kLignesPourProgression = 300;

// The parser of one thread with the user context it reads.
class AnalyseurDeFil : public AnalyseurAbs {
 public:
  AnalyseurDeFil(std::unique_ptr<ContextePerso> contexte, AnalyseurAbs* analyseur)
      : contexte_(std::move(contexte)), analyseur_(analyseur) {}
  ~AnalyseurDeFil() override { analyseur_.reset(); }
  ResAnalyseSegment* Analyse(CtrlCorr* ctrl, Segment* segment) override { return analyseur_->Analyse(ctrl, segment); }
  void TermineSegment() override { analyseur_->TermineSegment(); }

 private:
  std::unique_ptr<ContextePerso> contexte_;
  std::unique_ptr<AnalyseurAbs> analyseur_;
};

struct Ligne {
  std::string octets;
  long octetInvalide = -1;
  kdt::ChaineN texte{""};
};

std::string CleReglage(const ContextePerso& contexte, IdReglage id) {
  if (id.valeur == 0) return "";
  const ReglagesMonolingues* reglages = contexte.DonneReglagesLangue(1);
  const Reglage* r = reglages ? reglages->DonneReglage(id) : nullptr;
  if (r && r->PossedeCle()) return r->DonneCle();
  // A choice of a setting has no key of its own: the setting's key and the value the choice gives it.
  for (const Reglage* p = r ? r->DonneParent() : nullptr; p; p = p->DonneParent())
    if (p->PossedeCle()) return p->DonneCle() + (r->PossedeValeur() ? "=" + std::to_string(r->ValeurEntier()) : "");
  return "(" + std::to_string(id.Module()) + "," + std::to_string(id.Panneau()) + "," + std::to_string(id.Index()) +
         ")";
}

// A message as the user reads it: "\vG" … "\vg" (a cited word) become « and »,
// the other span marks (a vertical tab and a letter) go.
std::string TexteAffichable(const kdt::ChaineN& texte) {
  std::u16string sortie;
  for (std::size_t i = 0; i < texte.Longueur(); ++i) {
    const char16_t c = texte[i];
    if (c != u'\v') {
      sortie.push_back(c);
      continue;
    }
    const char16_t code = texte[++i];
    if (code == u'G')
      sortie += u"«";
    else if (code == u'g')
      sortie += u"»";
  }
  return kdt::Utf16VersUtf8(sortie);
}

// The guide article of a finding: its number, or the dictionary link it stands for.
std::string Article(const IdArticle& a) {
  if (a.numero == ArborescenceGuide::LienDicoDef()) return "dictionnaire (définitions)";
  if (a.numero == ArborescenceGuide::LienDicoConj()) return "dictionnaire (conjugaison)";
  if (a.numero == ArborescenceGuide::LienDicoLoc()) return "dictionnaire (locutions)";
  return a.numero > 0 ? std::to_string(a.numero) : "";
}

nlohmann::ordered_json Paragraphe(std::size_t n, const Ligne& ligne, const ParagrapheCorrige& p,
                                  const ContextePerso& contexte) {
  nlohmann::ordered_json j = {{"paragraphe", n + 1}};
  if (ligne.octetInvalide >= 0) {
    j["texte"] = "";
    j["erreur"] = "UTF-8 invalide à l’octet " + std::to_string(ligne.octetInvalide);
    j["octet"] = ligne.octetInvalide;
    j["detections"] = nlohmann::ordered_json::array();
    j["intervalles_echec"] = nlohmann::ordered_json::array();
    j["remarques"] = nlohmann::ordered_json::array();
    return j;
  }
  const std::u16string& t = ligne.texte.U16();
  const std::vector<int> cp = PointsDeCode(t);
  auto sous = [&](int d, int f) { return kdt::Utf16VersUtf8(std::u16string_view(t).substr(d, f - d)); };
  j["texte"] = ligne.octets;
  nlohmann::ordered_json detections = nlohmann::ordered_json::array();
  for (const DetectionParagraphe& d : p.detections) {
    const ErrInfoImpl& e = *d.info;
    nlohmann::ordered_json suggestions = nlohmann::ordered_json::array();
    if (!e.DonneSuggestion().EstVide()) suggestions.push_back(e.DonneSuggestion().texte.PreteUTF8());
    detections.push_back({{"debut", cp[d.debut]},
                          {"fin", cp[d.fin]},
                          {"debut_utf16", d.debut},
                          {"fin_utf16", d.fin},
                          {"texte", sous(d.debut, d.fin)},
                          {"nom", e.DonneNomDetection().PreteUTF8()},
                          {"numero", e.DonneNoDetection()},
                          {"niveau", e.EstAlerte() ? "alerte" : "erreur"},
                          {"type_erreur", e.DonneTypeErreur()},
                          {"titre", e.DonneTitre(IdPrisme{}).PreteUTF8()},
                          {"message", TexteAffichable(e.Explication())},
                          {"suggestions", suggestions},
                          {"article", Article(e.ArticleGuides())},
                          {"reglage", CleReglage(contexte, e.DonneReglage())}});
  }
  j["detections"] = detections;
  nlohmann::ordered_json intervalles = nlohmann::ordered_json::array();
  for (const IntervalleParagraphe& i : p.intervalles)
    intervalles.push_back({{"debut", cp[i.debut]},
                           {"fin", cp[i.fin]},
                           {"debut_utf16", i.debut},
                           {"fin_utf16", i.fin},
                           {"texte", sous(i.debut, i.fin)},
                           {"message", i.message ? TexteAffichable(i.message->Explication()) : ""}});
  j["intervalles_echec"] = intervalles;
  j["remarques"] = p.remarques;
  return j;
}

void EcritTexte(const nlohmann::ordered_json& j) {
  const std::size_t n = j["paragraphe"];
  if (j.contains("erreur")) {
    std::printf("paragraphe %zu : %s\n", n, j["erreur"].get<std::string>().c_str());
    return;
  }
  const auto& detections = j["detections"];
  std::printf("paragraphe %zu : %zu détection%s\n", n, detections.size(), detections.size() > 1 ? "s" : "");
  for (const auto& d : detections) {
    std::string suggestions;
    for (const auto& s : d["suggestions"]) suggestions += (suggestions.empty() ? "" : ", ") + s.get<std::string>();
    std::printf("  %d-%d (UTF-16 %d-%d) « %s » %s n° %d, %s, type %d", d["debut"].get<int>(), d["fin"].get<int>(),
                d["debut_utf16"].get<int>(), d["fin_utf16"].get<int>(), d["texte"].get<std::string>().c_str(),
                d["nom"].get<std::string>().c_str(), d["numero"].get<int>(), d["niveau"].get<std::string>().c_str(),
                d["type_erreur"].get<int>());
    if (!d["titre"].get<std::string>().empty()) std::printf(" « %s »", d["titre"].get<std::string>().c_str());
    if (!suggestions.empty()) std::printf(" ; suggestions : %s", suggestions.c_str());
    if (!d["article"].get<std::string>().empty()) std::printf(" ; article %s", d["article"].get<std::string>().c_str());
    if (!d["reglage"].get<std::string>().empty()) std::printf(" ; réglage %s", d["reglage"].get<std::string>().c_str());
    std::printf("\n");
    if (!d["message"].get<std::string>().empty()) std::printf("    %s\n", d["message"].get<std::string>().c_str());
  }
  for (const auto& i : j["intervalles_echec"])
    std::printf("  échec %d-%d « %s » : %s\n", i["debut"].get<int>(), i["fin"].get<int>(),
                i["texte"].get<std::string>().c_str(), i["message"].get<std::string>().c_str());
  for (const auto& r : j["remarques"]) std::printf("  remarque : %s\n", r.get<std::string>().c_str());
}

bool LisLignes(std::istream& entree, std::vector<Ligne>& lignes) {
  std::string s;
  while (std::getline(entree, s)) {
    if (!s.empty() && s.back() == '\r') s.pop_back();
    lignes.push_back({std::move(s)});
  }
  return !entree.bad();
}

int Execute(Hote& hote) {
  bool json = false;
  long nbFils = 1;
  std::string fichier;
  std::vector<std::string> textes;
  OptionsCommande options(
      "verbule corrige", kUsage,
      "  --perso DICO : le dictionnaire personnel lu (sinon celui de l’utilisateur, quand il existe)\n"
      "  --mets CLE=VALEUR : un réglage français de la correction (clés : verbule reglages)");
  bool illimite = false;
  std::string perso;
  std::vector<std::string> affectations;
  options.Drapeau("--json", &json)
      .Drapeau("--temps-illimite", &illimite)
      .Entier("--fils", 1, 256, &nbFils)
      .Valeur("-f", &fichier)
      .Alias("--fichier", "-f")
      .Valeur("--perso", &perso)
      .Valeurs("--mets", &affectations)
      .Positionnels(0, 1, &textes);
  if (auto code = options.Analyse(hote.options.arguments)) return *code;
  // The settings given are stored as the stored preferences would be, in
  // every thread's context.
  ConteneurPrefs reglagesDonnes;
  for (const std::string& a : affectations) {
    const auto egal = a.find('=');
    if (egal == std::string::npos || egal == 0) return options.Refuse("« " + a + " » n’est pas de la forme CLE=VALEUR");
    reglagesDonnes.EcrisTexte(reglagesDonnes.ConvertisCle(a.substr(0, egal), Reglage::DonneSeparateur()),
                              a.substr(egal + 1));
  }
  // The user's words are read once and shared by the contexts of every thread.
  std::shared_ptr<rdico::DicoPersoFichier> dicoPerso;
  if (!ChargeDicoPersoUtilisateur(perso, "corrige", dicoPerso)) return 1;
  // A lone "-" reads standard input, as "-f -" does.
  if (fichier.empty() && textes.size() == 1 && textes.front() == "-") fichier = "-", textes.clear();
  const bool depuisFichier = !fichier.empty();
  if (depuisFichier == !textes.empty()) return options.Refuse("un texte, -f FICHIER ou -");

  std::vector<Ligne> lignes;
  if (!depuisFichier) {
    std::istringstream entree(textes[0]);
    LisLignes(entree, lignes);
    if (lignes.empty()) lignes.push_back({""});
  } else if (fichier == "-") {
    if (!LisLignes(std::cin, lignes)) {
      std::fprintf(stderr, "verbule corrige : lecture de l’entrée standard impossible\n");
      return 1;
    }
  } else {
    std::ifstream f(fichier, std::ios::binary);
    if (!f || !LisLignes(f, lignes)) {
      std::fprintf(stderr, "verbule corrige : lecture impossible de %s\n", fichier.c_str());
      return 1;
    }
  }
  bool invalides = false;
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    Ligne& l = lignes[i];
    l.octetInvalide = OctetUtf8Invalide(l.octets);
    if (l.octetInvalide >= 0) {
      invalides = true;
      std::fprintf(stderr, "verbule corrige : ligne %zu : UTF-8 invalide à l’octet %ld ; ligne non corrigée\n", i + 1,
                   l.octetInvalide);
    } else {
      l.texte = kdt::ChaineN(l.octets);
    }
  }

  std::int32_t code = 0;
  if (!hote.Demarre(code)) {
    std::fprintf(stderr, "verbule corrige : le module n’est pas prêt pour la correction (code %d)\n", code);
    return 1;
  }
  auto fabrique = [&]() -> std::unique_ptr<AnalyseurAbs> {
    auto contexte = std::make_unique<ContextePerso>(hote.options.langue);
    hote.module->InitialiseContextePerso(*contexte, true);
    if (!affectations.empty())
      if (ReglagesMonolingues* r = contexte->DonneReglagesLangue(1)) r->Deserialise(reglagesDonnes);
    if (dicoPerso) contexte->InstalleDicoPerso(dicoPerso);
    // Without the parser's work budget (and its hang guard) a segment parses to the end.
    contexte->DonnePrefsLing().MetsTempsIllimite(illimite);
    AnalyseurAbs* analyseur = hote.module->CreeAnalyseur(*contexte);
    if (!analyseur) return nullptr;
    return std::make_unique<AnalyseurDeFil>(std::move(contexte), analyseur);
  };
  ContextePerso contexte(hote.options.langue);
  hote.module->InitialiseContextePerso(contexte, true);
  if (const auto* fr = dynamic_cast<const ReglagesFR*>(contexte.DonneReglagesLangue(1)))
    for (const std::string& a : affectations)
      if (!fr->ConnaitCle(a.substr(0, a.find('=')))) {
        std::fprintf(stderr, "verbule corrige : clé de réglage inconnue « %s »\n", a.substr(0, a.find('=')).c_str());
        return 2;
      }

  const bool progression = depuisFichier && lignes.size() > kLignesPourProgression && isatty(STDERR_FILENO);
  const Ligne kVide;
  CorrigeParagraphes(
      lignes.size(), [&](std::size_t i) { return lignes[i].octetInvalide >= 0 ? kVide.texte : lignes[i].texte; },
      static_cast<int>(nbFils), fabrique,
      [&](std::size_t i, ParagrapheCorrige& p) {
        const nlohmann::ordered_json j = Paragraphe(i, lignes[i], p, contexte);
        if (json)
          std::printf("%s\n", j.dump().c_str());
        else
          EcritTexte(j);
        if (progression && ((i + 1) % 50 == 0 || i + 1 == lignes.size())) {
          std::fflush(stdout);
          std::fprintf(stderr, "\rverbule corrige : %zu / %zu paragraphes", i + 1, lignes.size());
          if (i + 1 == lignes.size()) std::fprintf(stderr, "\n");
        }
      });
  std::fflush(stdout);
  return invalides ? 1 : 0;
}

}  // namespace

VERBULE_COMMANDE(corrige, "corrige",
                 "corrige [--json] [--fils N] [--temps-illimite] [--perso DICO] [--mets CLE=VALEUR]... "
                 "[TEXTE | -f FICHIER | -] : détections de chaque paragraphe (une ligne par paragraphe)",
                 true, Execute);
