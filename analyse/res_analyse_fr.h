// The result of the analysis of one segment, as the framework receives it:
// the retained analysis and its sentence graph, the graphs of the kept
// alternatives, and the French answers the framework asks of a result (the
// settings that govern the display, fixed texts, the static findings of
// inconsistent spellings and of failure intervals).
//
// The parser creates a ResAnalyseFR per segment and hands it to the
// framework, which owns it. The retained candidate and its tree live on the
// parser's arenas: what reads them must run before the parser starts the
// next segment. The display data is on the result's own store. One thread
// uses a result at a time; the static texts and findings are made once and
// then only read, by any thread.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "analyse/analyseur.h"
#include "analyse/info_mot_fr.h"
#include "kdt/chaine.h"
#include "kdt/reglages.h"
#include "verbule/lisibilite.h"
#include "verbule/res_analyse.h"

class ContextePerso;
class InterfaceAnalex_MotResultat;
class Mot;
class MotAnalyse;
class OccurrenceDetection;
class ResultatMessage;
namespace rdico {
class InfoFormeDicoFrancais;
}

class ResAnalyseFR : public ResultatAnalyseur {
 public:
  ResAnalyseFR(Segment* segment, CtrlCorr* ctrl, Analyseur* analyseur);
  ~ResAnalyseFR() override;

  // ---- Framework-facing answers -------------------------------------------
  const GraPhrase* DonneGraPhraseRetenue() const override { return graRetenue_; }
  void TraceSansAnalyse() override;
  kdt::ChaineN DonneTexteRupture() const override;
  kdt::ChaineN DonneChaineVide() const { return kdt::ChaineN(""); }
  void OperationSansEffet() {}
  // "À évaluer" for 1, "À vérifier" for every other value.
  static const kdt::ChaineN& DonneTitreCertitude(int certitude);
  // The static finding of a word spelt several ways in the text (type 331).
  static const ErrInfoImpl* DonneErreurVarianteIncoherente();
  // The medium option of one of the 13 alert sliders of offensive or marked terms.
  static bool EstReglageNiveauMoyen(IdReglage id);
  // True when the findings name regional settings of other regions only
  // (false for none, false as soon as one names the user's region).
  static bool EstAlerteAutreRegion(const std::vector<const ErrInfoImpl*>& erreurs, const ContextePerso& contexte);
  // Refines the multiple-correction code of a spacing finding by the sign of
  // `texte` (the spaced word).
  static void PreciseCodeCorrectionMultiple(ErreurAffichee* erreur, const kdt::ChaineN& texte);
  static std::uint16_t CodeCorrectionMultiplePrecise(std::uint16_t code, const kdt::ChaineN& texte);
  // The name a finding raised with its message alone goes under: that of its
  // error type's message code, refined by the sign of `texte` (static text;
  // null for a type without code). The detection types' set-up installs it
  // once, before any analysis; without it such findings have no name.
  using NomCodeMessagePourType = const char* (*)(std::uint16_t typeErreur, const kdt::ChaineN& texte);
  static void InstalleNomCodeMessage(NomCodeMessagePourType nom);
  bool RemplaceApostrophesDroites() const;
  bool SignaleAmbiguites() const;
  bool SignaleRuptures() const;
  static IdReglage DonneIdReglageAmbiguites() { return IdReglage(2, 0, 3); }

  // ---- The words of the analysis ------------------------------------------
  // Append one record per word of the retained tree in visit order (left
  // dependants, the word, right dependants; words not shown left out), the
  // tree evaluated again first; nothing without a retained candidate. The
  // records and the result words are the caller's.
  void DonneMotsArbreRetenu(std::vector<MotAnalyse*>& mots);
  void DonneMotsResultat(std::list<InterfaceAnalex_MotResultat*>& mots);
  // One record per reading of the segment, in position order; needs no
  // retained candidate.
  void DonneToutesLesLectures(std::vector<MotAnalyse*>& mots);
  // The lexical interface's result word of a reading (caller-owned, or
  // null). The module installs it once, before any analysis; without it the
  // result hands out no result words.
  using FabriqueMotResultat = InterfaceAnalex_MotResultat* (*)(const Mot& lecture);
  static void InstalleFabriqueMotsResultats(FabriqueMotResultat fabrique);
  // The dictionary word of the retained tree under characters [*position,
  // *position + *longueur) of the sentence (a word touching the position
  // when the length is 0; a proper noun after a determiner that names it
  // joins the determiner), as a result word (caller-owned); its span is
  // written back. Null, the span untouched, when no single dictionary word
  // lies there or no maker is installed.
  InterfaceAnalex_MotResultat* ChercheMotDicoAPosition(int* position, int* longueur);
  // The lexical interface's result word of a dictionary form found for the
  // typed text `texte` (caller-owned, or null). Installed once by the
  // module, like the maker of result words.
  using FabriqueMotDico = InterfaceAnalex_MotResultat* (*)(const ContextePerso& contexte,
                                                          std::shared_ptr<rdico::InfoFormeDicoFrancais> forme,
                                                          const kdt::ChaineN& texte);
  static void InstalleFabriqueMotDico(FabriqueMotDico fabrique);

  // ---- Items of the framework (an item is a token of the segment, a tree
  // the number of a kept graph in Alternatives(), 0 the first) -------------
  // Whether the item's errors in that tree are decisive: an auxiliary error
  // is; a homophone or paronym error is not; else a word information flagged
  // 0x800 decides.
  bool ADesErreursItem(int item, int choix, int c);
  bool ADesErreursArbre(int arbre, int item, int c, int d);
  // The spelling-reform prism of a numeral item (125 traditional, 127
  // rectified), appended to `sortie`; 0 when none or another prism is asked.
  std::uint16_t AjoutePrismeRectifications(int item, int arbre, int c, IdPrisme demande,
                                           std::vector<std::uint16_t>* sortie);

  // ---- Called by the parser ---------------------------------------------
  // The cost of a candidate when a reduced result is asked: the number of
  // its shown words with the third flag (replaced readings); the parser
  // prefers the smallest.
  void CalculeCout(ContexteAnalyse* contexte, AnalyseCandidate* candidat) override;
  // The texts of the spans that announce an attached document, from the
  // first accepted candidate only.
  void AjouteExtraitsPiecesJointes(ContexteAnalyse* contexte, AnalyseCandidate* candidat) override;
  // The sentence graph of an accepted candidate, built from its tree's words
  // (the candidate's graph; null when a token of the segment is not covered),
  // with its findings and failure intervals. Its function descriptions and
  // prisms are added only if it is retained.
  void ConstruisResultat(ContexteAnalyse* contexte, AnalyseCandidate* candidat, std::uint8_t ratio) override;
  // Completes the graph of the candidate to be retained with the function
  // descriptions of its display groups and the prism pass; its tree is
  // evaluated as when its graph was built.
  void CompleteAnalyseRetenue(ContexteAnalyse* contexte, AnalyseCandidate* candidat) override;
  // The same from the pieces computed when the segment's first graph was
  // built, its tree then evaluated as recorded: false, and nothing done, for
  // any other candidate.
  bool CompleteAnalyseRetenueEnregistree(AnalyseCandidate* candidat) override;
  // The candidate chosen (null: none); sets the fallback flag, the weight and
  // the retained graph, and reads the word information of its tree (the
  // parser evaluated it again just before).
  void MetsAnalyseRetenue(AnalyseCandidate* candidat) override;
  // The graphs of the kept candidates (those that have one), in list order.
  void AjouteAlternatives(const std::vector<AnalyseCandidate*>& gardees) override;
  Analyseur* DonneAnalyseur() const { return analyseur_; }
  // The graph of the retained analysis (an analysis without a tree hands its
  // graph over directly).
  void MetsGraPhraseRetenue(const GraPhrase* g) { graRetenue_ = g; }
  // Builds, on the result's store, the sentence graph of an analysis from
  // its words: words whose findings overlap form one display group, each
  // finding (a detection of a word) covers the tokens of its words, and
  // every token of the segment gets the display object of its group (a
  // plain one where no word lies). Words with the first morphology flag
  // (not shown) are left out. In a fallback tree (`secours`) the readings
  // that the verb-form confusion pass proposed in place of the typed form
  // show no finding: no complete analysis vouches for them. A finding whose
  // detection has a message carries it (text with its word references
  // rendered, error type, level, article, prism, setting, suggestion).
  // The words of `refuses` (those whose findings the error-list validation
  // refused) show none of their findings.
  GraPhrase* ConstruisGrapheDesMots(std::vector<Mot*> mots, bool secours = false,
                                    const std::vector<const Mot*>& refuses = {});

  // ---- Display groups -----------------------------------------------------
  // The correction of a finding of a display group, by its error type and
  // its occurrence's state (comma removed or added, final sign added,
  // ligatures, curly apostrophe); none for an alert, an occurrence without
  // correction or a finding already corrected (but spacing ones). Sets
  // `besoinTexte` when the correction must come from the group's corrected
  // text instead. `dernierVisible`: the group's last shown word.
  void CreeCorrection(ErreurAffichee& erreur, const OccurrenceDetection& occurrence, bool& besoinTexte,
                      const Mot* dernierVisible, CorrEspacement& espacement);
  // Puts the accents of the capitals of a group's corrected text back to
  // their unaccented capitals when the text as typed over tokens [premier,
  // fin) wrote every such capital without accent (and holds no accented
  // capital). True when the text changed.
  bool AdapteMajusculesNonAccentuees(kdt::ChaineN& texte, int premier, int fin) const;

  // The user context of the request (settings); the parser's.
  void MetsContextePerso(const ContextePerso* contexte) { contexte_ = contexte; }
  const ContextePerso* DonneContextePerso() const { return contexte_; }

  // The word information of the retained analysis, one record per word in
  // text order (empty without a retained tree), and the sentence's record.
  const std::vector<std::unique_ptr<InfoMotFR>>& DonneInfosMots() const { return infosMots_; }
  // The readability record of the retained tree (empty before one is retained).
  const DonneesPourLisibilite& DonneLisibilite() const { return lisibilite_; }
  InfoPhraseFR& DonneInfoPhrase() { return infoPhrase_; }

  // The trace lines written for the framework.
  const std::string& DonneTrace() const { return trace_; }

 private:
  bool LisBooleen(IdReglage id) const;
  // The error information of a finding from its detection's message (computed
  // here when asked for the first time); null when the detection has none.
  // `suggestionDeLecture` stands where the message suggests nothing, or in its
  // place when `imposee` (the finding's span outgrew the message's word);
  // with `capitales`, the suggestion is written in capitals.
  ErrInfoImpl* CreeErreurDeDetection(const char* nom, OccurrenceDetection& occurrence,
                                     const TypeSuggestion& suggestionDeLecture, bool imposee = false,
                                     bool capitales = false);
  // The error information of a finding whose message was built when it was
  // raised, named after its message code (`texte`: its word's text).
  ErrInfoImpl* CreeErreurDeMessage(const ResultatMessage& m, TypeSuggestion suggestion, const kdt::ChaineN& texte,
                                   bool capitales = false);
  // The first word of a display group of a candidate's graph: the group
  // shows that word's function description once the candidate is retained.
  struct TeteGroupe {
    const GraPhrase* graphe;
    Affiche* affiche;
    Mot* mot;
  };

  Analyseur* analyseur_ = nullptr;
  std::int32_t valeurRetenue_ = 0;
  const GraPhrase* graRetenue_ = nullptr;
  const ContextePerso* contexte_ = nullptr;
  Tas* tasErreurs_ = nullptr;  // the error information of the findings; on the result's store
  std::vector<TeteGroupe> tetesGroupes_;  // of every candidate's graph until the choice
  // What CompleteAnalyseRetenue would add to the first graph built in the
  // segment, computed then: the chosen candidate is most often the first
  // accepted one, and its tree need not be evaluated again for it.
  struct PiecesRetenue {
    AnalyseCandidate* candidat = nullptr;
    std::vector<std::pair<Affiche*, const DescrFonction*>> fonctions;
    std::vector<BornePrismeMsg*> prismes;
  };
  PiecesRetenue premieresPieces_;
  // The pieces of a candidate with a tree and a graph, its tree as now evaluated.
  void CalculePiecesRetenue(ContexteAnalyse* contexte, AnalyseCandidate* candidat, PiecesRetenue& pieces);
  void PosePiecesRetenue(const PiecesRetenue& pieces);
  std::string trace_;
  std::vector<std::unique_ptr<InfoMotFR>> infosMots_;
  DonneesPourLisibilite lisibilite_;
  InfoPhraseFR infoPhrase_;
};

// The trace line of a segment without a retained analysis.
std::string LigneSansAnalyse(int debut, int fin);

// The static findings of the failure intervals, by kind: 1 the interval's
// surroundings hold a comma, 2 a word may be missing, any other 0.
const ErrInfoImpl* MessageIntervalleEchec(int genre);
