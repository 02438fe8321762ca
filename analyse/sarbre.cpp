#include "analyse/sarbre.h"

#include "mots/mot.h"

Maman* Maman::DonneRacine() {
  Maman* m = this;
  while (m->mere) m = m->mere;
  return m;
}

bool AttributsNoeud::AAttribut(std::int32_t code) const {
  for (const AttributLexie& a : attributs)
    if (a.code == code) return true;
  return false;
}

bool EstRelationIncidente(std::uint16_t r) {
  switch (r) {
    case 56: case 108: case 109: case 126: case 133: case 139: case 143: case 148:
    case 156: case 173: case 174: case 242: case 247: case 262: case 270: case 300:
      return true;
    default:
      return false;
  }
}

std::uint8_t FacteurDePourcentage(unsigned p) { return static_cast<std::uint8_t>(p * 128 / 100); }
std::uint8_t MultipliePoids(std::uint8_t poids, unsigned k) { return static_cast<std::uint8_t>((poids * k) >> 7); }

std::uint8_t MultipliePoidsArbre(SArbre*, Maman* relation, std::uint16_t pourcentage, const char*) {
  SArbre* racine = relation->DonneRacine()->noeud;
  std::uint8_t ancien = racine->poids;
  racine->poids = MultipliePoids(ancien, FacteurDePourcentage(pourcentage));
  return ancien;
}

std::uint8_t MultipliePoidsArbreParFacteur(SArbre*, Maman* relation, std::uint8_t facteur) {
  SArbre* racine = relation->DonneRacine()->noeud;
  racine->poids = MultipliePoids(racine->poids, facteur);
  return facteur;
}

void SArbre::MetsEtendue(int debut, int f) {
  codes = (codes & ~(0x7FFu << 12)) | ((static_cast<std::uint32_t>(debut) & 0x7FF) << 12);
  fin = static_cast<std::uint32_t>(f) & 0x7FF;
}

bool SArbre::ATraitSyntaxique(unsigned t) const { return traits.Bit(t); }
void SArbre::MetsTraitSyntaxique(unsigned t, bool oui) {
  TraitsLexicaux m = t < 64 ? TraitsLexicaux{0, std::uint64_t{1} << t} : TraitsLexicaux{std::uint64_t{1} << (t - 64), 0};
  traits.Mets(m, oui);
}

int SArbre::DonneIndiceLien(const SArbre* d) const {
  for (int i = 0; i < nbLiens; ++i)
    if (liens[i].dependant == d) return i;
  return -1;
}

bool SArbre::ADejaRelation(std::uint16_t r) const {
  for (int i = 0; i < nbLiens; ++i)
    if (liens[i].relation == r && !(liens[i].indicateurs & kLienStructureAcceptee)) return true;
  return false;
}

bool SArbre::EstVerbe() const { return (mot && mot->EstVerbe()) || EstFormeComposee(); }

std::uint8_t SArbre::DonneNombreLex() { return mot ? mot->DonneNombre() : 0; }
std::uint8_t SArbre::DonnePersonne() { return mot ? mot->DonnePersonnes() : 0; }
