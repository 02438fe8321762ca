// Checks shared by the determiner and epithet relations: the usual nominal
// inflection information, compared magnitudes («un plus grand nombre»), a
// number before a proper noun, and the detached epithet on a verb or noun
// head.
#include "analyse/controles_determinants_epithetes.h"
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_complements.h"
#include "analyse/controles_epithetes_detachees_verbe.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_mots_constructions.h"
#include "analyse/predicats_mots_controles.h"
#include "analyse/predicats_noms_determinants_temps.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/predicats_verbes.h"
#include "analyse/preverifications_services.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_epithetes.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_prepositions.h"

namespace {

// A cardinal, or «une» not determined.
bool EstNombreOuUneNonDetermine(SArbre* n) {
  return EstNombreCardinal(n) || (EstMotDuNoeud(n, 1331) && !n->EstDetermine());
}

// «un», or «une» not determined.
bool EstUnOuUneNonDetermine(SArbre* n) {
  return EstMotDuNoeud(n, 1385) || (EstMotDuNoeud(n, 1331) && !n->EstDetermine());
}

// A probable plural noun reading that is neither a repair nor doubtful.
bool EstNomProbablePlurielSur(Mot* m, void*) {
  return EstNomProbable(m) && (m->DonneNombre() & 2) && !m->EstOrigineEntre1Et5(false) &&
         !m->EstOrigineEntre1Et6(false);
}

// A reading of the same form and category as `mot` that differs in number
// while sharing a gender.
bool EstAutreLectureDeNombreDifferent(Mot* autre, Mot* mot) {
  return autre->DonneCategorie() == mot->DonneCategorie() && autre->DonneNombre() != mot->DonneNombre() &&
         (autre->DonneGenre() & mot->DonneGenre()) && autre->DonneChaineTexte() == mot->DonneChaineTexte();
}

bool EstDeterminantDeTrait1072Ou1068Pluriel(Mot* m) {
  return m->ATrait(1072) || (m->ATrait(1068) && m->DonneNombre() == 2);
}

// The determiner itself, or a word varying in gender right after it («les
// petites»); one step only, so that the search stays linear.
bool EstDeterminantVariable(Mot* m) {
  return EstDeterminantDeTrait1072Ou1068Pluriel(m) ||
         (m->VarieEnGenre() && m->TrouveMotAGauche(EstDeterminantDeTrait1072Ou1068Pluriel, false, false));
}

}  // namespace

bool EstOrdinalOuApresDeterminant(SArbre* n) {
  if (n->DonneCategorie() == 73) return false;
  return n->TrouveMotPrecedent(EstDeterminantVariable) || n->DonneDependantGauche(32);
}

bool EstPeriodeAvecAdjectifRelatif(SArbre* n, SArbre* a) {
  return n->AInfoFlexionSauf(1711) && (a->EstDernierProchainOuPasse() || EstMotDuNoeud(a, 234) ||
                                       EstMotDuNoeud(a, 189) || EstParticipeDInclusion(a));
}

bool SArbre::AInfoFlexionNominaleCourante() {
  if (AInfoFlexionSauf(1645) || AInfoFlexionSauf(1677)) return true;
  static constexpr std::uint16_t kCodes[] = {1466, 1505, 1890, 1744, 1756, 1721, 1472, 1474,
                                             1544, 1553, 1653, 1664, 1684, 1717, 1828};
  for (std::uint16_t c : kCodes)
    if (AInfoFlexion(c)) return true;
  return false;
}

bool SArbre::EstGrandeurComparee(SArbre* e) {
  if (!ATrait(1294) || ATrait(1114) || !e) return false;
  SArbre* d20 = e->DonneDependantGauche(20);
  return (EstMotDuNoeud(d20, 262) || EstMotDuNoeud(d20, 382)) && TrouveMotPrecedent(EstNombreOuUnOuQuelque);
}

bool PenaliseComplementNonFige(ContexteAnalyse* c, SArbre* n) {
  if (!n->DependantsDroiteTousParmiCodes(false, {92, 150, 40})) return false;
  SArbre* d = n->DonneDependantDroite(92);
  if (d && !n->EstLienFigeOuMarqueVers(d)) c->MultipliePoids(96);
  return true;
}

bool ContexteAnalyse::EstNombreAvantNomPropre(SArbre* x, SArbre* n, bool) {
  // 1.
  if (!ACategorieDeMot(x, 69)) return false;
  // 2.
  if (n->ATrait(1183)) return EvalueComplementDeQuantite(n, false, false) || (n->mot && n->mot->EstAbreviation());
  // 3.
  if (x->TrouveMotPrecedent(EstPrepositionSimple) || n->DonneCategorie() != 68) return false;
  // 4.
  SArbre* s = n->DonneDependantGauche(151);
  if (EstMotDuNoeud(s, 217) && n->mot && n->MotDrapeauMorpho4() && s->EstImmediatementAvant(n, false)) return true;
  // 5.
  if (n->DependantsTousParmiCodes(false, {212})) return !n->AInfoFlexion(1692);
  SArbre* e = n->DonneDependantDroite(150);
  return n->DependantsTousParmiCodes(false, {150}) && e && e->ATrait(996);
}

bool SArbre::EstNomSansEpithete() {
  if (DonneDependantGauche(317) || EstMotDuNoeud(this, 10)) return true;
  // Heuristic of ours: the noun «ce», the word cited, takes no epithet: after
  // it the word is the noun of the determiner «ce» («assez de ce bruit»).
  if (EstMotDuNoeud(this, MotFixeCeN)) return true;
  if (AAutreLectureMemeEtendue([](Mot* m, void*) { return EstAdverbe36Fiable(m); }, nullptr)) return true;
  if (AAutreLectureMemeEtendue(EstCroireParticipe205, nullptr) &&
      TrouveMotPrecedent([](Mot* m) { return m->EstCategorie(206); }))
    return true;
  if (AInfoFlexion(1711) && DonneDependantDroite(45)) return true;
  if (EstPeuAvecComplementAdjacent() && TrouveMotPrecedent(EstTrait1064EtNombreEgal1EtGenreEgal1)) return true;
  if (!FinitAvecSonMot(false) && TesteNoyauDroit(EstIncidentOuDePlus)) return true;
  // «en apparence»
  SArbre* d = DonneDependantDroite(92);
  return EstMotDuNoeud(d, MotFixeApparence) && d->DonneNombreLex() == 1 && d->DonneDependantGauche(249) &&
         d->DependantsGaucheTousParmiCodes(false, {249}) && d->FinitAvecSonMot(false);
}

bool SArbre::AEpitheteTrait975Determinee(SArbre* d) {
  SArbre* e = DonneDependantDroite(150);
  return e && e->ATrait(975) && EstCardinalOuSingulier1064(d);
}

// A quantified noun of trait 1336 («la plupart», «nombre») under its epithet.
bool ContexteAnalyse::EstNomQuantifieAdmis(SArbre* n, SArbre* e, bool pondere) {
  if (!ArbreEstCategNom45EtTrait1336(n)) return false;
  SArbre* det = n->DonneDependantGauche(122);
  if (det && det->ATrait(1066) && n->DonneDependantGauche(215) && n->DependantsTousParmiCodes(false, {122, 215})) {
    if (e->DonneCategorie() != 285 && pondere) MultipliePoids(108);
    return true;
  }
  if (det && EstNombreCardinal(det) && n->DependantsTousParmiCodes(false, {122}))
    return det->TrouveMotPrecedent([](Mot* m) { return m->EstMotFixe(MotFixeDont) && !m->EstOrigineEntre1Et5(false); });
  return false;
}

bool EstEpitheteDetacheeVerbale(ContexteAnalyse* c, SArbre* v, SArbre* a) {
  if (v->ATraitSyntaxique(4) || !VerifiePaireAvecVerbe(c, v, a)) return false;
  if (EstModeVerbalPersonnel(v) || (v->DonneTraitsVerbaux() & 8)) return true;
  return ACategorieDeMot(v, 205);
}

bool EstTeteDEpitheteDetacheeExclue(ContexteAnalyse* c, SArbre* h, SArbre* a) {
  // 1.
  if (EstNomPropreAvecTrait1218(h) || EstMotDuNoeud(h, 1233) || (h->DonneCategorie() == 369 && ACategorieDeMot(h, 145)))
    return true;
  // 2.
  if (h->DonneCategorie() == 45) {
    if (CommenceLaPhrase(h) && a->TermineLaPhrase(c)) return false;
    if (!PropageTrait(c, 72, h)) return true;
  }
  // 3.
  SArbre* d161 = a->DonneDependantGauche(161);
  if (!(ACategorieDeMot(d161, 167) || ACategorieDeMot(d161, 157))) return false;
  return h->TrouveDansDependantsDroite(ArbreEstGroupeCateg631, true, false) != nullptr;
}

// ---- Number variants, coordinations and quantified nouns under an epithet ------------------------

bool SArbre::EstNombreIncompatibleAvecVariante(SArbre* x) {
  // 1.
  if (DonneRangMot() != 0) return false;
  // 2.
  if (EstMotDuNoeud(this, 963)) {
    if (AUnLienFigeOuMarque()) return false;
    if (Mot* de = x->TrouveMotPrecedent(EstCategPrepositionDeSaufOrigine1A5))
      if (de->ChercheMotAGauche([this](Mot* m) { return m->DonneCategorie() == 45 && m->ATraitEtendu(mot, 267); },
                                false, 15))
        return false;
  }
  // 3.
  if ((EstMotDuNoeud(x, 486) || EstMotDuNoeud(x, 496)) && x->DonneNombreLex() == 1 && DonneNombreLex() == 2 &&
      !(mot && mot->VarieEnNombre()))
    return false;
  if (EstMesureAvecAdjectifBonBeau(x)) return false;
  // 4.
  return !(DonneNombreLex() & x->DonneNombreLex()) && AAutreLectureApparentee(EstAutreLectureDeNombreDifferent);
}

bool ContexteAnalyse::EstCoordinationSansDeterminant(SArbre* c, SArbre* e) {
  // 1-3.
  if (!c->EstCoordination()) return false;
  auto* k = static_cast<Coordonnant*>(c);
  if (EstMotDuNoeud(k->DonneDernierMembreSimple(), 32)) return false;
  const auto genre = k->GenreCoordination;
  // «ni … ni» too: «ni le temps ni l'argent nécessaires».
  if (!(genre == 4 || genre == 8 || genre == 16 || (genre == 1 && k->APlusDeDeuxMembres()))) return false;
  // A determiner of the coordination's own (the members' own determiners do
  // not count: «une robe et un manteau neufs»).
  for (int i = 0; i < k->nbLiens; ++i)
    if (k->liens[i].relation == 122) return false;
  // 4. A complement on the left of the coordination.
  if (!c->DependantsGaucheTousParmiCodes(true, {25, 122, 244, 245, 249, 322})) MultipliePoids(115);
  // 5.
  const std::uint16_t cat = c->DonneCategorie();
  if ((EstCategorieDansGroupe(cat, 582) || ((cat == 390 || cat == 406) && (c->type == 69 || c->type == 71))) &&
      e->mot && e->mot->EstOrigine3(false) && e->AAutreLectureMemeEtendue(EstNomProbablePlurielSur, nullptr))
    return false;
  // 6.
  SArbre* noyau = c->DonneNoyauDroit();
  if (EstNombreOuUneNonDetermine(noyau) && (EstMotDuNoeud(e, 32) || EstUnOuUneNonDetermine(noyau) || genre != 8))
    return false;
  return true;
}

// ---- Third persons -----------------------------------------------------------------------------

bool EstTroisiemePersonneNominale(SArbre* x) {
  switch (x->DonneCategorie()) {
    case 68:
    case 122:
    case 131:
    case 132:
    case 133:
      return false;
    default:
      break;
  }
  return (x->DonnePersonne() & 4) && !ArbreEstMotOnOuLOn(x) && !EstNombreDifferentDeUn(x) &&
         !ArbreEstVerbalInfinitifOuCategVerbale(x);
}

bool ContexteAnalyse::VerifieEpitheteDeTroisiemePersonne(SArbre* n, SArbre* e, bool pondere) {
  if (e->DonnePersonne() != 4) return false;
  if (!(n->DonneGenreLex() & e->DonneGenreLex()) && pondere) MultipliePoids(64);
  if (n->DonneCategorie() == 45) return VerifieEpithete(n, e, false);
  if (n->DonneCategorie() != 68 || n->ATrait(1218)) return false;
  if (!n->AInfoFlexionSauf(1645) && pondere) MultipliePoids(96);
  return RegleEpitheteNomPropre(this, n, e);
}

bool SArbre::EstSujetAccordeAvecEpithete(SArbre* a) {
  // The subject's gender; a verbal subject answers for its own subject.
  const int g = ArbreEstVerbalInfinitifOuCategVerbale(this) ? DonneGenreDuSujet() : DonneGenreLex();
  SArbre* v = a->DonneDependantDroite(87);
  SArbre* t = v ? v->DonneDependant(295) : nullptr;
  if (t && !(g & t->DonneGenreLex())) return false;
  return EstTroisiemePersonneNominale(this) || (a->DonneCategorie() != 471 && DonneCategorie() == 68);
}
