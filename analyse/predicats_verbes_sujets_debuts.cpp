// Particular constructions of «être», «sembler», «paraître» and
// «comprendre»: «il est aussi … que», the passive with its agent, «y
// compris». Read-only node predicates; any parser's thread.
#include "analyse/predicats_verbes_sujets_debuts.h"
#include "analyse/contexte_analyse.h"
#include "analyse/coordination_outils.h"
#include "analyse/predicats_noms_determinants_temps.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/predicats_sujets_verbes_accords.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/preverifications_services.h"
#include "analyse/propositions_introduites.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_lectures_sequences.h"
#include "mots/predicats_mots_fixes.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_ponctuation_limites.h"
#include "mots/predicats_pronoms_que.h"
#include "mots/relais_analex.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "reglages/services_reglages.h"

bool SArbre::EstEtreAussiQue(SArbre* autre) {
  if (!EstMotDuNoeud(this, MotFixeEtreV) && !EstMotDuNoeud(this, MotFixeSembler) &&
      !EstMotDuNoeud(this, MotFixeParaitre))
    return false;
  // The attribute must stand before the verb, with «aussi» or the correlative «si» as its own left
  // dependant 20.
  SArbre* attribut = DonneDependantGauche(50);
  SArbre* aussi = attribut ? attribut->DonneDependantGauche(20) : nullptr;
  if (!EstMotDuNoeud(aussi, MotFixeAussi) && !EstMotDuNoeud(aussi, MotFixeSiAdvCorrel)) return false;
  // «il» may be the node passed in or the verb's subject on its right; one of them is enough.
  return EstMotDuNoeud(autre, MotFixeIl) || EstMotDuNoeud(DonneDependantDroite(295), MotFixeIl);
}

bool SArbre::EstEtrePassifAvecAgent(SArbre* autre) {
  if (!EstMotDuNoeud(this, MotFixeEtreV) || !autre) return false;
  const std::uint8_t temps = DonneTempsCompose();
  const std::uint8_t modes = DonneTraitsVerbaux();
  // 0x82 is 0x80 | 0x02. Mode 1 with tense 0x02 passes and with 0x20 fails; mode 2 with tense 0x20
  // passes and with 0x02 fails.
  if (!(((modes & 1) && (temps & 0x82)) || ((modes & 2) && (temps & 0x20)))) return false;
  // Only 203 and 52 may hang on the verb, and a left 203 is required, so a verb without dependants
  // is refused.
  if (!DependantsTousParmiCodes(false, {203, 52}) || !DonneDependantGauche(203)) return false;
  const std::uint8_t personne = DonnePersonne();
  // Exact masks again: a plural of person 1 or 2 alone is refused, but person 1 | 4 = 5 goes on.
  if (DonneNombreLex() == 2 && (personne == 1 || personne == 2)) return false;
  // A word of category 109 is settled here and is not tried against the node categories below.
  if (ACategorieDeMot(autre, 109)) return autre->EstSansDependantPropre(false);
  const std::uint16_t categorie = autre->DonneCategorie();
  if (categorie == 68 || categorie == 406) return true;
  if (categorie != 510) return false;
  SArbre* determinant = autre->DonneDependantGauche(122);
  // Having no determiner is as good as having one of another category; only 254 rules the node
  // out.
  return !determinant || determinant->DonneCategorie() != 254;
}

bool SArbre::EstYComprendsAvecSujet() {
  if (!EstMotDuNoeud(this, MotFixeComprendre) || DonneAuxiliaire() || DonneTraitsVerbaux() != 1 ||
      DonneTempsCompose() != 8 || DonneNombreLex() != 1 || !(DonnePersonne() & 1))
    return false;
  // «y» is looked for on the left only, and its word must end exactly where the verb's word
  // starts.
  SArbre* y = ChercheDependantGaucheSelon(ArbreEstCategPronomPersonnelY, true);
  if (!y || coord::FinMot(y) != coord::DebutMot(this)) return false;
  SArbre* sujet = DonneDependant(295);
  return sujet && EstCategorieDansGroupe(sujet->DonneCategorie(), 632);
}

bool EstEtreFiniAvecPronom(SArbre* n, SArbre* autre) {
  if (!n || !EstMotDuNoeud(autre, MotFixeFinir) || !EstMotDuNoeud(n, MotFixeEtreV) || n->ATraitSyntaxique(1))
    return false;
  // Goes back through the words in two steps: from «être» to a word of category 146, then from
  // that word to «ce», «il» or «cela».
  Mot* en = n->mot->TrouveMotAGauche([](Mot* m) { return m->EstCategorie(146); }, false, true);
  return en && en->TrouveMotAGauche(EstMotCeOuIlOuCela, false, true);
}

bool SArbre::EstVousDePolitesse(SArbre* v) {
  if (!v || !v->mot || (!EstMotDuNoeud(this, MotFixeVousPronPers1404) && !EstMotDuNoeud(this, MotFixeVsPronPers1406)))
    return false;
  SArbre* i = DonneIntroducteur();
  // The introducer must touch the pronoun, and the pronoun must end its own node, so «vous» with
  // something after it in the node is refused.
  if (!i || coord::FinMot(i) != coord::DebutMot(this) || !FinitAvecSonMot(false)) return false;
  if (i->DonneCategorie() != 5 && i->DonneCategorie() != 6 && !EstMotDuNoeud(i, MotFixePourPrep)) return false;
  // Person and number must be exactly 2, which refuses a form that can also be read as another
  // person or number.
  if (!EstVerbePremierGroupe(v->mot) || v->DonnePersonne() != 2 || v->DonneNombreLex() != 2 || !v->mot->EstOrigine1())
    return false;
  // Closes the chain of introducer, pronoun and verb: each begins where the one before it ends.
  return DonneFin() == coord::DebutMot(v);
}

// ---- Verbs and what surrounds them: «avoir l'air», «y a», ambiguous forms,
// the clause that starts without its subject pronoun ----

namespace {

// A reading passing p ends where the node starts (all readings; with
// `guillemets`, quotation marks stepped over).
Mot* LectureAvant(SArbre* n, bool (*p)(Mot*), bool guillemets) {
  // A node without a word, or a word without an analex, gives null, which the callers read as no
  // such word before the node.
  const RelaisAnalex* a = n->mot ? n->mot->DonneAnalex() : nullptr;
  return a ? a->TrouveMotFinissantAPosition(n->DonneDebut(), p, false, guillemets) : nullptr;
}

bool EstYPronomParLien286(SArbre* n) {
  // All links are walked because a 286 of another category may come before the one wanted;
  // incident links do not count.
  for (int i = 0; i < n->nbLiens; ++i) {
    const LienArbre& l = n->liens[i];
    if ((l.indicateurs & kLienAGauche) && !(l.indicateurs & kLienIncident) && l.relation == 286 &&
        ACategorieDeMot(l.dependant, 150))
      return true;
  }
  return false;
}

}  // namespace

bool SArbre::EstAvoirLAir(SArbre* autre, bool adjacentSeulement) {
  if (!autre || !EstMotDuNoeud(this, MotFixeAvoir)) return false;
  SArbre* air = DonneDependantDroite(81);
  SArbre* det = nullptr;
  if (!EstMotDuNoeud(air, 735) || !air->DonneDependantExclusif(122, &det, false) || !det || !det->ATrait(1066) ||
      det->DonneNombreLex() != 1)
    return false;
  // If «air» ends at 9, a word starting at 12 passes only with `adjacentSeulement` false; a node
  // starting at 9 passes either way.
  if (!adjacentSeulement && autre->mot && autre->mot->DonneDebut() >= air->mot->DonneFin()) return true;
  return air->mot->DonneFin() == autre->DonneDebut();
}

bool SArbre::EstAvoirAnsOuMois(SArbre* autre, std::uint16_t code) {
  const ReglagesFR* r = DonneReglagesFR();
  // «être» is admitted only for code 2, and then only without settings or in the standard context;
  // «avoir» depends on neither.
  const bool etre = EstMotDuNoeud(this, MotFixeEtreV) && code == 2 && (!r || r->EstContexteStandard());
  return (EstMotDuNoeud(this, MotFixeAvoir) || etre) && ArbreEstAnOuMoisAvecDeterminantNumeral(autre);
}

// Both look-backs are needed: the first refuses «il y a», the second «il n'y a», where «ne» stands
// between.
bool SArbre::EstYASansIl() {
  if (TrouveMotPrecedent(EstMotIlEtGenreEgal1EtNombreEgal1) || TrouveMotPrecedent(EstMotNeApresIlMasculinSingulier))
    return false;
  return EstMotDuNoeud(this, MotFixeAvoir) && DonneNombreLex() == 1 && EstYPronomParLien286(this);
}

bool SArbre::EstConditionEtOption1EtAutres(bool sansAutre) {
  const ReglagesFR* r = DonneReglagesFR();
  // Answers false when the language-level alerts are on and the familiar setting is above 0.
  // Without settings this test is skipped.
  if (r && r->Booleen(reglages_fr::pos::kNiveauxAlerterNiveauxDeLangue) &&
      r->Entier(reglages_fr::pos::kNiveauxAlerterFamiliers) > 0)
    return false;
  return EstYASansIl() && (sansAutre || DonneDependant(297));
}

bool SArbre::EstParticipeAvecAvoirEtSujet(SArbre* autre) {
  return ACategorieDeMot(this, 205) && autre && autre->DonneCategorie() == 510 && DonneDependantGauche(295) &&
         EstMotDuNoeud(DonneDependantGauche(52), MotFixeAvoir);
}

bool SArbre::EstFormeVerbaleAmbigue() {
  const std::uint8_t modes = DonneTraitsVerbaux(), temps = DonneTempsCompose();
  // Mode 4 alone is enough, whatever the person, number or tense; a mask such as 4 | 1 = 5 goes on
  // to the tests below.
  if (modes == 4) return true;
  if (DonneReglageRegion(DonneContextePerso()) == 2 && DonnePersonne() == 1 && DonneNombreLex() == 1 && (modes & 1) &&
      (temps & 4))
    return true;
  // Person 4 is accepted in any number, the other persons only in the singular.
  return ATrait(3565) && (DonneNombreLex() == 1 || DonnePersonne() == 4) && (modes & 1) && (temps & 2);
}

SArbre* DonneAvoirGrandParent(Maman* m) {
  // Climbs two links, either of which may be missing near the root; null means that one of the
  // steps failed.
  Maman* parent = m ? m->mere : nullptr;
  if (!parent || !parent->noeud || !(parent->noeud->ATraitSyntaxique(44) || parent->noeud->ATraitSyntaxique(43)))
    return nullptr;
  Maman* grandParent = parent->mere;
  return grandParent && EstMotDuNoeud(grandParent->noeud, MotFixeAvoir) ? grandParent->noeud : nullptr;
}

bool ContexteAnalyse::EvalueSansIlAvant(SArbre* n, SArbre* v) {
  // An «il» already there, directly or before «ne», leaves no missing subject to assume. Quotation
  // marks are stepped over here, but not in the boundary test below.
  if (LectureAvant(n, EstIlMasculin, true) || LectureAvant(n, EstMotNeApresIlMasculin, true)) return false;
  if (EstMotDuNoeud(v, MotFixeAvoir) && v->DonneNombreLex() != 2) return false;
  const bool debut = CommenceLaPhrase(n);
  if (!debut && !LectureAvant(n, EstMotFrontiere, false)) return false;
  // Trait 2670 exempts everywhere, but a plural or «aller» only at the start of the sentence;
  // after a mere boundary word they are weighted.
  const bool exempte = v->ATrait(2670) || ((v->DonneNombreLex() == 2 || EstMotDuNoeud(v, MotFixeAller)) && debut);
  // The weight is changed after the last refusal, so a false answer from this method has not
  // touched it.
  if (!exempte) MultipliePoids(44);
  return true;
}

bool ContexteAnalyse::EvalueFinirTerminerEnTete(SArbre* n, SArbre* v, bool ponderer, bool strict) {
  if (!EstMotDuNoeud(v, MotFixeFinir) && !EstMotDuNoeud(v, 1841)) return false;
  const bool debut = CommenceLaPhrase(v);
  // The extended boundary test decides whether the place is possible at all; the plain one below
  // only whether it is doubtful.
  if (!debut && !LectureAvant(v, EstMotFrontiereEtendue, false)) return false;
  const bool douteux =
      (!debut && !LectureAvant(v, EstMotFrontiere, false)) || LectureAvant(v, EstCategVirguleApresVerbe, true);
  if (douteux) {
    // `strict` turns doubt into refusal. With `ponderer` off neither this weight nor the one for
    // origin 1 is applied; with it on, a doubtful case of origin 1 gets both.
    if (strict) return false;
    if (ponderer) MultipliePoids(96);
  }
  const std::uint16_t c = n->DonneCategorie();
  if (c == 68 || c == 510) {
    SArbre* det = n->DonneDependantGauche(122);
    // With a determiner, trait 1066 decides. Without one only a word of category 68 passes, so a
    // 510 over another word is refused.
    if (det ? !det->ATrait(1066) : !ACategorieDeMot(n, 68)) return false;
  } else if (c != 423 || !n->TermineLaPhrase(this)) {
    return false;
  }
  if (v->mot && v->mot->DonneOrigine() == 1 && ponderer) MultipliePoids(108);
  return true;
}

bool EstCategNom76EtSansDependantPropreEtFinDePhraseEtAutres(ContexteAnalyse* c, SArbre* n, SArbre* autre) {
  if (!n || !autre || !n->mot) return false;
  if (!EstNombreDifferentDeUn(autre) && !ACategorieDeMot(autre, 69) && !ACategorieDeMot(autre, 76)) return false;
  // The two must touch: the word of `n` ends exactly where `autre` starts, and `autre` has no
  // dependants of its own.
  if (n->ATraitSyntaxique(37) || n->mot->DonneFin() != autre->DonneDebut() || !autre->EstSansDependantPropre(false))
    return false;
  // A rival reading of the same stretch as a probable noun is enough to refuse.
  if (n->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstNomProbable(m); }, nullptr)) return false;
  return autre->TermineLaPhrase(c);
}

bool SArbre::EstComplementDroitSansMarques(SArbre* o) {
  if (!o || o->TesteNoyauDroit(ArbreEstNomTrait1105)) return false;
  const bool casse1 = o->mot && o->mot->DonneEtatCasse() == 1;
  // Word 82 in case state 1 is refused for either of two reasons: this node's word can also be a
  // probable noun and the node lacks trait 1183, or the node has a right 92.
  if (EstMotDuNoeud(o, 82) && casse1 &&
      ((mot && mot->TrouveAutreLectureSelonMot([](Mot* a, Mot*) { return EstNomProbable(a); }, false, false) &&
        !ATrait(1183)) ||
       DonneDependantDroite(92)))
    return false;
  if (DonneReglageRegion(mot ? mot->DonneContextePerso() : nullptr) == 2 && casse1 && !ATrait(1105)) return false;
  // The right dependants are searched only when `o` has no paired marks and this node has neither
  // a right 271 nor a right 147; otherwise the answer is true without a search.
  if (o->EstSansMarquesAppariees() && !DonneDependantDroite(271) && !DonneDependantDroite(147))
    return !ChercheDansDependantsDroite(ArbreEstPasCondition, true);
  return true;
}

bool EstDependantGauche291OuDependantDroite225EtAutres3(Maman* maman, SArbre* n, std::uint8_t* sortie) {
  if (!n) return false;
  if (maman && n->EstVerbe()) {
    bool court = false;
    const bool introduite = EstPropositionIntroduite(*maman, n, &court);
    if (court && sortie) *sortie = 1;
    // A verb clause that nothing introduces is accepted at once; an introduced one must still show
    // one of the dependants below. With `maman` null the question is skipped.
    if (!introduite) return true;
  }
  if (n->DonneDependantDroite(271) || n->DonneDependantDroite(94) || n->DonneDependantDroite(225)) return true;
  return n->DonneDependantGauche(291) != nullptr;
}

namespace {
bool EstNomSansLecturePronom108(Mot* m) {
  // A word that can also be read with category 108 does not count as a noun, so it does not speak
  // against a pronoun before it.
  return m->EstCategorie(45) && !m->TrouveAutreLectureSelonMot([](Mot* a, Mot*) { return a->EstCategorie(108); }, false,
                                                               false);
}
bool EstCategPronomPossessif123(Mot* m) { return m->EstCategorie(123); }
}  // namespace

bool EstPronomConjointProbable(ContexteAnalyse*, Mot* m) {
  if (!m) return false;
  // These six fixed words are certain; another word of category 108 is not refused here but goes
  // on to the tests below.
  if (m->EstCategorie(108))
    for (NoMotFixe f : {452, 453, 457, 458, 451, 456})
      if (m->EstMotFixe(f)) return true;
  // 149 is certain in the singular; in the plural it depends on what follows, like 146 and 148.
  if (m->EstCategorie(150) || (m->EstCategorie(149) && m->DonneNombre() == 1)) return true;
  if (!(m->EstCategorie(148) || m->EstCategorie(146) || (m->EstCategorie(149) && m->DonneNombre() == 2))) return false;
  // «le» before a possessive pronoun belongs to «le mien» and is not an object pronoun.
  if (m->EstCategorie(148) && m->TrouveMotADroite(EstCategPronomPossessif123, false, true)) return false;
  return !m->TrouveMotADroiteProche(EstNomSansLecturePronom108, true, 3);
}

namespace {
bool EstVousOuVsDrapeauMorpho4(Mot* m) { return (m->EstMotFixe(1415) || m->EstMotFixe(1416)) && m->EstDrapeauMorpho4(); }
bool EstTuDrapeauMorpho4(Mot* m) { return m->EstMotFixe(1414) && m->EstDrapeauMorpho4(); }
bool EstLectureNomPropre(Mot* m) { return m->EstCategorie(68); }
}  // namespace

// N used as a vocative at the start of the sentence; the verb V may be null.
bool SArbre::EstApostrophe(SArbre* v, SArbre* n, bool sigle) {
  if (!n || !n->mot) return false;
  // 1.
  if (sigle && !n->mot->EstSigleDeDeuxLettres()) return false;
  // 2.
  if (v) {
    // The proofs taken from the verb answer true by themselves, even if N does not open the
    // sentence; only the later steps ask for that.
    if (v->ADescendantDroiteAvec(ArbreEstPronom2PAdjacentOuEloigne, n, true)) return true;
    if (v->EstVerbe() && v->mot && v->mot->DonneDebut() >= n->mot->DonneFin()) {
      if (v->TrouveMotSuivant(EstVousOuVsDrapeauMorpho4)) return true;
      // In region 3, «tu» is not searched for when verb and noun share both a person bit and a
      // number bit, for example person 2 and 2 with number 1 and 1. In the other regions the
      // search is made whatever the agreement.
      if ((DonneReglageRegion(n->mot->DonneContextePerso()) != 3 || !(v->DonnePersonne() & n->DonnePersonne()) ||
           !(v->DonneNombreLex() & n->DonneNombreLex())) &&
          v->TrouveMotSuivant(EstTuDrapeauMorpho4))
        return true;
    }
  }
  // 3.
  if (!CommenceLaPhrase(n) || (!ArbreEstTrait1247OuTrait1127EtTrait1177(n) &&
                                !(ACategorieDeMot(n, 68) && n->DependantsTousParmiCodes(false, {212}))))
    return false;
  // 4.
  if (n->TrouveMotSuivant(EstLectureNomPropre)) return false;
  // Last proof, and the only one open when `v` is null.
  return n->TrouveMotSuivant(EstPronomSujetAccordeAuVerbeSuivant) != nullptr;
}
