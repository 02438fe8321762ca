// Construction highlights without a message: a verb with its subject under
// its class's prism, impersonal constructions, and a long main clause with
// its number of words (short or fixed sentences set apart).
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/groupes_quantifies.h"
#include "analyse/predicats_positions_navigation.h"
#include "analyse/predicats_verbes_pronoms_relations.h"
#include "analyse/predicats_verbes_sujets_debuts.h"
#include "analyse/preverifications_services.h"
#include "analyse/propositions_introduites.h"
#include "analyse/sarbre.h"
#include "analyse/sarbre_navigation.h"
#include "analyse/veto_cooc_outils.h"
#include "constantes/categories_etiquetees.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "verbule/phrase.h"
#include "verifications/prismes/bornes_prismes.h"
#include "verifications/style/style_interne.h"

namespace {

// Turns links of the syntax tree into highlight bounds appended to the pass's output. The two verb
// functions take the link's node as the verb, fetch its subject through relation 295 and choose
// the ends of the bound by whether the subject stands before or after the verb. The sentence
// function takes the link's node as the closing mark and its parent as the sentence, then runs it
// through a chain of exclusion tests. Those tests share a `court` flag, set on the way out, that
// separates an excluded sentence still worth a short-sentence bound from one that gets none.
constexpr std::uint16_t kGroupeCategoriesConjonctions[] = {157, 164, 166, 167, 168, 169};

// The verb start: its «ne», or the auxiliary of a compound form, else its word.
int DebutVerbe(SArbre* n) {
  // The «ne» is tried before the auxiliary because it stands further left: starting at the
  // auxiliary would leave it outside the highlight.
  if (SArbre* ne = n->DonneDependantGauche(203)) return ne->DonneDebut();
  if (n->mot && n->mot->EstCategorie(205))
    if (SArbre* aux = n->DonneDependantGauche(52)) return aux->DonneDebut();
  return DebutMot(n);
}

bool EstCategorie341(SArbre* n) { return n->DonneCategorie() == 341; }

// Accepts a null node or a node without a word, so callers may dereference both once this returns
// true.
bool EstVerbal(SArbre* n) { return n && n->mot && n->mot->EstCategorie151Ou204A208(); }

}  // namespace

void AjoutePrismeVerbeEtSujet(const Maman& lien, PassePrismes& passe) {
  SArbre* n = lien.noeud;
  if (!EstVerbal(n)) return;
  bool fige = false, interne = false;
  SArbre* s = n->DonneDependantEtIndicateurs(295, &fige, &interne);
  IdPrisme p;
  if (!DonnePrismeVerbeFaible(passe.contexte, lien, &p)) return;
  // A true result can still come with an empty prism; that case, a missing subject and an internal
  // one all fall back to a bound on the node itself, since there is no separate subject to stretch
  // to.
  if (!s || interne || p.EstVide()) {
    AjouteBornePrismeNoeud(passe.sortie, n, n->ATraitSyntaxique(8) ? 20 : 7, p);
    return;
  }
  // Subject at 0–8 and verb word at 9–13: 8 <= 9, so the bound is 0–13. With the verb word at 0–5
  // and the subject at 6–9 the test fails, and the bound runs from the verb's start, «ne» or
  // auxiliary included, to 9.
  if (s->DonneFin() <= DebutMot(n))
    AjouteBornePrisme(passe.sortie, DonneDebutSansMarque(s), FinMot(n), p);
  else
    AjouteBornePrisme(passe.sortie, DebutVerbe(n), s->DonneFin(), p);
}

void AjoutePrismesTournuresVerbales(const Maman& lien, PassePrismes& passe) {
  SArbre* n = lien.noeud;
  if (!EstVerbal(n)) return;
  bool fige = false, interne = false;
  SArbre* s = n->DonneDependantEtIndicateurs(295, &fige, &interne);
  // Also false when there is no subject, which is why the branches at the end test `s` before
  // `avant`.
  const bool avant = s && s->DonneFin() <= DebutMot(n);
  SArbre* x = nullptr;
  SArbre* y = nullptr;
  IdPrisme p;
  // Once this test succeeds the function ends here, with or without a bound; the weaker test
  // further down is never tried on the same verb.
  if (DonnePrismeTournureImpersonnelle(passe.contexte, lien, &x, &y, &p)) {
    if (!y) {
      // Without a second node only the verb «être» is highlighted; another verb gets nothing.
      if (!n->mot->EstMotFixe(MotFixeEtreV)) return;
      SArbre* gauche = n->DonneDependantGauche(295);
      AjouteBornePrisme(passe.sortie, gauche ? gauche->DonneDebut() : DebutVerbe(n), FinMot(n), p);
    } else if (y->DonneDebut() < FinMot(n)) {
      // The second node begins before the verb's word ends, so it opens the bound and the verb
      // closes it.
      AjouteBornePrisme(passe.sortie, y->DonneDebut(), FinMot(n), p);
    } else {
      // Here the second node follows the verb. The start is the first node if one was found, else
      // the node that carries the verb; a compound form stops at its own word instead of reaching
      // the second node.
      const int debut = x ? x->DonneDebut() : n->DonneNoeudPorteur()->DonneDebut();
      AjouteBornePrisme(passe.sortie, debut, n->EstFormeComposee() ? FinMot(n) : FinMot(y), p);
    }
    return;
  }
  bool figee = false;
  // Two outcomes let the verb through: a true result, or a false one with `figee` set. The flag
  // then chooses prism 221 over 220, so it must be read after the call.
  if (!EstTournureImpersonnelle(lien, &figee) && !figee) return;
  const IdPrisme q = PrismeCadre(figee ? 221 : 220);
  SArbre* a = n->DonneDependantDroite(50);
  // The right dependent is kept only if it is a word of category 51 and the verb's own test
  // agrees. Otherwise it is nulled, and the bounds below end at the subject or the verb.
  if (a && !(a->mot && a->mot->EstCategorie(51) && n->EstDependantDroite50EtCategNoeudLieAdjectif51EtCondition()))
    a = nullptr;
  // Subject at 0–2, verb word at 3–6, kept dependent's word at 7–16: the bound is 0–16, or 0–6
  // without that dependent. When the subject is not before the verb, the end is that of the whole
  // dependent or subject, not of one word.
  if (!s)
    AjouteBornePrismeNoeud(passe.sortie, n, 7, q);
  else if (!avant)
    AjouteBornePrisme(passe.sortie, DebutVerbe(n), a ? a->DonneFin() : s->DonneFin(), q);
  else
    AjouteBornePrisme(passe.sortie, DonneDebutSansMarque(s), a ? FinMot(a) : FinMot(n), q);
}

bool EstMarqueFinSimple(SArbre* n) {
  const Mot* w = n->mot;
  if (!w) return false;
  const kdt::ChaineN& f = w->DonneChaine();
  auto contient = [&f](char16_t c) { return f.Vue().find(c) != std::u16string_view::npos; };
  const int etendue = n->DonneFin() - n->DonneDebut();
  // A mark with links of its own is refused unless it contains «!» or «?».
  if (n->nbLiens > 0 && !contient(u'!') && !contient(u'?')) return false;
  // The two limits differ by one: a span of 6 passes with a full stop but fails with an ellipsis.
  if (contient(u'.') && etendue > 6) return false;
  return !(contient(u'\u2026') && etendue >= 6);
}

bool EstPhraseExclue(const Maman& lien, SArbre* x, bool* court) { return EstPropositionIntroduite(lien, x, court); }

namespace {

// An interjection, a greeting, a number, a date or time, or a group that
// stands alone as a statement; none of them says whether it is short.
bool EstPhraseFigee(ContexteAnalyse* contexte, SArbre* x) {
  const Mot* w = x->mot;
  if (w && (w->EstCategorie(CategInterjection) || w->EstMotFixe(MotFixeZzsegment) || w->EstMotFixe(MotFixeMerciN1079)))
    return true;
  // A number counts as a whole statement only if its dependents all hang by relation 238, one of
  // the two relations by which a closing mark is accepted further down.
  if (w && (w->EstCategorie(CategNombre69) || w->EstCategorie(CategNombre70)) &&
      x->DependantsTousParmiCodes(false, {238}))
    return true;
  if (w && w->EstCategorie(CategAdverbe35) && x->ATrait(1015)) return true;
  if (SArbre* a = x->DonneDependantGauche(151); a && x->EstAdjectifAppreciatifDeNom(a, false)) return true;
  if (x->DonneDependant(205) || x->DonneDependant(199) || x->DonneDependantGauche(263)) return true;
  for (std::uint16_t r : {5, 218, 82, 229, 319, 212, 111})
    if (x->DonneDependantDroite(r)) return true;
  // An hour, also when the node was one before an attachment changed it.
  if (x->EstInfoFlexion1664Ou1711AvecDependant() || x->EstHeure() || x->type == 90) return true;
  if (EstCategorieDansGroupe(x->DonneCategorie(), 631) && x->DependantsTousParmiCodes(false, {25, 20, 238, 138, 230}))
    return true;
  return AnalyseGroupeQuantifieSimple(contexte, x, true, false);
}

// The category of the group a sentence node was made from (its node type),
// the node's own category for any other node.
std::uint16_t CategorieNoyau(const SArbre* x) { return x->DonneCategorie() == 321 ? x->type : x->DonneCategorie(); }

// A group of a kind that may stand alone when it is short enough.
bool EstGroupeAutonome(ContexteAnalyse* contexte, SArbre* x) {
  // A case that breaks is not a refusal: the node still gets the general complement tests after
  // the switch.
  switch (CategorieNoyau(x)) {
    case 327: case 349: case 383: case 249: case 280: case 403: case 697:
      return true;
    case 389:
      if (ASujetSansTrait1348(x)) return true;
      break;
    case 390:
      if (contexte->AccepteSiSansMotSuivant(x, false)) return true;
      break;
    case 404:
      if (x->EstLocutionNominaleFigee()) return true;
      break;
    case 406:
      if (contexte->EstNoeudAutonome(x) || ADependants249Et122Accordes(x)) return true;
      break;
    default:
      break;
  }
  std::uint8_t sortie = 0;
  return contexte->EvalueComplementPrepositionnel(x, true, true, &sortie, true) ||
         x->EstComplementDeLieuPrepositionnel(true, true) || x->EstComplementNominal(false);
}

}  // namespace

// True means short or fixed. `court` is set only where length or an exclamative word decided;
// fixed sentences return true without it, and a false result leaves it untouched.
bool EstPhraseCourteOuFigee(ContexteAnalyse* contexte, const Maman& lien, SArbre* x, bool* court) {
  const std::uint16_t k = x->DonneCategorie();
  // These refusals come before the fixed-sentence test, which would otherwise accept the node
  // whatever hangs on its right.
  if (EstCategorieDansGroupe(k, 632) &&
      (x->DonneDependantDroite(271) || x->DonneDependantDroite(225) || x->DonneDependantDroite(94)))
    return false;
  if (EstCategorieDansGroupe(k, 631) && x->DonneDependantDroite(91)) return false;
  if (EstPhraseFigee(contexte, x)) return true;
  const int longueur = DonneFinNoyauDroit(x) - x->DonneDebut();
  // A length of exactly 20 is still short; at 21 the node goes on to the tests of the mark.
  if (EstGroupeAutonome(contexte, x) && longueur <= 20) {
    *court = true;
    return true;
  }
  SArbre* y = lien.noeud;
  if (y->EstTrait1244OuTrait1232EtCategSigneDePonctuation180() ||
      ArbreEstTrait1233OuTrait1244OuTrait3849EtCategSigneDePonctuation180(y)) {
    const SArbre* d = x->DonneDependantGauche(122);
    // An exclamative «quel» or «que» lifts the length limit below, provided the mark has trait
    // 1232.
    const bool exclamatif = y->ATrait(1232) && d && d->mot &&
                            (d->mot->EstCategorie(CategDeterminantExclamatifQuel) ||
                             d->mot->EstCategorie(CategDeterminantExclamatifQue));
    // A length of 15 is short and 16 is not. The refusal is final: the colon test below is not
    // reached.
    if (!exclamatif && longueur >= 16) return false;
    *court = true;
    return true;
  }
  if (!y->mot || !y->mot->EstCategorie(CategDeuxPoints)) return false;
  SArbre* c = x->DonneDependantDroite(230);
  // After a colon the sentence counts as fixed, unless its right dependent 230 has a 238 dependent
  // of its own and is not a verb.
  return !(c && c->DonneDependantDroite(238) && !EstVerbal(c));
}

namespace {

// True means no long-sentence bound; `court` then tells the caller whether to add the
// short-sentence one.
bool EstPhraseLongueExclue(ContexteAnalyse* contexte, const Maman& lien, SArbre* p, bool* court) {
  Segment* segment = contexte ? contexte->DonneSegment() : nullptr;
  if (!segment || segment->DonneGenre() != 0) return true;
  SArbre* n = lien.noeud;
  const std::uint16_t r = lien.relation;
  // The order matters: `lien.mere` is checked before its fields are read, and the two tests that
  // receive `court` come last, so a refusal on structure leaves the flag as the caller set it.
  const bool considere = (r == 238 || r == 138) &&
                         !(p->mot && p->mot->EstCategorie(68) && p->TermineLaPhrase(contexte) && CommenceLaPhrase(p)) &&
                         (r != 138 || (n->mot && n->mot->EstCategorie(185))) && p->DonneCategorie() == 321 &&
                         lien.mere && !lien.mere->mere && lien.mere->relation == 0 && EstMarqueFinSimple(n) &&
                         !EstPhraseExclue(lien, p, court) && !EstPhraseCourteOuFigee(contexte, lien, p, court);
  if (!considere) return true;
  // A core of 12 or less is short; from 13 on, at least one dependent must also hang by a relation
  // outside this list.
  if (DonneFinNoyauDroit(p) - p->DonneDebut() > 12 &&
      !p->DependantsTousParmiCodes(false, {244, 245, 249, 122, 238, 138, 230})) {
    // Finding one of these anywhere it is searched for drops the sentence without marking it
    // short, so it gets no bound at all.
    if (TrouveDependantGaucheRecursif(p, 148) || TrouveDependantGaucheRecursif(p, 270) ||
        p->ChercheDependantRecursif(180) || p->ADescendantSelon(EstCategorie341, false))
      return true;
    SArbre* w = p->DonnePremierDependantGauche();
    if (w && w->mot) {
      for (std::uint16_t c : kGroupeCategoriesConjonctions)
        if (w->mot->EstCategorie(c)) {
          *court = true;
          return ArbreEstTrait1233OuTrait1244OuTrait3849EtCategSigneDePonctuation180(n) ||
                 n->DonneFin() - n->DonneDebut() <= 30;
        }
      if (w->mot->EstCategorie(69))
        if (Mot* suivant = w->TrouveMotSuivant([](Mot* m) { return m->CommenceParMajuscule(); })) {
          (void)suivant;
          return true;
        }
    }
    return false;
  }
  *court = true;
  return true;
}

}  // namespace

void AjoutePrismesPhraseLongue(const Maman& lien, PassePrismes& passe) {
  SArbre* p = NoeudParent(lien);
  if (!p) return;
  bool court = false;
  // A head word of these categories short-circuits the exclusion test, so `court` stays false and
  // nothing is added.
  if ((p->mot && (p->mot->EstCategorie(18) || p->mot->EstCategorie(116) || p->mot->EstCategorie(117))) ||
      EstPhraseLongueExclue(passe.contexte, lien, p, &court)) {
    if (court) AjouteBornePrismeAvecNbMots(passe, p->DonneDebut(), p->DonneFin(), PrismeCadre(230));
    return;
  }
  std::uint8_t sortieTest = 0;
  const bool u = EstDependantGauche291OuDependantDroite225EtAutres3(const_cast<Maman*>(&lien), p, &sortieTest);
  const IdPrisme prisme = PrismeCadre(u ? 228 : 229);
  // For these links the bound starts at the useful start and is carried through the closing mark's
  // node; otherwise the sentence's own limits are used.
  if (lien.relation == 138 || (lien.relation == 238 && p->DonneDependantDroite(231)))
    AjouteBornePrismeAvecNbMots(passe, p->DonneDebutUtile(), DonneFinNoyauDroit(lien.noeud), prisme);
  else
    AjouteBornePrismeAvecNbMots(passe, p->DonneDebut(), p->DonneFin(), prisme);
}
