// verbule analyse and corrige on the built dictionary: an amount after «être»
// is its attribute, a later participle agreeing with its own noun («charges
// comprises»); «classer» and the verbs of naming («appeler», «surnommer») take a class or a name as their
// object's attribute (a letter, a noun group, a capital); «Mieux vaut» takes
// its infinitive as the real subject.
#include <gtest/gtest.h>

#include <vector>

#include "analyse_phrases_hote.h"
#include "lance_hote.h"

namespace {

TEST(AnalyseMontantsAppellations, Liens) {
  const std::vector<CasLien> cas = {
      {"Le loyer est de huit cents euros charges comprises.", "est", 50, "euros"},
      {"La chambre est à soixante euros petit-déjeuner inclus.", "est", 63, "euros"},
      {"Le diagnostic énergétique est classé C.", "classé", 51, "C."},
      {"Les dossiers ont été classés A.", "classés", 51, "A."},
      {"Ce site est classé monument historique.", "classé", 51, "monument"},
      {"Ce quartier est appelé le Marais.", "appelé", 51, "Marais"},
      {"On appelle ce phénomène la marée.", "appelle", 51, "marée"},
      {"Mieux vaut prévenir que guérir.", "Mieux vaut", 297, "prévenir"},
      {"Mieux valait se taire.", "Mieux valait", 297, "taire"},
      // A time group stays a complement.
      {"J'appelle mon frère le soir.", "appelle", 81, "frère"},
  };
  VerifieLiens(cas, "analyse_montants_appellations", true);
}

TEST(AnalyseMontantsAppellations, Detections) {
  VerifieTrouvees({
      {"Le loyer est de huit cents euros charges comprises.", {}},
      {"Le film est classé X.", {}},
      {"Ce quartier s’appelle le Marais.", {}},
      // Every verb of naming keeps its attribute's capital, not a function it gives.
      {"On surnomme ce joueur le Magicien.", {}},
      {"On l’a surnommé le Magicien.", {}},
      {"On a baptisé le bateau la Belle Étoile.", {}},
      {"On a nommé mon frère le Directeur.", {"24-33 Directeur AlerteMajusSurNomAVerifier → "}},
      {"J’appelle le Directeur.", {"13-22 Directeur AlerteMajusSurNomAVerifier → "}},
      {"Cette maison est classé D.", {"17-23 classé AccordPartPasseAvecEtreAvecSujet_FemSing → classée"}},
      {"Ils appelle ce plat le pot-au-feu.", {"4-11 appelle AccordVerbeAvecSujet_P3Plur → appellent"}},
  });
}

}  // namespace
