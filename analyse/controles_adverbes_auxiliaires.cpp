// Checks and node tests of the adverb, negation, auxiliary and parenthetical
// rule tests.
#include "analyse/controles_adverbes_auxiliaires.h"
#include "analyse/questions_mot_tete.h"

#include "analex/analex.h"
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/coordonnant.h"
#include "analyse/groupes_quantifies.h"
#include "analyse/predicats_mots_fixes_codes.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_locutions_clitiques.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "analyse/sequences_predicats.h"
#include "constantes/ensembles_categories.h"
#include "mots/mot.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_prepositions.h"
#include "mots/predicats_regionalismes_divers.h"
#include "reglages/services_reglages.h"

// ---- Word and node predicates ------------------------------------------------------------------------

// «avant» or «moins» before the subordinating «que» of «avant que», «à
// moins que», whose clause takes a «ne» of its own.
bool EstMotAvantQue(Mot* m) {
  // «avant» has several fixed-word codes, one for each of its readings as conjunction, preposition
  // or adverb, so all of them are tested.
  return m->EstMotFixe(MotFixeAvantConj) || m->EstMotFixe(MotFixeAvantPrep575) ||
         m->EstMotFixe(MotFixeAvantPrep1432) || m->EstMotFixe(MotFixeAvantAdv) || m->EstMotFixe(MotFixeMoinsAdvCompar);
}

// «et», «ou», «mais» or «voire» before «même» («et même», «voire même»).
bool EstConjonctionAvecMeme(SArbre* h) {
  return EstMotDuNoeud(h, MotFixeEt) || EstMotDuNoeud(h, MotFixeOuConj) || EstMotDuNoeud(h, MotFixeMaisConj) ||
         EstMotDuNoeud(h, MotFixeVoire);
}

// Gender is a bit mask: testing bit 2 also accepts a form of both genders (3), which a comparison
// with 2 would reject.
bool EstAdjectifFemininTrait2015(Mot* m) { return m->EstCategorie(51) && m->ATrait(2015) && (m->DonneGenre() & 2); }

bool EstLeLaOuDeterminant1066(Mot* m) {
  return m->EstCategorie(148) || m->EstMotFixe(1023) || EstCategDeterminant53EtTrait1066(m);
}

// The neighbouring-word conditions of the description are not given: the
// word's own reading decides.
bool EstMotPrecedentDeterminant(Mot* m, bool, bool) {
  // Any one of the three conditions is enough. The percentage must exceed 77, so 77 itself fails,
  // and in the last condition a word of both genders (3) does not equal 1 and fails.
  return m->EstCategorie(53) || (m->EstCategorie(51) && m->DonnePourcentage() > 77) ||
         (m->ATrait(1064) && m->DonneNombre() == 1 && m->DonneGenre() == 1);
}

bool EstExpressionAdverbialeCompatible(Mot* m) { return m->EstCategorie(38) && EstNonNulSansFormeCompatible(m); }

bool EstMotSe(Mot* m) { return m->EstMotFixe(454) && m->EstEnDebutDePhrase(false) && !m->EstOrigineEntre1Et5(true); }

bool EstCrochetNonContigu(SArbre* n, SArbre* autre) {
  return n->mot && (n->mot->EstCategorie(177) || n->mot->EstCategorie(178) || n->mot->EstCategorie(179)) &&
         !n->EstImmediatementAvant(autre, false);
}

// Looks only at dependants that end at or before the start of the head word; those further right
// are ignored. A node with nothing on its left therefore gives true.
bool DependantsGaucheTousDe(SArbre* n, std::uint16_t relation) {
  const int debutMot = n->mot ? n->mot->DonneDebut() : n->DonneDebut();
  for (int i = 0; i < n->nbLiens; ++i)
    if (n->liens[i].dependant->DonneFin() <= debutMot && n->liens[i].relation != relation) return false;
  return true;
}

bool ArbreEstNomEnGroupeNominal(SArbre* n) {
  if (!ACategorieDeMot(n, 45)) return false;
  switch (n->DonneCategorie()) {
    case 390:
    case 406:
    case 510:
    case 513:
    case 436:
      return true;
    default:
      return false;
  }
}

bool SArbre::EstAdverbeTrait1016Seul() {
  return ACategorieDeMot(this, 35) && ATrait(1016) && !EstMotDuNoeud(this, 414) && EstSansDependantPropre(false);
}

// Trait 2660 is enough by itself, even beside 2659; trait 2681 counts only when 2659 is absent.
bool SArbre::EstVerbeDeTrait2681() { return ATrait(2660) || (ATrait(2681) && !ATrait(2659)); }

int SArbre::DonneLongueurMot() { return mot ? static_cast<int>(mot->DonneChaineTexte().Longueur()) : 0; }

bool SArbre::ALectureEnumerateur() {
  return AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstCategorie(85); }, nullptr);
}

// Counts at the start of the whole node, which may lie before its head word. A node without a
// word, or whose word has no analex, gives 0.
int SArbre::DonneEtatPositionDebutAnalex() {
  RelaisAnalex* analex = mot ? mot->DonneAnalex() : nullptr;
  return analex ? analex->CompteJetonsAvecLectures(DonneDebut()) : 0;
}

bool SArbre::EstPaireIsoleeTrait1185(SArbre* autre) {
  return EstSansDependantPropre(false) && autre->EstSansDependantPropre(false) && !DonneDependantDroite(56) &&
         !autre->DonneDependantDroite(56) && ATrait(1185) && (ATrait(1125) || ATrait(1186)) &&
         !autre->EstSuiviDUnMotAdmis(false);
}

// The node passes with trait 374 whatever its other traits; without it, neither 1044 nor 1045 may
// be present.
bool SArbre::AccepteAdverbeDeNegation(SArbre* negation) {
  const bool negatif = EstMotDuNoeud(negation, 271) || EstMotDuNoeud(negation, 272) || EstMotDuNoeud(negation, 368) ||
                       EstMotDuNoeud(negation, 359);
  return negatif && (ATrait(374) || (!ATrait(1044) && !ATrait(1045))) && FinitAvecSonMot(false) &&
         negation->EstSansMarquesAppariees();
}

bool SArbre::AccepteAdverbeTrait374(SArbre* adverbe) {
  return adverbe->ATrait(374) && FinitAvecSonMot(false) && !EstMotDuNoeud(this, 241) &&
         adverbe->EstSansMarquesAppariees() && !EstTrait3506OuMotEnTantQueTelOuMotCommeTel();
}

// The two outputs are written only for a word of category 42, so the caller must initialise them.
// They may already be set when the result is false, because the test for dependants comes last.
bool SArbre::EstAdverbeToutAccordable(bool* plurielOuFeminin, bool* estTout) {
  if (ACategorieDeMot(this, 35) && ATrait(1448)) return EstSansDependantPropre(false);
  if (!ACategorieDeMot(this, 42)) return false;
  if (DonneNombreLex() == 2 || DonneGenreLex() == 2) *plurielOuFeminin = true;
  *estTout = true;
  return EstSansDependantPropre(false);
}

bool SArbre::EstAdverbeSelonRegion() {
  // A locution with trait 1451 is not refused here: it can still pass by the regional test below.
  if (ATrait(1451) && mot && !mot->EstLocution()) return true;
  return DonneReglageRegion(DonneContextePerso()) != 2 && ATrait(1037) && !ATrait(1036);
}

bool SArbre::ATrait3694OuIntroducteur() {
  if (ATrait(3694)) return true;
  SArbre* introducteur = DonneIntroducteur();
  return introducteur && introducteur->ATrait(3694);
}

// This node must be exactly masculine, while the other needs only the masculine bit: a gender of 3
// passes for `autre` but not for the node itself. Both numbers must be exactly 1.
bool SArbre::EstSaufMasculinSingulier(SArbre* autre) {
  return AAutreLectureDuMot(this, 1469) && DonneGenreLex() == 1 && DonneNombreLex() == 1 &&
         (autre->DonneGenreLex() & 1) && autre->DonneNombreLex() == 1;
}

bool SArbre::EstPlurielOuFemininAvec255() {
  return (DonneNombreLex() == 2 || DonneGenreLex() == 2) && DependantsTousParmiCodes(false, {255});
}

// ---- Relation 52: the auxiliary ------------------------------------------------------------------------

namespace {

// «être» with mode mask 2, tense 1, lexical number 1 and person 4.
bool EstEtreTroisiemeSingulier(SArbre* n) {
  return EstMotDuNoeud(n, 1671) && n->DonneTraitsVerbaux() == 2 && n->DonneTempsMot() == 1 &&
         n->DonneNombreLex() == 1 && n->DonnePersonne() == 4;
}

}  // namespace

// Runs through the refusals, then hands the auxiliary's traits to the result through
// traitsAAjouter. A missing subject skips the agreement test, and a disagreement with the 312
// dependant lowers the weight without refusing.
bool ContexteAnalyse::VerifieAuxiliaire(SArbre* verbe, SArbre* auxiliaire) {
  SArbre* sujet = verbe->DonneDependant(295);
  // The plain case has only 106 and 14 on the verb's right. The other accepted shape has 81 or 10
  // there, and then needs a left 10 dependant of word category 131 or 133 and an 81 verb whose
  // mode mask contains 16.
  if (!verbe->DependantsDroiteTousParmiCodes(false, {106, 14})) {
    if (!verbe->DependantsDroiteTousParmiCodes(false, {81, 10})) return false;
    SArbre* l = verbe->DonneDependantGauche(10);
    SArbre* q = verbe->DonneDependant(81);
    if (!l || !(ACategorieDeMot(l, 131) || ACategorieDeMot(l, 133)) || !q || !q->EstVerbe() ||
        !(q->DonneTraitsVerbaux() & 16))
      return false;
  }
  // Agreement is checked on the auxiliary, not on the verb, since it is the auxiliary that must be
  // in a personal mode here.
  if (sujet && (!EstModeVerbalPersonnel(auxiliaire) || !VerifieAccordSujetVerbe(auxiliaire, sujet))) return false;
  if (verbe->ATraitSyntaxique(5) && !(auxiliaire->DonneTraitsVerbaux() & 8)) return false;
  // Trait 5 asks for bit 8 in the auxiliary's mask, while trait 6 refuses a mask that is exactly
  // 8. An ambiguous mask such as 9 (8 and 1) satisfies both tests.
  if (verbe->ATraitSyntaxique(6) && auxiliaire->DonneTraitsVerbaux() == 8) return false;
  if (sujet && EstEtreTroisiemeSingulier(auxiliaire)) return false;
  if (SArbre* b = verbe->DonneDependant(64)) {
    // An auxiliary of word category 151 is replaced by its conjugated verb, so that the test for
    // «être» just before word 407 sees the right node.
    SArbre* conjugue = ACategorieDeMot(auxiliaire, 151) ? DonneNoeudVerbeConjugue(auxiliaire) : auxiliaire;
    if (conjugue && EstMotDuNoeud(conjugue, 1671) && EstMotDuNoeud(b, 407) &&
        conjugue->EstImmediatementAvant(b, false) && b->TrouveMotSuivant([](Mot* m) { return m->EstCategorie(5); }))
      return false;
  }
  SArbre* t = verbe->DonneDependant(312);
  // Numbers are bit masks, and an empty intersection means disagreement: 1 against 2 gives 0,
  // while 3 against 2 gives 2 and agrees. «être» as the auxiliary, or as the left 53 dependant,
  // lifts the test.
  if (t && !(t->DonneNombreLex() & auxiliaire->DonneNombreLex()) && !EstMotDuNoeud(auxiliaire, 1671) &&
      !EstMotDuNoeud(verbe->DonneDependantGauche(53), 1671)) {
    const bool on = sujet && EstMotDuNoeud(sujet, 1413);
    // A plural 312 dependant keeps its weight when «on» is the subject or stands before the
    // auxiliary. A singular one facing a plural auxiliary is divided by four even with «on».
    if (t->DonneNombreLex() != 2 || (!on && !auxiliaire->TrouveMotPrecedent(EstPronomOn))) DivisePoidsParQuatre();
  }
  if (!auxiliaire->ATraitsMasque(verbe->traits)) return false;
  // Combined with OR, so traits already waiting to be added are kept.
  traitsAAjouter = traitsAAjouter | auxiliaire->traits;
  return true;
}

// ---- Relation 26: the negative adverb of a verb ---------------------------------------------------------

bool EstDependantNegationAdmis(SArbre* verbe, SArbre* x, std::uint16_t relation, SArbre* negation) {
  // A coordination's members are its dependants: the negation follows its
  // last verb. The attribute is left to its own checks: «C'est un faut pas.»
  // finds «faux pas» only through the tree where «pas» follows it.
  if (verbe->EstCoordination() || relation == 50) return false;
  // The dependant must fit wholly between the verb's word and the negation. If the word ends at 10
  // and the negation starts at 15, a dependant from 10 to 15 passes, but one that starts at 9 or
  // ends at 16 does not.
  if (!x || x == negation || !verbe->mot || x->DonneDebut() < verbe->mot->DonneFin() ||
      x->DonneFin() > negation->DonneDebut())
    return false;
  const std::uint16_t c = x->DonneCategorie();
  if (c == 113 || c == 122 || c == 176 || EstCategorieAdverbe(c)) return false;
  // The head word is tested as well as the group, because a group's category can differ from that
  // of its word. A dependant without a word passes.
  return !x->mot || (!x->mot->EstCategorie108Ou146A150() && !EstCategorieAdverbe(x->mot->DonneCategorie()));
}

// Decides whether the negation may attach to this verb. `poids` allows the weight to be changed.
// The checks on the pair come first, then those on what the verb already carries, and last those
// on what stands between verb and negation.
bool ContexteAnalyse::VerifieAdverbeNegatifDuVerbe(SArbre* verbe, SArbre* negation, bool poids) {
  if (ArbreEstMotPasAdvNegEtDependantGauche25EtMotNonAdv(negation) || EstPlusApresAvoir(verbe, negation) ||
      !VerifiePaireAvecVerbe(this, verbe, negation))
    return false;
  if (verbe->EstCoordination()) {
    auto* coordination = static_cast<Coordonnant*>(verbe);
    SArbre* premier = coordination->DonnePremierMembreSimple();
    SArbre* dernier = coordination->DonneDernierMembreSimple();
    // The subjects are compared as nodes, so two members without a left subject count as equal.
    // The refusal needs a last member that has a 203 dependant of its own, a first member that
    // lacks one, and different subjects.
    if (premier && dernier && dernier->DonneDependantGauche(203) && !premier->DonneDependantGauche(203) &&
        premier->DonneDependantGauche(295) != dernier->DonneDependantGauche(295))
      return false;
  }
  if (verbe->DonneTraitsVerbaux() == 16 && poids) {
    MultipliePoids(96);
    if (EstMotDuNoeud(negation, 271)) MultipliePoids(108);
  }
  // A verb with a left 203 dependant skips these conditions, which serve only for a negation
  // standing without it.
  if (!verbe->DonneDependantGauche(203) && !VerifieNegationDuVerbe(verbe, negation, poids)) return false;
  SArbre* r = verbe->DonneDependantDroite(64);
  if (r && r->EstAdverbeCombinableAvec(negation) && !negation->DonneDependantGauche(25)) return false;
  bool dependantAdmis = false;
  for (int i = 0; i < verbe->nbLiens && !dependantAdmis; ++i)
    dependantAdmis = EstDependantNegationAdmis(verbe, verbe->liens[i].dependant, verbe->liens[i].relation, negation);
  // A simple form with nothing admitted between verb and negation is accepted at once. A compound
  // form or an intervening dependant requires trait 1041 on the negation and, when weights are in
  // use, the complement check.
  if (!verbe->EstFormeComposee() && !dependantAdmis) return true;
  return negation->ATrait(1041) && (!poids || VerifieNegationAvecComplement(verbe, negation));
}

bool ContexteAnalyse::VerifieNegationDuVerbe(SArbre* verbe, SArbre* negation, bool poids) {
  // For a mask containing bit 16 the answer is final here: only word 359 with «sans» before the
  // verb is accepted.
  if (verbe->DonneTraitsVerbaux() & 16)
    return EstMotDuNoeud(negation, 359) && verbe->TrouveMotAvantSonMot(EstMotSansPrep, false);
  // A «que» governed by «avant» or «moins» accepts the negation before any of the weight changes
  // below.
  if (Mot* que = verbe->TrouveMotAvantSonMot([](Mot* m) { return m->EstCategorie(170); }, false);
      que && que->ChercheMotAGauche([](Mot* m) { return EstMotAvantQue(m); }, false, 0))
    return true;
  if (EstMotDuNoeud(negation, 272)) {
    if (verbe->DonneTraitsVerbaux() == 32 && EstMotDuNoeud(verbe, 1716)) return false;
    if (poids) MultipliePoids(96);
  } else if (EstMotDuNoeud(negation, 368)) {
    // The removal of trait 8 is recorded whether or not `poids` is set, as it concerns the
    // result's traits and not its weight.
    if (verbe->DonneTempsCompose() == 4 && verbe->DonneTraitsVerbaux() == 1 && verbe->DonneDependantDroite(295))
      traitsAEnlever.Mets(MasqueTrait(8), true);
  } else if (poids) {
    MultipliePoids(verbe->ATrait(1289) ? 96 : 115);
  }
  return true;
}

// Its caller in this file reaches it only with weights in use, so it changes the weight without
// asking. Complements on the right are accepted only under the standard settings.
bool ContexteAnalyse::VerifieNegationAvecComplement(SArbre* verbe, SArbre* negation) {
  if (verbe->DonneDependantDroite(81) || verbe->DonneDependantDroite(84) || verbe->DonneDependantDroite(85) ||
      verbe->DonneDependantDroite(57)) {
    if (!EstReglagesContexteStandard(contextePerso)) return false;
    if (verbe->EstFormeComposee() && verbe->DonneDependantGauche(203)) DivisePoidsParDeux();
  }
  MultipliePoids(115);
  // Word 368 has the weight multiplied by 115 a second time, on top of the line above.
  if (EstMotDuNoeud(negation, 368)) MultipliePoids(115);
  // This halving is independent of the earlier one, so a compound verb with complements can be
  // halved twice.
  if (verbe->TrouveDependantDroiteDonnant(EstProprieteEtDependantGauche203SaufProprieteNiDependant26, false))
    DivisePoidsParDeux();
  return true;
}

// ---- A group after a coordinating conjunction (relation 30) -----------------------------------------

bool SArbre::RefuseIncidentDeConjonction(SArbre* d) {
  // True refuses. Category 165 or syntactic trait 28 refuses whatever `d` is; category 168 spares
  // `d` when it is word 378 or bears trait 376.
  if (ACategorieDeMot(this, 165) || ATraitSyntaxique(28)) return true;
  return ACategorieDeMot(this, 168) && !EstMotDuNoeud(d, 378) && !d->ATrait(376);
}

bool EstGroupe436Exclu(SArbre* groupe) { return groupe->DonneCategorie() == 436 && groupe->DonneDependantGauche(122); }

// `h` is the conjunction and `a` the group after it. The group's category selects its own
// conditions, and a group that survives them still goes through the sentence-start test at the
// end.
bool ContexteAnalyse::VerifieGroupeApresConjonction(SArbre* h, SArbre* a) {
  // 1. A «que» of the conjunction as the group's only dependants.
  bool que = a->nbLiens > 0;
  // Starting from nbLiens > 0 keeps a group without dependants from passing as one whose
  // dependants are all of relation 29.
  for (int i = 0; i < a->nbLiens && que; ++i) que = a->liens[i].relation == 29;
  if (que && RegleQueConjonctif(this, a, h)) return false;
  // 2. By the group's kind.
  switch (a->DonneCategorie()) {
    case 21:
    case 35:
    case 36:
      if (EstAdverbeAvecTete(a, h)) return false;
      if (!a->ATrait(1052) && a->ATrait(1022) && !EstMotDuNoeud(a, 427) && !EstMotDuNoeud(a, 305)) DivisePoidsParDeux();
      break;
    case 51:
      if (!EstMotDuNoeud(a, 181) || a->DonneNombreLex() != 1 ||
          !(h->DonneCategorie() == 157 || h->DonneCategorie() == 164) || !h->EstSansDependantPropre(false) ||
          !a->EstSansDependantPropre(false))
        return false;
      // Halves the weight when a comma stands before the group but none follows it and none
      // precedes the conjunction, that is, when the comma has no partner.
      if (!h->TrouveMotPrecedent(EstCategVirgule) && a->TrouveMotPrecedent(EstCategVirgule) &&
          !a->TrouveMotSuivant(EstCategVirgule))
        DivisePoidsParDeux();
      break;
    case 436:
      if (a->EstEnonceIndependant(this) || EstGroupe436Exclu(a) || EstIntroduitParDependant25(a)) return false;
      break;
    case 510:
    case 513: {
      bool d1 = false, d2 = false, d3 = false, d4 = false, d5 = false;
      // The call fills five flags, but only the second decides here.
      if (!AnalyseGroupeQuantifie(this, a, true, false, &d1, &d2, &d3, &d4, &d5) || !d2) return false;
      if (a->ATrait(445) && a->mot && a->mot->TrouveMotADroite(EstCategNombre69, false, false)) return false;
      // These groups are refused at the start of a sentence outright, before the exceptions of
      // step 3 can apply.
      if (CommenceLaPhrase(h)) return false;
      // A 510 group that matches none of the exceptions of step 3 is multiplied by 108 again
      // there.
      if (a->DonneCategorie() == 510) MultipliePoids(108);
      break;
    }
    default:
      return false;
  }
  // 3. The conjunction at the start of the sentence.
  const bool admis = (h->DonneCategorie() == 167 && (a->ATrait(1008) || a->ATrait(1052))) ||
                     (h->DonneCategorie() == 166 && a->EstTrait1007EtAutres(false));
  // «même» escapes the test only together with «et», «ou», «mais» or «voire». Every other group
  // that is not `admis` is refused at the start of a sentence and elsewhere only has its weight
  // changed.
  if (!admis && (!EstMotDuNoeud(a, 378) || !EstConjonctionAvecMeme(h))) {
    if (CommenceLaPhrase(h)) return false;
    MultipliePoids(108);
  }
  return true;
}
