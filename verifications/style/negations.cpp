// Negations: the count of a sentence's negative elements, the double
// negation of a negated verb with a negative adjective («n’est pas
// impossible»), the negation level of the sentence and the run of its
// negative words after the pass.
#include <vector>

#include "analyse/coordonnant.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/types_erreur_enums.h"
#include "mots/message_detection.h"
#include "mots/mot.h"
#include "verifications/prismes/bornes_prismes.h"
#include "verifications/style/style_interne.h"

namespace {

constexpr int kArticleDoubleNegation = 478, kArticleSuccessionNegative = 478;

// A named function, so that ADescendantSelon can take it as its test.
bool ATraitSyntaxique20(SArbre* n) { return n->ATraitSyntaxique(20); }

// Adds the node's negative elements and those below it (links flagged
// 0x100 and parenthetical relations not entered).
void CompteElementNegatif(SArbre* n, int& compte) {
  // Each call adds to the same counter, so the caller must set it to zero first. A null node adds
  // nothing.
  if (!n) return;
  // The two tests are independent: a node with both trait 8 and trait 7 can add 2.
  if (n->ATraitSyntaxique(8)) ++compte;
  // A trait 7 node is left out when a descendant has trait 20, or when its word is of category 168
  // or 169. A node without a word cannot be ruled out by category, so it still counts.
  if (n->ATraitSyntaxique(7) && !n->ADescendantSelon(ATraitSyntaxique20, false) &&
      !(n->mot && (n->mot->EstCategorie(168) || n->mot->EstCategorie(169))))
    ++compte;
  // The traits are read on the node itself, but the links on its bearing node.
  SArbre* p = n->DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens; ++i) {
    const LienArbre& l = p->liens[i];
    if (l.dependant && !(l.indicateurs & kLienInterne) && !EstRelationIncidente(l.relation))
      CompteElementNegatif(l.dependant, compte);
  }
}

// Trait 3864 is also the one whose text SignaleDoubleNegation offers as the positive adjective;
// this form of the test serves for the members of a coordination.
bool ArbreATraitAdjectifPositif(SArbre* n) { return n->ATrait(3864); }

// The start of a verb with its «ne» or its auxiliary.
int DebutVerbeNie(SArbre* c) {
  // The first case that applies wins: the dependent under relation 203, then for a word of
  // category 205 the left dependent under relation 52, then the verb's own word. The first two
  // give the start of the dependent's whole group, not just of its word.
  if (SArbre* ne = c->DonneDependantGauche(203)) return ne->DonneDebut();
  if (c->mot && c->mot->EstCategorie(205))
    if (SArbre* aux = c->DonneDependantGauche(52)) return aux->DonneDebut();
  return DebutMot(c);
}

}  // namespace

bool SignaleDoubleNegation(SArbre* c, SArbre** adjectif, IdPrisme* prisme, ErrInfoImpl** info, PassePrismes& passe) {
  // The three outputs are written only once every test has passed; after a false return the caller
  // must not read them.
  if (!c->EstVerbe() || !c->ATraitSyntaxique(8)) return false;
  bool attributDuSujet = true;
  // Relation 50 is tried first and 51 is the fallback. The flag remembers which one matched,
  // because only relation 50 can lead to the impersonal prism below.
  SArbre* a = c->DonneDependantDroite(50);
  if (!a) {
    a = c->DonneDependantDroite(51);
    attributDuSujet = false;
  }
  if (!a || !a->mot || !a->mot->EstCategorie(51) || !a->ATrait(3864)) return false;
  if (a->EstCoordination() && !static_cast<Coordonnant*>(a)->TesteMembres(ArbreATraitAdjectifPositif)) return false;
  // Without a positive form there is nothing to advise, so the verb is left to the level tests of
  // SignaleNegations.
  const kdt::ChaineN positif = a->DonneTexteTrait5(3864);
  if (positif.EstVide()) return false;
  typContexteSansStyle sugg;
  // A replacement is offered only when the pieces touch, with nothing between or below them that
  // the new text would lose. Positions count tokens and ends are exclusive: with «n’» at 1, «est»
  // at 2, «pas» at 3 and «impossible» at 4, each end equals the next start, and the verb plus the
  // positive adjective is proposed. Otherwise the message goes out with an empty suggestion.
  SArbre* m = c->DonneDependantGauche(203);
  SArbre* r = c->DonneDependantDroite(26);
  // The positive adjective is given as the dictionary writes it: offered
  // as a rewording only where the attribute has that form too.
  if ((c->DonneDependantGauche(295) || c->DonneDependantGauche(297)) && m && r && m->EstSansDependantPropre(false) &&
      r->EstSansDependantPropre(false) && m->DonneFin() == DebutMot(c) && r->DonneDebut() == FinMot(c) &&
      a->DonneDebut() == r->DonneFin() && a->mot->DonneChaine() == a->mot->DonneFormeCanonique())
    sugg.AjouteChaine(c->mot->DonneChaine()).AjouteTexte(" ").AjouteChaine(positif);
  typContexteDirect msg;
  msg.AjouteTexte("La double négation ");
  AjouteRenvoi(msg, c, 20);
  msg.AjouteTexte(" ");
  AjouteRenvoi(msg, a, 1);
  msg.AjouteTexte(" peut être lourde. Songez à une formulation «positive» avec l’adjectif ");
  msg.AjouteTexte("\vG").AjouteChaine(positif).AjouteTexte("\vg").AjouteTexte(".");
  *info =
      CreeSuggestionStyle(passe, EB_AttrNegSousVerbeNeg, msg, kArticleDoubleNegation, TypeSuggestion{sugg.texte, 0});
  // The impersonal turn needs «impossible» under relation 50 of «être», the agreement values
  // tested on the adjective, and either a subject of category 122 or the «il» test on the verb. It
  // takes prism 225, which SignaleSuccessionNegative uses for level 1; the other cases take 224,
  // its prism for level 2.
  SArbre* sujet = c->DonneDependantGauche(295);
  const bool impersonnel = a->mot->EstMotFixe(MotFixeImpossible) && attributDuSujet &&
                           c->mot->EstMotFixe(MotFixeEtreV) &&
                           a->EstPersonneEgal4EtNombreEgal1EtConditionEgal1EtTraitsVerbauxEgal1() &&
                           ((sujet && sujet->mot && sujet->mot->EstCategorie(122)) || ArbreEstIlMasculinSingulier(c));
  *prisme = PrismeCadre(impersonnel ? 225 : 224);
  *adjectif = a;
  return true;
}

void SignaleNegations(const Maman& lien, PassePrismes& passe) {
  SArbre* n = lien.noeud;
  int compte = 0;
  // Only the root link counts, and it counts its whole tree. For any other link the count stays at
  // 0, so level 3 can come only from the root.
  if (!lien.mere) CompteElementNegatif(n, compte);
  std::int32_t niveau = 0;
  if (compte >= 3) {
    niveau = 3;
  } else {
    // A reported double negation has its own highlight and returns before the level is set, so it
    // does not by itself cause a run to be marked at the end of the pass.
    SArbre* c = n->DonneNoeudPorteur();
    SArbre* a = nullptr;
    IdPrisme prisme;
    ErrInfoImpl* info = nullptr;
    if (SignaleDoubleNegation(c, &a, &prisme, &info, passe)) {
      AjouteBornePrismeMsg(passe, DebutVerbeNie(c), FinMot(a), prisme, info, 17);
      return;
    }
    // Level 2 is asked first because a verb that meets it can also meet level 1, which would then
    // hide the stronger result.
    int debut = 0, fin = 0;
    SArbre* atteint = nullptr;
    if (EstNegationNiveau2(c, &debut, &fin))
      niveau = 2;
    else if (EstNegationNiveau1(c, lien, &atteint))
      niveau = 1;
    else
      return;
  }
  MetsNiveauNegation(n, passe, niveau);
}

// ---- Levels -------------------------------------------------------------------------------------

void MetsNiveauNegation(SArbre* noeud, PassePrismes& passe, std::int32_t niveau) {
  // The level only rises during a pass: a link that finds 1 after another found 2 changes nothing.
  if (passe.niveauNegation >= niveau || EstPorteStyleFermee(noeud, passe.contexte)) return;
  // A word with lexical trait 44 leaves the level as it was.
  if (!(noeud->mot && noeud->mot->ATraitLexical44())) passe.niveauNegation = niveau;
}

namespace {

bool APourquoiAGauche(SArbre* n) {
  SArbre* d = n->DonneDependantGauche(71);
  return d && d->mot && d->mot->EstMotFixe(MotFixePourquoi);
}

// The first dependent (parenthetical relations skipped) passing the test with its relation.
template <class Test>
SArbre* PremierDependant(SArbre* n, Test&& test) {
  // The test receives both the dependent and its relation. Links come in stored order, and unlike
  // in CompteElementNegatif those flagged 0x100 are accepted.
  SArbre* p = n->DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens; ++i) {
    const LienArbre& l = p->liens[i];
    if (l.dependant && !EstRelationIncidente(l.relation) && test(l.dependant, l.relation)) return l.dependant;
  }
  return nullptr;
}

bool AncetreATraitSyntaxique8(const Maman& lien) {
  // Starts at the mother, so the link's own node is not looked at.
  for (Maman* m = lien.mere; m; m = m->mere)
    if (m->noeud && m->noeud->ATraitSyntaxique(8)) return true;
  return false;
}

bool EstSousRelation203(const Maman& lien) {
  // Starts at the link itself, unlike the ancestor walk above.
  for (const Maman* m = &lien; m; m = m->mere)
    if (m->relation == 203) return true;
  return false;
}

}  // namespace

bool EstSecondElementNegatif(SArbre* x, std::uint16_t c) {
  if (!x->EstVerbe() || !EstParmi(c, {50, 51, 57, 58, 59, 60, 61, 81, 83, 84, 85, 100, 286, 287, 295, 297}) ||
      !x->ATraitSyntaxique(8) || !(x->DonneDependant(203) || x->DonneDependant(26)))
    return false;
  const std::uint16_t k = x->DonneCategorie();
  // A left «pourquoi» rules the verb out, unless its verbal traits are exactly 16 or its category
  // is 468 or 463.
  return x->DonneTraitsVerbaux() == 16 || k == 468 || k == 463 || !APourquoiAGauche(x);
}

bool EstNegationNiveau2(SArbre* n, int* debut, int* fin) {
  if (!n->EstVerbe() || !n->ATraitSyntaxique(8)) return false;
  SArbre* x = PremierDependant(n, [](SArbre* d, std::uint16_t r) { return EstSecondElementNegatif(d, r); });
  // A coordination counts only while its first member is current, so the later members do not
  // report it again.
  if (!x || (x->EstCoordination() && !x->EstPremierMembreCourant())) return false;
  // The span starts with whichever verb comes first in the text and ends with the other. In «je ne
  // dis pas que je ne veux pas», with «ne» at 1 and the last «pas» at 8 attached to their verbs,
  // it is 1 to 9.
  const bool xAvant = FinMot(x) <= DebutMot(n);
  SArbre* f = xAvant ? x : n;
  SArbre* g = xAvant ? n : x;
  *debut = DebutVerbeNie(f);
  SArbre* pas = g->DonneDependant(26);
  *fin = pas ? pas->DonneFin() : FinMot(g);
  return true;
}

bool EstNegationNiveau1(SArbre* n, const Maman& lien, SArbre** atteint) {
  // Nested means that the node is not itself a verb with trait 8, or that it lies under another
  // negation. An ancestor with trait 8 does not count when the verb has «pourquoi» on its left.
  const bool imbrique = !n->EstVerbe() || !n->ATraitSyntaxique(8) ||
                        (n->DonneDependant(268) && EstSousRelation203(lien)) ||
                        (AncetreATraitSyntaxique8(lien) && !APourquoiAGauche(n));
  // Goes down one level at a time through the first dependent with the trait and returns the last
  // node reached, which is the start itself when no dependent has it.
  auto suit = [](SArbre* depuis, unsigned trait) {
    SArbre* x = depuis;
    while (SArbre* d = PremierDependant(x, [trait](SArbre* e, std::uint16_t) { return e->ATraitSyntaxique(trait); }))
      x = d;
    return x;
  };
  if (imbrique) {
    // Of the nested nodes only a non-verb with trait 7 and link relation 0 is kept, 0 being the
    // relation given to root links.
    if (n->EstVerbe() || !n->ATraitSyntaxique(7) || lien.relation != 0) return false;
    *atteint = suit(n, 7);
    return true;
  }
  SArbre* x = suit(n, 8);
  // From the deepest trait 8 node, a dependent under 203, 26 or 268 is preferred, then one with
  // trait 7, then the node itself.
  SArbre* element = PremierDependant(x, [](SArbre*, std::uint16_t r) { return r == 203 || r == 26 || r == 268; });
  if (!element) element = PremierDependant(x, [](SArbre* e, std::uint16_t) { return e->ATraitSyntaxique(7); });
  *atteint = element ? element : x;
  return true;
}

// ---- The run of negative words ----------------------------------------------------------------

namespace {

void CollecteMotNegatif(SArbre* n, std::vector<Mot*>& mots) {
  if (!n) return;
  SArbre* p = n->DonneNoeudPorteur();
  // A coordination is never tested for its own word: its members are collected one by one, then
  // its remaining links.
  if (p->EstCoordination()) {
    static_cast<Coordonnant*>(p)->IterMembresRec([&](SArbre* membre) {
      CollecteMotNegatif(membre, mots);
      return true;
    });
  } else if (Mot* w = p->mot; w && (w->EstCategorie(20) || w->EstCategorie(21) || w->EstCategorie(32) ||
                                    p->ATraitSyntaxique(8) || p->ATraitSyntaxique(7))) {
    // A word may be pushed twice without harm, since the caller keeps only the smallest start and
    // the largest end.
    mots.push_back(w);
  }
  for (int i = 0; i < p->nbLiens; ++i)
    if (p->liens[i].dependant && p->liens[i].relation != 2) CollecteMotNegatif(p->liens[i].dependant, mots);
}

}  // namespace

void SignaleSuccessionNegative(SArbre* racine, PassePrismes& passe) {
  std::vector<Mot*> mots;
  mots.reserve(16);
  CollecteMotNegatif(racine, mots);
  if (mots.empty()) return;
  // The words come in tree order, not text order, so the first and last are only starting values.
  // Spans 4-5, 1-2 and 8-9 start from 4 and 9 and end as 1 to 9.
  int debut = mots.front()->DonneDebut(), fin = mots.back()->DonneFin();
  for (const Mot* m : mots) {
    debut = std::min(debut, m->DonneDebut());
    fin = std::max(fin, m->DonneFin());
  }
  // Only level 3 carries a message; levels 2 and 1 get a bare highlight.
  if (passe.niveauNegation == 3) {
    typContexteDirect msg;
    msg.AjouteTexte(
        "Assurez-vous que la succession d’éléments négatifs ne compromette pas le sens ici. Reformulez au besoin.");
    ErrInfoImpl* info =
        CreeSuggestionStyle(passe, EB_TripleNegOuPlus, msg, kArticleSuccessionNegative, kSansSuggestion);
    AjouteBornePrismeMsg(passe, debut, fin, PrismeCadre(223), info, 17);
    return;
  }
  AjouteBornePrisme(passe.sortie, debut, fin, PrismeCadre(passe.niveauNegation == 2 ? 224 : 225));
}
