// Implicit words of the parser: the auxiliary left out before a participle
// and the subject left out before a verb, made from the fixed words of a
// small dictionary and reused at the same positions.
#include <gtest/gtest.h>

#include "analex/analex_test_commun.h"
#include "analyse/analyseur_test_commun.h"
#include "analyse/contexte_analyse.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/traits_lexicaux.h"
#include "mots/mots_fixes.h"

using essai::ParseurEssai;

namespace {

FormeTest FormeDuMotFixe(int n) {
  const EntreeMotFixe& e = TableMotsFixes[n];
  return {kdt::Utf16VersUtf8(e.texte), static_cast<std::uint32_t>(e.noMot), "", e.categorie};
}

class MotsImplicites : public ::testing::Test {
 protected:
  MotsImplicites()
      : dico_(AvecFormesDeBase({FormeDuMotFixe(MotFixeAvoir), FormeDuMotFixe(MotFixeEtreV),
                                FormeDuMotFixe(MotFixeIl), FormeDuMotFixe(MotFixeTu), FormeDuMotFixe(MotFixeJe),
                                FormeDuMotFixe(MotFixeVousPronPers1415), FormeDuMotFixe(MotFixeNousPronPers1411)})) {
    CacheMotsFixes::Cree(dico_.contexte);
    p_.Analyse();
    p_.analyseur().PrepareSegment(&p_.controle, &p_.segment());
  }
  ~MotsImplicites() override { LibereCacheMotsFixes(); }

  // A one-word tree of a reading at position 2 with a category, person mask,
  // number, gender and dictionary traits.
  SArbre* Arbre(std::uint16_t categorie, std::uint8_t personnes, std::uint8_t nombre, std::uint8_t genre = 3,
                std::initializer_list<std::uint16_t> traits = {}) {
    mots_.emplace_back(essai::Lecture<Mot_Verbe>(nullptr, "x", categorie, traits, 2, 3));
    Mot* m = mots_.back().get();
    m->MetsPersonnes(personnes);
    m->MetsNombre(nombre);
    m->MetsGenre(genre);
    m->EnregistreEtat();  // the tree reads the saved gender and number
    Tas* tas = &p_.analyseur().DonneTas();
    return new (tas) SArbre(p_.contexte(), m, tas);
  }
  static std::string Texte(SArbre* t) { return t && t->mot ? t->mot->DonneChaine().PreteUTF8() : "(aucun)"; }
  static std::int32_t NoMot(SArbre* t) { return t && t->mot ? t->mot->DonneNoMot() : 0; }

  DicoAnalexTest dico_;
  ParseurEssai p_{{"il", "est", "parti", "hier"}};
  std::vector<std::unique_ptr<Mot>> mots_;
};

TEST_F(MotsImplicites, AuxiliaireSelonLeParticipe) {
  Analyseur& a = p_.analyseur();
  SArbre* etre = a.DonneVerbeImplicite(1, 1, Arbre(208, 4, 1, 3, {2665}));
  SArbre* avoir = a.DonneVerbeImplicite(1, 1, Arbre(208, 4, 1));
  ASSERT_NE(etre, nullptr);
  ASSERT_NE(avoir, nullptr);
  EXPECT_EQ(NoMot(etre), TableMotsFixes[MotFixeEtreV].noMot);
  EXPECT_EQ(Texte(etre), "est");
  EXPECT_EQ(NoMot(avoir), TableMotsFixes[MotFixeAvoir].noMot);
  EXPECT_EQ(Texte(avoir), "a");
  EXPECT_EQ(etre->DonneCategorie(), 206);
  // Reused at the same positions, made anew elsewhere.
  EXPECT_EQ(a.DonneVerbeImplicite(1, 1, Arbre(208, 4, 1, 3, {2665})), etre);
  EXPECT_EQ(a.DonneVerbeImplicite(1, 1, Arbre(208, 4, 1)), avoir);
  SArbre* ailleurs = a.DonneVerbeImplicite(3, 3, Arbre(208, 4, 1));
  EXPECT_NE(ailleurs, avoir);
  EXPECT_EQ(NoMot(ailleurs), TableMotsFixes[MotFixeAvoir].noMot);
}

TEST_F(MotsImplicites, SujetSelonPersonneNombreEtGenre) {
  const struct {
    std::uint16_t categorie;
    std::uint8_t personnes, nombre, genre;
    int fixe;
    const char* texte;
  } cas[] = {
      {151, 4, 1, 2, MotFixeIl, "il"},  // a simple verb form gives no gender
      {151, 4, 2, 2, MotFixeIl, "ils"},
      {208, 4, 1, 2, MotFixeIl, "elle"},
      {208, 4, 2, 2, MotFixeIl, "elles"},
      {151, 2, 1, 3, MotFixeTu, "tu"},
      {151, 2, 2, 3, MotFixeVousPronPers1415, "vous"},
      {151, 1, 1, 3, MotFixeJe, "je"},
      {151, 1, 2, 3, MotFixeNousPronPers1411, "nous"},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.texte);
    SArbre* s = p_.analyseur().DonneSujetImplicite(0, 0, Arbre(k.categorie, k.personnes, k.nombre, k.genre));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(NoMot(s), TableMotsFixes[k.fixe].noMot);
    if (k.fixe == MotFixeIl) {
      EXPECT_EQ(Texte(s), k.texte);
    }
    EXPECT_EQ(p_.analyseur().DonneSujetImplicite(0, 0, Arbre(k.categorie, k.personnes, k.nombre, k.genre)), s);
  }
}

// The leaf alternatives made in place: an imperative-like form (trait 1289)
// gets an implicit «tu» subject over its own span; a noun that may stand as
// a whole group is marked (lexical trait 64) unless its traits forbid it.
TEST_F(MotsImplicites, LecturesAlternativesDUneFeuille) {
  Tas* tas = &p_.analyseur().DonneTas();
  SArbre* voici = Arbre(151, 4, 1, 3, {1289});
  voici->CreeLecturesAlternatives(p_.contexte(), tas);
  SArbre* tu = voici->DonneDependantGauche(295);
  ASSERT_NE(tu, nullptr);
  EXPECT_EQ(NoMot(tu), TableMotsFixes[MotFixeTu].noMot);
  EXPECT_TRUE(tu->mot->DonneTraitsLexicaux().Intersecte(kMasqueTrait18));
  EXPECT_EQ(tu->mot->DonneDebut(), voici->mot->DonneDebut());
  EXPECT_EQ(Arbre(151, 4, 1)->DonneDependant(295), nullptr);
  const struct {
    std::uint16_t trait;
    bool marque;
  } noms[] = {{1127, true}, {1247, true}, {1128, false}};
  for (const auto& k : noms) {
    SArbre* nom = Arbre(45, 4, 1, 3, {k.trait});
    nom->CreeLecturesAlternatives(p_.contexte(), tas);
    EXPECT_EQ(nom->mot->DonneTraitsLexicaux().Intersecte(kMasqueTrait64), k.marque) << k.trait;
  }
  SArbre* exclu = Arbre(45, 4, 1, 3, {1127, 990});
  exclu->CreeLecturesAlternatives(p_.contexte(), tas);
  EXPECT_FALSE(exclu->mot->DonneTraitsLexicaux().Intersecte(kMasqueTrait64));
}

}  // namespace
