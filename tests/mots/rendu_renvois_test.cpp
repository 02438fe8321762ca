// Word references of message texts: the form each render code shows, the
// designation before it, and the replacement of the placeholders.
#include <gtest/gtest.h>

#include <memory>

#include "mots/fabrique_mots_test.h"
#include "mots/message_detection.h"
#include "mots/rendu_renvois.h"

using essai::Lecture;

namespace {

// Renders word references by two routes and compares the exact text, including the \vG and \vg
// marks around the word. This helper takes the direct route, where a word is set pending and then
// rendered by a code. The other route stores references and codes in a context, then replaces them
// in one pass over its text. A further test checks the article placed before a designation by
// itself.
std::u16string Rendu(const Mot* mot, std::uint16_t code) {
  typContexteDirect c;
  c.MetsMotEnAttente(mot).RendsMotEnAttente(code);
  return c.texte.U16();
}

TEST(RenduRenvois, FormeEtDesignationSelonLeCode) {
  std::unique_ptr<Mot> chat{Lecture(nullptr, "chat", 45)};
  std::unique_ptr<Mot> locution{Lecture(nullptr, "pomme de terre", 45)};
  std::unique_ptr<Mot> adverbe{Lecture(nullptr, "ici", 35)};
  const struct {
    const Mot* mot;
    // The codes combine bits. From 0x2001, adding 0x0400 puts «le mot» before the word and 0x0800
    // names its category instead; adding 0x4000 then turns «le» into «du», and 0x8000 into «au».
    std::uint16_t code;
    const char16_t* attendu;
  } cas[] = {
      {chat.get(), 0x2001, u"\vGchat\vg"},
      {chat.get(), 0x2401, u"le mot \vGchat\vg"},
      {chat.get(), 0x6401, u"du mot \vGchat\vg"},
      {chat.get(), 0xA401, u"au mot \vGchat\vg"},
      {chat.get(), 0x2801, u"le nom \vGchat\vg"},
      {adverbe.get(), 0x6801, u"de l’adverbe \vGici\vg"},
      {locution.get(), 0x2401, u"l’expression \vGpomme de terre\vg"},
      {locution.get(), 0xA401, u"à l’expression \vGpomme de terre\vg"},
      {chat.get(), 0x2005, u""},  // group modes render nothing for a word
  };
  for (const auto& c : cas) EXPECT_EQ(Rendu(c.mot, c.code), c.attendu) << std::hex << c.code;
}

TEST(RenduRenvois, ArticleDeLaDesignation) {
  const struct {
    std::uint16_t code;
    const char16_t* designation;
    // In these rows 2242 goes with feminine designations and 2241 with masculine ones. Elision
    // hides the gender: «heure» gives «l’heure».
    std::uint16_t genre;
    const char16_t* attendu;
  } cas[] = {
      {0x0800, u"heure", 2242, u"l’heure "},
      {0x4800, u"préposition", 2242, u"de la préposition "},
      {0x8800, u"verbe", 2241, u"au verbe "},
      {0x8800, u"adjectif", 2241, u"à l’adjectif "},
      {0x0800, u"", 2241, u""},
  };
  for (const auto& c : cas) {
    kdt::ChaineN t(u"");
    // Appends to the text it is given; an empty designation adds nothing, not even an article.
    AjouteArticleEtDesignation(t, c.code, kdt::ChaineN(c.designation), c.genre);
    EXPECT_EQ(t.U16(), c.attendu) << kdt::ChaineN(c.designation).PreteUTF8();
  }
}

TEST(RenduRenvois, PlaceholdersRemplacesDansLOrdre) {
  std::unique_ptr<Mot> a{Lecture(nullptr, "pomme", 45)};
  std::unique_ptr<Mot> b{Lecture(nullptr, "poire", 45)};
  typContexte c;
  c.AjouteTexte("Entre ");
  c.AjouteRefMot(a.get()).AjouteCode(0x2001);
  c.AjouteTexte(" et ");
  c.AjouteRefMot(b.get()).AjouteCode(0x2401);
  c.AjouteTexte(".");
  // Stops the test here unless both references were recorded, since the replacement below relies
  // on the list.
  ASSERT_EQ(c.motsReferences.size(), 2u);
  EXPECT_EQ(RemplaceRenvoisParMots(c.texte, c.motsReferences).U16(), u"Entre \vGpomme\vg et le mot \vGpoire\vg.");
  // A pending word is rendered once.
  typContexteDirect d;
  // The first rendering uses up the pending word, so the second call adds nothing.
  d.MetsMotEnAttente(a.get()).RendsMotEnAttente(0x2001).RendsMotEnAttente(0x2001);
  EXPECT_EQ(d.texte.U16(), u"\vGpomme\vg");
}

}  // namespace
