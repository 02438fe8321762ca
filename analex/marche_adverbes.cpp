// The walk left for the leftmost adverb before a reading, with its memo.
#include "analex/analex.h"
#include "analex/memo_adverbes.h"
#include "analex/premiere_lecture.h"
#include "mots/mot.h"

namespace {

bool Toute(Mot*) { return true; }
bool EstAdverbeDeLaMarche(Mot* m) { return m->EstCategorie(21) || m->EstCategorie(36) || m->EstCategorie(37); }

}  // namespace

Mot* Analex::AdverbeLePlusAGauche(const Mot* p, int depuis) {
  const bool attente = RelanceEnAttente(*this);
  // One step from q: the start of the first active reading ending there, or
  // -1 when there is none or it starts before `depuis`.
  auto pas = [&](int q) {
    const Mot* g = TrouveMotFinissantAPositionSimple(q, Toute, false, false);
    return g && g->DonneDebut() >= depuis ? g->DonneDebut() : -1;
  };
  auto adverbeA = [&](int s) {
    return PremiereLectureActive(attente, LecturesParDebut(s), EstAdverbeDeLaMarche, false);
  };
  auto marcheSansMemo = [&] {
    Mot* adverbe = nullptr;
    for (int s = p ? pas(p->DonneDebut()) : -1; s >= 0; s = pas(s))
      if (Mot* x = adverbeA(s)) adverbe = x;
    return adverbe;
  };
  MemoAdverbes& memo = *memoAdverbes_;
  if (!p || !memo.ouvert || memo.lecturesEtrangeres || etat_ < 5) return marcheSansMemo();
  const MemoAdverbes::Clef clef{versionListes_, DebutSegmentRequetes(), FinSegmentRequetes(), depuis, attente};
  if (!(clef == memo.clef)) {
    memo.clef = clef;
    memo.Invalide(lecturesParDebut_.size());
  }
  memo.chemin.clear();
  memo.trouves.clear();
  Mot* suite = nullptr;  // the kept answer where the walk stopped
  for (int q = p->DonneDebut();;) {
    if (const MemoAdverbes::Entree* e = memo.Valide(q)) {
      suite = e->adverbe;
      break;
    }
    memo.chemin.push_back(q);
    const int s = pas(q);
    if (s < 0) break;
    // A step that does not go left is walked without the memo.
    if (s >= q) return marcheSansMemo();
    memo.trouves.push_back(adverbeA(s));
    q = s;
  }
  // Back along the walk: at each position, the leftmost found from there.
  std::size_t i = memo.chemin.size();
  if (memo.trouves.size() < i) memo.Garde(memo.chemin[--i], nullptr);
  while (i > 0) {
    --i;
    if (!suite) suite = memo.trouves[i];
    memo.Garde(memo.chemin[i], suite);
  }
  return suite;
}
