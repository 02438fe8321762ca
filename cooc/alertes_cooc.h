// The usage alerts of a construction: those a co-occurrence dictionary holds
// for its government (a governed complement present or absent) and for each
// of its conditions (a set of dependents that met it).
//
// An alert list lies in the alert area (the sub-codes region of TableCooc)
// as a run of little-endian entries; a head whose index bits are 0 ends it:
//   government, head bit 15 set:   head u16, relation kind + 1 u16, sub-list i32, message i32
//   government, head bit 15 clear: head u16, message i32
//   condition, head bit 15 set:    head u16, sub-list i32, message i32
//   condition, head bit 15 clear:  head u16, message i32
// Head bits 0-12 are the alert index (resolved to an alert type), bits 13-14
// the alert kind. An entry whose index gives no alert type ends the list.
//
// Records, lists and iterators live on the stack of one evaluation and point
// into the caller's table, which must outlive them; the alert area is
// read-only, so any thread may evaluate alerts of its own analysis.
#pragma once

#include <cstdint>

#include "cooc/cooc_dico.h"

// The alert type of an index for an alert kind; 0 when the index gives none.
std::uint16_t DonneTypeAlerteCooc(std::uint8_t genreAlerte, std::uint16_t index);

// One alert read from a list: the element fields (genreListe, code,
// sousListe, mode) plus its type, its text reference and its kind.
class typAlerte : public typCondCooc {
 public:
  std::uint16_t typeAlerte = 0;
  std::int32_t referenceMessage = 0;                  // 0: no text of its own
  const std::uint8_t* positionReference = nullptr;    // where the reference lies in the alert area
  std::uint8_t genreAlerte = 0;                       // 0-3
  // Raises the alert for `mot` with the related node `cible` (may be null),
  // through the parser's service.
  void Signale(ContexteAnalyse* contexte, Maman* maman, Mot* mot, SArbre* cible) const;
};

// A government alert: `code` is the relation kind of the governed node
// (0xFFFF: none, the alert bears on the word alone), `sousListe` a list of
// codes the governed node must match (0: none).
class typAlerteRegime : public typAlerte {
 public:
  typAlerteRegime() {
    genreListe = 3;
    mode = 3;
  }
  void EvalueAlerte(const TableCooc* table, ContexteAnalyse* contexte, Maman* maman, Mot* mot) const;
};

// A condition alert: `sousListe` is a relation list (kind and code list of
// each related node), 0 when the alert bears on the word alone.
class typAlerteCooc : public typAlerte {
 public:
  typAlerteCooc() {
    genreListe = 2;
    mode = 3;
  }
  void EvalueAlerte(const TableCooc* table, ContexteAnalyse* contexte, Maman* maman, Mot* mot,
                    const EtatConditionCooc& etat) const;
};

// An alert list: its kind (3 government, 2 condition) and its offset in the
// alert area (0: none).
class LstAlertes : public LstCondCooc {
 public:
  LstAlertes(const TableCooc* t, std::uint8_t genre, std::uint32_t offset) {
    table = t;
    genreListe = genre;
    sousListe = offset;
    mode = 3;
  }
};

class LstAlertesRegime : public LstAlertes {
 public:
  LstAlertesRegime(const TableCooc* t, std::uint32_t offset) : LstAlertes(t, 3, offset) {}
  void EvalueAlertes(ContexteAnalyse* contexte, Maman* maman, Mot* mot) const;
};

class LstAlertesCooc : public LstAlertes {
 public:
  LstAlertesCooc(const TableCooc* t, std::uint32_t offset) : LstAlertes(t, 2, offset) {}
  void EvalueAlertes(ContexteAnalyse* contexte, Maman* maman, Mot* mot, const EtatConditionCooc& etat) const;
};

// A cursor over an alert list (null once exhausted).
class IterAlertes {
 public:
  explicit IterAlertes(const LstAlertes& liste);
  virtual ~IterAlertes() = default;
  // Reads the next entry into the record and moves past it; false at the
  // end, at an entry without alert type or when the area ends inside an
  // entry (the kind bits of the record are then cleared).
  virtual bool Suivant(typAlerte* alerte) = 0;

 protected:
  // The head's kind written into the record; false (cursor cleared) at the
  // end of the list. Sets *type and *etendue (bit 15).
  bool LisTete(typAlerte* alerte, std::uint16_t* type, bool* etendue);
  // Whether n bytes remain at the cursor; clears the cursor when not.
  bool Reste(std::size_t n);
  const std::uint8_t* position_ = nullptr;
  const std::uint8_t* fin_ = nullptr;
  std::uint8_t genreListe_ = 0;
};

class IterAlertesRegime : public IterAlertes {
 public:
  using IterAlertes::IterAlertes;
  bool Suivant(typAlerte* alerte) override;
};

class IterAlertesCooc : public IterAlertes {
 public:
  using IterAlertes::IterAlertes;
  // Refuses a record whose check mode is not the alert mode (3).
  bool Suivant(typAlerte* alerte) override;
};
