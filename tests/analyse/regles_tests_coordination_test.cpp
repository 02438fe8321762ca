// Rule tests of the coordination rules and the member checks behind them, on
// readings placed in a sentence (so that the neighbour searches work) and
// coordinations grown by the parser's attachment.
#include <gtest/gtest.h>

#include "analyse/arbres_test.h"
#include "analyse/contexte_analyse.h"
#include "analyse/coordonnant.h"
#include "analyse/regles_tests.h"
#include "analyse/table_regles.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"

namespace {

using Phrase = essai::PhraseDeRegles;

TEST(ReglesCoordination, CoordonnantApresUnNom) {
  // «le chat et» with a noun to come: accepted, the node is a 562 coordination.
  Phrase p({"le", "chat", "et", "chien"});
  SArbre* chat = p.Noeud(45, 1);
  SArbre* et = p.Noeud(157, 2);
  p.Prepare(562, chat);
  ASSERT_TRUE(RegleCoordonnantApresNom(&p.contexte, chat, et));
  EXPECT_EQ(p.contexte.poids, 128);
  SArbre* k = p.Attache(chat, et, 3);
  ASSERT_TRUE(k->EstCoordination());
  EXPECT_EQ(k->DonneCategorie(), 562);
  EXPECT_EQ(static_cast<Coordonnant*>(k)->GenreCoordination, 4);

  // «mais» after a noun needs dictionary trait 372; so does a coordinator with a right 147 dependent.
  Phrase q({"pas", "le", "chat", "mais", "le", "chien"});
  SArbre* mais = q.Noeud(167, 3);
  EXPECT_FALSE(RegleCoordonnantApresNom(&q.contexte, q.Noeud(45, 2), mais));
  EXPECT_TRUE(RegleCoordonnantApresNom(&q.contexte, q.Noeud(45, 2, {372}), mais));
  // A comma-only coordination takes no coordinator that way.
  Phrase r({"A", ",", "B", "et"});
  SArbre* ab = r.Attache(r.Attache(r.Noeud(45, 0), r.Noeud(184, 1), 3, 570), r.Noeud(45, 2), 2, 571);
  EXPECT_FALSE(RegleCoordonnantApresNom(&r.contexte, ab, r.Noeud(157, 3)));
}

TEST(ReglesCoordination, CoordonnantsCorrelatifsEnTete) {
  // A leading «et», «ou», «ni» before a noun: 563, 564 at 70 %, 565.
  struct Cas {
    std::uint16_t categorie;
    std::uint16_t resultat;
    std::uint8_t poids;
  };
  for (const Cas& k : {Cas{157, 563, 128}, Cas{164, 564, 89}, Cas{168, 565, 128}}) {
    Phrase p({"x", "c", "pain", "y"});
    SArbre* c = p.Noeud(k.categorie, 1);
    SArbre* nom = p.Noeud(45, 2);
    p.Prepare(34, nom);
    ASSERT_TRUE(RegleNiAvantNom(&p.contexte, nom, c)) << k.categorie;
    EXPECT_EQ(p.contexte.categorieResultat, k.resultat);
    EXPECT_EQ(p.contexte.poids, k.poids);
    SArbre* groupe = p.Noeud(510, 2);  // a noun alone is no coordinable member
    p.Prepare(34, groupe);
    ASSERT_TRUE(RegleCoordonnantInitial(&p.contexte, groupe, c)) << k.categorie;
    EXPECT_EQ(p.contexte.categorieResultat, k.resultat);
    EXPECT_EQ(p.contexte.poids, k.poids);
  }
  // Any other coordinator: RegleCoordonnantInitial refuses it.
  Phrase p({"x", "mais", "pain", "y"});
  SArbre* nom = p.Noeud(45, 2);
  p.Prepare(34, nom);
  EXPECT_FALSE(RegleCoordonnantInitial(&p.contexte, p.Noeud(510, 2), p.Noeud(167, 1)));
  EXPECT_FALSE(RegleCoordonnantInitial(&p.contexte, nom, p.Noeud(157, 1)));
  // A noun already coordinated takes no leading coordinator.
  EXPECT_FALSE(RegleNiAvantNom(&p.contexte, p.Attache(nom, p.Noeud(157, 3), 3), p.Noeud(168, 1)));
}

TEST(ReglesCoordination, NiApresNi) {
  // «ni toi ni»: the second «ni» does not join the first member as a plain
  // coordinator (a «ni» ends right before it) but the pair is correlative.
  Phrase p({"ni", "pain", "ni", "vin"});
  p.Noeud(168, 0);
  SArbre* pain = p.Noeud(45, 1);
  SArbre* ni2 = p.Noeud(168, 2);
  p.Prepare(562, pain);
  EXPECT_FALSE(RegleCoordonnantApresEnumeration(&p.contexte, pain, ni2));
  Phrase q({"sans", "pain", "ni", "vin"});
  q.Noeud(4, 0, {}, MotFixeSansPrep);
  SArbre* pain2 = q.Noeud(45, 1);
  q.Prepare(562, pain2);
  EXPECT_TRUE(RegleCoordonnantApresEnumeration(&q.contexte, pain2, q.Noeud(168, 2)));
  // A noun takes «ni» only after «sans», «aucun» or «nul».
  q.Prepare(562, pain2);
  EXPECT_TRUE(RegleCoordonnantApresNom(&q.contexte, pain2, q.Noeud(168, 2)));
  p.Prepare(562, pain);
  EXPECT_FALSE(RegleCoordonnantApresNom(&p.contexte, pain, ni2));
}

TEST(ReglesCoordination, UneEnumerationGardeSaCategorie) {
  // While the rule builds an enumeration (571) the result goes into the type.
  Phrase p({"x", "et", "pain", "y"});
  SArbre* nom = p.Noeud(510, 2);
  p.Prepare(571, nom);
  ASSERT_TRUE(RegleCoordonnantInitial(&p.contexte, nom, p.Noeud(157, 1)));
  EXPECT_EQ(p.contexte.categorieResultat, 571);
  EXPECT_EQ(p.contexte.typeTete, 563);
  // «premier, deuxième»: ordinals of two categories give 75 in the type.
  Phrase q({"premier", ",", "deuxième"});
  SArbre* premier = q.Noeud(73, 0);
  SArbre* h = q.Attache(premier, q.Noeud(184, 1), 3, 570);
  h->type = 73;
  SArbre* deuxieme = q.Noeud(75, 2);
  q.Prepare(571, h);
  bool suite = true;
  ASSERT_TRUE(q.contexte.EvalueCoordination(h, deuxieme, suite));
  EXPECT_EQ(q.contexte.categorieResultat, 571);
  EXPECT_EQ(q.contexte.typeTete, 75);
  // The comma of an enumeration is refused before «et».
  Phrase r({"A", ",", "et"});
  r.Noeud(157, 2);
  EXPECT_FALSE(RegleVirguleApresEnumeration(&r.contexte, r.Noeud(45, 0), r.Noeud(184, 1)));
  Phrase s({"A", ",", "B"});
  s.Noeud(45, 2);
  EXPECT_TRUE(RegleVirguleApresEnumeration(&s.contexte, s.Noeud(45, 0), s.Noeud(184, 1)));
}

TEST(ReglesCoordination, GenresDesCoordonnants) {
  struct Cas {
    std::uint16_t categorie;
    std::int32_t genre;
  };
  for (const Cas& k : {Cas{184, 1}, Cas{155, 2}, Cas{157, 4}, Cas{164, 8}, Cas{168, 16}, Cas{167, 32}, Cas{154, 64},
                       Cas{172, 128}, Cas{173, 256}, Cas{156, 512}, Cas{165, 1024}, Cas{170, 2048}, Cas{166, 8192}})
    EXPECT_EQ(GenreDeCoordonnant(k.categorie), k.genre) << k.categorie;
  // Two different coordinators meet: 4096.
  Phrase p({"A", "et", "B", "ou", "C"});
  auto* etB = p.Attache(p.Attache(p.Noeud(45, 0), p.Noeud(157, 1), 3), p.Noeud(45, 2), 2, 45);
  auto* k = static_cast<Coordonnant*>(p.Attache(p.Attache(etB, p.Noeud(164, 3), 3), p.Noeud(45, 4), 2, 45));
  EXPECT_EQ(k->GenreCoordination, 4096);
}

TEST(ReglesCoordination, AdjectifsDeMemeSensEtDeGenresDifferents) {
  // «seul et seule»: same sense, genders apart: 40 % and lexical trait 9 on
  // the new member's word, which keeps it after the check.
  Phrase p({"seul", "et", "seule"});
  SArbre* seul = p.Noeud(51, 0, {}, MotFixeSeulAdj, 1);
  SArbre* h = p.Attache(seul, p.Noeud(157, 1), 3);
  h->type = 51;
  SArbre* seule = p.Noeud(51, 2, {}, MotFixeSeulAdj, 2);
  p.Prepare(51, h);
  TraitsLexicaux t9;
  t9.Mets(MasqueTrait(9), true);
  ASSERT_FALSE(seule->mot->ATraitsLexicaux(t9));
  EXPECT_TRUE(p.contexte.EvalueMembresAdjectivaux(h, seule));
  EXPECT_EQ(p.contexte.poids, 51);
  EXPECT_EQ(p.contexte.categorieResultat, 51);
  EXPECT_TRUE(seule->mot->ATraitsLexicaux(t9));
  // Two different adjectives keep the weight and the word.
  Phrase q({"grand", "et", "beau"});
  SArbre* hq = q.Attache(q.Noeud(51, 0), q.Noeud(157, 1), 3);
  hq->type = 51;
  SArbre* beau = q.Noeud(51, 2);
  q.Prepare(51, hq);
  EXPECT_TRUE(q.contexte.EvalueMembresAdjectivaux(hq, beau));
  EXPECT_EQ(q.contexte.poids, 128);
  EXPECT_FALSE(beau->mot->ATraitsLexicaux(t9));
}

TEST(ReglesCoordination, MomentsEtLUnEtLAutre) {
  struct Cas {
    NoMotFixe premier, second;
    bool admis;
  };
  for (const Cas& k :
       {Cas{MotFixeJour, MotFixeNuit, true}, Cas{MotFixeNuit, MotFixeJour, true}, Cas{MotFixeMatin, MotFixeSoir, true},
        Cas{MotFixeSoir, MotFixeMatin, true}, Cas{MotFixeJour, MotFixeSoir, false}}) {
    Phrase p({"a", "et", "b"});
    SArbre* a = p.Noeud(45, 0, {}, k.premier);
    SArbre* et = p.Noeud(157, 1, {}, MotFixeEt);
    EXPECT_TRUE(RegleEtEntreMoments(&p.contexte, a, et));
    SArbre* h = p.Attache(a, et, 3, 702);
    EXPECT_EQ(RegleMomentsCoordonnes(&p.contexte, h, p.Noeud(45, 2, {}, k.second)), k.admis) << k.premier;
  }
}

TEST(ReglesCoordination, MembresIncompatibles) {
  // «mille» the noun beside «mille» the numeral, and «un ou une» (genders
  // apart, no dependents) never coordinate; the same words otherwise do.
  struct Cas {
    std::uint16_t categorieTete, categorieMembre, coordonnant;
    NoMotFixe tete, membre;
    std::uint8_t genreTete, genreMembre;
    bool admis;
  };
  for (const Cas& k : {Cas{45, 71, 157, MotFixeMilleN, MotFixeMilleNumCard, 1, 1, false},
                       Cas{71, 45, 157, MotFixeMilleNumCard, MotFixeMilleN, 1, 1, false},
                       Cas{45, 45, 157, MotFixeMilleN, 0, 1, 1, true},
                       Cas{71, 71, 164, MotFixeUnNumCard, MotFixeUnNumCard, 1, 2, false},
                       Cas{71, 71, 164, MotFixeUnNumCard, MotFixeUnNumCard, 1, 1, true},
                       Cas{71, 71, 157, MotFixeUnNumCard, MotFixeUnNumCard, 1, 2, true}}) {
    Phrase p({"a", "et", "b", "."});
    SArbre* h = p.Attache(p.Noeud(k.categorieTete, 0, {}, k.tete, k.genreTete), p.Noeud(k.coordonnant, 1), 3);
    SArbre* m = p.Noeud(k.categorieMembre, 2, {}, k.membre, k.genreMembre);
    p.Prepare(562, h);
    EXPECT_EQ(p.contexte.SontMembresCompatibles(h, m), k.admis) << k.tete << " " << k.membre << " " << k.coordonnant;
  }
}

TEST(ReglesCoordination, CasDuTypeDeLaCoordination) {
  // Type 403 of trait 3866 takes a 404 member of trait 1114 and no other.
  for (bool trait1114 : {true, false}) {
    Phrase p({"a", "et", "b", "."});
    SArbre* h = p.Attache(p.Noeud(403, 0, {3866}), p.Noeud(157, 1), 3);
    h->type = 403;
    std::vector<std::uint16_t> traits;
    if (trait1114) traits.push_back(1114);
    SArbre* m = p.Noeud(404, 2, traits);
    p.Prepare(404, h);
    bool suite = true;
    EXPECT_EQ(p.contexte.EvalueCoordination(h, m, suite), trait1114);
  }
  // Types 235 and 337 («x, y» at the edges of the sentence): one member
  // ending the sentence is accepted.
  Phrase q({"a", ",", "b"});
  SArbre* h = q.Attache(q.Noeud(235, 0), q.Noeud(184, 1), 3, 570);
  h->type = 235;
  SArbre* m = q.Noeud(337, 2);
  q.Prepare(571, h);
  bool suite = true;
  EXPECT_TRUE(q.contexte.EvalueCoordination(h, m, suite));
}

TEST(ReglesCoordination, VerbeApresNiSansNe) {
  // «ni» before a verb that reads as a noun too: without «ne» (left 203)
  // the new verb is refused; a verb without a noun reading is kept.
  for (bool lectureNom : {true, false}) {
    Phrase p({"il", "mange", "ni", "boit", "."});
    SArbre* h = p.Attache(p.Feuille({.categorie = 151, .position = 1, .modes = 8}), p.Noeud(168, 2), 3);
    if (lectureNom) p.Feuille({.categorie = 45, .position = 3});
    SArbre* d = p.Feuille({.categorie = 151, .position = 3, .modes = 8});
    EXPECT_EQ(h->EstMembreNominalPartageable(d, true), lectureNom);
  }
}

TEST(ReglesCoordination, EquilibreDesMembres) {
  // The last member against the new one, word for word: a first member longer
  // by e words weighs 100 - 6e %, 52 % from nine words on (26 % when the head
  // already has a right dependent of the new member's category); a longer
  // new member costs nothing.
  struct Cas {
    int motsPremier, motsNouveau;
    std::uint8_t poids;
  };
  for (const Cas& k : {Cas{1, 1, 128}, Cas{2, 1, 120}, Cas{4, 1, 104}, Cas{1, 4, 128}, Cas{11, 1, 66}}) {
    Phrase p({"x", "x", "x", "x", "x", "x", "x", "x", "x", "x", "x", "x", "x", "x"});
    const auto groupe = [&p](int debut, int mots) {
      SArbre* n = p.Noeud(45, debut);
      for (int i = 1; i < mots; ++i) n = p.Attache(n, p.Noeud(51, debut + i), 150, 45);
      return n;
    };
    SArbre* h = p.Attache(groupe(0, k.motsPremier), p.Noeud(184, k.motsPremier), 3, 570);
    SArbre* d = groupe(k.motsPremier + 1, k.motsNouveau);
    p.Prepare(571, h);
    EXPECT_TRUE(p.contexte.SontCoordonnables(h, d)) << k.motsPremier << " " << k.motsNouveau;
    EXPECT_EQ(p.contexte.poids, k.poids) << k.motsPremier << " " << k.motsNouveau;
  }
  // Two verbs are never weighed.
  Phrase v({"mange", "x", "x", "x", ",", "dort"});
  SArbre* mange = v.Noeud(151, 0);
  for (int i = 1; i < 4; ++i) mange = v.Attache(mange, v.Noeud(45, i), 81, 151);
  SArbre* h = v.Attache(mange, v.Noeud(184, 4), 3, 570);
  v.Prepare(571, h);
  EXPECT_TRUE(v.contexte.SontCoordonnables(h, v.Noeud(151, 5)));
  EXPECT_EQ(v.contexte.poids, 128);
}

TEST(ReglesCoordination, GroupeAttributAvantAdjectif) {
  // «en forme et content», «aux anges et content», «de bonne humeur et
  // souriante», «à vendre et libre»: a group that can be the attribute,
  // before «et», takes an adjective as «content et en forme» does, class 354
  // and the same weight; a determined noun, a «de» complement of another
  // kind or an infinitive after another preposition takes none.
  struct Cas {
    const char* exemple;
    std::uint16_t type;  // of the group
    std::uint16_t introducteur, relation;
    NoMotFixe fixe;
    bool admis;
  };
  const Cas cas[] = {
      {"en forme et content", 436, 4, 244, 0, true},
      {"aux anges et content", 390, 5, 244, 0, true},
      {"à jour et complet", 389, 5, 244, 0, true},
      {"à vendre et libre", 419, 5, 245, MotFixeAPrep, true},
      {"pour vendre et libre", 419, 5, 245, 0, false},
      {"de bonne humeur et souriante", 510, 6, 122, 0, true},
      {"la maison et belle", 510, 53, 122, 0, false},
      {"du jardin et beau", 406, 6, 244, 0, false},
  };
  for (const Cas& k : cas) {
    Phrase p({"en", "forme", "et", "content", "."});
    SArbre* groupe =
        p.AttacheAGauche(p.Noeud(45, 1), p.Noeud(k.introducteur, 0, {421}, k.fixe), k.relation, k.type);
    SArbre* h = p.Attache(groupe, p.Noeud(157, 2), 3);
    h->type = k.type;
    SArbre* adjectif = p.Noeud(51, 3);
    p.Prepare(562, h);
    bool marque = false;
    EXPECT_EQ(p.contexte.EvalueMembreAdjectival(adjectif, h, k.type, &marque), k.admis) << k.exemple;
    if (!k.admis) continue;
    EXPECT_TRUE(marque) << k.exemple;
    EXPECT_EQ(p.contexte.categorieResultat, 354) << k.exemple;
    // «content et de bonne humeur» is a noun coordination; «libre et à
    // vendre» none that this check makes.
    if (k.type == 510 || k.type == 419) continue;
    // The other order, «content et en forme», with the same weight.
    const std::uint8_t poids = p.contexte.poids;
    Phrase q({"content", "et", "en", "forme", "."});
    SArbre* hq = q.Attache(q.Noeud(51, 0), q.Noeud(157, 1), 3);
    hq->type = 51;
    SArbre* gq = q.AttacheAGauche(q.Noeud(45, 3), q.Noeud(k.introducteur, 2, {421}), k.relation, k.type);
    q.Prepare(562, hq);
    ASSERT_TRUE(q.contexte.EvalueMembreAdjectival(hq, gq, k.type, &marque)) << k.exemple;
    EXPECT_EQ(q.contexte.poids, poids) << k.exemple;
  }
}

TEST(ReglesCoordination, DeDeterminantAvantAdjectifCoordonne) {
  // «de» read as a determiner that also reads as the preposition: before a
  // singular noun («de bonne humeur et souriante») or a bare plural one
  // («de vacances et content») the group is the attribute; before an
  // adjective and a plural noun it is a true determiner («de beaux jours»).
  struct Cas {
    const char* exemple;
    std::uint8_t nombre;
    bool epithete;
    bool admis;
  };
  const Cas cas[] = {
      {"de saison et frais", 1, false, true},
      {"de bonne humeur et souriante", 1, true, true},
      {"de vacances et content", 2, false, true},
      {"de beaux jours et content", 2, true, false},
  };
  for (const Cas& k : cas) {
    Phrase p({"de", "beaux", "jours", "et", "content", "."});
    const int e = k.epithete ? 1 : 0;  // the noun's position after «de»
    SArbre* nom = p.Noeud(45, 1 + e, {}, 0, 1, k.nombre);
    if (k.epithete) nom = p.AttacheAGauche(nom, p.Noeud(51, 1, {}, 0, 1, k.nombre), 151, 45);
    p.Feuille({.categorie = 6, .position = 0});
    SArbre* groupe = p.AttacheAGauche(nom, p.Noeud(53, 0, {}, 0, 1, k.nombre), 122, 510);
    SArbre* h = p.Attache(groupe, p.Noeud(157, 2 + e), 3);
    h->type = 510;
    p.Prepare(562, h);
    bool marque = false;
    EXPECT_EQ(p.contexte.EvalueMembreAdjectival(p.Noeud(51, 3 + e), h, 510, &marque), k.admis) << k.exemple;
  }
}

TEST(ReglesCoordination, ParticipeCoordonneAUnGroupeNEstPasUnPassif) {
  // «est déçu»: the participle that reads as a compound form is the passive
  // and no attribute; coordinated after «en colère» (354) it is an attribute.
  Phrase p({"est", "en", "colère", "et", "déçu", "."});
  SArbre* est = p.Noeud(151, 0, {}, MotFixeEtreV);
  p.Feuille({.categorie = 205, .position = 4});
  SArbre* decu = p.Noeud(208, 4);
  EXPECT_TRUE(decu->EstParticipePassifDeEtre(est, nullptr));
  SArbre* colere = p.AttacheAGauche(p.Noeud(45, 2), p.Noeud(4, 1, {421}), 244, 436);
  SArbre* h = p.Attache(colere, p.Noeud(157, 3), 3);
  h->type = 436;
  SArbre* coordination = p.Attache(h, decu, 2, 354);
  ASSERT_TRUE(coordination->EstCoordination());
  ASSERT_EQ(coordination->DonneCategorie(), 354);
  EXPECT_FALSE(coordination->EstParticipePassifDeEtre(est, nullptr));
}

}  // namespace
