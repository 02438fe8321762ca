// Small node and word tests of the attachment rule tests and their shared
// checks: read-only on the trees; the two that take the context write only
// its rule state (traits kept from the dependent).
#include "analyse/contexte_analyse.h"
#include "analyse/controles_complements.h"
#include "analyse/controles_relatives.h"
#include "analyse/coocs_partages.h"
#include "analyse/coordonnant.h"
#include "analyse/noeuds_membres_admis.h"
#include "analyse/predicats_expressions_quantite.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/preverifications_services.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_predicats.h"
#include "analyse/regles_tests_noeuds.h"
#include "mots/mot.h"
#include "mots/predicats_pronoms_mots.h"
#include "mots/predicats_verbes_particuliers.h"

// ---- Groups and complements --------------------------------------------------------------------

bool EstGroupe366AvecDependant91(SArbre* n) {
  if (!n || n->DonneCategorie() != 366) return false;
  SArbre* r = n->DonneDependantDroite(91);
  if (!r || r->DonneCategorie() == 552) return false;
  // A dependant of any category but 468 has passed by now. One of category 468 must have syntactic
  // trait 1 and neither 53 nor 4.
  return r->DonneCategorie() != 468 ||
         (!r->ATraitSyntaxique(53) && r->ATraitSyntaxique(1) && !r->ATraitSyntaxique(4));
}

bool ATrait3729AvecDependantTrait3732(SArbre* tete, SArbre* dependant) {
  // Both nodes must be non-null, since methods are called on them without a check.
  return dependant->EstTrait3732EtDependantGauche122EtTrait1066EtAutres(false) && tete->ATrait(3729);
}

bool EstNomPropreOuNomMarque(SArbre* n) {
  if (!n || !n->mot) return false;
  // Category 68 is enough alone, while category 45 also needs a capital initial.
  return n->mot->EstCategorie(68) || (n->mot->EstCategorie(45) && n->MotCommenceParMajuscule());
}

bool EstMotNombreOuOrdinal(Mot* m) { return EstDeterminantDevantAdjectifOuTrait1064(m) || EstDeterminantPlein(m); }

// With no second node, the plural case for category 520 in the overload below cannot apply.
bool EstNoeudOuMembreAdmis(SArbre* n) { return EstNoeudOuMembreAdmis(n, nullptr); }

bool EstNoeudOuMembreAdmis(SArbre* n, SArbre* autre) {
  if (ArbreATrait3466OuMembres(n)) return true;
  // EstCoordination guards the cast to Coordonnant. One admitted member is enough to admit the
  // whole coordination.
  if (n->DonneCategorie() == 354 && n->EstCoordination() &&
      static_cast<Coordonnant*>(n)->ChercheUnMembre(ArbreATrait3466OuMembres))
    return true;
  if (n->DonneCategorie() == 520 && autre && ArbreEstPluriel(autre)) return true;
  return n->EstNoeud269Complete();
}

bool SArbre::EstCEstAvecAttributDetermine() {
  if (!EstMotDuNoeud(this, 1671)) return false;
  SArbre* sujet = DonneDependantGauche(295);
  SArbre* attribut = DonneDependantDroite(50);
  if (!sujet || sujet->DonneCategorie() != 122 || !attribut || attribut->DonneCategorie() != 510) return false;
  SArbre* d = attribut->DonneDependantGauche(122);
  return d && d->ATrait(1066);
}

bool SArbre::EstSemaineQuantifiee(SArbre* autre) {
  static constexpr std::uint16_t k249[] = {249};
  // The two nodes play different parts: autre must be word 1268 with left dependants limited to
  // code 249, while word 957 is sought among the right dependants of this node.
  if (!EstMotDuNoeud(autre, 1268) || !autre->DependantsGaucheTousParmi(false, nullptr, nullptr, false, 1, k249))
    return false;
  return ChercheDependantDroiteParTest([](SArbre* d) { return EstMotDuNoeud(d, 957) && d->FinitAvecSonMot(false); },
                                       false);
}

bool SArbre::EstTrait381AvantGroupeNominal() {
  static constexpr std::uint16_t kCodes[] = {85, 60, 69};
  if (!mot || !ATrait(381) || DonneValeurTraitOctet(381) != 128 || CommenceLaPhrase(this)) return false;
  SArbre* d = TrouveDependantParmi(3, kCodes);
  // The dependant must start exactly where this node's word ends. If the word ends at 12, a
  // category 406 dependant starting at 12 passes and one starting at 13 does not.
  if (!d || d->DonneCategorie() != 406 || d->DonneDebut() != DonneFinMot()) return false;
  return !mot->TrouveMotAGauche(EstPronomPersonnelComplement, false, false);
}

bool SArbre::SontEtreAuParticipe(SArbre* autre) {
  // This node may qualify through another reading of the same span, so it can pass while its
  // current reading is a different word. The other node has no such fallback and must itself be
  // word 1671 with verbal traits 16.
  const bool etre = (EstMotDuNoeud(this, 1671) && DonneTraitsVerbaux() == 16) ||
                    AAutreLectureMemeEtendue([](Mot* m, void*) { return EstMotEtreVEtModesEgal16(m); }, nullptr);
  if (!etre || !EstMotDuNoeud(autre, 1671) || autre->DonneTraitsVerbaux() != 16) return false;
  return EstMotDuNoeud(autre->DonneDependantGauche(26), 271) && autre->DonneDependantGauche(203);
}

// ---- Fixed nominal phrases ---------------------------------------------------------------------

bool SArbre::EstLocutionNominaleFigee() {
  const bool sorte = EstMotDuNoeud(this, 1288);
  const bool facon = ArbreEstMotFaconOuManiere(this);
  // For word 1288 the answer rests on dependant 151 alone, and the patterns further down are not
  // tried. The next case is closed in the same way.
  if (sorte) {
    SArbre* q = DonneDependantGauche(151);
    return q && EstMotDuNoeud(q, 241);
  }
  if (facon) return DonneDependantDroite(150) || DonneDependantDroite(271) || DonneDependantGauche(151);
  static constexpr std::uint16_t kDroite[] = {238, 138, 230};
  SArbre* introducteur = DonneIntroducteur();
  // Ours: a bare noun takes no epithet before it («de bonnes vacances» is a partitive group).
  if (introducteur && AdmetRegimeCode(4145, introducteur, true, 5, 2612) &&
      DependantsDroiteTousParmi(false, nullptr, nullptr, false, 3, kDroite) && !DonneDependantGauche(151))
    return true;
  // Repeated-noun pattern: right dependant 92 is introduced by word 1445 and its word has the same
  // sense as this node's word.
  SArbre* r = DonneDependantDroite(92);
  SArbre* en = r ? r->DonneDependantGauche(244) : nullptr;
  if (EstMotDuNoeud(en, 1445) && mot && r->mot && mot->AMemeSens(r->mot)) return true;
  if (!EstMotDuNoeud(this, 995) && !EstMotDuNoeud(this, 1072)) return false;
  static constexpr std::uint16_t kGauche[] = {151, 249};
  SArbre* q = nullptr;
  // The call also fills q, which stays null when no matching left dependant was found; that is
  // refused, because the last test needs q.
  if (!DependantsGaucheTousParmi(true, &q, nullptr, false, 2, kGauche) || !q) return false;
  SArbre* degre = nullptr;
  return EstMotDuNoeud(q, 42) && q->DonneDependantExclusif(20, &degre, false) && q->FinitAvecSonMot(false) &&
         FinitAvecSonMot(false);
}

bool EstLocutionNominaleFigee(SArbre* noeud) { return noeud->EstLocutionNominaleFigee(); }

// ---- Coordinations -----------------------------------------------------------------------------

bool SArbre::EstDernierMembreEtParente() {
  static constexpr NoMotFixe kParente[] = {763, 9, 837, 955, 954, 971, 1282};
  // The parent words below count only for a node that is the current last member of a genre 4
  // coordination.
  if (!EstCoordinationGenre4() || !EstDernierMembreCourant()) return false;
  for (NoMotFixe f : kParente)
    if (EstMotDuNoeud(this, f)) return true;
  return false;
}

bool SArbre::EstSansCoordinationOuvert() {
  // A node that is no coordination passes before the cast. A coordination passes when it has no
  // dependant after its last member.
  return !EstCoordination() || !static_cast<Coordonnant*>(this)->ADependantApresDernierMembre(false);
}

bool ContexteAnalyse::EstAdjectifAvecAdverbe25(SArbre* noeud) {
  if (!ACategorieDeMot(noeud, 51) && !ACategorieDeMot(noeud, 208)) return false;
  SArbre* x = noeud->DonneDependantGauche(25);
  if (!x) return false;
  // Category 21 is accepted at two depths: on left dependant 25 itself, or on that dependant's own
  // left dependant 25. Nothing deeper is looked at.
  if (x->DonneCategorie() != 21) {
    SArbre* y = x->DonneDependantGauche(25);
    if (!y || y->DonneCategorie() != 21) return false;
  }
  // Acceptance adds trait 7 to the traits to block in the context. This comes after every refusal,
  // so a false answer leaves that state as it was.
  traitsABloquer.Mets(MasqueTrait(7), true);
  return true;
}
