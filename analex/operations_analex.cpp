/*
 * Compares dictionary attribute values structurally, orders two kinds of result tables over an
 * index range, and classifies texts and single characters by their letters and signs.
 * EgaliteValeursAttribut and EgaliteListeValeurs call each other, so a value that holds a list is
 * compared down to its deepest entry, and DiffereAttributs builds on them. Both sorts cut the end
 * of the range to the table's size, compute each key once into a side list, sort that list and
 * write it back, leaving elements outside the range where they were.
 */
#include "analex/operations_analex.h"

#include <string_view>

#include <algorithm>

#include "analex/analex.h"
#include "dico/recherche/dico_grimoire.h"
#include "mots/mot.h"
#include "verbule/differences_chaines.h"

bool EgaliteValeursAttribut(const ValeurTrait& a, const ValeurTrait& b) {
  if (a.Genre() != b.Genre()) return false;
  switch (a.Genre()) {
    case ValeurTrait::kVide:
      return true;
    case ValeurTrait::kEntier:
      return a.ValeurEntiere() == b.ValeurEntiere();
    case ValeurTrait::kTexte:
      return a.ValeurTexte() == b.ValeurTexte();
    case ValeurTrait::kListe:
      return EgaliteListeValeurs(a.Entrees(), b.Entrees());
  }
  return false;
}

namespace {
bool ClesEgales(const ValeurTrait::Entree& a, const ValeurTrait::Entree& b) {
  if (a.typeCle != b.typeCle) return false;
  // Just the fields that belong to the key's kind are compared, so with kEntier two keys of equal
  // number are equal even if their texts differ.
  switch (a.typeCle) {
    case ValeurTrait::Entree::kAucune:
      return true;
    case ValeurTrait::Entree::kEntier:
      return a.entier == b.entier;
    case ValeurTrait::Entree::kEntierEtTexte:
      return a.entier == b.entier && a.texte == b.texte;
    case ValeurTrait::Entree::kTexte:
      return a.texte == b.texte;
    case ValeurTrait::Entree::kCode:
      return a.code1 == b.code1;
    case ValeurTrait::Entree::kDeuxCodes:
      return a.code1 == b.code1 && a.code2 == b.code2;
  }
  return false;
}
}  // namespace

bool EgaliteListeValeurs(const std::vector<ValeurTrait::Entree>& a, const std::vector<ValeurTrait::Entree>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!ClesEgales(a[i], b[i]) || !EgaliteValeursAttribut(a[i].valeur, b[i].valeur)) return false;
  return true;
}

bool DiffereAttributs(const rdico::ListeAttributs& a, const rdico::ListeAttributs& b) {
  if (a.size() != b.size()) return true;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].Code != b[i].Code || !EgaliteValeursAttribut(a[i].Valeur, b[i].Valeur)) return true;
  return false;
}

bool EstToutEnCapitales(const kdt::ChaineN& t) {
  // Stays false until a capital is met, so an empty text or «123» is not in capitals, while «A4»
  // is: digits and signs neither qualify nor disqualify a text.
  bool lettre = false;
  for (char16_t c : t.U16()) {
    if (kdt::UniCaractere::EstMinuscule(c)) return false;
    lettre |= kdt::UniCaractere::EstMajuscule(c);
  }
  return lettre;
}

int DistanceEdition(const kdt::ChaineN& a, const kdt::ChaineN& b) {
  return chaineling::DistanceEdition(a, b, nullptr, true);
}

void TrieResultatsParDistance(std::vector<std::shared_ptr<rdico::InfoFormeDicoFrancais>>& resultats,
                              std::size_t premier, std::size_t fin, const kdt::ChaineN& texte) {
  // An end beyond the table is cut to its size: with 5 results, a call for [2, 9) sorts indices 2,
  // 3 and 4. An empty range leaves the table untouched.
  fin = std::min(fin, resultats.size());
  if (premier >= fin) return;
  std::vector<std::pair<int, std::shared_ptr<rdico::InfoFormeDicoFrancais>>> cles;
  for (std::size_t i = premier; i < fin; ++i)
    cles.emplace_back(DistanceEdition(texte, resultats[i]->Forme), resultats[i]);
  std::sort(cles.begin(), cles.end(), [](const auto& x, const auto& y) {
    if (x.first != y.first) return x.first < y.first;
    return x.second->Forme < y.second->Forme;
  });
  for (std::size_t i = premier; i < fin; ++i) resultats[i] = std::move(cles[i - premier].second);
}

void TrieCandidatsParScore(std::vector<CandidatRespelling>& candidats, std::size_t premier, std::size_t fin) {
  fin = std::min(fin, candidats.size());
  if (premier >= fin) return;
  struct Cle {
    double score;
    int frequence;
    CandidatRespelling candidat;
  };
  // Sorted in this thread's buffer, which keeps its room from call to call.
  thread_local std::vector<Cle> cles;
  // The buffer outlives the call, so the previous keys must go first: the write-back below counts
  // its indices from 0.
  cles.clear();
  cles.reserve(fin - premier);
  for (std::size_t i = premier; i < fin; ++i)
    cles.push_back({ScoreCandidatAjuste(candidats[i]), candidats[i].lecture->DonneFrequence(true), candidats[i]});
  std::sort(cles.begin(), cles.end(), [](const Cle& x, const Cle& y) {
    if (x.score != y.score) return x.score > y.score;
    return x.frequence > y.frequence;
  });
  for (std::size_t i = premier; i < fin; ++i) candidats[i] = cles[i - premier].candidat;
}

void LibereSingletonsTexte() {
  // The framework stand-in has no HTML-entity table: the main dictionary's
  // shared header only.
  DicoGrimoire::LibereDicoGrimoire();
}

bool EstPonctuation(char16_t c) {
  // The ASCII ranges also take in signs such as «+», «$» and «~». The underscore lies between «[»
  // and «`», hence its separate exclusion.
  if (c < 0x80)
    return c != u'_' && ((c >= u'!' && c <= u'/') || (c >= u':' && c <= u'@') || (c >= u'[' && c <= u'`') ||
                         (c >= u'{' && c <= u'~'));
  return std::u16string_view(u"¡«·»¿").find(c) != std::u16string_view::npos || (c >= 0x2010 && c <= 0x2027) ||
         (c >= 0x2030 && c <= 0x205E) || (c >= 0x3000 && c <= 0x303F);
}
