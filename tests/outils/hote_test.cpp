// The host program, run as a user runs it.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

#include <string>

#include "commun/chemins_test.h"
#include "lance_hote.h"

namespace {

// Runs the host through a shell and judges it by its exit code and its output, with standard error
// merged in. The codes told apart are 0 for success, 1 for a data folder or module that cannot be
// used, 2 for a usage error and 3 for an engine that is not ready. The readiness test builds a
// scratch data folder of links to the built files, spoils one thing in it, and expects the output
// to name the cause.
struct Resultat {
  int code;
  std::string sortie;
};

Resultat Lance(const std::string& arguments) {
  const SortieHote r = LanceHote(arguments);
  return {r.code, r.sortie};
}

TEST(Hote, VersionEtEtat) {
  auto v = Lance("version");
  EXPECT_EQ(v.code, 0);
  // Exact equality on merged output: a stray diagnostic on standard error fails this too.
  EXPECT_EQ(v.sortie, "201394359\n");
  auto e = Lance(std::string("--donnees ") + kDonneesConstruites + " etat");
  EXPECT_EQ(e.code, 0) << e.sortie;
  EXPECT_NE(e.sortie.find("prêt (code 0)"), std::string::npos) << e.sortie;
}

TEST(Hote, ErreursClaires) {
  struct Cas {
    const char* arguments;
    int code;
    const char* message;
  } cas[] = {
      {"--donnees /chemin/absent etat", 1, "dossier de données introuvable"},
      {"--module /chemin/absent.so version", 1, "impossible de charger le module"},
      {"--module /bin/true version", 1, "impossible de charger le module"},
      {"commande-inconnue", 2, "commande inconnue"},
      {"", 2, "usage"},
      {"--donnees", 2, "usage"},
  };
  for (const auto& c : cas) {
    auto r = Lance(c.arguments);
    EXPECT_EQ(r.code, c.code) << c.arguments << "\n" << r.sortie;
    EXPECT_NE(r.sortie.find(c.message), std::string::npos) << c.arguments << "\n" << r.sortie;
  }
}

// Invalid UTF-8 is read as U+FFFD, said on stderr, and never decodes to
// a character: an overlong «.» makes no decimal number.
TEST(Hote, TexteMalForme) {
  // The shell's printf turns the octal escapes into bytes C0 AE, a two-byte overlong form of «.»
  // (2E). An octal escape takes at most three digits, so the final 5 stays a plain digit and the
  // argument is «1», the two bytes, «5».
  auto r = Lance("formes \"$(printf '1\\300\\2565')\"");
  EXPECT_EQ(r.code, 0) << r.sortie;
  EXPECT_NE(r.sortie.find("texte mal formé"), std::string::npos) << r.sortie;
  EXPECT_EQ(r.sortie.find("1.5"), std::string::npos) << r.sortie;
  // The well-formed counterpart shows that the warning depends on the bytes, and that «1.5» does
  // appear in the output when it is really typed.
  r = Lance("formes 1.5");
  EXPECT_EQ(r.sortie.find("mal formé"), std::string::npos) << r.sortie;
  EXPECT_NE(r.sortie.find("« 1.5 »"), std::string::npos) << r.sortie;
}

// Readiness needs the main dictionary, then the models: each missing or
// unreadable file gives «non prêt» and its name.
TEST(Hote, NonPretSansDictionnaireNiModele) {
  // The process id keeps test processes running at once out of each other's folder.
  const std::string dossier = testing::TempDir() + "/hote-non-pret-" + std::to_string(getpid());
  // The folder holds a copied dictionary file: removed whatever the outcome.
  struct Nettoyage {
    const std::string& dossier;
    // remove_all deletes the symbolic links themselves without following them, so the built data
    // stays intact.
    ~Nettoyage() { std::filesystem::remove_all(dossier); }
  } nettoyage{dossier};
  const std::string dicos = dossier + "/Dicos";
  const std::string construits = std::string(kDonneesConstruites) + "/Dicos";
  struct Cas {
    const char* nom;
    const char* prepare;  // run in Dicos/ after the built files were linked there
    const char* attendu;
  } cas[] = {
      {"dictionnaire absent", "rm -f DicoFR.*", "non prêt (code 402)"},
      {"un dossier à sa place", "rm DicoFR.JetonsMots.vam && mkdir DicoFR.JetonsMots.vam", "DicoFR.JetonsMots.vam"},
      {"une boucle de liens", "rm DicoFR.Phonetique.vdi && ln -s DicoFR.Phonetique.vdi DicoFR.Phonetique.vdi",
       "DicoFR.Phonetique.vdi"},
      {"/dev/zero", "rm DicoFR.DefEtLoc.vdi && ln -s /dev/zero DicoFR.DefEtLoc.vdi", "DicoFR.DefEtLoc.vdi"},
      {"modèle absent", "rm ModeleDeLangue.vml", "non prêt (code 403)"},
  };
  for (const Cas& c : cas) {
    // Starting from an empty folder each time keeps one row's damage out of the next. The && chain
    // makes any failed step fail the whole preparation, and rm in Dicos/ removes a link, not the
    // built file behind it.
    const std::string prepare = "rm -rf " + dossier + " && mkdir -p " + dicos + " " + dossier + "/Communes && ln -s " +
                                construits + "/* " + dicos + "/ && cd " + dicos + " && " + c.prepare;
    ASSERT_EQ(std::system(prepare.c_str()), 0) << c.nom;
    auto r = Lance("--donnees " + dossier + " etat");
    EXPECT_EQ(r.code, 3) << c.nom << "\n" << r.sortie;
    EXPECT_NE(r.sortie.find("non prêt"), std::string::npos) << c.nom << "\n" << r.sortie;
    EXPECT_NE(r.sortie.find(c.attendu), std::string::npos) << c.nom << "\n" << r.sortie;
  }
  // A flipped bit in any file of the main dictionary.
  for (const char* nom :
       {"DicoFR.PropALaFrappe.vam", "DicoFR.Anagrammes.vam", "DicoFR.RechercheAvancee.vdi", "DicoFR.Phonetique.vdi",
        "DicoFR.DefEtLoc.vdi", "DicoFR.JetonsMots.vam", "DicoFR.FormePourNoForme.vdi"}) {
    // --remove-destination replaces the link with a real copy; writing through the link would
    // alter the built data. The script then flips one bit of the middle byte (0x41 would become
    // 0x45), leaving the file's size unchanged.
    const std::string prepare = "rm -rf " + dossier + " && mkdir -p " + dicos + " " + dossier + "/Communes && ln -s " +
                                construits + "/* " + dicos + "/ && cd " + dicos + " && cp --remove-destination " +
                                construits + "/" + nom +
                                " . && python3 -c \"import sys; f = open(sys.argv[1], 'r+b'); "
                                "d = bytearray(f.read()); d[len(d) // 2] ^= 4; f.seek(0); f.write(d)\" " +
                                nom;
    ASSERT_EQ(std::system(prepare.c_str()), 0) << nom;
    auto r = Lance("--donnees " + dossier + " etat");
    EXPECT_EQ(r.code, 3) << nom << "\n" << r.sortie;
    EXPECT_NE(r.sortie.find("non prêt (code 402)"), std::string::npos) << nom << "\n" << r.sortie;
    EXPECT_NE(r.sortie.find(nom), std::string::npos) << nom << "\n" << r.sortie;
  }
  // Without VERBULE_JOURNAL the reason still reaches the user.
  auto r =
      Lance("version >/dev/null; env -u VERBULE_JOURNAL " + std::string(kHote) + " --donnees " + dossier + " etat");
  // Lance puts the host's path first, so «version» uses up that prefix with its output discarded,
  // and the command after the semicolon is the one examined. The folder still holds the last loop
  // round's damage, hence this file name.
  EXPECT_NE(r.sortie.find("DicoFR.FormePourNoForme.vdi"), std::string::npos) << r.sortie;
}

}  // namespace
