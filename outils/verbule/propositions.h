// The services of the lexical analyser's proposals for the commands that run
// the analyser linked into the host (the module installs its own).
#pragma once

#include <string>

// Reads the letter-succession table of the data folder `donnees` (every
// letter passes when it cannot be read) and installs the services, and the
// inflection spellings of the same folder.
void InstalleServicesPropositionsHote(const std::string& donnees);
