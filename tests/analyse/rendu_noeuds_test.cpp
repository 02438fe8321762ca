// Node references of message texts: the group a render mode admits, in text
// order, and the designation of the head.
#include <gtest/gtest.h>

#include <memory>

#include "analyse/rendu_noeuds.h"
#include "analyse/sarbre.h"
#include "mots/fabrique_mots_test.h"
#include "mots/message_detection.h"

using essai::Lecture;

namespace {

TEST(RenduNoeuds, GroupeSelonLeModeEtDesignation) {
  InstalleRenduNoeuds();
  std::unique_ptr<Mot> le{Lecture(nullptr, "le", 53, {}, 0, 1)}, petit{Lecture(nullptr, "petit", 51, {}, 1, 2)},
      chat{Lecture(nullptr, "chat", 45, {}, 2, 3)};
  le->MetsEspaceApres(1, 0);
  petit->MetsEspaceApres(1, 0);
  SArbre nle(nullptr, le.get(), nullptr), npetit(nullptr, petit.get(), nullptr), nchat(nullptr, chat.get(), nullptr);
  // Links in attachment order: the epithet first, then the determiner further left.
  LienArbre liens[] = {{&npetit, kLienAGauche, 20}, {&nle, kLienAGauche, 122}};
  nchat.liens = liens;
  nchat.nbLiens = 2;
  const struct {
    std::uint16_t code;
    const char16_t* attendu;
  } cas[] = {
      {0x1, u"\vGchat\vg"},
      {0x801, u"le nom \vGchat\vg"},
      {0x6, u"\vGle petit chat\vg"},  // the whole group, in text order
      {0xD, u"\vGle … chat\vg"},      // the head with its determiner: the skipped epithet leaves " … "
  };
  for (const auto& c : cas) {
    typContexte t;
    t.AjouteRefMot(&nchat).AjouteCode(c.code);
    EXPECT_EQ(RemplaceRenvoisParMots(t.texte, t.motsReferences).U16(), c.attendu) << std::hex << c.code;
  }
}

}  // namespace
