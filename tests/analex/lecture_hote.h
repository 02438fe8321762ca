// The readings of a text as «verbule analex --json» gives them on the built
// dictionary: tokens, then per reading its span, category, form, lemma,
// inflections, state, percentage, detections and proposing rule.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "commun/chemins_test.h"
#include "outils/lance_hote.h"

// Lis fills the members from debut to detections by position, so their order must match its braced
// initialiser. The span is half-open, in token indexes: [3, 8) holds tokens 3 to 7.
struct Lu {
  int debut = 0, fin = 0, categorie = 0;
  std::string forme, lemme, flexions;
  std::vector<std::string> detections;
  int regle = -1;  // the word-sequence rule that proposed it
  int origine = 0;
  int etat = 0, pourcentage = 128;
};

struct Texte {
  std::vector<std::string> jetons;
  std::vector<Lu> lectures;
  // The readings starting at token i.
  std::vector<Lu> A(int i) const {
    std::vector<Lu> r;
    for (const Lu& l : lectures)
      if (l.debut == i) r.push_back(l);
    return r;
  }
  // The active ones (state 0).
  std::vector<Lu> ActivesA(int i) const {
    std::vector<Lu> r;
    for (const Lu& l : lectures)
      if (l.debut == i && l.etat == 0) r.push_back(l);
    return r;
  }
  // Set-aside readings count too, since the state is not looked at.
  bool Couvert(int i) const {
    for (const Lu& l : lectures)
      if (l.debut <= i && i < l.fin) return true;
    return false;
  }
};

// Quotes text as one shell argument: a single quote closes the string, adds an escaped quote and
// reopens it, so «l'a» becomes 'l'\''a'.
inline std::string Guillemets(const std::string& t) {
  std::string r = "'";
  for (char c : t) r += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return r + "'";
}

inline Texte Lis(const std::string& texte) {
  const std::string sortie =
      LanceHote(std::string("--donnees '") + kDonneesConstruites + "' analex --json " + Guillemets(texte), false)
          .sortie;
  Texte t;
  // With exceptions off, output that is not JSON gives a discarded value and so an empty Texte;
  // callers detect that by checking that jetons is not empty.
  const nlohmann::json j = nlohmann::json::parse(sortie, nullptr, false);
  if (j.is_discarded()) return t;
  for (const auto& x : j["jetons"]) t.jetons.push_back(x["texte"]);
  for (const auto& p : j["positions"])
    for (const auto& l : p["lectures"]) {
      // Keys read with [] must be present, because the JSON object is const here and cannot gain a
      // missing one.
      Lu u{l["debut"], l["fin"], l["categorie"], l["forme"], l["lemme"], l["flexions"], {}};
      for (const auto& d : l["detections"]) u.detections.push_back(d.at("nom"));
      // These keys may be absent; the fallbacks repeat the defaults in Lu.
      u.regle = l.value("regle", -1);
      u.origine = l.value("origine", 0);
      u.etat = l.value("etat", 0);
      u.pourcentage = l.value("pourcentage", 128);
      t.lectures.push_back(u);
    }
  return t;
}

inline bool Existe(const std::vector<Lu>& l, const std::function<bool(const Lu&)>& p) {
  for (const Lu& x : l)
    if (p(x)) return true;
  return false;
}

inline std::string Decrit(const std::vector<Lu>& l) {
  std::string s;
  for (const Lu& x : l)
    s += "[" + std::to_string(x.debut) + "," + std::to_string(x.fin) + ") " + x.forme + " " +
         std::to_string(x.categorie) + " «" + x.lemme + "» " + x.flexions + " état " + std::to_string(x.etat) +
         " poids " + std::to_string(x.pourcentage) + "\n";
  return s;
}

// An empty lemma accepts every lemma of the category. Arguments are captured by copy, so the
// predicate can outlive them.
inline auto Categorie(int c, const std::string& lemme = "") {
  return [=](const Lu& l) { return l.categorie == c && (lemme.empty() || l.lemme == lemme); };
}
inline auto Lemme(const std::string& lemme) {
  return [=](const Lu& l) { return l.lemme == lemme; };
}
