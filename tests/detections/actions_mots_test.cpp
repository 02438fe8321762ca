// The correction actions on words: hyphens, contraction, elision, joins,
// final signs, commas, spaces and the chosen spelling, each applied to a few
// small readings; the analysis (and the text the words then show) before and
// after.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../mots/lectures_essai.h"
#include "commun/reglages_fr_essai.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/traits_lexicaux.h"
#include "detections/actions.h"
#include "detections/correction_candidate_fr.h"
#include "detections/types_detection_table.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "verbule/contexte_perso.h"

namespace {

using essai::Lu;

// Starting values for the flags of a word: bit 4 is what EstDrapeauMorpho4 reads and bit 2 what
// EstDrapeauMorpho2 reads. The hyphen is carried by the word that follows it, not by the one
// before.
constexpr std::uint32_t kTraitDUnion = 1u << 4;
constexpr std::uint32_t kElide = 1u << 2;

TEST(ActionsMots, LeTraitDUnionNeSeRemplaceQuEntreDeuxMotsAdjacents) {
  struct Cas {
    bool (*action)(CorrectionCandidateFR&);
    int positionSecond;
    bool garde;
    int blancs;
  };
  // With the second word at position 2, «et» stands between the two. The action then refuses, and
  // both the blanks and the hyphen flag must be left as they were.
  const Cas cas[] = {
      {actions::RemplaceTraitDUnionParEspace, 1, true, 1},
      {actions::SoudeSansTraitDUnion, 1, true, 0},
      {actions::RemplaceTraitDUnionParEspace, 2, false, 3},
  };
  for (const Cas& c : cas) {
    essai::Lectures l({"extra", "et", "fort"});
    Mot* premier = l.Ajoute({.categorie = 35, .position = 0});
    // Three blanks is a count that neither action produces, so a result of 1 or 0 shows that the
    // action wrote it, and 3 that it touched nothing.
    premier->MetsEspaceApres(3, 0);
    Mot* second = l.Ajoute({.categorie = 51, .position = c.positionSecond, .morpho = kTraitDUnion});
    CorrectionCandidateFR o(premier, second, &TDUDeTrop_AdvOrdinaire);
    EXPECT_EQ(c.action(o), c.garde) << c.positionSecond;
    EXPECT_EQ(premier->DonneDrapeauxMorpho30(), c.blancs);
    EXPECT_EQ(second->EstDrapeauMorpho4(), !c.garde);
    EXPECT_FALSE(o.etat & EtatJointAGauche);
  }
}

TEST(ActionsMots, UnPronomQuiAvaitSonTraitDUnionResteJointAGauche) {
  essai::Lectures l({"le", "toi"});
  // Unlike in the test above, the first word here is a pronoun with a hyphen of its own. It must
  // stay attached to the word on its left once the second hyphen is gone.
  Mot* pronom = l.Ajoute({.categorie = 146, .position = 0, .morpho = kTraitDUnion});
  Mot* suivant = l.Ajoute({.categorie = 146, .position = 1, .morpho = kTraitDUnion});
  CorrectionCandidateFR o(pronom, suivant, &TDUDeTrop_AdvOrdinaire);
  EXPECT_TRUE(actions::SoudeSansTraitDUnion(o));
  EXPECT_TRUE(o.etat & EtatJointAGauche);
}

// One word goes through the whole sequence, so every step starts from the flags left by the one
// before: the elision is set then removed, and the capital likewise.
TEST(ActionsMots, ElisionEtCapitale) {
  essai::Lectures l({"le", "arbre"});
  Mot* le = l.Ajoute({.categorie = 53, .position = 0});
  CorrectionCandidateFR elide(le, &AccordElisionRequiseCa);
  EXPECT_TRUE(actions::Elide(elide));
  EXPECT_TRUE(le->EstDrapeauMorpho2());
  CorrectionCandidateFR fixe(le, &AccordMotSuivantModifiay_PasEuphonie);
  EXPECT_TRUE(actions::NElidePasFixe(fixe));
  EXPECT_FALSE(le->EstDrapeauMorpho2());
  // Masking with both bits and comparing with both requires the two to be set; a plain test of the
  // mask would pass with just one.
  EXPECT_EQ(fixe.etat & (EtatJointADroite | EtatHorsGroupe), EtatJointADroite | EtatHorsGroupe);
  CorrectionCandidateFR majuscule(le, &Casse_CorrigeArcDeTriomphe_Majus);
  EXPECT_TRUE(actions::CorrigeEnMajuscule(majuscule));
  EXPECT_TRUE(le->EstDrapeauMorpho3());
  EXPECT_TRUE(actions::CorrigeEnMinuscule(majuscule));
  EXPECT_FALSE(le->EstDrapeauMorpho3());
}

TEST(ActionsMots, LeDollarSEnleveDuCoteDuNomDeLaMonnaie) {
  struct Cas {
    bool monnaieAvant, monnaieApres, garde;
    std::uint32_t cote;
  };
  // The currency name before the sign wins: with one on each side the sign joins to the left. It
  // joins to the right only when the name after it is the only one, and with neither the
  // occurrence is dropped.
  const Cas cas[] = {
      {true, true, true, EtatJointAGauche},
      {false, true, true, EtatJointADroite},
      {false, false, false, 0},
  };
  for (const Cas& c : cas) {
    essai::Lectures l({"dollars", "$", "CAD"});
    const auto traits = [](bool monnaie) {
      return monnaie ? std::vector<std::uint16_t>{3723} : std::vector<std::uint16_t>{};
    };
    SArbre* avant = l.Noeud(l.Ajoute({.categorie = 45, .position = 0, .traits = traits(c.monnaieAvant)}));
    SArbre* dollar = l.Noeud(l.Ajoute({.categorie = 45, .position = 1}));
    SArbre* apres = l.Noeud(l.Ajoute({.categorie = 45, .position = 2, .traits = traits(c.monnaieApres)}));
    // The action is handed the sign alone and finds its neighbours through these links.
    dollar->mot->MetsNoeudPrecedent(avant);
    dollar->mot->MetsNoeudSuivant(apres);
    avant->mot->MetsNoeudSuivant(dollar);
    CorrectionCandidateFR o(dollar, &MotsSuperflus_SymboleDollar_CAD);
    EXPECT_EQ(actions::SupprimeSymboleDollar(o), c.garde) << c.monnaieAvant << c.monnaieApres;
    EXPECT_EQ(o.etat & (EtatJointAGauche | EtatJointADroite), c.cote);
  }
}

// The two words of «de le», «à les»… as the contraction check hands them over.
struct Contraction {
  bool (*action)(CorrectionCandidateFR&);
  std::uint16_t preposition;
  std::uint8_t genre, nombre;
  int positionArticle;
  std::uint32_t morphoArticle;
  bool garde, contracte;
  const char* affiche;  // the preposition's text afterwards
};

TEST(ActionsMots, LaPrepositionSeContracteAvecLArticleQuiLeDemande) {
  // Category 6 is «de» and 5 is «à». The masculine singular and both plurals contract, the
  // feminine singular does not: 6 with {1, 1} shows "du", 6 with {2, 2} shows "des", 6 with {2, 1}
  // stays "de". Where nothing contracts the two actions differ: Contracte drops the occurrence
  // when the article is not the next word, while ContracteSiNecessaire keeps it for an article
  // that is feminine singular or elided.
  const Contraction cas[] = {
      {actions::Contracte, 6, 1, 1, 1, 0, true, true, "du"},
      {actions::Contracte, 5, 1, 2, 1, 0, true, true, "aux"},
      {actions::Contracte, 6, 2, 2, 1, 0, true, true, "des"},
      {actions::Contracte, 6, 1, 1, 2, 0, false, false, "de"},
      {actions::ContracteSiNecessaire, 6, 1, 1, 1, 0, true, true, "du"},
      {actions::ContracteSiNecessaire, 6, 2, 1, 1, 0, true, false, "de"},
      {actions::ContracteSiNecessaire, 6, 1, 1, 1, kElide, true, false, "de"},
  };
  for (const Contraction& c : cas) {
    // The second «le» serves the case where the article is at position 2 and so not next to the
    // preposition. The typed preposition is «de» in every case; the row with category 5 still
    // shows "aux", as the contracted form follows the category and not the typed text.
    essai::Lectures l({"de", "le", "le"});
    Mot* prep = l.Ajoute({.categorie = c.preposition, .position = 0});
    Mot* article = l.Ajoute({.categorie = 53,
                             .position = c.positionArticle,
                             .traits = {1066},
                             .genre = c.genre,
                             .nombre = c.nombre,
                             .morpho = c.morphoArticle});
    // Records the flags as they stand before the correction. ATexteAfficheChange needs this
    // starting point to tell whether the action altered what the word shows.
    prep->CopieDrapeauxMorphoDansAccord();
    article->CopieDrapeauxMorphoDansAccord();
    CorrectionCandidateFR o(prep, article, &AccordContractionRequise);
    const std::string quoi = std::to_string(c.preposition) + "/" + std::to_string(c.genre) + std::to_string(c.nombre);
    EXPECT_EQ(c.action(o), c.garde) << quoi;
    EXPECT_EQ(prep->EstDrapeauMorpho0(), c.contracte) << quoi;
    EXPECT_EQ(article->EstDrapeauMorpho1(), c.contracte) << quoi;
    EXPECT_EQ(prep->DonneTexteAffiche(article).PreteUTF8(), c.affiche) << quoi;
    // The preposition shows the whole contracted form, so the article must show nothing, or its
    // text would appear twice.
    EXPECT_EQ(article->DonneTexteAffiche(nullptr).PreteUTF8(), c.contracte ? "" : "le") << quoi;
    EXPECT_EQ(prep->ATexteAfficheChange(), c.contracte) << quoi;
  }
}

TEST(ActionsMots, UnArticleEcritElideSortDuGroupeEnSeContractant) {
  essai::Lectures l({"de", "l'"});
  Mot* de = l.Ajoute({.categorie = 6, .position = 0});
  Mot* article = l.Ajoute({.categorie = 53, .position = 1, .genre = 1, .nombre = 1});
  // Marks the article as elided in the text as typed. The current elision flag is not touched, so
  // it is the typed form that takes the occurrence out of its group.
  article->MetsDrapeauAccord2(true);
  CorrectionCandidateFR o(de, article, &AccordContractionRequise);
  EXPECT_TRUE(actions::Contracte(o));
  EXPECT_TRUE(o.etat & EtatHorsGroupe);
}

// «de» node, then the article node after it in text order.
struct DeLe {
  // The readings come first because the two node pointers are obtained from them and are of use
  // only as long as they live.
  essai::Lectures l{{"de", "le"}};
  SArbre* de;
  SArbre* le;
  DeLe(std::uint8_t genre, std::uint8_t nombre) {
    de = l.Noeud(l.Ajoute({.categorie = 6, .position = 0}));
    le = l.Noeud(l.Ajoute({.categorie = 53, .position = 1, .traits = {1066}, .genre = genre, .nombre = nombre}));
    // The nodes are linked both ways, so the article can be reached from the preposition and the
    // preposition from the article.
    de->mot->MetsNoeudSuivant(le);
    le->mot->MetsNoeudPrecedent(de);
  }
};

TEST(ActionsMots, LaContractionSuitLeGenreEtLElisionDeLArticle) {
  DeLe d(1, 1);
  // The occurrence on the article alone moves to the preposition that heads it.
  CorrectionCandidateFR o(d.le, &AccordContractionRequise);
  // The occurrence is built on the article, but the contracted form is shown by the preposition.
  // The adjustment therefore moves the first node to «de» as well as setting the two contraction
  // flags.
  o.AjusteContraction();
  EXPECT_EQ(o.premierNoeud, d.de);
  EXPECT_TRUE(d.de->mot->EstDrapeauMorpho0());
  EXPECT_TRUE(d.le->mot->EstDrapeauMorpho1());
  // Elided, the article no longer contracts: the bits go.
  CorrectionCandidateFR elide(d.de, d.le, &AccordElisionRequise);
  // Starts from the pair contracted just above. The elision must undo that contraction on both
  // words and also remove the blank after the article, since an elided form touches the word that
  // follows.
  EXPECT_TRUE(actions::ElideLeDernierMot(elide));
  EXPECT_TRUE(d.le->mot->EstDrapeauMorpho2());
  EXPECT_EQ(d.le->mot->DonneDrapeauxMorpho30(), 0);
  EXPECT_FALSE(d.de->mot->EstDrapeauMorpho0());
  EXPECT_FALSE(d.le->mot->EstDrapeauMorpho1());
  // A feminine singular article never contracts.
  DeLe f(2, 1);
  EXPECT_FALSE(f.le->PeutSeContracter());
  // As it cannot contract, the article has no preposition above it and is its own head.
  EXPECT_EQ(f.le->DonneArbreTete(), f.le);
}

TEST(ActionsMots, TexteAfficheDUnMotElideOuNon) {
  essai::Lectures l({"le", "l'", "si", "se"});
  Mot* le = l.Ajoute({.categorie = 53, .position = 0});
  Mot* la = l.Ajoute({.categorie = 53, .position = 1, .genre = 2, .morpho = kElide});
  Mot* si = l.Ajoute({.categorie = 171, .position = 2, .texte = "s'"});
  // The reflexive written in full is «se» («s'est» → «se soit»).
  Mot* se = l.Ajoute({.categorie = 108, .position = 3, .texte = "s'"});
  la->CopieDrapeauxMorphoDansAccord();
  // The flag is set, copied into the recorded state and cleared again. The words then count as
  // typed with an elision that a correction has removed, which makes them show a full form in
  // place of the typed "s'".
  for (Mot* m : {si, se}) {
    m->MetsDrapeauMorpho2(true);
    m->CopieDrapeauxMorphoDansAccord();
    m->MetsDrapeauMorpho2(false);
  }
  // The two articles go in opposite directions: «le» was typed in full and is now elided, «la» was
  // typed elided and is now written out. The feminine gender is what gives "la" here and not "le".
  le->MetsDrapeauMorpho2(true);
  la->MetsDrapeauMorpho2(false);
  EXPECT_EQ(le->DonneTexteAffiche(nullptr).PreteUTF8(), "l\u2019");
  EXPECT_EQ(la->DonneTexteAffiche(nullptr).PreteUTF8(), "la");
  EXPECT_EQ(si->DonneTexteAffiche(nullptr).PreteUTF8(), "si");
  EXPECT_EQ(se->DonneTexteAffiche(nullptr).PreteUTF8(), "se");
  // The euphonic words take their other spelling, not an apostrophe.
  essai::Lectures e({"Ce", "ma"});
  Mot* ce = e.Ajoute({.categorie = 53, .position = 0, .traits = {19}});
  Mot* ma = e.Ajoute({.categorie = 53, .position = 1, .traits = {18}, .genre = 2});
  ce->MetsDrapeauMorpho2(true);
  ma->MetsDrapeauMorpho2(true);
  // The capital of the typed «Ce» carries over to the replacement form.
  EXPECT_EQ(ce->DonneTexteAffiche(nullptr).PreteUTF8(), "Cet");
  EXPECT_EQ(ma->DonneTexteAffiche(nullptr).PreteUTF8(), "mon");
  // The elision flag of «le» is still set from above, so this also shows that an explicit
  // correction text takes precedence over the form worked out from the flags.
  le->MetsChaineCorrection(kdt::ChaineN("Madame"));
  EXPECT_EQ(le->DonneTexteAffiche(nullptr).PreteUTF8(), "Madame");
}

TEST(ActionsMots, SignesFinalsVirgulesEtMarques) {
  struct Cas {
    bool (*action)(CorrectionCandidateFR&);
    std::uint32_t etat;
    const char* avant;
    const char* apres;
  };
  // The action only records in the state which sign to add or remove; AppliquePonctuation then
  // edits the text. A text that already ends with a sign is left alone, so "dort?" does not become
  // "dort?.", although the action itself was accepted.
  const Cas cas[] = {
      {actions::AjoutePointFinal, EtatAjoutePoint | EtatCotesFixes, "dort", "dort."},
      {actions::AjoutePointFinal, EtatAjoutePoint | EtatCotesFixes, "dort?", "dort?"},
      {actions::AjoutePointDInterrogation, EtatAjouteInterrogation | EtatCotesFixes, "vient", "vient?"},
      {actions::AjouteVirgule, EtatAjouteVirgule | EtatCotesFixes, "pleut", "pleut,"},
      {actions::EnleveVirgule, EtatEnleveVirgule | EtatJointAGauche, "mais,", "mais"},
  };
  for (const Cas& c : cas) {
    essai::Lectures l({"mot"});
    CorrectionCandidateFR o(l.Ajoute({.categorie = 45}), &Ponct_PointManquant_PointDeclar);
    EXPECT_TRUE(c.action(o)) << c.avant;
    // The no-correction bit is left out of the comparison, which bears only on the bits these
    // actions are meant to set.
    EXPECT_EQ(o.etat & ~EtatSansCorrection, c.etat) << c.avant;
    kdt::ChaineN texte(c.avant);
    o.AppliquePonctuation(texte);
    EXPECT_EQ(texte.PreteUTF8(), c.apres);
  }
  // A superfluous word is marked joined to its neighbour.
  essai::Lectures l({"y", "y"});
  Mot* y = l.Ajoute({.categorie = 150, .position = 1});
  CorrectionCandidateFR doublon(y, &MotsSuperflus_Doublon);
  EXPECT_TRUE(actions::MarqueJointAGauche(doublon));
  EXPECT_TRUE(y->ATraitLexical16());
  EXPECT_FALSE(y->ATraitLexical17());
}

TEST(ActionsMots, LesMarquesDePonctuationEpargnentLesSignes) {
  // Each action marks its first word with its own lexical trait, never a
  // comma; the missing final sign spares the other punctuation signs too.
  struct Cas {
    bool (*action)(CorrectionCandidateFR&);
    std::uint16_t categorie;
    NoMotFixe fixe;
    // The masks are held by reference, so each row must name an object that lives longer than the
    // table.
    const TraitsLexicaux& trait;
    bool marque;
  };
  // The action returns true in every row, including those where the word gets no mark. The caller
  // cannot tell from the result whether the trait was set; only the word's traits show it.
  // Category 180 separates the two rules: it gets no mark for a missing final point but does get
  // one for a missing comma.
  const Cas cas[] = {
      {actions::AjoutePointFinal, 151, 0, kMasqueTrait50, true},
      {actions::AjoutePointFinal, 180, 0, kMasqueTrait50, false},
      {actions::AjoutePointFinal, 184, MotFixeVirgule, kMasqueTrait50, false},
      {actions::AjouteVirgule, 151, 0, kMasqueTrait6, true},
      {actions::AjouteVirgule, 180, 0, kMasqueTrait6, true},
      {actions::AjouteVirgule, 184, MotFixeVirgule, kMasqueTrait6, false},
      {actions::EnleveVirgule, 172, 0, kMasqueTrait51, true},
      {actions::EnleveVirgule, 184, MotFixeVirgule, kMasqueTrait51, false},
  };
  for (const Cas& c : cas) {
    essai::Lectures l({"mot"});
    Mot* m = l.Ajoute({.categorie = c.categorie, .fixe = c.fixe});
    CorrectionCandidateFR o(m, &Ponct_PointManquant_PointDeclar);
    EXPECT_TRUE(c.action(o)) << c.categorie;
    EXPECT_EQ(m->DonneTraitsLexicaux().Intersecte(c.trait), c.marque) << c.categorie;
  }
}

TEST(ActionsMots, LeNeManquantSAjouteAuVerbe) {
  // «n’» before a vowel takes the capital of the word; «ne» before a consonant.
  const struct {
    const char* texte;
    const char* affiche;
  } cas[] = {{"Aime", "N\u2019aime"}, {"pense", "ne pense"}};
  for (const auto& c : cas) {
    essai::Lectures l({c.texte});
    Mot* verbe = l.Ajoute({.categorie = 151});
    // Records the state before the action, so that the added word counts as a change in what the
    // verb shows.
    verbe->EnregistreEtat();
    CorrectionCandidateFR o(verbe, &MotsManquants_Ne);
    EXPECT_TRUE(actions::AjouteNe(o)) << c.texte;
    EXPECT_TRUE(verbe->ATexteAfficheChange()) << c.texte;
    EXPECT_EQ(verbe->DonneTexteAffiche(nullptr).PreteUTF8(), c.affiche);
  }
}

// The fixture provides the settings object and the personal context that the readings below are
// built with. Actions that depend on a setting need both.
class ActionsEspaces : public essai::AvecReglagesFR {
 protected:
};

TEST_F(ActionsEspaces, LaSorteDEspaceSuitLeReglage) {
  namespace pos = reglages_fr::pos;
  struct Cas {
    bool (*action)(CorrectionCandidateFR&);
    reglages_fr::PositionReglage reglage;
    int valeur;
    std::uint16_t categorie;
    bool garde;
    int blancs, sorte;
  };
  // The setting decides the kind of blank while the action decides the count. For example, value 2
  // for the space after «Mme» gives one blank of kind 1, and value 5 for fractions gives one blank
  // of kind 2. A category that is not one of the punctuation signs concerned, such as 45, is
  // refused and keeps its three blanks.
  const Cas cas[] = {
      {actions::AjusteEspaceMmeNP, pos::kEspacementsEspaceMmeNP, 2, 45, true, 1, 1},
      {actions::AjusteEspaceFraction, pos::kEspacementsEspaceFraction, 5, 69, true, 1, 2},
      {actions::AjusteEspacePrenomNom, pos::kEspacementsEspacePrenomNom, 1, 68, true, 1, 0},
      {actions::AjusteEspaceApresPonctuation, pos::kEspacementsEspaceApresDeuxPoints, 2, 185, true, 1, 1},
      // After a semicolon the space is an ordinary one whatever the setting.
      {actions::AjusteEspaceApresPonctuation, pos::kEspacementsEspaceApresPointVirg, 2, 187, true, 1, 0},
      {actions::AjusteEspaceApresPonctuation, pos::kEspacementsEspaceApresPointVirg, 2, 45, false, 3, 0},
      {actions::AjouteDeuxEspaces, pos::kEspacementsEspaceMmeNP, 0, 180, true, 2, 0},
  };
  for (const Cas& c : cas) {
    // The setting is written before the action runs, and the readings receive the personal context
    // so that the action finds that value and not a default.
    reglages_->Mets(c.reglage, c.valeur);
    essai::Lectures l({"Mme"}, &perso_);
    Mot* m = l.Ajoute({.categorie = c.categorie});
    m->MetsEspaceApres(3, 0);
    CorrectionCandidateFR o(m, &Typo_EspaceRequise_kNPMmeRoy);
    EXPECT_EQ(c.action(o), c.garde) << c.categorie;
    EXPECT_EQ(m->DonneDrapeauxMorpho30(), c.blancs) << c.categorie;
    EXPECT_EQ(m->DonneTypeEspaceApres(), c.sorte) << c.categorie;
  }
}

TEST_F(ActionsEspaces, LEspaceSuperflueSEnleveDuMotPrecedent) {
  essai::Lectures l({"mot", ";"}, &perso_);
  SArbre* avant = l.Noeud(l.Ajoute({.categorie = 45, .position = 0}));
  Mot* signe = l.Ajoute({.categorie = 187, .position = 1});
  avant->mot->MetsEspaceApres(1, 0);
  // The first word has no previous node, so there is no blank to remove and the occurrence is
  // dropped.
  CorrectionCandidateFR sansPrecedent(avant->mot, &Typo_EspaceSuperflue);
  EXPECT_FALSE(actions::EnleveEspace(sansPrecedent));
  // A blank belongs to the word it follows. To remove the one before «;» the action has to go back
  // to the previous word, hence the link.
  signe->MetsNoeudPrecedent(avant);
  CorrectionCandidateFR o(signe, &Typo_EspaceSuperflue);
  EXPECT_TRUE(actions::EnleveEspace(o));
  EXPECT_EQ(avant->mot->DonneDrapeauxMorpho30(), 0);
}

TEST_F(ActionsEspaces, LeChoixDeLaGraphieSuitLeReglage) {
  struct Cas {
    int choix;
    bool dejaRectifiee, garde, rectifiee, traditionnelle;
  };
  // Setting 1 chooses the rectified spelling, 0 the traditional one and 2 neither. The occurrence
  // is also dropped when the word already has the spelling asked for, since nothing would change.
  const Cas cas[] = {
      {1, false, true, true, false},
      {1, true, false, true, false},
      {0, false, true, false, true},
      {2, false, false, false, false},
  };
  for (const Cas& c : cas) {
    reglages_->Mets(reglages_fr::pos::kRectificationChoixRectificationOrthographe, c.choix);
    essai::Lectures l({"ognon"}, &perso_);
    Mot* m = l.Ajoute({.categorie = 45});
    if (c.dejaRectifiee) m->ChoisitGraphieRectifiee();
    CorrectionCandidateFR o(m, &Ortho_Rectif);
    EXPECT_EQ(actions::AppliqueChoixRectification(o), c.garde) << c.choix;
    EXPECT_EQ(m->EstGraphieRectifieeChoisie(), c.rectifiee) << c.choix;
    EXPECT_EQ(m->EstGraphieTraditionnelleChoisie(), c.traditionnelle) << c.choix;
  }
}

TEST(ActionsMots, LeTraitDUnionAjouteEntreDeuxMotsAdjacents) {
  essai::Lectures l({"dis", "moi", "tout"});
  Mot* dis = l.Ajoute({.categorie = 151, .position = 0});
  Mot* moi = l.Ajoute({.categorie = 146, .position = 1});
  Mot* tout = l.Ajoute({.categorie = 35, .position = 2});
  dis->MetsEspaceApres(1, 0);
  CorrectionCandidateFR loin(dis, tout, &TDURequis_AdjPreSaint);
  // «tout» is at position 2 and «dis» at 0, so they are not neighbours; the refusal must come
  // before any flag is set.
  EXPECT_FALSE(actions::AjouteTraitDUnion(loin));
  EXPECT_FALSE(tout->EstDrapeauMorpho4());
  CorrectionCandidateFR o(dis, moi, &TDURequis_DansNombre_Reforme);
  EXPECT_TRUE(actions::AjouteTraitDUnionRectifie(o));
  // The hyphen takes the place of the blank: the count on the first word falls to 0 while the flag
  // goes on the second. This variant of the action also selects the rectified spelling on the
  // first word.
  EXPECT_EQ(dis->DonneDrapeauxMorpho30(), 0);
  EXPECT_TRUE(moi->EstDrapeauMorpho4());
  EXPECT_TRUE(dis->EstGraphieRectifieeChoisie());
}

}  // namespace

// Leaves over the words as typed (one ordinary blank after each, a capital
// where the text has one), each linked to the next in text order.
std::vector<SArbre*> NoeudsEnChaine(essai::Lectures& l, std::initializer_list<Mot*> mots) {
  // The words must be passed in text order, since the links follow the order of the list, and each
  // must have a text, as its first character is read to decide on the capital.
  std::vector<SArbre*> n;
  for (Mot* m : mots) {
    m->MetsEspaceApres(1, 0);
    m->MetsDrapeauMorpho3(kdt::UniCaractere::EstMajuscule(m->DonneChaineTexte()[0]));
    // Comes after the blank and the capital are set, so that both belong to the recorded starting
    // state and are not taken for corrections.
    m->CopieDrapeauxMorphoDansAccord();
    n.push_back(l.Noeud(m));
  }
  // The bound is written i + 1 < size because size - 1 would wrap round to a huge number for an
  // empty list.
  for (std::size_t i = 0; i + 1 < n.size(); ++i) {
    n[i]->mot->MetsNoeudSuivant(n[i + 1]);
    n[i + 1]->mot->MetsNoeudPrecedent(n[i]);
  }
  return n;
}

// What the words show in text order, with the blanks after each shown one
// (those of a word that shows nothing follow its left neighbour).
std::string TexteMontre(std::initializer_list<const Mot*> mots) {
  kdt::ChaineN t(u"");
  const Mot* precedent = nullptr;
  for (const Mot* m : mots) {
    const kdt::ChaineN s = m->DonneTexteAffiche(nullptr);
    if (s.EstVide()) {
      // A word that shows nothing but has been absorbed in a contraction hands its own blanks on
      // to the next word. In «de le chat» shown as «du chat», the gap is the one after «le». Any
      // other silent word is skipped and its blanks are not used.
      if (precedent && m->EstDrapeauMorpho1()) precedent = m;
      continue;
    }
    // Blanks are written just before the next visible word, so the result never starts with one,
    // nor ends with those of the last word.
    for (int b = precedent ? precedent->DonneDrapeauxMorpho30() : 0; b > 0; --b) t.AjouteFin(u' ');
    t += s;
    precedent = m;
  }
  return t.PreteUTF8();
}

TEST(ActionsMots, LeMotDeplaceSeMontreApresLAutreQuiNeSeMontrePlus) {
  // «$ 25» → «25 $»: the amount is marked joined to its left; the tokens stay.
  essai::Lectures l({"$", "25", "hier"});
  Mot* dollar = l.Ajoute({.categorie = 197, .position = 0});
  Mot* montant = l.Ajoute({.categorie = 69, .position = 1});
  Mot* hier = l.Ajoute({.categorie = 35, .position = 2});
  const std::vector<SArbre*> n = NoeudsEnChaine(l, {dollar, montant, hier});
  CorrectionCandidateFR seul(n[0], &Typo_Monnaie_SymboleApresMontant);
  // The occurrence covers the sign alone; with no second node there is no amount to move it after.
  EXPECT_FALSE(actions::DeplaceSymboleMonetaire(seul));
  CorrectionCandidateFR o(n[0], n[1], &Typo_Monnaie_SymboleApresMontant);
  ASSERT_TRUE(actions::DeplaceSymboleMonetaire(o));
  // The first word now shows the amount, a blank and the sign, while the amount itself shows
  // nothing. The start positions checked below do not move, as only the displayed text changes and
  // not the order of the words.
  EXPECT_EQ(dollar->DonneTexteAffiche(nullptr).PreteUTF8(), "25 $");
  EXPECT_TRUE(montant->ATraitLexical16());
  EXPECT_EQ(TexteMontre({dollar, montant, hier}), "25 $ hier");
  EXPECT_EQ(dollar->DonneDebut(), 0);
  EXPECT_EQ(montant->DonneDebut(), 1);
  // Both words have to be restored: one holds the combined text, the other the mark that hides it.
  dollar->RestaureEtatInitial();
  montant->RestaureEtatInitial();
  EXPECT_EQ(TexteMontre({dollar, montant, hier}), "$ 25 hier");

  // «me a en» → «m’en a»: the verb after «en», the pronoun elided onto it.
  struct Cas {
    std::uint16_t premier, verbe, dernier;
    bool garde;
    const char* texte;
  };
  // The move needs a verb (206) before «en» (146); a 45 in place of the verb or a 150 in place of
  // «en» drops the occurrence and leaves the text alone. With a pronoun (108) in front, its vowel
  // is elided onto «en», so "me a en" gives "m’en a".
  const Cas cas[] = {
      {108, 206, 146, true, "m\u2019en a"},
      {206, 206, 146, true, "me en a"},  // no pronoun: the first node is the verb
      {108, 45, 146, false, "me a en"},
      {108, 206, 150, false, "me a en"},
  };
  for (const Cas& c : cas) {
    essai::Lectures e({"me", "a", "en"});
    Mot* me = e.Ajoute({.categorie = c.premier, .position = 0});
    Mot* a = e.Ajoute({.categorie = c.verbe, .position = 1});
    Mot* en = e.Ajoute({.categorie = c.dernier, .position = 2});
    const std::vector<SArbre*> m = NoeudsEnChaine(e, {me, a, en});
    // The occurrence starts at the pronoun when there is one, otherwise at the verb; it ends at
    // «en» in both cases.
    CorrectionCandidateFR clitique(c.premier == 108 ? m[0] : m[1], m[2], &OrdreDesMots_ClitEn);
    EXPECT_EQ(actions::DeplaceClitique(clitique), c.garde) << c.texte;
    EXPECT_EQ(TexteMontre({me, a, en}), c.texte);
  }
}

TEST(ActionsMots, LeDeterminantDeLaDatePrendLaCapitaleEnDebutDePhrase) {
  // The case value of «Lundi» decides what happens to its capital. With 6 the capital passes to
  // the determiner that now comes first, giving "Le lundi 12"; with 1 the word keeps it, giving
  // "le Lundi 12".
  for (const std::uint8_t casse : {6, 1}) {
    essai::Lectures l({"Lundi", "le", "12"});
    Mot* lundi = l.Ajoute({.categorie = 45, .position = 0, .casse = casse});
    Mot* le = l.Ajoute({.categorie = 53, .position = 1});
    Mot* douze = l.Ajoute({.categorie = 69, .position = 2});
    const std::vector<SArbre*> n = NoeudsEnChaine(l, {lundi, le, douze});
    // Only the day and the determiner belong to the occurrence. The number is there to show that
    // the text after them follows on with a single blank.
    CorrectionCandidateFR o(n[0], n[1], &OrdreDesMots_DetDeLaDate);
    ASSERT_TRUE(actions::DeplaceDetDeLaDate(o));
    EXPECT_EQ(TexteMontre({lundi, le, douze}), casse == 6 ? "Le lundi 12" : "le Lundi 12") << int(casse);
  }
}
