/*
 * Turns the flat table kDeclarations into panels of settings, then reads, writes and links those
 * settings by position. Construction has a fixed order: the panels first, because Donne indexes
 * them, then the key map, the legacy keys and the initial set, and last the derived settings,
 * which point into the earlier panels. Deserialise lays stored values over that state and converts
 * older keys where no current value exists. The other methods mostly translate stored codes into
 * the codes callers use, copy values between settings, or hang panels under a caller's tree.
 */
#include "reglages/reglages_fr.h"

#include <random>

#include "reglages/positions_reglages.h"
#include "reglages/reglages_derives.h"
#include "verbule/contexte_perso.h"

using namespace reglages_fr;

std::atomic<bool> DrapeauProfilCode4{false};

namespace {

constexpr const char* kDomaine = "VerbFR";

// Null and empty texts give a default string without the domain, so a row may leave out its title
// or help.
ChaineLocalisable Localisable(const char* texte) {
  if (!texte || !*texte) return ChaineLocalisable{};
  return ChaineLocalisable{texte, std::string(), kDomaine};
}

// The class letter of the row picks the concrete type, and the new setting belongs to the caller.
// A null parent makes a root.
std::unique_ptr<Reglage> CreeReglage(const DeclarationReglage& d, IdReglage id, Reglage* parent) {
  const auto type = static_cast<TypeReglage>(d.type);
  const auto synchro = static_cast<Reglage::eSynchro>(d.synchro);
  switch (d.classe) {
    case 'B':
      return std::make_unique<ReglageDeTypeBooleen>(id, type, Localisable(d.titre), parent, Localisable(d.aide),
                                                    d.options, d.cle, d.valeur != 0, d.impact, synchro);
    case 'E':
      return std::make_unique<ReglageDeTypeEntier>(id, type, Localisable(d.titre), parent, Localisable(d.aide),
                                                   d.options, d.cle, d.valeur, d.impact, synchro);
    // This constructor takes no value, so d.valeur is not used here; DeclarePanneaux stores it
    // afterwards for rows of type eValeurInterne.
    default:
      return std::make_unique<Reglage>(id, type, Localisable(d.titre), parent, Localisable(d.aide), d.options, d.cle,
                                       d.impact, synchro);
  }
}

}  // namespace

// Keeps the address of the context, not a copy. The key map is built while just the declared
// panels exist, before the derived panel is added.
ReglagesFR::ReglagesFR(const ContextePerso& contexte) : contexte_(&contexte) {
  module_ = kModule;
  DeclarePanneaux();
  CreeMapReglagesParCle();
  Donne(pos::kGeneralFeminisationDesTitres)
      ->MetsAncienneCle("reglages.tolerances.tolereNonFeminisationDesTitres", true);
  Donne(pos::kGeneralNeManquant)->MetsAncienneCle("reglages.tolerances.tolereNeManquant", true);
  Donne(pos::kGeneral2emePour2e)->MetsAncienneCle("reglages.tolerances.tolere2emePour2e", true);
  Donne(pos::kGeneralAbrevAEviter)->MetsAncienneCle("reglages.tolerances.tolereAbrevAEviter", true);
  Donne(pos::kGeneralDoubletAbregay)->MetsAncienneCle("reglages.tolerances.tolereDoubletAbregay", true);
  // A virtual call made during construction runs this class's version, even when the object being
  // built is of a derived class. The global settings may be null, as the test in
  // EstContexteStandard shows.
  AppliqueJeuInitial(contexte.DonneReglagesGlobaux());
  CreeReglagesDerives();
  // Each call pairs a group of sliders with the alert setting of the same name without the suffix:
  // the children of the group get that setting as their logical parent.
  Donne(pos::kRegionalismesAlerterRegionalismesCurseurs)
      ->MetsParentLogiqueAuxEnfants(Donne(pos::kRegionalismesAlerterRegionalismes));
  Donne(pos::kNiveauxAlerterNiveauxDeLangueCurseurs)
      ->MetsParentLogiqueAuxEnfants(Donne(pos::kNiveauxAlerterNiveauxDeLangue));
  Donne(pos::kInconvenantsAlerterInconvenantsCurseurs)
      ->MetsParentLogiqueAuxEnfants(Donne(pos::kInconvenantsAlerterInconvenants));
  Donne(pos::kOffensantsAlerterOffensantsCurseurs)
      ->MetsParentLogiqueAuxEnfants(Donne(pos::kOffensantsAlerterOffensants));
  Donne(pos::kConfusionsPleonasmesDansLangueCurseurs)
      ->MetsParentLogiqueAuxEnfants(Donne(pos::kConfusionsPleonasmesDansLangue));
}

// The base class copies the settings, and none of the constructor's steps run again. The copy
// points to the same context, which must therefore outlive the copy too.
ReglagesFR::ReglagesFR(const ReglagesFR& autre) : ReglagesMonolingues(autre), contexte_(autre.contexte_) {}

ReglagesFR::ReglagesFR(const ReglagesFR& autre, CorrespondanceReglages& correspondance)
    : ReglagesMonolingues(autre, correspondance), contexte_(autre.contexte_) {}

ReglagesFR::~ReglagesFR() = default;

// One cursor walks the table once, so the rows must be sorted by panel number. A row placed after
// those of a higher panel would match no later p, and the cursor would stay on it, leaving out
// that row and those after it.
void ReglagesFR::DeclarePanneaux() {
  std::size_t i = 0;
  for (std::size_t p = 0; p < kNbPanneauxDeclares; ++p) {
    // A panel without rows gives fin == i and is still added, empty. Without it the later panels
    // would shift down by one and the declared positions would name the wrong settings.
    std::size_t fin = i;
    while (fin < kNbDeclarations && kDeclarations[fin].panneau == p) ++fin;
    Panneau& panneau = AjoutePanneau();
    panneau.reserve(fin - i);  // appending below never reallocates
    for (; i < fin; ++i) {
      const DeclarationReglage& d = kDeclarations[i];
      // d.parent is an index within the same panel and must name an earlier row, since the later
      // ones are not in the vector yet. A negative value means no parent; 0 is the first setting
      // of the panel.
      Reglage* parent = d.parent >= 0 ? panneau[static_cast<std::size_t>(d.parent)] : nullptr;
      // The size is read before the append, so it equals the index the new setting will have: the
      // third row of panel 4 gets panel 4, index 2.
      IdReglage id(kModule, static_cast<std::uint32_t>(NbPanneaux() - 1), static_cast<std::uint32_t>(panneau.size()));
      // After release() the raw pointer is the sole handle on the setting, so a push_back that
      // threw would leak it. The reserve above rules that out.
      panneau.push_back(CreeReglage(d, id, parent).release());
      if (d.type == static_cast<std::uint8_t>(TypeReglage::eValeurInterne)) panneau.back()->MetsValeur(d.valeur);
    }
  }
  // The pronunciation list has no items: 0 (no choice yet), 1 and 2.
  static_cast<ReglageDeTypeEntier*>(Donne(pos::kPhonetiquePrononciation))->MetsBornes(0, 2);
}

// Fills the last panel with 8 + 8 + 3 + 7 = 26 settings. The order of the loops below, not that of
// the tables, gives each its index, so a new row in the middle moves the ones after it. The
// operands are pointers into the earlier panels, which must be filled first.
void ReglagesFR::CreeReglagesDerives() {
  struct Triple {
    PositionReglage a, b, c;
  };
  // Indexes 0 to 7. The first row shows a detection when the Québec medium stop shows, or when
  // both the familiar medium stop and the Québec region item show.
  static constexpr Triple kRegionalismeOuNiveau[8] = {
      {pos::kRegionalismesAlerterQuebecMoyen, pos::kNiveauxAlerterFamiliersMoyen, pos::kAuteurRegionQuebecCanada},
      {pos::kRegionalismesAlerterQuebecMax, pos::kNiveauxAlerterFamiliersMax, pos::kAuteurRegionQuebecCanada},
      {pos::kRegionalismesAlerterQuebecMoyen, pos::kNiveauxAlerterVulgairesMoyen, pos::kAuteurRegionQuebecCanada},
      {pos::kRegionalismesAlerterQuebecMax, pos::kNiveauxAlerterVulgairesMax, pos::kAuteurRegionQuebecCanada},
      {pos::kRegionalismesAlerterQuebecMoyen, pos::kNiveauxAlerterLitterairesMoyen, pos::kAuteurRegionQuebecCanada},
      {pos::kRegionalismesAlerterQuebecMax, pos::kNiveauxAlerterLitterairesMax, pos::kAuteurRegionQuebecCanada},
      {pos::kRegionalismesAlerterBelgiqueMoyen, pos::kNiveauxAlerterFamiliersMoyen, pos::kAuteurRegionBelgique},
      {pos::kRegionalismesAlerterBelgiqueMax, pos::kNiveauxAlerterFamiliersMax, pos::kAuteurRegionBelgique},
  };
  // Indexes 8 to 15. The lists differ in length, hence vectors, which are built once, on the first
  // call.
  static const std::vector<PositionReglage> kCombinesOU[8] = {
      {pos::kRegionalismesAlerterAntillesMoyen, pos::kRegionalismesAlerterBelgiqueMoyen,
       pos::kRegionalismesAlerterFranceMoyen, pos::kRegionalismesAlerterQuebecMoyen,
       pos::kRegionalismesAlerterSuisseMoyen, pos::kRegionalismesAlerterAutresMoyen},
      {pos::kRegionalismesAlerterAntillesMax, pos::kRegionalismesAlerterBelgiqueMax,
       pos::kRegionalismesAlerterFranceMax, pos::kRegionalismesAlerterQuebecMax, pos::kRegionalismesAlerterSuisseMax,
       pos::kRegionalismesAlerterAutresMax},
      {pos::kNiveauxAlerterFamiliersMoyen, pos::kNiveauxAlerterArchaiquesMoyen},
      {pos::kNiveauxAlerterFamiliersMax, pos::kNiveauxAlerterArchaiquesMoyen},
      {pos::kNiveauxAlerterLitterairesMoyen, pos::kNiveauxAlerterArchaiquesMoyen},
      {pos::kNiveauxAlerterLitterairesMax, pos::kNiveauxAlerterArchaiquesMoyen},
      {pos::kNiveauxAlerterFamiliersMax, pos::kNiveauxAlerterArchaiquesMax},
      {pos::kNiveauxAlerterLitterairesMax, pos::kNiveauxAlerterArchaiquesMax},
  };
  // Indexes 19 to 25: these pairs are added after the three rare-word settings, although their
  // table stands before them.
  static constexpr std::pair<PositionReglage, PositionReglage> kCombinesET[7] = {
      {pos::kRegionalismesAlerterQuebecMoyen, pos::kConfusionsAlerterMotsCritiques},
      {pos::kRegionalismesAlerterQuebecMoyen, pos::kInconvenantsAlerterSexuelMoyen},
      {pos::kRegionalismesAlerterQuebecMax, pos::kInconvenantsAlerterSexuelMax},
      {pos::kRegionalismesAlerterQuebecMoyen, pos::kOffensantsAlerterPejoratifHumainMoyen},
      {pos::kRegionalismesAlerterQuebecMax, pos::kOffensantsAlerterPejoratifHumainMax},
      {pos::kRegionalismesAlerterQuebecMoyen, pos::kOffensantsAlerterInjurieuxMoyen},
      {pos::kRegionalismesAlerterQuebecMax, pos::kOffensantsAlerterInjurieuxMax},
  };
  Panneau& derives = AjoutePanneau();
  derives.reserve(kNbDerives);
  // Passes ownership to the panel. The reserve for kNbDerives keeps these appends from
  // reallocating, so that number must follow the tables when they grow.
  auto ajoute = [&derives](std::unique_ptr<Reglage> r) { derives.push_back(r.release()); };
  for (const Triple& t : kRegionalismeOuNiveau)
    ajoute(std::make_unique<ReglageRegionalismeOuNiveau>(Donne(t.a), Donne(t.b), Donne(t.c)));
  for (const auto& liste : kCombinesOU) {
    std::vector<Reglage*> composants;
    for (PositionReglage p : liste) composants.push_back(Donne(p));
    ajoute(std::make_unique<ReglageCombineOU>(std::move(composants)));
  }
  Reglage* rares = Donne(pos::kConfusionsAlerterMotsRares);
  const Reglage* homonymes = Donne(pos::kConfusionsAlerterHomonymes);
  const Reglage* paronymes = Donne(pos::kConfusionsAlerterParonymes);
  // Indexes 16 to 18: homonyms alone, paronyms alone, then both. The loop variable is a copy on
  // purpose, because the elements of an initializer list are const and could not be moved from.
  for (std::vector<const Reglage*> listes :
       {std::vector<const Reglage*>{homonymes}, std::vector<const Reglage*>{paronymes},
        std::vector<const Reglage*>{homonymes, paronymes}})
    ajoute(std::make_unique<ReglageMotRareEtConfMin>(rares, std::move(listes)));
  for (const auto& [a, b] : kCombinesET)
    ajoute(std::make_unique<ReglageCombineET>(std::vector<Reglage*>{Donne(a), Donne(b)}));
}

// --- Stored values -------------------------------------------------------------

void ReglagesFR::Deserialise(const ConteneurPrefs& conteneur) {
  // The base class reads first, and the conversions then fill in from older keys. Each conversion
  // gives way when the current key holds an integer, so a current value wins over a legacy one.
  Reglages::Deserialise(conteneur);
  ConvertisGenreNombre(conteneur, pos::kPronomsNous, "reglages.pronoms.genreNous", "reglages.pronoms.nombreNous");
  ConvertisGenreNombre(conteneur, pos::kPronomsVous, "reglages.pronoms.genreVous", "reglages.pronoms.nombreVous");
  Reglage* majuscules = Donne(pos::kMajusculesMajusculesInhabituelles);
  std::int32_t valeur = 0;
  // The number read here is not used; the call just tells whether the current key holds an
  // integer.
  if (conteneur.LisEntier(majuscules->DonneCle(conteneur.DonneSeparateurCle()), valeur)) return;
  bool tolerer = false;
  const std::string cle =
      conteneur.ConvertisCle("reglages.majuscules.tolererMajusculesInhabituelles", Reglage::DonneSeparateur());
  std::string texte;
  // Reading the text first separates an absent key, which is passed over silently, from a text
  // that is not a boolean, which is refused.
  if (!conteneur.LisTexte(cle, texte)) return;
  if (!conteneur.LisBooleen(cle, tolerer)) {
    kdt::RefuseValeurReglage(cle, texte, "booléen attendu");
    return;
  }
  // Tolerating gives 1 and not tolerating gives 2. The explicit type selects the integer overload
  // of MetsValeur rather than the boolean one.
  majuscules->MetsValeur(std::int32_t{tolerer ? 1 : 2});
}

// Tries the map of current keys first, then the converted keys, then the legacy keys held by the
// settings of all panels. The comparison is exact, with '.' as separator, and an empty key is
// unknown.
bool ReglagesFR::ConnaitCle(std::string_view cle) const {
  // These strings repeat the ones Deserialise converts. A key added there must be added here as
  // well, or this method would deny a key whose value is in fact read.
  static constexpr std::string_view kConverties[5] = {"reglages.pronoms.genreNous", "reglages.pronoms.nombreNous",
                                                      "reglages.pronoms.genreVous", "reglages.pronoms.nombreVous",
                                                      "reglages.majuscules.tolererMajusculesInhabituelles"};
  if (cle.empty()) return false;
  if (ReglagePourCle(cle)) return true;
  for (std::string_view c : kConverties)
    if (c == cle) return true;
  for (const Panneau& p : DonnePanneaux())
    for (const Reglage* r : p)
      for (const auto& a : r->DonneAnciennesCles())
        if (a.first == cle) return true;
  return false;
}

// Merges two legacy codes into the single value of a pronoun setting. The setting stays unchanged
// when its current key holds an integer, or when either legacy code is absent or refused.
void ReglagesFR::ConvertisGenreNombre(const ConteneurPrefs& conteneur, PositionReglage cible, const char* cleGenre,
                                      const char* cleNombre) {
  Reglage* r = Donne(cible);
  std::int32_t valeur = 0;
  if (conteneur.LisEntier(r->DonneCle(conteneur.DonneSeparateurCle()), valeur)) return;
  // A legacy code is 1 to 3 (gender: either, feminine, masculine; number:
  // singular, plural, either); any other stored text is refused.
  const auto lis = [&conteneur](const char* ancienne, std::int32_t& code) {
    const std::string cle = conteneur.ConvertisCle(ancienne, '.');
    std::string texte;
    // An absent key is not an error, so nothing is refused here.
    if (!conteneur.LisTexte(cle, texte)) return false;
    if (!conteneur.LisEntier(cle, code)) {
      kdt::RefuseValeurReglage(cle, texte, "entier attendu");
      return false;
    }
    if (code < 1 || code > 3) {
      kdt::RefuseValeurReglage(cle, texte, "hors des valeurs permises");
      return false;
    }
    return true;
  };
  std::int32_t genre = 0, nombre = 0;
  // Both keys are read before a missing one ends the method, so an invalid number is refused even
  // when no gender is stored.
  const bool aGenre = lis(cleGenre, genre);
  if (!lis(cleNombre, nombre) || !aGenre) return;
  // 1 stands for every pair with an open half: gender 1 or number 3. Otherwise masculine plural
  // (3, 2) gives 2, feminine plural (2, 2) gives 3, masculine singular (3, 1) gives 4 and feminine
  // singular (2, 1) gives 5. GenreDuPronom and NombreDuPronom undo this mapping and must change
  // with it.
  std::int32_t v = 1;
  if (genre == 3 && nombre == 2)
    v = 2;
  else if (genre == 3 && nombre == 1)
    v = 4;
  else if (genre == 2 && nombre == 2)
    v = 3;
  else if (genre == 2 && nombre == 1)
    v = 5;
  r->MetsValeur(v);
}

// --- The settings tree -----------------------------------------------------------

void ReglagesFR::MetsSousRacinePanneauVide(Reglage* parent) { MetsSousRacine(parent, DonnePanneau(11), false); }
// These numbers are indexes of panels in the table. DonneRacinePanneau takes a different
// numbering: the general panel is 0 here and 2 there.
void ReglagesFR::MetsSousRacineGeneral(Reglage* parent) { MetsSousRacine(parent, DonnePanneau(0), false); }
void ReglagesFR::MetsSousRacineAuteur(Reglage* parent) { MetsSousRacine(parent, DonnePanneau(1), false); }
void ReglagesFR::MetsSousRacineNiveaux(Reglage* parent) { MetsSousRacine(parent, DonnePanneau(3), false); }
void ReglagesFR::MetsSousRacineVocabulaire(Reglage* parent) { MetsSousRacine(parent, DonnePanneau(4), false); }
void ReglagesFR::MetsSousRacineMajuscules(Reglage* parent) { MetsSousRacine(parent, DonnePanneau(5), false); }
void ReglagesFR::MetsSousRacinePonctuation(Reglage* parent) { MetsSousRacine(parent, DonnePanneau(6), false); }
// Typography is 8 and spacing 9 here, while DonneRacinePanneau has them the other way round.
void ReglagesFR::MetsSousRacineTypographie(Reglage* parent) { MetsSousRacine(parent, DonnePanneau(8), false); }
void ReglagesFR::MetsSousRacineEspacements(Reglage* parent) { MetsSousRacine(parent, DonnePanneau(9), false); }
void ReglagesFR::MetsSousRacineFormats(Reglage* parent) { MetsSousRacine(parent, DonnePanneau(10), false); }
void ReglagesFR::MetsSousRacinePhonetique(Reglage* parent) { MetsSousRacine(parent, DonnePanneau(13), false); }

// The pronouns go right after `frere`, the rectification panel is added as a further child. A null
// parent leaves the tree as it is.
void ReglagesFR::AttacheProtagonistesEtRectifications(Reglage* parent, const Reglage* frere) {
  if (!parent) return;
  parent->AjouteEnfantApres(Donne(pos::kPronomsPanneau), frere);
  parent->AjouteEnfant(Donne(pos::kRectificationPanneau));
}

void ReglagesFR::AjouteAuPanneauEspacements(Reglage* reglage) {
  Donne(pos::kEspacementsFrancais)->AjouteEnfant(reglage);
}
// The new setting becomes the first child of this heading, not of the panel's root.
void ReglagesFR::InsereEnTeteAuteur(Reglage* reglage) {
  Donne(pos::kAuteurTitreHabilete)->InsereEnfantAuDebut(reglage);
}

// Numbers without a case, such as 3 and 11, give null, so the caller must test the result.
Reglage* ReglagesFR::DonneRacinePanneau(int numero) const {
  switch (numero) {
    case 1:
      return Donne(pos::kAuteurFrancais);
    case 2:
      return Donne(pos::kGeneralFrancais);
    case 4:
      return Donne(pos::kNiveauxFrancais);
    case 5:
      return Donne(pos::kVocabulaireFrancais);
    case 6:
      return Donne(pos::kMajusculesFrancais);
    case 7:
      return Donne(pos::kPonctuationFrancais);
    case 8:
      return Donne(pos::kEspacementsFrancais);
    case 9:
      return Donne(pos::kTypographieFrancais);
    case 10:
      return Donne(pos::kFormatsFrancais);
    case 12:
      return Donne(pos::kRectificationFrancais);
    case 13:
      return Donne(pos::kPronomsFrancais);
    default:
      return nullptr;
  }
}

// Settings are compared by address, so the matching setting of a copy gives no number; neither
// does null.
std::optional<int> ReglagesFR::DonneNumeroSousPanneau(const Reglage* reglage) const {
  if (reglage && reglage == Donne(pos::kPronomsPanneau)) return 7;
  if (reglage && reglage == Donne(pos::kRectificationPanneau)) return 12;
  return std::nullopt;
}

// --- Copies ----------------------------------------------------------------------

ReglagesMonolingues* ReglagesFR::CloneAvecCorrespondances(CorrespondanceReglages& correspondance) const {
  // The caller owns the new object. The copy constructors are private, so outside code copies
  // through this method or Clone.
  return new ReglagesFR(*this, correspondance);
}

ReglagesMonolingues* ReglagesFR::Clone() const { return new ReglagesFR(*this); }

// --- Single settings -------------------------------------------------------------

bool ReglagesFR::EstContexteStandard() const {
  // Missing global settings or a missing option setting both end in false, not in a default of
  // true.
  const ReglagesGlobaux* g = contexte_->DonneReglagesGlobaux();
  const Reglage* options = g ? g->DonneReglageOptions() : nullptr;
  // An option value of 5 (4 + 1) lacks the bit and gives true; 6 (4 + 2) has it and gives false.
  return options && (options->ValeurEntier() & 2) == 0;
}

// Choice 1 is enough by itself. Choice 2 accepts both spellings, and the ambiguity setting then
// decides: 1 favours the rectified one. With choice 0 that setting is not read.
bool ReglagesFR::EstOrthographeRectifiee() const {
  const std::int32_t choix = Entier(pos::kRectificationChoixRectificationOrthographe);
  return choix == 1 || (choix == 2 && Entier(pos::kRectificationChoixAmbiguiteRectification) == 1);
}

namespace {

// Splits the merged value: 4 gives gender 3 and number 1, masculine singular. A value outside 2 to
// 5 gives gender 1 and number 3, both left to the context.
int GenreDuPronom(std::int32_t valeur) { return valeur == 2 || valeur == 4 ? 3 : valeur == 3 || valeur == 5 ? 2 : 1; }
int NombreDuPronom(std::int32_t valeur) { return valeur == 2 || valeur == 3 ? 2 : valeur == 4 || valeur == 5 ? 1 : 3; }

}  // namespace

int ReglagesFR::DonneGenreNous() const { return GenreDuPronom(Entier(pos::kPronomsNous)); }
int ReglagesFR::DonneGenreVous() const { return GenreDuPronom(Entier(pos::kPronomsVous)); }
int ReglagesFR::DonneNombreNous() const { return NombreDuPronom(Entier(pos::kPronomsNous)); }
int ReglagesFR::DonneNombreVous() const { return NombreDuPronom(Entier(pos::kPronomsVous)); }

namespace {

// Unlike «nous» and «vous», these settings hold the gender code directly; a value other than 2 or
// 3 falls back to 1.
int GenreDuSingulier(std::int32_t valeur) { return valeur == 2 || valeur == 3 ? valeur : 1; }

}  // namespace

int ReglagesFR::DonneGenreDeJe() const { return GenreDuSingulier(Entier(pos::kPronomsGenreJe)); }
int ReglagesFR::DonneGenreDeTu() const { return GenreDuSingulier(Entier(pos::kPronomsGenreTu)); }

bool ReglagesFR::EstRegionIndefinie() const { return Entier(pos::kAuteurRegion) == 0; }

// Region 3 alone gives the Canadian tag; the undefined region 0 gets "fr-FR" like the rest.
kdt::ChaineN ReglagesFR::DonneChaineRegion() const {
  return kdt::ChaineN(Entier(pos::kAuteurRegion) == 3 ? "fr-CA" : "fr-FR");
}

// Regions other than 1, 2 and 4 take the default, 0 and 3 included.
kdt::ChaineN ReglagesFR::DonneSymboleMonetaire() const {
  switch (Entier(pos::kAuteurRegion)) {
    case 1:
    case 2:
      return kdt::ChaineN("€");
    case 4:
      return kdt::ChaineN("CHF");
    default:
      return kdt::ChaineN("$");
  }
}

void ReglagesFR::MetsChoixRectification(std::uint8_t choix) {
  Mets(pos::kRectificationChoixRectificationOrthographe, std::int32_t{choix});
}

// Keeps two pairs of (triades, decimales) from standing: (1, 0) and (2, 1). The setting just
// changed keeps its value and the other one gives way. Call it after the change is stored, since
// it reads the current values.
void ReglagesFR::CoordonneSeparateursNombres(const Reglage* change) {
  Reglage* triades = Donne(pos::kTypographieNombresTriades);
  Reglage* decimales = Donne(pos::kTypographieNombresDecimales);
  if (change != triades && change != decimales) return;
  const std::int32_t t = triades->ValeurEntier(), d = decimales->ValeurEntier();
  // With decimales at 0, changing triades to 1 moves decimales to 1. With triades at 1, changing
  // decimales to 0 moves triades to 0. Neither result is the other excluded pair, so one pass is
  // enough.
  if (t == 1 && d == 0) {
    if (change == triades)
      decimales->MetsValeur(std::int32_t{1});
    else
      triades->MetsValeur(std::int32_t{0});
  } else if (t == 2 && d == 1) {
    if (change == triades)
      decimales->MetsValeur(std::int32_t{0});
    else
      triades->MetsValeur(std::int32_t{0});
  }
}

// Modes 0 and 1 set the spelling choice alone and leave the ambiguity setting as it was. Modes
// outside 0 to 3 change neither.
void ReglagesFR::ImportePreferences(const FichePreferences& fiche) {
  switch (fiche.modeOrthographe) {
    case 0:
      Mets(pos::kRectificationChoixRectificationOrthographe, std::int32_t{0});
      break;
    case 1:
      Mets(pos::kRectificationChoixRectificationOrthographe, std::int32_t{1});
      break;
    case 2:
    case 3:
      Mets(pos::kRectificationChoixRectificationOrthographe, std::int32_t{2});
      // Both modes accept the two spellings; mode 3 makes EstOrthographeRectifiee true and mode 2
      // makes it false.
      Mets(pos::kRectificationChoixAmbiguiteRectification, std::int32_t{fiche.modeOrthographe == 3 ? 1 : 0});
      break;
    default:
      break;
  }
  // The three flags are stored inverted, so a raised flag turns its setting off; the ambiguity
  // value below is stored as it is.
  Mets(pos::kGeneral2emePour2e, !fiche.drapeau1);
  Mets(pos::kGeneralFeminisationDesTitres, !fiche.drapeau2);
  Mets(pos::kMajusculesTolererMajusculesNonAccentuees, !fiche.drapeau3);
  Mets(pos::kReglRapidesAmbig, fiche.ambiguites);
}

int ReglagesFR::DonnePrononciation() const { return Entier(pos::kPhonetiquePrononciation); }
void ReglagesFR::MetsPrononciation(int valeur) { Mets(pos::kPhonetiquePrononciation, std::int32_t{valeur}); }
// 1 becomes 2 and anything else becomes 1, so a first toggle from 0, no choice yet, gives 1.
void ReglagesFR::BasculePrononciation() { MetsPrononciation(DonnePrononciation() == 1 ? 2 : 1); }

// Fills in a pronunciation from the region while none is chosen: 1 for region 3, 2 for the others.
// An earlier choice is kept.
void ReglagesFR::InitialisePrononciation() {
  if (DonnePrononciation() == 0) MetsPrononciation(Entier(pos::kAuteurRegion) == 3 ? 1 : 2);
}

void ReglagesFR::ActiveReglagesRapides() {
  Mets(pos::kReglRapidesAmbig, true);
  Mets(pos::kReglRapidesHiatus, true);
}

// --- The questionnaire -------------------------------------------------------------

void ReglagesFR::DonneQuestionsQuestionnaire(std::vector<Reglage*>& questions) const {
  // Appends just the settings without a parent, in panel order, and does not clear what the vector
  // already holds.
  for (Reglage* r : DonnePanneau(12))
    if (!r->DonneParent()) questions.push_back(r);
}

void ReglagesFR::DonneReglagesAuteur(std::vector<Reglage*>& reglages) const {
  reglages.push_back(Donne(pos::kAuteurRegion));
  reglages.push_back(Donne(pos::kAuteurHabilete));
}

// Keys are the questionnaire's settings, values the settings they stand for. emplace keeps an
// entry already present under the same key. AppliqueReponsesQuestionnaire copies the same three
// pairs, so the two lists must agree.
void ReglagesFR::AjouteCorrespondancesQuestionnaire(std::map<const Reglage*, const Reglage*>& c) const {
  c.emplace(Donne(pos::kQuestionnaireRegion), Donne(pos::kAuteurRegion));
  c.emplace(Donne(pos::kQuestionnaireHabilete), Donne(pos::kAuteurHabilete));
  c.emplace(Donne(pos::kQuestionnaireOrthographe), Donne(pos::kRectificationChoixRectificationOrthographe));
}

// Stores answers in the questionnaire's own settings; the author and spelling settings change when
// AppliqueReponsesQuestionnaire runs. -1 means no answer and keeps the earlier one. A region
// answer also sets the skill answer to 1.
void ReglagesFR::MetsReponsesQuestionnaire(int, int region, int, int orthographe) {
  if (region != -1) {
    Mets(pos::kQuestionnaireRegion, std::int32_t{region});
    Mets(pos::kQuestionnaireHabilete, std::int32_t{1});
  }
  if (orthographe != -1) Mets(pos::kQuestionnaireOrthographe, std::int32_t{orthographe});
}

void ReglagesFR::AppliqueReponsesQuestionnaire() {
  Mets(pos::kAuteurRegion, Entier(pos::kQuestionnaireRegion));
  Mets(pos::kAuteurHabilete, Entier(pos::kQuestionnaireHabilete));
  Mets(pos::kRectificationChoixRectificationOrthographe, Entier(pos::kQuestionnaireOrthographe));
  // Reads the region copied above, so it must come after that copy. Unlike
  // InitialisePrononciation, it replaces a pronunciation already chosen.
  MetsPrononciation(Entier(pos::kAuteurRegion) == 3 ? 1 : 2);
}
