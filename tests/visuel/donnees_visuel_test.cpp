// The visual-dictionary data object over small files.
#include "visuel/donnees_visuel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "ecrivain_visuel.h"
#include "verbule/alerte_dialogue.h"
#include "verbule/contexte_perso.h"
#include "verbule/prefs_ling.h"

namespace {

using namespace essai_visuel;
using visuel::DonneesVisuelFormatPlumeralImpl;
using visuel::IdEcran;

// A null picture becomes "(aucune)" while an empty one becomes "", so a comparison keeps the two
// apart and never dereferences null.
std::string Chaine(const visuel::Image& image) {
  return image ? std::string(image->Octets().begin(), image->Octets().end()) : std::string("(aucune)");
}
std::string Chaine(const std::shared_ptr<kdt::UniChaine>& texte) {
  return texte ? texte->PreteUTF8() : std::string("(aucun)");
}

// Collects the alerts raised while it lives.
struct Alertes {
  std::vector<std::pair<int, std::string>> recues;
  Alertes() {
    // The delegate holds `this`, so it must be removed before `recues` goes, which the destructor
    // does. Keep one collector alive at a time: the end of one installs null and would silence
    // another too.
    DAlerteDeleguay::InstalleDelegue([this](const DAlerteInfo& a) {
      recues.emplace_back(a.Type(), a.Message().PreteUTF8());
      return 0;
    });
  }
  ~Alertes() { DAlerteDeleguay::InstalleDelegue(nullptr); }
};

// Each test writes its two files through Ouvre() and queries the object built on them. The context
// is a member, so it outlives that object, which is a local of the test body.
class DonneesVisuel : public ::testing::Test {
 protected:
  std::unique_ptr<DonneesVisuelFormatPlumeralImpl> Ouvre(const Illustrations& i, const Module& m) {
    return Ouvre(i.Octets_(), m.Octets_());
  }
  // Each call overwrites the same two files, so the object of an earlier call must be gone first;
  // the tests that open several keep each one in its own block or loop turn.
  std::unique_ptr<DonneesVisuelFormatPlumeralImpl> Ouvre(const Octets& illustrations, const Octets& module) {
    const auto ci = EcritFichier(illustrations, "illustrations.vdi");
    const auto cm = EcritFichier(module, "module.vdv");
    return std::make_unique<DonneesVisuelFormatPlumeralImpl>(contexte, kdt::UniChemin(ci), kdt::UniChemin(cm));
  }
  // It runs after the test body, when the local data object has already been destroyed. A file
  // that was never written is no error, since remove() then just returns false.
  void TearDown() override {
    std::filesystem::remove(CheminTemporaire("illustrations.vdi"));
    std::filesystem::remove(CheminTemporaire("module.vdv"));
  }
  ContextePerso contexte;
  PrefsLing prefs;
};

TEST_F(DonneesVisuel, SansFichiers) {
  Alertes alertes;
  DonneesVisuelFormatPlumeralImpl d(contexte, kdt::UniChemin(), kdt::UniChemin("/inexistant/module.vdv"));
  // An absent file is silent, unlike a damaged or refused one, which raises an alert.
  EXPECT_TRUE(alertes.recues.empty());
  EXPECT_FALSE(d.EstComplet());
  EXPECT_FALSE(d.EstUtilisable(prefs));
  EXPECT_FALSE(d.PossedeEcran(IdEcran(10, 0)));
  EXPECT_EQ(d.DonneNoTermeIllus(3), 29257u);  // the built-in table answers without files
  EXPECT_EQ(d.DonneNoTermeIllus(5), 0u);
  EXPECT_TRUE(d.ContientCoordonneesIntegrees(2657));
  EXPECT_EQ(d.DonneTexteEtiquette(1), nullptr);
  EXPECT_EQ(d.DonneImageEcran(IdEcran(10, 0)), nullptr);
  EXPECT_TRUE(d.DonneCrochetsEtiquettes(IdEcran(10, 0)).empty());
  EXPECT_TRUE(d.DonneFiletsPointsEtiquettes(IdEcran(10, 0)).empty());
  // Code 3 with number 0 is the answer for a label that has no record; code 0 would not do, since
  // label 3 of the sample stores it as a real value.
  EXPECT_EQ(d.DonnePositionEtiquette(1).codePosition, 3u);
  EXPECT_EQ(d.DonneNbListesIllus(), 0u);
  EXPECT_EQ(d.DonneNbIndicesEcran(10), 0u);
  // The starting 9 shows that the count is written even when the result is empty.
  std::uint8_t n = 9;
  EXPECT_TRUE(d.DonneCheminsThematiquesPourNo(1, &n, 100).EstVide());
  EXPECT_EQ(n, 0);
  // Comparing addresses checks that both calls refer to one lasting object and not to a fresh
  // string.
  EXPECT_EQ(&d.DonneTypeMimeImages(), &d.DonneTypeMimeImages());
  EXPECT_EQ(d.DonneTypeMimeImages().PreteUTF8(), "image/jpeg");
}

TEST_F(DonneesVisuel, Etiquettes) {
  auto d = Ouvre(ExempleIllustrations(), ExempleModule());
  EXPECT_TRUE(d->EstComplet());
  EXPECT_EQ(Chaine(d->DonneTexteEtiquette(2)), "Aile");
  EXPECT_EQ(Chaine(d->DonneTexteEtiquette(8)), "(aucun)");
  EXPECT_EQ(d->DonneNoEtiquetteImage(1), 1u);  // its own picture
  // Label 2 stores a reference to 3, which is returned as it stands; label 1 stores 0 and so gets
  // its own number, while the unknown 8 gives 0.
  EXPECT_EQ(d->DonneNoEtiquetteImage(2), 3u);
  EXPECT_EQ(d->DonneNoEtiquetteImage(8), 0u);
  EXPECT_EQ(Chaine(d->DonneImageEtiquette(1)), "bec");
  // 2 shows 3's picture, decrypted, and the redirection of 3 to 1 is not followed.
  EXPECT_EQ(Chaine(d->DonneImageEtiquette(2)), "plume");
  EXPECT_EQ(Chaine(d->DonneImageEtiquette(8)), "(aucune)");
  // Two requests give two buffers.
  EXPECT_NE(d->DonneImageEtiquette(1), d->DonneImageEtiquette(1));

  // Numbers above 100000 fold onto the records, but a found label keeps the number asked for:
  // 100001 reads record 1 (code 1, x 0.1) and answers 100001. 300000 lands on record 100000, not
  // on 0. 100008 folds to 8, which has no record, so the number becomes 0 and the code 3.
  struct Cas {
    std::uint32_t demande, no, code;
    double x;
  } cas[] = {{2, 2, 2, 0.3},
             {100001, 100001, 1, 0.1},
             {100000, 100000, 4, 0.7},
             {300000, 300000, 4, 0.7},
             {8, 0, 3, 0.0},
             {100008, 0, 3, 0.0},
             {0, 0, 3, 0.0}};
  for (const Cas& c : cas) {
    const visuel::PositionEtiquette p = d->DonnePositionEtiquette(c.demande);
    EXPECT_EQ(p.noEtiquette, c.no) << c.demande;
    EXPECT_EQ(p.codePosition, c.code) << c.demande;
    EXPECT_EQ(p.x, c.x) << c.demande;
  }
}

TEST_F(DonneesVisuel, EcransEtFilets) {
  auto d = Ouvre(ExempleIllustrations(), ExempleModule());
  EXPECT_TRUE(d->PossedeEcran(IdEcran(10, 0)));
  // Index 1 has a thumbnail in the illustrations file but no record in the screen table, and only
  // the latter counts here.
  EXPECT_FALSE(d->PossedeEcran(IdEcran(10, 1)));
  EXPECT_EQ(Chaine(d->DonneImageEcran(IdEcran(10, 0))), "ecran-10-0");
  // The number and the index are not interchangeable in the key.
  EXPECT_EQ(d->DonneImageEcran(IdEcran(0, 10)), nullptr);

  // Brackets of the third list: one pair per sub-image, empty ones kept.
  const auto crochets = d->DonneCrochetsEtiquettes(IdEcran(10, 0));
  ASSERT_EQ(crochets.size(), 2u);
  EXPECT_EQ(crochets.front().first, 20);
  ASSERT_EQ(crochets.front().second.size(), 2u);  // 1 and 9; 5 has no bracket
  EXPECT_EQ(crochets.front().second[1].noEtiquette, 9u);
  // The sum is written as Crochet() computes it, so both sides are the same double; a literal 0.57
  // might differ in the last bit.
  EXPECT_EQ(crochets.front().second[1].points[3].y, 0.5 + 0.07);
  EXPECT_EQ(static_cast<std::uint32_t>(crochets.front().second[1].type), 2u);
  EXPECT_TRUE(crochets.back().second.empty());
  const auto filetsCrochets = d->DonneFiletsCrochetsEtiquettes(IdEcran(10, 0));
  // Label 9 has a bracket and no label record: the missing label's position.
  EXPECT_EQ(filetsCrochets.front().second[1].etiquette.noEtiquette, 0u);
  EXPECT_EQ(filetsCrochets.front().second[0].etiquette.x, 0.1);

  // Thumbnail labels that no screen list holds, once: 3 and 7 (7 has no
  // label record, so each of its occurrences yields a line).
  std::vector<std::pair<std::uint32_t, std::int32_t>> filets;
  for (const auto& f : d->DonneFiletsIllustration(IdEcran(10, 0)))
    filets.emplace_back(f.etiquette.noEtiquette, f.noSousImage);
  EXPECT_EQ(filets, (std::vector<std::pair<std::uint32_t, std::int32_t>>{{3, 30}, {0, 30}, {0, 31}, {0, 31}}));

  // Links: 1 is in the screen's third list, so only 2 (in its first list) yields a line.
  const auto liens = d->DonneFiletsLiensEtiquettes(IdEcran(10, 0));
  // There is one pair per sub-image of the thumbnail, so the first stays in place although its
  // vector is empty.
  ASSERT_EQ(liens.size(), 2u);
  EXPECT_TRUE(liens.front().second.empty());
  ASSERT_EQ(liens.back().second.size(), 1u);
  EXPECT_EQ(liens.back().second[0].lien.noLien, 77u);
  EXPECT_EQ(liens.back().second[0].etiquette.noEtiquette, 2u);
  // The plain form keeps 1.
  EXPECT_EQ(d->DonneLiensEtiquettes(IdEcran(10, 0)).front().second.size(), 1u);

  // Here neither the screen's lists nor an earlier occurrence removes a label; having a point
  // record is what counts.
  const auto points = d->DonneFiletsPointsEtiquettes(IdEcran(10, 0));
  ASSERT_EQ(points.size(), 2u);
  ASSERT_EQ(points.back().second.size(), 3u);  // 3, 7 and 7 again; 2 has no point
  EXPECT_EQ(points.back().second[0].point.noEtiquette, 3u);
  EXPECT_EQ(points.back().second[0].point.x, 0.9);
  // Points need no screen record.
  EXPECT_EQ(d->DonneFiletsPointsEtiquettes(IdEcran(10, 2)).size(), 1u);
  // The same key without a screen record gives nothing here, although its thumbnail has a
  // sub-image with label 1.
  EXPECT_TRUE(d->DonneFiletsIllustration(IdEcran(10, 2)).empty());
}

TEST_F(DonneesVisuel, Vignettes) {
  auto d = Ouvre(ExempleIllustrations(), ExempleModule());
  EXPECT_EQ(d->DonnePremierNombreVignette(IdEcran(10, 0)), 40u);
  EXPECT_EQ(d->DonnePremierNombreVignette(IdEcran(11, 0)), 0u);
  EXPECT_EQ(d->DonneNbIndicesEcran(10), 2u);  // index 2 names no term: the count stops there
  EXPECT_EQ(d->DonneNbIndicesEcran(11), 0u);
  // The term leads to its thumbnail: 52 stores screen 10 and index 1, and thumbnail (10, 1) stores
  // 6.
  EXPECT_EQ(d->DonneSecondNombreVignettePourTerme(52), 6u);
  EXPECT_EQ(d->DonneSecondNombreVignettePourTerme(1234), 0u);
  EXPECT_EQ(Chaine(d->DonneImageVignette(IdEcran(10, 1))), "vignette-10-1");  // as stored
  EXPECT_EQ(Chaine(d->DonneImageVignetteExplosee(31)), "explosee-31");
  // Sub-image 30 has an information record but no exploded picture, and the result is null.
  EXPECT_EQ(d->DonneImageVignetteExplosee(30), nullptr);
  const auto sousImages = d->DonneSousImagesVignette(IdEcran(10, 0));
  ASSERT_EQ(sousImages.size(), 2u);
  EXPECT_EQ(sousImages[1].etiquettes, (std::vector<std::uint32_t>{2, 3, 7, 7}));
  const auto positions = d->DonnePositionsEtiquettes(IdEcran(10, 0));
  ASSERT_EQ(positions.size(), 2u);
  // Sub-image 31 lists 2, 3, 7 and 7, so the repeated 7 is counted twice.
  EXPECT_EQ(positions.back().second.size(), 4u);  // every label number, known or not
  // This thumbnail exists but has no sub-images, so no pair is produced.
  EXPECT_TRUE(d->DonnePositionsEtiquettes(IdEcran(10, 3)).empty());
}

TEST_F(DonneesVisuel, TermesEtIllustrations) {
  auto d = Ouvre(ExempleIllustrations(), ExempleModule());
  EXPECT_EQ(Chaine(d->DonneTexteTerme(50)), "Bec");
  EXPECT_EQ(Chaine(d->DonneTexteTerme(100001)), "Un");  // numbers above 100000 fold
  // Folded, 100050 would be term 50 and give screen 10.
  EXPECT_EQ(d->DonneNoEcranTerme(100050), 0u);          // the numbers do not
  EXPECT_EQ(d->DonnePremierNombreTerme(40), 11u);
  EXPECT_EQ(d->DonneDernierNombreTerme(40), 12u);
  EXPECT_EQ(d->DonneIndiceEcranTerme(52), 1);
  EXPECT_EQ(d->DonneNoIllusTerme(50), 5u);

  EXPECT_EQ(d->DonneNoTermeIllus(5), 50u);
  EXPECT_EQ(d->DonneNoTermeIllus(3), 29257u);  // the built-in table wins over the record
  EXPECT_EQ(d->DonneNoEcranIllus(6), 10u);
  EXPECT_EQ(d->DonneIndiceEcranIllus(6), 1);
  EXPECT_EQ(d->DonneNoEcranIllus(99), 0u);
  EXPECT_EQ(d->DonneNoTermeSousImage(31), 50u);
  double a, b, c, e;
  d->DonneRectSousImage(31, a, b, c, e);
  EXPECT_EQ(std::vector<double>({a, b, c, e}), std::vector<double>({0.3, 0.3, 0.4, 0.4}));
  // Sub-image 32 has no information record. The four outputs still hold the values of 31, so the
  // zeros prove that they are written on failure too.
  d->DonneRectSousImage(32, a, b, c, e);
  EXPECT_EQ(std::vector<double>({a, b, c, e}), std::vector<double>({0, 0, 0, 0}));

  bool drapeau = false;
  d->DonneSelectionTerme(50, a, b, c, e, drapeau);
  EXPECT_EQ(std::vector<double>({a, b, c, e}), std::vector<double>({0.1, 0.2, 0.3, 0.4}));
  EXPECT_TRUE(drapeau);
  // The stored fractions are scaled by the size and shifted by the origin: 10 + 0.1 × 100 = 20, 20
  // + 0.2 × 200 = 60, 10 + 0.3 × 100 = 40 and 20 + 0.4 × 200 = 100.
  d->DonneSelectionTermeAvecTailleImage(50, 10, 20, 100, 200, a, b, c, e);
  EXPECT_EQ(std::vector<double>({a, b, c, e}), std::vector<double>({20, 60, 40, 100}));
  d->DonneSelectionTerme(41, a, b, c, e, drapeau);  // its illustration 0 has no record
  // The flag was true after term 50, so false here shows that it is reset and not left alone.
  EXPECT_FALSE(drapeau);
  EXPECT_EQ(a, 0.0);

  // Sub-image of a term: the information record naming it, else the last
  // whose first label is the term, else the first sub-image.
  EXPECT_EQ(d->DonneNoSousImageTerme(50), 31u);
  EXPECT_EQ(d->DonneNoSousImageTerme(40), 30u);
  // The sample file has no term 4759; the answer does not come from its records.
  EXPECT_EQ(d->DonneNoSousImageTerme(4759), 5254u);
  EXPECT_EQ(d->DonneNoSousImageTerme(1), 0u);  // no screen, no thumbnail

  EXPECT_EQ(Chaine(d->DonneImageVignetteIllus(prefs, 5, false)), "vignette-10-0");
  // The exploded form goes through the illustration's term: 5 names term 50, whose sub-image is
  // 31.
  EXPECT_EQ(Chaine(d->DonneImageVignetteIllus(prefs, 5, true)), "explosee-31");
  EXPECT_EQ(d->DonneImageVignetteIllus(prefs, 99, false), nullptr);
  // The 13 bytes of "vignette-10-0" make four groups of three and one byte over, hence 20
  // characters ending in "==".
  EXPECT_EQ(Chaine(d->DonneImageVignetteIllusBase64(prefs, 5, false)), "dmlnbmV0dGUtMTAtMA==");
  EXPECT_EQ(d->DonneImageVignetteIllusBase64(prefs, 99, false), nullptr);
}

TEST_F(DonneesVisuel, CheminsThematiques) {
  auto d = Ouvre(ExempleIllustrations(), ExempleModule());
  EXPECT_EQ(d->DonneNosIllusPourNo(1), (std::vector<unsigned>{5, 6}));  // 7's term has no screen
  EXPECT_TRUE(d->DonneNosIllusPourNo(3).empty());
  EXPECT_EQ(d->DonneNbIllusPourNo(1), 2u);
  // The count includes list 2, which is stored with no numbers.
  EXPECT_EQ(d->DonneNbListesIllus(), 2u);
  // Illustrations 5 and 6 lead to thumbnails (10, 0) and (10, 1), whose terms 40 and 41 carry the
  // two paths. At limit 0 the second path is still written, and the text ends in "…" although both
  // paths are there.
  struct Cas {
    std::uint32_t limite;
    const char* attendu;
  } cas[] = {{100, "Animaux › Oiseaux, Animaux › Poissons."}, {0, "Animaux › Oiseaux, Animaux › Poissons…"}};
  for (const Cas& c : cas) {
    std::uint8_t n = 0;
    EXPECT_EQ(d->DonneCheminsThematiquesPourNo(1, &n, c.limite).PreteUTF8(), c.attendu);
    EXPECT_EQ(n, 2);
  }
  // The thematic path the framework shows for a screen number.
  EXPECT_EQ(Chaine(d->DonneCheminThematique(10)), "Animaux › Oiseaux");
}

// One illustration per text, each on its own screen whose thumbnail names
// the text's term; list 1 holds them all.
Illustrations AvecChemins(const std::vector<std::string>& textes) {
  Illustrations i;
  std::vector<std::uint32_t> liste;
  for (std::uint32_t k = 0; k < textes.size(); ++k) {
    // Screens start at 1 because a term with screen 0 counts as having none, and its illustration
    // would be left out.
    const IdEcran ecran(k + 1, 0);
    // For k = 0, illustration 10000 names screen 1 and term 5000, thumbnail (1, 0) names term
    // 1000, and that term carries the text. The number ranges must stay apart: from 4000 texts on,
    // the 1000 series would run into the 5000 series.
    i.termes.push_back({1000 + k, Terme(textes[k].c_str(), 0, 0, 0, 0, 0)});
    i.termes.push_back({5000 + k, Terme("", 0, k + 1, 0, 0, 0)});
    i.vignettes.push_back({ecran, Vignette({}, 1000 + k, 0, {SousImage(1, {})})});
    i.illustrations.push_back({10000 + k, Illustration(k + 1, 0, 5000 + k, {0, 0, 0, 0}, 0)});
    liste.push_back(10000 + k);
  }
  i.listes = {{1, Enregistrement().Nombres(liste)}};
  return i;
}

TEST_F(DonneesVisuel, CheminsThematiquesJoints) {
  // The limit is no hard cut: at 5, "abcdefg" is already too long, yet a second path follows
  // before "…" ends the text. A lone path gets no final mark, equal paths are merged, and a text
  // already ending in "…" gets no full stop. The count covers the distinct paths found, not those
  // shown: "abc, de…" still reports 3.
  struct Cas {
    std::vector<std::string> textes;
    std::uint32_t limite;
    const char* attendu;
    int nombre;
  } cas[] = {{{"abc", "de", "fgh"}, 100, "abc, de, fgh.", 3},
             {{"abc", "de", "fgh"}, 0, "abc, de…", 3},
             {{"abcdefg", "hijklmn", "opqrs"}, 5, "abcdefg, hijklmn…", 3},
             {{"abcdefg"}, 5, "abcdefg", 1},
             {{"même", "même"}, 100, "même", 1},
             {{"un", "deux…"}, 100, "un, deux…", 2}};
  for (const Cas& c : cas) {
    auto d = Ouvre(AvecChemins(c.textes), ExempleModule());
    std::uint8_t n = 0;
    EXPECT_EQ(d->DonneCheminsThematiquesPourNo(1, &n, c.limite).PreteUTF8(), c.attendu);
    EXPECT_EQ(n, c.nombre) << c.attendu;
  }
  std::vector<std::string> trois_cents;
  for (int k = 0; k < 300; ++k) trois_cents.push_back("t" + std::to_string(k));
  auto d = Ouvre(AvecChemins(trois_cents), ExempleModule());
  std::uint8_t n = 0;
  EXPECT_TRUE(d->DonneCheminsThematiquesPourNo(1, &n, 20).TerminePar(kdt::UniChaine("…")));
  // The count is a single byte: 300 paths must stop at 255, where plain wrapping would give 44.
  EXPECT_EQ(n, 255);
}

// Headers and damaged tables: the alert, and what stays usable.
TEST_F(DonneesVisuel, EntetesEtTablesEndommagees) {
  {
    // The collector must be in place before Ouvre(), because the alert is raised while the object
    // is built. Each case has its own block, so its alerts and its object are gone before the next
    // one rewrites the files.
    Alertes alertes;
    Illustrations i = ExempleIllustrations();
    i.entete = {1, 0, 0, 0};
    auto d = Ouvre(i, ExempleModule());
    ASSERT_EQ(alertes.recues.size(), 1u);
    EXPECT_EQ(alertes.recues[0], std::make_pair(4, std::string("Impossible d’utiliser les Illustrations 1.0.")));
    EXPECT_EQ(d->DonneTexteTerme(50), nullptr);
    EXPECT_TRUE(d->EstComplet());  // the module file is read all the same
  }
  {
    Alertes alertes;
    Module m = ExempleModule();
    // A higher second header byte is accepted without an alert, whereas the first byte 3 of the
    // next case is refused.
    m.entete = {2, 7, 0, 0};
    auto d = Ouvre(ExempleIllustrations(), m);
    EXPECT_TRUE(alertes.recues.empty());
    EXPECT_TRUE(d->EstComplet());
    EXPECT_EQ(d->DonneEnteteModule()[1], 7);
  }
  {
    Alertes alertes;
    Module m = ExempleModule();
    m.entete = {3, 1, 0, 0};
    auto d = Ouvre(ExempleIllustrations(), m);
    ASSERT_EQ(alertes.recues.size(), 1u);
    EXPECT_EQ(alertes.recues[0].first, 3);
    // A refused module file makes the data incomplete, while a refused illustrations file did not:
    // EstComplet() follows the module file, and the other file goes on answering.
    EXPECT_FALSE(d->EstComplet());
    EXPECT_EQ(Chaine(d->DonneTexteTerme(50)), "Bec");
  }
  {
    // The third table's header has version 99: tables 1 and 2 stay, the file is closed.
    Alertes alertes;
    const Illustrations i = ExempleIllustrations();
    kdt::TamponEcriture vignettes = TableEtElements(i.vignettes);
    // The file is assembled by hand here because only the serialized table can be damaged: its
    // first two bytes, the version, are overwritten before the offsets are laid out around it.
    vignettes.RemplaceEntier(0, 99, 2);
    const Octets octets = Fichier(i.entete, {TableEtElements(i.listes), TableEtElements(i.illustrations), vignettes,
                                             TableEtElements(i.termes), TableEtElements(i.infos)});
    auto d = Ouvre(octets, ExempleModule().Octets_());
    ASSERT_EQ(alertes.recues.size(), 1u);
    EXPECT_EQ(alertes.recues[0], std::make_pair(4, std::string("Les Illustrations sont corrompues")));
    // The count needs only the first table, already in memory; following a list needs its record
    // from the closed file.
    EXPECT_EQ(d->DonneNbListesIllus(), 2u);
    EXPECT_TRUE(d->DonneNosIllusPourNo(1).empty());  // its records are no longer read
    EXPECT_EQ(d->DonneNoTermeIllus(5), 0u);
    EXPECT_TRUE(d->EstComplet());
  }
  {
    // Six tables stored empty: complete, but no screen.
    Module m;
    auto d = Ouvre(ExempleIllustrations(), m);
    EXPECT_TRUE(d->EstComplet());
    EXPECT_FALSE(d->PossedeEcran(IdEcran(10, 0)));
    // Brackets follow the sub-images of the screen record, absent here, but links follow those of
    // the thumbnail, which the illustrations file still supplies.
    EXPECT_EQ(d->DonneCrochetsEtiquettes(IdEcran(10, 0)).size(), 0u);
    EXPECT_EQ(d->DonneLiensEtiquettes(IdEcran(10, 0)).size(), 2u);  // the thumbnail's pairs, every vector empty
  }
}

// Every query over every query key, on the running record of a file.
void Interroge(DonneesVisuelFormatPlumeralImpl& d, const PrefsLing& prefs) {
  // The numbers mix stored keys with absent ones, and no % 4 gives the indices 0 to 3, those of
  // the sample's four thumbnails.
  for (int no : {0, 1, 2, 3, 5, 6, 7, 9, 10, 30, 31, 40, 50, 52, 100000, 100001}) {
    const IdEcran ecran(10, no % 4);
    // Each request has its own try block, so one that fails does not keep the others from running.
    // Only the library's exceptions are accepted; one of another type leaves the function and
    // fails the test.
    auto essaie = [&](auto&& requete) {
      try {
        requete();
      } catch (const kdt::exceptions::Exception&) {
        // A record outside its file: a clear error, never an over-read.
      }
    };
    // These only receive output and are not read, since a failed request may leave them unset.
    double a, b, c, e;
    bool f;
    std::uint8_t n;
    essaie([&] { d.DonneTexteEtiquette(no); });
    essaie([&] { d.DonneImageEtiquette(no); });
    essaie([&] { d.DonnePositionEtiquette(no); });
    essaie([&] { d.DonneImageEcran(ecran); });
    essaie([&] { d.DonneCrochetsEtiquettes(ecran); });
    essaie([&] { d.DonneFiletsCrochetsEtiquettes(ecran); });
    essaie([&] { d.DonneFiletsIllustration(ecran); });
    essaie([&] { d.DonneFiletsLiensEtiquettes(ecran); });
    essaie([&] { d.DonneFiletsPointsEtiquettes(ecran); });
    essaie([&] { d.DonnePositionsEtiquettes(ecran); });
    essaie([&] { d.DonneNbIndicesEcran(10); });
    essaie([&] { d.DonneTexteTerme(no); });
    essaie([&] { d.DonneSecondNombreVignettePourTerme(no); });
    essaie([&] { d.DonneNoSousImageTerme(no); });
    essaie([&] { d.DonneSelectionTerme(no, a, b, c, e, f); });
    essaie([&] { d.DonneRectSousImage(no, a, b, c, e); });
    essaie([&] { d.DonneImageVignetteIllusBase64(prefs, no, no % 2 == 0); });
    essaie([&] { d.DonneCheminsThematiquesPourNo(no, &n, 10); });
    essaie([&] { d.DonneImageVignetteExplosee(no); });
  }
}

// Truncated and corrupted files: a clear error or an empty answer, never a
// crash or a read outside the file (the sanitizer build checks the latter).
TEST_F(DonneesVisuel, FichiersTronquesEtCorrompus) {
  // Besides collecting for the final check, this takes the alerts of all the damaged files opened
  // below.
  Alertes alertes;
  const Octets illustrations = ExempleIllustrations().Octets_();
  const Octets module = ExempleModule().Octets_();
  // Steps of 13 bytes make the cut fall in the header, the offsets, the tables and the records in
  // turn. The module file is cut at the same length, or kept whole once that length exceeds it.
  for (std::size_t taille = 0; taille < illustrations.size(); taille += 13) {
    auto d = Ouvre(Octets(illustrations.begin(), illustrations.begin() + taille),
                   Octets(module.begin(), module.begin() + std::min(taille, module.size())));
    Interroge(*d, prefs);
  }
  // The fixed seed and the standard's exact definition of mt19937 give the same damage in each
  // run, so a failure can be repeated.
  std::mt19937 alea(29101);
  for (int essai = 0; essai < 40; ++essai) {
    Octets i = illustrations, m = module;
    for (int k = 0; k < 4; ++k) {
      // The right side of an assignment is evaluated first since C++17, so the new byte is drawn
      // before its position. Swapping or adding a draw changes all the files that follow.
      i[alea() % i.size()] = static_cast<std::uint8_t>(alea());
      m[alea() % m.size()] = static_cast<std::uint8_t>(alea());
    }
    auto d = Ouvre(i, m);
    Interroge(*d, prefs);
  }
  // Without an alert the damage would never have touched anything that is checked, and the loops
  // would prove little.
  EXPECT_FALSE(alertes.recues.empty());
}

}  // namespace
