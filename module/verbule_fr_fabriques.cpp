// Factories and accessors of the module singleton.
#include <cstdio>

#include "analex/detecteur_mots_manquants.h"
#include "constantes/emplacement_fichiers_fr.h"
#include "cooc/ctrl_combi_fr.h"
#include "detections/gestion_fonctions_fr.h"
#include "dico/dico_diacro_fr.h"
#include "dico/donnees_article.h"
#include "dico/formes/compare_forme_francais.h"
#include "dico/perso/conversion_dico_perso.h"
#include "dico/perso/declarations_dico_perso_fr.h"
#include "dico/perso/forme_canonique_perso_fr.h"
#include "dico/perso/formes_dico_perso_fr.h"
#include "dico/recherche_dico_grimoire_francais.h"
#include "guides/arborescence_guide_fr.h"
#include "kdt/journal.h"
#include "module/import_ancien_profil.h"
#include "module/interface_analex_fr.h"
#include "module/recherche_glossaire_fr.h"
#include "module/verbule_fr.h"
#include "module/verification_grimoires_fr.h"
#include "phonetique/utilitaire_phonetique_fr.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "reglages/services_reglages.h"
#include "verbule/alertes_perso.h"
#include "verbule/contexte_perso.h"
#include "verbule/fichier_dico_perso.h"
#include "verifications/prismes/arborescence_prismes.h"

namespace {

// Static descriptions, localised in the domain "VerbFR" (entry 0 is empty).
const char* const kDescriptionsStatiques[7] = {
    "",
    "Voyez avec quels mots s’opèrent les grands accords du texte.",
    "Voyez la répartition du masculin et du féminin dans votre texte.",
    ("Le filtre des rectifications vous permet d’évaluer la proportion des mots du texte touchés par les "
     "rectifications, et d’en découvrir les principes généraux."),
    "Forme traditionnelle du mot.",
    "Forme recommandée parmi les variantes déjà existantes du mot.",
    "Forme nouvelle proposée pour remplacer la ou les autres formes du mot.",
};

constexpr std::uint16_t kCategVerbe = 151;

}  // namespace

bool VerbuleFR::InitialiseContextePerso(ContextePerso& contexte, bool defaut) {
  contexte.InstalleRechercheDico(1,
                                 std::shared_ptr<rdico::InterfaceRechercheDico>(CreeRechercheDicoFrancais(contexte)));
  return contexte.InstalleReglages(1, std::shared_ptr<ReglagesMonolingues>(CreeReglages(contexte)), defaut);
}

// The words of the legacy dictionary `source` are added to the dictionary of
// the current format at `destination` (a damaged source falls back on its
// backups); a destination that cannot be read or written goes to the
// journal and is left as it was.
void VerbuleFR::ConvertisDicoPerso(const ContextePerso& contexte, const kdt::UniChemin& source,
                                   const kdt::UniChemin& destination) {
  static kdt::DJournalisation journal("DicoPerso");
  try {
    Dico().ConvertisDicoPerso(&contexte, source, destination);
  } catch (const kdt::exceptions::Exception& e) {
    kdt::Journalisation::AjouteEntree(journal, static_cast<int>(kdt::NiveauJournal::Erreur), e.what());
  }
}

std::shared_ptr<rdico::CompareInfoFormeDico> VerbuleFR::CreeCompareInfoFormeDico(
    const ContextePerso& contexte, const ParametresTriInfoFormeDico& parametres) {
  return std::make_shared<rdico::CompareInfoFormeDicoFrancais>(&contexte, parametres);
}

InterfaceAnalex* VerbuleFR::CreeInterfaceAnalex(const ContextePerso& contexte, InterfaceAnalexML* ml) {
  return new InterfaceAnalexFR(contexte, ml);
}
FonctionRecuperationForme VerbuleFR::DonneRecuperationForme() {
  return rdico::CreationInfoFormeCanoniqueDicoPersoFR().DonneRecuperationFormeFR();
}
ReglagesMonolingues* VerbuleFR::CreeReglages(const ContextePerso& contexte) { return new ReglagesFR(contexte); }
ArborescenceGuide* VerbuleFR::DonneArborescenceGuide() { return DonneArborescenceGuideFR(); }
kdt::UniChaine VerbuleFR::DonneCategorieComplete(const kdt::UniChaine& abreviation) {
  return DonneCategorieDepuisAbreviation(abreviation);
}

kdt::UniChemin VerbuleFR::DonneCheminDeBaseDesGuides() {
  return EmplacementFichiersFR::Commun()->DonneCheminDeBaseDesGuides();
}

kdt::UniChemin VerbuleFR::DonneCheminRelatifRessourcesGuides() {
  return EmplacementFichiersFR::Commun()->DonneCheminRelatifRessourcesGuides();
}

const CtrlCombiPub* VerbuleFR::DonneCtrlCombiFR() { return CtrlCombiFR::Commun(); }
diacro::DicoDiacro* VerbuleFR::DonneDicoDiacro() { return VariableDicoDiacro().Donne(); }
EmplacementFichiers* VerbuleFR::DonneEmplacementFichiers() { return EmplacementFichiersFR::Commun(); }
// A context without French settings gives the codes of the declaration values.
kdt::ChaineN VerbuleFR::DonneCodeOrthographe(const ContextePerso& contexte) {
  const auto* reglages = ReglagesFRDe(&contexte);
  return kdt::ChaineN(reglages && reglages->EstOrthographeRectifiee() ? "rect" : "trad");
}

kdt::ChaineN VerbuleFR::DonneCodeRegion(const ContextePerso& contexte) {
  const auto* reglages = ReglagesFRDe(&contexte);
  switch (reglages ? reglages->Entier(reglages_fr::pos::kAuteurRegion) : 0) {
    case 1:
      return kdt::ChaineN("belgique");
    case 2:
      return kdt::ChaineN("france");
    case 4:
      return kdt::ChaineN("suisse");
    case 5:
      return kdt::ChaineN("antilles");
    default:
      return kdt::ChaineN("quebec");
  }
}
DonneesDefinitions* VerbuleFR::DonneDonneesDefinitions() { return DonneesDefinitionsFrancais::Partagee(); }
DonneesMotNoSens* VerbuleFR::DonneDonneesMotNoSens() { return DonneesMotNoSensFR::Partagee(); }
DonneesProximites* VerbuleFR::DonneDonneesProximites() { return DonneesProximitesFR::Partagee(); }
DonneesSynonymes* VerbuleFR::DonneDonneesSynonymes() { return DonneesSynonymesFR::Partagee(); }
DonneesTraductions* VerbuleFR::DonneDonneesTraductions() { return DonneesTraductionsFR::Partagee(); }

rdico::InterfaceRechercheDico* VerbuleFR::DonneRechercheDico(const ContextePerso& contexte) {
  return contexte.DonneRechercheDicoLangue(1);
}

rdico::RechercheDicoGrimoireFrancais* VerbuleFR::DonneRechercheDicoFrancais(const ContextePerso& contexte) {
  return dynamic_cast<rdico::RechercheDicoGrimoireFrancais*>(contexte.DonneRechercheDicoLangue(1));
}

void VerbuleFR::ConvertisFlexionsDicoEnNosFlexions(std::vector<std::uint8_t>* flexions, std::uint16_t categorie) {
  if (!flexions) return;
  std::vector<std::uint8_t> nouvelles;
  for (std::uint8_t f : *flexions) {
    if (categorie == kCategVerbe && f <= 53) {
      nouvelles.push_back(static_cast<std::uint8_t>(21 + f));
      continue;
    }
    bool une = false;
    for (int b = 0; b < 4; ++b)
      if (f & (1 << b)) {
        nouvelles.push_back(static_cast<std::uint8_t>(17 + b));
        une = true;
      }
    if (!une) nouvelles.push_back(0);
  }
  *flexions = std::move(nouvelles);
}

void VerbuleFR::ConvertisNosFlexionsEnFlexionsDico(std::vector<std::uint8_t>* flexions) {
  if (!flexions) return;
  for (std::uint8_t& f : *flexions) {
    if (f >= 17 && f <= 20)
      f = static_cast<std::uint8_t>(1 << (f - 17));
    else if (f >= 21 && f <= 74)
      f = static_cast<std::uint8_t>(f - 21);
    else
      f = 0;
  }
}

dicophono::SyllabationFR* VerbuleFR::DonneSyllabation() { return nullptr; }
dicophono::UtilitairePhonetique* VerbuleFR::DonneUtilitairePhonetique() {
  return dicophono::UtilitairePhonetiqueFR::Commun();
}
bool VerbuleFR::VerifieFichiersDonnees() { return VerificationGrimoiresFR().EffectueVerifications(); }
void VerbuleFR::DonneDescriptionMarque(void*, MarqueOuvrage& marque, int no) { MetsInfoMarque(marque, no); }

UniChaineFormatee& VerbuleFR::DonneListeMarquesXML(UniChaineFormatee& sortie, void*,
                                                   const std::vector<std::uint16_t>& marques, int sorte,
                                                   std::uint32_t options) {
  sortie = FormateMarques(&marques, sorte, static_cast<int>(options));
  return sortie;
}

void VerbuleFR::ImporteAncienProfil(const ContextePerso& contexte, void* objet) {
  if (objet) ::ImporteAncienProfil(contexte, *static_cast<ListeMotsResultat*>(objet));
}
void VerbuleFR::CreeArborescencePrisme(ArborescencePrisme& arborescence) {
  ConstruitArborescencePrismes(&arborescence);
}
std::shared_ptr<rdico::InfoFormeCanoniqueDicoPerso> VerbuleFR::CreeInfoFormeCanoniqueDicoPerso() {
  return rdico::CreationInfoFormeCanoniqueDicoPersoFR().CreeInfoFormeCanoniqueDicoPersoVide();
}

std::shared_ptr<rdico::InfoFormeDico> VerbuleFR::CreeInfoFormeFlechieDicoPerso(
    const rdico::InfoFormeCanoniqueDicoPerso& canonique, const kdt::ChaineN& texte,
    const rdico::InfoFormeFlechieDicoPerso* flechie) {
  return CreeInfoFormeDicoPourFlexion(canonique, texte, flechie);
}

std::shared_ptr<rdico::InfoFormeDico> VerbuleFR::CreeInfoFormeDicoPersoPourChaine(
    const rdico::InfoFormeCanoniqueDicoPerso& canonique, const kdt::ChaineN& texte) {
  return CreeInfoFormeDicoPourChaine(canonique, texte);
}

std::shared_ptr<rdico::InfoFormeDicoPerso> VerbuleFR::CreeInfoFormeDicoPerso() {
  return rdico::CreationInfoFormeCanoniqueDicoPersoFR().CreeInfoFormeDicoPersoVide();
}
rdico::RechercheDicoGlossairePourLangue* VerbuleFR::CreeRechercheDicoGlossaire() {
  return new rdico::RechercheDicoGlossairePourLangueFR();
}

// The messages of the user's alerts on the word's lemma.
void VerbuleFR::DonneListeChainesPourMot(const ContextePerso& contexte, const InterfaceAnalex_MotResultat& mot,
                                         std::vector<kdt::ChaineN>& liste) {
  liste.clear();
  if (const AlertesPerso* alertes = contexte.DonneAlertesPerso())
    for (const auto& alerte : alertes->DonneAlertesPourMot(mot.FormeCanonique()))
      liste.push_back(alerte->DonneMessageHTML());
}

IdPrisme& VerbuleFR::DonneIdPrisme(IdPrisme& sortie, std::uint16_t code) {
  sortie.valeur = code;
  return sortie;
}

kdt::ChaineN VerbuleFR::DonneTitreDefinition(const kdt::ChaineN& mot) {
  return kdt::ChaineN("◊ Définition de « ") + mot + kdt::ChaineN(" ».");
}

ChaineLocalisable& VerbuleFR::CopieDescriptionStatique(ChaineLocalisable& sortie, const ObjetDescription& objet) {
  std::uint32_t n = objet.noDescription;
  sortie = ChaineLocalisable{};
  if (n >= 1 && n < 7) {
    sortie.texte = kDescriptionsStatiques[n];
    sortie.domaine = "VerbFR";
  }
  return sortie;
}

const Filtre* VerbuleFR::DonneFiltre(IdPrisme id) { return DonneFiltreFR(id); }
IdArticle VerbuleFR::DonneArticlePrisme(IdPrisme id) { return TrouveArticlePrisme(id, 1); }
GestionFonctions* VerbuleFR::DonneGestionFonctions() { return GestionFonctionsFR::Commun(); }
AnalyseNeuronale::DetectionMotsManquants* VerbuleFR::DonneDetectionMotsManquants() {
  return DonneDetecteurMotsManquants();
}
void VerbuleFR::DeclareStructuresDicosPerso(rdico::StructuresDicosPerso& structures) {
  DeclareStructuresDicosPersoFR(structures);
}
