// The construction traits of a governing word (an adjective above all): the
// complement kinds its dictionary entry admits («capable de» + infinitive,
// «apte à», «sûr que»…), each trait's byte value being the likelihood of the
// construction. The check picks the trait that fits the complement, refuses
// without one and scales the weight by its likelihood.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_complements.h"
#include "analyse/coocs_partages.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_noms.h"
#include "analyse/predicats_positions_navigation.h"
#include "analyse/predicats_temps_dates_nombres.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_profil_auteur.h"
#include "constantes/table_mots_fixes.h"

namespace {

// PremierTrait lists this trait last wherever it appears, so a more specific trait of the head
// wins over it. VerifieConstructionComplement adds its own conditions on position and marks when
// it is the one chosen.
constexpr std::uint16_t kTraitConstructionGenerale = 2560;  // any prepositional complement

// A verb reading that may stand before the head: trait 2658, not made by the
// analyser (origins 1 to 5).
bool EstLectureVerbaleAdmise(Mot* m) {
  return m->EstCategorie(151, true) && m->ATrait(2658) && !m->EstOrigineEntre1Et5(false);
}

bool EstVirgule(Mot* m) { return m->DonneCategorie() == 184; }
bool EstConjonctionDeSubordination(Mot* m) { return m->DonneCategorie() == 174; }

bool EstMotNousVous(SArbre* n) {
  return EstMotDuNoeud(n, 1397) || EstMotDuNoeud(n, 1399) || EstMotDuNoeud(n, 1404) || EstMotDuNoeud(n, 1406);
}

// «lui» read also as category 149, or «nous», «ns», «vous», «vs».
bool EstPronomLuiNousVousNoeud(SArbre* n) {
  return (EstMotDuNoeud(n, 1394) && n->mot->AAutreLectureDeCategorie(149)) || EstMotNousVous(n);
}

// The head already has a pronominal complement (89) of the dependent's kind
// (406 nominal, 390 otherwise) that the dependent does not take up on its left.
bool AComplementPronominal(SArbre* tete, SArbre* dependant, bool nominal) {
  // A missing 89 dependent, one of the other kind, or one that is not such a pronoun answers false
  // and leaves the construction open. A matching one answers true unless the search also finds
  // such a pronoun among the dependent's own left dependants.
  SArbre* r89 = tete->DonneDependantDroite(89);
  if (!r89 || r89->DonneCategorie() != (nominal ? 406 : 390) || !EstPronomLuiNousVousNoeud(r89)) return false;
  return !dependant->ChercheDansDependantsGauche([](SArbre* n) { return EstPronomLuiNousVousNoeud(n); }, true, true);
}

// «nous» or «vous» introduced (390, 406, or 436 by «pour»), with only its introducers.
bool EstGroupeIntroduitNousVous(SArbre* n) {
  const std::uint16_t c = n->DonneCategorie();
  if (c != 390 && c != 406 && !(c == 436 && n->IntroducteurEstMot(1466))) return false;
  // A dependant under any other code means more than the bare pronoun and its introducers, and the
  // closing penalty of VerifieConstructionComplement then does not apply.
  return EstMotNousVous(n) && n->DependantsTousParmiCodes(false, {245, 249, 244});
}

// Walks the links depth first and skips empty ones. The node n itself is not tested, so a caller
// that cares about n must ask it separately.
bool ADescendantTrait8(SArbre* n) {
  for (int i = 0; i < n->nbLiens; ++i) {
    SArbre* d = n->liens[i].dependant;
    if (d && (d->ATraitSyntaxique(8) || ADescendantTrait8(d))) return true;
  }
  return false;
}

// The first of the traits the head has (0 when none).
std::uint16_t PremierTrait(SArbre* tete, std::initializer_list<std::uint16_t> traits) {
  // The list order is the priority: for {2537, 2536, 2560}, a head with both 2536 and 2560 gives
  // 2536. Callers rely on 0 meaning "none", so 0 must not be put in a list.
  for (std::uint16_t t : traits)
    if (tete->ATrait(t)) return t;
  return 0;
}

}  // namespace

// Each test is a ground for treating the dependent as something other than a construction of the
// head. The first that holds answers true, and VerifieConstructionComplement then refuses before
// it looks at any construction trait.
bool ContexteAnalyse::EstComplementHorsConstruction(SArbre* tete, SArbre* dependant) {
  const std::uint16_t c = dependant->DonneCategorie();
  if (EstMotDuNoeud(tete, 59) && tete->DonneNombreLex() == 1 && tete->DonneGenreLex() == 1 && c == 390) return true;
  if (tete->DonneDependantDroite(91)) return true;
  if (dependant->EstInfinitifAvecDependant268(tete)) return true;
  if (EstCategorieDansGroupe(c, 635) && EstFoisQuantifie(dependant)) return true;
  if (EstIntroduitParDependant25(dependant)) return true;
  if (c == 406 && EvalueComplementDeTemps(tete, dependant)) return true;
  if (tete->EstInfoFlexion1547EtCategNoeud403EtAutreLectureDeCategorie(dependant) ||
      ArbreEstMoisSansAutreDependant(dependant))
    return true;
  if (EstMotDuNoeud(tete, 66) && c == 419 && !tete->DonneDependantGauche(32)) return true;
  if (EstMotDuNoeud(tete, 193) && dependant->ATrait(3737)) return true;
  if (dependant->EstVerbe()) {
    if (dependant->DonneDependantGauche(26) && !dependant->DonneDependant(203)) return true;
    Mot* m = dependant->mot;
    // A verb reading of origin 1 to 5 is set aside, with two exceptions: origin 1 when
    // TesteLexieVerbale accepts it, and the fixed word MotFixeVoir.
    if (m && m->EstOrigineEntre1Et5(false) && (!m->EstOrigine1() || !TesteLexieVerbale(m)) &&
        !m->EstMotFixe(MotFixeVoir))
      return true;
    SArbre* r50 = dependant->DonneDependantDroite(50);
    if (c == 419 && r50) {
      // A 419 dependent with a right dependant 50 needs trait 4276 on the head. Even with it,
      // MotFixeEtreV is set aside when the word under 50 can also be read as category 205.
      if (!tete->ATrait(4276)) return true;
      if (EstMotDuNoeud(dependant, MotFixeEtreV) && r50->mot && r50->mot->AAutreLectureDeCategorie(205)) return true;
    }
  }
  return false;
}

// Answers whether the head admits the dependent. With `applique` it also adjusts the weight and
// sets categorieResultat; with `strict` any likelihood other than 128 refuses. Weight changes are
// made along the way and are not undone by a later refusal.
bool ContexteAnalyse::VerifieConstructionComplement(SArbre* tete, SArbre* dependant, bool applique, bool strict) {
  // 1.
  if (EstComplementHorsConstruction(tete, dependant)) return false;
  const std::uint16_t c = dependant->DonneCategorie();
  // 2. An adjective after a noun.
  if ((c == 423 || (dependant->IntroducteurEstMot(1466) && CommenceLaPhrase(tete))) &&
      ((tete->ATrait(974) && (!tete->ATrait(2532) || c != 423)) || tete->ATrait(3589)) &&
      tete->EstSansDependantPropre(false)) {
    // Reached by a head without dependants of its own. A probable noun just before it, with no
    // admitted verb reading there, refuses at once instead of trying the construction traits
    // below.
    if (tete->TrouveMotPrecedent(EstNomProbable) && !tete->TrouveMotPrecedent(EstLectureVerbaleAdmise)) return false;
    // Success here returns with category 470 and skips the traits, the likelihood and the closing
    // penalties. If the evaluation fails or a comma follows the dependent, control goes on to step
    // 3.
    if (EvalueAdjectifApresNom(tete, dependant, true, true) && !dependant->TrouveMotSuivant(EstVirgule)) {
      if (applique) categorieResultat = 470;
      return true;
    }
  }
  // 3. A dependent inside paired marks.
  if (!dependant->EstSansMarquesAppariees()) {
    // Within paired marks these categories, and any dependent with syntactic trait 53, are refused
    // outright. The other kinds stay possible at a lower weight.
    if (dependant->ATraitSyntaxique(53) || c == 344 || c == 345 || c == 346 || c == 450 || c == 451) return false;
    if (applique) {
      if (c == 389 || c == 404)
        DivisePoidsParDeux();
      else
        MultipliePoids(89);
    }
  }
  // 4. The construction trait of the dependent's kind.
  std::uint16_t g = 0;
  // Tells "accepted without a trait" from "no trait found", since g is 0 in both cases and the
  // test after the selection must refuse only the second.
  bool sansVraisemblance = false;
  if (c == 137 || c == 403) {
    g = PremierTrait(tete, {2537, 2536, 2560});
  } else if (c == 139) {
    g = PremierTrait(tete, {2539, 2538, 2469});
  } else if (c == 450) {
    g = PremierTrait(tete, {2482, 2509});
    if (g == 2509) PropageTrait(this, 105, tete);
  } else if (c == 451) {
    // With a single candidate, PremierTrait serves as a plain test that yields 2483 or 0. The
    // trait is then read as an integer, and value 2339 with verbal traits 1 costs weight.
    g = PremierTrait(tete, {2483});
    if (g && applique && dependant->DonneTraitsVerbaux() == 1 && tete->DonneValeurTraitEntier(2483) == 2339)
      MultipliePoids(108);
  } else if (c == 151 || c == 705) {
    const bool habilete = EstHabiletePasMaxEtOptionSansBit2(contextePerso);
    // This case comes first because it does not depend on the personal context's options, while
    // the next two need `habilete`. Those two also give way when the head already holds a matching
    // pronominal complement.
    if (dependant->DonneTraitsVerbaux() == 16 && tete->ATrait(2525)) {
      g = 2525;
    } else if (habilete && ArbreEstTrait2532OuTrait2467(tete) && !AComplementPronominal(tete, dependant, true)) {
      g = tete->ATrait(2532) ? 2532 : 2467;
    } else if (habilete && ArbreEstTrait2529OuTrait2474(tete) && !AComplementPronominal(tete, dependant, false)) {
      g = tete->ATrait(2529) ? 2529 : 2474;
    } else {
      // Without any of those traits, words 236 and 46 are the only heads still considered. Trait
      // 11 must then be on the dependent, or on a left dependant that starts at the same position
      // and has no trait 8 below it, and trait 90 must propagate. The acceptance carries no
      // likelihood.
      if (!EstMotDuNoeud(tete, 236) && !EstMotDuNoeud(tete, 46)) return false;
      const bool trait11 = dependant->ATraitSyntaxique(11) || dependant->ChercheDansDependantsGaucheAvec(
                                                                  [](SArbre* n, SArbre* o) {
                                                                    return n->DonneDebut() == o->DonneDebut() &&
                                                                           n->ATraitSyntaxique(11) &&
                                                                           !ADescendantTrait8(n);
                                                                  },
                                                                  dependant, false, false);
      if (!trait11 || !PropageTrait(this, 90, tete)) return false;
      sansVraisemblance = true;
    }
  } else {
    // The remaining categories depend on their introducer, so a dependent without one is refused.
    // For the others the selection method fills g and may accept while leaving it at 0.
    SArbre* introducteur = dependant->DonneIntroducteur();
    if (!introducteur || !ChoisitTraitConstructionIntroduit(tete, dependant, introducteur, c, &g, applique))
      return false;
    sansVraisemblance = g == 0;
  }
  // Stops the directly handled categories whose traits the head lacks. The introduced ones do not
  // stop here, because sansVraisemblance was set for them whenever g stayed 0.
  if (!sansVraisemblance && g == 0) return false;
  // 5. The likelihood of the construction.
  if (!sansVraisemblance) {
    // 128 is the full likelihood and leaves the weight as it is, so the scaling below is skipped
    // for it.
    const std::uint8_t v = tete->DonneValeurTraitOctet(g);
    if (v != 128) {
      if (strict) return false;
      if (applique) {
        // The value goes through a whole percentage, and both steps round down: 64 gives 50 and
        // then 64 again, while 100 gives 78 and then 99. The highest byte, 255, gives 199 and then
        // 254, so the cast cannot overflow.
        const int p = static_cast<int>(v * 100.0 / 128);
        MultipliePoids(static_cast<std::uint8_t>(p * 128 / 100));
      }
    }
    if (g == kTraitConstructionGenerale) {
      // The general trait holds only for a dependent that touches the head: its start must equal
      // the end of the head's own word, so anything placed between them refuses. Paired marks,
      // tolerated in step 3, are not tolerated here.
      if (dependant->ATraitSyntaxique(53) || !dependant->EstSansMarquesAppariees() || !tete->mot ||
          dependant->DonneDebut() != tete->mot->DonneFin())
        return false;
      // The general trait says little about the construction, so the weight is halved unless the
      // dependent is a place or time complement or a subordinating conjunction precedes the head.
      if (applique && !EstComplementDeLieuSimple(dependant) && !EstComplementDeTempsOuLieu(dependant) &&
          !tete->TrouveMotPrecedent(EstConjonctionDeSubordination))
        DivisePoidsParDeux();
    }
  }
  // 6. The result category.
  if (applique) {
    // These five traits give the common category 353. Any other choice, including g at 0, keeps
    // the head's category, with 240 turned into 241.
    if (g == 2466 || g == 2467 || g == 2468 || g == 2469 || g == 2474)
      categorieResultat = 353;
    else
      categorieResultat = tete->DonneCategorie() == 240 ? 241 : tete->DonneCategorie();
  }
  // 7. Closing penalties.
  if (dependant->ATraitSyntaxique(7) && ACategorieDeMot(dependant->DonneIntroducteur(), 154))
    traitsABloquer.Mets(MasqueTrait(7), true);
  if (applique && EstGroupeIntroduitNousVous(dependant) &&
      dependant->TrouveMotSuivant([](Mot* m) { return m->DonneCategorie() == 208 && TesteLexieVerbale(m); }))
    DivisePoidsParDeux();
  // The indicators returned with the 150 dependant must both be clear. The determiner needs only
  // bit 2 in its number, whereas the 150 dependant must have exactly 2: a value of 3 satisfies the
  // first test and refuses at the second.
  if (c == 406 && EstMotDuNoeud(dependant, 744) && tete->ATrait(2570)) {
    bool i1 = false, i2 = false;
    SArbre* r150 = dependant->DonneDependantDroiteEtIndicateurs(150, &i1, &i2);
    SArbre* det = dependant->DonneDependantGauche(122);
    if (r150 && !i1 && !i2 && det && ACategorieDeMot(det, 69) && (det->DonneNombreLex() & 2)) {
      if (r150->DonneNombreLex() != 2) return false;
      if (applique) DivisePoidsParDeux();
    }
  }
  if (applique && dependant->EstVerbe() &&
      dependant->ChercheDansDependantsDroite([](SArbre* n) { return n->DonneCategorie() == 313; }, true))
    MultipliePoids(96);
  if (c == 406) {
    SArbre* r25 = tete->DonneDependant(25);
    if (EstMotDuNoeud(r25, 293)) return false;
  }
  return true;
}

// False refuses the dependent. True with *t at 0 accepts it without a likelihood, so the caller
// must set *t to 0 beforehand, as several paths return without writing it.
bool ContexteAnalyse::ChoisitTraitConstructionIntroduit(SArbre* tete, SArbre* dependant, SArbre* introducteur,
                                                        std::uint16_t c, std::uint16_t* t, bool applique) {
  const bool groupe635 = EstCategorieDansGroupe(dependant->DonneCategorie(), 635);
  if (!groupe635 && c != 431 && c != 345 && !EstMotDuNoeud(introducteur, 1438)) {
    switch (c) {
      case 404:
        if (tete->ATrait(2536))
          *t = 2536;
        else if (tete->ATrait(kTraitConstructionGenerale) && ArbreEstMotFaconOuManiere(dependant))
          *t = kTraitConstructionGenerale;
        else
          return false;
        // Takes 27/32 of the weight, the product being formed in int before the shift: 128 gives
        // 3456 and then 108. The result stays below the old weight and fits the byte again.
        if (applique && EstLocutionNominaleFigee(dependant)) poids = static_cast<std::uint8_t>(27 * poids >> 5);
        return true;
      case 417:
        *t = PremierTrait(tete, {2537, 2536, 2570});
        return true;
      case 416:
        *t = PremierTrait(tete, {2537, 2536});
        return true;
      default:
        break;
    }
    // Group 633 and categories 344 and 428 leave this block for the trait choice of section 3. The
    // switch inside therefore sees only what is left.
    if (!EstCategorieDansGroupe(dependant->DonneCategorie(), 633) && c != 344 && c != 428) {
      switch (c) {
        case 389:
          *t = PremierTrait(tete, {2538, kTraitConstructionGenerale});
          if (EstComplementNuSansRegime(dependant) && ArbreEstNomTrait2529Plein(tete)) MultipliePoids(96);
          return true;
        case 400:
        case 401:
          *t = PremierTrait(tete, {2539, 2538, 2469});
          return true;
        case 419:
          // One of the two traits is required here, and 2529 takes precedence when the head has
          // both. Co-occurrence flag 2 together with trait 2510 or 2509 then lowers the weight.
          if (!ArbreEstTrait2529OuTrait2474(tete)) return false;
          *t = tete->ATrait(2529) ? 2529 : 2474;
          if (applique && dependant->ACoocDrapeau(2) && (dependant->ATrait(2510) || dependant->ATrait(2509)))
            poids = static_cast<std::uint8_t>(27 * poids >> 5);
          return true;
        case 423:
        case 430:
          // Three attempts in order: the adjective's own traits at full weight, the traits 2529
          // and 2474 at 27/32 if the options allow it, then the evaluation after a noun for heads
          // with trait 974, which leaves *t unset.
          if (ArbreEstTrait2532OuTrait2467(tete)) {
            *t = tete->ATrait(2532) ? 2532 : 2467;
            return true;
          }
          if (EstHabiletePasMaxEtOptionSansBit2(contextePerso) && ArbreEstTrait2529OuTrait2474(tete)) {
            *t = tete->ATrait(2529) ? 2529 : 2474;
            if (applique) poids = static_cast<std::uint8_t>(27 * poids >> 5);
            return true;
          }
          return tete->ATrait(974) && EvalueAdjectifApresNom(tete, dependant, false, true);
        case 433:
        case 435:
          if (EstMotDuNoeud(introducteur, 1466)) {
            if (tete->ATrait(2528) || tete->ATrait(2468)) {
              *t = tete->ATrait(2528) ? 2528 : 2468;
              return true;
            }
            // Without trait 2528 or 2468, the head is still accepted when its left dependant 25 is
            // word 439 or 291. No trait is stored, so no likelihood applies.
            SArbre* r25 = tete->DonneDependantGauche(25);
            return EstMotDuNoeud(r25, 439) || EstMotDuNoeud(r25, 291);
          }
          if (EstMotDuNoeud(introducteur, 1433) && tete->ATrait(2466)) {
            *t = 2466;
            return true;
          }
          return false;
        default:
          if (EstCategorieDansGroupe(dependant->DonneCategorie(), 636) || c == 346 || c == 446 || c == 447 || c == 448)
            return ChoisitTraitConstructionPrepositionnelle(tete, dependant, introducteur, t, applique);
          return false;
      }
    }
    // 3. Groups 633, 344 and 428.
    if (applique && dependant->DonneCategorie() == 390 && dependant->EstNomDeNombreAvecDeterminant())
      MultipliePoids(44);
    *t = PremierTrait(tete, {2539, 2469});
    return true;
  }
  // 4. Group 635, 431, 345 and «d'avec».
  SArbre* r20 = tete->DonneDependantGauche(20);
  SArbre* det = dependant->DonneDependantGauche(122);
  // This combination is accepted before any trait is looked up, so *t keeps the caller's 0.
  // Otherwise 2570 is preferred to 2537.
  if (tete->ATrait(433) && dependant->AInfoFlexionSauf(1703) && (EstMotDuNoeud(r20, 262) || EstMotDuNoeud(r20, 382)) &&
      det && det->EstQuantifiantPluriel())
    return true;
  *t = PremierTrait(tete, {2570, 2537});
  if (applique && dependant->EstCategNoeud406EtCategPronomPersonnel109EtNombreBit2EtAutres() &&
      tete->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->DonneCategorie() == 129 && m->ATrait(2537); },
                                     nullptr))
    MultipliePoids(51);
  return true;
}

// Dispatches on the introducer's word. Once a word matches, its own branch decides and the closing
// rules for other introducers are not tried, so a new word needs its test above them.
bool ContexteAnalyse::ChoisitTraitConstructionPrepositionnelle(SArbre* tete, SArbre* dependant, SArbre* introducteur,
                                                               std::uint16_t* t, bool applique) {
  const bool nominal = dependant->EstCategNominalePourPreposition(false);
  const bool nu = !dependant->EstConditionEtTrait1127(false);
  // Writes *t only on success, so a failed attempt leaves it clean for the next one, as with word
  // 1433, which tries 2543 and then 2561.
  auto exige = [&](std::uint16_t trait) {
    if (!tete->ATrait(trait)) return false;
    *t = trait;
    return true;
  };
  // The specific trait, else the general one; a head with neither admits no
  // such complement.
  auto sinonGenerale = [&](std::uint16_t trait) {
    if (tete->ATrait(trait)) {
      *t = trait;
      return true;
    }
    if (!tete->ATrait(kTraitConstructionGenerale)) return false;
    *t = kTraitConstructionGenerale;
    return true;
  };
  // The two-trait choice f / g.
  auto choix = [&](std::uint16_t f, std::uint16_t g) {
    // A nominal dependent is judged on f and a `nu` one on g, each with the general trait as
    // fallback. A head that has only 4196 therefore refuses a nominal dependent after word 1435.
    if (nominal) return sinonGenerale(f);
    if (nu) return sinonGenerale(g);
    *t = tete->ATrait(f) ? f : tete->ATrait(g) ? g : kTraitConstructionGenerale;
    // The last fallback stores the general trait without checking that the head has it. Callers
    // must first make sure with aUn that one of the three traits is there.
    return true;
  };
  auto aUn = [&](std::initializer_list<std::uint16_t> traits) { return PremierTrait(tete, traits) != 0; };
  Mot* i = introducteur->mot;
  if (!i) return false;
  if (i->EstMotFixe(static_cast<NoMotFixe>(567)) || i->EstMotFixe(static_cast<NoMotFixe>(569))) return exige(2561);
  if (i->EstMotFixe(static_cast<NoMotFixe>(574))) return exige(2541);
  if (i->EstMotFixe(static_cast<NoMotFixe>(573))) return exige(2542);
  if (i->EstMotFixe(static_cast<NoMotFixe>(1433))) {
    if (exige(2543)) return true;
    return tete->ATrait(2561) && dependant->AInfoFlexion(1645) && exige(2561);
  }
  if (i->EstMotFixe(static_cast<NoMotFixe>(1434))) return exige(2544);
  if (i->DonneCategorie() == 154) {
    // «comme».
    if (nominal) return tete->DonneCategorie() != 240 && tete->DonneCategorie() != 241;
    if (!dependant->EstConditionSaufTrait1127()) return true;
    if (dependant->DonneDependantGauche(252)) return false;
    if (exige(4216)) return true;
    if (!applique) return false;
    MultipliePoids(108);
    return true;
  }
  if (i->EstMotFixe(static_cast<NoMotFixe>(1435))) return aUn({2547, 4196, 2560}) && choix(2547, 4196);
  if (i->EstMotFixe(static_cast<NoMotFixe>(1439))) return sinonGenerale(2548);
  if (i->EstMotFixe(static_cast<NoMotFixe>(1443))) return sinonGenerale(2550);
  if (i->EstMotFixe(static_cast<NoMotFixe>(1445))) {
    if (!aUn({2552, 2551, 2560})) return false;
    if (nominal) return aUn({2552, 2560}) && sinonGenerale(2552);
    return choix(2552, 2551);
  }
  if (i->EstMotFixe(static_cast<NoMotFixe>(1447))) {
    if (tete->ATrait(2553)) {
      // A preceding noun with the same trait refuses outright, without falling back to the general
      // trait. That fallback is kept for heads that lack 2553.
      if (tete->TrouveMotPrecedent(EstCategNom45EtTrait2553)) return false;
      *t = 2553;
      return true;
    }
    return exige(kTraitConstructionGenerale);
  }
  if (i->EstMotFixe(static_cast<NoMotFixe>(1448))) return sinonGenerale(2561);
  if (i->EstMotFixe(static_cast<NoMotFixe>(1461))) {
    if (!aUn({2562, 2563, 2560})) return false;
    if (nominal) return aUn({2562, 2560}) && sinonGenerale(2562);
    return choix(2562, 2563);
  }
  if (i->EstMotFixe(static_cast<NoMotFixe>(1466)) || i->ATrait(3476) || i->ATrait(1245)) {
    // Tried before the traits: a head that opens the sentence may be accepted as an adjective
    // evaluated against a noun, with *t left at 0. If that fails, the trait choice still runs.
    if ((tete->ATrait(974) || tete->ATrait(3589)) && CommenceLaPhrase(tete) &&
        EvalueAdjectifApresNom(tete, dependant, false, true))
      return true;
    if (!aUn({2565, 2564, 2560})) return false;
    if (nominal) return sinonGenerale(2565);
    if (nu) return sinonGenerale(2564);
    *t = PremierTrait(tete, {2565, 2564, 2560});
    return true;
  }
  if (i->EstMotFixe(static_cast<NoMotFixe>(1472))) return aUn({2567, 2566, 2560}) && choix(2567, 2566);
  if (i->EstMotFixe(static_cast<NoMotFixe>(1474))) return aUn({3543, 2560}) && sinonGenerale(3543);
  // 7. Other introducers.
  if (!tete->EstSansDependantPropre(false) ||
      tete->AAutreLectureMemeEtendue(
          [](Mot* m, void*) { return m->DonneCategorie() == 45 && m->DonneInfoFlexion(1645); }, nullptr))
    return false;
  // From here the head is known to have no dependants of its own. At the start of the sentence it
  // is accepted, at a lower weight when it has no other reading of the same extent.
  if (CommenceLaPhrase(tete)) {
    if (!tete->AAutreLectureMemeEtendue([](Mot*, void*) { return true; }, nullptr)) MultipliePoids(96);
    return true;
  }
  // Elsewhere the group must stand apart: a comma before the head or syntactic trait 21, trait
  // 2034 on the head, and the sentence end or a comma after the dependent.
  return (tete->TrouveMotPrecedent(EstVirgule) || tete->ATraitSyntaxique(21)) && tete->ATrait(2034) &&
         (dependant->TermineLaPhrase(this) || dependant->TrouveMotSuivant(EstVirgule));
}
