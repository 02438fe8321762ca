// Veto tests of verbal dependents: an infinitive or clause filling a kind of
// another verb, after it or, as an infinitive subject, before it.
#include "analyse/coocs_partages.h"
#include "analyse/coordination_outils.h"
#include "analyse/coordonnant.h"
#include "analyse/participe_accorde.h"
#include "analyse/predicats_coordinations_liens.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_formes_constructions_verbales.h"
#include "analyse/predicats_liens_coordinations_positions.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/predicats_verbes.h"
#include "analyse/predicats_verbes_pronoms_relations.h"
#include "analyse/regles_provisoires.h"
#include "analyse/scoocs.h"
#include "analyse/veto_cooc.h"
#include "analyse/veto_cooc_outils.h"
#include "mots/predicats_conjonctions.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_participes_formes_verbales.h"

using veto::EstTeteExclue;
using veto::MotDeCategorie;

namespace {

// The test is an equality, not a bit test: traits of 17, which contain 16 along with another bit,
// do not count as an infinitive.
bool EstInfinitif(SArbre* n) { return n->DonneTraitsVerbaux() == 16; }

// A typed participle of `d`'s span agrees visibly with the subject of `h`.
bool EstParticipeAccordeAuSujet(SArbre* h, SArbre* d) {
  SArbre* sujet = h->DonneDependant(295);
  if (!sujet) return false;
  // The callback captures nothing, so the subject travels through the untyped argument and is cast
  // back inside. It must be the same type on both sides, and the null check above has to come
  // first.
  return d->AAutreLectureMemeEtendue(
      [](Mot* m, void* s) {
        return EstCategParticipePasse208SaufOrigine1A5(m) &&
               EstAccordVisibleAvecSujet(m->DonneGenre(), m->DonneNombre(), static_cast<SArbre*>(s));
      },
      sujet);
}

// «laisser» or a verb of perception with a clitic object of the first or
// second person after it («Laisse-moi», «Regardez-nous»).
bool EstObjetPersonnelDuCausatif(SArbre* h) {
  const SArbre* o = h->DonneDependantDroite(81);
  // The persons form a mask in which 1 and 2 are the first and second and 4 the third. A clitic
  // with 3 passes, but one with 5, which may also be third person, does not.
  return h->mot && EstVerbeObjetPuisInfinitif(h->mot) && o && o->mot && o->mot->EstCategorie108Ou146A150() &&
         (o->mot->DonnePersonnes() & 3) && !(o->mot->DonnePersonnes() & 4);
}

// So a determiner right after the infinitive, after «laisser» or a verb of
// perception: it opens the infinitive's subject («J'ai vu arrivé le
// train»), not where the typed participle agrees with it («J'ai laissé
// fermée la porte»).
bool DeterminantApresInfinitifDuCausatif(SArbre* h, SArbre* d) {
  if (!h->mot || !d->mot || !EstVerbeObjetPuisInfinitif(h->mot)) return false;
  Mot* det = d->mot->ChercheMotADroite([](Mot* m) { return m->EstCategorie(53); }, false, 1);
  // The determiner counts against the infinitive only if no other reading of d over the same
  // extent agrees with it.
  return det && !d->AAutreLectureMemeEtendue(
                    [](Mot* m, void* x) { return EstParticipeMarqueAccordeAuDeterminant(m, static_cast<Mot*>(x)); },
                    det);
}

bool EstNomDetermineSansComplement271(SArbre* n) {
  return MotDeCategorie(n, 45) && n->EstDetermine() && !ArbreEstLectureDouteuse(n) && !n->DonneDependantDroite(271);
}

}  // namespace

bool ContexteAnalyse::VerifieCoocParticipeSuivi(SArbre* h, SArbre* d, std::uint16_t k) {
  // True means no objection. The test concerns kinds 7 and 10 only, and a d whose verbal word also
  // has a reading of category 208.
  if (k != 7 && k != 10) return true;
  if (!d->mot || !TesteLexieVerbale(d->mot) || !d->mot->AAutreLectureDeCategorie(208)) return true;
  // Two things are needed to go on: d comes from an origin between 1 and 5, and a participle
  // reading from another origin covers the same extent. If either is missing, d is accepted here,
  // at most with a reduced weight.
  if (!d->mot->EstOrigineEntre1Et5(true) ||
      !d->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstCategParticipePasse208SaufOrigine1A5(m); }, nullptr)) {
    SArbre* x = nullptr;
    // x is filled by the call, which is why it is tested after it in the same condition. The
    // product is computed as an int before it is narrowed: a weight of 200 gives 600, then 150.
    if (d->DonneDependantDroiteExclusif(62, &x, false) && x && x->IntroducteurEstMot(1461) &&
        h->ChercheDansDependantsDroite(ArbreEstCategNom45, false))
      poids = static_cast<std::uint8_t>(poids * 3 / 4);
    return true;
  }
  // An infinitive proposed for a participle, after a verb that does not call
  // for one, is refused when it has no dependants of its own («il rentre
  // fatigué», but «je vais acheté») or when the typed participle agrees with
  // the subject («elle revient épuisée du travail»): the participle is then a
  // detached attribute.
  // Nor after «laisser» or a verb of perception whose object, a clitic of the
  // first or second person after it, is no attribute's head («Laisse-moi
  // passé»), nor before a determiner that opens the infinitive's subject.
  if (k == 7 && h->mot && !EstVerbeAppelantInfinitif(h->mot) && !EstObjetPersonnelDuCausatif(h) &&
      !DeterminantApresInfinitifDuCausatif(h, d) &&
      (ArbreEstSansDependantPropre(d) || EstParticipeAccordeAuSujet(h, d)))
    return false;
  if (h->ATrait(2662) && h->DonneDependantGauche(177)) return false;
  // Trait 2654 cancels the effect of 2658: a head with both is accepted without looking at its
  // subject.
  if (!h->ATrait(2658) || h->ATrait(2654)) return true;
  SArbre* sujet = h->DonneDependant(295);
  if (!EstMotDuNoeud(sujet, 1393)) return true;
  // The refusal needs a subject word of origin 1 to 6 that can also be read as category 108 with
  // person exactly 4, and one of three traits on d. If any of these is missing, d is kept at 27/32
  // of its weight, so 100 becomes 84.
  if (sujet->mot->EstOrigineEntre1Et6(true) &&
      sujet->AAutreLectureMemeEtendue(
          [](Mot* m, void*) { return m->EstCategorie(108, false) && m->DonnePersonnes() == 4; }, nullptr) &&
      (d->ATrait(4402) || d->ATrait(2026) || d->ATrait(2025)))
    return false;
  poids = static_cast<std::uint8_t>(poids * 27 / 32);
  return true;
}

bool VetoCoocVerbeApres(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  const bool d16 = EstInfinitif(d);
  // These refusals apply to infinitives whatever the kind. The participle test runs only if the
  // search for «quoi» finds nothing, and it may lower the weight even when it accepts d.
  if (d16 &&
      (h->ChercheDansDependantsDroite(ArbreEstNoeud369QuoiFinal, false) || !c->VerifieCoocParticipeSuivi(h, d, k)))
    return false;
  if (ArbreEstConditionEtCoocDrapeauEtCondition(d)) {
    SArbre* s = d->DonneDependantGauche(295);
    if (s && s->DonneCategorie() == 127) {
      if (SArbre* n = h->TrouveDansDependantsDroite(EstNomDetermineSansComplement271, false, false)) {
        // The numbers are compared as masks. A noun with 3 and a d with 1 share a bit and take
        // 27/32; a noun with 2 and a d with 1 share none and take the other factor.
        if (n->DonneNombreSem() & d->DonneNombreLex())
          c->poids = static_cast<std::uint8_t>(c->poids * 27 / 32);
        else
          c->MultipliePoids(115);
      }
    }
  }
  SArbre* s = h->DonneDependant(295);
  // A subject counts as following when its word starts at or beyond the end of the head's word;
  // categories 113 and 122 are exempt and go on to the switch.
  const bool sujetApres = s && s->mot && h->mot && s->mot->DonneDebut() >= h->mot->DonneFin() &&
                          !MotDeCategorie(s, 113) && !MotDeCategorie(s, 122);
  // A following subject settles the matter here, and no case of the switch is reached. Only kind 1
  // can pass, after the accepted form of «pouvoir», with a d that is not an infinitive and starts
  // exactly where the subject ends.
  if (sujetApres)
    return h->EstPouvoirMode2Personne4() && !d16 && k == 1 && EstCategorieDansGroupe(s->DonneCategorie(), 632) &&
           d->DonneDebut() == s->DonneFin();
  switch (k) {
    case 0: {
      // Since d must be an infinitive at this point, the equality of traits refuses a head that is
      // itself an infinitive.
      if (!d16 || (d->mot && d->mot->EstOrigineEntre1Et5(true)) || d->DonneTraitsVerbaux() == h->DonneTraitsVerbaux())
        return false;
      if ((h->mot && h->mot->EstOrigineEntre1Et5(false)) || h->ATrait(2042)) return false;
      SArbre* o = h->DonneDependantGauche(81);
      if (!MotDeCategorie(o, 125)) return false;
      // The left object must touch the head, or touch the auxiliary under 52 when one stands in
      // between. An auxiliary from origins 1 to 5 does not count.
      if (o->EstImmediatementAvant(h, false)) return true;
      SArbre* aux = h->DonneDependantGauche(52);
      return aux && aux->mot && !aux->mot->EstOrigineEntre1Et5(true) && o->EstImmediatementAvant(aux, false);
    }
    case 1:
      if (EstMotDuNoeud(d, 1553) && !d16 && d->DonneDependant(84)) return false;
      // Past the colon test, d falls if a rival reading covers the same extent. The rival sought
      // depends on d: a reading with mode bit 8 when d is not an infinitive, one with bit 16 when
      // d has bit 8.
      if (d->mot && d->mot->EstOrigineEntre1Et5(true) && h->TesteNoyauDroit(ArbreEstCategDeuxPoints) &&
          ((!d16 && d->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstVerbeOuAuxiliaire206EtModesBit8(m); },
                                                nullptr)) ||
           ((d->DonneTraitsVerbaux() & 8) &&
            d->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstVerbeOuAuxiliaireModeTempsBit16(m); }, nullptr))))
        return false;
      if (h->DonneDependantGauche(71) && h->EstInfinitifSuiviDeVous()) return false;
      if (SArbre* n = d->TrouveDansDependantsDroite(ArbreEstCategNoeud453, false, false);
          n && ArbreEstVerbeEtTraitsVerbauxEgal16(n))
        c->MultipliePoids(89);
      return true;
    case 2: {
      SArbre* sujet = h->DonneDependantGauche(295);
      // Heuristic of ours: after the subject «ce», «être» takes a bare
      // infinitive as its attribute («vivre, c'est lutter», «ce que je
      // préfère, c'est lire»).
      if (d16 && EstMotDuNoeud(h, 1671) && sujet && sujet->mot && sujet->mot->DonneCategorie() == 122) return true;
      // Other clauses after «être» need more than the subject of category 122: a left dependant
      // under 142 of category 227 or 513 must be there too.
      SArbre* x = h->DonneDependantGauche(142);
      return EstMotDuNoeud(h, 1671) && ArbreEstConditionEtCoocDrapeauEtCondition(d) && sujet && sujet->mot &&
             sujet->mot->DonneCategorie() == 122 && x && (x->DonneCategorie() == 227 || x->DonneCategorie() == 513);
    }
    case 4:
      // The list of refusals concerns excluded heads alone; for any other head, none of these
      // questions about d is asked.
      if (EstTeteExclue(h) && (c->EvalueSansChangerPoids(d, false) || d->EstInfinitifNonIntroduit() ||
                               ArbreEstConditionEtCoocDrapeauEtCondition(d) ||
                               ArbreEstProprositionInfinitiveCoordonnee(d) || (d16 && d->DonneAuxiliaire())))
        return false;
      if (EstMotDuNoeud(h, 1812) && d16 && h->DonneDependantDroite(71)) return false;
      // Only an infinitive after «faire», «refaire» or word 1707 goes on to the clitic test, and
      // that test changes the weight without refusing.
      if ((!ArbreEstMotFaireVOuRefaire(h) && !EstMotDuNoeud(h, 1707)) || !d16) return true;
      if (MotDeCategorie(d->DonneDependantGauche(81), 148) && !(EstMotDuNoeud(h, 1707) && h->ACoocDrapeau(8)))
        c->MultipliePoids(51);
      return true;
    case 6:
      return !(d->DonneTraitsVerbaux() == 32 && EstTeteExclue(h));
    case 7:
      // «être» is refused here when a verb already hangs on its right, unless all its right
      // dependants fall under 26.
      if (EstMotDuNoeud(h, 1671) && !h->DependantsDroiteTousParmiCodes(false, {26}) &&
          h->ChercheDansDependantsDroite([](SArbre* n) { return n->EstVerbe(); }, false))
        return false;
      return !h->DonneDependantGauche(71) || !h->EstInfinitifSuiviDeVous();
    case 8:
      if (EstTeteExclue(h)) return false;
      if (EstMotDuNoeud(h, 1680) && h->DonneNombreLex() == 1 && h->DonnePersonne() == 4 && EstMotAvoirOuEtre(d)) {
        // The dependant is looked for after the head first, then before d. It only halves the
        // weight, and the kind is accepted either way.
        SArbre* x = h->DonneDependantDroite(65);
        if (!x) x = d->DonneDependantGauche(65);
        if (EstMotDuNoeud(x, 380)) c->DivisePoidsParDeux();
      }
      return true;
    case 9: {
      if (EstTeteExclue(h)) return false;
      SArbre* o = h->DonneDependantDroite(81);
      // ExclutObjetAdjacent may halve the weight even when it lets d through, so the call must not
      // be repeated.
      if (o && c->ExclutObjetAdjacent(o, d)) return false;
      if (!(d->DonneTraitsVerbaux() & 32)) return true;
      // With bit 32, d must touch what precedes it: the head's own word if the object stands to
      // the left, otherwise the end of the right object. If that object ends at 30, a d starting
      // at 31 is refused.
      if (h->DonneDependantGauche(81) && h->mot && d->DonneDebut() == h->mot->DonneFin()) return true;
      return o && d->DonneDebut() == o->DonneFin();
    }
    case 10: {
      SArbre* o = h->DonneDependantDroite(81);
      if (SArbre* g = h->DonneDependantGauche(81); g && g->ATraitSyntaxique(11) && h->EstInfinitifSuiviDeVous())
        return false;
      if (ArbreEstMotFaireVOuRefaire(h)) {
        // The object of «faire» must be a clitic of the tested categories. Passing here is not yet
        // an acceptance, since the last tests on the object still follow.
        if (o && !(o->mot && o->mot->EstCategorie108Ou146A150())) return false;
        SArbre* od = d->DonneDependantDroite(81);
        if (EstMotDuNoeud(d, 1854) && d16 && od && EstCategorieDansGroupe(od->DonneCategorie(), 632)) return false;
      }
      // Without a subject, a head with bit 8 is refused when a clitic stands directly after it but
      // is attached to d as its left object.
      if ((EstMotDuNoeud(h, 1707) || ArbreEstMotFaireVOuRefaire(h)) && (h->DonneTraitsVerbaux() & 8) &&
          !h->DonneDependant(295)) {
        SArbre* cl = d->DonneDependantGauche(81);
        if (cl && h->EstImmediatementAvant(cl, false) &&
            (MotDeCategorie(cl, 148) || EstMotDuNoeud(cl, 452) || EstMotDuNoeud(cl, 457)))
          return false;
      }
      if (!o) return true;
      // This is reached only with a right object: d then needs a head without trait 1280 and an
      // object that is not a verb.
      return !h->ATrait(1280) && !o->EstVerbe();
    }
    default:
      // Kinds without a case, such as 3, 5 or anything above 10, are refused.
      return false;
  }
}

bool VetoCoocVerbeAvant(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  // Before the head, an infinitive can fill kind 0 and no other.
  if (k != 0 || !EstInfinitif(d) || h->ATraitSyntaxique(75)) return false;
  if (EstMotDuNoeud(d, 1679) && d->EstSansDependantPropre(false)) return false;
  // For these forms of «être», a preceding comma refuses a singular third person, and in the
  // remaining cases d must have a conjunction «que» before it.
  if (ArbreEstMotEtreVEtTraitsVerbauxEgal2EtConditionEgal1EtAutres(h)) {
    if (h->DonneNombreLex() == 1 && h->DonnePersonne() == 4 && h->TrouveMotPrecedent(EstCategVirgule)) return false;
    if (!d->TrouveMotPrecedent(EstCategConjonctionDeSubordinationQue)) return false;
  }
  if (d->mot && d->mot->EstOrigineEntre1Et5(true) && d->poids > 82 && !h->EstTrait2498OuTrait2497OuTrait2496())
    c->MultipliePoids(51);
  // If the head could also be a noun after «en», the unbroken order d, «en», head is refused: «en»
  // must end where the head starts and start where d ends.
  if (h->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstNomProbableApresEn(m); }, nullptr)) {
    SArbre* en = h->ChercheDependantGaucheSelon(ArbreEstCategPronomPersonnelEn, false);
    if (en && en->EstImmediatementAvant(h, false) && en->DonneDebut() == d->DonneFin()) return false;
  }
  // A recorded cooc of the head accepts d here, ahead of the tests on its right nucleus, which
  // only serve when nothing is recorded.
  if (h->coocs && h->coocs->ACoocSelon(0, 2525, 0, false, false, true)) return true;
  SArbre* noyau = d->DonneNoyauDroit(false);
  if (!noyau || noyau->DonneCategorie() != 510 || !noyau->DonneDependantGauche(122)) return true;
  if (Coordonnant* coord = coord::EnCoordination(d)) {
    // The previous member serves as the point of comparison, or the next one when d comes first.
    // As d is an infinitive, the other member must have traits of exactly 16, and a coordination
    // with no other member refuses d.
    SArbre* m = coord->DonneMembrePrecedent();
    if (!m) m = coord->DonneMembreSuivant();
    return m && m->DonneTraitsVerbaux() == d->DonneTraitsVerbaux();
  }
  SArbre* det = noyau->DonneDependantGauche(122);
  // The refusal takes a plural on all three sides. The nucleus needs only to contain bit 2, so 3
  // is enough, but the head and the determiner must be exactly 2; a determiner with 3 leaves d
  // accepted.
  return !(h->DonneNombreLex() == 2 && (noyau->DonneNombreLex() & 2) && det->DonneNombreLex() == 2);
}
