// Readings of fixed words, of word numbers, of texts meeting a criterion and
// of framework word informations, on a small dictionary.
#include "analex_test_commun.h"

#include "analex/description_mot.h"
#include "mots/mots_fixes.h"
#include "constantes/table_mots_fixes.h"

namespace {

// Each row gives a text, a word number, a lemma and a category, then optional lists. The rows
// overlap on purpose: «leur» has two word numbers, 300 and 301, in different categories, while
// «clé» and «clef» share 340. «kgs» and «inconnue» occur just as trait texts, with no row of their
// own, so that looking them up fails. Words used below but not listed, such as «les» (11), come
// from AvecFormesDeBase.
const std::vector<FormeTest> kFormes = AvecFormesDeBase({
    {"Yznpprésumé", 85990, "", 68},
    {"zzadjprésumé", 17788, "", 51},
    {"]", 91180, "", 177},
    {"leur", 300, "", 53, {17}, {1440}},
    {"leur", 301, "", 148, {17}},
    {"peut", 310, "pouvoir", 151, {24}},
    {"importe", 320, "importer", 151, {24}},
    {"pas", 330, "", 35},
    {"clé", 340, "", 45, {17}, {}, {{49, "clef"}}},
    {"clef", 340, "", 45, {17}},
    {"M.", 350, "", 45, {17}, {}, {{337, "monsieur"}}},
    {"monsieur", 351, "", 45, {17}},
    {"kg", 352, "", 45, {}, {}, {{337, "kgs"}, {346, "kilogramme"}}},
    {"kilogramme", 353, "", 45, {17}},
    {"Mlle", 354, "", 45, {17}, {}, {{337, "inconnue"}}},
});

// Pairs an analyser with the Reinitialise call it gets before any reading. It is built on the
// address of the context, so declare it after the dictionary: it is then destroyed first.
struct AnalexPrive {
  explicit AnalexPrive(const ContextePerso& c) : analex(&c) { analex.Reinitialise(); }
  Analex analex;
};

// The reading of fixed word n as the cache builds it.
std::unique_ptr<Mot> MotFixe(Analex& a, int n) {
  // State 8 is pushed for this one reading and popped before returning, which leaves the state
  // stack as it was. The index n is a row of TableMotsFixes, not a word number: row 1523 gives the
  // «]» that kFormes numbers 91180. The caller owns the result, which is null when the dictionary
  // lacks the word.
  a.EmpileEtat(8);
  std::unique_ptr<Mot> m(Analex::AnalyseMotFixe(&a, static_cast<std::uint16_t>(n)));
  a.DepileEtat();
  return m;
}

// Answers with the values given to the constructor. Options and morphology are passed as raw bit
// words, so a test can set one bit and see its effect on the reading.
class InfoMotEssai : public DescriptionMotLue {
 public:
  InfoMotEssai(std::string ident, int no, std::uint32_t options, std::uint32_t morpho)
      : ident_(ident), no_(no), options_(options), morpho_(morpho) {}
  void DonneIdentMot(kdt::ChaineN& ident, int& no) const override {
    ident = ident_.empty() ? kdt::ChaineN() : kdt::ChaineN(ident_);
    no = no_;
  }
  std::uint32_t DonneOptions() const override { return options_; }
  std::uint32_t DonneMorpho() const override { return morpho_; }
  std::uint8_t DonneOctetLexie() const override { return 7; }

 private:
  std::string ident_;
  int no_;
  std::uint32_t options_, morpho_;
};

}  // namespace

TEST(AnalexMotsFixes, LectureDuMotFixeSelonSaLigne) {
  DicoAnalexTest dico(kFormes);
  AnalexPrive p(dico.contexte);
  // A capitalised placeholder is searched in lower case and keeps its lexeme flag 3.
  auto np = MotFixe(p.analex, MotFixeYznppresume);
  ASSERT_NE(np, nullptr);
  EXPECT_EQ(np->DonneNoMot(), TableMotsFixes[MotFixeYznppresume].noMot);
  EXPECT_EQ(np->DonneCategorie(), 68);
  EXPECT_TRUE(np->EstLexieDrapeau3());
  // The expected category is still 68 although MotFixe has already popped its state.
  EXPECT_EQ(p.analex.DonneCategorieAttendue(), 68);
  // A single «]» keeps its text; a word that is no placeholder has no flag 3.
  auto crochet = MotFixe(p.analex, 1523);
  ASSERT_NE(crochet, nullptr);
  EXPECT_EQ(crochet->DonneChaine().PreteUTF8(), "]");
  EXPECT_FALSE(crochet->EstLexieDrapeau3());
  // A row the dictionary lacks gives no reading.
  EXPECT_EQ(MotFixe(p.analex, MotFixeAvoir), nullptr);
}

TEST(AnalexMotsFixes, CopiesDuCache) {
  DicoAnalexTest dico(kFormes);
  // The cache belongs to no analyser: DonneMotFixe is static and reads from it. It therefore has
  // to exist before the first request and be freed after the last one.
  CacheMotsFixes::Cree(dico.contexte);
  AnalexPrive p(dico.contexte);
  // This pointer is the shared reading and must not be deleted here, unlike the copy below, which
  // the test owns and which is attached to the analyser that asked for it.
  const Mot* partage = Analex::DonneMotFixe(MotFixeZzadjpresume);
  ASSERT_NE(partage, nullptr);
  std::unique_ptr<Mot> copie(p.analex.DonneCopieMotFixe(MotFixeZzadjpresume));
  ASSERT_NE(copie, nullptr);
  EXPECT_NE(copie.get(), partage);
  EXPECT_EQ(copie->DonneAnalex(), &p.analex);
  Mot* temporaire = p.analex.CreeMotFixeTemporaire(MotFixeZzadjpresume);
  ASSERT_NE(temporaire, nullptr);  // freed with the analyser's readings
  EXPECT_EQ(p.analex.CreeMotFixeTemporaire(MotFixeAvoir), nullptr);
  LibereCacheMotsFixes();
}

TEST(AnalexMotsFixes, LectureSelonCritere) {
  DicoAnalexTest dico(kFormes);
  AnalexPrive p(dico.contexte);
  // A null result alone would not show that the empty text was refused before any search; the
  // unchanged counter does.
  const int avant = dico.recherche->nb;
  EXPECT_EQ(p.analex.CreeMotSelonCritere(kdt::ChaineN(""), 1, {}, 9, true, false), nullptr);
  EXPECT_EQ(dico.recherche->nb, avant);  // no look-up

  struct Cas {
    const char* texte;
    unsigned critere;
    Analex::ReferenceMot reference;
    int noMotAttendu;  // 0: no reading
  };
  // Criterion 1 compares the word number: 11 fits «les», 99 does not. Criterion 2 picks the second
  // «leur» by 301 and 148, and refuses the same number under another dictionary's identifier.
  // Criterion 6 goes by category, so the word number can stay 0.
  const Cas cas[] = {
      {"les", 1, {{}, 11, 0}, 11},
      {"les", 1, {{}, 99, 0}, 0},
      {"leur", 2, {{}, 301, 148}, 301},
      {"leur", 2, {u"AutreDico", 301, 0}, 0},
      {"leur", 3, {{}, 301, 148}, 301},  // no variant: a copy
      {"les", 6, {{}, 0, 148}, 11},
      {"leur", 8, {}, 300},
      {"les", 8, {}, 0},
      {"les", 9, {}, 0},
  };
  // Tested apart from the table, which compares word numbers: «clé» and «clef» are both 340, so
  // just the text shows that the variant was returned and not the word itself.
  std::unique_ptr<Mot> variante(
      p.analex.CreeMotSelonCritere(kdt::ChaineN("clé"), 3, {{}, 340, 45}, 9, true, false));
  ASSERT_NE(variante, nullptr);
  EXPECT_EQ(variante->DonneChaine().PreteUTF8(), "clef");
  for (const Cas& c : cas) {
    std::unique_ptr<Mot> m(p.analex.CreeMotSelonCritere(kdt::ChaineN(c.texte), c.critere, c.reference, 9, true, false));
    SCOPED_TRACE(std::string(c.texte) + " " + std::to_string(c.critere));
    if (c.noMotAttendu == 0) {
      EXPECT_EQ(m, nullptr);
    } else {
      ASSERT_NE(m, nullptr);
      EXPECT_EQ(m->DonneNoMot(), c.noMotAttendu);
    }
  }
}

TEST(AnalexMotsFixes, LecturePourNoMot) {
  DicoAnalexTest dico(kFormes);
  AnalexPrive p(dico.contexte);
  // Zero, a negative number and a number that no entry bears each give null.
  EXPECT_EQ(p.analex.CreeMotPourNoMot(0, 0, false), nullptr);
  EXPECT_EQ(p.analex.CreeMotPourNoMot(-3, 0, false), nullptr);
  EXPECT_EQ(p.analex.CreeMotPourNoMot(123456, 0, false), nullptr);
  // Word 30 is «manger»: its canonical form is looked up.
  std::unique_ptr<Mot> m(p.analex.CreeMotPourNoMot(30, 151, false));
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->DonneChaine().PreteUTF8(), "manger");
  EXPECT_EQ(m->DonneNoMot(), 30);
}

TEST(AnalexMotsFixes, LecturePourInfoMot) {
  DicoAnalexTest dico(kFormes);
  CacheMotsFixes::Cree(dico.contexte);
  AnalexPrive p(dico.contexte);
  struct Cas {
    const char* texte;
    int noMot;
    std::uint32_t options;
    const char* formeAttendue;
  };
  // The category, 151, sits in the low bits, with the rest of the morphology above it. The loop
  // reads tense 1 back from this value.
  const std::uint32_t verbe = 151 | (1u << 14) | (1u << 21) | (4u << 25);
  // Each text carries something that must go before the look-up. Bit 8 goes with a final «-t», bit
  // 1 with a negation in front, bit 9 with a leading hyphen; the comma is dropped with no option
  // set.
  const Cas cas[] = {
      {"peut-t", 310, 1u << 8, "peut"},
      {"peut,", 310, 0, "peut"},
      {"n’importe", 320, 1u << 1, "importe"},
      {"-importe", 320, 1u << 9, "importe"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    InfoMotEssai info("", c.noMot, c.options, verbe);
    std::unique_ptr<Mot> m(p.analex.CreeMotPourInfoMot(kdt::ChaineN(c.texte), info, 0, false));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->DonneChaine().PreteUTF8(), c.formeAttendue);
    EXPECT_EQ(m->DonneNoMot(), c.noMot);
    EXPECT_EQ(m->DonneTemps(), 1);
    // Bits 8 and 9 also reach the reading as morphology flags 2 and 4. The negation bit sets
    // neither, so both are false for «n’importe».
    EXPECT_EQ(m->EstDrapeauMorpho2(), (c.options & (1u << 8)) != 0);
    EXPECT_EQ(m->EstDrapeauMorpho4(), (c.options & (1u << 9)) != 0);
  }
  // «ne pas»: the adverb.
  InfoMotEssai pas("", 330, 1u << 1, 35);
  // The same bit 1 as for «n’importe», but here the negation is a separate word and the space goes
  // with it.
  std::unique_ptr<Mot> m(p.analex.CreeMotPourInfoMot(kdt::ChaineN("ne pas"), pas, 0, false));
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->DonneChaine().PreteUTF8(), "pas");

  // A placeholder word of the main dictionary: a copy of the fixed word carrying the text, no look-up.
  Analex::DonneMotFixe(MotFixeZzadjpresume);
  // The count is taken after the fixed word has been requested once, so a search needed to build
  // it is not charged to the call under test.
  const int avant = dico.recherche->nb;
  // The morphology is 51 + 2 × 1024 + 1 × 4096 = 6195: category 51 in the low bits, gender 2 from
  // bit 10, number 1 from bit 12. The checks below read these three values back from the copy.
  InfoMotEssai adj(rdico::kIdentDicoPlumeralFR.PreteUTF8(), TableMotsFixes[MotFixeZzadjpresume].noMot, 0,
                   51 | (2u << 10) | (1u << 12));
  std::unique_ptr<Mot> presume(p.analex.CreeMotPourInfoMot(kdt::ChaineN("bleuâtre"), adj, 0, false));
  ASSERT_NE(presume, nullptr);
  EXPECT_EQ(dico.recherche->nb, avant);
  EXPECT_EQ(presume->DonneChaine().PreteUTF8(), "bleuâtre");
  EXPECT_EQ(presume->DonneCategorie(), 51);
  EXPECT_EQ(presume->DonneGenre(), 2);
  EXPECT_EQ(presume->DonneNombre(), 1);

  // An unknown text: nothing without retry; with it, the text of the word number once.
  InfoMotEssai enfant("", 20, 0, 45);
  EXPECT_EQ(p.analex.CreeMotPourInfoMot(kdt::ChaineN("xqzw"), enfant, 0, false), nullptr);
  std::unique_ptr<Mot> reessai(p.analex.CreeMotPourInfoMot(kdt::ChaineN("xqzw"), enfant, 0, true));
  ASSERT_NE(reessai, nullptr);
  EXPECT_EQ(reessai->DonneChaine().PreteUTF8(), "enfant");
  InfoMotEssai inconnu("", 999999, 0, 45);
  // The retry can fail too: 999999 has no text to read, so the result is null even with retry
  // allowed.
  EXPECT_EQ(p.analex.CreeMotPourInfoMot(kdt::ChaineN("xqzw"), inconnu, 0, true), nullptr);
  LibereCacheMotsFixes();
}

TEST(AnalexMotsFixes, DescriptionPourInfoMot) {
  DicoAnalexTest dico(kFormes);
  AnalexPrive p(dico.contexte);
  InfoMotEssai enfant("", 20, 0, 45 | (1u << 10) | (1u << 12));
  // With 11 as last argument the lemma stands between control marks; with 0, as below, it is put
  // in guillemets. Gender 1 and number 1 come out as «masc. sing.».
  const std::string d = p.analex.DonneDescriptionPourInfo(kdt::ChaineN("enfant"), enfant, 11).PreteUTF8();
  EXPECT_EQ(d, "n. \vIenfant\vi au masc. sing.");
  // The retry reads the word number's text.
  EXPECT_EQ(p.analex.DonneDescriptionPourInfo(kdt::ChaineN("xqzw"), enfant, 0).PreteUTF8(),
            "n. «enfant» au masc. sing.");
  InfoMotEssai inconnu("", 999999, 0, 45);
  // A word that cannot be read gives an empty description, even though this call does try the word
  // number's text.
  EXPECT_TRUE(p.analex.DonneDescriptionPourInfo(kdt::ChaineN("xqzw"), inconnu, 11).EstVide());
}

TEST_F(AnalexDicoReel, MotsFixesEtNumerosDuDictionnaire) {
  Analex a(&contexte_);
  a.Reinitialise();
  // The first three rows are ordinary words and the last two placeholders, so flag 3 is checked
  // both ways against EstNoMotFixePresume.
  for (int n : {MotFixeAvoir, MotFixeEtreV, MotFixeContre, MotFixeYznppresume, MotFixeZzadjpresume}) {
    SCOPED_TRACE(n);
    auto m = MotFixe(a, n);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->DonneNoMot(), TableMotsFixes[n].noMot);
    EXPECT_EQ(m->DonneCategorie(), TableMotsFixes[n].categorie);
    EXPECT_EQ(m->EstLexieDrapeau3(), EstNoMotFixePresume(n));
  }
  std::unique_ptr<Mot> avoir(a.CreeMotPourNoMot(TableMotsFixes[MotFixeAvoir].noMot, 151, false));
  ASSERT_NE(avoir, nullptr);
  EXPECT_EQ(avoir->DonneChaine().PreteUTF8(), "avoir");
  // An ordered tolerant look-up puts the exact reading first.
  ListeMots l;
  a.CreeMotsPourChaine(l, kdt::ChaineN("pommes"), true, false, false, true, 9, false, 2);
  ASSERT_FALSE(l.empty());
  EXPECT_EQ(l.front()->DonneChaine().PreteUTF8(), "pommes");
  EXPECT_EQ(l.front()->DonneAttributOctet(), 0);
  // The list holds plain pointers, and the readings put in it are the caller's to delete.
  for (Mot* m : l) delete m;
}

TEST(AnalexMotsFixes, LaFormePleineDUneAbreviation) {
  DicoAnalexTest dico(kFormes);
  AnalexPrive p(dico.contexte);
  struct Cas {
    const char* abreviation;
    std::uint16_t categorie;
    int noMotAttendu;  // 0: the reading itself
  };
  // The first trait whose text reads as a word of the same category; «kgs»
  // is no word, so «kg» falls back to its symbol trait.
  const Cas cas[] = {{"M.", 45, 351}, {"kg", 45, 353}, {"Mlle", 45, 0}, {"pas", 35, 0}};
  // «M.» leads through «monsieur» to 351. The one trait of «Mlle» names a text with no entry, and
  // «pas» has no trait, so both keep their own reading.
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.abreviation);
    std::unique_ptr<Mot> m(
        p.analex.CreeMotSelonCritere(kdt::ChaineN(c.abreviation), 6, {{}, 0, c.categorie}, 9, true, false));
    ASSERT_NE(m, nullptr);
    // The positions are set before the replacement because the full form must take over the same
    // span, 2 to 3.
    m->MetsPositions(2, 3);
    Mot* longue = m->RemplaceParFormePleine();  // kept by the analyser
    if (c.noMotAttendu == 0) {
      // Without a full form the call returns the very same object, still owned by m. In neither
      // case may the test delete the returned pointer.
      EXPECT_EQ(longue, m.get());
      continue;
    }
    ASSERT_NE(longue, m.get());
    EXPECT_EQ(longue->DonneNoMot(), c.noMotAttendu);
    EXPECT_EQ(longue->DonneDebut(), 2);
    EXPECT_EQ(longue->DonneFin(), 3);
  }
}
