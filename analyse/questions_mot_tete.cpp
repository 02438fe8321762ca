#include "analyse/questions_mot_tete.h"

#include "analyse/coordonnant.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"

bool EstGroupeHorsVisite(const SArbre* n) {
  return n->EstCoordination() && static_cast<const Coordonnant*>(n)->EstHorsVisiteMembres();
}

namespace {

// The head word when the node answers with it.
inline const Mot* MotRepondant(const SArbre* n) { return EstGroupeHorsVisite(n) ? nullptr : n->mot; }

}  // namespace

bool MotCommenceParMajuscule(const SArbre* n) {
  const Mot* m = MotRepondant(n);
  return m && m->CommenceParMajuscule();
}
bool MotDrapeauMorpho0(const SArbre* n) {
  const Mot* m = MotRepondant(n);
  return m && m->EstDrapeauMorpho0();
}
bool MotDrapeauMorpho2(const SArbre* n) {
  const Mot* m = MotRepondant(n);
  return m && m->EstDrapeauMorpho2();
}
bool MotDrapeauMorpho4(const SArbre* n) {
  const Mot* m = MotRepondant(n);
  return m && m->EstDrapeauMorpho4();
}
bool MotDrapeauAccord4(const SArbre* n) {
  const Mot* m = MotRepondant(n);
  return m && m->EstDrapeauAccord4();
}
bool MotDrapeau25(const SArbre* n) {
  const Mot* m = MotRepondant(n);
  return m && m->EstDrapeau25();
}
std::uint8_t DonneGenreAccordMot(const SArbre* n) {
  const Mot* m = MotRepondant(n);
  return m ? m->DonneGenreAccord() : 0;
}
std::uint8_t DonneNombreAccordMot(const SArbre* n) {
  const Mot* m = MotRepondant(n);
  return m ? m->DonneNombreAccord() : 0;
}
std::uint8_t DonneModesMot(const SArbre* n) {
  const Mot* m = MotRepondant(n);
  return m ? m->DonneModes() : 0;
}
std::uint8_t DonneTempsMot(const SArbre* n) {
  const Mot* m = MotRepondant(n);
  return m ? m->DonneTemps() : 0;
}
std::int32_t DonneNoMotTete(const SArbre* n) {
  const Mot* m = MotRepondant(n);
  return m ? m->DonneNoMot() : 0;
}
std::uint8_t DonneGenreMot(SArbre* n) {
  if (EstGroupeHorsVisite(n)) return n->DonneGenreLex();
  return n->mot ? n->mot->DonneGenre() : 0;
}
std::uint8_t DonneNombreMot(SArbre* n) {
  if (EstGroupeHorsVisite(n)) return n->DonneNombreLex();
  return n->mot ? n->mot->DonneNombre() : 0;
}
