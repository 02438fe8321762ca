// Equivalent readings of one start: which of two readings stays, by
// distance, correction marks, spelling marks, and the language model.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analex/analex.h"
#include "analex/relais_analyseur_simple.h"
#include "mots/fabrique_mots_test.h"
#include "mots/mot.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "verbule/contexte_perso.h"
#include "verbule/phrase.h"

namespace {

// A two-token sentence whose first position gathers the readings given.
struct Equivalentes {
  Equivalentes() {
    auto r = std::make_shared<ReglagesFR>(contexte);
    reglages = r.get();
    contexte.InstalleReglages(1, r, true);
    std::vector<JetonPhrase> jetons(2);
    jetons[0].texte = kdt::ChaineN("x");
    jetons[1].texte = kdt::ChaineN("y");
    phrase = std::make_unique<PhraseImpl>(jetons);
    segment = std::make_unique<Segment>(0, 2, 0);
    analex.MetsPhrase(phrase.get(), segment.get());
    analex.MetsEtat(5);
    analex.MetsAnalyseur(&relais);
  }
  template <typename T = Mot>
  T* Lecture(const char* forme, const char* texte, std::uint16_t categorie, std::int32_t noMot,
             std::uint8_t ecart = 0) {
    T* m = essai::Lecture<T>(&analex, forme, categorie, {}, 0, 1, ecart, noMot);
    m->MetsTexte(kdt::ChaineN(texte));
    lectures.emplace_back(m);
    return m;
  }
  void Rassemble(Mot* e) { analex.DonneInfoPos(0)->lectures.push_back(e); }
  // Redundant (true) / kept, and the reading to eliminate.
  std::pair<bool, Mot*> Teste(Mot* n) {
    Mot* aEliminer = reinterpret_cast<Mot*>(1);
    const bool r = analex.ExisteLectureEquivalente(n, aEliminer);
    return {r, aEliminer};
  }
  void Choix(int choix) {
    reglages->Mets(reglages_fr::pos::kRectificationChoixRectificationOrthographe, std::int32_t{choix});
  }

  ContextePerso contexte;
  ReglagesFR* reglages = nullptr;
  RelaisAnalyseurSimple relais;
  std::unique_ptr<PhraseImpl> phrase;
  std::unique_ptr<Segment> segment;
  Analex analex{&contexte};
  std::vector<std::unique_ptr<Mot>> lectures;
};

}  // namespace

TEST(MotPreferences, EstPreferableAEtMemesTraits) {
  Analex analex(nullptr);
  struct Cas {
    std::uint8_t ecartA, ecartB;
    bool casseA, casseB, varianteA, varianteB, diacritiqueA, diacritiqueB;
    bool attendu;
  };
  const Cas cas[] = {
      {0, 1, false, true, false, true, true, false, true},  // distance first
      {2, 1, true, false, false, false, false, false, false},
      {1, 1, true, false, false, true, false, false, true},   // then the case mark
      {1, 1, false, false, true, false, false, false, true},  // then the variant mark
      {1, 1, false, false, false, false, false, true, true},  // then no diacritic mark
      {1, 1, false, false, false, false, true, false, false},
      {1, 1, true, true, false, false, false, false, true},  // all equal: the case mark
      {1, 1, false, false, false, false, false, false, false},
  };
  for (const Cas& c : cas) {
    std::unique_ptr<Mot> a(essai::Lecture(&analex, "mot", 45, {}, 0, 1, c.ecartA));
    std::unique_ptr<Mot> b(essai::Lecture(&analex, "mot", 45, {}, 0, 1, c.ecartB));
    a->MetsTraitLexical20(c.casseA);
    b->MetsTraitLexical20(c.casseB);
    a->MetsTraitLexical25(c.varianteA);
    b->MetsTraitLexical25(c.varianteB);
    a->MetsTraitLexical42(c.diacritiqueA);
    b->MetsTraitLexical42(c.diacritiqueB);
    EXPECT_EQ(a->EstPreferableA(b.get()), c.attendu) << int(c.ecartA) << c.casseA << c.varianteA << c.diacritiqueA;
  }

  std::unique_ptr<Mot> a(essai::Lecture(&analex, "mot", 45));
  std::unique_ptr<Mot> b(essai::Lecture(&analex, "mot", 45));
  EXPECT_TRUE(a->AMemesTraitsQue(b.get()));
  b->MetsDrapeau25(true);  // flag 25 counts only without a distance
  EXPECT_FALSE(a->AMemesTraitsQue(b.get()));
  a->MetsAttributOctet(1);
  b->MetsAttributOctet(1);
  EXPECT_TRUE(a->AMemesTraitsQue(b.get()));
  b->MetsTraitLexical20(true);
  EXPECT_FALSE(a->AMemesTraitsQue(b.get()));
}

TEST(MotPreferences, RectificationsEtTerminaisons) {
  Equivalentes f;
  Mot* rect = f.Lecture("cèdera", "cedera", 151, 1);
  Mot* trad = f.Lecture("cédera", "cedera", 151, 1);
  rect->MetsDrapeauMorpho29Seul();
  trad->MetsDrapeauMorpho28Seul();
  f.Choix(0);
  EXPECT_FALSE(rect->ConvientMieuxAuxRectifications(trad, f.reglages->EstOrthographeRectifiee()));
  EXPECT_TRUE(trad->ConvientMieuxAuxRectifications(rect, f.reglages->EstOrthographeRectifiee()));
  f.Choix(1);
  EXPECT_TRUE(rect->ConvientMieuxAuxRectifications(trad, f.reglages->EstOrthographeRectifiee()));
  EXPECT_FALSE(trad->ConvientMieuxAuxRectifications(rect, f.reglages->EstOrthographeRectifiee()));
  // Without the preference the traditional spelling is favoured.
  EXPECT_TRUE(trad->ConvientMieuxAuxRectifications(rect, false));
  EXPECT_TRUE(f.reglages->ImposeGraphieRectifiee());
  EXPECT_FALSE(f.reglages->AccepteDeuxGraphies());

  struct Cas {
    const char* forme;
    const char* texte;
    bool attendu;
  };
  for (const Cas& c : {Cas{"aimées", "AIMÉES", true}, Cas{"aimés", "aimées", false}, Cas{"chevaux", "chevaus", false},
                       Cas{"chevaux", "chevax", true}, Cas{"chat", "chat", false}}) {
    Mot* m = f.Lecture(c.forme, c.texte, 45, 2);
    EXPECT_EQ(m->GardeTerminaisonEcrite(), c.attendu) << c.forme << " / " << c.texte;
  }
}

TEST(AnalexEquivalentes, MemeMotMemeFormeParDistance) {
  Equivalentes f;
  Mot* e = f.Lecture("pomme", "pomne", 45, 50, 1);
  f.Rassemble(e);
  EXPECT_EQ(f.Teste(f.Lecture("pomme", "pomne", 45, 50, 2)), std::make_pair(true, static_cast<Mot*>(nullptr)));
  EXPECT_EQ(f.Teste(f.Lecture("pomme", "pomne", 45, 50, 0)), std::make_pair(false, e));
  // Another word of the same start: both stay.
  EXPECT_EQ(f.Teste(f.Lecture("pomme", "pomne", 45, 51, 2)), std::make_pair(false, static_cast<Mot*>(nullptr)));
  // An eliminated reading is no rival, and neither is the reading itself.
  e->MetsEtat(1);
  EXPECT_EQ(f.Teste(f.Lecture("pomme", "pomne", 45, 50, 2)), std::make_pair(false, static_cast<Mot*>(nullptr)));
  e->MetsEtat(0);
  EXPECT_EQ(f.Teste(e), std::make_pair(false, static_cast<Mot*>(nullptr)));
}

TEST(AnalexEquivalentes, FormeDrapeau400) {
  Equivalentes f;
  Mot* e = f.Lecture("pomme", "pomme", 45, 50);
  e->DonneInfoForme()->Info |= 0x400;
  f.Rassemble(e);
  // n without the flag and without a distance, same inflections: e goes.
  EXPECT_EQ(f.Teste(f.Lecture("pomme", "pomme", 45, 50)), std::make_pair(false, e));
  // n carries the flag beside a plain exact reading: n is redundant.
  Equivalentes g;
  g.Rassemble(g.Lecture("pomme", "pomme", 45, 50));
  Mot* n = g.Lecture("pomme", "pomme", 45, 50);
  n->DonneInfoForme()->Info |= 0x400;
  EXPECT_TRUE(g.Teste(n).first);
}

TEST(AnalexEquivalentes, VerbesMemeFlexion) {
  Equivalentes f;
  Mot* trad = f.Lecture<Mot_Verbe>("cédera", "cedera", 151, 7, 1);
  trad->MetsDrapeauMorpho28Seul();
  trad->MetsModes(1);
  trad->MetsTemps(4);
  f.Rassemble(trad);
  auto rectifiee = [&](std::uint8_t ecart) {
    Mot* n = f.Lecture<Mot_Verbe>("cèdera", "cedera", 151, 7, ecart);
    n->MetsDrapeauMorpho29Seul();
    n->MetsModes(1);
    n->MetsTemps(4);
    return n;
  };
  // Spellings that differ by an accent, at equal edit distance: the user's choice.
  f.Choix(0);
  EXPECT_EQ(f.Teste(rectifiee(1)), std::make_pair(true, static_cast<Mot*>(nullptr)));
  f.Choix(1);
  EXPECT_EQ(f.Teste(rectifiee(1)), std::make_pair(false, static_cast<Mot*>(trad)));
  // Another tense is not the same inflection (and no candidate of the later steps decides).
  Mot* autre = rectifiee(1);
  autre->MetsTemps(2);
  autre->MetsDrapeauMorpho28Seul();
  autre->MetsAttributOctet(3);
  EXPECT_FALSE(f.Teste(autre).first);
  // The same inflection with the same marks: the preferred reading stays.
  Mot* meme = f.Lecture<Mot_Verbe>("cédera", "cedera", 151, 7, 0);
  meme->MetsDrapeauMorpho28Seul();
  meme->MetsModes(1);
  meme->MetsTemps(4);
  EXPECT_EQ(f.Teste(meme), std::make_pair(false, static_cast<Mot*>(trad)));
}

TEST(AnalexEquivalentes, ModeleDeLangueAuxBornes) {
  // Two readings of one verb lexeme in other moods, equal marks: the
  // language model decides; δ of exactly 0.35 and −0.2 keep both.
  struct Cas {
    double delta;
    bool redondante;
    bool eliminee;
  };
  for (const Cas& c :
       {Cas{0.36, true, false}, Cas{0.35, false, false}, Cas{-0.2, false, false}, Cas{-0.21, false, true}}) {
    Equivalentes f;
    f.relais.MetsModele([&](const std::vector<kdt::ChaineN>& mots) {
      for (const auto& m : mots)
        if (m == kdt::ChaineN("aimai")) return c.delta;
      return 0.0;
    });
    Mot_Verbe* e = f.Lecture<Mot_Verbe>("aimai", "aimai", 151, 9);
    e->MetsModes(1);
    f.Rassemble(e);
    Mot_Verbe* n = f.Lecture<Mot_Verbe>("aimas", "aimai", 151, 9);
    n->MetsModes(2);
    const auto [r, aEliminer] = f.Teste(n);
    EXPECT_EQ(r, c.redondante) << c.delta;
    EXPECT_EQ(aEliminer, c.eliminee ? static_cast<Mot*>(e) : nullptr) << c.delta;
  }
}

TEST(AnalexEquivalentes, NomsSelonLesGraphies) {
  // Two spellings of one noun typed as neither: the rectified-only e beside
  // a traditional n, by the user's choice.
  for (int choix : {0, 1, 2}) {
    Equivalentes f;
    f.Choix(choix);
    Mot* e = f.Lecture("nénufar", "nenuphar", 45, 12, 1);
    e->MetsDrapeauMorpho29Seul();
    f.Rassemble(e);
    Mot* n = f.Lecture("nénuphar", "nenuphar", 45, 12, 1);
    n->MetsDrapeauMorpho28Seul();
    const auto [r, aEliminer] = f.Teste(n);
    if (choix == 1) {
      EXPECT_TRUE(r);  // rectified imposed: the traditional n goes
    } else {
      EXPECT_FALSE(r) << choix;
      EXPECT_EQ(aEliminer, e) << choix;
    }
  }
}
