// The framework's language-neutral scanners, run through the French detector.
#include <gtest/gtest.h>

#include "formes_speciales_test_commun.h"
#include "verbule/formes_speciales_caracteres.h"

using namespace test_formes;

namespace {

// Runs one pass by its number on each short text and compares the form found at a boundary, 0
// unless a fourth value gives another, with the expected text; an empty expectation is a refusal.
// Accepted texts stand beside close refused ones, so the pair shows where a rule stops. Pass 43
// takes most of the rows because it judges paths, file names and options by their context: the
// word before, the extension, the letter case. The address test is also called directly, without
// the detector.
TEST(FormesSpecialesPlateforme, Scanneurs) {
  // Values are checked as well as shapes: «32/10/2024», «25h» and «12:60» fail, and a date must
  // repeat its separator, so «12/10-2024» fails. A sentence point after an address or a path stays
  // outside the form. In pass 43, «load.value» is refused alone and accepted after «la commande»,
  // whereas the three parts of «lxc.start.order» need no such word. A slash between ordinary words
  // is no path («et/ou»), but capitals such as «NT/2000» or a known extension as in «src/main.c»
  // make one. An option needs a blank or the start of the text before it.
  VerifieCas({
      {"01 23 45 67 89", 2, "01 23 45 67 89"},
      {"+33 1 23 45 67 89", 2, "+33 1 23 45 67 89"},
      {"01.23.45.67.89", 2, "01.23.45.67.89"},
      {"01 23 45 67", 2, ""},
      {"12/10/2024", 3, "12/10/2024"},
      {"1.2.24", 3, "1.2.24"},
      {"32/10/2024", 3, ""},
      {"12/13/2024", 3, ""},
      {"12/10-2024", 3, ""},
      {"5'10\"", 4, "5'10\""},
      {"14h30", 6, "14h30"},
      {"8 h 05", 6, "8 h 05"},
      {"14h", 6, "14h"},
      {"25h", 6, ""},
      {"14h30x", 6, ""},
      {"12:30:15", 7, "12:30:15"},
      {"12:30", 7, ""},
      {"12:30", 8, "12:30"},
      {"12:60", 8, ""},
      {"J. Dupont", 9, "J."},
      {"J. dupont", 9, ""},
      {":-)", 10, ":-)"},
      {";)", 10, ";)"},
      {":)x", 10, ""},
      {"45\u00B030\u2032N", 11, "45\u00B030\u2032N"},
      {"45\u00B0 N", 11, ""},
      {"45\u00B0", 11, ""},
      {"M. Dupont", 12, "M."},
      {"(514) 555-1234", 13, "(514) 555-1234"},
      {"514-555-1234", 13, "514-555-1234"},
      {"1-800-555-1234", 14, "1-800-555-1234"},
      {"1-800-FLEURS", 15, "1-800-FLEURS"},
      {"- liste", 16, "-"},
      {"\u2022 liste", 16, "\u2022"},
      {"-liste", 16, ""},
      {"jean.dupont@exemple.fr", 18, "jean.dupont@exemple.fr"},
      {"a@b", 18, ""},
      {"www.exemple.fr/page.", 20, "www.exemple.fr/page"},
      {"https://x.org", 20, "https://x.org"},
      {"http://localhost", 20, ""},
      {"#motcl\u00E9", 21, "#motcl\u00E9"},
      {"#1", 21, ""},
      {"#debian-devel-fr pour", 21, "#debian-devel-fr"},
      {"#motcl\u00E9- et", 21, "#motcl\u00E9"},
      {"@jean", 22, "@jean"},
      {"75001", 24, "75001"},
      {"00123", 24, ""},
      {"750012", 24, ""},
      {"C:\\dossier\\f.txt.", 43, "C:\\dossier\\f.txt"},
      {"/etc/apt/sources.list.", 43, "/etc/apt/sources.list"},
      {"~/.profil", 43, "~/.profil"},
      {"~jean/notes.txt", 43, "~jean/notes.txt"},
      {"/usr/local/", 43, "/usr/local/"},
      {"GNU/Linux", 43, ""},
      {"/ 2", 43, ""},
      // File names without a folder: a known extension, a pattern, a search term.
      {"file.old est", 43, "file.old"},
      {"NEWS.Debian r\u00E9el", 43, "NEWS.Debian"},
      {"sources.list.d.", 43, "sources.list.d"},
      {"config.sub et", 43, "config.sub"},
      {"configure.ac et", 43, "configure.ac"},
      {"aclocal.m4.", 43, "aclocal.m4"},
      {"et .changes avec", 43, ".changes", 3},
      {"*.desktop sont", 43, "*.desktop"},
      {"?widen.", 43, "?widen"},
      {"une extension .gz d\u00E9note", 43, ".gz", 14},
      {"le fichier .htaccess contient", 43, ".htaccess", 11},
      {"le r\u00E9pertoire .d est", 43, ".d", 14},
      {"les fichiers .changes cr\u00E9\u00E9s", 43, ".changes", 13},
      {"fin .il", 43, "", 4},
      {"un fichier. te voil\u00E0", 43, "", 11},
      {"le r\u00E9pertoire incoming/, le", 43, "incoming/", 14},
      {"debian-installer/binary-architecture.", 43, "debian-installer/binary-architecture"},
      {"src/main.c", 43, "src/main.c"},
      {"et/ou", 43, ""},
      {"km/h", 43, ""},
      {"CD-ROM/DVD", 43, "CD-ROM/DVD"},
      // Names in capitals join a path; a name of both cases does not.
      {"NT/2000 et", 43, "NT/2000"},
      {"MM/DD hh", 43, "MM/DD"},
      {"dm-crypt/LUKS.", 43, "dm-crypt/LUKS"},
      {"DEFAULT_A/DEFAULT_B", 43, "DEFAULT_A/DEFAULT_B"},
      {"A/b", 43, ""},
      {"Entree/Sortie", 43, ""},
      {"GOsa/LDAP", 43, ""},
      {"debian.org", 43, "debian.org"},
      {"fr.pool.ntp.org pour", 43, "fr.pool.ntp.org"},
      {"fini.Il", 43, ""},
      {"fini.h'", 43, ""},
      {"etc.)", 43, ""},
      {"x?widen", 43, "", 1},
      // Dotted names without a known extension: three parts, or announced.
      {"lxc.start.order.", 43, "lxc.start.order"},
      {"paquet.cron.d dont", 43, "paquet.cron.d"},
      {"l'option mkfs.vfat(8)", 43, "mkfs.vfat", 9},
      {"la commande load.value", 43, "load.value", 12},
      {"load.value 0", 43, ""},
      {"la commande suivante.Ensuite", 43, "", 12},
      {"fini.Il.Elle", 43, ""},
      // Wildcards inside paths.
      {"/etc/kernel/*.d/ et", 43, "/etc/kernel/*.d/"},
      {"arch/configs/*_defconfig et", 43, "arch/configs/*_defconfig"},
      // Command-line options after a blank.
      {"l'option -R, effectuant", 43, "-R", 9},
      {"rpm -V.", 43, "-V", 4},
      {"ls -al /tmp", 43, "-al", 3},
      {"ces pommes -ci.", 43, "", 11},
      {"une option --compare-versions utilisable", 43, "--compare-versions", 11},
      {"-Oui", 43, ""},
      {"il est -disons- parti", 43, "", 7},
      {"un - tiret", 43, "", 3},
      {"x -2", 43, "", 2},
      {"x --a", 43, "", 2},
      {"x -a-b", 43, "", 2},
      {"?ab", 43, ""},
      {"*", 43, ""},
      {"~~", 43, ""},
      {"___", 45, "___"},
      {"_", 45, ""},
      {"\u00A9", 47, "\u00A9"},
      {"\u20AC", 47, "\u20AC"},
      {"a", 47, ""},
  });
  // The last pass skips blanks, digits and end-of-sentence signs.
  const kdt::ChaineN texte("! ? . \u2026 1");
  // The whole list must be empty, not just one offset: this pass lists © and € above but must
  // leave these signs alone at each boundary.
  EXPECT_TRUE(Detecte(texte, {47}).empty());
}

// The string as a whole must be the address. A final point or an inner space gives false, so a
// caller has to cut the address out of its sentence first.
TEST(FormesSpecialesPlateforme, ChaineEstUneAdresseElectronique) {
  // The domain needs a dot, which «a@b» lacks, and no empty part, which refuses «exemple..fr». The
  // part before the at sign may hold points, underscores and plus signs but cannot be empty or
  // begin with a point. An empty string is simply false.
  const std::pair<const char*, bool> cas[] = {
      {"jean.dupont@exemple.fr", true},
      {"j_d+x@mail.exemple.org", true},
      {"a@b", false},
      {"jean.dupont@exemple.fr.", false},
      {"jean dupont@exemple.fr", false},
      {"@exemple.fr", false},
      {"jean@", false},
      {".jean@exemple.fr", false},
      {"jean@exemple..fr", false},
      {"", false},
  };
  for (const auto& [texte, attendu] : cas)
    EXPECT_EQ(chaineling::ChaineEstUneAdresseElectronique(kdt::ChaineN(texte)), attendu) << texte;
}

}  // namespace
