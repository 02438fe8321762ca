// Phase 1 of the lattice completion: corrections of one typed word scored in
// context and settled against the best one, on lattices laid by hand.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "analex/relais_analyseur_simple.h"
#include "mots/fabrique_mots_test.h"

namespace {

bool Contient(const ListeMots& l, const Mot* m) { return std::find(l.begin(), l.end(), m) != l.end(); }

// «le cht dort» with corrections of «cht» at position 1; the model gives each
// window the score of the first word of it found in `scores`.
struct Groupe {
  explicit Groupe(std::initializer_list<const char*> mots = {"le", "cht", "dort"}, int position = 1)
      : p(mots), position(position) {
    p.analex.Reinitialise();
    p.analex.MetsPhrase(p.phrase.get(), p.segment.get());
    p.analex.MetsEtat(6);
    p.analex.MetsAnalyseur(&relais);
    for (int i = 0; i < static_cast<int>(mots.size()); ++i) p.analex.DonneInfoPos(i);
    p.analex.DonneInfoPos(position)->drapeaux[7] = 1;
    relais.MetsModele([this](const std::vector<kdt::ChaineN>& f) {
      for (const auto& m : f) {
        auto it = scores.find(m.PreteUTF8());
        if (it != scores.end()) return it->second;
      }
      return -30.0;
    });
  }
  // A correction of the typed token (spelling distance 1 unless given).
  Mot* Correction(const char* forme, double score, std::int32_t noMot, std::uint8_t ecart = 1) {
    scores[forme] = score;
    Mot* m = essai::Lecture(&p.analex, forme, 45, {}, position, position + 1, ecart, noMot);
    m->MetsTexte(p.phrase->Jeton(position).texte);
    p.analex.InsereLecture(m);
    return m;
  }
  bool Present(const Mot* m) { return Contient(p.analex.LecturesParDebut(position), m); }
  essai::Phrase p;
  int position;
  RelaisAnalyseurSimple relais;
  std::map<std::string, double> scores;
};

}  // namespace

// Every candidate here has distance 1 and the same penalty (2.5), so the gap
// is the difference of the model's scores.
TEST(AnalexDepartage, EcartsEtReglesDeGarde) {
  struct Cas {
    const char* forme;
    double score;  // best «chat» scores -5.0
    bool garde;
  };
  for (const Cas& c : {Cas{"chut", -5.9, true},          // gap -0.9: kept
                       Cas{"chats", -6.1, true},         // gap -1.1, best's form plus «s»: rule 2
                       Cas{"chats", -7.4, false},        // gap -2.4: past rule 2
                       Cas{"chut", -6.1, false},         // gap -1.1, another word: removed
                       Cas{"chattées", -8.0, false}}) {  // gap -3.0, «-ées»: through G and I
    Groupe g;
    Mot* best = g.Correction("chat", -5.0, 1);
    Mot* m = g.Correction(c.forme, c.score, 2);
    g.p.analex.CompleteTreillis();
    EXPECT_TRUE(g.Present(best)) << c.forme << " " << c.score;
    EXPECT_EQ(g.Present(m), c.garde) << c.forme << " " << c.score;
    const auto textes = g.p.analex.DonneTextesCompletion(1);
    EXPECT_EQ(textes.empty(), c.garde) << c.forme;
  }
}

// An adjective invariable in number, typed with an «s» or «x», is
// kept down to a gap of -3.76.
TEST(AnalexDepartage, AdjectifInvariableTapeAuPluriel) {
  struct Cas {
    double score;  // best «macrons» scores -5.0
    std::initializer_list<std::uint8_t> flexions;
    const char* tape;
    bool garde;
  };
  for (const Cas& c : {Cas{-8.5, {17, 18}, "marrons", true},   // gap -3.5
                       Cas{-8.5, {17}, "marrons", false},      // varies in number: through H and I
                       Cas{-8.9, {17, 18}, "marrons", false},  // gap -3.9
                       Cas{-8.5, {17, 18}, "marronx", true}, Cas{-8.5, {17, 18}, "marronss", false}}) {
    Groupe g({"des", c.tape, "verts"});
    g.Correction("macrons", -5.0, 1);
    g.scores["marron"] = c.score;
    InfoFormeLexie f = essai::Forme("marron", 51, 2);
    essai::AjouteFlexions(f, c.flexions);
    auto* m = new Mot;
    m->Initialise(1, 2, f->Forme, kdt::ChaineN(c.tape), 1, essai::NouvelleLexie(&g.p.analex, f, 51));
    g.p.analex.InsereLecture(m);
    g.p.analex.CompleteTreillis();
    EXPECT_EQ(g.Present(m), c.garde) << c.score << " " << c.tape << " " << c.flexions.size();
  }
}

TEST(AnalexDepartage, Trait66MisDeCoteOuRetire) {
  struct Cas {
    const char* forme;
    double score;  // adjusted: minus 5 for trait 66 at distance 1; best -7.5
    bool misDeCote, retire;
  };
  for (const Cas& c : {Cas{"chut", -8.9, true, false},   // gap -6.4: state 1, listed
                       Cas{"chut", -9.1, false, true},   // gap -6.6: removed
                       Cas{"ou", -8.9, false, true}}) {  // «ou» is never set aside
    Groupe g;
    g.Correction("chat", -5.0, 1);
    Mot* m = g.Correction(c.forme, 0, 2);
    g.scores[c.forme] = c.score;
    m->MetsTraitLexical66(true);
    g.p.analex.CompleteTreillis();
    ASSERT_EQ(g.Present(m), !c.retire) << c.forme << " " << c.score;
    EXPECT_EQ(g.p.analex.DonneTextesCompletion(1).size(), 1u);
    if (c.retire) continue;
    EXPECT_EQ(g.p.analex.EstMiseDeCoteParCompletion(m), c.misDeCote) << c.forme;
    EXPECT_EQ(m->DonneEtat(), 1);
  }
}

TEST(AnalexDepartage, ProtectionsEtMeilleurCandidat) {
  {  // Uncorrected readings and trait 68/69 readings are never settled.
    Groupe g;
    g.Correction("chat", -5.0, 1);
    Mot* tape = g.Correction("cht", -20.0, 2, 0);
    Mot* analyseur = g.Correction("chit", -20.0, 3);
    analyseur->MetsTraitLexical68(true);
    g.p.analex.CompleteTreillis();
    EXPECT_TRUE(g.Present(tape));
    EXPECT_TRUE(g.Present(analyseur));
  }
  {  // A best of origin 13 is skipped: the gap is taken from the next one.
    Groupe g;
    Mot* treize = g.Correction("chat", -1.0, 1);
    treize->MetsOrigine(13);
    g.Correction("chut", -5.0, 2);
    Mot* m = g.Correction("chit", -5.9, 3);
    g.p.analex.CompleteTreillis();
    EXPECT_TRUE(g.Present(m));
    EXPECT_TRUE(g.Present(treize));  // its gap to the best is positive
  }
  {  // All of origin 13: the first is the best.
    Groupe g;
    Mot* a = g.Correction("chat", -1.0, 1);
    Mot* b = g.Correction("chut", -5.0, 2);
    a->MetsOrigine(13);
    b->MetsOrigine(13);
    g.p.analex.CompleteTreillis();
    EXPECT_FALSE(g.Present(b));
  }
  {  // A reading alone on its span is not examined.
    Groupe g;
    Mot* seul = g.Correction("chut", -25.0, 1);
    g.p.analex.CompleteTreillis();
    EXPECT_TRUE(g.Present(seul));
    EXPECT_EQ(g.relais.NbScores(), 0);
  }
}

TEST(AnalexDepartage, MotIsole) {
  // «cht» alone, with an uncorrected reading as long as the corrections: the
  // corrections go without being scored. With a word on its left, scored.
  for (bool seul : {true, false}) {
    Groupe g(seul ? std::initializer_list<const char*>{"cht"} : std::initializer_list<const char*>{"le", "cht"},
             seul ? 0 : 1);
    if (!seul) g.p.Ajoute("le", 53, 0, 1);
    Mot* tape = g.Correction("cht", -30.0, 1, 0);
    Mot* correction = g.Correction("chat", -1.0, 2);
    Analex::_typInfoPos* info = g.p.analex.DonneInfoPos(g.position);
    info->drapeaux[2] = 1;
    info->borneSansCorrection = g.position + 1;
    g.p.analex.CompleteTreillis();
    EXPECT_TRUE(g.Present(tape));
    EXPECT_EQ(g.Present(correction), !seul) << seul;
    EXPECT_EQ(g.relais.NbScores() == 0, seul) << seul;
  }
}

TEST(AnalexDepartage, ScoreAjusteEtOrdre) {
  // Equal model scores: the penalty of the spelling distance decides.
  Groupe g;
  Mot* d2 = g.Correction("chat", -5.0, 1, 2);
  Mot* d1 = g.Correction("chut", -5.0, 2, 1);
  Mot* d3 = g.Correction("chit", -5.0, 3, 3);
  g.p.analex.CompleteTreillis();
  // d1: -7.5 best; d2: -10 (gap -2.5); d3: -11 (gap -3.5): both removed.
  EXPECT_TRUE(g.Present(d1));
  EXPECT_FALSE(g.Present(d2));
  EXPECT_FALSE(g.Present(d3));
}
