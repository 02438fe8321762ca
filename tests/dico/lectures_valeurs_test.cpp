// Attribute values: their serialised form, their flattening into items and
// their readings by attribute code.
#include <gtest/gtest.h>

#include "dico/formes/lectures_valeurs.h"
#include "dico_test.h"

namespace {

using Entree = ValeurTrait::Entree;

// These helpers fill Entree by position: key kind, integer, text, first code, second code, nested
// value. Moving a field in Entree changes what they build, without a compile error wherever the
// types still convert.
Entree Cle(std::int64_t n, ValeurTrait v = {}) { return {Entree::kEntier, n, {}, 0, 0, std::move(v)}; }
Entree Code(std::uint16_t c, ValeurTrait v = {}) { return {Entree::kCode, 0, {}, c, 0, std::move(v)}; }
Entree Texte(const char* t, ValeurTrait v = {}) { return {Entree::kTexte, 0, kdt::ChaineN(t), 0, 0, std::move(v)}; }
Entree Mot(std::int64_t n, const char* t) { return {Entree::kEntierEtTexte, n, kdt::ChaineN(t), 0, 0, {}}; }
ValeurTrait L(std::vector<Entree> e) { return ValeurTrait::Liste(std::move(e)); }

// Reads one value back and requires that no byte is left, so a reader that stops early fails even
// when the value looks right. The check is an EXPECT because a gtest ASSERT does a bare return,
// which a function returning a value does not allow.
ValeurTrait Lis(const kdt::TamponEcriture& octets) {
  kdt::TamponMemoire flux(octets.Octets().data(), octets.Taille());
  ValeurTrait v;
  LisValeurTrait(flux, v);
  EXPECT_EQ(flux.Restant(), 0u);
  return v;
}

// The first two buffers are written by hand, which pins the stored layout independently of
// EcrisValeurTrait. A round trip alone would not notice a change made to the writer and the reader
// together.
TEST(ValeurTraitSerialisee, GenresDeClesStockes) {
  using kdt::SerialiseurVarElias::Ecris;
  // 03, one entry, key 06 (integer and text), nested 00.
  kdt::TamponEcriture a;
  a.EcrisOctet(3);
  Ecris(a, 1);
  a.EcrisOctet(6);
  Ecris(a, 12);
  kdt::SerialiseChaine::Ecris(a, kdt::ChaineN("x"));
  a.EcrisOctet(0);
  ValeurTrait v = Lis(a);
  ASSERT_EQ(v.Genre(), ValeurTrait::kListe);
  ASSERT_EQ(v.Entrees().size(), 1u);
  EXPECT_EQ(v.Entrees()[0].typeCle, Entree::kEntierEtTexte);
  EXPECT_EQ(v.Entrees()[0].entier, 12);
  EXPECT_EQ(v.Entrees()[0].texte, kdt::ChaineN("x"));
  EXPECT_TRUE(v.Entrees()[0].valeur.EstVide());

  // A key stored as 3 reads nothing; the nested integer after it is read.
  kdt::TamponEcriture b;
  // After the list byte and the count of 1 come the key byte 3, then 1 and 7 for the nested
  // integer. If key 3 consumed anything, the 1 would be lost to it and the nested value misread.
  b.EcrisOctet(3);
  Ecris(b, 1);
  b.EcrisOctet(3);
  b.EcrisOctet(1);
  Ecris(b, 7);
  v = Lis(b);
  ASSERT_EQ(v.Entrees().size(), 1u);
  EXPECT_EQ(v.Entrees()[0].typeCle, Entree::kAucune);
  EXPECT_EQ(v.Entrees()[0].valeur, ValeurTrait::Entier(7));

  // Every kind written is read back the same.
  ValeurTrait complet = L({Cle(5),
                           Mot(9, "chat"),
                           Texte("t"),
                           Code(2313, L({Code(10)})),
                           {Entree::kDeuxCodes, 0, {}, 581, 1645, ValeurTrait::Texte(kdt::ChaineN("v"))}});
  kdt::TamponEcriture c;
  EcrisValeurTrait(c, complet);
  // Equality goes through nested values too, so the list under code 2313 and the text under the
  // pair 581, 1645 must both survive.
  EXPECT_EQ(Lis(c), complet);
}

TEST(ValeurTraitItems, AplatissementEtRenvoisDesMarquesDUsage) {
  // Items come out depth first, an entry before its nested value: 42 gives its number and its
  // digits as text, "vieilli [2]" is followed by "sous" and "mot", and code 3195 gives no item.
  // The reference "[2]" is cut but the space before it stays, while "[3]", which has no text
  // before it, is kept whole.
  ValeurTrait v = L({Cle(42), Texte("vieilli [2]", L({Texte("sous"), Mot(7, "mot")})), Code(3195), Texte("[3]")});
  ListeItemsValeurTrait items;
  bool drapeau = false;
  v.DonneItems(56, items, false, &drapeau);
  const ListeItemsValeurTrait attendus = {{42, kdt::ChaineN("42")},
                                          {0, kdt::ChaineN("vieilli ")},
                                          {0, kdt::ChaineN("sous")},
                                          {7, kdt::ChaineN("mot")},
                                          {0, kdt::ChaineN("[3]")}};
  EXPECT_EQ(items, attendus);
  EXPECT_TRUE(drapeau);  // the entry of code 3195

  struct Cas {
    std::uint16_t code;
    bool brut;
    const char* texte;
  };
  // The reference is cut for 337 and 3151 and kept for 42 and 2736. The raw flag overrides the
  // cut: 56 drops the reference in the list above but keeps it here.
  for (Cas c : {Cas{42, false, "vieilli [2]"}, Cas{56, true, "vieilli [2]"}, Cas{337, false, "vieilli "},
                Cas{3151, false, "vieilli "}, Cas{2736, false, "vieilli [2]"}}) {
    ListeItemsValeurTrait i;
    L({Texte("vieilli [2]")}).DonneItems(c.code, i, c.brut, nullptr);
    // Stops the test before i[0] is read from an empty list.
    ASSERT_EQ(i.size(), 1u);
    EXPECT_EQ(i[0].Texte, kdt::ChaineN(c.texte)) << c.code;
  }
  // The code 3195 itself sets the flag, even on a value that is not a list.
  bool d = false;
  ListeItemsValeurTrait vide;
  ValeurTrait::Entier(3).DonneItems(3195, vide, false, &d);
  EXPECT_TRUE(d);
  EXPECT_TRUE(vide.empty());

  ListeItemsValeurTrait enPlace;
  // VersItems gives as many items as DonneItems did but leaves v empty, so it has to come after
  // the other uses of v.
  v.VersItems(enPlace, nullptr);
  EXPECT_EQ(enPlace.size(), 5u);
  EXPECT_TRUE(v.EstVide());
}

// The attribute code selects how the value is read, so the same list gives different integers
// under different codes.
TEST(ValeurTraitLectures, EntierSelonLeCode) {
  struct Cas {
    std::uint16_t code;
    ValeurTrait valeur;
    std::int32_t attendu;
  };
  // For 442, key n gives bit n - 1: 3 gives 4 and 6 gives 32, while 7 gives 0. Codes 2536, 2538
  // and 2681 fall back to 2930 when the expected item is missing, the value is not a list or the
  // code found is of the other family. For 2683 the codes under successive 2685 entries are
  // combined, 1 | 2 = 3. For 2640, 0x100000005 keeps its low 32 bits, 5, and a list gives 0.
  const Cas cas[] = {
      {442, L({Cle(3)}), 4},
      {442, L({Cle(6)}), 32},
      {442, L({Cle(7)}), 0},
      {2678, L({Code(526)}), 526},
      {2536, L({Code(2313, L({Code(2277)}))}), 2277},  // a value code of the first family
      {2536, L({Code(2313, L({Code(2241)}))}), 2930},  // of the second family
      {2538, L({Cle(5)}), 2930},                       // no item 2313
      {2681, L({}), 2930},
      {2681, ValeurTrait::Entier(3), 2930},
      {2682, L({Code(2450), Code(2685, L({Code(2452)}))}), 16},
      {2683, L({Code(2685, L({Code(2451)})), Code(2685, L({Code(2452)}))}), 1 | 2},
      {2684, L({Code(2685, L({Code(1645)}))}), 0},  // not a construction code
      {2481, L({Code(2340)}), 2340},
      {2481, L({Code(2337)}), 0},
      {2640, ValeurTrait::Entier(0x100000005), 5},
      {2640, L({Cle(5)}), 0},
      {100, L({Code(1, L({Cle(9)}))}), 9},  // deep first integer
      {100, ValeurTrait::Entier(12), 12},
  };
  for (const Cas& c : cas) EXPECT_EQ(DonneValeurEntiereAttribut(c.code, c.valeur), c.attendu) << c.code;
}

// A percentage p becomes p * 128 / 100, so 50 gives 64 and 25 gives 32. It comes from an integer
// key or from the integer under code 2312, and without one the weight is the full 128.
TEST(ValeurTraitLectures, PoidsSurCentVingtHuit) {
  struct Cas {
    std::uint16_t code;
    ValeurTrait valeur;
    std::uint8_t attendu;
  };
  // In the last row 0 replaces the earlier 75, so a zero counts as a percentage and is not taken
  // for a missing one.
  const Cas cas[] = {
      {300, L({Cle(50)}), 64},
      {300, L({Cle(100)}), 128},
      {300, L({Texte("x")}), 128},                                   // no percentage
      {300, ValeurTrait::Entier(50), 128},                           // not a list
      {255, L({Cle(50)}), 128},                                      // full-weight code
      {300, L({Cle(50), Code(2312, ValeurTrait::Entier(25))}), 32},  // the last one wins
      {300, L({Code(2312, ValeurTrait::Entier(75)), Cle(0)}), 0},
  };
  for (const Cas& c : cas) EXPECT_EQ(DonnePoidsAttribut(c.code, c.valeur), c.attendu) << c.code;
}

TEST(ValeurTraitLectures, ConstructionMasquesEtExpressionFigee) {
  kdt::ChaineN texte("reste");
  // Both outputs start with leftover values, so a call that forgets to write one of them is
  // noticed.
  ConstructionValeurTrait construction{3, 4};
  L({Code(1), Texte("à qqn"), Cle(8)}).DonneConstruction(350, texte, construction);
  EXPECT_EQ(texte, kdt::ChaineN("à qqn"));
  EXPECT_EQ(construction.Nombre, 8);
  // The value is nearly the same, but under 351 both outputs are reset: the text is not read from
  // the list and the number returns to 0.
  L({Code(1), Texte("à qqn")}).DonneConstruction(351, texte, construction);
  EXPECT_TRUE(texte.EstVide());
  EXPECT_EQ(construction.Nombre, 0);

  // Both codes are combined into the same pair of masks. The bit 0x80 set beforehand is still
  // there in the final 0x81, so callers can accumulate several codes without clearing in between.
  std::uint8_t p = 0, q = 0x80;
  CombineMasquesCode(2846, p, q);
  CombineMasquesCode(2837, p, q);
  EXPECT_EQ(p, 0x4B);
  EXPECT_EQ(q, 0x81);
  // A code with no masks leaves p as it was.
  CombineMasquesCode(1, p, q);
  EXPECT_EQ(p, 0x4B);

  // 4362 ends up as Genre although 4347 comes first in the list. Nombres takes the integers nested
  // under 4348, 11 and 12, and not the 3 at the top level.
  ResumeExpressionFigee r =
      ResumeValeurExpressionFigee(L({Code(4347), Cle(3), Code(4351), Code(4348, L({Cle(11), Cle(12)})), Code(4362)}));
  EXPECT_EQ(r.Genre, 4362);
  EXPECT_EQ(r.SousGenre, 4351);
  EXPECT_EQ(r.Nombres, (std::vector<std::int32_t>{11, 12}));
}

TEST(ValeurTraitLectures, LibelleDesClassesDeNomsPropres) {
  struct Cas {
    std::vector<std::uint16_t> codes;
    bool masculin, feminin, lesDeux;
    const char* attendu;
  };
  // The gender flags change only the label of 1783, and feminine wins when masculine is set too.
  // Labels are joined by commas with "et" before the last. 1672 has a label when alone but
  // disappears beside 1726, and an unknown code adds nothing.
  const Cas cas[] = {
      {{1783}, true, false, false, "prénom masculin"},
      {{1783}, true, true, false, "prénom féminin"},
      {{1783}, false, false, true, "prénom masculin ou féminin"},
      {{1783}, false, false, false, "prénom"},
      {{1672}, false, false, false, "lettre diacritée"},
      {{1672, 1726}, false, false, false, "nom de famille"},
      {{1783, 1726}, true, false, false, "prénom masculin et nom de famille"},
      {{1726, 1524, 1532}, false, false, false, "nom de famille, nom d’une localité et raison sociale"},
      {{1645}, false, false, false, ""},
  };
  for (const Cas& c : cas) {
    // The text starts as "x" so that the last row proves it is cleared when no label applies.
    kdt::ChaineN t("x");
    DonneLibelleClassesNomPropre(t, c.codes, 0, c.masculin, c.feminin, c.lesDeux);
    EXPECT_EQ(t, kdt::ChaineN(c.attendu)) << c.attendu;
  }
}

TEST(ValeurTraitLectures, ChaineAvecLesMotsNommes) {
  DicoTest dico({{"chat", 10, "chat", 45, {17}}, {"Chien", 11, "Chien", 45, {17}}});
  ContextePerso& contexte = dico.Contexte();
  // The pointer released by Ouvre passes to the shared_ptr, which then owns the search. Installing
  // it under language 1 is what lets word numbers 10 and 11 be resolved below.
  contexte.InstalleRechercheDico(1, std::shared_ptr<rdico::InterfaceRechercheDico>(dico.Ouvre().release()));
  kdt::ChaineN t;
  // Starts true so that the check after the call proves the flag is written even for an empty
  // list.
  bool drapeau = true;

  // An empty list gives a null string, not just one without characters.
  EXPECT_TRUE(DonneChaineValeurAttribut(t, &contexte, L({}), 336, 0, false, &drapeau, false, false).EstNulle());
  EXPECT_FALSE(drapeau);
  // The construction codes take the second entry's text without looking it up.
  EXPECT_EQ(
      DonneChaineValeurAttribut(t, &contexte, L({Mot(10, "a"), Mot(10, "b")}), 350, 0, false, nullptr, false, false),
      kdt::ChaineN("b"));
  // Word numbers show the word's spelling; an unknown one keeps its text.
  EXPECT_EQ(DonneChaineValeurAttribut(t, &contexte, L({Mot(10, "x"), Mot(99, "l'autre"), Texte("Rien")}), 336, 0, false,
                                      nullptr, false, false),
            kdt::ChaineN("chat, l’autre et Rien"));
  // Code 3195 switches to the separators of definition lists; the first letter lowered.
  EXPECT_EQ(DonneChaineValeurAttribut(t, &contexte, L({Mot(11, "x"), Code(3195), Texte("b")}), 336, 0, true, &drapeau,
                                      false, false),
            kdt::ChaineN("chien ; b"));
  EXPECT_TRUE(drapeau);
  // The eighth argument wraps the word in link markup. The identifiers come from the word found:
  // number 10, and 10-17 with the 17 given to that entry when the dictionary was built.
  EXPECT_EQ(DonneChaineValeurAttribut(t, &contexte, L({Mot(10, "x")}), 336, 0, false, nullptr, true, false),
            kdt::ChaineN(u"\vX<lien_mot_trait fragment=\"PlumeralFR-10\" idMot=\"10\" idMotFlexion=\"10-17\">chat"
                         u"</lien_mot_trait>\vx"));
  // Without a context no word is looked up.
  EXPECT_EQ(DonneChaineValeurAttribut(t, nullptr, L({Mot(10, "x")}), 336, 0, false, nullptr, false, false),
            kdt::ChaineN("x"));
}

// Follows values from the written dictionary to the readings. Two attributes are stored on the
// form entry and one on the word, and TrouveAttribut on the form finds all three.
TEST(ValeurTraitLectures, ValeursLuesDuFichier) {
  DicoTest::Reglages reglages;
  reglages.entree = [](const std::string&, std::size_t, rdico::EntreeFormeEcrite& e) {
    e.Attributs = {{442, false, L({Cle(3)})}, {300, false, L({Texte("x"), Cle(50)})}};
  };
  reglages.mot = [](std::uint32_t, rdico::MotEcrit& m) {
    m.Attributs = {{336, false, L({Mot(10, "ignoré"), Texte("vieilli [1]")})}};
  };
  DicoTest dico({{"je", 10, "je", 109, {}}}, reglages);
  ContextePerso& contexte = dico.Contexte();
  contexte.InstalleRechercheDico(1, std::shared_ptr<rdico::InterfaceRechercheDico>(dico.Ouvre().release()));
  auto* recherche = static_cast<rdico::RechercheDicoGrimoireFrancais*>(contexte.DonneRechercheDicoLangue(1));
  rdico::InfoFormeFR f;
  // The form is dereferenced from here on, so the test has to stop if the word is not found.
  ASSERT_TRUE(recherche->DonneInfoFormePourNoMot(10, f));
  ValeurTrait v;
  ASSERT_TRUE(f->TrouveAttribut(442, &v));
  EXPECT_EQ(DonneValeurEntiereAttribut(442, v), 4);
  ASSERT_TRUE(f->TrouveAttribut(300, &v));
  EXPECT_EQ(DonnePoidsAttribut(300, v), 64);
  ASSERT_TRUE(f->TrouveAttribut(336, &v));
  kdt::ChaineN t;
  // Word 10 is spelled "je" in the dictionary, which replaces the stored "ignoré". The 1 after the
  // code joins with "ou", where 0 gave "et" in the previous test.
  EXPECT_EQ(DonneChaineValeurAttribut(t, &contexte, v, 336, 1, false, nullptr, false, false).PreteUTF8(),
            "je ou vieilli [1]");
  // The same value under code 111 loses its reference, again keeping the space before it.
  EXPECT_EQ(DonneChaineValeurAttribut(t, &contexte, v, 111, 1, false, nullptr, false, false).PreteUTF8(),
            "je ou vieilli ");

  // The same through the form's own operations.
  EXPECT_EQ(f->DonneChaineAttribut(&contexte, 336, 1).PreteUTF8(), "je ou vieilli [1]");
  EXPECT_TRUE(f->DonneChaineAttribut(&contexte, 337, 1).EstNulle());
  // Starts with one text to show that DonneChainesAttribut appends. It is given no context, so
  // "ignoré" comes back as stored.
  std::vector<kdt::ChaineN> textes = {kdt::ChaineN("avant")};
  f->DonneChainesAttribut(336, textes, false, nullptr);
  EXPECT_EQ(textes,
            (std::vector<kdt::ChaineN>{kdt::ChaineN("avant"), kdt::ChaineN("ignoré"), kdt::ChaineN("vieilli [1]")}));
  // Adds the construction to the loaded word in memory only; the dictionary file is not changed.
  f->InfoMot->Attributs.push_back({350, 0, L({Code(12), Texte("de qqch."), Cle(3)})});
  ConstructionValeurTrait c{7, 7};
  f->DonneCodesAttribut(350, t, c);
  EXPECT_EQ(t.PreteUTF8(), "de qqch.");
  EXPECT_EQ(c.Nombre, 3);
  // The word has no attribute 351, so the text and both fields of the construction must be cleared
  // of what the previous call left.
  f->DonneCodesAttribut(351, t, c);
  EXPECT_TRUE(t.EstVide() && c.Nombre == 0 && c.PositionTypeErreur == 0);
}

}  // namespace
