// The phonetic generator (keys and spellings back) and the neighbouring keys
// of the typing-slip search.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "verbule/generateur_phonetique.h"
#include "verbule/proximite_clavier.h"

namespace {

using kdt::ChaineN;

std::vector<std::string> Cles(const char* texte) {
  std::vector<std::string> cles;
  for (const auto& [score, cle] : rdicophon::GenerateurPhonetiqueFR().Genere(nullptr, ChaineN(texte), 2))
    cles.push_back(kdt::Utf16VersUtf8(cle.U16()));
  return cles;
}

TEST(GenerateurPhonetique, MotsQuiSonnentPareilOntLaMemeCle) {
  const struct {
    const char* a;
    const char* b;
  } cas[] = {{"viens", "vient"},    {"vien", "viens"}, {"eau", "o"},      {"chapeau", "chapo"}, {"maison", "maizon"},
             {"appeler", "apeler"}, {"photo", "foto"}, {"gigot", "jigo"}, {"oiseau", "oizo"}};
  for (const auto& c : cas) EXPECT_EQ(Cles(c.a).front(), Cles(c.b).front()) << c.a << " " << c.b;
  EXPECT_NE(Cles("vin").front(), Cles("vent").front());
  EXPECT_TRUE(Cles("").empty());
  EXPECT_TRUE(Cles("123").empty());
  // A second reading scores lower: «-ien» read as «-ienne».
  const auto vien = rdicophon::GenerateurPhonetiqueFR().Genere(nullptr, ChaineN("vien"), 2);
  ASSERT_EQ(vien.size(), 2u);
  EXPECT_EQ(vien[0].first, 1.0);
  EXPECT_LT(vien[1].first, 1.0);
  EXPECT_EQ(Cles("vienne").front(), kdt::Utf16VersUtf8(vien[1].second.U16()));
  // A typed word with two «e» that lost their accents also reads them é; one
  // such «e», an accented word or the dictionary's own keys (mode 0) do not.
  const rdicophon::GenerateurPhonetiqueFR g;
  const struct {
    const char* texte;
    int mode;
    std::size_t cles;
  } eFermes[] = {{"ete", 2, 2}, {"ete", 0, 1}, {"pre", 2, 1}, {"été", 2, 1}, {"etes", 2, 1}};
  for (const auto& c : eFermes) EXPECT_EQ(g.Genere(nullptr, ChaineN(c.texte), c.mode).size(), c.cles) << c.texte;
}

TEST(GenerateurPhonetique, GraphiesDUneCleProchesDuTexte) {
  const rdicophon::GenerateurPhonetiqueFR g;
  // An «é» typed for «è» or «ê» sounds like it; «oi», a silent «p» and
  // accents left out on two «e»s.
  const std::pair<const char*, std::vector<const char*>> cas[] = {{"vien", {"viens", "vient", "vienne"}},
                                                                  {"trés", {"très"}},
                                                                  {"probléme", {"problème"}},
                                                                  {"féte", {"fête"}},
                                                                  {"froit", {"froid"}},
                                                                  {"tro", {"trop"}},
                                                                  {"beaucou", {"beaucoup"}},
                                                                  {"ete", {"été"}}};
  for (const auto& [texte, attendues] : cas) {
    std::vector<std::string> graphies;
    for (const auto& [score, cle] : g.Genere(nullptr, ChaineN(texte), 2))
      for (const ChaineN& t : g.Graphies(cle, ChaineN(texte), 2, 64)) graphies.push_back(kdt::Utf16VersUtf8(t.U16()));
    for (const char* attendu : attendues)
      EXPECT_NE(std::find(graphies.begin(), graphies.end(), attendu), graphies.end()) << texte << " → " << attendu;
  }
  // «p» is silent after «o» and «ou» only: «sed» does not sound like «sep».
  for (const auto& [score, cle] : g.Genere(nullptr, ChaineN("sed"), 2))
    for (const ChaineN& t : g.Graphies(cle, ChaineN("sed"), 2, 64)) EXPECT_NE(t, ChaineN("sep"));
  const auto proches = g.Graphies(ChaineN(Cles("maison").front().c_str()), ChaineN("maison"), 0, 64);
  ASSERT_EQ(proches.size(), 1u);
  EXPECT_EQ(proches[0], ChaineN("maison"));
  // Sorted by distance, and bounded.
  const auto peu = g.Graphies(ChaineN(Cles("apeller").front().c_str()), ChaineN("apeller"), 2, 3);
  EXPECT_EQ(peu.size(), 3u);
}

int Distance(const std::u16string& a, const std::u16string& b) {
  std::vector<int> p(b.size() + 1), l(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) p[j] = static_cast<int>(j);
  for (char16_t c : a) {
    l[0] = p[0] + 1;
    for (std::size_t j = 1; j <= b.size(); ++j) l[j] = std::min({p[j] + 1, l[j - 1] + 1, p[j - 1] + (b[j - 1] != c)});
    std::swap(p, l);
  }
  return p.back();
}

// The text with its ASCII letters in lower case, as the generator reads it.
std::u16string EnMinuscules(const char* texte) {
  std::u16string t = ChaineN(texte).U16();
  for (char16_t& c : t)
    if (c < 128) c = static_cast<char16_t>(std::tolower(c));
  return t;
}

// Every spelling is within the distance asked of the text, given once, the
// nearest first; a long key (whose walk is bounded) still gives spellings.
TEST(GenerateurPhonetique, GraphiesAuPlusALEcartDemandeLesPlusProchesDAbord) {
  const rdicophon::GenerateurPhonetiqueFR g;
  for (const char* texte : {"vien", "apeller", "cinéma", "chaussure", "anticonstitutionnellement", "Oiseau"}) {
    const std::u16string modele = EnMinuscules(texte);
    for (const auto& [score, cle] : g.Genere(nullptr, ChaineN(texte), 2))
      for (int ecart : {0, 1, 2}) {
        const auto graphies = g.Graphies(cle, ChaineN(texte), ecart, 64);
        EXPECT_LE(graphies.size(), 64u);
        int precedente = 0;
        std::vector<std::u16string> vues;
        for (const ChaineN& t : graphies) {
          const int d = Distance(t.U16(), modele);
          EXPECT_LE(d, ecart) << texte << " " << kdt::Utf16VersUtf8(t.U16());
          EXPECT_GE(d, precedente) << texte << " " << kdt::Utf16VersUtf8(t.U16());
          precedente = d;
          EXPECT_EQ(std::count(vues.begin(), vues.end(), t.U16()), 0) << kdt::Utf16VersUtf8(t.U16());
          vues.push_back(t.U16());
        }
      }
  }
  const auto longue = g.Graphies(ChaineN(Cles("anticonstitutionnellement").front().c_str()),
                                 ChaineN("anticonstitutionnellement"), 2, 64);
  EXPECT_FALSE(longue.empty());
}

// A spelling within a distance is given at any larger limit too, and the
// spellings within the smaller limit are exactly those of the larger one
// that are as close.
TEST(GenerateurPhonetique, GraphiesDUnEcartParmiCellesDUnEcartPlusGrand) {
  const rdicophon::GenerateurPhonetiqueFR g;
  for (const char* texte : {"vien", "cinéma", "Oiseau", "apeller", "pome", "ortografe"}) {
    const std::u16string modele = EnMinuscules(texte);
    for (const auto& [score, cle] : g.Genere(nullptr, ChaineN(texte), 2)) {
      std::set<std::u16string> larges;
      for (const ChaineN& t : g.Graphies(cle, ChaineN(texte), 2, 100000)) larges.insert(t.U16());
      for (int ecart : {0, 1}) {
        std::set<std::u16string> attendues, donnees;
        for (const std::u16string& t : larges)
          if (Distance(t, modele) <= ecart) attendues.insert(t);
        for (const ChaineN& t : g.Graphies(cle, ChaineN(texte), ecart, 100000)) donnees.insert(t.U16());
        EXPECT_EQ(donnees, attendues) << texte << " " << ecart;
      }
    }
  }
  EXPECT_TRUE(g.Graphies(ChaineN("vjE"), ChaineN("vien"), -1, 64).empty());
}

// A bounded list is the head of the unbounded one, in the same order: the
// spellings a bound leaves out come after all those it keeps, however many
// repeats of one spelling come first.
TEST(GenerateurPhonetique, GraphiesBorneesTeteDesGraphiesSansBorne) {
  const rdicophon::GenerateurPhonetiqueFR g;
  for (const char* texte : {"vien", "apeller", "chantent", "baucou", "ortografe"})
    for (const auto& [score, cle] : g.Genere(nullptr, ChaineN(texte), 2)) {
      const auto toutes = g.Graphies(cle, ChaineN(texte), 2, 100000);
      for (std::size_t borne : {std::size_t{1}, std::size_t{2}, std::size_t{7}, std::size_t{64}}) {
        const auto tete = g.Graphies(cle, ChaineN(texte), 2, borne);
        ASSERT_EQ(tete.size(), std::min(borne, toutes.size())) << texte << " " << borne;
        EXPECT_TRUE(std::equal(tete.begin(), tete.end(), toutes.begin())) << texte << " " << borne;
      }
    }
}

// The walk keeps what each of its states gave for limits up to 3 only: a
// wider walk, cut to distance 2, gives the same spellings in the same order
// (same distances, same ranks) as the walk of limit 2, whose states many
// spellings share (silent ends, doubled consonants, «é» for «è»).
TEST(GenerateurPhonetique, GraphiesDesEtatsGardesCommeSansMemoire) {
  const rdicophon::GenerateurPhonetiqueFR g;
  for (const char* texte : {"vien", "pome", "apeler", "chantent", "trés", "baucou"}) {
    const std::u16string modele = EnMinuscules(texte);
    for (const auto& [score, cle] : g.Genere(nullptr, ChaineN(texte), 2)) {
      std::vector<std::u16string> larges, proches;
      for (const ChaineN& t : g.Graphies(cle, ChaineN(texte), 4, 100000))
        if (Distance(t.U16(), modele) <= 2) larges.push_back(t.U16());
      for (const ChaineN& t : g.Graphies(cle, ChaineN(texte), 2, 100000)) proches.push_back(t.U16());
      EXPECT_FALSE(proches.empty()) << texte;
      EXPECT_EQ(proches, larges) << texte;
    }
  }
}

TEST(ProximiteToucheClavier, VoisinesSurLaRangee) {
  const ProximiteToucheClavierQWERTY& c = ProximiteToucheClavierQWERTY::Partagay();
  EXPECT_EQ(c.DonneCarGauche(u's'), u'a');
  EXPECT_EQ(c.DonneCarDroite(u'S'), u'd');
  EXPECT_EQ(c.DonneCarGauche(u'q'), 0);
  EXPECT_EQ(c.DonneCarDroite(u'p'), 0);
  EXPECT_EQ(c.DonneCarGaucheAZERTY(u'z'), u'a');
  EXPECT_EQ(c.DonneCarDroiteAZERTY(u'l'), u'm');
  EXPECT_EQ(c.DonneCarGaucheAZERTY(u'w'), 0);
  EXPECT_EQ(c.DonneCarDroite(u'é'), 0);
  EXPECT_EQ(c.DonneCarDroite(u'1'), 0);
}

}  // namespace

// A word written as its own key reads comes back at distance 0, whatever
// start its last grapheme or its silent end shares with the ones tried
// before it («ss» after «s», «mm» after «m», «es» and «ent» after «e», «ts»
// after «t»); a shorter list is the start of a longer one.
TEST(GenerateurPhonetique, GraphiesCommuneAvecLesPrecedentesRetrouvee) {
  const rdicophon::GenerateurPhonetiqueFR g;
  for (const char* texte : {"passe", "chantent", "chats", "trous", "pomme", "parles", "lentes"}) {
    bool trouvee = false;
    for (const auto& [score, cle] : g.Genere(nullptr, ChaineN(texte), 2)) {
      const auto exactes = g.Graphies(cle, ChaineN(texte), 0, 64);
      for (const ChaineN& t : exactes) EXPECT_EQ(t, ChaineN(texte)) << texte;
      trouvee = trouvee || !exactes.empty();
      const auto toutes = g.Graphies(cle, ChaineN(texte), 2, 100000);
      const auto premieres = g.Graphies(cle, ChaineN(texte), 2, 5);
      ASSERT_EQ(premieres.size(), std::min<std::size_t>(5, toutes.size())) << texte;
      EXPECT_TRUE(std::equal(premieres.begin(), premieres.end(), toutes.begin())) << texte;
    }
    EXPECT_TRUE(trouvee) << texte;
  }
}
