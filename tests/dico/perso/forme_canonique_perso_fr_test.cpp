// The French canonical form of a personal word: inference of the category,
// gender-number forms kept consistent with the entered form, verbs
// conjugated by their model, checks and exchange.
#include "dico/perso/forme_canonique_perso_fr.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using rdico::InfoFormeCanoniqueDicoPersoFR;

namespace {

InfoFormeCanoniqueDicoPersoFR Mot(const char* texte) {
  InfoFormeCanoniqueDicoPersoFR f;
  f.InitAvecForme(kdt::ChaineN(texte));
  return f;
}

// A word typed with its category: nothing inferred.
InfoFormeCanoniqueDicoPersoFR Mot(const char* texte, std::uint32_t categorie) {
  InfoFormeCanoniqueDicoPersoFR f;
  f.rdico::InfoFormeCanoniqueDicoPerso::InitAvecForme(kdt::ChaineN(texte));
  f.InfereAvecCategorie(categorie);
  return f;
}

// "type:texte" of every inflected form, in order.
std::string Formes(const InfoFormeCanoniqueDicoPersoFR& f) {
  std::string s;
  for (const auto& x : f.FormesFlechies())
    s += (s.empty() ? "" : " ") + std::to_string(x.Type()) + ":" + x.Forme().PreteUTF8();
  return s;
}

std::string Forme(const InfoFormeCanoniqueDicoPersoFR& f, int flexionVerbe, std::uint8_t bits = 0xC0) {
  for (const auto& x : f.FormesFlechies())
    if ((x.Type() & 0x3F) == flexionVerbe + 5 && (x.Type() & bits)) return x.Forme().PreteUTF8();
  return "";
}

}  // namespace

TEST(FormeCanoniquePersoFR, CategorieInferee) {
  struct Cas {
    const char* texte;
    std::uint32_t categorie;
  };
  for (Cas c : {Cas{"zorglub", 1}, Cas{"Tartempion", 6}, Cas{"ONU", 7}, Cas{"O.P.A.", 7}, Cas{"Zorg.lub", 7},
                Cas{"vitement", 4}, Cas{"googlable", 2}, Cas{"zut!", 3}, Cas{"googler", 8}, Cas{"", 1}}) {
    EXPECT_EQ(Mot(c.texte).Categ(), c.categorie) << c.texte;
  }
  // A conjugated form is read back to its infinitive.
  const auto verbe = Mot("googlons");
  EXPECT_EQ(verbe.Categ(), kCategPersoVerbe);
  EXPECT_EQ(verbe.Forme().PreteUTF8(), "googler");
  EXPECT_EQ(NoModeleConjugaison(verbe), 3u);
}

TEST(FormeCanoniquePersoFR, QuatreFormesGenreNombre) {
  EXPECT_EQ(Formes(Mot("zorglub")), "1:zorglub 2:zorglubs 3:zorglube 4:zorglubes");
  EXPECT_EQ(Formes(Mot("googlable")), "1:googlable 2:googlables 3:googlable 4:googlables");
  // Proper nouns and acronyms keep their spelling in the four forms.
  EXPECT_EQ(Formes(Mot("Tartempion")), "1:Tartempion 2:Tartempion 3:Tartempion 4:Tartempion");
  EXPECT_EQ(Formes(Mot("ONU")), "1:ONU 2:ONU 3:ONU 4:ONU");
  EXPECT_EQ(Formes(Mot("ADN", kCategPersoNom)), "1:ADN 2:ADN 3:ADN 4:ADN");
  // A noun in -al.
  EXPECT_EQ(Formes(Mot("zorgal")), "1:zorgal 2:zorgaux 3:zorgale 4:zorgales");
  const auto f = Mot("zorglub");
  EXPECT_TRUE(f.EstMasculinEtFeminin());
  EXPECT_EQ(f.DonneMasqueGenreNombre(), 15);
  EXPECT_EQ(DonneNoCategFrancais(f), 45);
  // An adverb has none.
  EXPECT_EQ(Formes(Mot("vitement")), "");
  EXPECT_EQ(Formes(Mot("")), "");
}

TEST(FormeCanoniquePersoFR, FormesCoherentesAvecLaFormeEntree) {
  // A masculine-only noun keeps its pattern when its text changes.
  auto f = Mot("zorglub");
  f._MetsFormesFlechies({{1, kdt::ChaineN("zorglub")}, {2, kdt::ChaineN("zorglubs")}});
  EXPECT_TRUE(f.EstMasculinSeulement());
  f.MetsFormeEtInfere(kdt::ChaineN("blurp"), false);
  EXPECT_EQ(Formes(f), "1:blurp 2:blurps");
  // A feminine-only word stands for itself by its feminine singular.
  f._MetsFormesFlechies({{3, kdt::ChaineN("zorglette")}, {4, kdt::ChaineN("zorglettes")}});
  EXPECT_TRUE(f.EstFemininSeulement());
  EXPECT_EQ(f.Forme().PreteUTF8(), "zorglette");
  EXPECT_EQ(f.TypeFlexionDeReference(), 3);
  // Changing the entered form changes the reference form only.
  auto g = Mot("zorglub");
  g.MetsForme(kdt::ChaineN("zorglüb"), true, true);
  EXPECT_EQ(Formes(g), "1:zorglüb 2:zorglubs 3:zorglube 4:zorglubes");
  EXPECT_TRUE(g.VerifieFormeDeReference(kdt::ChaineN("zorglüb")));
  EXPECT_FALSE(g.AMorphoModifiee());
  // An entered form that drifted from the reference form is set back to it.
  g._MetsForme(kdt::ChaineN("autre"), false);
  EXPECT_FALSE(g.VerifieFormeDeReference(kdt::ChaineN("autre")));
  EXPECT_TRUE(g.AMorphoModifiee());
  EXPECT_EQ(g.Forme().PreteUTF8(), "zorglüb");
  // When every form was the entered form, all follow it.
  auto p = Mot("Tartempion");
  p.MetsForme(kdt::ChaineN("Tartampion"), true, true);
  EXPECT_EQ(Formes(p), "1:Tartampion 2:Tartampion 3:Tartampion 4:Tartampion");
  // Three forms of four: no pattern, not legal.
  auto t = Mot("zorglub");
  t._MetsFormesFlechies({{1, kdt::ChaineN("zorglub")}, {2, kdt::ChaineN("zorglubs")}, {3, kdt::ChaineN("zorglube")}});
  int alerte = 0;
  EXPECT_FALSE(t.EstUneConfigLegale(&alerte));
  EXPECT_EQ(alerte, kAlerteGenreNombreIncoherent);
  EXPECT_FALSE(t.EstSingulierSeulement() || t.EstMasculinEtFeminin() || t.EstMasculinSeulement());
}

TEST(FormeCanoniquePersoFR, TranspositionDesFormes) {
  auto feminin = Mot("zorglub");
  feminin._MetsFormesFlechies({{3, kdt::ChaineN("zorglette")}, {4, kdt::ChaineN("zorglettes")}});
  auto masculin = Mot("zorglub");
  masculin._MetsFormesFlechies({{1, kdt::ChaineN("zorglub")}, {2, kdt::ChaineN("zorglubs")}});
  rdico::ListeFormesFlechiesDicoPerso r;
  EXPECT_TRUE(feminin.TransposeFormesFlechies(masculin, r));
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].Type(), 1);
  EXPECT_EQ(r[0].Forme().PreteUTF8(), "zorglette");
  EXPECT_EQ(r[1].Type(), 2);
  const auto mf = Mot("zorglub");
  EXPECT_FALSE(mf.TransposeFormesFlechies(Mot("zorglub"), r));
  EXPECT_EQ(r.size(), 4u);
}

TEST(FormeCanoniquePersoFR, VerbesConjuguesParLeurModele) {
  // -er: aimer.
  const auto googler = Mot("googler");
  EXPECT_EQ(Forme(googler, 0), "google");
  EXPECT_EQ(Forme(googler, 3), "googlons");
  EXPECT_EQ(Forme(googler, 12), "googlerai");
  EXPECT_EQ(Forme(googler, 44), "googlé");
  EXPECT_TRUE(googler.ATrait(kTraitCommeAimer));
  EXPECT_TRUE(googler.EstUneConfigLegale(nullptr));
  // -cer and the doubling lists.
  EXPECT_EQ(Forme(Mot("zglacer"), 3), "zglaçons");
  EXPECT_EQ(NoModeleConjugaison(Mot("renouveler")), 5u);
  EXPECT_EQ(Forme(Mot("renouveler"), 0, 0x40), "renouvelle");
  // -ir of the finir group, -ir of the courir group, -re.
  const auto vomir = Mot("zvomir", kCategPersoVerbe);
  EXPECT_EQ(NoModeleConjugaison(vomir), 1u);
  EXPECT_EQ(Forme(vomir, 3), "zvomissons");
  EXPECT_EQ(Forme(vomir, 44), "zvomi");
  auto courir = Mot("zcourir", kCategPersoVerbe);
  courir.MetsValeurDuTrait(kTraitCommeCourir, 1, false);
  EXPECT_EQ(courir.Forme().PreteUTF8(), "zcourir");
  EXPECT_EQ(Forme(courir, 6), "zcourais");
  EXPECT_EQ(Forme(courir, 44), "zcouru");
  const auto fendre = Mot("zfendre", kCategPersoVerbe);
  EXPECT_EQ(NoModeleConjugaison(fendre), 2u);
  EXPECT_EQ(Forme(fendre, 2), "zfend");
  EXPECT_EQ(Forme(fendre, 44), "zfendu");
}

TEST(FormeCanoniquePersoFR, ChangementDeModele) {
  auto f = Mot("aimer", kCategPersoVerbe);
  f.MetsValeurDuTrait(kTraitCommeRendre, 1, false);
  EXPECT_EQ(f.Forme().PreteUTF8(), "aimre");
  ASSERT_EQ(f.Traits().size(), 2u);
  EXPECT_EQ(f.Traits()[0].trait, kTraitCommeRendre);
  EXPECT_EQ(f.Traits()[1].trait, kTraitModeleConjugaison);
  EXPECT_EQ(f.Traits()[1].valeur, 2u);
  EXPECT_EQ(Forme(f, 2), "aim");
  // By name, as an import does: the exact model of the base model follows
  // from the form.
  auto g = Mot("zlancer", kCategPersoVerbe);
  EXPECT_FALSE(g.MetsModeleParNom(kdt::ChaineN("glacer")));
  EXPECT_TRUE(g.MetsModeleParNom(kdt::ChaineN("aimer")));
  EXPECT_EQ(NoModeleConjugaison(g), 8u);
  EXPECT_TRUE(g.MetsModeleParNom(kdt::ChaineN("finir")));
  EXPECT_EQ(NoModeleConjugaison(g), 1u);
  EXPECT_EQ(g.Forme().PreteUTF8(), "zlancir");
  // No model: no form, not legal.
  InfoFormeCanoniqueDicoPersoFR sans;
  sans._MetsCateg(kCategPersoVerbe);
  sans._MetsForme(kdt::ChaineN("zorg"), false);
  sans.GenereFormesFlechies(3, 3, false, 3, 3);
  EXPECT_FALSE(AModeleConjugaison(sans));
  EXPECT_TRUE(sans.FormesFlechies().empty());
  int alerte = 0;
  EXPECT_FALSE(sans.EstUneConfigLegale(&alerte));
  EXPECT_EQ(alerte, kAlerteVerbeSansModele);
}

TEST(FormeCanoniquePersoFR, ResumeDeConjugaison) {
  kdt::ChaineN t, r;
  int nt = 0, nr = 0;
  ConstruisResumeConjugaison(Mot("googler"), t, r, nt, nr);
  EXPECT_EQ(
      t.PreteUTF8().rfind("je google, tu googles, il google, ns googlons, vs googlez, ils googlent ; je googlais", 0),
      0u);
  EXPECT_GE(t.Longueur(), 200u);
  EXPECT_LT(t.Longueur(), 260u);
  EXPECT_GT(nt, 10);
  // Elided before a vowel or h.
  ConstruisResumeConjugaison(Mot("hurler"), t, r, nt, nr);
  EXPECT_EQ(t.PreteUTF8().rfind("j’hurle, tu hurles", 0), 0u);
  ConstruisResumeConjugaison(Mot("zorglub"), t, r, nt, nr);
  EXPECT_TRUE(t.EstVide());
  EXPECT_EQ(nt, 0);
}

TEST(FormeCanoniquePersoFR, ExportEtImport) {
  std::vector<FlexionExportee> liste;
  kdt::ChaineN groupe;
  Mot("zorglub").DonneFlexionsExportees(liste, groupe);
  EXPECT_EQ(groupe.PreteUTF8(), "flexions");
  ASSERT_EQ(liste.size(), 4u);
  EXPECT_EQ(liste[1].cle.PreteUTF8(), "mp");
  EXPECT_EQ(liste[1].texte.PreteUTF8(), "zorglubs");
  auto glacer = Mot("zglacer");
  EXPECT_EQ(NoModeleConjugaison(glacer), 8u);
  glacer.DonneFlexionsExportees(liste, groupe);
  ASSERT_EQ(liste.size(), 1u);
  EXPECT_EQ(liste[0].texte.PreteUTF8(), "aimer");
  // Importing: the XML keys or the tabulated columns, then the reference form.
  auto importe = Mot("zorglub");
  importe.ViderFormesFlechiesPourImport();
  importe.ImporteDepuisIntermediaire(rdico::ImportIntermediaireDicoPerso::DepuisXML(
      {{kdt::ChaineN("ms"), kdt::ChaineN("blurp")}, {kdt::ChaineN("mp"), kdt::ChaineN("blurps")}}));
  EXPECT_EQ(Formes(importe), "1:blurp 2:blurps");
  EXPECT_EQ(importe.Forme().PreteUTF8(), "blurp");
  auto verbeImporte = Mot("zlancer", kCategPersoVerbe);
  verbeImporte.ImporteDepuisIntermediaire(
      rdico::ImportIntermediaireDicoPerso::DepuisColonnes({kdt::ChaineN("aimer"), kdt::ChaineN("")}));
  EXPECT_EQ(NoModeleConjugaison(verbeImporte), 8u);
  // Prefixes: a final hyphen is refused.
  int alerte = 0;
  EXPECT_FALSE(Mot("zorg-", kCategPersoPrefixe).EstUneConfigLegale(&alerte));
  EXPECT_EQ(alerte, kAlertePrefixeTrait);
  EXPECT_FALSE(Mot("zorg\u2011", kCategPersoPrefixe).EstUneConfigLegale(nullptr));
  EXPECT_TRUE(Mot("zorg", kCategPersoPrefixe).EstUneConfigLegale(nullptr));
  EXPECT_EQ(InfoFormeCanoniqueDicoPersoFR::NoCategoriePourNom(kdt::ChaineN("NP")), 6u);
  EXPECT_EQ(InfoFormeCanoniqueDicoPersoFR::NoCategoriePourNom(kdt::ChaineN("Truc")), 0u);
}

// "Prevents elision" has no sense on a word that takes no elision: such a
// word is refused without an alert, and repairing it drops the trait.
TEST(FormeCanoniquePersoFR, TraitEmpecheElision) {
  struct Cas {
    const char* texte;
    bool legal;
  };
  for (Cas c : {Cas{"zorglub", false}, Cas{"ouistiti", true}, Cas{"hublot", true}, Cas{"Éole", true}}) {
    auto f = Mot(c.texte, kCategPersoNom);
    f.AjouteTraitBooleen(kTraitEmpecheElision);
    int alerte = -1;
    EXPECT_EQ(f.EstUneConfigLegale(&alerte), c.legal) << c.texte;
    EXPECT_EQ(alerte, -1) << c.texte;
    f.RepareConfig();
    EXPECT_EQ(f.ATrait(kTraitEmpecheElision), c.legal) << c.texte;
    EXPECT_TRUE(f.EstUneConfigLegale(nullptr)) << c.texte;
  }
}
