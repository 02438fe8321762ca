/*
 * Matches a phonetic key against an automaton whose keys are stored last phoneme first.
 * InfosFormePourPhonetique cleans and reverses the key, walks the automaton with an exact or
 * approximate callback, then reads the entries behind the keys found and filters them by
 * pronunciation region. What remains is sorted, stripped of duplicates and looked up in one batch,
 * and the homograph index picks one form from each list. The rhyme callbacks are built on the same
 * template as the two search callbacks and differ in the label pairs they accept.
 */
#include "dico/recherche/recherche_phonetique.h"

#include <algorithm>
#include <string_view>

#include "dico/formes/info_forme_dico_francais.h"
#include "dico/formes/liste_resultats.h"
#include "dico/recherche/recherches_mots.h"
#include "kdt/exceptions.h"
#include "kdt/listes_pretees.h"
#include "kdt/tri_stable.h"
#include "verbule/contexte_perso.h"
#include "verbule/reglages_monolingues.h"

namespace dicophono {

namespace {
// The three alphabets are disjoint and case counts: `s` and `S` are different phonemes, so a key
// must not be case-folded on its way here.
constexpr std::u16string_view kVoyelles = u"aàâeéèêÉÈëiIoòöôuUûy";
constexpr std::u16string_view kSemiVoyelles = u"jÿw";
constexpr std::u16string_view kConsonnes = u"rSZNGxpbtdkgfvszmnl";
bool EstSeparateur(char16_t c) { return c == u' ' || c == u'-'; }
}  // namespace

int GenrePhoneme(char16_t c) {
  if (kVoyelles.find(c) != std::u16string_view::npos) return 0;
  if (kConsonnes.find(c) != std::u16string_view::npos) return 1;
  if (kSemiVoyelles.find(c) != std::u16string_view::npos) return 2;
  return -1;
}

bool ContientVoyellePhonetique(std::u16string_view texte) {
  return std::any_of(texte.begin(), texte.end(), [](char16_t c) { return GenrePhoneme(c) == 0; });
}

kdt::ChaineN NettoieInverseePhonetique(const kdt::ChaineN& cle, bool) {
  std::u16string r;
  r.reserve(cle.Longueur());
  // Reading backwards, a separator is kept only after a phoneme, so the result has no leading
  // separator and no two in a row; the loop below drops a trailing one. « a -b» becomes «b-a»: of
  // the run, the hyphen is met first and stays.
  for (auto it = cle.U16().rbegin(); it != cle.U16().rend(); ++it)
    if (GenrePhoneme(*it) >= 0 || (EstSeparateur(*it) && !r.empty() && !EstSeparateur(r.back()))) r.push_back(*it);
  while (!r.empty() && EstSeparateur(r.back())) r.pop_back();
  return kdt::ChaineN(std::move(r));
}

kdt::ChaineN ConvertisPhonetiqueSelonOptions(const kdt::ChaineN& cle, int) {
  std::u16string r;
  for (char16_t c : cle.U16())
    if (!EstSeparateur(c)) r.push_back(c);
  return kdt::ChaineN(std::move(r));
}

// The two low bits alone decide: a mask of 6 gives 2, so France, and a mask of 4 gives none.
RegionPhonetique TrouveRegionPourMasque(std::uint8_t masque) {
  switch (masque & 3) {
    case 1:
      return RegionPhonetique::kQuebec;
    case 2:
      return RegionPhonetique::kFrance;
    case 3:
      return RegionPhonetique::kCommune;
    default:
      return RegionPhonetique::kAucune;
  }
}

namespace {
int Prononciation(const ContextePerso* contexte) {
  const ReglagesMonolingues* r = contexte ? contexte->DonneReglagesLangue(1) : nullptr;
  // Without a context or French settings the answer is 0, which sends DonneRegionPreferee to
  // France.
  return r ? r->DonnePrononciation() : 0;
}
}  // namespace

RegionPhonetique DonneRegionPreferee(const ContextePerso* contexte) {
  return Prononciation(contexte) == 1 ? RegionPhonetique::kQuebec : RegionPhonetique::kFrance;
}

}  // namespace dicophono

namespace rdico {

namespace {

bool EstSeparateur(char16_t c) { return c == u' ' || c == u'-'; }

// The walk itself takes a label equal to the key character; these add the
// other ways. `echange` lists the pairs of labels taken for one another.
template <typename Voisins>
bool Recuperation(kdt::RecuperationFormeParams& p, bool finSepare, Voisins&& voisins) {
  kdt::RecuperationFormeVide(p);
  // Here the key is used up. The stored key may still go on with a separator, and only where
  // `finSepare` allows it; any other label adds nothing.
  if (p.i >= p.n) {
    if (finSepare && EstSeparateur(p.c)) kdt::RecuperationFormeAjoute(p, 0, 0);
    return !p.transformations.empty();
  }
  const char16_t car = p.T[p.i];
  // The order of the tests matters. An equal or neighbouring label uses up one key character (last
  // argument 1), while a separator of the stored key is passed without moving in the key (0). Were
  // separators tested first, a space in both keys would be skipped on one side and left waiting on
  // the other.
  if (p.c == car) {
    kdt::RecuperationFormeAjoute(p, 0, 1);
  } else if (voisins(p.c, car)) {
    kdt::RecuperationFormeAjoute(p, 0, 1);
  } else if (EstSeparateur(p.c)) {
    kdt::RecuperationFormeAjoute(p, 0, 0);
  }
  return !p.transformations.empty();
}

bool Paire(char16_t a, char16_t b, std::u16string_view paires) {
  // Steps by two, so neighbours across a pair boundary do not match: in «aàij», à goes with a, but
  // not with i. Either order of the arguments will do.
  for (std::size_t i = 0; i + 1 < paires.size(); i += 2)
    if ((a == paires[i] && b == paires[i + 1]) || (a == paires[i + 1] && b == paires[i])) return true;
  return false;
}

}  // namespace

bool RecuperationPhonetiqueExacte(kdt::RecuperationFormeParams& p) {
  return Recuperation(p, true, [](char16_t, char16_t) { return false; });
}

bool RecuperationPhonetiqueApprochee(kdt::RecuperationFormeParams& p) {
  return Recuperation(p, false, [](char16_t a, char16_t b) { return Paire(a, b, u"aàijoòèÈ"); });
}

bool RecuperationRimeSourdeSonore(kdt::RecuperationFormeParams& p) {
  // The last pair holds the two separators, so a stored hyphen uses up a space of the key instead
  // of being skipped in front of it.
  return Recuperation(p, true, [](char16_t a, char16_t b) { return Paire(a, b, u"pbtdkgszSZ- "); });
}

bool RecuperationRimeVoyelleVoisine(kdt::RecuperationFormeParams& p) {
  return Recuperation(p, true, SontPhonemesVoisins);
}

// Two different phonemes are neighbours when one class holds both: e and ö are, e and é are not. A
// phoneme in no class, such as y, is a neighbour of itself alone.
bool SontPhonemesVoisins(char16_t a, char16_t b) {
  if (a == b) return true;
  static constexpr std::u16string_view kClasses[] = {u" -", u"Ii", u"Uu", u"aà", u"eëö", u"oò", u"Èèé", u"êû"};
  for (std::u16string_view c : kClasses)
    if (c.find(a) != std::u16string_view::npos && c.find(b) != std::u16string_view::npos) return true;
  return false;
}

bool EstRegionPhonetiqueRetenue(const ContextePerso* contexte, const EntreePhonetiqueInverse& entree) {
  const auto region = dicophono::TrouveRegionPourMasque(entree.Regions);
  if (region == dicophono::RegionPhonetique::kAucune) return false;
  return region == dicophono::RegionPhonetique::kCommune || region == dicophono::DonneRegionPreferee(contexte);
}

void RechercheDicoGrimoireFrancaisPrive::Structure::InfosFormePourPhonetique(
    const kdt::ChaineN& cle, ListeFormesDico& resultats, const OptionsRechercheDico& options) const {
  using dicophono::RegionPhonetique;
  const bool approchee = options.Active(RechercheApproximative);
  const bool generee = options.Active(PhonetiqueProvientDeGenerateur);
  const kdt::ChaineN inverse = dicophono::NettoieInverseePhonetique(cle, false);
  // A key without any phoneme ends here, before `resultats` is touched.
  if (inverse.EstVide()) return;
  kdt::AutomateAcycliqueMin::VecteurFormes trouves;
  automatePhonetiquesInverses_.FormesPour(inverse.Vue(), trouves, {},
                                          approchee ? RecuperationPhonetiqueApprochee : RecuperationPhonetiqueExacte);
  ReglagesMonolingues* reglages = contexte_ ? contexte_->DonneReglagesLangue(1) : nullptr;
  const bool quebec = reglages && reglages->DonnePrononciation() == 3;
  // Compares the form number without its other bits, then the word, then the low byte of the
  // sense. The pairs built below all carry the same sense, so form and word tell them apart.
  auto ordre = [](const PaireNoFormeNoMot& a, const PaireNoFormeNoMot& b) {
    const auto fa = a.NoFormeAvecPertinence & kMaxNoFormeRA, fb = b.NoFormeAvecPertinence & kMaxNoFormeRA;
    if (fa != fb) return fa < fb;
    if (a.NoMot != b.NoMot) return a.NoMot < b.NoMot;
    return (a.NoSensAvecInfos & 0xFF) < (b.NoSensAvecInfos & 0xFF);
  };
  // The pairs kept, then put in `ordre` once each (the first of equal ones
  // kept, as a set would); lists of the thread's spare ones.
  kdt::ListePretee<PaireNoFormeNoMot> listePaires;
  std::vector<PaireNoFormeNoMot>& triees = *listePaires;
  kdt::ListePretee<EntreePhonetiqueInverse> listeEntrees;
  std::vector<EntreePhonetiqueInverse>& entrees = *listeEntrees;
  for (const auto& t : trouves) {
    entrees.clear();
    LisEntreesPhonetiquesInverses(t.NoForme, entrees);
    for (const auto& e : entrees) {
      const RegionPhonetique r = dicophono::TrouveRegionPourMasque(e.Regions);
      if (r == RegionPhonetique::kAucune) continue;
      // A key from the generator keeps common and Quebec entries whatever the user's setting;
      // otherwise the setting chooses between France and Quebec, and common entries stay in both
      // cases.
      const bool garde = generee ? (r == RegionPhonetique::kCommune || r == RegionPhonetique::kQuebec)
                                 : (r == RegionPhonetique::kCommune || (r == RegionPhonetique::kFrance && !quebec) ||
                                    (r == RegionPhonetique::kQuebec && quebec));
      if (garde) triees.push_back({e.NoForme, kMaxNoSensRA, e.NoMot});
    }
  }
  kdt::TrieStable(triees.begin(), triees.end(), ordre);
  // Once sorted, a pair is never greater than the next, so «not before» means equal.
  triees.erase(std::unique(triees.begin(), triees.end(),
                           [&](const PaireNoFormeNoMot& a, const PaireNoFormeNoMot& b) { return !ordre(a, b); }),
               triees.end());
  // By form number without homograph index.
  auto sansIndice = [&](const PaireNoFormeNoMot& p) {
    return NoFormeSansIndice(static_cast<std::uint32_t>(p.NoFormeAvecPertinence));
  };
  // Being stable, this second sort leaves pairs of one base number in the order of the first.
  kdt::TrieStable(triees.begin(), triees.end(),
                  [&](const auto& a, const auto& b) { return sansIndice(a) < sansIndice(b); });
  kdt::ListePretee<std::uint32_t> listeNos;
  std::vector<std::uint32_t>& nos = *listeNos;
  nos.reserve(triees.size());
  for (const auto& p : triees) nos.push_back(sansIndice(p));
  kdt::ListePretee<ListeFormesDico> listeListes;
  std::vector<ListeFormesDico>& listes = *listeListes;
  // Gives one list per number, in the order of `nos`, even for a number without spelling. The null
  // delegate rules out an early stop, so `listes[i]` stays in step with `triees[i]`.
  DonneMotPourNosStructure(*this, nos, listes, nullptr);
  ListeResultatsDico liste(resultats);
  std::size_t i = 0;
  for (const auto& p : triees) {
    const ListeFormesDico& l = listes[i++];
    const std::uint32_t h = IndicePourNoFormeAvecIndice(static_cast<std::uint32_t>(p.NoFormeAvecPertinence));
    // The index counts entries of the unfiltered list, hence the template test comes after the
    // pick. An index of 2 in a list of two entries throws, as does any index in an empty list.
    if (h >= l.size()) kdt::exceptions::LanceIndexHorsBorne(h, l.size());
    auto f = std::static_pointer_cast<InfoFormeDicoFrancais>(l[h]);
    // Kind 0: the lexicon's forms carry none of the marks kind 4 asks.
    if (!EstMotGabarit(*f) && f->EstRetenuParFiltre(contexte_, 0, OptionsRechercheDico(), kdt::ChaineN()))
      liste.AjouteForme(f);
  }
  // The lists of forms go back to the thread's spare ones.
  kdt::ListePretee<std::shared_ptr<InfoFormeDico>>::AjusteNombre(listes, 0);
}

}  // namespace rdico
