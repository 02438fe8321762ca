// Capital-word dictionary readings (lexical trait 69) that double other
// readings: a piece of a several-word name that no other piece of the same
// entry continues is taken out, and so are the readings it makes redundant.
#include <algorithm>

#include "analex/analex.h"
#include "analex/copie_lectures.h"
#include "analex/predicats_lectures.h"
#include "constantes/table_mots_fixes.h"
#include "dico/formes/info_forme_dico_francais.h"
#include "kdt/chaine_malgray.h"
#include "kdt/listes_pretees.h"
#include "mots/mot.h"

bool MemesCodesDictionnaire(const std::shared_ptr<rdico::InfoFormeDicoFrancais>& a,
                            const std::shared_ptr<rdico::InfoFormeDicoFrancais>& b) {
  if (!a || !b || !a->CodesAjoutes || !b->CodesAjoutes) return false;
  const std::vector<std::uint16_t>& cb = *b->CodesAjoutes;
  return std::any_of(a->CodesAjoutes->begin(), a->CodesAjoutes->end(),
                     [&cb](std::uint16_t c) { return std::find(cb.begin(), cb.end(), c) != cb.end(); });
}

namespace {

// The longest span a capital-word reading may have and stay short: one
// more token when it is joined to the word before it by a hyphen.
int EtendueCourte(const Mot* m) { return m->EstDrapeauMorpho4() ? 3 : 2; }

bool EstCiteSansBlanc(Mot* r) { return r->EstCite(false) && !r->ContientCar(u' '); }

}  // namespace

void Analex::RetireLecturesEnDouble() {
  bool vuPrecedent = false;
  // One list for every position's flagged readings, lent by the thread.
  kdt::ListePretee<Mot*> drapeau8;
  for (int a = debutPlage_; a < finPlage_ && DansTables(a); ++a) {
    const ListeMots& ici = LecturesParDebut(a);
    if (ici.empty()) continue;
    // Without a reading of lexical trait 69 the walk below changes nothing
    // and sees none: the list is not copied.
    if (std::none_of(ici.begin(), ici.end(), [](const Mot* m) { return m->ATraitLexical69(); })) {
      vuPrecedent = false;
      continue;
    }
    // Removals change the list: a copy is walked.
    const CopieLectures lectures(ici);
    drapeau8->clear();
    bool vu = false, longue = false, retire = false, suite = vuPrecedent;
    for (Mot* m : lectures) {
      if (!m->ATraitLexical69() || m->EstDrapeauMorpho4()) suite = false;
      if (m->EstDrapeau8()) drapeau8->push_back(m);
      if (!m->ATraitLexical69()) continue;
      if (m->TrouveMotSelon(EstCiteSansBlanc, false, false)) {
        RetireLecture(m);
        retire = true;
        continue;
      }
      vu = true;
      if (m->TrouveMotSelon(ALexieAvecTexte, false, false))
        m->AppliquePourcentage(64);
      else if (!m->ContientCar(u'-'))
        m->MetsOrigine(3);
      const int etendue = m->DonneFin() - m->DonneDebut();
      if (etendue > EtendueCourte(m)) {
        longue = true;
        continue;
      }
      if (!suite && DansTables(a + 2)) {
        bool suivante = false, partage = false;
        for (Mot* s : LecturesParDebut(m->DonneFin())) {
          if (!s->ATraitLexical69()) continue;
          suivante = true;
          if (MemesCodesDictionnaire(m->DonneInfoForme(), s->DonneInfoForme())) partage = true;
        }
        if ((suivante && !partage) || (!suivante && etendue == EtendueCourte(m))) {
          RetireLecture(m);
          retire = true;
          continue;
        }
      }
      if (retire || m->DonneChaine().Longueur() <= 3 || m->EstMotFixe(MotFixeZzsegment)) continue;
      const typCateg c = m->DonneCategorie();
      if (c != 35 && c != 45 && c != 51 && c != 151) continue;
      for (int k = debutSegment_; k < m->DonneFin() && DansTables(k); ++k)
        for (Mot* h : LecturesParDebut(k))
          if (h != m && h->EstNonElimine() && !h->ATraitLexical69() && h->DonneFin() > m->DonneDebut() &&
              kdt::Egal(h->DonneChaine(), m->DonneChaine(), kdt::kMalgraySeparateurs))
            h->MetsEtat(1);
    }
    if (vu && !retire)
      for (Mot* d : *drapeau8) RetireLecture(d);
    if (longue) {
      const CopieLectures restantes(LecturesParDebut(a));
      for (Mot* m : restantes) {
        if (!m->ATraitLexical69() || m->DonneFin() - m->DonneDebut() > EtendueCourte(m)) continue;
        RetireLecture(m);
        if (!DansTables(a + 2)) continue;
        const CopieLectures apres(LecturesParDebut(a + 2));
        for (Mot* s : apres)
          if (s->ATraitLexical69()) RetireLecture(s);
      }
    }
    vuPrecedent = vu;
  }
}
