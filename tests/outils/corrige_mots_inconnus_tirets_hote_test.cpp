// verbule corrige --json on the built dictionary: an unknown part of a
// hyphenated word is reported with the whole word, at the word's offsets,
// once (a proper name whose two parts are unknown raises one finding); an
// option after a blank keeps its hyphen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lance_hote.h"

namespace {

// The UTF-16 length of a UTF-8 text of the basic plane.
int LongueurUtf16(const std::string& texte) {
  int n = 0;
  for (const char c : texte) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

TEST(CorrigeMotsInconnusTirets, SignalesEntiersAvecLeursPositions) {
  struct Cas {
    const char* phrase;
    std::vector<std::string> textes;  // the unknown-word findings, in order
    int debut;                        // UTF-16 offset of the first one
  };
  const Cas cas[] = {
      // A known first part («git»), an unknown last one.
      {"git-buildpackage peut être configuré dans ~/.gbp.conf.", {"git-buildpackage"}, 0},
      {"Cette section est donc utile aussi aux non-DD.", {"non-DD"}, 39},
      // Both parts unknown: one finding for the compound name.
      {"Maintenant, elle est maintenue par Javier Fernández-Sanguino Peña.", {"Fernández-Sanguino", "Peña"}, 42},
      // Three parts, the unknown one inside: the word is told to its end.
      {"Il a mis le fichier truc-machin-bidulx là.", {"truc-machin-bidulx"}, 20},
      {"Ainsi, la commande x-window-manager invoque un gestionnaire de fenêtres.", {"x-window-manager"}, 19},
      {"Les paquets openssh-blacklist et openssh-blacklist-extra sont là.",
       {"openssh-blacklist", "openssh-blacklist-extra"},
       12},
      // A hyphen after a blank opens a command option: it stays in the word («ls» is known).
      {"On lance souvent la commande ls -tupan ici.", {"-tupan"}, 32},
      // Wholly unknown, as before.
      {"Pour la commande dpkg-buildpackage :", {"dpkg-buildpackage"}, 17},
      // Unknown words typed in lower case are names of their own: they join
      // no neighbour into one name.
      {"On démarre avec la commande pon dsl-provider.", {"pon", "dsl-provider"}, 28},
      {"Les outils sont dans IPv6 ping6.", {"ping6"}, 26},
      // «Saint-» before a known proper noun names a place or a feast; before an unknown one, the word is unknown.
      {"Nous avons visité la chapelle Saint-Roch.", {}, 0},
      {"La fête de la Sainte-Odile est en décembre.", {}, 0},
      {"Il habite à Saint-Xyzwq.", {"Saint-Xyzwq"}, 12},
  };
  const auto r = DetectionsDesPhrases(cas, {"Ortho_MotInconnu"});
  ASSERT_EQ(r.size(), std::size(cas));
  for (std::size_t i = 0; i < r.size(); ++i) {
    EXPECT_EQ(TextesDetectes(r[i]), cas[i].textes) << cas[i].phrase;
    if (!r[i].empty()) {
      EXPECT_EQ(r[i][0].debut, cas[i].debut) << cas[i].phrase;
      EXPECT_EQ(r[i][0].fin - r[i][0].debut, LongueurUtf16(cas[i].textes[0])) << cas[i].phrase;
    }
  }
}

// A lower-case part after the hyphen of a name is not a roman numeral apposed
// to it («debian-cd»): no spacing finding between the two.
TEST(CorrigeMotsInconnusTirets, MinusculesApresTiretSansNumeralAppose) {
  const auto r = DetectionsHoteParParagraphe({"C'est précisément le rôle de debian-cd."}, {"CM_ApposNumEspRequise"});
  ASSERT_EQ(r.size(), 1u);
  EXPECT_TRUE(r[0].empty());
}

}  // namespace
