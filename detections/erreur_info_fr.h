// The French error information: what the framework receives for every
// finding. It adds no data to the framework's ErrInfoImpl and answers the
// framework's questions from the finding's error type and its row of the
// error-type table.
//
// Instances live on the analysis arena (Tas) and are never changed after
// construction; any number of threads may question one.
#pragma once

#include <cstdint>
#include <memory>

#include "constantes/classes_types_erreur.h"
#include "detections/types_erreur.h"
#include "verbule/erreurs.h"

class typContexteDirect;

class ErrInfoFR : public ErrInfoImpl {
 public:
  // A finding of the word's error building; `noDetection` is the registry number.
  ErrInfoFR(Tas* tas, std::uint16_t type, std::uint16_t niveau, kdt::ChaineN explication, int article,
            TypeSuggestion suggestion, IdPrisme prisme, IdReglage reglage, const AttributsGen& attributs,
            const kdt::ChaineN& lien1, const kdt::ChaineN& lien2, const kdt::ChaineN& lien3,
            std::shared_ptr<AlertePerso> alerte, std::uint16_t noDetection, const char* nomDetection = nullptr);
  // A static finding from a literal text.
  ErrInfoFR(std::uint16_t type, std::uint16_t niveau, const char* explicationUtf8, int article, IdReglage reglage);
  ErrInfoFR(Tas* tas, const ErrInfoFR& autre) : ErrInfoImpl(tas, autre), nomDetection_(autre.nomDetection_) {}

  // An alert (level 1) whose explanation is the builder's text, on the arena; null when it gives no memory.
  static ErrInfoFR* Cree(Tas* tas, std::uint16_t type, const typContexteDirect& contexte, int article,
                         IdReglage reglage, TypeSuggestion suggestion);

  const LigneTypeErreur& Ligne() const { return LigneDuTypeErreur(DonneTypeErreur()); }

  std::optional<kdt::ChaineN> DonneNomCodeMessage() const override;
  kdt::ChaineN DonneNomDetection() const override;
  std::set<IdPrisme> DonneRegroupementsSupplementaires(const ContextePerso* contexte) const override;
  IdPrisme DonnePrismeSecondaire() const override { return IdPrisme{}; }
  int DonneClasseType() const override;
  kdt::ChaineN DonneSuffixeInterrogation() const override;
  int DonneTypeCertitude() const override;
  kdt::ChaineN DonneTitre(IdPrisme regroupement) const override;
  kdt::ChaineN DonneSousTitre(IdPrisme regroupement) const override;
  kdt::ChaineN DonneTitreCodeMessage() const override;
  std::uint32_t DonneDrapeauxTypes() const override { return Ligne().drapeauxCadre; }
  std::uint16_t DonneNoDico() const override { return Ligne().noDico; }
  bool EstCorrigeable() const override { return Ligne().sorteCorrection != 0; }
  bool EstPriseEnCharge() const override { return true; }
  bool EstReconnue() const override { return true; }
  bool EstDansFamille(int code) const override;
  bool EstOKPourReformulation() const override;
  void DonneExplicationAvecInterrogation(kdt::ChaineN& explication) const override;
  std::size_t MemRequise() const override { return ErrInfoImpl::MemRequise(); }
  ErrInfoFR* Clone(Tas* tas) const override;

  bool EstVirguleDeMotCle() const;
  bool EstFamilierOuVulgaire() const { return EstFamilier() || EstVulgaire(); }
  bool EstFamilier() const;
  bool EstVulgaire() const;
  bool EstMotPresumeOuNomPropre() const { return EstMotPresume() || EstNomProprePresumeMarque(); }
  bool EstMotPresume() const;
  bool EstErreurOrthographique() const;
  bool EstNeRequisOuConvention() const { return DonneTypeErreur() == EB_NeRequis || EstConvention(); }
  bool EstLangueEtStyle() const;
  bool EstModuleLangueEtStyle() const { return EstLangueEtStyle(); }
  bool EstApostropheCourbe() const { return DonneTypeErreur() == EB_ApostropheCourbe; }
  bool EstConvention() const;
  bool EstEspacement() const;
  bool EstGenreDEspace() const { return Ligne().sorteCorrection == 3; }
  bool EstModuleEspaces() const;
  bool EstImpositionOrthographe() const;
  bool EstTypographie() const;
  bool EstErreurNonFormelle() const;
  bool EstVarianteIncoherente() const { return DonneTypeErreur() == EB_VarianteIncoherente; }
  bool EstMotPresumeOuMarque() const { return (DonneDrapeauxCadre() & 0x1) || EstMotPresume(); }
  bool EstErreurDeGraphie() const;
  bool EstUsageOuStyle() const;
  bool EstAuxiliaireFautif() const { return DonneTypeErreur() == EB_AuxFautif; }
  bool EstNomProprePresumeMarque() const;
  bool EstNomProprePremiereFois(const ContextePerso* contexte) const;
  bool EstLigatureOEObligatoire() const { return DonneTypeErreur() == EB_LigatureOEObl; }
  bool EstLigatureAEObligatoire() const { return DonneTypeErreur() == EB_LigatureAEObl; }
  bool EstHomophoneOuParonymeFautif() const;
  // The prism is set and its filter calls it a serious error.
  bool EstErreurGraveSelonPrisme() const;
  // A spelling or vocabulary alert, by the parent of its prism (and types 103, 104).
  bool EstAlerteOrthographeOuLexique() const;

 private:
  const char* nomDetection_ = nullptr;  // the registry name it was raised under, when given
};
