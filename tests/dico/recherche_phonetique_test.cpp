// Phonetic keys, the phonetic search and the rhyme search: their pieces
// alone, then on the French dictionary built from the lexicon.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "commun/dico_construit_test.h"
#include "dico/formes/categories_formes.h"
#include "dico/recherche/recherche_phonetique.h"
#include "dico/recherche/rimes.h"
#include "verbule/generateur_phonetique.h"

namespace {

// Only the first key is kept, so a word with several readings is judged by its first one. A text
// without any key becomes an empty string instead of a call to front() on an empty list.
std::string Cle(const char* mot) {
  auto cles = rdicophon::ClesPhonetiquesInternes(kdt::ChaineN(mot));
  return cles.empty() ? std::string() : cles.front().PreteUTF8();
}

TEST(ClesPhonetiques, CodeInterne) {
  // Spellings that sound alike must meet on one key: "vin", "vingt", "vain" and "vins" all give
  // "vê". A phrase keeps its spaces, so "pomme de terre" gives "pom de tèr".
  struct Cas {
    const char* mot;
    const char* cle;
  } cas[] = {{"vin", "vê"},
             {"vingt", "vê"},
             {"vain", "vê"},
             {"vins", "vê"},
             {"chat", "Sa"},
             {"chats", "Sa"},
             {"doigt", "dwa"},
             {"temps", "tâ"},
             {"pieds", "pjé"},
             {"chanson", "Sâsô"},
             {"les", "lé"},
             {"de", "de"},
             {"pomme de terre", "pom de tèr"}};
  for (const auto& c : cas) EXPECT_EQ(Cle(c.mot), c.cle) << c.mot;
  // A text with nothing to pronounce gives no key at all, not one empty key.
  EXPECT_TRUE(rdicophon::ClesPhonetiquesInternes(kdt::ChaineN("123 !")).empty());
}

// The list form empties the caller's list first (a lent list comes back
// with an earlier word's keys) and keeps at most `max` keys, the words'
// second readings combined as the returned form does.
TEST(ClesPhonetiques, DansLaListeDonnee) {
  // The list lives outside both loops and is not cleared between calls, so anything left by an
  // earlier text or a larger `max` would show as a difference from the freshly returned list.
  std::vector<kdt::ChaineN> sortie = {kdt::ChaineN("reste"), kdt::ChaineN("d'avant")};
  for (const char* texte : {"chien", "ils parlent", "le chien ancien parlent", "123 !", ""}) {
    for (std::size_t max : {1u, 2u, 4u}) {
      rdicophon::ClesPhonetiquesInternes(kdt::ChaineN(texte), sortie, max);
      EXPECT_EQ(sortie, rdicophon::ClesPhonetiquesInternes(kdt::ChaineN(texte), max)) << texte << " " << max;
      EXPECT_LE(sortie.size(), max) << texte;
    }
  }
  // This sentence must reach the limit of 4 exactly; the loop above only bounds the size from
  // above and would accept fewer keys. The first key stays the one found under the default limit.
  rdicophon::ClesPhonetiquesInternes(kdt::ChaineN("le chien ancien parlent"), sortie, 4);
  EXPECT_EQ(sortie.size(), 4u);
  EXPECT_EQ(sortie.front(), kdt::ChaineN(Cle("le chien ancien parlent")));
}

TEST(ClesPhonetiques, NettoyageEtVoisins) {
  // The key comes back reversed. In " v.ê- " the outer spaces, the dot and the hyphen go, leaving
  // "vê", which reads "êv" backwards; the spaces between the words of the first example stay.
  EXPECT_EQ(dicophono::NettoieInverseePhonetique(kdt::ChaineN("pom de tèr"), false), kdt::ChaineN("rèt ed mop"));
  EXPECT_EQ(dicophono::NettoieInverseePhonetique(kdt::ChaineN(" v.ê- "), false), kdt::ChaineN("êv"));
  EXPECT_TRUE(dicophono::ContientVoyellePhonetique(u"rt ê"));
  EXPECT_FALSE(dicophono::ContientVoyellePhonetique(u"rtj"));
  // The relation depends on case: é and È are neighbours, while É and é are not.
  struct Cas {
    char16_t a, b;
    bool voisins;
  } cas[] = {{u'i', u'I', true}, {u'e', u'ö', true},  {u'ë', u'e', true},  {u'é', u'È', true}, {u'ê', u'û', true},
             {u' ', u'-', true}, {u'É', u'é', false}, {u'a', u'o', false}, {u'u', u'y', false}};
  for (const auto& c : cas) {
    EXPECT_EQ(rdico::SontPhonemesVoisins(c.a, c.b), c.voisins) << int(c.a) << " " << int(c.b);
    // The swapped call checks that the relation holds in both directions.
    EXPECT_EQ(rdico::SontPhonemesVoisins(c.b, c.a), c.voisins);
  }
  EXPECT_EQ(dicophono::TrouveRegionPourMasque(0), dicophono::RegionPhonetique::kAucune);
  EXPECT_EQ(dicophono::TrouveRegionPourMasque(3), dicophono::RegionPhonetique::kCommune);
}

// The helpers are static and use recherche_, so the search belongs to the class and not to one
// test object: a test must not count on it being untouched by others.
class RecherchePhonetique : public DicoConstruitTest {
 protected:
  // The approximate option is set only on request, so the default call is the exact search. The
  // structure is queried directly with a ready-made key, without deriving one from a spelling.
  static rdico::ListeFormesDico Phonetique(const char* cle, bool approchee = false) {
    rdico::OptionsRechercheDico o;
    if (approchee) o.Mets(rdico::RechercheApproximative, 1);
    rdico::ListeFormesDico r;
    recherche_->Prive()->DonneStructure().InfosFormePourPhonetique(kdt::ChaineN(cle), r, o);
    return r;
  }
  static std::vector<std::string> Formes(const rdico::ListeFormesDico& l) {
    std::vector<std::string> r;
    for (const auto& f : l) r.push_back(f->DonneForme().PreteUTF8());
    return r;
  }
};

TEST_F(RecherchePhonetique, Vin) {
  const auto r = Phonetique("vê");
  const auto f = Formes(r);
  for (const char* m : {"vin", "vingt", "vain", "vins"})
    EXPECT_NE(std::find(f.begin(), f.end(), m), f.end()) << m << " " << testing::PrintToString(f);
  // A second identical query must give the same forms in the same order, whatever the first one
  // left behind.
  EXPECT_EQ(Formes(Phonetique("vê")), f);
  // Form-number order.
  const auto& s = recherche_->Prive()->DonneStructure();
  // Each form is turned back into its number to check the order. Equal neighbours are accepted,
  // since homographs share one spelling and so one number.
  std::vector<std::int64_t> nos;
  for (const auto& x : r) nos.push_back(s.NoFormePourForme(x->DonneForme()));
  EXPECT_TRUE(std::is_sorted(nos.begin(), nos.end()));
  // Appends: the list is not emptied.
  rdico::ListeFormesDico deux = r;
  // The copy already holds every result, so a total of exactly twice the size shows that forms
  // already in the list are added again and not filtered out.
  s.InfosFormePourPhonetique(kdt::ChaineN("vê"), deux, {});
  EXPECT_EQ(deux.size(), 2 * r.size());
  // A separator of a stored key is skipped; nothing for no phoneme.
  EXPECT_FALSE(Phonetique("pwêdevy").empty());  // point de vue
  EXPECT_TRUE(Phonetique("!!").empty());
}

TEST_F(RecherchePhonetique, Approchee) {
  // Only the approximate search takes a/à, i/j, o/ò, è/È for one another.
  const auto exacte = Formes(Phonetique("pié"));
  // CodeInterne gives "pjé" for "pieds"; the query "pié" has i where that key has j, so only the
  // approximate search may bring "pied".
  const auto approchee = Formes(Phonetique("pié", true));
  EXPECT_EQ(std::find(exacte.begin(), exacte.end(), "pied"), exacte.end());
  EXPECT_NE(std::find(approchee.begin(), approchee.end(), "pied"), approchee.end());
}

TEST_F(RecherchePhonetique, RimesParRichesse) {
  const auto& s = recherche_->Prive()->DonneStructure();
  auto chanson = Entree("chanson", 45);
  // The entry is dereferenced below, so the test has to stop here if the lexicon does not give it.
  ASSERT_TRUE(chanson);
  // The first flag limits the search and the second asks for quasi-rhymes, as the later calls
  // show; both are off here. The entry is passed so that the word's own forms can be left out.
  auto r = s.StructureRimesPourMot(chanson.get(), kdt::ChaineN("Sâsô"), false, false, false);
  ASSERT_FALSE(r->Groupes().empty());
  std::size_t richesse = 100;
  bool echanson = false;
  for (const auto& g : r->Groupes()) {
    // Only plain rhyme groups without added text must come in descending richness. Other groups
    // may stand between them without changing the running bound.
    if (g->TexteAjoute().EstVide() && g->Type() == rdico::GroupeRimesImplFR::kRime) {
      EXPECT_LE(g->Richesse(), richesse);
      richesse = g->Richesse();
    }
    // Without added text, the group's ending must be a suffix of the searched key. Groups with
    // added text are exempt from this check.
    EXPECT_TRUE(kdt::ChaineN("Sâsô").TerminePar(g->FinCle()) || !g->TexteAjoute().EstVide());
    for (const auto& e : g->Entrees())
      for (const auto& f : e.Formes) {
        auto& fr = static_cast<const rdico::InfoFormeDicoFrancais&>(*f);
        EXPECT_NE(fr.DonneNoMotRepresentant(), chanson->DonneNoMotRepresentant()) << "the word itself";
        // «zzverbeprésuméglaçons» rhymes but is a placeholder of presumed verbs.
        EXPECT_FALSE(rdico::EstNoMotPresume(fr.NoMot)) << fr.Forme.PreteUTF8();
        echanson |= fr.Forme == kdt::ChaineN("échanson");
      }
  }
  EXPECT_TRUE(echanson);
  // The first group is the one that shares the whole key, not just its last sounds.
  EXPECT_EQ(r->Groupes().front()->FinCle(), kdt::ChaineN("Sâsô"));
  // Limited: single words only, stopped once 60 forms are gathered.
  auto l = s.StructureRimesPourMot(chanson.get(), kdt::ChaineN("Sâsô"), true, true, false);
  // The size is checked between groups, so the last group may carry the total past 60. Groups of
  // 40, 15 and 30 forms would pass: 55 before the last one, 85 in the end.
  std::size_t avantDernier = 0, total = 0;
  for (const auto& g : l->Groupes()) {
    EXPECT_TRUE(g->TexteAjoute().EstVide());
    avantDernier = total;
    total += g->NbFormes();
  }
  EXPECT_LT(avantDernier, 60u);
  // No vowel: no group.
  EXPECT_TRUE(s.StructureRimesPourMot(nullptr, kdt::ChaineN("rt"), false, false, false)->Groupes().empty());
}

TEST_F(RecherchePhonetique, RimesPronomInverse) {
  // A key ending with a pronoun's sound («va-t-il») gets groups of verb
  // forms of that person followed by the pronoun.
  const auto& s = recherche_->Prive()->DonneStructure();
  // A null entry is allowed: the search then works from the key alone, with no word to exclude.
  auto v = s.StructureRimesPourMot(nullptr, kdt::ChaineN("vâtil"), false, false, false);
  bool pronom = false;
  for (const auto& g : v->Groupes())
    if (g->TexteAjoute() == kdt::ChaineN("il")) {
      pronom = true;
      for (const auto& e : g->Entrees()) {
        // The entry's sound covers the added pronoun and the linking t as well as the verb form.
        EXPECT_TRUE(e.Phonetique.TerminePar(kdt::ChaineN("til")));
        for (const auto& f : e.Formes) {
          auto& fr = static_cast<const rdico::InfoFormeDicoFrancais&>(*f);
          // One of these inflection numbers is enough, since a form can carry several.
          EXPECT_TRUE(fr.ContientFlexion(23) || fr.ContientFlexion(29) || fr.ContientFlexion(35) ||
                      fr.ContientFlexion(41) || fr.ContientFlexion(59) || fr.ContientFlexion(26) ||
                      fr.ContientFlexion(32) || fr.ContientFlexion(38) || fr.ContientFlexion(44) ||
                      fr.ContientFlexion(62))
              << fr.Forme.PreteUTF8();
        }
      }
    }
  // Without this flag the test would pass when no group with "il" exists, because the loop would
  // check nothing.
  EXPECT_TRUE(pronom);
}

TEST_F(RecherchePhonetique, QuasiRimes) {
  const auto& s = recherche_->Prive()->DonneStructure();
  auto chanson = Entree("chanson", 45);
  ASSERT_TRUE(chanson);
  const kdt::ChaineN cle("Sâsô");
  auto r = s.StructureRimesPourMot(chanson.get(), cle, false, true, false);
  EXPECT_TRUE(r->ContientQuasiRimes());
  std::set<int> types;
  for (const auto& g : r->Groupes()) {
    const int type = g->Type();
    types.insert(type);
    if (type == rdico::GroupeRimesImplFR::kContenant) {
      EXPECT_EQ(g->Entrees().size(), 1u);
    }
    if (type >= 6) {
      // The group's ending shares at least 2 phonemes, place by place, with the key's.
      const auto& fin = g->FinGroupe();
      const auto& finCle = g->FinCle();
      // Each place counts once, whether it agrees from the end or from the start. For the endings
      // "asô" and "Sâsô", ô and s agree from the end and nothing more does, so k is 2.
      std::size_t k = 0;
      for (std::size_t j = 0; j < fin.Longueur() && j < finCle.Longueur(); ++j)
        k += fin[fin.Longueur() - 1 - j] == finCle[finCle.Longueur() - 1 - j] || fin[j] == finCle[j];
      EXPECT_GE(k, 2u) << fin.PreteUTF8() << " / " << finCle.PreteUTF8();
    }
    if (type == 6 || type == 7) {
      // An entry that ends with the group's whole key ending would be a true rhyme, so it may not
      // appear in these two types.
      for (const auto& e : g->Entrees()) EXPECT_FALSE(e.Phonetique.TerminePar(g->FinCle())) << e.Phonetique.PreteUTF8();
    }
  }
  EXPECT_TRUE(types.count(0));
  EXPECT_GT(types.size(), 1u) << "no quasi-rhyme group";
  // Limited: no quasi-rhyme even when asked.
  const auto limitee = s.StructureRimesPourMot(chanson.get(), cle, true, true, false);
  for (const auto& g : limitee->Groupes()) EXPECT_EQ(g->Type(), rdico::GroupeRimesImplFR::kRime);
}

}  // namespace
