// The prints of a position's readings: they must never refuse a category, a
// word number, a first letter, a trait or a descriptor class a listed reading
// has (nor a category a left search finds), whatever its state and however
// the lists changed since the prints were read.
#include <map>
#include <set>
#include <vector>

#include "analex_test_commun.h"

#include "analex/passes/notation_passes.h"
#include "analex/premiere_lecture.h"
#include "mots/fabrique_mots_test.h"

namespace {

TEST(EmpreintePosition, CategoriesDesLecturesEcarteesEtDesListesChangees) {
  TreillisManuel t(3);
  Mot* nom = t.Ajoute(1, 2, 0, 0, 128, 45);
  t.Ajoute(1, 2, 1, 0, 128, 151);  // set aside: it may come back
  const EmpreintePosition c(t.analex, t.analex.LecturesParDebut(1));
  EXPECT_TRUE(c.PeutEtreCategorie(45));
  EXPECT_TRUE(c.PeutEtreCategorie(151));
  EXPECT_FALSE(c.PeutEtreCategorie(53));
  // Filed after the print was read.
  t.Ajoute(1, 3, 0, 0, 128, 53);
  EXPECT_TRUE(c.PeutEtreCategorie(53));
  // One taken out, then a reading moved to the end of the list (as the
  // look-up moves a sign's reading to the next position): same size, same
  // head; the filing moves the version (here a filing elsewhere stands for it).
  ListeMots& liste = const_cast<ListeMots&>(t.analex.LecturesParDebut(1));
  EXPECT_FALSE(c.PeutEtreCategorie(184));
  auto* virgule = new Mot;
  virgule->Initialise(1, 2, kdt::ChaineN(","), kdt::ChaineN(","), 0, nullptr);
  virgule->MetsCategorie(184);
  std::erase(liste, nom);
  liste.push_back(virgule);
  t.Ajoute(2, 3, 0, 0, 128, 17);
  EXPECT_TRUE(c.PeutEtreCategorie(184));
  EXPECT_FALSE(c.PeutEtreCategorie(45));
  delete nom;
}

Mot* AjouteForme(TreillisManuel& t, int debut, const char* forme) {
  auto* m = new Mot;
  m->Initialise(debut, debut + 1, kdt::ChaineN(forme), kdt::ChaineN(forme), 0, nullptr);
  t.analex.InsereLecture(m);
  return m;
}

TEST(EmpreintePosition, PremieresLettresDesFormes) {
  TreillisManuel t(3);
  AjouteForme(t, 0, "ça");
  AjouteForme(t, 0, "Ce");
  const EmpreintePosition e(t.analex, t.analex.LecturesParDebut(0));
  struct Cas {
    const char16_t* lettres;
    bool attendu;
  };
  for (const Cas& c : {Cas{u"ç", true}, Cas{u"C", true}, Cas{u"xC", true}, Cas{u"c", false}, Cas{u"b", false},
                       Cas{u"", false}})
    EXPECT_EQ(e.PeutCommencerPar(c.lettres), c.attendu) << std::u16string_view(c.lettres).size();
  // Filed after the print was read.
  AjouteForme(t, 0, "bous");
  EXPECT_TRUE(e.PeutCommencerPar(u"b"));
}

// Readings without a lexeme are word number 0: 64 shares its print bit, the
// listed numbers refuse it; past 32 readings only the print answers.
TEST(EmpreintePosition, NumerosDesMots) {
  TreillisManuel t(3);
  t.Ajoute(1, 2);
  const EmpreintePosition e(t.analex, t.analex.LecturesParDebut(1));
  EXPECT_TRUE(e.PeutEtreNo(0));
  EXPECT_FALSE(e.PeutEtreNo(64));
  EXPECT_FALSE(e.PeutEtreNo(5));
  EXPECT_FALSE(e.PeutEtreMotFixe(0));
  EXPECT_FALSE(e.PeutEtreMotFixe(kNbMotsFixes + 1));
  EXPECT_FALSE(e.PeutEtreUnDesMotsFixes({NoMotFixe{0}, NoMotFixe{kNbMotsFixes + 1}}));
  for (int i = 0; i < 32; ++i) t.Ajoute(1, 2);
  EXPECT_TRUE(e.PeutEtreNo(64));
  EXPECT_FALSE(e.PeutEtreNo(5));
}

// Every code Mot::ATrait answers for a listed reading passes, the traits
// a lexeme takes from its category included (38: 1103); a code of no
// reading whose bit no reading shares is refused.
TEST(EmpreintePosition, Traits) {
  TreillisManuel t(3);
  t.Ajoute(1, 2);  // no lexeme
  t.analex.InsereLecture(essai::Lecture(&t.analex, "mot", 45, {1064, 200}, 1, 2));
  const EmpreintePosition e(t.analex, t.analex.LecturesParDebut(1));
  EXPECT_TRUE(e.PeutAvoirTrait(1064));
  EXPECT_TRUE(e.PeutAvoirTrait(1064 + 128));  // same bit
  EXPECT_FALSE(e.PeutAvoirTrait(1065));
  EXPECT_FALSE(e.PeutAvoirTrait(1103));
  EXPECT_TRUE(e.PeutAvoirTrait(0));
  EXPECT_TRUE(e.PeutAvoirUnDesTraits({typTrait{1065}, typTrait{200}}));
  EXPECT_FALSE(e.PeutAvoirUnDesTraits({typTrait{1065}, typTrait{1103}}));
  // Filed after the print was read.
  t.analex.InsereLecture(essai::Lecture(&t.analex, "or", 38, {4405}, 1, 3));
  for (const Mot* m : t.analex.LecturesParDebut(1))
    for (int code = 1; code < 5000; ++code)
      if (m->ATrait(static_cast<typTrait>(code))) {
        EXPECT_TRUE(e.PeutAvoirTrait(static_cast<typTrait>(code))) << code;
      }
  EXPECT_TRUE(e.PeutAvoirTrait(1103));
  EXPECT_TRUE(e.PeutAvoirTrait(4405));
}

// Prints made while a shared one lives for their list answer as their own
// would: read again after a filing, by any of them; other lists keep theirs.
TEST(EmpreinteCommune, PartageeEntreLesEmpreintesDeLaListe) {
  TreillisManuel t(3);
  t.Ajoute(0, 1, 0, 0, 128, 184);
  t.Ajoute(1, 2, 0, 0, 128, 45);
  const EmpreinteCommune commune(t.analex, t.analex.LecturesParDebut(1));
  const EmpreintePosition a(t.analex, t.analex.LecturesParDebut(1));
  const EmpreintePosition autre(t.analex, t.analex.LecturesParDebut(0));
  EXPECT_TRUE(a.PeutEtreCategorie(45));
  EXPECT_FALSE(a.PeutEtreCategorie(53));
  EXPECT_FALSE(autre.PeutEtreCategorie(45));
  t.Ajoute(1, 2, 0, 0, 128, 53);
  const EmpreintePosition b(t.analex, t.analex.LecturesParDebut(1));
  EXPECT_TRUE(b.PeutEtreCategorie(53));
  EXPECT_TRUE(a.PeutEtreCategorie(53));
  EXPECT_TRUE(autre.PeutEtreCategorie(184));
  EXPECT_FALSE(autre.PeutEtreCategorie(53));
  {
    const EmpreinteCommune interieure(t.analex, t.analex.LecturesParDebut(0));
    const EmpreintePosition c(t.analex, t.analex.LecturesParDebut(1));
    EXPECT_TRUE(c.PeutEtreCategorie(45));
  }
}

// A rule's trigger guarded by a fixed word (an enumerator of the table) is
// not walked where no listed reading has one of the word's numbers, and is
// walked where one has.
TEST(EmpreintePosition, GardeDUnDeclencheurParUnMotFixe) {
  TreillisManuel t(3);
  t.Ajoute(1, 2, 0, 0, 128, 45);
  int appels = 0;
  auto compte = [&appels](Mot*) {
    ++appels;
    return true;
  };
  {
    const passes::Position x(t.analex, nullptr, 1);
    EXPECT_EQ(x.Sure(MotFixeIl, compte), nullptr);
    EXPECT_EQ(x.Toute(MotFixeIl, compte), nullptr);
    EXPECT_EQ(appels, 0);
  }
  t.analex.InsereLecture(essai::Lecture(&t.analex, "il", 113, {}, 1, 2, 0, TableMotsFixes[MotFixeIl].noMot));
  const passes::Position x(t.analex, nullptr, 1);
  EXPECT_NE(x.Toute(MotFixeIl, compte), nullptr);
  EXPECT_EQ(appels, 1);
}

// Each number leads to exactly the fixed words that have it, in increasing
// order; the numbers next to them that are none, and numbers out of range,
// lead to none.
TEST(EmpreintePosition, IndexDesNumerosDesMotsFixes) {
  std::map<std::int32_t, std::set<NoMotFixe>> attendus;
  for (int n = 1; n <= kNbMotsFixes; ++n) {
    const EntreeMotFixe& e = TableMotsFixes[n];
    const auto mot = static_cast<NoMotFixe>(n);
    attendus[e.noMot].insert(mot);
    for (int i = 0; i < e.nbAutresNos; ++i) attendus[NoMotsAutresFormes[e.premierAutreNo + i]].insert(mot);
  }
  for (const auto& [no, mots] : attendus) {
    if (no < 0) continue;
    const auto trouves = MotsFixesDuNo(no);
    EXPECT_EQ(std::vector<NoMotFixe>(trouves.begin(), trouves.end()),
              std::vector<NoMotFixe>(mots.begin(), mots.end()))
        << no;
    for (const std::int32_t voisin : {no - 1, no + 1}) {
      if (voisin >= 0 && !attendus.count(voisin)) {
        EXPECT_TRUE(MotsFixesDuNo(voisin).empty()) << voisin;
      }
    }
  }
  for (const std::int32_t no : {-1, 0, 1 << 30}) EXPECT_TRUE(MotsFixesDuNo(no).empty()) << no;
}

// A run of rules is passed over only where no listed reading (in any state)
// is one of its fixed words; a reading filed after the print was read counts.
TEST(EmpreintePosition, EnsembleDeMotsFixes) {
  TreillisManuel t(3);
  t.Ajoute(1, 2, 0, 0, 128, 45);
  const passes::EnsembleMotsFixes ilOn{MotFixeIl, MotFixeOn};
  const passes::EnsembleMotsFixes autres{MotFixeDans, MotFixeCar};
  const passes::Position x(t.analex, nullptr, 1);
  EXPECT_FALSE(x.PeutEtreUnDe(ilOn));
  Mot* il = essai::Lecture(&t.analex, "il", 113, {}, 1, 2, 0, TableMotsFixes[MotFixeIl].noMot);
  il->MetsEtat(2);
  t.analex.InsereLecture(il);
  EXPECT_TRUE(x.PeutEtreUnDe(ilOn));
  EXPECT_FALSE(x.PeutEtreUnDe(autres));
  EXPECT_FALSE(x.PeutEtreUnDe(passes::EnsembleMotsFixes{}));
}

// The answers of a segment's checks: yes outside a scope; inside one, no
// until a reading listed at a position of the range (in any state) has the
// trait or the category, and read again after a filing.
TEST(ContenuDesListes, LecturesDesPositionsEtListesChangees) {
  TreillisManuel t(3);
  t.analex.InsereLecture(essai::Lecture(&t.analex, "mot", 45, {1064}, 0, 1));
  EXPECT_TRUE(ContenuDesListes::PeutAvoirTrait(t.analex, 4099));
  EXPECT_TRUE(ContenuDesListes::PeutEtreCategorie(t.analex, 68));
  const ContenuDesListes contenu(t.analex, 3);
  EXPECT_TRUE(ContenuDesListes::PeutAvoirTrait(t.analex, 1064));
  EXPECT_FALSE(ContenuDesListes::PeutAvoirTrait(t.analex, 4099));
  EXPECT_TRUE(ContenuDesListes::PeutEtreCategorie(t.analex, 45));
  EXPECT_FALSE(ContenuDesListes::PeutEtreCategorie(t.analex, 68));
  EXPECT_FALSE(ContenuDesListes::PeutEtreCategorie(t.analex, 45 + 64));
  Mot* porteur = essai::Lecture(&t.analex, "Sierra", 68, {4099}, 2, 3);
  porteur->MetsEtat(1);
  t.analex.InsereLecture(porteur);
  EXPECT_TRUE(ContenuDesListes::PeutAvoirTrait(t.analex, 4099));
  EXPECT_TRUE(ContenuDesListes::PeutAvoirTrait(t.analex, 1064));
  EXPECT_FALSE(ContenuDesListes::PeutAvoirTrait(t.analex, 1065));
  EXPECT_TRUE(ContenuDesListes::PeutEtreCategorie(t.analex, 68));
}

// What the left searches find, by category: never refused by the print of
// the readings ending at the position (whatever their state), a quotation
// mark there letting every category through, as the searches step over it;
// a reading filed after the print was read counts.
TEST(CategoriesAGauche, CeQueTrouventLesRecherchesAGauche) {
  TreillisManuel t(5);
  t.Ajoute(0, 1, 0, 0, 128, 71);
  t.Ajoute(1, 2, 0, 0, 128, 176);  // a quotation mark
  t.Ajoute(1, 3, 2, 0, 128, 53);   // set aside: it may come back
  t.Ajoute(2, 3, 0, 0, 128, 5);
  const CategoriesAGauche trois(t.analex, 3), deux(t.analex, 2), quatre(t.analex, 4);
  struct Cas {
    const CategoriesAGauche& gauche;
    int position;
    bool c5, c53, c71, c45;
  };
  for (const Cas& c : {Cas{trois, 3, true, true, false, false}, Cas{deux, 2, true, true, true, true},
                       Cas{quatre, 4, false, false, false, false}}) {
    EXPECT_EQ(c.gauche.PeutEtre<5>(), c.c5) << c.position;
    EXPECT_EQ(c.gauche.PeutEtre<53>(), c.c53) << c.position;
    EXPECT_EQ(c.gauche.PeutEtre<71>(), c.c71) << c.position;
    EXPECT_EQ(c.gauche.PeutEtre<45>(), c.c45) << c.position;
    EXPECT_EQ(c.gauche.PeutEtre<45 + 64>(), c.c45) << c.position;  // the same bit
    EXPECT_EQ((c.gauche.PeutEtre<45, 71>()), c.c45 || c.c71) << c.position;
  }
  // Over the quotation mark, the search finds the number the print lets through.
  EXPECT_NE(t.analex.TrouveMotFinissantAPositionSimple(
                2, [](Mot* m) { return m->EstCategorie(71); }, false, true),
            nullptr);
  t.Ajoute(3, 4, 0, 0, 128, 45);
  EXPECT_TRUE(quatre.PeutEtre<45>());
  EXPECT_FALSE(quatre.PeutEtre<53>());
}

// The classes of the listed lexemes' semantic descriptors pass, as
// Mot::DonneInfoFlexion finds them; a class no descriptor shares the bit of
// is refused, a composite code never is; a reading filed later counts.
TEST(EmpreintePosition, ClassesDesDescripteurs) {
  TreillisManuel t(3);
  auto ajoute = [&t](std::uint16_t classe) {
    auto f = essai::Forme("mètre", 45, 1000);
    f->Descripteurs.push_back(rdico::DescripteurSemantique(classe));
    auto* m = new Mot;
    m->Initialise(1, 2, kdt::ChaineN("mètre"), kdt::ChaineN("mètre"), 0, essai::NouvelleLexie(&t.analex, f, 45));
    t.analex.InsereLecture(m);
    return m;
  };
  t.Ajoute(1, 2);  // no lexeme
  const Mot* metre = ajoute(1717);
  const EmpreintePosition e(t.analex, t.analex.LecturesParDebut(1));
  EXPECT_TRUE(metre->DonneInfoFlexion(1717));
  EXPECT_TRUE(e.PeutAvoirInfoFlexion(1717));
  EXPECT_TRUE(e.PeutAvoirInfoFlexion(1717 + 64));
  EXPECT_FALSE(e.PeutAvoirInfoFlexion(1674));
  EXPECT_TRUE(e.PeutAvoirInfoFlexion(12000 + 1674));
  const Mot* autre = ajoute(1674);
  EXPECT_TRUE(autre->DonneInfoFlexion(1674));
  EXPECT_TRUE(e.PeutAvoirInfoFlexion(1674));
}

}  // namespace
