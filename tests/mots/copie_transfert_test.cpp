// Clone and restore, commit, transfer between readings, agreement changes and
// the conjugation facts of verb readings.
#include <gtest/gtest.h>

#include <array>

#include "detections/correction_candidate_fr.h"
#include "fabrique_mots_test.h"
#include "mots/cooc_mot.h"
#include "constantes/table_mots_fixes.h"
#include "reglages/services_reglages.h"

using essai::Lecture;

namespace {
// The smallest condition that can be attached to a verb reading. Only the number of conditions is
// checked, so its copy has nothing to carry over.
struct CoocEssai : CoocDico {
  CoocDico* Copie() const override { return new CoocEssai; }
};
}  // namespace

// Inside a copied occurrence, each pointer to the source reading must become a pointer to the
// clone, while pointers to other readings stay as they are. Without this the clone's detections
// would go on naming the source, which may be gone before them.
TEST(Clone, DetectionsRepointeesOuAbandonnees) {
  std::unique_ptr<Mot> m(Lecture(nullptr, "chat", 45));
  std::unique_ptr<Mot> autre(Lecture(nullptr, "le", 53));
  auto d = std::make_unique<CorrectionCandidateFR>(m.get(), autre.get(), nullptr);
  // One reference to the source and one to another word. The message's own list has to be
  // re-pointed as well as the first and last words.
  d->message.motsReferences = {m.get(), autre.get()};
  m->EnregistreDetectionLexicale(std::move(d));
  m->EnregistreDetectionArbre(std::make_unique<CorrectionCandidateFR>(m.get(), m.get(), nullptr));
  std::unique_ptr<Mot> c(m->Clone(nullptr, 0));
  ASSERT_EQ(c->Detections(0).size(), 1u);
  ASSERT_EQ(c->Detections(1).size(), 1u);
  const OccurrenceDetection& copie = *c->Detections(0)[0];
  EXPECT_EQ(copie.premierMot, c.get());
  EXPECT_EQ(copie.dernierMot, autre.get());
  EXPECT_EQ(copie.message.motsReferences[0], c.get());
  EXPECT_EQ(m->Detections(0)[0]->premierMot, m.get());  // the source's occurrence is untouched
  // Option 2 leaves both lists behind, the lexical one (0) and the tree one (1).
  std::unique_ptr<Mot> sans(m->Clone(nullptr, 2));
  EXPECT_TRUE(sans->Detections(0).empty() && sans->Detections(1).empty());
}

namespace {
// These four functions have trivial bodies because their addresses are what identifies a message
// or a detection type when two occurrences are compared.
ResultatMessage* MessageA(ResultatMessage* out, CorrectionCandidateFR&) { return out; }
ResultatMessage* MessageB(ResultatMessage* out, CorrectionCandidateFR&) { return out; }
TypeDeDetectionFR* TypeMasc(TypeDeDetectionFR* place) { return place; }
TypeDeDetectionFR* TypeFem(TypeDeDetectionFR* place) { return place; }
}  // namespace

// In the tree list, a new occurrence replaces an earlier one when message and words are the same
// but the type differs. Value 1 gives way to 2; value 3 has the type of 2 and is kept beside it; 4
// differs by its message and 5 by its last word. The result is 2, 3, 4, 5. The lexical list does
// not apply this rule.
TEST(Detections, UnNouveauVerdictAuMemeMessageRemplaceLAncien) {
  std::unique_ptr<Mot> m(Lecture(nullptr, "porté", 205));
  std::unique_ptr<Mot> autre(Lecture(nullptr, "les", 148));
  // The value is only a label here, to show which occurrences survive.
  auto occurrence = [&](FabriqueTypeDeDetection type, FonctionMessage f, Mot* dernier, std::int32_t valeur) {
    auto d = std::make_unique<CorrectionCandidateFR>(m.get(), dernier, nullptr);
    d->typeDeDetection = type;
    d->fonctionMessage = f;
    d->valeur = static_cast<std::uint8_t>(valeur);
    return d;
  };
  m->EnregistreDetectionArbre(occurrence(TypeMasc, MessageA, m.get(), 1));
  m->EnregistreDetectionArbre(occurrence(TypeFem, MessageA, m.get(), 2));   // the check's new verdict
  m->EnregistreDetectionArbre(occurrence(TypeFem, MessageA, m.get(), 3));   // the same type: kept beside
  m->EnregistreDetectionArbre(occurrence(TypeMasc, MessageB, m.get(), 4));  // another message
  m->EnregistreDetectionArbre(occurrence(TypeFem, MessageA, autre.get(), 5));  // other words
  m->EnregistreDetectionLexicale(occurrence(TypeMasc, MessageA, m.get(), 6));
  m->EnregistreDetectionLexicale(occurrence(TypeFem, MessageA, m.get(), 7));  // the lexical list keeps both
  std::vector<int> valeurs;
  for (const auto& d : m->Detections(1)) valeurs.push_back(d->valeur);
  EXPECT_EQ(valeurs, (std::vector<int>{2, 3, 4, 5}));
  EXPECT_EQ(m->Detections(0).size(), 2u);
}

// A clone made through a base pointer keeps the class of its source and gets a lexeme of its own,
// also of the verb class. The conditions attached to the source do not follow it.
TEST(Clone, ClasseLexieEtLiens) {
  essai::Phrase p({"aime"});
  Mot_Verbe* v = p.Ajoute<Mot_Verbe>("aime", 151, 0, 1);
  v->AjouteConditionCooc(new CoocEssai);
  std::unique_ptr<Mot> lie(Lecture(nullptr, "x", 45));
  v->MetsMotLie(lie.get());
  v->MetsMotAssocie(lie.get());
  std::unique_ptr<Mot> c(v->Clone(nullptr, 0));
  auto* cv = dynamic_cast<Mot_Verbe*>(c.get());
  ASSERT_NE(cv, nullptr);
  EXPECT_EQ(cv->NbConditionsCooc(), 0u);
  EXPECT_EQ(v->NbConditionsCooc(), 1u);
  EXPECT_NE(c->DonneLexie(), v->DonneLexie());
  EXPECT_TRUE(c->DonneLexie()->EstVerbeLexie());
  // With option 0 a null analyser does not detach the copy: links and analyser stay those of the
  // source.
  EXPECT_EQ(c->DonneMotLie(), lie.get());  // kept without re-homing
  EXPECT_EQ(c->DonneAnalex(), &p.analex);
  // Option 1 takes the analyser argument as given, null included, and drops the links to other
  // readings. The personal context is still carried over.
  std::unique_ptr<Mot> rehome(v->Clone(nullptr, 1));
  EXPECT_EQ(rehome->DonneAnalex(), nullptr);
  EXPECT_EQ(rehome->DonneMotLie(), nullptr);
  EXPECT_EQ(rehome->DonneMotAssocie(), nullptr);
  EXPECT_EQ(rehome->DonneContextePerso(), v->DonneContextePerso());
}

// Option 32 (a copy made as its source was made, for an analyser) keeps the
// source's verb numbers and every flag; another copy takes its
// representative's number in both halves and flags 0 to 11 only.
TEST(Clone, Option32GardeLEtatDeCreationDuVerbe) {
  essai::Phrase p({"aime"});
  InfoFormeLexie f = essai::Forme("aime", 151, 1000);
  // The representative differs from the form's own number, 1000, so the result shows which of the
  // two was taken.
  f->NoMotRepresentant = 2000;
  Mot_Verbe source;
  source.Initialise(0, 1, kdt::ChaineN("aime"), kdt::ChaineN("aime"), 0, essai::NouvelleLexie(&p.analex, f, 151));
  // Flag 20 lies outside the range 0 to 11 that a plain copy keeps, so it tells whether every flag
  // was copied.
  source.DonneLexie()->MetsDrapeau(20, true);
  // The two verb numbers are packed in 64 bits, one in each 32-bit half. Here both are 2000.
  const std::uint64_t representant = (std::uint64_t{2000} << 32) | 2000;
  std::unique_ptr<Mot> copie(source.Clone(&p.analex, 0));
  ASSERT_EQ(copie->DonneLexie()->DonneNumerosVerbe(), representant);
  // The plain clone above did not bring flag 20 along. It is set by hand so that the second case
  // can show option 32 keeping it.
  copie->DonneLexie()->MetsDrapeau(20, true);
  // The first two rows use the same options and differ only by their source: a freshly built verb
  // has no numbers, so its copy has 0, while the earlier clone passes on its representative. The
  // third row has no analyser, so option 32 is ignored and the result is that of a plain copy,
  // with flag 20 lost.
  struct Cas {
    const Mot* depuis;
    RelaisAnalex* analex;
    std::uint32_t options;
    std::uint64_t numeros;
    bool drapeau20;
  } cas[] = {
      {&source, &p.analex, 32, 0, true},  // a fresh lexeme's numbers: none
      {copie.get(), &p.analex, 32, representant, true},
      {&source, nullptr, 32 | 1, representant, false},  // left without an analyser: no effect
  };
  for (const Cas& c : cas) {
    std::unique_ptr<Mot> m(c.depuis->Clone(c.analex, c.options));
    const Lexie* l = m->DonneLexie();
    ASSERT_TRUE(l->EstVerbeLexie());
    EXPECT_EQ(l->DonneNumerosVerbe(), c.numeros) << c.options << (c.depuis == &source);
    // The reading's own verb value is the low half of the pair: 0 in the first case and 2000 in
    // the two others.
    EXPECT_EQ(m->DonneValeurLexieVerbe(), static_cast<std::int32_t>(c.numeros & 0xffffffffu));
    EXPECT_EQ(l->ADrapeau(20), c.drapeau20);
  }
}

TEST(Clone, TextesLaissesAuDemandeur) {
  // Option 16 leaves the three texts null and copies every other field; the
  // copy then takes the caller's texts.
  std::unique_ptr<Mot> m(Lecture(nullptr, "chats", 45));
  // A field outside the three texts, set so that the copy can be seen to keep it.
  m->MetsPrefixes(kdt::ChaineN("archi"));
  std::unique_ptr<Mot> plein(m->Clone(nullptr, 0));
  std::unique_ptr<Mot> nu(m->Clone(nullptr, 16));
  EXPECT_EQ(plein->DonneChaine(), m->DonneChaine());
  EXPECT_EQ(plein->DonneTexte(), m->DonneTexte());
  EXPECT_EQ(plein->DonneChaineCasse(), m->DonneChaineCasse());
  // The texts must be null and not merely empty.
  EXPECT_TRUE(nu->DonneChaine().EstNulle() && nu->DonneTexte().EstNulle() && nu->DonneChaineCasse().EstNulle());
  EXPECT_EQ(nu->DonneCategorie(), 45);
  EXPECT_EQ(nu->DonnePrefixes(), kdt::ChaineN("archi"));
  ASSERT_NE(nu->DonneLexie(), nullptr);
  nu->MetsForme(kdt::ChaineN("Rats"));
  nu->MetsTexte(kdt::ChaineN("Rats"));
  EXPECT_EQ(nu->DonneChaine(), kdt::ChaineN("Rats"));
  EXPECT_EQ(m->DonneChaine(), kdt::ChaineN("chats"));  // the source is untouched
}

TEST(Clone, MotDeReferenceJamaisPartage) {
  // The source owns its reference reading; a clone made without an analyser
  // must not delete it a second time.
  std::unique_ptr<Mot> m(Lecture(nullptr, "chat", 45));
  // The reading takes ownership of the pointer it is handed, so nothing else in the test deletes
  // it.
  m->MetsMotReference(Lecture(nullptr, "chat", 45));
  {
    // The inner scope destroys the clone before the source is looked at again. Had the clone
    // received the reference reading, it would already have been deleted when the source is
    // destroyed.
    std::unique_ptr<Mot> c(m->Clone(nullptr, 0));
    EXPECT_EQ(c->DonneMotReference(), nullptr);
  }
  EXPECT_NE(m->DonneMotReference(), nullptr);
}

// Committing takes one snapshot of the reading, and restoring puts it back after any number of
// changes. Every field changed between the two calls is checked separately, so a field forgotten
// by either side shows up here.
TEST(Restauration, ValeursEngageesRemises) {
  std::unique_ptr<Mot_AvecMorpho> m(new Mot_AvecMorpho);
  m->InitialiseAvecMorpho(2, 3, "grand", "grand", 0, essai::NouvelleLexie(nullptr, essai::Forme("grand", 51, 1), 51), 1,
                          1);
  m->MetsTraitLexical20(true);
  m->MetsDrapeauxMessages(0x44);
  m->EnregistreEtat();
  EXPECT_TRUE(m->EstValide());
  EXPECT_EQ(m->DonneDrapeauxMessagesSauves(), 0x44u);
  m->MetsPositions(5, 7);
  m->MetsGenre(2);
  m->MetsForme(kdt::ChaineN("grande"));
  m->MetsTraitLexical20(false);
  m->MetsRemplacement(kdt::ChaineN("grande"));
  m->EnregistreDetectionArbre(std::make_unique<CorrectionCandidateFR>(m.get(), m.get(), nullptr));
  auto d0 = std::make_unique<CorrectionCandidateFR>(m.get(), m.get(), nullptr);
  // Restoring empties the tree list but keeps the lexical occurrences and clears part of their
  // state: 0x121 loses bits 0x100 and 0x20 and comes back as 0x1.
  d0->etat = 0x121;
  m->EnregistreDetectionLexicale(std::move(d0));
  // If this second call took a new snapshot, the saved start would be 5 and the original values
  // would be lost.
  m->EnregistreEtat();  // already committed: nothing changes
  EXPECT_EQ(m->DonneDebutSauve(), 2);
  EXPECT_EQ(m->RestaureEtatInitial(), m.get());
  EXPECT_EQ(m->DonneDebut(), 2);
  EXPECT_EQ(m->DonneFin(), 3);
  EXPECT_EQ(m->DonneChaine(), kdt::ChaineN("grand"));
  EXPECT_TRUE(m->ATraitLexical20());
  EXPECT_EQ(m->DonneGenre(), 1);
  // The live flags and the agreement flags must be the same again after a restore; otherwise later
  // agreement changes would start from two different states.
  EXPECT_EQ(m->DonneGenre(), m->DonneGenreAccord());
  EXPECT_EQ(m->DonneDrapeauxMorpho(), m->DonneDrapeauxAccord());
  EXPECT_TRUE(m->DonneRemplacement().EstVide());
  EXPECT_TRUE(m->Detections(1).empty());
  EXPECT_EQ(m->Detections(0)[0]->etat, 0x1u);
  EXPECT_EQ(m->DonneDrapeauxMessages(), 0x44u);
}

// A reading that received a transfer stands for its source: restoring it restores the source and
// returns the source, and its own fields are left alone. Callers must therefore use the returned
// pointer and not assume it is the reading they called.
TEST(Restauration, LectureTransfereeRestaureSaSource) {
  essai::Phrase p({"M."});
  Mot* source = p.Ajoute("M.", 45, 0, 1);
  source->EnregistreEtat();
  std::unique_ptr<Mot> cible(Lecture(nullptr, "monsieur", 45, {}, 3, 4));
  source->TransfereInfoEntreMots(cible.get(), false);
  // Both ends are moved to different values, so the checks tell which reading was restored: the
  // source goes back to 1 while the target keeps 8.
  source->MetsFin(9);
  cible->MetsFin(8);
  EXPECT_EQ(cible->RestaureEtatInitial(), source);
  EXPECT_EQ(source->DonneFin(), 1);
  EXPECT_EQ(cible->DonneFin(), 8);
}

TEST(Engagement, FormeEtMarquesDEcriture) {
  std::unique_ptr<Mot> m(Lecture(nullptr, "clé", 45));
  m->MetsDrapeauMorpho29(true);
  // The form is changed before the commit, so the committed cased text is «clef» and not the
  // spelling the reading was built with.
  m->MetsForme(kdt::ChaineN("clef"));
  m->EnregistreEtat();
  EXPECT_EQ(m->DonneChaineCasse(), kdt::ChaineN("clef"));
  // Bits 5 and 6 of the state flags keep the saved copy of morphological marks 28 and 29. Mark 29
  // alone gives binary 10, that is 2, and the restore below brings it back from there after it was
  // cleared.
  EXPECT_EQ((m->DonneDrapeauxEtat() >> 5) & 3, 2);
  m->MetsDrapeauMorpho29(false);
  m->RestaureEtatInitial();
  EXPECT_TRUE(m->EstDrapeauMorpho29Seul());
}

TEST(Engagement, ChangementDeForme) {
  std::unique_ptr<Mot_Verbe> v(Lecture<Mot_Verbe>(nullptr, "aime", 151));
  // Third person singular, committed just below as the state that later changes are compared with.
  v->MetsMorphoVerbe(1, 1, 4, 0, 1);
  v->EnregistreEtat();
  // Going from persons 4 to 0 only takes a bit away, so the spelling still fits and flag 3 stays
  // off. Persons 2 adds a bit the committed form did not have, and flag 3 goes on.
  v->MetsPersonnes(0);  // a person bit removed only
  v->EvalueChangementDeForme(nullptr);
  EXPECT_FALSE(v->EstDrapeau3());
  v->MetsPersonnes(2);
  v->EvalueChangementDeForme(nullptr);
  EXPECT_TRUE(v->EstDrapeau3());
  std::unique_ptr<Mot> m(Lecture(nullptr, "vite", 35));
  m->EnregistreEtat();
  // An invariable word has no person to compare; here a change of morphological flag 2 since the
  // commit is enough.
  m->MetsDrapeauMorpho2(true);
  m->EvalueChangementDeForme(nullptr);
  EXPECT_TRUE(m->EstDrapeau3());
}

// Only a marked verb is spelled again; without a form for its features it
// keeps its own, and the hyphen of a leading-hyphen form is put once.
TEST(Engagement, RegenerationDUnVerbe) {
  std::unique_ptr<Mot_Verbe> v(Lecture<Mot_Verbe>(nullptr, "aime", 151));
  v->MetsMorphoVerbe(1, 1, 4, 0, 1);
  v->EnregistreEtat();
  v->RegenereForme(nullptr, nullptr, false);
  EXPECT_FALSE(v->EstDrapeau3());
  EXPECT_EQ(v->DonneChaine(), kdt::ChaineN("aime"));
  // Flag 25 is the mark that asks for a new spelling. Without it the call above left both the text
  // and flag 3 alone.
  v->MetsDrapeau25(true);
  v->MetsDrapeauMorpho4(true);
  // The second pass starts from «-aime», so it shows that the hyphen is not added again to a form
  // that already has one.
  for (int fois = 0; fois < 2; ++fois) {
    v->RegenereForme(nullptr, nullptr, false);
    EXPECT_TRUE(v->EstDrapeau3());
    EXPECT_EQ(v->DonneChaine(), kdt::ChaineN("-aime"));
  }
}

TEST(Engagement, GenreSurUneLectureDesDeuxGenres) {
  // The first two numbers of each record are an inflection and its mark: inflection 20 has mark 1
  // and inflection 17 has mark 2. Both readings below share these records.
  auto f = essai::Forme("élève", 45, 1);
  f->NosFlexions[0] = {20, 1, 0, 0};
  f->NosFlexions[1] = {17, 2, 0, 0};
  std::unique_ptr<Mot_AvecMorpho> m(new Mot_AvecMorpho);
  m->InitialiseAvecMorpho(0, 1, "élèves", "élèves", 0, essai::NouvelleLexie(nullptr, f, 45), 3, 2);
  // The reading starts with both genders and plural, so choosing gender 2 leaves one inflection,
  // 20. Its mark 1 becomes bit 28 alone, in the morphological flags and in the agreement flags
  // alike.
  m->MetsGenre(2);  // feminine plural: inflection 20, mark 1
  EXPECT_TRUE(m->EstDrapeauMorpho28Seul());
  EXPECT_TRUE(m->EstDrapeauAccord28Seul());
  // Same records, but this reading starts with gender 1 only, so there is no choice between
  // genders to settle and bits 28 and 29 stay at 0.
  std::unique_ptr<Mot_AvecMorpho> n(new Mot_AvecMorpho);
  n->InitialiseAvecMorpho(0, 1, "élève", "élève", 0, essai::NouvelleLexie(nullptr, f, 45), 1, 1);
  n->MetsGenre(2);  // gender bits 1 only: the records are not consulted
  EXPECT_EQ((n->DonneDrapeauxMorpho() >> 28) & 3, 0u);
  EXPECT_EQ(n->DonneGenre(), 2);
}

TEST(Transfert, CategorieGenreNombreEtPositions) {
  std::unique_ptr<Mot_AvecMorpho> source(new Mot_AvecMorpho);
  source->InitialiseAvecMorpho(4, 5, "aimée", "aimée", 0,
                               essai::NouvelleLexie(nullptr, essai::Forme("aimé", 208, 1), 208), 2, 2);
  source->MetsCategorie(208);
  std::unique_ptr<Mot_Verbe> verbe(Lecture<Mot_Verbe>(nullptr, "aimer", 151));
  // The target takes the source's category, gender, number and positions, and remembers where they
  // came from. Its text was made for the old features, which is why flag 25 is set: it marks the
  // verb for a new spelling.
  source->TransfereInfoEntreMots(verbe.get(), false);
  EXPECT_EQ(verbe->DonneCategorie(), 208);
  EXPECT_EQ(verbe->DonneGenre(), 2);
  EXPECT_EQ(verbe->DonneNombre(), 2);
  EXPECT_EQ(verbe->DonneDebut(), 4);
  EXPECT_EQ(verbe->DonneMotTransfert(), source.get());
  EXPECT_TRUE(verbe->EstDrapeau25());

  auto epicene = [](std::uint8_t genre, std::initializer_list<std::uint16_t> traits) {
    auto* m = new Mot_AvecMorpho;
    m->InitialiseAvecMorpho(0, 1, "x", "x", 0, essai::NouvelleLexie(nullptr, essai::Forme("x", 51, 1, traits), 51),
                            genre, 1);
    return m;
  };
  std::unique_ptr<Mot_AvecMorpho> deuxGenres(epicene(3, {}));
  source->TransfereInfoEntreMots(deuxGenres.get(), false);
  EXPECT_EQ(deuxGenres->DonneGenre(), 2);  // takes the source's gender
  std::unique_ptr<Mot_AvecMorpho> masculin(epicene(1, {}));
  auto f = masculin->DonneInfoForme();
  // In the word record the value 2 means masculine only, unlike in the readings' gender mask,
  // where 2 is feminine. A word with no feminine keeps its gender 1 even though the source is
  // feminine.
  f->InfoMot->GenreNombre = 2;  // masculine only
  source->TransfereInfoEntreMots(masculin.get(), false);
  EXPECT_EQ(masculin->DonneGenre(), 1);
}

TEST(Transfert, PronomEtApostrophe) {
  std::unique_ptr<Mot> source(Lecture(nullptr, "l’", 113));
  source->MetsPersonnes(1);
  source->MetsDrapeauMorpho2(true);
  std::unique_ptr<Mot_AvecMorpho> pronom(new Mot_AvecMorpho);
  pronom->InitialiseAvecMorpho(0, 1, "le", "le", 0, essai::NouvelleLexie(nullptr, essai::Forme("le", 113, 1), 113), 1,
                               1);
  // The source has person 1 and morphological flag 2, and neither reaches this pronoun: category
  // 113 keeps its own persons, 4, and the flag is refused.
  source->TransfereInfoEntreMots(pronom.get(), false);
  EXPECT_EQ(pronom->DonnePersonnes(), 4);  // category 113 keeps its persons
  EXPECT_FALSE(pronom->EstDrapeauMorpho2());
  EXPECT_EQ(pronom->DonneDrapeauxMorpho30(), 1);
  // Trait 1228 is what lets a target receive morphological flag 2. The pronoun above, built
  // without it, did not.
  std::unique_ptr<Mot> elidable(Lecture(nullptr, "le", 53, {1228}));
  source->TransfereInfoEntreMots(elidable.get(), false);
  EXPECT_TRUE(elidable->EstDrapeauMorpho2());
}

TEST(Transfert, DetectionsPartageesEtCopiees) {
  std::unique_ptr<Mot> a(Lecture(nullptr, "a", 45));
  std::unique_ptr<Mot> b(Lecture(nullptr, "b", 45));
  b->EnregistreDetectionArbre(std::make_unique<CorrectionCandidateFR>(b.get(), b.get(), nullptr, 7));
  a->AjouteDetectionsDe(b.get());
  ASSERT_EQ(a->Detections(1).size(), 1u);
  EXPECT_EQ(a->Detections(1)[0]->valeur, 7);
  // The first argument names the lists to search. With none named the answer is false, even though
  // the predicate accepts everything.
  EXPECT_FALSE(a->ContientDetectionSelon({}, [](OccurrenceDetection&) { return true; }));
  // The occurrence sits in list 1, so it is found when both lists are searched.
  EXPECT_TRUE(a->ContientDetectionSelon({0, 1}, [](OccurrenceDetection& d) { return d.valeur == 7; }));
}

TEST(Accord, ChangementsDeGenreEtDeNombre) {
  std::unique_ptr<Mot_AvecMorpho> adj(new Mot_AvecMorpho);
  adj->InitialiseAvecMorpho(0, 1, "grand", "grand", 0, essai::NouvelleLexie(nullptr, essai::Forme("grand", 51, 1), 51),
                            1, 1);
  adj->MetsGenreLex(2);
  EXPECT_EQ(adj->DonneGenre(), 2);
  adj->MetsNombreLex(2);
  EXPECT_EQ(adj->DonneNombre(), 2);
  std::unique_ptr<Mot_AvecMorpho> guillemet(new Mot_AvecMorpho);
  guillemet->InitialiseAvecMorpho(0, 1, "«", "«", 0, essai::NouvelleLexie(nullptr, essai::Forme("«", 176, 1), 176), 1,
                                  1);
  // Category 176 does not take part in agreement: the request is ignored and the gender stays 1,
  // where the adjective above changed.
  guillemet->MetsGenreLex(2);
  EXPECT_EQ(guillemet->DonneGenre(), 1);
}

TEST(Accord, NousDeModestie) {
  // Static, so that the lambda given to the reader can use it without a capture and later
  // assignments are seen at the next read.
  static int reglage = 2;
  InstalleLecteurReglagesMots({nullptr, [](const ContextePerso&) { return reglage; }});
  ContextePerso contexte;
  Analex a(&contexte);
  std::unique_ptr<Mot_AvecMorpho> nous(new Mot_AvecMorpho);
  nous->InitialiseAvecMorpho(
      0, 1, "nous", "nous", 0,
      essai::NouvelleLexie(&a, essai::Forme("nous", 109, TableMotsFixes[MotFixeNousPronPers1397].noMot), 109), 3, 2);
  // The saved number starts as plural. With the setting at 2 a semantic singular leaves it alone;
  // with 4 the same call changes it to 1.
  nous->MetsNombreSauve(2);
  nous->MetsNombreSem(1);
  EXPECT_EQ(nous->DonneNombreSauve(), 2);
  reglage = 4;
  nous->MetsNombreSem(1);
  EXPECT_EQ(nous->DonneNombreSauve(), 1);
  // The reader is global to the program. It is put back so that later tests do not depend on this
  // setting.
  InstalleLecteurReglagesMots({});
}

TEST(Accord, VerbeTempsEtModes) {
  std::unique_ptr<Mot_Verbe> v(Lecture<Mot_Verbe>(nullptr, "aime", 151));
  v->MetsMorphoVerbe(2, 1, 4, 0, 1);
  // The verb is in mode 2, and asking for tense 4 also moves it to mode 1: a change of tense may
  // change the mode, so callers should read both again.
  v->ChangeTemps(4);
  EXPECT_EQ(v->DonneTemps(), 4);
  EXPECT_EQ(v->DonneModes(), 1);
  std::unique_ptr<Mot_Verbe> w(Lecture<Mot_Verbe>(nullptr, "aime", 151));
  w->MetsMorphoVerbe(4, 1, 4, 0, 1);
  const std::uint32_t avant = w->DonneDrapeauxMorpho();
  // The verb is in mode 4 only and mode 1 is asked for. The request is refused as a whole, and the
  // comparison of all flags shows that nothing was half applied.
  w->AccordeMorphoVerbe(1, 0, 0, 0);
  EXPECT_EQ(w->DonneDrapeauxMorpho(), avant);
  std::unique_ptr<Mot_Verbe> x(Lecture<Mot_Verbe>(nullptr, "aime", 151));
  x->MetsMorphoVerbe(3, 1, 4, 0, 1);  // indicative or subjunctive present
  // An argument of 0 leaves that feature open. «aimes» is both indicative and subjunctive, so
  // fixing the person must not drop either mode, and 3 stays 3.
  x->AccordeMorphoVerbe(0, 0, 2, 0);  // second person: «aimes»
  EXPECT_EQ(x->DonneModes(), 3);
  // «mangeons», indicative or imperative, first plural: made imperative, it
  // stays first person (the imperative has a first plural).
  std::unique_ptr<Mot_Verbe> nous(Lecture<Mot_Verbe>(nullptr, "mangeons", 151));
  nous->MetsMorphoVerbe(1 | 8, 1, 1, 0, 2);
  nous->AccordeMorphoVerbe(8, 0, 0, 0);
  EXPECT_EQ(nous->DonnePersonnes(), 1);
  std::unique_ptr<Mot_Verbe> tu(Lecture<Mot_Verbe>(nullptr, "mange", 151));
  tu->MetsMorphoVerbe(1 | 8, 1, 1, 0, 1);
  // The imperative has no first person singular, so a singular reading made imperative moves from
  // person 1 to person 2, where the plural above could stay at 1.
  tu->AccordeMorphoVerbe(8, 0, 0, 0);
  EXPECT_EQ(tu->DonnePersonnes(), 2);
}

TEST(Verbe, AuxiliairesEtPersonnes) {
  // Trait 2670 limits the verb to the third person singular: person bit 4 with number 1 is
  // accepted, and changing either one gives false.
  std::unique_ptr<Mot_Verbe> impersonnel(Lecture<Mot_Verbe>(nullptr, "falloir", 151, {2670}));
  EXPECT_TRUE(impersonnel->AFormePersonneNombre(4, 1));
  EXPECT_FALSE(impersonnel->AFormePersonneNombre(4, 2));
  EXPECT_FALSE(impersonnel->AFormePersonneNombre(1, 1));
  std::unique_ptr<Mot_Verbe> monter(
      Lecture<Mot_Verbe>(nullptr, "monter", 151, {2666}, 0, 1, 0, TableMotsFixes[MotFixeMonter].noMot));
  // The out parameter tells that the verb takes both auxiliaries. The last argument then decides
  // which way the returned answer goes: false when it is set, true when it is not. A null pointer
  // is accepted when the caller does not need the detail.
  bool deux = false;
  EXPECT_FALSE(monter->SeConjugueAvecAvoir(&deux, false, true));
  EXPECT_TRUE(deux);
  EXPECT_TRUE(monter->SeConjugueAvecAvoir(nullptr, false, false));
  std::unique_ptr<Mot_Verbe> v4402(Lecture<Mot_Verbe>(nullptr, "x", 151, {4402}));
  // For trait 4402 it is the second argument that turns the answer from true to false.
  EXPECT_FALSE(v4402->SeConjugueAvecAvoir(nullptr, true, false));
  EXPECT_TRUE(v4402->SeConjugueAvecAvoir(nullptr, false, false));
  std::unique_ptr<Mot> nom(Lecture(nullptr, "x", 45));
  // Starts as true so that a reset to false would be noticed: for a reading that is not a verb the
  // answer is false and this value stays as it was.
  bool nonEcrit = true;
  EXPECT_FALSE(nom->SeConjugueAvecAvoir(&nonEcrit, false, false));
  EXPECT_TRUE(nonEcrit);
}

TEST(Verbe, MotsPartenaires) {
  // One list at offset 4: words 10 (8 bytes), 20 (12 bytes), 30 (last).
  std::array<std::uint8_t, 40> table{};
  // Writes a 32-bit value with its lowest byte first, the order in which the table is read.
  auto ecris = [&](std::size_t o, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) table[o + i] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  ecris(4, 10);
  // Bit 30 marks an entry of 12 bytes instead of 8, so the next one starts at 12 + 12 = 24. Bit
  // 29, on the entry at 24, ends the list; without it the reader would go on into the zero bytes
  // that follow.
  ecris(12, 20 | (1u << 30));
  ecris(24, 30 | (1u << 29));
  InstalleTableCoocMots(table);
  auto f = essai::Forme("dire", 151, 1);
  // Attribute 2420 holds the offset of the verb's list in the table, hence 4.
  essai::AjouteAttribut(f, 2420, ValeurTrait::Entier(4));
  std::unique_ptr<Mot_Verbe> v(new Mot_Verbe);
  v->Initialise(0, 1, "dire", "dire", 0, essai::NouvelleLexie(nullptr, f, 151));
  for (std::uint32_t n : {10u, 20u, 30u}) EXPECT_TRUE(v->AMotCoocRelation1(n)) << n;
  // Three ways to miss: before the first word, between two words and past the last one. The last
  // case depends on the end mark.
  for (std::uint32_t n : {5u, 15u, 31u}) EXPECT_FALSE(v->AMotCoocRelation1(n)) << n;
  // Word 10 is in the list for relation 1 only; each relation is looked up on its own.
  EXPECT_FALSE(v->AMotCoocRelation8(10));
  // The installed table is shared by the whole program and this one is local to the test, so it is
  // removed before the array goes out of scope.
  InstalleTableCoocMots({});
}
