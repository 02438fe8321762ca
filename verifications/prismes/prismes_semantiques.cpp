/*
 * Judges whether a word reads as positive, negative, strong or weak, and either writes bounds
 * whose prism number encodes that judgement, the word class and a weight, or just sets four flags.
 * AjoutePrismesSemantiques drives it: LisValeurSemantique reads the value traits 2389 to 2392 with
 * their conditions and weight, the placement test says whether a neighbour reverses the value, and
 * context tests step in where the traits do not settle strength or weakness. Weights take 128 as
 * 100 percent. Both kinds of output follow the same path up to the test of `s`.
 */
#include "verifications/prismes/prismes_semantiques.h"

#include "analyse/contexte_analyse.h"
#include "analyse/coordonnant.h"
#include "analyse/groupes_quantifies.h"
#include "analyse/predicats_determinants_quantites.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/preverifications_services.h"
#include "analyse/sarbre.h"
#include "constantes/codes_composes.h"
#include "constantes/ensembles_categories.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_verbes_particuliers.h"
#include "verifications/prismes/charnieres.h"
#include "verifications/prismes/ecrivains_prismes.h"
#include "verifications/prismes/prismes_a_ecrire.h"
#include "verifications/prismes/prismes_structures.h"
#include "verifications/prismes/tests_mots_prismes.h"

namespace {

// First numbers of five ranges of 25: number = base + 5 × class + band, with class and band from 0
// to 4. A strong adverb (class 1) of weight 96 (band 2) gets 98 + 5 + 2 = 105. A further class
// would run into the next range, a further band into the next class.
constexpr int kBaseFaible = 72, kBaseFort = 98, kBaseNegatif = 124, kBaseNegatifPositif = 149, kBasePositif = 175;

bool Fixe(const SArbre* n, std::uint16_t f) { return n && n->mot && n->mot->EstMotFixe(static_cast<NoMotFixe>(f)); }
bool MotCat(const SArbre* n, std::uint16_t c) { return n && n->mot && n->mot->EstCategorie(c); }
SArbre* Parent(const Maman& m) { return m.mere ? m.mere->noeud : nullptr; }
SArbre* GrandParent(const Maman& m) { return m.mere && m.mere->mere ? m.mere->mere->noeud : nullptr; }
bool AutreLectureFixe(SArbre* n, std::uint16_t f) {
  NoMotFixe cle = static_cast<NoMotFixe>(f);
  return n->AAutreLectureMemeEtendue([](Mot* m, void* d) { return m->EstMotFixe(*static_cast<NoMotFixe*>(d)); }, &cle);
}
bool EstAdjectif(const SArbre* n) { return MotCat(n, 51); }
bool EstNomOuAdjectif(const SArbre* n) { return MotCat(n, 45) || MotCat(n, 51); }
bool EstVerbeMot(const SArbre* n) { return MotCat(n, 151) || MotCat(n, 205); }

// Some dependent of the node under the relation.
bool ADependantDeRelation(SArbre* n, std::uint16_t r) { return n->DonneDependant(r) != nullptr; }

// A usage mark of negative value: one of the usage-mark traits, trait 307
// with the class «être humain», or trait 135 without description.
bool AMarqueDUsageNegative(SArbre* n) {
  static constexpr std::uint16_t kMarques[] = {334, 4092, 335, 318, 317, 319, 322, 332, 4054,
                                               333, 315,  316, 320, 321, 323, 324, 309};
  for (std::uint16_t t : kMarques)
    if (n->ATrait(t)) return true;
  if (n->ATrait(307) && n->AInfoFlexion(1645)) return true;
  return n->ATrait(135) && n->mot && !n->mot->ATraitAvecTexte(135);
}

bool LisValeurPositive(ContexteAnalyse* c, Maman& m, std::int32_t trait, bool* drapeau, std::uint8_t* poids) {
  SArbre* n = m.noeud;
  Mot* w = n->mot;
  if (SArbre* p = Parent(m)) {
    if (!p->ATrait(2390) && (m.indicateurs & 0x4)) return false;
    const std::uint16_t r = m.relation;
    // A strongly negative noun or adjective above the word cancels its positive value, except
    // under the listed relations. `poidsParent` starts at 0 and the usage-mark path of
    // EstNegatifParContexte does not fill it, so what counts is the weight read from trait 2389:
    // 86 percent gives 110 and cancels, 85 gives 108 and does not.
    if (!p->ATrait(2390) && r != 43 && r != 39 && r != 142 && r != 147 && r != 152 && EstNomOuAdjectif(p)) {
      std::uint8_t poidsParent = 0;
      bool d = false;
      if (m.mere && EstNegatifParContexte(c, *m.mere, &d, &poidsParent) && poidsParent > 108) return false;
    }
    if (w->EstCategorie(35) && n->ATrait(1022) && !(r == 0 || r == 57 || r == 64 || (r == 25 && MotCat(p, 208))))
      return false;
  }
  if (n->EstMotComprendreEtTraitsVerbauxEgal1EtConditionEgal8EtAutres()) return false;
  if (Fixe(n, 201) && m.relation == 151) return false;
  return LisValeurSemantique(c, m, trait, drapeau, poids, nullptr);
}

// Any true answer drops trait 2391 for this word, though EstFortParContexte can still find it
// strong afterwards.
bool ExclutValeurForte(Maman& m, SArbre* p) {
  SArbre* n = m.noeud;
  Mot* w = n->mot;
  if (n->DonneCategorie() == 32 && m.relation != 268) return true;
  if (w->EstCategorie(51) && AutreLectureFixe(n, 496) && n->DonneNombreLex() == 1) return true;
  if (Fixe(n, 46) && m.relation != 50) return true;
  if (n->EstVerbe() && !EstVerbeAPrismeSemantique(n)) return true;
  if (w->CommenceParMajuscule() && !CommenceLaPhrase(n)) return true;
  if (n->ATrait(1343) && !Fixe(n->DonneDependant(244), 1445)) return true;
  if (AutreLectureFixe(n, 1317) && p && (Fixe(p, 1231) || Fixe(p, 1126))) return true;
  if (n->ATrait(434) || n->ATrait(1343)) {
    SArbre* d = n->DonneDependantDroite(89);
    if ((d && d->AInfoFlexion(1703)) || (p && p->AInfoFlexion(1703))) return true;
  }
  if (w->EstCategorie(151))
    if (SArbre* o = n->DonneDependantDroite(81); o && o->AInfoFlexion(1544)) return true;
  return false;
}

bool ExclutValeurFaible(Maman& m) {
  SArbre* n = m.noeud;
  Mot* w = n->mot;
  SArbre* p = Parent(m);
  if (n->ATrait(2391)) return true;
  if (EstHumainOuContenant(n) && !w->EstCategorie(129) && !w->EstCategorie(132) && !w->EstCategorie(55) &&
      !w->EstCategorie(35) && !w->EstCategorie(53))
    return true;
  if (m.relation == 235)
    if (SArbre* g = GrandParent(m); g && g->DonneDependantGauche(203)) return true;
  if (p && ((AutreLectureFixe(n, 1304) && p->AUnLienFige()) || p->DonneCategorie() == 285)) return true;
  if (p && w->EstCategorie(36) &&
      (ArbreEstDependantGauche122EtTrait1066SaufCategNoeudLie254(n) ||
       n->TrouveMotPrecedent(EstCategDeterminant53EtTrait1066) ||
       n->ChercheDansDependantsGauche([](SArbre* x) { return MotCat(x, 53) && x->ATrait(1066); }, false, true)))
    return true;
  int genre = 0;
  // A word that is strong at the maximum does not keep its weak trait; the kind returned is not
  // used here.
  if (EstFortMaximal(m, &genre)) return true;
  if (SArbre* d = n->DonneDependantGauche(197); Fixe(d, 438) || Fixe(d, 439)) return true;
  if (n->EstVerbe() && !EstVerbeAPrismeSemantique(n)) return true;
  if (w->EstCategorie(51) && n->ATrait(2532)) {
    // Trait 2532 asks for a right dependent 91 of category 423; its absence excludes just like a
    // wrong category.
    SArbre* d = n->DonneDependantDroite(91);
    if (!d || d->DonneCategorie() != 423) return true;
  }
  if (Fixe(n, 211))
    if (SArbre* d = n->DonneDependantDroite(89); d && EstCategorieDansGroupe(d->DonneCategorie(), 633)) return true;
  if (m.relation == 234 && n->DonneDependantDroite(232)) return true;
  return m.relation == 151 && Fixe(n, 42) && p && p->ATrait(1122) && (p->DonneCategorie() == 1 || p->type == 1);
}

// Whether a neighbouring negative element reverses the word's value (`f`),
// with the placement kind and the exclusion flag.
bool DonnePlacementSemantique(Maman& m, bool& f, int& genre, bool& exclu) {
  SArbre* n = m.noeud;
  Mot* w = n->mot;
  SArbre* p = Parent(m);
  SArbre* g = GrandParent(m);
  const std::uint16_t cat = n->DonneCategorie();
  // A verb with syntactic trait 8 reverses itself; any other node needs one of three neighbours,
  // and the first that matches sets the kind: 7, 10 or 14.
  if (!n->EstVerbe() || !n->ATraitSyntaxique(8)) {
    SArbre* d25 = n->DonneDependantGauche(25);
    SArbre* d26 = p ? p->DonneDependantDroite(26) : nullptr;
    SArbre* intro = n->DonneIntroducteur();
    if (EstCategorieDansGroupe(cat, 631) && d25 && (MotCat(d25, 21) || Fixe(d25, 387))) {
      f = true;
      genre = 7;
    } else if (p && !n->ATrait(2389) && !n->ATrait(2390) && d26 && d26->DonneFin() == n->DonneDebut() &&
               MotCat(d26, 21) && cat != 436) {
      f = true;
      genre = 10;
    } else if (intro && intro->ATrait(1250) && !n->ATrait(4141)) {
      f = true;
      genre = 14;
    }
  } else {
    f = true;
  }
  // The parent verb carries trait 8 and acts on the word, which a left dependent 20 on the word or
  // a dependent 268 on the verb prevents.
  const bool a =
      p && p->EstVerbe() && p->ATraitSyntaxique(8) && !n->DonneDependantGauche(20) && !p->DonneDependant(268);
  const bool b = g && g->EstVerbe() && g->ATraitSyntaxique(8) && g->ATrait(2658) && m.relation == 50;
  if (f) {
    // The word is reversed and also stands under a reversing verb. If it is a verb itself it is
    // given up altogether: `exclu` makes the caller return without writing or flagging anything.
    if (a) {
      if (n->EstVerbe()) {
        exclu = true;
        return false;
      }
      return true;
    }
    return !n->DonneDependant(268);
  }
  if ((a || b) && (EstCategorieDansGroupe(cat, 631) || w->EstCategorie(35) ||
                   (w->EstCategorie(45) && p && p->EstLienFigeOuMarqueVers(n) && p->DonneFin() < n->DonneFin())))
    return true;
  if (Fixe(n->DonneDependantGauche(64), 439)) {
    genre = 14;
    return true;
  }
  return false;
}

bool EstNegatifParValeur(Maman& m, bool& nv) {
  SArbre* n = m.noeud;
  SArbre* p = Parent(m);
  if (Fixe(n, 1839) && n->ATraitSyntaxique(8))
    if (SArbre* o = n->DonneDependantDroite(81); Fixe(o, 839) || Fixe(o, 837)) return true;
  if ((n->EstVerbe() && n->ATraitSyntaxique(8) && n->ATrait(2390) && !n->DonneDependant(268)) ||
      (EstAdjectif(n) && n->ATrait(2390) && p && p->ATraitSyntaxique(8))) {
    // `nv` tells the caller that the negative value comes from the positive trait 2390 turned
    // round, so the weight must be wP and not wN. The answer just above leaves it false.
    nv = true;
    return true;
  }
  return false;
}

// The first case that applies decides, also when it says no: with a category 76 reading or trait
// 1419, a left dependent 215 returns false before EstPositifForce is asked. Returning true without
// writing `genre` keeps the caller's kind.
bool EstFortParContexte(Maman& m, int& genre) {
  SArbre* n = m.noeud;
  Mot* w = n->mot;
  if (w->EstCategorie(19) || n->EstTrait1244OuTrait1232EtCategSigneDePonctuation180() ||
      (w->EstCategorie(180) && n->DonneLongueurMot() > 1 && n->ATrait(1233))) {
    genre = 6;
    return true;
  }
  if ((n->DonneDependantDroite(68) || n->DonneDependantDroite(87)) && !n->TrouveMotSuivant(EstMotEtreV)) {
    genre = 11;
    return true;
  }
  if (Fixe(n, 1839) && n->ACoocDrapeau(1)) {
    SArbre* a = n->DonneDependantDroite(51);
    SArbre* c = n->DonneDependantDroite(62);
    if ((a && a->DonneCategorie() != 436 && (a->DonneCategorie() == 363 || Fixe(a->DonneIntroducteur(), 1466))) ||
        (c && c->DonneCategorie() != 435 && Fixe(c->DonneIntroducteur(), 1466))) {
      genre = 12;
      return true;
    }
  }
  if (Fixe(n, 497)) {
    genre = 5;
    return true;
  }
  if (Fixe(n, 1722) && m.relation == 150) return true;
  if (w->AAutreLectureDeCategorie(76) || n->ATrait(1419)) {
    if (n->DonneDependantGauche(215)) return false;
    if (!EstNomNumeralPluriel(n)) {
      SArbre* i = n->DonneIntroducteur();
      if (!i || !(Fixe(i, 1461) || MotCat(i, 6))) return false;
    }
    genre = 6;
    return true;
  }
  if (EstPositifForce(m)) {
    genre = 6;
    return true;
  }
  SArbre* det = n->DonneDependantGauche(122);
  if ((Fixe(n, 940) || Fixe(n, 1061)) && MotCat(n->DonneIntroducteur(), 6)) {
    if (!det) return false;
    if (Fixe(det, 1367) || Fixe(det, 1373)) {
      genre = 4;
      return true;
    }
  }
  if (det && (Fixe(det, 1089) || Fixe(det, 1086)))
    if (SArbre* d = det->DonneDependantDroite(16); d && d->EstMotUnDetEtNombreEgal1()) {
      genre = 7;
      return true;
    }
  return false;
}

bool EstFaibleParQuantite(ContexteAnalyse* c, Maman& m, int& genre) {
  SArbre* n = m.noeud;
  SArbre* p = Parent(m);
  if ((Fixe(n, 793) && Fixe(n->DonneDependantDroite(92), 1313)) || (m.relation == 20 && n->EstCoordinationGenre8())) {
    genre = 5;
    return true;
  }
  if (Fixe(n, 46) && m.relation == 151 && MotCat(p, 45)) return true;
  if (Fixe(n->DonneDependantDroite(50), 46) && n->DonneDependantDroite(26)) {
    genre = 9;
    return true;
  }
  // A counted quantity («trois heures», «un bout de temps»).
  bool compte = false, b = false, d = false, e = false, g = false;
  if (c && AnalyseGroupeQuantifie(c, n, false, false, &compte, &b, &d, &e, &g) && compte) {
    genre = 5;
    return true;
  }
  return false;
}

bool EstFaibleParContexte(ContexteAnalyse* c, Maman& m, int& genre) {
  SArbre* n = m.noeud;
  Mot* w = n->mot;
  std::uint8_t k = 0;
  FlagsCharniere f;
  // Trait 973 gives weakness unless one of these exclusions applies. `k` and `f` are outputs of
  // the tests: `k` must be 1 for the time complement to exclude, `f` is not read. `genre` stays as
  // the caller set it.
  if (n->ATrait(973) && !w->EstCategorie(34) && !w->EstCategorie(51) && !w->EstCategorie(53) && !n->ATrait(1363) &&
      !Fixe(n, 1440) && !(EstComplementDeTemps(c, m, n, k) && k == 1) && !n->EstTrait973EtInfoFlexion1677() &&
      !EstCharniere(m, w->DonneCategorie(), f) && !(EstCategoriePronom(w->DonneCategorie()) && !w->EstCategorie(110)) &&
      !(w->EstCategorie(35) && w->EstLocution() && (n->ATrait(1036) || n->ATrait(1037))))
    return true;
  if (EstFaibleParQuantite(c, m, genre)) return true;
  return w->EstCategorie(180) && (n->ATrait(1234) || n->ATrait(3849));
}

}  // namespace

// Upper limits are included. In percent, after the scaling of LisValeurSemantique, up to 35 gives
// band 0 (44), 36 to 50 band 1 (46 to 64), 51 to 75 band 2 (65 to 96), 76 to 85 band 3 (97 to
// 108), and 86 band 4 (110).
int BandeDePoids(int w) {
  if (w <= 45) return 0;
  if (w <= 64) return 1;
  if (w <= 96) return 2;
  if (w <= 109) return 3;
  return 4;
}

// The result is multiplied by 5 in the prism number, so it must stay between 0 and 4. Category 1
// joins the adjectives when it has both traits 990 and 2532; words that fit no other class fall in
// 4.
int ClasseSemantique(SArbre* n) {
  Mot* w = n->mot;
  const std::uint16_t c = w->DonneCategorie();
  if (c == 51 || c == 73 || c == 75 || c == 208 || (c == 1 && n->ATrait(990) && n->ATrait(2532))) return 0;
  if (EstCategorieAdverbe(c)) return 1;
  if (c == 45) return 2;
  if (c == 151 || c == 205) return 3;
  return 4;
}

// Tells whether the trait applies to the node, and with what weight. A trait whose value is not a
// list applies at the default 128. The weight is written even when the conditions fail, and left
// untouched when the trait is absent, so callers give it a starting value.
bool LisValeurSemantique(ContexteAnalyse* c, Maman& m, std::int32_t trait, bool* drapeau1, std::uint8_t* poids,
                         bool* drapeau2) {
  ValeurTrait valeur;
  if (!m.noeud || !m.noeud->ATrait(trait, &valeur)) return false;
  std::uint8_t w = 128;
  bool ok = true, listeRelations = false, relationTrouvee = false;
  if (valeur.Genre() == ValeurTrait::kListe) {
    for (const ValeurTrait::Entree& e : valeur.Entrees()) {
      const std::uint16_t code =
          e.typeCle == ValeurTrait::Entree::kEntier ? static_cast<std::uint16_t>(e.entier) : e.code1;
      switch (code) {
        case 2312: {
          // The percentage is the entry's integer value or, failing that, its second code: 50
          // gives 64, 75 gives 96, 85 gives 108.
          const std::int64_t p = e.valeur.Genre() == ValeurTrait::kEntier ? e.valeur.ValeurEntiere() : e.code2;
          // p × 128 / 100, the fraction dropped, kept in a byte.
          w = static_cast<std::uint8_t>(static_cast<std::uint64_t>(p & 0xFFFF) * 128 / 100);
          break;
        }
        case 2369:
          if (!VerifieConditionsTrait(c, m, e.valeur)) ok = false;
          break;
        case 2633:
          // One relation found among those listed is enough; an empty list finds none and makes
          // the trait fail.
          listeRelations = true;
          if (e.valeur.Genre() == ValeurTrait::kListe)
            for (const ValeurTrait::Entree& r : e.valeur.Entrees())
              relationTrouvee = relationTrouvee || ADependantDeRelation(m.noeud, static_cast<std::uint16_t>(r.entier));
          else
            relationTrouvee =
                relationTrouvee || ADependantDeRelation(m.noeud, static_cast<std::uint16_t>(e.valeur.ValeurEntiere()));
          break;
        case 2636:
          if (drapeau1) *drapeau1 = true;
          break;
        case 4334:
          if (drapeau2) *drapeau2 = true;
          break;
        default:
          break;
      }
    }
  }
  if (poids) *poids = w;
  return ok && (!listeRelations || relationTrouvee);
}

bool EstNegatifParContexte(ContexteAnalyse* c, Maman& m, bool* drapeau, std::uint8_t* poids) {
  SArbre* n = m.noeud;
  // Trait 2389 settles the question by itself: when its conditions fail, the two tests further
  // down are not tried.
  if (n->ATrait(2389)) {
    if (Fixe(n, 35) && m.relation == 151 && Parent(m) &&
        Parent(m)->EstInfoFlexion1524OuInfoFlexion1647EtAutres2EtCategNomPropre68())
      return false;
    if (Fixe(n, 49) && m.relation == 151) return false;
    return LisValeurSemantique(c, m, 2389, drapeau, poids, nullptr);
  }
  ValeurTrait maladie;
  if (n->AInfoFlexion(1687) && n->mot && n->mot->DonneInfoFlexion(1687, false, &maladie)) {
    std::int64_t pourcentage = 0;
    if (maladie.Genre() == ValeurTrait::kListe)
      for (const ValeurTrait::Entree& e : maladie.Entrees())
        if (e.code1 == 2312 || e.entier == 2312) pourcentage = e.valeur.ValeurEntiere();
    // The percentage is compared unscaled: 97 and above count. Trait 2390 cancels it when its byte
    // value is 128, not otherwise. `poids` is not written on this path nor on the next, so the 128
    // set by AjoutePrismesSemantiques stands and gives band 4.
    if (pourcentage > 96) return !n->ATrait(2390) || n->DonneValeurTraitOctet(2390) != 128;
  }
  return AMarqueDUsageNegative(n);
}

bool EstPositifForce(Maman& m) {
  SArbre* n = m.noeud;
  if (!Fixe(n, 1366) || n->DonneGenreLex() != 2) return false;
  if (n->DonneCategorie() == 404 && m.relation == 92) return true;
  if (SArbre* det = n->DonneDependantGauche(122); det && det->DonneNombreLex() == 1) return true;
  if (Fixe(n->DonneDependantGauche(151), 108)) return true;
  SArbre* porteur = n->DonneNoeudPorteur();
  for (int i = 0; i < porteur->nbLiens; ++i) {
    const LienArbre& l = porteur->liens[i];
    if (l.relation == 150 && (l.indicateurs & kLienADroite) && (l.indicateurs & (0x1 | 0x20))) return true;
  }
  return false;
}

bool EstFortMaximal(Maman& m, int* genre) {
  SArbre* n = m.noeud;
  const std::uint16_t cat = n->DonneCategorie();
  // `genre` may be null, and is written on success alone, so a caller's default survives a
  // refusal.
  auto oui = [&](int k) {
    if (genre) *genre = k;
    return true;
  };
  if (EstCategorieDansGroupe(cat, 601)) return oui(1);
  if (cat == 321 && (n->type == 285 || n->type == 396 || n->type == 411 || n->type == 439)) return oui(1);
  if (cat == 286) return oui(2);
  if (MotCat(n, 101) && cat == 53) return oui(2);
  SArbre* p = Parent(m);
  if (!p) return false;
  SArbre* g = GrandParent(m);
  if ((Fixe(n, 262) || Fixe(n, 382) || AutreLectureFixe(n, 382)) && MotCat(p, 51) && g)
    if (SArbre* det = g->DonneDependantGauche(122); det && (det->ATrait(1066) || det->ATrait(1072))) return oui(7);
  if (Fixe(n, 145) || Fixe(n, 223))
    if (SArbre* det = p->DonneDependantGauche(122); det && (det->ATrait(1066) || det->ATrait(1072))) return oui(7);
  return false;
}

bool EstNomNumeralPluriel(SArbre* n) {
  if (!n || !n->mot || !(n->mot->AAutreLectureDeCategorie(76) || n->ATrait(1419))) return false;
  SArbre* det = n->DonneDependantGauche(122);
  return det && det->DonneCategorie() == 53 && det->DonneNombreLex() == 2;
}

bool EstVerbeAPrismeSemantique(SArbre* v) {
  if (!v || !v->EstVerbe()) return false;
  if (ArbreATraitParmi1272(v)) {
    bool fige = false, marque = false;
    SArbre* o = v->DonneDependantDroiteEtIndicateurs(81, &fige, &marque);
    if (!o) {
      o = v->DonneDependantDroite(100);
      // The flag belongs to relation 81, so it is cleared when the object comes from relation 100;
      // a noun object then cannot pass by it.
      fige = false;
    }
    if (o) {
      const std::uint16_t c = o->DonneCategorie();
      if (c == 342 || (c >= 419 && c <= 420) || c == 423 || c == 424 || c == 427 || c == 461 || c == 463 || c == 468)
        return true;
      if (o->EstVerbe() && o->DonneTraitsVerbaux() == 16) return true;
      if (Fixe(v, 1630) && v->ATraitSyntaxique(2) && MotCat(v->DonneDependantGauche(84), 108)) return true;
      if (MotCat(o, 45) && fige && !Fixe(v, 1600)) return true;
      return c == 510 && !Fixe(v, 1600) && !Fixe(v, 1630);
    }
  }
  // Reached by other verbs and by those without an object. Fixed word 1812 is the exception,
  // accepted with syntactic trait 8 and no right dependent 268.
  if (!Fixe(v, 1812)) return true;
  return v->ATraitSyntaxique(8) && !v->DonneDependantDroite(268);
}

void AjoutePrismesSemantiques(ContexteAnalyse* c, Maman& m, SortiePrismes* s, IndicesSemantiques* indices) {
  SArbre* n = m.noeud;
  Mot* w = n->mot;
  if (!w) return;
  IndicesSemantiques vide;
  IndicesSemantiques& sortie = indices ? *indices : vide;
  // A coordination in this state gets no prism beyond the one case here. 81 is the weak range at
  // adverb class and top band: 72 + 5 + 4.
  if (n->EstCoordination() && static_cast<Coordonnant*>(n)->EstHorsVisiteMembres()) {
    if (n->EstCoordinationGenre8() && (m.relation == 20 || m.relation == 65) &&
        EstCategorieAdverbe(w->DonneCategorie())) {
      if (s)
        AjouteBornePrismeSemantique(m, w, PrismeCadre(81), *s, 6);
      else
        sortie.faible = true;
    }
    return;
  }
  if (w->EstOrigineEntre1Et5(false) || n->ATraitSyntaxique(53)) return;
  SArbre* p = Parent(m);
  // 128 is full weight, so a value found by context, which reads no weight, lands in band 4.
  std::uint8_t wP = 128, wN = 128, wF = 128, wW = 128;
  bool drapeau = false;
  const bool pos = n->ATrait(2390) && LisValeurPositive(c, m, 2390, &drapeau, &wP);
  bool d1 = false;
  const bool neg1 = EstNegatifParContexte(c, m, &d1, &wN);
  int genreFort = 0, genreFaible = 0, genrePositif = 0;
  bool fortValeur = false, f1 = false;
  if (n->ATrait(2391) && !w->EstCategorie(36) && !ExclutValeurForte(m, p)) {
    if (((w->EstCategorie(53) || n->ATrait(1080)) && !n->EstCoordination()) || n->DonneDependantDroite(170))
      genreFort = 6;
    fortValeur = LisValeurSemantique(c, m, 2391, &f1, &wF, nullptr);
  }
  bool faibleValeur = false, w1 = false;
  if (n->ATrait(2392) && !ExclutValeurFaible(m)) {
    if (n->DonneDependantDroite(170)) {
      genreFaible = 6;
    } else if (w->EstCategorie(134) ||
               (Fixe(n, 769) && n->DonneDependantGauche(122) &&
                (n->DonneDependantGauche(122)->ATrait(1066) || n->DonneDependantGauche(122)->ATrait(1064)))) {
      genreFaible = 7;
    }
    faibleValeur = LisValeurSemantique(c, m, 2392, &w1, &wW, nullptr);
  }
  bool f = false, exclu = false;
  int k = 0;
  DonnePlacementSemantique(m, f, k, exclu);
  if (exclu) return;
  // A kind set by the placement replaces those from the trait readings, but the context tests
  // below can still overwrite it.
  if (k) genrePositif = genreFort = genreFaible = k;
  bool nv = false;
  // When the word is negative by itself and not reversed, EstNegatifParValeur is not called and
  // `nv` stays false, so the weight is wN.
  const bool negatif = (neg1 && !f) || EstNegatifParValeur(m, nv);
  const std::uint8_t bandeNegatif = nv ? wP : wN;
  bool positif = (pos && !f) || EstPositifForce(m);
  // A reversed word that is negative loses its positive prism, even one forced by EstPositifForce;
  // unreversed, it can have both.
  if (negatif) positif = positif && !f;
  bool fort = false, faible = false;
  std::uint8_t poidsFort = 128, poidsFaible = 128;
  // f1 and w1 say that a reversal turns the value into its opposite. Strong at 96 with f and f1
  // becomes weak at 96; with f but no f1 it stays strong. A weak word with f and no w1 just loses
  // its trait value.
  if (fortValeur && (!f || !f1)) {
    fort = true;
    poidsFort = wF;
  } else if (faibleValeur && f && w1) {
    fort = true;
    poidsFort = wW;
  } else {
    fort = EstFortParContexte(m, genreFort);
  }
  if (faibleValeur && !f) {
    faible = true;
    poidsFaible = wW;
  } else if (fortValeur && f && f1) {
    faible = true;
    poidsFaible = wF;
  } else {
    faible = EstFaibleParContexte(c, m, genreFaible);
  }
  int genreMaximal = genreFort;
  const bool maximal = fort && EstFortMaximal(m, &genreMaximal);
  // The flags ask for more than a bound does: a weight over 95, that is 75 percent (96) but not 74
  // (94), and a strong word at the maximum does not raise `fort`.
  if (!s) {
    sortie.positif = positif && wP > 95;
    sortie.negatif = negatif && bandeNegatif > 95;
    sortie.fort = fort && poidsFort > 95 && !maximal;
    sortie.faible = faible && poidsFaible > 95;
    return;
  }
  const int classe = ClasseSemantique(n);
  auto prisme = [&](int base, int poids) {
    return PrismeCadre(static_cast<std::uint16_t>(base + 5 * classe + BandeDePoids(poids)));
  };
  if (positif) AjouteBornePrismeSemantique(m, w, prisme(kBasePositif, wP), *s, genrePositif);
  if (negatif) {
    // Range 149 is for a positive word made negative by syntactic trait 8, found on the parent for
    // a noun or adjective and on the word itself for a verb.
    const bool niePositif =
        pos && ((EstNomOuAdjectif(n) && p && p->ATraitSyntaxique(8)) || (EstVerbeMot(n) && n->ATraitSyntaxique(8)));
    AjouteBornePrismeSemantique(m, w, prisme(niePositif ? kBaseNegatifPositif : kBaseNegatif, bandeNegatif), *s,
                                genrePositif);
  }
  if (fort) {
    AjouteBornePrismeSemantique(m, w, prisme(kBaseFort, poidsFort), *s, genreFort);
    // The maximum adds a second bound at weight 128, so a strong adjective of weight 64 gets 99
    // and 102.
    if (maximal) AjouteBornePrismeSemantique(m, w, prisme(kBaseFort, 128), *s, genreMaximal);
  }
  if (faible) AjouteBornePrismeSemantique(m, w, prisme(kBaseFaible, poidsFaible), *s, genreFaible);
}

void DonneIndicesSemantiques(ContexteAnalyse* c, Maman& lien, IndicesSemantiques& indices) {
  // Cleared first because the function below returns early for several words without touching the
  // flags.
  indices = IndicesSemantiques();
  AjoutePrismesSemantiques(c, lien, nullptr, &indices);
}
