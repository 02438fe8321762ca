/*
 * Supplies the language-neutral steps of a dictionary search: reading options, merging inflection
 * lists, folding and restoring letter case, comparing and splitting text. Options reach the search
 * through the table slots that their names carry, or through a text look-up that finds the same
 * slot. A text is lower-cased while its case pattern is noted as a small code, and that code later
 * gives a found form the same pattern. The functions keep no state between calls.
 */
#include "verbule/recherche_dico.h"

#include "verbule/code_casse.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <tuple>
#include <iterator>
#include <vector>

namespace rdico {

bool ListeNosFlexionsContient(const ListeFlexions& liste, std::uint8_t noFlexion) {
  for (const auto& f : liste) {
    // The end mark is tested before the number, so asking for 255 itself answers false.
    if (f.NoFlexion == 255) return false;
    if (f.NoFlexion == noFlexion) return true;
  }
  return false;
}

// On a shared inflection number the record already in `liste` wins, and the other's Regions and
// Groupe are not merged in. Numbers 7, 3 joined with 3, 5 gather as 7, 3, 5 and come out as 3, 5,
// 7.
void AjouteUniqueEtTrieListeNosFlexions(ListeFlexions& liste, const ListeFlexions& autres) {
  // Both lists end at their first 255: at most twice a list's length, on the
  // stack, sorted in place by insertion (stable, as the lists are short).
  std::array<typFlexionRegion, 2 * std::tuple_size_v<ListeFlexions>> tous;
  std::size_t n = 0;
  for (const auto& f : liste) {
    if (f.NoFlexion == 255) break;
    tous[n++] = f;
  }
  for (const auto& f : autres) {
    if (f.NoFlexion == 255) break;
    if (std::none_of(tous.begin(), tous.begin() + static_cast<std::ptrdiff_t>(n),
                     [&](const typFlexionRegion& x) { return x.NoFlexion == f.NoFlexion; }))
      tous[n++] = f;
  }
  for (std::size_t i = 1; i < n; ++i) {
    const typFlexionRegion f = tous[i];
    std::size_t j = i;
    for (; j > 0 && f.NoFlexion < tous[j - 1].NoFlexion; --j) tous[j] = tous[j - 1];
    tous[j] = f;
  }
  // Blank records carry 255, so clearing first ends a short result properly. Ten or more records
  // leave no end mark, and the cut falls after sorting: of twelve, the two highest numbers go.
  liste.fill(typFlexionRegion{});
  for (std::size_t i = 0; i < n && i < liste.size(); ++i) liste[i] = tous[i];
}

int IndiceOptionRecherche(const kdt::ChaineN& nom) {
  // Holds addresses rather than copies, so the table does not depend on the names having been
  // constructed first.
  static const NomOptionRecherche* const kConnues[] = {
      &AnalyseLexicale,
      &AvecRecuperation,
      &MaxMotsATrouver,
      &MaxErreurRecuperation,
      &MotEntier,
      &NePasDeMinusculiseSelonVedette,
      &InclurePlusieursFormesParMot,
      &RechercheALaFrappe,
      &NePasInclureFormesSpeciales,
      &MalgrayCasse,
      &MalgrayAccent,
      &TypeDico,
      &MalgrayVariante,
      &MalgraySep,
      &MalgrayLigature,
      &FFG,
      &BitsLanguesActives,
      &RechercheParPrefixe,
      &RechercheParPrefixeMemeSiJetonEntierTrouvay,
      &RechercheCorrecteur,
      &AnalyseDePhrase,
      &AucunFiltrage,
      &SlmtFormeCanonique,
      &NePasInclureNomsPropres,
      &NePasInclureLocutions,
      &NePasInclureSousLoc,
      &NePasInclureFlexionsVerbales,
      &NePasInclureFautifsAnalyseSlmt,
      &AvecCensure,
      &AvecAdjPPDicoDefSlmt,
      &FavoriseVerbe};
  // Checks the count only. A new option needs its name in the header, its entry here and the
  // raised constant together; the answer comes from the name's own index, not from its position in
  // this array.
  static_assert(std::size(kConnues) == kNbOptionsRechercheConnues);
  for (const NomOptionRecherche* c : kConnues)
    if (*c == nom) return c->Indice();
  return -1;
}

int TypeDicoSelonOptionsRechercheDico(const OptionsRechercheDico& options, int defaut) {
  std::uint64_t v = options.Valeur(TypeDico);
  // The range is tested before the cast, so a huge value cannot wrap into a valid kind: 3 gives 2,
  // while 0 and 7 give `defaut`.
  return v >= 1 && v <= 6 ? static_cast<int>(v - 1) : defaut;
}

kdt::AutomateAcycliqueMin::OptionRecherche OptionsAutomatePlus(const OptionsRechercheDico& options) {
  kdt::AutomateAcycliqueMin::OptionRecherche o;
  o.MalgrayCasse = options.Active(MalgrayCasse);
  o.MalgrayAccent = options.Active(MalgrayAccent);
  return o;
}

}  // namespace rdico

namespace rdico {

namespace {
char16_t Replie(char16_t c, int mode) {
  if (mode & 4) c = kdt::UniCaractere::Minuscule(c);
  // Mode 12 is 8 + 4 and lacks bit 2, hence its own test; with it «É» becomes «é», then «e».
  if (mode & 2 || mode == 12) c = kdt::UniCaractere::SansAccent(c);
  return c;
}
}  // namespace

namespace {
// The letters' cases of a text as CodeCasseChaine reads them.
struct ComptageCasse {
  bool minuscule = false, majuscule = false, premiere = false, autreMajuscule = false;
  std::size_t lettres = 0;
  void Ajoute(char16_t c) {
    if (!kdt::UniCaractere::EstLettre(c)) return;
    // An ASCII letter is a capital from A to Z: no class look-up for it.
    const bool maj = c < 0x80 ? c <= u'Z' : kdt::UniCaractere::EstMajuscule(c);
    if (lettres == 0)
      premiere = maj;
    else if (maj)
      autreMajuscule = true;
    (maj ? majuscule : minuscule) = true;
    // Counted last, so that the test for the first letter above still sees 0.
    ++lettres;
  }
  // «paris» gives 1, «PARIS» 2, «Paris» 6 and «pARIS» 3. A lone capital such as «A» gives 6, not
  // 2, so applying its code to a longer word raises only the initial.
  std::uint8_t Code() const {
    if (lettres == 0) return 0;
    if (!majuscule) return 1;
    if (!minuscule) return lettres == 1 ? 6 : 2;
    if (premiere && !autreMajuscule) return 6;
    return 3;
  }
};
// The characters CodeCasseChaine reads.
constexpr std::size_t kLongueurCodeCasse = 90;
}  // namespace

std::uint8_t CodeCasseChaine(std::u16string_view texte) {
  ComptageCasse n;
  for (std::size_t i = 0; i < texte.size() && i < kLongueurCodeCasse; ++i) n.Ajoute(texte[i]);
  return n.Code();
}

// `sortie` must have room for `texte.size()` units; no terminator is written. The whole text is
// lower-cased, though only its first 90 units count for the code.
std::uint8_t MinusculiseVers(std::u16string_view texte, char16_t* sortie) {
  ComptageCasse n;
  for (std::size_t i = 0; i < texte.size(); ++i) {
    const char16_t c = texte[i];
    if (i < kLongueurCodeCasse) n.Ajoute(c);
    sortie[i] = kdt::UniCaractere::Minuscule(c);
  }
  return n.Code();
}

std::uint8_t CodeCasseChaine(const kdt::ChaineN& texte) { return CodeCasseChaine(texte.Vue()); }

std::uint8_t MinusculiseChaine(kdt::ChaineN& texte) {
  // Must be read before the lower-casing, which erases the capitals it reports.
  const std::uint8_t code = CodeCasseChaine(texte);
  texte.Minusculise();
  return code;
}

kdt::ChaineN DeMinusculiseChaineSelonCode(const kdt::ChaineN& texte, std::uint8_t code) {
  kdt::ChaineN r = texte;
  DeMinusculiseSelonCode(r, code);
  return r;
}

// Codes other than 2 and 6 leave the text alone and answer false; a mixed pattern (3) does not say
// which letters were capitals.
bool DeMinusculiseSelonCode(kdt::ChaineN& texte, std::uint8_t code) {
  const auto change = [](char16_t c) { return kdt::UniCaractere::Majuscule(c) != c; };
  if (code == 2) {
    if (std::none_of(texte.U16().begin(), texte.U16().end(), change)) return false;
    texte.Majusculise();
    return true;
  }
  if (code == 6 && !texte.EstVide() && change(texte[0])) {
    texte.MajusculisePremiereLettre();
    return true;
  }
  return false;
}

bool ChainesEgales(const kdt::ChaineN& a, const kdt::ChaineN& b, int mode) {
  // Characters are compared one to one, so «œ» never equals «oe», whatever the mode.
  if (a.Longueur() != b.Longueur()) return false;
  for (std::size_t i = 0; i < a.Longueur(); ++i)
    if (Replie(a[i], mode) != Replie(b[i], mode)) return false;
  return true;
}

bool ChaineTerminePar(const kdt::ChaineN& texte, const kdt::ChaineN& fin, int mode) {
  // Also keeps the unsigned subtraction below from wrapping.
  if (fin.Longueur() > texte.Longueur()) return false;
  return ChainesEgales(texte.SousChaine(texte.Longueur() - fin.Longueur()), fin, mode);
}

std::vector<kdt::ChaineN> JetonsSansSeparateurPourRechercheDicos(const kdt::ChaineN& texte) {
  std::vector<kdt::ChaineN> jetons;
  std::u16string courant;
  for (char16_t c : texte.U16()) {
    if (kdt::UniCaractere::EstBlanc(c) || c == u'-' || kdt::UniCaractere::EstApostrophe(c)) {
      // Skipping empty pieces makes a run of separators count as one: «l'arc-en-ciel» gives l,
      // arc, en, ciel.
      if (!courant.empty()) jetons.push_back(kdt::ChaineN(courant.data(), courant.size()));
      courant.clear();
    } else {
      courant.push_back(c);
    }
  }
  if (!courant.empty()) jetons.push_back(kdt::ChaineN(courant.data(), courant.size()));
  return jetons;
}

std::uint8_t AjusteNbErreursPourLocutions(std::uint8_t erreurs, std::size_t motsEnPlus) {
  // Added in the wider type so the sum can pass 255 before it is capped: 250 + 10 gives 255, where
  // a byte would wrap to 4.
  std::size_t r = erreurs + motsEnPlus;
  return static_cast<std::uint8_t>(r > 255 ? 255 : r);
}

}  // namespace rdico
