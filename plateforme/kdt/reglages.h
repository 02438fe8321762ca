// Settings base of the core library: one setting (Reglage and its value
// classes), the combined settings, the container of stored preferences and
// the set of panels (Reglages).
//
// A Reglages owns every setting of its panels; a setting's parent, children,
// logical parent and combined components are plain pointers that the owner
// keeps valid. Settings are built and changed on one thread; const reads of
// a settings object no thread is changing are safe from several threads.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "kdt/chaine_localisable.h"
#include "kdt/journal.h"

// Identifier of a setting: module in bits 0-2, panel in bits 3-10, index from bit 11.
struct IdReglage {
  std::uint32_t valeur = 0;

  constexpr IdReglage() = default;
  constexpr IdReglage(std::uint32_t module, std::uint32_t panneau, std::uint32_t index)
      : valeur((module & 7u) | ((panneau & 0xFFu) << 3) | (index << 11)) {}
  constexpr std::uint32_t Module() const { return valeur & 7u; }
  constexpr std::uint32_t Panneau() const { return (valeur >> 3) & 0xFFu; }
  constexpr std::uint32_t Index() const { return valeur >> 11; }
  constexpr bool operator==(const IdReglage&) const = default;
};

// Kind of a setting: its role in the settings tree.
enum class TypeReglage : std::uint8_t {
  eIndefini = 0,
  eRacineModule = 1,
  eRacinePanneau = 2,
  eRacineLangue = 4,
  eTitre = 5,
  eCaseSection = 6,
  eCaseAvecListe = 7,
  eCase = 8,
  eGlissiere = 9,
  eCranGlissiere = 10,
  eGroupeRadio = 11,
  eListe = 12,
  eBoutonRadio = 13,
  eElementListe = 14,
  eNote = 21,
  eGroupeGlissieres = 27,
  eValeurInterne = 28,
};

// Identifier of a panel of the framework's settings tree.
using IdPanneauReglages = std::int32_t;

// Stored preferences: text values by key. A key's parts are joined by the
// container's separator. Plain value type, not thread-safe.
class ConteneurPrefs {
 public:
  explicit ConteneurPrefs(char separateur = '/') : separateur_(separateur) {}

  char DonneSeparateurCle() const { return separateur_; }
  // `cle`, whose parts are joined by `separateurDuTexte`, in this container's form.
  std::string ConvertisCle(std::string_view cle, char separateurDuTexte) const;

  // False when nothing is stored under the key or the text is no integer
  // (resp. boolean: "true", "false", "1", "0").
  bool LisEntier(const std::string& cle, std::int32_t& valeur) const;
  bool LisBooleen(const std::string& cle, bool& valeur) const;
  bool LisTexte(const std::string& cle, std::string& valeur) const;
  bool Contient(const std::string& cle) const { return valeurs_.count(cle) != 0; }

  void EcrisTexte(const std::string& cle, std::string valeur) { valeurs_[cle] = std::move(valeur); }
  void EcrisEntier(const std::string& cle, std::int32_t valeur) { EcrisTexte(cle, std::to_string(valeur)); }
  void EcrisBooleen(const std::string& cle, bool valeur) { EcrisTexte(cle, valeur ? "true" : "false"); }
  void Efface(const std::string& cle) { valeurs_.erase(cle); }

  const std::map<std::string, std::string>& Valeurs() const { return valeurs_; }

 private:
  char separateur_;
  std::map<std::string, std::string> valeurs_;
};

class Reglage;
using CorrespondanceReglages = std::map<const Reglage*, Reglage*>;

// The copy of `r` in a correspondence, or `r` itself when it has none.
template <class T>
T* CopieCorrespondante(T* r, const CorrespondanceReglages& correspondance) {
  if (!r) return nullptr;
  auto it = correspondance.find(r);
  return it == correspondance.end() ? r : it->second;
}

// A count that moves on whenever a setting of any thread is made, copied,
// given a value or destroyed: an unchanged count between two readings means
// that no setting changed in between (the same settings object then holds
// the same values).
std::uint64_t GenerationReglages();
void AvanceGenerationReglages();

// Moves the count on when the setting holding it is made, copied or destroyed.
struct MarqueurGenerationReglages {
  MarqueurGenerationReglages() { AvanceGenerationReglages(); }
  MarqueurGenerationReglages(const MarqueurGenerationReglages&) { AvanceGenerationReglages(); }
  MarqueurGenerationReglages& operator=(const MarqueurGenerationReglages&) {
    AvanceGenerationReglages();
    return *this;
  }
  ~MarqueurGenerationReglages() { AvanceGenerationReglages(); }
};

// One setting. The plain class holds no value (headings, roots, groups).
class Reglage {
 public:
  enum eSynchro : std::uint8_t { eSansSynchro = 0, eAvecSynchro = 1 };

  // An empty setting: no identifier, kind, label, key, parent or value.
  Reglage() = default;
  // Keeps every argument; becomes the last child of `parent`. `cle` null
  // means no key; "" is the empty key, which is never stored.
  Reglage(IdReglage id, TypeReglage type, ChaineLocalisable titre, Reglage* parent, ChaineLocalisable explication,
          std::uint32_t options, const char* cle, std::uint32_t impact, eSynchro synchro);
  virtual ~Reglage() = default;
  Reglage& operator=(const Reglage&) = delete;

  // A copy of the setting's fields and value; its links still point to the
  // source's targets until Reconnecte, once every setting is copied.
  virtual std::unique_ptr<Reglage> Clone() const;
  // Points the copy's links to the copies of their targets (targets absent
  // from the map stay as they are).
  virtual void Reconnecte(const Reglage& source, const CorrespondanceReglages& correspondance);

  IdReglage DonneId() const { return id_; }
  TypeReglage DonneType() const { return type_; }
  const ChaineLocalisable& DonneTitreBrut() const { return titre_; }
  const ChaineLocalisable& DonneExplicationBrute() const { return explication_; }
  void MetsTitre(ChaineLocalisable titre) { titre_ = std::move(titre); }

  // The key written with `separateur` between its parts; "" without key.
  std::string DonneCle(char separateur = DonneSeparateur()) const;
  std::string DonneDernierJetonCle() const;
  bool PossedeCle() const { return cle_.has_value(); }
  static char DonneSeparateur() { return '.'; }
  // The setting also answers to a legacy key; `inverse` says that the legacy
  // boolean stored under it means the opposite (a tolerance of what the
  // setting reports).
  void MetsAncienneCle(std::string cle, bool inverse);
  const std::vector<std::pair<std::string, bool>>& DonneAnciennesCles() const { return anciennesCles_; }

  Reglage* DonneParent() const { return parent_; }
  Reglage* DonneParentLogique() const { return parentLogique_; }
  std::size_t NbEnfants() const { return enfants_.size(); }
  Reglage* EnfantALIndex(std::size_t i) const { return i < enfants_.size() ? enfants_[i] : nullptr; }
  std::size_t NbFreres() const;
  bool DescendantDe(const Reglage* ancetre) const;
  void AjouteEnfant(Reglage* enfant);
  // After `frere` among the children, or last when `frere` is not one.
  void AjouteEnfantApres(Reglage* enfant, const Reglage* frere);
  void InsereEnfantAuDebut(Reglage* enfant);
  void MetsParentLogique(Reglage* parent) { parentLogique_ = parent; }
  void MetsParentLogiqueAuxEnfants(Reglage* parent);

  std::uint32_t DonneOptions() const { return options_; }
  bool PossedeOption(std::uint32_t bits) const { return (options_ & bits) == bits; }
  void AjouteOption(std::uint32_t bits) { options_ |= bits; }
  std::uint32_t DonneImpact() const { return impact_; }
  // The impact of the setting and of all its ancestors.
  std::uint32_t DonneImpactHierarchique() const;
  bool PeutSynchroniser() const { return synchro_ == eAvecSynchro; }

  virtual bool PossedeValeur() const { return false; }
  virtual bool ValeurBooleen() const { return false; }
  virtual std::int32_t ValeurEntier() const { return 0; }
  virtual void MetsValeur(std::int32_t) {}
  virtual void MetsValeur(bool) {}
  // Whether a stored value may be given to the setting.
  virtual bool EstValeurPermise(std::int32_t) const { return true; }
  // The values the setting may take, for random values and listings (empty:
  // any, or no value).
  virtual std::vector<std::int32_t> DonneValeursPermises() const { return {}; }

  // Whether a detection governed by the setting is shown. `sansParents`
  // leaves out the check boxes above the setting.
  virtual bool OnAfficheDetection(bool sansParents) const;
  // Whether every check box above the setting (logical parent first) is ticked.
  bool ParentsActifs() const;
  // The setting shown to the user for this one.
  virtual const Reglage* DonneReglageAffiche() const { return this; }
  // The settings combined by this one (none for a plain setting).
  virtual std::vector<const Reglage*> DonneReglagesCombines() const { return {}; }

  // Stored value under the key (nothing for a setting without value or key).
  virtual void Serialise(ConteneurPrefs& conteneur) const;
  // Reads the value stored under the key, else under a legacy key. A value
  // that is malformed or out of range is refused with a journal line and the
  // current value kept. Returns whether a value was taken.
  virtual bool Deserialise(const ConteneurPrefs& conteneur);
  virtual void PrendsValeurAleatoire(std::mt19937& generateur);
  virtual bool Egal(const Reglage& autre) const;

 protected:
  // Copies are made by Clone only.
  Reglage(const Reglage&) = default;
  // Reads a value from the text stored under `cle`; false when refused.
  virtual bool LisValeur(const ConteneurPrefs& conteneur, const std::string& cle, bool inverse);

 private:
  IdReglage id_;
  TypeReglage type_ = TypeReglage::eIndefini;
  ChaineLocalisable titre_;
  ChaineLocalisable explication_;
  Reglage* parent_ = nullptr;
  Reglage* parentLogique_ = nullptr;
  std::vector<Reglage*> enfants_;
  std::uint32_t options_ = 0;
  std::optional<std::string> cle_;
  std::uint32_t impact_ = 0;
  eSynchro synchro_ = eSansSynchro;
  std::vector<std::pair<std::string, bool>> anciennesCles_;
  [[no_unique_address]] MarqueurGenerationReglages generation_;
};

// A check box.
class ReglageDeTypeBooleen : public Reglage {
 public:
  ReglageDeTypeBooleen(IdReglage id, TypeReglage type, ChaineLocalisable titre, Reglage* parent,
                       ChaineLocalisable explication, std::uint32_t options, const char* cle, bool valeur,
                       std::uint32_t impact, eSynchro synchro);

  std::unique_ptr<Reglage> Clone() const override;
  bool PossedeValeur() const override { return true; }
  bool ValeurBooleen() const override { return valeur_; }
  std::int32_t ValeurEntier() const override { return valeur_ ? 1 : 0; }
  void MetsValeur(std::int32_t v) override {
    valeur_ = v != 0;
    AvanceGenerationReglages();
  }
  void MetsValeur(bool v) override {
    valeur_ = v;
    AvanceGenerationReglages();
  }
  bool EstValeurPermise(std::int32_t v) const override { return v == 0 || v == 1; }
  std::vector<std::int32_t> DonneValeursPermises() const override { return {0, 1}; }
  bool OnAfficheDetection(bool sansParents) const override;
  void Serialise(ConteneurPrefs& conteneur) const override;
  void PrendsValeurAleatoire(std::mt19937& generateur) override;

 protected:
  bool LisValeur(const ConteneurPrefs& conteneur, const std::string& cle, bool inverse) override;

 private:
  bool valeur_;
};

// An integer setting: list, slider, radio group, their items, language rows.
// The values of a list, slider or radio group are those of its items, and
// the value it was declared with; explicit bounds may replace them.
class ReglageDeTypeEntier : public Reglage {
 public:
  ReglageDeTypeEntier(IdReglage id, TypeReglage type, ChaineLocalisable titre, Reglage* parent,
                      ChaineLocalisable explication, std::uint32_t options, const char* cle, std::int32_t valeur,
                      std::uint32_t impact, eSynchro synchro);

  std::unique_ptr<Reglage> Clone() const override;
  bool PossedeValeur() const override { return true; }
  bool ValeurBooleen() const override { return valeur_ != 0; }
  std::int32_t ValeurEntier() const override { return valeur_; }
  void MetsValeur(std::int32_t v) override {
    valeur_ = v;
    AvanceGenerationReglages();
  }
  void MetsValeur(bool v) override {
    valeur_ = v ? 1 : 0;
    AvanceGenerationReglages();
  }
  void MetsBornes(std::int32_t minimum, std::int32_t maximum) { bornes_ = {minimum, maximum}; }
  bool EstValeurPermise(std::int32_t v) const override;
  std::vector<std::int32_t> DonneValeursPermises() const override;
  // A stop shows while its slider reaches its value; an item or radio button while its list
  // or group holds its value; a list or radio group always (a choice); any other above 0.
  bool OnAfficheDetection(bool sansParents) const override;
  void Serialise(ConteneurPrefs& conteneur) const override;
  void PrendsValeurAleatoire(std::mt19937& generateur) override;

 protected:
  bool LisValeur(const ConteneurPrefs& conteneur, const std::string& cle, bool inverse) override;

 private:
  std::int32_t valeur_;
  std::int32_t valeurDeclaree_;
  std::optional<std::pair<std::int32_t, std::int32_t>> bornes_;
};

// Detections shown when any component (OU) or every component (ET) shows them.
class ReglageCombine : public Reglage {
 public:
  explicit ReglageCombine(std::vector<Reglage*> composants) : composants_(std::move(composants)) {}
  void Reconnecte(const Reglage& source, const CorrespondanceReglages& correspondance) override;
  // The first component's.
  const Reglage* DonneReglageAffiche() const override;
  std::vector<const Reglage*> DonneReglagesCombines() const override;

 protected:
  std::vector<Reglage*> composants_;
};

class ReglageCombineOU : public ReglageCombine {
 public:
  using ReglageCombine::ReglageCombine;
  std::unique_ptr<Reglage> Clone() const override { return std::make_unique<ReglageCombineOU>(*this); }
  bool OnAfficheDetection(bool sansParents) const override;
};

class ReglageCombineET : public ReglageCombine {
 public:
  using ReglageCombine::ReglageCombine;
  std::unique_ptr<Reglage> Clone() const override { return std::make_unique<ReglageCombineET>(*this); }
  bool OnAfficheDetection(bool sansParents) const override;
};

// The panels of settings of one module. Owns every setting in them.
class Reglages {
 public:
  using Panneau = std::vector<Reglage*>;

  Reglages() = default;
  // Deep copies; the second also maps each setting to its copy.
  Reglages(const Reglages& autre);
  Reglages(const Reglages& autre, CorrespondanceReglages& correspondance);
  Reglages& operator=(const Reglages&) = delete;
  virtual ~Reglages();

  std::size_t NbPanneaux() const { return panneaux_.size(); }
  const Panneau& DonnePanneau(std::size_t panneau) const { return panneaux_.at(panneau); }
  const std::vector<Panneau>& DonnePanneaux() const { return panneaux_; }
  // Null for an identifier of another module or outside the panels.
  virtual const Reglage* DonneReglage(IdReglage id) const;
  virtual Reglage* DonneReglage(IdReglage id);
  // The setting of a current key (parts joined by '.'), or null; the lookup
  // is the one CreeMapReglagesParCle built last.
  virtual Reglage* ReglagePourCle(std::string_view cle) const;
  void CreeMapReglagesParCle();

  virtual void Serialise(ConteneurPrefs& conteneur) const;
  virtual void Deserialise(const ConteneurPrefs& conteneur);
  // Settings of `autre` (same layout) whose values differ from this one's.
  virtual std::vector<const Reglage*> CalculeChgmtReglages(const Reglages& autre) const;
  virtual bool Egal(const Reglages& autre) const;
  // The rows of `panneau` without parent become children of `racine`
  // (first children when `enTete`). The root keeps plain pointers to them: it
  // must let them go before this object is destroyed.
  virtual void MetsSousRacine(Reglage* racine, const Panneau& panneau, bool enTete);
  // Every keyed setting takes a random allowed value.
  virtual void PrendsValeurAleatoire(std::uint32_t graine);

 protected:
  Panneau& AjoutePanneau() { return panneaux_.emplace_back(); }
  std::uint32_t module_ = 0;

 private:
  void CopieDe(const Reglages& autre, CorrespondanceReglages& correspondance);

  std::vector<Panneau> panneaux_;
  std::unordered_map<std::string, Reglage*> parCle_;
};

namespace kdt {
// The journal of the settings base ("Reglages").
DJournalisation& JournalReglages();
// Writes the error line of a stored value refused for `cle` (`pourquoi`
// says what was expected); the line quotes at most the first hundred
// characters of the value.
void RefuseValeurReglage(const std::string& cle, std::string_view texte, const char* pourquoi);
}  // namespace kdt
