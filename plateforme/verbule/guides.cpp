#include "verbule/guides.h"

#include <mutex>

namespace {
std::mutex mutexArticles;
kdt::UniChemin repertoireArticles;
}  // namespace

void ArborescenceGuide::MonteRepertoireArticles(const kdt::UniChemin& base) {
  std::lock_guard<std::mutex> verrou(mutexArticles);
  repertoireArticles = base;
}

kdt::UniChemin ArborescenceGuide::RepertoireArticles() {
  std::lock_guard<std::mutex> verrou(mutexArticles);
  return repertoireArticles;
}

RechercheGuidesPropositions::RechercheGuidesPropositions(int langue, const EmplacementFichiers* emplacement,
                                                         kdt::UniChemin automate)
    : langue_(langue), emplacement_(emplacement), automate_(std::move(automate)) {}
