// The framework's error information: what a language module hands over for
// every finding of an analysis (an error or an alert on a span of text), and
// the questions the framework asks it to show, sort and group it.
//
// ErrInfoImpl keeps the finding's data and answers the questions the module
// does not override. Findings made for a result live as long as the result;
// static ones for the process. They are not changed after construction; any
// thread may question them.
#pragma once

#include <cstdint>
#include <memory>

#include "kdt/chaine.h"
#include "kdt/reglages.h"
#include "verbule/identifiants.h"

class AlertePerso;
class Tas;

// Attributes of a finding for the framework (display flags).
struct AttributsGen {
  std::uint16_t valeur = 0;
};

class ErrInfo {
 public:
  virtual ~ErrInfo() = default;
};

class ErrInfoImpl : public ErrInfo {
 public:
  ErrInfoImpl(Tas* tas, std::uint16_t type, std::uint16_t niveau, kdt::ChaineN explication, IdArticle article,
              std::uint16_t codeMessage, TypeSuggestion suggestion, IdPrisme prisme, IdReglage reglage,
              const AttributsGen& attributs, const kdt::ChaineN& lien1, const kdt::ChaineN& lien2,
              const kdt::ChaineN& lien3, std::shared_ptr<AlertePerso> alerte, std::uint16_t noDetection);
  // A finding from a literal text, outside any arena.
  ErrInfoImpl(std::uint16_t type, std::uint16_t niveau, const char* explicationUtf8, IdArticle article,
              IdReglage reglage);
  ~ErrInfoImpl() override = default;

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
  bool EstErreur() const { return niveau_ == 2; }
  bool EstAlerte() const { return niveau_ != 2; }

  // What the language module overrides.
  virtual kdt::ChaineN DonneNomDetection() const { return kdt::ChaineN(); }
  virtual int DonneClasseType() const { return 1; }
  virtual kdt::ChaineN DonneTitre(IdPrisme regroupement) const;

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
