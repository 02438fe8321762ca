// Disambiguation rules on hand-laid lattices, where the built dictionary
// cannot give the readings they need: the elided «te», a set-aside participle
// of «commencer» coming back, an adjective weighed by its dictionary entry,
// the firm pronoun «en» and its sentence flag, a proper-noun list item kept
// over its longer readings, a blocked reading before a longer proper noun.
#include <gtest/gtest.h>

#include <string>

#include "analex/premiere_lecture.h"
#include "analex/relais_analyseur_simple.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/traits_lexicaux.h"
#include "mots/fabrique_mots_test.h"
#include "mots/mots_fixes.h"

namespace {

std::int32_t No(NoMotFixe n) { return static_cast<std::int32_t>(TableMotsFixes[n].noMot); }

// «t'» with the elision flag is set aside when no pronoun or verb follows it;
// before a verb it stays, and a «te» without the flag is never looked at.
TEST(PremierePasseTreillis, TeElideSansVerbeEcarte) {
  struct Cas {
    bool elide;
    std::uint16_t categorieSuivant;
    int etat;
  };
  for (const Cas& c : {Cas{true, 45, 2}, Cas{true, 151, 0}, Cas{false, 45, 0}}) {
    essai::Phrase p({"t'", "suite"});
    Mot* te = p.Ajoute<Mot_AvecMorpho>("t'", 108, 0, 1, {}, No(MotFixeTe));
    te->MetsDrapeauMorpho2(c.elide);
    p.Ajoute("t'", 45, 0, 1);  // the safety net would bring back a lone reading
    p.Ajoute("suite", c.categorieSuivant, 1, 2);
    p.analex.MetsEtat(8);
    p.analex.DesambiguiseMotsPremierePasse(nullptr, 0);
    EXPECT_EQ(te->DonneEtat(), c.etat) << c.elide << " " << c.categorieSuivant;
  }
}

// A present participle of «commencer» set aside strongly earlier comes back
// before «par», with origin 0, and the other readings of its span go; one set
// aside weakly stays set aside.
TEST(PremierePasseTreillis, ParticipeDeCommencerReactive) {
  for (int avant : {3, 2}) {
    essai::Phrase p({"commençant", "par"});
    auto* v = p.Ajoute<Mot_Verbe>("commençant", 151, 0, 1, {}, No(MotFixeCommencer));
    v->MetsModes(32);
    v->MetsEtat(avant);
    v->MetsOrigine(3);
    Mot* nom = p.Ajoute("commençant", 45, 0, 1);
    p.Ajoute("par", 4, 1, 2, {}, No(MotFixeParPrep));
    p.analex.MetsEtat(8);
    p.analex.DesambiguiseMotsPremierePasse(nullptr, 0);
    if (avant == 3) {
      EXPECT_EQ(v->DonneEtat(), 0);
      EXPECT_EQ(v->DonneOrigine(), 0);
      EXPECT_EQ(nom->DonneEtat(), 2);
    } else {
      EXPECT_EQ(v->DonneEtat(), 2);
      EXPECT_EQ(nom->DonneEtat(), 0);
    }
  }
}

// An adjective of trait 1103 whose dictionary entry is an adjective weighs
// 80 %; one read as an adjective from an entry of another category keeps its weight.
TEST(PremierePasseTreillis, AdjectifQualifieAffaibli) {
  for (std::uint16_t categorieForme : {std::uint16_t{51}, std::uint16_t{45}}) {
    essai::Phrase p({"pur", "sang"});
    InfoFormeLexie f = essai::Forme("pur", categorieForme, 1000, {1103});
    auto* adjectif = new Mot;
    adjectif->Initialise(0, 1, kdt::ChaineN("pur"), kdt::ChaineN("pur"), 0, essai::NouvelleLexie(&p.analex, f, 51));
    p.analex.InsereLecture(adjectif);
    p.Ajoute("sang", 45, 1, 2);
    p.analex.MetsEtat(8);
    p.analex.DesambiguiseMotsPremierePasse(nullptr, 0);
    EXPECT_EQ(adjectif->DonnePourcentage(), categorieForme == 51 ? 102 : 128) << categorieForme;
  }
}

struct RelaisAvecDrapeaux : RelaisAnalyseurSimple {
  std::uint8_t drapeaux = 0;
  std::uint8_t* DonneDrapeauxLexicaux(ContexteAnalyse*) override { return &drapeaux; }
};

// A firm pronoun «en» sets bit 3 of the sentence flags; the preposition alone does not.
TEST(DeuxiemePasseTreillis, PronomEnMarqueLaPhrase) {
  for (std::uint16_t categorie : {std::uint16_t{146}, std::uint16_t{4}}) {
    essai::Phrase p({"en", "parle"});
    RelaisAvecDrapeaux relais;
    p.analex.MetsAnalyseur(&relais);
    p.Ajoute("en", categorie, 0, 1, {}, No(categorie == 146 ? MotFixeEnPronPers : MotFixeEnPrep));
    p.Ajoute<Mot_Verbe>("parle", 151, 1, 2);
    p.analex.MetsEtat(8);
    p.analex.DesambiguiseMotsDeuxiemePasse(nullptr, 0);
    EXPECT_EQ(relais.drapeaux & 8, categorie == 146 ? 8 : 0) << categorie;
  }
}

// A word that its neighbour's trait-4099 list names keeps only the readings
// of that test at its position, longer ones included: the longer proper noun
// that starts there goes, the short readings of the named form stay.
TEST(PronomsEtDeterminantsTreillis, ElementDeListeGardeSurLesLecturesLongues) {
  for (bool longue : {true, false}) {
    essai::Phrase p({"Rio", "Sierra"});
    Mot* nom = p.Ajoute("Rio", 45, 0, 1);
    Mot* adjectif = p.Ajoute("Rio", 51, 0, 1);
    Mot* autre = p.Ajoute("Ri", 45, 0, 1);
    Mot* propre = longue ? p.Ajoute("Rio Sierra", 68, 0, 2) : nullptr;
    InfoFormeLexie f = essai::Forme("Sierra", 45, 1001);
    essai::AjouteAttribut(f, 4099, ValeurTrait::Texte(kdt::ChaineN("Rio")));
    auto* porteur = new Mot;
    porteur->Initialise(1, 2, kdt::ChaineN("Sierra"), kdt::ChaineN("Sierra"), 0,
                        essai::NouvelleLexie(&p.analex, f, 45));
    p.analex.InsereLecture(porteur);
    p.analex.MetsEtat(8);
    // As the per-position checks run it: with the segment's trait answers.
    const ContenuDesListes contenu(p.analex, 2);
    p.analex.DesambiguisePronomsEtDeterminants(nullptr, 0);
    EXPECT_EQ(nom->DonneEtat(), 0) << longue;
    EXPECT_EQ(adjectif->DonneEtat(), 0) << longue;
    EXPECT_EQ(autre->DonneEtat(), longue ? 2 : 0);
    if (propre) {
      EXPECT_EQ(propre->DonneEtat(), 2);
    }
  }
}

// A reading with blocking lexical traits before a capitalised word, where a
// longer proper noun starts: it goes, and so does the proper-noun reading of
// the next word unless that word is a locution. Without the longer name, or
// before a lower-case word, nothing changes.
TEST(PronomsEtDeterminantsTreillis, LectureBloqueeAvantNomPropreLong) {
  struct Cas {
    const char* suivant;
    bool longue;
    bool ecarte;
  };
  for (const Cas& c : {Cas{"Valjean", true, true}, Cas{"Valjean", false, false}, Cas{"valjean", true, false}}) {
    essai::Phrase p({"Pomme", c.suivant});
    Mot* bloquee = p.Ajoute("Pomme", 45, 0, 1);
    bloquee->MetsTraitsLexicaux(kMasqueTraits33a36, true);
    Mot* nom = p.Ajoute("Pomme", 45, 0, 1);
    if (c.longue) p.Ajoute((std::string("Pomme ") + c.suivant).c_str(), 68, 0, 2);
    Mot* propre = p.Ajoute(c.suivant, 68, 1, 2);
    p.Ajoute(c.suivant, 45, 1, 2);
    p.analex.MetsEtat(8);
    p.analex.DesambiguisePronomsEtDeterminants(nullptr, 0);
    EXPECT_EQ(bloquee->DonneEtat(), c.ecarte ? 2 : 0) << c.suivant << c.longue;
    EXPECT_EQ(propre->DonneEtat(), c.ecarte ? 2 : 0) << c.suivant << c.longue;
    EXPECT_EQ(nom->DonneEtat(), 0) << c.suivant << c.longue;
  }
}

// A third-person present verb with trait 2681 before a hyphen-joined noun:
// the other readings of both spans become doubtful, the verb gets marks 42
// and 6 and the call for the position ends. A pronoun reading at the noun's
// start keeps everything as it was.
TEST(ReglesAvantDeuxiemePasseTreillis, VerbeAvantNomJointFinitLAppel) {
  for (bool pronom : {false, true}) {
    essai::Phrase p({"porte", "clés", "x"});
    auto* verbe = p.Ajoute<Mot_Verbe>("porte", 151, 0, 1, {2681});
    verbe->MetsNombre(1);
    verbe->MetsPersonnes(4);
    verbe->MetsTemps(1);
    verbe->MetsModes(1);
    Mot* adverbe = p.Ajoute("porte", 35, 0, 1);
    auto* nom = p.Ajoute<Mot_AvecMorpho>("clés", 45, 1, 2);
    nom->MetsDrapeauMorpho4(true);
    Mot* autre = p.Ajoute<Mot_Verbe>("clés", 151, 1, 2);
    if (pronom) p.Ajoute("clés", 113, 1, 2);
    p.analex.MetsEtat(8);
    EXPECT_EQ(p.analex.AppliqueReglesAvantDeuxiemePasse(0), pronom);
    EXPECT_EQ(verbe->DonneEtat(), 0);
    EXPECT_EQ(nom->DonneEtat(), 0);
    EXPECT_EQ(adverbe->DonneEtat(), pronom ? 0 : 3) << pronom;
    EXPECT_EQ(autre->DonneEtat(), pronom ? 0 : 3) << pronom;
    EXPECT_EQ(verbe->ATraitSyntaxique(42) && verbe->ATraitSyntaxique(6), !pronom);
  }
}

// An imperfect subjunctive: doubtful beside a sure present or past reading
// of its form; a first-person plural one over a noun is set aside at the
// sentence start and weighs 60 % elsewhere.
TEST(ReglesAvantDeuxiemePasseTreillis, SubjonctifImparfait) {
  auto subjonctif = [](essai::Phrase& p, int debut, std::uint32_t personnes, std::uint32_t nombre) {
    auto* v = p.Ajoute<Mot_Verbe>("fussions", 151, debut, debut + 1);
    v->MetsModes(2);
    v->MetsTemps(2);
    v->MetsPersonnes(personnes);
    v->MetsNombre(static_cast<std::uint8_t>(nombre));
    return v;
  };
  {
    essai::Phrase p({"fut", "x"});
    Mot* x = subjonctif(p, 0, 4, 1);
    auto* passe = p.Ajoute<Mot_Verbe>("fut", 151, 0, 1);
    passe->MetsModes(1);
    passe->MetsTemps(1);
    p.analex.MetsEtat(8);
    p.analex.AppliqueReglesAvantDeuxiemePasse(0);
    EXPECT_EQ(x->DonneEtat(), 3);
    EXPECT_EQ(passe->DonneEtat(), 0);
  }
  for (int debut : {0, 1}) {
    essai::Phrase p({"a", "fussions", "x"});
    Mot* x = subjonctif(p, debut, 1, 2);
    p.Ajoute("fussions", 45, debut, debut + 1);
    if (debut) p.Ajoute("a", 45, 0, 1);
    p.analex.MetsEtat(8);
    p.analex.AppliqueReglesAvantDeuxiemePasse(debut);
    EXPECT_EQ(x->DonneEtat(), debut ? 0 : 2) << debut;
    EXPECT_EQ(x->DonnePourcentage(), debut ? 128 * 60 / 100 : 128) << debut;
  }
}

// «laisser» before a respelt infinitive that is also a participle: with
// trait 3608 only the verb readings of the infinitive's span stay. The
// infinitive is a respelling, so the search for it takes in respellings.
TEST(ReglesAvantDeuxiemePasseTreillis, LaisserAvantInfinitif) {
  for (bool trait3608 : {true, false}) {
    essai::Phrase p({"laissé", "tombé"});
    p.Ajoute<Mot_Verbe>("laisser", 205, 0, 1, {}, No(MotFixeLaisser));
    auto* infinitif = p.Ajoute<Mot_Verbe>(
        "tomber", 151, 1, 2,
        trait3608 ? std::initializer_list<std::uint16_t>{3608} : std::initializer_list<std::uint16_t>{});
    infinitif->MetsModes(16);
    infinitif->MetsOrigine(3);
    Mot* participe = p.Ajoute<Mot_Verbe>("tombé", 208, 1, 2);
    Mot* nom = p.Ajoute("tombé", 45, 1, 2);
    p.analex.MetsEtat(8);
    p.analex.AppliqueReglesAvantDeuxiemePasse(0);
    EXPECT_EQ(nom->DonneEtat(), trait3608 ? 2 : 0) << trait3608;
    EXPECT_EQ(infinitif->DonneEtat(), 0);
    EXPECT_EQ(participe->DonneEtat(), trait3608 ? 2 : 0);
  }
}

}  // namespace
