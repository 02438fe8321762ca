#include "mots/mots_fixes.h"

#include <mutex>

#include "analex/analex.h"
#include "mots/mot.h"
#include "mots/table_mots_fixes.h"

namespace {

// Rows of the presumed-form placeholder words.
bool EstLigneFormePresumee(int n) {
  return (n >= 618 && n <= 624) || (n >= 628 && n <= 641) || (n >= 648 && n <= 698);
}

kdt::ChaineN Apostrophes(kdt::ChaineN t) {
  t.NormaliseApostrophe();
  return t;
}

}  // namespace

Mot* AnalyseMotFixeDepuisDico(Analex& analex, int n) {
  if (n < 1 || n > kNbMotsFixes) return nullptr;
  const EntreeMotFixe& ligne = TableMotsFixes[n];
  kdt::ChaineN texte(ligne.texte ? ligne.texte : u"");
  if (texte.Longueur() > 1 && texte.TerminePar(kdt::ChaineN("]"))) texte.EnleveFin(3);
  if (texte.EstVide()) return nullptr;
  // The analyser's look-up of the text as one word; the reading of the row
  // is kept (the last one that matches), the others are deleted.
  kdt::ChaineN cherche = texte;
  cherche.Minusculise();
  ListeMots lectures;
  analex.CreeMotsPourChaine(lectures, cherche, false, false, false, false, 8, false, 0);
  if (lectures.empty() && !(cherche == texte))
    analex.CreeMotsPourChaine(lectures, texte, false, false, false, false, 8, false, 0);
  const kdt::ChaineN attendu = Apostrophes(texte);
  Mot* retenue = nullptr;
  for (Mot* m : lectures) {
    const bool convient = m->DonneCategorie() == ligne.categorie && m->DonneNoMot() == ligne.noMot &&
                          Apostrophes(m->DonneFormeCanonique()) == attendu;
    if (convient) std::swap(retenue, m);
    delete m;
  }
  if (retenue && EstLigneFormePresumee(n) && retenue->DonneLexie()) retenue->DonneLexie()->MetsDrapeau(3, true);
  return retenue;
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
