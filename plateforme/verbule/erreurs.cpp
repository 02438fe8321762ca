/*
 * Builds findings and supplies the neutral answers that a language module may override. The
 * constructors take the arena without using it; the memory comes from the placement form of new,
 * as in Clone.
 */
#include "verbule/erreurs.h"

ErrInfoImpl::ErrInfoImpl(Tas*, std::uint16_t type, std::uint16_t niveau, kdt::ChaineN explication, IdArticle article,
                         std::uint16_t codeMessage, TypeSuggestion suggestion, IdPrisme prisme, IdReglage reglage,
                         const AttributsGen& attributs, const kdt::ChaineN& lien1, const kdt::ChaineN& lien2,
                         const kdt::ChaineN& lien3, std::shared_ptr<AlertePerso> alerte, std::uint16_t noDetection)
    : type_(type),
      niveau_(niveau),
      explication_(std::move(explication)),
      article_(article),
      codeMessage_(codeMessage),
      suggestion_(std::move(suggestion)),
      prisme_(prisme),
      reglage_(reglage),
      attributs_(attributs),
      liens_{lien1, lien2, lien3},
      alerte_(std::move(alerte)),
      noDetection_(noDetection) {}

// A null text becomes an empty explanation. The message code stays 0, so
// CorrectionMultipleAvecTitre answers false unless overridden.
ErrInfoImpl::ErrInfoImpl(std::uint16_t type, std::uint16_t niveau, const char* explicationUtf8, IdArticle article,
                         IdReglage reglage)
    : type_(type),
      niveau_(niveau),
      explication_(explicationUtf8 ? explicationUtf8 : ""),
      article_(article),
      reglage_(reglage) {}

// `reglage` comes before `suggestion` here, the reverse of the full constructor. The prism,
// attributes, links and user alert keep their defaults.
ErrInfoImpl::ErrInfoImpl(Tas*, std::uint16_t type, std::uint16_t niveau, kdt::ChaineN explication, IdArticle article,
                         std::uint16_t codeMessage, IdReglage reglage, TypeSuggestion suggestion)
    : type_(type),
      niveau_(niveau),
      explication_(std::move(explication)),
      article_(article),
      codeMessage_(codeMessage),
      suggestion_(std::move(suggestion)),
      reglage_(reglage) {}

// Delegates to the implicit copy constructor, so the copy shares the user's alert through its
// shared_ptr.
ErrInfoImpl::ErrInfoImpl(Tas*, const ErrInfoImpl& autre) : ErrInfoImpl(autre) {}

kdt::ChaineN ErrInfoImpl::DonneTitre(IdPrisme) const { return kdt::ChaineN(); }
kdt::ChaineN ErrInfoImpl::DonneSousTitre(IdPrisme) const { return kdt::ChaineN(); }

void ErrInfoImpl::DonneExplicationAvecInterrogation(kdt::ChaineN&) const {}

// Makes a plain ErrInfoImpl: a derived class must override this, or its clone loses the derived
// fields and answers.
ErrInfoImpl* ErrInfoImpl::Clone(Tas* tas) const { return new (tas) ErrInfoImpl(tas, *this); }
