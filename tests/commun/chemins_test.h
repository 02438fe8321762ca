// Paths of the built artefacts, for the tests.
#pragma once

inline constexpr const char* kDonneesConstruites = VERBULE_DONNEES_CONSTRUITES;
// The source tree (not __FILE__, which the compiler cache may make relative).
inline constexpr const char* kSources = VERBULE_SOURCES;
inline constexpr const char* kModulePartage = VERBULE_MODULE_PARTAGE;
inline constexpr const char* kHote = VERBULE_HOTE;
