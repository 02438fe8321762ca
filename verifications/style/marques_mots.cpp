// The word marks: lexical-trait bits that the style pass sets on the word of
// a link (content words, function words, comparatives, determiners of a
// group, adverbs of manner, frequent words, proper names), which the word
// information reports to the framework. Nothing is written into the bounds;
// bits are never cleared here.
#include "analyse/sarbre.h"
#include "constantes/ensembles_categories.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "verifications/style/style_interne.h"

namespace {

bool EstMotFixeParmi(const Mot* m, std::initializer_list<NoMotFixe> mots) {
  for (NoMotFixe f : mots)
    if (m->EstMotFixe(f)) return true;
  return false;
}

bool EstDeterminantIndefiniMarque(const Mot* m) {
  return m->ATrait(1079) || EstMotFixeParmi(m, {MotFixePlusieursDet, MotFixeCertainsDet, MotFixeMaint});
}

bool EstCategorieAdverbe35A37(Mot* autre, void*) {
  const std::uint16_t c = autre->DonneCategorie();
  return c == 35 || c == 36 || c == 37;
}

bool EstComparatifMarque(Mot* autre, void*) {
  return EstMotFixeParmi(autre, {MotFixePlusAdvCompar, MotFixeMoinsAdvCompar, MotFixeTant, MotFixeSiAdvCorrel});
}

bool ATrait1366(Mot* autre, void*) { return autre->ATrait(1366); }

bool EstAdverbeDeManiere(Mot* autre, void*) {
  return (autre->EstCategorie(35) || autre->EstCategorie(37)) && autre->ATrait(1022);
}

// Tests the canonical form rather than the written one.
bool LemmeFinitParMent(const Mot* m) { return m->DonneFormeCanonique().TerminePar(kdt::ChaineN(u"ment")); }

bool EstCategorieOutil(std::uint16_t c) {
  return EstParmi(c, {20, 21, 29, 30, 32, 33, 42, 49}) || EstCategorieConjonction(c) || EstCategoriePronom(c) ||
         EstCategoriePreposition(c) || EstCategorieDeterminant(c);
}

void Marque(Mot* w, const TraitsLexicaux& bit) { w->MetsTraitsLexicaux(bit, true); }

}  // namespace

// Whether a word of category c can carry word marks; `adverbe` when it
// also reads as an adverb, `outil` when it is a function word.
bool EstCategorieMarquable(SArbre* noeud, std::uint16_t c, bool* adverbe, bool* outil) {
  // The two outputs are only ever set to true, so the caller must initialise them to false.
  Mot* w = noeud->mot;
  if (EstParmi(c, {4, 7, 8, 35, 36, 37, 43, 45, 51, 52, 65, 66, 68, 724, 151, 152, 153, 154, 174, 175, 205, 208, 10}) ||
      EstCategorieMotIntroducteur(c))
    return true;
  if (c == 53 && EstDeterminantIndefiniMarque(w)) return true;
  // These three categories count only through another reading in categories 35 to 37. They are
  // also the only ones that set `adverbe`.
  if (c == 17 || c == 55 || c == 129) {
    if (!noeud->AAutreLectureMemeEtendue(EstCategorieAdverbe35A37, nullptr)) return false;
    *adverbe = true;
    return true;
  }
  if (!EstCategorieOutil(c)) return false;
  // «à», «de», «le» and «un» are function words too, but they are refused and so receive no mark
  // at all.
  if (EstMotFixeParmi(w, {MotFixeAPrep, MotFixeDePrep, MotFixeLeDet, MotFixeUnDet})) return false;
  *outil = true;
  return true;
}

// `v` provides the marked word and its dependents, while `lien.noeud` provides the context of the
// link. `c` is the category judged for the word and drives most of the choices.
void AjouteMarquesMot(SArbre* v, const Maman& lien, std::uint16_t c, ContexteAnalyse* contexte) {
  Mot* w = v->mot;
  SArbre* n = lien.noeud;
  bool a = false, b = false;
  if (!EstCategorieMarquable(v, c, &a, &b)) return;
  // Both refusals come before the first mark, so a rejected word is left unchanged. The blocking
  // bit 9 is read here and not set in this function.
  if (w->ATraitsLexicaux(kMasqueTrait9)) return;
  if (!AccepteMarquesMot(contexte, lien, w, a)) return;
  Marque(w, kMasqueTrait10);
  if (v->AUnLienIndicateur2() || v->AInfoFlexion(1641) || (w->EstAbreviation(false) && v->ATrait(3552)) ||
      (w->EstMotFixe(MotFixeAller) && v->DonneDependantDroite(100)))
    Marque(w, kMasqueTrait60);
  // Comparatives are recognised directly under categories 36 and 37. For a word accepted through
  // an adverb reading, `a` opens the search to its other readings.
  if ((c == 36 && (w->EstMotFixe(MotFixePlusAdvCompar) || w->EstMotFixe(MotFixeMoinsAdvCompar))) ||
      (c == 37 && (w->EstMotFixe(MotFixeTant) || w->EstMotFixe(MotFixeSiAdvCorrel))) ||
      (c != 36 && c != 37 && a && v->AAutreLectureMemeEtendue(EstComparatifMarque, nullptr)))
    Marque(w, kMasqueTrait60);
  SArbre* d = v->DonneDependantGauche(122);
  if (d && (d->ATrait(1068) || d->ATrait(1067)))
    Marque(w, kMasqueTrait15);
  else if (SArbre* tel = v->DonneDependantGauche(151);
           d && tel && tel->mot && tel->mot->EstMotFixe(MotFixeTelAdj) &&
           ((d->ATrait(1064) && d->DonneNombreLex() == 1) || (d->mot && d->mot->EstCategorie(6)) ||
            v->EstCategorieDeLIntroducteur(6)))
    Marque(w, kMasqueTrait15);
  else if (v->DonneDependantGauche(125))
    Marque(w, kMasqueTrait15);
  const Mot* wn = n->mot;
  const bool trait1366 = n->ATrait(1366) || (a && n->AAutreLectureMemeEtendue(ATrait1366, nullptr));
  // Being a function word (`b`) is enough to enter this branch. As the chain is exclusive, such a
  // word gets none of the marks of the branches below.
  if ((trait1366 && wn && (wn->EstCategorie(4) || wn->EstCategorie(14) || wn->EstCategorie(42))) || b) {
    Marque(w, kMasqueTrait60);
    Marque(w, kMasqueTrait81);
    // The frequency limit is strict: 89 does not earn mark 80, 90 does. «ni» and the conjunction
    // «ou» get it whatever their frequency.
    if (wn && (wn->EstMotFixe(MotFixeNi) || wn->EstMotFixe(MotFixeOuConj) || wn->DonneFrequence(false) > 89))
      Marque(w, kMasqueTrait80);
  } else if (EstParmi(c, {4, 7, 8, 43, 152, 153, 154, 174, 175, 10}) || EstCategorieMotIntroducteur(c)) {
    Marque(w, kMasqueTrait13);
  } else if ((c == 35 && v->ATrait(1022)) || (a && v->AAutreLectureMemeEtendue(EstAdverbeDeManiere, nullptr))) {
    // Adverbs whose lemma ends in «ment» and locutions are passed over: «vite» can receive marks
    // 12 and 30, «rapidement» cannot.
    if (!LemmeFinitParMent(w) && !w->EstLocution()) {
      Marque(w, kMasqueTrait12);
      Marque(w, kMasqueTrait30);
    }
  } else if (c == 53 && EstDeterminantIndefiniMarque(w)) {
    Marque(w, kMasqueTrait30);
  }
  // This test stands outside the chain above, so a proper name adds marks 13 and 14 to whatever
  // the chain has set.
  if (EstNomPropreOuPersonne(contexte, lien, w)) {
    Marque(w, kMasqueTrait13);
    Marque(w, kMasqueTrait14);
  }
  if (c == 45) {
    SArbre* parent = NoeudParent(lien);
    SArbre* meme = n->DonneDependantGauche(151);
    // The inflection test has priority: a noun that passes it gets mark 12, and the repetition and
    // complement tests that would give mark 60 are not run.
    if (w->AInfoFlexionSauf(1711))
      Marque(w, kMasqueTrait12);
    else if ((meme && meme->mot && meme->mot->EstMotFixe(MotFixeMemeAdj)) ||
             (lien.relation == 43 && !n->EstDetermine() && parent && parent->mot && wn && wn->AMemeSens(parent->mot)) ||
             ((lien.relation == 92 || lien.relation == 98) && parent && parent->mot && parent->mot->EstCategorie(45) &&
              parent->EstNomAvecComplementDeNom(true, nullptr)))
      Marque(w, kMasqueTrait60);
  }
  Marque(w, kMasqueTrait11);
  // Forms of «être», noun or verb, and «peut-être» are the only accepted words left without mark
  // 62.
  if (!EstMotFixeParmi(w, {MotFixeEtreN, MotFixeEtreV, MotFixePeutEtre})) Marque(w, kMasqueTrait62);
  if (EstCategorieOutil(c) || EstParmi(c, {35, 36, 37, 10}) || EstCategorieMotIntroducteur(c))
    Marque(w, kMasqueTrait82);
}
