/*
 * Keeps a tree of settings in step with a key/value container, and copies, compares and randomises
 * whole sets of them. Reading goes from Reglages::Deserialise to each setting, which finds its
 * current or a former key and hands the text to its type's LisValeur; a refused text is logged and
 * changes nothing. A value accepted there advances a process-wide generation counter. Panels own
 * the settings, while parent and child links are plain pointers, so a copy must clone everything
 * before it rebuilds the links.
 */
#include "kdt/reglages.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <limits>

namespace kdt {
DJournalisation& JournalReglages() {
  static DJournalisation journal("Reglages");
  return journal;
}

// Logs a refused text, cut to 100 characters rather than 100 bytes. Counting steps over UTF-8
// continuation bytes (10xxxxxx), so «é», two bytes, counts once and is never split; the ellipsis
// appears only when something was cut.
void RefuseValeurReglage(const std::string& cle, std::string_view texte, const char* pourquoi) {
  constexpr std::size_t kMaxCaracteres = 100;
  std::size_t fin = 0;
  for (std::size_t n = 0; fin < texte.size() && n < kMaxCaracteres; ++n) do
      ++fin;  // one character: its lead byte and its continuation bytes
    while (fin < texte.size() && (static_cast<unsigned char>(texte[fin]) & 0xC0) == 0x80);
  std::string cite(texte.substr(0, fin));
  if (fin < texte.size()) cite += "…";
  Journalisation::AjouteEntree(
      JournalReglages(), static_cast<int>(NiveauJournal::Erreur),
      "valeur « " + cite + " » refusée pour " + cle + " (" + pourquoi + ") : la valeur actuelle est gardée");
}
}  // namespace kdt

namespace {
std::atomic<std::uint64_t> generationReglages{0};
}  // namespace

std::uint64_t GenerationReglages() { return generationReglages.load(std::memory_order_acquire); }
// Called after the new value is written: the release half of this increment pairs with the acquire
// load above, so a thread that reads the new number also sees the writes made before it.
void AvanceGenerationReglages() { generationReglages.fetch_add(1, std::memory_order_acq_rel); }

namespace {

// The types that stand for one option of their parent: their own value is the one the parent holds
// when that option is chosen.
bool EstElement(TypeReglage t) {
  return t == TypeReglage::eCranGlissiere || t == TypeReglage::eElementListe || t == TypeReglage::eBoutonRadio;
}

}  // namespace

// --- ConteneurPrefs -----------------------------------------------------------

std::string ConteneurPrefs::ConvertisCle(std::string_view cle, char separateurDuTexte) const {
  std::string r(cle);
  std::replace(r.begin(), r.end(), separateurDuTexte, separateur_);
  return r;
}

bool ConteneurPrefs::LisTexte(const std::string& cle, std::string& valeur) const {
  auto it = valeurs_.find(cle);
  if (it == valeurs_.end()) return false;
  valeur = it->second;
  return true;
}

// Writes `valeur` only on success. The whole text must be a number that fits 32 bits: "12" gives
// 12, while "12a", "" and "3000000000" return false.
bool ConteneurPrefs::LisEntier(const std::string& cle, std::int32_t& valeur) const {
  std::string t;
  if (!LisTexte(cle, t) || t.empty()) return false;
  std::int32_t v = 0;
  // from_chars does not accept a leading plus sign, so it is stepped over: "+5" reads as 5.
  const char* debut = t.data() + (t[0] == '+' ? 1 : 0);
  auto [fin, erreur] = std::from_chars(debut, t.data() + t.size(), v);
  if (erreur != std::errc() || fin != t.data() + t.size()) return false;
  valeur = v;
  return true;
}

// Only these four exact spellings are read; "True" or " 1" returns false and leaves `valeur`
// alone.
bool ConteneurPrefs::LisBooleen(const std::string& cle, bool& valeur) const {
  std::string t;
  if (!LisTexte(cle, t)) return false;
  if (t == "true" || t == "1") {
    valeur = true;
  } else if (t == "false" || t == "0") {
    valeur = false;
  } else {
    return false;
  }
  return true;
}

// --- Reglage ------------------------------------------------------------------

Reglage::Reglage(IdReglage id, TypeReglage type, ChaineLocalisable titre, Reglage* parent,
                 ChaineLocalisable explication, std::uint32_t options, const char* cle, std::uint32_t impact,
                 eSynchro synchro)
    : id_(id),
      type_(type),
      titre_(std::move(titre)),
      explication_(std::move(explication)),
      parent_(parent),
      options_(options),
      impact_(impact),
      synchro_(synchro) {
  // A null key leaves cle_ without a value, and Deserialise then passes the setting over.
  if (cle) cle_ = cle;
  // The setting registers itself with its parent, so the parent must be built first, and children
  // stand in order of construction.
  if (parent) parent->enfants_.push_back(this);
}

// The copy's links still point into the source tree; it is not usable as part of a new tree until
// Reconnecte has run.
std::unique_ptr<Reglage> Reglage::Clone() const { return std::unique_ptr<Reglage>(new Reglage(*this)); }

// Takes the links from `source` and translates them through `c`, which must already hold the pairs
// for the whole set. The child list is emptied first because cloning copied the source's pointers
// into it.
void Reglage::Reconnecte(const Reglage& source, const CorrespondanceReglages& c) {
  parent_ = CopieCorrespondante(source.parent_, c);
  parentLogique_ = CopieCorrespondante(source.parentLogique_, c);
  enfants_.clear();
  for (Reglage* e : source.enfants_) enfants_.push_back(CopieCorrespondante(e, c));
}

std::string Reglage::DonneCle(char separateur) const {
  if (!cle_) return std::string();
  std::string r = *cle_;
  if (separateur != DonneSeparateur()) std::replace(r.begin(), r.end(), DonneSeparateur(), separateur);
  return r;
}

std::string Reglage::DonneDernierJetonCle() const {
  if (!cle_) return std::string();
  // With '.' as separator, "a.b.c" gives "c"; a key without separator is returned whole.
  auto p = cle_->rfind(DonneSeparateur());
  return p == std::string::npos ? *cle_ : cle_->substr(p + 1);
}

void Reglage::MetsAncienneCle(std::string cle, bool inverse) { anciennesCles_.emplace_back(std::move(cle), inverse); }

std::size_t Reglage::NbFreres() const { return parent_ ? parent_->enfants_.size() - 1 : 0; }

bool Reglage::DescendantDe(const Reglage* ancetre) const {
  for (const Reglage* r = parent_; r; r = r->parent_)
    if (r == ancetre) return true;
  return false;
}

// The child is not taken out of a former parent's list, so pass a setting that has no parent, as
// MetsSousRacine does. The parent does not become its owner.
void Reglage::AjouteEnfant(Reglage* enfant) {
  if (!enfant) return;
  enfant->parent_ = this;
  enfants_.push_back(enfant);
}

void Reglage::AjouteEnfantApres(Reglage* enfant, const Reglage* frere) {
  if (!enfant) return;
  enfant->parent_ = this;
  auto it = std::find(enfants_.begin(), enfants_.end(), frere);
  // When `frere` is not among the children, the new child goes last.
  enfants_.insert(it == enfants_.end() ? it : it + 1, enfant);
}

void Reglage::InsereEnfantAuDebut(Reglage* enfant) {
  if (!enfant) return;
  enfant->parent_ = this;
  enfants_.insert(enfants_.begin(), enfant);
}

// Changes only the direct children, and only the link ParentsActifs follows first; the tree
// itself, and so DonneImpactHierarchique and DescendantDe, stay as they were.
void Reglage::MetsParentLogiqueAuxEnfants(Reglage* parent) {
  for (Reglage* e : enfants_) e->parentLogique_ = parent;
}

// Combines the impact bits of the setting and of its ancestors: own bits 1 under a parent with 4
// give 5.
std::uint32_t Reglage::DonneImpactHierarchique() const {
  std::uint32_t i = 0;
  for (const Reglage* r = this; r; r = r->parent_) i |= r->impact_;
  return i;
}

// Climbs by the logical parent where there is one, else by the tree parent, and stops at the first
// boolean ancestor that is off. Ancestors of other types do not block. The limit of 64 steps ends
// the climb even if logical links form a loop, and the answer is then true.
bool Reglage::ParentsActifs() const {
  const Reglage* r = this;
  for (int garde = 0; garde < 64; ++garde) {
    const Reglage* p = r->parentLogique_ ? r->parentLogique_ : r->parent_;
    if (!p) return true;
    if (dynamic_cast<const ReglageDeTypeBooleen*>(p) && !p->ValeurBooleen()) return false;
    r = p;
  }
  return true;
}

bool Reglage::OnAfficheDetection(bool sansParents) const { return sansParents || ParentsActifs(); }

void Reglage::Serialise(ConteneurPrefs&) const {}

bool Reglage::LisValeur(const ConteneurPrefs&, const std::string&, bool) { return false; }

// The current key wins as soon as the container has it: if its text is refused, the former keys
// are not tried. Former keys are tried in the order they were added, and the first one present
// decides. False means the value was not changed.
bool Reglage::Deserialise(const ConteneurPrefs& conteneur) {
  if (!PossedeValeur() || !cle_ || cle_->empty()) return false;
  const std::string cle = DonneCle(conteneur.DonneSeparateurCle());
  if (conteneur.Contient(cle)) return LisValeur(conteneur, cle, false);
  for (const auto& [ancienne, inverse] : anciennesCles_) {
    // Former keys are stored with the setting's own separator and must take the container's before
    // the look-up.
    const std::string a = conteneur.ConvertisCle(ancienne, DonneSeparateur());
    if (conteneur.Contient(a)) return LisValeur(conteneur, a, inverse);
  }
  return false;
}

// Draws evenly among the permitted values; a setting that lists none keeps its value. The empty
// test must come first, since v.size() - 1 would wrap around on an empty list.
void Reglage::PrendsValeurAleatoire(std::mt19937& generateur) {
  std::vector<std::int32_t> v = DonneValeursPermises();
  if (v.empty()) return;
  std::uniform_int_distribution<std::size_t> d(0, v.size() - 1);
  MetsValeur(v[d(generateur)]);
}

// Compares only the presence of a value and its integer form; titles, keys and links do not count.
bool Reglage::Egal(const Reglage& autre) const {
  return PossedeValeur() == autre.PossedeValeur() && ValeurEntier() == autre.ValeurEntier();
}

// --- ReglageDeTypeBooleen -------------------------------------------------------

ReglageDeTypeBooleen::ReglageDeTypeBooleen(IdReglage id, TypeReglage type, ChaineLocalisable titre, Reglage* parent,
                                           ChaineLocalisable explication, std::uint32_t options, const char* cle,
                                           bool valeur, std::uint32_t impact, eSynchro synchro)
    : Reglage(id, type, std::move(titre), parent, std::move(explication), options, cle, impact, synchro),
      valeur_(valeur) {}

std::unique_ptr<Reglage> ReglageDeTypeBooleen::Clone() const { return std::make_unique<ReglageDeTypeBooleen>(*this); }

// The impact word of a tolerance check box («Tolérer …»): the detections it
// governs are those it would tolerate, shown while it is off.
constexpr std::uint32_t kImpactTolerance = 16384;

bool ReglageDeTypeBooleen::OnAfficheDetection(bool sansParents) const {
  const bool affiche = (DonneImpact() & kImpactTolerance) ? !valeur_ : valeur_;
  return affiche && (sansParents || ParentsActifs());
}

void ReglageDeTypeBooleen::Serialise(ConteneurPrefs& conteneur) const {
  const std::string cle = DonneCle(conteneur.DonneSeparateurCle());
  if (!cle.empty()) conteneur.EcrisBooleen(cle, valeur_);
}

bool ReglageDeTypeBooleen::LisValeur(const ConteneurPrefs& conteneur, const std::string& cle, bool inverse) {
  bool v = false;
  if (!conteneur.LisBooleen(cle, v)) {
    // The text is read again only to quote it in the journal.
    std::string t;
    conteneur.LisTexte(cle, t);
    kdt::RefuseValeurReglage(cle, t, "booléen attendu");
    return false;
  }
  // A former key may have had the opposite sense: "true" under an inverted key sets false.
  valeur_ = inverse ? !v : v;
  AvanceGenerationReglages();
  return true;
}

void ReglageDeTypeBooleen::PrendsValeurAleatoire(std::mt19937& generateur) {
  valeur_ = std::bernoulli_distribution(0.5)(generateur);
  AvanceGenerationReglages();
}

// --- ReglageDeTypeEntier --------------------------------------------------------

ReglageDeTypeEntier::ReglageDeTypeEntier(IdReglage id, TypeReglage type, ChaineLocalisable titre, Reglage* parent,
                                         ChaineLocalisable explication, std::uint32_t options, const char* cle,
                                         std::int32_t valeur, std::uint32_t impact, eSynchro synchro)
    : Reglage(id, type, std::move(titre), parent, std::move(explication), options, cle, impact, synchro),
      valeur_(valeur),
      valeurDeclaree_(valeur) {}

std::unique_ptr<Reglage> ReglageDeTypeEntier::Clone() const { return std::make_unique<ReglageDeTypeEntier>(*this); }

// Bounds take precedence over options. With bounds, at most the first 1024 values are listed, so 0
// to 5000 yields 0 to 1023, and a random draw stays within those. Without bounds, the distinct
// values of the option children are returned in child order.
std::vector<std::int32_t> ReglageDeTypeEntier::DonneValeursPermises() const {
  std::vector<std::int32_t> v;
  if (bornes_) {
    // The 64-bit counter can step past an upper bound of 2147483647, where a 32-bit one would
    // overflow.
    for (std::int64_t i = bornes_->first; i <= bornes_->second && v.size() < 1024; ++i)
      v.push_back(static_cast<std::int32_t>(i));
    return v;
  }
  for (std::size_t i = 0; i < NbEnfants(); ++i) {
    const Reglage* e = EnfantALIndex(i);
    if (EstElement(e->DonneType()) && std::find(v.begin(), v.end(), e->ValeurEntier()) == v.end())
      v.push_back(e->ValeurEntier());
  }
  return v;
}

// Tests the bounds directly, so values beyond the 1024 that DonneValeursPermises lists are
// accepted too. Without bounds, a setting with no options accepts any integer, and one with
// options also accepts its declared value, even if no option bears it.
bool ReglageDeTypeEntier::EstValeurPermise(std::int32_t v) const {
  if (bornes_) return v >= bornes_->first && v <= bornes_->second;
  std::vector<std::int32_t> permises = DonneValeursPermises();
  if (permises.empty()) return true;
  return v == valeurDeclaree_ || std::find(permises.begin(), permises.end(), v) != permises.end();
}

// An option is judged by its parent's value: with the parent at 3, the slider notches 1, 2 and 3
// hold but 4 does not, while of radio buttons or list items only the one worth 3 holds. Other
// integer settings hold when above zero.
bool ReglageDeTypeEntier::OnAfficheDetection(bool sansParents) const {
  const Reglage* p = DonneParent();
  bool affiche;
  if (p && DonneType() == TypeReglage::eCranGlissiere)
    affiche = p->ValeurEntier() >= valeur_;
  else if (p && EstElement(DonneType()))
    affiche = p->ValeurEntier() == valeur_;
  else if (DonneType() == TypeReglage::eGroupeRadio || DonneType() == TypeReglage::eListe)
    affiche = true;  // a choice among options, not a switch: its check read which one holds
  else
    affiche = valeur_ > 0;
  return affiche && (sansParents || ParentsActifs());
}

void ReglageDeTypeEntier::PrendsValeurAleatoire(std::mt19937& generateur) {
  if (DonneValeursPermises().empty()) return;
  Reglage::PrendsValeurAleatoire(generateur);
}

void ReglageDeTypeEntier::Serialise(ConteneurPrefs& conteneur) const {
  const std::string cle = DonneCle(conteneur.DonneSeparateurCle());
  if (!cle.empty()) conteneur.EcrisEntier(cle, valeur_);
}

// The inversion flag is ignored, as it has meaning only for booleans. Both checks come before the
// assignment, so a refused number leaves the value and the generation untouched.
bool ReglageDeTypeEntier::LisValeur(const ConteneurPrefs& conteneur, const std::string& cle, bool) {
  std::int32_t v = 0;
  if (!conteneur.LisEntier(cle, v)) {
    std::string t;
    conteneur.LisTexte(cle, t);
    kdt::RefuseValeurReglage(cle, t, "entier attendu");
    return false;
  }
  if (!EstValeurPermise(v)) {
    kdt::RefuseValeurReglage(cle, std::to_string(v), "hors des valeurs permises");
    return false;
  }
  valeur_ = v;
  AvanceGenerationReglages();
  return true;
}

// --- ReglageCombine --------------------------------------------------------------

void ReglageCombine::Reconnecte(const Reglage& source, const CorrespondanceReglages& c) {
  Reglage::Reconnecte(source, c);
  // Unlike the base links, the components are translated from this object's own list, which after
  // cloning still holds the source's pointers.
  for (Reglage*& r : composants_) r = CopieCorrespondante(r, c);
}

// Follows the first component down through nested combinations to a plain setting; a combination
// without components stands for itself.
const Reglage* ReglageCombine::DonneReglageAffiche() const {
  return composants_.empty() ? this : composants_.front()->DonneReglageAffiche();
}

std::vector<const Reglage*> ReglageCombine::DonneReglagesCombines() const {
  return std::vector<const Reglage*>(composants_.begin(), composants_.end());
}

// True as soon as one component holds; without components the answer is false.
bool ReglageCombineOU::OnAfficheDetection(bool sansParents) const {
  for (const Reglage* r : composants_)
    if (r->OnAfficheDetection(sansParents)) return true;
  return false;
}

bool ReglageCombineET::OnAfficheDetection(bool sansParents) const {
  for (const Reglage* r : composants_)
    if (!r->OnAfficheDetection(sansParents)) return false;
  // An empty combination holds nothing, so it answers false rather than the true an empty loop
  // would suggest.
  return !composants_.empty();
}

// --- Reglages --------------------------------------------------------------------

Reglages::Reglages(const Reglages& autre) {
  CorrespondanceReglages c;
  CopieDe(autre, c);
}

// Leaves the pairs from source setting to copy with the caller, who can use them to translate
// other pointers into the source set.
Reglages::Reglages(const Reglages& autre, CorrespondanceReglages& correspondance) { CopieDe(autre, correspondance); }

// Works in two passes: every panel is cloned and its pairs recorded, then the links are rebuilt.
// One pass would not do, since a setting may be linked to one in a later panel that has no copy
// yet.
void Reglages::CopieDe(const Reglages& autre, CorrespondanceReglages& c) {
  module_ = autre.module_;
  for (const Panneau& p : autre.panneaux_) {
    Panneau& copie = AjoutePanneau();
    copie.reserve(p.size());
    for (const Reglage* r : p) {
      // Ownership passes from the unique_ptr to the panel; the destructor deletes it.
      copie.push_back(r->Clone().release());
      c[r] = copie.back();
    }
  }
  for (std::size_t i = 0; i < panneaux_.size(); ++i)
    for (std::size_t j = 0; j < panneaux_[i].size(); ++j) panneaux_[i][j]->Reconnecte(*autre.panneaux_[i][j], c);
  // The key map is rebuilt rather than copied, because the source's map points to the source's
  // settings.
  if (!autre.parCle_.empty()) CreeMapReglagesParCle();
}

// Each setting is deleted through its panel alone; child lists own nothing, so a setting must
// belong to one panel only.
Reglages::~Reglages() {
  for (Panneau& p : panneaux_)
    for (Reglage* r : p) delete r;
}

// An id of another module, or with a panel or index out of range, gives null.
const Reglage* Reglages::DonneReglage(IdReglage id) const {
  if (id.Module() != module_ || id.Panneau() >= panneaux_.size()) return nullptr;
  const Panneau& p = panneaux_[id.Panneau()];
  return id.Index() < p.size() ? p[id.Index()] : nullptr;
}

Reglage* Reglages::DonneReglage(IdReglage id) {
  return const_cast<Reglage*>(static_cast<const Reglages*>(this)->DonneReglage(id));
}

// Gives null for every key until CreeMapReglagesParCle has run; settings added afterwards are
// found only once it runs again.
Reglage* Reglages::ReglagePourCle(std::string_view cle) const {
  auto it = parCle_.find(std::string(cle));
  return it == parCle_.end() ? nullptr : it->second;
}

void Reglages::CreeMapReglagesParCle() {
  parCle_.clear();
  for (const Panneau& p : panneaux_)
    for (Reglage* r : p) {
      std::string cle = r->DonneCle();
      // Settings without key are left out, and if two share a key, emplace keeps the first in
      // panel order.
      if (!cle.empty()) parCle_.emplace(std::move(cle), r);
    }
}

void Reglages::Serialise(ConteneurPrefs& conteneur) const {
  for (const Panneau& p : panneaux_)
    for (const Reglage* r : p) r->Serialise(conteneur);
}

void Reglages::Deserialise(const ConteneurPrefs& conteneur) {
  // Each setting is read on its own: a missing key or a refused value does not stop the others.
  for (Panneau& p : panneaux_)
    for (Reglage* r : p) r->Deserialise(conteneur);
}

// Pairs settings by panel and index, not by key, and returns those of `autre`, which carry the new
// values. Positions that only one of the two sets has are skipped.
std::vector<const Reglage*> Reglages::CalculeChgmtReglages(const Reglages& autre) const {
  std::vector<const Reglage*> r;
  for (std::size_t i = 0; i < panneaux_.size() && i < autre.panneaux_.size(); ++i)
    for (std::size_t j = 0; j < panneaux_[i].size() && j < autre.panneaux_[i].size(); ++j)
      if (!panneaux_[i][j]->Egal(*autre.panneaux_[i][j])) r.push_back(autre.panneaux_[i][j]);
  return r;
}

bool Reglages::Egal(const Reglages& autre) const {
  // The sizes must be compared first, because CalculeChgmtReglages would pass over the extra
  // settings in silence.
  if (panneaux_.size() != autre.panneaux_.size()) return false;
  for (std::size_t i = 0; i < panneaux_.size(); ++i)
    if (panneaux_[i].size() != autre.panneaux_[i].size()) return false;
  return CalculeChgmtReglages(autre).empty();
}

// Hangs the panel's parentless settings under `racine`; the others follow through their own
// parents.
void Reglages::MetsSousRacine(Reglage* racine, const Panneau& panneau, bool enTete) {
  if (!racine) return;
  std::vector<Reglage*> hauts;
  for (Reglage* r : panneau)
    if (!r->DonneParent()) hauts.push_back(r);
  if (enTete) {
    // Each insertion goes to the front, so walking backwards keeps the order: A and B placed
    // before X give A, B, X.
    for (auto it = hauts.rbegin(); it != hauts.rend(); ++it) racine->InsereEnfantAuDebut(*it);
  } else {
    for (Reglage* r : hauts) racine->AjouteEnfant(r);
  }
}

// One generator serves the whole set in panel order, so the same seed on the same settings repeats
// the same values with a given standard library. Settings without key are passed over and use up
// no draw.
void Reglages::PrendsValeurAleatoire(std::uint32_t graine) {
  std::mt19937 g(graine);
  for (Panneau& p : panneaux_)
    for (Reglage* r : p)
      if (!r->DonneCle().empty()) r->PrendsValeurAleatoire(g);
}
