#include "analyse/intervalles_echec.h"

#include <algorithm>

#include "analyse/res_analyse_fr.h"
#include "verbule/phrase.h"
#include "verbule/res_analyse.h"

void EtatIntervalles::SignaleIntervalle(int genre) {
  if (debut >= fin) return;
  if (genre == 0 && phrase_) {
    const int d = std::max(debutSegment_, debut - 5), f = std::min(fin + 5, finSegment_);
    if (phrase_->DonneTexte(d, f).Contient(kdt::ChaineN(","))) genre = 1;
  }
  sortie_.push_back({debut, fin, genre});
}

void EtatIntervalles::Propose(int s, int e, bool garde) {
  if (s >= e) return;
  if (!APendant()) {
    if (garde) {
      ++trouves;
      debut = s;
      fin = e;
    }
    return;
  }
  if (fin >= s && debut < e && ouvert == 1) {
    if (garde) {
      fin = e;
    } else {
      --trouves;
      debut = fin = 0;
    }
    return;
  }
  ++trouves;
  if (trouves > 1) return;
  if (!garde) {
    --trouves;
    return;
  }
  SignaleIntervalle(0);
  debut = s;
  fin = e;
}

void EtatIntervalles::Termine() {
  if (trouves != 0 && fin != 0 && debut < fin) SignaleIntervalle(0);
}

std::vector<bool> MarqueGroupesJointures(const std::vector<bool>& teteJointure) {
  std::vector<bool> groupe(teteJointure.size(), false);
  std::vector<std::size_t> indices;
  for (std::size_t i = 0; i < teteJointure.size(); ++i) {
    if (!teteJointure[i]) continue;
    if (!indices.empty() && i - indices.back() > 2) indices.clear();
    indices.push_back(i);
    if (indices.size() >= 3) groupe[i] = true;
    if (indices.size() == 3)
      for (std::size_t k : indices) groupe[k] = true;
  }
  return groupe;
}

void AjouteBornesEchec(ResAnalyseImpl& resultat, GraPhrase& graphe, const std::vector<IntervalleEchec>& intervalles) {
  for (const IntervalleEchec& i : intervalles) {
    auto* borne = resultat.Cree<BornePrismeMsg>(i.premier, i.fin, IdPrisme{}, kOptionBorneEchec);
    borne->PrendsMsg(MessageIntervalleEchec(i.genre));
    graphe.Bornes().push_back(borne);
  }
}
