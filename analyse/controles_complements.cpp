/*
 * Decides whether a group can be attached to a noun, adverb, number, interjection or verb as its
 * complement, and what the attachment costs. Some functions only read nodes and the words around
 * them; others also lower the weight held in the ContexteAnalyse passed to them or, as members, in
 * their own object. The result has two polarities: true admits the pair in the checks that verify
 * or penalise, but rejects it in those whose name speaks of refusal or exclusion. Penalties
 * accumulate and are applied as the tests proceed, so a check can return false after it has
 * already changed the weight. The co-occurrence marks of the context are read as they stand at the
 * time of the call.
 */
#include "analyse/controles_complements.h"
#include "analyse/questions_mot_tete.h"

#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_epithetes_refus.h"
#include "analyse/controles_termes_comparaison.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_determinants_quantifieurs.h"
#include "analyse/predicats_temps_quantites.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_noeuds.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "mots/predicats_adverbes_negation.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_noms_propres_casse.h"
#include "reglages/services_reglages.h"
#include "constantes/table_mots_fixes.h"

namespace {

// Trait 1066 is what makes a determiner of category 53 definite in all the tests of this file.
bool EstDeterminantDefini(Mot* m) { return m->DonneCategorie() == 53 && m->ATrait(1066); }
bool EstDeterminantDefiniMasculinSingulier(Mot* m) {
  return EstDeterminantDefini(m) && m->DonneGenre() == 1 && m->DonneNombre() == 1;
}
bool EstNombreOuDeterminantDefini(Mot* m) { return m->DonneCategorie() == 69 || EstDeterminantDefini(m); }
// The gender is tested as a bit mask, so a determiner carrying both bits (value 3) satisfies this
// test and the next one. The masculine singular test above compares for equality and would reject
// it.
bool EstDeterminantGenre1(Mot* m) { return m->DonneCategorie() == 53 && (m->DonneGenre() & 1); }
bool EstDeterminantGenre2(Mot* m) { return m->DonneCategorie() == 53 && (m->DonneGenre() & 2); }
bool EstMotFaire(Mot* m) { return m->EstMotFixe(1679); }

}  // namespace

// Leaves the weight alone when the node lacks the trait or when its value is 128, the neutral one.
// The value is read only after the trait is known to be present.
void MultipliePoidsParValeurDeTrait(ContexteAnalyse* c, SArbre* n, std::int32_t trait) {
  if (!n->ATrait(trait)) return;
  const unsigned v = n->DonneValeurTraitOctet(trait);
  if (v != 128) c->poids = MultipliePoids(c->poids, FacteurDeValeurDeTrait(v));
}

// Passes through a whole percentage, and both integer divisions truncate. 64 gives 50 and comes
// back as 64; 100 gives 78 and comes back as 99; 127 gives 99 and comes back as 126; 1 falls to 0.
// Multiplying by the raw value would therefore give slightly different weights. An octet stays in
// range: 255 gives 199, then 254.
std::uint8_t FacteurDeValeurDeTrait(unsigned valeur) {
  const unsigned pourcentage = valeur * 100 / 128;
  return static_cast<std::uint8_t>(pourcentage * 128 / 100);
}

// A word of category 63 does not count by itself: the search restarts from it towards the left and
// needs a definite determiner that is exactly masculine singular. A word of category 53 that is
// not definite ends in false, because the last test requires category 63.
bool EstPrecedeDeDeterminantDefini(SArbre* n) {
  Mot* avant = n->TrouveMotPrecedent([](Mot* m) { return m->DonneCategorie() == 53 || m->DonneCategorie() == 63; });
  if (!avant) return false;
  if (EstDeterminantDefini(avant)) return true;
  return avant->DonneCategorie() == 63 &&
         avant->TrouveMotAGauche(EstDeterminantDefiniMasculinSingulier, false, false) != nullptr;
}

// The words fall into two sets, each blocked by a preceding determiner of one gender bit: 877, 863
// and 1087 by bit 1, 957 and 956 by bit 2. A node that is none of these five words passes without
// any search.
bool EstDebutOuFinSansDeterminant(SArbre* n) {
  if (EstMotDuNoeud(n, 877) || EstMotDuNoeud(n, 863) || EstMotDuNoeud(n, 1087))
    return !n->TrouveMotPrecedent(EstDeterminantGenre1);
  if (EstMotDuNoeud(n, 957) || EstMotDuNoeud(n, 956)) return !n->TrouveMotPrecedent(EstDeterminantGenre2);
  return true;
}

bool EstPrepositionOuConjonctionOu(Mot* m) {
  return EstPrepositionSimple(m) || m->DonneCategorie() == 157 || m->DonneCategorie() == 164;
}

// The noun must have nothing that determines it: no left dependant 215, and no number or definite
// determiner found before it. A noun that opens the sentence is left out even when it is bare.
bool EstNomTrait1336NonDetermine(SArbre* n) {
  return ACategorieDeMot(n, 45) && n->ATrait(1336) && !n->DonneDependantGauche(215) &&
         !n->TrouveMotPrecedent(EstNombreOuDeterminantDefini) && !CommenceLaPhrase(n);
}

// Besides its introducer (relation 244), the complement may carry only dependants of relation 150,
// so a determiner under relation 122 makes the test fail. A comma found after the head also
// refuses the pair.
bool EstComplementEnNomNu(SArbre* tete, SArbre* complement) {
  SArbre* introducteur = complement->DonneIntroducteur();
  if (!EstMotDuNoeud(introducteur, 1445) || !ACategorieDeMot(complement, 45) ||
      !complement->DependantsTousParmiCodes(true, {244, 150}))
    return false;
  if (ACategorieDeMot(tete, 68) && tete->mot->DonneEtatCasse() == 1) return false;
  return !tete->TrouveMotSuivant(EstCategVirgule);
}

// Needs trait 372 or 1410 on the head, then removes the heads that another trait test, a left
// dependant 317 or a right dependant 94 of group 405 disqualifies.
bool EstQuantiteSansPartieFaire(SArbre* tete, SArbre* modifieur) {
  if ((!tete->ATrait(372) && !tete->ATrait(1410)) || ArbreEstTrait1247OuTrait1127EtTrait1177(tete) ||
      ArbreATraitNominal1128(tete) || tete->DonneDependantGauche(317))
    return false;
  SArbre* r94 = tete->DonneDependantDroite(94);
  if (r94 && r94->DonneCategorie() == 405) return false;
  // Only for word 1168 does order matter: when the modifier ends at or before the start of the
  // head, a preceding word 1679 rejects the pair. With the modifier on the other side, the answer
  // stays true.
  if (EstMotDuNoeud(tete, 1168) && tete->DonneDebut() >= modifieur->DonneFin())
    return !modifieur->TrouveMotPrecedent(EstMotFaire);
  return true;
}

// Compares the length of the word's string with the count asked for, so «1998» answers to 4 and
// not to 2. The characters themselves are not examined; categories 69 and 100 stand for that. A
// null node or a node without a word gives false.
bool EstNombreDeChiffres(SArbre* n, int chiffres) {
  return n && n->mot && (n->mot->DonneCategorie() == 69 || n->mot->DonneCategorie() == 100) &&
         static_cast<int>(n->mot->DonneChaine().Longueur()) == chiffres;
}

// ---- Nouns that take no complement of relation 92 -----------------------------------------------

namespace {
// Down the chain of last right dependants of `n`: an adjective of trait 2539
// not tied by a fixed structure, or a participle while kind 3 or 6 is attached.
bool AEpitheteQuiAttendSonComplement(ContexteAnalyse* c, SArbre* n) {
  // Each turn goes one level down, to the last right dependant whose relation is neither 321 nor
  // 322. The scan runs backwards and stops at the first link not flagged as right, so it counts on
  // right links being stored after the left ones. When no dependant qualifies, suivant stays null
  // and the loop ends.
  while (n) {
    SArbre* suivant = nullptr;
    for (int i = n->nbLiens - 1; i >= 0 && (n->liens[i].indicateurs & kLienADroite); --i) {
      const LienArbre& l = n->liens[i];
      if (l.relation == 321 || l.relation == 322) continue;
      SArbre* d = l.dependant;
      if (ACategorieDeMot(d, 51) && d->ATrait(2539) && !(l.indicateurs & 0x1)) return true;
      // The mask 0x48 covers bits 3 and 6 of the context's marks, so this answer depends on the
      // pair being judged and not on the tree alone.
      if (ACategorieDeMot(d, 208) && (c->marquesCoocs[0] & 0x48)) return true;
      suivant = d;
      break;
    }
    n = suivant;
  }
  return false;
}
}  // namespace

// True means that the noun refuses the complement. The first test concerns nouns that also read as
// a proper noun over the same words; a word of category 53 before them lifts the refusal, since it
// supports the common-noun reading.
bool ContexteAnalyse::EstComplementDeNomExclu(SArbre* nom, SArbre* complement) {
  if ((nom->ATrait(1223) || (nom->ATrait(3578) && EstRegionQuebecCanada(contextePerso)) ||
       (nom->ATrait(3613) && nom->DonneGenreLex() == 1)) &&
      nom->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstCategNomPropre68EtInfoFlexion1645(m); }, nullptr) &&
      !nom->TrouveMotPrecedent([](Mot* m) { return m->EstCategorie(53); }))
    return true;
  if (nom->DonneDependantDroite(42) || nom->DonneDependantGauche(317)) return true;
  if (EstMotDuNoeud(nom, 925) || EstMotDuNoeud(nom, 899)) return true;
  // Heuristic of ours: the group after «tout l'été» is the verb's («Ils se
  // sont promenés tout l'été au bord de la mer»).
  if (EstDureeApresToutAvantGroupeIntroduit(nom, complement)) return true;
  if (nom->EstInfoFlexion1711OuInfoFlexion1828EtDependantDroite45() || EstNomTrait1336NonDetermine(nom)) return true;
  // Comes last because it walks down the right edge of the noun: if an epithet there can take the
  // group, the group is not given to the noun.
  return AEpitheteQuiAttendSonComplement(this, nom) || nom->EstInterjectionAvecComplement(complement);
}

namespace {
bool EstNomLecture1711(Mot* m, void*) { return EstCategNom45EtInfoFlexion1711(m); }
bool EstPronomIndefini131(Mot* m, void*) { return m->EstCategorie(131); }
bool EstPrepositionVers(Mot* m, void*) { return m->EstMotFixe(MotFixeVersPrep); }
// The share must exceed 77, so a reading at 77 is rejected and one at 78 kept, provided it is
// neither blocked by its lexical traits nor doubtful.
bool EstInfoFlexion1783Probable(Mot* m, void*) {
  return !m->ATraitsLexicauxBloquants() && m->DonneInfoFlexion(1783) && !EstLectureDouteuse(m) &&
         m->DonnePourcentage() > 77;
}
bool ToutDependantEn249(SArbre* n) { return n->DependantsTousParmiCodes(false, {249}); }
// The introducer a coordination of introduced groups carries on its own
// links (the dependant searches read the coordination's carrier node).
SArbre* IntroducteurDeCoordination(SArbre* n) {
  // The first matching link in storage order wins, on either side of the node and with no priority
  // among the five relations. Null means that the coordination carries no introducer of its own.
  for (int i = 0; i < n->nbLiens; ++i) {
    const std::uint16_t r = n->liens[i].relation;
    if (r == 244 || r == 245 || r == 249 || r == 252 || r == 253) return n->liens[i].dependant;
  }
  return nullptr;
}
}  // namespace

// The other noun must be a group 406 headed by a proper noun. On its left it may have only
// dependants of relation 249 and a definite singular determiner; its right dependants are not
// checked.
bool SArbre::EstNomPropreSuiviDeNomPropre(SArbre* autre) {
  if (!ACategorieDeMot(autre, 68) || autre->DonneCategorie() != 406) return false;
  for (int i = 0; i < autre->nbLiens; ++i) {
    const LienArbre& l = autre->liens[i];
    if (!(l.indicateurs & kLienAGauche)) continue;
    if (l.relation != 249 && l.relation != 122) return false;
    if (l.relation == 122 && !ArbreATrait1066EtNombre(l.dependant, 1)) return false;
  }
  // The name is sought at the right core of this node, the word nearest to the other noun, and not
  // at its head. Either the core is itself a proper noun with information 1783 and a firm reading,
  // or it must take a capital and have another reading that passes the 77 threshold.
  SArbre* n = DonneNoyauDroit();
  if (!n || !n->mot) return false;
  if (n->mot->EstCategorie(68) && n->mot->DonneInfoFlexion(1783) && !ArbreEstLectureDouteuse(n)) return true;
  return n->DoitPrendreMajuscule(false) && n->AAutreLectureMemeEtendue(EstInfoFlexion1783Probable, nullptr);
}

// True means refusal, and the first test that matches decides. The tests are alternatives, so a
// new one can be added without touching the rest, as long as those that need an unmarked
// complement stay under sansMarques.
bool ContexteAnalyse::EstComplementDeNomRefuse(SArbre* nom, SArbre* complement) {
  const bool sansMarques = complement->EstSansMarquesAppariees();
  if (!sansMarques && complement->ATraitSyntaxique(53)) return true;
  // A cardinal takes a noun complement only when it is itself determined.
  if (ACategorieDeMot(nom, 71) && !nom->DonneDependantGauche(316)) {
    SArbre* det = nom->DonneDependantGauche(122);
    if (!nom->DonneDependantGauche(257) || !det || !det->ATrait(1066) || !ArbreATrait1066EtNombre(det, 2)) return true;
  }
  if (ACategorieDeMot(nom, 69) || nom->DonneDependantGauche(317) || EstNomTrait1336NonDetermine(nom)) return true;
  // An epithet of the complement that could rather be coordinated.
  bool fige = false, marque20 = false;
  // The call fills both flags along with the epithet, so they mean something only when e is not
  // null. An epithet that is fixed or carries the second flag skips the agreement test; otherwise
  // a failed agreement refuses the complement. The same e is read again further down for the words
  // that go with «période».
  SArbre* e = complement->DonneDependantDroiteEtIndicateurs(150, &fige, &marque20);
  if (e && !fige && !marque20 && !EvalueAccordQualificatifEntreDeuxNoyaux(e, complement, nom, true, nullptr, true, false))
    return true;
  if (complement->DonneDependantGauche(133) &&
      (nom->ATrait(4202) || nom->ATrait(1177) || nom->ATrait(1370) || nom->AInfoFlexion(1783)))
    return true;
  if (EstMotDuNoeud(nom, MotFixeMois) && ACategorieDeMot(complement, 68) &&
      complement->AAutreLectureMemeEtendue(EstNomLecture1711, nullptr))
    return true;
  // Requiring all dependants to be of relation 249 keeps this to a bare «un»: any other dependant,
  // such as an epithet, lets the complement through to the later tests.
  if (EstMotDuNoeud(complement, MotFixeUnNumCard) && ToutDependantEn249(complement)) return true;
  if (EstMotDuNoeud(complement, MotFixeAn) && nom->AInfoFlexionSauf(1645)) {
    SArbre* det = complement->DonneDependantGauche(122);
    SArbre* r = complement->DonneDependantDroite(271);
    // All of it is needed: a number or cardinal as determiner and a right dependant 271 of group
    // 454. An age or duration without that dependant is not refused here.
    if (det && (ACategorieDeMot(det, 69) || ACategorieDeMot(det, 71)) && r && r->DonneCategorie() == 454) return true;
  }
  if (nom->AInfoFlexion(1862) && complement->EstCategPronomDemonstratifCaOuMotCeciOuMotCela() &&
      ToutDependantEn249(complement))
    return true;
  // Aims at «en charge» with nothing attached to the noun, followed by an unmarked group of set
  // 635. A dependant on «charge» makes it an ordinary noun again.
  if (EstMotDuNoeud(nom, MotFixeCharge) && nom->EstSansDependantPropre(false) &&
      nom->TrouveMotPrecedent([](Mot* m) { return m->EstMotFixe(MotFixeEnPrep); }) &&
      EstCategorieDansGroupe(complement->DonneCategorie(), 635) && sansMarques)
    return true;
  if (nom->EstInterjectionAvecComplement(complement) || EvalueComplementDeTemps(nom, complement) ||
      nom->EstDejaCompleteAvant(complement) || nom->EstNomPropreSuiviDeNomPropre(complement))
    return true;
  if (sansMarques) {
    if ((EstMotDuNoeud(e, MotFixeSuivant) || EstMotDuNoeud(e, MotFixePrecedent)) && EstMotDuNoeud(nom, MotFixePeriode))
      return true;
    if ((nom->ATrait(4202) || ArbreEstTrait1247OuTrait1127EtTrait1177(nom)) &&
        EstNomPropreComplementAdmis(complement, true)) {
      // A capitalised complement after such a noun is refused unless it has a determiner whose
      // word is in a case state other than 6; even then, trait 1177 on the noun or a proper noun
      // at its right core refuses it.
      SArbre* det = complement->DonneDependant(122);
      if (!det || (det->mot && det->mot->DonneEtatCasse() == 6) || nom->ATrait(1177) ||
          nom->EstCategorieNoyauDroit(68))
        return true;
    }
    if ((EstMotDuNoeud(nom, MotFixePendantN) || EstMotDuNoeud(nom, MotFixePendantAdj)) && nom->DonneGenreLex() == 1 &&
        nom->DonneNombreLex() == 1 && complement->ATrait(1114))
      return true;
    if (EstMotDuNoeud(complement, MotFixeMoiPronPers1395) && nom->EstMotCourantOuDebutOuFinN() &&
        complement->DependantsGaucheTousParmiCodes(false, {249}))
      return true;
  }
  if (nom->EstInfoFlexion1711OuInfoFlexion1828EtDependantDroite45()) return true;
  if (nom->AAutreLectureMemeEtendue(EstPronomIndefini131, nullptr) && nom->DonneNombreLex() == 1 &&
      nom->EstSansDependantPropre(false) && EstMotDuNoeud(complement, MotFixeTelPronIndef) &&
      ToutDependantEn249(complement))
    return true;
  if (nom->EstRepriseDuMemeNom(complement) || (!sansMarques && complement->ATraitSyntaxique(70)) ||
      nom->DonneDependantDroite(42))
    return true;
  if (nom->AAutreLectureMemeEtendue(EstPrepositionVers, nullptr)) {
    SArbre* a = complement->DonneDependantGauche(151);
    SArbre* b = complement->DonneDependantGauche(249);
    // The dependant 249 must end exactly where the dependant 151 starts. Ends are exclusive, so
    // equality means that no word stands between them.
    if (a && b && b->mot && b->mot->DonneFin() == a->DonneDebut()) return true;
  }
  if (nom->EstMotFemmeOuHommeOuFouN() && (ACategorieDeMot(complement, 109) || ACategorieDeMot(complement, 112)))
    return true;
  // «les soldes d'après Noël».
  if (EstMotDuNoeud(nom, MotFixeSolde) && EstMotDuNoeud(complement, MotFixeNoel)) {
    SArbre* p = complement->DonneDependantGauche(244);
    SArbre* de = complement->DonneDependantGauche(252);
    // Checks that the three words touch: «d'» stands immediately before «après», and «après» ends
    // where «Noël» starts. With a word in between, the refusal does not apply.
    if (EstMotDuNoeud(p, MotFixeApresPrep) && ACategorieDeMot(de, 6) && de->EstImmediatementAvant(p, false) &&
        p->DonneFin() == complement->mot->DonneDebut())
      return true;
  }
  return false;
}

// Both opening tests can reject the pair, and the second receives the context to penalise it.
// After that, an introduced complement is admitted at the cost set by PenaliseComplementIntroduit,
// whereas one without introducer must be of category 137 or 139 or repeat its noun.
bool ContexteAnalyse::VerifieComplementDeQuantite(SArbre* tete, SArbre* complement, bool option) {
  if (EstEpitheteDuComplementMalPlacee(tete, complement) || !PenaliseComplementDeNom(this, tete, complement))
    return false;
  if (SArbre* i = complement->EstCoordination() ? IntroducteurDeCoordination(complement)
                                                : complement->DonneIntroducteur()) {
    PenaliseComplementIntroduit(complement, tete, i, option);
    return true;
  }
  const std::uint16_t c = complement->DonneCategorie();
  if (c == 137 || c == 139) return true;
  // «jour par jour»: the same noun on both sides of «par».
  if (!ACategorieDeMot(complement, 45) || !complement->ATrait(372)) return false;
  SArbre* r = complement->DonneDependant(92);
  SArbre* par = r ? r->DonneDependantGauche(244) : nullptr;
  // The test on «par» comes first because par may be null and the reads that follow dereference
  // it. In «jour par jour», the first noun ends where «par» starts, «par» ends where the second
  // noun starts, and both nouns have the same sense.
  return EstMotDuNoeud(par, 1461) && complement->mot->DonneFin() == par->DonneDebut() && r->mot &&
         par->DonneFin() == r->mot->DonneDebut() && r->mot->AMemeSens(complement->mot);
}


// ---- Complements of adverbs --------------------------------------------------------------------

bool VerifieComplementDAdverbe(ContexteAnalyse* c, SArbre* h, SArbre* complement, bool option) {
  const std::uint16_t cc = complement->DonneCategorie();
  // 1.
  if (!complement->EstSansMarquesAppariees() || h->ATrait(1344) || h->DonneDependantDroite(6)) return false;
  if (EstCategorieDansGroupe(cc, 635) && (EstFoisQuantifie(complement) || c->EvalueComplementDeTemps(h, complement)))
    return false;
  // 2. A group 286 answers through its adverb of relation 27.
  bool interne = false;
  SArbre* tete = h;
  // From here on tete, not h, is the adverb whose traits are read. A group 286 without a right
  // dependant 27 or 149 admits nothing. The marks and relation 6 were tested on h, the whole
  // group.
  if (h->DonneCategorie() == 286) {
    tete = h->DonneDependantDroite(27);
    if (!tete || !h->DonneDependantDroite(149)) return false;
    interne = true;
  }
  // 3. The construction trait that admits the complement.
  // A coordination of groups under one introducer carries it on its own links.
  SArbre* p = complement->DonneIntroducteur();
  if (!p && complement->EstCoordination()) p = IntroducteurDeCoordination(complement);
  std::int32_t d = 0;
  if (!p) {
    // Without an introducer only categories 137 and 139 remain, and each has its own trait.
    if (cc == 137 && EstAdverbeTrait2537(tete, interne)) d = 2537;
    else if (cc == 139 && tete->ATrait(2539)) d = 2539;
    else return false;
  } else if (EstCategorieDansGroupe(cc, 635) || cc == 345 || cc == 403 || cc == 416 || cc == 417) {
    if (!EstAdverbeTrait2537(tete, interne)) return false;
    d = 2537;
  } else if (EstCategorieDansGroupe(cc, 633) || cc == 344 || cc == 347 || cc == 400 || cc == 401) {
    // Without trait 2539 the function returns at once, so a pair admitted by this path changes
    // neither the result category nor the weight, even when option is set.
    if (!tete->ATrait(2539)) return tete->EstBienEnTete() && c->EstVousFinal(complement);
    d = 2539;
  } else if (EstCategorieDansGroupe(cc, 636) || (cc >= 446 && cc <= 448) || cc == 346) {
    // For set 636 the introducer chooses the trait: 1433 asks for 2543, 1466 for 2565 and 1472 for
    // 2567. Any other introducer is refused before the head is consulted.
    if (EstMotDuNoeud(p, 1433)) d = 2543;
    else if (EstMotDuNoeud(p, 1466)) d = 2565;
    else if (EstMotDuNoeud(p, 1472)) d = 2567;
    else return false;
    if (!tete->ATrait(d)) return false;
  } else {
    return false;
  }
  // Without option the call is a pure question. With it, the result takes the category of the
  // inner adverb, or 281 for the sentence adverbs, and a trait value of 64 scales the weight by a
  // factor of 64 where 128 is neutral.
  if (option) {
    // 4. «heureusement pour lui» is a sentence adverb group.
    const bool heureusement = EstMotDuNoeud(tete, 362) || EstMotDuNoeud(tete, 376);
    c->categorieResultat =
        heureusement && EstCategorieDansGroupe(cc, 636) && EstMotDuNoeud(p, 1466) ? 281 : tete->DonneCategorie();
    // 5.
    MultipliePoidsParValeurDeTrait(c, tete, d);
  }
  return true;
}

// ---- Proper-noun complements ------------------------------------------------------------------

bool PenaliseComplementEnAApresNomPropre(ContexteAnalyse* c, SArbre* nom, SArbre* complement) {
  if (!nom->AInfoFlexion(1677) && !nom->AInfoFlexion(1645) && !complement->AInfoFlexion(1511)) c->DivisePoidsParDeux();
  if (complement->EstSansMarquesAppariees() && nom->DonneDependantDroite(225)) c->MultipliePoids(96);
  return true;
}

// Admits every pair too. The two factors 108 are independent and can both apply: one for a marked
// complement, one for the position of a noun of information 1677, or 1692 without a word of
// category 53 before it.
bool PenaliseComplement436DeNomPropre(ContexteAnalyse* c, SArbre* nom, SArbre* complement) {
  if (!complement->EstSansMarquesAppariees()) c->MultipliePoids(108);
  if (nom->AInfoFlexion(1677) ||
      (nom->AInfoFlexion(1692) && !nom->TrouveMotPrecedent([](Mot* m) { return m->DonneCategorie() == 53; }))) {
    // The penalty is waived only if the complement ends the sentence and the noun either starts it
    // or follows a definite determiner.
    if (!complement->TermineLaPhrase(c) || (!CommenceLaPhrase(nom) && !EstPrecedeDeDeterminantDefini(nom)))
      c->MultipliePoids(108);
  }
  if (complement->EstSansMarquesAppariees() && nom->DonneDependantDroite(225)) c->MultipliePoids(96);
  return true;
}

// Three shapes are admitted: a group whose sole dependants are of relation 209, a capitalised name
// right after a definite singular determiner, and a name right after a left dependant 133. The
// last two require that nothing follows the head word within the group. The second parameter is
// not read.
bool EstNomPropreComplementAdmis(SArbre* x, bool) {
  SArbre* r209 = nullptr;
  if (x->DonneDependantDroiteExclusif(209, &r209, false) && r209 && r209->DonneCategorie() == 300 &&
      x->DependantsTousParmiCodes(false, {209}))
    return true;
  if (!x->FinitAvecSonMot(false) || (ACategorieDeMot(x, 68) && x->ATrait(1218))) return false;
  SArbre* d = x->DonneDependantGauche(122);
  if (d && d->ATrait(1066) && d->DonneNombreLex() == 1 && x->mot && x->MotCommenceParMajuscule() &&
      (x->DoitPrendreMajuscule(false) || (ACategorieDeMot(x, 68) && x->mot->DonneEtatCasse() != 2)) &&
      d->EstImmediatementAvant(x, false)) {
    // Once the determiner shape is recognised, the traits settle the answer and relation 133 is no
    // longer tried. A single listed trait is enough to refuse.
    if (x->ATrait(996) || (x->AInfoFlexion(1668) && x->AInfoFlexion(1641))) return false;
    for (std::int32_t t : {3180, 3181, 3182, 3183, 3958, 303, 304, 306})
      if (x->ATrait(t)) return false;
    return true;
  }
  SArbre* r133 = x->DonneDependantGauche(133);
  return r133 && r133->EstImmediatementAvant(x, false);
}

bool VerifieComplementDeNomPropre(ContexteAnalyse* c, SArbre* nom, SArbre* complement) {
  if (!nom->AInfoFlexion(1677) && !nom->AInfoFlexion(1645) && !nom->AInfoFlexion(1511)) c->DivisePoidsParDeux();
  const bool defini = EstPrecedeDeDeterminantDefini(nom);
  if (!defini) {
    if (nom->AInfoFlexion(1783) && EstNomPropreComplementAdmis(complement, true)) return false;
    // Outside the first three exemptions, the factor 51 is avoided only when everything holds
    // together: an independent complement, a noun with information 1645 or 1726, a proper noun as
    // complement, and for that one information 1677 or 1532, the morphological flag, or no word.
    // One missing item brings the penalty.
    if (!nom->AInfoFlexion(1511) && !complement->ATrait(996) && !complement->ATrait(1328) &&
        (!complement->EstEnonceIndependant(c) || (!nom->AInfoFlexion(1645) && !nom->AInfoFlexion(1726)) ||
         !ACategorieDeMot(complement, 68) ||
         (!complement->AInfoFlexion(1677) && !complement->AInfoFlexion(1532) && complement->mot &&
          !complement->MotDrapeauMorpho4())))
      c->MultipliePoids(51);
  }
  const bool sansMarques = complement->EstSansMarquesAppariees();
  if (sansMarques && nom->DonneDependantDroite(225)) c->MultipliePoids(96);
  // What follows concerns marked complements only. After a definite determiner they cost a factor
  // 96; otherwise the weight is halved, unless the noun ends with its own word, has information
  // 1511, or has information 1645 with right dependants of relations 209 and 212 only.
  if (sansMarques) return true;
  if (defini)
    c->MultipliePoids(96);
  else if (!nom->FinitAvecSonMot(false) &&
           (!nom->AInfoFlexion(1645) || !nom->DependantsDroiteTousParmiCodes(false, {209, 212})) &&
           !nom->AInfoFlexion(1511))
    c->DivisePoidsParDeux();
  return true;
}

// Position alone can make the pair free: a noun at the start or after a comma pays nothing.
// Elsewhere syntactic trait 17 gives the milder factor, 108 against 89. The complement is not
// read.
bool PenaliseComplement94(ContexteAnalyse* c, SArbre* nom, SArbre*) {
  if (ArbreEstDebutOuApresVirgule(nom)) return true;
  c->MultipliePoids(nom->ATraitSyntaxique(17) ? 108 : 89);
  return true;
}

// ---- Complements of numbers -------------------------------------------------------------------

bool EstMemeNombreRepete(SArbre* tete, SArbre* complement) {
  const bool cardinal =
      (ACategorieDeMot(complement, 71) && DonneValeurNumerale(complement) != 1) || EstMotDuNoeud(complement, 1385);
  if (!cardinal || EstMotDuNoeud(complement, 1388) || !tete->mot || !complement->mot ||
      !tete->mot->AMemeSens(complement->mot) || tete->nbLiens != 0)
    return false;
  if (complement->DonneCategorie() == 390) {
    if (!complement->DependantsTousParmiCodes(false, {245})) return false;
  } else if (complement->DonneCategorie() == 436) {
    SArbre* par = nullptr;
    if (!complement->DonneDependantExclusif(244, &par, false) || !EstMotDuNoeud(par, 1461)) return false;
  } else {
    return false;
  }
  // Ten is included: «dix par dix» passes, «douze par douze» does not.
  return DonneValeurNumerale(complement) <= 10;
}

// The option lifts the block for relations 159 and 147 only. A dependant 98 blocks when its
// category is in set 636 and is otherwise ignored.
bool AComplementDroitBloquant(SArbre* n, bool option) {
  for (std::uint16_t r : {49, 117, 271, 43})
    if (n->DonneDependantDroite(r)) return true;
  if (!option && (n->DonneDependantDroite(159) || n->DonneDependantDroite(147))) return true;
  SArbre* r98 = n->DonneDependantDroite(98);
  return r98 && EstCategorieDansGroupe(r98->DonneCategorie(), 636);
}

// ---- Complements of interjections, measures and heads 285 -------------------------------------------

bool RefuseComplementDInterjection(ContexteAnalyse* c, SArbre* interjection, SArbre* complement) {
  if (!complement->TermineLaPhrase(c) && !complement->TrouveMotSuivant(EstCategVirgule) &&
      !complement->TrouveMotSuivant(EstCategConjonctionDeCoordination157Ou167))
    c->MultipliePoids(96);
  if (!interjection->EstDebutOuApresSeparateur(true) || !complement->EstSansMarquesAppariees() ||
      ArbreEstMoisSansAutreDependant(complement))
    return true;
  // Reached only with an interjection at the start or after a separator and an unmarked complement
  // that is not a lone month. Such a complement is refused just when it is a group 406 expressing
  // a number of times or a time.
  return complement->DonneCategorie() == 406 &&
         (EstFoisQuantifie(complement) || c->EvalueComplementDeTemps(interjection, complement));
}

// Trait 1064 counts only in the singular, whereas a cardinal or trait 1074 is enough in any
// number.
bool EstCardinalOuSingulier1064(SArbre* n) {
  return ACategorieDeMot(n, 71) || (n->ATrait(1064) && n->DonneNombreLex() == 1) || n->ATrait(1074);
}

void PenaliseComplementDeGroupe285(ContexteAnalyse* c, SArbre* tete, SArbre* complement, bool groupe635) {
  SArbre* determinant = tete->DonneDependantGauche(122);
  // Mark bit 6 (0x40) halves the weight for a participle in both cases; bit 4 (0x10) does so only
  // when groupe635 is set. The determiner and participle reasons share one halving and do not add
  // up.
  if ((determinant && determinant->ATrait(1072) && !complement->EstEnonceIndependant(c)) ||
      (ACategorieDeMot(tete, 208) && (c->marquesCoocs[0] & (groupe635 ? 0x50 : 0x40))))
    c->DivisePoidsParDeux();
  if (complement->EstSansMarquesAppariees() && tete->DonneDependantDroite(225)) c->MultipliePoids(96);
}

// ---- Participial clauses, juxtapositions and distributives -----------------------------------------

bool EstChacunDetache(ContexteAnalyse* c, SArbre* n) {
  if (!EstMotDuNoeud(n, 1502)) return false;
  SArbre* r120 = n->DonneDependantDroite(120);
  if (!n->EstSansDependantPropre(false) && !n->EstEnonceIndependant(c) &&
      !(EstMotDuNoeud(r120, 1320) && (r120->DonneCategorie() == 510 || r120->DonneCategorie() == 390)))
    return false;
  // A word 645 found after it makes the reading costlier without refusing it, so calling this test
  // can change the weight.
  if (n->TrouveMotSuivant([](Mot* m) { return m->EstMotFixe(645); })) c->MultipliePoids(108);
  return true;
}

// Both dependants are optional: a bare noun passes. When present, the one of relation 209 must be
// accepted as a place name and have no left dependant 263, and the right one of relation 45 must
// be a number (category 69).
bool VerifieMentionPostale(ContexteAnalyse* c, SArbre* nom) {
  if (!nom->DependantsTousParmiCodes(false, {209, 45})) return false;
  SArbre* r209 = nom->DonneDependant(209);
  if (r209 && (!c->VerifieNomDeLieu(r209, true) || r209->DonneDependantGauche(263))) return false;
  SArbre* r45 = nom->DonneDependantDroite(45);
  return !r45 || r45->DonneCategorie() == 69;
}

// Looks back for a word of category 129 that has both traits 1434 and 1436. Marks on the node, or
// no such word, give true at no cost. If that word follows a comma or opens the sentence the
// answer is false; elsewhere the pair stands with a factor 96.
bool PenaliseApresPronomIndefini(ContexteAnalyse* c, SArbre* p) {
  if (!p->EstSansMarquesAppariees()) return true;
  Mot* m =
      p->TrouveMotPrecedent([](Mot* x) { return x->DonneCategorie() == 129 && x->ATrait(1434) && x->ATrait(1436); });
  if (!m) return true;
  if (m->TrouveMotAGauche(EstCategVirgule, false, false) || m->EstEnDebutDePhrase(false)) return false;
  c->MultipliePoids(96);
  return true;
}

// ---- Predicative nouns ------------------------------------------------------------------------------

bool EvalueNomTrait2532EtTemps(ContexteAnalyse* c, SArbre* n, SArbre*, bool option) {
  // 1.
  if (n->ATrait(2532) && n->DonneValeurTraitOctet(2532) != 128) {
    // After «avoir» the trait is propagated to the context instead of scaling the weight here, so
    // the value is not also charged by this function.
    if (option && n->mot && n->mot->TrouveMotAGauche(EstMotAvoir, true, false))
      PropageTrait(c, 45, n);
    else
      MultipliePoidsParValeurDeTrait(c, n, 2532);
  }
  // 2.
  if (EstMotDuNoeud(n, 1313)) {
    if (!n->DependantsTousParmiCodes(false, {122, 151, 150, 147})) return false;
    if (SArbre* t = n->DonneDependantGauche(122)) {
      // A plural determiner or one with trait 1068 refuses the noun. A definite singular one is
      // free and the others cost 89. An epithet on either side adds 76, once even if both sides
      // have one.
      if (t->DonneNombreLex() == 2 || t->ATrait(1068)) return false;
      if (!t->ATrait(1066) || t->DonneNombreLex() != 1) c->MultipliePoids(89);
    }
    if (n->DonneDependantGauche(151) || n->DonneDependantDroite(150)) c->MultipliePoids(76);
  }
  // 3.
  if (n->DonneCategorie() == 45 && n->ATrait(2011) && n->TrouveMotPrecedent(EstMotPourOuCommeSansAvecAGauche))
    return false;
  // 4.
  if (SArbre* r271 = n->DonneDependantDroite(271)) {
    const std::uint16_t cat = r271->DonneCategorie();
    const bool avoir = EstMotDuNoeud(r271, 1569) || EstMotDuNoeud(r271, 1816) || EstMotDuNoeud(r271, 1667) ||
                       EstMotDuNoeud(r271, 1804);
    // A group 488 headed by one of the four listed words is free. The other groups 488, and groups
    // 454 and 489 to 492, cost a factor 102; any other category refuses the noun.
    if (!(cat == 488 && avoir)) {
      if (cat == 488 || cat == 454 || (cat >= 489 && cat <= 492))
        c->MultipliePoids(102);
      else
        return false;
    }
  }
  // 5.
  return !n->DonneDependantDroite(42);
}

bool ContexteAnalyse::EvalueNomPredicatif(SArbre* a, SArbre* b, std::uint8_t option) {
  SArbre* complement = b;
  // For a coordination of category 692 the last member is judged in place of the whole, while the
  // attribute of step 1 is still sought on b itself.
  if (b->DonneCategorie() == 692 && b->EstCoordination()) complement = b->DonneNoeudDeQueue();
  // 1.
  SArbre* attribut = nullptr;
  // Number and gender are compared as bit masks, so agreement needs one common bit: 1 and 3 agree,
  // 1 and 2 do not. An attribute that agrees with the noun keeps the group out of this relation.
  if (b->DonneDependantDroiteExclusif(50, &attribut, false) && attribut && attribut->EstSansDependantPropre(false) &&
      a->mot && complement->mot && a->mot->ATraitEtendu(complement->mot, 258) &&
      (attribut->DonneNombreLex() & a->DonneNombreLex()) && (attribut->DonneGenreLex() & a->DonneGenreLex()))
    return false;
  // 2.
  if (a->ATraitSyntaxique(17) && complement->EstVerbe() && complement->DonneTraitsVerbaux() == 16 &&
      complement->DonneDependant(268) && (!complement->DonneDependantGauche(203) || complement->DonneDependant(26)))
    return false;
  // 3.
  if (a->ATrait(2532) && (complement->EstSansMarquesAppariees() || a->DonneCategorie() == 510)) {
    SArbre* determinant = a->DonneDependantGauche(122);
    // Word 896 needs word 507 with it, as determiner in a group 510 or as a preceding word in a
    // group 45. Other nouns go straight to the evaluation.
    if (!EstMotDuNoeud(a, 896) || (a->DonneCategorie() == 510 && EstMotDuNoeud(determinant, 507)) ||
        (a->DonneCategorie() == 45 && a->TrouveMotPrecedent([](Mot* m) { return m->EstMotFixe(507); }))) {
      // A failed evaluation does not end the function: step 4 is still tried, with any weight
      // change made by the evaluation kept.
      if (EvalueNomTrait2532EtTemps(this, a, complement, option != 0)) return true;
    }
  }
  // 4.
  return AAutreLectureDuMot(a, 375) && EstMotDuNoeud(complement, 1863) &&
         complement->DependantsTousParmiCodes(false, {249});
}

// ---- Apostrophes and appositions ------------------------------------------------------------------------

bool EstPronomSeulApposable(SArbre* n) {
  if (!ACategorieDeMot(n, 109) || n->DonneDependant(245) || n->FinitAvecSonMot(false) ||
      !n->DependantsDroiteTousParmiCodes(false, {192, 45, 214}))
    return false;
  SArbre* r192 = n->DonneDependantDroite(192);
  return !r192 || EstMotDuNoeud(r192, 223);
}

// ---- Exclamatives -------------------------------------------------------------------------------------

// «être» (indicative or conditional, singular) whose subject is a bare
// noun, with the exclamative «que» or a conjunction «que» before it.
bool EstEtreAvecQueExclamatif(SArbre* verbe, SArbre* exclamatif, bool) {
  if (!verbe || !exclamatif || !verbe->mot || !EstMotDuNoeud(verbe, MotFixeEtreV)) return false;
  const std::uint8_t modes = verbe->DonneTraitsVerbaux();
  // The modes are compared for equality, so a form that also carries another mode bit, such as 5
  // for 1 and 4 together, is not accepted.
  if ((modes != 1 && modes != 4) || verbe->DonneNombreLex() != 1) return false;
  SArbre* sujet = verbe->DonneDependant(295);
  if (!sujet || !ACategorieDeMot(sujet, 45) || sujet->DonneDependantGauche(122)) return false;
  if (!EstMotDuNoeud(exclamatif, MotFixeQueAdvExclam) && exclamatif->DonneCategorie() != 170) return false;
  // Strict order: the exclamative has to start before the verb's own word, not merely before the
  // verb group.
  return exclamatif->DonneDebut() < verbe->mot->DonneDebut();
}

// True means refusal. The first case needs word 263, no dependant of category 146 on the verb's
// left, and on its right either a dependant 97 or a core that is word 328 without syntactic trait
// 20.
bool RefuseExclamatifDeVerbe(ContexteAnalyse*, SArbre* verbe, SArbre* exclamatif) {
  if (EstMotDuNoeud(exclamatif, 263) &&
      !verbe->ChercheDansDependantsGauche([](SArbre* n) { return ACategorieDeMot(n, 146); }, false, false) &&
      (verbe->DonneDependantDroite(97) ||
       verbe->TesteNoyauDroit([](SArbre* n) { return EstMotDuNoeud(n, 328) && !n->ATraitSyntaxique(20); })))
    return true;
  if (verbe->ATraitSyntaxique(12) || verbe->ATraitSyntaxique(11) || verbe->ATraitSyntaxique(14) ||
      !EstModeVerbalPersonnel(verbe))
    return true;
  if (exclamatif->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->DonneCategorie() == 154; }, nullptr) &&
      ArbreATraitParmi1272(verbe)) {
    // Only a subject placed after the verb is looked up here; with the subject before it, this
    // ambiguity refuses nothing.
    SArbre* sujet = verbe->DonneDependantDroite(295);
    if (sujet && (sujet->AInfoFlexionSauf(1645) || sujet->AInfoFlexionSauf(1466))) return true;
  }
  return EstEtreAvecQueExclamatif(verbe, exclamatif, false);
}

// ---- A complement before or after a verb ------------------------------------------------------

bool ContexteAnalyse::EvalueComplementDeVerbe(SArbre* a, SArbre* b, bool cooc) {
  // 1-2.
  if (!VerifiePaireCommune(this, a, b, true)) return false;
  SArbre* r292 = a->DonneDependantGauche(292);
  if (r292 && EstCategorieDansGroupe(r292->DonneCategorie(), 626) && b->DonneCategorie() == 403 &&
      EstMotDuNoeud(b, MotFixeIci))
    return false;
  // 3. An ordinal introduced by a «de» that may read as an adverb.
  SArbre* introducteur = b->DonneIntroducteur();
  if (b->DonneCategorie() == 436 && b->mot && b->mot->EstCategorie(75) && b->EstSansMarquesAppariees() &&
      introducteur && introducteur->mot && introducteur->mot->EstCategorie(14) &&
      introducteur->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstTrait1009(m); }, nullptr))
    DivisePoidsParDeux();
  // 4. An introducer of trait 1260 only opens the sentence.
  if (EstCategorieDansGroupe(b->DonneCategorie(), 636) && introducteur && introducteur->ATrait(1260) &&
      !introducteur->ATrait(421)) {
    // Away from the start of the sentence such a group is refused; at the start it is admitted at
    // half weight. Trait 421 on the introducer exempts it from both.
    if (!CommenceLaPhrase(b)) return false;
    DivisePoidsParDeux();
  }
  // 5.
  if (b->DonneCategorie() == 293) {
    // Reads the type field beside the category: a node of category 293 must have a type in set 636
    // and a right dependant 196.
    if (!EstCategorieDansGroupe(b->type, 636) || !b->DonneDependantDroite(196)) return false;
    SArbre* c = a->DonneDependantGauche(62);
    // The dependant 62 counts only if it starts where the verb group starts, that is if it opens
    // it. When its dependant 25 and that of the complement have the same head word number, the
    // pair is refused, so that one word does not introduce both.
    SArbre* c25 = c && c->DonneDebut() == a->DonneDebut() ? c->DonneDependantGauche(25) : nullptr;
    SArbre* b25 = b->DonneDependantGauche(25);
    if (c25 && c25->ATrait(3845) && b25 && b25->mot && c25->mot && b25->DonneNoMotTete() == c25->DonneNoMotTete())
      return false;
  }
  // 6.
  if (cooc && a->DonneCoocsSelon(6, 2534, 1) && EstComplementCirconstanciel(b, a, false) && (marquesCoocs[0] & 0x40))
    DivisePoidsParDeux();
  return true;
}
