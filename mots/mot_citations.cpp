// Words and texts that the confusion and error messages cite: a verb's
// infinitive, a singular form, a short description, a cited word.
#include "dico/formes/info_forme_dico_francais.h"
#include "mots/mot.h"

kdt::ChaineN& Mot::DonneInfinitif(kdt::ChaineN& sortie) const {
  sortie = kdt::ChaineN();
  return sortie;
}

kdt::ChaineN& Mot_Verbe::DonneInfinitif(kdt::ChaineN& sortie) const {
  sortie = DonneFormeCanonique();
  return sortie;
}

kdt::ChaineN& Mot::DonneFormeSinguliere(kdt::ChaineN& sortie) const {
  sortie = kdt::ChaineN();
  return sortie;
}

kdt::ChaineN& Mot_AvecMorpho::DonneFormeSinguliere(kdt::ChaineN& sortie) const {
  sortie = DonneFormeFlechie(0, 0, 0, DonneGenre(), 1, DonneOptionsGraphie());
  return sortie;
}

kdt::ChaineN& Mot::DonneDescriptionCourte(kdt::ChaineN& sortie, bool avecRegionaux, bool figureDAbord) const {
  sortie = kdt::ChaineN();
  if (!lexie_) return sortie;
  auto essaie = [&](typTrait trait) {
    if (!sortie.EstVide() || !ATrait(trait)) return;
    const std::vector<kdt::ChaineN> textes = DonneChainesTrait(trait);
    if (!textes.empty()) sortie = textes.front();
  };
  if (figureDAbord) essaie(3195);
  for (typTrait trait : {336, 337, 338, 345, 346, 3184, 3195}) essaie(trait);
  if (avecRegionaux)
    for (typTrait trait : {3167, 3168, 105}) essaie(trait);
  if (sortie.EstVide())
    if (const InfoFormeLexie forme = DonneInfoForme()) forme->DonneDescriptionCourte(sortie, contextePerso_, false);
  return sortie;
}

// The framework offers no dictionary entry to link to: the text is cited.
kdt::ChaineN& Mot::DonneLienMot(kdt::ChaineN& sortie, const kdt::ChaineN& texte, bool) const {
  sortie = kdt::ChaineN(u"\vG");
  sortie.AjouteFin(texte).AjouteFin(u"\vg");
  return sortie;
}
