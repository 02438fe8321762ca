// The rhyme structure of a word: groups of dictionary forms whose
// pronunciation ends like the word's phonetic key, from the richest rhyme
// (longest shared ending) to the poorest, then the verb forms followed by an
// inverted subject pronoun, then the locutions.
//
// A structure and its groups belong to the caller of
// Structure::StructureRimesPourMot; they are built by one thread and only
// read afterwards (any thread may read them).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "dico/recherche/structure_dico.h"
#include "kdt/chaine.h"
#include "verbule/recherche_dico.h"

namespace rdico {

// One pronunciation and the forms that carry it.
struct EntreeRime {
  kdt::ChaineN Phonetique;  // reading order, the appended text included
  ListeFormesDico Formes;
};

class GroupeRimesImplFR {
 public:
  // 0 rhyme; 5 key contained, 6 voicing neighbour, 7 vowel neighbour, 8 same
  // last vowel, 9 same consonant with another vowel (quasi-rhymes).
  enum eTypeRime : std::uint8_t {
    kRime = 0,
    kContenant = 5,
    kSourdeSonore = 6,
    kVoyelleVoisine = 7,
    kMemeVoyelle = 8,
    kMemeConsonne = 9
  };
  GroupeRimesImplFR(std::vector<EntreeRime> entrees, kdt::ChaineN finCle, kdt::ChaineN finGroupe, eTypeRime type,
                    kdt::ChaineN texteAjoute)
      : entrees_(std::move(entrees)),
        finCle_(std::move(finCle)),
        finGroupe_(std::move(finGroupe)),
        type_(type),
        texteAjoute_(std::move(texteAjoute)) {}

  const std::vector<EntreeRime>& Entrees() const { return entrees_; }
  // The key's ending and the group's ending, both in reading order.
  const kdt::ChaineN& FinCle() const { return finCle_; }
  const kdt::ChaineN& FinGroupe() const { return finGroupe_; }
  eTypeRime Type() const { return type_; }
  // The word shown after each form (a subject pronoun, «je»), or empty.
  const kdt::ChaineN& TexteAjoute() const { return texteAjoute_; }
  // The richness: the length of the shared ending, in phonemes.
  std::size_t Richesse() const { return finCle_.Longueur(); }
  std::size_t NbFormes() const;

 private:
  std::vector<EntreeRime> entrees_;
  kdt::ChaineN finCle_, finGroupe_;
  eTypeRime type_;
  kdt::ChaineN texteAjoute_;
};

using GroupesRimes = std::vector<std::unique_ptr<GroupeRimesImplFR>>;

class StructureRimesImplFR {
 public:
  StructureRimesImplFR(const ContextePerso* contexte, GroupesRimes groupes, bool quasi, kdt::ChaineN cle,
                       bool plusDeResultats)
      : contexte_(contexte),
        groupes_(std::move(groupes)),
        quasi_(quasi),
        cle_(std::move(cle)),
        plusDeResultats_(plusDeResultats) {}

  void AjouteGroupesRimes(GroupesRimes groupes);
  // Locution groups (`locutions`) go after the others.
  void AjouteGroupesRimesMM(GroupesRimes groupes, bool locutions);
  // Single-word groups, then the locution groups, in the order added.
  void ConsolideStructure();
  void MetsAPlusDeResultats(bool oui) { plusDeResultats_ = oui; }
  void MetsContientQuasiRimes(bool oui) { quasi_ = oui; }
  const kdt::ChaineN& PretePhonetiquePourRecherche() const { return cle_; }

  const GroupesRimes& Groupes() const { return groupes_; }
  bool APlusDeResultats() const { return plusDeResultats_; }
  bool ContientQuasiRimes() const { return quasi_; }

 private:
  [[maybe_unused]] const ContextePerso* contexte_;
  GroupesRimes groupes_;
  GroupesRimes groupesLocutions_;
  bool quasi_;
  kdt::ChaineN cle_;
  bool plusDeResultats_;
};

// The inverted subject pronouns: pronoun, phonetic text, inflection numbers.
struct PronomInverse {
  const char* Pronom;
  const char16_t* Phonetique;
  std::vector<std::uint8_t> Flexions;
};
const std::vector<PronomInverse>& PronomsInverses();

}  // namespace rdico
