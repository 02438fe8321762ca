// The category-specific member checks of the coordination evaluation and
// their small node tests, on readings placed in a sentence and coordinations
// grown by the parser's attachment.
#include <gtest/gtest.h>

#include "analyse/arbres_test.h"
#include "analyse/contexte_analyse.h"
#include "analyse/coordination_membres_categories.h"
#include "analyse/coordonnant.h"
#include "constantes/table_mots_fixes.h"

namespace {

using Phrase = essai::PhraseDeRegles;

// «A K» waiting for its next member, of type t.
SArbre* Ouverte(Phrase& p, SArbre* a, std::uint16_t coordonnant, std::uint16_t t) {
  SArbre* h = p.Attache(a, p.Noeud(coordonnant, 1), 3);
  h->type = t;
  p.Prepare(562, h);
  return h;
}

TEST(MembresDeCoordination, DeterminantsEtIndefinis) {
  // «deux ou plusieurs», «trois ou divers», «tel et tel» give a determiner
  // (53); «un et plusieurs» is refused; the same determiner in two numbers
  // joins after «ou» only.
  struct Cas {
    std::uint16_t categorieTete, coordonnant, categorieMembre;
    NoMotFixe tete, membre;
    std::uint8_t nombreMembre;
    bool admis;
  };
  for (const Cas& k : {Cas{71, 164, 53, MotFixeDeux, MotFixePlusieursDet, 2, true},
                       Cas{71, 164, 63, MotFixeTrois, MotFixeDiversDet, 2, true},
                       Cas{71, 157, 53, MotFixeUnNumCard, MotFixePlusieursDet, 2, false},
                       Cas{53, 157, 53, MotFixeTelDet, MotFixeTelDet, 1, true},
                       Cas{53, 164, 53, MotFixeCeDet, MotFixeCeDet, 2, true},
                       Cas{53, 164, 53, MotFixeCeDet, MotFixeCeDet, 1, false}}) {
    Phrase p({"a", "ou", "b"});
    SArbre* h = Ouverte(p, p.Noeud(k.categorieTete, 0, {}, k.tete), k.coordonnant, k.categorieTete);
    SArbre* m = p.Noeud(k.categorieMembre, 2, {}, k.membre, 1, k.nombreMembre);
    EXPECT_EQ(p.contexte.EvalueMembresDeterminants(h, m), k.admis) << k.tete << " " << k.membre;
    if (k.admis && k.membre != MotFixeCeDet) {
      EXPECT_EQ(p.contexte.categorieResultat, 53);
    }
  }
  // Two indefinite determiners (63) without dependents: 133, halved when of one gender.
  for (std::uint8_t genre : {1, 2}) {
    Phrase p({"a", "et", "b"});
    SArbre* h = Ouverte(p, p.Noeud(63, 0), 157, 63);
    ASSERT_TRUE(p.contexte.EvalueMembresIndefinis63(h, p.Noeud(63, 2, {}, 0, genre), 63, 63));
    EXPECT_EQ(p.contexte.categorieResultat, 133);
    EXPECT_EQ(p.contexte.poids, genre == 1 ? 64 : 128);
  }
}

TEST(MembresDeCoordination, SeulPremierMembreSelonLeGenre) {
  // «comme» (kind 64) halves the weight; «et», «ou», «mais» and commas keep
  // it; a comma-only group is refused when strict; two members never pass.
  struct Cas {
    std::uint16_t coordonnant;
    bool strict, admis;
    std::uint8_t poids;
  };
  for (const Cas& k : {Cas{154, false, true, 64}, Cas{157, true, true, 128}, Cas{164, false, true, 128},
                       Cas{167, false, true, 128}, Cas{184, false, true, 128}, Cas{184, true, false, 128}}) {
    Phrase p({"a", "k", "b"});
    SArbre* h = Ouverte(p, p.Noeud(51, 0), k.coordonnant, 51);
    EXPECT_EQ(p.contexte.EstSeulPremierMembre(h, k.strict), k.admis) << k.coordonnant;
    EXPECT_EQ(p.contexte.poids, k.poids) << k.coordonnant;
  }
  Phrase p({"a", "et", "b", "ou"});
  SArbre* deux = p.Attache(p.Attache(p.Noeud(51, 0), p.Noeud(157, 1), 3), p.Noeud(51, 2), 2, 51);
  EXPECT_FALSE(p.contexte.EstSeulPremierMembre(p.Attache(deux, p.Noeud(164, 3), 3), false));
}

TEST(MembresDeCoordination, InterjectionsEtNImporteQuoi) {
  // «basta» after «et» closes the sentence or stands before a comma.
  Phrase p({"pain", "et", "basta", "."});
  SArbre* h = Ouverte(p, p.Noeud(45, 0), 157, 45);
  SArbre* basta = p.Noeud(1, 2, {}, MotFixeBasta);
  p.Noeud(180, 3);
  EXPECT_TRUE(p.contexte.EvalueMembresInterjections(h, basta));
  Phrase q({"pain", "et", "basta", "vin"});
  SArbre* hq = Ouverte(q, q.Noeud(45, 0), 157, 45);
  q.Noeud(45, 3);
  EXPECT_FALSE(q.contexte.EvalueMembresInterjections(hq, q.Noeud(1, 2, {}, MotFixeBasta)));

  // «rien et n'importe quoi»: members without dependents after «et»; a
  // pronoun 131 member drops trait 7 from the new node.
  Phrase r({"rien", "et", "tout"});
  SArbre* hr = Ouverte(r, r.Noeud(133, 0), 157, 133);
  ASSERT_TRUE(r.contexte.EvalueMembresIndefinis133(hr, r.Noeud(131, 2)));
  EXPECT_TRUE(r.contexte.traitsAEnlever.Bit(7));
  // Another member: only «contraire» after a singular definite determiner.
  r.Prepare(562, hr);
  EXPECT_FALSE(r.contexte.EvalueMembresIndefinis133(hr, r.Noeud(45, 2)));
  // A feminine or plural head, or a comma-only group, takes none.
  Phrase s({"rien", ",", "tout"});
  EXPECT_FALSE(s.contexte.EvalueMembresIndefinis133(Ouverte(s, s.Noeud(133, 0), 184, 133), s.Noeud(131, 2)));
  Phrase t({"rien", "et", "tout"});
  EXPECT_FALSE(t.contexte.EvalueMembresIndefinis133(Ouverte(t, t.Noeud(133, 0, {}, 0, 2), 157, 133), t.Noeud(131, 2)));
}

TEST(MembresDeCoordination, ComplementsIntroduitsParDesTraits1363) {
  // A complement of type 337 with its 102 dependant and a 436 group with its
  // introducer: 100 % when both carry trait 1363, else 85 %.
  for (bool traits : {true, false}) {
    Phrase p({"quand", "x", "et", "dans", "y"});
    std::vector<std::uint16_t> t1363;
    if (traits) t1363 = {1363};
    SArbre* x = p.AttacheAGauche(p.Noeud(151, 1), p.Noeud(170, 0, t1363), 102, 337);
    x->type = 337;
    SArbre* y = p.AttacheAGauche(p.Noeud(45, 4), p.Noeud(4, 3, {1363}), 244, 436);
    p.Prepare(562, x);
    ASSERT_TRUE(p.contexte.EvalueComplementsIntroduits(x, true, y, false)) << traits;
    EXPECT_EQ(p.contexte.poids, traits ? 128 : 108);
    // Read by type, a group of another type is no 337 complement.
    x->type = 151;
    EXPECT_FALSE(p.contexte.EvalueComplementsIntroduits(x, true, y, false));
  }
}

TEST(MembresDeCoordination, NumerauxDeType290) {
  // A group of type 290 and a member of that category, each with a 188
  // dependant: 291; a member without one, or of another category, is refused.
  Phrase p({"a", "et", "x", "b", "y"});
  SArbre* h = p.Attache(p.Attache(p.Noeud(290, 0), p.Noeud(157, 1), 3), p.Noeud(279, 2), 188);
  h->type = 290;
  SArbre* b = p.Attache(p.Noeud(290, 3), p.Noeud(279, 4), 188, 290);
  p.Prepare(562, h);
  ASSERT_TRUE(p.contexte.EvalueMembres290(h, 290, b, 290));
  EXPECT_EQ(p.contexte.categorieResultat, 291);
  EXPECT_FALSE(p.contexte.EvalueMembres290(h, 290, p.Noeud(290, 3), 290));
  EXPECT_FALSE(p.contexte.EvalueMembres290(h, 290, b, 45));
}

TEST(MembresDeCoordination, EnumerationEnTeteDeSegment) {
  // «Pierre, Paul.»: a comma enumeration opening the sentence takes a bare
  // second member; not inside the sentence, not one that also reads as a noun.
  auto essaie = [](Phrase& p, int debut, bool lectureNom) {
    SArbre* h = p.Attache(p.Noeud(45, debut), p.Noeud(184, debut + 1), 3, 570);
    SArbre* m = p.Noeud(68, debut + 2);
    if (lectureNom) p.Noeud(45, debut + 2);
    p.Noeud(180, debut + 3);
    return EstEnumerationEnTeteAdmise(&p.contexte, h, m);
  };
  Phrase p({"Pierre", ",", "Paul", "."});
  EXPECT_TRUE(essaie(p, 0, false));
  Phrase q({"voir", "Pierre", ",", "Paul", "."});
  q.Noeud(151, 0);
  EXPECT_FALSE(essaie(q, 1, false));
  Phrase r({"Pierre", ",", "Paul", "."});
  EXPECT_FALSE(essaie(r, 0, true));
}

}  // namespace
