// Attachment checks of introduced groups and verbs; the result category of
// a group introduced by a preposition tells the rest of the grammar which
// preposition introduces it.
#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"

bool ContexteAnalyse::VerifieComplementVerbalInfinitif(SArbre* verbe, SArbre*) {
  // An infinitive without a right dependant 11 or 275. (The two 108/128
  // weights of «à» before a verb with a participle reading and of «partir»
  // with a time complement are not applied yet.)
  if (!verbe->mot || verbe->mot->DonneModes() != 16) return false;
  return !verbe->DonneDependantDroite(11) && !verbe->DonneDependantDroite(275);
}

namespace {

// Categories of a group introduced by «à», by «de» and by another
// preposition, by the group's own category.
struct CategoriesIntroduites {
  std::uint16_t groupes[2];
  std::uint16_t a, de, autre;
};

constexpr CategoriesIntroduites kCategoriesIntroduites[] = {
    {{285, 439}, 396, 411, 439}, {{333, 440}, 397, 412, 440}, {{437, 493}, 394, 409, 437},
    {{438, 455}, 395, 410, 438}, {{456, 456}, 392, 407, 458}, {{457, 457}, 393, 408, 459},
};

}  // namespace

bool ContexteAnalyse::ChoisitCategorieResultat(SArbre* groupe, SArbre* preposition) {
  const bool a = preposition->mot && preposition->mot->EstCategorie(5);
  const bool de = !a && preposition->mot && preposition->mot->EstCategorie(6);
  const std::uint16_t c = groupe->DonneCategorie();
  for (const CategoriesIntroduites& l : kCategoriesIntroduites) {
    if (c == l.groupes[0] || c == l.groupes[1]) {
      categorieResultat = a ? l.a : de ? l.de : l.autre;
      return true;
    }
  }
  if (de) {
    categorieResultat = 406;
  } else if (a) {
    categorieResultat = groupe->mot && groupe->mot->EstMotFixe(1195) && EstParagrapheUniquePhrase(preposition, groupe) &&
                                groupe->DependantsTousParmiCodes(false, {122, 94})
                            ? 720
                            : 390;
  } else {
    SArbre* det = groupe->DonneDependantGauche(122);
    categorieResultat = preposition->mot && preposition->mot->EstMotFixe(1433) && groupe->mot &&
                                groupe->mot->EstCategorie(45) && EstParagrapheUniquePhrase(preposition, groupe) &&
                                groupe->DependantsTousParmiCodes(false, {122, 150, 151, 257}) && det &&
                                det->ATrait(1072) && groupe->EstDeterminantFormule()
                            ? 720
                            : 436;
  }
  return true;
}
