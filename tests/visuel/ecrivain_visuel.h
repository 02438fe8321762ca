// Writes small visual-dictionary files for the tests: records, tables of
// records (the stored hash table, then the records it points to), and the
// two files with their headers.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "commun/fichier_temporaire.h"
#include "visuel/dechiffrement_image.h"
#include "visuel/elements_visuel.h"
#include "visuel/table_hache_disque.h"

namespace essai_visuel {

using Octets = std::vector<std::uint8_t>;

// The terminating zero is not copied.
inline Octets Texte(const char* s) { return Octets(s, s + std::char_traits<char>::length(s)); }

// Builds one record by chained calls. Nothing written marks the fields, so the order and the width
// of the calls are the format and must match what the reader of that record expects.
class Enregistrement {
 public:
  Enregistrement& U32(std::uint32_t v) { return t_.EcrisU32(v), *this; }
  Enregistrement& U8(std::uint8_t v) { return t_.EcrisOctet(v), *this; }
  Enregistrement& Double(double v) { return visuel::EcrisDouble(t_, v), *this; }
  Enregistrement& Point(double x, double y) { return Double(x).Double(y); }
  Enregistrement& Chaine(const char* utf8) { return kdt::SerialiseChaine::Ecris(t_, kdt::ChaineN(utf8)), *this; }
  Enregistrement& Image(const Octets& octets) { return visuel::EcrisImage(t_, octets), *this; }
  Enregistrement& SousImages(const std::vector<visuel::SousImage>& l) {
    return visuel::EcrisListeSousImages(t_, l), *this;
  }
  Enregistrement& Nombres(const std::vector<std::uint32_t>& l) {
    // The count has a variable length, but each number after it takes four bytes.
    kdt::SerialiseurVarElias::Ecris(t_, l.size());
    for (std::uint32_t v : l) U32(v);
    return *this;
  }
  Octets Fin() const { return t_.Octets(); }
  // The implicit conversion lets a chain of calls be returned as Octets or placed directly in a
  // table.
  operator Octets() const { return Fin(); }

 private:
  kdt::TamponEcriture t_;
};

inline visuel::SousImage SousImage(std::int32_t numero, std::vector<std::uint32_t> etiquettes) {
  visuel::SousImage s;
  s.numero = numero;
  s.etiquettes = std::move(etiquettes);
  return s;
}

// The pictures of screens and labels are stored enciphered with the default key.
inline Octets Chiffre(const Octets& clair) {
  return visuel::ChiffreImageVisuel(clair, visuel::kCleImagesVisuelParDefaut);
}

// A `renvoi` of 0 means that the label shows its own picture; another value is the number of the
// label whose picture it shows.
inline Octets Etiquette(const char* texte, const Octets& image, std::uint32_t renvoi, std::uint32_t code, double x,
                        double y) {
  return Enregistrement().Chaine(texte).Image(Chiffre(image)).U32(renvoi).U32(code).Double(x).Double(y);
}
// The three lists play different parts and cannot be swapped: brackets are taken from the third,
// and a label in it gets no link line, while the first does not have that effect.
inline Octets Ecran(const Octets& image, const std::vector<visuel::SousImage>& l1,
                    const std::vector<visuel::SousImage>& l2, const std::vector<visuel::SousImage>& l3) {
  return Enregistrement().Image(Chiffre(image)).SousImages(l1).SousImages(l2).SousImages(l3);
}
// Unlike in a screen or a label, the picture is written unenciphered, and the queries return it as
// stored.
inline Octets Vignette(const Octets& image, std::uint32_t noTerme, std::uint32_t nombre,
                       const std::vector<visuel::SousImage>& l) {
  return Enregistrement().Image(image).U32(noTerme).U32(nombre).SousImages(l);
}
// The signed index goes through its 32-bit pattern: -1 would be stored as 4294967295.
inline Octets Terme(const char* texte, std::uint32_t n1, std::uint32_t noEcran, std::int32_t indice,
                    std::uint32_t noIllus, std::uint32_t n2) {
  return Enregistrement()
      .Chaine(texte)
      .U32(n1)
      .U32(noEcran)
      .U32(static_cast<std::uint32_t>(indice))
      .U32(noIllus)
      .U32(n2);
}
// The rectangle is given as fractions of the picture, in the order in which the selection query
// returns them.
inline Octets Illustration(std::uint32_t noEcran, std::int32_t indice, std::uint32_t noTerme, std::array<double, 4> r,
                           std::uint8_t drapeau) {
  return Enregistrement()
      .U32(noEcran)
      .U32(static_cast<std::uint32_t>(indice))
      .U32(noTerme)
      .Double(r[0])
      .Double(r[1])
      .Double(r[2])
      .Double(r[3])
      .U8(drapeau);
}
inline Octets InfoIllus(std::array<double, 4> r, std::uint32_t noTerme) {
  return Enregistrement().Double(r[0]).Double(r[1]).Double(r[2]).Double(r[3]).U32(noTerme);
}
// The coordinates grow by 0.01 from the base, so each of the eight has its own value and a swap
// shows: base 0.5 ends at about (0.56, 0.57).
inline Octets Crochet(double base, std::uint32_t type) {
  return Enregistrement()
      .Point(base, base + 0.01)
      .Point(base + 0.02, base + 0.03)
      .Point(base + 0.04, base + 0.05)
      .Point(base + 0.06, base + 0.07)
      .U32(type);
}

// A table and its records, keyed by K.
template <class K>
using Table = std::vector<std::pair<K, Octets>>;

// The stored table of `elements` (placed by the table's own walk in
// `cellules` cells), then their records; an empty table is stored with no entries.
template <class K>
kdt::TamponEcriture TableEtElements(const Table<K>& elements, std::uint64_t cellules = 113) {
  visuel::IndexVisuel<K> index(cellules);
  Octets records;
  for (const auto& [clef, octets] : elements) {
    // A table entry holds the start of its record, counted from the first record, so it must be
    // taken before the bytes are appended: after a 10-byte first record, the second gets 10. A
    // repeated key would keep only the last offset, and the earlier record could no longer be
    // reached.
    index.TrouveOuInsere(clef) = static_cast<std::uint32_t>(records.size());
    records.insert(records.end(), octets.begin(), octets.end());
  }
  kdt::TamponEcriture t;
  visuel::EcrisTableHache(t, index);
  // The records must follow the table directly, since their offsets count from there.
  t.EcrisOctets(records.data(), records.size());
  return t;
}

// A file: four header bytes, the offsets of its tables (from the end of the
// offsets), the tables.
inline Octets Fichier(std::array<std::uint8_t, 4> entete, const std::vector<kdt::TamponEcriture>& tables) {
  kdt::TamponEcriture t;
  for (std::uint8_t o : entete) t.EcrisOctet(o);
  // Four header bytes and four per table: 24 for the five tables of the illustrations, 28 for the
  // six of the module. Offsets leave this part out, so the first is 0.
  const std::size_t base = 4 + 4 * tables.size();
  std::size_t position = base;
  for (const kdt::TamponEcriture& table : tables) {
    t.EcrisU32(static_cast<std::uint32_t>(position - base));
    position += table.Taille();
  }
  // The tables must be appended in the order in which their offsets were written.
  for (const kdt::TamponEcriture& table : tables) t.Ajoute(table);
  return t.Octets();
}

// Octets_() fixes the order of the tables in the file, which carries no names for them; a test
// changes a member and serializes again. The keys differ too: lists use int, thumbnails a screen
// identifier and the others unsigned.
struct Illustrations {
  std::array<std::uint8_t, 4> entete{0, 1, 0, 0};
  Table<int> listes;
  Table<unsigned> illustrations;
  Table<visuel::IdEcran> vignettes;
  Table<unsigned> termes;
  Table<unsigned> infos;
  Octets Octets_() const {
    return Fichier(entete, {TableEtElements(listes), TableEtElements(illustrations), TableEtElements(vignettes),
                            TableEtElements(termes), TableEtElements(infos)});
  }
};

// Left as built, it serializes to a valid file with six empty tables, which one test uses as it
// is.
struct Module {
  std::array<std::uint8_t, 4> entete{2, 0, 0, 0};
  Table<unsigned> crochets;
  Table<visuel::IdEcran> ecrans;
  Table<unsigned> etiquettes;
  Table<unsigned> liens;
  Table<unsigned> points;
  Table<unsigned> explosees;
  Octets Octets_() const {
    return Fichier(entete, {TableEtElements(crochets), TableEtElements(ecrans), TableEtElements(etiquettes),
                            TableEtElements(liens), TableEtElements(points), TableEtElements(explosees)});
  }
};

// Writes `octets` to the file `nom` of the temporary folder (replaced).
inline std::filesystem::path EcritFichier(const Octets& octets, const std::string& nom) {
  std::filesystem::path chemin = CheminTemporaire(nom);
  // The stream is a temporary, so the file is flushed and closed before the path is returned.
  // Truncation matters when a shorter file replaces a longer one.
  std::ofstream(chemin, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
  return chemin;
}

// A small visual dictionary: one screen (10, 0) with its labels, brackets,
// links and points; thumbnails for (10, 0), (10, 1) and (10, 2) (the last
// naming no term), terms, illustrations and their lists.
inline Module ExempleModule() {
  Module m;
  // Labels 2, 3 and 1 form a chain of references, 2 to 3 and 3 to 1, to show that only one step is
  // taken. 100000 is the highest number that does not fold.
  m.etiquettes = {{1, Etiquette("Bec", Texte("bec"), 0, 1, 0.1, 0.2)},
                  {2, Etiquette("Aile", Texte("aile"), 3, 2, 0.3, 0.4)},
                  {3, Etiquette("Plume", Texte("plume"), 1, 0, 0.5, 0.6)},
                  {100000, Etiquette("Queue", Texte("queue"), 0, 4, 0.7, 0.8)}};
  // Labels 5 and 9 have no label record; 9 has a bracket and 5 has none, which separates the two
  // kinds of gap.
  m.ecrans = {{visuel::IdEcran(10, 0),
               Ecran(Texte("ecran-10-0"), {SousImage(1, {5, 2})}, {}, {SousImage(20, {1, 5, 9}), SousImage(21, {})})}};
  m.crochets = {{1, Crochet(0.1, 1)}, {9, Crochet(0.5, 2)}};
  m.liens = {{2, Enregistrement().Point(0.25, 0.35).U32(77)}, {1, Enregistrement().Point(0.11, 0.12).U32(78)}};
  // Label 7 has a point here but no label record, and 2 has the reverse.
  m.points = {{3, Enregistrement().Point(0.9, 0.8)}, {7, Enregistrement().Point(0.4, 0.4)}};
  m.explosees = {{31, Enregistrement().Image(Texte("explosee-31"))}};
  return m;
}

inline Illustrations ExempleIllustrations() {
  Illustrations i;
  // Label 1 is also in the screen's third list and 2 in its first, while 3 and 7 are in none; 7
  // occurs twice under 31. The line and link tests depend on exactly this overlap.
  i.vignettes = {{visuel::IdEcran(10, 0),
                  Vignette(Texte("vignette-10-0"), 40, 5, {SousImage(30, {1, 3, 7}), SousImage(31, {2, 3, 7, 7})})},
                 {visuel::IdEcran(10, 1), Vignette(Texte("vignette-10-1"), 41, 6, {SousImage(32, {})})},
                 {visuel::IdEcran(10, 2), Vignette(Texte("vignette-10-2"), 0, 7, {SousImage(33, {1})})},
                 {visuel::IdEcran(10, 3), Vignette(Texte("vignette-10-3"), 42, 8, {})}};
  // Terms 40 and 41 hold the thematic paths that the thumbnails name. Term 51 has screen 0, so its
  // illustration 7 drops out of list 1.
  i.termes = {{40, Terme("Animaux › Oiseaux", 11, 10, 0, 0, 12)},
              {41, Terme("Animaux › Poissons", 0, 10, 1, 0, 0)},
              {50, Terme("Bec", 1, 10, 0, 5, 2)},
              {51, Terme("Plume", 0, 0, 0, 7, 0)},
              {52, Terme("Aile", 0, 10, 1, 6, 0)},
              {1, Terme("Un", 0, 0, 0, 0, 0)}};
  // Illustration 3 names 999, a value that must not come back, because the built-in table answers
  // for 3.
  i.illustrations = {{5, Illustration(10, 0, 50, {0.1, 0.2, 0.3, 0.4}, 1)},
                     {6, Illustration(10, 1, 52, {0.5, 0.6, 0.7, 0.8}, 0)},
                     {7, Illustration(0, 0, 51, {0, 0, 0, 0}, 0)},
                     {3, Illustration(10, 0, 999, {0, 0, 0, 0}, 0)}};
  i.listes = {{1, Enregistrement().Nombres({5, 6, 7})}, {2, Enregistrement().Nombres({})}};
  // Record 30 names 99, which is no term of this sample, so only 31 can be found by its term.
  i.infos = {{30, InfoIllus({0.1, 0.1, 0.2, 0.2}, 99)}, {31, InfoIllus({0.3, 0.3, 0.4, 0.4}, 50)}};
  return i;
}

}  // namespace essai_visuel
