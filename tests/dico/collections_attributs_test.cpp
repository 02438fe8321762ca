// Collections of attribute values: government frames, structured entries,
// the digests of 4208 and 381, and the codes of article notes.
#include <gtest/gtest.h>

#include "dico/formes/collections_attributs.h"
#include "constantes/no_mot_fixe.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "verbule/contexte_perso.h"

namespace {

using rdico::EntreeAttribut;
using rdico::InfoFormeDicoFrancais;
using Entree = ValeurTrait::Entree;

// The default v is an empty value, so Code(4233) makes a bare code, while Code(4234, Liste(...))
// nests a list under it. The tests build their trees of any depth this way.
Entree Code(std::uint16_t c, ValeurTrait v = {}) {
  Entree e;
  e.typeCle = Entree::kCode;
  e.code1 = c;
  e.valeur = std::move(v);
  return e;
}
Entree Entier(std::int64_t n) {
  Entree e;
  e.typeCle = Entree::kEntier;
  e.entier = n;
  return e;
}
Entree Texte(const char* t) {
  Entree e;
  e.typeCle = Entree::kTexte;
  e.texte = kdt::ChaineN(t);
  return e;
}
ValeurTrait Liste(std::vector<Entree> e) { return ValeurTrait::Liste(std::move(e)); }
// An entry whose value is still to be read (offset not 0), already in place.
EntreeAttribut Differee(std::uint16_t code, ValeurTrait v) { return {code, 1, std::move(v)}; }

// InfoMot is written to straight away, so the constructor must already have created it. The
// dictionary identifier matters as well: DonneArguments gives no frame once it is changed, as the
// end of the first test shows.
std::shared_ptr<InfoFormeDicoFrancais> Forme(std::uint16_t categ) {
  auto f = std::make_shared<InfoFormeDicoFrancais>();
  f->InfoMot->NoCateg = categ;
  f->InfoMot->IdentDico = rdico::kIdentDicoPlumeralFR;
  f->Forme = kdt::ChaineN("mot");
  return f;
}

TEST(CollectionsAttributs, CadresDeRection) {
  auto f = Forme(151);
  auto& mot = *f->InfoMot;
  // The 50 under code 2312 is read as weight 64, and the 25 used further down as 32; both fit n *
  // 128 / 100.
  mot.Attributs.push_back(Differee(170, Liste({Code(2312, ValeurTrait::Entier(50)), Code(2612), Code(1066)})));
  mot.Attributs.push_back(Differee(999, Liste({Code(4110), Code(121)})));
  mot.Attributs.push_back({170, 0, {}});  // no value to read: no frame
  // Variant 0 keeps an empty list and only variant 1 gets an entry. The resize has to come first,
  // since the next line indexes element 1.
  mot.AttributsParVariante.resize(2);
  mot.AttributsParVariante[1].push_back(Differee(170, Liste({Code(4195)})));

  // The word is captured by reference, so a call made after mot has changed sees the new state.
  const auto cadresDe = [&](std::uint16_t code, std::uint8_t variante) {
    std::vector<rdico::ArgumentDico> r{rdico::ArgumentDico()};  // emptied by the call
    mot.DonneArguments(code, variante, r);
    return r;
  };
  auto cadres = cadresDe(170, 0);
  ASSERT_EQ(cadres.size(), 1u);
  EXPECT_EQ(cadres[0].Poids, 64);
  EXPECT_EQ(cadres[0].CodeA, 2612);
  EXPECT_EQ(cadres[0].CodeB, 1066);
  // 2277 stands nowhere in the entry built above, unlike 2612 and 1066, which are copied from it.
  EXPECT_EQ(cadres[0].ClasseSemantique, 2277);
  // Variant 1 gets the word's common frame first, then its own with 4195, hence two frames with
  // the variant's at index 1.
  EXPECT_EQ(cadresDe(170, 1).size(), 2u);
  EXPECT_EQ(cadresDe(170, 1)[1].CodeE, 4195);
  // Code 0: every entry with a value, frame code or not.
  auto tous = cadresDe(0, 0);
  // The entries 170 and 999 with a value count; the second 170, which has none, is left out.
  ASSERT_EQ(tous.size(), 2u);
  EXPECT_EQ(tous[1].Genre, 1u);
  EXPECT_EQ(tous[1].CodeD, 121);
  // The same entry 999 was returned for code 0 just above. Asked for by its own code it gives
  // nothing, because 999 is not a frame code.
  EXPECT_TRUE(cadresDe(999, 0).empty());
  // This change stays on the word, so the check has to come after the other frame checks.
  mot.IdentDico = kdt::ChaineN("Perso");
  EXPECT_TRUE(cadresDe(170, 0).empty());
}

TEST(CollectionsAttributs, EntreesStructurees) {
  // The look-up function is installed for the whole program, not for one form. This one knows only
  // type 77, which it turns into 12, and answers -1 for the rest.
  rdico::InstalleTrouveTypeErreur([](std::int64_t n) { return n == 77 ? 12 : -1; });
  auto f = Forme(45);
  auto& mot = *f->InfoMot;
  // The value sits two levels down: 4210 holds a list with 4234, whose own list holds 15, and 15
  // is what ends up in Valeur4234.
  ValeurTrait sous4234 = Liste({Code(4234, Liste({Code(15)}))});
  ValeurTrait sous2424 = Liste({Code(4298, Liste({Code(31)})), Code(3239, Liste({Code(32)}))});
  // Two integers of one list go to different fields: 77 passes through the installed look-up and
  // gives TypeErreur 12, while 5 is kept as it is in Nombre.
  mot.Attributs.push_back(
      Differee(4227, Liste({Entier(77), Texte("usage"), Entier(5), Code(1811, Liste({Code(9)})), Code(4233),
                            Code(4229, Liste({Code(4210, sous4234), Code(2424, sous2424)}))})));
  mot.Attributs.push_back(Differee(4227, Liste({Entier(78), Code(4229, Liste({Code(8)}))})));

  const auto toutes = mot.DonneEntreesStructurees(0, 0);
  ASSERT_EQ(toutes.size(), 2u);
  const rdico::EntreeStructuree& e = toutes[0];
  EXPECT_EQ(e.TypeErreur, 12);
  EXPECT_EQ(e.Texte.PreteUTF8(), "usage");
  EXPECT_EQ(e.Nombre, 5u);
  EXPECT_EQ(e.Valeur1811, 9);
  EXPECT_EQ(e.A4233, 1);
  ASSERT_EQ(e.SousEntrees.size(), 2u);
  EXPECT_EQ(e.SousEntrees[0].Valeur4234, 15);
  EXPECT_EQ(e.SousEntrees[1].Valeur4298, 31);
  EXPECT_EQ(e.SousEntrees[1].Valeur3239, 32);
  EXPECT_EQ(toutes[1].TypeErreur, 0);  // a type number the table does not hold
  // The second argument keeps the entries that have a sub-entry of that code. Only the first has
  // 4210, so one is left of the two that 0 returned.
  ASSERT_EQ(mot.DonneEntreesStructurees(0, 4210).size(), 1u);
  // Puts the shared look-up back to null, so that later tests do not run with this one.
  rdico::InstalleTrouveTypeErreur(nullptr);
}

TEST(CollectionsAttributs, ResumesEtListes) {
  auto f = Forme(151);
  auto& mot = *f->InfoMot;
  // A word without the attribute gives a null pointer, not an empty summary, so callers must test
  // the result.
  EXPECT_EQ(mot.DonneInfosAttribut381(0), nullptr);
  mot.Attributs.push_back(
      {381, 0, Liste({Code(2312, ValeurTrait::Entier(25)), Code(2536, Liste({Code(2313, Liste({Code(44)}))}))})});
  auto r381 = mot.DonneInfosAttribut381(0);
  ASSERT_NE(r381, nullptr);
  EXPECT_EQ(r381->Poids, 32);
  // Code2313 is itself a pointer, so a missing code can be told from a code of 0. It must be
  // tested before it is read.
  ASSERT_NE(r381->Code2313, nullptr);
  EXPECT_EQ(*r381->Code2313, 44);
  mot.Attributs.push_back({4208, 0, Liste({Code(1067), Code(1466), Code(4374)})});
  auto r4208 = mot.DonneInfosAttribut4208(nullptr, 0);
  ASSERT_NE(r4208, nullptr);
  EXPECT_EQ(r4208->CodeB, 1067);
  EXPECT_TRUE(r4208->A1466);
  EXPECT_EQ(r4208->CodeF, 4374);
  // One entry is on the form and the other on the word. The result lists the form's first and
  // flattens codes and integers alike into pairs: 7 and 9 under 455, then 3 under 458.
  f->Attributs.push_back({455, 0, Liste({Code(7), Entier(9)})});
  mot.Attributs.push_back({458, 0, Liste({Entier(3)})});
  const auto listes = f->DonneCodesListes();
  const std::vector<std::pair<std::uint16_t, std::uint32_t>> attendu = {{455, 7}, {455, 9}, {458, 3}};
  EXPECT_EQ(listes, attendu);
}

TEST(CollectionsAttributs, CodesDesRemarques) {
  ContextePerso perso;
  auto reglages = std::make_shared<ReglagesFR>(perso);
  perso.InstalleReglages(1, reglages, true);
  auto propre = Forme(68);
  // These two attributes have no value: their presence alone is enough to give the remarks 502 and
  // 506.
  propre->Attributs.push_back({1217, 0, {}});
  propre->Attributs.push_back({1213, 0, {}});
  // Attribute 443 carries the number 4000 itself. DonneCodesRemarques leaves it out, and
  // DonneCodesRemarquesEtAttributs adds it to the same set.
  propre->Attributs.push_back({443, 0, Liste({Entier(4000)})});
  EXPECT_EQ(propre->DonneCodesRemarques(&perso, false, false, false, false), (std::set<int>{502, 506}));
  EXPECT_EQ(propre->DonneCodesRemarquesEtAttributs(&perso, false, false, false, false),
            (std::set<int>{502, 506, 4000}));

  auto fixe = Forme(45);
  fixe->NoMot = static_cast<std::uint32_t>(DonneNoMotPourMotFixe(920));
  EXPECT_TRUE(fixe->DonneCodesRemarques(&perso, false, false, false, false).count(768));
  // The context shares this settings object, so the change acts on the next call without
  // installing it again. With the value 3, remark 768 disappears.
  reglages->Mets(reglages_fr::pos::kAuteurRegion, static_cast<std::int32_t>(3));
  EXPECT_FALSE(fixe->DonneCodesRemarques(&perso, false, false, false, false).count(768));

  auto categorie = Forme(180);
  categorie->Attributs.push_back({1232, 0, {}});
  EXPECT_EQ(categorie->DonneCodesRemarques(&perso, false, false, false, false), (std::set<int>{813}));
}

}  // namespace
