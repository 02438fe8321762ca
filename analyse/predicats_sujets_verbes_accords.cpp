// Subject, verb and agreement checks: the number of a singular dependant of
// a verb, personal verb forms, participles, and the node tests the searches
// of the agreement rules take. The checks change only the context's
// weight; the two signals raise their detection. The parser's thread.
#include "analyse/predicats_sujets_verbes_accords.h"
#include "analyse/questions_mot_tete.h"

#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/evaluation.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_determinants_quantifieurs.h"
#include "analyse/predicats_positions_navigation.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/controles_complements.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_formes_constructions_verbales.h"
#include "analyse/predicats_mots_fixes_codes.h"
#include "analyse/noeuds_membres_admis.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/predicats_verbes.h"
#include "analyse/preverifications_services.h"
#include "mots/predicats_prepositions.h"
#include "mots/predicats_formes_verbales.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/relais_analex.h"
#include "mots/predicats_adverbes_negation.h"
#include "mots/predicats_participes_formes_verbales.h"

namespace {

// Decides whether a verb h and a dependant d may be paired, and how strongly, from subject,
// number, mood and neighbouring words. The Evalue methods of the context return false to refuse
// and otherwise may scale the context's weight, so an accepted pair can still be made less or more
// likely. They rest on the node tests of SArbre, which look at dependants, other readings of the
// same extent and adjacent words. ImposeAccordDeterminant and the Signale methods instead change
// nodes or raise detections.
bool EstNoeudEtre(SArbre* n) { return EstMotDuNoeud(n, MotFixeEtreV); }

}  // namespace

bool SArbre::ASujetGaucheLien100() {
  if (!EstVerbe()) return false;
  // The word's start is used because the node itself may begin earlier, with its left dependants.
  const int debut = mot ? mot->DonneDebut() : DonneDebut();
  for (int i = 0; i < nbLiens; ++i) {
    const LienArbre& lien = liens[i];
    // The first link of relation 295 that starts before the verb decides alone; later ones are not
    // looked at.
    if (lien.relation == 295 && lien.dependant->DonneDebut() < debut) return (lien.indicateurs & kLienInterne) != 0;
  }
  return false;
}

bool SArbre::EstIntroduitParComme() {
  // Two constructions count. The first needs another reading of the same extent and a right
  // dependant 89, neither fixed nor marked 20, whose introducer has category 154. If it fails, the
  // left dependant 25 is still tried.
  if (AAutreLectureMemeEtendue([](Mot* m, void*) { return EstCategAdverbe35EtPourcentageSup77SaufLectureDouteuse(m); },
                               nullptr)) {
    bool fige = false, marque20 = false;
    SArbre* r89 = DonneDependantDroiteEtIndicateurs(89, &fige, &marque20);
    if (r89 && !fige && !marque20 && ACategorieDeMot(r89->DonneIntroducteur(), 154)) return true;
  }
  return EstMotDuNoeud(DonneDependantGauche(25), MotFixeCommeAdv);
}

bool SArbre::EstAvoirSuiviDeParticipe() {
  if (!TesteNoyauDroit([](SArbre* n) { return EstMotDuNoeud(n, MotFixeAvoir) && !n->mot->EstOrigineEntre1Et5(true); }))
    return false;
  if (TrouveMotSuivant(EstParticipeSansFormeVerbaleOuAdverbeAvant)) {
    // An object blocks the match unless its word has category 108, since a participle after
    // «avoir» is expected to follow without a full object between them.
    SArbre* objet = DonneDependant(81);
    return !objet || ACategorieDeMot(objet, 108);
  }
  // The negated form is tried only when no participle matched directly: a left dependant 203
  // without a dependant 26, then a probable negative adverb ahead of the participle.
  if (DonneDependantGauche(203) && !DonneDependant(26))
    return TrouveMotSuivant(EstAdverbeNegatifProbableDevantParticipe) != nullptr;
  return false;
}

bool SArbre::EstObjetLesDevantAvons(SArbre* v) {
  if (!v || !EstMotDuNoeud(v, MotFixeAvoir) || v->mot->EstOrigineEntre1Et5(false)) return false;
  // All four values must match exactly: first person, plural, tense 2 and verbal traits 1. A form
  // whose traits combine 1 with another bit is refused.
  if (v->DonnePersonne() != 1 || v->DonneNombreLex() != 2 || v->DonneTempsCompose() != 2 ||
      v->DonneTraitsVerbaux() != 1)
    return false;
  // The object is looked up on this node while v is the verb, and it must end exactly where v
  // starts.
  SArbre* objet = DonneDependantGauche(81);
  return objet && objet->EstImmediatementAvant(v, false) && objet->DonneCategorie() == 148 && objet->mot &&
         (objet->MotDrapeauMorpho2() || objet->DonneNombreLex() == 2);
}

bool SArbre::EstInfinitifAttributAdjectival() {
  // The verbal traits must be 16 alone, so a form that shares this bit with another mood does not
  // count.
  if (!EstVerbe() || DonneTraitsVerbaux() != 16 || DonneIntroducteur()) return false;
  if (ATraitSyntaxique(1)) return true;
  SArbre* attribut = DonneDependantDroite(50);
  return attribut && (EstCategorieDansGroupe(attribut->DonneCategorie(), 632) ||
                      EstCategorieDansGroupe(attribut->DonneCategorie(), 631));
}

void SArbre::SignaleModeVerbal(SArbre* o, bool lie) {
  if (DonneTraitsVerbaux() == 4) return;
  // Both the flag and the other node are needed for the agreement detection; with the flag but no
  // node the plain alert is raised.
  if (lie && o)
    SignaleDetection(TypeDetectionArbre("AccordVerbe_CondPresPersDuRef"), o, 0, nullptr, nullptr);
  else
    SignaleDetection(TypeDetectionArbre("AlerteFuturPeutEtreConditionnel"), nullptr, 0, nullptr, nullptr);
}

void SArbre::SignaleAccordCollectifPluriel(SArbre* m) {
  if (!m) return;
  // The number is put on m before the detection receives it, so m already reads as plural there.
  m->MetsNombreSem(2);
  SignaleDetection(TypeDetectionArbre("AccordVerbeAvecCollectifPlurDeNSing_Pluriel"), m, 0, nullptr, nullptr);
}

bool ContexteAnalyse::EvalueNombreVerbeSingulier(SArbre* h, SArbre* d) {
  if (h->ATraitSyntaxique(4)) return false;
  // Only number 1 influences the weight. A dependant of number 2 or 3 is accepted as it is.
  if (d->DonneNombreLex() != 1) return true;
  SArbre* r53 = h->DonneDependantGauche(53);
  // Trait 1, 2665 or 2666, or a left «être» of relation 53 together with trait 2681, leads to the
  // factor 108. Without any of them a category 208 head is refused and other heads get 83.
  if (!h->ATraitSyntaxique(1) && (!r53 || !EstNoeudEtre(r53) || !h->ATrait(2681)) && !h->ATrait(2665) &&
      !h->ATrait(2666)) {
    if (h->DonneCategorie() == 208) return false;
    MultipliePoids(83);
    return true;
  }
  MultipliePoids(108);
  return true;
}

bool ContexteAnalyse::EvalueVerbePersonnel(SArbre* h, SArbre* d) {
  if (!VerifiePaireAvecVerbe(this, h, d)) return false;
  const std::uint8_t modes = h->DonneTraitsVerbaux();
  if (!EstModeVerbalPersonnel(h) && !(modes & (8 | 16)) && !ACategorieDeMot(h, 205)) return false;
  // The bit test on the person keeps 1 and 3, so this singular form of «plaire» is refused for
  // both but not for 2.
  if (EstMotDuNoeud(h, MotFixePlaire) && h->DonneTempsCompose() == 8 && h->DonneNombreLex() == 1 &&
      (h->DonnePersonne() & 1))
    return false;
  // «être» as right core refuses only a d without paired marks, while trait 4 and the right
  // dependants 11 and 275 refuse whatever d is.
  if (h->ATraitSyntaxique(4) || (h->TesteNoyauDroit(EstNoeudEtre) && d->EstSansMarquesAppariees()) ||
      h->DonneDependantDroite(11) || h->DonneDependantDroite(275))
    return false;
  return !(EstMotDuNoeud(h, MotFixeConsiderer) && d->EstIntroduitParComme());
}

bool ContexteAnalyse::EvalueVerbeOuParticipePasse(SArbre* n, SArbre*, SArbre*) {
  if (ACategorieDeMot(n, 208)) return true;
  if (!n->EstVerbe()) return false;
  const std::uint8_t modes = n->DonneTraitsVerbaux();
  // Trait 5 is propagated only for forms with bit 8. When that succeeds the word's origin settles
  // the answer; when it fails the category 468 test still gets its turn.
  if ((modes & 8) && PropageTrait(this, 5, n)) return !n->mot->EstOrigineEntre1Et5(true);
  if (n->DonneCategorie() != 468) return false;
  // Modes equal to 2 are accepted at full weight. A value such as 3, where 2 is one reading among
  // others, is accepted with the factor 108, and 1 is refused.
  if (modes == 2) return true;
  if (modes & 2) {
    MultipliePoids(108);
    return true;
  }
  return false;
}

// ---- Subjects, pronouns and appositions ----

bool ArbreASujetApresPosition(SArbre* n, int p) {
  SArbre* s = n ? n->DonneDependant(295) : nullptr;
  return s && s->DonneDebut() >= p;
}

bool ArbreEstPronom2PAdjacentOuEloigne(SArbre* n, SArbre* m) {
  if (!n || !m || !n->mot || !n->mot->EstCategorie(109) || n->DonnePersonne() != 2 || !n->DonneIntroducteur())
    return false;
  if (m->DonneDebut() == n->DonneFin()) return true;
  // Gives the width of the first group 630 dependant on the chosen side, or 0 without syntactic
  // trait 60, so that such groups do not count as distance.
  auto longueur = [](SArbre* x, bool droite) {
    if (!x->ATraitSyntaxique(60)) return 0;
    for (int i = 0; i < x->nbLiens; ++i) {
      const LienArbre& l = x->liens[i];
      if (((l.indicateurs & kLienADroite) != 0) == droite && ArbreEstGroupeCateg630(l.dependant))
        return l.dependant->DonneFin() - l.dependant->DonneDebut();
    }
    return 0;
  };
  const int d = longueur(n, true), e = longueur(m, false);
  // Positions are whole numbers, so at least 5 must remain. With n ending at 10, m starting at 18
  // and widths 2 and 1, the result is 5 and passes; m starting at 17 gives 4 and fails.
  return static_cast<float>(m->DonneDebut() - n->DonneFin() - e - d) > 4.5f;
}

bool SArbre::EstVerbeEnAppositionVirgule(SArbre* m) {
  if (!m || EstCoordination() || !mot || TesteMotHorsParticipeA(this) || TesteMotHorsParticipeB(this)) return false;
  if (!AAutreLectureMemeEtendue([](Mot* x, void*) { return EstVerbeFiltreModesBit8SaufOrigine1A5Probable(x); }, nullptr))
    return false;
  // Agreement in both number and gender refuses the apposition reading; a difference in one of
  // them is enough to go on.
  if (DonneNombreLex() == m->DonneNombreLex() && DonneGenreLex() == m->DonneGenreLex()) return false;
  if (m->DonneCategorie() == 510 && m->EstExpressionDeQuantite(nullptr, nullptr, false, false)) return false;
  if (!DependantsTousParmiCodes(false, {321})) return false;
  // Without trait 20, a word of category 184 must start exactly where the node ends.
  const RelaisAnalex* a = mot->DonneAnalex();
  return ATraitSyntaxique(20) ||
         (a && a->TrouveMotAPosition(DonneFin(), [](Mot* x) { return x->EstCategorie(184); }, false, false));
}

bool ContexteAnalyse::EvalueVerbeAvecEnsemble(SArbre* h, SArbre* d) {
  if (!h || !d || !h->FinitAvecSonMot(false)) return false;
  SArbre* e = d->DonneDependant(98);
  // The word 347 as dependant 98 accepts the pair whatever the verb's mood; only the weight
  // depends on whether d is an independent statement.
  if (EstMotDuNoeud(e, 347)) {
    if (!d->EstEnonceIndependant(this)) MultipliePoids(96);
    return true;
  }
  const bool pronomOuAuxiliaire = h->ChercheDependantGaucheSelon(
      [](SArbre* x) {
        return x->mot && (x->mot->EstCategorie(176) || x->mot->EstCategorie(206) || x->mot->EstCategorie108Ou146A150());
      },
      false);
  // Without that word h needs the bit 16, and must start with its own word or have a suitable
  // pronoun or auxiliary on its left. A d at the start or after a comma is refused.
  if (!(h->DonneTraitsVerbaux() & 16) || !(h->DebuteAvecSonMot(true) || pronomOuAuxiliaire) ||
      ArbreEstDebutOuApresVirgule(d))
    return false;
  if (d->DonneNombreLex() == 1) MultipliePoids(96);
  return true;
}

bool ContexteAnalyse::EvaluePronomObjetEtNombre(SArbre* h, SArbre* d) {
  if (!h || !d) return false;
  // The searches run from plural to singular pronouns and the first hit decides. The weight
  // changes when d's number clashes with the pronoun found, and no pronoun at all means refusal.
  if (h->TrouveDependantGaucheAvecRelation(ArbreEstPronomComplementPluriel, false)) {
    if (d->DonneNombreLex() == 1) MultipliePoids(96);
    return true;
  }
  if (!h->ChercheDependantGaucheRecursif(ArbreEstCategPronomPersonnelLeSingulier)) {
    if (!h->TrouveDependantGaucheAvecRelation(ArbreEstPronom108SingulierHorsRelation287, false)) return false;
    // This weaker singular pronoun lowers the weight for every number: d at 2 gets the factor 32,
    // while 1 and 3 are halved.
    if (d->DonneNombreLex() == 2)
      MultipliePoids(32);
    else
      DivisePoidsParDeux();
    return true;
  }
  if (d->DonneNombreLex() == 2) MultipliePoids(96);
  return true;
}

// ---- The determiner-noun pair brought into agreement ----

void SArbre::ImposeAccordDeterminant(SArbre* m, bool collectif, bool saute) {
  if (!m) return;
  bool genreCompte = false, nombreCompte = false;
  const bool pluriel1072 =
      ArbreEstTrait1072Espace(m) &&
      (!EstAutonymeOuTrait1069() || (!(ATrait(1069) && DonneValeurTraitOctet(1069) == 128) && !EstSegmentDePhrase(false)));
  if (collectif && !saute && (EstCategorieDansGroupe(m->DonneCategorie(), 582) || pluriel1072)) {
    m->SignaleDetection(TypeDetectionArbre("AccordDetNomPourCollectif_Pluriel"), this, 0, nullptr, nullptr);
    const std::uint8_t n = DonneNombreLex();
    if (n != 2) ImposeNombre(2, false);
    // Only a real change is counted. From 1 the number becomes 2 and is reported; from 3 it is
    // narrowed to 2 silently, because 3 already allowed the plural; a 2 stays as it is.
    nombreCompte = n != 2 && n != 3;
  } else if (DonneNombreLex() != m->DonneNombreLex()) {
    // An open number 3 on this node takes m's value without a report. A fixed number is changed,
    // and counted, only if the word varies in number and m's own number is not 3.
    if (DonneNombreLex() == 3) {
      ImposeNombre(m->DonneNombreLex(), false);
    } else if (mot && mot->VarieEnNombre() && m->DonneNombreLex() != 3) {
      ImposeNombre(m->DonneNombreLex(), false);
      nombreCompte = true;
    }
  }
  if (DonneGenreLex() != m->DonneGenreLex()) {
    // Gender is settled in both directions: whichever side has 3 takes the other's value. Only
    // when 1 meets 2 does this node follow m and the change count.
    if (m->DonneGenreLex() == 3) {
      m->ImposeGenre(DonneGenreLex(), false);
    } else if (DonneGenreLex() == 3) {
      ImposeGenre(m->DonneGenreLex(), false);
    } else if (mot && mot->VarieEnGenre()) {
      ImposeGenre(m->DonneGenreLex(), false);
      genreCompte = true;
    }
  }
  if (genreCompte || nombreCompte)
    SignaleDetection(ChoisitDetectionAccordDetNom(genreCompte, nombreCompte), m, 10, nullptr, nullptr);
}

bool EstMotCeOuDeterminantDefini(Mot* m) {
  return m && (m->EstMotFixe(1392) ||
               (m->EstCategorie(53) && (m->ATrait(1066) || m->ATrait(1072) || m->ATrait(1068))));
}

bool ContexteAnalyse::EvalueVerbeComposeEtPluriel(SArbre* h, SArbre* d) {
  if (!h || !d || !VerifiePaireAvecVerbe(this, h, d)) return false;
  // A simple form outside the bit 16 passes here with its weight untouched. The tests below
  // concern compound forms and infinitives, which need a d of number exactly 2.
  if (!h->EstFormeComposee() && h->DonneTraitsVerbaux() != 16) return true;
  const RelaisAnalex* a = d->mot ? d->mot->DonneAnalex() : nullptr;
  if ((a && a->TrouveMotAPosition(d->DonneFin(), EstMotCeOuDeterminantDefini, false, true)) || d->DonneNombreLex() != 2)
    return false;
  if (!d->DonneDependant(98)) MultipliePoids(108);
  return true;
}

// ---- Clauses headed by a verb ----

namespace {

bool ATraitSyntaxique11(SArbre* x) { return x->ATraitSyntaxique(11); }

bool ADependantDroiteDeCategorie(SArbre* n, std::uint16_t categorie) {
  for (int i = 0; i < n->nbLiens; ++i) {
    const LienArbre& l = n->liens[i];
    if ((l.indicateurs & kLienADroite) && l.dependant && l.dependant->DonneCategorie() == categorie) return true;
  }
  return false;
}

bool EstParmi(std::uint16_t k, std::initializer_list<std::uint16_t> liste) {
  for (std::uint16_t x : liste)
    if (k == x) return true;
  return false;
}

}  // namespace

// The relative flag asks the verb's category first with the result category
// set, as the co-occurrence rules do.
bool ContexteAnalyse::EvalueVerbeDeProposition(SArbre* h, SArbre* d, bool relative) {
  if (!h || !d) return false;
  if (relative && h->DonneCategorie() == 468 && !ChoisitCategorieVerbe(h, true)) return false;
  if (h->ATraitSyntaxique(12) || h->ATraitSyntaxique(14) || h->ATraitSyntaxique(16) ||
      h->ChercheDependantGaucheRecursif(ATraitSyntaxique11))
    return false;
  // This kind of d needs a simple verb h that governs, on its right, another simple verb without
  // trait 2683 or the listed co-occurrence.
  if (d->DonneCategorie() == 126 && d->ATraitSyntaxique(57)) {
    if (h->EstFormeComposee()) return false;
    SArbre* r = h->TrouveDependantDroiteAvecRelation(ArbreEstVerbeParRelationDeComplement, true);
    if (!r || r->EstFormeComposee() || r->ATrait(2683) || r->DonneCoocsSelon(4, 2537, 0)) return false;
  }
  // Accepting here, after the trait refusals, means that a category 468 head skips the subject and
  // weight tests below but not those exclusions.
  if (h->DonneCategorie() == 468) return true;
  if (h->EstAvoirSuiviDeParticipe()) return false;
  if (CommenceLaPhrase(d) && ADependantDroiteDeCategorie(h, 341)) MultipliePoids(32);
  if ((ACategorieDeMot(d, 128) || ACategorieDeMot(d, 460)) && ArbreEstDebutOuApresVirgule(d)) {
    const std::uint8_t modes = h->DonneTraitsVerbaux(), temps = h->DonneTempsCompose();
    if (EstMotDuNoeud(h, MotFixeAvoir) && ((modes == 1 && temps == 8) || (modes == 2 && temps == 2)) &&
        h->TrouveMotSuivant([](Mot* m) { return m->EstCategorie(205) && m->ATrait(3736); }))
      return false;
    // A verb with trait 3736 whose dependants are limited to 81, 52 and 51 needs an object outside
    // the listed categories; a missing object refuses the pair.
    if (h->ATrait(3736) && h->DependantsTousParmiCodes(false, {81, 52, 51})) {
      SArbre* objet = h->DonneDependant(81);
      if (!objet || EstMotDuNoeud(objet, 448) || EstParmi(objet->DonneCategorie(), {119, 120, 342, 468})) return false;
    }
  }
  if (SArbre* r152 = h->DonneDependantDroite(152);
      r152 && !EstNoeudOuMembreAdmis(r152, h->DonneDependantGauche(295)) && r152->EstEnonceIndependant(this))
    MultipliePoids(32);
  SArbre* s = h->DonneDependant(295);
  if (s) {
    if (relative && EstMotDuNoeud(h, MotFixeEtreV) && s->EstMotCelaOuCaPronDemOuCePronDem1393()) {
      SArbre* r100 = h->DonneDependantDroite(100);
      if (r100 && r100->DonneCategorie() == 151) return false;
    }
    // A subject of category 468 is refused before the propagation, so trait 6 is not propagated
    // for a refused pair.
    return s->DonneCategorie() != 468 && PropageTrait(this, 6, h);
  }
  if (!relative) return false;
  const std::uint16_t k = d->DonneCategorie();
  // Without a subject, a listed category with a personal verb passes, as do the three verb
  // constructions. Otherwise h must be exactly 16 and d outside the second list: 456 then passes
  // with the factor 108, while 142 is refused.
  if ((!EstParmi(k, {128, 130, 142, 359, 456, 457, 460}) || !EstModeVerbalPersonnel(h)) &&
      !ArbreEstFalloirOuVaFalloir(h, nullptr, nullptr) && !ArbreEstMotValoirEtVerbeEtDependant57EtAutres(h) &&
      !h->EstConditionEtOption1EtAutres(false)) {
    if (h->DonneTraitsVerbaux() != 16 || EstParmi(k, {126, 128, 130, 136, 142, 359, 460})) return false;
    MultipliePoids(108);
  }
  return PropageTrait(this, 6, h);
}

// The participle test that step 2 names for «donner» is described nowhere:
// that refusal is left out.
bool ContexteAnalyse::EvalueVerbeEtProposition(SArbre* h, SArbre* d, SArbre* x) {
  if (!h || !d) return false;
  // A head that is not a verb is allowed only with category 208, and then not with a d of category
  // 517.
  if (!h->EstVerbe() && (h->DonneCategorie() != 208 || d->DonneCategorie() == 517)) return false;
  const std::uint16_t k = h->DonneCategorie();
  if (EstCategorieDansGroupe(k, 630) || k == 268 || h->EstAutonymeOuNonVariable(true) ||
      EvalueProposition(h, nullptr, false))
    return false;
  // The adverb check runs for every d except category 261, but its result refuses the pair only
  // when h has category 208.
  if (d->DonneCategorie() != 261 && VerifieAdverbeNonOuSi(d, x) && k == 208) return false;
  // The pair is accepted only if the subject check fails, so this method takes over what
  // EvalueVerbeEtSujet leaves. A head with trait 20 must also be at the end or before a comma.
  return !EvalueVerbeEtSujet(h, false, true) && !h->EstPasseApresNom() &&
         (!h->ATraitSyntaxique(20) || ArbreEstFinOuAvantVirgule(this, d));
}

bool ContexteAnalyse::EvalueNombreSujetEtVerbe(SArbre* h, SArbre* d) {
  if (!h || !d || h->ATraitSyntaxique(4)) return false;
  SArbre* e = d->DonneDependant(98);
  if (e && !EstMotDuNoeud(e, 347)) return false;
  if (!d->DependantsTousParmiCodes(true, {98, 255})) return false;
  SArbre* s = h->DonneDependant(295);
  SArbre* v = DonneNoeudVerbeConjugue(h);
  // With no conjugated verb the number is 0, which makes both the bit test and the comparison with
  // 1 below fail.
  const std::uint8_t nombreV = v ? v->DonneNombreLex() : 0;
  if (s) {
    // An infinitive or verbal subject skips the list of refused subjects, unless it is a
    // coordination of three infinitives.
    if (!ArbreEstVerbalInfinitifOuCategVerbale(s) || s->EstCoordinationInfinitiveDeNMembres(3)) {
      const bool refuse =
          ACategorieDeMot(s, 131) || ACategorieDeMot(s, 132) || ACategorieDeMot(s, 133) || ACategorieDeMot(s, 110) ||
          (ACategorieDeMot(s, 109) && s->DonneDependantDroite(214)) || s->DonneCategorie() == 69 ||
          s->DonneCategorie() == 71 ||
          (ACategorieDeMot(s, 68) && s->EstCoordination() && static_cast<Coordonnant*>(s)->ADeuxMembres());
      if (refuse) return false;
    }
    if (s->EstAutonymeOuNonVariable(false)) {
      DivisePoidsParDeux();
    } else if ((EstMotDuNoeud(s, 1409) || EstMotDuNoeud(s, 1414) || s->DonneCategorie() == 68) &&
               !EstMotDuNoeud(h, 1645) &&
               (!h->ATrait(2658) || !(s->DonneGenreLex() & d->DonneGenreLex()) ||
                !(s->DonneNombreLex() & d->DonneNombreLex()) || !d->TrouveMotSuivant(EstCategPrepositionA))) {
      DivisePoidsParDeux();
    }
  } else if ((h->DonneTraitsVerbaux() & 8) && nombreV == 1) {
    DivisePoidsParDeux();
  }
  // This second weighting adds to the first. With no subject, bit 8 and a singular verb, the
  // weight is halved above and then multiplied by 96 here if d is singular without a dependant 98.
  if (d->DonneNombreLex() == 1 && !e) {
    // A masculine singular d that ends right where the infinitive's own word starts is refused.
    if (h->DonneTraitsVerbaux() == 16 && d->DonneGenreLex() == 1 && h->mot && d->DonneFin() == h->mot->DonneDebut())
      return false;
    if (h->ATraitSyntaxique(1) || h->ATrait(2665) || h->ATrait(2666) || (nombreV & 1))
      MultipliePoids(96);
    else if (d->DonneGenreLex() == 2)
      MultipliePoids(76);
    else
      DivisePoidsParDeux();
  } else if (nombreV == 1 && !(EstMotDuNoeud(s, MotFixeOn) || EstMotDuNoeud(s, MotFixeLOn))) {
    MultipliePoids(32);
  }
  return true;
}
