/*
 * Answers the dictionary's searches by joker pattern, by beginning, by anagram and by form number.
 * The searches by text share one path: an automaton gives spellings, their entries are read from
 * the structure, and template words and entries refused by the options' filter are dropped.
 * Beginnings, and joker patterns on request, then gather the forms by representative word, and
 * FusionneEtChoisiMeilleurDansListe keeps one form per word, sorts and cuts to the limit. Anagrams
 * and ungrouped joker results go straight to the result list. Look-ups by number skip both filter
 * and merge, so their callers do the filtering.
 */
#include "dico/recherche/recherches_mots.h"

#include <algorithm>
#include <functional>
#include <string>

#include "dico/formes/categories_formes.h"
#include "dico/formes/compare_forme_francais.h"
#include "dico/formes/format_dico.h"
#include "dico/formes/info_mot_modifiable.h"
#include "dico/formes/liste_resultats.h"
#include "dico/recherche_dico_grimoire_francais.h"
#include "kdt/exceptions.h"
#include "kdt/listes_pretees.h"

namespace rdico {

namespace {

using Formes = kdt::AutomateAcycliqueMin::VecteurFormes;

// Compared with InfoMot->NoCateg; also the key under which GroupePrefixesParCategorie files what
// follows «s’» and «se ». Key 0 there means any category.
constexpr std::uint16_t kCategVerbe = 151;

char16_t Replie(char16_t c) { return kdt::UniCaractere::SansAccent(kdt::UniCaractere::Minuscule(c)); }

// An option value of 0 means no limit and becomes the largest 32-bit number, so callers can
// compare with the result without a special case.
std::uint64_t Limite(const OptionsRechercheDico& options) {
  const std::uint64_t max = options.Valeur(MaxMotsATrouver);
  return max == 0 ? 4294967295u : max;
}

bool DoitInterrompre(DelegueInterruptionRecherche* delegue) { return delegue && delegue->DoitInterrompre(); }

// Mode 12 comparisons: case and accents aside.
bool CommenceParSansCasse(const kdt::ChaineN& texte, std::u16string_view debut) {
  if (texte.Longueur() < debut.size()) return false;
  for (std::size_t i = 0; i < debut.size(); ++i)
    if (Replie(texte[i]) != Replie(debut[i])) return false;
  return true;
}

bool CommenceParMotEntier(const kdt::ChaineN& texte, std::u16string_view mot) {
  if (!CommenceParSansCasse(texte, mot)) return false;
  // The word must end the text or be followed by a word separator: «st» is found in «st jean», not
  // in «stable».
  return texte.Longueur() == mot.size() || kdt::UniCaractere::EstSeparateurDeMots(texte[mot.size()]);
}

// The merge of the groups under the French comparison, keyed by `cle`,
// added to `liste`.
void AjouteFusion(const RechercheDicoGrimoireFrancaisPrive::Structure& s, const GroupesFormesParMot& groupes,
                  const kdt::ChaineN& cle, const OptionsRechercheDico& options, std::uint64_t limite,
                  ListeResultatsDico& liste) {
  const CompareInfoFormeDicoFrancais compare(s.DonneContextePerso(), cle, options);
  ListeFormesDico fusion;
  FusionneEtChoisiMeilleurDansListe(groupes, compare, limite, options.Active(AvecCensure), fusion);
  for (auto& f : fusion) liste.AjouteForme(std::static_pointer_cast<InfoFormeDicoFrancais>(f));
}

// Reads the completed entries of every found item into `formes`.
template <typename Fonction>
void PourChaqueForme(const RechercheDicoGrimoireFrancaisPrive::Structure& s, const Formes& items, Fonction&& f) {
  std::vector<InfoFormeFR> entrees;
  for (const auto& item : items) {
    // The list is reused from one item to the next, so a callback that keeps a form must copy its
    // pointer.
    entrees.clear();
    s.DonneInfosFormeCompletes(item.NoForme, entrees, item.Forme);
    for (auto& forme : entrees)
      if (!EstMotGabarit(*forme)) f(item, forme);
  }
}

}  // namespace

bool EstMotGabarit(const InfoFormeDicoFrancais& f) {
  // A form without word information is not a template; the null test must come first.
  return f.InfoMot && f.InfoMot->IdentDico == kIdentDicoPlumeralFR && EstNoMotPresume(f.NoMot);
}

// ---------------------------------------------------------------- jokers

kdt::ChaineN EnleveCaracteresJoker(const kdt::ChaineN& motif) {
  std::u16string r;
  for (char16_t c : motif.U16())
    if (c != kJokerUn && c != kJokerSuite) r.push_back(c);
  return kdt::ChaineN(std::move(r));
}

// An empty answer means a valid pattern; otherwise the text is the reason. Any character but «*»
// counts as content, so a lone single-character joker is accepted.
std::string MotifJokerInvalide(const kdt::ChaineN& motif) {
  if (motif.EstVide()) return "motif vide";
  bool lettre = false;
  for (char16_t c : motif.U16()) {
    if (c < 0x20 || c == 0x7F) return "caractère de contrôle dans le motif";
    if (kdt::UniCaractere::EstBlanc(c)) return "blanc dans le motif";
    if (c != kJokerSuite) lettre = true;
  }
  if (!lettre) return "motif fait de « * » seulement";
  return std::string();
}

// Matches the whole text, not a part of it. With «m*e» and «mare», «*» first covers nothing; e
// fails against a, then against r, and each failure lets «*» cover one more letter, until e meets
// the final e.
bool CorrespondAuJoker(std::u16string_view motif, std::u16string_view texte, bool sansCasse) {
  // Greedy walk with one back-track point: the last «*» met.
  std::size_t m = 0, t = 0, etoile = std::u16string_view::npos, reprise = 0;
  auto egal = [&](char16_t a, char16_t b) { return sansCasse ? Replie(a) == Replie(b) : a == b; };
  while (t < texte.size()) {
    if (m < motif.size() && motif[m] == kJokerSuite) {
      etoile = m++;
      reprise = t;
    } else if (m < motif.size() &&
               ((motif[m] == kJokerUn && !kdt::UniCaractere::EstBlanc(texte[t])) || egal(motif[m], texte[t]))) {
      ++m, ++t;
    } else if (etoile != std::u16string_view::npos && !kdt::UniCaractere::EstBlanc(texte[reprise])) {
      // Gives the last «*» one more character and tries again from just after it. The test above
      // refuses a blank there, so neither joker runs over a word boundary: «m*e» does not match
      // «ma mare».
      m = etoile + 1;
      t = ++reprise;
    } else {
      return false;
    }
  }
  while (m < motif.size() && motif[m] == kJokerSuite) ++m;
  return m == motif.size();
}

void TrouveFormeDansAutomate(const kdt::AutomateAcycliqueMin& automate, const kdt::ChaineN& motif,
                             const OptionsRechercheDico& options, std::uint64_t max, Formes& formes,
                             DelegueInterruptionRecherche* delegue) {
  // Either option folds both case and accents, since Replie does the two together.
  const bool sansCasse = options.Active(MalgrayCasse) || options.Active(MalgrayAccent);
  std::size_t fixe = 0;
  while (fixe < motif.Longueur() && motif[fixe] != kJokerUn && motif[fixe] != kJokerSuite) ++fixe;
  const std::u16string_view vue = motif.Vue();
  // Without jokers the pattern is one spelling.
  if (fixe == motif.Longueur() && !sansCasse) {
    const std::int64_t no = automate.NoPourForme(vue);
    if (no >= 0) {
      kdt::AutomateAcycliqueMin::_Forme f;
      f.Forme = motif;
      f.NoForme = static_cast<std::uint32_t>(no);
      formes.push_back(std::move(f));
    }
    return;
  }
  Formes candidats;
  kdt::AutomateAcycliqueMin::OptionRecherche o;
  if (sansCasse) {
    // The literal start cannot narrow the walk when case and accents vary.
    automate.FormesCommencant(std::u16string_view(), candidats, o);
  } else {
    // The literal start narrows the walk: «mar*n» asks only for spellings that begin with «mar»,
    // and CorrespondAuJoker checks the rest.
    automate.FormesCommencant(vue.substr(0, fixe), candidats, o);
  }
  std::uint64_t n = 0, vus = 0;
  for (auto& c : candidats) {
    // The delegate is asked once every 4096 candidates. Stopping leaves the matches found so far
    // in `formes`, with no sign that they are partial, so the caller must ask the delegate again.
    if ((++vus & 4095) == 0 && DoitInterrompre(delegue)) return;
    if (!CorrespondAuJoker(vue, c.Forme.Vue(), sansCasse)) continue;
    formes.push_back(std::move(c));
    // Counts the matches this call added, not the candidates seen nor what `formes` held before. A
    // `max` of 0 sets no limit.
    if (++n >= max && max != 0) return;
  }
}

// ---------------------------------------------------------------- merge

void FusionneEtChoisiMeilleurDansListe(const GroupesFormesParMot& groupes, const CompareInfoFormeDico& compare,
                                       std::uint64_t limite, bool censure, ListeFormesDico& sortie) {
  auto avant = [&](const InfoFormeFR& a, const InfoFormeFR& b) { return compare.Compare(*a, *b); };
  // In a word's group: the form spelled as the key, then the canonical form,
  // then the first under the comparison.
  const kdt::ChaineN& cle = compare.Texte();
  // Mode 12 sets case and accents aside. For the key «cote», a form «côté» ranks 0 and so beats
  // the canonical form (bit 0x4, rank 1) of the same word.
  auto rang = [&](const InfoFormeFR& f) { return ChainesEgales(f->Forme, cle, 12) ? 0 : (f->Info & 0x4) ? 1 : 2; };
  std::vector<InfoFormeFR> choisis;
  choisis.reserve(groupes.size());
  for (const auto& [mot, formes] : groupes) {
    const InfoFormeFR* meilleur = nullptr;
    for (const auto& f : formes) {
      // Under censorship a marked form cannot be chosen, whatever its rank; a group left with no
      // candidate gives no result at all.
      if (censure && f->InfoMot && f->EstInfoMotBit(6)) continue;
      if (!meilleur || rang(f) < rang(*meilleur) || (rang(f) == rang(*meilleur) && avant(f, *meilleur))) meilleur = &f;
    }
    if (meilleur) choisis.push_back(*meilleur);
  }
  // The groups come in hash order: the word number settles ties so that a
  // query gives one order.
  auto ordre = [&](const InfoFormeFR& a, const InfoFormeFR& b) {
    if (avant(a, b)) return true;
    if (avant(b, a)) return false;
    return a->DonneNoMotRepresentant() < b->DonneNoMotRepresentant();
  };
  // The minimum is taken in 64 bits before the cast, so a huge limit is not truncated. With 40
  // words chosen and a limit of 10, n is 10.
  const std::size_t n =
      limite == 0 ? choisis.size() : static_cast<std::size_t>(std::min<std::uint64_t>(limite, choisis.size()));
  // Only the first n places are put in order. What lies beyond them is in no defined order and
  // must be cut, as the next line does.
  std::partial_sort(choisis.begin(), choisis.begin() + static_cast<std::ptrdiff_t>(n), choisis.end(), ordre);
  choisis.resize(n);
  for (auto& f : choisis) sortie.push_back(std::move(f));
}

// ---------------------------------------------------------------- prefixes

void GroupePrefixesParCategorie(const std::vector<kdt::ChaineN>& termes, PrefixesParCategorie& sortie) {
  struct Prefixe {
    std::u16string_view texte;
    std::uint16_t categorie;
  };
  static constexpr Prefixe kPrefixes[] = {
      {u"s\u2019", kCategVerbe}, {u"se ", kCategVerbe}, {u"l\u2019", 0}, {u"le ", 0},     {u"la ", 0},     {u"les ", 0},
      {u"d\u2019", 0},           {u"de ", 0},           {u"me ", 0},     {u"m\u2019", 0}, {u"t\u2019", 0}, {u"te ", 0},
      {u"n\u2019", 0},           {u"ne ", 0},           {u"j\u2019", 0}, {u"je ", 0}};
  for (const kdt::ChaineN& t : termes) {
    // Each term stays whole under 0, whatever else is derived from it. «la mer» gives «la mer» and
    // «mer» under 0; «se laver» gives «se laver» under 0 and «laver» under the verb category,
    // since only a verb takes that pronoun.
    sortie[0].push_back(t);
    // The two spellings stand for one another: «st jean» adds «saint jean», and the next line does
    // the reverse. The rest of the term is kept as typed, separator included.
    if (CommenceParMotEntier(t, u"st")) sortie[0].push_back(kdt::ChaineN("saint") + t.SousChaine(2));
    if (CommenceParMotEntier(t, u"saint")) sortie[0].push_back(kdt::ChaineN("st") + t.SousChaine(5));
    for (const Prefixe& p : kPrefixes) {
      if (!CommenceParSansCasse(t, p.texte)) continue;
      // A term that is nothing but the prefix adds no empty remainder, which every spelling would
      // begin with.
      if (p.texte.size() < t.Longueur()) sortie[p.categorie].push_back(t.SousChaine(p.texte.size()));
      break;
    }
  }
}

void AjouteValeursPourSens(std::vector<std::uint32_t>& sortie, const std::vector<EntreeSens>& entrees,
                           std::uint8_t sens) {
  for (const EntreeSens& e : entrees)
    if ((e.Sens & 0x7F) == sens) sortie.push_back(e.Valeur);
}

// ---------------------------------------------------------------- searches

void DonneMotPourNosStructure(const RechercheDicoGrimoireFrancaisPrive::Structure& s,
                              const std::vector<std::uint32_t>& nos, std::vector<ListeFormesDico>& resultats,
                              DelegueInterruptionRecherche* delegue) {
  // Lists are appended to `resultats`, one per number and in the same order, so that a caller can
  // pair them by position. An interruption breaks that pairing: the numbers left get no list.
  resultats.reserve(resultats.size() + nos.size());
  kdt::ListePretee<InfoFormeFR> listeEntrees;  // the thread's spare list
  std::vector<InfoFormeFR>& entrees = *listeEntrees;
  for (std::uint32_t no : nos) {
    if (DoitInterrompre(delegue)) return;
    const kdt::ChaineN forme = s.DonneFormePourNo(no);
    entrees.clear();
    // A number without spelling still gets its list, left empty, which keeps the positions
    // aligned.
    if (!forme.EstNulle()) s.DonneInfosFormeCompletes(no, entrees, forme);
    // A spare list of the thread when it has one: a caller that gives its
    // lists back (AjusteNombre) then allocates none once warm.
    ListeFormesDico& liste = resultats.emplace_back(kdt::ListePretee<std::shared_ptr<InfoFormeDico>>::Prends());
    liste.reserve(entrees.size());
    for (auto& f : entrees) liste.push_back(std::move(f));
  }
}

void RechercheDicoGrimoireFrancais::DonneMotPourNos(const std::vector<std::uint32_t>& nos,
                                                    std::vector<ListeFormesDico>& resultats,
                                                    const InterfaceRechercheDicoStructure* structure,
                                                    DelegueInterruptionRecherche* delegue) const {
  // A null pointer and a structure of another type both come out of the cast as null, hence the
  // single exception for the two.
  auto* s = dynamic_cast<const RechercheDicoGrimoireFrancaisPrive::Structure*>(structure);
  if (!s) throw kdt::exceptions::Exception("DonneMotPourNos", "structure absente ou d'un autre dictionnaire");
  DonneMotPourNosStructure(*s, nos, resultats, delegue);
}

void RechercheDicoGrimoireFrancais::DonneMotsAvecJokerAvecListe(const std::vector<kdt::ChaineN>& motifs,
                                                                const OptionsRechercheDico& options,
                                                                ListeFormesDico& resultats,
                                                                DelegueInterruptionRecherche* delegue) const {
  resultats.clear();
  if (!prive_) return;
  const auto& s = prive_->DonneStructure();
  const std::uint64_t limite = Limite(options);
  const bool groupe = options.Active(RegrouperMotsParRepresentant);
  const int typeDico = TypeDicoSelonOptionsRechercheDico(options, 0);
  GroupesFormesParMot groupes(113);
  groupes.max_load_factor(0.8f);
  ListeResultatsDico liste(resultats);
  for (const kdt::ChaineN& motif : motifs) {
    Formes items;
    TrouveFormeDansAutomate(s.AutomateFormes(), motif, options, limite, items, delegue);
    // TrouveFormeDansAutomate may have stopped halfway, so this pattern's items are not used.
    // Ungrouped results of the earlier patterns stay; in grouped mode nothing has been merged yet,
    // and the answer is empty.
    if (DoitInterrompre(delegue)) {
      if (groupe) resultats.clear();
      return;
    }
    PourChaqueForme(s, items, [&](const auto&, InfoFormeFR& f) {
      if (!f->EstRetenuParFiltre(s.DonneContextePerso(), typeDico, options, kdt::ChaineN())) return;
      if (groupe)
        groupes[f->DonneNoMotRepresentant()].push_back(f);
      else
        liste.AjouteForme(f);
    });
  }
  if (!groupe) return;
  if (DoitInterrompre(delegue)) return;
  // Reached in grouped mode only: without grouping, an empty list of patterns gives an empty
  // answer. The merge needs a first pattern for its key.
  if (motifs.empty()) kdt::exceptions::LanceIndexHorsBorne(0, 0);
  // The key is the first pattern without its jokers: «maison*» gives «maison», so a form spelled
  // that way is the one its word shows.
  AjouteFusion(s, groupes, EnleveCaracteresJoker(motifs.front()), options, limite, liste);
}

void RechercheDicoGrimoireFrancais::DonneMotsCommencantAvecListe(const std::vector<kdt::ChaineN>& debuts,
                                                                 const OptionsRechercheDico& options,
                                                                 ListeFormesDico& resultats,
                                                                 DelegueInterruptionRecherche*) const {
  resultats.clear();
  if (!prive_) return;
  const auto& s = prive_->DonneStructure();
  if (debuts.empty()) kdt::exceptions::LanceIndexHorsBorne(0, 0);
  const std::uint64_t limite = Limite(options);
  const int typeDico = TypeDicoSelonOptionsRechercheDico(options, 1);
  kdt::AutomateAcycliqueMin::OptionRecherche o = OptionsAutomatePlus(options);
  // The limit is left to the merge. Applied to the walk, it would count spellings that the filter
  // refuses or that fall into one word.
  o.MaxResultats = 0;
  PrefixesParCategorie parCategorie;
  GroupePrefixesParCategorie(debuts, parCategorie);
  GroupesFormesParMot groupes(113);
  groupes.max_load_factor(0.8f);
  for (const auto& entree : parCategorie) {
    const auto categorie = entree.first;
    for (const kdt::ChaineN& p : entree.second) {
      Formes items;
      s.AutomateFormes().FormesCommencant(p.Vue(), items, o);
      const std::vector<kdt::ChaineN> jetonsPrefixe = JetonsSansSeparateurPourRechercheDicos(p);
      PourChaqueForme(s, items, [&](const kdt::AutomateAcycliqueMin::_Forme& item, InfoFormeFR& f) {
        // Such an item holds the affixes of a form, not its full spelling. Bit 0x80 marks the
        // entry as rebuilt, and the grouping below relies on it.
        if (item.Affixe && f->InfoMot->NoCateg != kCategVerbe) {
          // A form stored as affixes around the typed stem.
          f->Info |= 0x80;
          MetsInfoMot(*f, f->InfoMot->Info | 1);
          f->IndicateurB = 1;
          const std::size_t pre = f->InfoMot->LongueurPrefixe, suf = f->InfoMot->LongueurSuffixe;
          const std::size_t n = f->Forme.Longueur();
          // Puts the typed text between the affixes: with a prefix of 2, a suffix of 3 and 10
          // characters, characters 0 and 1 come first, then `p`, then characters 7 to 9. The test
          // keeps affixes longer than the form from overlapping.
          if (pre + suf <= n) f->Forme = f->Forme.SousChaine(0, pre) + p + f->Forme.SousChaine(n - suf);
        }
        std::vector<kdt::ChaineN> jetons = JetonsSansSeparateurPourRechercheDicos(item.Forme);
        // The error count is adjusted by the words not typed. Three words found for two typed,
        // both among them, leave one. A word typed in part equals none of those found, so its full
        // form counts too.
        if (jetons.size() > jetonsPrefixe.size()) {
          std::erase_if(jetons, [&](const kdt::ChaineN& j) {
            return std::find(jetonsPrefixe.begin(), jetonsPrefixe.end(), j) != jetonsPrefixe.end();
          });
          f->Cout = AjusteNbErreursPourLocutions(f->Cout, jetons.size());
        }
        if (categorie != 0 && f->InfoMot->NoCateg != categorie) return;
        if (!f->EstRetenuParFiltre(s.DonneContextePerso(), typeDico, options, p)) return;
        auto& groupe = groupes[f->DonneNoMotRepresentant()];
        // An affix item enters only an empty group, and the next line removes rebuilt forms as
        // soon as an ordinary one arrives. Whichever comes first, a form stored whole thus
        // replaces one rebuilt around the typed text.
        if (!groupe.empty() && item.Affixe) return;
        std::erase_if(groupe, [](const InfoFormeFR& g) { return (g->Info & 0x80) != 0; });
        groupe.push_back(f);
      });
    }
  }
  ListeResultatsDico liste(resultats);
  // All beginnings share the groups, so a word reached by several of them appears once. The first
  // beginning alone serves as the comparison key.
  AjouteFusion(s, groupes, debuts.front(), options, limite, liste);
}

void RechercheDicoGrimoireFrancais::DonneMotsAnagrammesAvecListe(const std::vector<kdt::ChaineN>& formes,
                                                                 const OptionsRechercheDico& options,
                                                                 ListeFormesDico& resultats,
                                                                 DelegueInterruptionRecherche*) const {
  resultats.clear();
  if (!prive_) return;
  const auto& s = prive_->DonneStructure();
  const int typeDico = TypeDicoSelonOptionsRechercheDico(options, 0);
  const kdt::AutomateAcycliqueMin::OptionRecherche o = OptionsAutomatePlus(options);
  ListeResultatsDico liste(resultats);
  for (const kdt::ChaineN& forme : formes) {
    const std::u16string cle = CleAnagramme(forme.Vue());
    // A text that leaves an empty key is skipped and the other texts are still searched.
    if (cle.empty()) continue;
    Formes items;
    s.AutomateAnagrammes().FormesPour(cle, items, o);
    for (const auto& item : items) {
      std::vector<std::uint32_t> nos;
      s.LisEntreesAnagrammes(item.NoForme, nos);
      // Forms of one key come out by descending number; the look-up keeps the order it is given.
      std::sort(nos.begin(), nos.end(), std::greater<>());
      std::vector<ListeFormesDico> listes;
      DonneMotPourNosStructure(s, nos, listes, nullptr);
      for (auto& l : listes)
        for (auto& f : l) {
          auto fr = std::static_pointer_cast<InfoFormeDicoFrancais>(f);
          // The look-up by number returns template words too, so they are dropped here.
          if (!EstMotGabarit(*fr) && fr->EstRetenuParFiltre(s.DonneContextePerso(), typeDico, options, kdt::ChaineN()))
            liste.AjouteForme(fr);
        }
    }
  }
}

}  // namespace rdico
