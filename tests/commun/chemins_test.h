// Paths of the built artefacts, for the tests.
#pragma once

inline constexpr const char* kDonneesConstruites = VERBULE_DONNEES_CONSTRUITES;
inline constexpr const char* kModulePartage = VERBULE_MODULE_PARTAGE;
inline constexpr const char* kHote = VERBULE_HOTE;
