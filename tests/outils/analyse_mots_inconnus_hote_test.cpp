// verbule analyse --json on the built dictionary: an unknown word in lower
// case (a command or product name) stands as a subject or an object without
// a determiner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyse_phrases_hote.h"

namespace {

TEST(AnalyseMotsInconnus, NomDeCommandeSujetOuObjet) {
  const std::vector<CasLien> cas = {
      {"dpkg gère les paquets.", "gère", 295, "dpkg"},
      {"noauto désactive le montage automatique.", "désactive", 295, "noauto"},
      {"Il utilise dpkg.", "utilise", 81, "dpkg"},
      {"Il installe debclean.", "installe", 81, "debclean"},
      // Shaped like a verb form («ldapvir», «uupdater»), or respelt into a
      // dictionary word at the start of the sentence («buildd», «build»).
      {"Attention : ldapvi est un outil très puissant.", "est", 295, "ldapvi"},
      {"Il lance ldapvi.", "lance", 81, "ldapvi"},
      {"uupdate crée une nouvelle révision du paquet.", "crée", 295, "uupdate"},
      {"buildd est l'abréviation de build daemon.", "est", 295, "buildd"},
      // Respelt inside the sentence where a command name comes: after a
      // noun that announces it, after another name, or with a digit.
      {"Il suffit d'exécuter la commande atrm.", "commande", 209, "atrm"},
      {"Les directives Allow from et Deny from contrôlent l'accès.", "Allow", 212, "from"},
      {"Il faut installer paquet1.", "installer", 81, "paquet1"},
      // Its argument, a bare noun, or another name after a word read as a
      // proper noun through its case alone.
      {"Il tape sudo commande.", "sudo", 40, "commande"},
      {"Il faut utiliser apt install.", "apt", 212, "install"},
      {"Contrairement à dpkg, apt résout les dépendances.", "résout", 295, "apt"},
      {"Il veut employer apt ou aptitude.", "employer", 81, "aptitude"},
      // After its command, the argument («aptitude why paquet», «apt install paquet»).
      {"On peut employer aptitude why paquet.", "aptitude", 40, "paquet"},
      {"Il faut utiliser apt install paquet.", "apt", 40, "paquet"},
      {"Lancez apt-get dist-upgrade pour forcer l'installation.", "apt-get", 40, "upgrade"},
      // A respelt word before an unknown or respelt name is its command
      // («make uninstall», «make install»); a name coordinated to a name.
      {"Parfois, make uninstall peut être utilisé pour retirer tous les fichiers installés.", "make", 212, "uninstall"},
      {"Il suffit de lancer make install.", "make", 212, "install"},
      {"Il crée une liste de dépendances vers Perl ou perlapi.", "dépendances", 92, "perlapi"},
      // Lower-case names joined by hyphens are one name.
      {"L'outil gnome-system-monitor est similaire à top.", "outil", 209, "gnome-system-monitor"},
      {"Ainsi, la commande x-window-manager invoque un gestionnaire.", "commande", 209, "x-window-manager"},
      {"La solution était module-assistant.", "était", 50, "module-assistant"},
      // Capitalised parts joined by hyphens are one name, though the first is a word.
      {"Le champ Build-Depends-Indep peut être ajouté.", "champ", 209, "Build-Depends-Indep"},
      {"Le champ Package-Status-Format règle l'affichage.", "champ", 209, "Package-Status-Format"},
      {"Jean-Kevin est arrivé en retard.", "arrivé", 295, "Jean-Kevin"},
      // Further on in technical prose: after a preposition, once a verb
      // announced a command or a path was named.
      {"Compilez pour sparc.", "Compilez", 62, "sparc"},
      {"Exécutez ./configure puis make.", "configure", 81, "make"},
      // Glued to its manual section, a name is read whole with it even where
      // a word spells it («col», «page ls» read as «pagels»).
      {"Voir col(1) pour les détails.", "Voir", 81, "col(1)"},
      {"Consultez la page ls(1).", "page", 45, "ls(1)"},
      {"recode(1) peut aussi être utile.", "peut", 295, "recode(1)"},
      {"Il exécute dpkg-reconfigure(8).", "exécute", 81, "dpkg-reconfigure(8)"},
      {"im-config(8) se comporte différemment.", "comporte", 295, "im-config(8)"},
      // Tools of ours in lower case, beside a verb form («git») or alone («make»).
      {"Il utilise git.", "utilise", 81, "git"},
      {"Le dépôt git est propre.", "dépôt", 209, "git"},
      {"Lancez make.", "Lancez", 81, "make"},
      {"Tapez ls dans le terminal.", "Tapez", 81, "ls"},
      {"Lisez perl ou perlapi.", "Lisez", 81, "perlapi"},
      // A word after such a tool is its subcommand though the dictionary
      // knows it («clone»); «cd» is a command beside the noun.
      {"Clonez le dépôt avec git clone.", "git", 212, "clone"},
      {"Il lance cd.", "lance", 81, "cd"},
      // A brand's inner capital keeps its letters («phone»).
      {"Mon iPhone est cassé.", "cassé", 295, "iPhone"},
  };
  VerifieLiens(cas, "analyse_mots_inconnus", true);
}

}  // namespace

// Such a name keeps its own dependants: an apposed number, a preposition.
TEST(AnalyseMotsInconnus, NomDeCommandeAvecSesDependants) {
  const std::vector<CasLien> cas = {
      {"Pour plus d'informations, veuillez consulter debdiff 1.", "debdiff", 45, "1"},
      {"Voici un exemple de fichier crontab(5).", "fichier", 45, "crontab(5)"},
      {"Ceux-ci sont remplacés par des targets sous systemd.", "systemd", 244, "sous"},
  };
  VerifieLiens(cas, "analyse_mots_inconnus_dependants", true);
}

// After a determiner the unknown word is a noun heading its group: its
// proper-noun reading does not hold the noun back to a later stage.
TEST(AnalyseMotsInconnus, NomApresDeterminantDesLaPremiereEtape) {
  const std::vector<std::string> phrases = {"c'est le setup du BIOS qui permet de le configurer.",
                                            "Il règle le setup."};
  const auto r = AnalysePhrasesEnJson(phrases, "analyse_nom_apres_determinant");
  ASSERT_EQ(r.hote.code, 0) << r.hote.sortie;
  ASSERT_EQ(r.segments.size(), phrases.size());
  for (std::size_t i = 0; i < phrases.size(); ++i) {
    const auto& j = r.segments[i];
    EXPECT_EQ(j["etape"].get<int>(), 0) << phrases[i];
    EXPECT_FALSE(j["secours"].get<bool>()) << phrases[i];
    EXPECT_TRUE(ALien(j["arbre"], "setup", 122, "le")) << phrases[i] << "\n" << j["arbre"].dump();
  }
}
