// The framework's correction request: sentences, offsets of findings in the
// paragraph, the parser's bound, and several paragraphs on several threads.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "verbule/requete_correction.h"

namespace {

// DecoupeEnPhrases yields a start and an end offset per sentence, while SousChaine takes a start
// and a length, hence f - d. The blanks between two sentences belong to neither range, so the
// expected texts of the table have no outer spaces.
std::vector<std::string> Phrases(const std::string& texte) {
  kdt::ChaineN t(texte);
  std::vector<std::string> sortie;
  for (auto [d, f] : DecoupeEnPhrases(t))
    sortie.push_back(t.SousChaine(static_cast<std::size_t>(d), static_cast<std::size_t>(f - d)).PreteUTF8());
  return sortie;
}

// The rows work as pairs of near cases. A full stop cuts even before a small letter ("parti. je
// reste"), but three dots do not ("hésite... puis"). Without a space, "demain.Tu" is cut, while
// "site.Fr", "U.S.A.Bien" and "2000.Puis" stay whole. "env. 3" holds together where "vu 3. 4 sont"
// is cut. A new rule in the splitter should come with both sides of its limit here.
TEST(DecoupeEnPhrases, Table) {
  struct Cas {
    const char* texte;
    std::vector<std::string> phrases;
  } cas[] = {
      {"", {}},
      {"   ", {}},
      {"Il pleut.", {"Il pleut."}},
      {"Il pleut. Il vente !  Viens-tu ?", {"Il pleut.", "Il vente !", "Viens-tu ?"}},
      {"Il dit « non. » Puis il part.", {"Il dit « non. »", "Puis il part."}},
      {"Il hésite... puis il part.", {"Il hésite... puis il part."}},
      {"M. Dupont et Mme. Durand viennent. J. Martin aussi.",
       {"M. Dupont et Mme. Durand viennent.", "J. Martin aussi."}},
      {"Le fichier a.txt est là. Fin", {"Le fichier a.txt est là.", "Fin"}},
      {"Pas de point final", {"Pas de point final"}},
      {"Quoi ?! Déjà… Oui.", {"Quoi ?!", "Déjà…", "Oui."}},
      {"Je viens demain.Tu seras là ?", {"Je viens demain.", "Tu seras là ?"}},
      {"Oui ?Non !Peut-être.", {"Oui ?", "Non !", "Peut-être."}},
      {"Voir www.site.Fr et Mme.Durand ou J.Martin.", {"Voir www.site.Fr et Mme.Durand ou J.Martin."}},
      {"Le sigle U.S.A.Bien, l'an 2000.Puis", {"Le sigle U.S.A.Bien, l'an 2000.Puis"}},
      {"Il l'a vu.Elle aussi.", {"Il l'a vu.", "Elle aussi."}},
      {"Merci pour tout.À bientôt !", {"Merci pour tout.", "À bientôt !"}},
      {"Il pleut.Y a-t-il un parapluie ?", {"Il pleut.", "Y a-t-il un parapluie ?"}},
      {"La classe de J.A Martin.", {"La classe de J.A Martin."}},
      {"Le plan B.A et le reste.", {"Le plan B.A et le reste."}},
      {"Il est parti. je reste. dpkg le configure.", {"Il est parti.", "je reste.", "dpkg le configure."}},
      {"Des poires, etc. et des pommes, p. ex. la reinette, c.-à-d. la grise, cf. la fig. ci-dessous.",
       {"Des poires, etc. et des pommes, p. ex. la reinette, c.-à-d. la grise, cf. la fig. ci-dessous."}},
      {"Appuyez sur . puis nommé .. tandis que rien.) puis voilà… je crois",
       {"Appuyez sur . puis nommé .. tandis que rien.) puis voilà… je crois"}},
      {"Il habite à env. 3 km. Env. 20 sont venus, voir fig. 2 et chap. 4. Il en a vu 3. 4 sont partis.",
       {"Il habite à env. 3 km.", "Env. 20 sont venus, voir fig. 2 et chap. 4.", "Il en a vu 3.", "4 sont partis."}},
      {"P.-S. : merci. N.B. : rien ; etc. , fin. Oui ! : non. Soit a. := b.",
       {"P.-S. : merci.", "N.B. : rien ; etc. , fin.", "Oui ! : non.", "Soit a.", ":= b."}},
  };
  for (const Cas& c : cas) EXPECT_EQ(Phrases(c.texte), c.phrases) << c.texte;
}

// A parser that raises one finding on every token whose text is in `cibles`,
// and counts the segments it was given.
class AnalyseurFactice : public AnalyseurAbs {
 public:
  explicit AnalyseurFactice(std::vector<std::u16string> cibles) : cibles_(std::move(cibles)) {}
  // Walks the tokens of the segment, end excluded, and gives each one exactly one display in the
  // graph: a plain one, or one carrying the error. The result leaves as a raw pointer through
  // release(), so the caller owns it from then on.
  ResAnalyseSegment* Analyse(CtrlCorr* ctrl, Segment* segment) override {
    ++segments;
    // Measures the whole phrase handed over, not just the segment's range, so that the bound test
    // sees an overlong phrase even if its segment were short.
    maxJetons = std::max(maxJetons, segment->DonnePhrase()->NbJetons());
    auto r = std::make_unique<Resultat>(segment, ctrl);
    GraPhrase* g = r->Cree<GraPhrase>(segment->DonneDebut(), segment->DonneFin());
    for (int j = segment->DonneDebut(); j < segment->DonneFin(); ++j) {
      const std::u16string& t = segment->DonnePhrase()->Jeton(j).texte.U16();
      // The token's text must equal a target exactly. "pome, " in the long paragraph still matches
      // because the comma is a token of its own.
      if (std::find(cibles_.begin(), cibles_.end(), t) == cibles_.end()) {
        g->MetsAffiche(j, r->Cree<Affiche>());
        continue;
      }
      auto* a = r->Cree<AfficheErr>();
      auto* e = r->Cree<ErreurAffichee>();
      e->info = r->Cree<ErrInfoImpl>(std::uint16_t{7}, std::uint16_t{2}, "faute", IdArticle{}, IdReglage());
      // Both ranges are the half-open j to j + 1, so a detection covers one token and its text can
      // be compared with the target word.
      e->EtendsSuggestion(j, j + 1, j, j + 1, segment->DonnePhrase(), nullptr);
      a->MetsErreurs({e});
      g->MetsAffiche(j, a);
    }
    // DonneGraPhraseRetenue returns null until this assignment, so it has to come before the
    // result is handed out.
    r->graphe = g;
    return r.release();
  }
  int segments = 0;
  int maxJetons = 0;

 private:
  struct Resultat : ResAnalyseImpl {
    using ResAnalyseImpl::ResAnalyseImpl;
    const GraPhrase* DonneGraPhraseRetenue() const override { return graphe; }
    const GraPhrase* graphe = nullptr;
  };
  std::vector<std::u16string> cibles_;
};

// Cuts the paragraph itself at the offsets found. An offset counted from the sentence, or in
// another unit than the paragraph's, therefore shows up as a wrong word.
std::vector<std::string> TextesDetectes(const kdt::ChaineN& paragraphe, const ParagrapheCorrige& p) {
  std::vector<std::string> textes;
  for (const DetectionParagraphe& d : p.detections)
    textes.push_back(paragraphe.SousChaine(static_cast<std::size_t>(d.debut), static_cast<std::size_t>(d.fin - d.debut))
                         .PreteUTF8());
  return textes;
}

// The quoted passages of two tokens or more at the segment's outer level
// become undecided children between quotation marks; a quoted word, a nested
// passage and a mark without partner do not.
TEST(RequeteCorrection, SousSegmentsCites) {
  struct Cas {
    const char* phrase;
    std::vector<std::string> enfants;
  };
  const Cas cas[] = {
      {"Il dit : « Je viens demain. »", {"Je viens demain."}},
      {"« Oui, bien sûr », dit-il, « et non ».", {"Oui, bien sûr", "et non"}},
      {"Il a dit \"je viens\" hier.", {"je viens"}},
      {"Le mot « enfant » est court.", {}},
      {"« Il a dit « non » et « oui » »", {"Il a dit « non » et « oui »"}},
      {"Il dit « je viens demain.", {}},
  };
  for (const Cas& c : cas) {
    auto phrase = PhraseImpl::Jetonise(kdt::ChaineN(c.phrase));
    Segment segment(phrase.get(), 0, phrase->NbJetons());
    // Declared after the phrase and the segment, so the children are destroyed first, while the
    // parent they point to still exists.
    std::vector<std::unique_ptr<Segment>> enfants;
    AjouteSousSegmentsCites(segment, enfants);
    std::vector<std::string> textes;
    for (const auto& e : enfants) {
      // The child's range leaves out the quotation marks: « Je viens demain. » gives "Je viens
      // demain." with its full stop.
      textes.push_back(phrase->DonneTexte(e->DonneDebut(), e->DonneFin()).PreteUTF8());
      EXPECT_TRUE(e->EstEntreGuillemets()) << c.phrase;
      EXPECT_EQ(e->DonneEtatDecision(), 2) << c.phrase;
      EXPECT_EQ(e->DonneParent(), &segment) << c.phrase;
    }
    EXPECT_EQ(textes, c.enfants) << c.phrase;
    // Each child is recorded twice, in the owning list and among the segment's active
    // sub-segments, and the two counts must agree.
    EXPECT_EQ(segment.DonneSousSegmentsActifs().size(), enfants.size()) << c.phrase;
  }
}

TEST(RequeteCorrection, OffsetsDansLeParagraphe) {
  // Characters outside the BMP before the findings shift UTF-16 offsets.
  const kdt::ChaineN paragraphe("😀 Le 𝄞 chat dort.  Une pome 🎉 tombe ! Fin pome");
  AnalyseurFactice analyseur({u"pome", u"chat"});
  CtrlCorr ctrl;
  RequeteCorrection requete(analyseur, &ctrl);
  const ParagrapheCorrige p = requete.Corrige(paragraphe);
  EXPECT_EQ(p.nbPhrases, 3);
  EXPECT_EQ(analyseur.segments, 3);
  // The first emoji and the clef take two UTF-16 units each, so "chat" starts at 9; counted in
  // characters it would be 7, and the text cut out would be wrong.
  EXPECT_EQ(TextesDetectes(paragraphe, p), (std::vector<std::string>{"chat", "pome", "pome"}));
  for (const DetectionParagraphe& d : p.detections) EXPECT_EQ(d.info->DonneTypeErreur(), 7);
}

TEST(RequeteCorrection, PhraseAuDelaDeLaBorneCoupee) {
  std::string long_;
  // Every 700th word is a target. The five detections expected below hold only while 2 *
  // kMaxJetonsSegment + 10 lies between 3500 and 4199, that is for a bound from 1745 to 2094;
  // another bound needs another count.
  for (int i = 0; i < 2 * kMaxJetonsSegment + 10; ++i) long_ += i % 700 == 699 ? "pome, " : "mot ";
  const kdt::ChaineN paragraphe(long_ + "fin.");
  AnalyseurFactice analyseur({u"pome"});
  CtrlCorr ctrl;
  const ParagrapheCorrige p = RequeteCorrection(analyseur, &ctrl).Corrige(paragraphe);
  EXPECT_LE(analyseur.maxJetons, kMaxJetonsSegment);
  // There is one sentence, but its words alone exceed twice the bound, so three parts are needed,
  // and nbPhrases counts the parts.
  EXPECT_EQ(p.nbPhrases, 3);
  // One remark covers the whole cut sentence, not one for each part.
  ASSERT_EQ(p.remarques.size(), 1u);
  EXPECT_NE(p.remarques[0].find("coupée en 3 parties"), std::string::npos) << p.remarques[0];
  const auto textes = TextesDetectes(paragraphe, p);
  EXPECT_EQ(textes.size(), 5u);
  for (const auto& t : textes) EXPECT_EQ(t, "pome");
}

TEST(RequeteCorrection, ParagraphesSurPlusieursFilsDansLOrdre) {
  std::vector<kdt::ChaineN> paragraphes;
  for (int i = 0; i < 60; ++i)
    paragraphes.emplace_back(std::string(i % 5 == 0 ? "" : "Une pome ici.") + (i % 3 ? " Et une pome là." : ""));
  // Runs the whole correction on the given number of threads and notes each delivery as one line.
  // The lines are appended without a lock, so the test relies on deliveries coming one at a time,
  // and comparing the lists also checks their order.
  auto resume = [&](int fils) {
    std::vector<std::string> lignes;
    // The factory builds a new parser at each call, which keeps the plain int counters of
    // AnalyseurFactice from being shared between threads.
    CorrigeParagraphes(
        paragraphes.size(), [&](std::size_t i) { return paragraphes[i]; }, fils,
        [] { return std::make_unique<AnalyseurFactice>(std::vector<std::u16string>{u"pome"}); },
        [&](std::size_t i, ParagrapheCorrige& p) {
          // The index leads the line, so even a paragraph without findings leaves a trace: number
          // 0 is empty text and gives "0:".
          std::string l = std::to_string(i) + ":";
          for (const auto& d : p.detections) l += " " + std::to_string(d.debut) + "-" + std::to_string(d.fin);
          lignes.push_back(l);
        });
    return lignes;
  };
  const auto un = resume(1);
  ASSERT_EQ(un.size(), paragraphes.size());
  EXPECT_EQ(un[0], "0:");
  // "Une pome ici." fills 0 to 13, and the second sentence follows after a space at 14, which puts
  // its "pome" at 21 to 25.
  EXPECT_EQ(un[1], "1: 4-8 21-25");
  EXPECT_EQ(resume(4), un);
  EXPECT_EQ(resume(8), un);
}

// A factory that returns null must not lose paragraphs: all three still reach the receiver,
// without detections, and they bring three remarks in total.
TEST(RequeteCorrection, SansAnalyseurLesParagraphesSontLivresAvecUneRemarque) {
  std::vector<std::string> remarques;
  CorrigeParagraphes(
      3, [](std::size_t) { return kdt::ChaineN("Une phrase."); }, 2, [] { return std::unique_ptr<AnalyseurAbs>(); },
      [&](std::size_t, ParagrapheCorrige& p) {
        EXPECT_TRUE(p.detections.empty());
        remarques.insert(remarques.end(), p.remarques.begin(), p.remarques.end());
      });
  EXPECT_EQ(remarques.size(), 3u);
}

}  // namespace
