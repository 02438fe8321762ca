// Every scanner on random and mutated UTF-16 texts (unpaired surrogates,
// embedded nulls, any code unit), with a fixed seed: the detector must never
// read out of its text and must list only well-formed forms. Built with the
// sanitisers, an out-of-bounds read fails the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "constantes/codes_composes.h"
#include "formes_speciales_test_commun.h"

using namespace test_formes;

namespace {

// Random, mutated and truncated strings go through the tokeniser and the detector, and each listed
// form is checked against the text and boundaries it came from. One Generateur per test supplies
// characters, boundaries and mode flags, so an added or removed draw changes what all later
// iterations see. Essaie runs a string twice, over the tokeniser's boundaries and then over random
// ones, and passes both results to VerifieFormes. A fatal assertion only leaves the helper it is
// in, so the loops ask HasFatalFailure after their Essaie calls and stop there.
constexpr std::u16string_view kAlphabet =
    u"0123456789001239aeimrsxIVXMCLDEPJ\u00E9\u00E8\u00E0\u00C9\u1D49 .,-/:;'\u2019()[]*@#%$\u20AC+\u00B1"
    u"\u2013\u2014\u2011\u2012\u2015\u22C5\u2212\u2032\u2033\u00B0\u00BD\u2026!?_\\~=&\u00A0\t\n";
// The four surrogate values must stay first: the default case of Mute draws an index from 0 to 3
// to plant one of them.
constexpr char16_t kSpeciaux[] = {0xD800, 0xDBFF, 0xDC00, 0xDFFF, 0xFFFF, 0xFFFE, 0x0000, 0x0301, 0xFEFF};

class Generateur {
 public:
  explicit Generateur(std::uint32_t graine) : alea_(graine) {}

  // Draws 0 to 79 give the alphabet, 80 to 91 a special unit and 92 to 99 any unit from 1 up, so a
  // null comes only from kSpeciaux.
  char16_t Caractere() {
    const int tirage = Entier(0, 99);
    if (tirage < 80) return kAlphabet[static_cast<std::size_t>(Entier(0, static_cast<int>(kAlphabet.size()) - 1))];
    if (tirage < 92) return kSpeciaux[Entier(0, static_cast<int>(std::size(kSpeciaux)) - 1)];
    return static_cast<char16_t>(Entier(1, 0xFFFF));
  }
  std::u16string Texte(int longueurMax) {
    std::u16string t(static_cast<std::size_t>(Entier(0, longueurMax)), u' ');
    for (char16_t& c : t) c = Caractere();
    return t;
  }
  // Applies one to four edits to its own copy. An edit can empty the text, so the later ones must
  // accept a length of 0.
  std::u16string Mute(std::u16string t) {
    for (int n = Entier(1, 4); n > 0; --n) {
      const std::size_t p = t.empty() ? 0 : static_cast<std::size_t>(Entier(0, static_cast<int>(t.size()) - 1));
      switch (Entier(0, 4)) {
        case 0:
          if (!t.empty()) t[p] = Caractere();
          break;
        case 1:
          t.insert(t.begin() + static_cast<std::ptrdiff_t>(std::min(p, t.size())), Caractere());
          break;
        case 2:
          if (!t.empty()) t.erase(p, 1);
          break;
        case 3:
          // Drops unit p and all that follows; p = 0 leaves nothing.
          t.resize(p);
          break;
        default:
          if (!t.empty()) t[p] = kSpeciaux[Entier(0, 3)];
          break;
      }
    }
    return t;
  }
  // Increasing offsets ending with the length; sometimes past it.
  std::vector<std::uint64_t> Frontieres(std::size_t longueur) {
    std::vector<std::uint64_t> f;
    for (std::size_t i = 0; i < longueur; ++i)
      if (Entier(0, 2) == 0) f.push_back(i);
    // The length is always present, which also keeps front() valid below when the text is empty.
    f.push_back(longueur);
    if (Entier(0, 9) == 0) f.push_back(longueur + static_cast<std::uint64_t>(Entier(1, 5)));
    if (Entier(0, 9) == 0) {  // out of order, with a repeat: the detector sorts them
      f.push_back(f.front());
      std::shuffle(f.begin(), f.end(), alea_);
    }
    return f;
  }
  // Both ends are included. The engine's sequence is fixed by the standard but the distribution's
  // is not, so another standard library may build other texts from the same seed.
  int Entier(int a, int b) { return std::uniform_int_distribution<int>(a, b)(alea_); }

 private:
  std::mt19937 alea_;
};

// The boundaries must be sorted, as binary_search requires; Essaie asserts it before each call.
void VerifieFormes(const kdt::ChaineN& texte, const std::vector<std::uint64_t>& frontieres,
                   const std::vector<Forme>& formes) {
  for (const Forme& f : formes) {
    const std::uint64_t fin = f.Debut + f.Longueur;
    ASSERT_GT(f.Longueur, 0u);
    ASSERT_LE(fin, texte.Longueur());
    ASSERT_GE(f.Type, 1u);
    ASSERT_LE(f.Type, 28u);
    ASSERT_TRUE(std::binary_search(frontieres.begin(), frontieres.end(), f.Debut));
    // A form of type 1 may end inside a token, so only its start has to be a boundary.
    if (f.Type != 1) {
      ASSERT_TRUE(std::binary_search(frontieres.begin(), frontieres.end(), fin));
    }
    if (!f.Suffixe.EstVide()) {
      ASSERT_TRUE(texte.SousChaine(f.Debut, f.Longueur).TerminePar(f.Suffixe));
    }
  }
}

void Essaie(Generateur& g, const std::u16string& brut) {
  const kdt::ChaineN texte(brut);
  SCOPED_TRACE(texte.PreteUTF8());
  const bool segment = g.Entier(0, 1), phrase = g.Entier(0, 1);
  const auto jetons = chaineling::JetonisePourFormesSpeciales(texte);
  // back() needs a non-empty list, so the tokeniser must return a boundary even for an empty text.
  ASSERT_EQ(jetons.back(), texte.Longueur());
  ASSERT_TRUE(std::is_sorted(jetons.begin(), jetons.end()));
  VerifieFormes(texte, jetons, DetecteTout(texte, segment, phrase));
  DetecteurFormesSpecialesFR d(texte, g.Frontieres(texte.Longueur()), segment, phrase);
  ASSERT_TRUE(std::is_sorted(d.Frontieres().begin(), d.Frontieres().end()));
  // Checked against the detector's own sorted list, since the one passed in may be shuffled.
  VerifieFormes(texte, d.Frontieres(), *d.DonneFormes());
  // The text tests of the refusal rules take any text.
  DetecteurFormesSpecialesFR::EstOrdinalEnChiffres(texte);
  DetecteurFormesSpecialesFR::IdentificateurChiffresTiretMajuscule(texte);
  DetecteurFormesSpecialesFR::JoursEnOrdreCroissant(texte);
  DetecteurFormesSpecialesFR::EstIntervalleDAnnees(texte);
}

const char* const kGraines[] = {
    "Le 1er mai, 3/4 des 1 000 votants ont pay\u00E9 12,50 \u20AC.",
    "- 1 234,567 89 et - 0,123 4567 ou 1.234.567,89",
    "1) Le XIXe si\u00E8cle, (iv) et [XL] ; MMMMCMXCIX",
    "Du 10-12 au 15, - 3,5 et J.-P. Sartre ; 12.\u2013 ; 5-012 3456x",
    "Le F-16, COVID-19, R2-D2, 3-Pentanone, Paris-2024 et l'A4 !!!! \u2026\u2026..",
    "3 m\u22C5s2\u22C5h-1, 1990-2000-2010, 12:30-13:00, 1 000e, - 1 000e-",
    "*a)* 1.2.3 \u20AC 10, 5 % 1,5@a 45\u00B030\u2032N 14h30 12/10/2024",
};

TEST(FormesSpecialesAleatoire, TextesAleatoires) {
  Generateur g(20261216);
  for (int n = 0; n < 3000; ++n) {
    Essaie(g, g.Texte(n % 10 == 0 ? 200 : 24));
    if (HasFatalFailure()) return;
  }
}

TEST(FormesSpecialesAleatoire, TextesMutes) {
  Generateur g(9);
  for (const char* graine : kGraines) {
    const std::u16string depart = kdt::ChaineN(graine).U16();
    for (int n = 0; n < 600; ++n) {
      // Each round starts again from the intact seed text, so edits do not pile up beyond four.
      Essaie(g, g.Mute(depart));
      if (HasFatalFailure()) return;
    }
    // Every cut of the text, so that each form meets the end of the text.
    for (std::size_t k = 0; k <= depart.size(); ++k) {
      Essaie(g, depart.substr(0, k));
      Essaie(g, depart.substr(k));
      if (HasFatalFailure()) return;
    }
  }
}

TEST(FormesSpecialesAleatoire, CodesComposesBornes) {
  // The counter is wider than 16 bits; a 16-bit one would wrap at 0xFFFF and never end.
  for (unsigned code = 0; code <= 0xFFFF; ++code) {
    // Non-zero start values show that a refused code really has its relation overwritten with 0.
    std::uint16_t relation = 1, classe = 1;
    DecomposeCodeCompose(static_cast<std::uint16_t>(code), relation, classe);
    const bool compose = code >= kPremierCodeCompose && code <= kDernierCodeCompose;
    EXPECT_EQ(relation != 0, compose) << code;
    if (compose) {
      EXPECT_EQ(CalculeCodeCompose(relation, classe), code);
    }
    CalculeCodeCompose(static_cast<std::uint16_t>(code), static_cast<std::uint16_t>(0xFFFF - code));
  }
}

}  // namespace
