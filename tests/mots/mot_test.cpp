// Readings: initialisation, weights, flag words, traits, character tests, and
// the blocks a deleted reading leaves to the next one.
#include <gtest/gtest.h>

#include <stdexcept>

#include "fabrique_mots_test.h"
#include "reglages/services_reglages.h"

using essai::Lecture;

// Each unit of gap takes 4 off the full weight of 128, so a gap of 10 gives 128 - 40 = 88. From 11
// on this stops: the formula would give 84, but the weight is 64, and it is still 64 at 40.
TEST(MotInitialisation, PoidsSelonEcart) {
  const struct {
    std::uint8_t ecart;
    int poids;
  } cas[] = {{0, 128}, {1, 124}, {10, 88}, {11, 64}, {40, 64}};
  for (auto c : cas) {
    std::unique_ptr<Mot> m(Lecture(nullptr, "chat", 45, {}, 0, 1, c.ecart));
    EXPECT_EQ(m->DonnePourcentage(), c.poids) << int(c.ecart);
    // The gap itself is kept as given, so 11 and 40 can still be told apart after their weights
    // have become equal.
    EXPECT_EQ(m->DonneAttributOctet(), c.ecart);
  }
}

// The weight depends on the combination of traits, not on a separate cost for each: 1224 alone
// leaves 14, but 1223 beside it leaves 44. Trait 3578 keeps the full 128 here, where the reading
// has no analyser; the next test gives it one.
TEST(MotInitialisation, LecturesDouteusesPerdentDuPoids) {
  const struct {
    std::initializer_list<std::uint16_t> traits;
    int poids;
  } cas[] = {{{1224}, 14}, {{1223, 1224}, 44}, {{1226}, 108}, {{1227}, 76}, {{3578}, 128}};
  for (const auto& c : cas) {
    std::unique_ptr<Mot> m(Lecture(nullptr, "mot", 45, c.traits));
    EXPECT_EQ(m->DonnePourcentage(), c.poids);
  }
}

TEST(MotInitialisation, Trait3578SelonLaRegion) {
  // The installed reader answers 3 for any context, and with that answer the reading of trait 3578
  // drops from 128 to 44.
  InstalleLecteurReglagesMots({[](const ContextePerso&) { return 3; }, nullptr});
  ContextePerso contexte;
  Analex a(&contexte);
  std::unique_ptr<Mot> m(Lecture(&a, "mot", 45, {3578}));
  EXPECT_EQ(m->DonnePourcentage(), 44);
  // The reader belongs to no object of this test, so it would stay in place for the tests that
  // follow. EXPECT_EQ does not leave the function, so this line runs even when the weight is
  // wrong.
  InstalleLecteurReglagesMots({});
}

TEST(MotInitialisation, ChampsDeDepart) {
  essai::Phrase p({"Le", "chat"});
  // The last two arguments are the first token and the one after the last, so 1, 2 covers "chat"
  // alone.
  Mot* m = p.Ajoute("chat", 45, 1, 2);
  EXPECT_TRUE(m->EstDrapeau0());
  EXPECT_EQ(m->DonneCategorie(), 45);
  EXPECT_EQ(m->DonneDrapeauxMorpho30(), 1);  // one blank after "chat"
  EXPECT_EQ(m->DonneTypeEspaceApres(), 1);
  EXPECT_EQ(m->DonneChaineCasse(), kdt::ChaineN("chat"));
  EXPECT_EQ(m->DonneEtatCasse(), 1);
  Mot* l = p.Ajoute("le", 53, 0, 1);  // the typed text begins with a capital
  // The reading was added as "le", yet its string is the text of the token it covers, capital
  // included.
  EXPECT_EQ(l->DonneChaine(), kdt::ChaineN("Le"));
  EXPECT_TRUE(l->EstDrapeauMorpho3());
}

TEST(MotInitialisation, LesBlocsDUneLectureDetruiteServentLaSuivante) {
  // The gap of 11 gives this verb a weight of 64, so the 128 expected of its successor proves that
  // the reused block was initialised again.
  Mot_Verbe* verbe = Lecture<Mot_Verbe>(nullptr, "mange", 151, {}, 0, 1, 11);
  // Both addresses are taken while the reading is alive, because it cannot be asked for its lexie
  // once deleted. Afterwards they are only compared, not followed.
  const void* blocLecture = verbe;
  const void* blocLexie = verbe->DonneLexie();
  delete static_cast<Mot*>(verbe);  // through the bases, as the lattice deletes them
  std::unique_ptr<Mot> nom(Lecture(nullptr, "chat", 45));
  EXPECT_NE(static_cast<const void*>(nom.get()), blocLecture) << "a reading of another class has another size";
  std::unique_ptr<Mot> suivant(Lecture<Mot_Verbe>(nullptr, "boit", 151));
  EXPECT_EQ(static_cast<const void*>(suivant.get()), blocLecture);
  // The noun built in between is still alive and has not taken the lexie block either; it went to
  // the next reading of the verb class.
  EXPECT_EQ(static_cast<const void*>(suivant->DonneLexie()), blocLexie);
  EXPECT_EQ(suivant->DonnePourcentage(), 128) << "nothing of the deleted reading is left";
  EXPECT_EQ(suivant->DonneChaine(), kdt::ChaineN("boit"));
}

TEST(MotPoids, OperationsArithmetiques) {
  std::unique_ptr<Mot> m(Lecture(nullptr, "mot", 45));
  m->MetsPourcentage(100);
  // Dividing by 50 hundredths would double 100 to 200; the result stops at the full weight, 128.
  m->DivisePourcentage(50);
  EXPECT_EQ(m->DonnePourcentage(), 128);
  m->MetsPourcentage(32);
  m->RamenePourcentage(64);
  EXPECT_EQ(m->DonnePourcentage(), 64);
  // The argument is in hundredths of the full weight: 50 gives 128 * 50 / 100 = 64.
  m->MetsPourcentageEnCentiemes(50);
  EXPECT_EQ(m->DonnePourcentage(), 64);
  // The save comes before the weight is halved to 32 and before flag 30 and the state are set.
  // Restoring brings back 64 and also leaves the flag down and the state at 0.
  m->SauvePourcentage();
  m->AppliquePourcentage(50);
  EXPECT_EQ(m->DonnePourcentage(), 32);
  m->MetsDrapeau30(true);
  m->MetsEtat(3);
  m->RestaurePourcentage();
  EXPECT_EQ(m->DonnePourcentage(), 64);
  EXPECT_FALSE(m->EstDrapeau30());
  EXPECT_EQ(m->DonneEtat(), 0);
}

TEST(MotDrapeaux, ChampsDesMotsDeDrapeaux) {
  std::unique_ptr<Mot> m(Lecture(nullptr, "mot", 45));
  // Neither value fits its field. The first is held at the ceiling of 3, where keeping its two low
  // bits would give 1; the second comes back as 2.
  m->MetsEspaceApres(5, 6);
  EXPECT_EQ(m->DonneDrapeauxMorpho30(), 3);
  EXPECT_EQ(m->DonneTypeEspaceApres(), 2);
  // The tense is set before the modes on purpose of order: 0x1FF has two bits more than the seven
  // kept, and the tense must still read 5 after they are dropped.
  m->MetsTemps(5);
  m->MetsModes(0x1FF);
  EXPECT_EQ(m->DonneModesMorpho(), 0x7F);
  EXPECT_EQ(m->DonneTempsMorpho(), 5);
  // Flag 26 carries flag 25 with it, both when raised and when lowered.
  m->MetsDrapeau26(true);
  EXPECT_TRUE(m->EstDrapeau25() && m->EstDrapeau26());
  m->MetsDrapeau26(false);
  EXPECT_FALSE(m->EstDrapeau25() || m->EstDrapeau26());
  // The extended case state can hold 15, while the plain setter keeps three bits and overwrites
  // the extended value too, so both then read 7.
  m->MetsEtatCasseEtendu(15);
  EXPECT_EQ(m->DonneEtatCasseEtendu(), 15);
  m->MetsEtatCasse(15);
  EXPECT_EQ(m->DonneEtatCasse(), 7);
  EXPECT_EQ(m->DonneEtatCasseEtendu(), 7);
  m->MetsDrapeauMorpho28(true);
  m->MetsDrapeauMorpho29(true);
  EXPECT_FALSE(m->EstDrapeauMorpho28Seul());
  EXPECT_FALSE(m->EstDrapeauMorpho29Seul());
  m->MetsDrapeauMorpho29(false);
  EXPECT_TRUE(m->EstDrapeauMorpho28Seul());
  // Only the three low bits of the second argument are kept, in bits 2 to 4 of the state flags: 13
  // is 1101 in binary, which leaves 101, or 5.
  m->MetsTexteAnalyseBis(kdt::ChaineN("x"), 13);
  EXPECT_EQ((m->DonneDrapeauxEtat() >> 2) & 7, 5);
}

TEST(MotDrapeaux, DrapeauxEtTexteDeLaLexie) {
  std::unique_ptr<Mot> m(Lecture(nullptr, "chat", 45));
  EXPECT_FALSE(m->LexieADrapeau0());
  // The argument is a flag number and not a mask: a mask of 1 would have raised flag 0.
  m->DonneLexie()->MetsDrapeau(1, true);
  EXPECT_FALSE(m->LexieADrapeau0());
  EXPECT_TRUE(m->LexieADrapeau1());
  EXPECT_FALSE(m->LexieAObjetLie());
  kdt::ChaineN sortie("avant");
  // The caller's string is overwritten and returned by reference, so the result lives only as long
  // as that string.
  EXPECT_EQ(&m->DonneChaineDeLexie(sortie), &sortie);
  EXPECT_EQ(sortie, kdt::ChaineN("chat"));
  Mot sansLexie;
  EXPECT_FALSE(sansLexie.LexieADrapeau1());
  // Without a lexie the string is emptied; it does not keep the "chat" left by the call above.
  EXPECT_TRUE(sansLexie.DonneChaineDeLexie(sortie).EstVide());
}

TEST(MotTraits, TraitsSyntaxiquesBornes) {
  std::unique_ptr<Mot> m(Lecture(nullptr, "mot", 45));
  // 126 is the last valid number. From 127 on, both asking and setting throw instead of touching a
  // neighbouring field.
  m->MetsTraitSyntaxique(126);
  EXPECT_TRUE(m->ATraitSyntaxique(126));
  EXPECT_THROW(m->ATraitSyntaxique(127), std::out_of_range);
  EXPECT_THROW(m->MetsTraitSyntaxique(127), std::out_of_range);
  m->EnleveTraitSyntaxique(126);
  EXPECT_FALSE(m->ATraitSyntaxique(126));
}

TEST(MotTraits, TraitsLexicaux) {
  std::unique_ptr<Mot> m(Lecture(nullptr, "Paris", 68));
  EXPECT_FALSE(m->ATraitsLexicauxBloquants());
  m->MetsTraitLexical35(true);
  EXPECT_TRUE(m->ATraitsLexicauxBloquants());
  EXPECT_TRUE(m->ATraitsLexicaux(kMasqueTrait35));
  // The mask and the dedicated setter act on the same bit, so what one raises the other can lower.
  m->MetsTraitsLexicaux(kMasqueTrait35, false);
  EXPECT_FALSE(m->ATraitLexical35());
}

TEST(MotCaracteres, PremierCaractereUtile) {
  std::unique_ptr<Mot> m(Lecture(nullptr, "-t-il", 113));
  EXPECT_EQ(m->PremierCarUtile(), u'-');
  // With this flag the leading hyphen is skipped, and the consonant test follows the same rule: it
  // sees the "t".
  m->MetsDrapeauMorpho4(true);
  EXPECT_EQ(m->PremierCarUtile(), u't');
  EXPECT_TRUE(m->CommenceParConsonne());
}

TEST(MotCaracteres, DebutsEtFins) {
  // Case and accents do not count at the start of a word: "Âge" and "à" begin with A, "Écrire"
  // with E.
  const struct {
    const char* texte;
    bool a, e;
  } cas[] = {{"Âge", true, false}, {"à", true, false}, {"Écrire", false, true}, {"lire", false, false}};
  for (auto c : cas) {
    std::unique_ptr<Mot> m(Lecture(nullptr, c.texte, 45));
    EXPECT_EQ(m->CommenceParA(), c.a) << c.texte;
    EXPECT_EQ(m->CommenceParE(), c.e) << c.texte;
  }
  // Accented letters count as their base letter, and y is a vowel. The last two rows end in two
  // different apostrophe characters, and both must be recognised.
  const struct {
    const char* texte;
    bool e, voyelle, apostrophe;
  } fins[] = {{"ANNÉE", true, true, false},   {"pâté", true, true, false}, {"Noël", false, false, false},
              {"jury", false, true, false},   {"ah", false, false, false}, {"aujourdʼ", false, false, true},
              {"lorsqu’", false, false, true}};
  for (auto c : fins) {
    std::unique_ptr<Mot> m(Lecture(nullptr, c.texte, 45));
    EXPECT_EQ(m->FinitParE(), c.e) << c.texte;
    EXPECT_EQ(m->FinitParVoyelle(), c.voyelle) << c.texte;
    EXPECT_EQ(m->FinitParApostrophe(), c.apostrophe) << c.texte;
  }
  std::unique_ptr<Mot> m(Lecture(nullptr, "chats", 45));
  EXPECT_TRUE(m->TexteFinitParS());
  EXPECT_TRUE(m->FinitPar(u's'));
  EXPECT_TRUE(m->CommencePar(u'c'));
}

// Neutral for elision: the word before neither elides nor is kept whole by a
// blocking reading (optional elision 1229, a sign, a user word of level 3).
TEST(MotElision, NeutrePourElision) {
  // Trait 1229 blocks a plain reading but not the user word of level 1 in the last row, while
  // level 3 blocks a user word even without that trait.
  const struct {
    const char* texte;
    typCateg categorie;
    std::initializer_list<std::uint16_t> traits;
    bool usager;
    int niveau;
    bool neutre;
  } cas[] = {{"arbre", 45, {}, false, 0, false}, {"chat", 45, {}, false, 0, true},
             {"héros", 45, {1230}, false, 0, true}, {"chat", 45, {1229}, false, 0, false},
             {"%", 84, {}, false, 0, false},        {"chat", 45, {}, true, 3, false},
             {"chat", 45, {1229}, true, 1, true}};
  for (const auto& c : cas) {
    std::unique_ptr<Mot> m(Lecture(nullptr, c.texte, c.categorie, c.traits));
    m->MetsTraitLexical40(c.usager);
    m->MetsNiveauCorrection(c.niveau);
    EXPECT_EQ(m->EstNeutrePourElision(), c.neutre) << c.texte << ' ' << c.niveau;
  }
}

TEST(MotPositions, IntervallesEtMotLie) {
  // Positions run from a start to an excluded end: "a" covers 5 but not 6, and "b", from 4 to 5,
  // still lies within 3 to 5.
  std::unique_ptr<Mot> a(Lecture(nullptr, "a", 45, {}, 5, 6));
  std::unique_ptr<Mot> b(Lecture(nullptr, "b", 45, {}, 4, 5));
  EXPECT_FALSE(a->EstDansIntervalle(3, 5));
  EXPECT_TRUE(b->EstDansIntervalle(3, 5));
  EXPECT_TRUE(b->CommenceAvant(*a));
  EXPECT_TRUE(a->CouvrePosition(5));
  EXPECT_FALSE(a->CouvrePosition(6));
  std::unique_ptr<Mot> c(Lecture(nullptr, "c", 45, {}, 3, 6));
  EXPECT_TRUE(a->FinitCommeMot(*c));
  EXPECT_FALSE(b->FinitCommeMot(*c));
  int d = 9, f = 9;
  // With no linked reading the two outputs are set to 0, not left at 9, so a caller must look at
  // the result to tell this from a real position 0.
  EXPECT_FALSE(a->DonneDebutFinMotLie(d, f));
  EXPECT_EQ(d, 0);
  EXPECT_EQ(f, 0);
  // Linking passes a plain pointer; "b" is still owned by its unique_ptr and must stay alive while
  // the link is used.
  a->MetsMotLie(b.get());
  EXPECT_TRUE(a->DonneDebutFinMotLie(d, f));
  EXPECT_EQ(d, 4);
  EXPECT_EQ(f, 5);
}

TEST(MotTextes, CaracteresEtSousChaines) {
  const struct {
    // The two letters count in lower case, in capitals or with only the first capital; "oE" is not
    // taken for the ligature.
    const char* forme;
    bool oe;
  } cas[] = {{"oeuvre", true}, {"OEUVRE", true}, {"Oeuvre", true}, {"œuvre", true}, {"oEuvre", false}};
  for (auto c : cas) {
    std::unique_ptr<Mot> m(Lecture(nullptr, c.forme, 45));
    EXPECT_EQ(m->ContientOE(), c.oe) << c.forme;
  }
  std::unique_ptr<Mot> locution(Lecture(nullptr, "pomme de terre", 45));
  std::unique_ptr<Mot> compose(Lecture(nullptr, "porte-monnaie", 45));
  std::unique_ptr<Mot> trait(Lecture(nullptr, "-", 197));
  EXPECT_TRUE(locution->EstLocution());
  EXPECT_FALSE(locution->FormeCanoniqueContientTrait());
  EXPECT_FALSE(compose->EstLocution());
  EXPECT_TRUE(compose->FormeCanoniqueContientTrait());
  // A hyphen standing alone is the whole form, not a hyphen inside a word, so it does not count.
  EXPECT_FALSE(trait->FormeCanoniqueContientTrait());
  EXPECT_EQ(compose->CompteCarDansFormeCanonique('n'), 2);
}

TEST(MotTextes, PrefixesDUnite) {
  // The result is a power of a thousand: k gives 1 and M gives 2. Zero stands both for a prefix
  // without such a power, like m, and for a reading without trait 1198, whatever its letters.
  const struct {
    const char* forme;
    bool trait;
    int puissance;
  } cas[] = {{"km", true, 1}, {"Mo", true, 2}, {"mm", true, 0}, {"km", false, 0}};
  for (auto c : cas) {
    std::unique_ptr<Mot> m(
        Lecture(nullptr, c.forme, 45,
                c.trait ? std::initializer_list<std::uint16_t>{1198} : std::initializer_list<std::uint16_t>{}));
    EXPECT_EQ(m->DonnePuissancePrefixeUnite(), c.puissance) << c.forme;
  }
}

TEST(MotTextes, JetonsVoisins) {
  essai::Phrase p({"il", "dit", "«"});
  // The mark is put on token 1, the one the reading covers, since the blanks asked about are those
  // that follow it.
  p.phrase->Jetons()[1].blancsInvisibles = true;
  Mot* m = p.Ajoute("dit", 151, 1, 2);
  EXPECT_TRUE(m->BlancsSuivantsContiennentInvisibles());
  EXPECT_EQ(m->PremierCarJetonPrecedent(), u'i');
  EXPECT_EQ(m->PremierCarJetonSuivant(), u'«');
  // This reading has an empty span and no sentence behind it; the questions about its surroundings
  // must answer false or null.
  std::unique_ptr<Mot> seul(Lecture(nullptr, "x", 45, {}, 0, 0));
  EXPECT_FALSE(seul->BlancsSuivantsContiennentInvisibles());
  EXPECT_EQ(seul->DonneContexteADroite(), nullptr);
}

TEST(MotDrapeaux, SourceMarquesEtReactivation) {
  std::unique_ptr<Mot> source(Lecture(nullptr, "chat", 45));
  std::unique_ptr<Mot> m(Lecture(nullptr, "chats", 45));
  EXPECT_EQ(m->DonneLectureSource(), nullptr);
  EXPECT_EQ(m->DonneMarques(), 0u);
  m->MetsLectureSource(source.get());
  m->AjouteMarques(0x5);
  // Marks add up without erasing earlier ones, and the highest bit shows that all 64 are kept.
  m->AjouteMarques(std::uint64_t{1} << 63);
  EXPECT_EQ(m->DonneMarques(), 0x5 | (std::uint64_t{1} << 63));
  EXPECT_FALSE(m->EstNomPropreMarque());
  m->MarqueNomPropre();
  EXPECT_TRUE(m->EstNomPropreMarque());
  // The proper noun mark is separate from state flag 11, which stays down.
  EXPECT_FALSE(m->EstDrapeauEtat11());
  m->MetsEtat(4);
  m->Reactive();
  EXPECT_TRUE(m->EstNonElimine());
  // A copy keeps them; one made for an analyser forgets the source, which
  // belongs to the other analysis.
  std::unique_ptr<Mot> copie(m->Clone(nullptr, 0));
  EXPECT_EQ(copie->DonneLectureSource(), source.get());
  EXPECT_EQ(copie->DonneMarques(), m->DonneMarques());
  EXPECT_TRUE(copie->EstNomPropreMarque());
  // Declared before the copy that refers to it, the analyser is destroyed after that copy.
  Analex analex(nullptr);
  std::unique_ptr<Mot> rehome(m->Clone(&analex, 0));
  EXPECT_EQ(rehome->DonneLectureSource(), nullptr);
  EXPECT_EQ(rehome->DonneMarques(), m->DonneMarques());
}
