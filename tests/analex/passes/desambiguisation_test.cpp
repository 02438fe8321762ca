// The disambiguation passes: their trigger searches on a hand-laid lattice,
// and, on real French through «verbule analex», the reading each rule keeps,
// sets aside or weighs down.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../analex_test_commun.h"
#include "../lecture_hote.h"
#include "mots/fabrique_mots_test.h"

namespace {

bool Categorie45(Mot* m) { return m->DonneCategorie() == 45; }

TEST(TrouveLectureParTest, SuresEtLecturesNonEliminees) {
  TreillisManuel t(2);
  t.analex.MetsEtat(8);
  Mot* presumee = t.Ajoute(0, 1, 0, 3, 128, 45);
  Mot* ecartee = t.Ajoute(0, 1, 2, 0, 128, 45);
  Mot* douteuse = t.Ajoute(0, 1, 3, 0, 128, 45);
  Mot* sure = t.Ajoute(0, 1, 0, 0, 128, 45);
  // Readings are pushed at the front: the list reads sure, douteuse, ecartee, presumee.
  EXPECT_EQ(t.analex.TrouveLectureParTest(0, Categorie45, false), sure);
  sure->MetsEtat(1);
  EXPECT_EQ(t.analex.TrouveLectureParTest(0, Categorie45, false), presumee);
  EXPECT_EQ(t.analex.TrouveLectureParTest(0, Categorie45, true), nullptr);
  // The second form sees every reading but those set aside weakly.
  EXPECT_EQ(t.analex.TrouveLectureNonElimineeParTest(0, Categorie45, false), sure);
  sure->MetsEtat(2);
  EXPECT_EQ(t.analex.TrouveLectureNonElimineeParTest(0, Categorie45, false), douteuse);
  EXPECT_EQ(t.analex.TrouveLectureNonElimineeParTest(0, Categorie45, true), douteuse);
  douteuse->MetsEtat(2);
  EXPECT_EQ(t.analex.TrouveLectureNonElimineeParTest(0, Categorie45, true), nullptr);
  EXPECT_EQ(t.analex.TrouveLectureNonElimineeParTest(0, Categorie45, false), presumee);
  (void)ecartee;
  EXPECT_ANY_THROW(t.analex.TrouveLectureParTest(5, Categorie45, false));
  EXPECT_ANY_THROW(t.analex.TrouveLectureNonElimineeParTest(5, Categorie45, false));
  // A position without readings is left as it was by both passes.
  EXPECT_NO_THROW(t.analex.DesambiguiseMotsDeuxiemePasse(nullptr, 1));
  EXPECT_NO_THROW(t.analex.DesambiguiseMotsPremierePasse(nullptr, 1));
}

// Rules 115 and 117: a third-person verb that is also a noun loses its noun
// after a third-person complement pronoun, not after another person's.
TEST(PremierePasse, NomDuVerbeApresPronomDeTroisiemePersonne) {
  for (std::uint32_t personne : {4u, 1u}) {
    essai::Phrase p({"se", "livre"});
    p.Ajoute<Mot_AvecMorpho>("se", 108, 0, 1)->MetsPersonnes(personne);
    p.Ajoute<Mot_Verbe>("livre", 151, 1, 2)->MetsPersonnes(4);
    Mot* nom = p.Ajoute<Mot_AvecMorpho>("livre", 45, 1, 2, {}, 1001);
    p.analex.MetsEtat(8);
    p.analex.DesambiguiseMotsPremierePasse(nullptr, 1);
    EXPECT_EQ(nom->DonneEtat(), personne == 4 ? 2 : 0) << personne;
  }
}

// One expectation on the readings of one token.
struct Cas {
  const char* texte;
  int position;
  int categorie;
  const char* lemme;  // empty: any lemma
  int etat;           // the state the reading must have (0 active, 2 set aside)
  int pourcentage;    // -1: any
  const char* regle;
};

void Verifie(const std::vector<Cas>& cas) {
  for (const Cas& c : cas) {
    const Texte t = Lis(c.texte);
    const std::vector<Lu> l = t.A(c.position);
    bool trouve = false;
    for (const Lu& x : l) {
      if (x.categorie != c.categorie || (*c.lemme && x.lemme != c.lemme)) continue;
      trouve = true;
      EXPECT_EQ(x.etat, c.etat) << c.regle << " : " << c.texte << "\n" << Decrit(l);
      if (c.pourcentage >= 0) {
        EXPECT_EQ(x.pourcentage, c.pourcentage) << c.regle << " : " << c.texte << "\n" << Decrit(l);
      }
    }
    EXPECT_TRUE(trouve) << c.regle << " : " << c.texte << "\n" << Decrit(l);
  }
}

class DesambiguisationReelle : public ::testing::Test {
 protected:
  void SetUp() override {
    if (DossierDicoConstruit().empty()) GTEST_SKIP() << "dictionnaire construit absent";
  }
};

TEST_F(DesambiguisationReelle, PremierePasse) {
  Verifie({
      {"Il entre dans la salle.", 1, 4, "entre", 2, -1, "«entre» before «dans» is the verb"},
      {"Il entre dans la salle.", 1, 151, "entrer", 0, 128, "the verb stays"},
      // Years from 1450 to 2100 after «en» lose their number reading («en» and «y» are
      // followed by an extra token).
      {"Il est né en 1995.", 5, 69, "", 3, -1, "a plausible year"},
      {"Il est né en 1449.", 5, 69, "", 0, 89, "not a plausible year"},
      // «plus» before «de» and a noun: the noun «plus» and «plaire» weigh less.
      {"Il y a plus de gens.", 4, 45, "plus", 0, 54, "«plus de»"},
      {"Il y a plus de gens.", 4, 151, "plaire", 0, 91, "«plus de»"},
      // «me» without a verb or a pronoun after it is set aside.
      {"Me Dupont plaide.", 0, 108, "me", 2, -1, "«me» before a noun"},
      {"Il me parle.", 1, 108, "me", 0, -1, "«me» before a verb"},
      // «goutte» after a determiner is no verb.
      {"Une goutte de pluie tombe.", 1, 151, "goutter", 2, -1, "«goutte»"},
      {"Une goutte de pluie tombe.", 1, 45, "goutte", 0, -1, "«goutte»"},
      // «moi» not after an imperative is no conjunctive pronoun.
      {"Il parle de moi.", 3, 108, "moi", 2, -1, "«moi»"},
      // «pas mal» after a verb without «ne»: its «pas» weighs less.
      {"Il travaille pas mal.", 2, 21, "pas", 0, 86, "«pas mal» after a verb"},
      {"Il ne travaille pas mal.", 3, 21, "pas", 0, 96, "«pas mal» after «ne»"},
      // «on dirait que» is the verb.
      {"On dirait que tu pleures.", 0, 38, "on dirait", 2, -1, "«on dirait que»"},
      {"On dirait que tu pleures.", 1, 151, "dire", 0, -1, "«on dirait que»"},
      // «commençant par» is the participle (an extra token after «en»).
      {"En commençant par le début.", 2, 45, "commençant", 2, -1, "«commençant par»"},
      {"En commençant par le début.", 2, 151, "commencer", 0, -1, "«commençant par»"},
      // Before «à», «avec» or «en» the participle of «commencer» stays and the
      // other readings of its span fall to 96 %; before another preposition they
      // keep theirs. After «en», the noun is set aside before a complement.
      {"Il travaille en commençant avec soin.", 4, 45, "commençant", 2, 122, "«commençant avec»"},
      {"Il travaille en commençant avec soin.", 4, 51, "commençant", 0, 122, "«commençant avec»"},
      {"Il a mangé en commençant à parler.", 5, 51, "commençant", 0, 122, "«commençant à»"},
      {"Il a mangé en commençant à parler.", 5, 151, "commencer", 0, 128, "«commençant à»"},
      {"Il parle en commençant sans notes.", 4, 45, "commençant", 2, 128, "«commençant sans»"},
      {"Il parle en commençant sans notes.", 4, 51, "commençant", 0, 128, "«commençant sans»"},
      // A noun that is also an adjective with trait 1000 before a noun it agrees with
      // falls to half.
      {"Un grand arbre.", 1, 45, "grand", 0, 64, "noun and adjective before a noun"},
      {"Un grand arbre.", 1, 51, "grand", 0, 128, "noun and adjective before a noun"},
      // A month that may be written in lower case is no proper noun.
      {"Il part en mars.", 4, 68, "Mars", 2, -1, "a month"},
      {"Il part en mars.", 4, 45, "mars", 0, -1, "a month"},
      // A relative pronoun cannot start a sentence; after a comma it may.
      {"Lequel veux-tu ?", 0, 142, "lequel", 3, -1, "relative at the start"},
      {"Lequel veux-tu ?", 0, 114, "lequel", 0, -1, "interrogative at the start"},
      {"Les livres, que tu lis, sont beaux.", 3, 126, "que", 0, -1, "relative after a comma"},
  });
}

TEST_F(DesambiguisationReelle, DeuxiemePasse) {
  Verifie({
      // «est» read as «être»: the noun and the adjective fall to a quarter.
      {"Le chat est sur la table.", 2, 45, "est", 0, 32, "«est»"},
      {"Le chat est sur la table.", 2, 51, "est", 0, 32, "«est»"},
      {"Le chat est sur la table.", 2, 151, "être", 0, 128, "«est»"},
      // «c'» before «est»: only the verb stays at «est».
      {"C'est un chien.", 1, 45, "est", 2, -1, "«c'»"},
      {"C'est un chien.", 1, 151, "être", 0, -1, "«c'»"},
      // «a» between parentheses is the letter.
      {"Voir le point (a) ci-dessous.", 4, 151, "avoir", 2, -1, "«(a)»"},
      // «dans» is no plural noun.
      {"Il entre dans la salle.", 2, 45, "dan", 2, -1, "«dans»"},
      // The pronoun «en» without a verb around it.
      {"Le noyau fournit un fichier accessible en mode bloc.", 6, 146, "en", 2, -1, "pronoun «en»"},
      {"Le noyau fournit un fichier accessible en mode bloc.", 6, 4, "en", 0, -1, "pronoun «en»"},
      {"On en parle.", 1, 146, "en", 0, -1, "pronoun «en» before a verb"},
      // «en en» before a present participle: the preposition, then the pronoun.
      {"En en parlant, il a compris.", 2, 4, "en", 2, -1, "«en en» + participle"},
      {"En en parlant, il a compris.", 2, 146, "en", 0, -1, "«en en» + participle"},
      {"En en parlant, il a compris.", 0, 146, "en", 2, -1, "«en en» + participle"},
      // The conjunctive «lui» without a verb is set aside.
      {"Je pense à lui.", 3, 149, "lui", 2, -1, "singular «lui»"},
      // «une fois»: before «que» its nouns go; before «par» the locution is
      // preferred and the determiner and the noun fall to three quarters.
      {"Une fois qu'elle est terminée.", 0, 45, "une", 3, -1, "«une fois que»"},
      {"Une fois qu'elle est terminée.", 0, 17, "une fois", 0, 128, "«une fois que»"},
      {"Il vient une fois par semaine.", 2, 53, "une", 0, 72, "«une fois par»"},
      {"Il vient une fois par semaine.", 3, 45, "fois", 0, 72, "«une fois par»"},
      // «été» after «avoir» is the participle.
      {"Nous avons été surpris.", 2, 45, "été", 2, -1, "«été»"},
      // «le», «les» read as lone determiners keep their pronoun before a verb
      // reading, even one that is also a noun, or another clitic; after a
      // preposition only before an infinitive.
      {"On les a vus partir ensemble.", 1, 148, "les", 0, -1, "«les» before «a»"},
      {"Il le lui a demandé.", 1, 148, "le", 0, -1, "«le» before «lui»"},
      {"Il faut du temps pour le faire.", 6, 148, "le", 0, -1, "«pour le» before an infinitive"},
      {"Il travaille sur le célèbre logiciel.", 3, 148, "le", 2, -1, "«sur le» before a finite verb"},
  });
}

TEST_F(DesambiguisationReelle, PronomsEtDeterminants) {
  Verifie({
      // The conjunction «quand» of «quand que» is set aside before the chain runs.
      {"Quand à moi, je reste.", 0, 17, "quand", 1, -1, "«quand» before «à»"},
      {"Quand à moi, je reste.", 0, 12, "quant", 0, -1, "«quant» over «quand» before «à»"},
      // The noun «non» after a conjunction or before «pas» (no verb that takes an answer before it).
      {"Il a dit non et non.", 5, 45, "non", 2, -1, "noun «non» after «et»"},
      {"Il a dit non et non.", 5, 35, "non", 0, -1, "noun «non» after «et»"},
      {"Je dis non pas à toi.", 2, 45, "non", 2, -1, "noun «non» before «pas»"},
      {"Un non catégorique.", 1, 45, "non", 0, -1, "noun «non» after «un»"},
      // The nouns «pas» and «peu» only after a determiner.
      {"Il ne mange pas de pain.", 3, 45, "pas", 3, -1, "noun «pas»"},
      {"Il ne mange pas de pain.", 3, 21, "pas", 0, -1, "noun «pas»"},
      {"Il fait un pas en avant.", 3, 45, "pas", 0, -1, "noun «pas» after «un»"},
      {"Il mange peu.", 2, 45, "peu", 3, -1, "noun «peu»"},
      {"Il y a un chat.", 1, 150, "y", 0, -1, "«y» before «avoir»"},
      {"Il y a un chat.", 1, 45, "y", 2, -1, "«y» before «avoir»"},
      {"Paris de mon enfance", 0, 45, "pari", 2, -1, "«Paris» is no plural «pari»"},
      {"Paris de mon enfance", 0, 68, "Paris", 0, -1, "«Paris»"},
      // The pronoun «tout»: before a determiner rather the determiner; its
      // noun only after a masculine singular determiner.
      {"Il est tout content.", 2, 45, "tout", 0, 44, "noun «tout»"},
      {"Il est tout content.", 2, 133, "tout", 0, 128, "pronoun «tout»"},
      {"Le tout est cher.", 1, 45, "tout", 0, 108, "noun «tout» after «le»"},
      {"Il mange tout le pain.", 2, 133, "tout", 0, 64, "pronoun «tout» before «le»"},
      {"Tous les enfants jouent.", 0, 133, "tout", 0, 96, "pronoun «tous» before «les»"},
      {"Il est tout premier.", 2, 45, "tout", 2, -1, "«tout premier»"},
      // «quand» before «à»: its other readings fall to half at the start of the
      // sentence, to three quarters elsewhere; without «à» they keep theirs.
      {"Quand à moi, je reste.", 0, 41, "quand", 0, 64, "«quand à» at the start"},
      {"Il hésite quand à partir.", 2, 41, "quand", 0, 96, "«quand à» inside"},
      {"Il hésite quand à partir.", 2, 174, "quand", 0, 96, "«quand à» inside"},
      {"Quand il part, je reste.", 0, 41, "quand", 0, 128, "«quand» before «il»"},
  });
}

// «quand» before «à» gets a «quant» reading carrying the confusion detection;
// elsewhere no «quant» is added.
TEST_F(DesambiguisationReelle, QuantPourQuand) {
  for (const auto& [texte, position] : {std::pair{"Quand à moi, je reste.", 0}, std::pair{"Il hésite quand à partir.", 2}}) {
    const std::vector<Lu> l = Lis(texte).A(position);
    EXPECT_TRUE(Existe(l, [](const Lu& x) {
      return x.categorie == 12 && x.lemme == "quant" && x.etat == 0 && x.detections.size() == 1 &&
             x.detections[0] == "Conf_Conj_Quand_LP_Quant";
    })) << texte << "\n" << Decrit(l);
  }
  const std::vector<Lu> l = Lis("Quand il part, je reste.").A(0);
  EXPECT_FALSE(Existe(l, Lemme("quant"))) << Decrit(l);
}

// «plus» and «moins» before «de»: the determiner reading leads before a noun
// group, the comparative readings fall before a number.
TEST_F(DesambiguisationReelle, PlusEtMoinsDevantDe) {
  Verifie({
      {"Il y a moins de gens.", 4, 55, "moins", 0, 128, "the determiner «moins» before «de» + noun"},
      {"Il y a moins de gens.", 4, 36, "moins", 0, 108, "the other readings of «moins» at 85 %"},
      {"Il y a plus de gens.", 4, 55, "plus", 0, 128, "the determiner «plus» before «de» + noun"},
      {"Il y a plus de gens.", 4, 36, "plus", 0, 108, "the other readings of «plus» at 85 %"},
      {"Il a moins de dix ans.", 2, 55, "moins", 0, 32, "comparative readings at 25 % before a number"},
      {"Il a moins de dix ans.", 2, 36, "moins", 0, 128, "the adverb stays before a number"},
  });
}

TEST_F(DesambiguisationReelle, VoisinsDuMot) {
  Verifie({
      // The noun «par» only after a masculine determiner of its number.
      {"Il a fait un par 4.", 4, 45, "par", 0, 128, "«un par» before a number from 1 to 6"},
      {"Il joue le par.", 3, 45, "par", 0, 128, "«le par» at the end of the sentence"},
      {"Il a réussi le par du trou.", 4, 45, "par", 0, 45, "«le par» elsewhere"},
      {"Elle joue la par.", 3, 45, "par", 2, -1, "«par» after a feminine determiner"},
      {"Il passe par la forêt.", 2, 45, "par", 2, -1, "«par» without determiner"},
      {"Il passe par la forêt.", 2, 4, "par", 0, -1, "the preposition «par» stays"},
      // The preposition «niveau» after a boundary and before a noun.
      {"Le niveau monte.", 1, 4, "niveau", 2, -1, "«niveau» after a determiner"},
      {"Niveau prix, c'est correct.", 0, 4, "niveau", 0, -1, "«niveau» before a noun"},
      {"Niveau, rien.", 0, 4, "niveau", 2, -1, "«niveau» before a comma"},
  });
}

TEST_F(DesambiguisationReelle, SujetsEtClitiques) {
  Verifie({
      // Between a subject pronoun and its verb, «le», «la», «les» are clitics and the verb a verb.
      {"Il la porte.", 1, 53, "la", 2, -1, "«la» after «il» before a verb"},
      {"Il la porte.", 1, 148, "la", 0, -1, "the clitic «la» stays"},
      {"Il la porte.", 2, 45, "porte", 2, -1, "«porte» after a clitic is the verb"},
      {"Il la porte.", 2, 151, "porter", 0, -1, "the verb «porter» stays"},
      {"Je le vois.", 1, 53, "le", 2, -1, "«le» after «je»"},
      {"Tu les prends.", 1, 53, "les", 2, -1, "«les» after «tu»"},
      {"Elle les ferme.", 2, 45, "ferme", 2, -1, "«ferme» after «elle les»"},
      // After a subject pronoun the verb keeps only its verb readings.
      {"Il est sur la table.", 1, 45, "est", 2, -1, "«est» after «il»"},
      {"Il est sur la table.", 1, 151, "être", 0, 128, "«est» after «il»"},
      // A determiner after the verb is left alone.
      {"Il mange la pomme.", 2, 53, "la", 0, -1, "«la» after the verb"},
      // A «le» or a plural «lui» joined to its verb by a hyphen keeps only its
      // complement pronouns; strongly before a noun agreeing with it.
      {"Prends-le vite.", 1, 53, "le", 2, -1, "«-le» before an adverb"},
      {"Prends-le vite.", 1, 148, "le", 0, -1, "«-le» before an adverb"},
      {"Prends-les maintenant.", 1, 53, "les", 2, -1, "«-les» before an adverb"},
      {"Bois-les verres.", 1, 53, "les", 3, -1, "«-les» before a plural noun"},
      {"Bois-les verres.", 1, 148, "les", 0, -1, "«-les» before a plural noun"},
      // A noun that is also a verb («pommes») is no agreeing noun: weakly.
      {"Mange-les pommes.", 1, 53, "les", 2, -1, "«-les» before a noun that is also a verb"},
      {"Donne-leur du pain.", 1, 53, "leur", 2, -1, "«-leur»"},
      {"Donne-leur du pain.", 1, 45, "leur", 2, -1, "«-leur»"},
      {"Donne-leur du pain.", 1, 149, "leur", 0, -1, "«-leur»"},
      {"Donne-leur du pain.", 1, 149, "lui", 0, -1, "«-leur»"},
  });
  // «leur» is no form of the stressed «lui», whose plural is «eux».
  for (const Lu& x : Lis("Donne-leur du pain.").A(1)) EXPECT_NE(x.categorie, 109) << x.lemme;
}

}  // namespace
