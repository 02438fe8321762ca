// Relation-code families and position tests of tree nodes.
#include "analyse/predicats_relations_positions.h"

#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"

// Answers questions about relation codes and node positions, then resolves a numbered argument or
// a complement code to an actual dependant. DonneArgumentDuVerbe goes through a relation table and
// asks the context for the subject, while TrouveComplementSelonCode goes through a table of
// relation, category and introducer. The searches return null when there is no match, and the
// position tests compare text positions, not the order of links.
bool EstRelationDeComplement(std::uint16_t r) { return r == 62 || r == 63 || r == 64 || r == 69 || r == 292; }
std::uint16_t DonneRelationCorrespondante(std::uint16_t r) {
  switch (r) {
    case 57:
    case 61:
      return 62;
    case 58:
      return 63;
    case 60:
      return 69;
    default:
      return 0;
  }
}
bool EstRelation76(std::uint16_t r) { return r == 76; }
bool EstCategorieAutonymeOuSegment(std::uint16_t c) { return (c >= 264 && c <= 268) || c == 724 || c == 725 || c == 727; }
bool EstCodeCooc2576Ou2577Ou3635(std::uint16_t code) { return code == 2576 || code == 2577 || code == 3635; }
bool DebuteAvantAvecTrait20(SArbre* n, SArbre* autre, std::uint16_t) {
  return n && autre && n->DonneDebut() < autre->DonneDebut() && n->ATraitSyntaxique(20);
}
bool DebuteAvantSansExclusion(SArbre* n, SArbre* autre, std::uint16_t r) {
  if (!n || !autre || n->DonneDebut() >= autre->DonneDebut()) return false;
  if (n->ATraitSyntaxique(20)) return true;
  return r != 258 && r != 102 && r != 103 && !n->ATraitSyntaxique(11) && !n->ATraitSyntaxique(16);
}

bool EstMemeIdentifiant(SArbre* n, SArbre* autre) { return n && autre && n->numero == autre->numero; }

// ---- Verb arguments and complements named by a code ----

namespace {

// The index is the argument number, so the order is part of the contract: 57 at 6, 12 and 13 means
// the x1-th complement, and 0, 1 and 14 get special treatment below.
constexpr std::uint16_t kRelationsArguments[15] = {295, 81, 50, 84, 85, 287, 57, 100, 297, 51, 83, 286, 57, 57, 61};

// The n-th dependant (from 1) of relation 57 to 60, parentheticals skipped.
SArbre* DonneNiemeComplement57A60(SArbre* noeud, int n) {
  int rang = 0;
  for (int i = 0; i < noeud->nbLiens; ++i) {
    const LienArbre& l = noeud->liens[i];
    if ((l.indicateurs & kLienIncident) || l.relation < 57 || l.relation > 60) continue;
    // With links 57, 81, 58 and n = 2, the 81 is skipped and the 58 is returned. An n of 0 or less
    // gives the first match, as 1 does.
    if (++rang >= n) return l.dependant;
  }
  return nullptr;
}

}  // namespace

SArbre* DonneArgumentDuVerbe(SArbre* noeud, ContexteAnalyse* contexte, int i, Maman* lien, std::uint16_t* sortie,
                             int x1, int, int x3) {
  if (!noeud || i < 0 || i > 14) return nullptr;
  const std::uint16_t a = kRelationsArguments[i];
  // This is written before the search, so the number is set even when the result is null.
  if (sortie) *sortie = static_cast<std::uint16_t>(i);
  SArbre* r = nullptr;
  if (a == 57) {
    r = DonneNiemeComplement57A60(noeud, x1);
  } else if (noeud->ATraitSyntaxique(1)) {
    // Under syntactic trait 1 the roles shift: argument 1 is answered by the subject instead of
    // dependant 81, and argument 0 exists only for a category 208 word with trait 2665 or 2666.
    const bool participe = noeud->mot && noeud->mot->EstCategorie(208);
    if (i == 0) {
      if ((noeud->ATrait(2665) || noeud->ATrait(2666)) && participe) r = contexte->TrouveSujetDuParticipe(lien);
    } else if (i == 1) {
      if (noeud->EstVerbe()) {
        r = contexte->TrouveSujet(lien);
        // Here i is 1, so the number becomes 0 from x3 = 4 upwards; x3 = 3 leaves it at 1.
        if (sortie && i < x3 - 2) *sortie = 0;
      } else if (participe) {
        r = contexte->TrouveSujetDuParticipe(lien);
      }
    } else if (i == 14) {
      if (noeud->EstVerbe()) {
        r = contexte->TrouveSujet(lien);
        if (sortie && r && contexte->EvalueComplementDeMesure(r, noeud) && x3 - 2 > 1) *sortie = 0;
      }
    } else {
      r = noeud->DonneDependant(a);
    }
  } else {
    r = i == 0 ? contexte->TrouveSujet(lien) : noeud->DonneDependant(a);
  }
  return r == noeud ? nullptr : r;
}

SArbre* SArbre::TrouveComplementSelonCode(std::uint16_t code, Maman* lien) {
  // This code looks below the mother of the given link, not below this node, and only when the
  // link has relation 50.
  if (code == 2455) {
    if (!lien || lien->relation != 50 || !lien->mere || !lien->mere->noeud) return nullptr;
    return lien->mere->noeud->TrouveDependantSelon(ArbreEstCategPronomPersonnelY, false);
  }
  struct Ligne {
    std::uint16_t code, relation, categorie;
    NoMotFixe introducteur;
  };
  static constexpr Ligne kTable[] = {
      {2481, 91, 468, 0},   {2525, 91, 151, 0},   {2528, 91, 435, MotFixePourPrep}, {2529, 91, 419, 0},
      {2532, 91, 423, 0},   {2536, 89, 404, 0},   {2537, 89, 635, 0},               {2539, 89, 633, 0},
      {2543, 89, 636, MotFixeAvecPrep},           {2544, 89, 636, MotFixeChez},     {2545, 89, 636, MotFixeCommeConj463},
      {2546, 89, 636, MotFixeCommeConj463},          {2548, 89, 636, MotFixeDans},     {2551, 89, 636, MotFixeEnPrep},
      {2565, 89, 636, MotFixePourPrep},           {2567, 89, 636, MotFixeSurPrep},
  };
  // The first row with the code settles the answer, since each failed test returns null. A second
  // row for the same code would not be reached.
  for (const Ligne& l : kTable) {
    if (l.code != code) continue;
    SArbre* d = DonneDependantDroite(l.relation);
    if (!d) return nullptr;
    const std::uint16_t k = d->DonneCategorie();
    // The categorie column holds either a category or a group number, so both readings are tried.
    if (k != l.categorie && !EstCategorieDansGroupe(k, l.categorie)) return nullptr;
    if (k == 151 && d->DonneTraitsVerbaux() != 16) return nullptr;
    if (l.introducteur && !d->IntroducteurEstMot(l.introducteur)) return nullptr;
    // Codes 2545 and 2546 have identical rows; only this determiner test tells them apart.
    if (code == 2545 && !d->EstDependantGauche122EtCategNoeudLie254()) return nullptr;
    if (code == 2551 && !(d->mot && d->mot->EstCategorie(45))) return nullptr;
    return d;
  }
  return nullptr;
}

// ---- Clause-start and «être» tests ----

bool SArbre::VerbeConjugueEnTete() {
  if (!EstVerbe()) return false;
  SArbre* v = DonneNoeudVerbeConjugue(this);
  if (!v) return false;
  const int debutV = v->mot ? v->mot->DonneDebut() : v->DonneDebut();
  // With a left dependant 173 the verb must stand one position after the start: a node starting at
  // 4 needs its verb at 5.
  if (v->DebuteAvecSonMot(false) && v->DonneDependantGauche(173)) return debutV == DonneDebut() + 1;
  // The conjugated verb can lie before this node. The left core, or failing that the node's own
  // word, then shows whether the verb group opens it.
  if (debutV < DonneDebut()) {
    if (SArbre* g = DonneNoyauGauche()) return g->DonneDebut() == v->DonneDebut();
    return mot && mot->DonneDebut() == DonneDebut();
  }
  return debutV == DonneDebut();
}

bool SArbre::EstEtreRelation8SansCooc256(std::uint16_t relation) {
  return mot && mot->EstMotFixe(MotFixeEtreV) && relation == 8 && !ACoocDrapeau(256);
}

SArbre* ContexteAnalyse::TrouveSujetDuComplementDeLien(Maman* maman, SArbre** sortie) {
  if (!maman || !maman->mere || !maman->mere->noeud || maman->relation != 51) return nullptr;
  return TrouveSujetDuComplement(maman->mere, maman->mere->noeud->DonneNoeudPorteur(), sortie);
}
