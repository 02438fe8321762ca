/*
 * Word and link tests that decide whether a prism on rarity, length, abbreviations, reference to
 * persons or pronouns applies. The rarity and length tests combine dictionary frequency with
 * category, traits and, for rarity, the competing readings at the same position; they write
 * `prisme` only when they answer true. The other tests read the node, its links and its word and
 * report through their result or through flags they only ever raise. No state is kept between
 * calls, but output flags must be initialised by the caller.
 */
#include "analyse/questions_mot_tete.h"
#include "verifications/prismes/tests_mots_prismes.h"

#include <algorithm>

#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_negation_conditions.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/sarbre.h"
#include "constantes/codes_composes.h"
#include "dico/formes/info_forme_dico_francais.h"
#include "mots/mot.h"
#include "mots/predicats_pronoms_que.h"
#include "mots/relais_analex.h"
#include "verbule/phrase.h"

namespace {

// Inclusive upper limits on frequency, in descending order: up to `bas` gives prism 260, up to
// `milieu` 261, up to `haut` 262, and above that the word is not rare.
struct SeuilsRarete {
  int haut, milieu, bas;
};

SeuilsRarete SeuilsDeCategorie(std::uint16_t c) {
  switch (c) {
    case 7:
      return {23, 20, 10};
    case 17:
      return {16, 13, 10};
    case 21:
      return {42, 34, 22};
    case 35:
      return {22, 17, 13};
    case 45:
      return {30, 26, 19};
    case 51:
      return {33, 25, 19};
    case 53:
      return {43, 29, 10};
    case 151:
    case 205:
    case 208:
      return {31, 25, 19};
    default:
      return {19, 15, 10};
  }
}

// Categories outside this list are never judged rare. Some accepted ones, such as 1 or 132, have
// no thresholds of their own and take the default row.
bool EstCategorieRareAcceptee(std::uint16_t c) {
  static constexpr std::uint16_t kAcceptees[] = {1,  4,  7,  12, 14,  15,  17,  21,  35,
                                                 45, 51, 53, 76, 110, 132, 151, 205, 208};
  return std::find(std::begin(kAcceptees), std::end(kAcceptees), c) != std::end(kAcceptees);
}

// The length of the longest piece of the text between blanks, hyphens and
// apostrophes.
int LongueurPlusLongMorceau(std::u16string_view texte) {
  int plusLong = 0, courant = 0;
  for (char16_t c : texte) {
    if (c == u' ' || c == u'-' || c == u'\'' || c == u'\u2019') {
      courant = 0;
      continue;
    }
    plusLong = std::max(plusLong, ++courant);
  }
  return plusLong;
}

// The word's test of the sentence-start pronouns of the writer and reader.
bool EstPronomDuDialogue(SArbre* n) {
  return n->EstPronomJe() || ArbreEstPronomNous(n, false) || n->EstPronomVous(false) || ArbreEstMotOnOuLOn(n) ||
         n->EstPronomTu(false);
}

}  // namespace

// The comparison is strict: a reading exactly at the threshold does not exceed it. A null reading
// or threshold answers false.
bool DepasseSeuilFrequence(Mot* lecture, int* seuil) {
  return lecture && seuil && lecture->DonneFrequence(false) > *seuil && !lecture->ADrapeauLexie3();
}

// Filters by category and traits first, then compares the frequency with the category's limits,
// then checks rival readings. `w` may differ from the node's word, which is used only to find the
// rivals.
bool EstMotRare(SArbre* noeud, Mot* w, IdPrisme& prisme) {
  if (!w || w->EstDrapeau8()) return false;
  const std::uint16_t c = w->DonneCategorieLexie();
  if (!EstCategorieRareAcceptee(c)) return false;
  if (w->EstAbreviation(true) || w->ATrait(1417) || w->ATrait(2151) || w->ATrait(3552) || w->DonneInfoFlexion(1717) ||
      w->DonneInfoFlexion(1641) || w->DonneAttributOctet() > 1 || w->ATrait(1180))
    return false;
  if (w->CommenceParMinuscule() && w->AAutreLectureDeCategorie(68)) return false;
  if (w->DonneChaine().Vue() == u"Age" || w->ATrait(1328)) return false;
  if (c == 35 && (w->EstLocution() || (w->ATrait(1362) && w->ATrait(374)))) return false;
  int f = w->DonneFrequence(false);
  // A frequency of zero or less gives no verdict; without this test it would fall under the lowest
  // limit and be reported as the rarest.
  if (f <= 0) return false;
  // These traits settle on 262 at once, whatever the positive frequency, with no threshold or
  // rival reading consulted.
  if (w->ATrait(1402) || w->ATrait(3690) || w->ATrait(1225)) {
    prisme = IdPrisme(ePrisme{262});
    return true;
  }
  // True when one of the three traits is present on the word but `ATraitAvecTexte` does not
  // confirm it. Together with trait 2679 it replaces the category's limits with 19, 15 and 10.
  const bool sansTexte = (w->ATrait(164) && !w->ATraitAvecTexte(164)) || (w->ATrait(113) && !w->ATraitAvecTexte(113)) ||
                         (w->ATrait(135) && !w->ATraitAvecTexte(135));
  const SeuilsRarete s = w->ATrait(2679) && sansTexte ? SeuilsRarete{19, 15, 10} : SeuilsDeCategorie(c);
  if (f > s.haut) return false;
  Mot* tete = noeud && noeud->mot ? noeud->mot : w;
  if (const RelaisAnalex* analex = tete->DonneAnalex()) {
    int seuil = s.haut;
    // One accepted rival reading starting at the same place and more frequent than `haut` is
    // enough to clear the word: the reader may simply be seeing the common one.
    for (Mot* autre : analex->LecturesParDebut(tete->DonneDebut())) {
      if (!autre || autre == tete || autre->DonneEtat() != 0 || autre->EstDouteux() ||
          autre->EstOrigineEntre1Et6(false) || autre->EstOrigine10Ou11())
        continue;
      if (DepasseSeuilFrequence(autre, &seuil)) return false;
    }
    // The word takes the frequency of its most frequent strict part. This comes after the `haut`
    // test, so a common part softens the prism to 262 but does not remove it.
    if (w->EstDrapeau2())
      for (int i = w->DonneDebut(); i < w->DonneFin(); ++i)
        for (Mot* partie : analex->LecturesParDebut(i))
          if (partie && partie->DonneEtat() == 4 && partie->DonneFin() <= w->DonneFin() &&
              !(partie->DonneDebut() == w->DonneDebut() && partie->DonneFin() == w->DonneFin()))
            f = std::max(f, partie->DonneFrequence(false));
  }
  // For category 45 (30, 26, 19), a frequency of 19 gives 260, 22 gives 261 and 28 gives 262.
  prisme = IdPrisme(ePrisme{static_cast<std::uint16_t>(f <= s.bas ? 260 : f <= s.milieu ? 261 : 262)});
  return true;
}

// Combines the longest unbroken piece of the text with a number read from the dictionary entry and
// the frequency. The more frequent the word, the longer it must be and the weaker the prism.
bool EstMotLong(SArbre*, Mot* w, IdPrisme& prisme) {
  if (!w || w->LexieADrapeau1() || w->EstCategorie(68, false) || w->DonneInfoFlexion(1641) ||
      w->EstMotFixe(static_cast<NoMotFixe>(622)) || w->EstLocution())
    return false;
  // Length and frequency are judged on the source word when there is one. Outside verbs and words
  // with lexicon flag 3, the canonical form is measured, so an inflected ending does not count.
  Mot* s = w->DonneMotSource() ? w->DonneMotSource() : w;
  const int f = s->DonneFrequence(false);
  const bool lemme = !s->EstVerbe() && !s->ADrapeauLexie3();
  const InfoFormeLexie forme = s->DonneInfoForme();
  int n = 0;
  std::u16string_view texte;
  if (forme) {
    n = forme->InfoMot ? (lemme ? forme->InfoMot->OctetMotA : forme->InfoMot->OctetMotB) : 0;
    if (lemme) texte = forme->FormeCanonique.Vue();
  }
  // Verbs, flagged words and entries without a canonical form are measured on the text of `w`
  // itself.
  if (texte.empty()) texte = w->DonneTexte().Vue();
  const int l = LongueurPlusLongMorceau(texte);
  // The second route needs more characters than `n`. With `n` 0, when no entry is found, length
  // alone decides.
  const bool fort = l >= 16 || (n >= 6 && l > n), moyen = l >= 14 || (n >= 5 && l > n),
             faible = l >= 12 || (n >= 5 && l > n);
  std::uint16_t p = 0;
  // A length of 16 gives 256 at frequency 40, 257 at 50, 258 at 58 and nothing at 60.
  if (f <= 45)
    p = fort ? 256 : moyen ? 257 : faible ? 258 : 0;
  else if (f <= 54)
    p = moyen ? 257 : faible ? 258 : 0;
  else if (f <= 59)
    p = faible ? 258 : 0;
  if (!p) return false;
  prisme = IdPrisme(ePrisme{p});
  return true;
}

bool EstAbreviationPourPrisme(SArbre* n) {
  Mot* w = n ? n->mot : nullptr;
  if (!w || !w->EstAbreviation(false)) return false;
  if (w->EstCategorie(4) || w->EstCategorie(163) || w->EstCategorie(73) || w->EstCategorie(75)) return false;
  if (w->EstCategorie(51) && w->ATrait(1417)) return false;
  if (w->EstCategorie(45) && (ArbreEstTrait1247OuTrait1127EtTrait1177(n) || ArbreEstTrait1206OuTrait1207(n)))
    return false;
  if (w->EstCategorie(35) && (w->ATrait(1327) || w->ATrait(1132))) return false;
  return !n->ATrait(3873) && !n->AInfoFlexion(1703);
}

bool EstSigleDePersonneOuEntreprise(SArbre* n) {
  Mot* w = n ? n->mot : nullptr;
  if (!w) return false;
  // Trait 345 is not enough: one of the three further properties must confirm it. The second
  // route, below, does without traits and takes words of case state 2 with at most five
  // characters.
  if (n->ATrait(345) && (n->AInfoFlexion(CalculeCodeCompose(581, 1645)) || n->AInfoFlexion(1532) || n->ATrait(1201)))
    return true;
  return w->EstDrapeau8() && w->DonneEtatCasse() == 2 && n->DonneLongueurMot() <= 5;
}

// The verb's person is read as a mask, so a verb carrying both bits may match a first-person
// pronoun and then a second-person one.
bool EstPronomDeLaPersonneDuVerbe(SArbre* d, SArbre* v) {
  if (!d || !v || !d->mot) return false;
  const std::uint8_t personne = v->DonnePersonne();
  if ((personne & 1) && ArbreEstMotNousPronPers452OuNsPronPers453(d)) return true;
  if (personne & 2) {
    if (v->DonneNombreLex() != 1) return ArbreEstMotVousPronPers457OuVsPronPers458(d);
    return d->mot->EstCategorie(108) && d->DonnePersonne() == 2 && d->DonneNombreLex() == 1;
  }
  return false;
}

// `surGroupe` and `surNoeud` say where the reference lies and are never reset. Both stay as they
// were when the word itself is the reference, as with a pronoun or a possessive.
bool EstReferencePersonne(Maman& lien, bool& surNoeud, bool& surGroupe) {
  SArbre* n = lien.noeud;
  if (!n || !n->mot) return false;
  const std::uint16_t k = n->DonneCategorie(), r = lien.relation;
  if (k == 223 || (r == 39 && (k == 306 || k == 511 || k == 513)) || (k == 292 && r == 0)) {
    surGroupe = true;
    return true;
  }
  if (EstPronomDuDialogue(n)) return true;
  Mot* w = n->mot;
  const std::uint8_t possesseur = w->DonneValeurAttribut442();
  // Possessor values 4 and 32 are the third person, which refers to neither writer nor reader.
  if ((w->EstCategorie(123) || (w->EstCategorie(53) && w->ATrait(1072))) && possesseur != 4 && possesseur != 32)
    return true;
  if (n->EstVerbe() && n->DonneTraitsVerbaux() == 8 && !n->ATraitSyntaxique(2) && !n->EstCoordination() && r != 12 &&
      r != 147) {
    SArbre* porteur = n->DonneNoeudPorteur();
    // A pronoun of the verb's own person among the bearer's dependants cancels the reference on
    // the verb, since that pronoun is recognised on its own link.
    for (int i = 0; i < porteur->nbLiens; ++i)
      if (EstPronomDeLaPersonneDuVerbe(porteur->liens[i].dependant, n)) return false;
    surNoeud = true;
    return true;
  }
  return false;
}

bool EstRelationAdresse(std::uint16_t r) {
  return r == 5 || r == 82 || r == 205 || r == 218 || r == 229 || r == 263 || r == 319;
}

// Returns 0 without a determiner, the same value as a determiner at the start of the text. When
// the determiner has morphological flag 0 and the noun's introducer is of category 5 or 6, the
// span starts at the introducer instead.
int DonneDebutDeterminant(SArbre* det, SArbre* nom) {
  if (!det) return 0;
  SArbre* s = det;
  if (det->mot && det->MotDrapeauMorpho0() && nom)
    if (SArbre* i = nom->DonneIntroducteur(); i && i->mot && (i->mot->EstCategorie(5) || i->mot->EstCategorie(6)))
      s = i;
  return s->DonneDebutUtile();
}

// Syntactic trait 4 on the node refuses every pronoun; a link without a node skips that check.
bool EstPronomRepresentant(Mot* w, const Maman& lien) {
  if (!w || (lien.noeud && lien.noeud->ATraitSyntaxique(4))) return false;
  const std::uint16_t c = w->DonneCategorie();
  if (c == 138 || c == 140 || c == 142) return true;
  if (c == 129) {
    static constexpr std::uint16_t kFixes[] = {1490, 1501, 1502, 1508, 1513, 1511, 1514, 1519, 1521};
    for (std::uint16_t f : kFixes)
      if (w->EstMotFixe(static_cast<NoMotFixe>(f))) return true;
    // For category 129, a word outside the list still counts if it varies in gender and the
    // difference can be heard.
    if (w->VarieEnGenre() && w->EstGenreAudible()) return true;
  }
  if (w->EstMotFixe(static_cast<NoMotFixe>(1498)) || w->EstMotFixe(static_cast<NoMotFixe>(1499)) ||
      w->EstMotFixe(static_cast<NoMotFixe>(1500)))
    return true;
  if (c == 53) {
    if (w->ATrait(1068)) return true;
    if (!w->ATrait(1072)) return false;
    // The possessor of «son», «leur»: the third person.
    return w->DonneValeurAttribut442() == 4 || w->DonneValeurAttribut442() == 32;
  }
  if (c == 113) return !EstMotOnOuLOn(w);
  return c == 109 || c == 112 || c == 123 || c == 124 || c == 148;
}

// Any one property is enough. The first is also used by the acronym test, but there only along
// with trait 345.
bool EstHumainOuContenant(SArbre* n) {
  if (!n) return false;
  return n->AInfoFlexion(CalculeCodeCompose(581, 1645)) || n->ATrait(1271) || n->AInfoFlexion(1544) ||
         n->AInfoFlexion(1545) || n->ATrait(1195);
}
