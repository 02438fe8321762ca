// verbule analyse --json on the built dictionary: detached words between
// commas after the noun they describe: a bare noun in apposition with a time
// adverb before it («autrefois prison», «autrefois prison du roi»), a noun
// the lexicon gives only as an adjective («rongeur»), a participle («venus
// de…», «lui-même compris dans…»), and an adjective with a complement of
// place, or with any prepositional complement when the adjective stands apart
// with it; after a proper noun, a noun group led by an adverb. Also a «sans»
// group as a noun's complement.
#include <gtest/gtest.h>

#include <vector>

#include "analyse_phrases_hote.h"

namespace {

TEST(AppositionsDetachees, ElementsEntreVirgules) {
  const std::vector<CasLien> cas = {
      {"Le château, autrefois prison, accueille des visiteurs.", "prison", 25, "autrefois"},
      {"Le château, autrefois prison, accueille des visiteurs.", "château", 43, "prison"},
      {"Cette ville, naguère simple bourgade, compte dix mille habitants.", "bourgade", 25, "naguère"},
      // The bare noun with its complement takes the adverb too.
      {"Le château, autrefois prison du roi, est devenu un musée.", "prison", 25, "autrefois"},
      {"Le palais, longtemps résidence des rois, est ouvert au public.", "palais", 43, "résidence"},
      // With an epithet after the noun too.
      {"Venise, autrefois puissance maritime, accueille des touristes.", "puissance", 25, "autrefois"},
      {"Le village, jadis bourg prospère, compte trois cents habitants.", "village", 43, "bourg"},
      // «alors» as «autrefois».
      {"Le roi, alors capitaine, part en guerre.", "capitaine", 25, "alors"},
      {"Victor Hugo, alors jeune poète, publie ses premiers vers.", "poète", 25, "alors"},
      {"Le castor, rongeur aquatique, bâtit des barrages.", "castor", 43, "rongeur"},
      // Between parentheses after a noun and its apposed bare noun.
      {"Les câbles réseau (réels ou virtuels) sont débranchés.", "câbles", 56, "virtuels"},
      {"Les marins, venus de Norvège, pillèrent les côtes.", "marins", 150, "venus"},
      {"La plante, abondante dans les régions humides, fleurit en été.", "abondante", 90, "régions"},
      // A pronoun in «-même» before a participle that is also a past simple
      // of another person: the participle's, not a clause «lui-même comprit».
      {"Le livre, lui-même compris dans la collection, est rare.", "compris", 276, "lui-même"},
      {"Une partition est un volume, lui-même compris dans un groupe.", "volume", 152, "compris"},
  };
  VerifieLiens(cas, "analyse_appositions_detachees", true);
}

// A proper noun takes the noun group led by its adverb as a noun does.
TEST(AppositionsDetachees, NomPropreEtGroupeAvecAdverbe) {
  const std::vector<CasLien> cas = {
      {"Paris, longtemps capitale du royaume, attire de nombreux artistes.", "Paris", 43, "capitale"},
      {"Louis XIV, longtemps protecteur des arts, fait construire Versailles.", "Louis", 43, "protecteur"},
      {"Rome, longtemps centre du monde antique, fascine les voyageurs.", "Rome", 43, "centre"},
      {"Ils visitent Lyon, autrefois capitale des Gaules, chaque été.", "Lyon", 43, "capitale"},
      {"Le fleuve traverse Paris, longtemps capitale du royaume.", "Paris", 43, "capitale"},
  };
  VerifieLiens(cas, "analyse_noms_propres_apposes", true);
}

// An adverb before a detached adjective that keeps its complement modifies it
// (relation 276), where «alors» juxtaposed before the group refused the comma.
TEST(AppositionsDetachees, AdverbeDevantAdjectifEtSonComplement) {
  const std::vector<CasLien> cas = {
      {"Le savant, alors âgé de soixante ans, publie son traité.", "âgé", 276, "alors"},
      {"Le savant, alors âgé de soixante ans, publie son traité.", "âgé", 89, "ans"},
      {"Le poète, déjà malade depuis des années, meurt en exil.", "malade", 276, "déjà"},
      {"Le général, alors fidèle au roi, refuse de trahir.", "fidèle", 276, "alors"},
      {"Alors âgé de vingt ans, le roi monte sur le trône.", "âgé", 276, "Alors"},
  };
  VerifieLiens(cas, "analyse_adverbes_adjectifs_detaches", true);
}

TEST(AppositionsDetachees, AdjectifDetacheAvecSonComplement) {
  const std::vector<CasLien> cas = {
      {"Un livre, disponible en librairie, est arrivé.", "disponible", 90, "librairie"},
      {"La méthode, efficace dans la plupart des cas, reste coûteuse.", "efficace", 90, "cas"},
      {"Il a deux programmes, disponibles dans deux paquets.", "disponibles", 90, "paquets"},
      {"Bien qu'intéressante dans son principe, la méthode rencontre des problèmes.", "intéressante", 90,
       "principe"},
      // Not detached: the complement stays the verb's.
      {"Il est content pour son frère.", nullptr, 90, "frère"},
  };
  VerifieLiens(cas, "analyse_adjectifs_detaches", true);
}

TEST(AppositionsDetachees, ComplementEnSansDuNom) {
  const std::vector<CasLien> cas = {
      {"La Suisse, pays sans accès à la mer, compte plusieurs lacs.", "pays", 92, "accès"},
      {"Une maison sans jardin est triste.", "maison", 92, "jardin"},
      // After a verb with no noun before it, the group stays the verb's.
      {"Il marche sans chaussures dans la rue.", nullptr, 92, "chaussures"},
  };
  VerifieLiens(cas, "analyse_complements_sans", true);
}

// A bare group of persons opening the sentence, a coordination of them too,
// takes the noun closing it as a determined group does, not the adjective
// read as its epithet against the noun's gender.
TEST(AppositionsDetachees, GroupeSansDeterminantEnTete) {
  const std::vector<CasLien> cas = {
      {"Chers amis, bienvenue à bord.", "amis", 43, "bienvenue"},
      {"Chers collègues, bienvenue parmi nous.", "collègues", 43, "bienvenue"},
      {"Mesdames et messieurs, bienvenue à bord.", "messieurs", 43, "bienvenue"},
  };
  VerifieLiens(cas, "analyse_groupes_en_tete", true);
}

}  // namespace
