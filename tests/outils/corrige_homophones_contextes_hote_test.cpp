// verbule corrige on the built dictionary: common homophones in longer
// contexts. «mais»/«mes» after a subject «il», «elle», «on» before a
// determiner or an adverb is «met», «mes» before a singular determiner
// otherwise «mais»; «n'et», «et-il» and «et» before an attribute followed by
// «et» and a clause with its own singular verb are «est», «est» between names
// before a pronoun and a plural verb or between attributes past an adverb
// «et»; «plutôt» after a counted duration is «plus tôt», «plus tôt» before
// «une» after «être» or in «Plus tôt que de» + infinitive is «plutôt»; «à»
// after «qui», adverbs and a participle is «a»; «sont» past a verb's negation
// before a singular noun is «son»; «où» between two nouns before a comma and a
// preposition is «ou»; «la» closing the clause after the imperative of
// «rester», «venir», «aller» is «là», «la» before a participle after «il me»
// or «qui» (a vowel-initial feminine participle) is «l'a». The same words used
// right keep their reading.
#include <gtest/gtest.h>

#include "lance_hote.h"

namespace {

TEST(HomophonesContextes, LesConfusionsRecoiventLeMotAttendu) {
  VerifieTrouvees({
      {"Il mais son manteau avant de sortir.", {"3-7 mais Conf_V_Mettre_Conj_Mais → met"}},
      {"Il ne mais jamais de cravate.", {"6-10 mais Conf_V_Mettre_Conj_Mais → met"}},
      {"Elle mes la table tous les soirs.", {"5-8 mes Conf_HomoGeneral → met"}},
      {"Elle mes son manteau avant de sortir.", {"5-8 mes Conf_HomoGeneral → met"}},
      {"Il est gentil mes un peu timide.", {"14-17 mes Conf_D_Mon_Conj_Mais → mais"}},
      // No object after it: «m'est» stays.
      {"Il mes égal.", {"3-6 mes Conf_Mes_M_Est → m’est"}},
      {"Ce n'et pas grave.", {"5-7 et Conf_Conj_Et_V_Etre → est"}},
      {"Ton frère et-il rentré ?", {"10-12 et Conf_Conj_Et_V_Etre → est"}},
      {"Le ciel et bleu et la mer est calme.", {"8-10 et Conf_Conj_Et_V_Etre → est"}},
      {"Mon père et parti tôt et ma mère est restée.", {"9-11 et Conf_Conj_Et_V_Etre → est"}},
      {"Paul est Marie se sont mariés en juin.", {"5-8 est Conf_Conj_Et_V_Etre → et"}},
      {"Ce film est trop long est un peu ennuyeux.", {"22-25 est Conf_Conj_Et_V_Etre → et"}},
      {"Le magasin ouvre une heure plutôt le samedi.", {"27-33 plutôt Conf_Adv_Plutot_AdvCompar_Plus → plus tôt"}},
      {"C'est plus tôt une bonne nouvelle.", {"6-14 plus tôt Conf_Adv_Plutot_AdvCompar_Plus → plutôt"}},
      {"Plus tôt que de se plaindre, il devrait agir.", {"0-8 Plus tôt Conf_Adv_Plutot_AdvCompar_Plus → Plutôt"}},
      {"Mon frère, qui à toujours aimé lire, a ouvert une librairie.", {"15-16 à Conf_MotPrepA_V_Avoir → a"}},
      {"Il ne trouve plus sont téléphone.", {"18-22 sont Conf_V_Etre_D_Son → son"}},
      {"Je viendrai lundi où mardi, selon le temps.", {"18-20 où Conf_Adv_Ou_Conj_Ou → ou"}},
      {"Reste la, je reviens tout de suite.", {"6-8 la Conf_N_La_Adv_La_PA_La → là"}},
      {"Cette histoire, il me la racontée cent fois.", {"22-24 la Conf_HomoGeneral → l’a"}},
      {"La femme qui la invitée est partie.", {"13-15 la Conf_HomoGeneral → l’a"}},
  });
}

TEST(HomophonesContextes, LesEmploisCorrectsGardentLeurLecture) {
  VerifieTrouvees({
      {"Avec elle mais sans lui, la fête serait triste.", {}},
      {"Il met son manteau, mais il a froid.", {}},
      {"Le ciel bleu et la mer calme sont beaux.", {}},
      {"Il mange et il dort.", {}},
      {"Ce qui est très simple est souvent compliqué.", {}},
      {"Il est arrivé deux heures plus tôt.", {}},
      {"Je préfère un jour plutôt que deux.", {}},
      {"Plus tôt que de coutume, il s'est levé.", {}},
      {"Celui qui, à peine arrivé, repart.", {}},
      {"Les élèves qui ne travaillent pas sont souvent en retard.", {}},
      {"C'est la ville où Pierre, selon sa mère, est né.", {}},
      {"Va la chercher.", {}},
      {"Il me la donne tous les jours.", {}},
  });
}

}  // namespace
