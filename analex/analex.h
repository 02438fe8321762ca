// The lexical analyser of one segment (Analex): its resumable driver, the
// lattice of candidate readings per token position, the dictionary look-up
// that fills it, and the queries that the passes, the parser and the rules
// run on it.
//
// An Analex belongs to one thread at a time and takes no lock; it keeps the
// user context it was built on, which must outlive it. It owns every reading
// of its lattice (through the start lists) and its temporary readings; a
// reading taken out of the lattice goes to the parser (RelaisAnalyseur) or
// to the collection list that is set. The sentence, the segment, the parser
// and the correction control are the caller's.
//
// The readings reach it through RelaisAnalex (mots/relais_analex.h); the
// class is final so that its own calls and the parser's stay direct.
#pragma once

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "analex/regles_sequences.h"
#include "kdt/chaine.h"
#include "kdt/ref_fonction.h"
#include "mots/relais_analex.h"
#include "verbule/formes_speciales.h"
#include "verbule/phrase.h"

class DetecteurFormesSpecialesFR;

class ContextePerso;
class ContexteAnalyse;
class CtrlCorr;
class DescriptionMotLue;
class Mot;
class Reaccentuation;
class ReglagesFR;
struct FlexionDevinee;
class Segment;
struct ListesAttributsCollectes;
struct ReponsesDicoEnCache;
class TablesLexieEnCache;
struct CandidatRespelling;
namespace rdicophon {
class GenerateurPhonetique;
}  // namespace rdicophon
namespace rdico {
class InfoFormeDicoFrancais;
class OptionsRechercheDico;
class RechercheDicoPerso;
}  // namespace rdico

// What the lexical analyser asks of the parser that drives it. The parser
// implements it and hands it to Analex::MetsAnalyseur; private analysers have
// none.
class RelaisAnalyseur {
 public:
  virtual ~RelaisAnalyseur() = default;
  // The correction control of the request under way, or null.
  virtual CtrlCorr* DonneCtrlCorr() = 0;
  // A reading on a complete path, handed over (the analyser keeps owning it).
  virtual void AjouteMotInitial(ContexteAnalyse* contexte, Mot* mot) = 0;
  // A reading taken out of the lattice: the parser owns it from then on.
  virtual void AjouteLectureRetiree(Mot* mot) = 0;
  // Joint log-probability of a word window (higher is likelier).
  virtual double DonneLogProbJointe(const std::vector<kdt::ChaineN>& mots) = 0;
  // False when every window scores 0: the analyser then builds no window and
  // takes 0 for each score.
  virtual bool ScoreLesTextes() const { return true; }
  // Log-probability of the words of a text (split at blanks) with a window
  // of `fenetre` words.
  virtual double DonneLogProbTexte(const kdt::ChaineN& texte, int fenetre);
  // The walk of the initial word nodes along complete paths (state 9).
  virtual void ParcourtCheminsInitiaux(ContexteAnalyse*) {}
  // Before parsing: marks the second occurrence of a repeated passage of two
  // or three words handed over («de la de la»); true when one was found.
  virtual bool DetecteRepetitions() { return false; }
  // The accent restorer of the parser (created on first use), or null.
  virtual Reaccentuation* DonneReaccentuation() { return nullptr; }
  // Recovery stage of the parser (readings held for recovery count below 4).
  virtual int DonneEtapeRelance() const { return 0; }
  // The flag byte of the context that the per-position checks set (bit 0 a
  // comparative word in the sentence, bit 1 a correlative one); null when
  // the context keeps none.
  virtual std::uint8_t* DonneDrapeauxLexicaux(ContexteAnalyse*) { return nullptr; }
  // The parser's separator test remembered by the context, which the
  // disambiguation passes ask for; false without a parser.
  virtual bool EstSeparateurMemorise(ContexteAnalyse*, Mot*) { return false; }
  // The calques are corrected over [debut, fin): both calque settings on, or
  // the correction control asks for it; false without a parser.
  virtual bool EstReglageActifB(ContexteAnalyse*, int, int) { return false; }
  // The same for the anglicisms.
  virtual bool EstReglageActifA(ContexteAnalyse*, int, int) { return false; }
};

class Analex final : public RelaisAnalex {
 public:
  // Per-position record of the segment.
  struct _typInfoPos {
    std::uint8_t drapeaux[11] = {};
    int distanceJetonSuivant = 0;
    std::uint8_t jetonCourt = 0;
    ListeMots lectures;  // pushed at the front by the gate
    int borneSansCorrection = -1;
    int finIntervalle = 0;
  };

  explicit Analex(const ContextePerso* contexte);
  ~Analex() override;
  Analex(const Analex&) = delete;
  Analex& operator=(const Analex&) = delete;

  // ---- Life cycle ------------------------------------------------------------
  const ContextePerso* Contexte() const override { return contexte_; }
  // The French settings of the context, or null.
  const ReglagesFR* DonneReglagesFR() const;
  RelaisAnalyseur* DonneAnalyseur() const { return analyseur_; }
  void MetsAnalyseur(RelaisAnalyseur* a) { analyseur_ = a; }
  // Driver state: 1 and 2 are the single-word modes, 4 to 10 a segment.
  int Etat() const { return etat_; }
  void MetsEtat(int etat) { etat_ = etat; }
  // The switch of a correcting (tolerant) search.
  void MetsRechercheCorrections(bool oui) { rechercheCorrections_ = oui; }
  bool EstEnModeMotSeul() const override { return etat_ == 1 || etat_ == 2; }
  // Prepares for a new segment or word (state 4); keeps the readings.
  bool Reinitialise() override;
  // Frees every reading and sets state 4 (between segments).
  void Recommence();
  void LibereLectures();

  // The driver: runs from the current state to state 10 (returns 0) or stops
  // before the passes of state 7 at the correction control's request
  // (returns 2, state left at 7; the next call resumes there). A segment of
  // more than kMaxJetonsSegment tokens is refused with
  // kdt::exceptions::Exception before anything is read.
  int Analyse(ContexteAnalyse* contexte, Segment* segment);

  // The sentence and segment under analysis (not owned). MetsPhrase sizes the
  // position tables for the phrase.
  PhraseImpl* DonnePhrase() const override { return phrase_; }
  Segment* DonneSegment() const override { return segment_; }
  void MetsPhrase(PhraseImpl* phrase, Segment* segment);
  int DonneDebutSegment() const { return debutSegment_; }
  int DonneFinSegment() const { return finSegment_; }
  const kdt::ChaineN& DonneTexteTravail() const { return texteTravail_; }
  const kdt::ChaineN& DonneTexteSegment() const { return texteSegment_; }
  std::uint16_t DonneTypeAnalyse() const { return typeAnalyse_; }
  // The analyser's no-capitalisation switch.
  bool SansMajusculeInitiale() const override { return sansMajuscule_; }
  void MetsSansMajusculeInitiale(bool oui) { sansMajuscule_ = oui; }

  // ---- Reading lists per position ----------------------------------------------
  // Admission and filing of a reading in sentence mode; false when refused
  // (the caller keeps a refused reading). Outside a segment (no position
  // tables) the reading is filed as it is.
  bool AjouteLecture(Mot* lecture);
  // Last step of the admission: a dash or hyphen reading joins the words
  // around it or not (marking the next token), and `*deposer` tells whether
  // to file it; any other reading starting after a joining hyphen is
  // stretched over it, or a copy of it is filed over a free-standing one.
  void RattacheTiret(Mot* lecture, bool* deposer);
  // Sets aside again, on the positions [debut, fin), the readings stretched
  // over a hyphen joining them to a verb that RattacheTiret set aside (a
  // reanalysis, or the last resort of the parser, reactivates them).
  void EcarteDeNouveauApresVerbeJoint(int debut, int fin);
  // Files an admitted reading (no checks); the analyser takes it.
  void InsereLecture(Mot* lecture);
  // Takes a reading out of the lattice (to the parser, or deleted from the
  // collection list).
  void RetireLecture(Mot* lecture);
  // Screening of a fresh reading: true when filed; false when deleted.
  bool ValideNouveauMot(Mot* lecture);
  // The token at p is the «t» of a euphonic link before an inverted subject
  // pronoun («a-t-il», «va t-on»).
  bool EstTEuphonique(int p) const;
  // A reading of that «t» alone other than the verb's (it is no word).
  bool EstLectureDuTEuphonique(const Mot* m) const;
  // A verb reading followed by a euphonic link takes it: the reading marks
  // the inversion and covers the «t» (the pronoun stays its own reading).
  void MarqueSujetInverse(Mot* m);
  // Readings starting / ending at a position (most recently filed first until
  // state 7 sorts them); empty outside the tables.
  const ListeMots& LecturesParDebut(int position) const override {
    return DansTables(position) ? lecturesParDebut_[static_cast<std::size_t>(position)] : kListeVide;
  }
  const ListeMots& LecturesParFin(int position) const override {
    return DansTables(position) ? lecturesParFin_[static_cast<std::size_t>(position)] : kListeVide;
  }
  // Moves each time a reading is filed in a list by start or end (not when
  // one is removed): a print of a list made at one version holds until the
  // next.
  std::uint64_t DonneVersionListes() const { return versionListes_; }
  int PremiereFinAuxiliaire() const override { return premiereFinAuxiliaire_; }
  void NoteCategorieChangee(const Mot& m) override;
  void NoteEtatChange(const Mot& m) override;
  // Every reading of the segment, position by position (a new list).
  ListeMots DonneToutesLectures() const;
  // The record of a position (created on demand), or null outside the tables.
  _typInfoPos* DonneInfoPos(int position);
  // Positions from the segment's start to n - 1 whose start list is not empty.
  int CompteJetonsAvecLectures(int n) const override;
  // The phrase's source text from the start of token i (empty without a phrase).
  std::u16string_view DonneTexteOrigAPosition(int i) const;
  // Whether DonneTexteOrigAPosition(i) holds a digit (a letter) somewhere:
  // answered from the last digit and letter of the phrase's source text,
  // found once per phrase instead of by a walk to the phrase's end.
  bool ChiffreDansTexteOrigDepuis(int i) const;
  bool LettreDansTexteOrigDepuis(int i) const;
  // Token i's own text in the phrase's source text (empty without a phrase).
  std::u16string_view DonneTexteOrigDuJeton(int i) const;
  // Whether token i's own source text holds a digit.
  bool ChiffreDansJeton(int i) const;
  // Case code (MinusculiseChaine) of the first 90 characters of a text.
  static std::uint8_t DonneCasseChaine(const kdt::ChaineN& texte);
  // The filters of single-word mode 1 for kinds 1 to 6: true to drop.
  bool RejetteEnModeMot1(const Mot* m) const;
  // Keeps a temporary reading until the readings are freed.
  Mot* GardeTemporaire(Mot* mot) override;
  bool EstReglageActifA(ContexteAnalyse* contexte, int debut, int fin) override;
  void MetsPourcentageLectures(Mot* m, const Predicat& test, std::uint8_t pourcentage);
  void ReactiveLecture(Mot* m);

  // Nested single-word analyses: EmpileEtat saves the working state (state 2
  // when bits 8-11 of the mode hold 1, else 1; typeAnalyse = mode & 0xF0FF;
  // no special-form span); DepileEtat restores it, the caller's spans included.
  void EmpileEtat(std::uint32_t mode) override;
  void DepileEtat() override;

  // ---- Dictionary look-up ----------------------------------------------------------
  // Looks a text up in the main (and personal) dictionaries and deposits the
  // readings (lattice, or collection list in the single-word modes).
  // `tolerant` (or a correction search under way) asks for recovery within
  // maxErreursRecuperation errors (none when 0), with a prefix search in
  // sentence mode, which `prefixeMemeSiJetonEntier` extends to texts found
  // whole; `exactLigatures` leaves ligatures exact.
  void ChercheDansDicos(const kdt::ChaineN& texte, bool exactLigatures, bool b, bool tolerant, bool dicosPerso,
                        bool prefixeMemeSiJetonEntier);
  // The key of ChercheDansDicos's look-up options for these flags and the
  // analyser's accents, censorship and imposed token.
  std::uint64_t CleOptionsRecherche(bool modeMot, bool corrections, int maxErreurs, bool exactLigatures, bool tolerant,
                                    bool prefixeMemeSiJetonEntier) const;
  // EstCensureDemandee of the user context: read once per Analyse (the
  // context does not change while one runs), else asked of the context.
  bool CensureDemandee() const;
  // The same on the text [debut, fin): tolerant, ligatures ignored / exact
  // search, ligatures exact with `ligaturesExactes`.
  void ChercheDansTexte(const char16_t* debut, const char16_t* fin, bool dicosPerso, bool prefixeMemeSiJetonEntier);
  void ChercheDansTexteExact(const char16_t* debut, const char16_t* fin, bool dicosPerso, bool ligaturesExactes);
  // Moves the period readings (category 180, form starting with ".") of the
  // token at `offset` in `texte` (the current position in a correction
  // search) one position right: span and form lose their first token and
  // character, the reading goes to the end of the next start list. A
  // reading that would be left with an empty span stays.
  void DecaleLecturesPoint(int offset, const kdt::ChaineN& texte);
  // The readings of an isolated text, appended to `sortie` (caller-owned).
  // `articlePossible`: a tolerant search that also tries the text without a
  // leading article or elided word and without an introducing last word;
  // `formesSpeciales`: special forms are read, and (also with
  // `exigerVariante`, which counts a variant only when its word is among the
  // readings) a reading with a regional variant (trait 59) gives way to it;
  // kind 10 is looked up as 9 and keeps only grammatical words.
  // False only when CreeMotsPourChaine(sortie, texte, false, true, false,
  // false, 9, false, 0) surely finds no reading: the dictionary's walk of the
  // text alone, no reading built. Without `garder`, the answer is neither
  // taken from nor kept in the kept answers (texts seldom asked again, whose
  // answers would push out the others).
  // With `commencant`, the same of every text beginning with `texte`, never kept.
  bool PeutTrouverMotsSeuls(const kdt::ChaineN& texte, bool garder = true, bool commencant = false) const;
  // False only when no text beginning with `debut` has readings by
  // CreeMotsPourChaine as PeutTrouverMotsSeuls tells them; not kept: the
  // caller keeps the answers it asks again.
  bool PeutTrouverMotsCommencant(const kdt::ChaineN& debut) const;
  // What PeutTrouverMotsSeuls's answers depend on besides the text while they
  // come from the kept answers (ReponsesDicoEnCache::Generation, then the
  // look-up's flags): equal keys, equal answers. {0, 0} when they do not.
  std::pair<std::uint64_t, std::uint64_t> CleMotsSeuls() const;
  void CreeMotsPourChaine(ListeMots& sortie, const kdt::ChaineN& texte, bool articlePossible, bool dicosPerso,
                          bool formesSpeciales, bool ordonner, int typeAnalyse, bool exigerVariante,
                          int maxErreurs) override;
  // Accent correction of a form found while accents are ignored (state 6),
  // typed `t` at token w: 1 a correction to count, 0 none, -1 the form is
  // dropped.
  int CorrectionAccents(const rdico::InfoFormeDicoFrancais& forme, const kdt::ChaineN& t, int w) const;
  // A form of a correcting search (or of a fixed word's look-up, of another
  // category) that must not become a reading at position s, typed t.
  bool RejetteFormeCorrection(rdico::InfoFormeDicoFrancais& forme, int s, const kdt::ChaineN& t) const;
  // Screening of one form of a dictionary answer before it is placed (true
  // drops it); `car` reads the searched text by offset, `base` is its offset
  // in the phrase text (-1 in the single-word modes); `tolerante` for a
  // correcting search. An abbreviation kept across a special form moves the
  // period readings after it.
  bool EcarteFormeResultat(rdico::InfoFormeDicoFrancais& forme, const std::function<char16_t(long)>& car, int base,
                           bool tolerante);
  // ---- Special forms (analex_formes_speciales.cpp) ----------------------------------
  // Reads the special forms of `texte` (the formatted run starting at the
  // current position when `enPhrase`, else a single word that a form must
  // cover whole): one reading per form on its kind's placeholder fixed word,
  // with the shape the Formats settings ask for and the detection of a
  // typed shape that differs.
  void TraiteFormesSpeciales(const kdt::ChaineN& texte, bool enPhrase);
  // An identifier form `m` at offset `debut` of `texte` cut at ":" (else
  // "=") where one side is a word: the other side, when an identifier,
  // goes to `formes`. True when a side was found as a word.
  bool DecoupeFormeSpeciale(const kdt::ChaineN& m, int debut, DetecteurFormesSpeciales::ListeFormes& formes,
                            const kdt::ChaineN& texte);
  // The text [s, e) is a number followed by a word that makes it a unit,
  // a year or the like (a clock time with ":" always).
  bool EstNombreSuiviDUnMot(const char16_t* s, const char16_t* e, bool debutDePhrase);
  // Typographic primes of a position or measure `m` (the result in
  // `sortie` when changed) and its blanks around °, ′ and ″ (on
  // `propose`, else on `m`), each change with its detection on `lecture`.
  void CorrigeSignesPrime(const kdt::ChaineN& m, Mot* lecture, kdt::ChaineN& sortie, bool degre);
  void CorrigeEspacesCoordonnees(const kdt::ChaineN& m, Mot* lecture, kdt::ChaineN& propose);
  // Records the span [debut, fin) of a special form, in offsets of the phrase text.
  void AjoutePlageFormeSpeciale(int debut, int fin) { plagesFormesSpeciales_.emplace_back(debut, fin); }
  // A reading just made from `forme` (spelled `f`, typed `t`) that must go.
  bool RejetteLectureCreee(Mot* r, const rdico::InfoFormeDicoFrancais& forme, const kdt::ChaineN& f,
                           const kdt::ChaineN& t, bool exactLigatures) const;
  // Plural «s» typed after a word of trait 4223 (its lexeme then takes the
  // case of `canonique` outside the nominal categories, unless exactLigatures).
  void MarquePlurielS(Mot* m, const kdt::ChaineN& canonique, bool exactLigatures);
  // The typed text of a correction is a spelling of its word for one of its
  // form's first nine inflections.
  bool EstFlexionTapee(const Mot* m) const;
  // The readings of an isolated text after its look-up: set-aside variants
  // eliminated beside an exact plain reading; in analysis kind 10 only the
  // grammatical words but five prepositions (the others deleted); readings
  // of state flag 1 eliminated beside an unmarked reading of their form.
  void EcarteLecturesChaine(ListeMots& liste, const kdt::ChaineN& texte, int typeAnalyse);
  // Main-dictionary answer to readings. With a cache key (the look-up flags
  // of ChercheDansDicos, which fix the options), the answer of a text already
  // looked up with the same key comes from the analyser's cache.
  static constexpr std::uint64_t kSansCache = ~std::uint64_t{0};
  void CreeMotsPourResultats(const kdt::ChaineN& texte, const rdico::OptionsRechercheDico& options, bool exactLigatures,
                             bool b, std::uint64_t cleCache = kSansCache);
  // The main dictionary's answers kept for repeated texts (created on first
  // use); the analyser owns it and empties it when the context's settings or
  // dictionary change.
  ReponsesDicoEnCache& DonneReponsesEnCache();
  // The spelling-distance gate: true when kept (filed, or pushed on `sortie`).
  bool EvalueEcartOrthographique(Mot* lecture, ListeMots* sortie);
  // Keeps a capitalised reading beyond its capital tolerance (`code`:
  // chaineling::DonneCodeDifference of its form and typed text).
  bool AccepteEcartMajuscule(Mot* lecture, unsigned code) const;
  // The difference `code` from the form to the typed text `tape` is one the
  // reading's dictionary traits single out: the gate refuses the reading.
  bool EstDifferenceCouverte(Mot* lecture, unsigned code, const kdt::ChaineN& tape) const;
  // The language model prefers the reading's form to its typed text (false
  // without a parser).
  bool ConfirmeLocution(Mot* lecture) const;
  // Decides whether `nouvelle` duplicates a gathered reading (true: drop it);
  // `aEliminer` names the reading to eliminate once it is filed.
  bool ExisteLectureEquivalente(Mot* nouvelle, Mot*& aEliminer);
  // A presumed reading on a placeholder word of the category (35, 45, 51, 68,
  // 197), filed through the gate; null when refused.
  Mot* CreeLecturePresumee(const kdt::ChaineN& texte, int debut, int fin, std::uint16_t categorie,
                           std::uint8_t pourcentage, bool drapeau, bool signalerInconnu);
  // The same with a verb guessed from its ending (category 151: `verbe`
  // required, its placeholder word and morphology; a guessed participle also
  // gives its finite, alternative and adjective readings), and the anglicism
  // alert in place of the unknown-word detection.
  Mot* CreeLecturePresumee(const kdt::ChaineN& texte, int debut, int fin, std::uint16_t categorie,
                           std::uint8_t pourcentage, bool drapeau, const FlexionDevinee* verbe, bool signalerInconnu,
                           bool alerteAnglicisme);
  // The presumed reading, built and marked but not filed (null for a
  // category without placeholder, or a verb without its guess).
  Mot* PrepareLecturePresumee(const kdt::ChaineN& texte, int debut, int fin, std::uint16_t categorie,
                              std::uint8_t pourcentage, bool drapeau, const FlexionDevinee* verbe, bool signalerInconnu,
                              bool alerteAnglicisme);
  // Every non-empty token that no reading covers gets a presumed one: a
  // proper noun (capital initial), a noun (letters) or a symbol, through
  // the gate, or filed as it is when the gate refuses it.
  void PresumePositionsSansLecture();
  // Takes out of the lattice the readings that differ from the typed text
  // by case alone where a reading from the same start over at least their
  // span reads it exactly (the missing capital of a proper noun excepted).
  void RetireVariantesDeCasse();
  // A contracted article typed as one token with an extra token after it
  // («aux» for «à les»): the preposition («à», «de», morphological flag 0)
  // is filed over the token and the article («le», «les», flags 0 and 1:
  // shown through the preposition) over the extra token. The token's own
  // contracted readings are taken out but for the partitive «du», the
  // indefinite «des», and the contracted preposition after «la plupart»
  // (whose complement rule takes no «de» + article).
  void ScindeArticlesContractes();
  void MarqueFormePresumee(Mot* m) override;
  // One presumed verb reading (151) of the text over the span for each of
  // the `nb` candidates of its ending guess that is not merged into an
  // earlier one (FusionneCandidatsInfinitif, which marks them) and has a
  // verb percentage, with that percentage; the unknown-word detection, or
  // the anglicism alert with `alerteAnglicisme`.
  void CreeLecturesVerbesPresumees(const kdt::ChaineN& texte, int debut, int fin, FlexionDevinee* candidats, int nb,
                                   bool drapeau, bool alerteAnglicisme);
  // An unknown word read as a verb from its ending (TrouveInfinitifPremierGroupe):
  // the presumed verbs, then the first candidate's noun and adjective
  // percentages as a presumed noun and adjective (none for a form in è
  // before an inverted «je»; no adjective for a participle). False, with no
  // reading, when the guess finds nothing.
  bool AjouteLecturesVerbeDevine(const kdt::ChaineN& texte, int debut, int fin);
  // A presumed first name (fixed word 640 before a vowel or h, else 641) of
  // the text over the span, percentage 100, with the span's case; null when
  // the screening refuses it.
  Mot* CreeLecturePrenomPresume(const kdt::ChaineN& texte, int debut, int fin);
  // Presumed readings for the token at a position: a proper noun where the
  // text may begin one (over the presumed name's length), else a symbol, an
  // adverb and a noun in -ment, a guessed verb, or a noun and an adjective.
  void AjouteLectureNomPropreAPosition(int position);
  // Tolerant search of one token, with presumed readings when it finds none.
  void RechercheMotsDuJeton(int position, bool force);

  // ---- Repairs of an unsatisfied token (analex_reparations.cpp) ----------------------
  // An elided word glued to the next word («lenfant», «jaime»): one reading
  // of the rest spelled with its apostrophe over the token, detection
  // Soudure_ApostropheRequise. True when readings were proposed; `reste`
  // false when the rest got a frequent reading.
  bool SepareElisionSansApostrophe(int p, bool* reste);
  // A blank typed one letter early before the token at a («dan sla»).
  void DeplaceBlancMalPlace(int a);
  // One dictionary word typed as two, the first at token e («quelque fois»).
  void RecolleMotCoupe(int e);
  // The readings of premier + second over [debut, fin), when one is a plain
  // word (usual with `exigerUsuel`).
  void ProposeMotRecolle(int debut, int fin, const kdt::ChaineN& premier, const kdt::ChaineN& second, bool exigerUsuel);
  // A letter replaced by a neighbouring key (QWERTY and AZERTY): the words
  // so found, spelling distance `ecart`, detection Ortho_General. True when
  // a reading was kept.
  bool RechercheFautesDeFrappe(int p, std::uint8_t ecart, bool reprise);
  // The elided readings of t[0, longueur) («l», «qu»…), each a copy of its
  // fixed words spelled with its apostrophe, appended to `sortie`.
  void CreeLecturesElidees(const kdt::ChaineN& t, std::size_t longueur, ListeMots& sortie);
  // The readings of the word after an elided word (kept ones marked with
  // lexical trait 32), appended to `resultat`; `seulementRares` false when
  // one is frequent.
  void CherchePartieApresElision(ListeMots& resultat, const kdt::ChaineN& texte, bool strict, const ListeMots* elidees,
                                 int position, bool& seulementRares, bool tolerant);
  // The candidate cannot follow the elided readings.
  bool EstIncompatibleAvecElision(const ListeMots& elidees, Mot* v, int position) const;

  // ---- Phonetic search (analex_phonetique.cpp) ---------------------------------------------
  // The dictionary words that sound like the token at p (a lower-case word
  // of 3 to 15 letters): readings with lexical trait 67 through the gate;
  // flag 6 of the position set when one was kept.
  void EffectueRecherchePhonetiques(int p);

  // ---- Driver steps ---------------------------------------------------------------
  void InitialiseInfosPositions();
  void PrepareTexteSegment();
  void CreeMotsSousSegments();
  // Three periods typed inside the segment («hésite... puis») also read as
  // the suspension points «…».
  void CreeMotsTroisPoints();
  void TraiteSegmentsFormates(int mode);
  void RechercheMotsDuSegment();
  void CompleteTreillis();
  void TrieListesLectures();
  void ChoisitMeilleursChemins();
  void RepartitLecturesPourAnalyseur(ContexteAnalyse* contexte, bool variantes);
  double CalculeScoreContexte(int debut, int fin, const kdt::ChaineN& texte) override;
  // Words in the window a reading is scored in by the language model.
  static constexpr std::size_t kMotsFenetre = 5;
  // The words of the segment's text before offset `o` (`g`) and from offset
  // `f` (`d`), as far as a kMotsFenetre window can reach: the split never
  // spans the whole text, so its cost stays flat as the segment grows.
  void DecoupeVoisinage(int o, int f, bool minuscules, bool majusculePremier, std::vector<kdt::ChaineN>& g,
                        std::vector<kdt::ChaineN>& d) const;
  // Forms the completion set aside or removed at a position, and whether a
  // reading was set aside there (kept in state 1).
  std::vector<kdt::ChaineN> DonneTextesCompletion(int position) const {
    auto it = textesCompletion_.find(position);
    return it == textesCompletion_.end() ? std::vector<kdt::ChaineN>() : it->second;
  }
  bool EstMiseDeCoteParCompletion(const Mot* m) const;

  // ---- Hand-over and recovery --------------------------------------------------------
  bool EstPositionSurChemin(int position) const;
  // Bit 10 on the positions up to the last coordinating conjunction, bit 11
  // from the first end of a relative determiner on (state 8).
  void MarquePortees();
  bool ReactiveLecturesRetenues(ContexteAnalyse* contexte);
  bool ReactiveLecturesDouteuses(ContexteAnalyse* contexte);
  bool ReactiveLecturesEliminees(ContexteAnalyse* contexte);
  bool ReanalyseAutourDe(ContexteAnalyse* contexte, int position);
  // The same over the window starting at the first position with readings,
  // reactivating only readings not held for recovery, handing over variants.
  bool ReanalyseAutourDeAvecVariantes(ContexteAnalyse* contexte, int position);
  bool NouvellesLecturesTransmises() const { return nouvellesLecturesTransmises_; }
  const ListeMots& LecturesEliminees() const { return lecturesEliminees_; }
  const ListeMots& LecturesEcartees() const { return lecturesEcartees_; }
  const ListeMots& LecturesRetenues() const { return lecturesRetenues_; }
  const ListeMots& LecturesDouteuses() const { return lecturesDouteuses_; }
  // Whether a reading was handed over to the parser.
  bool EstTransmise(const Mot* m) const;

  // ---- Reading queries -------------------------------------------------------------------
  // None answers before the lattice is built (state 5 on) nor outside the
  // segment (a start below its end, an end after its start and up to its
  // end); a position beyond the tables raises the index error. Readings held
  // for the parser's recovery (origin 10-12) are skipped until its stage 4.
  // `exclureDouteux` skips the doubtful readings; `sauteGuillemet` moves the
  // search beyond an active quotation mark (176) at the anchor.
  // Those that take a RefPredicat call their test through it, not through a
  // std::function: a lambda written at the call is inlined in the
  // trampoline, nothing is built or destroyed per query, and the test only
  // needs to live until the query returns.
  Mot* TrouveLectureAPosition(int position, RefPredicat p, bool sansDouteuses) const;
  Mot* TrouveMotAPosition(int position, const Predicat& p, bool exclureDouteux, bool sauteGuillemet) const override;
  Mot* TrouveMotFinissantAPosition(int position, const Predicat& p, bool exclureDouteux,
                                   bool sauteGuillemet) const override;
  Mot* TrouveMotAPositionSimple(int position, PredicatSimple p, bool exclureDouteux,
                                bool sauteGuillemet) const override;
  Mot* TrouveMotFinissantAPositionSimple(int position, PredicatSimple p, bool exclureDouteux,
                                         bool sauteGuillemet) const override;
  // Another reading (not `mot`) starting where `mot` starts.
  Mot* TrouveAutreLecture(const Mot* mot, RefPredicat p, bool accepteInactifs, bool exclureDouteux) const override;
  // The readings of the next / previous position (at the reading's end / start).
  Mot* TrouveMotSuivant(const Mot* mot, RefPredicat p, bool exclureDouteux, bool sauteGuillemet) const;
  Mot* TrouveMotPrecedent(const Mot* mot, RefPredicat p, bool exclureDouteux, bool sauteGuillemet) const;
  // The walk left from `mot`: each step goes to the start of the first
  // active reading ending where the walk stands, while that start is not
  // below `depuis`. The last reading of category 21, 36 or 37 found first
  // among the active ones listed at a start reached, or null. Memoised while
  // the per-position checks run (AppliqueVerificationsParPosition).
  Mot* AdverbeLePlusAGauche(const Mot* mot, int depuis);
  // TrouveMotSuivant with a test that also takes the analysis context.
  Mot* TrouveMotSuivantSelonContexte(const Mot* mot, ContexteAnalyse* contexte, bool (*test)(ContexteAnalyse*, Mot*),
                                     bool exclureDouteux, bool sauteGuillemet) const;
  // The first match to the right of / left of a position, giving up after
  // n × 1.5 positions that have readings (no limit when n <= 0).
  Mot* ChercheMotADroite(int position, RefPredicat p, bool exclureDouteux, int n) const;
  Mot* ChercheMotAGauche(int position, RefPredicat p, bool exclureDouteux, int n) const;
  // The active readings of the category at the position (ending at `fin`
  // unless 0), `exclu` and the analyser's own readings (lexical traits 66,
  // 69) excepted, and with `filtreRegion` those with a regional trait of the
  // chosen region, handed to `puits` until it answers false (an empty `puits`
  // raises std::bad_function_call at the first match).
  void ParcourtCategA(std::uint16_t categorie, int position, int fin, bool exclureDouteux, const Mot* exclu,
                      bool filtreRegion, const std::function<bool(Mot*)>& puits) const override;
  // The first of them / every one of them.
  Mot* TrouveCategA(std::uint16_t categorie, int position, int fin, bool exclureDouteux, const Mot* exclu,
                    bool filtreRegion = false) const override;
  ListeMots TrouveToutCategA(std::uint16_t categorie, int position, int fin, bool exclureDouteux,
                             const Mot* exclu = nullptr, bool filtreRegion = false) const;
  // The active reading of a fixed word at the position (ending at `fin` unless 0).
  Mot* TrouveMotFixeAPosition(int noFixe, const Mot* exclu, int position, int fin, bool exclureDouteux) const;
  // An active reading inside the span of `mot` (not covering all of it).
  Mot* TrouveMotInclus(const Mot* mot, const Predicat& p) const;
  // A reading (not `mot`) ending at `fin`, starting between debut - portee and
  // debut (the full form with no same-word and no inactive option).
  Mot* TrouveVarianteMemeFin(const Mot* mot, int debut, int fin, int portee, RefPredicat p,
                             bool exclureDouteux) const override;
  // A reading covering `mot` (active unless `accepteInactifs`), leftmost start
  // first, starting at most 10 positions before it.
  Mot* TrouveMotEnglobant(const Mot* mot, RefPredicat p, bool exclureDouteux, bool accepteInactifs) const override;
  Mot* TrouveMotEnglobantDepuisGauche(const Mot* mot, RefPredicat p, bool exclureDouteux,
                                      bool accepteInactifs) const {
    return TrouveMotEnglobant(mot, p, exclureDouteux, accepteInactifs);
  }
  // The first active reading starting at debut to fin - 1 that passes `p` (any when null).
  Mot* TrouveMotActifEntrePositions(int debut, int fin, const Predicat& p = nullptr) const;
  // Every reading inside the span of `mot` (starting after it or ending
  // before its end; active unless `accepteInactifs`) that passes `p` (any
  // when null), in position and list order; empty before state 5.
  ListeMots DonneMotsInclus(const Mot* mot, const Predicat& p, bool accepteInactifs) const override;
  // Largest reach (end - p) of the active readings at p.
  int DonnePorteeLectures(int position) const;

  // ---- Lattice services lent to other passes (analex_services.cpp) -------------
  // Files `derivee`, a reading derived from `source`, with the category (51
  // becomes 208 on a past participle), source's percentage and span, unless
  // an equal reading (word number, category, and for verbs a shared bit of
  // each of modes, tenses, persons, numbers) is active there; an equal one
  // is replaced (state 1) when the source has origin 0, `derivee` origin 8,
  // the equal one another origin and source's end. False when not filed:
  // `derivee` is then deleted. `codeOrigine` (0: unchanged) goes to the
  // information transfer.
  bool AjouteLectureDerivee(Mot* source, Mot* derivee, std::uint16_t categorie, std::int16_t codeOrigine);
  // ORs `bits` into the mark word of every reading starting at `position`
  // whose lexeme number is `code`; a position outside the tables raises the
  // core library's index error.
  void MarqueLecturesSelonCode(std::uint64_t bits, std::uint16_t position, int code);
  // The description (Mot::DonneDescriptionMorpho, of type `format`) of the
  // reading that CreeMotPourInfoMot builds for `info`, `format` serving as
  // its options; empty when none is built.
  kdt::ChaineN DonneDescriptionPourInfo(const kdt::ChaineN& texte, const DescriptionMotLue& info, int format);
  // Whether the segment's text has letters and none in lower case.
  bool TexteEstEnMajuscules() const;

  // ---- Reading queries: variants (analex_requetes.cpp) -------------------------
  // The SelonFonction searches accept every reading whose state is not 2
  // (eliminated ones too); a null test gives null.
  Mot* TrouveMotAPositionSelonFonction(int position, const Predicat& p, bool exclureDouteux, bool sauteGuillemet) const;
  Mot* TrouveMotFinissantAPositionSelonFonction(int position, const Predicat& p, bool exclureDouteux,
                                                bool sauteGuillemet) const;
  // As TrouveMotFinissantAPosition, the match also written to `*retour`; when
  // none, `*retour` gets the first filtered reading ending there (or null).
  // `*retour` is left alone when the position is not answered.
  Mot* TrouveMotFinissantAPositionAvecRetour(int position, const Predicat& p, Mot** retour, bool exclureDouteux,
                                             bool sauteGuillemet) const;
  // One walk of the end list of a position filling `sorties[k]` (when null on
  // entry) with the first reading `tests[k]` accepts; stops once as many
  // were filled as tests are given (at least 2). No state or bound test.
  void TrouveMotsFinissantAPosition(int position, std::array<Mot**, 5> sorties, std::array<Predicat, 5> tests,
                                    bool exclureDouteux, bool sauteGuillemet) const;
  // Walks of a given list (active, not held for recovery). With `strict`
  // off a reading with lexical trait 69 is taken even when doubtful.
  Mot* TrouveDansListe(const Predicat& p, const ListeMots& liste, bool exclureDouteux, bool strict) const;
  // State not 2, active unless `accepteInactifs`; the test gets (reference, candidate).
  Mot* TrouveDansListeSelonMot(const ListeMots& liste, const std::function<bool(Mot*, Mot*)>& p, Mot* reference,
                               bool exclureDouteux, bool accepteInactifs) const;
  // State not 2, not held for recovery; an empty test gives null.
  Mot* TrouveDansListeSelonFonction(const Predicat& p, const ListeMots& liste, bool exclureDouteux) const;
  // The first reading starting at debut to fin - 1 with a state other than 2
  // that passes `p`; null before state 5 or when fin is beyond the segment.
  Mot* TrouveMotEntrePositions(int debut, int fin, const Predicat& p) const;
  // Another active reading starting where `mot` starts that passes p(candidate, code).
  Mot* TrouveAutreLectureSelonCode(const Mot* mot, std::uint8_t code, const std::function<bool(Mot*, std::uint8_t)>& p,
                                   bool exclureDouteux) const;
  // Another reading ending at `fin` and starting from debut - portee to debut,
  // leftmost start first. `memeMot`: readings of another word with flag 8
  // are skipped and, during the phonetic search, only the same word (word
  // number and category; for verbs also the same modes or a text equal to
  // its form) is taken. Inactive readings pass with `accepteInactifs` or
  // during the phonetic search.
  Mot* TrouveVarianteMemeFin(int debut, int fin, RefPredicat p, const Mot* reference, bool exclureDouteux,
                             bool memeMot, int portee, bool accepteInactifs) const override;
  Mot* TrouveVarianteDuMot(const Mot* mot, RefPredicat p, bool exclureDouteux, bool memeMot, int portee,
                           bool accepteInactifs) const override;
  // An active reading covering `mot` that ends furthest right (at most 10
  // positions after it).
  Mot* TrouveMotEnglobantDepuisDroite(const Mot* mot, const Predicat& p, bool exclureDouteux) const override;
  // The readings (not `mot`) starting at `position` and ending at or before
  // `limite` that pass `p`; empty when `mot` is null or its start list is empty.
  ListeMots DonneMotsAPositionFinissantAvant(const Mot* mot, int position, int limite,
                                             const Predicat& p) const override;
  // The last reading of the first chain of consecutive readings passing `p`
  // that covers `position` to `fin` (depth first, in list order); null when none.
  Mot* TrouveSuiteJusquA(const Mot* mot, int position, int fin, const Predicat& p) const;
  // The first reading of the start (or end) list of a position with lexical
  // trait 53, or the word number of `reference`, or (when `reference` is a
  // lexeme reading and it is not) its form once the word separators are removed.
  Mot* TrouveLectureEquivalente(int position, const Mot* reference, bool listeDebut) const;

  // ---- Token accessors ---------------------------------------------------------------------
  int DonneNbBlancsAvantJeton(int jeton) const override;
  int DonneNbBlancsApresJeton(int jeton) const;
  int DonneTypeEspaceApresJeton(int jeton) const;
  // 3 no blank, 0 1 2 the kind of every gap, 4 mixed kinds.
  int DonneTypeEspacesEntre(int debut, int fin) const;
  // Inline: the look-up passes ask them a dozen times for each position.
  int DonneLgJeton(int jeton) const { return phrase_ ? phrase_->LgJetonDansTexteOrigAnalyse(jeton) : 0; }
  int DonneDebutJetonDansTexte(int jeton) const override {
    return EstEnModeMotSeul() || !phrase_ ? 0 : phrase_->DebutJetonDansTexteOrigAnalyse(jeton);
  }
  // The end of the segment's last token in the phrase text (with a phrase and
  // a segment of one token at least), found once for the segment.
  int DonneFinTexteDernierJeton() const {
    if (finSegmentFinTexte_ != finSegment_) {
      finTexteDernierJeton_ = phrase_->FinJetonDansTexteOrigAnalyse(finSegment_ - 1);
      finSegmentFinTexte_ = finSegment_;
    }
    return finTexteDernierJeton_;
  }
  char16_t DonneCarDebutJeton(int jeton) const;
  char16_t DonneCarDebutJetonTravail(int jeton) const;
  // First non-empty token after i (finSegment when none) / before i (-1).
  int DonneJetonSuivantNonVide(int i) const;
  int DonneDernierJetonNonVide(int i) const;
  // The position of the token reached by a text of `longueur` characters
  // starting at the start of token `debut`.
  int DonnePositionJetonPourTexte(int debut, int longueur) const;
  // Case code of token i (bits 13-16 of its flags).
  unsigned DonneCasseJeton(int i) const;
  // Case code of the span's typed text / of a text (first 90 characters).
  std::uint8_t DonneCasseEtendue(int debut, int fin) const;
  // The segment text of tokens debut to fin - 1, blanks consolidated.
  kdt::ChaineN DonneTexteSegmentEntre(int debut, int fin) const;
  // The same span of another text with the phrase's offsets (the working
  // text); empty without a phrase.
  kdt::ChaineN DonneTexteEntre(const kdt::ChaineN& texte, int debut, int fin) const;
  // The first character of the typed text from the start of a token (of the
  // word itself in the single-word states); 0 when there is none.
  char16_t DonneCarTexteSegmentAPosition(int jeton) const override;
  std::uint32_t DonneDrapeauxJeton(int jeton) const override;
  void MetsDrapeauxJeton(int jeton, std::uint32_t drapeaux);
  void MarquePositionsSansRecherche(int debut, int fin);
  bool EstEnDebutDeTexte() const;

  // ---- Fixed-word, word-number and word-information readings, ordering of
  // isolated texts, screening of multi-word forms, personal dictionaries ------
  // The dictionary and word number a criterion reading must have (empty
  // identifier: any dictionary; category 0: any).
  using ReferenceMot = ::ReferenceMot;
  // The reading of fixed word n for the fixed-word cache (run on the cache's
  // private analyser between EmpileEtat(8) and DepileEtat); caller-owned, or null.
  static Mot* AnalyseMotFixe(Analex* prive, std::uint16_t n);
  Mot* ConstruitMotFixe(int n) override;
  // The shared cached reading (read only) / a copy for this analyser
  // (caller-owned) / a copy freed with the analyser's readings; null when
  // the cache has none.
  static const Mot* DonneMotFixe(int n);
  Mot* DonneCopieMotFixe(int n);
  Mot* CreeMotFixeTemporaire(int n);
  // The reading of an isolated text that meets a criterion (1 word number
  // in `noMot`; 2-5 the reference; 6 the category in `categorie`; 7 an
  // excluded word number in `noMot` unless 0; 8 a determiner with trait
  // 1440); caller-owned, or null.
  Mot* CreeMotSelonCritere(const kdt::ChaineN& texte, unsigned critere, const ReferenceMot& reference, int typeAnalyse,
                           bool sansFormesSpeciales, bool exigerVariante) override;
  // The reading of main-dictionary word n (of the category unless 0); caller-owned, or null.
  Mot* CreeMotPourNoMot(int n, std::uint16_t categorie, bool variante);
  // The reading a framework word information describes (see
  // DescriptionMotLue); caller-owned, or null.
  Mot* CreeMotPourInfoMot(const kdt::ChaineN& texte, const DescriptionMotLue& info, std::uint32_t options,
                          bool reessai);
  std::uint16_t DonneCategorieAttendue() const { return categorieAttendue_; }
  // Cleans and orders the readings of an isolated text (removed readings are deleted).
  void OrdonneLectures(ListeMots& lectures, const kdt::ChaineN& texte, bool type3);
  // Multi-word forms by code: keeps, by start, the forms of codes found at
  // one or two positions that the language model finds plausible; `codesA`
  // receives the codes of kept forms spelled «à».
  using FormeFR = std::shared_ptr<rdico::InfoFormeDicoFrancais>;
  void TrieFormesParCode(const std::vector<FormeFR>& formes, std::map<int, std::vector<FormeFR>>& parDebut,
                         std::set<std::uint16_t>& codesUnePosition, std::set<std::uint16_t>& codesDeuxPositions,
                         std::unordered_set<std::uint16_t>& codesA);
  // A form of the word of `forme` in the group (verb forms passed over)
  // that makes it a double: the first one found with corrections says no,
  // one without a variant byte says yes when `forme` has one.
  static bool DoubleFormeDico(const std::vector<FormeFR>& groupe, const rdico::InfoFormeDicoFrancais& forme);
  // 1 when no word sequence of the code's forms is plausible; 0 when one is,
  // or without a parser.
  int EstCodeSansSuitePlausible(std::uint16_t code, const std::map<std::uint16_t, std::vector<FormeFR>>& formesParCode,
                                std::map<std::uint16_t, int>& verdicts);
  // Readings of one personal dictionary's answer for the searched text,
  // deposited like the main dictionary's.
  void CreeMotsPourResultatsPerso(const rdico::RechercheDicoPerso& dico, const kdt::ChaineN& texte,
                                  const rdico::OptionsRechercheDico& options);

  // Lattice completion, phase 2 (end of state 6): a multi-word reading
  // marked as a spelling variant, covered by other readings, is removed when
  // its typed text outscores its form in context. State 7, step 3: a
  // two-letter all-capital token read as a number and as a marked
  // abbreviation or symbol gets a presumed proper noun.
  void CompleteTreillisVariantes();
  bool EstCouverteParAutresLectures(const Mot* r) const;
  void TraiteCapitalesDeuxLettres();

  // Scratch lists of the attribute collector.
  ListesAttributsCollectes& ListesCollecte() override;
  // The lexeme tables the analyser keeps (made at the first request).
  TablesLexieEnCache* DonneTablesLexieEnCache() override;

  // ---- Percentage adjustments of related readings (analex_pourcentages.cpp) ----------
  // Whether the adjustments must leave a reading alone: a word combination
  // the dictionary records holds it, with its neighbour or declared by the
  // word before it.
  bool EstLectureProtegee(const Mot* m) const;
  // Scale (percentage × n / 100) the active readings that start where the
  // reference starts, lack lexical trait 77, end within it (anywhere with
  // `auDela`), are not protected and pass `p`; the reference included.
  void AjustePourcentageLectures(Mot* reference, const Predicat& p, int n, bool auDela);
  // The same for the other readings for which p(candidate, reference) holds.
  void AjustePourcentageLecturesSelonMot(Mot* reference, const std::function<bool(Mot*, Mot*)>& p, int n);
  // The other readings of exactly the reference's span (any state) failing
  // `p` (all without one), then `action` on each.
  void AjustePourcentageAutresLectures(Mot* reference, int n, const Predicat& p,
                                       const std::function<void(Mot*)>& action);
  // The other readings inside the reference's span (starting in it and ending
  // before its end, or at it while starting after its start) failing `p`.
  void AjustePourcentageLecturesInterieures(Mot* reference, int n, const Predicat& p,
                                            const std::function<void(Mot*)>& action);
  // First character of token i, 0 outside the phrase's tokens / of the last
  // non-empty token before i, 0 when none.
  char16_t DonneCarDebutJetonBorne(int i) const;
  char16_t DonneCarDebutJetonPrecedent(int i) const;
  const ContextePerso* DonneContextePerso() const { return contexte_; }
  // The user context of the next analyses (not owned).
  void ChangeContextePerso(const ContextePerso* contexte) { contexte_ = contexte; }
  // Bits 11 and 10 of token i's flags; outside the table, the index error.
  bool JetonADrapeau11(int i) const;
  bool JetonADrapeau10(int i) const;
  // The token position of `pointeur` in the text starting at `base`, counted
  // from the start of token b (a when b is before the segment, the current
  // position when a is -1 too): an offset inside a token gives the next one,
  // past the last the segment's end; -1 for the base itself. `exact` tells
  // whether the offset is a token start.
  int DonnePositionJetonPourTexte(const char16_t* base, const char16_t* pointeur, int a, int b,
                                  bool* exact = nullptr) const;

  // ---- Reading selection of the passes (analex_selection.cpp) ------------------------------
  // The first reading of the list from the main dictionary ending at `fin`,
  // not set aside by its marks, of the category (any with 0), whose gender
  // × 4 + number holds every bit of `masque` when `testGenreNombre`.
  Mot* TrouveLectureMemeEtendue(const ListeMots& liste, int fin, std::uint16_t categorie, bool testGenreNombre,
                                std::uint8_t masque, bool accepteLexiesCapitales) const;
  // A gender-number suffix typed right after the token before `position`
  // (an inclusive-writing ending); `compte` adds the characters between.
  bool TrouveSuffixeGenreNombre(kdt::ChaineN& lettres, kdt::ChaineN& suffixe, int position, int& compte) const;

  // ---- Word-sequence rules and confusions (analex_regles_sequences.cpp) ----------------------
  // The pass of state 7: the sequence rules of every active trigger reading
  // (dictionary trait 1425, or the determiner «des» for the plural rows of
  // «un»; not 4058), then the paronym check of its confusion traits.
  void VerifieConfusionsLexicales(ContexteAnalyse* contexte);
  // Tries every row of the reading's word (regles_sequences.h) and files the
  // proposals of each row that matches.
  void AppliqueReglesSequences(ContexteAnalyse* contexte, Mot* lecture);
  // Creates the proposal of fixed word `noMotFixe` over [debut, fin) for a
  // matched row (group 1 or a later group, alone in its group or not, with
  // the four flags of the matched sequence) and files it; the analyser keeps
  // it, or it is deleted and null returned.
  Mot* AjoutePropositionRegle(Mot* declencheur, Mot* dernier, const RegleSequenceMots& regle, std::uint8_t certitude,
                              std::uint8_t confiance, std::uint16_t noMotFixe, int debut, int fin,
                              ActionPropositionSequence action, bool groupe1, bool plusieurs, bool recouvre,
                              bool elimine, bool recouvreDeclencheur, bool optionElimination);
  // The readings of a paronym of the reading, for one confusion trait.
  void VerifieParonyme(Mot* lecture, std::uint16_t trait);
  // Before a new reading is filed: takes out of the lattice a reading of the
  // same word over exactly the same span, which the new one replaces.
  void RetireLectureEquivalente(const Mot* nouvelle);
  // Gives the active readings inside the reading's span (not ending after it)
  // state `code` (through ClasseDifferenceAccents), or state 1 with
  // `eliminer`; with a predicate, only those it accepts (rejects with `sens`).
  void MarqueLecturesCouvertes(Mot* lecture, const Predicat* predicat, std::uint16_t code, bool sens, bool eliminer);

  // ---- Reading elimination and the per-position checks (verifications_positions.cpp, --------------
  // regles_positions.cpp; the steps not written yet in verifications_a_ecrire.cpp)
  //
  // Takes out of play the readings that start where `r` starts and end within
  // it (beyond it too with `inclurePlusLongues`): those the predicate does
  // not answer `valeurAGarder` for get state 1 with `eliminer`, else 3 with
  // `fort`, else 2; `eliminer` without `selonPredicat` takes out `r` alone
  // (state 1). Inactive readings are skipped, but those of state 3 or more
  // when neither `fort` nor `valeurAGarder` is set. When nothing stayed in
  // play and no longer real-word reading covers the span from the left, the
  // readings set aside that the predicate would take out (and `r` with
  // `eliminer`) are set back to state 0: a position is never left bare.
  void ElimineLecture(Mot* r, const Predicat& predicat, bool eliminer, bool fort, bool valeurAGarder,
                      bool inclurePlusLongues, bool selonPredicat);
  // The same over active readings only, with a predicate on (candidate,
  // reference) and no reference-only case nor left cover.
  void ElimineLectureSelonMot(Mot* r, const std::function<bool(Mot*, Mot*)>& predicat, bool eliminer, bool fort,
                              bool valeurAGarder, bool inclurePlusLongues);
  // The checks of state 8 at one token position, in this order: neighbour
  // categories, twin readings, the reading checks, the sentence flags, the
  // position rules before the second pass (which may end the call), the
  // second pass, the position rules after it, the first pass. A position
  // outside the tables raises the core library's index error.
  void VerifieMotsAPosition(ContexteAnalyse* contexte, int position);
  // The position rules before the second pass; false when the last one
  // ends the call for the position.
  bool AppliqueReglesAvantDeuxiemePasse(int position);
  // The position rules after the second pass.
  void AppliqueReglesApresDeuxiemePasse(ContexteAnalyse* contexte, int position);
  // Settles the clitics and the verb that follow the subject reading
  // `sujet`; with `douteux` the readings are set aside as doubtful (state 3).
  void DesambiguiseSujetEtClitiques(Mot* sujet, bool douteux);
  // Steps and passes that the per-position checks call (least bodies until
  // they are written).
  void DesambiguiseCategoriesVoisines(ContexteAnalyse* contexte, int position);
  void DesambiguiseSelonVoisinage(Mot* lecture, const Predicat& test);
  // The second disambiguation pass at the position (passes/deuxieme_passe.cpp):
  // its rule groups and chains, then, when no trigger of its last chain is
  // there, the pronoun and determiner chains.
  void DesambiguiseMotsDeuxiemePasse(ContexteAnalyse* contexte, int position);
  // The first disambiguation pass at the position (passes/premiere_passe.cpp):
  // its rules one after the other, each on the state the previous ones left.
  void DesambiguiseMotsPremierePasse(ContexteAnalyse* contexte, int position);
  // The pronoun and determiner chains (passes/pronoms_determinants.cpp); the
  // result means nothing.
  int DesambiguisePronomsEtDeterminants(ContexteAnalyse* contexte, int position);
  // The trigger search of the passes: the first active reading starting at
  // the position that passes `test` (sure ones only with `seulementSures`);
  // the second form takes every reading not set aside weakly (state 2).
  // A position beyond the tables raises the index error.
  Mot* TrouveLectureParTest(int position, const Predicat& test, bool seulementSures) const;
  Mot* TrouveLectureNonElimineeParTest(int position, const Predicat& test, bool seulementSures) const;
  // Of two twin readings at the position (same word, category and, for
  // verbs, inflection) the weaker is set aside.
  void DepartageLecturesJumelles(int position);
  // The checks of one reading of the position (state 0 or 3). `lecture`
  // becomes the replacement an abbreviation check installs; false ends the
  // per-position call (a refused abbreviation replacement).
  bool VerifieLecture(ContexteAnalyse* contexte, Mot*& lecture);
  // Rule A of the reading adjustments: a doubtful reading confirmed by a combination.
  void AjusteLectureDouteuse(Mot* lecture);
  // Rule C: a noun variant without the determiner it needs; true when eliminated.
  bool EcarteVariantesDeDeterminant(Mot* lecture);
  // Rule D: a doubtful noun after a preposition it co-occurs with.
  void RetablitNomApresPreposition(Mot* lecture);
  // The word-level detections of one reading (paired signs, usage,
  // abbreviations, erroneous forms); false ends the per-position call.
  bool VerifieDetectionsLecture(ContexteAnalyse* contexte, Mot*& lecture);
  // An abbreviation to avoid is replaced by the word it stands for, which
  // takes `lecture`'s place; false when that replacement was refused.
  bool VerifieAbreviationAEviter(ContexteAnalyse* contexte, Mot*& lecture);
  // An impropriety or a currency symbol written wrongly (traits 111, 3172).
  void VerifieImproprieteOuSymboleMonetaire(ContexteAnalyse* contexte, Mot* lecture);
  // The other word-level groups, the first that matches: erroneous forms,
  // impertinent agreements and plural misuses, anglicisms, calques, pleonasms.
  void VerifieUsagesEtFormesErronees(ContexteAnalyse* contexte, Mot* lecture);
  // Every other active reading overlapping `lecture` gets state `code`
  // (none for the segment placeholder).
  void MarqueLecturesChevauchantes(Mot* lecture, std::uint16_t code);
  // «peut-être» (or «être» after «peut») stands here as the adverb.
  bool EstContextePeutEtre(Mot* lecture);

  // ---- Verb-form confusions of state 7 (confusions_formes_verbales.cpp) ------------------------------
  // Over the working range: auxiliary readings (206, 207) of «avoir» and
  // «être», the readings a confused conjugation stood for (each with its
  // detection and secondary code), first names in enumerations, years and
  // enumerators. Readings added during the walk are not visited.
  void VerifieConfusionsFormesVerbales(ContexteAnalyse* contexte);
  // Files a clone of the verb reading `r` with that spelling, category and
  // inflection, origin 1, third-flag bit 25 set and bit 0 cleared, the
  // secondary code, its percentage scaled by `pourcentage`; active when `r`
  // is. False (the clone deleted, `nouvelle` null) when the verb has no form
  // for the inflection or the reading is refused; the analyser owns it.
  bool CreeVarianteFormeVerbale(Mot* r, Mot*& nouvelle, const kdt::ChaineN& graphie, std::uint16_t categorie,
                                std::uint8_t modes, std::uint8_t temps, std::uint8_t personnes, std::uint8_t genre,
                                std::uint8_t nombre, std::uint32_t code, int pourcentage);
  // The plural noun «étés» typed after «avoir» (an adverb between or not):
  // the participle «été», which never agrees, is read there as written, so
  // that the agreement check names it («Ils ont étés gentils»).
  void AjouteParticipeEteAccorde(Mot* r);
  // The agreeing participle (208) beside the past-participle reading `r`
  // (person mask 4, at 90 % of its percentage so that «est appelée» stays a
  // passive where the copula reading ties), unless its span has one of the
  // same word and spelling.
  void AjouteLectureParticipePasse(Mot* r);
  // A past participle read from a dictionary that can agree also gets its
  // agreeing sibling (AjouteLectureParticipePasse); outside single-word mode 1.
  void AjouteParticipeAccordable(Mot* r);

  // ---- Gate rules and deposit (analex_ecart.cpp) -----------------------------------------------
  // State code of a reading; code 6 decides from the accents (origin 3,
  // state 2 or percentage 3).
  void ClasseDifferenceAccents(Mot* lecture, std::uint16_t code);
  // The short-word rule of the token search: true drops the reading.
  bool RejetteLectureMotCourt(int position, const kdt::ChaineN& texte, Mot* lecture) const;
  // A reading of a correction search that is rare (a usage value below 21),
  // an active regionalism or an abbreviation.
  bool EstLectureRare(Mot* lecture) const;
  // Last filters of a created reading, the abbreviation periods, then
  // ValideNouveauMot (which deletes a refused reading). `apres` is the
  // offset in the working text right after the reading (-1: none).
  bool DeposeNouveauMot(Mot* m, int apres);
  // «r'» + verb: the readings of «re» + the verb over the three tokens.
  void VerifiePrefixeRe(Mot* m);
  // Colons: a second one in the range raises the multiple-colon detection.
  void VerifieDeuxPoints();
  // The readings of word 109233 get a reading of «à» (91365) over their span.
  void AjouteLecturePrepositionA();
  // The elided «si» (category 171, «s’», «même s’») stays only before «il» or «ils»: «s’» before
  // any other word is the pronoun.
  void ReserveSiEliseAIl();
  // One reading of an identifier (84), or of a proper noun (68) when
  // `premiere` is one and `seconde` no identifier, over the text from the
  // start of `premiere` (which starts first) to the end of `seconde` (which
  // ends last), filed through the gate; an identifier that is not an e-mail
  // address gets Ortho_MotInconnuIdentificateur. False when the readings are
  // not so placed, the text is empty or the gate refuses it.
  bool CreeLectureFusionnee(Mot* premiere, Mot* seconde);
  // At each position the cited reading of highest percentage gets an autonym
  // copy (724).
  void AjouteLecturesAutonymes();
  // Multi-token readings set against the readings that start inside them and
  // run past their end: kept, or merged into one reading (CreeLectureFusionnee).
  void ArbitreLecturesMultiJetons();
  // One check of the form chain, open on its own: after a free-standing
  // hyphen that starts a suffix, the hyphen-joined word there goes and the
  // dash becomes a symbol.
  void VerifieTiretSuffixe();

 private:
  // Steps of the gate: regional vocabulary, corrections of rare words, the
  // final period, the locution cover.
  bool RejetteSelonRegion(Mot* lecture, bool parPosition) const;
  bool RejetteCorrectionRare(Mot* lecture, const kdt::ChaineN& tape) const;
  bool RejettePointFinal(Mot* lecture, const kdt::ChaineN& texte, int debut, int fin) const;
  // Covers the tokens of a locution reading up to finCouverte (exclusive).
  bool CouvreLocution(Mot* lecture, int debut, int finCouverte);
  // The capital tolerance of the gate: true refuses the reading.
  bool RejetteSelonMajuscule(Mot* lecture, int debut, unsigned code);
  // The case rules of the gate: true refuses the reading; `garderCasse`
  // and `detectionCasse` report the case evaluation.
  bool RejetteSelonCasse(Mot* lecture, bool parPosition, bool& garderCasse, bool& detectionCasse);
  // Filing into a list (the output list, else the collection list).
  bool DeposeDansListe(Mot* lecture, ListeMots* sortie);
  // Filing by position with the covers and the position flags.
  bool DeposeParPosition(Mot* lecture, int debut, int fin, std::uint8_t ecartInitial, bool garderCasse,
                         bool detectionCasse);
  // Whether the gate's tests before the filing read nothing of the sentence
  // for a reading over tokens [debut, fin) but its typed text: one token that
  // starts with neither a capital nor an apostrophe, no correcting search.
  bool GuichetSansContexte(int debut, int fin) const;
  // The gate's last step for a kept reading (the origin of a correction);
  // true.
  bool MarqueOrigineGardee(Mot* lecture) const;
  // The abbreviated gender-number doublet after a reading («étudiant·e·s»):
  // `combine` is the form followed by the suffix's letters, `suffixe` the
  // suffix as typed, `compte` the characters from the word's end to the
  // suffix's end, `lgLettres` the suffix's letters. A confirmed doublet
  // stretches the reading over the suffix's tokens and marks it
  // (analex/analex_doublets.cpp).
  void TraiteDoubletAbrege(const kdt::ChaineN& combine, const kdt::ChaineN& suffixe, Mot* lecture, int compte,
                           int lgLettres);
  struct EtatSauve;
  // A reading of a phase-1 group and its language-model score.
  using Candidat = CandidatRespelling;
  // Active, not doubtful when asked, not held for the parser's recovery.
  bool Actif(const Mot* m, bool exclureDouteux) const;
  bool EstRetenuePourRelance(const Mot* m) const;
  // End of the positions the queries answer for (the segment's end).
  int FinSegmentRequetes() const;
  int DebutSegmentRequetes() const { return segment_ ? debutSegment_ : 0; }
  // The first active quotation mark of a list (the step of the searches).
  // `etatNonDeux`: any reading whose state is not 2 (the SelonFonction rule).
  const Mot* GuillemetA(const ListeMots& liste, bool etatNonDeux = false) const;
  bool AccepteEtatNonDeux(const Mot* m, bool exclureDouteux) const;
  Mot* TrouveDansListeSelon(const ListeMots& liste, const Predicat& p, bool exclureDouteux) const;
  // The one body of the list and position queries above, for a predicate of
  // either kind (analex_parcours.cpp).
  template <class P>
  Mot* TrouveDansListe(const ListeMots& liste, const P& p, bool exclureDouteux) const;
  template <class P>
  Mot* TrouveAPosition(int position, const P& p, bool exclureDouteux, bool sauteGuillemet) const;
  template <class P>
  Mot* TrouveFinissantA(int position, const P& p, bool exclureDouteux, bool sauteGuillemet) const;
  void VerifiePosition(int position) const;
  // A negative position converts to a huge one: one comparison with the
  // tables' length, kept beside them (every query asks this).
  bool DansTables(int position) const { return static_cast<std::size_t>(position) < nbListes_; }
  void RedimensionneTables(int n);
  void MetsDrapeauJeton(int jeton, std::uint32_t bit, bool oui);
  void EtatQuatre(Segment* segment);
  void EtatCinq();
  bool DemandeArret() const;
  void PassesEtatSept(ContexteAnalyse* contexte);
  void TraitePlage(int mode, int premier, int fin);
  void RecherchePlage(int premier, int fin);
  bool EstFinOrdinale(int premier, int fin) const;
  // A copy of fixed word `noFixe` (a bare reading of the category without
  // the fixed-word cache) on the span, with the text as its forms.
  Mot* LectureSurMotFixe(int noFixe, std::uint16_t categorie, const kdt::ChaineN& texte, int debut, int fin);
  // `canonique`: the lemma to give the reading (the form's canonical form
  // when null); `finie` as for rdico::CreeMotPourInfoFormeDico.
  Mot* CreeMotPourForme(const std::shared_ptr<rdico::InfoFormeDicoFrancais>& forme, const kdt::ChaineN& texte,
                        int debut, int fin, std::uint8_t ecart, const kdt::ChaineN* canonique = nullptr,
                        bool finie = true);
  void AnalyseChaineIsolee(ListeMots& sortie, const kdt::ChaineN& texte, bool articlePossible, bool dicosPerso,
                           bool formesSpeciales, int typeAnalyse);
  // Readings with a regional variant (trait 59) give way to it, the variant
  // passing the gate into the list (see CreeMotsPourChaine).
  void GardeVariantesRegionales(ListeMots& liste, bool exigerVariante);
  void CompleteChemins(ListeMots& principale, ListeMots& retenues, ListeMots& ecartees);
  void TransmetsLecturesAuAnalyseur(ContexteAnalyse* contexte, const ListeMots& liste);
  bool Reactive(ContexteAnalyse* contexte, ListeMots& liste);
  void AlloueChemins();
  void MetsBitChemin(int fin, int debut);
  bool BitChemin(int fin, int debut) const;
  void FermeMatriceChemins();
  // Whether (debut, fin), segment-relative, can be a span of the paths.
  bool EstSpanChemin(int fin, int debut) const;
  // ---- Phase 1 of the lattice completion (analex_departage.cpp) ----
  // Settles one group of same-span candidates sorted best first: readings too
  // far below the best are removed, or set aside in state 1.
  void DepartageCandidats(std::vector<Candidat>& candidats);
  bool Reanalyse(ContexteAnalyse* contexte, int f, bool variantes);
  // The chain of word readings to the left of p, nearest first.
  void CollecteMotsAGauche(int p, ListeMots& sortie) const;
  // The number of word readings chained to the right of position fin.
  int CompteMotsADroite(int fin) const;
  // The segment's text is in capitals over at least three non-empty tokens.
  bool SegmentToutEnCapitales() const;
  // Whether a main-dictionary reading of the candidate's span lets the
  // variant candidate be settled.
  bool VarianteADepartager(const Mot* m) const;

  // ---- Presumed names of the look-up pass (analex_noms_presumes.cpp) ----
  // A proper noun for a word joined by underscores at p («mon_fichier»).
  void PresumeNomAvecSouligne(int p);
  // A proper noun for a lower-case name glued to its manual section at p
  // («col(1)», «voir ls(1)»): a command named in technical prose.
  void PresumeNomDeManuel(int p);
  // A proper noun for a lower-case word right after a lower-case tool's name
  // of the dictionary («git clone», «git commit»): its subcommand, beside the
  // word's own readings; never for a grammatical word.
  void PresumeSousCommande(int p);
  // A proper noun at p for a presumed name, or for a text that the phrase
  // holds at least twice among its potential proper nouns («iPhone»), when
  // the readings around it do not rule it out.
  void PresumeNomPropreFrequent(int p);
  // A neighbour rules out a presumed proper noun at p.
  bool VoisinExclutNomPresume(int p) const;
  // A presumed proper noun of several words `texte` starting at p is ruled
  // out: the text is in capitals, or p starts the sentence with a function
  // word or a verb read exactly.
  bool DebutExclutNomPresume(int p, const kdt::ChaineN& texte) const;
  // The presumed noun `texte` of length L at p, cut at its last blank, period
  // or dash, when what follows it is not punctuation («Bois-Joli Carrefour»
  // also gives «Bois-Joli»).
  void PresumeNomPlusCourt(const kdt::ChaineN& texte, int L, int p, int limite);
  void EnleveDeListe(ListeMots& liste, const Mot* m);

  // ---- Arbitration of multi-token readings (analex_passes_finales.cpp) ----
  // The outer reading stays as it is beside that inner reading.
  bool GardeLectureExterne(const Mot* externe, const Mot* interne) const;
  // From the last position of `externe` back to its second one, the first
  // reading that ends after it and passes `test`; null when none.
  Mot* TrouveLectureDebordante(const Mot* externe, const Predicat& test) const;

  // Passes of state 7 and the per-position checks of state 8 (those not
  // written yet are in verifications_a_ecrire.cpp).
  void DetacheTiretInitial();
  void VerifieElisions();
  // Last step of VerifieElisions: an elidable word typed whole before its
  // apostrophe and a vowel («le'homme», «moi'aussi») gets its elided reading.
  void ElideMotDevantApostrophe();
  // Capitals and regional variants (capitales_ponctuation.cpp): variants
  // by trait, capital-word readings covered by plain ones, tokens typed in
  // capitals read as proper nouns, rare and doubtful corrections inside a
  // plain reading.
  void TraiteMajusculesEtPonctuation();
  // Of the readings at r's position, r and the spelling variants that trait
  // `trait`'s text names: the one further from the typed text gives way.
  void ArbitreVariantesParTrait(std::uint16_t trait, Mot* r);
  void RetireLecturesEnDouble();
  // (analex_locutions.cpp)
  void TraiteConjonctionsEtPrepositions();
  // Whether `m` is the word that a reading of category `categorie` needs
  // after it (`test`), through a quotation mark where the category allows.
  bool PasseTestSuivant(Mot* m, bool (*test)(Mot*), std::uint16_t categorie) const;
  // Repairs of words the look-up did not read as typed (jetons_inconnus.cpp),
  // tried in this order at each token; each true when it succeeded.
  void TraiteJetonsInconnus();
  // A capital «A» for «À» heading a locution («A priori»).
  bool EssaieLocutionAvecAMajuscule(int i);
  // A hyphen missing between the word before and token i («porte monaie»).
  bool EssaieTraitDUnionManquant(int i);
  // A word cut by an apostrophe or a hyphen, joined back.
  bool EssaieJonctionApresApostrophe(int i);
  // An apostrophe typed as a blank inside a word no part of which reads as
  // typed («aujourd hui»).
  bool EssaieApostropheOubliee(int i);
  // A form in «te» glued to the short word after it.
  bool EssaieJonctionFinaleTe(int i);
  // A word opening the sentence that, with a final «s», is the second person
  // singular of a verb: the imperative, or the present before «-tu».
  bool EssaieDeuxiemePersonneSansS(int i);
  // A hyphenated compound ending at token i, read whole with one edit when
  // it is no entry as typed: a part misspelt («aprés-midi»), or a plural
  // mark on the wrong part of a longer chain («arc-en-ciels»).
  bool EssaieComposeMalEcrit(int i);
  // An unknown hyphenated compound ending at token i: a presumed noun and
  // adjective over the compound.
  bool CreeLecturesComposeInconnu(int i);
  // The parts of the hyphen chain ending at token i, glued to their hyphens
  // («a-b», not «a -b»), walked from the last: `visite(examinee, k, derniere)`
  // sees each part k with the token its readings start at. The first part's
  // token, with the chain's length in `longueur`; -1 when `visite` refuses a
  // part.
  int DebutChaineTirets(int i, int& longueur, const std::function<bool(int, int, bool)>& visite) const;
  // The blanks and kind of space after the reading's last token.
  void MetsBlancsApresDernierJeton(Mot* m) const;
  // Files a reading found for a repaired compound as a correction (taken
  // from `trouvee`, which is left null): validated, its trailing blanks
  // set, with the spelling detection unless it is already corrected. False
  // when the validation refuses it.
  bool FileCompose(Mot*& trouvee);
  // Files a reading a repair found over [debut, fin) as a correction (taken
  // from `trouvee`, which is left null) with `detection`. False when the
  // validation refuses it.
  bool FileReparation(Mot*& trouvee, int debut, int fin, const char* detection);
  // The chain of form checks (verifications_formes.cpp): proper names of
  // several tokens, identifiers, numbers with units, enumerators, dominant
  // locutions.
  void EnchaineVerificationsFormes();
  void JoinsNomsPropresAdjacents();
  void PrefereNomEcritAvecCapitale();
  void ComposeNomsPropres();
  void VerifieVerbeCorrigeInitial();
  void VerifieBarreOblique();
  void VerifieTrait2121();
  void VerifieNombreEtUnite();
  void VerifieIdentificateurs();
  void VerifieFinEnChiffre();
  void VerifieEnumerateurs();
  void VerifieGuillemetsApresMorpho2();
  // A presumed proper noun over the adjacent readings of `chaine` (their
  // written texts joined), at `pourcentage` percent; null when none is built.
  Mot* ComposeNomPropre(const ListeMots& chaine, int pourcentage, bool inconnu);
  // The farthest end of the dominant locutions at position i (true when one
  // was found), scaling the readings inside the trait-1104 ones.
  bool DonneFinLocutionDominante(int i, int& fin);
  // The readings inside the dominant locution [debut, fin) are held back
  // (state 4), or lowered when another reading crosses its end.
  void ArbitreLecturesSousLocution(int debut, int fin);
  void VerifieLocutions();
  void MarqueMotsRepetes();
  // Re-accentuation of the range: the accented readings of words typed
  // without accents that the accent restorer chooses become exact readings
  // (origin 0, lexical trait 70).
  void ProposeReaccentuations();
  // The reading is to be left alone by re-accentuation.
  bool ExclutReaccentuation(Mot* m) const;
  void AjouteMotsManquants();
  void AjoutePropositionsNeuronales(ContexteAnalyse* contexte);
  // The neural pass's steps (propositions_neuronales.cpp). The proposal `p`
  // spans tokens [debut, fin); a proposal not taken in charge (`prise` false)
  // stays the caller's to delete, one refused by ValideNouveauMot is gone.
  // Class 1 («ce», «se», «ces», «ses», «c'» + «est»); `estEnPlus` is 1 when
  // «est» is added over the last token.
  void ProposeCeSeNeuronal(ContexteAnalyse* contexte, Mot* p, int debut, int fin, std::uint8_t estEnPlus, bool& prise);
  // Class 3 («et», «est», «ai» and the forms of «avoir», «aller», «être»).
  void ProposeEtEstNeuronal(ContexteAnalyse* contexte, Mot* p, int debut, int fin, double score, bool& prise);
  // Files a class-2 «où» and weighs it, or its competitors, by the score.
  void ClasseOuOuNeuronal(Mot* p, int fin, double score);
  // Files a class-3 proposal over the typed `t` with its detection and weight.
  void ClasseEtEstNeuronal(Mot* p, Mot* t, int fin, double score);
  // Readings of «est» over the last `n` tokens before `fin`, in case `casse`.
  void AjouteEstNeuronal(int fin, int n, std::uint8_t casse);
  // Sets the case code of `m` and its form and texts to match.
  void AppliqueCasse(Mot* m, std::uint8_t casse) const;
  // True rejects the proposal. `sansMarque` is set when the proposal must not
  // mark the readings it overlaps.
  bool VetoCeSeNeuronal(ContexteAnalyse* contexte, Mot* p, std::uint8_t estEnPlus, bool& sansMarque) const;
  bool VetoEtEstNeuronal(ContexteAnalyse* contexte, Mot* t, Mot* p) const;
  void TraiteAMajuscule();
  void TraiteSigles();
  // Styled digits and single letters become symbols, and words split by
  // formatting are joined (chiffres_lettres.cpp).
  void TraiteChiffresEtLettres();
  // The text of token p as a piece glued to a word of form `reference`;
  // empty when it cannot be one.
  void PieceCollee(kdt::ChaineN& sortie, int p, const kdt::ChaineN& reference) const;
  // A syllable typed twice («papapa» for «papa») (mots_separes.cpp).
  void VerifieMotsSepares();
  // An invariable locution typed with a plural «s» («sans cesses»)
  // (mots_separes.cpp).
  void VerifieLocutionsAvecS();
  void AjouteLecturesNomsPropres(ContexteAnalyse* contexte);
  void AppliqueVerificationsParPosition(ContexteAnalyse* contexte);
  std::uint16_t categorieAttendue_ = 0;
  // Built by the first phonetic search.
  std::shared_ptr<const rdicophon::GenerateurPhonetique> generateurPhonetique_;

  const ContextePerso* contexte_;
  RelaisAnalyseur* analyseur_ = nullptr;
  std::map<int, _typInfoPos> infosPositions_;
  // The records of infosPositions_ by position (null where none is made):
  // InfoPosEn finds a record without a walk of the map. Emptied with it.
  std::vector<_typInfoPos*> infoParPosition_;
  // The record of `position`, made empty if it had none (its node and its
  // reading list are taken from those of earlier segments).
  _typInfoPos& InfoPosEn(int position);
  // Makes the empty record of `position` (none in infosPositions_) before
  // `place`, from the last node of infosLibres_ if there is one.
  _typInfoPos& FaisInfoPos(int position, std::map<int, _typInfoPos>::iterator place);
  // The record of `position`, or null where none is made (as a look-up of
  // infosPositions_ finds it: InfoPosEn indexes every record it makes).
  const _typInfoPos* TrouveInfoPos(int position) const {
    if (position < 0) {
      const auto it = infosPositions_.find(position);
      return it == infosPositions_.end() ? nullptr : &it->second;
    }
    const auto i = static_cast<std::size_t>(position);
    return i < infoParPosition_.size() ? infoParPosition_[i] : nullptr;
  }
  // Empties infosPositions_ into infosLibres_.
  void LibereInfosPositions();
  // Empties a position record, keeping its list's storage.
  static void VideInfoPos(_typInfoPos& info);
  // Nodes of the records of earlier segments, with their lists' storage,
  // kept for InfoPosEn: given back from the last position to the first, so
  // that the last one kept is the first position's and a segment from the
  // sentence start mostly gets back its own nodes. A stack: neither taking
  // nor giving a node walks or balances a tree.
  std::vector<std::map<int, _typInfoPos>::node_type> infosLibres_;
  // By position of the segment's sentence: looked up tolerantly in the
  // segment (a flag list kept across segments: nothing allocated per look-up).
  std::vector<std::uint8_t> positionsVariantes_;
  void MarquePositionVariante(int position);
  bool EstPositionVariante(int position) const {
    return position >= 0 && static_cast<std::size_t>(position) < positionsVariantes_.size() &&
           positionsVariantes_[static_cast<std::size_t>(position)] != 0;
  }
  std::map<int, std::vector<kdt::ChaineN>> textesCompletion_;
  std::map<int, ListeMots> lecturesCompletion_;
  // Nodes of the completion maps of earlier segments, their lists emptied
  // with their storage kept (VideCompletions, EntreeCompletion).
  std::vector<std::map<int, std::vector<kdt::ChaineN>>::node_type> textesCompletionLibres_;
  std::vector<std::map<int, ListeMots>::node_type> lecturesCompletionLibres_;
  // Empties both completion maps into their spare nodes.
  void VideCompletions();
  // The entry of `position` in a completion map, made on a spare node when absent.
  template <typename Liste>
  static Liste& EntreeCompletion(std::map<int, Liste>& carte,
                                 std::vector<typename std::map<int, Liste>::node_type>& libres, int position) {
    const auto place = carte.lower_bound(position);
    if (place != carte.end() && place->first == position) return place->second;
    if (libres.empty()) return carte.emplace_hint(place, position, Liste{})->second;
    auto noeud = std::move(libres.back());
    libres.pop_back();
    noeud.key() = position;
    return carte.insert(place, std::move(noeud))->second;
  }
  kdt::ChaineN texteTravail_;
  kdt::ChaineN texteSegment_;
  int positionCourante_ = 0;
  int debutImpose_ = -1;
  int frequenceLecturesJeton_ = -1;
  bool rechercheCorrections_ = false;
  int debutTexteRecherche_ = 0;
  bool correctionLecturesDouteuses_ = false;
  bool correctionLecturesRegionales_ = false;
  bool tolereAccents_ = false;
  // CensureDemandee's answer while Analyse runs, -1 outside.
  std::int8_t censure_ = -1;
  int etat_ = 0;
  std::uint16_t typeAnalyse_ = 0;
  kdt::ChaineN texteAttache_;
  kdt::ChaineN motIntroducteur_;
  std::uint8_t typeMotIntroducteur_ = 0;
  std::uint8_t valeurTrait1_ = 0;
  std::deque<EtatSauve> pileEtats_;
  bool optionFiltreForme1_ = true;
  bool optionFiltreForme2_ = true;
  bool rechercheRestreinte_ = false;
  std::unique_ptr<ListesAttributsCollectes> listesCollecte_;
  std::vector<std::uint32_t> drapeauxJetons_;
  int plusPetitEcart_ = 30000;
  std::deque<std::pair<std::vector<std::uint32_t>, int>> pileDrapeaux_;
  // Flag buffers of finished nested look-ups, reused by the next ones.
  std::vector<std::vector<std::uint32_t>> drapeauxLibres_;
  // Text buffers of finished nested look-ups, reused by the next ones.
  std::vector<std::u16string> textesLibres_;
  // An empty text on a kept buffer, if any.
  kdt::ChaineN TexteLibre();
  std::vector<std::pair<int, int>> plagesFormesSpeciales_;
  // The callers' spans while a nested analysis runs, one slot per depth of
  // pileEtats_ (EmpileEtat / DepileEtat).
  std::vector<std::vector<std::pair<int, int>>> plagesSauvees_;
  // The special-form detector of the segments, its storage kept from one
  // segment to the next (made at its first use).
  std::unique_ptr<DetecteurFormesSpecialesFR> detecteurFormes_;
  DetecteurFormesSpecialesFR& DetecteurFormes();
  // The spans of the paths (see AlloueChemins): per start, segment-relative,
  // a chain of its ends through aretesChemins_.
  struct AreteChemin {
    int fin;
    int suivante;  // the next span of the same start; -1 after the last
  };
  std::vector<AreteChemin> aretesChemins_;
  std::vector<int> premiereAreteChemin_;
  // The spans of the last closure: the first aretesFermees_ ones.
  std::size_t aretesFermees_ = 0;
  // Per position at the last closure: reached from the segment's start (bit
  // 0), reaches its end (bit 1).
  std::vector<std::uint8_t> accesChemins_;
  // The marks of BitChemin's walks, all clear between them.
  mutable std::vector<std::uint8_t> marquesChemins_;
  bool cheminsAlloues_ = false;
  int debutTexteSegment_ = 0;
  int finTexteSegment_ = 0;
  int debutSegment_ = 0;
  int finSegment_ = 0;
  // DonneFinTexteDernierJeton's answer and the segment end it is for (-1:
  // none); forgotten whenever the phrase changes.
  mutable int finSegmentFinTexte_ = -1;
  mutable int finTexteDernierJeton_ = 0;
  int debutPlage_ = 0;
  int finPlage_ = 0;
  bool recherchePhonetique_ = false;
  bool nouvellesLecturesTransmises_ = false;
  bool passePhonetique_ = false;
  bool sansMajuscule_ = false;
  int maxErreursRecuperation_ = 6;
  ListeMots* listeCollecte_ = nullptr;
  ListeMots lecturesEliminees_, lecturesDouteuses_, lecturesRetenues_, lecturesEcartees_;
  ListeMots lecturesTemporaires_;
  // The readings handed over to the parser, sorted by address (a vector, so
  // that a warm analyser hands over without allocating).
  std::vector<const Mot*> transmises_;
  PhraseImpl* phrase_ = nullptr;
  Segment* segment_ = nullptr;
  std::vector<ListeMots> lecturesParFin_;
  std::vector<ListeMots> lecturesParDebut_;
  std::size_t nbListes_ = 0;  // lecturesParDebut_.size() (and lecturesParFin_'s), set by AjusteNombreListesLectures
  // The lists of the positions past the current sentence's end, kept for the
  // next longer one: each position gets back its own list, grown to what
  // that position held before, instead of a spare list of the thread's.
  std::vector<ListeMots> listesParFinGardees_, listesParDebutGardees_;
  // The tables made n lists long.
  void AjusteNombreListesLectures(std::size_t n);
  // The list given for a position outside the tables.
  inline static const ListeMots kListeVide{};
  // The positions whose reading lists may be non-empty, [debut, fin): the
  // lists are emptied over this range only, not over the whole phrase.
  std::size_t debutListesOccupees_ = SIZE_MAX, finListesOccupees_ = 0;
  std::uint64_t versionListes_ = 0;
  // PremiereFinAuxiliaire: the least end of a reading filed with category
  // 206, or given it while it may be filed, since the lists were emptied.
  int premiereFinAuxiliaire_ = INT_MAX;
  // Every filing of a reading in a list by start or end notes its
  // position here, and moves the lists' version.
  void NoteListeOccupee(int position) {
    ++versionListes_;
    const auto p = static_cast<std::size_t>(position);
    debutListesOccupees_ = std::min(debutListesOccupees_, p);
    finListesOccupees_ = std::max(finListesOccupees_, p + 1);
  }
  // Deletes the readings of the lists by start and empties every list.
  void VideListesLectures();
  std::unique_ptr<ReponsesDicoEnCache> reponsesEnCache_;
  // The reading of the sentence walk being deposited that copies a kept
  // reading (or was kept), the ticket of the verdict the cache keeps with it
  // (ReponsesDicoEnCache::VerdictDuDernier) and the look-up's exact
  // ligatures; null between deposits.
  const Mot* lectureVerdict_ = nullptr;
  std::uint64_t ticketVerdict_ = 0;
  bool ligaturesVerdict_ = false;
  // AdverbeLePlusAGauche's memo (analex/memo_adverbes.h).
  struct MemoAdverbes;
  std::unique_ptr<MemoAdverbes> memoAdverbes_;
  std::unique_ptr<TablesLexieEnCache> tablesLexie_;
  // The last digit and the last letter of the source text of phrase
  // `phrase` (-1 for none), for Chiffre/LettreDansTexteOrigDepuis; read
  // again for another phrase or text, and at each segment's start.
  struct DerniersSignesTexteOrig {
    const PhraseImpl* phrase = nullptr;
    const char16_t* donnees = nullptr;
    std::size_t longueur = 0;
    std::ptrdiff_t chiffre = -1, lettre = -1;
  };
  mutable DerniersSignesTexteOrig derniersSignes_;
  const DerniersSignesTexteOrig& DerniersSignes() const;
  // The start of token i in the phrase's source text, as
  // DonneTexteOrigAPosition reads it.
  std::ptrdiff_t DebutTexteOrig(int i) const;
};

// The diacritic detections of a corrected reading the gate has just filed
// (`tape`: its typed text as written). Hook: raises nothing yet.
void SignaleErreursDiacritiques(Analex* analex, Mot* lecture, const kdt::ChaineN& tape);

// A reading of a grammatical word: its category is one of the function-word,
// punctuation and symbol categories, or it is a reading of «avoir» or «être».
bool EstCategorieGrammaticale(const Mot* m);

// Releases the text singletons at module shutdown, when no analysis runs:
// the main dictionary's shared header (built again if asked for later).
void LibereSingletonsTexte();
