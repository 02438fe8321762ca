// The attachments that the parser's vetoes refuse although the rule's own
// test accepts them: what the parser would have built without the vetoes.
// For the host tool (verbule analyse --vetos) and the tests.
//
// The rule trial (Analyseur::TesteRegle) asks four vetoes before a rule's
// test: the head-side and dependent-side vetoes of the context
// (ContexteAnalyse::EstTeteIncompatible, EstDependantIncompatible), the pair
// veto asked of the dependent (SArbre::VetoAttachementDependant) and the
// head-verb veto (SArbre::VetoAttachementTete). While an EcouteVetos is open
// on a thread, each refusal of the parses running on that thread whose rule
// test accepts the pair (or whose rule has none) is recorded, with the veto
// and, for the two context vetoes, the step of the veto that refused.
// The co-occurrence scorer notes the refusals of its per-category veto table
// (NoteCooc): the test's name, the pair and the kind, whatever the rule's
// test would answer (the scorer runs after it).
//
// Threads: one trace per thread (TraceVetos::Courante()); an EcouteVetos
// opened inside another gives the outer one back when it closes. Without a
// trace the vetoes only test a thread-local pointer when they refuse.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class SArbre;

// Which veto refused: the step of the rule trial that asks it.
enum class VetoAttachement : std::uint8_t {
  kTete = 2,          // ContexteAnalyse::EstTeteIncompatible
  kDependant = 3,     // ContexteAnalyse::EstDependantIncompatible
  kPaire = 5,         // SArbre::VetoAttachementDependant
  kTeteVerbale = 11,  // SArbre::VetoAttachementTete
  kCooc = 12          // the co-occurrence veto table (VerifieAttachementCoocs)
};

// One refused attachment. The trees themselves are not kept (their arena is
// rolled back): their head words and token spans are copied.
struct RefusVeto {
  std::uint16_t regle = 0;     // index in the rule table; not known for kCooc
  std::uint16_t relation = 0;  // the rule's relation code
  bool teteAGauche = false;
  VetoAttachement veto = VetoAttachement::kTete;
  const char* etape = "";       // the context veto's step ("14", "19.6"); the test's name for kCooc; else empty
  int genre = -1;               // kCooc: the kind refused (12 and 13 arrive as 6); else -1
  std::uint16_t categorie = 0;  // kCooc: the rule's dependent category, whose slot gave the test
  std::string tete, dependant;  // head words as written
  int debutTete = 0, finTete = 0, debutDependant = 0, finDependant = 0;
};

class TraceVetos {
 public:
  // The trace of this thread, or null.
  static TraceVetos* Courante() { return courante_; }

  // Called by a context veto as it refuses: notes its step for the record
  // the rule trial makes next. Answers true (the refusal).
  static bool Refuse(const char* etape) {
    if (courante_) courante_->etape_ = etape;
    return true;
  }

  // Called by the rule trial before it asks a veto.
  void OublieEtape() { etape_ = ""; }
  // Records the refusal of the pair by `veto` (the step noted since
  // OublieEtape() with it).
  void Note(std::uint16_t regle, std::uint16_t relation, bool teteAGauche, VetoAttachement veto, SArbre* tete,
            SArbre* dependant);

  // Records a refusal of the co-occurrence veto table: `test` (a static
  // name), the rule's relation, the dependent's category and the kind.
  void NoteCooc(const char* test, std::uint16_t relation, std::uint16_t categorie, int genre, bool teteAGauche,
                SArbre* tete, SArbre* dependant);

  const std::vector<RefusVeto>& DonneRefus() const { return refus_; }
  void Vide() { refus_.clear(); }

 private:
  friend class EcouteVetos;
  void Ajoute(RefusVeto r, SArbre* tete, SArbre* dependant);
  static inline thread_local TraceVetos* courante_ = nullptr;
  const char* etape_ = "";
  std::vector<RefusVeto> refus_;
};

// Records into `trace` the refusals of the parses that run on this thread
// for its lifetime.
class EcouteVetos {
 public:
  explicit EcouteVetos(TraceVetos& trace) : precedente_(TraceVetos::courante_) { TraceVetos::courante_ = &trace; }
  ~EcouteVetos() { TraceVetos::courante_ = precedente_; }
  EcouteVetos(const EcouteVetos&) = delete;
  EcouteVetos& operator=(const EcouteVetos&) = delete;

 private:
  TraceVetos* precedente_;
};
