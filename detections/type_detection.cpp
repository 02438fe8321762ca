#include "detections/type_detection.h"

#include <cstring>

ChampsTypeDeDetection LisTypeDeDetection(FabriqueTypeDeDetection fabrique) {
  ChampsTypeDeDetection champs;
  if (!fabrique) return champs;
  alignas(TypeDeDetectionFR) unsigned char place[sizeof(TypeDeDetectionFR)];
  std::memset(place, 0, sizeof place);
  TypeDeDetectionFR* type = fabrique(reinterpret_cast<TypeDeDetectionFR*>(place));
  champs.drapeaux = type->drapeaux;
  champs.action = type->action;
  champs.fonctionMessage = type->fonctionMessage;
  type->~TypeDeDetectionFR();
  return champs;
}
