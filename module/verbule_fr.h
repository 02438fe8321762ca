// The French module's singleton: what the framework reaches everything
// French through.
//
// Created by PreteVerbule (or Commun) on first call, under a lock; deleted by
// Termine, after which the next PreteVerbule makes a new one. Objects
// returned by the factories belong to the caller; the shared objects belong
// to the module until Termine. The life-cycle operations may be called from
// several threads; Termine must be the last call while no other thread uses
// the module.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

#include "kdt/journal.h"
#include "kdt/operations.h"
#include "verbule/verbule_abs.h"

namespace rdico {
class RechercheDicoGrimoireFrancais;
}

inline constexpr std::uint32_t kVersionVerbule = 201394359;

class VerbuleFR : public VerbuleAbs {
 public:
  VerbuleFR();
  ~VerbuleFR() override;

  static VerbuleFR* Commun();
  // The singleton if it exists, without creating it.
  static VerbuleFR* Existant();

  bool InitialiseContextePerso(ContextePerso& contexte, bool defaut) override;
  // Opens the main dictionary, loads the word model, checks the neural
  // runtime and loads the category model, stopping at the first failure,
  // whose code is kept and logged with its reason: 402 the main dictionary
  // (a file missing, unreadable or damaged, named in the line), 403 the word
  // model, 500 the runtime, 404 the category model.
  void CompleteInitialisation(const ContextePerso& contexte, bool enArrierePlan) override;
  void ConvertisDicoPerso(const ContextePerso& contexte, const kdt::UniChemin& source,
                          const kdt::UniChemin& destination) override;
  std::shared_ptr<rdico::CompareInfoFormeDico> CreeCompareInfoFormeDico(
      const ContextePerso& contexte, const ParametresTriInfoFormeDico& parametres) override;
  InterfaceAnalex* CreeInterfaceAnalex(const ContextePerso& contexte, InterfaceAnalexML* ml) override;
  FonctionRecuperationForme DonneRecuperationForme() override;
  ReglagesMonolingues* CreeReglages(const ContextePerso& contexte) override;
  ArborescenceGuide* DonneArborescenceGuide() override;
  kdt::UniChaine DonneCategorieComplete(const kdt::UniChaine& abreviation) override;
  kdt::UniChemin DonneCheminDeBaseDesGuides() override;
  kdt::UniChemin DonneCheminRelatifRessourcesGuides() override;
  const CtrlCombiPub* DonneCtrlCombiFR() override;
  diacro::DicoDiacro* DonneDicoDiacro() override;
  EmplacementFichiers* DonneEmplacementFichiers() override;
  kdt::ChaineN DonneCodeOrthographe(const ContextePerso& contexte) override;
  kdt::ChaineN DonneCodeRegion(const ContextePerso& contexte) override;
  DonneesDefinitions* DonneDonneesDefinitions() override;
  DonneesMotNoSens* DonneDonneesMotNoSens() override;
  DonneesProximites* DonneDonneesProximites() override;
  DonneesSynonymes* DonneDonneesSynonymes() override;
  DonneesTraductions* DonneDonneesTraductions() override;
  rdico::InterfaceRechercheDico* DonneRechercheDico(const ContextePerso& contexte) override;
  RechercheGuidesPropositions* DonneRechercheGuidesPropositions() override;
  void ConvertisFlexionsDicoEnNosFlexions(std::vector<std::uint8_t>* flexions, std::uint16_t categorie) override;
  void ConvertisNosFlexionsEnFlexionsDico(std::vector<std::uint8_t>* flexions) override;
  dicophono::SyllabationFR* DonneSyllabation() override;
  dicophono::UtilitairePhonetique* DonneUtilitairePhonetique() override;
  bool VerifieFichiersDonnees() override;
  void Termine() override;
  void ReinitialiseDonneesParesseuses() override;
  bool Initialise(const ContextePerso& contexte) override;
  bool EstPrisEnCharge(int) override { return true; }
  void DonneDescriptionMarque(void*, MarqueOuvrage& marque, int noMarque) override;
  UniChaineFormatee& DonneListeMarquesXML(UniChaineFormatee& sortie, void*, const std::vector<std::uint16_t>& marques,
                                          int mode, std::uint32_t filtres) override;
  // `objet` is the caller's ListeMotsResultat (module/import_ancien_profil.h).
  void ImporteAncienProfil(const ContextePerso& contexte, void* objet) override;
  AnalyseurAbs* CreeAnalyseur(const ContextePerso& contexte) override;
  void CreeArborescencePrisme(ArborescencePrisme& arborescence) override;
  std::shared_ptr<rdico::InfoFormeCanoniqueDicoPerso> CreeInfoFormeCanoniqueDicoPerso() override;
  std::shared_ptr<rdico::InfoFormeDico> CreeInfoFormeFlechieDicoPerso(
      const rdico::InfoFormeCanoniqueDicoPerso& canonique, const kdt::ChaineN& texte,
      const rdico::InfoFormeFlechieDicoPerso* flechie) override;
  std::shared_ptr<rdico::InfoFormeDico> CreeInfoFormeDicoPersoPourChaine(
      const rdico::InfoFormeCanoniqueDicoPerso& canonique, const kdt::ChaineN& texte) override;
  std::shared_ptr<rdico::InfoFormeDicoPerso> CreeInfoFormeDicoPerso() override;
  rdico::RechercheDicoGlossairePourLangue* CreeRechercheDicoGlossaire() override;
  void DonneListeChainesPourMot(const ContextePerso& contexte, const InterfaceAnalex_MotResultat& mot,
                                std::vector<kdt::ChaineN>& liste) override;
  IdPrisme& DonneIdPrisme(IdPrisme& sortie, std::uint16_t code) override;
  kdt::ChaineN DonneTitreDefinition(const kdt::ChaineN& mot) override;
  visuel::DonneesVisuelFormatPlumeral* DonneDonneesVisuel() override;
  ChaineLocalisable& CopieDescriptionStatique(ChaineLocalisable& sortie, const ObjetDescription& objet) override;
  // The row of one of the module's prisms (null for any other identifier).
  const Filtre* DonneFiltre(IdPrisme id) override;
  // The French guide article of a framework prism; the null article for any
  // other identifier.
  IdArticle DonneArticlePrisme(IdPrisme id);
  GestionFonctions* DonneGestionFonctions() override;
  AnalyseNeuronale::DetectionMotsManquants* DonneDetectionMotsManquants() override;
  bool InitPourCorrecteur(void* nonLu, std::int32_t* code) override;
  void DeclareStructuresDicosPerso(rdico::StructuresDicosPerso& structures) override;
  void RecreeDonneesVisuel(const ContextePerso& contexte) override;
  void PrechargeTout(const ContextePerso& contexte) override;
  void ChargeModeles() override;
  virtual rdico::RechercheDicoGrimoireFrancais* DonneRechercheDicoFrancais(const ContextePerso& contexte);

  // A new search of the main French dictionary over its seven files (caller).
  static rdico::RechercheDicoGrimoireFrancais* CreeRechercheDicoFrancais(const ContextePerso& contexte);

  // State, for the framework's diagnostics and the tests.
  bool InitialisationReussie() const { return initialisationReussie.load(); }
  std::int32_t CodeInitialisation() const { return codeInitialisation.load(); }
  bool PretPourCorrecteur() const { return pretPourCorrecteur.load(); }

 private:
  void EffectueCompletion(const ContextePerso& contexte);

  kdt::GroupeOperations operations;
  // Initialise builds the module's shared objects once per instance, under
  // a lock; the completion runs once at a time and not again after success.
  std::mutex mutexInitialisation;
  bool globauxCrees = false;
  std::mutex mutexCompletion;
  std::atomic<bool> initialisationReussie{false};
  std::atomic<std::int32_t> codeInitialisation{0};
  std::atomic<bool> pretPourCorrecteur{false};
};

// The module's journal ("VerbuleFR").
kdt::DJournalisation& JournalModule();
