/*
 * Settles once per occurrence whether the word's filter keeps it, redirects its word pointers when
 * a reading is replaced, deep-copies lists through `Clone`, and holds the one services table of
 * the process.
 */
#include "mots/occurrence_detection.h"

#include "mots/mot.h"

bool OccurrenceDetection::EstAcceptee(ContexteAnalyse* contexte, Mot* mot, int liste, Maman* m) {
  // With an empty text the filter is not asked and neither bit is set, so a call made after the
  // message is computed can still decide. Once a bit is set, later calls ignore their arguments.
  if (message.texte.EstVide() || (etat & (EtatAccepte | EtatRefuse))) return (etat & EtatAccepte) != 0;
  const bool oui = mot && mot->AccepteDetection(*this, contexte, message.nature, message.typeErreur,
                                                static_cast<std::int32_t>(message.niveau), liste, m);
  etat &= ~(EtatAccepte | EtatRefuse);
  etat |= oui ? EtatAccepte : EtatRefuse;
  return oui;
}

void OccurrenceDetection::RemplaceMot(const Mot* ancien, Mot* nouveau) {
  if (premierMot == ancien) premierMot = nouveau;
  if (dernierMot == ancien) dernierMot = nouveau;
  if (motReferent == ancien) motReferent = nouveau;
  for (Mot*& m : message.motsReferences)
    if (m == ancien) m = nouveau;
}

void CopieListeDetections(const ListeDetections& source, ListeDetections& destination) {
  destination.clear();
  if (source.empty()) return;
  destination.reserve(source.size());
  for (const auto& d : source) destination.push_back(d->Clone());
}

namespace {
// Built on first call, so its pointers are null until `InstalleServicesDetections` overwrites the
// whole table.
ServicesDetections& Services() {
  static ServicesDetections services;
  return services;
}
}  // namespace

const ServicesDetections& DonneServicesDetections() { return Services(); }
void InstalleServicesDetections(const ServicesDetections& services) { Services() = services; }
