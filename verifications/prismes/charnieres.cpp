/*
 * Decides whether a link's word acts as a connector by running a fixed sequence of tests, where
 * the first success ends the search. An early filter can reject some adverbs; later tests that
 * fail mostly just pass on to the next one. Categories and traits of the word come first, then the
 * sentence-initial patterns, the verbal ones and a few fixed words. A flag is set just before
 * returning true, so a false answer leaves the caller's flags as they were, and a true answer may
 * come with none set.
 */
#include "verifications/prismes/charnieres.h"

#include "analyse/controles.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/preverifications_services.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"

namespace {

// Tolerates a null node and a node without a word, so results of dependant lookups can be passed
// in directly.
bool Fixe(const SArbre* n, std::uint16_t f) { return n && n->mot && n->mot->EstMotFixe(static_cast<NoMotFixe>(f)); }

// The key travels as the address of a local variable, so it is valid only while this call runs.
bool AutreLectureFixe(SArbre* n, std::uint16_t f) {
  NoMotFixe cle = static_cast<NoMotFixe>(f);
  return n->AAutreLectureMemeEtendue([](Mot* m, void* d) { return m->EstMotFixe(*static_cast<NoMotFixe*>(d)); }, &cle);
}

}  // namespace

bool EstAdverbeDetachable(Maman& lien) {
  return lien.EstRelationDuGroupe25A276() && !(Fixe(lien.noeud, 336) && lien.noeud->mot->EstOrigineEntre1Et5(false));
}

bool EstMotCoteAvecDependants(SArbre* n) { return Fixe(n, 857) && n->DonneDependantDroite(92); }

bool EstCharniere(Maman& lien, std::uint16_t k, FlagsCharniere& f) {
  SArbre* n = lien.noeud;
  if (!n || !n->mot) return false;
  Mot* w = n->mot;
  SArbre* parent = lien.mere ? lien.mere->noeud : nullptr;
  const std::uint16_t r = lien.relation, cat = n->DonneCategorie();
  // Passing this filter accepts nothing yet. Relation 65 is required, and without trait 1036 the
  // parent's word must start at or after this word's end and the parent's verbal traits must
  // differ from 16.
  if (w->EstCategorie(36) || (cat == 38 && AutreLectureFixe(n, 98))) {
    if (r != 65) return false;
    if (!n->ATrait(1036) &&
        !(parent && parent->mot && w->DonneFin() <= parent->mot->DonneDebut() && parent->DonneTraitsVerbaux() != 16))
      return false;
  }
  if (r == 201 || w->EstCategorie(156)) return true;
  // Trait 1010 brings its extra condition even when one of the other three traits is present.
  if ((n->ATrait(1036) || n->ATrait(1053) || n->ATrait(1010) || n->ATrait(2159)) && !w->EstAbreviation(false) &&
      (!n->ATrait(1010) || CommenceLaPhrase(n) || n->ATrait(3833))) {
    // Withholds acceptance here for a node of category 4 when the caller's category is in this
    // list, unless its mother link has relation 62 and the node starts the sentence. The later
    // tests still run.
    const bool kIntro = k == 4 || k == 10 || (k >= 12 && k <= 17) || (k >= 152 && k <= 154) || k == 174 || k == 175;
    const bool e = kIntro && cat == 4 && !(lien.mere && lien.mere->relation == 62 && CommenceLaPhrase(n));
    if (!e && (!w->EstCategorie(35) || EstAdverbeDetachable(lien))) return true;
  }
  if (w->EstCategorie(167) || w->EstCategorie(166) || w->EstCategorie(172) || w->EstCategorie(165) ||
      w->EstMotFixe(MotFixeCar)) {
    if (EstEnDebutDePhrase(n) || n->ATraitSyntaxique(21) || (parent && parent->EstVerbe())) return true;
  }
  if ((w->EstCategorie(157) || w->EstCategorie(164)) && r != 1 && EstEnDebutDePhrase(n)) return true;
  if (EstCharniereEnTete(lien, f)) return true;
  if (n->EstVerbe() && EstCharniereVerbale(lien, f)) return true;
  if (cat == 261 || n->type == 261) {
    f.f5 = true;
    return true;
  }
  // The relative (271) is tried before the complement (92), so a node with both sets `f3` alone.
  if (Fixe(n, 1237) && cat == 384) {
    if (n->DonneDependantDroite(271)) {
      f.f3 = true;
      return true;
    }
    if (n->DonneDependantDroite(92)) {
      f.f4 = true;
      return true;
    }
  }
  return false;
}

// Expects a link whose node and word are non-null; `EstCharniere` checks both before calling.
bool EstCharniereEnTete(Maman& lien, FlagsCharniere& f) {
  SArbre* n = lien.noeud;
  Mot* w = n->mot;
  const std::uint16_t cat = n->DonneCategorie(), r = lien.relation;
  // Tested before the sentence-start check, so this pattern is accepted anywhere in the sentence.
  if (cat == 440 && Fixe(n, 1392) && n->IntroducteurEstMot(1445) && n->DependantsTousParmiCodes(true, {271, 244})) {
    SArbre* x = n->DonneDependant(271);
    if (Fixe(x, 1601) && x->DonneCategorie() == 454 && x->DonneDependantGauche(81)) {
      f.f2 = true;
      return true;
    }
  }
  if (!CommenceLaPhrase(n)) return false;
  // Category and relation count as pairs: 406 passes with 69 or 60, but not with 62.
  if ((cat == 436 && r == 62) || (cat == 390 && r == 63) || (cat == 390 && r == 58) || (cat == 406 && r == 69) ||
      (cat == 406 && r == 60)) {
    SArbre* det = n->DonneDependantGauche(122);
    SArbre* epithete = n->DonneDependantGauche(151);
    if (w->EstCategorie(120) || w->EstCategorie(119) || (w->EstCategorie(109) && n->DonnePersonne() == 4) ||
        (det && det->ATrait(1068)) || (epithete && (Fixe(epithete, 32) || Fixe(epithete, 146)))) {
      f.f1 = true;
      return true;
    }
  }
  if ((cat == 419 || cat == 420) && Fixe(n, 1754) && r == 62) {
    SArbre* b = n->DonneDependantGauche(64);
    SArbre* x = n->DonneDependant(84);
    // The adjacency tests below impose the order 245, 64, 84, then the verb, with nothing between
    // them, and no other dependant is allowed.
    SArbre* y = n->DonneDependantGauche(245);
    if (b && Fixe(b, 305) && x && y && x->DonneCategorie() == 150 && n->DependantsTousParmiCodes(true, {84, 245, 64}) &&
        y->EstImmediatementAvant(b, false) && b->EstImmediatementAvant(x, false) &&
        x->EstImmediatementAvant(n, false)) {
      f.f1 = true;
      return true;
    }
  }
  return false;
}

bool EstCharniereVerbale(Maman& lien, FlagsCharniere& f) {
  SArbre* n = lien.noeud;
  SArbre* parent = lien.mere ? lien.mere->noeud : nullptr;
  if (Fixe(n, 1659) || (Fixe(n, 1564) && n->DonneCategorie() == 279 && n->DependantsTousParmiCodes(true, {244}))) {
    f.f1 = true;
    return true;
  }
  if (!n->ATrait(3805) && !n->ATrait(1448)) return false;
  const bool a = n->DonnePersonne() == 1 && n->DonneNombreLex() == 2 &&
                 (n->DonneTraitsVerbaux() == 8 || n->DonneTempsCompose() == 4);
  const bool b = lien.relation == 100 && parent && Fixe(parent, 1553) && parent->DonneTraitsVerbaux() == 1 &&
                 parent->DonneTempsCompose() == 1;
  if (a || b) {
    SArbre* d = n->DonneDependantDroite(57);
    // Relation 62 is tried only when there is no right dependant 57; a 57 with another introducer
    // does not lead to a second attempt.
    if (!d) d = n->DonneDependantDroite(62);
    SArbre* i = d ? d->DonneIntroducteur() : nullptr;
    if (i && Fixe(i, 1461)) {
      f.f6 = true;
      return true;
    }
  }
  // This is the verbal success that sets no flag. It is closed to a verb matching `a`, even when
  // the introducer test above failed.
  if (n->DonneCategorie() == 435 && n->IntroducteurEstMot(1466) && n->DependantsTousParmiCodes(true, {244}))
    return lien.relation == 100 && parent && !a;
  return false;
}
