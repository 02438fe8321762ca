// The special-form detector as a whole: the kinds, the checks of AjouteForme,
// the claimed ranges of the scan, and the forms of whole sentences.
#include <gtest/gtest.h>

#include "analex/texte_lu_forme.h"
#include "formes_speciales_test_commun.h"

using namespace test_formes;

namespace {

// A detector that scans nothing and opens its checks.
class Sonde : public DetecteurFormesSpecialesFR {
 public:
  explicit Sonde(const kdt::ChaineN& texte)
      : DetecteurFormesSpecialesFR(texte, chaineling::JetonisePourFormesSpeciales(texte), true, true, {}) {}
  Sonde(const kdt::ChaineN& texte, ListeFrontieres frontieres)
      : DetecteurFormesSpecialesFR(texte, std::move(frontieres), true, true, {}) {}
  using DetecteurFormesSpecialesFR::AjouteForme;
  using DetecteurFormesSpecialesFR::FormeEstInvalide;

  bool Ajoute(std::uint32_t type, std::uint64_t debut, std::uint64_t longueur, bool enregistre = true,
              std::int32_t format = -1) {
    std::size_t i = 0;
    return AjouteForme(NouvelleForme(type, debut, debut + longueur, format), table, i, enregistre, true);
  }
  bool Invalide(std::uint32_t type, std::uint64_t debut, std::uint64_t longueur) {
    return FormeEstInvalide(NouvelleForme(type, debut, debut + longueur));
  }
  TableIntervalles table;
};

TEST(FormesSpeciales, CategoriesEtMotsFixesDesTypes) {
  using D = DetecteurFormesSpecialesFR;
  const std::uint16_t categories[] = {0,  69,  73, 91, 84, 85, 86,  714, 90, 84, 83,  69, 89,  84, 92,
                                      93, 180, 70, 74, 84, 94, 197, 87,  84, 83, 197, 68, 744, 756};
  const std::uint16_t motsFixes[] = {0,   623,  623, 636, 623, 636, 623,  623, 635, 623, 636, 636, 623, 623, 636,
                                     637, 1525, 623, 624, 623, 628, 1525, 637, 623, 636, 648, 633, 623, 637};
  for (std::uint32_t k = 0; k <= 28; ++k) {
    EXPECT_EQ(D::DonneCategoriePourType(k), categories[k]) << k;
    EXPECT_EQ(D::DonneNoMotFixePourType(k), motsFixes[k]) << k;
  }
  for (std::uint32_t k : {29u, 1000u, 0xFFFFFFFFu}) {
    EXPECT_EQ(D::DonneCategoriePourType(k), 0) << k;
    EXPECT_EQ(D::DonneNoMotFixePourType(k), 65535) << k;
  }
  EXPECT_STREQ(D::NomPasse(1), "ScanJoursCoordonnes");
  EXPECT_STREQ(D::NomPasse(47), "ScanSymbole");
  EXPECT_STREQ(D::NomPasse(48), "");
}

TEST(FormesSpeciales, TexteVideOuNul) {
  EXPECT_TRUE(DetecteTout("").empty());
  EXPECT_TRUE(DetecteTout(kdt::ChaineN()).empty());
  EXPECT_EQ(chaineling::JetonisePourFormesSpeciales(""), std::vector<std::uint64_t>{0});
  // Boundaries outside the text are never read as forms.
  const kdt::ChaineN texte("12");
  EXPECT_EQ(Decrit(texte, DetecteAvec(texte, {0, 1, 2, 40, 99}, {42})), "0+2:1«12»");
}

TEST(FormesSpeciales, Frontieres) {
  EXPECT_EQ(chaineling::JetonisePourFormesSpeciales("A4  1er, \xF0\x9F\x98\x80x"),
            (std::vector<std::uint64_t>{0, 1, 2, 4, 5, 7, 8, 9, 11, 12}));
  // An unpaired surrogate is a token of its own.
  const kdt::ChaineN seul(std::u16string{u'a', 0xD800, u'b', 0xDC00});
  EXPECT_EQ(chaineling::JetonisePourFormesSpeciales(seul), (std::vector<std::uint64_t>{0, 1, 2, 3, 4}));
}

TEST(FormesSpeciales, AjouteFormeVerifieLesFrontieres) {
  Sonde t("x 1er2 A4b", {0, 1, 2, 6, 7, 10});
  EXPECT_TRUE(t.Ajoute(1, 2, 2));   // a number may end inside a token
  EXPECT_FALSE(t.Ajoute(9, 2, 2));  // no other kind
  EXPECT_FALSE(t.Ajoute(9, 7, 2));  // «A4» ends inside «A4b»
  EXPECT_FALSE(t.Ajoute(1, 3, 2));  // its start must be a boundary
  EXPECT_FALSE(t.Ajoute(1, 2, 2));  // the same form again
  EXPECT_FALSE(t.Ajoute(1, 2, 0));  // empty
  EXPECT_FALSE(t.Ajoute(1, 9, 5));  // beyond the text
  EXPECT_TRUE(t.Ajoute(9, 7, 3));
  EXPECT_FALSE(t.Ajoute(1, 2, 4, false));  // listed, claims nothing
  EXPECT_EQ(t.DonneFormes()->size(), 3u);
  EXPECT_EQ(t.table.size(), 2u);
  EXPECT_EQ(t.table.at(2), 4u);
}

TEST(FormesSpeciales, AjouteFormeReglesParType) {
  Sonde s("1.2 ... 45\u00B0 N");
  EXPECT_FALSE(s.Ajoute(12, 0, 3));  // a reference number with a full stop is listed but claims nothing
  EXPECT_EQ(s.DonneFormes()->size(), 1u);
  EXPECT_TRUE(s.table.empty());
  EXPECT_FALSE(s.Ajoute(16, 4, 3));            // "..."
  EXPECT_FALSE(s.Ajoute(14, 8, 5, true, 17));  // a position of format 17 with a blank
  EXPECT_TRUE(s.Ajoute(14, 8, 5, true, 15));
  EXPECT_EQ(s.DonneFormes()->size(), 2u);
}

TEST(FormesSpeciales, EnumerateursEtChiffresRomainsInvalides) {
  Sonde s("Q. q. M. R. a IV- iv- 1) (I) (I. vi");
  EXPECT_TRUE(s.Invalide(5, 0, 2));
  EXPECT_TRUE(s.Invalide(5, 3, 2));  // comparison without regard to case
  EXPECT_TRUE(s.Invalide(5, 6, 2));
  EXPECT_TRUE(s.Invalide(5, 9, 2));
  EXPECT_TRUE(s.Invalide(5, 12, 1));   // one letter
  EXPECT_FALSE(s.Invalide(5, 14, 3));  // IV-: all in capitals
  EXPECT_TRUE(s.Invalide(5, 18, 3));   // iv-: may be a Roman numeral
  EXPECT_FALSE(s.Invalide(5, 22, 2));
  EXPECT_FALSE(s.Invalide(17, 26, 1));  // (I)
  EXPECT_TRUE(s.Invalide(17, 30, 1));   // (I.
  EXPECT_FALSE(s.Invalide(17, 33, 2));  // «vi» after a full stop
  Sonde mots("le vi est MC");
  EXPECT_TRUE(mots.Invalide(17, 3, 2));   // between two words
  EXPECT_TRUE(mots.Invalide(17, 10, 2));  // "MC"
  Sonde debut("I am");
  EXPECT_TRUE(debut.Invalide(17, 0, 1));  // a lone letter at the very start
}

TEST(FormesSpeciales, PlagesReclamees) {
  // Pass 1 lists a day sequence without claiming it: the date of pass 3
  // still starts there. A claimed range hides its inside from later passes.
  const kdt::ChaineN jours("le 12-13 juin");
  EXPECT_EQ(Decrit(jours, Detecte(jours, {1, 29, 42})), "3+5:28«12-13» 3+5:11«12-13»");
  // 11 claims 3-8: pass 42 tries neither 3 nor 6.
  const kdt::ChaineN date("le 12-10-2024");
  EXPECT_EQ(Decrit(date, Detecte(date, {1, 3, 42})), "3+10:3«12-10-2024»");
}

struct Phrase {
  const char* texte;
  const char* formes;  // Decrit() of the whole scan
};

TEST(FormesSpeciales, Phrases) {
  const Phrase phrases[] = {
      {"Le 1er mai, 3/4 des 1 000 votants ont payé 12,50 €.",
       "12+3:6«3/4» 20+5:1«1 000» 43+5:1«12,50» 3+3:2«1er» 49+1:25«€»"},
      {"1) Le XIXe siècle", "0+2:5«1)» 6+4:18«XIXe»"},
      // Forms that claim nothing overlap later ones: the day sequence, the
      // initials of pass 12, the reference number, the number apart of pass 34.
      {"Du 10-12 au 15, - 3,5 et J.-P.",
       "3+5:28«10-12» 25+2:10«J.» 28+2:10«P.» 25+5:19«J.-P.» 3+5:12«10-12» "
       "3+5:11«10-12» 16+5:1«- 3,5» 18+3:1«3,5» 12+2:1«15»"},
      {"Le F-16 et le COVID-19 !!!!", "3+4:9«F-16» 14+8:9«COVID-19» 4+3:1«-16» 19+3:1«-19» 23+4:16«!!!!»"},
      {"Vitesse : 3 m⋅s-1, chap. vi.", "14+3:9«s-1» 25+2:17«vi» 10+1:1«3» 15+2:1«-1» 12+5:21«m⋅s-1» 13+1:25«⋅»"},
      {"Rendez-vous à 14h30 le 12/10/2024 au 75001.", "23+10:3«12/10/2024» 14+5:8«14h30» 37+5:15«75001» 37+5:1«75001»"},
      // An hour typed with the non-breaking or narrow space of the settings.
      {"Ouvert de 9\u00a0h à 18\u202fh\u202f30.", "10+3:8«9\u00a0h» 16+7:8«18\u202fh\u202f30»"},
      {"Écrivez à jean.dupont@exemple.fr ou sur www.exemple.fr/page.",
       "10+22:23«jean.dupont@exemple.fr» 40+19:23«www.exemple.fr/page»"},
      {"Prix : 12.– ou 1 234,56 €, soit -0,5 %.",
       "7+4:20«12.–» 15+8:1«1 234,56» 32+4:1«-0,5» 7+2:1«12» 24+1:25«€» 37+1:25«%»"},
      {"(iv) Le 2e et le 3ème de la Ire", "0+4:5«(iv)» 28+3:18«Ire» 8+2:2«2e» 17+4:2«3ème»"},
      {"L'A380 et le B52 pèsent 1’000 t.", "2+4:9«A380» 13+3:9«B52» 24+5:1«1’000» 3+3:1«380» 14+2:1«52»"},
  };
  // One detector started again on every sentence, twice over (its kept
  // forms and ranges of the sentence before must not show).
  DetecteurFormesSpecialesFR reprise;
  for (int tour = 0; tour < 2; ++tour)
    for (const Phrase& p : phrases) {
      const kdt::ChaineN texte(p.texte);
      reprise.DetecteDans(texte, true, true);
      EXPECT_EQ(Decrit(texte, *reprise.DonneFormes()), p.formes) << p.texte;
    }
  for (const Phrase& p : phrases) {
    const kdt::ChaineN texte(p.texte);
    const auto formes = DetecteTout(texte);
    EXPECT_EQ(Decrit(texte, formes), p.formes) << p.texte;
    for (const Forme& f : formes) {
      EXPECT_NE(DetecteurFormesSpecialesFR::DonneCategoriePourType(f.Type), 0) << p.texte;
      EXPECT_EQ(f.Attache, f.Type == 5 || f.Type == 17 || f.Type == 18 ? 0 : 1) << TexteDe(texte, f);
    }
  }
}

// The whole scan skips the boundaries whose first character a pass's scanner
// refuses at once: it finds exactly what every pass run at every boundary
// finds, on sentences of every kind of form and on made-up texts mixing
// their pieces with other characters.
TEST(FormesSpeciales, LeFiltreDesPassesNeSauteAucuneForme) {
  std::vector<int> toutes;
  for (int n = 1; n <= DetecteurFormesSpecialesFR::kNbPasses; ++n) toutes.push_back(n);
  auto decrit = [](const kdt::ChaineN& texte, const std::vector<Forme>& formes) {
    std::string r = Decrit(texte, formes);
    for (const Forme& f : formes)
      r += " " + std::to_string(f.Format) + "/" + std::to_string(f.Drapeau) + "/" + std::to_string(f.Attache) + "/" +
           f.Suffixe.PreteUTF8();
    return r;
  };
  std::vector<std::u16string> textes = {
      u"Le 12/05/2023 à 14 h 30, appelez le +33 1 23 45 67 89 ou le 01.23.45.67.89.",
      u"Il mesure 5'11\" à 45°30′12″N, au 75011, au (514) 555-1234, au 1-800-555-1234 ou au 1-800-FLEURS.",
      u"- Voir http://exemple.org/page?x=1, www.site.fr, ftp://serveur/f et jean.dupont@exemple.fr.",
      u"@martin, #motclic, C:\\Dossier\\f.txt et \\\\serveur\\partage ; Louis XIV, MMXXIV, chap. iv.",
      u"-12,5 points, – 3 000, +4.5, ±2, — 7, 1 000 000, 12 345,67, 3,141 59, .5, 0,75 et 12.– ou 5.-",
      u"1er, 2e, 3ème, 10es ; 1/2, ¾, ⅓ ; 10-20, 1990-1991, 010 23-012 45 ; lun-mar-mer.",
      u"10 km2, 5 m⋅s-1, 2 dam, 9 ms, 6 cm3 ; J. Dupont, M. Martin, A.-B. ; Quoi ?!!! ___ :-) ;) ^^ <3",
      u"14:30, 08:15:45, v2.3.1, ISO-8859-1, §4, ‰, • et İ http://x.",
      // Plain words before each sign that ends one, and glued to what may go on.
      u"été, mot; km) ab\u00A0: cm\u202F! https www h ab.cd ab/cd ab@cd.fr ab-12 ab'cd ab= ab~ ab& ab% ab+c ab_c "
      u"m⋅s dm−2 km3 ab1 fichier.txt l'A4 xyz l'homme d’abord qu'il l' aujourd'hui, ab''cd j'ai2 h'w w’ww.x",
  };
  // All of them in one text: forms past the 64th boundary.
  std::u16string suite;
  for (const std::u16string& t : textes) suite += t + u" ";
  textes.push_back(suite);
  // Pieces of forms among other characters, drawn with a fixed seed.
  const std::vector<std::u16string> morceaux = {
      u"0",  u"1", u"12", u"345", u"2024", u" ", u"  ", u".", u",", u":", u";", u"-", u"+", u"/", u"(", u")",
      u"'", u"\"", u"#", u"@", u"_", u"\\", u"!", u"?", u"^", u"<", u"°", u"′", u"″", u"–", u"—", u"‑", u"±",
      u"−", u"½", u"⅓", u"…", u"€", u"%", u"h", u"H", u"w", u"W", u"f", u"http://", u"www.", u"ftp://", u"1-800-",
      u"(514) ", u"er", u"e", u"ème", u"km", u"m", u"s", u"dam", u"min", u"cm", u"⋅", u"X", u"I", u"V", u"M",
      u"C", u"D", u"L", u"x", u"i", u"v", u"a", u"é", u"È", u"Ÿ", u"ß", u"İ", u"K", u"N", u"E", u"lun", u"mar",
      u"mot", u"Été", u"\u00A0", u"\u202F", u"=", u"~", u"&", u"\u2212", u"\u2019", u"l'", u"qu’"};
  std::uint32_t graine = 12345;
  auto tire = [&](std::size_t n) {
    graine = graine * 1103515245u + 12345u;
    return static_cast<std::size_t>((graine >> 16) % n);
  };
  for (int k = 0; k < 3000; ++k) {
    std::u16string t;
    for (std::size_t n = 1 + tire(12); n > 0; --n) t += morceaux[tire(morceaux.size())];
    textes.push_back(t);
  }
  for (const std::u16string& t : textes)
    for (bool debutSegment : {true, false}) {
      const kdt::ChaineN texte(t);
      ASSERT_EQ(decrit(texte, DetecteTout(texte, debutSegment)), decrit(texte, Detecte(texte, toutes, debutSegment)))
          << texte.PreteUTF8();
    }
}

TEST(FormesSpeciales, AnalyseurEtRechercheDicoPassentLesDeuxDrapeaux) {
  // Enumerators need the start of a segment; identifiers read the start of a sentence.
  const kdt::ChaineN texte("a) Paris-2024 x");
  EXPECT_EQ(Decrit(texte, DetecteTout(texte, false, false)), "3+10:9«Paris-2024» 8+5:1«-2024»");
  EXPECT_EQ(Decrit(texte, DetecteTout(texte, true, true)), "0+2:5«a)» 3+10:9«Paris-2024» 8+5:1«-2024»");
  const kdt::ChaineN seul("Paris-2024 x");
  EXPECT_EQ(FormesA(seul, DetecteTout(seul, true, true)), "");
  EXPECT_EQ(FormesA(seul, DetecteTout(seul, true, false)), "Paris-2024");
}

TEST(FormesSpeciales, UnSeulJetonCommeLaRechercheDuDictionnaire) {
  // The dictionary search cuts nothing: boundaries {0, length}, both flags set.
  struct Cas {
    const char* texte;
    std::uint32_t type;
  };
  const Cas cas[] = {{"1er", 2}, {"XIXe", 18}, {"A4", 9},      {"12,5", 1},      {"1 000", 1},
                     {"3/4", 6}, {"14h30", 8}, {"MMXXIV", 17}, {"1990-2000", 11}};
  for (const Cas& c : cas) {
    const kdt::ChaineN texte(c.texte);
    const auto formes = DetecteAvec(texte, {0, texte.Longueur()}, [] {
      std::vector<int> toutes;
      for (int n = 1; n <= DetecteurFormesSpecialesFR::kNbPasses; ++n) toutes.push_back(n);
      return toutes;
    }());
    bool trouve = false;
    for (const Forme& f : formes) trouve |= f.Debut == 0 && f.Longueur == texte.Longueur() && f.Type == c.type;
    EXPECT_TRUE(trouve) << c.texte << ": " << Decrit(texte, formes);
  }
}

TEST(FormesSpeciales, TexteDeLaLectureDansLaCasseDuCode) {
  // A six-character postal code is read in capitals; with no proposed shape
  // the typed text is read with its blanks consolidated.
  struct Cas {
    const char16_t* propose;
    const char16_t* tape;
    std::uint8_t code;
    const char16_t* attendu;
  };
  const Cas cas[] = {{u"h2j 3e4", u"h2j3e4", 2, u"H2J 3E4"},
                     {u"", u"h2j   3e4", 2, u"H2J 3E4"},
                     {u"", u"paris", 6, u"Paris"},
                     {u"", u"75  001", 1, u"75 001"},
                     {u"14\u00a0h\u00a030", u"14h30", 1, u"14\u00a0h\u00a030"}};
  kdt::ChaineN lu(u"un texte plus long que les autres");
  for (const Cas& c : cas) {
    EcritTexteLuDeForme(lu, c.propose, kdt::ChaineN(c.tape), c.code);
    EXPECT_EQ(lu.U16(), std::u16string(c.attendu)) << kdt::ChaineN(c.tape).PreteUTF8();
  }
}

}  // namespace
