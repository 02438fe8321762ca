/*
 * Loads the combination file into memory and scores word pairs against it. CreeInstance picks the
 * path and runs Lis, which parses each line with the small field readers and then builds a sorted
 * index over the entries. EvalueCombi searches that index through Trouve, first for the exact
 * pair, then for entries that name one word only. The entries themselves stay in file order, which
 * the entry numbers and DonneCombinaisonsDe rely on.
 */
#include "verbule/ctrl_combi.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <string_view>
#include <tuple>

#include "verbule/emplacement_fichiers.h"

CombiAnalyse::CombiAnalyse(std::int32_t mot1, std::int32_t mot2, std::uint16_t debut1, std::uint16_t fin1,
                           std::uint16_t debut2, std::uint16_t fin2, std::uint8_t genre, std::uint8_t nombre,
                           std::uint16_t categA, std::uint16_t categB, std::int32_t lexieA, std::int32_t lexieB,
                           std::uint16_t positionA, std::uint16_t positionB, std::uint16_t relation,
                           std::int32_t preposition, std::uint8_t langue)
    : mot1(mot1),
      mot2(mot2),
      debut1(debut1),
      fin1(fin1),
      debut2(debut2),
      fin2(fin2),
      genre(genre),
      nombre(nombre),
      categA(categA),
      categB(categB),
      lexieA(lexieA),
      lexieB(lexieB),
      positionA(positionA),
      positionB(positionB),
      relation(relation),
      preposition(preposition),
      langue(langue) {}

CombiAnalyse::CombiAnalyse(std::uint16_t categA, std::uint16_t categB, std::int32_t lexieA, std::int32_t lexieB,
                           std::uint16_t relation, std::int32_t preposition, std::uint8_t langue)
    : categA(categA),
      categB(categB),
      lexieA(lexieA),
      lexieB(lexieB),
      relation(relation),
      preposition(preposition),
      langue(langue) {}

// With `restaure`, repeated calls do not compound, since each starts from scoreBase. For a base of
// 100, a score of 50 and a factor of 0.5, restoring gives 50 again and returns false; otherwise
// the score drops to 25 and the result is true.
bool CombiAnalyse::AjusteScore(const void*, float facteur, bool restaure, bool) {
  const float avant = score;
  score = (restaure ? scoreBase : score) * facteur;
  return score != avant;
}

// Gender, number, language and reading marks are left out of the comparison too.
bool CombiAnalyse::Egal(const CombiAnalyse& a) const {
  return mot1 == a.mot1 && mot2 == a.mot2 && debut1 == a.debut1 && fin1 == a.fin1 && debut2 == a.debut2 &&
         fin2 == a.fin2 && categA == a.categA && categB == a.categB && lexieA == a.lexieA && lexieB == a.lexieB &&
         positionA == a.positionA && positionB == a.positionB && relation == a.relation && preposition == a.preposition;
}

namespace {

// The one key used both to sort the index and to search it; the two must agree or the binary
// search fails.
auto Cle(const EntreeCombi& e) {
  return std::make_tuple(e.lexieA, e.categA, e.lexieB, e.categB, e.relation, e.preposition);
}

// Empty fields are kept, so "a", tab, tab, "b" gives three, and the result has at least one field
// even for an empty line. The views point into `ligne` and die when its buffer changes.
std::vector<std::string_view> Champs(std::string_view ligne) {
  std::vector<std::string_view> champs;
  std::size_t debut = 0;
  for (;;) {
    const std::size_t tab = ligne.find('\t', debut);
    champs.push_back(ligne.substr(debut, tab == std::string_view::npos ? std::string_view::npos : tab - debut));
    if (tab == std::string_view::npos) return champs;
    debut = tab + 1;
  }
}

// Accepts the text only when all of it is a number within the bounds: "12x" and an empty field
// fail. The range is checked on the wide value before the cast, so 70000 is refused for a 16-bit
// field instead of wrapping. In base 16 a "0x" prefix is dropped first, as from_chars does not
// take one: "0x20" gives 32.
template <typename T>
bool LisEntier(std::string_view texte, T* valeur, T minimum, T maximum, int base = 10) {
  long long v = 0;
  if (base == 16 && texte.size() > 2 && texte[0] == '0' && (texte[1] == 'x' || texte[1] == 'X')) texte.remove_prefix(2);
  const auto [fin, ec] = std::from_chars(texte.data(), texte.data() + texte.size(), v, base);
  if (ec != std::errc() || fin != texte.data() + texte.size() || v < minimum || v > maximum) return false;
  *valeur = static_cast<T>(v);
  return true;
}

bool LisScore(std::string_view texte, float* score) {
  const auto [fin, ec] = std::from_chars(texte.data(), texte.data() + texte.size(), *score);
  // from_chars also reads "inf" and "nan", hence the finite test.
  return ec == std::errc() && fin == texte.data() + texte.size() && std::isfinite(*score) && *score > 0;
}

}  // namespace

CtrlCombiPub::CtrlCombiPub(AssistantCombi* assistant) : assistant_(assistant) {}

CtrlCombiPub::~CtrlCombiPub() = default;

CtrlCombiPub* CtrlCombiPub::CreeInstance(AssistantCombi* assistant, const kdt::UniChemin& fichier) {
  auto* ctrl = new CtrlCombiPub(assistant);
  kdt::UniChemin chemin = fichier;
  // Without a path or an assistant to supply one, the path stays empty and Lis records an error;
  // the caller still gets a controller, which it must delete.
  if (chemin.EstVide() && assistant && assistant->DonneEmplacementFichiers())
    chemin = assistant->DonneEmplacementFichiers()->RepDicos().AjouteComposantChemin(kNomDicoCombinaisons);
  ctrl->Lis(chemin);
  return ctrl;
}

void CtrlCombiPub::Lis(const kdt::UniChemin& fichier) {
  fichier_ = fichier;
  std::ifstream flux(fichier.Systeme(), std::ios::binary);
  if (fichier.EstVide() || !flux) {
    erreur_ = "aucune donnée de combinaisons (" + fichier.Texte() + " absent)";
    return;
  }
  // Records gather in local lists and reach the members only after the last line, so a fault
  // midway leaves the controller with no partial data.
  std::vector<EntreeCombi> entrees;
  std::vector<std::pair<std::int32_t, kdt::ChaineN>> liaisons;
  std::string ligne;
  int numero = 0;
  bool entete = false;
  auto faute = [&](const std::string& pourquoi) {
    erreur_ = fichier.Texte() + " : ligne " + std::to_string(numero) + " : " + pourquoi;
  };
  while (std::getline(flux, ligne)) {
    // Counted before blank and comment lines are skipped, so messages give the true line in the
    // file.
    ++numero;
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    if (ligne.empty() || ligne[0] == '#') continue;
    const std::vector<std::string_view> c = Champs(ligne);
    if (!entete) {
      if (c.size() != 2 || c[0] != "VERBULE-COMBINAISONS") return faute("en-tête «VERBULE-COMBINAISONS» attendu");
      if (c[1] != "1") return faute("version " + std::string(c[1]) + " inconnue");
      entete = true;
    } else if (c[0] == "L") {
      std::int32_t n = 0;
      if (c.size() != 3 || !LisEntier(c[1], &n, 1, 65535) || c[2].empty())
        return faute("mot de liaison attendu : L, numéro, texte");
      bool malforme = false;
      liaisons.emplace_back(n, kdt::ChaineN::DepuisUTF8(c[2], &malforme));
      if (malforme) return faute("texte UTF-8 invalide");
    } else if (c[0] == "C") {
      EntreeCombi e;
      // The count includes the "C" itself: 8 without flags, 9 with them.
      if (c.size() != 8 && c.size() != 9) return faute("combinaison attendue : 7 ou 8 champs après C");
      if (!LisEntier(c[1], &e.lexieA, 0, INT32_MAX) || !LisEntier<std::uint16_t>(c[2], &e.categA, 0, 65535) ||
          !LisEntier(c[3], &e.lexieB, 0, INT32_MAX) || !LisEntier<std::uint16_t>(c[4], &e.categB, 0, 65535) ||
          !LisEntier<std::uint16_t>(c[5], &e.relation, 0, 65535) || !LisEntier(c[6], &e.preposition, 0, 65535))
        return faute("nombre invalide");
      // Lexeme 0 means any word, so two zeros would name no word at all.
      if (e.lexieA == 0 && e.lexieB == 0) return faute("une combinaison nomme au moins un mot");
      if (!LisScore(c[7], &e.score)) return faute("score positif attendu");
      if (c.size() == 9 && !LisEntier<std::uint32_t>(c[8], &e.drapeaux, 0, UINT32_MAX, 16))
        return faute("drapeaux hexadécimaux attendus");
      entrees.push_back(e);
    } else {
      return faute("enregistrement «" + std::string(c[0]) + "» inconnu");
    }
  }
  if (!entete) return faute("fichier vide");
  entrees_ = std::move(entrees);
  liaisons_ = std::move(liaisons);
  // Only the indexes are sorted. The sort is stable, so entries with equal keys keep file order
  // and the search returns the earliest one.
  index_.resize(entrees_.size());
  for (std::uint32_t i = 0; i < index_.size(); ++i) index_[i] = i;
  std::stable_sort(index_.begin(), index_.end(),
                   [this](std::uint32_t a, std::uint32_t b) { return Cle(entrees_[a]) < Cle(entrees_[b]); });
  // A file with linking words alone keeps them, yet reports an error because no pair can be
  // scored.
  if (entrees_.empty()) erreur_ = "aucune donnée de combinaisons (" + fichier.Texte() + " sans combinaison)";
}

const EntreeCombi* CtrlCombiPub::Trouve(std::int32_t lexieA, std::uint16_t categA, std::int32_t lexieB,
                                        std::uint16_t categB, std::uint16_t relation, std::int32_t preposition) const {
  EntreeCombi cle;
  cle.lexieA = lexieA;
  cle.categA = categA;
  cle.lexieB = lexieB;
  cle.categB = categB;
  cle.relation = relation;
  cle.preposition = preposition;
  const auto k = Cle(cle);
  const auto it = std::lower_bound(index_.begin(), index_.end(), k,
                                   [this](std::uint32_t i, const auto& v) { return Cle(entrees_[i]) < v; });
  // lower_bound gives the first key not below `k`, which may be a different one, so equality is
  // checked before returning it.
  return it != index_.end() && Cle(entrees_[*it]) == k ? &entrees_[*it] : nullptr;
}

bool CtrlCombiPub::EvalueCombi(CombiAnalyse* c, std::uint32_t* valeur, int) const {
  if (valeur) *valeur = 0;
  // Scores are cleared first, so a pair that finds no entry does not keep an earlier result.
  c->score = c->scoreBase = 0;
  if (entrees_.empty()) return false;
  std::uint32_t correspondance = 0x4;
  const EntreeCombi* e = Trouve(c->lexieA, c->categA, c->lexieB, c->categB, c->relation, c->preposition);
  // The fallbacks run only while nothing was found, so an exact entry beats one for word A, which
  // beats one for word B. Categories, relation and preposition must match in each case.
  if (!e && (e = Trouve(c->lexieA, c->categA, 0, c->categB, c->relation, c->preposition))) correspondance = 0x8;
  if (!e && (e = Trouve(0, c->categA, c->lexieB, c->categB, c->relation, c->preposition))) correspondance = 0x10;
  if (!e) return false;
  c->score = c->scoreBase = e->score;
  c->drapeaux |= correspondance | e->drapeaux;
  // The offset in the file-ordered list plus 1: the first entry gives 1, leaving 0 for no match.
  if (valeur) *valeur = static_cast<std::uint32_t>(e - entrees_.data()) + 1;
  return true;
}

// When a text is listed twice, the first number in the file wins. Lis accepts numbers from 1 up,
// so 0 cannot be a real one.
std::int32_t CtrlCombiPub::DonneNoMotLiaison(const kdt::ChaineN& texte) const {
  for (const auto& [n, t] : liaisons_)
    if (t == texte) return n;
  return 0;
}

kdt::ChaineN CtrlCombiPub::DonneTexteMotLiaison(std::uint32_t numero) const {
  for (const auto& [n, t] : liaisons_)
    if (static_cast<std::uint32_t>(n) == numero) return t;
  return kdt::ChaineN(u"");
}

std::vector<const EntreeCombi*> CtrlCombiPub::DonneCombinaisonsDe(std::int32_t lexie) const {
  std::vector<const EntreeCombi*> r;
  // Lexeme 0 would otherwise return the entries that name one word only.
  if (lexie == 0) return r;
  // The returned pointers lead into the controller's own list and are valid only while it lives.
  for (const EntreeCombi& e : entrees_)
    if (e.lexieA == lexie || e.lexieB == lexie) r.push_back(&e);
  return r;
}
