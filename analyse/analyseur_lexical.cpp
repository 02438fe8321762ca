#include "analyse/analyseur_lexical.h"

#include <algorithm>

#include "analex/analex.h"
#include "analex/detections_lexicales.h"
#include "analex/relais_analyseur_simple.h"
#include "analyse/res_analyse_fr.h"
#include "mots/mot.h"

namespace {

// A lexical detection as a finding: its registry name, level 2.
class ErrInfoLexicale : public ErrInfoImpl {
 public:
  explicit ErrInfoLexicale(const char* nom)
      : ErrInfoImpl(nullptr, 0, 2, kdt::ChaineN(""), IdArticle{}, 0, kSansSuggestion, IdPrisme{}, IdReglage(), {},
                    kdt::ChaineN(""), kdt::ChaineN(""), kdt::ChaineN(""), nullptr, 0),
        nom_(nom) {}
  kdt::ChaineN DonneNomDetection() const override { return kdt::ChaineN(nom_); }

 private:
  const char* nom_;
};

}  // namespace

AnalyseurLexical::AnalyseurLexical(const ContextePerso& contexte)
    : contexte_(contexte), relais_(std::make_unique<RelaisAnalyseurSimple>()),
      analex_(std::make_unique<Analex>(&contexte)) {
  analex_->Reinitialise();
  analex_->MetsAnalyseur(relais_.get());
}

AnalyseurLexical::~AnalyseurLexical() = default;

ResAnalyseSegment* AnalyseurLexical::Analyse(CtrlCorr* ctrl, Segment* segment) {
  auto resultat = std::make_unique<ResAnalyseFR>(segment, ctrl, nullptr);
  resultat->MetsContextePerso(&contexte_);
  relais_->MetsCtrlCorr(ctrl);
  analex_->Analyse(nullptr, segment);

  const int debut = segment->DonneDebut(), fin = segment->DonneFin();
  std::vector<Mot*> lectures = relais_->Initiaux();
  std::stable_sort(lectures.begin(), lectures.end(), [](const Mot* a, const Mot* b) {
    if (a->DonneDebut() != b->DonneDebut()) return a->DonneDebut() < b->DonneDebut();
    if (a->DonnePourcentage() != b->DonnePourcentage()) return a->DonnePourcentage() > b->DonnePourcentage();
    return a->DonneFin() > b->DonneFin();
  });
  GraPhrase* g = resultat->Cree<GraPhrase>(debut, fin);
  std::size_t k = 0;
  for (int p = debut; p < fin;) {
    while (k < lectures.size() && lectures[k]->DonneDebut() < p) ++k;
    const Mot* m = k < lectures.size() && lectures[k]->DonneDebut() == p && lectures[k]->DonneFin() > p
                       ? lectures[k] : nullptr;
    const int f = m ? std::min(m->DonneFin(), fin) : p + 1;
    std::vector<ErreurAffichee*> erreurs;
    if (m)
      for (const auto& d : m->Detections(0))
        if (const char* nom = d ? NomDetectionLexicale(*d) : nullptr) {
          auto* e = resultat->Cree<ErreurAffichee>();
          e->info = resultat->Cree<ErrInfoLexicale>(nom);
          const int de = d->premierMot ? d->premierMot->DonneDebut() : p;
          const int fe = d->dernierMot ? d->dernierMot->DonneFin() : f;
          e->EtendsSuggestion(de, fe, p, f, segment->DonnePhrase(), nullptr);
          erreurs.push_back(e);
        }
    Affiche* a;
    if (erreurs.empty()) {
      a = resultat->Cree<Affiche>();
    } else {
      auto* ae = resultat->Cree<AfficheErr>();
      ae->MetsErreurs(std::move(erreurs));
      a = ae;
    }
    for (int j = p; j < f; ++j) g->MetsAffiche(j, a);
    p = f;
  }
  resultat->Alternatives().push_back(g);
  resultat->MetsGraPhraseRetenue(g);
  return resultat.release();
}

void AnalyseurLexical::TermineSegment() {
  relais_->Vide();
  analex_->Recommence();
}
