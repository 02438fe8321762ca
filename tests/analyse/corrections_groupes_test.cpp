// The corrections of a display group's findings, the unaccented capitals of
// a corrected text, and the framework's items of the kept graphs.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "analyse/info_mot_fr.h"
#include "analyse/res_analyse_fr.h"
#include "constantes/prismes_fr.h"
#include "constantes/types_erreur_enums.h"
#include "mots/fabrique_mots_test.h"
#include "mots/message_detection.h"
#include "verbule/phrase.h"

namespace {

using essai::Lecture;

// Declaration order matters here: the segment holds a raw pointer into the phrase and the analysis
// result a raw pointer to the segment, so members are built in that order and destroyed in
// reverse. Moving a field would let an object outlive what it points to. No analysis is run; the
// tests feed the result by hand.
struct Resultat {
  explicit Resultat(const char* texte) : phrase(PhraseImpl::Jetonise(kdt::ChaineN(texte))) {
    segment = std::make_unique<Segment>(phrase.get(), 0, phrase->NbJetons());
    r = std::make_unique<ResAnalyseFR>(segment.get(), nullptr, nullptr);
  }
  std::unique_ptr<PhraseImpl> phrase;
  std::unique_ptr<Segment> segment;
  std::unique_ptr<ResAnalyseFR> r;
};

// By the occurrence's state, its error type and level, and whether the
// group ends with the occurrence's last word: the correction's attribute,
// or the group's corrected text asked for (besoin), or nothing.
TEST(CorrectionsGroupes, CorrectionSelonLEtat) {
  Resultat res("Il vient , non .");
  // The last two numbers are the token range, end excluded: "vient" is token 1 of the sentence and
  // "non" token 3. The apostrophe word is needed only for its text, which does not match token 0.
  std::unique_ptr<Mot> mot(Lecture(nullptr, "vient", 151, {}, 1, 2)), autre(Lecture(nullptr, "non", 35, {}, 3, 4)),
      apostrophe(Lecture(nullptr, "l’", 53, {}, 0, 1));
  constexpr std::uint32_t kAucune = 0xFFFFFFFF;  // no correction made
  // The rows also fix priorities. Removing a comma wins over adding a question mark (0x40, not
  // 0x8000), EtatSansCorrection cancels both the correction and the request for a group text, and
  // so does level 1. The ligature and apostrophe types get their attribute from the error type
  // alone, even when the group goes on past the word.
  const struct {
    std::uint32_t etat;
    std::uint16_t type;
    std::uint16_t niveau;
    bool dernierDuGroupe;
    std::uint32_t attribut;
    bool besoin;
  } cas[] = {
      {EtatEnleveVirgule, 12, 2, true, 0x40, false},
      {EtatAjouteVirgule, 12, 2, true, 0x80, false},
      {EtatAjoutePoint, 12, 2, true, 0x2000, false},
      {EtatAjouteExclamation, 12, 2, true, 0x4000, false},
      {EtatAjouteInterrogation, 12, 2, true, 0x8000, false},
      {EtatEnleveVirgule | EtatAjouteInterrogation, 12, 2, true, 0x40, false},
      {0, 12, 2, true, kAucune, true},
      {EtatAjouteVirgule, 12, 2, false, kAucune, true},
      {EtatAjouteVirgule | EtatSansCorrection, 12, 2, true, kAucune, false},
      {EtatAjouteVirgule, 12, 1, true, kAucune, false},
      {0, EB_LigatureOEObl, 2, false, 0x200, false},
      {0, EB_LigatureAEObl, 2, false, 0x400, false},
      {0, EB_ApostropheCourbe, 2, false, 0x102, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << std::hex << c.etat << " type " << std::dec << c.type);
    ErrInfoImpl info(c.type, c.niveau, "", IdArticle{}, IdReglage());
    ErreurAffichee erreur;
    erreur.info = &info;
    OccurrenceMessage occurrence(mot.get(), mot.get(), ResultatMessage{});
    occurrence.etat = c.etat;
    bool besoin = false;
    CorrEspacement espacement;
    // Passing "non" as the group's last word makes the group run on past "vient", so an added
    // comma can no longer be expressed on the occurrence and besoin is raised instead.
    res.r->CreeCorrection(erreur, occurrence, besoin, c.dernierDuGroupe ? mot.get() : autre.get(), espacement);
    EXPECT_EQ(besoin, c.besoin);
    // A missing correction is a null pointer, so the sentinel must be tested before the attributes
    // are read.
    if (c.attribut == kAucune) {
      EXPECT_EQ(erreur.correction, nullptr);
    } else {
      ASSERT_NE(erreur.correction, nullptr);
      EXPECT_EQ(erreur.correction->DonneAttributs(), c.attribut);
    }
  }

  ErrInfoImpl courbe(EB_ApostropheCourbe, 2, "", IdArticle{}, IdReglage());
  ErreurAffichee erreur;
  erreur.info = &courbe;
  // Same error type as the table's last row, but there "vient" has no apostrophe and gives 0x102;
  // here the word has one, and bit 0x2 disappears.
  OccurrenceMessage surApostrophe(apostrophe.get(), apostrophe.get(), ResultatMessage{});
  bool besoin = false;
  CorrEspacement espacement;
  res.r->CreeCorrection(erreur, surApostrophe, besoin, apostrophe.get(), espacement);
  ASSERT_NE(erreur.correction, nullptr);
  EXPECT_EQ(erreur.correction->DonneAttributs(), 0x100u) << "the corrected word holds an apostrophe";

  // A finding corrected already keeps its correction.
  CorrectionImpl deja(0x1);
  ErrInfoImpl virgule(12, 2, "", IdArticle{}, IdReglage());
  erreur.info = &virgule;
  erreur.correction = &deja;
  OccurrenceMessage ajout(mot.get(), mot.get(), ResultatMessage{});
  ajout.etat = EtatAjouteVirgule;
  res.r->CreeCorrection(erreur, ajout, besoin, mot.get(), espacement);
  EXPECT_EQ(erreur.correction, &deja);

  // A comma removed after a word followed by one blank keeps one ordinary blank.
  mot->MetsDrapeauxMorpho(1u << 30);
  // The pointer must be cleared first, since a correction already present would be kept and the
  // comma removal never tried.
  erreur.correction = nullptr;
  ajout.etat = EtatEnleveVirgule;
  res.r->CreeCorrection(erreur, ajout, besoin, mot.get(), espacement);
  ASSERT_NE(erreur.correction, nullptr);
  EXPECT_EQ(erreur.correction->DonneEspacesSuiv(), 1);
  // Only this bit is compared, because the same spacing object has already gone through the
  // earlier calls.
  EXPECT_EQ(espacement.drapeaux & 0x2, 0x2u);
}

TEST(CorrectionsGroupes, MajusculesNonAccentuees) {
  // adapte is the expected return value, and when it is false the text must come back unchanged.
  // For "Ecole" against "École", the typed capital is bare and no accented capital was typed, so É
  // becomes E. In the first row only capitals change, across both words.
  const struct {
    const char* tape;
    const char16_t* texte;
    bool adapte;
    const char16_t* resultat;
  } cas[] = {
      {"ECOLE ETE", u"ÉCOLE ÉTÉ", true, u"ECOLE ETE"},
      {"Ecole", u"École", true, u"Ecole"},
      {"École", u"École", false, u"École"},    // the typed text has an accented capital
      {"ecole", u"École", false, u"École"},    // no capital E typed
      {"ECOLE", u"ECOLES", false, u"ECOLES"},  // nothing to adapt
      {"ECOLE", u"", false, u""},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.tape);
    Resultat res(c.tape);
    // The text is rewritten in place, so each case starts from its own copy.
    kdt::ChaineN texte{std::u16string(c.texte)};
    EXPECT_EQ(res.r->AdapteMajusculesNonAccentuees(texte, 0, res.phrase->NbJetons()), c.adapte);
    EXPECT_EQ(texte.U16(), c.resultat);
  }
}

// Items are tokens of the kept graphs: an auxiliary error is decisive, a
// homophone or paronym error is not, else the word information's flag 0x800.
TEST(CorrectionsGroupes, ErreursDecisivesDesItems) {
  Resultat res("il a mangé .");
  std::unique_ptr<Mot> mange(Lecture(nullptr, "mangé", 205, {}, 2, 3));
  const InfoMotFR sansDrapeau(*mange, nullptr, nullptr);
  // Guards the false rows below: were 0x800 set on this word, even the empty error list would
  // count as decisive.
  ASSERT_EQ(sansDrapeau.DonneDrapeaux() & 0x800, 0u);
  ErrInfoImpl aux(EB_AuxFautif, 2, "", IdArticle{}, IdReglage()), homo(EB_HomoFautif, 2, "", IdArticle{}, IdReglage()),
      paro(EB_CorrSemParo, 2, "", IdArticle{}, IdReglage()), autre(12, 2, "", IdArticle{}, IdReglage());
  ErreurAffichee eAux, eHomo, eParo, eAutre;
  eAux.info = &aux;
  eHomo.info = &homo;
  eParo.info = &paro;
  eAutre.info = &autre;
  const struct {
    std::vector<ErreurAffichee*> erreurs;
    bool attendu;
  } cas[] = {{{&eAux}, true},   {{&eHomo, &eAux}, true}, {{&eHomo}, false},
             {{&eParo}, false}, {{&eAutre}, false},      {{}, false}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.erreurs.size());
    GraPhrase g(0, 4);
    AfficheErr a;
    a.MetsErreurs(c.erreurs);
    // The setter wants a non-const pointer, but the object is really const, so nothing may write
    // through it.
    a.MetsInfoMot(const_cast<InfoMotFR*>(&sansDrapeau));
    g.MetsAffiche(2, &a);
    // The list keeps raw pointers to a graph local to this turn, so it has to be refilled before
    // each query.
    res.r->Alternatives() = {&g};
    // The first form names the graph by index, then the token; the second takes the token alone.
    // With one graph kept, both must agree.
    EXPECT_EQ(res.r->ADesErreursArbre(0, 2, 0, 0), c.attendu);
    EXPECT_EQ(res.r->ADesErreursItem(2, 0, 0), c.attendu);
  }
  // Out of the graphs, or on a token without display: no error.
  GraPhrase vide(0, 4);
  res.r->Alternatives() = {&vide};
  EXPECT_FALSE(res.r->ADesErreursArbre(0, 1, 0, 0));
  // Index 3 is past the single kept graph and must yield false rather than fail.
  EXPECT_FALSE(res.r->ADesErreursArbre(3, 1, 0, 0));
  EXPECT_EQ(res.r->AjoutePrismeRectifications(1, 0, 0, IdPrisme{}, nullptr), 0);
}

TEST(CorrectionsGroupes, PrismeRectificationsDUnNumeral) {
  Resultat res("vingt-et-un .");
  // Same text and range for both words; they differ only in their category number, so the last row
  // shows that the noun gets no prism whatever its flags.
  std::unique_ptr<Mot> numeral(Lecture(nullptr, "vingt-et-un", 71, {}, 0, 1)),
      nom(Lecture(nullptr, "vingt-et-un", 45, {}, 0, 1));
  // Bits 2 and 3 of the second flag word give the traditional and rectified spellings.
  const struct {
    // demande is the prism already asked for. The general Rectifications still lets the precise
    // one be added, whereas asking for the rectified spelling itself adds nothing.
    Mot* mot;
    std::uint32_t accord;
    IdPrisme demande;
    std::uint16_t attendu;
  } cas[] = {
      {numeral.get(), 1u << 29, IdPrisme{}, IdPrisme(ePrismeFR::RectificationsGraphieRectifiee).valeur},
      {numeral.get(), 1u << 28, IdPrisme{}, IdPrisme(ePrismeFR::RectificationsGraphieTraditionnelle).valeur},
      {numeral.get(), 1u << 29, IdPrisme(ePrismeFR::Rectifications),
       IdPrisme(ePrismeFR::RectificationsGraphieRectifiee).valeur},
      {numeral.get(), 1u << 29, IdPrisme(ePrismeFR::RectificationsGraphieRectifiee), 0},
      {numeral.get(), 0, IdPrisme{}, 0},
      {nom.get(), 1u << 29, IdPrisme{}, 0},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.attendu);
    // The numeral is shared by several rows, so this call has to replace the flags, not add to
    // them: the row with 0 follows rows that set bit 29. It comes before the word information is
    // built from the word.
    c.mot->MetsDrapeauxAccord(c.accord);
    const InfoMotFR info(*c.mot, nullptr, nullptr);
    GraPhrase g(0, 2);
    Affiche a;
    a.MetsInfoMot(const_cast<InfoMotFR*>(&info));
    g.MetsAffiche(0, &a);
    res.r->Alternatives() = {&g};
    std::vector<std::uint16_t> sortie;
    EXPECT_EQ(res.r->AjoutePrismeRectifications(0, 0, 1, c.demande, &sortie), c.attendu);
    // The output list starts empty and gets one entry exactly when a nonzero prism is returned.
    EXPECT_EQ(sortie.size(), c.attendu ? 1u : 0u);
  }
}

}  // namespace
