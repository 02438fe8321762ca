#include "analyse/trace_vetos.h"

#include "analyse/sarbre.h"
#include "mots/mot.h"

namespace {

std::string Forme(const SArbre* n) { return n && n->mot ? n->mot->DonneChaine().PreteUTF8() : std::string(); }

}  // namespace

void TraceVetos::Note(std::uint16_t regle, std::uint16_t relation, bool teteAGauche, VetoAttachement veto,
                      SArbre* tete, SArbre* dependant) {
  RefusVeto r;
  r.regle = regle;
  r.relation = relation;
  r.teteAGauche = teteAGauche;
  r.veto = veto;
  r.etape = veto == VetoAttachement::kTete || veto == VetoAttachement::kDependant ? etape_ : "";
  r.tete = Forme(tete);
  r.dependant = Forme(dependant);
  r.debutTete = tete->DonneDebut();
  r.finTete = tete->DonneFin();
  r.debutDependant = dependant->DonneDebut();
  r.finDependant = dependant->DonneFin();
  refus_.push_back(std::move(r));
}
