// A personal word made from a word of an analysis (its word information):
// a verb takes the infinitive and the model its form names, another word
// its gender; without French word information only the text counts.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "analyse/analyseur.h"
#include "analyse/info_mot_fr.h"
#include "analyse/res_analyse_fr.h"
#include "commun/analyse_donnees_test.h"
#include "dico/modeles_conjugaison.h"
#include "dico/perso/declarations_dico_perso_fr.h"
#include "dico/perso/forme_canonique_perso_fr.h"
#include "verbule/phrase.h"

namespace {

class FormeDepuisMotTest : public AnalyseDonneesTest {
 protected:
  // The word information of word `i` of the retained analysis of `texte`.
  std::unique_ptr<InfoMotFR> Info(const char* texte, std::size_t i) {
    Analyseur analyseur(*contexte_);
    analyseur.MetsFabriqueResultat([](Segment* segment, CtrlCorr* ctrl, Analyseur* a) -> ResultatAnalyseur* {
      return new ResAnalyseFR(segment, ctrl, a);
    });
    auto phrase = PhraseImpl::Jetonise(kdt::ChaineN(texte));
    CtrlCorr ctrl;
    auto segments = DecoupeEnSegments(*phrase);
    if (segments.empty()) return nullptr;
    std::unique_ptr<ResultatAnalyseur> r(analyseur.Analyse(&ctrl, &segments.front()));
    auto* resultat = dynamic_cast<ResAnalyseFR*>(r.get());
    std::unique_ptr<InfoMotFR> info;
    if (resultat && resultat->DonneInfosMots().size() > i) info.reset(new InfoMotFR(*resultat->DonneInfosMots()[i]));
    analyseur.TermineSegment();
    return info;
  }
};

std::string Formes(const rdico::InfoFormeCanoniqueDicoPersoFR& f) {
  std::string s;
  for (const auto& x : f.FormesFlechies()) s += (s.empty() ? "" : " ") + x.Forme().PreteUTF8();
  return s;
}

TEST_F(FormeDepuisMotTest, VerbeEtNom) {
  // «googlait», a presumed verb, becomes «googler» of model «aimer».
  auto verbe = Info("Il googlait hier.", 1);
  ASSERT_NE(verbe, nullptr);
  ASSERT_EQ(verbe->DonneCategGrossiere(), kCategGrossiereVerbe);
  rdico::InfoFormeCanoniqueDicoPersoFR v;
  v.InitAvecInfoMot(verbe.get(), kdt::ChaineN("googlait"), kCategPersoVerbe, nullptr);
  EXPECT_EQ(v.Forme().PreteUTF8(), "googler");
  EXPECT_TRUE(v.EstVerbe());
  EXPECT_EQ(NoModeleConjugaison(v), 3u);
  EXPECT_NE(Formes(v).find("googlons"), std::string::npos) << Formes(v);
  int alerte = 0;
  EXPECT_TRUE(v.EstUneConfigLegale(&alerte));
  // A noun keeps the text and gets its four forms.
  auto nom = Info("Le chat dort.", 1);
  ASSERT_NE(nom, nullptr);
  rdico::InfoFormeCanoniqueDicoPersoFR n;
  n.InitAvecInfoMot(nom.get(), kdt::ChaineN("zorglub"), kCategPersoNom, nullptr);
  EXPECT_EQ(n.Forme().PreteUTF8(), "zorglub");
  EXPECT_NE(Formes(n).find("zorglubs"), std::string::npos) << Formes(n);
  // Without French word information: the text alone, its category inferred.
  rdico::InfoFormeCanoniqueDicoPersoFR p;
  p.InitAvecInfoMot(nullptr, kdt::ChaineN("Zorglub"), 0, nullptr);
  EXPECT_EQ(p.Forme().PreteUTF8(), "Zorglub");
  EXPECT_EQ(p.Categ(), kCategPersoNomPropre);
}

}  // namespace
