// The library's two exports; everything else stays hidden.
#include "module/verbule_fr.h"

extern "C" {

__attribute__((visibility("default"))) VerbuleAbs* PreteVerbule() { return VerbuleFR::Commun(); }

__attribute__((visibility("default"))) std::uint32_t VersionVerbule() { return kVersionVerbule; }
}
