// Percentage adjustments of the readings related to a chosen one, and the
// small token accessors of the passes.
#include "analex/analex.h"
#include "kdt/exceptions.h"
#include "kdt/listes_pretees.h"
#include "mots/mot.h"
#include "verbule/phrase.h"

// A reading is protected when a word combination the dictionary records
// holds it: with its neighbour, or declared by the word before it.
bool Analex::EstLectureProtegee(const Mot* m) const {
  // The tests only read the lattice but for lexical bit 47, which a
  // declaration of 274 sets on the reading itself.
  Mot* r = const_cast<Mot*>(m);
  if (r->LexieAObjetLie() && r->EstNomPropreRecevable() &&
      (r->DeclareCombinaison256AvecPrecedent() || r->DeclareCombinaisonAvecVoisin()))
    return true;
  return r->EstCandidatCombinaison() && (r->EstDeclareParMotPrecedent256() || r->EstDeclareParMotPrecedent());
}

namespace {
// The start list as it is before the walk (the action may take readings
// out), in a vector lent by the thread: no allocation once warm.
class CopieListe {
 public:
  explicit CopieListe(const ListeMots& liste) {
    kdt::ListePretee<Mot*>::Ajuste(*copie_, liste.size());
    copie_->assign(liste.begin(), liste.end());
  }
  ListeMots::const_iterator begin() { return copie_->cbegin(); }
  ListeMots::const_iterator end() { return copie_->cend(); }

 private:
  kdt::ListePretee<Mot*> copie_;
};
}  // namespace

void Analex::AjustePourcentageLectures(Mot* reference, const Predicat& p, int n, bool auDela) {
  const int debut = reference->DonneDebut(), fin = reference->DonneFin();
  VerifiePosition(debut);
  for (Mot* m : CopieListe(LecturesParDebut(debut))) {
    if (!m->EstNonElimine() || m->ATraitLexical77() || (!auDela && m->DonneFin() > fin) || EstLectureProtegee(m))
      continue;
    if (!p || p(m)) m->AppliquePourcentage(n);
  }
}

void Analex::AjustePourcentageLecturesSelonMot(Mot* reference, const std::function<bool(Mot*, Mot*)>& p, int n) {
  const int debut = reference->DonneDebut(), fin = reference->DonneFin();
  VerifiePosition(debut);
  for (Mot* m : CopieListe(LecturesParDebut(debut))) {
    if (m == reference || !m->EstNonElimine() || m->DonneFin() > fin || EstLectureProtegee(m)) continue;
    if (p(m, reference)) m->AppliquePourcentage(n);
  }
}

void Analex::AjustePourcentageAutresLectures(Mot* reference, int n, const Predicat& p,
                                             const std::function<void(Mot*)>& action) {
  const int debut = reference->DonneDebut(), fin = reference->DonneFin();
  VerifiePosition(debut);
  for (Mot* m : CopieListe(LecturesParDebut(debut))) {
    if (m == reference || m->DonneFin() != fin || (p && p(m))) continue;
    m->AppliquePourcentage(n);
    if (action) action(m);
  }
}

void Analex::AjustePourcentageLecturesInterieures(Mot* reference, int n, const Predicat& p,
                                                  const std::function<void(Mot*)>& action) {
  const int debut = reference->DonneDebut(), fin = reference->DonneFin();
  for (int q = debut; q < fin; ++q) {
    VerifiePosition(q);
    for (Mot* m : CopieListe(LecturesParDebut(q))) {
      if (m == reference) continue;
      const bool interieure = m->DonneFin() < fin || (m->DonneFin() == fin && q > debut);
      if (!interieure || (p && p(m))) continue;
      m->AppliquePourcentage(n);
      if (action) action(m);
    }
  }
}

char16_t Analex::DonneCarDebutJetonBorne(int i) const {
  if (!phrase_ || i < 0 || i >= phrase_->NbJetons()) return 0;
  return DonneCarDebutJeton(i);
}

char16_t Analex::DonneCarDebutJetonPrecedent(int i) const {
  if (!phrase_) return 0;
  for (int p = std::min(i, phrase_->NbJetons()) - 1; p >= 0; --p)
    if (phrase_->LgJetonDansTexteOrigAnalyse(p) > 0) return DonneCarDebutJeton(p);
  return 0;
}

namespace {
bool BitJeton(const std::vector<std::uint32_t>& drapeaux, int i, unsigned bit) {
  if (i < 0 || static_cast<std::size_t>(i) >= drapeaux.size())
    kdt::exceptions::LanceIndexHorsBorne(static_cast<std::size_t>(i), drapeaux.size());
  return (drapeaux[static_cast<std::size_t>(i)] >> bit) & 1;
}
}  // namespace

bool Analex::JetonADrapeau11(int i) const { return BitJeton(drapeauxJetons_, i, 11); }
bool Analex::JetonADrapeau10(int i) const { return BitJeton(drapeauxJetons_, i, 10); }
