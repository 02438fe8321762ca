// The analysis context of one parser (ContexteAnalyse): the first argument of
// every rule test, attachment check and most tree operations. It carries the
// rule state of the attachment under test (the weight the checks lower, the
// category and trait sets of the node to build, the link flags) and gives
// access to the parser, the user context, the sentence, the segment and the
// correction control.
//
// The parser owns exactly one context and reuses it for every rule; the
// context is used on that parser's thread only. The saved-state stack is the
// context's (general heap). A context made without a parser (word alerts out
// of context) answers the accessors with null.
//
// Layout: the record and its state operations come first; the checks that
// rules share are further operations of this class, grouped by family below
// the access and segment tests.
#pragma once

#include <cstdint>
#include <memory>

#include "analyse/sarbre.h"

class Anaphore;
class Analyseur;
class Antecedent;
class ConteneurPrefs;
class ContextePerso;
class CtrlCorr;
class PhraseImpl;
class PrefsLing;
class ReglagesMonolingues;
class ReponsesTreillis;
class ReponsesVerbeEtSujet;
struct ReponsesDuNoeud;
class Segment;

// A saved rule state.
struct EtatContexteAnalyse {
  std::uint16_t categorieResultat = 0;
  std::uint16_t typeTete = 0;
  std::uint8_t poids = 128;
  std::uint8_t fige = 0;
  TraitsLexicaux traitsAAjouter;
  TraitsLexicaux traitsAEnlever;
  TraitsLexicaux traitsABloquer;
  std::uint32_t indicateurs = 0;

  bool operator==(const EtatContexteAnalyse&) const = default;
};

class ContexteAnalyse {
 public:
  ContexteAnalyse(const ContextePerso* contexte, Analyseur* analyseur);
  ~ContexteAnalyse();
  ContexteAnalyse(const ContexteAnalyse&) = delete;
  ContexteAnalyse& operator=(const ContexteAnalyse&) = delete;

  // ---- The record -------------------------------------------------------------
  const ContextePerso* contextePerso;
  Analyseur* analyseur;
  std::uint8_t poids = 128;                // of the attachment under test, 128 = 100 %
  std::uint16_t categorieResultat = 0;     // of the node to build
  std::uint16_t typeTete = 0;              // type of the head tree
  TraitsLexicaux traitsAAjouter;           // added to the new node
  TraitsLexicaux traitsAEnlever;           // removed from the new node
  TraitsLexicaux traitsABloquer;           // rising traits of the dependent kept down
  std::uint32_t indicateurs = 0;           // flags of the new link
  std::uint8_t fige = 0;                   // the new link gets 0x1
  std::uint16_t marquesCoocs[2] = {0, 0};  // co-occurrence kinds attached (weight ≥ 96; fixed structure)
  std::uint8_t rattachementFige = 0;       // a fixed-structure node was entered for the pair
  std::uint8_t figeVu = 0;                 // a rule attempt left `fige` set
  std::uint8_t evaluationEnCours = 0;
  std::uint8_t drapeauxRegles = 0;  // bits 0, 1 and 3 used by rule checks
  std::uint8_t arbreDeSecours = 0;  // the tree under evaluation is the fallback tree
  // The parse window open on this context and the scope of kept
  // verb-and-subject answers, or null (read by the trials instead of a
  // thread-local look-up).
  ReponsesTreillis* reponsesTreillis = nullptr;
  ReponsesVerbeEtSujet* reponsesVerbeEtSujet = nullptr;
  // The verb-and-subject answers kept by node across the trials (predicats_propositions.cpp).
  std::unique_ptr<ReponsesDuNoeud[]> reponsesDuNoeud;

  // ---- Rule state -----------------------------------------------------------------
  // Inline: every rule trial resets, saves and restores the state. Field by
  // field: a whole-record temporary made the copy stall on its own stack stores.
  // Weight 128, the three sets empty, link flags 0, fixed-structure flag 0.
  void ReinitialiseEtat() {
    poids = 128;
    traitsAAjouter = traitsAEnlever = traitsABloquer = TraitsLexicaux{};
    indicateurs = 0;
    fige = 0;
  }
  void SauveEtat(EtatContexteAnalyse* sortie) const {
    sortie->categorieResultat = categorieResultat;
    sortie->typeTete = typeTete;
    sortie->poids = poids;
    sortie->fige = fige;
    sortie->traitsAAjouter = traitsAAjouter;
    sortie->traitsAEnlever = traitsAEnlever;
    sortie->traitsABloquer = traitsABloquer;
    sortie->indicateurs = indicateurs;
  }
  // Returns the restored link flags.
  std::uint32_t RestaureEtat(const EtatContexteAnalyse& e) {
    categorieResultat = e.categorieResultat;
    typeTete = e.typeTete;
    poids = e.poids;
    fige = e.fige;
    traitsAAjouter = e.traitsAAjouter;
    traitsAEnlever = e.traitsAEnlever;
    traitsABloquer = e.traitsABloquer;
    indicateurs = e.indicateurs;
    return indicateurs;
  }
  // Saved-state stack: n entries, reset (reallocated when n changes).
  void PrepareEtats(std::uint16_t n);
  // At least n entries (grows by two).
  void AssureEtats(std::uint16_t n);
  EtatContexteAnalyse* DonneEtats() { return etats_; }
  std::uint16_t DonneCapaciteEtats() const { return capaciteEtats_; }

  // ---- Access ----------------------------------------------------------------------
  PhraseImpl* DonnePhrase() const;
  Segment* DonneSegment() const;
  CtrlCorr* DonneControle() const;
  const PrefsLing* DonnePrefsLing() const;
  // The user context's preference source and French settings (null without a
  // user context).
  const ConteneurPrefs* DonneSourcePrefs() const;
  ReglagesMonolingues* DonneReglagesLing() const;
  std::uint8_t EstDebutDeParagrapheBrut() const;
  bool PhraseEnFinDeParagraphe(bool option) const;
  // The word the framework reads left of the segment, and whether it forces
  // the case of the segment's first word (empty and false without a segment).
  kdt::ChaineN DonneMotAMaGauche() const;
  bool DonneCasseForcee() const;
  // Three queries of the correction control (false without a control).
  bool DemandeAuControleC() const;
  bool DemandeAuControleD() const;
  bool DemandeAuControleE(int a, int b, int c) const;
  // Whether the control's zone object accepts the span (false without one).
  bool EstZoneAcceptee(int debut, int fin) const;
  // The first (A) or second (B) pair of settings of the user's group of
  // checks both on, else the control's permission and the zone's answer.
  bool EstReglageActifA(int debut, int fin) const;
  bool EstReglageActifB(int debut, int fin) const;

  // ---- Segment tests -------------------------------------------------------------------
  bool EstSegmentGenre2() const;
  bool EstSegmentGenre2HorsGuillemets() const;
  bool EstSegmentGenre2SousGenre5() const;
  bool EstDebutDeParagraphe() const;
  bool EstSegmentEnDebutDePhrase(bool strict) const;
  bool EstFinDeParagraphe(bool option) const;
  bool EstSegmentEnFinDePhrase(bool strict) const;
  bool FinitParDeuxPoints() const;
  bool FinitParExclamation() const;
  bool FinitParInterrogation() const;

  // ---- Checks shared by the rules (vetoes and penalties) -------------------------------
  // After an accepted rule: a dependent with trait 69 (relation other than 2
  // and 134) scales the weight by 96; one of category 84 (relation other
  // than 45 and 205) by 108.
  void AjustePoidsSelonDependant(std::uint16_t relation, SArbre* tete, SArbre* dependant);
  // The two vetoes asked of every attachment before the rule's test (head
  // first, then dependent first); true refuses. They may lower the weight
  // and mark traits of the new node.
  bool EstTeteIncompatible(SArbre* tete, SArbre* dependant, std::uint16_t relation, bool teteAGauche);
  bool EstDependantIncompatible(SArbre* dependant, SArbre* tete, std::uint16_t relation, bool teteAGauche);
  // The traits the head, dependent and relation add to (or take from) the
  // new node, marked in the context's sets before the node's traits are made.
  void RetireTraitsSelonLien(SArbre* tete, SArbre* dependant, std::uint16_t relation);
  // Weights of the parser's alternatives; each scales the current weight. A
  // subject `n` given to head `y` beside the first member `x`, by agreement
  // (false: a «nous» or «vous» that `y` already has, with «avoir»):
  bool PondereSujetSelonAccord(SArbre* n, SArbre* x, SArbre* y);
  // Two readings of an ambiguous subject, by person and semantic number.
  bool PondereSujetAmbigu(SArbre* x, SArbre* y);
  // Two coordinated members, by their length difference and determiners.
  bool PondereParallelisme(SArbre* premier, SArbre* second, std::uint16_t relation);
  // A dependant of category 468 of `n`, by n's right-hand dependants.
  void PondereDependant468(SArbre* n, SArbre* dependant);
  // False for a caseless symbol-like word outside relations 291 and 295;
  // else the first-word capital check runs for (n, autre, mot) and true.
  bool VerifieCasseSaufSymbole(SArbre* n, SArbre* autre, Mot* mot, std::uint16_t relation);

  // A result category 34 (the head's unless a test sets one) becomes the node's.
  void RemplaceCategorie34(SArbre* noeud);

  // The note on what the pronoun of the record stands for («; mis pour …»).
  void AjouteMisPour(Maman* maman, typContexteFonction& f);
  // What a subject pronoun stands for: the antecedent of a relative, the
  // subject for «se», else the pronoun itself (null only for a null pronoun).
  SArbre* TrouveReferentDuSujet(SArbre* noeud, Maman* maman);
  // The noun a participle relates to, or null.
  SArbre* TrouveSujetDuParticipe(Maman* maman);
  // TrouveSujet's search itself; clears `memoriser` for an answer that is
  // another record's and must not be kept.
  SArbre* TrouveSujetSansMemo(Maman* maman, bool* memoriser);
  // The subject of an infinitive found through its link record, or null.
  SArbre* TrouveSujetParLien(Maman* maman);
  // The subject an infinitive takes from its governing verb `gouverneur`
  // (record `parent`) by the verb's construction code, or null.
  SArbre* TrouveSujetSelonConstruction(SArbre* noeud, SArbre* gouverneur, Maman* parent, std::uint16_t code);
  SArbre* TrouveSujetDeControle(SArbre* gouverneur, SArbre* noeud, std::uint16_t code, Maman* parent);
  // The subject of the complement of `gouverneur` (record `parent`); `sortie`
  // (may be null) receives its direct object when that was consulted.
  SArbre* TrouveSujetDuComplement(Maman* parent, SArbre* gouverneur, SArbre** sortie);
  // The same for the record of a complement of relation 51 (null for any
  // other record or without a parent).
  SArbre* TrouveSujetDuComplementDeLien(Maman* maman, SArbre** sortie);

  // ---- Evaluation of complete trees and their pre-checks ----------------------------------
#include "analyse/contexte_analyse_evaluation.inc"

  // ---- The rule-test frame and the checks the rule tests share ----------------------------
#include "analyse/coordination_contexte.inc"
#include "analyse/regles_contexte.inc"

  // ---- Attachment checks the rule tests call ------------------------------------------------
#include "analyse/controles_adverbes_auxiliaires_contexte.inc"
#include "analyse/controles_contexte.inc"
#include "analyse/controles_rattachements_contexte.inc"
#include "analyse/controles_reprises_contexte.inc"
#include "analyse/regles_provisoires_contexte.inc"
#include "analyse/controles_mises_en_relief_contexte.inc"
#include "analyse/controles_complements_pronoms_contexte.inc"

  // ---- Shared checks of the predicate library -----------------------------------------
#include "analyse/coocs_contexte.inc"
#include "analyse/predicats_contexte.inc"
#include "analyse/veto_cooc_contexte.inc"
#include "verifications/anaphore_contexte.inc"
#include "verifications/verifications_contexte.inc"

 private:
  EtatContexteAnalyse* etats_ = nullptr;
  std::uint16_t capaciteEtats_ = 0;
};
