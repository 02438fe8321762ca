// Attachments through a fixed structure of the head word (relations 59 and,
// per co-occurrence kind, 15): the dependant completes a structure the head
// word lists, and is attached with the structure's co-occurrence entry.
#include "analyse/analyseur.h"
#include "analyse/contexte_analyse.h"
#include "analyse/predicats_noms.h"
#include "analyse/sarbre.h"
#include "analyse/table_regles.h"
#include "mots/mot.h"
#include "cooc/cooc_dico.h"

namespace {

// The common end of both attachments: the node built with the structure
// `entree` found for (tete, d), entered into the chart.
void RattacheAvecStructure(SArbre* tete, ContexteAnalyse* c, SArbre* d, std::uint16_t relation, CoocDico* entree,
                           const ResultatCooc& trouve, bool genreDonne, std::uint16_t genre, const Regle* regle,
                           Tas* tas, int mode) {
  const MarqueTas marque = MarqueTas::Prends(*tas);
  c->fige = 1;
  if (trouve.poids < 128) c->MultipliePoids(trouve.poids);
  SArbre* n =
      tete->RattacheAvecEntreeCooc(c, d, relation, entree, regle->masque, genreDonne, genre, regle, tas, mode);
  if (!n) {
    tas->ReculeJusquaMarque(marque);
    return;
  }
  n->PrepareCoocsVerbe(c);
  if (c->analyseur) c->analyseur->AjouteArbre(n, marque, true, 1, d, nullptr);
  c->rattachementFige = 1;
}

}  // namespace

void SArbre::RattacheStructureFigee(ContexteAnalyse* c, SArbre* d, const Regle* regle, Tas* tas, int mode) {
  ResultatCooc trouve;
  CoocDico* entree = d->DemandeCoocAuMot(c, this, mot, &trouve);
  if (!entree) return;
  RattacheAvecStructure(this, c, d, regle->relation, entree, trouve, false, 0, regle, tas, mode);
}

void SArbre::RattacheStructureFigeePourGenre(ContexteAnalyse* c, SArbre* d, unsigned genre, const Regle* regle,
                                             Tas* tas, int mode) {
  ResultatCooc trouve;
  const auto k = static_cast<std::uint16_t>(genre);
  CoocDico* entree = d->VerifieCoocAvec(c, this, mot, k, &trouve);
  if (!entree) return;
  RattacheAvecStructure(this, c, d, DonneTypeRelationCooc(static_cast<int>(genre), d->DonneCategorie()), entree,
                        trouve, true, k, regle, tas, mode);
}

// Kind 1 is not tried on «à» right after a noun that the dependant's word
// completes; kinds 8 and 2 always are.
void SArbre::RattacheCoocsSelonA(ContexteAnalyse* c, SArbre* d, const Regle* regle, Tas* tas, int mode) {
  static const kdt::ChaineN a(u"à");
  if (!(mot && mot->DonneChaineTexte() == a && TrouveMotPrecedentAvec(EstCategNom45EtCondition, d)))
    RattacheStructureFigeePourGenre(c, d, 1, regle, tas, mode);
  RattacheStructureFigeePourGenre(c, d, 8, regle, tas, mode);
  RattacheStructureFigeePourGenre(c, d, 2, regle, tas, mode);
}
