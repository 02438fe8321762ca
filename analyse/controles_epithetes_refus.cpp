// Refusal tests of the epithet relations: an adjective that needs its
// complement and an adverb on an adjective (a true answer refuses), the
// modifier of trait 993, 1056 or 1033, and the noun whose epithet also reads
// as a noun.
#include "analyse/controles_epithetes_refus.h"
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_complements.h"
#include "analyse/controles_epithetes.h"
#include "analyse/controles_nombres_correlatifs.h"
#include "analyse/coocs_partages.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_jonctions_propositions.h"
#include "analyse/predicats_temps_dates_nombres.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/preverifications_services.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_adverbes_negation.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_noms.h"

namespace {

// Decides whether an adjective, or an adverb beside one, may attach to its head. In the Refuse
// methods and EstEpitheteExclue true means refusal, and EstAdjectifIncomplet is a filter shared by
// several of them; EpitheteRevientAuComplement answers true when the adjective belongs to the
// noun's complement instead. The longer methods run ordered tests and stop at the first decisive
// one. Some also scale the context's weight on the way, so calling them twice for one pair can
// scale it twice.
constexpr NoMotFixe kTel = 241;
constexpr NoMotFixe kComme = 313;
constexpr NoMotFixe kPromettre = 1780;

// The adjective test shared by the incomplete-adjective refusals: an
// adjective (not a participle) of trait 1003, one of trait 1002 or 3836, or one
// whose required complement is missing.
bool EstAdjectifIncomplet(ContexteAnalyse* c, SArbre* a) {
  // A node that is no adjective is not called incomplete, so a plain participle passes this
  // filter. The exemption of category 208 below covers trait 1003 and not the two other tests.
  if (!ACategorieDeMot(a, 51)) return false;
  return (!ACategorieDeMot(a, 208) && a->ATrait(1003)) || ArbreEstTrait1002OuTrait3836(a) ||
         !EstAdjectifDeTraitsQualifiants(c, a);
}

// «promettre» read as a masculine form, or trait 1290.
bool EstPromettreOuTrait1290(SArbre* n) {
  return (EstMotDuNoeud(n, kPromettre) && n->DonneGenreLex() == 1) || n->ATrait(1290);
}

}  // namespace

bool ArbreEstCategVirgule(SArbre* n) { return ACategorieDeMot(n, 184); }

bool SArbre::EstModifieurTrait993Ou1056Ou1033() {
  const bool dependants = DependantsTousParmiCodes(false, {170}) || DonneCategorie() == 322;
  return dependants && (ATrait(993) || ATrait(1056) || ATrait(1033));
}

bool ContexteAnalyse::RefuseEpitheteCommune(SArbre*, SArbre* adjectif) { return EstAdjectifIncomplet(this, adjectif); }

bool ContexteAnalyse::RefuseAdjectifIncomplet(SArbre*, SArbre* adjectif) {
  return EstMotDuNoeud(adjectif, kTel) || EstAdjectifIncomplet(this, adjectif);
}

// True refuses the adverb. After the incomplete adjective, any one cue of step 2 suffices; there,
// an adjective that does not end on its own word may have right dependants of codes 89 and 90
// alone. Word 313 can still be refused at the end, on «promettre» in gender 1 or on an adjective
// of trait 1290.
bool ContexteAnalyse::RefuseAdverbeDAdjectif(SArbre* adjectif, SArbre* adverbe) {
  // 1.
  if (EstAdjectifIncomplet(this, adjectif)) return true;
  // 2. Heuristic of ours: the adjective may keep its complements («, alors âgé de vingt ans,»).
  if (adverbe->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstMotCher(m); }, nullptr) ||
      adjectif->ATrait(1003) || adverbe->ATrait(991) || adverbe->DonneDependantDroite(6) ||
      !adverbe->EstSansMarquesAppariees() ||
      (!adjectif->FinitAvecSonMot(false) && !adjectif->DependantsDroiteTousParmiCodes(false, {89, 90})) ||
      EstProprieteEtCondition(this, adjectif, adverbe, false) ||
      adverbe->ChercheDansDependantsDroite(ArbreEstCategNom45, false))
    return true;
  // 3.
  return EstMotDuNoeud(adverbe, kComme) && EstPromettreOuTrait1290(adjectif);
}

bool SArbre::EstNomAvecEpitheteNominalisable(SArbre* adjectif) {
  return ATrait(1183) &&
         adjectif->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstCategNom45EtTrait1185(m); }, nullptr) &&
         !EstImmediatementAvant(adjectif, false);
}

// Returns true at the first refusal. A false answer may still come with a changed weight, because
// the loop at the end scales instead of refusing.
bool ContexteAnalyse::RefuseEpitheteDeNomPropre(SArbre* nom, SArbre* adjectif) {
  // 1.
  if (EstAdjectifIncomplet(this, adjectif)) return true;
  // 2.
  if (nom->mot && nom->mot->ATraitLexical20() &&
      !(adjectif->ATrait(1417) && nom->mot->DonneEtatCasse() == 2 &&
        nom->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->ATrait(345); }, nullptr)))
    return true;
  // 3.
  if (SArbre* a = nom->DonneDependantDroite(43)) {
    SArbre* noyau = nom->DonneNoyauDroit(true);
    // A dependant 43 forbids the epithet unless noun, dependant and adjective are strictly of
    // number 1 and the noun has a right-hand core outside group 631. A number of 3, valid both
    // ways, fails the equality and refuses.
    if (!(nom->DonneNombreLex() == 1 && a->DonneNombreLex() == 1 && adjectif->DonneNombreLex() == 1 && noyau &&
          !EstCategorieDansGroupe(noyau->DonneCategorie(), 631)))
      return true;
  }
  // 4.
  if (nom->DonneDependantDroite(271)) return true;
  // 5.
  if (ACategorieDeMot(adjectif, 208) && adjectif->mot) {
    Mot* m = adjectif->mot;
    // Looks for a different reading that ends where the participle ends and is a conjugated verb
    // (category 151); the comparison with m leaves out the word itself.
    const bool ambigue = m->TrouveMotSelon(
        [m](Mot* l) { return l != m && l->DonneFin() == m->DonneFin() && l->EstCategorie(151); }, false, false);
    // Such a participle could be the verb of its clause. It is refused if no suitable verb
    // follows, if its case state is 6, or if something stands between it and the noun's word.
    if (ambigue && adjectif->EstEtatFlexion3Ou27() &&
        (!m->TrouveMotADroite(EstVerbeFiltreSaufOrigine1A6NiAutreLectureMotFixe, false, false) ||
         m->DonneEtatCasse() == 6 || (nom->mot && adjectif->DonneDebut() != nom->mot->DonneFin())))
      return true;
  }
  // 6.
  if (nom->ATrait(1218) && !adjectif->ATrait(996)) return true;
  if (!adjectif->EstSansMarquesAppariees() && !adjectif->EstEnonceIndependant(this)) return true;
  // 7.
  if (SArbre* e = nom->DonneDependantDroite(150);
      e && e->mot && (EstMotDuNoeud(e, 237) || (EstMotDuNoeud(e, 236) && e->mot->EstOrigineEntre1Et5(true))) &&
      e->DonneGenreLex() == 1 && e->DonneNombreLex() == 1 && e->EstImmediatementAvant(adjectif, false))
    return true;
  // Along the chain of noun complements.
  for (SArbre* d = nom->DonneDependantDroite(92); d; d = d->DonneDependantDroite(92)) {
    // Goes from complement to complement and scales by 64 at each noun where the agreement
    // evaluation fails, so two failures scale twice. Categories 389, 390, 404 and 406 reach that
    // evaluation as a flag.
    const std::uint16_t c = d->DonneCategorie();
    if (!EvalueAccordQualificatifEntreDeuxNoyaux(adjectif, nom, d, c == 389 || c == 390 || c == 404 || c == 406,
                                                 nullptr, true, false))
      MultipliePoids(64);
  }
  return false;
}

// An epithet of a time noun: a date, an hour, a day or month word.
bool SArbre::RefuseEpitheteDeNomDeTemps(SArbre* adjectif) {
  // Kept apart from temps because it carries a further demand: a noun of this kind counts as a
  // time noun, yet is refused below without a left dependant 199.
  const bool mois = ArbreEstCategNom45EtInfoFlexion1717SaufInfoFlexion1703(this);
  const bool temps = ArbreEstInfoFlexion1664(this) || ATrait(1202) || ATrait(1206) || ATrait(1207) || mois ||
                     ArbreEstMotMidiOuMinuit(this) || AInfoFlexion(1711) || ATrait(2020);
  if (!temps && !adjectif->ATrait(996) && !adjectif->ATrait(1328)) return true;
  if (mois && !DonneDependantGauche(199)) return true;
  // This limit applies whatever let the pair through the first test: trait 996 does not save an
  // adjective that fails EstDernierProchainOuPasse.
  if ((AInfoFlexion(1664) || AInfoFlexion(1711)) && !adjectif->EstDernierProchainOuPasse()) return true;
  return ArbreEstNecessaireOuPossibleAvecSi(adjectif, false);
}

namespace {

// An adjective or participle that is no preposition, or a frequent adverb
// before such a word (at most a few adverbs).
bool EstAdjectifOuAdverbeSuivi(Mot* m, int profondeur) {
  // The depth starts at 0 and 5 is refused, so up to four adverbs may come before the adjective:
  // adverbs at depths 0 to 3, the adjective at 4. An adverb at depth 4 leads to a failure.
  if (!m || profondeur > 4) return false;
  // A reading of category 4 ending at the same place disqualifies the adjective without ending the
  // test: the word can still pass as an adverb below.
  if ((m->EstCategorie(51) || m->EstCategorie(208)) &&
      !m->TrouveMotSelon([m](Mot* l) { return l != m && l->DonneFin() == m->DonneFin() && l->EstCategorie(4); }, false,
                         false))
    return true;
  if (!EstCategAdverbe35EtPourcentageSup77SaufLectureDouteuse(m)) return false;
  return m->TrouveMotADroiteSelonFonction([profondeur](Mot* x) { return EstAdjectifOuAdverbeSuivi(x, profondeur + 1); },
                                          false, false) != nullptr;
}

// A common noun without a determiner whose group «à» or «en» opens (its
// introducer, or the word right before it).
bool EstNomNuApresAOuEn(SArbre* n) {
  if (!ACategorieDeMot(n, 45) || n->EstCoordination() || n->DonneDependantGauche(122)) return false;
  const auto aOuEn = [](Mot* m) { return m->EstMotFixe(MotFixeAPrep) || m->EstMotFixe(MotFixeEnPrep); };
  // An introducer decides alone: if it is another word, the preceding word is not consulted, even
  // when that one is «à» or «en».
  if (SArbre* i = n->DonneIntroducteur()) return i->mot && aOuEn(i->mot);
  return n->TrouveMotPrecedent(aOuEn) != nullptr;
}

}  // namespace

// Callback of EpitheteRevientAuComplement. A complement that closes the sentence is rejected,
// since the point is to find an adjective after it, directly or behind adverbs.
bool EstComplementDeMoyenIsole(ContexteAnalyse* c, SArbre* cpl) {
  SArbre* intro = cpl->DonneIntroducteur();
  if (!intro || !intro->ATrait(421) || cpl->TermineLaPhrase(c) || !c->EstIsoleParPonctuation(cpl)) return false;
  return cpl->TrouveMotSuivant([](Mot* m) { return EstAdjectifOuAdverbeSuivi(m, 0); }) != nullptr;
}

// True gives the adjective to nom, the complement; false leaves it available to intermediaire.
// Either flag disables the searches of step 1, as do paired marks around the adjective, but the
// later steps still run.
bool ContexteAnalyse::EpitheteRevientAuComplement(SArbre* adjectif, SArbre* intermediaire, SArbre* nom, bool drapeau1,
                                                  bool drapeau2) {
  // Heuristic of ours: a bare noun right after «à» or «en», often part of a
  // verbal locution («mettre à disposition», «à côté»), takes no epithet
  // past its determined complement: the adjective is the complement's («met
  // à disposition des composteurs gratuits»).
  if (EstNomNuApresAOuEn(intermediaire) && nom->EstDetermine() && adjectif->DonneDebut() >= nom->DonneFin())
    return true;
  // 1.
  if (adjectif->EstSansMarquesAppariees() && !drapeau1 && !drapeau2) {
    if (intermediaire->ChercheDansDependantsDroiteSelonCtx(
            [](ContexteAnalyse* c, SArbre* n) { return c->EvalueGroupePrepositionnel(n); }, this, false))
      return true;
    const bool lieu = intermediaire->ChercheDansDependantsDroiteSelonCtx(
        [](ContexteAnalyse* c, SArbre* n) {
          return (n->DonneCategorie() == 436 || n->DonneCategorie() == 327) && ACategorieDeMot(n, 45) &&
                 c->EstComplementDeLieu(n);
        },
        this, false);
    // The place complement found on intermediaire is half of the condition. The other half is on
    // nom, which needs a dependant outside codes 244, 245 and 249 and an isolated complement of
    // means.
    if (lieu && !nom->DependantsTousParmiCodes(false, {244, 245, 249}) &&
        nom->ChercheDansDependantsDroiteSelonCtx(EstComplementDeMoyenIsole, this, false))
      return true;
  }
  // 2.
  if (!adjectif->EstEnonceIndependant(this)) {
    if (nom->DonneDependantDroite(271)) return true;
    // A cue and not a decision: the weight changes and the tests go on.
    if (nom->EstCoordination() && nom->EstDetermine() && adjectif->DebuteAvecSonMot(false)) MultipliePoids(96);
  }
  // 3.
  if (ACategorieDeMot(adjectif, 51) && adjectif->AInfoFlexion(1547)) {
    SArbre* noyau = nom->DonneNoyauDroit();
    // A right-hand core other than nom settles the answer, true for word 859 and false for another
    // word. Without such a core the method ends on false.
    if (noyau && noyau != nom) return EstMotDuNoeud(noyau, 859);
  }
  return false;
}

bool EstVivreAuPresentSingulier(Mot* m) {
  // Mode, tense and person are masks tested by bit, so a form shared with other modes or persons
  // passes. Number must equal 1, so a form valid for both numbers fails.
  return m->EstMotFixe(1863) && (m->DonneModes() & 2) && (m->DonneTemps() & 1) && m->DonneNombre() == 1 &&
         (m->DonnePersonnes() & 1);
}

bool SArbre::EstParticipeAvecSujetPostpose() {
  SArbre* v = DonneNoeudVerbeConjugue(this);
  return v && v->mot && v->DonneTraitsVerbaux() == 2 && v->DonneTempsCompose() == 2 && v->MotDrapeauMorpho2() &&
         v->DonneDependant(295);
}

// Only «possible» is such an epithet («le plus vite possible»).
bool SArbre::RefuseEpithetePossible(SArbre* adjectif, bool drapeau) {
  // 1.
  if (!adjectif || !EstMotDuNoeud(adjectif, 187) || !adjectif->DebuteAvecSonMot(false) ||
      !adjectif->EstSansMarquesAppariees() || adjectif->DonneDependantDroite(147) || EstMotDuNoeud(this, 925))
    return true;
  // Without drapeau, category 285 is the one way in, and it is then accepted at the test for 286.
  // The checks on 45 and 286 therefore concern calls with drapeau set.
  if (!drapeau && DonneCategorie() != 285) return true;
  if (drapeau && DonneCategorie() == 45) {
    SArbre* d94 = DonneDependantDroite(94);
    if (d94 && d94->DonneCategorie() == 405) return true;
  }
  if (DonneCategorie() != 286) return false;
  if (EstVerbe()) return true;
  return !DependantsDroiteTousParmiCodes(false, {27});
}

bool EstNomAMajuscule(SArbre* n) { return ACategorieDeMot(n, 45) && n->DoitPrendreMajuscule(false); }

bool EstNomDeMemeGenre(SArbre* n, SArbre* o) {
  // A null on either side answers false, and one shared gender bit suffices: 3 against 2 passes.
  // EstEpitheteExclue uses this as a callback at step 18, with the adjective as o.
  return n && ACategorieDeMot(n, 45) && o && (n->DonneGenreLex() & o->DonneGenreLex()) != 0;
}

bool ADeterminantAdverbeComparatif(SArbre* n) { return n && ACategorieDeMot(n->DonneDependantGauche(122), 101); }

namespace {

constexpr NoMotFixe kFois = 962;
constexpr NoMotFixe kCher = 49;

bool AutreLectureVite(SArbre* n) {
  return n->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstMotVite(m); }, nullptr);
}

// The adjective would reach over too long a chain of noun complements: more
// than two determined ones (three after a coordination), one bare one aside.
bool DepasseChaineDeNoms(SArbre* nom) {
  // i counts the complements that weigh and must reach n. For a plain noun n is 3: determined,
  // bare, determined, determined gives i = 1, 1, 2, 3, and the chain is too long. The bare
  // allowance is spent once, so a second bare noun counts.
  const int n = nom->EstCoordination() ? 4 : 3;
  int i = 0;
  bool nu = false;
  SArbre* x = nom;
  while (i < n && x) {
    x = x->TrouveDansDependantsDroite(ArbreEstCategNom45, false, false);
    // Running out of nouns also increments i, but x is then null and the final test answers false
    // even if i has just reached n.
    if (!x || nu || x->DonneDependantGauche(122))
      ++i;
    else
      nu = true;
  }
  return x && i == n;
}

// A after a coordinated epithet whose last member also reads as a noun, and
// agreeing with that member rather than with the noun.
bool SuitEpitheteNominale(SArbre* nom, SArbre* a, SArbre* r) {
  if (!r->EstCoordination() || !a->mot) return false;
  // The cast relies on the EstCoordination test just above and must stay after it.
  SArbre* l = static_cast<Coordonnant*>(r)->DonneDernierMembreSimple();
  if (!ACategorieDeMot(l, 51) ||
      !l->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstNomProbable(m); }, nullptr) ||
      a->mot->TrouveMotAGauche(EstCategVirgule, false, false))
    return false;
  // With the noun at number 2, the last member at 1 and the adjective at 1, adjective and member
  // share a bit while noun and member do not, so the adjective is taken to follow the member.
  // Gender is tried the same way next. A comma to the left of the adjective has already ruled this
  // out.
  if (TesteMotHorsParticipeB(l) && (a->DonneNombreLex() & l->DonneNombreLex()) &&
      !(nom->DonneNombreLex() & l->DonneNombreLex()))
    return true;
  return TesteMotHorsParticipeA(l) && (a->DonneGenreLex() & l->DonneGenreLex()) &&
         !(nom->DonneGenreLex() & l->DonneGenreLex());
}

bool EstAdjectif285Exclu(SArbre* a) {
  SArbre* det = a->DonneDependantGauche(122);
  // The left dependant 122 is mandatory, with trait 1066 or 1067. A dependant 271 or 98 can still
  // exclude the adjective afterwards, chiefly when paired marks set it off.
  if (!det || !(det->ATrait(1066) || det->ATrait(1067))) return true;
  if (SArbre* d = a->DonneDependantDroite(271); d && (!d->EstSansMarquesAppariees() || d->DonneCategorie() == 485))
    return true;
  SArbre* d98 = a->DonneDependantDroite(98);
  return d98 && EstCategorieDansGroupe(d98->DonneCategorie(), 635) && !d98->EstSansMarquesAppariees();
}

}  // namespace

// True excludes the epithet at the first matching step. Step 6 halves the weight without deciding,
// and nothing here undoes that if a later step excludes the pair. Step 19 can accept early with
// false, which skips step 20 and the scaling of a repeated word, so a refusal added after it would
// miss those pairs.
bool ContexteAnalyse::EstEpitheteExclue(SArbre* nom, SArbre* a, bool drapeau) {
  // 1.
  if (EstEpitheteIncompatible(nom, a) || nom->EstNomSansEpithete() || EstEpitheteExclueParContexte(nom, a, drapeau))
    return true;
  // 2.
  if (!a->ATraitSyntaxique(21) && !nom->TrouveDansDependantsDroite(ArbreEstCategVirgule, false, false) &&
      DepasseChaineDeNoms(nom))
    return true;
  // 3.
  if (RefuseEpitheteCommune(nom, a)) return true;
  // 4. «émissions zéro net».
  if (EstMotDuNoeud(a, 159)) {
    SArbre* d = nom->DonneDependantDroite(40);
    if (EstMotDuNoeud(d, 911) && EstMotDuNoeud(d->DonneDependantGauche(122), 1388)) return true;
  }
  // 5.
  if (EstMotDuNoeud(nom, kFois)) {
    SArbre* p = nom->DonneDependantGauche(151);
    if (AutreLectureVite(a) || (p && p->EstMotCertainOuSeulEtAutres9())) return true;
  } else if (EstMotDuNoeud(nom, 1127) && a->DebuteAvecSonMot(false) && nom->TrouveMotPrecedent(EstNomProbable)) {
    return true;
  }
  // 6. A participle that also reads as a conjugated verb and whose form
  // does not show which.
  if (ACategorieDeMot(a, 208) && a->mot->AAutreLectureDeCategorie(151) && a->EstEtatFlexion3Ou27() &&
      !a->mot->ParticipeTermineParI() && !a->mot->ParticipeTermineParU() &&
      (!(nom->DonneGenreLex() & 1) || (!a->mot->ParticipeTermineParIT() && !a->mot->ParticipeTermineParIS())) &&
      !a->EstTrait381AvantGroupeNominal() && !a->mot->ATraitsLexicauxMasqueD())
    DivisePoidsParDeux();
  // 7.
  if (nom->mot && AAutreLectureMotFixe(nom->mot, 176) && EstMotDuNoeud(a, 258)) return true;
  // 8.
  if (PartageDependantTrait3845(nom, a)) return true;
  // 9.
  if (SArbre* r = nom->DonneDependantDroite(150)) {
    if ((EstMotDuNoeud(r, 41) && EstMotDuNoeud(a, 140)) || r->ATrait(3929) || SuitEpitheteNominale(nom, a, r))
      return true;
  }
  // 10.
  if (EstMotDuNoeud(nom, 1169) && EstMotDuNoeud(a, kCher)) return true;
  // 11.
  if ((nom->DonneCategorie() == 90 && !a->ATrait(2033)) || nom->DonneDependantDroite(265) ||
      (a->DoitPrendreMajuscule(false) && a->EstSansMarquesAppariees() && !nom->FinitAvecSonMot(false) &&
       nom->TesteNoyauDroit(EstNomAMajuscule)))
    return true;
  // 12.
  if (a->DonneCategorie() == 285 && EstAdjectif285Exclu(a)) return true;
  // 13.
  if (EstMotDuNoeud(a, kCher)) {
    SArbre* d = a->DonneDependantGauche(25);
    SArbre* noyau = nom->DonneNoyauDroit();
    // Gradation is looked for on both sides, on the adjective's dependant 25 and on the noun's
    // right-hand core; either one excludes the epithet.
    if ((d && d->EstDePlusOuPlusGradue()) || (noyau && noyau->EstDePlusOuPlusGradue())) return true;
  }
  // 14.
  if (SArbre* d = nom->DonneDependantDroite(92)) {
    if ((ADeterminantAdverbeComparatif(d) && EstMotDuNoeud(a, 187)) ||
        (EstMotDuNoeud(nom, 1202) && EstCategorieDansGroupe(d->DonneCategorie(), 635)))
      return true;
  }
  // 15.
  if (EstMotDuNoeud(a, 33) && a->DebuteAvecSonMot(false) && nom->AInfoFlexion(1862) && !nom->AInfoFlexion(1711))
    return true;
  // 16.
  if (EstMotDuNoeud(a, 67) &&
      a->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstMotFixe(892) && !m->EstOrigineEntre1Et5(false); },
                                  nullptr) &&
      nom->DonneGenreLex() == 1 &&
      (nom->AAutreLectureMemeEtendue(
           [](Mot* m, void*) { return EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse(m); }, nullptr) ||
       !nom->FinitAvecSonMot(false)))
    return true;
  // 17.
  if ((a->DonneCategorie() == 112 && a->DonnePersonne() != 4) || (nom->DonneCategorie() == 69 && !a->ATrait(996)) ||
      nom->EstCherEnTete(a))
    return true;
  // 18.
  if (nom->DonneCategorie() == 544 && (!(nom->DonneGenreLex() & a->DonneGenreLex()) ||
                                       nom->ChercheDansDependantsDroiteAvec(EstNomDeMemeGenre, a, false)))
    return true;
  // 19. A disagreeing pair goes on to the agreement check.
  if (!(nom->mot && a->mot && nom->mot->ATraitEtendu(a->mot, 255)) && EvalueAccordAdjectifNom(nom, a) &&
      !nom->EstCombinaisonConnue(150, a) && !PropageTrait(this, 88, nom))
    return false;
  // 20.
  if (nom->EstNombreIncompatibleAvecVariante(a) &&
      !(a->EstGroupeCateg631EtDependantGauche25EtCategNoeudLieAdverbe29() && (a->DonneNombreLex() & 1) &&
        (a->DonneGenreLex() & 1)))
    return true;
  // A noun repeated as its own epithet («un noir noir»).
  if (nom->EstImmediatementAvant(a, false) && nom->mot && a->mot &&
      nom->mot->DonneChaineTexte() == a->mot->DonneChaineTexte())
    MultipliePoids(76);
  // A repeated word has its weight scaled but is not excluded for the repetition.
  return false;
}
