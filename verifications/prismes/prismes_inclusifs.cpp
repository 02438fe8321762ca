/*
 * Finds words written in both genders and a few set expressions around a noun, and puts a
 * suggestion message on them. AjoutePrismesInclusifs looks for a full pair first, then for an
 * abbreviated one, then for the expression. Findings go through one function that picks the prism
 * identifier, builds the message record and writes the bound. Lexical trait 59 is the state shared
 * between the steps: the pair step sets it on the words it has dealt with, and the expression step
 * skips a word that has it, so the pair step has to run first.
 */
#include "verifications/prismes/prismes_inclusifs.h"

#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "mots/message_detection.h"
#include "mots/mot.h"
#include "reglages/services_reglages.h"
#include "verbule/res_analyse.h"
#include "verifications/prismes/ecrivains_prismes.h"
#include "verifications/style/style_interne.h"

namespace {

constexpr int kArticleInclusif = 1058;
// Each type goes with one value of `genre`: 480 with 0, 481 with 2 and 482 with 1. The prism
// column is chosen from `genre`, so the two must change together.
constexpr std::uint16_t kErreurInclusivite = 480, kErreurDoublet = 481, kErreurDoubletAbrege = 482;

// Both helpers accept a null node or a node without a word and answer false, so the result of a
// dependent lookup can be passed to them directly.
bool Fixe(const SArbre* n, std::uint16_t f) { return n && n->mot && n->mot->EstMotFixe(static_cast<NoMotFixe>(f)); }
bool MotCat(const SArbre* n, std::uint16_t c) { return n && n->mot && n->mot->EstCategorie(c); }

bool EstCategoriePronomInclusif(std::uint16_t c) {
  switch (c) {
    case 109:
    case 112:
    case 113:
    case 120:
    case 121:
    case 123:
    case 129:
    case 133:
    case 148:
    case 149:
    case 334:
    case 335:
      return true;
    default:
      return false;
  }
}

bool EstPronomAutonomeOuFeminin(SArbre* n) {
  Mot* w = n->mot;
  if (w->EstCategorie(123) && n->DonneDependantGauche(122)) return true;
  if (w->EstCategorie(112) || w->EstCategorie(334) || n->DonneGenreLex() == 2) return true;
  return (w->EstCategorie(113) || w->EstCategorie(148)) && !w->DonneAnaphore();
}

// The pronoun's antecedent carries lexical-trait bit 2; the anaphora record
// keeps no trait set of its antecedent here.
bool EstPronomAntecedentTrait2(SArbre*) { return false; }

void MarqueTraite(SArbre* n) {
  if (n && n->mot) n->mot->MetsTraitLexical59(true);
}

// The finding's message bound over [debut, fin) (options 17).
void AjoutePrismeInclusif(PassePrismes& p, SArbre* n, int debut, int fin, int genre, bool drapeau,
                          std::uint16_t typeErreur, const typContexteDirect& message, const kdt::ChaineN& suggestion) {
  IdPrisme prisme;
  ChoisitPrismeInclusif(n, genre, drapeau, prisme);
  if (prisme.EstVide()) return;
  ErrInfoImpl* info = CreeSuggestionStyle(p, typeErreur, message, kArticleInclusif, TypeSuggestion{suggestion, 0});
  AjouteBornePrismeMsg(p, debut, fin, prisme, info, 17);
}

}  // namespace

// Picks a row from the word's tests and a column from `genre`. A feminine noun with `d` true and
// neither trait 3881 nor `genreAffirme` uses the row 290, 295, 271: a doublet gets 290, an
// abbreviated one 295, a single form 271. With `d` false the two doublet columns are one higher,
// 291 and 296.
void ChoisitPrismeInclusif(SArbre* n, int genre, bool genreAffirme, IdPrisme& prisme) {
  const bool pronom = EstCategoriePronomInclusif(n->mot->DonneCategorie());
  const bool d = TesteMotHorsParticipeA(n), f = n->DonneGenreLex() == 2, t = n->ATrait(3881);
  // Columns: doublet, abbreviated doublet, other.
  auto choisit = [&](std::uint16_t doublet, std::uint16_t abrege, std::uint16_t autre) {
    prisme = IdPrisme(ePrisme{genre == 2 ? doublet : genre == 1 ? abrege : autre});
  };
  // Called when the gender is not feminine, so the gender test inside EstPronomAutonomeOuFeminin
  // cannot decide here: a category 112 pronoun with `d` true gets 285 through its category.
  auto pronomMasculin = [&](std::uint16_t autonome, std::uint16_t antecedent, std::uint16_t autre) {
    return EstPronomAutonomeOuFeminin(n) ? autonome : EstPronomAntecedentTrait2(n) ? antecedent : autre;
  };
  if (d) {
    if (f && (t || genreAffirme))
      choisit(290, 295, 270);
    else if (f && pronom)
      choisit(292, 297, 285);
    else if (f)
      choisit(290, 295, 271);
    else if (pronom)
      choisit(292, 297, pronomMasculin(285, 284, 283));
    else
      choisit(290, 295, 269);
  } else {
    if (f && t)
      choisit(291, 296, 273);
    else if (f && pronom)
      choisit(293, 298, 283);
    else if (f)
      choisit(291, 296, 274);
    else if (pronom)
      choisit(293, 298, pronomMasculin(288, 287, 286));
    else
      choisit(291, 296, 272);
  }
}

bool EstPronomPersonnelInclusif(SArbre* n) {
  return n && n->mot && EstCategoriePronomInclusif(n->mot->DonneCategorie());
}

// The first trait that fits wins. 3877 holds for any gender and number, 3879 needs the masculine,
// 3885 the plural, and 3878 both: a feminine plural with 3878 alone gives 0.
std::uint16_t DonneTraitFormeInclusive(SArbre* n) {
  if (n->ATrait(3877)) return 3877;
  if (n->ATrait(3879) && n->DonneGenreLex() == 1) return 3879;
  if (n->ATrait(3885) && n->DonneNombreLex() == 2) return 3885;
  if (n->ATrait(3878) && n->DonneNombreLex() == 2) return n->DonneGenreLex() == 1 ? 3878 : 0;
  return 0;
}

bool PeutDesignerUneChose(SArbre* n) {
  if (n->ATrait(3912)) return true;
  if (!n->ATrait(3889)) return false;
  // The gender is a set of bits, 1 masculine and 2 feminine. The first test wants the masculine
  // alone; with trait 3884 a word of both genders, value 3, also passes.
  return n->DonneGenreLex() == 1 || (n->ATrait(3884) && (n->DonneGenreLex() & 1));
}

bool OntMemeDependantAccorde(SArbre* a, SArbre* b, std::uint16_t r) {
  SArbre* x = a->DonneDependant(r);
  SArbre* y = b->DonneDependant(r);
  return x && y && x->mot && y->mot && x->mot->AMemeSens(y->mot) && x->DonneCategorie() == y->DonneCategorie() &&
         x->DonneNombreLex() == y->DonneNombreLex();
}

// `x` and `y` are written just before the return of true. VerifieDoublet counts on this: after a
// refusal its `premier` is still the node it started from.
bool EstDoubletDeNoms(SArbre*& x, SArbre*& y) {
  if (!x || !x->EstCoordination()) return false;
  auto* k = static_cast<Coordonnant*>(x);
  if (!k->EstHorsVisiteMembres() || !(k->EstCoordinationGenre4() || k->EstCoordinationGenre8() ||
                                      k->EstCoordinationGenre16() || k->EstCoordinationGenre1()))
    return false;
  int membres = 0;
  k->VisiteMembres([&](SArbre*, bool) { return ++membres <= 2; });
  if (membres > 2) return false;
  SArbre* a = k->DonnePremierMembreSimple();
  SArbre* b = k->DonneDernierMembreSimple();
  if (!a || !b || !a->mot || !b->mot || a == b) return false;
  // The numbers are bit sets too: singular 1 and plural 2 share nothing and are refused, while a
  // form of both numbers, 3, goes with either.
  if (a->mot->AMemeSens(b->mot) && a->DonneGenreLex() != b->DonneGenreLex() &&
      (a->DonneNombreLex() & b->DonneNombreLex())) {
    for (std::uint16_t r : {122, 257, 151, 40})
      if (!a->OntMemeDependant(b, r)) return false;
    for (std::uint16_t r : {122, 151, 40}) {
      SArbre* da = r == 122 ? a->DonneDependantGauche(r) : a->DonneDependant(r);
      SArbre* db = r == 122 ? b->DonneDependantGauche(r) : b->DonneDependant(r);
      if (da && db && da->mot && db->mot && !da->mot->AMemeSens(db->mot)) return false;
    }
    x = a;
    y = b;
    return true;
  }
  if ((Fixe(a, 949) && Fixe(b, 997)) || (Fixe(a, 997) && Fixe(b, 949))) {
    MarqueTraite(a);
    MarqueTraite(b);
  }
  return false;
}

// `lie` can be non-null when the answer is false, as it is filled before the tests on it; the
// answer has to be read first.
bool EstNomDeJeuneFille(SArbre* n, SArbre*& lie) {
  if (!Fixe(n, 1125)) return false;
  // One word right after the other.
  auto contigus = [](SArbre* a, SArbre* b) { return a->mot && b->mot && a->mot->DonneFin() == b->mot->DonneDebut(); };
  lie = n->DonneDependantDroite(92);
  if (!lie) {
    lie = n->DonneDependantDroite(150);
    return lie && Fixe(lie, 175) && contigus(n, lie);
  }
  if (lie->DonneCategorie() != 404 || !n->mot || lie->DonneDebut() != n->mot->DonneFin()) return false;
  if (Fixe(lie, 954) && lie->DependantsGaucheTousParmiCodes(true, {151, 249})) {
    SArbre* jeune = lie->DonneDependantGauche(151);
    return jeune && Fixe(jeune, 131) && contigus(jeune, lie);
  }
  return Fixe(lie, 917) && lie->DependantsGaucheTousParmiCodes(true, {249});
}

bool DelimiteDoublet(SArbre* premier, SArbre* second, SArbre*& ouvrant, SArbre*& fermant) {
  ouvrant = fermant = nullptr;
  // Gives 0 without such a dependent on the first member, -1 when it stands before the second
  // member and has no match there, 1 otherwise. On 1, `fermant` becomes the second member's
  // dependent, which may be null.
  auto examine = [&](std::uint16_t r) {
    SArbre* d = premier->DonneDependantDroite(r);
    if (!d) return 0;
    if (second->mot && d->mot && second->mot->DonneDebut() >= d->mot->DonneFin() &&
        !OntMemeDependantAccorde(premier, second, r))
      return -1;
    fermant = second->DonneDependantDroite(r);
    return 1;
  };
  // Both relations are tried here, so a later find replaces `fermant`; the next loop stops at its
  // first find.
  for (std::uint16_t r : {92, 117})
    if (examine(r) < 0) return false;
  for (std::uint16_t r : {119, 150, 40}) {
    const int e = examine(r);
    if (e < 0) return false;
    if (e > 0) break;
  }
  // The first relation found before the second member decides alone: the first member must have
  // its counterpart, which then opens the doublet. Without any, `ouvrant` stays null and the
  // caller starts at the first member.
  for (std::uint16_t r : {249, 245, 257, 122, 151})
    if (second->DonneDependantGauche(r)) {
      if (!OntMemeDependantAccorde(premier, second, r)) return false;
      ouvrant = premier->DonneDependantGauche(r);
      return true;
    }
  return true;
}

void SuggereDoubletsEquilibres(SArbre* premier, SArbre* second, bool barreOblique, bool entreSignes, PassePrismes& p) {
  SArbre *ouvrant = premier, *fermant = nullptr;
  if (entreSignes) {
    fermant = second->DonneDependantDroite(221);
  } else {
    // A separate variable, since DelimiteDoublet clears the pointer it is given and `ouvrant` must
    // keep the first member as its default.
    SArbre* o = nullptr;
    if (!DelimiteDoublet(premier, second, o, fermant)) return;
    if (o) ouvrant = o;
  }
  if (!ouvrant->mot) return;
  SArbre* fin = fermant && fermant->mot ? fermant : second;
  if (!fin->mot) return;
  const int debut = ouvrant->mot->DonneDebut(), finBorne = fin->mot->DonneFin();
  typContexteDirect message(1);
  std::uint16_t type = kErreurDoublet;
  int genre = 2;
  SArbre* barre = barreOblique ? premier->DonneDependantDroite(106) : nullptr;
  SArbre* signe = entreSignes ? second->DonneDependantGauche(222) : nullptr;
  if (barre && MotCat(barre, 196)) {
    type = kErreurDoubletAbrege;
    genre = 1;
    message.AjouteTexte("Préférer l’écriture avec \vGou\vg, plutôt qu’avec la barre oblique.");
  } else if (signe) {
    // The gender named is the opposite of the first member's, because the enclosed word is the one
    // to move out.
    message.AjouteTexte("Mettre de préférence les deux genres au même niveau, en retirant le ")
        .AjouteTexte(premier->DonneGenreLex() == 1 ? "féminin" : "masculin")
        .AjouteTexte(" des ")
        .AjouteTexte(MotCat(signe, 179)   ? "parenthèses"
                     : MotCat(signe, 177) ? "crochets"
                     : MotCat(signe, 178) ? "accolades"
                                          : "balises")
        .AjouteTexte(" et en le coordonnant à ");
    if (SArbre* porteur = premier->DonneNoeudPorteur(); porteur->mot) message.AjouteChaine(porteur->mot->DonneTexte());
    message.AjouteTexte(".");
  } else {
    message.AjouteTexte(
        "Bien qu’inclusifs, trop de doublets peuvent alourdir le texte. Varier au besoin les procédés "
        "d’inclusivité.");
  }
  // The written-out pairs of the suggestion are not built by this module.
  AjoutePrismeInclusif(p, premier, debut, finBorne, genre, false, type, message, kdt::ChaineN());
  MarqueTraite(premier);
  MarqueTraite(second);
}

void VerifieDoublet(Maman& m, PassePrismes& p) {
  SArbre* n = m.noeud;
  if (!EstCategorieDansGroupe(n->DonneCategorie(), 737) && !EstCategorieDansGroupe(n->type, 737) &&
      !EstPronomPersonnelInclusif(n))
    return;
  if (MotCat(n, 45) && !ArbreEstNomDeLieuOuDePersonneNonAbrege(n) && !Fixe(n, 949) && !Fixe(n, 997)) return;
  // EstCoordination has to come first, as it is what makes the cast to Coordonnant valid.
  const bool teteIndefinie = n->EstCoordination() && static_cast<Coordonnant*>(n)->EstHorsVisiteMembres();
  if (!teteIndefinie)
    if (SArbre* complement = n->DonneDependantDroite(14)) {
      SuggereDoubletsEquilibres(n, complement, true, false, p);
      return;
    }
  SArbre *premier = n, *dernier = nullptr;
  if (EstDoubletDeNoms(premier, dernier)) {
    SuggereDoubletsEquilibres(premier, dernier, false, false, p);
    return;
  }
  // Last shape: the other gender enclosed after the word. It must have the same sense and another
  // gender, and its left dependent 104 may be absent or of category 157 or 164.
  SArbre* insere = premier->DonneDependantDroite(56);
  if (!insere || !insere->mot || !premier->mot || !insere->mot->AMemeSens(premier->mot) ||
      insere->DonneGenreLex() == premier->DonneGenreLex())
    return;
  if (SArbre* c = insere->DonneDependantGauche(104); c && !MotCat(c, 157) && !MotCat(c, 164)) return;
  SuggereDoubletsEquilibres(premier, insere, false, true, p);
}

void SignaleDoubletAbrege(Maman& m, PassePrismes& p) {
  SArbre* n = m.noeud;
  Mot* w = n->mot;
  if (!w->ATraitLexical53() || (MotCat(n, 45) && !ArbreEstNomDeLieuOuDePersonneNonAbrege(n))) return;
  if (w->EstMotFixe(static_cast<NoMotFixe>(1826))) return;
  typContexteDirect message(1);
  message.AjouteTexte(
      "Éviter les doublets abrégés. Suggestion: écrire chaque genre en toutes lettres ou reformuler avec une "
      "expression inclusive ou neutre.");
  // The written-out forms of the suggestion are not built by this module.
  AjoutePrismeInclusif(p, n, w->DonneDebut(), w->DonneFin(), 1, false, kErreurDoubletAbrege, message, kdt::ChaineN());
}

void SuggereFormulationInclusive(SArbre* n, Maman& m, PassePrismes& p) {
  Mot* w = n->mot;
  SArbre* parent = m.mere ? m.mere->noeud : nullptr;
  // A word already dealt with is left alone, and so is one attached with link flag 0x1 to a parent
  // with trait 3871.
  if (w->ATraitLexical59() || ((m.indicateurs & 0x1) && parent && parent->ATrait(3871))) return;
  SArbre* lie = nullptr;
  if (!EstNomDeJeuneFille(n, lie) || !lie) return;
  const bool pluriel = n->DonneNombreLex() == 2;
  const bool quebec = DonneReglageRegion(p.contexte ? p.contexte->contextePerso : nullptr) == 3;
  typContexteDirect message(1);
  message.AjouteTexte("Préférer l’expression ");
  if (quebec)
    message.AjouteTexte(pluriel ? "\vGnoms de famille\vg ou \vGnoms à la naissance\vg"
                                : "\vGnom de famille\vg ou \vGnom à la naissance\vg");
  else
    message.AjouteTexte(pluriel ? "\vGnoms de famille\vg ou \vGnoms de naissance\vg"
                                : "\vGnom de famille\vg ou \vGnom de naissance\vg");
  message.AjouteTexte(", selon le contexte, par opposition à ")
      .AjouteTexte(pluriel ? "\vGnoms d’usage\vg" : "\vGnom d’usage\vg")
      .AjouteTexte(".");
  // The message offers two wordings, but the replacement carries one: a plural in region 3 gets
  // «noms à la naissance», a singular elsewhere «nom de naissance».
  const char* suggestion = quebec ? (pluriel ? "noms à la naissance" : "nom à la naissance")
                                  : (pluriel ? "noms de naissance" : "nom de naissance");
  // The bound runs to the end of `lie` so that the replacement covers the whole expression and not
  // the noun alone.
  const int fin = lie->DonneFin();
  AjoutePrismeInclusif(p, n, w->DonneDebut(), fin, 0, false, kErreurInclusivite, message, kdt::ChaineN(suggestion));
  MarqueTraite(n);
  MarqueTraite(lie);
}

void AjoutePrismesInclusifs(SArbre* n, Maman& m, PassePrismes& p) {
  if (n->ATraitSyntaxique(53) || !n->mot) return;
  // Must run before the test of trait 59 below, which relies on the marks it leaves.
  VerifieDoublet(m, p);
  SignaleDoubletAbrege(m, p);
  if (n->mot->ATraitLexical59() || (n->EstCoordination() && static_cast<Coordonnant*>(n)->EstHorsVisiteMembres()))
    return;
  if (MotCat(n, 45)) SuggereFormulationInclusive(n, m, p);
  // The pronoun suggestions are not written yet.
}
