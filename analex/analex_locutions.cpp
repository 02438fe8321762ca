// The first words of locutions («bien que», «afin que», «lors même
// que»…): a conjunction reading that needs a following word is confirmed
// by it, or held back when another reading competes for its span; a
// prepositional locution followed by the word it needs lowers the words
// read apart inside it.
#include <algorithm>
#include <memory>
#include <utility>

#include "analex/analex.h"
#include "analex/copie_lectures.h"
#include "analex/operations_analex.h"
#include "analex/predicats_lectures.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_adverbes_negation.h"
#include "reglages/services_reglages.h"

namespace {

// The word a reading of category `c` needs after it, or null when the
// category needs none. The conjunctions are settled in full; the
// prepositions of locutions before a noun group (12 to 14) only lower the
// words read apart inside a trait-1104 one («au sujet de la facture»): held
// back or doubted, they would lose the other readings of their word
// («jusqu'», «quant», «près»), which the lexicon does not keep by the
// dictionary traits that mark them (1103, 1104, 58). A locution before an
// infinitive (15) keeps its words whole: «de» may open a noun after it
// («en cours d'exécution»). The determiners of locutions are left alone.
bool (*TestSuivantPour(typCateg c))(Mot*) {
  switch (c) {
    case 12:
      return EstPrepositionAOuAssimilee;
    case 13:
      return [](Mot* m) { return m->EstCategorie(5); };
    case 14:
      return EstPrepositionDeOuAssimilee;
    case 16:
      return [](Mot* m) { return m->EstCategorie(143); };
    case 17:
      return [](Mot* m) { return m->EstCategorie(170); };
    case 10:
      return [](Mot* m) { return m->EstCategorie(171); };
    default:
      return nullptr;
  }
}

}  // namespace

bool Analex::PasseTestSuivant(Mot* m, bool (*test)(Mot*), std::uint16_t categorie) const {
  if (EstCategGuillemetSaufLexie58(m)) {
    for (Mot* s : LecturesParDebut(m->DonneFin()))
      if (Actif(s, false) && test(s)) return true;
    return false;
  }
  if (!test(m)) return false;
  // «si» elided before «il» only.
  if (categorie == 10 && m->EstMotFixe(MotFixeSiConj) && m->EstDrapeauMorpho2()) {
    for (Mot* s : LecturesParDebut(m->DonneFin()))
      if (Actif(s, false) && s->EstMotFixe(MotFixeIl) && s->DonneGenre() == 1) return true;
    return false;
  }
  return true;
}

void Analex::TraiteConjonctionsEtPrepositions() {
  const auto examinee = [](const Mot* m) {
    return (m->EstNonElimine() || m->DonneEtat() == 3) && TestSuivantPour(m->DonneCategorie());
  };
  for (int p = debutPlage_; p < finPlage_ && DansTables(p); ++p) {
    // A list without a reading to examine is not copied: nothing there changes.
    const ListeMots& ici = LecturesParDebut(p);
    if (std::none_of(ici.begin(), ici.end(), examinee)) continue;
    // New states do not change the list: a copy is walked.
    const CopieLectures lectures(ici);
    for (Mot* m : lectures) {
      if (!examinee(m)) continue;
      const typCateg c = m->DonneCategorie();
      bool (*test)(Mot*) = TestSuivantPour(c);
      const int fin = m->DonneFin();
      bool concurrenceDebut = false, concurrenceFin = false;
      for (Mot* r : LecturesParDebut(p))
        if (r != m && r->EstNonElimine()) concurrenceDebut = true;
      for (Mot* r : LecturesParFin(fin))
        if (r != m && r->EstNonElimine()) concurrenceFin = true;
      const bool concurrence = concurrenceDebut && concurrenceFin;
      Mot* partenaire = nullptr;
      if (DansTables(fin))
        for (Mot* h : LecturesParDebut(fin)) {
          if (!h->EstNonElimine() || EstRetenuePourRelance(h)) continue;
          if (!h->ATraitLexical69() && (h->EstOrigineEntre1Et6(false) || h->EstOrigine10Ou11())) continue;
          if (PasseTestSuivant(h, test, c)) {
            partenaire = h;
            break;
          }
        }
      const bool preposition = c >= 12 && c <= 14;
      if (!partenaire) {
        if (!concurrence || preposition) continue;
        const bool quebec = EstRegionQuebecCanada(contexte_);
        if (m->ATrait(58) || (!quebec && m->ATrait(3153)) || (quebec && m->ATrait(3159))) {
          m->MetsEtat(5);
          continue;
        }
        // «bien vite que…»: an adverb between the word and what it needs.
        bool apresAdverbe = false;
        if (DansTables(fin))
          for (Mot* a : LecturesParDebut(fin)) {
            if (!Actif(a, false) || !EstCategAdverbe35EtPourcentageSup77SaufLectureDouteuse(a)) continue;
            if (!DansTables(a->DonneFin())) continue;
            for (Mot* h : LecturesParDebut(a->DonneFin()))
              if (Actif(h, true) && !h->EstOrigineEntre1Et6(false) && !h->EstOrigine10Ou11() &&
                  PasseTestSuivant(h, test, c))
                apresAdverbe = true;
          }
        if (apresAdverbe || m->EstMotFixe(MotFixeAttendu)) continue;
        if (m->ATrait(1251))
          m->AppliquePourcentage(85);
        else
          m->MetsEtat(1);
        continue;
      }
      // After a comparative adverb, «bien que» is the adverb and the «que» of
      // the comparison («aussi bien que sa sœur», «moins bien que lui»), not
      // the concession.
      if (c == 17 && m->DonneFormeCanonique().Vue() == u"bien" &&
          std::any_of(LecturesParFin(p).begin(), LecturesParFin(p).end(),
                      [](Mot* r) { return r->EstNonElimine() && r->EstCategorie(36); }))
        continue;
      if (m->ATrait(1104)) {
        for (int k = p; k < fin && DansTables(k); ++k)
          for (Mot* r : LecturesParDebut(k)) {
            if (r == m || r->EstDrapeau30() || r->ATraitLexical0()) continue;
            if (r->DonneFin() < fin || (r->DonneFin() == fin && k > p)) {
              r->AppliquePourcentage(75);
              r->MetsDrapeau30(true);
            }
          }
        continue;
      }
      if (preposition || m->ATrait(1103)) continue;
      if (m->ATrait(58) && m->DonneAttributOctet() != 0) continue;
      if (m->ATrait(3153) && EstRegionQuebecCanada(contexte_)) continue;
      if (m->ATrait(111)) {
        const std::unique_ptr<Mot> designe(m->CreeMotDeTrait(this, 111));
        if (designe && FiltreMotSelonReglage(designe.get())) continue;
      } else if (FiltreMotSelonReglage(m)) {
        continue;
      }
      if (m->ATraitLexical42() && DistanceEdition(m->DonneChaine(), m->DonneChaineTexte()) > 1) continue;
      if (etat_ > 4) {
        bool chevauche = false;
        for (int k = std::max(debutSegment_, p - 10); k < p && !chevauche; ++k)
          for (Mot* r : LecturesParDebut(k))
            if (r->EstNonElimine() && r->DonneFin() > p && r->DonneFin() < fin) chevauche = true;
        if (chevauche) continue;
      }
      MarqueLecturesCouvertes(m, nullptr, 5, false, false);
      // Two pointers captured: the predicate fits in the function object
      // without a heap block.
      const auto suite = std::make_pair(test, c);
      const Predicat attendu = [this, &suite](Mot* x) { return PasseTestSuivant(x, suite.first, suite.second); };
      MarqueLecturesCouvertes(partenaire, &attendu, 5, true, false);
    }
  }
}

void Analex::VerifieLocutions() {
  const auto candidate = [](const Mot* m) {
    return !m->EstDrapeau2() && (m->ATraitLexical55() || m->ATraitLexical68() || m->EstMotFixe(MotFixeOuQue));
  };
  for (int i = debutPlage_; i < finPlage_ && DansTables(i); ++i) {
    // A list without a candidate locution is not copied: nothing there changes.
    const ListeMots& ici = LecturesParDebut(i);
    if (std::none_of(ici.begin(), ici.end(), candidate)) continue;
    CopieLectures copie(ici);
    ListeMots& travail = copie.Liste();
    for (std::size_t j = 0; j < travail.size(); ++j) {
      Mot* m = travail[j];
      if (!candidate(m)) continue;
      if (!ConfirmeLocution(m)) {
        m->MetsOrigine(3);
        continue;
      }
      if (m->EstLexieAvecTiret() && !m->EstLocution() && m->DiffereParTiretOuBlanc() && m->ATrait(1103)) break;
      // The readings that end with the locution compete with it too.
      const ListeMots& finissant = LecturesParFin(m->DonneFin());
      travail.insert(travail.begin(), finissant.begin(), finissant.end());
      j += finissant.size();
      for (Mot* r : travail)
        if (r != m && r->DonneDebut() >= m->DonneDebut() && !(r->DonneChaine() == m->DonneChaine()))
          r->MetsPourcentage(109);
    }
  }
}
