// The determination of a noun group put forward beside its verb (relation
// 142, also asked by appositions) and the head test of a complement: false
// refuses; weights are scaled as weight × k >> 7.
#include <cstdint>

#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_complements_nominaux.h"
#include "analyse/controles_groupes_mis_en_evidence.h"
#include "analyse/groupes_quantifies.h"
#include "analyse/predicats_adjectifs_groupes_nominaux.h"
#include "analyse/regles_provisoires.h"
#include "analyse/predicats_arbre.h"
#include "analyse/predicats_determinants_quantifieurs.h"
#include "analyse/predicats_noms_determinants_temps.h"
#include "analyse/predicats_verbes_pronoms_relations.h"
#include "analyse/predicats_vetos_paires.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "mots/operations_lectures.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_noms.h"

namespace {

// Decides whether a noun group may stand beside its verb in relation 142 and whether a head suits
// its complement. The two ContexteAnalyse checks return false to refuse, while
// EstMiseEnEvidenceExclue has the opposite sense and returns true to refuse. Tests run in order
// and the first decisive one ends the check. The penalties multiply the context's running weight
// as they are met, so they add up, and a refusal further down does not undo them. The fixed-word
// numbers are compared with a node's word through EstMotDuNoeud.
constexpr NoMotFixe kAvoir = 1569;
constexpr NoMotFixe kQuelque = 500;
constexpr NoMotFixe kFois = 962;
constexpr NoMotFixe kAir = 735;
constexpr NoMotFixe kCe = 1393;
constexpr NoMotFixe kChacun = 1502;
constexpr NoMotFixe kLaPlupart = 1509;

bool EstCoordinationGenre4Ou8(SArbre* n) { return n->EstCoordinationGenre4() || n->EstCoordinationGenre8(); }

}  // namespace

// The order of the steps matters: category 227 is accepted before trait 33 or the verb's origin is
// looked at, and only categories 510 and 513 get as far as the determiner. Penalties of steps 7
// and 8 multiply: a determiner of category 63 at 108, then a dependant 225 at 108, take a weight
// of 128 to 108 and then to 91.
bool ContexteAnalyse::VerifieDeterminationDuGroupe(SArbre* n, SArbre* v) {
  // 1.
  if ((!n->ATraitSyntaxique(20) && v->EstCoordination()) || n->DonneDependantDroite(43)) return false;
  // 2.-3.
  if (n->DonneCategorie() == 227) return true;
  if (n->ATraitSyntaxique(33)) return false;
  // 4.
  if (v->mot && v->mot->EstOrigineEntre1Et5(false) &&
      v->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstNomProbableSaufOrigine1A5(m); }, nullptr))
    return false;
  // 5. An opening framing mark without its closing one, or the reverse.
  if (n->ChercheDependantRecursif(173) != n->ChercheDependantRecursif(174)) return false;
  // 6.
  if (n->DonneCategorie() != 510 && n->DonneCategorie() != 513) return true;
  // 7.
  SArbre* d = n->DonneDependantGauche(122);
  // A group without a left dependant 122 skips the whole of step 7 and can lose weight only in
  // step 8, where the missing determiner takes the halving branch.
  if (d) {
    if (ACategorieDeMot(d, 61) || ACategorieDeMot(d, 62)) return false;
    if (d->DonneCategorie() == 63) {
      // The penalty is lightest when the group has no likely adjective reading (108 of 128, about
      // 84 %). With such a reading it keeps 76 of 128 (59 %), or half when a right dependant 271
      // is attached as well.
      if (!n->AAutreLectureMemeEtendue(
              [](Mot* m, void*) { return EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse(m); }, nullptr))
        MultipliePoids(108);
      else if (n->DonneDependantDroite(271))
        DivisePoidsParDeux();
      else
        MultipliePoids(76);
    } else if (EstCategorie254Ou253(d, true)) {
      // Only a group of category 510 that starts after its verb pays here. The test of trait 3722
      // below is separate, so both factors can apply: 128 becomes 51, then 20.
      const bool apres = n->DonneCategorie() == 510 && v->DonneDebut() < n->DonneDebut();
      if (apres) {
        if (EstMotDuNoeud(v, kAvoir) && v->EstLAirAvecDeterminant(n, true)) return false;
        MultipliePoids(51);
      }
      if (EvalueTrait3722AvecComplement(this, n, v)) MultipliePoids(51);
    } else if (EstMotDuNoeud(d, kQuelque)) {
      if (SArbre* r271 = n->DonneDependantDroite(271); r271 && ArbreEstCategNoeud488A492(r271)) return false;
      MultipliePoids(108);
    }
    // From here on the tests stand outside the chain above: they apply whichever branch was taken,
    // and the penalty for a shared determiner comes on top of the branch's own.
    if (EstMotDuNoeud(n, kFois) && d->ATrait(1064)) {
      if (SArbre* r150 = n->DonneDependantDroite(150); r150 && r150->DonneCategorie() == 208) return false;
    }
    if (n->DonneCategorie() == 513 && EstCoordinationGenre4Ou8(n) &&
        v->ChercheDansDependantsDroiteAvec(ArbreOntMemeDeterminant, n, false))
      MultipliePoids(96);
    // Refuses «avoir l'air» only when its pieces touch: the determiner ends where «air» starts,
    // and the complement 92 starts where «air» ends. With «air» from 3 to 4, a determiner ending
    // at 3 and a complement starting at 4 meet the test; a word in between keeps the group.
    if (n->DonneCategorie() == 510 && EstMotDuNoeud(v, kAvoir) && v->ACoocDrapeauPrincipal(2) &&
        EstMotDuNoeud(n, kAir) && ArbreATrait1066EtNombre(d, 1) && d->mot && n->mot &&
        d->mot->DonneFin() == n->mot->DonneDebut()) {
      SArbre* r92 = n->DonneDependantDroite(92);
      if (r92 && EstCategorieDansGroupe(r92->DonneCategorie(), 635) && r92->DonneDebut() == n->mot->DonneFin())
        return false;
    }
    if (ArbreEstInfoFlexionGroupe582Filtree(n, false) && (v->ATrait(2111) || v->ATrait(2069)) && v->mot &&
        v->mot->DonneFin() == n->DonneDebut() && v->ATraitSyntaxique(1)) {
      // EstMotDuNoeud has to rule out both a missing subject and a subject without a word, because
      // s->mot is read straight after it with no other test.
      SArbre* s = v->DonneDependantGauche(295);
      if (EstMotDuNoeud(s, kCe) && s->mot->EstOrigineEntre1Et6(true)) return false;
    }
  }
  // 8.
  if (n->DonneDependantDroite(225)) {
    if (d && d->ATrait(1066))
      MultipliePoids(108);
    else
      DivisePoidsParDeux();
  }
  // 9.
  return true;
}

// False refuses the head h for the complement o. Each early step settles its own kind of head: a
// word of category 129 does not reach step 2, a word of category 110 or a verb is accepted at half
// weight, and category 302 depends on its left dependant 151 alone, whose absence refuses.
bool ContexteAnalyse::VerifieTeteDuComplement(SArbre* h, SArbre* o) {
  // 1.
  if (ACategorieDeMot(h, 129)) {
    // «chacun» passes as an independent statement with no dependants but 119. Failing that, it
    // still gets the general test of the next return, which wants no dependants of its own.
    if (EstMotDuNoeud(h, kChacun) && h->EstEnonceIndependant(this) && h->DependantsTousParmiCodes(true, {119}))
      return true;
    return (EstMotDuNoeud(h, kLaPlupart) || h->EstCategPronomIndefini134EtDependantGauche126()) &&
           h->EstSansDependantPropre(true);
  }
  // 2.
  if (ACategorieDeMot(h, 110) || h->EstVerbe()) {
    DivisePoidsParDeux();
    return true;
  }
  // 3.
  if (h->DonneCategorie() == 302) {
    SArbre* g = h->DonneDependantGauche(151);
    return g && g->ATrait(2023);
  }
  // 4.
  const std::uint16_t t = h->type;
  if (t == 68 && !EvalueNomPropreApostrophe(h, o)) return false;
  // The node's type and its DonneCategorie are read as two separate values: for a word of category
  // 45, a 68 in either of them is enough to refuse.
  if ((ACategorieDeMot(h, 45) && (t == 68 || h->DonneCategorie() == 68)) || h->ATraitSyntaxique(11)) return false;
  if (ACategorieDeMot(h, 76) && !h->EstEnonceIndependant(this)) return false;
  // Only an undetermined head of type 69 or 71 goes further; every other head that has come this
  // far is accepted. The rest must start before the complement's node, have no dependants of their
  // own and be set off by punctuation, and the subject 295 of o must be a word of category 122.
  if ((t != 69 && t != 71) || h->EstDetermine()) return true;
  if (h->DonneDebut() >= o->DonneDebut()) return false;
  SArbre* s = o->DonneDependantGauche(295);
  if (!ACategorieDeMot(s, 122) || !h->EstSansDependantPropre(true)) return false;
  return h->EstCoordination() ? EstIsoleParPonctuationNoeud(h) : EstIsoleParPonctuation(h);
}

namespace {

constexpr NoMotFixe kOn = 1413;
constexpr NoMotFixe kPlusNom = 1200;
constexpr NoMotFixe kMoins = 382;
constexpr NoMotFixe kMieux = 380;
constexpr NoMotFixe kPouvoir = 1771;
constexpr NoMotFixe kEst = 82;
constexpr NoMotFixe kEtre = 1671;

// A null node gives false, so the callers can pass the result of a core search without testing it.
bool EstNomPropreOuNoeud68(SArbre* n) { return n && (ACategorieDeMot(n, 68) || n->DonneCategorie() == 68); }
// Not a verb reading, not doubtful, at least 78 %.
bool EstMotUsuelSansVerbe(Mot* m, void*) {
  return !m->EstCategorie(151) && !EstLectureDouteuse(m) && m->DonnePourcentage() >= 78;
}
// The determiner's number when it is not 3, else the group's own.
std::uint8_t DonneNombreSelonDeterminant(SArbre* n) {
  // Number is a mask, 1 for singular and 2 for plural, so 3 leaves it open. A missing determiner
  // counts as 3 too and hands the question to the group: a determiner of 2 before a noun of 3
  // gives 2.
  SArbre* d = n->DonneDependantGauche(122);
  const std::uint8_t nombre = d ? d->DonneNombreLex() : 3;
  return nombre != 3 ? nombre : n->DonneNombreLex();
}
// The determiner's gender when it is not 3, else the group's own («la politique»).
std::uint8_t DonneGenreSelonDeterminant(SArbre* n) {
  SArbre* d = n->DonneDependantGauche(122);
  const std::uint8_t genre = d ? d->DonneGenreLex() : 3;
  return genre != 3 ? genre : n->DonneGenreLex();
}
bool EstConjonction154(Mot* m) { return m->EstCategorie(154); }
bool EstPresentatifEnTete(SArbre* n, SArbre* v) {
  // The caller has already refused a right dependant 147, so one admitted here stands on the left.
  // The group must open the text at position 0, and the capital is looked for on the verb's left
  // core, not on the group.
  if (!n->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstCategorie(48) || m->EstCategorie(49); }, nullptr) ||
      n->DonneDebut() != 0 || !n->DependantsTousParmiCodes(false, {147}))
    return false;
  SArbre* g = v->DonneNoyauGauche();
  return g && g->mot && g->mot->TexteCommenceParMajuscule();
}

}  // namespace

// One matching step is enough to exclude the group. The subject s, fetched once, serves steps 2,
// 5, 7 and 8 and may be null, so each use needs its own guard.
bool EstMiseEnEvidenceExclue(ContexteAnalyse* c, SArbre* n, SArbre* v) {
  // 1.
  if (n->DonneDependantDroite(147)) return true;
  // 2.
  SArbre* s = v->DonneDependantGauche(295);
  if (EstMotDuNoeud(s, kOn) && DonneNombreSelonDeterminant(n) == 2 &&
      v->AAutreLectureMemeEtendue(EstMotUsuelSansVerbe, nullptr))
    return true;
  // 3.
  if (AnalyseGroupeQuantifieSimple(c, n, false, false) || ArbreEvalueNomEnApposition(c, n) ||
      EstNomPropreAvecTrait1218(n))
    return true;
  if (EstNomPropreOuNoeud68(n->DonneNoyauDroit(false)) && EstNomPropreOuNoeud68(v->DonneNoyauGauche())) return true;
  if ((v->ATraitSyntaxique(16) || v->ATraitSyntaxique(11)) && AInterrogatifOuRelation70EnTete(v)) return true;
  if (n->TrouveMotPrecedent(EstConjonction154)) return true;
  // 4.
  if (EstMotDuNoeud(n, kPlusNom) ||
      n->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstMotFixe(kMoins); }, nullptr))
    return true;
  // 5.
  if (n->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstMotFixe(kMieux); }, nullptr)) {
    // «mieux» gets through only with a subject of category 122 or 119, a verb of trait 2658 or
    // «pouvoir», and a determiner of trait 1066 whose number and gender are both exactly 1.
    // Getting through lifts this refusal only; steps 6 to 9 still apply.
    if (!s || (s->DonneCategorie() != 122 && s->DonneCategorie() != 119)) return true;
    if (!v->ATrait(2658) && !EstMotDuNoeud(v, kPouvoir)) return true;
    SArbre* d = nullptr;
    if (!n->DonneDependantExclusif(122, &d, false) || !d || !d->ATrait(1066) || d->DonneNombreLex() != 1 ||
        d->DonneGenreLex() != 1)
      return true;
  }
  // 6.
  if (EstMotDuNoeud(n->DonneDependantDroite(150), kEst)) return true;
  // 7.
  if (n->DonneCategorie() == 510) {
    SArbre* r92 = n->DonneDependantDroite(92);
    // Looks for a subject that starts exactly where the group ends and has a determiner of
    // category 254 or 253. A complement 92 of category 406 on the group switches the test off.
    if (!(r92 && r92->DonneCategorie() == 406) && s && !s->ATraitSyntaxique(21) && s->DonneDebut() == n->DonneFin()) {
      SArbre* ds = s->DonneDependantGauche(122);
      if (ds && EstCategorie254Ou253(ds, true)) return true;
    }
  }
  // 8. (Whether the auxiliary agrees is not looked at: only its person.)
  // Departure: only for a verb with a reflexive use, where «ce» stands for
  // «se» («un incendie c'est déclaré»); «le travail c'est fini» puts its
  // group forward, «finir» being never pronominal. Nor when the participle
  // does not agree with the group: «la vie c'est compliqué» is «c'est»
  // with its neutral attribute, «se» would need a second mistake.
  if (s && s->DonneCategorie() == 122 && s->DonneDebut() == n->DonneFin() && v->mot && AEmploiReflechi(v->mot) &&
      (v->DonneGenreLex() & DonneGenreSelonDeterminant(n)) && (v->DonneNombreLex() & DonneNombreSelonDeterminant(n))) {
    // Reached when gender and number masks each share a bit with the group's: 3 & 2 gives 2 and
    // agrees, 1 & 2 gives 0 and leaves the group allowed. Person is a mask as well, and bit 4 must
    // be set on both group and auxiliary.
    SArbre* aux = v->DonneAuxiliaire();
    if (EstMotDuNoeud(aux, kEtre) && (n->DonnePersonne() & 4) && (aux->DonnePersonne() & 4)) return true;
  }
  // 9.
  return EstPresentatifEnTete(n, v);
}
