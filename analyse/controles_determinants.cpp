// The determiner checks of relations 122, 125, 199, 215 and 313: the
// category of the determined group, the weighting of numeral, indefinite and
// proper-noun determiners, and the numbers before a noun.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_determinants_quantites.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_prepositions.h"
#include "reglages/services_reglages.h"

bool ContexteAnalyse::ChoisitCategorieDeterminee(SArbre* tete, SArbre* dependant) {
  switch (dependant->DonneCategorie()) {
    case 80:
      categorieResultat = 359;
      break;
    case 81:
      categorieResultat = 360;
      break;
    case 82:
      categorieResultat = 361;
      break;
    default:
      if (tete->mot && tete->mot->EstCategorie(46))
        categorieResultat = 372;
      else if (tete->DonneCategorie() == 299)
        categorieResultat = 385;
      else
        categorieResultat = 510;
  }
  return true;
}

namespace {

// A noun reading without the doubtful marks, of attribute byte 0.
bool EstNomConfirme(Mot* m) { return m->EstCategorie(45) && !EstLectureDouteuse(m) && m->DonneAttributOctet() == 0; }

// A verb form of the third person singular, not of origin 1-6.
bool EstLectureVerbaleTroisiemeSingulier(Mot* m) {
  return (m->EstCategorie(151) || m->EstCategorie(206)) && (m->DonnePersonnes() & 4) && m->DonneNombre() == 1 &&
         !m->EstOrigineEntre1Et6(false);
}

// An adjective or participle with trait 3687, not of origin 1-5.
bool EstAdjectifTrait3687(Mot* m) {
  return (m->EstCategorie(51) || m->EstCategorie(205) || m->EstCategorie(208)) && m->ATrait(3687) &&
         !m->EstOrigineEntre1Et5(false);
}

}  // namespace

bool ContexteAnalyse::PenaliseDeterminantNumeral(SArbre* tete, SArbre* dependant) {
  const std::uint16_t cd = dependant->DonneCategorie();
  if (tete->DonneDependantGauche(215) && (cd == 254 || cd == 253)) {
    const bool pluriel1064 = ArbreEstDeterminantTrait1064EtNombre(dependant, 2);
    if (tete->AInfoFlexion(1703) || tete->AInfoFlexion(1717)) {
      if (!pluriel1064) DivisePoidsParDeux();
    } else if (pluriel1064) {
      DivisePoidsParDeux();
    } else {
      DivisePoidsParQuatre();
    }
  }
  if (tete->ATrait(426) && dependant->DonneNombreLex() == 2 && dependant->DonneGenreLex() == 3 &&
      tete->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstNomConfirme(m); }, nullptr))
    MultipliePoids(38);
  return true;
}

// Nouns an indefinite determiner does not take: trait 1247, a left dependent
// 317 or 215, the nouns «est» and «seul» («tout seul»), «autre» after a
// trait-1064 word, a noun with its complement 150, «être» in the singular
// after a determiner other than masculine singular, and a noun that also
// reads as a determiner.
bool SArbre::RefuseDeterminantIndefini(SArbre* determinant) {
  if (ATrait(1247) || DonneDependantGauche(317) || DonneDependantGauche(215)) return true;
  if (EstMotDuNoeud(this, MotFixeEstN) || EstMotDuNoeud(this, MotFixeSeulN)) return true;
  if (EstMotDuNoeud(DonneDependantGauche(151), MotFixeAutreAdj) &&
      determinant->TrouveMotPrecedent([](Mot* m) { return m->ATrait(1064); }))
    return true;
  if (EstNomAvecComplement150()) return true;
  if (EstMotDuNoeud(this, MotFixeEtreN) && DonneNombreLex() == 1 &&
      !(determinant->DonneGenreLex() == 1 && determinant->DonneNombreLex() == 1))
    return true;
  return mot && mot->AAutreLectureDeCategorie(53);
}

bool ContexteAnalyse::VerifieDeterminantIndefini(SArbre* tete, SArbre* dependant) {
  const std::uint8_t genre = dependant->DonneGenreLex();
  const std::uint8_t nombre = dependant->DonneNombreLex();
  if (!tete->DependantsGaucheTousParmiCodes(false, {151})) MultipliePoids(44);
  if (genre == 1 && nombre == 2 &&
      !dependant->TrouveMotPrecedent([](Mot* m) { return EstPrepositionDeAOuAutre(m) || m->EstCategorie(184); }))
    MultipliePoids(76);
  const bool contigu = dependant->EstImmediatementAvant(tete, false);
  if (contigu && ((EstMotDuNoeud(tete, 915) && (nombre == 2 || genre == 2)) || tete->EstNomDouteuxAdjectifProbable()))
    DivisePoidsParDeux();
  // «un» right before its noun needs no more.
  if (contigu && genre == 1 && nombre == 1) return true;
  if (tete->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstAdjectifTrait3687(m); }, nullptr))
    DivisePoidsParDeux();
  // Heuristic of ours: a plural determiner before a noun only singular that
  // also reads as a verb is rather a pronoun and its verb («Le bien de tous
  // passe avant tout», «L'avis de tous compte»).
  if (nombre == 2 && tete->DonneNombreLex() == 1 &&
      tete->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstLectureVerbaleTroisiemeSingulier(m); }, nullptr))
    DivisePoidsParDeux();
  if (tete->DonneGenreLex() != 2 || tete->ATrait(2028)) return true;
  const ContextePerso* perso = contextePerso;
  if (!(DonneReglageRegion(perso) == 3 && tete->ATrait(2029)) &&
      tete->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstLectureVerbaleTroisiemeSingulier(m); }, nullptr))
    MultipliePoids(DonneReglageHabilete(perso) == 2 ? 96 : 108);
  return true;
}

// ---- Determiners of adjectival heads --------------------------------------------------------------

bool SArbre::EstMotSeulAdjEtSansDependantPropre() { return EstMotDuNoeud(this, 223) && EstSansDependantPropre(false); }

namespace {

bool EstMotNoeud(SArbre* n, std::uint16_t f) { return EstMotDuNoeud(n, static_cast<NoMotFixe>(f)); }

bool EstUnDeterminant(SArbre* d) {
  return (EstMotNoeud(d, 511) && (d->DonneNombreLex() & 1)) || EstMotNoeud(d, 1385) ||
         (d->mot && d->mot->EstChaine(kdt::ChaineN("1")));
}

}  // namespace

namespace {

// The only dependant of `n` is of relation `relation`, on its right.
bool ASeulDependantDroite(SArbre* n, std::uint16_t relation) {
  return n->nbLiens == 1 && n->liens[0].relation == relation && !(n->liens[0].indicateurs & kLienAGauche);
}

// The determiner of a graded adjectival group («le plus grand»): its
// complements and the weight they cost; false refuses.
bool VerifieDeterminantDAdjectif(ContexteAnalyse* c, SArbre* g, SArbre* d) {
  if (!g->FinitAvecSonMot(false)) {
    SArbre* seul = nullptr;
    if (ACategorieDeMot(g, 51) && ASeulDependantDroite(g, 91))
      seul = g->DonneDependantDroite(91);
    else if (g->DonneCategorie() == 208 && ASeulDependantDroite(g, 100))
      seul = g->DonneDependantDroite(100);
    if (!(seul && seul->DonneCategorie() == 419)) {
      SArbre* r89 = g->DonneDependantDroite(89);
      if (!ACategorieDeMot(g, 51) || !r89 ||
          !(EstCategorieDansGroupe(r89->DonneCategorie(), 635) || r89->DonneCategorie() == 436))
        c->MultipliePoids(108);
    }
  }
  if (SArbre* r261 = g->DonneDependantDroite(261)) {
    if (ACategorieDeMot(r261, 151) || !d->ATrait(1066)) return false;
    c->MultipliePoids(102);
  }
  if (EstMotNoeud(g, 187)) c->DivisePoidsParDeux();
  return true;
}

}  // namespace

// An adjectival group takes a determiner when it is graded («le plus
// grand»); another one only when both agree («les mêmes», «la première»; not
// «son malades») and, when the adjective has complements, its word has no
// noun reading: the lexicon marks no comparative adjective.
bool ContexteAnalyse::RefuseDeterminantDeGroupeAdjectival(SArbre* groupe, SArbre* d) {
  if (!groupe || !d) return true;
  if (groupe->EstCoordination()) {
    auto* coordination = static_cast<Coordonnant*>(groupe);
    SArbre* premier = coordination->DonnePremierMembreSimple();
    if (!premier) return false;
    // A first member whose word reads as a noun, beside a member that reads as
    // none, is that noun: «Mon portable et cassé» is no determined pair of
    // adjectives («le rouge et noir» may be two nouns).
    if (!premier->ATrait(993))
      return ACategorieDeMot(premier, 51) && premier->mot->AAutreLectureDeCategorie(45) &&
             coordination->ChercheUnMembre([](SArbre* m) {
               return !m->mot || !(m->mot->EstCategorie(45) || m->mot->AAutreLectureDeCategorie(45));
             });
  }
  if (d->ATrait(1072))
    if (SArbre* g20 = groupe->DonneDependantGauche(20); g20 && EstMotNoeud(g20->DonneDependantGauche(25), 303))
      return true;
  if (groupe->DonneCategorie() == 323) return true;
  if (groupe->DonneCategorie() == 51 && groupe->mot && groupe->mot->AAutreLectureDeCategorie(208) &&
      !EstAdjectifDeTraitsQualifiants(this, groupe))
    return true;
  if (groupe->EstTrait993OuAvecAdverbeComparatif()) return !VerifieDeterminantDAdjectif(this, groupe, d);
  // An ungraded adjective is a noun when its word reads as one: «Mon voisin à
  // une maison» is no determined adjective, and «les photos» or «les cerise»
  // alone is left to the determiner of an adjective, which weighs the noun
  // reading.
  if (groupe->mot && groupe->mot->AAutreLectureDeCategorie(45)) return true;
  auto differe = [](std::uint8_t a, std::uint8_t b) { return (a == 1 || a == 2) && (b == 1 || b == 2) && a != b; };
  return differe(d->DonneNombreLex(), groupe->DonneNombreLex()) || differe(d->DonneGenreLex(), groupe->DonneGenreLex());
}

bool ContexteAnalyse::RefuseDeterminantDAdjectif(SArbre* tete, SArbre* d) {
  if (!tete || !d || !d->mot) return true;
  // 1.
  if (d->mot->EstOrigineEntre1Et5(false) || EstMotNoeud(tete, 241) || EstMotNoeud(tete, 32) || tete->ATrait(1247) ||
      ArbreEstTrait1002OuTrait3836(tete) || tete->ATrait(1004) || tete->ATrait(996) || tete->DonneCategorie() == 323 ||
      tete->EstTrait3506OuMotEnTantQueTelOuMotCommeTel())
    return true;
  // 2.
  if (EstUnDeterminant(d) && d->EstSansDependantPropre(false) && tete->EstMotSeulAdjEtSansDependantPropre())
    return true;
  // 3.
  if (EstMotNoeud(tete, 1679) || (ACategorieDeMot(tete, 51) && !EstAdjectifDeTraitsQualifiants(this, tete)))
    return true;
  // 4. «le plus grand de tous» keeps its complement; any other right dependant is not the adjective's.
  if (!tete->DependantsDroiteTousParmiCodes(false, {89}) && !tete->DonneDependantGauche(32)) return true;
  // 5.
  const bool defini = d->ATrait(1066) || d->ATrait(1067) || d->ATrait(1072);
  if ((EstMotNoeud(tete, 146) && d->ATrait(1066)) || (defini && tete->EstTrait993OuAvecAdverbeComparatif()))
    return true;
  // 6.
  if (d->ATrait(1068) && d->DonneNombreLex() == 1 && d->DonneGenreLex() == 1 && tete->mot &&
      tete->mot->AAutreLectureDeCategorie(151))
    return true;
  // 7.
  if (SArbre* e = tete->DonneDependantGauche(25)) {
    if (EstMotNoeud(e, 378) || (e->mot && e->mot->DonneInfoFlexion(1862)) || (e->ATrait(1017) && !e->ATrait(1022)))
      return true;
    if (EstMotNoeud(e, 271) && (tete->DonneGenreLex() & 1)) {
      SArbre* meme = e->DonneDependantGauche(25);
      if (EstMotNoeud(meme, 378) && meme->EstImmediatementAvant(e, false)) return true;
    }
  }
  // 8.
  if ((ArbreEstDeterminantTrait1064Singulier(d) && d->DonneGenreLex() == 1 &&
       tete->TesteNoyauGauche([](SArbre* x) { return EstMotDuNoeud(x, static_cast<NoMotFixe>(403)); })) ||
      ArbreEstNecessaireOuPossibleAvecSi(tete, false))
    return true;
  // 9.
  const std::uint8_t a442 = d->mot->DonneAttribut442();
  return ACategorieDeMot(d, 53) && d->ATrait(1072) && (a442 == 1 || a442 == 2) && d->DonneNombreLex() == 1 &&
         ACategorieDeMot(tete, 208) && tete->DonneDependantGauche(20);
}
