// RelaisAnalex: what a reading and its lexeme ask of the lexical analyser
// that made them, the only way the readings reach it. Analex implements it.
//
// A reading keeps the address of its analyser (null for a reading made
// outside any analysis) and does not own it; the analyser outlives the
// readings it keeps. Calls come from the thread that runs the analyser. The
// queries answer as Analex's of the same name (analex/analex.h): a reading
// returned is the analyser's unless said otherwise.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "kdt/chaine.h"
#include "kdt/ref_fonction.h"

class ContexteAnalyse;
class ContextePerso;
class Mot;
class PhraseImpl;
class Segment;
struct ListesAttributsCollectes;
class TablesLexieEnCache;

using ListeMots = std::vector<Mot*>;

// The lexeme a reading is looked for by: dictionary, word number, category.
// The dictionary name is a view (empty: any dictionary): its text is the
// caller's, and must outlive the call that takes the reference.
struct ReferenceMot {
  std::u16string_view identDico;
  int noMot = 0;
  std::uint16_t categorie = 0;
};

class RelaisAnalex {
 public:
  using Predicat = std::function<bool(Mot*)>;
  // A plain predicate: the neighbour queries of the parser's rule trials
  // take it without wrapping it at each call.
  using PredicatSimple = bool (*)(Mot*);
  // A test passed by reference to the walks that only call it while they
  // run: nothing is built per query (kdt::RefFonction; empty: any reading).
  using RefPredicat = kdt::RefFonction<bool(Mot*)>;

  virtual ~RelaisAnalex() = default;

  // ---- State -------------------------------------------------------------------
  virtual const ContextePerso* Contexte() const = 0;
  // The sentence and segment under analysis (not owned), or null.
  virtual PhraseImpl* DonnePhrase() const = 0;
  virtual Segment* DonneSegment() const = 0;
  // Driver states 1 and 2 (one isolated word), no position tables.
  virtual bool EstEnModeMotSeul() const = 0;
  virtual bool SansMajusculeInitiale() const = 0;
  // Prepares for a new word (state 4), keeping the readings.
  virtual bool Reinitialise() = 0;
  // Nested single-word analyses: EmpileEtat saves the working state and
  // enters the mode, DepileEtat restores it.
  virtual void EmpileEtat(std::uint32_t mode) = 0;
  virtual void DepileEtat() = 0;
  // Scratch lists of the attribute collector (the analyser's).
  virtual ListesAttributsCollectes& ListesCollecte() = 0;
  // The analyser's cache of lexeme tables, or null (no cache).
  virtual TablesLexieEnCache* DonneTablesLexieEnCache() { return nullptr; }

  // ---- Tokens --------------------------------------------------------------------
  virtual char16_t DonneCarTexteSegmentAPosition(int jeton) const = 0;
  virtual int DonneDebutJetonDansTexte(int jeton) const = 0;
  virtual std::uint32_t DonneDrapeauxJeton(int jeton) const = 0;
  virtual int DonneNbBlancsAvantJeton(int jeton) const = 0;

  // ---- Readings of the lattice ----------------------------------------------------
  // Positions from the segment's start to n - 1 that have readings.
  virtual int CompteJetonsAvecLectures(int n) const = 0;
  virtual const ListeMots& LecturesParDebut(int position) const = 0;
  virtual const ListeMots& LecturesParFin(int position) const = 0;
  // No list by end below this position holds a reading of category 206
  // (auxiliary), filed so or set so since (Mot::MetsCategorie); 0 when not
  // kept. A walk left for an auxiliary stops there.
  virtual int PremiereFinAuxiliaire() const { return 0; }
  // Told by Mot::MetsCategorie of a reading of this analyser.
  virtual void NoteCategorieChangee(const Mot&) {}
  // Told by a reading of this analyser whose state or origin changes
  // (Mot::MetsEtat, Reactive, RestaurePourcentage, MetsOrigine).
  virtual void NoteEtatChange(const Mot&) {}
  virtual Mot* TrouveMotAPosition(int position, const Predicat& p, bool exclureDouteux, bool sauteGuillemet) const = 0;
  virtual Mot* TrouveMotFinissantAPosition(int position, const Predicat& p, bool exclureDouteux,
                                           bool sauteGuillemet) const = 0;
  // The same two with a plain predicate (null: no reading).
  virtual Mot* TrouveMotAPositionSimple(int position, PredicatSimple p, bool exclureDouteux,
                                        bool sauteGuillemet) const = 0;
  virtual Mot* TrouveMotFinissantAPositionSimple(int position, PredicatSimple p, bool exclureDouteux,
                                                 bool sauteGuillemet) const = 0;
  virtual Mot* TrouveAutreLecture(const Mot* mot, RefPredicat p, bool accepteInactifs,
                                  bool exclureDouteux) const = 0;
  virtual void ParcourtCategA(std::uint16_t categorie, int position, int fin, bool exclureDouteux, const Mot* exclu,
                              bool filtreRegion, const std::function<bool(Mot*)>& puits) const = 0;
  virtual Mot* TrouveCategA(std::uint16_t categorie, int position, int fin, bool exclureDouteux, const Mot* exclu,
                            bool filtreRegion = false) const = 0;
  virtual Mot* TrouveVarianteMemeFin(const Mot* mot, int debut, int fin, int portee, RefPredicat p,
                                     bool exclureDouteux) const = 0;
  virtual Mot* TrouveVarianteMemeFin(int debut, int fin, RefPredicat p, const Mot* reference, bool exclureDouteux,
                                     bool memeMot, int portee, bool accepteInactifs) const = 0;
  virtual Mot* TrouveVarianteDuMot(const Mot* mot, RefPredicat p, bool exclureDouteux, bool memeMot, int portee,
                                   bool accepteInactifs) const = 0;
  virtual Mot* TrouveMotEnglobant(const Mot* mot, RefPredicat p, bool exclureDouteux,
                                  bool accepteInactifs) const = 0;
  virtual Mot* TrouveMotEnglobantDepuisDroite(const Mot* mot, const Predicat& p, bool exclureDouteux) const = 0;
  // New lists of the analyser's readings.
  virtual ListeMots DonneMotsInclus(const Mot* mot, const Predicat& p, bool accepteInactifs) const = 0;
  virtual ListeMots DonneMotsAPositionFinissantAvant(const Mot* mot, int position, int limite,
                                                     const Predicat& p) const = 0;
  // The language model's score of a text over the span (higher is likelier).
  virtual double CalculeScoreContexte(int debut, int fin, const kdt::ChaineN& texte) = 0;

  // ---- Readings made for a reading -------------------------------------------------
  // The readings of an isolated text, appended to `sortie` (caller-owned).
  virtual void CreeMotsPourChaine(ListeMots& sortie, const kdt::ChaineN& texte, bool articlePossible, bool dicosPerso,
                                  bool formesSpeciales, bool ordonner, int typeAnalyse, bool exigerVariante,
                                  int maxErreurs) = 0;
  // The reading of an isolated text that meets a criterion (1 word number
  // `noMot`; 2-5 the lexeme of reference `identDico`, `noMot`, `categorie`;
  // 6 the category `categorie`; 7 an excluded word number `noMot` unless 0;
  // 8 a determiner with trait 1440); caller-owned, or null.
  virtual Mot* CreeMotSelonCritere(const kdt::ChaineN& texte, unsigned critere, const ReferenceMot& reference,
                                   int typeAnalyse, bool sansFormesSpeciales, bool exigerVariante) = 0;
  // The reading of fixed word n looked up in the dictionary (between
  // EmpileEtat(8) and DepileEtat); caller-owned, or null.
  virtual Mot* ConstruitMotFixe(int n) = 0;
  // Marks a presumed reading's form.
  virtual void MarqueFormePresumee(Mot* m) = 0;
  // Keeps a temporary reading until the readings are freed; returns it.
  virtual Mot* GardeTemporaire(Mot* mot) = 0;

  // ---- Settings of the analysis ----------------------------------------------------
  // The anglicisms are corrected over [debut, fin): both anglicism settings
  // on, or the parser's correction control asks for it.
  virtual bool EstReglageActifA(ContexteAnalyse*, int, int) { return false; }
};

// The text of word number n of the main French dictionary (its canonical
// form); the null string for n <= 0 or an unknown word.
void DonneChainePourNoMot(kdt::ChaineN& sortie, const ContextePerso* contexte, int n);

// The maker of private analysers (the fixed-word cache has one), installed
// by the analyser's code at load time; the caller owns what it makes.
using FabriqueRelaisAnalex = std::unique_ptr<RelaisAnalex> (*)(const ContextePerso* contexte);
void InstalleFabriqueRelaisAnalex(FabriqueRelaisAnalex fabrique);
// A new private analyser on the context (which must outlive it); throws
// std::logic_error when no maker is installed.
std::unique_ptr<RelaisAnalex> CreeRelaisAnalex(const ContextePerso* contexte);
