// Small queries of a reading: its French settings, its contracted
// readings, and its verb's co-occurrence record.
#include "cooc/cooc_dico.h"
#include "mots/mot.h"
#include "mots/predicats_ponctuation_limites.h"
#include "reglages/services_reglages.h"

namespace {

// Longest chain of attached readings followed (the chain never loops in an
// analysis; the bound keeps a damaged one from hanging).
constexpr int kLongueurMaxChaine = 64;

}  // namespace

const ReglagesFR* Mot::DonneReglagesFR() const { return ReglagesFRDe(contextePerso_); }

CoocDico* Mot::DonneCoocLexie() const {
  if (categorie_ == 206 || categorie_ == 207 || !lexie_) return nullptr;
  return lexie_->DonneConditionsCooc();
}

Mot* Mot::DonnePremierMotContracteActif() const {
  Mot* m = DonneMotContracte();
  for (int i = 0; m && m->EstDrapeauMorpho1() && i < kLongueurMaxChaine; ++i) m = m->DonneMotContracte();
  return m && !m->EstDrapeauMorpho1() ? m : nullptr;
}

Mot* Mot::DonnePremierMotContracteSaufSigne() const {
  Mot* r = DonnePremierMotContracteActif();
  if (r && (r->DonneCategorie() == 176 || r->DonneCategorie() == 191 || EstCategSigneDePonctuation180EtTrait1234(r)))
    return r->DonnePremierMotContracteActif();
  return r;
}

bool Mot::ACoocAvecMot(ContexteAnalyse* contexte, Mot* partenaire, std::int16_t sorte) {
  if (!dynamic_cast<Mot_Verbe*>(this)) return false;
  std::uint8_t etat[7] = {0, 0, 0, 0, 128, 128, 0};
  return TrouveCoocAvecMot(contexte, nullptr, nullptr, partenaire, sorte, etat, false) != nullptr;
}

bool Mot::DonneCoocPartenaire(std::uint16_t code, std::uint16_t sorte) const {
  if (!lexie_ || !dynamic_cast<const Mot_Verbe*>(this)) return false;
  lexie_->Prepare(0);
  const CoocDico* cooc = DonneCoocLexie();
  if (!cooc && categorie_ != 206 && categorie_ != 207) cooc = lexie_->ConstruitCoocDico();
  return cooc && cooc->AccepteCodeRelationMot(sorte, code, true);
}
