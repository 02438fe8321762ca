// The dictionary look-up: the options each caller passes, the look-up of an
// isolated text (article and last-word splits, «-» of kinds 3 and 4, the
// retry, personal dictionaries, regional variants) and the period readings
// moved past an abbreviation.
#include <algorithm>

#include "analex_test_commun.h"
#include "mots/dico_usager.h"
#include "mots/fabrique_mots_test.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "reglages/services_reglages.h"

namespace {

// Notes the text and options of every search, then asks the real search.
class RechercheNotee : public rdico::InterfaceRechercheDico {
 public:
  explicit RechercheNotee(std::shared_ptr<rdico::InterfaceRechercheDico> r) : r_(std::move(r)) {}
  void DonneMotsAvecListe(const std::vector<kdt::ChaineN>& f, const rdico::OptionsRechercheDico& o,
                          rdico::ListeFormesDico& res, rdico::DelegueInterruptionRecherche* d) const override {
    textes.push_back(f.empty() ? std::string() : f[0].PreteUTF8());
    options.push_back(o);
    r_->DonneMotsAvecListe(f, o, res, d);
  }
  kdt::ChaineN DonneTexteNoMot(std::uint32_t noMot) const override { return r_->DonneTexteNoMot(noMot); }
  void Oublie() {
    textes.clear();
    options.clear();
  }
  mutable std::vector<std::string> textes;
  mutable std::vector<rdico::OptionsRechercheDico> options;

 private:
  std::shared_ptr<rdico::InterfaceRechercheDico> r_;
};

// A personal dictionary that notes the options it is asked with.
class DicoPersoNote : public DicoUsagerFR {
 public:
  void DonneMots(const kdt::ChaineN& texte, const rdico::OptionsRechercheDico& o,
                 std::vector<rdico::ResultatDicoPerso>& resultats) const override {
    options.push_back(o);
    DicoUsagerFR::DonneMots(texte, o, resultats);
  }
  mutable std::vector<rdico::OptionsRechercheDico> options;
};

// The options set, in the order of the look-up's table ("=v" when not 1).
std::string Resume(const rdico::OptionsRechercheDico& o) {
  const kdt::ChaineN* noms[] = {&rdico::MalgrayVariante,
                                &rdico::MalgrayCasse,
                                &rdico::MalgraySep,
                                &rdico::FFG,
                                &rdico::BitsLanguesActives,
                                &rdico::AvecCensure,
                                &rdico::MalgrayAccent,
                                &rdico::AvecRecuperation,
                                &rdico::MaxErreurRecuperation,
                                &rdico::RechercheParPrefixe,
                                &rdico::RechercheParPrefixeMemeSiJetonEntierTrouvay,
                                &rdico::MalgrayLigature,
                                &rdico::NePasInclureFormesSpeciales,
                                &rdico::InclurePlusieursFormesParMot,
                                &rdico::AnalyseLexicale,
                                &rdico::RechercheCorrecteur,
                                &rdico::AnalyseDePhrase};
  std::string r;
  for (const kdt::ChaineN* nom : noms) {
    const std::uint64_t v = o.Valeur(*nom);
    if (v == 0) continue;
    if (!r.empty()) r += ' ';
    r += nom->PreteUTF8();
    if (v != 1) r += "=" + std::to_string(v);
  }
  return r;
}

// A small dictionary whose searches are noted.
struct DicoNote {
  explicit DicoNote(const std::vector<FormeTest>& formes = AvecFormesDeBase({})) : dico(formes) {
    notee = std::make_shared<RechercheNotee>(dico.recherche->Base());
    dico.contexte.InstalleRechercheDico(1, notee);
  }
  // The readings of an isolated text (caller's list freed with the object).
  ListeMots& Chaine(const char* texte, bool articlePossible, int typeAnalyse = 9, int maxErreurs = 0,
                    bool dicosPerso = false, bool formesSpeciales = false, bool exigerVariante = false) {
    listes.emplace_back();
    analex.CreeMotsPourChaine(listes.back(), kdt::ChaineN(texte), articlePossible, dicosPerso, formesSpeciales, false,
                              typeAnalyse, exigerVariante, maxErreurs);
    return listes.back();
  }
  ~DicoNote() {
    for (ListeMots& l : listes)
      for (Mot* m : l) delete m;
  }
  DicoAnalexTest dico;
  std::shared_ptr<RechercheNotee> notee;
  Analex analex{&dico.contexte};
  std::deque<ListeMots> listes;
};

std::vector<std::string> FormesDe(const ListeMots& l) {
  std::vector<std::string> r;
  for (const Mot* m : l)
    if (m->EstNonElimine()) r.push_back(m->DonneChaine().PreteUTF8());
  std::sort(r.begin(), r.end());
  return r;
}

const std::string kBase = "MalgrayVariante MalgrayCasse MalgraySep";
const std::string kFin = "NePasInclureFormesSpeciales InclurePlusieursFormesParMot";

TEST(AnalexRechercheDicos, OptionsDesAppelants) {
  DicoNote d;
  d.analex.Reinitialise();
  // The options of the first search of each call.
  auto premieres = [&](const std::function<void()>& appel) {
    d.notee->Oublie();
    appel();
    return d.notee->options.empty() ? std::string("-") : Resume(d.notee->options.front());
  };
  // Isolated texts: exact; tolerant with recovery; tolerant with no error allowed.
  EXPECT_EQ(premieres([&] { d.Chaine("pommes", false); }), kBase + " BitsLanguesActives=2 MalgrayLigature " + kFin);
  EXPECT_EQ(premieres([&] { d.Chaine("pomes", true, 9, 2); }),
            kBase +
                " FFG BitsLanguesActives=2 MalgrayAccent AvecRecuperation MaxErreurRecuperation=2 "
                "MalgrayLigature " +
                kFin);
  EXPECT_EQ(premieres([&] { d.Chaine("pomes", true, 9, 0); }),
            kBase + " FFG BitsLanguesActives=2 MalgrayLigature " + kFin);
  // A fixed-word look-up keeps ligatures exact.
  const kdt::ChaineN pomme("pomme");
  EXPECT_EQ(premieres([&] {
              d.analex.EmpileEtat(9);
              d.analex.ChercheDansTexteExact(pomme.Donnees(), pomme.Donnees() + pomme.Longueur(), false, true);
              d.analex.DepileEtat();
            }),
            kBase + " BitsLanguesActives=2 " + kFin);
  // The error limit of an isolated text does not outlive its look-up.
  d.notee->Oublie();
  d.analex.ChercheDansTexte(pomme.Donnees(), pomme.Donnees() + pomme.Longueur(), false, false);
  ASSERT_FALSE(d.notee->options.empty());
  EXPECT_EQ(d.notee->options.front().Valeur(rdico::MaxErreurRecuperation), 6u);

  // The sentence walk, then a tolerant search with prefixes outside the
  // single-word modes; the personal dictionaries get the sentence-search
  // options.
  auto perso = std::make_shared<DicoPersoNote>();
  d.dico.contexte.InstalleDicoPerso(perso);
  d.notee->Oublie();
  AnalyseTest a(d.dico.contexte, "Les enfants mangent des pommes.");
  ASSERT_EQ(a.Analyse(), 0);
  const auto phrase = std::find_if(d.notee->options.begin(), d.notee->options.end(),
                                   [](const auto& o) { return o.Active(rdico::AnalyseLexicale); });
  ASSERT_NE(phrase, d.notee->options.end());
  EXPECT_EQ(Resume(*phrase), kBase + " FFG BitsLanguesActives=2 MalgrayAccent MalgrayLigature " + kFin +
                                 " AnalyseLexicale RechercheCorrecteur");
  d.notee->Oublie();
  perso->options.clear();
  const kdt::ChaineN texte("pommes");
  Analex autre(&d.dico.contexte);
  autre.Reinitialise();
  autre.ChercheDansTexte(texte.Donnees(), texte.Donnees() + texte.Longueur(), true, true);
  ASSERT_EQ(d.notee->options.size(), 1u);
  EXPECT_EQ(Resume(d.notee->options[0]),
            kBase +
                " FFG BitsLanguesActives=2 MalgrayAccent AvecRecuperation MaxErreurRecuperation=6 "
                "RechercheParPrefixe RechercheParPrefixeMemeSiJetonEntierTrouvay MalgrayLigature " +
                kFin + " AnalyseLexicale RechercheCorrecteur");
  ASSERT_EQ(perso->options.size(), 1u);
  EXPECT_EQ(Resume(perso->options[0]),
            kBase +
                " FFG BitsLanguesActives=2 MalgrayAccent AvecRecuperation MaxErreurRecuperation=6 "
                "RechercheParPrefixeMemeSiJetonEntierTrouvay MalgrayLigature " +
                kFin + " RechercheCorrecteur AnalyseDePhrase");

  // The user's censorship preference.
  d.notee->Oublie();
  d.dico.contexte.DonneSourcePrefs().EcrisEntier(kPrefMotsGrossiers, 1);
  d.Chaine("pommes", false);
  ASSERT_EQ(d.notee->options.size(), 1u);
  EXPECT_EQ(Resume(d.notee->options[0]), kBase + " BitsLanguesActives=2 AvecCensure MalgrayLigature " + kFin);
  d.dico.contexte.DonneSourcePrefs().EcrisEntier(kPrefMotsGrossiers, 0);
  d.Chaine("pommes", false);
  EXPECT_EQ(d.notee->options.back().Valeur(rdico::AvecCensure), 0u);
  // Read once per analysis: the walk follows the preference set before it, and
  // a change made after it holds for the same analyser's next look-ups.
  d.dico.contexte.DonneSourcePrefs().EcrisEntier(kPrefMotsGrossiers, 1);
  d.notee->Oublie();
  AnalyseTest censuree(d.dico.contexte, "Les pommes.");
  ASSERT_EQ(censuree.Analyse(), 0);
  ASSERT_FALSE(d.notee->options.empty());
  EXPECT_EQ(d.notee->options.front().Valeur(rdico::AvecCensure), 1u);
  d.dico.contexte.DonneSourcePrefs().EcrisEntier(kPrefMotsGrossiers, 0);
  d.notee->Oublie();
  ListeMots lues;
  censuree.analex.CreeMotsPourChaine(lues, kdt::ChaineN("poires"), false, false, false, false, 9, false, 0);
  for (Mot* m : lues) delete m;
  ASSERT_FALSE(d.notee->options.empty());
  EXPECT_EQ(d.notee->options.back().Valeur(rdico::AvecCensure), 0u);
}

TEST(AnalexRechercheDicos, DecoupesDuTexteIsole) {
  DicoNote d(AvecFormesDeBase({{"école", 70, "", 45}, {"chats", 71, "chat", 45, {20}}}));
  d.analex.Reinitialise();
  struct Cas {
    const char* texte;
    bool articlePossible;
    int typeAnalyse;
    std::vector<std::string> cherches;  // the texts searched, in order
    std::vector<std::string> formes;
  };
  const Cas cas[] = {
      // Article or elided word: the whole text, then the rest.
      {"l'école", true, 9, {"l’école", "l’école", "école"}, {"école"}},
      {"les chats", true, 9, {"les chats", "les chats", "chats"}, {"chats"}},
      // An introducing last word: the text without it.
      {"pomme de", true, 9, {"pomme de", "pomme de", "pomme"}, {"pomme"}},
      // Both.
      {"les pommes de", true, 9, {"les pommes de", "les pommes de", "pommes de", "les pommes"}, {}},
      // Too short to split; found at once: no second search.
      {"les", true, 9, {"les"}, {"les", "les"}},
      // «-» of kinds 3 and 4 only; exact searches.
      {"-pomme", false, 3, {"-pomme", "pomme"}, {"pomme"}},
      {"-pomme", false, 4, {"-pomme", "pomme"}, {"pomme"}},
      {"-pomme", false, 9, {"-pomme"}, {}},
      {"pomme-ci", false, 3, {"pomme-ci"}, {}},
  };
  for (const Cas& c : cas) {
    d.notee->Oublie();
    const ListeMots& l = d.Chaine(c.texte, c.articlePossible, c.typeAnalyse, c.articlePossible ? 1 : 0);
    EXPECT_EQ(d.notee->textes, c.cherches) << c.texte;
    if (c.texte != std::string("les pommes de")) {
      EXPECT_EQ(FormesDe(l), c.formes) << c.texte;
    }
  }
  // Apostrophes only: kept as typed.
  d.notee->Oublie();
  d.Chaine("''", false);
  EXPECT_EQ(d.notee->textes, std::vector<std::string>{"''"});
}

TEST(AnalexRechercheDicos, NouvelEssaiDuTexteTolerant) {
  DicoNote d;
  d.analex.Reinitialise();
  // Found exactly: searched once; found by a correction or not at all: twice.
  d.Chaine("pommes", true, 9, 2);
  EXPECT_EQ(d.notee->textes.size(), 1u);
  d.notee->Oublie();
  EXPECT_TRUE(d.Chaine("xqzw", true, 9, 2).empty());
  EXPECT_EQ(d.notee->textes.size(), 2u);
  // The retry adds no second copy of a reading.
  const ListeMots& l = d.Chaine("pommez", true, 9, 2);
  std::vector<std::string> formes = FormesDe(l);
  EXPECT_EQ(std::adjacent_find(formes.begin(), formes.end()), formes.end());
}

TEST(AnalexRechercheDicos, TexteIsoleEtDicosPerso) {
  DicoNote d;
  auto perso = std::make_shared<DicoUsagerFR>();
  perso->Ajoute({kdt::ChaineN("zorglub"), {}, 1, 7001});
  d.dico.contexte.InstalleDicoPerso(perso);
  d.analex.Reinitialise();
  // Exact and tolerant, with and without the personal dictionaries; after
  // an article the rest is looked up in them too.
  EXPECT_TRUE(d.Chaine("zorglub", false).empty());
  EXPECT_EQ(FormesDe(d.Chaine("zorglub", false, 9, 0, true)), std::vector<std::string>{"zorglub"});
  EXPECT_TRUE(d.Chaine("le zorglub", true, 9, 1).empty());
  EXPECT_EQ(FormesDe(d.Chaine("le zorglub", true, 9, 1, true)), std::vector<std::string>{"zorglub"});
}

TEST(AnalexRechercheDicos, VariantesRegionales) {
  // «septante» designates its variant «soixante-dix» by trait 59.
  DicoNote d(
      AvecFormesDeBase({{"septante", 80, "", 45, {}, {}, {{59, "soixante-dix"}}}, {"soixante-dix", 81, "", 45}}));
  d.analex.Reinitialise();
  // Without special forms or a required variant: the reading as it is.
  EXPECT_EQ(FormesDe(d.Chaine("septante", false)), std::vector<std::string>{"septante"});
  const ListeMots& l = d.Chaine("septante", false, 9, 0, false, true);
  ASSERT_EQ(FormesDe(l), std::vector<std::string>{"soixante-dix"});
  EXPECT_TRUE(l.front()->ATraitLexical25());
  // A required variant must be among the readings: it is not, «septante» stays.
  EXPECT_EQ(FormesDe(d.Chaine("septante", false, 9, 0, false, false, true)), std::vector<std::string>{"septante"});
}

TEST(AnalexRechercheDicos, FormesSpecialesDUnTexteSeul) {
  DicoNote d;
  d.analex.Reinitialise();
  // The categories of a text's readings with its special forms; a text alone
  // reads only a form over the whole of it.
  auto categories = [&](const char* texte) {
    std::vector<unsigned> c;
    for (const Mot* m : d.Chaine(texte, false, 9, 0, false, true))
      if (m->EstNonElimine()) c.push_back(m->DonneCategorie());
    std::sort(c.begin(), c.end());
    return c;
  };
  const struct {
    const char* texte;
    unsigned categorie;  // of its form, 0: none
  } kCas[] = {{"1234", 69}, {"pommes", 0}, {"12 pommes", 0}, {"14:30", 89}, {"pommes 12", 0}};
  // Twice over, in turn: a text asked again reads the same forms, not another text's.
  for (int tour = 0; tour < 2; ++tour)
    for (const auto& c : kCas) {
      const std::vector<unsigned> lues = categories(c.texte);
      if (c.categorie)
        EXPECT_EQ(lues, std::vector<unsigned>{c.categorie}) << c.texte << " " << tour;
      else
        EXPECT_TRUE(std::none_of(lues.begin(), lues.end(), [](unsigned k) { return k == 69 || k == 89; }))
            << c.texte << " " << tour;
    }
}

TEST_F(AnalexDicoReel, TiretDesGenres3Et4) {
  auto notee = std::make_shared<RechercheNotee>(
      std::shared_ptr<rdico::InterfaceRechercheDico>(contexte_.DonneRechercheDicoLangue(1), [](auto*) {}));
  ContextePerso contexte;
  contexte.InstalleRechercheDico(1, notee);
  Analex a(&contexte);
  a.Reinitialise();
  auto cherche = [&](const char* texte, int genre) {
    notee->Oublie();
    ListeMots l;
    a.CreeMotsPourChaine(l, kdt::ChaineN(texte), false, false, false, false, genre, false, 0);
    std::vector<std::string> formes = FormesDe(l);
    for (Mot* m : l) delete m;
    return formes;
  };
  // «-ci» of kind 3: «-ci» and «ci» are searched.
  const std::vector<std::string> ci = cherche("-ci", 3);
  EXPECT_EQ(notee->textes, (std::vector<std::string>{"-ci", "ci"}));
  EXPECT_NE(std::find(ci.begin(), ci.end(), "ci"), ci.end());
  cherche("-ci", 9);
  EXPECT_EQ(notee->textes, std::vector<std::string>{"-ci"});
  // «celui-ci» and «ce livre-ci» are searched whole.
  const std::vector<std::string> celui = cherche("celui-ci", 3);
  EXPECT_EQ(notee->textes, std::vector<std::string>{"celui-ci"});
  EXPECT_NE(std::find(celui.begin(), celui.end(), "celui-ci"), celui.end());
  cherche("ce livre-ci", 3);
  EXPECT_EQ(notee->textes, std::vector<std::string>{"ce livre-ci"});
}

TEST(AnalexRechercheDicos, LecturesDuPointDecalees) {
  // «etc...»: the abbreviation takes the first period; the ellipsis over
  // the three periods moves one position right.
  TreillisManuel t(5);
  Analex& a = t.analex;
  a.MetsEtat(6);
  auto ponctuation = [&](const char* forme, int debut, int fin) {
    Mot* m = essai::Lecture(&a, forme, 180, {}, debut, fin);
    a.InsereLecture(m);
    return m;
  };
  Mot* points = ponctuation("...", 1, 4);
  Mot* point = ponctuation(".", 1, 2);
  Mot* virgule = ponctuation(",", 1, 4);
  Mot* autre = essai::Lecture(&a, ".x", 45, {}, 1, 4);
  a.InsereLecture(autre);
  const kdt::ChaineN texte = t.phrase->DonneTexte(0, 5);
  a.DecaleLecturesPoint(a.DonneDebutJetonDansTexte(1), texte);
  EXPECT_EQ(points->DonneDebut(), 2);
  EXPECT_EQ(points->DonneFin(), 4);
  EXPECT_EQ(points->DonneChaine().PreteUTF8(), "..");
  EXPECT_EQ(a.LecturesParDebut(2).back(), points);
  const ListeMots& un = a.LecturesParDebut(1);
  EXPECT_EQ(std::find(un.begin(), un.end(), points), un.end());
  // A one-token period, another sign, another category: in place.
  for (Mot* m : {point, virgule, autre}) {
    EXPECT_EQ(m->DonneDebut(), 1);
    EXPECT_NE(std::find(un.begin(), un.end(), m), un.end());
  }
  // An offset beyond the text: nothing.
  a.DecaleLecturesPoint(static_cast<int>(texte.Longueur()) + 5, texte);
}

TEST(AnalexRechercheDicos, MarquesDesGraphies) {
  ContextePerso contexte;
  auto r = std::make_shared<ReglagesFR>(contexte);
  contexte.InstalleReglages(1, r, true);
  Analex a(&contexte);
  a.Reinitialise();
  std::unique_ptr<Mot> trad(essai::Lecture(&a, "clef", 45));
  std::unique_ptr<Mot> rect(essai::Lecture(&a, "clé", 45));
  trad->MetsDrapeauMorpho28Seul();
  rect->MetsDrapeauMorpho29Seul();
  kdt::ChaineN etiquette("x");
  r->Mets(reglages_fr::pos::kRectificationChoixRectificationOrthographe, std::int32_t{2});
  EXPECT_EQ(trad->DonneMarquesVariante(&etiquette) & 0xC0, 0x40u);
  EXPECT_EQ(etiquette.PreteUTF8(), "[T]");
  EXPECT_EQ(rect->DonneMarquesVariante(&etiquette) & 0xC0, 0x80u);
  EXPECT_EQ(etiquette.PreteUTF8(), "[R]");
  // One spelling imposed: no mark.
  r->Mets(reglages_fr::pos::kRectificationChoixRectificationOrthographe, std::int32_t{1});
  EXPECT_EQ(trad->DonneMarquesVariante(&etiquette) & 0xC0, 0u);
}

TEST(AnalexRechercheDicos, CategoriesGrammaticales) {
  Analex a(nullptr);
  a.Reinitialise();
  for (auto [categorie, attendu] : std::vector<std::pair<std::uint16_t, bool>>{
           {178, true}, {53, true}, {184, true}, {180, true}, {45, false}, {51, false}, {151, false}}) {
    std::unique_ptr<Mot> m(essai::Lecture(&a, "x", categorie));
    EXPECT_EQ(EstCategorieGrammaticale(m.get()), attendu) << categorie;
  }
  EXPECT_FALSE(EstCategorieGrammaticale(nullptr));
}

}  // namespace
