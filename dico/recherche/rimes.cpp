/*
 * Finds rhymes through reversed phonetic keys: words that share an ending then share a beginning,
 * which an automaton can list. StructureRimesPourMot cleans and reverses the key, runs the exact
 * search, then, outside the limited mode, the inverted pronouns, «je» and, on request, the
 * quasi-rhymes. Each search picks stored keys, has CollecteEntreesRimes turn them into entries of
 * kept forms, and wraps these in groups. Searches that shorten the ending go from longest to
 * shortest with a set of seen keys, so a key lands in its richest group. Locutions travel in
 * separate lists until ConsolideStructure, which must come last.
 */
#include "dico/recherche/rimes.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "dico/formes/info_forme_dico_francais.h"
#include "dico/formes/liste_resultats.h"
#include "dico/recherche/recherche_avancee.h"
#include "dico/recherche/recherche_phonetique.h"
#include "dico/recherche/recherches_mots.h"
#include "dico/recherche_dico_grimoire_francais.h"
#include "kdt/exceptions.h"

namespace rdico {

using Formes = kdt::AutomateAcycliqueMin::VecteurFormes;
using Structure = RechercheDicoGrimoireFrancaisPrive::Structure;

// Counts forms, not entries: one entry stands for one pronunciation and can hold several forms.
std::size_t GroupeRimesImplFR::NbFormes() const {
  std::size_t n = 0;
  for (const auto& e : entrees_) n += e.Formes.size();
  return n;
}

void StructureRimesImplFR::AjouteGroupesRimes(GroupesRimes groupes) {
  for (auto& g : groupes) groupes_.push_back(std::move(g));
}

// Locution groups wait in their own list, so groups of single words added later still come before
// them.
void StructureRimesImplFR::AjouteGroupesRimesMM(GroupesRimes groupes, bool locutions) {
  for (auto& g : groupes) (locutions ? groupesLocutions_ : groupes_).push_back(std::move(g));
}

// Appends the waiting locution groups after all the others. The list is emptied because its
// pointers have been moved out; a locution group added after this call would stay aside until
// another one.
void StructureRimesImplFR::ConsolideStructure() {
  for (auto& g : groupesLocutions_) groupes_.push_back(std::move(g));
  groupesLocutions_.clear();
}

// Each row gives the pronoun as written, its sound after the verb (with the linking «t» for «il»,
// «elle» and «on») and the flexion numbers a verb form may carry before it. Retenue asks for at
// least one of these numbers.
const std::vector<PronomInverse>& PronomsInverses() {
  static const std::vector<PronomInverse> table = {
      {"je", u"Z", {21, 27, 33, 39, 57}},
      {"tu", u"ty", {22, 28, 34, 40, 58}},
      {"il", u"til", {23, 29, 35, 41, 59, 26, 32, 38, 44, 62}},
      {"elle", u"tèl", {23, 29, 35, 41, 59, 26, 32, 38, 44, 62}},
      {"on", u"tô", {23, 29, 35, 41, 59}},
      {"nous", u"nu", {24, 30, 36, 42, 60}},
      {"vous", u"vu", {25, 31, 37, 43, 61}},
  };
  return table;
}

namespace {

// Above this many matches an ending is given up whole, not cut short, unless everything was asked
// for.
constexpr std::size_t kMaxCorrespondances = 10000;
// Tested before each ending, so the total can pass it: with 59 forms gathered, one more ending is
// still searched and all its forms are kept.
constexpr std::size_t kFormesModeLimite = 60;
constexpr std::uint16_t kCategPrefixe = 2;
constexpr std::uint16_t kAttributApostrophe = 1228;

kdt::ChaineN Inverse(std::u16string_view t) { return kdt::ChaineN(std::u16string(t.rbegin(), t.rend())); }

// The number decides first and the text breaks ties, so two different keys under one number both
// count as distinct.
struct OrdreCorrespondance {
  bool operator()(const kdt::AutomateAcycliqueMin::_Forme& a, const kdt::AutomateAcycliqueMin::_Forme& b) const {
    return a.NoForme != b.NoForme ? a.NoForme < b.NoForme : a.Forme < b.Forme;
  }
};
using Vus = std::set<kdt::AutomateAcycliqueMin::_Forme, OrdreCorrespondance>;

// One rhyme search: the searched word, the structure and the seen set.
class RechercheRimes {
 public:
  // When the searched word is itself a locution (bit 10), the words its last word can belong to
  // are excluded as well, or it would be given its own last word as a rhyme. The structure and the
  // word are only referred to and must outlive this object; the word may be null.
  RechercheRimes(const Structure& s, const InfoFormeDicoFrancais* mot) : s_(s), mot_(mot) {
    if (mot_ && mot_->EstInfoMotBit(10)) Exclus(DernierMot(mot_->Forme), exclus_);
  }

  // Stored keys that begin with `debut` (a reversed ending), unseen, marked
  // seen; false (nothing marked) beyond the match bound unless `tout`.
  bool Nouvelles(const kdt::AutomateAcycliqueMin& automate, const kdt::ChaineN& debut, bool tout, Formes& sortie,
                 Vus& vus) const {
    Formes trouvees;
    kdt::AutomateAcycliqueMin::OptionRecherche o;
    // One more than the bound is requested, to tell a full result from an overflow: 10,000 matches
    // are accepted, 10,001 refused.
    o.MaxResultats = tout ? 0 : kMaxCorrespondances + 1;
    automate.FormesCommencant(debut.Vue(), trouvees, o);
    // Refusing before the loop leaves the seen set untouched, so these keys remain available to
    // another ending.
    if (!tout && trouvees.size() > kMaxCorrespondances) return false;
    for (auto& t : trouvees)
      if (vus.insert(t).second) sortie.push_back(std::move(t));
    return true;
  }

  // The rhyme entries of the matches: single words and locutions.
  void CollecteEntreesRimes(const kdt::AutomateAcycliqueMin& automate, const kdt::DonneesIndexeesParNo& index,
                            const Formes& correspondances, std::vector<EntreeRime>& simples,
                            std::vector<EntreeRime>& locutions, const std::vector<std::uint8_t>& filtre,
                            const kdt::ChaineN& texteAjoute) const {
    (void)automate;
    // 0 stands for no searched word and switches off the test on the representative below.
    const std::uint32_t representant = mot_ ? mot_->DonneNoMotRepresentant() : 0;
    std::vector<EntreePhonetiqueInverse> entrees;
    for (const auto& c : correspondances) {
      entrees.clear();
      LisEntrees(index, c.NoForme, entrees);
      std::erase_if(entrees, [&](const EntreePhonetiqueInverse& e) {
        return (representant && e.NoMot == representant) || !EstRegionPhonetiqueRetenue(s_.DonneContextePerso(), e);
      });
      if (entrees.empty()) continue;
      std::vector<std::uint32_t> nos;
      // `nos` and `entrees` run in parallel: listes[i] answers entrees[i]. The number is stripped
      // of its index for the lookup, and the index is used afterwards to pick the form inside the
      // list.
      for (const auto& e : entrees) nos.push_back(s_.NoFormeSansIndice(e.NoForme));
      std::vector<ListeFormesDico> listes;
      DonneMotPourNosStructure(s_, nos, listes, nullptr);
      ListeFormesDico uns, locs;
      ListeResultatsDico listeUns(uns), listeLocs(locs);
      for (std::size_t i = 0; i < entrees.size(); ++i) {
        const std::uint32_t h = s_.IndicePourNoFormeAvecIndice(entrees[i].NoForme);
        // An index outside the list means that the phonetic data and the word data disagree; this
        // throws instead of reading past the end.
        if (h >= listes[i].size()) kdt::exceptions::LanceIndexHorsBorne(h, listes[i].size());
        auto f = std::static_pointer_cast<InfoFormeDicoFrancais>(listes[i][h]);
        if (!Retenue(*f, filtre)) continue;
        (f->EstInfoMotBit(10) ? listeLocs : listeUns).AjouteForme(f);
      }
      // The stored key is reversed, so it is turned back into reading order before the pronoun's
      // sound is put after it. One match yields at most one entry of single words and one of
      // locutions, both with this text.
      const kdt::ChaineN phonetique = Inverse(c.Forme.Vue()) + texteAjoute;
      if (!uns.empty()) simples.push_back({phonetique, std::move(uns)});
      if (!locs.empty()) locutions.push_back({phonetique, std::move(locs)});
    }
  }

 private:
  void LisEntrees(const kdt::DonneesIndexeesParNo& index, std::uint32_t no,
                  std::vector<EntreePhonetiqueInverse>& entrees) const {
    // The main index has its own reader. It is recognised by address, so callers must pass the
    // structure's own index and not a copy.
    if (&index == &s_.IndexPhonetiquesInverses()) return s_.LisEntreesPhonetiquesInverses(no, entrees);
    kdt::TamponMemoire vue;
    const std::uint32_t c = index.PositionnePourNo(no, vue);
    // An entry takes 7 bytes: word number on 3, form number on 3, regions on 1. The fields must be
    // read in this order, and at most 255 entries are taken.
    for (std::uint32_t i = 0; i < c && i < 255; ++i) {
      EntreePhonetiqueInverse e;
      e.NoMot = static_cast<std::uint32_t>(vue.LisEntier(3));
      e.NoForme = static_cast<std::uint32_t>(vue.LisEntier(3));
      e.Regions = vue.LisOctet();
      entrees.push_back(e);
    }
  }

  // Walks back to the last word separator and returns what follows in lower case: «Pomme de Terre»
  // gives «terre». Text without a separator is returned whole.
  static kdt::ChaineN DernierMot(const kdt::ChaineN& texte) {
    std::size_t debut = texte.Longueur();
    while (debut > 0 && !kdt::UniCaractere::EstSeparateurDeMots(texte[debut - 1])) --debut;
    kdt::ChaineN m = texte.SousChaine(debut);
    m.Minusculise();
    return m;
  }

  // The representative words of a spelling's exact forms.
  void Exclus(const kdt::ChaineN& forme, std::set<std::uint32_t>& sortie) const {
    // A negative number means that the spelling is unknown, and nothing is added. Otherwise each
    // homograph contributes its word, since the spelling alone doesn't say which one is meant.
    const std::int64_t no = s_.NoFormePourForme(forme);
    if (no < 0) return;
    std::vector<InfoFormeFR> formes;
    s_.DonneInfosFormeCompletes(static_cast<std::uint32_t>(no), formes, forme);
    for (const auto& f : formes) sortie.insert(f->DonneNoMotRepresentant());
  }

  // A locution that ends with the searched word, or whose last word is it.
  bool EstLocutionLieeAuMot(const InfoFormeDicoFrancais& locution) const {
    if (!mot_) return false;
    // The word's own text is preferred to the form typed, which serves only when that text is
    // empty.
    const kdt::ChaineN& texte = mot_->InfoMot->ChaineMot.EstVide() ? mot_->Forme : mot_->InfoMot->ChaineMot;
    // The length test comes first because the separator is read just before the ending: with equal
    // lengths that position would fall before the start of the text. The separator keeps a
    // locution ending in «portemanteau» from counting as one ending in «manteau».
    const kdt::ChaineN& l = locution.Forme;
    if (l.Longueur() > texte.Longueur() && ChaineTerminePar(l, texte, 4) &&
        kdt::UniCaractere::EstSeparateurDeMots(l[l.Longueur() - texte.Longueur() - 1]))
      return true;
    // Comparing words instead of spellings also catches a last word that is another inflected form
    // of the searched one.
    std::set<std::uint32_t> derniers;
    Exclus(DernierMot(l), derniers);
    for (std::uint32_t m : derniers)
      if (m == mot_->DonneNoMotRepresentant() || exclus_.count(m)) return true;
    return false;
  }

  // Decides whether a form may be offered as a rhyme. The locution test looks spellings up in the
  // dictionary, so it comes after the tests that read the form itself; an empty filter accepts any
  // flexion.
  bool Retenue(InfoFormeDicoFrancais& f, const std::vector<std::uint8_t>& filtre) const {
    if (f.InfoMot->NoCateg == kCategPrefixe || EstMotGabarit(f)) return false;
    if (f.ARegionalismeActif(s_.DonneContextePerso())) return false;
    if (!f.ConvientAuChoixOrthographe(s_.DonneContextePerso())) return false;
    if (!f.EstInfoMotBit(2) && !f.EstInfoMotBit(10)) return false;
    if (f.Forme.TerminePar(kdt::ChaineN(u"\u2019")) && f.TrouveAttribut(kAttributApostrophe, nullptr)) return false;
    if (exclus_.count(f.DonneNoMotRepresentant())) return false;
    if (f.EstInfoMotBit(10) && EstLocutionLieeAuMot(f)) return false;
    if (!filtre.empty()) {
      const bool porte =
          std::any_of(filtre.begin(), filtre.end(), [&](std::uint8_t n) { return f.ContientFlexion(n); });
      if (!porte) return false;
      // Number 21 stands only in the «je» row of PronomsInverses, so this refusal touches no other
      // pronoun. A verb in «-e» changes its ending before an inverted «je» («aimé-je»), so its
      // plain form would give a false rhyme.
      if (std::find(filtre.begin(), filtre.end(), 21) != filtre.end() && f.Forme.TerminePar(kdt::ChaineN("e")))
        return false;
    }
    return true;
  }

  const Structure& s_;
  const InfoFormeDicoFrancais* mot_;
  // Representative words refused on top of the searched one; empty unless the searched word is a
  // locution.
  std::set<std::uint32_t> exclus_;
};

std::size_t NbFormes(const std::vector<EntreeRime>& entrees) {
  std::size_t n = 0;
  for (const auto& e : entrees) n += e.Formes.size();
  return n;
}

// Tries the whole reversed key, then drops one phoneme at a time from the beginning of the word.
// Each length makes one group that holds only keys not met at a greater length, hence richer
// rhymes first. In limited mode only single words count and locutions are dropped.
void ChercheRimesParRichesse(const Structure& s, const RechercheRimes& r, const kdt::ChaineN& inverse, bool limite,
                             bool tout, bool& plus, GroupesRimes& groupes, GroupesRimes& locutions) {
  Vus vus;
  std::size_t rassemblees = 0;
  // The loop stops at 1, so the unsigned counter doesn't go below zero; an empty key gives no turn
  // at all.
  for (std::size_t n = inverse.Longueur(); n >= 1; --n) {
    if (limite && rassemblees >= kFormesModeLimite) break;
    const kdt::ChaineN fin = inverse.SousChaine(0, n);
    if (!dicophono::ContientVoyellePhonetique(fin.Vue())) continue;
    Formes nouvelles;
    if (!r.Nouvelles(s.AutomatePhonetiquesInverses(), fin, tout, nouvelles, vus)) {
      // A shorter ending matches at least the same keys, so the remaining turns overflow too.
      // Groups already made are kept, and the flag says that the answer is incomplete.
      plus = true;
      continue;
    }
    std::vector<EntreeRime> simples, locs;
    r.CollecteEntreesRimes(s.AutomatePhonetiquesInverses(), s.IndexPhonetiquesInverses(), nouvelles, simples, locs, {},
                           kdt::ChaineN(""));
    const kdt::ChaineN lue = Inverse(fin.Vue());
    if (!simples.empty()) {
      rassemblees += NbFormes(simples);
      groupes.push_back(std::make_unique<GroupeRimesImplFR>(std::move(simples), lue, lue, GroupeRimesImplFR::kRime,
                                                            kdt::ChaineN("")));
    }
    if (!locs.empty() && !limite)
      locutions.push_back(
          std::make_unique<GroupeRimesImplFR>(std::move(locs), lue, lue, GroupeRimesImplFR::kRime, kdt::ChaineN("")));
  }
}

// Looks for verb forms that rhyme once the same pronoun is put after them. For the reversed key
// «unôtuk», «nu» is recognised as «un» and removed, then «ôtuk», «ôtu», «ôt» and «ô» are searched.
// Locutions found on the way are not used.
void ChercheRimesPronomInverse(const Structure& s, const RechercheRimes& r, const kdt::ChaineN& inverse, bool tout,
                               bool& plus, GroupesRimes& groupes) {
  Vus vus;
  for (const PronomInverse& p : PronomsInverses()) {
    const kdt::ChaineN phonetique(p.Phonetique);
    const kdt::ChaineN c = Inverse(phonetique.Vue());
    // No sound in the table is the ending of another, so a key meets one row at most and sharing
    // the seen set between rows hides nothing.
    if (!inverse.CommencePar(c)) continue;
    const kdt::ChaineN reste = inverse.SousChaine(c.Longueur());
    for (std::size_t n = reste.Longueur(); n >= 1; --n) {
      const kdt::ChaineN fin = reste.SousChaine(0, n);
      // A vowel in the pronoun is enough, since the pronoun is part of the rhyme. «Z» has none, so
      // under «je» the verb's ending must supply it.
      if (!dicophono::ContientVoyellePhonetique(fin.Vue()) && !dicophono::ContientVoyellePhonetique(c.Vue())) continue;
      Formes nouvelles;
      if (!r.Nouvelles(s.AutomatePhonetiquesInverses(), fin, tout, nouvelles, vus)) {
        plus = true;
        continue;
      }
      std::vector<EntreeRime> simples, locs;
      r.CollecteEntreesRimes(s.AutomatePhonetiquesInverses(), s.IndexPhonetiquesInverses(), nouvelles, simples, locs,
                             p.Flexions, phonetique);
      if (simples.empty()) continue;
      const kdt::ChaineN lue = Inverse(fin.Vue()) + phonetique;
      groupes.push_back(std::make_unique<GroupeRimesImplFR>(std::move(simples), lue, lue, GroupeRimesImplFR::kRime,
                                                            kdt::ChaineN(p.Pronom)));
    }
  }
}

// Searches the separate «je» automaton with the pronoun's sound left in the ending, unlike
// ChercheRimesPronomInverse, which removes it. An ending of one phoneme would be the pronoun
// alone, hence the minimum of 2.
void ChercheRimesJeInverse(const Structure& s, const RechercheRimes& r, const kdt::ChaineN& cle,
                           const kdt::ChaineN& inverse, GroupesRimes& groupes) {
  if (cle.EstVide() || cle[cle.Longueur() - 1] != u'Z' || inverse.Longueur() < 2) return;
  Vus vus;
  for (std::size_t n = inverse.Longueur(); n >= 2; --n) {
    const kdt::ChaineN fin = inverse.SousChaine(0, n);
    if (!dicophono::ContientVoyellePhonetique(fin.Vue())) continue;
    Formes nouvelles;
    // With `tout` set there is no bound to exceed, so the result needs no test.
    r.Nouvelles(s.AutomateRimesJeInverse(), fin, true, nouvelles, vus);
    std::vector<EntreeRime> simples, locs;
    r.CollecteEntreesRimes(s.AutomateRimesJeInverse(), s.IndexRimesJeInverse(), nouvelles, simples, locs, {},
                           kdt::ChaineN(""));
    if (simples.empty()) continue;
    const kdt::ChaineN lue = Inverse(fin.Vue());
    groupes.push_back(std::make_unique<GroupeRimesImplFR>(std::move(simples), lue, lue, GroupeRimesImplFR::kRime,
                                                          kdt::ChaineN("je")));
  }
}

// ---------------------------------------------------------------- quasi-rhymes

// Every stored key with its normalised form (separators dropped), read once
// per quasi-rhyme search.
struct ClesStockees {
  // The two vectors run in parallel: comparisons use normalisees[i], while cles[i], with its
  // number, is what CollecteEntreesRimes needs.
  Formes cles;
  std::vector<std::u16string> normalisees;
  explicit ClesStockees(const Structure& s) {
    // Every key begins with the empty text, so this lists the whole automaton.
    s.AutomatePhonetiquesInverses().FormesCommencant(std::u16string_view(), cles, {});
    normalisees.reserve(cles.size());
    for (const auto& c : cles) normalisees.push_back(dicophono::ConvertisPhonetiqueSelonOptions(c.Forme, 2).U16());
  }
};

// A text shorter than the beginning asked for gives a shorter piece and so compares unequal.
bool CommencePar(std::u16string_view n, std::u16string_view e) { return n.substr(0, e.size()) == e; }

// True when the reversal of a sorts before the reversal of b.
bool ComparePhonetiquesInversees(const kdt::ChaineN& a, const kdt::ChaineN& b) {
  return std::lexicographical_compare(a.U16().rbegin(), a.U16().rend(), b.U16().rbegin(), b.U16().rend());
}

// Cuts entries into groups by their last |E| phonemes; a group whose ending
// shares fewer than 2 phonemes, place by place, with the key's is dropped.
void GroupeEntreesParFinale(std::vector<EntreeRime> entrees, const kdt::ChaineN& inverseFin,
                            GroupeRimesImplFR::eTypeRime type, GroupesRimes& sortie) {
  if (entrees.empty()) return;
  const kdt::ChaineN K = Inverse(inverseFin.Vue());
  // Sorting from the last phoneme backwards brings like endings together; the single pass below
  // relies on it, as it closes a group whenever the ending changes.
  std::sort(entrees.begin(), entrees.end(), [](const EntreeRime& a, const EntreeRime& b) {
    return ComparePhonetiquesInversees(a.Phonetique, b.Phonetique);
  });
  kdt::ChaineN A;
  std::vector<EntreeRime> groupe;
  bool garde = true;
  // Reads the ending and the verdict of the group being closed, so it must run before either is
  // updated. A refused group is emptied as well, or its entries would slip into the next one.
  auto emet = [&] {
    if (!groupe.empty() && garde)
      sortie.push_back(std::make_unique<GroupeRimesImplFR>(std::move(groupe), K, A, type, kdt::ChaineN("")));
    groupe.clear();
  };
  for (auto& e : entrees) {
    const std::u16string n = dicophono::ConvertisPhonetiqueSelonOptions(e.Phonetique, 2).U16();
    const kdt::ChaineN T(n.size() >= K.Longueur() ? n.substr(n.size() - K.Longueur()) : n);
    if (!groupe.empty() && !(T == A)) emet();
    groupe.push_back(std::move(e));
    if (!(T == A)) {
      // With the key's ending «tal», «dal» agrees in two places and is kept, while «dol» agrees in
      // one and its group is dropped. The verdict is worked out once, at the first entry of a
      // group.
      std::size_t k = 0;
      for (std::size_t j = 0; j < T.Longueur() && j < K.Longueur(); ++j) k += T[j] == K[j];
      A = T;
      garde = k > 1;
    }
  }
  // The last group has no following entry to close it.
  emet();
}

using Voisinage = bool (*)(char16_t, char16_t);
bool SourdeSonore(char16_t a, char16_t b) {
  // Read two by two: p/b, t/d, k/g, s/z, S/Z, hyphen/blank. A new pair must be added as two
  // adjacent characters at an even position.
  static constexpr std::u16string_view kPaires = u"pbtdkgszSZ- ";
  for (std::size_t i = 0; i + 1 < kPaires.size(); i += 2)
    if ((a == kPaires[i] && b == kPaires[i + 1]) || (a == kPaires[i + 1] && b == kPaires[i])) return true;
  return a == b;
}

// Scans all the stored keys for each ending of at least 3 phonemes and keeps those whose phonemes
// are, place by place, equal or neighbours. With voicing pairs, the reversed ending «lat» accepts
// «lad» but not «lap».
void ChercheQuasiRimesParTransformation(const ClesStockees& toutes, const RechercheRimes& r, const Structure& s,
                                        const kdt::ChaineN& inverse, GroupeRimesImplFR::eTypeRime type,
                                        GroupesRimes& groupes, GroupesRimes& locutions) {
  const Voisinage voisins = type == GroupeRimesImplFR::kSourdeSonore ? SourdeSonore : SontPhonemesVoisins;
  Vus vus;
  for (std::size_t n = inverse.Longueur(); n >= 3; --n) {
    const std::u16string E = inverse.U16().substr(0, n);
    if (!dicophono::ContientVoyellePhonetique(E)) continue;
    Formes nouvelles;
    for (std::size_t i = 0; i < toutes.cles.size(); ++i) {
      const std::u16string& N = toutes.normalisees[i];
      // A key that begins with the exact ending is a true rhyme at this length, already the
      // business of the exact search.
      if (N.size() < n || CommencePar(N, E)) continue;
      bool proche = true;
      for (std::size_t j = 0; j < n && proche; ++j) proche = N[j] == E[j] || voisins(N[j], E[j]);
      if (proche && vus.insert(toutes.cles[i]).second) nouvelles.push_back(toutes.cles[i]);
    }
    std::vector<EntreeRime> simples, locs;
    r.CollecteEntreesRimes(s.AutomatePhonetiquesInverses(), s.IndexPhonetiquesInverses(), nouvelles, simples, locs, {},
                           kdt::ChaineN(""));
    GroupeEntreesParFinale(std::move(simples), kdt::ChaineN(E), type, groupes);
    GroupeEntreesParFinale(std::move(locs), kdt::ChaineN(E), type, locutions);
  }
}

// Finds keys that contain the whole searched sound without rhyming with it. For the reversed key
// «lat» the endings listed are «lat» and «la»: «olatr» is kept, «latro» refused because it begins
// with one of them.
void ChercheQuasiRimesContenant(const ClesStockees& toutes, const RechercheRimes& r, const Structure& s,
                                const kdt::ChaineN& inverse, GroupesRimes& groupes, GroupesRimes& locutions) {
  std::vector<std::u16string> L;
  for (std::size_t n = inverse.Longueur(); n >= 1; --n) {
    const std::u16string e = inverse.U16().substr(0, n);
    // Once an ending has no vowel, the shorter ones have none either, so the list is complete.
    if (!dicophono::ContientVoyellePhonetique(e)) break;
    L.push_back(e);
  }
  Vus vus;
  Formes nouvelles;
  for (std::size_t i = 0; i < toutes.cles.size(); ++i) {
    const std::u16string& N = toutes.normalisees[i];
    if (N.find(inverse.U16()) == std::u16string::npos) continue;
    if (std::any_of(L.begin(), L.end(), [&](const std::u16string& e) { return CommencePar(N, e); })) continue;
    if (vus.insert(toutes.cles[i]).second) nouvelles.push_back(toutes.cles[i]);
  }
  std::vector<EntreeRime> simples, locs;
  r.CollecteEntreesRimes(s.AutomatePhonetiquesInverses(), s.IndexPhonetiquesInverses(), nouvelles, simples, locs, {},
                         kdt::ChaineN(""));
  const kdt::ChaineN K = Inverse(inverse.Vue());
  for (auto* liste : {&simples, &locs})
    for (auto& e : *liste) {
      // The sound names the group and must be copied before the entry is moved. Each entry gets a
      // group of its own here.
      kdt::ChaineN fin = e.Phonetique;
      std::vector<EntreeRime> une;
      une.push_back(std::move(e));
      (liste == &simples ? groupes : locutions)
          .push_back(std::make_unique<GroupeRimesImplFR>(std::move(une), K, fin, GroupeRimesImplFR::kContenant,
                                                         kdt::ChaineN("")));
    }
}

// Types 8 and 9: matches grouped under the ending D they share with the key.
struct GroupeFinale {
  // The key's own ending facing D, the matches' ending, which is the table's key.
  kdt::ChaineN C;
  Formes correspondances;
};

// Turns each ending of the table into at most one group of single words and one of locutions, in
// the order of the endings.
void EmetGroupesFinales(std::map<kdt::ChaineN, GroupeFinale>& table, const RechercheRimes& r, const Structure& s,
                        GroupeRimesImplFR::eTypeRime type, GroupesRimes& groupes, GroupesRimes& locutions) {
  for (auto& [D, g] : table) {
    std::vector<EntreeRime> simples, locs;
    r.CollecteEntreesRimes(s.AutomatePhonetiquesInverses(), s.IndexPhonetiquesInverses(), g.correspondances, simples,
                           locs, {}, kdt::ChaineN(""));
    if (!simples.empty())
      groupes.push_back(std::make_unique<GroupeRimesImplFR>(std::move(simples), g.C, D, type, kdt::ChaineN("")));
    if (!locs.empty())
      locutions.push_back(std::make_unique<GroupeRimesImplFR>(std::move(locs), g.C, D, type, kdt::ChaineN("")));
  }
}

// Compares from the start, which is the end of the word since both texts are reversed; places
// beyond the shorter text don't count.
std::size_t Egales(std::u16string_view a, std::u16string_view b) {
  std::size_t k = 0;
  for (std::size_t j = 0; j < a.size() && j < b.size(); ++j) k += a[j] == b[j];
  return k;
}

// Keeps keys with the same last vowel but something different after it. From that vowel, both
// texts are extended towards the beginning of the word while their phonemes agree. For reversed
// «sirp» and «tirb» this gives C «sir» and D «tir», which share 2 places.
void ChercheQuasiRimesMemeVoyelle(const ClesStockees& toutes, const RechercheRimes& r, const Structure& s,
                                  const kdt::ChaineN& inverse, GroupesRimes& groupes, GroupesRimes& locutions) {
  const std::u16string& R = inverse.U16();
  std::size_t v = 0;
  while (v < R.size() && dicophono::GenrePhoneme(R[v]) != 0) ++v;
  if (v == R.size()) return;
  const std::u16string F = R.substr(0, v + 1);
  std::map<kdt::ChaineN, GroupeFinale> table;
  Vus vus;
  for (std::size_t x = 0; x < toutes.cles.size(); ++x) {
    const std::u16string& N = toutes.normalisees[x];
    if (N.find(R[v]) == std::u16string::npos || CommencePar(N, F)) continue;
    std::size_t i = 0;
    while (i < N.size() && dicophono::GenrePhoneme(N[i]) != 0) ++i;
    if (i == N.size() || N[i] != R[v]) continue;
    std::size_t a = v, b = i;
    while (a + 1 < R.size() && b + 1 < N.size() && R[a + 1] == N[b + 1]) ++a, ++b;
    const std::u16string C = R.substr(0, a + 1), D = N.substr(0, b + 1);
    const std::size_t k = Egales(C, D);
    // Asks for two shared places and at most one place of difference, the longer ending counting
    // in full. The last test refuses whole sounds of equal length that differ by a single phoneme:
    // «sirp» and «tirp» share 3 of 4.
    if (k < 2 || std::max(C.size(), D.size()) - k > 1 || (k + 1 == R.size() && R.size() == N.size())) continue;
    if (!vus.insert(toutes.cles[x]).second) continue;
    // The same D leads to the same C, because the extension moves both ends by the same number of
    // steps; keeping the first C therefore loses nothing.
    auto [it, nouveau] = table.try_emplace(Inverse(D), GroupeFinale{Inverse(C), {}});
    it->second.correspondances.push_back(toutes.cles[x]);
  }
  EmetGroupesFinales(table, r, s, GroupeRimesImplFR::kMemeVoyelle, groupes, locutions);
}

// The counterpart of ChercheQuasiRimesMemeVoyelle: the consonant nearest the end must agree and
// the last vowel must differ. Reversed «sirp» and «sarb» extend to «sir» and «sar», sharing 2
// places.
void ChercheQuasiRimesMemeConsonne(const ClesStockees& toutes, const RechercheRimes& r, const Structure& s,
                                   const kdt::ChaineN& inverse, GroupesRimes& groupes, GroupesRimes& locutions) {
  // The last vowel and the consonant next to it.
  auto scanne = [](std::u16string_view t, std::size_t& q, std::size_t& v) {
    // Takes the first vowel and the first consonant from the end of the word, in whichever order
    // they come, and passes over phonemes of other genres. The positions mean something only when
    // both were found.
    bool consonne = false, voyelle = false;
    for (std::size_t j = 0; j < t.size() && !(consonne && voyelle); ++j) {
      const int g = dicophono::GenrePhoneme(t[j]);
      if (g == 0 && !voyelle) v = j, voyelle = true;
      if ((g == 1 || g == 2) && !consonne) q = j, consonne = true;
    }
    return consonne && voyelle;
  };
  const std::u16string& R = inverse.U16();
  std::size_t q = 0, v = 0;
  if (!scanne(R, q, v)) return;
  const std::u16string O = R.substr(0, std::max(q, v) + 1);
  std::map<kdt::ChaineN, GroupeFinale> table;
  Vus vus;
  for (std::size_t x = 0; x < toutes.cles.size(); ++x) {
    const std::u16string& N = toutes.normalisees[x];
    if (N.find(R[q]) == std::u16string::npos || CommencePar(N, O)) continue;
    std::size_t i = 0, m = 0;
    // Consonant and vowel must also stand in the same order in both texts, or a word ending in a
    // vowel would be set against one ending in a consonant.
    if (!scanne(N, i, m) || N[i] != R[q] || N[m] == R[v] || (v < q) != (m < i)) continue;
    // When the consonant comes after the vowel in the word, all that follows the vowel must be
    // identical, not just that consonant.
    if (i < m && N.substr(0, m) != R.substr(0, v)) continue;
    std::size_t b = std::max(i, m), a = std::max(q, v);
    while (a + 1 < R.size() && b + 1 < N.size() && R[a + 1] == N[b + 1]) ++a, ++b;
    const std::u16string C = R.substr(0, a + 1), D = N.substr(0, b + 1);
    const std::size_t k = Egales(C, D);
    if (k < 2 || (k + 1 == R.size() && R.size() == N.size())) continue;
    if (!vus.insert(toutes.cles[x]).second) continue;
    auto [it, nouveau] = table.try_emplace(Inverse(D), GroupeFinale{Inverse(C), {}});
    it->second.correspondances.push_back(toutes.cles[x]);
  }
  EmetGroupesFinales(table, r, s, GroupeRimesImplFR::kMemeConsonne, groupes, locutions);
}

void AjouteQuasiRimes(StructureRimesImplFR& structure, const Structure& s, const RechercheRimes& r,
                      const kdt::ChaineN& inverse) {
  // Reading and normalising all the keys is done once here and shared by the five searches below.
  const ClesStockees toutes(s);
  // Each search fills fresh lists and has its own seen set, so a key can appear under several
  // kinds of quasi-rhyme.
  auto ajoute = [&](auto&& cherche) {
    GroupesRimes groupes, locutions;
    cherche(groupes, locutions);
    structure.AjouteGroupesRimes(std::move(groupes));
    structure.AjouteGroupesRimesMM(std::move(locutions), true);
  };
  for (auto type : {GroupeRimesImplFR::kSourdeSonore, GroupeRimesImplFR::kVoyelleVoisine})
    ajoute([&](auto& g, auto& l) { ChercheQuasiRimesParTransformation(toutes, r, s, inverse, type, g, l); });
  ajoute([&](auto& g, auto& l) { ChercheQuasiRimesContenant(toutes, r, s, inverse, g, l); });
  ajoute([&](auto& g, auto& l) { ChercheQuasiRimesMemeVoyelle(toutes, r, s, inverse, g, l); });
  ajoute([&](auto& g, auto& l) { ChercheQuasiRimesMemeConsonne(toutes, r, s, inverse, g, l); });
}

}  // namespace

std::unique_ptr<StructureRimesImplFR> RechercheDicoGrimoireFrancaisPrive::Structure::StructureRimesPourMot(
    const InfoFormeDicoFrancais* mot, kdt::ChaineN cle, bool limite, bool quasi, bool tout) const {
  // The cleaned, reversed key feeds the searches, while `cle` is kept as given for the structure
  // and for the test on a final «je».
  const kdt::ChaineN inverse = dicophono::NettoieInverseePhonetique(cle, false);
  const RechercheRimes r(*this, mot);
  GroupesRimes groupes, locutions;
  bool plus = false;
  ChercheRimesParRichesse(*this, r, inverse, limite, tout, plus, groupes, locutions);
  // The locutions found so far are not handed over here; they are added further down, and in
  // limited mode there are none.
  auto structure = std::make_unique<StructureRimesImplFR>(contexte_, std::move(groupes), quasi, cle, plus);
  if (!limite) {
    GroupesRimes pronoms, je;
    ChercheRimesPronomInverse(*this, r, inverse, tout, plus, pronoms);
    structure->AjouteGroupesRimesMM(std::move(pronoms), false);
    ChercheRimesJeInverse(*this, r, cle, inverse, je);
    structure->AjouteGroupesRimesMM(std::move(je), false);
    structure->AjouteGroupesRimesMM(std::move(locutions), true);
    // The pronoun search may have overflowed after the structure was built with the earlier value
    // of the flag.
    if (plus) structure->MetsAPlusDeResultats(true);
    if (quasi) AjouteQuasiRimes(*structure, *this, r, inverse);
  }
  // Needed on both paths and after every addition, since locution groups are still aside until
  // now.
  structure->ConsolideStructure();
  return structure;
}

}  // namespace rdico
