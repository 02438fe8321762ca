// The apostrophes a corrected form takes from the typed text, and the
// superfluous blanks after a hyphen or inside a locution, on readings placed
// in a sentence with the user's settings.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../mots/fabrique_mots_test.h"
#include "commun/reglages_fr_essai.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "../mots/detections_essai.h"

namespace {

namespace pos = reglages_fr::pos;

// A sentence of the given tokens with the given blanks after each, and its
// analyser on the test's context.
class ApostrophesEspaces : public essai::AvecReglagesFR {
 protected:
  void Phrase(const std::vector<std::pair<const char*, int>>& jetons) {
    analex_.reset();  // with its readings, before their sentence
    std::vector<JetonPhrase> liste;
    for (const auto& [texte, blancs] : jetons) {
      JetonPhrase j;
      j.texte = kdt::ChaineN(texte);
      j.nbBlancsApres = blancs;
      j.typeEspaceApres = 1;
      liste.push_back(j);
    }
    phrase_ = std::make_unique<PhraseImpl>(liste);
    segment_ = std::make_unique<Segment>(0, static_cast<int>(liste.size()), 0);
    analex_ = std::make_unique<Analex>(&perso_);
    analex_->MetsPhrase(phrase_.get(), segment_.get());
    analex_->MetsEtat(5);
  }
  // A reading of form `forme` over tokens [debut, fin), typed `texte`.
  Mot* Lecture(const char* forme, const char* texte, std::uint16_t categorie, int debut, int fin) {
    InfoFormeLexie f = essai::Forme(forme, categorie, 4242);
    auto* m = new Mot_AvecMorpho;
    m->Initialise(debut, fin, kdt::ChaineN(forme), kdt::ChaineN(texte), 0,
                  essai::NouvelleLexie(analex_.get(), f, categorie));
    analex_->InsereLecture(m);
    return m;
  }
  std::unique_ptr<PhraseImpl> phrase_;
  std::unique_ptr<Segment> segment_;
  std::unique_ptr<Analex> analex_;
};

TEST_F(ApostrophesEspaces, ApostrophesDuTexteTape) {
  struct Cas {
    const char* forme;  // the form before the adjustment
    const char* tape;
    bool reglage;
    const char* ajustee;  // the form after it
    bool signale;         // Typo_ApostropheCourbe raised
  } cas[] = {
      {"aujourd’hui", "aujourd'hui", false, "aujourd'hui", false},  // the typed apostrophe is kept
      {"aujourd'hui", "aujourd’hui", false, "aujourd’hui", false},
      {"aujourd’hui", "aujourd'hui", true, "aujourd’hui", false},  // curly already: no change
      {"aujourd'hui", "aujourd'hui", true, "aujourd’hui", true},   // the setting asks for curly ones
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.forme) + " / " + c.tape + (c.reglage ? " avec le réglage" : ""));
    reglages_->Mets(pos::kTypographieApostrophe, c.reglage);
    Phrase({{c.tape, 1}});
    Mot* m = Lecture(c.forme, c.tape, 35, 0, 1);
    m->AjusteApostrophes(nullptr, 0);
    EXPECT_EQ(m->DonneChaine().PreteUTF8(), c.ajustee);
    EXPECT_EQ(essai::NomsDetections(m), c.signale ? std::vector<std::string>{"Typo_ApostropheCourbe"} : std::vector<std::string>{});
    EXPECT_EQ(m->EstDrapeau3(), c.signale);
  }
  // A form equal to the typed text takes the typed text along; a quotation
  // mark is left alone.
  reglages_->Mets(pos::kTypographieApostrophe, true);
  Phrase({{"l'", 0}, {"'", 1}});
  Mot* l = Lecture("l'", "l'", 53, 0, 1);
  l->AjusteApostrophes(nullptr, 0);
  EXPECT_EQ(l->DonneTexte().PreteUTF8(), "l’");
  Mot* guillemet = Lecture("'", "'", 176, 1, 2);
  guillemet->AjusteApostrophes(nullptr, 0);
  EXPECT_EQ(guillemet->DonneChaine().PreteUTF8(), "'");
}

TEST_F(ApostrophesEspaces, BlancsSuperflus) {
  // Two blanks inside a locution, with and without the spacing setting.
  for (bool reglage : {true, false}) {
    SCOPED_TRACE(reglage);
    reglages_->Mets(pos::kEspacementsCorrigerEspacesSuperflues, reglage);
    Phrase({{"pomme", 2}, {"de", 1}, {"terre", 1}});
    Mot* m = Lecture("pomme de terre", "pomme  de terre", 45, 0, 3);
    m->SignaleEspacesSuperflus();
    EXPECT_EQ(essai::NomsDetections(m), reglage ? std::vector<std::string>{"Typo_EspaceSuperflue_Interne"} : std::vector<std::string>{});
  }
  // One blank everywhere: nothing.
  reglages_->Mets(pos::kEspacementsCorrigerEspacesSuperflues, true);
  Phrase({{"pomme", 1}, {"de", 1}, {"terre", 1}});
  Mot* m = Lecture("pomme de terre", "pomme de terre", 45, 0, 3);
  m->SignaleEspacesSuperflus();
  EXPECT_TRUE(essai::NomsDetections(m).empty());
  // A blank typed after a hyphen that the form keeps (morphology bit 4).
  Phrase({{"arc-", 1}, {"en-ciel", 1}});
  Mot* arc = Lecture("arc-en-ciel", "arc- en-ciel", 45, 0, 2);
  arc->MetsDrapeauxMorpho(arc->DonneDrapeauxMorpho() | (1u << 4));
  arc->SignaleEspacesSuperflus();
  EXPECT_EQ(essai::NomsDetections(arc), std::vector<std::string>{"Typo_EspaceSuperflue_ApresTDU"});
  // A hyphenated word over several tokens, typed with a blank after its
  // hyphen, whatever bit 4; a blank before the hyphen is another matter.
  Phrase({{"porte", 0}, {"-", 1}, {"monnaie", 1}});
  Mot* porte = Lecture("porte-monnaie", "porte- monnaie", 45, 0, 3);
  porte->SignaleEspacesSuperflus();
  EXPECT_EQ(essai::NomsDetections(porte), std::vector<std::string>{"Typo_EspaceSuperflue_ApresTDU"});
  Phrase({{"porte", 1}, {"-", 0}, {"monnaie", 1}});
  Mot* avant = Lecture("porte-monnaie", "porte -monnaie", 45, 0, 3);
  avant->SignaleEspacesSuperflus();
  EXPECT_TRUE(essai::NomsDetections(avant).empty());
  // The bit set for a hyphen a correction asks («Dis moi» → «Dis-moi»), with
  // no hyphen typed: the blank after the word is no superfluous one.
  Phrase({{"Dis", 1}, {"moi", 1}, {"tout", 0}});
  Mot* moi = Lecture("moi", "moi", 109, 1, 2);
  moi->MetsDrapeauxMorpho(moi->DonneDrapeauxMorpho() | (1u << 4));
  moi->SignaleEspacesSuperflus();
  EXPECT_TRUE(essai::NomsDetections(moi).empty());
}

}  // namespace
