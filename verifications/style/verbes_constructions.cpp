// The verb classes and the gates of the style pass: which links of the four
// weak verbs escape their highlights, the impersonal constructions («il y
// a», «il faut», «il existe», impersonal «il»), the class of a verb with its
// subject, and which words take the word marks.
#include "analyse/contexte_analyse.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_noms_determinants_temps.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/predicats_verbes.h"
#include "analyse/predicats_verbes_pronoms_relations.h"
#include "analyse/sarbre.h"
#include "analyse/sarbre_navigation.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "verifications/style/style_interne.h"

namespace {

bool EstMot(SArbre* n, NoMotFixe f) { return n && n->mot && n->mot->EstMotFixe(f); }

// A complement of node category 436 introduced by «par».
bool EstComplementParNominal(SArbre* d) {
  if (!d || d->DonneCategorie() != 436) return false;
  SArbre* i = d->DonneIntroducteur();
  return EstMot(i, MotFixeParPrep);
}

bool ADependantDroiteParNominal(SArbre* d) {
  for (std::uint16_t r : {62, 57})
    if (EstComplementParNominal(d->DonneDependantDroite(r))) return true;
  return false;
}

}  // namespace

// The result and `ignorer` are separate answers: `ignorer` is raised, never lowered, and can be
// raised while the function goes on and returns false, so the caller must clear it first and read
// it in both cases. The link's node must carry a word.
bool EstVerbeTerneExclu(ContexteAnalyse* contexte, const Maman& lien, bool* ignorer) {
  SArbre* n = lien.noeud;
  const Mot* w = n->mot;
  bool figee = false;
  SArbre* y = nullptr;
  SArbre* sujet = nullptr;
  IdPrisme prisme;
  if (EstTournureImpersonnelle(lien, &figee) || DonnePrismeTournureImpersonnelle(contexte, lien, &y, &sujet, &prisme))
    return true;
  // A fixed link raises `ignorer` without ending the search. «être» escapes this when its fixed
  // link leads to a subject of node category 122.
  if (n->AUnLienFige() || (w->EstMotFixe(MotFixeAvoir) && n->AUnLienIndicateur40())) {
    SArbre* s = n->DonneDependant(295);
    if (!(w->EstMotFixe(MotFixeEtreV) && s && s->DonneCategorie() == 122 && n->EstLienFigeVers(s))) *ignorer = true;
  }
  SArbre* p = NoeudParent(lien);
  if ((lien.indicateurs & kLienFige) && !(n->DonneCategorie() == 419 && EstMot(p, MotFixeAvoir))) {
    *ignorer = true;
    return true;
  }
  if (w->EstMotFixe(MotFixeAvoir) && n->ChercheDansDependantsDroite(ArbreEstAnOuMoisAvecDeterminantNumeral, true))
    return true;
  if (w->EstMotFixe(MotFixeEtreV)) {
    if (SArbre* d57 = n->DonneDependantDroite(57)) {
      SArbre* i = d57->DonneIntroducteur();
      if (d57->DonneCategorie() == 435 || (i && i->ATrait(1260))) return true;
    }
    if (SArbre* d50 = n->DonneDependantDroite(50);
        d50 && (ArbreEstTrait1002OuTrait3836(d50) || EstMot(d50, MotFixeIssu) || d50->ATrait(987)))
      return true;
  }
  if (w->EstMotFixe(MotFixeFaireV)) {
    if (n->DonneDependant(83)) return true;
    SArbre* o = n->DonneDependant(81);
    if (n->AUnLienIndicateur40() && (!o || !o->ATrait(4208))) return true;
  }
  // For «dire» the link's relation alone decides at this point: 180 and 81 keep the highlights,
  // and the search for a category 419 node below is not reached.
  if (w->EstMotFixe(MotFixeDire)) return lien.relation != 180 && lien.relation != 81;
  return ChercheDependantDroiteRecursif(n, ArbreEstCategNoeud419);
}

// On false the outputs may already have been touched: «il» with «être» sets `sujet` and then
// fails. They count only after true, and `y` is written only for «avoir».
bool DonnePrismeTournureImpersonnelle(ContexteAnalyse* contexte, const Maman& lien, SArbre** y, SArbre** sujet,
                                      IdPrisme* prisme) {
  SArbre* n = lien.noeud;
  const Mot* w = n->mot;
  if (!n->EstVerbe() || !w ||
      !(w->EstMotFixe(MotFixeAvoir) || w->EstMotFixe(MotFixeExister) || w->EstMotFixe(MotFixeFalloir) ||
        w->EstMotFixe(MotFixeEtreV)))
    return false;
  SArbre* s = contexte ? contexte->TrouveSujet(const_cast<Maman*>(&lien)) : n->DonneDependant(295);
  if (!s || !(s->ATraitSyntaxique(4) || n->ATraitSyntaxique(4))) return false;
  if (ArbreEstIlMasculinSingulier(s)) {
    *sujet = s;
    if (w->EstMotFixe(MotFixeExister) || w->EstMotFixe(MotFixeFalloir)) {
      *prisme = PrismeCadre(219);
      return true;
    }
    if (w->EstMotFixe(MotFixeAvoir)) {
      *y = n->ChercheDependantGaucheSelon(ArbreEstCategPronomPersonnelY, true);
      if (!*y) return false;
      *prisme = PrismeCadre(219);
      return true;
    }
    return false;
  }
  // «il» with «être» has already been turned away above, so this branch serves «être» with another
  // subject.
  if (!w->EstMotFixe(MotFixeEtreV) || n->EstDependantDroite50EtCategNoeudLieAdjectif51EtCondition()) return false;
  *prisme = PrismeCadre(219);
  return true;
}

// There are three outcomes: true for an impersonal turn, false with `figee` raised for a set one,
// and plain false otherwise. `figee` is never lowered, so it must start out false.
bool EstTournureImpersonnelle(const Maman& lien, bool* figee) {
  SArbre* n = lien.noeud;
  if (!n->EstVerbe()) return false;
  SArbre* p = NoeudParent(lien);
  // A verb with syntactic trait 4 goes straight through when its parent lacks the trait; when the
  // parent has it too, or the verb lacks it, a subject must pass the test.
  if (!n->ATraitSyntaxique(4) || (p && p->ATraitSyntaxique(4))) {
    SArbre* s = n->DonneDependant(295);
    if (!s || !n->EstMotIlEtGenreEgal1EtTraitSyntaxique4EtAutres(s)) return false;
  }
  if (n->ATrait(2656) || n->EstTrait2498OuTrait2497OuTrait2496()) {
    *figee = true;
    return false;
  }
  if (n->EstPeuImporteOuQueImporte(false, false)) return false;
  if (EstMot(n, MotFixeValoir) && n->DonneDependantGauche(57) && !n->DonneDependant(295)) return false;
  if (ArbreEstMotFaireVOuRefaire(n)) {
    SArbre* d50 = n->DonneDependantDroite(50);
    SArbre* d297 = n->DonneDependantDroite(297);
    if ((d50 && d50->ATrait(2136)) || (d297 && d297->mot && d297->mot->EstCategorie(69))) {
      *figee = true;
      return false;
    }
  }
  if (EstMot(n, MotFixeEtreV)) {
    SArbre* d297 = n->DonneDependantDroite(297);
    SArbre* d57 = n->DonneDependantDroite(57);
    if ((d297 && (ArbreEstMotHeureOuTrait1416(d297) || (d297->mot && d297->mot->EstCategorie(90)))) ||
        n->DonneDependantDroite(292) || (d57 && d57->ATrait(1057))) {
      *figee = true;
      return false;
    }
  }
  if (lien.relation == 147 && n->DonneDependantDroite(295)) {
    *figee = true;
    return false;
  }
  SArbre* gauche = n->DonneDependantGauche(295);
  // No subject on the left, or «il», gives an impersonal turn, except that «rester» is counted as
  // set even then: «il reste» raises `figee` and returns false.
  if ((!gauche || EstMot(gauche, MotFixeIl)) && !EstMot(n, MotFixeRester)) return true;
  *figee = true;
  return false;
}

// The order of the tests decides the class: 215 first, then 216, and only then the exclusions. A
// verb with a right dependent of relation 51 therefore gets 216 even when trait 2665 would have
// ruled it out.
bool DonnePrismeVerbeFaible(ContexteAnalyse*, const Maman& lien, IdPrisme* prisme) {
  SArbre* n = lien.noeud;
  if (!n->EstVerbeEtTraitSyntaxique1()) return false;
  bool classeA = n->DonneDependant(53) || n->DonneDependantDroite(88) ||
                 (n->EstCoordination() && static_cast<Coordonnant*>(n)->TrouveRelDistribuaySurMembres(88));
  if (!classeA && ADependantDroiteParNominal(n)) classeA = true;
  // A «par» group may hang from an infinitive rather than from the verb that governs it; it then
  // classes the governing verb as well.
  if (!classeA)
    if (SArbre* infinitif = n->ChercheDependantDroiteSelon(ArbreEstVerbeAvecMode16, true))
      classeA = infinitif->TrouveDependantDroiteDonnant(EstComplementParNominal, true) != nullptr;
  if (classeA) {
    *prisme = PrismeCadre(215);
    return true;
  }
  SArbre* s = n->DonneDependant(295);
  if (n->DonneDependantDroite(51) || (s && s->ATraitSyntaxique(4)) || n->ATrait(3575) || EstMot(n, MotFixeFaireV)) {
    *prisme = PrismeCadre(216);
    return true;
  }
  if (n->ATrait(2665) || (n->ATrait(2666) && n->ATrait(2669))) return false;
  if (n->EstVerbe() &&
      (ArbreEstConditionOuAutreLectureDeCategorieEtVerbeEtTraitSyntaxique1(n) ||
       (n->EstCoordination() && static_cast<Coordonnant*>(n)->ChercheUnMembre(
                                    ArbreEstConditionOuAutreLectureDeCategorieEtVerbeEtTraitSyntaxique1))))
    return false;
  const bool indefini = s && ArbreEstCategPronomIndefini133(s);
  *prisme =
      PrismeCadre(indefini || n->ATrait(2496) || n->ATrait(2497) || n->ATrait(2025) || n->ATrait(2026) ? 217 : 216);
  return true;
}

// ---- Gates of the word marks ----------------------------------------------------------------

namespace {

// True means the noun takes no marks. The order matters: an abbreviation is refused before a
// doubtful reading is let through. A noun that reaches the pairings of inflection and trait (1703
// with 3802, 1717 with 3803) and has neither is refused.
bool EstNomExcluDesMarques(const Maman& lien, SArbre* x) {
  if (x->mot && x->mot->EstAbreviation(true)) return true;
  if (x->EstLectureDouteuseOuTrait1226()) return false;
  if (EstMot(x, MotFixeAnnee) && x->DonneDependantDroite(45)) return true;
  if (x->ATrait(1343)) return false;
  bool f = true;
  if (x->AInfoFlexion(1703) && x->ATrait(3802))
    f = false;
  else if (x->AInfoFlexion(1717) && x->ATrait(3803))
    f = true;
  else
    return true;
  if (lien.relation == 61) return true;
  // Relation 122 is consulted only when relation 215 is absent, so a dependent of relation 215
  // settles this test even if its word is not of category 69.
  SArbre* d = x->DonneDependantGauche(215);
  if (!d) d = x->DonneDependantGauche(122);
  if (d && d->mot && d->mot->EstCategorie(69)) return true;
  return f && x->DonneDependant(199);
}

}  // namespace

bool AccepteMarquesMot(ContexteAnalyse* contexte, const Maman& lien, Mot* mot, bool option) {
  if (EstExcluDesMarques(lien, option)) return false;
  SArbre* n = lien.noeud;
  const std::uint16_t c = mot->DonneCategorie();
  switch (c) {
    case 68:
      return !n->ATrait(1212) && !mot->EstAdresseElectronique();
    case 45: {
      if (n->AInfoFlexion(1674) || n->EstMotPourMilleOuPourCentOuTrait1336() || n->DonneDependant(199) ||
          ((n->AInfoFlexion(1703) || n->AInfoFlexion(1717)) && EstNomExcluDesMarques(lien, n)) ||
          (lien.relation == 40 && n->MotADrapeauMorpho4(false)))
        return false;
      // Relation 40 is checked from both ends: above, the node as the flagged dependent, and here
      // the node whose right dependent carries the flag.
      SArbre* d40 = n->DonneDependantDroite(40);
      return !d40 || !d40->MotADrapeauMorpho4(false);
    }
    case 51:
      // Our nodes have no test of «grand» or «vieux» between a determiner and its noun.
      return !n->ATrait(1417) && !n->ATrait(2151);
    case 151:
    case 205:
    case 208: {
      if (n->EstMotDevoirVOuPouvoir()) return false;
      // Words other than «être» and «avoir» are accepted at once. For these two the impersonal
      // test decides: in «il y a», once it recognises the subject «il» and the «y», it answers
      // true and the verb takes no marks.
      if (!mot->EstMotFixe(MotFixeEtreV) && !mot->EstMotFixe(MotFixeAvoir)) return true;
      SArbre* y = nullptr;
      SArbre* sujet = nullptr;
      IdPrisme prisme;
      return !DonnePrismeTournureImpersonnelle(contexte, lien, &y, &sujet, &prisme);
    }
    default:
      return true;
  }
}

bool EstNomPropreOuPersonne(ContexteAnalyse*, const Maman& lien, Mot* mot) {
  SArbre* n = lien.noeud;
  if (mot->EstCategorie(68)) return true;
  // A word of category 45 passes here only with both traits and a capital; failing that, the
  // link's own test decides.
  if (mot->EstCategorie(45) && n->ATrait(1318) && n->ATrait(1127) && mot->CommenceParMajuscule()) return true;
  // The tests of proper-noun complements and of names after a head that
  // announces one are not written.
  bool trait = false, admis = false;
  return lien.TesteNomDuLien(mot, &trait, &admis, true);
}
