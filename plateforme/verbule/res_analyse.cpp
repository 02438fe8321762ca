/*
 * Backs a segment's result with a table of display objects indexed by sentence token, a shared
 * empty list for groups without findings, and the filling of markers in function descriptions. The
 * table only borrows its pointers, and neighbouring tokens may hold the same one, so a reader
 * walking it must skip repeats.
 */
#include "verbule/res_analyse.h"

#include "verbule/phrase.h"

const std::vector<ErreurAffichee*>& Affiche::Erreurs() const {
  // Static because the caller gets a reference, which must outlive the call.
  static const std::vector<ErreurAffichee*> kAucune;
  return kAucune;
}

// An empty or reversed span gives no slots; tokens 3 to 6 (fin 7) give four, token 5 being in slot
// 2.
GraPhrase::GraPhrase(int premier, int fin)
    : premier_(premier), fin_(fin), affiches_(static_cast<std::size_t>(fin > premier ? fin - premier : 0), nullptr) {}

Affiche* GraPhrase::DonneAffiche(int jeton) const {
  if (jeton < premier_ || jeton >= fin_) return nullptr;
  return affiches_[static_cast<std::size_t>(jeton - premier_)];
}

void GraPhrase::MetsAffiche(int jeton, Affiche* a) {
  if (jeton >= premier_ && jeton < fin_) affiches_[static_cast<std::size_t>(jeton - premier_)] = a;
}

ResAnalyseSegment::ResAnalyseSegment(Segment* segment, CtrlCorr* ctrl)
    : segment_(segment),
      ctrl_(ctrl),
      phrase_(segment ? segment->DonnePhrase() : nullptr),
      debutSegment_(segment ? segment->DonneDebut() : 0),
      finSegment_(segment ? segment->DonneFin() : 0) {}

ResAnalyseImpl::~ResAnalyseImpl() = default;

void ResAnalyseImpl::ConstruisCorrection(AfficheErr* affiche, const kdt::ChaineN& texte, int, int,
                                         const CorrEspacement&, int, bool) {
  if (affiche) affiche->MetsTexteCorrige(texte);
}

DescrFonction* DescrFonction::Cree(int langue, const std::vector<const char*>& longs, const kdt::ChaineN& texte,
                                   Tas* tas, const DescrFonction* precedent) {
  static const std::u16string marque = kdt::ChaineN(kCarChnFn).U16();
  std::u16string plein;
  plein.reserve(texte.Longueur());
  std::size_t suivant = 0;
  for (std::size_t i = 0; i < texte.Longueur(); ++i) {
    // Once the literals run out, further markers stay in the text as they are; surplus literals
    // are ignored.
    if (texte[i] == marque[0] && suivant < longs.size()) {
      plein += kdt::ChaineN(longs[suivant++]).U16();
    } else {
      plein += texte[i];
    }
  }
  auto* d = new (tas) DescrFonction(kdt::ChaineN(std::move(plein)));
  if (!d) return nullptr;
  d->langue_ = langue;
  d->precedent_ = precedent;
  return d;
}
