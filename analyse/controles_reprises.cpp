// Checks and node tests of the reprises, paired signs and comparatives
// (declared in controles_reprises_contexte.inc and controles_reprises_sarbre.inc).
#include "analyse/controles_reprises.h"
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_sujets_repris.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_expressions_quantite.h"
#include "analyse/predicats_positions_navigation.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_tests_modificateurs_correlatifs.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/ensembles_categories.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_noms.h"

// ---- Word tests -----------------------------------------------------------------------------------

bool EstCaOuCela(Mot* m) { return m->EstCategorie(119) || m->EstMotFixe(MotFixeCela); }

bool EstNomCommunDate(Mot* m) {
  if (!EstCategNom45SaufFormeCompatibleVoisine(m)) return false;
  // These are all vetoes: a single information, trait or fixed word among them is enough to refuse
  // a noun that passed the category test.
  return !m->AInfoFlexionSauf(1711) && !m->DonneInfoFlexion(1664) && !m->EstMotFixe(MotFixePaquesN1159) &&
         !m->ATrait(1127) && !m->ATrait(1247);
}

bool ArbreEstVerbeMode16NonOrigine(SArbre* n) {
  // A verb node without a word answers false, since n->mot is tested before it is read.
  return n->EstVerbe() && n->DonneTraitsVerbaux() == 16 && n->mot && !n->mot->EstOrigineEntre1Et6(true);
}

// ---- Node tests -----------------------------------------------------------------------------------

bool SArbre::EstAdverbeComparatifSansTrait1047() {
  const std::uint16_t c = DonneCategorie();
  // Categories 36 and 37 qualify by themselves, 35 only with trait 992; trait 1047 then excludes
  // all three alike.
  if (c != 36 && c != 37 && !(c == 35 && ATrait(992))) return false;
  return !ATrait(1047);
}

bool SArbre::AdmetSignesApparies(SArbre* y) {
  if (!mot || !y || !y->mot || !y->SontSignesApparies(this)) return false;
  // Pairing alone does not give the direction, so it is fixed here: y must be the opening sign and
  // this node must not be one. Both must also be bare.
  return !mot->EstSigneOuvrant() && y->mot->EstSigneOuvrant() && EstSansDependantPropre(false) &&
         y->EstSansDependantPropre(false);
}

bool SArbre::EstPronomOuGroupe632() {
  const std::uint16_t c = DonneCategorie();
  if (EstCategorieDansGroupe(c, 632) || ACategorieDeMot(this, 109) || ACategorieDeMot(this, 112)) return true;
  // Reached only when the group and both word tests have failed; these categories are accepted one
  // by one.
  switch (c) {
    case 127:
    case 131:
    case 132:
    case 133:
    case 141:
    case 144:
      return true;
    default:
      return false;
  }
}

namespace {

// Has the form of a search callback; both conditions must hold on the same node.
bool EstVerbeTrait2(SArbre* n) { return n->EstVerbe() && n->ATraitSyntaxique(2); }

}  // namespace

bool SArbre::EstSansVerbeTrait2Apres124(SArbre* y) {
  // The restriction concerns category 124 alone; for another category the answer is true and y is
  // not read.
  if (DonneCategorie() != 124) return true;
  // Trait 2 on y itself refuses whether y is a verb or not, whereas a node found among its right
  // dependants must also be a verb.
  return !y->ATraitSyntaxique(2) && !y->ChercheDansDependantsDroite(EstVerbeTrait2, false);
}

// A linking adverb (trait 1053 or 1010) standing alone before its clause:
// bare, not «bon», never a conjunction or a word of category 156, and not the
// sentence's first word (after a colon it links: «deux raisons : soit …,
// soit …»).
bool EstAdverbeTrait1053Isole(SArbre*, SArbre* y) {
  return ArbreEstTrait1053OuTrait1010(y) && y->nbLiens == 0 && !EstMotDuNoeud(y, MotFixeBonAdv) && y->mot &&
         !y->mot->AAutreLectureDeCategorie(174) && !y->mot->AAutreLectureDeCategorie(156) && !EstEnDebutDePhrase(y);
}

bool SArbre::MotATraitLexical20() { return mot && mot->ATraitLexical20(); }

bool SArbre::EstRepriseDePronomAccordee(SArbre* q) {
  // Equal persons are required in every case; only the number can be excused below. For instance,
  // numbers 1 and 2 still agree when both persons are 4 and the gender of q is 2.
  if (DonnePersonne() != q->DonnePersonne()) return false;
  return DonneNombreLex() == q->DonneNombreLex() || EstMotDuNoeud(this, MotFixeSe) ||
         (q->DonnePersonne() == 4 && q->DonneGenreLex() == 2);
}

// ---- Checks -----------------------------------------------------------------------------------------

bool ContexteAnalyse::EstGroupeAdmis(SArbre* x) {
  // Categories 124 and 258 pass unconditionally, while 510 and 513 must also satisfy the
  // plural-determiner test.
  switch (x->DonneCategorie()) {
    case 124:
    case 258:
      return true;
    case 510:
    case 513:
      return EstNombreAvecDeterminantPluriel(x, false, false);
    default:
      return false;
  }
}

bool ContexteAnalyse::EstComplementRepris148(SArbre*, SArbre* verbe) {
  SArbre* objet = verbe->DonneDependant(81);
  // Without a dependant 81 the answer is false. Membership of group 632 is an exclusion, so it
  // takes precedence over category 148.
  return objet && !EstCategorieDansGroupe(objet->DonneCategorie(), 632) && objet->DonneCategorie() == 148;
}

bool ContexteAnalyse::VerifiePronomReflechi(SArbre* pronom, SArbre* verbe) {
  const bool se = EstMotDuNoeud(pronom, MotFixeSe);
  if (!se && !ArbreEstMotNousPronPers452OuNsPronPers453(pronom) && !ArbreEstMotVousPronPers457OuVsPronPers458(pronom))
    return false;
  // Needed for «se» as well: the shortcut on the next line comes after this condition, not instead
  // of it.
  if (!PropageTrait(this, 2, verbe)) return false;
  // For «se» or a verb of mode 16, the persons are not compared.
  if (se || verbe->DonneTraitsVerbaux() == 16) return true;
  SArbre* sujet = verbe->DonneDependant(295);
  // Without a subject, the verb's own person stands in for it and number is not checked.
  if (!sujet) return pronom->DonnePersonne() == verbe->DonnePersonne();
  // The subject must include the plural bit: a number of 3 passes, since 3 & 2 is 2, and a number
  // of 1 fails.
  return sujet->DonnePersonne() == pronom->DonnePersonne() && (sujet->DonneNombreLex() & 2);
}

bool ContexteAnalyse::AdmetReprisePronom112(SArbre* p, SArbre* o, SArbre* verbe) {
  // PropageTrait stands last so that it is called only for a pair whose category, dependants and
  // agreement already fit.
  if (o->DonneCategorie() != 108 || !p->DependantsTousParmiCodes(false, {245}) || !o->EstRepriseDePronomAccordee(p) ||
      !PropageTrait(this, 2, verbe))
    return false;
  // Paired marks around p do not refuse the pair; they bring its weight down to 108/128, about 84
  // %.
  if (!p->EstSansMarquesAppariees()) MultipliePoids(108);
  if (verbe->DonneTraitsVerbaux() == 16) return true;
  // A subject must share the person of o. Only «il» must also match p in gender; another subject
  // passes on person alone.
  if (SArbre* sujet = verbe->DonneDependant(295)) {
    if (sujet->DonnePersonne() != o->DonnePersonne()) return false;
    return !EstMotDuNoeud(sujet, MotFixeIl) || sujet->DonneGenreLex() == p->DonneGenreLex();
  }
  // With no subject to compare, «nous» and «vous» are checked against the verb's person, and
  // another pronoun is accepted as it is.
  if (ArbreEstMotNousPronPers452OuNsPronPers453(o) || ArbreEstMotVousPronPers457OuVsPronPers458(o))
    return o->DonnePersonne() == verbe->DonnePersonne();
  return true;
}

bool ContexteAnalyse::VerifieAgentDuVerbe(SArbre* n, SArbre* v) {
  // The verb is the first argument of EstVerbeMode32Admis but the second of the other calls.
  // Evaluation stops at the first failure, so the complements are evaluated only for a pair the
  // earlier tests admit.
  return EstVerbeMode32Admis(v, n, false, false) && !EstMotDuNoeud(n, MotFixeQuiDeDroit) &&
         PenaliseNomDevantComplement(n, v) && EvalueComplementsDroits(n, v);
}

// ---- Degree and restriction adverbs --------------------------------------------------------------

bool SArbre::EstAdverbeDeRestriction(SArbre* n) {
  const std::uint16_t cn = n->DonneCategorie();
  // Each listed case returns by itself; the test of category 167 after the switch therefore serves
  // only the remaining categories.
  switch (DonneCategorie()) {
    case 498:
      // A 498 is accepted by default; it is refused only when its word has category 35 and n is a
      // 419 or a 423.
      return !(ACategorieDeMot(this, 35) && (cn == 419 || cn == 423));
    case 35:
      // Being bare with trait 1052 is not enough: the adverb also needs its position, an n of
      // category 419, or the word «fois» in n.
      return EstSansDependantPropre(false) && ATrait(1052) &&
             (ArbreEstDebutOuApresVirgule(this) || cn == 419 || EstMotDuNoeud(n, MotFixeFois));
    case 32:
      return CommenceLaPhrase(this) && EstSansDependantPropre(false);
    case 502: {
      // Relation 21 is the only dependant allowed here, and it is optional; when present, it may
      // in turn have only dependants 162.
      if (!ATrait(1052) || !ArbreEstDebutOuApresVirgule(this) || !DependantsTousParmiCodes(false, {21})) return false;
      SArbre* d21 = DonneDependant(21);
      return !d21 || d21->DependantsTousParmiCodes(false, {162});
    }
    default:
      break;
  }
  if (!ACategorieDeMot(this, 167)) return false;
  SArbre* d30 = DonneDependantDroite(30);
  return d30 && d30->EstIncidentSansDependantTrait1052() && ArbreEstMotPrecedentCategVirgule(this);
}

namespace {

bool EstAvantPrep(Mot* m, void*) { return m->EstMotFixe(MotFixeAvantPrep575); }

// A rule test asked for its answer alone: what it writes into the rule state is undone.
bool RepondSansEffet(ContexteAnalyse* c, bool (*test)(ContexteAnalyse*, SArbre*, SArbre*), SArbre* tete,
                     SArbre* dependant) {
  // The answer is kept in oui before the state is restored, and there is no exit between saving
  // and restoring. A new early return would have to restore the state too.
  EtatContexteAnalyse etat;
  c->SauveEtat(&etat);
  const bool oui = test(c, tete, dependant);
  c->RestaureEtat(etat);
  return oui;
}

}  // namespace

bool ContexteAnalyse::EstModifiableParAdverbe(SArbre* terme, SArbre* adverbe, bool pondere) {
  const std::uint16_t ct = terme->DonneCategorie();
  if (EstCategorieDansGroupe(ct, 582) && terme->DonneDependantGauche(255)) return false;
  if (SArbre* determinant = terme->DonneDependantGauche(122);
      determinant && EstCategorieDansGroupe(determinant->DonneCategorie(), 582))
    return false;
  // The two rules are asked in opposite senses: a number must satisfy RegleNumeralOuHeure, whereas
  // a 510 must fail RegleNumeralAvecComplement. Both go through RepondSansEffet because only their
  // answers matter here.
  if (adverbe->DonneCategorie() == 35) {
    const bool nombre = ACategorieDeMot(terme, 69) || ACategorieDeMot(terme, 71);
    if (nombre && !RepondSansEffet(this, RegleNumeralOuHeure, terme, adverbe)) return false;
    if (ct == 510 && RepondSansEffet(this, RegleNumeralAvecComplement, terme, adverbe)) return false;
  }
  // Applies only when the two touch: an adverb ending at 3 and a term starting at 3 meet, while a
  // start at 4 skips the test. «Juste» is then refused if the term's left head is the preposition
  // «avant» or can be read as it over the same extent.
  if (EstMotDuNoeud(adverbe, MotFixeJusteAdv) && adverbe->DonneFin() == terme->DonneDebut()) {
    SArbre* gauche = terme->DonneNoyauGauche();
    if (gauche &&
        (EstMotDuNoeud(gauche, MotFixeAvantPrep575) || gauche->AAutreLectureMemeEtendue(EstAvantPrep, nullptr)))
      return false;
  }
  // The roles are reversed in this call: the adverb is the node tested and the term is its
  // argument.
  if (!adverbe->EstAdverbeDeRestriction(terme)) return false;
  if (EstCategorieDansGroupe(ct, 632)) {
    if (ct == 124 || ct == 455 || ct == 493) return false;
    // Category 129 is accepted at 102/128, about 80 %. With pondere false the answer does not
    // change, only the weight is left alone.
    if (ct == 129 && pondere) MultipliePoids(102);
  }
  // A term of category 109 needs a dependant of its own; the other categories that get this far
  // are accepted.
  return ct != 109 || !terme->EstSansDependantPropre(false);
}

// ---- A subject with a group taken up before the verb ------------------------------------------

// A plural verb of mode 8 or of the third person (the following-word test of
// the description is not given).
bool SArbre::EstVerbePlurielOuSuivi() {
  // Masks, not equalities: number 3 with person 4 passes, since 3 & 2 and 4 & 4 are both non-zero,
  // while number 1 fails whatever the mode or person.
  return (DonneNombreLex() & 2) && ((DonneTraitsVerbaux() & 8) || (DonnePersonne() & 4));
}

bool ContexteAnalyse::EstNoeudAdmisCommeDependant(SArbre* n, SArbre*) {
  // Tested before the word, so a coordination is accepted even when it has none.
  if (n->EstCoordination()) return true;
  if (!n->mot) return false;
  const std::uint16_t cm = n->mot->DonneCategorie();
  // 1. «nous», «vous», or a third-person plural pronoun.
  if (cm == 113) {
    const Mot* m = n->mot;
    // The four fixed words pass without any agreement test. Another word of category 113 needs
    // person 4 and a number other than 1, so an ambiguous 3 passes like a plain 2.
    return m->EstMotFixe(1411) || m->EstMotFixe(1412) || m->EstMotFixe(1415) || m->EstMotFixe(1416) ||
           (n->DonnePersonne() == 4 && n->DonneNombreLex() != 1);
  }
  // 2.
  if (EstCategoriePronom(cm)) return EstPronomAdmis(this, n);
  // Pronouns have been settled above. From here cm is the category of the word and cn that of the
  // node, and the two may differ.
  const std::uint16_t cn = n->DonneCategorie();
  if (cn == 468 || (n->EstVerbe() && n->DonneTraitsVerbaux() == 16)) return false;
  if (cm == 68) return false;
  if (cn == 455 || cn == 493) return false;
  // Acceptance is the default for what remains; only a 510 still has to be plural.
  return cn != 510 || ArbreEstPluriel(n);
}
