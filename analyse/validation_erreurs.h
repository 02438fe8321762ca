// Statistical validation of a word's findings: some error types are known to
// fire wrongly in certain surroundings (conjugation and participle types,
// invariables, the confusions «-ez/-er», «là/la» and «-é/-er»). For a word
// carrying one of these, a fixed decision list per type group looks at its
// node, its head, its two nearest neighbours on each side in text order and
// statistics of the whole sentence, and answers whether the findings stand.
//
// The lists read nodes through VueNoeud, which the tree gives for each of
// its nodes. The statistics and their records belong to the caller, are
// built once per candidate tree and read by one thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

// What the validation reads of a node and its head word. A coordination
// answers its gender and number and 0 or false to every other question.
class VueNoeud {
 public:
  virtual ~VueNoeud() = default;
  virtual bool EstCoordination() const = 0;
  virtual int Categorie() const = 0;     // of the node (cat)
  virtual int CategorieMot() const = 0;  // of its head word (wcat)
  virtual int NbLiens() const = 0;
  virtual bool Trait(int trait) const = 0;  // dictionary trait of the word's lexeme
  virtual bool Info(int code) const = 0;    // inflection information of the lexeme
  virtual bool Syn(int trait) const = 0;    // syntactic trait of the node
  virtual int NoMot() const = 0;
  // The word's lemma against `borne` in French collation (accents and case
  // weigh last): below 0 when it sorts before, 0 when equal; 0 for a node
  // without a word.
  virtual int CompareLemme(std::u16string_view borne) const = 0;
  virtual int Poids() const = 0;
  virtual int Longueur() const = 0;  // characters of the word in the text as typed
  virtual int Genre() const = 0;     // 1 masculine, 2 feminine (bits)
  virtual int GenreAccord() const = 0;
  virtual int GenreSemantique() const = 0;
  virtual int Nombre() const = 0;  // 1 singular, 2 plural (bits)
  virtual int NombreAccord() const = 0;
  virtual int NombreSemantique() const = 0;
  virtual int Modes() const = 0;       // 1 ind., 2 subj., 4 cond., 8 imp., 16 inf., 0x40
  virtual int Personnes() const = 0;   // 1, 2, 4
  virtual int Temps() const = 0;       // 1 present, 2 imperfect, 4 future, 8 simple past
  virtual bool Majuscule() const = 0;  // starts with a capital
  virtual bool ExigeMajuscule() const = 0;
  virtual bool EstMarqueSansTraits() const = 0;
  virtual bool DrapeauMorpho(int bit) const = 0;  // 2, 3, 4
  virtual bool Drapeau(int bit) const = 0;        // 25, 26
  // Detections of the word (with or without the context's filter).
  virtual int Detections(bool filtre) const = 0;
  // Accent and spacing mismatch with the text as typed (1: accents only).
  virtual std::uint32_t ErreursDiacr() const = 0;
  virtual bool EstExpressionParticuliere() const = 0;
};

// One listed node with its head and neighbours in text order.
struct PositionNoeud {
  const VueNoeud* noeud = nullptr;
  const VueNoeud* tete = nullptr;
  const VueNoeud* precedent = nullptr;
  const VueNoeud* suivant = nullptr;
  const VueNoeud* secondPrecedent = nullptr;
  const VueNoeud* secondSuivant = nullptr;
  int index = 0;
  double positionRelative = 0;
  std::uint16_t relation = 0;
  std::uint16_t relationTete = 0;
  std::uint16_t relationPrecedent = 0;
  std::uint16_t relationSuivant = 0;
  std::uint16_t relationSecondPrecedent = 0;
  std::uint16_t relationSecondSuivant = 0;
};

// What a node brings to the statistics before the records are sorted.
struct EntreeStatistiques {
  const VueNoeud* noeud = nullptr;
  const VueNoeud* tete = nullptr;
  std::uint16_t relation = 0;
  std::uint16_t relationTete = 0;
  int debutMot = 0;  // start and end tokens of the node's word
  int finMot = 0;
  bool trait18 = false;  // the word carries kMasqueTrait18
  bool detecte = false;  // the word carries a detection
  bool presume = false;  // the word is a placeholder of an unknown word
};

// The relations counted by the statistics, in the order of their pairs;
// the sixteenth pair counts quotations.
inline constexpr std::uint16_t kRelationsStatistiques[15] = {1,   39,  43,  75,  104, 138, 139, 142,
                                                             147, 176, 177, 178, 179, 230, 231};

class StatistiquesPhrase {
 public:
  // Sorts the entries (word start; coordinations first; among coordinations
  // the larger end first, among plain nodes the smaller; trait 18 first;
  // then entry order), chains the neighbours, counts the quotations, the
  // detected and presumed words. `nbNoeuds` and `comptes` (links of each
  // relation of kRelationsStatistiques) come from the tree's count walk.
  // `ratio` is the candidate's weight ratio byte (the adjusted weight is
  // the tree's weight × ratio >> 7, kept to its low 8 bits).
  void Calcule(std::vector<EntreeStatistiques> entrees, int nbNoeuds, const int (&comptes)[15], int nb173, int nb174,
               const VueNoeud* arbre, int poidsArbre, int ratio);

  const std::vector<PositionNoeud>& Positions() const { return positions_; }
  // The record of a node, or null.
  const PositionNoeud* Trouve(const VueNoeud* noeud) const;
  int NbPositions() const { return static_cast<int>(positions_.size()); }
  int NbNoeuds() const { return nbNoeuds_; }
  // Count and ratio (count ÷ node count) of a counted relation; 0 for others.
  int NbRelation(std::uint16_t relation) const;
  double RatioRelation(std::uint16_t relation) const;
  int NbCitations() const { return comptes_[15]; }
  double RatioCitations() const { return ratios_[15]; }
  bool DebutNombre() const { return debutNombre_; }
  bool FinPoint() const { return finPoint_; }
  int Nb173() const { return nb173_; }
  int Nb174() const { return nb174_; }
  int MotsDetectes() const { return motsDetectes_; }
  double RatioDetectes() const { return ratioDetectes_; }
  int MotsPresumes() const { return motsPresumes_; }
  double RatioPresumes() const { return ratioPresumes_; }
  int PoidsAjuste() const { return poidsAjuste_; }
  // The adjusted weight for the tree itself, the node's weight otherwise.
  int DonnePoids(const VueNoeud* x) const;
  // One of the three records just before `p` has a word of category 206.
  bool AAuxiliaireAvant(const PositionNoeud& p) const;

 private:
  std::vector<PositionNoeud> positions_;
  int nbNoeuds_ = 0;
  int comptes_[16] = {};
  double ratios_[16] = {};
  bool debutNombre_ = false;
  bool finPoint_ = false;
  int nb173_ = 0, nb174_ = 0;
  int motsDetectes_ = 0, motsPresumes_ = 0;
  double ratioDetectes_ = 0, ratioPresumes_ = 0;
  int poidsAjuste_ = 0;
  const VueNoeud* arbre_ = nullptr;
};

// The ten decision lists; true keeps the findings.
bool ValideConjugFautive(const PositionNoeud& p, const StatistiquesPhrase& s);
bool ValideIndPresPartPres(const PositionNoeud& p, const StatistiquesPhrase& s);
bool ValideMettreMettent(const PositionNoeud& p, const StatistiquesPhrase& s);
bool ValidePPInvAvoir(const PositionNoeud& p, const StatistiquesPhrase& s);
bool ValidePPInvPron(const PositionNoeud& p, const StatistiquesPhrase& s);
bool ValideInv(const PositionNoeud& p, const StatistiquesPhrase& s);
bool ValideInvAdvTout(const PositionNoeud& p, const StatistiquesPhrase& s);
bool ValideConfusionEzEtEr(const PositionNoeud& p, const StatistiquesPhrase& s);
bool ValideConfusionLaAdvEtLaDet(const PositionNoeud& p, const StatistiquesPhrase& s);
bool ValideConfusionPPEtInf(const PositionNoeud& p, const StatistiquesPhrase& s);

// The decision list of a validated error type, or null for the others.
using ListeDecision = bool (*)(const PositionNoeud&, const StatistiquesPhrase&);
ListeDecision ListeDecisionPourType(std::uint16_t type);

// A finding to validate: its error type and level, the first class byte of
// its type's row of the error-type table and the class of the type.
struct ErreurAValider {
  std::uint16_t type = 0;
  std::uint16_t niveau = 0;
  std::uint8_t classeTable = 0;
  int classe = 0;
};

// Validation of a word's findings (node `noeud`): true keeps them all. A
// sure error of another type keeps the list; otherwise the verdict of the
// last validated finding (its pre-test, then its decision list) decides.
// `preTest(type)` answers the pre-test of a validated type on the node.
// A non-zero `filtre` looks at findings of that type only.
bool ValideErreurs(const VueNoeud* noeud, const std::vector<ErreurAValider>& erreurs, const StatistiquesPhrase& s,
                   const std::function<bool(std::uint16_t type)>& preTest, std::uint16_t filtre = 0);
