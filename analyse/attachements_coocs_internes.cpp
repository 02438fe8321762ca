// Co-occurrence attachments made below the head (relation 10) and the
// emphasis «c'est X que …» (relation 11): a verb on the head's right edge
// takes the dependent by co-occurrence, and the head is copied around the
// rebuilt verb; or the emphasised element is taken over by the clause.
// Built trees are never changed: every result is a new node or a copy.
#include "analyse/analyseur.h"
#include "analyse/contexte_analyse.h"
#include "analyse/predicats_relations_positions.h"
#include "analyse/proprietes_relations.h"
#include "analyse/sarbre.h"
#include "analyse/table_regles.h"
#include "mots/mot.h"

namespace {

// Bit 1 of the relation properties: a co-occurrence relation.
constexpr std::uint16_t kRelationCooc = 0x2;

// The copy of the head with node n in place of its dependent r, weighted by
// n's gain over r, handed to the list once (an equal node already built is
// reused).
void AjouteCopieAvec(ContexteAnalyse* c, const SArbre* tete, SArbre* r, SArbre* n, Tas* tas, Liste<SArbre>* sortie) {
  const MarqueTas marque = MarqueTas::Prends(*tas);
  SArbre* copie = tete->Copie(c, tas);
  for (int i = 0; i < copie->nbLiens; ++i)
    if (copie->liens[i].dependant && copie->liens[i].dependant->numero == r->numero) {
      copie->liens[i].dependant = n;
      break;
    }
  const unsigned w = (static_cast<unsigned>(copie->poids) * n->poids >> 7) * 128u / (r->poids ? r->poids : 1u);
  copie->poids = static_cast<std::uint8_t>(w > 255u ? 255u : w);
  if (c->analyseur) c->analyseur->DedoublonneArbre(&copie, marque);
  sortie->Ajoute(copie);
}

// The circumstantial relation an emphasised dependent of relation r takes
// in the clause, or 0.
std::uint16_t RelationCirconstancielle(std::uint16_t r) {
  return EstRelationDeComplement(r) ? r : DonneRelationCorrespondante(r);
}

bool EstAdverbeExclu(SArbre* r) { return r->EstAdverbeBien(); }

}  // namespace

void SArbre::RattacheCoocsEnProfondeur(ContexteAnalyse* c, SArbre* d, const Regle* regle, Tas* tas,
                                       Liste<SArbre>* sortie) {
  SArbre* porteur = DonneNoeudPorteur();
  for (int i = porteur->nbLiens - 1; i >= 0; --i) {
    const LienArbre& l = porteur->liens[i];
    if (!(l.indicateurs & kLienADroite)) break;
    SArbre* r = l.dependant;
    if ((l.indicateurs & kLienIncident) || !r || !r->AccepteCoocInterne(l.relation)) continue;
    if (r->EstVerbe()) {
      c->ReinitialiseEtat();
      c->categorieResultat = r->DonneCategorie();
      Liste<SArbre> construits;
      r->RattacheParCoocs(c, d, regle, tas, 3, &construits);
      for (SArbre* n : construits) AjouteCopieAvec(c, this, r, n, tas, sortie);
    }
    Liste<SArbre> profonds;
    r->RattacheCoocsEnProfondeur(c, d, regle, tas, &profonds);
    for (SArbre* n : profonds) AjouteCopieAvec(c, this, r, n, tas, sortie);
  }
}

void SArbre::RattacheAvecCoocInterne(ContexteAnalyse* c, SArbre* d, const Regle* regle, Tas* tas, bool aTest) {
  EtatContexteAnalyse sauve;
  c->SauveEtat(&sauve);
  Liste<SArbre> copies;
  RattacheCoocsEnProfondeur(c, d, regle, tas, &copies);
  for (SArbre* copie : copies) {
    c->RestaureEtat(sauve);
    const MarqueTas marque = MarqueTas::Prends(*tas);
    c->analyseur->AjouteArbre(copie->RattacheSimple(c, d, regle, tas, aTest), marque, true, 0, d, nullptr);
  }
}

void SArbre::RattacheMiseEnRelief(ContexteAnalyse* c, SArbre* d, const Regle* regle, Tas* tas, bool aTest) {
  if (EstCoordination()) return;
  EtatContexteAnalyse sauve;
  c->SauveEtat(&sauve);
  Analyseur* analyseur = c->analyseur;
  const auto attacheALaTete = [&](SArbre* x, const MarqueTas& marque) {
    c->RestaureEtat(sauve);
    analyseur->AjouteArbre(RattacheSimple(c, x, regle, tas, aTest), marque, true, 0, x, nullptr);
  };
  const auto reinitialise = [&] {
    c->ReinitialiseEtat();
    c->categorieResultat = d->DonneCategorie();
  };
  SArbre* porteur = DonneNoeudPorteur();
  for (int i = porteur->nbLiens - 1; i >= 0; --i) {
    const LienArbre& l = porteur->liens[i];
    if (!(l.indicateurs & kLienADroite)) break;
    SArbre* r = l.dependant;
    if ((l.indicateurs & kLienIncident) || !r) continue;
    if (EstCoocDrapeau4HorsRelation50(l.relation)) continue;
    if (EstAdverbeExclu(r)) continue;
    if (DonneProprieteRelation(l.relation) & kRelationCooc) {
      // The clause takes the element by co-occurrence, at its top or below.
      const int avant = analyseur->DonneNbArbresAjoutes();
      reinitialise();
      c->PondereDependant468(this, r);
      Liste<SArbre> construits;
      d->RattacheParCoocs(c, r, regle, tas, 3, &construits);
      for (SArbre* x : construits) attacheALaTete(x, MarqueTas::Prends(*tas));
      reinitialise();
      Liste<SArbre> profonds;
      d->RattacheCoocsEnProfondeur(c, r, regle, tas, &profonds);
      for (SArbre* x : profonds) attacheALaTete(x, MarqueTas::Prends(*tas));
      if (analyseur->DonneNbArbresAjoutes() > avant) return;
    }
    if (const std::uint16_t circ = RelationCirconstancielle(l.relation)) {
      reinitialise();
      const MarqueTas marque = MarqueTas::Prends(*tas);
      attacheALaTete(d->RattacheMembre(c, r, circ, tas), marque);
    }
    if (l.relation == 50 && (r->DonneCategorie() == 51 || r->DonneCategorie() == 208)) {
      if (r->ATrait(2509) || r->ATrait(2510) || r->ATrait(2511)) continue;
      if (r->DonneCategorie() == 208 && !r->ATraitSyntaxique(99)) return;
      if (r->mot && r->mot->EstCategorie(51) && r->mot->AAutreLectureDeCategorie(208)) return;
      reinitialise();
      const MarqueTas marque = MarqueTas::Prends(*tas);
      attacheALaTete(d->RattacheMembre(c, r, 152, tas), marque);
    }
  }
}
