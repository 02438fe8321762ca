// The common frame of the message builders and their shared phrases.
#include <gtest/gtest.h>

#include <memory>

#include "analyse/sarbre.h"
#include "constantes/types_erreur_enums.h"
#include "detections/correction_candidate_fr.h"
#include "detections/messages_communs.h"
#include "mots/fabrique_mots_test.h"

using essai::Lecture;

namespace {

// Exercises the helpers that message builders share, with no detection type involved: building a
// result in given storage, citing the candidate's word, remarking on a pronoun's antecedent, and
// naming articles, punctuation and glosses. Readings belong to unique_ptr locals, while
// candidates, nodes and contexts hold plain pointers to them, so a reading must outlive what uses
// it. Texts are compared as UTF-16 with their control codes left in, such as the pair that
// surrounds a cited word.
std::u16string Texte(const kdt::ChaineN& t) { return t.U16(); }

TEST(CadreMessages, ResultatVideEtRemplissage) {
  // The results are built inside this raw buffer, which therefore needs the size and the alignment
  // of a ResultatMessage.
  alignas(ResultatMessage) unsigned char place[sizeof(ResultatMessage)];
  ResultatMessage* vide = MessageVide(reinterpret_cast<ResultatMessage*>(place));
  EXPECT_TRUE(vide->EstVide());
  EXPECT_EQ(vide->prisme.Numero(), 207);
  EXPECT_EQ(vide->niveau, 0u);
  EXPECT_EQ(vide->typeErreur, 0);
  EXPECT_EQ(vide->article, 0);
  EXPECT_TRUE(vide->motsReferences.empty());
  // No automatic destruction happens for an object in a byte buffer. It is ended by hand here,
  // before the same place is used for the second result.
  vide->~ResultatMessage();

  std::unique_ptr<Mot> mot{Lecture(nullptr, "chat", 45)};
  typContexte c;
  c.AjouteTexte("Le ");
  c.AjouteRefMot(mot.get()).AjouteCode(0x2001);
  c.AjouteTexte(".");
  TypeSuggestion s{kdt::ChaineN(u"chien"), 0};
  ResultatMessage* r = RemplisResultatMessage(reinterpret_cast<ResultatMessage*>(place), 67, 2, EB_MotMalEcrit, c, 436,
                                              IdPrisme(ePrismeFR::ErreursOrthographeGraphie), IdReglageFR({0, 13}), s);
  // The four pieces appear in the order they were added: the text, one mark for the word
  // reference, the raw code, then the full stop. The word itself is found only in motsReferences.
  EXPECT_EQ(r->texte.U16(), (std::u16string(u"Le ") + u'\u0007' + u'\u2001' + u"."));
  EXPECT_EQ(r->motsReferences, std::vector<Mot*>{mot.get()});
  // Filling the result empties the context of both its text and its references, so a context has
  // to be filled again before it can serve another message.
  EXPECT_TRUE(c.texte.EstVide());
  EXPECT_TRUE(c.motsReferences.empty());
  EXPECT_EQ(r->suggestion, s);
  // The French setting {0, 13} equals the general setting with 2 as its first number.
  EXPECT_EQ(r->reglage, IdReglage(2, 0, 13));
  r->~ResultatMessage();
}

TEST(CadreMessages, CiteMot) {
  std::unique_ptr<Mot> mot{Lecture(nullptr, "pomme", 45)};
  CorrectionCandidateFR o(mot.get(), nullptr);
  EXPECT_EQ(Texte(CiteMot(o)), u"\vGpomme\vg");
  o.texteReferent = kdt::ChaineN(u"pommes");
  EXPECT_EQ(Texte(CiteMot(o)), u"\vGpommes\vg");  // form equals the typed text: the proposed text
  std::unique_ptr<Mot> corrige{Lecture(nullptr, "pomme", 45)};
  // The two strings differ here, unlike in the reading above, and CiteMot then ignores the
  // proposed «pommes».
  corrige->Initialise(0, 1, kdt::ChaineN(u"pomme"), kdt::ChaineN(u"pome"), 0, nullptr);
  CorrectionCandidateFR autre(corrige.get(), nullptr);
  autre.texteReferent = kdt::ChaineN(u"pommes");
  EXPECT_EQ(Texte(CiteMot(autre)), u"\vGpomme\vg");  // a corrected reading cites itself
}

TEST(CadreMessages, MisPourSelonLAntecedent) {
  std::unique_ptr<Mot> pronom{Lecture(nullptr, "les", 108)};
  // The value 3 shifted by five sets bits 5 and 6, which is 0x60.
  pronom->MetsDrapeauxAccord(3u << 5);  // agreed gender: both
  SArbre noeud(nullptr, pronom.get(), nullptr);
  CorrectionCandidateFR o(pronom.get(), nullptr);
  // The phrase «une proposition» is inserted as it stands, whereas «les pommes» is placed between
  // the citation codes.
  const struct {
    const char16_t* antecedent;
    const char16_t* attendu;
  } cas[] = {
      {u"une proposition", u" (apparemment mis pour une proposition)"},
      {u"les pommes", u" (apparemment mis pour \vGles pommes\vg)"},
  };
  for (const auto& c : cas) {
    o.texteAntecedent = kdt::ChaineN(c.antecedent);
    typContexte t;
    o.AjouteMisPour(&noeud, t, false, false, nullptr);
    EXPECT_EQ(t.texte.U16(), c.attendu);
    typContexte nombreSeul;  // the number is not ambiguous: no remark
    // Only the fourth argument differs from the call above, and it is enough to leave the context
    // untouched.
    o.AjouteMisPour(&noeud, nombreSeul, false, true, nullptr);
    EXPECT_TRUE(nombreSeul.texte.EstVide());
  }
}

TEST(CadreMessages, ArticlesEtNomsDePonctuation) {
  std::unique_ptr<Mot> de{Lecture(nullptr, "de", 4)}, a{Lecture(nullptr, "à", 5)};
  // Both articles have category 53, and «ledit» also carries 1067. The contraction keeps the
  // distinction: «du» from «le», «audit» from «ledit».
  std::unique_ptr<Mot> le{Lecture(nullptr, "le", 53)}, ledit{Lecture(nullptr, "ledit", 53, {1067})};
  EXPECT_STREQ(de->DonneArticleContracte(*le), "du");
  EXPECT_STREQ(a->DonneArticleContracte(*ledit), "audit");
  EXPECT_STREQ(le->DonneArticleDefini(), "le");
  EXPECT_STREQ(ledit->DonneArticleDefini(), "ledit");
  // Category 199 has no name of its own in this check and gets the general phrase.
  std::unique_ptr<Mot> points{Lecture(nullptr, "…", 180)}, autre{Lecture(nullptr, "§", 199)};
  EXPECT_STREQ(DonneNomPonctuation(*points), "les points de suspension");
  EXPECT_STREQ(DonneNomPonctuation(*autre), "ce signe de ponctuation");
  // For the determiners, the first flag selects the grammatical name and its absence the meaning.
  // The second flag adds the verb «être» to the pronoun's gloss. The capital of «Ces» does not
  // prevent the match.
  const struct {
    const char16_t* texte;
    bool grammatical, avantEtre;
    const char16_t* attendu;
  } gloses[] = {
      {u"ses", true, false, u"(déterminant possessif)"},
      {u"Ces", false, false, u"(«que voici»)"},
      {u"c’", false, true, u"(pronom suivi du verbe «être»)"},
      {u"s’", false, false, u"(pronom personnel)"},
  };
  for (const auto& g : gloses)
    EXPECT_EQ(DonneGloseSesCes(kdt::ChaineN(g.texte), g.grammatical, g.avantEtre).U16(), g.attendu);
}

}  // namespace
