// The general error messages: the word cited (the source word by its form
// or canonical form, or the typed text), the abbreviation values, the
// anglicism texts, and the «et»/«eh» confusion.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../mots/lectures_essai.h"
#include "detections/correction_candidate_fr.h"
#include "detections/types_detection_table.h"
#include "mots/occurrence_detection.h"

using essai::Lectures;
using essai::Lu;

namespace {

std::string Texte(const ResultatMessage& m) { return RemplaceRenvoisParMots(m.texte, m.motsReferences).PreteUTF8(); }

class ErreursGenerales : public ::testing::Test {
 protected:
  // A reading «chevaux» built from the written «chevals» (the source).
  static Mot* Derivee(Lectures& l, Mot* source) {
    source->MetsFormeCanonique(kdt::ChaineN(u"cheval"));
    Mot* d = l.Ajoute(Lu{.categorie = 45, .position = 1, .texte = "chevaux"});
    d->MetsLectureSource(source);
    return d;
  }
};

// A source word of fixed gender (a plain reading) and the "formeLemme"
// callers cite the canonical form; a word variable in gender its form; a
// proposed text the typed text.
TEST_F(ErreursGenerales, MotCite) {
  struct Cas {
    FabriqueTypeDeDetection type;
    bool genreFixe;
    const char* texte;
  } cas[] = {
      {&Erreur_General, true, "\vGcheval\vg constitue une erreur en français."},
      {&Erreur_Accent, false, "\vGchevals\vg contient une erreur liée à l’accentuation."},
      {&Erreur_QuelquesOral, false, "\vGcheval\vg ne s’élide que dans le pronom indéfini «quelqu’un»."},
  };
  for (const Cas& c : cas) {
    Lectures l{{"les", "chevals"}};
    std::unique_ptr<Mot> fixe(essai::Lecture<Mot>(&l.DonneAnalex(), "chevals", 45, {}, 1, 2));
    Mot* source = c.genreFixe ? fixe.get() : l.Ajoute(Lu{.categorie = 51, .position = 1});
    CorrectionCandidateFR o(Derivee(l, source), c.type);
    const ResultatMessage& m = o.CalculeMessage(nullptr, false);
    EXPECT_EQ(Texte(m), c.texte);
    EXPECT_EQ(m.nature, 31);
    EXPECT_EQ(m.niveau, 2u);
  }
  Lectures l{{"les", "chevals", "ici"}};
  Mot* p = l.Ajoute(Lu{.categorie = 45, .position = 1, .longueur = 2});
  CorrectionCandidateFR propose(p, &Erreur_TDUManquant);
  propose.texteCorrection = kdt::ChaineN(u"chevals-ici");
  EXPECT_EQ(Texte(propose.CalculeMessage(nullptr, false)), "\vGchevals ici\vg requiert un trait d’union.");
  CorrectionCandidateFR rien(p, &Erreur_TDUManquant);
  EXPECT_TRUE(rien.CalculeMessage(nullptr, false).EstVide());
}

TEST_F(ErreursGenerales, AbreviationDOrdinal) {
  struct Cas {
    std::vector<std::uint16_t> traits;
    std::uint16_t categorie, typeErreur;
    std::int32_t article;
  } cas[] = {{{1337}, 73, 352, 260}, {{1337, 1082}, 73, 353, 260}, {{}, 73, 350, 20001}};
  for (const Cas& c : cas) {
    Lectures l{{"le", "2ème"}};
    Mot* s = l.Ajoute(Lu{.categorie = c.categorie, .position = 1, .traits = c.traits});
    Mot* d = l.Ajoute(Lu{.categorie = c.categorie, .position = 1, .texte = "2e"});
    d->MetsLectureSource(s);
    CorrectionCandidateFR o(d, &Erreur_Abrev);
    const ResultatMessage& m = o.CalculeMessage(nullptr, false);
    EXPECT_EQ(Texte(m), "\vG2ème\vg n’est pas la forme abrégée attendue pour ce mot.");
    EXPECT_EQ(m.typeErreur, c.typeErreur);
    EXPECT_EQ(m.article, c.article);
    EXPECT_EQ(m.reglage.valeur, c.traits.empty() ? 0u : IdReglage(2, 0, 8).valeur);
  }
}

// The usage mark before the text, the tolerance sentence after it; an
// anglicism the user's context tolerates is an alert of its own prism.
TEST_F(ErreursGenerales, Anglicisme) {
  Lectures l{{"un", "email"}};
  Mot* s = l.Ajoute(Lu{.categorie = 45, .position = 1, .valeurs = {{106, ValeurTrait::Texte(u"courriel")}}});
  Mot* d = l.Ajoute(Lu{.categorie = 45, .position = 1});
  d->MetsLectureSource(s);
  CorrectionCandidateFR o(d, &Erreur_Anglicisme);
  const ResultatMessage& m = o.CalculeMessage(nullptr, false);
  const std::string t = Texte(m);
  EXPECT_NE(t.find("Le mot \vGemail\vg devrait plutôt être courriel, car il constitue un anglicisme. Cet "
                   "anglicisme est toléré ailleurs dans la francophonie."),
            std::string::npos)
      << t;
  EXPECT_EQ(m.texte.U16().rfind(kDebutMarques, 0), 0u);  // the mark of trait 106 first
  EXPECT_EQ(m.nature, 6);
  EXPECT_EQ(m.article, 278);
  EXPECT_EQ(m.reglage.valeur, IdReglage(2, 4, 2).valeur);
  EXPECT_EQ(m.niveau, 1u);
  EXPECT_EQ(m.prisme.Numero(), 184);
}

TEST_F(ErreursGenerales, Graphie) {
  Lectures l{{"et", "davantage"}};
  Mot* et = l.Ajoute(Lu{.categorie = 1, .position = 0});
  Mot* d = l.Ajoute(Lu{.categorie = 157, .position = 0});
  d->MetsLectureSource(et);
  CorrectionCandidateFR o(d, &Erreur_Graphie);
  EXPECT_EQ(Texte(o.CalculeMessage(nullptr, false)),
            "Ne pas confondre \vGet\vg (conjonction de coordination) et \vGeh\vg (interjection).");
  Mot* davantage = l.Ajoute(Lu{.categorie = 35, .position = 1, .fixe = 323});
  CorrectionCandidateFR sans(davantage, &Erreur_Graphie);
  EXPECT_TRUE(sans.CalculeMessage(nullptr, false).EstVide());
  sans.texteCorrection = kdt::ChaineN(u"davantage");
  const ResultatMessage& m = sans.CalculeMessage(nullptr, false);
  EXPECT_EQ(Texte(m), "Ce mot semble mal écrit.");
  EXPECT_EQ(m.article, 174);
  EXPECT_EQ(m.prisme.Numero(), 138);
}

}  // namespace
