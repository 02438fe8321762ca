#include "verbule/generateur_phonetique.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kdt/listes_pretees.h"
#include "kdt/textes_gardes.h"
#include "kdt/tri_stable.h"

namespace rdicophon {

namespace {

using std::u16string;
using std::u16string_view;

bool EstVoyelle(char16_t c) { return u16string_view(u"aeiouyàâäéèêëîïôöûùüœæ").find(c) != u16string_view::npos; }
bool EstConsonne(char16_t c) { return c && !EstVoyelle(c) && kdt::UniCaractere::EstLettre(c); }

// Reads the small-letter spelling `t` into a key; `ienne` and `entMuet`
// choose the second readings of a final «-ien» and a final «-ent»; with
// `eFermes`, an «e» read «@» or silent at the end reads «é» (its accent left
// out), and `nbEFermes`, when given, counts them.
u16string Lis(u16string_view t, bool ienne, bool entMuet, bool eFermes = false, int* nbEFermes = nullptr) {
  u16string k;
  const std::size_t n = t.size();
  auto car = [&](std::size_t i) -> char16_t { return i < n ? t[i] : 0; };
  auto commence = [&](std::size_t i, u16string_view g) { return t.substr(i, g.size()) == g; };
  auto ajoute = [&](char16_t ph) {
    // A doubled consonant counts once.
    if (!k.empty() && k.back() == ph && !EstVoyelle(ph) &&
        u16string_view(u"aeEiouU2@AIOjw").find(ph) == u16string_view::npos)
      return;
    k += ph;
  };
  std::size_t i = 0;
  while (i < n) {
    const char16_t c = t[i];
    const char16_t s = car(i + 1);
    const bool fin1 = i + 1 >= n;
    // A nasal vowel: the vowel letters, then n or m not followed by a vowel
    // nor by itself.
    auto nasale = [&](std::size_t longueur) {
      const char16_t m = car(i + longueur);
      return (m == u'n' || m == u'm') && !EstVoyelle(car(i + longueur + 1)) && car(i + longueur + 1) != u'n' &&
             car(i + longueur + 1) != u'm';
    };
    if (commence(i, u"eau")) {
      ajoute(u'o');
      i += 3;
      continue;
    }
    if (commence(i, u"au")) {
      ajoute(u'o');
      i += 2;
      continue;
    }
    if (commence(i, u"ou") || commence(i, u"où") || commence(i, u"oû")) {
      ajoute(u'U');
      i += 2;
      continue;
    }
    if (commence(i, u"oin") && nasale(2)) {
      ajoute(u'w');
      ajoute(u'I');
      i += 3;
      continue;
    }
    if (commence(i, u"oi") || commence(i, u"oî")) {
      ajoute(u'w');
      ajoute(u'a');
      i += 2;
      continue;
    }
    if ((commence(i, u"ai") || commence(i, u"ei")) && nasale(2)) {
      ajoute(u'I');
      i += 3;
      continue;
    }
    if (commence(i, u"ai") || commence(i, u"aî") || commence(i, u"ei")) {
      ajoute(u'E');
      i += 2;
      continue;
    }
    if (commence(i, u"eu") || commence(i, u"œu")) {
      ajoute(u'2');
      i += 2;
      continue;
    }
    if (commence(i, u"ien") && nasale(2) && i > 0) {
      ajoute(u'j');
      if (ienne && i + 3 == n) {
        ajoute(u'E');
        ajoute(u'n');
      } else {
        ajoute(u'I');
      }
      i += 3;
      continue;
    }
    if (commence(i, u"ent") && i + 3 == n && i > 0 && entMuet) break;
    // Silent final clusters: «vingt», «doigts», «chats», «pieds», «temps».
    if (i > 0 && (commence(i, u"gt") || commence(i, u"gts")) && i + (commence(i, u"gts") ? 3 : 2) == n) break;
    if (i > 0 && i + 2 == n && s == u's' && u16string_view(u"tdg").find(c) != u16string_view::npos) break;
    if (i > 0 && i + 2 == n && commence(i, u"ps") && u16string_view(u"mnr").find(t[i - 1]) != u16string_view::npos)
      break;
    if ((c == u'a' || c == u'e') && nasale(1)) {
      ajoute(u'A');
      i += 2;
      continue;
    }
    if ((c == u'i' || c == u'y' || c == u'u') && nasale(1)) {
      ajoute(u'I');
      i += 2;
      continue;
    }
    if (c == u'o' && nasale(1)) {
      ajoute(u'O');
      i += 2;
      continue;
    }
    if (commence(i, u"ill") && i > 0 && EstVoyelle(t[i - 1])) {
      ajoute(u'j');
      i += 3;
      continue;
    }
    if (commence(i, u"ill") && i > 0) {
      ajoute(u'i');
      ajoute(u'j');
      i += 3;
      continue;
    }
    if (commence(i, u"gn")) {
      ajoute(u'N');
      i += 2;
      continue;
    }
    if (commence(i, u"ch") || commence(i, u"sh")) {
      ajoute(u'S');
      i += 2;
      continue;
    }
    if (commence(i, u"ph")) {
      ajoute(u'f');
      i += 2;
      continue;
    }
    if (commence(i, u"th")) {
      ajoute(u't');
      i += 2;
      continue;
    }
    if (commence(i, u"qu")) {
      ajoute(u'k');
      i += 2;
      continue;
    }
    if (commence(i, u"gu") && u16string_view(u"eéèêiy").find(car(i + 2)) != u16string_view::npos) {
      ajoute(u'g');
      i += 2;
      continue;
    }
    if (commence(i, u"tion")) {
      ajoute(u's');
      ajoute(u'j');
      ajoute(u'O');
      i += 4;
      continue;
    }
    if ((commence(i, u"er") || commence(i, u"ez")) && i + 2 == n && i > 0) {
      ajoute(u'e');
      break;
    }
    if (commence(i, u"et") && i + 2 == n && i > 0) {
      ajoute(u'E');
      break;
    }
    if (commence(i, u"es") && i + 2 == n && i == 1) {
      ajoute(u'e');
      break;
    }  // les, des, ces
    if (i > 0 && t[i - 1] == u'i' && ((commence(i, u"ed") && i + 2 == n) || (commence(i, u"eds") && i + 3 == n))) {
      ajoute(u'e');  // pied, assieds
      break;
    }
    if (commence(i, u"es") && i + 2 == n && i > 0) break;
    switch (c) {
      case u'a':
      case u'à':
      case u'â':
      case u'ä':
        ajoute(u'a');
        break;
      case u'é':
        ajoute(u'e');
        break;
      case u'è':
      case u'ê':
      case u'ë':
        ajoute(u'E');
        break;
      case u'e': {
        // A final «e» is silent but in a word of one vowel (le, de, je).
        const bool muet =
            fin1 && i > 0 && std::any_of(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(i), EstVoyelle);
        // Before a doubled consonant, two consonants (or a final one but
        // «s»), «e» reads è.
        const bool ouvert =
            !muet && ((EstConsonne(s) && s == car(i + 2)) ||
                      (EstConsonne(s) && EstConsonne(car(i + 2)) && !(car(i + 2) == u'r' || car(i + 2) == u'l')) ||
                      (EstConsonne(s) && i + 2 == n && s != u's'));
        if (ouvert) {
          ajoute(u'E');
        } else if (eFermes) {
          ajoute(u'e');
          if (nbEFermes) ++*nbEFermes;
        } else if (!muet) {
          ajoute(u'@');
        }
        break;
      }
      case u'i':
      case u'î':
      case u'ï':
        ajoute(EstVoyelle(s) && i > 0 ? u'j' : u'i');
        break;
      case u'y':
        ajoute(EstVoyelle(s) && i > 0 && EstVoyelle(t[i - 1]) ? u'j' : u'i');
        break;
      case u'o':
      case u'ô':
      case u'ö':
        ajoute(u'o');
        break;
      case u'u':
      case u'û':
      case u'ù':
      case u'ü':
        ajoute(u'u');
        break;
      case u'h':
        break;
      case u'c':
        if (u16string_view(u"eéèêiy").find(s) != u16string_view::npos)
          ajoute(u's');
        else
          ajoute(u'k');
        break;
      case u'ç':
        ajoute(u's');
        break;
      case u'g':
        if (u16string_view(u"eéèêiy").find(s) != u16string_view::npos)
          ajoute(u'Z');
        else
          ajoute(u'g');
        break;
      case u'j':
        ajoute(u'Z');
        break;
      case u's':
        if (fin1 && i > 0) break;
        if (i > 0 && EstVoyelle(t[i - 1]) && EstVoyelle(s))
          ajoute(u'z');
        else
          ajoute(u's');
        break;
      case u'x':
        if (fin1 && i > 0) break;
        ajoute(u'k');
        k += u's';
        break;
      case u't':
      case u'd':
        if (fin1 && i > 0) break;
        ajoute(c);
        break;
      case u'z':
        if (fin1 && i > 0) break;
        ajoute(u'z');
        break;
      case u'r':
        ajoute(u'R');
        break;
      case u'q':
      case u'k':
        ajoute(u'k');
        break;
      case u'w':
        ajoute(u'w');
        break;
      default:
        if (kdt::UniCaractere::EstLettre(c)) ajoute(c);
        break;
    }
    ++i;
  }
  return k;
}

// The graphemes of each phoneme, most usual first.
const std::map<char16_t, std::vector<u16string_view>>& Graphemes() {
  static const std::map<char16_t, std::vector<u16string_view>> table = {
      {u'a', {u"a", u"à", u"â"}},
      // An «é» is often typed for the open vowel (trés, probléme, aprés):
      // its spellings also give those of è and ê, last.
      {u'e', {u"é", u"er", u"ez", u"ai", u"et", u"è", u"ê"}},
      {u'E', {u"è", u"ê", u"e", u"ai", u"ei", u"aî"}},
      {u'i', {u"i", u"y", u"î", u"ï"}},
      {u'o', {u"o", u"au", u"eau", u"ô"}},
      {u'u', {u"u", u"û"}},
      {u'U', {u"ou", u"où", u"oû"}},
      {u'2', {u"eu", u"œu"}},
      {u'@', {u"e"}},
      {u'A', {u"an", u"en", u"am", u"em"}},
      {u'I', {u"in", u"en", u"ain", u"ein", u"im", u"un"}},
      {u'O', {u"on", u"om"}},
      {u'j', {u"i", u"y", u"ill", u"il"}},
      {u'w', {u"o", u"ou"}},
      {u'N', {u"gn"}},
      {u'S', {u"ch", u"sh"}},
      {u'Z', {u"j", u"g", u"ge"}},
      {u's', {u"s", u"ss", u"c", u"ç", u"sc", u"t"}},
      {u'z', {u"s", u"z"}},
      {u'k', {u"c", u"qu", u"k", u"q", u"ch", u"cc"}},
      {u'g', {u"g", u"gu"}},
      {u'f', {u"f", u"ff", u"ph"}},
      {u'R', {u"r", u"rr"}},
      {u'l', {u"l", u"ll"}},
      {u'm', {u"m", u"mm"}},
      {u'n', {u"n", u"nn"}},
      {u't', {u"t", u"tt", u"th"}},
      {u'p', {u"p", u"pp"}},
      {u'b', {u"b", u"bb"}},
      {u'd', {u"d", u"dd"}},
      {u'v', {u"v"}},
  };
  return table;
}

// Silent ends after a final vowel, and after a final consonant; after a final
// «o» or «ou», «p» is silent too (trop, sirop, coup).
constexpr u16string_view kFinsVoyelle[] = {u"", u"s", u"t", u"e", u"es", u"x", u"d", u"ent", u"ts", u"p", u"ps"};
constexpr std::size_t kFinsVoyelleSansP = 9;
constexpr u16string_view kFinsConsonne[] = {u"", u"e", u"es", u"ent"};
// The order the walk tries kFinsVoyelle in: each end after one it extends,
// so that their common start is read once.
constexpr std::size_t kOrdreFinsVoyelle[] = {0, 3, 4, 7, 1, 2, 8, 5, 6, 9, 10};

// A spelling the walk found: its characters in Parcours::textes, its
// distance and rank.
struct Trouvee {
  std::uint32_t debut;
  std::uint16_t longueur;
  std::pair<int, int> note;
};

// The spellings below a state of the walk, kept for the walk: a state is a
// key position with the spelling's length and its row's band (all the rest
// of the walk reads of the spelling), so two spellings in the same state end
// alike. Each entry holds the ends found below it (their characters past the
// spelling in `textes`, their distance, their rank past the state's) and the
// calls of Suit they took. The buffers are the thread's, reused walk after
// walk; an entry belongs to the walk of its generation.
struct MemoireParcours {
  struct Fin {
    std::uint32_t debut;
    std::uint16_t longueur;
    std::uint16_t distance;
    int rang;
  };
  struct Entree {
    std::uint64_t cle = 0;
    std::uint32_t generation = 0;
    std::uint32_t pas = 0;
    std::uint32_t premiereFin = 0, nbFins = 0;
  };
  std::vector<Entree> table = std::vector<Entree>(1024);
  std::size_t nbEntrees = 0;
  std::uint32_t generation = 0;
  std::vector<Fin> fins;
  u16string textes;
  // Bounds of the thread's memory (about 650 kB, up to twice that with the
  // vectors' spare room): past them, the walk keeps no more states.
  static constexpr std::size_t kMaxEntrees = 4096, kMaxFins = 16384, kMaxTextes = 1 << 17;
  bool Garde(std::size_t nbFins, std::size_t longueurTextes) const {
    return nbEntrees < kMaxEntrees && fins.size() + nbFins <= kMaxFins && textes.size() + longueurTextes <= kMaxTextes;
  }

  void Recommence() {
    if (++generation == 0) {  // the stamps wrapped: every entry is old
      for (Entree& e : table) e.generation = 0;
      generation = 1;
    }
    nbEntrees = 0;
    fins.clear();
    textes.clear();
  }
  static std::size_t Place(std::uint64_t cle, std::size_t masque) {
    return static_cast<std::size_t>((cle * 0x9E3779B97F4A7C15ull) >> 32) & masque;
  }
  const Entree* Trouve(std::uint64_t cle) const {
    const std::size_t masque = table.size() - 1;
    for (std::size_t k = Place(cle, masque);; k = (k + 1) & masque) {
      const Entree& e = table[k];
      if (e.generation != generation) return nullptr;
      if (e.cle == cle) return &e;
    }
  }
  Entree& Insere(std::uint64_t cle) {
    if (2 * (nbEntrees + 1) > table.size()) {
      std::vector<Entree> ancienne(table.size() * 2);
      ancienne.swap(table);
      const std::size_t masque = table.size() - 1;
      for (const Entree& e : ancienne)
        if (e.generation == generation) {
          std::size_t k = Place(e.cle, masque);
          while (table[k].generation == generation) k = (k + 1) & masque;
          table[k] = e;
        }
    }
    const std::size_t masque = table.size() - 1;
    std::size_t k = Place(cle, masque);
    while (table[k].generation == generation) k = (k + 1) & masque;
    ++nbEntrees;
    table[k].cle = cle;
    table[k].generation = generation;
    return table[k];
  }
};

// The walk of the spellings of a key: the spelling grows one character at a
// time, each prefix with its edit-distance row against `modele` (row k is the
// row of the first k characters), kept in one buffer for the whole walk.
// Only the band of a row within `ecartMax` of its diagonal is computed, its
// values capped at ecartMax + 1: a cell outside it is further away than
// that, and the capped values decide the walk as the exact ones would.
// Each row's least value is kept beside it. The spellings found go one
// after the other into one text, repeats included (Graphies keeps the best
// note of each).
struct Parcours {
  u16string_view cle, modele;
  int ecartMax;
  // ecartMax + 1: any distance beyond the limit.
  int plafond;
  std::size_t pas = 0;
  std::size_t largeur = 0;  // length of a row: modele's length + 1
  std::vector<int> lignes;
  std::vector<int> minimums;  // of each row's band (capped)
  // The spelling so far: its first `longueur` characters.
  std::vector<char16_t> graphie;
  std::size_t longueur = 0;
  // The characters (and rows) still in the buffers past the spelling, from
  // the last one appended: the first `valides` ones are all right.
  std::size_t valides = 0;
  u16string textes;
  std::vector<Trouvee> trouvees;
  // The graphemes of each phoneme of the key (null: a phoneme without any).
  std::vector<const std::vector<u16string_view>*> graphemes;

  // The states walked already (null: none kept, a limit too wide for a key).
  MemoireParcours* memoire = nullptr;

  Parcours(u16string_view c, u16string_view m, int e, MemoireParcours& mem)
      : cle(c), modele(m), ecartMax(e), plafond(e + 1), largeur(m.size() + 1) {
    // A state's key: the key position and the length (16 bits each), the
    // band of 2 * ecartMax + 1 values of 0 to plafond (4 bits each).
    if (ecartMax <= 3 && 3 * cle.size() + 3 < 0xFFFF) {
      memoire = &mem;
      memoire->Recommence();
    }
    for (char16_t phoneme : cle) {
      const auto it = Graphemes().find(phoneme);
      graphemes.push_back(it == Graphemes().end() ? nullptr : &it->second);
    }
    // A grapheme or a silent end has at most three characters (the buffers grow otherwise).
    const std::size_t longueurMax = 3 * cle.size() + 3;
    lignes.resize((longueurMax + 1) * largeur);
    minimums.resize(longueurMax + 1);
    graphie.resize(longueurMax + 1);
    for (std::size_t j = 0; j < largeur; ++j) lignes[j] = std::min(static_cast<int>(j), plafond);
    minimums[0] = 0;
  }
  const int* Ligne(std::size_t k) const { return lignes.data() + k * largeur; }
  // The band of row k: columns debut to fin inclusive.
  std::size_t DebutBande(std::size_t k) const {
    return k > static_cast<std::size_t>(ecartMax) ? k - static_cast<std::size_t>(ecartMax) : 0;
  }
  std::size_t FinBande(std::size_t k) const { return std::min(largeur - 1, k + static_cast<std::size_t>(ecartMax)); }
  // The distance of the spelling so far to the whole of `modele` (capped).
  int Distance() const {
    const std::size_t k = longueur, m = largeur - 1;
    return DebutBande(k) > m || FinBande(k) < m ? plafond : Ligne(k)[m];
  }
  // Appends c to the spelling, with its row: the band, and beside it the
  // cells the next row reads, at the cap.
  void Ajoute(char16_t c) {
    const std::size_t k = longueur + 1;
    if (k >= minimums.size()) {
      lignes.resize((k + 1) * largeur);
      minimums.resize(k + 1);
      graphie.resize(k + 1);
    }
    const int* p = Ligne(k - 1);
    int* l = lignes.data() + k * largeur;
    const std::size_t debut = DebutBande(k), fin = FinBande(k);
    graphie[longueur++] = c;
    valides = longueur;
    if (debut > fin) {  // the rows from here on are beyond the limit
      minimums[k] = plafond;
      return;
    }
    std::size_t j = debut;
    int minimum = plafond;
    if (j == 0) {
      minimum = l[0] = std::min(p[0] + 1, plafond);
      j = 1;
    } else {
      l[j - 1] = plafond;
    }
    for (; j <= fin; ++j) {
      int v = std::min(p[j], l[j - 1]) + 1;
      v = std::min(v, p[j - 1] + (modele[j - 1] == c ? 0 : 1));
      l[j] = std::min(v, plafond);
      minimum = std::min(minimum, l[j]);
    }
    minimums[k] = minimum;
    if (fin + 1 < largeur) l[fin + 1] = plafond;
  }
  // Makes the spelling its first `base` characters followed by `texte`.
  // The characters already there that `texte` starts with keep their rows;
  // the others are appended while the spelling stays within the limit (a
  // row's least value never falls as the spelling grows). False when it
  // goes beyond it: the spelling then holds only part of `texte`.
  bool Pose(std::size_t base, u16string_view texte) {
    std::size_t commun = 0;
    while (commun < texte.size() && base + commun < valides && graphie[base + commun] == texte[commun]) ++commun;
    longueur = base + commun;
    for (std::size_t i = commun; i < texte.size(); ++i) {
      if (minimums[longueur] > ecartMax) return false;
      Ajoute(texte[i]);
    }
    return minimums[longueur] <= ecartMax;
  }

  static constexpr std::size_t kPasMax = 20000;  // bounds the walk of long keys
  // The state of the spelling at key position i (see MemoireParcours).
  std::uint64_t Etat(std::size_t i) const {
    std::uint64_t e = (static_cast<std::uint64_t>(i) << 48) | (static_cast<std::uint64_t>(longueur & 0xFFFF) << 32);
    const int* l = Ligne(longueur);
    unsigned decalage = 0;
    for (std::size_t j = DebutBande(longueur), fin = FinBande(longueur); j <= fin; ++j, decalage += 4)
      e |= static_cast<std::uint64_t>(l[j]) << decalage;
    return e;
  }

  // `rang` sums the ranks of the graphemes used (0 the most usual).
  // A state walked already gives again what it gave, past this spelling,
  // with the calls it took counted, unless the bound falls among them (the
  // walk then goes on as it went without a memory).
  void Suit(std::size_t i, int rang) {
    if (++pas > kPasMax) return;
    if (minimums[longueur] > ecartMax) return;
    if (!memoire) return Developpe(i, rang);
    const std::uint64_t etat = Etat(i);
    if (const MemoireParcours::Entree* e = memoire->Trouve(etat); e && pas + e->pas <= kPasMax) {
      pas += e->pas;
      for (std::uint32_t f = e->premiereFin; f < e->premiereFin + e->nbFins; ++f) {
        const MemoireParcours::Fin& fin = memoire->fins[f];
        trouvees.push_back({static_cast<std::uint32_t>(textes.size()),
                            static_cast<std::uint16_t>(longueur + fin.longueur),
                            {fin.distance, rang + fin.rang}});
        textes.append(graphie.data(), longueur);
        textes.append(memoire->textes, fin.debut, fin.longueur);
      }
      return;
    }
    const std::size_t pasAvant = pas, trouveesAvant = trouvees.size(), base = longueur;
    Developpe(i, rang);
    if (pas > kPasMax) return;  // (a state never comes back below itself)
    std::size_t longueurTextes = 0;
    for (std::size_t t = trouveesAvant; t < trouvees.size(); ++t) longueurTextes += trouvees[t].longueur - base;
    if (!memoire->Garde(trouvees.size() - trouveesAvant, longueurTextes)) return;
    MemoireParcours::Entree& e = memoire->Insere(etat);
    e.pas = static_cast<std::uint32_t>(pas - pasAvant);
    e.premiereFin = static_cast<std::uint32_t>(memoire->fins.size());
    e.nbFins = static_cast<std::uint32_t>(trouvees.size() - trouveesAvant);
    for (std::size_t t = trouveesAvant; t < trouvees.size(); ++t) {
      const Trouvee& trouvee = trouvees[t];
      memoire->fins.push_back({static_cast<std::uint32_t>(memoire->textes.size()),
                               static_cast<std::uint16_t>(trouvee.longueur - base),
                               static_cast<std::uint16_t>(trouvee.note.first), trouvee.note.second - rang});
      memoire->textes.append(textes, trouvee.debut + base, trouvee.longueur - base);
    }
  }
  // Suit's walk from a spelling within the limit.
  void Developpe(std::size_t i, int rang) {
    const std::size_t avant = longueur;
    if (i == cle.size()) {
      const bool voyelle = !cle.empty() && u16string_view(u"aeEiouU2@AIO").find(cle.back()) != u16string_view::npos;
      const bool pMuet = !cle.empty() && (cle.back() == u'o' || cle.back() == u'U');
      const auto fins = !voyelle ? std::span<const u16string_view>(kFinsConsonne)
                        : pMuet  ? std::span<const u16string_view>(kFinsVoyelle)
                                 : std::span<const u16string_view>(kFinsVoyelle, kFinsVoyelleSansP);
      // Each end keeps its rank in its table; those after a vowel are tried
      // in kOrdreFinsVoyelle's order (those after a consonant share their
      // starts in table order).
      for (std::size_t n = 0; n < (voyelle ? std::size(kOrdreFinsVoyelle) : fins.size()); ++n) {
        const std::size_t r = voyelle ? kOrdreFinsVoyelle[n] : n;
        if (r >= fins.size() || !Pose(avant, fins[r])) continue;
        const int distance = Distance();
        if (distance <= ecartMax) {
          trouvees.push_back({static_cast<std::uint32_t>(textes.size()),
                              static_cast<std::uint16_t>(longueur),
                              {distance, rang + static_cast<int>(r)}});
          textes.append(graphie.data(), longueur);
        }
      }
      longueur = avant;
      return;
    }
    // «w a» is written «oi» (froid, moi) far more often than «oua».
    if (cle[i] == u'w' && i + 1 < cle.size() && cle[i + 1] == u'a')
      for (u16string_view oi : {u16string_view(u"oi"), u16string_view(u"oî")}) {
        Pose(avant, oi);
        Suit(i + 2, rang + (oi[1] == u'i' ? 0 : 1));
      }
    if (const std::vector<u16string_view>* suites = graphemes[i])
      for (std::size_t r = 0; r < suites->size(); ++r) {
        Pose(avant, (*suites)[r]);
        Suit(i + 1, rang + static_cast<int>(r));
      }
    longueur = avant;
  }
  u16string_view Texte(const Trouvee& t) const { return u16string_view(textes).substr(t.debut, t.longueur); }
};

}  // namespace

namespace {

// Genere's keys of the small-letter text `t`, appended to `cles`.
void AjouteCles(u16string_view t, int mode, std::vector<std::pair<double, kdt::ChaineN>>& cles) {
  const std::size_t premiereCle = cles.size();
  u16string premiere = Lis(t, false, false);
  if (premiere.empty()) return;
  cles.emplace_back(1.0, kdt::ChaineN(std::move(premiere)));
  auto nouvelle = [&](const u16string& k) {
    return std::none_of(cles.begin() + static_cast<std::ptrdiff_t>(premiereCle), cles.end(),
                        [&](const auto& c) { return c.second.U16() == k; });
  };
  for (bool ienne : {true, false}) {
    u16string autre = Lis(t, ienne, !ienne);
    if (!autre.empty() && nouvelle(autre)) cles.emplace_back(0.6, kdt::ChaineN(std::move(autre)));
  }
  // A typed word (mode 2) with two accents left out on its «e»s: «ete» for
  // «été». One such «e» is left to the other searches (an English «pre»).
  if (mode == 2 && std::none_of(t.begin(), t.end(), [](char16_t c) { return c > 0x7f; })) {
    int nbEFermes = 0;
    u16string ferme = Lis(t, false, false, true, &nbEFermes);
    if (nbEFermes >= 2 && nouvelle(ferme)) cles.emplace_back(0.6, kdt::ChaineN(std::move(ferme)));
  }
}

// The internal code of each phoneme of `cle`, appended to `sortie`.
void AjouteCodeInterne(u16string_view cle, u16string& sortie) {
  for (char16_t c : cle) {
    switch (c) {
      case u'e':
        sortie += u'é';
        break;
      case u'E':
        sortie += u'è';
        break;
      case u'u':
        sortie += u'y';
        break;
      case u'U':
        sortie += u'u';
        break;
      case u'2':
        sortie += u'ö';
        break;
      case u'@':
        sortie += u'e';
        break;
      case u'A':
        sortie += u'â';
        break;
      case u'I':
        sortie += u'ê';
        break;
      case u'O':
        sortie += u'ô';
        break;
      case u'R':
        sortie += u'r';
        break;
      default:
        sortie += c;
        break;
    }
  }
}

}  // namespace

std::vector<std::pair<double, kdt::ChaineN>> GenerateurPhonetique::Genere(const ContextePerso*,
                                                                          const kdt::ChaineN& texte, int mode) const {
  std::vector<std::pair<double, kdt::ChaineN>> cles;
  kdt::ChaineN t = texte;
  t.Minusculise();
  AjouteCles(t.Vue(), mode, cles);
  return cles;
}

std::vector<kdt::ChaineN> GenerateurPhonetique::Graphies(const kdt::ChaineN& cle, const kdt::ChaineN& modele,
                                                         int ecartMax, std::size_t max) const {
  if (ecartMax < 0) return {};
  kdt::ChaineN m = modele;
  m.Minusculise();
  thread_local MemoireParcours memoire;
  Parcours parcours(cle.Vue(), m.Vue(), ecartMax, memoire);
  parcours.Suit(0, 0);
  // By increasing note, then text: a spelling's first place holds its best
  // note; the first `max` spellings, each once. Only the head of the list is
  // put in order, a block at a time, as far as the spellings taken reach.
  std::vector<Trouvee>& trouvees = parcours.trouvees;
  const auto avant = [&](const Trouvee& a, const Trouvee& b) {
    return a.note != b.note ? a.note < b.note : parcours.Texte(a) < parcours.Texte(b);
  };
  std::size_t ranges = 0;
  std::vector<kdt::ChaineN> sortie;
  for (std::size_t i = 0; i < trouvees.size() && sortie.size() < max; ++i) {
    if (i == ranges) {
      // The next block's least ones, in order, after those already in order.
      const auto debut = trouvees.begin() + static_cast<std::ptrdiff_t>(ranges);
      ranges = std::min(trouvees.size(), ranges + std::max<std::size_t>(max, ranges));
      const auto fin = trouvees.begin() + static_cast<std::ptrdiff_t>(ranges);
      if (fin != trouvees.end()) std::nth_element(debut, fin, trouvees.end(), avant);
      std::sort(debut, fin, avant);
    }
    const Trouvee& t = trouvees[i];
    const u16string_view texte = parcours.Texte(t);
    if (std::none_of(sortie.begin(), sortie.end(), [&](const kdt::ChaineN& g) { return g.Vue() == texte; }))
      sortie.emplace_back(texte.data(), texte.size());
  }
  return sortie;
}

kdt::ChaineN VersCodePhonetiqueInterne(const kdt::ChaineN& cle) {
  std::u16string r;
  r.reserve(cle.Longueur());
  AjouteCodeInterne(cle.Vue(), r);
  return kdt::ChaineN(std::move(r));
}

void ClesPhonetiquesInternes(const kdt::ChaineN& texte, std::vector<kdt::ChaineN>& sortie, std::size_t max) {
  sortie.clear();
  // Words are read apart: cut at blanks and hyphens, the apostrophe glues.
  // The working lists and texts are the thread's spare ones: the look-ups
  // call this for every word they read.
  kdt::ListePretee<std::pair<double, kdt::ChaineN>> listeVariantes;  // each word's keys, word after word
  kdt::ListePretee<std::size_t> listeFins;                           // where each word's keys end
  std::vector<std::pair<double, kdt::ChaineN>>& variantes = *listeVariantes;
  std::vector<std::size_t>& fins = *listeFins;
  kdt::TexteEmprunte motEmprunte;
  kdt::AjusteTexte(*motEmprunte, texte.Longueur());
  std::u16string mot = motEmprunte->Libere();
  auto finit = [&] {
    if (mot.empty()) return;
    for (char16_t& c : mot) c = kdt::UniCaractere::Minuscule(c);
    const std::size_t avant = variantes.size();
    AjouteCles(mot, 0, variantes);
    if (variantes.size() > avant) fins.push_back(variantes.size());
    mot.clear();
  };
  for (char16_t c : texte.U16()) {
    if (kdt::UniCaractere::EstBlanc(c) || c == u'-')
      finit();
    else if (c != u'\'' && c != u'\u2019')
      mot += c;
  }
  finit();
  *motEmprunte = kdt::ChaineN(std::move(mot));
  kdt::ListePretee<std::pair<double, std::u16string>> listeCles, listeSuivantes;
  std::vector<std::pair<double, std::u16string>>& cles = *listeCles;
  std::vector<std::pair<double, std::u16string>>& suivantes = *listeSuivantes;
  cles.emplace_back(1.0, std::u16string());
  std::size_t debutMot = 0;
  for (std::size_t finMot : fins) {
    suivantes.clear();
    for (const auto& [note, debut] : cles)
      for (std::size_t v = debutMot; v < finMot; ++v) {
        std::u16string& k = suivantes.emplace_back(note * variantes[v].first, debut).second;
        if (!k.empty()) k += u' ';
        AjouteCodeInterne(variantes[v].second.Vue(), k);
      }
    kdt::TrieStable(suivantes.begin(), suivantes.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    if (suivantes.size() > max) suivantes.resize(max);
    std::swap(cles, suivantes);
    debutMot = finMot;
  }
  for (const auto& c : cles) {
    if (c.second.empty() || std::find_if(sortie.begin(), sortie.end(),
                                         [&](const kdt::ChaineN& k) { return k.U16() == c.second; }) != sortie.end())
      continue;
    sortie.emplace_back(c.second.data(), c.second.size());
  }
}

std::vector<kdt::ChaineN> ClesPhonetiquesInternes(const kdt::ChaineN& texte, std::size_t max) {
  std::vector<kdt::ChaineN> sortie;
  ClesPhonetiquesInternes(texte, sortie, max);
  return sortie;
}

}  // namespace rdicophon
