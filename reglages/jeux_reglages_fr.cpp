// The settings sets and profiles of ReglagesFR, built from the constant tables.
#include "reglages/conditions_jeux.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "reglages/tables_jeux.h"
#include "verbule/contexte_perso.h"

using namespace reglages_fr;
using jeux_de_reglages::ElementJeuDeReglages;
using jeux_de_reglages::EstEgal;
using jeux_de_reglages::EtBinaire;
using jeux_de_reglages::ValeurAbstraite;
using logique_declarative::OpOu;
using logique_declarative::sEstEgal;
using logique_declarative::sEtBinaire;
using logique_declarative::Si;
using logique_declarative::SiEgal;
using logique_declarative::sNon;
using logique_declarative::sSi;

namespace {

// Panels of the per-panel sets, in the order of the sets.
constexpr std::uint8_t kOrdrePanneaux[9] = {3, 0, 1, 4, 5, 6, 9, 8, 10};

// The own elements of the initial set, in their order.
constexpr PositionReglage kInitiaux[13] = {
    pos::kAuteurHabilete,
    pos::kAuteurRegion,
    pos::kPronomsGenreJe,
    pos::kPronomsGenreTu,
    pos::kPronomsNous,
    pos::kPronomsVous,
    pos::kRectificationChoixRectificationOrthographe,
    pos::kRectificationChoixAmbiguiteRectification,
    pos::kEspacementsCorrigerGuillemets,
    pos::kGuillemetsPremierRang,
    pos::kGuillemetsDeuxiemeRang,
    pos::kGuillemetsTroisiemeRang,
    pos::kPhonetiquePrononciation,
};

// A position is identified by its panel and its index together; the same index recurs in different
// panels.
bool MemePosition(PositionReglage a, PositionReglage b) { return a.panneau == b.panneau && a.index == b.index; }

// The region value of a regional slider (0 for any other setting).
std::int32_t RegionDuCurseur(PositionReglage p) {
  // These numbers are compared with the author's region setting, so they must stay in step with
  // the values it takes: 3 is also the region the Quebec profiles write.
  static constexpr std::pair<PositionReglage, std::int32_t> kRegions[6] = {
      {pos::kRegionalismesAlerterBelgique, 1}, {pos::kRegionalismesAlerterFrance, 2},
      {pos::kRegionalismesAlerterQuebec, 3},   {pos::kRegionalismesAlerterSuisse, 4},
      {pos::kRegionalismesAlerterAntilles, 5}, {pos::kRegionalismesAlerterAutres, 6},
  };
  for (const auto& [position, region] : kRegions)
    if (MemePosition(p, position)) return region;
  return 0;
}

using TestOption = OpOu<sNon<sEtBinaire>, sEstEgal>;
using SiOption = sSi<TestOption, ValeurAbstraite, ValeurAbstraite>;

// Turns one table cell into an element for the setting at `position`. Booleans and integers become
// fixed values; anything else is read as an expression code. Conditions hold pointers to the
// settings and read them when the element is evaluated, not here, so the settings must outlive the
// element.
ElementJeuDeReglages CreeElement(const ReglagesFR& reglages, PositionReglage position, ValeurJeu v,
                                 const ReglagesGlobaux* globaux) {
  Reglage* cible = reglages.Donne(position);
  if (v.genre == GenreValeurJeu::Booleen) return ElementJeuDeReglages(cible, v.valeur != 0);
  if (v.genre == GenreValeurJeu::Entier) return ElementJeuDeReglages(cible, std::int32_t{v.valeur});
  const Reglage* region = reglages.Donne(pos::kAuteurRegion);
  const Reglage* habilete = reglages.Donne(pos::kAuteurHabilete);
  // Without global settings this pointer is null; only the O codes use it.
  const Reglage* option = globaux ? globaux->DonneReglageOptions() : nullptr;
  // Stands in the else branch of the codes that define a value for one outcome only.
  const ValeurAbstraite vide;
  // Holds when the options fail the EtBinaire test against 2, or when habilete is 0. Habilete is
  // not read if the first part already holds.
  auto testOption = [&] { return TestOption(sNon<sEtBinaire>{EtBinaire(option, 2)}, EstEgal(habilete, 0)); };
  auto horsQuebec = [&] { return sNon<sEstEgal>{EstEgal(region, 3)}; };
  // Matters to R1, R2 and R3 only; it is 0 when the target is not a regional slider.
  const std::int32_t r = RegionDuCurseur(position);
  switch (static_cast<CodeExpression>(v.valeur)) {
    // For the Belgian slider r is 1, so region 1 gives 1 and region 3 gives 0.
    case CodeExpression::R1:
      return ElementConditionnel(cible, Si(EstEgal(region, r), 1, 0));
    case CodeExpression::R2:
      return ElementConditionnel(cible, SiEgal(EstEgal(region, r), 2, vide));
    // This condition also reads the target itself: a slider already at 2 gives 1 even outside its
    // region. The outcome therefore depends on what was applied before.
    case CodeExpression::R3:
      return ElementConditionnel(cible, sSi<OpOu<sEstEgal, sEstEgal>, ValeurAbstraite, ValeurAbstraite>(
                                            OpOu<sEstEgal, sEstEgal>(EstEgal(region, r), EstEgal(cible, 2)), 1, vide));
    case CodeExpression::Q:
      return ElementConditionnel(cible, SiEgal(EstEgal(region, 3), true, false));
    case CodeExpression::F1:
    // Outside region 3 the value is 0 and habilete is not read. In region 3, habilete 0 gives 2
    // for F1 and 1 for F2, and any other habilete gives 1 for both.
    case CodeExpression::F2: {
      const bool f1 = static_cast<CodeExpression>(v.valeur) == CodeExpression::F1;
      return ElementConditionnel(cible, sSi<sNon<sEstEgal>, ValeurAbstraite, SiEgal>(
                                            horsQuebec(), 0, Si(EstEgal(habilete, 0), f1 ? 2 : 1, 1)));
    }
    // By negated tests joined with or, the value is 1 only when region is 3 and habilete is 0;
    // every other pair gives 0.
    case CodeExpression::F3:
      return ElementConditionnel(
          cible, sSi<OpOu<sNon<sEstEgal>, sNon<sEstEgal>>, ValeurAbstraite, ValeurAbstraite>(
                     OpOu<sNon<sEstEgal>, sNon<sEstEgal>>(horsQuebec(), sNon<sEstEgal>{EstEgal(habilete, 0)}), 0, 1));
    case CodeExpression::O1:
      return ElementConditionnel(cible, SiOption(testOption(), 2, 1));
    case CodeExpression::O2:
      return ElementConditionnel(cible, SiOption(testOption(), 1, 1));
    case CodeExpression::O3:
      return ElementConditionnel(cible, SiOption(testOption(), true, false));
    case CodeExpression::O4:
      return ElementConditionnel(cible, SiOption(testOption(), 1, vide));
    case CodeExpression::O5:
      return ElementConditionnel(cible, SiOption(testOption(), false, vide));
    // Region 4 gives 5, any other region 2.
    case CodeExpression::S:
      return ElementConditionnel(cible, Si(EstEgal(region, 4), 5, 2));
  }
  // Reached when the code matches none of the cases: the element carries empty value and text
  // functions.
  return ElementJeuDeReglages(cible, ElementJeuDeReglages::FonctionValeur(), ElementJeuDeReglages::FonctionTexte());
}

}  // namespace

// --- Settings sets -------------------------------------------------------------------

ReglagesFR::Jeu ReglagesFR::DonneJeuColonne(int colonne, const ReglagesGlobaux* globaux) const {
  // Elements follow the order of the table rows. A row with no value in this column adds no
  // element.
  Jeu jeu;
  for (std::size_t i = 0; i < kNbLignesJeux; ++i) {
    const LigneJeu& l = kLignesJeux[i];
    if (l.valeurs[colonne].genre != GenreValeurJeu::Aucune)
      jeu.push_back(CreeElement(*this, l.position, l.valeurs[colonne], globaux));
  }
  return jeu;
}

// Gives one identified set per panel, in the order of kOrdrePanneaux. A non-null `filtre` is
// compared by address with each panel's root, so it keeps one panel at most, and a pointer that is
// no such root gives an empty result.
ReglagesFR::Ensemble ReglagesFR::DonneJeuxParPanneau(const ReglagesGlobaux* globaux, const Reglage* filtre) const {
  Ensemble ensemble;
  // The context's own global settings serve only to find panel identifiers; the `globaux` argument
  // feeds the conditions.
  const ReglagesGlobaux* propres = contexte_->DonneReglagesGlobaux();
  for (std::uint8_t panneau : kOrdrePanneaux) {
    // The first setting of a panel is taken as its root, so no listed panel may be empty.
    Reglage* racine = DonnePanneau(panneau).front();
    if (filtre && filtre != racine) continue;
    Jeu jeu;
    for (std::size_t i = 0; i < kNbLignesJeux; ++i) {
      const LigneJeu& l = kLignesJeux[i];
      if (l.position.panneau == panneau && l.valeurs[kJeuParPanneau].genre != GenreValeurJeu::Aucune)
        jeu.push_back(CreeElement(*this, l.position, l.valeurs[kJeuParPanneau], globaux));
    }
    // The identifier is looked up by the root's parent. It falls back to 0 without global settings
    // or a known identifier, so 0 may occur more than once.
    std::optional<IdPanneauReglages> id = propres ? propres->DonneIdPanneau(racine->DonneParent()) : std::nullopt;
    // A panel without any valued row still gets its entry, with an empty set.
    ensemble.emplace_back(id.value_or(0), std::move(jeu));
  }
  return ensemble;
}

// Lists the settings of kInitiaux first, then the elements of all panels. Habilete and region thus
// stand ahead of the panel elements whose conditions read them.
ReglagesFR::Jeu ReglagesFR::DonneJeuInitial(const ReglagesGlobaux* globaux) const {
  Jeu jeu;
  for (PositionReglage p : kInitiaux)
    for (std::size_t i = 0; i < kNbLignesJeux; ++i)
      if (MemePosition(kLignesJeux[i].position, p))
        jeu.push_back(CreeElement(*this, p, kLignesJeux[i].valeurs[kJeuInitial], globaux));
  // The panel sets are a temporary that lives as long as the loop, so their elements can be moved
  // out; the identifiers are dropped.
  for (auto& [id, jeuPanneau] : DonneJeuxParPanneau(globaux, nullptr))
    for (ElementJeuDeReglages& e : jeuPanneau) jeu.push_back(std::move(e));
  return jeu;
}

ReglagesFR::Jeu ReglagesFR::DonneJeuMaximal(const ReglagesGlobaux* g) const { return DonneJeuColonne(kJeuMaximal, g); }
ReglagesFR::Jeu ReglagesFR::DonneJeuMinimal(const ReglagesGlobaux* g) const { return DonneJeuColonne(kJeuMinimal, g); }
ReglagesFR::Jeu ReglagesFR::DonneJeuIntermediaire(const ReglagesGlobaux* g) const {
  return DonneJeuColonne(kJeuIntermediaire, g);
}
ReglagesFR::Jeu ReglagesFR::DonneJeuTolerant(const ReglagesGlobaux* g) const {
  return DonneJeuColonne(kJeuTolerant, g);
}

// A null `filtre` applies every panel of kOrdrePanneaux.
void ReglagesFR::AppliqueJeuxParPanneau(const ReglagesGlobaux* g, const Reglage* filtre) {
  jeux_de_reglages::AppliqueEnsembleJeuDeReglages(DonneJeuxParPanneau(g, filtre));
}
void ReglagesFR::AppliqueJeuInitial(const ReglagesGlobaux* g) {
  jeux_de_reglages::AppliqueJeuDeReglages(DonneJeuInitial(g));
}
void ReglagesFR::AppliqueJeuMaximal(const ReglagesGlobaux* g) {
  jeux_de_reglages::AppliqueJeuDeReglages(DonneJeuMaximal(g));
}
void ReglagesFR::AppliqueJeuMinimal(const ReglagesGlobaux* g) {
  jeux_de_reglages::AppliqueJeuDeReglages(DonneJeuMinimal(g));
}
void ReglagesFR::AppliqueJeuTolerant(const ReglagesGlobaux* g) {
  jeux_de_reglages::AppliqueJeuDeReglages(DonneJeuTolerant(g));
}
void ReglagesFR::AppliqueJeuIntermediaire(const ReglagesGlobaux* g) {
  jeux_de_reglages::AppliqueJeuDeReglages(DonneJeuIntermediaire(g));
}

// --- Profiles ------------------------------------------------------------------------

void ReglagesFR::AppliqueProfil(int colonne) {
  // Writes straight to the settings. Empty cells and expression codes are passed over, so those
  // settings keep their values and the result depends on the earlier state.
  for (std::size_t i = 0; i < kNbLignesProfils; ++i) {
    const LigneProfil& l = kLignesProfils[i];
    const ValeurJeu v = l.valeurs[colonne];
    if (v.genre == GenreValeurJeu::Booleen)
      Mets(l.position, v.valeur != 0);
    else if (v.genre == GenreValeurJeu::Entier)
      Mets(l.position, std::int32_t{v.valeur});
  }
}

void ReglagesFR::AppliqueProfilQuebecComplet() { AppliqueProfil(kProfilQuebecComplet); }
void ReglagesFR::AppliqueProfilSansRegion() { AppliqueProfil(kProfilSansRegion); }
void ReglagesFR::AppliqueProfilAllege() { AppliqueProfil(kProfilAllege); }
void ReglagesFR::AppliqueProfilQuebecTypographieAllegee() { AppliqueProfil(kProfilQuebecTypographieAllegee); }

void ReglagesFR::AppliqueProfilSelonCode(const ReglagesGlobaux* g, int code) {
  // Code 4 raises this flag and no other code lowers it here.
  if (code == 4) DrapeauProfilCode4.store(true, std::memory_order_release);
  // The initial set comes first, because it also holds habilete, region and rectification, which
  // the next lines override.
  AppliqueJeuInitial(g);
  Mets(pos::kAuteurHabilete, std::int32_t{2});
  Mets(pos::kAuteurRegion, std::int32_t{3});
  // Codes 1, 4, 5 and 6 choose 0, code 8 chooses 2 and the rest choose 1. Only the last group also
  // writes the ambiguity setting; the others keep the initial set's value.
  if (code == 1 || code == 4 || code == 5 || code == 6) {
    Mets(pos::kRectificationChoixRectificationOrthographe, std::int32_t{0});
  } else if (code == 8) {
    Mets(pos::kRectificationChoixRectificationOrthographe, std::int32_t{2});
  } else {
    Mets(pos::kRectificationChoixRectificationOrthographe, std::int32_t{1});
    Mets(pos::kRectificationChoixAmbiguiteRectification, std::int32_t{1});
  }
  // Applied again because region and habilete have changed since the initial set: with region 3
  // and habilete 2, an F1 cell now gives 1.
  AppliqueJeuxParPanneau(g, nullptr);
  AppliqueJeuTolerant(g);
  // Restores the per-panel values of these three panels over what the tolerant set has just
  // written.
  for (int numero : {8, 9, 10}) AppliqueJeuxParPanneau(g, DonneRacinePanneau(numero));
  // The single writes from here on must follow the sets, which could otherwise overwrite them.
  Mets(pos::kGeneralFiltreDesDetections, false);
  Mets(pos::kGeneralAccepterAccDeProx, false);
  for (PositionReglage p : {pos::kExpressionsAnglaisesAlerterAnglicismes,
                            pos::kExpressionsAnglaisesRemplacerAnglicismes, pos::kExpressionsAnglaisesAlerterCalques,
                            pos::kExpressionsAnglaisesRemplacerCalques, pos::kConfusionsPleonasmesDansLangue})
    Mets(p, true);
  Mets(pos::kConfusionsPleonasmes, std::int32_t{1});
  // Codes 10 and 13 share the spacing values; the dash separator is changed for 10 alone.
  if (code == 10 || code == 13) {
    Mets(pos::kEspacementsEspaceAvantPointsExclEtInterr, std::int32_t{0});
    Mets(pos::kEspacementsEspaceAvantPointVirgule, std::int32_t{0});
    Mets(pos::kEspacementsEspaceGuillemetsFrancais, std::int32_t{2});
    Mets(pos::kTypographieNombresEspace, std::int32_t{2});
    if (code == 10) Mets(pos::kTypographieTiretSeparateur, std::int32_t{2});
  }
}

// The initial set must go first: applied afterwards, it would replace the region, habilete and
// rectification written by the second call.
void ReglagesFR::AppliqueProfilQuebecParDefaut(const ReglagesGlobaux* g) {
  AppliqueJeuInitial(g);
  AppliqueProfilQuebecParPanneau(g);
}

void ReglagesFR::AppliqueProfilQuebecParPanneau(const ReglagesGlobaux* g) {
  Mets(pos::kAuteurRegion, std::int32_t{3});
  Mets(pos::kAuteurHabilete, std::int32_t{1});
  Mets(pos::kRectificationChoixRectificationOrthographe, std::int32_t{2});
  // Comes after the writes above because the panel conditions read region and habilete: with 3 and
  // 1, an F3 cell gives 0.
  AppliqueJeuxParPanneau(g, nullptr);
}

// Changes two settings only. The panel sets are not applied again, so regional sliders keep their
// values.
void ReglagesFR::AppliqueProfilAutresRegions() {
  Mets(pos::kAuteurRegion, std::int32_t{6});
  Mets(pos::kRectificationChoixRectificationOrthographe, std::int32_t{1});
}

// Both arguments are written as received, without a range check here.
void ReglagesFR::AppliqueProfilQuebecOrthographe(int orthographe, int ambiguite) {
  Mets(pos::kAuteurRegion, std::int32_t{3});
  Mets(pos::kRectificationChoixRectificationOrthographe, std::int32_t{orthographe});
  Mets(pos::kRectificationChoixAmbiguiteRectification, std::int32_t{ambiguite});
}

void ReglagesFR::AppliqueProfilQuebecFeminin() {
  Mets(pos::kAuteurRegion, std::int32_t{3});
  Mets(pos::kPronomsGenreJe, std::int32_t{2});
  Mets(pos::kPronomsGenreTu, std::int32_t{2});
  Mets(pos::kPronomsNous, std::int32_t{3});
  Mets(pos::kPronomsVous, std::int32_t{5});
}

// The initial set gives a known starting point before the draw, whose seed is new at each call, so
// results are not repeatable.
void ReglagesFR::AppliqueValeursAleatoires(const ReglagesGlobaux* g) {
  AppliqueJeuInitial(g);
  PrendsValeurAleatoire(std::random_device{}());
}

// Rectification is fixed at 2 whatever the arguments; only region and ambiguity vary.
void ReglagesFR::AppliqueProfilRegionOrthographe(std::uint8_t ambiguite, int region) {
  Mets(pos::kAuteurRegion, std::int32_t{region});
  Mets(pos::kRectificationChoixRectificationOrthographe, std::int32_t{2});
  Mets(pos::kRectificationChoixAmbiguiteRectification, std::int32_t{ambiguite});
}

// The ambiguity setting is left as it was.
void ReglagesFR::AppliqueProfilQuebecRectifie() {
  Mets(pos::kAuteurRegion, std::int32_t{3});
  Mets(pos::kRectificationChoixRectificationOrthographe, std::int32_t{1});
}

void ReglagesFR::AppliqueProfilSansRegionTermesSensibles() {
  // The base profile goes first so that the four writes below prevail over its values.
  AppliqueProfilSansRegion();
  Mets(pos::kAuteurHabilete, std::int32_t{1});
  Mets(pos::kAuteurRegion, std::int32_t{0});
  Mets(pos::kInconvenantsAlerterInconvenants, true);
  Mets(pos::kOffensantsAlerterOffensants, true);
}
