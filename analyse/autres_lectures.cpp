// Searches among the other readings of a node's word: those that start where
// the word starts and, for the same extent, end where it ends, or those that
// cover it.
#include "analyse/autres_lectures.h"

#include "analyse/sarbre.h"
#include "mots/mot.h"

namespace {

// The first reading of the head word's span passing `test` (among those not
// usable now too when `toutes`).
Mot* LectureMemeEtendue(const Mot* mot, bool (*test)(Mot*, void*), void* donnee, bool toutes) {
  if (!mot) return nullptr;
  // One captured reference keeps the search's function object free of allocation.
  const struct {
    int fin;
    bool (*test)(Mot*, void*);
    void* donnee;
  } q{mot->DonneFin(), test, donnee};
  // A passing reading of another extent does not hide one of the same extent.
  return mot->TrouveMotSelon([&q](Mot* m) { return m->DonneFin() == q.fin && (!q.test || q.test(m, q.donnee)); }, false,
                             toutes);
}

}  // namespace

bool SArbre::AAutreLectureMemeEtendue(bool (*test)(Mot* autre, void* donnee), void* donnee) {
  return LectureMemeEtendue(mot, test, donnee, false) != nullptr;
}

bool SArbre::AAutreLectureMemeEtendueToutes(bool (*test)(Mot* autre, void* donnee), void* donnee) {
  return LectureMemeEtendue(mot, test, donnee, true) != nullptr;
}

bool SArbre::TrouveAutreLectureMemeEtendue(bool (*test)(Mot* autre, void* donnee), void* donnee, Mot** trouvee) {
  Mot* m = LectureMemeEtendue(mot, test, donnee, false);
  if (m && trouvee) *trouvee = m;
  return m != nullptr;
}

bool SArbre::TrouveAutreLectureApparentee(bool (*test)(Mot* autre, Mot* mot), Mot** trouvee) {
  if (!mot) return false;
  const struct {
    Mot* mot;
    int fin;
    bool (*test)(Mot*, Mot*);
  } q{mot, mot->DonneFin(), test};
  Mot* m = mot->TrouveMotSelon([&q](Mot* l) { return l->DonneFin() == q.fin && (!q.test || q.test(l, q.mot)); }, false,
                               false);
  if (m && trouvee) *trouvee = m;
  return m != nullptr;
}

bool SArbre::AAutreLectureAvecMotDe(bool (*test)(Mot* autre, Mot* mot), SArbre* autre) {
  if (!mot || !test || !autre || !autre->mot) return false;
  const struct {
    int fin;
    bool (*test)(Mot*, Mot*);
    Mot* reference;
  } q{mot->DonneFin(), test, autre->mot};
  return mot->TrouveMotSelon([&q](Mot* l) { return l->DonneFin() == q.fin && q.test(l, q.reference); }, false,
                             false) != nullptr;
}

bool SArbre::AAutreLectureAvecValeur(bool (*test)(Mot* autre, int valeur), std::uint8_t valeur) {
  if (!mot || !test) return false;
  const struct {
    int fin;
    bool (*test)(Mot*, int);
    int valeur;
  } q{mot->DonneFin(), test, valeur};
  return mot->TrouveMotSelon([&q](Mot* l) { return l->DonneFin() == q.fin && q.test(l, q.valeur); }, false, false) !=
         nullptr;
}

bool SArbre::AAutreLectureSelon(bool (*test)(Mot* lecture)) {
  if (!mot || !test) return false;
  return mot->TrouveMotEnglobant([test](Mot* l) { return test(l); }, false, false) != nullptr;
}

bool AAutreLectureAvec(SArbre* noeud, bool (*test)(Mot* autre, SArbre* reference), SArbre* reference) {
  if (!noeud || !noeud->mot || !test) return false;
  const struct {
    int fin;
    bool (*test)(Mot*, SArbre*);
    SArbre* reference;
  } q{noeud->mot->DonneFin(), test, reference};
  return noeud->mot->TrouveMotSelon([&q](Mot* l) { return l->DonneFin() == q.fin && q.test(l, q.reference); }, false,
                                    false) != nullptr;
}

bool AAutreLectureATraitLexicalMasque(SArbre* noeud) {
  return noeud && noeud->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->ATraitsLexicauxBloquants(); }, nullptr);
}
