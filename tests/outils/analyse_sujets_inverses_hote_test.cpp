// verbule analyse --json on the built dictionary: a nominal group after a
// verb is its inverted subject only when the persons allow it. After a
// second-person plural imperative that is also an indicative, a singular
// third-person group is the object; after «va» it stays the subject; a
// presentative takes an object. Around the verb: «que» before a verb whose
// subject follows, a resumed subject, a subject that may read as an epithet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyse_phrases_hote.h"

namespace {

TEST(AnalyseSujetsInverses, SelonLaPersonneDuVerbe) {
  const std::vector<CasLien> cas = {
      {"Redémarrez le service.", "Redémarrez", 81, "service"},
      {"Redémarrez le service.", nullptr, 295, "service"},
      {"Faites une copie de sauvegarde.", "Faites", 81, "copie"},
      {"Lancez la commande suivante :", "Lancez", 81, "commande"},
      {"Lancez la commande suivante :", nullptr, 295, "commande"},
      {"Où va ton frère ?", "va", 295, "frère"},
      // An imperative opened by «ne» and a clitic: no inverted subject; «Ne … que» keeps one.
      {"Ne le quittez pas des yeux.", nullptr, 295, "yeux"},
      {"N'y vivent que des moines.", "vivent", 295, "moines"},
      // A presentative has no subject: what follows or precedes it is its object.
      {"Voici le livre.", "Voici", 81, "livre"},
      {"Le voici.", "voici", 81, "Le"},
  };
  VerifieLiens(cas, "analyse_sujets_inverses", true);
}

// The subject around «que», a resuming pronoun and an adjective reading: «que»
// takes a verb whose subject comes after it, a subject comes to a verb whose
// resuming pronoun is there, and a subject that could be an epithet of the
// verb's noun reading is only weighed down.
TEST(AnalyseSujetsInverses, ApresQueRepriseEtLectureAdjectif) {
  const std::vector<CasLien> cas = {
      {"Que fait ton frère ?", "fait", 295, "frère"},
      {"Que fait ton frère ?", "fait", 81, "Que"},
      {"Cela est-il vrai ?", "est", 295, "Cela"},
      {"Cela est-il vrai ?", "est", 281, "il"},
      {"La petite porte grince.", "grince", 295, "porte"},
      {"La petite porte un chapeau.", "porte", 295, "petite"},
      {"La petite porte un chapeau.", "porte", 81, "chapeau"},
  };
  VerifieLiens(cas, "analyse_sujets_inverses", true);
}

// An initial before its name, inverted after a verb of saying, is that
// verb's subject as a name is: the statement before the comma keeps its
// attribute, and «dit» is no participle coordinated with it.
TEST(AnalyseSujetsInverses, InitialeEtSonNomApresVerbeDeParole) {
  VerifieLiens(
      {
          {"Elles sont prêtes, dit M. Dupont.", "dit", 295, "M."},
          {"Nous sommes prêts, dit J. Martin.", "dit", 295, "J."},
          {"Nous arriverons demain, dit M. Martin.", "dit", 295, "M."},
      },
      "sujet_initiale", true);
  VerifieTrouvees({
      {"Ils sont contents, dit M. Dupont.", {}},
      {"Elles sont prêtes, dit M. Dupont.", {}},
  });
}

}  // namespace
