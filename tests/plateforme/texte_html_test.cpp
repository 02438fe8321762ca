// The conversion of a plain text to HTML for display.
#include <gtest/gtest.h>

#include "verbule/contexte_perso.h"
#include "verbule/texte_html.h"

namespace {

TEST(TexteHTML, EchappeEtCoupeLesLignes) {
  const ContextePerso contexte;
  const struct {
    const char* texte;
    const char* html;
  } cas[] = {{"", ""},
             {"nom masculin", "nom masculin"},
             {"a < b & c > d", "a &lt; b &amp; c &gt; d"},
             {"ligne 1\nligne 2\n", "ligne 1<br/>ligne 2<br/>"}};
  // A newline is replaced by the break tag, not kept beside it. The last case has two newlines and
  // gives two tags, the trailing one included; empty text gives empty output.
  for (const auto& c : cas)
    EXPECT_EQ(DonneChaineHTML(kdt::ChaineN(c.texte), contexte, 1).PreteUTF8(), c.html) << c.texte;
}

}  // namespace
