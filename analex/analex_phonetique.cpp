// Phonetic search of a position: the dictionary words that sound like the
// typed word («vien» → «viens», «vient», «vienne»).
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "analex/analex.h"
#include "analex/operations_analex.h"
#include "analex/recherche_jeton.h"
#include "analex/tranches_texte.h"
#include "kdt/cache_deux_generations.h"
#include "kdt/listes_pretees.h"
#include "kdt/textes_gardes.h"
#include "mots/mot.h"
#include "reglages/services_reglages.h"
#include "verbule/formes_speciales_caracteres.h"
#include "verbule/generateur_phonetique.h"
#include "verbule/phrase.h"
#include "verbule/recherche_dico.h"

namespace {

// Spellings tried per key, and their distance to the typed word.
constexpr std::size_t kGraphiesParCle = 64;
constexpr int kEcartGraphies = 2;

// The spellings a typed word sounds like, without repeats, in code order (the
// dictionary checks them sharing the walk of their common beginnings: the
// readings rank them whatever their order); they depend on the word alone, so each thread keeps those of the
// words it met last (kdt::CacheDeuxGenerations, like the dictionary answers).
// Empty when the word has no key good enough. Most are no word: they are
// ranked only once the dictionary has kept them (EffectueRecherchePhonetiques).
struct GraphiesPhonetiques {
  std::vector<kdt::ChaineN> toutes;
  // The places in `toutes` of those Analex::PeutTrouverMotsSeuls lets
  // through, under its key `cle` (Analex::CleMotsSeuls; {0, 0}: none kept).
  std::vector<std::uint32_t> possibles;
  std::pair<std::uint64_t, std::uint64_t> cle{0, 0};
  void clear() {
    toutes.clear();
    possibles.clear();
    cle = {0, 0};
  }
};

class GraphiesEnCache {
 public:
  GraphiesPhonetiques& Donne(const kdt::ChaineN& t) {
    if (GraphiesPhonetiques* gardees = cache_.Trouve(t.U16())) return *gardees;
    GraphiesPhonetiques& graphies = cache_.Insere(t.U16());
    Calcule(t, graphies.toutes);
    return graphies;
  }

 private:
  static constexpr std::size_t kMaxMots = 1024;
  // Fills `graphies`, empty.
  void Calcule(const kdt::ChaineN& t, std::vector<kdt::ChaineN>& graphies) const {
    const auto cles = generateur_.Genere(nullptr, t, 2);
    if (cles.empty() || cles.front().first < 0.2) return;
    const double b = cles.front().first;
    // The keys' spellings together, each once: ranked, a repeat follows its
    // first.
    for (const auto& [d, cle] : cles) {
      if (d < 0.5 * b || d < 0.2) continue;
      for (kdt::ChaineN& g : generateur_.Graphies(cle, t, kEcartGraphies, kGraphiesParCle))
        graphies.push_back(std::move(g));
    }
    std::sort(graphies.begin(), graphies.end(),
              [](const kdt::ChaineN& a, const kdt::ChaineN& c) { return a.U16() < c.U16(); });
    graphies.erase(std::unique(graphies.begin(), graphies.end()), graphies.end());
  }
  const rdicophon::GenerateurPhonetiqueFR generateur_{};
  kdt::CacheDeuxGenerations<std::u16string, GraphiesPhonetiques> cache_{kMaxMots};
};

GraphiesPhonetiques& GraphiesDuMot(const kdt::ChaineN& t) {
  thread_local GraphiesEnCache cache;
  return cache.Donne(t);
}

}  // namespace

void Analex::EffectueRecherchePhonetiques(int p) {
  if (!phrase_ || EstEnModeMotSeul()) return;
  // Departure: the sentence's first word with only its initial capital (case
  // code 6) is searched too: that capital says nothing of the word
  // («Parmis les invités» for «Parmi»).
  const unsigned casse = DonneCasseJeton(p) & 0xFFu;
  if ((casse & 6u) && !(casse == 6 && DonneJetonAvecLettrePrecedent(*this, p) < 0)) return;
  const int n = DonneLgJeton(p);
  if (n < 3 || n > 15) return;
  const int o = DonneDebutJetonDansTexte(p);
  if (static_cast<std::size_t>(o + n) < texteTravail_.Longueur() &&
      EstTDU(texteTravail_[static_cast<std::size_t>(o + n)]))
    return;
  kdt::TexteEmprunte texteJeton;  // a copy in a kept buffer
  CopieDans(*texteJeton, TrancheDe(texteTravail_, static_cast<std::size_t>(o), static_cast<std::size_t>(n)));
  const kdt::ChaineN& t = *texteJeton;
  if (!kdt::UniCaractere::EstLettre(t[0]) || chaineling::ContientCaractereSpecial(t) ||
      t.Vue().find_first_of(u"- ") != std::u16string_view::npos)
    return;
  // The spellings that may be words (most are none: the walk alone tells
  // them), closest to the typed word first, then in code order. Copies (the
  // searches below may make the thread's cache renew itself), in a lent list
  // on the thread's kept text buffers, given back at the end.
  kdt::ListePretee<kdt::ChaineN> listeGraphies;
  std::vector<kdt::ChaineN>& graphies = *listeGraphies;
  {
    // The dictionary's no-form answers, asked once per word while they are
    // kept (PeutTrouverMotsSeuls asks nothing of the thread's cache).
    GraphiesPhonetiques& enCache = GraphiesDuMot(t);
    const std::pair<std::uint64_t, std::uint64_t> cle = CleMotsSeuls();
    if (cle.first == 0 || enCache.cle != cle) {
      enCache.possibles.clear();
      for (std::size_t i = 0; i < enCache.toutes.size(); ++i)
        if (PeutTrouverMotsSeuls(enCache.toutes[i])) enCache.possibles.push_back(static_cast<std::uint32_t>(i));
      enCache.cle = cle;
    }
    for (const std::uint32_t i : enCache.possibles) kdt::CopieTexte(graphies.emplace_back(), enCache.toutes[i]);
    if (graphies.empty()) return;
    // Each distance is computed once; the spellings differ, so the order is
    // that of the whole list ranked, less the spellings left out.
    kdt::ListePretee<std::pair<int, kdt::ChaineN>> listeTries;
    std::vector<std::pair<int, kdt::ChaineN>>& tries = *listeTries;
    tries.reserve(graphies.size());
    for (kdt::ChaineN& g : graphies) {
      const int d = DistanceEdition(g, t);
      tries.emplace_back(d, std::move(g));
    }
    std::sort(tries.begin(), tries.end(), [](const auto& a, const auto& c) {
      return a.first != c.first ? a.first < c.first : a.second.U16() < c.second.U16();
    });
    for (std::size_t i = 0; i < tries.size(); ++i) graphies[i] = std::move(tries[i].second);
  }
  int s = p + 1;
  while (s < finSegment_ && DonneLgJeton(s) == 0) ++s;
  if (s > finSegment_) s = finSegment_;
  if (p + 1 >= finSegment_) s = p + 1;
  // The dictionary words of each spelling; a reading already there that is
  // one of them, spelled alike over the same span, is marked (the walk
  // finds nothing).
  // Lists of the thread's spare ones, given back at the end.
  kdt::ListePretee<ListeMots> listesTrouvees;
  std::vector<ListeMots>& trouvees = *listesTrouvees;
  kdt::ListePretee<Mot*>::AjusteNombre(trouvees, graphies.size());
  const struct Rendues {
    std::vector<ListeMots>& listes;
    ~Rendues() { kdt::ListePretee<Mot*>::AjusteNombre(listes, 0); }
  } rendues{trouvees};
  for (std::size_t i = 0; i < graphies.size(); ++i) {
    CreeMotsPourChaine(trouvees[i], graphies[i], false, true, false, false, 9, false, 0);
    for (const Mot* candidat : trouvees[i]) {
      // One captured reference: the function object then needs no heap block.
      const struct {
        int p, s;
        const Mot* candidat;
      } c{p, s, candidat};
      TrouveLectureAPosition(
          p,
          [&c](Mot* r) {
            if (r->DonneDebut() == c.p && r->DonneFin() == c.s && r->DonneNoMot() == c.candidat->DonneNoMot() &&
                r->DonneChaine() == c.candidat->DonneChaine()) {
              r->MetsAttributOctet(1);
              r->MetsTraitLexical67(true);
            }
            return false;
          },
          false);
    }
  }
  const bool quebec = EstRegionQuebecCanada(contexte_);
  bool garde = false;
  for (std::size_t i = 0; i < graphies.size(); ++i) {
    const kdt::ChaineN& g = graphies[i];
    ListeMots& liste = trouvees[i];
    const double lf = static_cast<double>(g.Longueur()), lt = static_cast<double>(t.Longueur());
    if (g.Longueur() <= 3 || g == t || lf > 1.5 * lt || lt > 1.5 * lf) {
      for (Mot* m : liste) delete m;
      continue;
    }
    for (Mot* m : liste) {
      // An acronym or an abbreviation is spelled, not sounded.
      if (m->EstHorsPhrase() || m->EstSigleOuAbreviation() || m->DonneAttributOctet() != 0 ||
          !(m->DonneChaine() == g) ||
          (!rdico::ChainesEgales(g, t, 4) && (m->ATrait(2014) || (m->ATrait(4307) && !quebec)))) {
        delete m;
        continue;
      }
      // A reading already there (marked above) is not made twice.
      if (std::any_of(LecturesParDebut(p).begin(), LecturesParDebut(p).end(), [&](const Mot* r) {
            return r->DonneFin() == s && r->DonneNoMot() == m->DonneNoMot() &&
                   r->DonneCategorie() == m->DonneCategorie() && r->DonneChaine() == m->DonneChaine();
          })) {
        delete m;
        continue;
      }
      m->RemplaceChaines(p, s);
      if (!(m->DonneChaine() == m->DonneChaineTexte()) &&
          rdico::ChainesEgales(m->DonneChaine(), m->DonneChaineTexte(), 14))
        m->MetsTraitLexical66(true);
      m->MetsTraitLexical67(true);
      // A sounded-alike spelling counts one correction when it is weighed
      // against the readings already there.
      m->MetsAttributOctet(1);
      Mot* aEliminer = nullptr;
      if (!m->EstCategorie151Ou204A208() && ExisteLectureEquivalente(m, aEliminer)) {
        delete m;
        continue;
      }
      m->MetsEspaceApres(phrase_->DonneNbBlancsOrig(s - 1), phrase_->DonneTypeEspaceOrig(s - 1));
      if (!ValideNouveauMot(m)) continue;
      garde = true;
      if (aEliminer) aEliminer->MetsEtat(1);
    }
  }
  if (garde)
    if (_typInfoPos* info = DonneInfoPos(p)) info->drapeaux[6] = 1;
  for (kdt::ChaineN& g : graphies) kdt::GardeTexte(g);
}
