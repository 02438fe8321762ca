// Referent identity, gender and number compatibility of candidates and
// nodes, the marks of a candidate, the mention comparisons and the gender
// and number a pronoun takes from its antecedent.
#include "analyse/contexte_analyse.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_positions_navigation.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/predicats_verbes_pronoms_relations.h"
#include "analyse/sarbre.h"
#include "constantes/codes_composes.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "mots/predicats_adverbes_negation.h"
#include "mots/predicats_profil_auteur.h"
#include "verifications/anaphore.h"
#include "verifications/anaphore_internes.h"

namespace {

// Decides whether two mentions can stand for one referent and which gender and number a pronoun
// takes from its antecedent. Identity, gender, number and distinct-mention tests each come in
// three forms: two records, a record and a node, or two nodes. Records answer from the flags and
// values of their antecedent, nodes from lexical values and dependants. Gender and number work as
// bit masks, where 3 covers both values. Identity tests go through AMemeAntecedent and
// AntecedentEstNoeud, which call back the distinct-mention tests here. The two mark methods leave
// their result in accordGenre and accordNombre and return false on every path.
bool EstCateg(SArbre* n, typCateg c) { return n && n->mot && n->mot->EstCategorie(c); }
// Strict asks for equal masks, otherwise one common bit is enough: 3 against 1 passes loosely (3 &
// 1 = 1) but fails strictly. A mask of 0 shares nothing, so it passes only in strict mode against
// another 0.
bool Partage(std::uint8_t a, std::uint8_t b, bool strict) { return strict ? a == b : (a & b) != 0; }
// Node counterpart of flag 96 on a record: a distributive determiner whose own number is 1. The
// node must not be null.
bool Distributif(SArbre* n) {
  SArbre* d = n->DonneDependantGauche(122);
  return d && d->EstDeterminantDistributifSingulier() && d->DonneNombreLex() == 1;
}
bool Contient(const kdt::ChaineN& a, const kdt::ChaineN& b) { return a.Contient(b); }
bool Categorie148Ou113(std::uint16_t c) { return c == 148 || c == 113; }

}  // namespace

// ---- Same referent --------------------------------------------------------------------------------

bool AnaphoresDesignentMemeReferent(ContexteAnalyse*, Anaphore* a, Anaphore* b, bool seulementMot) {
  // A difference on flag 64 rules out a common referent before anything else is compared.
  if (a->ADrapeau(64) != b->ADrapeau(64)) return false;
  SArbre* x = a->DonneArbreAntecedent();
  SArbre* y = b->DonneArbreAntecedent();
  // With trait 1370 on both sides the texts decide, not the word numbers. The test runs one way:
  // the text of a must contain that of b, so swapping the arguments can change the answer.
  if (x && y && x->ATrait(1370) && y->ATrait(1370))
    return Contient(a->DonneTexteAntecedent(), b->DonneTexteAntecedent());
  // The associated word number counts only under flag 66; 0 stands for none.
  const std::int32_t na = a->ADrapeau(66) ? a->antecedent->noMotAssocie : 0;
  const std::int32_t nb = b->ADrapeau(66) ? b->antecedent->noMotAssocie : 0;
  if (!na && !nb) return a->AMemeAntecedent(b, seulementMot);
  // Only one side has an associated number, so it is matched against the plain antecedent number
  // of the other. From here on seulementMot has no effect.
  if (!na) return nb == a->DonneNoMotAntecedent();
  if (!nb) return na == b->DonneNoMotAntecedent();
  return na == nb;
}

// Record-and-node form of the identity test. A null argument or a verb gives false.
bool AnaphoreDesigneNoeud(ContexteAnalyse*, Anaphore* a, SArbre* n, bool seulementMot, Maman* lien) {
  if (!a || !n || n->EstVerbe()) return false;
  // A node that starts where the antecedent starts, at distance 0, is the antecedent itself.
  // Distance must be 0 because start positions are not comparable across sentences. A coordination
  // is left to the later tests, since it can share its start with its first member.
  if (static_cast<int>(a->antecedent->debut) == n->DonneDebut() && !a->ADrapeau(117) && a->distance == 0 &&
      !n->EstCoordination())
    return true;
  SArbre* x = a->DonneArbreAntecedent();
  if (x && x->ATrait(1370) && n->ATrait(1370) && n->DonneDependant(209) && n->mot)
    return Contient(a->DonneTexteAntecedent(), n->mot->DonneChaine());
  // A node that is itself an anaphor is compared through its own antecedent, so two pronouns meet
  // on what they refer to.
  if (n->mot && n->mot->DonneAnaphore()) return a->AMemeAntecedent(n->mot->DonneAnaphore(), seulementMot);
  return a->AntecedentEstNoeud(n, seulementMot, lien);
}

// Node-only form. A missing node or a shared start gives true, so a caller that needs two real
// nodes must check them first.
bool DesigneMemeReferent(ContexteAnalyse*, SArbre* x, SArbre* y, bool seulementMot, Maman* lien) {
  if (!x || !y || x->DonneDebut() == y->DonneDebut()) return true;
  if (!x->mot || !y->mot) return false;
  // Here the texts must be equal, whereas the forms that take a record accept containment.
  if (x->ATrait(1370) && y->ATrait(1370) && x->DonneDependant(209) && y->DonneDependant(209))
    return x->mot->DonneChaine() == y->mot->DonneChaine();
  // The side that has an anaphora record leads the comparison. Reference numbers are compared
  // directly only when neither node has one.
  Anaphore* p = x->mot->DonneAnaphore();
  Anaphore* q = y->mot->DonneAnaphore();
  if (p && q) return p->AMemeAntecedent(q, seulementMot);
  if (p) return p->AntecedentEstNoeud(y, seulementMot, lien);
  if (q) return q->AntecedentEstNoeud(x, seulementMot, lien);
  if (x->mot->DonneNoMotReference() != y->mot->DonneNoMotReference()) return false;
  if (seulementMot) return true;
  const typCateg cx = x->mot->DonneCategorie(), cy = y->mot->DonneCategorie();
  // Two nodes of the same category, 148 or 113, with no record to link them are kept apart even
  // though their reference numbers match.
  if (Categorie148Ou113(cx) && cx == cy) return false;
  return !(lien && x->EstMentionDistincte(y, lien));
}

// ---- Gender ------------------------------------------------------------------------------------------

bool AnaphoresCompatiblesEnGenre(ContexteAnalyse*, Anaphore* a, Anaphore* b, bool strict) {
  // Flag 74 or 103 on either record waives gender altogether, strict mode included.
  if (a->ADrapeau(74) || b->ADrapeau(74) || a->ADrapeau(103) || b->ADrapeau(103)) return true;
  return Partage(a->DonneGenreAntecedent(), b->DonneGenreAntecedent(), strict);
}

// Gender of a node against a record. The flags of the record or an epicene human node waive the
// test before the masks are compared.
bool CandidatCompatibleEnGenre(ContexteAnalyse*, Anaphore* a, SArbre* n, bool strict) {
  if (a->ADrapeau(74) || a->ADrapeau(103) || n->EstHumainEpicene()) return true;
  if (Partage(n->DonneGenreLex(), a->DonneGenreAntecedent(), strict)) return true;
  const std::uint16_t cn = n->DonneCategorie();
  // Exception for a node of category 113 or 148 with gender bit 1 and number bit 2: it may follow
  // an antecedent with trait 1166 or 1195 whatever that antecedent's gender. For example, gender 1
  // against 2 shares no bit, yet a node of number 2 passes here.
  return (cn == 113 || cn == 148) && (a->AntecedentATrait(1166) || a->AntecedentATrait(1195)) &&
         (n->DonneGenreLex() & 1) && (n->DonneNombreLex() & 2);
}

bool SontCompatiblesEnGenre(ContexteAnalyse*, SArbre* x, SArbre* y, bool strict) {
  if (x->EstHumainEpicene() || y->EstHumainEpicene()) return true;
  if (Partage(x->DonneGenreLex(), y->DonneGenreLex(), strict)) return true;
  // Same exception as in CandidatCompatibleEnGenre, with p as the antecedent and q as the pronoun.
  // It is tried both ways because the caller does not say which node plays which part.
  auto exception = [](SArbre* p, SArbre* q) {
    const std::uint16_t c = q->DonneCategorie();
    return (c == 113 || c == 148) && (p->ATrait(1166) || p->ATrait(1195)) && (q->DonneGenreLex() & 1) &&
           (q->DonneNombreLex() & 2);
  };
  return exception(x, y) || exception(y, x);
}

// ---- Number ------------------------------------------------------------------------------------------

bool AnaphoresCompatiblesEnNombre(Anaphore* a, Anaphore* b) {
  // Flag 75 waives number here only; callers that must ignore that flag use
  // AnaphoresCompatiblesEnNombreSelonDrapeaux directly.
  return a->ADrapeau(75) || b->ADrapeau(75) || AnaphoresCompatiblesEnNombreSelonDrapeaux(a, b);
}

bool AnaphoresCompatiblesEnNombreSelonDrapeaux(Anaphore* a, Anaphore* b) {
  const std::uint8_t na = a->antecedent->nombre, nb = b->antecedent->nombre;
  if (na == 3 || nb == 3 || a->ADrapeau(120) || b->ADrapeau(120)) return true;
  // Flag 96 on just one side reverses the test. With it on a alone, numbers 1 and 2 are compatible
  // and 1 and 1 are not; with it on both or neither, the numbers must be equal.
  return (a->ADrapeau(96) == b->ADrapeau(96)) ? na == nb : na != nb;
}

// The last parameter is unnamed and has no effect: number has no strict mode.
bool CandidatCompatibleEnNombre(Anaphore* a, SArbre* n, bool) {
  if (a->ADrapeau(75)) return true;
  const std::uint8_t na = a->antecedent->nombre, nn = n->DonneNombreLex();
  if (na == 3 || nn == 3 || a->ADrapeau(120) || n->ADeterminantChaqueOuAucun()) return true;
  // Distributif(n) plays the part that flag 96 plays for a record, so a distributive singular node
  // matches an unflagged antecedent of number 2.
  return (a->ADrapeau(96) == Distributif(n)) ? na == nn : na != nn;
}

bool SontCompatiblesEnNombre(SArbre* x, SArbre* y, bool) {
  const std::uint8_t nx = x->DonneNombreLex(), ny = y->DonneNombreLex();
  if (nx == 3 || ny == 3 || x->ADeterminantChaqueOuAucun() || y->ADeterminantChaqueOuAucun()) return true;
  return Distributif(x) == Distributif(y) ? nx == ny : nx != ny;
}

// Both gender and number must be present on the node before they are compared. Strict reaches the
// gender test only.
bool CandidatAccordable(ContexteAnalyse* c, Anaphore* a, SArbre* n, bool strict) {
  return n->AGenre() && n->ANombre() && CandidatCompatibleEnGenre(c, a, n, strict) && CandidatCompatibleEnNombre(a, n);
}

bool SontAccordables(ContexteAnalyse* c, SArbre* x, SArbre* y, bool strict) {
  return x->AGenre() && x->ANombre() && y->AGenre() && y->ANombre() && SontCompatiblesEnGenre(c, x, y, strict) &&
         SontCompatiblesEnNombre(x, y);
}

// ---- Marks ------------------------------------------------------------------------------------------------

bool Anaphore::EvalueMarqueGenre(ContexteAnalyse* c, SArbre* p, SArbre* h) {
  // Flag 125 is the one case that clears the mark. The other early returns leave accordGenre as it
  // was, so an earlier mark survives them.
  if (ADrapeau(125)) {
    accordGenre = 0;
    return false;
  }
  if (h && EstCateg(h, 205) && EstCateg(p, 148) && !AntecedentATrait(1206) && !AntecedentATrait(1370) &&
      ArbreATrait2091SansAntecedentPropre(c, h, this))
    return false;
  if (p->DonneNombreLex() == 2 && ADrapeau(66)) return false;
  const Antecedent& m = *antecedent;
  // Compatible gender normally ends the test without a mark. It goes on only when a retained
  // gender exists and differs from the antecedent's, or when the referent has a definite gender
  // (neither 0 nor 3) that differs from it.
  if (CandidatCompatibleEnGenre(c, this, p, false)) {
    if (!AGenreRetenu()) return false;
    if (m.genre == m.genreRetenu && (m.genreReferent == 0 || m.genreReferent == 3 || m.genreReferent == m.genre))
      return false;
    if (ADrapeau(103)) return false;
  }
  if (ADrapeau(103) && !ADrapeau(69)) return false;
  const std::uint8_t g = DonneGenreAntecedent(), gp = p->DonneGenreLex();
  // Flag 104 excuses a pronoun of gender 1, and flag 105 below one of gender 2. With antecedent
  // gender 2, pronoun gender 1 and neither flag, the mark becomes 1; flag 104 prevents it.
  if (ADrapeau(104) && g != 1 && gp == 1) return false;
  if (!((ADrapeau(105) && g != 2 && gp == 2) || (gp == 2 && m.nombre == 1 && AdmetPronomPluriel(p)))) accordGenre = 1;
  return false;
}

bool Anaphore::EvalueMarqueNombre(SArbre* p) {
  if (ADrapeau(125)) {
    accordNombre = 0;
    return false;
  }
  const std::uint8_t n = p->DonneNombreLex(), m = antecedent->nombre;
  // Flags 75, 96 and 126 each excuse a difference between 1 and 2. With 75, 96 and 125 already
  // excluded, AdmetPronomPluriel can change the result below only through flag 66 or 106.
  const bool libre = !ADrapeau(75) && !ADrapeau(96) && !ADrapeau(126);
  if (n == 1)
    accordNombre = m == 2 && libre;
  else if (n == 2)
    accordNombre = m == 1 && !AdmetPronomPluriel(p) && libre;
  else
    accordNombre = 1;
  return false;
}

// Under flag 75 the associated gender alone decides, and 0 there refuses. Otherwise the genders
// must share a bit and one of four flags must allow the plural.
bool Anaphore::AdmetPronomPluriel(SArbre* p) {
  if (ADrapeau(75)) return antecedent->genreAssocie && (antecedent->genreAssocie & p->DonneGenreLex());
  if (!(p->DonneGenreLex() & DonneGenreAntecedent())) return false;
  return ADrapeau(66) || ADrapeau(125) || ADrapeau(106) || ADrapeau(96);
}

// Gender the pronoun p should take from the antecedent of q, which must have one.
std::uint8_t DonneGenreAttendu(SArbre* p, Anaphore* q) {
  const Antecedent& m = *q->antecedent;
  const std::uint8_t g = m.genre;
  if (m.ADrapeau(66)) {
    if (!m.ADrapeau(74)) return g;
    const std::uint8_t gs = m.ADrapeau(79) ? m.genreRetenu : m.genreSem;
    // With flags 66 and 74, a source gender of 3 leaves the choice to number: for an antecedent of
    // number 1, a pronoun of number 1 takes the referent's gender, unless flag 81 is set, and one
    // of number 2 takes the associated gender.
    if (gs == 3 && p->DonneNombreLex() == m.nombre && !m.ADrapeau(81)) return m.genreReferent;
    return m.genreAssocie;
  }
  if (m.ADrapeau(69) && m.ADrapeau(79) && m.genreReferent != 3 && m.genreReferent != g) return m.genreReferent;
  return g;
}

std::uint8_t DonneNombreAttendu(ContexteAnalyse*, SArbre* p, Anaphore* q) {
  const Antecedent& m = *q->antecedent;
  SArbre* a = q->DonneArbreAntecedent();
  // The pronoun's own number is returned, so a comparison with the expected number cannot fail for
  // such a word.
  if (a && a->mot && a->mot->EstDrapeau8()) return p->DonneNombreLex();
  if (m.ADrapeau(103) && a && a->AInfoFlexionSauf(CalculeCodeCompose(581, 1645)) && q->DonneGenreAntecedent() == 2 &&
      p->DonneGenreLex() == 1 && p->DonneNombreLex() == 1)
    return 2;
  // A pronoun whose gender differs from the antecedent's is taken to follow the associated
  // mention, so it gets that mention's number.
  if (m.ADrapeau(66) && m.ADrapeau(75) && m.nombreSem != 3 && p->DonneGenreLex() != m.DonneGenre())
    return m.nombreAssocie;
  return m.nombre;
}

// ---- Node tests --------------------------------------------------------------------------------------------

bool SArbre::EstHumainEpicene() {
  return AInfoFlexion(1645) && !EstCategorieDansGroupe(DonneCategorie(), 612) && !EstCateg(this, 108) &&
         DonneInfoFlexionSelonGenre(1645) == 1389;
}

// Either determiner waives the number tests between nodes and candidates.
bool SArbre::ADeterminantChaqueOuAucun() {
  SArbre* d = DonneDependantGauche(122);
  return d && d->mot && (d->mot->EstMotFixe(MotFixeChaque) || d->mot->EstMotFixe(MotFixeAucunDet));
}

bool SArbre::AEpitheteTrait2050() {
  SArbre* a = DonneDependantGauche(151);
  SArbre* b = DonneDependantGauche(150);
  return (a && a->ATrait(2050)) || (b && b->ATrait(2050));
}

bool SArbre::AEpitheteOuAttribut(SArbre* h) {
  return DonneDependant(151) || DonneDependant(150) || (h && h->DonneDependant(50));
}

bool SArbre::ADependantGauche62() { return DonneDependantGauche(62) != nullptr; }
bool SArbre::ADependantDroite50() { return DonneDependantDroite(50) != nullptr; }
bool SArbre::ADependant64() { return DonneDependant(64) != nullptr; }
bool SArbre::ADependantGauche278() { return DonneDependantGauche(278) != nullptr; }
bool SArbre::ADependantComme() { return EstCateg(DonneDependant(102), 154); }
bool SArbre::ADependantConjonction() {
  // EstCateg also rejects a null dependant, so it must stay ahead of the ATrait call.
  SArbre* d = DonneDependant(102);
  return EstCateg(d, 174) && !d->ATrait(1363);
}

// ---- Mention comparisons ---------------------------------------------------------------------------------

bool Anaphore::EstMentionDistincte(Anaphore* r) {
  const Antecedent& a = *antecedent;
  const Antecedent& b = *r->antecedent;
  if (a.debut == b.debut) return false;
  // A greater distance means further back; at equal distance the smaller start comes first. So r
  // at distance 1, start 40, precedes this record at distance 0, start 10. The later tests depend
  // on this order.
  const bool rAvant = r->distance > distance || (r->distance == distance && b.debut < a.debut);
  const Antecedent& tard = rAvant ? a : b;
  const Antecedent& tot = rAvant ? b : a;
  if (!AnaphoresCompatiblesEnNombre(this, r) && tard.ADrapeau(118)) return true;
  if (DonneCategorieAntecedent() == 71 && r->DonneCategorieAntecedent() == 71) return true;
  if (a.ADrapeau(116) != b.ADrapeau(116)) return true;
  // The first rule that applies decides, so the order matters: flag 108 on the later mention keeps
  // the two together even if the earlier one has it too, while on the earlier one alone it
  // separates them.
  if (tard.ADrapeau(108)) return false;
  if (tot.ADrapeau(108)) return true;
  if (tard.ADrapeau(109)) return true;
  if (CompareVerbes(r, 2)) return true;
  return a.ADrapeau(67) && b.ADrapeau(67);
}

bool Anaphore::EstMentionDistincteDuNoeud(SArbre* x, Maman* l) {
  const Antecedent& a = *antecedent;
  if (static_cast<int>(a.debut) == x->DonneDebut()) return false;
  // A record at another distance counts as coming before the node, whatever its start position.
  const bool xAvant = distance == 0 && static_cast<int>(a.debut) > x->DonneDebut();
  if (!CandidatCompatibleEnNombre(this, x) && !(xAvant && a.ADrapeau(118))) return false;
  if (DonneCategorieAntecedent() == 71 && EstCateg(x, 71)) return true;
  SArbre* d = x->DonneDependantGauche(122);
  if (d && d->ATrait(1068)) return false;
  // The sign of a new mention is read on whichever comes later: flag 109 for the record, an
  // epithet with trait 2050 for the node.
  if (xAvant ? a.ADrapeau(109) : x->AEpitheteTrait2050()) return true;
  (void)l;
  return a.ADrapeau(67) && x->DonneDependantDroite(92);
}

bool SArbre::EstMentionDistincte(SArbre* y, Maman*) {
  if (DonneDebut() == y->DonneDebut()) return false;
  // t is the later node and e the earlier one; determiner and epithet are read on t because only a
  // later mention can introduce something new.
  SArbre* t = DonneDebut() < y->DonneDebut() ? y : this;
  SArbre* e = t == y ? this : y;
  // A number clash ends the test with false, except when the later node is of category 390 or 406,
  // which goes on to the other signs.
  if (!SontCompatiblesEnNombre(e, t) && t->DonneCategorie() != 390 && t->DonneCategorie() != 406) return false;
  if (EstCateg(e, 71) && EstCateg(t, 71)) return true;
  SArbre* d = t->DonneDependantGauche(122);
  if (d && d->ATrait(1068)) return false;
  if (t->AEpitheteTrait2050()) return true;
  if (e->DonneDependantDroite(92)) return t->DonneDependantDroite(92) != nullptr;
  return false;
}

// The governing words of the mention against those of the link.
bool Anaphore::CompareVerbesAvecLien(Maman* l, int mode) {
  // Looks for a governing word shared by the mention and the link. Mode 0 asks whether one exists,
  // mode 1 whether it is another occurrence, mode 2 whether it is the same occurrence under a
  // different relation.
  if (mode == 2 && l->relation == antecedent->relation) return false;
  if (!antecedent->meres) return false;
  Liste<AnaMere> cadres;
  CollecteMeres(l, &cadres);
  bool reponse = false, decide = false;
  for (AnaMere* m : *antecedent->meres) {
    for (AnaMere* k : cadres) {
      if (k->noMot != m->noMot) continue;
      // Starts are comparable only at distance 0. For a shared word starting at 12 on both sides,
      // modes 0 and 2 give true and mode 1 false; at distance 1, mode 1 gives true and mode 2
      // false.
      const bool meme = distance == 0 && k->debut == m->debut;
      if (mode == 0) {
        reponse = decide = true;
      } else if (mode == 1) {
        reponse = !meme;
        decide = true;
      } else if (mode == 2) {
        reponse = meme;
        decide = true;
      }
      if (decide) break;
    }
    if (decide) break;
  }
  // The collected frames belong to this call, so the loops leave by break rather than return in
  // order to reach this release.
  VideListeAntecedents(&cadres);
  return reponse;
}

// Two candidates and two links are not compared by their governing words:
// the steps of their callers that ask it never hold.
bool Anaphore::CompareVerbes(Anaphore*, int) { return false; }
bool Maman::CompareVerbes(Maman*, int) { return false; }
