// The 28 word lists the French substitute generators draw from, in pairs:
// one list for replaced texts that begin with a vowel or h, the other for
// the rest. Built at load and only read afterwards (any thread may read).
//
// The words for languages, nationalities, inhabitants and months are fixed
// here; the first names, surnames and street names are drawn at build time
// from the free lexicon's first names (:M1) and surnames (:M2) by
// outils/lexique/ecrit_listes_noms.py.
#pragma once

#include <vector>

#include "kdt/chaine.h"

#define VERBULE_LISTES_SUBSTITUTS(X)                                                                                 \
  X(kGentilesLangueMasculinConsonne)                                                                                 \
  X(kGentilesLangueMasculinVoyelle) X(kGentilesLangueMasculinEnSConsonne) X(kGentilesLangueMasculinEnSVoyelle)       \
      X(kGentilesLangueFemininConsonne) X(kGentilesLangueFemininVoyelle) X(kGentilesLangueEpiceneConsonne)           \
          X(kGentilesLangueEpiceneVoyelle) X(kGentilesMasculinConsonne) X(kGentilesMasculinVoyelle)                  \
              X(kGentilesMasculinEnSConsonne) X(kGentilesMasculinEnSVoyelle) X(kGentilesFemininConsonne)             \
                  X(kGentilesFemininVoyelle) X(kGentilesEpiceneConsonne) X(kGentilesEpiceneVoyelle) X(kMoisConsonne) \
                      X(kMoisVoyelle) X(kNomsFamilleConsonne) X(kNomsFamilleVoyelle) X(kPrenomsFemininsConsonne)     \
                          X(kPrenomsFemininsVoyelle) X(kPrenomsMasculinsConsonne) X(kPrenomsMasculinsVoyelle)        \
                              X(kPrenomsEpicenesConsonne) X(kPrenomsEpicenesVoyelle) X(kNomsRueConsonne)             \
                                  X(kNomsRueVoyelle)

#define VERBULE_DECLARE_LISTE(nom) extern const std::vector<kdt::ChaineN> nom;
VERBULE_LISTES_SUBSTITUTS(VERBULE_DECLARE_LISTE)
#undef VERBULE_DECLARE_LISTE
