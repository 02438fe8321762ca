#include "mots/mots_fixes.h"

#include <mutex>

#include "analex/analex.h"
#include "mots/mot.h"
#include "mots/table_mots_fixes.h"
#include "verbule/contexte_perso.h"
#include "verbule/recherche_dico.h"

namespace {

bool EstCategorieVerbale(typCateg c) { return c == 151 || (c >= 205 && c <= 208); }

bool EstCategorieAvecMorpho(typCateg c) {
  return c == 45 || c == 51 || (c >= 53 && c <= 63) || (c >= 67 && c <= 76) || c == 84 || (c >= 87 && c <= 91) ||
         (c >= 108 && c <= 150) || c == 724 || c == 725 || c == 727;
}

// Rows of the presumed-form placeholder words.
bool EstLigneFormePresumee(int n) {
  return (n >= 618 && n <= 624) || (n >= 628 && n <= 641) || (n >= 648 && n <= 698);
}

kdt::ChaineN Apostrophes(kdt::ChaineN t) {
  t.NormaliseApostrophe();
  return t;
}

// Gender and number masks of the inflection numbers 17-20 of a form.
void GenreNombreDeFlexions(const rdico::InfoFormeDicoFrancais& f, std::uint8_t& genre, std::uint8_t& nombre) {
  genre = nombre = 0;
  for (const rdico::typFlexionRegion& r : f.NosFlexions) {
    if (r.NoFlexion == 255) break;
    if (r.NoFlexion < 17 || r.NoFlexion > 20) continue;
    genre |= r.NoFlexion <= 18 ? 1 : 2;
    nombre |= (r.NoFlexion % 2) ? 1 : 2;
  }
}

// A reading of `forme` on token 0 for the analyser.
Mot* CreeLecture(Analex& analex, const kdt::ChaineN& texte, typCateg categorie, const InfoFormeLexie& forme) {
  if (EstCategorieVerbale(categorie)) {
    auto* lexie = new LexieVerbe;
    lexie->InitialiseDepuisForme(&analex, texte, categorie, forme);
    auto* mot = new Mot_Verbe;
    mot->Initialise(0, 1, forme->DonneForme(), texte, 0, lexie);
    return mot;
  }
  auto* lexie = new Lexie;
  lexie->Initialise(&analex, texte, categorie, forme);
  if (EstCategorieAvecMorpho(categorie)) {
    std::uint8_t genre, nombre;
    GenreNombreDeFlexions(*forme, genre, nombre);
    auto* mot = new Mot_AvecMorpho;
    mot->InitialiseAvecMorpho(0, 1, forme->DonneForme(), texte, 0, lexie, genre, nombre);
    return mot;
  }
  auto* mot = new Mot;
  mot->Initialise(0, 1, forme->DonneForme(), texte, 0, lexie);
  return mot;
}

}  // namespace

Mot* AnalyseMotFixeDepuisDico(Analex& analex, int n) {
  if (n < 1 || n > kNbMotsFixes || !analex.Contexte()) return nullptr;
  const EntreeMotFixe& ligne = TableMotsFixes[n];
  kdt::ChaineN texte(ligne.texte ? ligne.texte : u"");
  if (texte.Longueur() > 1 && texte.TerminePar(kdt::ChaineN("]"))) texte.EnleveFin(3);
  const rdico::InterfaceRechercheDico* recherche = analex.Contexte()->DonneRechercheDicoLangue(1);
  if (!recherche || texte.EstVide()) return nullptr;
  rdico::OptionsRechercheDico options;
  options.Mets(rdico::MotEntier, 1);
  rdico::ListeFormesDico formes;
  kdt::ChaineN cherche = texte;
  recherche->DonneMots(cherche.Minusculise(), options, formes);
  if (formes.empty() && !(texte == cherche)) recherche->DonneMots(texte, options, formes);
  const kdt::ChaineN attendu = Apostrophes(texte);
  InfoFormeLexie retenue;
  for (const auto& f : formes) {
    auto fr = std::dynamic_pointer_cast<rdico::InfoFormeDicoFrancais>(f);
    if (!fr) continue;
    const typCateg categorie = fr->InfoMot ? fr->InfoMot->NoCateg : 0;
    const kdt::ChaineN& canonique = !fr->FormeCanonique.EstVide() ? fr->FormeCanonique : fr->Forme;
    if (categorie == ligne.categorie && static_cast<std::int32_t>(fr->NoMot) == ligne.noMot &&
        Apostrophes(canonique) == attendu)
      retenue = fr;  // the last match wins
  }
  if (!retenue) return nullptr;
  Mot* mot = CreeLecture(analex, texte, ligne.categorie, retenue);
  if (EstLigneFormePresumee(n)) mot->DonneLexie()->MetsDrapeau(3, true);
  return mot;
}

// ---- The cache -----------------------------------------------------------------

namespace {
std::atomic<CacheMotsFixes*> cacheCourant{nullptr};
std::mutex mutexInstallation;

struct LiberationALaSortie {
  ~LiberationALaSortie() { CacheMotsFixes::Libere(); }
} liberationALaSortie;
}  // namespace

CacheMotsFixes::CacheMotsFixes(const ContextePerso* contexte, AnalyseurMotFixe analyseur)
    : analex_(std::make_unique<Analex>(contexte)),
      analyseur_(std::move(analyseur)),
      mots_(std::make_unique<std::atomic<Mot*>[]>(kNbMotsFixes + 1)) {
  analex_->Reinitialise();
  for (int n = 0; n <= kNbMotsFixes; ++n) mots_[n].store(nullptr, std::memory_order_relaxed);
}

CacheMotsFixes::~CacheMotsFixes() {
  for (int n = 0; n <= kNbMotsFixes; ++n) delete mots_[n].exchange(nullptr);
}

void CacheMotsFixes::Cree(const ContextePerso& contexte, AnalyseurMotFixe analyseur) {
  auto* nouveau = new CacheMotsFixes(&contexte, std::move(analyseur));
  std::lock_guard<std::mutex> verrou(mutexInstallation);
  delete cacheCourant.exchange(nouveau, std::memory_order_acq_rel);
}

CacheMotsFixes* CacheMotsFixes::Courant() { return cacheCourant.load(std::memory_order_acquire); }

void CacheMotsFixes::Libere() {
  std::lock_guard<std::mutex> verrou(mutexInstallation);
  delete cacheCourant.exchange(nullptr, std::memory_order_acq_rel);
}

const Mot* CacheMotsFixes::DonneMot(int n) {
  if (n < 1 || n > kNbMotsFixes) return nullptr;
  if (Mot* m = mots_[n].load(std::memory_order_acquire)) return m;
  kdt::StVerrouilleDMutex verrou(verrou_);
  if (Mot* m = mots_[n].load(std::memory_order_acquire)) return m;
  analex_->EmpileEtat(8);
  Mot* m = nullptr;
  try {
    nbAnalyses_.fetch_add(1);
    m = analyseur_ ? analyseur_(*analex_, n) : nullptr;
  } catch (...) {
    analex_->DepileEtat();
    throw;
  }
  analex_->DepileEtat();
  // Lazily computed texts are computed now, so that readers only read them.
  if (m && m->DonneLexie()) {
    m->DonneLexie()->DonneFormeCanonique();
    m->DonneLexie()->DonneTexte();
  }
  mots_[n].exchange(m, std::memory_order_acq_rel);
  return m;
}

void RemplisCacheMotsFixes(const ContextePerso& contexte) { CacheMotsFixes::Cree(contexte); }

const Mot* DonneMotFixe(int n) {
  CacheMotsFixes* cache = CacheMotsFixes::Courant();
  return cache ? cache->DonneMot(n) : nullptr;
}

Mot* CopieMotFixe(int n, Analex* analex) {
  const Mot* m = DonneMotFixe(n);
  return m ? m->Clone(analex, 0) : nullptr;
}

void LibereCacheMotsFixes() { CacheMotsFixes::Libere(); }
