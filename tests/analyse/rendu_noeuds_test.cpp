// Node references of message texts: the group a render mode admits, in text
// order, and the designation of the head.
#include <gtest/gtest.h>

#include <memory>

#include "analyse/rendu_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/categories_etiquetees.h"
#include "mots/fabrique_mots_test.h"
#include "mots/message_detection.h"
#include "noeuds_test.h"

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

namespace {

// Which dependants the group modes of a message reference admit.
TEST(GroupeRendu, ModesParPositionEtRelation) {
  essai::Arbres a;
  SArbre* il = a.Feuille("il", CategPronomPersonnel108, 0);
  SArbre* cela = a.Noeud(a.Lecture("cela", 131, 1, {}, MotFixeCela));
  SArbre* x = a.Feuille("pomme", 45, 3);
  SArbre* y = a.Feuille("poire", 45, 4);
  SArbre* z = a.Feuille("prune", 45, 5);
  SArbre* n = a.Noeud(a.Lecture("mange", 151, 2),
                      {essai::Gauche(il, 295), essai::Gauche(cela, 57), essai::Droite(y, 297)});
  SArbre* que = a.Feuille("que", CategConjonctionDeSubordinationQue, 6);
  SArbre* vienne = a.Noeud(a.Lecture("vienne", 151, 7), {essai::Gauche(que, 1)});
  struct Cas {
    SArbre *noeud, *dependant;
    std::uint16_t relation, mode;
    bool attendu;
  };
  const Cas cas[] = {
      {n, cela, 57, 26, true},  {n, il, 295, 26, true},     {n, x, 57, 26, false},    // subject or «cela»-like
      {n, cela, 57, 28, true},  {n, il, 295, 28, false},                              // between subject and head
      {n, x, 1, 32, true},      {n, z, 1, 32, false},                                 // not past the 297 dependant
      {n, x, 1, 31, true},      {vienne, que, 1, 31, false},                          // a leading «que»
  };
  for (const Cas& c : cas)
    EXPECT_EQ(c.noeud->EstDansGroupeRendu(c.dependant, c.relation, c.mode, false, false, c.noeud, 0, nullptr),
              c.attendu)
        << c.mode << " " << c.relation;
}

}  // namespace
