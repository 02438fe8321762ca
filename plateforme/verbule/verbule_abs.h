// The framework's abstract language module: what the framework calls on the
// singleton that a language library hands out through PreteVerbule.
//
// Objects returned as "caller" belong to the caller; the others are shared
// objects kept by the module until Termine. The framework calls Initialise,
// CompleteInitialisation and InitPourCorrecteur before using the rest.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "kdt/chaine.h"
#include "kdt/chemin.h"
#include "verbule/identifiants.h"

class ContextePerso;
class EmplacementFichiers;
class InterfaceAnalex;
class InterfaceAnalexML;
class ReglagesMonolingues;
class ArborescenceGuide;
class ArborescencePrisme;
class CtrlCombiPub;
class AnalyseurAbs;
class DonneesDefinitions;
class DonneesMotNoSens;
class DonneesProximites;
class DonneesSynonymes;
class DonneesTraductions;
class RechercheGuidesPropositions;
class InterfaceAnalex_MotResultat;
class Filtre;
class GestionFonctions;
struct ParametresTriInfoFormeDico;
struct MarqueOuvrage;
namespace rdico {
class InterfaceRechercheDico;
class CompareInfoFormeDico;
class InfoFormeDicoPerso;
class InfoFormeCanoniqueDicoPerso;
class InfoFormeFlechieDicoPerso;
class RechercheDicoGlossairePourLangue;
class StructuresDicosPerso;
class InfoFormeDico;
}  // namespace rdico
namespace diacro {
class DicoDiacro;
}
namespace dicophono {
class SyllabationFR;
class UtilitairePhonetique;
}  // namespace dicophono
namespace visuel {
class AccesDonneesVisuel;
class DonneesVisuelFormatPlumeral;
}
namespace AnalyseNeuronale {
class DetectionMotsManquants;
}

namespace kdt {
struct RecuperationFormeParams;
using RecuperationForme = bool (*)(RecuperationFormeParams&);
}  // namespace kdt
// The language's spelling-recovery rules of the approximate look-up.
using FonctionRecuperationForme = kdt::RecuperationForme;

class VerbuleAbs {
 public:
  virtual ~VerbuleAbs() = default;
  virtual bool InitialiseContextePerso(ContextePerso& contexte, bool defaut) = 0;
  virtual void CompleteInitialisation(const ContextePerso&, bool) {}
  virtual void ConvertisDicoPerso(const ContextePerso&, const kdt::UniChemin&, const kdt::UniChemin&) {}
  virtual std::shared_ptr<rdico::CompareInfoFormeDico> CreeCompareInfoFormeDico(
      const ContextePerso& contexte, const ParametresTriInfoFormeDico& parametres) = 0;
  virtual InterfaceAnalex* CreeInterfaceAnalex(const ContextePerso& contexte, InterfaceAnalexML* ml) = 0;
  virtual FonctionRecuperationForme DonneRecuperationForme() = 0;
  virtual ReglagesMonolingues* CreeReglages(const ContextePerso& contexte) = 0;
  virtual ArborescenceGuide* DonneArborescenceGuide() = 0;
  virtual kdt::UniChaine DonneCategorieComplete(const kdt::UniChaine& abreviation) = 0;
  virtual kdt::UniChemin DonneCheminDeBaseDesGuides() = 0;
  virtual kdt::UniChemin DonneCheminRelatifRessourcesGuides() = 0;
  virtual const CtrlCombiPub* DonneCtrlCombiFR() = 0;
  virtual diacro::DicoDiacro* DonneDicoDiacro() = 0;
  virtual EmplacementFichiers* DonneEmplacementFichiers() = 0;
  virtual kdt::ChaineN DonneCodeOrthographe(const ContextePerso& contexte) = 0;
  virtual kdt::ChaineN DonneCodeRegion(const ContextePerso& contexte) = 0;
  virtual DonneesDefinitions* DonneDonneesDefinitions() = 0;
  virtual DonneesMotNoSens* DonneDonneesMotNoSens() = 0;
  virtual DonneesProximites* DonneDonneesProximites() = 0;
  virtual DonneesSynonymes* DonneDonneesSynonymes() = 0;
  virtual DonneesTraductions* DonneDonneesTraductions() = 0;
  virtual rdico::InterfaceRechercheDico* DonneRechercheDico(const ContextePerso& contexte) = 0;
  virtual RechercheGuidesPropositions* DonneRechercheGuidesPropositions() = 0;
  virtual void ConvertisFlexionsDicoEnNosFlexions(std::vector<std::uint8_t>* flexions, std::uint16_t categorie) = 0;
  virtual void ConvertisNosFlexionsEnFlexionsDico(std::vector<std::uint8_t>* flexions) = 0;
  virtual dicophono::SyllabationFR* DonneSyllabation() = 0;
  virtual dicophono::UtilitairePhonetique* DonneUtilitairePhonetique() = 0;
  virtual bool VerifieFichiersDonnees() = 0;
  virtual void Termine() = 0;
  virtual void ReinitialiseDonneesParesseuses() = 0;
  virtual bool Initialise(const ContextePerso& contexte) = 0;
  virtual bool EstPrisEnCharge(int) = 0;
  virtual void DonneDescriptionMarque(void*, MarqueOuvrage& marque, int noMarque) = 0;
  virtual UniChaineFormatee& DonneListeMarquesXML(UniChaineFormatee& sortie, void*,
                                                  const std::vector<std::uint16_t>& marques, int mode,
                                                  std::uint32_t filtres) = 0;
  virtual void ImporteAncienProfil(const ContextePerso&, void*) {}
  // The parser of one correction request (caller); null before readiness.
  virtual AnalyseurAbs* CreeAnalyseur(const ContextePerso& contexte) = 0;
  virtual void CreeArborescencePrisme(ArborescencePrisme& arborescence) = 0;
  virtual std::shared_ptr<rdico::InfoFormeCanoniqueDicoPerso> CreeInfoFormeCanoniqueDicoPerso() = 0;
  // The dictionary form of a personal word for a text, and for one of its
  // inflected forms (null: the word itself).
  virtual std::shared_ptr<rdico::InfoFormeDico> CreeInfoFormeFlechieDicoPerso(
      const rdico::InfoFormeCanoniqueDicoPerso& canonique, const kdt::ChaineN& texte,
      const rdico::InfoFormeFlechieDicoPerso* flechie) = 0;
  virtual std::shared_ptr<rdico::InfoFormeDico> CreeInfoFormeDicoPersoPourChaine(
      const rdico::InfoFormeCanoniqueDicoPerso& canonique, const kdt::ChaineN& texte) = 0;
  virtual std::shared_ptr<rdico::InfoFormeDicoPerso> CreeInfoFormeDicoPerso() = 0;
  virtual rdico::RechercheDicoGlossairePourLangue* CreeRechercheDicoGlossaire() = 0;
  virtual void DonneListeChainesPourMot(const ContextePerso& contexte, const InterfaceAnalex_MotResultat& mot,
                                        std::vector<kdt::ChaineN>& liste) = 0;
  virtual IdPrisme& DonneIdPrisme(IdPrisme& sortie, std::uint16_t code) = 0;
  virtual kdt::ChaineN DonneTitreDefinition(const kdt::ChaineN& mot) = 0;
  virtual visuel::DonneesVisuelFormatPlumeral* DonneDonneesVisuel() = 0;
  virtual ChaineLocalisable& CopieDescriptionStatique(ChaineLocalisable& sortie, const ObjetDescription& objet) = 0;
  virtual const Filtre* DonneFiltre(IdPrisme id) = 0;
  virtual GestionFonctions* DonneGestionFonctions() = 0;
  virtual AnalyseNeuronale::DetectionMotsManquants* DonneDetectionMotsManquants() = 0;
  virtual bool InitPourCorrecteur(void* nonLu, std::int32_t* code) = 0;
  virtual void DeclareStructuresDicosPerso(rdico::StructuresDicosPerso& structures) = 0;
  virtual void RecreeDonneesVisuel(const ContextePerso& contexte) = 0;
  virtual void PrechargeTout(const ContextePerso& contexte) = 0;
  virtual void ChargeModeles() = 0;
};

// Signatures of a language library's two exports.
extern "C" {
using FonctionPreteVerbule = VerbuleAbs* (*)();
using FonctionVersionVerbule = std::uint32_t (*)();
}
