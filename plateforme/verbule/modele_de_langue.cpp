#include "verbule/modele_de_langue.h"

#include <algorithm>
#include <cstring>

#include "kdt/exceptions.h"

namespace {

constexpr std::size_t kTailleEntete = 4 + 4 + 4 + 4 + 4;
constexpr std::size_t kTailleEntree = 12;

std::uint32_t Fnv1a(const std::uint8_t* d, std::size_t n) {
  std::uint32_t h = 2166136261u;
  for (std::size_t i = 0; i < n; ++i) h = (h ^ d[i]) * 16777619u;
  return h;
}

template <typename T>
void Ajoute(std::vector<std::uint8_t>& o, T v) {
  std::uint8_t b[sizeof(T)];
  std::memcpy(b, &v, sizeof(T));
  o.insert(o.end(), b, b + sizeof(T));
}

template <typename T>
T Lis(const std::uint8_t* p) {
  T v;
  std::memcpy(&v, p, sizeof(T));
  return v;
}

}  // namespace

std::unique_ptr<ModeleDeLangueJ1> ModeleDeLangueJ1::Charge(const kdt::UniChemin& chemin, Genre genre) {
  std::unique_ptr<ModeleDeLangueJ1> m(new ModeleDeLangueJ1());
  m->fichier_ = kdt::FichierMMap(chemin);
  const auto& f = m->fichier_;
  if (f.Taille() < kTailleEntete + 4) f.Endommage("modèle de langue tronqué");
  const std::uint8_t* d = f.Donnees();
  if (std::memcmp(d, "VML", 3) != 0 || d[3] != static_cast<std::uint8_t>(genre))
    f.Endommage("ce n’est pas un modèle de langue du genre attendu");
  if (Lis<std::uint32_t>(d + 4) != 1) f.Endommage("version de modèle inconnue");
  m->genre_ = genre;
  m->ordre_ = Lis<std::uint32_t>(d + 8);
  m->logProbInconnue_ = Lis<float>(d + 12);
  std::uint32_t nb = Lis<std::uint32_t>(d + 16);
  if (nb > (f.Taille() - kTailleEntete - 4) / kTailleEntree || f.Taille() != kTailleEntete + nb * kTailleEntree + 4)
    f.Endommage("nombre d’entrées incohérent");
  std::size_t corps = kTailleEntete + nb * kTailleEntree;
  if (Fnv1a(d, corps) != Lis<std::uint32_t>(d + corps)) f.Endommage("somme de contrôle fausse");
  m->nb_ = nb;
  m->entrees_ = d + kTailleEntete;
  for (std::size_t i = 1; i < m->nb_; ++i)
    if (m->DonneEntree(i - 1).cle >= m->DonneEntree(i).cle) f.Endommage("entrées non triées");
  return m;
}

void ModeleDeLangueJ1::Ecris(const kdt::UniChemin& chemin, Genre genre, std::uint32_t ordre, float logProbInconnue,
                             std::vector<Entree> entrees) {
  std::sort(entrees.begin(), entrees.end(), [](const Entree& a, const Entree& b) { return a.cle < b.cle; });
  entrees.erase(
      std::unique(entrees.begin(), entrees.end(), [](const Entree& a, const Entree& b) { return a.cle == b.cle; }),
      entrees.end());
  std::vector<std::uint8_t> o;
  o.insert(o.end(), {'V', 'M', 'L', static_cast<std::uint8_t>(genre)});
  Ajoute<std::uint32_t>(o, 1);
  Ajoute<std::uint32_t>(o, ordre);
  Ajoute<float>(o, logProbInconnue);
  Ajoute<std::uint32_t>(o, static_cast<std::uint32_t>(entrees.size()));
  for (const auto& e : entrees) {
    Ajoute<std::uint64_t>(o, e.cle);
    Ajoute<float>(o, e.logProb);
  }
  Ajoute<std::uint32_t>(o, Fnv1a(o.data(), o.size()));
  kdt::Fichier::EcrisTout(chemin, o.data(), o.size());
}

ModeleDeLangueJ1::Entree ModeleDeLangueJ1::DonneEntree(std::size_t i) const {
  if (!cache_.empty()) return cache_[i];
  const std::uint8_t* p = entrees_ + i * kTailleEntree;
  return {Lis<std::uint64_t>(p), Lis<float>(p + 8)};
}

float ModeleDeLangueJ1::DonneLogProb(std::uint64_t cle) const {
  std::size_t bas = 0, haut = nb_;
  while (bas < haut) {
    std::size_t milieu = (bas + haut) / 2;
    if (DonneEntree(milieu).cle < cle)
      bas = milieu + 1;
    else
      haut = milieu;
  }
  if (bas < nb_ && DonneEntree(bas).cle == cle) return DonneEntree(bas).logProb;
  return logProbInconnue_;
}

void ModeleDeLangueJ1::MettreEnCache() {
  if (!cache_.empty() || nb_ == 0) return;
  std::vector<Entree> c;
  c.reserve(nb_);
  for (std::size_t i = 0; i < nb_; ++i) c.push_back(DonneEntree(i));
  cache_ = std::move(c);
  entrees_ = nullptr;
  fichier_ = kdt::FichierMMap();
}
