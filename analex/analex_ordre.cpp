// Cleaning and ordering of the readings of an isolated text: a cascade of
// stable sorts, the last one deciding first.
#include <algorithm>
#include <functional>

#include "analex/analex.h"
#include "analex/predicats_treillis.h"
#include "mots/mot.h"
#include "reglages/services_reglages.h"
#include "verbule/recherche_dico.h"

namespace {

using Garde = std::function<bool(const Mot*, const Mot*)>;

// Bubble sort exchanging neighbours a, b when keep(a, b) is false; each pass
// stops one place earlier, so it ends even for an inconsistent keep.
void TrieListe(ListeMots& l, const Garde& garde) {
  // Neighbours for which garde answers true both ways are not exchanged, so a tie stays as the
  // sort before left it; the cascade in OrdonneLectures relies on this. An empty or one-item list
  // skips the loop.
  std::size_t fin = l.size();
  bool echange = true;
  while (echange && fin > 1) {
    echange = false;
    for (std::size_t i = 0; i + 1 < fin; ++i)
      if (!garde(l[i], l[i + 1])) {
        std::swap(l[i], l[i + 1]);
        echange = true;
      }
    // The pass has carried the reading that goes last to the end of the range, so the next pass
    // can leave that place out.
    --fin;
  }
}

// Collation of forms: letters without accents and case first, then the
// accents, then the case (lower case first).
int CompareFormes(const kdt::ChaineN& a, const kdt::ChaineN& b) {
  // A text's key at a level is one unit a character, compared as it comes:
  // no key is written out.
  auto unite = [](char16_t c, int niveau) -> char16_t {
    // «É» gives «e» at level 0, «é» at level 1 and itself at level 2, where «é» gives zero; «été»
    // therefore sorts before «Été».
    const char16_t m = kdt::UniCaractere::Minuscule(c);
    // At the last level a lower-case letter goes before its capital.
    return niveau == 0 ? kdt::UniCaractere::SansAccent(m) : niveau == 1 ? m : c == m ? u'\0' : c;
  };
  const std::u16string_view x = a.Vue(), y = b.Vue();
  const std::size_t n = std::min(x.size(), y.size());
  // A level is reached only when the one before found no difference, so an accent counts only
  // between texts with the same letters: «cote» goes before «coté», but «coté» before «cotes».
  for (int niveau = 0; niveau < 3; ++niveau) {
    for (std::size_t i = 0; i < n; ++i) {
      const char16_t u = unite(x[i], niveau), v = unite(y[i], niveau);
      if (u != v) return u < v ? -1 : 1;
    }
    // Lengths can differ only at level 0, since a difference returns here; the later levels
    // compare texts of equal length.
    if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
  }
  return 0;
}

bool EstNomAdjOuVerbal(typCateg c) { return c == 151 || c == 205 || c == 208; }

// Ranks by category: 45 first, then 151, 205 and 208 together, then 51, then the rest, with 10, 12
// to 17 and 54 to 59 last. With a of category 51 and b of 151 the answer is false, and the pair is
// exchanged.
bool Regle2b(const Mot* a, const Mot* b) {
  const typCateg ca = a->DonneCategorie(), cb = b->DonneCategorie();
  if (ca == 45) return true;
  if (EstNomAdjOuVerbal(ca)) return cb != 45;
  if (ca == 51) return cb != 45 && !EstNomAdjOuVerbal(cb);
  const bool determinantDe = ca >= 54 && ca <= 59;
  const bool introducteur = ca == 10 || (ca >= 12 && ca <= 17);
  if (determinantDe || introducteur || cb == 45 || cb == 51 || EstNomAdjOuVerbal(cb)) return false;
  return true;
}

// CompareEcarts uses this only to choose between exact readings: a regional reading, or one with a
// listed trait, gives way to a plain one.
bool EstLectureSimple(const Mot* m) {
  static const int kTraits[] = {1223, 1224, 1225, 105, 4289, 106, 3166, 3167, 3168, 107, 108, 62, 3840};
  if (m->EstRegionalSelonReglages()) return false;
  for (int t : kTraits)
    if (m->ATrait(static_cast<typTrait>(t))) return false;
  // These two traits count against a reading only when its own context is Quebec or Canada;
  // elsewhere it stays simple.
  if (EstRegionQuebecCanada(m->DonneContextePerso()) && (m->ATrait(3578) || m->ATrait(3690))) return false;
  if (m->ATrait(3613) && (m->DonneGenre() & 1)) return false;
  return true;
}

// Keep a before b by spelling cost; each score counts the other reading's
// trailing text.
bool CompareEcarts(const Mot* a, const Mot* b, const kdt::ChaineN& t) {
  const int sa = a->DonneAttributOctet() + a->EstDrapeau25() + !b->DonneTexteSuivant().EstVide();
  const int sb = b->DonneAttributOctet() + b->EstDrapeau25() + !a->DonneTexteSuivant().EstVide();
  // Exact needs both a zero score and the length of t. A reading without spelling cost that covers
  // only part of the text is not exact.
  const bool exactA = sa == 0 && a->DonneChaine().Longueur() == t.Longueur();
  const bool exactB = sb == 0 && b->DonneChaine().Longueur() == t.Longueur();
  if (!exactA) {
    if (exactB) return false;
    // Neither is exact but both cost nothing: the one that covers more text goes first, and equal
    // lengths keep their order.
    if (sa == 0 && sb == 0) return a->DonneChaine().Longueur() >= b->DonneChaine().Longueur();
    return sb >= sa;
  }
  if (EstLectureSimple(a)) return true;
  if (!exactB) return true;
  // Both are exact and a is not simple: they are exchanged only if b is simple.
  return !EstLectureSimple(b);
}

bool CorrespondExactement(const Mot* m, const kdt::ChaineN& t) { return m->CorrespondATexte(t, 0); }

}  // namespace

bool GardeOrdreParEcart(const Mot* a, const Mot* b, const kdt::ChaineN& texte) {
  // Readings at distance 4 or more go behind nearer ones before any score is compared: with a at 5
  // and b at 2 the pair is exchanged, with 5 and 6 it stays.
  if (a->DonneAttributOctet() >= 4) return b->DonneAttributOctet() >= 4;
  return CompareEcarts(a, b, texte);
}

// The list owns its readings: those dropped here are deleted, so a pointer to one kept elsewhere
// dangles afterwards. Steps 1 and 3 only mark readings as eliminated, and the removal in step 5
// takes them out before the sorts.
void Analex::OrdonneLectures(ListeMots& l, const kdt::ChaineN& t, bool type3) {
  // 1. A past participle eliminates the first other verbal reading of the same form.
  for (Mot* p : l) {
    if (!p->EstNonElimine() || p->DonneCategorie() != 205) continue;
    for (Mot* v : l)
      if (v != p && v->EstNonElimine() && v->EstCategorie151Ou204A208() && v->EstDrapeauMorpho2() &&
          v->DonneChaine() == p->DonneChaine()) {
        v->MetsEtat(1);
        break;
      }
  }
  // 2. Kind 3: the typed text, lower-cased, re-cased after the lexeme.
  if (type3)
    for (Mot* m : l) {
      if (m->DonneCategorie() == 74) continue;
      kdt::ChaineN minuscule = m->DonneChaineTexte();
      minuscule.Minusculise();
      m->MetsFormeSauvee(rdico::DeMinusculiseChaineSelonCode(minuscule, m->DonneEtatCasseLexie()));
    }
  // 3. Distance cut.
  int c = 30000;
  // Eliminated readings do not set the minimum. If the best active one is at 2, those up to 9 stay
  // and one at 10 is cut; with no active reading c stays at 30000 and nothing is cut.
  for (Mot* m : l)
    if (m->EstNonElimine()) c = std::min<int>(c, m->DonneAttributOctet());
  for (Mot* m : l)
    if (m->EstNonElimine() && m->DonneAttributOctet() > c + 7) m->MetsEtat(1);
  // 4, 5. Removal.
  bool exact = false;
  // Worked out before the removal, because it must see the whole list while its readings still
  // exist.
  for (Mot* m : l) exact |= m->EstNonElimine() && !m->EstDrapeau25() && CorrespondExactement(m, t);
  const std::size_t n = t.Longueur();
  // In place, in order: the list keeps its room.
  l.erase(std::remove_if(l.begin(), l.end(),
                         [&](Mot* m) {
                           bool retirer = !m->EstNonElimine();
                           if (exact && (m->EstDrapeau25() || m->EstRegionalSelonReglages()) &&
                               !CorrespondExactement(m, t))
                             retirer = true;
                           // Both the form and the extended text must be more than three
                           // characters short of t: for a text of 10, a form of 6 goes unless its
                           // extended text has at least 7.
                           if (m->DonneChaine().Longueur() + 3 < n && m->DonneTexteEtendu().Longueur() + 3 < n)
                             retirer = true;
                           // remove_if calls the predicate once for each element, so no reading is
                           // deleted twice; the stale pointers left at the tail are erased without
                           // being read.
                           if (retirer) delete m;
                           return retirer;
                         }),
          l.end());

  const bool debutTiret = !t.EstVide() && t[0] == u'-';
  const bool finTiret = !t.EstVide() && t[t.Longueur() - 1] == u'-';
  const bool majuscule = kdt::UniCaractere::EstMajuscule(t[0]);
  auto collation = [](const Mot* a, const Mot* b) {
    if (a->ADrapeauLexie11() && !b->ADrapeauLexie11()) return false;
    return CompareFormes(a->DonneChaine(), b->DonneChaine()) <= 0;
  };
  auto pourcentage = GardeOrdreParPourcentage;
  // The mode is captured by value because the returned predicate outlives this call; t is the
  // caller's text and lasts through the sorts.
  auto seloncorrespondance = [&t](int mode) {
    return [&t, mode](const Mot* a, const Mot* b) {
      return a->CorrespondATexte(t, mode) || !b->CorrespondATexte(t, mode);
    };
  };
  // Unlike TrieListe, this compares each place with all later ones, in one pass, and an exchange
  // can jump over the readings between: A, B, C becomes C, B, A if only A and C are to be
  // exchanged.
  auto echanges = [&l](const std::function<bool(const Mot*, const Mot*)>& echanger) {
    for (std::size_t i = 0; i < l.size(); ++i)
      for (std::size_t j = i + 1; j < l.size(); ++j)
        if (echanger(l[i], l[j])) std::swap(l[i], l[j]);
  };
  auto nomOuAdj = [](typCateg x) { return x == 45 || x == 51; };

  // 6. The sorts: the last one decides first.
  TrieListe(l, [&](const Mot* a, const Mot* b) {
    if (a->ATrait(1402) && !b->ATrait(1402)) return false;
    if (a->EstHorsPhrase() && !b->EstHorsPhrase()) return false;
    if (a->DonneInfoFlexion(1717) && !b->DonneInfoFlexion(1717)) return false;
    if (a->ATrait(2671) && !b->ATrait(2671)) return false;
    if (b->DonneCodeLexie() < a->DonneCodeLexie()) return false;
    if (a->EstAffixe() && !b->EstAffixe() && !debutTiret && !finTiret) return false;
    if (a->DonneCategorie() == 2 && b->DonneCategorie() != 2 && debutTiret) return false;
    if (a->DonneCategorie() == 3 && b->DonneCategorie() != 3 && finTiret) return false;
    return true;
  });
  TrieListe(l, [&](const Mot* a, const Mot* b) {
    // When the text starts with a capital, category 68 goes ahead of the ranks of Regle2b.
    if (majuscule) {
      if (a->DonneCategorie() == 68) return true;
      if (b->DonneCategorie() == 68) return false;
    }
    return Regle2b(a, b);
  });
  TrieListe(l, [](const Mot* a, const Mot* b) { return a->DonnePourcentage() >= b->DonnePourcentage(); });
  TrieListe(l, collation);
  TrieListe(l, [&t](const Mot* a, const Mot* b) { return CompareEcarts(a, b, t); });
  // The more usual lexeme first; equal ranks keep their order.
  TrieListe(l, [](const Mot* a, const Mot* b) { return a->DonneFrequence(true) >= b->DonneFrequence(true); });
  // Among readings of the same form, one with frequency -1 gives its place to a later one that has
  // another value.
  echanges([](const Mot* a, const Mot* b) {
    return a->DonneChaine() == b->DonneChaine() && a->DonneFrequence(false) == -1 && b->DonneFrequence(false) != -1;
  });
  // A reading shown as 151 yields to a noun or adjective category of the same form, unless that
  // form is its own canonical form.
  echanges([](const Mot* a, const Mot* b) {
    return a->DonneCategorieAffichee() == 151 && (b->DonneCategorie() == 51 || b->DonneCategorie() == 45) &&
           a->DonneChaine() == b->DonneChaine() && !(a->DonneChaine() == a->DonneFormeCanonique());
  });
  echanges([&](const Mot* a, const Mot* b) {
    const typCateg x = a->DonneCategorie(), y = b->DonneCategorie();
    // An equal frequency also exchanges the pair, so on a tie the later category moves ahead.
    return nomOuAdj(x) && nomOuAdj(y) && x != y && b->DonneFrequence(false) >= a->DonneFrequence(false);
  });
  TrieListe(l, pourcentage);
  // Forms short beside the text first, then by collation.
  TrieListe(l, [&](const Mot* a, const Mot* b) {
    // For a text of 8 the limit is 10, so a form of 9 is short and one of 10 is not.
    auto courte = [n](const Mot* m) {
      return static_cast<double>(n) * 1.25 > static_cast<double>(m->DonneChaine().Longueur());
    };
    if (courte(a) != courte(b)) return courte(a);
    return collation(a, b);
  });
  TrieListe(l, [&t](const Mot* a, const Mot* b) { return GardeOrdreParEcart(a, b, t); });
  TrieListe(l, [](const Mot* a, const Mot* b) { return !(a->EstHorsPhrase() && !b->EstHorsPhrase()); });
  TrieListe(l, [&](const Mot* a, const Mot* b) {
    if (a->DonneCategorie() == 2 && b->DonneCategorie() != 2 && debutTiret) return false;
    if (a->DonneCategorie() == 3 && b->DonneCategorie() != 3 && finTiret) return false;
    // An affix before a non-affix stays only if the text ends with a hyphen and does not start
    // with one; without any hyphen it moves behind.
    if (a->EstAffixe() && !b->EstAffixe() && !debutTiret) return finTiret;
    return true;
  });
  TrieListe(l, [](const Mot* a, const Mot* b) { return !(a->EstDrapeauEtat1() && !b->EstDrapeauEtat1()); });
  TrieListe(l, [](const Mot* a, const Mot* b) { return !(a->ADrapeauLexie11() && !b->ADrapeauLexie11()); });
  echanges(
      [](const Mot* a, const Mot* b) { return a->DonneCategorie() == 85 && b->DonneChaine() == a->DonneChaine(); });
  // The modes run from 4 down to 0 so that matches in mode 0 end up first, then those in mode 2,
  // then those in mode 4.
  TrieListe(l, seloncorrespondance(4));
  TrieListe(l, seloncorrespondance(2));
  TrieListe(l, seloncorrespondance(0));
  // Being last, this sort overrides the others: readings flagged by ADrapeauLexie11 end the list,
  // and among the rest those at distance 0 lead. Within each group the earlier order holds.
  TrieListe(l, [](const Mot* a, const Mot* b) {
    if (b->ADrapeauLexie11()) return true;
    if (a->ADrapeauLexie11()) return false;
    return !(b->DonneAttributOctet() == 0 && a->DonneAttributOctet() != 0);
  });
}
