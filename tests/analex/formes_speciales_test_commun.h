// Helpers of the special-form tests: run the detector (or some of its passes)
// on a UTF-8 text and render the forms found.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analex/formes_speciales_fr.h"
#include "kdt/chaine.h"

namespace test_formes {

using Forme = DetecteurFormesSpeciales::_typForme;

inline std::vector<Forme> Detecte(const kdt::ChaineN& texte, const std::vector<int>& passes, bool debutSegment = true,
                                  bool debutPhrase = true) {
  DetecteurFormesSpecialesFR d(texte, chaineling::JetonisePourFormesSpeciales(texte), debutSegment, debutPhrase,
                               passes);
  return *d.DonneFormes();
}

inline std::vector<Forme> DetecteAvec(const kdt::ChaineN& texte, std::vector<std::uint64_t> frontieres,
                                      const std::vector<int>& passes) {
  DetecteurFormesSpecialesFR d(texte, std::move(frontieres), true, true, passes);
  return *d.DonneFormes();
}

// A case of a scanner's table: the text, the pass that runs alone, and the
// forms expected at `debut` (see FormesA).
struct Cas {
  const char* texte;
  int passe;
  const char* attendu;
  std::uint64_t debut = 0;
};

inline std::vector<Forme> DetecteTout(const kdt::ChaineN& texte, bool debutSegment = true, bool debutPhrase = true) {
  DetecteurFormesSpecialesFR d(texte, chaineling::JetonisePourFormesSpeciales(texte), debutSegment, debutPhrase);
  return *d.DonneFormes();
}

inline std::string TexteDe(const kdt::ChaineN& texte, const Forme& f) {
  return texte.SousChaine(f.Debut, f.Longueur).PreteUTF8();
}

// The texts of the forms that start at `debut`, joined by " | "; "" when none.
inline std::string FormesA(const kdt::ChaineN& texte, const std::vector<Forme>& formes, std::uint64_t debut = 0) {
  std::string r;
  for (const Forme& f : formes) {
    if (f.Debut != debut) continue;
    if (!r.empty()) r += " | ";
    r += TexteDe(texte, f);
  }
  return r;
}

// Every form as "start+length:kind«text»", in list order.
inline std::string Decrit(const kdt::ChaineN& texte, const std::vector<Forme>& formes) {
  std::string r;
  for (const Forme& f : formes) {
    if (!r.empty()) r += " ";
    r += std::to_string(f.Debut) + "+" + std::to_string(f.Longueur) + ":" + std::to_string(f.Type) + "«" +
         TexteDe(texte, f) + "»";
  }
  return r;
}

// Runs each case alone and compares what its pass finds at `debut`.
inline void VerifieCas(const std::vector<Cas>& cas) {
  for (const Cas& c : cas) {
    const kdt::ChaineN texte(c.texte);
    EXPECT_EQ(FormesA(texte, Detecte(texte, {c.passe}), c.debut), c.attendu)
        << "«" << c.texte << "», passe " << c.passe << " (" << DetecteurFormesSpecialesFR::NomPasse(c.passe) << ")";
  }
}

}  // namespace test_formes
