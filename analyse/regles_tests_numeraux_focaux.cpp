// Rule tests of gender doublets (relation 14), presented nuclei (15, 59),
// compound numerals (16), modifiers of adjectives, verbs and adverbs (17 to
// 20), focus and incidental adverbs (21, 22), adverbs after a noun (23) and
// repeated words (24).
#include "analyse/regles_tests.h"

#include "analyse/controles.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_noeuds.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"

namespace {

// Reads the node's own category, whereas ACategorieDeMot reads the head word's; the two can
// differ. The node must not be null, unlike with the shared helpers.
bool DansGroupe(SArbre* n, std::uint16_t groupe) { return EstCategorieDansGroupe(n->DonneCategorie(), groupe); }

bool EstVirgule(Mot* m) { return m->EstCategorie(184); }
bool EstCategorie157(Mot* m) { return m->EstCategorie(157); }

// The dependent stands where the other starts.
bool FinitOuCommence(SArbre* n, SArbre* autre) { return n->DonneFin() == autre->DonneDebut(); }

// A dependant of relation 70 on either side.
bool ARelation70(SArbre* n) { return n->DonneDependant(70) != nullptr; }

// The verb-form incise «dit-il» (node category 435 or 151).
bool EstIncise(SArbre* n) { return n->DonneCategorie() == 435 || n->DonneCategorie() == 151; }

// The result categories of a focus adverb after its group: 500/502, or
// 501/503 after a coordinating conjunction 157; false refuses on traits 1027
// and 3495 without 1026.
bool ChoisitCategorieFocaleApres(ContexteAnalyse* c, SArbre* tete, SArbre* adverbe) {
  // The trait refusal applies only when no conjunction precedes the head. On refusal the result
  // category is left untouched; on success it is always set, replacing a value the caller chose
  // earlier.
  const bool groupe632 = DansGroupe(tete, 632);
  if (MotAvantEst(tete, EstCategorie157)) {
    c->categorieResultat = groupe632 ? 501 : 503;
  } else {
    if ((adverbe->ATrait(1027) || adverbe->ATrait(3495)) && !adverbe->ATrait(1026)) return false;
    c->categorieResultat = groupe632 ? 500 : 502;
  }
  if (EstMotDuNoeud(adverbe, 419)) c->MultipliePoids(102);
  return true;
}

}  // namespace

// ---- Relations 14, 15 and 16 --------------------------------------------------------------------------

bool RegleDoubletDeGenre(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!c->EstDoubletDeGenre(tete, dependant, true)) return false;
  // The doublet takes the category of its second member, not that of the head.
  c->categorieResultat = dependant->DonneCategorie();
  return true;
}

bool RegleNoyauPresente(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (RefuseElementPresente(c, tete, dependant)) return false;
  if (DansGroupe(dependant, 631)) {
    // A right dependant 64 or 65 of the head that stands directly before the presented element can
    // refuse the pair, if the two together meet the property test.
    for (std::uint16_t r : {64, 65}) {
      SArbre* x = tete->DonneDependantDroite(r);
      if (x && x->EstImmediatementAvant(dependant, false) && EstProprieteEtCondition(c, dependant, x, false))
        return false;
    }
  }
  // The pair is also refused when a right dependant of the head satisfies EstDependantVerbalAdmis;
  // the presented element travels through the untyped pointer as the nucleus for that test.
  return VerifiePaireAvecVerbe(c, tete, dependant) &&
         !tete->ADependantDroiteAvecDonneeEtRelation(
             [](SArbre* x, void* noyau, std::uint16_t) {
               return EstDependantVerbalAdmis(x, static_cast<SArbre*>(noyau));
             },
             dependant, true);
}

bool EstDependantVerbalAdmis(SArbre* x, SArbre* noyau) {
  // Trait 1058 settles the answer alone: a null nucleus passes, a given one must have no right
  // dependant 150. Without the trait, the word must be «aussi» with «être» or «avoir» as the word
  // before.
  if (x->ATrait(1058)) return !noyau || !noyau->DonneDependantDroite(150);
  return EstMotDuNoeud(x, MotFixeAussi) && x->TrouveMotPrecedent([](Mot* m) {
           return m->EstMotFixe(MotFixeEtreV) || m->EstMotFixe(MotFixeAvoir);
         }) != nullptr;
}

bool RegleNombresComposes(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (tete->RefuseNombreAjoute(dependant)) return false;
  const std::int64_t a = DonneValeurNumerale(tete), b = DonneValeurNumerale(dependant);
  // The head needs a value of at least 1. The added number may have none if it has trait 1222, at
  // the cost of a weight change; its value below 1 then still satisfies the comparison that
  // follows.
  if (a < 1 || b < 1) {
    if (!dependant->ATrait(1222) || a < 1) return false;
    c->MultipliePoids(96);
  }
  // The added number must be strictly smaller: 20 then 5 passes, 5 then 20 or 20 then 20 does not.
  if (b >= a) return false;
  // For these two categories, 12 with the allowed dependants gets 115, 25 gets 44, and 1 or 11
  // leaves the weight alone.
  if (dependant->DonneCategorie() == 547 || dependant->DonneCategorie() == 548) {
    if (!dependant->DependantsTousParmiCodes(false, {166, 16}) || b < 1 || b > 19)
      c->MultipliePoids(44);
    else if (b != 1 && b != 11)
      c->MultipliePoids(115);
  }
  const bool et = dependant->DonneDependantGauche(166) != nullptr;
  const bool multiplie = tete->DonneDependantGauche(202) != nullptr;
  bool etape8 = false;
  if (!et) {
    // Without «et», 10 combines with 7, 8 and 9 («dix-sept») and returns at once; the other heads
    // below 20 combine with nothing.
    if (a == 10) return b >= 7 && b <= 9;
    if (a < 20) return false;
  } else if (a != 60) {
    // With «et» and an added number other than 1, 40 and 5 continue at weight 76, 20 and 5 at 38,
    // and 10 is refused. A multiplied head returns here and passes only if it is 80. A head of 60
    // skips this block, which leaves «soixante et onze» to the tests below.
    if (b != 1) {
      if (a == 10) return false;
      if (multiplie) return a == 80;
      if (a > 30) {
        c->MultipliePoids(76);
        etape8 = true;
      } else {
        c->MultipliePoids(38);
        if (a < 20) return false;
      }
    } else if (a == 10 || a < 20) {
      return false;
    }
  }
  if (!etape8 && b == 1) {
    // Adding 1 is always accepted from here; only the weight varies. «Vingt et un» and
    // «quatre-vingt-un» keep theirs, «vingt-un» gets 76 and «quatre-vingt et un» 89. From 100 up,
    // «et» costs 96 except after 1000, and a missing «et» costs 96 above 9999 unless the number
    // ends the sentence.
    if (a < 100) {
      if (multiplie && et)
        c->MultipliePoids(89);
      else if (!multiplie && !et)
        c->MultipliePoids(76);
    } else if ((et && a != 1000) || (!et && a > 9999 && !dependant->TermineLaPhrase(c))) {
      c->MultipliePoids(96);
    }
    return true;
  }
  if (b < 10) return true;
  // From 10 up, the added number needs a head that allows it: 60 and 12 pass, 80 and 12 pass if 80
  // is built by multiplication, 20 and 12 fall through to the final refusal.
  if (a == 60) return b < 20;
  if (a == 80) return multiplie && b < 20;
  if (a > 99) {
    if (EstMotDuNoeud(tete, 1367)) return !EstMotDuNoeud(dependant, 1367);
    // Large heads take up to 999, or any smaller number if they are of category 76: 2000 and 500
    // pass, 2000 and 1500 need that category.
    return ACategorieDeMot(tete, 76) || b < 1000;
  }
  return false;
}

// ---- Relations 17 to 20: modifiers --------------------------------------------------------------------

bool RegleAdjectifApresAdjectif(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (tete->RefuseAdjectifDAdjectif(dependant)) return false;
  if (dependant->AInfoFlexion(1547)) return true;
  // With trait 998, the weight is spared if no noun is found on the left, if the noun has no link
  // 255 with the adjective, or if it is word 859. A linked noun leads to the adjustment below, as
  // does the absence of the trait.
  if (dependant->ATrait(998)) {
    Mot* nom =
        tete->mot ? tete->mot->TrouveMotAGauche([](Mot* m) { return m->EstCategorie(45); }, false, false) : nullptr;
    if (!nom || !dependant->mot || !AMotLie(nom, dependant->mot, 255) || nom->EstMotFixe(859)) return true;
  }
  c->MultipliePoids(51);
  return true;
}

bool RegleAdverbeDevantVers(ContexteAnalyse*, SArbre* tete, SArbre* adverbe) {
  SArbre* introducteur = tete->DonneIntroducteur();
  // This also stops a null introducer, which the lines below dereference.
  if (!EstMotDuNoeud(introducteur, 1474)) return false;
  if (adverbe->ATrait(1016) && adverbe->EstSansDependantPropre(false) &&
      adverbe->EstImmediatementAvant(introducteur, false))
    return true;
  return adverbe->EstCoordinationPlusMoins() && adverbe->DonneFin() == introducteur->DonneDebut();
}

bool RegleComparatifDeVerbe(ContexteAnalyse* c, SArbre* verbe, SArbre* adverbe) {
  // The trait is blocked before any test, so the context is changed even when the rule refuses.
  c->BloqueTrait(17);
  // For a node of category 35 the word to judge is its left dependant 20, not the node itself;
  // without one the rule refuses. The later trait, penalty and clause checks all use this word.
  SArbre* x = adverbe->DonneCategorie() == 35 ? adverbe->DonneDependantGauche(20) : adverbe;
  if (!x || (adverbe->DonneCategorie() == 286 && !adverbe->DonneDependantDroite(27)) || adverbe->ATraitSyntaxique(20) ||
      MotApresEst(adverbe, EstVirgule) || adverbe->DonneDependantDroite(147) || adverbe->DonneDependantDroite(149))
    return false;
  if (adverbe->mot && adverbe->mot->EstOrigineEntre1Et5(true) && EstMotDuNoeud(adverbe, 432) && EstMotDuNoeud(x, 262))
    return false;
  c->PenalisePlusProportionnel(verbe, x);
  return x->ATrait(1054) && (x->EstSansDependantPropre(false) || x->DonneCategorie() == 286) && !ARelation70(verbe) &&
         RegleIntroducteurDeProposition(c, verbe, x);
}

bool RegleComparatifDevantAdjectif(ContexteAnalyse* c, SArbre* tete, SArbre* adverbe) {
  if (tete->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstMotFixe(375); }, nullptr)) return false;
  if (!EstMotDuNoeud(adverbe, 262) && !EstMotDuNoeud(adverbe, 382) && !EstMotDuNoeud(adverbe, 296)) return false;
  // The adverb may not open the sentence or follow a comma, and the adjective must be bare. If the
  // adjective does not end the sentence, the pair is kept with an adjusted weight.
  if (!adverbe->DependantsTousParmiCodes(false, {25}) || !tete->EstSansDependantPropre(true) ||
      CommenceLaPhrase(adverbe) || MotAvantEst(adverbe, EstVirgule))
    return false;
  if (!tete->TermineLaPhrase(c)) c->MultipliePoids(108);
  return true;
}

bool RegleAdverbeDevantAdverbe(ContexteAnalyse* c, SArbre* tete, SArbre* adverbe) {
  if (!tete->EstAdverbeCombinableAvec(adverbe)) return false;
  if (EstMotDuNoeud(adverbe, 420) && adverbe->EstDebutOuApresSeparateur(true) && !tete->TermineLaPhrase(c))
    c->MultipliePoids(76);
  if (tete->ATrait(1025) && ACategorieDeMot(adverbe, 35) && !EstMotDuNoeud(adverbe, 305) &&
      !EstMotDuNoeud(adverbe, 438))
    c->MultipliePoids(102);
  // This refusal comes after two possible weight changes, so false does not mean that the weight
  // is intact.
  if (EstMotDuNoeud(adverbe, 323) && !tete->EstAdverbeSelonRegion()) return false;
  // «Non» before an adverb other than words 271 and 272 makes a group of category 530, without the
  // formula test that chooses between 720 and the head's category.
  if (adverbe->DonneCategorie() != 38 && EstMotDuNoeud(adverbe, 387) && !EstMotDuNoeud(tete, 271) &&
      !EstMotDuNoeud(tete, 272)) {
    c->categorieResultat = 530;
    return true;
  }
  c->categorieResultat = c->VerifieFormuleAdverbeSeule(tete, adverbe) ? 720 : tete->DonneCategorie();
  return true;
}

bool RegleSiBienQue(ContexteAnalyse*, SArbre* tete, SArbre* adverbe) {
  // Both words must be bare, and «que» must follow «bien» directly: «si bien travaillé que» is
  // refused. Requiring «si» at the start or after a comma keeps the degree reading «il joue si
  // bien que» out.
  return EstMotDuNoeud(tete, 305) && tete->EstSansDependantPropre(false) && EstMotDuNoeud(adverbe, 420) &&
         adverbe->EstSansDependantPropre(false) && MotApresEst(tete, [](Mot* m) { return m->EstCategorie(170); }) &&
         ArbreEstDebutOuApresVirgule(adverbe);
}

// ---- Relation 21: focus and incidental adverbs --------------------------------------------------------

bool RegleFocalisationQuantifiee(ContexteAnalyse* c, SArbre* tete, SArbre* adverbe) {
  // An incise is not a modifier, so it skips VerifieAdverbeModifieur and answers to the
  // verb-of-saying test instead; the quantified group is required either way.
  if (EstIncise(adverbe)) return adverbe->EstDireAvecIncise(false) && AnalyseGroupeQuantifieSimple(c, tete, true, true);
  return AnalyseGroupeQuantifieSimple(c, tete, true, true) && c->VerifieAdverbeModifieur(tete, adverbe, true);
}

bool RegleExplicationDevantGroupe(ContexteAnalyse*, SArbre*, SArbre* conjonction) {
  return ArbreEstMotPrecedentCategVirgule(conjonction) && conjonction->EstSansDependantPropre(false);
}

bool RegleRestrictifAvecPas(ContexteAnalyse*, SArbre* tete, SArbre* pas) {
  SArbre* premier = nullptr;
  // The exclusive test decides by its return value; the node it writes to is not read afterwards.
  return tete->EstSansDependantPropre(false) && EstMotDuNoeud(pas, 271) && pas->DonneDependant(162) &&
         pas->DonneDependantExclusif(162, &premier, false);
}

bool RegleIncidenteTrait3556(ContexteAnalyse*, SArbre*, SArbre* dependant) { return dependant->ATrait(3556); }

bool RegleAdverbeFocalDevantGroupe(ContexteAnalyse* c, SArbre* tete, SArbre* adverbe) {
  const std::uint16_t cat = tete->DonneCategorie();
  if (cat == 45) {
    if (tete->ATrait(2135) || CommenceLaPhrase(adverbe)) return false;
    if (!ACategorieDeMot(adverbe, 21) && !EstMotDuNoeud(adverbe, 387)) return false;
  }
  // A coordination passes on only if its dependant 3 exists, is not a comma and lacks syntactic
  // trait 27. A node that is not a coordination must be of the «au cas par cas» kind.
  if (cat == 383) {
    if (tete->EstCoordination()) {
      SArbre* coordonnant = tete->DonneDependant(3);
      if (!coordonnant || ACategorieDeMot(coordonnant, 184) || coordonnant->ATraitSyntaxique(27)) return false;
    } else if (int pluriel = 0; !tete->EstAuCasParCas(&pluriel)) {
      return false;
    }
  }
  if (cat == 133) {
    SArbre* g162 = adverbe->DonneDependantGauche(162);
    if (!EstMotDuNoeud(adverbe, 271) || !ACategorieDeMot(g162, 167)) return false;
  }
  // An adverb of trait 1052 that touches the head (ending at 4 where the head starts at 4) and can
  // modify it is refused here as a focus adverb.
  if (adverbe->ATrait(1052)) {
    if (FinitOuCommence(adverbe, tete) && c->EstModifiableParAdverbe(tete, adverbe, true)) return false;
    if (EstMotDuNoeud(adverbe, 419)) c->MultipliePoids(102);
  }
  // Accepting here bypasses the comma, incise and modifier tests below, so the conditions are
  // narrow: a bare head of category 175 and an adverb with no dependants other than 25.
  if (ACategorieDeMot(tete, 175) && tete->EstSansDependantPropre(false) &&
      (adverbe->ATrait(1014) || adverbe->ATrait(1042)) && !EstMotDuNoeud(adverbe, 272) &&
      !EstMotDuNoeud(adverbe, 271) && adverbe->DependantsTousParmiCodes(false, {25}))
    return true;
  if (cat == 109 || cat == 112) {
    if (MotAvantEst(tete, EstVirgule)) return false;
    // When the head can also be read as category 113 and a word of one of these categories
    // follows, the pair is refused in favour of that other reading.
    if (tete->mot && tete->mot->AAutreLectureDeCategorie(113) && MotApresEst(tete, [](Mot* m) {
          return m->EstCategorie151Ou206Filtre() || m->EstCategorie(206) || m->EstCategorie108Ou146A150() ||
                 m->EstCategorie(20);
        }))
      return false;
  }
  if (EstIncise(adverbe)) return adverbe->EstDireAvecIncise(false);
  return c->VerifieAdverbeModifieur(tete, adverbe, true);
}

bool RegleAdverbeFocalApresGroupe(ContexteAnalyse* c, SArbre* tete, SArbre* adverbe) {
  if (c->RefuseAdverbeDeGroupe(tete, adverbe)) return false;
  return ChoisitCategorieFocaleApres(c, tete, adverbe);
}

bool RegleAdverbeFocalSelonPosition(ContexteAnalyse* c, SArbre* tete, SArbre* adverbe) {
  if (DansGroupe(tete, 611) || tete->ATraitSyntaxique(53)) return false;
  const std::uint16_t cat = tete->DonneCategorie();
  if (cat == 151) {
    // The mode mask is compared whole: 16 or 32 alone pass, 48 (both bits) does not. Mode 32 also
    // needs an adverb of category 152.
    const std::uint8_t modes = tete->DonneTraitsVerbaux();
    if (modes != 16 && !(modes == 32 && ACategorieDeMot(adverbe, 152))) return false;
    if (DansGroupe(adverbe, 577) && !DansGroupe(adverbe, 585) && !CommenceLaPhrase(adverbe) &&
        !EstMotDuNoeud(adverbe, 378))
      return false;
    // These categories last only when the adverb precedes the head; after it,
    // ChoisitCategorieFocaleApres replaces them with one from 500 to 503.
    c->categorieResultat = modes == 16 ? 505 : 718;
  }
  // The side is decided by comparing starts: an adverb starting at 3 precedes a head starting at
  // 5. An incise is possible before the head but refused after it.
  const bool avant = adverbe->DonneDebut() < tete->DonneDebut();
  if (EstMotDuNoeud(tete, 370) && tete->mot->EstOrigineEntre1Et5(false) && avant) return false;
  if ((cat == 326 && !DansGroupe(adverbe, 585)) || (cat == 435 && tete->IntroducteurEstMot(1461)) ||
      (cat == 35 && tete->ATrait(1022) && adverbe->DonneCategorie() == 21))
    return false;
  c->RetireTrait7SurNegation(tete, adverbe);
  if (avant) {
    if (EstIncise(adverbe)) return adverbe->EstDireAvecIncise(false);
    return c->VerifieAdverbeModifieur(tete, adverbe, true);
  }
  if (EstIncise(adverbe) || c->RefuseAdverbeDeGroupe(tete, adverbe)) return false;
  return ChoisitCategorieFocaleApres(c, tete, adverbe);
}

bool RegleMemeDevantSubordonnant(ContexteAnalyse*, SArbre* tete, SArbre* meme) {
  // The first test also guarantees a non-null head word, which the direct access to it further
  // down relies on.
  return EstMotDuNoeud(meme, 378) && !tete->ATrait(2158) && meme->EstSansDependantPropre(false) &&
         !MotAvantEst(meme, [](Mot* m) { return m->EstCategorie(168); }) &&
         !meme->mot->TrouveMotSelon([](Mot* m) { return m->EstCategorie(174); }, false, false) &&
         !MotApresEst(meme, [](Mot* m) { return m->EstCategorie(171); });
}

bool RegleElementIncident(ContexteAnalyse* c, SArbre* tete, SArbre* element) {
  if (element->DonneCategorie() == 43 && (EstMotDuNoeud(element, 1473) || EstMotDuNoeud(element, 1464))) return false;
  if (!tete->EstSansMarquesAppariees()) return false;
  // An incise is decided by the verb-of-saying test alone, before the conditions and the weight
  // change that apply to other elements.
  if (EstIncise(element)) return element->EstDireAvecIncise(false);
  if (EstConditionEgal40EtConditionEgal41EtAutres(c, element, nullptr)) return true;
  if (ACategorieDeMot(element, 156)) return false;
  c->MultipliePoids(108);
  return true;
}

// ---- Relation 22: next to a negation ------------------------------------------------------------------

bool RegleFocalApresNegation(ContexteAnalyse* c, SArbre* tete, SArbre* adverbe) {
  // The head must already have a left dependant 21, and that node's own category must not be 21.
  SArbre* g21 = tete->DonneDependantGauche(21);
  return g21 && g21->DonneCategorie() != 21 && !adverbe->AccepteAdverbeRelation22() &&
         ArbreEstFinOuAvantVirgule(c, adverbe);
}

bool RegleFocalDevantNegation(ContexteAnalyse*, SArbre* tete, SArbre* adverbe) {
  if (!MotAvantEst(adverbe, EstVirgule)) return false;
  SArbre* n = tete->DonneDependantGauche(21);
  // The earlier dependant 21 must be there, since the adverb has to stand directly before it, and
  // the two may not both be adverbs of the same kind by the 3597 test.
  if (!n || SontAdverbesTrait3597(adverbe, n) || !adverbe->ATrait(1027)) return false;
  if (EstMotDuNoeud(adverbe, 290)) return false;
  return !EstMotDuNoeud(adverbe, 301) && adverbe->EstImmediatementAvant(n, false);
}

// ---- Relation 23: adverb after a noun -----------------------------------------------------------------

bool RegleAdverbe31ApresNom(ContexteAnalyse* c, SArbre* nom, SArbre* adverbe) {
  if ((nom->AInfoFlexion(1717) && nom->DonneDependant(199)) || nom->EstNomAvecDependant215(false)) return false;
  // Both weight changes precede the remaining tests, and they can add up on the same pair.
  if (MotAvantEst(adverbe, EstDeterminantPlurielOuCompte)) c->DivisePoidsParDeux();
  if (!MotApresEst(nom, [](Mot* m) { return m->EstCategorie(126); })) c->MultipliePoids(96);
  if (!adverbe->EstSansMarquesAppariees()) return false;
  // A left dependant 151 is enough when the noun ends on its own word. Otherwise the noun must
  // have at least one right dependant, all of relation 150, and the call must report a fixed link.
  if (nom->DonneDependantGauche(151) && nom->FinitAvecSonMot(false)) return true;
  SArbre* premier = nullptr;
  bool fige = false;
  static constexpr std::uint16_t k150[] = {150};
  return nom->DependantsDroiteTousParmi(true, &premier, &fige, false, 1, k150) && premier && fige;
}

bool RegleAdverbeApresNom(ContexteAnalyse* c, SArbre* nom, SArbre* adverbe) {
  if (nom->RefuseAdverbeDeNom(adverbe)) return false;
  Mot* motNom = nom->mot;
  if (EstMotDuNoeud(adverbe, 410) || EstMotDuNoeud(adverbe, 414)) {
    if (motNom && motNom->AAutreLectureDeCategorie(63)) return false;
    if (!MotAvantEst(adverbe, EstPrepositionDeAOuAutre) &&
        !MotAvantEst(adverbe, [](Mot* m) { return m->EstCategorie(53); }))
      c->MultipliePoids(89);
    if (motNom) {
      // The loop stops at the first category found, so a word that reads as both 53 and 69 has its
      // weight halved once, not twice.
      for (typCateg cat : {129, 131, 53, 69, 71})
        if (motNom->AAutreLectureDeCategorie(cat)) {
          c->DivisePoidsParDeux();
          break;
        }
    }
  }
  // A noun whose extent may also be a participle or adjective is probably not the noun the adverb
  // follows, so its weight is adjusted strongly unless a trait, a flag or the word before speaks
  // for the noun.
  if (nom->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstParticipePasseOuAdjectifProbable(m); }, nullptr) &&
      !nom->ATrait(372) && !nom->MotADrapeauMorpho4(false) &&
      !MotAvantEst(adverbe, [](Mot* m) { return m->EstCategorie(53); }))
    c->MultipliePoids(25);
  if (!EstMotDuNoeud(adverbe, 387)) return true;
  if (motNom && motNom->EstDrapeauAccord4()) return true;
  // «Non» is refused when the word before it is a conjunction 157 that itself has a comma on its
  // left.
  Mot* conjonction = adverbe->TrouveMotPrecedent(EstCategorie157);
  return !(conjonction && conjonction->TrouveMotAGauche(EstVirgule, false, false));
}

// Heuristic of ours: «non» joined by a hyphen to a proper noun that follows
// it («aux non-DD»), as before a common noun («aux non-initiés»).
bool RegleNonDevantNomPropre(ContexteAnalyse* c, SArbre* nom, SArbre* adverbe) {
  // One character that contains a hyphen is the hyphen itself, so a longer word with a hyphen
  // inside does not match. The ordinary tests of RegleAdverbeApresNom still apply afterwards.
  return EstMotDuNoeud(adverbe, 387) && adverbe->TrouveMotSuivant([](Mot* m) {
           return m->FormeCanoniqueEstUnCaractere() && m->FormeCanoniqueContientCar(u'-');
         }) && RegleAdverbeApresNom(c, nom, adverbe);
}

// ---- Relation 24: repetitions -------------------------------------------------------------------------

bool RegleRepetitionAdverbe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return c->VerifieRepetitionAdverbiale(tete, dependant);
}

bool RegleRepetitionNom(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  // The repeated noun needs the same sense and an identical gender value, not just a shared gender
  // bit, and the word before the head must have trait 1064 and number 2.
  return tete->EstSansDependantPropre(false) && tete->mot && dependant->mot && tete->mot->AMemeSens(dependant->mot) &&
         tete->DonneGenreLex() == dependant->DonneGenreLex() && MotAvantEst(tete, EstTrait1064EtNombreEgal2);
}
