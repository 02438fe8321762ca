// Rule tests of the introducer relation 244 (and of «à», «de» before the
// same heads, relations 245 and 249): «comme», relative and conjunctive
// introducers, «en», «entre», «pour», and the prepositions before noun
// groups, numbers, years, pronouns, adverbs and verbs.
#include "analyse/regles_tests.h"

#include "analyse/controles.h"
#include "analyse/coordonnant.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_noeuds.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "reglages/services_reglages.h"
#include "verbule/phrase.h"

namespace {

bool EstVirgule(Mot* m) { return m->EstCategorie(184); }

// No right dependant 25.
bool SansDependant25(SArbre* n) { return !n->DonneDependantDroite(25); }

// The refusals shared by the introducers of «où», the adverbial relative
// and the pronouns.
bool RefuseIntroducteurDePronom(SArbre* introducteur) {
  // True means refusal, so the three callers negate it. Word 1433 is turned down when it has a
  // right dependant 197; any introducer is turned down when EstSansIncidentOuAvecConjonction
  // fails.
  return (EstMotDuNoeud(introducteur, 1433) && introducteur->DonneDependantDroite(197)) ||
         !introducteur->EstSansIncidentOuAvecConjonction();
}

}  // namespace

// ---- «comme» ----------------------------------------------------------------------------------------

bool RegleCommeDevantVerbe(ContexteAnalyse* c, SArbre* verbe, SArbre*) {
  // The verbal traits are a mask, but the comparison is an equality: a verb that carries 32
  // together with another bit is refused. This is the rule's one refusal; what follows merely
  // picks the result category.
  if (verbe->DonneTraitsVerbaux() != 32) return false;
  SArbre* h = verbe;
  // h is the node whose complement decides the category. It moves from the verb to its right
  // dependant 81 when that dependant is word 1671 with verbal traits of exactly 16.
  if (verbe->ATrait(2042)) {
    SArbre* r81 = verbe->DonneDependantDroite(81);
    if (EstMotDuNoeud(r81, 1671) && r81->DonneTraitsVerbaux() == 16) h = r81;
  }
  std::uint16_t categorie = 352;
  SArbre* a = h->DonneDependant(50);
  // 351 needs word 1671 with no dependants beyond 50 and 52, and a dependant 50 that starts after
  // it. Such a dependant of category 51 gives 351 if VerifieGroupeRelation244 accepts it and 352
  // if not; one outside 51 and 208 gives 351 without that check.
  if (EstMotDuNoeud(h, 1671) && h->DependantsTousParmiCodes(false, {50, 52}) && a && a->DonneDebut() > h->DonneDebut())
    categorie = ((ACategorieDeMot(a, 51) || ACategorieDeMot(a, 208)) && !c->VerifieGroupeRelation244(a)) ? 352 : 351;
  c->categorieResultat = categorie;
  return true;
}

// Heuristic of ours: «convenir», «prévoir» and «promettre» follow «comme» as
// the verbs of saying do («comme convenu», «comme prévu», «comme promis»), so
// that their agreed participle gets a tree and its check; trait 1290 would also
// give them the verbs of saying's other constructions.
namespace {
// Compares the verb's lemma, so every inflected form matches. A null word gives false, which lets
// RegleCommeDire pass a node's word unchecked.
bool EstVerbeDeCommeConvenu(Mot* m) {
  if (!m) return false;
  const kdt::ChaineN lemme = m->DonneLemmeVerbal();
  return lemme.Vue() == u"convenir" || lemme.Vue() == u"prévoir" || lemme.Vue() == u"promettre";
}

}  // namespace

// The unused void* is there for the callback signature of AAutreLectureMemeEtendue. Unlike
// EstVerbeDeCommeConvenu, this test dereferences m at once, so m must not be null.
// RegleIntroductionNom uses it to detect a noun that competes with the participle.
bool EstParticipeDeCommeDire(Mot* m, void*) {
  return (m->EstCategorie(205) || m->EstCategorie(208)) && (m->ATrait(1290) || EstVerbeDeCommeConvenu(m));
}

bool RegleCommeDire(ContexteAnalyse*, SArbre* participe, SArbre* comme) {
  // Three ways in: trait 1290, one of the three lemmas, or word 1643 with gender 1 and a dependant
  // of its own. Word 1643 standing bare does not qualify by the third way.
  if (!participe->ATrait(1290) && !EstVerbeDeCommeConvenu(participe->mot) &&
      !(EstMotDuNoeud(participe, 1643) && participe->DonneGenreLex() == 1 && !participe->EstSansDependantPropre(false)))
    return false;
  // Nothing may separate «comme» from the participle, and «comme» may carry no dependant of its
  // own; a modified «comme» is left to the other rules.
  return comme->EstSansDependantPropre(false) && comme->EstImmediatementAvant(participe, false);
}

bool RegleCommeAdjectif(ContexteAnalyse* c, SArbre* tete, SArbre*) { return c->VerifieGroupeRelation244(tete); }

bool RegleCommeIndefini(ContexteAnalyse* c, SArbre* indefini, SArbre* comme) {
  if (!indefini->EstSansMarquesAppariees() || indefini->EstCoordination()) return false;
  // This reduction is cumulative with those below: at the start of a sentence and with a matching
  // determiner after the pronoun, the weight is divided by four and then by two, so by eight in
  // all.
  if (CommenceLaPhrase(comme)) c->DivisePoidsParQuatre();
  // Number 1 with gender 2 has three outcomes: halved before a matching determiner, unchanged when
  // a qualifying adjective precedes «comme», factor 115 otherwise. Any other number or gender gets
  // the lower factor 89.
  if (indefini->DonneNombreLex() == 1 && indefini->DonneGenreLex() == 2) {
    if (MotApresEst(indefini, EstDeterminantPleinOuTrait1064Singulier)) {
      c->DivisePoidsParDeux();
      return true;
    }
    if (MotAvantEst(comme, MotEstAdjectifQualifie)) return true;
    c->MultipliePoids(115);
    return true;
  }
  c->MultipliePoids(89);
  return true;
}

// ---- Relative and conjunctive introducers -----------------------------------------------------------

bool RegleIntroductionNom(ContexteAnalyse* c, SArbre* nom, SArbre* introducteur) {
  // For an introducer of category 35, EstAinsiIncise decides alone: none of the refusals or
  // penalties below is applied.
  if (introducteur->DonneCategorie() == 35) return EstAinsiIncise(c, nom, introducteur);
  if (EstMotDuNoeud(nom, 925) || nom->EstNomNonDetermineDate() || ArbreATraitNominal1128(nom) ||
      nom->DonneDependantGauche(317) || nom->DonneDependant(199) || nom->EstNomAvecDependant215(false))
    return false;
  // The refusal concerns the bare word with number 1; as soon as it has a dependant of its own, or
  // another number, it goes on to the later tests.
  if (EstMotDuNoeud(nom, 1183) && nom->EstSansDependantPropre(false) && nom->DonneNombreLex() == 1) return false;
  const bool comme = introducteur->DonneCategorie() == 154;
  // Extra refusals for «comme», aimed mostly at bare nouns. The last one differs: another reading
  // of the same extent that satisfies EstMotPasAdvNeg refuses the noun even when it has
  // dependants.
  if (comme) {
    if (nom->ATrait(1106) && nom->EstSansDependantPropre(false)) return false;
    if ((EstMotDuNoeud(nom, 1102) && nom->EstSansDependantPropre(false)) ||
        nom->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstMotPasAdvNeg(m); }, nullptr))
      return false;
  }
  // Trait 1061 is not enough by itself: the introducer also needs 1247 or 1127. «comme» is held to
  // this too, since its branch above can refuse but never accepts.
  if (!introducteur->ATrait(1061) || !(introducteur->ATrait(1247) || introducteur->ATrait(1127))) return false;
  if (nom->AEpitheteDePlusOuSansPetit()) return false;
  SArbre* r94 = nom->DonneDependantDroite(94);
  if (r94 && (r94->DonneCategorie() == 423 || r94->DonneCategorie() == 692)) c->MultipliePoids(96);
  if (comme &&
      nom->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstAdjectifProbableTrait2509Plein(m); }, nullptr))
    c->MultipliePoids(108);
  // Heuristic of ours: a bare noun after «comme» that is also the participle
  // of «comme promis» («Comme promise, je…»: the noun «promise») gives way to
  // that participle, even agreed by mistake.
  if (comme && nom->EstSansDependantPropre(false) && nom->AAutreLectureMemeEtendue(EstParticipeDeCommeDire, nullptr))
    c->DivisePoidsParDeux();
  return true;
}

// Introducers other than «comme» need only get past RefuseIntroducteurDeLocution; the rest of the
// conditions are for category 154. Both paths end in ChoisitCategorieResultat, so the result
// category depends on head and introducer alike.
bool RegleIntroductionIndefini(ContexteAnalyse* c, SArbre* tete, SArbre* introducteur) {
  if (RefuseIntroducteurDeLocution(c, tete, introducteur)) return false;
  if (ACategorieDeMot(introducteur, 154)) {
    // The two cases exclude each other: a head that is word 1521 of category 129 and ends with its
    // own word is divided by four, and its dependant 271 is then not looked at.
    if (ACategorieDeMot(tete, 129) && EstMotDuNoeud(tete, 1521) && tete->FinitAvecSonMot(false)) {
      c->DivisePoidsParQuatre();
    } else if (ACategorieDeMot(tete, 109)) {
      SArbre* r271 = tete->DonneDependantDroite(271);
      if (r271 && !r271->ATraitSyntaxique(21)) c->MultipliePoids(108);
    }
    if (tete->ATraitSyntaxique(7)) {
      // A head with syntactic trait 7 passes freely when none of these marks is found. Otherwise
      // trait 9 must be propagated, and a failure refuses the rule: a head of category 131, for
      // instance, depends on PropageTrait. When libre is true the call is skipped.
      const bool libre = !AAutreLectureDuMot(tete, 497) && !EstMotDuNoeud(tete, 1516) && !ACategorieDeMot(tete, 131) &&
                         !(EstMotDuNoeud(tete, 769) && tete->EstDependantGauche122EtTrait1418());
      if (!libre && !PropageTrait(c, 9, tete)) return false;
    }
  }
  c->ChoisitCategorieResultat(tete, introducteur);
  return true;
}

bool RegleIntroductionSubordonnee(ContexteAnalyse* c, SArbre* tete, SArbre* introducteur) {
  if (ArbreEstPronomIndefiniTrait1445(tete)) return false;
  // Category 403 is admitted for word 370 alone; introducers of other categories are not
  // restricted here.
  if (introducteur->DonneCategorie() == 403 && !EstMotDuNoeud(introducteur, 370)) return false;
  c->PenaliseSelonPause(tete, introducteur);
  return true;
}

// Refusals and penalties come first, then the result category. The head's category steers both:
// 290, 291, 369, 512 and 738 each have their own treatment, and the others take the general path.
bool RegleIntroductionDont(ContexteAnalyse* c, SArbre* tete, SArbre* introducteur) {
  const std::uint16_t cat = tete->DonneCategorie();
  if (cat == 290 && tete->EstCoordination()) return false;
  if (introducteur->DonneCategorie() == 443 && !introducteur->IntroducteurEstMot(1463) &&
      !introducteur->IntroducteurEstMot(1447))
    return false;
  c->PenaliseSelonPause(tete, introducteur);
  if (cat == 512 && !ACategorieDeMot(tete, 71)) return false;
  // An introducer of category 136 is penalised case by case. A head 290 costs 96, plus 108 if a
  // comma precedes the introducer; a head 291 costs nothing here. Every other introducer pays 108
  // whatever the head.
  if (introducteur->DonneCategorie() == 136) {
    if (cat == 290) {
      if (!tete->EstPronomIndefiniAutre()) return false;
      c->MultipliePoids(96);
    }
    if (cat != 291 && ArbreEstMotPrecedentCategVirgule(introducteur)) c->MultipliePoids(108);
  } else {
    c->MultipliePoids(108);
  }
  // These introducer words accept a head of category 738 and nothing else. The return comes before
  // the assignments below, so this path leaves categorieResultat untouched.
  if (introducteur->mot && introducteur->mot->EstOrigineEntre1Et5(true) &&
      introducteur->mot->AAutreLectureDeCategorie(170))
    return cat == 738;
  const std::uint16_t resultat = introducteur->DonneCategorie() == 443 ? 483 : 259;
  if (cat != 369) {
    c->categorieResultat = resultat;
    return true;
  }
  // Category 369 is the one head still in doubt at this point. It needs category 129, a right
  // dependant 119 of category 404 and no other reading as 55; if one is lacking, the rule fails.
  SArbre* r119 = tete->DonneDependantDroite(119);
  if (ACategorieDeMot(tete, 129) && r119 && r119->DonneCategorie() == 404 && !tete->mot->AAutreLectureDeCategorie(55)) {
    c->categorieResultat = resultat;
    return true;
  }
  return false;
}

// ---- «en», «entre», «pour» and the preposition 14 ---------------------------------------------------

bool RegleEnInterjection(ContexteAnalyse*, SArbre* interjection, SArbre* en) {
  if (!EstMotDuNoeud(en, 1445) || !SansDependant25(en) || !interjection->ATrait(1094) ||
      !interjection->DependantsTousParmiCodes(false, {98}))
    return false;
  // The test above has already excluded dependants other than 98. An interjection without one is
  // accepted; with one, the dependant must be of category 406 and carry inflection info 1665.
  SArbre* r98 = interjection->DonneDependant(98);
  return !r98 || (r98->DonneCategorie() == 406 && r98->AInfoFlexion(1665));
}

bool RegleEntreDetermine(ContexteAnalyse*, SArbre* tete, SArbre* entre) {
  return EstMotDuNoeud(entre, 1447) && tete->EstDeterminantCoordonneNumerique();
}

bool RegleIntroductionMois(ContexteAnalyse*, SArbre* tete, SArbre* introducteur) {
  return introducteur->ATrait(1102) && tete->EstSansMarquesAppariees();
}

bool RegleEnNombre(ContexteAnalyse*, SArbre* tete, SArbre* en) {
  // Only the right side of the number is restricted, to dependants 16; its left dependants are not
  // examined.
  return EstMotDuNoeud(en, 1445) && SansDependant25(en) && tete->DependantsDroiteTousParmiCodes(false, {16});
}

bool RegleEnGerondif(ContexteAnalyse* c, SArbre* verbe, SArbre* en) {
  if (!EstMotDuNoeud(en, 1445) || verbe->DonneTraitsVerbaux() != 32 || !SansDependant25(en)) return false;
  // Word 1751 is refused when bare, but may still form the gerund once it has a dependant of its
  // own.
  if (verbe->EstSansDependantPropre(false) && EstMotDuNoeud(verbe, 1751)) return false;
  if (verbe->EstCoordination()) c->MultipliePoids(115);
  if (verbe->EstGerondifExclu()) return false;
  return VerifieCompletudeNoeud(c, verbe, en);
}

// There are two routes. With a dependant 42, «pour» suffices and the head can be any word. Without
// it, the head must be word 962 and both its left side and its complement 92 are checked.
bool RegleFoisPour(ContexteAnalyse*, SArbre* tete, SArbre* pour) {
  const bool r42 = tete->DonneDependant(42) != nullptr;
  if ((!EstMotDuNoeud(tete, 962) && !r42) || !EstMotDuNoeud(pour, 1466)) return false;
  if (r42) return true;
  static constexpr std::uint16_t k151Ou122[] = {151, 122};
  SArbre* g151 = tete->DonneDependantGauche(151);
  // The left side may hold nothing but 151 and 122, and the 151 has to be present with category
  // 75. The argument 2 is the length of the array, so it must change with it.
  if (!tete->DependantsGaucheTousParmi(false, nullptr, nullptr, false, 2, k151Ou122) || !ACategorieDeMot(g151, 75))
    return false;
  SArbre* n = nullptr;
  // The dependant 92 is handed back through n. It must itself be introduced by «en» and be a
  // distributive complement.
  if (!tete->DonneDependantDroiteExclusif(92, &n, false) || !n) return false;
  return EstMotDuNoeud(n->DonneIntroducteur(), 1445) && n->EstComplementDistributif();
}

// ---- Prepositions before adverbs, repeated prepositions, verbs --------------------------------------

bool RegleIntroductionAdverbe(ContexteAnalyse* c, SArbre* tete, SArbre* preposition) {
  if (preposition->DonneCategorie() == 35) return false;
  // Heuristic of ours: an adverb of quantity right before «de» is that
  // quantity's («constitué de beaucoup de composants»), not a «de beaucoup»
  // of its own.
  if (tete->mot && tete->nbLiens == 0 && tete->mot->AAutreLectureDeCategorie(55) &&
      tete->TrouveMotSuivant([](Mot* m) { return m->EstCategorie(6); }))
    return false;
  if (tete->EstCoordination()) {
    // The cast relies on the EstCoordination test just made. When TesteMembres fails for
    // EstNoeud35 and the current member index is not 0, the coordination is accepted without
    // VerifiePrepositionDeTete; otherwise it goes through the same check as a single adverb.
    Coordonnant* coordination = static_cast<Coordonnant*>(tete);
    if (!coordination->TesteMembres(EstNoeud35) && coordination->DonneIndiceMembreCourant() != 0) return true;
  }
  return c->VerifiePrepositionDeTete(tete, preposition);
}

bool RegleIntroductionRepetee(ContexteAnalyse*, SArbre* tete, SArbre* preposition) {
  SArbre* r106 = tete->DonneDependantDroite(106);
  if (!ACategorieDeMot(tete, 53) || !ACategorieDeMot(r106, 164)) return false;
  // Looks for the pattern preposition, determiner, then the same preposition and the same
  // determiner again. The second search starts from w, so the repeated determiner has to follow
  // the repeated preposition. Only the word each search returns is compared: if it differs in
  // sense, no further one is tried.
  Mot* w = tete->mot->TrouveMotADroite(EstPrepositionSimple, false, false);
  if (!w || !preposition->mot || !preposition->mot->AMemeSens(w)) return false;
  Mot* v = w->TrouveMotADroite(EstCategDeterminant53, false, false);
  return v && tete->mot->AMemeSens(v);
}

bool RegleIntroductionVerbe(ContexteAnalyse* c, SArbre* verbe, SArbre* preposition) {
  // «au», «du» hold their article: they introduce no infinitive («au marcher»).
  if (preposition->mot && preposition->mot->ATrait(1440)) return false;
  // Heuristic of ours: an interrogative or relative «qui», «quoi» between the preposition and the
  // infinitive is rather the preposition's own («quelqu'un à qui parler») than the infinitive's direct
  // object; only lowered, as «personne», «rien» take no infinitive relative.
  if (SArbre* objet = verbe->DonneDependantGauche(81); ACategorieDeMot(objet, 127) || ACategorieDeMot(objet, 128))
    c->MultipliePoids(96);
  // The order counts: the coordination penalty is applied only once the infinitive is accepted as
  // complement, and completeness is tested last.
  return c->VerifieComplementVerbalInfinitif(verbe, preposition) &&
         c->PenaliseCoordinationIntroduite(verbe, preposition) && VerifieCompletudeNoeud(c, verbe, preposition);
}

bool RegleIntroductionInfinitif(ContexteAnalyse* c, SArbre* verbe, SArbre* preposition) {
  if (!c->VerifieIntroducteurDeVerbe(verbe, preposition)) return false;
  const std::uint8_t v = preposition->DonneValeurTraitOctet(2525);
  // 0 and 128 leave the weight alone. Both integer divisions truncate, so the factor can end
  // slightly below v: 100 gives 78, then 99, while 64 gives 50, then 64 again. It never exceeds v,
  // so the cast back to eight bits loses nothing.
  if (v != 0 && v != 128) c->MultipliePoids(static_cast<std::uint8_t>((v * 100 / 128) * 128 / 100));
  if (verbe->ATraitSyntaxique(4)) c->MultipliePoids(102);
  // Trait 90 is exchanged for 41: it is removed from the result, then 41 is propagated from the
  // verb. If that fails the whole rule is refused.
  if (preposition->ATrait(3494) && verbe->ATraitSyntaxique(90)) {
    c->EnleveTrait(90);
    if (!PropageTrait(c, 41, verbe)) return false;
  }
  return c->PenaliseCoordinationIntroduite(verbe, preposition);
}

// ---- Prepositions before noun groups ----------------------------------------------------------------

bool RegleIntroductionPasse(ContexteAnalyse* c, SArbre* tete, SArbre* passe) {
  if (!c->VerifieGroupeIntroduitParPreposition(tete, passe)) return false;
  // Without trait 1267 the introducer is treated as an ordinary preposition, and none of the
  // special result categories below applies.
  if (!passe->ATrait(1267)) {
    c->ChoisitCategorieResultat(tete, passe);
    return true;
  }
  const bool motPasse = EstMotDuNoeud(passe, 1464), heure = EstMotDuNoeud(tete, 995);
  // A head 510 gives 515, except when word 1464 stands with word 995, which is kept for the 697
  // case below. If AnalyseGroupeQuantifieSimple fails, the head is not refused but falls through
  // to the later cases. The factor is milder at the start or after a comma: 108 against 96.
  if (tete->DonneCategorie() == 510 && (!motPasse || !heure) && AnalyseGroupeQuantifieSimple(c, tete, true, false)) {
    c->categorieResultat = 515;
    c->MultipliePoids(ArbreEstDebutOuApresVirgule(passe) ? 108 : 96);
    return true;
  }
  if (motPasse && (heure || tete->DonneCategorie() == 90)) {
    c->categorieResultat = 697;
    return true;
  }
  SArbre* d = tete->DonneDependantGauche(122);
  Mot* m = passe->mot;
  // Any one of these signs gives 383 at no cost. The distance is measured to the left dependant
  // 122 when there is one, since the group then begins there. The bit tests want the low bit in
  // both number and gender: number 1 with gender 3 passes, number 1 with gender 2 does not.
  if (passe->DonneDebut() >= tete->DonneDebut() || tete->EstCoordination() ||
      passe->EstImmediatementAvant(d ? d : tete, false) || CommenceLaPhrase(passe) || MotAvantEst(passe, EstVirgule) ||
      (m && (m->DonneNombre() & 1) && (m->DonneGenre() & 1))) {
    c->categorieResultat = 383;
    return true;
  }
  c->MultipliePoids(102);
  // Without such a sign, an earlier noun that agrees with the word is a rival for it, so the
  // weight is halved on top of the factor 102. The result category stays 383.
  if (passe->TrouveMotPrecedentAvec(EstNomAccordeAvecNoeud, passe)) c->DivisePoidsParDeux();
  c->categorieResultat = 383;
  return true;
}

bool RegleIntroductionNombre(ContexteAnalyse*, SArbre* tete, SArbre*) {
  SArbre* r98 = tete->DonneDependantDroite(98);
  // The introducer plays no part in this test: the head must be a number other than one, and its
  // right dependant 98 must be the number of a «contre», «pour» or «par» construction.
  return EstNombreDifferentDeUn(tete) && r98 && r98->EstNombreApresContrePourPar();
}

bool RegleIntroductionIndefini641(ContexteAnalyse* c, SArbre* tete, SArbre* preposition) {
  if (preposition->ATrait(1247) || preposition->ATrait(4250)) return false;
  if (preposition->ATrait(1127) && preposition->mot && preposition->mot->EstLocution()) c->MultipliePoids(96);
  // The strong penalty needs all of this together: «en», a bare head that can also be read as
  // category 108, and an infinitive, with or without «le», right after it.
  if (EstMotDuNoeud(preposition, 1445) && tete->mot && tete->mot->AAutreLectureDeCategorie(108) &&
      tete->EstSansDependantPropre(false) && MotApresEst(tete, EstInfinitifOuLeInfinitif))
    c->MultipliePoids(44);
  return !EstIntroduitParDependant25(preposition);
}

bool RegleIntroductionAnnee(ContexteAnalyse* c, SArbre* tete, SArbre* preposition) {
  if (c->RefuseIntroducteurDeQuantite(tete, preposition)) return false;
  // This block is for heads whose right dependants are limited to these four codes. A head with
  // another kind of right dependant skips it and goes straight to the tests that follow.
  if (tete->DependantsDroiteTousParmiCodes(false, {16, 160, 158, 159})) {
    // Heads of category 69, «comme» and introducers with trait 1101 need no further justification.
    // Others must fit «entre», the list below, or a date: category 100 with an introducer that
    // EstIntroducteurDeDate admits.
    if (tete->DonneCategorie() != 69 && !ACategorieDeMot(preposition, 154) && !preposition->ATrait(1101)) {
      const bool entre = EstMotDuNoeud(preposition, 1447) &&
                         (MotApresEst(tete, MotEstConjonctionAvantNom) || c->PenaliseCentOuMille(tete));
      // Heuristic of ours: «sauf» and «excepté» count out a part of a set
      // named before («Ils sont tous venus sauf deux»); «pour» counts the
      // persons a thing is for («une table pour quatre»); «par» gives the
      // factor of a product or a division («multiplié par deux»).
      const bool sauf = EstMotDuNoeud(preposition, 1469) || EstMotDuNoeud(preposition, 1451) ||
                        EstMotDuNoeud(preposition, MotFixePourPrep) || EstMotDuNoeud(preposition, MotFixeParPrep);
      if (!entre && !sauf && !(ACategorieDeMot(tete, 100) && preposition->EstIntroducteurDeDate(true, tete, c)))
        return false;
    }
    // Applies to the exempted introducers as well: «sauf» or «pour» can pass the test above and
    // still be refused here.
    if (c->EstDeterminantSuiviDeNomAccorde(preposition, tete)) return false;
    if (EstMotDuNoeud(tete, 1385) && !ACategorieDeMot(preposition, 5) &&
        !(EstMotDuNoeud(preposition, 1461) && MotAvantEst(preposition, EstMotUnNumCard)))
      c->DivisePoidsParDeux();
  }
  // A number of category 69 that can also be read as category 100 loses half its weight after a
  // date introducer, which favours the other reading.
  if (tete->DonneCategorie() == 69 && tete->mot && tete->mot->AAutreLectureDeCategorie(100) &&
      preposition->EstIntroducteurDeDate(true, tete, c))
    c->DivisePoidsParDeux();
  if (!tete->EstSansMarquesAppariees()) return false;
  // A right dependant 117 is enough by itself, even with a left 255 or 283. Without it, a left 283
  // always refuses and a left 255 is tolerated with word 1472 alone.
  return ((!tete->DonneDependantGauche(255) || EstMotDuNoeud(preposition, 1472)) && !tete->DonneDependantGauche(283)) ||
         tete->DonneDependantDroite(117);
}

bool RegleIntroductionOu(ContexteAnalyse* c, SArbre* ou, SArbre* preposition) {
  if (!EstMotDuNoeud(ou, 391) || RefuseIntroducteurDePronom(preposition)) return false;
  // Category 6 is accepted directly; other prepositions must be admitted as introducers of place
  // or purpose. RegleIntroductionRelatifAdverbial applies that second test without the exception
  // for category 6.
  return ACategorieDeMot(preposition, 6) || c->EstIntroducteurDeLieuOuButAdmis(preposition, ou);
}

bool RegleIntroductionRelatifAdverbial(ContexteAnalyse* c, SArbre* relatif, SArbre* preposition) {
  return !RefuseIntroducteurDePronom(preposition) && c->EstIntroducteurDeLieuOuButAdmis(preposition, relatif);
}

bool RegleIntroductionPronom(ContexteAnalyse*, SArbre*, SArbre* preposition) {
  return !RefuseIntroducteurDePronom(preposition);
}

bool RegleIntroductionPronomIndefini(ContexteAnalyse* c, SArbre* pronom, SArbre* preposition) {
  if (pronom->RefuseIntroducteurDePronomIndefini(preposition) ||
      !c->PenalisePronomIndefiniIntroduit(pronom, preposition))
    return false;
  // «en» before a pronoun 133 is restricted by gender. Gender 2 requires that no feminine noun
  // follow and that the region be Quebec or Canada, and it pays the factor 89 here and again
  // below; the other genders pay it once. At the start of the sentence or after a comma, both are
  // refused.
  if (EstMotDuNoeud(preposition, 1445) && pronom->DonneCategorie() == 133) {
    if (pronom->DonneGenreLex() == 2) {
      if (MotApresEst(pronom, EstNomFeminin) || !EstRegionQuebecCanada(c->contextePerso)) return false;
      c->MultipliePoids(89);
    }
    if (ArbreEstDebutOuApresVirgule(preposition)) return false;
    c->MultipliePoids(89);
  }
  if (EstMotDuNoeud(preposition, 570) && pronom->DonneCategorie() == 131) c->EnleveTrait(7);
  return true;
}

bool RegleIntroductionGroupeNominal(ContexteAnalyse* c, SArbre* groupe, SArbre* preposition) {
  // A preposition of category 4 other than word 1440 is admitted only before a group with
  // syntactic trait 100, the trait that RegleIntroductionGroupe refuses.
  if (preposition->DonneCategorie() == 4 && !EstMotDuNoeud(preposition, 1440) && !groupe->ATraitSyntaxique(100))
    return false;
  SArbre* d = groupe->DonneDependantGauche(122);
  if (!EstDureeOuComplementDuree(groupe) || groupe->DonneDependantDroite(271) || !d) return false;
  // «plusieurs», «quelques» count the duration as a number does («il y a quelques jours»).
  if (!d->ATrait(1064) && !EstNombreDifferentDeUn(d) && !d->ATrait(1076) && !d->ATrait(1077) && !d->ATrait(1073) &&
      !EstMotDuNoeud(d, 500)) {
    SArbre* g151 = groupe->DonneDependantGauche(151);
    // Last chance for a determiner that does not count: category 6 with word 162 or 126 as the
    // group's left dependant 151 passes at full weight. Otherwise traits 1072, 1068 and 1066
    // refuse, and what remains is halved.
    if (!(ACategorieDeMot(d, 6) && (EstMotDuNoeud(g151, 162) || EstMotDuNoeud(g151, 126)))) {
      if (d->ATrait(1072) || d->ATrait(1068) || d->ATrait(1066)) return false;
      c->DivisePoidsParDeux();
    }
  }
  // The trait has served to admit the group and is taken off the result, so the introduced group
  // does not carry it further.
  if (groupe->ATraitSyntaxique(100)) c->EnleveTrait(100);
  return true;
}

bool RegleIntroductionNom606(ContexteAnalyse* c, SArbre* nom, SArbre* preposition) {
  if (c->RefuseIntroducteurDeNomDeNombre(nom, preposition)) return false;
  // Word 1102 has its own conditions: the preposition needs trait 2119, word 1430 must also follow
  // a month, and a bare head after category 6 is halved. Other nouns go straight to the common
  // penalty.
  if (EstMotDuNoeud(nom, 1102)) {
    if (!preposition->ATrait(2119)) return false;
    if (EstMotDuNoeud(preposition, 1430) && !MotAvantEst(preposition, EstMotMois)) return false;
    if (nom->EstSansDependantPropre(false) && preposition->DonneCategorie() == 6) c->DivisePoidsParDeux();
  }
  c->PenaliseGroupeIntroduitVerbal(nom, preposition);
  return true;
}

bool RegleIntroductionGroupe(ContexteAnalyse* c, SArbre* groupe, SArbre* preposition) {
  const std::uint16_t cat = groupe->DonneCategorie();
  if (groupe->ATraitSyntaxique(100) || EstCategorieDansGroupe(cat, 582)) return false;
  // Category 185 is settled here: the group must end the sentence, the preposition must not begin
  // it, and the sentence must finish with a colon.
  if (cat == 185) return groupe->TermineLaPhrase(c) && !CommenceLaPhrase(preposition) && c->FinitParDeuxPoints();
  if (preposition->ATrait(111) && groupe->AInfoFlexion(1674)) return false;
  if (EstMotDuNoeud(groupe, 1392) && EstMotDuNoeud(preposition, 588) && cat == 333) {
    SArbre* r271 = groupe->DonneDependantDroite(271);
    if (r271 && r271->DonneCategorie() == 488 && (r271->DonneTraitsVerbaux() & 2)) return false;
  }
  const bool entre = EstMotDuNoeud(preposition, 1447);
  // Category 90 is decided entirely in this block and never reaches
  // VerifieGroupeIntroduitParPreposition. «entre» needs a coordination that satisfies
  // EstCoordinationGenre4; the other prepositions pass, with factor 89 unless they have trait 375
  // or 1258 or are word 1474.
  if (cat == 90) {
    if (!preposition->ATrait(375) && !preposition->ATrait(1258) && !entre && !EstMotDuNoeud(preposition, 1474))
      c->MultipliePoids(89);
    if (!entre || groupe->EstCoordinationGenre4()) {
      c->categorieResultat = preposition->ATrait(3555) ? 697 : 383;
      return true;
    }
    return false;
  }
  if (cat == 378 && !ACategorieDeMot(groupe, 68)) return false;
  if (cat == 53) {
    // This pairing is accepted at once, so neither the general check nor ChoisitCategorieResultat
    // runs for it. Any other head of category 53 must be word 489 with no noun after it, and then
    // goes on to the general check.
    if (EstMotDuNoeud(groupe, 626) && EstMotDuNoeud(preposition, 1474) &&
        MotAvantEst(preposition, EstCategConjonctionDeCoordinationOu))
      return true;
    if (!EstMotDuNoeud(groupe, 489) || MotApresEst(groupe, EstCategNom45)) return false;
  }
  if (groupe->EstCoordination() && groupe->ADependantSelon(ArbreEstCategConjonction155, false)) return false;
  // A failure of the general check is not final for words 1436, 1458 and 1446: they may still
  // introduce a head of category 68 that has one of three inflection infos.
  if (!c->VerifieGroupeIntroduitParPreposition(groupe, preposition)) {
    if (!EstMotDuNoeud(preposition, 1436) && !EstMotDuNoeud(preposition, 1458) && !EstMotDuNoeud(preposition, 1446))
      return false;
    if (!ACategorieDeMot(groupe, 68) ||
        !(groupe->AInfoFlexionSauf(1692) || groupe->AInfoFlexionSauf(1532) || groupe->AInfoFlexionSauf(1645)))
      return false;
  }
  if (EstMotDuNoeud(preposition, 1445) && ACategorieDeMot(groupe, 68) && groupe->DebuteAvecSonMot(false) &&
      (groupe->AInfoFlexion(1783) || groupe->AInfoFlexion(1726)) &&
      groupe->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstNomPropreInfoFlexion1560(m); }, nullptr))
    c->MultipliePoids(108);
  // A coordinated number as determiner, as in «entre deux et trois ans», costs little when the
  // group is a year or month with a numeral determiner (factor 108). With other nouns the weight
  // is halved.
  if (entre) {
    SArbre* d = groupe->DonneDependantGauche(122);
    if (d && d->EstCoordination() && ArbreEstCategNoeudNombre69(d)) {
      if (ArbreEstAnOuMoisAvecDeterminantNumeral(groupe))
        c->MultipliePoids(108);
      else
        c->DivisePoidsParDeux();
    }
  }
  if (EstMotDuNoeud(preposition, 1461) && EstMotDuNoeud(groupe, 1313)) {
    SArbre* d = groupe->DonneDependantGauche(122);
    // Refuses this pair of words when the group has no dependants beyond 122 and 244 and its
    // determiner has trait 1066 with number 2. One more kind of dependant is enough to let it
    // pass.
    if (groupe->DependantsTousParmiCodes(true, {122, 244}) && d && d->ATrait(1066) && d->DonneNombreLex() == 2)
      return false;
  }
  if (EstMotDuNoeud(preposition, 1467) && !groupe->ATrait(4052)) c->MultipliePoids(44);
  c->ChoisitCategorieResultat(groupe, preposition);
  return true;
}
