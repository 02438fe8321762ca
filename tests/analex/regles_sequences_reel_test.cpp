// The word-sequence rules on real French through «verbule analex», on the
// built dictionary: a confusion that a rule names gets the rule's proposal
// with its detection; the same words written right get none.
#include <string>
#include <vector>

#include "analex_test_commun.h"
#include "lecture_hote.h"

namespace {

struct Proposition {
  int debut = 0, fin = 0, regle = -1, origine = 0;
  std::string forme;
  std::vector<std::string> detections;
};

// The readings that a rule proposed.
std::vector<Proposition> Propositions(const std::string& texte) {
  std::vector<Proposition> r;
  for (const Lu& l : Lis(texte).lectures)
    if (l.regle >= 0) r.push_back({l.debut, l.fin, l.regle, l.origine, l.forme, l.detections});
  return r;
}

bool APropose(const std::vector<Proposition>& p, const std::string& detection, int debut, const std::string& forme) {
  for (const Proposition& x : p)
    if (x.debut == debut && x.forme == forme)
      for (const std::string& d : x.detections)
        if (d == detection) return true;
  return false;
}

class ReglesSequencesReel : public ::testing::Test {
 protected:
  void SetUp() override {
    if (DossierDicoConstruit().empty()) GTEST_SKIP() << "dictionnaire construit absent";
  }
};

TEST_F(ReglesSequencesReel, UneConfusionRecoitSaProposition) {
  struct Cas {
    std::string texte, detection;
    int debut;
    std::string forme;
  };
  for (const Cas& c : std::vector<Cas>{
           {"A Paris, il pleut.", "Conf_Lettre_A_MotPrepA", 0, "À"},
           {"Bien sur, il viendra.", "Conf_Adv_Bien_Adv_BienSur", 0, "Bien sûr"},
           {"Tan pis pour lui.", "Conf_N_Tan_AdvCompar_Tant", 0, "Tant pis"},
           {"Ils sont touts partis.", "Conf_Touts_Tous", 2, "tout"},
           {"Il viendra évidement demain.", "Conf_N_Evidement_Adv_Evidemment", 2, "évidemment"},
           // The proposed verb takes the form of its inflection.
           {"Il à mangé.", "Conf_MotPrepA_V_Avoir", 1, "a"},
           {"Il a mangé a la maison.", "Conf_V_Avoir_MotPrepA", 3, "à"},
           {"Ils on mangé.", "Conf_PPS_On_V_Avoir", 1, "ont"},
           {"Ils son partis.", "Conf_N_Son_V_Etre", 1, "sont"},
           {"Quant il viendra, on verra.", "Conf_LP_Quant_Conj_Quand_Adv_Quand", 0, "Quand"},
           {"Je leurs donne du pain.", "Conf_Adj_Leur_Clit_Lui", 1, "leur"},
           {"Il peu venir.", "Conf_Adv_Peu_V_Pouvoir", 1, "peut"},
           {"Il et parti.", "Conf_Conj_Et_V_Etre", 1, "est"},
           {"Il ce lave.", "Conf_PDSuj_Ce_Clit_Se", 1, "se"},
           {"Chacun pour soit.", "Conf_Adv_Soit_PD_Soi", 2, "soi"},
           {"C'est le jour ou on est parti.", "Conf_Conj_Ou_Pron_Ou", 4, "où"},
           // «sa» and «ses» are forms of «son»: its rules see them.
           {"Sa ne marche pas.", "Conf_D_Son_Pron_Ca", 0, "Ça"},
           // «m'» has no noun reading for «sa» to determine.
           {"Merci, sa m'aide beaucoup.", "Conf_D_Son_Pron_Ca", 4, "ça"},
           {"Ce n'est rien, ses juste un rhume.", "Conf_Cet_C_Est", 5, "c’est"},
           {"Ses vrai que c'est difficile.", "Conf_Cet_C_Est", 0, "C’est"},
           {"Ses normal qu'il soit fatigué.", "Conf_Cet_C_Est", 0, "C’est"},
           // A singular noun and its singular verb after «sont».
           {"Il a gagné et sont équipe a perdu.", "Conf_V_Etre_D_Son", 4, "son"},
           {"Elle et très bien située.", "Conf_Conj_Et_V_Etre", 1, "est"},
           // A one-token trigger for an elided pronoun and a verb: the verb takes the token.
           {"Ses il trompé ?", "Conf_Ses_S_Est", 0, "S’est"},
           // After a singular third person subject, «ne» allowed, before a participle.
           {"Il ses trompé.", "Conf_Ses_S_Est", 1, "s’est"},
           {"Elle ces blessée en tombant.", "Conf_Ces_S_Est", 1, "s’est"},
           {"Il ne ses pas trompé.", "Conf_Ses_S_Est", 2, "s’est"},
           {"On ces bien amusé.", "Conf_Ces_S_Est", 1, "s’est"},
           // After an opening noun group, before a reflexive participle agreeing with its noun.
           {"Le chat ces caché sous le lit.", "Conf_Ces_S_Est", 2, "s’est"},
           {"La voiture ses arrêtée.", "Conf_Ses_S_Est", 2, "s’est"},
           {"Paul ma prêté sa voiture.", "Conf_Ma_M_A", 1, "m’a"},
           // The rare noun «dit» does not make «ma» a determiner.
           {"Ma mère ma dit de rentrer.", "Conf_Ma_M_A", 2, "m’a"},
           {"Il mes a vus.", "Conf_Mes_M_Est", 1, "m’est"},
           {"Ils mon offert un livre.", "Conf_Mon_M_Ont", 1, "m’ont"},
           // Before a consonant the pronoun stays whole: «ces» for «ce sont».
           {"Ce livre, ces les miens.", "Conf_HomoGeneral", 3, "ce sont"},
           {"Ces tes affaires.", "Conf_HomoGeneral", 0, "Ce sont"},
           {"Je crois que ces nos amis.", "Conf_HomoGeneral", 3, "ce sont"},
           {"Il ta parlé.", "Conf_Ta_T_A", 1, "t’a"},
           {"Hors il est venu.", "Conf_Adv_Hors_Conj_Or", 0, "Or"},
           {"Il bine venu.", "Conf_Bine_V_Bien_Adv", 1, "bien"},
           {"Un flamand rose vole.", "Conf_N_Flamand_N_Flamant", 1, "flamant"},
           {"Chacun matin il part.", "Conf_Pron_Chacun_Det_Chaque", 0, "Chaque"},
           // A possessive for «mais».
           {"J'ai mangé, mes j'ai encore faim.", "Conf_D_Mon_Conj_Mais", 4, "mais"},
           // «mais» opening on a bare plural subject, even one with an adjective or verb reading.
           {"Mais amis sont arrivés.", "Conf_Conj_Mais_D_Mon", 0, "Mes"},
           {"Mais parents sont partis.", "Conf_Conj_Mais_D_Mon", 0, "Mes"},
           // «ça» in the object place of a participle, before a noun with a verb reading.
           {"Il a mangé ça soupe.", "Conf_Pron_Ca_D_Son", 3, "sa"},
           // One typed word for two: «n'ont», «d'eux» (the pronoun on the empty position after it).
           {"Ils non pas faim.", "Conf_Adv_Non_Adv_Ne", 1, "n’ont"},
           {"Je me souviens deux.", "Conf_Num_Deux_MotPrepDe", 3, "de"},
           {"Je de sais pas.", "Conf_MotPrepDe_AdvNeg_Ne", 1, "ne"},
           {"Il faut qu'il est du courage.", "Conf_V_Etre_V_Avoir", 4, "ait"},
           // The determiner «des», a word of its own, takes the plural rows of «un».
           // «dans» before a bare infinitive: one that is no noun, or any after «venir».
           {"Il vient dans acheter une voiture.", "Conf_HomoGeneral", 2, "d’en"},
           {"Je viens dans parler avec lui.", "Conf_HomoGeneral", 2, "d’en"},
           {"Je reviens vers vous des que possible.", "Conf_DesQue_DesQue", 4, "dès"},
           {"Des qu'il arrive, on part.", "Conf_DesQue_DesQue", 0, "Dès"},
           {"Je pars des demain matin.", "Conf_N_De_Prep_Des", 2, "dès"},
           {"Il parle des ces gens.", "Conf_Det_Un_MotPrepDe", 2, "de"},
       })
    EXPECT_TRUE(APropose(Propositions(c.texte), c.detection, c.debut, c.forme)) << c.texte;
}

TEST_F(ReglesSequencesReel, LesMotsBienEmployesNeRecoiventRien) {
  struct Cas {
    std::string texte, detection;
  };
  for (const Cas& c : std::vector<Cas>{
           {"Il a un chat à Paris.", "Conf_Lettre_A_MotPrepA"},
           // A participle before a reference («page 45») is no «ait» with its object.
           {"Le texte est cité page 45.", "Conf_V_Etre_V_Avoir"},
           {"Bien sûr, il viendra.", "Conf_Adv_Bien_Adv_BienSur"},
           {"Tant pis pour lui.", "Conf_N_Tan_AdvCompar_Tant"},
           {"Le tout est de partir.", "Conf_Touts_Tous"},
           {"Les évidements du bois sont finis.", "Conf_N_Evidement_Adv_Evidemment"},
           {"On mange.", "Conf_PPS_On_V_Avoir"},
           {"Ils ont mangé.", "Conf_PPS_On_V_Avoir"},
           {"Quant à lui, il reste.", "Conf_LP_Quant_Conj_Quand_Adv_Quand"},
           {"Je leur donne du pain.", "Conf_Adj_Leur_Clit_Lui"},
           {"Il peut venir.", "Conf_Adv_Peu_V_Pouvoir"},
           {"Il mange peu.", "Conf_Adv_Peu_V_Pouvoir"},
           {"Ils sont partis.", "Conf_N_Son_V_Etre"},
           {"Il est parti et revenu.", "Conf_Conj_Et_V_Etre"},
           {"Il se lave.", "Conf_PDSuj_Ce_Clit_Se"},
           {"Chacun pour soi.", "Conf_Adv_Soit_PD_Soi"},
           {"Où vas-tu ?", "Conf_Adv_Ou_Conj_Ou"},
           {"Sa voiture est rouge.", "Conf_D_Son_Pron_Ca"},
           {"Il a rangé ses bas pour l'hiver.", "Conf_Cet_C_Est"},
           {"Je range ces deux livres.", "Conf_HomoGeneral"},
           {"Ces abus sont monnaie courante.", "Conf_V_Etre_D_Son"},
           {"Ils sont partis et sont revenus.", "Conf_V_Etre_D_Son"},
           {"Elle et bien d'autres sont venues.", "Conf_Conj_Et_V_Etre"},
           {"Ses enfants sont partis.", "Conf_Ses_S_Est"},
           {"Ces enfants sont blessés.", "Conf_Ces_S_Est"},
           {"Il a vu ses amis.", "Conf_Ses_S_Est"},
           {"Il ne voit pas ses erreurs.", "Conf_Ses_S_Est"},
           // A plural noun after the determiner, a plural subject.
           {"Selon elle ses écrits sont faux.", "Conf_Ses_S_Est"},
           {"Ils ses trompés.", "Conf_Ses_S_Est"},
           // A plural participle, which agrees with «ses», not with the singular noun.
           {"Le patron ses associés et lui sont partis.", "Conf_Ses_S_Est"},
           {"Le peuple flamand vote.", "Conf_N_Flamand_N_Flamant"},
           {"Pour ma part, je reste.", "Conf_Ma_M_A"},
           {"Ma sœur est venue.", "Conf_Ma_M_A"},
           {"Mes amis sont là.", "Conf_D_Mon_Conj_Mais"},
           {"Mais ils sont arrivés.", "Conf_Conj_Mais_D_Mon"},
           // A verb of saying may take a clause: «ça» is its subject.
           {"Il a dit ça marche.", "Conf_Pron_Ca_D_Son"},
           // After a verb that gives its object an attribute, «ça» is that object.
           {"On appelle ça cuisine.", "Conf_Pron_Ca_D_Son"},
           {"Mes amis sont là.", "Conf_Mes_M_Est"},
           {"Il a dit non.", "Conf_Adv_Non_Adv_Ne"},
           // «deux» in a run of numbers.
           {"Il compte un, deux, trois.", "Conf_Num_Deux_MotPrepDe"},
           {"Il a deux cents euros.", "Conf_Num_Deux_MotPrepDe"},
           // «la» before «plus» after a feminine noun is the article of a superlative.
           {"C'est la distribution la plus à jour.", "Conf_N_La_Adv_La_PA_La"},
           // «des» before a word that only begins like «que».
           {"Il y a des questions.", "Conf_DesQue_DesQue"},
           {"Des quelques amis venus, aucun n'est resté.", "Conf_DesQue_DesQue"},
           {"Il a mangé des quenelles.", "Conf_DesQue_DesQue"},
           {"Il y a des matins difficiles.", "Conf_N_De_Prep_Des"},
           {"Il parle de ces gens.", "Conf_Det_Un_MotPrepDe"},
       })
    for (const Proposition& p : Propositions(c.texte))
      for (const std::string& d : p.detections) EXPECT_NE(d, c.detection) << c.texte;
}

// «est» after a «que» is proposed as «ait» for sure only in the clause that
// «que» opens, and not after a conjunction of the indicative; «de» is «ne»
// only before a verb its subject can have.
TEST_F(ReglesSequencesReel, SubjonctifEtNegationSelonLaProposition) {
  struct Cas {
    std::string texte, detection;
    bool sure;
  };
  for (const Cas& c : std::vector<Cas>{
           {"Il faut qu'il est du courage.", "Conf_V_Etre_V_Avoir", true},
           {"Bien qu'il est malade, il travaille.", "Conf_V_Etre_V_Avoir", true},
           {"Alors que la carte est sous tension, il attend.", "Conf_V_Etre_V_Avoir", false},
           {"Maintenant que la base contient tout, il est temps.", "Conf_V_Etre_V_Avoir", false},
           {"Parce que la porte est fermée, il attend.", "Conf_V_Etre_V_Avoir", false},
           {"Le fichier que tu as créé est vide.", "Conf_V_Etre_V_Avoir", false},
           // Neither «est» of a comparison nor after «être … que».
           {"Nous utilisons un port plutôt qu'une socket nommée est que le démon est enfermé.", "Conf_V_Etre_V_Avoir",
            false},
           {"Un certain nombre de patches.", "Conf_MotPrepDe_AdvNeg_Ne", false},
           {"L'ensemble de règles contenu ici.", "Conf_MotPrepDe_AdvNeg_Ne", false},
       }) {
    bool sure = false;
    for (const Proposition& p : Propositions(c.texte))
      for (const std::string& d : p.detections)
        if (d == c.detection && p.origine != 3) sure = true;
    EXPECT_EQ(sure, c.sure) << c.texte;
  }
}

// «ça» before a feminine noun is «sa» for sure only after a preposition,
// where the pronoun would leave the noun bare; a noun of address keeps the
// proposal uncertain.
TEST_F(ReglesSequencesReel, CaPourSaSurApresPreposition) {
  struct Cas {
    std::string texte;
    int debut;
    bool sure;
  };
  for (const Cas& c : std::vector<Cas>{
           {"Il était avec ça femme.", 3, true},
           {"Il pense à ça mère.", 3, true},
           {"Il a perdu ça clé.", 3, false},
           {"Et avec ça madame ?", 2, false},
           // A verb reading of the noun does not stop it there.
           {"Elle est partie avec ça valise.", 4, true},
       }) {
    const std::vector<Proposition> p = Propositions(c.texte);
    ASSERT_TRUE(APropose(p, "Conf_Pron_Ca_D_Son", c.debut, "sa")) << c.texte;
    for (const Proposition& x : p)
      if (x.debut == c.debut && x.forme == "sa") {
        EXPECT_EQ(x.origine != 3, c.sure) << c.texte;
      }
  }
}

}  // namespace
