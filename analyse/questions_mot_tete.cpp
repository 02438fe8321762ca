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
bool MotDrapeauPremier1(const SArbre* n) {
  return Repond<bool>(n, [](const Mot& m) { return m.EstDrapeauMorpho1(); });
}
bool MotDrapeauPremier3(const SArbre* n) {
  return Repond<bool>(n, [](const Mot& m) { return m.EstDrapeauMorpho3(); });
}
bool MotDrapeauPremier28(const SArbre* n) {
  return Repond<bool>(n, [](const Mot& m) { return (m.DonneDrapeauxMorpho() >> 28) & 1; });
}
bool MotDrapeauPremier29(const SArbre* n) {
  return Repond<bool>(n, [](const Mot& m) { return (m.DonneDrapeauxMorpho() >> 29) & 1; });
}
bool MotDrapeauSecond26(const SArbre* n) {
  return Repond<bool>(n, [](const Mot& m) { return m.EstDrapeau(26); });
}
bool MotDrapeauSecond29(const SArbre* n) {
  return Repond<bool>(n, [](const Mot& m) { return m.EstDrapeau(29); });
}
std::uint8_t DonnePersonnesMot(const SArbre* n) {
  return Repond<std::uint8_t>(n, [](const Mot& m) { return m.DonnePersonnes(); });
}
bool ATraitSyntaxiqueBis(const SArbre* n, unsigned trait) {
  return !EstGroupeHorsVisite(n) && n->ATraitSyntaxique(trait);
}
bool DoitPrendreMajusculeTete(SArbre* n) { return !EstGroupeHorsVisite(n) && n->DoitPrendreMajuscule(true); }

namespace {

// The question q of the current head word, else R{}.
template <class R, class Q>
inline R DemandeAuMot(const SArbre* n, Q q) {
  return n->mot ? q(*n->mot) : R{};
}

}  // namespace

bool MotATrait34(const SArbre* n) {
  return DemandeAuMot<bool>(n, [](const Mot& m) { return m.ATraitLexical34(); });
}
bool MotATrait35(const SArbre* n) {
  return DemandeAuMot<bool>(n, [](const Mot& m) { return m.ATraitLexical35(); });
}
bool MotATrait36(const SArbre* n) {
  return DemandeAuMot<bool>(n, [](const Mot& m) { return m.ATraitLexical36(); });
}
bool MotATrait63(const SArbre* n) {
  return DemandeAuMot<bool>(n, [](const Mot& m) { return m.ATraitLexical63(); });
}
bool MotATrait69(const SArbre* n) {
  return DemandeAuMot<bool>(n, [](const Mot& m) { return m.ATraitLexical69(); });
}
bool MotATrait85(const SArbre* n) {
  return DemandeAuMot<bool>(n, [](const Mot& m) { return m.ATraitLexical85(); });
}
bool EstDrapeau8(const SArbre* n) {
  return DemandeAuMot<bool>(n, [](const Mot& m) { return m.EstDrapeau8(); });
}
bool MotDansSegmentFormateGenre2(const SArbre* n) {
  return DemandeAuMot<bool>(n, [](const Mot& m) { return m.EstSegmentFormate2(); });
}
bool MotDansSegmentFormateGenre1(const SArbre* n, bool option) {
  return DemandeAuMot<bool>(n, [option](const Mot& m) { return m.EstSegmentFormate1(option); });
}
bool MotDansSegmentFormate(const SArbre* n, unsigned genre, bool option) {
  return DemandeAuMot<bool>(n, [genre, option](const Mot& m) { return m.EstSegmentFormate(genre, option); });
}
bool AMotAssocie(const SArbre* n) {
  return DemandeAuMot<bool>(n, [](const Mot& m) { return m.DonneMotLie() || m.DonneLectureSource(); });
}
bool MotDebuteLeSegment(const SArbre* n) {
  return DemandeAuMot<bool>(n, [](const Mot& m) { return m.EstEnDebutDeSegment(); });
}
kdt::ChaineN& TexteCanoniqueLexie(const SArbre* n, kdt::ChaineN& sortie) {
  return n->mot ? n->mot->DonneChaineDeLexie(sortie, n->mot->DonneContextePerso()) : sortie;
}
void MetsTraitMot63(SArbre* n, bool oui) {
  if (n->mot) n->mot->MetsTraitLexical63(oui);
}
void MetsTraitMot65(SArbre* n, bool oui) {
  if (n->mot) n->mot->MetsTraitLexical65(oui);
}
void MetsTraitMot75(SArbre* n, bool oui) {
  if (n->mot) n->mot->MetsTraitLexical75(oui);
}
bool MetsDrapeauMorpho2SiVerbe(SArbre* n, bool oui) {
  if (!n->mot || !n->mot->EstCategorie(151)) return false;
  n->mot->MetsDrapeauMorpho2(oui);
  return true;
}
