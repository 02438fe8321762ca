// Checks of a proper noun (or a noun) apposed to the noun before it
// («le noyau Linux», «la charte Debian», «le président Dupont»): whether the
// pair is blocked, which words may be apposed, and the weighting of the
// apposition. They write only the weight of the attachment under test.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_complements.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_negation_conditions.h"
#include "analyse/predicats_positions_navigation.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/preverifications_services.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_conjonctions.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_noms_propres_casse.h"
#include "mots/predicats_participes_formes_verbales.h"
#include "mots/predicats_petites_classes.h"
#include "mots/predicats_prepositions.h"
#include "mots/predicats_regionalismes_divers.h"
#include "mots/predicats_traits_regions_origines.h"

namespace {

// X's word starts where H's word ends.
bool MotSuit(SArbre* h, SArbre* x) { return h->mot && x->mot && x->mot->DonneDebut() == h->mot->DonneFin(); }

// PenaliseApposition passes this as a callback to find a right dependant of the head that could
// itself be a name; a lowercase common noun doesn't count, a category 68 word does whatever its
// case.
bool EstNomPropreOuNomMajuscule(SArbre* n) {
  return ACategorieDeMot(n, 68) || (ACategorieDeMot(n, 45) && n->MotCommenceParMajuscule());
}

bool EstMotLa370(SArbre* n) { return n->DonneCategorie() == 403 && EstMotDuNoeud(n, 370); }

// Every dependant has relation 25, and that one, if any, has trait 991.
bool EstSansDependantSauf25Trait991(SArbre* n) {
  // A node without links passes, and so does one whose link slots hold no dependant. The first
  // dependant that breaks the condition ends the scan.
  for (int i = 0; i < n->nbLiens; ++i) {
    const LienArbre& l = n->liens[i];
    if (!l.dependant) continue;
    if (l.relation != 25 || !l.dependant->ATrait(991)) return false;
  }
  return true;
}

// Fixes the second argument to null so that the test can be handed to ChercheDansDependantsDroite,
// which takes a predicate of one node.
bool EstComplementNumerique(SArbre* n) { return EstComplementDeNomPropreNumerique(n, nullptr); }

bool EstAdjectif1641Frequent(Mot* m) {
  // The bound is strict: a reading at 77 doesn't count, one at 78 does.
  return m->EstCategorie(51) && m->DonneInfoFlexion(1641) && m->DonnePourcentage() > 77;
}

// Another reading of the node is a frequent preposition (category 4).
bool ArbreALecturePrepositionFrequente(SArbre* n) {
  return n->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstCategorie(4) && EstLectureProbable(m); },
                                     nullptr);
}

// The number of tokens of the node after its own word.
int NbMotsDroite(SArbre* n) { return n->mot ? n->DonneFin() - n->mot->DonneFin() : 0; }

bool EstTitreNomme(SArbre* n) {
  return ((n->ATrait(1183) || n->ATrait(1184)) && n->FinitAvecSonMot(false)) ||
         ArbreEstTrait1247OuTrait1127EtTrait1177(n) || ArbreEstTrait1206OuTrait1207(n);
}

}  // namespace

// Decides whether p may stand in apposition to n, cheapest grounds first: a title without a
// determiner, then the blocking tests, then the position of n, then the admission. With pondere
// the weight may already have been changed by the time false is returned, because the blocking
// tests weigh before their last refusals.
bool ContexteAnalyse::VerifieNomPropreApposeANom(SArbre* n, SArbre* p, bool pondere) {
  if ((ArbreEstTrait1247OuTrait1127EtTrait1177(n) || (ArbreEstTrait1206OuTrait1207(n) && n->ATrait(1247))) &&
      !n->TrouveMotPrecedent(EstCategDeterminant53EtAutres))
    return false;
  if (EstAppositionDeNomPropreBloquee(this, n, p, pondere, true)) return false;
  if (ArbreEstTrait1202(n) || (ArbreEstTrait1206OuTrait1207(n) && n->ATrait(1127))) {
    // For these heads a sentence start, a preceding comma or a bare preposition refuses the pair
    // here; VerifieNomPropreApposeANomNegatif is the route that accepts the start or comma
    // position for heads passing ArbreATraitsNegationOu1202.
    if (ArbreEstDebutOuApresVirgule(n) || n->TrouveMotPrecedent(EstPrepositionDeNonPrecedeeDeDeterminant)) return false;
    if (pondere && !n->TrouveMotPrecedent(EstMotDeterminatif)) MultipliePoids(96);
  }
  return AdmetNomPropreApresNom(this, n, p, pondere);
}

// Counterpart of VerifieNomPropreApposeANom for heads used without a determiner. It passes false
// as the last blocking argument, which skips the tests of step 2 in BloqueAppositionDeNomPropre.
// The blocking call comes before the position test, so with pondere it can alter the weight even
// when the position then refuses the pair.
bool ContexteAnalyse::VerifieNomPropreApposeANomNegatif(SArbre* n, SArbre* p, bool pondere) {
  return ArbreATraitsNegationOu1202(n) && !EstAppositionDeNomPropreBloquee(this, n, p, pondere, false) &&
         (ArbreEstDebutOuApresVirgule(n) || n->TrouveMotPrecedent(EstMotNonDeterminatif)) &&
         AdmetNomPropreApresNom(this, n, p, pondere);
}

// The place-name step of the three-valued setting is left out: no setting
// reaches the parser yet, and its default value is not 3.
bool AdmetNomPropreApresNom(ContexteAnalyse* c, SArbre* n, SArbre* p, bool pondere) {
  // Heuristic of ours: so does a singular noun of a person, which names one («Le docteur Martin et Paul sont
  // venus»: the title's name and «Paul» are coordinated).
  if ((ArbreEstTrait1247OuTrait1127EtTrait1177(n) || n->AInfoFlexion(1645)) && n->DonneNombreLex() == 1 &&
      p->EstCoordinationGenre4Ou8DeNomsPropres())
    return false;
  if (n->EstMotSouEtNombreEgal2()) return false;
  // Heuristic of ours: like a plural «sous», a noun that also reads as a preposition is that preposition
  // before a proper noun («gagné 3 à 1 contre Lyon», not the noun «contre» with «Lyon» in apposition).
  if (n->mot && n->mot->AAutreLectureDeCategorie(4)) return false;
  // This call gives the verdict as well as the weighting, so it is needed even when pondere is
  // false.
  return PenaliseApposition(c, n, p, pondere);
}

// Returns whether the apposition stands, and with pondere also weighs it. The weight is untouched
// when pondere is false, but the verdict can differ between the two modes, since the early
// acceptance on the dependants 150 and 92 is tried only without weighting.
bool PenaliseApposition(ContexteAnalyse* c, SArbre* n, SArbre* p, bool pondere) {
  if (pondere) {
    SArbre* l = p->DonneDependantGauche(151);
    // The three cases form one else-if chain, so the factor 96 is applied at most once here,
    // however many of them hold.
    if ((n->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstAdjectifProbableTrait1003(m); }, nullptr) &&
         !EstMotDuNoeud(n, 894) && !ArbreEstTrait1206OuTrait1207(n) && !n->DoitPrendreMajuscule(false)) ||
        (n->EstTrait1122OuTrait3930EtAutres4() && n->DonneDependantGauche(151) && CommenceLaPhrase(n) &&
         p->TermineLaPhrase(c))) {
      c->MultipliePoids(96);
    } else if (l && !l->ATrait(1003) && l->mot && EstMinusculeAutorisee(l->mot) && n->mot &&
               l->DonneDebut() == n->mot->DonneFin() && (l->DonneGenreLex() & n->DonneGenreLex())) {
      // The gender values are masks: 1 against 3 shares a bit and is weighed, 1 against 2 shares
      // none and is left alone.
      c->MultipliePoids(96);
    } else if (!n->AInfoFlexion(1645) && p->AInfoFlexion(1645) &&
               ((n->AAutreLectureMemeEtendue(
                     [](Mot* m, void*) { return EstCategInterjectionEtPourcentageSup77SaufLectureDouteuse(m); },
                     nullptr) &&
                 CommenceLaPhrase(n)) ||
                (n->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstLectureVerbaleFiltree(m); }, nullptr) &&
                 ArbreEstMotPrecedentCategVirgule(n)))) {
      c->MultipliePoids(96);
    }
  }
  // When n touches p, none of the distance tests below apply and control goes straight to the
  // coordination test.
  if (!n->EstImmediatementAvant(p, false)) {
    bool accepte = false;
    if (pondere) {
      if (n->ChercheDansDependantsDroite(EstNomPropreOuNomMajuscule, true)) c->MultipliePoids(51);
    } else if (n->DependantsTousParmiCodes(false, {150, 92})) {
      SArbre* e = n->DonneDependantDroite(150);
      SArbre* k = n->DonneDependantDroite(92);
      SArbre* i = k ? k->DonneIntroducteur() : nullptr;
      // What the complement's introducer is decides which complement passes: after category 6 both
      // 404 and 389 do, after category 5 only 389. With no complement there is nothing to object
      // to.
      const bool complementAdmis =
          !k || (ACategorieDeMot(i, 6) && (k->DonneCategorie() == 404 || k->DonneCategorie() == 389)) ||
          (ACategorieDeMot(i, 5) && k->DonneCategorie() == 389);
      accepte = (!e || (EstSansDependantSauf25Trait991(e) && !EstMotDuNoeud(e, 33))) && complementAdmis;
    }
    if (accepte) return true;
    SArbre* seul = nullptr;
    // The assignment inside the condition runs only when n has exactly one link, so a non-null
    // result means that this single link is the right dependant 45. With two links the test fails
    // and the distance rules decide.
    if (ArbreEstTrait4094OuTrait1120(n) && n->nbLiens == 1 && (seul = n->DonneDependantDroite(45)) != nullptr)
      return true;
    // A head that opens the sentence and a name that closes it as an independent statement escape
    // the distance rules, provided p has information 1677.
    if (!(CommenceLaPhrase(n) && p->TermineLaPhrase(c) && p->EstEnonceIndependant(c) && p->AInfoFlexion(1677))) {
      // Nine tokens after the head's word are still accepted. If the word ends at 4 and the node
      // at 13, the count is 9 and the search goes on; with the node ending at 14 it is 10 and the
      // pair is refused.
      if (NbMotsDroite(n) > 9 || n->ChercheDansDependantsDroite(ArbreALecturePrepositionFrequente, true)) return false;
      if (!n->AInfoFlexion(1870) && !n->ATrait(1206) && !n->FinitAvecSonMot(true)) {
        SArbre* k = n->DonneDependantDroite(92);
        // A determined complement refuses the pair unless it is fixed to the head. Otherwise the
        // pair survives, and with pondere it takes the factor 76, whether or not there is a
        // complement.
        if (k && !n->EstLienFigeVers(k) && k->EstDetermine()) return false;
        if (pondere) c->MultipliePoids(76);
      }
    }
  }
  if (n->EstCoordination()) return true;
  if (pondere && n->mot) {
    // Looks back for a conjunction, then rightwards from it for another word with the head's
    // lexeme. The test m != ref is essential, since the head's own word would otherwise match
    // itself and each head after such a conjunction would be weighed.
    Mot* conjonction = n->TrouveMotPrecedent(EstCategConjonctionParmi8);
    if (conjonction &&
        conjonction->TrouveMotADroiteSelonMot(
            n->mot, [](Mot* m, Mot* ref) { return m != ref && m->DonneLexie() == ref->DonneLexie(); }, true, false))
      c->MultipliePoids(102);
  }
  return true;
}

// True means refused. The apposed node comes first and the head second, the reverse of the
// neighbouring functions, so check the order at each call. The steps depend on their order: the
// two early returns of false accept the pair and skip every later refusal.
bool EstNomPropreNonApposable(ContexteAnalyse* c, SArbre* p, SArbre* n, bool pondere) {
  if (!p->mot || !n->mot) return true;
  Mot* mp = p->mot;
  // 1, 2
  if (p->AInfoFlexion(1674) && ArbreEstTrait1206OuTrait1207(n)) return false;
  if (p->DonneCategorie() == 83 && (p->DonneDependantDroite(212) || !n->ATrait(372))) return true;
  // 3, 4
  if (p->ATrait(1178)) return true;
  if ((EstMotDuNoeud(n, 1081) || EstMotDuNoeud(n, 1180)) &&
      (EstMotDuNoeud(p, 1124) ||
       p->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstMotFixe(1124); }, nullptr)))
    return true;
  // 5
  if (SArbre* l = p->DonneDependantGauche(151)) {
    // A left dependant 151 must touch p, and its word must either fail EstMinusculeAutorisee or be
    // word 217.
    if ((l->mot && EstMinusculeAutorisee(l->mot) && !EstMotDuNoeud(l, 217)) || !l->EstImmediatementAvant(p, false))
      return true;
  }
  // 6
  if (SArbre* e = p->DonneDependantDroite(150)) {
    if (!e->ATrait(1417) && !e->ATrait(2151) && !e->ATrait(996)) return true;
  }
  // 7
  if (SArbre* k = p->DonneDependantDroite(92)) {
    if (!k->EstSansMarquesAppariees()) return true;
    // The weight changes here although a later step may still refuse the pair; a caller that
    // weighs must not read a changed weight as acceptance.
    if (pondere) c->MultipliePoids(102);
  }
  // 8
  if (mp->DonneOrigine() != 0 && p->AAutreLectureMemeEtendue(
                                     [](Mot* m, void*) {
                                       // A reading of origin 0 and state 0 as a noun or proper
                                       // noun takes precedence over the present reading, whose
                                       // origin is not 0.
                                       return (m->EstCategorie(45) || m->EstCategorie(68)) && m->DonneOrigine() == 0 &&
                                              m->DonneEtat() == 0;
                                     },
                                     nullptr))
    return true;
  // 9
  if (p->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstCategParticipePasse208SaufOrigine1A5(m); }, nullptr)) {
    // The number is tested as a bit, so 1 and 3 pass and 2 fails.
    if (p->AInfoFlexion(1783) && n->AInfoFlexion(1645) && (n->DonneNombreLex() & 1) && mp->CommenceParMajuscule() &&
        !mp->EstCategorie(68))
      return false;
    if (!p->DonneDependantDroite(212) && !p->EstCoordination() && !EstTitreNomme(n)) return true;
  }
  // 10
  if (p->MotADrapeauMorpho4(false) && !p->DonneDependantGauche(242)) return true;
  if (mp->EstSymbole() && !mp->ATrait(1415)) return true;
  if (mp->EstCategorie(45) && EstMinusculeAutorisee(mp)) return true;
  // 11
  if (p->DonneDependantDroite(43) || p->DonneDependantDroite(271) || p->DonneDependantDroite(225) ||
      p->DonneDependantDroite(215))
    return true;
  if (p->AAutreLectureMemeEtendue(
          [](Mot* m, void*) { return m->EstCategorie(71) || m->EstCategorie(69) || m->EstCategorie(70); }, nullptr))
    return true;
  if (p->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstAdjectif1641Frequent(m); }, nullptr) &&
      !ArbreATraitsNegationOu1202(n))
    return true;
  if (mp->EstCategorie(45)) {
    SArbre* k = p->DonneDependantDroite(94);
    if (k && k->DonneCategorie() == 405) return true;
  }
  if (n->ATrait(1183) && p->EstCoordinationGenre1()) return true;
  // 12
  const bool saintSuivi =
      mp->EstMotFixe(1260) &&
      mp->TrouveMotADroite([](Mot* m) { return m->CommenceParMajuscule() && m->EstDrapeauMorpho4(); }, true, false);
  return saintSuivi || p->ATrait(996);
}

// Judges mostly the head and takes no context, so it cannot touch the weight. The flag a governs
// only the reading and capital tests of step 2.
bool BloqueAppositionDeNomPropre(SArbre* h, SArbre* x, bool a) {
  // 1, 2
  if (h->ATrait(3544)) return true;
  if (a) {
    if (h->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstTrait1177EtAbreviation(m); }, nullptr)) return true;
    // A capitalised singular person noun is a title before its name («le
    // Docteur Lefèvre», «le Dr Lefèvre»), an acronym's capitals are its own
    // («la SARL Durand»).
    const bool titreOuSigle = (h->AInfoFlexion(1645) && (h->DonneNombreLex() & 1)) || h->ATrait(345);
    if (h->FinitAvecSonMot(false) && h->mot &&
        ((h->MotCommenceParMajuscule() && !titreOuSigle) ||
         (h->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstInfoFlexion1783Probable(m); }, nullptr) &&
          !ArbreEstTrait1206OuTrait1207(h)) ||
         (h->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstCategorie(68) && m->ATrait(1210); }, nullptr) &&
          h->TrouveMotPrecedent(EstInfoFlexion1783Probable))))
      return true;
  }
  // 3
  if (h->DonneDependantGauche(317) || h->DonneDependant(199) || h->EstNomAvecDependant215(false)) return true;
  // 4
  if (SArbre* r = h->DonneDependantDroite(92)) {
    if (r->DonneCategorie() == 405 || ArbreATraitsNegationOu1202(r)) return true;
    // A complement that ends exactly where x begins is the nearer host for the name, so the head
    // is refused.
    if ((ACategorieDeMot(r, 68) || EstMotDuNoeud(r, 489)) && MotSuit(r, x)) return true;
    if (EstMotDuNoeud(r, 1287) && !h->EstLienFigeVers(r)) {
      SArbre* e = r->DonneDependantDroite(150);
      if (e && !r->EstLienFigeVers(e)) return true;
    }
  }
  // 5
  if (h->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstAdjectifProbableTrait1003(m); }, nullptr) &&
      !EstMotDuNoeud(h, 894) && h->FinitAvecSonMot(false))
    return true;
  // 6
  if (SArbre* e = h->DonneDependantDroite(150)) {
    if (!EstSansDependantSauf25Trait991(e)) return true;
    // Gender and number must equal 1 exactly, so an ambiguous value such as 3 doesn't match. The
    // three words must also follow one another without a gap.
    if ((EstMotDuNoeud(e, 237) || (EstMotDuNoeud(e, 236) && e->mot->EstOrigineEntre1Et5(false))) &&
        e->DonneGenreLex() == 1 && e->DonneNombreLex() == 1 && x->mot && x->mot->ATraitsLexicaux(MasqueTrait(20)) &&
        MotSuit(h, e) && MotSuit(e, x))
      return true;
  }
  // 7
  if (SArbre* k = h->DonneDependantDroite(94); k && k->DonneCategorie() == 405) return true;
  // 8
  if (h->ATrait(1183)) {
    // The two tests exclude each other: the first needs a head that extends beyond its word, the
    // second a head that ends with it.
    if (!h->FinitAvecSonMot(false) && ACategorieDeMot(x, 45) && x->ATrait(996)) return true;
    if (h->FinitAvecSonMot(false) && x->ChercheDansDependantsDroite(EstComplementNumerique, true)) return true;
  }
  // 9
  if (h->ChercheDansDependantsDroite(EstMotLa370, true)) return true;
  // 11, 12
  if (ACategorieDeMot(h, 76)) return true;
  if (h->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstCategorie(76); }, nullptr)) return true;
  // The right core may be null, which the lambda tests before reading it.
  SArbre* noyau = h->DonneNoyauDroit();
  auto estFeu = [](SArbre* n) {
    return n && ACategorieDeMot(n, 45) &&
           n->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstMotFixe(93); }, nullptr);
  };
  return (estFeu(h) || estFeu(noyau)) && x->AInfoFlexion(1645);
}

// The exemptions for a proper noun come first and override every block below. The flags cross
// over: a becomes pondere in EstNomPropreNonApposable, while b becomes the flag a of
// BloqueAppositionDeNomPropre.
bool EstAppositionDeNomPropreBloquee(ContexteAnalyse* c, SArbre* h, SArbre* x, bool a, bool b) {
  if (ACategorieDeMot(x, 68)) {
    if (h->mot && h->mot->ATraitEtendu(x->mot, 274) && MotSuit(h, x)) return false;
    if (x->ATrait(345)) return false;
  }
  // The cast to Coordonnant is reached only after EstCoordination has answered true, so keep that
  // order.
  if (EstMotDuNoeud(h, 5) && DonneNombreMotVariable(h) == 2 && !x->EstCoordinationGenre4() &&
      !(x->EstCoordination() && static_cast<Coordonnant*>(x)->GenreCoordination == 2))
    return true;
  if (BloqueAppositionDeNomPropre(h, x, b)) return true;
  // Runs last because it may weigh: a blocked head leaves the weight as it was.
  return EstNomPropreNonApposable(c, x, h, a);
}
