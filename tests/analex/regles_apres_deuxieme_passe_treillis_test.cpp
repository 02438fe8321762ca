// The position rules run after the second pass, on hand-laid lattices that
// give a word the trait, flag or rival the rule reads (the built dictionary
// has few or none of them): the reading set aside, made doubtful, weighed
// down or brought back to full weight, and the one left as it was.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analex/regles_positions.h"
#include "constantes/table_mots_fixes.h"
#include "mots/lectures_essai.h"

namespace {

using essai::Lu;

constexpr std::uint32_t kMorpho2 = 0x4, kMorpho4 = 0x10;

// The whole set of rules at one position, as the per-position check runs it.
void Applique(essai::Lectures& l, int position) {
  l.DonneAnalex().MetsEtat(8);
  l.DonneAnalex().AppliqueReglesApresDeuxiemePasse(nullptr, position);
}

// A word swallowed by a longer reading of its start, before a hyphen-joined
// word: a hyphenated long reading makes the unhyphenated readings doubtful; a
// plain one what is neither a verb nor of trait 991; a locution ending with
// the joined word what is not a locution; an unsound or excluded one changes
// nothing.
TEST(ReglesApresDeuxiemePasseTreillis, MotAvaleParUneLectureLongue) {
  struct Cas {
    const char* formeLongue;
    std::uint8_t pourcentageLongue;
    std::uint16_t categorieAvalee;
    int etat;
    bool exclue = false;  // the long reading's lexeme is excluded
  };
  for (const Cas& c :
       {Cas{"porte-clés", 128, 45, 3}, Cas{"porteclés", 128, 45, 3}, Cas{"porteclés", 128, 151, 0},
        Cas{"porte clés", 128, 151, 3}, Cas{"porte-clés", 70, 45, 0}, Cas{"porte-clés", 128, 45, 0, true}}) {
    essai::Lectures l({"porte", "clés"});
    Mot* avale = l.Ajoute({.categorie = c.categorieAvalee, .forme = "porte"});
    Mot* longue = l.Ajoute({.categorie = 45,
                            .longueur = 2,
                            .pourcentage = c.pourcentageLongue,
                            .texte = "porte clés",
                            .forme = c.formeLongue});
    if (c.exclue) longue->DonneLexie()->MetsDrapeau(3, true);
    l.Ajoute({.categorie = 45, .position = 1, .morpho = kMorpho4});
    regles_positions::MotsAvales(l.DonneAnalex(), l.DonneAnalex().LecturesParDebut(1));
    EXPECT_EQ(avale->DonneEtat(), c.etat) << c.formeLongue << " " << c.categorieAvalee;
    EXPECT_EQ(longue->DonneEtat(), 0);
  }
}

// A first-person verb that a participle also reads: before a joined «je» the
// verb stays and the participle goes; elsewhere the verb goes. A presumed
// participle gives no anchor.
TEST(ReglesApresDeuxiemePasseTreillis, PremierePersonneEtParticipe) {
  struct Cas {
    bool je;
    int origineParticipe;
    int etatVerbe, etatParticipe;
  };
  for (const Cas& c : {Cas{true, 0, 0, 2}, Cas{false, 0, 2, 0}, Cas{false, 1, 0, 0}}) {
    essai::Lectures l({"aimé", c.je ? "je" : "donc"});
    Mot* verbe = l.Ajoute(
        {.categorie = 151, .nombre = 1, .modes = 1, .temps = 1, .personnes = 1, .morpho = kMorpho2, .forme = "aimer"});
    Mot* participe = l.Ajoute({.categorie = 205, .origine = c.origineParticipe, .forme = "aimer"});
    if (c.je)
      l.Ajoute({.categorie = 113, .position = 1, .fixe = MotFixeJe, .morpho = kMorpho4});
    else
      l.Ajoute({.categorie = 35, .position = 1});
    regles_positions::LaUnUneEtPremierePersonne(
        l.DonneAnalex(), l.DonneAnalex().LecturesParDebut(0),
        EmpreintePosition(l.DonneAnalex(), l.DonneAnalex().LecturesParDebut(0)));
    EXPECT_EQ(verbe->DonneEtat(), c.etatVerbe) << c.je << c.origineParticipe;
    EXPECT_EQ(participe->DonneEtat(), c.etatParticipe) << c.je << c.origineParticipe;
  }
}

// A simple past proposed by the conjugation (origin 1, not of the first
// group) goes after the auxiliary «avoir»; after another word, or when it is
// a dictionary form, it stays.
TEST(ReglesApresDeuxiemePasseTreillis, PasseSimpleApresAvoir) {
  struct Cas {
    bool avoir;
    int origine;
    int etat;
  };
  for (const Cas& c : {Cas{true, 1, 2}, Cas{false, 1, 0}, Cas{true, 0, 0}}) {
    essai::Lectures l({"a", "prit"});
    if (c.avoir)
      l.Ajoute({.categorie = 206, .fixe = MotFixeAvoir, .forme = "avoir"});
    else
      l.Ajoute({.categorie = 45});
    Mot* passe = l.Ajoute({.categorie = 151,
                           .position = 1,
                           .nombre = 1,
                           .modes = 1,
                           .temps = 8,
                           .personnes = 4,
                           .origine = c.origine,
                           .forme = "prendre"});
    Mot* participe = l.Ajoute({.categorie = 205, .position = 1, .origine = 1, .texte = "pris", .forme = "prendre"});
    regles_positions::ParticipeApresAvoir(l.DonneAnalex(), l.DonneAnalex().LecturesParDebut(1));
    EXPECT_EQ(passe->DonneEtat(), c.etat) << c.avoir << c.origine;
    EXPECT_EQ(participe->DonneEtat(), 0);
  }
}

// A second-person plural verb of form code 6 goes after a word of trait 2042;
// without that word, or with another form code, it stays.
TEST(ReglesApresDeuxiemePasseTreillis, VerbePlurielApresTrait2042) {
  struct Cas {
    bool trait2042;
    int code;
    int etat;
  };
  for (const Cas& c : {Cas{true, 6, 2}, Cas{false, 6, 0}, Cas{true, 9, 0}}) {
    essai::Lectures l({"mot", "aimiez"});
    l.Ajoute(
        {.categorie = 45, .traits = c.trait2042 ? std::vector<std::uint16_t>{2042} : std::vector<std::uint16_t>{}});
    Mot* verbe = l.Ajoute(
        {.categorie = 151, .position = 1, .nombre = 2, .modes = 1, .temps = 1, .personnes = 2, .forme = "aimer"});
    verbe->MetsCodeFormeVerbale(c.code);
    Mot* nom = l.Ajoute({.categorie = 45, .position = 1});
    Applique(l, 1);
    EXPECT_EQ(verbe->DonneEtat(), c.etat) << c.trait2042 << " " << c.code;
    EXPECT_EQ(nom->DonneEtat(), 0);
  }
}

// A joined verb with a rival form weighs 40 % unless it is the auxiliary
// «être»; a first-group infinitive after «à» beside a noun reading comes back
// to full weight, not after «de», nor with a usage mark, nor of another group.
TEST(ReglesApresDeuxiemePasseTreillis, VerbesPeses) {
  for (bool etre : {false, true}) {
    essai::Lectures l({"est", "ce"});
    Mot* verbe = etre ? l.Ajoute({.categorie = 206, .fixe = MotFixeEtreV, .morpho = kMorpho4, .forme = "être"})
                      : l.Ajoute({.categorie = 151, .morpho = kMorpho4, .forme = "porter"});
    l.Ajoute({.categorie = 45});
    regles_positions::AuxiliairesAccoles(l.DonneAnalex(), l.DonneAnalex().LecturesParDebut(0),
                                         EmpreintePosition(l.DonneAnalex(), l.DonneAnalex().LecturesParDebut(0)));
    EXPECT_EQ(verbe->DonnePourcentage(), etre ? 128 : 128 * 40 / 100) << etre;
  }
  struct Cas {
    std::uint16_t categoriePreposition;
    const char* infinitif;
    bool marque;
    int pourcentage;
  };
  for (const Cas& c : {Cas{5, "manger", false, 128}, Cas{6, "manger", false, 64}, Cas{5, "manger", true, 64},
                       Cas{5, "finir", false, 64}}) {
    essai::Lectures l({"à", "manger"});
    l.Ajoute({.categorie = c.categoriePreposition});
    l.Ajoute({.categorie = 45, .position = 1});
    Mot* infinitif = l.Ajoute({.categorie = 151,
                               .position = 1,
                               .traits = c.marque ? std::vector<std::uint16_t>{105} : std::vector<std::uint16_t>{},
                               .modes = 16,
                               .pourcentage = 64,
                               .forme = c.infinitif});
    regles_positions::VerbeApresNom(l.DonneAnalex(), l.DonneAnalex().LecturesParDebut(1),
                                    EmpreintePosition(l.DonneAnalex(), l.DonneAnalex().LecturesParDebut(1)));
    EXPECT_EQ(infinitif->DonnePourcentage(), c.pourcentage) << c.categoriePreposition << c.infinitif << c.marque;
  }
}

// Readings brought back to full weight: one of trait 3560 before a pronoun
// 120 or 121, and an abbreviated unit after a number unless a time reading
// covers it.
TEST(ReglesApresDeuxiemePasseTreillis, PourcentageRetabli) {
  for (std::uint16_t suivant : {120, 45}) {
    essai::Lectures l({"voici", "le"});
    Mot* x = l.Ajoute({.categorie = 35, .traits = {3560}, .pourcentage = 64});
    l.Ajoute({.categorie = suivant, .position = 1});
    Applique(l, 0);
    EXPECT_EQ(x->DonnePourcentage(), suivant == 120 ? 128 : 64) << suivant;
  }
  struct Cas {
    std::uint16_t avant;
    bool heure;
    int pourcentage;
  };
  for (const Cas& c : {Cas{69, false, 128}, Cas{45, false, 64}, Cas{69, true, 64}}) {
    essai::Lectures l({"3", "h"});
    l.Ajoute({.categorie = c.avant});
    if (c.heure) l.Ajoute({.categorie = 90, .longueur = 2, .texte = "3 h"});
    Mot* unite = l.Ajoute({.categorie = 45, .position = 1, .traits = {337}, .infos = {1703}, .pourcentage = 64});
    Applique(l, 1);
    EXPECT_EQ(unite->DonnePourcentage(), c.pourcentage) << c.avant << c.heure;
  }
}

// A preposition 14 of trait 3493 before «de»: doubtful when a probable noun
// follows, else its other readings weigh half.
TEST(ReglesApresDeuxiemePasseTreillis, Preposition14AvantDe) {
  for (bool nom : {true, false}) {
    essai::Lectures l({"lors", "de", "x"});
    Mot* preposition = l.Ajoute({.categorie = 14, .traits = {3493}});
    Mot* adverbe = l.Ajoute({.categorie = 35});
    l.Ajoute({.categorie = 6, .position = 1});
    l.Ajoute({.categorie = static_cast<std::uint16_t>(nom ? 45 : 151), .position = 2});
    Applique(l, 0);
    EXPECT_EQ(preposition->DonneEtat(), nom ? 3 : 0) << nom;
    EXPECT_EQ(adverbe->DonneEtat(), 0) << nom;
    EXPECT_EQ(adverbe->DonnePourcentage(), nom ? 128 : 64) << nom;
  }
}

// «CET» after a time word loses its determiner reading as doubtful; between
// parentheses it needs no time word and the determiner is set aside; alone,
// the abbreviation weighs half and the determiner stays.
TEST(ReglesApresDeuxiemePasseTreillis, AbreviationDeFuseau) {
  struct Cas {
    std::vector<const char*> jetons;
    std::uint16_t avant;
    int etatDeterminant, pourcentageAbreviation;
  };
  for (const Cas& c :
       {Cas{{"10h", "CET"}, 90, 3, 128}, Cas{{"(", "CET", ")"}, 179, 2, 128}, Cas{{"lui", "CET"}, 45, 0, 64}}) {
    std::unique_ptr<essai::Lectures> l =
        c.jetons.size() == 2
            ? std::make_unique<essai::Lectures>(std::initializer_list<const char*>{c.jetons[0], c.jetons[1]})
            : std::make_unique<essai::Lectures>(
                  std::initializer_list<const char*>{c.jetons[0], c.jetons[1], c.jetons[2]});
    l->Ajoute({.categorie = c.avant});
    Mot* abreviation = l->Ajoute({.categorie = 45, .position = 1, .traits = {337, 1378}});
    Mot* determinant = l->Ajoute({.categorie = 53, .position = 1, .traits = {1068}});
    if (c.jetons.size() == 3) l->Ajoute({.categorie = 179, .position = 2});
    Applique(*l, 1);
    EXPECT_EQ(determinant->DonneEtat(), c.etatDeterminant) << c.jetons[0];
    EXPECT_EQ(abreviation->DonneEtat(), 0) << c.jetons[0];
    EXPECT_EQ(abreviation->DonnePourcentage(), c.pourcentageAbreviation) << c.jetons[0];
  }
}

// A noun after a determiner of the other gender gives way only when a reading
// of the determiner's gender (a twin already taken out, state 1) shares its
// start; the position is not left bare: alone beside the twin, it stays; a
// noun whose gender varies by region is left alone.
TEST(ReglesApresDeuxiemePasseTreillis, GenreDuNomSelonLeDeterminant) {
  struct Cas {
    std::uint8_t genreDeterminant;
    bool jumeau, verbe;  // the twin; an active verb reading of the noun's span
    int etat;
    bool trait2028 = false;  // the noun's gender varies by region
  };
  for (const Cas& c : {Cas{1, true, true, 2}, Cas{1, false, true, 0}, Cas{2, true, true, 0}, Cas{3, true, true, 0},
                       Cas{1, true, false, 0}, Cas{1, true, true, 0, true}}) {
    essai::Lectures l({"le", "porte"});
    l.Ajoute({.categorie = 53, .genre = c.genreDeterminant});
    Mot* feminin = l.Ajoute({.categorie = 45,
                             .position = 1,
                             .traits = c.trait2028 ? std::vector<std::uint16_t>{2028} : std::vector<std::uint16_t>{},
                             .genre = 2});
    Mot* jumeau = c.jumeau ? l.Ajoute({.categorie = 45, .position = 1, .genre = 1}) : nullptr;
    if (jumeau) jumeau->MetsEtat(1);
    Mot* verbe = c.verbe ? l.Ajoute({.categorie = 151, .position = 1, .modes = 1, .forme = "porter"}) : nullptr;
    regles_positions::GenreDuNomEtDuDeterminant(
        l.DonneAnalex(), l.DonneAnalex().LecturesParDebut(1),
        EmpreintePosition(l.DonneAnalex(), l.DonneAnalex().LecturesParDebut(1)));
    EXPECT_EQ(feminin->DonneEtat(), c.etat) << int(c.genreDeterminant) << c.jumeau << c.verbe;
    if (jumeau) {
      EXPECT_EQ(jumeau->DonneEtat(), 1);
    }
    if (verbe) {
      EXPECT_EQ(verbe->DonneEtat(), 0);
    }
  }
}

// The personal pronouns handed to the subject-and-clitic pass: the readings
// of the verb after them that are not verbs go, as doubtful after «y» and
// «te»; a joined object pronoun before «y» keeps only its pronoun reading.
TEST(ReglesApresDeuxiemePasseTreillis, PronomsPersonnels) {
  struct Cas {
    Lu pronom;
    int etatNom;
  };
  const Cas cas[] = {
      {{.categorie = 150, .fixe = MotFixeYPronPers459}, 3},
      {{.categorie = 108, .fixe = MotFixeTe}, 3},
      {{.categorie = 108, .fixe = MotFixeMe}, 2},
      {{.categorie = 108, .fixe = MotFixeMe, .personnes = 1, .morpho = kMorpho2}, 2},
      {{.categorie = 108, .fixe = MotFixeSe, .personnes = 4, .morpho = kMorpho2}, 2},
  };
  for (const Cas& c : cas) {
    essai::Lectures l({"y", "porte"});
    l.Ajoute(c.pronom);
    l.Ajoute({.categorie = 151, .position = 1, .modes = 1, .temps = 1, .forme = "porter"});
    Mot* nom = l.Ajoute({.categorie = 45, .position = 1});
    Applique(l, 0);
    EXPECT_EQ(nom->DonneEtat(), c.etatNom) << c.pronom.categorie << " " << c.pronom.fixe;
  }
  essai::Lectures l({"m'", "y"});
  l.Ajoute({.categorie = 108, .fixe = MotFixeMe, .personnes = 1, .morpho = kMorpho2 | kMorpho4});
  Mot* y = l.Ajoute({.categorie = 150, .position = 1, .fixe = MotFixeYPronPers459, .pourcentage = 64});
  Mot* nom = l.Ajoute({.categorie = 45, .position = 1});
  Applique(l, 0);
  EXPECT_EQ(nom->DonneEtat(), 2);
  EXPECT_EQ(y->DonneEtat(), 0);
  EXPECT_EQ(y->DonnePourcentage(), 128);
}

// The verb and participle readings of «avoir» get marks 3 and 0; its noun
// reading does not.
TEST(ReglesApresDeuxiemePasseTreillis, FormesDAvoirMarquees) {
  essai::Lectures l({"a", "x"});
  Mot* verbe = l.Ajoute({.categorie = 151, .fixe = MotFixeAvoir, .modes = 1, .temps = 1, .forme = "avoir"});
  Mot* nom = l.Ajoute({.categorie = 45});
  l.Ajoute({.categorie = 35, .position = 1});
  Applique(l, 0);
  EXPECT_TRUE(verbe->ATraitSyntaxique(3) && verbe->ATraitSyntaxique(0));
  EXPECT_FALSE(nom->ATraitSyntaxique(3) || nom->ATraitSyntaxique(0));
}

// An infinitive with no personal pronoun near it gets mark 3 from the
// neighbourhood pass; after «sans» it is left unmarked.
TEST(ReglesApresDeuxiemePasseTreillis, InfinitifSelonLeVoisinage) {
  for (bool sans : {false, true}) {
    essai::Lectures l({"sans", "manger"});
    if (sans)
      l.Ajoute({.categorie = 4, .fixe = MotFixeSansPrep});
    else
      l.Ajoute({.categorie = 45});
    Mot* infinitif = l.Ajoute({.categorie = 151, .position = 1, .modes = 16, .forme = "manger"});
    Mot* nom = l.Ajoute({.categorie = 45, .position = 1});
    Applique(l, 1);
    EXPECT_EQ(infinitif->ATraitSyntaxique(3), !sans) << sans;
    EXPECT_FALSE(nom->ATraitSyntaxique(3));
  }
}

// A joined verb goes when a noun shares its span (not after a prefix), or,
// without the noun, when a joined relative pronoun follows it.
TEST(ReglesApresDeuxiemePasseTreillis, VerbeJointLuCommeNom) {
  struct Cas {
    std::uint16_t avant;
    std::uint16_t rival;  // the other reading of the verb's span
    bool relatif;
    int etat;
  };
  for (const Cas& c : {Cas{45, 45, false, 2}, Cas{2, 45, false, 0}, Cas{45, 51, true, 2}, Cas{45, 51, false, 0}}) {
    essai::Lectures l({"porte", "monnaie", "qui"});
    l.Ajoute({.categorie = c.avant});
    Mot* verbe =
        l.Ajoute({.categorie = 151, .position = 1, .modes = 1, .temps = 1, .morpho = kMorpho4, .forme = "monnayer"});
    Mot* rival = l.Ajoute({.categorie = c.rival, .position = 1});
    l.Ajoute({.categorie = static_cast<std::uint16_t>(c.relatif ? 126 : 45),
              .position = 2,
              .morpho = c.relatif ? kMorpho4 : 0});
    Applique(l, 1);
    EXPECT_EQ(verbe->DonneEtat(), c.etat) << c.avant << " " << c.rival << c.relatif;
    EXPECT_EQ(rival->DonneEtat(), 0);
  }
}

// A presumed verb that is also a noun, before a joined probable noun: the
// verb goes, unless it has trait 991 and is a third-person indicative.
TEST(ReglesApresDeuxiemePasseTreillis, VerbePresumeAvantNomProbable) {
  struct Cas {
    bool trait991;
    std::uint8_t modes, personnes;
    int etat;
  };
  for (const Cas& c : {Cas{false, 1, 4, 2}, Cas{true, 1, 4, 0}, Cas{true, 2, 1, 2}}) {
    essai::Lectures l({"ferme", "porte"});
    Mot* verbe = l.Ajoute({.categorie = 151,
                           .traits = c.trait991 ? std::vector<std::uint16_t>{991} : std::vector<std::uint16_t>{},
                           .modes = c.modes,
                           .personnes = c.personnes,
                           .origine = 1,
                           .forme = "fermer"});
    Mot* nom = l.Ajoute({.categorie = 45});
    l.Ajoute({.categorie = 45, .position = 1, .morpho = kMorpho4});
    regles_positions::VerbeAvantNomProbable(l.DonneAnalex(), l.DonneAnalex().LecturesParDebut(1),
                                            EmpreintePosition(l.DonneAnalex(), l.DonneAnalex().LecturesParDebut(1)));
    EXPECT_EQ(verbe->DonneEtat(), c.etat) << c.trait991 << int(c.modes);
    EXPECT_EQ(nom->DonneEtat(), 0);
  }
}

// The same through the rules of the position: the joined noun lets the rule
// run, and a noun not joined leaves the verb.
TEST(ReglesApresDeuxiemePasseTreillis, VerbePresumeAvantNomProbableParLesRegles) {
  for (bool jointe : {true, false}) {
    essai::Lectures l({"ferme", "porte"});
    Mot* verbe = l.Ajoute({.categorie = 151, .modes = 1, .personnes = 4, .origine = 1, .forme = "fermer"});
    l.Ajoute({.categorie = 45});
    l.Ajoute({.categorie = 45, .position = 1, .morpho = jointe ? kMorpho4 : 0u});
    Applique(l, 1);
    EXPECT_EQ(verbe->DonneEtat(), jointe ? 2 : 0) << jointe;
  }
}

// An infinitive that is also a singular noun, after «de» and a word of trait
// 2532: its noun reading weighs 75 %.
TEST(ReglesApresDeuxiemePasseTreillis, InfinitifApresDeEtTrait2532) {
  for (bool trait2532 : {true, false}) {
    essai::Lectures l({"envie", "de", "rire"});
    l.Ajoute({.categorie = 45, .traits = trait2532 ? std::vector<std::uint16_t>{2532} : std::vector<std::uint16_t>{}});
    l.Ajoute({.categorie = 6, .position = 1});
    Mot* infinitif = l.Ajoute({.categorie = 151, .position = 2, .modes = 16, .forme = "rire"});
    Mot* nom = l.Ajoute({.categorie = 45, .position = 2, .nombre = 1});
    regles_positions::InfinitifApresDe(l.DonneAnalex(), l.DonneAnalex().LecturesParDebut(2),
                                       EmpreintePosition(l.DonneAnalex(), l.DonneAnalex().LecturesParDebut(2)));
    EXPECT_EQ(nom->DonnePourcentage(), trait2532 ? 128 * 75 / 100 : 128) << trait2532;
    EXPECT_EQ(infinitif->DonnePourcentage(), 128);
  }
}

// A lower-case adjective with inflection information 1641 after an agreeing
// probable noun of trait 1110: the noun readings of its span go; a gender
// varying by region agrees with either.
TEST(ReglesApresDeuxiemePasseTreillis, AdjectifApresNomTrait1110) {
  struct Cas {
    std::uint8_t genre;
    bool trait2028;  // the adjective's gender varies: it agrees whatever the masks
    int etatNom;
  };
  for (const Cas& c : {Cas{1, false, 2}, Cas{2, false, 0}, Cas{2, true, 2}}) {
    essai::Lectures l({"Paris", "gourmand"});
    l.Ajoute({.categorie = 45, .traits = {1110}, .genre = 1});
    Mot* adjectif = l.Ajoute({.categorie = 51, .position = 1,
                              .traits = c.trait2028 ? std::vector<std::uint16_t>{2028} : std::vector<std::uint16_t>{},
                              .infos = {1641}, .genre = c.genre});
    Mot* nom = l.Ajoute({.categorie = 45, .position = 1, .genre = c.genre});
    Applique(l, 1);
    EXPECT_EQ(nom->DonneEtat(), c.etatNom) << int(c.genre) << c.trait2028;
    EXPECT_EQ(adjectif->DonneEtat(), 0);
  }
}

// Where the third-person verb before a joined noun ends the per-position
// call, none of these rules runs: the verb gets no mark from the
// neighbourhood pass; with a pronoun reading at the noun's start the call
// goes on and it does.
TEST(ReglesApresDeuxiemePasseTreillis, AucuneRegleApresLeVerbeAvantNomJoint) {
  for (bool pronom : {false, true}) {
    essai::Lectures l({"porte", "clés", "x"});
    Mot* verbe = l.Ajoute(
        {.categorie = 151, .traits = {2681}, .nombre = 1, .modes = 1, .temps = 1, .personnes = 4, .forme = "porter"});
    l.Ajoute({.categorie = 35});
    l.Ajoute({.categorie = 45, .position = 1, .morpho = kMorpho4});
    if (pronom) l.Ajoute({.categorie = 113, .position = 1});
    l.Ajoute({.categorie = 45, .position = 2});
    l.DonneAnalex().MetsEtat(8);
    l.DonneAnalex().VerifieMotsAPosition(nullptr, 0);
    EXPECT_EQ(verbe->ATraitSyntaxique(42), !pronom) << pronom;
    EXPECT_EQ(verbe->ATraitSyntaxique(3), pronom) << pronom;
  }
}

}  // namespace
