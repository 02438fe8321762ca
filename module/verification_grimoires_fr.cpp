#include "module/verification_grimoires_fr.h"

#include <utility>

#include "constantes/emplacement_fichiers_fr.h"
#include "kdt/exceptions.h"
#include "kdt/fichiers.h"
#include "verbule/noms_fichiers.h"

namespace {

struct Fichier {
  const char* nom;
  bool avecSomme;  // written with its control trailer
};

constexpr Fichier kFichiers[] = {
    {kNomDicoAutomatePropALaFrappe, true},
    {kNomDicoAutomateAnagrammes, true},
    {kNomDicoIndexRechercheAvancee, true},
    {kNomDicoPhonetique, true},
    {kNomDicoIndexDefEtLoc, true},
    {kNomDicoAutomateJetonsMots, true},
    {kNomDicoIndexFormePourNoForme, true},
    {kNomDicoAntiSP, true},
    {kNomDicoFlexionsVariantesFrancais, true},
    {kNomProbMotCateg, true},
    {KNomTrigramme, true},
    {kNomDicoHomophonesFrancais, true},
    {kNomDicoCooc, false},
    {kNomModeleDeLangue, false},
    {kNomModeleDeCategories, false},
};

bool PasseVerification(const kdt::UniChemin& chemin, bool avecSomme) {
  try {
    const kdt::FichierMMap f(chemin, avecSomme ? kdt::FichierMMap::Controle::Somme : kdt::FichierMMap::Controle::Aucun);
    return f.EstOuvert() && f.Taille() > 0;
  } catch (const kdt::exceptions::Exception&) {
    return false;
  }
}

}  // namespace

VerificationGrimoiresFR::VerificationGrimoiresFR() : dossier_(EmplacementFichiersFR::Commun()->RepDicos()) {}

VerificationGrimoiresFR::VerificationGrimoiresFR(kdt::UniChemin dossier) : dossier_(std::move(dossier)) {}

bool VerificationGrimoiresFR::EffectueVerifications() {
  enDefaut_.clear();
  for (const Fichier& f : kFichiers)
    if (!PasseVerification(kdt::RoutinesGenerales::DonneCheminPourTypRep(dossier_, f.nom), f.avecSomme))
      enDefaut_.emplace_back(f.nom);
  return enDefaut_.empty();
}
