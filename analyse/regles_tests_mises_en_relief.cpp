/*
 * Decides whether a candidate link between a head and a dependent holds, for relations 142 to 146:
 * an element put forward around its verb, a repeated word, a modifier before a noun, a complement
 * after a comma or preposition, and a two-word exclamation. Each rule answers with a boolean and
 * may also adjust the weight carried by the shared ContexteAnalyse, so the place of a weight call
 * among the refusals matters. After the verb, the rules of relation 142 go through
 * VerifieEtNoteRelation, except for infinitives and attributes; before it, they go through
 * VerifieMiseEnEvidence or its variant for «ce». The small predicates between the rules are mostly
 * callbacks handed to tree or word searches, which fixes their signatures.
 */
#include "analyse/regles_tests.h"

#include "analyse/contexte_analyse.h"
#include "analyse/controles_apostrophes.h"
#include "analyse/controles.h"
#include "analyse/controles_groupes_mis_en_evidence.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_jonctions_propositions.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/ensembles_categories.h"
#include "mots/mot.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_prepositions.h"
#include "mots/relais_analex.h"
#include "reglages/services_reglages.h"

namespace {

// A null node or a node without a word gives false, so callers need no guard of their own.
bool Info(const SArbre* n, std::uint16_t code) { return n && n->mot && n->mot->DonneInfoFlexion(code); }

// The dependent checks shared by the noun groups put forward (relation 142).
bool VerifieGroupeEtTete(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // Both context checks take the dependent first and the head second, the reverse of the rules'
  // own parameter order. The determination check runs only once the complement check has passed.
  return c->VerifieTeteDuComplement(dependant, tete) && c->VerifieDeterminationDuGroupe(dependant, tete);
}

bool EstDeterminant53(Mot* m) { return m->DonneCategorie() == 53; }

}  // namespace

// ---- Relation 142: an element put forward before or after its verb ---------------------------

// After the verb, an element put forward is taken up by one of the verb's
// pronouns: VerifieEtNoteRelation refuses it otherwise.

namespace {

// The second parameter is there only to fit the callback type of AAutreLectureMemeEtendue; the
// search passes nullptr for it.
bool EstMieuxMoinsPire(Mot* m, void*) { return m->EstMotFixe(380) || m->EstMotFixe(382) || m->EstMotFixe(181); }
bool EstMotIndefini(SArbre* n) { return ACategorieDeMot(n, 133) || ACategorieDeMot(n, 63) || ACategorieDeMot(n, 42); }
bool EstPronom148(SArbre* n) { return n->DonneCategorie() == 148 || ACategorieDeMot(n, 148); }
// A preposition that is not doubtful, or «ici» as a prepositional core.
bool EstNoyauPrepositionnel(SArbre* n) {
  if (!n || !n->mot) return false;
  const std::uint16_t c = n->mot->DonneCategorie();
  // The range 4 to 6 is read on the word, while 403 is read on the node. A word of category 5 with
  // a doubtful reading therefore fails the first half and can pass only as word 364 under a node
  // 403.
  return ((c >= 4 && c <= 6) && !EstLectureDouteuse(n->mot)) || (n->DonneCategorie() == 403 && n->mot->EstMotFixe(364));
}
bool EstSigleDetermine(ContexteAnalyse* c, SArbre* n) { return c->EvalueNomTrait1177(n, true); }
// The element put forward passes a test as itself (a plain node, or a
// coordination at its first member).
bool EstAllegeOuAppose(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return EvalueAllegement(c, dependant) || c->EvalueDeterminationAlternative(dependant, tete) ||
         c->EvalueNomEnApposition(dependant, nullptr, false);
}

}  // namespace

bool RegleNomMisEnEvidenceApres(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!VerifieGroupeEtTete(c, tete, dependant) || !c->VerifieEtNoteRelation(tete, dependant)) return false;
  // The relation has already been accepted at this point. The reduction and apposition tests
  // refuse only a dependent that is the current first member; any other skips them and is
  // accepted.
  return !(dependant->EstPremierMembreCourant() && EstAllegeOuAppose(c, tete, dependant));
}

// The refusals of steps 1 to 5 come before the weight changes of steps 6 to 9, and the relation
// check closes the rule, so its result is also the rule's result. The weight tests are independent
// of one another and their effects accumulate.
bool RegleGroupeNominalMisEnEvidenceApres(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // 1.
  if (EstMotDuNoeud(dependant, 1200) || dependant->AAutreLectureMemeEtendue(EstMieuxMoinsPire, nullptr) ||
      !VerifieGroupeEtTete(c, tete, dependant))
    return false;
  // 2.
  if (dependant->EstPremierMembreCourant() && (EvalueAllegement(c, dependant) || EstNomPropreAvecTrait1218(dependant)))
    return false;
  // 3.
  SArbre* noyau = tete->DonneNoyauDroit(false);
  // Refuses a proper name (category 68) when the right core of the verb is one as well, whether
  // the category sits on the core's word or on its node.
  if (ACategorieDeMot(dependant, 68) && noyau && (ACategorieDeMot(noyau, 68) || noyau->DonneCategorie() == 68))
    return false;
  // The obstacle may be the head itself or one of its right dependents, hence the direct test
  // followed by the search with the same predicate.
  if (dependant->DonneCategorie() == 510 && dependant->EstNomInfoFlexion1645Determine(true) &&
      (EstSigleDetermine(c, tete) || tete->ChercheDansDependantsDroiteSelonCtx(EstSigleDetermine, c, false)))
    return false;
  // 4. «avoir affaire» at the sentence's end.
  if (EstMotDuNoeud(tete, 1569) && tete->DependantsDroiteTousParmiCodes(false, {81}) &&
      EstMotDuNoeud(tete->DonneDependantDroite(81), 731) && dependant->TermineLaPhrase(c))
    return false;
  // 5.
  if (tete->EstCEstAvecAttributDetermine()) {
    SArbre* un = dependant->DonneDependantGauche(122);
    // With a determined attribute after «c'est», a group introduced by word 511 is refused only
    // when that determiner has number value 2; with value 1 the rule goes on.
    if (EstMotDuNoeud(un, 511) && un->DonneNombreSem(false) == 2) return false;
  }
  // 6.-9.
  if (EstNoyauPrepositionnel(noyau)) c->DivisePoidsParDeux();
  // Two separate grounds lead to the same adjustment. A head with flag 262 fails the first ground
  // whatever its left descendants are, and then only the option read from its personal context can
  // trigger it.
  if ((!tete->ACoocDrapeau(262) && !tete->TrouveDescendantGaucheSelon(EstPronom148, false)) ||
      EstHabiletePasMaxOuMinSelonOption(tete->DonneContextePerso()))
    c->MultipliePoids(108);
  if (EstTrait2681EtConditionSaufProprieteNiPropriete(tete) ||
      tete->ChercheDansDependantsDroite(EstTrait2681EtConditionSaufProprieteNiPropriete, false))
    c->DivisePoidsParDeux();
  SArbre* determinant = dependant->DonneDependantGauche(122);
  // The determiner must start where the whole group starts. If another word of the group precedes
  // it, the weight stays as it is.
  if (noyau && EstMotIndefini(noyau) && determinant && determinant->DonneDebut() == dependant->DonneDebut())
    c->DivisePoidsParDeux();
  // 10.
  return c->VerifieEtNoteRelation(tete, dependant);
}

namespace {

// Before «être» as an attribute: the element starts right after the verb
// (the test of the word before the verb is not known here and is not
// read), or «être» is the auxiliary-less verb of an adverbial subject 203
// without traits 10, 7, 1287, dependants 268 and 26, and its subject lacks trait 7.
bool RefuseAttributApresEtre(SArbre* etre, SArbre*) {
  // True means that the attribute is refused. All the conditions listed above must hold to get
  // past this line: a single forbidden trait or dependent is enough to answer false and let the
  // attribute through.
  if (!etre->DonneDependantGauche(203) || etre->ATraitSyntaxique(10) || etre->ATraitSyntaxique(7) ||
      etre->DonneDependant(268) || etre->DonneDependant(26) || etre->ATrait(1287))
    return false;
  if (EstMotDuNoeud(etre, 1569) && EstMotDuNoeud(etre->DonneDependantDroite(81), 818)) return false;
  SArbre* sujet = etre->DonneDependant(295);
  // A verb without a subject is refused just like one whose subject lacks trait 7.
  return !sujet || !sujet->ATraitSyntaxique(7);
}

// «être» of co-occurrence flag 4 with its attribute 50, or a verb of trait 1
// or of auxiliary «être».
bool AComplementDeQuantite(SArbre* n) {
  // With flag 4 and neither 128 nor 256, the presence of dependent 50 settles the answer alone.
  // Any other flag combination of «être» falls through to the general verb test below.
  if (EstMotDuNoeud(n, 1671) && n->ACoocDrapeau(4) && !n->ACoocDrapeau(128) && !n->ACoocDrapeau(256))
    return n->DonneDependant(50) != nullptr;
  if (!n->EstVerbe()) return false;
  // The auxiliary may hang under relation 52 or 53, so both are looked up.
  return n->ATraitSyntaxique(1) || EstMotDuNoeud(n->DonneDependant(52), 1671) ||
         EstMotDuNoeud(n->DonneDependant(53), 1671);
}

bool Est146SelonRelation(SArbre* n, std::uint16_t r) {
  return ACategorieDeMot(n, 146) && (r == 60 || r == 85 || r == 100 || r == 177);
}

// Carries two values through the single void pointer of the callback. It owns neither, and the
// instance built by the rule on its stack need only last for the search.
struct RepriseElement {
  ContexteAnalyse* contexte;
  SArbre* element;
};
bool EstPronom108Repris(SArbre* n, void* d, std::uint16_t r) {
  const RepriseElement* e = static_cast<const RepriseElement*>(d);
  // The category is tested first, so the context is asked about the take-up only for pronouns of
  // category 108.
  return ACategorieDeMot(n, 108) && e->contexte->EstRepriseAdmise(n, e->element, r);
}

bool ATraitDeSavoir(SArbre* n) {
  // One of these traits is enough; word 1812 qualifies without any of them.
  for (unsigned t : {3966u, 1279u, 3967u, 3968u, 3965u, 1277u})
    if (n->ATrait(t)) return true;
  return EstMotDuNoeud(n, 1812);
}

}  // namespace

// The dependent's category picks one of three entries. An infinitive (151) goes on to step 5
// without calling VerifieEtNoteRelation, an attribute (462) is settled inside its own branch, and
// everything else must pass the relation and completeness checks first. Steps 5 and 6 then look
// for what justifies the element, and step 7 adjusts the weight.
bool RegleElementMisEnEvidenceApres(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // 1.
  if (dependant->ATraitSyntaxique(53)) return false;
  // Either of these two dependents may be absent; every later use of them tests for null first.
  SArbre* a = tete->DonneDependant(81);
  SArbre* s = tete->DonneDependant(295);
  const std::uint16_t cd = dependant->DonneCategorie();
  if (cd == 151) {
    // 2. An infinitive.
    if (dependant->DonneTraitsVerbaux() != 16) return false;
    if (dependant->mot && dependant->mot->EstOrigineEntre1Et5(false)) return false;
    if (dependant->DonneDependantGauche(26) && !dependant->DonneDependant(203) && tete->DonneDependant(203)) return false;
    SArbre* noyau = tete->DonneNoyauDroit(false);
    if (EstMotDuNoeud(noyau, 403) && noyau->mot->EstOrigine3(false)) return false;
    if (a && ACategorieDeMot(a, 119))
      c->MultipliePoids(102);
    else
      c->DivisePoidsParDeux();
  } else if (cd == 462) {
    // 3. An attribute after «c'est».
    if (!EstMotDuNoeud(tete, 1671) || RefuseAttributApresEtre(tete, dependant)) return false;
    // A missing subject is accepted here; a present one must be of category 122.
    if (s && !ACategorieDeMot(s, 122)) return false;
    if (tete->ATraitSyntaxique(71) || !VerifiePaireAvecVerbe(c, tete, dependant)) return false;
    c->MultipliePoids(76);
    // Returning here keeps the attribute out of steps 5 to 7, so it needs no pronoun to take it
    // up.
    return true;
  } else {
    // 4.
    if (c->marquesCoocs[0] || c->marquesCoocs[1] || dependant->ATraitSyntaxique(23) ||
        !c->VerifieEtNoteRelation(tete, dependant) || dependant->EstCEstAvecSujetCe(true) ||
        (cd == 468 && tete->EstCEstAvecAttributDetermine()) || !VerifieCompletudeNoeud(c, dependant, nullptr))
      return false;
  }
  // 5. After «ce» (or «cela»), a quantity complement.
  const bool sujetCe = s && (ArbreEstPronomDemonstratifNeutre(s) ||
                             (ACategorieDeMot(s, 122) && s->mot->EstOrigine3(false) && tete->DonnePersonne() == 4 &&
                              tete->DonneNombreSem(false) == 1 && tete->DonneTempsCompose() == 1));
  // When this holds, step 6 is skipped and no pronoun has to take the element up, even if the
  // inner test below fails.
  if (sujetCe && tete->DonneTraitsVerbaux() == 1 && (AComplementDeQuantite(tete) || tete->ADependantSelon(AComplementDeQuantite, false))) {
    SArbre* r50 = tete->DonneDependantDroite(50);
    if (cd == 423 && r50 && r50->DonneCategorie() == 510) {
      c->MultipliePoids(115);
      // Success leaves with the factor 115 alone. Otherwise control reaches step 7, where the same
      // category 423 also receives 76.
      if (r50->DonneDeterminantQuantite(dependant, false, nullptr)) return true;
    }
  } else {
    // 6. A pronoun of the verb takes the element up.
    bool suite = false;
    // A coordination under relation 81 is not examined as a pronoun here; the search below must
    // then find the take-up elsewhere.
    if (a && !a->EstCoordination()) {
      if (ArbreEstPronomDemonstratifNeutre(a)) {
        if (cd == 423) {
          c->MultipliePoids(115);
          // This exit bypasses step 7, so a dependent of category 423 gets 115 here without the
          // later 76.
          return true;
        }
        suite = true;
      } else if (ACategorieDeMot(a, 148) && a->DonneNombreSem(false) == 1 && !(a->DonneGenreSem(false) & 2) &&
                 ATraitDeSavoir(tete)) {
        // The gender is tested as a mask: value 1 passes, while 2 and 3 both contain bit 2 and
        // fail. The number must be exactly 1.
        suite = true;
      }
    }
    if (!suite) {
      RepriseElement reprise{c, dependant};
      // A dependent of category 146 under one of the four listed relations is necessary but not
      // sufficient: the verb must also have syntactic trait 2, or another of its dependents must
      // be a pronoun 108 admitted as taking up this element.
      const bool en = tete->ADependantAvecRelation(Est146SelonRelation, false) &&
                      (tete->ATraitSyntaxique(2) || tete->ADependantAvecDonneeEtRelation(EstPronom108Repris, &reprise, false));
      if (!en) {
        // Last way to be accepted: a dependent 84 of category 150 on a verb with trait 1278.
        // Without it the element has nothing to take it up and is refused.
        SArbre* r84 = tete->DonneDependant(84);
        if (!(r84 && ACategorieDeMot(r84, 150) && tete->ATrait(1278))) return false;
      }
    }
  }
  // 7.
  if (cd == 468) c->MultipliePoids(89);
  if (cd == 423) c->MultipliePoids(76);
  return true;
}

bool RegleSubordonneeMiseEnEvidenceApres(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return c->VerifieEtNoteRelation(tete, dependant) && VerifieCompletudeNoeud(c, dependant, nullptr);
}

bool RegleGroupeMisEnEvidenceApres(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!c->PenaliseGroupeQuantifie(dependant, tete)) return false;
  // Lacking trait 21 lowers the weight but does not refuse. The rule for the position before the
  // verb has the same shape with trait 20, so a change to one usually concerns the other.
  if (!dependant->ATraitSyntaxique(21)) c->DivisePoidsParDeux();
  return c->VerifieEtNoteRelation(tete, dependant);
}

bool RegleGroupeMisEnEvidenceAvant(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!c->PenaliseGroupeQuantifie(dependant, tete)) return false;
  if (!dependant->ATraitSyntaxique(20)) c->DivisePoidsParDeux();
  return c->VerifieMiseEnEvidence(tete, dependant);
}

bool RegleSubordonneeMiseEnEvidenceAvant(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  const std::uint8_t mode = dependant->DonneTraitsVerbaux();
  // This restricts category 151 only. Clauses of other categories pass with any mode, and the
  // block for mode 16 further down applies to them too.
  if (dependant->DonneCategorie() == 151 && mode != 16) return false;
  // Heuristic of ours: the present proposed for an infinitive typed before
  // the comma, where the participle proposed for it stands too, makes no
  // clause set forward: the participle clause does («Le travail finir, il
  // est rentré chez lui.» for «fini»).
  if (const Mot* v = dependant->mot; v && v->EstOrigine1() && v->EstCategorie(151) &&
      v->TrouveMotSelon([](Mot* m) { return m->EstParticipePourInfinitifTape(); }, false, false))
    return false;
  if (EstParticipeApresUneFoisLuFini(dependant)) return false;
  if (mode == 16) {
    SArbre* r64 = dependant->DonneDependantGauche(64);
    // An infinitive clause set forward requires a subject on the main verb, and its left dependent
    // 64, if there is one, must not have trait 1035.
    if ((r64 && r64->ATrait(1035)) || !tete->DonneDependant(295)) return false;
    // Applies only to a form of origin 1 to 5 that does not open the sentence. It must then follow
    // a separator and the main subject must be one of the neutral demonstratives; both conditions
    // are needed. At the start of the sentence neither is asked for, and the weight is untouched.
    if (dependant->mot && dependant->mot->EstOrigineEntre1Et5(false) && !CommenceLaPhrase(dependant)) {
      SArbre* sujet = tete->DonneDependant(295);
      if (!dependant->EstDebutOuApresSeparateur(false) || !sujet || !sujet->EstMotCelaOuCaPronDemOuCePronDem1393())
        return false;
      c->MultipliePoids(102);
    }
    if (dependant->ATraitSyntaxique(11) && !dependant->EstEnonceIndependant(c)) return false;
  }
  return c->VerifieMiseEnEvidence(tete, dependant) && VerifieCompletudeNoeud(c, dependant, nullptr);
}

bool RegleGroupeNominalMisEnEvidenceAvant(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // Unlike RegleNomMisEnEvidenceAvant, this rule consults the exclusion test, and it does so
  // before checking determination.
  return c->VerifieTeteDuComplement(dependant, tete) && !EstMiseEnEvidenceExclue(c, dependant, tete) &&
         c->VerifieDeterminationDuGroupe(dependant, tete) && c->VerifieMiseEnEvidence(tete, dependant);
}

namespace {
// Heuristic of ours: a noun group opening the sentence whose last word is a
// bare participle, before its comma, is a participle clause, not a group set
// forward («Le travail terminé, il est rentré.»).
bool EstGroupeDeParticipeAbsolu(SArbre* groupe) {
  SArbre* participe = groupe->DonneDependantDroite(150);
  // All conditions must hold together. In «Le travail terminé,» the determiner hangs under 122 and
  // the participle under 150, which the code list admits; a group with a dependent under any code
  // outside the three is not taken for a participle clause.
  return participe && participe->mot && participe->mot->EstCategorie(208) && participe->nbLiens == 0 &&
         CommenceLaPhrase(groupe) && groupe->DependantsTousParmiCodes(false, {122, 150, 321}) &&
         ArbreEstMotSuivantCategVirgule(participe);
}
}  // namespace

bool RegleNomMisEnEvidenceAvant(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!VerifieGroupeEtTete(c, tete, dependant) || !c->VerifieMiseEnEvidence(tete, dependant)) return false;
  if (EstGroupeDeParticipeAbsolu(dependant)) return false;
  // A group that could be addressed («mon frère», «les enfants») is still
  // set forward when the subject pronoun takes it up.
  if (dependant->EstPremierMembreCourant() &&
      ((c->EvalueDeterminationAlternative(dependant, tete) && !EstRepriseParSujetPronom(tete, dependant)) ||
       EvalueAllegementSansOption(c, dependant) || EstGroupeTitreAvecAdjectif(dependant, true) ||
       c->EvalueNomEnApposition(dependant, nullptr, false)))
    return false;
  // Passing the refusals is not enough: the group must also form an independent utterance, or
  // stand at the start or after a separator.
  return dependant->EstEnonceIndependant(c) || dependant->EstDebutOuApresSeparateur(false);
}

bool RegleDemonstratifMisEnEvidence(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return c->VerifieMiseEnEvidenceParCe(tete, dependant);
}

// ---- Relation 143: a word repeated by mistake --------------------------------------------------

bool SArbre::EstSigneOuVerbeOuirOuTraits() {
  // A sign, as a node or as a word (the doublet copy of «,,» is of node category 260).
  if (EstCategorieSigne(DonneCategorie()) || (mot && EstCategorieSigne(mot->DonneCategorie()))) return true;
  // A single inflected form of word 1743 is exempt: not compound, with mode bit 8, tense value 1,
  // person 2 and number 2. Its other forms go on to the trait tests.
  if (mot && mot->EstMotFixe(1743) && !EstFormeComposee() && (DonneTraitsVerbaux() & 8) && DonneTempsCompose() == 1 &&
      DonnePersonne() == 2 && DonneNombreLex() == 2)
    return true;
  if (ATrait(1098)) return true;
  if (mot && mot->EstCategorie(49) && ATrait(3522)) return true;
  return mot && mot->ATraitLexical69();
}

bool RegleDoublon(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!tete->mot || !dependant->mot) return false;
  // The exemption is asked of the dependent only, that is, of the second of the two words.
  if (!tete->EstImmediatementAvant(dependant, true) || dependant->EstSigneOuVerbeOuirOuTraits()) return false;
  // An adverb repeated is an insistence («beaucoup beaucoup»): the lexicon
  // gives no adverb the trait 1098 that would single out the repeatable ones.
  if (tete->mot->EstCategorie(35) || tete->mot->EstCategorie(21) || tete->mot->AAutreLectureDeCategorie(35))
    return false;
  // A second reading as a participle or probable verb changes the weight without deciding; the
  // checks that follow can still refuse.
  if (tete->mot->EstCategorie(45) &&
      dependant->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstParticipeOuVerbeProbable(m); }, nullptr))
    c->MultipliePoids(108);
  // Each word must stand alone: one with a dependent of its own is part of a construction, not a
  // bare repetition.
  if (!tete->EstSansDependantPropre(false) || !dependant->EstSansDependantPropre(false) || tete->EstCoordination())
    return false;
  // The two words are compared by category. When the categories differ, only a dependent of
  // category 170 after one of three fixed words, or after a head with trait 1062, is still
  // accepted.
  if (tete->mot->DonneCategorie() == dependant->mot->DonneCategorie()) return true;
  return dependant->mot->EstCategorie(170) &&
         (tete->mot->EstMotFixe(469) || tete->mot->EstMotFixe(478) || tete->mot->EstMotFixe(481) || tete->ATrait(1062));
}

// ---- Relation 144: a modifier right before a noun («un drôle de …») ---------------------------

bool RegleModifieurAvantNom262(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // The modifier must end exactly where the noun starts; the determiner search below relies on
  // this order of determiner, modifier, noun.
  if (dependant->DonneFin() != tete->DonneDebut() || !tete->mot || !dependant->mot) return false;
  const bool nomPropre = tete->mot->EstCategorie(68);
  if (dependant->mot->EstMotFixe(75)) {
    if (nomPropre) c->MultipliePoids(96);
    // Word 75 is accepted here without needing a determiner or any agreement.
    return true;
  }
  Mot* m = dependant->TrouveMotPrecedent(EstDeterminant53);
  // Agreement is checked between the determiner and the noun, over the modifier's head. Genders
  // and numbers are masks that must share a bit: 3 against 2 gives 2 and passes, 1 against 2 gives
  // 0 and refuses.
  if (!m || !(m->DonneGenre() & tete->DonneGenreLex()) || !(m->DonneNombre() & tete->DonneNombreLex())) return false;
  if (dependant->mot->EstCategorie(51))
    return nomPropre || (tete->mot->EstCategorie(45) && (Info(tete, 1645) || Info(tete, 1466)));
  if (tete->mot->EstMotFixe(744)) return false;
  // Trait 4092 counts only under the Quebec or Canada regional setting, so the same sentence can
  // get a different answer from one setting to another.
  const bool f = dependant->ATrait(334) || (dependant->ATrait(4092) && EstRegionQuebecCanada(tete->DonneContextePerso()));
  if (nomPropre) {
    // The order of the trait tests gives 1068 priority over 1066. With 1066 alone, a modifier for
    // which f holds and which has inflection 1466 is refused, while any other is accepted at a
    // reduced weight.
    if (m->ATrait(1068)) return true;
    if (m->ATrait(1066)) {
      if (f && Info(dependant, 1466)) return false;
      c->DivisePoidsParDeux();
      return true;
    }
    return !m->ATrait(1064);
  }
  if (Info(tete, 1645) || Info(tete, 1466)) {
    if (f && !m->ATrait(1068) && m->ATrait(1066) && !Info(dependant, 1466)) c->DivisePoidsParDeux();
    return true;
  }
  // For a common noun with neither inflection 1645 nor 1466, f alone decides, and here it means
  // refusal.
  return !f;
}

// ---- Relation 145: a complement after a comma or a preposition ---------------------------------

bool RegleComplementApresVirguleOuPreposition(ContexteAnalyse*, SArbre* tete, SArbre*) {
  // Only the word before the head matters; the dependent is not looked at.
  return tete->TrouveMotPrecedent(EstCategVirgule) || tete->TrouveMotPrecedent(EstPrepositionSimple);
}

// ---- Relation 146: two words that make one exclamation («eh bien !») ----------------------------

namespace {

bool EstSigneExclamatif(Mot* m) {
  return m->DonneCategorie() == 180 && (m->ATrait(1232) || m->ATrait(1233) || m->ATrait(1234));
}
bool EstSigneOuVirgule(Mot* m) { return EstSigneExclamatif(m) || EstCategVirgule(m); }
bool EstExclamatifSuiviDeSigne(Mot* m) {
  // Looks one word further than EstSigneOuVirgule does: the following word must itself have trait
  // 3843 and have an exclamative sign at its end position. A comma there is not enough.
  return m->ATrait(3843) && m->DonneAnalex() &&
         m->DonneAnalex()->TrouveMotAPosition(m->DonneFin(), EstSigneExclamatif, false, false);
}
// Relations 146, 321 and 322 are tolerated on either word; a dependent under any other relation
// makes the rule refuse.
bool EstDependant146(SArbre*, std::uint16_t r) { return r != 146 && r != 321 && r != 322; }

}  // namespace

bool RegleExpressionExclamative(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // 1.
  if (!tete->mot || !dependant->mot || !tete->ATrait(3843) || !dependant->ATrait(3843)) return false;
  if (!dependant->TrouveMotSuivant(EstSigneOuVirgule) && !dependant->TrouveMotSuivant(EstExclamatifSuiviDeSigne))
    return false;
  // 2.-4.
  if (dependant->DonneCategorie() == 1 && tete->mot->AMemeSens(dependant->mot)) return false;
  // Trait 62 is the one propagated in step 6 when a further word is attached; a head that has it
  // is refused before anything is changed.
  if (tete->ATraitSyntaxique(62)) return false;
  if ((tete->TrouveMotSuivant(EstCategVirgule) || dependant->TrouveMotPrecedent(EstCategVirgule)) &&
      (dependant->mot->EstCategorie(167) || dependant->mot->EstCategorie(144) || dependant->mot->EstMotFixe(420)))
    return false;
  // 5.
  if (tete->ADependantAvecRelation(EstDependant146, false) || dependant->ADependantAvecRelation(EstDependant146, false))
    return false;
  // 6.
  if (tete->DonneDependantDroite(146)) {
    // A head that already has a right dependent 146 takes another only if it is word 305 or 304.
    if (!tete->mot->EstMotFixe(305) && !tete->mot->EstMotFixe(304)) return false;
    // The propagation is attempted only after the category test has passed, and its failure
    // refuses the link.
    if (dependant->mot->EstCategorie(167) || !PropageTrait(c, 62, tete)) return false;
  }
  // 7.
  for (unsigned t : {7u, 11u, 17u, 18u}) c->BloqueTrait(t);
  // The four traits are blocked only on this path, after every refusal, so a rejected pair leaves
  // them alone.
  return true;
}
