// The messages of the written forms of verbs: the texts that cite the
// infinitive, the written and the proposed forms, and the four texts of a
// present participle written like an adjective.
#include <gtest/gtest.h>

#include <string>

#include "../mots/lectures_essai.h"
#include "detections/correction_candidate_fr.h"
#include "detections/types_detection_table.h"
#include "mots/occurrence_detection.h"

using essai::Lectures;
using essai::Lu;

namespace {

// The message as the user reads it: references rendered.
std::string Texte(const ResultatMessage& m) { return RemplaceRenvoisParMots(m.texte, m.motsReferences).PreteUTF8(); }

// A verb reading «fatiguantes» proposed for what was written: the
// infinitive is the lexeme's canonical form.
class FormesConjuguees : public ::testing::Test {
 protected:
  Lectures l_{{"les", "routes", "fatigantes"}};
};

// Templates that cite the infinitive cite an empty word for a reading that
// is not a verb; the clause of Conjug_IS_IT_PasIE goes with it.
TEST_F(FormesConjuguees, InfinitifCiteOuVide) {
  Mot* verbe = l_.Ajoute(Lu{.categorie = 151, .position = 2, .texte = "fatigantes"});
  verbe->MetsFormeCanonique(kdt::ChaineN(u"fatiguer"));
  Mot* nom = l_.Ajoute(Lu{.categorie = 45, .position = 1});
  struct Cas {
    FabriqueTypeDeDetection type;
    Mot* mot;
    const char* texte;
  } cas[] = {
      {&Conjug_Imparfait, verbe, "À l’indicatif imparfait, le verbe \vGfatiguer\vg s’écrit \vGfatigantes\vg."},
      {&Conjug_Imparfait, nom, "À l’indicatif imparfait, le verbe \vG\vg s’écrit \vGroutes\vg."},
      {&Conjug_IS_IT_PasIE, verbe, "\vGfatigantes\vg n’existe pas comme forme conjuguée du verbe \vGfatiguer\vg."},
      {&Conjug_IS_IT_PasIE, nom, "\vGroutes\vg n’existe pas comme forme conjuguée."},
      {&Conjug_PartPres_PasYent, verbe, "Un verbe au participe présent se termine toujours en \vG-\u2060ant\vg"},
      {&Conjug_PasseSimple_3ePP, verbe,
       "Le passé simple du verbe \vGfatiguer\vg à la 3<sup>e</sup>\u00A0personne du pluriel s’écrit "
       "\vGfatigantes\vg."},
  };
  for (const Cas& c : cas) {
    CorrectionCandidateFR o(c.mot, c.type);
    const ResultatMessage& m = o.CalculeMessage(nullptr, false);
    EXPECT_EQ(Texte(m), c.texte);
    EXPECT_EQ(m.niveau, 2u);
    EXPECT_EQ(m.prisme.Numero(), 133);
  }
}

// A correction text given with the occurrence is the proposed form when the
// word is written as read; else the word's form stands for it.
TEST_F(FormesConjuguees, FormeProposeeDuTexteDeCorrection) {
  Mot* verbe = l_.Ajoute(Lu{.categorie = 151, .position = 2, .texte = "fatigantes"});
  CorrectionCandidateFR o(verbe, &Conjug_Infinitif);
  o.texteCorrection = kdt::ChaineN(u"fatiguer");
  EXPECT_EQ(Texte(o.CalculeMessage(nullptr, false)), "\vGfatigantes\vg est une forme fautive pour \vGfatiguer\vg.");
}

TEST_F(FormesConjuguees, TerminaisonDuParticipePasseSelonTrait1371) {
  Mot* avecT = l_.Ajoute(Lu{.categorie = 205, .position = 2, .traits = {1371}});
  Mot* sansT = l_.Ajoute(Lu{.categorie = 205, .position = 1});
  CorrectionCandidateFR t(avecT, &Conjug_PP_EnT_PasEnS), i(sansT, &Conjug_PP_EnT_PasEnS);
  EXPECT_EQ(Texte(t.CalculeMessage(nullptr, false)),
            "Ne pas confondre le verbe conjugué (qui se termine par «-s») et le participe passé (qui se termine par "
            "«-t»).");
  EXPECT_NE(Texte(i.CalculeMessage(nullptr, false)).find("(qui se termine par «-i»)."), std::string::npos);
}

// The participle modifies the node above it (relation 225): the ending of
// the written form and that node's gender and number choose the text.
TEST_F(FormesConjuguees, ParticipePresentAdjectival) {
  struct Cas {
    const char* ecrit;
    std::uint8_t genre, nombre;  // of the qualified node
    const char* debut;           // of the expected text; null: no message
  } cas[] = {
      {"fatigantes", 2, 2, "Si \vGfatigantes\vg qualifie "},
      {"fatigante", 2, 1, "Si \vGfatigante\vg qualifie "},
      {"fatigants", 1, 2, "Si \vGfatigants\vg qualifie "},
      {"fatigantes", 1, 2, "Le participe présent \vGfatigantes\vg est invariable."},
      {"fatigant", 1, 1, nullptr},
  };
  const char* accords[] = {", alors le féminin pluriel est correct.", ", alors le féminin est correct.",
                           ", alors le pluriel est correct."};
  int n = 0;
  for (const Cas& c : cas) {
    Lectures l{{"routes", c.ecrit}};
    SArbre* qualifie = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 0, .genre = c.genre, .nombre = c.nombre}));
    Mot* participe = l.Ajoute(Lu{.categorie = 151, .position = 1, .modes = 32});
    participe->MetsFormeCanonique(kdt::ChaineN(u"fatiguer"));
    Maman haut{nullptr, qualifie, 0};
    Maman lien{&haut, l.Noeud(participe), 225};
    CorrectionCandidateFR o(participe, &Conjug_PartPresTerminaisonAdjectivale);
    const ResultatMessage& m = o.CalculeMessage(&lien, false);
    if (!c.debut) {
      EXPECT_TRUE(m.EstVide()) << c.ecrit;
      EXPECT_EQ(m.prisme.Numero(), 207);
      continue;
    }
    const std::string t = Texte(m);
    EXPECT_EQ(t.rfind(c.debut, 0), 0u) << t;
    if (n < 3) {
      EXPECT_NE(t.find(accords[n]), std::string::npos) << t;
      EXPECT_NE(t.find(" fait l'action de \vGfatiguer\vg, alors il faut plutôt le participe présent invariable "
                       "\vG" +
                       std::string(c.ecrit) + "\vg."),
                std::string::npos)
          << t;
      EXPECT_EQ(m.motsReferences.size(), 3u);  // the written word and twice the qualified node
    }
    EXPECT_EQ(m.typeErreur, 118);
    EXPECT_EQ(m.prisme.Numero(), 145);
    EXPECT_EQ(m.article, 155);
    ++n;
  }
}

// Without a qualified node the text hesitates between the two readings; an
// adjective reading of the same span names the confusion whatever the link.
TEST_F(FormesConjuguees, ParticipePresentSansLienOuAvecAdjectif) {
  Mot* participe = l_.Ajoute(Lu{.categorie = 151, .position = 2, .modes = 32});
  participe->MetsFormeCanonique(kdt::ChaineN(u"fatiguer"));
  CorrectionCandidateFR seul(participe, &Conjug_PartPresTerminaisonAdjectivale);
  EXPECT_EQ(Texte(seul.CalculeMessage(nullptr, false)),
            "Si \vGfatigantes\vg est un adjectif, sa flexion est correcte. S’il s’agit plutôt du participe présent "
            "de \vGfatiguer\vg, \vGfatigantes\vg est la forme correcte.");
  l_.Ajoute(Lu{.categorie = 51, .position = 2});
  CorrectionCandidateFR adjectif(participe, &Conjug_PartPresTerminaisonAdjectivale);
  EXPECT_EQ(Texte(adjectif.CalculeMessage(nullptr, false)),
            "Ne pas confondre l’adjectif \vGfatigantes\vg et le participe présent \vGfatigantes\vg.");
}

}  // namespace
