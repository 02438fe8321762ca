/*
 * Finds the user's personal dictionary file, reads it and hands it to an analysis context.
 * Installing goes through loading, which picks the path, checks that the file exists and turns
 * reading errors into a message and false. A null dictionary with a true result means that there
 * is none to use, which is not an error.
 */
#include "dico_perso_hote.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "dico/perso/forme_canonique_perso_fr.h"

std::string CheminDicoPersoUtilisateur(const std::string& perso) {
  if (!perso.empty()) return perso;
  // A variable that is set but empty counts as unset, here and below. With neither XDG_DATA_HOME
  // nor HOME, the path is relative: ./verbule/dico-perso.txt.
  if (const char* e = std::getenv("VERBULE_PERSO"); e && *e) return e;
  std::string dossier;
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x)
    dossier = x;
  else if (const char* h = std::getenv("HOME"); h && *h)
    dossier = std::string(h) + "/.local/share";
  else
    dossier = ".";
  return dossier + "/verbule/dico-perso.txt";
}

std::shared_ptr<rdico::DicoPersoFichier> OuvreDicoPersoUtilisateur(const std::string& chemin) {
  auto dico =
      std::make_shared<rdico::DicoPersoFichier>(std::make_shared<rdico::CreationInfoFormeCanoniqueDicoPersoFR>());
  dico->Lis(kdt::UniChemin(chemin));
  return dico;
}

bool ChargeDicoPersoUtilisateur(const std::string& perso, const char* commande,
                                std::shared_ptr<rdico::DicoPersoFichier>& dico) {
  // Cleared first, so a caller that reuses its pointer never keeps an earlier dictionary after a
  // failure or a missing file.
  dico.reset();
  const std::string chemin = CheminDicoPersoUtilisateur(perso);
  std::error_code e;
  // With the error_code overload, a path that cannot be examined reads as missing instead of
  // throwing.
  if (!std::filesystem::exists(chemin, e)) {
    // Only a path given by argument must exist; a missing file named by VERBULE_PERSO is accepted
    // like the default one.
    if (perso.empty()) return true;
    std::fprintf(stderr, "verbule %s : dictionnaire personnel introuvable : %s\n", commande, chemin.c_str());
    return false;
  }
  try {
    dico = OuvreDicoPersoUtilisateur(chemin);
  } catch (const kdt::exceptions::Exception& x) {
    std::fprintf(stderr, "verbule %s : dictionnaire personnel illisible : %s\n", commande, x.what());
    return false;
  }
  return true;
}

bool InstalleDicoPersoUtilisateur(ContextePerso& contexte, const std::string& perso, const char* commande) {
  std::shared_ptr<rdico::DicoPersoFichier> dico;
  if (!ChargeDicoPersoUtilisateur(perso, commande, dico)) return false;
  if (dico) contexte.InstalleDicoPerso(std::move(dico));
  return true;
}
