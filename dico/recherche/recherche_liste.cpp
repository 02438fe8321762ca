#include "dico/recherche/recherche_liste.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "dico/formes/forme_francaise_de.h"
#include "dico/formes/info_mot_modifiable.h"
#include "dico/formes/liste_resultats.h"
#include "dico/recherche/recuperation_forme_fr.h"
#include "dico/recherche_dico_grimoire_francais.h"
#include "kdt/exceptions.h"
#include "kdt/ligatures.h"
#include "kdt/listes_pretees.h"
#include "kdt/textes_gardes.h"
#include "kdt/tri_stable.h"
#include "verbule/analyse_lexicale.h"
#include "verbule/code_casse.h"

namespace rdico {

using Formes = kdt::AutomateAcycliqueMin::VecteurFormes;

bool OrdreMotsEntiers(const kdt::AutomateAcycliqueMin::_Forme& a, const kdt::AutomateAcycliqueMin::_Forme& b) {
  if (a.NbErreurs != b.NbErreurs) return a.NbErreurs < b.NbErreurs;
  if (a.Cout2 != b.Cout2) return a.Cout2 < b.Cout2;
  return a.Forme < b.Forme;
}

void ChercheMotsEntiers(Formes& formes, const kdt::ChaineN& forme,
                        const kdt::AutomateAcycliqueMin::OptionRecherche& options, kdt::RecuperationForme recuperation,
                        const kdt::AutomateAcycliqueMin& automate, const std::vector<kdt::ChaineN>&,
                        const RechercheDicoGrimoireFrancaisPrive::Structure& structure, std::size_t maxMots) {
  Formes trouves;
  automate.FormesPour(forme.Vue(), trouves, options, recuperation);
  std::sort(trouves.begin(), trouves.end(), [](const auto& a, const auto& b) {
    return a.NoForme != b.NoForme ? a.NoForme < b.NoForme : a.NbErreurs < b.NbErreurs;
  });
  const std::size_t qn = JetonsSansSeparateurPourRechercheDicos(forme).size();
  for (auto& f : trouves) {
    f.Forme = structure.DonneFormePourNo(f.NoForme);
    std::size_t n = JetonsSansSeparateurPourRechercheDicos(f.Forme).size();
    if (n > qn) f.NbErreurs = AjusteNbErreursPourLocutions(f.NbErreurs, n - qn);
    if (maxMots == 0 || n <= maxMots) formes.push_back(std::move(f));
  }
}

namespace {

// Keys of one row of the French keyboard and the one under it, by column.
constexpr std::u16string_view kRangeesClavier[] = {u"azertyuiop", u"qsdfghjklm", u"wxcvbn"};

// A folded character's key (row and column, -1 off the letter rows) and
// whether it is a vowel: what the cost of typing one letter for another
// reads.
struct Touche {
  int rangee, colonne;
  bool voyelle;
};

// The keys and vowels are ASCII letters: a table of the ASCII characters
// answers every character.
Touche ToucheDe(char16_t c) {
  static const std::array<Touche, 128> kTouches = [] {
    std::array<Touche, 128> touches;
    touches.fill({-1, -1, false});
    for (char16_t x = 0; x < 128; ++x) {
      Touche& t = touches[x];
      for (int r = 0; r < 3; ++r)
        if (const auto p = kRangeesClavier[r].find(x); p != std::u16string_view::npos) {
          t.rangee = r;
          t.colonne = static_cast<int>(p);
        }
      t.voyelle = std::u16string_view(u"aeiouy").find(x) != std::u16string_view::npos;
    }
    return touches;
  }();
  return c < 128 ? kTouches[c] : Touche{-1, -1, false};
}

bool ToucheVoisine(const Touche& a, const Touche& b) {
  if (a.rangee < 0 || b.rangee < 0) return false;
  return (a.rangee == b.rangee && std::abs(a.colonne - b.colonne) == 1) ||
         (std::abs(a.rangee - b.rangee) == 1 && std::abs(a.colonne - b.colonne) <= 1);
}

// The cost of typing x for y (two different folded characters): 6 for a
// neighbouring key, 8 for another vowel, 10 otherwise. Made once for the
// ASCII characters (the keys and vowels are ASCII letters): a cell of the
// cost table reads it instead of comparing keys.
int CoutSubstitution(char16_t x, char16_t y) {
  static const std::array<std::array<std::uint8_t, 128>, 128> kCouts = [] {
    std::array<std::array<std::uint8_t, 128>, 128> couts;
    for (char16_t a = 0; a < 128; ++a)
      for (char16_t b = 0; b < 128; ++b) {
        const Touche ta = ToucheDe(a), tb = ToucheDe(b);
        couts[a][b] = ToucheVoisine(ta, tb) ? 6 : ta.voyelle && tb.voyelle ? 8 : 10;
      }
    return couts;
  }();
  return x < 128 && y < 128 ? kCouts[x][y] : 10;
}

// The longest texts CoutTypeEdition compares (longer ones cost 0).
constexpr std::size_t kMaxCoutEdition = 64;

// A text of CoutTypeEdition in lower case without accents, on the stack: the
// typed text is folded once for all the answers of a search, and none
// allocates.
struct TexteReplie {
  std::size_t n = 0;
  bool compare = false;  // at most kMaxCoutEdition characters
  char16_t c[kMaxCoutEdition];
  TexteReplie() = default;
  explicit TexteReplie(const kdt::ChaineN& t) { Mets(t); }
  void Mets(const kdt::ChaineN& t) {
    n = t.Longueur();
    compare = n <= kMaxCoutEdition;
    if (!compare) return;
    std::size_t i = 0;
    for (const char16_t x : t.U16()) c[i++] = kdt::UniCaractere::SansAccent(kdt::UniCaractere::Minuscule(x));
  }
};

// CoutTypeEdition of the texts folded.
int CoutEdition(const TexteReplie& tape, const TexteReplie& forme) {
  if (!tape.compare || !forme.compare) return 0;
  const std::size_t n = tape.n, m = forme.n;
  const char16_t *a = tape.c, *b = forme.c;
  // Weighted edit distance (with transpositions): the slips typing makes
  // often cost less than any change of letter. d(i) is row i of the table.
  int table[(kMaxCoutEdition + 1) * (kMaxCoutEdition + 1)];
  const std::size_t largeur = m + 1;
  auto d = [&](std::size_t i) { return table + i * largeur; };
  d(0)[0] = 0;
  // The cost of a character typed in excess (a[i - 1]) or missing (b[j - 1]),
  // read once per row or column, not once per cell.
  auto coutSeul = [](const char16_t* t, std::size_t k, std::size_t longueur) {
    if (k == longueur && (t[k - 1] == u's' || t[k - 1] == u'x' || t[k - 1] == u'e')) return 4;
    if (k >= 2 && t[k - 1] == t[k - 2]) return 4;
    return 8;
  };
  int insere[kMaxCoutEdition + 1];
  for (std::size_t j = 1; j <= m; ++j) insere[j] = coutSeul(b, j, m);
  for (std::size_t i = 1; i <= n; ++i) d(i)[0] = d(i - 1)[0] + coutSeul(a, i, n);
  for (std::size_t j = 1; j <= m; ++j) d(0)[j] = d(0)[j - 1] + insere[j];
  for (std::size_t i = 1; i <= n; ++i) {
    const char16_t x = a[i - 1];
    const int supprime = coutSeul(a, i, n);
    const int* haut = d(i - 1);
    int* ici = d(i);
    for (std::size_t j = 1; j <= m; ++j) {
      const char16_t y = b[j - 1];
      const int sub = x == y ? 0 : CoutSubstitution(x, y);
      int v = std::min({haut[j - 1] + sub, haut[j] + supprime, ici[j - 1] + insere[j]});
      if (i >= 2 && j >= 2 && x == b[j - 2] && a[i - 2] == y && x != y) v = std::min(v, d(i - 2)[j - 2] + 6);
      ici[j] = v;
    }
  }
  return d(n)[m];
}

}  // namespace

int CoutTypeEdition(const kdt::ChaineN& tape, const kdt::ChaineN& forme) {
  if (tape.Longueur() > kMaxCoutEdition || forme.Longueur() > kMaxCoutEdition) return 0;
  return CoutEdition(TexteReplie(tape), TexteReplie(forme));
}

namespace {

// A form that stands only before an inverted «je» (élevè, aimé-je's «aimé»
// alone is a participle too): inflections 72 to 74 and no other.
bool EstSeulementDevantJeInverse(const InfoFormeDicoFrancais& f) {
  if (f.NbFlexions() == 0) return false;
  for (std::size_t k = 0; k < f.NbFlexions(); ++k) {
    const auto n = f.NosFlexions[k].NoFlexion;
    if (n < 72 || n > 74) return false;
  }
  return true;
}

// Whether `nouvelle` replaces `ancienne` as the form of its word.
bool Remplace(const InfoFormeDicoFrancais& ancienne, const InfoFormeDicoFrancais& nouvelle, const kdt::ChaineN& q,
              bool aLaFrappe) {
  static const kdt::ChaineN kS("s");
  bool ancienneExacte = ChainesEgales(ancienne.Forme, q, 0);
  if (!ancienneExacte && ChainesEgales(nouvelle.Forme, q, 0)) return true;
  bool bit24A = (ancienne.InfoMot->Info >> 24) & 1, bit24N = (nouvelle.InfoMot->Info >> 24) & 1;
  if (bit24A && !bit24N) return true;
  if ((ancienne.Info & 0x400) && !(nouvelle.Info & 0x400)) return true;
  if (aLaFrappe && !ancienneExacte) {
    bool qS = ChaineTerminePar(q, kS, 4);
    bool aS = ChaineTerminePar(ancienne.Forme, kS, 4), nS = ChaineTerminePar(nouvelle.Forme, kS, 4);
    if (qS && nS && !aS) return true;
    bool nCanon = ChainesEgales(nouvelle.FormeCanonique, nouvelle.Forme, 0);
    bool aCanon = ChainesEgales(ancienne.FormeCanonique, ancienne.Forme, 0);
    if (nCanon && !aCanon && !(qS && aS)) return true;
  }
  return false;
}

// Records of the special forms (numbers and the like) spanning a whole
// spelling that no dictionary form of exactly that spelling answers.
void AjouteFormesSpeciales(const RechercheDicoGrimoireFrancaisPrive::Structure& structure,
                           const std::vector<kdt::ChaineN>& spellings, std::uint64_t max, ListeFormesDico& resultats) {
  for (const kdt::ChaineN& q : spellings) {
    const bool repondue = std::any_of(resultats.begin(), resultats.end(), [&](const auto& r) {
      const InfoFormeDicoFrancais* f = FormeFrancaiseDe(r.get());
      return f && f->Forme == q && !f->ContientFlexion(72) && !f->ContientFlexion(74) && !f->ContientFlexion(73);
    });
    if (repondue) continue;
    std::unique_ptr<DetecteurFormesSpeciales> detecteur(structure.CreeDetecteurFormesSpeciales(q, {0, q.Longueur()}));
    const auto* formes = detecteur ? detecteur->DonneFormes() : nullptr;
    if (!formes) continue;
    for (const auto& occurrence : *formes) {
      if (occurrence.Longueur != q.Longueur()) continue;
      auto f = structure.CreeInfoFormeSpeciale(q, occurrence);
      if (!FormeFrancaiseDe(f.get())) continue;
      resultats.push_back(std::move(f));
      if (resultats.size() >= max) break;
    }
  }
}

// Whether VarianteLigatures gives another spelling than q: q holds a
// ligature, or an «oe» or «ae» (whatever the case). Most texts hold none, and
// are then not copied.
bool AVarianteLigatures(const kdt::ChaineN& q) {
  const std::u16string& t = q.U16();
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char16_t c = t[i];
    if (kdt::EstLigature(c) || (i + 1 < t.size() && kdt::EstPaireLigature(c, t[i + 1]))) return true;
  }
  return false;
}

// The spelling with «oe» and «ae» joined into «œ» and «æ» (whatever the
// case), or, when it holds ligatures, with them written out; written into
// `r`, sized first for the longest (a ligature writes out to three
// characters), so that a kept buffer serves it whatever the text.
const kdt::ChaineN& VarianteLigatures(const kdt::ChaineN& q, kdt::TexteEmprunte& r) {
  kdt::AjusteTexte(*r, 3 * q.Longueur());
  *r = q;
  if (!(r->Deligature() == q)) return *r;
  const std::u16string& t = q.U16();
  std::u16string& e = r->Tampon();
  e.clear();
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char16_t c = t[i];
    if (i + 1 < t.size() && kdt::EstPaireLigature(c, t[i + 1])) {
      const bool majuscule = kdt::UniCaractere::EstMajuscule(c);
      e.push_back(kdt::UniCaractere::Minuscule(c) == u'o' ? (majuscule ? u'Œ' : u'œ') : (majuscule ? u'Æ' : u'æ'));
      ++i;
    } else {
      e.push_back(c);
    }
  }
  return *r;
}

// The key of an answer by word and spelling: the word, then the spelling
// (a view of the record's own, which the list keeps) with, for another
// record of the same word and spelling, its first inflection number written
// after it; ordered as that text would be, without writing it.
struct CleForme {
  std::uint32_t mot = 0;
  std::u16string_view forme;
  int flexion = -1;  // none

  bool operator<(const CleForme& autre) const {
    if (mot != autre.mot) return mot < autre.mot;
    char16_t chiffres[4], chiffresAutre[4];
    const std::size_t n = Chiffres(chiffres), nAutre = autre.Chiffres(chiffresAutre);
    const std::size_t longueur = forme.size() + n, longueurAutre = autre.forme.size() + nAutre;
    for (std::size_t i = 0; i < longueur && i < longueurAutre; ++i) {
      const char16_t a = i < forme.size() ? forme[i] : chiffres[i - forme.size()];
      const char16_t b = i < autre.forme.size() ? autre.forme[i] : chiffresAutre[i - autre.forme.size()];
      if (a != b) return a < b;
    }
    return longueur < longueurAutre;
  }

 private:
  // The inflection number's digits, into `c`; their count.
  std::size_t Chiffres(char16_t (&c)[4]) const {
    if (flexion < 0) return 0;
    std::size_t n = 0;
    for (int d = flexion >= 100 ? 100 : flexion >= 10 ? 10 : 1; d > 0; d /= 10)
      c[n++] = static_cast<char16_t>(u'0' + flexion / d % 10);
    return n;
  }
};

// Files `f` under `cle` in the list `liste` sorted by key, unless the key is
// there; the place of the key and whether `f` was filed.
template <typename Cle>
std::pair<typename std::vector<std::pair<Cle, InfoFormeFR>>::iterator, bool> Classe(
    std::vector<std::pair<Cle, InfoFormeFR>>& liste, Cle cle, const InfoFormeFR& f) {
  auto it = std::lower_bound(liste.begin(), liste.end(), cle, [](const auto& e, const Cle& c) { return e.first < c; });
  if (it != liste.end() && !(cle < it->first)) return {it, false};
  return {liste.insert(it, {std::move(cle), f}), true};
}

// The leading words of a text, cut before each blank or hyphen, longest first.
std::vector<kdt::ChaineN> DebutsDeTexte(const kdt::ChaineN& q) {
  std::vector<kdt::ChaineN> debuts;
  for (std::size_t i = q.Longueur(); i-- > 1;)
    if ((kdt::UniCaractere::EstBlanc(q[i]) || q[i] == u'-') && !kdt::UniCaractere::EstBlanc(q[i - 1]) &&
        q[i - 1] != u'-')
      debuts.push_back(q.SousChaine(0, i));
  return debuts;
}

}  // namespace

namespace {

// PeutTrouverFormes of a whole spelling or (with `commencant`) of the
// spellings beginning with `forme`. A spelling's ligature variant begins
// with its beginning's unless an «oe» or «ae» straddles the cut: a beginning
// ending on «o» or «a» answers yes.
bool PeutTrouver(const RechercheDicoGrimoireFrancaisPrive* prive, const kdt::ChaineN& forme,
                 const OptionsRechercheDico& options, bool commencant) {
  if (!prive) return false;
  const std::uint64_t langues = options.Valeur(BitsLanguesActives);
  if (langues != 0 && !(langues & 2)) return false;
  if (options.Active(AnalyseLexicale) || options.Active(AvecRecuperation) || options.Active(MotEntier) ||
      options.Active(RechercheParPrefixe) || !options.Active(NePasInclureFormesSpeciales))
    return true;
  // The exact look-up below finds a form only where the automaton has an item.
  const kdt::AutomateAcycliqueMin& automate = prive->DonneStructure().AutomateFormes();
  const kdt::AutomateAcycliqueMin::OptionRecherche optionsAutomate = OptionsAutomatePlus(options);
  const auto trouve = [&](std::u16string_view v) {
    return commencant ? automate.AFormeCommencant(v, optionsAutomate) : automate.AFormePour(v, optionsAutomate);
  };
  // One walk: with case or accent tolerance, the folding walk takes the
  // typed characters among the others.
  if (trouve(forme.Vue())) return true;
  if (!options.Active(MalgrayLigature)) return false;
  const char16_t fin = forme.EstVide() ? u'\0' : kdt::UniCaractere::Minuscule(forme.U16().back());
  if (commencant && (fin == u'o' || fin == u'a')) return true;
  if (!AVarianteLigatures(forme)) return false;
  kdt::TexteEmprunte variante;
  const kdt::ChaineN& autre = VarianteLigatures(forme, variante);
  return autre != forme && trouve(autre.Vue());
}

}  // namespace

bool RechercheDicoGrimoireFrancais::PeutTrouverFormes(const kdt::ChaineN& forme,
                                                      const OptionsRechercheDico& options) const {
  return PeutTrouver(prive_.get(), forme, options, false);
}

bool RechercheDicoGrimoireFrancais::PeutTrouverFormesCommencant(const kdt::ChaineN& debut,
                                                                const OptionsRechercheDico& options) const {
  return PeutTrouver(prive_.get(), debut, options, true);
}

void RechercheDicoGrimoireFrancais::DonneMotsAvecListe(const std::vector<kdt::ChaineN>& spellings,
                                                       const OptionsRechercheDico& options, ListeFormesDico& resultats,
                                                       DelegueInterruptionRecherche*) const {
  resultats.clear();
  if (!prive_) return;
  const std::uint64_t langues = options.Valeur(BitsLanguesActives);
  if (langues != 0 && !(langues & 2)) return;
  const auto& structure = prive_->DonneStructure();

  // The sentence-mode walk is exact: a tolerant search takes the list search.
  // It answers the thread's kept records with their occurrence
  // (Structure::DonneFormesPourNo): the caller copies one before changing it.
  if (options.Active(AnalyseLexicale) && !options.Active(AvecRecuperation)) {
    if (spellings.empty()) kdt::exceptions::LanceIndexHorsBorne(0, 0);
    kdt::ListePretee<std::shared_ptr<InfoFormeDico>> listeFormes;
    ListeFormesDico& formes = *listeFormes;
    lex::AnalyseLexicale(structure.DonneContextePerso(), this, structure, spellings[0], options, 1, formes);
    const bool censure = options.Active(AvecCensure);
    // The walk's list is the thread's, emptied on its return: its records
    // are moved, not shared once more.
    for (auto& f : formes)
      if (const InfoFormeDicoFrancais* fr = FormeFrancaiseDe(f.get());
          fr && !(censure && fr->InfoMot && fr->EstInfoMotBit(6)))
        resultats.push_back(std::move(f));
    return;
  }

  const int typeDico = TypeDicoSelonOptionsRechercheDico(options, 2);
  kdt::AutomateAcycliqueMin::OptionRecherche optionsAutomate = OptionsAutomatePlus(options);
  std::uint64_t max = options.Valeur(MaxMotsATrouver);
  if (max == 0) max = 20;
  kdt::RecuperationForme recuperation = options.Active(AvecRecuperation) ? structure.DonneRecuperationForme() : nullptr;
  if (recuperation == &RecuperationFormeFR) OptionsRecuperationFR(optionsAutomate);
  const bool plusieurs = options.Active(InclurePlusieursFormesParMot);
  const bool sansRecasse = options.Active(NePasDeMinusculiseSelonVedette);
  const bool aLaFrappe = options.Active(RechercheALaFrappe);
  // The answers by word, or by word and spelling, sorted by key (lists the
  // thread lends: a warm search allocates none).
  kdt::ListePretee<std::pair<std::uint32_t, InfoFormeFR>> listeParMot;
  kdt::ListePretee<std::pair<CleForme, InfoFormeFR>> listeParForme;
  auto& parMot = *listeParMot;
  auto& parForme = *listeParForme;
  auto nbClefs = [&] { return plusieurs ? parForme.size() : parMot.size(); };
  // The records of one item, in one list reused from item to item.
  kdt::ListePretee<InfoFormeFR> listeR;
  std::vector<InfoFormeFR>& r = *listeR;

  // Files the forms of one spelling until the table is full (then false); a
  // leading part of the text gives its exact forms its own end.
  auto cherche = [&](const kdt::ChaineN& q, bool partie) {
    if (recuperation) {
      std::uint64_t m = options.Valeur(MaxErreurRecuperation) & 0xFF;
      optionsAutomate.MaxErreurs = m ? static_cast<std::uint8_t>(m) : lex::NombreErreurMaxSelonChaine(q.Longueur(), 1);
    }
    const std::uint8_t casse = CodeCasseChaine(q);
    Formes items;
    if (options.Active(MotEntier)) {
      ChercheMotsEntiers(items, q, optionsAutomate, recuperation, structure.AutomateMotsEntiers(),
                         structure.PetitsMots(), structure, 0);
      auto espace = q.Trouve(kdt::ChaineN(" "));
      std::size_t nbJetons = 1;
      for (char16_t c : q.U16()) nbJetons += c == u' ';
      if (items.empty() && recuperation && typeDico == 1 && nbJetons >= 3 && espace >= 0)
        ChercheMotsEntiers(items, q.SousChaine(static_cast<std::size_t>(espace) + 1), optionsAutomate, recuperation,
                           structure.AutomateMotsEntiers(), structure.PetitsMots(), structure, nbJetons - 1);
    } else {
      structure.AutomateFormes().FormesPour(q.Vue(), items, optionsAutomate, recuperation);
    }
    std::sort(items.begin(), items.end(), OrdreMotsEntiers);

    for (const auto& item : items) {
      r.clear();
      structure.DonneInfosFormeCompletes(item.NoForme, r, item.Forme);
      for (auto& f : r) {
        if (!f->EstRetenuParFiltre(structure.DonneContextePerso(), typeDico, options, q)) continue;
        // A correction into a form of an inverted «je» needs the «je» the
        // search does not see.
        if (item.NbErreurs != 0 && EstSeulementDevantJeInverse(*f)) continue;
        if (!sansRecasse && casse != 4) {
          const std::uint32_t bit = 1u << 24;
          const std::uint32_t info = f->InfoMot->Info;
          MetsInfoMot(*f, DeMinusculiseSelonCode(f->Forme, casse) ? info | bit : info & ~bit);
        }
        const kdt::ChaineN& s = f->Forme;
        f->Cout = item.NbErreurs;
        auto marque = [&](std::uint32_t bit, int mode) {
          if (item.NbErreurs != 0 && ChainesEgales(s, q, mode))
            f->Info |= bit;
          else
            f->Info &= ~bit;
        };
        marque(0x4000, 4);
        marque(0x8000, 6);
        f->Fin = item.Fin == 0 && partie ? static_cast<std::uint16_t>(q.Longueur()) : item.Fin;
        if (item.Affixe) {
          f->IndicateurB = 1;
          f->Info |= 0x80;
          MetsInfoMot(*f, f->InfoMot->Info | 1);
        }
        const std::uint32_t mot = f->DonneNoMotRepresentant();
        if (plusieurs) {
          if (!Classe(parForme, CleForme{mot, s.Vue()}, f).second && f->NbFlexions() > 0)
            Classe(parForme, CleForme{mot, s.Vue(), f->NosFlexions[0].NoFlexion}, f);
        } else {
          auto [it, nouveau] = Classe(parMot, mot, f);
          if (!nouveau && Remplace(*it->second, *f, q, aLaFrappe)) it->second = f;
        }
        if (nbClefs() >= max) return false;
      }
    }
    return true;
  };

  const bool ligatures = options.Active(MalgrayLigature);
  for (const kdt::ChaineN& q : spellings) {
    cherche(q, false);
    if (!ligatures || !AVarianteLigatures(q)) continue;
    kdt::TexteEmprunte variante;
    const kdt::ChaineN& autre = VarianteLigatures(q, variante);
    if (!(autre == q)) cherche(autre, false);
  }
  if (options.Active(RechercheParPrefixe) &&
      (nbClefs() == 0 || options.Active(RechercheParPrefixeMemeSiJetonEntierTrouvay))) {
    for (const kdt::ChaineN& q : spellings)
      for (const kdt::ChaineN& debut : DebutsDeTexte(q)) {
        const std::size_t avant = nbClefs();
        if (!cherche(debut, true) || nbClefs() > avant) break;
      }
  }
  // Answers of one cost come by the kind of their edit, then by word.
  kdt::ListePretee<std::pair<int, InfoFormeFR>> listeOrdre;
  std::vector<std::pair<int, InfoFormeFR>>& ordre = *listeOrdre;
  ordre.reserve(nbClefs());
  static const kdt::ChaineN kRienTape;
  const kdt::ChaineN& tape = spellings.empty() ? kRienTape : spellings.front();
  TexteReplie tapeReplie;  // folded at the first answer with errors
  bool tapeRepliee = false;
  auto range = [&](const InfoFormeFR& f) {
    if (f->Cout != 0 && !tapeRepliee) {
      tapeReplie.Mets(tape);
      tapeRepliee = true;
    }
    ordre.emplace_back(f->Cout == 0 ? 0 : CoutEdition(tapeReplie, TexteReplie(f->Forme)), f);
  };
  if (plusieurs)
    for (auto& [clef, f] : parForme) range(f);
  else
    for (auto& [clef, f] : parMot) range(f);
  kdt::TrieStable(ordre.begin(), ordre.end(), [](const auto& a, const auto& b) {
    if (a.second->Cout != b.second->Cout) return a.second->Cout < b.second->Cout;
    return a.first < b.first;
  });
  ListeResultatsDico liste(resultats);
  for (auto& [cout, f] : ordre) liste.AjouteForme(f);
  if (!options.Active(NePasInclureFormesSpeciales)) AjouteFormesSpeciales(structure, spellings, max, resultats);
}

}  // namespace rdico
