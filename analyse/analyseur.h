// The analyser of one segment (Analyseur), from the framework's segment to
// the chosen analysis, and the corrector's process-wide language models.
//
// Running one segment:
//
//   Analyseur a(contexte);            // the context must hold the dictionary
//   a.Initialise();                   // the language models
//   std::unique_ptr<ResultatAnalyseur> r(a.Analyse(&ctrl, &segment));
//   SArbre* arbre = r->DonneArbreRetenu();  // the chosen tree, or null
//   for (AnalyseCandidate* c : a.DonneCandidats()) ...  // every candidate
//   a.TermineSegment();               // ends the segment: trees and candidates die
//
// Analyse runs the lexical analyser over the segment (each reading it keeps
// becomes a one-word tree in the chart through AjouteMot), the chart loop
// with its floors and work budget, the recovery stages, the fallback tree
// when no complete analysis exists, and the choice. The trees, candidates
// and lists of the segment live on the parser's main arena: they stay valid
// until TermineSegment (or the next Analyse, which starts with it); the
// result belongs to the caller but points into them.
//
// An Analyseur belongs to its creator and to one thread at a time; it takes
// no lock. The language models are loaded once per process (run-once
// operations) and shared read-only; LibereModelesDeLangue releases them and
// lets a later start load them again. The rule table and its index, the veto
// table and the detection registry are set up once (InitialiseTablesAnalyse)
// before any parser runs, then only read.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "analex/analex.h"
#include "analex/reaccentuation.h"
#include "analyse/contexte_analyse.h"
#include "analyse/index_arbres.h"
#include "analyse/index_regles.h"
#include "analyse/sarbre.h"
#include "verbule/analyseur_abs.h"
#include "verbule/liste.h"
#include "verbule/res_analyse.h"
#include "verbule/tas.h"

class Anaphore;
class Antecedent;
class CombiAnalyse;
class InfoPhraseFR;
class ContextePerso;
class CtrlCorr;
class EtenduesAnalyse;
class ReponsesTreillis;
class ModeleDeLangueJ1;
class PhraseImpl;
class Segment;
struct Regle;
struct TablesCombinaisons;
// Deletes the parser's combination tables (defined where they are complete).
struct SupprimeTablesCombinaisons {
  void operator()(TablesCombinaisons* t) const;
};

// Sentence positions the parser can hold: its per-position arrays have this
// many entries, so a segment must end at position kMaxPositionsAnalyse - 1
// at the latest (a sentence of at most 2,047 tokens).
inline constexpr int kMaxPositionsAnalyse = 2048;

// Driver codes of the parser.
inline constexpr int kAnalyseFinie = 0;
inline constexpr int kAnalyseInterrompue = 2;  // stop request after a complete analysis, or budget spent
inline constexpr int kSyntaxeNonVoulue = 3;
inline constexpr int kRienDePlus = 5;  // internal to the recovery
// Work a segment's chart may do before it stops with kAnalyseInterrompue,
// and the thread time (sixtieths of a second) after which it stops whatever
// its work: a hang guard only. Neither applies with unlimited time.
extern const std::uint64_t kBudgetTravailSegment;
extern const std::uint64_t kGardeTempsSegment;

// The words of a tree: every node's head word, links into the tree itself
// (0x100) passed over; `profondeur` the depth of `n` (0 at the root).
void CollecteMotsArbre(const SArbre* n, std::vector<Mot*>& mots, int profondeur);
// A preposition that introduces a group, and the relation by which that group hangs on its head.
struct PrepositionIntroduite {
  Mot* mot;
  std::uint16_t relation;
};
void CollectePrepositionsIntroduites(const SArbre* n, std::vector<PrepositionIntroduite>& sortie, int profondeur);

// One complete analysis of a segment, on the parser's main arena.
struct AnalyseCandidate {
  SArbre* arbre = nullptr;
  void* graphe = nullptr;  // the result's sentence graph, set by the result
  std::uint8_t poids = 0;  // the tree's weight after evaluation
  std::uint8_t score = 128;
  std::uint8_t complet = 0;                // the evaluation accepted the tree
  std::uint8_t force = 0;                  // the fallback tree
  std::uint8_t suspendu = 0;               // its co-occurrence state is no longer valid
  std::uint8_t garde = 0;                  // survived the choice
  std::int32_t cout = 0;                   // set by the result
  Liste<Antecedent>* anaphores = nullptr;  // the tree's mentions, general heap; null when none
  // The tree's node trait sets before its evaluation: entries [debut, fin)
  // of the parser's store (see Analyseur::RejoueEvaluation).
  std::uint32_t debutTraits = 0, finTraits = 0;
};

// What the parser hands to the result of the segment under analysis: the
// framework's result base with the parser's calls. The module's result
// derives from it and builds the full result of each accepted candidate;
// this base keeps the retained analysis and the kept alternatives, which
// point into the parser's arena (valid until TermineSegment).
class ResultatAnalyseur : public ResAnalyseImpl {
 public:
  ResultatAnalyseur(Segment* segment, CtrlCorr* ctrl) : ResAnalyseImpl(segment, ctrl) {}
  ~ResultatAnalyseur() override = default;

  // The result's own arena (prism bounds), or null.
  virtual Tas* DonneTas() { return nullptr; }
  virtual void ConstruisResultat(ContexteAnalyse*, AnalyseCandidate*, std::uint8_t /*ratio*/) {}
  virtual void CalculeCout(ContexteAnalyse*, AnalyseCandidate*) {}
  virtual void AjouteExtraitsPiecesJointes(ContexteAnalyse*, AnalyseCandidate*) {}
  // The candidate that will be retained, its tree evaluated as when it was
  // recorded: what only the retained analysis shows is built here.
  virtual void CompleteAnalyseRetenue(ContexteAnalyse*, AnalyseCandidate*) {}
  // The same from what the result kept when it recorded the candidate:
  // false when it kept nothing for it (the tree must then be evaluated again).
  virtual bool CompleteAnalyseRetenueEnregistree(AnalyseCandidate*) { return false; }
  virtual void MetsAnalyseRetenue(AnalyseCandidate* c) { retenue_ = c; }
  virtual void AjouteAlternatives(const std::vector<AnalyseCandidate*>& gardees) { gardees_ = gardees; }

  AnalyseCandidate* DonneAnalyseRetenue() const { return retenue_; }
  bool EstArbreDeSecours() const override { return retenue_ && retenue_->force; }
  SArbre* DonneArbreRetenu() const { return retenue_ ? retenue_->arbre : nullptr; }
  const std::vector<AnalyseCandidate*>& DonneAlternatives() const { return gardees_; }

 private:
  AnalyseCandidate* retenue_ = nullptr;
  std::vector<AnalyseCandidate*> gardees_;
};

// The clocks of the hang guard, in sixtieths of a second (tests inject
// their own).
class HorlogesAnalyse {
 public:
  virtual ~HorlogesAnalyse() = default;
  virtual std::uint64_t TempsAbsolu();
  virtual std::uint64_t TempsThread();
};

// The vetoes' table of word facts of one thread (vetos_attachement.cpp).
struct TableVuesNoeuds;

class Analyseur : public RelaisAnalyseur, public AnalyseurAbs {
 public:
  using FabriqueResultat = std::function<ResultatAnalyseur*(Segment*, CtrlCorr*, Analyseur*)>;

  // The parser with its lexical analyser, context and arenas; it can parse
  // at once (the models only serve the scores).
  explicit Analyseur(const ContextePerso& contexte);
  ~Analyseur() override;
  Analyseur(const Analyseur&) = delete;
  Analyseur& operator=(const Analyseur&) = delete;

  // Completes the construction: loads the language models once per process;
  // true on success. Raises kdt::exceptions::Exception when a model cannot
  // be loaded.
  bool Initialise();
  // The parser's accent restorer over the category model (both created
  // when absent; the model may fail to load: then the restorer has none).
  Reaccentuation* DonneReaccentuation() override;
  const ContextePerso& Contexte() const { return *contexte_; }
  const ContextePerso* DonneContextePerso() const { return contexte_; }
  // The user context of the next segments (not owned; outlives the parser),
  // handed to the analysis context and the lexical analyser.
  void ChangeContextePerso(const ContextePerso* contexte);
  // The category model of this parser, made once (after the process-wide load).
  void CreeModeleDeCateg();
  // Runs both process-wide model loads (each once).
  static void PrechargeModeles();

  // ---- One segment ----------------------------------------------------------------
  // Analyses one segment of a sentence and returns its result (the caller's).
  // Raises kdt::exceptions::Exception for a segment reaching past position
  // kMaxPositionsAnalyse - 1, before anything is read.
  ResultatAnalyseur* Analyse(CtrlCorr* ctrl, Segment* segment) override;
  // The same with the given readings handed over instead of the lexical
  // analysis (the parser alone: tests, benchmark). The readings are the
  // caller's and must outlive the segment.
  ResultatAnalyseur* AnalyseLectures(CtrlCorr* ctrl, Segment* segment, const std::vector<Mot*>& lectures);
  // Ends the work on the segment: hands over or deletes the anaphora records
  // and empties the parser.
  void TermineSegment() override;
  // How the framework is to treat the segment's text: 0, 1 or 2.
  int ClasseSegment(const Segment* segment) const;
  // The driver code of the last segment (0, 2 or 3; the lexical analyser's
  // code when the chart did not run).
  int DonneCodeAnalyse() const { return codeAnalyse_; }
  // The next recovery stage to run (0 to 14).
  int DonneEtapeRelance() const override { return etapeRelance_; }
  // The candidates of the segment, ordered by weight (descending).
  const Liste<AnalyseCandidate>& DonneCandidats() const { return candidats_; }
  AnalyseCandidate* DonneMeilleurCandidat() const { return meilleur_; }
  // Floors of the chart and the trees entered since the segment started.
  std::uint8_t DonneSeuilTraitement() const { return seuilTraitement_; }
  std::uint8_t DonneSeuilAcceptation() const { return seuilAcceptation_; }
  int DonneNbArbresAjoutes() const { return nbArbresAjoutes_; }
  // The arena of the segment's trees and its figures.
  Tas& DonneTas() { return *tas_; }
  const Tas& DonneTas() const { return *tas_; }
  Analex& DonneAnalex() { return *analex_; }
  ContexteAnalyse& DonneContexte() { return *contexte_analyse_; }
  PhraseImpl* DonnePhrase() const { return phrase_; }
  Segment* DonneSegment() const { return segment_; }
  int DonneDebut() const { return debut_; }
  int DonneFinSegment() const { return fin_; }
  // The attachment mode: 0 in the chart loop, 1 or 2 while a node is re-attached.
  std::uint32_t DonneModeRattachement() const { return modeRattachement_; }
  // Draws the next node number of the segment.
  std::int32_t DonneNumeroNoeud() { return numeroNoeud_++; }
  // Whether a link of the compound directions' relations (210, 211) was made
  // in the segment: until then no tree holds one, and searches for them can
  // be skipped. Set by the link constructors, cleared with the segment.
  void NoteRelationDirection() { relationDirection_ = true; }
  bool ARelationDirection() const { return relationDirection_; }

  // ---- Anaphora (records in verifications/anaphore.h) -----------------------------------
  // The mention list of the tree under evaluation (not owned), or null.
  Liste<Antecedent>* DonneAntecedentsCourants() const { return anaphoresCourantes_; }
  void MetsAntecedentsCourants(Liste<Antecedent>* liste) { anaphoresCourantes_ = liste; }
  // Takes a pairing made during the segment.
  void AjouteAnaphore(Anaphore* anaphore);
  // A new pairing on the default record «une proposition», kept in the list.
  Anaphore* CreeAnaphoreProposition();
  // Appends a non-owning pairing for every mention of the current list
  // (distance 0) and of the `nombre` segments kept before (distance 1, …).
  void AjouteAntecedentsDePhrases(int nombre, Liste<Anaphore>* sortie);
  // The same for the segment n back only (distance n + 1), stopping at a
  // paragraph end unless `traverseParagraphe`.
  void AjouteAntecedentsPhrasesPrecedentes(int n, Liste<Anaphore>* sortie, bool traverseParagraphe);

  // ---- Test and tool hooks -------------------------------------------------------
  void MetsFabriqueResultat(FabriqueResultat f) { fabrique_ = std::move(f); }
  // The rules to try: `table[n]` is rule n and `paire` gives the list of a
  // (left, right) category pair, 1023 standing for any category. Null: the
  // attachment rule table and its index.
  using TrouvePaire = std::function<ReglesDePaire(std::uint16_t gauche, std::uint16_t droite)>;
  void MetsRegles(const Regle* table, TrouvePaire paire) {
    regles_ = table;
    trouvePaire_ = std::move(paire);
  }
  // Clocks of the hang guard (null: the core library's). Not owned.
  void MetsHorloges(HorlogesAnalyse* h) { horloges_ = h; }
  // Called on the parser's thread when a segment's lexical stage ends, before
  // the chart runs (a benchmark times the parse alone); empty: none.
  void MetsRappelFinLexicale(std::function<void()> f) { finLexicale_ = std::move(f); }
  // The segment's work so far (units counted by the chart, see
  // VerifieTempsLimite) and its budget (default kBudgetTravailSegment).
  std::uint64_t DonneTravail() const { return travail_; }
  void MetsBudgetTravail(std::uint64_t n) { budgetTravail_ = n; }
  // The segment's start times (the wall-clock one moves forward while the
  // thread does not run).
  std::uint64_t DonneTempsAbsoluDebut() const { return tempsAbsoluDebut_; }
  std::uint64_t DonneTempsThreadDebut() const { return tempsThreadDebut_; }

  // ---- The lexical analyser's side (RelaisAnalyseur) -------------------------------
  CtrlCorr* DonneCtrlCorr() override { return ctrl_; }
  // The correction control can produce a thin blank (A), a no-break blank
  // (B) in the text being corrected (least bodies: the control does not say).
  bool DemandeAuControleA() const;
  bool DemandeAuControleB() const;
  // Two more queries of the correction control (false without a control).
  bool DemandeAuControleF() const;
  bool DemandeAuControleG() const;
  // ---- The sentence's check state (framework encodings; see CtrlCorr) ----
  // Sets the sentence's "seen" byte; returns the sentence (null without one).
  PhraseImpl* MarquePhraseVue();
  // Unless the control's first state query holds: marks the sentence seen
  // and, in the control's mode 5, hands it the sentence's state 0, 1 or 2.
  void NoteEtatPhrase();
  // Sets the control's flag: 1 in mode 5, else 0.
  void ReporteEtatControle();
  // Compares the sentence's check state with the control's mode (see the
  // definition for the outputs).
  bool CompareEtatPhrase(int* a, int* b, int* c) const;
  bool EtatPhraseEst4() const;
  bool EtatPhraseEst1Ou2() const;
  bool EtatPhraseEst0() const;
  // The sentence's text as typed is entirely in capitals.
  bool PhraseToutEnMajuscules() const;
  // The first setting of the user's group of checks is on, else the
  // control's answer.
  bool EstReglageActifC() const;
  void AjouteMotInitial(ContexteAnalyse* contexte, Mot* mot) override;
  void AjouteLectureRetiree(Mot* mot) override;
  std::uint8_t* DonneDrapeauxLexicaux(ContexteAnalyse* contexte) override;
  bool EstSeparateurMemorise(ContexteAnalyse* contexte, Mot* mot) override;
  bool EstReglageActifA(ContexteAnalyse* contexte, int debut, int fin) override;
  bool EstReglageActifB(ContexteAnalyse* contexte, int debut, int fin) override;
  double DonneLogProbJointe(const std::vector<kdt::ChaineN>& mots) override;
  // Every window scores 0 (see DonneLogProbJointe).
  bool ScoreLesTextes() const override { return false; }

  // ---- The chart -------------------------------------------------------------------
  // Resets the per-segment state for the segment.
  void PrepareSegment(CtrlCorr* ctrl, Segment* segment);
  // The chart loop: 0 finished, 2 stopped or time spent, 3 syntax not wanted.
  int AnalyseSyntaxique();
  // Makes the one-word tree of a reading and enters it into the chart.
  void AjouteMot(Mot* mot);
  // Enters a built tree; `marque` was taken before it was built. False when
  // the tree is null or a duplicate (then `existant` receives the equal
  // tree, and the arena is rolled back to the mark).
  bool AjouteArbre(SArbre* arbre, const MarqueTas& marque, bool verifieDoublon, std::uint8_t genreRattachement,
                   SArbre* dependant, SArbre** existant);
  // Sorted insertion into the trees starting at the tree's start, after the
  // first `pris` (taken) ones.
  void AjouteArbreADebut(SArbre* arbre, std::uint16_t pris);
  // Records a tree spanning the segment as a candidate.
  void EnregistreAnalyse(SArbre* arbre, bool provisoire);
  // Evaluates a candidate's tree; a provisional tree of several words is
  // refused once its weight falls below `plancher` (at least the lowest
  // accepted weight).
  bool EvalueCandidat(SArbre* arbre, bool provisoire, Liste<Antecedent>** anaphores, AnalyseCandidate* candidat,
                      std::uint8_t plancher = 0);
  void ReevalueCandidat(AnalyseCandidate* candidat);
  // Evaluates a provisional candidate's tree again from the node trait sets
  // it had when it was recorded, as the recording did, runs `f` on the
  // evaluated tree, then undoes that evaluation as the recording did (words
  // reset, arena rolled back, the trait sets and weight of before `f`).
  void RejoueEvaluation(AnalyseCandidate* candidat, const std::function<void()>& f);
  void CalculeSeuilAcceptation();
  // 0 go on, 2 work budget spent (or the hang guard reached), 3 syntax not
  // wanted.
  int VerifieTempsLimite();
  // Chooses among the candidates; returns how many were kept.
  int ChoisitAnalyse();
  void VideSegment();
  // The built-node list's deduplication: an equal tree replaces *arbre and
  // the arena is rolled back to the mark.
  void DedoublonneArbre(SArbre** arbre, const MarqueTas& marque);
  // The first tree starting at the position that passes the predicate
  // (a callable taking SArbre*), in the order of DonneArbresCommencantA;
  // `seulementNonPris` starts after the trees already taken.
  template <class Predicat>
  SArbre* TrouveArbreCommencantA(int position, const Predicat& predicat, bool seulementNonPris) const;
  // The same among the trees from `debut` to `fin` only, through their own list.
  SArbre* TrouveArbreEntre(int debut, int fin, const std::function<bool(SArbre*)>& predicat,
                           bool seulementNonPris) const;
  // The chart's trees by span and head word (analyse/analyseur_etendues.h),
  // for the searches within one span.
  const EtenduesAnalyse& DonneEtendues() const { return *parEtendue_; }
  // Registers a node attribute record; the parser deletes it with the segment.
  void AjouteEnregistrementNoeud(AttributsNoeud* attributs);
  // The trees starting at / the taken trees ending at a position (empty
  // lists out of range).
  // The trees starting at a position come taken first, then by weight
  // (descending), span (ascending) and order of entry.
  const Liste<SArbre>& DonneArbresCommencantA(int position) const;
  const Liste<SArbre>& DonneArbresPrisFinissantA(int position) const;
  std::uint16_t DonneNbPrisA(int position) const;
  const ListeD<SArbre>& DonneArbresMots() const { return arbresMots_; }

  // ---- Rule trial -------------------------------------------------------------------
  void EssaiePaire(SArbre* gauche, SArbre* droite);
  // `derniere`: no list of the pair is tried after this one.
  void EssaieReglesDePaire(SArbre* gauche, SArbre* droite, const std::uint16_t* premiere, bool derniere = true);
  // The same with the pair's list already read.
  void EssaieReglesDePaire(SArbre* gauche, SArbre* droite, const ReglesDePaire& liste, bool derniere);
  void EssaieRegle(const Regle* regle, SArbre* gauche, SArbre* droite, SArbre** interne);
  bool TesteRegle(const Regle* regle, SArbre* tete, SArbre* dependant, std::uint8_t* aTest, SArbre** interne);
  // True refuses.
  bool RefuseParTraits(const Regle* regle, SArbre* tete, SArbre* dependant);
  bool EstEnRattachement() const { return collecteRattachement_ != nullptr; }
  // The word facts of the pair's two trees that the attachment vetoes read,
  // computed once when EssaiePaire starts the pair and restored when it ends
  // (a pair tried inside a trial has its own); the vetoes look any other tree
  // up in their table (vetos_attachement.cpp).
  struct VueArbrePaire {
    const SArbre* arbre = nullptr;
    const Mot* mot = nullptr;
    std::uint32_t bits = 0;
    bool prete = false;      // bits computed
    bool vueGardee = false;  // the word facts may be kept (see the vetoes' table)
    // Facts of the tree's links and of the word before it, computed on first
    // use (`faits` says which).
    std::uint8_t faits = 0;
    bool trait100 = false;          // trait 100 on the tree or on every member
    bool prepositionAvant = false;  // the word before the tree is «de», «à» or their like
    SArbre* noyauDroit = nullptr;
    SArbre* introducteur = nullptr;
  };
  VueArbrePaire vuesPaire[2];
  void PrepareVuesPaire(SArbre* gauche, SArbre* droite);
  // The pair veto asked of the dependant (SArbre::VetoAttachementDependant),
  // with the facts of the pair's trees kept for the pair's other rules.
  bool VetoAttachementDependantDeLaPaire(SArbre* tete, SArbre* dependant, std::uint16_t relation, bool teteADroite);
  // Empties the vetoes' table of word facts of this thread (at each segment:
  // its numbers and words are the segment's) and gives its address.
  static TableVuesNoeuds* OublieVuesNoeuds();
  // That table of the thread running the segment, taken when the segment
  // starts (a segment runs on one thread; the vetoes run within it), so that
  // the vetoes need no thread-local look-up; null before the first segment.
  // Not owned.
  TableVuesNoeuds* vuesNoeuds = nullptr;

  // ---- Recovery and closing ---------------------------------------------------------------
  // 0 another pass, 5 nothing more (2 and 3 passed through).
  int Relance();
  int FenetreSuivante(int p);
  bool EncadreSignesDoubles();
  bool EncadrePassage(int a, int b, bool droite);
  bool CherchePassagesRepetes(int indice, int position, std::vector<SArbre*>& suite, SArbre* precedent);
  bool CompareRepetition(int position, std::size_t indiceSuite, const std::vector<SArbre*>& suite,
                         std::vector<SArbre*>& seconde);
  bool DetecteRepetitions() override;
  void TermineAnalyse(int code);
  SArbre* ConstruisArbreDeSecours(int debut, int fin);

  // ---- Implicit words and elliptic coordinations -------------------------------------------
  // Implicit words are readings that are not in the text (lexical trait 18):
  // copies kept by the lexical analyser until the segment ends, each with a
  // one-word tree on the main arena listed in the implicit-word trees.
  // The one-word tree of `mot` placed at (debut, fin).
  SArbre* CreeArbreMotImplicite(Mot* mot, int debut, int fin);
  // The implicit auxiliary of a participle tree («est» or «a», category 206).
  SArbre* DonneVerbeImplicite(int debut, int fin, SArbre* arbre);
  // An implicit copy of `modele` with that word value and category.
  SArbre* DonneMotImplicite(int debut, int fin, int valeur, std::uint16_t categorie, Mot* modele);
  // The implicit subject pronoun of a verbal tree, after its person, gender
  // and number; «ce» for a verb read for a typed pair that holds it
  // (`EstVerbeAvecSujetCeElide`).
  SArbre* DonneSujetImplicite(int debut, int fin, SArbre* arbre);
  // A verb proposed for one typed token that stands for «c'» and the verb
  // («ces» or «cet» typed for «c'est»): spelled «c'» + the verb, or «ce» +
  // a space before a consonant («ces» typed for «ce sont»), whether the
  // rule proposed it as doubtful (origin 3) or certain (origin 2).
  static bool EstVerbeAvecSujetCeElide(const Mot* m);
  // The implicit-word tree at (debut, fin) with that word value and category
  // (and gender and number when not 0), or null.
  SArbre* TrouveArbreImplicite(int debut, int fin, int valeur, std::uint16_t categorie, std::uint8_t genre,
                               std::uint8_t nombre);
  // What the distribution of shared dependents starts from: the first member
  // of the coordination, and whether the new member is a bare past participle.
  struct DistributionDependants {
    SArbre* premier = nullptr;
    bool participeNu = false;
  };
  // Whether the first member of coordination `tete` has dependents to share
  // with the new member `membre` (false: the distribution attaches nothing);
  // fills `d` when it has. Reads the trees alone.
  static bool PeutDistribuerDependants(SArbre* tete, SArbre* membre, DistributionDependants* d);
  // Distribution of the dependents shared by coordinated members, from what
  // PeutDistribuerDependants found (never refuses).
  bool DistribueDependantsCommuns(SArbre* tete, SArbre* membre, const DistributionDependants& distribution);
  // Attaches `arbre` to each head of `tetes` (mode 1: `arbre` on the left, 2:
  // on the right, 0: in text order) under the rules of the pair, keeping the
  // trees built whose new link has the relation `attendue` (0: any). Kind 0
  // checks the auxiliary (52) or subject (295) against `modele`, the first
  // member's dependent, before each try; kind 1 checks a subject against
  // `modele` once. The links made carry 0x100. Returns the trees, in a list
  // of the parser reused by the next call, or null when none was built. The
  // rule state of the context is left as it was.
  Liste<SArbre>* RattacheAuxTetes(SArbre* arbre, const Liste<SArbre>& tetes, std::uint32_t mode,
                                  std::uint16_t attendue, int genreTest = 0, SArbre* coordination = nullptr,
                                  SArbre* modele = nullptr);
  // The elliptic coordinations of the segment, completed into the chart: 0,
  // or the time-limit code 2 or 3.
  int CompleteEllipses();

  // ---- Word combinations (analyse/combinaisons_analyseur.h) ----------------------------
  // The segment's combination tables (made on first use, emptied per segment);
  // the records live on the parser's arenas.
  TablesCombinaisons& DonneTablesCombinaisons();
  // A copy of `source` on the main arena (sorte 0) or the second one (sorte 1).
  CombiAnalyse* CreeCombinaison(const CombiAnalyse& source, int sorte);
  // Files `c` at every position of its first span (by score, descending);
  // for sorte 0, below recovery stage 10 and above the threshold (or flagged
  // 0x100), also among the records, setting `*change` and the change flags.
  void AjouteCombinaison(CombiAnalyse* c, int sorte, bool* change);
  void RetireCombinaison(CombiAnalyse* c, int sorte, bool* change);
  // The combinations registered for a word starting at a position.
  void AjouteCombinaisonMot(CombiAnalyse* c, int position);
  void RetireCombinaisonMot(CombiAnalyse* c, int position);
  const Liste<CombiAnalyse>* DonneCombinaisonsMot(const Mot* mot);
  // The registered combination equal to `c` at its first span's start, or null.
  CombiAnalyse* TrouveCombinaison(const CombiAnalyse& c, int sorte);
  // Recomputes the imposed combinations and the allowed words, setting the
  // tightened and relaxed flags.
  void ChoisitCombinaisons();
  bool MotCompatibleAvecCombinaisons(Mot* mot);
  bool LienCompatibleAvecMarques(std::uint16_t relation, SArbre* tete, SArbre* dependant);
  bool LienCompatibleAvecImposees(SArbre* tete, SArbre* dependant, std::uint16_t relation);
  bool CombinaisonNonDominee(int debut, int fin, const CombiAnalyse* c, SArbre* tete, SArbre* dependant,
                             std::uint16_t relation, const std::uint32_t* indicateurs);
  void ActualiseCandidats(bool* change);
  void ActualiseArbres(bool* change);
  bool RelacheCombinaisons();

  // ---- Services -----------------------------------------------------------------------
  // Forwards the text and the two values to the sentence's trace (the text
  // is written as it is) and returns the text.
  const char* AfficheTrace(const char* texte, long a, long b);

  // ---- Language models -----------------------------------------------------------------
  // Load the word and the category language models once per process from
  // the dictionaries folder; raise kdt::exceptions::Exception when a file
  // cannot be loaded (a later call tries again).
  static void InitModeleDeLangueDisque();
  static void InitModeleDeCategDisque();
  // The loaded models, or null.
  static const ModeleDeLangueJ1* DonneModeleDeLangue();
  static const ModeleDeLangueJ1* DonneModeleDeCateg();
  // Deletes both models and resets their run-once operations.
  static void LibereModelesDeLangue();

 private:
  // A node trait set (its own, a coordination's group or member set) and its value.
  struct TraitsSauves {
    TraitsLexicaux* champ;
    TraitsLexicaux valeur;
  };
  std::vector<TraitsSauves> traitsAvantEvaluation_;  // of every candidate of the segment
  struct RattachementInterne {
    const Regle* regle;
    SArbre* gauche;
    SArbre* droite;
    SArbre* interne;
    std::uint16_t marquesCoocs[2];
    std::uint8_t rattachementFige;
    std::uint8_t figeVu;
  };

  ResultatAnalyseur* AnalyseAvec(CtrlCorr* ctrl, Segment* segment, const std::function<int()>& phaseLexicale);
  std::uint64_t TempsAbsolu();
  std::uint64_t TempsThread();
  bool ArbreAvant(const SArbre* a, const SArbre* b) const {
    if (a->poids != b->poids) return a->poids > b->poids;
    return a->DonneFin() - a->DonneDebut() < b->DonneFin() - b->DonneDebut();
  }
  void FusionneAttente(int position) const;
  void InsereCandidat(AnalyseCandidate* c);
  bool ActionDeRelance(int etape);
  void JointRepetition(const std::vector<SArbre*>& premiere, const std::vector<SArbre*>& seconde);
  void PrefereAnalysesInternes(Segment* segment, std::vector<AnalyseCandidate*>& restants);
  // Puts first, among the trees of the top weight, the one a reader would
  // take when the first is the less likely reading (see the definition).
  void DepartageEgaux(std::vector<AnalyseCandidate*>& restants);
  void DecideEtatSegment(const std::vector<AnalyseCandidate*>& restants);
  // The backtracking search of an elliptic member after the coordination `t`
  // whose first member is `x` (Analyseur::CompleteEllipses); raises the
  // time-limit code as tErrAnalyse.
  struct EtatEllipse;
  void CherchePartiesEllipse(EtatEllipse& e, int n, int b, int debut, int position, bool drapeau, std::int32_t d);
  void ConstruitEllipse(EtatEllipse& e, SArbre* candidat, SArbre* auxiliaireEtre, SArbre* reprise);
  bool CompleteLienEllipse(EtatEllipse& e, Liste<SArbre>& liste, int i, SArbre* candidat, int cote,
                           bool drapeau26);
  // Attaches `y` to every tree of `liste` under `relation` (a subject gives
  // the verb its person and number first). A subject made for a pronoun that
  // takes it up (`sujetRepris`) is not weighed against the first member's.
  bool RattacheCompletion(EtatEllipse& e, Liste<SArbre>& liste, SArbre* y, int cote, bool utiliseCote,
                          std::uint16_t relation, std::uint16_t attendue, bool sujetRepris = false);
  void AjouteMotImpliciteEnTete(SArbre* arbre, SArbre* implicite, std::uint8_t facteur, std::uint16_t relation,
                                std::uint16_t categorie);
  // Hands a kept candidate's mention records to the sentence's information
  // (the list is deleted; equal records are kept once).
  void RemetsAntecedentsAPhrase(Liste<Antecedent>* anaphores);
  // Marks the word as a repeated one (found before parsing).
  void SignaleDoublon(Mot* mot);
  void FixeSegmentsFils(Segment* segment, std::vector<AnalyseCandidate*>& restants);

  const ContextePerso* contexte_;
  std::unique_ptr<Analex> analex_;
  std::unique_ptr<Reaccentuation> reaccentuation_;
  CtrlCorr* ctrl_ = nullptr;
  std::unique_ptr<ContexteAnalyse> contexte_analyse_;
  std::unique_ptr<Tas> tas_;
  std::unique_ptr<Tas> tasSecond_;
  PhraseImpl* phrase_ = nullptr;
  Segment* segment_ = nullptr;
  ResultatAnalyseur* resultat_ = nullptr;
  FabriqueResultat fabrique_;
  std::function<void()> finLexicale_;
  const Regle* regles_ = nullptr;
  TrouvePaire trouvePaire_;
  HorlogesAnalyse* horloges_ = nullptr;

  int debut_ = 0;
  int fin_ = 0;
  int codeAnalyse_ = 0;
  std::int32_t numeroNoeud_ = 1;
  bool relationDirection_ = false;
  int nbArbresAjoutes_ = 0;
  std::uint8_t seuilTraitement_ = 112;
  std::uint8_t seuilAcceptation_ = 19;
  std::uint16_t abaissements_ = 0;
  int fenetreReanalyse_ = 0;
  int etapeRelance_ = 0;
  std::uint8_t lectureDrapeau_ = 0;

  // The chart: persistent lists, emptied per segment (their storage is kept).
  ListeD<SArbre> arbresMots_;
  Liste<SArbre> arbresImplicites_;
  std::vector<std::unique_ptr<Liste<SArbre>>> commencantA_;
  // The trees of commencantA_, for the search of an equal tree.
  IndexArbres indexCommencantA_;
  std::vector<std::unique_ptr<Liste<SArbre>>> prisFinissantA_;
  std::vector<std::uint16_t> nbPrisA_;
  // The trees entered at each position and not yet merged into its list of
  // commencantA_, in the list's order: an entry shifts this short list
  // instead of the position's whole list at each entry. DonneArbresCommencantA
  // merges them (FusionneAttente); they keep their storage.
  mutable std::vector<std::vector<SArbre*>> attenteA_;
  // The trees of each (start, end) and of each head word in it, in the
  // order of DonneArbresCommencantA (analyse/analyseur_etendues.h): the
  // inner-attachment search meets only the trees of its span and word.
  std::unique_ptr<EtenduesAnalyse> parEtendue_;
  // What the lattice says of each position during the rule trials
  // (analyse/reponses_treillis.h).
  std::unique_ptr<ReponsesTreillis> reponsesTreillis_;
  std::vector<RattachementInterne> fileInterne_;
  Liste<SArbre> noeudsConstruits_;
  Liste<SArbre> noeudsElliptiques_;
  Liste<AnalyseCandidate> candidats_;
  int nbComplets_ = 0;
  int nbIncomplets_ = 0;
  Liste<SArbre> arbresEcartes_;
  // The trees of candidats_, arbresEcartes_ and noeudsConstruits_, for the
  // search of an equal tree.
  IndexArbres indexCandidats_;
  IndexArbres indexEcartes_;
  IndexArbres indexConstruits_;
  AnalyseCandidate* meilleur_ = nullptr;
  Liste<SArbre>* collecteRattachement_ = nullptr;
  Liste<SArbre> rattaches_;
  Liste<SArbre> membresADistribuer_;
  Liste<SArbre> secondsADistribuer_;
  std::uint32_t modeRattachement_ = 0;
  int arbresAvantEllipses_ = 0;  // node number reached by the last elliptic search
  std::uint16_t relationAttendue_ = 0;
  std::uint8_t testCoordinationFait_ = 0;
  std::uint8_t poidsRattachement_ = 128;
  TraitsLexicaux traitsRattachement_;
  // Combination flags: changed for insertion, for the chart loop, tightened, relaxed.
  std::uint8_t combinaisonsChangeesInsertion_ = 0;
  std::uint8_t combinaisonsChangeesBoucle_ = 0;
  std::uint8_t combinaisonsResserrees_ = 0;
  std::uint8_t combinaisonsRelachees_ = 0;
  float seuilCombinaisons_ = 0;
  float scoreImposeMinimal_ = 0;
  std::unique_ptr<TablesCombinaisons, SupprimeTablesCombinaisons> tablesCombinaisons_;

  std::uint64_t tempsThreadDebut_ = 0;
  std::uint64_t tempsAbsoluDebut_ = 0;
  std::uint64_t travail_ = 0;
  std::uint64_t budgetTravail_ = kBudgetTravailSegment;
  Liste<Antecedent>* anaphoresCourantes_ = nullptr;
  // The pairings of the segment (owned, emptied at the next segment), the
  // default record «une proposition», and the mentions of the segments kept
  // before (0 the last, 1 the one before it), those of the segment ending,
  // and the sentence of the last segment analysed.
  Liste<Anaphore> anaphoresSegment_;
  std::unique_ptr<Antecedent> proposition_;
  std::unique_ptr<InfoPhraseFR> infosPrecedentes_[2];
  std::unique_ptr<InfoPhraseFR> infoSegment_;
  const PhraseImpl* phraseDesInfos_ = nullptr;
  // At a new segment: the last segment's mentions become the previous ones;
  // all are dropped when the segment's sentence does not follow that one.
  void PrepareAntecedents();
  std::vector<std::unique_ptr<AttributsNoeud>> attributsNoeuds_;
  // Working lists of the choice and of the fallback tree, kept across segments.
  std::vector<AnalyseCandidate*> restants_;
  std::vector<std::pair<int, SArbre*>> fragments_;
  std::vector<std::pair<int, int>> ordreFragments_;  // (value, index) of one position's trees
  std::vector<SArbre*> fragmentsChoisis_;
  std::vector<std::unique_ptr<Mot>> lecturesRetirees_;
};

// Loads both models (word model first) and puts their data in memory.
void ChargeModelesEnCache();

template <class Predicat>
SArbre* Analyseur::TrouveArbreCommencantA(int position, const Predicat& predicat, bool seulementNonPris) const {
  if (position < 0 || position >= kMaxPositionsAnalyse) return nullptr;
  const std::size_t p = static_cast<std::size_t>(position);
  SArbre* liste = nullptr;
  if (const Liste<SArbre>* l = commencantA_[p].get()) {
    for (int i = seulementNonPris ? nbPrisA_[p] : 0; i < l->DonneNombre(); ++i)
      if (predicat(l->DonneNieme(i))) {
        liste = l->DonneNieme(i);
        break;
      }
  }
  // The trees waiting to be merged come after the listed ones of equal rank.
  for (SArbre* t : attenteA_[p])
    if (predicat(t)) return liste && !ArbreAvant(t, liste) ? liste : t;
  return liste;
}
