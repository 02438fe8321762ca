// The main dictionary's answers that one lexical analyser keeps for the tokens
// it looks up again («de», «la», «le» are a fifth of all tokens) and for a
// token with the next word (its tolerant look-up); longer texts (a segment's
// sentence walk) are not kept. Beside them it keeps the dictionary's answers
// to the no-form test (InterfaceRechercheDico::PeutTrouverFormes) of the
// spellings the phonetic search tries, most of which are no word.
//
// Most texts asked have no answer (the spellings tried for an unknown word,
// most tolerant look-ups of a token with the next word): those keys are kept
// apart, with no value, in a larger set.
//
// An answer depends only on the text, the look-up options, the dictionary
// and the context's settings: the cache is keyed by the text and the flags
// that fix the options (Analex::ChercheDansDicos), and Valide empties it when
// the dictionary or a setting differs from those its answers were given
// under. It serves look-ups only between Valide and Suspend (the analyser
// validates at each segment start and suspends when it frees its readings).
//
// Owned by its Analex and used by that analyser's thread only. The kept forms
// are the cache's copies: a hit hands them out, and a caller copies a kept
// form (Copie, InfoFormeDicoFrancais::Clone) before it changes it. A reading
// made from a kept form shares it; its lexeme copies it before a change
// (Lexie::DonneInfoFormeModifiable). Reading a deferred value (TrouveAttribut)
// is no change.
//
// Beside the answers it keeps finished readings of the sentence walk, one per
// dictionary entry (rdico::InfoFormeDicoFrancais::IdentiteEntree), cost,
// typed text and initial capital of the sentence text there (a verb's as it
// stands before its comparison with the readings filed): a later occurrence
// copies the reading (Mot::Clone, option 32) instead of making it again
// (Analex::CreeMotsPourResultats). A kept reading holds no record; its
// copy takes the occurrence's. Kept readings are the cache's, emptied with
// the answers. With a kept reading goes what the spelling gate found of it
// (VerdictEcart) when the gate read nothing of the sentence but the reading
// and its typed text: a later copy skips those tests.
//
// It keeps too the readings that a token of signs alone (no letter, no
// digit: «,», «(», «»») gets from its look-up on its own, at a position the
// walk left empty (Analex::RechercheMotsDuJeton), as they stand just before
// their deposit: a later token alike deposits copies of them
// (Analex::DeposeNouveauMot runs anew on each), with no look-up and no
// reading made. Such readings read only the token's texts, the look-up flags
// and the analyser's state, which make the key (a token inside a special
// form's span, or read while a personal dictionary is open, is looked up).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kdt/cache_deux_generations.h"
#include "kdt/chaine.h"

class ContextePerso;
struct LecturesIsoleesEnCache;
class Mot;
class Reglage;
class ReglagesMonolingues;
namespace rdico {
class InfoFormeDicoFrancais;
class InterfaceRechercheDico;
class OptionsRechercheDico;
class SourceGraphiesFlexion;
struct IdentiteFlexion;
}  // namespace rdico

struct ReponsesDicoEnCache {
  // The outcome of the tests of the spelling gate that read only a reading,
  // its typed text, the settings and the analyser's mode: the reading passed
  // them with no correction, and they left these marks on it
  // (Analex::EvalueEcartOrthographique); it had passed the tests on created
  // readings (Analex::RejetteLectureCreee) in analyser state `etat` with
  // `ligaturesExactes`. Set by the gate at the first copy whose tests read
  // nothing else.
  struct VerdictEcart {
    bool connu = false;
    bool marqueDiacritique = false, marqueCasse = false, ligaturesExactes = false;
    std::uint16_t typeAnalyse = 0;
    int etat = 0;
    // What the deposit by position (Analex::DeposeParPosition) reads of the
    // reading alone, its tests of the span aside: set at the first deposit
    // of a copy with a known verdict that no step of the deposit changed.
    struct Depot {
      bool connu = false;
      // The typed text holds a blank (a locution: the cover is looked for).
      bool locution = false;
      // The abbreviated gender-number doublet is looked for; the form mixes
      // digits and letters (flag 2); the word is rare; a name accepted
      // despite its case; no active regionalism; a reading with no
      // correction that ends the search; the usage mark of trait 66.
      bool doublet = false, chiffresEtLettres = false, rare = false, nomAccepte = false, sansRegionalisme = false,
           sansCorrection = false, marque66 = false;
    } depot;
  };
  using Formes = std::vector<std::shared_ptr<rdico::InfoFormeDicoFrancais>>;
  // The readings of a token of signs before their deposit, each with the
  // positions it spans past the token's own; `gardable` is cleared when the
  // look-up read more than the key holds (the entry then serves nothing).
  struct LecturesSigne {
    struct Lecture {
      std::unique_ptr<Mot> mot;
      int etendue = 1;
      Lecture();
      ~Lecture();
      Lecture(Lecture&&) noexcept;
      Lecture& operator=(Lecture&&) noexcept;
    };
    std::vector<Lecture> lectures;
    bool gardable = true;
    void clear() {
      lectures.clear();
      gardable = true;
    }
  };

  ReponsesDicoEnCache();
  ~ReponsesDicoEnCache();
  ReponsesDicoEnCache(const ReponsesDicoEnCache&) = delete;
  ReponsesDicoEnCache& operator=(const ReponsesDicoEnCache&) = delete;

  // Empties the cache unless the context's main dictionary and settings are
  // those of its answers, then serves look-ups.
  void Valide(const ContextePerso* contexte);
  // Serves no look-up until the next Valide.
  void Suspend() {
    actif_ = false;
    dernier_ = nullptr;
    AbandonneSigne();
  }
  bool EstActif() const { return actif_; }

  // The kept answer of `texte` under the flags `cle` of `recherche`, or null;
  // valid until the next Trouve, Garde or Valide.
  const Formes* Trouve(const rdico::InterfaceRechercheDico* recherche, const kdt::ChaineN& texte, std::uint64_t cle);
  // Keeps copies of the answer of `texte` under `cle` (the last Trouve's
  // key: call it after a Trouve that found nothing).
  void Garde(const Formes& formes);
  // Answers kept, both generations, empty ones included.
  std::size_t Taille() const { return reponses_.Taille() + sansReponse_.Taille(); }

  // `recherche`'s PeutTrouverFormes(texte, options), where `options` are
  // those of the flags `cle`: kept while the cache is active and
  // `recherche` is the context's main dictionary, asked otherwise.
  bool PeutTrouverFormes(const rdico::InterfaceRechercheDico* recherche, const kdt::ChaineN& texte, std::uint64_t cle,
                         const rdico::OptionsRechercheDico& options);
  // No-form answers kept, both generations.
  std::size_t TailleFormesPossibles() const { return formesPossibles_.Taille(); }
  // Whether PeutTrouverFormes of `recherche` gives the kept answers.
  bool Sert(const rdico::InterfaceRechercheDico* recherche) const {
    return actif_ && recherche && recherche == recherche_;
  }
  // A number no other content of any cache had, renewed whenever Valide
  // drops the answers: an answer kept elsewhere under it and under the same
  // flags is the one this cache gives while it Sert the same dictionary.
  std::uint64_t Generation() const { return generation_; }

  // The readings of isolated texts kept beside the answers, under the same
  // dictionary and settings (emptied with them).
  LecturesIsoleesEnCache& LecturesIsolees();

  // Fresh copies of kept forms, appended to `sortie`.
  static void Copie(const Formes& formes, Formes& sortie);

  // The spellings of inflection `flexion` of `mot` as
  // rdico::DonneGraphiesFlexion lists them over all variants in the user's
  // spelling (mode 4, no selector). They depend on the word, the dictionary
  // and the settings only: kept while the cache is active and `contexte`'s
  // main dictionary is the cache's, asked otherwise. Valid until the next
  // call.
  const std::vector<kdt::ChaineN>& GraphiesFlexion(const rdico::IdentiteFlexion& mot, const ContextePerso* contexte,
                                                   std::uint16_t flexion);
  // Spelling lists kept, both generations.
  std::size_t TailleGraphies() const { return graphies_.Taille(); }

  // The reading kept for entry `identite` read at cost `ecart` over the
  // typed text `texte`, with a capital at the start of the sentence text
  // there or not; null when none is kept or the cache is not active. Valid
  // until the next call. After a miss, GardeModele keeps a reading under
  // that key.
  const Mot* TrouveModele(std::uint64_t identite, std::uint8_t ecart, bool majuscule, const kdt::ChaineN& texte);
  // Keeps `modele` (caller-made, its lexeme holding no record; the cache
  // takes it) under the key of the last TrouveModele, which found nothing.
  void GardeModele(Mot* modele);
  // The gate's verdict kept with the reading the last TrouveModele found or
  // the last GardeModele kept, while `ticket` is the ModelesCherches count
  // of that call; else null. Valid until the next call of the cache.
  VerdictEcart* VerdictDuDernier(std::uint64_t ticket) {
    return dernier_ && ticket == modelesCherches_ ? &dernier_->verdict : nullptr;
  }
  // The readings kept for a token of signs (see the head of this file) under
  // the look-up flags `cle`, the analyser's state `etat` (its four 16-bit
  // parts) and the token's working and typed texts; null when none or the
  // cache is not active.
  // Valid until the next call; none while an entry is open. After a miss,
  // GardeSigne opens the entry to fill under that key.
  const LecturesSigne* TrouveSigne(std::uint64_t cle, std::uint64_t etat, std::u16string_view travail,
                                   std::u16string_view tape);
  // Filling an entry: GardeSigne opens it (none while another is open); the
  // look-up that fills it takes its ticket once (PrendsTicketSigne: a look-up
  // nested in a deposit gets 0) and reaches the entry with it (EnRemplissage,
  // null once the entry is closed or dropped); FinitSigne closes it, called
  // by the opener only (GardeSigne is true when it opened one). An entry the
  // cache stops serving while open (Suspend, Valide) serves nothing.
  bool GardeSigne();
  std::uint64_t PrendsTicketSigne() {
    if (!remplie_ || ticketPris_) return 0;
    ticketPris_ = true;
    return ticketSigne_;
  }
  LecturesSigne* EnRemplissage(std::uint64_t ticket) const {
    return ticket != 0 && ticket == ticketSigne_ ? remplie_ : nullptr;
  }
  void FinitSigne() { remplie_ = nullptr; }
  // Sign entries kept, both generations.
  std::size_t TailleSignes() const { return signes_.Taille(); }

  // Readings kept, both generations; TrouveModele calls and hits since the
  // cache was made.
  std::size_t TailleModeles() const { return modeles_.Taille(); }
  std::uint64_t ModelesCherches() const { return modelesCherches_; }
  std::uint64_t ModelesTrouves() const { return modelesTrouves_; }

  // Answers per generation (kdt::CacheDeuxGenerations: the frequent tokens
  // stay; the tokens of a few thousand sentences fit, some ten MiB of forms
  // at most).
  static constexpr std::size_t kMaxReponses = 16384;
  // Empty answers per generation (about 100 bytes each): the unknown words
  // of a long text and the spellings tried for them.
  static constexpr std::size_t kMaxSansReponse = 32768;
  // No-form answers per generation: the phonetic search tries some twenty
  // spellings a token, most of them no word (about 100 bytes an answer).
  static constexpr std::size_t kMaxFormesPossibles = 32768;
  // Spelling lists per generation (a word and one inflection each, one to
  // three short spellings).
  static constexpr std::size_t kMaxGraphies = 8192;
  // Readings per generation (a reading and its lexeme, about a kilobyte):
  // the entries of the frequent tokens and their typed texts, verb forms
  // included (a corpus of 2,854 everyday sentences asks some 8,600 keys, two
  // fifths of them once). A kept reading's blocks and texts are not the
  // thread's reserve's (kdt::HorsReserveDe): the cache filling leaves the
  // readings of the next sentences the storage they found before.
  static constexpr std::size_t kMaxModeles = 12288;
  // Sign entries per generation: a text has some thirty signs, in a few
  // states each.
  static constexpr std::size_t kMaxSignes = 512;

 private:
  bool actif_ = false;
  // The last Trouve found nothing and its key may be kept.
  bool cleValide_ = false;
  const rdico::InterfaceRechercheDico* recherche_ = nullptr;
  std::uint64_t generation_;
  std::unique_ptr<ReglagesMonolingues> reglages_;
  std::unique_ptr<Reglage> options_;
  // The settings objects last compared equal to the copies above, and the
  // settings count then: while neither changes, no comparison is made again.
  const ReglagesMonolingues* reglagesVus_ = nullptr;
  const Reglage* optionsVues_ = nullptr;
  std::uint64_t generationVue_ = 0;
  bool avecOptions_ = false;
  // The key of the last Trouve: the four 16-bit parts of the flags, then the
  // text, hashed once for the look-ups and the keeping of its answer.
  using Cle = kdt::CleHachee<std::u16string>;
  template <class Valeur>
  using Table = kdt::CacheDeuxGenerations<Cle, Valeur, Cle::Hache>;
  Cle cle_;
  Table<Formes> reponses_{kMaxReponses};
  // A no-form answer (the cache needs a value it can empty).
  struct FormePossible {
    bool oui = false;
    void clear() {}
  };
  // The keys of the empty answers (the value is unused).
  Table<FormePossible> sansReponse_{kMaxSansReponse};
  // The key of the last PeutTrouverFormes, built as cle_.
  Cle cleForme_;
  Table<FormePossible> formesPossibles_{kMaxFormesPossibles};
  // Spellings by word (its representative), inflection and case
  // adjustment; the source they were read from.
  struct Graphies {
    std::vector<kdt::ChaineN> liste;
    void clear() { liste.clear(); }
  };
  kdt::CacheDeuxGenerations<std::uint64_t, Graphies> graphies_{kMaxGraphies};
  const rdico::SourceGraphiesFlexion* sourceGraphies_ = nullptr;
  // The answer of a look-up that is not kept.
  std::vector<kdt::ChaineN> graphiesDemandees_;
  std::unique_ptr<LecturesIsoleesEnCache> lecturesIsolees_;
  struct Modele {
    std::unique_ptr<Mot> mot;
    VerdictEcart verdict;
    Modele();
    ~Modele();
    Modele(Modele&&) noexcept;
    Modele& operator=(Modele&&) noexcept;
    void clear();
  };
  // The key of the last TrouveModele: the entry's four 16-bit parts, the
  // cost and capital, then the typed text; valid for GardeModele while set.
  Cle cleModele_;
  bool cleModeleValide_ = false;
  // The kept reading the last TrouveModele found or GardeModele kept.
  Modele* dernier_ = nullptr;
  std::uint64_t modelesCherches_ = 0, modelesTrouves_ = 0;
  Table<Modele> modeles_{kMaxModeles};
  // The key of the last TrouveSigne: the four parts of the flags and of the
  // state, the working text's length, then both texts; valid for GardeSigne
  // while set.
  Cle cleSigne_;
  bool cleSigneValide_ = false;
  LecturesSigne* remplie_ = nullptr;
  std::uint64_t ticketSigne_ = 0;
  bool ticketPris_ = false;
  void AbandonneSigne() {
    if (remplie_) remplie_->gardable = false;
    remplie_ = nullptr;
  }
  Table<LecturesSigne> signes_{kMaxSignes};
};
