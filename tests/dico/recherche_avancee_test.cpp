// The advanced search: the query syntax, the infos of pairs, the block
// scans, then queries on the French dictionary built from the lexicon.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "commun/dico_construit_test.h"
#include "dico/formes/info_forme_dico_francais.h"
#include "dico/recherche/recherche_avancee.h"
#include "kdt/donnees_indexees.h"
#include "kdt/serialiseurs.h"

namespace {

using rdico::AnalyseRequeteAvancee;
using rdico::CritereRechercheAvancee;

TEST(RequeteAvancee, Syntaxe) {
  // Terms placed side by side are all required, so they become sibling children of one kTous node,
  // in the order typed.
  auto a = AnalyseRequeteAvancee(kdt::ChaineN("categorie=nom genre=f mot$=ette"));
  ASSERT_EQ(a->DonneGenre(), CritereRechercheAvancee::Genre::kTous);
  ASSERT_EQ(a->Enfants().size(), 3u);
  EXPECT_EQ(a->Enfants()[2]->Simple()->Identifiant(), rdico::kCritereMot);
  EXPECT_EQ(a->Enfants()[2]->Simple()->Operateur(), rdico::kOperateurTerminePar);
  EXPECT_EQ(a->Enfants()[2]->Simple()->ValeurTexte(), kdt::ChaineN("ette"));
  // The word ou binds more loosely than non. The root is therefore a choice between two branches,
  // and the exclusion of nombre=p applies to the rhyme branch alone, not to the letter count.
  // Spaces around the query are ignored.
  auto b = AnalyseRequeteAvancee(kdt::ChaineN("  lettres<=6 ou rime=chanson non nombre=p "));
  ASSERT_EQ(b->DonneGenre(), CritereRechercheAvancee::Genre::kUnDe);
  ASSERT_EQ(b->Enfants().size(), 2u);
  EXPECT_EQ(b->Enfants()[0]->Simple()->ValeurNombre(), 6);
  EXPECT_EQ(b->Enfants()[1]->DonneGenre(), CritereRechercheAvancee::Genre::kSauf);
  b->Prepare();
  std::vector<kdt::ChaineN> ids;
  b->ListeIdentifiants(ids);
  // Identifiers are collected from left to right through the whole tree, including the criterion
  // under the exclusion.
  EXPECT_EQ(ids,
            (std::vector<kdt::ChaineN>{rdico::kCritereNombreDeLettres, rdico::kCritereRime, rdico::kCritereNombre}));
  std::shared_ptr<rdico::CritereSimpleRechercheAvancee> rime;
  ASSERT_TRUE(b->TrouveCritereSimple(rdico::kCritereRime, &rime));
  // Criteria are numbered from 0 in that same order, so rime, the second of the three, has 1. The
  // number is read after Prepare has run.
  EXPECT_EQ(rime->IDCritere, 1);
}

TEST(RequeteAvancee, ErreursClaires) {
  // Each message is only a fragment that the error text must contain, so the wording around it may
  // change freely. The value 300 gets the same message as six: a number is checked for its range
  // as well as its digits. A query may not open with ou or non, since both need a term before
  // them.
  struct Cas {
    const char* requete;
    const char* message;
  } cas[] = {
      {"", "requête vide"},
      {"couleur=bleu", "terme attendu CRITERE OP VALEUR"},
      {"mot", "terme attendu"},
      {"mot=", "valeur manquante"},
      {"lettres=six", "nombre attendu"},
      {"lettres=300", "nombre attendu"},
      {"genre=neutre", "valeur inconnue"},
      {"categorie<nom", "opérateur réservé aux nombres"},
      {"genre^=f", "réservé au critère « mot »"},
      {"mot=ch?t", "vont avec « ~= »"},
      {"mot~=***", "motif fait de « * » seulement"},
      {"rime<=chanson", "opérateur réservé aux nombres"},
      {"proverbe!=temps", "« proverbe » prend « = »"},
      {"ou mot=a", "« ou » sans terme"},
      {"mot=a ou", "« ou » sans terme"},
      {"non mot=a", "« non » sans terme positif"},
      {"mot=a non", "« non » sans terme"},
  };
  for (const auto& c : cas) {
    try {
      AnalyseRequeteAvancee(kdt::ChaineN(c.requete));
      // Reaching this line means that no exception was thrown; the failure is recorded and the
      // remaining queries are still tried.
      ADD_FAILURE() << c.requete << " accepted";
    } catch (const rdico::ErreurRequeteAvancee& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.requete << " : " << e.what();
    }
  }
}

TEST(RequeteAvancee, InfosDesPaires) {
  rdico::ListeInfoPaireNoFormeNoMot infos;
  // The pair starts with the largest sense number, the hardest case for keeping it intact once
  // infos are attached to the same field.
  rdico::PaireNoFormeNoMot p{7, rdico::kMaxNoSensRA, 3};
  rdico::AjouteInfoAPaire(p, {1, kdt::ChaineN("a")}, infos);
  // Adding the same kind and value again leaves the chain unchanged. A new value or a new kind
  // makes a new entry, so four calls leave three infos.
  rdico::AjouteInfoAPaire(p, {1, kdt::ChaineN("a")}, infos);
  rdico::AjouteInfoAPaire(p, {1, kdt::ChaineN("b")}, infos);
  rdico::AjouteInfoAPaire(p, {2, kdt::ChaineN("a")}, infos);
  // Attaching infos must leave the low byte, the sense number, as it was.
  EXPECT_EQ(p.NoSensAvecInfos & 0xFF, rdico::kMaxNoSensRA);
  const auto chaine = rdico::InfosDePaire(p, infos);
  ASSERT_EQ(chaine.size(), 3u);
  EXPECT_EQ(chaine[0]->Valeur, kdt::ChaineN("a"));
  EXPECT_EQ(chaine[1]->Valeur, kdt::ChaineN("b"));
  // The low byte of ChaineInfo holds the kind of the info, here the 2 of the last addition.
  EXPECT_EQ(chaine[2]->ChaineInfo & 0xFF, 2u);
}

// A block whose record of key k lists the number k.
std::vector<std::uint8_t> BlocDeClefs(const std::vector<std::uint64_t>& clefs) {
  kdt::EcrivainDonneesClefsEntier e;
  for (std::uint64_t k : clefs) {
    kdt::TamponEcriture t;
    // The record opens with 1, ahead of its single number. Because that number equals the key, the
    // output of a scan tells directly which keys were visited.
    kdt::SerialiseurVarElias::Ecris(t, 1);
    kdt::SerialiseurVarElias::Ecris(t, k);
    e.Ajoute(k, t);
  }
  kdt::TamponEcriture sortie;
  e.Termine(sortie);
  return sortie.Octets();
}

TEST(RequeteAvancee, BalayageSelonOperateur) {
  // As the cases show, op 0 to 5 stand for less, less or equal, equal, greater or equal, greater,
  // and different. Order matters in the expected lists: keys below the value come first, walking
  // down from it, then keys above it, walking up. With keys 1, 3, 5, 7, value 4 and op 5, the
  // result is 3, 1, 5, 7. The value need not be a key of the block.
  struct Cas {
    std::vector<std::uint64_t> clefs;
    std::uint8_t valeur;
    int op;
    std::vector<std::uint32_t> attendu;
  } cas[] = {
      {{1, 2, 3, 5}, 4, 0, {3, 2, 1}},
      {{1, 2, 3, 5}, 4, 1, {3, 2, 1}},
      {{1, 2, 3, 5}, 4, 2, {}},
      {{1, 2, 3, 5}, 4, 3, {5}},
      {{1, 2, 3, 5}, 4, 4, {5}},
      {{1, 2, 3, 5}, 4, 5, {3, 2, 1, 5}},
      {{1, 2, 3}, 2, 1, {2, 1}},
      {{1, 2, 3}, 2, 3, {2, 3}},
      {{1, 2, 3}, 2, 5, {1, 3}},
      {{1, 3, 5, 7}, 4, 0, {3, 1}},
      {{1, 3, 5, 7}, 4, 5, {3, 1, 5, 7}},
      {{1, 3, 5, 7}, 4, 4, {5, 7}},
      {{3, 5}, 1, 0, {}},
      {{3, 5}, 1, 4, {3, 5}},
  };
  for (const auto& c : cas) {
    // The bytes are kept in a local so that the pointer given to the reader stays valid during the
    // scan.
    const auto octets = BlocDeClefs(c.clefs);
    kdt::DonneesClefsEntierTriesSurDisque bloc(octets.data(), octets.size(), "essai", 0);
    std::vector<std::uint32_t> sortie;
    rdico::CollecteNosFormesSelonOperateur(bloc, c.valeur, c.op, sortie);
    EXPECT_EQ(sortie, c.attendu) << "valeur " << int(c.valeur) << " op " << c.op;
  }
}

TEST(RequeteAvancee, ClefsDesBlocs) {
  struct Cas {
    std::vector<std::uint8_t> flexions;
    std::uint32_t info;
    std::uint8_t attendu;
  } cas[] = {{{17}, 0, 5}, {{19, 20}, 0, 14}, {{66}, 0, 6}, {{17, 18, 19, 20}, 3, 63}, {{21, 63}, 2, 32}, {{}, 1, 16}};
  // The flags add up as masculine 1, feminine 2, singular 4 and plural 8, with the two low bits of
  // info shifted to 16 and 32. Number 17, masculine singular, gives 5; 19 and 20 together give 2 +
  // 4 + 8 = 14. Verb numbers such as 21 and 63 add nothing, which leaves 32 for info 2.
  for (const auto& c : cas) EXPECT_EQ(rdico::DrapeauGenreNombre(c.flexions, c.info), c.attendu) << int(c.attendu);
  EXPECT_EQ(rdico::ClasseCategoriePourNoCateg(45), 1);
  // Several category numbers can share a class, as 45 and 76 do for nouns, and 135 and 180 fall in
  // class 0.
  struct Classe {
    std::uint16_t categorie;
    std::uint8_t classe;
  } classes[] = {{76, 1}, {66, 2},  {101, 3}, {682, 4}, {175, 5}, {43, 6},  {135, 0}, {150, 7},
                 {1, 8},  {678, 9}, {2, 10},  {3, 11},  {47, 12}, {82, 13}, {180, 0}};
  for (const auto& c : classes) EXPECT_EQ(rdico::ClasseCategoriePourNoCateg(c.categorie), c.classe) << c.categorie;
  // Syllables are counted across the spaces of a phonetic spelling: pom, de, tèr.
  EXPECT_EQ(rdico::NombreDeSyllabes(u"pom de tèr"), 3);
  // Hyphens are not letters: 5 + 2 + 5 = 12, although the text has 14 characters.
  EXPECT_EQ(rdico::NombreDeLettres(u"pomme-de-terre"), 12);
}

TEST(RequeteAvancee, RegionalismesEtGraphies) {
  // Without settings the region is none (not Québec/Canada) and both
  // spellings are accepted.
  struct Cas {
    std::vector<std::uint16_t> codes;
    bool actif;
  } cas[] = {{{}, false},     {{56}, true},         {{106}, false},      {{3153}, true},
             {{3167}, false}, {{3167, 3168}, true}, {{106, 4289}, true}, {{999}, false}};
  // Some codes depend on others: 3167 alone is inactive but active next to 3168, and 106 likewise
  // needs 4289. Codes 56 and 3153 are enough by themselves.
  for (const auto& c : cas) {
    // A fresh form for each case keeps the attributes of one case out of the next.
    rdico::InfoFormeDicoFrancais f;
    for (std::uint16_t code : c.codes) f.InfoMot->Attributs.push_back({code, 0, {}});
    EXPECT_EQ(f.ARegionalismeActif(nullptr), c.actif) << testing::PrintToString(c.codes);
  }
  rdico::InfoFormeDicoFrancais rectifiee;
  rectifiee.Info = 2;
  EXPECT_TRUE(rectifiee.ConvientAuChoixOrthographe(nullptr));
  rectifiee.Info = 3;
  EXPECT_TRUE(rectifiee.ConvientAOrthographeActive(nullptr));
}

class RechercheAvancee : public DicoConstruitTest {
 protected:
  static rdico::ListeFormesDico Requete(const char* q) {
    rdico::ListeFormesDico r;
    // The search writes its results into the list passed to it; the null last argument is
    // accepted.
    recherche_->DonneMotsAvecRechercheAvancee(AnalyseRequeteAvancee(kdt::ChaineN(q)), {}, r, nullptr);
    return r;
  }
  static std::vector<std::string> Formes(const rdico::ListeFormesDico& l) {
    std::vector<std::string> r;
    for (const auto& f : l) r.push_back(f->DonneForme().PreteUTF8());
    return r;
  }
  static bool Contient(const std::vector<std::string>& v, const char* s) {
    return std::find(v.begin(), v.end(), s) != v.end();
  }
};

TEST_F(RechercheAvancee, NomsFemininsEnEtte) {
  const auto r = Requete("categorie=nom genre=f mot$=ette");
  const auto f = Formes(r);
  for (const char* m : {"fourchette", "chaussette", "allumette"}) EXPECT_TRUE(Contient(f, m)) << m;
  for (const auto& x : r) {
    // The cast is unchecked and relies on the French dictionary returning French forms.
    auto& fr = static_cast<const rdico::InfoFormeDicoFrancais&>(*x);
    EXPECT_TRUE(fr.Forme.TerminePar(kdt::ChaineN("ette"))) << fr.Forme.PreteUTF8();
    EXPECT_EQ(rdico::ClasseCategoriePourNoCateg(fr.InfoMot->NoCateg), 1) << fr.Forme.PreteUTF8();
    // Numbers 19 and 20 are the feminine singular and plural; one of them is enough to satisfy
    // genre=f.
    EXPECT_TRUE(fr.ContientFlexion(19) || fr.ContientFlexion(20)) << fr.Forme.PreteUTF8();
  }
  // Running the same query again must give the same forms in the same order.
  EXPECT_EQ(Formes(Requete("categorie=nom genre=f mot$=ette")), f);
  // «non» takes out; «ou» adds.
  const auto sansMasc = Formes(Requete("mot$=ette non genre=m"));
  // Squelette ends in -ette but is masculine, so only the exclusion can remove it.
  EXPECT_FALSE(Contient(sansMasc, "squelette"));
  EXPECT_TRUE(Contient(sansMasc, "fourchette"));
  const auto ou = Formes(Requete("mot=fourchette ou mot=chaussette"));
  EXPECT_TRUE(Contient(ou, "fourchette") && Contient(ou, "chaussette"));
}

TEST_F(RechercheAvancee, CriteresDeGraphie) {
  // The operator %= looks for anagrams: niche and chine use the same five letters as chien.
  const auto anagrammes = Formes(Requete("mot%=chien"));
  EXPECT_TRUE(Contient(anagrammes, "niche") && Contient(anagrammes, "chine"));
  const auto courts = Requete("mot^=chat lettres<=5");
  // An empty result would let the loop below pass without checking a single form.
  ASSERT_FALSE(courts.empty());
  for (const auto& x : courts) EXPECT_LE(x->DonneForme().Longueur(), 5u) << x->DonneForme().PreteUTF8();
  EXPECT_TRUE(Contient(Formes(courts), "chat"));
  // The question mark stands for exactly one character, so chat fits the four-character pattern
  // and chats does not.
  const auto joker = Formes(Requete("mot~=ch?t"));
  EXPECT_TRUE(Contient(joker, "chat") && !Contient(joker, "chats"));
  const auto syllabes = Requete("syllabes=1 mot^=chat");
  EXPECT_TRUE(Contient(Formes(syllabes), "chat"));
  EXPECT_FALSE(Contient(Formes(syllabes), "chaton"));
  // The category classes the data are keyed by: adverbs, verbs.
  const auto adverbes = Formes(Requete("categorie=adverbe mot$=ement"));
  // Mouvement has the right ending but is a noun, which shows that the category filter is applied
  // along with the ending.
  EXPECT_TRUE(Contient(adverbes, "lentement") && !Contient(adverbes, "mouvement"));
  EXPECT_TRUE(Contient(Formes(Requete("categorie=verbe mot=chanter")), "chanter"));
  // The syllable key found is kept with the form.
  const auto avecCle = Requete("syllabes=1 mot=chat");
  ASSERT_FALSE(avecCle.empty());
  // This is a reference into the first result, so avecCle must outlive it.
  const auto& valeurs = static_cast<const rdico::InfoFormeDicoFrancais&>(*avecCle.front()).ValeursRecherche;
  ASSERT_FALSE(valeurs.empty());
  EXPECT_EQ(valeurs.front().first, rdico::kCritereNombreDeSyllabes);
  // Data the lexicon lacks: nothing, and the list is emptied.
  for (const char* q : {"domaine=marine", "proverbe=temps"}) {
    // The list starts as a copy of a non-empty result, so finding it empty afterwards proves that
    // the search cleared it.
    rdico::ListeFormesDico r = courts;
    recherche_->DonneMotsAvecRechercheAvancee(AnalyseRequeteAvancee(kdt::ChaineN(q)), {}, r, nullptr);
    EXPECT_TRUE(r.empty()) << q;
  }
}

TEST_F(RechercheAvancee, Rimes) {
  const auto r = Requete("rime=chanson");
  ASSERT_FALSE(r.empty());
  const auto f = Formes(r);
  EXPECT_TRUE(Contient(f, "échanson"));
  // The word asked for is left out of its own rhymes.
  EXPECT_FALSE(Contient(f, "chanson"));
  // The richest rhyme scores highest.
  std::uint32_t echanson = 0, garcon = 0;
  // For a rhyme search NoAnnexe carries the score. Échanson shares the whole ending -anson with
  // chanson, while maison shares only its final vowel sound, so it must score lower. A word
  // missing from the results keeps the score 0.
  for (const auto& x : r) {
    auto& fr = static_cast<const rdico::InfoFormeDicoFrancais&>(*x);
    if (fr.Forme == kdt::ChaineN("échanson")) echanson = fr.NoAnnexe;
    if (fr.Forme == kdt::ChaineN("maison")) garcon = fr.NoAnnexe;
  }
  EXPECT_GT(echanson, garcon);
}

TEST_F(RechercheAvancee, FormeEtCategorieParMot) {
  const auto& s = recherche_->Prive()->DonneStructure();
  auto chat = Entree("chat", 45);
  ASSERT_TRUE(chat);
  kdt::ChaineN forme;
  std::uint16_t categorie = 0;
  // The call fills both outputs from the word number alone, so it must give back the text and
  // category used to find the entry.
  s.DonneFormeEtCategoriePourNoMot(forme, chat->NoMot, &categorie);
  EXPECT_EQ(forme, kdt::ChaineN("chat"));
  EXPECT_EQ(categorie, 45);
  // For the word numbers 0 and 197920 the returned string is null, and the category pointer may be
  // null when the caller does not need it.
  EXPECT_TRUE(s.DonneFormeEtCategoriePourNoMot(forme, 0, nullptr).EstNulle());
  EXPECT_TRUE(s.DonneFormeEtCategoriePourNoMot(forme, 197920, nullptr).EstNulle());
}

}  // namespace
