// The history article, the historical dictionary, the framework's word list
// for combinations and the recommended article preferences of the French
// lexical-query interface.
#include <memory>

#include "dico/dico_diacro_fr.h"
#include "dico/donnees_article.h"
#include "module/dico_historique_fr.h"
#include "module/interface_analex_fr.h"
#include "module/mot_resultat_fr.h"
#include "verbule/identifiants.h"
#include "verbule/preferences_ouvrage.h"
#include "verbule/singletons_dicos.h"
#include "verbule/xml_generateurs_articles.h"

// Builds a word's history article from two dictionaries, and filters or forwards what the base
// class answers for combination lists and recommended preferences. The historical dictionary is
// searched only once etymologies are found, so a word without them gets no history record. Both
// dictionaries are borrowed from their holders and never deleted here.
DicoHistorique* InterfaceAnalexFR::DonneDicoHistorique() { return VariableDicoHistorique().Donne(); }

XMLGenerateurHistoriqueImpl* InterfaceAnalexFR::DonneHistorique(InterfaceAnalex_MotResultat* m, int,
                                                                const std::uint8_t* drapeaux) {
  InfoHistorique historique;
  std::vector<kdt::ChaineN> etymologies, groupes;
  kdt::ChaineN remarque;
  auto* mot = dynamic_cast<MotResultatFR*>(m);
  if (mot && mot->IdentDico() == rdico::kIdentDicoPlumeralFR) {
    // Completion works on the caller's word itself, so emptiness and number are read only
    // afterwards.
    CompleteMotResultat(mot, false);
    if (!mot->EstVide()) {
      const diacro::DicoDiacroFR* diacro = VariableDicoDiacro().Donne();
      const auto n = static_cast<std::uint32_t>(mot->NoMot());
      etymologies = diacro->DonneEtymologie(n);
      // A flags value of 2 or 3 skips the groups; 1 or a null pointer loads them.
      if (!(drapeaux && (*drapeaux & 2))) groupes = diacro->DonneGroupesEtymologiques(n);
      remarque = diacro->DonneRemarque(n);
      const DicoHistorique* dico = DonneDicoHistorique();
      if (!etymologies.empty() && dico && dico->TrouveInfoPourNoMot(mot->NoMot(), &historique, nullptr, nullptr)) {
        const kdt::ChaineN variante = mot->DonneVarianteOrthographique(DonneContextePerso());
        // A record found without entries gets no reform information.
        if (!historique.entrees.empty()) dico->AjouteInfoReforme(variante, historique);
      }
    }
  }
  return new XMLGenerateurHistoriqueImpl(DonneContextePerso(), this, m, historique, etymologies, groupes, remarque);
}

void InterfaceAnalexFR::DonneListeMotsResultatPourCombi(const kdt::UniChaine& texte,
                                                        std::vector<InterfaceAnalex_MotResultat*>& liste) {
  // The base's words land in a separate list so that rejected ones can be deleted before the
  // caller sees them.
  std::vector<InterfaceAnalex_MotResultat*> tous;
  InterfaceAnalexImpl::DonneListeMotsResultatPourCombi(texte, tous);
  for (InterfaceAnalex_MotResultat* mot : tous) {
    // Mask 6 is rejected (6 & 4 = 4), mask 3 with number 12 is kept; a null entry reaches the
    // delete, which does nothing.
    if (mot && !(mot->MasqueFormat() & 4) && mot->NoMot() != 0)
      liste.push_back(mot);
    else
      delete mot;
  }
}

void InterfaceAnalexFR::MetsPrefsDefinitionConseillees(InterfaceAnalex_MotResultat* mot,
                                                       PreferencesDefinition& preferences) {
  // The qualified name is required: an unqualified call would re-enter this override endlessly.
  InterfaceAnalexImpl::MetsPrefsDefinitionConseillees(mot, preferences);
}

void InterfaceAnalexFR::MetsPrefsOuvrageConseillees(InterfaceAnalex_MotResultat* mot,
                                                    PreferencesOuvrage& preferences) {
  InterfaceAnalexImpl::MetsPrefsOuvrageConseillees(mot, preferences);
}
