// Veto tests of pronoun dependents: personal, interrogative, relative,
// indefinite and possessive pronouns, and the nodes 400 and 401.
#include "analyse/coocs_partages.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/predicats_verbes_sujets_debuts.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_cadre.h"
#include "analyse/veto_cooc.h"
#include "analyse/veto_cooc_outils.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_profil_auteur.h"

using veto::EstTeteExclue;
using veto::GenreParmi;
using veto::MotAvantMot;
using veto::MotDeCategorie;

namespace {

// A pronoun before a head that coordinates two forms of one verb is refused.
bool RefuseOuverture(SArbre* h, SArbre* d) { return MotAvantMot(d, h) && h->EstCoordinationDeMemeVerbe(); }

// The flag picks the pair of fixed words, so the caller asks twice to know both answers.
bool EstNousOuVous(SArbre* n, bool nous) {
  return nous ? EstMotDuNoeud(n, 452) || EstMotDuNoeud(n, 453) : EstMotDuNoeud(n, 457) || EstMotDuNoeud(n, 458);
}

// Kind 3 accepted; kind 6 scaled when the head still expects kind 3.
bool Noeud401Selon(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k, bool refuseExclue) {
  if (RefuseOuverture(h, d)) return false;
  if (k == 3) return true;
  // Heads of category 550 or 324 are turned away for kind 6 only, and only when the caller asks
  // for it; kind 3 has already been accepted above.
  if (k != 6 || (refuseExclue && EstTeteExclue(h))) return false;
  if (h->ACoocDrapeauPrincipal(8)) c->MultipliePoids(115);
  return true;
}

}  // namespace

bool VetoCoocNoeud400(ContexteAnalyse*, SArbre* h, SArbre* d, std::uint16_t) { return !RefuseOuverture(h, d); }

bool VetoCoocNoeud401(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  return Noeud401Selon(c, h, d, k, true);
}

bool VetoCoocPronomInterrogatif139(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  // With false, a head of category 550 or 324 stays open to kind 6, unlike in VetoCoocNoeud401.
  return Noeud401Selon(c, h, d, k, false);
}

bool VetoCoocPronomPersonnel108(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  if (RefuseOuverture(h, d) || d->EstEtatCasse2IsoleApresDeterminant()) return false;
  // Persons are bit sets: a head of person 1 and a pronoun of person 4 give 1 & 4 = 0, no common
  // person. With an «être» auxiliary that scales the weight for kinds 1 and 3, but does not
  // refuse.
  if (h->ATraitSyntaxique(2) && !(h->DonnePersonne() & d->DonnePersonne()) && h->DonneAuxiliaireEtre() &&
      (k == 1 || k == 3))
    c->MultipliePoids(102);
  switch (k) {
    case 3:
      return true;
    case 5: {
      TraitsLexicaux trait3;
      // Kind 5 needs a head without syntactic trait 3, or a context that already lists this trait
      // among those to remove.
      return !h->ATraitSyntaxique(3) || c->traitsAEnlever.Contient(DonneTraitsUnePosition(trait3, 3));
    }
    case 1:
      // Kind 1 alone goes on to the tests below; they concern a pronoun placed before its verb.
      break;
    default:
      return false;
  }
  const bool nous = EstNousOuVous(d, true);
  const bool vous = EstNousOuVous(d, false);
  if (!MotAvantMot(d, h)) return true;
  // Heuristic of ours: a first or second person clitic is seldom the object of
  // the full verb «avoir» («ces films m'ont beaucoup plus», typed for «plu»).
  if (MotDeCategorie(h, 151) && EstMotDuNoeud(h, 1569) && (d->DonnePersonne() & 3) && !(d->DonnePersonne() & 4))
    c->DivisePoidsParDeux();
  SArbre* aux = h->DonneAuxiliaire();
  // From here on the head is a compound form built with «avoir» (1569); other heads are accepted
  // with the weight they have.
  if (!aux || !EstMotDuNoeud(aux, 1569)) return true;
  // For «nous» and «vous» this block is entered only when the variable form has number 1 and
  // gender 1; other pronouns enter whatever that form is.
  if (h->ACooc2539EtTrait1281Ou2027SaufTrait3469() && !h->TermineLaPhrase(c) && !EstMotDuNoeud(h, 1679) &&
      !EstMotDuNoeud(h, 1707) && (!(nous || vous) || (DonneNombreMotVariable(h) == 1 && h->DonneGenreLex() == 1))) {
    // The order matters: trait 3468 comes first and spares «nous» and «vous» the refusal, leaving
    // them a scaled weight. Without it they are refused, and another pronoun has its weight
    // halved.
    if (h->ATrait(3468))
      c->MultipliePoids(96);
    else if (nous || vous)
      return false;
    else
      c->DivisePoidsParDeux();
  }
  // The auxiliary has the pronoun's own person and number, as in «nous avons vu» (number 2, person
  // 1), so the pronoun may be its subject. At the start of the sentence it is then refused here,
  // unless the head has syntactic trait 12.
  if ((nous && aux->DonneNombreLex() == 2 && aux->DonnePersonne() == 1) ||
      (vous && aux->DonneNombreLex() == 2 && aux->DonnePersonne() == 2))
    return !CommenceLaPhrase(d) || h->ATraitSyntaxique(12);
  return true;
}

// Heuristic of ours: a bare stressed «lui» or «eux» before its verb is no
// direct object, which would be «le» or «les» («le concert lui a beaucoup
// plus», typed for «plu», is no «lui» object of the full verb «avoir»).
bool VetoCoocPronomToniqueAvant(ContexteAnalyse*, SArbre* h, SArbre* d, std::uint16_t k) {
  // This answers one question only: another kind, a coordination, a pronoun after the verb or one
  // with dependants of its own passes.
  return !(k == 1 && MotAvantMot(d, h) && EstMotDuNoeud(d, MotFixeLuiPronPers1394) && !d->EstCoordination() &&
           d->EstSansDependantPropre(false));
}

// «y» read as the subject («Y a pas de souci.»): only at the start of the
// sentence and never for a singular «avoir», whose «y» is the adverbial
// pronoun of «il y a»; a singular verb other than «aller» costs weight.
bool ContexteAnalyse::VerifiePronomYAvecVerbe(SArbre* y, SArbre* verbe) {
  // This is a bit test, so a form of number 3, singular or plural, counts as plural (3 & 2 = 2)
  // and escapes both the refusal of «avoir» and the weight below.
  const bool pluriel = (verbe->DonneNombreLex() & 2) != 0;
  if ((EstMotDuNoeud(verbe, 1569) && !pluriel) || !CommenceLaPhrase(y)) return false;
  // Trait 2670 exempts a singular verb from the scaling, just as 1553 does.
  if (!verbe->ATrait(2670) && !pluriel && !EstMotDuNoeud(verbe, 1553)) MultipliePoids(44);
  return true;
}

bool VetoCoocPronomPersonnel113(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  if (k != 0) return false;
  // Keeps «il» from being the subject in «il y a» followed by a plural form. All the conditions
  // are needed: another reading 262, variable number 2, gender exactly 1, a masculine «il», a «y»
  // found on the left, and «avoir» as left dependant 52.
  if (AAutreLectureDuMot(h, 262) && DonneNombreMotVariable(h) == 2 && h->DonneGenreLex() == 1 &&
      ArbreEstMotIlEtGenreEgal1(d) && h->ChercheDependantGaucheRecursif(ArbreEstCategPronomPersonnelY) &&
      EstMotDuNoeud(h->DonneDependantGauche(52), 1569))
    return false;
  // Comparing the starts tells that «nous» or «vous» follows the verb. A compound form, or a
  // pronoun whose word has morphological flag 4, keeps its weight.
  if (!h->EstFormeComposee() && h->DonneDebut() < d->DonneDebut() &&
      (EstMotDuNoeud(d, 1411) || EstMotDuNoeud(d, 1412) || EstMotDuNoeud(d, 1415) || EstMotDuNoeud(d, 1416)) &&
      !d->MotADrapeauMorpho4(false))
    c->MultipliePoids(115);
  // For «y» the whole verdict is handed over, with a possible further scaling of the weight.
  if (EstMotDuNoeud(d, 1417)) return c->VerifiePronomYAvecVerbe(d, h);
  return true;
}

// ---- Interrogative pronouns after the head ------------------------------------------------------

bool VetoCoocPronomInterrogatifQuiApres(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  switch (k) {
    case 0:
      // The weight is scaled before the subject tests, so it has changed even when one of them
      // then refuses.
      c->MultipliePoids(96);
      return EstModeVerbalPersonnel(h) && c->VerifieAccordSujetVerbe(h, d) && c->VerifieSujetCooc(h, d);
    case 1:
      return true;
    case 8:
      // Kind 8 has one more condition than kind 2: no pronoun may already be attached under 281.
      // It then shares the test on category 205.
      if (h->DonneDependant(281)) return false;
      [[fallthrough]];
    case 2:
      return !MotDeCategorie(h, 205);
    default:
      return false;
  }
}

bool VetoCoocPronomInterrogatifQuoiApres(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  switch (k) {
    case 0:
      // The cases form a ladder: kind 0 passes the subject tests, then the 281 test, then the
      // category test; kind 8 enters at the second step and kind 2 at the third. Kind 1 has no
      // condition.
      if (!EstModeVerbalPersonnel(h) || !c->VerifieAccordSujetVerbe(h, d) || !c->VerifieSujetCooc(h, d)) return false;
      c->MultipliePoids(83);
      [[fallthrough]];
    case 8:
      if (h->DonneDependant(281)) return false;
      [[fallthrough]];
    case 2:
      return !MotDeCategorie(h, 205);
    case 1:
      return true;
    default:
      return false;
  }
}

// ---- Indefinite pronouns after the head ---------------------------------------------------------

bool VetoCoocPronomIndefini131Apres(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  switch (k) {
    case 0:
      c->MultipliePoids(89);
      return c->VerifieSujetCooc(h, d) && EstModeVerbalPersonnel(h) && c->VerifieAccordSujetVerbe(h, d);
    case 1:
      // Departure: the pronoun «nul» is a subject only («nul n’est parfait»);
      // after a verb it is the adjective («ils se sont quittés sur un score nul»).
      if (EstMotDuNoeud(d, MotFixeNulPronIndef)) return false;
      if (c->ExclutObjetDirectCooc(h, d) || h->EstCoordinationAdmise()) return false;
      // A comma found among the right dependants closes the head to a direct object, unless the
      // head has syntactic trait 8.
      if (!h->ATraitSyntaxique(8) && h->TrouveDansDependantsDroite(ArbreEstCategVirgule, false, true)) return false;
      [[fallthrough]];
    case 2:
      // Kinds 1 and 2 both end here. Word 1671 is refused only with a left dependant 177 and an
      // impersonal «il» together; either one alone passes.
      return !(EstMotDuNoeud(h, 1671) && h->DonneDependantGauche(177) && h->EstSujetIlImpersonnel(false, false));
    case 8:
      return true;
    default:
      return false;
  }
}

bool VetoCoocPronomIndefini133Apres(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  // Only kinds 1, 2 and 8 go further; kind 8 skips both branches below and meets just the shared
  // tests at the end.
  if (k != 1 && k != 2 && k != 8) return false;
  if (k == 1) {
    if (c->ExclutObjetDirectCooc(h, d)) return false;
    if (EstMotDuNoeud(h, 1866) && h->mot) {
      // A proposed reading (origin 1 to 6) of word 1866 gives way when the same word can also be
      // read as 1865.
      if ((h->mot->EstOrigineEntre1Et5(false) || h->mot->EstOrigine6(false)) && AAutreLectureMotFixe(h->mot, 1865))
        return false;
      // The second ground for refusing 1866 needs all three: a head that passes the person and
      // number test, a pronoun that ends the sentence, and a comma just before the head.
      if (ArbreEstVerbePersonneEtNombreSelonReglage(h) && d->TermineLaPhrase(c) &&
          h->TrouveMotPrecedent(EstCategVirgule))
        return false;
    }
    if (EstMotDuNoeud(h, 1679) && h->DonneDependantDroite(85)) return false;
  } else if (k == 2) {
    SArbre* s = h->DonneDependant(295);
    // The weight is touched only if the pronoun has something after it other than a comma, «pour»
    // or a governed «à», and the subject is neither «cela» nor «ceci» nor a word of category 121.
    if (s && !s->EstMotCelaOuCeci() && !MotDeCategorie(s, 121) && !d->TermineLaPhrase(c) &&
        !d->TrouveMotSuivant(EstVirguleOuPourOuA))
      c->MultipliePoids(108);
  }
  // Applies to the three kinds alike, and after the weight changes of kind 2.
  if (h->EstFormeComposee()) return false;
  if (d->TrouveMotSuivant(EstEnSuiviDeNomSelonInfo)) c->MultipliePoids(76);
  // Tests the singular bit: number 2 is scaled, while number 3, which may be singular, is not.
  if (!(d->DonneNombreLex() & 1)) c->MultipliePoids(89);
  return true;
}

// ---- Pronouns before the head -------------------------------------------------------------------

bool VetoCoocPronomPersonnelEn(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  if (h->EstCoordinationDeMemeVerbe()) return false;
  if (h->DonneCategorie() == 205) {
    // A head of category 205 with trait 2031 after a matching auxiliary takes «en» as kind 11
    // only, and only if trait 6 can be propagated. Other heads of this category must accept trait
    // 5 before the kind is even looked at.
    if (h->ATrait(2031) && d->TrouveMotPrecedent(EstCategAuxiliaire206EtMotEtreV))
      return k == 11 && PropageTrait(c, 6, h);
    if (!PropageTrait(c, 5, h)) return false;
  }
  // Kind 11 is exempt from this refusal, which the other kinds meet before the switch.
  if (k != 11 && EstEtreFiniAvecPronom(h->DonneAuxiliaire(), h)) return false;
  switch (k) {
    case 1:
    case 8:
      if (h->AAttributDeLObjetAdjectival()) return false;
      // Kind 8 also needs an auxiliary when the head is a participle; kind 1 does not.
      return k == 1 || !h->EstParticipeSansAuxiliaire();
    case 2:
      return !EstMotDuNoeud(h, 1631) && !EstMotDuNoeud(h, 1806);
    default:
      return GenreParmi(k, {4, 6, 7, 9, 11});
  }
}

bool VetoCoocPronomPersonnelLe(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  if (h->EstCoordinationDeMemeVerbe()) return false;
  switch (k) {
    case 1:
      // With auxiliary 1671 the answer is that of the propagation: if trait 2 cannot be set on the
      // head, «le» is refused.
      if (EstMotDuNoeud(h->DonneAuxiliaire(), 1671)) return PropageTrait(c, 2, h);
      return true;
    case 2:
      // A gender that includes bit 1 passes at full weight, so 3 passes and 2 does not. The
      // remaining forms need the user's setting, a word whose origin is not 1 to 5, and lose half
      // their weight.
      if (d->DonneGenreLex() & 1) return true;
      if (!EstHabiletePasMaxEtOptionSansBit2(c->contextePerso)) return false;
      if (d->mot && d->mot->EstOrigineEntre1Et5(true)) return false;
      c->DivisePoidsParDeux();
      return true;
    case 8:
      return !h->EstParticipeSansAuxiliaire();
    default:
      return false;
  }
}

bool ContexteAnalyse::VerifieCoocPronomSujet(SArbre* h, SArbre* d, std::uint16_t k) {
  // A subject (kind 0) may precede two coordinated forms of one verb; the other kinds may not.
  if (k != 0 && h->EstCoordinationDeMemeVerbe()) return false;
  switch (k) {
    case 0:
      if (!EstModeVerbalPersonnel(h) || !VerifieAccordSujetVerbe(h, d)) return false;
      [[fallthrough]];
    case 8:
      // Kind 0 reaches this after its agreement test. Value 16 is the infinitive, which takes no
      // subject here, and a pronoun under 281 already fills that place.
      return h->DonneTraitsVerbaux() != 16 && !h->DonneDependant(281);
    case 1:
    case 2:
      return true;
    default:
      return false;
  }
}

bool VetoCoocPronomInterrogatifQui(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  return c->VerifieCoocPronomSujet(h, d, k);
}

bool VetoCoocPronomInterrogatif141(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  // Unlike «qui», this pronoun is refused before a coordination of one verb even as subject; the
  // shared test lets kind 0 through.
  return !h->EstCoordinationDeMemeVerbe() && c->VerifieCoocPronomSujet(h, d, k);
}

bool SArbre::ADependant64OuDependantEtoffe(SArbre* d) {
  // Called on the head with the pronoun as argument. True if any one holds: the pronoun has a
  // dependant of its own, it is a coordination, or the head has a left dependant 64.
  return !(d->EstSansDependantPropre(false) && !d->EstCoordination() && !DonneDependantGauche(64));
}

bool VetoCoocPronomInterrogatifQuoi(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  if (k != 0 && h->EstCoordinationDeMemeVerbe()) return false;
  switch (k) {
    case 0:
      if (!EstModeVerbalPersonnel(h) || !c->VerifieAccordSujetVerbe(h, d)) return false;
      [[fallthrough]];
    case 8:
      if (h->DonneTraitsVerbaux() == 16 || h->DonneDependant(281)) return false;
      // A bare «quoi» is a doubtful subject: it is kept, but at half weight.
      if (h->ADependant64OuDependantEtoffe(d))
        c->MultipliePoids(121);
      else
        c->DivisePoidsParDeux();
      return true;
    case 1:
    case 2:
      // Before an infinitive («quoi faire») no more is asked. Before another form a bare «quoi» is
      // refused, unless the head has a left dependant 64.
      if (h->DonneTraitsVerbaux() == 16) return true;
      c->MultipliePoids(89);
      return h->ADependant64OuDependantEtoffe(d);
    default:
      return false;
  }
}

bool VetoCoocPronomRelatifLequel(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  if (h->EstCoordinationDeMemeVerbe()) return false;
  // The subject reading is accepted without an agreement test, unlike for «qui» and «quoi».
  if (k == 0) return true;
  if (k != 1) return false;
  if (d->DonneCategorie() != 359) c->DivisePoidsParDeux();
  return h->ACoocDrapeau(1);
}

bool VetoCoocPronomPossessif(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  if (k != 2) return false;
  // Left dependants other than 295, 52 and 53 lower the chances through the weight, without
  // refusing.
  if (!h->DependantsGaucheTousParmiCodes(false, {295, 52, 53})) c->MultipliePoids(51);
  if (!PropageTrait(c, 6, h)) return false;
  // A subject already in place does not refuse the group by itself: the group may be the noun that
  // the subject pronoun takes up.
  return c->VerifieRepriseParPronomSujet(h, d);
}

bool SArbre::EstDetacheDiscordantDe(SArbre* sujet) {
  // Detached: its own dependants are commas after it (321) only, it has
  // syntactic trait 20, or a comma follows it.
  const bool detache = (nbLiens > 0 && DependantsTousParmiCodes(false, {321})) || ATraitSyntaxique(20) ||
                       TrouveMotSuivant(EstCategVirgule) != nullptr;
  // A value missing on either side is no discord.
  const auto differe = [](std::uint8_t a, std::uint8_t b) { return a && b && !(a & b); };
  // One discord is enough, in number or in gender: 1 against 2 shares no bit, while 3 against 2
  // does and is compatible.
  return detache &&
         (differe(DonneNombreLex(), sujet->DonneNombreLex()) || differe(DonneGenreLex(), sujet->DonneGenreLex()));
}

bool ContexteAnalyse::VerifieRepriseParPronomSujet(SArbre* h, SArbre* d) {
  SArbre* sujet = h->DonneDependantGauche(295);
  // Without a subject on the left there is nothing to take up, and the weight stays as it is.
  if (!sujet) return true;
  if (!MotDeCategorie(sujet, 113) || !d->EstDebutOuApresSeparateur(true) || d->EstDetacheDiscordantDe(sujet))
    return false;
  // The weight drops more when the subject does not open the head's group: from 64 it becomes 38
  // (64 * 19 / 32), otherwise 48. The product is computed as an int, so it does not wrap before it
  // is cast back.
  if (sujet->DonneDebut() != h->DonneDebut())
    poids = static_cast<std::uint8_t>(poids * 19 / 32);
  else
    poids = static_cast<std::uint8_t>(poids * 3 / 4);
  return true;
}

bool VetoCoocPronomIndefini131(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  if (h->EstCoordinationDeMemeVerbe()) return false;
  // Trait 8 is added to the context for any kind 0, before the head is examined.
  if (k == 0) c->AjouteTrait(8);
  if (h->EstVerbe()) {
    if (k == 0) return !h->ATraitSyntaxique(75) && EstModeVerbalPersonnel(h) && c->VerifieAccordSujetVerbe(h, d);
    if (k != 1 && k != 2 && k != 8) return false;
    // As a complement the pronoun must stand before an infinitive, as in «rien dire», and its
    // group must end with its own word.
    if (h->DonneTraitsVerbaux() != 16 || !d->FinitAvecSonMot(false)) return false;
    // A node of category 132 without a word is halved too; only the exact text «rien du tout»
    // keeps its weight.
    if (d->DonneCategorie() == 132 && !(d->mot && d->mot->DonneTexte().Vue() == u"rien du tout"))
      c->DivisePoidsParDeux();
    return true;
  }
  return h->DonneCategorie() == 205 && (k == 1 || k == 2 || k == 8) && !h->DonneDependant(26);
}

namespace {

// Gender is a bit set, so a reading of gender 3 satisfies this test and can satisfy the masculine
// one.
bool EstLectureNomOuAdjectifFeminin(Mot* m, void*) {
  return EstAdjectifOuNomProbable(m) && !m->EstOrigineEntre1Et6(false) && (m->DonneGenre() & 2);
}

bool EstLectureNomOuAdjectifMasculin(Mot* m, void*) {
  if (m->EstOrigineEntre1Et6(false)) return false;
  return EstNomProbableEtGenreBit1SaufOrigine1A5(m) || (EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse(m) &&
                                                        ((m->DonneGenre() & 1) || TesteGenreParDefaut(m)));
}

}  // namespace

bool VetoCoocPronomIndefini133(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  if (h->EstVerbe()) {
    if (d->EstCoordinationEtCoordinationGenre4() && k != 0) return false;
    if (k == 0) {
      // A bare head that could also be a noun or adjective agreeing with the pronoun is a doubtful
      // verb. The pronoun's gender must be exactly 1 or 2, and the masculine case also needs
      // number exactly 1.
      if (h->EstSansDependantPropre(false) &&
          ((d->DonneGenreLex() == 2 && h->AAutreLectureMemeEtendue(EstLectureNomOuAdjectifFeminin, nullptr)) ||
           (d->DonneGenreLex() == 1 && d->DonneNombreLex() == 1 &&
            h->AAutreLectureMemeEtendue(EstLectureNomOuAdjectifMasculin, nullptr))))
        c->MultipliePoids(108);
      return EstModeVerbalPersonnel(h) && c->VerifieAccordSujetVerbe(h, d);
    }
    if ((k != 1 && k != 2 && k != 8) || h->DonneTraitsVerbaux() != 16) return false;
    // The two scalings add up: a kind 8 pronoun of number 2 gets both 115 and 89.
    if (k == 8) c->MultipliePoids(115);
    if (!(d->DonneNombreLex() & 1)) c->MultipliePoids(89);
    return true;
  }
  if (h->DonneCategorie() != 205 || (k != 1 && k != 2 && k != 8) || h->DonneDependant(26)) return false;
  if (!(d->DonneNombreLex() & 1)) c->MultipliePoids(89);
  if (!h->DebuteAvecSonMot(false)) c->MultipliePoids(76);
  return true;
}

bool VetoCoocPronomInterrogatifQue(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  if (h->EstCoordinationDeMemeVerbe()) return false;
  // Result category 461 has its own short list: the tests on the subject and on «en» below are
  // skipped, and kinds 4 and 8 are refused.
  if (c->categorieResultat == 461) return k == 1 || k == 2;
  switch (k) {
    case 1:
    case 8:
      return true;
    case 2: {
      SArbre* sujet = h->DonneDependantGauche(295);
      // Both conditions are needed: a subject 1385 separated from the pronoun by another word does
      // not refuse it.
      return !(sujet && EstMotDuNoeud(sujet, 1385) && d->EstImmediatementAvant(sujet, false));
    }
    case 4:
      // An «en» found on the left rules out kind 4.
      if (h->ChercheDependantGaucheRecursif(ArbreEstCategPronomPersonnelEn)) return false;
      c->MultipliePoids(70);
      return true;
    default:
      return false;
  }
}
