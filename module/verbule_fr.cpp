/*
 * Starts, feeds and shuts down the French module around one process-wide VerbuleFR. Initialise
 * builds the shared tables and hooks, CompleteInitialisation opens the dictionary and models,
 * possibly in the background, and InitPourCorrecteur builds the corrector's tables, waits for that
 * work and sets the flag without which CreeAnalyseur returns null. The remaining methods load,
 * reset or hand out lazily built data. Calls that reload or free such data first wait for the
 * queued operations, and Termine undoes the whole and destroys the instance.
 */
#include "module/verbule_fr.h"

#include <cstdio>
#include <exception>
#include <mutex>

#include "analex/analex.h"
#include "analex/analex_global.h"
#include "analex/detecteur_mots_manquants.h"
#include "analex/services_propositions.h"
#include "analyse/analyseur.h"
#include "analyse/res_analyse_fr.h"
#include "analyse/tables_analyse.h"
#include "anonymiseur/anonymisation_zone.h"
#include "constantes/emplacement_fichiers_fr.h"
#include "cooc/arbres_combi_fr.h"
#include "cooc/ctrl_combi_fr.h"
#include "detections/gestion_fonctions_fr.h"
#include "detections/types_erreur.h"
#include "dico/donnees_annexes/donnees_trigrammes.h"
#include "dico/donnees_article.h"
#include "dico/formes/collections_attributs.h"
#include "dico/recherche/resumes_dicos_fr.h"
#include "dico/recherche_dico_grimoire_francais.h"
#include "dico/tables_variantes.h"
#include "kdt/exceptions.h"
#include "module/dico_historique_fr.h"
#include "module/interface_analex_fr.h"
#include "module/mot_resultat_fr.h"
#include "mots/mots_fixes.h"
#include "phonetique/convertisseur_phonetique.h"
#include "phonetique/utilitaire_phonetique_fr.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "reglages/services_reglages.h"
#include "verbule/analyse_neuronale.h"
#include "verbule/contexte_perso.h"
#include "verbule/guides.h"
#include "verbule/localisation.h"
#include "verbule/noms_fichiers.h"
#include "verbule/singletons_dicos.h"
#include "visuel/donnees_visuel.h"

// Qt's resource compiler defines this function in the global namespace, so the declaration must
// stay outside the anonymous namespace below.
int qInitResources_verbulefr();

namespace {

std::mutex mutexInstance;
// Written with release and read with acquire, so a thread that sees the pointer without taking the
// lock also sees the finished object.
std::atomic<VerbuleFR*> InstanceVerbule{nullptr};

// Serialises the corrector's table building across the process.
std::mutex mutexCorrecteur;

// Runs the building of RechercheGuides once. Whoever deletes RechercheGuides must also reset this,
// or the next request would skip the building and return null.
kdt::OperationUnique& OperationGuides() {
  static kdt::OperationUnique o;
  return o;
}
RechercheGuidesPropositions* RechercheGuides = nullptr;

std::mutex MutexDonneesVisuel;
visuel::DonneesVisuelFormatPlumeralImpl* DonneesVisuelCourantes = nullptr;

// The message text of the exception being handled.
std::string MessageException() {
  // Rethrows the current exception to sort it by type, so this may be called only from inside a
  // catch block; with no exception in flight, `throw;` ends the process. An exception of an
  // unknown type gives an empty text.
  try {
    throw;
  } catch (const kdt::exceptions::Exception& e) {
    return e.MessageComplet().PreteUTF8();
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return std::string();
  }
}

std::string LigneJournal(const char* operation, int code, const std::string& message) {
  // Only the head is bounded by the buffer; the message is appended to the string and keeps its
  // full length. Operation "PrechargeTout", code 0 and message "x" give "PrechargeTout (code 0) :
  // x".
  char tete[96];
  std::snprintf(tete, sizeof tete, "%s (code %d)", operation, code);
  std::string ligne = tete;
  if (!message.empty()) ligne += " : " + message;
  return ligne;
}

constexpr int kNiveauErreur = static_cast<int>(kdt::NiveauJournal::Erreur);

}  // namespace

kdt::DJournalisation& JournalModule() {
  static kdt::DJournalisation journal("VerbuleFR");
  return journal;
}

VerbuleFR::VerbuleFR() = default;

// Queued blocks capture `this`, so the object must not go before they have ended.
VerbuleFR::~VerbuleFR() { operations.AttendreLaFinDesOperations(); }

VerbuleFR* VerbuleFR::Commun() {
  VerbuleFR* v = InstanceVerbule.load(std::memory_order_acquire);
  if (v) return v;
  // The pointer is read again under the lock because another thread may have created the instance
  // between the first read and this point.
  std::lock_guard<std::mutex> verrou(mutexInstance);
  v = InstanceVerbule.load(std::memory_order_relaxed);
  if (!v) {
    v = new VerbuleFR();
    InstanceVerbule.store(v, std::memory_order_release);
  }
  return v;
}

// Unlike Commun, never creates: null before the first Commun and after Termine.
VerbuleFR* VerbuleFR::Existant() { return InstanceVerbule.load(std::memory_order_acquire); }

// --- Life cycle -------------------------------------------------------------

bool VerbuleFR::Initialise(const ContextePerso& contexte) {
  // Other threads may already read what a first call built: build it once.
  std::lock_guard<std::mutex> verrou(mutexInitialisation);
  // The flag is set as the last step, so an exception on the way leaves it false and a later call
  // runs all the steps again.
  if (globauxCrees) return true;
  // The ":/" path registered next lies in the Qt resources, which this call makes available even
  // when the module is linked statically.
  qInitResources_verbulefr();
  Localisation::EnregistreDomaine("VerbFR", ":/fichiers/VerbuleFr");
  RemplisTableVariantes();
  rdico::InstalleSourceGraphiesFlexion(&SourceGraphiesFlexionFR());
  // The hook receives a framework word; one that is not French, or a null pointer, fails the cast
  // and counts as lacking the trait.
  MetsTesteTraitMotCombi([](const MotResultatImpl* m, std::uint16_t trait) {
    const auto* f = dynamic_cast<const MotResultatFR*>(m);
    return f && f->ATrait(trait);
  });
  // Maps a dictionary number to its index in TableTypesErreur by linear search, the first match
  // winning and -1 meaning none. The bound 657 is the last index read, so it must follow the
  // table's size.
  rdico::InstalleTrouveTypeErreur([](std::int64_t numero) {
    for (int i = 0; i <= 657; ++i)
      if (TableTypesErreur[i].noDico == numero) return i;
    return -1;
  });
  InstalleAnonymiseurFR();
  Analex temporaire(&contexte);
  temporaire.Reinitialise();
  CreeAnalexGlobal(contexte);
  RemplisCacheMotsFixes(contexte);
  CreeDetecteurMotsManquants(contexte);
  globauxCrees = true;
  return true;
}

void VerbuleFR::CompleteInitialisation(const ContextePerso& contexte, bool enArrierePlan) {
  if (!enArrierePlan) {
    EffectueCompletion(contexte);
    return;
  }
  // The block keeps only the address of the context, so the caller must keep that object alive
  // until the operations have ended.
  const ContextePerso* c = &contexte;
  operations.AjouteOperationBloc([this, c] { EffectueCompletion(*c); }, kdt::FileOperations::GlobaleDeDefaut());
}

void VerbuleFR::EffectueCompletion(const ContextePerso& contexte) {
  std::lock_guard<std::mutex> verrou(mutexCompletion);
  // A success is final, while a failed attempt may be repeated by calling again; the lock keeps
  // two attempts from overlapping.
  if (initialisationReussie.load()) return;
  // Each step sets its code before it runs, so the value left after an exception names the step
  // that failed. If the category model throws, for instance, the code stays at 404 and is what
  // codeInitialisation receives.
  int code = 0;
  std::string message;
  try {
    // The corrector reads the main dictionary: its files must open.
    code = 402;
    rdico::RechercheDicoGrimoireFrancais::Ouvre(contexte, EmplacementFichiersFR::Commun()->RepDicos());
    code = 403;
    Analyseur::InitModeleDeLangueDisque();
    code = 500;
    // An uninitialised runtime shows up as a false result, which is turned into an exception to
    // share the logging and code path of the other steps.
    if (!AnalyseNeuronale::InterfaceONNXEstInitialise())
      throw kdt::exceptions::Exception(
          contexte.Localiser("VerbFR", "Erreur ONNX"),
          contexte.Localiser("VerbFR", "Erreur lors de l’initialisation de onnxruntime.dll"));
    code = 404;
    Analyseur::InitModeleDeCategDisque();
    code = 0;
    initialisationReussie.store(true);
  } catch (...) {
    message = MessageException();
  }
  if (!initialisationReussie.load()) {
    codeInitialisation.store(code);
    kdt::Journalisation::AjouteEntree(JournalModule(), kNiveauErreur,
                                      LigneJournal("CompleteInitialisation", code, message));
  }
}

namespace {

// The default applies only when the context has no French settings.
int EntierFR(const ContextePerso& contexte, reglages_fr::PositionReglage p, int defaut) {
  const ReglagesFR* r = ReglagesFRDe(&contexte);
  return r ? r->Entier(p) : defaut;
}

}  // namespace

// Ready means both that the tables were built here and that EffectueCompletion has succeeded.
// Exceptions from the table building are logged and turned into a false result.
bool VerbuleFR::InitPourCorrecteur(void*, std::int32_t* code) {
  bool tablesPretes = false;
  {
    std::lock_guard<std::mutex> verrou(mutexCorrecteur);
    try {
      InitialiseTablesAnalyse();
      InitialiseDetections();
      ResAnalyseFR::InstalleFabriqueMotsResultats(
          [](const Mot& lecture) -> InterfaceAnalex_MotResultat* { return new MotResultatFR(&lecture); });
      ResAnalyseFR::InstalleFabriqueMotDico(
          [](const ContextePerso& contexte, std::shared_ptr<rdico::InfoFormeDicoFrancais> forme,
             const kdt::ChaineN& texte) -> InterfaceAnalex_MotResultat* {
            InterfaceAnalexFR interface(contexte, nullptr);
            // CreeMotResultatPourInfoForme takes the address of a UniChaine, hence this local copy
            // of the hook's ChaineN.
            kdt::UniChaine copie(texte);
            return interface.CreeMotResultatPourInfoForme(std::move(forme), 0, &copie);
          });
      // The table is read on first use; a missing file lets every letter pass.
      // Installed once per process: analysers of other threads may read it.
      static bool servicesInstalles = false;
      if (!servicesInstalles) {
        InstalleServicesPropositions({[](const char16_t* texte, std::int32_t i, char16_t c) {
          try {
            return VariableDonneesTrigrammeProximitay().Donne()->EstTrigrammePossible(texte, i, c);
          } catch (...) {
            return true;
          }
        }});
        // Without French settings these readers answer region 0, pronomsNous 0, habilete 1, a
        // standard context, no rectification of ambiguous choices and alerts at 1.
        InstalleLecteurReglagesMots(LecteurReglagesMots{
            .region = [](const ContextePerso& c) { return EntierFR(c, reglages_fr::pos::kAuteurRegion, 0); },
            .pronomsNous = [](const ContextePerso& c) { return EntierFR(c, reglages_fr::pos::kPronomsNous, 0); },
            .habilete = [](const ContextePerso& c) { return EntierFR(c, reglages_fr::pos::kAuteurHabilete, 1); },
            .contexteStandard =
                [](const ContextePerso& c) {
                  const ReglagesFR* r = ReglagesFRDe(&c);
                  return !r || r->EstContexteStandard();
                },
            .rectificationAvecChoixAmbiguite =
                [](const ContextePerso& c) {
                  const ReglagesFR* r = ReglagesFRDe(&c);
                  return r && r->Booleen(reglages_fr::pos::kRectificationFrancais) &&
                         r->Entier(reglages_fr::pos::kRectificationChoixAmbiguiteRectification) >= 1;
                },
            .alerteRegion =
                [](const ContextePerso& c, int region) {
                  using namespace reglages_fr::pos;
                  static constexpr reglages_fr::PositionReglage kAlertes[] = {
                      kRegionalismesAlerterBelgique, kRegionalismesAlerterFrance,   kRegionalismesAlerterQuebec,
                      kRegionalismesAlerterSuisse,   kRegionalismesAlerterAntilles, kRegionalismesAlerterAutres};
                  // Regions count from 1 in the order of kAlertes, so `region` must lie between 1
                  // and 6: region 3 reads kAlertes[2], the Quebec setting.
                  return EntierFR(c, kAlertes[region - 1], 1);
                },
        });
        // Set after both installations and under mutexCorrecteur, so an exception in either one
        // lets the next call install them again.
        servicesInstalles = true;
      }
      tablesPretes = true;
    } catch (...) {
      kdt::Journalisation::AjouteEntree(JournalModule(), kNiveauErreur,
                                        LigneJournal("InitPourCorrecteur", 0, MessageException()));
    }
  }
  // A background completion may still be running; reading initialisationReussie before it ends
  // could report a failure that is not one.
  operations.AttendreLaFinDesOperations();
  pretPourCorrecteur.store(tablesPretes && initialisationReussie.load());
  // `code` may be null and is written only on failure: 0 when the tables failed, otherwise the
  // completion's code, such as 402 when the dictionary did not open.
  if (!pretPourCorrecteur.load() && code) *code = tablesPretes ? codeInitialisation.load() : 0;
  return pretPourCorrecteur.load();
}

AnalyseurAbs* VerbuleFR::CreeAnalyseur(const ContextePerso& contexte) {
  if (!pretPourCorrecteur.load()) return nullptr;
  auto* a = new Analyseur(contexte);
  a->Initialise();
  // The analyser builds its results through this factory, which makes them the French kind.
  a->MetsFabriqueResultat([](Segment* segment, CtrlCorr* ctrl, Analyseur* analyseur) -> ResultatAnalyseur* {
    return new ResAnalyseFR(segment, ctrl, analyseur);
  });
  return a;
}

// The search is built on the first call and stays the module's property: the pointer is valid
// until ReinitialiseDonneesParesseuses or Termine deletes it.
RechercheGuidesPropositions* VerbuleFR::DonneRechercheGuidesPropositions() {
  OperationGuides()([this] {
    EmplacementFichiers* emplacement = DonneEmplacementFichiers();
    kdt::UniChemin automate =
        kdt::RoutinesGenerales::DonneCheminPourTypRep(emplacement->RepDicos(), kNomGuideAutomatePropALaFrappe);
    ArborescenceGuide::MonteRepertoireArticles(DonneCheminDeBaseDesGuides());
    RechercheGuides = new RechercheGuidesPropositions(1, emplacement, automate);
  });
  return RechercheGuides;
}

void VerbuleFR::PrechargeTout(const ContextePerso& contexte) {
// Applied to each name in the VERBULE_CODES_HUFFMAN list, this calls that class's Partagee() so
// that its shared table gets built now.
#define VERBULE_PRECHARGE_CODE(Nom) Nom::Partagee();
  VERBULE_CODES_HUFFMAN(VERBULE_PRECHARGE_CODE)
#undef VERBULE_PRECHARGE_CODE
  dicophono::ConvertisseurPhonetiqueAPF convertisseur(contexte);
  CtrlCombiFR::Commun();
  DonneesDefinitionsFrancais::Partagee();
  VariableDonneesFamilles().Donne();
  // A failure on the trigram table alone is tolerated; an exception from another step reaches the
  // caller and stops the preloading there.
  try {
    VariableDonneesTrigrammeProximitay().Donne();
  } catch (...) {
    // Read again, and failing again, on first use.
    kdt::Journalisation::AjouteEntree(JournalModule(), kNiveauErreur,
                                      LigneJournal("PrechargeTout", 0, MessageException()));
  }
  DonneesFlexionsVariantesFrancais::Partagee();
  delete rdicophon::DonneesGenerationPhonetiqueFR::Cree();
  DonneesMotNoSensFR::Partagee();
  DonneesProximitesFR::Partagee();
  DonneesSensFrancais::Partagee();
  DonneesSynonymesFR::Partagee();
  DonneesTraductionsFR::Partagee();
  DonneesExpressionsFigees::Partagee();
  VariableDicoDiacro().Donne();
  VariableDicoHistorique().Donne();
  dicophono::UtilitairePhonetiqueFR::Commun();
  DonneDonneesVisuel();
  delete CreeRechercheDicoFrancais(contexte);
  rdico::DonneGestionnaireResumesFR();
  DonneRechercheGuidesPropositions();
  DonneArborescenceGuide();
  DonneSyllabation();
  DonneInfoMarque(0);
  // Fixed words are numbered from 1, so the last number is included.
  for (int n = 1; n <= kNbMotsFixes; ++n) DonneMotFixe(n);
}

void VerbuleFR::ChargeModeles() {
  // The completion loads models too, so it is left to finish first.
  operations.AttendreLaFinDesOperations();
  ChargeModelesEnCache();
}

// Drops data that is read again on its next use. Pointers obtained earlier from
// DonneRechercheGuidesPropositions dangle afterwards.
void VerbuleFR::ReinitialiseDonneesParesseuses() {
  operations.AttendreLaFinDesOperations();
  VariableDonneesTrigrammeProximitay().Reinitialise();
  if (RechercheGuides) {
    delete RechercheGuides;
    RechercheGuides = nullptr;
    OperationGuides().Reinitialise();
  }
  VariableDonneesFamilles().Reinitialise();
  VariableDonneesLocutions().Reinitialise();
}

// To be called when no other thread uses the module, since the shared data and finally this object
// are destroyed. The queued operations end first because they may still read what is freed below.
void VerbuleFR::Termine() {
  operations.AttendreLaFinDesOperations();
  CtrlCombiFR::Libere();
  rdicophon::LibereDonneesGenerationPhonetique();
  {
    // The same lock as InitPourCorrecteur, so the tables are not freed while another thread is
    // building them.
    std::lock_guard<std::mutex> verrou(mutexCorrecteur);
    LibereTablesAnalyse();
    LibereDetections();
  }
  if (DetecteurMotsManquantsExiste()) AnalyseNeuronale::Moteur::LibererInterpreteur(DonneDetecteurMotsManquants());
  LibereSingletonsTexte();
  diacro::DicoDiacro::LibereSingleton();
  DicoHistorique::LibereSingleton();
  VariableDicoHistorique().Reinitialise();
  dicophono::UtilitairePhonetiqueFR::Libere();
  delete RechercheGuides;
  RechercheGuides = nullptr;
  // Reset so that a module started again builds its guide search anew.
  OperationGuides().Reinitialise();
  {
    std::lock_guard<std::mutex> verrou(MutexDonneesVisuel);
    delete DonneesVisuelCourantes;
    DonneesVisuelCourantes = nullptr;
  }
  LibereAnalexGlobal();
  LibereCacheMotsFixes();
  std::lock_guard<std::mutex> verrou(mutexInstance);
  VerbuleFR* v = InstanceVerbule.exchange(nullptr);
  if (v == this) {
    // The lock held here is on a file-level mutex, not a member, so it can still be released once
    // the object is gone. No member may be touched after this.
    delete this;
  } else {
    delete v;
  }
}

// Null until RecreeDonneesVisuel has run. The lock covers only the reading of the pointer, so a
// caller must not keep it across a later RecreeDonneesVisuel or Termine.
visuel::DonneesVisuelFormatPlumeral* VerbuleFR::DonneDonneesVisuel() {
  std::lock_guard<std::mutex> verrou(MutexDonneesVisuel);
  return DonneesVisuelCourantes;
}

void VerbuleFR::RecreeDonneesVisuel(const ContextePerso& contexte) {
  std::lock_guard<std::mutex> verrou(MutexDonneesVisuel);
  delete DonneesVisuelCourantes;
  // Cleared before the new object is built, so an exception in its constructor leaves null and not
  // a pointer to deleted data.
  DonneesVisuelCourantes = nullptr;
  DonneesVisuelCourantes = new visuel::DonneesVisuelFormatPlumeralImpl(contexte, DonneEmplacementFichiers());
}

rdico::RechercheDicoGrimoireFrancais* VerbuleFR::CreeRechercheDicoFrancais(const ContextePerso& contexte) {
  // The search receives the paths by position, so this order is part of its contract. The caller
  // owns the returned object.
  const char* noms[7] = {
      kNomDicoAutomatePropALaFrappe, kNomDicoAutomateAnagrammes, kNomDicoIndexRechercheAvancee, kNomDicoPhonetique,
      kNomDicoIndexDefEtLoc,         kNomDicoAutomateJetonsMots, kNomDicoIndexFormePourNoForme};
  std::array<kdt::UniChemin, 7> chemins;
  for (int i = 0; i < 7; ++i)
    chemins[i] = kdt::RoutinesGenerales::DonneCheminPourTypRep(EmplacementFichiersFR::Commun()->RepDicos(), noms[i]);
  return new rdico::RechercheDicoGrimoireFrancais(contexte, std::move(chemins));
}
