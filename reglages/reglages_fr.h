// ReglagesFR: the French settings of one user context. Declares the 535
// settings of panels 0 to 13 (panel 11 empty), their key lookup, legacy keys
// and default set, then the 26 derived settings as panel 14.
//
// Created by VerbuleFR::CreeReglages for a context that it keeps by address
// (the context must outlive the object); the caller owns the object. Every
// setting is reached by its position (panel, index): reglages/positions_reglages.h
// names them. One thread at a time may change the object; const reads of an
// object no thread is changing are safe from several threads.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "reglages/table_declarations.h"
#include "verbule/reglages_monolingues.h"

class ContextePerso;

// Raised once a profile of code 4 has been applied; read by the rules of the
// whole module, from any thread.
extern std::atomic<bool> DrapeauProfilCode4;

class ReglagesFR : public ReglagesMonolingues {
 public:
  static constexpr std::uint32_t kModule = 2;
  static constexpr std::size_t kPanneauDerives = 14;
  static constexpr std::size_t kNbDerives = 26;

  explicit ReglagesFR(const ContextePerso& contexte);
  ~ReglagesFR() override;

  const ContextePerso& DonneContexte() const { return *contexte_; }

  // The setting at a position (no bound test: positions are declared ones).
  Reglage* Donne(reglages_fr::PositionReglage p) const { return DonnePanneau(p.panneau)[p.index]; }
  Reglage* ReglageGeneral(int i) const { return DonnePanneau(0)[i]; }
  Reglage* ReglageAuteur(int i) const { return DonnePanneau(1)[i]; }
  Reglage* ReglageNiveaux(int i) const { return DonnePanneau(3)[i]; }
  Reglage* ReglageVocabulaire(int i) const { return DonnePanneau(4)[i]; }
  std::int32_t Entier(reglages_fr::PositionReglage p) const { return Donne(p)->ValeurEntier(); }
  bool Booleen(reglages_fr::PositionReglage p) const { return Donne(p)->ValeurBooleen(); }
  void Mets(reglages_fr::PositionReglage p, std::int32_t valeur) { Donne(p)->MetsValeur(valeur); }
  void Mets(reglages_fr::PositionReglage p, bool valeur) { Donne(p)->MetsValeur(valeur); }

  // Whether stored values under `cle` are read: a current key, a legacy key
  // of a setting, or a legacy key that Deserialise converts.
  bool ConnaitCle(std::string_view cle) const;

  // The context's option setting exists and lacks the bit value 2.
  bool EstContexteStandard() const;
  // The pronouns' gender and number codes: gender 2 feminine, 3 masculine,
  // 1 left to the context; number 1 singular, 2 plural, 3 left to the context.
  int DonneGenreNous() const;
  int DonneGenreVous() const;
  int DonneNombreNous() const;
  int DonneNombreVous() const;
  // The gender codes of «je» and «tu» (the same codes).
  int DonneGenreDeJe() const;
  int DonneGenreDeTu() const;
  // The favoured spelling is the rectified one.
  bool EstOrthographeRectifiee() const;
  // The spelling choice: 1 rectified imposed, 0 traditional imposed, 2 both
  // accepted (reglages_fr_graphies.cpp).
  bool ImposeGraphieRectifiee() const;
  bool ImposeGraphieTraditionnelle() const;
  bool AccepteDeuxGraphies() const;

  // Stored values, then the legacy pronoun and capitals keys.
  void Deserialise(const ConteneurPrefs& conteneur) override;

  void MetsSousRacinePanneauVide(Reglage* parent) override;
  void MetsSousRacineGeneral(Reglage* parent) override;
  void MetsSousRacineAuteur(Reglage* parent) override;
  void MetsSousRacineNiveaux(Reglage* parent) override;
  void MetsSousRacineVocabulaire(Reglage* parent) override;
  void MetsSousRacineMajuscules(Reglage* parent) override;
  void MetsSousRacinePonctuation(Reglage* parent) override;
  void MetsSousRacineTypographie(Reglage* parent) override;
  void MetsSousRacineEspacements(Reglage* parent) override;
  void MetsSousRacineFormats(Reglage* parent) override;
  void MetsSousRacinePhonetique(Reglage* parent) override;
  void AttacheProtagonistesEtRectifications(Reglage* parent, const Reglage* frere) override;
  void CoordonneSeparateursNombres(const Reglage* change) override;
  void ImportePreferences(const FichePreferences& fiche) override;
  ReglagesMonolingues* CloneAvecCorrespondances(CorrespondanceReglages& correspondance) const override;
  ReglagesMonolingues* Clone() const override;
  bool EstRegionIndefinie() const override;
  void AjouteCorrespondancesQuestionnaire(std::map<const Reglage*, const Reglage*>& c) const override;
  std::optional<int> DonneNumeroSousPanneau(const Reglage* reglage) const override;
  Jeu DonneJeuInitial(const ReglagesGlobaux* globaux) const override;
  Jeu DonneJeuMaximal(const ReglagesGlobaux* globaux) const override;
  Jeu DonneJeuMinimal(const ReglagesGlobaux* globaux) const override;
  Jeu DonneJeuIntermediaire(const ReglagesGlobaux* globaux) const override;
  Jeu DonneJeuTolerant(const ReglagesGlobaux* globaux) const override;
  Ensemble DonneJeuxParPanneau(const ReglagesGlobaux* globaux, const Reglage* filtre) const override;
  int DonneUn() const override { return 1; }
  std::vector<kdt::ChaineN> DonneListeVide() const override { return {}; }
  Reglage* DonneRacinePanneau(int numero) const override;
  void DonneQuestionsQuestionnaire(std::vector<Reglage*>& questions) const override;
  void DonneReglagesAuteur(std::vector<Reglage*>& reglages) const override;
  kdt::ChaineN DonneChaineVide() const override { return kdt::ChaineN(""); }
  kdt::ChaineN DonneChaineRegion() const override;
  kdt::ChaineN DonneSymboleMonetaire() const override;
  int DonnePrononciation() const override;
  void MetsPrononciation(int valeur) override;
  void BasculePrononciation() override;
  void ActiveReglagesRapides() override;
  void SansEffet1() override {}
  void MetsReponsesQuestionnaire(int, int region, int, int orthographe) override;
  void AppliqueProfilSelonCode(const ReglagesGlobaux* globaux, int code) override;
  void AppliqueProfilQuebecParDefaut(const ReglagesGlobaux* globaux) override;
  void AppliqueProfilQuebecComplet() override;
  void AppliqueProfilAutresRegions() override;
  void AppliqueProfilQuebecOrthographe(int orthographe, int ambiguite) override;
  void SansEffet2() override {}
  void AppliqueProfilQuebecFeminin() override;
  void MetsChoixRectification(std::uint8_t choix) override;
  void AppliqueProfilSansRegion() override;
  void AppliqueValeursAleatoires(const ReglagesGlobaux* globaux) override;
  void AppliqueProfilRegionOrthographe(std::uint8_t ambiguite, int region) override;
  void AppliqueProfilQuebecParPanneau(const ReglagesGlobaux* globaux) override;
  void AppliqueProfilQuebecRectifie() override;
  void AppliqueProfilAllege() override;
  void AppliqueProfilSansRegionTermesSensibles() override;
  void AppliqueProfilQuebecTypographieAllegee() override;
  void AppliqueReponsesQuestionnaire() override;
  void AjouteAuPanneauEspacements(Reglage* reglage) override;
  void InsereEnTeteAuteur(Reglage* reglage) override;
  void AppliqueJeuxParPanneau(const ReglagesGlobaux* globaux, const Reglage* filtre) override;
  void AppliqueJeuInitial(const ReglagesGlobaux* globaux) override;
  void AppliqueJeuMaximal(const ReglagesGlobaux* globaux) override;
  void AppliqueJeuMinimal(const ReglagesGlobaux* globaux) override;
  void AppliqueJeuTolerant(const ReglagesGlobaux* globaux) override;
  void AppliqueJeuIntermediaire(const ReglagesGlobaux* globaux) override;
  void SansEffet3() override {}
  void InitialisePrononciation() override;

 private:
  ReglagesFR(const ReglagesFR& autre);
  ReglagesFR(const ReglagesFR& autre, CorrespondanceReglages& correspondance);

  void DeclarePanneaux();
  void CreeReglagesDerives();
  void ConvertisGenreNombre(const ConteneurPrefs& conteneur, reglages_fr::PositionReglage cible, const char* cleGenre,
                            const char* cleNombre);
  // A flat set: every row of the table with a value in `colonne`.
  Jeu DonneJeuColonne(int colonne, const ReglagesGlobaux* globaux) const;
  void AppliqueProfil(int colonne);

  const ContextePerso* contexte_;
};
