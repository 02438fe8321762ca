// The framework's sentence under analysis (PhraseImpl), its segments
// (Segment), the correction control (CtrlCorr) and the tokeniser.
//
// A PhraseImpl holds the source text of one sentence and its tokens: for each
// token its offset and length in the source text, the blanks after it and a
// few marks. It is built by the framework (or by PhraseImpl::Jetonise) before
// an analysis and read by the analysis thread only. Positions past the last
// token read as an empty token. A Segment points at its phrase, which must
// outlive it; sub-segments are the caller's.
#pragma once

#include <climits>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "kdt/chaine.h"
#include "verbule/analyse_neuronale.h"
#include "verbule/noms_propres.h"

// One token of the typed text.
struct JetonPhrase {
  kdt::ChaineN texte;
  int nbBlancsApres = 0;            // blanks after the token
  int typeEspaceApres = 0;          // kind of that space: 0 ordinary, 1 no-break, 2 thin
  bool blancsInvisibles = false;    // the blanks after the token hold invisible characters
  std::uint8_t attributsStyle = 0;  // style attributes of the token (bit 0-3)
  bool italique = false;
  // Paired-sign kind: 2 paired in the sentence (with noJetonJumeau), 3 a
  // closing sign whose opening is in an earlier sentence of the paragraph, 4
  // an opening sign closed in a later one or a dash closed by the sentence's
  // end, 0 otherwise (no partner at all).
  int typeJumeau = 0;
  int noJetonJumeau = -1;  // token of the twin sign
  int niveauIntron = 0;    // nesting level of the passage the sign opens or closes, 0 for no sign
  int debut = -1;          // offset in the source text (-1: laid out by the constructor)
  // An inserted slot without text. The tokeniser puts one after a token
  // that may stand for two words («aux» for «à les»), so that the second
  // word has a position of its own. An extra token stands for the typed
  // token before it (its host): it starts and ends where the host does,
  // and the blanks after the host are counted on its last extra token.
  bool extra = false;
};

// Most tokens a segment may hold: positions are 11-bit values.
inline constexpr int kMaxJetonsSegment = 2047;

class PhraseImpl {
 public:
  PhraseImpl() = default;
  // Tokens without offsets are laid out one after the other, each followed
  // by its blanks (spaces), to make the source text.
  explicit PhraseImpl(std::vector<JetonPhrase> jetons);
  virtual ~PhraseImpl() = default;

  // The tokeniser. Token boundaries, fixed once for the whole system:
  // - a token is a run of letters and digits (combining marks and the
  //   superscript letters ᵉ ʳ included); an apostrophe directly after such a
  //   run ends the token and belongs to it («l'», «aujourd'» + «hui»);
  // - a hyphen, a dash, every punctuation sign and every other symbol is a
  //   token of its own character, a surrogate pair counting as one character
  //   and a variation selector or skin-tone modifier staying with the
  //   character before it; a run of periods is one token per period;
  // - blanks (space, tab, line ends, no-break U+00A0, thin U+2009 U+202F)
  //   separate tokens and are counted on the token before them, with the kind
  //   of the first blank: 0 ordinary, 1 no-break U+00A0, 2 thin; blanks before
  //   the first token belong to no token; the line ends are LF, CR, VT, FF,
  //   NEL U+0085, LS U+2028 and PS U+2029;
  // - an invisible character (UniCaractere::EstInvisible) between two
  //   letters or digits is part of the word («cha\u200Bt» is one token);
  //   elsewhere it only separates tokens: it is not counted among the
  //   blanks but marks them (blancsInvisibles); a zero-width joiner between
  //   two symbols makes them one token (emoji sequences).
  static std::unique_ptr<PhraseImpl> Jetonise(const kdt::ChaineN& texte);

  int NbJetons() const { return static_cast<int>(jetons_.size()); }
  // Token n; an empty token out of range.
  const JetonPhrase& Jeton(int n) const {
    return static_cast<std::size_t>(n) < jetons_.size() ? jetons_[static_cast<std::size_t>(n)] : JetonVide();
  }
  std::vector<JetonPhrase>& Jetons() { return jetons_; }
  const kdt::ChaineN& DonneTexteOrig() const { return texte_; }

  // Offsets in the source text; an extra token answers its host's start and
  // end (its length is 0), so a word over it covers the typed token.
  int DebutJetonDansTexteOrigAnalyse(int jeton) const {
    return static_cast<std::size_t>(jeton) < jetons_.size() ? jetons_[static_cast<std::size_t>(jeton)].debut
                                                            : static_cast<int>(texte_.Longueur());
  }
  int LgJetonDansTexteOrigAnalyse(int jeton) const { return static_cast<int>(Jeton(jeton).texte.Longueur()); }
  int FinJetonDansTexteOrigAnalyse(int jeton) const {
    const int h = DonneJetonHote(jeton);
    return DebutJetonDansTexteOrigAnalyse(h) + LgJetonDansTexteOrigAnalyse(h);
  }
  bool EstJetonExtra(int jeton) const { return Jeton(jeton).extra; }
  // The typed token an extra token stands for (the last token before it that
  // is not extra); any other token is its own host.
  int DonneJetonHote(int jeton) const {
    while (jeton > 0 && EstJetonExtra(jeton)) --jeton;
    return jeton;
  }
  int DonneNbBlancsOrig(int jeton) const { return Jeton(jeton).nbBlancsApres; }
  int DonneTypeEspaceOrig(int jeton) const { return Jeton(jeton).typeEspaceApres; }
  bool DonneBlancsContiennentInvisibles(int jeton) const { return Jeton(jeton).blancsInvisibles; }
  std::uint8_t DonneAttributsStyle(int jeton) const { return Jeton(jeton).attributsStyle; }
  // Typed text of tokens debut to fin - 1, with the blanks between them.
  kdt::ChaineN DonneTexte(int debut, int fin, bool optionA = false, bool optionB = false) const;
  // The source text as typed from the start of token debut to the end of
  // token fin - 1 (its blanks as they are); empty when fin <= debut.
  kdt::ChaineN DonneChaineOrigAnalyse(int debut, int fin) const;
  // Token before `jeton` (-1 at the start).
  int DonneJetonPrecedent(int jeton) const { return jeton - 1; }
  // First character of a token, 0 past the end.
  char16_t PremierCarDuJeton(int jeton) const { return Jeton(jeton).texte[0]; }
  // The typed text right of the start of token `jeton` (empty past the end).
  kdt::ChaineN DonneContexteADroite(int jeton) const { return DonneTexte(jeton, NbJetons()); }
  int DonneTypeJumeau(int jeton) const { return Jeton(jeton).typeJumeau; }
  // Nesting level of the passage a paired sign opens or closes: 1 for the
  // outermost, 2 inside another of its family, and so on; 0 for a token that
  // is no such sign. Quotation marks of every style nest together;
  // parentheses, square brackets, braces and dashes each among their own.
  // A sign without partner counts as opening or closing a passage.
  int DonneNiveauIntron(int jeton) const { return Jeton(jeton).niveauIntron; }
  // Pairs the signs left without partner in this sentence with those of the
  // other sentences of its paragraph: `paragraphe` is the whole paragraph
  // tokenised, this sentence's text starting at its offset `decalage`. A
  // sign whose twin there lies before the sentence gets kind 3, after it
  // kind 4; signs take the paragraph's nesting levels.
  // It also keeps the paragraph's token glued to the sentence's last token,
  // when no blank parts them («demain.Tu»).
  void AppariePhraseDansParagraphe(const PhraseImpl& paragraphe, int decalage);
  // The first token of the paragraph's next sentence when it follows the
  // last token without a blank, else empty; its first character, else 0.
  const kdt::ChaineN& DonneMotColleApres() const { return motColleApres_; }
  char16_t DonneCarColleApres() const { return motColleApres_.EstVide() ? u'\0' : motColleApres_[0]; }
  // The end of the word glued to the sign that token `fin` - 1 is, inside
  // the sentence («;je»): the tokens from `fin` that start with a letter, a
  // digit or an apostrophe, each where the one before it ends; `fin` when
  // there is none or when token `fin` - 1 itself starts a word.
  int DonneFinMotColleApresSigne(int fin) const;
  // Kind of a token: 1 for a word (it begins with a letter or a digit), 0 otherwise.
  int DonneGenreJeton(int jeton) const;
  int DonneNoJetonJumeau(int jeton) const { return Jeton(jeton).noJetonJumeau; }
  // Opening kind of the sign at `jeton` where no twin pairs it: 0 opening, 2
  // closing. U+2018 and U+201C open; a straight quotation mark or apostrophe
  // (U+0022, U+0027, U+FF02) opens after an even number of the same sign in
  // the tokens before it, else closes.
  int DonneTypeOuverture(int jeton) const;
  bool EstCaractereEnItalique(int jeton, int) const { return Jeton(jeton).italique; }
  virtual bool EstUnSegmentFormate(int debut, int fin, unsigned genre, bool drapeau) const;
  // The framework's position test of the italic check.
  virtual bool TestePosition(int) const { return false; }

  // Formatted runs (kinds 4 and 8): tokens debut to fin - 1.
  void AjouteSegmentFormate(int debut, int fin, int genre);
  bool EstDebutSegmentFormate(int jeton, int genre) const;
  // Whether the phrase has any formatted run (almost none has).
  bool ASegmentsFormates() const { return !formates_.empty(); }
  // The position after the run of `genre` starting at `jeton` (jeton when none).
  int DonneFinSegmentFormate(int jeton, int genre) const;
  // Occurrences of a text among the potential proper nouns of the phrase
  // text (ListeNPsPotentiels, verbule/noms_propres.h): the places where it
  // starts at a word of one of them and ends at the end of one of its words
  // («iPhone» twice in «l’iPhone X et l’iPhone»). Exact comparison; 0 for an
  // empty text. The list is made on the first call and kept. The count stops
  // at plafond: a caller that only compares it with a small number asks no
  // more (the occurrences of a frequent word grow with the phrase).
  // `suites`, when given, receives a bound (capped at plafond too) on the
  // occurrences of every longer text that starts with this one: the name
  // words where the phrase text starts with it, 0 once it is longer than
  // every name. A caller that lengthens its text stops once the bound is
  // below what it needs; it sets the bound high first, so that a phrase
  // that leaves it unwritten never stops it.
  virtual int FrequenceChaineDansNPsPotentiels(const kdt::ChaineN& texte, int plafond = INT_MAX,
                                               int* suites = nullptr) const;
  // Length of the longest potential proper noun of the phrase text (0 when
  // none): no longer text occurs among them. A phrase that counts other
  // potential proper nouns answers for them too.
  virtual std::size_t LongueurMaxNPsPotentiels() const;

  // Paragraph marks: the sentence opens a paragraph (the raw byte) and ends one.
  std::uint8_t DonneDebutDeParagraphe() const { return debutParagraphe_; }
  void MetsDebutDeParagraphe(std::uint8_t oui) { debutParagraphe_ = oui; }
  virtual bool EstEnFinDeParagr(bool) const { return finParagraphe_; }
  void MetsFinDeParagraphe(bool oui) { finParagraphe_ = oui; }
  // The sentence is an element of a list that a colon introduced (the framework marks it).
  virtual bool EstElementDeListeIntroduiteParDeuxPoints() const { return elementDeListe_; }
  void MetsElementDeListe(bool oui) { elementDeListe_ = oui; }
  // The sentence before this one in its paragraph (not owned; it lives as
  // long as the paragraph's correction), or null for the first one.
  const PhraseImpl* DonnePhrasePrecedente() const { return precedente_; }
  void MetsPhrasePrecedente(const PhraseImpl* phrase) { precedente_ = phrase; }
  // The last character of the text, 0 when it is empty.
  char16_t DernierCar() const { return texte_.EstVide() ? u'\0' : texte_[texte_.Longueur() - 1]; }
  // The first character of the text, 0 when it is empty.
  char16_t PremierCar() const { return texte_.EstVide() ? u'\0' : texte_[0]; }
  // The token lies inside a quoted passage: after an opening quotation mark
  // whose twin follows it (in this sentence or a later one), or before a
  // closing one opened in an earlier sentence. Quotation marks are « » “ ” „
  // ‹ › and the straight one. Made on first use for the whole sentence (the
  // parser's thread only); false outside the tokens.
  virtual bool EstPositionEntreGuillemets(int jeton) const;
  // The sentence's analysis is under way on the calling thread (true) or
  // over (false, which wakes the threads waiting for it).
  void MetsAnalyseEnCours(bool oui);
  bool EstAnalyseEnCours() const;
  // Waits until the sentence's analysis is finished. A sentence that is not
  // being analysed, or is being analysed by the calling thread, answers at
  // once: nothing else would ever finish it.
  virtual void AttendsAnalyseFinie(int tache) const;
  // The analysis task `tache` of the sentence is over: this framework has one
  // task, the analysis, over once it was started and has ended.
  virtual bool TacheEstCompletee(int tache) const;
  // The framework's own answer on whether the sentence's end was checked as
  // a sentence of its own; this framework keeps none (no).
  virtual bool EstFinDePhraseConfirmee() const { return false; }
  // The sentence's trace output: one line per call, the text written as it
  // is (never read as a format) with the two values. Kept for diagnostics.
  void AjouteTrace(const kdt::ChaineN& texte, long a, long b);
  const std::vector<std::string>& DonneTraces() const { return traces_; }
  // The framework's check state of the sentence (its own encoding) and its
  // "seen" byte. State 5 (the default) is "no state": the framework did not
  // check the sentence, so the sentence-end checks mark only what the
  // sentence itself shows; 4 leaves the sentence out of them.
  int DonneEtatVerification() const { return etatVerification_; }
  void MetsEtatVerification(int etat) { etatVerification_ = etat; }
  std::uint8_t DonneVue() const { return vue_; }
  void MetsVue(std::uint8_t vue) { vue_ = vue; }

 private:
  struct SegmentFormate {
    int debut, fin, genre;
  };
  [[gnu::cold]] static const JetonPhrase& JetonVide();
  std::vector<JetonPhrase> jetons_;
  kdt::ChaineN texte_{""};
  std::vector<SegmentFormate> formates_;
  // The potential proper nouns of the text and their index, made on first use.
  // A word of a potential proper noun: its place in the text, the name's number.
  struct MotNP {
    std::size_t debut, longueur, nom;
  };
  // Value-initialised (no member initialisers: it is built inside its class).
  struct NPsPotentiels {
    std::size_t longueurMax;
    std::vector<MotNP> mots;  // the words of the names, in the order of the text from them
    std::unordered_map<std::size_t, std::size_t> nomParFinDeMot;  // end of a word -> the name's number
  };
  const NPsPotentiels& DonneNPsPotentiels() const;
  mutable std::optional<NPsPotentiels> npsPotentiels_;
  // Per token, whether an odd number of one-character tokens equal to its
  // first character stand before it; made on first use, for as many tokens
  // as the phrase had then.
  mutable std::vector<bool> ouverturesImpaires_;
  // Per token, whether it lies inside a quoted passage; made on first use,
  // for as many tokens as the phrase had then.
  mutable std::vector<bool> dansGuillemets_;
  kdt::ChaineN motColleApres_{u""};
  std::uint8_t debutParagraphe_ = 0;
  bool finParagraphe_ = false;
  bool elementDeListe_ = false;
  const PhraseImpl* precedente_ = nullptr;
  int etatVerification_ = 5;
  std::uint8_t vue_ = 0;
  struct EtatAnalyse;
  std::shared_ptr<EtatAnalyse> etatAnalyse_;
  std::vector<std::string> traces_;
};

// `sortie` becomes the typed text of tokens debut to fin - 1 of the phrase, as
// PhraseImpl::DonneTexte gives it, on the storage it already has: a reading
// that takes the text of its span again reuses a buffer instead of
// allocating one.
void EcritTexteJetons(const PhraseImpl& phrase, int debut, int fin, kdt::ChaineN& sortie);
// The last character of that text (0 when it is empty).
char16_t DernierCarJetons(const PhraseImpl& phrase, int debut, int fin);

// A range of tokens of a phrase handed to the analysis: positions debut to
// fin - 1, the included intervals (the whole range unless set) and the active
// sub-segments (not owned).
class Segment {
 public:
  using Intervalles = std::vector<std::pair<int, int>>;

  Segment() = default;
  Segment(int debut, int fin, int genre) : debut_(debut), fin_(fin), genre_(genre) {}
  Segment(PhraseImpl* phrase, int debut, int fin, int genre = 0)
      : phrase_(phrase), debut_(debut), fin_(fin), genre_(genre) {}
  Segment(const Segment&) = default;
  Segment& operator=(const Segment&) = default;
  Segment(Segment&&) = default;
  Segment& operator=(Segment&&) = default;
  virtual ~Segment() = default;
  PhraseImpl* DonnePhrase() const { return phrase_; }
  void MetsPhrase(PhraseImpl* phrase) { phrase_ = phrase; }
  int DonneDebut() const { return debut_; }
  int DonneFin() const { return fin_; }
  int DonneGenre() const { return genre_; }
  // The included intervals, read in place: the segment's list when set, else
  // its whole range (none when empty). Valid while the segment is unchanged.
  class VueIntervalles {
   public:
    VueIntervalles(const Intervalles* liste, std::pair<int, int> entier) : liste_(liste), entier_(entier) {}
    const std::pair<int, int>* begin() const { return liste_ ? liste_->data() : &entier_; }
    const std::pair<int, int>* end() const {
      return liste_ ? liste_->data() + liste_->size() : &entier_ + (entier_.second > entier_.first ? 1 : 0);
    }

   private:
    const Intervalles* liste_;
    std::pair<int, int> entier_;
  };
  // Half-open intervals of included positions, increasing.
  VueIntervalles DonneIntervallesInclus() const {
    return {aIntervalles_ ? &intervalles_ : nullptr, {debut_, fin_}};
  }
  void MetsIntervallesInclus(Intervalles i) {
    intervalles_ = std::move(i);
    aIntervalles_ = true;
  }
  const std::vector<Segment*>& DonneSousSegmentsActifs() const { return sousSegments_; }
  void AjouteSousSegment(Segment* s) { sousSegments_.push_back(s); }
  // Offsets of the segment's start and end in the phrase text.
  int DebutDansTextePhrase() const;
  int FinDansTextePhrase() const;
  // The character just before the segment in the phrase text, 0 at the start.
  char16_t DonneCaractereDevant() const;
  // Codes of a sub-segment (compared with 1 and 2 by the analyser).
  int DonneCode1() const { return code1_; }
  int DonneCode2() const { return code2_; }
  void MetsCodes(int code1, int code2) {
    code1_ = code1;
    code2_ = code2;
  }
  // The enclosing segment between parentheses, or null.
  const Segment* DonneAncetreEntreIntrons() const { return ancetre_; }
  void MetsAncetreEntreIntrons(const Segment* ancetre) { ancetre_ = ancetre; }
  bool EstEntreGuillemets() const { return entreGuillemets_; }
  void MetsEntreGuillemets(bool oui) { entreGuillemets_ = oui; }
  // The enclosing segment (not owned), or null for a top segment.
  const Segment* DonneParent() const { return parent_; }
  void MetsParent(const Segment* parent) { parent_ = parent; }
  // The framework's classification of the segment: its kind (DonneGenre),
  // sub-kind and marker byte; whether it is the mother of coordinated
  // segments; the decision state of a child segment (1 decided and walked
  // into, 2 undecided) and the result state the parser writes.
  int DonneSousGenre() const { return sousGenre_; }
  void MetsSousGenre(int sousGenre) { sousGenre_ = sousGenre; }
  std::uint8_t DonneOctetMarqueur() const { return marqueur_; }
  void MetsOctetMarqueur(std::uint8_t m) { marqueur_ = m; }
  bool EstMereDeCoordonnes() const { return mereDeCoordonnes_; }
  void MetsMereDeCoordonnes(bool oui) { mereDeCoordonnes_ = oui; }
  int DonneEtatDecision() const { return etatDecision_; }
  void MetsEtatDecision(int etat) { etatDecision_ = etat; }
  int DonneEtatResultat() const { return etatResultat_; }
  // A child segment that lets the parser prefer analyses reading into it.
  virtual bool AccepteAnalysesInternes() const { return true; }
  void MetsEtatResultat(int etat) { etatResultat_ = etat; }
  // The typed text of the segment, its sub-segments included (empty without
  // a phrase), and its last character (0 when empty).
  kdt::ChaineN DonneTexteIncluantFilles() const;
  char16_t DernierCar() const;

  // The network's predictions stored on this segment (tokens in text order);
  // a segment holds predictions once they are set, even an empty list.
  void MetsResultatsMotsManquants(std::vector<AnalyseNeuronale::Jeton> jetons) {
    resultatsMotsManquants_ = std::move(jetons);
    aResultatsMotsManquants_ = true;
  }
  bool AResultatsMotsManquants() const { return aResultatsMotsManquants_; }
  const std::vector<AnalyseNeuronale::Jeton>& DonneResultatsMotsManquants() const { return resultatsMotsManquants_; }
  // The nearest segment holding predictions: this one, else the closest
  // enclosing one; null when none does.
  const Segment* PremierAncetreAvecResultatsMotsManquants() const;
  // The word the framework reads left of the segment (empty when none) and
  // whether the segment's first word has its case forced.
  const kdt::ChaineN& DonneMotAMaGauche() const { return motAGauche_; }
  void MetsMotAMaGauche(kdt::ChaineN mot) { motAGauche_ = std::move(mot); }
  bool ForceCassePremierMot() const { return casseForcee_; }
  void MetsForceCassePremierMot(bool oui) { casseForcee_ = oui; }

 private:
  PhraseImpl* phrase_ = nullptr;
  kdt::ChaineN motAGauche_;
  bool casseForcee_ = false;
  int debut_ = 0;
  int fin_ = 0;
  int genre_ = 0;
  int code1_ = 0;
  int code2_ = 0;
  Intervalles intervalles_;
  bool aIntervalles_ = false;
  std::vector<Segment*> sousSegments_;
  const Segment* ancetre_ = nullptr;
  bool entreGuillemets_ = false;
  const Segment* parent_ = nullptr;
  int sousGenre_ = 0;
  std::uint8_t marqueur_ = 0;
  bool mereDeCoordonnes_ = false;
  int etatDecision_ = 0;
  int etatResultat_ = 0;
  std::vector<AnalyseNeuronale::Jeton> resultatsMotsManquants_;
  bool aResultatsMotsManquants_ = false;
};

// The tokeniser's cut of a word of digits followed by a unit-like run of
// lower-case letters («10km», «70kg», «5min»: two tokens, no blank between):
// the offset of the first letter in `mot`, or 0 to keep it whole. Ordinal
// endings («2e», «1er», «2nd»), the hour «h» («10h») and address suffixes
// («12bis») stay glued to their number.
std::size_t DebutUniteCollee(std::u16string_view mot);
// The tokeniser's cut of «nº» (with the masculine ordinal indicator, a
// letter) glued to the figures of its number («nº12»: «nº» and «12»): 2, or 0
// to keep the word whole.
std::size_t DebutNumeroColle(std::u16string_view mot);
// The first of the two cuts above that applies to `mot`, or 0.
std::size_t DebutPartieCollee(std::u16string_view mot);

// Cuts the phrase into segments: with `auPointVirgule` a semicolon ends its
// segment (the clause after it is a segment of its own, whose character
// before is «;»), and a segment holds at most `maxJetons` tokens (longer runs
// are split after the last sentence or clause sign inside the limit, else at
// the limit). Each segment points at the phrase.
std::vector<Segment> DecoupeEnSegments(PhraseImpl& phrase, int maxJetons = kMaxJetonsSegment,
                                       bool auPointVirgule = true);

// The correction control of one request: the framework's yes-or-no answers
// to the analysis. The default asks for syntax and for nothing else.
class CtrlCorr {
 public:
  virtual ~CtrlCorr() = default;
  virtual bool DemandeArret() { return false; }
  virtual bool DemandeSyntaxe() { return true; }
  // What the parser asks at its fixed points.
  virtual bool DemandeAnonymisation() { return false; }
  virtual bool DemandeVerificationPieceJointe() { return false; }
  virtual bool SauteFinsDePhrase() { return false; }
  virtual bool DemandeExtraitsPiecesJointes() { return false; }
  // Either one asks for the cost of each candidate instead of its result.
  virtual bool DemandeResultatReduit() { return false; }
  virtual bool DemandeResultatReduitBis() { return false; }
  virtual bool SansAlternatives() { return false; }
  virtual bool DemandeAntecedents() { return false; }
  // Queries that the checks forward through the parser without reading
  // them: their meaning is the framework's; the default answers no.
  // Whether the text being corrected can hold a thin blank, a no-break blank.
  virtual bool PermetEspaceFine() { return false; }
  virtual bool PermetEspaceInsecable() { return false; }
  virtual bool DemandeC() { return false; }
  virtual bool DemandeD() { return false; }
  virtual bool DemandeE(int, int, int) { return false; }
  virtual bool DemandeF() { return false; }
  virtual bool DemandeG() { return false; }
  // Its answer for a value a correction action marks a word with (lexical
  // traits 50 and 6): true keeps the word unmarked; the default answers no.
  virtual bool RepondPourValeur(int /*valeur*/) { return false; }
  // The object that governs a span of the sentence: it answers whether the
  // span may be checked. None by default.
  class Zone {
   public:
    virtual ~Zone() = default;
    virtual bool Accepte(const PhraseImpl* phrase, int debut, int fin) const = 0;
  };
  virtual const Zone* DonneZone(int /*debut*/, int /*fin*/) { return nullptr; }
  // Whether the framework permits the checks that a setting pair governs.
  virtual bool PermetVerification() { return false; }
  virtual bool PermetReglageC() { return false; }
  // The sentence-check protocol: the control's mode (5: the checks note the
  // sentences' states), whether the state is already noted, the state setter
  // and the control's flag.
  virtual int DonneModeVerification() { return 0; }
  virtual bool EtatDejaNote() { return false; }
  virtual void NoteEtatPhrase(int /*etat*/) {}
  virtual bool DonneDrapeauEtat() { return false; }
  virtual void MetsDrapeauEtat(int /*valeur*/) {}
};
