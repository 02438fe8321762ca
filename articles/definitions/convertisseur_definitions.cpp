/*
 * Fills a definitions generator from one result word. The constructor creates the generator and
 * sets its entry flags; Conv then copies the word's identity and texts, builds the morphologies
 * and decides invariability, a step that compares the morphologies and so has to come last. Conv
 * moves the generator out, so a converter serves one conversion: afterwards its other methods
 * would dereference a null pointer.
 */
#include "articles/definitions/convertisseur_definitions.h"

#include <algorithm>
#include <vector>

#include "dico/formes/info_forme_dico_francais.h"
#include "module/interface_analex_fr.h"
#include "module/mot_resultat_fr.h"
#include "verbule/contexte_perso.h"

using kdt::UniChaine;

// A null word is accepted and leaves the three entry flags false; the interface is dereferenced at
// once and must not be null.
XMLConvertisseurDefinitions::XMLConvertisseurDefinitions(MotResultatFR* mot, InterfaceAnalexFR* interface)
    : mot_(mot),
      interface_(interface),
      generateur_(std::make_unique<XMLGenerateurDefinitionsImplFR>(interface->DonneContextePerso())) {
  auto forme = mot ? mot->FormeFR() : nullptr;
  XMLGenerateurDefinitionsImplFR& g = *generateur_;
  g.EntreeFormeVerbale = forme && forme->EstFormeVerbale();
  g.EntreeATrait1280 = mot && mot->ATrait(1280);
  g.EntreeATrait3540 = mot && mot->ATrait(3540);
}

std::unique_ptr<XMLGenerateurDefinitionsImplFR> XMLConvertisseurDefinitions::Conv() {
  // Without a word the generator leaves with no morphology.
  if (!mot_) return std::move(generateur_);
  XMLGenerateurDefinitionsImplFR& g = *generateur_;
  g.NoCateg = mot_->NoCateg();
  g.NoMot = static_cast<std::uint32_t>(mot_->NoMot());
  // Set before the morphologies, whose last resort is this text.
  g.TexteEntree = mot_->FormeCanonique().EstVide() ? mot_->ChaineMot() : mot_->FormeCanonique();
  g.Categorie = mot_->ChaineCateg();
  g.MotHomographePourLien.Texte = mot_->ChaineMotSansAffixes();
  g.MotHomographePourLien.MetsGraphie(g.TexteEntree, "", "");
  g.MetsChaineASurligner(mot_->ChaineMotSansAffixes());
  GenereMorphologie();
  VerifieInvariabilite();
  return std::move(generateur_);
}

void XMLConvertisseurDefinitions::GenereMorphologie() {
  XMLGenerateurDefinitionsImplFR& g = *generateur_;
  auto forme = mot_->FormeFR();
  const ContextePerso& contexte = interface_->DonneContextePerso();
  auto ajoute = [&](const UniChaine& texte, std::uint16_t colonne, std::uint8_t rang) {
    // Display and heading get the same text. The list grows here, since CreeMorphologie only
    // builds the object.
    g.Morphologies.push_back(g.CreeMorphologie(texte, texte, "", colonne, mot_, 0, 3, rang));
  };
  if (!forme) {
    ajoute(mot_->ChaineMot(), 4, 0);
    return;
  }
  const int categorie = mot_->NoCateg();
  if (forme->EstVerbe()) {
    const UniChaine infinitif = forme->DonnePremiereGraphiePourFlexion(&contexte, 63);
    ajoute(infinitif.EstNulle() ? mot_->ChaineMot() : infinitif, 4, 0);
    return;
  }
  // ConvientAuMot accepts category 151, so it is excluded here: such a word, when its form is not
  // a verb, gets the single canonical line.
  if (XMLGenerateurDefinitionsImplFR::DefFlexionFR::ConvientAuMot(mot_) && categorie != 151) {
    std::uint8_t rang = 0;
    // Columns 0 to 3 ask for inflections 17 to 20. The rank runs on across columns and advances
    // only for a spelling that is kept: two spellings in column 0 and one in column 1 get ranks 0,
    // 1 and 2.
    for (std::uint16_t colonne = 0; colonne < 4; ++colonne) {
      std::vector<kdt::ChaineN> graphies;
      forme->DonneGraphiesFlexion(graphies, &contexte, static_cast<std::uint16_t>(17 + colonne), forme->NoVariante, 4,
                                  false);
      // Duplicates are dropped within one column only. A spelling repeated in another column
      // stays, which lets VerifieInvariabilite see several equal lines.
      for (std::size_t i = 0; i < graphies.size(); ++i)
        if (std::find(graphies.begin(), graphies.begin() + static_cast<long>(i), graphies[i]) ==
            graphies.begin() + static_cast<long>(i))
          ajoute(graphies[i], colonne, rang++);
    }
    if (!g.Morphologies.empty()) return;
  }
  ajoute(g.TexteEntree, 4, 0);
}

void XMLConvertisseurDefinitions::VerifieInvariabilite() {
  XMLGenerateurDefinitionsImplFR& g = *generateur_;
  // A lone morphology proves nothing for categories 151, 45, 51 and 68, which stay variable; with
  // no morphology the flag is false.
  if (g.Morphologies.size() < 2) {
    const int c = mot_->NoCateg();
    g.MotInvariable = !g.Morphologies.empty() && c != 151 && c != 45 && c != 51 && c != 68;
    return;
  }
  // One differing spelling is enough to leave the flag as it was.
  for (const auto& m : g.Morphologies)
    if (!(m->Affichage == g.Morphologies.front()->Affichage)) return;
  g.MotInvariable = true;
  if (auto* m = dynamic_cast<XMLGenerateurDefinitionsImplFR::MorphologieFR*>(g.Morphologies.front().get()))
    m->NormalementInvariable = false;
}
