// Correlative checks of the elements juxtaposed before what follows
// (relations 104, 261 and 75): which heads take them and the exclusions by
// the element's category.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/predicats_jonctions_propositions.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_modificateurs_correlatifs.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "mots/predicats_lectures_douteuses.h"

namespace {

// A frequent adjective without trait 1003, or a past participle (208).
bool EstAdjectifSansTrait1003OuParticipe(Mot* m, void*) {
  // A past participle passes at once, whatever its percentage. The adjective must be strictly
  // above 77, so 77 fails and 78 passes.
  if (m->EstCategorie(208)) return true;
  return m->EstCategorie(51) && !m->ATrait(1003) && !EstLectureDouteuse(m) && m->DonnePourcentage() > 77;
}

// Wider than the previous test in that trait 1003 is allowed, and narrower in that a participle
// alone does not pass.
bool EstAdjectifProbableLecture(Mot* m, void*) {
  return m->EstCategorie(51) && !EstLectureDouteuse(m) && m->DonnePourcentage() > 77;
}

bool EstCategorie4Ou14(Mot* m, void*) { return m->EstCategorie(4) || m->EstCategorie(14); }

bool EstMotCher(Mot* m, void*) { return m->EstMotFixe(49); }

bool EstCategorie17(Mot* m, void*) { return m->EstCategorie(17); }

}  // namespace

// True refuses the element. The tests on categories come first, then EstCorrelativeExclue, which
// takes the same two nodes in the opposite order.
bool ContexteAnalyse::RefuseCorrelative(SArbre* tete, SArbre* element) {
  const std::uint16_t cat = element->DonneCategorie();
  if (EstCategorieDansGroupe(cat, 590) && !CommenceLaPhrase(element)) return true;
  // Trait 7 is blocked before the head is examined, so the block is requested even when the
  // element is refused just below.
  if (ACategorieDeMot(element, 168)) BloqueTrait(7);
  const std::uint16_t t = tete->DonneCategorie();
  // Heads outside groups 648, 735 and 621 are refused, except category 340, and category 185 when
  // the element opens the sentence.
  if (!EstCategorieDansGroupe(t, 648) && !EstCategorieDansGroupe(t, 735) && t != 340 &&
      !EstCategorieDansGroupe(t, 621) && !(t == 185 && CommenceLaPhrase(element)))
    return true;
  if (cat == 347 && !EstMotDuNoeud(element, 413)) return true;
  return EstCorrelativeExclue(element, tete);
}

// The modifier test of the head (VerifieAdverbeModifieur) is not asked:
// until it is written it would exclude every element.
bool ContexteAnalyse::EstCorrelativeExclue(SArbre* element, SArbre* tete) {
  if (tete->ATrait(1344) || tete->EstPlusOuMoinsDeNombre(element)) return true;
  const std::uint16_t t = tete->DonneCategorie();
  const std::uint16_t d = element->DonneCategorie();
  if (EstCategorieDansGroupe(t, 621)) {
    // Before a head of group 621 the element must open the sentence with a word of category 164,
    // 157 or 167. Even then 489 to 492 are excluded, as is 488 with verbal traits 2; any other 488
    // passes at a reduced weight.
    if (!EstEnDebutDePhrase(element) ||
        !(ACategorieDeMot(element, 164) || ACategorieDeMot(element, 157) || ACategorieDeMot(element, 167)) ||
        (t >= 489 && t <= 492) || (t == 488 && tete->DonneTraitsVerbaux() == 2))
      return true;
    if (t == 488) MultipliePoids(96);
  }
  if (d == 21) {
    if (EstCategorieDansGroupe(t, 631) && element->ATrait(374) && tete->FinitAvecSonMot(false) &&
        !EstMotDuNoeud(tete, 241) && element->EstSansMarquesAppariees() &&
        !tete->EstTrait3506OuMotEnTantQueTelOuMotCommeTel())
      return true;
    if (element->EstAdverbeAvantNomAdjectif(tete)) return true;
  }
  if ((d == 35 || d == 36) && EstAdverbeCorrelatifExclu(element, tete)) return true;
  if (d == 349 && t == 697) return true;
  if (t == 468 && tete->ATraitSyntaxique(23)) return true;
  // The exclusion needs contact: the element's word must end exactly where the head begins, so the
  // same element further away is not excluded here.
  if ((element->ATrait(1030) || element->AAutreLectureMemeEtendue(EstCategorie17, nullptr)) && element->mot &&
      element->mot->DonneFin() == tete->DonneDebut())
    return true;
  if (element->EstInterjectionAvecComplement(tete)) return true;
  return t == 45 && tete->ATrait(1302);
}

bool ContexteAnalyse::EstAdverbeCorrelatifExclu(SArbre* adverbe, SArbre* tete) {
  // Every test in this method looks for another use of the adverb, and one match is enough to
  // exclude it as a correlative.
  if (EstMotDuNoeud(adverbe, 438) || EstMotDuNoeud(adverbe, 370) || adverbe->ATrait(991) || adverbe->ATrait(1344) ||
      adverbe->DonneDependantDroite(6) || adverbe->AAutreLectureMemeEtendue(EstMotCher, nullptr))
    return true;
  if (EstMotDuNoeud(adverbe, 375) && EstMotDuNoeud(tete, 1863) && tete->DonneCategorie() == 423) return true;
  if (ArbreEstLectureDouteuse(adverbe) && adverbe->AAutreLectureMemeEtendue(EstAdjectifProbableLecture, nullptr))
    return true;
  if (adverbe->AAutreLectureMemeEtendue(EstCategorie4Ou14, nullptr)) return true;
  if (EstCategorieDansGroupe(tete->DonneCategorie(), 631) && EstProprieteEtCondition(this, tete, adverbe, false))
    return true;
  SArbre* introducteur = tete->DonneIntroducteur();
  // Called without weighting, so this serves as a pure test and leaves the weight unchanged.
  if (introducteur && VerifieAdverbeDevantPreposition(introducteur, adverbe, false)) return true;
  if (adverbe->EstAdverbeAvantNomAdjectif(tete)) return true;
  if (adverbe->EstBienEnTete() && tete->DonneCategorie() == 390 && EstVousFinal(tete)) return true;
  if (adverbe->EstComplementDeQuantiteOuDeterminant(tete)) return true;
  if (EstMotDuNoeud(tete, 262) && EstMotDuNoeud(adverbe, 387) && adverbe->mot && tete->mot &&
      adverbe->mot->DonneFin() == tete->mot->DonneDebut() && tete->FinitAvecSonMot(false))
    return true;
  // The numeral rules come last because they scale the weight: they run only when no earlier test
  // has excluded the adverb, and only for category 35.
  return adverbe->DonneCategorie() == 35 && EstNumeralAvecAdverbe(tete, adverbe);
}

// The numeral rules tried on the parts of h (its determiner, its left
// dependant 257, h itself); each rule scales the weight itself.
bool ContexteAnalyse::EstNumeralAvecAdverbe(SArbre* h, SArbre* a) {
  if (a->DonneCategorie() != 35 && !a->EstCoordinationPlusMoins() && !a->EstPasMemeApresPreposition()) return false;
  // The determiner is tried first, then dependant 257, then h itself. The first rule that answers
  // true ends the search, so the later ones do not scale the weight as well.
  if (SArbre* d = h->DonneDependantGauche(122)) {
    if (EstCategorieDansGroupe(d->DonneCategorie(), 582) && RegleNumeralOuHeure(this, d, a)) return true;
    if (ACategorieDeMot(d, 53) && RegleAdverbeModifieDeterminant(this, d, a)) return true;
  }
  if (SArbre* e = h->DonneDependantGauche(257); e && RegleAdverbeModifieDeterminantIndefini(this, e, a)) return true;
  const std::uint16_t c = h->DonneCategorie();
  if ((c == 129 || c == 131 || c == 133) && RegleAdverbeModifiePronomIndefini(this, h, a)) return true;
  if ((c == 466 || EstCategorieDansGroupe(c, 582)) && RegleNumeralOuHeure(this, h, a)) return true;
  return c == 510 && RegleNumeralAvecComplement(this, h, a);
}

// The adverb before a preposition; with `pondere` it may scale the weight.
bool ContexteAnalyse::VerifieAdverbeDevantPreposition(SArbre* preposition, SArbre* adverbe, bool pondere) {
  if (!adverbe->FinitAvecSonMot(false) || EstMotDuNoeud(adverbe, 296)) return false;
  // Trait 1058 is enough by itself; trait 1022 is accepted in its place, at a lower weight when
  // `pondere` is set.
  if (!adverbe->ATrait(1058)) {
    if (!adverbe->ATrait(1022)) return false;
    if (pondere) MultipliePoids(108);
  }
  Mot* m = preposition->mot;
  if (!m) return false;
  const bool locution4 = m->EstLocution() && m->EstCategorie(4);
  if (!locution4 && !m->EstCategorie(12) && !m->EstCategorie(14) && !m->EstCategorie(15)) return false;
  if (pondere && !preposition->EstSansDependantPropre(false)) return false;
  // Category 4 counts only for a locution. A word that passed through 12, 14 or 15 but is also of
  // category 4 without being a locution is refused here.
  if (m->EstCategorie(4) && !m->EstLocution()) return false;
  if (!adverbe->EstImmediatementAvant(preposition, false)) return false;
  if (EstMotDuNoeud(adverbe, 420) && adverbe->EstDebutOuApresSeparateur(true) && !preposition->TermineLaPhrase(this) &&
      pondere)
    MultipliePoids(108);
  return true;
}

bool SArbre::EstAdverbeAvantNomAdjectif(SArbre* nom) {
  const std::uint16_t cat = DonneCategorie();
  // The noun must also have an adjective or participle reading over the same extent, and the
  // adverb must stand directly before it. Both callers treat true as an exclusion.
  return ACategorieDeMot(nom, 45) && nom->AAutreLectureMemeEtendue(EstAdjectifSansTrait1003OuParticipe, nullptr) &&
         EstImmediatementAvant(nom, false) && (cat == 35 || cat == 36 || cat == 21) && ATrait(374);
}

namespace {

bool EstPronomIndefini2537OuDeterminant56Ou57(Mot* m, void*) {
  return (m->EstCategorie(129) && m->ATrait(2537)) || m->EstCategorie(56) || m->EstCategorie(57);
}

bool EstCategorie55(Mot* m, void*) { return m->EstCategorie(55); }

}  // namespace

bool SArbre::EstComplementDeQuantiteOuDeterminant(SArbre* autre) {
  const bool unPeu = EstMotDuNoeud(this, 440);
  const std::uint16_t cat = autre->DonneCategorie();
  // Word 440 qualifies by itself; other words need a second reading of the right category. The
  // readings asked for differ with the head: 129 with trait 2537, 56 or 57 for group 635, but 55
  // for category 404.
  if ((unPeu || AAutreLectureMemeEtendue(EstPronomIndefini2537OuDeterminant56Ou57, nullptr)) &&
      EstCategorieDansGroupe(cat, 635))
    return true;
  return (unPeu || AAutreLectureMemeEtendue(EstCategorie55, nullptr)) && cat == 404;
}
