// The sentence-wide flag byte the per-position checks fill for the parser's
// rules: each analysis starts it empty, so what an earlier segment held
// never reaches the next one.
#include "analex_test_commun.h"

namespace {

struct RelaisAvecDrapeaux : RelaisAnalyseurSimple {
  std::uint8_t drapeaux = 0;
  std::uint8_t* DonneDrapeauxLexicaux(ContexteAnalyse*) override { return &drapeaux; }
};

TEST(DrapeauxDePhrase, VidesAuDebutDeChaqueAnalyse) {
  DicoAnalexTest dico(AvecFormesDeBase({{"plus", 70, "", 36}}));
  RelaisAvecDrapeaux relais;
  struct Cas {
    const char* texte;
    std::uint8_t attendu;
  };
  // The byte is left as the previous analysis set it, then as a parser that
  // saw every flag would leave it.
  for (std::uint8_t avant : {std::uint8_t{0}, std::uint8_t{0xff}})
    for (const Cas& c : {Cas{"Les enfants mangent plus.", 0x1}, Cas{"Les enfants mangent des pommes.", 0x0}}) {
      AnalyseTest a(dico.contexte, c.texte);
      a.analex.MetsAnalyseur(&relais);
      relais.drapeaux = avant;
      a.Analyse();
      EXPECT_EQ(relais.drapeaux, c.attendu) << c.texte << " après " << int(avant);
    }
}

}  // namespace
