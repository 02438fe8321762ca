// verbule analyse and corrige on the built dictionary: «s'assurer» takes «de»
// and «se fier» and «s'attendre» take «à» beside their reflexive; «ce»,
// «rien» and «quelque chose» are antecedents of a preposition and «quoi»; the
// passive or detached participle of «appeler» takes a bare noun; the note
// «la» after an article; «plein de» is a quantity determiner; «sa» before a
// noun that is also a verb may be «ça».
#include <gtest/gtest.h>

#include <vector>

#include "analyse_phrases_hote.h"
#include "lance_hote.h"

namespace {

TEST(AnalyseAntecedentsQuoi, Liens) {
  const std::vector<CasLien> cas = {
      {"Il s'assure de fermer la porte.", "assure", 85, "fermer"},
      {"Assurez-vous de vérifier la section.", "Assurez", 85, "vérifier"},
      {"Voici ce à quoi il faut penser.", "ce", 271, "faut"},
      {"C'est ce en quoi je crois.", "ce", 271, "crois"},
      {"Il n'y a rien à quoi je tienne.", "rien", 271, "tienne"},
      // So «quelqu'un» of a relative infinitive, not the object of that infinitive.
      {"Je cherche quelqu'un sur qui compter.", "quelqu'un", 271, "compter"},
      {"Je cherche quelqu'un sur qui compter.", "cherche", 81, "quelqu'un"},
      // The indefinite pronouns of a number take a relative clause too.
      {"Il y en a plusieurs qui partent.", "plusieurs", 271, "partent"},
      {"Il en reste plusieurs qui dorment.", "plusieurs", 271, "dorment"},
      {"J'en connais certains qui partent.", "certains", 271, "partent"},
      // «plein» too, though it is also a preposition.
      {"Il y en a plein qui partent.", "plein", 271, "partent"},
      {"C'est ce à quoi je me fie.", "fie", 84, "quoi"},
      {"Je me fie à toi.", "fie", 84, "toi"},
      // «s'attendre à» likewise; without the reflexive the clitic is the object.
      {"C'est ce à quoi je m'attendais.", "attendais", 84, "quoi"},
      {"Je m'attends à une surprise.", "attends", 84, "surprise"},
      {"Il nous attend.", "attend", 81, "nous"},
      {"Ce routeur est appelé passerelle.", "appelé", 51, "passerelle"},
      {"La connexion s'effectue par un routeur séparé, appelé également passerelle.", "appelé", 51, "passerelle"},
      {"Ce logiciel a été appelé navigateur.", "appelé", 51, "navigateur"},
      {"Il joue un la au piano.", "joue", 81, "la"},
      {"J'ai plein de questions.", "questions", 122, "plein"},
      {"Sa marche maintenant, merci beaucoup !", "marche", 295, "Ça"},
      // The noun group stays where a verb follows.
      {"Sa marche est lente.", "marche", 122, "Sa"},
      {"Sa montre marche.", "montre", 122, "Sa"},
  };
  VerifieLiens(cas, "analyse_antecedents_quoi", true);
}

TEST(AnalyseAntecedentsQuoi, Detections) {
  VerifieTrouvees({
      {"Voici ce à quoi il faut penser.", {}},
      {"Ce la ne me plait pas du tout.", {"0-5 Ce la Conf_D_Ce_Pron_Cela → Cela"}},
      {"Elle a appelé ça mère.", {"14-16 ça Conf_Pron_Ca_D_Son → sa"}},
      {"Sa marche bien.", {"0-2 Sa Conf_D_Son_Pron_Ca → Ça"}},
      {"J’ai déjà plein de question.", {"19-27 question AccordDeN_Pluriel → questions"}},
      {"Il y a plein de monde.", {}},
      // With an epithet, neither the noun «plein» nor the preposition of
      // «plein les poches» takes the group in «de».
      {"Il y a plein de chose intéressante.",
       {"16-21 chose AccordDeN_Pluriel → choses", "22-34 intéressante AccordAdjEtNom_Pluriel → intéressantes"}},
      {"J'ai plein de chose intéressante à te dire.",
       {"14-19 chose AccordDeN_Pluriel → choses", "20-32 intéressante AccordAdjEtNom_Pluriel → intéressantes"}},
      {"Il y a plein de voiture rouge dans la rue.",
       {"16-23 voiture AccordDeN_Pluriel → voitures", "24-29 rouge AccordAdjEtNom_Pluriel → rouges"}},
      {"Il en a plein les poches.", {}},
  });
}

}  // namespace
