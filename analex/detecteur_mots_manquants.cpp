/*
 * Loads the class description of the missing-word detector, answers look-ups in it and holds the
 * installed instance. CreeDetecteurMotsManquants chooses what to pass from the files it finds, and
 * the constructor taking a path reads the description through InfosTypes::Lis and LisChaines
 * before the other constructor stores it. From then on the description is constant, so
 * DonneNomClasse and DonneMotAInserer read it without a lock. The two correction methods return
 * empty lists whatever the state of the interpreter.
 */
#include "analex/detecteur_mots_manquants.h"

#include <stdexcept>

#include "constantes/emplacement_fichiers_fr.h"
#include "kdt/exceptions.h"
#include "kdt/fichiers.h"

namespace AnalyseNeuronale {

namespace {

// The largest count of strings the reader accepts (2^59 - 1).
constexpr std::uint64_t kNbChainesMax = (std::uint64_t{1} << 59) - 1;

// The caller has already read the pre-size, so the stream stands at the list's own count, followed
// by that many strings.
std::vector<kdt::ChaineN> LisChaines(kdt::TamponMemoire& flux, std::uint64_t preTaille) {
  std::vector<kdt::ChaineN> liste;
  // The pre-size is replaced by the count: it is made only when the file
  // could hold it (a string takes at least one byte).
  if (preTaille > kNbChainesMax) throw std::length_error("taille de liste");
  // A pre-size above the bytes left is skipped without an error, since the count read next decides
  // the length.
  if (preTaille <= flux.Restant()) liste.resize(static_cast<std::size_t>(preTaille));
  const std::uint64_t n = kdt::SerialiseurVarElias::Lis64(flux);
  if (n > kNbChainesMax) throw std::length_error("taille de liste");
  // Tested before the reserve, so that a damaged count cannot ask for a huge allocation: 1000
  // strings announced with 40 bytes left cannot be true.
  if (n > flux.Restant()) flux.Endommage(std::to_string(n) + " chaînes annoncées");
  liste.clear();
  liste.reserve(static_cast<std::size_t>(n));
  for (std::uint64_t i = 0; i < n; ++i) liste.push_back(kdt::SerialiseChaine::Lis(flux));
  return liste;
}

}  // namespace

void DetectionMotsManquantsFR::InfosTypes::Lis(kdt::TamponMemoire& flux) {
  // The argument is evaluated before the call, so the pre-size leaves the stream ahead of the
  // count that LisChaines reads.
  nomsClasses = LisChaines(flux, kdt::SerialiseurVarElias::Lis64(flux));
  const std::uint64_t preTaille = kdt::SerialiseurVarElias::Lis64(flux);
  // One pre-size serves the three lists, while each still carries its own count. The order 3, 2, 1
  // is that of the file: changing it would file the words under the wrong type.
  for (std::int32_t type : {3, 2, 1}) homophones[static_cast<TypeHomophone>(type)] = LisChaines(flux, preTaille);
}

// A null description becomes an empty one, so infos_ is never null and the look-ups need no test
// for it.
DetectionMotsManquantsFR::DetectionMotsManquantsFR(std::shared_ptr<Jetoniseur> jetoniseur,
                                                   std::shared_ptr<Interpreteur> interpreteur,
                                                   std::shared_ptr<const InfosTypes> infos)
    : jetoniseur_(std::move(jetoniseur)),
      interpreteurPartage_(std::move(interpreteur)),
      predictionsJeton_([](const std::vector<Jeton*>& jetons, const float* scores, std::int32_t a, std::int32_t b) {
        PredictionsJeton(jetons, scores, a, b, kSeuilPredictions);
      }),
      infos_(infos ? std::move(infos) : std::make_shared<const InfosTypes>()) {
  // The base receives just whether an interpreter was given; the shared pointer itself stays in
  // this class.
  Moteur::interpreteur_ = interpreteurPartage_ != nullptr;
}

// The description is read while the arguments of the other constructor are prepared: a read that
// throws leaves no half-built detector.
DetectionMotsManquantsFR::DetectionMotsManquantsFR(std::shared_ptr<Jetoniseur> jetoniseur,
                                                   std::shared_ptr<Interpreteur> interpreteur,
                                                   const kdt::UniChemin& types)
    : DetectionMotsManquantsFR(std::move(jetoniseur), std::move(interpreteur), [&types] {
        const kdt::FichierMMap fichier(types);
        kdt::TamponMemoire flux(fichier);
        auto infos = std::make_shared<InfosTypes>();
        infos->Lis(flux);
        return std::shared_ptr<const InfosTypes>(std::move(infos));
      }()) {}

DetectionMotsManquantsFR::~DetectionMotsManquantsFR() = default;

std::vector<std::pair<std::int32_t, std::vector<Jeton>>> DetectionMotsManquantsFR::Corrige(
    const std::vector<kdt::ChaineN>&, bool, std::uint32_t* nbJetons) {
  // The runtime that would run the model (ArgMaxJeton over its scores) is
  // not packaged: no phrase gets tokens.
  if (nbJetons) *nbJetons = 0;
  return {};
}

std::vector<Jeton> DetectionMotsManquantsFR::CorrigePhrase(const kdt::ChaineN&) { return {}; }

kdt::ChaineN DetectionMotsManquantsFR::DonneNomClasse(std::int32_t i) const {
  // Widening with the sign turns -1 into 2^64 - 1, beyond any list, so the single comparison below
  // rejects negative indexes too.
  const auto index = static_cast<std::uint64_t>(static_cast<std::int64_t>(i));
  if (index >= infos_->nomsClasses.size())
    kdt::exceptions::LanceIndexHorsBorne(static_cast<std::size_t>(index), infos_->nomsClasses.size());
  return infos_->nomsClasses[static_cast<std::size_t>(index)];
}

kdt::ChaineN DetectionMotsManquantsFR::DonneMotAInserer(const Jeton& prediction) const {
  const auto type = static_cast<TypeHomophone>(prediction.classe);
  // A find, not operator[]: the shared map is constant, and a type without a list must raise
  // (reported with size 0) instead of gaining an empty one.
  const auto it = infos_->homophones.find(type);
  const std::size_t index = prediction.alternative;
  if (it == infos_->homophones.end()) kdt::exceptions::LanceIndexHorsBorne(index, 0);
  if (index >= it->second.size()) kdt::exceptions::LanceIndexHorsBorne(index, it->second.size());
  const kdt::ChaineN& mot = it->second[index];
  // For type 1, index 2 gives its entry whole and index 3 the first two characters of its entry;
  // types 2 and 3 are never cut.
  return type == 1 && index > 2 ? mot.SousChaine(0, 2) : mot;
}

// The type and index tests mirror those of the shortened form in DonneMotAInserer; the length of
// the token's text is the extra condition.
bool DetectionMotsManquantsFR::FiltreJeton(Jeton jeton) const {
  if (jeton.classe != 1 || jeton.alternative <= 2) return false;
  std::size_t n = 0;
  // Adds one for each UTF-16 unit that is not blank: « l'a» counts 3 and qualifies, «la» counts 2
  // and does not.
  for (char16_t c : jeton.texte.U16()) n += !kdt::UniCaractere::EstBlanc(c);
  return n == 3;
}

}  // namespace AnalyseNeuronale

namespace {

// Deleted at exit by its static destructor.
std::unique_ptr<AnalyseNeuronale::DetectionMotsManquantsFR> detecteurInstalle;

}  // namespace

void CreeDetecteurMotsManquants(const ContextePerso& contexte) {
  using namespace AnalyseNeuronale;
  const kdt::UniChemin dicos = EmplacementFichiersFR::Commun()->RepDicos();
  const kdt::UniChemin modele =
      kdt::RoutinesGenerales::DonneCheminPourTypRep(dicos, kNomModeleDetectionMotsManquantsFRONNX);
  const kdt::UniChemin types =
      kdt::RoutinesGenerales::DonneCheminPourTypRep(dicos, kNomTypesDetectionMotsManquantsNeuronaleFR);
  std::shared_ptr<Interpreteur> interpreteur;
  std::shared_ptr<Jetoniseur> jetoniseur;
  // Without a model (none is packaged) the detector has no interpreter.
  if (modele.Existe() && InterfaceONNXEstInitialise()) {
    interpreteur = std::make_shared<InterpreteurONNX>(contexte, modele);
    jetoniseur = UsineJetoniseur::CreeJetoniseurPartage(
        interpreteur->DonneArchitecture(),
        kdt::RoutinesGenerales::DonneCheminPourTypRep(dicos, kNomVocabulaireElectraUncasedFR), true, kdt::UniChemin(),
        kdt::UniChemin());
  }
  // The typed null selects the constructor that takes a description. Without the types file the
  // detector still exists, but its look-ups raise for every index.
  std::unique_ptr<DetectionMotsManquantsFR> nouveau =
      types.Existe() ? std::make_unique<DetectionMotsManquantsFR>(jetoniseur, interpreteur, types)
                     : std::make_unique<DetectionMotsManquantsFR>(
                           jetoniseur, interpreteur, std::shared_ptr<const DetectionMotsManquantsFR::InfosTypes>());
  // Last step, once nothing more can throw. The previous detector dies here, so a pointer obtained
  // earlier from DonneDetecteurMotsManquants must not be used afterwards.
  detecteurInstalle = std::move(nouveau);
}

AnalyseNeuronale::DetectionMotsManquantsFR* DonneDetecteurMotsManquants() { return detecteurInstalle.get(); }

bool DetecteurMotsManquantsExiste() { return detecteurInstalle != nullptr; }
