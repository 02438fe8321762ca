// verbule analyse and corrige on the built dictionary: a capitalised kinship
// noun used as a first name («Maman a appelé.») is a bare subject, its verb
// and attributes agree with it, and the common noun keeps its determiner;
// a title of address («Madame», «monsieur Martin») stands without one too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyse_phrases_hote.h"
#include "lance_hote.h"

namespace {

TEST(NomsDeParents, SujetsSansDeterminant) {
  VerifieLiens(
      {
          // «a» was read as «à» and «Mamie arrive», «Tonton est venu» fell back.
          {"Maman a appelé.", "appelé", 295, "Maman"},
          {"Mamie arrive demain.", "arrive", 295, "Mamie"},
          {"Tonton est venu.", "venu", 295, "Tonton"},
          {"Maman a dit qu'on mangeait chez mamie dimanche.", "dit", 295, "Maman"},
          {"Tatie m'a envoyé une carte.", "envoyé", 295, "Tatie"},
          {"Ma maman est partie.", "partie", 295, "maman"},
      },
      "noms_de_parents", true);
}

TEST(NomsDeParents, AccordsEtEmploisCourants) {
  VerifieTrouvees({
      {"Maman a appelé.", {}},
      {"Maman, tu viens ?", {}},
      {"Dis bonjour à Mamie.", {}},
      {"Papa et Maman sont arrivés.", {}},
      // Written without its capital, the name is no error.
      {"Aujourd'hui, maman est morte.", {}},
      {"J'ai appelé papa ce matin.", {}},
      {"Maman ont appelé.", {"6-9 ont AccordVerbeAvecSujet_P3Sing → a"}},
      {"Mamie est content.", {"10-17 content AccordAttributAvecAgent_Feminin → contente"}},
      {"Tonton est venue.", {"11-16 venue AccordPartPasseAvecEtreAvecSujet_MascSing → venu"}},
      // In lower case the name keeps the weight of a subject: its agreements are checked.
      {"Hier, maman est partie.", {}},
      {"Je vais chez mamie demain.", {}},
      {"Hier, mamie est content.", {"16-23 content AccordAttributAvecAgent_Feminin → contente"}},
      {"Hier, papa est venue.", {"15-20 venue AccordPartPasseAvecEtreAvecSujet_MascSing → venu"}},
      // Another first name in lower case stays weak: only its capital is asked for.
      {"Hier, marie est contente.", {"6-11 marie Casse_MajusSurNP → Marie"}},
  });
}

// The message quotes the subject as typed: a kinship name in lower case
// keeps it, and a capital that a proper noun explains is not lowered.
TEST(NomsDeParents, MessageCiteLeTexteTape) {
  VerifieMessagesUniques({
      {"Hier, mamie est content.", "«contente» et «mamie» doivent être du même genre et du même nombre."},
      {"Mamie est content.", "«contente» et «Mamie» doivent être du même genre et du même nombre."},
      {"Hier, papa est venue.", "«venu», participe passé employé avec «être», s’accorde avec son sujet, «papa»."},
      {"Martin & Cie ont déménagé.", "«a» s’accorde en nombre avec «Martin & Cie»."},
  }, {"Accord"});
}

// A bare title is a name of its own; in lower case, before a name, it heads
// a group as a determined noun does.
TEST(NomsDeParents, TitresSansDeterminant) {
  VerifieLiens(
      {
          {"Madame est arrivée.", "arrivée", 295, "Madame"},
          {"Je vais prévenir Monsieur.", "prévenir", 81, "Monsieur"},
          {"madame Dupont est arrivée en avance.", "arrivée", 295, "madame"},
          {"Je connais madame Martin.", "connais", 81, "madame"},
          {"J'ai vu monsieur Martin hier.", "vu", 81, "monsieur"},
      },
      "titres", true);
  VerifieTrouvees({
      {"madame Dupont est arrivée en avance.", {"0-6 madame Casse_CorrigePremierMot_Majus → Madame"}},
      {"Veuillez agréé, Madame, Monsieur, mes salutations.",
       {"9-14 agréé Conjug_Infinitif_PasPP_1erGroupe → agréer"}},
      {"Hier, monsieur Martin est arrivée.", {"26-33 arrivée AccordPartPasseAvecEtreAvecSujet_MascSing → arrivé"}},
  });
}

}  // namespace
