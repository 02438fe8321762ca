/*
 * Builds the French guide tree on first request and answers the questions that depend on French
 * articles and guides. The word filter compares the word with a few fixed spellings, then looks
 * the article up in short lists. The guide tests climb from an article to its main guide and
 * compare names, not node addresses.
 */
#include "guides/arborescence_guide_fr.h"

#include "constantes/articles_guides.h"
#include "guides/noeuds_guide_fr.h"
#include "kdt/operations.h"

namespace {

// The words that the article filter compares, held for the module's life.
const kdt::ChaineN kMotDe(u"de"), kMotD(u"d"), kMotLangue(u"langue"), kMotLa(u"la"), kMotLaAccent(u"l\u00e0"),
    kMotLe(u"le"), kMotLes(u"les");

bool EstParmi(int article, std::initializer_list<int> articles) {
  for (int a : articles)
    if (a == article) return true;
  return false;
}

// Whether the article's main guide has the name of `guide`.
bool EstDansGuide(const ArborescenceGuideImpl& arbre, const NoeudGuide* principal, const NoeudGuide& guide) {
  return principal && arbre.DonneNomGuide(principal->DonneNoArticle()) == guide.DonneNom();
}

// The first function creates the tree and the second releases it; the pointer is reset so that no
// deleted tree stays reachable.
kdt::VariableParesseuse<ArborescenceGuideImpl*> VariableArborescenceGuide(
    [] { return static_cast<ArborescenceGuideImpl*>(new ArborescenceGuideFR()); },
    [](ArborescenceGuideImpl*& arbre) {
      delete arbre;
      arbre = nullptr;
    });

}  // namespace

ArborescenceGuideFR::ArborescenceGuideFR() : ArborescenceGuideImpl(NoeudsGuideFR, kNbNoeudsGuideFR) {}

int ArborescenceGuideFR::DonneNoArticleInexistant(eLangue langue) const {
  return langue == eLangueAnglais ? guides::G_Nonexistent : guides::G_Inexistant;
}

bool ArborescenceGuideFR::FiltreArticlePourMot(int article, kdt::UniChaine mot, int sorte) const {
  using namespace guides;
  // The order of the tests matters: "de" and "d" are settled before the kind is read, so kind 4
  // changes nothing for them.
  if (mot == kMotDe) return false;
  if (mot == kMotD) return EstParmi(article, {G_Haplologie, G_Contraction, M_Det, G_ADeEnEtRepet, G_DetDeAccord});
  if (mot == kMotLangue) return sorte != 4;
  const bool la = mot == kMotLa || mot == kMotLaAccent;
  // Any word outside the le, la, là, les family leaves here with its article kept.
  if (!la && mot != kMotLe && mot != kMotLes) return true;
  if (sorte == 4) return false;
  // These articles suit all four spellings; the lines below add those proper to one of them.
  if (EstParmi(article, {G_Contraction, M_Det, M_Pronom, G_OrdreDesClitiques, G_DetCoord})) return true;
  if (la) return EstParmi(article, {G_LaEtLAApostrophe, G_LaEtLa, G_LeOuLaDansLePlusAdj, G_DefParticuleAdv});
  // For example, outside kind 4, G_LeOuLaDansLePlusAdj is kept for "le" here and for "la" just
  // above, but refused for "les".
  return mot == kMotLe && article == G_LeOuLaDansLePlusAdj;
}

bool ArborescenceGuideFR::EstPointDeLangue(int article) const {
  // An article without a main guide gives false, since EstDansGuide accepts a null node.
  return EstDansGuide(*this, DonneGuidePrincipal(article), GuidePointsDeLangue());
}

bool ArborescenceGuideFR::EstArticleAbrevHistoireOuPhonetique(int article) const {
  using namespace guides;
  // The listed articles are accepted whatever their guide, before the tree is searched.
  if (EstParmi(article, {G_FormationDesAbrev, G_AbrevDansAdresse, M_AbrevPlumeral, G_AbrevJuridiques, G_AbrevCourantes,
                         G_AbrevDates}))
    return true;
  const NoeudGuide* principal = DonneGuidePrincipal(article);
  return EstDansGuide(*this, principal, GuideHistorique()) || EstDansGuide(*this, principal, GuidePhonetique());
}

ArborescenceGuideImpl* DonneArborescenceGuideFR() { return VariableArborescenceGuide.Donne(); }
