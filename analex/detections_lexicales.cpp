/*
 * Raises, finds, names and removes detections in list 0 of a reading, and builds the texts that
 * some of them suggest. A registry name is first turned into a type through the installed
 * services, and occurrences are then compared by type, not by name. The adding functions all pass
 * through AjouteEtDonneType, which keeps one occurrence per type; without the look-up service they
 * do nothing.
 */
#include "analex/detections_lexicales.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "analex/detections_suggerees.h"
#include "mots/mot.h"
#include "verbule/formes_speciales_caracteres.h"
#include "verbule/phrase.h"

void AjouteDetectionLexicale(Mot& mot, const char* nom) { AjouteDetectionLexicale(mot, nom, 0); }

void AjouteDetectionLexicale(Mot& mot, const char* nom, std::uint32_t drapeaux) {
  AjouteDetectionLexicale(mot, nom, drapeaux, nullptr);
}

namespace {
// The reading already holds a detection of type `f`.
bool ADetectionDeType(const Mot& mot, FabriqueTypeDeDetection f) {
  for (const auto& d : mot.Detections(0))
    if (d && d->typeDeDetection == f) return true;
  return false;
}
}  // namespace

namespace {
// Raises the detection and gives its type, null when the registry has no such
// name (a type the reading already holds is not raised twice).
FabriqueTypeDeDetection AjouteEtDonneType(Mot& mot, const char* nom, std::uint32_t drapeaux, void* donnee) {
  const ServicesDetections& s = DonneServicesDetections();
  // The name is looked up once: the type found serves the test and the addition.
  const FabriqueTypeDeDetection f = s.fabriquePourNom ? s.fabriquePourNom(nom) : nullptr;
  // The type is returned even when already held, so that the caller can still attach a suggestion
  // to the earlier occurrence. That occurrence keeps its own flags, data and name.
  if (!f || ADetectionDeType(mot, f)) return f;
  if (!mot.AjouteDetectionAvecDrapeaux(f, 0, drapeaux, donnee)) return f;
  // The addition gives no occurrence back, so it is found by its type, which the test above showed
  // to be absent before. The pointer is stored as it is: the name must outlive the occurrence.
  for (const auto& d : mot.Detections(0))
    if (d && d->typeDeDetection == f) d->nomDetection = nom;
  return f;
}
}  // namespace

void AjouteDetectionLexicale(Mot& mot, const char* nom, std::uint32_t drapeaux, void* donnee) {
  AjouteEtDonneType(mot, nom, drapeaux, donnee);
}

void AjouteDetectionLexicaleSuggeree(Mot& mot, const char* nom, kdt::ChaineN suggestion) {
  const FabriqueTypeDeDetection f = AjouteEtDonneType(mot, nom, 0, nullptr);
  // With an empty suggestion the detection stays raised, without the suggestion flag.
  if (!f || suggestion.EstVide()) return;
  // By its type: the occurrence may have been raised before, without a suggestion.
  for (const auto& d : mot.Detections(0))
    if (d && d->typeDeDetection == f && !(d->etat & EtatSuggestionDonnee)) {
      d->texteCorrection = std::move(suggestion);
      d->etat |= EtatSuggestionDonnee;
      return;
    }
}

kdt::ChaineN TexteAvecTraitsDUnion(const PhraseImpl& phrase, int debut, int fin) {
  const kdt::ChaineN tape = phrase.DonneChaineOrigAnalyse(debut, fin);
  std::u16string lie(tape.U16());
  std::replace_if(lie.begin(), lie.end(), [](char16_t c) { return kdt::UniCaractere::EstBlanc(c); }, u'-');
  // An unchanged text means there was no blank to join: «A-t» gives an empty string, not itself.
  return lie != tape.U16() ? kdt::ChaineN(std::move(lie)) : kdt::ChaineN();
}

kdt::ChaineN ImperatifAvecSDeLiaison(const PhraseImpl& phrase, int debut, int fin) {
  const std::u16string tape(phrase.DonneChaineOrigAnalyse(debut, fin).U16());
  // At least one character must precede the hyphen, which has to be next to last: «-s» and «Va s»
  // give nothing.
  if (tape.size() <= 2 || !ClassesCar::EstTiretOuTDU(tape[tape.size() - 2])) return kdt::ChaineN();
  // Drops the hyphen and the last letter, then adds an «s» in that letter's case: «VA-Z» becomes
  // «VAS».
  return kdt::ChaineN(tape.substr(0, tape.size() - 2) + (kdt::UniCaractere::EstMajuscule(tape.back()) ? u'S' : u's'));
}

const char* NomDetectionLexicale(const OccurrenceDetection& occurrence) {
  const ServicesDetections& s = DonneServicesDetections();
  // The kept name comes first because several names may share a type, and the way back through the
  // number would give just one of them.
  if (occurrence.nomDetection) return occurrence.nomDetection;
  if (!occurrence.typeDeDetection || !s.numero || !s.nom) return nullptr;
  return s.nom(s.numero(occurrence.typeDeDetection));
}

std::uint32_t NumeroDetectionLexicale(const OccurrenceDetection& occurrence) {
  const ServicesDetections& s = DonneServicesDetections();
  return occurrence.typeDeDetection && s.numero ? s.numero(occurrence.typeDeDetection) : 0;
}

void RetireDetectionLexicale(Mot& mot, const char* nom) {
  const ServicesDetections& s = DonneServicesDetections();
  const FabriqueTypeDeDetection f = s.fabriquePourNom ? s.fabriquePourNom(nom) : nullptr;
  if (!f) return;
  ListeDetections& l = mot.Detections(0);
  // Removal goes by type, so an occurrence raised under another name of the same type goes too;
  // null entries stay.
  std::erase_if(l, [f](const auto& d) { return d && d->typeDeDetection == f; });
}

bool ADetectionLexicale(const Mot& mot, const char* nom) {
  const ServicesDetections& s = DonneServicesDetections();
  const FabriqueTypeDeDetection f = s.fabriquePourNom ? s.fabriquePourNom(nom) : nullptr;
  return f && ADetectionDeType(mot, f);
}
