// The framework's error information: what a language module hands over for
// every finding of an analysis (an error or an alert on a span of text), and
// the questions the framework asks it to show, sort, group and correct it.
//
// ErrInfoImpl keeps the finding's data and answers the questions the module
// does not override. Objects live on the analysis arena (Tas) and are never
// changed after construction; any thread may question them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>

#include "kdt/chaine.h"
#include "kdt/reglages.h"
#include "verbule/identifiants.h"
#include "verbule/tas.h"

class ContextePerso;

// A user's own alert, attached to the findings it raised (shared with them).
// Its kind (1 an alert, 2 an error corrected by a word, other values other
// errors), the HTML message the user wrote, and its trigger: a text searched
// in the sentence, or a word (a lemma, matched with any of its inflections).
// A text trigger may carry a replacement; an alert of kind 2 on a word its
// correction word. Immutable once made; any thread may read it.
class AlertePerso {
 public:
  // The correction word, as the dictionary knows it: its form, dictionary
  // identifier (empty: the main dictionary), word number and category.
  struct MotCorrection {
    kdt::ChaineN forme;
    kdt::ChaineN identDico;
    int noMot = 0;
    std::uint16_t categorie = 0;
  };

  AlertePerso(int sorte, kdt::ChaineN messageHTML) : sorte_(sorte), message_(std::move(messageHTML)) {}
  AlertePerso(int sorte, kdt::ChaineN messageHTML, kdt::ChaineN declencheur, bool surMot, kdt::ChaineN suggestion = {},
              bool garderCasse = false)
      : sorte_(sorte),
        message_(std::move(messageHTML)),
        declencheur_(std::move(declencheur)),
        suggestion_(std::move(suggestion)),
        surMot_(surMot),
        garderCasse_(garderCasse) {}
  int DonneSorte() const { return sorte_; }
  const kdt::ChaineN& DonneMessageHTML() const { return message_; }
  const kdt::ChaineN& DonneDeclencheurTexte() const { return declencheur_; }
  // The trigger is a word (lemma) rather than a text.
  bool EstSurMot() const { return surMot_; }
  const kdt::ChaineN& DonneSuggestion() const { return suggestion_; }
  // The replacement keeps the case the user gave it.
  bool GardeCasse() const { return garderCasse_; }
  const MotCorrection& DonneMotCorrection() const { return correction_; }
  void MetsMotCorrection(MotCorrection correction) { correction_ = std::move(correction); }

 private:
  int sorte_;
  kdt::ChaineN message_;
  kdt::ChaineN declencheur_;
  kdt::ChaineN suggestion_;
  MotCorrection correction_;
  bool surMot_ = false;
  bool garderCasse_ = false;
};

// Attributes of a finding for the framework: display flags (bit 0 a marked
// word, bit 1 a marked analysis, bit 7 the detection is named by its number,
// 0x200 a fixed-expression finding).
struct AttributsGen {
  std::uint16_t valeur = 0;
};

class ErrInfo : public ObjetSysto {};

class ErrInfoImpl : public ErrInfo {
 public:
  ErrInfoImpl(Tas* tas, std::uint16_t type, std::uint16_t niveau, kdt::ChaineN explication, IdArticle article,
              std::uint16_t codeMessage, TypeSuggestion suggestion, IdPrisme prisme, IdReglage reglage,
              const AttributsGen& attributs, const kdt::ChaineN& lien1, const kdt::ChaineN& lien2,
              const kdt::ChaineN& lien3, std::shared_ptr<AlertePerso> alerte, std::uint16_t noDetection);
  // A finding from a literal text, outside any arena.
  ErrInfoImpl(std::uint16_t type, std::uint16_t niveau, const char* explicationUtf8, IdArticle article,
              IdReglage reglage);
  // An alert made from a built text (level 1).
  ErrInfoImpl(Tas* tas, std::uint16_t type, std::uint16_t niveau, kdt::ChaineN explication, IdArticle article,
              std::uint16_t codeMessage, IdReglage reglage, TypeSuggestion suggestion);
  ErrInfoImpl(Tas* tas, const ErrInfoImpl& autre);
  ~ErrInfoImpl() override = default;

  // The framework's answers.
  bool ASuggestion() const { return !suggestion_.EstVide(); }
  const TypeSuggestion& DonneSuggestion() const { return suggestion_; }
  const kdt::ChaineN& Explication() const { return explication_; }
  IdArticle ArticleGuides() const { return article_; }
  IdReglage DonneReglage() const { return reglage_; }
  IdPrisme DonnePrisme() const { return prisme_; }
  std::uint16_t DonneTypeErreur() const { return type_; }
  std::uint16_t DonneNiveau() const { return niveau_; }
  std::uint16_t DonneCodeMessage() const { return codeMessage_; }
  std::uint16_t DonneNoDetection() const { return noDetection_; }
  std::uint16_t DonneAttributs() const { return attributs_.valeur; }
  // The framework flag byte: bits 0, 1 and 7 of the attributes.
  std::uint8_t DonneDrapeauxCadre() const { return static_cast<std::uint8_t>(attributs_.valeur & 0x83); }
  const std::shared_ptr<AlertePerso>& DonneAlertePerso() const { return alerte_; }
  const kdt::ChaineN& DonneLien(int i) const { return liens_[i < 0 ? 0 : i > 2 ? 2 : i]; }
  bool EstErreur() const { return niveau_ == 2; }
  bool EstAlerte() const { return niveau_ != 2; }
  // A finding with a message code is corrected together with the others of its code.
  virtual bool CorrectionMultipleAvecTitre() const { return codeMessage_ != 0; }
  // An uncertain finding shows its explanation with a question mark.
  virtual bool AffichePointDInterrogation() const { return DonneTypeCertitude() != 2; }
  virtual bool EstOKPourReformulation() const { return false; }
  virtual std::size_t MemRequise() const { return sizeof(ErrInfoImpl); }

  // What the language module overrides.
  virtual std::optional<kdt::ChaineN> DonneNomCodeMessage() const { return std::nullopt; }
  virtual kdt::ChaineN DonneNomDetection() const { return kdt::ChaineN(); }
  virtual std::set<IdPrisme> DonneRegroupementsSupplementaires(const ContextePerso*) const { return {}; }
  virtual IdPrisme DonnePrismeSecondaire() const { return IdPrisme{}; }
  virtual int DonneClasseType() const { return 1; }
  virtual kdt::ChaineN DonneSuffixeInterrogation() const { return kdt::ChaineN(u"?"); }
  virtual int DonneTypeCertitude() const { return 2; }
  virtual kdt::ChaineN DonneTitre(IdPrisme regroupement) const;
  virtual kdt::ChaineN DonneSousTitre(IdPrisme regroupement) const;
  virtual kdt::ChaineN DonneTitreCodeMessage() const { return kdt::ChaineN(); }
  virtual std::uint32_t DonneDrapeauxTypes() const { return 0; }
  virtual std::uint16_t DonneNoDico() const { return 0; }
  virtual bool EstCorrigeable() const { return true; }
  virtual bool EstPriseEnCharge() const { return false; }
  virtual bool EstReconnue() const { return false; }
  virtual bool EstDansFamille(int) const { return false; }
  virtual void DonneExplicationAvecInterrogation(kdt::ChaineN& explication) const;
  virtual ErrInfoImpl* Clone(Tas* tas) const;

 private:
  std::uint16_t type_ = 0;
  std::uint16_t niveau_ = 0;
  kdt::ChaineN explication_;
  IdArticle article_;
  std::uint16_t codeMessage_ = 0;
  TypeSuggestion suggestion_;
  IdPrisme prisme_;
  IdReglage reglage_;
  AttributsGen attributs_;
  kdt::ChaineN liens_[3];
  std::shared_ptr<AlertePerso> alerte_;
  std::uint16_t noDetection_ = 0;
};
