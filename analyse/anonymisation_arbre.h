// The anonymisation walk of a retained tree (SArbre::AnonymiseArbre) is
// the anonymiser's: it installs it here once, before any analysis runs.
// Without one the walk does nothing.
#pragma once

class SArbre;
class ContexteAnalyse;

using FonctionAnonymisationArbre = void (*)(SArbre* racine, ContexteAnalyse* contexte);
void InstalleAnonymisationArbre(FonctionAnonymisationArbre fonction);
