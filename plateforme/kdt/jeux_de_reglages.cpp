#include "kdt/jeux_de_reglages.h"

#include <sstream>

namespace jeux_de_reglages {

namespace {

void EcrisValeurNue(std::ostream& sortie, const ValeurAbstraite& v) {
  const auto& x = v();
  if (const auto* e = std::get_if<std::int32_t>(&x))
    sortie << *e;
  else if (const auto* b = std::get_if<bool>(&x))
    sortie << (*b ? "true" : "false");
  else if (const auto* t = std::get_if<kdt::UniChaine>(&x))
    sortie << '"' << t->PreteUTF8() << '"';
}

}  // namespace

bool sEstEgal::operator()() const {
  if (!reglage) return false;
  const auto& x = valeur();
  if (const auto* e = std::get_if<std::int32_t>(&x)) return reglage->ValeurEntier() == *e;
  if (const auto* b = std::get_if<bool>(&x)) return reglage->ValeurBooleen() == *b;
  return false;
}

sEstEgal EstEgal(const Reglage* reglage, ValeurAbstraite valeur) { return sEstEgal{reglage, std::move(valeur)}; }

bool sEtBinaire::operator()() const { return reglage && (reglage->ValeurEntier() & masque) != 0; }

sEtBinaire EtBinaire(const Reglage* reglage, std::int32_t masque) { return sEtBinaire{reglage, masque}; }

void SerialiseCleReglage(std::ostream& sortie, const Reglage* reglage) {
  if (!reglage) {
    sortie << "null";
    return;
  }
  std::string cle = reglage->DonneCle();
  if (cle.empty()) {
    IdReglage id = reglage->DonneId();
    sortie << "\"IdReglage(" << id.Module() << ", " << id.Panneau() << ", " << id.Index() << ")\"";
  } else {
    sortie << '"' << cle << '"';
  }
}

void SerialiseElement(std::ostream& sortie, const ValeurAbstraite& valeur) {
  if (valeur.EstVide()) return;
  EcrisValeurNue(sortie, valeur);
  sortie << '\n';
}

void SerialiseElement(std::ostream& sortie, const sEstEgal& c) {
  sortie << "{\n"
         << "operateur: \"EstEgal\",\n"
         << "reglage: ";
  SerialiseCleReglage(sortie, c.reglage);
  sortie << ",\nvaleur: ";
  EcrisValeurNue(sortie, c.valeur);
  sortie << ",\n},\n";
}

void SerialiseElement(std::ostream& sortie, const sEtBinaire& c) {
  sortie << "{\n"
         << "operateur: \"EtBinaire\",\n"
         << "reglage: ";
  SerialiseCleReglage(sortie, c.reglage);
  sortie << ",\nmasque: " << c.masque << ",\n},\n";
}

namespace {

ElementJeuDeReglages::FonctionTexte TexteConstant(const Reglage* reglage, ValeurAbstraite valeur) {
  return [reglage, valeur] {
    std::ostringstream s;
    SerialiseCleReglage(s, reglage);
    s << ": ";
    SerialiseElement(s, valeur);
    return s.str();
  };
}

}  // namespace

ElementJeuDeReglages::ElementJeuDeReglages(Reglage* reglage, std::int32_t valeur)
    : reglage_(reglage),
      valeur_([valeur] { return ValeurAbstraite(valeur); }),
      texte_(TexteConstant(reglage, valeur)) {}

ElementJeuDeReglages::ElementJeuDeReglages(Reglage* reglage, bool valeur)
    : reglage_(reglage),
      valeur_([valeur] { return ValeurAbstraite(valeur); }),
      texte_(TexteConstant(reglage, valeur)) {}

ElementJeuDeReglages::ElementJeuDeReglages(Reglage* reglage, FonctionValeur valeur, FonctionTexte texte)
    : reglage_(reglage), valeur_(std::move(valeur)), texte_(std::move(texte)) {}

void AppliqueJeuDeReglages(const JeuDeReglages& jeu) {
  for (const ElementJeuDeReglages& e : jeu) {
    Reglage* r = e.DonneReglage();
    if (!r) continue;
    ValeurAbstraite v = e.DonneExpression();
    const auto& x = v();
    if (const auto* n = std::get_if<std::int32_t>(&x))
      r->MetsValeur(*n);
    else if (const auto* b = std::get_if<bool>(&x))
      r->MetsValeur(*b);
  }
}

void AppliqueEnsembleJeuDeReglages(const EnsembleJeuxDeReglages& ensemble) {
  for (const auto& [id, jeu] : ensemble) AppliqueJeuDeReglages(jeu);
}

}  // namespace jeux_de_reglages
