/*
 * Turns one link of the analysis tree into structural prism bounds: contact details, sums,
 * percentages, dates, numbers, acronyms, proper names and places. AjoutePrismesStructures tries
 * the writers in a fixed order until one answers true, then records what was written in a state
 * kept per text position, which limits what later links at those positions may add. Each writer
 * combines a recognition test on the node, its dependants and its parent with the choice of the
 * stretch to mark. Most also accept a null output and then act as plain questions, which is how
 * the place, date and anaphora tests at the end of the file reuse them.
 */
#include "analyse/questions_mot_tete.h"
#include "verifications/prismes/prismes_structures.h"

#include <cctype>

#include "analyse/autres_lectures.h"
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/groupes_quantifies.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_noms_determinants_temps.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_provisoires.h"
#include "analyse/sarbre.h"
#include "analyse/sarbre_navigation.h"
#include "constantes/codes_composes.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_mots_fixes_codes.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_noms_propres_casse.h"
#include "mots/predicats_prepositions.h"
#include "reglages/services_reglages.h"
#include "verbule/res_analyse.h"
#include "verifications/prismes/charnieres.h"
#include "verifications/prismes/ecrivains_prismes.h"
#include "verifications/prismes/tests_mots_prismes.h"

namespace {

// A null node or a node without a word answers false, so the result of a dependant lookup can be
// passed without a check.
bool Fixe(const SArbre* n, std::uint16_t f) { return n && n->mot && n->mot->EstMotFixe(static_cast<NoMotFixe>(f)); }
bool Fixe(const Mot* w, std::uint16_t f) { return w && w->EstMotFixe(static_cast<NoMotFixe>(f)); }
bool MotCat(const SArbre* n, std::uint16_t c) { return n && n->mot && n->mot->EstCategorie(c); }
// Null for a link with no mother; the rules that depend on a parent must allow for that.
SArbre* Parent(const Maman& m) { return m.mere ? m.mere->noeud : nullptr; }
SArbre* GrandParent(const Maman& m) { return m.mere && m.mere->mere ? m.mere->mere->noeud : nullptr; }

// With a null output the three helpers do nothing, which lets a writer run its whole decision as a
// mere test.
void Borne(SortiePrismes* s, int debut, int fin, std::uint16_t prisme) {
  if (s) AjouteBornePrisme(*s, debut, fin, PrismeCadre(prisme));
}
void BorneNoeud(SortiePrismes* s, SArbre* n, std::uint16_t genre, std::uint16_t prisme) {
  if (s) AjouteBornePrismeNoeud(*s, n, genre, PrismeCadre(prisme));
}
void BorneMot(SortiePrismes* s, Mot* w, std::uint16_t prisme) {
  if (s) AjouteBornePrismeMot(*s, w, PrismeCadre(prisme));
}

bool EstLectureDeLieu(Mot* x) {
  return x->DonneInfoFlexion(1811) || x->DonneInfoFlexion(1560) || x->DonneInfoFlexion(1524) ||
         x->DonneInfoFlexion(1647);
}
// This predicate and the next split the place readings by reliability, so that a doubtful word is
// compared with doubtful readings and a sure word with sure ones.
bool EstLectureDeLieuSure(Mot* x, void*) { return EstLectureDeLieu(x) && !EstLectureDouteuseOuPasPourcentageSup77(x); }
bool EstLectureDeLieuDouteuse(Mot* x, void*) {
  return EstLectureDeLieu(x) && EstLectureDouteuseOuPasPourcentageSup77(x);
}
bool EstLectureRegionOuDepartement(Mot* x, void*) { return x->DonneInfoFlexion(1811) || x->DonneInfoFlexion(1560); }

// A place reading after «en» (a department), «à» (a town or an island) or a
// singular determiner after «à» (a masculine region, plural islands).
bool EstLectureDeLieuPrecedee(Mot* x, void*) {
  if (EstNomPropreInfoFlexion1560(x) && x->TrouveMotAGauche(EstMotEnPrep, false, true)) return true;
  if ((x->DonneInfoFlexion(1524) || (x->DonneInfoFlexion(1647) && x->DonneNombre() == 1)) &&
      x->TrouveMotAGauche(EstCategPrepositionA, false, true))
    return true;
  // A region that is also flagged as a department (1811 with 1560) is left out here; the
  // department has its own rule with «en» above. The capital is required because this rule looks
  // at an alternative reading of the word.
  const bool regionMasculine = x->EstCategorie(68) && x->DonneInfoFlexion(1811) && !x->DonneInfoFlexion(1560) &&
                               x->DonneGenre() == 1 && x->DonneNombre() == 1 && x->CommenceParMajuscule();
  const bool plurielle =
      x->DonneNombre() == 2 &&
      (x->DonneInfoFlexion(1647) || (x->DonneInfoFlexion(1811) && !x->DonneInfoFlexion(1560) && !x->ATrait(1219)));
  return (regionMasculine || plurielle) && x->TrouveMotAGauche(EstDeterminantSingulierApresA, false, true);
}

// A proper noun of a place: a town, department, region or island, or a planet.
bool EstNomDeLieuPropre(SArbre* n) {
  return MotCat(n, 68) && (n->AInfoFlexion(1524) || n->AInfoFlexion(1560) || n->AInfoFlexion(1811) ||
                           n->AInfoFlexion(1647) || n->AInfoFlexion(1774));
}

// A name with one of these dependants is refused by EstNomPropreCandidat, so it gets neither the
// name prism nor the place prism of EcritPrismeNomDeLieu.
bool ADependantAdresse(SArbre* n) {
  return n->DonneDependant(205) || n->DonneDependantDroite(5) || n->DonneDependantDroite(218) ||
         n->DonneDependantDroite(82) || n->DonneDependantDroite(229) || n->DonneDependantDroite(319) ||
         n->DonneDependantGauche(263);
}

// Exactly n ASCII digits: with n = 4, «2024» passes while «202» and «20a4» fail. EstDate asks it
// for 4 and for 2.
bool EstNombreDeLongueur(Mot* w, std::size_t n) {
  const std::u16string_view t = w->DonneTexte().Vue();
  if (t.size() != n) return false;
  for (char16_t c : t)
    if (c < u'0' || c > u'9') return false;
  return true;
}

// The whole text reads as a number or a range of numbers («12», «3-4»,
// «1,5»).
bool EstTexteNombreOuIntervalle(std::u16string_view t) {
  std::size_t i = 0;
  // Both lambdas advance the same index i. This one answers whether at least one digit was
  // consumed, so an empty text or a leading sign fails at once.
  auto chiffres = [&] {
    const std::size_t debut = i;
    while (i < t.size() && t[i] >= u'0' && t[i] <= u'9') ++i;
    return i > debut;
  };
  auto nombre = [&] {
    if (!chiffres()) return false;
    // A separator is consumed only when a digit follows. «1 234,5» is read to its end, but in
    // «12,» the index stays on the comma and the final test fails.
    while (i + 1 < t.size() &&
           (t[i] == u',' || t[i] == u'.' || t[i] == u'\u00A0' || t[i] == u'\u202F' || t[i] == u' ') &&
           t[i + 1] >= u'0' && t[i + 1] <= u'9') {
      ++i;
      chiffres();
    }
    return true;
  };
  if (!nombre()) return false;
  // One hyphen or en dash at most: «3-4» is read whole, whereas «3-4-5» stops at the second dash
  // and is refused by the end test. A dash with no number after it fails here.
  if (i < t.size() && (t[i] == u'-' || t[i] == u'\u2013')) {
    ++i;
    if (!nombre()) return false;
  }
  return i == t.size();
}

// Prism 48 runs from the word to the end of the first extension found, tried in the order 212,
// 209, 45, 92, 150. The two early returns leave both the output and the flag untouched, so a
// caller can't assume that something was written.
void EcritPrisme48(Maman& m, Mot* w, SortiePrismes* s, bool* marque48) {
  SArbre* n = m.noeud;
  SArbre* fin = n->DonneDependantDroite(212);
  if (!fin) fin = n->DonneDependantDroite(209);
  if (!fin) fin = n->DonneDependantDroite(45);
  if (!fin)
    if (SArbre* d = n->DonneDependantDroite(92)) {
      if (d->DonneCategorie() != 406) return;
      fin = d;
    }
  if (!fin)
    if (SArbre* d = n->DonneDependantDroite(150)) {
      if (!d->DoitPrendreMajuscule(false)) return;
      fin = d;
    }
  // In test mode the flag is raised only after the extension checks, so it is true exactly when a
  // bound would have been written.
  if (!s) {
    if (marque48) *marque48 = true;
    return;
  }
  Borne(s, w->DonneDebut(), fin ? DonneFinNoyauDroit(fin) : w->DonneFin(), 48);
}

// Decides whether the word may be taken as a proper name at all. `marque` and `exclu` come from
// TesteNomDuLien, `exclu` holding the answer of EstAppositionAdmise; the caller reads it again to
// choose between the place path and prism 48 alone.
bool EstNomPropreCandidat(ContexteAnalyse* c, Maman& m, Mot* w, bool& marque, bool& exclu, bool ecrire) {
  SArbre* n = m.noeud;
  if (!m.TesteNomDuLien(w, &marque, &exclu, ecrire)) return false;
  // A name known only through one of these three flags gives way when the context makes it a
  // place, unless the apposition test has accepted it.
  if ((n->EstDrapeau8() || marque || w->ADrapeauLexie()) && !exclu && EstLieu(c, m, false)) return false;
  if (ADependantAdresse(n)) return false;
  SArbre* p = Parent(m);
  if (m.relation == 209 && p && (p->ATrait(1183) || p->ATrait(1185))) return false;
  if (m.relation == 212 && m.mere && m.mere->relation == 209 && GrandParent(m) && GrandParent(m)->ATrait(1183))
    return false;
  SArbre* d150 = n->DonneDependantDroite(150);
  if (d150 && d150->ATrait(996)) return false;
  SArbre* det = n->DonneDependantGauche(122);
  // Refuses only when three things meet: a singular determiner, a region or department reading
  // (its own or an alternative one), and a node lacking the pair 1532 and 1511. A missing
  // determiner is enough to accept.
  return !det || !ArbreATrait1066EtNombre(det, 1) ||
         (!n->AAutreLectureMemeEtendue(EstLectureRegionOuDepartement, nullptr) && !n->AInfoFlexion(1811) &&
          !n->AInfoFlexion(1560)) ||
         ArbreAToutesInfosFlexion1532a1511(n);
}

}  // namespace

// `admis` is written before the null checks, so it is set even when the answer is false. `trait`
// is only ever set to true, so the caller must start it at false.
bool Maman::TesteNomDuLien(Mot* mot, bool* trait, bool* admis, bool option) const {
  SArbre* n = noeud;
  SArbre* p = Parent(*this);
  const bool determine = EstAppositionAdmise(mot, !option);
  if (admis) *admis = determine;
  if (!n || !n->mot) return false;
  Mot* w = n->mot;
  if (ArbreATraits1177EtNegation(n) &&
      (!ArbreEstTrait1247OuTrait1127EtTrait1177(n) || n->DonneDependantDroite(209) || n->DonneDependantDroite(44)))
    return true;
  const std::uint16_t humain = CalculeCodeCompose(581, 1645);
  // For a reliable proper noun this block is final: either one of the flags accepts it or the
  // answer is that of the apposition test. The alternative-reading rule below is then never tried.
  if (w->EstCategorie(68) && !ArbreEstLectureDouteuse(n) && !n->AInfoFlexion(1774) && !(p && p->ATrait(1208))) {
    if (n->AInfoFlexionSauf(1645) || n->AInfoFlexionSauf(humain)) return true;
    if ((n->AInfoFlexion(1532) || n->AInfoFlexion(1692)) && !ArbreAToutesInfosFlexion1532a1511(n)) return true;
    return determine;
  }
  // A noun or verb reading of a word that also reads as a proper noun.
  if (!determine || !AAutreLectureATraitLexicalMasque(n) || w->DonneEtatCasse() == 2) return false;
  const bool decide = (w->EstCategorie(151) && n->DonneTraitsVerbaux() != 16) ||
                      (w->EstCategorie(45) && (n->ATrait(1187) || n->AInfoFlexionSauf(humain) || n->ATrait(1201) ||
                                               n->AInfoFlexionSauf(1511)));
  if (decide && trait) *trait = true;
  return decide;
}

// A node with a fixed link is marked as a whole, since its name may cover several words; otherwise
// only the word is marked.
void Maman::AjouteBornePrismeFige(Mot* w, SortiePrismes* s) {
  if (!s) return;
  if (noeud->AUnLienFige())
    BorneNoeud(s, noeud, 11, 65);
  else
    BorneMot(s, w, 65);
}

// `genre` says which stretch to mark, and the quantity tests below choose it. Dependants are
// looked up on the carrying node l, while parent and grandparent come from the link. Kinds 1, 2, 3
// and 10 write nothing when their dependant is missing; the others fall back to the word or to a
// node bound.
void AjouteBornePrismeSemantique(Maman& lien, Mot* w, IdPrisme prisme, SortiePrismes& s, int genre) {
  SArbre* n = lien.noeud;
  if (!n || !w || prisme.EstVide()) return;
  SArbre* l = n->DonneNoeudPorteur();
  SArbre* p = Parent(lien);
  SArbre* g = GrandParent(lien);
  SArbre* det = l->DonneDependantGauche(122);
  auto motSeul = [&] { AjouteBornePrismeMot(s, w, prisme); };
  switch (genre) {
    case 1:
      if (SArbre* d = l->DonneDependantGauche(20); det && d)
        AjouteBornePrisme(s, DonneDebutDeterminant(det, l), d->DonneFin(), prisme);
      return;
    case 2: {
      SArbre* d = l->DonneDependantGauche(131);
      if (!d) d = l->DonneDependantGauche(197);
      if (d) AjouteBornePrisme(s, d->DonneDebutUtile(), w->DonneFin(), prisme);
      return;
    }
    case 3: {
      SArbre* e = l->DonneDependantGauche(151);
      SArbre* d = e ? e->DonneDependantGauche(20) : nullptr;
      if (det && d) AjouteBornePrisme(s, DonneDebutDeterminant(det, l), d->DonneFin(), prisme);
      return;
    }
    // From the determiner to the introducer of dependant 92, leaving out the complement itself;
    // this is the kind EstQuantiteNominale gives. Without a determiner or an introducer of
    // category 6 the node bound is used.
    case 4: {
      SArbre* c = l->DonneDependantDroite(92);
      SArbre* i = c ? c->DonneIntroducteur() : nullptr;
      if (det && i && MotCat(i, 6))
        AjouteBornePrisme(s, DonneDebutDeterminant(det, l), i->DonneFin(), prisme);
      else
        AjouteBornePrismeNoeud(s, n, 18, prisme);
      return;
    }
    case 5:
      AjouteBornePrismeNoeud(s, n, 17, prisme);
      return;
    case 6:
      AjouteBornePrismeNoeud(s, n, 7, prisme);
      return;
    case 7:
      AjouteBornePrismeNoeud(s, n, 18, prisme);
      return;
    // Extends to the end of the parent, which EstQuantite chooses when the quantity word starts
    // before the parent ends. A verb parent is not covered, except the fixed word 1699.
    case 8:
      if (p && (Fixe(p, 1699) || !p->EstVerbe()))
        AjouteBornePrisme(s, n->DonneDebutUtile(), p->DonneFin(), prisme);
      else
        motSeul();
      return;
    case 9: {
      SArbre* attribut = l->DonneDependant(50);
      SArbre* d26 = l->DonneDependant(26);
      // Dependant 26 must start before dependant 50, otherwise the stretch would run backwards.
      if (attribut && d26 && d26->DonneDebut() < attribut->DonneDebut())
        AjouteBornePrisme(s, d26->DonneDebutUtile(), attribut->DonneFin(), prisme);
      else
        AjouteBornePrismeNoeud(s, n, 17, prisme);
      return;
    }
    case 10: {
      SArbre* d = p ? p->DonneDependantDroite(26) : nullptr;
      if (!d) d = l->DonneDependantGauche(26);
      if (d) AjouteBornePrisme(s, d->DonneDebutUtile(), w->DonneFin(), prisme);
      return;
    }
    case 11:
      // The position test keeps the end after the start when the grandparent lies to the left.
      if (g && !g->EstVerbe() && g->DonneFin() > n->DonneDebutUtile())
        AjouteBornePrisme(s, n->DonneDebutUtile(), g->DonneFin(), prisme);
      else
        motSeul();
      return;
    case 12: {
      SArbre* d = l->DonneDependantDroite(51);
      if (!d) d = l->DonneDependantDroite(62);
      if (d)
        AjouteBornePrisme(s, w->DonneDebut(), d->DonneFin(), prisme);
      else
        motSeul();
      return;
    }
    case 13:
      if (p && (Fixe(p, 1699) || !p->EstVerbe()))
        AjouteBornePrismeNoeud(s, p, 17, prisme);
      else
        motSeul();
      return;
    case 14: {
      SArbre* i = l->DonneIntroducteur();
      SArbre* d = i && i->ATrait(1250) ? i : l->DonneDependantGauche(64);
      if (d)
        AjouteBornePrisme(s, d->DonneDebutUtile(), w->DonneFin(), prisme);
      else
        AjouteBornePrismeNoeud(s, n, 18, prisme);
      return;
    }
    // Kind 0 also lands here. EcritPrismeNombre passes it when EstNombreDeQuantite accepts a
    // numeric text such as «3-4» without setting a kind.
    default:
      // The framework reports no prism as negated: the word alone.
      motSeul();
  }
}

// The group is examined first and gives prism 61 over the carrying node; only then is the single
// word tested for 64, 63 or 62. A null context merely skips the pair check, and a null word leaves
// the group test usable.
bool EcritPrismeCoordonnees(ContexteAnalyse* contexte, Maman& m, Mot* w, SortiePrismes* s) {
  SArbre* c = m.noeud->DonneNoeudPorteur();
  const std::uint16_t k = c->DonneCategorie();
  if (DonneIdPrismePourCategorie(k) == PrismeCadre(61) || k == 209 || k == 217 || k == 434 ||
      (MotCat(c, 45) && contexte && VerifiePaireSelonContexte(contexte, c, false))) {
    BorneNoeud(s, c, 16, 61);
    return true;
  }
  if (!w) return false;
  std::uint16_t prisme = 0;
  if (w->EstCategorie(84) && w->EstURL())
    prisme = 64;
  else if (w->EstCategorie(84) && w->EstAdresseElectronique())
    prisme = 63;
  else if (w->EstCategorie(87))
    prisme = 62;
  if (!prisme) return false;
  BorneMot(s, w, prisme);
  return true;
}

// A sum is found through an amount dependant (199), through a numeral determiner of category 76 on
// a node with 1717, or from the numeral itself followed by its unit. The first two may end on the
// bound over the whole node at the bottom.
bool EcritPrismeSomme(Maman& m, Mot* w, SortiePrismes* s) {
  SArbre* n = m.noeud;
  if (SArbre* montant = n->DonneDependant(199)) {
    // Both outcomes of this branch answer true, so a mere test need not look at positions.
    if (!s) return true;
    // Marks from the word to the end of the amount when the word starts before that end. Otherwise
    // the stretch could be inverted, and control falls to the node bound below.
    if (w && montant->mot && w->DonneDebut() < montant->mot->DonneFin()) {
      Borne(s, w->DonneDebut(), DonneFinNoyauDroit(montant), 51);
      return true;
    }
  } else {
    SArbre* det = n->DonneDependantGauche(122);
    if (!(n->AInfoFlexion(1717) && det && MotCat(det, 76))) {
      if (!MotCat(n, 76)) return false;
      SArbre* fin = n->DonneDependantDroite(117);
      // Each candidate must carry its own sign, 1717 for dependant 117 and 2113 for dependant 118.
      // One that lacks it is dropped so that the next can be tried.
      if (fin && !fin->AInfoFlexion(1717)) fin = nullptr;
      if (!fin) {
        fin = n->DonneDependantDroite(118);
        if (fin && !fin->ATrait(2113)) fin = nullptr;
      }
      if (!fin) return false;
      Borne(s, n->DonneDebutUtile(), DonneFinNoyauDroit(fin), 51);
      return true;
    }
  }
  BorneNoeud(s, n, 18, 51);
  return true;
}

// The number is sought in three places: dependant 215, a determiner of group 582, then a word of
// category 69 to the left. Without one the answer is false, so a lone percent word gets no prism.
bool EcritPrismePourcentage(Maman& m, Mot* w, SortiePrismes* s) {
  SArbre* n = m.noeud;
  if (!n->EstMotPourMilleOuPourCentOuTrait1336()) return false;
  SArbre* d = n->DonneDependantGauche(215);
  if (!d)
    if (SArbre* det = n->DonneDependantGauche(122); det && EstCategorieDansGroupe(det->DonneCategorie(), 582)) d = det;
  if (d) {
    if (w) Borne(s, d->DonneDebutUtile(), w->DonneFin(), 52);
    return true;
  }
  // A null w gives a null number, so the return just below also protects the use of w after it.
  Mot* nombre = w ? w->TrouveMotAGauche([](Mot* x) { return x->EstCategorie(69); }, false, true) : nullptr;
  if (!nombre) return false;
  Borne(s, nombre->DonneDebut(), w->DonneFin(), 52);
  return true;
}

// Dates come before time complements, because a date can give up to three bounds: the place before
// it (65), the date (56) and, under a determiner with trait 1068, the same group again as 57.
bool EcritPrismeDate(ContexteAnalyse* contexte, Maman& m, SortiePrismes* s) {
  SArbre* c = m.noeud->DonneNoeudPorteur();
  if (EstDate(c, m)) {
    if (SArbre* lieu = c->DonneDependantGauche(186)) BorneNoeud(s, lieu, 16, 65);
    BorneNoeud(s, c, 16, 56);
    if (SArbre* det = c->DonneDependantGauche(122); det && det->ATrait(1068))
      Borne(s, DonneDebutDeterminant(det, c), DonneFinNoyauDroit(c), 57);
    return true;
  }
  // Must start at 0: the functions called only raise it to 1 and never clear it. It separates
  // prism 57 from prism 58.
  std::uint8_t k = 0;
  if (!EstComplementDeTemps(contexte, m, c, k)) return false;
  BorneNoeud(s, c, 16, k ? 57 : 58);
  return true;
}

// Chooses between prism 54, a quantity, and prism 53, another number, together with the placement
// kind for the bound. The first matching branch is final.
bool EcritPrismeNombre(Maman& m, Mot* w, SortiePrismes* s, bool* marque53) {
  SArbre* n = m.noeud;
  std::uint16_t prisme = 0;
  int genre = 0;
  bool direct = false;
  SArbre* d255 = n->DonneDependantGauche(255);
  SArbre* det = n->DonneDependantGauche(122);
  if (d255 && (d255->ATrait(2392) || MotCat(d255, 330))) {
    prisme = 54;
    genre = 5;
  } else if ((n->mot->AAutreLectureDeCategorie(76) || n->ATrait(1419)) && det && MotCat(det, 53) &&
             det->DonneNombreLex() == 2) {
    prisme = 54;
    genre = 7;
  } else if (n->ATrait(2392)) {
    if (MotCat(n, 45) ? EstQuantiteNominale(m, genre) : EstQuantite(m, genre)) prisme = 54;
  } else if (m.relation == 257) {
    prisme = 53;
    genre = 6;
  } else if (EstEnsembleGlobal(n)) {
    prisme = 53;
    genre = 4;
  } else {
    // `suite` means that the word has the form of a number. EstNombreExclu then removes years,
    // addresses, list numbers and similar uses before the choice between 54 and 53.
    bool suite = false;
    if (EstNombreCardinal(n) && !MotCat(n, 70)) {
      suite = true;
    } else if (MotCat(n, 76) && n->DonneDependant(202)) {
      suite = true;
      direct = n->DonneCategorie() == 53;
    } else {
      suite = n->ATrait(1419) ||
              (n->ATrait(1166) && !EstNumeralOrdinal(n) && !n->EstMotPourMilleOuPourCentOuTrait1336()) || MotCat(n, 86);
    }
    if (suite && !EstNombreExclu(m)) {
      if (EstNombreDeQuantite(m, genre)) {
        prisme = 54;
      } else {
        prisme = 53;
        genre = d255 && d255->ATrait(2391) ? 5 : 6;
      }
    }
  }
  if (!prisme) return false;
  // True covers both prisms, so a caller that wants 53 alone must read the flag.
  if (!s) {
    if (marque53 && prisme == 53) *marque53 = true;
    return true;
  }
  if (!w) w = n->mot;
  // Plain numerals of prism 53, words with trait 1419 and the `direct` case take the node bound
  // and ignore the placement kind; the rest go through AjouteBornePrismeSemantique.
  if (direct || (w->EstCategorie(69) && prisme == 53) || w->ATrait(1419))
    BorneNoeud(s, n, 18, prisme);
  else
    AjouteBornePrismeSemantique(m, w, PrismeCadre(prisme), *s, genre);
  return true;
}

// Answers true as soon as the name is accepted as a candidate, even if EcritPrisme48 then writes
// nothing. In the main pass this also stops EcritPrismeLieu from being tried on the same link.
bool EcritPrismeNomDeLieu(ContexteAnalyse* contexte, Maman& m, Mot* w, SortiePrismes* s, bool* marque48,
                          bool* marqueLieu) {
  SArbre* n = m.noeud;
  if (!w) w = n->mot;
  bool marque = false, exclu = false;
  if (!EstNomPropreCandidat(contexte, m, w, marque, exclu, s != nullptr)) return false;
  if (!exclu) {
    // 0 when the node itself is a place name, 1 when only another reading of the word is, -1 when
    // neither. The value 1 also allows EstLieu its last rule, on the words to the left.
    int parAutre = -1;
    if (EstNomDeLieuPropre(n))
      parAutre = 0;
    else if (n->AAutreLectureMemeEtendue(ArbreEstLectureDouteuse(n) ? EstLectureDeLieuDouteuse : EstLectureDeLieuSure,
                                         nullptr))
      parAutre = 1;
    if (parAutre >= 0 && !ArbreAToutesInfosFlexion1532a1511(n)) {
      auto ecrit = [&] {
        if (s)
          m.AjouteBornePrismeFige(w, s);
        else if (marqueLieu)
          *marqueLieu = true;
      };
      // A place confirmed by the context gets the place prism alone. An unconfirmed one may get it
      // too, depending on the relation, but goes on to prism 48, so both can be written for one
      // name.
      if (EstLieu(contexte, m, parAutre == 1)) {
        ecrit();
        return true;
      }
      if (m.relation != 84 && m.relation != 85 && (m.relation != 295 || n->DonneDependantGauche(122))) ecrit();
    }
  }
  EcritPrisme48(m, w, s, marque48);
  return true;
}

// Three independent cases: a group that the context recognises as a place complement (67), a
// proper noun (65), and an adverb-like word of category 35 (66 or 67). With a null output the
// answer is the same and nothing is written.
bool EcritPrismeLieu(ContexteAnalyse* contexte, Maman& m, Mot* w, SortiePrismes* s) {
  SArbre* c = m.noeud->DonneNoeudPorteur();
  SArbre* n = m.noeud;
  if (!w) w = n->mot;
  const std::uint16_t r = m.relation;
  if ((EstArg0Egal436OuArg0Egal327(c->DonneCategorie()) ||
       (c->EstTrait1201SaufConditionOuIntroducteurEtConditionSaufCondition() &&
        (r == 58 || r == 60 || r == 63 || r == 69))) &&
      contexte && contexte->EstComplementDeLieu(c)) {
    BorneNoeud(s, c, 15, 67);
    return true;
  }
  if (w->EstCategorie(68)) {
    // Without trait 1183 or support from the context, the name must be a place by its own flags.
    // Unless it has trait 1208, it is still refused if it has the pair 1532 and 1511, relation 212
    // or one of the listed right dependants.
    if (!n->ATrait(1183) && !EstLieu(contexte, m, false)) {
      if (!EstNomDeLieuPropre(n)) return false;
      if (!n->ATrait(1208) &&
          (ArbreAToutesInfosFlexion1532a1511(n) || r == 212 || n->DonneDependantDroite(45) ||
           n->DonneDependantDroite(212) || n->DonneDependantDroite(209) || n->DonneDependantDroite(40)))
        return false;
    }
    m.AjouteBornePrismeFige(w, s);
    return true;
  }
  if (w->EstCategorie(35)) {
    if (c->EstTrait973EtInfoFlexion1677())
      BorneNoeud(s, c, 18, 66);
    else if (c->EstInfoFlexion1677EtAutres())
      BorneMot(s, w, 67);
    else
      return false;
    return true;
  }
  return false;
}

// A question despite its name: the null output means that no bound is written.
bool AppliquePrismesDuLienA(SArbre* noeud, ContexteAnalyse* contexte, Maman* lien) {
  return noeud && noeud->mot && lien && EcritPrismeLieu(contexte, *lien, noeud->mot, nullptr);
}

bool AppliquePrismesDuLienB(SArbre* noeud, ContexteAnalyse* contexte, Maman* lien) {
  return noeud && lien && EcritPrismeDate(contexte, *lien, nullptr);
}

bool EstDate(SArbre* n, Maman& m) {
  if (n->EstExpressionDeDate() || n->EstInfoFlexion1664Ou1711AvecDependant()) return true;
  // With 1711 and a dependant 45 the answer is settled here. «2024» or «24» is accepted, while
  // «123» is refused unless its category is 100, and the rules below are not consulted.
  if (n->AInfoFlexion(1711))
    if (SArbre* x = n->DonneDependantDroite(45))
      return x->DonneCategorie() == 100 ||
             (x->mot && (EstNombreDeLongueur(x->mot, 4) || EstNombreDeLongueur(x->mot, 2)));
  if (EstAnneeDeDate(n, m)) return true;
  if (!n->AInfoFlexion(1664)) return false;
  SArbre* x = n->DonneDependantDroite(45);
  // The number must follow immediately and lie between 1 and 31, like a day of the month: 31 is
  // accepted, 0 and 32 are not.
  if (!x || !MotCat(x, 69) || !n->EstImmediatementAvant(x, false)) return false;
  const std::int64_t v = DonneValeurNumerale(x);
  return v >= 1 && v <= 31;
}

// A word of category 100 is a year unless its relation, its parent or the next word shows another
// use. Texts of two characters, such as «98», face extra conditions because they look like
// ordinary numbers.
bool EstAnneeDeDate(SArbre* n, Maman& m) {
  if (!MotCat(n, 100)) return false;
  const bool deuxChiffres = n->mot->DonneTexte().Vue().size() == 2;
  const std::uint16_t r = m.relation;
  SArbre* p = Parent(m);
  // A year that EstAnneeApresEnOuDepuis recognises skips the refusals based on relation and
  // parent, but not the two-character test or the next-word test.
  if (!n->EstAnneeApresEnOuDepuis()) {
    if (r == 215 || r == 122 || r == 50 || EstRelationAdresse(r)) return false;
    if (r == 295 && (!p || p->DonneNombreLex() != 1)) return false;
    if (r == 45 && p &&
        ((deuxChiffres && !p->EstMotAnOuAnnee()) || p->AInfoFlexion(1711) ||
         p->EstInfoFlexion1711AvecDependantsAdmis() || p->ATrait(4094) || p->ATrait(1120)))
      return false;
  }
  // Two characters are enough only if the group ends on the year and no link 1 starts from it or
  // leads to it.
  if (deuxChiffres && (!n->FinitAvecSonMot(false) || n->DonneDependant(1) || r == 1)) return false;
  Mot* suivant = n->TrouveMotSuivant(nullptr);
  return !(suivant && EstCategNom45EtTrait1336(suivant));
}

bool EstNombreIsoleRacine(Maman& m) {
  return MotCat(m.noeud, 69) && m.relation == 0 && m.noeud->EstSansDependantPropre(false);
}

// The order matters: a prepositional group recognised by the context is accepted before category
// 100 is refused, so a year can still count inside such a group. `k` is raised to 1 for the
// variant that becomes prism 57.
bool EstComplementDeTemps(ContexteAnalyse* contexte, Maman& m, SArbre* n, std::uint8_t& k) {
  Mot* w = n->mot;
  SArbre* p = Parent(m);
  if (contexte && DonneReglageRegion(contexte->contextePerso) == 2 && n->EstTrenteCinqHeures()) return false;
  if (contexte && contexte->EvalueGroupePrepositionnel(n) && !(p && p->DonneCategorie() == 385)) {
    if (SArbre* i = n->DonneIntroducteur(); i && Fixe(i, 1440)) k = 1;
    return true;
  }
  if (w->EstCategorie(100)) return false;
  if (m.relation == 295 && Fixe(w, 1366) && !w->EstAbreviation(false)) return false;
  if (p && p->DonneCategorie() == 385) return false;
  if (EstGroupeTemporel(contexte, n, m, k)) return true;
  if (w->EstCategorie(35) && (n->ATrait(1363) || (w->ADrapeauLexie() && n->AInfoFlexionSauf(1862))) &&
      m.EstRelationDuGroupe25A276() && !(m.mere && m.mere->relation == 86)) {
    if (n->ATrait(973)) k = 1;
    return true;
  }
  if (n->DonneCategorie() == 337)
    if (SArbre* d = n->DonneDependantGauche(102); d && MotCat(d, 174) && d->ATrait(1363)) {
      if (d->ATrait(973)) k = 1;
      return true;
    }
  // Category 403 must carry trait 1363 itself; category 404 may borrow it from an alternative
  // reading of category 35.
  if (n->ATrait(973) &&
      ((n->DonneCategorie() == 403 && n->ATrait(1363)) ||
       (n->DonneCategorie() == 404 &&
        n->AAutreLectureMemeEtendue([](Mot* x, void*) { return x->EstCategorie(35) && x->ATrait(1363); }, nullptr)))) {
    k = 1;
    return true;
  }
  if (w->EstCategorie(51) && n->ATrait(973)) {
    k = 1;
    return true;
  }
  return false;
}

// Relation 292 is the lenient case: it skips the two word exclusions below and is later accepted
// outright unless the word has category 126.
bool EstGroupeTemporel(ContexteAnalyse* contexte, SArbre* n, Maman& m, std::uint8_t& k) {
  if (EstNomTemporelExclu(m)) return false;
  Mot* w = n->mot;
  SArbre* det = n->DonneDependantGauche(122);
  if (m.relation != 292) {
    if (Fixe(w, 1339)) return false;
    if (Fixe(w, 744) && det && det->DonneCategorie() == 69 && n->DonneCategorie() == 510) return false;
  }
  if (n->AInfoFlexionSauf(1711) || n->AInfoFlexion(1664)) return true;
  if (contexte) {
    // Only the fifth flag is used, to raise k; the other four just receive outputs of the call.
    bool a = false, b = false, c = false, d = false, drapeau5 = false;
    if (AnalyseGroupeQuantifie(contexte, n, true, false, &a, &b, &c, &d, &drapeau5)) {
      if (drapeau5) k = 1;
      return true;
    }
  }
  if (m.relation == 292 && !w->EstCategorie(126)) return true;
  // A unit of time needs a count, either dependant 215 or a cardinal determiner: «trois heures»
  // qualifies, a bare «heures» does not.
  if (n->EstMotAnOuAnnee() || ArbreEstMotHeureOuTrait1416(n) || n->EstMotMinuteOuMinN14() || Fixe(w, 1267))
    return n->DonneDependantGauche(215) || (det && EstNombreCardinal(det));
  SArbre* x = n->DonneDependantDroite(150);
  return x && n->AInfoFlexion(1862) && x->EstCategParticipePasse208OuAdjectif51EtTrait3606();
}

bool EstNomTemporelExclu(Maman& m) {
  SArbre* n = m.noeud;
  Mot* w = n->mot;
  if (Fixe(w, 1313) || Fixe(w, 1106) || Fixe(w, 1007) || Fixe(w, 1124) || n->ATrait(1364)) return true;
  SArbre* det = n->DonneDependantGauche(122);
  // The fixed word 962 is settled on this line: it is kept only with a determiner of trait 1068
  // and a right dependant 223.
  if (Fixe(w, 962)) return !(det && det->ATrait(1068) && n->DonneDependantDroite(223));
  // Small counted numbers under a plural determiner are not times. The limit is inclusive: 10 can
  // be excluded here, 11 cannot.
  if (m.relation != 292 && EstNombreDifferentDeUn(n) && n->DonneDependantGauche(257) && DonneValeurNumerale(n) <= 10 &&
      det && ArbreATrait1066EtNombre(det, 2) && n->FinitAvecSonMot(true))
    return true;
  return false;
}

// `genre` is written only on the way to true, so on false the caller's value stands.
bool EstQuantite(Maman& m, int& genre) {
  SArbre* n = m.noeud;
  Mot* w = n->mot;
  SArbre* p = Parent(m);
  if (Fixe(w, 500) && n->DonneNombreLex() == 1) return false;
  if (p && p->mot && (p->mot->AAutreLectureDeCategorie(76) || p->ATrait(1419)) && n->DonneCategorie() == 53 &&
      n->DonneNombreLex() == 2)
    return false;
  if (EstEnsembleGlobal(n)) return false;
  if (!((Fixe(w, 1519) && n->DonneNombreLex() == 2) || Fixe(w, 1501) || Fixe(w, 509) ||
        (n->AInfoFlexionSauf(CalculeCodeCompose(581, 1454)) && (n->ATrait(2392) || n->ATrait(2391)))))
    return false;
  // A pronoun can be a quantity by itself; any other word needs a parent of category 53, 55, 35 or
  // 45 to quantify.
  if (!EstCategoriePronom(w->DonneCategorie()) &&
      !(p && (MotCat(p, 53) || MotCat(p, 55) || MotCat(p, 35) || MotCat(p, 45))))
    return false;
  genre = 6;
  // Kind 8 stretches the bound to the end of the parent, so it is chosen only when the word starts
  // before that end; otherwise kind 6 is kept.
  if (p && p->mot && (m.relation == 197 || n->DonneDependantGauche(25)))
    genre = w->DonneDebut() < p->mot->DonneFin() ? 8 : 6;
  return true;
}

// The noun counterpart of EstQuantite. The refusals for particular fixed words come first because
// the later rules are broad enough to accept them; each acceptance gives kind 4.
bool EstQuantiteNominale(Maman& m, int& genre) {
  SArbre* n = m.noeud;
  Mot* w = n->mot;
  if (!w->EstCategorie(45)) return false;
  SArbre* p = Parent(m);
  if (Fixe(w, 915) && (EstEnsembleGlobal(n) || n->EstCategorieDeLIntroducteur(6))) return false;
  if (Fixe(w, 1231) || Fixe(w, 1126))
    if (SArbre* d = n->DonneDependantDroite(150);
        d &&
        d->AAutreLectureMemeEtendue([](Mot* x, void*) { return x->EstMotFixe(static_cast<NoMotFixe>(1317)); }, nullptr))
      return false;
  if (Fixe(w, 793))
    if (SArbre* d = n->DonneDependantDroite(92); d && !d->AInfoFlexion(1862)) return false;
  if (m.relation == 81 && p && p->ADependantSelon(ArbreEstCategPronomPersonnelEn, true)) {
    genre = 4;
    return true;
  }
  if (EstHumainOuContenant(n))
    if (SArbre* x = n->DonneDependantDroite(92); x && (x->DonneCategorie() == 404 || x->DonneCategorie() == 406) &&
                                                 (!n->ATrait(1271) || !x->AInfoFlexionSauf(1645))) {
      SArbre* det = n->DonneDependantGauche(122);
      // A noun for a person or container that is already counted is refused at once: its number
      // carries the quantity, and the later rules are not tried.
      if (det && (EstNombreDifferentDeUn(det) || MotCat(det, 69))) return false;
      if (n->DonneDependantGauche(215)) return false;
      genre = 4;
      return true;
    }
  if (Fixe(w, 1126) || Fixe(w, 1231) || Fixe(w, 793)) {
    SArbre* detParent = p ? p->DonneDependantGauche(122) : nullptr;
    if ((detParent && detParent->ATrait(1080)) || n->DonneDependantGauche(151) || n->DonneDependantGauche(50)) {
      genre = 4;
      return true;
    }
  }
  SArbre* complement = nullptr;
  bool sansComplement = false;
  // The two outputs are required by the call but not used; only its answer counts.
  if (n->EstExpressionDeQuantite(&complement, &sansComplement, false, true)) {
    genre = 4;
    return true;
  }
  return false;
}

// The order of the tests fixes the placement kind when several apply. Only the tests before the
// parent check can succeed at the root.
bool EstNombreDeQuantite(Maman& m, int& genre) {
  SArbre* n = m.noeud;
  if (n->DonneDependantGauche(140)) {
    genre = 13;
    return true;
  }
  SArbre* det = n->DonneDependantGauche(122);
  const bool nomNumeralPluriel = n->mot && (n->mot->AAutreLectureDeCategorie(76) || n->ATrait(1419)) && det &&
                                 det->DonneCategorie() == 53 && det->DonneNombreLex() == 2;
  if (((m.relation == 215 || m.relation == 122) && n->EstCoordinationGenre8()) || n->DonneDependantGauche(194) ||
      n->DonneDependantGauche(89) || nomNumeralPluriel || n->DonneDependantDroite(159) ||
      n->DonneDependantDroite(160)) {
    genre = 5;
    return true;
  }
  SArbre* p = Parent(m);
  if (!p) return false;
  // Accepts without touching genre, so the caller's 0 stands and the word alone is marked. A year
  // beside a capitalised parent is not taken for a quantity here.
  if (ArbreEstCategNoeudNombre69(n) && n->mot && EstTexteNombreOuIntervalle(n->mot->DonneTexte().Vue()) &&
      (!(p->mot && p->MotCommenceParMajuscule()) || !n->EstCategAnnee()))
    return true;
  SArbre* d42 = p->DonneDependantDroite(42);
  if (p->DonneDependantDroite(159) || p->DonneDependantDroite(160) || (d42 && d42->ATrait(1016) && d42->ATrait(2392))) {
    genre = 13;
    return true;
  }
  if (p->ATrait(1016) && p->ATrait(2392) && (m.relation == 148 || n->DonneDependantDroite(42))) {
    genre = 8;
    return true;
  }
  return false;
}

// Lists the uses of a number that deserve no number prism at all, neither 53 nor 54.
bool EstNombreExclu(Maman& m) {
  SArbre* n = m.noeud;
  SArbre* p = Parent(m);
  const std::uint16_t r = m.relation;
  if (r == 16 || r == 202) return true;
  // Relation 45 is settled here in both directions: if this test does not exclude the number, none
  // of the rules below can.
  if (r == 45) return p && MotCat(p, 45) && !ArbreEstTrait4094OuTrait1120(p) && !n->DonneDependantGauche(194);
  if (EstAnneeDeDate(n, m) || EstNombreIsoleRacine(m) || EstRelationAdresse(r)) return true;
  if (n->EstCategAnnee() && n->TrouveMotPrecedent(EstMotDepuis)) return true;
  if (Fixe(n, 1385) && r == 295 && p &&
      ((n->DonneGenreLex() == 1 &&
        p->AAutreLectureMemeEtendue([](Mot* x, void*) { return EstNomProbableEtGenreBit1SaufOrigine1A5(x); },
                                    nullptr)) ||
       (n->DonneGenreLex() == 2 &&
        p->AAutreLectureMemeEtendue([](Mot* x, void*) { return EstNomProbableEtGenreBit2SaufOrigine1A5(x); },
                                    nullptr))))
    return true;
  // A number with a period that opens the sentence before a capital, such as «2.» then «Le», reads
  // as list numbering rather than a count.
  if (CommenceLaPhrase(n) && n->mot && n->mot->DonneTexte().Vue().find(u'.') != std::u16string_view::npos)
    if (Mot* suivant = n->TrouveMotSuivant(nullptr); suivant && suivant->CommenceParMajuscule()) return true;
  if (p && p->AInfoFlexionSauf(1711)) return true;
  SArbre* det = n->DonneDependantGauche(122);
  // A cardinal closing its group under a singular determiner names something rather than counting
  // it, so it gets no number prism.
  return EstNombreCardinal(n) && det && ArbreATrait1066EtNombre(det, 1) && n->FinitAvecSonMot(true);
}

// The fixed word 915 stands for a whole when it has no dependants of its own or when a determiner
// with trait 1066 precedes it, found either in the text or among the left dependants.
bool EstEnsembleGlobal(SArbre* n) {
  if (!Fixe(n, 915)) return false;
  return n->EstSansDependantPropre(false) || n->TrouveMotPrecedent(EstCategDeterminant53EtTrait1066) ||
         n->ChercheDansDependantsGauche([](SArbre* x) { return MotCat(x, 53) && x->ATrait(1066); }, false, true);
}

// Judges the place from the context, not from the name's own flags. Apart from the refusal of
// person groups, each rule can only accept, so a new one may be added without disturbing the
// others. The node must have a word.
bool EstLieu(ContexteAnalyse* contexte, Maman& m, bool parAutreLecture) {
  SArbre* n = m.noeud;
  Mot* w = n->mot;
  const std::uint16_t r = m.relation;
  if (n->DonneCategorie() == 436) {
    // A group of a person («avec», «chez», «d’après», «envers», «sans»,
    // «selon»), but an inhabitant's name that «chez» does not introduce.
    SArbre* i = n->DonneIntroducteur();
    const bool personne =
        Fixe(i, 1433) || Fixe(i, 1434) || Fixe(i, 1437) || Fixe(i, 1448) || Fixe(i, 1468) || Fixe(i, 1470);
    const bool habitant = MotCat(n, 45) && n->DonneGenreLex() == 1 && n->DonneNombreLex() == 1 &&
                          n->AInfoFlexion(1641) && n->AInfoFlexion(1668) && !Fixe(i, 1434);
    if (personne && !habitant) return false;
  }
  if (w->ADrapeauLexie() && n->AInfoFlexion(1677) && !ArbreAToutesInfosFlexion1532a1511(n)) return true;
  if (r == 58 || r == 60 || r == 63 || r == 69 || r == 186) return true;
  if (r == 62 && Fixe(n->DonneDependantGauche(244), 1445)) return true;
  // Receives an output that plays no part in the decision.
  std::uint8_t scratch = 0;
  if (contexte && contexte->EvalueComplementPrepositionnel(n, true, false, &scratch, false)) return true;
  if (n->EstComplementDeLieuPrepositionnel(true, false)) return true;
  if (SArbre* p = Parent(m)) {
    if (p->ATrait(1208)) return true;
    // For these relations the name must end before the parent begins, so a name placed after its
    // parent is not accepted here.
    if ((r == 57 || r == 62 || r == 72) && p->mot && p->mot->DonneDebut() >= w->DonneFin()) return true;
    if (r == 209 && MotCat(p, 45) && p->AInfoFlexion(1677)) return true;
    if (r == 92 && (n->DonneCategorie() == 390 || (n->DonneCategorie() == 406 && n->DonneDependantGauche(122))))
      return true;
  }
  SArbre* det = n->DonneDependantGauche(122);
  // A determiner with trait 1066 is a sign of place for names without 1524, the town flag, since
  // towns normally take no article.
  if (!n->AInfoFlexion(1524) && det && det->ATrait(1066)) return true;
  // The weakest evidence, used only when the caller already knows that the place reading is an
  // alternative one.
  return parAutreLecture && n->AAutreLectureMemeEtendue(EstLectureDeLieuPrecedee, nullptr);
}

// The node argument is ignored, since the link already carries its own. The null output makes the
// writer answer without marking.
bool EstLienDeLieu(SArbre*, ContexteAnalyse* contexte, Maman& lien) {
  return EcritPrismeLieu(contexte, lien, nullptr, nullptr);
}

bool EstLienDeDate(SArbre*, ContexteAnalyse* contexte, Maman& lien) { return EcritPrismeDate(contexte, lien, nullptr); }

bool EstNomDeLieuOuSiglePourAnaphore(SArbre*, ContexteAnalyse* contexte, Maman& lien) {
  bool marque48 = false, marqueLieu = false;
  // The answer of the writer is not enough: a name confirmed as a place also returns true but
  // leaves marque48 down, and then only the acronym test can accept it. marqueLieu is not read.
  if (EcritPrismeNomDeLieu(contexte, lien, nullptr, nullptr, &marque48, &marqueLieu) && marque48) return true;
  return EstSigleDePersonneOuEntreprise(lien.noeud);
}

// The entry point for one link. State 5 at the word's start closes the position; 4 allows only a
// number, 3 allows everything except a number, and 1 allows everything except a date or time.
void AjoutePrismesStructures(SArbre* n, Maman& m, PassePrismes& p) {
  Mot* w = n->mot;
  if (w->EstOrigineEntre1Et5(false) || n->ATraitSyntaxique(53)) return;
  const int debutMot = w->DonneDebut();
  // The state table covers positions 0 to kNb - 1, so a word starting outside it is skipped before
  // the lookup.
  if (debutMot < 0 || debutMot >= EtatsPositions::kNb) return;
  const std::int32_t s = p.etat.Lis(debutMot);
  if (s == 5) return;
  SortiePrismes* sortie = &p.sortie;
  // Remembers where this link's bounds begin, so that the loop below marks only the new ones.
  const std::size_t avant = p.sortie.bornes.size();
  // The lambda lets a successful writer leave the chain early while still reaching the marking
  // loop.
  [&] {
    if (s != 4) {
      if (EcritPrismeCoordonnees(p.contexte, m, w, sortie) || EcritPrismeSomme(m, w, sortie) ||
          EcritPrismePourcentage(m, w, sortie))
        return;
      // Dates are tried before numbers, so that a year or a day number becomes part of its date
      // instead of being marked as a count.
      if (s != 1 && EcritPrismeDate(p.contexte, m, sortie)) return;
    }
    if (s != 3) {
      if (EcritPrismeNombre(m, w, sortie, nullptr)) return;
      if (s == 4) return;
    }
    if (EstSigleDePersonneOuEntreprise(n)) {
      BorneMot(sortie, w, 49);
      return;
    }
    if (!EcritPrismeNomDeLieu(p.contexte, m, w, sortie, nullptr, nullptr)) EcritPrismeLieu(p.contexte, m, w, sortie);
  }();
  // Each new bound closes its stretch to some degree. A number (53 or 54) leaves 3, so a later
  // link starting there may still add a date or a sum but no second number; a time complement (58)
  // leaves 1, and prisms outside the listed ones leave 5.
  for (std::size_t i = avant; i < p.sortie.bornes.size(); ++i) {
    const BornePrismeMsg* b = p.sortie.bornes[i];
    const IdPrisme prisme = b->DonnePrisme();
    const std::int32_t etat = prisme == PrismeCadre(58)                                ? 1
                              : prisme == PrismeCadre(53) || prisme == PrismeCadre(54) ? 3
                              : prisme == PrismeCadre(67)                              ? 4
                                                                                       : 5;
    p.etat.Marque(b->DonnePremier(), b->DonneFin(), etat);
  }
}
