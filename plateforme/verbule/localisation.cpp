/*
 * Translates source texts through gettext catalogs that are loaded on first use and then kept in
 * one registry for the process. The public functions that touch the registry take its mutex first,
 * and DonneCatalogue relies on that lock. A domain must be registered before its texts can be
 * translated; until then a lookup gives the source text back.
 */
#include "verbule/localisation.h"

#include <QFile>

#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>
#include <unordered_map>

namespace Localisation {

namespace {

using Catalogue = std::unordered_map<std::string, std::string>;

// The mutex guards both maps. Domain «ui» in «en_CA» is kept under "ui\nEn_CA".
struct Registre {
  std::mutex mutex;
  std::map<std::string, std::string> bases;
  std::map<std::string, Catalogue> catalogues;  // key: domain + '\n' + language code
};

Registre& LeRegistre() {
  static Registre r;
  return r;
}

// The caller must have checked that four bytes exist at pos; memcpy allows any alignment.
std::uint32_t Lis32(const QByteArray& d, std::size_t pos, bool inverse) {
  std::uint32_t v = 0;
  std::memcpy(&v, d.constData() + pos, 4);
  if (inverse) v = __builtin_bswap32(v);
  return v;
}

// Reads a GNU .mo file; a damaged one gives an empty catalog.
Catalogue LisMo(const QByteArray& d) {
  Catalogue c;
  const std::size_t taille = static_cast<std::size_t>(d.size());
  if (taille < 28) return c;
  std::uint32_t magique = Lis32(d, 0, false);
  // The magic number read backwards means the file was written in the other byte order, so each
  // later word is swapped.
  bool inverse = magique == 0xde120495u;
  if (!inverse && magique != 0x950412deu) return c;
  std::uint32_t n = Lis32(d, 8, inverse), origines = Lis32(d, 12, inverse), traductions = Lis32(d, 16, inverse);
  // Each offset is bounded before it is subtracted, as the unsigned difference would wrap
  // otherwise. A table takes 8 bytes a message: a length, then a position.
  if (origines > taille || traductions > taille || n > (taille - origines) / 8 || n > (taille - traductions) / 8)
    return c;
  auto chaine = [&](std::uint32_t table, std::uint32_t i, std::string& sortie) {
    std::uint32_t lon = Lis32(d, table + 8 * i, inverse), pos = Lis32(d, table + 8 * i + 4, inverse);
    if (pos > taille || lon > taille - pos) return false;
    sortie.assign(d.constData() + pos, lon);
    return true;
  };
  for (std::uint32_t i = 0; i < n; ++i) {
    std::string o, t;
    // An entry pointing outside the file is skipped alone; the others are kept.
    if (!chaine(origines, i, o) || !chaine(traductions, i, t)) continue;
    if (o.empty()) continue;  // header entry
    auto z = t.find('\0');    // plural forms: keep the first
    if (z != std::string::npos) t.resize(z);
    z = o.find('\0');
    if (z != std::string::npos) o.resize(z);
    // An untranslated message is left out, so Traduis falls back to the source text instead of
    // showing an empty one.
    if (!t.empty()) c.emplace(std::move(o), std::move(t));
  }
  return c;
}

// Call with the registry locked. The pointer stays good while the lock is held: map nodes do not
// move, but EnregistreDomaine may erase them.
const Catalogue* DonneCatalogue(Registre& r, const std::string& langue, const std::string& domaine) {
  auto b = r.bases.find(domaine);
  if (b == r.bases.end()) return nullptr;
  std::string cle = domaine + '\n' + CodeCatalogue(langue);
  auto it = r.catalogues.find(cle);
  if (it == r.catalogues.end()) {
    QFile f(QString::fromStdString(b->second + CodeCatalogue(langue) + ".mo"));
    Catalogue c;
    // A file that cannot be opened is remembered as an empty catalog, and is not tried again until
    // its domain is registered anew.
    if (f.open(QIODevice::ReadOnly)) c = LisMo(f.readAll());
    it = r.catalogues.emplace(cle, std::move(c)).first;
  }
  return &it->second;
}

}  // namespace

std::string CodeCatalogue(const std::string& langue) {
  // The Canadian codes must be tested before the bare «en» prefix, which they also match. «en_GB»
  // gives "En"; «fr», an empty code or another language gives "Fr".
  if (langue.rfind("en_CA", 0) == 0 || langue.rfind("en-CA", 0) == 0) return "En_CA";
  if (langue.rfind("en", 0) == 0) return "En";
  return "Fr";
}

void EnregistreDomaine(const std::string& domaine, const std::string& baseRessource) {
  Registre& r = LeRegistre();
  std::lock_guard<std::mutex> verrou(r.mutex);
  r.bases[domaine] = baseRessource;
  // Drops the domain's catalogs read from the former base. The '\n' in the prefix keeps domain
  // «ui» from matching «ui2».
  for (auto it = r.catalogues.begin(); it != r.catalogues.end();)
    it = it->first.rfind(domaine + '\n', 0) == 0 ? r.catalogues.erase(it) : std::next(it);
}

kdt::ChaineN Traduis(const std::string& langue, const std::string& domaine, const std::string& texte) {
  Registre& r = LeRegistre();
  std::lock_guard<std::mutex> verrou(r.mutex);
  const Catalogue* c = DonneCatalogue(r, langue, domaine);
  if (c) {
    auto t = c->find(texte);
    if (t != c->end()) return kdt::ChaineN(t->second);
  }
  return kdt::ChaineN(texte);
}

std::size_t NbMessages(const std::string& langue, const std::string& domaine) {
  Registre& r = LeRegistre();
  std::lock_guard<std::mutex> verrou(r.mutex);
  const Catalogue* c = DonneCatalogue(r, langue, domaine);
  return c ? c->size() : 0;
}

}  // namespace Localisation
