/*
 * Turns the tag string of a lexicon entry into dictionary readings, by rules read from a
 * tab-separated table. Charge and Lis check the table and keep its rules in file order; Analyse
 * then cuts a tag string into atoms and applies the rules whose atoms are all there. Table order
 * carries meaning, since an earlier category rule uses up its atoms before later ones are tried.
 * Table errors throw, whereas a tag string without a category comes back as a result with a
 * rejection text.
 */
#include <algorithm>
#include <fstream>
#include <sstream>

#include "outils/lexique/lexique.h"

namespace lexique {
namespace {

// An empty string gives no piece at all, not one empty piece.
std::vector<std::string> Decoupe(const std::string& s, char sep) {
  std::vector<std::string> r;
  std::string cur;
  std::istringstream in(s);
  while (std::getline(in, cur, sep)) r.push_back(cur);
  // std::getline drops an empty last piece, so it is put back: "a+b+" gives "a", "b" and "". Lis
  // relies on this to see an empty fourth column as a line without a reason rather than as three
  // columns.
  if (!s.empty() && s.back() == sep) r.push_back("");
  return r;
}

bool EstSeparateur(char c) { return c == ':' || c == ';' || c == '#'; }

// The atoms of the morphology part of a tag string, each with its separator.
// The verb atom ":V1_it_q__a" is returned as ":V" with its code apart.
std::vector<std::string> Atomes(const std::string& morpho, std::string& codeVerbe) {
  std::vector<std::string> r;
  std::size_t i = 0;
  while (i < morpho.size()) {
    // Starting one past i steps over the atom's own separator and makes each turn advance: ":N:m"
    // gives ":N" then ":m".
    std::size_t j = i + 1;
    while (j < morpho.size() && !EstSeparateur(morpho[j])) ++j;
    std::string a = morpho.substr(i, j - i);
    // Only a digit from 0 to 3 after ":V" marks a verb code. The atom becomes plain ":V" so that
    // one table rule matches all these codes.
    if (a.size() >= 3 && a[0] == ':' && a[1] == 'V' && a[2] >= '0' && a[2] <= '3') {
      codeVerbe = a.substr(1);
      a = ":V";
    }
    // A separator with nothing after it is dropped.
    if (a.size() > 1) r.push_back(a);
    i = j;
  }
  return r;
}

}  // namespace

Correspondance Correspondance::Charge(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  if (!f) throw ErreurLexique("table des étiquettes introuvable : " + chemin);
  std::stringstream ss;
  ss << f.rdbuf();
  return Lis(ss.str(), chemin);
}

// Stops at the first bad line with an ErreurLexique giving the table's name and the line number.
// Skipped comments and blank lines are counted too, so the number matches the file.
Correspondance Correspondance::Lis(const std::string& texte, const std::string& nom) {
  static const std::set<std::string> champs = {
      "categorie",   "flexion",     "flexion_verbe", "temps", "personne",           "personne_pronom",   "trait",
      "descripteur", "drapeau_mot", "orthographe",   "verbe", "categorie_locution", "categorie_ajoutee", "ignore"};
  Correspondance c;
  std::istringstream in(texte);
  std::string ligne;
  int n = 0;
  while (std::getline(in, ligne)) {
    ++n;
    // Comments start with '#' and a non-capital; "#G" and the like are marks.
    if (ligne.empty() || (ligne[0] == '#' && (ligne.size() == 1 || ligne[1] < 'A' || ligne[1] > 'Z'))) continue;
    auto col = Decoupe(ligne, '\t');
    auto erreur = [&](const std::string& quoi) { throw ErreurLexique(nom + ":" + std::to_string(n) + ": " + quoi); };
    if (col.size() != 4) erreur("quatre colonnes attendues (marque, champ, valeur, raison)");
    if (!champs.count(col[1])) erreur("champ inconnu « " + col[1] + " »");
    if (col[3].empty()) erreur("ligne sans raison");
    Regle r;
    r.champ = col[1];
    r.atomes = Decoupe(col[0], '+');
    for (const auto& a : r.atomes)
      if (a.size() < 2 || (!EstSeparateur(a[0]) && a[0] != '/')) erreur("marque invalide « " + a + " »");
    // An "ignore" rule has no values, but its atoms still count as known in Analyse and so stay
    // out of `inconnues`.
    if (r.champ != "ignore") {
      for (const auto& v : Decoupe(col[2], ',')) {
        try {
          std::size_t fin = 0;
          r.valeurs.push_back(std::stoi(v, &fin));
          // std::stoi stops quietly at the first character that is no digit, so "12x" would pass
          // as 12. This throw lands in the catch below and gives the same error as a value with no
          // number.
          if (fin != v.size()) throw std::invalid_argument(v);
        } catch (const std::exception&) {
          erreur("valeur non numérique « " + col[2] + " »");
        }
      }
    }
    c.regles_.push_back(std::move(r));
    ++c.nbLignes_;
  }
  return c;
}

// Finds the first rule of a field made of this one atom alone, or null. The pointer refers into
// regles_.
const Correspondance::Regle* Correspondance::Trouve(const std::string& champ, const std::string& atome) const {
  for (const auto& r : regles_)
    if (r.champ == champ && r.atomes.size() == 1 && r.atomes[0] == atome) return &r;
  return nullptr;
}

// Gives one reading for each category found, all sharing the inflections, traits and flags
// gathered from the other rules. A rejected entry has no readings, but keeps its verb code,
// spelling value and unknown atoms.
AnalyseEntree Correspondance::Analyse(const std::string& etiquettes) const {
  AnalyseEntree res;
  std::string morpho = etiquettes, ortho;
  // The spelling mark runs from the last slash and keeps it, as the table's marks do: ":N:m/x"
  // gives ":N:m" and "/x".
  if (auto p = etiquettes.rfind('/'); p != std::string::npos) {
    morpho = etiquettes.substr(0, p);
    ortho = etiquettes.substr(p);
  }
  std::string codeVerbe;
  std::vector<std::string> liste = Atomes(morpho, codeVerbe);
  std::set<std::string> atomes(liste.begin(), liste.end());
  res.codeVerbe = codeVerbe;
  // The code is read by position, a missing one counting as '_'. In "V1_it_q__a", position 4 is
  // 't' and position 3 is 'i', so ":V.transitif" is added but not ":V.transitif_seul"; position 8
  // is not 'e', so the 'a' after it adds nothing.
  if (!codeVerbe.empty()) {
    // Properties of the verb code: V, group, ?, i, t, n|x, p|q|r|e, m, aux être, aux avoir.
    auto car = [&](std::size_t i) { return i < codeVerbe.size() ? codeVerbe[i] : '_'; };
    if (car(8) == 'e') atomes.insert(car(9) == 'a' ? ":V.etre_avoir" : ":V.etre");
    if (car(6) == 'p') atomes.insert(":V.pronominal");
    if (car(7) == 'm') atomes.insert(":V.impersonnel");
    if (car(4) == 't') atomes.insert(":V.transitif");
    if (car(4) == 't' && car(3) != 'i') atomes.insert(":V.transitif_seul");
  }
  if (!ortho.empty()) {
    if (const Regle* r = Trouve("orthographe", ortho))
      res.orthographe = static_cast<std::uint8_t>(r->valeurs.at(0));
    else
      res.inconnues.push_back(ortho);
  }
  for (const auto& a : atomes) {
    // These atoms were derived above from the verb code, not read from the tags, so they are never
    // reported as unknown.
    if (a.rfind(":V.", 0) == 0) continue;
    // Being named in a rule is enough, even in a combination that does not apply here.
    bool connu = std::any_of(regles_.begin(), regles_.end(), [&](const Regle& r) {
      return std::find(r.atomes.begin(), r.atomes.end(), a) != r.atomes.end();
    });
    if (!connu) res.inconnues.push_back(a);
  }
  auto present = [&](const Regle& r) {
    return std::all_of(r.atomes.begin(), r.atomes.end(), [&](const std::string& a) { return atomes.count(a) > 0; });
  };

  // Categories: a verb entry is one verb reading; otherwise every rule whose
  // atoms are present and not yet used by an earlier rule gives a reading.
  std::vector<std::pair<std::uint16_t, std::string>> categories;
  // With a rule for ":A+:B" listed before one for ":A", an entry holding both atoms gets only the
  // first reading. Combined rules must therefore precede the single ones they replace.
  std::set<std::string> utilises;
  for (const auto& r : regles_) {
    if (r.champ != "categorie" || !present(r)) continue;
    if (atomes.count(":V") && r.atomes != std::vector<std::string>{":V"}) continue;
    if (std::any_of(r.atomes.begin(), r.atomes.end(), [&](const std::string& a) { return utilises.count(a) > 0; }))
      continue;
    utilises.insert(r.atomes.begin(), r.atomes.end());
    std::string source;
    for (const auto& a : r.atomes) source += (source.empty() ? "" : "+") + a;
    categories.emplace_back(static_cast<std::uint16_t>(r.valeurs.at(0)), source);
  }
  // An entry with locution atoms only (afin, emblée, jeun) takes the
  // category of each of its locutions.
  if (categories.empty())
    for (const auto& r : regles_)
      if (r.champ == "categorie_locution" && present(r))
        categories.emplace_back(static_cast<std::uint16_t>(r.valeurs.at(0)), r.atomes.front());
  if (categories.empty()) {
    res.rejet = "aucune catégorie (" + morpho + ")";
    return res;
  }

  Lecture modele;
  bool verbe = atomes.count(":V") > 0;
  // A set, because several rules may give the same inflection; the readings receive them sorted
  // and without repeats.
  std::set<std::uint8_t> flexions;
  std::vector<int> temps, personnes;
  bool pluriel = atomes.count(":p") > 0;
  for (const auto& r : regles_) {
    if (!present(r)) continue;
    if (r.champ == (verbe ? "flexion_verbe" : "flexion")) {
      for (int v : r.valeurs) flexions.insert(static_cast<std::uint8_t>(v));
    } else if (r.champ == "temps") {
      temps.push_back(r.valeurs.at(0));
    } else if (r.champ == "personne") {
      personnes.push_back(r.valeurs.at(0));
    } else if (r.champ == "trait" || r.champ == "verbe") {
      modele.traits.insert(static_cast<std::uint16_t>(r.valeurs.at(0)));
    } else if (r.champ == "descripteur") {
      modele.descripteurs.insert(static_cast<std::uint16_t>(r.valeurs.at(0)));
    } else if (r.champ == "drapeau_mot") {
      // The table value is a bit number, not a mask: 3 sets the value 8.
      modele.drapeauxMot |= 1u << r.valeurs.at(0);
    } else if (r.champ == "personne_pronom") {
      // The first value counts the plural persons on from the singular ones, the second ignores
      // number: person 1 with ":p" gives 4 and 1.
      modele.valeurs[kAttributPersonne] = r.valeurs.at(0) + (pluriel ? 3 : 0);
      modele.valeurs[kTraitPersonneGrammaticale] = r.valeurs.at(0);
    }
  }
  // Each tense is crossed with each person: tense value 6 with persons 0 and 2 gives inflections
  // 27 and 29. Without a tense or a person nothing is added here, and the "flexion_verbe" values
  // stand alone.
  if (verbe)
    for (int t : temps)
      for (int p : personnes) flexions.insert(static_cast<std::uint8_t>(21 + t + p));
  modele.flexions.assign(flexions.begin(), flexions.end());
  for (const auto& [c, source] : categories) {
    Lecture l = modele;
    l.categorie = c;
    l.source = source;
    res.lectures.push_back(std::move(l));
  }
  // Further readings of the entry besides its category (a gentilé is also a
  // noun and an adjective).
  for (const auto& r : regles_)
    if (r.champ == "categorie_ajoutee" && present(r)) {
      // Reached only when a main category was found, as the rejection above returns first. The
      // flag set below tells these readings from the main ones.
      Lecture l = modele;
      l.categorie = static_cast<std::uint16_t>(r.valeurs.at(0));
      for (const auto& a : r.atomes) l.source += (l.source.empty() ? "" : "+") + a;
      l.numeroteeApres = true;
      res.lectures.push_back(std::move(l));
    }
  return res;
}

}  // namespace lexique
