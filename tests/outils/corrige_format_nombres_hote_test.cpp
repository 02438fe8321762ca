// Numbers written in digits against the user's number-format settings, as
// `verbule corrige` reports them: the detection, its suggestion, and nothing
// on a number already written as the settings ask.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "commun/chemins_test.h"
#include "lance_hote.h"

namespace {

struct Trouvee {
  std::string nom, texte, suggestion;
};

// The number-format findings of one sentence under the settings `mets`
// (each «cle=valeur», the key without its «reglages.typographie.nombres.»).
std::vector<Trouvee> Nombres(const std::string& phrase, const std::vector<std::string>& mets = {}) {
  std::string arguments = std::string("--donnees ") + kDonneesConstruites + " corrige --json --temps-illimite";
  for (const std::string& m : mets) arguments += " --mets reglages.typographie.nombres." + m;
  const SortieHote s = LanceHoteAvecEntree(arguments + " -", phrase + "\n");
  EXPECT_EQ(s.code, 0) << s.erreurs;
  std::vector<Trouvee> r;
  std::istringstream lignes(s.sortie);
  for (std::string ligne; std::getline(lignes, ligne);) {
    const nlohmann::json o = nlohmann::json::parse(ligne, nullptr, false);
    if (!o.is_object()) continue;
    for (const auto& d : o["detections"]) {
      const std::string nom = d["nom"];
      if (!nom.starts_with("Typo_Nombres_")) continue;
      const auto& sug = d["suggestions"];
      r.push_back({nom, d["texte"], sug.empty() ? std::string() : sug[0].get<std::string>()});
    }
  }
  return r;
}

TEST(FormatNombresHote, SelonLesReglages) {
  // The host's controller allows neither the fine nor the non-breaking
  // space: a blank separator is written U+0020.
  const struct {
    const char* phrase;
    std::vector<std::string> mets;
    const char* nom;  // nullptr: no finding
    const char* texte;
    const char* suggestion;
  } cas[] = {
      {"Il y a 12000 personnes.", {}, "Typo_Nombres_Triades", "12000", "12 000"},
      {"La ville compte 1234567 habitants.", {}, "Typo_Nombres_Triades", "1234567", "1 234 567"},
      // A quantity presented after its noun and a colon keeps its finding.
      {"Population : 12345", {}, "Typo_Nombres_Triades", "12345", "12 345"},
      {"Sa population : 12345", {}, "Typo_Nombres_Triades", "12345", "12 345"},
      // Checked in a sentence without a real parse too.
      {"Le le de 12000 chat chat de sur.", {}, "Typo_Nombres_Triades", "12000", "12 000"},
      {"Il y a 12 000 personnes.", {}, nullptr, nullptr, nullptr},
      {"Il y a 12000 personnes.", {"triades=1"}, "Typo_Nombres_Triades", "12000", "12,000"},
      {"Il y a 12000 personnes.", {"separateursTriades=false"}, nullptr, nullptr, nullptr},
      // Four digits get a separator only under their own setting.
      {"Il y a 1500 personnes.", {}, nullptr, nullptr, nullptr},
      {"Il y a 1500 personnes.", {"triades4Chiffres=true"}, "Typo_Nombres_Triades", "1500", "1 500"},
      // A four-digit number below 3000, subject of a singular verb, reads as a year.
      {"2500 suffit.", {"triades4Chiffres=true"}, nullptr, nullptr, nullptr},
      {"3500 suffit.", {"triades4Chiffres=true"}, "Typo_Nombres_Triades", "3500", "3 500"},
      {"2500 suffisent.", {"triades4Chiffres=true"}, "Typo_Nombres_Triades", "2500", "2 500"},
      {"Il pèse 3.5 kilos.", {}, "Typo_Nombres_SepDecimales", "3.5", "3,5"},
      {"Il pèse 3,5 kilos.", {"decimales=1"}, "Typo_Nombres_SepDecimales", "3,5", "3.5"},
      {"Il pèse 3.5 kilos.", {"separateursDecimales=false"}, nullptr, nullptr, nullptr},
      {"Il pèse 3,14159 kilos.", {}, "Typo_Nombres_Triades", "3,14159", "3,141 59"},
      {"Il pèse 3,14159 kilos.", {"triadesFraction=false"}, nullptr, nullptr, nullptr},
      // The period asked for triads is already the decimal separator here.
      {"Il pèse 12000.5 kilos.",
       {"separateursDecimales=false", "triades=2"},
       "Typo_Nombres_ReglagesIncompatibles",
       "12000.5",
       ""},
  };
  for (const auto& c : cas) {
    std::string reglages;
    for (const std::string& m : c.mets) reglages += " " + m;
    const std::vector<Trouvee> v = Nombres(c.phrase, c.mets);
    if (!c.nom) {
      EXPECT_TRUE(v.empty()) << c.phrase << reglages << " : " << v[0].nom;
      continue;
    }
    ASSERT_EQ(v.size(), 1u) << c.phrase << reglages;
    EXPECT_EQ(v[0].nom, c.nom) << c.phrase << reglages;
    EXPECT_EQ(v[0].texte, c.texte) << c.phrase << reglages;
    EXPECT_EQ(v[0].suggestion, c.suggestion) << c.phrase << reglages;
  }
}

// Numbers of technical texts that are not quantities: versions (also glued
// to their protocol by a slash, before a noun reading), section numbers,
// years, ports and addresses are left as typed.
TEST(FormatNombresHote, RienSurLesNombresQuiNeSontPasDesQuantites) {
  for (const char* phrase :
       {"Voir la Section 14.2 du manuel.", "Il installe la version 1.0 du paquet.", "Il est né en 2003.",
        "Le serveur écoute sur le port 8000.", "Son adresse IP est 213.244.11.247.",
        "Les processus n°4 521 et n°4 522 se terminent.", "La norme ISO-8859-15 est ancienne.",
        "Consultez la référence du Développeur Debian, 5.6.",
        "Le protocole IP/1.0 date de 1996.",
        // A reference or a number presented after its noun and a colon.
        "Réf. : 12345", "Réf : 12345", "Numéro : 12345", "Votre réf. : 12345", "N° : 12345"})
    EXPECT_TRUE(Nombres(phrase).empty()) << phrase << " : " << Nombres(phrase)[0].nom;
}

}  // namespace

namespace {

// A degree sign glued to a number is the number's, and the capital after it a
// temperature scale: no alert on «C», and the sentence parses.
TEST(FormatNombresHote, DegresColles) {
  VerifieTrouvees({{"Il fait 25°C.", {}},
                   {"L’eau bout à 100°C.", {}},
                   {"Le four chauffe à 200°C pendant une heure.", {}},
                   {"Un angle de 45° suffit.", {}}});
}

}  // namespace
