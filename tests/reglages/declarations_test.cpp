// The declarations: figures of the panels, identities, keys, words and texts.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "verbule/contexte_perso.h"

using namespace reglages_fr;

namespace {

// Each test gets a new fixture, so values set in one do not reach the next. The context is
// declared first because the settings are constructed from it, and members are destroyed in
// reverse order.
class Declarations : public ::testing::Test {
 protected:
  ContextePerso contexte;
  ReglagesFR reglages{contexte};
};

TEST_F(Declarations, PanneauxEtClasses) {
  // Settings per panel, by panel number. Panel 11 is empty, and the figures for panels 0 to 13 add
  // up to the 535 checked as the total below.
  const std::size_t tailles[] = {24, 40, 23, 79, 36, 14, 15, 10, 55, 175, 42, 0, 19, 3, 26};
  ASSERT_EQ(reglages.NbPanneaux(), 15u);
  std::size_t total = 0, r = 0, b = 0, e = 0, sansParent = 0, titresVides = 0, aidesVides = 0;
  std::set<std::string> cles, textes, titres;
  std::size_t nbCles = 0, clesVides = 0;
  for (std::size_t p = 0; p < 14; ++p) {
    const auto& panneau = reglages.DonnePanneau(p);
    EXPECT_EQ(panneau.size(), tailles[p]) << "panneau " << p;
    for (std::size_t i = 0; i < panneau.size(); ++i) {
      const Reglage* x = panneau[i];
      ASSERT_NE(x, nullptr);
      // A setting's identity is its place: module 2, panel number, index in the panel. Inserting a
      // setting in the middle of a panel therefore shifts the identity of those after it.
      EXPECT_EQ(x->DonneId(), IdReglage(2, p, i));
      if (const Reglage* parent = x->DonneParent()) {
        EXPECT_EQ(parent->DonneId().Panneau(), p);
        // A parent stands in the same panel and before its children, so one pass in index order
        // meets each parent first.
        EXPECT_LT(parent->DonneId().Index(), i);
      } else {
        ++sansParent;
      }
      if (dynamic_cast<const ReglageDeTypeBooleen*>(x))
        ++b;
      else if (dynamic_cast<const ReglageDeTypeEntier*>(x))
        ++e;
      else
        ++r;
      const std::string cle = x->DonneCle();
      // Options and key go together: a setting has non-zero options exactly when its key is not
      // empty.
      EXPECT_EQ(x->DonneOptions() != 0, !cle.empty()) << p << "," << i;
      if (!cle.empty()) {
        ++nbCles;
        cles.insert(cle);
        EXPECT_EQ(cle.rfind("reglages.", 0), 0u);
        // Looking up the key must lead back to this very object. A key used twice would fail here
        // for one of its two settings.
        EXPECT_EQ(reglages.ReglagePourCle(cle), x);
      } else if (x->PossedeCle()) {
        // PossedeCle can be true while DonneCle is empty. Those settings are counted apart and
        // must number three.
        ++clesVides;
      }
      EXPECT_EQ(x->PeutSynchroniser(), x->DonneType() == TypeReglage::eRacineLangue);
      const ChaineLocalisable& t = x->DonneTitreBrut();
      const ChaineLocalisable& a = x->DonneExplicationBrute();
      if (t.EstVide()) {
        ++titresVides;
        // An empty title carries no translation domain, whereas a title with text belongs to
        // "VerbFR" and has no secondary text.
        EXPECT_TRUE(t.domaine.empty());
      } else {
        EXPECT_EQ(t.domaine, "VerbFR");
        EXPECT_TRUE(t.texteSecondaire.empty());
        titres.insert(t.texte);
        textes.insert(t.texte);
      }
      if (a.EstVide())
        ++aidesVides;
      else
        textes.insert(a.texte);
      for (const std::string& s : {t.texte, a.texte}) EXPECT_EQ(s.find("d’Plumeral"), std::string::npos) << s;
    }
    total += panneau.size();
  }
  EXPECT_EQ(total, 535u);
  // The three class counts split the total: 37 + 69 + 429 = 535. The 37 are the settings that are
  // neither boolean nor integer.
  EXPECT_EQ(r, 37u);
  EXPECT_EQ(b, 69u);
  EXPECT_EQ(e, 429u);
  // A parent needs a lower index, so index 0 of a panel is always a root. The 13 panels that are
  // not empty give 13 roots, and two more settings have no parent.
  EXPECT_EQ(sansParent, 15u);
  EXPECT_EQ(nbCles, 157u);
  // The set is as large as the count of non-empty keys, so no key is used twice.
  EXPECT_EQ(cles.size(), 157u);
  EXPECT_EQ(clesVides, 3u);
  EXPECT_EQ(titresVides, 56u);
  EXPECT_EQ(aidesVides, 156u);
  // Of 535 settings 56 have no title, which leaves 479 titles but only 227 distinct ones, since
  // labels such as "Min." repeat.
  EXPECT_EQ(titres.size(), 227u);
  EXPECT_EQ(textes.size(), 606u);
}

// Spot checks of single declarations. Some fields of a row are optional and are compared only when
// filled in, as noted on the fields.
TEST_F(Declarations, LignesChampParChamp) {
  struct Cas {
    PositionReglage position;
    TypeReglage type;
    // Index of the parent within the same panel, or -1 when the setting has none.
    int parent;
    // Compared only for eValeurInterne and eRacineLangue rows.
    std::int32_t valeur;
    std::uint32_t options, impact;
    const char* cle;
    // A null pointer skips the comparison, while "" demands an empty title.
    const char* titre;
    // Length in UTF-8 bytes, 0 to skip the check. "Français" has 8 letters but 9 bytes, and the
    // no-break space in "Région linguistique" plus colon takes two of its 23.
    std::size_t octetsTitre;
  } cas[] = {
      {pos::kGeneralFrancais, TypeReglage::eRacineLangue, -1, 1, 0, 0, "", "Français", 9},
      {pos::kGeneral2emePour2e, TypeReglage::eCase, 1, 0, 2, 0, "reglages.general.2emePour2e", nullptr, 115},
      {pos::kElisionChoixElisionLorsque, TypeReglage::eGroupeRadio, 20, 0, 2, 0, "reglages.elision.choixElisionLorsque",
       "", 0},
      {pos::kAuteurRegion, TypeReglage::eListe, 6, 0, 10, 0, "reglages.auteur.region",
       "Région linguistique\u00A0:", 23},
      {pos::kConfusionsRangee27, TypeReglage::eValeurInterne, 10, 5, 0, 0, "", "", 0},
      {pos::kTypographieHeuresAvec0, TypeReglage::eCase, 2, 0, 2, 16384, "reglages.typographie.heuresAvec0", nullptr,
       0},
      {pos::kPonctuationAleterVirguleDesNosDePorte, TypeReglage::eListe, 28, 0, 2, 264,
       "reglages.ponctuation.aleterVirguleDesNosDePorte", nullptr, 0},
      {pos::kRectificationChoixAmbiguiteRectification, TypeReglage::eListe, 6, 0, 10, 256,
       "reglages.rectification.choixAmbiguiteRectification", nullptr, 0},
      {pos::kPhonetiquePrononciation, TypeReglage::eListe, 1, 0, 8, 0, "reglages.phonetique.prononciation", "", 0},
      {pos::kGuillemetsPremierRangDroits, TypeReglage::eElementListe, 4, 4, 0, 0, "", "\"droits\"", 8},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.position.panneau) + "," + std::to_string(c.position.index));
    const Reglage* x = reglages.Donne(c.position);
    EXPECT_EQ(x->DonneType(), c.type);
    EXPECT_EQ(x->DonneParent() ? static_cast<int>(x->DonneParent()->DonneId().Index()) : -1, c.parent);
    EXPECT_EQ(x->DonneOptions(), c.options);
    EXPECT_EQ(x->DonneImpact(), c.impact);
    EXPECT_EQ(x->DonneCle(), c.cle);
    if (c.titre) {
      EXPECT_EQ(x->DonneTitreBrut().texte, c.titre);
    }
    if (c.octetsTitre) {
      EXPECT_EQ(x->DonneTitreBrut().texte.size(), c.octetsTitre);
    }
    // Values given by no settings set keep their declaration value.
    if (c.type == TypeReglage::eValeurInterne || c.type == TypeReglage::eRacineLangue) {
      EXPECT_EQ(x->ValeurEntier(), c.valeur);
    }
  }
  EXPECT_FALSE(reglages.Donne(pos::kGeneralFrancais)->PossedeCle());
  EXPECT_TRUE(reglages.Donne(pos::kQuestionnaireRegion)->PossedeCle());
  // Help texts keep their no-break and narrow no-break spaces.
  EXPECT_NE(reglages.Donne(pos::kGeneralFiltreDesDetections)->DonneExplicationBrute().texte.find("diagnostics\u202F;"),
            std::string::npos);
  EXPECT_NE(reglages.Donne(pos::kAuteurRegion)->DonneExplicationBrute().texte.find("L’analyseur de Plumeral"),
            std::string::npos);
}

TEST_F(Declarations, IdentifiantsEtClesAnciennes) {
  // The three values checked here fit module + 8 × panel + 2048 × index: 2 + 72 + 321536 = 321610
  // for (2, 9, 157), and 2 + 112 = 0x72 for (2, 14, 0).
  EXPECT_EQ(IdReglage(2, 9, 157).valeur, 321610u);
  EXPECT_EQ(IdReglage(2, 14, 0).valeur, 0x72u);
  EXPECT_EQ(IdReglage(2, 14, 25).valeur, 0xC872u);
  const IdReglage id(2, 9, 157);
  EXPECT_EQ(id.Module(), 2u);
  EXPECT_EQ(id.Panneau(), 9u);
  EXPECT_EQ(id.Index(), 157u);
  EXPECT_EQ(reglages.DonneReglage(id), reglages.Donne({9, 157}));
  // An identity that matches nothing gives a null pointer: here another module, then a panel past
  // the last one, then an index in the empty panel 11.
  EXPECT_EQ(reglages.DonneReglage(IdReglage(1, 9, 157)), nullptr);
  EXPECT_EQ(reglages.DonneReglage(IdReglage(2, 15, 0)), nullptr);
  EXPECT_EQ(reglages.DonneReglage(IdReglage(2, 11, 0)), nullptr);
  EXPECT_EQ(reglages.DonneReglage(IdReglage(2, 14, 25)), reglages.DonnePanneau(14)[25]);
  EXPECT_NE(reglages.ReglagePourCle("reglages.phonetique.prononciation"), nullptr);
  // The empty key finds nothing, even though some settings own a key that is empty.
  EXPECT_EQ(reglages.ReglagePourCle(""), nullptr);

  const std::pair<PositionReglage, const char*> anciennes[] = {
      {pos::kGeneralFeminisationDesTitres, "reglages.tolerances.tolereNonFeminisationDesTitres"},
      {pos::kGeneralNeManquant, "reglages.tolerances.tolereNeManquant"},
      {pos::kGeneral2emePour2e, "reglages.tolerances.tolere2emePour2e"},
      {pos::kGeneralAbrevAEviter, "reglages.tolerances.tolereAbrevAEviter"},
      {pos::kGeneralDoubletAbregay, "reglages.tolerances.tolereDoubletAbregay"},
  };
  for (const auto& [p, cle] : anciennes) {
    const auto& a = reglages.Donne(p)->DonneAnciennesCles();
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].first, cle);
    EXPECT_TRUE(a[0].second);
    // A former key is recognised by ConnaitCle but does not lead to its setting through
    // ReglagePourCle, which answers to the current key.
    EXPECT_EQ(reglages.ReglagePourCle(cle), nullptr);
    EXPECT_TRUE(reglages.ConnaitCle(cle));
  }
}

TEST_F(Declarations, ArbreEtParentsLogiques) {
  // The stops of every slider follow it, valued 0, 1, 2, labelled "Min.", nothing, "Max.".
  std::size_t glissieres = 0;
  for (std::size_t p = 0; p < 14; ++p) {
    const auto& panneau = reglages.DonnePanneau(p);
    for (std::size_t i = 0; i < panneau.size(); ++i) {
      if (panneau[i]->DonneType() != TypeReglage::eGlissiere) continue;
      ++glissieres;
      // The assertion ends the test before the loop below reads the three positions behind a
      // slider that does not have exactly three stops.
      ASSERT_EQ(panneau[i]->NbEnfants(), 3u);
      const char* titres[] = {"Min.", "", "Max."};
      for (int k = 0; k < 3; ++k) {
        const Reglage* cran = panneau[i + 1 + k];
        EXPECT_EQ(panneau[i]->EnfantALIndex(k), cran);
        EXPECT_EQ(cran->DonneType(), TypeReglage::eCranGlissiere);
        EXPECT_EQ(cran->ValeurEntier(), k);
        EXPECT_EQ(cran->DonneTitreBrut().texte, titres[k]);
      }
    }
  }
  EXPECT_EQ(glissieres, 33u);
  const std::pair<PositionReglage, PositionReglage> logiques[] = {
      {pos::kRegionalismesAlerterQuebec, pos::kRegionalismesAlerterRegionalismes},
      {pos::kNiveauxAlerterFamiliers, pos::kNiveauxAlerterNiveauxDeLangue},
      {pos::kInconvenantsAlerterViolent, pos::kInconvenantsAlerterInconvenants},
      {pos::kOffensantsAlerterPejoratifChose, pos::kOffensantsAlerterOffensants},
      {pos::kConfusionsPleonasmes, pos::kConfusionsPleonasmesDansLangue},
  };
  for (const auto& [enfant, parent] : logiques) {
    EXPECT_EQ(reglages.Donne(enfant)->DonneParentLogique(), reglages.Donne(parent));
    // The logical parent differs from the parent in the tree. It is the section check box that can
    // silence the setting, as AffichageDesReglagesDeclares shows in derives_test.cpp.
    EXPECT_NE(reglages.Donne(enfant)->DonneParent(), reglages.Donne(parent));
  }
  EXPECT_EQ(reglages.Donne(pos::kGeneralHiatusDeGenreAudibleSurCoord)->DonneParent(),
            reglages.Donne(pos::kGeneralHiatusDeGenreSurCoord));
  EXPECT_EQ(reglages.Donne(pos::kEspacementsCorrigerEspacesSuperflues)->DonneParent(),
            reglages.Donne(pos::kEspacementsTitreEspacesMultiples));
}

}  // namespace
