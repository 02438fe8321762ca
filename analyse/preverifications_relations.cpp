// The per-relation pre-checks of a complete tree: one chain of small checks
// run on every link of the tree (third walk of PreVerifs). Each check looks
// at the node the link reaches, its dependants, its word and its parent, and
// lowers the tree, sets a mode or a trait, or rejects the tree; a rejection
// stops the chain.
#include "analyse/preverifications_relations.h"
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/coordonnant.h"
#include "analyse/evaluation.h"
#include "analyse/predicats_coordinations_liens.h"
#include "analyse/predicats_expressions_quantite.h"
#include "analyse/predicats_partages.h"
#include "analyse/preverifications.h"
#include "analyse/preverifications_services.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "mots/predicats_contextes_determinants_noms.h"
#include "mots/predicats_emojis_formes_relais.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_mots_fixes.h"
#include "verbule/recherche_dico.h"

namespace {

// Null for the root, so checks that need a parent must test the result or hand it to a helper that
// accepts null.
SArbre* Parent(Maman* m) { return m->mere ? m->mere->noeud : nullptr; }
SArbre* GrandParent(Maman* m) { return m->mere && m->mere->mere ? m->mere->mere->noeud : nullptr; }
bool EstRacine(Maman* m) { return m->mere == nullptr; }
bool EstNoeudCategorie(SArbre* n, typCateg c) { return n && n->DonneCategorie() == c; }
bool EstMot(SArbre* n, NoMotFixe f) { return EstMotDuNoeud(n, f); }
bool EstMotCategorie(SArbre* n, typCateg c) { return ACategorieDeMot(n, c); }
// A null node yields 0, which matches none of the modes compared in the checks. Callers use
// equality when the mode must be unambiguous and a mask when one possible mode is enough.
std::uint8_t Modes(SArbre* n) { return n ? n->DonneTraitsVerbaux() : 0; }
// Debut and Fin give the bounds of the head word, while DonneDebut and DonneFin on the node give
// those of the node. Adjacency tests depend on the difference, so the two are not interchangeable.
// A node without a word falls back to its own bounds.
int Debut(SArbre* n) { return n->mot ? n->mot->DonneDebut() : n->DonneDebut(); }
int Fin(SArbre* n) { return n->mot ? n->mot->DonneFin() : n->DonneFin(); }
bool Lie(Maman* m, std::uint32_t masque) { return (m->indicateurs & masque) != 0; }
bool EstFraiche(Mot* w) { return w && w->EstOrigineEntre1Et5(false); }
bool EstFraiche(SArbre* n) { return n && EstFraiche(n->mot); }
bool EstDeGenreCoordination4Ou8(SArbre* n) { return n && (n->EstCoordinationGenre4() || n->EstCoordinationGenre8()); }
// The cast is made only after EstCoordination has answered, so a null result means either no node
// or a plain node. Callers test the pointer and not the kind a second time.
Coordonnant* Coordination(SArbre* n) { return n && n->EstCoordination() ? static_cast<Coordonnant*>(n) : nullptr; }
// The head word is of category 151 or 204 to 208.
bool ACategorie151Ou204A208(SArbre* x) {
  if (!x || !x->mot) return false;
  const typCateg k = x->mot->DonneCategorie();
  return k == 151 || (k >= 204 && k <= 208);
}

// Every right (left) dependant of `n` has one of the relations, 321 and 322
// passed over.
template <std::size_t N>
struct CodesAvecIncises {
  std::uint16_t liste[N + 2];
  // Adds the two comma relations to the caller's list, so that a group set off by commas does not
  // fail a closed list. A list of one code, {238}, becomes {238, 321, 322} with kNombre equal to
  // 3.
  explicit CodesAvecIncises(const std::uint16_t (&codes)[N]) {
    for (std::size_t i = 0; i < N; ++i) liste[i] = codes[i];
    liste[N] = 321;
    liste[N + 1] = 322;
  }
  static constexpr int kNombre = static_cast<int>(N + 2);
};
template <std::size_t N>
bool DroiteSeulement(SArbre* n, const std::uint16_t (&codes)[N]) {
  const CodesAvecIncises<N> c(codes);
  SArbre* premier = nullptr;
  return n->DependantsDroiteTousParmi(true, &premier, nullptr, false, c.kNombre, c.liste);
}
template <std::size_t N>
bool TousSeulement(SArbre* n, const std::uint16_t (&codes)[N]) {
  const CodesAvecIncises<N> c(codes);
  SArbre* premier = nullptr;
  return n->DependantsTousParmi(true, &premier, nullptr, false, c.kNombre, c.liste);
}

// The first link of `n`'s carrier that passes `test`, or null.
template <typename F>
const LienArbre* TrouveLien(SArbre* n, F&& test) {
  // Links with a null dependant are skipped before the test runs, so the callers' lambdas may
  // dereference l.dependant. The result points into the carrier's own link array and is meant for
  // immediate use.
  SArbre* p = n->DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens; ++i)
    if (p->liens[i].dependant && test(p->liens[i])) return &p->liens[i];
  return nullptr;
}
bool ADroite(const LienArbre& l) { return (l.indicateurs & kLienADroite) != 0; }
bool AGauche(const LienArbre& l) { return (l.indicateurs & kLienAGauche) != 0; }

// Genders and numbers share a bit.
bool MemeGenre(SArbre* a, SArbre* b) { return (a->DonneGenreLex() & b->DonneGenreLex()) != 0; }
bool MemeNombre(SArbre* a, SArbre* b) { return (a->DonneNombreLex() & b->DonneNombreLex()) != 0; }

bool EstPluriel(SArbre* n) { return n && (n->DonneNombreLex() & 2); }
// The node's determiner (left dependant 122), or the node itself, is plural.
bool DeterminantOuNoeudPluriel(SArbre* n) {
  // The determiner has priority over the noun: if there is one, its number alone decides, even
  // when the noun's own number says otherwise.
  SArbre* d = n->DonneDependantGauche(122);
  return EstPluriel(d ? d : n);
}

}  // namespace

// ---- Shared node tests
// ------------------------------------------------------------------------

bool EstVerbeEtreEnChaine(SArbre* n) {
  // Looks for word 1671 on the verb, its auxiliary or its dependant 53, then goes down through the
  // right dependants of a simple auxiliary, one infinitive after another. Each recursion moves to
  // a dependant, so it ends with the tree. PreVerifParRelation uses it for subjects of category
  // 122.
  if (!n || !n->EstVerbe()) return false;
  if (EstMot(n, 1671) || EstMot(n->DonneAuxiliaire(), 1671) || EstMot(n->DonneDependant(53), 1671)) return true;
  return n->EstVerbeAuxiliaireSimple() && n->ChercheDependantDroiteParTest(EstVerbeEtreEnChaine, false);
}

bool EstPointFinalDeCitation(SArbre* n) {
  return n && n->mot && n->mot->EstCategorie(180) && n->ATrait(1233) && !n->MotDrapeau25();
}

namespace {

// ---- Checks of the chain, in chain order
// ----------------------------------------------------

// The node, on relation r, may be an attribute: category 423 on 81, 100 or
// 297; category 468 on 81 or 297.
bool EstAttributPossible(SArbre* n, std::uint16_t r) {
  if (EstNoeudCategorie(n, 423)) return r == 81 || r == 100 || r == 297;
  if (EstNoeudCategorie(n, 468)) return r == 81 || r == 297;
  return false;
}

bool ATrait983A986(SArbre* n) { return n->ATrait(983) || n->ATrait(984) || n->ATrait(985) || n->ATrait(986); }

// Separates adjectives with no dependants beyond relations 25 and 20 from those with others. The
// first kind fails only on the restricted traits and still has several ways out below; the second
// fails as soon as it carries one of traits 983 to 986.
bool PreVerifAdjectif(ContexteAnalyse* c, Maman* m) {
  SArbre* n = m->noeud;
  if (!EstMotCategorie(n, 51) || n->EstCoordination()) return true;
  if (m->relation == 147 && (n->ATrait(3589) || n->ATrait(974))) return true;
  static const std::uint16_t kModifieurs[] = {25, 20};
  if (TousSeulement(n, kModifieurs)) {
    if (!n->EstTrait985OuTrait981EtAutres3EtCategAdjectif51() || m->EstRacineIsolee()) return true;
    // A restricted adjective standing alone has to be on relation 50 or 51. It is then accepted if
    // the parent has another possible attribute on its right, if the parent's subject is verbal,
    // or if the adjective has trait 3537 under word 1679.
    if (m->relation != 50 && m->relation != 51) return false;
    SArbre* parent = Parent(m);
    if (parent && TrouveLien(parent, [](const LienArbre& l) {
          return ADroite(l) && EstAttributPossible(l.dependant, l.relation);
        }))
      return true;
    if (m->mere && ArbreEstVerbalInfinitifOuCategVerbale(c->TrouveSujet(m->mere))) return true;
    return n->ATrait(3537) && EstMot(parent, 1679);
  }
  return !ATrait983A986(n) || m->EstRacineIsolee();
}

namespace {

// A singular partitive on a countable noun («du cœur», «de la tête»): after
// a participle, its «de» complement rather than an object («opéré du cœur»;
// «chercher du pain» takes a mass noun).
bool EstPartitifDeComptable(SArbre* objet) {
  SArbre* d = objet->DonneDependantGauche(122);
  // The article is recognised in two shapes: the single word «du», or a determiner of category 254
  // with its own left dependant 127. Trait 1069 on the object exempts it.
  return d && !objet->ATrait(1069) &&
         (EstMot(d, MotFixeDuDet) || (d->DonneCategorie() == 254 && d->DonneDependantGauche(127)));
}

// An object, a reflexive or a complement brought by a preposition of the
// verb's own.
bool ACompletPropre(SArbre* verbe) {
  for (int i = 0; i < verbe->nbLiens; ++i) {
    const LienArbre& l = verbe->liens[i];
    // A partitive object on a countable noun is passed over without ending the loop, so a later
    // link can still prove that the verb has a complement of its own. For an introduced
    // complement, only links not marked as left count.
    if ((l.relation == 81 && !EstPartitifDeComptable(l.dependant)) || l.relation == 84 || l.relation == 85 ||
        l.relation == 287 || (!(l.indicateurs & kLienAGauche) && l.dependant->DonneIntroducteur()))
      return true;
  }
  return false;
}

}  // namespace

// Accepts at once unless the link is a 100 under word 1671 whose left 52 is word 1569, and the
// node is a first-group verb without trait 2658 or a left 249. The rest may dereference the
// parent, its auxiliary and n->mot because this test has passed.
bool PreVerifAvoirEteComplInf(ContexteAnalyse* c, Maman* m) {
  SArbre* n = m->noeud;
  SArbre* parent = Parent(m);
  if (m->relation != 100 || !EstMot(parent, 1671) || !EstMot(parent->DonneDependantGauche(52), 1569) || !n->mot ||
      !EstVerbePremierGroupe(n->mot) || n->ATrait(2658) || n->DonneDependantGauche(249))
    return true;
  // Heuristic of ours: one goes somewhere to do something to someone or
  // something; an infinitive without a complement of its own is the
  // participle typed wrong («il a été blesser», «elle a été hospitaliser
  // hier»), not «j'ai été voir le médecin».
  if (!ACompletPropre(n)) return false;
  SArbre* sujet = c->TrouveSujet(m->mere);
  // This only lowers the tree and carries on, so a tree weakened here can still be rejected by the
  // object, the introducer or the language-model comparison that follow.
  if (sujet && !sujet->AInfoFlexionSauf(1645) && !sujet->AInfoFlexionSauf(1466) && !EstMotCategorie(sujet, 113))
    MultipliePoidsArbre(n, m, 50, "baisse de la construction AVOIR + ÉTÉ + COMPLINF");
  if (SArbre* o = n->DonneDependantDroite(81); o && EvalueAllegement(c, o)) return false;
  if (SArbre* l = n->DonneDependantDroite(62); l && EstMot(l->DonneIntroducteur(), 1461)) return false;
  SArbre* premier = n->DonnePremierDependantDroite();
  if (premier && premier->DonneIntroducteur()) {
    const int a = parent->DonneDependantGauche(52)->DonneDebut();
    const int b = premier->DonneFin();
    // Scores the stretch from the auxiliary to the end of the first introduced right dependant
    // twice, as analysed and with the infinitive replaced by another inflected form. The tree is
    // rejected only when the replacement gains more than 5: scores of 12 against 6 reject it, 11
    // against 6 keep it.
    const double remplace = DonneScoreModeleDeLangueAvecRemplacement(
        n, c, a, b, n, n->mot->DonneFormeFlechie(64, 0, 0, n->DonneGenreMot(), n->DonneNombreMot(), 0));
    if (remplace - DonneScoreModeleDeLangue(n, c, a, b) > 5) return false;
  }
  return true;
}

// Covers both the reading chosen by the tree and the competing ones, so an adjective that could be
// a participle is recognised in either case.
bool ALectureParticipe208(SArbre* n) { return EstMotCategorie(n, 208) || AAutreLectureDeCategorie(n, 208); }

// Works by word category. An adjective, then a word of category 129, both with trait 990, have
// their own branches, which return; the remaining nodes need a complement whose relation depends
// on their category. The order matters, since the general rules below would ask these two for
// other relations.
bool PreVerifComplementObligatoire(ContexteAnalyse* c, Maman* m) {
  SArbre* n = m->noeud;
  SArbre* parent = Parent(m);
  if (EstMotCategorie(n, 51) && n->ATrait(990) && (!parent || !parent->ATraitSyntaxique(104))) {
    // A bare adjective that makes up the whole tree is let through, as there is no structure in
    // which its complement could have been attached.
    if (EstRacine(m) && n->nbLiens == 0) return true;
    if (n->DonneDependantDroite(89) || n->DonneDependantDroite(91)) return true;
    // The missing complement is excused only for an adjective with no participle reading, and then
    // only in a node of category 285 or at the end of the sentence without a compatible neighbour.
    if (!ALectureParticipe208(n) &&
        (EstNoeudCategorie(n, 285) || (ArbreSansVoisinCompatible(n) && n->TermineLaPhrase(c))))
      return true;
    if (ArbreEstTrait4094OuTrait1120(n) && n->DonneDependantDroite(45)) return true;
    return m->relation == 50 && parent && n->AccepteAttributDe(parent);
  }
  if (EstMotCategorie(n, 129) && n->ATrait(990)) {
    // Dependant 119 is compulsory. When the word also reads as 1126, that dependant must moreover
    // have a left 252 to keep the tree.
    SArbre* d = n->DonneDependantDroite(119);
    if (!d) return false;
    return !AAutreLectureDuMot(n, 1126) || d->DonneDependantGauche(252);
  }
  // A node without any link is not required to have a complement, and neither is a determined noun
  // that passes the trait test. What follows therefore concerns nodes that already have dependants
  // but may lack the right one.
  if ((!n->ATrait(990) && !n->ATrait(1207)) || n->nbLiens == 0 ||
      (n->EstDetermine() && ArbreEstTrait1247OuTrait1127EtTrait1177(n)))
    return true;
  if (EstMotCategorie(n, 1)) return n->DonneDependantDroite(98);
  if (EstMotCategorie(n, 68)) return n->DonneDependantDroite(212);
  if (EstNoeudCategorie(n, 292)) return true;
  for (std::uint16_t r : {92, 94, 209, 44})
    if (n->DonneDependantDroite(r)) return true;
  return n->DonneDependantDroite(190);
}

// Concerns word 1679 or 1707 with an infinitive on relation 83, and checks where the object and
// the dependant 84 are placed. As soon as no object follows the infinitive, or the infinitive
// lacks trait 2681, the remaining tests do not apply and the tree is accepted.
bool PreVerifFaireLaisser(Maman* m) {
  SArbre* n = m->noeud;
  const bool faire = EstMot(n, 1679);
  if (!faire && !EstMot(n, 1707)) return true;
  SArbre* d83 = n->DonneDependant(83);
  if (!d83) return true;
  SArbre* objet = n->DonneDependant(81);
  SArbre* objet83 = d83->DonneDependantDroite(81);
  // The object can belong to the main verb or to the infinitive, not to both. The rule holds for
  // word 1679 only; 1707 may have the two.
  if (faire && objet && objet83) return false;
  // Keeps only an object that starts after the infinitive ends, the main verb's object being tried
  // first. An object placed before, such as a clitic, leaves this null.
  SArbre* o = objet && objet->DonneDebut() >= d83->DonneFin()       ? objet
              : objet83 && objet83->DonneDebut() >= d83->DonneFin() ? objet83
                                                                    : nullptr;
  if (!o || !d83->ATrait(2681)) return true;
  // A nominal object is too far from the main verb from 15 positions on when the right edge of the
  // infinitive group is of category 45: a gap of 14 passes and one of 15 rejects.
  if (o->EstAutonymeOuNonVariable(false) ||
      (ArbreEstNomOuNomDetermine(o, false) && n->DonneEcartPositions(o) >= 15 && d83->EstCategorieNoyauDroit(45)))
    return false;
  // Rejects a dependant 138 of the main verb squeezed between the infinitive and its object, since
  // it would cut the two apart.
  if (TrouveLien(n, [&](const LienArbre& l) {
        return ADroite(l) && l.relation == 138 && l.dependant->DonneDebut() >= d83->DonneFin() &&
               l.dependant->DonneFin() <= o->DonneDebut();
      }))
    return false;
  if (n->ATraitSyntaxique(2)) return true;
  if (SArbre* d84 = n->DonneDependant(84)) {
    // A clitic is refused unless the infinitive is word 1854. A dependant 84 placed after the main
    // verb is refused when it also comes after the object.
    if (d84->mot && d84->mot->EstCategorie108Ou146A150() && !EstMot(d83, 1854)) return false;
    if (d84->DonneDebut() >= Fin(n) && d84->DonneDebut() >= o->DonneFin()) return false;
  }
  // The two traits restrict opposite attachments: 3504 forbids the object on the main verb and
  // 3503 forbids it on the infinitive.
  if ((d83->ATrait(3504) && objet) || (d83->ATrait(3503) && objet83)) return false;
  if (SArbre* d92 = o->DonneDependantDroite(92)) {
    SArbre* i = d92->DonneIntroducteur();
    if (EstMot(i, 1461) || EstMotCategorie(i, 5)) return false;
  }
  return true;
}

// Weighs down the verb reading of a word that also reads as 1447 when the group right after it
// looks plural or coordinated. It lowers the tree by degrees and never rejects it; a verb without
// a subject is left alone.
void PreVerifBaisseEntreSansCCirc(Maman* m) {
  SArbre* n = m->noeud;
  if (!EstMot(n, 1664) || !n->EstEntrerOuEntre()) return;
  SArbre* sujet = n->DonneDependant(295);
  if (!sujet) return;
  SArbre* choisi = nullptr;
  SArbre* objet = n->DonneDependantDroite(81);
  // The group examined must start exactly where the verb ends. An inverted subject is tried before
  // the right object, and if neither touches the verb nothing is lowered.
  if (sujet->DonneDebut() == n->mot->DonneFin())
    choisi = sujet;
  else if (objet && objet->DonneDebut() == n->mot->DonneFin())
    choisi = objet;
  if (!choisi) return;
  const bool p = ArbreEstPluriel(choisi);
  SArbre* det = choisi->DonneDependantGauche(122);
  const bool coordonne = EstDeGenreCoordination4Ou8(choisi) || EstPluriel(det) || EstMot(det, 489);
  // A noun subject before the verb, with trait 2553 on itself or on its complement 92, gets the
  // strongest reduction, to 25. This branch returns even when nothing was lowered, so the milder
  // reductions below do not add to it.
  if (n->mot->DonneDebut() >= sujet->DonneFin() && EstMotCategorie(sujet, 45)) {
    SArbre* d92 = sujet->DonneDependantDroite(92);
    if (sujet->ATrait(2553) || (EstMotCategorie(d92, 45) && d92->ATrait(2553))) {
      if (p || coordonne) MultipliePoidsArbre(n, m, 25, "PreVerifBaisseEntreSansCCirc. Poids global = 25");
      return;
    }
  }
  // A group that is only plural brings 75. A coordination, a plural determiner or word 489 brings
  // 75 when the group is the object and the verb has no 62 or 57, and 85 in the other cases.
  if (!coordonne) {
    if (p) MultipliePoidsArbre(n, m, 75, "PreVerifBaisseEntreSansCCirc-4. Poids global = 75");
  } else if (choisi != objet || n->DonneDependant(62) || n->DonneDependant(57)) {
    MultipliePoidsArbre(n, m, 85, "PreVerifBaisseEntreSansCCirc-3. Poids global = 85");
  } else {
    MultipliePoidsArbre(n, m, 75, "PreVerifBaisseEntreSansCCirc-2. Poids global = 75");
  }
}

bool EstVerbeConjugueOuParticipeAuxilie(SArbre* x) {
  if (!x->mot) return false;
  return x->mot->EstCategorie151Ou206Filtre() || (x->mot->EstCategorie(205) && x->DonneDependantGauche(52));
}

// Targets a two-member coordination of genre 8 whose coordinator is a proposed reading rather than
// the typed one, introduced by a 244 that the second member does not repeat. If a verb follows the
// coordinator, the tree drops to 50, as that verb suggests something other than a plain
// coordination.
void PreVerifCorrectionOU(Maman* m) {
  Coordonnant* k = Coordination(m->noeud);
  if (!k || !k->EstCoordinationGenre8() || k->NbMembres != 2) return;
  SArbre* coordinateur = k->DonneDependant(3);
  if (!EstFraiche(coordinateur)) return;
  SArbre* premier = k->DonnePremierMembreSimple();
  SArbre* dernier = k->DonneDernierMembreSimple();
  if (!premier || !dernier) return;
  if (!k->DonneDependantGauche(244) && !premier->DonneDependantGauche(244)) return;
  if (premier->ATraitSyntaxique(14) || dernier->ATraitSyntaxique(14)) return;
  SArbre* tete = dernier->DonneNoyauGauche();
  if (tete && tete->DonneDependantGauche(244)) return;
  int e = Fin(coordinateur);
  SArbre* racine = m->DonneRacine()->noeud;
  // The verb is sought from the cheapest place to the dearest: the root, the last member, then any
  // node of the tree that begins after the coordinator with a subject also placed after it. The
  // end position reaches the last test through a pointer to e.
  const bool verbeApres =
      (racine->mot && racine->mot->EstCategorie151Ou206Filtre() && racine->DonneDebut() >= e) ||
      (dernier->mot && dernier->mot->EstCategorie151Ou206Filtre()) ||
      racine->EstOuContient(
          [](SArbre* x, void* d) {
            const int fin = *static_cast<int*>(d);
            SArbre* s = x->DonneDependant(295);
            return x->DonneDebut() >= fin && EstVerbeConjugueOuParticipeAuxilie(x) && s && s->DonneDebut() >= fin;
          },
          &e, false);
  if (verbeApres) MultipliePoidsArbre(m->noeud, m, 50, "PreVerifCorrectionOU. Poids global = 50");
}

// Arbitrates between the noun (1183) and the indefinite pronoun (1516) by lowering the less
// plausible one. Only bare nodes are judged, with at most a left or right 249 and commas, since
// any other dependant already speaks for one reading.
void PreVerifPersonne(Maman* m) {
  SArbre* n = m->noeud;
  const bool nom = EstMot(n, 1183);
  const bool pronom = EstMot(n, 1516);
  static const std::uint16_t kSeul249[] = {249};
  if ((!nom && !pronom) || (!EstNoeudCategorie(n, 404) && !EstNoeudCategorie(n, 406)) || !TousSeulement(n, kSeul249))
    return;
  if (n->ATraitSyntaxique(21)) {
    if (nom) MultipliePoidsArbre(n, m, 50, "Baisse nom «personne» 50, car PronIndef plus plausible");
    return;
  }
  SArbre* parent = Parent(m);
  bool nomPlausible = false;
  if (m->relation == 92 && parent) {
    SArbre* det = parent->DonneDependantGauche(122);
    // As a complement on 92, the noun is judged through its parent. With trait 2040 the parent's
    // determiner must be plural or lack trait 1066; without it, trait 1421 on the parent decides.
    nomPlausible = parent->ATrait(2040) ? (det && (EstPluriel(det) || !det->ATrait(1066))) : parent->ATrait(1421);
  }
  // The penalties are not symmetrical: when the noun is plausible the pronoun falls to 50, whereas
  // in the opposite case the noun loses much less, at 85.
  if (nomPlausible) {
    if (pronom) MultipliePoidsArbre(n, m, 50, "Baisse PronIndef «personne» 50, car Nom plus plausible");
  } else if (nom) {
    MultipliePoidsArbre(n, m, 85, "Baisse nom «personne» 85, car PronIndef plus plausible");
  }
}

// Applies when word 68 stands as an adjective on 151 and the noun has no determiner on 122,
// because the word could then be the determiner itself. A left 249 whose origin is not 10 is
// enough to drop the suspicion.
void PreVerifDifferent(Maman* m) {
  SArbre* n = m->noeud;
  if (!EstMot(n->DonneDependantGauche(151), 68) || n->DonneDependantGauche(122)) return;
  SArbre* d249 = n->DonneDependantGauche(249);
  if (d249 && d249->mot && d249->mot->DonneOrigine() != 10) return;
  MultipliePoidsArbre(n, m, 60, "Baisse Adj «différent» à 60, car Deter plus plausible");
}

// A proposed participle 1666 that also reads as a noun is lowered to 45 when its auxiliary is word
// 1569 and a dependant of category 423 follows, a pattern that fits the noun after the auxiliary
// verb.
void PreVerifEnviayPourEnvieOK(Maman* m) {
  SArbre* n = m->noeud;
  if (!EstMot(n, 1666) || !EstMotCategorie(n, 205) || !EstFraiche(n) || !AAutreLectureDeCategorie(n, 45)) return;
  if (EstMot(n->DonneAuxiliaire(), 1569) &&
      TrouveLien(n, [](const LienArbre& l) { return ADroite(l) && l.dependant->DonneCategorie() == 423; }))
    MultipliePoidsArbre(n, m, 45, "PreVerifEnviayPourEnvieOK. Poids global = 45");
}

bool PreVerifPossible(Maman* m) {
  SArbre* n = m->noeud;
  // Holds the verdict given when no context decides: word 187 on relation 150 is accepted by
  // default, and a node on 149 refused by default. The contexts below reverse it, so the same
  // evidence condemns one attachment and supports the other.
  bool defaut;
  if (m->relation == 150 && EstMot(n, 187))
    defaut = true;
  else if (m->relation == 149)
    defaut = false;
  else
    return true;
  SArbre* parent = Parent(m);
  if (!EstMotCategorie(parent, 45)) return true;
  if (EstMotCategorie(parent->DonneDependantGauche(122), 101)) return !defaut;
  SArbre* gp = GrandParent(m);
  // Looks one level higher for a superlative: the grandparent needs a definite-type determiner
  // immediately before an adjective on 151 that carries «plus» or «moins» on 20. Finding it
  // reverses the default just as a determiner of category 101 does.
  if (EstNoeudCategorie(parent, 404) && m->mere->relation == 92 && gp) {
    SArbre* det = gp->DonneDependantGauche(122);
    SArbre* d151 = gp->DonneDependantGauche(151);
    SArbre* d20 = d151 ? d151->DonneDependantGauche(20) : nullptr;
    if (det && ArbreEstTrait1066EtNombreEgal1EtGenreEgal1SaufDrapeauMorpho2(det) && d20 &&
        ArbreEstMotPlusAdvComparOuMoinsAdvCompar(d20) && det->EstImmediatementAvant(d151, false))
      return !defaut;
  }
  return defaut;
}

// Under word 1671 a dependant 85 is tolerated when it is of category 146 or a relative or
// interrogative pronoun. For other kinds, one of the node's links must have indicator 2.
bool PreVerifEtreAttribut(Maman* m) {
  SArbre* n = m->noeud;
  if (!EstMot(n, 1671)) return true;
  SArbre* d = n->DonneDependant(85);
  if (!d) return true;
  const typCateg k = d->DonneCategorie();
  if (k == 146 || EstCategoriePronomRelatifInterrogatif(k) || EstCategorieGroupePronomRelatif(k)) return true;
  return n->AUnLienIndicateur2();
}

// Looks at a noun of the «façon» or «manière» kind that is the root or opens a segment, completed
// on 94 by word 1754 in a simple form. The tree falls only if that verb has a right 84 of category
// 419 whose word has verb-lexeme code 1.
bool PreVerifFaconDePenser(Maman* m) {
  SArbre* n = m->noeud;
  if (!ArbreEstMotFaconOuManiere(n) || (!EstRacine(m) && !n->EstDebutOuApresSeparateur(false))) return true;
  SArbre* d = n->DonneDependantDroite(94);
  if (!EstNoeudCategorie(d, 423) || !EstMot(d, 1754) || d->EstFormeComposee()) return true;
  SArbre* d84 = d->DonneDependantDroite(84);
  return !(EstNoeudCategorie(d84, 419) && d84->mot && d84->mot->DonneCodeLexieVerbe() == 1);
}

bool EstNumeral(Mot* w) { return w->EstCategorie(71); }
bool EstNombre70(Mot* w) { return w->EstCategorie(70); }
bool ACapitaleInitiale(Mot* w, void*) { return w->CommenceParMajuscule(); }

// Examines a first word written in case state 6 or 2 and followed by a number, then a capitalised
// word. If the number and that word do not fit together as a counted noun, the tree is rejected.
// Words that carry no capital in any reading are left alone through the second test.
bool PreVerifDebutMajuscule(Maman* m) {
  SArbre* n = m->noeud;
  Mot* w = n->mot;
  if (!w || n->DonneDebut() != 0 || m->relation == 254) return true;
  if (!ArbreEstTrait4094OuTrait1120(n) && !n->AAutreLectureMemeEtendue(ACapitaleInitiale, nullptr)) return true;
  const std::uint8_t casse = w->DonneEtatCasse();
  if (casse != 6 && casse != 2) return true;
  bool par70 = false;
  // A word of category 71 is preferred and 70 is only a fallback. The distinction is kept in par70
  // because a number found by the fallback leads to rejection without its value being compared
  // with the noun.
  Mot* nombre = w->TrouveMotADroite(EstNumeral, false, false);
  if (!nombre) {
    nombre = w->TrouveMotADroite(EstNombre70, false, false);
    par70 = nombre != nullptr;
  }
  if (!nombre) return true;
  // A number followed by a boundary word has no noun to count, so nothing can contradict the tree.
  if (nombre->TrouveMotADroite(EstMotFrontiere, false, false)) return true;
  // The word as written: a reading capitalised by a case proposal («ans» read «Ans») is no capital.
  // Its noun reading first: a letter is also read as its own name («un B»).
  Mot* suivant = nombre->TrouveMotADroite(
      [](Mot* x) { return x->TexteCommenceParMajuscule() && x->EstCategorie(45); }, false, false);
  if (!suivant)
    suivant = nombre->TrouveMotADroite([](Mot* x) { return x->TexteCommenceParMajuscule(); }, false, false);
  // A following word in case state 2 proves nothing about its initial capital and the tree is
  // accepted, as it is when no capitalised word was found at all.
  if (!suivant || suivant->DonneEtatCasse() == 2) return true;
  if (par70 || !suivant->EstCategorie(45)) return false;
  const std::int32_t valeur = nombre->DonneValeurNumeraleLexie();
  // A noun of both numbers («un B», «deux B») fits either count.
  const auto nombres = suivant->DonneNombre();
  // Values 0 and 1 need the singular bit, larger values the plural bit. With 3 and a noun of
  // number 1 the tree is rejected; with 3 and a noun of number 3 it is kept.
  return !((valeur <= 1 && !(nombres & 1)) || (valeur > 1 && !(nombres & 2)));
}

// Rejects word 962 when its determiner comes just after a word of category 206 and a word of
// category 208 follows on the right: the verb and participle around it point to another structure.
// Relation 292 is exempt.
bool PreVerifFois(Maman* m) {
  SArbre* n = m->noeud;
  if (!EstMot(n, 962) || m->relation == 292) return true;
  SArbre* det = n->DonneDependantGauche(122);
  if (!det || !det->TrouveMotPrecedent([](Mot* x) { return x->EstCategorie(206); })) return true;
  return !n->mot->TrouveMotADroite([](Mot* x) { return x->EstCategorie(208); }, false, false);
}

// An unambiguous imperative at the root, at the start of the sentence and with nothing on its
// right but 238 and commas, should be short. A span of 10 positions is accepted and one of 11
// rejected. A comma found to the left lifts the limit.
bool PreVerifImperatifLong(ContexteAnalyse* c, Maman* m) {
  SArbre* n = m->noeud;
  static const std::uint16_t kPoint[] = {238};
  if (!EstRacine(m) || n->EstCoordination() || !n->mot || !n->mot->EstCategorie151Ou206Filtre() || Modes(n) != 8 ||
      !DroiteSeulement(n, kPoint))
    return true;
  if (n->mot->TrouveMotAGauche([](Mot* x) { return x->EstCategorie(184); }, false, false) || !CommenceLaPhrase(n))
    return true;
  (void)c;
  return n->DonneFin() - n->DonneDebut() < 11;
}

// Lowers a finite verb with an inverted subject that is not at the very start and has trait 12. It
// spares verbs whose final point closes a quotation.
void PreVerifIncise(Maman* m) {
  SArbre* n = m->noeud;
  if (!n->mot || n->DonneDebut() == 0 || !n->mot->EstCategorie151Ou206Filtre() || !n->ATraitSyntaxique(12) ||
      !n->DonneDependantDroite(295))
    return;
  SArbre* x = n;
  // When the verb governs an infinitive object, the speech-verb test and the check on right
  // dependants move to that infinitive. The weight is still applied through the original node.
  if (SArbre* o = n->DonneDependantDroite(81); o && o->EstVerbe() && Modes(o) == 16) x = o;
  static const std::uint16_t kPointSujet[] = {238, 295};
  if (!ArbreATraitParmi1272(x) || !DroiteSeulement(x, kPointSujet)) return;
  SArbre* point = x->DonneDependantDroite(238);
  if (point && EstPointFinalDeCitation(point)) return;
  MultipliePoidsArbre(n, m, 75, "PreVerifIncise");
}

// The combination of a node 285 with relation 51 is normal inside a relative clause of category
// 488 that has a left object of category 126; elsewhere it costs the tree a little weight.
void PreVerifLaPlusAdj(Maman* m) {
  SArbre* n = m->noeud;
  if (!EstNoeudCategorie(n, 285) || m->relation != 51) return;
  SArbre* parent = Parent(m);
  if (EstNoeudCategorie(parent, 488) && EstNoeudCategorie(parent->DonneDependantGauche(81), 126)) return;
  MultipliePoidsArbre(n, m, 85,
                      "Le Poids de cet arbre vient d’être baissé de 85% car "
                      "LaPlusAdj ATTRCOD pas dans une RelatQue.");
}

bool EstSurAvant(SArbre* x, SArbre* noeud) { return EstMot(x, 1472) && Fin(x) <= Debut(noeud); }

// Only word 306 with flag 25 is concerned. Two contexts put it in doubt: a link with word 470, and
// a parent 1768 placed before it. Outside them the tree is accepted.
bool PreVerifBienSur(Maman* m) {
  SArbre* n = m->noeud;
  if (!EstMot(n, 306) || !n->MotDrapeau25()) return true;
  SArbre* parent = Parent(m);
  if (EstMot(parent, 470) || EstMot(n->DonneDependantGauche(162), 470)) {
    // The search starts from the grandparent and climbs to the root, asking at each level for a
    // word 1472 that ends before this one starts. The node itself is passed as the callback's
    // reference point.
    Maman* r = m->mere && m->mere->mere ? m->mere->mere : nullptr;
    for (; r; r = r->mere)
      if (r->noeud->ADescendantAvec(EstSurAvant, n, false)) return false;
  }
  if (EstMot(parent, 1768) && parent->DonneFin() <= n->DonneDebut()) {
    // After verb 1768, the expression is accepted if the verb already has a 57 introduced by 1472,
    // or if its subject is one of the listed pronouns. A missing subject or any other one rejects
    // the tree.
    SArbre* d57 = parent->DonneDependantDroite(57);
    if (d57 && EstMot(d57->DonneIntroducteur(), 1472)) return true;
    SArbre* s = parent->DonneDependant(295);
    if (!s) return false;
    for (NoMotFixe f : {1409, 1414, 1413, 1410, 1411, 1412, 1415, 1416})
      if (EstMot(s, f)) return true;
    return false;
  }
  return true;
}

bool ACategorie151Ou204A208Et2153(SArbre* x) { return ACategorie151Ou204A208(x) && x->ATrait(2153); }
bool EstMillePluriel(SArbre* x) { return EstMot(x, 1089) && EstPluriel(x); }

// Checks the singular reading of word 1089 against its determiner. No determiner is fine, and a
// non-plural one is refused only when it is of category 71. A plural determiner needs a
// justification, searched for from the link indicator down to a second plural 1089.
bool PreVerifMille(Maman* m) {
  SArbre* n = m->noeud;
  if (!EstMot(n, 1089) || !(n->DonneNombreLex() & 1)) return true;
  SArbre* det = n->DonneDependantGauche(122);
  if (!det) return true;
  if (!EstPluriel(det)) return !EstMotCategorie(det, 71);
  if (n->DonneIndicateurLien(m, nullptr)) return true;
  if (ACategorie151Ou204A208Et2153(Parent(m)) || ACategorie151Ou204A208Et2153(GrandParent(m))) return false;
  // The two words may be linked in either direction: this one can be the category 273 dependant of
  // the other, or can carry it on its right. In both cases the other one has to be plural.
  if (m->relation == 24 && EstNoeudCategorie(n, 273)) return EstMillePluriel(Parent(m));
  SArbre* d24 = n->DonneDependantDroite(24);
  return EstNoeudCategorie(d24, 273) && EstMillePluriel(d24);
}

// Handles a reading 466 proposed where «est» was typed. It stands only if the root of the tree is
// of category 151 or 320, that is, if the tree has its verb elsewhere.
bool PreVerifEstEt(Maman* m) {
  SArbre* n = m->noeud;
  Mot* w = n->mot;
  if (!EstMot(n, 466) || w->DonneOrigine() != 4 ||
      !rdico::ChainesEgales(w->DonneChaineTexte(), kdt::ChaineN(u"est"), 4))
    return true;
  SArbre* racine = m->DonneRacine()->noeud;
  if (racine->DonneCategorie() == 151 || racine->DonneCategorie() == 320) return true;
  // The verb reading is restored before the tree is rejected. This effect on the word outlives the
  // tree, so that analyses built on the typed verb can compete again.
  if (Mot* etre = w->TrouveMotSelon(EstMotEtreVEtPersonnesEgal4EtNombreEgal1EtModesEgal1EtTempsEgal1, false, false))
    etre->RestaureEtatInitial();
  return false;
}

// A noun that shares its form with word 387 or 393 must show it is a noun, through a determiner or
// a link bearing one of the three lowest indicator bits.
bool PreVerifNomHomographe(Maman* m) {
  SArbre* n = m->noeud;
  if (!EstMotCategorie(n, 45) || !(AAutreLectureDuMot(n, 387) || AAutreLectureDuMot(n, 393))) return true;
  return n->EstDetermine() || Lie(m, 0x7);
}

// The expression needs a fixed link, or one with bit 0x40, somewhere around the node; without it
// the tree is rejected. With it, the note set by EstMemePasDe for a doubtful reading still lowers
// the weight.
bool PreVerifMemePasDe(Maman* m) {
  SArbre* n = m->noeud;
  bool note = false;
  if (!n->EstMemePasDe(&note, m)) return true;
  if (!Lie(m, 0x27) && !n->AUnLienFige() && !n->AUnLienIndicateur40()) return false;
  if (note) MultipliePoidsArbre(n, m, 50, "Même pas de, baisse de 50.");
  return true;
}

bool EstNomPluriel(Mot* w) { return w->EstCategorie(45) && (w->DonneNombre() & 2); }

// Finds a singular noun whose word ends in «s» while its lexeme does not, under a plural
// determiner. The tree is rejected only if the same word has a plural noun reading, so the last
// surviving analysis is not lost.
bool PreVerifPlurielSansS(Maman* m) {
  SArbre* n = m->noeud;
  Mot* w = n->mot;
  if (!EstMotCategorie(n, 45) || !(n->DonneNombreLex() == 1) || n->VarieEnNombre() || !w->FinitParLettre(u's'))
    return true;
  if (rdico::ChaineTerminePar(n->DonneFormeLexie(), kdt::ChaineN(u"s"), 0) || !EstPluriel(n->DonneDependantGauche(122)))
    return true;
  return !w->TrouveMotSelon(EstNomPluriel, false, false);
}

bool EstVerbeSauf208(SArbre* x) { return x && x->EstVerbe() && !EstMotCategorie(x, 208); }

// Applies when word 404 stands between two nominal or adjectival words, away from both ends of the
// sentence and not directly under a verb. Something higher in the tree must then justify the
// adverb, or the tree is rejected.
bool PreVerifPeutEtre(ContexteAnalyse* c, Maman* m) {
  SArbre* n = m->noeud;
  Mot* w = n->mot;
  if (!EstMot(n, 404)) return true;
  if (EstVerbeSauf208(Parent(m)) || CommenceLaPhrase(n) || n->TermineLaPhrase(c)) return true;
  if (!w->TrouveMotAGauche([](Mot* x) { return x->EstCategorie(45) || x->EstCategorie(51) || x->EstCategorie(208); },
                           false, false) ||
      !w->TrouveMotADroite(
          [](Mot* x) {
            return x->EstCategorie(35) || x->EstCategorie(45) || x->EstCategorie(51) || x->EstCategorie(208);
          },
          false, false))
    return true;
  // The climb starts at the node itself. It accepts on the first verb other than a 208, or on a
  // noun that has no determiner, a determiner with trait 1080 or 1064, or an introducing
  // dependant. Reaching the root without any of these rejects the tree.
  for (Maman* r = m; r; r = r->mere) {
    SArbre* x = r->noeud;
    if (EstVerbeSauf208(x)) return true;
    if (EstMotCategorie(x, 45)) {
      SArbre* det = x->DonneDependantGauche(122);
      if (!det || det->ATrait(1080) || det->ATrait(1064) || x->DonneDependantGauche(245) ||
          x->DonneDependantGauche(249) || x->DonneDependantGauche(244))
        return true;
    }
  }
  return false;
}

// Tests participle 1763 built with auxiliary 1569 in person 4, singular. Its subject must be word
// 1408 with masculine singular meaning, otherwise the tree is rejected. Accepted trees are then
// examined for the complement that follows.
bool PreVerifPlusDevientPlu(Maman* m, bool drapeau) {
  SArbre* n = m->noeud;
  if (!EstMot(n, 1763) || !EstMotCategorie(n, 205) || n->DonneGenreAccordMot() != 1 || DonneNombreMotVariable(n) != 2)
    return true;
  SArbre* aux = n->DonneDependantGauche(52);
  if (!EstMot(aux, 1569) || aux->DonnePersonne() != 4 || aux->DonneNombreSem() != 1) return true;
  SArbre* sujet = n->DonneDependantGauche(295);
  if (!sujet || !EstMot(sujet, 1408) || sujet->DonneGenreSem() != 1 || sujet->DonneNombreSem() != 1) return false;
  if (!drapeau) {
    MultipliePoidsArbre(n, m, 50, "PreVerifPlusDevientPlu. Poids global = 50 (non sécure)");
    return true;
  }
  // A dependant 292, 57 or 58, or any right dependant other than 62, 64 and commas, makes the
  // participle believable and ends the check.
  if (n->DonneDependant(292) || n->DonneDependantDroite(57) || n->DonneDependantDroite(58)) return true;
  static const std::uint16_t kCirc[] = {62, 64};
  if (!DroiteSeulement(n, kCirc)) return true;
  SArbre* d = n->DonneDependantDroite(62);
  if (!d) d = n->DonneDependantDroite(64);
  if (!d) return true;
  SArbre* prep = d->DonneDependantGauche(244);
  // What remains is a lone circumstantial. If introduced, its preposition must have trait 3536 or
  // 1340; if not, it must itself have trait 3481 or 973. Failing that, the tree is halved but not
  // rejected.
  if (prep && !prep->ATrait(3536) && !prep->ATrait(1340))
    MultipliePoidsArbre(n, m, 50, "PreVerifPlusDevientPlu. Poids global = 50 (Prep n’est pas de lieu");
  else if (!prep && !d->ATrait(3481) && !d->ATrait(973))
    MultipliePoidsArbre(n, m, 50, "PreVerifPlusDevientPlu. Poids global = 50 (CCircAdv sans TrDehors)");
  return true;
}

// The segment ends the text: a whole paragraph, or the sentence's end-of-text
// property.
bool EstFinDeTexte(ContexteAnalyse* c) { return c->EstParagrapheComplet() || c->PhraseEnFinDeParagraphe(false); }

// A weak participle as the root of a text's last segment is rejected if it opens its own group,
// has no final 238 and the same span also reads as a suitable noun. Without that noun reading
// there is nothing better to offer, so it is kept.
bool PreVerifParticipeFaible(ContexteAnalyse* c, Maman* m) {
  SArbre* n = m->noeud;
  if (!EstRacine(m) || !n->EstParticipePasseFaible() || !EstFinDeTexte(c)) return true;
  if (n->DonneDebut() != n->mot->DonneDebut() || n->DonneDependantDroite(238)) return true;
  return !n->AAutreLectureMemeEtendue(
      [](Mot* w, void*) { return EstCategNom45EtTrait372SaufLectureDouteuseNiTrait1226(w); }, nullptr);
}

void PreVerifPPDeTraire(Maman* m) {
  SArbre* n = m->noeud;
  if (EstMot(n, 1848) && EstMotCategorie(n, 205) && n->DonneGenreLex() == 2 && !n->AUnLienFigeOuMarque())
    MultipliePoidsArbre(n, m, 35, "PreVerifPPDeTraire = 35");
}

// A node on 248 repeats an introducer and must match one that the parent side already has. The
// test depends on the node: category 6, category 5, word 1461 or another word. A root, or a verb
// with an open coordination, is refused straight away.
bool PreVerifRelation248(Maman* m) {
  if (m->relation != 248) return true;
  SArbre* n = m->noeud;
  SArbre* parent = Parent(m);
  if (!parent) return false;
  const bool verbal = parent->EstVerbe();
  if (verbal && parent->EstSansCoordinationOuvert()) return false;
  SArbre* p = parent->DonneDependantGauche(244);
  auto a170 = [](SArbre* x, typCateg k) {
    SArbre* d = x ? x->DonneDependantDroite(170) : nullptr;
    return EstNoeudCategorie(d, k);
  };
  if (EstNoeudCategorie(n, 6)) {
    // For category 6 under a verb, the match is a parent of category 423, its introducer, or the
    // 170 under its left 244. Under a non-verbal parent, it is sought in the 170 of the determiner
    // instead.
    if (verbal) return EstNoeudCategorie(parent, 423) || parent->EstCategorieDeLIntroducteur(6) || a170(p, 6);
    return a170(parent->DonneDependantGauche(122), 6);
  }
  if (EstNoeudCategorie(n, 5)) return EstNoeudCategorie(parent, 419) || parent->DonneDependantGauche(245) || a170(p, 5);
  // Word 1461 is matched only by another 1461 on the parent's 244. Any other word needs a
  // different introducer there, or a parent of category 435.
  if (!EstMot(n, 1461)) return EstNoeudCategorie(parent, 435) || (p && !EstMot(p, 1461));
  return EstMot(p, 1461);
}

bool PreVerifQueRestrictif(Maman* m) {
  SArbre* n = m->noeud;
  SArbre* parent = Parent(m);
  if (parent && n->EstInfinitifAvecDependant268(parent)) return false;
  if (!n->ATraitSyntaxique(46)) return true;
  SArbre* ne = n->DonneDependantGauche(102);
  // In a coordination where «que» is shared on 103, the 102 is attached to the first member and
  // not to the coordination, so it has to be fetched there.
  if (!ne && n->EstCoordination() && n->DonneDependantGauche(103))
    if (SArbre* premier = Coordination(n)->DonnePremierMembreSimple()) ne = premier->DonneDependantGauche(102);
  // Trait 1286 on that element or on the parent explains the construction. Otherwise the
  // restrictive reading is the likelier one and this tree falls to 35, without being rejected.
  if ((ne && ne->ATrait(1286)) || (parent && parent->ATrait(1286))) return true;
  MultipliePoidsArbre(n, m, 35, "Baisse à 35 car plutôt un que restrictif");
  return true;
}

// A left dependant 78 is normal once the auxiliary begins before it ends. Without such an
// auxiliary, the verb must have a left subject of category 128.
bool PreVerifRelation78(Maman* m) {
  SArbre* n = m->noeud;
  if (!n->EstVerbe()) return true;
  SArbre* d78 = n->DonneDependantGauche(78);
  if (!d78) return true;
  SArbre* aux = n->DonneAuxiliaire();
  if (aux && aux->DonneDebut() < d78->DonneFin()) return true;
  return EstMotCategorie(n->DonneDependantGauche(295), 128);
}

bool EstVirguleOuConjonction167(Mot* w) { return w->EstCategorie(184) || w->EstCategorie(167); }

// Concerns a subject of category 127 in a sentence whose final 238 has trait 1231 or 1234. The
// subject must open a segment, must not directly follow a comma or a word of category 167, and the
// verb must not be plural.
bool PreVerifSujet127(Maman* m) {
  SArbre* n = m->noeud;
  SArbre* sujet = n->DonneDependant(295);
  if (!EstNoeudCategorie(sujet, 127)) return true;
  SArbre* point = n->DonneDependantDroite(238);
  if (!point || !(point->ATrait(1231) || point->ATrait(1234))) return true;
  if (!sujet->EstDebutOuApresSeparateur(false)) return false;
  Mot* avant = sujet->mot ? sujet->mot->TrouveMotAGauche([](Mot*) { return true; }, false, false) : nullptr;
  if (avant && EstVirguleOuConjonction167(avant) && avant->DonneFin() == sujet->DonneDebut()) return false;
  return !EstPluriel(n);
}

bool EstAdjectifLecture(Mot* w, void*) { return w->EstCategorie(51); }
bool EstVerbeLecture(Mot* w, void*) { return w->EstCategorie151Ou206Filtre(); }

// Applies to a verb whose only mode is 32 and whose word has origin precision 2. A clitic on its
// left justifies it; otherwise it must qualify a noun.
bool PreVerifMode32(Maman* m) {
  SArbre* n = m->noeud;
  if (!n->EstVerbe() || Modes(n) != 32 || n->mot->DonnePrecisionOrigine() != 2) return true;
  if (n->mot->TrouveMotAGauche(EstChaineClitique, false, false)) return true;
  SArbre* parent = Parent(m);
  // A noun that can be masculine singular is refused, since both low bits are set; with gender 2
  // or number 2 alone the check goes on. The span must then also read as an adjective and not as a
  // finite verb.
  if (!EstMotCategorie(parent, 45) || ((parent->DonneGenreLex() & 1) && (parent->DonneNombreLex() & 1))) return false;
  return n->AAutreLectureMemeEtendue(EstAdjectifLecture, nullptr) &&
         !n->AAutreLectureMemeEtendue(EstVerbeLecture, nullptr);
}

bool PreVerifIntroducteurSeul(Maman* m) {
  SArbre* n = m->noeud;
  if (m->relation != 0 && m->relation != 1) return true;
  if (!EstCategorieMotIntroducteur(n->DonneCategorie()) && !EstMotCategorie(n, 10)) return true;
  // An introducer left without its right 170 at the top of the tree is kept only when its span has
  // no other reading, so that the sentence does not lose its sole analysis.
  return n->DonneDependantDroite(170) || !n->AAutreLectureMemeEtendue([](Mot*, void*) { return true; }, nullptr);
}

bool PreVerifReliefQui(ContexteAnalyse* c, Maman* m) {
  if (m->relation != 11 && m->relation != 195 && m->relation != 275) return true;
  SArbre* n = m->noeud;
  if (!m->mere || (m->mere->mere && Modes(m->mere->noeud) == 16))
    if (!ArbreEstPronomDemonstratifNeutre(m->mere ? c->TrouveSujet(m->mere) : nullptr)) return false;
  if (m->relation != 275) return true;
  // If the first member hangs on a carrier of its own, the commas found at the edges cannot be
  // judged from the coordination, and the tree is accepted as it is.
  if (Coordonnant* k = Coordination(n)) {
    SArbre* premier = k->DonnePremierMembreSimple();
    if (premier && premier->DonneNoeudPorteur() != k->DonneNoeudPorteur()) return true;
  }
  // The leading comma is reported whenever present, the trailing one only if both are there. The
  // weight, however, depends on the trailing comma alone.
  const bool virguleAvant = n->DonneDependantGauche(322) != nullptr;
  if (virguleAvant)
    n->SignaleSurVirgulesExtremes(TypeDetectionArbre("VirguleDeTrop_MiseEnRelief_AvantQui"), true, false);
  if (n->DonneDependantDroite(321)) {
    MultipliePoidsArbre(n, m, 60, "ReliefQui virgulée multiplie son poids par 60%, car douteux");
    if (virguleAvant)
      n->SignaleSurVirgulesExtremes(TypeDetectionArbre("VirguleDeTrop_MiseEnRelief_Apres"), false, true);
  }
  return true;
}

bool PreVerifFaireInfinitif(Maman* m) {
  SArbre* n = m->noeud;
  if (!n->EstFaireOuLaisserAvecInfinitif()) return true;
  return m->relation == 83 && EstMot(Parent(m), 1679) && Modes(n) == 16;
}

// A proposed «se» needs a verb able to host it: one with a left subject, or one in mode 16 or 32.
// With an inverted subject it must touch the verb, and in the remaining cases the tree is
// rejected.
bool PreVerifSe(Maman* m) {
  SArbre* n = m->noeud;
  if (!EstMot(n, 454) || !n->mot->EstOrigineEntre1Et6(false)) return true;
  SArbre* parent = Parent(m);
  if (!parent) return false;
  if (parent->DonneDependantGauche(295) || (parent->EstVerbe() && (Modes(parent) == 16 || Modes(parent) == 32)))
    return true;
  if (parent->DonneDependantDroite(295)) return Fin(n) == Debut(parent);
  return false;
}

// When a group marked by word 419 on 283 follows its verb, the verb needs syntactic trait 7 and
// must not have trait 8. Groups placed before the verb are not judged here.
bool PreVerifRelation283(Maman* m) {
  SArbre* n = m->noeud;
  SArbre* parent = Parent(m);
  if ((!EstNoeudCategorie(n, 419) && !EstNoeudCategorie(n, 423)) || !EstMot(n->DonneDependantGauche(283), 419) ||
      !parent || !parent->EstVerbe() || n->DonneDebut() < parent->DonneFin())
    return true;
  return !(parent->ATraitSyntaxique(8) || !parent->ATraitSyntaxique(7));
}

// When infinitive 1679 has word 1392 as a left object, its right side may hold only relations 62,
// 64 and 57 and commas; anything else rejects the tree.
bool PreVerifFaireCe(Maman* m) {
  SArbre* n = m->noeud;
  if (!EstMot(n, 1679) || Modes(n) != 16) return true;
  SArbre* ce = n->DonneDependantGauche(81);
  if (!EstMot(ce, 1392) || !EstMotCategorie(ce, 121)) return true;
  static const std::uint16_t kCirc[] = {62, 64, 57};
  return DroiteSeulement(n, kCirc);
}

// A proper noun with these location traits may stand alone only as a bare node on relation 0 or
// 209, or as word 705 on 212. Elsewhere it needs a dependant 133.
bool PreVerifNomPropreVille(Maman* m) {
  SArbre* n = m->noeud;
  if (!EstMotCategorie(n, 68) || !n->AInfoFlexionSauf(1524) || !(n->ATrait(2138) || n->ATrait(2141) || n->ATrait(2139)))
    return true;
  if ((m->relation == 0 || m->relation == 209) && n->nbLiens == 0) return true;
  if (m->relation == 212 && EstMot(n, 705)) return true;
  return n->DonneDependant(133);
}

// A node matches a relative pronoun's number through its determiner, or its own
// number.
bool PreVerifNombreRelatif(SArbre* x, std::uint8_t nombre) {
  // A determined node is judged by its determiner, even if its own number differs. An undetermined
  // one counts only in category 404 and with exactly the number asked, so an ambiguous number of 3
  // does not match 1 or 2.
  if (!x) return false;
  if (x->EstDetermine())
    return nombre == 1 ? ArbreADeterminantSingulierOuUn(x) : nombre == 2 && ArbreADeterminantPlurielOuNombre(x);
  return EstNoeudCategorie(x, 404) && x->DonneNombreLex() == nombre;
}

// Looks for relatives attached to the wrong noun, by comparing the number of the relative with
// that of its antecedent's determiner. If they conflict and a nearby noun has the right number,
// the tree is rejected in favour of the other attachment.
bool PreVerifRelative(ContexteAnalyse* c, Maman* m) {
  SArbre* n = m->noeud;
  if (!EstNoeudCategorie(n, 454) || Lie(m, 0x45)) return true;
  SArbre* v = DonneNoeudVerbeConjugue(n);
  SArbre* a = c->DonneArbreAntecedent(m);
  SArbre* parent = Parent(m);
  if (m->relation == 271 && parent) {
    // These two reductions are independent and can both hit the same tree. Neither ends the check,
    // so the number comparison still takes place.
    if (parent->ATraitSyntaxique(103)) MultipliePoidsArbre(n, m, 35, "PreVerifRelative 1");
    if (EstNoeudCategorie(a, 404) && Lie(m->mere, 0x45)) MultipliePoidsArbre(n, m, 85, "PreVerifRelative 2");
  }
  const std::uint8_t nombre = n->DonneNombreLex();
  if (!v || !ArbreEstVerbeConjugableSansForme(v) || !a || !a->EstDetermine()) return true;
  // Only a firm conflict goes further: relative 1 against a plural determiner, or 2 against a
  // singular one. A relative whose number is ambiguous (3) is accepted here.
  if (!((nombre == 1 && ArbreADeterminantPlurielOuNombre(a)) || (nombre == 2 && ArbreADeterminantSingulierOuUn(a))))
    return true;
  // When the relative's parent is itself a complement on 92, the rival antecedents are the noun
  // above and, through one more 92, the one above that. If neither has the right number the tree
  // is kept without any reduction.
  if (m->mere && m->mere->relation == 92) {
    Maman* gp = m->mere->mere;
    if (gp && PreVerifNombreRelatif(gp->noeud, nombre)) return false;
    if (gp && gp->relation == 92 && gp->mere && PreVerifNombreRelatif(gp->mere->noeud, nombre)) return false;
    return true;
  }
  // With no noun above, the rival is the antecedent's own complement on 92. In its absence the
  // conflict costs only a small weight, and only in person 4.
  SArbre* d92 = a->DonneDependantDroite(92);
  if (EstNoeudCategorie(d92, 404) && d92->DonneNombreLex() == nombre) return false;
  if (n->DonnePersonne() == 4) MultipliePoidsArbre(n, m, 90, "PreVerifRelative 3");
  return true;
}

// For a verb with trait 2681 but neither 2684 nor 2682, and with no object, a dependant 84 of
// number 2 beside a 311 of number 1 and gender 1 is refused. Another gender on the 311 lets the
// tree pass.
bool PreVerifTrait2681(Maman* m) {
  SArbre* n = m->noeud;
  if (!ACategorie151Ou204A208(n) || !n->ATrait(2681) || n->ATrait(2684) || n->ATrait(2682) || n->DonneDependant(81))
    return true;
  SArbre* d84 = n->DonneDependant(84);
  SArbre* d311 = n->DonneDependant(311);
  if (!d84 || !d311 || !d84->mot || !d311->mot || d84->DonneNombreAccordMot() != 2 ||
      d311->DonneNombreAccordMot() != 1)
    return true;
  return d311->DonneGenreAccordMot() != 1;
}

void PreVerifTuFam(Maman* m) {
  SArbre* n = m->noeud;
  if (!n->ATraitSyntaxique(50) || EstNoeudCategorie(n, 488)) return;
  SArbre* sujet = n->DonneDependantGauche(295);
  SArbre* objet = n->DonneDependantGauche(81);
  // Trait 1233 on the subject's determiner, the object or the object's determiner explains the
  // verb form and spares the tree. The null entries of the list are skipped in the loop.
  for (SArbre* x :
       {sujet ? sujet->DonneDependantGauche(122) : nullptr, objet, objet ? objet->DonneDependantGauche(122) : nullptr})
    if (x && x->ATrait(1233)) return;
  if (n->DonnePersonne() & 2)
    MultipliePoidsArbre(n, m, 30, "PreVerifTuFam - 1");
  else
    MultipliePoidsArbre(n, m, 50, "PreVerifTuFam - 2");
}

// A bare imperative as the root, whose span also reads as a probable noun, is rejected at the
// start of the sentence. Elsewhere it survives only if its word's attribute byte is 0.
bool PreVerifImperatifSeul(Maman* m) {
  SArbre* n = m->noeud;
  if (!EstRacine(m) || !n->EstVerbe() || Modes(n) != 8 || !n->EstSansDependantPropre(true) ||
      n->DonneDependantDroite(26) || n->DonneDependantGauche(203) ||
      !n->AAutreLectureMemeEtendue([](Mot* w, void*) { return EstNomProbable(w); }, nullptr))
    return true;
  if (CommenceLaPhrase(n)) return false;
  return n->mot->DonneAttributOctet() == 0;
}

// A sentence-initial imperative that also reads as a proper noun, right
// before an «à» over which «a» was proposed («Pierre à une voiture»): the
// name is more likely the subject of «a»; the verbal analysis is lowered.
void PreVerifImperatifNomPropreAvantA(Maman* m) {
  SArbre* n = m->noeud;
  if (!EstRacine(m) || !n->EstVerbe() || !(Modes(n) & 8) || !n->mot || !CommenceLaPhrase(n) ||
      !n->AAutreLectureMemeEtendue([](Mot* w, void*) { return w->EstCategorie(68); }, nullptr))
    return;
  // The found word must start exactly where the verb ends: the search alone does not settle that
  // the two are neighbours.
  const Mot* a = n->mot->TrouveMotADroite(EstAvoirProposePourA, false, false);
  if (a && a->DonneDebut() == n->mot->DonneFin())
    MultipliePoidsArbre(n, m, 50, "Le Poids de cet arbre vient d’être baissé de 50% (impératif ou nom propre)");
}

// Heuristic of ours: a noun group, a stressed pronoun or a coordination of them
// never stands as the direct object before an imperative («Elle et moi
// travaille»: the verb's subject, in the indicative); only a clitic does («le
// prends»).
void PreVerifImperatifObjetAvant(Maman* m) {
  SArbre* n = m->noeud;
  // The mode is compared for equality, so a form that could also be an indicative is not touched.
  // RepareModes has run earlier in the chain and may already have reduced the modes to 8.
  if (n->EstCoordination() || !n->EstVerbe() || Modes(n) != 8) return;
  SArbre* o = n->DonneDependantGauche(81);
  if (!o || !(o->EstCoordination() || o->DonneCategorie() == 510 || EstMotCategorie(o, 45) || EstMotCategorie(o, 68) ||
              EstMotCategorie(o, 109)))
    return;
  MultipliePoidsArbre(n, m, 40, "impératif après un objet nominal");
}

// Heuristic of ours: a series of verbs whose earlier members share a subject,
// ended by «et», «ou» … before an imperative without subject («Nous courons,
// sautons et tombe»): the last member is a verb of the series that lost its
// agreement; so is one whose inverted subject it does not agree with («Vous
// lisez, écrivez et parle trois langues»). A «te», «tu» or «toi» in the series
// names whom the imperative addresses («Nous t'attendons et viens vite»).
void PreVerifImperatifFinDeSerie(Maman* m) {
  Coordonnant* c = Coordination(m->noeud);
  if (!c || !c->EstVerbe() || c->ChercheUnMembre([](SArbre* x) {
        for (int i = 0; i < x->nbLiens; ++i) {
          SArbre* d = x->liens[i].dependant;
          if (EstMot(d, MotFixeTe) || EstMot(d, MotFixeTu) || EstMot(d, MotFixeToiPronPers456) ||
              EstMot(d, MotFixeToiPronPers1402))
            return true;
        }
        return false;
      }))
    return;
  SArbre* dernier = c->DonneDernierMembreSimple();
  // At least one member must have a subject on its left; a series made up of imperatives alone
  // gives no reason to doubt the last one.
  if (!dernier || dernier->EstCoordination() ||
      !c->ChercheUnMembre([](SArbre* x) { return x->DonneDependantGauche(295) != nullptr; }))
    return;
  SArbre* inverse = dernier->DonneDependantDroite(295);
  const bool imperatif = Modes(dernier) == 8 && !dernier->DonneDependant(295);
  // Disagreement means no shared number bit. In «Vous lisez, écrivez et parle trois langues» the
  // inverted plural group has bit 2 and the verb bit 1, and 2 & 1 is 0. A subject on the left
  // rules this case out.
  const bool inverseDiscordant = inverse && !dernier->DonneDependantGauche(295) &&
                                 (inverse->DonneCategorie() == 510 || EstMotCategorie(inverse, 45)) &&
                                 !(inverse->DonneNombreLex() & dernier->DonneNombreLex());
  if (!imperatif && !inverseDiscordant) return;
  for (int i = 0; i < c->nbLiens; ++i) {
    const LienArbre& l = c->liens[i];
    // The penalty needs the coordinator itself, a word of category 157 that touches the last verb.
    // Returning at once keeps the weight from being lowered twice.
    if (l.relation == 3 && l.dependant->DonneFin() == Debut(dernier) && EstMotCategorie(l.dependant, 157)) {
      MultipliePoidsArbre(c, m, 50, "impératif en fin de série de verbes à sujet");
      return;
    }
  }
}

// Heuristic of ours: «peu» or «beaucoup» opening the sentence before a finite
// verb whose subject follows it is no adverb of that verb but its subject, the
// pronoun of quantity («Peu sait la vérité»: «savent»); «Peu importe la vérité»
// is the fixed exception.
void PreVerifQuantiteAvantVerbeSujetApres(Maman* m) {
  SArbre* n = m->noeud;
  if (n->EstCoordination() || !n->EstVerbe() || !(Modes(n) & 7) || !n->DonneDependantDroite(295) ||
      EstMot(n, MotFixeImporter))
    return;
  SArbre* q = n->DonneDependantGauche(64);
  if ((EstMot(q, MotFixePeuAdv) || EstMot(q, MotFixeBeaucoupAdv)) && q->EstSansDependantPropre(false) &&
      CommenceLaPhrase(q))
    MultipliePoidsArbre(n, m, 50, "quantité en tête devant un verbe à sujet inversé");
}

// Heuristic of ours: the implicit copy of a verb that a coordination leaves
// out, sharing the clitic object of the first member, whose subject is a
// determiner that is also a clitic before a noun that is also a verb («Elle le
// prend et le pose»): that pair is the clitic and its verb, not a subject of a
// left-out «prend» («Il la voit le lundi et Paul le mardi» shares it).
void PreVerifEllipseAvecClitiquePartage(Maman* m) {
  SArbre* n = m->noeud;
  if (!n->mot || !n->mot->ATraitLexical18()) return;
  // The clitic must end before the copy's own group begins: that is the sign that it was written
  // in the other member and is only shared. An object lying inside the group is an ordinary one.
  SArbre* o = n->DonneDependantGauche(81);
  if (!o || !o->mot || o->EstCoordination() || !o->mot->EstCategorie108Ou146A150() ||
      Fin(o) > n->DonneNoeudPorteur()->DonneDebut())
    return;
  SArbre* s = n->DonneDependantGauche(295);
  SArbre* d = s ? s->DonneDependantGauche(122) : nullptr;
  if (d && d->mot && s->mot && d->mot->AAutreLectureDeCategorie(148) && s->mot->AAutreLectureDeCategorie(151))
    MultipliePoidsArbre(n, m, 30, "verbe sous-entendu avec le clitique d'un autre membre");
}

// Watches «vous» attached to a verb in mode 16, either word 1553 or a proposed first-group verb,
// without auxiliary and at the root or as a subject. The verb must have a left dependant with
// trait 2525, otherwise the tree is rejected.
bool PreVerifAllerInfinitif(Maman* m) {
  SArbre* n = m->noeud;
  SArbre* parent = Parent(m);
  // The parent's kind first: most parents are neither verb nor 1553.
  if (!n->mot || !parent || !parent->mot || (!parent->EstVerbe() && !EstMot(parent, 1553)) || !EstVous(n->mot))
    return true;
  const bool verbeFrais = parent->EstVerbe() && EstVerbePremierGroupe(parent->mot) && EstFraiche(parent);
  if (!verbeFrais && !EstMot(parent, 1553)) return true;
  if (Modes(parent) != 16 || parent->DonneAuxiliaire() || !(EstRacine(m->mere) || m->mere->relation == 295))
    return true;
  return TrouveLien(parent, [](const LienArbre& l) { return AGauche(l) && l.dependant->ATrait(2525); }) != nullptr;
}

bool PreVerifAvoirEloigne(Maman* m) {
  SArbre* n = m->noeud;
  if (!EstMot(n, 1569)) return true;
  const LienArbre* l = TrouveLien(n, [](const LienArbre& x) { return ADroite(x) && x.relation == 297; });
  if (!l || (l->indicateurs & 0x3)) return true;
  // The distance is an integer, so 7 passes and 8 fails. It leaves out groups set off by commas,
  // and a right 297 whose link has bit 1 or 2 was already exempted above.
  return static_cast<float>(n->DonneDistance(l->dependant)) <= 7.5f;
}

bool PreVerifMasqueTraits(Maman* m, bool drapeau) {
  SArbre* n = m->noeud;
  Mot* w = n->mot;
  if (!w || !n->MotATraitsMasque(kMasqueTrait56)) return true;
  auto autreLecture = [&] { return w->TrouveMotSelon([w](Mot* x) { return x != w; }, false, false) != nullptr; };
  if (!drapeau) return !autreLecture();
  // «vous» needs a second-person plural verb near it. If neither such a verb nor a negation is
  // found on its right, one must be found on its left.
  if (EstVous(w) && !w->TrouveMotADroite(EstVerbeDeuxiemePlurielOuNegation, false, false))
    return w->TrouveMotAGauche(EstVerbeDeuxiemePluriel, false, false) != nullptr;
  return true;
}

// A singular verb with a «vous» that means one person is accepted only with the flag set, in a
// segment of genre 2 and below the highest skill setting. Even then, one matching co-occurrence of
// either kind rejects it.
bool PreVerifVousSingulier(ContexteAnalyse* c, Maman* m, bool drapeau) {
  SArbre* n = m->noeud;
  if (!EstMotCategorie(n, 151) || n->DonneNombreLex() != 1) return true;
  SArbre* sujet = n->DonneDependant(295);
  if (!(EstMot(sujet, 1415) || EstMot(sujet, 1416)) || !c->EstVousPoli(n, sujet)) return true;
  if (!drapeau || !c->EstSegmentGenre2() || EstHabileteMax(c->contextePerso)) return false;
  return !n->DonneCoocsSelon(3, 2539, 0) && !n->DonneCoocsSelon(1, 2616, 0);
}

// A node of trait 54 on relation 92 under a parent of trait 1421: its right
// dependant 271 is read, and accepted whatever its number.
bool PreVerifTrait54(Maman* m) {
  (void)m;
  return true;
}

// A proposed reading that is marked, or that lacks its cross-reference, must be supported by a
// fixed or indicated link. Without support it survives only if the word has no other reading at
// all.
bool PreVerifLectureNouvelle(Maman* m) {
  SArbre* n = m->noeud;
  Mot* w = n->mot;
  if (!w || !(w->EstOrigineEntre1Et6(false) || w->EstOrigine9(false))) return true;
  if (!n->EstLectureMarqueeA() && !n->ATraitRenvoiAbsent()) return true;
  if (n->ALienFigeSelon(m) || n->DonneIndicateurLien(m, nullptr)) return true;
  return !w->TrouveMotSelon([w](Mot* x) { return x != w; }, false, false);
}

void PreVerifComplDeCreeManiereEnN(Maman* m) {
  SArbre* n = m->noeud;
  if (!EstMot(n->DonneDependantGauche(244), 1445)) return;
  SArbre* d150 = n->DonneDependantDroite(150);
  if (!d150 || n->DonneIndicateurLien(m, nullptr)) return;
  // A disagreement in one of the two is enough. The values are masks, so an invariable adjective
  // shares a bit with either gender and does not trigger the reduction.
  if (!MemeGenre(n, d150) || !MemeNombre(n, d150))
    MultipliePoidsArbre(n, m, 50,
                        "Arbre baissé car pas de combi nom PreVerifComplDeCreeManiereEnN + adj "
                        "et pas accordés ensemble");
}

bool EstTeteNominaleMot(SArbre* x) { return x->EstTeteNominale(); }
// A verb reading with trait 2681 and none of 2682, 2683, 2684.
bool EstVerbeCompletFige(Mot* w, void*) {
  return w->EstCategorie(151) && w->ATrait(2681) && !w->ATrait(2682) && !w->ATrait(2683) && !w->ATrait(2684);
}

// Down the chain of right dependants 92: the first with an introducer (left
// 245).
SArbre* TrouveGroupePrepositionnel(SArbre* x, SArbre** introducteur) {
  // The introducer is written only when a group is found; on a null return the caller's pointer
  // keeps its value, which PreVerifAnalyseNominaleSN relies on in its later test of i.
  for (SArbre* g = x->DonneDependantDroite(92); g; g = g->DonneDependantDroite(92))
    if (SArbre* i = g->DonneDependantGauche(245)) {
      *introducteur = i;
      return g;
    }
  return nullptr;
}

void PreVerifAnalyseNominaleSN(ContexteAnalyse* c, Maman* m, bool n_, bool groupeNominal, bool mene, SArbre* menant) {
  (void)c;
  // The noun examined may be a dependant of the root rather than the root itself. All structural
  // questions go to x, while the link m still identifies the tree to be lowered.
  SArbre* x = mene && menant ? menant : m->noeud;
  SArbre* g = nullptr;
  SArbre* i = nullptr;
  SArbre* d92 = x->DonneDependantDroite(92);
  if (d92 && x->EstLienFigeVers(d92)) return;
  if (d92) {
    g = d92;
    i = d92->DonneDependantGauche(245);
  }
  // The prepositional group is sought in order: a direct 92, then a 94, then the 84 of a
  // participle on 150, and last a deeper 92. Each step is tried only while no introducer is known,
  // so g and i always come from the same group once i is set.
  if (!i) {
    SArbre* d94 = x->DonneDependantDroite(94);
    if (d94 && !x->EstLienFigeVers(d94)) {
      g = d94;
      i = d94->DonneDependantGauche(245);
    }
  }
  bool parParticipe = false;
  if (!i) {
    SArbre* d150 = x->DonneDependantDroite(150);
    SArbre* d84 = EstNoeudCategorie(d150, 208) ? d150->DonneDependantDroite(84) : nullptr;
    if (EstNoeudCategorie(d84, 419) && !d150->EstLienFigeVers(d84)) {
      g = d84;
      i = d84->DonneDependantGauche(245);
      parParticipe = true;
    }
  }
  if (!i && d92 && !parParticipe) {
    SArbre* autre = TrouveGroupePrepositionnel(x, &i);
    if (autre) g = autre;
  }
  // From here on a group and its introducer are both guaranteed. A fixed link or trait 2539 on the
  // noun makes the noun analysis legitimate and ends the check.
  if (!g || x->EstLienFigeVers(g) || x->ATrait(2539) || !i) return;
  if (i->mot && i->mot->EstDrapeauMorphoB0()) return;
  if (x->AAutreLectureMemeEtendue(
          [](Mot* w, void*) {
            return w->EstCategorie(1) && w->ATrait(2539) && !EstLectureDouteuseOuPasPourcentageSup77(w);
          },
          nullptr))
    return;
  // A plural noun cannot be the subject of a singular verb, which is the rival analysis considered
  // below, so the nominal tree is left alone.
  if (DeterminantOuNoeudPluriel(x)) return;
  if (EstMotCategorie(d92, 68)) return;
  if (EstMotCategorie(d92, 45) && d92->AInfoFlexionSauf(1677) &&
      (EstMotCategorie(x, 68) || (x->AInfoFlexionSauf(1645) && x->ATrait(1110))))
    return;
  if (SArbre* d75 = x->DonneDependantGauche(75)) {
    if (m->noeud->ATrait(2529) && EstNoeudCategorie(g, 419) && !EstFraiche(i) && !EstFraiche(g) && d75->ATrait(2161))
      return;
    // A weight of 0 is how this function condemns a tree, as it returns nothing and its callers go
    // on to answer true. Trait 2529 with trait 2161 on the 75, and no proposed word in the group,
    // is the one way out.
    MultipliePoidsArbre(x, m, 0,
                        "Arbre avec R_CCircSAjouteDevant rejeté (SN avec "
                        "ASN/AInf compl. vs PhraseVerbale). Voir "
                        "LING-5452");
    return;
  }
  // Here the preposition or the infinitive is a proposal, so the nominal reading is doubtful in
  // itself. The alert is placed on the introducer, and the return prevents the reductions below
  // from being added.
  if (EstFraiche(i) || (EstNoeudCategorie(g, 419) && EstFraiche(g))) {
    MultipliePoidsArbre(x, m, 60,
                        "Le Poids de cet arbre vient d’être baissé de 60% (ASN "
                        "avec proto sur analyse nominale)");
    i->SignaleDetection(TypeDetectionArbre("AlerteConfPrepAAuxA"), nullptr, 0, nullptr, m);
    return;
  }
  // «à» for which the sequence rules proposed «a», after a noun with a
  // possessive, a definite article or a name («Pierre»), before a group that reads as an object
  // rather than the noun's complement: one without the definite article
  // («Mon voisin à une maison», «Mon père à raison») or with its own
  // complement («Mon fils à peur du noir»). The noun analysis gives the
  // verbal one its chance.
  if (!EstNoeudCategorie(g, 419) && EstMotCategorie(i, 5) &&
      i->AAutreLectureMemeEtendue([](Mot* w, void*) { return EstAvoirProposePourA(w); }, nullptr)) {
    SArbre* detG = g->DonneDependantGauche(122);
    SArbre* detX = x->DonneDependantGauche(122);
    const bool nomPropre =
        !detX && (EstMotCategorie(x, 68) ||
                  x->AAutreLectureMemeEtendue([](Mot* w, void*) { return w->EstCategorie(68); }, nullptr));
    // A bare noun without its own complement is the noun's complement
    // («Ma tasse à café»), but for the nouns of the set phrases of «avoir»
    // («Mon père à raison», «Mon frère à faim», «La réunion à lieu jeudi»).
    const bool complementG = g->DonneDependantDroite(92) || g->DonneDependantDroite(94);
    const bool nomDAvoir = !detG && g->mot && EstNomPrisNuParAvoir(g->mot);
    // Heuristic of ours: after the definite article, such a noun with no
    // reading as an adjective or adverb («le lavage à froid») and no «de»
    // after it («à raison de deux»).
    const bool nomDAvoirSeul = nomDAvoir && !g->mot->AAutreLectureDeCategorie(51) &&
                               !g->mot->AAutreLectureDeCategorie(35) &&
                               !g->mot->TrouveMotADroite([](Mot* w) { return w->EstCategorie(6); }, false, true);
    // Heuristic of ours: the partitive «du» after «à» is an object's too
    // («Le train à du retard»): a noun's complement with «à» rarely takes it.
    const bool partitif = detG && EstMotDuNoeud(detG, MotFixeDuDet);
    // With a determiner, the group reads as an object if that determiner is not definite, is the
    // partitive, or the group has its own complement. Without one, it needs a complement or a noun
    // of the «avoir» phrases. «Mon voisin à une maison» passes through the first case.
    const bool objet = detG ? !detG->ATrait(1066) || partitif || complementG : complementG || nomDAvoir;
    // After the definite article, only an indefinite or partitive one after
    // «à» («Le chat à une maison»): a number there names a kind («la chambre
    // à deux lits»); or a bare noun of those set phrases, which names none
    // («La fête à lieu»).
    const bool defini = detX && detX->ATrait(1066) && ((detG && (detG->ATrait(1064) || partitif)) || nomDAvoirSeul);
    // The noun's own «à» frame makes the group its complement («L'accès à
    // une formation gratuite»).
    const bool regitA = x->mot && i->mot && x->mot->AdmetRegimeAvec(4138, i->mot, true, 5, 2616);
    // Three things must agree: a noun that makes a plausible subject, a group that reads as an
    // object, and no «à» frame on the noun. Missing one of them lets the check go on to the
    // infinitive case.
    if (((detX && detX->ATrait(1072)) || nomPropre || defini) && objet && !regitA) {
      MultipliePoidsArbre(x, m, 50,
                          "Le Poids de cet arbre vient d’être baissé de 50% (ASN "
                          "face à «a» proposé)");
      return;
    }
  }
  if (!EstNoeudCategorie(g, 419)) return;
  if (x->ATrait(2529)) return;
  bool fige = false, interne = false, marque = false, cooc = false;
  // If the group is the noun's 94 and the link is fixed or marked, the infinitive is an
  // established complement of that noun and nothing is lowered.
  if (x->DonneDependantDroiteEtQuatreIndicateurs(94, &fige, &interne, &marque, &cooc) == g && (fige || marque)) return;
  if (!AAutreLectureDeCategorie(g, 205) || DeterminantOuNoeudPluriel(x)) return;
  // An infinitive with no nominal head on its right, whose verb reading needs an object, would be
  // left incomplete as a participle too, so the rival reading gains nothing.
  if (!g->ChercheDependantDroiteParTest(EstTeteNominaleMot, false) &&
      g->AAutreLectureMemeEtendue(EstVerbeCompletFige, nullptr))
    return;
  // The combination of a final mark and a plain nominal group protects the weight, not the
  // introducer: the alert below is emitted in both cases.
  if (!(n_ && groupeNominal))
    MultipliePoidsArbre(x, m, 30,
                        "Le Poids de cet arbre vient d’être baissé de 30% (ASN "
                        "sur analyse nominale)");
  i->SignaleDetection(TypeDetectionArbre("AlerteConfPrepAAuxAAvecReferent"), g, 0, nullptr, m);
}

bool ALectureVerbeIndicatifOuSubjonctif(Mot* w, void*) { return w->EstCategorie(151) && (w->DonneModes() & 3); }

// Judges trees whose root is not a finite verb. A link below the root gets only the participle
// test; at the root, the kind of head chooses between the relative branch, the noun check and the
// auxiliary case. Nearly all outcomes are changes of weight rather than rejections.
bool PreVerifAnalyseNominale(ContexteAnalyse* c, Maman* m) {
  SArbre* n = m->noeud;
  SArbre* parent = Parent(m);
  if (parent) {
    // Below the root, only a participle directly attached on 150 that could also be an indicative
    // or subjunctive verb is of interest: it may be the real verb of the sentence.
    if (m->relation != 150 || !EstRacine(m->mere) || !EstMotCategorie(n, 208) || n->ATraitSyntaxique(21) ||
        !n->AAutreLectureMemeEtendue(ALectureVerbeIndicatifOuSubjonctif, nullptr))
      return true;
    // This reduction can add to one of the two that follow: a sentence with a final 238 under a
    // proper noun receives both 90 and 60.
    if (parent->DonneDependantDroite(238))
      MultipliePoidsArbre(n, m, 90,
                          "Le Poids de cet arbre vient d’être baissé de 90% "
                          "(Analyse nominale)");
    if (EstMotCategorie(parent, 68))
      MultipliePoidsArbre(n, m, 60,
                          "Le Poids de cet arbre vient d’être baissé de 60% "
                          "(Analyse nominale)");
    else if (n->EstDetermine())
      MultipliePoidsArbre(n, m, 75,
                          "Le Poids de cet arbre vient d’être baissé de 75% "
                          "(Analyse nominale)");
    return true;
  }
  if (!EstRacine(m)) return true;
  SArbre* point = n->DonneDependantDroite(238);
  // True when the segment looks deliberately closed: by its final point if that has trait 1232,
  // or, without any point, because it ends the text. A point lacking the trait gives false even at
  // the end of the text.
  const bool note = point ? point->ATrait(1232) : EstFinDeTexte(c);
  if (ArbreDonneClasseNoeud(n) & 0xFF) {
    if (!note) {
      const typCateg k = n->DonneCategorie();
      // An open relative segment of category 489 to 492 is rare and falls to 30, while the other
      // relative categories fall only to 85.
      if (k >= 489 && k <= 492)
        MultipliePoidsArbre(n, m, 30,
                            "Le Poids de cet arbre vient d’être baissé de 30% "
                            "(segment Relative rare)");
      else
        MultipliePoidsArbre(n, m, 85,
                            "Le Poids de cet arbre vient d’être baissé de 85% "
                            "(segment Relative)");
    }
    return true;
  }
  if (EstMotCategorie(n, 68) || EstMotCategorie(n, 129)) {
    PreVerifAnalyseNominaleSN(c, m, note, false, false, nullptr);
    return true;
  }
  const typCateg k = n->DonneCategorie();
  if (EstMotCategorie(n, 45) && (k == 510 || (k == 321 && n->type == 510))) {
    PreVerifAnalyseNominaleSN(c, m, note, true, false, nullptr);
    return true;
  }
  // A coordination of these types is judged through its right dependant 43 of category 513,
  // provided that dependant ends the sentence. It is then passed as the leading noun in place of
  // the root.
  if (k == 321 && (n->type == 390 || n->type == 406 || n->type == 436)) {
    SArbre* d43 = n->DonneDependantDroite(43);
    if (EstNoeudCategorie(d43, 513) && d43->TermineLaPhrase(c)) {
      PreVerifAnalyseNominaleSN(c, m, note, true, true, d43);
      return true;
    }
  }
  // Covers the verb 1569 proposed where the word can also be a preposition. An object introduced
  // by a suitable determiner right after the verb confirms it; a nominal subject with an object of
  // group 632 in a closed segment makes the tree fall.
  if (EstMot(n, 1569) && n->mot->DonneOrigine() >= 1 && n->mot->DonneOrigine() <= 5 && AAutreLectureDeCategorie(n, 5)) {
    SArbre* objet = n->DonneDependantDroite(81);
    SArbre* det = objet ? objet->DonneDependantGauche(122) : nullptr;
    if (objet && objet->AInfoFlexionSauf(1511) && !EstHabiletePasMaxEtOptionSansBit2(c->contextePerso) && det &&
        ArbreEstTrait1066EtGenreBit1EtAutres(det) && det->DonneDebut() == Fin(n))
      return true;
    SArbre* sujet = n->DonneDependantGauche(295);
    if (note && sujet && sujet->EstTeteNominale() && objet && EstCategorieDansGroupe(objet->DonneCategorie(), 632))
      return false;
    return true;
  }
  if (!EstMotCategorie(n, 45)) return true;
  SArbre* cher = n->DonneDependantGauche(151);
  // With word 49 opening the sentence and touching the noun, the group looks like an address, and
  // it is refused only on the negation traits or flexion 1700.
  if (EstMot(cher, 49) && EstEnDebutDePhrase(cher) && Fin(cher) == Debut(n))
    return !(ArbreATraitsNegationOu1202(n) || n->AInfoFlexionSauf(1700));
  PreVerifAnalyseNominaleSN(c, m, note, false, false, nullptr);
  return true;
}

// ---- Steps of the chain that are not checks of their own
// ------------------------------------

bool EstAvantOuArriere(SArbre* x) { return EstMot(x, 33) || EstMot(x, 29); }

bool AccepteAvant(Maman* m) {
  SArbre* n = m->noeud;
  if (Lie(m, 0x22)) return true;
  Coordonnant* k = Coordination(n);
  if (!k || !EstDeGenreCoordination4Ou8(k) || k->NbMembres != 2) return false;
  SArbre* a = k->DonnePremierMembreSimple();
  SArbre* b = k->DonneDernierMembreSimple();
  // The two members must be the two different words of the pair: the same word coordinated with
  // itself is not accepted.
  return a && b && EstAvantOuArriere(a) && EstAvantOuArriere(b) && a->DonneNoMotTete() != b->DonneNoMotTete();
}

// The mode repair of step 11: never rejects.
void RepareModes(Maman* m) {
  SArbre* n = m->noeud;
  if ((!n->EstVerbe() && !EstNoeudCategorie(n, 206)) || m->relation == 52) return;
  // The raw modes are read before anything is written, since MetsModes may change the very word
  // they come from. With raw modes 9, trait 5 leaves 8 and trait 6 leaves 1; without either trait,
  // a subject leaves 1 and its absence leaves 8.
  const std::uint8_t bruts = n->DonneTraitsVerbauxBruts();
  SArbre* v = DonneNoeudVerbeConjugue(n);
  if (!v) return;
  if (n->ATraitSyntaxique(5)) {
    v->MetsModes(8);
  } else if (n->ATraitSyntaxique(6)) {
    v->MetsModes(bruts & ~8);
    if (m->relation == 242) v->MetsPersonne(4);
  } else if (bruts & 8) {
    v->MetsModes(n->DonneDependant(295) ? (bruts & ~8) : 8);
  }
}

// The functions named Refuse answer true to reject, the opposite of the PreVerif ones. This one
// rejects a singular verb whose subject has trait 3924 and a different number.
bool RefuseFermer(ContexteAnalyse* c, Maman* m) {
  SArbre* n = m->noeud;
  if (!EstMot(n, 1681)) return false;
  SArbre* sujet = n->DonneDependantGauche(295);
  if (!sujet || !sujet->ATrait(3924) || sujet->DonneNombreLex() == n->DonneNombreLex()) return false;
  if (n->DonneNombreLex() != 1 || !(n->DonnePersonne() & 6) || !(Modes(n) & 1) || !(n->DonneTempsCompose() & 1))
    return false;
  // The context's weight is halved as an integer, 75 becoming 37, in addition to the rejection;
  // this acts on the context and not through MultipliePoidsArbre.
  c->poids >>= 1;
  return true;
}

// Step 20: a relative object of «suivre» conjugated in the singular.
bool RefuseRelatifDeSuivre(ContexteAnalyse* c, Maman* m) {
  SArbre* n = m->noeud;
  SArbre* parent = Parent(m);
  if (m->relation != 81 || !parent || !ArbreEstSuivreConjugueSingulier(parent) ||
      !EstCodeCategPronomRelatif(n->DonneCategorie()))
    return false;
  SArbre* coreferent = c->DonneArbreCoreferent(m);
  // Without a known coreferent there is nothing to check the agreement with, and the tree is not
  // refused.
  return coreferent && !EvalueComplementDAccord(c, parent, coreferent);
}

// Step 21 (PreVerifCitationAGauche): a left dependant between quotation marks
// that ends where the node starts, every left dependant being of its relation.
bool PreVerifCitationAGauche(SArbre* n, const LienArbre& l) {
  SArbre* d = l.dependant;
  SArbre* gauche = d->DonneNoyauGauche();
  SArbre* droite = d->DonneNoyauDroit();
  if (!ArbreEstGuillemetOuvrant(gauche) || !ArbreEstGuillemetFermant(droite) || d->DonneFin() != Debut(n)) return false;
  return !TrouveLien(n, [&](const LienArbre& x) { return AGauche(x) && x.relation != l.relation; });
}

bool RefuseCitation(Maman* m) {
  SArbre* n = m->noeud;
  if (!n->mot || !n->mot->EstCategorie151Ou206Filtre() || !ArbreATraitParmi1272(n)) return false;
  if (!TrouveLien(n, [&](const LienArbre& l) { return AGauche(l) && PreVerifCitationAGauche(n, l); })) return false;
  static const std::uint16_t kDroite[] = {295, 238, 64};
  // Beyond the quotation, the right side may hold only 295, 238 and 64 and commas. The verb must
  // also have trait 2681, whose integer value decides: 2930 is exempt, and other values reject the
  // tree when bit 0x10 is set.
  if (!DroiteSeulement(n, kDroite) || !n->ATrait(2681)) return false;
  const std::uint32_t valeur = n->DonneValeurTraitEntier(2681);
  return valeur != 2930 && (valeur & 0x10);
}

// A left dependant 33 calls for a plural somewhere in the clause: at least one of the verb's
// dependants must have the plural bit, and this node counts among them.
bool RefuseSujetPluriel33(Maman* m) {
  SArbre* n = m->noeud;
  SArbre* parent = Parent(m);
  if (!n->DonneDependantGauche(33) || !parent || !parent->EstVerbe()) return false;
  return !TrouveLien(parent, [](const LienArbre& l) { return EstPluriel(l.dependant); });
}

bool EstMotPeutEtreOrigine3(SArbre* x) { return EstMot(x, 404) && x->mot->DonneOrigine() == 3; }

bool RefusePeutEtreAvantNom(Maman* m) {
  SArbre* n = m->noeud;
  const typCateg k = n->DonneCategorie();
  if (!EstRacine(m) || !(k == 510 || (k == 321 && n->type == 510))) return false;
  SArbre* p = n->DonneNoeudPorteur();
  // Compares neighbouring links, so the bound i + 1 keeps the second access inside the array and a
  // carrier with fewer than two links skips the loop.
  for (int i = 0; i + 1 < p->nbLiens; ++i) {
    const LienArbre& a = p->liens[i];
    const LienArbre& b = p->liens[i + 1];
    if (ADroite(a) && ADroite(b) && EstMotPeutEtreOrigine3(a.dependant) &&
        EstCategorieDansGroupe(b.dependant->DonneCategorie(), 631) && !ArbreEstLectureDouteuse(b.dependant))
      return true;
  }
  return false;
}

bool RefuseRacineIntroductrice(Maman* m) {
  if (m->relation != 0 && m->relation != 1) return false;
  const typCateg k = m->noeud->DonneCategorie();
  return k == 269 || k == 369 || k == 371 || k == 290 || EstCategorieDansGroupe(k, 607);
}

bool RefuseRelation19(Maman* m) {
  if (m->relation != 19) return false;
  SArbre* parent = Parent(m);
  // Relation 19 is valid only beside a 293, either as the parent's own link or as the parent's
  // left dependant. A node without a parent is therefore refused.
  return !((m->mere && m->mere->relation == 293) || (parent && parent->DonneDependantGauche(293)));
}

}  // namespace

// Flattened: the checks of this file make one frame (about seventy calls a
// node saved).
[[gnu::flatten]] bool PreVerifParRelation(SArbre* n, ContexteAnalyse* c, Maman* m, bool drapeau) {
  if (!m || n->EstAutonymeOuNonVariable(false)) return true;
  // This mark is set before all the early returns, so it is also made when the flag is off.
  if (m->relation == 147 && n->EstVerbe() && ArbreEstSemblerOuParaitreAvecIl(c, n, nullptr, false))
    n->MetsTraitSyntaxique(4, true);
  if (EstRacine(m) && n->nbLiens == 0 && n->mot && n->mot->DonneAttributOctet() != 0) return true;
  if (!drapeau) return true;
  // If the node fails its own trait mask, no further check runs: it is accepted when it has no
  // link and rejected otherwise.
  if (!n->ATraitsMasque(n->traits)) return n->nbLiens == 0;
  if (EstMot(n, 848) && EstMotCategorie(n, 45)) {
    SArbre* det = n->DonneDependantGauche(122);
    SArbre* parent = Parent(m);
    // As a noun, word 848 is allowed only as the object of word 1569 and with a determiner that
    // has trait 1072.
    if (m->relation != 81 || !det || !det->ATrait(1072) || (parent && !EstMot(parent, 1569))) return false;
  }
  if (EstCategorieDansGroupe(n->DonneCategorie(), 631) && n->DonneDependant(310) && m->relation == 150 && Parent(m) &&
      Parent(m)->DonneNombreSem() == 1)
    MultipliePoidsArbre(n, m, 50,
                        "Le Poids de cet arbre vient d’être baissé de 50% "
                        "R_TousDeuxRepriseSuj sur nom sing.");
  if (EstMot(n, 148) && EstMotCategorie(n, 51) && !(Lie(m, 0x4) && m->relation == 151)) return false;
  if (EstMot(n, 33) && EstMotCategorie(n, 51) && !AccepteAvant(m)) return false;
  if (!PreVerifAdjectif(c, m) || (n->EstAutreLectureMotPourPrepEtDependantDroite91EtCategNoeudLie468() &&
                                  !(m->relation == 50 && n->DonneDependantDroite(91))))
    return false;
  // Must stay ahead of the checks that read the modes, such as those on imperatives and mode 32:
  // they compare against single values, and an undecided verb would slip past them.
  RepareModes(m);
  if (n->ATrait(4094) && !n->DonneDependantDroite(45) && !n->DonneDependantDroite(138)) return false;
  if (EstMot(n, 1679) && EstNoeudCategorie(n->DonneDependantDroite(100), 423) && !n->EstFormeComposee()) {
    SArbre* d57 = n->DonneDependant(57);
    if (EstMot(d57, 432) || EstMot(d57, 442)) return false;
  }
  if (!PreVerifAvoirEteComplInf(c, m)) return false;
  if (EstMot(n, 1867) && n->EstFormeComposee() && !n->ATraitSyntaxique(1) && !n->DonneDependant(81) &&
      n->DonneGenreLex() == 2) {
    SArbre* d62 = n->DonneDependantDroite(62);
    if (d62 && EstMot(d62->DonneIntroducteur(), 1472)) return false;
  }
  // The nominal analysis runs early, but its reductions do not stop the chain; only its rare false
  // result does.
  if (!PreVerifAnalyseNominale(c, m)) return false;
  if (RefuseFermer(c, m)) return false;
  PreVerifBaisseEntreSansCCirc(m);
  if (n->ATrait(3479) && !n->AUnLienFige() && !n->DonneIndicateurLien(m, nullptr) && !Lie(m, 0x27))
    MultipliePoidsArbre(n, m, 35, "baisse à Inusite [35] car InusiteSiNonFige");
  if (!PreVerifComplementObligatoire(c, m) || n->EstBienSansDeterminant() || !PreVerifFaireLaisser(m)) return false;
  if (RefuseRelatifDeSuivre(c, m)) return false;
  if (RefuseCitation(m)) return false;
  PreVerifCorrectionOU(m);
  PreVerifPersonne(m);
  if (!PreVerifDeterObl(c, m)) return false;
  if (RefuseSujetPluriel33(m)) return false;
  PreVerifDifferent(m);
  PreVerifEnviayPourEnvieOK(m);
  if (!PreVerifPossible(m) || !PreVerifEtreAttribut(m) || !PreVerifFaconDePenser(m) || !c->EvalueMotSeulDansPhrase(m) ||
      !PreVerifDebutMajuscule(m) || !PreVerifFois(m) || !PreVerifImperatifLong(c, m))
    return false;
  PreVerifIncise(m);
  PreVerifLaPlusAdj(m);
  if (!PreVerifBienSur(m) || !PreVerifMille(m) || !PreVerifEstEt(m)) return false;
  if (EstMot(n, 919) && !n->EstEspaceAccepte(m)) return false;
  if (!PreVerifNomHomographe(m) || !PreVerifMemePasDe(m) || !PreVerifPlurielSansS(m) || !PreVerifPeutEtre(c, m))
    return false;
  if (EstMot(n, 1516) && n->DonneDependantDroite(271) && EstRacine(m)) return false;
  if (!PreVerifPlusDevientPlu(m, drapeau) || !PreVerifParticipeFaible(c, m)) return false;
  PreVerifPPDeTraire(m);
  if (!PreVerifRelation248(m)) return false;
  // A subject of category 122 is accepted only under a verb that leads to word 1671, directly,
  // through its auxiliary or down a chain of infinitives.
  if (EstNoeudCategorie(n, 122) && m->relation == 295 && !EstVerbeEtreEnChaine(Parent(m))) return false;
  if (!PreVerifQueRestrictif(m) || !PreVerifRelation78(m) || !PreVerifSujet127(m) || !PreVerifMode32(m)) return false;
  if (RefusePeutEtreAvantNom(m) || RefuseRacineIntroductrice(m)) return false;
  if (!PreVerifIntroducteurSeul(m) || !PreVerifReliefQui(c, m) || !PreVerifFaireInfinitif(m) || !PreVerifSe(m) ||
      !PreVerifRelation283(m))
    return false;
  if (RefuseRelation19(m) || !PreVerifFaireCe(m)) return false;
  // Called without the option, so a doubtful «suivre» is lowered inside the call and passes here;
  // only a clear case of the other verb rejects the tree.
  if (ArbreEstSuivreConjugueSingulier(n) && c->EvalueEtrePlutotQueSuivre(n, false, m)) return false;
  if (!PreVerifNomPropreVille(m) || !PreVerifRelative(c, m) || !PreVerifTrait2681(m)) return false;
  PreVerifTuFam(m);
  PreVerifImperatifNomPropreAvantA(m);
  PreVerifImperatifObjetAvant(m);
  PreVerifImperatifFinDeSerie(m);
  PreVerifQuantiteAvantVerbeSujetApres(m);
  PreVerifEllipseAvecClitiquePartage(m);
  if (!PreVerifImperatifSeul(m) || !PreVerifAllerInfinitif(m) || !PreVerifAvoirEloigne(m) ||
      !PreVerifMasqueTraits(m, drapeau) || !PreVerifVousSingulier(c, m, drapeau) || !PreVerifTrait54(m) ||
      !PreVerifLectureNouvelle(m))
    return false;
  PreVerifComplDeCreeManiereEnN(m);
  // Relation 97 is evaluated last, and its answer becomes that of the whole chain, after every
  // other check has accepted the node.
  if (m->relation == 97) return EvalueSujetApresVerbe(c, Parent(m), m->mere, n, nullptr, false);
  return true;
}
