// Context checks that refuse an attachment or scale its weight: a clause
// opened by its complement of syntactic trait 13, a node at the sentence end,
// a subject of a clause, a quoted segment, a title heading the sentence, a
// relative pronoun against its antecedent, an adjective agreeing with a noun
// through a homograph of the other gender, forms of address and designations.
#include "analyse/predicats_refus_ponderations.h"
#include "analyse/questions_mot_tete.h"

#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_relatives.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_autres_structures.h"
#include "analyse/predicats_formes_constructions_verbales.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_determinants_quantites.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/predicats_verbes.h"
#include "analyse/predicats_verbes_pronoms_relations.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"
#include "verifications/prismes/prismes_structures.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"
#include "mots/predicats_emojis_formes_relais.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_lectures_comparees.h"
#include "mots/predicats_ponctuation_limites.h"
#include "mots/predicats_pronoms_mots.h"
#include "mots/predicats_reglages_espaces.h"

namespace {
bool ATraitSyntaxique13(SArbre* n) { return n->ATraitSyntaxique(13); }
// Accepts whatever reading it is given, so a search using it asks simply whether another reading
// of the same span exists.
bool UneAutreLecture(Mot*, void*) { return true; }
bool EstLectureDeCategorie45(Mot* m, void*) { return m->EstCategorie(45); }
// Asks the word directly and tolerates a null node or a node without a word, so callers need no
// check of their own.
bool AInfoStricte(SArbre* n, std::uint16_t info) { return n && n->mot && n->mot->DonneInfoFlexion(info, true); }
}  // namespace

bool EstOption2OuPasFinDePhrase(ContexteAnalyse* c, SArbre* n, bool option) {
  // The weight changes only at the sentence end with the option set. The factor is 44/128, so a
  // weight of 100 drops to about 34.
  if (!n->TermineLaPhrase(c)) return true;
  if (!option) return false;
  c->MultipliePoids(44);
  return true;
}

bool ContexteAnalyse::EvalueComplementTrait13(SArbre* n) {
  if (!EstModeVerbalPersonnel(n) || !n->ACoocDrapeau(1) || !n->ATraitSyntaxique(16) || n->ATraitSyntaxique(14) ||
      n->ATraitSyntaxique(11) || n->ATraitSyntaxique(12))
    return false;
  SArbre* d = n->TrouveDependantSelon(ATraitSyntaxique13, true);
  // The complement has to open the clause, hence the equal start positions; word 264 is excluded
  // even there.
  if (!d || EstMotDuNoeud(d, 264) || d->DonneDebut() != n->DonneDebut()) return false;
  // A complement with neither trait 1232 nor category 19 is accepted in any case. Only a
  // determiner that itself has trait 1232 lowers the weight, by 102/128, about a fifth.
  if (!d->ATrait(1232) && !ACategorieDeMot(d, 19)) {
    SArbre* determinant = d->DonneDependantGauche(122);
    if (determinant && determinant->ATrait(1232)) MultipliePoids(102);
    return true;
  }
  // The order matters for word 263: with another reading of the same span it takes the milder
  // 102/128, and only without one does it take 51/128. Other unambiguous complements keep their
  // weight.
  if (d->AAutreLectureMemeEtendue(UneAutreLecture, nullptr))
    MultipliePoids(102);
  else if (EstMotDuNoeud(d, 263))
    MultipliePoids(51);
  return true;
}

bool ContexteAnalyse::EvalueSansChangerPoids(SArbre* n, bool option) {
  // The check below may scale the weight as it decides. Saving poids first lets a caller without
  // the option get the answer alone, with the weight put back.
  const std::uint8_t avant = poids;
  const bool accepte = EvalueComplementTrait13(n);
  if (!option) poids = avant;
  return accepte;
}

bool EstVerbeTrait2671SeulDansSegment(ContexteAnalyse*, Mot* m) {
  // Being both first and last in its segment means that the word stands there alone.
  return m && m->EstCategorie(151) && m->ATrait(2671) && m->DonneAttributOctet() != 0 && m->CommenceParMajuscule() &&
         m->EstEnDebutDeSegment() && m->EstEnFinDeSegment();
}

bool ContexteAnalyse::EstPronomRelatifIncompatible(SArbre* p, SArbre* q) {
  if (!p || !(ACategorieDeMot(p, 142) || ACategorieDeMot(p, 138) || ACategorieDeMot(p, 140)) || !q) return false;
  const bool lie = q->EstCoordination() || (p->mot && p->mot->DonneMotAssocie()) ||
                   (p->mot && p->mot->DonneAttributOctet() != 0);
  // A coordination, an associated word or a non-zero byte attribute normally excuses the pair from
  // the agreement tests. The exception is a genre 4 coordination facing a p whose number is
  // exactly 1.
  if (lie && !(q->EstCoordinationGenre4() && p->DonneNombreLex() == 1)) return false;
  // Genders are bit masks, and one shared bit is enough to agree: 3 and 1 share bit 1, whereas 2
  // and 1 share nothing and make the pair incompatible.
  if (!(p->DonneGenreLex() & q->DonneGenreLex())) return true;
  // Number is compared only when q has an introducer; without one, a number mismatch is not held
  // against the pair.
  if (q->DonneIntroducteur() && !(p->DonneNombreLex() & q->DonneNombreLex())) return true;
  if (q->EstCoordination()) return p->DonneNombreLex() == 1;
  return false;
}

void ContexteAnalyse::EvalueSegmentCite(SArbre* n, SArbre* d) {
  // Category 725 may come from the node's category or its type, and both outer nuclei must be of
  // category 176. Such a segment leaves the weight alone if it has syntactic trait 22, contains an
  // exclamation or question mark, or begins the sentence.
  if (d && (d->DonneCategorie() == 725 || d->type == 725) && d->EstCategorieNoyauGauche(176) && d->EstCategorieNoyauDroit(176) &&
      !d->EstUnSegmentFormate(224)) {
    if (d->ATraitSyntaxique(22) || (d->mot && (d->mot->FormeCanoniqueContient(kdt::ChaineN("!")) ||
                                               d->mot->FormeCanoniqueContient(kdt::ChaineN("?")))) ||
        EstEnDebutDePhrase(d))
      return;
  }
  SArbre* d152 = n->DonneDependantDroite(152);
  // A clause with paired marks, or an independent statement as dependant 152, costs 108/128, about
  // a sixth. The cases that reach the end lose more, at 76/128, unless the subject has a right
  // dependant 43.
  if (n->ChercheDansDependantsDroite(ArbreEstPropositionAvecMarquesAppariees, true) ||
      (d152 && d152->EstEnonceIndependant(this))) {
    MultipliePoids(108);
    return;
  }
  SArbre* sujet = n->DonneDependantDroite(295);
  if (sujet && sujet->DonneDependantDroite(43)) return;
  MultipliePoids(76);
}

bool ContexteAnalyse::EvalueSujetDeProposition(SArbre* n, SArbre* v, bool option, bool option2) {
  // With syntactic trait 1 on the verb, the answer is settled here and neither option counts: only
  // word 1408 with gender 1 and number 1 passes, beside a conjugated verb of number 1.
  if (v->ATraitSyntaxique(1)) {
    SArbre* conjugue = DonneNoeudVerbeConjugue(v);
    return EstMotDuNoeud(n, 1408) && n->DonneGenreLex() == 1 && n->DonneNombreLex() == 1 && conjugue &&
           conjugue->DonneNombreLex() == 1;
  }
  // An initial before its name («…, dit M. Dupont») designates as a name does.
  if (n->EstDeterminationComplete(this, false) || (n->DonneCategorie() == 83 && n->DonneDependantDroite(212)))
    return true;
  if ((n->mot && n->mot->DonneInfoFlexion(1466, true)) || n->ATrait(1201)) {
    if (option2) MultipliePoids(96);
    return true;
  }
  // The option makes the check strict: only the designations accepted above remain.
  if (option) return false;
  // A candidate starting at or after the end of the verb node must end the sentence. It is then
  // accepted at full weight and trait 56 is propagated from v, whereas a candidate placed earlier
  // may be scaled by 76/128.
  if (n->DonneDebut() >= v->DonneFin()) {
    if (!n->TermineLaPhrase(this)) return false;
    PropageTrait(this, 56, v);
    return true;
  }
  if (option2) MultipliePoids(76);
  return true;
}

bool ContexteAnalyse::EvalueTitreEnTete(SArbre* n, SArbre* o) {
  if (!n || !o || !(n->ATrait(4094) || n->ATrait(1120)) || !EstEnDebutDePhrase(n) || !n->mot) return false;
  const std::uint8_t casse = n->mot->DonneEtatCasse();
  if ((casse != 6 && casse != 2) || !n->DependantsTousParmiCodes(false, {45}) || !o->EstSansDependantPropre(false) ||
      o->TrouveMotSuivant(EstCategorieSigneOuTrait4094Ou1120))
    return false;
  if (ACategorieDeMot(o, 70)) return true;
  // Without a competing participle or verb reading, the title is accepted at once. With one, a
  // following word with a capital initial is needed as further evidence.
  if (!n->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstParticipeOuVerbeProbable(m); }, nullptr)) return true;
  return o->TrouveMotSuivant(EstCommenceParMajuscule) != nullptr;
}

// True means that the genders share no bit and a related reading of the noun has the other gender,
// which would explain the mismatch. A pair that already agrees returns false.
bool ContexteAnalyse::EvalueAccordAdjectifNom(SArbre* n, SArbre* a) {
  // The reference-trait test of the noun's word is what this check calls the word's rank.
  if (!n || !a || (n->mot && n->mot->ATraitRegionalAssocieQuelconque()) || (n->DonneGenreLex() & a->DonneGenreLex()) ||
      !n->AAutreLectureApparentee(EstHomographeAutreGenre))
    return false;
  if (n->EstMesureAvecAdjectifBonBeau(a)) return false;
  // Only adjectives in category group 631 change the weight; other categories are accepted with it
  // untouched.
  if (EstCategorieDansGroupe(a->DonneCategorie(), 631)) {
    const std::uint8_t genre = n->DonneGenreLex(), nombre = n->DonneNombreLex();
    bool baisse;
    if (!ACategorieDeMot(a, 208)) {
      std::uint8_t sortie = 0;
      // A failed agreement counts against the pair only when the call also sets sortie; a failure
      // that leaves it at 0 keeps the milder factor.
      baisse = !a->EstGenreNombreCompatible(genre, nombre, &sortie) && sortie;
    } else {
      // The three 0xFF masks leave those features open, so only number and gender constrain the
      // participle.
      baisse = !a->EstAccordableEn(0xFF, 0xFF, 0xFF, nombre, genre);
    }
    // The factors are about 0.65 and 0.84: a weight of 100 becomes about 65 or 84.
    MultipliePoids(baisse ? 83 : 108);
  }
  return true;
}

// Flag a refuses a left dependant 215, b enables the sentence-end refusal near the end, and c
// turns on the weight cuts. The cuts are applied as the tests proceed, ahead of the later
// refusals.
bool ContexteAnalyse::EvalueNomEnApostrophe(SArbre* n, bool a, bool b, bool c) {
  if (n->EstCoordination() || (a && n->DonneDependantGauche(215)) || n->DonneDependantDroite(45) || n->ATrait(1212) ||
      EstMotDuNoeud(n, 217) || EstMotDuNoeud(n, 1260))
    return false;
  if (n->ATrait(1183) && n->AAutreLectureMemeEtendue(EstLectureDeCategorie45, nullptr) &&
      (!EstMotDuNoeud(n, 852) || n->TrouveMotSuivant([](Mot* m) { return m->TesteDrapeauMorpho4(); })))
    return false;
  // Trait 1218 settles the answer here and skips all later tests. If trait 990 is also present, a
  // right dependant 209 or 212 is required.
  if (n->ATrait(1218)) return !n->ATrait(990) || n->DonneDependantDroite(209) || n->DonneDependantDroite(212);
  if (SArbre* e = n->DonneDependantGauche(151)) {
    const bool saint = EstMotDuNoeud(e, 217);
    if (!saint && !(e->mot && e->MotCommenceParMajuscule())) return false;
    if (saint && n->mot && n->mot->TesteDrapeauMorpho4()) return false;
    // Halving spares only word 217 when it must take a capital and n has info 1783. A second
    // halving for dependant 212 can follow, taking a weight of 100 to 50 and then 25.
    if (c && !(saint && e->DoitPrendreMajuscule(false) && n->AInfoFlexion(1783))) poids >>= 1;
  }
  if (SArbre* r = n->DonneDependantDroite(212); r && r->AInfoFlexion(1524)) {
    if (r->DonneDependantDroite(56)) return false;
    if (c) {
      // With info 1645 and the node at the sentence end, the cut is slight, 115/128 or about a
      // tenth; otherwise the weight is halved.
      if (AInfoStricte(r, 1645) && r->TermineLaPhrase(this))
        MultipliePoids(115);
      else
        poids >>= 1;
    }
  }
  if (b && n->mot && n->mot->ADrapeauLexie() && n->TrouveMotPrecedent(EstNombreDrapeau9EnDebutDePhrase) &&
      n->TermineLaPhrase(this) && !n->AInfoFlexion(1677))
    return false;
  // A right dependant 56 is allowed only if it closes the node, so nothing else of n may come
  // after it.
  SArbre* d56 = n->DonneDependantDroite(56);
  return !d56 || d56->DonneFin() == n->DonneFin();
}

bool ContexteAnalyse::EvalueNomPropreApostrophe(SArbre* n, SArbre* autre) {
  // The restriction concerns only nodes with the full set of flexion infos; others are accepted
  // before their word is examined.
  if (!ArbreAToutesInfosFlexion1532a1511(n)) return true;
  if (n->mot && n->mot->EstLocution()) return false;
  return !(n->mot && n->mot->DonneEtatCasse() == 2 && !n->EstEnonceIndependant(this) &&
           !n->EstApostrophe(autre, n, true));
}

bool ContexteAnalyse::EstDesignationAdmise(SArbre* n, Maman* m, std::uint16_t r, SArbre* autre, bool option) {
  // Clearing the relation makes every comparison with r below fail, and the named-designation test
  // also receives 0. Acceptance then rests on the nodes themselves.
  if (!option) r = 0;
  // 1, 2.
  if (r == 39 && (n->DonneNombreLex() & 1)) return true;
  if (SArbre* d92 = n->DonneDependantDroite(92)) {
    SArbre* intro = d92->DonneIntroducteur();
    if (EstMotDuNoeud(intro, 1456) && ACategorieDeMot(d92, 109) && (d92->DonneGenreLex() & n->DonneGenreLex()))
      return true;
  }
  // 3.
  if (autre) {
    if (autre->DonneCategorie() == 282) return true;
    // Applies when n starts at or after the end of autre and the parent link has relation 180.
    // Both m and its mother link are checked for null first.
    if (r == 295 && n->DonneDebut() >= autre->DonneFin() && option && m && m->mere && m->mere->relation == 180)
      return true;
    if (r == 50) {
      SArbre* x = m && m->mere ? TrouveSujet(m->mere) : nullptr;
      // A missing subject also enters this block, so an undetermined n can be accepted without
      // one. The tests on the subject itself are guarded by x further down.
      if (!(x && (x->DonneCategorie() == 127 || x->DonneCategorie() == 122))) {
        if (!n->EstDetermine() || ArbreEstDependantGauche122EtTrait1066SaufCategNoeudLie254(n)) return true;
        if (option && x) {
          if (ACategorieDeMot(x, 113)) return true;
          const bool nom = ACategorieDeMot(x, 68) || (x->DonneCategorie() == 510 && ACategorieDeMot(x, 45));
          if (nom && (AInfoStricte(x, 1645) || x->AInfoFlexionSauf(1645) || x->ATrait(1187))) return true;
          SArbre* det = x->DonneDependantGauche(122);
          if (det && (det->ATrait(1072) || det->ATrait(1067))) return true;
        }
      }
    }
    if (r == 51 || (r == 81 && autre->ATrait(1280))) return true;
  }
  // 4.
  if (n->EstDesignationNommee(autre, r)) return true;
  // 5.
  SArbre* intro = n->DonneIntroducteur();
  if (intro && EstMotDuNoeud(intro, 1445) && !n->EstDetermine() &&
      (EstMotDuNoeud(n, 824) || n->AdmetRegimeCode(4129, intro, true, 0, 2612)))
    return true;
  // 6.
  if ((n->DoitPrendreMajuscule(false) && !n->ATrait(321) && !AInfoStricte(n, 1641)) ||
      (n->mot && n->mot->DonneEtatCasse() == 1 && AInfoStricte(n, 1668)))
    return true;
  // 7.
  auto voisin = [n](bool (*membre)(SArbre*), NoMotFixe autreMot) {
    if (n->EstCoordination() && static_cast<Coordonnant*>(n)->ChercheUnMembre(membre)) return true;
    // The search takes a plain function, so the lambdas cannot capture autreMot. One is chosen for
    // each word, and the unary plus turns both into the same pointer type for the conditional.
    auto test = autreMot == MotFixeFemme ? +[](Mot* w) { return w->EstMotFixe(MotFixeFemme); }
                                         : +[](Mot* w) { return w->EstMotFixe(MotFixeHomme); };
    return n->TrouveMotPrecedent(test) != nullptr || n->TrouveMotSuivantDebutant(test, false, 0) != nullptr;
  };
  // Each of the two words is accepted when the other is found nearby: as a member of the same
  // coordination, or by the search before or after the node.
  if (EstMotDuNoeud(n, MotFixeHomme)) return voisin(ArbreEstMotFemme, MotFixeFemme);
  if (EstMotDuNoeud(n, MotFixeFemme)) return voisin(ArbreEstMotHomme, MotFixeHomme);
  return false;
}

bool Maman::AppliquePrismesDuLienARappel(ContexteAnalyse* c) { return AppliquePrismesDuLienA(noeud, c, this); }
bool Maman::AppliquePrismesDuLienBRappel(ContexteAnalyse* c) { return AppliquePrismesDuLienB(noeud, c, this); }

bool ContexteAnalyse::EvalueSujetEtComplement(SArbre* v, SArbre* d, bool option) {
  bool fige = false, marque = false;
  if (SArbre* s = v->DonneDependantEtIndicateurs(295, &fige, &marque)) {
    // Before the verb's word: the node's own span holds the subject.
    if ((v->mot && s->DonneDebut() < v->mot->DonneFin()) || marque || v->AccepteConjonction154(d)) return true;
    SArbre* g = v->ChercheDependantGaucheSelon(ArbreEstPropriete406Ou435, true);
    // The verb already has a subject, yet a left dependant of category 406 or 435 shares a person
    // with it. If the verb's number includes bit 2, the complement is refused.
    if (g && (g->DonnePersonne() & v->DonnePersonne()) && (v->DonneNombreLex() & 2)) return false;
    if (EstMotDuNoeud(d, MotFixeSiConj)) return false;
    if (option) MultipliePoids(102);
    return true;
  }
  // From here on the verb has no dependant 295, so acceptance depends on constructions listed one
  // by one.
  if (ArbreEstFalloirOuVaFalloir(v, nullptr, nullptr) || ArbreEstMotValoirEtVerbeEtDependant57EtAutres(v)) return true;
  if (v->EstVerbe() && (EstMotDuNoeud(v, MotFixeRester) || EstMotDuNoeud(v, MotFixeSuffire)) && !v->EstFormeComposee()) {
    const std::uint8_t modes = v->DonneTraitsVerbaux();
    // Modes must be exactly 4, or include bit 1 with a tense among the three low bits: a tense
    // mask of 2 passes, while 8 gives 0 and fails.
    if (modes == 4 || ((modes & 1) && (v->DonneTempsCompose() & 7))) return true;
  }
  if ((EstMotDuNoeud(d, MotFixeCommeConj463) && d->EstSansDependantPropre(false) && v->EstSemblerBonDe(false, false)) ||
      v->EstPeuImporteOuQueImporte(false, false))
    return true;
  // This construction is accepted only while the familiar-language alert is inactive in the user's
  // context.
  if (!EstAlerteFamilierActive(v->DonneContextePerso()) && v->EstYASansIl() && v->DonneDependant(297)) return true;
  if (d->DonneCategorie() != 326 || !EstMotDuNoeud(d, 368)) return false;
  // Word 368 must end exactly where the verb's word or its auxiliary begins. Failing that, a
  // personal complement pronoun as the next word is accepted, since it can stand between them.
  if (v->mot && d->DonneFin() == v->mot->DonneDebut()) return true;
  SArbre* aux = v->DonneAuxiliaire();
  if (aux && aux->DonneDebut() == d->DonneFin()) return true;
  return d->TrouveMotSuivant(EstPronomPersonnelComplement) != nullptr;
}
