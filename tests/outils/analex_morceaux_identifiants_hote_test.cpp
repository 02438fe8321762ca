// verbule corrige on the built dictionary: the pieces of paths, domains, file
// and command names, and the short words typed like a symbol with capitals of
// its own («at» for «aT»), are kept as typed (no case or spelling correction,
// at most an unknown word), while a lower-case proper noun in running text is
// still corrected.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lance_hote.h"

namespace {

struct Cas {
  const char* phrase;
  const char* mot;      // a word of the sentence
  const char* attendu;  // the detection expected on it, or null for none but an unknown word
};

TEST(MorceauxIdentifiants, GardesTelsQuelsSaufDansLeTexte) {
  const std::vector<Cas> cas = {
      {"Ainsi, tous les fichiers contenus dans /etc/apt/apt.conf.d/ sont lus.", "apt", nullptr},
      {"Une instance GitLab, du nom de salsa.debian.org, est utilisée.", "debian", nullptr},
      {"La base se trouve dans /var/lib/aide/aide.db chaque jour.", "db", nullptr},
      {"Les habitués d’apt-get sont nombreux.", "apt", nullptr},
      {"Le paquet pptp-linux est facile à configurer.", "-linux", nullptr},
      {"Le paquet pptp-linux est facile à configurer.", "configurer", nullptr},
      {"Le fichier sources.list est lu.", "list", nullptr},
      // No verb form is proposed for a piece of a command name.
      {"Ainsi, la commande x-window-manager invoque un gestionnaire.", "-manager", nullptr},
      {"Il est pris en charge par le programme debian-installer.", "-installer", nullptr},
      // A file extension: no correction, and no elision with the next word.
      {"C’est pourquoi le fichier .dsc dispose de deux champs.", "dsc", nullptr},
      {"Le fichier .te est le plus important.", "te est", nullptr},
      // Nor does the first piece of a command name at the start of a sentence take a capital.
      {"aa-genprof est un petit script.", "aa", nullptr},
      // A short symbol with capitals of its own is not a case correction of a word typed otherwise.
      {"Pour les tâches at, la commande est simple.", "at", nullptr},
      // Nor does a command named after a town, right after the noun that announces it.
      {"Les tâches sont démarrées sous la commande nice, qui réduit leur priorité.", "nice", nullptr},
      {"Lancez le programme nice avec l’option -n.", "nice", nullptr},
      // In running text the proper noun keeps its capital.
      {"Il travaille sous debian.", "debian", "Casse_MajusSurNP"},
      {"Je vais à paris demain.", "paris", "Casse_MajusSurNP"},
      {"La ville de nice est belle.", "nice", "Casse_MajusSurNP"},
      {"Il lance le programme à nice.", "nice", "Casse_MajusSurNP"},
  };
  for (const Cas& k : cas) {
    // The host (LanceHote) on the built data.
    int code = -1;
    const nlohmann::json r = CorrigeEnJSON(k.phrase, &code);
    ASSERT_EQ(code, 0) << k.phrase;
    std::string trouve;
    for (const auto& d : r["detections"])
      if (d["texte"] == k.mot) {
        const std::string nom = d["nom"];
        if (nom.rfind("Ortho_MotInconnu", 0) != 0) trouve = nom;
      }
    EXPECT_EQ(trouve, k.attendu ? k.attendu : "") << k.phrase;
  }
}

}  // namespace

// A shell variable glued after «$» and the command just before it are no
// unknown words; the same command word in running text is still respelt.
TEST(MorceauxIdentifiants, VariableDuShellEtSaCommande) {
  VerifieDetectionsUniques({
      {"Tapez echo $HOME dans le terminal.", "", "", ""},
      {"Affichez $PATH.", "", "", ""},
      {"La variable $HOME contient le dossier personnel.", "", "", ""},
      {"Le prix est de 5 $.", "", "", ""},
      {"Tapez la commande echo dans le terminal.", "Ortho_Accent", "echo", "écho"},
  });
}

// «experimental», the branch, is a name after a preposition or beside another
// branch name; as an adjective it is still «expérimental» without its accent.
TEST(MorceauxIdentifiants, BrancheExperimentalEtAdjectifSansAccent) {
  VerifieDetectionsUniques({
      {"Le paquet se trouve dans experimental tout en suivant unstable.", "", "", ""},
      {"Elle pourra cependant être ajoutée à experimental.", "", "", ""},
      {"Les envois dans unstable ou experimental utilisent ces noms.", "", "", ""},
      {"Les utilisateurs des paquets d'experimental sont prévenus.", "", "", ""},
      {"Il suffit de taper aptitude install paquet/experimental pour cela.", "Ortho_MotInconnu", "install", nullptr},
      {"Il n'y a rien d'experimental ici.", "Erreur_Accent", "experimental", "expérimental"},
      {"Un produit stable et experimental.", "Erreur_Accent", "experimental", "expérimental"},
      {"Le résultat reste experimental.", "Erreur_Accent", "experimental", "expérimental"},
      {"C'est un traitement experimental.", "Erreur_Accent", "experimental", "expérimental"},
      {"Experimental et coûteux, ce traitement reste rare.", "Erreur_Accent", "Experimental", "Expérimental"},
  });
}
