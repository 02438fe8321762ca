// verbule analyse and corrige on the built dictionary: the label «n° 18»
// (or «numéro 18») stays with the noun before it, so that a relative after the label takes
// that noun as its antecedent; a bare number after «et non», «et pas»
// coordinates with a noun counted by a number, its noun left out.
#include <gtest/gtest.h>

#include <vector>

#include "analyse_phrases_hote.h"
#include "lance_hote.h"

namespace {

TEST(AnalyseCourriersNumeros, Liens) {
  const std::vector<CasLien> cas = {
      // «n°» is one word: the degree sign is no sign of a determiner «n».
      {"Je vous écris au sujet de la facture n° 18 que nous avons reçue.", "facture", 40, "n°"},
      {"Je vous écris au sujet de la facture n° 18 que nous avons reçue.", "facture", 271, "reçue"},
      {"Je vous écris pour le colis nº 7 que nous avons reçu.", "colis", 271, "reçu"},
      // «numéro» written out labels its noun as «n°» does.
      {"La facture numéro 18 que nous avons reçue est erronée.", "facture", 271, "reçue"},
      {"Le dossier numéro 3 que vous avez envoyé est complet.", "dossier", 271, "envoyé"},
      // The number's noun left out of the second member.
      {"Nous avions commandé 12 cartons, et non 15.", "15", 2, "cartons"},
      {"Nous avons payé 12 euros, et non 15.", "15", 2, "euros"},
      {"Nous avions commandé 12 cartons et pas 15.", "15", 2, "cartons"},
      {"J'ai commandé trois chaises, et non quatre.", "quatre", 2, "chaises"},
  };
  VerifieLiens(cas, "courriers_numeros", true);
}

TEST(AnalyseCourriersNumeros, Detections) {
  VerifieTrouvees({
      {"Je vous écris au sujet de la facture n° 18 que nous avons reçu.",
       {"58-62 reçu AccordPartPasseAvecAvoirEtCODAGauche_FemSing → reçue"}},
      {"Je vous écris au sujet du colis n° 18 que nous avons reçue.",
       {"53-58 reçue AccordPartPasseAvecAvoirEtCODAGauche_MascSing → reçu"}},
      {"La facture numéro 18 que nous avons reçu est erronée.",
       {"36-40 reçu AccordPartPasseAvecAvoirEtCODAGauche_FemSing → reçue"}},
      {"C'est la règle numéro un.", {}},
      {"Appelez le numéro 18 en cas d'urgence.", {}},
      // A degree sign after a number or a glued label keeps its reading.
      {"Il fait 25° dehors.", {}},
      {"Le dossier n°18 est clos.", {"11-15 n°18 CM_ApposNumEspRequise → n° 18"}},
  });
}

}  // namespace
