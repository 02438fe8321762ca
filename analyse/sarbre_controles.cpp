// Link checks of a new tree before it enters the chart, and the display
// bounds of a detection raised on a node.
#include "analyse/analyseur.h"
#include "analyse/contexte_analyse.h"
#include "analyse/controles_liens.h"
#include "analyse/coordonnant.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"

// Without an analyser there are no combinations to contradict, so each word passes.
bool MotCompatibleAvecCombinaisons(ContexteAnalyse* c, Mot* mot) {
  return !c->analyseur || c->analyseur->MotCompatibleAvecCombinaisons(mot);
}

// Without an analyser the range is 0 to 0, which CouvrePlage then finds covered by a node starting
// at 0 but not by one starting at 3.
void DonnePlageAnalysee(ContexteAnalyse* c, int* debut, int* fin) {
  *debut = c->analyseur ? c->analyseur->DonneDebut() : 0;
  *fin = c->analyseur ? c->analyseur->DonneFinSegment() : 0;
}

namespace {

// These relations skip the link check itself; VerifieSousArbre still descends through them.
bool EstRelationNonVerifiee(std::uint16_t r) { return r == 2 || r == 3 || r == 14; }

bool CouvrePlage(ContexteAnalyse* c, SArbre* n) {
  int debut = 0, fin = 0;
  DonnePlageAnalysee(c, &debut, &fin);
  return n->DonneDebut() <= debut && n->DonneFin() >= fin;
}

// The null mother is what sends VerifieLien into its root branch; the control results are dropped.
bool VerifieRacine(ContexteAnalyse* c, SArbre* n) {
  Maman racine{nullptr, n, 0, 0, 0};
  ControleLien controle;
  return n->VerifieLien(c, &racine, 0, controle);
}

}  // namespace

// In mode 0 only the links to d are checked, and a null d leaves nothing to check; other modes
// take each link that is neither internal nor exempt. Besides giving a verdict, it writes marks on
// the links and may change the node's weight, so calling it again is not neutral.
bool SArbre::VerifieNouveauLien(ContexteAnalyse* c, SArbre* d, std::uint8_t mode) {
  bool verdict = true;
  Maman soi{nullptr, this, 0, 0, 0};
  SArbre* p = DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens; ++i) {
    LienArbre& l = p->liens[i];
    if ((l.indicateurs & kLienInterne) || EstRelationNonVerifiee(l.relation)) continue;
    // Compares node numbers, not addresses, so a different object with the same number still
    // matches.
    if (mode == 0 && (!d || l.dependant->numero != d->numero)) continue;
    ControleLien controle;
    Maman fille{&soi, l.dependant, l.relation, l.indicateurs, 0};
    verdict = l.dependant->VerifieLien(c, &fille, l.relation, controle);
    if (!verdict) continue;
    // The subtree is walked only when the link check has asked for it through controle.
    if (controle.verifieSousArbre && !(verdict = l.dependant->VerifieSousArbre(c, &fille))) continue;
    // For this category and relation, a gender or number of 3, which has two bits set, triggers a
    // second check of the sibling links already carrying mark 20.
    if (DonneCategorie() == 510 && l.relation == 122 && mot &&
        ((mot->AGenre() && mot->DonneGenre() == 3) || (mot->ANombre() && DonneNombreLex() == 3))) {
      for (int j = 0; j < p->nbLiens && verdict; ++j) {
        const LienArbre& autre = p->liens[j];
        if (j == i || (autre.indicateurs & kLienInterne) || !(autre.indicateurs & kLienMarque20)) continue;
        ControleLien nouveau;
        // With option15 at 0, VerifieLienDepuisTete skips its order check for these repeat calls.
        nouveau.option15 = 0;
        nouveau.verifieSousArbre = 1;
        nouveau.reserve[5] = 1;
        Maman m{&soi, autre.dependant, autre.relation, autre.indicateurs, 0};
        verdict = autre.dependant->VerifieLien(c, &m, autre.relation, nouveau);
      }
      if (!verdict) continue;
    }
    // Reached only by a link that passed; l refers into the carrier's array, so the marks outlast
    // this call.
    if (controle.marque20) l.indicateurs |= kLienMarque20;
    if (controle.marque40) l.indicateurs |= kLienMarque40;
    if (controle.marque80) l.indicateurs |= kLienMarque80;
    // Applied once per lowering link, so two such links scale the weight twice.
    if (controle.abaisse) poids = MultipliePoids(poids, 108);
  }
  if (!verdict) return false;
  // The root test makes sense only for a tree spanning the whole analysed range; a partial tree
  // may still gain a head.
  return CouvrePlage(c, this) ? VerifieRacine(c, this) : true;
}

// Walks depth first, checking each dependant's word, then its link, then its own subtree. The
// Maman entries live on the stack and chain back to the caller's, so they are valid only during
// the walk.
bool SArbre::VerifieSousArbre(ContexteAnalyse* c, Maman* m) {
  SArbre* p = DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens; ++i) {
    const LienArbre& l = p->liens[i];
    if (l.indicateurs & kLienInterne) continue;
    Maman fille{m, l.dependant, l.relation, l.indicateurs, 0};
    if (!EstRelationNonVerifiee(l.relation)) {
      if (l.dependant->DonneCategorie() == 692) return true;
      // The control is fresh for each link and its results are discarded: unlike
      // VerifieNouveauLien, this walk itself stores no marks and changes no weight.
      ControleLien controle;
      if (!l.dependant->VerifieMotCombinaisons(c) || !l.dependant->VerifieLien(c, &fille, l.relation, controle))
        return false;
    }
    if (!l.dependant->VerifieSousArbre(c, &fille)) return false;
  }
  return true;
}

// VerifieSousArbre checks dependants but not the word of the node it starts from, hence the
// separate test first.
bool SArbre::VerifieArbre(ContexteAnalyse* c) {
  if (!VerifieMotCombinaisons(c)) return false;
  Maman racine{nullptr, this, 0, 0, 0};
  if (!VerifieSousArbre(c, &racine)) return false;
  return CouvrePlage(c, this) ? VerifieRacine(c, this) : true;
}

bool SArbre::VerifieMotCombinaisons(ContexteAnalyse* c) { return !mot || MotCompatibleAvecCombinaisons(c, mot); }

// An entry without a mother is the root: its word's span must not be dominated by another
// combination, and the root must agree with the imposed links. Otherwise the head judges first,
// then the imposed links are consulted unless an exemption below applies.
bool SArbre::VerifieLien(ContexteAnalyse* c, Maman* m, std::uint16_t relation, ControleLien& controle) {
  if (!m->mere) {
    return !mot ||
           (CombinaisonNonDominee(c, mot->DonneDebut(), mot->DonneFin(), nullptr, this, relation, m->indicateurs) &&
            LienCompatibleAvecImposees(c, nullptr, this, relation));
  }
  SArbre* tete = m->mere->noeud;
  SArbre* parent = m->mere->mere ? m->mere->mere->noeud : nullptr;
  if (!tete->VerifieLienDepuisTete(c, m, relation, this, parent, controle)) return false;
  // Read after the head's check, which receives the same controle by reference.
  if (controle.options[1] == 0 || (m->indicateurs & kLienEntreeCooc)) return true;
  if (relation == 14 || relation == 52 || relation == 83) return true;
  if (tete->EstInfoFlexionCommuneMotsDistincts(this, relation)) return true;
  return LienCompatibleAvecImposees(c, tete, this, relation);
}

// The combination check comes first; word order is tested only if options[2] and option15 are both
// set.
bool SArbre::VerifieLienDepuisTete(ContexteAnalyse* c, Maman* m, std::uint16_t relation, SArbre* d, SArbre*,
                                   ControleLien& controle) {
  if (!VerifieLienCombinaison(c, m, relation, this, d, controle)) return false;
  if (controle.options[2] && controle.option15) return VerifieOrdreLien(c, relation, this, d);
  return true;
}

// Outside a member visit, the link is tried against the members. For a coordination starting at 2,
// a dependant ending at 2 gives a forward visit, and one ending at 8 a backward visit.
bool Coordonnant::VerifieLienDepuisTete(ContexteAnalyse* c, Maman* m, std::uint16_t relation, SArbre* d, SArbre* parent,
                                        ControleLien& controle) {
  if (!EstHorsVisiteMembres()) return SArbre::VerifieLienDepuisTete(c, m, relation, d, parent, controle);
  const bool tousLesMembres = controle.options[0] != 0;
  // Dependant on the left: the members from the first; on the right, from the last.
  const bool arriere = DonneDebut() < d->DonneFin();
  // With several members, the first one visited does not count unless it is nested: it is checked
  // only in all-members mode, and its acceptance is ignored. With members A and B visited forward,
  // B decides. A single member counts normally.
  bool premier = NbMembres > 1;
  bool succes = false;
  VisiteMembres(
      [&](SArbre* membre, bool imbrique) {
        bool compte = true, accepte = false;
        if (imbrique) {
          // A nested member replaces the coordination as head: the chain is rebuilt with the
          // member in its place, keeping the mother, relation and flags of the original entry.
          Maman* tete = m->mere;
          Maman mere{tete ? tete->mere : nullptr, membre, tete ? tete->relation : std::uint16_t(0),
                     tete ? tete->indicateurs : 0u, 1};
          Maman lien{&mere, m->noeud, m->relation, m->indicateurs, m->marque};
          accepte = membre->VerifieLienDepuisTete(c, &lien, relation, d, parent, controle);
        } else if (tousLesMembres || !premier) {
          accepte = SArbre::VerifieLienDepuisTete(c, m, relation, d, parent, controle);
          compte = !premier;
        }
        premier = false;
        if (!compte || !accepte) return true;
        succes = true;
        // After an acceptance, only all-members mode asks to go on; one success is enough for the
        // result either way.
        return tousLesMembres;
      },
      arriere);
  // The fallback without a combination applies only to the backward visit.
  return succes || (arriere && AccepteLienSansCombi(relation, d));
}

// ---- Display bounds ------------------------------------------------------------------------------

void SArbre::DonneBornesDetection(std::uint16_t* debut, std::uint16_t* fin, std::uint16_t genre, bool seulFin) {
  // With seulFin the start is neither read nor written.
  if (!seulFin) {
    *debut = static_cast<std::uint16_t>(DonneDebut());
    EtendBorneGauche(debut, genre, false, this, 0);
  }
  *fin = static_cast<std::uint16_t>(DonneFin());
  EtendBorneDroite(fin, genre, false, this, 0);
}

// Goes from the outermost left dependant inward. A dependant not displayed is trimmed off; the
// first one displayed takes over the bound and ends the loop. If a node starts at 2 with
// dependants 2-3 refused and 3-5 accepted, the bound becomes 3 and the second dependant continues
// from there.
void SArbre::EtendBorneGauche(std::uint16_t* borne, std::uint16_t genre, bool dedans, SArbre* reference,
                              std::int32_t valeur) {
  SArbre* p = DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens && (p->liens[i].indicateurs & kLienAGauche); ++i) {
    const LienArbre& l = p->liens[i];
    if (l.indicateurs & kLienInterne) continue;
    if (EtendBorneGauchePar(l.dependant, l.relation, borne, genre, l.indicateurs & kLienFige, dedans, reference,
                            valeur))
      return;
  }
  // Reached only when no left dependant was displayed, so the node's own word may be the left
  // edge.
  EtendBorneVersMotPrecedent(borne);
}

// Mirror walk from the last link: for a node ending at 9, refusing a dependant 7-9 brings the end
// back to 7.
void SArbre::EtendBorneDroite(std::uint16_t* borne, std::uint16_t genre, bool dedans, SArbre* reference,
                              std::int32_t valeur) {
  SArbre* p = DonneNoeudPorteur();
  for (int i = p->nbLiens - 1; i >= 0 && (p->liens[i].indicateurs & kLienADroite); --i) {
    const LienArbre& l = p->liens[i];
    if (l.indicateurs & kLienInterne) continue;
    if (EtendBorneDroitePar(l.dependant, l.relation, borne, genre, l.indicateurs & kLienFige, dedans, reference,
                            valeur))
      return;
  }
  EtendBorneVersMotSuivant(borne);
}

// True means the bound is settled and the caller must stop; false means the dependant was cut off
// and the next one inward is to be tried.
bool SArbre::EtendBorneGauchePar(SArbre* d, std::uint16_t relation, std::uint16_t* borne, std::uint16_t genre,
                                 bool fige, bool dedans, SArbre* reference, std::int32_t valeur) {
  // Value handed to the next level as its genre, unless EtendAffichageSur replaces it.
  std::uint16_t suivant = 6;
  if (EtendAffichageSur(d, relation, genre, fige, dedans, reference, valeur, &suivant)) {
    d->EtendBorneGauche(borne, suivant, true, reference, valeur);
    return true;
  }
  *borne = static_cast<std::uint16_t>(d->DonneFin());
  return false;
}

bool SArbre::EtendBorneDroitePar(SArbre* d, std::uint16_t relation, std::uint16_t* borne, std::uint16_t genre,
                                 bool fige, bool dedans, SArbre* reference, std::int32_t valeur) {
  std::uint16_t suivant = 6;
  if (EtendAffichageSur(d, relation, genre, fige, dedans, reference, valeur, &suivant)) {
    d->EtendBorneDroite(borne, suivant, true, reference, valeur);
    return true;
  }
  *borne = static_cast<std::uint16_t>(d->DonneDebut());
  return false;
}

namespace {

bool EstPreposition(const Mot* m) { return m->EstCategorie(5) || m->EstCategorie(6); }

}  // namespace

// Takes in the following node when this word is a preposition and the next word carries the
// required flag. It only moves the bound right: with a next node 4-5, a bound of 4 becomes 5 and a
// bound of 6 stays.
void SArbre::EtendBorneVersMotSuivant(std::uint16_t* position) {
  SArbre* n2 = mot ? mot->DonneNoeudSuivant() : nullptr;
  if (!n2 || !n2->mot || !MotDrapeauMorpho0() || !n2->MotDrapeauMorpho0()) return;
  if (EstPreposition(mot) && n2->mot->EstDrapeauMorpho1() && n2->DonneCategorie() != 254 && *position < n2->DonneFin())
    *position = static_cast<std::uint16_t>(n2->DonneFin());
}

// Here the roles are swapped: the preceding word must be the preposition and this node supplies
// the flag and category conditions. The bound only moves left.
void SArbre::EtendBorneVersMotPrecedent(std::uint16_t* position) {
  SArbre* p = mot ? mot->DonneNoeudPrecedent() : nullptr;
  if (!p || !p->mot || !p->MotDrapeauMorpho0() || !MotDrapeauMorpho0()) return;
  if (EstPreposition(p->mot) && mot->EstDrapeauMorpho1() && DonneCategorie() != 254 && *position > p->DonneDebut())
    *position = static_cast<std::uint16_t>(p->DonneDebut());
}
