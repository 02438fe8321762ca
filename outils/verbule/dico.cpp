// verbule dico [--tolerant] [--dossier DOSSIER] MOT: the forms of the main
// dictionary spelled MOT (every homograph, with its word number, lemma,
// category and inflections); with --tolerant, the approximate answers and
// their costs, cheapest first. DOSSIER holds the seven dictionary files (default: the Dicos
// folder of the data folder).
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "dico/formes/info_forme_dico_francais.h"
#include "dico/recherche/structure_dico.h"
#include "dico/recherche_dico_grimoire_francais.h"
#include "hote.h"
#include "kdt/exceptions.h"
#include "options.h"

namespace {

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

int Dico(Hote& h) {
  bool tolerant = false;
  std::string dossier;
  std::vector<std::string> mots;
  OptionsCommande options("verbule dico", std::string("verbule dico [--tolerant] [--dossier DOSSIER] MOT") + kCodeLie);
  options.Drapeau("--tolerant", &tolerant).Valeur("--dossier", &dossier).Positionnels(1, 1, &mots);
  if (auto code = options.Analyse(h.options.arguments)) return *code;
  const std::string& mot = mots.front();
  if (mot.empty()) return options.Refuse("mot vide");
  if (dossier.empty()) dossier = (std::filesystem::path(h.options.donnees) / "Dicos").string();
  ContextePerso contexte;
  try {
    auto recherche = rdico::RechercheDicoGrimoireFrancais::Ouvre(contexte, kdt::UniChemin(dossier));
    const auto& s = recherche->Prive()->DonneStructure();
    kdt::ChaineN q(mot);
    if (!tolerant) {
      std::vector<rdico::InfoFormeFR> formes;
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
    rdico::OptionsRechercheDico o;
    o.Mets(rdico::AvecRecuperation, 1);
    o.Mets(rdico::InclurePlusieursFormesParMot, 1);
    o.Mets(rdico::NePasDeMinusculiseSelonVedette, 1);
    o.Mets(rdico::MaxMotsATrouver, 50);
    rdico::ListeFormesDico resultats;
    recherche->DonneMots(q, o, resultats);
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
