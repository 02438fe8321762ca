#include "constantes/ensembles_categories.h"

#include <algorithm>
#include <vector>

#include "constantes/ensemble_plages.h"

namespace {

using Plage = PlageCodes;

// The ascending codes of a list of ranges.
template <std::size_t N>
std::vector<std::uint16_t> Codes(const Plage (&plages)[N]) {
  std::vector<std::uint16_t> v;
  for (const Plage& p : plages)
    for (unsigned c = p.debut; c <= p.fin; ++c) v.push_back(static_cast<std::uint16_t>(c));
  std::sort(v.begin(), v.end());
  return v;
}

std::int32_t Rang(const std::vector<std::uint16_t>& codes, std::uint16_t c) {
  auto i = std::lower_bound(codes.begin(), codes.end(), c);
  return i != codes.end() && *i == c ? static_cast<std::int32_t>(i - codes.begin()) : -1;
}

// A set's ranges and its bits, both made at compile time.
#define VERBULE_ENSEMBLE(nom, ...)                \
  constexpr Plage kPlages##nom[] = {__VA_ARGS__}; \
  [[maybe_unused]] constexpr EnsemblePlages k##nom{kPlages##nom};
// The ascending codes of a set whose ranks are asked, made once.
#define VERBULE_RANGS(nom)                                               \
  const std::vector<std::uint16_t>& Codes##nom() {                       \
    static const std::vector<std::uint16_t> codes = Codes(kPlages##nom); \
    return codes;                                                        \
  }

VERBULE_ENSEMBLE(Adverbe, {18, 21}, {29, 38}, {41, 42})
VERBULE_ENSEMBLE(Conjonction, {152, 157}, {163, 175})
VERBULE_ENSEMBLE(Determinant, {53, 59}, {61, 63}, {80, 82}, {253, 257})
VERBULE_ENSEMBLE(DeterminantDe, {54, 59})
VERBULE_ENSEMBLE(PrepositionA, {12, 13})
VERBULE_ENSEMBLE(PrepositionDe, {14, 15})
VERBULE_ENSEMBLE(MotIntroducteur, {10, 10}, {12, 17})
VERBULE_ENSEMBLE(IntroducteurOuDeterminant, {10, 17}, {54, 59}, {64, 64}, {683, 683})
VERBULE_ENSEMBLE(Preposition, {4, 9}, {11, 15}, {43, 43}, {328, 328}, {443, 444}, {448, 448})
VERBULE_ENSEMBLE(PrepositionOuDeterminantSimple, {4, 9}, {43, 43}, {53, 53}, {61, 63}, {80, 82}, {253, 253})
VERBULE_ENSEMBLE(Pronom, {108, 110}, {112, 134}, {136, 146}, {148, 150})
VERBULE_ENSEMBLE(PronomRelatifInterrogatif, {136, 138})
VERBULE_ENSEMBLE(GroupePronomRelatif, {414, 417})
VERBULE_ENSEMBLE(NombreOuEntite, {69, 76}, {80, 94}, {100, 101}, {677, 677}, {682, 682}, {731, 732}, {756, 756})
VERBULE_ENSEMBLE(Signe, {176, 181}, {183, 185}, {187, 197})
VERBULE_ENSEMBLE(Ponctuation, {180, 181}, {183, 185}, {187, 187})
VERBULE_ENSEMBLE(SigneDoubleOuPoint, {176, 181}, {183, 183})
VERBULE_ENSEMBLE(SigneDouble, {176, 179})
VERBULE_ENSEMBLE(AccoladeOuParenthese, {178, 179})
VERBULE_ENSEMBLE(GuillemetOuCrochet, {176, 177})
VERBULE_ENSEMBLE(398A401, {398, 401})
VERBULE_ENSEMBLE(562A571, {562, 571}, {748, 748})
VERBULE_ENSEMBLE(Classe, {574, 654}, {703, 703}, {722, 723}, {728, 730}, {734, 735}, {737, 737}, {742, 742}, {745, 745},
                 {753, 754}, {761, 761})
VERBULE_ENSEMBLE(Lexicale, {1, 21}, {29, 38}, {41, 43}, {45, 76}, {80, 94}, {100, 101}, {108, 110}, {112, 134},
                 {136, 146}, {148, 151}, {677, 677}, {682, 683}, {717, 717}, {726, 727}, {731, 732}, {756, 756})
VERBULE_ENSEMBLE(Groupe, {209, 209}, {249, 249}, {293, 293}, {301, 301}, {326, 327}, {342, 464}, {466, 468}, {696, 697},
                 {704, 705}, {716, 716}, {746, 746}, {752, 752})
VERBULE_ENSEMBLE(ClasseIndexee, {631, 647}, {728, 728}, {734, 735}, {753, 754})

VERBULE_RANGS(Lexicale)
VERBULE_RANGS(Groupe)
VERBULE_RANGS(ClasseIndexee)

#undef VERBULE_ENSEMBLE
#undef VERBULE_RANGS

}  // namespace

bool EstCategorieAdverbe(std::uint16_t c) { return kAdverbe.Contient(c); }
bool EstCategorieConjonction(std::uint16_t c) { return kConjonction.Contient(c); }
bool EstCategorieDeterminant(std::uint16_t c) { return kDeterminant.Contient(c); }
bool EstCategorieDeterminantDe(std::uint16_t c) { return kDeterminantDe.Contient(c); }
bool EstCategoriePrepositionA(std::uint16_t c) { return kPrepositionA.Contient(c); }
bool EstCategoriePrepositionDe(std::uint16_t c) { return kPrepositionDe.Contient(c); }
bool EstCategorieMotIntroducteur(std::uint16_t c) { return kMotIntroducteur.Contient(c); }
bool EstCategorieIntroducteurOuDeterminant(std::uint16_t c) { return kIntroducteurOuDeterminant.Contient(c); }
bool EstCategoriePreposition(std::uint16_t c) { return kPreposition.Contient(c); }
bool EstCategoriePrepositionOuDeterminantSimple(std::uint16_t c) { return kPrepositionOuDeterminantSimple.Contient(c); }
bool EstCategoriePronom(std::uint16_t c) { return kPronom.Contient(c); }
bool EstCategoriePronomRelatifInterrogatif(std::uint16_t c) { return kPronomRelatifInterrogatif.Contient(c); }
bool EstCategorieGroupePronomRelatif(std::uint16_t c) { return kGroupePronomRelatif.Contient(c); }
bool EstCategorieNombreOuEntite(std::uint16_t c) { return kNombreOuEntite.Contient(c); }
bool EstCategorieSigne(std::uint16_t c) { return kSigne.Contient(c); }
bool EstCodeCategSymbole(std::uint16_t c) {
  return c == 190 || c == 191 || c == 192 || c == 193 || c == 195 || c == 197 || c == 204;
}
bool EstCategoriePonctuation(std::uint16_t c) { return kPonctuation.Contient(c); }
bool EstCategorieSigneDoubleOuPoint(std::uint16_t c) { return kSigneDoubleOuPoint.Contient(c); }
bool EstCategorieSigneDouble(std::uint16_t c) { return kSigneDouble.Contient(c); }
bool EstCategorieAccoladeOuParenthese(std::uint16_t c) { return kAccoladeOuParenthese.Contient(c); }
bool EstCategorieGuillemetOuCrochet(std::uint16_t c) { return kGuillemetOuCrochet.Contient(c); }
bool EstCategorie398A401(std::uint16_t c) { return k398A401.Contient(c); }
bool EstCategorie562A571(std::uint16_t c) { return k562A571.Contient(c); }
bool EstCategorieClasse(std::uint16_t c) { return kClasse.Contient(c); }
bool EstCategorieLexicale(std::uint16_t c) { return kLexicale.Contient(c); }
bool EstCategorieGroupe(std::uint16_t c) { return kGroupe.Contient(c); }

std::int32_t DonneIndexCategorieClasse(std::uint16_t c) { return Rang(CodesClasseIndexee(), c); }
std::int32_t DonneIndexCategorieLexicale(std::uint16_t c) { return Rang(CodesLexicale(), c); }
std::int32_t DonneIndexCategorieGroupe(std::uint16_t c) { return Rang(CodesGroupe(), c); }

bool EstParentheseOuvrante(char16_t c) { return c == u'(' || c == u'[' || c == u'{'; }
bool EstLettreA(char16_t c) {
  return c == u'a' || c == u'\u00E0' || c == u'\u00E1' || c == u'\u00E2' || c == u'\u00E4';
}
bool EstLettreE(char16_t c) { return c == u'e' || (c >= u'\u00E8' && c <= u'\u00EB'); }
bool EstLettreS(char16_t c) { return c == u's' || c == u'S'; }
