// verbule analyse and corrige on the built dictionary: an acronym typed with
// periods is the acronym, with no alarm; a reference noun with its number is
// a determined group («voir page 12, paragraphe 3», «voir fig. 2»); «cf.» introduces what it
// refers to; a score in digits takes a complement after it, and a score
// follows a pronominal verb («s'est terminé trois à zéro»); the participle of
// «paraître», which also takes «être», qualifies its noun; a noun group that
// is also an adjective is the subject of «étés» read as «été».
#include <gtest/gtest.h>

#include <vector>

#include "analyse_phrases_hote.h"
#include "lance_hote.h"

namespace {

TEST(AnalyseSiglesRenvois, Liens) {
  const std::vector<CasLien> cas = {
      {"La S.N.C.F. annonce une grève pour demain.", "annonce", 295, "SNCF"},
      {"Les J.O. auront lieu à Paris.", "auront", 295, "JO"},
      {"L'O.N.U. a voté une résolution.", "voté", 295, "ONU"},
      {"Voir page 12, paragraphe 3.", "Voir", 81, "page"},
      {"Voir page 12, paragraphe 3.", "page", 43, "paragraphe"},
      {"Lisez chapitre 3.", "Lisez", 81, "chapitre"},
      {"Cf. le chapitre précédent.", "chapitre", 244, "Cf."},
      // The abbreviations of reference nouns with their period, and «env.» before a number.
      {"Voir fig. 2 pour le détail.", "Voir", 81, "fig."},
      {"Lisez le chap. 3 avant demain.", "chap.", 45, "3"},
      {"Le rapport est à la p. 12.", "p.", 245, "à"},
      {"Il habite à env. 3 km.", "3", 255, "env."},
      {"Ils ont gagné 3 à 1 contre Lyon.", "gagné", 81, "3"},
      {"Le match s'est terminé trois à zéro.", "terminé", 63, "zéro"},
      {"Le chômage est en légère baisse.", "baisse", 151, "légère"},
      {"L'annonce parue hier m'intéresse.", "annonce", 150, "parue"},
      {"L'annonce parue hier m'intéresse.", "intéresse", 81, "m’"},
      {"Les livres parus cette année sont bons.", "livres", 150, "parus"},
      {"Les sinistrés ont étés relogés.", "été", 295, "sinistrés"},
      // A range keeps its noun.
      {"Il faut 3 à 4 personnes.", "personnes", 122, "4"},
  };
  VerifieLiens(cas, "analyse_sigles_renvois", true);
}

TEST(AnalyseSiglesRenvois, Detections) {
  VerifieTrouvees({
      {"La S.N.C.F. annonce une grève pour demain.", {}},
      {"Les J.O. auront lieu à Paris.", {}},
      {"Les sinistrés ont étés relogés.", {"18-22 étés AccordPartPasse_Invariable → été"}},
      {"Les malheureux ont étés relogés.", {"19-23 étés AccordPartPasse_Invariable → été"}},
      {"L’annonce paru hier m’intéresse.", {"10-14 paru AccordAdjEtNom_Feminin → parue"}},
      {"Les J.O. aura lieu à Paris.", {"9-13 aura AccordVerbeAvecSujet_P3Plur → auront"}},
  });
}

}  // namespace
