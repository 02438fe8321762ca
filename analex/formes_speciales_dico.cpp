// Special forms handed to the searches and the lexical analyser: the record
// of an occurrence and the French detector.
#include "analex/formes_speciales_fr.h"
#include "dico/formes/info_mot_modifiable.h"
#include "dico/recherche/structure_dico.h"
#include "mots/mot.h"
#include "mots/mots_fixes.h"
#include "constantes/table_mots_fixes.h"

namespace rdico {

std::shared_ptr<InfoFormeDico> RechercheDicoGrimoireFrancaisPrive::Structure::CreeInfoFormeSpeciale(
    const kdt::ChaineN& texte, const DetecteurFormesSpeciales::_typForme& occurrence) const {
  const auto fixe = DetecteurFormesSpecialesFR::DonneNoMotFixePourType(occurrence.Type);
  // The record of the placeholder's prebuilt reading; without it (fixed-word
  // cache not filled) a record of the placeholder's word alone.
  const Mot* modele = DonneMotFixe(fixe);
  std::shared_ptr<InfoFormeDicoFrancais> f;
  if (modele && modele->DonneInfoForme())
    f = modele->DonneInfoForme()->Clone();
  else
    f = std::make_shared<InfoFormeDicoFrancais>();
  InfoMotDicoFrancais& mot = InfoMotModifiable(*f);
  f->MetsInfoMotBit23();
  mot.IdentDico = kIdentDicoPlumeralFR;
  const std::size_t debut = static_cast<std::size_t>(std::min<std::uint64_t>(occurrence.Debut, texte.Longueur()));
  f->Forme = texte.SousChaine(debut, static_cast<std::size_t>(occurrence.Longueur));
  f->Forme.ConsolideBlancs();
  mot.NoCateg = DetecteurFormesSpecialesFR::DonneCategoriePourType(occurrence.Type);
  f->Debut = static_cast<std::uint16_t>(occurrence.Debut);
  f->Fin = static_cast<std::uint16_t>(occurrence.Debut + occurrence.Longueur);
  f->NoMot = static_cast<std::uint32_t>(DonneNoMotPourMotFixe(fixe));
  return f;
}

DetecteurFormesSpeciales* RechercheDicoGrimoireFrancaisPrive::Structure::CreeDetecteurFormesSpeciales(
    const kdt::ChaineN& texte, const DetecteurFormesSpeciales::ListeFrontieres& frontieres) const {
  return new DetecteurFormesSpecialesFR(texte, frontieres, true, true);
}

}  // namespace rdico
