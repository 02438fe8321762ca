// The number apposed to a noun: which kind the spacing check asks about
// («article 12», «chapitre IV», an identifier with digits, a number joined
// to the word without blank).
#include <gtest/gtest.h>

#include "analyse/sarbre.h"
#include "../mots/lectures_essai.h"

namespace {

using essai::Droite;
using essai::Lu;

struct Sorties {
  std::uint8_t nombre = 0, nombre70 = 0;
  bool accole = false;
  int identifiant = 0;
  bool operator==(const Sorties&) const = default;
};

bool Type(SArbre* x, Sorties& s, Maman* mere = nullptr) {
  Maman m{mere, x, 0};
  return m.DonneTypeNombreAppose(&s.nombre, &s.nombre70, &s.accole, &s.identifiant);
}

}  // namespace

// A noun and the number after it, one sentence per case (the readings of a
// position are each other's other readings).
TEST(NombresApposes, SelonLaCategorieDuNombre) {
  const struct {
    std::uint16_t categorie;
    const char* forme;
    bool attendu;
    Sorties sorties;
  } cas[] = {
      {69, nullptr, true, {.nombre = 1}},   {100, nullptr, true, {.nombre = 1}},
      {89, nullptr, true, {.nombre = 1}},   {70, "IV", true, {.nombre70 = 1}},
      {84, "X12", true, {.identifiant = 1}}, {84, "XP", false, {}},  // no digit: nothing set
      {45, nullptr, false, {}},
  };
  for (const auto& k : cas) {
    essai::Lectures phrase{{"article", "12"}};
    Sorties s;
    Mot* nom = phrase.Ajoute(Lu{.categorie = 45, .position = 0});
    SArbre* nombre = phrase.Noeud(phrase.Ajoute(Lu{.categorie = k.categorie, .position = 1, .forme = k.forme}));
    SArbre* x = phrase.Noeud(nom, {Droite(nombre, 45)});
    EXPECT_EQ(Type(x, s), k.attendu) << k.categorie;
    EXPECT_TRUE(s == k.sorties) << k.categorie;
  }
}

TEST(NombresApposes, DependantDuParentEtNombreAccole) {
  // The number on the parent of the link.
  essai::Lectures phrase{{"article", "12", "suite"}};
  SArbre* nombre = phrase.Noeud(phrase.Ajoute(Lu{.categorie = 69, .position = 1}));
  SArbre* x = phrase.Noeud(phrase.Ajoute(Lu{.categorie = 45, .position = 0}));
  SArbre* parent = phrase.Noeud(phrase.Ajoute(Lu{.categorie = 45, .position = 2}), {Droite(nombre, 45)});
  Maman racine{nullptr, parent, 0};
  Sorties s;
  EXPECT_TRUE(Type(x, s, &racine));
  EXPECT_EQ(s.nombre, 1);
  // Relation 46: joined to the word («RAID-1» read as two words without blank).
  essai::Lectures colle{{"RAID", "-1"}};
  Mot* raid = colle.Ajoute(Lu{.categorie = 45, .position = 0});
  SArbre* moins = colle.Noeud(colle.Ajoute(Lu{.categorie = 69, .position = 1}));
  Sorties t;
  Maman m{nullptr, colle.Noeud(raid, {Droite(moins, 46)}), 0};
  EXPECT_TRUE(m.DonneTypeNombreAppose(&t.nombre, &t.nombre70, &t.accole, &t.identifiant));
  EXPECT_TRUE(t.accole);
  // A roman numeral that is also read with information 1674: no number.
  essai::Lectures romain{{"chapitre", "V"}};
  Mot* chapitre = romain.Ajoute(Lu{.categorie = 45, .position = 0});
  SArbre* v = romain.Noeud(romain.Ajoute(Lu{.categorie = 70, .position = 1}));
  romain.Ajoute(Lu{.categorie = 45, .position = 1, .infos = {1674}});
  Sorties r;
  EXPECT_FALSE(Type(romain.Noeud(chapitre, {Droite(v, 45)}), r));
  EXPECT_EQ(r.nombre70, 0);
  // Neither 45 nor 46: false.
  Sorties u;
  EXPECT_FALSE(Type(phrase.Noeud(phrase.Ajoute(Lu{.categorie = 45, .position = 0})), u));
}
