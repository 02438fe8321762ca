// The parser's life outside a segment: construction, language models,
// segment classification, services.
#include "analyse/analyseur.h"

#include <memory>

#include "analyse/analyseur_etendues.h"
#include "analyse/info_mot_fr.h"
#include "analyse/predicats_ponctuation_limites.h"
#include "analyse/preverifications_services.h"
#include "analyse/reponses_treillis.h"
#include "constantes/emplacement_fichiers_fr.h"
#include "kdt/exceptions.h"
#include "kdt/operations.h"
#include "kdt/temps.h"
#include "mots/mot.h"
#include "verbule/formes_speciales_caracteres.h"
#include "verbule/modele_de_langue.h"
#include "verbule/noms_fichiers.h"
#include "verbule/phrase.h"
#include "verifications/anaphore.h"

namespace {

// Pairs a model with the run-once operation that loads it. The two must be reset together, because
// a finished operation with an empty model would never load again.
struct ModeleDisque {
  kdt::OperationUnique operation;
  std::unique_ptr<ModeleDeLangueJ1> modele;
};

// The local static is built at the first call, and C++ guarantees one construction even when
// several threads arrive together.
ModeleDisque& ModeleMots() {
  static ModeleDisque m;
  return m;
}

ModeleDisque& ModeleCategories() {
  static ModeleDisque m;
  return m;
}

void Charge(ModeleDisque& m, const char* nom, ModeleDeLangueJ1::Genre genre) {
  m.operation([&] {
    auto chemin = kdt::RoutinesGenerales::DonneCheminPourTypRep(EmplacementFichiersFR::Commun()->RepDicos(), nom);
    // The assignment happens after the load has returned, so an exception leaves the model pointer
    // null.
    m.modele = ModeleDeLangueJ1::Charge(chemin, genre);
  });
}

// Main arena: first block and growth; second arena likewise.
constexpr std::size_t kPremierBlocTas = 0x1FFF0;
constexpr std::size_t kCroissanceTas = 0xFFF0;
constexpr std::size_t kBlocTasSecond = 0x1FF0;

}  // namespace

// These defaults read the same clocks the parser uses without injected ones, so a derived class
// may override one and keep the other real.
std::uint64_t HorlogesAnalyse::TempsAbsolu() { return kdt::DonneTempsAbsoluEnSoixantiemesDeSeconde(); }
std::uint64_t HorlogesAnalyse::TempsThread() { return kdt::DonneTempsThreadEnSoixantiemesDeSeconde(); }

// The analysis context receives `this` while the arenas and the lexical analyser do not exist yet,
// so its constructor must not use them. The per-position lists start as null pointers, which is
// why readers such as TrouveArbreCommencantA test them first.
Analyseur::Analyseur(const ContextePerso& contexte)
    : contexte_(&contexte),
      contexte_analyse_(std::make_unique<ContexteAnalyse>(&contexte, this)),
      commencantA_(kMaxPositionsAnalyse),
      prisFinissantA_(kMaxPositionsAnalyse),
      nbPrisA_(kMaxPositionsAnalyse, 0),
      attenteA_(kMaxPositionsAnalyse),
      parEtendue_(std::make_unique<EtenduesAnalyse>(kMaxPositionsAnalyse)),
      reponsesTreillis_(std::make_unique<ReponsesTreillis>()) {
  fileInterne_.reserve(16);
  proposition_ = std::make_unique<Antecedent>(kdt::ChaineN("une proposition"));
  analex_ = std::make_unique<Analex>(contexte_);
  analex_->Reinitialise();
  analex_->MetsAnalyseur(this);
  tas_ = std::make_unique<Tas>(kPremierBlocTas, kCroissanceTas);
  tasSecond_ = std::make_unique<Tas>(kBlocTasSecond, kBlocTasSecond);
}

Analyseur::~Analyseur() {
  // The segment is emptied here, while the arenas holding its trees and the lexical analyser are
  // still alive; member destruction comes only after this body.
  if (segment_) VideSegment();
  reaccentuation_.reset();
  VideListeAntecedents(&anaphoresSegment_);
}

// The category model is loaded before the restorer is made, since the restorer takes the model's
// pointer at construction. A failed load leaves by exception, so the return value is never false.
bool Analyseur::Initialise() {
  InitModeleDeCategDisque();
  InitModeleDeLangueDisque();
  if (!reaccentuation_) reaccentuation_ = std::make_unique<Reaccentuation>(DonneModeleDeCateg());
  return true;
}

// Creates the restorer on demand. After a failed load it is built with a null model and kept, so
// later calls on this parser do not retry the load.
Reaccentuation* Analyseur::DonneReaccentuation() {
  if (!reaccentuation_) {
    try {
      InitModeleDeCategDisque();
    } catch (const kdt::exceptions::Exception&) {
      // Scored without the category model.
    }
    reaccentuation_ = std::make_unique<Reaccentuation>(DonneModeleDeCateg());
  }
  return reaccentuation_.get();
}

void Analyseur::InitModeleDeLangueDisque() { Charge(ModeleMots(), kNomModeleDeLangue, ModeleDeLangueJ1::Genre::Mots); }

void Analyseur::InitModeleDeCategDisque() {
  Charge(ModeleCategories(), kNomModeleDeCategories, ModeleDeLangueJ1::Genre::Categories);
}

const ModeleDeLangueJ1* Analyseur::DonneModeleDeLangue() { return ModeleMots().modele.get(); }
const ModeleDeLangueJ1* Analyseur::DonneModeleDeCateg() { return ModeleCategories().modele.get(); }

// Pointers obtained from DonneModeleDeLangue or DonneModeleDeCateg, including those given to
// restorers, end here: no parser may still be using them.
void Analyseur::LibereModelesDeLangue() {
  for (ModeleDisque* m : {&ModeleMots(), &ModeleCategories()}) {
    m->modele.reset();
    // Without this reset the next Charge would skip its work and the model would stay null.
    m->operation.Reinitialise();
  }
}

void ChargeModelesEnCache() {
  Analyseur::InitModeleDeLangueDisque();
  // The dereference relies on the load above raising an exception on failure rather than returning
  // without a model.
  ModeleMots().modele->MettreEnCache();
  Analyseur::InitModeleDeCategDisque();
  ModeleCategories().modele->MettreEnCache();
}

std::uint64_t Analyseur::TempsAbsolu() {
  return horloges_ ? horloges_->TempsAbsolu() : kdt::DonneTempsAbsoluEnSoixantiemesDeSeconde();
}

std::uint64_t Analyseur::TempsThread() {
  return horloges_ ? horloges_->TempsThread() : kdt::DonneTempsThreadEnSoixantiemesDeSeconde();
}

// ---- The lexical analyser's side ----------------------------------------------------------

void Analyseur::AjouteMotInitial(ContexteAnalyse*, Mot* mot) { AjouteMot(mot); }

// The list holds unique pointers, so the parser owns the word from here: the caller must neither
// delete it nor hand it over twice.
void Analyseur::AjouteLectureRetiree(Mot* mot) { lecturesRetirees_.emplace_back(mot); }

// The pointer leads into the context itself, so what the lexical analyser writes there is seen by
// the rules, and it lives no longer than the context.
std::uint8_t* Analyseur::DonneDrapeauxLexicaux(ContexteAnalyse* contexte) {
  return contexte ? &contexte->drapeauxRegles : nullptr;
}

bool Analyseur::EstSeparateurMemorise(ContexteAnalyse* contexte, Mot* mot) {
  return DonneEstSeparateurMemorise(contexte, mot);
}

bool Analyseur::EstReglageActifA(ContexteAnalyse* contexte, int debut, int fin) {
  return contexte && contexte->EstReglageActifA(debut, fin);
}

bool Analyseur::EstReglageActifB(ContexteAnalyse* contexte, int debut, int fin) {
  return contexte && contexte->EstReglageActifB(debut, fin);
}

double Analyseur::DonneLogProbJointe(const std::vector<kdt::ChaineN>&) {
  // The models are keyed by word numbers; texts are not scored yet.
  return 0.0;
}

// ---- Services --------------------------------------------------------------------------------

const char* Analyseur::AfficheTrace(const char* texte, long a, long b) {
  // Without a sentence nothing is recorded, yet the text is still returned.
  if (phrase_ && texte) phrase_->AjouteTrace(kdt::ChaineN(texte), a, b);
  return texte;
}

// ---- Segment classification ---------------------------------------------------------------------

namespace {

// `signes` is a set of single characters, not a suffix: only the last character of the text is
// looked up in it.
bool TermineParUnDe(const kdt::ChaineN& texte, std::u16string_view signes) {
  if (texte.EstVide()) return false;
  return signes.find(texte[texte.Longueur() - 1]) != std::u16string_view::npos;
}

// The text begins with the word (case ignored) followed by no letter.
bool CommenceParMotEntier(const kdt::ChaineN& texte, std::u16string_view mot) {
  if (texte.Longueur() < mot.size()) return false;
  // Only the text is lowered, so `mot` must be given in lower case.
  for (std::size_t i = 0; i < mot.size(); ++i)
    if (kdt::UniCaractere::Minuscule(texte[i]) != mot[i]) return false;
  // «qu» thus matches «qu'il» but not «quand», and «que» does not match «quel».
  return !kdt::UniCaractere::EstLettre(texte[mot.size()]);
}

bool CommenceParUnDe(const kdt::ChaineN& texte, std::initializer_list<std::u16string_view> mots) {
  for (std::u16string_view m : mots)
    if (CommenceParMotEntier(texte, m)) return true;
  return false;
}

bool ContientApostrophe(const kdt::ChaineN& texte) {
  for (char16_t c : texte.U16())
    if (kdt::UniCaractere::EstApostrophe(c)) return true;
  return false;
}

}  // namespace

// The tests run from the most decisive to the least, and the first that applies fixes the answer;
// the quotes and the final punctuation matter only to segments that pass the earlier ones.
int Analyseur::ClasseSegment(const Segment* segment) const {
  if (segment->DonneOctetMarqueur() || segment->EstMereDeCoordonnes()) return 0;
  const kdt::ChaineN texte = segment->DonneTexteIncluantFilles();
  if (texte.EstVide()) return 1;
  const bool blanc = chaineling::ContientBlanc(texte);
  // Signs that can make a text without blanks more than one plain word: «Bonjour» stops at the
  // next test with 1, while «Bonjour!» or «l'eau» goes on.
  const bool autre =
      ContientApostrophe(texte) || texte.Contient(u"-") || texte.Contient(u"\u2011") || TermineParUnDe(texte, u"?!");
  if (!blanc && !autre) return 1;
  // The index is valid because an empty text has already returned.
  if (!blanc && ClassesCar::EstTiretOuTDU(texte[0])) return 1;
  const bool entreGuillemets = segment->EstEntreGuillemets();
  if (segment->DonneGenre() == 2) {
    if (segment->DonneSousGenre() == 5) {
      // «qui vient ?» gives 0 and «qui vient» gives 1, whereas «et qui vient» passes this test and
      // gives 2 below.
      if (CommenceParUnDe(texte, {u"qui", u"que", u"qu", u"où"})) return TermineParUnDe(texte, u"?") ? 0 : 1;
      if (CommenceParUnDe(texte, {u"dont", u"auquel", u"auxquels", u"à laquelle", u"auxquelles", u"duquel", u"desquels",
                                  u"de laquelle", u"desquelles"}))
        return 1;
      if (CommenceParUnDe(texte, {u"et", u"ou"})) return 2;
      return 0;
    }
    // Other segments of genre 2 go on to the punctuation test only when quoted; genre 5 reaches it
    // with or without quotes.
    if (!entreGuillemets) return 1;
  } else if (segment->DonneGenre() != 5 && !entreGuillemets) {
    return 1;
  }
  // For a segment that gets this far, «Venez vite !» gives 0 and «le petit chat» gives 2.
  return TermineParUnDe(texte, u"?!;:,.-\u2011") ? 0 : 2;
}
