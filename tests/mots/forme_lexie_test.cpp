#include "mots/forme_lexie.h"

#include <gtest/gtest.h>

#include "dico/formes/info_forme_dico_francais.h"

namespace {

rdico::EntreeAttribut Entree(std::uint16_t code) {
  rdico::EntreeAttribut e;
  e.Code = code;
  return e;
}

// The capital and regional marks are found in each list the attribute
// look-up reads (the form's, its word's, its variant's), and only there.
TEST(FormeLexie, MarquesDansChaqueListeDeLaForme) {
  struct Cas {
    const char* nom;
    int liste;  // 0 form, 1 word, 2 the form's variant, 3 another variant
    std::uint16_t code;
    bool majuscule, regional;
  };
  const Cas cas[] = {
      {"forme", 0, 306, true, false},         {"mot", 1, 3892, true, false},
      {"variante", 2, 4289, false, true},     {"autre variante", 3, 306, false, false},
      {"code voisin", 1, 305, false, false},  {"régional du mot", 1, 108, false, true},
  };
  for (const Cas& c : cas) {
    rdico::InfoFormeDicoFrancais f;
    f.NoVariante = 1;
    f.InfoMot->AttributsParVariante.resize(3);
    f.InfoMot->Attributs.push_back(Entree(17));
    if (c.liste == 0) f.Attributs.push_back(Entree(c.code));
    if (c.liste == 1) f.InfoMot->Attributs.push_back(Entree(c.code));
    if (c.liste == 2) f.InfoMot->AttributsParVariante[1].push_back(Entree(c.code));
    if (c.liste == 3) f.InfoMot->AttributsParVariante[2].push_back(Entree(c.code));
    EXPECT_EQ(ATraitsMajuscule(f), c.majuscule) << c.nom;
    EXPECT_EQ(ATraitRegionalForme(f), c.regional) << c.nom;
    for (std::uint16_t code : {306, 3892, 4289, 108})
      EXPECT_EQ(f.TrouveAttribut(code, nullptr), c.code == code && c.liste != 3) << c.nom << " " << code;
  }
}

}  // namespace
