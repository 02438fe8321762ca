/*
 * The models are built once, on first request, from the constant endings and then handed out by
 * reference. Stem look-ups scan a separate static table, RadicauxModelesConjugaison, and the
 * infinitive ending combines a row's cut with the model's name.
 */
#include "dico/conjugaison/table_modeles_conjugaison.h"

#include "dico/conjugaison/contenus_modeles_conjugaison.h"
#include "dico/modeles_conjugaison.h"

namespace {

std::array<ModeleConjugaison, kNbModelesConjugaison> ConstruisModeles() {
  std::array<ModeleConjugaison, kNbModelesConjugaison> modeles;
  for (std::size_t n = 0; n < modeles.size(); ++n) {
    const auto& constantes = contenus_modeles_conjugaison::kEntreesModeles[n];
    auto& entrees = modeles[n].entrees;
    entrees.reserve(constantes.size());
    // nbCodes tells how many of the six slots of codes are in use, so it must not exceed 6.
    for (const EntreeModeleConstante& e : constantes)
      entrees.push_back({kdt::ChaineN(e.terminaison), std::vector<std::uint8_t>(e.codes, e.codes + e.nbCodes)});
  }
  return modeles;
}

}  // namespace

const ModeleConjugaison& DonneModeleConjugaison(int no) {
  static const std::array<ModeleConjugaison, kNbModelesConjugaison> kModeles = ConstruisModeles();
  static const ModeleConjugaison kVide;
  return no >= 0 && no < kNbModelesConjugaison ? kModeles[static_cast<std::size_t>(no)] : kVide;
}

ModeleConjugaison CopieModeleConjugaison(int no) { return DonneModeleConjugaison(no); }

bool EstNomModeleConjugaison(const kdt::ChaineN& nom) { return DonneNoModelePourNom(nom) != kAucunModeleConjugaison; }

int DonneRangRadicauxModele(std::int16_t no) {
  if (no < 0) return -1;
  for (int r = 0; r < kNbRadicauxModeles && RadicauxModelesConjugaison[static_cast<std::size_t>(r)].sorte != 0; ++r)
    if (RadicauxModelesConjugaison[static_cast<std::size_t>(r)].modele == no) return r;
  return -1;
}

kdt::ChaineN DonneTerminaisonInfinitifModele(int no) {
  // The upper bound guards the 16-bit cast below, where 65536 would become 0 and find the row of
  // model 0.
  if (no < 0 || no > 0x7FFF) return kdt::ChaineN();
  const int rang = DonneRangRadicauxModele(static_cast<std::int16_t>(no));
  if (rang < 0) return kdt::ChaineN();
  const std::size_t lettres = RadicauxModelesConjugaison[static_cast<std::size_t>(rang)].coupe;
  const std::u16string& nom = DonneNomModele(no).U16();
  std::size_t fin = nom.find(u' ');
  if (fin == std::u16string::npos) fin = nom.size();
  // With a name starting "aimer" and a cut of 2, fin is 5 and the result is "er". Both numbers are
  // unsigned, so a longer cut would make fin - lettres wrap round.
  if (lettres > fin) return kdt::ChaineN();
  return kdt::ChaineN(nom.substr(fin - lettres, lettres));
}
