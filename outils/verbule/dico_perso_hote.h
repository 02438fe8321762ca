// The user's personal dictionary as the host's commands use it: its file
// (--perso FICHIER, else $VERBULE_PERSO, else the user's data folder) and
// its installation in a context for the lexical analysis.
#pragma once

#include <memory>
#include <string>

#include "verbule/contexte_perso.h"
#include "verbule/fichier_dico_perso.h"

// The file of the user's personal dictionary: `perso` when given, else
// $VERBULE_PERSO, else $XDG_DATA_HOME/verbule/dico-perso.txt (by default
// ~/.local/share/verbule/dico-perso.txt).
std::string CheminDicoPersoUtilisateur(const std::string& perso);

// The dictionary of that file (empty when the file does not exist); raises
// rdico::ErreurDicoPerso for a damaged file.
std::shared_ptr<rdico::DicoPersoFichier> OuvreDicoPersoUtilisateur(const std::string& chemin);

// The user's dictionary into `dico`: null when its file does not exist and
// `perso` is empty; false, with the reason on standard error under
// `commande`, for a damaged file or an asked file that does not exist. The
// dictionary may then be installed in several contexts (read-only).
bool ChargeDicoPersoUtilisateur(const std::string& perso, const char* commande,
                                std::shared_ptr<rdico::DicoPersoFichier>& dico);
// Installs the user's dictionary in `contexte` when its file exists; false
// as ChargeDicoPersoUtilisateur.
bool InstalleDicoPersoUtilisateur(ContextePerso& contexte, const std::string& perso, const char* commande);
