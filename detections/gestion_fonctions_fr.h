// Registry and numbering of the detection types.
//
// The registry is created once (Commun) and shared read-only by every
// thread; LibereGestionFonctions deletes it at shutdown.
#pragma once

class GestionFonctions {
 public:
  virtual ~GestionFonctions() = default;
};

class GestionFonctionsFR : public GestionFonctions {
 public:
  static GestionFonctionsFR* Commun();
};

void LibereGestionFonctions();
