// Sentence- and paragraph-end checks: features, stop codes and marks.
#include "analyse/fins_de_phrase.h"
#include "analyse/questions_mot_tete.h"

#include "analex/predicats_lectures.h"
#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "constantes/table_mots_fixes.h"
#include "analyse/predicats_traits_flexions.h"
#include "verbule/formes_speciales_caracteres.h"
#include "verbule/phrase.h"

namespace {

bool EstCategorieMot(SArbre* n, typCateg c) { return n && n->mot && n->mot->EstCategorie(c); }
bool EstMot(SArbre* n, NoMotFixe m) { return n && n->mot && n->mot->EstMotFixe(m); }
bool ATraitLexical43(Mot* m) { return m->ATraitLexical43(); }

// A reading with trait 43 ends right before the node.
bool PrecedeeDeFinDePhrase(SArbre* n) { return n->mot && n->mot->TrouveMotAGauche(ATraitLexical43, false, false); }

// Trait 1234 is enough by itself; the other four count only when the node's word is of category
// 180, so a node with 1244 and another category is refused.
bool EstPonctuationFinale(SArbre* n) {
  if (n->ATrait(1234)) return true;
  return EstCategorieMot(n, 180) && (n->ATrait(1244) || n->ATrait(1232) || n->ATrait(1233) || n->ATrait(3849));
}

// An opening quotation mark opens the node or ends right before it.
bool GuillemetOuvrantAvant(SArbre* n) {
  // The left nucleus can be absent or the node itself; neither answers the question, so the search
  // falls back to a reading that ends at the node's start.
  SArbre* gauche = n->DonneNoyauGauche();
  if (gauche && gauche != n && gauche->mot && EstCategGuillemetEtLexie58(gauche->mot)) return true;
  return n->TrouveLectureFinissantA(n->DonneDebut(), EstCategGuillemetEtLexie58, false) != nullptr;
}

// The element begins with a dash, or one stands right before it.
bool OuvertParUnTiret(SArbre* n) {
  const PhraseImpl* p = n->mot ? n->mot->DonnePhrase() : nullptr;
  if (!p) return false;
  const int d = n->DonneDebut();
  // Both reads are bounded by the token count. A node starting at token 0 has no token before it,
  // so only its own first character is tested.
  if (d < p->NbJetons() && ClassesCar::EstTiretOuTDU(p->PremierCarDuJeton(d))) return true;
  return d > 0 && d - 1 < p->NbJetons() && ClassesCar::EstTiretOuTDU(p->PremierCarDuJeton(d - 1));
}

// Clears 23 as well as setting 21, so a caller that may set 23 for the same node must do so before
// this call.
void TestsPonctuationFinale(SArbre* n, EtatFinsDePhrase& e) {
  if (!EstPonctuationFinale(n)) return;
  e.f[21] = 1;
  e.f[23] = 0;
}

}  // namespace

// Code 238 stops the marking only when no sentence end precedes: (238, true) goes on, (238, false)
// stops, while 180 and 270 stop either way.
bool EstCodeArretMarquage(std::uint16_t code, bool precedee) {
  if (code == 180 || code == 270) return true;
  return code == 238 && !precedee;
}

// `r` is the relation by which the node hangs from its parent, 0 for the root. A code without a
// case still goes through the tests after the switch. The result is false on every path; the
// findings are in `e`.
bool CollecteLienFinDePhrase(SArbre* n, EtatFinsDePhrase& e, std::uint16_t r) {
  Mot* w = n->mot;
  if (!w) return false;
  switch (r) {
    case 238:
      // Without a context the paragraph question cannot be asked, and the node counts under 24.
      if (w->EstCategorie(187) && e.contexte && e.contexte->PhraseEnFinDeParagraphe(false))
        e.f[23] = 1;
      else
        e.f[24] = 1;
      TestsPonctuationFinale(n, e);
      if (n->ATrait(1231)) e.f[25] = 1;
      if (n->ATrait(3532)) {
        e.f[22] = 1;
        e.f[23] = 0;
      }
      break;
    case 321:
      if (n->TermineLaPhrase(e.contexte)) e.f[23] = 1;
      break;
    case 1:
      if (n->TermineLaPhrase(e.contexte)) {
        if (w->EstCategorie(180)) e.f[24] = 1;
        TestsPonctuationFinale(n, e);
      }
      break;
    case 39:
      e.f[10] = 1;
      break;
    case 75:
      if (w->EstCategorie(21) && w->EstEnDebutDePhrase(false)) e.f[39] = 1;
      break;
    case 262:
      e.f[39] = 1;
      break;
    case 138:
      if (GuillemetOuvrantAvant(n)) e.f[42] = 1;
      break;
    case 148:
      if (!OuvertParUnTiret(n))
        e.f[17] = 1;
      else if (w->EstEnDebutDePhrase(false) || n->DonneDebut() <= 1)
        e.f[18] = 1;
      break;
    case 168:
      e.f[11] = 1;
      break;
    case 270:
      e.f[19] = 1;
      break;
    case 173:
    case 174: {
      SArbre* guillemet = n->DonneNoyauGauche();
      // One predicate serves both codes: it must hold for 173 and fail for 174.
      if (guillemet->mot && guillemet->mot->EstCategorie(176) &&
          EstCategGuillemetEtLexie58(guillemet->mot) == (r == 173)) {
        // Positions are stored plus one so that 0 can mean "none yet": a mark at token 0 gives 1,
        // one at token 4 gives 5. A second mark of the same kind raises 26 and replaces the first
        // position.
        std::uint32_t& position = r == 173 ? e.ouvrante : e.fermante;
        if (position) e.f[26] = 1;
        position = static_cast<std::uint32_t>(guillemet->mot->DonneDebut()) + 1;
      }
      break;
    }
    case 180: {
      const std::uint8_t personne = n->DonnePersonne();
      // Person 1 with number 1 sets the flag; person 1 with number 2, or person 2, leaves it
      // alone.
      if (!(personne == 2 || (personne == 1 && n->DonneNombreLex() == 2))) e.f[12] = 1;
      break;
    }
    case 281:
      if (EstMot(n, MotFixeTu)) e.f[38] = 1;
      break;
    case 295:
      if (w->EstCategorie(119) || EstMot(n, MotFixeOn) || EstMot(n, MotFixeLOn)) e.f[36] = 1;
      if (EstMot(n, MotFixeYPronPers1417) || (w->EstDrapeauMorpho2() && EstMot(n, MotFixeTu)) ||
          (EstMot(n, MotFixeJe) && !w->TrouveMotADroite([](Mot* x) { return x->PermetElision(); }, false, false)))
        e.f[38] = 1;
      if (EstMot(n, MotFixeOn) || EstMot(n, MotFixeLOn)) e.f[39] = 1;
      break;
    default:
      break;
  }
  if (w->EstCategorie(1)) e.f[11] = 1;
  if (w->EstCategorie151Ou206Filtre()) {
    // The mask lets persons 1, 2 and 3 through but not 4, since 4 & 3 is 0.
    if (n->DonnePersonne() & 3) e.f[16] = 1;
    if (w->DonneModes() & 8) e.f[15] = 1;
  }
  if (n->ATrait(1015) || n->ATrait(2120) || n->ATrait(3679)) e.f[37] = 1;
  if (w->EstCategorie(109) && (n->DonnePersonne() & 3)) e.f[16] = 1;
  // The links before the traits: a dependant 45 is rare, the look-up of two traits is not cheap.
  if ((w->EstCategorie(68) && w->DonneEtatCasse() == 2 && w->EstEnDebutDePhrase(false)) ||
      (r == 45 && w->EstCategorie(100)) ||
      ((n->DonneDependantDroite(45) || n->DonneDependantGauche(45)) && ArbreEstTrait4094OuTrait1120(n)))
    e.f[41] = 1;
  return false;
}

void CollecteTraitsFinDePhrase(SArbre* n, EtatFinsDePhrase& e) {
  if (EstCategorieDansGroupe(n->DonneCategorie(), 632) || EstCategorieMot(n, 45)) {
    e.f[13] = 1;
    if (!n->EstDetermine()) e.f[14] = 1;
  }
  if (n->EstVerbe() && n->mot) {
    const std::uint8_t modes = n->DonneModesMot();
    // Equality here, a bit test for 15 below: modes 24 sets 15 but not 40.
    if (modes == 16) e.f[40] = 1;
    if (n->DonnePersonne() & 3) e.f[16] = 1;
    if (modes & 8) e.f[15] = 1;
    SArbre* gauche = n->DonneNoyauGaucheSansIncise();
    if (gauche && EstMot(gauche, MotFixeYPronPers459) && n->DonnePersonne() == 4 && n->DonneNombreLex() == 1 &&
        n->DonneDependantGauche(295))
      e.f[38] = 1;
  }
  if (EstCategorieMot(n, 109) && (n->DonnePersonne() & 3)) e.f[16] = 1;
  // Visits the parent before its dependants, all writing to the same `e`. A flag that is both set
  // and cleared, such as 23, therefore keeps the value of the last node that touched it.
  struct Collecte {
    static void Noeud(SArbre* x, EtatFinsDePhrase& e, std::uint16_t r) {
      CollecteLienFinDePhrase(x, e, r);
      SArbre* p = x->DonneNoeudPorteur();
      for (int i = 0; i < p->nbLiens; ++i)
        if (!(p->liens[i].indicateurs & kLienInterne)) Noeud(p->liens[i].dependant, e, p->liens[i].relation);
    }
  };
  Collecte::Noeud(n, e, 0);
}

// ---- Marks -----------------------------------------------------------------------------------------

void SArbre::MarqueFinsDePhrase(EtatFinsDePhrase& e, Maman* m, bool bornee) {
  // Stopping here leaves the node and its whole subtree unmarked, whereas a node refused by the
  // test below still has its dependants visited.
  if (EstCodeArretMarquage(m->relation, PrecedeeDeFinDePhrase(this))) return;
  const auto debut = static_cast<std::uint32_t>(DonneDebut()) + 1;
  // Both sides carry the plus one, and the two marks are included: with marks at tokens 4 and 8
  // (stored 5 and 9), tokens 4 to 8 pass. A stored 0 leaves that side open.
  const bool entreGuillemets = debut >= e.ouvrante && (!e.fermante || debut < e.fermante + 1);
  if (e.AccepteGuillemets(m) && (!bornee || entreGuillemets)) MarqueFinDePhraseSurMot(e);
  // The bound holds for the whole subtree: with an opening quotation mark
  // and no closing one, only the words from the opening mark on are marked.
  SArbre* p = DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens; ++i) {
    const LienArbre& l = p->liens[i];
    if (l.indicateurs & kLienInterne) continue;
    // Each `fille` lives on the stack and points to its parent's record, so the chain up to the
    // root is valid only during the recursive call and must not be kept.
    Maman fille{m, l.dependant, l.relation, l.indicateurs, 0};
    l.dependant->MarqueFinsDePhrase(e, &fille, bornee);
  }
}

void SArbre::MarqueFinDePhraseSurMot(EtatFinsDePhrase& e) {
  e.motMarque = 1;
  if (mot) mot->MetsTraitLexical43(true);
}

