// The analyser's cache of main-dictionary answers.
#include "analex/reponses_dico_en_cache.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "analex/lectures_isolees_en_cache.h"
#include "dico/formes/graphies_flexion.h"
#include "dico/formes/info_forme_dico_francais.h"
#include "kdt/stockages_gardes.h"
#include "mots/mot.h"
#include "verbule/contexte_perso.h"
#include "verbule/recherche_dico.h"
#include "verbule/reglages_monolingues.h"

namespace {
// The last generation given, by any cache of any thread.
std::atomic<std::uint64_t> derniereGeneration{0};

// A key's text: `tete`, then `texte`, written in one step over the key's
// storage (which keeps its capacity from key to key).
template <std::size_t N>
void EcrisTeteEtTexte(std::u16string& cle, const char16_t (&tete)[N], std::u16string_view texte) {
  // N counts each element of `tete`. The heads passed are brace lists with no closing zero, so the
  // text starts exactly at index N.
  cle.resize(N + texte.size());
  std::copy(tete, tete + N, cle.begin());
  std::copy(texte.begin(), texte.end(), cle.begin() + N);
}
}  // namespace

// The increment comes first, so no cache gets number 0, and being atomic it gives caches of
// different threads different numbers.
ReponsesDicoEnCache::ReponsesDicoEnCache() : generation_(++derniereGeneration) {}
ReponsesDicoEnCache::~ReponsesDicoEnCache() = default;

void ReponsesDicoEnCache::Valide(const ContextePerso* contexte) {
  // Done before the early returns below, which leave signes_ filled: a half-filled entry stays in
  // the table but is marked as not usable.
  AbandonneSigne();
  actif_ = true;
  // A Garde that follows a Valide must not file its answer under a key looked up before it.
  cleValide_ = false;
  const rdico::InterfaceRechercheDico* recherche = contexte ? contexte->DonneRechercheDicoLangue(1) : nullptr;
  const ReglagesMonolingues* reglages = contexte ? contexte->DonneReglagesLangue(1) : nullptr;
  const Reglage* options =
      contexte && contexte->DonneReglagesGlobaux() ? contexte->DonneReglagesGlobaux()->DonneReglageOptions() : nullptr;
  const std::uint64_t generation = GenerationReglages();
  // Cheap path: the same objects and an unchanged settings count mean that no content has to be
  // compared.
  if (recherche == recherche_ && reglages == reglagesVus_ && options == optionsVues_ && generation == generationVue_)
    return;
  // Contents are compared with the kept copies; a null pointer matches only an absent copy, so
  // going from no settings to some empties the cache.
  const bool memesReglages = reglages ? reglages_ && reglages->Egal(*reglages_) : !reglages_;
  const bool memesOptions = options ? options_ && options->Egal(*options_) : !options_;
  // Recorded even when the contents prove equal, so that the next call takes the cheap path. These
  // pointers are only compared, never followed.
  reglagesVus_ = reglages;
  optionsVues_ = options;
  generationVue_ = generation;
  if (recherche == recherche_ && memesReglages && memesOptions) return;
  reponses_.Vide();
  sansReponse_.Vide();
  formesPossibles_.Vide();
  graphies_.Vide();
  modeles_.Vide();
  // remplie_ and, below, dernier_ point into tables that are being emptied, and pending keys
  // belong to the old content; none may outlive it.
  remplie_ = nullptr;
  signes_.Vide();
  cleSigneValide_ = false;
  cleModeleValide_ = false;
  dernier_ = nullptr;
  if (lecturesIsolees_) lecturesIsolees_->Vide();
  // Anything kept elsewhere under the former number stops matching from here on.
  generation_ = ++derniereGeneration;
  recherche_ = recherche;
  // Clones rather than pointers: settings edited in place would otherwise be compared with
  // themselves and always look unchanged.
  reglages_.reset(reglages ? reglages->Clone() : nullptr);
  options_ = options ? options->Clone() : nullptr;
  // (The copies moved the count on.)
  generationVue_ = GenerationReglages();
}

// Defined here because the header only declares Mot, and destroying a unique_ptr needs the
// complete type.
ReponsesDicoEnCache::Modele::Modele() = default;
ReponsesDicoEnCache::Modele::~Modele() = default;
ReponsesDicoEnCache::Modele::Modele(Modele&&) noexcept = default;
ReponsesDicoEnCache::Modele& ReponsesDicoEnCache::Modele::operator=(Modele&&) noexcept = default;
// The verdict goes with its reading, so a reused slot cannot lend old marks to a new one.
void ReponsesDicoEnCache::Modele::clear() {
  mot.reset();
  verdict = VerdictEcart();
}

const Mot* ReponsesDicoEnCache::TrouveModele(std::uint64_t identite, std::uint8_t ecart, bool majuscule,
                                             const kdt::ChaineN& texte) {
  // Reset before any return: after an inactive call or an identity of 0, GardeModele keeps nothing
  // and VerdictDuDernier gives null.
  cleModeleValide_ = false;
  dernier_ = nullptr;
  if (!actif_ || identite == 0) return nullptr;
  // This count is also the ticket of VerdictDuDernier, so each counted look-up makes earlier
  // tickets stale.
  ++modelesCherches_;
  // Low part first: identity 0x0001000200030004 gives 4, 3, 2, 1. The cost fills the low byte and
  // the capital sets bit 8, so cost 5 with a capital gives 0x105.
  const char16_t tete[] = {static_cast<char16_t>(identite), static_cast<char16_t>(identite >> 16),
                           static_cast<char16_t>(identite >> 32), static_cast<char16_t>(identite >> 48),
                           static_cast<char16_t>(ecart | (majuscule ? 0x100u : 0u))};
  EcrisTeteEtTexte(cleModele_.valeur, tete, texte.Vue());
  cleModele_.Mets();
  if (Modele* m = modeles_.Trouve(cleModele_)) {
    ++modelesTrouves_;
    dernier_ = m;
    return m->mot.get();
  }
  cleModeleValide_ = true;
  return nullptr;
}

void ReponsesDicoEnCache::GardeModele(Mot* modele) {
  // Ownership is taken before the tests, so a reading that cannot be kept is freed on return.
  std::unique_ptr<Mot> garde(modele);
  if (!actif_ || !cleModeleValide_ || !garde) return;
  cleModeleValide_ = false;
  dernier_ = &modeles_.Insere(cleModele_);
  dernier_->mot = std::move(garde);
}

ReponsesDicoEnCache::LecturesSigne::Lecture::Lecture() = default;
ReponsesDicoEnCache::LecturesSigne::Lecture::~Lecture() = default;
ReponsesDicoEnCache::LecturesSigne::Lecture::Lecture(Lecture&&) noexcept = default;
ReponsesDicoEnCache::LecturesSigne::Lecture& ReponsesDicoEnCache::LecturesSigne::Lecture::operator=(
    Lecture&&) noexcept = default;

const ReponsesDicoEnCache::LecturesSigne* ReponsesDicoEnCache::TrouveSigne(std::uint64_t cle, std::uint64_t etat,
                                                                           std::u16string_view travail,
                                                                           std::u16string_view tape) {
  cleSigneValide_ = false;
  // (A look-up while an entry is open could move the tables' entries.)
  if (!actif_ || remplie_) return nullptr;
  // The working text's length separates the two joined texts: "ab" with "c" and "a" with "bc" both
  // join to "abc", but their heads end in 2 and 1.
  const char16_t tete[] = {static_cast<char16_t>(cle),       static_cast<char16_t>(cle >> 16),
                           static_cast<char16_t>(cle >> 32), static_cast<char16_t>(cle >> 48),
                           static_cast<char16_t>(etat),      static_cast<char16_t>(etat >> 16),
                           static_cast<char16_t>(etat >> 32), static_cast<char16_t>(etat >> 48),
                           static_cast<char16_t>(travail.size())};
  EcrisTeteEtTexte(cleSigne_.valeur, tete, travail);
  cleSigne_.valeur.append(tape);
  cleSigne_.Mets();
  // `gardable` is not tested here; the caller can read it on the entry returned.
  if (const LecturesSigne* e = signes_.Trouve(cleSigne_)) return e;
  cleSigneValide_ = true;
  return nullptr;
}

bool ReponsesDicoEnCache::GardeSigne() {
  if (!actif_ || !cleSigneValide_ || remplie_) return false;
  cleSigneValide_ = false;
  // The pointer leads into the table, which is why TrouveSigne and GardeSigne both refuse while it
  // is set.
  remplie_ = &signes_.Insere(cleSigne_);
  // Tickets start at 1, leaving 0 for none, and a ticket from an earlier entry no longer matches
  // in EnRemplissage.
  ++ticketSigne_;
  ticketPris_ = false;
  return true;
}

LecturesIsoleesEnCache& ReponsesDicoEnCache::LecturesIsolees() {
  if (!lecturesIsolees_) lecturesIsolees_ = std::make_unique<LecturesIsoleesEnCache>();
  return *lecturesIsolees_;
}

namespace {

// The four 16-bit parts of the flags, then the text.
void EcrisCle(kdt::CleHachee<std::u16string>& sortie, const kdt::ChaineN& texte, std::uint64_t cle) {
  const char16_t tete[] = {static_cast<char16_t>(cle), static_cast<char16_t>(cle >> 16),
                           static_cast<char16_t>(cle >> 32), static_cast<char16_t>(cle >> 48)};
  EcrisTeteEtTexte(sortie.valeur, tete, texte.Vue());
  sortie.Mets();
}

}  // namespace

const ReponsesDicoEnCache::Formes* ReponsesDicoEnCache::Trouve(const rdico::InterfaceRechercheDico* recherche,
                                                               const kdt::ChaineN& texte, std::uint64_t cle) {
  // A null or different dictionary counts as a miss and also turns the following Garde into a
  // no-op.
  cleValide_ = actif_ && recherche && recherche == recherche_;
  if (!cleValide_) return nullptr;
  EcrisCle(cle_, texte, cle);
  // A known empty answer is returned as a pointer to this empty list, while null means that the
  // dictionary has yet to be asked.
  static const Formes kAucune;
  const Formes* formes = reponses_.Trouve(cle_);
  if (!formes && sansReponse_.Trouve(cle_)) formes = &kAucune;
  // Only a miss leaves the key open, so a Garde after a hit inserts nothing.
  if (formes) cleValide_ = false;
  return formes;
}

void ReponsesDicoEnCache::Garde(const Formes& formes) {
  if (!cleValide_) return;
  cleValide_ = false;
  if (formes.empty())
    sansReponse_.Insere(cle_);
  else
    Copie(formes, reponses_.Insere(cle_));
}

void ReponsesDicoEnCache::Copie(const Formes& formes, Formes& sortie) {
  // `sortie` may already hold forms: with 3 there and 2 to add, room is made for 5. Each source
  // pointer is dereferenced below, so none may be null.
  sortie.reserve(sortie.size() + formes.size());
  // Kept long: the copies' blocks and texts are not the reserve's (kdt::HorsReserveDe).
  const kdt::AllocateurGarde<rdico::InfoFormeDicoFrancais>::HorsReserve horsReserveFormes;
  const kdt::StockagesGardes<std::u16string>::HorsReserve horsReserveTextes;
  for (const auto& f : formes) sortie.push_back(f->Clone());
}

bool ReponsesDicoEnCache::PeutTrouverFormes(const rdico::InterfaceRechercheDico* recherche, const kdt::ChaineN& texte,
                                            std::uint64_t cle, const rdico::OptionsRechercheDico& options) {
  if (!recherche) return false;
  if (!actif_ || recherche != recherche_) return recherche->PeutTrouverFormes(texte, options);
  EcrisCle(cleForme_, texte, cle);
  // The dictionary's look-up does not reach this cache: the entry stays in place while it runs.
  const auto [forme, nouvelle] = formesPossibles_.TrouveOuInsere(cleForme_);
  // Both yes and no are kept. On a hit `options` is not read, so `cle` must stand for all that
  // they say.
  if (nouvelle) forme->oui = recherche->PeutTrouverFormes(texte, options);
  return forme->oui;
}

const std::vector<kdt::ChaineN>& ReponsesDicoEnCache::GraphiesFlexion(const rdico::IdentiteFlexion& mot,
                                                                      const ContextePerso* contexte,
                                                                      std::uint16_t flexion) {
  // IdentDico is tested for null before it is read; words of other dictionaries are never kept.
  const bool gardable = actif_ && contexte && contexte->DonneRechercheDicoLangue(1) == recherche_ && mot.IdentDico &&
                        *mot.IdentDico == rdico::kIdentDicoPlumeralFR;
  if (!gardable) {
    // One list serves all the unkept calls, so the next such call overwrites the result returned
    // here.
    graphiesDemandees_.clear();
    rdico::DonneGraphiesFlexion(mot, graphiesDemandees_, contexte, flexion, 255, 4, false);
    return graphiesDemandees_;
  }
  // Valide does not compare the source, so a change of it is caught here, before any kept list is
  // read.
  if (const rdico::SourceGraphiesFlexion* source = rdico::DonneSourceGraphiesFlexion(); source != sourceGraphies_) {
    graphies_.Vide();
    sourceGraphies_ = source;
  }
  // The word read is the representative when there is one; the variant
  // plays no part over all variants.
  const std::uint32_t noMot = mot.NoMotRepresentant ? mot.NoMotRepresentant : mot.NoMot;
  // The word fills bits 0 to 31, the inflection 32 to 47, the case flags 48 and 49: word 5,
  // inflection 2 and AjusteCasse alone give 0x0001000200000005.
  const std::uint64_t cle = std::uint64_t{noMot} | std::uint64_t{flexion} << 32 | std::uint64_t{mot.AjusteCasse} << 48 |
                            std::uint64_t{mot.CasseMinuscule} << 49;
  if (const Graphies* gardees = graphies_.Trouve(cle)) return gardees->liste;
  // Filled in place; a word without spellings leaves an empty list, which later calls find without
  // asking again.
  Graphies& nouvelles = graphies_.Insere(cle);
  rdico::DonneGraphiesFlexion(mot, nouvelles.liste, contexte, flexion, 255, 4, false);
  return nouvelles.liste;
}
