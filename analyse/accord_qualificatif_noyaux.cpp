// The agreement of a qualifier between its head and a competing node: which
// of the two nouns an adjective or participle agrees with best. Changes only
// the context's weight; the parser's thread.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "mots/predicats_lectures_comparees.h"
#include "mots/predicats_lectures_douteuses.h"

namespace {

bool AutreLectureVerbe(Mot* m, void*) { return m->EstVerbe(); }

// Step 1: the cases accepted whatever the features.
bool AccepteSansComparer(SArbre* a, SArbre* h, SArbre* n) {
  if (n->EstVerbe() || n->DonneCategorie() == 403 || n->DonneCategorie() == 249 || ACategorieDeMot(n, 1)) return true;
  if (ACategorieDeMot(a, 208) && a->AAutreLectureMemeEtendue(AutreLectureVerbe, nullptr) &&
      (a->mot->DonneCodeFormeVerbale() == 3 || a->mot->DonneCodeFormeVerbale() == 27))
    return true;
  if (h->mot && a->mot && h->DonneDependantDroite(150) == a && EstCategorieDansGroupe(a->DonneCategorie(), 631) &&
      h->mot->DonneFin() <= a->mot->DonneDebut() &&
      (h->EstLienFigeVers(a) || (h->ATrait(1110) && a->AInfoFlexion(1641) && a->EstSansDependantPropre(false) &&
                                 h->EstImmediatementAvant(a, false))))
    return true;
  if (SArbre* i = h->DonneIntroducteur(); i && ACategorieDeMot(i, 5) && h->mot &&
      h->mot->TrouveMotEnglobant([](Mot* m) { return m->EstCategorie(51) && m->ATrait(3929); }, false, false))
    return true;
  SArbre* e = nullptr;
  // The call fills e, so the tests on e must stay after it in the && chain. The positions make the
  // three words touch: if h ends at 4, e must start at 4, and if e ends at 5, a must start at 5.
  if (h->mot && a->mot && h->DonneDependantDroiteExclusif(150, &e, true) && e && e->mot &&
      e->DonneDebut() == h->mot->DonneFin() && a->DonneDebut() == e->DonneFin() && !e->EstCoordination() &&
      !a->EstCoordination() && e->EstSansDependantPropre(false) && a->EstSansDependantPropre(false) &&
      !e->mot->TrouveAutreLectureSelonMot(SontFormesCompatibles, false, false) && ArbreSansVoisinCompatible(a) &&
      a->EstGenreNombreCompatible(h->DonneGenreLex(), h->DonneNombreLex(), nullptr))
    return true;
  SArbre* g = nullptr;
  return EstMotDuNoeud(h, 753) && h->DonneNombreLex() == 1 && h->DonneDependantGaucheExclusif(249, &g, true);
}

// Step 2: the head and the competitor are bound.
bool SontLies(SArbre* a, SArbre* h, SArbre* n, bool strict) {
  // A link from the head to the competitor itself counts only in strict mode, with the competitor
  // starting at or after the head's end.
  if (strict && h->mot && n->mot && n->mot->DonneDebut() >= h->mot->DonneFin()) {
    if (h->EstLienFigeVers(n)) return true;
    std::uint16_t code = 0;
    switch (n->DonneCategorie()) {
      case 404: code = 269; break;
      case 389: code = 268; break;
      case 406: code = 267; break;
      case 390: code = 264; break;
      default: break;
    }
    // A code of 0 means the competitor's category has no trait to look up.
    if (code && h->mot->ATraitEtendu(n->mot, code)) return true;
  }
  // Failing that, the tie is judged by contrast: the head is linked to the qualifier and directly
  // touches it, while the competitor has no such link.
  return (EstCategorieDansGroupe(h->DonneCategorie(), 390) || h->DonneCategorie() == 389) &&
         h->EstLienFigeOuMarqueVers(a) && !n->EstLienFigeOuMarqueVers(a) && h->mot &&
         h->mot->DonneFin() == a->DonneDebut();
}

}  // namespace

// True accepts the agreement, false refuses it. No path that returns false has changed the weight
// first.
bool ContexteAnalyse::EvalueAccordQualificatifEntreDeuxNoyaux(SArbre* a, SArbre* h, SArbre* n, bool strict,
                                                             SArbre* alternative, bool penalise, bool nombreVariable) {
  if (!a || !h || !n) return true;
  if (AccepteSansComparer(a, h, n)) return true;
  const bool p = SontLies(a, h, n, strict);
  // 3. The features.
  const std::uint8_t gA =
      a->EstCoordination() ? static_cast<Coordonnant*>(a)->DonneGenreLexCoordCompletePourAdj() : a->DonneGenreLex();
  const std::uint8_t nA = nombreVariable ? DonneNombreMotVariable(a) : a->DonneNombreLex();
  std::uint8_t gH = h->DonneGenreLex(), nH = h->DonneNombreLex();
  if (alternative) {
    // Only a head value of 3, which has both bits set, is narrowed by the alternative. The change
    // stays in these local copies: regleR reads the head's own values again.
    if (gH == 3 && alternative->DonneGenreLex() != 3) gH = alternative->DonneGenreLex();
    if (nH == 3 && alternative->DonneNombreLex() != 3) nH = alternative->DonneNombreLex();
  }
  const bool drapeau2 = a->mot && a->MotDrapeauMorpho2();
  // Genders and numbers are bit masks, so sharing one bit is agreement: 2 against 3 agrees, 1
  // against 2 does not. The flag forces both gender results but leaves the number ones alone.
  const bool GH = (gA & gH) || drapeau2, GN = (gA & n->DonneGenreLex()) || drapeau2;
  const bool NH = nA & nH, NN = nA & n->DonneNombreLex();
  auto t95 = [&] {
    if (penalise) MultipliePoids(121);
    return true;
  };
  auto t90 = [&] {
    if (penalise) MultipliePoids(115);
    return true;
  };
  // Rule R: full agreement with the competitor, partial with the head.
  auto regleR = [&] {
    if (gA == 2 && nA == 2) {
      t95();
      if (EstCategorieDansGroupe(a->DonneCategorie(), 631) && penalise && a->mot &&
          a->mot->TrouveMotAGauche(EstCategVirgule, false, false))
        MultipliePoids(96);
      return true;
    }
    // The call made when GH holds accepts here. The one made when only NH holds refuses.
    if (gA == 2) return GH ? t95() : false;
    if (nA == 2) return t95();
    const std::uint8_t g = h->DonneGenreLex(), nb = h->DonneNombreLex();
    if (g == 3 || nb == 3) return t90();
    std::uint8_t sortie = 0;
    // A compatible pair that leaves sortie at 0 is accepted too, but without touching the weight.
    if (!a->EstGenreNombreCompatible(g, nb, &sortie) || !sortie) return true;
    return t95();
  };
  // 4. The decision.
  if (GH && NH) return true;
  // NH is false from here on when GH holds. With the qualifier at 2/1 (gender/number), the head at
  // 2/2 and the competitor at 2/1, strict mode needs the tie p, while otherwise regleR accepts
  // through its gender test.
  if (GH && GN && NN) return strict ? (p ? t90() : false) : regleR();
  if (GH && GN) return true;
  if (GH && NN) return gA == 1 && nA == 2 ? t95() : true;
  if (GH) return true;
  if (NH && GN && NN) return strict ? (p ? t90() : false) : regleR();
  if (NH && GN) return gA == 2 ? t95() : true;
  if (NH) return true;
  // The head now agrees in neither feature and the competitor in both.
  if (GN && NN) {
    if (gA == 2 || nA == 2 || (strict && !p)) return false;
    // Unlike t90, this applies even when penalise is false.
    MultipliePoids(115);
    return true;
  }
  if (GN || NN) return t95();
  // With no agreement on either side the result is still true; only a 1/1 qualifier is sure to
  // keep the weight unchanged.
  return gA == 1 && nA == 1 ? true : t95();
}
