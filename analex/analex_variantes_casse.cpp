// Case variants beside exact readings: once the look-up has read a token
// exactly in the case it is typed in, a reading that only differs from it
// by case («a» read «A», «ma» read «mA») says nothing the exact reading
// does not, and goes.
#include "analex/variantes_casse.h"
#include "analex/analex.h"
#include "analex/detections_lexicales.h"
#include "kdt/listes_pretees.h"
#include "mots/mot.h"

namespace {

// Exact in the typed case: no distance, no case difference, no presumption.
bool EstLectureExacte(const Mot* m) {
  return m->EstNonElimine() && m->DonneAttributOctet() == 0 && !m->ATraitLexical20() && !m->EstDrapeau8() &&
         !m->ATraitLexical69();
}

// A case-only variant the gate did not single out: the missing capital of
// a proper noun stays (its own detection says so).
bool EstVarianteDeCasse(const Mot* m) {
  return m->EstNonElimine() && m->ATraitLexical20() && m->DonneCategorie() != 68 && m->DonneCategorie() != 67 &&
         !ADetectionLexicale(*m, kCasseMajusSurNP);
}

}  // namespace

bool EstCouverteParLectureExacte(const Mot& v, const std::vector<Mot*>& lectures) {
  if (!v.ATraitLexical20()) return false;
  for (const Mot* e : lectures)
    if (e != &v && e->DonneFin() >= v.DonneFin() && EstLectureExacte(e)) return true;
  return false;
}

void Analex::RetireVariantesDeCasse() {
  if (!phrase_ || EstEnModeMotSeul()) return;
  kdt::ListePretee<Mot*> listeARetirer;  // lent: kept with its storage
  ListeMots& aRetirer = *listeARetirer;
  for (int p = debutSegment_; p < finSegment_ && DansTables(p); ++p) {
    const ListeMots& lectures = LecturesParDebut(p);
    for (Mot* v : lectures)
      if (EstVarianteDeCasse(v) && EstCouverteParLectureExacte(*v, lectures)) aRetirer.push_back(v);
  }
  for (Mot* m : aRetirer) RetireLecture(m);
}
