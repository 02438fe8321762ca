// The framework's settings of one language (ReglagesMonolingues, over the
// core library's Reglages), the user's global settings (ReglagesGlobaux)
// and the record of an earlier profile (FichePreferences).
//
// A language module derives its settings object from ReglagesMonolingues;
// the framework calls the operations below on the thread that owns the object.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "kdt/chaine.h"
#include "kdt/jeux_de_reglages.h"
#include "kdt/reglages.h"

// The user's global settings: the option setting whose bits describe the
// context, and the framework's panel identifiers. Owns its option setting.
class ReglagesGlobaux {
 public:
  ReglagesGlobaux();
  ~ReglagesGlobaux();
  // Copies are barred: the option setting has one owner, and the panel table is keyed by the
  // addresses of particular settings.
  ReglagesGlobaux(const ReglagesGlobaux&) = delete;
  ReglagesGlobaux& operator=(const ReglagesGlobaux&) = delete;

  // Null when the context has no option setting.
  const Reglage* DonneReglageOptions() const { return options_.get(); }
  // Builds a new setting and destroys the previous one, so a pointer obtained earlier from
  // DonneReglageOptions must not be used after this call.
  void MetsOptions(std::int32_t valeur);
  // DonneReglageOptions answers null from here until the next MetsOptions; the panel identifiers
  // stay.
  void RetireOptions() { options_.reset(); }
  // The panel identifier of the panel headed by `reglage`, when known.
  std::optional<IdPanneauReglages> DonneIdPanneau(const Reglage* reglage) const;
  // A second call for the same setting replaces its identifier.
  void MetsIdPanneau(const Reglage* reglage, IdPanneauReglages id) { panneaux_[reglage] = id; }

 private:
  std::unique_ptr<Reglage> options_;
  // The keys are not owned and are compared as addresses, never read through; an entry means
  // something only while its setting lives at that address.
  std::map<const Reglage*, IdPanneauReglages> panneaux_;
};

// An earlier profile's preferences.
struct FichePreferences {
  // A record left at its defaults has every flag off and the spelling mode at 0.
  bool ambiguites = false;
  std::int32_t modeOrthographe = 0;
  bool drapeau1 = false;
  bool drapeau2 = false;
  bool drapeau3 = false;
};

// Adds no data of its own to Reglages: it fixes the operations a language must supply. A derived
// class stays abstract until it defines each pure one, even those its language has no use for.
class ReglagesMonolingues : public Reglages {
 public:
  using Jeu = jeux_de_reglages::JeuDeReglages;
  using Ensemble = jeux_de_reglages::EnsembleJeuxDeReglages;

  ReglagesMonolingues() = default;
  // Names the base explicitly; otherwise its default constructor would run and the copy would lose
  // the settings held there.
  ReglagesMonolingues(const ReglagesMonolingues& autre) : Reglages(autre) {}
  // Passes the correspondence table on by reference, so a derived class can build its
  // CloneAvecCorrespondances on this constructor and the caller sees what the base does with the
  // table.
  ReglagesMonolingues(const ReglagesMonolingues& autre, CorrespondanceReglages& c) : Reglages(autre, c) {}
  ~ReglagesMonolingues() override = default;

  virtual void MetsSousRacinePanneauVide(Reglage* parent) = 0;
  virtual void MetsSousRacineGeneral(Reglage* parent) = 0;
  virtual void MetsSousRacineAuteur(Reglage* parent) = 0;
  virtual void MetsSousRacineNiveaux(Reglage* parent) = 0;
  virtual void MetsSousRacineVocabulaire(Reglage* parent) = 0;
  virtual void MetsSousRacineMajuscules(Reglage* parent) = 0;
  virtual void MetsSousRacinePonctuation(Reglage* parent) = 0;
  virtual void MetsSousRacineTypographie(Reglage* parent) = 0;
  virtual void MetsSousRacineEspacements(Reglage* parent) = 0;
  virtual void MetsSousRacineFormats(Reglage* parent) = 0;
  virtual void MetsSousRacinePhonetique(Reglage* parent) = 0;
  virtual void AttacheProtagonistesEtRectifications(Reglage* parent, const Reglage* frere) = 0;
  // The changed setting arrives read-only; any adjustment has to go through the object's own
  // settings.
  virtual void CoordonneSeparateursNombres(const Reglage* change) = 0;
  virtual void ImportePreferences(const FichePreferences& fiche) = 0;
  // New copies (caller).
  virtual ReglagesMonolingues* CloneAvecCorrespondances(CorrespondanceReglages& correspondance) const = 0;
  // An override may return a pointer to its own class, which spares callers who know the language
  // a cast.
  virtual ReglagesMonolingues* Clone() const = 0;
  virtual bool EstRegionIndefinie() const = 0;
  virtual void AjouteCorrespondancesQuestionnaire(std::map<const Reglage*, const Reglage*>& c) const = 0;
  // An empty result differs from sub-panel 0, so test for presence before reading the number.
  virtual std::optional<int> DonneNumeroSousPanneau(const Reglage* reglage) const = 0;
  // The five single-set getters are const and return by value; their AppliqueJeu counterparts
  // below are the non-const ones. An override that reads the options through `globaux` must allow
  // for DonneReglageOptions being null.
  virtual Jeu DonneJeuInitial(const ReglagesGlobaux* globaux) const = 0;
  virtual Jeu DonneJeuMaximal(const ReglagesGlobaux* globaux) const = 0;
  virtual Jeu DonneJeuMinimal(const ReglagesGlobaux* globaux) const = 0;
  virtual Jeu DonneJeuIntermediaire(const ReglagesGlobaux* globaux) const = 0;
  virtual Jeu DonneJeuTolerant(const ReglagesGlobaux* globaux) const = 0;
  virtual Ensemble DonneJeuxParPanneau(const ReglagesGlobaux* globaux, const Reglage* filtre) const = 0;
  virtual int DonneUn() const = 0;
  virtual std::vector<kdt::ChaineN> DonneListeVide() const = 0;
  // Hands out a modifiable setting from a const method, so holding this object as const does not
  // protect its settings from change.
  virtual Reglage* DonneRacinePanneau(int numero) const = 0;
  virtual void DonneQuestionsQuestionnaire(std::vector<Reglage*>& questions) const = 0;
  virtual void DonneReglagesAuteur(std::vector<Reglage*>& reglages) const = 0;
  virtual kdt::ChaineN DonneChaineVide() const = 0;
  virtual kdt::ChaineN DonneChaineRegion() const = 0;
  virtual kdt::ChaineN DonneSymboleMonetaire() const = 0;
  virtual int DonnePrononciation() const = 0;
  // The one operation here with a default answer; an override must repeat the const, or it hides
  // this method and calls through the base still give 0.
  virtual int DonneValeurOrthoNationaleAnglais() const { return 0; }
  virtual void MetsPrononciation(int valeur) = 0;
  virtual void BasculePrononciation() = 0;
  virtual void ActiveReglagesRapides() = 0;
  virtual void SansEffet1() = 0;
  // All four arguments are int, so the compiler cannot catch a swap: (0, 2, 0, 1) means region 2
  // and orthographe 1.
  virtual void MetsReponsesQuestionnaire(int, int region, int, int orthographe) = 0;
  virtual void AppliqueProfilSelonCode(const ReglagesGlobaux* globaux, int code) = 0;
  virtual void AppliqueProfilQuebecParDefaut(const ReglagesGlobaux* globaux) = 0;
  virtual void AppliqueProfilQuebecComplet() = 0;
  virtual void AppliqueProfilAutresRegions() = 0;
  virtual void AppliqueProfilQuebecOrthographe(int orthographe, int ambiguite) = 0;
  virtual void SansEffet2() = 0;
  virtual void AppliqueProfilQuebecFeminin() = 0;
  // A wider integer is cut to its low byte on the way in: 256 would arrive as 0.
  virtual void MetsChoixRectification(std::uint8_t choix) = 0;
  virtual void AppliqueProfilSansRegion() = 0;
  virtual void AppliqueValeursAleatoires(const ReglagesGlobaux* globaux) = 0;
  // Here `ambiguite` comes first, whereas AppliqueProfilQuebecOrthographe takes it second; both
  // convert silently from int.
  virtual void AppliqueProfilRegionOrthographe(std::uint8_t ambiguite, int region) = 0;
  virtual void AppliqueProfilQuebecParPanneau(const ReglagesGlobaux* globaux) = 0;
  virtual void AppliqueProfilQuebecRectifie() = 0;
  virtual void AppliqueProfilAllege() = 0;
  virtual void AppliqueProfilSansRegionTermesSensibles() = 0;
  virtual void AppliqueProfilQuebecTypographieAllegee() = 0;
  virtual void AppliqueReponsesQuestionnaire() = 0;
  virtual void AjouteAuPanneauEspacements(Reglage* reglage) = 0;
  virtual void InsereEnTeteAuteur(Reglage* reglage) = 0;
  // Takes the same two arguments as DonneJeuxParPanneau, which returns the sets by value.
  virtual void AppliqueJeuxParPanneau(const ReglagesGlobaux* globaux, const Reglage* filtre) = 0;
  virtual void AppliqueJeuInitial(const ReglagesGlobaux* globaux) = 0;
  virtual void AppliqueJeuMaximal(const ReglagesGlobaux* globaux) = 0;
  virtual void AppliqueJeuMinimal(const ReglagesGlobaux* globaux) = 0;
  virtual void AppliqueJeuTolerant(const ReglagesGlobaux* globaux) = 0;
  virtual void AppliqueJeuIntermediaire(const ReglagesGlobaux* globaux) = 0;
  virtual void SansEffet3() = 0;
  // Not called by the constructors above, and could not be: the derived part does not exist yet
  // while they run, so the call belongs after construction.
  virtual void InitialisePrononciation() = 0;
};
