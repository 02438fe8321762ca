// verbule analyse --json on the built dictionary: attachments that the
// parser made before the attachment vetoes and that they now refuse, in the
// chosen trees and in the trace of the vetoes' refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyse_phrases_hote.h"

namespace {

TEST(AnalyseVetos, AttachementsRefuses) {
  const std::vector<CasLien> cas = {
      // «donc» is no modifier of the negation «pas»: both go to «est», and
      // «près» waiting for its «de» is no adverb group of «pas».
      {"Le projet n'est donc pas près de disparaître…", "est", 64, "donc"},
      {"Le projet n'est donc pas près de disparaître…", "est", 26, "pas"},
      {"Le projet n'est donc pas près de disparaître…", nullptr, 25, "pas"},
  };
  VerifieLiens(cas, "vetos");
}

// A number right after a preposition still determines its noun, and that
// noun group is a complement.
TEST(AnalyseVetos, NombreApresPreposition) {
  const std::vector<CasLien> cas = {
      {"Ils sont ici depuis deux jours.", "jours", 122, "deux"},
      {"Ils sont ici depuis deux jours.", "sont", 62, "jours"},
  };
  VerifieLiens(cas, "vetos_nombre");
}

// A number with its unit symbol is a measure, as a number with its noun is:
// the verb takes it at once, not at a late stage with half the weight.
TEST(AnalyseVetos, NombreAvecSymbole) {
  VerifieArbres({{{"Le billet coûte 20 €.", "coûte", 81, "20"}, 128, 0},
                 {{"Le billet coûte 20 euros.", "coûte", 81, "euros"}, 128, 0},
                 {{"Le billet coûte 20 € par jour.", "coûte", 81, "20"}, 108, 0}},
                "vetos_symbole");
}

// «sur» is also an adjective: the preposition still keeps the group that
// follows it from being an epithet of the noun before («sûr» was retained).
TEST(AnalyseVetos, PrepositionAussiAdjectif) {
  const std::vector<CasLien> cas = {
      {"Un filtre basé sur le célèbre logiciel.", "logiciel", 244, "sur"},
      {"Un filtre basé sur le célèbre logiciel.", "basé", 62, "logiciel"},
  };
  VerifieLiens(cas, "vetos_sur");
}

// verbule analyse --vetos: attachments that a rule's own test accepts and
// that a veto refuses, with the veto (its step in the rule trial) and, for
// the two context vetoes, the step of the veto that refused.
TEST(AnalyseVetos, RefusDesVetosSurDesPhrases) {
  const struct {
    const char* phrase;
    const char* veto;  // "tete", "dependant", "paire"
    int etapeEssai;
    const char* etape;  // the context veto's own step, empty for the pair veto
    const char* tete;
    int relation;
    const char* dependant;
  } cas[] = {
      // «cesse» as dependent: under relation 9 only below «avoir» with its «sans» (249), here not yet attached
      // (the comma keeps the locution «sans cesse» from making the tree at once).
      {"Il a sans cesse, parlé.", "dependant", 3, "14", "a", 9, "cesse"},
      // «cesse» as head takes only its «sans» (249), not the «sans» of relation 244.
      {"Il a sans cesse, parlé.", "tete", 2, "10", "cesse", 244, "sans"},
      // A noun group right after «de» is no subject of the verb.
      {"Le chat de Pierre dort.", "paire", 5, "", "dort", 9, "Pierre"},
  };
  std::vector<std::string> phrases;
  for (const auto& k : cas) phrases.push_back(k.phrase);
  const auto r = AnalysePhrasesEnJson(phrases, "vetos_refus", "--vetos");
  ASSERT_EQ(r.hote.code, 0) << r.hote.sortie;
  ASSERT_EQ(r.segments.size(), phrases.size());
  for (std::size_t i = 0; i < phrases.size(); ++i) {
    const auto& k = cas[i];
    bool trouve = false;
    for (const auto& v : r.segments[i]["vetos"])
      trouve = trouve || (v["veto"] == k.veto && v["etape_essai"] == k.etapeEssai && v["etape"] == k.etape &&
                          v["tete"]["forme"] == k.tete && v["relation"] == k.relation &&
                          v["dependant"]["forme"] == k.dependant);
    EXPECT_TRUE(trouve) << k.phrase << " : " << k.veto << " " << k.etape << " «" << k.tete << "» " << k.relation
                        << " «" << k.dependant << "»\n"
                        << r.segments[i]["vetos"].dump();
  }
}

}  // namespace
