// verbule analyse --json on the built dictionary: a bracketed word framed by
// its brackets (266) and not taking the next adverb, an identifier after a
// noun rather than a noun and a figure (45), a detached adjective set off by
// a comma (152), «ne» before a verb that has only its subject before it (203),
// a bare «de» group as the object of a negated verb (81), a participle
// standing for the understood subject of an imperative or an
// infinitive (152), and a detached epithet of the subject ending the
// sentence (152).
#include <gtest/gtest.h>

#include <vector>

#include "analyse_phrases_hote.h"

namespace {

TEST(AnalyseControlesAttachements, LiensSurDesPhrasesReelles) {
  const std::vector<CasLien> cas = {
      {"Il viendra [peut-être] demain.", "viendra", 64, "demain"},
      {"Il viendra [peut-être] demain.", nullptr, 108, "["},
      {"La capacité du volume RAID-1 est faible.", "volume", 45, "RAID-1"},
      {"Elle marche, fière de son travail.", "marche", 152, "fière"},
      {"Il ne mange pas de viande.", "mange", 203, "ne"},
      {"Il ne mange pas de viande.", "mange", 81, "viande"},
      {"Elle ne fait jamais de sport.", "fait", 81, "sport"},
  };
  VerifieLiens(cas, "analyse_controles_attachements", true);
}

// The epithet refers to the subject the imperative or the infinitive leaves
// understood; an infinitive that follows one stays its complement.
TEST(AnalyseControlesAttachements, EpitheteDuSujetSousEntendu) {
  const std::vector<CasLien> cas = {
      {"Venez déguisés.", "Venez", 152, "déguisés"},
      {"Viens habillé.", "Viens", 152, "habillé"},
      {"Les enfants sont invités à venir déguisés vendredi.", "invités", 152, "déguisés"},
      {"Ils veulent venir habillés.", "venir", 152, "habillés"},
      {"Il faut venir manger.", "venir", 100, "manger"},
  };
  VerifieLiens(cas, "epithete_sujet_sous_entendu", true);
}

// A word that often qualifies the subject closes the sentence as its
// detached epithet, and so does a participle that agrees with the subject
// and not with the noun before it (that noun is no head for it).
TEST(AnalyseControlesAttachements, EpitheteDuSujetEnFinDePhrase) {
  const std::vector<CasLien> cas = {
      {"Il est venu seul.", "venu", 152, "seul"},
      {"Elle est partie à pied.", "partie", 152, "à pied"},
      {"Il va à pied.", "va", 152, "à pied"},
      {"Il est rentré fatigué.", "rentré", 152, "fatigué"},
      {"Il est revenu de sa promenade fatigué.", "revenu", 152, "fatigué"},
      {"Les enfants couraient nu-pieds.", "couraient", 152, "nu-pieds"},
      {"Elle est sortie nu-tête.", "sortie", 152, "nu-tête"},
      {"Elle est sortie pieds nus.", "sortie", 152, "pieds nus"},
  };
  VerifieLiens(cas, "epithete_sujet_fin_de_phrase", true);
}

}  // namespace
