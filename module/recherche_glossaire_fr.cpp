/*
 * Each method makes a fresh object on demand: entries go through the shared VerbuleFR instance,
 * canonical forms and the recovery callback through a temporary creator.
 */
#include "module/recherche_glossaire_fr.h"

#include "dico/formes/info_forme_dico_francais.h"
#include "dico/perso/forme_canonique_perso_fr.h"
#include "module/verbule_fr.h"

namespace rdico {

std::shared_ptr<InfoFormeDico> RechercheDicoGlossairePourLangueFR::CreeInfoFormePourEntree(
    const InfoFormeCanoniqueDicoPerso*& canonique, const kdt::AutomateAcycliqueMin::_Forme& trouve) {
  // Null comes back both for a null canonical form and when the module makes no form; the
  // occurrence is set only on a form that exists.
  if (!canonique) return nullptr;
  std::shared_ptr<InfoFormeDico> forme =
      VerbuleFR::Commun()->CreeInfoFormeDicoPersoPourChaine(*canonique, trouve.Forme);
  if (forme) forme->MetsOccurrence(0, trouve.Fin, trouve.NbErreurs);
  return forme;
}

// The record carries nothing but the text; no dictionary is consulted.
std::shared_ptr<InfoFormeDico> RechercheDicoGlossairePourLangueFR::CreeInfoFormePourChaine(const kdt::ChaineN& texte) {
  auto forme = std::make_shared<InfoFormeDicoFrancais>();
  forme->Forme = texte;
  return forme;
}

std::shared_ptr<InfoFormeCanoniqueDicoPerso> RechercheDicoGlossairePourLangueFR::CreeInfoFormeCanonique() {
  return CreationInfoFormeCanoniqueDicoPersoFR().CreeInfoFormeCanoniqueDicoPersoVide();
}

kdt::RecuperationForme RechercheDicoGlossairePourLangueFR::DonneRecuperationForme() {
  return CreationInfoFormeCanoniqueDicoPersoFR().DonneRecuperationFormeFR();
}

}  // namespace rdico
