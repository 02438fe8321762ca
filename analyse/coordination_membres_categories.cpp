// Category-specific member checks of the coordination evaluation: adjectives
// and participles, indefinite and other determiners, numerals of type 290,
// the complement categories 369, 390, 406, 435, 468 and those of group 621,
// interjections and «n'importe quoi»; the small node tests the evaluation
// asks on the way (the single first member, appositions, independent
// segments, a parallel highlighting) and the two adverbial-complement
// sub-checks of the complement members. H is the coordination under
// construction, M the new member, T H's type, c M's category, L H's last
// simple member. Each check answers the whole evaluation; on the way it may
// set the result (coord::MetsResultat), scale the weight and remove trait 7.
#include "analyse/coordination_membres_categories.h"
#include "analyse/questions_mot_tete.h"

#include "analyse/contexte_analyse.h"
#include "analyse/coordination_outils.h"
#include "analyse/controles_complements.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_adjectifs_groupes_nominaux.h"
#include "analyse/predicats_formes_constructions_verbales.h"
#include "analyse/predicats_reglages_espaces.h"
#include "analyse/predicats_liens_coordinations_positions.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_provisoires.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_conjonctions.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_petites_classes.h"
#include "mots/predicats_prepositions.h"
#include "reglages/services_reglages.h"

using coord::CategGroupe;
using coord::Groupe;
using coord::MetsResultat;
using coord::MotCateg;
using coord::MotFixe;

namespace {

// Ours: a prepositional group that can be the attribute of «être» («aux
// petits soins», «à jour», «à vendre», «en forme», «de bonne humeur»)
// coordinates with an adjective after it as with one before it («Il est en
// colère et déçu»), with the same weight. The adjectival member check
// otherwise pairs an adjective only with a complement after it. G is the
// group of type k.
bool EstGroupeAttributAvantAdjectif(ContexteAnalyse* c, SArbre* adjectif, SArbre* g, std::uint16_t k) {
  // The adjective is passed first although it stands second in the text, so the group gets the
  // same category test, and the same weighting, as a group that follows its adjective.
  if (k == 389 || k == 390 || k == 436) return c->PenaliseSelonCategorie(adjectif, g, k, true);
  SArbre* f = coord::PremierMembre(g);
  if (k == 419) {  // «à» and an infinitive: «à vendre»
    SArbre* a = f ? f->DonneDependantGauche(245) : nullptr;
    // A missing first member or a missing 245 dependent ends here, before the weight is touched.
    if (!a || !MotFixe(a, MotFixeAPrep)) return false;
    c->MultipliePoids(108);
    return true;
  }
  // «de» the preposition, or read as the determiner of a singular noun or of
  // a bare plural noun, which it determines so only after a negation
  // («de saison», «de vacances»).
  SArbre* de = k == 510 && f ? f->DonneDependantGauche(122) : nullptr;
  // A non-null de proves that f is non-null as well, which the next statement relies on when it
  // reads the positions of f.
  if (!de || !de->mot) return false;
  // Compares positions, not words: a first member starting at 4 and ending at 6 counts as bare,
  // while one ending at 7 has something besides the determiner and the noun.
  const bool nomNu = f->DonneFin() - f->DonneDebut() == 2;
  // A plain category 6 word passes at once. A category 53 word needs a second reading as category
  // 6, plus either lexical number exactly 1 or the bare two-position form, so a longer plural
  // group is refused.
  if (!MotCateg(de, 6) &&
      !(MotCateg(de, 53) && de->mot->AAutreLectureDeCategorie(6) && (f->DonneNombreLex() == 1 || nomNu)))
    return false;
  c->MultipliePoids(108);
  return true;
}

// Ours: «comme» before a bare noun names a role («seul ou comme partie d'un
// ensemble»), which coordinates with an adjective before it as a
// prepositional group does; before a determiner it compares («grand comme
// un arbre»). G is the group of type 436.
bool EstRoleApresAdjectif(SArbre* g) {
  SArbre* i = g->DonneIntroducteur();
  return i && MotFixe(i, MotFixeCommeConj463) && !g->DonneDependantGauche(122);
}

// No dependent of its own: for a coordination, none outside its members.
bool SansDependantPropre(SArbre* n) {
  // The members' own dependents are ignored for a coordination, because the question is put to its
  // coordinator. A plain node is asked directly.
  if (Coordonnant* k = coord::EnCoordination(n)) return !k->ADependantHorsMembres(false);
  return n->EstSansDependantPropre(false);
}

bool EstMemeCategorie(SArbre* n, SArbre* autre) { return n->DonneCategorie() == autre->DonneCategorie(); }

// The categories whose first node below L the group-621 check compares with c.
bool EstCategorieComplementCompare(SArbre* n) {
  // The list has holes: 482 and 484 are not in it. 454 falls inside the 452 to 455 range, and
  // EvalueMembresGroupe621 depends on that for its exception on number.
  const std::uint16_t k = n->DonneCategorie();
  return k == 394 || k == 395 || k == 409 || k == 410 || k == 437 || k == 438 || (k >= 452 && k <= 455) ||
         k == 480 || k == 481 || k == 483 || (k >= 485 && k <= 493);
}

// A «cher» (left 151) without the node being determined.
bool ACherNonDetermine(SArbre* n) {
  SArbre* d = n->DonneDependantGauche(151);
  return d && MotFixe(d, MotFixeCher) && !n->EstDetermine();
}

// Dependents of M, relations 321 and 322 not counted, all of relation 249.
bool DependantsTous249(SArbre* n) { return n->DependantsTousParmiCodes(false, {249, 321, 322}); }

}  // namespace

// ---- Word and node predicates of the member searches ----

bool EstVerbeModeInfinitifSujetAccorde(Mot* m) {
  if (!m || !EstVerbe(m) || !(m->DonneTemps() & 8)) return false;
  // Person bits decide with a setting: 4 is enough by itself, 2 counts just when the setting reads
  // 0. A value of 6 therefore passes under any setting, 2 passes under 0 alone, and 1 fails.
  const std::uint8_t personnes = m->DonnePersonnes();
  const bool personneAdmise =
      (personnes & 4) || ((personnes & 2) && DonneReglageHabilete(m->DonneContextePerso()) == 0);
  return personneAdmise && (m->DonneModes() & 1) && (m->DonneNombre() & 1);
}

bool EstNomSansAutreLecture(Mot* m) { return m->EstCategorie(45) && !m->ADrapeauLexie2(); }

// The word may carry the inflection itself, or be a comma with such a word found to its left. This
// lets EvalueMembres390 see through the comma of a running list.
bool EstInfoFlexion1677OuVirguleApres(Mot* m) {
  if (m->DonneInfoFlexion(1677)) return true;
  return EstCategVirgule(m) && m->TrouveMotAGauche([](Mot* g) { return g->DonneInfoFlexion(1677); }, false, true);
}

// Looks two levels down, from the node to its introducer and then to the introducer's right
// dependent 170. A missing link at either level gives false.
bool EstIntroducteurAvecDependantA(SArbre* n) {
  SArbre* i = n->DonneIntroducteur();
  SArbre* a = i ? i->DonneDependantDroite(170) : nullptr;
  return a && a->DonneCategorie() == 5;
}

// The category and the type are different questions here: category 390 is accepted outright, and
// otherwise the node's type must be 436 and a matching introducer must be found among its left
// dependents.
bool EstGroupeLieuOuComplement436AvecA(SArbre* n) {
  if (n->DonneCategorie() == 390) return true;
  return n->type == 436 && n->ChercheDependantGaucheSelon(EstIntroducteurAvecDependantA, false);
}

// Counterpart of the previous test for category 6, with one difference: the introducer is taken
// from left dependent 244 instead of DonneIntroducteur.
bool EstGroupe406OuComplement436AvecDe(SArbre* n) {
  if (n->DonneCategorie() == 406) return true;
  return n->type == 436 && n->ChercheDependantGaucheSelon(
                               [](SArbre* g) {
                                 SArbre* i = g->DonneDependantGauche(244);
                                 SArbre* de = i ? i->DonneDependantDroite(170) : nullptr;
                                 return de && de->DonneCategorie() == 6;
                               },
                               false);
}

bool ArbreEstAutonymeOuTrait1069Valeur128(SArbre* n) {
  return n->EstAutonymeOuTrait1069() && n->ATrait1069Valeur128OuAutonyme();
}

// The node's own category 1 needs no further proof, whereas a mere alternative reading over the
// same extent must also carry trait 1346.
bool ArbreEstInterjectionOuAutreLecture(SArbre* n) {
  if (n->DonneCategorie() == 1) return true;
  return n->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstCategorie(1) && m->ATrait(1346); }, nullptr);
}

// Two conditions must meet: the new member has another reading as an admitted verb, and the last
// existing member has a matching verb among its right dependents. The cheap test on the new member
// comes first, and a coordination without a last member gives false.
bool ADernierMembreSuiviVerbeConjugue(SArbre* tete, SArbre* membre) {
  if (!membre->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstVerbeModeInfinitifSujetAccorde(m); }, nullptr))
    return false;
  SArbre* l = coord::DernierMembre(tete);
  return l && l->ChercheDansDependantsDroite(ArbreEstVerbePersonneEtNombreSelonReglage, true);
}

bool EstMotDrapeau25OuOrigine1A9(SArbre* n) { return n->mot && (n->MotDrapeau25() || n->mot->EstOrigineEntre1Et9(false)); }

bool EstNomPropreCapitalise(SArbre* n) {
  if (!MotCateg(n, 45)) return false;
  return n->AAutreLectureMemeEtendueToutes(
      [](Mot* m, void*) { return m->EstCategorie(68) && m->CommenceParMajuscule(); }, nullptr);
}

bool EstMotAdjectifParticipeOuComparatif(SArbre* n) {
  return n->mot && (n->mot->AAutreLectureDeCategorie(51) || n->mot->AAutreLectureDeCategorie(208) ||
                    n->mot->AAutreLectureDeCategorie(36));
}

bool ArbreEstNomEntier(SArbre* n) { return MotCateg(n, 45) && n->FinitAvecSonMot(false); }

// A chain of refusals over the position, the first member and the nature of the members. Just the
// last step looks at what follows the new member, and it concerns kind 1 alone.
bool EstEnumerationEnTeteAdmise(ContexteAnalyse* contexte, SArbre* tete, SArbre* membre) {
  // 1-2. At the start of the sentence or after a colon, from its first word on.
  if (!CommenceLaPhrase(tete) && !tete->TrouveMotPrecedent([](Mot* m) { return m->EstCategorie(185); })) return false;
  SArbre* premier = coord::PremierMembre(tete);
  // The first member's own word must open the coordination. If the coordination starts at 0 but
  // that word starts at 1, something such as a determiner precedes it and the enumeration is
  // refused.
  if (!premier || coord::DebutMot(premier) != tete->DonneDebut()) return false;
  // 3-6.
  Coordonnant* k = coord::EnCoordination(tete);
  // Without a coordinator the two member searches are skipped, so a plain node is judged by its
  // position and by the new member alone.
  if (k && k->TrouveUnMembre(EstMotDrapeau25OuOrigine1A9)) return false;
  if (membre->AAutreLectureMemeEtendueToutes([](Mot* m, void*) { return m->EstCategorie(45); }, nullptr)) return false;
  if (!SansDependantPropre(membre)) return false;
  if (k && k->TrouveUnMembre(EstNomPropreCapitalise)) return false;
  // 7.
  if (!coord::EstGenre(tete, 1)) return true;
  // For kind 1 the new member must be closed off by the sentence end, a comma or one of the
  // accepted conjunctions; otherwise the list might still be cut in the middle of a group.
  return membre->TermineLaPhrase(contexte) ||
         membre->TrouveMotSuivant([](Mot* m) { return EstCategVirgule(m) || EstCategConjonctionParmi8(m); });
}

// ---- Node tests of the evaluation ----

bool SArbre::EstDependantGauche64EtVoila() {
  SArbre* d = DonneDependantGauche(64);
  // The dependent must lie wholly before this node. Ending at 3 is accepted when the node starts
  // at 3, and ending at 4 is not.
  if (!d || d->DonneFin() > DonneDebut()) return false;
  const bool trait = d->ATrait(1036) ||
                     (d->ATrait(1301) && d->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstCategorie(68); },
                                                                     nullptr));
  if (!trait) return false;
  // Two of the fixed words suffice by themselves. The third is a verb form that must also pass the
  // person and number test.
  return MotFixe(this, MotFixeVoilaPrep) || MotFixe(this, MotFixeVoilaV) || (MotFixe(this, MotFixeVoiler) && ArbreEstVerbePersonneEtNombreSelonReglage(this));
}

// Applies to a coordination still holding a single member of kind 4 and type 51, with a plain node
// opposite. Neither side may have dependents of its own, the coordination must also be readable as
// a noun, and a probable noun has to precede it.
bool SArbre::EstCoordinationSimpleAvantNom(SArbre* autre) {
  if (!EstCoordination() || coord::NbMembres(this) != 1 || !coord::EstGenre(this, 4) || autre->EstCoordination())
    return false;
  if (!SansDependantPropre(this) || !SansDependantPropre(autre) || type != 51) return false;
  if (!AAutreLectureMemeEtendue([](Mot* m, void*) { return EstNomSansAutreLecture(m); }, nullptr)) return false;
  // A node that could itself be read as category 51 is refused, since the pair would then be two
  // words of the same kind.
  if (autre->mot && autre->mot->AAutreLectureDeCategorie(51)) return false;
  return TrouveMotPrecedent(EstNomProbableSaufMotEstN) != nullptr;
}

bool SArbre::EstCoordinationAvecSujetLibre() {
  Coordonnant* k = coord::EnCoordination(this);
  // The coordinator's current index must stand on the last member, index 2 when there are three.
  // On an earlier member the answer is false without looking for dependent 295.
  if (!k || k->IndiceMembreCourant != k->NbMembres - 1) return false;
  bool fige = false, interne = false;
  return DonneDependantEtIndicateurs(295, &fige, &interne) && !fige;
}

// The complement checks' form of the node test.
bool EstCoordinationAvecSujetLibre(SArbre* noeud) { return noeud && noeud->EstCoordinationAvecSujetLibre(); }

// The optional suite flag is lowered when the parallel is proved by the attribute or by the
// introducing word. The 375 pair returns true and leaves it as the caller set it, so callers must
// initialise it.
bool SArbre::EstMiseEnReliefParallele(SArbre* membre, bool* suite) {
  const std::uint16_t c = membre->DonneCategorie();
  // 1. «c'est … que» with an attribute of the noun-phrase kind on both sides.
  if (DonneDependantDroite(275)) {
    // Once dependent 275 exists, this branch gives the final answer. A failed attribute test does
    // not fall through to the search below.
    SArbre* a = DonneDependantDroite(50);
    if (a && CategGroupe(a, 632) && Groupe(c, 632)) {
      if (suite) *suite = false;
      return true;
    }
    return false;
  }
  // 2-3.
  SArbre* a = DonneDependantDroite(11);
  if (!a) return false;
  if (DonneCategorie() == 375 && c == 375) return true;
  // The internal dependent has priority. The wider search for a descendant with trait 100 runs
  // just when there is none and the highlighted node lacks trait 53.
  SArbre* p = a->DonneDependantInterne();
  if (!p && !a->ATraitSyntaxique(53)) p = a->TrouveDescendantSelon([](SArbre* n) { return n->ATraitSyntaxique(100); }, false);
  if (!p) return false;
  // 4. The same introducing word on both sides.
  SArbre* x;
  SArbre* y;
  // The highlighted side chooses what is compared. If it has a left dependent 102, the new member
  // must have one too, and an ordinary introducer on that member does not replace it.
  if (SArbre* g = p->DonneDependantGauche(102)) {
    x = g;
    y = membre->DonneDependantGauche(102);
  } else {
    x = p->DonneIntroducteur();
    y = membre->DonneIntroducteur();
  }
  // Equality is tested on the head word number, so two forms sharing that number match even if
  // they are spelled differently.
  if (!x || !y || !x->mot || !y->mot || x->DonneNoMotTete() != y->DonneNoMotTete()) return false;
  if (suite) *suite = false;
  return true;
}

// ---- Category-specific member checks ----

bool ContexteAnalyse::EvalueMembreAdjectival(SArbre* p, SArbre* s, std::uint16_t k, bool* marque) {
  // 1-3.
  if (p->MotADrapeauMorpho4(false)) return false;
  // True when the adjective's word ends at or before the start of the group's word, for example
  // end 3 and start 4. The order decides which category test applies and which node is later
  // checked as the coordination.
  const bool apres = coord::FinMot(p) <= coord::DebutMot(s);
  std::uint16_t classe;
  // Tested before the other cases, because the category checks further down can change the weight.
  // The first case that matches fixes the result class, and the rest are not run.
  const bool mode32 = EstVerbeMode32Admis(s, p, false, false);
  if (mode32)
    classe = 499;
  else if (apres && (PenaliseSelonCategorie(p, s, k, true) || (k == 436 && EstRoleApresAdjectif(s))))
    classe = 354;
  else if (!apres && EstGroupeAttributAvantAdjectif(this, p, s, k))
    classe = 354;
  else if (EstEnApposition(s) && p->EstEntreVirgules())
    classe = 689;
  else
    return false;
  // 4.
  SArbre* z = apres ? p : s;
  if (!(CommenceLaPhrase(p) && s->TermineLaPhrase(this))) {
    // The weighting is skipped when the pair fills the whole sentence, from the adjective at its
    // start to the group at its end. The refusal below is skipped with it.
    MultipliePoids(108);
    if (apres && coord::NbMembres(p) == 1 && p->ADescendantAvec(EstMemeCategorie, s, true)) return false;
  }
  // 5.
  if (!EstSeulPremierMembre(z, mode32)) return false;
  // 6.
  if (mode32 && (!s->ATrait(2683) || (!s->DonneDependantDroite(64) && s->mot &&
                                      !s->mot->TrouveMotADroite(EstCategPrepositionDeSaufOrigine1A5, false, true)))) {
    // With the group in front the factor 108 is applied here as well, on top of the one from the
    // step above if that one ran.
    if (!apres) MultipliePoids(108);
    if (s->AAutreLectureMemeEtendue(
            [](Mot* m, void*) { return EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse(m); }, nullptr) &&
        !s->EstNoyauNu())
      DivisePoidsParDeux();
  }
  // 7.
  MetsResultat(this, classe);
  // The mark is written on success alone; on a refusal the caller's value stays as it was, though
  // the weight may already have changed.
  if (marque) *marque = true;
  return true;
}

// Two separate cases. Two category 63 words are paired under result 133, while the fixed word of
// the second case is accepted after kind 8 without setting a result.
bool ContexteAnalyse::EvalueMembresIndefinis63(SArbre* tete, SArbre* membre, std::uint16_t c, std::uint16_t t) {
  if (c == 63 && t == 63) {
    if (coord::NbMembres(tete) > 1 || !SansDependantPropre(tete) || !SansDependantPropre(membre)) return false;
    // Sharing the same lexical gender costs half the weight, but the pair is still accepted.
    if (tete->DonneGenreLex() == membre->DonneGenreLex()) DivisePoidsParDeux();
    MetsResultat(this, 133);
    return true;
  }
  if (!coord::EstGenre(tete, 8) || !SansDependantPropre(tete) || !MotFixe(membre, MotFixePartie) ||
      !membre->DependantsTousParmiCodes(false, {92}))
    return false;
  // If the word has its complement 92, the complement's group decides. Without one, a preposition
  // of the tested class right after it is a reason to refuse, since the complement would still be
  // to come.
  if (SArbre* d = membre->DonneDependant(92)) return CategGroupe(d, 635);
  return !membre->TrouveMotSuivant(EstCategPrepositionDeSaufOrigine1A5);
}

// Compares what each numeral governs through right dependent 188, not the numerals alone. Both
// must have that dependent, whatever their own form.
bool ContexteAnalyse::EvalueMembres290(SArbre* tete, std::uint16_t t, SArbre* membre, std::uint16_t c) {
  if (c != t) return false;
  SArbre* a = tete->DonneDependantDroite(188);
  SArbre* b = membre->DonneDependantDroite(188);
  if (!a || !b) return false;
  const bool a279 = a->DonneCategorie() == 279, b279 = b->DonneCategorie() == 279;
  auto ordinal = [](SArbre* n) { return MotCateg(n, 75) || MotCateg(n, 73) || MotCateg(n, 74); };
  // From the second member on the rule is stricter: either both dependents are of category 279 or
  // both numerals belong to categories 73 to 75.
  if (coord::NbMembres(tete) > 1 && !(a279 && b279) && !(ordinal(tete) && ordinal(membre))) return false;
  // Category 279 pairs just with itself. 279 beside 45 is refused, while two different categories
  // that are both not 279 go on to the next tests.
  if (!EstMemeCategorie(a, b) && (a279 || b279)) return false;
  if (MotFixe(tete, MotFixeAutreN) || MotFixe(tete, MotFixeDAutres)) return false;
  if (membre->EstCategPronomIndefini134EtDependantGauche126() || ArbreEstTrait1082(membre)) return false;
  MetsResultat(this, 291);
  return true;
}

bool ContexteAnalyse::EvalueMembres435(SArbre* p, SArbre* s, std::uint16_t k, bool meme) {
  if (p->PaireAvecNecessaireOuPossible(s)) return false;
  // The rule is one-sided: a first member with this introducer demands it of the second, but a
  // second member may bring it in after a first member without it.
  if (meme) return !(p->IntroducteurEstMot(MotFixeParPrep) && !s->IntroducteurEstMot(MotFixeParPrep));
  // The verbal traits must equal 32 exactly. A value of 34 contains that bit and still fails.
  if (k != 151 || s->DonneTraitsVerbaux() != 32) return false;
  SArbre* i = p->DonneDependantGauche(244);
  if (!i || i->DonneCategorie() != 328 || !i->ATrait(1260) || !i->ATrait(421)) return false;
  MetsResultat(this, 499);
  return true;
}

bool ContexteAnalyse::EvalueMembresGroupe621(SArbre* tete, std::uint16_t t, SArbre* membre, std::uint16_t c,
                                             bool* marque) {
  // These categories coordinate with their own category alone. Since this is asked before the
  // group test, a mixed pair such as 490 with 483 is refused at once.
  auto propre = [](std::uint16_t k) { return k == 490 || k == 478 || k == 489 || k == 491 || k == 492 || k == 552; };
  // 1.
  if (propre(t) || propre(c)) return EstMemeCategorie(tete, membre);
  // 2.
  if (Groupe(t, 621) && Groupe(c, 621)) {
    // The order matters: 483 followed by 486 is refused here, but 486 followed by 483 goes on.
    if (t == 483 && c == 486) return false;
    // The mark is set before the duplicate test below, so it tells that both sides belong to group
    // 621, not that the pair was accepted.
    if (marque) *marque = true;
    SArbre* l = coord::DernierMembre(tete);
    SArbre* n = l ? l->TrouveDependantDroiteDonnant(EstCategorieComplementCompare, false) : nullptr;
    // Refuses a complement whose category already hangs from the last member, because it would
    // repeat that slot. The exception is 454 in a different lexical number: existing number 1 and
    // new number 2 are accepted, 1 and 1 are not.
    if (!n || n->DonneCategorie() != c) return true;
    return c == 454 && membre->DonneNombreLex() != n->DonneNombreLex();
  }
  // 3. A complement beside an adjective or a categorised complement. A
  // determined adjective group (285, «la plus fréquente») is an adjective
  // here: «l'erreur la plus fréquente, et qui …».
  if (tete->PaireAvecNecessaireOuPossible(membre)) return false;
  // One side must belong to group 621 and the other be adjectival or pass the category test. A
  // group 631 word standing in second place must have something after its own word, so a bare
  // adjective does not qualify.
  const bool mixte =
      (Groupe(c, 621) && (Groupe(t, 631) || t == 285 || PenaliseSelonCategorie(nullptr, tete, t, true))) ||
      (Groupe(t, 621) && ((Groupe(c, 631) && !membre->FinitAvecSonMot(false)) ||
                          PenaliseSelonCategorie(nullptr, membre, c, true)));
  if (!mixte) return false;
  // Both head words are checked for origin 6 before the weight and the result are touched, so a
  // refusal here comes from the words and not from the categories.
  if (tete->mot && tete->mot->EstOrigine6(false)) return false;
  if ((membre->mot && membre->mot->EstOrigine6(false)) || ADernierMembreSuiviVerbeConjugue(tete, membre)) return false;
  MultipliePoids(108);
  MetsResultat(this, 499);
  if (marque) *marque = true;
  return true;
}

// The fixed pairs of the first two cases set result 53. The last case answers from the comparison
// alone and leaves the result untouched.
bool ContexteAnalyse::EvalueMembresDeterminants(SArbre* tete, SArbre* membre) {
  // 1. «un ou plusieurs», «deux ou divers».
  if (coord::EstGenre(tete, 8) && (MotFixe(membre, MotFixePlusieursDet) || MotFixe(membre, MotFixeDiversDet)) &&
      (MotFixe(tete, MotFixeUnNumCard) || MotFixe(tete, MotFixeDeux) || MotFixe(tete, MotFixeTrois))) {
    MetsResultat(this, 53);
    return true;
  }
  // 2. «tel et tel».
  if (MotFixe(membre, MotFixeTelDet) && MotFixe(tete, MotFixeTelDet) && coord::EstEtOu(tete)) {
    MetsResultat(this, 53);
    return true;
  }
  // 3. The same determiner in two numbers.
  if (!coord::EstGenre(tete, 8) || coord::NbMembres(tete) != 1) return false;
  SArbre* f = coord::PremierMembre(tete);
  // Same meaning, shared gender and different number are all required, so a determiner repeated in
  // the same number is refused.
  return f && MotCateg(f, 53) && MotCateg(membre, 53) && coord::MemeSens(f, membre) &&
         f->DonneNombreLex() != membre->DonneNombreLex() && coord::GenresCommuns(f, membre);
}

bool ContexteAnalyse::EvalueMembres390(SArbre* tete, std::uint16_t t, SArbre* membre, bool meme) {
  // 1.
  if (meme || t == 390 || t == 396 || t == 397) return true;
  // 2.
  if (t == 436) {
    // A first member introduced with a category 5 dependent is the clearest evidence, so it is
    // accepted with no change of weight.
    Coordonnant* k = coord::EnCoordination(tete);
    if (k && k->TestePremierMembre(EstIntroducteurAvecDependantA)) {
      MetsResultat(this, 436);
      return true;
    }
    // The new member must pass the test on the following word, and no comparable complement may
    // already hang on the right of the coordination. If either fails, the general test at the end
    // still gets its chance.
    if (AccepteSiSansMotSuivant(membre, false) &&
        !tete->ChercheDansDependantsDroite(EstGroupeLieuOuComplement436AvecA, false)) {
      // Both sides need an inflection code other than 1677, with no 1677 word or comma after one
      // in front. The pair then gets factor 115; otherwise it is accepted with 83.
      const bool lieux = tete->AInfoFlexionSauf(1677) && membre->AInfoFlexionSauf(1677) &&
                         !tete->TrouveMotPrecedent(EstInfoFlexion1677OuVirguleApres);
      MultipliePoids(lieux ? 115 : 83);
      MetsResultat(this, 436);
      return true;
    }
  }
  // 3.
  SArbre* l = coord::DernierMembre(tete);
  // Kind 1 is excluded, and the coordination needs a last member. The refusal that follows keeps a
  // second complement of the same sort from competing with one already attached there.
  if (coord::EstGenre(tete, 1) || !VerifieMembreSansMotSuivant(membre, tete) || !l) return false;
  return !l->ChercheDansDependantsDroite(EstGroupeLieuOuComplement436AvecA, false);
}

bool ContexteAnalyse::EvalueMembres406(SArbre* tete, std::uint16_t t, SArbre* membre, bool meme) {
  // 1.
  if (!meme) {
    Coordonnant* k = coord::EnCoordination(tete);
    if (t == 404) {
      // The number is a bit field: 2 and 3 both contain the plural bit, 1 does not. One member
      // without it makes the plural test fail, leaving the trait 1069 test as the other way in.
      const bool pluriels = k && k->TesteMembres([](SArbre* n) { return (n->DonneNombreLex() & 2) != 0; });
      if (!pluriels && !(k && k->TesteMembres(ArbreEstAutonymeOuTrait1069Valeur128))) return false;
      MultipliePoids(89);
      MetsResultat(this, 406);
    } else if (t == 406 || t == 411 || t == 412) {
    } else if (t == 436) {
      // When the first member alone shows the expected introducer, the result is set without a
      // weight change. Otherwise the new member must be autonomous and is accepted at factor 70.
      if (k && k->TestePremierMembreSeul(ArbreAIntroducteurAvecDe)) {
        MetsResultat(this, 436);
      } else {
        if (!EstNoeudAutonome(membre) || tete->ChercheDansDependantsDroite(EstGroupe406OuComplement436AvecDe, false))
          return false;
        MultipliePoids(70);
        MetsResultat(this, 436);
      }
    } else if (!EvalueMembreComplementAutonome(membre, tete)) {
      return false;
    }
  }
  // 2.
  if (MotCateg(tete, 133) && MotCateg(membre, 131) && tete->DependantsGaucheTousParmiCodes(false, {249}) &&
      membre->DependantsTousParmiCodes(false, {249}))
    EnleveTrait(7);
  // The trait removal just above does not affect the answer. It is also reached when meme is true,
  // so pairs of equal category can lose trait 7 too.
  return true;
}

// Equal categories are accepted as they are. Otherwise the type of the coordination selects the
// result, and a type not listed is refused.
bool ContexteAnalyse::EvalueMembres468(SArbre* tete, std::uint16_t t, SArbre* membre, bool meme) {
  if (meme) return true;
  switch (t) {
    case 375:
      // The factor 89 needs two things: no verbal trait bit in common, as with 8 and 2 whose AND
      // is 0, and either kind 1 or more than one member already present.
      if (!(tete->DonneTraitsVerbaux() & membre->DonneTraitsVerbaux()) &&
          (coord::EstGenre(tete, 1) || coord::NbMembres(tete) > 1))
        MultipliePoids(89);
      MetsResultat(this, 375);
      return true;
    case 337:
      MetsResultat(this, 337);
      return true;
    case 342:
      MetsResultat(this, 468);
      return true;
    case 151: {
      if (!(tete->DonneTraitsVerbaux() & 8) || !(membre->DonneTraitsVerbaux() & 2) || !coord::EstGenre(tete, 4))
        return false;
      // With an auxiliary the search to the left starts from it, since it stands for the beginning
      // of the verb group; without one it starts from the verb's own word. Finding a word of the
      // list refuses the pair.
      if (SArbre* a = tete->DonneAuxiliaire()) {
        if (a->TrouveMotPrecedent(EstCategDansListeA)) return false;
      } else if (tete->mot && tete->mot->TrouveMotAGauche(EstCategDansListeA, false, true)) {
        return false;
      }
      // A left descendant of category 170 also refuses the pair, and this is settled before the
      // weight and the result are changed.
      if (tete->TrouveDescendantGaucheSelon([](SArbre* n) { return MotCateg(n, 170); }, true)) return false;
      MultipliePoids(89);
      MetsResultat(this, 151);
      return true;
    }
    default:
      return false;
  }
}

// An equal category leaves result and weight alone. Any other head must pass one of the three
// tests, and then gets result 375 with factor 108.
bool ContexteAnalyse::AccepteMembre375(SArbre* tete, bool meme) {
  if (meme) return true;
  if (!tete->EstInfinitifNonIntroduit() && !ArbreEstConditionEtCoocDrapeauEtCondition(tete) &&
      !tete->EstMotCePronDem1392EtDependantDroite271())
    return false;
  MetsResultat(this, 375);
  MultipliePoids(108);
  return true;
}

bool ContexteAnalyse::EvalueMembres369(SArbre* tete, std::uint16_t t, SArbre* membre) {
  const bool simple = coord::EstGenre(tete, 4) && coord::NbMembres(tete) == 1;
  // 1.
  if (t == 510 && simple && membre->DonneCategorie() == 369 && MotCateg(membre, 133) && DependantsTous249(membre)) {
    // This first path rests on the determiner: the head's left dependent 122 must be of category
    // 254. It succeeds without setting a result, and a failure goes on to the second path.
    SArbre* d = tete->DonneDependantGauche(122);
    if (d && d->DonneCategorie() == 254) return true;
  }
  // 2.
  SArbre* premier = nullptr;
  // The second path takes the reverse case, a 133 head whose dependent is exclusively 249 beside a
  // 131 member of category 406. It needs a single existing member of kind 4.
  if (!MotCateg(tete, 133) || !tete->DonneDependantExclusif(249, &premier, false) ||
      membre->DonneCategorie() != 406 || !MotCateg(membre, 131) || !DependantsTous249(membre) || t != 369 || !simple)
    return false;
  MetsResultat(this, 369);
  return true;
}

bool ContexteAnalyse::EvalueMembresIndefinis133(SArbre* tete, SArbre* membre) {
  const std::uint16_t c = membre->DonneCategorie();
  // Gender and number must equal 1 exactly, so a head whose value combines several bits, such as
  // 3, is refused.
  if (coord::NbMembres(tete) != 1 || tete->DonneGenreLex() != 1 || tete->DonneNombreLex() != 1) return false;
  if (c != 131 && !MotFixe(membre, MotFixeNImporteQuoi)) {
    // For another word the decision falls to its determiner, which must exist, have number 1 and
    // carry one of the two traits. The dependents of the head are not examined on this path.
    SArbre* d = membre->DonneDependantGauche(122);
    return MotFixe(membre, MotFixeContraire) && coord::EstEtOu(tete) && d && d->DonneNombreLex() == 1 &&
           (d->ATrait(1066) || d->ATrait(1072));
  }
  if (!SansDependantPropre(tete) || !membre->EstSansDependantPropre(true) || !coord::EstEtOu(tete)) return false;
  // Trait 7 is removed for a category 131 member alone; the fixed expression accepted on the same
  // path keeps it.
  if (c == 131) EnleveTrait(7);
  return true;
}

bool ContexteAnalyse::EvalueMembresInterjections(SArbre* tete, SArbre* membre) {
  const std::uint16_t t = tete->type;
  // The head is judged by its type and the new member by its category, so the numeric tests below
  // are not symmetrical.
  const std::uint16_t c = membre->DonneCategorie();
  // 1.
  if (MotFixe(membre, MotFixeBasta) && coord::EstGenre(tete, 4) && (t == 45 || t == 151 || t == 510))
    return membre->TermineLaPhrase(this) || ArbreEstMotSuivantCategVirgule(membre);
  // 2.
  if (!coord::EstGenre(tete, 4) && !(coord::EstGenre(tete, 1) && !tete->TermineLaPhrase(this))) return false;
  // 3. The same interjection twice.
  if (tete->mot && membre->mot &&
      (tete->mot->AMemeSens(membre->mot) ||
       tete->mot->TrouveAutreLectureSelonReference(
           membre->mot, [](Mot* m, Mot* autre) { return m->AMemeSens(autre); }, true, false)) &&
      !(t == 1 && c == 1))
    return false;
  // 4.
  Coordonnant* k = coord::EnCoordination(tete);
  // Each existing member must be an interjection or be readable as one. A head that is not a
  // coordination skips this test.
  if (k && !k->TesteMembres(ArbreEstInterjectionOuAutreLecture)) return false;
  // 5.
  if (c == 1 && t == 510) return true;
  // The final pairs are 510 with an interjection: either the member is category 1 beside a 510
  // head, or it is a 510 with another interjection reading.
  if (membre->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstCategInterjection(m); }, nullptr)) return c == 510;
  return false;
}

// Besides answering, this can change the weight: a single member of a kind outside 4, 8 and 1 with
// no coordination mark is accepted at half weight. Strict mode refuses kind 1 outright.
bool ContexteAnalyse::EstSeulPremierMembre(SArbre* coordination, bool strict) {
  if (coord::NbMembres(coordination) != 1) return false;
  if (strict && coord::EstGenre(coordination, 1)) return false;
  if (!coord::EstGenre(coordination, 4 | 8 | 1) && !coordination->EstCoordinationMarquee()) DivisePoidsParDeux();
  return true;
}

bool ContexteAnalyse::EstHorsApposition(SArbre* noeud) {
  // A recognised apposition is settled first. Failing that, categories 51 and 208 also count as
  // not outside, which makes them acceptable as members in EstEnApposition.
  if (EvalueNomEnApposition(noeud, nullptr, true)) return false;
  const std::uint16_t k = noeud->DonneCategorie();
  return k != 51 && k != 208;
}

bool ContexteAnalyse::EstEnApposition(SArbre* noeud) {
  // A coordination is examined member by member with the wider test, so an adjective among its
  // members does not spoil it. A lone node has to pass the apposition test itself.
  if (Coordonnant* k = coord::EnCoordination(noeud))
    return k->IterMembresRec([this](SArbre* m) { return !EstHorsApposition(m); });
  return EvalueNomEnApposition(noeud, nullptr, true);
}

// Every condition reads the trees alone: the rare categories of the two
// nodes are asked before the sentence's edges, which most pairs never need.
bool ContexteAnalyse::SontSegmentsIndependants(SArbre* a, SArbre* b) {
  // The second node may be null, but the first is dereferenced without a check and must exist.
  if (!b) return false;
  // The two sides are tested differently: b is judged by its type and may be 68 or 513, while a is
  // judged by its category and, for a 68 word, must be 513.
  const bool bQualifie = (b->type == 511 && ACherNonDetermine(b)) ||
                         (MotCateg(b, 68) && (b->type == 68 || b->type == 513)) || b->EstNomAvecMonCher();
  if (!bQualifie) return false;
  const bool aQualifie = (a->DonneCategorie() == 511 && ACherNonDetermine(a)) ||
                         (MotCateg(a, 68) && a->DonneCategorie() == 513) || a->EstNomAvecMonCher();
  return aQualifie && a->TermineLaPhrase(this) && CommenceLaPhrase(b);
}

// ---- Complement members ----

bool ContexteAnalyse::EvalueComplementsIntroduits(SArbre* x, bool typeX, SArbre* y, bool typeY) {
  // Each flag chooses between a node's type and its category, so a caller can ask about a
  // coordination as a whole or about its head word's class.
  const std::uint16_t t = typeX ? x->type : x->DonneCategorie();
  const std::uint16_t k = typeY ? y->type : y->DonneCategorie();
  SArbre* p = x->DonneDependantGauche(102);
  SArbre* i = y->DonneIntroducteur();
  if (t != 337 || !p || k != 436 || !i) return false;
  // The factor is dropped when both introducing words carry trait 1363; one of them alone is not
  // enough.
  if (!(p->ATrait(1363) && i->ATrait(1363))) MultipliePoids(108);
  return true;
}

bool ContexteAnalyse::EvalueMembreComplementAutonome(SArbre* x, SArbre* y) {
  // The weight changes before the complement test is run, so it stays changed even if that test
  // then refuses. The arguments are swapped for the call: y is the coordination side and x the new
  // member.
  if (!EstNoeudAutonome(x)) MultipliePoids(108);
  return EvalueMembreComplement(y, x);
}

// The flag swaps the roles: when it is true b is the new member and a the coordination, and when
// false the reverse. In both cases the category 35 word is b, read by category in the first case
// and by type in the second.
bool ContexteAnalyse::EstAdverbe35DeLieuCoordonne(SArbre* a, SArbre* b, bool premiereFacon) {
  if ((premiereFacon ? b->DonneCategorie() : b->type) != 35) return false;
  if (coord::EstGenre(premiereFacon ? a : b, 1)) return false;
  SArbre* z = premiereFacon ? b : a;
  if (!ArbreEstFinOuAvantVirgule(this, z)) return false;
  if (!b->AInfoFlexionSauf(1677)) return false;
  // The other side may be a place adverb by its inflection code or, failing that, a prepositional
  // complement. The second test runs just when the first fails.
  if (!a->AInfoFlexionSauf(1677) && !EvalueComplementPrepositionnel(a, true, false, nullptr, false)) return false;
  return (premiereFacon ? a : b)->TrouveMotPrecedent(EstMotEntre) != nullptr;
}

bool ContexteAnalyse::EstAllegementAdverbial(SArbre* n, SArbre* o, bool avecMembres) {
  Coordonnant* k = avecMembres ? coord::EnCoordination(n) : nullptr;
  if (k) {
    // With avecMembres each member of the coordination must pass the lightening test. Without it,
    // or for a plain node, n is tested as one unit.
    if (!k->IterMembresRec([this](SArbre* m) { return EvalueAllegement(this, m); })) return false;
  } else if (!EvalueAllegement(this, n)) {
    return false;
  }
  const std::uint16_t c = o->DonneCategorie();
  // A 436 or 390 partner gets its answer from the prepositional test, and the adverb test below is
  // not tried for it.
  if (c == 436 || c == 390) return EvalueGroupePrepositionnel(o);
  if (MotCateg(o, 35)) return o->AInfoFlexion(1862);
  return false;
}
