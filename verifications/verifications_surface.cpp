// What the surface checks share: raising by name, the user's settings.
#include "verifications/verifications_surface.h"

#include "analyse/contexte_analyse.h"
#include "analyse/evaluation.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "reglages/services_reglages.h"
#include "verbule/contexte_perso.h"

FabriqueTypeDeDetection FabriqueSurface(const char* nom) {
  const ServicesDetections& s = DonneServicesDetections();
  // The function pointer is tested before the call, so a service table whose slot is empty gives
  // null here, and the word-level helpers below then do nothing.
  return s.fabriquePourNom ? s.fabriquePourNom(nom) : nullptr;
}

void SignaleSurMot(Mot* w, const char* nom, Mot* autre, std::uint8_t valeur) {
  // The word is dereferenced without a test once the name resolves, so callers must pass a
  // non-null one.
  if (const FabriqueTypeDeDetection f = FabriqueSurface(nom)) w->AjouteDetectionPourMot(f, autre, valeur);
}

void SignaleEntreMots(Mot* w, Mot* autre, const char* nom, Mot* tiers) {
  if (const FabriqueTypeDeDetection f = FabriqueSurface(nom)) w->AjouteDetectionEntreMots(autre, f, tiers, 0);
}

void SignaleSurNoeud(SArbre* n, const char* nom, SArbre* lie, Maman* m) {
  // Nodes take a type object from TypeDetectionArbre, not the factory used for words; a null type
  // skips the call.
  if (const TypeDeDetectionFR* t = TypeDetectionArbre(nom)) n->SignaleDetection(t, lie, 0, nullptr, m);
}

void SignaleEntreNoeuds(SArbre* n, SArbre* autre, const char* nom, SArbre* lie, Maman* m) {
  if (const TypeDeDetectionFR* t = TypeDetectionArbre(nom)) n->SignaleDetectionEntre(autre, t, lie, 0, nullptr, m);
}

const ReglagesFR* ReglagesDeLAnalyse(const ContexteAnalyse* contexte) {
  // Only the context is tested here; its user pointer goes to ReglagesFRDe as it stands, even when
  // null.
  return contexte ? ReglagesFRDe(contexte->contextePerso) : nullptr;
}

bool EstDansNimbeo(const ContexteAnalyse* contexte) {
  return contexte && contexte->contextePerso && contexte->contextePerso->DonnePrefsLing().EstDansNimbeo();
}
