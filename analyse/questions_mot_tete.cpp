#include "analyse/questions_mot_tete.h"

#include "analyse/coordonnant.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"

bool EstGroupeHorsVisite(const SArbre* n) {
  return n->EstCoordination() && static_cast<const Coordonnant*>(n)->EstHorsVisiteMembres();
}

namespace {

// The question q of the head word when the node answers with it, else R{}.
template <class R, class Q>
inline R Repond(const SArbre* n, Q q) {
  return EstGroupeHorsVisite(n) || !n->mot ? R{} : q(*n->mot);
}

}  // namespace

bool MotCommenceParMajuscule(const SArbre* n) {
  return Repond<bool>(n, [](const Mot& m) { return m.CommenceParMajuscule(); });
}
bool MotDrapeauMorpho0(const SArbre* n) {
  return Repond<bool>(n, [](const Mot& m) { return m.EstDrapeauMorpho0(); });
}
bool MotDrapeauMorpho2(const SArbre* n) {
  return Repond<bool>(n, [](const Mot& m) { return m.EstDrapeauMorpho2(); });
}
bool MotDrapeauMorpho4(const SArbre* n) {
  return Repond<bool>(n, [](const Mot& m) { return m.EstDrapeauMorpho4(); });
}
bool MotDrapeauAccord4(const SArbre* n) {
  return Repond<bool>(n, [](const Mot& m) { return m.EstDrapeauAccord4(); });
}
bool MotDrapeau25(const SArbre* n) {
  return Repond<bool>(n, [](const Mot& m) { return m.EstDrapeau25(); });
}
std::uint8_t DonneGenreAccordMot(const SArbre* n) {
  return Repond<std::uint8_t>(n, [](const Mot& m) { return m.DonneGenreAccord(); });
}
std::uint8_t DonneNombreAccordMot(const SArbre* n) {
  return Repond<std::uint8_t>(n, [](const Mot& m) { return m.DonneNombreAccord(); });
}
std::uint8_t DonneModesMot(const SArbre* n) {
  return Repond<std::uint8_t>(n, [](const Mot& m) { return m.DonneModes(); });
}
std::uint8_t DonneTempsMot(const SArbre* n) {
  return Repond<std::uint8_t>(n, [](const Mot& m) { return m.DonneTemps(); });
}
std::int32_t DonneNoMotTete(const SArbre* n) {
  return Repond<std::int32_t>(n, [](const Mot& m) { return m.DonneNoMot(); });
}
std::uint8_t DonneGenreMot(SArbre* n) {
  if (EstGroupeHorsVisite(n)) return n->DonneGenreLex();
  return n->mot ? n->mot->DonneGenre() : 0;
}
std::uint8_t DonneNombreMot(SArbre* n) {
  if (EstGroupeHorsVisite(n)) return n->DonneNombreLex();
  return n->mot ? n->mot->DonneNombre() : 0;
}
