// verbule analyse and corrige on the built dictionary: the slash between two
// words, the identifier that keeps its slash, and a sign after a word that
// no look-up reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyse_phrases_hote.h"

namespace {

// The slash joins the words on its two sides («unit l’élément de gauche à
// celui de droite»): these sentences fell back while «/» had no reading of
// a typographic sign.
TEST(AnalyseBarreOblique, JointDeuxMots) {
  const std::vector<CasLien> cas = {
      {"Il vend des CD/DVD.", "DVD", 288, "/"},
      {"Elle est aussi disponible sous forme de CD-ROM/DVD.", "DVD", 288, "/"},
      {"Debian GNU/Linux est une distribution Linux.", "Linux", 288, "/"},
      {"Il aime Paris/Lyon.", "Lyon", 288, "/"},
      {"Il roule à 50 km/h.", "h", 288, "/"},
  };
  VerifieLiens(cas, "analyse_barre_oblique", true);
}

// Without a word of its own on each side (the presumed reading of an unknown
// word), the identifier stays whole: no unknown word, no decimal
// separator flagged inside it.
TEST(AnalyseBarreOblique, IdentifiantGardeSaBarre) {
  const std::vector<CasLien> cas = {
      {"Le protocole SPDY/1.0 date de 1996.", nullptr, 288, "/"},
      {"Ils sont dans un répertoire debian-installer/binary-architecture.", nullptr, 288, "/"},
  };
  VerifieLiens(cas, "analyse_identifiant_barre", true);
  for (const auto& d : DetectionsHoteParParagraphe({cas[0].phrase, cas[1].phrase}))
    EXPECT_TRUE(d.empty()) << d.front().nom << " «" << d.front().texte << "»";
}

// A known word before the slash with no word of its own after it («pool/»,
// «apt-get/binary-architecture»): the sign and the identifier do not stand
// for that second word, and the identifier stays whole.
TEST(AnalyseBarreOblique, IdentifiantApresUnMotConnu) {
  const std::vector<CasLien> cas = {
      {"Le répertoire racine contient deux répertoires : dists/ et pool/.", nullptr, 288, "/"},
      {"Le répertoire contient pool/ et dists/ ici.", nullptr, 288, "/"},
      {"Ils sont dans un répertoire apt-get/binary-architecture.", nullptr, 288, "/"},
  };
  VerifieLiens(cas, "analyse_identifiant_mot_connu", true);
  for (const auto& d : DetectionsHoteParParagraphe({cas[0].phrase, cas[1].phrase, cas[2].phrase}))
    EXPECT_TRUE(d.empty()) << d.front().nom << " «" << d.front().texte << "»";
}

// A version glued by a slash to a noun («HTTP/1.0») is set beside the noun:
// it determines no noun after it, so nothing asks that noun to agree with it.
TEST(AnalyseBarreOblique, VersionApposeeAuNom) {
  const std::vector<CasLien> cas = {
      {"Le protocole HTTP/1.0 date de 1996.", "HTTP", 290, "1.0"},
      {"Le protocole FTP/2.0 date de 1996.", "FTP", 290, "2.0"},
      {"Le protocole FTP/2.0 date de 1996.", "date", 295, "protocole"},
  };
  VerifieLiens(cas, "analyse_version_barre", true);
  for (const auto& d : DetectionsHoteParParagraphe({cas[0].phrase, cas[1].phrase}))
    EXPECT_TRUE(d.empty()) << d.front().nom << " «" << d.front().texte << "»";
}

// A word with a letter foreign to French («ñ», «ř», «ł») gets no look-up
// reading; the period or comma after it is still read as punctuation.
TEST(AnalyseBarreOblique, SigneApresMotEtranger) {
  const std::vector<CasLien> cas = {
      {"Il voit Peña.", "voit", 238, "."},
      {"Maintenant, elle est maintenue par Javier Fernández-Sanguino Peña.", "maintenue", 238, "."},
      {"Il écoute Dvořák.", "écoute", 238, "."},
      {"Il parle avec Muñoz, puis il part.", "part", 322, ","},
  };
  VerifieLiens(cas, "analyse_signe_apres_mot_etranger", true);
}

}  // namespace
