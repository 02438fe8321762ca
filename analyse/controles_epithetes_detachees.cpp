// The checks of a detached epithet placed before or after its verb (relation
// 152) and the test of an adjective's qualifying traits that the epithet
// rules share.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_complements.h"
#include "analyse/controles_complements_verbe.h"
#include "analyse/controles_epithetes.h"
#include "analyse/coocs_partages.h"
#include "analyse/coordonnant.h"
#include "analyse/participe_accorde.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_expressions_quantite.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/preverifications_services.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_adverbes_negation.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_regionalismes_divers.h"
#include "verifications/accord.h"

namespace {

constexpr NoMotFixe kPire = 181;
constexpr NoMotFixe kDesoler = 1637;

// A group of category 366 completed (relation 91) by a 491 of trait 1290.
bool AComplement91Trait1290(SArbre* a) {
  if (a->DonneCategorie() != 366) return false;
  SArbre* d = a->DonneDependantDroite(91);
  return d && d->DonneCategorie() == 491 && d->ATrait(1290);
}

bool EstAdverbeTrait1052(Mot* m, void*) { return m->EstCategorie(35) && m->ATrait(1052); }
bool EstInterjection(Mot* m, void*) { return m->EstCategorie(1); }
bool EstAdverbeProbableDeManiere(Mot* m, void*) {
  return EstCategAdverbe35EtPourcentageSup77SaufLectureDouteuse(m) &&
         (m->ATrait(1053) || m->ATrait(1010) || m->ATrait(1036));
}
bool EstLectureBonHautOuVite(Mot* m, void*) { return m->EstMotFixe(307) || m->EstMotFixe(361) || m->EstMotFixe(442); }
bool EstLectureNomProbable(Mot* m, void*) { return EstNomProbable(m); }
bool EstMotMoment(Mot* m) { return m->EstMotFixe(1106); }
bool EstMasculinSingulier1064(Mot* m) { return m->ATrait(1064) && m->DonneGenre() == 1 && m->DonneNombre() == 1; }
bool EstMotQuelconque(Mot*) { return true; }

// «un moment donné»: a singular participle of «donner» after «moment», itself
// after (directly or across one word) a masculine singular word of trait 1064.
bool EstDonnerParticipeSingulierPrecede(SArbre* a) {
  if (!EstMotDuNoeud(a, 1646) || !ACategorieDeMot(a, 208) || a->DonneNombreLex() != 1) return false;
  Mot* moment = a->TrouveMotPrecedent(EstMotMoment);
  if (!moment) return false;
  if (moment->TrouveMotAGauche(EstMasculinSingulier1064, false, false)) return true;
  Mot* entre = moment->TrouveMotAGauche(EstMotQuelconque, false, false);
  return entre && entre->TrouveMotAGauche(EstMasculinSingulier1064, false, false);
}

// The adjective starts after the other node's word and agrees with it in
// gender (TesteMotHorsParticipeA) or number (TesteMotHorsParticipeB).
bool EstAccordeApres(SArbre* a, SArbre* o) {
  if (!a || !o || !o->mot || a->DonneDebut() < o->mot->DonneFin()) return false;
  return (TesteMotHorsParticipeA(a) && a->DonneGenreLex() == o->DonneGenreLex()) ||
         (TesteMotHorsParticipeB(a) && a->DonneNombreLex() == o->DonneNombreLex());
}

}  // namespace

// «parler» read as an infinitive whose only dependant is an adverb in «-ment» before it.
bool EstParlerInfinitifAvecAdverbeMent(SArbre* a) {
  if (!a->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstMotFixe(1749) && m->DonneModes() == 32; }, nullptr))
    return false;
  SArbre* d = nullptr;
  if (!a->DonneDependantExclusif(25, &d, true) || !d || !d->mot) return false;
  return a->DonneDebut() >= d->mot->DonneFin() && d->EstAdverbeEnMent() && d->EstSansDependantPropre(true);
}

bool EstAdjectifAttributExclu(SArbre* a) {
  if (ACategorieDeMot(a, 208)) return false;
  return a->ATrait(1003) || a->ATrait(1002) || a->ATrait(3836);
}

bool ContexteAnalyse::EstAdjectifExcluOuIncomplet(SArbre* a) {
  return ACategorieDeMot(a, 51) && (EstAdjectifAttributExclu(a) || !EstAdjectifDeTraitsQualifiants(this, a));
}

bool SArbre::EstLectureDouteuseNominale() {
  SArbre* x = this;
  return ArbreEstLectureDouteuse(x) && x->AAutreLectureMemeEtendue(EstLectureNomProbable, nullptr);
}

bool ContexteAnalyse::EstAdjectifNonDetachable(SArbre* a, bool postpose) {
  ContexteAnalyse* c = this;
  const bool marques = !a->EstSansMarquesAppariees();
  if (!a->EstEnonceIndependant(c) && marques && !a->EstMotPrecedentPredicat()) return true;
  if (EstMotDuNoeud(a, 103) || EstMotDuNoeud(a, 1553) || EstMotDuNoeud(a, 182) || a->ATrait(1417) || a->ATrait(2151) ||
      ArbreEstTrait1002OuTrait3836(a) || a->EstLectureDouteuseNominale())
    return true;
  if (a->AAutreLectureMemeEtendue(EstAdverbeProbableDeManiere, nullptr) && (a->DonneGenreLex() & 1) &&
      (a->DonneNombreLex() & 1) && a->EstSansDependantPropre(true))
    return true;
  if (a->ATrait(1004) && !a->EstMotCommeTelOuEnTantQueTel()) return true;
  if ((EstMotDuNoeud(a, 237) || EstMotDuNoeud(a, 236) || EstMotDuNoeud(a, 241)) && a->FinitAvecSonMot(false))
    return true;
  if (a->EstNecessaireOuPossibleAvecSiLie() || (EstDonnerParticipeSingulierPrecede(a) && !a->ATraitSyntaxique(21)))
    return true;
  if (EstMotDuNoeud(a, 39)) {
    SArbre* si = a->DonneDependantGauche(20);
    SArbre* complement = a->DonneDependantDroite(261);
    if (EstMotDuNoeud(si, 420) && complement && complement->DonneCategorie() == 468) return true;
  }
  if (EstMotDuNoeud(a->DonneDependantGauche(25), 313)) {
    if (ACategorieDeMot(a, 208)) return true;
    if (!EstAdjectifExcluOuIncomplet(a)) return true;
  }
  if (!postpose || marques) return false;
  SArbre* membre = a;
  if (a->DonneCategorie() == 354 && a->EstCoordination())
    membre = static_cast<Coordonnant*>(a)->DonnePremierMembreSimple();
  if (membre && ACategorieDeMot(membre, 208) && membre->mot->EstOrigine1()) {
    if (membre->TrouveMotPrecedent(EstTrait2042)) return true;
    c->DivisePoidsParDeux();
  }
  if (EstAccordeApres(a, a->DonneDependantGauche(292))) return true;
  if (EstMotDuNoeud(a, 49)) return true;
  return EstMotDuNoeud(a, 94) && a->nbLiens == 0;
}

bool ContexteAnalyse::VerifieAdjectifDetache(SArbre* a, bool postpose) {
  if ((ACategorieDeMot(a, 51) || ACategorieDeMot(a, 208)) && EstAdjectifNonDetachable(a, postpose)) return false;
  if (EstParlerInfinitifAvecAdverbeMent(a)) {
    DivisePoidsParQuatre();
    return true;
  }
  if ((a->AAutreLectureMemeEtendue(EstAdverbeTrait1052, nullptr) && !ArbreEstMotSuivantCategVirgule(a)) ||
      (a->mot && a->mot->EstOrigineEntre1Et5(false) && a->AAutreLectureMemeEtendue(EstInterjection, nullptr) &&
       CommenceLaPhrase(a))) {
    MultipliePoids(89);
    return true;
  }
  if (EstMotDuNoeud(a, 39)) {
    DivisePoidsParDeux();
    return true;
  }
  if (a->AAutreLectureMemeEtendue(EstLectureBonHautOuVite, nullptr)) return false;
  if (EstMotDuNoeud(a, 1837) && a->DonneGenreLex() == 1 && a->DonneNombreLex() == 1) {
    DivisePoidsParQuatre();
    return true;
  }
  if (a->EstMotPendantAdjEtGenreEgal1EtNombreEgal1())
    return a->EstEnonceIndependant(this) && a->DependantsTousParmiCodes(true, {25, 20, 234});
  if (EstMotDuNoeud(a, 1643) && a->EstSansDependantPropre(true)) return false;
  if (a->ATrait(1003) && !ACategorieDeMot(a, 71)) return false;
  return PenaliseAdjectifPrepositionnel(a, 152);
}
// An adjective that needs a complement qualifies once it has it, or alone at
// the end of the sentence; one of traits 983-986 never does.
bool EstAdjectifDeTraitsQualifiants(ContexteAnalyse* contexte, SArbre* adjectif) {
  if (ATrait981Ou982Ou990(adjectif))
    return adjectif->DonneDependantDroite(89) || adjectif->DonneDependantDroite(91) ||
           (ArbreSansVoisinCompatible(adjectif) && adjectif->TermineLaPhrase(contexte));
  return !(adjectif->ATrait(983) || adjectif->ATrait(984) || adjectif->ATrait(985) || adjectif->ATrait(986));
}

bool EstAdjectifDeTraitsQualifiants(SArbre* adjectif) { return EstAdjectifDeTraitsQualifiants(nullptr, adjectif); }

bool ContexteAnalyse::EstEpitheteDetacheeExclue(SArbre* tete, SArbre* epithete, bool) {
  if (ACategorieDeMot(epithete, 51) && !EstAdjectifDeTraitsQualifiants(this, epithete)) return true;
  if (!VerifieAdjectifDetache(epithete, false)) return true;
  if (epithete->DonneCategorie() == 366 && !EstGroupe366AvecDependant91(epithete)) return true;
  if (!EstMotDuNoeud(epithete, kPire) || !epithete->EstSansDependantPropre(true))
    return EstVerbeSansComplementDetache(this, tete, epithete);
  return true;
}

bool ContexteAnalyse::PenaliseEpitheteDetacheeAnteposee(SArbre* verbe, SArbre* epithete) {
  if (epithete->EstAdjectifAvecComplement()) MultipliePoids(96);
  if (AComplement91Trait1290(epithete)) MultipliePoids(89);
  if (verbe->DonneDependantGauche(62) || EstMotDuNoeud(epithete, kDesoler)) MultipliePoids(108);
  return true;
}

// ---- A detached epithet after its verb -------------------------------------------------------------

namespace {

bool EstNomProbableMemeEtendue(Mot* m, void*) { return EstNomProbableSaufOrigine1A5(m); }
bool EstVerbeMode16MemeEtendue(Mot* m, void*) { return EstVerbeOuAuxiliaireModeTempsBit16(m); }
bool EstVerbeMode16EcritMemeEtendue(Mot* m, void*) { return EstVerbeOuAuxiliaire206EtModesBit16SaufOrigine1A5(m); }
bool EstLectureParticipe(Mot* m, void*) { return m->EstCategorie(208) || m->EstCategorie(205); }
bool EstLectureParticipe205(Mot* m, void*) { return m->EstCategorie(205); }
bool EstLectureNom(Mot* m, void*) { return m->EstCategorie(45); }
bool EstLectureAdjectifOuParticipe(Mot* m, void*) { return m->EstCategorie(51) || m->EstCategorie(208); }
bool EstPronom148(Mot* m) { return m->EstCategorie(148); }

// Adjacency of a node and a dependant of it, by the node's head word (a
// node's span holds its dependants): d ends where n's word starts; n's word
// ends where d starts.
bool EstJusteAvantLeMot(SArbre* d, SArbre* n) { return d && n->mot && d->DonneFin() == n->mot->DonneDebut(); }
bool EstJusteApresLeMot(SArbre* n, SArbre* d) { return d && n->mot && n->mot->DonneFin() == d->DonneDebut(); }

bool EstMotParmi(SArbre* n, std::initializer_list<NoMotFixe> mots) {
  for (NoMotFixe f : mots)
    if (EstMotDuNoeud(n, f)) return true;
  return false;
}

bool EstVerbeAttributif(SArbre* n) {
  return EstMotParmi(n, {MotFixeEtreV, MotFixeParaitre, MotFixeSembler, MotFixeRester});
}

// «nous» or «vous» as a group of category 390 or 406, or 436 after «pour».
bool EstGroupeIntroduitNousVous(SArbre* x) {
  const std::uint16_t k = x->DonneCategorie();
  if (k != 390 && k != 406 && !(k == 436 && x->IntroducteurEstMot(MotFixePourPrep))) return false;
  return (ArbreEstMotNousPronPers1397OuNsPronPers1399(x) || ArbreEstMotVousPronPers1404OuVsPronPers1406(x)) &&
         x->DependantsTousParmiCodes(true, {245, 249, 244});
}

// X, a noun or proper noun, and Y an undetermined noun, adjective or participle.
bool EstNomAvecQualifiantNonDetermine(SArbre* x, SArbre* y) {
  return (ACategorieDeMot(x, 45) || ACategorieDeMot(x, 68)) && !y->EstDetermine() &&
         (ACategorieDeMot(y, 45) || ACategorieDeMot(y, 51) || ACategorieDeMot(y, 208) ||
          y->AAutreLectureMemeEtendue(EstLectureAdjectifOuParticipe, nullptr));
}

// Heuristic of ours: a participle that agrees with the subject and not with
// the noun just before it, after a verb without a direct object, shows the
// subject's agreement as well as a marked form («il est revenu de sa
// promenade fatigué»): no reader takes it for that noun's epithet.
bool EstAccordAuSujetContreLeNom(SArbre* v, SArbre* a, SArbre* s) {
  if (!s || v->DonneDependant(81)) return false;
  const std::uint8_t g = a->DonneGenreLex(), n = a->DonneNombreLex();
  if (!(g & s->DonneGenreSem()) || !(n & s->DonneNombreSem())) return false;
  const Mot* nom = a->TrouveMotPrecedent([](Mot* m) { return m->EstCategorie(45); });
  return nom && (!(nom->DonneGenre() & g) || !(nom->DonneNombre() & n));
}

}  // namespace

bool ContexteAnalyse::EpitheteEnDesaccordAvecSujet(SArbre* a, SArbre* s) {
  if (!a || !s) return false;
  const std::uint16_t k = a->DonneCategorie();
  if (!EstCategorieDansGroupe(k, 631) || k == 746) return false;
  std::uint8_t g = 1, n = 1;
  if (!s->EstVerbe() && !s->DonneGenreNombreRetenus(this, &g, &n)) {
    g = s->DonneGenreLex();
    n = s->DonneNombreLex();
  }
  // A noun of both genders has the one its determiner marks («Le médecin»).
  if (g == 3) g = GenreDAccordDuNom(s, true);
  return !(a->DonneGenreLex() & g) || !(a->DonneNombreLex() & n);
}

bool SArbre::EstParticipePasseMarque() { return mot && mot->EstCategorie(208) && TesteLexieVerbale(mot); }

// Flattened: the checks of this file make one frame.
[[gnu::flatten]] bool ContexteAnalyse::VerifieEpitheteDetachee(SArbre* v, SArbre* a, SArbre* s) {
  // An admitted adjective is no detached epithet of a verb with an object
  // that it may qualify instead («Il me laisse tranquille.», «Laisse-moi
  // tranquille.»).
  const bool objet = v->DonneDependant(81) || v->DonneDependant(84);
  // «seul» agreeing with the subject qualifies it past the object too.
  const bool seulDuSujet = EstSeulAccordeAuSujet(a, s);
  const bool admis = (EstNoeudOuMembreAdmis(a) && !(objet && ACategorieDeMot(a, 51) && !seulDuSujet)) ||
                     (a->DonneCategorie() == 520 && s && ArbreEstPluriel(s));
  const bool sansMarques = a->EstSansMarquesAppariees();
  const std::uint16_t k = a->DonneCategorie();
  // A participle that shows the subject's agreement (feminine or plural),
  // after a verb that calls for no infinitive, is detached from it («ils sont
  // rentrés de l'école fatigués», «elle est revenue du travail épuisée»).
  const bool accordeAuSujet = k == 208 && !EstVerbeAppelantInfinitif(v->mot) &&
                              (EstAccordVisibleAvecSujet(a->DonneGenreLex(), a->DonneNombreLex(), s) ||
                               EstAccordAuSujetContreLeNom(v, a, s));
  // 1.-3.
  if (!admis && !EvalueProposition(v, nullptr, false)) MultipliePoids(115);
  SArbre* d57 = nullptr;
  if (a->ATrait(4161) && a->DonneDependantExclusif(57, &d57, false) && d57 && d57->DonneCategorie() == 344) return true;
  if (k == 696) {
    if (a->AAutreLectureMemeEtendue(EstNomProbableMemeEtendue, nullptr)) DivisePoidsParDeux();
    return !((EstMotDuNoeud(a, MotFixePromettre) && a->DonneGenreLex() == 1) || a->ATrait(1290));
  }
  // 4. Without commas around it.
  if (sansMarques) {
    // Heuristic of ours: a bare adjective right after the verb «avoir» is a
    // mistyped «être» rather, even one of the subject's state («Mon frère ai
    // content»), which step 12 would accept at once; «seul» is an adverb
    // there («il a seul le droit»).
    if (EstMotDuNoeud(v, MotFixeAvoir) && ACategorieDeMot(a, 51) && !EstMotDuNoeud(a, MotFixeSeulAdj) &&
        v->EstImmediatementAvant(a, false))
      return false;
    if ((marquesCoocs[0] & 0x204) || EstMotDuNoeud(v, MotFixeSavoir) || ArbreEstSerrerConjugueSansCooc(v)) {
      if (!admis || v->ATrait(2658) || v->ATrait(2662))
        DivisePoidsParDeux();
      else
        MultipliePoids(108);
    }
    SArbre* d81 = v->DonneDependantGauche(81);
    if (((EstMotDuNoeud(v, MotFixeFaireV) && d81 && ACategorieDeMot(d81, 108)) ||
         EstMotDuNoeud(v, MotFixeFaillirV1677)) &&
        !v->DonneDependantDroite(83))
      return false;
    if (EstAccordeApres(a, v->DonneDependantDroite(292))) return false;
    if (k == 208) {
      SArbre* d25 = a->DonneDependantGauche(25);
      if (EstMotDuNoeud(d25, MotFixeSoitAdv) && EstJusteAvantLeMot(d25, a)) return false;
      if (ArbreEstSuivreConjugueSingulier(v) || ArbreEstSerrerConjugueSansCooc(v)) return false;
    }
  }
  // 5.-6.
  if (AComplement91Trait1290(a)) MultipliePoids(89);
  if (a->EstAdjectifAvecComplement()) MultipliePoids(96);
  // 7. A word that may also be an infinitive.
  if (a->AAutreLectureMemeEtendue(EstVerbeMode16MemeEtendue, nullptr)) {
    SArbre* d276 = a->DonneDependantGauche(276);
    SArbre* d161 = a->DonneDependantGauche(161);
    if (k != 269 || ((!ACategorieDeMot(a, 208) || !(d276 && d276->ATrait(1035))) &&
                     (!d161 || !(ACategorieDeMot(d161, 167) || ACategorieDeMot(d161, 157))))) {
      SArbre* d32 = nullptr;
      if ((!a->ATrait(3687) || !a->DonneDependantExclusif(32, &d32, false) || !d32 ||
           (d32->mot && d32->mot->EstOrigineEntre1Et5(false))) &&
          !a->EstEnonceIndependant(this)) {
        if (EstMotDuNoeud(a, MotFixeComparer) && a->DonneDependantDroite(84)) {
          SArbre* d = v->DonneDependant(50);
          if (!d) d = v->DonneDependant(51);
          if (d && a->DonneDebut() == d->DonneFin()) return true;
        }
        if (v->EstImmediatementAvant(a, false) ||
            (a->DependantsGaucheTousParmiCodes(false, {25}) && v->mot && a->DonneDebut() == v->mot->DonneFin())) {
          if (!EstMotDuNoeud(v, MotFixePartir) && !EstMotDuNoeud(v, MotFixeVenir) && v->ATrait(2042) &&
              !v->DonneDependantGauche(81) && ACategorieDeMot(a, 208) && !TesteMotHorsParticipeA(a) &&
              !TesteMotHorsParticipeB(a)) {
            if ((a->DonneNombreLex() & 1) && (a->DonneGenreLex() & 1)) return false;
            if (EstMotParmi(
                    v, {MotFixeDevoirV, MotFixeFaireV, MotFixePouvoir, MotFixeSavoir, MotFixeVoir, MotFixeVouloir}))
              return false;
            MultipliePoids(83);
          }
        }
        // Such a participle is no confused infinitive when only a proposed
        // reading makes it one. Heuristic of ours: nor is a participle of
        // feeling with its «de» complement (trait 381, relation 88), which
        // the infinitive would take as its object («ils sont rentrés fatigué
        // du voyage»: «fatigués», not «fatiguer»), whatever its agreement.
        const bool proposeSeul = !a->AAutreLectureMemeEtendue(EstVerbeMode16EcritMemeEtendue, nullptr);
        const bool avecSonComplementDe = a->ATrait(381) && a->DonneDependantDroite(88);
        if (!v->ATrait(2662) && !((accordeAuSujet || avecSonComplementDe) && proposeSeul)) MultipliePoids(96);
      }
    }
  }
  // 8.-11.
  if ((EstCategorieDansGroupe(k, 637) && k == 73) ||
      (v->ATrait(2658) && !v->ATrait(2654) && sansMarques && !v->ACoocDrapeau(516)))
    MultipliePoids(108);
  if (a->DonneDependantGauche(78) && v->DonneNombreLex() == 1) MultipliePoids(102);
  if (k == 51 && a->AAutreLectureMemeEtendue(EstLectureParticipe, nullptr)) {
    if (sansMarques && EstVerbeAttributif(v->DonneNoyauDroit())) return false;
    if (a->EstEnonceIndependant(this))
      MultipliePoids(96);
    else
      DivisePoidsParDeux();
  }
  if (EstMotDuNoeud(a, MotFixeBienAdj) && a->ATraitSyntaxique(21)) {
    SArbre* l = a->DonneDependantGauche(20);
    if (EstMotDuNoeud(l, MotFixeSiAdvCorrel) && EstJusteAvantLeMot(l, a)) {
      SArbre* o = a->DonneDependantDroite(261);
      if (o && o->DonneCategorie() == 468) o = o->DonneDependantGauche(103);
      if (EstJusteApresLeMot(a, o)) DivisePoidsParDeux();
    }
  }
  // 12. An epithet that ends with its word. A coordination is asked member
  // by member here: the group's closing comma of the detachment does not count.
  const bool finit = a->SArbre::FinitAvecSonMot(false);
  if (finit) {
    if (sansMarques && !v->ATrait(2662)) {
      if (admis) {
        // So is «seul» agreeing with a subject of both genders («nous avons fini le travail seuls»): heuristic of ours.
        if (seulDuSujet ||
            (s && s->DonneGenreLex() == a->DonneGenreLex() && s->DonneNombreLex() == a->DonneNombreLex()))
          return true;
        if (a->DonneDependantGauche(32)) return true;
        // Past a complement, a participle showing the subject's agreement is
        // not lowered, as an unadmitted one is not («rentrés de l'école
        // déguisés», «arrivées à la fête déguisées»).
        if (accordeAuSujet) {
        } else if (ACategorieDeMot(v->DonneNoyauDroit(), 45)) {
          if (!v->ATrait(3520) || !a->ATrait(3466)) MultipliePoids(108);
        } else if (!v->FinitAvecSonMot(false)) {
          MultipliePoids(115);
        }
      } else {
        if (a->EstParticipePasseFaible()) return false;
        SArbre* d25 = a->DonneDependantGauche(25);
        if (EstCategorieDansGroupe(k, 631) && EstMotDuNoeud(d25, MotFixeDePlus) && EstJusteAvantLeMot(d25, a))
          return false;
        if (k != 236) {
          if (ACategorieDeMot(a, 208) && a->EstParticipePasseMarque() && a->DebuteAvecSonMot(false) &&
              v->TrouveDependantDroiteDonnant(EstGroupeIntroduitNousVous, false))
            return false;
          if (!accordeAuSujet) DivisePoidsParQuatre();
        }
      }
    } else if (sansMarques) {
      if (!v->FinitAvecSonMot(false) &&
          (!v->DependantsDroiteTousParmiCodes(false, {295}) || !s || s->DonneCategorie() != 113) && !admis)
        DivisePoidsParDeux();
    } else {
      if (v->ModifieursTrait3845Correspondants(a)) return false;
      if (!admis || (!a->DonneDependantGauche(25) && !a->DonneDependantGauche(32))) MultipliePoids(96);
    }
  }
  // 13.-14. An epithet that goes on past its word.
  if (!finit && sansMarques) {
    if (k == 208) {
      if (a->EstParticipePasseMarque()) {
        if (v->DonneCoocsSelon(7, 2525, 1) && a->mot && v->mot && a->mot->DonneDebut() >= v->mot->DonneFin()) {
          if (a->mot->EstOrigineEntre1Et5(true)) return false;
          // After a verb that does not call for an infinitive, a participle
          // agreeing with the subject is no confused one («elle revient
          // épuisée du travail»), nor is an admitted participle of dress or
          // posture without an object («venez habillés en rouge»).
          if (!v->ATrait(2662) && !accordeAuSujet && !(admis && !a->DonneDependant(81))) DivisePoidsParQuatre();
        }
      } else {
        MultipliePoids(83);
      }
    }
    if (!v->FinitAvecSonMot(false) && k != 236 && !admis) {
      SArbre* p = v->DonneDependantDroite(292);
      const bool encadre = p && p->DonneDependantGauche(322) && p->DonneDependantDroite(321) && v->mot &&
                           p->DonneDebut() == v->mot->DonneFin() && p->DonneFin() == a->DonneDebut();
      if (!encadre && !(v->ATraitSyntaxique(1) && k == 351)) DivisePoidsParQuatre();
    } else if (k != 208 && k != 236 && !admis && !v->ATrait(2662)) {
      // Its complement makes the group no likelier to be detached than the
      // bare word, which step 12 lowers: right after the verb it is lowered
      // too, below the attribute that the same words make for a copula
      // («tout le monde était content de le revoir»).
      MultipliePoids(96);
    }
  }
  if (!finit && !sansMarques && k == 520 && !v->FinitAvecSonMot(false)) {
    SArbre* l = a->DonneDependantDroite(304);
    SArbre* m = v->EstVerbe() ? v->DonneDependant(295) : v;
    if (l && !ACategorieDeMot(l, 185) && m && !(m->AInfoFlexion(1645) && l->AInfoFlexion(1645))) {
      if (!m->AInfoFlexion(1511) || !l->AInfoFlexion(1511)) DivisePoidsParDeux();
    }
  }
  // 15. After «avoir».
  if (EstMotDuNoeud(v, MotFixeAvoir)) {
    if ((ACategorieDeMot(a, 208) || a->ATrait(987)) && !a->EstEnonceIndependant(this)) return false;
    DivisePoidsParDeux();
  }
  // 16. Gender and number against the subject's.
  if (EpitheteEnDesaccordAvecSujet(a, s)) {
    if (a->AAutreLectureMemeEtendue(EstLectureParticipe205, nullptr) && v->DonneDependantGauche(52) &&
        a->ATraitSyntaxique(21) && v->mot && (v->DonneNombreAccordMot() & a->DonneNombreLex()) &&
        (v->DonneGenreAccordMot() & a->DonneGenreLex()) && v->FinitAvecSonMot(false))
      return false;
    MultipliePoids(102);
    SArbre* a25 = a->DonneDependantGauche(25);
    SArbre* v64 = v->DonneDependantGauche(64);
    if (a25 && v64 && a25->mot && v64->mot && a25->DonneNoMotTete() == v64->DonneNoMotTete()) return false;
    if (v->AAutreLectureMemeEtendue(EstLectureNom, nullptr) && v->mot &&
        v->mot->TrouveMotAGauche(EstPronom148, false, false))
      return false;
  }
  // 17. A coordination after a verb with trait 2658.
  if (v->ATrait(2658) && a->EstCoordination()) {
    SArbre* m = v->DonneDependantDroite(50);
    if (!m) m = v->DonneDependantDroite(51);
    if (!m) return true;
    if (a->DonneDebut() == m->DonneFin() && !EstNomAvecQualifiantNonDetermine(m, a)) DivisePoidsParDeux();
  }
  return true;
}
