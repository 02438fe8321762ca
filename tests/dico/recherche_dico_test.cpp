// French spelling recovery, the tolerant whole-word look-up, the spelling
// list search and the sentence-mode look-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <random>
#include <set>
#include <thread>
#include <tuple>

#include "dico/recherche/recherche_liste.h"
#include "dico/recherche/recuperation_forme_fr.h"
#include "dico_test.h"
#include "kdt/exceptions.h"

namespace {

using rdico::InfoFormeDicoFrancais;
using Transfo = std::tuple<int, int, std::u16string>;

kdt::ChaineN C(const char* s) { return kdt::ChaineN(s); }

std::vector<Transfo> Etape(std::u16string_view T, std::size_t i, char16_t c, int k, int K, bool graphique = false,
                           std::u16string_view P = u"x") {
  static std::u16string T2;
  T2.assign(T);
  for (auto& x : T2) x = kdt::UniCaractere::SansAccent(kdt::UniCaractere::Minuscule(x));
  kdt::RecuperationFormeParams p;
  p.T = T;
  p.T2 = T2;
  p.n = T.size();
  p.i = i;
  p.c = c;
  p.c2 = kdt::UniCaractere::SansAccent(kdt::UniCaractere::Minuscule(c));
  p.P = P;
  p.m = P.size();
  p.k = static_cast<std::uint8_t>(k);
  p.K = static_cast<std::uint8_t>(K);
  p.graphiqueSeulement = graphique;
  rdico::RecuperationFormeFR(p);
  std::vector<Transfo> r;
  for (auto& t : p.transformations) r.emplace_back(t.cout, t.consommes, std::u16string(t.suite));
  return r;
}
bool A(const std::vector<Transfo>& v, Transfo t) { return std::find(v.begin(), v.end(), t) != v.end(); }

TEST(RecuperationFormeFR, ReglesEtVariantes) {
  EXPECT_TRUE(A(Etape(u"manger", 4, u'é', 0, 3), {2, 2, u""}));
  EXPECT_FALSE(A(Etape(u"manger", 4, u'é', 0, 2), {2, 2, u""}));
  EXPECT_TRUE(A(Etape(u"phare", 0, u'f', 0, 3), {1, 2, u""}));
  for (auto& t : Etape(u"phare", 0, u'p', 0, 3)) EXPECT_NE(std::get<1>(t), 2);
  EXPECT_TRUE(A(Etape(u"chevaux", 4, u'a', 0, 3), {1, 3, u"ls"}));
  EXPECT_TRUE(A(Etape(u"cadet", 3, u'e', 0, 3), {2, 2, u""}));
  EXPECT_FALSE(A(Etape(u"cadets", 3, u'e', 0, 3), {2, 2, u""}));
  EXPECT_TRUE(A(Etape(u"grant", 3, u'n', 1, 4), {1, 2, u"d"}));
  EXPECT_FALSE(A(Etape(u"grant", 3, u'n', 2, 4), {1, 2, u"d"}));
  // Graphic errors only, and no French rule once the limit is reached.
  auto graphique = Etape(u"manger", 4, u'é', 0, 3, true);
  EXPECT_FALSE(A(graphique, {2, 2, u""}));
  EXPECT_TRUE(A(graphique, {1, 1, u""}));  // accent
  EXPECT_TRUE(Etape(u"phare", 0, u'f', 3, 3).size() == 0 || !A(Etape(u"phare", 0, u'f', 3, 3), {1, 2, u""}));
  EXPECT_TRUE(A(Etape(u"nation", 2, u's', 0, 3, false, u"na"), {1, 1, u""}));  // -tion / -sion
  // An agreement ending on an invariable word: the final «s» after a vowel
  // (its accent may change: «malgrès»), the «e» or «es» after the «u», «i» or
  // «é» of a participle, each dropped for 1; not after a consonant, nor
  // before the word's end.
  EXPECT_TRUE(A(Etape(u"malgrès", 5, u'é', 0, 2, false, u"malgr"), {1, 2, u""}));
  EXPECT_TRUE(A(Etape(u"parmis", 4, u'i', 0, 2, false, u"parm"), {1, 2, u""}));
  EXPECT_FALSE(A(Etape(u"chats", 3, u't', 0, 2, false, u"cha"), {1, 2, u""}));
  EXPECT_TRUE(A(Etape(u"plues", 2, u'u', 0, 2, false, u"pl"), {1, 3, u""}));
  EXPECT_TRUE(A(Etape(u"nuie", 2, u'i', 0, 2, false, u"nu"), {1, 2, u""}));
  EXPECT_FALSE(A(Etape(u"nuies", 1, u'u', 0, 2, false, u"n"), {1, 4, u""}));
}

// The tolerant search skips the recovery where its cheapest transformation
// no longer fits: no transformation may cost less than the declared least.
// Where less than the other declared least is left, it asks only about the
// typed letter (folded), the path's last one («a» here) and the next typed
// one: no other letter may get a transformation there.
TEST(RecuperationFormeFR, AucuneTransformationSousLeCoutMinimal) {
  const char16_t lettres[] = u"abcdefghijklmnopqrstuvwxyzéèêàâîôûç";
  auto plie = [](char16_t c) { return kdt::UniCaractere::SansAccent(kdt::UniCaractere::Minuscule(c)); };
  for (std::u16string_view T : {u"manger", u"chevaux", u"phare", u"nation", u"grant", u"cadets", u"terrai", u"mangées",
                                u"onrt", u"sens", u"prennent", u"es", u"ré", u"chantées", u"prés", u"arrai"})
    for (std::size_t i = 0; i <= T.size(); ++i)
      for (std::size_t l = 0; l + 1 < std::size(lettres); ++l)
        for (int K = 1; K <= 5; ++K)
          for (int k = 0; k <= K; ++k) {
            const char16_t c = lettres[l];
            const std::vector<Transfo> r = Etape(T, i, c, k, K, false, u"ra");
            for (const Transfo& t : r)
              ASSERT_GE(std::get<0>(t), rdico::kCoutMinimalRecuperationFR)
                  << kdt::Utf16VersUtf8(T) << " " << i << " " << k << "/" << K;
            const bool demandee =
                (i < T.size() && plie(c) == plie(T[i])) || c == u'a' || (i + 1 < T.size() && c == T[i + 1]);
            if (K - k < rdico::kCoutMinimalAutreCaractereFR && !demandee) {
              ASSERT_TRUE(r.empty()) << kdt::Utf16VersUtf8(T) << " " << i << " " << k << "/" << K << " "
                                     << kdt::Utf16VersUtf8(std::u16string(1, c));
            }
          }
}

TEST(RecuperationFormeFR, TableDesVariantes) {
  EXPECT_EQ(std::u16string(rdico::kVariantesOrthographiques[0].tape), u"ai");
  EXPECT_EQ(std::u16string(rdico::kVariantesOrthographiques[63].alternative), u"ct");
  int finDeMot = 0;
  for (const auto& v : rdico::kVariantesOrthographiques) finDeMot += v.finDeMot;
  EXPECT_EQ(finDeMot, 12);
}

// Described to the tolerant searches by its arcs, the French recovery finds
// what it finds when asked at every step: the same items, costs and order, on words where
// its rules and variants apply and on typing errors made from them, at every
// limit from one to five.
TEST(RecuperationFormeFR, DecriteTrouveCeQueTrouveLaDemandee) {
  std::set<std::u16string> mots = {
      u"mangé",   u"manger",  u"mangez",   u"mangés",   u"mangée", u"mangées", u"fare",    u"phare",  u"chevals",
      u"chevaux", u"cadet",   u"cade",     u"cadets",   u"grand",  u"grands",  u"grant",   u"nation", u"nassion",
      u"sens",    u"cens",    u"prennent", u"prenne",   u"pré",    u"prés",    u"près",    u"chanté", u"chantée",
      u"chanter", u"chantes", u"terrai",   u"terrerai", u"errer",  u"era",     u"bateau",  u"bato",   u"photo",
      u"foto",    u"quand",   u"kan",      u"onr",      u"ordre",  u"essai",   u"été",     u"étés",   u"aire",
      u"ère",     u"rude",    u"gagner",   u"potion",   u"ceci",   u"seci",    u"science", u"eux",    u"veut",
      u"plut",    u"album",   u"albome",   u"cerf",     u"serf",   u"auto",    u"oto",     u"encore", u"ancore",
      u"enfant",  u"anfant",  u"pas",      u"pat",      u"moins",  u"mouins",  u"sont",    u"sompt",  u"rien",
      u"re",      u"cahier",  u"Cahier",   u"Éric",     u"ânes",   u"tenir",   u"tendre",  u"cœur",   u"sœur"};
  std::vector<std::u16string> formes(mots.begin(), mots.end());
  kdt::ConstructeurAutomate constructeur;
  for (const auto& f : formes) constructeur.Ajoute(f);
  kdt::TamponEcriture t;
  constructeur.Termine(t);
  const kdt::AutomateAcycliqueMin automate(t.Octets().data(), t.Taille(), "test", 0);
  std::vector<std::u16string> tapes = {u"manger", u"chevaux",  u"phare", u"nation", u"grant",    u"cadets",
                                       u"terrai", u"mangées",  u"onrt",  u"sens",   u"prennent", u"es",
                                       u"ré",     u"chantées", u"prés",  u"arrai",  u"sionr",    u"erse",
                                       u"pos",    u"anter",    u"ganer", u"siance", u"kœur"};
  std::mt19937 hasard(19);
  const std::u16string lettres = u"aeinrstcéèçE";
  for (int essai = 0; essai < 300; ++essai) {
    std::u16string q = formes[hasard() % formes.size()];
    for (int e = 1 + hasard() % 2; e-- > 0 && !q.empty();) {
      const std::size_t p = hasard() % q.size();
      switch (hasard() % 3) {
        case 0:
          q[p] = lettres[hasard() % lettres.size()];
          break;
        case 1:
          q.erase(p, 1);
          break;
        default:
          q.insert(p, 1, lettres[hasard() % lettres.size()]);
          break;
      }
    }
    tapes.push_back(q);
  }
  using Items = std::vector<std::tuple<std::u16string, std::uint32_t, int>>;
  // With its description, or asked at every step.
  auto cherche = [&](const std::u16string& q, std::uint8_t K, bool decrite) {
    kdt::AutomateAcycliqueMin::OptionRecherche o;
    o.MaxErreurs = K;
    rdico::OptionsRecuperationFR(o);
    EXPECT_NE(o.Decrite, nullptr);
    if (!decrite) o.Decrite = nullptr;
    kdt::AutomateAcycliqueMin::VecteurFormes r;
    automate.FormesPour(q, r, o, &rdico::RecuperationFormeFR);
    Items items;
    for (const auto& f : r) items.emplace_back(f.Forme.U16(), f.NoForme, f.NbErreurs);
    return items;
  };
  std::size_t avecReponse = 0;
  for (const auto& q : tapes)
    for (std::uint8_t K = 1; K <= 5; ++K) {
      const Items attendus = cherche(q, K, false);
      ASSERT_EQ(cherche(q, K, true), attendus) << kdt::Utf16VersUtf8(q) << " K=" << int(K);
      avecReponse += !attendus.empty();
    }
  EXPECT_GT(avecReponse, tapes.size() * 3);
}

const std::vector<LigneDico> kLignes = {
    {"chat", 10, "chat", 45, {17}}, {"chats", 10, "chat", 45, {18}},      {"chatte", 10, "chat", 45, {19}},
    {"de terre", 20, "", 45, {}},   {"farine", 21, "", 45, {19}},         {"pharmacie", 22, "", 45, {19}},
    {"pomme", 13, "", 45, {19}},    {"pomme de terre", 14, "", 45, {19}}, {"niche", 11, "", 45, {19}},
    {"niche", 11, "", 45, {20}},    {"niche", 11, "", 45, {20}},
};

std::vector<std::string> Formes(const rdico::ListeFormesDico& l) {
  std::vector<std::string> r;
  for (auto& f : l) r.push_back(f->DonneForme().PreteUTF8());
  return r;
}

TEST(RechercheListe, ExacteUneFormeParMotEtRecasse) {
  DicoTest dico(kLignes);
  auto r = dico.Ouvre();
  rdico::ListeFormesDico l;
  // One word: the second spelling's form replaces the first, being spelled as typed.
  r->DonneMotsAvecListe({C("chat"), C("chats")}, {}, l, nullptr);
  EXPECT_EQ(Formes(l), (std::vector<std::string>{"chats"}));
  r->DonneMots(C("niche"), {}, l);
  EXPECT_EQ(l.size(), 1u);
  rdico::OptionsRechercheDico o;
  o.Mets(rdico::MalgrayCasse, 1);
  r->DonneMots(C("CHAT"), o, l);
  ASSERT_EQ(Formes(l), (std::vector<std::string>{"CHAT"}));
  EXPECT_TRUE((static_cast<InfoFormeDicoFrancais&>(*l[0]).InfoMot->Info >> 24) & 1);
  o.Mets(rdico::NePasDeMinusculiseSelonVedette, 1);
  r->DonneMots(C("CHAT"), o, l);
  EXPECT_EQ(Formes(l), (std::vector<std::string>{"chat"}));
  r->DonneMots(C("chien"), {}, l);
  EXPECT_TRUE(l.empty());
}

// The answers share their word records with the search's cache: the case
// mark one search sets reaches neither the answers given before nor after.
TEST(RechercheListe, MarqueDeCasseLimiteeASaReponse) {
  DicoTest dico(kLignes);
  auto r = dico.Ouvre();
  rdico::OptionsRechercheDico o;
  o.Mets(rdico::MalgrayCasse, 1);
  auto marque = [](const rdico::ListeFormesDico& l) {
    return (static_cast<const InfoFormeDicoFrancais&>(*l.at(0)).InfoMot->Info >> 24) & 1;
  };
  rdico::ListeFormesDico minuscules, capitales, encore;
  r->DonneMots(C("chat"), o, minuscules);
  r->DonneMots(C("CHAT"), o, capitales);
  r->DonneMots(C("chat"), o, encore);
  EXPECT_EQ(marque(minuscules), 0u);
  EXPECT_EQ(marque(capitales), 1u);
  EXPECT_EQ(marque(encore), 0u);
}

TEST(RechercheListe, PlusieursFormesParMotSelonLaFlexion) {
  DicoTest dico(kLignes);
  auto r = dico.Ouvre();
  rdico::OptionsRechercheDico o;
  o.Mets(rdico::InclurePlusieursFormesParMot, 1);
  rdico::ListeFormesDico l;
  r->DonneMots(C("niche"), o, l);
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(static_cast<InfoFormeDicoFrancais&>(*l[0]).NosFlexions[0].NoFlexion, 19u);
  EXPECT_EQ(static_cast<InfoFormeDicoFrancais&>(*l[1]).NosFlexions[0].NoFlexion, 20u);
}

TEST(RechercheListe, TolerantePrefereLaFormeExacteEtMarqueLesCouts) {
  DicoTest dico(kLignes);
  auto r = dico.Ouvre();
  rdico::OptionsRechercheDico o;
  o.Mets(rdico::AvecRecuperation, 1);
  o.Mets(rdico::InclurePlusieursFormesParMot, 1);
  rdico::ListeFormesDico l;
  r->DonneMots(C("farmacie"), o, l);
  ASSERT_EQ(Formes(l), (std::vector<std::string>{"pharmacie"}));
  EXPECT_EQ(static_cast<InfoFormeDicoFrancais&>(*l[0]).Cout, 1);  // f / ph
  rdico::OptionsRechercheDico o2;
  o2.Mets(rdico::AvecRecuperation, 1);
  r->DonneMots(C("chats"), o2, l);
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(Formes(l), (std::vector<std::string>{"chats"}));
  EXPECT_EQ(static_cast<InfoFormeDicoFrancais&>(*l[0]).Cout, 0);
  r->DonneMots(C("chât"), o2, l);
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(static_cast<InfoFormeDicoFrancais&>(*l[0]).Cout, 1);
  EXPECT_TRUE(static_cast<InfoFormeDicoFrancais&>(*l[0]).Info & 0x8000);  // equal ignoring case and accents
}

// The walk alone answers false only where the exact look-up finds nothing,
// and cannot tell (true) for the searches it does not walk.
TEST(RechercheListe, PeutTrouverFormesSelonLaRechercheExacte) {
  std::vector<LigneDico> lignes = kLignes;
  lignes.push_back({"cœur", 30, "", 45, {17}});
  lignes.push_back({"Paris", 31, "", 68, {17}});
  lignes.push_back({"été", 32, "", 45, {17}});
  DicoTest dico(lignes);
  auto r = dico.Ouvre();
  rdico::OptionsRechercheDico o;
  for (auto nom : {rdico::MalgrayCasse, rdico::MalgrayAccent, rdico::MalgrayLigature, rdico::NePasInclureFormesSpeciales,
                   rdico::InclurePlusieursFormesParMot})
    o.Mets(nom, 1);
  rdico::ListeFormesDico l;
  for (const char* q : {"chat", "CHATS", "niche", "pomme de terre", "coeur", "paris", "ete", "chien", "cha", "chatsx",
                        "pomme de", "coeu", "x"}) {
    r->DonneMots(C(q), o, l);
    EXPECT_EQ(r->PeutTrouverFormes(C(q), o), !l.empty()) << q;
  }
  // Every beginning of a spelling found, through case, accents and
  // ligatures, and the beginnings of none.
  for (const char* q : {"pomme de terre", "CHATS", "coeur", "paris", "ete"}) {
    const kdt::ChaineN t = C(q);
    for (std::size_t n = 0; n <= t.Longueur(); ++n)
      EXPECT_TRUE(r->PeutTrouverFormesCommencant(t.SousChaine(0, n), o)) << q << " " << n;
  }
  for (const char* q : {"pomme de x", "chatsx", "x", "coeurs"})
    EXPECT_FALSE(r->PeutTrouverFormesCommencant(C(q), o)) << q;
  o.Mets(rdico::MalgrayAccent, 0);
  r->DonneMots(C("ete"), o, l);
  EXPECT_TRUE(l.empty());
  EXPECT_FALSE(r->PeutTrouverFormes(C("ete"), o));
  o.Mets(rdico::MalgrayLigature, 0);
  r->DonneMots(C("coeur"), o, l);
  EXPECT_TRUE(l.empty());
  EXPECT_FALSE(r->PeutTrouverFormes(C("coeur"), o));
  for (auto nom : {rdico::AvecRecuperation, rdico::AnalyseLexicale, rdico::MotEntier, rdico::RechercheParPrefixe}) {
    rdico::OptionsRechercheDico autre = o;
    autre.Mets(nom, 1);
    EXPECT_TRUE(r->PeutTrouverFormes(C("chien"), autre));
  }
  rdico::OptionsRechercheDico speciales = o;
  speciales.Mets(rdico::NePasInclureFormesSpeciales, 0);
  EXPECT_TRUE(r->PeutTrouverFormes(C("chien"), speciales));
  rdico::OptionsRechercheDico autreLangue = o;
  autreLangue.Mets(rdico::BitsLanguesActives, 1);
  EXPECT_FALSE(r->PeutTrouverFormes(C("chat"), autreLangue));
}

TEST(RechercheListe, LimiteDeMots) {
  std::vector<LigneDico> lignes;
  for (std::uint32_t m = 100; m < 125; ++m) lignes.push_back({"x", m, "x", 45, {17}});
  DicoTest dico(lignes);
  auto r = dico.Ouvre();
  rdico::ListeFormesDico l;
  r->DonneMots(C("x"), {}, l);
  EXPECT_EQ(l.size(), 20u);
  rdico::OptionsRechercheDico o;
  o.Mets(rdico::MaxMotsATrouver, 3);
  r->DonneMots(C("x"), o, l);
  EXPECT_EQ(l.size(), 3u);
}

TEST(RechercheListe, MotsEntiers) {
  // Kind 1 keeps locutions (word bit 10) only.
  DicoTest::Reglages reglages;
  reglages.mot = [](std::uint32_t no, rdico::MotEcrit& m) {
    if (no == 20 || no == 14) m.Info |= 1u << 10;
  };
  DicoTest dico(kLignes, reglages);
  auto r = dico.Ouvre();
  const auto& s = StructureDe(*r);
  rdico::OptionsRechercheDico o;
  o.Mets(rdico::MotEntier, 1);
  o.Mets(rdico::AvecRecuperation, 1);
  rdico::ListeFormesDico l;
  r->DonneMots(C("pomme de tere"), o, l);
  EXPECT_EQ(Formes(l), (std::vector<std::string>{"pomme de terre"}));
  // First word unknown: with kind 1 the rest is looked up, with at most its own word count.
  r->DonneMots(C("xqzwv de terre"), o, l);
  EXPECT_TRUE(l.empty());
  o.Mets(rdico::TypeDico, 2);
  r->DonneMots(C("xqzwv de terre"), o, l);
  EXPECT_EQ(Formes(l), (std::vector<std::string>{"de terre"}));
  // A one-word text answered by a three-word entry pays for two more words.
  kdt::AutomateAcycliqueMin::VecteurFormes items;
  kdt::AutomateAcycliqueMin::OptionRecherche oa;
  oa.MaxErreurs = 5;
  rdico::ChercheMotsEntiers(items, C("pommedeterre"), oa, &rdico::RecuperationFormeFR, s.AutomateMotsEntiers(),
                            s.PetitsMots(), s, 0);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].Forme, C("pomme de terre"));
  EXPECT_EQ(items[0].NbErreurs, 4 + 2);
  items.clear();
  rdico::ChercheMotsEntiers(items, C("pommedeterre"), oa, &rdico::RecuperationFormeFR, s.AutomateMotsEntiers(),
                            s.PetitsMots(), s, 2);
  EXPECT_TRUE(items.empty());
  kdt::AutomateAcycliqueMin::_Forme a, b;
  a.Forme = C("b");
  b.Forme = C("a");
  EXPECT_TRUE(rdico::OrdreMotsEntiers(b, a));
  a.NbErreurs = 0, b.NbErreurs = 1;
  EXPECT_TRUE(rdico::OrdreMotsEntiers(a, b));
}

TEST(RechercheListe, AnalyseLexicaleDeLaPhrase) {
  DicoTest dico(kLignes);
  auto r = dico.Ouvre();
  rdico::OptionsRechercheDico o;
  o.Mets(rdico::AnalyseLexicale, 1);
  rdico::ListeFormesDico l;
  r->DonneMotsAvecListe({C("Chat et pomme de terre, chats.")}, o, l, nullptr);
  std::vector<std::tuple<std::string, int, int, int>> occurrences;
  for (auto& f : l) {
    auto& x = static_cast<InfoFormeDicoFrancais&>(*f);
    occurrences.emplace_back(x.Forme.PreteUTF8(), x.Debut, x.Fin, x.Cout);
  }
  EXPECT_EQ(occurrences, (std::vector<std::tuple<std::string, int, int, int>>{{"chat", 0, 4, 1},
                                                                              {"pomme", 8, 13, 0},
                                                                              {"pomme de terre", 8, 22, 0},
                                                                              {"de terre", 14, 22, 0},
                                                                              {"chats", 24, 29, 0}}));
  EXPECT_THROW(r->DonneMotsAvecListe({}, o, l, nullptr), std::out_of_range);
}

// Where the sentence walk starts: after a character of no word or at the unit
// cut from its number («10km», «3chat»), never inside a word («x3chat»,
// «chatchat»); under the ligature tolerance an «oe» also reads «œ», at cost 1.
TEST(RechercheListe, AnalyseLexicaleDebutsDeMots) {
  DicoTest dico({{"km", 30, "", 45, {19}}, {"chat", 10, "chat", 45, {17}}, {"cœur", 31, "", 45, {19}}});
  auto r = dico.Ouvre();
  using Occurrences = std::vector<std::tuple<std::string, int, int, int>>;
  const struct {
    const char* texte;
    bool ligatures;
    Occurrences attendues;
  } cas[] = {
      {"10km", false, {{"km", 2, 4, 0}}},   {"3chat", false, {{"chat", 1, 5, 0}}},
      {"x3chat chatchat", false, {}},       {"10 km, chat", false, {{"km", 3, 5, 0}, {"chat", 7, 11, 0}}},
      {"Un coeur", true, {{"cœur", 3, 8, 1}}}, {"Un coeur", false, {}},
  };
  for (const auto& c : cas) {
    rdico::OptionsRechercheDico o;
    o.Mets(rdico::AnalyseLexicale, 1);
    if (c.ligatures) o.Mets(rdico::MalgrayLigature, 1);
    rdico::ListeFormesDico l;
    r->DonneMotsAvecListe({C(c.texte)}, o, l, nullptr);
    Occurrences lues;
    for (auto& f : l) {
      auto& x = static_cast<InfoFormeDicoFrancais&>(*f);
      lues.emplace_back(x.Forme.PreteUTF8(), x.Debut, x.Fin, x.Cout);
    }
    EXPECT_EQ(lues, c.attendues) << c.texte;
  }
}

}  // namespace

namespace {

TEST(RechercheListe, PlusieursFilsALaFois) {
  DicoTest dico(kLignes);
  auto r = dico.Ouvre();
  rdico::OptionsRechercheDico tolerant;
  tolerant.Mets(rdico::AvecRecuperation, 1);
  const std::vector<const char*> mots = {"chat", "farmacie", "pomme de terre", "niche", "chatt"};
  std::vector<std::vector<std::string>> attendu;
  for (const char* m : mots) {
    rdico::ListeFormesDico l;
    r->DonneMots(C(m), tolerant, l);
    attendu.push_back(Formes(l));
  }
  std::vector<std::thread> fils;
  std::atomic<int> ecarts{0};
  for (int t = 0; t < 4; ++t)
    fils.emplace_back([&] {
      for (int n = 0; n < 50; ++n)
        for (std::size_t i = 0; i < mots.size(); ++i) {
          rdico::ListeFormesDico l;
          r->DonneMots(C(mots[i]), tolerant, l);
          if (Formes(l) != attendu[i]) ++ecarts;
        }
    });
  for (auto& f : fils) f.join();
  EXPECT_EQ(ecarts.load(), 0);
}

}  // namespace

namespace {

// The options of the analyser's look-up that change the answer.
TEST(RechercheListe, OptionsDeLaRechercheDuLexique) {
  DicoTest dico({{"cœur", 1, ""},
                 {"Œdipe", 2, "", 68},
                 {"oeil", 3, ""},
                 {"porte-monnaie", 4, ""},
                 {"porte", 5, ""},
                 {"pomme", 6, ""},
                 {"fin", 7, ""}});
  auto r = dico.Ouvre();
  rdico::ListeFormesDico l;
  auto cherche = [&](const char* texte, std::initializer_list<std::pair<const kdt::ChaineN*, int>> options) {
    rdico::OptionsRechercheDico o;
    o.Mets(rdico::MalgrayCasse, 1);
    for (auto [nom, valeur] : options) o.Mets(*nom, static_cast<std::uint64_t>(valeur));
    r->DonneMots(C(texte), o, l);
    std::vector<std::string> formes = Formes(l);
    std::sort(formes.begin(), formes.end());
    return formes;
  };
  using V = std::vector<std::string>;
  // Languages: the French bit, or no language given.
  EXPECT_EQ(cherche("pomme", {}), V{"pomme"});
  EXPECT_EQ(cherche("pomme", {{&rdico::BitsLanguesActives, 2}}), V{"pomme"});
  EXPECT_EQ(cherche("pomme", {{&rdico::BitsLanguesActives, 1}}), V{});
  // Ligatures, both ways and in capitals.
  EXPECT_EQ(cherche("coeur", {}), V{});
  EXPECT_EQ(cherche("coeur", {{&rdico::MalgrayLigature, 1}}), V{"cœur"});
  EXPECT_EQ(cherche("OEdipe", {{&rdico::MalgrayLigature, 1}}), V{"Œdipe"});
  EXPECT_EQ(cherche("œil", {{&rdico::MalgrayLigature, 1}}), V{"oeil"});
  EXPECT_EQ(cherche("cœur", {{&rdico::MalgrayLigature, 1}}), V{"cœur"});
  EXPECT_EQ(cherche("coEur", {{&rdico::MalgrayLigature, 1}}), V{"cœur"});
  EXPECT_EQ(cherche("\uFB01n", {{&rdico::MalgrayLigature, 1}}), V{"fin"});
  // Prefix search: the leading words when the text answers nothing.
  const std::pair<const kdt::ChaineN*, int> prefixe{&rdico::RechercheParPrefixe, 1};
  EXPECT_EQ(cherche("pomme verte", {}), V{});
  EXPECT_EQ(cherche("pomme verte", {prefixe}), V{"pomme"});
  rdico::OptionsRechercheDico o;
  o.Mets(rdico::RechercheParPrefixe, 1);
  r->DonneMots(C("porte-monnaie bleu"), o, l);
  ASSERT_EQ(Formes(l), V{"porte-monnaie"});  // the longest answer only
  EXPECT_EQ(static_cast<InfoFormeDicoFrancais&>(*l[0]).Fin, 13);
  EXPECT_EQ(cherche("porte-monnaie", {prefixe}), V{"porte-monnaie"});
  EXPECT_EQ(cherche("porte-monnaie", {prefixe, {&rdico::RechercheParPrefixeMemeSiJetonEntierTrouvay, 1}}),
            (V{"porte", "porte-monnaie"}));
  EXPECT_EQ(cherche("verte pomme", {prefixe}), V{});
}

}  // namespace

namespace {

// The rank of a tolerant answer: typing slips cost less than other changes,
// case and accents cost nothing, and texts past 64 characters are not ranked.
TEST(RechercheListe, CoutTypeEditionSelonLaFaute) {
  const struct {
    const char* tape;
    const char* forme;
    int cout;
  } cas[] = {
      {"maison", "maison", 0},  {"Maisón", "maison", 0},  {"mzison", "maison", 6},   {"moison", "maison", 8},
      {"mbison", "maison", 10}, {"miason", "maison", 6},  {"maiso", "maison", 8},    {"maison", "maisons", 4},
      {"apeler", "appeler", 4}, {"maisonn", "maison", 4}, {"", "le", 12},
      // A key of the row below, a sign, a character off the keyboard.
      {"mqison", "maison", 6},  {"m1ison", "maison", 10}, {"m中ison", "maison", 10},
  };
  for (const auto& c : cas)
    EXPECT_EQ(rdico::CoutTypeEdition(kdt::ChaineN(c.tape), kdt::ChaineN(c.forme)), c.cout) << c.tape << " / " << c.forme;
  EXPECT_EQ(rdico::CoutTypeEdition(kdt::ChaineN(std::u16string(65, u'a')), kdt::ChaineN("a")), 0);
}

}  // namespace
