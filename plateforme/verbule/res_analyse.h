// The framework's result of the analysis of one segment and the display
// objects it holds: per token the display object of its word group
// (Affiche, or AfficheErr when the group carries findings), the findings'
// corrections, the revision-filter bounds (failure intervals among them) and
// the sentence graph (GraPhrase) of each kept analysis.
//
// A language module derives its result from ResAnalyseImpl; the parser
// creates it and the framework owns it afterwards. Every display object,
// correction and finding of a result is made on the result's store (Cree)
// and lives as long as the result. A result is built by one thread, then
// only read.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <type_traits>
#include <vector>

#include "kdt/chaine.h"
#include "verbule/erreurs.h"
#include "verbule/identifiants.h"
#include "verbule/tas.h"

class CtrlCorr;
class InfoMot;
class PhraseImpl;
class Segment;
class Tas;

// The explanation of a word's syntactic function, in the language of its
// code. The parser composes its text with markers (kCarChnFn) standing for
// literals kept aside; the text shown has them in place. A word keeps its
// newest description, which points to the one it replaced. Made on an arena
// (Cree), destroyed with it; read-only once made.
class DescrFonction : public ObjetSysto {
 public:
  explicit DescrFonction(kdt::ChaineN texte = kdt::ChaineN("")) : texte_(std::move(texte)) {}
  // A description on `tas` (null when the arena is full or absent): each
  // marker of `texte`, in order, takes the next literal of `longs`.
  static DescrFonction* Cree(int langue, const std::vector<const char*>& longs, const kdt::ChaineN& texte, Tas* tas,
                             const DescrFonction* precedent);
  const kdt::ChaineN& DonneTexte() const { return texte_; }
  int DonneLangue() const { return langue_; }
  const DescrFonction* DonnePrecedent() const { return precedent_; }

 private:
  kdt::ChaineN texte_;
  int langue_ = 1;
  const DescrFonction* precedent_ = nullptr;
};

// Spacing of a word group: blanks and their kind (0 ordinary, 1 no-break,
// 2 thin) before and after it, whether each side may change, and flags.
struct CorrEspacement {
  bool avant = false;
  bool apres = false;
  int blancsAvant = 0;
  int blancsApres = 0;
  int typeAvant = 0;
  int typeApres = 0;
  std::uint32_t drapeaux = 0;
};

// A correction of a finding: attribute bits, or a replacement of a text by
// another, and the blanks to put after the group.
class CorrectionImpl {
 public:
  explicit CorrectionImpl(std::uint32_t attributs = 0) : attributs_(attributs) {}
  std::uint32_t DonneAttributs() const { return attributs_; }
  void PrendsAttribut(std::uint32_t a) { attributs_ |= a; }
  void PrendsEspacesSuiv(int blancs, int typeEspace) {
    espacesSuiv_ = blancs;
    typeEspaceSuiv_ = typeEspace;
  }
  int DonneEspacesSuiv() const { return espacesSuiv_; }
  int DonneTypeEspaceSuiv() const { return typeEspaceSuiv_; }
  void PrendsSousChaineARemplacer(const kdt::ChaineN& original, const kdt::ChaineN& corrige, bool) {
    original_ = original;
    corrige_ = corrige;
  }
  const kdt::ChaineN& DonneOriginal() const { return original_; }
  const kdt::ChaineN& DonneCorrige() const { return corrige_; }

 private:
  std::uint32_t attributs_ = 0;
  int espacesSuiv_ = -1;
  int typeEspaceSuiv_ = 0;
  kdt::ChaineN original_{""};
  kdt::ChaineN corrige_{""};
};

// A finding as its display group holds it: the error information, the
// tokens it covers inside the group, its correction and its
// multiple-correction code (CM_…, 0 when none).
struct ErreurAffichee {
  ErrInfoImpl* info = nullptr;
  int debut = -1;  // tokens debut to fin - 1 of the sentence
  int fin = -1;
  int debutGroupe = -1;  // the display group [debutGroupe, finGroupe)
  int finGroupe = -1;
  CorrectionImpl* correction = nullptr;
  std::uint16_t codeCorrectionMultiple = 0;
  // Fits the finding (and its suggestion) to its display group.
  void EtendsSuggestion(int debutErreur, int finErreur, int premierJeton, int finJeton, PhraseImpl*, Tas*) {
    debut = debutErreur;
    fin = finErreur;
    debutGroupe = premierJeton;
    finGroupe = finJeton;
  }
};

// A sub-span [debut, fin) that the revision view emphasises inside a bound,
// with the role code of that part (the agreeing word, its controller...).
struct ExtraitPhrase {
  int debut = 0, fin = 0;
  std::uint32_t role = 0;
  bool operator==(const ExtraitPhrase&) const = default;
};

// A revision-filter bound over tokens premier to fin - 1 with an optional
// message (the failure intervals carry one of the module's static findings)
// and the sentence extracts it emphasises, in the order they were added.
class BornePrismeMsg {
 public:
  BornePrismeMsg(int premier, int fin, IdPrisme prisme, int options)
      : premier_(premier), fin_(fin), prisme_(prisme), options_(options) {}
  void PrendsMsg(const ErrInfoImpl* msg) { msg_ = msg; }
  // Copies the extract into the bound.
  void AjouteExtrait(const ExtraitPhrase& extrait) { extraits_.push_back(extrait); }
  int DonnePremier() const { return premier_; }
  int DonneFin() const { return fin_; }
  IdPrisme DonnePrisme() const { return prisme_; }
  int DonneOptions() const { return options_; }
  const ErrInfoImpl* DonneMsg() const { return msg_; }
  const std::vector<ExtraitPhrase>& DonneExtraits() const { return extraits_; }

 private:
  int premier_, fin_;
  IdPrisme prisme_;
  int options_;
  const ErrInfoImpl* msg_ = nullptr;
  std::vector<ExtraitPhrase> extraits_;
};
// The framework's bound with sentence extracts is the same record.
using BornePrismeExtraitsPhrase = BornePrismeMsg;

// The display object of a word group: its word information and function.
class Affiche {
 public:
  virtual ~Affiche() = default;
  void MetsInfoMot(InfoMot* info) { info_ = info; }
  InfoMot* DonneInfoMot() const { return info_; }
  void MetsDescrFonction(const DescrFonction* d) { descr_ = d; }
  const DescrFonction* DonneDescrFonction() const { return descr_; }
  // The group's findings, in their display order (empty for a plain Affiche).
  virtual const std::vector<ErreurAffichee*>& Erreurs() const;
  bool AErreurs() const { return !Erreurs().empty(); }

 private:
  InfoMot* info_ = nullptr;
  const DescrFonction* descr_ = nullptr;
};

class AfficheErr : public Affiche {
 public:
  void MetsErreurs(std::vector<ErreurAffichee*> erreurs) { erreurs_ = std::move(erreurs); }
  const std::vector<ErreurAffichee*>& Erreurs() const override { return erreurs_; }
  // The group's text once corrected, and its span; set by ConstruisCorrection.
  const kdt::ChaineN& DonneTexteCorrige() const { return texteCorrige_; }
  void MetsTexteCorrige(kdt::ChaineN t) { texteCorrige_ = std::move(t); }
  // Corrections are dropped (kept for display only) when the user corrected
  // by hand or a reformulation is asked.
  bool CorrectionsInhibees() const { return inhibees_; }
  void InhibeCorrectionsSiCorrPersoManuelle() {}
  void InhibeCorrectionsPourReformulation() { inhibees_ = true; }

 private:
  std::vector<ErreurAffichee*> erreurs_;
  kdt::ChaineN texteCorrige_{""};
  bool inhibees_ = false;
};

// The sentence graph of one analysis of a segment: the display object of
// every token premier to fin - 1 (shared by the tokens of a group), the
// revision-filter bounds, the prism detections and whether the analysis
// holds a special word.
class GraPhrase {
 public:
  GraPhrase(int premier, int fin);
  int DonnePremier() const { return premier_; }
  int DonneFin() const { return fin_; }
  // The display object of a token (null outside the graph or where unset).
  Affiche* DonneAffiche(int jeton) const;
  void MetsAffiche(int jeton, Affiche* a);
  std::vector<BornePrismeMsg*>& Bornes() { return bornes_; }
  const std::vector<BornePrismeMsg*>& Bornes() const { return bornes_; }
  std::vector<BornePrismeMsg*>& Detections() { return detections_; }
  const std::vector<BornePrismeMsg*>& Detections() const { return detections_; }
  bool contientMotSpecial = false;

 private:
  int premier_, fin_;
  std::vector<Affiche*> affiches_;
  std::vector<BornePrismeMsg*> bornes_;
  std::vector<BornePrismeMsg*> detections_;
};

// The framework's base of a segment's result.
class ResAnalyseSegment {
 public:
  ResAnalyseSegment(Segment* segment, CtrlCorr* ctrl);
  virtual ~ResAnalyseSegment() = default;
  ResAnalyseSegment(const ResAnalyseSegment&) = delete;
  ResAnalyseSegment& operator=(const ResAnalyseSegment&) = delete;

  Segment* DonneSegment() const { return segment_; }
  CtrlCorr* DonneCtrlCorr() const { return ctrl_; }
  PhraseImpl* DonnePhrase() const { return phrase_; }
  int DonneDebutSegment() const { return debutSegment_; }
  int DonneFinSegment() const { return finSegment_; }

  // The sentence graph of the retained analysis, null when none was retained.
  virtual const GraPhrase* DonneGraPhraseRetenue() const { return nullptr; }
  // The retained analysis is the fallback tree.
  virtual bool EstArbreDeSecours() const { return false; }
  // Writes the trace line of a segment without a retained analysis.
  virtual void TraceSansAnalyse() {}
  // The rupture marker text the framework shows on failure intervals.
  virtual kdt::ChaineN DonneTexteRupture() const { return kdt::ChaineN(""); }

 protected:
  Segment* segment_;
  CtrlCorr* ctrl_;
  PhraseImpl* phrase_;
  int debutSegment_;
  int finSegment_;
};

class ResAnalyseImpl : public ResAnalyseSegment {
 public:
  ResAnalyseImpl(Segment* segment, CtrlCorr* ctrl) : ResAnalyseSegment(segment, ctrl) {}
  ~ResAnalyseImpl() override;

  // Readies the result's store; raises on failure.
  void InitTas() {}
  // Makes an object on the result's store; it lives as long as the result.
  template <class T, class... A>
  T* Cree(A&&... arguments) {
    // Plain display objects are the most numerous (one per word group of
    // every analysis built): they are kept in blocks, not one by one.
    if constexpr (std::is_same_v<T, Affiche>) return &affiches_.emplace_back(std::forward<A>(arguments)...);
    auto p = std::make_unique<Porteur<T>>(std::forward<A>(arguments)...);
    T* t = &p->objet;
    stock_.push_back(std::move(p));
    return t;
  }

  // The graphs of the kept analyses, the retained one included.
  std::vector<GraPhrase*>& Alternatives() { return alternatives_; }
  std::uint32_t drapeaux = 0;  // bit 0: the retained analysis is the forced fallback
  std::uint32_t poids = 0;     // weight byte of the retained analysis (128 = 100 %)
  std::vector<kdt::ChaineN> extraits;

  // True when one of the findings may be silenced by the user.
  bool ADetectTaisable(const std::vector<ErreurAffichee*>&) const { return false; }
  // Builds the group's correction from its corrected text.
  void ConstruisCorrection(AfficheErr* affiche, const kdt::ChaineN& texte, int premier, int fin,
                           const CorrEspacement& espacement, int langue, bool majusculesAdaptees);

 private:
  struct PorteurBase {
    virtual ~PorteurBase() = default;
  };
  template <class T>
  struct Porteur : PorteurBase {
    template <class... A>
    explicit Porteur(A&&... a) : objet(std::forward<A>(a)...) {}
    T objet;
  };
  std::vector<std::unique_ptr<PorteurBase>> stock_;
  std::deque<Affiche> affiches_;
  std::vector<GraPhrase*> alternatives_;
};
