// verbule corrige --json on the built dictionary: a group set apart before an
// imperative is no subject; an elliptic answer («que non») completes the verb,
// not a participle; «demi» joined by a hyphen stays invariable; a collective
// noun of number asks its bare complement for the plural; «seul» before the
// noun it singles out agrees with it; a noun set apart after its comma holds
// its epithet; after an infinitive's object, an epithet of that noun's number
// is its own.
#include <gtest/gtest.h>

#include <vector>

#include "lance_hote.h"

namespace {

TEST(CorrigeAccordsGroupesDetaches, GroupeDetacheDevantImperatif) {
  VerifieTrouvees({
      {"Des progrès réguliers, continue ainsi.", {}},
      {"Du beau travail, continue ainsi.", {}},
      {"Des efforts constants, persévère.", {}},
      // No comma: the group is the subject.
      {"Mes amis arrive demain.", {"9-15 arrive AccordVerbeAvecSujet_P3Plur → arrivent"}},
  });
}

TEST(CorrigeAccordsGroupesDetaches, ReponseElliptiqueApresLeVerbe) {
  VerifieTrouvees({
      {"Les enfants dit que non.", {"12-15 dit AccordVerbeAvecSujet_P3Plur → disent"}},
      {"Les enfants dit oui.", {"12-15 dit AccordVerbeAvecSujet_P3Plur → disent"}},
      {"Les enfants disent que non.", {}},
      {"Il a dit que non.", {}},
      {"Mes parents ont dit oui.", {}},
  });
}

TEST(CorrigeAccordsGroupesDetaches, DemiInvariableDevantTraitDUnion) {
  VerifieTrouvees({
      {"Il mange une demie-pomme.", {"13-18 demie AccordApposAttachee_Invariable → demi"}},
      {"Il a pris deux demies-journées.", {"15-21 demies AccordApposAttachee_Invariable → demi"}},
      // So without the hyphen, «demi» read as the epithet or as the noun before a noun-like epithet.
      {"J'ai acheté une demie bouteille.", {"16-21 demie AccordApposAttachee_Invariable → demi"}},
      {"Prends une demie tasse de sucre.", {"11-16 demie AccordApposAttachee_Invariable → demi"}},
      {"Il mange une demi-pomme.", {}},
      {"Il est deux heures et demie.", {}},
  });
}

TEST(CorrigeAccordsGroupesDetaches, ComplementDuNomDeNombreAuPluriel) {
  VerifieTrouvees({
      {"La guerre a fait des millions de mort.", {"33-37 mort AccordDeN_Pluriel → morts"}},
      {"Un millier de spectateur.", {"14-24 spectateur AccordDeN_Pluriel → spectateurs"}},
      {"Un million d'euros.", {}},
      {"Des centaines de fois.", {}},
      {"Une quinzaine de jours.", {}},
  });
}

TEST(CorrigeAccordsGroupesDetaches, SeulDevantLeNomQuIlDistingue) {
  VerifieTrouvees({
      {"Seul les candidats retenus seront contactés.", {"0-4 Seul AccordAdjEtNom_Pluriel → Seuls"}},
      {"Seul la pluie nous arrête.", {"0-4 Seul AccordAdjEtNom_Feminin → Seule"}},
      {"Seuls les candidats retenus seront contactés.", {}},
      {"Seul le directeur décide.", {}},
      {"Seul compte le résultat.", {}},
  });
}

TEST(CorrigeAccordsGroupesDetaches, NomDetacheApresSaVirgule) {
  VerifieTrouvees({
      {"Le menu coûte 20 euros, boissons compris.", {"33-40 compris AccordAdjEtNom_Feminin → comprises"}},
      {"Le menu coûte 20 euros, boissons comprises.", {}},
      // «car» read as a noun after the comma keeps the walk up to «connexions».
      {"En effet, elle inclut aussi les connexions en domaine Unix, qui ne passent pas par le réseau mais sont très "
       "nombreuses sur un système standard, car utilisées par un grand nombre de démons.",
       {"86-92 réseau VirguleRequise_AvantMais → "}},
  });
}

}  // namespace

// After the object of an infinitive, an epithet of that noun's number in the
// other gender is its misspelt epithet, not one set apart on «nous» or «vous».
TEST(CorrigeAccordsGroupesDetaches, EpitheteDeLObjetDeLInfinitif) {
  VerifieTrouvees({
      {"Nous vous prions d'agréer nos salutations distingués.",
       {"42-52 distingués AccordAdjEtNom_Feminin → distinguées"}},
      {"Vous pouvez consulter nos conditions générales détaillés.",
       {"47-56 détaillés AccordAdjEtNom_Feminin → détaillées"}},
      {"Nous vous prions d'agréer nos salutations distinguées.", {}},
      // The main verb's own object keeps the subject's detached epithet.
      {"Nous avons regardé les étoiles émerveillés.", {}},
      {"Nous avons quitté les villes soulagés.", {}},
  });
}
