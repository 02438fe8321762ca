// Reading elimination with its safety net, and the per-position checks on
// hand-laid lattices and on the built dictionary.
#include "analex/ajustements_lectures.h"
#include "analex/regles_positions.h"
#include "analyse/complement_verbe.h"
#include "analex_test_commun.h"
#include "mots/fabrique_mots_test.h"
#include "mots/lectures_essai.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"

namespace {

bool Categorie45(Mot* m) { return m->DonneCategorie() == 45; }
bool Toujours(Mot*) { return true; }

struct Elimination : ::testing::Test {
  // m0 | m1: nom (45), adj (51), long (45, over m1 m2) | m2
  Elimination() : t(3) {
    t.Ajoute(0, 1, 0, 0, 128, 53);
    longue = t.Ajoute(1, 3, 0, 0, 128, 45);
    adj = t.Ajoute(1, 2, 0, 0, 128, 51);
    nom = t.Ajoute(1, 2, 0, 0, 128, 45);
    t.Ajoute(2, 3, 0, 0, 128, 151);
    t.analex.MetsEtat(8);
  }
  TreillisManuel t;
  Mot *longue, *adj, *nom;
};

TEST_F(Elimination, LesLecturesDuTypeSontEcarteesSansLaisserLaPositionVide) {
  t.analex.ElimineLecture(nom, Categorie45, false, false, false, false, true);
  EXPECT_EQ(nom->DonneEtat(), 2);
  EXPECT_EQ(adj->DonneEtat(), 0);
  EXPECT_EQ(longue->DonneEtat(), 0);  // longer: untouched
  // Douteux, inverse: what fails the test becomes doubtful.
  nom->MetsEtat(0);
  t.analex.ElimineLecture(nom, Categorie45, false, true, true, false, true);
  EXPECT_EQ(adj->DonneEtat(), 3);
  EXPECT_EQ(nom->DonneEtat(), 0);
  // auDelà reaches the longer reading.
  adj->MetsEtat(0);
  t.analex.ElimineLecture(nom, Categorie45, false, false, false, true, true);
  EXPECT_EQ(longue->DonneEtat(), 2);
  EXPECT_EQ(nom->DonneEtat(), 2);
  EXPECT_EQ(adj->DonneEtat(), 0);
}

TEST_F(Elimination, FiletDeSecurite) {
  // Everything of the position taken out and nothing covers it: put back.
  t.analex.ElimineLecture(nom, Toujours, false, false, false, true, true);
  EXPECT_EQ(nom->DonneEtat(), 0);
  EXPECT_EQ(adj->DonneEtat(), 0);
  EXPECT_EQ(longue->DonneEtat(), 0);
  // A reading set aside by another pass comes back when the test would take
  // it out, and stays aside when the test keeps it.
  adj->MetsEtat(2);
  longue->MetsEtat(1);
  t.analex.ElimineLecture(nom, Categorie45, false, false, false, false, true);
  EXPECT_EQ(nom->DonneEtat(), 0);
  EXPECT_EQ(adj->DonneEtat(), 2);
  t.analex.ElimineLecture(nom, Toujours, false, false, false, false, true);
  EXPECT_EQ(nom->DonneEtat(), 0);
  EXPECT_EQ(adj->DonneEtat(), 0);
}

TEST_F(Elimination, UneLectureLongueVenueDeGaucheCouvreLaPosition) {
  // m0-m2 covers m1's end from the left: m1 may be left without a reading.
  t.Ajoute(0, 2, 0, 0, 128, 45);
  longue->MetsEtat(1);
  t.analex.ElimineLecture(nom, Toujours, false, false, false, false, true);
  EXPECT_EQ(nom->DonneEtat(), 2);
  EXPECT_EQ(adj->DonneEtat(), 2);
}

TEST_F(Elimination, SeulePrendLaReferenceSeule) {
  // The reference alone gets state 1, and comes back when nothing stays.
  t.analex.ElimineLecture(nom, Toujours, true, false, false, false, false);
  EXPECT_EQ(nom->DonneEtat(), 1);
  EXPECT_EQ(adj->DonneEtat(), 0);
  adj->MetsEtat(1);
  longue->MetsEtat(1);
  nom->MetsEtat(0);
  t.analex.ElimineLecture(nom, Toujours, true, false, false, false, false);
  EXPECT_EQ(nom->DonneEtat(), 0);
}

TEST_F(Elimination, SelonMot) {
  auto memeCategorie = [](Mot* m, Mot* r) { return m->DonneCategorie() == r->DonneCategorie(); };
  t.analex.ElimineLectureSelonMot(nom, memeCategorie, false, true, true, false);
  EXPECT_EQ(adj->DonneEtat(), 3);
  EXPECT_EQ(nom->DonneEtat(), 0);
  // Only active readings are taken out; when all are, every one set aside
  // that the test would take comes back.
  t.analex.ElimineLectureSelonMot(
      nom, [](Mot*, Mot*) { return true; }, false, false, false, true);
  EXPECT_EQ(nom->DonneEtat(), 0);
  EXPECT_EQ(adj->DonneEtat(), 0);
  EXPECT_EQ(longue->DonneEtat(), 0);
}

TEST(VerifieMotsAPosition, HorsDesTablesLeveLErreurDIndex) {
  TreillisManuel t(2);
  t.analex.MetsEtat(8);
  EXPECT_ANY_THROW(t.analex.VerifieMotsAPosition(nullptr, 5));
}

TEST(VerifieMotsAPosition, DeterminantIsoleEcarteQuandUneAutreLectureReste) {
  TreillisManuel t(1);
  Mot* det = t.Ajoute(0, 1, 0, 0, 128, 53);
  det->MetsDrapeauMorpho2(true);
  Mot* nom = t.Ajoute(0, 1, 0, 0, 128, 45);
  t.analex.MetsEtat(8);
  t.analex.VerifieMotsAPosition(nullptr, 0);
  EXPECT_EQ(det->DonneEtat(), 2);
  EXPECT_EQ(nom->DonneEtat(), 0);
  // Without another reading at its start the rule does not apply.
  TreillisManuel u(1);
  Mot* seul = u.Ajoute(0, 1, 0, 0, 128, 53);
  seul->MetsDrapeauMorpho2(true);
  u.analex.MetsEtat(8);
  u.analex.VerifieMotsAPosition(nullptr, 0);
  EXPECT_EQ(seul->DonneEtat(), 0);
}

// Rule I-1: an exact reading of a personal-dictionary word without an exact
// rival makes the other readings of its span doubtful and carries trait 77.
TEST(ReglesAvantDeuxiemePasse, LectureExacteSansRival) {
  essai::Phrase p({"trucmuche", "dort"});
  Mot* perso = p.Ajoute("trucmuche", 45, 0, 1);
  perso->DonneLexie()->MetsDrapeau(5, true);
  Mot* correction = p.Ajoute("truchement", 45, 0, 1);
  correction->MetsAttributOctet(3);
  Mot* longue = p.Ajoute("trucmuche dort", 35, 0, 2);
  p.analex.VerifieMotsAPosition(nullptr, 0);
  EXPECT_TRUE(perso->ATraitLexical77());
  EXPECT_EQ(perso->DonneEtat(), 0);
  EXPECT_EQ(correction->DonneEtat(), 3);
  EXPECT_EQ(longue->DonneEtat(), 0);  // beyond the span
}

TEST(ReglesAvantDeuxiemePasse, LectureExacteAvecRival) {
  // Another exact personal reading over the same span, or over a chain of
  // readings covering it: no anchor.
  for (bool chaine : {false, true}) {
    essai::Phrase p({"bidule", "truc", "dort"});
    Mot* perso = p.Ajoute("bidule truc", 45, 0, 2);
    perso->DonneLexie()->MetsDrapeau(5, true);
    Mot* rival = p.Ajoute(chaine ? "bidule" : "bidule-truc", 51, 0, chaine ? 1 : 2);
    rival->DonneLexie()->MetsDrapeau(5, true);
    if (chaine) p.Ajoute("truc", 45, 1, 2)->DonneLexie()->MetsDrapeau(5, true);
    p.analex.VerifieMotsAPosition(nullptr, 0);
    EXPECT_FALSE(perso->ATraitLexical77()) << chaine;
    // The first link of the chain has no rival over its own span.
    EXPECT_EQ(rival->ATraitLexical77(), chaine);
    EXPECT_EQ(rival->DonneEtat(), 0) << chaine;
  }
}

// Twin readings (same word and category): a respelling gives way to the
// dictionary reading whatever its weight; else the lower weight goes.
TEST(DepartageLecturesJumelles, PerdanteEcartee) {
  struct Cas {
    int origineA, origineB, pourcentageA, pourcentageB;
    bool perdA;
  };
  for (const Cas& c : {Cas{0, 3, 60, 128, false}, Cas{6, 2, 128, 60, true}, Cas{0, 0, 100, 90, false},
                       Cas{0, 0, 90, 100, true}, Cas{0, 0, 90, 90, true}}) {
    essai::Phrase p({"fini"});
    Mot* autre = p.Ajoute("fini", 205, 0, 1, {}, 2000);
    Mot* b = p.Ajoute("fini", 205, 0, 1);
    Mot* a = p.Ajoute("fini", 205, 0, 1);  // filed last: first of the list
    a->MetsOrigine(c.origineA);
    b->MetsOrigine(c.origineB);
    a->MetsPourcentage(static_cast<std::uint8_t>(c.pourcentageA));
    b->MetsPourcentage(static_cast<std::uint8_t>(c.pourcentageB));
    p.analex.DepartageLecturesJumelles(0);
    EXPECT_EQ(a->DonneEtat(), c.perdA ? 2 : 0) << c.origineA << c.origineB << c.pourcentageA;
    EXPECT_EQ(b->DonneEtat(), c.perdA ? 0 : 2) << c.origineA << c.origineB << c.pourcentageA;
    EXPECT_EQ(autre->DonneEtat(), 0);  // another word
  }
}

// Rule C: a noun variant needs its determiner on the left.
TEST(EcarteVariantesDeDeterminant, SelonLeDeterminant) {
  {
    essai::Phrase p({"gens"});
    Mot* nom = p.Ajoute("gens", 45, 0, 1, {3964});
    Mot* adj = p.Ajoute("gens", 51, 0, 1);
    EXPECT_TRUE(p.analex.EcarteVariantesDeDeterminant(nom));
    EXPECT_EQ(nom->DonneEtat(), 1);  // no determiner at all: the reading alone goes
    EXPECT_EQ(adj->DonneEtat(), 0);
  }
  {
    essai::Phrase p({"les", "gens"});
    p.Ajoute("les", 53, 0, 1, {1066});
    Mot* nom = p.Ajoute("gens", 45, 1, 2, {3964});
    p.Ajoute("gens", 51, 1, 2);
    EXPECT_FALSE(p.analex.EcarteVariantesDeDeterminant(nom));
    EXPECT_EQ(nom->DonneEtat(), 0);
  }
  {
    essai::Phrase p({"ces", "gens"});
    p.Ajoute("ces", 53, 0, 1);  // without trait 1066
    Mot* nom = p.Ajoute("gens", 45, 1, 2, {3964});
    Mot* adj = p.Ajoute("gens", 51, 1, 2);
    EXPECT_TRUE(p.analex.EcarteVariantesDeDeterminant(nom));
    EXPECT_EQ(nom->DonneEtat(), 2);
    EXPECT_EQ(adj->DonneEtat(), 0);
  }
}

// Every variant trait makes the noun need its determiner; a gendered variant
// goes after a determiner of the other gender and stays after its own.
TEST(EcarteVariantesDeDeterminant, ChaqueTraitDeVariante) {
  for (const std::uint16_t trait : {3964, 3528, 2144, 2139, 2016, 2141, 2138, 4012, 3529}) {
    essai::Phrase p({"gens"});
    Mot* nom = p.Ajoute("gens", 45, 0, 1, {trait});
    p.Ajoute("gens", 51, 0, 1);
    EXPECT_TRUE(p.analex.EcarteVariantesDeDeterminant(nom)) << trait;
  }
  struct Cas {
    std::uint16_t trait;
    std::uint8_t genreDeterminant;
    int etat;
  };
  for (const Cas& c : {Cas{4364, 1, 2}, Cas{4364, 2, 0}, Cas{4363, 2, 2}, Cas{4363, 1, 0}}) {
    essai::Phrase p({"un", "aigle"});
    p.Ajoute<Mot_AvecMorpho>("un", 53, 0, 1)->MetsGenreLex(c.genreDeterminant);
    Mot* nom = p.Ajoute("aigle", 51, 1, 2, {c.trait});
    p.Ajoute("aigle", 51, 1, 2);
    p.analex.EcarteVariantesDeDeterminant(nom);
    EXPECT_EQ(nom->DonneEtat(), c.etat) << c.trait << " " << int{c.genreDeterminant};
  }
}

// Rule II-17: a rare noun with a twin of the other gender goes after a word of
// the other gender, unless an adjective after it agrees with it; whichever
// trait makes it doubtful.
TEST(NomDouteuxSansAccord, EcarteSelonLeMotPrecedent) {
  struct Cas {
    const char* determinant;
    std::uint8_t genreDeterminant;
    const char* adjectif;  // a probable adjective after the noun, masculine
    bool ecarte;
    typTrait douteux = 1223;
  };
  for (const Cas& c : {Cas{"la", 2, nullptr, true}, Cas{"le", 1, nullptr, false}, Cas{"la", 2, "long", false},
                       Cas{"la", 2, nullptr, true, 1227}, Cas{"la", 2, nullptr, true, 3613},
                       Cas{"la", 2, nullptr, false, 1064}}) {
    std::vector<const char*> mots = {c.determinant, "manche"};
    if (c.adjectif) mots.push_back(c.adjectif);
    essai::Phrase p(mots);
    p.Ajoute<Mot_AvecMorpho>(c.determinant, 53, 0, 1)->MetsGenreLex(c.genreDeterminant);
    Mot* feminin = p.Ajoute<Mot_AvecMorpho>("manche", 45, 1, 2, {}, 1001);
    feminin->MetsGenreLex(2);
    Mot* rare = p.Ajoute<Mot_AvecMorpho>("manche", 45, 1, 2, {c.douteux});
    rare->MetsGenreLex(1);
    for (Mot* m : {feminin, rare}) m->DonneInfoForme()->InfoMot->Info = 0x400;  // a marked form
    if (c.adjectif) p.Ajoute<Mot_AvecMorpho>(c.adjectif, 51, 2, 3)->MetsGenreLex(1);
    const EmpreintePosition e(p.analex, p.analex.LecturesParDebut(1));
    regles_positions::NomDouteuxSansAccord(p.analex, p.analex.LecturesParDebut(1), e);
    EXPECT_EQ(rare->DonneEtat(), c.ecarte ? 2 : 0) << c.determinant << (c.adjectif ? c.adjectif : "") << c.douteux;
    EXPECT_EQ(feminin->DonneEtat(), 0);
  }
}

// Rule II-22: a participle read both ways (205 and 208) that opens its
// sentence loses its 205 reading; after a comma it may be the next member of
// a list and keeps it.
TEST(ParticipesSansAuxiliaire, EnDebutDePhraseSaufApresVirgule) {
  for (const bool virgule : {false, true}) {
    essai::Phrase p(virgule ? std::vector<const char*>{",", "mangé"} : std::vector<const char*>{"mangé"});
    const int i = virgule ? 1 : 0;
    if (virgule) p.Ajoute(",", 184, 0, 1);
    Mot* participe = p.Ajoute("mangé", 205, i, i + 1);
    Mot* adjectif = p.Ajoute("mangé", 208, i, i + 1);
    const EmpreintePosition e(p.analex, p.analex.LecturesParDebut(i));
    regles_positions::ParticipesSansAuxiliaire(p.analex, p.analex.LecturesParDebut(i), e);
    EXPECT_EQ(participe->DonneEtat() == 2, !virgule) << virgule;
    EXPECT_EQ(adjectif->DonneEtat(), 0) << virgule;
  }
}

// Rule F: a correction too far from the typed text (difference 4 up to 10
// letters, 6 beyond) is eliminated when an exact sound reading shares its
// start; a nearer one, or one without such a rival, stays.
TEST(AjustementsLectures, CorrectionTropEloignee) {
  struct Cas {
    const char* forme;
    bool rivalSain;
    int etat;
  };
  for (const Cas& c : {Cas{"abracadabras", true, 0}, Cas{"abracada", true, 1}, Cas{"abracada", false, 0}}) {
    essai::Phrase p({c.forme});
    Mot* rival = p.Ajoute(c.forme, 45, 0, 1, {}, 2000);
    if (!c.rivalSain) rival->MetsPourcentage(50);
    Mot* correction = p.Ajoute(c.forme, 45, 0, 1);
    correction->MetsAttributOctet(5);
    p.analex.VerifieLecture(nullptr, correction);
    EXPECT_EQ(correction->DonneEtat(), c.etat) << c.forme << " " << c.rivalSain;
    EXPECT_EQ(rival->DonneEtat(), 0);
  }
}

// Rule E: of the traditional and rectified spellings of one word, the one
// the setting does not choose weighs 85 %; with both allowed, neither.
TEST(AjustementsLectures, GraphiesRectifieesSelonLeReglage) {
  ContextePerso perso;
  auto reglages = std::make_shared<ReglagesFR>(perso);
  perso.InstalleReglages(1, reglages, true);
  struct Cas {
    int choix, traditionnelle, rectifiee;
  };
  for (const Cas& c : {Cas{1, 108, 128}, Cas{0, 128, 108}, Cas{2, 128, 128}}) {
    reglages->Mets(reglages_fr::pos::kRectificationChoixRectificationOrthographe, c.choix);
    essai::Lectures l({"gateau"}, &perso);
    Mot* traditionnelle = l.Ajoute({.categorie = 45, .fixe = MotFixeGateau});
    Mot* rectifiee = l.Ajoute({.categorie = 45, .fixe = MotFixeGateau});
    traditionnelle->MetsDrapeauMorpho28Seul();
    rectifiee->MetsDrapeauMorpho29Seul();
    for (Mot* r : {traditionnelle, rectifiee}) ajustements::PondereGraphiesRectifiees(l.DonneAnalex(), r);
    EXPECT_EQ(traditionnelle->DonnePourcentage(), c.traditionnelle) << c.choix;
    EXPECT_EQ(rectifiee->DonnePourcentage(), c.rectifiee) << c.choix;
  }
}

// A doubtful reading whose dictionary lists its neighbour under a
// combination trait takes its weight back (its doubt scaling undone when it
// was scaled), and the rival of its span drops to 85 %; the noun «a» keeps
// its weight; unlisted, nothing moves. The word before may also declare it.
TEST(AjustementsLectures, LectureDouteuseConfirmeeParUneCombinaison) {
  using Entree = ValeurTrait::Entree;
  auto liste = [](std::int64_t no) { return ValeurTrait::Liste({{Entree::kEntier, no, {}, 0, 0, {}}}); };
  struct Cas {
    const char* quoi;
    bool listee, mise30;
    NoMotFixe fixe;
    int douteuse, rivale;
  };
  for (const Cas& c :
       {Cas{"listée", true, false, 0, 128, 108}, Cas{"mise à l'échelle", true, true, 0, 55, 108},
        Cas{"le nom «a»", true, false, MotFixeAN593, 44, 108}, Cas{"non listée", false, false, 0, 44, 128}}) {
    essai::Lectures l({"vieux", "garçon"});
    Mot* adjectif = l.Ajoute({.categorie = 51, .traits = {1341}});
    Mot* r = l.Ajoute({.categorie = 45,
                       .position = 1,
                       .traits = {1223},
                       .valeurs = {{255, liste(c.listee ? adjectif->DonneNoMot() : 1)}},
                       .fixe = c.fixe,
                       .pourcentage = 44});
    Mot* verbe = l.Ajoute({.categorie = 151, .position = 1});
    r->MetsDrapeau30(c.mise30);
    l.DonneAnalex().AjusteLectureDouteuse(r);
    EXPECT_EQ(r->DonnePourcentage(), c.douteuse) << c.quoi;
    EXPECT_EQ(verbe->DonnePourcentage(), c.rivale) << c.quoi;
    EXPECT_EQ(l.DonneAnalex().EstLectureProtegee(r), c.listee) << c.quoi;
  }
  // Without a table of its own, the reading is declared by the noun before it.
  for (const bool declaree : {true, false}) {
    essai::Lectures l({"homme", "vieux"});
    Mot* r = l.Ajoute({.categorie = 51, .position = 1, .traits = {1223, 1341}, .pourcentage = 44});
    l.Ajoute({.categorie = 45, .valeurs = {{255, liste(declaree ? r->DonneNoMot() : 1)}}});
    Mot* verbe = l.Ajoute({.categorie = 151, .position = 1});
    l.DonneAnalex().AjusteLectureDouteuse(r);
    EXPECT_EQ(r->DonnePourcentage(), declaree ? 128 : 44);
    EXPECT_EQ(verbe->DonnePourcentage(), declaree ? 108 : 128);
    // A protected reading is left alone by the percentage adjustments.
    l.DonneAnalex().AjustePourcentageLectures(r, nullptr, 50, false);
    EXPECT_EQ(r->DonnePourcentage(), declaree ? 128 : 22);
  }
}

namespace {
// A determiner whose form in the other gender is given, as the lexicon's
// inflections tell whether its gender is heard.
struct DeterminantFlechi : Mot_AvecMorpho {
  const char* autreGenre = "";
  bool Conjugue(kdt::ChaineN& texte, std::uint8_t, std::uint8_t, std::uint8_t, std::uint8_t, std::uint8_t,
                std::uint32_t) const override {
    texte = kdt::ChaineN(autreGenre);
    return true;
  }
};
}  // namespace

// A doubtful noun after a determiner whose gender is heard takes its full
// weight when the genders agree and no sound reading of its start competes:
// a sound noun of its gender, or a word of another category but an adjective.
TEST(AjustementsLectures, NomDouteuxApresDeterminantAccorde) {
  struct Cas {
    const char *determinant, *autreGenre;
    std::uint8_t genre, nombre;
    std::uint16_t rivale;  // category of a sound reading beside the noun (0: none)
    std::uint8_t genreRivale;
    int pourcentage;
  };
  for (const Cas& c :
       {Cas{"la", "le", 2, 1, 0, 0, 128}, Cas{"le", "la", 1, 1, 0, 0, 14}, Cas{"les", "les", 2, 2, 0, 0, 14},
        Cas{"la", "le", 2, 1, 45, 2, 14}, Cas{"la", "le", 2, 1, 151, 0, 14}, Cas{"la", "le", 2, 1, 51, 1, 128},
        Cas{"la", "le", 2, 1, 51, 2, 14}}) {
    essai::Lectures l({c.determinant, "tour"});
    auto* d = essai::Lecture<DeterminantFlechi>(&l.DonneAnalex(), c.determinant, 53);
    d->autreGenre = c.autreGenre;
    d->MetsDrapeauxMorpho(std::uint32_t(c.genre) << 5 | std::uint32_t(c.nombre) << 7);
    l.DonneAnalex().InsereLecture(d);
    Mot* r =
        l.Ajoute({.categorie = 45, .position = 1, .traits = {1224}, .genre = 2, .nombre = c.nombre, .pourcentage = 14});
    if (c.rivale) l.Ajoute({.categorie = c.rivale, .position = 1, .genre = c.genreRivale, .nombre = 1});
    ajustements::RetablitNomApresDeterminant(l.DonneAnalex(), r);
    EXPECT_EQ(r->DonnePourcentage(), c.pourcentage) << c.determinant << " " << c.rivale;
  }
}

// A doubtful noun after a simple preposition takes its full weight
// when its frame for that preposition admits it bare; another construction,
// a probable noun reading beside it, or no preposition before it: unchanged.
TEST(AjustementsLectures, NomDouteuxApresPreposition) {
  using Entree = ValeurTrait::Entree;
  struct Cas {
    const char* quoi;
    std::uint16_t categorie, cadre, construction;
    NoMotFixe preposition;
    bool nomProbable;
    int pourcentage;
  };
  for (const Cas& c :
       {Cas{"en", 4, 4129, 2612, MotFixeEnPrep, false, 128}, Cas{"avec", 5, 4151, 2612, MotFixeAvecPrep, false, 128},
        Cas{"autre construction", 4, 4129, 2616, MotFixeEnPrep, false, 44},
        Cas{"nom probable à côté", 4, 4129, 2612, MotFixeEnPrep, true, 44},
        Cas{"déterminant avant", 53, 4129, 2612, 0, false, 44}}) {
    essai::Lectures l({"en", "colère"});
    l.Ajoute({.categorie = c.categorie, .fixe = c.preposition});
    Mot* r = l.Ajoute(
        {.categorie = 45, .position = 1, .traits = {1223, c.cadre}, .genre = 2, .nombre = 1, .pourcentage = 44});
    auto& info = *r->DonneInfoForme()->InfoMot;
    info.IdentDico = rdico::kIdentDicoPlumeralFR;
    Entree code;
    code.typeCle = Entree::kCode;
    code.code1 = c.construction;
    info.Attributs.push_back({c.cadre, 1, ValeurTrait::Liste({code})});  // a frame, already read
    if (c.nomProbable) l.Ajoute({.categorie = 45, .position = 1});
    l.DonneAnalex().RetablitNomApresPreposition(r);
    EXPECT_EQ(r->DonnePourcentage(), c.pourcentage) << c.quoi;
  }
}

// A presumed proper noun (trait 287 its inflection confirms) goes
// when it has a capital and a proper-noun reading beside it, or when a
// longer proper noun covers it; otherwise it weighs 60 %. Unconfirmed:
// untouched.
TEST(AjustementsLectures, NomPropresPresumes) {
  using Entree = ValeurTrait::Entree;
  struct Cas {
    const char* quoi;
    std::uint8_t flexion, casse;
    bool propreACote, propreCouvrant;
    int etat, pourcentage;
  };
  for (const Cas& c :
       {Cas{"capitale et nom propre", 17, 6, true, false, 1, 128}, Cas{"couvert", 17, 0, false, true, 1, 128},
        Cas{"sans capitale", 17, 0, true, false, 0, 76}, Cas{"autre flexion", 19, 6, true, false, 0, 128}}) {
    essai::Lectures l({"Val", "Roger"});
    const ValeurTrait confirmee = ValeurTrait::Liste({{Entree::kEntier, c.flexion, {}, 0, 0, {}}});
    Mot* r = l.Ajoute(
        {.categorie = 45, .position = 1, .valeurs = {{287, confirmee}}, .genre = 1, .nombre = 1, .casse = c.casse});
    Mot* propre = c.propreACote ? l.Ajoute({.categorie = 68, .position = 1}) : nullptr;
    if (c.propreCouvrant) l.Ajoute({.categorie = 68, .longueur = 2});
    l.DonneAnalex().MetsEtat(8);
    const bool ecarte = ajustements::EcarteNomPropresPresume(l.DonneAnalex(), r);
    EXPECT_EQ(ecarte, c.etat != 0) << c.quoi;
    EXPECT_EQ(r->DonneEtat(), c.etat) << c.quoi;
    EXPECT_EQ(r->DonnePourcentage(), c.pourcentage) << c.quoi;
    if (propre) {
      EXPECT_EQ(propre->DonnePourcentage(), 128) << c.quoi;
    }
  }
}

// The lexicon has one «app», which both fixed words name: it stays,
// before a number or not, beside a rival reading of its span.
TEST(AjustementsLectures, AppResteLeMemeMot) {
  for (const char* suivant : {"3", "ici"}) {
    essai::Lectures l({"app", suivant});
    Mot* app = l.Ajoute({.categorie = 45, .fixe = MotFixeAppN752});
    Mot* rival = l.Ajoute({.categorie = 151});
    l.Ajoute({.categorie = static_cast<std::uint16_t>(suivant[0] == '3' ? 69 : 45), .position = 1});
    l.DonneAnalex().MetsEtat(8);
    ASSERT_TRUE(app->EstMotFixe(MotFixeAppN7));
    EXPECT_TRUE(l.DonneAnalex().VerifieLecture(nullptr, app));
    EXPECT_EQ(app->DonneEtat(), 0) << suivant;
    EXPECT_EQ(rival->DonneEtat(), 0) << suivant;
  }
}

// A verb whose co-occurrence lists hold the readings given.
struct VerbeAdmettant : Mot_Verbe {
  std::vector<const Mot*> admis;
  CoocDico* TrouveCoocAvecMot(ContexteAnalyse*, SArbre*, SArbre*, Mot* partenaire, std::int16_t, std::uint8_t*,
                              bool) override {
    for (const Mot* m : admis)
      if (m == partenaire) return reinterpret_cast<CoocDico*>(this);  // only compared with null
    return nullptr;
  }
};

// Rule II-32: a verb that admits the noun after it weighs down its own noun
// readings and the noun's other readings; a verb before it that admits the
// noun reading ending with it weighs down its verb readings.
TEST(VerbeAvantComplementNominal, SelonLesCooccurrences) {
  struct Cas {
    bool admetLeNom, admetLaVariante;
    int nomDuVerbe, verbeDuNom, verbe;
  };
  for (const Cas& c : {Cas{false, false, 128, 128, 128}, Cas{true, false, 96, 96, 128}, Cas{false, true, 128, 128, 96},
                       Cas{true, true, 96, 96, 96}}) {
    essai::Phrase p({"voit", "ferme", "porte"});
    auto* voit = p.Ajoute<VerbeAdmettant>("voit", 151, 0, 1);
    auto* ferme = p.Ajoute<VerbeAdmettant>("ferme", 151, 1, 2);
    Mot* fermeNom = p.Ajoute("ferme", 45, 1, 2);
    Mot* porte = p.Ajoute("porte", 45, 2, 3);
    Mot* porteVerbe = p.Ajoute<Mot_Verbe>("porte", 151, 2, 3);
    if (c.admetLeNom) ferme->admis.push_back(porte);
    if (c.admetLaVariante) voit->admis.push_back(fermeNom);
    const EmpreintePosition e(p.analex, p.analex.LecturesParDebut(1));
    regles_positions::VerbeAvantComplementNominal(nullptr, p.analex, p.analex.LecturesParDebut(1), e);
    EXPECT_EQ(fermeNom->DonnePourcentage(), c.nomDuVerbe) << c.admetLeNom << c.admetLaVariante;
    EXPECT_EQ(porteVerbe->DonnePourcentage(), c.verbeDuNom) << c.admetLeNom << c.admetLaVariante;
    EXPECT_EQ(ferme->DonnePourcentage(), c.verbe) << c.admetLeNom << c.admetLaVariante;
    EXPECT_EQ(porte->DonnePourcentage(), 128);
  }
}

// The verb's argument test of the sequence rules is the same co-occurrence
// test: a verb admits what its lists hold, and a reading that is no verb
// admits nothing.
TEST(VerifieComplementVerbe, SelonLesCooccurrences) {
  essai::Phrase p({"prend", "prix"});
  auto* prend = p.Ajoute<VerbeAdmettant>("prend", 151, 0, 1);
  Mot* prix = p.Ajoute("prix", 45, 1, 2);
  EXPECT_FALSE(VerifieComplementVerbe(nullptr, prend, prix, true));
  prend->admis.push_back(prix);
  EXPECT_TRUE(VerifieComplementVerbe(nullptr, prend, prix, true));
  EXPECT_FALSE(VerifieComplementVerbe(nullptr, prix, prend, true));
  EXPECT_FALSE(VerifieComplementVerbe(nullptr, prend, nullptr, true));
}

}  // namespace
