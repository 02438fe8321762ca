// The framework's combinations dictionary: the records a language module
// fills and has scored (CombiAnalyse, MotCombi), the language assistant it
// derives (AssistantCombi) and the controller that reads the combination
// data and scores word pairs (CtrlCombiPub).
//
// The data file (kNomDicoCombinaisons in the dictionaries folder) is UTF-8
// text, one record a line, fields separated by tabs; blank lines and lines
// starting with «#» are skipped:
//   VERBULE-COMBINAISONS<TAB>1                       first line: the format
//   L<TAB>NUMBER<TAB>TEXT                            a linking word (1-65535)
//   C<TAB>LEXA<TAB>CATA<TAB>LEXB<TAB>CATB<TAB>REL<TAB>PREP<TAB>SCORE[<TAB>FLAGS]
// A combination joins word A (the head, lexeme LEXA of category CATA) and
// word B (the dependent) under the parser relation REL, introduced by the
// linking word PREP (0: none), with a positive SCORE; a lexeme 0 stands for
// any word of the category (an entry that names one word only). FLAGS
// (hexadecimal, optional) are ORed into a scored record (0x20: a weak entry).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kdt/chaine.h"
#include "kdt/chemin.h"

class EmplacementFichiers;
class MotResultatImpl;
class CtrlCombiPub;

inline constexpr const char* kNomDicoCombinaisons = "DicoFR.Combinaisons.vcb";

// A strong combination, and half of it: from there a link needs no later check.
inline constexpr float kScoreCombiForte = 1741.8241f;
inline constexpr float kScoreCombiMoitie = 870.91205f;

// One word pair of a sentence to be scored, with where its two words stand.
// Word 1 is the link's dependent word, word 2 its head; A and B are the
// combination's words (A the head). A plain value, copied freely.
class CombiAnalyse {
 public:
  CombiAnalyse() = default;
  // The full record; the scores and flags start at 0.
  CombiAnalyse(std::int32_t mot1, std::int32_t mot2, std::uint16_t debut1, std::uint16_t fin1, std::uint16_t debut2,
               std::uint16_t fin2, std::uint8_t genre, std::uint8_t nombre, std::uint16_t categA, std::uint16_t categB,
               std::int32_t lexieA, std::int32_t lexieB, std::uint16_t positionA, std::uint16_t positionB,
               std::uint16_t relation, std::int32_t preposition, std::uint8_t langue = 1);
  // The short record of a pair out of any sentence.
  CombiAnalyse(std::uint16_t categA, std::uint16_t categB, std::int32_t lexieA, std::int32_t lexieB,
               std::uint16_t relation, std::int32_t preposition, std::uint8_t langue = 1);

  // Multiplies the score by `facteur` (from the base score when `restaure`);
  // true when the score changed. The trial and the first argument are the
  // framework's and play no part here.
  bool AjusteScore(const void*, float facteur, bool restaure, bool essai);
  // Same words, spans and combination fields (scores and flags aside).
  bool Egal(const CombiAnalyse& autre) const;

  std::int32_t mot1 = 0, mot2 = 0;
  std::uint16_t debut1 = 0, fin1 = 0, debut2 = 0, fin2 = 0;
  std::uint8_t genre = 0, nombre = 0;
  std::uint16_t categA = 0, categB = 0;
  std::int32_t lexieA = 0, lexieB = 0;
  std::uint16_t positionA = 0, positionB = 0;
  std::uint16_t relation = 0;
  std::int32_t preposition = 0;
  float score = 0;
  float scoreBase = 0;  // the score as the dictionary gave it (the second score)
  std::uint32_t drapeaux = 0;
  std::uint64_t masques[2] = {0, 0};  // reading marks of word A and word B (0: none)
  std::uint8_t langue = 1;
};

// One word alternative that an imposed combination allows over a span.
class MotCombi {
 public:
  MotCombi() = default;
  MotCombi(std::int32_t mot, std::uint16_t code, std::uint16_t debut, std::uint16_t fin, float score,
           const std::uint32_t* drapeaux)
      : mot(mot), code(code), debut(debut), fin(fin), score(score), drapeaux(drapeaux) {}
  // Same word, code and span.
  bool Egal(const MotCombi& autre) const {
    return mot == autre.mot && code == autre.code && debut == autre.debut && fin == autre.fin;
  }
  std::uint32_t DonneDrapeaux() const { return drapeaux ? *drapeaux : 0; }

  std::int32_t mot = 0;
  std::uint16_t code = 0;  // (flags >> 19) << 8 | bit 11 for a second word; 0 for a first word
  std::uint16_t debut = 0, fin = 0;
  float score = 0;
  const std::uint32_t* drapeaux = nullptr;  // the combination's flags (not owned)
};

// What the controller asks of a language module. Stateless; read from any thread.
class AssistantCombi {
 public:
  virtual ~AssistantCombi() = default;
  virtual void SansEffet() const {}
  // The combination word class (0-5) of a category.
  virtual std::uint8_t DonneClasseMot(std::uint16_t categorie) const = 0;
  virtual kdt::ChaineN DonneTitreGroupe(std::uint16_t groupe) const = 0;
  virtual const char* DonneNomRelation(std::uint8_t relation) const = 0;
  // Where the controller finds the data file (not owned).
  virtual const EmplacementFichiers* DonneEmplacementFichiers() const = 0;
  virtual bool EstPrisEnCharge() const = 0;
  virtual kdt::ChaineN DonneTitreCourtGroupe(std::uint16_t groupe) const = 0;
  // The combination relation (0-24) of a parser relation code.
  virtual std::uint8_t ConvertisRelation(std::uint16_t relation) const = 0;
  virtual float DonneConstanteLog() const = 0;
  virtual bool EstRelationCombinable(std::uint16_t relation) const = 0;
};

class ArbreCombi;
class Combi;

// The link from a combination tree to one dependent tree.
class BrancheCombi {
 public:
  BrancheCombi() = default;
  BrancheCombi(std::uint8_t relation, std::int16_t position, ArbreCombi* enfant)
      : relation(relation), position(position), enfant(enfant) {}
  virtual ~BrancheCombi() = default;

  std::uint8_t relation = 0;  // a combination relation (0-24)
  std::int16_t position = 0;  // negative: the dependent stands before its head
  ArbreCombi* enfant = nullptr;  // not owned
};

// One word of a combination with its dependents. The trees and branches of
// a combination belong to whoever built them.
class ArbreCombi {
 public:
  virtual ~ArbreCombi() = default;
  bool AucunDeter() const { return determinant == 0; }
  // The first branch of the relation, or null.
  const BrancheCombi* TrouveRel(std::uint8_t r) const {
    for (const BrancheCombi* b : branches)
      if (b->relation == r) return b;
    return nullptr;
  }

  std::int32_t noMot = 0;       // 0: only a linking word
  std::uint8_t classe = 5;      // combination word class (0-5)
  std::uint32_t noLiaison = 0;  // the linking word that introduces it
  std::uint64_t attributs = 0;
  std::uint8_t determinant = 0, quantifieur = 0, nombre = 0, attributsSup = 0;
  std::vector<BrancheCombi*> branches;  // not owned
  Combi* combi = nullptr;
  const MotResultatImpl* mot = nullptr;  // the dictionary word, may be null
  std::uint8_t locution = 0;
};

// One combination of the dictionary.
class Combi {
 public:
  virtual ~Combi() = default;
  float score = 0;
  std::uint32_t drapeaux = 0;
  ArbreCombi* racine = nullptr;
};

// A heading group of a combination list.
struct GroupeCombi {
  const CtrlCombiPub* ctrl = nullptr;
  std::uint8_t classe = 0;   // of the looked-up word
  std::uint16_t groupe = 0;  // 0-49
};

// One entry of the combination data.
struct EntreeCombi {
  std::int32_t lexieA = 0, lexieB = 0;
  std::uint16_t categA = 0, categB = 0;
  std::uint16_t relation = 0;
  std::int32_t preposition = 0;
  float score = 0;
  std::uint32_t drapeaux = 0;
};

// The combinations controller: reads the data once at creation, then only
// answers, so every operation may be called from several threads at once.
// Without a data file (or with a damaged one) it holds no entry: every pair
// scores 0 and DonneErreur says why.
class CtrlCombiPub {
 public:
  // The controller over `assistant` (owned from then on), reading the data
  // file of the assistant's dictionaries folder, or `fichier` when not empty.
  static CtrlCombiPub* CreeInstance(AssistantCombi* assistant, const kdt::UniChemin& fichier = kdt::UniChemin());

  virtual ~CtrlCombiPub();
  virtual const AssistantCombi* DonneAssistant() const { return assistant_.get(); }
  // The number of a linking word («de», «à»…), 0 when unknown.
  virtual std::int32_t DonneNoMotLiaison(const kdt::ChaineN& texte) const;
  // The text of a linking word, empty when unknown.
  virtual kdt::ChaineN DonneTexteMotLiaison(std::uint32_t numero) const;
  // Whether the combination data was read (false: no file, or a damaged one).
  virtual bool ADonnees() const { return !entrees_.empty(); }
  // Scores `c` in place: its score and base score (0 when the dictionary does
  // not know the pair) and flags 0x4 (both words matched), 0x8 (word A only),
  // 0x10 (word B only) with the entry's own flags; `valeur` (optional) gets
  // the entry's number (1-based, 0 when none). True when an entry matched.
  virtual bool EvalueCombi(CombiAnalyse* c, std::uint32_t* valeur, int options) const;

  // The entries naming a lexeme as word A or word B, in file order.
  std::vector<const EntreeCombi*> DonneCombinaisonsDe(std::int32_t lexie) const;
  std::size_t DonneNbEntrees() const { return entrees_.size(); }
  // Why no data was read: empty when some was, else the missing file or the
  // first fault of a damaged one («ligne N : …»).
  const std::string& DonneErreur() const { return erreur_; }
  const kdt::UniChemin& DonneFichier() const { return fichier_; }

 protected:
  explicit CtrlCombiPub(AssistantCombi* assistant);

 private:
  void Lis(const kdt::UniChemin& fichier);
  const EntreeCombi* Trouve(std::int32_t lexieA, std::uint16_t categA, std::int32_t lexieB, std::uint16_t categB,
                            std::uint16_t relation, std::int32_t preposition) const;

  std::unique_ptr<AssistantCombi> assistant_;
  std::vector<EntreeCombi> entrees_;
  std::vector<std::uint32_t> index_;  // entry indexes sorted by key
  std::vector<std::pair<std::int32_t, kdt::ChaineN>> liaisons_;
  std::string erreur_;
  kdt::UniChemin fichier_;
};
