// Mappings of data files shared by the whole process.
#pragma once

#include <memory>

#include "kdt/fichiers.h"

namespace kdt {

// The process's shared mapping of the file: opened (and checked) as by the
// FichierMMap constructor the first time, then handed again to every caller
// while the file on disk is the same one (device, inode, size, modification
// and change times): a file replaced since, or rewritten in place at a later
// time stamp, is opened and checked anew. The last mapping of each path
// stays held by the process, so opening the same data several times maps
// and sums it once. Callers share the returned mapping (read-only, safe
// from any thread); the function is safe from any thread and raises like
// the constructor.
std::shared_ptr<const FichierMMap> OuvreFichierPartage(const UniChemin& chemin,
                                                      FichierMMap::Controle controle = FichierMMap::Controle::Aucun);

}  // namespace kdt
