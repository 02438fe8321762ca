// The word reading of an analysis: Mot, Mot_AvecMorpho and Mot_Verbe.
//
// A reading is one dictionary form (its lexeme, owned) placed on a span of
// tokens of the segment under analysis, with its category, texts, four flag
// words, lexical and syntactic traits, weight and the detections raised on
// it. Working values (form, positions, first flag word, traits, message
// flags) have committed copies: EnregistreEtat commits, RestaureEtatInitial
// puts them back.
//
// A reading belongs to the analysis of one segment and is used by one thread
// at a time. The prebuilt fixed-word readings (mots_fixes.h) are shared by
// every thread once built: their memoised predicates write their cache bits
// atomically, so concurrent queries on them are safe; any other change needs a
// copy. Readings and texts returned by an operation belong to the caller.
// The blocks of deleted readings are kept for the thread's next ones, and a
// reading handed back whole (ReserveLectures) serves, with its lexeme and its
// texts' buffers, as the thread's next copy of a reading of its class.
#pragma once

#include <atomic>
#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "constantes/traits_lexicaux.h"
#include "kdt/chaine.h"
#include "kdt/ref_fonction.h"
#include "kdt/stockages_gardes.h"
#include "mots/lexie.h"
#include "constantes/no_mot_fixe.h"
#include "constantes/table_mots_fixes.h"
#include "mots/occurrence_detection.h"

class Anaphore;
class RelaisAnalex;
class ContextePerso;
class ContexteAnalyse;
class CtrlCorr;
class CoocDico;
class PhraseImpl;
class Segment;
class ReglagesFR;
class IdentificateurMotUniversel;
class DescrFonction;
struct AttributsNoeud;
struct Maman;
class AlertePerso;
namespace kdt {
class FichierFluxBase;
}
namespace rdico {
struct InfoPhonetisation;
}
class SArbre;
struct ClassementEspace;
struct Maman;
struct EtatRenduMots;
class typContexte;

using TraitsSyntaxiques = std::bitset<127>;

// A record that ties a reading to another one (the tree-node record of the
// reading, the record of a contraction): its second place holds that reading.
struct LienMot {
  void* premier = nullptr;
  class Mot* mot = nullptr;
};

// Predicates of the neighbour searches.
using PredicatMot = bool (*)(Mot*);
using PredicatMotMot = bool (*)(Mot*, Mot*);
using PredicatMotContexte = bool (*)(ContexteAnalyse*, Mot*);
using PredicatMotDonnees = bool (*)(Mot*, void*, void*);
using PredicatMotRappel = bool (*)(Mot*, std::intptr_t);
using PredicatMotCode = bool (*)(Mot*, int);
using FonctionMot = std::function<bool(Mot*)>;
// A test the search only calls while it runs (kdt::RefFonction; empty: any reading).
using RefFonctionMot = kdt::RefFonction<bool(Mot*)>;

// The fields of a reading that a copy does not take as they are, each with
// its own copy rule: the lexeme, the detections, the memo and the node
// neighbours. They come first in the reading's block, then the texts of
// TextesMot and the fields that every pass reads at the head of ChampsMot, so
// that a pass over readings touches few cache lines of each.
struct LiensMot {
  Lexie* lexie_ = nullptr;
  ListeDetections detections_[2];
  mutable std::atomic<std::uint16_t> memoConnus_{0};
  mutable std::atomic<std::uint16_t> memoValeurs_{0};
  SArbre* noeudPrecedent_ = nullptr;
  SArbre* noeudSuivant_ = nullptr;
};

// The three texts every pass reads: the form, the text and the saved form.
// A copy takes them unless its caller writes them (Clone's option 16).
struct TextesMot {
  kdt::ChaineN forme_;
  kdt::ChaineN texte_;
  kdt::ChaineN formeSauvee_;
};

// The other fields of a reading that a copy takes as they are, texts aside
// (TextesChampsMot): a copy takes them all at once (Mot's ChampsDe
// constructor), so a field added here cannot be forgotten by Clone. The fields the passes read come first, then
// the rest.
struct ChampsMot {
  PhraseImpl* phrase_ = nullptr;
  Segment* segment_ = nullptr;
  RelaisAnalex* analex_ = nullptr;
  const ContextePerso* contextePerso_ = nullptr;
  typCateg categorie_ = 0;
  std::uint16_t drapeauxEtat_ = 0;
  int fin_ = 0;
  int debut_ = 0;
  std::uint32_t drapeauxMorpho_ = 0;
  std::uint32_t drapeauxAccord_ = 0;
  std::uint32_t drapeaux_ = 0;
  int etat_ = 0;
  int origine_ = 0;
  TraitsLexicaux traitsLexicaux_;
  std::uint32_t identFormePresumee_ = 0;
  std::uint32_t drapeauxMessages_ = 0;
  Mot* motCopie_ = nullptr;
  SArbre* noeudReference_ = nullptr;  // recorded by a tree evaluation; not owned
  bool referenceMemorisee_ = false;   // noeudReference_ holds an answer (null included)
  int finSauvee_ = 0;
  int debutSauve_ = 0;
  const DescrFonction* fonction_ = nullptr;
  std::uint32_t precisionOrigine_ = 0;
  int regleSequence_ = -1;
  int genreLecture_ = 0;
  TraitsSyntaxiques traitsSyntaxiques_;
  std::uint8_t pourcentage_ = 0;
  std::uint8_t pourcentageSauve_ = 0;
  void* donneeTrait_ = nullptr;
  int niveauCorrection_ = 0;
  Mot* motReference_ = nullptr;  // owned unless it is the reading itself
  Mot* motLie_ = nullptr;
  Mot* motAssocie_ = nullptr;
  Mot* motTransfert_ = nullptr;
  void* valeurAttachee_ = nullptr;
  const LienMot* noeudLie_ = nullptr;
  const LienMot* noeudLieBis_ = nullptr;
  Anaphore* anaphore_ = nullptr;
  TraitsLexicaux traitsLexicauxSauves_;
  std::uint32_t drapeauxMessagesSauves_ = 0;
  std::uint8_t typeMotIntroducteur_ = 0;
  Mot* lectureSource_ = nullptr;
  std::uint64_t marques_ = 0;
  std::int64_t valeurNumerique_ = 0;
};

// The other texts of a reading, most of them null and empty: a copy writes
// only those that are not in the source (Mot::CopieChampsDans).
struct TextesChampsMot {
  kdt::ChaineN prefixes_;  // of an unknown word read as prefixes plus a known word
  kdt::ChaineN remplacement_;
  kdt::ChaineN texteAnalyse_;
  kdt::ChaineN texteAnalyseBis_;
  kdt::ChaineN texteTrait_;
  kdt::ChaineN texteComplementaire_;
  kdt::ChaineN texteSuivant_;
  kdt::ChaineN texteAttache_;
};

class Mot : protected LiensMot, protected TextesMot, protected ChampsMot, protected TextesChampsMot {
  // Empties a reading handed back and hands it out again as a copy's.
  friend class ReserveLectures;

 public:
  Mot();
  virtual ~Mot();
  Mot(const Mot&) = delete;
  Mot& operator=(const Mot&) = delete;
  // Readings of every class live in blocks kept per thread, by size.
  static void* operator new(std::size_t taille) { return kdt::BlocsGardes<Mot>::Donne(taille); }
  static void operator delete(void* p, std::size_t taille) noexcept { kdt::BlocsGardes<Mot>::Rends(p, taille); }

  // ---- Construction, initialisation, copies ----------------------------
  // Fills a constructed reading; the reading takes the lexeme.
  void Initialise(int debut, int fin, const kdt::ChaineN& forme, const kdt::ChaineN& texte, std::uint8_t ecart,
                  Lexie* lexie);
  // A new reading of the same class (caller-owned). Options: 1 re-home even
  // without an analyser, 2 drop the detections, 4 handed to the lexeme copy,
  // 16 leave the form, the text and the saved form null for the caller to
  // write (MetsForme, MetsTexte, MetsFormeSauvee), 32 a copy, made at its
  // creation, for another occurrence of the reading's text: on the
  // analyser's current phrase and segment, with its source's memo and every
  // lexeme flag (the caller sets its span and the blanks after it).
  virtual Mot* Clone(RelaisAnalex* analex, std::uint32_t options) const;
  // Puts the committed values back; a reading made by transfer restores its
  // source instead. Returns the reading restored.
  virtual Mot* RestaureEtatInitial();

  // ---- Gender and number restrictions of the lexeme ---------------------
  bool EstFemininSeulement() const { return lexie_ && lexie_->EstFemininSeulement(); }
  bool EstMasculinSeulement() const { return lexie_ && lexie_->EstMasculinSeulement(); }
  bool EstPlurielSeulement() const { return lexie_ && lexie_->EstPlurielSeulement(); }
  bool EstSingulierSeulement() const { return lexie_ && lexie_->EstSingulierSeulement(); }
  bool EstMotBitGenreNombre4() const { return lexie_ && lexie_->EstMotBitGenreNombre4(); }
  bool EstMotBitGenreNombre5() const { return lexie_ && lexie_->EstMotBitGenreNombre5(); }

  // ---- Detections --------------------------------------------------------
  // Raising: each builds an occurrence of the type on this word (through the
  // detection layer's services), runs its correction action and keeps it in
  // list 1 (tree) or, for AjouteDetectionAvecDrapeaux, list 0 (lexical);
  // false when the action drops it or no detection layer is set up.
  bool AjouteDetectionPourMot(FabriqueTypeDeDetection fabrique, Mot* autre = nullptr, std::uint8_t valeur = 0);
  bool AjouteDetectionAvecDonnee(FabriqueTypeDeDetection fabrique, void* donnee, Maman* maman, Mot* autre,
                                 std::uint8_t valeur = 0);
  // From the earlier to the later of this word and `mot`.
  bool AjouteDetectionEntreMots(Mot* mot, FabriqueTypeDeDetection fabrique, Mot* autre, std::uint8_t valeur = 0);
  bool AjouteDetectionPourNoeud(FabriqueTypeDeDetection fabrique, SArbre* noeud, std::uint8_t valeur = 0);
  bool AjouteDetectionAvecDrapeaux(FabriqueTypeDeDetection fabrique, std::uint8_t valeur = 0,
                                   std::uint32_t drapeaux = 0, void* donnee = nullptr);
  // Runs the occurrence's actions with the walk record and keeps it; null when dropped.
  OccurrenceDetection* EnregistreDetection(int liste, std::unique_ptr<OccurrenceDetection> d, Maman* maman);
  OccurrenceDetection* EnregistreDetectionLexicale(std::unique_ptr<OccurrenceDetection> d);
  OccurrenceDetection* EnregistreDetectionArbre(std::unique_ptr<OccurrenceDetection> d, Maman* maman = nullptr);
  // Keeps the occurrence as it is, at the tail of the list.
  OccurrenceDetection* ConserveDetection(int liste, std::unique_ptr<OccurrenceDetection> d);
  // Messages written without a detection type, and the user's own alerts (list 1 but AjouteMessage's index).
  void AjouteMessage(int liste, ResultatMessage&& message);
  void AjouteMessageEntreMots(Mot* mot, int liste, ResultatMessage&& message);
  void AjouteMessageComplet(std::uint16_t nature, std::uint32_t niveau, std::uint16_t typeErreur, typContexte& contexte,
                            std::int32_t article, IdPrisme prisme, IdReglage reglage, TypeSuggestion suggestion);
  void AjouteMessageSimple(std::uint16_t nature, std::uint32_t niveau, std::uint16_t typeErreur, typContexte& contexte,
                           std::int32_t article, IdReglage reglage);
  void AjouteAlertePerso(std::shared_ptr<AlertePerso> alerte, Mot* autre, const kdt::ChaineN& suggestion);
  // A list-1 occurrence has this message error type.
  bool ATypeErreurDansArbre(std::uint16_t typeErreur) const;
  // The accepted occurrences (errors of level 2 only, when asked).
  unsigned CompteDetectionsActives(bool erreursSeulement) const;

  // Messages of a candidate tree: each occurrence computes its message once,
  // and the word records the kinds present (DonneDrapeauxMessages).
  virtual void CalculeMessages(Maman* maman);
  // A message of that nature gives way to a stronger one on this word.
  bool EstNatureSupplantee(std::uint16_t nature) const;
  // The word's filter of an occurrence (nature, error type, level, list, walk record).
  virtual bool AccepteDetection(OccurrenceDetection& occurrence, ContexteAnalyse* contexte, std::uint16_t nature,
                                std::uint16_t typeErreur, std::int32_t niveau, std::int32_t liste, Maman* maman);
  // An error type made moot by the reading's actual agreement.
  virtual bool EstErreurSansObjet(std::uint16_t typeErreur) const;
  // An autonym, or a foreign phrase (dictionary trait 3834 or 3900) in a styled (italic) stretch.
  bool EstAutonymeOuLocutionEtrangere() const;
  // The number changed only by switching between the traditional and the
  // rectified spelling of a form of both numbers (never for a verb).
  bool EstSeulementChangementDeGraphie() const;
  // Lowers the tree's weight factor by the accepted occurrences; false refuses the tree.
  virtual bool PondereSelonDetections(ContexteAnalyse* contexte, std::uint8_t* facteur, Maman* maman);
  // The error type refined by the word's gender, number, person or mode.
  std::uint16_t PreciseTypeErreur(OccurrenceDetection& occurrence, ContexteAnalyse* contexte, Maman* maman,
                                  std::uint16_t typeErreur, std::int32_t niveau) const;
  // One error per accepted occurrence, made on `tas` and recorded in `erreurs`
  // (errors and level-1 alerts first, the latest first).
  virtual void CreeErreurs(ContexteAnalyse* contexte, Tas* tas, bool marque, Maman* maman, ListeErreursMot* erreurs);
  // Correction actions on the word: true when the correction control of the
  // analysis answers for `valeur` (CtrlCorr::RepondPourValeur); else true,
  // unchanged, for a comma or a sign of category 180 or 181 (lexical trait 50)
  // or a comma (lexical trait 6); else the trait is set and true returned.
  bool MetsTraitLexical50SaufSignes(ContexteAnalyse* contexte, int valeur);
  bool MetsTraitLexical6SaufVirgule(ContexteAnalyse* contexte, int valeur, int option);

  ListeDetections& Detections(int liste) { return detections_[liste & 1]; }
  const ListeDetections& Detections(int liste) const { return detections_[liste & 1]; }
  // Calls the predicate on each occurrence of the listed lists in order; true
  // at the first true answer.
  virtual bool ContientDetectionSelon(std::vector<int> listes,
                                      const std::function<bool(OccurrenceDetection&)>& predicat);
  virtual void PartageDetectionsAvec(Mot* autre);
  virtual void AjouteDetectionsDe(const Mot* autre);

  // ---- What the detection messages read and write (mot_messages.cpp) ---------
  // Appends the form to a quoted sequence of words (mots/rendu_renvois.h):
  // separator or " … ", apostrophes made typographic, a capital that only the
  // sentence start explains lowered, the particle of the category, " (sous-entendu)".
  void AjouteFormePourMessage(kdt::ChaineN& texte, const kdt::ChaineN& forme, EtatRenduMots& etat, bool lien,
                              bool avecParticule, bool sansTexteLexie) const;
  // Used autonymously: a reading of category 724 at its place, in italics, or
  // between quotation marks; `categorieSeule`: only the category test.
  bool EstEmploiAutonyme(bool categorieSeule) const;
  bool EstEnItalique(bool = false) const;
  bool EstEnGras() const;
  // An unknown word analysed as prefixes plus a known word, and its prefixes ("a/b").
  bool EstInconnuAvecPrefixe() const { return !prefixes_.EstVide(); }
  const kdt::ChaineN& DonnePrefixes() const { return prefixes_; }
  void MetsPrefixes(const kdt::ChaineN& prefixes) { prefixes_ = prefixes; }
  // The word concerns the ligature «œ» (resp. «æ»).
  bool ConcerneLigatureOE() const;
  bool ConcerneLigatureAE() const;
  // The singular form in the reading's own gender; the null string for verbs
  // and readings without number.
  kdt::ChaineN DonneFormeSinguliere() const;
  // The text a suggestion uses for the reading.
  kdt::ChaineN DonneChaineSuggeree() const;
  // The definite article of an article reading ("le", "lesdites"…), and its
  // contraction with this preposition ("du", "auxdites"…).
  const char* DonneArticleDefini() const;
  const char* DonneArticleContracte(const Mot& article) const;
  // Appends the note on the spaces of numbers that the document cannot hold.
  void AjouteNoteEspaceNombres(typContexte& contexte) const;

  // ---- Lexeme-derived bits of the flag words ------------------------------
  void MetsDrapeauMorpho28Seul() { drapeauxMorpho_ = (drapeauxMorpho_ | (1u << 28)) & ~(1u << 29); }
  void MetsDrapeauMorpho29Seul() { drapeauxMorpho_ = (drapeauxMorpho_ | (1u << 29)) & ~(1u << 28); }
  void CopieDrapeauxMorphoDansAccord() { drapeauxAccord_ = drapeauxMorpho_; }

  // ---- Lexical traits -----------------------------------------------------
  bool ATraitsLexicaux(const TraitsLexicaux& masque) const { return traitsLexicaux_.Contient(masque); }
  bool ATraitsMasque(const TraitsLexicaux& masque) const { return traitsLexicaux_.Contient(masque); }
  void MetsTraitsLexicaux(const TraitsLexicaux& masque, bool oui) { traitsLexicaux_.Mets(masque, oui); }
  // The lexical traits meet the four blocking bits (33 to 36).
  bool ATraitsLexicauxBloquants() const { return traitsLexicaux_.Intersecte(kMasqueTraits33a36); }
  // The lexical traits meet the mask that keeps an ambiguous participle from
  // losing weight as an epithet.
  bool ATraitsLexicauxMasqueD() const;
  const TraitsLexicaux& DonneTraitsLexicaux() const { return traitsLexicaux_; }
  const TraitsLexicaux& DonneTraitsLexicauxSauves() const { return traitsLexicauxSauves_; }
#define VERBULE_OPERATIONS_TRAIT(n)                                                   \
  bool ATraitLexical##n() const { return traitsLexicaux_.Contient(kMasqueTrait##n); } \
  void MetsTraitLexical##n(bool oui = true) { traitsLexicaux_.Mets(kMasqueTrait##n, oui); }
  VERBULE_MASQUES_TRAITS(VERBULE_OPERATIONS_TRAIT)
#undef VERBULE_OPERATIONS_TRAIT
  // Marks of an abbreviated doublet («étudiant·e·s»): lexical trait 54 := a
  // and 71 := b, or 86 := oui, with the doublet's suffix text.
  void MarqueDoubletAbrege(bool a, const kdt::ChaineN& suffixe, bool b);
  void MarqueDoubletPluriel(bool oui, const kdt::ChaineN& suffixe);
  void MetsTraitsLexicauxEtDrapeau1(const TraitsLexicaux& masque);

  // Syntactic traits 0-126; 127 or more raises std::out_of_range.
  bool ATraitSyntaxique(unsigned n) const { return traitsSyntaxiques_.test(n); }
  void MetsTraitSyntaxique(unsigned n) { traitsSyntaxiques_.set(n); }
  void EnleveTraitSyntaxique(unsigned n) { traitsSyntaxiques_.reset(n); }
  TraitsSyntaxiques DonneTraitsSyntaxiques() const { return traitsSyntaxiques_; }

  // ---- Dictionary traits and lexeme answers ---------------------------------
  bool ATrait(typTrait code) const { return lexie_ && lexie_->ATrait(code); }
  bool ATraitDirect(typTrait code) const { return lexie_ && lexie_->ATraitDirect(code); }
  std::uint8_t ADescripteurCode(std::uint16_t code) const { return lexie_ && lexie_->ADescripteurCode(code); }
  bool ADrapeauLexie2() const { return lexie_ && lexie_->ADrapeau(2); }
  bool ADrapeauLexie3() const { return lexie_ && lexie_->ADrapeau(3); }
  bool ADrapeauLexie4() const { return lexie_ && lexie_->ADrapeau(4); }
  bool ADrapeauLexie6() const { return lexie_ && lexie_->ADrapeau(6); }
  bool ADrapeauLexie7() const { return lexie_ && lexie_->ADrapeau(7); }
  bool ADrapeauLexie() const { return lexie_ && lexie_->ADrapeau(5); }
  bool ADrapeauLexie11() const { return lexie_ && lexie_->ADrapeau(11); }
  bool LexieADrapeau0() const { return lexie_ && lexie_->ADrapeau(0); }
  bool LexieADrapeau1() const { return lexie_ && lexie_->ADrapeau(1); }
  // The lexeme has its combination table (Lexie::AObjetLie).
  bool LexieAObjetLie() const { return lexie_ && lexie_->AObjetLie(); }
  // The reading has dictionary trait `code` and the trait's list of
  // inflections holds one of the reading's own.
  bool ConfirmeTrait(typTrait code) const { return ATrait(code) && ATraitPourSaFlexion(code); }
  // The flag of a verb reading's lexeme: a verb of the first group, whose
  // infinitive, past participle and «-ez» forms sound alike. False for the
  // other readings.
  virtual bool ADrapeauLexieVerbe() const { return false; }
  // The lexeme lists `autre`'s word number under combination trait `code`
  // in its combination table (false when `autre`'s lexeme has flag 5);
  // `sousTrait` (optional) would be set by an entry with sub-trait 4345, which
  // our tables do not carry.
  bool ATraitEtendu(const Mot* autre, typTrait code, bool* sousTrait = nullptr) const;
  // The combination tests: a neighbour and the dictionary's partner lists
  // agree on this reading. `alternative` (optional) is set when a typed-form
  // alternative was met. They search the active neighbours only.
  // A neighbour listed by this reading under one of the traits 255, 274,
  // 268, 264, 269, 267, 262, 263, 257, 258, tried in that order.
  bool DeclareCombinaisonAvecVoisin(bool* alternative = nullptr);
  // The same for one trait, the partner passing `partenaire`; with trait
  // 274 a success sets lexical trait 47.
  bool DeclareCombinaisonSelonTrait(typTrait trait, bool (*partenaire)(Mot*), bool* alternative = nullptr);
  // The word before (through «non», a symbol or a preposition, by the
  // reading's category) lists this reading.
  bool EstDeclareParMotPrecedent(bool* alternative = nullptr) const;
  // An adjective or ordinal that the word before lists under trait 256.
  bool EstDeclareParMotPrecedent256(bool* alternative = nullptr) const;
  // This reading has trait 256 and lists the adjective or ordinal before it.
  bool DeclareCombinaison256AvecPrecedent(bool* alternative = nullptr) const;
  // A reading the combination tests apply to («a» noun and «servant à/de» aside).
  bool EstCandidatCombinaison() const;
  // False only for a proper noun written without a capital whose span a
  // sound common noun of the same lexeme kind also reads.
  bool EstNomPropreRecevable() const;
  // The percentage that undoes the scaling the reading's rarity traits
  // called for: 79, 89, 63, 37, 12 or 100.
  std::uint8_t DonnePourcentageRarete() const;
  // The reading or one of the two before it is an auxiliary, or the third
  // or fourth before it is the auxiliary «avoir».
  bool EstPrecedeDAuxiliaire() const;
  // Another reading of the same start is the other spelling (rectified or
  // traditional) of the same word, of the same category, neither a verb.
  bool AJumelleOrthographique() const;
  // The reading's canonical form holds a hyphen.
  bool ContientTraitDUnion() const;
  // The reading carries a usage mark: a usage-mark lexical trait, or one of
  // the usage dictionary traits (anglicism, calque, impropriety, erroneous
  // form, pleonasm).
  bool AMarqueUsage() const;
  // The lexeme's text for the context (Lexie::DonneTexte) written into
  // `sortie`, which is returned; the null string without a lexeme.
  kdt::ChaineN& DonneChaineDeLexie(kdt::ChaineN& sortie, const ContextePerso* contexte = nullptr) const;
  // Hands the value to the lexeme (Lexie::Prepare).
  void TransmetALexie(int valeur) {
    if (lexie_) lexie_->Prepare(valeur);
  }
  void MetsDrapeauLexie7(bool oui) {
    if (lexie_) lexie_->MetsDrapeau7(oui);
  }
  void MetsDrapeauLexie11(bool oui) {
    if (lexie_) lexie_->MetsDrapeau11(oui);
  }
  typCateg DonneCategorieLexie() const { return lexie_ ? lexie_->DonneCategorie() : 0; }
  std::uint8_t DonneEtatCasseLexie() const { return lexie_ ? lexie_->DonneCodeCasseBas() : 0; }
  std::uint16_t DonneClasseForme() const { return lexie_ ? lexie_->DonneClasseForme() : 0; }
  std::int32_t DonneNoMot() const { return lexie_ ? lexie_->DonneNoMot() : 0; }
  std::int32_t DonneNoMotDico() const { return lexie_ ? lexie_->DonneNoMotDico() : 0; }
  const kdt::ChaineN& DonneIdentDico() const;
  std::int32_t DonneIndicateurLexie() const { return lexie_ ? lexie_->DonneIndicateur() : 0; }
  bool EstIndicateurLexieNul() const { return lexie_ && lexie_->EstIndicateurNul(); }
  void MetsIndicateurLexie(std::int32_t v) {
    if (lexie_) lexie_->MetsIndicateur(v);
  }
  std::uint8_t PoidsAttribut(std::uint16_t code) const { return lexie_ ? lexie_->PoidsAttribut(code) : 0; }
  std::int32_t ValeurEntiereAttribut(std::uint16_t code) const {
    return lexie_ ? lexie_->ValeurEntiereAttribut(code) : 0;
  }
  std::vector<AttributLexie> DonneAttributs(std::uint16_t code) const;
  std::vector<kdt::ChaineN> DonneChainesAttribut(std::uint16_t code) const;
  bool DonneValeurAttributForme(std::uint16_t attribut, kdt::ChaineN& texte, std::uint16_t codes[2]) const;
  bool AttributContientValeur(std::uint16_t a, std::uint16_t v) const {
    return lexie_ && lexie_->AttributContientValeur(a, v);
  }
  bool AttributContient1355(std::uint16_t a) const { return lexie_ && lexie_->AttributContient1355(a); }
  bool AttributContient1383(std::uint16_t a) const { return lexie_ && lexie_->AttributContient1383(a); }
  bool AttributContient4265(std::uint16_t a) const { return lexie_ && lexie_->AttributContient4265(a); }
  bool APlusieursGraphies() const { return lexie_ && lexie_->APlusieursGraphies(); }
  std::vector<kdt::ChaineN> DonneChainesTrait(typTrait trait) const;
  // The lexeme's canonical form for the reading's user context.
  const kdt::ChaineN& DonneFormeCanonique() const;
  bool FormeCanoniqueEstUnCaractere() const { return DonneFormeCanonique().Longueur() == 1; }
  kdt::ChaineN DonneVarianteRectifiee() const;
  bool AVarianteRectifiee() const;
  void MetsFormeCanonique(const kdt::ChaineN& t) {
    if (lexie_) lexie_->MetsFormeCanonique(t);
  }
  void MetsMorphoLexie(std::int32_t v) {
    if (lexie_) lexie_->MetsMorpho(v);
  }
  void CompleteLexie(std::string* ligne) {
    if (lexie_) lexie_->Complete(ligne, this);
  }
  // Writes the reading as one line of the personal-dictionary exchange text
  // (the lexeme's export line, without its line end) into the stream.
  void EcrisLigneEchange(kdt::FichierFluxBase& flux);
  void VerifieAlertesCooc(ContexteAnalyse* a, SArbre* b) {
    if (lexie_) lexie_->VerifieAlertesCooc(a, b, this);
  }
  InfoFormeLexie DonneInfoForme() const { return lexie_ ? lexie_->DonneInfoForme() : nullptr; }
  std::int32_t DonneValeurLexieVerbe() const {
    return lexie_ ? static_cast<std::int32_t>(lexie_->DonneMoitieNumerosVerbe()) : 0;
  }
  virtual std::int32_t DonneValeurTrait447() const { return 0; }
  Lexie* DonneLexie() const { return lexie_; }
  // The lexeme's co-occurrence dictionary, built on first demand and owned by
  // the lexeme; null for the auxiliaries (206, 207) and for other lexemes.
  CoocDico* DonneCoocDico() const;

  // ---- Text tests -----------------------------------------------------------
  bool ContientAE() const;
  bool FormeCanoniqueContientCar(char16_t c) const {
    return DonneFormeCanonique().Vue().find(c) != std::u16string_view::npos;
  }
  bool ContientCar(char16_t c) const { return forme_.Vue().find(c) != std::u16string_view::npos; }
  bool TexteContientCar(char16_t c) const { return texte_.Vue().find(c) != std::u16string_view::npos; }
  bool FormeCanoniqueContient(const kdt::ChaineN& t) const { return DonneFormeCanonique().Contient(t); }
  bool Contient(const kdt::ChaineN& t) const { return forme_.Contient(t); }
  bool EstLocution() const { return FormeCanoniqueContientCar(u' '); }
  bool BlancsSuivantsContiennentInvisibles() const;
  bool EstFaitDeChiffres() const;
  bool EstFaitDeLettres() const;
  bool ContientLigature() const;
  bool ContientOE() const;
  bool FormeCanoniqueContientTrait() const;
  char16_t PremierCarJetonPrecedent() const;
  char16_t PremierCarJetonSuivant() const;
  // The sentence's text right of the reading, or null without a sentence.
  std::unique_ptr<kdt::ChaineN> DonneContexteADroite() const;
  int CompteCarDansFormeCanonique(char c) const;
  int DonnePuissancePrefixeUnite() const;
  bool ATraitAvecTexte(typTrait code) const;

  // ---- First and last characters, positions ---------------------------------
  char16_t PremierCarUtile() const;
  bool CommenceParMajuscule() const;
  bool CommenceParMinuscule() const;
  bool TexteCommenceParMajuscule() const;
  bool TexteCommenceParMinuscule() const;
  // The word takes a capital initial whatever its text: trait 1318, a proper
  // noun, or a lexeme written with a capital (names, acronyms); with
  // `selonPosition`, also any word opening its segment. `sigles` adds the
  // abbreviations written in capitals in the dictionary only.
  bool DoitCommencerParMajuscule(bool selonPosition, bool sigles) const;
  bool CommenceParConsonne() const;
  bool CommenceParVoyelle() const;
  bool CommenceParVoyelleOuH() const;
  bool CommenceParVoyelleSansAccent() const;
  bool CommenceParA() const;
  bool CommenceParE() const;
  bool CommencePar(char16_t c) const;
  bool FinitPar(char16_t c) const;
  bool FinitParVoyelleSansAccentSaufY() const;
  bool TexteFinitParS() const;
  bool TexteTraitContient(char16_t c) const { return texteTrait_.Vue().find(c) != std::u16string_view::npos; }
  bool FormeEstLocution() const { return forme_.Vue().find(u' ') != std::u16string_view::npos; }
  bool TexteEstLocution() const { return texte_.Vue().find(u' ') != std::u16string_view::npos; }
  bool CommenceAvant(const Mot& autre) const { return debut_ < autre.debut_; }
  bool CommenceMemePosition(const Mot& autre) const { return debut_ == autre.debut_; }
  bool MemeSegment(const Mot& autre) const { return segment_ == autre.segment_; }
  bool EstDansIntervalle(int a, int b) const { return debut_ < b && fin_ > a; }
  bool CouvrePositions(int a, int b) const { return debut_ <= a && fin_ >= b; }
  bool CouvrePosition(int p) const { return debut_ <= p && p < fin_; }
  bool FinitCommeMot(const Mot& autre) const { return fin_ == autre.fin_; }
  // The form's last character, lowered, is e, è, é, ê or ë.
  bool FinitParE() const;
  // The form's last character is a vowel (y included, h not).
  bool FinitParVoyelle() const;

  // ---- Field accessors ----------------------------------------------------
  typCateg DonneCategorie() const { return categorie_; }
  const kdt::ChaineN& DonneChaine() const { return forme_; }
  const kdt::ChaineN& DonneChaineTexte() const { return texte_; }
  const kdt::ChaineN& DonneTexte() const { return texte_; }
  const kdt::ChaineN& DonneChaineCasse() const { return formeSauvee_; }
  const kdt::ChaineN& DonneRemplacement() const { return remplacement_; }
  void MetsRemplacement(const kdt::ChaineN& t) { remplacement_ = t; }
  const kdt::ChaineN& DonneTexteAnalyse() const { return texteAnalyse_; }
  void MetsTexteAnalyse(const kdt::ChaineN& t) { texteAnalyse_ = t; }
  const kdt::ChaineN& DonneTexteAnalyseBis() const { return texteAnalyseBis_; }
  void MetsTexteAnalyseBis(const kdt::ChaineN& t, std::uint8_t valeur);
  const kdt::ChaineN& DonneTexteComplementaire() const { return texteComplementaire_; }
  const kdt::ChaineN& DonneTexteTrait() const { return texteTrait_; }
  int DonneDebut() const { return debut_; }
  void MetsDebut(int d) { debut_ = d; }
  int DonneFin() const { return fin_; }
  void MetsFin(int f) { fin_ = f; }
  int DonneDebutSauve() const { return debutSauve_; }
  int DonneFinSauvee() const { return finSauvee_; }
  int DonneLongueur() const { return fin_ - debut_; }
  const ContextePerso* DonneContextePerso() const { return contextePerso_; }
  RelaisAnalex* DonneAnalex() const { return analex_; }
  PhraseImpl* DonnePhrase() const { return phrase_; }
  Segment* DonneSegment() const { return segment_; }
  const DescrFonction* DonneFonction() const { return fonction_; }
  void MetsFonction(const DescrFonction* f) { fonction_ = f; }
  int DonneEtat() const { return etat_; }
  int DonneOrigine() const { return origine_; }
  // A change of origin, as one of state, is told to the analyser
  // (RelaisAnalex::NoteEtatChange).
  void MetsOrigine(int o);
  // The origin precision code of a proposed reading (0 when none).
  std::uint32_t DonnePrecisionOrigine() const { return precisionOrigine_; }
  void MetsPrecisionOrigine(std::uint32_t code) { precisionOrigine_ = code; }
  // The confusion-kind code of a reading proposed for a look-alike form (a
  // paronym, a verb form): the same field as the origin precision code.
  int DonneCodeFormeVerbale() const { return static_cast<int>(precisionOrigine_); }
  void MetsCodeFormeVerbale(int code) { precisionOrigine_ = static_cast<std::uint32_t>(code); }
  // The word-sequence rule row that proposed the reading, or -1.
  int DonneRegleSequence() const { return regleSequence_; }
  void MetsRegleSequence(int rang) { regleSequence_ = rang; }
  // The value of a number, ordinal or Roman numeral reading (0 otherwise).
  std::int64_t DonneValeurNumerique() const { return valeurNumerique_; }
  void MetsValeurNumerique(std::int64_t v) { valeurNumerique_ = v; }
  int DonneGenreLecture() const { return genreLecture_; }
  void MetsGenreLecture(int g) { genreLecture_ = g; }
  std::uint8_t DonnePourcentage() const { return pourcentage_; }
  std::uint8_t DonnePourcentageSauve() const { return pourcentageSauve_; }
  void MetsPourcentageSauve(std::uint8_t p) { pourcentageSauve_ = p; }
  int DonneNiveauCorrection() const { return niveauCorrection_; }
  void MetsNiveauCorrection(int n) { niveauCorrection_ = n; }
  // The nodes of the words before and after this one in the tree being
  // evaluated (SArbre::ChaineLesMots); not owned, valid while that tree is.
  SArbre* DonneNoeudPrecedent() const { return noeudPrecedent_; }
  void MetsNoeudPrecedent(SArbre* n) { noeudPrecedent_ = n; }
  SArbre* DonneNoeudSuivant() const { return noeudSuivant_; }
  void MetsNoeudSuivant(SArbre* n) { noeudSuivant_ = n; }
  Mot* DonneMotLie() const { return motLie_; }
  void MetsMotLie(Mot* m) { motLie_ = m; }
  Mot* DonneMotAssocie() const { return motAssocie_; }
  void MetsMotAssocie(Mot* m) { motAssocie_ = m; }
  // The reading a proposed or derived reading was made from (not owned).
  Mot* DonneLectureSource() const { return lectureSource_; }
  void MetsLectureSource(Mot* m) { lectureSource_ = m; }
  // The 64-bit mark word that the parser reads; AjouteMarques ORs bits in.
  std::uint64_t DonneMarques() const { return marques_; }
  void AjouteMarques(std::uint64_t bits) { marques_ |= bits; }
  Mot* DonneMotTransfert() const { return motTransfert_; }
  Mot* DonneMotCopie() const { return motCopie_; }
  Mot* DonneMotReference() const { return motReference_; }
  // The reading takes `m` (unless it is the reading itself); the previous one is deleted.
  void MetsMotReference(Mot* m);
  Anaphore* DonneAnaphore() const { return anaphore_; }
  void MetsAnaphore(Anaphore* a) { anaphore_ = a; }
  std::uint32_t DonneIdentFormePresumee() const { return identFormePresumee_; }
  void MetsIdentFormePresumee(std::uint32_t i) { identFormePresumee_ = i; }
  std::uint8_t DonneAttributOctet() const { return (drapeaux_ >> 16) & 0xFF; }
  void MetsAttributOctet(std::uint8_t e) { drapeaux_ = (drapeaux_ & ~0xFF0000u) | (std::uint32_t(e) << 16); }
  // Adds n corrections to the spelling distance; a percentage of at least
  // 4n loses 4n.
  void AjouteEcart(int n) {
    if (n == 0) return;
    MetsAttributOctet(static_cast<std::uint8_t>(DonneAttributOctet() + n));
    if (pourcentage_ >= 4 * n) pourcentage_ = static_cast<std::uint8_t>(pourcentage_ - 4 * n);
  }
  const LienMot* DonneNoeudLie() const { return noeudLie_; }
  void MetsNoeudLie(const LienMot* l) { noeudLie_ = l; }
  const LienMot* DonneNoeudLieBis() const { return noeudLieBis_; }
  void MetsNoeudLieBis(const LienMot* l) { noeudLieBis_ = l; }
  // The article reading of a contraction (second place of its record).
  Mot* DonneMotContracte() const { return noeudLieBis_ ? noeudLieBis_->mot : nullptr; }
  void* DonneValeurAttachee() const { return valeurAttachee_; }
  void* DonneDonneeTrait() const { return donneeTrait_; }
  void MetsDonneeTrait(void* d) { donneeTrait_ = d; }
  std::uint32_t DonneDrapeauxMessages() const { return drapeauxMessages_; }
  void MetsDrapeauxMessages(std::uint32_t d) { drapeauxMessages_ = d; }
  std::uint32_t DonneDrapeauxMessagesSauves() const { return drapeauxMessagesSauves_; }
  void MetsDrapeauxMessagesSauves(std::uint32_t d) { drapeauxMessagesSauves_ = d; }
  bool DonneDebutFinMotLie(int& debut, int& fin) const;
  std::int32_t DonneNoMotOuIdent() const;
  std::int32_t DonneNoMotDicoOuIdent() const;
  bool EstNoMot(std::int32_t n) const { return DonneNoMot() == n; }
  // Raw flag words.
  std::uint32_t DonneDrapeauxMorpho() const { return drapeauxMorpho_; }
  std::uint32_t DonneDrapeauxAccord() const { return drapeauxAccord_; }
  std::uint32_t DonneDrapeaux() const { return drapeaux_; }
  std::uint16_t DonneDrapeauxEtat() const { return drapeauxEtat_; }
  void MetsDrapeauxMorpho(std::uint32_t d) { drapeauxMorpho_ = d; }
  void MetsDrapeauxAccord(std::uint32_t d) { drapeauxAccord_ = d; }

  // ---- First flag word (drapeauxMorpho) and its committed copy --------------
  bool EstDrapeauMorpho0() const { return BitMorpho(0); }
  bool EstDrapeauMorpho1() const { return BitMorpho(1); }
  bool EstDrapeauMorpho2() const { return BitMorpho(2); }
  bool EstDrapeauMorpho3() const { return BitMorpho(3); }
  bool EstDrapeauMorpho4() const { return BitMorpho(4); }
  bool TesteDrapeauMorpho4() const { return BitMorpho(4); }
  void MetsDrapeauMorpho0(bool o) { MetsBit(drapeauxMorpho_, 0, o); }
  void MetsDrapeauMorpho1(bool o) { MetsBit(drapeauxMorpho_, 1, o); }
  void MetsDrapeauMorpho2(bool o) { MetsBit(drapeauxMorpho_, 2, o); }
  void MetsDrapeauMorpho3(bool o) { MetsBit(drapeauxMorpho_, 3, o); }
  void MetsDrapeauMorpho3Bis(bool o) { MetsBit(drapeauxMorpho_, 3, o); }
  void MetsDrapeauMorpho4(bool o) { MetsBit(drapeauxMorpho_, 4, o); }
  void EnleveDrapeauMorpho4() { MetsBit(drapeauxMorpho_, 4, false); }
  std::uint8_t DonneGenreMorpho() const { return (drapeauxMorpho_ >> 5) & 3; }
  std::uint8_t DonneNombreMorpho() const { return (drapeauxMorpho_ >> 7) & 3; }
  std::uint8_t DonneModesMorpho() const { return (drapeauxMorpho_ >> 9) & 0x7F; }
  std::uint8_t DonneTempsMorpho() const { return (drapeauxMorpho_ >> 16) & 0xF; }
  std::uint8_t DonnePersonnesMorpho() const { return (drapeauxMorpho_ >> 20) & 0x3F; }
  void MetsModes(std::uint32_t v) { MetsChamp(drapeauxMorpho_, 9, 0x7F, v); }
  void MetsTemps(std::uint32_t v) { MetsChamp(drapeauxMorpho_, 16, 0xF, v); }
  void MetsPersonnes(std::uint32_t v) { MetsChamp(drapeauxMorpho_, 20, 0x3F, v); }
  std::uint8_t DonneTypeEspaceApres() const { return (drapeauxMorpho_ >> 26) & 3; }
  std::uint8_t DonneDrapeauxMorpho30() const { return (drapeauxMorpho_ >> 30) & 3; }
  void MetsEspaceApres(int blancs, int type);
  void MetsEspacesApres(int blancs, int type) { MetsEspaceApres(blancs, type); }

  // ---- Corrections written by the detection actions (mot_corrections.cpp) -----
  // Capital on the first letter (morpho bit 3).
  void MetsCapitale(bool o) { MetsDrapeauMorpho3(o); }
  // The spaces after the word, within the typographic permissions of the
  // text; a sentence of this host holds the fine and the non-breaking space
  // alike, so the count (0 to 3) and kind stand. `demandeur` is the word that
  // asks, `option` its option byte (0 from the actions).
  void MetsEspacement(ContexteAnalyse* contexte, int blancs, int type, const Mot* demandeur, std::uint8_t option);
  // A hyphen before the word, when it had one as written or no final sign
  // (category 180 with trait 1234) lies to its left.
  void MetsTraitDUnionAvant();
  void EnleveTraitDUnionAvant() { MetsDrapeauMorpho4(false); }
  // Elided as written (second flag word, bit 2).
  bool EstElideSecondaire() const { return EstDrapeauAccord2(); }
  // The spelling chosen: rectified (bit 29 alone) or traditional (bit 28 alone).
  void ChoisitGraphieRectifiee() { MetsDrapeauMorpho29Seul(); }
  void ChoisitGraphieTraditionnelle() { MetsDrapeauMorpho28Seul(); }
  bool EstGraphieRectifieeChoisie() const { return EstDrapeauMorpho29Seul(); }
  bool EstGraphieTraditionnelleChoisie() const { return EstDrapeauMorpho28Seul(); }
  void MarqueGraphieRectifieeSecondaire() { drapeauxAccord_ = (drapeauxAccord_ | (1u << 29)) & ~(1u << 28); }
  // Rectified when reglages.rectification.choixRectificationOrthographe is 1,
  // or 2 with choixAmbiguiteRectification at 1; traditional otherwise.
  void ChoisitGraphieSelonRectification();
  // The text written in place of the word in the corrected text (the
  // replacement text; empty: none).
  void MetsChaineCorrection(const kdt::ChaineN& t) { remplacement_ = t; }
  // Moves the word after `autre` in the corrected text: the word shows the
  // other's text, its own blanks after and its own text (its replacement
  // text), in its own place; the caller marks `autre` as joined to its left
  // so that it shows nothing. The tokens and positions of both words stay
  // those typed; undone with the reading at the next evaluation. Nothing
  // when `autre` is null or the word itself.
  void DeplaceApres(ContexteAnalyse* contexte, const Mot* autre);
  // The source reading this one was made from, or null.
  Mot* DonneMotSource() const { return lectureSource_; }
  // Appends the reading's spelling variants for the framework, each
  // registered with the correction controller: the controller's handle and
  // the level (0 a variant of the source reading, 1 or 2 of the reading
  // itself). Nothing for a word outside the main French dictionary.
  void CalculeVariantes(CtrlCorr* controle, std::vector<std::pair<std::uintptr_t, std::int32_t>>& liste) const;
  // The text the word shows in the corrected text, given the word after it
  // (null at the end): its replacement text; the contracted article («du»,
  // «aux»…) when it contracts with the next word; nothing when it is
  // contracted into the previous one; otherwise its text as typed, elided,
  // written in full or with its capital changed as the actions set them.
  kdt::ChaineN DonneTexteAffiche(const Mot* suivant) const;
  // An action changed what the word shows (a bit above, its spaces after, a
  // replacement text) since the reading was committed.
  bool ATexteAfficheChange() const;
  // The word's mark for a missing final sign, a required or superfluous comma, a
  // missing «ne» (lexical trait 7; the others in mot_a_ecrire.cpp).
  void MarquePonctuationManquante();
  void MarqueVirguleRequise();
  void MarqueVirguleDeTrop();
  void MarqueNeManquant();
  void MetsDrapeauMorpho28(bool o) { MetsBit(drapeauxMorpho_, 28, o); }
  void MetsDrapeauMorpho29(bool o) { MetsBit(drapeauxMorpho_, 29, o); }
  bool EstDrapeauMorpho28Seul() const { return BitMorpho(28) && !BitMorpho(29); }
  bool EstDrapeauMorpho29Seul() const { return BitMorpho(29) && !BitMorpho(28); }
  bool EstDrapeauAccord0() const { return drapeauxAccord_ & 1; }
  bool EstDrapeauAccord1() const { return (drapeauxAccord_ >> 1) & 1; }
  bool EstDrapeauAccord2() const { return (drapeauxAccord_ >> 2) & 1; }
  bool EstDrapeauAccord4() const { return (drapeauxAccord_ >> 4) & 1; }
  void MetsDrapeauAccord2(bool o) { MetsBit(drapeauxAccord_, 2, o); }
  void MetsDrapeauAccord4(bool o) { MetsBit(drapeauxAccord_, 4, o); }
  std::uint8_t DonneGenreAccord() const { return (drapeauxAccord_ >> 5) & 3; }
  std::uint8_t DonneNombreAccord() const { return (drapeauxAccord_ >> 7) & 3; }
  std::uint8_t DonneModesAccord() const { return (drapeauxAccord_ >> 9) & 0x7F; }
  std::uint8_t DonneTempsAccord() const { return (drapeauxAccord_ >> 16) & 0xF; }
  std::uint8_t DonnePersonnesAccord() const { return (drapeauxAccord_ >> 20) & 0x3F; }
  std::uint8_t DonneTypeEspaceApresAccord() const { return (drapeauxAccord_ >> 26) & 3; }
  std::uint8_t DonneDrapeauxAccord30() const { return (drapeauxAccord_ >> 30) & 3; }
  void MetsDrapeauAccord28(bool o) { MetsBit(drapeauxAccord_, 28, o); }
  void MetsDrapeauAccord29(bool o) { MetsBit(drapeauxAccord_, 29, o); }
  bool EstDrapeauAccord28Seul() const { return ((drapeauxAccord_ >> 28) & 3) == 1; }
  bool EstDrapeauAccord29Seul() const { return ((drapeauxAccord_ >> 28) & 3) == 2; }

  // ---- Third flag word (drapeaux) --------------------------------------------
  bool EstDrapeau(unsigned n) const { return (drapeaux_ >> n) & 1; }
  void MetsDrapeau(unsigned n, bool o) { MetsBit(drapeaux_, n, o); }
  bool EstDrapeau0() const { return EstDrapeau(0); }
  bool EstDrapeau1() const { return EstDrapeau(1); }
  bool EstDrapeau2() const { return EstDrapeau(2); }
  bool EstDrapeau3() const { return EstDrapeau(3); }
  bool EstDrapeau8() const { return EstDrapeau(8); }
  bool EstDrapeau9() const { return EstDrapeau(9); }
  bool EstDrapeau10() const { return EstDrapeau(10); }
  bool EstDrapeau11() const { return EstDrapeau(11); }
  bool EstDrapeau25() const { return EstDrapeau(25); }
  bool EstDrapeau26() const { return EstDrapeau(26); }
  bool EstDrapeau27() const { return EstDrapeau(27); }
  bool EstDrapeau28() const { return EstDrapeau(28); }
  bool EstDrapeau29() const { return EstDrapeau(29); }
  bool EstDrapeau30() const { return EstDrapeau(30); }
  bool EstDrapeau31() const { return EstDrapeau(31); }
  void MetsDrapeau0(bool o) { MetsDrapeau(0, o); }
  void MetsDrapeau1(bool o) { MetsDrapeau(1, o); }
  void MetsDrapeau2(bool o) { MetsDrapeau(2, o); }
  void MetsDrapeau3(bool o) { MetsDrapeau(3, o); }
  void MetsDrapeau8(bool o) { MetsDrapeau(8, o); }
  void MetsDrapeau9(bool o) { MetsDrapeau(9, o); }
  void MetsDrapeau10(bool o) { MetsDrapeau(10, o); }
  void MetsDrapeau11(bool o) { MetsDrapeau(11, o); }
  void MetsDrapeau25(bool o) { MetsDrapeau(25, o); }
  void MetsDrapeau26(bool o) {
    MetsDrapeau(26, o);
    MetsDrapeau25(o);
  }
  void MetsDrapeau27(bool o) { MetsDrapeau(27, o); }
  void MetsDrapeau28(bool o) { MetsDrapeau(28, o); }
  void MetsDrapeau29(bool o) { MetsDrapeau(29, o); }
  // The reading repeats the word just before it (flag 29): the parser offers
  // it as a doublet of that word.
  void MetsRepete(bool o) { MetsDrapeau29(o); }
  bool EstRepete() const { return EstDrapeau29(); }
  void MetsDrapeau30(bool o) { MetsDrapeau(30, o); }
  void MetsDrapeau31(bool o) { MetsDrapeau(31, o); }
  bool EstDrapeau25OuTesteForme() const;
  std::uint8_t DonneEtatCasse() const { return (drapeaux_ >> 4) & 7; }
  void MetsEtatCasse(std::uint8_t v) { drapeaux_ = (drapeaux_ & ~0xF0u) | ((v & 7u) << 4); }
  std::uint8_t DonneEtatCasseEtendu() const { return (drapeaux_ >> 4) & 15; }
  void MetsEtatCasseEtendu(std::uint8_t v) { drapeaux_ = (drapeaux_ & ~0xF0u) | ((v & 15u) << 4); }
  std::uint8_t DonneGenreDrapeaux() const { return (drapeaux_ >> 12) & 3; }
  void MetsGenreSauve(std::uint8_t v) { MetsChamp(drapeaux_, 12, 3, v); }
  std::uint8_t DonneNombreDrapeaux() const { return (drapeaux_ >> 14) & 3; }
  void MetsNombreSauve(std::uint8_t v) { MetsChamp(drapeaux_, 14, 3, v); }
  virtual std::uint8_t DonneGenreSauve() const { return DonneGenre(); }
  virtual std::uint8_t DonneNombreSauve() const { return DonneNombre(); }

  // ---- Fourth flag word (drapeauxEtat) ----------------------------------------
  bool EstValide() const { return drapeauxEtat_ & 1; }
  // Whether every bit of `masque` is set in this 16-bit flag word.
  bool ADrapeaux(std::uint16_t masque) const { return (drapeauxEtat_ & masque) == masque; }
  void MetsValide(bool o) { MetsBit16(0, o); }
  bool EstDrapeauEtat1() const { return (drapeauxEtat_ >> 1) & 1; }
  void MetsDrapeauEtat1(bool o);
  bool EstDrapeauEtat7() const { return (drapeauxEtat_ >> 7) & 1; }
  bool EstDrapeauEtat8() const { return (drapeauxEtat_ >> 8) & 1; }
  bool EstDrapeauEtat9() const { return (drapeauxEtat_ >> 9) & 1; }
  bool EstDrapeauEtat10() const { return (drapeauxEtat_ >> 10) & 1; }
  void MetsDrapeauEtat7(bool o) { MetsBit16(7, o); }
  void MetsDrapeauEtat8(bool o) { MetsBit16(8, o); }
  void MetsDrapeauEtat9(bool o) { MetsBit16(9, o); }
  void MetsDrapeauEtat10(bool o) { MetsBit16(10, o); }
  // Bit 13: a presumed proper noun whose lexeme text is the typed text.
  bool EstNomPropreMarque() const { return (drapeauxEtat_ >> 13) & 1; }
  void MarqueNomPropre(bool o = true) { MetsBit16(13, o); }

  // ---- Memoised predicates ------------------------------------------------------
  // The cache bits are atomic: readings shared between threads (fixed words)
  // may memoise concurrently; a value is published before its known bit.
  bool EstMemoConnu(std::uint16_t bits) const { return (memoConnus_.load(std::memory_order_acquire) & bits) == bits; }
  bool DonneMemoValeur(std::uint16_t bits) const {
    return (memoValeurs_.load(std::memory_order_acquire) & bits) == bits;
  }
  void MetsMemoConnu(std::uint16_t bits, bool oui) const;
  void MetsMemoValeur(std::uint16_t bits, bool oui) const;
  // Computes (once) and answers the memoised predicate of bit `bit`.
  bool Memorise(std::uint16_t bit, const std::function<bool()>& calcul) const;

  // ---- Gender, number, person ------------------------------------------------
  virtual std::uint8_t DonneGenre() const;
  virtual std::uint8_t DonneNombre() const;
  virtual std::uint8_t DonneModes() const { return 0; }
  virtual std::uint8_t DonneTemps() const { return 0; }
  virtual std::uint8_t DonnePersonnes() const { return 0; }
  virtual std::uint8_t DonnePersonnesLexicales() const { return 0; }
  virtual bool AGenre() const { return categorie_ == 6; }
  virtual bool ANombre() const { return categorie_ == 5 || categorie_ == 6; }
  // Framework inflection numbers (17-20, 21 + verb form, 0 invariable).
  virtual void DonneNosFlexions(std::vector<std::uint8_t>& liste) const;
  virtual void DonneNosFlexionsMorpho(std::vector<std::uint8_t>& liste) const { DonneNosFlexions(liste); }
  std::uint8_t DonneNombreSelonDictionnaire() const;
  std::uint16_t DonneCodeContraction() const;
  std::uint16_t DonneGenreNomCategorie() const;
  bool EstCategorie108Ou146A150() const { return categorie_ == 108 || (categorie_ >= 146 && categorie_ <= 150); }
  // This verb reading agrees in person with the personal pronoun `pronom`
  // next to it (mot_accord_pronoms.cpp).
  bool AccordeAvecPronom(const Mot* pronom) const;
  // This pronoun, standing before a verb after «qui», takes up `q`, the
  // personal pronoun before «qui» («moi qui me…», «vous qui vous…»).
  bool EstPronomRepete(const Mot* q) const;
  // AdmetRegimeAvec(valeur, voisin, valeur2 != 0, genre, code), frame `valeur` 0 being the one this reading has
  // for the preposition `voisin` (regimes.cpp): the dictionary's argument frames admit it after `voisin`.
  bool TesteCooccurrence(std::uint16_t valeur, const Mot* voisin, int valeur2, int genre, std::uint16_t code) const;
  // A verb reading whose co-occurrence dictionary lists `code` under kind
  // `genre` (`sousListes`: its sub-lists too); false for other readings.
  bool TrouveCooccurrence(int genre, std::uint16_t code, bool sousListes) const;
  // Another active reading at the same start is of a compatible form
  // (SontFormesCompatibles with this reading).
  bool AVoisinCompatible() const;
  // The reading's 16-bit indicator word has the bit (16: a pronoun whose
  // referent the function texts name).
  bool AIndicateurs(std::uint16_t bit) const;
  // Takes agreement in gender and number.
  bool EstAccordable() const;

  // ---- Category tests ---------------------------------------------------------
  bool EstNombrePluriel() const;
  bool EstUsageCourant(bool exclusionsSeules, bool partiel) const;
  bool ATraitRegionalAssocie(std::uint16_t code) const;
  bool ATraitRegionalAssocieQuelconque() const { return ATraitRegionalAssocie(0); }
  bool ATraitRegionalAssocieCourt() const;
  bool EstCategorie151Ou204A208() const;
  bool EstVerbe() const { return EstCategorie(151, false); }
  // A verb reading whose lexeme carries the verb flag; false for other readings.
  bool EstVerbeLexieMarque() const;
  bool EstCategorie151Ou206Filtre() const;
  virtual bool APersonne() const { return false; }
  bool EstCategorie(typCateg code, bool sansSousTest = false) const {
    return code != 68 ? categorie_ == code : EstCategorieNomPropre(sansSousTest);
  }
  virtual bool VarieEnGenre() const { return false; }
  // A reading with morphology whose word has no form of the other gender
  // («livre», «malade»); false for an elided «le» and for plain readings.
  bool EstInvariableEnGenre() const;
  virtual bool VarieEnNombre() const { return false; }
  virtual bool VarieEnPersonne(std::uint8_t, std::uint8_t) const { return false; }
  bool EstCategorie725() const { return categorie_ == 725; }
  bool EstCategorieDeParticule(std::uint8_t type) const;
  bool EstAffixe() const { return categorie_ == 2 || categorie_ == 3; }
  bool EstNombreDeCinqCaracteres() const;
  bool EstNombreDeQuatreOuDeuxCaracteres() const;
  bool EstZzsegmentAvecDrapeauLexie8() const;
  bool EstAutonymeOuCategorie725() const { return EstAutonyme(false) || EstCategorie725(); }
  bool AConditionCooc() const;
  std::uint8_t DonneValeurAttribut447() const { return static_cast<std::uint8_t>(DonneValeurTrait447()); }

  // ---- Fixed words ------------------------------------------------------------
  // Inline: the parser's rule tests ask it millions of times a segment; the
  // word number rules out nearly every reading before the dictionary test.
  // A fixed word is also its other forms («il»: «ils», «elle», «elles»).
  bool EstMotFixe(NoMotFixe n) const {
    if (!lexie_ || n < 1 || n > kNbMotsFixes) return false;
    const std::int32_t no = lexie_->DonneNoMotStocke();  // a user lexeme fails the dictionary test anyway
    const EntreeMotFixe& e = TableMotsFixes[n];
    return (no == e.noMot || (e.nbAutresNos != 0 && EstAutreNoDuMotFixe(e, no))) && EstLexieDuDicoPrincipal();
  }
  // The reading's entry comes from the main dictionary.
  bool EstLexieDuDicoPrincipal() const;
  bool EstMotNousPronPers452OuNsPronPers453() const;
  bool EstMotNousPronPers1397OuNsPronPers1399() const;
  bool EstMotVousPronPers1404OuVsPronPers1406() const;

  // ---- Origin and state -------------------------------------------------------
  bool EstOrigine1() const { return origine_ == 1; }
  bool EstOrigine4() const { return origine_ == 4; }
  bool EstOrigine8() const { return origine_ == 8; }
  bool EstOrigine10Ou11() const { return origine_ == 10 || origine_ == 11; }
  bool EstOrigine10A12() const { return origine_ >= 10 && origine_ <= 12; }
  bool EstOrigine2(bool d) const { return OrigineOuEcart(origine_ == 2, d); }
  bool EstOrigine3(bool d) const { return OrigineOuEcart(origine_ == 3, d); }
  bool EstOrigine6(bool d) const { return OrigineOuEcart(origine_ == 6, d); }
  bool EstOrigine9(bool d) const { return OrigineOuEcart(origine_ == 9, d); }
  // The value of the lexeme's attribute 442 (0 without a lexeme).
  std::uint8_t DonneAttribut442() const;
  // The word's initial capital (of the typed text with surTexte, else of
  // the form) is not explained by its place (head of segment, inserted
  // segment), its traits, its case pattern or its lexeme's casing; with
  // avecDeuxPoints a colon right before it explains it too.
  bool EstMajusculeFautive(bool surTexte, bool avecDeuxPoints) const;
  bool EstOrigineEntre1Et5(bool d) const { return OrigineOuEcart(origine_ >= 1 && origine_ <= 5, d); }
  bool EstOrigineEntre1Et6(bool d) const { return OrigineOuEcart(origine_ >= 1 && origine_ <= 6, d); }
  bool EstOrigineEntre1Et9(bool d) const { return OrigineOuEcart(origine_ >= 1 && origine_ <= 9, d); }
  bool EstOrigineEntre1Et6Sauf4(bool d) const {
    return OrigineOuEcart(origine_ >= 1 && origine_ <= 6 && origine_ != 4, d);
  }
  // Doubtful for the neighbour searches.
  bool EstDouteux() const { return EstOrigineEntre1Et6(true) || EstOrigine10Ou11(); }
  bool EstNonElimine() const { return etat_ == 0; }
  bool EstEtatDifferentDe1() const { return etat_ != 1; }
  bool AAttributStyle(unsigned n) const;
  bool AAttributStyle0() const { return AAttributStyle(0); }
  bool AAttributStyle1() const { return AAttributStyle(1); }
  bool AAttributStyle2() const { return AAttributStyle(2); }
  bool AAttributStyle3() const { return AAttributStyle(3); }

  // ---- Weight -------------------------------------------------------------------
  void MetsPourcentage(std::uint8_t p) { pourcentage_ = p; }
  void MetsPourcentageMax() { pourcentage_ = 128; }
  void AppliquePourcentage(int n) { pourcentage_ = static_cast<std::uint8_t>(pourcentage_ * n / 100); }
  void MetsPourcentageEnCentiemes(int n) { pourcentage_ = static_cast<std::uint8_t>(n * 128 / 100); }
  void DivisePourcentage(int n);
  void RamenePourcentage(int n) { pourcentage_ = static_cast<std::uint8_t>(pourcentage_ * 128 / n); }
  void SauvePourcentage() { pourcentageSauve_ = pourcentage_; }
  void RestaurePourcentage();

  // ---- Setters and commit ---------------------------------------------------------
  void MarqueTraitLexical6(bool controleRefuse = false);
  void MetsTraitLexical7() { traitsLexicaux_.Mets(kMasqueTrait7, true); }
  virtual void EvalueChangementDeForme(const Mot* r);
  void EvalueChangementGeneral(const Mot* r);
  void CalculeSignaux();
  void RemplaceChaines(int debut, int fin);
  void MetsPositions(int debut, int fin) {
    MetsDebut(debut);
    MetsFin(fin);
  }
  void MetsCategorie(typCateg c);
  std::uint32_t MetsGenre(std::uint8_t g);
  void MetsForme(const kdt::ChaineN& t);
  void MetsTexte(const kdt::ChaineN& t);
  void MetsFormeSauvee(const kdt::ChaineN& t);
  // The clone of `r` is handed to `proprietaire`, which deletes it.
  void AttacheCopie(std::vector<std::unique_ptr<Mot>>& proprietaire, const Mot& r);
  virtual void MetsMorphoVerbe(std::uint8_t, std::uint8_t, std::uint8_t, std::uint8_t, std::uint8_t) {}
  std::uint32_t MetsNombre(std::uint8_t n);
  void AttacheValeur(bool drapeauObjet, void* valeur);
  void MetsEtat(int e);
  // Active again (state 0).
  void Reactive();
  void EnregistreEtat();
  virtual bool EstChangementDePersonneA() const { return false; }
  virtual bool EstChangementDePersonneB() const { return false; }

  // ---- Agreement changes ---------------------------------------------------------
  virtual void MetsGenreLex(std::uint8_t) {}
  virtual void MetsGenreSem(std::uint8_t v);
  virtual void ChangeModes(std::uint8_t) {}
  virtual void MetsNombreLex(std::uint8_t) {}
  virtual void MetsNombreSem(std::uint8_t v) { MetsNombreLex(v); }
  virtual void ChangePersonne(std::uint8_t) {}
  virtual void ChangeTemps(std::uint8_t) {}
  bool FinitParConsonneAdjectif() const;
  bool FinitParLAdjectif() const;
  bool FinitParCAdjectif() const;
  virtual void AccordeMorphoVerbe(std::uint8_t, std::uint8_t, std::uint8_t, std::uint8_t) {}
  // The lemma of the reading (its canonical form until inflection code exists).
  virtual kdt::ChaineN DonneLemme(std::uint32_t options = 0) const;
  // The abbreviated label of the dictionary form for the reading's category
  // (the category's label without a form).
  kdt::ChaineN DonneEtiquetteForme1() const;
  // The one-line description (label, lemma in markup, gender and number or
  // mode, tense and person, elision remarks) written to `sortie`. The markup
  // of the lemma by `type`: 3 " \vG"…"\vg", 11 " \vI"…"\vi", else «…».
  virtual kdt::ChaineN& DonneDescriptionMorpho(kdt::ChaineN& sortie, int type) const;

  // ---- Verb conjugation facts -------------------------------------------------
  virtual bool AFormePersonneNombre(std::uint8_t, std::uint8_t) const { return false; }
  virtual bool AParticipePasse() const { return false; }
  virtual bool AParticipePasseInvariable(int) const { return false; }
  // The participle can agree: no trait 3648 (its value to `valeur`) nor 2659,
  // not always invariable, not «aller» (mot_formes_verbales.cpp). The flag
  // is the callers' and does not change the answer.
  bool ParticipePeutSAccorder(bool drapeau = false, ValeurTrait* valeur = nullptr) const;
  // The verb's infinitive ends with "yer", "raire", "soir", "roire", "fuir",
  // "choir" or "iller" (forms in -yons, -yez); false for other readings.
  virtual bool InfinitifEnYOuIll() const { return false; }
  // The verb's infinitive ends with "ayer" and the reading lacks trait 4016;
  // false for other readings.
  virtual bool InfinitifEnAyer() const { return false; }
  // The verb's dictionary form is of the particular pronominal verbs (trait
  // 2671 and 1453, or trait 2066 without 2065); false for other readings.
  // The flag is the callers' and does not change the answer.
  virtual bool EstPronominalParticulier(bool) const { return false; }
  // For a verb reading, the verb's form for that inflection sounds like the
  // reading's own form; true without verb morphology. The two spellings are
  // compared without their silent endings (final s, t, x, d, and the mute e
  // after a vowel): «finit» sounds like «finie», not «met» like «mis».
  bool AFormeHomophone(std::uint8_t modes, std::uint8_t temps, std::uint8_t personnes, std::uint8_t nombre,
                       std::uint8_t genre) const;
  virtual bool SeConjugueAvecAvoir(bool* deux, bool optionA, bool optionB) const;
  virtual bool AMotCoocRelation1(std::uint32_t) const { return false; }
  virtual bool AMotCoocRelation8(std::uint32_t) const { return false; }
  virtual CoocDico* TrouveCoocAvecMot(ContexteAnalyse*, SArbre*, SArbre*, Mot*, std::int16_t, std::uint8_t*, bool) {
    return nullptr;
  }
  virtual void DonneAuxiliaires(int& drapeau, Mot*& auxiliaire, Mot*& autre) const;
  // The adjective reading (category 51) of the verb's masculine singular
  // past participle, kept when its dictionary form is marked
  // (EstFormeDicoMarquee), it has trait 987 and it is none of the fixed
  // words mettre, prendre, laisser, partir; caller-owned, or null.
  Mot* DonneParticipeAdjectif() const;
  // The verb in mood `modes` and tense `temps` with the reading's own
  // person, gender and number; the null text for other readings.
  kdt::ChaineN DonneFormeModeTemps(std::uint8_t modes, std::uint8_t temps) const;
  // A participle the verb-form confusion pass proposed for an infinitive
  // typed as it is spelt, of any group (not for a misspelt or unknown word
  // the spelling search read as one): the typed text is its infinitive.
  bool EstParticipePourInfinitifTape() const;
  // For «avoir» the same form (mood, tense, person, number) of «être», and
  // conversely; the null text for any other word.
  kdt::ChaineN DonneFormeAutreAuxiliaire() const;
  // Texts of inflected and conjugated forms; empty for readings without them.
  virtual bool Conjugue(kdt::ChaineN& texte, std::uint8_t, std::uint8_t, std::uint8_t, std::uint8_t, std::uint8_t,
                        std::uint32_t) const;
  virtual kdt::ChaineN DonneTexteSubstitut() const { return kdt::ChaineN("grrr!"); }

  // ---- Neighbour readings ------------------------------------------------------
  // A walker works only for a reading whose analyser is still on its sentence.
  bool PorteOuverte() const;
  Mot* TrouveMotADroiteSelonContexte(ContexteAnalyse* c, PredicatMotContexte p, bool excl, bool saut) const;
  Mot* TrouveMotADroiteSelonDonnees(void* d, void* o, PredicatMotDonnees p, bool excl, bool saut) const;
  Mot* TrouveMotADroiteSelonMot(Mot* ref, PredicatMotMot p, bool excl, bool saut) const;
  Mot* TrouveMotADroite(PredicatMot p, bool excl, bool saut) const;
  // The first reading to the right passing p, looked for over at most
  // portee × 1.5 (rounded down) positions that carry readings; portee 0: up
  // to the phrase's end. strict leaves the doubtful readings out. Null when
  // none.
  Mot* TrouveMotADroiteProche(PredicatMot p, bool strict, int portee) const;
  Mot* TrouveMotADroiteSelonFonction(const FonctionMot& p, bool excl, bool saut) const;
  Mot* TrouveMotAGaucheSelonDonnees(void* d, void* o, PredicatMotDonnees p, bool excl, bool saut) const;
  Mot* TrouveMotAGaucheSelonMot(Mot* ref, PredicatMotMot p, bool excl, bool saut) const;
  Mot* TrouveMotAGauche(PredicatMot p, bool excl, bool saut) const;
  Mot* TrouveMotAGaucheSelonRappel(PredicatMotRappel p, std::intptr_t v, bool excl, bool saut) const;
  Mot* TrouveMotAGaucheSelonFonction(const FonctionMot& p, bool excl, bool saut) const;
  void TrouveMotsAGauche(Mot** sorties[5], PredicatMot predicats[5], bool excl, bool saut) const;
  Mot* TrouveLectureDeCategorie(typCateg c, bool excl) const;

  // ---- What the parser asks of a reading -----------------------------------------
  // The lexeme has a fixed-structure table; the word may complete one.
  bool AStructuresFigees() const;
  bool AccepteStructureFigee() const;
  // The word's fixed-expression matcher for (tete, dependant): true when a
  // fixed structure is completed; fills o1 and the result's identifier and
  // attribute lists.
  bool EvalueStructureFigee(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant, Mot* motDependant,
                            const std::vector<int>& positions, int mode, bool* o1, AttributsNoeud* resultat);
  // The retained sub-segment placeholder (fixed word 622).
  bool EstSousSegmentRetenu() const;

  // ---- What the word checks of a complete tree set and raise ---------------------
  // The agreement-choice field (bits 28-29 of the agreement flags) and the
  // spelling-choice field (bits 28-29 of the morphological flags) := 1 or 2.
  void MetsChoixAccord1() { MetsChamp(drapeauxAccord_, 28, 3, 1); }
  void MetsChoixAccord2() { MetsChamp(drapeauxAccord_, 28, 3, 2); }
  bool EstChoixAccord1() const { return EstDrapeauAccord28Seul(); }
  bool EstChoixAccord2() const { return EstDrapeauAccord29Seul(); }
  void MetsChoixMorpho1() { MetsDrapeauMorpho28Seul(); }
  void MetsChoixMorpho2() { MetsDrapeauMorpho29Seul(); }
  // Morphological flag 4 := set, unless the reading lacks agreement flag 4
  // and a punctuation sign of dictionary trait 1234 stands on its left.
  void MetsDrapeauMorpho4SaufApresPonctuation();
  // The text takes the case of the written form: all capitals for case
  // state 2 (an abbreviation only when `toujours`), an initial capital for 6.
  void AppliqueCasseAuTexte(kdt::ChaineN& texte, bool toujours) const;
  // The user's personal alerts that concern the word (empty without any);
  // whether the word matches an alert's trigger word.
  std::vector<std::shared_ptr<AlertePerso>> DonneAlertesPerso() const;
  bool CorrespondAAlertePerso(const AlertePerso& alerte) const;
  // Raises on the word each personal alert of its node that is not of type 2
  // and that it matches, with the alert's suggestion.
  void DonneSuggestionAlertePerso(ContexteAnalyse* contexte, Maman* relation);
  // The usage and sense alerts of the word (told whether its node is an autonym).
  void ConstruitAlerteDeSens(ContexteAnalyse* contexte, Maman* relation, bool autonyme, bool option);
  // Hyphens of compounds, adverbs and verb-pronoun groups of the word.
  void TraiteTraitDUnion(ContexteAnalyse* contexte, Maman* relation, SArbre* noeud, bool complet);
  void VerifiePlurielChatain();
  // Raises Ortho_Rectif on the word.
  void SignaleGraphieRectifiee();
  // The co-occurrence conditions of the word's lexeme.
  void AppliqueConditionsCoocLexie(ContexteAnalyse* contexte, Maman* relation);
  // Same sense as the other word, which passes its own check (repetitions).
  bool AMemeSens(const Mot* autre) const;
  Mot* TrouveAutreLectureSelonCode(int code, PredicatMotCode p, bool excl) const;
  Mot* TrouveAutreLectureSelonReference(Mot* tiers, PredicatMotMot p, bool excl, bool inactifs) const;
  Mot* TrouveAutreLectureSelonMot(PredicatMotMot p, bool excl, bool inactifs) const;
  Mot* TrouveMotSelon(RefFonctionMot p, bool excl, bool inactifs) const;
  Mot* TrouveVariante(RefFonctionMot p, int portee, bool excl) const;
  Mot* TrouveLectureFinissantA(int debut, int fin, const FonctionMot& p, bool excl) const;
  Mot* TrouveMotEnglobant(RefFonctionMot p, bool excl, bool inactifs) const;
  // Readings covering this one, ending at most 10 positions after it, furthest end first.
  Mot* TrouveMotEnglobantDepuisDroite(const FonctionMot& p, bool excl) const;
  Mot* TrouveMotEnglobantSelonMot(PredicatMotMot p, bool excl) const;
  Mot* TrouveVarianteSelonMot(PredicatMotMot p, int portee, bool excl) const;
  void DonneMotsAPositionFinissantAvant(std::vector<Mot*>& liste, int position, int limite, const FonctionMot& p) const;
  Mot* TrouveMotAGaucheAvecRetour(const FonctionMot& p, Mot** retour, bool excl, bool saut) const;
  Mot* ChercheMotADroite(const FonctionMot& p, bool excl, int n) const;
  // Looks at no list by end below `limite` (a position where none can pass).
  Mot* ChercheMotAGauche(const FonctionMot& p, bool excl, int n, int limite = 0) const;
  // Position predicates.
  bool EstEnDebutDePhrase(bool saut) const;
  bool EstEnFinDePhrase(ContexteAnalyse* contexte) const;
  bool EstEnTete() const;
  bool EstEnFinDeSegment() const;
  bool EstEnDebutDeSegment() const;
  bool ADrapeauJeton11AuDebut() const;
  bool ADrapeauJeton10AFin() const;
  int DonneNbBlancsAvant() const;
  void AppliqueAuxLecturesMemePosition(const FonctionMot& test, const std::function<void(Mot*)>& action) const;
  bool EstApresGuillemetOuvrant() const;

  // ---- Elision and euphony (mot_elision.cpp) --------------------------------------
  // Morphological flag 2 as first set (bit 2 of the committed flag word).
  bool EstDrapeauMorpho2Orig() const { return EstDrapeauAccord2(); }
  // The form is the elided spelling (ending with an apostrophe) of a word of
  // trait 1228, or the masculine euphonic spelling («cet», «bel», «nouvel»,
  // «vieil», «fol», «mol») of a word of trait 19, or «mon», «ton», «son» of a
  // word of trait 18 (the feminine euphonic forms): what flag 2 records.
  bool EstFormeElideeOuEuphonique() const;
  // A preceding article or preposition elides before this reading: it begins
  // with a vowel or a mute h (an aspirated h, trait 1230, or «onze», «oui»…
  // block it; trait 3461 allows it before a consonant); signs, numbers in
  // digits and identifiers (categories 69-84 … of digit forms) do not.
  bool PermetElision() const;
  // The reading blocks the elision of the word before it.
  bool EmpecheElision() const { return !PermetElision(); }
  // The reading neither makes the word before it elide nor blocks its elision.
  bool EstNeutrePourElision() const;
  // «lorsque», «puisque», «quoique» or dictionary trait 1062.
  bool EstLorsqueEtCie() const;
  // A correction changed the reading in a way that changes whether the
  // preceding word elides before it (an occurrence of Conf_Clit_Y_PPS_IL).
  bool ChangementAffectantLElision() const;
  // The form is longer than three characters and begins with «il» then a blank or «s».
  bool CommenceParIl() const;
  // A singular determiner whose full form has an elided or euphonic form
  // (le, la, ce, ma, ta, sa, mon, ton, son, du partitive «de»).
  bool EstDeterminantElidable() const;
  // The reading ends its segment or is followed by a separator.
  bool EstEnFinDeSegmentOuAvantSeparateur() const;
  // The form bears an initial capital (all capitals with `tout`) that
  // neither the lexeme nor a sentence start justifies.
  bool AMajusculeInattendue(bool tout, bool option) const;
  // The reading is written with an initial capital that nothing justifies:
  // its dictionary form begins in lower case, it does not start its sentence
  // or segment, it is not written all in capitals (a passage or an acronym),
  // it lacks traits 1318 and 1182 and is not of category 84 or 93. The
  // option is the caller's and does not change the answer.
  bool DoitPrendreMajuscule(bool option) const;

  // ---- Surface checks of the adjacent-word walk (defined with the checks, verifications/) ----
  // The next word F was changed by a correction: the elision verdict on this
  // word becomes AccordMotSuivantModifiay_PasEuphonie (when `marque`).
  void SignaleMotSuivantModifie(Mot* f, bool marque);
  // «on» after a conjunction or relative word (this word), not before l…: AlerteConfOnLOn on F.
  void VerifieOnApresConjonction(Mot* f, Mot* g);
  // A comma missing before «etc.», «mais» or «car» (the next word W2).
  void VerifieVirguleRequise(Mot* w2, bool complet);
  // This word is a comma before a sign that excludes it.
  bool EstVirguleAvantSigne(Mot* w2) const;
  // W2 is a comma after this word, a sign that excludes it.
  bool EstSigneAvantVirgule(Mot* w2) const;
  // This preposition before D: a missing contraction («de le» → «du»), or
  // the contraction marks withdrawn when D is not a contracting article.
  void VerifieContraction(Mot* d);
  // Sets the opening kind (the lexeme's indicator: 0 opening, 2 closing, 1
  // neither) of a quotation-mark (176) or dash (188) reading from its token's
  // twin in the phrase; other readings are left alone.
  void CalculeOuverture();
  bool EstAvantGuillemetFermant() const;
  bool MetsDrapeauMorpho4SelonGauche(Mot** trouve);
  bool ALectureJumelle() const;
  bool EstEntreGuillemets() const;
  bool EstEncadreParJumeaux() const;
  bool EstAutonyme(bool direct) const;
  // The reading may stand as an autonym: an active reading framed as a
  // citation (EstAutonyme(false)), neither a sign (176-197), an autonym or
  // sentence segment itself (724, 725, 727), nor a reading of a span that
  // already has an active autonym reading.
  bool EstAutonymePossible() const;
  // The reading stands as a citation (its autonym test, with the same flag).
  bool EstCite(bool direct) const { return EstAutonyme(direct); }
  bool EstHorsItalique() const;
  bool EstSegmentFormate(unsigned genre, bool drapeau) const;
  bool EstSegmentFormate1(bool d) const { return EstSegmentFormate(1, d); }
  bool EstSegmentFormate2() const { return EstSegmentFormate(2, false); }

  // ---- Proper-noun candidates (state 8 of the lexical analyser) ------------------------
  // The reading asks for an added proper-noun reading over its span; `score`
  // receives that reading's percentage (128, lowered by the weighting with
  // `avecPonderation`, which may also set this reading's own percentage).
  bool DemandeLectureNomPropre(ContexteAnalyse* contexte, std::uint8_t& score, bool avecPonderation);
  // A number, or a short capitalised grammatical word, that may also be a name.
  bool EstNombreOuSiglePouvantEtreNomPropre() const;
  // The reading may not stand as a proper noun.
  bool EstExcluDesNomsPropres() const;
  // Lowers the score of the added proper-noun reading by the neighbours.
  void PondereLectureNomPropre(std::uint8_t& score);
  // An adjective or past participle that may also be a name.
  bool AdjectifPeutEtreNomPropre() const;

  // ---- Questions of the lexical analyser's gate and passes (mot_controles.cpp) --------
  // Traits 337 (its value to `valeur`), 338, 339 or 345; with `avecSymbole`
  // a symbol too.
  bool EstAbreviation(bool avecSymbole = false, ValeurTrait* valeur = nullptr) const;
  // Trait 346 or 3184.
  bool EstSymbole() const { return ATrait(346) || ATrait(3184); }
  // The form is an e-mail address.
  bool EstAdresseElectronique() const;
  // Trait 345, 450 or 458, or an abbreviation or symbol.
  bool EstSigleOuAbreviation() const;
  // Case pattern 2 and a lexeme text of two letters, with or without dots
  // («UE», «U.E.»).
  bool EstSigleDeDeuxLettres() const;
  // Inflection information `code` of the lexeme (value to `valeur`); none for
  // a reading with lexical traits 33-36.
  bool DonneInfoFlexion(std::uint16_t code, bool strict = false, ValeurTrait* valeur = nullptr) const;

  // ---- Reading tests of the disambiguation passes ----------------------------------------
  // The lexeme carries its exclusion mark.
  bool EstLexieExclue() const;
  // A numeral, number or noun of quantity (71, 69, 76) other than the fixed
  // word «un» (numeral) whose numeric value is not 1.
  bool EstQuantiteNonUnitaire() const;
  // The value 1 to 6 of the form's attribute 442 as one of the bits 1, 2, 4,
  // 8, 16, 32; 0 for a reading without morphology.
  int DonneBitAttribut442() const;
  // False for readings of category 84, readings with trait 1229 and number
  // words of the reading class; true otherwise.
  bool EstLectureOrdinaire() const;
  // Imposes gender 1 or 2 on the reading when its gender allows it.
  void FixeGenre(int genre);
  // Sets the two-bit morphological field at bit 12 of the first flag word.
  void MetsChampMorpho12(int valeur);
  // The lexical traits meet the usage-mark mask; else the first of the usage
  // traits (105, 4289, 3167, 106, 3168, 107, 108, 111, 3172, 58, 3153, 3159,
  // 112) the linked reading carries equals `code` (any of them for 0); false
  // without a linked reading.
  bool AMarqueLiee(std::uint16_t code) const;
  // The reading's dictionary form passes its qualification test.
  bool EstFormeDicoQualifiee() const;
  // The reading has `trait` and one of the argument records of its dictionary
  // word for it matches `cle`, `code` and `type` and accepts `mot` as a
  // complement of kind `genre`.
  bool AArgumentCompatible(typTrait trait, const Mot* mot, int genre, std::uint16_t code, std::uint16_t type,
                           typTrait cle) const;
  // A verb reading whose construction table accepts `code` with kind `genre`;
  // false for other readings.
  bool AccepteConstruction(int genre, std::uint16_t code) const;
  // The numeric value of a dictionary trait of the reading (0 without it).
  int DonneValeurTraitNumerique(typTrait trait) const;
  // The combinations dictionary scores above 0 the reading combined with
  // `autre` (its word number), with `autre` and the link word `lien`, or with
  // fixed word `motFixe`, in that category and relation.
  bool ACombiAvecMot(const Mot* autre, std::uint16_t categorie, std::uint16_t relation) const;
  bool ACombiAvecTexte(const Mot* autre, std::uint16_t categorie, std::uint16_t relation,
                                 const Mot* lien) const;
  bool ACombiAvecMotFixe(int motFixe, std::uint16_t categorie, std::uint16_t relation) const;
  // The word's usage value (the signed byte of its dictionary record, read
  // once by the lexeme; 0 when the dictionary records none); lexemes with
  // flag 5 answer 30 when asked `avecDrapeau`, else -1; -1 without a form.
  int DonneFrequence(bool avecDrapeau) const;
  // An adjective lexeme whose form serves both numbers of one gender (its
  // inflections hold 17 and 18, or 19 and 20): invariable in number.
  bool TesteLexieE() const;
  // With lexical trait 25, the typed text differs from the form inside its
  // stem (the ending left aside), not only in its ending.
  bool EstEcartDansRadical() const;
  // Another active reading of the same span is of the category: that reading
  // and its presumed-form identifier (0 when none) to the outputs.
  bool EstIdentificateurPossible(typCateg categorie, Mot** lecture = nullptr, std::uint32_t* ident = nullptr) const;
  bool EstLexieDrapeau3() const { return lexie_ && lexie_->EstDrapeau3(); }
  // Lexeme flag 58 (the marked quotation marks).
  bool EstLexieGuillemetMarque() const { return lexie_ && lexie_->ADrapeau(58); }
  // The form's variant byte.
  bool TesteFormeDico1() const;
  // The reading has a dictionary form (a word the dictionary knows, not a
  // guessed or unknown one).
  bool TesteFormeDico() const;
  // A property `code` of the reading's dictionary form information.
  bool TesteInfoFormeDico(int code) const;
  // The dictionary look-up of the reading goes through its linked reading.
  bool PrefereLectureLiee() const;
  // The second linked reading, or null.
  Mot* DonneMotLieSecond() const;
  // Raises the specific detection of a misspelt inflection (wrong ending of a
  // conjugated or plural form) when the reading explains one; true if raised.
  bool SignaleFormeFautive();
  // A regional trait active in the user's region.
  bool EstRegionalismeActif() const;
  // A regional trait (with no trait text) of the region of reglages.auteur.region.
  bool ATraitRegionalDeLaRegionChoisie() const;
  // A nominal category (nouns, adjectives, names and the assimilated 42,
  // 43, 208, 726, 727) without trait 58 nor a regional variant trait of the
  // region.
  bool EstNominalSansVariante() const;
  // Typed text and form of equal length that differ only by a hyphen typed
  // as a blank or the reverse.
  bool DiffereParTiretOuBlanc() const;
  // The lexeme's text holds a hyphen.
  bool EstLexieAvecTiret() const { return FormeCanoniqueContientCar(u'-'); }
  // The regional or context-bound attributes of the form (EstRegionalSelonReglages).
  bool TesteLexieContexte() const { return EstRegionalSelonReglages(); }
  // Lexical trait 25, and the typed text is the form but for capitals typed
  // without their accent.
  bool DiffereParMajusculesSansAccent() const;
  // The reading's case passes EstCasseConforme, its form and typed text have
  // the same length and differ beyond case, and at some index the form has an
  // accented letter that is the typed letter once both are lower-cased and
  // the accent removed (typed «ete» or «eté» for «été»).
  bool DifferenceAccentSeule() const;
  // Typed text and form of equal length differ both by the case of a letter
  // and by a hyphen typed as a space or the reverse.
  bool DiffereParCasseEtTiret() const;
  // Case errors of the typed text against the form's dictionary case
  // (chaineling::EvalueErreurCasse) to `erreurs`; `garderCasse` is cleared
  // when there is one (the tokens do not keep their typed case).
  void CalculeErreursCasse(bool& garderCasse, int& erreurs) const;
  // The typed text begins with a capital that the position explains: at the
  // start of a sentence (`saut`: as EstEnDebutDePhrase) or, with
  // `apresDeuxPoints`, right after a colon.
  bool TesteMajusculeInitiale(bool saut, bool apresDeuxPoints) const;
  // Another active reading of the same span (not this one) has the category.
  bool AAutreLectureDeCategorie(typCateg c) const;
  // The reading's own answers when its node's features do not settle the
  // question: gender and number compatible with the masks (`sortie`, when
  // given, tells how); agreeable in the tense, mode, person, number and
  // gender masks; the agreement code's test A of a word out of a participle.
  bool EstGenreNombreCompatible(std::uint8_t genre, std::uint8_t nombre, std::uint8_t* sortie) const;
  bool EstAccordableEn(std::uint8_t temps, std::uint8_t modes, std::uint8_t personnes, std::uint8_t nombre,
                       std::uint8_t genre) const;
  bool TesteHorsParticipeA() const;
  // The agreement code's test B: the reading, singular or plural, has a form
  // of the other number that is written otherwise («chat», «chats»; not
  // «souris», «gros», nor a conjugated verb); EstEcritPareilAuxDeuxNombres:
  // one whose other number is known and written alike («gros», «souris»).
  // -1 when neither applies (no number or both, a conjugated verb, no form
  // known for the other number), 0 written alike, 1 written otherwise.
  int CompareAutreNombre() const;
  bool TesteHorsParticipeB() const { return CompareAutreNombre() == 1; }
  bool EstEcritPareilAuxDeuxNombres() const { return CompareAutreNombre() == 0; }
  // The integer value of dictionary trait `code` is not 0.
  bool TesteValeurTrait(typTrait code) const { return ValeurEntiereAttribut(code) != 0; }
  // A corrected plural in -ux typed -ls over a base form in -l.
  bool EstPlurielEnAlsPourAux() const;
  // A correction whose typed text is its form (which does not end like a
  // plural) followed by «s».
  bool EstFormePlusS() const;
  // Trait 4223 and the typed text reads as the word (a spelling of its
  // lexeme, in capitals with trait 1131) followed by a plural «s».
  bool EstSigleAvecS() const;
  // Plural «s» typed after a word that takes none (bit 12 of the fourth flag word).
  bool EstDrapeauPlurielS() const { return (drapeauxEtat_ >> 12) & 1; }
  void MetsDrapeauPlurielS(bool o = true) { MetsBit16(12, o); }
  // Gender then number of `autre`, where this reading may vary in them.
  void CopieGenreNombre(const Mot* autre);
  // Options of the inflected forms: 4096 traditional only, 64 rectified
  // only, 0 otherwise.
  std::uint32_t DonneOptionsGraphie() const;
  // The form of the reading's word for the features; the reading's own form
  // when they are its own (not the euphonic «son» asked in the feminine
  // before a consonant: «sa»), empty when no form is known for them.
  kdt::ChaineN DonneFormeFlechie(std::uint8_t modes, std::uint8_t temps, std::uint8_t personnes, std::uint8_t genre,
                                 std::uint8_t nombre, std::uint32_t options) const;
  // The form rebuilt from the reading's features, else from `autre`'s.
  void RegenereForme(const Mot* autre);
  // After a change of morphology: decides the regeneration mark
  // (EvalueChangementDeForme), then, when it is set, rebuilds the form from the
  // reading's own features with the case of the text as typed. A verb is
  // conjugated from all its masks, between two euphony checks against
  // `suivant` (none without a context). A reading with gender and number
  // whose gender or number changed takes the lexeme's form for them; other
  // readings keep their form.
  virtual void RegenereForme(ContexteAnalyse* contexte, Mot* suivant, bool accepte);
  // The euphony check of a verb form against the next word; nothing for
  // other readings.
  virtual void VerifieEuphonie(ContexteAnalyse*, Mot*, bool, bool) {}
  // Variant marks: 0x10 set aside (flags 25, 26, context traits, regional
  // variant traits), 0x800 trait 971, 0x08 lexeme flag 5, 0x100 an exact
  // reading; `etiquette`, when given, is emptied where no label applies.
  std::uint32_t DonneMarquesVariante(kdt::ChaineN* etiquette = nullptr) const;

  // ---- Lexeme and form answers of the isolated-text ordering, the fixed-word
  // and word-number readings and the lattice completion (mot_lecture_isolee.cpp)
  // The dictionary form is not offered in sentence analysis (word flag 0x2
  // without form flag 0x2000).
  bool EstHorsPhrase() const;
  // Flags of the dictionary word of the lexeme's form: none of 0x2000404 /
  // bit 6 (0x40).
  bool EstFormeDicoOrdinaire() const;
  bool EstFormeDicoDrapeau6() const;
  // The lexeme's own number: its word number.
  std::int32_t DonneNoLexie() const { return DonneNoMot(); }
  // The lexeme's 16-bit code (its form class).
  std::uint16_t DonneCodeLexie() const { return DonneClasseForme(); }
  // The lexeme's category, 67 read as the reading's own, 46 as 45, 38 as 35.
  typCateg DonneCategorieAffichee() const;
  // Text after the typed text (an introducing word split off), and the long
  // text: the leading text, the typed text, and the text after it behind a blank.
  const kdt::ChaineN& DonneTexteSuivant() const { return texteSuivant_; }
  void MetsTexteSuivant(const kdt::ChaineN& t) { texteSuivant_ = t; }
  // The leading text split off an isolated text («l’»), and the introducing
  // word split off after it (the trailing text) with its kind (0-7).
  const kdt::ChaineN& DonneTexteAttache() const { return texteAttache_; }
  void AttacheTexte(const kdt::ChaineN& t) { texteAttache_ = t; }
  void AttacheMotIntroducteur(const kdt::ChaineN& t, std::uint8_t type) {
    texteSuivant_ = t;
    typeMotIntroducteur_ = type;
  }
  std::uint8_t DonneTypeMotIntroducteur() const { return typeMotIntroducteur_; }
  kdt::ChaineN DonneTexteEtendu() const;
  // The form or the long text equals `texte` under the comparison mode.
  bool CorrespondATexte(const kdt::ChaineN& texte, int mode) const;
  // A new reading of the word's spelling variant (the text of attribute 49,
  // looked up with the analyser; the reading of the same word number, else
  // the first), else a copy of this one; caller-owned.
  Mot* CreeMotSelonVariante(RelaisAnalex* analex, int typeAnalyse) const;
  // A new reading of the word that a dictionary trait designates (the text
  // of its value, looked up with the analyser; the first active reading of
  // this reading's category, else the first active one); caller-owned, or
  // null when the trait has no text or the text no reading.
  Mot* CreeMotDeTrait(RelaisAnalex* analex, typTrait trait) const;
  // The byte of a word information, kept by the lexeme.
  void TransmetsDrapeauLexie(std::uint8_t v) {
    if (lexie_) lexie_->MetsIndicateur(v);
  }

  // ---- Preferences between two readings of one start (mot_preferences.cpp) -----------
  // Spelling marks: rectified (morpho bit 29), traditional (bit 28), and
  // each without the other.
  bool EstGraphieRectifiee() const { return BitMorpho(29); }
  bool EstGraphieTraditionnelle() const { return BitMorpho(28); }
  bool EstGraphieRectifieeSeulement() const { return EstDrapeauMorpho29Seul(); }
  bool EstGraphieTraditionnelleSeulement() const { return EstDrapeauMorpho28Seul(); }
  // A prefix reading (category 2) whose rectified spelling the user's choice
  // reglages.rectification.choixRectificationOrthographe (at 1, imposed)
  // asks for: trait 3460 without 991, else trait 1376 without 972.
  bool EstPrefixeEnGraphieRectifiee() const;
  // This reading is better than `b`: lower spelling distance, then the case
  // mark (trait 20), then the variant mark (trait 25), then no diacritic mark
  // (trait 42); all equal: the case mark.
  bool EstPreferableA(const Mot* b) const;
  // Equal distances, equal traits 20 and 25, and (a distance, or equal flag 25).
  bool AMemesTraitsQue(const Mot* b) const;
  // A rectified-only reading beside one that is not, when the user favours
  // the rectified spelling (`rectifiee`, ReglagesFR::EstOrthographeRectifiee),
  // or the reverse.
  bool ConvientMieuxAuxRectifications(const Mot* b, bool rectifiee) const;
  // The typed text's ending among «ées», «ée», «és», «é», «x», «s» (the first
  // that matches, ignoring case) is also the form's; false when none matches.
  bool GardeTerminaisonEcrite() const;
  // Language-model score of the sentence with `texte` (empty: the reading's
  // form) in place of the reading's tokens; 0 without an analyser.
  double CalculeScoreModeleDeLangue(const kdt::ChaineN& texte) const;
  // State flag 11: a guessed participle that also reads as finite forms.
  bool EstDrapeauEtat11() const { return (drapeauxEtat_ >> 11) & 1; }
  void MetsDrapeauEtat11(bool o) { MetsBit16(11, o); }
  // A presumed reading that raises no unknown-word detection: none so far.
  bool EstExclueDeMotInconnu() const { return false; }

  // ---- Words and texts that the confusion and error messages cite (mot_citations.cpp) ----
  // The infinitive of a verb reading (its canonical form); the null string
  // for any other reading. Returns `sortie`.
  virtual kdt::ChaineN& DonneInfinitif(kdt::ChaineN& sortie) const;
  // The singular form in the reading's own gender; the null string for
  // plain and verb readings.
  virtual kdt::ChaineN& DonneFormeSinguliere(kdt::ChaineN& sortie) const;
  // A short description of the reading: the display text of its first
  // abbreviation, symbol, figure or usage trait (the regional traits 3167,
  // 3168 and 105 with `avecRegionaux`, trait 3195 first with `figureDAbord`),
  // else the grammatical description of its dictionary form; may be empty.
  kdt::ChaineN& DonneDescriptionCourte(kdt::ChaineN& sortie, bool avecRegionaux, bool figureDAbord) const;
  // `texte` as a cited word ("\vG" … "\vg"), or a link to the word's
  // dictionary entry where one can be made (never `simple`).
  kdt::ChaineN& DonneLienMot(kdt::ChaineN& sortie, const kdt::ChaineN& texte, bool simple) const;
  // The anglicism is reported as an error in the analysis context (else as an alert).
  bool EstAnglicismeFautif(const void* contexte) const;
  // The anglicism reading may give way to its French word in the context.
  bool EstAnglicismeARemplacer(ContexteAnalyse* contexte) const;
  // A capital that neither the sentence start nor the segment start explains.
  bool EstMajusculeSignificative() const;

  // ---- Transfer between readings ---------------------------------------------------
  virtual void TransfereInfoEntreMots(Mot* r, bool sansMorpho);
  // `controleRefuse`: the correction control's first answer.
  Mot* RemplaceParMot(Mot* m, bool controleRefuse = false);
  // A new reading of fixed word n with category c over this one's span and
  // typed text, owned by the analyser; a reading of gender and number shows
  // the form of those it took from this one.
  Mot* RemplaceParMotFixe(NoMotFixe n, typCateg c);
  // The reading of the full form of an abbreviation, acronym or symbol: the
  // value text of the first of traits 337, 338, 339, 345, 346, 3184 the
  // reading has that reads as a word of the same category, transferred from
  // this one (kept by the analyser); the reading itself when none does.
  Mot* RemplaceParFormePleine();
  // A new reading, owned by the caller, of the word that the value text of
  // trait `code` names (346: a symbol's long form), in the reading's
  // category; null without the trait or when no such word reads.
  Mot* CreeMotSelonTrait(typTrait code) const;
  // The reading's standard counterpart (an abbreviation's full word), not
  // owned by the caller; null when none is recorded.
  Mot* DonneMotStandard() const;

  // ---- Blanks, texts and positions read by the surface checks (mot_surface.cpp) ------------
  // The blanks after the reading as first typed (the committed count, 0-3).
  std::uint8_t DonneNbBlancsApresOrig() const { return (drapeauxAccord_ >> 30) & 3; }
  // The blanks typed after the token before the reading; 0 at token 0 or
  // outside the analyser's sentence.
  int DonneNbBlancsOrigAvant() const;
  // The blanks typed after the reading's last token hold a line break.
  bool BlancsSuivantsIncluentRetour() const;
  // The first character of the token after the reading; 0 when none.
  char16_t PremierCarApres() const;
  // The form ends with the text.
  bool TerminePar(std::u16string_view fin) const;
  // The form's last character is an apostrophe (UniCaractere::EstApostrophe).
  bool FinitParApostrophe() const;
  // The form is made of digits only (false when empty).
  bool NeContientQueDesChiffres() const;
  // Category 170, 126, 125, 19 or 32; the second also 58 (exclamative determiner).
  bool EstCategorieDuGroupeQue() const;
  bool EstCategorieDuGroupeQueOuDeterminantExclamatif() const;
  // The base form: the infinitive of a verb, else the canonical form (the
  // variant is accepted for the callers; there is one base form).
  void DonneTexteLemme(kdt::ChaineN& sortie, int variante) const;
  // The full label of the reading's category and, when asked, its gender
  // code (2241 masculine, 2242 feminine).
  void DonneNomCategorie(kdt::ChaineN& sortie, std::uint16_t* genre) const;
  // The description of a proper noun from the codes in list order (1783,
  // 1726, 1213, 1524, 1811, 1647, 1774, 1532, 1692); the mode is accepted
  // for the callers. Appended to `sortie`.
  void ComposeDescriptionNomPropre(kdt::ChaineN& sortie, const std::vector<std::uint16_t>& codes, int mode) const;

  // ---- Inflected forms and form lists (mot_formes_flechies.cpp) -----------------------------
  // The form of the reading's word in another gender or number (the null
  // string where none is known): nouns and adjectives are inflected, a
  // participle gives its past participle, a reading without gender nothing.
  // Options: the inflection options (64 rectified, 4096 traditional).
  kdt::ChaineN DonneFormeGenreNombre(std::uint8_t genre, std::uint8_t nombre, std::uint32_t options) const;
  // Gender 2 in `nombre` (a participle: the feminine singular).
  kdt::ChaineN DonneFormeFeminin(std::uint8_t nombre, std::uint32_t options) const;
  kdt::ChaineN DonneFormeMasculinSingulier() const;
  // The reading's gender in the plural / singular; the null string for verbs.
  kdt::ChaineN DonneFormePluriel() const;
  kdt::ChaineN DonneFormeSingulier() const;
  // The other gender (1 and 2 swapped) in the reading's number; the null
  // string for a reading of both genders or of none. `drapeau` adds option 1.
  kdt::ChaineN DonneFormeAutreGenre(std::uint32_t options, bool drapeau) const;
  // One entry a dictionary trait links the reading to: a word number and the
  // relation's kind (2: the other-gender word of a noun).
  struct EntreeTraitLie {
    int noMot = 0;
    int type = 0;
  };
  // The entries that dictionary trait `code` of the reading links to,
  // appended to `sortie`. Our lexicon keeps both genders of a noun as forms
  // of one word: trait 4995 links to that word itself, with kind 2; the other
  // traits link to nothing.
  void DonneValeursTrait(typTrait code, std::vector<EntreeTraitLie>& sortie) const;
  // On a noun reading: `candidat` is no other-gender variant of it (trait
  // 2028 or 4277, below 77 %, the same gender or this reading of both, the
  // same form, or already a proposal of origin 4).
  bool RefuseVarianteDeGenre(const Mot* candidat) const;
  // Appends to `formes` each form of the word not yet there (alternatives
  // written "a/b" split, apostrophes as ’): the four genders and numbers of
  // a noun or adjective, the 51 verb forms of a verb, else the canonical form.
  void AjouteToutesFormes(std::vector<kdt::ChaineN>& formes) const;
  void AjouteFormesGenreNombre(std::vector<kdt::ChaineN>& formes, std::uint8_t genre, std::uint8_t nombre,
                               std::uint32_t options) const;
  void AjouteFormesConjuguees(std::vector<kdt::ChaineN>& formes, std::uint8_t modes, std::uint8_t temps,
                              std::uint8_t personnes, std::uint8_t genre, std::uint8_t nombre,
                              std::uint32_t options) const;

  // ---- Texts, contractions and case of a reading (mot_textes_contractions.cpp) --------------
  // Form and typed text of one length, differing only where one has a
  // hyphen and the other a blank.
  bool TexteEgalFormeSaufTraits() const;
  // Form and typed text of one non-zero length whose differences hold both
  // a difference of case only and a hyphen/blank exchange.
  bool TexteDiffereParCasseEtTraits() const;
  // Lexical trait 25, form equal to the typed text under option 2, and the
  // typed capitals carry no accent where the form is not lower case.
  bool TexteEnCapitalesSansAccent() const;
  // Each comma or point of the canonical text is followed by exactly "000".
  bool FormeATroisZerosApresSeparateurs() const;
  // The blanks after the word: their count of U+00A0 (type 1), of the
  // user's thin space (type 2) or of U+0020.
  kdt::ChaineN DonneBlancsApres() const;
  // This preposition («à», «de») contracted with `article`: «du», «des»,
  // «dudit», «au», «auxdites»…, set as the form of both; nothing without an
  // article or with first-flag bit 1.
  void ContracteAvecArticle(Mot* article);
  // An item of one of the traits 337, 338, 339, 345, 346, 3184 (tried in
  // that order) begins with the lemma of `r` (options 4096).
  bool EstAbreviationDe(const Mot& r) const;
  // The form from `position` re-cased after the case pattern of the typed
  // text and the lexeme's casing code; with `tousTextes` the typed text and
  // the saved form too.
  void RestaureCasseFin(std::uint32_t position, bool tousTextes);
  // Trait 1131 or 1420, or trait 4308 outside the Québec/Canada region.
  bool ATrait1131Ou1420Ou4308HorsQuebec() const;

  // ---- Lemma, labels and trait texts (mot_lemmes_etiquettes.cpp) -----------------------------
  // The lemma for the inflection code: a verb's infinitive conjugated with
  // the code as options (the canonical form when empty or when the lexeme
  // stands for the verb); other readings as DonneLemme.
  kdt::ChaineN DonneLemmeOptions(std::uint16_t code) const;
  // A verb's DonneLemme with option 0; empty for other readings.
  kdt::ChaineN DonneLemmeVerbal() const;
  // The dictionary form's label for the reading's category (with gender
  // `a`, number `b`, inflections `c`), in label form 0 (short) or 2 (full);
  // the category's label without a form.
  kdt::ChaineN DonneEtiquetteForme0(bool a, bool b, bool c) const;
  kdt::ChaineN DonneEtiquetteForme2(bool a, bool b, bool c) const;
  kdt::ChaineN DonneEtiquetteForme0Complete() const { return DonneEtiquetteForme0(false, false, true); }
  // The full label, and the category name's gender (2241, 2242) when asked.
  kdt::ChaineN DonneEtiquetteEtGenre(std::uint16_t* genre) const;
  // The value text of a dictionary trait with separator kind `mode` (7
  // separates items by U+000B); the null text without the trait.
  kdt::ChaineN DonneTexteTraitComplet(typTrait code, int mode, bool a, bool b) const;
  // The same text of kind `mode` written into `sortie` (its buffer, or a kept
  // one of the thread); false, `sortie` as it was, without the trait.
  bool EcritTexteTrait(typTrait code, int mode, kdt::ChaineN& sortie) const;
  kdt::ChaineN DonneTexteTrait(typTrait code, int option) const {
    return DonneTexteTraitComplet(code, 3, option, false);
  }
  kdt::ChaineN DonneTexteTraitMode5(typTrait code) const { return DonneTexteTraitComplet(code, 5, false, false); }
  // The first item of the trait's value, the null text without the trait.
  kdt::ChaineN DonnePremierElementTrait(typTrait code) const;
  // The lexeme's descriptive text (its gloss) of kind 3 with options `a`
  // (gender) and `b` (region), for the reading's user context; the null
  // text without a lexeme.
  kdt::ChaineN DonneTexteDescriptifLexeme(bool a, bool b) const;
  // The value of the first of the traits 58, 3153, 3159 the reading has,
  // when it is not empty; else the lemma for the code.
  kdt::ChaineN DonneTexteTraitOuLemme(std::uint16_t code) const;
  // The form inflected with the reading's own features, in the rectified
  // (options 68) or traditional (4100) spelling.
  kdt::ChaineN DonneFormeFlechieRectifiee() const;
  kdt::ChaineN DonneFormeFlechieTraditionnelle() const;
  // The analyser's two texts around the typed text: texteAnalyse, the
  // typed text, a blank, texteAnalyseBis.
  kdt::ChaineN DonneChainesDiagnostic() const;
  // The form becomes the text with its blanks consolidated; the lexeme's
  // canonical form and text too (option 1).
  void MetsFormeEtLexie(const kdt::ChaineN& texte);
  // The form becomes DonneLemmeOptions(code | options) (blanks consolidated),
  // and the saved form the same, lower-cased when it is in capitals only.
  void MetsFormeFlechie(std::uint16_t code, std::uint32_t options);
  // An adjective or noun reading inflected for gender and number through
  // its lexeme (ligatures kept as in the saved form; the typed text when
  // nothing comes); readings with lexical trait 54 or 86 rebuild their form
  // with their trait text unless `sansSuffixe`. Other readings: `sortie`
  // emptied. `liste` (may be null) receives every spelling.
  void Flechit(std::uint8_t genre, std::uint8_t nombre, std::uint8_t mode, std::uint8_t demande, std::uint32_t options,
               kdt::ChaineN& sortie, std::vector<kdt::ChaineN>* liste, bool sansForcage, bool sansSuffixe);

  // ---- Numbers written in digits (mot_nombres.cpp) -------------------------------------------
  // A number of category 69 whose single comma or point may separate
  // decimals or thousands (1,500; 2.125).
  bool EstNombreASeparateurAmbigu() const;
  bool ASeparateurDecimal() const;
  bool ASeparateurDeMilliers() const;
  // For a number of category 69 or 73 without lexical trait 28: the
  // position in the form of its decimal separator (with lexical trait 24)
  // and of an ordinal's letter suffix, -1 when none. False for other readings.
  bool DecoupeNombre(int* separateur, int* suffixe) const;
  // The digits of the form after / before the separator (all the digits
  // without one; no decimals then).
  kdt::ChaineN DonnePartieDecimale() const;
  kdt::ChaineN DonnePartieEntiere() const;
  // The form rewritten with the new digits and decimals in the number's
  // own format (separators kept or chosen by the settings); the numeric
  // value and lexical trait 24 follow.
  void MetsValeurNombre(const kdt::ChaineN& chiffres, const kdt::ChaineN& decimales);

  // ---- Identity and related readings (mot_identite.cpp) --------------------------------------
  // The dictionary word flags of the form hold a bit of 0x2000004 or both
  // bits of 0x600.
  bool EstFormeDicoMarquee() const;
  // The universal identifier of the reading's word (language 1).
  void DonneIdentificateurUniversel(IdentificateurMotUniversel& sortie) const;
  // A new reading of the lexeme's main word (looked up by word number), or
  // null when the lexeme is its own main word or nothing is found;
  // caller-owned.
  Mot* CreeMotPrincipal(RelaisAnalex* analex) const;
  // The lexeme's form class is above 1, or the canonical text read alone
  // gives a reading of the same lexeme.
  bool ExisteSousFormeCanonique() const;
  // A unit with an SI prefix (power 1-8, to `puissance`) whose form without
  // its prefix is the unit `autre` (same word number, or an abbreviation of it).
  bool EstMultipleDeUnite(const Mot& autre, int& puissance) const;
  // The same unit with the prefix of power `puissance` (0 none, 1-8 k…Y),
  // put at the front of `proprietaire`, which owns it; null when this
  // reading has no prefix, the power is above 8, or nothing is found.
  Mot* DonneUniteAvecPuissance(std::vector<Mot*>& proprietaire, int puissance) const;

  // ---- Contracted readings, settings and co-occurrences (mot_requetes.cpp) -------------------
  // The French settings of the user context, or null.
  const ReglagesFR* DonneReglagesFR() const;
  // The lexeme's co-occurrence record; null for auxiliaries (206, 207) and
  // readings of lexemes without one.
  CoocDico* DonneCoocLexie() const;
  // From the attached article reading along the attached readings, the
  // first active one (first-flag bit 1 clear); the next one past a
  // quotation mark, a sign of category 191 or a suspension point.
  Mot* DonnePremierMotContracteActif() const;
  Mot* DonnePremierMotContracteSaufSigne() const;
  // A verb's co-occurrence record has an entry for `partenaire` of that
  // kind / a condition of that code and kind; false for other readings.
  bool ACoocAvecMot(ContexteAnalyse* contexte, Mot* partenaire, std::int16_t sorte);
  bool DonneCoocPartenaire(std::uint16_t code, std::uint16_t sorte) const;

  // ---- Form, ending and identity tests (mot_tests_formes.cpp) ------------------------------
  // The 16-bit marker value of the dictionary form (0 without a form);
  // callers test it for non-zero.
  std::uint16_t DonneMarqueForme() const;
  // Form flag 0x400 of the dictionary form; false without a form.
  bool EstInfoForme400() const;
  // Not both word flag 1 and form flag 0x2000; true without a form.
  bool EstHorsDrapeauMot1Info2000() const;
  // A regional word for the user's region: traits 58, 56, 57, and 3153
  // outside Québec/Canada or 3159 inside; false without a form.
  bool EstRegionalSelonReglages() const;
  // A number or year reading (69, 100) with flag 28 whose form has n characters.
  bool EstNombreDeNCaracteres(std::size_t n) const;
  // The last character of the form, lower-cased, is d or t.
  bool FormeFinitParDOuT() const;
  // A word whose form has no other spelling to suggest (one character, traits
  // 1028, 1210, 3523, «yeux», names and the number-bound traits).
  bool EstFormeSansVariante() const;
  // The canonical text equals `texte` exactly.
  bool AFormeCanonique(const kdt::ChaineN& texte) const;
  // Both lemmas are equal, diacritics ignored.
  bool AMemeLemme(const Mot* autre) const;
  // The form equals `texte` / ends with it, case ignored.
  bool EstChaine(const kdt::ChaineN& texte) const;
  bool FormeTerminePar(const kdt::ChaineN& texte) const;
  bool FormeCanoniqueTermineParFaire() const;
  bool FormeCanoniqueTermineParMent() const;
  // The canonical text ends with a full stop and two digits («1.25»).
  bool FormeCanoniqueTermineParPointEtDeuxChiffres() const;
  // Endings of the masculine singular past participle of the reading's verb
  // (category 205, or 208 with `avec208`; 205 or 208 for the others); false
  // for other categories, without conjugating.
  bool ParticipeTermineParConsonne(bool avec208) const;
  bool ParticipeTermineParI() const;
  bool ParticipeTermineParIS() const;
  bool ParticipeTermineParIT() const;
  bool ParticipeTermineParU() const;
  // Fixed word «zzsegment».
  bool EstZzsegment() const;
  // The reading's word is a subject-relation partner of «faire».
  bool EstPartenaireCoocDeFaire() const;
  // Inflection information 1641 or trait 321, without information 1668.
  bool AInfoFlexion1641Ou321Sans1668() const;
  // The spelling marks: working (first flag word) and committed (second).
  bool EstDrapeauMorpho28() const { return BitMorpho(28); }
  bool EstDrapeauMorpho29() const { return BitMorpho(29); }
  bool EstDrapeauAccord28() const { return (drapeauxAccord_ >> 28) & 1; }
  bool EstDrapeauAccord29() const { return (drapeauxAccord_ >> 29) & 1; }
  bool TesteFormeLexie() const { return lexie_ && lexie_->TesteForme(); }
  // One of the fixed words «nous», «ns» / «vous», «vs».
  bool EstMotNous() const;
  bool EstMotVous() const;
  // A proper noun with inflection information 1783 (first name), or 1726 too.
  bool EstNomPropreInfo1783() const;
  bool EstNomPropreInfo1783Ou1726() const;
  // The dictionary form's category takes an article; false without a form.
  bool EstCategoriePourArticle(bool drapeau) const;
  // A reading made from a suggested text fits the replaced reading: another
  // word, no spelling distance, no flag 25, a form as long as `texte`, and
  // the same category; a verb for a participle becomes that participle.
  bool EstCompatiblePourSuggestion(const Mot* remplace, const kdt::ChaineN& texte);
  // The number, gender and region conditions of a trait value's item.
  bool VerifieConditionsFlexionRegion(bool a, std::uint8_t marque, std::uint16_t nombre, std::uint16_t genre,
                                      std::uint16_t region) const;
  // The number of the main word of the lexeme (its own when none); for a
  // personal-dictionary word the dictionary number.
  std::int32_t DonneNoMotPrincipal() const;
  std::int32_t DonneNoMotReference() const;
  // Appends the usage-mark codes of the reading's traits 116, 136, 149, 164,
  // 165, 3177, 3176, 135 (141, 165, 192, 150, 154, 187, 143, 161).
  void AjouteMarquesUsage(std::vector<int>& marques) const;
  // The number of items of the trait's value.
  std::size_t CompteElementsTrait(typTrait code) const;
  // The category 45 and 51 read as 67 for a gentile lexeme, 205 and 208 as 151.
  typCateg DonneCategorieSimplifiee() const;

  // ---- Keys, pronunciations, ranks and suggested words (mot_cles_prononciations.cpp) ---------
  // The word's primary key: type 1 (dictionary, number, full category
  // name), 2 (the same and the canonical text of the number in the
  // dictionary's index), 3 (type 2's and the form in small letters);
  // (dictionary, full category name, form) for word number 0 or a lexeme
  // standing for its canonical form whatever the type; the null string for
  // another type, or for types 2 and 3 when the context lacks the
  // dictionary. Returns `sortie`.
  kdt::ChaineN& DonneClePrimaire(kdt::ChaineN& sortie, int type) const;
  // The reading of the lexeme's main word, made on the first request
  // (CreeMotPrincipal with the reading's analyser) and owned by this
  // reading; this reading itself when it is its own main word.
  Mot* DonneMotPrincipal();
  // The transcriptions of the word's pronunciation that the dictionary's
  // phonetic index holds for its form: a verb's for its inflections, a
  // nominal word's for the inflections of its gender and number masks, the
  // whole word's otherwise; once each. False (list emptied) for a
  // personal-dictionary word or a dictionary without phonetic index.
  bool DonneInfosPhonetisation(const ContextePerso* contexte, std::vector<rdico::InfoPhonetisation>& sortie) const;
  // The texts of those transcriptions, once each (the list is emptied first).
  bool AjoutePhonetiques(const ContextePerso* contexte, std::vector<kdt::ChaineN>& liste) const;
  // The first of them, and its region mask in `regions` (may be null).
  bool DonnePremierePhonetique(kdt::ChaineN& sortie, std::uint8_t* regions) const;
  // New readings (caller-owned) of the other words pronounced as this one,
  // one per word number in increasing order: of two readings of a number
  // the second replaces the first unless it agrees in accord, gender and
  // number. Returns `sortie`.
  std::vector<Mot*>& DonneHomophones(std::vector<Mot*>& sortie, RelaisAnalex* analex) const;
  // The items of trait `code` as suggested words: `compteur` counts them,
  // the readings kept (information transferred from this one, caller-owned)
  // go to `liste` and the first of each item to `premiers`; `sortie` gets
  // «a, b ou c», each a cited word or a link (DonneLienMot with `lien`).
  void DonneSuggestionsTrait(typTrait code, int& compteur, std::vector<Mot*>& liste, std::vector<Mot*>& premiers,
                             kdt::ChaineN& sortie, bool lien, RelaisAnalex* analex);
  // The dictionary rank of the form and of the word (personal words: 30 or
  // 50000 with `drapeau`, -1 without); a word that names another main word
  // answers that word's rank.
  std::int32_t DonneRangForme(bool drapeau) const;
  std::int32_t DonneRangMot(bool drapeau);
  // Defined with the nodes (analyse/mot_noeud_comparaisons.cpp):
  // the node's head word begins with this reading's first character.
  bool MemePremiereLettreQueNoeud(const SArbre* noeud) const;
  // The node's word is this word (same number) and its lexeme lacks flag 3.
  bool AMemeSensQueNoeud(const SArbre* noeud) const;
  // The node a tree evaluation recorded on the word: a verb's subject, what a
  // subject or a relative pronoun stands for (a node of the tree under
  // evaluation; not owned). The record may hold null; DonneNoeudReference
  // writes it and answers whether there is one. Cleared with the working
  // state (RestaureEtatInitial).
  void MemoriseSujet(SArbre* noeud) {
    noeudReference_ = noeud;
    referenceMemorisee_ = true;
  }
  bool DonneNoeudReference(SArbre** sortie) const {
    if (referenceMemorisee_ && sortie) *sortie = noeudReference_;
    return referenceMemorisee_;
  }
  // The dictionary traits of a verb conjugated with «être» only that takes no
  // direct object (2665, 2671).
  bool AttendComplementDirect() const { return ATrait(2665) || ATrait(2671); }

  // ---- Spacing operations of the surface checks ----------------------------------------------
  // Defined with the checks that use them (verifications/espacements*.cpp):
  // they read the analysis context and the settings.
  // Sets the blanks after the reading to `nombre` (at most 3) of kind `genre`
  // (0 ordinary, 1 no-break, 2 thin), falling back to a kind the correction
  // control can produce; marks both readings when something changed.
  bool MetsEspaceApresSelonContexte(ContexteAnalyse* contexte, int nombre, int genre, Mot* suivant, bool garde);
  // Adjusts the form's apostrophes to the typed text (curly ones when the
  // typography setting or the correction control asks for them), raising
  // Typo_ApostropheCourbe when the setting is on and the form changed.
  void AjusteApostrophes(ContexteAnalyse* contexte, int valeur);
  // Raises Typo_EspaceSuperflue_ApresTDU after a hyphen followed by a
  // blank, and Typo_EspaceSuperflue_Interne for doubled blanks inside a
  // locution when the spacing setting is on.
  void SignaleEspacesSuperflus();
  // The spacing class of the pair (this reading, `droite`): true when the
  // pair goes to the settings-driven rules; fills `classe`.
  bool ClasseEspacement(typCateg categorie, Maman* relation, Mot* droite, typCateg categorieDroite,
                        ClassementEspace* classe);
  // The setting row of a paired sign: value, setting, the no-blank-rule flag
  // and the French-quotation flag; a sign of no row leaves them unchanged.
  void DonneReglageSignePaire(typCateg categorie, const ReglagesFR& reglages, int* valeur, IdReglage* reglage,
                              bool* regleSansBlanc, bool* guillemetsFrancais) const;
  // The name of the sign in messages ("le deux-points", ...).
  const char* DonneNomSigne(typCateg categorie) const;

  // ---- Government frames and erroneous forms (defined in analyse/regimes.cpp, analex/formes_erronees.cpp) ----
  // The frame code that the preposition `preposition` selects for this word,
  // which must carry that trait itself; 0 when none.
  std::uint16_t DonneCodeRegimePreposition(const Mot* preposition) const;
  // This word is the preposition of frame `code` for `mot`, which carries it.
  bool EstPrepositionDuRegime(const Mot* mot, std::uint16_t code) const;
  // The word-level government test, without a node: `autre` is the
  // preposition of this word's frame `code`, and an entry of it matches the
  // construction, kind, weight (128 when strict), the user's region and the
  // number and gender it requires of this word. Determiner and structure
  // conditions need a node and are not tested.
  bool AdmetRegimeAvec(std::uint16_t code, const Mot* autre, bool strict, int sorte,
                       std::uint16_t construction) const;
  // The detection that explains this erroneous form (its registry name, of
  // static storage): by its difference byte, category, form traits, else as
  // an abbreviation, else the general one.
  const char* DonneTypeErreurForme() const;

  // ---- Word predicates of the shared predicate library --------------------------------
#include "mots/predicats_mot.inc"

 protected:
  // Copy of a reading's fields (the detections deep-copied, the lexeme
  // pointer left to the caller, the node neighbours not copied).
  void CopieChampsDans(Mot& copie, bool textes) const;
  // A new reading of the class made with `source`'s ChampsMot (Clone): the
  // fields are copied once instead of set to their defaults first.
  struct ChampsDe {
    const Mot& source;
  };
  explicit Mot(ChampsDe de) : ChampsMot(static_cast<const ChampsMot&>(de.source)) {}
  virtual Mot* NouveauDeMemeClasse() const { return new Mot(ChampsDe{*this}); }
  // Gender and number of the class: Mot_AvecMorpho sets them after Initialise.
  bool EstCategorieNomPropre(bool sansSousTest) const;
  void AppliqueMarqueFlexion(std::uint8_t flexionVoulue);
  bool OrigineOuEcart(bool origine, bool drapeau) const { return origine || (!drapeau && DonneAttributOctet() > 2); }
  bool BitMorpho(unsigned n) const { return (drapeauxMorpho_ >> n) & 1; }
  static void MetsBit(std::uint32_t& mot, unsigned n, bool o) { mot = o ? mot | (1u << n) : mot & ~(1u << n); }
  static void MetsChamp(std::uint32_t& mot, unsigned decalage, std::uint32_t masque, std::uint32_t v) {
    mot = (mot & ~(masque << decalage)) | ((v & masque) << decalage);
  }
  void MetsBit16(unsigned n, bool o) {
    drapeauxEtat_ = static_cast<std::uint16_t>(o ? drapeauxEtat_ | (1u << n) : drapeauxEtat_ & ~(1u << n));
  }
};

// A reading whose gender and number come from its dictionary form.
class Mot_AvecMorpho : public Mot {
 public:
  Mot_AvecMorpho() = default;
  void InitialiseAvecMorpho(int debut, int fin, const kdt::ChaineN& forme, const kdt::ChaineN& texte,
                            std::uint8_t ecart, Lexie* lexie, std::uint8_t genre, std::uint8_t nombre);

  std::int32_t DonneValeurTrait447() const override { return lexie_ ? lexie_->DonneValeurTrait447() : 0; }
  std::uint8_t DonneGenre() const override { return DonneGenreMorpho(); }
  std::uint8_t DonneNombre() const override { return DonneNombreMorpho(); }
  std::uint8_t DonnePersonnes() const override { return DonnePersonnesMorpho(); }
  std::uint8_t DonnePersonnesLexicales() const override;
  std::uint8_t DonneGenreSauve() const override { return DonneGenreDrapeaux(); }
  std::uint8_t DonneNombreSauve() const override { return DonneNombreDrapeaux(); }
  bool AGenre() const override { return true; }
  bool ANombre() const override { return true; }
  bool APersonne() const override;
  bool VarieEnGenre() const override { return !EstMasculinSeulement() && !EstFemininSeulement(); }
  bool VarieEnNombre() const override { return !EstSingulierSeulement() && !EstPlurielSeulement(); }
  bool VarieEnPersonne(std::uint8_t, std::uint8_t) const override { return true; }
  void EvalueChangementDeForme(const Mot* r) override;
  void MetsGenreLex(std::uint8_t v) override;
  void MetsGenreSem(std::uint8_t v) override { MetsGenreSauve(v); }
  void MetsNombreLex(std::uint8_t v) override;
  void MetsNombreSem(std::uint8_t v) override;
  void ChangePersonne(std::uint8_t v) override;
  kdt::ChaineN DonneTexteSubstitut() const override { return kdt::ChaineN("-LePlurDeLArgument-"); }
  kdt::ChaineN& DonneDescriptionMorpho(kdt::ChaineN& sortie, int type) const override;
  kdt::ChaineN& DonneFormeSinguliere(kdt::ChaineN& sortie) const override;

 protected:
  explicit Mot_AvecMorpho(ChampsDe de) : Mot(de) {}
  Mot* NouveauDeMemeClasse() const override { return new Mot_AvecMorpho(ChampsDe{*this}); }
};

// A verb reading: mode, tense, person and number.
class Mot_Verbe : public Mot {
  friend class ReserveLectures;

 public:
  Mot_Verbe() = default;
  ~Mot_Verbe() override;

  std::uint8_t DonneGenre() const override { return AGenre() ? DonneGenreMorpho() : 0; }
  std::uint8_t DonneNombre() const override { return DonneNombreMorpho(); }
  std::uint8_t DonneModes() const override { return DonneModesMorpho(); }
  std::uint8_t DonneTemps() const override { return DonneTempsMorpho(); }
  std::uint8_t DonnePersonnes() const override { return DonnePersonnesMorpho(); }
  std::uint8_t DonneGenreSauve() const override { return DonneGenreDrapeaux(); }
  std::uint8_t DonneNombreSauve() const override { return DonneNombreDrapeaux(); }
  bool AGenre() const override { return categorie_ == 205 || categorie_ == 207 || categorie_ == 208; }
  bool ADrapeauLexieVerbe() const override;
  bool ANombre() const override { return true; }
  bool APersonne() const override { return true; }
  bool VarieEnGenre() const override { return categorie_ == 205 || categorie_ == 208; }
  bool VarieEnNombre() const override;
  bool VarieEnPersonne(std::uint8_t personne, std::uint8_t nombre) const override;
  void DonneNosFlexions(std::vector<std::uint8_t>& liste) const override;
  void DonneNosFlexionsMorpho(std::vector<std::uint8_t>& liste) const override;
  void EvalueChangementDeForme(const Mot* r) override;
  bool EstChangementDePersonneA() const override;
  bool EstChangementDePersonneB() const override;
  using Mot::RegenereForme;
  void RegenereForme(ContexteAnalyse* contexte, Mot* suivant, bool accepte) override;
  void VerifieEuphonie(ContexteAnalyse* contexte, Mot* suivant, bool signale, bool accepte) override;
  // Flag 2 of an imperative typed with the «s» its form lacks («manges», «vas»).
  void MarqueSEuphoniqueEcrit(const Mot* suivant);
  // Whether that «s» is typed and the place is the imperative's, the reading's
  // modes and flags aside: the tree's weighing asks it before the flag is set.
  bool ASEuphoniqueEcrit(const Mot* suivant) const;
  // The imperative second person singular's form with its euphonic «s» when `s`, without it otherwise.
  kdt::ChaineN DonneFormeImperatifSelonS(kdt::ChaineN t, bool s) const;
  void MetsMorphoVerbe(std::uint8_t modes, std::uint8_t temps, std::uint8_t personnes, std::uint8_t genre,
                       std::uint8_t nombre) override;
  void MetsGenreLex(std::uint8_t v) override;
  void MetsGenreSem(std::uint8_t v) override { MetsGenreSauve(v); }
  void ChangeModes(std::uint8_t v) override;
  void MetsNombreLex(std::uint8_t v) override;
  void MetsNombreSem(std::uint8_t v) override {
    if (v) MetsNombreSauve(v);
  }
  void ChangePersonne(std::uint8_t v) override;
  void ChangeTemps(std::uint8_t v) override;
  void AccordeMorphoVerbe(std::uint8_t vm, std::uint8_t vt, std::uint8_t vp, std::uint8_t vn) override;
  bool AFormePersonneNombre(std::uint8_t personne, std::uint8_t nombre) const override;
  bool AParticipePasse() const override;
  bool AParticipePasseInvariable(int option) const override;
  bool SeConjugueAvecAvoir(bool* deux, bool optionA, bool optionB) const override;
  bool AMotCoocRelation1(std::uint32_t noMot) const override;
  bool AMotCoocRelation8(std::uint32_t noMot) const override;
  void DonneAuxiliaires(int& drapeau, Mot*& auxiliaire, Mot*& autre) const override;
  // The reading derived from this verb reading, or null (not owned).
  Mot* DonneFormeDerivee() const;
  kdt::ChaineN& DonneDescriptionMorpho(kdt::ChaineN& sortie, int type) const override;
  kdt::ChaineN& DonneInfinitif(kdt::ChaineN& sortie) const override;
  std::size_t NbConditionsCooc() const { return conditionsCooc_.size(); }
  void AjouteConditionCooc(CoocDico* c);
  // «faire» made from a «ferrer» source with mode bit 1: its tense and mode
  // are rewritten (run by the transfer of information to the new reading).
  void AjusteFlexionFaireDepuisFerrer();
  bool InfinitifEnYOuIll() const override;
  bool InfinitifEnAyer() const override;
  bool EstPronominalParticulier(bool drapeau) const override;
  // Fixed word «asseoir» (or word 97646) as an infinitive (mode mask 16).
  bool EstInfinitifAsseoir() const;
  // The conjugation group: 1 for an infinitive in -er (but «aller»), 3 for a
  // verb conjugated like «finir» (present plural in -issons), else 2.
  std::uint8_t DonneGroupe() const;
  // The form exists for the tense, mode, person and number (no conjugation
  // data yet: every combination exists).
  bool AFormeModeTemps(std::uint8_t, std::uint8_t, std::uint8_t, std::uint8_t) const { return true; }

 protected:
  explicit Mot_Verbe(ChampsDe de) : Mot(de) {}
  Mot* NouveauDeMemeClasse() const override { return new Mot_Verbe(ChampsDe{*this}); }

 private:
  std::vector<CoocDico*> conditionsCooc_;  // owned
};

// At least three characters, the last an «s» after a letter other than
// «s», «x» or «z» (any case).
bool TermineParSPluriel(const kdt::ChaineN& texte);

// Lexical trait 25 and the lexeme's case pattern, or an initial capital at
// the sentence start over a lower-case lexeme.
bool EstCasseConforme(const Mot* m);

// The particle and the article a reading's category stands for.
kdt::ChaineN DonneParticuleSelonCategorie(const Mot& mot);
kdt::ChaineN DonneArticleSelonCategorie(const Mot& mot);
