// The lexeme tables (TablesLexie) that one lexical analyser keeps for the
// dictionary entries it reads again. Most readings of a sentence come from a
// few frequent entries («de», «la», «le», «,»), and the collection of a
// lexeme (every attribute of its form, of the form's word record and of its
// variant, deferred values read) gives the same tables each time: it is made
// once and the later lexemes share its tables.
//
// A collection (Lexie::CollecteAttributs) reads the form's own lists, its
// word record, the variant, the lexeme's shared record, whether the category
// is 38 and whether the case code is 6. An entry is kept under the word
// record's address and a digest of the rest, and holds copies of the form's
// lists and of the shared record's pairs, compared on each request. Only a
// word record that is shared already is kept (a shared record is read-only:
// rdico::InfoMotModifiable copies it before a change); the entry holds it,
// so its address stays its own while the entry lives.
//
// Bounded (two generations, kdt::CacheDeuxGenerations). Owned by its
// analyser and used by that analyser's thread only; the tables it hands out
// are immutable and may be held by lexemes of any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "dico/formes/info_forme_dico_francais.h"
#include "kdt/cache_deux_generations.h"
#include "mots/lexie.h"

class TablesLexieEnCache {
 public:
  // What a collection reads, besides the word record the form holds.
  struct Demande {
    const rdico::InfoFormeDicoFrancais* forme = nullptr;
    std::uint8_t variante = 0;
    bool categorie38 = false;
    bool casse6 = false;
    const InfoPartageeLexie* infos = nullptr;
  };
  // What a collection gave.
  struct Resultat {
    std::shared_ptr<const TablesLexie> tables;
    // Lexeme flags 0 to 2 that the collection set.
    std::uint8_t drapeaux = 0;
    // The collection made the case code 1.
    bool casseUn = false;
  };

  explicit TablesLexieEnCache(std::size_t maxParGeneration = kMaxParGeneration) : entrees_(maxParGeneration) {}
  TablesLexieEnCache(const TablesLexieEnCache&) = delete;
  TablesLexieEnCache& operator=(const TablesLexieEnCache&) = delete;

  // Whether the request may be kept: a form with a shared word record.
  static bool Admet(const Demande& d);
  // The kept result of the request, or null; valid until the next Trouve or Garde.
  const Resultat* Trouve(const Demande& d);
  // Keeps the result of an admitted request (after a Trouve that found nothing).
  void Garde(const Demande& d, Resultat resultat);
  // Entries kept, both generations.
  std::size_t Taille() const { return entrees_.Taille(); }

  // Entries per generation: the entries of some thousand sentences.
  static constexpr std::size_t kMaxParGeneration = 4096;

 private:
  struct Cle {
    const void* mot = nullptr;
    std::uint64_t empreinte = 0;
    bool operator==(const Cle&) const = default;
  };
  struct HacheCle {
    std::size_t operator()(const Cle& c) const noexcept;
  };
  struct Entree {
    std::shared_ptr<const rdico::InfoMotDicoFrancais> mot;
    std::uint8_t variante = 0;
    bool categorie38 = false;
    bool casse6 = false;
    rdico::ListeAttributs attributsForme;
    rdico::ListeDescripteurs descripteursForme;
    std::vector<PaireInfoPartagee> paires;
    Resultat resultat;
    void clear();
  };
  static Cle CleDe(const Demande& d);
  static bool Correspond(const Entree& e, const Demande& d);

  kdt::CacheDeuxGenerations<Cle, Entree, HacheCle> entrees_;
};
