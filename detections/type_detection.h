// Detection types: what a check raises. A type is one small factory
// function; the factory's address is the type's identity, so raising a type
// passes one pointer and testing it is one comparison. The factory builds a
// TypeDeDetectionFR (flags, correction action, message builder) into storage
// its caller gives; nothing is allocated, registered or initialised for a
// type to be raised. Only the registry (gestion_fonctions_fr.h) turns
// identities into numbers and names.
//
// The factories are in types_detection_table.h, one per type under the
// type's name. Factories are pure functions over constants: any thread.
#pragma once

#include <cstdint>
#include <new>

class CorrectionCandidateFR;
class ResultatMessage;
class TypeDeDetectionFR;

// Applies the correction through the occurrence; false drops the occurrence.
using ActionDetection = bool (*)(CorrectionCandidateFR& occurrence);
// Fills `out` (not yet constructed) with the explained message and returns it.
using FonctionMessage = ResultatMessage* (*)(ResultatMessage* out, CorrectionCandidateFR& occurrence);
// The factory of a type; null stands for no type.
using FabriqueTypeDeDetection = TypeDeDetectionFR* (*)(TypeDeDetectionFR* place);

// Flags of a type (only these bits are ever set).
inline constexpr std::uint32_t kDrapeauSansCorrection = 0x1;     // the error gets no correction object
inline constexpr std::uint32_t kDrapeauChercheAntecedent = 0x2;  // the message looks for an antecedent first
inline constexpr std::uint32_t kDrapeauNoeudReferentTel = 0x4;   // a referent node is kept as given
inline constexpr std::uint32_t kDrapeauErreurDrapeau200 = 0x40;  // the error carries attribute 0x200

class TypeDeDetection {
 public:
  explicit TypeDeDetection(std::uint32_t drapeaux) : drapeaux(drapeaux) {}
  virtual ~TypeDeDetection() = default;

  std::uint32_t drapeaux;
};

class TypeDeDetectionFR : public TypeDeDetection {
 public:
  TypeDeDetectionFR(std::uint32_t drapeaux, ActionDetection action, FonctionMessage fonctionMessage)
      : TypeDeDetection(drapeaux), action(action), fonctionMessage(fonctionMessage) {}

  ActionDetection action;           // may be null
  FonctionMessage fonctionMessage;  // may be null (no message, so never an error)
};

// The body of every factory: constructs the type in `place` and returns it.
inline TypeDeDetectionFR* ConstruitTypeDeDetection(TypeDeDetectionFR* place, std::uint32_t drapeaux,
                                                   ActionDetection action, FonctionMessage message) {
  return new (place) TypeDeDetectionFR(drapeaux, action, message);
}

// The fields of a type, read by running its factory on zeroed stack storage;
// a null factory gives all zeros.
struct ChampsTypeDeDetection {
  std::uint32_t drapeaux = 0;
  ActionDetection action = nullptr;
  FonctionMessage fonctionMessage = nullptr;
};
ChampsTypeDeDetection LisTypeDeDetection(FabriqueTypeDeDetection fabrique);
