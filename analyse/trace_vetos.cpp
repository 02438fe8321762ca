/*
 * Turns a refused pair into a record that outlives its trees: Note and NoteCooc fill in what
 * differs between the two sources, then Ajoute copies the words and spans and stores the record.
 */
#include "analyse/trace_vetos.h"

#include "analyse/sarbre.h"
#include "mots/mot.h"

namespace {

std::string Forme(const SArbre* n) { return n && n->mot ? n->mot->DonneChaine().PreteUTF8() : std::string(); }

}  // namespace

void TraceVetos::Note(std::uint16_t regle, std::uint16_t relation, bool teteAGauche, VetoAttachement veto, SArbre* tete,
                      SArbre* dependant) {
  RefusVeto r;
  r.regle = regle;
  r.relation = relation;
  r.teteAGauche = teteAGauche;
  r.veto = veto;
  // The pair and head-verb vetoes get an empty step whatever etape_ holds.
  r.etape = veto == VetoAttachement::kTete || veto == VetoAttachement::kDependant ? etape_ : "";
  Ajoute(std::move(r), tete, dependant);
}

void TraceVetos::NoteCooc(const char* test, std::uint16_t relation, std::uint16_t categorie, int genre,
                          bool teteAGauche, SArbre* tete, SArbre* dependant) {
  RefusVeto r;
  r.relation = relation;
  r.teteAGauche = teteAGauche;
  r.veto = VetoAttachement::kCooc;
  r.etape = test;
  r.genre = genre;
  r.categorie = categorie;
  Ajoute(std::move(r), tete, dependant);
}

// Both trees must be non-null here, although Forme accepts null; a tree without a head word gives
// an empty form.
void TraceVetos::Ajoute(RefusVeto r, SArbre* tete, SArbre* dependant) {
  r.tete = Forme(tete);
  r.dependant = Forme(dependant);
  r.debutTete = tete->DonneDebut();
  r.finTete = tete->DonneFin();
  r.debutDependant = dependant->DonneDebut();
  r.finDependant = dependant->DonneFin();
  refus_.push_back(std::move(r));
}
