/*
 * Reads, searches and writes tables of n-gram log-probabilities sorted by 64-bit key. Ecris
 * produces the layout that Charge checks before handing out a model, and lookups then go through
 * Cherche, a binary search over DonneEntree. DonneEntree hides whether the entries still lie in
 * the mapped file or were copied to memory by MettreEnCache. Scoring a token sequence turns tokens
 * into codes, codes into one key, and falls back to shorter n-grams when a key is absent.
 */
#include "verbule/modele_de_langue.h"

#include <algorithm>
#include <cstring>

#include "kdt/exceptions.h"

namespace {

// Magic with kind, version, order, unknown log-probability, count: 20 bytes.
constexpr std::size_t kTailleEntete = 4 + 4 + 4 + 4 + 4;
// The packed size in the file, 8 + 4; sizeof(Entree) may be larger because of padding, so entries
// are read field by field.
constexpr std::size_t kTailleEntree = 12;

std::uint32_t Fnv1a(const std::uint8_t* d, std::size_t n) {
  constexpr std::uint32_t kPremier = 16777619u;
  std::uint32_t h = 2166136261u;
  std::size_t i = 0;
  // Eight bytes a turn (the same bytes in the same order): the model files
  // are checked on every start.
  for (; n - i >= 8; i += 8) {
    const std::uint8_t* p = d + i;
    h = (h ^ p[0]) * kPremier;
    h = (h ^ p[1]) * kPremier;
    h = (h ^ p[2]) * kPremier;
    h = (h ^ p[3]) * kPremier;
    h = (h ^ p[4]) * kPremier;
    h = (h ^ p[5]) * kPremier;
    h = (h ^ p[6]) * kPremier;
    h = (h ^ p[7]) * kPremier;
  }
  for (; i < n; ++i) h = (h ^ d[i]) * kPremier;
  return h;
}

template <typename T>
void Ajoute(std::vector<std::uint8_t>& o, T v) {
  std::uint8_t b[sizeof(T)];
  std::memcpy(b, &v, sizeof(T));
  o.insert(o.end(), b, b + sizeof(T));
}

// Goes through memcpy because entries start at byte 20 and follow every 12 bytes, so their 64-bit
// keys are not all aligned.
template <typename T>
T Lis(const std::uint8_t* p) {
  T v;
  std::memcpy(&v, p, sizeof(T));
  return v;
}

}  // namespace

std::unique_ptr<ModeleDeLangueJ1> ModeleDeLangueJ1::Charge(const kdt::UniChemin& chemin, Genre genre) {
  // The constructor is private, which std::make_unique could not reach.
  std::unique_ptr<ModeleDeLangueJ1> m(new ModeleDeLangueJ1());
  m->fichier_ = kdt::FichierMMap(chemin);
  const auto& f = m->fichier_;
  // The header and checksum take 24 bytes, the size of a model without entries; past this test the
  // header fields can be read.
  if (f.Taille() < kTailleEntete + 4) f.Endommage("modèle de langue tronqué");
  const std::uint8_t* d = f.Donnees();
  if (std::memcmp(d, "VML", 3) != 0 || d[3] != static_cast<std::uint8_t>(genre))
    f.Endommage("ce n’est pas un modèle de langue du genre attendu");
  if (Lis<std::uint32_t>(d + 4) != 1) f.Endommage("version de modèle inconnue");
  m->genre_ = genre;
  m->ordre_ = Lis<std::uint32_t>(d + 8);
  m->logProbInconnue_ = Lis<float>(d + 12);
  std::uint32_t nb = Lis<std::uint32_t>(d + 16);
  // The division bounds nb before it is multiplied, then the size must match exactly: two entries
  // make 20 + 24 + 4 = 48 bytes.
  if (nb > (f.Taille() - kTailleEntete - 4) / kTailleEntree || f.Taille() != kTailleEntete + nb * kTailleEntree + 4)
    f.Endommage("nombre d’entrées incohérent");
  std::size_t corps = kTailleEntete + nb * kTailleEntree;
  if (Fnv1a(d, corps) != Lis<std::uint32_t>(d + corps)) f.Endommage("somme de contrôle fausse");
  m->nb_ = nb;
  m->entrees_ = d + kTailleEntete;
  // Keys read in place (no cache yet), each compared with the next.
  for (std::size_t i = 1; i < m->nb_; ++i)
    if (Lis<std::uint64_t>(m->entrees_ + (i - 1) * kTailleEntree) >= Lis<std::uint64_t>(m->entrees_ + i * kTailleEntree))
      f.Endommage("entrées non triées");
  return m;
}

void ModeleDeLangueJ1::Ecris(const kdt::UniChemin& chemin, Genre genre, std::uint32_t ordre, float logProbInconnue,
                             std::vector<Entree> entrees) {
  // Charge refuses keys that are not strictly increasing, so entries are sorted and equal keys
  // reduced to one before the count is written.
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
  // The hash is computed before its own four bytes are appended, so it covers the header and
  // entries only, as Charge expects.
  Ajoute<std::uint32_t>(o, Fnv1a(o.data(), o.size()));
  kdt::Fichier::EcrisTout(chemin, o.data(), o.size());
}

ModeleDeLangueJ1::Entree ModeleDeLangueJ1::DonneEntree(std::size_t i) const {
  // The copy comes first: once it exists, entrees_ is null.
  if (!cache_.empty()) return cache_[i];
  const std::uint8_t* p = entrees_ + i * kTailleEntree;
  return {Lis<std::uint64_t>(p), Lis<float>(p + 8)};
}

float ModeleDeLangueJ1::DonneLogProb(std::uint64_t cle) const {
  float v;
  return Cherche(cle, v) ? v : logProbInconnue_;
}

// Finds the first key not below cle, then tests it for equality. On a miss logProb is left unset,
// so callers read it only after true.
bool ModeleDeLangueJ1::Cherche(std::uint64_t cle, float& logProb) const {
  std::size_t bas = 0, haut = nb_;
  while (bas < haut) {
    std::size_t milieu = (bas + haut) / 2;
    if (DonneEntree(milieu).cle < cle)
      bas = milieu + 1;
    else
      haut = milieu;
  }
  if (bas < nb_ && DonneEntree(bas).cle == cle) {
    logProb = DonneEntree(bas).logProb;
    return true;
  }
  return false;
}

std::uint32_t ModeleDeLangueJ1::CodeJeton(const kdt::ChaineN& jeton) {
  const std::u16string_view v = jeton.Vue();
  if (v == u"<s>_") return 1;
  if (v == u"</s>_") return 2;
  if (v == u"<UNK>_") return 3;
  const std::size_t t = v.find(u'_');
  // One to four digits must come before the «_» and at most three after it.
  if (t == 0 || t == std::u16string_view::npos || t > 4 || v.size() - t - 1 > 3) return 0;
  std::uint32_t c = 0, f = 0;
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (i == t) continue;
    if (v[i] < u'0' || v[i] > u'9') return 0;
    (i < t ? c : f) = (i < t ? c : f) * 10 + static_cast<std::uint32_t>(v[i] - u'0');
  }
  // Codes 1 to 3 are the markers, so categories start at 4: «151_65» gives 4 + 151 * 128 + 65 =
  // 19397, and «5_» gives 644.
  return f < 128 ? 4 + c * 128 + f : 0;
}

std::uint64_t ModeleDeLangueJ1::CleJetons(const std::uint32_t* codes, std::size_t n) {
  // Bit 63 sets token keys apart, bits 60 and 61 hold the length, and each code takes 20 bits with
  // the scored token lowest. The length keeps a lone token distinct from the same token after a
  // code 0.
  std::uint64_t cle = (std::uint64_t{1} << 63) | (std::uint64_t{n & 3} << 60);
  for (std::size_t i = 0; i < n; ++i) cle |= std::uint64_t{codes[n - 1 - i] & 0xFFFFF} << (20 * i);
  return cle;
}

double ModeleDeLangueJ1::DonneLogProb(const std::vector<kdt::ChaineN>& jetons,
                                      std::map<CleNgram, ValNgram>& cache) const {
  if (jetons.empty()) return logProbInconnue_;
  const std::size_t n = std::min<std::size_t>({jetons.size(), 3, std::max<std::uint32_t>(ordre_, 1)});
  std::uint32_t codes[3] = {0, 0, 0};
  for (std::size_t i = 0; i < n; ++i) codes[i] = CodeJeton(jetons[jetons.size() - n + i]);
  // The key does not name the model, so a cache must serve one model only.
  const CleNgram cleCache{CleJetons(codes, n)};
  if (auto it = cache.find(cleCache); it != cache.end()) return it->second.logProb;
  double repli = 0;
  double r = logProbInconnue_;
  bool trouve = false;
  // Drops the oldest token at each miss. If the trigram is absent and the pair holds -2.0, the
  // result is -2.4. After three misses the category key is tried at -1.2, its number recovered
  // from the code: (19397 - 4) / 128 = 151. The unknown value carries no penalty.
  for (std::size_t k = n; k >= 1 && !trouve; --k, repli += kPenaliteRepli) {
    float v;
    if (Cherche(CleJetons(codes + (n - k), k), v)) {
      r = repli + v;
      trouve = true;
    }
  }
  // The plain category of the scored token.
  if (float v; !trouve && codes[n - 1] >= 4 && Cherche((codes[n - 1] - 4) / 128, v)) r = repli + v;
  cache.emplace(cleCache, ValNgram{r});
  return r;
}

// Changes the members that lookups read, so call it before the model is shared between threads.
void ModeleDeLangueJ1::MettreEnCache() {
  if (!cache_.empty() || nb_ == 0) return;
  std::vector<Entree> c;
  c.reserve(nb_);
  for (std::size_t i = 0; i < nb_; ++i) c.push_back(DonneEntree(i));
  // The copy is filled in a local vector because DonneEntree turns to cache_ as soon as that is
  // not empty. The mapping is released last, after the final read from it.
  cache_ = std::move(c);
  entrees_ = nullptr;
  fichier_ = kdt::FichierMMap();
}
