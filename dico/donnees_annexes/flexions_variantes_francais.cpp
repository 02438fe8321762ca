/*
 * A look-up goes from a word number to pairs of form number and regions, and from there to
 * spellings. The records here read and write their nested lists in a fixed order, while the
 * framework's base class does the record and pair look-ups with the French three-byte coder passed
 * to it. Spellings are not taken from the records: they come from the dictionary search of the
 * caller's context, so without one the form numbers stand alone. The source object at the end
 * adapts the shared data object to the spelling listing.
 */
#include "dico/donnees_annexes/flexions_variantes_francais.h"

#include "dico/perso/formes_dico_perso_fr.h"

#include "constantes/emplacement_fichiers_fr.h"
#include "dico/recherche_dico_grimoire_francais.h"
#include "kdt/exceptions.h"
#include "kdt/operations.h"
#include "verbule/contexte_perso.h"
#include "verbule/noms_fichiers.h"

namespace {

// One coder serves the records of all three kinds. Being local to the function, it is constructed
// before the first record receives it, even if that record is made during static initialisation.
const SerialiseurPaireNoFormeRegionsFR& SerialiseurFR() {
  static const SerialiseurPaireNoFormeRegionsFR s;
  return s;
}

template <typename T>
void EcrisListe(kdt::TamponEcriture& flux, const std::vector<std::shared_ptr<T>>& liste) {
  // The element count precedes the elements; LisListe relies on it to know where the list ends, as
  // nothing marks the end.
  kdt::SerialiseurVarElias::Ecris(flux, liste.size());
  for (const auto& e : liste) e->Ecris(flux);
}

template <typename T>
void LisListe(kdt::TamponMemoire& flux, std::vector<std::shared_ptr<T>>& liste) {
  // Emptying the list first makes a second read into the same record replace its elements instead
  // of adding to them.
  liste.clear();
  std::uint64_t n = kdt::SerialiseurVarElias::Lis64(flux);
  for (std::uint64_t i = 0; i < n; ++i) {
    auto e = std::make_shared<T>();
    e->Lis(flux);
    liste.push_back(std::move(e));
  }
}

// A vector of derived pointers does not convert to a vector of base pointers, hence the new
// vector. Its elements are still the record's own objects: a change made through them shows in the
// record.
std::vector<std::shared_ptr<StructureFlexionML>> VersBase(
    const std::vector<std::shared_ptr<StructureFlexionFrancais>>& flexions) {
  return {flexions.begin(), flexions.end()};
}

// The dictionary search of `contexte` that gives spellings, or null.
const rdico::RechercheDicoGrimoireFrancais* RechercheFormes(const ContextePerso* contexte) {
  // The result is null in three cases: no context, no search for language 1, or a search of
  // another class. Callers test for it before asking for spellings.
  return contexte ? dynamic_cast<const rdico::RechercheDicoGrimoireFrancais*>(contexte->DonneRechercheDicoLangue(1))
                  : nullptr;
}

// Guards the creation of the shared object; LiberePartagee rearms it so that creation can run
// again.
kdt::OperationUnique GardeFlexionsVariantes;
// Owned here, released when the module is unloaded (or by LiberePartagee).
std::unique_ptr<DonneesFlexionsVariantesFrancais> FlexionsVariantesPossedees;
// Borrowed from FlexionsVariantesPossedees: null until the first creation and again after a
// release.
DonneesFlexionsVariantesFrancais* FlexionsVariantesPartagees = nullptr;

}  // namespace

// ---------------------------------------------------------------- pairs

std::uint64_t SerialiseurPaireNoFormeRegionsFR::Ecris(kdt::TamponEcriture& flux,
                                                      const PaireNoFormeRegions& paire) const {
  // The second argument is the first refused value, hence the + 1. Checking the parts separately
  // matters: regions of 8 would otherwise carry into the form number and be read back as the next
  // form with no region.
  if (paire.NoForme > kMaxNoForme) kdt::exceptions::LanceIndexHorsBorne(paire.NoForme, kMaxNoForme + 1u);
  if (paire.Regions > kMaxRegions) kdt::exceptions::LanceIndexHorsBorne(paire.Regions, kMaxRegions + 1u);
  // Form 5 with regions 3 packs to 5 * 8 + 3 = 43, and Lis gets back 43 >> 3 = 5 and 43 & 7 = 3.
  // The largest parts give 1048575 * 8 + 7 = 8388607, which just fits three bytes.
  std::uint32_t valeur = paire.NoForme * 8u + paire.Regions;
  if (valeur > kMaxValeur) kdt::exceptions::LanceIndexHorsBorne(valeur, kMaxValeur + 1u);
  return kdt::SerialiseurTroisOctets::Ecris(flux, valeur);
}

void SerialiseurPaireNoFormeRegionsFR::Lis(kdt::TamponMemoire& flux, PaireNoFormeRegions& paire) const {
  std::uint32_t valeur = kdt::SerialiseurTroisOctets::Lis(flux);
  paire.NoForme = valeur >> 3;
  paire.Regions = static_cast<std::uint8_t>(valeur & 7u);
}

// ---------------------------------------------------------------- records

StructureFlexionFrancais::StructureFlexionFrancais() : StructureFlexionML(SerialiseurFR()) {}

StructureVarianteFrancais::StructureVarianteFrancais() : StructureVarianteML(SerialiseurFR()) {}

void StructureVarianteFrancais::EcrisSousStructures(kdt::TamponEcriture& flux) const { EcrisListe(flux, Flexions); }

void StructureVarianteFrancais::LisSousStructures(kdt::TamponMemoire& flux) { LisListe(flux, Flexions); }

std::vector<std::shared_ptr<StructureFlexionML>> StructureVarianteFrancais::DonneFlexions() const {
  return VersBase(Flexions);
}

StructureFlexionsVariantesFrancais::StructureFlexionsVariantesFrancais()
    : StructureFlexionsVariantesML(SerialiseurFR()) {}

// Inflections go before variants, and LisSousStructures must keep the same order: the lists carry
// a count but no tag, so swapping them on one side would misread the record.
void StructureFlexionsVariantesFrancais::EcrisSousStructures(kdt::TamponEcriture& flux) const {
  EcrisListe(flux, Flexions);
  EcrisListe(flux, Variantes);
}

void StructureFlexionsVariantesFrancais::LisSousStructures(kdt::TamponMemoire& flux) {
  LisListe(flux, Flexions);
  LisListe(flux, Variantes);
}

std::vector<std::shared_ptr<StructureFlexionML>> StructureFlexionsVariantesFrancais::DonneFlexions() const {
  return VersBase(Flexions);
}

// As with DonneFlexions, the vector is new but the variants in it are shared with this record.
std::vector<std::shared_ptr<StructureVarianteML>> StructureFlexionsVariantesFrancais::DonneVariantes() const {
  return {Variantes.begin(), Variantes.end()};
}

// ---------------------------------------------------------------- data object

DonneesFlexionsVariantesFrancais::DonneesFlexionsVariantesFrancais(const kdt::UniChemin& chemin)
    : DonneesFlexionsVariantesML(chemin) {}

// The path is worked out when the object is created, so a later change of dictionaries folder has
// no effect until LiberePartagee.
DonneesFlexionsVariantesFrancais* DonneesFlexionsVariantesFrancais::Partagee() {
  GardeFlexionsVariantes([] {
    kdt::UniChemin chemin = kdt::RoutinesGenerales::DonneCheminPourTypRep(EmplacementFichiersFR::Commun()->RepDicos(),
                                                                          kNomDicoFlexionsVariantesFrancais);
    FlexionsVariantesPossedees = std::make_unique<DonneesFlexionsVariantesFrancais>(chemin);
    // Set after construction has succeeded, so an exception from the constructor leaves the
    // borrowed pointer null.
    FlexionsVariantesPartagees = FlexionsVariantesPossedees.get();
  });
  return FlexionsVariantesPartagees;
}

// Pointers obtained earlier from Partagee dangle after this call, so callers should ask again
// instead of keeping one across a release.
void DonneesFlexionsVariantesFrancais::LiberePartagee() {
  GardeFlexionsVariantes.Reinitialise();
  FlexionsVariantesPartagees = nullptr;
  FlexionsVariantesPossedees.reset();
}

std::shared_ptr<StructureFlexionsVariantesML> DonneesFlexionsVariantesFrancais::LisStructure(
    const ContextePerso* contexte, std::uint32_t noMot, bool avecChaines) const {
  auto s = std::make_shared<StructureFlexionsVariantesFrancais>();
  // Null means that the word's record could not be obtained; a record without spellings is still
  // returned as an object.
  if (!LisEnregistrement(noMot, *s)) return nullptr;
  if (!avecChaines) return s;
  const rdico::RechercheDicoGrimoireFrancais* recherche = RechercheFormes(contexte);
  if (!recherche) return s;
  // Fills one form from its number. The calls below cover the word itself, each variant with its
  // inflections, then the word's own inflections, since a word with variants keeps its inflections
  // in them.
  auto remplis = [&](StructureFormeML& f) { f.Chaine = recherche->DonneFormePourNo(f.NoForme); };
  remplis(*s);
  for (const auto& v : s->Variantes) {
    remplis(*v);
    for (const auto& f : v->Flexions) remplis(*f);
  }
  for (const auto& f : s->Flexions) remplis(*f);
  return s;
}

// LisStructure creates the French type, so the cast only restores it; a null result stays null.
std::shared_ptr<StructureFlexionsVariantesFrancais> DonneesFlexionsVariantesFrancais::DonneStructure(
    const ContextePerso* contexte, std::uint32_t noMot, bool avecChaines) const {
  return std::dynamic_pointer_cast<StructureFlexionsVariantesFrancais>(LisStructure(contexte, noMot, avecChaines));
}

kdt::ChaineN DonneesFlexionsVariantesFrancais::DonneChainePourNoForme(const ContextePerso& contexte,
                                                                      std::uint32_t noForme) const {
  // Form number 0 stands for no form and gives the null text without a search.
  if (noForme == 0) return kdt::ChaineN();
  const rdico::RechercheDicoGrimoireFrancais* recherche = RechercheFormes(&contexte);
  return recherche ? recherche->DonneFormePourNo(noForme) : kdt::ChaineN();
}

bool DonneesFlexionsVariantesFrancais::DonneFlexionPourNoMotNoVar(std::uint32_t noMot, std::uint8_t noVar,
                                                                  std::uint16_t flexion, std::uint32_t& noForme) const {
  // The coder is a temporary that lives until the call returns, which is enough for a look-up that
  // finishes within it.
  return DonneFlexionPourNoMotNoVar_ML(noMot, noVar, flexion, noForme, SerialiseurPaireNoFormeRegionsFR());
}

bool DonneesFlexionsVariantesFrancais::DonneFlexionsPourNoMot(std::uint32_t noMot, std::uint16_t flexion,
                                                              std::vector<PaireNoFormeRegions>& liste) const {
  return DonneFlexionsPourNoMot_ML(noMot, flexion, liste, SerialiseurPaireNoFormeRegionsFR());
}

bool DonneesFlexionsVariantesFrancais::DonneFlexionsPourNoMotNoVar(std::uint32_t noMot, std::uint8_t noVar,
                                                                   std::uint16_t flexion,
                                                                   std::vector<PaireNoFormeRegions>& liste) const {
  return DonneFlexionsPourNoMotNoVar_ML(noMot, noVar, flexion, liste, SerialiseurPaireNoFormeRegionsFR());
}

bool DonneesFlexionsVariantesFrancais::MotFlexionAPlusDUneFormePourRegion(std::uint32_t noMot, std::uint16_t flexion,
                                                                          std::uint8_t regions,
                                                                          std::uint8_t toutesRegions,
                                                                          bool& resultat) const {
  // The class name is required: this method hides the base one of the same name, and an
  // unqualified call would find just the version without a coder.
  return DonneesFlexionsVariantesML::MotFlexionAPlusDUneFormePourRegion(noMot, flexion, regions, toutesRegions,
                                                                        resultat, SerialiseurPaireNoFormeRegionsFR());
}

bool DonneesFlexionsVariantesFrancais::MotVarianteFlexionAPlusDUneFormePourRegion(
    std::uint32_t noMot, std::uint8_t noVar, std::uint16_t flexion, std::uint8_t regions, std::uint8_t toutesRegions,
    bool& resultat) const {
  return DonneesFlexionsVariantesML::MotVarianteFlexionAPlusDUneFormePourRegion(
      noMot, noVar, flexion, regions, toutesRegions, resultat, SerialiseurPaireNoFormeRegionsFR());
}

// ---------------------------------------------------------------- spellings of the listing

namespace {

// Holds no data of its own and calls Partagee at each look-up, so it goes on working after
// LiberePartagee has dropped the shared object.
class SourceFlexionsVariantes : public rdico::SourceGraphiesFlexion {
 public:
  bool DonneFlexionsPourNoMot(std::uint32_t noMot, std::uint16_t flexion,
                              rdico::ListePairesGraphies& sortie) const override {
    std::vector<PaireNoFormeRegions>& paires = Tampon();
    // A failed look-up leaves sortie untouched. One that succeeds with no pairs also gives false,
    // through Convertis.
    if (!DonneesFlexionsVariantesFrancais::Partagee()->DonneFlexionsPourNoMot(noMot, flexion, paires)) return false;
    return Convertis(paires, sortie);
  }
  bool DonneFlexionsPourNoMotNoVar(std::uint32_t noMot, std::uint8_t variante, std::uint16_t flexion,
                                   rdico::ListePairesGraphies& sortie) const override {
    std::vector<PaireNoFormeRegions>& paires = Tampon();
    if (!DonneesFlexionsVariantesFrancais::Partagee()->DonneFlexionsPourNoMotNoVar(noMot, variante, flexion, paires))
      return false;
    return Convertis(paires, sortie);
  }

  std::shared_ptr<StructureFlexionsVariantesML> DonneStructure(const ContextePerso* contexte, std::uint32_t noMot,
                                                               bool avecChaines) const override {
    // Without a context there is no search to supply spellings, so they are not requested.
    return DonneesFlexionsVariantesFrancais::Partagee()->LisStructure(contexte, noMot, avecChaines && contexte);
  }
  std::shared_ptr<StructureFlexionsVariantesML> DonneStructureDicoPerso(
      const rdico::InfoFormeCanoniqueDicoPerso& forme) const override {
    // A user's word has no record in the shared data; its structure is built from the form itself.
    return CreeFlexionsVariantesPourFormePerso(forme);
  }
  bool DonneNoVarCorrespondantANoVarRacine(std::uint32_t noMot, std::uint8_t noVarRacine,
                                           std::uint8_t& noVar) const override {
    return DonneesFlexionsVariantesFrancais::Partagee()->DonneNoVarCorrespondantANoVarRacine(noMot, noVarRacine, noVar);
  }
  kdt::ChaineN DonneChainePourMotVarianteFlexionGroupeEtRegion(const ContextePerso& contexte, std::uint32_t noMot,
                                                              std::uint8_t noVar, std::uint16_t flexion,
                                                              std::uint8_t groupe,
                                                              std::uint8_t regions) const override {
    return DonneesFlexionsVariantesFrancais::Partagee()->DonneChainePourMotVarianteFlexionGroupeEtRegion(
        contexte, noMot, noVar, flexion, groupe, regions);
  }

 private:
  // The thread's pair buffer, emptied (a look-up calls nothing that uses it).
  static std::vector<PaireNoFormeRegions>& Tampon() {
    // One buffer per thread keeps its capacity between look-ups, sparing an allocation each time
    // without needing a lock.
    thread_local std::vector<PaireNoFormeRegions> paires;
    paires.clear();
    return paires;
  }
  // Appends to sortie without emptying it, so the caller decides whether results accumulate. The
  // return value speaks of the pairs added here, not of what sortie already held.
  static bool Convertis(const std::vector<PaireNoFormeRegions>& paires, rdico::ListePairesGraphies& sortie) {
    for (const PaireNoFormeRegions& p : paires) sortie.push_back({p.NoForme, p.Regions});
    return !paires.empty();
  }
};

}  // namespace

const rdico::SourceGraphiesFlexion& SourceGraphiesFlexionFR() {
  static const SourceFlexionsVariantes source;
  return source;
}

// noVar is left unwritten, so callers must not read it after the false result.
bool DonneesFlexionsVariantesFrancais::DonneNoVarCorrespondantANoVarRacine(std::uint32_t, std::uint8_t,
                                                                           std::uint8_t&) const {
  return false;
}

kdt::ChaineN DonneesFlexionsVariantesFrancais::DonneChainePourMotVarianteFlexionGroupeEtRegion(
    const ContextePerso& contexte, std::uint32_t noMot, std::uint8_t noVar, std::uint16_t flexion, std::uint8_t groupe,
    std::uint8_t regions) const {
  std::vector<PaireNoFormeRegions> paires;
  if (!DonneFlexionsPourNoMotNoVar(noMot, noVar, flexion, paires) || paires.empty()) return kdt::ChaineN();
  const PaireNoFormeRegions* choisie = nullptr;
  // A region set matches when it shares one bit with regions. For regions 2 and pairs with sets 1
  // then 3, the second is chosen; regions 0 takes the first pair at once.
  for (const auto& p : paires)
    if (regions == 0 || (p.Regions & regions)) {
      choisie = &p;
      break;
    }
  // Reached when no pair meets the regions. With two pairs, groupe 2 takes index 1, while 0 or 5
  // falls back to the first; paires is known to be non-empty here.
  if (!choisie) choisie = groupe >= 1 && groupe <= paires.size() ? &paires[groupe - 1] : &paires.front();
  return DonneChainePourNoForme(contexte, choisie->NoForme);
}
