// Installs the rendering of tree-node references of message texts (the word
// layer renders words itself). Called once by the analysis tables' set-up.
#pragma once

void InstalleRenduNoeuds();
