// Category tests, gender-number-person and neighbour readings.
#include <gtest/gtest.h>

#include "fabrique_mots_test.h"
#include "lectures_essai.h"
#include "constantes/table_mots_fixes.h"
#include "mots/predicats_contextes_verbes_clitiques.h"

using essai::Lecture;

// With none of the lexical traits 33 to 36 set, the category number alone settles the question,
// with no look at the other readings of the word.
TEST(EstCategorie, NomPropreSansTraits33A36) {
  essai::Phrase p({"Paris"});
  Mot* np = p.Ajoute("Paris", 68, 0, 1);
  EXPECT_TRUE(np->EstCategorie(68));
  EXPECT_FALSE(np->EstCategorie(45));
  Mot* nom = p.Ajoute("paris", 45, 0, 1);
  EXPECT_FALSE(nom->EstCategorie(68, true));  // the flag never makes a noun a proper noun
}

// Once trait 34 is set, being filed under category 68 is not enough: another reading of the same
// span, or trait 37, has to support the proper noun. Each support is taken away before the next
// one is tried, so the order of the steps matters: a support left in place would make the later
// checks pass for the wrong reason.
TEST(EstCategorie, SousTestsDuNomPropre) {
  essai::Phrase p({"Rose"});
  Mot* np = p.Ajoute("Rose", 68, 0, 1);
  np->MetsTraitLexical34(true);
  Mot* nom = p.Ajoute("rose", 45, 0, 1);
  EXPECT_FALSE(np->EstCategorie(68));       // the noun has attribute byte 0, no verb
  EXPECT_TRUE(np->EstCategorie(68, true));  // without the sub-tests
  nom->MetsAttributOctet(1);
  EXPECT_TRUE(np->EstCategorie(68));  // step 6
  // Back to 0, so that the verb alone can account for the next true answer.
  nom->MetsAttributOctet(0);
  Mot* verbe = p.Ajoute<Mot_Verbe>("rose", 151, 0, 1);
  verbe->MetsAttributOctet(2);
  EXPECT_TRUE(np->EstCategorie(68));  // step 9, after step 6 failed
  verbe->MetsEtat(1);
  EXPECT_FALSE(np->EstCategorie(68));  // inactive readings do not count
  // At this point the noun has byte 0 and the verb is inactive, so trait 37 is the only thing left
  // that can turn the answer to true.
  np->MetsTraitLexical37(true);
  EXPECT_TRUE(np->EstCategorie(68));
}

// The verb reading covers the same span with attribute byte 2, the value that supported the proper
// noun in the test above. It is still filed, but the analyser now works on a second phrase, and
// the answer is false.
TEST(EstCategorie, NomPropreHorsDeSaPhrase) {
  essai::Phrase p({"Rose"});
  Mot* np = p.Ajoute("Rose", 68, 0, 1);
  np->MetsTraitLexical36(true);
  p.Ajoute<Mot_Verbe>("rose", 151, 0, 1)->MetsAttributOctet(2);
  PhraseImpl autre;
  p.analex.MetsPhrase(&autre, p.segment.get());
  EXPECT_FALSE(np->EstCategorie(68));
}

// The accepted set has holes that the method's name does not show: 204 and 207 are refused, while
// 151, 205, 206 and 208 are accepted.
TEST(EstCategorie, ClassesDeCategories) {
  const struct {
    std::uint16_t c;
    bool attendu;
  } cas[] = {{151, true}, {204, false}, {205, true}, {206, true}, {207, false}, {208, true}};
  for (auto c : cas) {
    std::unique_ptr<Mot> m(Lecture<Mot_Verbe>(nullptr, "v", c.c));
    EXPECT_EQ(m->EstCategorie151Ou204A208(), c.attendu) << c.c;
  }
  std::unique_ptr<Mot_Verbe> v(Lecture<Mot_Verbe>(nullptr, "aimer", 151));
  // The filter looks at the mode bits as well as the category: the same reading of category 151 is
  // refused with mode 64 and accepted with mode 48, that is bits 16 and 32 together.
  v->MetsModes(64);
  EXPECT_FALSE(v->EstCategorie151Ou206Filtre());
  v->MetsModes(48);
  EXPECT_TRUE(v->EstCategorie151Ou206Filtre());
}

TEST(EstCategorie, NombrePlurielEtParticules) {
  std::unique_ptr<Mot> deux(Lecture(nullptr, "deux", 71));
  EXPECT_TRUE(deux->EstNombrePluriel());
  // The last argument gives the reading the word number of the fixed word. A numeral of category
  // 71 counts as plural, as «deux» does, but this fixed word is the exception.
  std::unique_ptr<Mot> un(Lecture(nullptr, "un", 71, {}, 0, 1, 0, TableMotsFixes[MotFixeUnNumCard].noMot));
  EXPECT_FALSE(un->EstNombrePluriel());
  std::unique_ptr<Mot> ou(Lecture(nullptr, "où", 16));
  // The particle brings its own leading space, so a caller can append it directly to the word.
  EXPECT_EQ(DonneParticuleSelonCategorie(*ou), kdt::ChaineN(" où"));
  std::unique_ptr<Mot> ouApostrophe(Lecture(nullptr, "jusqu’", 16));
  // After a form ending in an apostrophe the space is dropped: «jusqu’» and «où» join without a
  // gap.
  EXPECT_EQ(DonneParticuleSelonCategorie(*ouApostrophe), kdt::ChaineN("où"));
  std::unique_ptr<Mot> de(Lecture(nullptr, "de", 14, {59}));
  // No particle is reported as a null string, so callers have to test for it before appending.
  EXPECT_TRUE(DonneParticuleSelonCategorie(*de).EstNulle());
  EXPECT_FALSE(de->EstCategorieDeParticule(2));
  std::unique_ptr<Mot> le(Lecture(nullptr, "Havre", 68, {2138}));
  // The article carries a trailing space, the reverse of the particle, because it is put before
  // the word: «Le » then «Havre».
  EXPECT_EQ(DonneArticleSelonCategorie(*le), kdt::ChaineN("Le "));
}

TEST(EstCategorie, UsagesRegionauxEtCourants) {
  std::unique_ptr<Mot> m(Lecture(nullptr, "char", 45));
  std::unique_ptr<Mot> associe(Lecture(nullptr, "char", 45, {105, 58}));
  // The link is a plain pointer and the test keeps ownership of both readings. m has no trait of
  // its own, so the regional answers below come from the associated reading.
  m->MetsMotAssocie(associe.get());
  EXPECT_FALSE(m->ATraitRegionalAssocie(58));  // only the first trait in the order counts
  EXPECT_TRUE(m->ATraitRegionalAssocie(105));
  EXPECT_TRUE(m->ATraitRegionalAssocieQuelconque());
  EXPECT_FALSE(m->EstUsageCourant(true, false));
  std::unique_ptr<Mot> simple(Lecture(nullptr, "chat", 45, {114, 140}));
  EXPECT_TRUE(simple->EstUsageCourant(true, true));
  EXPECT_FALSE(simple->EstUsageCourant(false, false));  // 114 without text decides
}

// A descriptive trait holds unconditionally with mark 1355 and an empty
// text (or trait 1423); such a trait takes the word out of common usage.
TEST(EstCategorie, TraitsDescriptifsSansTexte) {
  using Entree = ValeurTrait::Entree;
  // The mark is a code entry whose text is empty. The rule looks through the whole value list, so
  // the text entry below counts against it even when it stands beside the mark.
  const Entree marque{Entree::kCode, 0, {}, 1355, 0, {}};
  const Entree texte{Entree::kTexte, 0, kdt::ChaineN(u"voyez"), 0, 0, {}};
  struct Cas {
    const char* quoi;
    essai::Lu lu;
    bool sansTexte;
  };
  // The mark alone makes the trait hold and a text beside it cancels that, but trait 1423 on the
  // word brings it back: {marque, texte} gives false, and the same list with 1423 gives true.
  // Without the mark nothing holds. Value 307 needs information 1645 in addition to the mark,
  // whereas 333 and 334 do not.
  const Cas cas[] = {
      {"marqué sans texte", {.categorie = 45, .valeurs = {{334, ValeurTrait::Liste({marque})}}}, true},
      {"333 fait partie de la liste", {.categorie = 45, .valeurs = {{333, ValeurTrait::Liste({marque})}}}, true},
      {"marqué avec texte", {.categorie = 45, .valeurs = {{334, ValeurTrait::Liste({marque, texte})}}}, false},
      {"texte et trait 1423",
       {.categorie = 45, .traits = {1423}, .valeurs = {{334, ValeurTrait::Liste({marque, texte})}}},
       true},
      {"sans la marque", {.categorie = 45, .valeurs = {{334, ValeurTrait::Liste({texte})}}}, false},
      {"307 sans l’information 1645", {.categorie = 45, .valeurs = {{307, ValeurTrait::Liste({marque})}}}, false},
      {"307 avec l’information 1645",
       {.categorie = 45, .valeurs = {{307, ValeurTrait::Liste({marque})}}, .infos = {1645}},
       true},
  };
  for (const Cas& c : cas) {
    // A new set of readings for each case, so that no case sees the readings of the one before.
    essai::Lectures l({"char"});
    Mot* m = l.Ajoute(c.lu);
    EXPECT_EQ(m->EstDescriptifSansTexte(), c.sansTexte) << c.quoi;
    EXPECT_EQ(m->EstUsageCourant(true, false), !c.sansTexte) << c.quoi;
  }
}

// Gender and number are two-bit masks: 1 and 2 are the single values, 3 means both and 0 means the
// class has none. An invariable word may thus answer 3, as category 5 does, or 0, as the adverb
// does.
TEST(GenreNombre, MasquesParClasse) {
  std::unique_ptr<Mot> a(Lecture(nullptr, "à", 5));
  std::unique_ptr<Mot> adv(Lecture(nullptr, "vite", 35));
  EXPECT_EQ(a->DonneGenre(), 3);
  EXPECT_EQ(a->DonneNombre(), 3);
  EXPECT_EQ(adv->DonneGenre(), 0);
  std::unique_ptr<Mot_Verbe> aux(Lecture<Mot_Verbe>(nullptr, "avoir", 206));
  // Bits 5 and 6 of the morphological flags hold the gender. They are filled here, yet category
  // 206 still answers 0: the category is what decides whether they are read. The participle of
  // category 208 does read them, and 2 << 5 comes back as 2.
  aux->MetsDrapeauxMorpho(aux->DonneDrapeauxMorpho() | (3u << 5));
  EXPECT_EQ(aux->DonneGenre(), 0);
  std::unique_ptr<Mot_Verbe> pp(Lecture<Mot_Verbe>(nullptr, "aimé", 208));
  pp->MetsDrapeauxMorpho(pp->DonneDrapeauxMorpho() | (2u << 5));
  EXPECT_EQ(pp->DonneGenre(), 2);
}

TEST(GenreNombre, NumerosDeFlexions) {
  std::unique_ptr<Mot_AvecMorpho> m(new Mot_AvecMorpho);
  m->InitialiseAvecMorpho(0, 1, "grand", "grand", 0, essai::NouvelleLexie(nullptr, essai::Forme("grand", 51, 1), 51), 3,
                          3);
  std::vector<std::uint8_t> l;
  // Both masks are 3, so the four gender and number combinations are listed. Narrowed below to
  // gender 2 and number 1, the feminine singular, only 19 is left.
  m->DonneNosFlexions(l);
  EXPECT_EQ(l, (std::vector<std::uint8_t>{17, 18, 19, 20}));
  EXPECT_EQ(m->DonnePersonnes(), 4);
  m->MetsGenre(2);
  m->MetsNombre(1);
  // The same vector is passed again and ends up holding 19 alone, so the method replaces the
  // earlier content and does not append to it.
  m->DonneNosFlexions(l);
  EXPECT_EQ(l, (std::vector<std::uint8_t>{19}));
  std::unique_ptr<Mot> inv(Lecture(nullptr, "vite", 35));
  // A word without inflections gives the single number 0 and not an empty list.
  inv->DonneNosFlexions(l);
  EXPECT_EQ(l, (std::vector<std::uint8_t>{0}));
  std::unique_ptr<Mot_Verbe> v(Lecture<Mot_Verbe>(nullptr, "aime", 151));
  // Mode 1, tense 1, third person (bit 4) and singular: the inflection expected below is 23.
  v->MetsMorphoVerbe(1, 1, 4, 0, 1);
  v->MetsDrapeau3(true);
  v->DonneNosFlexions(l);
  EXPECT_EQ(l, (std::vector<std::uint8_t>{23}));
}

// The number returned goes with the category of the reading and not with the gender of the word
// itself.
TEST(GenreNombre, GenreDuNomDeCategorie) {
  std::unique_ptr<Mot> np(Lecture(nullptr, "Paris", 68));
  EXPECT_EQ(np->DonneGenreNomCategorie(), 2241);
  std::unique_ptr<Mot> prep(Lecture(nullptr, "dans", 43));
  EXPECT_EQ(prep->DonneGenreNomCategorie(), 2242);
  auto f = essai::Forme("pomme de terre", 45, 3);
  // Bit 0x400 is put on the word record before the reading is built from the form. It makes a
  // reading of category 45 answer 2242.
  f->InfoMot->Info = 0x400;
  std::unique_ptr<Mot> locution(new Mot);
  locution->Initialise(0, 1, "pomme de terre", "pomme de terre", 0, essai::NouvelleLexie(nullptr, f, 45));
  EXPECT_EQ(locution->DonneGenreNomCategorie(), 2242);
}

// A reading covers the tokens from its start up to, but not including, its end. A right neighbour
// therefore starts where the word ends: «le» ends at 1, where the quotation mark starts.
TEST(Voisins, GaucheDroiteEtMemeDebut) {
  essai::Phrase p({"le", "«", "chat", "dort"});
  Mot* le = p.Ajoute("le", 53, 0, 1);
  p.Ajoute("«", 176, 1, 2);
  Mot* chat = p.Ajoute("chat", 45, 2, 3);
  Mot* chatAdj = p.Ajoute("chat", 51, 2, 3);
  Mot* dort = p.Ajoute<Mot_Verbe>("dort", 151, 3, 4);
  auto tout = [](Mot*) { return true; };
  EXPECT_EQ(le->TrouveMotADroiteSelonFonction(tout, false, false)->DonneCategorie(), 176);
  EXPECT_EQ(le->TrouveMotADroiteSelonFonction(tout, false, true)->DonneDebut(), 2);  // beyond the quotation mark
  EXPECT_EQ(dort->TrouveMotAGauche([](Mot* m) { return m->DonneCategorie() == 51; }, false, false), chatAdj);
  // The search over the same span leaves out the reading that asks: the predicate accepts
  // everything, yet the answer is the other reading.
  EXPECT_EQ(chat->TrouveMotSelon(tout, false, false), chatAdj);
  EXPECT_EQ(chat->TrouveLectureDeCategorie(51, false), chatAdj);
  chatAdj->MetsOrigine(3);  // doubtful
  EXPECT_EQ(chat->TrouveMotSelon(tout, true, false), nullptr);
  // The last argument bounds the search, and 0 means no bound. Counted from the position just
  // after «le», the quotation mark is at 0, «chat» at 1 and «dort» at 2, so a bound of 2 reaches
  // the verb and a bound of 1 stops before it.
  EXPECT_EQ(le->ChercheMotADroite([](Mot* m) { return m->EstVerbe(); }, false, 0), dort);
  EXPECT_EQ(le->ChercheMotADroite([](Mot* m) { return m->EstVerbe(); }, false, 2), dort);  // third position
  EXPECT_EQ(le->ChercheMotADroite([](Mot* m) { return m->EstVerbe(); }, false, 1), nullptr);
  EXPECT_EQ(chat->DonneNbBlancsAvant(), 1);
  EXPECT_TRUE(le->EstEnDebutDePhrase(false));
  EXPECT_FALSE(dort->EstEnDebutDePhrase(false));
  EXPECT_TRUE(dort->EstEnFinDePhrase(nullptr));
  EXPECT_FALSE(chat->EstEnFinDePhrase(nullptr));
  Mot* groupe = p.Ajoute("chat dort", 45, 2, 4);
  // Length is counted in tokens and not in letters: the group runs from 2 to 4, which gives 2. It
  // does not cover position 0, so «le» finds no enclosing reading.
  auto long2 = [](Mot* m) { return m->DonneLongueur() == 2; };
  EXPECT_EQ(chat->TrouveMotEnglobantDepuisDroite(long2, false), groupe);
  EXPECT_EQ(chat->TrouveMotEnglobant(long2, false, false), groupe);
  EXPECT_EQ(le->TrouveMotEnglobant(long2, false, false), nullptr);
}

// The walk left for an auxiliary starts no lower than the first list by end
// holding one, whether it was filed as one or made one in place.
TEST(Voisins, AuxiliaireAGaucheFileOuChangeSurPlace) {
  essai::Phrase p({"il", "est", "là", "ici"});
  p.Ajoute("il", 108, 0, 1);
  Mot* est = p.Ajoute("est", 151, 1, 2);
  Mot* la = p.Ajoute("là", 45, 2, 3);
  Mot* ici = p.Ajoute("ici", 45, 3, 4);
  EXPECT_FALSE(AAuxiliaireAGauche(ici));
  // Changing the category in place has to update the analyser's record of where auxiliaries end,
  // just as filing one does. Otherwise the walk from «ici» would stop before reaching this
  // reading, which ends at 2.
  est->MetsCategorie(206);
  EXPECT_EQ(p.analex.PremiereFinAuxiliaire(), 2);
  EXPECT_TRUE(AAuxiliaireAGauche(ici));
  EXPECT_TRUE(AAuxiliaireAGauche(la));
  // The bound only says where to stop looking; each candidate must still be active.
  est->MetsEtat(1);
  EXPECT_FALSE(AAuxiliaireAGauche(ici));
  // This one ends at 1, so the bound drops from 2 to 1 and the walk continues past the inactive
  // «est».
  p.Ajoute("a", 206, 0, 1);
  EXPECT_EQ(p.analex.PremiereFinAuxiliaire(), 1);
  EXPECT_TRUE(AAuxiliaireAGauche(ici));
}

// The readings stay filed, but once the analyser is on another phrase a neighbour search gives
// null and the blank count is 0. A reading built without an analyser also finds nothing, so
// callers must accept a null result.
TEST(Voisins, PorteFermeeHorsDeLaPhrase) {
  essai::Phrase p({"le", "chat"});
  Mot* le = p.Ajoute("le", 53, 0, 1);
  p.Ajoute("chat", 45, 1, 2);
  PhraseImpl suivante;
  p.analex.MetsPhrase(&suivante, p.segment.get());
  EXPECT_EQ(le->TrouveMotADroiteSelonFonction([](Mot*) { return true; }, false, false), nullptr);
  EXPECT_EQ(le->DonneNbBlancsAvant(), 0);
  std::unique_ptr<Mot> sansAnalyseur(Lecture(nullptr, "x", 45));
  EXPECT_EQ(sansAnalyseur->TrouveMotSelon([](Mot*) { return true; }, false, false), nullptr);
}

// With the flag false, the quotation mark just before «il» prevents a sentence start. With it
// true, a full stop followed by an opening quotation mark counts as one.
TEST(Voisins, DebutDePhraseApresPointEtGuillemet) {
  essai::Phrase p({"fin", ".", "«", "Il"});
  p.Ajoute("fin", 45, 0, 1);
  p.Ajoute(".", 180, 1, 2);
  p.Ajoute("«", 176, 2, 3);
  Mot* il = p.Ajoute("il", 113, 3, 4);
  EXPECT_FALSE(il->EstEnDebutDePhrase(false));
  EXPECT_TRUE(il->EstEnDebutDePhrase(true));
}

TEST(Voisins, LectureJumelleEtEtat2) {
  essai::Phrase p({"clé"});
  Mot* a = p.Ajoute("clé", 45, 0, 1);
  Mot* b = p.Ajoute("clef", 45, 0, 1);
  // Twins need complementary marks, bit 28 alone on one reading and bit 29 alone on the other. The
  // first check is false because the second reading has no mark yet; once it has, the relation
  // holds from both sides.
  a->MetsDrapeauMorpho28Seul();
  EXPECT_FALSE(a->ALectureJumelle());
  b->MetsDrapeauMorpho29Seul();
  EXPECT_TRUE(a->ALectureJumelle());
  EXPECT_TRUE(b->ALectureJumelle());
}

TEST(Voisins, Etat2RanimeLesLecturesEnAttente) {
  essai::Phrase p({"pomme", "de", "terre"});
  Mot* locution = p.Ajoute("pomme de terre", 45, 0, 3);
  Mot* pomme = p.Ajoute("pomme", 45, 0, 1);
  Mot* terre = p.Ajoute("terre", 45, 2, 3);
  p.Ajoute("terre", 51, 2, 3, {459});
  // State 4 has to be in place before the locution takes state 2, since it is that change which
  // brings the waiting readings inside its span back to 0.
  pomme->MetsEtat(4);
  terre->MetsEtat(4);
  locution->MetsEtat(2);
  EXPECT_EQ(locution->DonneEtat(), 2);
  EXPECT_EQ(pomme->DonneEtat(), 0);
  EXPECT_EQ(terre->DonneEtat(), 4);  // another reading of its start has trait 459
}

TEST(Voisins, Etat2SansEffetSurUneEtendueDoublee) {
  essai::Phrase p({"clé"});
  Mot* a = p.Ajoute("clé", 45, 0, 1);
  Mot* b = p.Ajoute("clef", 45, 0, 1);
  p.Ajoute("clé", 51, 0, 1);  // an active reading over exactly the same span
  b->MetsEtat(4);
  // Unlike in the test above, nothing is revived: the active reading of category 51 covers the
  // same span as the one changing state.
  a->MetsEtat(2);
  EXPECT_EQ(b->DonneEtat(), 4);
}

TEST(Voisins, OuvertureDesGuillemetsEtDesTirets) {
  {  // Straight quotation marks without twins alternate; a dash opens past position 0.
    // The indicator is 0 for an opening sign, 2 for a closing one and 1 for neither. The two
    // straight marks, at 2 and 4, thus give 0 then 2, and the dash at the head gives 1 where the
    // later dash gives 0.
    essai::Phrase p({"—", "il", "\"", "dit", "\"", "—", "«", "“"});
    Mot* tiretTete = p.Ajoute("—", 188, 0, 1);
    Mot* ouvrant = p.Ajoute("\"", 176, 2, 3);
    Mot* fermant = p.Ajoute("\"", 176, 4, 5);
    Mot* tiret = p.Ajoute("—", 188, 5, 6);
    Mot* chevron = p.Ajoute("«", 176, 6, 7);
    Mot* anglais = p.Ajoute("“", 176, 7, 8);
    EXPECT_EQ(tiretTete->DonneIndicateurLexie(), 1);
    EXPECT_EQ(ouvrant->DonneIndicateurLexie(), 0);
    EXPECT_EQ(fermant->DonneIndicateurLexie(), 2);
    EXPECT_EQ(tiret->DonneIndicateurLexie(), 0);
    EXPECT_EQ(chevron->DonneIndicateurLexie(), 1);  // not a sign whose kind is computed
    EXPECT_EQ(anglais->DonneIndicateurLexie(), 0);
  }
  {  // Twins of the phrase: the first of a pair opens, the second closes; kinds 3 and 4 are given.
    essai::Phrase p({"\"", "a", "\"", "—", "b", "—", "'"});
    // The twin data is written on the tokens before any reading is filed. Tokens 0 and 2 name each
    // other, as do 3 and 5, while token 6 has only a kind, 4, and no partner set.
    auto& j = p.phrase->Jetons();
    j[0].typeJumeau = j[2].typeJumeau = 2;
    j[0].noJetonJumeau = 2;
    j[2].noJetonJumeau = 0;
    j[3].typeJumeau = j[5].typeJumeau = 2;
    j[3].noJetonJumeau = 5;
    j[5].noJetonJumeau = 3;
    j[6].typeJumeau = 4;
    Mot* tete = p.Ajoute("\"", 176, 0, 1);
    EXPECT_EQ(tete->DonneIndicateurLexie(), 1);  // at the head, not an opening sign
    EXPECT_EQ(p.Ajoute("\"", 176, 2, 3)->DonneIndicateurLexie(), 2);
    EXPECT_EQ(p.Ajoute("—", 188, 3, 4)->DonneIndicateurLexie(), 0);
    EXPECT_EQ(p.Ajoute("—", 188, 5, 6)->DonneIndicateurLexie(), 2);
    EXPECT_EQ(p.Ajoute("'", 176, 6, 7)->DonneIndicateurLexie(), 0);
    // Same text and same place as the first reading of this block, which answered 1. Trait 1243
    // makes this one an opening sign, so the head position no longer overrides the pair.
    Mot* ouvrantEnTete = Lecture(&p.analex, "\"", 176, {1243}, 0, 1);
    p.analex.InsereLecture(ouvrantEnTete);  // an opening sign keeps its twin's answer
    EXPECT_EQ(ouvrantEnTete->DonneIndicateurLexie(), 0);
  }
}
