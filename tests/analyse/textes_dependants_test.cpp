// The message texts of a node's dependants: separators, the bound on the
// left and the predicate; the clone put in the place of a head word.
#include <gtest/gtest.h>

#include <string>

#include "analyse/analyseur.h"
#include "analyse/rendu_noeuds.h"
#include "mots/message_detection.h"
#include "noeuds_test.h"
#include "verbule/contexte_perso.h"

namespace {

using essai::Droite;
using essai::Gauche;

std::string Utf8(const typContexteDirect& t) { return t.texte.PreteUTF8(); }

bool SaufRelation30(SArbre*, SArbre*, std::uint16_t relation) { return relation != 30; }

TEST(TextesDependants, SeparateursEtFiltres) {
  InstalleRenduNoeuds();
  essai::Arbres a;
  Mot* moi = a.Lecture("moi", 109, 3);
  moi->MetsDrapeauMorpho4(true);  // asks for a hyphen before it
  SArbre* nmoi = a.Noeud(moi);
  SArbre* bien = a.Feuille("bien", 30, 4);
  SArbre* oui = a.Feuille("oui", 1, 1);
  SArbre* hier = a.Feuille("hier", 30, 0);
  SArbre* dis = a.Noeud(a.Lecture("dis", 151, 2), {Gauche(hier, 30), Gauche(oui, 1), Droite(nmoi, 81), Droite(bien, 30)});

  typContexteSansStyle droite;
  dis->EcritDependantsDroite(droite, nullptr, nullptr);
  EXPECT_EQ(Utf8(droite), "-moi bien");
  typContexteSansStyle filtre;
  dis->EcritDependantsDroite(filtre, SaufRelation30, dis);
  EXPECT_EQ(Utf8(filtre), "-moi");

  // On the left no hyphen; with the bound only what ends before «oui».
  typContexteSansStyle gauche;
  dis->EcritDependantsGauche(gauche, nullptr, nullptr, nullptr, false);
  EXPECT_EQ(Utf8(gauche), " hier oui");
  typContexteSansStyle borne;
  dis->EcritDependantsGauche(borne, nullptr, nullptr, oui, true);
  EXPECT_EQ(Utf8(borne), " hier");

  // Commas of an incise around the dependant.
  SArbre* virgule1 = a.Feuille(",", 184, 5);
  SArbre* virgule2 = a.Feuille(",", 184, 7);
  SArbre* incise = a.Noeud(a.Lecture("dit-il", 151, 6), {Gauche(virgule1, 322), Droite(virgule2, 321)});
  typContexteSansStyle t;
  incise->EcritTexteDependant(t, false);
  EXPECT_EQ(Utf8(t).front(), ',');
  EXPECT_EQ(Utf8(t).back(), ',');
  EXPECT_NE(Utf8(t).find("dit-il"), std::string::npos);
}

TEST(TextesDependants, CloneMisALaPlaceDuMot) {
  essai::Arbres a;
  SArbre* n = a.Feuille("chat", 45, 0);
  Mot* original = n->mot;
  ContexteAnalyse nu(nullptr, nullptr);
  EXPECT_EQ(n->CloneMotPourCorrection(&nu), nullptr);  // no analyser to keep the clone
  ContextePerso contexte;
  Analyseur analyseur(contexte);
  Mot* clone = n->CloneMotPourCorrection(&analyseur.DonneContexte());
  ASSERT_NE(clone, nullptr);
  EXPECT_NE(clone, original);
  EXPECT_EQ(n->mot, clone);
  EXPECT_EQ(clone->DonneChaine(), original->DonneChaine());
}

}  // namespace
