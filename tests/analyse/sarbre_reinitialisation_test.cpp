// Undoing a candidate's evaluation: the node traits travel through the head
// words' lexical traits and come back, the words return to their committed
// state, the co-occurrence states to the ones they were copied from.
#include <gtest/gtest.h>

#include "analyse/arbres_test.h"
#include "analyse/contexte_analyse.h"
#include "analyse/coordonnant.h"
#include "analyse/scoocs.h"

namespace {

struct Arbre : essai::PhraseDeNoeuds {
  using PhraseDeNoeuds::PhraseDeNoeuds;
  SArbre* Nom(int position) { return Feuille({.categorie = 45, .position = position, .genre = 1, .nombre = 1}); }
};

TEST(ReinitialisationMots, UneEvaluationDefaiteRendLesMotsEtLesNoeuds) {
  // «chat noir» with a dependant reached through a link into the tree (0x100).
  Arbre a({"chat", "noir", "x"});
  SArbre* tete = a.Nom(0);
  SArbre* dependant = a.Nom(1);
  SArbre* interne = a.Nom(2);
  LienArbre liens[] = {{dependant, kLienADroite, 1}, {interne, kLienADroite | kLienInterne, 1}};
  tete->liens = liens;
  tete->nbLiens = 2;
  tete->MetsTraitSyntaxique(60, true);
  SCoocs* etat = SCoocs::Cree(nullptr, a.tas);
  tete->coocs = etat;
  Mot* chat = tete->mot;
  Mot* noir = dependant->mot;
  const kdt::ChaineN forme = chat->DonneChaine();

  tete->RecopieTraitsVersMots(&a.contexte, &a.tas, true);
  // The evaluation's word checks see the node traits on the words.
  EXPECT_TRUE(chat->ATraitsLexicaux(MasqueTrait(60)));
  EXPECT_TRUE(chat->EstValide());
  EXPECT_FALSE(interne->mot->EstValide());
  ASSERT_NE(tete->coocs, etat);
  EXPECT_EQ(tete->coocs->DonneOrigine(), etat);

  // What an evaluation leaves: a corrected form, a forced gender, a finding,
  // a trait set on a word and one on a node.
  chat->MetsForme(kdt::ChaineN("chats"));
  noir->MetsGenre(2);
  noir->AjouteMessage(1, ResultatMessage{});
  noir->MetsTraitsLexicaux(MasqueTrait(61), true);
  dependant->MetsTraitSyntaxique(62, true);
  interne->mot->MetsForme(kdt::ChaineN("y"));

  tete->ReinitialiseMots(&a.contexte);
  EXPECT_EQ(chat->DonneChaine(), forme);
  EXPECT_EQ(noir->DonneGenre(), 1);
  EXPECT_TRUE(noir->Detections(1).empty());
  EXPECT_EQ(tete->coocs, etat);
  EXPECT_EQ(tete->mot, chat);
  // The nodes keep their traits, with what the evaluation set on their words;
  // the words are back to their own lexical traits.
  EXPECT_TRUE(tete->ATraitSyntaxique(60));
  EXPECT_TRUE(dependant->ATraitSyntaxique(61));
  EXPECT_FALSE(dependant->ATraitSyntaxique(62));
  EXPECT_FALSE(chat->ATraitsLexicaux(MasqueTrait(60)));
  EXPECT_FALSE(noir->ATraitsLexicaux(MasqueTrait(61)));
  // The word behind a link into the tree is left as it is.
  EXPECT_EQ(interne->mot->DonneChaine(), kdt::ChaineN("y"));

  // Without the agreement flag the states stay; the traits go to the words again.
  tete->RecopieTraitsVersMots(&a.contexte, &a.tas, false);
  EXPECT_EQ(tete->coocs, etat);
  EXPECT_TRUE(noir->ATraitsLexicaux(MasqueTrait(61)));
}

TEST(ReinitialisationMots, LeMotDUnTransfertRendSaSource) {
  Arbre a({"le", "la"});
  SArbre* n = a.Nom(0);
  Mot* source = n->mot;
  Mot* cible = a.Nom(1)->mot;
  n->RecopieTraitsVersMots(&a.contexte, &a.tas, true);
  cible->EnregistreEtat();
  source->TransfereInfoEntreMots(cible, false);
  n->mot = cible;
  n->ReinitialiseMots(&a.contexte);
  EXPECT_EQ(n->mot, source);
}

TEST(ReinitialisationMots, LaCoordinationGardeSesTraitsEtRendSesMembres) {
  Arbre a({"A", "et", "B"});
  SArbre* premier = a.Nom(0);
  SArbre* et = a.Feuille({.categorie = 157, .position = 1});
  SArbre* second = a.Nom(2);
  auto* c = static_cast<Coordonnant*>(a.Attache(a.Attache(premier, et, 3), second, 2, 45));
  ASSERT_TRUE(c->EstCoordination());
  c->MetsTraitSyntaxique(63, true);
  const TraitsLexicaux groupe = c->traits;
  c->RecopieTraitsVersMots(&a.contexte, &a.tas, true);
  premier->mot->MetsForme(kdt::ChaineN("AA"));
  c->ReinitialiseMots(&a.contexte);
  EXPECT_EQ(c->traits, groupe);
  EXPECT_EQ(premier->mot->DonneChaine(), kdt::ChaineN("A"));
}

}  // namespace
