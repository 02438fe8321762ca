// Nominal groups that take an apposition, and nouns with «bon» or «mauvais»
// as epithet. Read-only node predicates; any parser's thread.
#include <array>

#include "analyse/controles.h"
#include "analyse/predicats_appositions_reprises.h"
#include "analyse/predicats_coordinations_liens.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/codes_composes.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"

namespace {

// An inflection information: a plain code, or the composite code of a group
// (582, 581) and a class; the group kDeuxGroupes stands for both.
struct Info {
  std::uint16_t groupe;
  std::uint16_t code;
};

// The codes to test, the composite ones computed once.
template <std::size_t N>
std::array<std::uint16_t, 2 * N> Codes(const Info (&infos)[N]) {
  std::array<std::uint16_t, 2 * N> codes{};
  for (std::size_t i = 0; i < N; ++i) {
    const Info& info = infos[i];
    if (info.groupe == 0) {
      codes[2 * i] = codes[2 * i + 1] = info.code;
    } else if (info.groupe == 1) {  // either group
      codes[2 * i] = CalculeCodeCompose(582, info.code);
      codes[2 * i + 1] = CalculeCodeCompose(581, info.code);
    } else {
      codes[2 * i] = codes[2 * i + 1] = CalculeCodeCompose(info.groupe, info.code);
    }
  }
  return codes;
}

template <std::size_t N>
bool AUneInfo(SArbre* n, const std::array<std::uint16_t, N>& codes) {
  for (std::uint16_t c : codes)
    if (n->AInfoFlexionSauf(c)) return true;
  return false;
}

constexpr std::uint16_t kDeuxGroupes = 1;

bool EstAdverbeTrait1022(SArbre* n) { return ACategorieDeMot(n, 35) && n->ATrait(1022); }

}  // namespace

bool SArbre::EstNomAppositionnable(bool* sortie) {
  if (AInfoFlexionSauf(1750)) {
    if (sortie) *sortie = true;
    return true;
  }
  static const auto kExclues = Codes<11>({{0, 1928},
                                          {582, 1645},
                                          {582, 1627},
                                          {582, 1877},
                                          {582, 1867},
                                          {581, 1778},
                                          {582, 1686},
                                          {582, 1923},
                                          {582, 1924},
                                          {581, 1754},
                                          {kDeuxGroupes, 1699}});
  if (!AUneInfo(this, kExclues)) {
    static const auto kAdmises = Codes<6>({{0, 1480}, {0, 1624}, {0, 1601}, {0, 1622}, {0, 1890}, {582, 1890}});
    return ArbreEstInfoFlexionGroupe582Filtree(this, false) || AUneInfo(this, kAdmises) ||
           (AInfoFlexion(1492) && AInfoFlexion(1802));
  }
  static const auto kRefusees = Codes<19>({{0, 1925},
                                           {kDeuxGroupes, 1925},
                                           {0, 1942},
                                           {0, 1934},
                                           {kDeuxGroupes, 1934},
                                           {0, 1754},
                                           {0, 1904},
                                           {0, 1536},
                                           {0, 1722},
                                           {0, 1670},
                                           {0, 1948},
                                           {kDeuxGroupes, 1948},
                                           {582, 1559},
                                           {582, 1919},
                                           {582, 1922},
                                           {582, 1767},
                                           {582, 1932},
                                           {kDeuxGroupes, 1638},
                                           {kDeuxGroupes, 1722}});
  if (AUneInfo(this, kRefusees)) return false;
  if (sortie) *sortie = true;
  return true;
}

bool SArbre::EstNomAvecAdjectifBonOuMauvais(bool singulier, bool apresDe) {
  if (!ACategorieDeMot(this, 45) || !ATrait(2510)) return false;
  if (singulier && DonneNombreMotVariable(this) != 1) return false;
  if (apresDe && !ArbreEstCategPrepositionDe(DonneNoyauGauche())) return false;
  SArbre* e = DonneDependantGauche(151);
  if (!EstMotDuNoeud(e, MotFixeBonAdj) && !EstMotDuNoeud(e, MotFixeMauvais)) return false;
  if (e->EstSansDependantPropre(false)) return true;
  static constexpr std::uint16_t kModifieurs[] = {25, 24};
  return e->DependantsGaucheTousParmi(false, nullptr, nullptr, false, 2, kModifieurs) && e->FinitAvecSonMot(false) &&
         e->ChercheDependantGaucheSelon(EstAdverbeTrait1022, true);
}
