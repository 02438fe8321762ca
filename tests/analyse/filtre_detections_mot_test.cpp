// The word's filter of its detections, the refined error type, and the
// weighting of a candidate tree by the detections of its words.
#include <gtest/gtest.h>

#include "analex/propositions_graphies.h"
#include "constantes/categories_etiquetees.h"
#include "detections/correction_candidate_fr.h"
#include "detections/types_detection_table.h"
#include "detections/types_erreur.h"
#include "analyse/analyseur.h"
#include "analyse/filtre_detections_mot.h"
#include "noeuds_test.h"
#include "verbule/contexte_perso.h"
#include "verbule/guides.h"
#include "verbule/identificateur_mot.h"
#include "verbule/phrase.h"

namespace {

// The message every occurrence of the test types gets: nature and level chosen per type.
template <std::uint16_t nature, std::uint32_t niveau>
ResultatMessage* Message(ResultatMessage* out, CorrectionCandidateFR&) {
  typContexte c;
  c.AjouteTexte("Un message.");
  return RemplisResultatMessage(out, nature, niveau, 73, c, 0, IdPrisme{ePrismeFR::SansPrisme}, IdReglage(),
                                kSansSuggestion);
}
template <std::uint16_t nature, std::uint32_t niveau>
TypeDeDetectionFR* Type(TypeDeDetectionFR* p) {
  return ConstruitTypeDeDetection(p, 0, nullptr, &Message<nature, niveau>);
}

// Gender, number and person before the tree's corrections, then after them.
struct Morpho {
  std::uint8_t genre, nombre, personnes;
};
void Corrige(Mot* m, Morpho avant, Morpho apres) {
  m->MetsGenre(avant.genre);
  m->MetsNombre(avant.nombre);
  m->MetsPersonnes(avant.personnes);
  m->CopieDrapeauxMorphoDansAccord();
  m->MetsGenre(apres.genre);
  m->MetsNombre(apres.nombre);
  m->MetsPersonnes(apres.personnes);
}

bool Accepte(Mot* m, std::uint16_t nature, std::uint16_t type, int niveau, Maman* maman = nullptr) {
  CorrectionCandidateFR o(m, &Conf_C_S);
  return m->AccepteDetection(o, nullptr, nature, type, niveau, 1, maman);
}

// A tree occurrence is reported only when the reading underwent the correction its nature stands for.
TEST(FiltreDetections, NatureSelonLaCorrectionSubie) {
  struct Cas {
    std::uint16_t nature, type;
    int niveau;
    NoMotFixe fixe;
    Morpho avant, apres;
    bool attendu;
  };
  const Cas cas[] = {
      {43, 73, 2, 0, {1, 1, 4}, {1, 1, 4}, false},  // gender unchanged
      {43, 73, 2, 0, {1, 1, 4}, {2, 1, 4}, true},
      {47, 73, 2, 0, {1, 1, 4}, {1, 2, 4}, true},  // number changed
      {47, 73, 2, 0, {1, 1, 4}, {1, 1, 4}, false},
      {63, 73, 2, MotFixeChaque, {1, 1, 4}, {1, 2, 4}, false},
      {63, 73, 2, 0, {1, 1, 4}, {1, 2, 4}, true},
      {66, 73, 2, 0, {1, 1, 4}, {1, 2, 4}, true},
      {72, 73, 2, 0, {1, 1, 4}, {1, 1, 4}, false},  // same person
      {72, 73, 2, 0, {1, 1, 4}, {1, 1, 2}, true},
      {1, EB_PlurRequis, 1, 0, {1, 1, 4}, {1, 2, 4}, false},  // a plural reading makes the alert moot
      {1, EB_PlurRequis, 2, 0, {1, 1, 4}, {1, 2, 4}, true},   // not an error
  };
  essai::Arbres a;
  for (const Cas& c : cas) {
    Mot_AvecMorpho* m = a.Lecture<Mot_AvecMorpho>("chat", 45, 0, {}, c.fixe);
    Corrige(m, c.avant, c.apres);
    EXPECT_EQ(Accepte(m, c.nature, c.type, c.niveau), c.attendu) << c.nature << " " << c.type << " " << c.niveau;
  }
}

// A feminine singular correction of a word whose committed gender was both
// passes when the next node's head has an associated word that takes part in
// elision («amie»; not «chaise», neutral); a committed feminine passes alone.
TEST(FiltreDetections, FemininSingulierSelonLElisionSuivante) {
  struct Cas {
    std::uint8_t genreEngage;
    const char* associe;
    int debutParent;
    bool attendu;
  };
  for (const Cas& c : {Cas{2, nullptr, 5, true}, Cas{3, "amie", 1, true}, Cas{3, "chaise", 1, false},
                       Cas{3, nullptr, 1, false}, Cas{3, "amie", 2, false}, Cas{1, "amie", 1, false}}) {
    essai::Arbres a;
    Mot_AvecMorpho* m = a.Lecture<Mot_AvecMorpho>("belle", 51, 0);
    Corrige(m, {c.genreEngage, 1, 4}, {2, 1, 4});
    m->MetsDrapeauMorpho2(!m->EstDrapeauAccord2());
    Mot* tete = a.Lecture("amie", 45, c.debutParent);
    if (c.associe) tete->MetsMotAssocie(a.Lecture(c.associe, 45, c.debutParent));
    Maman mere{nullptr, a.Noeud(tete), 0, 0, 0};
    Maman relation{&mere, a.Noeud(m), 0, 0, 0};
    EXPECT_EQ(Accepte(m, 36, 73, 2, &relation), c.attendu)
        << int(c.genreEngage) << " " << (c.associe ? c.associe : "-") << " " << c.debutParent;
  }
}

TEST(FiltreDetections, ParticipeAccordeAuNoeud) {
  essai::Arbres a;
  Mot_AvecMorpho* nom = a.Lecture<Mot_AvecMorpho>("table", 45, 0);
  nom->MetsGenre(2);
  nom->MetsNombre(1);
  SArbre* n = a.Noeud(nom);
  struct Cas {
    std::uint16_t categorie;
    std::uint8_t genre, nombre, pourcentage;
    bool attendu;
  };
  for (const Cas& c : {Cas{208, 2, 1, 128, true}, Cas{208, 3, 1, 78, true}, Cas{208, 2, 1, 77, false},
                       Cas{208, 1, 1, 128, false}, Cas{208, 2, 2, 128, false}, Cas{205, 2, 1, 128, false}}) {
    Mot_AvecMorpho* p = a.Lecture<Mot_AvecMorpho>("prise", c.categorie, 1);
    p->MetsGenre(c.genre);
    p->MetsNombre(c.nombre);
    p->MetsPourcentage(c.pourcentage);
    EXPECT_EQ(EstParticipeAccordeAuNoeud(p, n), c.attendu) << c.categorie << " " << int(c.genre) << " "
                                                            << int(c.nombre) << " " << int(c.pourcentage);
  }
}

// A head word marked with lexical trait 75 takes back the usage alerts on its node, never the errors.
TEST(FiltreDetections, AlertesDUsageSousUneTeteMarquee) {
  essai::Arbres a;
  Mot* m = a.Lecture("bagnole", 45, 0);
  SArbre* n = a.Noeud(m);
  Maman relation{nullptr, n, 1, 0, 0};
  EXPECT_TRUE(Accepte(m, 1, EB_Fam, 1, &relation));
  m->MetsTraitLexical75();
  EXPECT_FALSE(Accepte(m, 1, EB_Fam, 1, &relation));
  EXPECT_FALSE(Accepte(m, 1, EB_Acadie, 0, &relation));
  EXPECT_TRUE(Accepte(m, 1, EB_Fam, 2, &relation));
  EXPECT_TRUE(Accepte(m, 1, EB_DebutStyleInconvenants, 1, &relation));  // 431 is not a usage alert
  EXPECT_TRUE(Accepte(m, 1, EB_Fam, 1));                                // no walk record: no node to ask
}

TEST(FiltreDetections, TypeDErreurPreciseParLaCorrection) {
  essai::Arbres a;
  struct Cas {
    std::uint16_t type;
    Morpho avant, apres;
    std::uint16_t attendu;
  };
  const Cas cas[] = {
      {EB_AccFautif, {1, 1, 4}, {2, 2, 4}, EB_FemPlur},        {EB_AccFautif, {1, 1, 4}, {2, 1, 4}, EB_Feminin},
      {EB_AccPPFautif, {1, 1, 4}, {1, 2, 4}, EB_Pluriel},      {EB_AccFautif, {1, 1, 4}, {1, 1, 4}, EB_AccFautif},
      {EB_AccEnGenreFautif, {1, 1, 4}, {2, 1, 4}, EB_Feminin},
  };
  for (const Cas& c : cas) {
    Mot_AvecMorpho* m = a.Lecture<Mot_AvecMorpho>("belle", 51, 0);
    Corrige(m, c.avant, c.apres);
    CorrectionCandidateFR o(m, &Conf_C_S);
    EXPECT_EQ(m->PreciseTypeErreur(o, nullptr, nullptr, c.type, 2), c.attendu) << c.type;
  }
}

// Messages of a stronger nature supersede weaker ones on the same word.
TEST(FiltreDetections, UneNatureForteSupplanteLaFaible) {
  essai::Arbres a;
  Mot* m = a.Lecture("chat", 45, 0);
  SArbre* n = a.Noeud(m);
  Maman relation{nullptr, n, 0, 0, 0};
  ASSERT_TRUE(m->AjouteDetectionPourMot(&Type<6, 2>));
  ASSERT_TRUE(m->AjouteDetectionPourMot(&Type<7, 2>));
  m->CalculeMessages(&relation);
  EXPECT_FALSE(m->Detections(1)[0]->EstAcceptee(nullptr, m, 1, &relation));
  EXPECT_TRUE(m->Detections(1)[1]->EstAcceptee(nullptr, m, 1, &relation));
}

// Occurrences count until the filter refuses them; errors only when asked.
TEST(FiltreDetections, DetectionsActives) {
  essai::Arbres a;
  Mot* m = a.Lecture("chat", 45, 0);
  m->AjouteDetectionPourMot(&Type<1, 2>);
  m->AjouteDetectionPourMot(&Type<1, 1>);
  m->AjouteDetectionPourMot(&Type<43, 2>);  // a gender correction the reading did not undergo
  m->CalculeMessages(nullptr);
  EXPECT_EQ(m->CompteDetectionsActives(true), 2u);
  for (auto& d : m->Detections(1)) d->EstAcceptee(nullptr, m, 1, nullptr);
  EXPECT_EQ(m->CompteDetectionsActives(true), 1u);
  EXPECT_EQ(m->CompteDetectionsActives(false), 2u);
}

template <std::uint32_t niveau, std::uint16_t type>
ResultatMessage* MessageDeType(ResultatMessage* out, CorrectionCandidateFR&) {
  typContexte c;
  c.AjouteTexte(niveau == 2 ? "Une erreur." : "Une alerte.");
  return RemplisResultatMessage(out, 1, niveau, type, c, 0, IdPrisme{ePrismeFR::SansPrisme}, IdReglage(),
                                kSansSuggestion);
}
template <std::uint32_t niveau, std::uint16_t type>
TypeDeDetectionFR* TypeDErreur(TypeDeDetectionFR* p) {
  return ConstruitTypeDeDetection(p, 0, nullptr, &MessageDeType<niveau, type>);
}

// Errors and level-1 alerts go first, the latest first; level-0 alerts follow in order.
TEST(ErreursDuMot, OrdreDesErreurs) {
  essai::Arbres a;
  Mot* m = a.Lecture("chat", 45, 0);
  m->AjouteDetectionPourMot(&TypeDErreur<2, EB_Masculin>);
  m->AjouteDetectionPourMot(&TypeDErreur<0, EB_Feminin>);
  m->AjouteDetectionPourMot(&TypeDErreur<2, EB_Singulier>);
  m->AjouteDetectionPourMot(&TypeDErreur<2, 0>);  // no error type: no error
  m->CalculeMessages(nullptr);
  Tas tas;
  ListeErreursMot erreurs;
  m->CreeErreurs(nullptr, &tas, false, nullptr, &erreurs);
  ASSERT_EQ(erreurs.size(), 3u);
  EXPECT_EQ(erreurs[0].erreur->DonneTypeErreur(), EB_Singulier);
  EXPECT_EQ(erreurs[1].erreur->DonneTypeErreur(), EB_Masculin);
  EXPECT_EQ(erreurs[2].erreur->DonneTypeErreur(), EB_Feminin);
}

template <std::int32_t article>
ResultatMessage* MessageAvecArticle(ResultatMessage* out, CorrectionCandidateFR&) {
  typContexte c;
  c.AjouteTexte("Voir le dictionnaire.");
  return RemplisResultatMessage(out, 1, 2, EB_Masculin, c, article, IdPrisme{ePrismeFR::SansPrisme}, IdReglage(),
                                kSansSuggestion);
}
template <std::int32_t article>
TypeDeDetectionFR* TypeAvecArticle(TypeDeDetectionFR* p) {
  return ConstruitTypeDeDetection(p, 0, nullptr, &MessageAvecArticle<article>);
}

// An error whose article is a dictionary link carries the word's identifier
// fragment and its keys of types 1 and 3; any other article carries none.
TEST(ErreursDuMot, LiensVersLeDictionnaire) {
  essai::Arbres a;
  Mot* m = a.Lecture("chat", 45, 0);
  m->AjouteDetectionPourMot(&TypeAvecArticle<ArborescenceGuide::LienDicoDef()>);
  m->AjouteDetectionPourMot(&TypeAvecArticle<7>);
  m->CalculeMessages(nullptr);
  Tas tas;
  ListeErreursMot erreurs;
  m->CreeErreurs(nullptr, &tas, false, nullptr, &erreurs);
  ASSERT_EQ(erreurs.size(), 2u);
  const ErrInfoImpl* lien = erreurs[1].erreur;
  IdentificateurMotUniversel id;
  m->DonneIdentificateurUniversel(id);
  kdt::ChaineN cle1, cle3;
  EXPECT_EQ(lien->DonneLien(0), id.FragmentEncoday());
  EXPECT_FALSE(lien->DonneLien(0).EstVide());
  EXPECT_EQ(lien->DonneLien(1), m->DonneClePrimaire(cle1, 1));
  EXPECT_FALSE(lien->DonneLien(1).EstVide());
  EXPECT_EQ(lien->DonneLien(2), m->DonneClePrimaire(cle3, 3));
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(erreurs[0].erreur->DonneLien(i).EstVide()) << i;
}

// The control's answer for the value keeps the word unmarked; so do the
// signs each action spares; any other word takes the trait.
struct ControleValeur : CtrlCorr {
  int repond = -1;
  bool RepondPourValeur(int valeur) override { return valeur == repond; }
};

TEST(ActionsDeMarquage, TraitsLexicaux50Et6) {
  ContextePerso perso;
  Analyseur analyseur(perso);
  auto phrase = PhraseImpl::Jetonise(kdt::ChaineN("il vient"));
  Segment segment(phrase.get(), 0, phrase->NbJetons(), 0);
  ControleValeur controle;
  controle.repond = 3;
  analyseur.PrepareSegment(&controle, &segment);
  ContexteAnalyse contexte{&perso, &analyseur};
  essai::Arbres a;
  struct Cas {
    Mot* mot;
    ContexteAnalyse* contexte;
    int valeur;
    bool trait50, trait6;
  };
  const Cas cas[] = {
      {a.Lecture("chat", 45, 0), &contexte, 1, true, true},
      {a.Lecture("chat", 45, 0), &contexte, 3, false, false},  // the control answers
      {a.Lecture("chat", 45, 0), nullptr, 3, true, true},      // no control
      {a.Lecture(",", 180, 0, {}, MotFixeVirgule), &contexte, 1, false, false},
      {a.Lecture(";", 181, 0), &contexte, 1, false, true},
      {a.Lecture(":", 180, 0), &contexte, 1, false, true},
  };
  for (const Cas& c : cas) {
    EXPECT_TRUE(c.mot->MetsTraitLexical50SaufSignes(c.contexte, c.valeur));
    EXPECT_TRUE(c.mot->MetsTraitLexical6SaufVirgule(c.contexte, c.valeur, 0));
    EXPECT_EQ(c.mot->ATraitLexical50(), c.trait50) << c.mot->DonneChaine().PreteUTF8() << " " << c.valeur;
    EXPECT_EQ(c.mot->ATraitLexical6(), c.trait6) << c.mot->DonneChaine().PreteUTF8() << " " << c.valeur;
  }
}

std::uint8_t Pondere(Mot* m, Maman* relation) {
  m->CalculeMessages(relation);
  std::uint8_t facteur = 128;
  EXPECT_TRUE(m->PondereSelonDetections(nullptr, &facteur, relation));
  return facteur;
}

TEST(PonderationDetections, PenalitesDesOccurrencesAcceptees) {
  essai::Arbres a;
  Maman relation{nullptr, nullptr, 0, 0, 0};
  Mot* valeur = a.Lecture("chat", 45, 0);
  valeur->AjouteDetectionPourMot(&Type<1, 2>, nullptr, 10);
  EXPECT_EQ(Pondere(valeur, &relation), 128 - 13);
  Mot* toute = a.Lecture("chat", 45, 0);
  toute->AjouteDetectionPourMot(&Type<1, 0>, nullptr, 100);  // the detector's value counts at any level
  EXPECT_EQ(Pondere(toute, &relation), 0);
  Mot* deux = a.Lecture("chat", 45, 0);
  deux->AjouteDetectionPourMot(&Type<25, 2>);
  deux->AjouteDetectionPourMot(&Type<25, 2>);
  EXPECT_EQ(Pondere(deux, &relation), 128 - 3 - 3);  // 2 % twice, rounded up each time
  Mot* alerte = a.Lecture("chat", 45, 0);
  alerte->AjouteDetectionPourMot(&Type<25, 0>);
  EXPECT_EQ(Pondere(alerte, &relation), 128);
  Mot* refusee = a.Lecture("chat", 45, 0);  // a gender correction it did not undergo
  refusee->AjouteDetectionPourMot(&Type<43, 2>);
  EXPECT_EQ(Pondere(refusee, &relation), 128);
}

// A proposed reading of «être» whose corrected form no longer is the written
// one's present indicative refuses the tree; «vivre» brought from the
// subjunctive to the indicative scales the factor.
TEST(PonderationDetections, LecturesProposees) {
  essai::Arbres a;
  Maman relation{nullptr, nullptr, 0, 0, 0};
  auto verbe = [&](NoMotFixe fixe, std::uint8_t modesAvant, std::uint8_t modesApres) {
    Mot_Verbe* v = a.Lecture<Mot_Verbe>("est", 151, 0, {}, fixe);
    v->MetsOrigine(2);
    v->MetsModes(modesAvant);
    v->MetsTemps(1);
    v->MetsPersonnes(4);
    v->MetsNombre(1);
    v->CopieDrapeauxMorphoDansAccord();
    v->MetsModes(modesApres);
    std::uint8_t facteur = 128;
    const bool garde = v->PondereSelonDetections(nullptr, &facteur, &relation);
    return garde ? facteur : -1;
  };
  EXPECT_EQ(verbe(MotFixeEtreV, 1, 2), -1);
  EXPECT_EQ(verbe(MotFixeEtreV, 1, 1), 128);
  EXPECT_EQ(verbe(MotFixeVivreV, 2, 1), 108);
  EXPECT_EQ(verbe(MotFixeVivreV, 2, 2), 128);
}

TEST(PonderationDetections, ParticipeProposeAuFemininTape) {
  // A proposed participle committed feminine whose form is masculine is refused,
  // save the always invariable one read with the typed agreement ending.
  essai::Arbres a;
  Maman relation{nullptr, nullptr, 0, 0, 0};
  for (const bool tape : {false, true}) {
    Mot_Verbe* p = a.Lecture<Mot_Verbe>("souri", 205, 0, {});
    p->MetsOrigine(1);
    p->MetsGenre(2);
    p->MetsNombre(1);
    p->CopieDrapeauxMorphoDansAccord();
    p->MetsGenre(1);
    if (tape) p->MetsPrecisionOrigine(kPrecisionParticipeInvariableAccorde);
    std::uint8_t facteur = 128;
    EXPECT_EQ(p->PondereSelonDetections(nullptr, &facteur, &relation), tape);
  }
}

TEST(NoeudLieAdmissible, SelonLaTeteDuNoeud) {
  essai::Arbres a;
  SArbre* le = a.Feuille("le", CategPronomPersonnelLe, 0);
  SArbre* il = a.Feuille("il", CategPronomPersonnel108, 1);
  SArbre* chat = a.Feuille("chat", 45, 2);
  EXPECT_FALSE(le->EstNoeudLieAdmissible(le));
  EXPECT_TRUE(le->EstNoeudLieAdmissible(chat));
  EXPECT_TRUE(il->EstNoeudLieAdmissible(chat));
  EXPECT_FALSE(chat->EstNoeudLieAdmissible(il));
}

}  // namespace
