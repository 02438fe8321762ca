#include "verbule/import_exportation_dico_perso.h"

#include <memory>
#include <vector>

#include "verbule/fichier_dico_perso.h"
#include "verbule/outils_dico_perso.h"

namespace rdico {

namespace {

std::vector<kdt::ChaineN> Colonnes(std::u16string_view ligne) {
  std::vector<kdt::ChaineN> colonnes;
  std::u16string courante;
  for (char16_t c : ligne) {
    if (c != u'\t') {
      courante.push_back(c);
      continue;
    }
    colonnes.emplace_back(courante);
    courante.clear();
  }
  colonnes.emplace_back(courante);
  return colonnes;
}

}  // namespace

ImportExportationDicoPerso::ImportExportationDicoPerso(const ContextePerso*, DicoPersoFichier& dico, const void*)
    : dico_(dico) {}

ResultatImportDicoPerso ImportExportationDicoPerso::ImporteChaine(const kdt::ChaineN& texte, int typeContenu) {
  const kdt::ChaineN nom("import");
  if (typeContenu != 0)
    throw ErreurDicoPerso(nom, kdt::ChaineN("type de contenu " + std::to_string(typeContenu) + " inconnu"));
  const auto& fabrique = dico_.Fabrique();
  if (!fabrique || !fabrique->AccepteLangue(langue_))
    throw ErreurDicoPerso(nom, kdt::ChaineN("langue " + std::to_string(langue_) + " inconnue"));
  ResultatImportDicoPerso r;
  std::vector<std::shared_ptr<InfoFormeCanoniqueDicoPerso>> mots;
  const std::u16string_view t = texte.Vue();
  for (std::size_t debut = 0; debut < t.size();) {
    std::size_t fin = t.find(u'\n', debut);
    if (fin == std::u16string_view::npos) fin = t.size();
    std::u16string_view ligne = t.substr(debut, fin - debut);
    debut = fin + 1;
    if (!ligne.empty() && ligne.back() == u'\r') ligne.remove_suffix(1);
    if (ligne.empty()) continue;
    std::vector<kdt::ChaineN> c = Colonnes(ligne);
    std::shared_ptr<InfoFormeCanoniqueDicoPerso> mot;
    if (c.size() >= 2 && !c[0].EstVide()) {
      mot = fabrique->CreeInfoFormeCanoniqueDicoPersoVide();
      const kdt::ChaineN forme = c[0], categorie = c[1];
      c.erase(c.begin(), c.begin() + 2);
      if (!mot->InitDepuisImportation(forme, categorie, ImportIntermediaireDicoPerso::DepuisColonnes(std::move(c))) ||
          !mot->EstUneConfigLegale(nullptr))
        mot.reset();
    }
    if (mot)
      mots.push_back(std::move(mot));
    else
      ++r.refuses;
  }
  for (auto& m : mots) dico_.Ajoute(std::move(m));
  r.importes = static_cast<int>(mots.size());
  return r;
}

}  // namespace rdico
