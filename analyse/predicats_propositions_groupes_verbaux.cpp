// Fixed clause patterns of the clause checks: «c'est … que» and its kin
// with the subject «ce». Read-only node predicates; any parser's thread.
#include "analyse/predicats_propositions_groupes_verbaux.h"
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_determinants_quantifieurs.h"
#include "analyse/predicats_jonctions_propositions.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/preverifications_services.h"
#include "analyse/predicats_verbes.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"
#include "dico/formes/graphies_flexion.h"
#include "mots/mot.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_noms.h"

// The word tests come before the category, so a matching category alone is never enough: the node
// must be the verb «être» with bit 2 in its verbal traits, and its left dependant 295 must be the
// pronoun «ce». The category then picks which dependants are accepted, and categories other than
// 468 and 488 are refused.
bool SArbre::EstCEstAvecSujetCe(bool option) {
  if (!EstMotDuNoeud(this, MotFixeEtreV) || !(DonneTraitsVerbaux() & 2) ||
      !EstMotDuNoeud(DonneDependantGauche(295), MotFixeCePronDem1393))
    return false;
  switch (DonneCategorie()) {
    case 468:
      return DependantsTousParmiCodes(true, {103, 295});
    case 488:
      if (!ACategorieDeMot(DonneDependantGauche(50), 126)) return false;
      // With option false, dependant 50 in category 126 is enough. With option true, the
      // dependants must also pass the {50, 295} list.
      return !option || DependantsTousParmiCodes(false, {50, 295});
    default:
      return false;
  }
}

// Runs a series of refusals, then accepts only through a coordination flag at the end. For a
// coordination, the word, weight and subject checks on h look at the carrier node, while those on
// this look at the coordination itself, so the two are not interchangeable.
bool SArbre::EstVerbeIntroducteurDeDiscours(Maman* m) {
  if (EstMotDuNoeud(DonneDependantGauche(102), MotFixeQuoique)) return false;
  SArbre* h = EstCoordination() ? DonneNoeudPorteur() : this;
  const std::uint8_t modesH = h->DonneTraitsVerbaux();
  // The modes are compared whole, not bit by bit: 16 or 4 enters this refusal, while a combined
  // value such as 12 (8 and 4) does not.
  if (EstMotDuNoeud(h, MotFixeDire) && (modesH == 16 || modesH == 4)) {
    SArbre* d = h->DonneDependantDroite(85);
    if (d && d->DonneCategorie() == 468) return false;
  }
  if (EstMotDuNoeud(h, MotFixeDevoirV)) {
    SArbre* sujet = h->DonneDependantGauche(295);
    // A missing subject passes. One that is present must be the fixed word «ça» or carry
    // inflection info 1645.
    if (sujet && !EstMotDuNoeud(sujet, MotFixeCaPronDem) && !sujet->AInfoFlexion(1645)) return false;
  }
  // A weight of 86 is refused and 87 passes. The one exemption is «faire» opening the sentence
  // with bit 8 in its modes.
  if (h->poids < 87 && !(EstEnDebutDePhrase(h) && EstMotDuNoeud(h, MotFixeFaireV) && (modesH & 8))) return false;
  if (EstMotDuNoeud(this, MotFixeAvoir) || EstMotDuNoeud(this, MotFixeEtreV) ||
      (EstMotDuNoeud(this, MotFixeTaire) && ACategorieDeMot(this, 205)))
    return false;
  if (ACoocDrapeauPrincipal(1) || ACoocDrapeau(512) || DonneDependant(10) || DonneDependant(179) || DonneDependant(177))
    return false;
  if (DonneTraitsVerbaux() == 32 && mot && mot->AAutreLectureDeCategorie(35)) return false;
  if (m) {
    if (m->relation == 295 && DonneTraitsVerbaux() == 16) return false;
    SArbre* d = DonneDependantDroite(142);
    Maman* r = m->mere;
    // If the node has no right dependant 142 of its own, the search climbs at most two links above
    // m and stops at the first one found. Only that dependant's category is tested against group
    // 632.
    for (int etage = 0; !d && r && etage < 2; ++etage, r = r->mere)
      if (r->noeud) d = r->noeud->DonneDependantDroite(142);
    if (d && EstCategorieDansGroupe(d->DonneCategorie(), 632)) return false;
  }
  SArbre* sujet = DonneDependantGauche(295);
  if (sujet && ArbreEstVerbeEtTraitsVerbauxEgal16(sujet)) return false;
  if (ACategorieDeMot(DonneDependant(84), 108)) return false;
  // Flag 2 settles the answer by itself: when it is set, the flag 256 test below is not reached,
  // even for one of the four excluded categories.
  if (ACoocDrapeauPrincipal(2)) {
    const std::uint16_t k = DonneCategorie();
    return k != 395 && k != 410 && k != 430 && k != 454;
  }
  return ACoocDrapeauPrincipal(256) && EstMotDuNoeud(this, MotFixeFalloir);
}

// ---- Verb groups, dependent clauses, subjects after the verb ----

namespace {

bool AMarqueAppariee(SArbre* n) { return n->ChercheDansDependantsDroite(ArbreEstPasCondition, true); }

}  // namespace

// The apply argument controls the weight changes made here; with false, the weight is left alone
// by this method's own steps. With true, the weight may already have been lowered when a later
// check returns false.
bool ContexteAnalyse::EvalueGroupeVerbal(SArbre* x, bool apply) {
  // 1-2.
  if (x->EstGroupeVerbalParticulier(nullptr) || x->ATraitSyntaxique(16) || x->DonneDependantGauche(71)) return false;
  // A failed verb and subject check is fatal only when the modes are exactly 16 or trait 14 is
  // present. Otherwise it costs half the weight and the evaluation continues.
  if (!EvalueVerbeEtSujet(x, apply, false)) {
    if (x->DonneTraitsVerbaux() == 16 || x->ATraitSyntaxique(14)) return false;
    if (apply) DivisePoidsParDeux();
  }
  // 3-4.
  if (x->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstNomProbable(m); }, nullptr) &&
      x->EstSansDependantPropre(true) && apply)
    DivisePoidsParDeux();
  if (x->DonneDependant(39)) return false;
  // 5.
  bool marque = false;
  if (apply && AMarqueAppariee(x)) {
    // Integer division, so a weight of 87 becomes 21. Setting marque also prevents the 108
    // adjustment at the end.
    poids = static_cast<std::uint8_t>(poids / 4);
    marque = true;
  }
  // 6-7.
  if (x->ACoocDrapeau(512) && !EstMotDuNoeud(x, MotFixeCroire)) {
    // This exit comes before the final adjustment, so a node with flag 512 is halved here but does
    // not get the 108 step.
    if (apply) DivisePoidsParDeux();
    return true;
  }
  if (!marque && apply && !EvalueVerbeEtSujet(x, false, true)) MultipliePoids(108);
  return true;
}

bool ContexteAnalyse::EvaluePropositionDependante(SArbre* x, SArbre* y, bool apply) {
  // 1.
  if ((x->NoyauGaucheEstVirgule() || x->NoyauDroitEstVirgule()) && !EvalueVerbeEtSujet(x, false, true)) return false;
  if (y->ChercheDansDependantsDroite([](SArbre* n) { return n->DonneCategorie() == 341; }, true) ||
      y->DonneDependant(152))
    return false;
  // 2-3.
  if ((EstMotDuNoeud(x, MotFixeCePronDem1392) && x->DonneDependantDroite(271)) ||
      ArbreEstNecessaireOuPossibleAvecSi(x, false))
    return true;
  // Refuses two touching words, y ending exactly where x starts, when x can also be read as
  // category 205 and y as category 206.
  if (ArbreEstSansPonctuationInterne(x) && x->mot && y->mot && x->mot->AAutreLectureDeCategorie(205) &&
      y->mot->AAutreLectureDeCategorie(206) && y->mot->DonneFin() == x->mot->DonneDebut())
    return false;
  // 4-5.
  if (!x->EstVerbe() || !EvalueGroupeVerbal(x, apply)) return false;
  // The strict check is tried first, without touching the weight. The looser one below runs only
  // with apply, so a dry run can answer false where an applied run answers true.
  if (EvalueVerbeEtSujet(x, false, true)) return true;
  if (apply && EvalueVerbeEtSujet(x, apply, false)) {
    MultipliePoids(108);
    return true;
  }
  return false;
}

// Category 208 may be the word's current reading or just another possible one. The node must also
// begin with its own word, so nothing attached to it may stand in front.
bool ContexteAnalyse::EvalueParticipeDebutant(SArbre* x, SArbre* y) {
  if (!ACategorieDeMot(x, 208) && !(x->mot && x->mot->AAutreLectureDeCategorie(208))) return false;
  return x->DebuteAvecSonMot(false) && EvalueFinirTerminerEnTete(y, x, false, true);
}

// The refusals before the reset of sortie leave it as the caller set it, so the caller should
// initialise it. A true result can also come with sortie null, when option accepts without a
// complement or subject.
bool EvalueSujetApresVerbe(ContexteAnalyse* c, SArbre* v, Maman* m, SArbre* o, SArbre** sortie, bool option) {
  // 1-2.
  if (EstMotDuNoeud(v->DonneDependantGauche(70), 263) &&
      !v->ChercheDependantGaucheRecursif(ArbreEstCategPronomPersonnelEn))
    return false;
  if (o && o->DonneCategorie() == 249 && o->TrouveMotSuivant(EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse))
    return false;
  // 3-4.
  if (sortie) *sortie = nullptr;
  // The order 81, 297, 50 is a priority: the first dependant found is the only one examined.
  SArbre* complement = v->DonneDependant(81);
  if (!complement) complement = v->DonneDependant(297);
  if (!complement) complement = v->DonneDependant(50);
  if (complement) {
    SArbre* trouve = nullptr;
    // The complement must end before the verb's own word or right at its start. If this test or
    // the evaluation fails, control falls through to the subject checks, and option does not
    // short-circuit them.
    if (v->mot && complement->DonneFin() <= v->mot->DonneDebut() &&
        c->EvaluePronomEnOuQueRelatif(v, o, complement, m, &trouve)) {
      if (sortie) *sortie = trouve ? trouve : complement;
      return true;
    }
  } else if (option) {
    c->MultipliePoids(108);
    return true;
  }
  // 5-6.
  if (!o || !o->ATraitSyntaxique(17)) return false;
  // The link m takes precedence over the verb's own dependant 295. Without a subject, option alone
  // gives the answer.
  SArbre* s = m ? c->TrouveSujet(m) : v->DonneDependant(295);
  if (!s) return option;
  if (!s->ATraitSyntaxique(7)) return false;
  // A subject outside categories 131 and 132 and other than word 1516 can still qualify through a
  // left dependant 122 that has trait 7.
  if (!ACategorieDeMot(s, 131) && !ACategorieDeMot(s, 132) && !EstMotDuNoeud(s, 1516)) {
    SArbre* d = s->DonneDependantGauche(122);
    if (!d || !d->ATraitSyntaxique(7)) return false;
  }
  if (sortie) *sortie = s;
  return true;
}

bool SArbre::EstEtreNegatifApresQue(SArbre* y, bool option) {
  if (!EstMotDuNoeud(this, MotFixeEtreV) || !y || !y->mot) return false;
  SArbre* v = DonneNoeudVerbeConjugue(this);
  if (!v) return false;
  const std::uint8_t modes = v->DonneTraitsVerbaux();
  if ((modes != 4 && modes != 1) || v->DonneNombreLex() != 1) return false;
  // Applies to mode 1 only: compound tense value 1 is accepted there only with person 4.
  if (v->DonnePersonne() != 4 && modes == 1 && v->DonneTempsCompose() == 1) return false;
  SArbre* sujet = DonneDependantGauche(295);
  if (!sujet || !sujet->EstMotIlEtGenreEgal2() || !sujet->EstSansDependantPropre(false)) return false;
  if (!EstMotDuNoeud(y, MotFixeQueAdvExclam) && y->DonneCategorie() != 170) return false;
  if (!y->MotDrapeauMorpho2()) return false;
  if (!CommenceLaPhrase(y)) {
    // If y does not open the sentence, a single word of category 157 or 167 may precede it, and
    // that word must itself be at the start.
    Mot* avant = y->TrouveMotPrecedent([](Mot* m) { return m->EstCategorie(157) || m->EstCategorie(167); });
    if (!avant || !avant->EstEnDebutDePhrase(false)) return false;
  }
  // Requires an elided form directly against the pronoun: if «Qu'» covers positions 0 to 3, the
  // pronoun must start at 3. A space between them would put it at 4 and fail.
  if (!sujet->mot || y->mot->DonneFin() != sujet->mot->DonneDebut()) return false;
  if (!DonneDependantGauche(203) || !EstMotDuNoeud(DonneDependant(26), MotFixePasAdvNeg)) return false;
  // With option true, the negation is sufficient and the attribute is not examined. Otherwise the
  // attribute must be «surprise» with an accepted dependant 122.
  if (option) return true;
  SArbre* attribut = DonneDependantDroite(50);
  if (!attribut || attribut->DonneCategorie() != 510) return false;
  if (!EstMotDuNoeud(attribut, MotFixeSurprise)) return false;
  SArbre* d = attribut->DonneDependant(122);
  if (!d) return false;
  return (d->ATrait(1066) && d->DonneNombreLex() == 1) ||
         (d->ATrait(1072) && (d->DonneNombreLex() == 1 || ArbreEstTrait1072Espace(d)));
}

// ---- Participles exempt from agreement ----

bool SArbre::EstParticipeExempteDAccord(SArbre* p, SArbre* x, SArbre* y, Maman* m, bool option) {
  if (!x || !x->mot) return false;
  // Without a link the relation is 0, which matches none of the relation numbers tested below.
  // Past the first exemption y is known to be non-null, but p may still be null.
  const std::uint16_t r = m ? m->relation : 0;
  // 1.
  if ((!option && x->mot->ATraitLexical43()) || x->mot->EstOrigineEntre1Et6(false) || !y || r == 14 ||
      x->DonneDependantDroite(14) || x->EstVerbe())
    return true;
  // 2.
  if (EstMotDuNoeud(y, 1771) && ArbreEstIlMasculinSingulier(x)) {
    SArbre* etre = y->DonneDependant(81);
    // The exemption needs this exact dependant under y, plus either trait 4 on x or an attribute
    // whose word has category 146.
    if (EstMotDuNoeud(etre, 1671)) {
      SArbre* attribut = etre->DonneDependant(50);
      if (x->ATraitSyntaxique(4) || (attribut && attribut->mot && attribut->mot->EstCategorie(146))) return true;
    }
  }
  // 3-4.
  if (EstMotDuNoeud(y, 1654) && x->mot->EstCategorie(148)) return true;
  if (y->ATrait(2094) && r == 81 && (x->DonneGenreLex() & 2) && y->ChercheDependantGaucheSelon(ArbreEstPronomPersonnel108, false))
    return true;
  // 5.
  if (EstMotDuNoeud(y, 1569) && r == 81) {
    SArbre* c = y->DonneDependantDroite(57);
    SArbre* det = c ? c->DonneDependantGauche(122) : nullptr;
    if (c && EstMotDuNoeud(c->DonneIntroducteur(), 1439) && det && det->ATrait(1066)) return true;
    SArbre* a = y->DonneDependant(51);
    // The trait must match the gender bit: 2092 goes with bit 2 and 2093 with bit 1. A crossed
    // pair gives no exemption.
    if (a && a->mot && a->mot->EstCategorie(51) &&
        ((a->ATrait(2092) && (a->DonneGenreLex() & 2)) || (a->ATrait(2093) && (a->DonneGenreLex() & 1))))
      return true;
  }
  // 6.
  const std::uint16_t k = x->mot->DonneCategorie();
  // Outside group 612, only category 108 continues to the remaining tests; other categories are
  // exempt at once.
  if ((!EstCategorieDansGroupe(k, 612) && k != 108) || ArbreEstMotOnOuLOn(x) || r == 281 || x->mot->DonneAnaphore() ||
      r == 1)
    return true;
  // 7-8.
  if (EstMotDuNoeud(y, 1649) && p && EstMotDuNoeud(p->DonneDependantDroite(51), 36)) return true;
  if (EstMotDuNoeud(y, 1654) || EstMotDuNoeud(y, 1796)) return true;
  // 9.
  const ContextePerso* contexte = p ? p->DonneContextePerso() : nullptr;
  const int choix = rdico::DonneChoixRectification(contexte);
  // Word 1707 counts only under the user's spelling choices: choice 1 is enough, while choice 2
  // also needs the ambiguity choice to be 1. Even then, relation 81 and a right dependant 83 are
  // required below.
  const bool laisser = EstMotDuNoeud(y, 1707) &&
                       (choix == 1 || (choix == 2 && rdico::DonneChoixAmbiguiteRectification(contexte) == 1));
  return (EstMotDuNoeud(y, 1679) || laisser) && r == 81 && y->DonneDependantDroite(83);
}
