// Complement and modifier checks of verbs, nouns and adjectives, and their
// node predicates. The predicates change nothing; a check may scale the
// context's weight (said where). The parser's thread.
#include "analyse/predicats_complements_modificateurs.h"
#include "analyse/questions_mot_tete.h"

#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_complements_nominaux.h"
#include "analyse/coordination_outils.h"
#include "analyse/groupes_quantifies.h"
#include "analyse/predicats_coordinations_liens.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/predicats_verbes_pronoms_relations.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "constantes/traits_lexicaux.h"
#include "mots/mot.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_ponctuation_limites.h"
#include "mots/predicats_prepositions.h"
#include "mots/predicats_pronoms_mots.h"
#include "mots/predicats_pronoms_que.h"
#include "reglages/services_reglages.h"

namespace {
// Decides whether a candidate complement or modifier may attach to a head, from category numbers,
// traits, dependants already attached and text positions. Two pieces touch when the end position
// of one equals the start position of the other, and many tests rest on that equality. The SArbre
// predicates just answer, while the ContexteAnalyse checks may also scale the weight of the
// context, so a yes can carry a price. Some checks scale before a later test refuses, which makes
// the order of their tests part of the result. The codes passed to MultipliePoids are independent
// of the returned value.
constexpr std::uint16_t kCode150[] = {150};
constexpr std::uint16_t kCode92[] = {92};
// Measures to the end of the node's own word, so that dependants to its right don't count; a node
// without a word gives its own end. The node must not be null.
int FinMot(SArbre* n) { return n->mot ? n->mot->DonneFin() : n->DonneFin(); }
bool EstPronomPersonnel(SArbre* n) { return n && n->mot && n->mot->EstCategorie108Ou146A150(); }
}  // namespace

// ---- Node predicates ----

bool ArbreEstSuiviDirectementOuApresEpithete(SArbre* a, SArbre* b) {
  if (!a || !b) return false;
  if (b->DonneDebut() == FinMot(a)) return true;
  bool fige = false, marque = false;
  // When the words don't touch, a frozen 150 dependant may fill the gap: a's word ends at 4, the
  // dependant ends at 6 and b starts at 6, so b still counts as following a.
  SArbre* e = a->DonneDependantDroiteEtIndicateurs(150, &fige, &marque);
  return e && fige && e->DonneFin() == b->DonneDebut();
}

bool SArbre::EstParticipeRelatifAvecComplement(SArbre* m, bool donne) {
  // With donne true, the conditions on m are skipped and m isn't read at all, so it may be null.
  if (!donne) {
    SArbre* d = m ? m->DonneDependantGauche(122) : nullptr;
    if (!m || m->DonneCategorie() != 510 || !d || !EstCategorie254Ou253(d, true)) return false;
  }
  if (!mot || !EstFormeComposee() || !mot->EstCategorie(205)) return false;
  // Tests the low bit, not equality: with gender 1, the values 1 and 3 are refused while 2 passes.
  if ((DonneNombreMotVariable(this) & 1) && DonneGenreLex() == 1) return false;
  Mot* que = TrouveMotPrecedent(EstCategPronomRelatifQue);
  if (!que) return false;
  // A category 17 word ending exactly where the relative starts refuses the reading. Without an
  // analysis relay this test is passed over, not failed.
  const RelaisAnalex* a = que->DonneAnalex();
  if (a && a->TrouveMotFinissantAPosition(que->DonneDebut(), [](Mot* x) { return x->EstCategorie(17); }, false, false))
    return false;
  SArbre* c = TrouveRelationsParmi({62, 63, 69, 72});
  // The second group is searched when the first finds nothing. A relation found in the first group
  // but lacking a category 45 nucleus fails the test below without a second search.
  if (!c) c = TrouveRelationsParmi({57, 58, 60});
  return c && c->TesteNoyauDroit([](SArbre* x) { return x->mot && x->mot->EstCategorie(45); });
}

bool SArbre::EstSuiviDePropositionCe(SArbre* m) {
  SArbre* c = DonneDependantDroite(92);
  if (!c) c = DonneDependantDroite(94);
  if (!c || !m) return false;
  // For a coordination, the last simple member stands next to what follows, so the search goes on
  // from there. That member may be null, hence the new test on c.
  if (c->EstCoordination()) c = static_cast<Coordonnant*>(c)->DonneDernierMembreSimple();
  SArbre* p = c ? c->TrouveDansDependantsDroite(ArbreEstCategNoeud488A492, false, false) : nullptr;
  return p && p->DonneFin() == m->DonneDebut() && p->TrouveMotPrecedent(EstPronomCe);
}

bool SArbre::EstAPartirDe(SArbre* m) {
  if (!m || m->DonneCategorie() != 5 || !m->EstImmediatementAvant(this, false) || !EstMotDuNoeud(this, 1750))
    return false;
  SArbre* p = DonneDependantDroite(60);
  // Remembers that the dependant came through relation 60, which exempts it from the category test
  // below. Through 57, 62 or 69 it must be 403, 404 or 406, or have a word of category 100.
  const bool soixante = p != nullptr;
  if (!p) p = DonneDependantDroite(57);
  if (!p) p = DonneDependantDroite(62);
  if (!p) p = DonneDependantDroite(69);
  if (!p) return false;
  const std::uint16_t k = p->DonneCategorie();
  if (!soixante && k != 403 && k != 404 && k != 406 && !(p->mot && p->mot->EstCategorie(100))) return false;
  // The dependant must start right at the end of this node's word; anything between them refuses
  // the expression.
  return p->DonneDebut() == FinMot(this);
}

bool SArbre::EstEntreDependants173Et174() {
  SArbre* g = DonneDependantGauche(173);
  SArbre* d = DonneDependantDroite(174);
  return g && d && g->EstImmediatementAvant(this, false) && EstImmediatementAvant(d, false);
}

// ---- Checks ----

bool ContexteAnalyse::EvalueVerbeAvecPronomsComplements(SArbre* n) {
  if (!n) return false;
  // Accepted before the refusals below are looked at, so their order matters.
  if (n->DependantsDroiteTousParmiCodes(false, {26})) return true;
  if (n->DonneDependantDroite(292) || n->ACoocDrapeau(512)) return false;
  // A 50 dependant is tolerated when it is a pronoun that also has the morphological flag; for 81,
  // 84 and 85 being such a pronoun is enough.
  if (SArbre* x = n->DonneDependantDroite(50); x && !(EstPronomPersonnel(x) && x->MotADrapeauMorpho4(false)))
    return false;
  for (std::uint16_t r : {81, 84, 85})
    if (SArbre* x = n->DonneDependantDroite(r); x && !EstPronomPersonnel(x)) return false;
  if (SArbre* x = n->DonneDependantDroite(295); x && x->DonneCategorie() != 113 && x->DonneCategorie() != 122)
    return false;
  for (std::uint16_t r : {62, 57, 69, 63})
    if (n->DonneDependantDroite(r)) return false;
  SArbre* x = n->DonneDependantDroite(64);
  if (!x) {
    // Exact comparison with 16 and 32: a value combining several bits isn't refused here. A word
    // of category 51 escapes the test.
    if (!(n->mot && n->mot->EstCategorie(51)) && (n->DonneTraitsVerbaux() == 16 || n->DonneTraitsVerbaux() == 32))
      return false;
  } else {
    const bool adverbeAdmis = x->mot && x->mot->EstCategorie(35) && x->ATrait(1036) && !x->ATrait(1015) &&
                              !x->ATrait(1017) && !x->ATrait(1022) && !x->ATrait(1037) && !x->AInfoFlexion(1677) &&
                              !x->AInfoFlexion(1862);
    // A 64 dependant of neither admitted kind doesn't refuse the verb; it changes the weight and
    // the answer stays true.
    if (!adverbeAdmis && !ArbreEstTrait1053OuTrait1010(x)) MultipliePoids(89);
  }
  return true;
}

bool ContexteAnalyse::EvalueQueAvecSubjonctif(SArbre* h, SArbre* d) {
  if (!h || !d || !h->ChercheDependantGaucheSelon(ArbreEstCategConjonctionDeSubordinationQue, true) ||
      !d->ATraitSerie2499(false))
    return false;
  // Bit test first, equality after: traits 3 scale the weight and refuse, 2 is accepted, 4 is
  // refused with the weight untouched.
  if (h->DonneTraitsVerbaux() & 1) {
    MultipliePoids(64);
    return false;
  }
  return h->DonneTraitsVerbaux() == 2;
}

bool ContexteAnalyse::EvalueComplementCirconstanciel(SArbre* h, SArbre* d, std::uint16_t k) {
  if (!h || !d) return false;
  // These relation codes need no look at d. Other codes go through the tests below, and the first
  // that succeeds accepts.
  switch (k) {
    case 140:
    case 143:
    case 150:
    case 434:
    case 445:
    case 449:
    case 453:
    case 33:
    case 209:
      return true;
    default:
      break;
  }
  if ((k == 21 || k == 35 || k == 41) && d->AInfoFlexion(1677)) return true;
  if (k != 452) {
    // A failed pair check for 45, like a "de" nucleus for 452, isn't a refusal: control goes on to
    // the general place tests.
    if (k == 45 && VerifiePaireSelonContexte(this, d, false)) return true;
  } else if (!d->TesteNoyauGauche(ArbreEstCategPrepositionDe)) {
    return true;
  }
  if (d->EstComplementDeLieuPrepositionnel(false, false)) return true;
  if (EvalueComplementPrepositionnel(d, true, false, nullptr, false)) return true;
  if (d->DonneCategorie() == 436 || d->DonneCategorie() == 327) {
    SArbre* i = d->DonneIntroducteur();
    if (i && i->ATrait(1257) && i->mot && i->mot->EstCategorie(14) &&
        (d->AInfoFlexion(1677) || d->AInfoFlexionSauf(1645)))
      return true;
  }
  if (!EstCategorieDansGroupe(d->DonneCategorie(), 633)) return false;
  if (d->AInfoFlexion(1677) || (d->AInfoFlexion(1511) && !d->AInfoFlexion(1862))) return true;
  SArbre* det = d->DonneDependantGauche(122);
  // Last resort for one head word: d needs both marks and a determiner with trait 1066 and lexical
  // number 1.
  return EstMotDuNoeud(h, 1553) && d->AInfoFlexion(1645) && d->ATrait(372) && det && det->ATrait(1066) &&
         det->DonneNombreLex() == 1;
}

bool ContexteAnalyse::EvalueAussiItouAvec(SArbre* h, SArbre* d, bool marque) {
  if (!h || !d) return false;
  const bool aussi = EstMotDuNoeud(d, 296);
  // This word scales the weight at once, before the position tests, so the change remains even if
  // they refuse the attachment.
  if (EstMotDuNoeud(d, 302))
    MultipliePoids(108);
  else if (!aussi && !EstMotDuNoeud(d, 367))
    return false;
  if (!d->FinitAvecSonMot(false) || !d->EstSansMarquesAppariees() || !h->FinitAvecSonMotOuFigeOuMarque()) return false;
  const RelaisAnalex* a = d->mot ? d->mot->DonneAnalex() : nullptr;
  // Looks for a category 184 word starting where d ends; without a relay it counts as absent.
  const bool virgule = a && a->TrouveMotAPosition(d->DonneFin(), [](Mot* x) { return x->EstCategorie(184); }, false, false);
  // Head word 769 demands that mark or the end of the sentence. For other heads its absence is
  // accepted at the price of a weight change.
  if (EstMotDuNoeud(h, 769)) {
    if (!virgule && !d->TermineLaPhrase(this)) return false;
  } else if (!virgule) {
    MultipliePoids(89);
  }
  // Word 296 blocks trait 17 in the context instead of changing the weight. Word 302 gets 108 a
  // second time here, after the one above.
  if (marque) {
    if (aussi)
      traitsABloquer.Mets(MasqueTrait(17), true);
    else
      MultipliePoids(108);
  }
  return true;
}

bool ContexteAnalyse::EvalueComplementSansMarques(SArbre* h, SArbre* d) {
  // Null nodes give true, unlike in the neighbouring checks, because this one looks for a reason
  // to refuse and finds none.
  if (!h || !d) return true;
  // One right dependant 98, 261 or 6 is enough to lift the refusal, as is trait 1022 on h together
  // with a left dependant 234.
  const bool refus = h->EstSansMarquesAppariees() && !EstMotDuNoeud(h, 370) && EvalueAdjectifOuAdverbeDeLieu(d, h) &&
                     !h->DonneDependantDroite(98) && !h->DonneDependantDroite(261) && !h->DonneDependantDroite(6) &&
                     (!h->ATrait(1022) || !h->DonneDependantGauche(234));
  return !refus;
}

bool ContexteAnalyse::EvalueSegmentEntreGuillemets(SArbre* h, SArbre* d, bool pondere) {
  if (!h || !d || !d->mot) return false;
  if (!d->EstSegmentDePhrase(true) || !d->EstCategorieNoyauGauche(176) || !d->EstCategorieNoyauDroit(176)) return false;
  // Heads passing this test get their answer here, with no weight change. For other heads the
  // result is false and, under pondere, the weight carries the judgement.
  if (ArbreATraitParmi1272(h))
    return d->ATraitSyntaxique(22) || d->mot->EstCategorie(151) || (d->mot->EstCategorie(205) && d->EstFormeComposee());
  if (d->MotDansSegmentFormateGenre1(false)) {
    if (pondere) MultipliePoids(108);
  } else {
    const bool marque = d->ATraitSyntaxique(22) || d->mot->FormeCanoniqueContient(kdt::ChaineN("!")) ||
                        d->mot->FormeCanoniqueContient(kdt::ChaineN("?"));
    if (!marque) {
      if (CommenceLaPhrase(d) && pondere) MultipliePoids(96);
    } else if (pondere) {
      MultipliePoids(51);
    }
  }
  return false;
}

bool ContexteAnalyse::EvaluePrendreAvecComplement(SArbre* h, SArbre* d, std::uint16_t k) {
  if (!h || !d) return false;
  // Kept for the two general rules on group 636 and code 35, where this word of d blocks
  // acceptance.
  const bool prendre = EstMotDuNoeud(d, 1774);
  if (k == 90 || k == 126 || k == 385) return true;
  if (EstCategorieDansGroupe(h->DonneCategorie(), 636) && !prendre && (h->ATrait(1114) || EvalueGroupePrepositionnel(h)))
    return true;
  if (k == 35 && !prendre && (h->AInfoFlexion(1862) || h->ATrait(1017))) return true;
  if (k == 379 && h->ATrait(1114)) return true;
  if (k == 510) {
    // True also when h starts at or after the end of d's word, for example at 7 when that word
    // ends at 7.
    const bool s = d->EstParticipeSansAuxiliaire() || h->DonneDebut() >= FinMot(d);
    bool premier = false, x2 = false, x3 = false, x4 = false, x5 = false;
    AnalyseGroupeQuantifie(this, h, s, true, &premier, &x2, &x3, &x4, &x5);
    // Just the first output is used and the return value is dropped; EstComplementCirconstanciel
    // reads the second output of the same analysis. A false here goes on to the tests below.
    if (premier) return true;
  }
  if (!EstMotDuNoeud(d, 1647)) return false;
  SArbre* sujet = d->DonneDependant(295);
  // Once subject and head match, the cardinal determiner alone settles the answer; the later head
  // words aren't tried.
  if (EstMotDuNoeud(sujet, 1261) && h->AInfoFlexion(1533)) {
    SArbre* det = h->DonneDependantGauche(122);
    return det && EstNombreCardinal(det);
  }
  if (EstMotDuNoeud(h, 1106)) {
    SArbre* c = h->DonneDependantDroite(92);
    return c && c->DonneDependantGauche(249);
  }
  if (EstMotDuNoeud(h, 1313) && h->DonneCategorie() == 510 && h->DonneDependantGauche(122)) {
    // With verbal traits 32, a preposition "en" must end exactly where d's word starts; other
    // values are accepted directly.
    if (d->DonneTraitsVerbaux() != 32) return true;
    const RelaisAnalex* a = d->mot ? d->mot->DonneAnalex() : nullptr;
    return a && d->mot && a->TrouveMotFinissantAPosition(d->mot->DonneDebut(), EstMotEnPrep, false, false);
  }
  return false;
}

bool ContexteAnalyse::EvalueNomApresComplement64(SArbre* n, SArbre* m, Maman* r, SArbre* x, bool a) {
  if (!n || !m || !n->mot || !(n->mot->EstCategorie(45) || n->mot->EstCategorie(68)) || !n->EstSansMarquesAppariees())
    return false;
  // A missing r or a relation without a node gives -1 instead of a position.
  const int finR = r && r->noeud ? r->noeud->DonneFin() : -1;
  if (a && n->DonneDebut() == finR) return true;
  if (!x) x = m->DonneDependantGauche(64);
  if (!x || !x->EstSansDependantPropre(false) || !x->EstSansMarquesAppariees()) return false;
  if (n->DonneDebut() != x->DonneFin()) return false;
  // With a, the three pieces must form an unbroken chain: r ends at 5, x covers 5 to 8, n starts
  // at 8.
  if (a) return x->DonneDebut() == finR;
  // Called after the adjacency tests, so that candidates already refused don't reach the trait
  // propagation.
  if (!PropageTrait(this, 77, m)) return false;
  return CommenceLaPhrase(x) || x->TrouveMotPrecedent(EstMotFrontiere);
}

// ---- Complements after a nucleus ----

// The attachment inside the head tree is the chart search of the inner
// attachment (weight 0, no relation): it builds nothing.
bool ContexteAnalyse::EvalueComplementTrait996(SArbre* h, SArbre* d) {
  if (!h || !d) return false;
  if (d->ATrait(1417) || d->ATrait(2151)) {
    if (h->ChercheRattachementInterneDroite(this, h, d, 0, 0, 0, true)) return false;
    return d->EstSansDependantPropre(false);
  }
  // When f is true at the end, the weight is left alone; when false, 96 is applied. Early returns
  // bypass that step.
  bool f = false;
  if (d->ATrait(996)) {
    if (!h->EstComplementDroitSansMarques(d)) return false;
    SArbre* x150 = nullptr;
    // e holds when the dependants are all 150 and the one reported, if there is one, has no links.
    // It relaxes several refusals below.
    const bool e = h->DependantsTousParmi(true, &x150, nullptr, false, 1, kCode150) && (!x150 || x150->nbLiens == 0);
    if (h->mot && d->mot && h->mot->ATraitEtendu(d->mot, 255) && (h->EstImmediatementAvant(d, false) || e)) return true;
    if (h->ATrait(1183) && (h->DonneDependantDroite(209) || h->DonneDependantDroite(92))) return false;
    f = EstMotDuNoeud(d, 82) && d->mot->TexteCommenceParMinuscule();
    if (!e &&
        (!h->DependantsDroiteTousParmiCodes(false, {45}) || !d->DependantsDroiteTousParmiCodes(false, {147, 171})))
      return false;
    if (h->DonneDependantDroite(45) && !h->ATrait(1125) && !e) return false;
    if (ACategorieDeMot(h, 45) && (h->ATrait(1105) || h->AInfoFlexion(1542))) {
      if (f) MultipliePoids(h->ATrait(1105) ? 115 : 44);
      return true;
    }
    if (d->DonneDependantDroite(171)) return true;
    if ((EstMotDuNoeud(h, 1203) || EstMotDuNoeud(h, 1204)) && !EstMotDuNoeud(d, 82)) return true;
    if (h->ATrait(1183) && (EstMotDuNoeud(h, 738) || h->EstOrdinalAccoleAuNom())) return true;
    const bool adresse = h->ATrait(1183) && h->ATrait(1125) && h->DonneDependantDroite(45);
    if (!adresse && !(h->DonneCategorie() == 69 && h->TrouveMotPrecedent(EstCategDeterminant53EtTrait1066EtGenreEgal2)))
      return false;
    // The meaning flips for heads that get this far: word 82 in lower case now costs 96, and other
    // candidates cost nothing.
    f = !f;
  } else {
    if (d->AInfoFlexion(1641)) {
      SArbre* e150 = h->DonneDependantDroite(150);
      if (e150 && e150->ATrait(996) && e150->EstImmediatementAvant(d, false)) {
        if (d->mot && d->MotDrapeauMorpho4()) return false;
        // The 150 dependant touching d already has trait 996, so a second such modifier is kept at
        // half weight, unless its morphological flag refused it above.
        DivisePoidsParDeux();
      }
      return true;
    }
    if (!d->ATrait(998) || h->AInfoFlexion(1547)) return true;
    SArbre* noyau = h->DonneNoyauDroit();
    f = !(noyau && noyau->AInfoFlexion(1547));
  }
  if (!f) MultipliePoids(96);
  return true;
}

// With `verifie`, the admission of a complement after a noun is asked first;
// that check is described nowhere and would accept: the flag changes nothing.
bool ContexteAnalyse::EvalueRattachementApresNoyau(SArbre* h, SArbre* d, bool, bool coordination) {
  if (!h || !d) return false;
  if (h->FinitAvecSonMot(false) && d->DebuteAvecSonMot(false)) return true;
  if (d->EstCoordination()) return coordination || (d->DonneDebut() == FinMot(h) && h->EstSansDependantPropre(false));
  SArbre* x = nullptr;
  bool fige = false;
  if (h->DependantsDroiteTousParmi(true, &x, &fige, false, 1, kCode150)) {
    if (!x) return true;
    // Shared by the frozen and the plain 150 paths. On the plain path the weight is scaled before
    // this test, which may still refuse.
    auto admis = [&] {
      return !(d->mot && d->MotDrapeauMorpho4()) && !d->ATrait1135Ou1150Ou1151Ou1152() && !h->ATrait(1109);
    };
    if (h->EstLienFigeVers(x)) return admis();
    if (x->EstSansDependantPropre(false)) {
      if (!EstMotDuNoeud(d, 1344)) MultipliePoids(96);
      return admis();
    }
    return false;
  }
  // Second attempt, for a head whose right dependants are 92 instead of 150; y receives the one
  // found.
  SArbre* y = nullptr;
  if (!h->DependantsDroiteTousParmi(true, &y, &fige, false, 1, kCode92)) return false;
  if (!y) return true;
  if (!d->EstAutonymeOuNonVariable(true) && !(h->mot && d->mot && h->mot->ATraitEtendu(d->mot, 274))) return false;
  // The 92 complement must be frozen to the head and of category 404; a free complement closes the
  // noun to d.
  if (!h->EstLienFigeVers(y) || y->DonneCategorie() != 404) return false;
  return y->DependantsTousParmiCodes(false, {249});
}

bool ContexteAnalyse::EvalueVilleSansDeterminantRegional(SArbre* h, SArbre* d, bool pondere) {
  if (!h || !d) return false;
  if (DonneReglageRegion(contextePerso) != 3 || !EstMotDuNoeud(d, 1348) || d->nbLiens != 0 ||
      !VerifieNomDeLieu(h, true))
    return false;
  // With no category 53 word before d, or a head other than 406, the attachment is free. The
  // remaining case needs pondere and pays 96; without pondere it is refused.
  if (!d->TrouveMotPrecedent([](Mot* m) { return m->EstCategorie(53); }) || h->DonneCategorie() != 406) return true;
  if (!pondere) return false;
  MultipliePoids(96);
  return true;
}
