// A detection occurrence as the word layer keeps it: the record of one
// detection type found on a span of words or tree nodes of one analysis, and
// the operations the words ask of it. The detection layer (CorrectionCandidateFR,
// detections/correction_candidate_fr.h) derives from it and supplies the
// operations that need tree nodes; it also builds occurrences for the words
// through the services below, installed once at the corrector's set-up.
//
// An occurrence owns its texts and its message, shares the message's user
// alert, and does not own the words, nodes, walk record or datum it points
// to. It belongs to the list of the word that keeps it and to one analysis
// thread.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "kdt/chaine.h"
#include "mots/message_detection.h"

class ContexteAnalyse;
class CorrectionCandidateFR;
struct Maman;
class Mot;
class SArbre;
class Tas;
class TypeDeDetectionFR;

using ActionDetection = bool (*)(CorrectionCandidateFR& occurrence);
// The dictionary-link texts of an error: the word's identifier fragment and
// its keys of types 1 and 3.
using LiensDicoErreur = std::array<kdt::ChaineN, 3>;
using FonctionMessage = ResultatMessage* (*)(ResultatMessage* out, CorrectionCandidateFR& occurrence);
using FabriqueTypeDeDetection = TypeDeDetectionFR* (*)(TypeDeDetectionFR* place);

// State bits of an occurrence.
inline constexpr std::uint32_t EtatJointADroite = 0x1;
inline constexpr std::uint32_t EtatJointAGauche = 0x2;
inline constexpr std::uint32_t EtatSansCorrection = 0x4;
inline constexpr std::uint32_t EtatActionDeMarquage = 0x8;
inline constexpr std::uint32_t EtatCotesFixes = 0x10;
inline constexpr std::uint32_t EtatAccepte = 0x20;
inline constexpr std::uint32_t EtatHorsGroupe = 0x40;
inline constexpr std::uint32_t EtatFusionnable = 0x80;
inline constexpr std::uint32_t EtatRefuse = 0x100;
inline constexpr std::uint32_t EtatConfusion = 0x400;
inline constexpr std::uint32_t EtatEnleveVirgule = 0x800;
inline constexpr std::uint32_t EtatAjouteVirgule = 0x1000;
inline constexpr std::uint32_t EtatAjoutePoint = 0x2000;
inline constexpr std::uint32_t EtatAjouteExclamation = 0x4000;
inline constexpr std::uint32_t EtatAjouteInterrogation = 0x8000;
inline constexpr std::uint32_t EtatChercheAntecedent = 0x10000;
inline constexpr std::uint32_t EtatNoeudReferentTel = 0x20000;
inline constexpr std::uint32_t EtatErreurDrapeau200 = 0x40000;
// texteCorrection is the suggestion of the lexical stage that raised the occurrence.
inline constexpr std::uint32_t EtatSuggestionDonnee = 0x80000;

class OccurrenceDetection {
 public:
  OccurrenceDetection(const OccurrenceDetection&) = default;
  OccurrenceDetection& operator=(const OccurrenceDetection&) = default;
  virtual ~OccurrenceDetection() = default;

  // A copy of the same kind (the message's word list copied, the alert shared).
  virtual std::unique_ptr<OccurrenceDetection> Clone() const = 0;
  // The action loop: true keeps the occurrence (detections/correction_candidate_fr.h).
  virtual bool ExecuteActions(Maman* maman) = 0;
  // Computes the message once, when it is still empty; returns it.
  virtual const ResultatMessage& CalculeMessage(Maman* maman, bool chercheAntecedent) = 0;
  // The detection layer's occurrence, or null for a record made here.
  virtual CorrectionCandidateFR* CommeCorrectionCandidate() { return nullptr; }

  // Asks the word's filter once (Mot::AccepteDetection); answers from EtatAccepte.
  bool EstAcceptee(ContexteAnalyse* contexte, Mot* mot, int liste, Maman* maman);
  // Every reference to `ancien` (first and last word, referenced words) becomes `nouveau`.
  void RemplaceMot(const Mot* ancien, Mot* nouveau);

  Mot* premierMot = nullptr;
  Mot* dernierMot = nullptr;
  SArbre* premierNoeud = nullptr;
  SArbre* dernierNoeud = nullptr;
  Maman* maman = nullptr;  // set only while the action or the message builder runs
  void* donnee = nullptr;
  FabriqueTypeDeDetection typeDeDetection = nullptr;
  // The name it was raised under (static storage), where its type answers to
  // several; null: the type's first name.
  const char* nomDetection = nullptr;
  SArbre* noeudReferent = nullptr;
  Mot* motReferent = nullptr;
  kdt::ChaineN texteReferent{static_cast<const char16_t*>(nullptr)};
  SArbre* noeudAntecedent = nullptr;
  Mot* motAntecedent = nullptr;
  kdt::ChaineN texteAntecedent;
  kdt::ChaineN texteCorrection;
  ActionDetection action = nullptr;
  FonctionMessage fonctionMessage = nullptr;
  ResultatMessage message;  // empty text: not computed yet
  std::uint32_t etat = 0;
  std::uint8_t valeur = 0;  // penalty in percent when accepted (0: by the message's kind)

 protected:
  OccurrenceDetection() = default;
  OccurrenceDetection(Mot* premier, Mot* dernier, std::uint8_t valeur, void* donnee)
      : premierMot(premier), dernierMot(dernier), donnee(donnee), valeur(valeur) {}
};

// An occurrence made from a ready message (a user's alert, a message written
// without a detection type): no type, no callbacks, nothing to run.
class OccurrenceMessage final : public OccurrenceDetection {
 public:
  OccurrenceMessage(Mot* premier, Mot* dernier, ResultatMessage&& m)
      : OccurrenceDetection(premier, dernier, 0, nullptr) {
    message = std::move(m);
  }
  std::unique_ptr<OccurrenceDetection> Clone() const override { return std::make_unique<OccurrenceMessage>(*this); }
  bool ExecuteActions(Maman*) override { return true; }
  const ResultatMessage& CalculeMessage(Maman*, bool) override { return message; }
};

// An owning list of occurrences, in raising order.
using ListeDetections = std::vector<std::unique_ptr<OccurrenceDetection>>;
// `destination` becomes a deep copy of `source`.
void CopieListeDetections(const ListeDetections& source, ListeDetections& destination);

// One error of a word's error list: the occurrence, the error made for it
// (null when the arena gave no memory), and its token span.
struct EntreeErreurMot {
  OccurrenceDetection* occurrence = nullptr;
  ErrInfoImpl* erreur = nullptr;
  std::int32_t debut = 0;
  std::int32_t fin = 0;
};
using ListeErreursMot = std::vector<EntreeErreurMot>;

// The pronoun settings of the protagonists (genreJe, genreTu, nous, vous).
bool EstReglagePronomProtagoniste(IdReglage reglage);
// A message text with each U+0007 and its render code replaced by the
// rendering of the next referenced word.
kdt::ChaineN RemplaceRenvoisParMots(const kdt::ChaineN& texte, const std::vector<Mot*>& mots);

// What the word layer asks of the detection layer; installed once by the
// corrector's set-up (InitialiseDetections) and read by any thread afterwards.
// Until then the words raise nothing by type.
struct ServicesDetections {
  // A one- or two-word occurrence of the type, built and typed, not yet run; null for no services.
  std::unique_ptr<OccurrenceDetection> (*creeOccurrence)(Mot* premier, Mot* dernier, FabriqueTypeDeDetection fabrique,
                                                         std::uint8_t valeur, void* donnee) = nullptr;
  // The same from a type object handed out by the tree checks' look-up by name.
  std::unique_ptr<OccurrenceDetection> (*creeOccurrencePourType)(Mot* premier, Mot* dernier,
                                                                 const TypeDeDetectionFR* type, std::uint8_t valeur,
                                                                 void* donnee) = nullptr;
  // A node occurrence: the node and its head word.
  std::unique_ptr<OccurrenceDetection> (*creeOccurrenceNoeud)(SArbre* noeud, FabriqueTypeDeDetection fabrique,
                                                              std::uint8_t valeur, void* donnee) = nullptr;
  // A referent node kept as given (with its head word).
  void (*metsNoeudReferentTel)(OccurrenceDetection& occurrence, SArbre* noeud) = nullptr;
  // The error information of an accepted occurrence, on the arena; null when it gives no memory.
  // `liens`: the three dictionary-link texts (identifier fragment, keys of types 1 and 3), or null for none.
  // `nomDetection` (static storage): the registry name it was raised under; null: its number's first name.
  ErrInfoImpl* (*creeErreur)(Tas* tas, std::uint16_t type, std::uint16_t niveau, kdt::ChaineN explication,
                             std::int32_t article, TypeSuggestion suggestion, IdPrisme prisme, IdReglage reglage,
                             AttributsGen attributs, const LiensDicoErreur* liens, std::shared_ptr<AlertePerso> alerte,
                             std::uint16_t noDetection, const char* nomDetection) = nullptr;
  // Registry: the factory of a name, the number of a factory, the name of a number.
  FabriqueTypeDeDetection (*fabriquePourNom)(std::string_view nom) = nullptr;
  std::uint32_t (*numero)(FabriqueTypeDeDetection fabrique) = nullptr;
  const char* (*nom)(std::uint32_t numero) = nullptr;
  // The error-type table: title and subtitle, correction kind.
  std::uint16_t (*sousTitreDuType)(std::uint16_t typeErreur) = nullptr;
  std::uint8_t (*sorteCorrectionDuType)(std::uint16_t typeErreur) = nullptr;
  // Types and actions the words single out.
  FabriqueTypeDeDetection soudureDisjoindre = nullptr;
  FabriqueTypeDeDetection motsSuperflusDoublonAlerte = nullptr;
  FabriqueTypeDeDetection alerteCODGenreAVerifierSurPron = nullptr;
  ActionDetection actionAjouteNe = nullptr;
};
const ServicesDetections& DonneServicesDetections();
void InstalleServicesDetections(const ServicesDetections& services);
