// The framework's correction request: a paragraph is cut into sentences, each
// sentence into tokens and segments; every segment goes through the parser
// of the request and the findings of the retained analyses are gathered in
// text order, with their offsets in the paragraph.
//
// A RequeteCorrection serves one thread with its own parser. Several
// paragraphs are corrected at once by CorrigeParagraphes, one parser per
// thread; the language module's shared tables are only read meanwhile.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kdt/chaine.h"
#include "verbule/analyseur_abs.h"
#include "verbule/phrase.h"
#include "verbule/res_analyse.h"

// One finding of a paragraph. Offsets are UTF-16 code units of the
// paragraph, end exclusive. The finding belongs to the paragraph's results.
struct DetectionParagraphe {
  int debut = 0;
  int fin = 0;
  const ErrInfoImpl* info = nullptr;
  const ErreurAffichee* affichee = nullptr;  // its correction
};

// A stretch where the analysis failed (a failure interval), with its message.
struct IntervalleParagraphe {
  int debut = 0;
  int fin = 0;
  const ErrInfoImpl* message = nullptr;
};

// What the correction of one paragraph gives. It owns the sentences and the
// segments' results the findings point into.
struct ParagrapheCorrige {
  std::vector<DetectionParagraphe> detections;
  std::vector<IntervalleParagraphe> intervalles;
  // Notes for the user (a sentence cut at the parser's bound, a segment
  // the parser could not analyse).
  std::vector<std::string> remarques;
  int nbPhrases = 0;
  int nbSegments = 0;

  std::vector<std::unique_ptr<PhraseImpl>> phrases;
  std::vector<std::unique_ptr<Segment>> segments;
  std::vector<std::unique_ptr<ResAnalyseSegment>> resultats;
};

// Offsets [debut, fin) of the sentences of a paragraph, in UTF-16 units:
// a sentence ends after a run of '.', '!', '?' or '…' (with the closing
// quotation marks and brackets that follow) when blanks come next and the
// next character is not a lower-case letter (a single period glued to a word
// that is no abbreviation ends it before one too); a period after a one-letter
// capital or a title abbreviation («M.», «Mme.», «Dr.») ends nothing. Blanks
// between sentences belong to none.
std::vector<std::pair<int, int>> DecoupeEnPhrases(const kdt::ChaineN& paragraphe);

// The quoted passages of `segment` that the analysis reads as sub-segments:
// for each pair of quotation marks of the segment's outer level that holds at
// least two tokens, a child segment of the tokens between the marks, between
// quotation marks, undecided (decision state 2), made an active sub-segment
// of `segment`. The mother's analysis reads the passage either word by word
// (state 1) or as one word; a child it did not read into is then analysed on
// its own. `enfants` owns the children.
void AjouteSousSegmentsCites(Segment& segment, std::vector<std::unique_ptr<Segment>>& enfants);

// Whether the retained analysis of a segment succeeded: no fallback tree, and
// a sentence graph without failure interval (a bound carrying a message).
bool EstAnalyseReussie(const ResAnalyseSegment& resultat);

// Analyses `segment` with its quoted passages as sub-segments
// (AjouteSousSegmentsCites, the children kept in `enfants`): the mother, then
// each child her analysis did not read into; `analyse` answers true when an
// analysis succeeds. At the first failure, `annule` drops what these analyses
// gave and, when it answers true, the segment is analysed again as it was,
// word by word, without sub-segments.
void AnalyseAvecCitations(Segment& segment, std::vector<std::unique_ptr<Segment>>& enfants,
                          const std::function<bool(Segment*)>& analyse, const std::function<bool()>& annule);

// The control of the host's corrections and analyses: it asks the module for
// the pronouns' antecedents.
class CtrlCorrection : public CtrlCorr {
 public:
  bool DemandeAntecedents() override { return true; }
};

class RequeteCorrection {
 public:
  // The parser and the control are the caller's and must outlive the request.
  RequeteCorrection(AnalyseurAbs& analyseur, CtrlCorr* ctrl) : analyseur_(analyseur), ctrl_(ctrl) {}

  // Corrects one paragraph. A sentence of more tokens than the parser's
  // bound (kMaxJetonsSegment) is cut into pieces within the bound, each
  // analysed as a sentence of its own, with a note.
  ParagrapheCorrige Corrige(const kdt::ChaineN& paragraphe);

 private:
  // The sentence [debut, fin) of the paragraph; `ouvre` / `ferme`: it opens /
  // closes the paragraph (the sentence's paragraph marks); `jetons`: the
  // whole paragraph tokenised, whose pairs of signs span its sentences.
  void CorrigePhrase(ParagrapheCorrige& sortie, const kdt::ChaineN& paragraphe, const PhraseImpl& jetons, int debut,
                     int fin, bool ouvre, bool ferme);

  AnalyseurAbs& analyseur_;
  CtrlCorr* ctrl_;
};

// Corrects paragraphs 0 … n - 1 (texte(i) gives paragraph i) on nbFils
// threads, each with the parser that `fabrique` makes for it (null: the
// paragraphs of that thread are delivered without findings and with a note).
// `livre` receives every paragraph's result in input order, on the calling
// thread; at most a few paragraphs per thread wait for delivery.
void CorrigeParagraphes(std::size_t n, const std::function<kdt::ChaineN(std::size_t)>& texte, int nbFils,
                        const std::function<std::unique_ptr<AnalyseurAbs>()>& fabrique,
                        const std::function<void(std::size_t, ParagrapheCorrige&)>& livre);
