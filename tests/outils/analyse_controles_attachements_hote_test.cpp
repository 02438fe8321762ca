// verbule analyse --json on the built dictionary: a bracketed word framed by
// its brackets (266) and not taking the next adverb, an identifier after a
// noun rather than a noun and a figure (45), a detached adjective set off by
// a comma (152), «ne» before a verb that has only its subject before it (203),
// a bare «de» group as the object of a negated verb (81), and a participle
// standing for the understood subject of an imperative or an
// infinitive (152).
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

}  // namespace
