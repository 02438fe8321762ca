// verbule dico [--tolerant] [--dossier DOSSIER] MOT: the forms of the main
// dictionary spelled MOT (every homograph, with its word number, lemma,
// category and inflections); with --tolerant, the approximate answers and
// their costs, cheapest first. DOSSIER holds the seven dictionary files (default: the Dicos
// folder of the data folder).
// verbule dico --tolerant --liste FICHIER: for each line of FICHIER (one
// spelling), the automaton's tolerant items at costs 2 and 4 with the French
// recovery (spelling and cost, in the order found), then the list search's
// answers: a stable text to compare two builds on.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dico/formes/info_forme_dico_francais.h"
#include "dico/recherche/recuperation_forme_fr.h"
#include "dico/recherche/structure_dico.h"
#include "dico/recherche_dico_grimoire_francais.h"
#include "hote.h"
#include "kdt/exceptions.h"
#include "options.h"

namespace {

// Writes one tab-separated line per form. The inflection numbers are joined by commas, as in
// "3,7", and "-" stands in when there are none, so that the column is not left empty. The cost is
// shown for approximate answers and left out for exact ones.
void Affiche(const rdico::InfoFormeDicoFrancais& f, bool avecCout) {
  std::string flexions;
  for (std::size_t i = 0; i < f.NbFlexions(); ++i) {
    if (i) flexions += ',';
    flexions += std::to_string(f.NosFlexions[i].NoFlexion);
  }
  std::printf("  %s\tmot %u\tlemme %s\tcatégorie %u\tflexions %s", f.Forme.PreteUTF8().c_str(), f.NoMot,
              f.FormeCanonique.PreteUTF8().c_str(), f.InfoMot->NoCateg, flexions.empty() ? "-" : flexions.c_str());
  if (avecCout) std::printf("\tcoût %u", f.Cout);
  std::printf("\n");
}

// Returns 3 when the list cannot be opened and 0 otherwise, even if no line has an answer. Nothing
// is sorted here: both searches are printed in the order they give their results, since that order
// is part of what is compared.
int ReponsesTolerantesDeListe(rdico::RechercheDicoGrimoireFrancais& recherche, const std::string& chemin) {
  std::ifstream f(chemin);
  if (!f) {
    std::fprintf(stderr, "verbule dico : %s illisible\n", chemin.c_str());
    return 3;
  }
  // Reaches through the search object to its forms automaton, so the automaton's own items can be
  // printed beside the answers of DonneMots on the same dictionary.
  const auto& automate = recherche.Prive()->DonneStructure().AutomateFormes();
  kdt::AutomateAcycliqueMin::OptionRecherche oa;
  // The recovery options are set once for the whole list; the loop below changes nothing in them
  // but MaxErreurs.
  rdico::OptionsRecuperationFR(oa);
  rdico::OptionsRechercheDico o;
  o.Mets(rdico::AvecRecuperation, 1);
  o.Mets(rdico::InclurePlusieursFormesParMot, 1);
  o.Mets(rdico::MaxMotsATrouver, 50);
  kdt::AutomateAcycliqueMin::VecteurFormes items;
  rdico::ListeFormesDico resultats;
  for (std::string l; std::getline(f, l);) {
    // A blank line is skipped without any output, so output blocks do not match line numbers of
    // the input file when it has blank lines.
    if (l.empty()) continue;
    const kdt::ChaineN q = TexteDeLaCommande("dico", l);
    std::printf("%s\n", l.c_str());
    // Runs the same spelling with an error limit of 2, then 4. The vector is reused, so it is
    // emptied before each pass to keep the items of one limit out of the line printed for the
    // next.
    for (std::uint8_t cout : {2, 4}) {
      oa.MaxErreurs = cout;
      items.clear();
      automate.FormesPour(q.Vue(), items, oa, &rdico::RecuperationFormeFR);
      std::printf(" %u:", cout);
      for (const auto& x : items) std::printf(" %s/%u/%u", x.Forme.PreteUTF8().c_str(), x.NoForme, x.NbErreurs);
      std::printf("\n");
    }
    resultats.clear();
    recherche.DonneMots(q, o, resultats);
    std::printf(" liste:");
    for (const auto& r : resultats) {
      // The list is typed on a more general form, and the cast is unchecked: it holds because the
      // search is the French one, whose answers carry the cost and word number read here.
      const auto& x = static_cast<const rdico::InfoFormeDicoFrancais&>(*r);
      std::printf(" %s/%u/%u", x.Forme.PreteUTF8().c_str(), x.NoMot, x.Cout);
    }
    std::printf("\n");
  }
  return 0;
}

// Exit codes: 0 when forms are found, 1 when there are none, 3 when the dictionary or the list
// cannot be read. Errors in the arguments end with the code that OptionsCommande gives.
int Dico(Hote& h) {
  bool tolerant = false;
  std::string dossier, liste;
  std::vector<std::string> mots;
  OptionsCommande options("verbule dico", std::string("verbule dico [--tolerant] [--dossier DOSSIER] "
                                                      "(MOT | --liste FICHIER)") +
                                              kCodeLie);
  options.Drapeau("--tolerant", &tolerant)
      .Valeur("--dossier", &dossier)
      .Valeur("--liste", &liste)
      .Positionnels(0, 1, &mots);
  if (auto code = options.Analyse(h.options.arguments)) return *code;
  // The option parser accepts zero or one MOT, so the combinations are checked here: --liste needs
  // --tolerant and excludes MOT, and without --liste a MOT that is not empty is required.
  if (!liste.empty() && (!tolerant || !mots.empty())) return options.Refuse("--liste va avec --tolerant, sans MOT");
  if (liste.empty() && mots.empty()) return options.Refuse("MOT ou --liste attendu");
  const std::string mot = mots.empty() ? std::string() : mots.front();
  if (liste.empty() && mot.empty()) return options.Refuse("mot vide");
  if (dossier.empty()) dossier = (std::filesystem::path(h.options.donnees) / "Dicos").string();
  // Declared before the search opened on it, so that it is destroyed after the search.
  ContextePerso contexte;
  try {
    auto recherche = rdico::RechercheDicoGrimoireFrancais::Ouvre(contexte, kdt::UniChemin(dossier));
    const auto& s = recherche->Prive()->DonneStructure();
    kdt::ChaineN q = TexteDeLaCommande("dico", mot);
    if (!tolerant) {
      std::vector<rdico::InfoFormeFR> formes;
      // A negative number means the spelling is unknown. The vector then stays empty, so an
      // unknown spelling and a form without entries both end in the same message and exit code 1.
      std::int64_t no = s.NoFormePourForme(q);
      if (no >= 0) s.DonneInfosFormeCompletes(static_cast<std::uint32_t>(no), formes, q);
      if (formes.empty()) {
        std::printf("%s : absent du dictionnaire\n", mot.c_str());
        return 1;
      }
      std::printf("%s : forme %lld, %zu entrée%s\n", mot.c_str(), static_cast<long long>(no), formes.size(),
                  formes.size() > 1 ? "s" : "");
      for (auto& f : formes) Affiche(*f, false);
      return 0;
    }
    // In list mode the query built above is empty and goes unused; the function converts each line
    // of the file itself.
    if (!liste.empty()) return ReponsesTolerantesDeListe(*recherche, liste);
    rdico::OptionsRechercheDico o;
    o.Mets(rdico::AvecRecuperation, 1);
    o.Mets(rdico::InclurePlusieursFormesParMot, 1);
    // This option is set for a single MOT but not in list mode, so the two modes can answer
    // differently for the same spelling.
    o.Mets(rdico::NePasDeMinusculiseSelonVedette, 1);
    o.Mets(rdico::MaxMotsATrouver, 50);
    rdico::ListeFormesDico resultats;
    recherche->DonneMots(q, o, resultats);
    // The stable sort keeps answers of equal cost in the order the search gave them: costs 4, 2, 4
    // become 2, 4, 4, with the first 4 still ahead of the second.
    std::stable_sort(resultats.begin(), resultats.end(), [](const auto& a, const auto& b) {
      return static_cast<const rdico::InfoFormeDicoFrancais&>(*a).Cout <
             static_cast<const rdico::InfoFormeDicoFrancais&>(*b).Cout;
    });
    std::printf("%s : %zu réponse%s approchée%s\n", mot.c_str(), resultats.size(), resultats.size() > 1 ? "s" : "",
                resultats.size() > 1 ? "s" : "");
    for (auto& f : resultats) Affiche(static_cast<const rdico::InfoFormeDicoFrancais&>(*f), true);
    return resultats.empty() ? 1 : 0;
  } catch (const kdt::exceptions::Exception& e) {
    std::fprintf(stderr, "verbule dico : %s\n", e.what());
    return 3;
  }
}

}  // namespace

VERBULE_COMMANDE(dico, "dico", "formes du dictionnaire principal d'une graphie (--tolerant : réponses approchées)",
                 false, Dico);
