// verbule analyse [--json] "texte" | --fichier CHEMIN: the parse of each
// segment of the text: the chosen tree (root, every link with its relation
// code, side, weight and span, the words with their category and lemma, the
// gender, number and person settled on each node, the
// co-occurrence state of verbal nodes), the
// recovery stage reached, whether the fallback tree was used, and the
// revision-filter bounds (prisms) written for the retained analysis. With
// --vetos, the attachments that the parser's vetoes refused although the
// rule's own test accepted them: the rule, the two trees, the veto and its
// step; and the refusals of the co-occurrence veto table: the test, the kind,
// the dependent's category and the two trees. A text (with --fichier, each
// line of the file) is cut into sentences as the correction cuts a paragraph;
// segment positions count tokens from the start of the text. --json writes
// one object per segment, one per line.
// Runs the lexical analyser and the parser on the dictionary of the data
// folder.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "analyse/analyseur.h"
#include "analyse/res_analyse_fr.h"
#include "analyse/scoocs.h"
#include "analyse/tables_analyse.h"
#include "analyse/trace_vetos.h"
#include "detections/gestion_fonctions_fr.h"
#include "detections/types_detection_arbre.h"
#include "dico/recherche_dico_grimoire_francais.h"
#include "dico_perso_hote.h"
#include "hote.h"
#include "installation_hote.h"
#include "kdt/exceptions.h"
#include "mots/mot.h"
#include "mots/mots_fixes.h"
#include "options.h"
#include "propositions.h"
#include "verbule/phrase.h"
#include "verbule/requete_correction.h"
#include "verbule/res_analyse.h"

// analex_libelles.cpp
std::string LibelleDeCategorie(std::uint16_t code);

namespace {

const char* Cote(std::uint32_t indicateurs) {
  if (indicateurs & kLienAGauche) return "gauche";
  if (indicateurs & kLienADroite) return "droite";
  return "aucun";
}

// The explanation of the word's function in the retained analysis, the
// cited words between « and »; empty when there is none.
std::string TexteFonction(const Mot* mot, const GraPhrase* graphe) {
  // An implicit word has no token: the display at its position is another word's.
  if (mot->DonneDebut() == mot->DonneFin()) return "";
  const Affiche* a = graphe ? graphe->DonneAffiche(mot->DonneDebut()) : nullptr;
  const DescrFonction* d = a ? a->DonneDescrFonction() : nullptr;
  if (!d) return "";
  kdt::ChaineN t = d->DonneTexte();
  t.Remplace(kdt::ChaineN("\vG"), kdt::ChaineN("«")).Remplace(kdt::ChaineN("\vg"), kdt::ChaineN("»"));
  return t.PreteUTF8();
}

nlohmann::json Noeud(const SArbre* n, const GraPhrase* graphe) {
  nlohmann::json mot = nullptr;
  if (n->mot)
    mot = {{"forme", n->mot->DonneChaine().PreteUTF8()},
           {"categorie", n->mot->DonneCategorie()},
           {"libelle", LibelleDeCategorie(n->mot->DonneCategorie())},
           {"lemme", n->mot->DonneLemme().PreteUTF8()},
           {"debut", n->mot->DonneDebut()},
           {"fin", n->mot->DonneFin()},
           {"fonction", TexteFonction(n->mot, graphe)}};
  nlohmann::json liens = nlohmann::json::array();
  for (int i = 0; i < n->nbLiens; ++i) {
    const LienArbre& l = n->liens[i];
    nlohmann::json lien = {{"relation", l.relation}, {"cote", Cote(l.indicateurs)}, {"indicateurs", l.indicateurs}};
    // A dependent attached inside the tree is shown where it lies.
    if (l.dependant && !(l.indicateurs & kLienInterne))
      lien["noeud"] = Noeud(l.dependant, graphe);
    else if (l.dependant)
      lien["numero"] = l.dependant->numero;
    liens.push_back(lien);
  }
  // The detections the evaluation kept on the head word: registry name and
  // number, and the span from the first to the last word.
  nlohmann::json detections = nlohmann::json::array();
  if (n->mot) {
    for (const auto& d : n->mot->Detections(1)) {
      const std::uint32_t numero = GestionFonctionsFR::Commun()->DonneNumero(d->typeDeDetection);
      const char* nom = GestionFonctionsFR::Commun()->DonneNomTexte(numero);
      detections.push_back({{"nom", nom ? nom : ""},
                            {"numero", numero},
                            {"debut", d->premierMot ? d->premierMot->DonneDebut() : n->mot->DonneDebut()},
                            {"fin", d->dernierMot ? d->dernierMot->DonneFin() : n->mot->DonneFin()}});
    }
  }
  // The co-occurrence state: kinds still expected and found (bit k for kind
  // k), the pending and met conditions (bit i for condition i).
  nlohmann::json coocs = nullptr;
  if (const SCoocs* s = n->coocs)
    coocs = {{"attendus", s->relationsAttendues},    {"trouves", s->relationsTrouvees},
             {"en_attente", s->conditionsEnAttente}, {"satisfaites", s->conditionsSatisfaites},
             {"code_relation", s->codeRelation},     {"conditions", s->NbConditions()}};
  // The features the evaluation settled (gender 1 m. 2 f. 3 either; number
  // 1 sing. 2 pl. 3 either; person bits 1, 2, 4).
  auto* x = const_cast<SArbre*>(n);
  const nlohmann::json traits = {
      {"genre", x->DonneGenreLex()}, {"nombre", x->DonneNombreLex()}, {"personne", x->DonnePersonne()}};
  return {{"numero", n->numero},
          {"debut", n->DonneDebut()},
          {"traits", traits},
          {"fin", n->DonneFin()},
          {"categorie", n->DonneCategorie()},
          {"libelle", LibelleDeCategorie(n->DonneCategorie())},
          {"poids", n->poids},
          {"mot", mot},
          {"liens", liens},
          {"detections", detections},
          {"coocs", coocs}};
}

void EcrisNoeud(const nlohmann::json& n, int profondeur, const std::string& entree) {
  std::string mot;
  if (!n["mot"].is_null())
    mot = " «" + n["mot"]["forme"].get<std::string>() + "» " + std::to_string(n["mot"]["categorie"].get<int>()) +
          " lemme «" + n["mot"]["lemme"].get<std::string>() + "»";
  const auto& t = n["traits"];
  std::printf("%*s%s[%d,%d) %d %s poids %d%s genre %d nombre %d personne %d\n", profondeur * 2, "", entree.c_str(),
              n["debut"].get<int>(), n["fin"].get<int>(), n["categorie"].get<int>(),
              n["libelle"].get<std::string>().c_str(), n["poids"].get<int>(), mot.c_str(), t["genre"].get<int>(),
              t["nombre"].get<int>(), t["personne"].get<int>());
  if (!n["mot"].is_null() && !n["mot"]["fonction"].get<std::string>().empty())
    std::printf("%*sfonction : %s\n", profondeur * 2 + 2, "", n["mot"]["fonction"].get<std::string>().c_str());
  if (!n["coocs"].is_null()) {
    const auto& c = n["coocs"];
    auto genres = [](unsigned m) {
      std::string t;
      for (int k = 0; k < 16; ++k)
        if (m >> k & 1) t += (t.empty() ? "" : ",") + std::to_string(k);
      return t.empty() ? std::string("aucun") : t;
    };
    std::printf(
        "%*scooccurrences : genres attendus %s, trouvés %s ; conditions en attente 0x%llx, satisfaites 0x%llx "
        "(sur %d)\n",
        profondeur * 2 + 2, "", genres(c["attendus"].get<unsigned>()).c_str(),
        genres(c["trouves"].get<unsigned>()).c_str(),
        static_cast<unsigned long long>(c["en_attente"].get<std::uint64_t>()),
        static_cast<unsigned long long>(c["satisfaites"].get<std::uint64_t>()), c["conditions"].get<int>());
  }
  for (const auto& d : n["detections"])
    std::printf("%*sdétection %s (%d) [%d,%d)\n", profondeur * 2 + 2, "", d["nom"].get<std::string>().c_str(),
                d["numero"].get<int>(), d["debut"].get<int>(), d["fin"].get<int>());
  for (const auto& l : n["liens"]) {
    const std::string e =
        "relation " + std::to_string(l["relation"].get<int>()) + " " + l["cote"].get<std::string>() + " : ";
    if (l.contains("noeud"))
      EcrisNoeud(l["noeud"], profondeur + 1, e);
    else
      std::printf("%*s%s(nœud %d, déjà dans l'arbre)\n", (profondeur + 1) * 2, "", e.c_str(), l["numero"].get<int>());
  }
}

// The revision-filter bounds of the retained analysis, in writing order:
// span, prism (the module's or the framework's), options and extracts.
nlohmann::json Prismes(const GraPhrase* graphe) {
  nlohmann::json bornes = nlohmann::json::array();
  if (!graphe) return bornes;
  for (const BornePrismeMsg* b : graphe->Detections()) {
    nlohmann::json extraits = nlohmann::json::array();
    for (const ExtraitPhrase& e : b->DonneExtraits())
      extraits.push_back({{"debut", e.debut}, {"fin", e.fin}, {"role", e.role}});
    bornes.push_back(
        {{"debut", b->DonnePremier()},
         {"fin", b->DonneFin()},
         {"prisme", b->DonnePrisme().Numero()},
         {"module", b->DonnePrisme().EstDuModule()},
         {"options", b->DonneOptions()},
         {"message", b->DonneMsg() ? b->DonneMsg()->Explication().PreteUTF8() : std::string()},
         {"suggestion", b->DonneMsg() ? b->DonneMsg()->DonneSuggestion().texte.PreteUTF8() : std::string()},
         {"extraits", extraits}});
  }
  return bornes;
}

// The style highlights of the retained analysis (framework prisms 208 to
// 253): span, prism and, for a style suggestion, its explanation, guide
// article and suggested text.
nlohmann::json Style(const GraPhrase* graphe, const PhraseImpl& phrase) {
  nlohmann::json style = nlohmann::json::array();
  if (!graphe) return style;
  for (const BornePrismeMsg* b : graphe->Detections()) {
    const IdPrisme p = b->DonnePrisme();
    if (!p.EstDuCadre() || p.Numero() < 208 || p.Numero() > 253) continue;
    nlohmann::json e = {{"debut", b->DonnePremier()},
                        {"fin", b->DonneFin()},
                        {"texte", phrase.DonneTexte(b->DonnePremier(), b->DonneFin()).PreteUTF8()},
                        {"prisme", p.Numero()}};
    if (!b->DonneExtraits().empty()) {
      e["extraits"] = nlohmann::json::array();
      for (const ExtraitPhrase& x : b->DonneExtraits())
        e["extraits"].push_back(phrase.DonneTexte(x.debut, x.fin).PreteUTF8());
    }
    if (const ErrInfoImpl* m = b->DonneMsg()) {
      kdt::ChaineN t = m->Explication();
      t.Remplace(kdt::ChaineN("\vG"), kdt::ChaineN("«")).Remplace(kdt::ChaineN("\vg"), kdt::ChaineN("»"));
      e["message"] = t.PreteUTF8();
      e["article"] = m->ArticleGuides().numero;
      const TypeSuggestion& s = m->DonneSuggestion();
      e["suggestion"] = s.sorte == 1 ? "(supprimer)" : s.texte.PreteUTF8();
    }
    style.push_back(e);
  }
  return style;
}

const char* NomVeto(VetoAttachement v) {
  switch (v) {
    case VetoAttachement::kTete:
      return "tete";
    case VetoAttachement::kDependant:
      return "dependant";
    case VetoAttachement::kPaire:
      return "paire";
    case VetoAttachement::kTeteVerbale:
      return "tete verbale";
    case VetoAttachement::kCooc:
      return "cooc";
  }
  return "";
}

nlohmann::json Vetos(const TraceVetos& trace) {
  nlohmann::json refus = nlohmann::json::array();
  for (const RefusVeto& r : trace.DonneRefus()) {
    nlohmann::json v = {{"relation", r.relation},
                        {"tete_a_gauche", r.teteAGauche},
                        {"veto", NomVeto(r.veto)},
                        {"tete", {{"forme", r.tete}, {"debut", r.debutTete}, {"fin", r.finTete}}},
                        {"dependant", {{"forme", r.dependant}, {"debut", r.debutDependant}, {"fin", r.finDependant}}}};
    if (r.veto == VetoAttachement::kCooc) {
      v["test"] = r.etape;
      v["genre"] = r.genre;
      v["categorie"] = r.categorie;
    } else {
      v["regle"] = r.regle;
      v["etape_essai"] = static_cast<int>(r.veto);
      v["etape"] = r.etape;
    }
    refus.push_back(v);
  }
  return refus;
}

// Analyses the segments of one sentence; `decalage` is added to the token
// positions written (the tokens of the line's earlier sentences). False after
// an error (written on stderr).
// The words of a serialised tree in text order: «forme»/lemme/catégorie.
void CollecteMots(const nlohmann::json& n, std::vector<std::pair<int, std::string>>& mots) {
  if (!n["mot"].is_null())
    mots.emplace_back(n["mot"]["debut"].get<int>(), "«" + n["mot"]["forme"].get<std::string>() + "»/" +
                                                        n["mot"]["lemme"].get<std::string>() + "/" +
                                                        std::to_string(n["mot"]["categorie"].get<int>()));
  for (const auto& l : n["liens"])
    if (l.contains("noeud")) CollecteMots(l["noeud"], mots);
}

// Every complete (non-fallback) candidate of the segment, in the parser's
// order: weight, score, whether it survived the choice (1) or was retained
// (2), its words.
nlohmann::json Complets(const Analyseur& analyseur) {
  nlohmann::json complets = nlohmann::json::array();
  for (const AnalyseCandidate* c : analyseur.DonneCandidats()) {
    if (!c->complet || c->force || !c->arbre) continue;
    std::vector<std::pair<int, std::string>> mots;
    CollecteMots(Noeud(c->arbre, nullptr), mots);
    std::stable_sort(mots.begin(), mots.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    nlohmann::json m = nlohmann::json::array();
    for (const auto& [debut, texte] : mots) m.push_back(texte);
    complets.push_back({{"poids", c->poids}, {"score", c->score}, {"garde", c->garde}, {"mots", m}});
  }
  return complets;
}

// Prints one segment's analysis (the object AnalyseSegments builds).
void ImprimeSegment(const nlohmann::json& sortie, bool json, bool vetos, bool candidats) {
  if (json) {
    std::printf("%s\n", sortie.dump().c_str());
  } else {
    std::printf("segment [%d,%d) «%s» : étape de relance %d, %s, %d candidat(s), %d arbre(s)\n",
                sortie["debut"].get<int>(), sortie["fin"].get<int>(), sortie["texte"].get<std::string>().c_str(),
                sortie["etape"].get<int>(),
                sortie["arbre"].is_null() ? "aucune analyse" : (sortie["secours"].get<bool>() ? "arbre de secours" : "analyse complète"),
                sortie["candidats"].get<int>(), sortie["arbres"].get<int>());
    if (!sortie["arbre"].is_null()) EcrisNoeud(sortie["arbre"], 1, "");
    for (const auto& b : sortie["prismes"]) {
      std::string extraits;
      for (const auto& e : b["extraits"])
        extraits += " [" + std::to_string(e["debut"].get<int>()) + "," + std::to_string(e["fin"].get<int>()) + ")/" +
                    std::to_string(e["role"].get<int>());
      const std::string message = b["message"].get<std::string>(), suggestion = b["suggestion"].get<std::string>();
      std::printf("  prisme %s %d [%d,%d)%s%s%s\n", b["module"].get<bool>() ? "module" : "cadre",
                  b["prisme"].get<int>(), b["debut"].get<int>(), b["fin"].get<int>(), extraits.c_str(),
                  message.empty() ? "" : (" : " + message).c_str(),
                  suggestion.empty() ? "" : (" → «" + suggestion + "»").c_str());
    }
    for (const auto& e : sortie["style"]) {
      std::printf("  style %d-%d «%s» prisme %d", e["debut"].get<int>(), e["fin"].get<int>(),
                  e["texte"].get<std::string>().c_str(), e["prisme"].get<int>());
      if (e.contains("message"))
        std::printf(" : %s [%s]", e["message"].get<std::string>().c_str(),
                    e["suggestion"].get<std::string>().c_str());
      std::printf("\n");
    }
    if (candidats)
      for (const auto& c : sortie["complets"]) {
        std::string mots;
        for (const auto& m : c["mots"]) mots += " " + m.get<std::string>();
        std::printf("  candidat complet poids %d score %d garde %d :%s\n", c["poids"].get<int>(),
                    c["score"].get<int>(), c["garde"].get<int>(), mots.c_str());
      }
    if (vetos)
      for (const auto& v : sortie["vetos"]) {
        if (v["veto"] == "cooc") {
          std::printf("  veto cooc %s : genre %d, catégorie %d, relation %d, «%s» [%d,%d) %s «%s» [%d,%d)\n",
                      v["test"].get<std::string>().c_str(), v["genre"].get<int>(), v["categorie"].get<int>(),
                      v["relation"].get<int>(), v["tete"]["forme"].get<std::string>().c_str(),
                      v["tete"]["debut"].get<int>(), v["tete"]["fin"].get<int>(),
                      v["tete_a_gauche"].get<bool>() ? "→" : "←", v["dependant"]["forme"].get<std::string>().c_str(),
                      v["dependant"]["debut"].get<int>(), v["dependant"]["fin"].get<int>());
          continue;
        }
        const std::string etape = v["etape"].get<std::string>();
        std::printf("  veto %s (essai %d%s) : règle %d, relation %d, «%s» [%d,%d) %s «%s» [%d,%d)\n",
                    v["veto"].get<std::string>().c_str(), v["etape_essai"].get<int>(),
                    etape.empty() ? "" : (", étape " + etape).c_str(), v["regle"].get<int>(),
                    v["relation"].get<int>(), v["tete"]["forme"].get<std::string>().c_str(),
                    v["tete"]["debut"].get<int>(), v["tete"]["fin"].get<int>(),
                    v["tete_a_gauche"].get<bool>() ? "→" : "←", v["dependant"]["forme"].get<std::string>().c_str(),
                    v["dependant"]["debut"].get<int>(), v["dependant"]["fin"].get<int>());
      }
  }
}

bool AnalyseSegments(Analyseur& analyseur, PhraseImpl* phrase, int decalage, bool json, bool vetos, bool candidats) {
  CtrlCorrection ctrl;
  bool erreur = false;
  std::vector<nlohmann::json> sorties;
  // Whether the segment's analysis gave a complete tree; its object joins `sorties`.
  const auto analyse = [&](Segment* s) {
    Segment& segment = *s;
    std::unique_ptr<ResultatAnalyseur> resultat;
    TraceVetos trace;
    try {
      std::optional<EcouteVetos> ecoute;
      if (vetos) ecoute.emplace(trace);
      resultat.reset(analyseur.Analyse(&ctrl, &segment));
    } catch (const kdt::exceptions::Exception& e) {
      std::fprintf(stderr, "verbule analyse : %s\n", e.what());
      analyseur.TermineSegment();
      erreur = true;
      return false;
    }
    const AnalyseCandidate* retenue = resultat->DonneAnalyseRetenue();
    const auto* graphe = retenue ? static_cast<const GraPhrase*>(retenue->graphe) : nullptr;
    nlohmann::json sortie = {{"debut", decalage + segment.DonneDebut()},
                             {"fin", decalage + segment.DonneFin()},
                             {"texte", phrase->DonneTexte(segment.DonneDebut(), segment.DonneFin()).PreteUTF8()},
                             {"code", analyseur.DonneCodeAnalyse()},
                             {"etape", analyseur.DonneEtapeRelance()},
                             {"secours", retenue && retenue->force},
                             {"candidats", analyseur.DonneCandidats().DonneNombre()},
                             {"arbres", analyseur.DonneNbArbresAjoutes()},
                             {"arbre", retenue ? Noeud(retenue->arbre, static_cast<const GraPhrase*>(retenue->graphe))
                                               : nlohmann::json(nullptr)},
                             {"prismes", Prismes(graphe)}};
    sortie["style"] = Style(retenue ? static_cast<const GraPhrase*>(retenue->graphe) : nullptr, *phrase);
    if (vetos) sortie["vetos"] = Vetos(trace);
    if (candidats) sortie["complets"] = Complets(analyseur);
    const bool reussie = EstAnalyseReussie(*resultat);
    sorties.push_back(std::move(sortie));
    analyseur.TermineSegment();
    return reussie;
  };
  for (Segment& segment : DecoupeEnSegments(*phrase)) {
    std::vector<std::unique_ptr<Segment>> enfants;
    const std::size_t avant = sorties.size();
    // Read as the correction does: word by word when the quoted passages made an analysis fail.
    AnalyseAvecCitations(segment, enfants, analyse, [&] {
      sorties.resize(avant);
      return !erreur;
    });
    if (erreur) return false;
  }
  for (const nlohmann::json& sortie : sorties) ImprimeSegment(sortie, json, vetos, candidats);
  return true;
}

// Analyses a text as the correction does: sentence by sentence, each knowing
// the one before it and whether it opens or closes the paragraph.
bool AnalysePhrase(Analyseur& analyseur, const std::string& texte, bool json, bool vetos, bool candidats) {
  const kdt::ChaineN paragraphe = TexteDeLaCommande("analyse", texte);
  const auto bornes = DecoupeEnPhrases(paragraphe);
  std::vector<std::unique_ptr<PhraseImpl>> phrases;
  int decalage = 0;
  for (std::size_t k = 0; k < bornes.size(); ++k) {
    const auto [debut, fin] = bornes[k];
    phrases.push_back(PhraseImpl::Jetonise(
        paragraphe.SousChaine(static_cast<std::size_t>(debut), static_cast<std::size_t>(fin - debut))));
    PhraseImpl* phrase = phrases.back().get();
    if (k > 0) phrase->MetsPhrasePrecedente(phrases[k - 1].get());
    phrase->MetsDebutDeParagraphe(k == 0 ? 1 : 0);
    phrase->MetsFinDeParagraphe(k + 1 == bornes.size());
    if (!AnalyseSegments(analyseur, phrase, decalage, json, vetos, candidats)) return false;
    decalage += phrase->NbJetons();
  }
  return true;
}

int Execute(Hote& hote) {
  bool json = false;
  std::string fichier;
  std::vector<std::string> textes;
  bool illimite = false;
  bool vetos = false;
  bool candidats = false;
  std::string perso;
  OptionsCommande options(
      "verbule analyse",
      "verbule analyse [--json] [--temps-illimite] [--vetos] [--candidats] [--perso DICO] \"texte\" | -f|--fichier "
      "CHEMIN",
      "  --perso DICO : le dictionnaire personnel lu (sinon celui de l’utilisateur, quand il existe)\n"
      "  --vetos : les rattachements que les vetos refusent et que le test de leur règle accepte,\n"
      "            et les refus de la table des vetos de cooccurrence\n"
      "  --candidats : chaque analyse complète du segment (poids, score, gardée 1 ou retenue 2, mots)");
  options.Drapeau("--json", &json)
      .Drapeau("--temps-illimite", &illimite)
      .Drapeau("--vetos", &vetos)
      .Drapeau("--candidats", &candidats)
      .Valeur("--perso", &perso)
      .Valeur("--fichier", &fichier)
      .Alias("-f", "--fichier")
      .Positionnels(0, 1, &textes);
  if (auto code = options.Analyse(hote.options.arguments)) return *code;
  if (fichier.empty() == textes.empty()) return options.Refuse("un texte ou --fichier CHEMIN");
  const std::string texte = textes.empty() ? std::string() : textes.front();
  ContextePerso contexte;
  // Without the parser's work budget (and its hang guard) a segment parses to the end.
  contexte.DonnePrefsLing().MetsTempsIllimite(illimite);
  InstallationAnalyseHote installation;
  if (!installation.Installe(contexte, hote.options.donnees, perso, "analyse", true)) return 1;
  Analyseur analyseur(contexte);
  // The module's result: the retained tree is evaluated and explained as for a correction.
  analyseur.MetsFabriqueResultat([](Segment* segment, CtrlCorr* ctrl, Analyseur* a) -> ResultatAnalyseur* {
    return new ResAnalyseFR(segment, ctrl, a);
  });
  if (!fichier.empty()) {
    std::ifstream entree(fichier);
    if (!entree) {
      std::fprintf(stderr, "verbule analyse : fichier illisible : %s\n", fichier.c_str());
      return 1;
    }
    bool ok = true;
    for (std::string ligne; std::getline(entree, ligne);)
      if (!ligne.empty()) ok = AnalysePhrase(analyseur, ligne, json, vetos, candidats) && ok;
    return ok ? 0 : 1;
  }
  return AnalysePhrase(analyseur, texte, json, vetos, candidats) ? 0 : 1;
}

}  // namespace

VERBULE_COMMANDE(analyse, "analyse",
                 "analyse [--json] [--temps-illimite] [--vetos] \"texte\" | --fichier CHEMIN : arbre retenu de chaque "
                 "segment, étape de relance, arbre de secours, refus des vetos",
                 false, Execute);
