// The co-occurrence dictionary of a verb lexeme (CoocDico): its conditions,
// each a construction of the word (the set of relation kinds that may appear
// together, with for each kind the codes its dependent must match), read
// from the co-occurrence table (cooc/table_cooc.h), and the checks through
// which the parser asks whether a dependent fits a condition.
//
// Relation kinds are 0-15 (16-bit masks); a condition's index is its bit in
// the 64-bit condition masks of a node's co-occurrence state. The checks that
// look at tree nodes reach the parser's layer through ServicesCooc, installed
// once before analyses; the nodes and the context are opaque here.
//
// A CoocDico belongs to the lexeme (or the government record) that built it
// and is used by that lexeme's analysis only. Elements, lists and iterators
// live on the stack of one check.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "constantes/traits_lexicaux.h"
#include "cooc/table_cooc.h"

class ContexteAnalyse;
class Mot;
class SArbre;
struct Maman;
class LstCondCooc;
class typCondCooc;
class typAlerte;

// The outcome record of a condition check: a value, two weight bytes (128 =
// 100 %, lowered by the checks) and a flag.
struct ResultatCooc {
  std::uint32_t valeur = 0;
  std::uint8_t poids = 128;
  std::uint8_t poidsSecondaire = 128;
  std::uint8_t drapeau = 0;
};

// The shift of the rank field of place 6, 12 or 13 in EtatConditionCooc::rangs
// (bits 0-1, 2-3, 4-5); -1 for any other kind.
constexpr int DecalageRangCooc(int genre) { return genre == 6 ? 0 : genre == 12 ? 2 : genre == 13 ? 4 : -1; }

// One condition's record in a node's co-occurrence state.
struct EtatConditionCooc {
  std::uint16_t relationsAcceptees = 0;  // bit w: accepted a dependent under kind w
  std::uint8_t niveau = 0;               // the level, scaled down by weights
  std::uint8_t rangs = 0;                // 2-bit ranks of kinds 6, 12, 13 (bits 0-1, 2-3, 4-5)

  // The rank field of kind 6, 12 or 13 (1 when empty); 1 for other kinds.
  std::uint8_t DonneRang(int genre) const {
    const int d = DecalageRangCooc(genre);
    const std::uint8_t r = d < 0 ? 0 : static_cast<std::uint8_t>((rangs >> d) & 3);
    return r ? r : 1;
  }
};

// What the checks ask of the parser's layer (its nodes and context).
struct ServicesCooc {
  // The code evaluation of one code of a list (mode, kind, code, dependent,
  // head, caller's option); sets *arret when no later code can match.
  bool (*accepteDependant)(ContexteAnalyse* contexte, int mode, int genre, std::uint16_t code, SArbre* dependant,
                           SArbre* tete, std::uint16_t option, std::uint8_t* arret) = nullptr;
  // A list of conditions checked on a node (the other node, the kind).
  bool (*verifieListe)(SArbre* noeud, ContexteAnalyse* contexte, const LstCondCooc& liste, SArbre* autre, int genre,
                       ResultatCooc* resultat) = nullptr;
  // The guard of a code-list walk: the head has the subject «ce» and the
  // traits that bar kinds 6 and 8.
  bool (*gardeCe)(SArbre* tete) = nullptr;
  // The dependent is «il» with syntactic trait 4.
  bool (*estIlImpersonnel)(SArbre* dependant) = nullptr;
  // The node has syntactic trait 53 (the conditions do not bear on it).
  bool (*estNeutre)(SArbre* noeud) = nullptr;
  // An element whose code tests the node itself (gender, person, its
  // dependants' relations); codes it does not know pass.
  bool (*verifieCodeNoeud)(ContexteAnalyse* contexte, const typCondCooc& element, SArbre* noeud, SArbre* autre,
                           ResultatCooc* resultat) = nullptr;
  // The node a walk record reaches (null for no record).
  SArbre* (*noeudDuLien)(Maman* maman) = nullptr;
  // The node related to `noeud` (reached by `maman`) by a kind, its
  // `occurrence`-th for the complement places, or null; *genreTrouve starts
  // as the kind and may be rewritten.
  SArbre* (*trouveNoeudLie)(SArbre* noeud, ContexteAnalyse* contexte, int genre, Maman* maman, int* genreTrouve,
                            int occurrence, int mode) = nullptr;
  // Alerts. The usage-alert gate of an alert type on the record's link (its
  // stricter reading); without it no alert is raised.
  bool (*accepteAlerte)(ContexteAnalyse* contexte, std::uint16_t type, bool stricte, Maman* maman) = nullptr;
  // The record's node is weak: no fixed link, weight 72 or less of 128, no
  // direct dependent (incident ones aside) of the same weight.
  bool (*estNoeudFaible)(Maman* maman) = nullptr;
  // The link is a coordination of two subjects.
  bool (*estCoordinationSujetsDoubles)(Maman* maman) = nullptr;
  // Raises the alert for the word with the related node (may be null).
  void (*signaleAlerte)(ContexteAnalyse* contexte, const typAlerte& alerte, Maman* maman, Mot* mot,
                        SArbre* cible) = nullptr;
};
void InstalleServicesCooc(const ServicesCooc& services);
const ServicesCooc& DonneServicesCooc();

// One element read from a list.
class typCondCooc {
 public:
  virtual ~typCondCooc() = default;
  virtual std::uint32_t DonneSousListe() const { return sousListe; }
  // The element checked on a node (the other node, the kind); may clear
  // *continuer to end its list with its own answer. The codes that carry a
  // value, a weight or nothing are decided here, those that test the node
  // by the parser's service; word lists, trait lists, determiners, numbers,
  // constructions and semantic classes pass.
  bool Verifie(ContexteAnalyse* contexte, SArbre* noeud, SArbre* autre, int genre, ResultatCooc* resultat,
               bool* continuer) const;
  // Some code of the element's children list (in the element's mode)
  // accepts the dependent of the kind, with its own children list when it
  // has one and the dependent is given; false when none does.
  bool VerifieDependantSelonListe(const TableCooc* table, ContexteAnalyse* contexte, SArbre* dependant, SArbre* tete,
                                  int genre, ResultatCooc* resultat) const;

  std::uint8_t genreListe = 0;  // the kind of the list it was read from
  std::uint16_t code = 0;       // an attribute code, or a relation kind in a relation list
  std::uint32_t sousListe = 0;  // the sub-list offset or value
  std::uint32_t tableMot = 0;   // the lexeme's own relation list
  std::uint32_t mode = 0;       // 0 attachment, 1 met conditions, 2 government weighting, 3 alerts
};

// A list to iterate: its kind (3 relations, 4 codes, 5 sub-codes, 64/65 a
// value, 2 a group of entry records), its offset or value, the check mode.
class LstCondCooc {
 public:
  LstCondCooc() = default;
  // The list of the children of an element of that kind at that offset (mode 0).
  LstCondCooc(std::uint32_t offset, std::uint8_t genre);
  virtual ~LstCondCooc() = default;
  virtual std::uint32_t DonneSousListe() const { return sousListe; }
  virtual std::uint8_t DonneGenre() const { return genreListe; }
  // The list of the element's children (next-kind rule, its offset and mode).
  virtual void InitialiseDepuis(const typCondCooc& element);
  virtual void MetsSousListe(std::uint32_t offset) { sousListe = offset; }
  virtual void MetsGenre(std::uint8_t genre) { genreListe = genre; }
  // Every element checked on the node in turn; an empty list holds.
  virtual bool Verifie(ContexteAnalyse* contexte, SArbre* noeud, SArbre* autre, int genre,
                       ResultatCooc* resultat) const;

  const TableCooc* table = nullptr;  // the table the list lies in
  std::uint8_t genreListe = 0;
  std::uint32_t sousListe = 0;
  std::uint32_t mode = 0;
};

// The kind of the list an element's sub-list designates.
std::uint8_t GenreSousListeCooc(std::uint8_t genre, std::uint16_t code);

// An iterator over one list of the table.
class IterCondCooc {
 public:
  IterCondCooc(const TableCooc* table, std::uint32_t offset, std::uint8_t genre);
  virtual ~IterCondCooc() = default;
  virtual void Initialise(std::uint32_t offset, std::uint8_t genre);
  // The next element; false when the list is exhausted.
  virtual bool Suivant(typCondCooc* element);

  std::uint32_t mode = 0;
  std::uint32_t tableMot = 0;

 private:
  enum class Lecteur : std::uint8_t { Aucun, Relation, Code, SousCode, Valeur2609, Valeur2610, CodeOctet };
  const TableCooc* table_;
  const std::uint8_t* position_ = nullptr;
  const std::uint8_t* fin_ = nullptr;
  std::uint32_t valeur_ = 0;
  std::uint8_t genreListe_ = 0;
  Lecteur lecteur_ = Lecteur::Aucun;
};

// One condition of a dictionary.
struct EntreeCondCooc {
  std::uint8_t niveau = 0;            // weight on the 128 scale
  std::uint8_t codeTest = 0;          // 1-28: node-test code; 0 none
  std::uint32_t liste = 0;            // its relation list in ListesRelations
  std::uint16_t masqueRelations = 0;  // the kinds that co-occur in it (bit 0 always)
  std::uint32_t alertes = 0;          // its alert list; 0 none
  std::uint8_t partagee = 0;          // came from a shared group
};

class CoocDico {
 public:
  // An empty dictionary (no condition, no table).
  CoocDico() = default;
  explicit CoocDico(std::shared_ptr<const TableCooc> table) : table_(std::move(table)) {}
  virtual ~CoocDico() = default;
  // A deep copy, owned by the caller.
  virtual CoocDico* Copie() const { return new CoocDico(*this); }

  // A dependent against the lexeme's own relation list for one kind.
  virtual bool VerifieRelationMot(ContexteAnalyse* contexte, int genreAttache, int genre, SArbre* dependant,
                                  SArbre* tete, std::uint16_t option, std::uint16_t* codeTrouve,
                                  std::uint16_t* codeSousListe, ResultatCooc* resultat) const;
  // Condition i for one kind (and optionally one code).
  virtual bool VerifieCondition(ContexteAnalyse* contexte, std::size_t i, int genre, std::uint16_t code, bool verifie,
                                SArbre* dependant, SArbre* tete, bool sansEquivalence, bool chercheSousListes,
                                bool toutCode, bool stricte) const;
  // Whether the lexeme's own code list of a kind admits a code.
  virtual bool AccepteCodeRelationMot(int genre, std::uint16_t code, bool verifieSousListe) const;
  // Condition i for an attachment under a mask of kinds; *genreTrouve gets
  // the kind through which it accepted.
  virtual bool VerifieConditionAttache(ContexteAnalyse* contexte, std::size_t i, int genreAttache,
                                       std::uint16_t masqueGenres, int* genreTrouve, std::uint16_t code,
                                       SArbre* dependant, SArbre* tete, std::uint16_t option,
                                       std::uint16_t* codeSousListe, ResultatCooc* resultat) const;
  // Condition i's code list of the kind (the lexeme's own when it names
  // none) accepts the dependent of the record's node, in the met-conditions
  // mode; a kind the condition lacks fails, except the subject, which
  // takes the lexeme's subject list or passes.
  virtual bool VerifieDependantCondition(ContexteAnalyse* contexte, std::size_t i, int genre, SArbre* dependant,
                                         Maman* maman, ResultatCooc* resultat) const;
  // Met condition i applied on the record's node, in mode 1 (every met
  // condition: the kinds the state's record already handled are skipped)
  // or 2 (the first one): the node related by each kind of the condition is
  // run through that kind's code list, for the weights it lowers in
  // `resultat` and the traits it sets; `genresVus` are the kinds the state found.
  virtual void AppliqueCondition(ContexteAnalyse* contexte, std::size_t i, Maman* maman, ResultatCooc* resultat,
                                 int mode, const EtatConditionCooc& etat, std::uint16_t genresVus) const;
  // The government alerts of the word `mot` on the record's node, raised
  // into the context's detections.
  virtual void EvalueAlertesRegime(ContexteAnalyse* contexte, Maman* maman, Mot* mot) const;
  // The co-occurrence alerts of condition i, met on the record's node, with
  // the condition's state record (its ranks); i out of range throws
  // kdt::exceptions::IndexHorsBorne.
  virtual void EvalueAlertesCooc(ContexteAnalyse* contexte, std::size_t i, Maman* maman, Mot* mot,
                                 const EtatConditionCooc& etat) const;
  virtual std::uint32_t DonneListeRelationsMot() const { return listeRelationsMot_; }
  // The government list; writes the government trait code (0 for none).
  virtual std::uint32_t DonneRegime(std::uint16_t* codeTrait) const;
  virtual std::uint32_t DonneListeConditionsRegime() const { return listeConditionsRegime_; }
  virtual std::uint16_t MasqueRelations(std::uint16_t i) const { return Condition(i).masqueRelations; }
  // The node-test code of condition i (0 for none or without condition).
  virtual std::uint16_t CodeTestNoeud(std::size_t i) const;
  virtual void MetsListeRelationsMot(std::uint32_t offset) { listeRelationsMot_ = offset; }
  virtual void MetsRegime(std::uint32_t listeConditions, std::uint16_t codeTrait);
  virtual void MetsListeConditionsRegime(std::uint32_t offset) { listeConditionsRegime_ = offset; }
  virtual std::uint8_t NiveauCondition(std::uint16_t i) const { return Condition(i).niveau; }
  // The offset of the lexeme's own code list of a kind, 0 when none.
  virtual std::uint32_t DonneListeCodesMot(int genre) const;

  std::size_t NbConditions() const { return conditions_.size(); }
  // Condition i; an index out of range throws kdt::exceptions::IndexHorsBorne.
  const EntreeCondCooc& Condition(std::size_t i) const;
  bool EstPartagee(std::size_t i) const { return Condition(i).partagee != 0; }
  std::uint32_t DonneAlertesRegime() const { return alertesRegime_; }
  const TableCooc* DonneTable() const { return table_.get(); }

 private:
  friend CoocDico* CreeCoocDico(void*, std::uint32_t, std::int32_t, std::uint16_t, std::uint16_t, std::uint32_t);
  friend CoocDico* CreeCoocDicoDepuis(std::shared_ptr<const TableCooc>, std::uint32_t, std::int32_t, std::uint16_t,
                                      std::uint16_t, std::uint32_t);
  // The code-list offset of kind `genre` in the relation list at `offset`
  // (true when found).
  bool TrouveGenre(std::uint32_t offset, int genre, std::uint32_t* codes) const;
  // The node related by the element's kind, checked against its code list.
  void AppliqueSurDependant(typCondCooc element, ContexteAnalyse* contexte, Maman* maman, ResultatCooc* resultat,
                            int occurrence) const;

  std::shared_ptr<const TableCooc> table_;
  std::uint32_t listeRelationsMot_ = 0;
  std::vector<EntreeCondCooc> conditions_;
  std::uint8_t rangTraitRegime_ = 0;
  std::uint32_t alertesRegime_ = 0;
  std::uint32_t listeConditionsRegime_ = 0;
};

// A new dictionary, owned by the caller, from the entry at byte `entree` of
// EntreesCooc of the process-wide table; `genre` (1-15) joins every
// condition's mask; `codeTrait` is the government trait code (2419-2422 or 0).
CoocDico* CreeCoocDico(void* contexte, std::uint32_t listeRelationsMot, std::int32_t entree, std::uint16_t genre,
                       std::uint16_t codeTrait, std::uint32_t listeConditions);
// The same over a given table.
CoocDico* CreeCoocDicoDepuis(std::shared_ptr<const TableCooc> table, std::uint32_t listeRelationsMot,
                             std::int32_t entree, std::uint16_t genre, std::uint16_t codeTrait,
                             std::uint32_t listeConditions);

// The relation code of a co-occurrence attachment of kind `genre` for a
// dependent of that category (57 refined to 58, 59 or 60); 0 for kind 15.
std::uint16_t DonneTypeRelationCooc(int genre, std::uint16_t categorieDependant);
// The syntactic traits a co-occurrence attachment of that kind adds.
TraitsLexicaux DonneTraitsRelationCooc(int genre);
// Whether `codeParticulier` is one of the codes `codeGeneral` stands for under the kind.
bool EstCodeCoocEquivalent(std::uint16_t codeGeneral, std::uint16_t codeParticulier, int genre, int option);
