/*
 * Links the word layer to the detection classes. The set-up gathers pointers to the local
 * functions in one ServicesDetections and installs it, so that the word layer creates occurrences
 * and errors, or looks up a type, through that table. The look-ups by name, number or factory go
 * through the shared GestionFonctionsFR, which is therefore built before the table is installed
 * and deleted after the table is emptied. Set-up and release take the same mutex, and a flag turns
 * a repeated set-up into a no-op.
 */
#include <array>
#include <mutex>
#include <string>

#include "analyse/res_analyse_fr.h"
#include "constantes/types_erreur_enums.h"
#include "detections/actions.h"
#include "detections/correction_candidate_fr.h"
#include "detections/erreur_info_fr.h"
#include "detections/gestion_fonctions_fr.h"
#include "detections/types_detection_arbre.h"
#include "detections/types_detection_table.h"
#include "detections/types_erreur.h"

namespace {
std::mutex mutexInitialisation;
bool initialisees = false;

std::unique_ptr<OccurrenceDetection> CreeOccurrence(Mot* premier, Mot* dernier, FabriqueTypeDeDetection f,
                                                    std::uint8_t valeur, void* donnee) {
  return std::make_unique<CorrectionCandidateFR>(premier, dernier, f, valeur, donnee);
}

// Goes from the type to its number, then to the factory CreeOccurrence expects; number 0 yields a
// null factory.
std::unique_ptr<OccurrenceDetection> CreeOccurrencePourType(Mot* premier, Mot* dernier, const TypeDeDetectionFR* type,
                                                            std::uint8_t valeur, void* donnee) {
  const GestionFonctionsFR* r = GestionFonctionsFR::Commun();
  return CreeOccurrence(premier, dernier, r->DonneFabrique(NumeroDuTypeDetection(type)), valeur, donnee);
}

std::unique_ptr<OccurrenceDetection> CreeOccurrenceNoeud(SArbre* noeud, FabriqueTypeDeDetection f, std::uint8_t valeur,
                                                         void* donnee) {
  return std::make_unique<CorrectionCandidateFR>(noeud, f, valeur, donnee);
}

// An occurrence that is not a correction candidate is left unchanged.
void MetsNoeudReferentTel(OccurrenceDetection& o, SArbre* noeud) {
  if (CorrectionCandidateFR* c = o.CommeCorrectionCandidate()) c->MetsNoeudReferentTel(noeud);
}

ErrInfoImpl* CreeErreur(Tas* tas, std::uint16_t type, std::uint16_t niveau, kdt::ChaineN explication,
                        std::int32_t article, TypeSuggestion suggestion, IdPrisme prisme, IdReglage reglage,
                        AttributsGen attributs, const LiensDicoErreur* liens, std::shared_ptr<AlertePerso> alerte,
                        std::uint16_t noDetection, const char* nomDetection) {
  // The constructor call below reads three links, so a null `liens` is replaced by this empty set.
  static const LiensDicoErreur kSansLiens;
  const LiensDicoErreur& l = liens ? *liens : kSansLiens;
  // Every explanation is a sentence: one that opens on a rendered reference
  // («l’adverbe «cher» est invariable…») takes its capital here. A cited word
  // opening it (after the markup) keeps its spelling.
  if (!explication.EstVide() && kdt::UniCaractere::EstMinuscule(explication[0]))
    explication.MajusculisePremiereLettre();
  return new (tas) ErrInfoFR(tas, type, niveau, std::move(explication), article, std::move(suggestion), prisme, reglage,
                             attributs, l[0], l[1], l[2], std::move(alerte), noDetection, nomDetection);
}

FabriqueTypeDeDetection FabriquePourNom(std::string_view nom) {
  const GestionFonctionsFR* r = GestionFonctionsFR::Commun();
  // An unknown name gives number 0, and number 0 gives a null factory.
  return r->DonneFabrique(r->DonneNumeroDuNom(nom));
}
std::uint32_t Numero(FabriqueTypeDeDetection f) { return GestionFonctionsFR::Commun()->DonneNumero(f); }
const char* Nom(std::uint32_t n) { return GestionFonctionsFR::Commun()->DonneNomTexte(n); }
std::uint16_t SousTitre(std::uint16_t t) { return LigneDuTypeErreur(t).sousTitre; }
std::uint8_t SorteCorrection(std::uint16_t t) { return LigneDuTypeErreur(t).sorteCorrection; }

// The message codes' names as static text, made once.
const char* NomCodeMessage(std::uint16_t typeErreur, const kdt::ChaineN& texte) {
  // Filled by the first call and never modified afterwards, so the c_str pointers handed out stay
  // valid until the program's static objects are destroyed.
  static const std::array<std::string, kNbCodesMessage> noms = [] {
    std::array<std::string, kNbCodesMessage> n;
    for (std::size_t c = 0; c < kNbCodesMessage; ++c)
      n[c] = kdt::ChaineN(TitresCodesMessage[c].nom, TitresCodesMessage[c].longueurNom).PreteUTF8();
    return n;
  }();
  const std::uint16_t code =
      ResAnalyseFR::CodeCorrectionMultiplePrecise(LigneDuTypeErreur(typeErreur).codeMessage, texte);
  // Both tests come before the indexing: an invalid code or one past the table gives null.
  return code == CM_Invalide || code >= kNbCodesMessage ? nullptr : noms[code].c_str();
}
}  // namespace

void InitialiseDetections() {
  // Held for the whole set-up: a concurrent caller waits, then finds the flag set and returns.
  std::lock_guard<std::mutex> verrou(mutexInitialisation);
  if (initialisees) return;
  GestionFonctionsFR::Commun();
  ServicesDetections s;
  s.creeOccurrence = &CreeOccurrence;
  s.creeOccurrenceNoeud = &CreeOccurrenceNoeud;
  s.creeOccurrencePourType = &CreeOccurrencePourType;
  s.metsNoeudReferentTel = &MetsNoeudReferentTel;
  s.creeErreur = &CreeErreur;
  s.fabriquePourNom = &FabriquePourNom;
  s.numero = &Numero;
  s.nom = &Nom;
  s.sousTitreDuType = &SousTitre;
  s.sorteCorrectionDuType = &SorteCorrection;
  s.soudureDisjoindre = &Soudure_Disjoindre;
  s.motsSuperflusDoublonAlerte = &MotsSuperflus_Doublon_Alerte;
  s.alerteCODGenreAVerifierSurPron = &AlerteCODGenreAVerifierSurPron;
  s.actionAjouteNe = &actions::AjouteNe;
  InstalleServicesDetections(s);
  ResAnalyseFR::InstalleNomCodeMessage(&NomCodeMessage);
  InstalleTypesDetectionArbre();
  // Set last, so that an exception in a step above leaves it false and the next call starts again.
  initialisees = true;
}

void LibereDetections() {
  std::lock_guard<std::mutex> verrou(mutexInitialisation);
  // The table is emptied before the registry is deleted: Numero, Nom and FabriquePourNom call
  // Commun, which would build the registry again.
  InstalleServicesDetections(ServicesDetections{});
  GestionFonctionsFR::LibereCommun();
  initialisees = false;
}
