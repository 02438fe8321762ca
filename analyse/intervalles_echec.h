// Failure intervals: stretches of a segment that the analysis failed to
// join to the rest of the sentence, shown to the user with one of three
// fixed messages (MessageIntervalleEchec). This holds the record of the
// intervals as the walk over the forced joints finds them, the marking of
// clusters of joint heads, and the hand-over of the intervals to a sentence
// graph as revision-filter bounds.
//
// The state lives for one candidate and one thread.
#pragma once

#include <cstdint>
#include <vector>

class ContexteAnalyse;
class GraPhrase;
class Mot;
class PhraseImpl;
class ResAnalyseImpl;
class SArbre;
struct Maman;

// Tokens premier to fin - 1 and the kind of message (0 plain, 1 with a
// comma nearby, 2 a word may be missing).
struct IntervalleEchec {
  int premier = 0;
  int fin = 0;
  int genre = 0;
};

// Option value of the failure bounds for the framework.
inline constexpr int kOptionBorneEchec = 17;

class EtatIntervalles {
 public:
  // The segment's tokens [debutSegment, finSegment) of the sentence.
  EtatIntervalles(const PhraseImpl* phrase, int debutSegment, int finSegment, std::vector<IntervalleEchec>& sortie)
      : phrase_(phrase), debutSegment_(debutSegment), finSegment_(finSegment), sortie_(sortie) {}

  int examines = 0;         // joints examined
  std::uint8_t ouvert = 1;  // a pending interval may be extended
  int trouves = 0;          // intervals recorded or pending
  int debut = 0, fin = 0;   // the pending interval (0, 0: none)

  bool APendant() const { return !(debut == 0 && fin == 0); }
  // Records the pending interval with `genre` (0 becomes 1 when the text of
  // the tokens five around it holds a comma); nothing when it is empty.
  void SignaleIntervalle(int genre);
  // A joint proposes the stretch [s, e); `garde` false says that it may only
  // close or drop what is pending.
  void Propose(int s, int e, bool garde);
  // End of the walk: the pending interval is recorded when one was found.
  void Termine();

 private:
  const PhraseImpl* phrase_;
  int debutSegment_, finSegment_;
  std::vector<IntervalleEchec>& sortie_;
};

// Marks clusters of joint heads: `teteJointure[i]` tells whether word i (in
// text order) heads a forced joint; the answer tells which words belong to
// a cluster of at least three heads each at most two words after the
// previous one.
std::vector<bool> MarqueGroupesJointures(const std::vector<bool>& teteJointure);

// Hands the intervals to the graph as failure bounds with their messages.
void AjouteBornesEchec(ResAnalyseImpl& resultat, GraPhrase& graphe, const std::vector<IntervalleEchec>& intervalles);

// The word tests of the walk over the joints.
// A punctuation sign or typographic symbol (categories 184, 179, 176, 185,
// 85, 196, 191, 193 or group 610).
bool EstPonctuationOuSymbole(Mot* w);
// A word that may bound an interval (`strict` on the left side).
bool EstBorneIntervalle(ContexteAnalyse* c, Mot* w, bool strict);
// A bare joined node that may end an interval.
bool PeutTerminerIntervalle(ContexteAnalyse* c, SArbre* n);
// The joint of node n (record m, leftmost head h and its word a) gives no
// interval.
bool EstJointureExclue(ContexteAnalyse* c, Maman* m, SArbre* n, SArbre* h, Mot* a, const EtatIntervalles& etat);
// A personal pronoun not followed by a comma.
bool EstPronomSansVirguleApres(Mot* w);
// An enumerator or typographic symbol (85, 196, 191, 193) that starts a sentence.
bool EstEnumerateurEnDebutDePhrase(Mot* w);
// The nearest word to the right (left) of w that may bound an interval, or null.
Mot* ChercheBorneDroite(ContexteAnalyse* c, Mot* w);
Mot* ChercheBorneGauche(ContexteAnalyse* c, Mot* w);
// The walk's callback: one call per node (valeur: the EtatIntervalles,
// donnee: the ContexteAnalyse).
void EvalueJointure(SArbre* n, void* valeur, Maman* m, bool f, void* donnee);
