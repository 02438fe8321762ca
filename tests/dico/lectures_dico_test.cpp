// Readings that the dictionary makes of its forms for the lexical analyser.
#include <gtest/gtest.h>

#include <memory>

#include "analex/analex.h"
#include "analex/lectures_dico.h"
#include "dico/formes/info_forme_dico_francais.h"
#include "mots/lexie.h"
#include "mots/morphologie.h"
#include "mots/mot.h"
#include "constantes/table_mots_fixes.h"
#include "verbule/contexte_perso.h"

namespace {

using rdico::InfoFormeDicoFrancais;

std::shared_ptr<InfoFormeDicoFrancais> Forme(const char* forme, std::uint16_t categ, const char* lemme = nullptr,
                                             std::vector<std::uint8_t> flexions = {}) {
  auto f = std::make_shared<InfoFormeDicoFrancais>();
  f->Forme = kdt::ChaineN(forme);
  // Without a lemma the form is its own lemma.
  f->FormeCanonique = kdt::ChaineN(lemme ? lemme : forme);
  f->InfoMot->NoCateg = categ;
  f->InfoMot->IdentDico = rdico::kIdentDicoPlumeralFR;
  f->NoMot = 300;
  // The two low bits stand for the two spelling systems and come out as bits 28 and 29 of the
  // reading's flags.
  f->Info = 0x3;
  for (std::size_t i = 0; i < flexions.size(); ++i) f->NosFlexions[i].NoFlexion = flexions[i];
  return f;
}

class LecturesDico : public ::testing::Test {
 protected:
  std::unique_ptr<Mot> Lis(const std::shared_ptr<InfoFormeDicoFrancais>& f, const char* texte) {
    // The function returns a raw pointer that the caller must free; the unique pointer takes it
    // over, and a refused reading becomes an empty one.
    return std::unique_ptr<Mot>(rdico::CreeMotPourInfoFormeDico(f->Forme, kdt::ChaineN(texte), f->FormeCanonique, 0, 1,
                                                                &analex, f, kdt::ChaineN(texte)));
  }
  ContextePerso contexte;
  // Built on the address of contexte, so it must be declared after it: it is then created later
  // and destroyed earlier.
  Analex analex{&contexte};
};

TEST_F(LecturesDico, GenreDeLectureSelonLaCategorie) {
  auto nom = Lis(Forme("chattes", 45, "chat", {20}), "chattes");
  // The category decides the class of the reading: 45 gives one with morphology, 151 a verb, and
  // 35 neither of them.
  ASSERT_NE(dynamic_cast<Mot_AvecMorpho*>(nom.get()), nullptr);
  EXPECT_EQ(nom->DonneGenre(), kFeminin);
  EXPECT_EQ(nom->DonneNombre(), kPluriel);
  EXPECT_NE(dynamic_cast<LexieMorpho*>(nom->DonneLexie()), nullptr);
  auto verbe = Lis(Forme("mangent", 151, "manger", {26}), "mangent");
  ASSERT_NE(dynamic_cast<Mot_Verbe*>(verbe.get()), nullptr);
  EXPECT_EQ(verbe->DonnePersonnes(), kPersonne3);
  auto adverbe = Lis(Forme("vite", 35), "vite");
  ASSERT_NE(adverbe, nullptr);
  EXPECT_EQ(dynamic_cast<Mot_AvecMorpho*>(adverbe.get()), nullptr);
  EXPECT_EQ(dynamic_cast<Mot_Verbe*>(adverbe.get()), nullptr);
  EXPECT_EQ(adverbe->DonneNoMot(), 300);
  // Both spelling systems: both flags of the reading.
  EXPECT_EQ(adverbe->DonneDrapeauxMorpho() & (3u << 28), 3u << 28);
}

TEST_F(LecturesDico, FormeAffixeeLueSansSesAffixes) {
  auto f = Forme("archimillionnaire", 45);
  // This bit marks the form as affixed. The prefix length 5 covers "archi", which leaves
  // "millionnaire".
  f->Info |= 0x20;
  f->InfoMot->LongueurPrefixe = 5;
  f->InfoMot->LongueurSuffixe = 0;
  EXPECT_EQ(Lis(f, "millionnaire")->DonneChaine().PreteUTF8(), "millionnaire");
  // The word has 17 letters, so a prefix of 40 cannot be cut off.
  f->InfoMot->LongueurPrefixe = 40;  // damaged lengths: the spelling stays
  EXPECT_EQ(Lis(f, "x")->DonneChaine().PreteUTF8(), "archimillionnaire");
}

TEST_F(LecturesDico, EtOu) {
  // The conjunction is refused when the text has "où" in place of "ou", with the slash or with
  // blanks; "où" as a form of its own is accepted below.
  EXPECT_EQ(Lis(Forme("et/ou", 10), "et où"), nullptr);
  EXPECT_EQ(Lis(Forme("et ou", 10), "et  où"), nullptr);
  EXPECT_NE(Lis(Forme("et ou", 10), "et ou"), nullptr);
  EXPECT_NE(Lis(Forme("où", 10), "où"), nullptr);
  // A null form gives no reading.
  EXPECT_EQ(rdico::CreeMotPourInfoFormeDico({}, {}, {}, 0, 1, &analex, nullptr, {}), nullptr);
}

TEST_F(LecturesDico, GentileEnMajusculeEtEcarts) {
  auto adjectif = Forme("parisien", 51);
  adjectif->InfoMot->Info |= 1u << 22;
  auto a = Lis(adjectif, "Parisien");
  ASSERT_NE(a, nullptr);
  // Integer arithmetic: 128 * 90 / 100 is 115. The adjective takes a lower-case initial, so the
  // capital in the text costs it a tenth of the full score.
  EXPECT_EQ(a->DonnePourcentage(), 128 * 90 / 100);
  EXPECT_TRUE(a->ADrapeauLexie7() && a->ADrapeauLexie4());
  EXPECT_TRUE(a->ATraitsMasque(kMasqueTrait25));  // case only
  EXPECT_FALSE(a->ATraitLexical42());
  auto nom = Forme("Parisien", 45);
  nom->InfoMot->Info |= 1u << 22;
  auto n = Lis(nom, "Parisien");
  // For the noun it is the reverse: the capital keeps the full 128 and the lower-case initial
  // brings it down to 115.
  EXPECT_EQ(n->DonnePourcentage(), 128);
  EXPECT_TRUE(n->ADrapeauLexie7());
  EXPECT_FALSE(n->ADrapeauLexie4());
  EXPECT_EQ(Lis(nom, "parisien")->DonnePourcentage(), 128 * 90 / 100);
  auto ete = Lis(Forme("été", 45), "éte");
  // An accent difference sets both traits, whereas the case difference above set just the one of
  // the mask.
  EXPECT_TRUE(ete->ATraitLexical42());
  EXPECT_TRUE(ete->ATraitsMasque(kMasqueTrait25));
  EXPECT_FALSE(Lis(Forme("été", 45), "été")->ATraitsMasque(kMasqueTrait25));
}

TEST_F(LecturesDico, EcartsAuxBlancsPres) {
  // Any blank reads as a space when the form is compared with the text.
  struct Cas {
    const char* forme;
    const char* texte;
    bool trait25, trait42;
  };
  // Blanks alone set neither trait, an accent sets both, and a capital sets the first only. In the
  // last row a letter differs ("tarre"), which is neither case nor accent, so both stay unset.
  const Cas cas[] = {
      {"pomme de terre", "pomme\u00a0de terre", false, false},
      {"pomme de terre", "pomme\u00a0de tèrre", true, true},
      {"Pomme de terre", "pomme\u2009de\u00a0terre", true, false},
      {"pomme de terre", "pomme de tarre", false, false},
  };
  for (const Cas& c : cas) {
    auto m = Lis(Forme(c.forme, 45), c.texte);
    ASSERT_NE(m, nullptr) << c.texte;
    EXPECT_EQ(m->ATraitsMasque(kMasqueTrait25), c.trait25) << c.texte;
    EXPECT_EQ(m->ATraitLexical42(), c.trait42) << c.texte;
  }
}

TEST_F(LecturesDico, VerbesEnGerEtParticipes) {
  auto f = Forme("mangeait", 151, "manger", {28});
  auto sansE = Lis(f, "mangait");
  ASSERT_NE(sansE, nullptr);
  // The value 1 records that the text lacks the e that the form has after its g; the exact
  // spelling gives 0.
  EXPECT_EQ(sansE->DonneAttributOctet(), 1);
  EXPECT_EQ(Lis(f, "mangeait")->DonneAttributOctet(), 0);
  // Past participle marked by the entry: its ending gives gender and number.
  auto participe = Forme("prises", 151, "prendre", {65});
  // With this bit the past participle is the one mode of the reading, and gender and number each
  // come back with both values set.
  participe->Info |= 0x200;
  auto p = Lis(participe, "prises");
  EXPECT_EQ(p->DonneModes(), kModeParticipePasse);
  EXPECT_EQ(p->DonneGenre(), kMasculin | kFeminin);
  EXPECT_EQ(p->DonneNombre(), kSingulier | kPluriel);
  auto marque = Forme("mange", 151, "manger", {21});
  // This indicator of the form reappears as flag 26 of the reading.
  marque->IndicateurB = 1;
  EXPECT_TRUE(Lis(marque, "mange")->EstDrapeau26());
}

TEST_F(LecturesDico, MotPresume) {
  auto f = Forme("zzadjprésumé", 51);
  // The word number, not the spelling, makes the word presumed: it is taken from entry 619 of the
  // fixed words, while "bleu" keeps the ordinary 300 and its lexical entry lacks flag 3.
  f->NoMot = static_cast<std::uint32_t>(DonneNoMotPourMotFixe(619));
  EXPECT_TRUE(Lis(f, "zzadjprésumé")->DonneLexie()->ADrapeau(3));
  EXPECT_FALSE(Lis(Forme("bleu", 51), "bleu")->DonneLexie()->ADrapeau(3));
}

}  // namespace
