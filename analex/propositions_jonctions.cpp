// Joining and splitting proposals at a start position of the look-up pass.
#include "analex/propositions_jonctions.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "analex/analex.h"
#include "analex/detections_lexicales.h"
#include "analex/elisions.h"
#include "analex/operations_analex.h"
#include "analex/predicats_lectures.h"
#include "analex/propositions_position.h"
#include "analex/tranches_texte.h"
#include "constantes/ensembles_categories.h"
#include "constantes/table_mots_fixes.h"
#include "dico/formes/categories_formes.h"
#include "kdt/listes_pretees.h"
#include "kdt/textes_gardes.h"
#include "mots/devine_verbe.h"
#include "mots/listes_de_lemmes.h"
#include "mots/mot.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_emojis_formes_relais.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_petites_classes.h"
#include "mots/predicats_verbes_particuliers.h"
#include "verbule/formes_speciales_caracteres.h"
#include "verbule/phrase.h"
#include "verbule/recherche_dico.h"

namespace {

using kdt::ChaineN;
namespace UC = kdt::UniCaractere;

// A reading of the text itself as the dictionary writes it, still in play:
// what a proposal of this file may take over the typed words.
bool EstLectureDuTexte(const Mot* r, const ChaineN& texte) {
  return rdico::ChainesEgales(r->DonneChaine(), texte, 4) && r->EstNonElimine() && !r->EstHorsPhrase();
}

// The first reading of the start list that is active, not doubtful, not
// held for recovery and passes the test.
Mot* LectureBonneA(const Analex& a, int i, bool (*test)(Mot*)) {
  for (Mot* m : a.LecturesParDebut(i))
    if (EstLectureActive(a, m, true) && test(m)) return m;
  return nullptr;
}

// Another active reading ending at the reading's end and starting up to ten
// positions before its start (driver states above 4).
bool AVarianteMemeFin(const Analex& a, const Mot* x) {
  if (a.Etat() <= 4) return false;
  for (int d = std::max(x->DonneDebut() - 10, a.DonneDebutSegment()); d <= x->DonneDebut(); ++d)
    for (Mot* m : a.LecturesParDebut(d))
      if (m != x && m->DonneFin() == x->DonneFin() && m->EstNonElimine()) return true;
  return false;
}

bool SeulementLettres(const ChaineN& t) {
  if (t.EstVide()) return false;
  for (char16_t c : t.U16())
    if (!UC::EstLettre(c)) return false;
  return true;
}

bool EstPluriel(std::u16string_view t) {
  if (t.empty()) return false;
  const char16_t c = UC::Minuscule(t.back());
  return c == u's' || c == u'x';
}

bool ToutEnMinuscules(const ChaineN& t) {
  for (char16_t c : t.U16())
    if (UC::EstMajuscule(c)) return false;
  return true;
}

// Token i's text, written in `dans`.
void EcritTexteJeton(const Analex& a, int i, ChaineN& dans) {
  CopieDans(dans, TrancheDe(a.DonneTexteSegment(), static_cast<std::size_t>(a.DonneDebutJetonDansTexte(i)),
                            static_cast<std::size_t>(a.DonneLgJeton(i))));
}

// The beginnings of compounds asked (the first runs, blanks as they are
// typed) and whether a form begins so, kept per thread under the look-up key
// they were read with (Analex::CleMotsSeuls): an opening run comes back often
// («de», «à la»). An open-addressing table whose cells are made once and
// emptied when three quarters are taken: keeping a beginning allocates
// nothing.
class DebutsComposes {
 public:
  // Longer beginnings are asked every time.
  static constexpr std::size_t kLgMax = 29;

  // Empties the cells when the look-up key is another.
  void Valide(std::pair<std::uint64_t, std::uint64_t> cle) {
    if (cle == cle_ && !cases_.empty()) return;
    Vide();
    cle_ = cle;
  }
  // The kept answer about `debut`, or null.
  const bool* Trouve(std::u16string_view debut) const {
    const Case& c = cases_[CaseDe(debut)];
    return c.lg != 0 ? &c.oui : nullptr;
  }
  void Garde(std::u16string_view debut, bool oui) {
    if (debut.empty() || debut.size() > kLgMax) return;
    if (prises_ >= kCases / 4 * 3) Vide();
    Case& c = cases_[CaseDe(debut)];
    if (c.lg == 0) ++prises_;
    c.lg = static_cast<std::uint8_t>(debut.size());
    c.oui = oui;
    std::copy(debut.begin(), debut.end(), c.texte.begin());
  }

 private:
  static constexpr std::size_t kCases = 8192;  // a power of two
  struct Case {
    std::uint8_t lg = 0;  // 0: free
    bool oui = false;
    std::array<char16_t, kLgMax> texte{};
  };
  void Vide() {
    cases_.assign(kCases, Case{});
    prises_ = 0;
  }
  // The cell holding `debut`, else the free cell where it would go.
  std::size_t CaseDe(std::u16string_view debut) const {
    std::size_t i = std::hash<std::u16string_view>{}(debut) & (kCases - 1);
    while (cases_[i].lg != 0 && std::u16string_view(cases_[i].texte.data(), cases_[i].lg) != debut)
      i = (i + 1) & (kCases - 1);
    return i;
  }
  std::pair<std::uint64_t, std::uint64_t> cle_{0, 0};
  std::vector<Case> cases_;
  std::size_t prises_ = 0;
};

}  // namespace

bool DonneDeuxPartiesMotCompose(ChaineN& premier, ChaineN& second, std::u16string_view texte, std::size_t limite,
                                bool* separeParBlanc, bool blancs) {
  std::u16string_view a, b;
  if (!DonneDeuxPartiesMotCompose(a, b, texte, limite, separeParBlanc, blancs)) return false;
  CopieDans(premier, a);
  CopieDans(second, b);
  return true;
}

bool DonneDeuxPartiesMotCompose(std::u16string_view& premier, std::u16string_view& second, std::u16string_view texte,
                                std::size_t limite, bool* separeParBlanc, bool blancs, std::size_t lettres) {
  texte = texte.substr(0, std::min(texte.size(), limite));
  std::size_t i = std::min(lettres, texte.size());
  while (i < texte.size() && UC::EstLettre(texte[i])) ++i;
  if (i == 0 || i + 1 >= texte.size()) return false;
  const bool blanc = UC::EstBlanc(texte[i]);
  if (!(blanc ? blancs : ::EstTiretOuTDU(texte[i]))) return false;
  std::size_t j = i + 1;
  while (j < texte.size() && UC::EstLettre(texte[j])) ++j;
  if (j == i + 1) return false;
  premier = texte.substr(0, i);
  second = texte.substr(i + 1, j - i - 1);
  if (separeParBlanc) *separeParBlanc = blanc;
  return true;
}

// Straight and typographic double quotes, the grave and acute accents and
// the opening single quote, typed for the apostrophe.
static constexpr std::u16string_view kSignesPourApostrophe = u"\"`\u00B4\u2018\u201C\u201D";

bool DonneDeuxPartiesMotSeparesApostropheOuGuillemet(ChaineN& premier, ChaineN& second, std::u16string_view texte,
                                                     std::size_t limite, std::size_t& l1, std::size_t& l2) {
  texte = texte.substr(0, std::min(texte.size(), limite));
  std::size_t i = 0;
  while (i < texte.size() && UC::EstLettre(texte[i])) ++i;
  if (i == 0 || i + 1 >= texte.size()) return false;
  if (kSignesPourApostrophe.find(texte[i]) == std::u16string_view::npos) return false;
  std::size_t j = i + 1;
  while (j < texte.size() && UC::EstLettre(texte[j])) ++j;
  if (j == i + 1) return false;
  premier = ChaineN(texte.data(), i);
  second = ChaineN(texte.data() + i + 1, j - i - 1);
  l1 = i + 1;
  l2 = j - i - 1;
  return true;
}

// ---- A lone letter for a short word ----------------------------------------------------------------

void ProposeMotCourtTronque(Analex& a, int p) {
  if (!EstEnModePhrase(a) || a.DonneLgJeton(p) != 1 || a.DonnePhrase()->DonneNbBlancsOrig(p) != 1) return;
  // A lone letter: not glued to a sign before it («ln -s cible»).
  const int avant = a.DonneDernierJetonNonVide(p);
  if (avant >= a.DonneDebutSegment() && a.DonnePhrase()->DonneNbBlancsOrig(avant) == 0) return;
  const int i = a.DonneJetonSuivantNonVide(p);
  if (i >= a.DonneFinSegment()) return;
  const char16_t c = a.DonneCarDebutJeton(i);
  if (!UC::EstLettre(c) || ClassesCar::EstVoyelle(c) || UC::Minuscule(c) == u'h') return;
  NoMotFixe n = static_cast<NoMotFixe>(0);
  Mot* nom = nullptr;
  switch (a.DonneCarDebutJeton(p)) {
    case u's': {
      const int q = a.DonneDernierJetonNonVide(p);
      if (p > a.DonneDebutSegment() && q >= 0 && a.DonneLgJeton(q) == 1 && UC::EstApostrophe(a.DonneCarDebutJeton(q)))
        return;
      if (LectureBonneA(a, i, EstVerbe)) n = MotFixeSe;
      break;
    }
    case u'd':
      if (LectureBonneA(a, i, EstCategDeterminant53))
        n = MotFixeDePrep;
      else if (LectureBonneA(a, i, EstCategNom45))
        n = MotFixeDuDet;
      break;
    case u'l':
      if ((nom = LectureBonneA(a, i, EstCategNom45))) n = MotFixeLeDet;
      break;
    default:
      break;
  }
  if (n == static_cast<NoMotFixe>(0)) return;
  Mot* m = a.DonneCopieMotFixe(n);
  if (!m) return;
  m->RemplaceChaines(p, i);
  if (nom) m->MetsGenre(nom->DonneGenre());
  DeposeProposition(a, m, kOrthoGeneral);
}

// ---- «self-» compounds -----------------------------------------------------------------------------

void ProposeComposeSelf(Analex& a, int debut) {
  if (!EstEnModePhrase(a)) return;
  Mot* self = nullptr;
  for (Mot* m : a.LecturesParDebut(debut))
    if (m->EstMotFixe(MotFixeSelf) && m->EstNonElimine() && !m->EstDouteux()) {
      self = m;
      break;
    }
  if (!self) return;
  if (a.TrouveMotAPosition(self->DonneFin(), EstLectureOrdinaire, false, false)) return;
  const int i = a.DonneJetonSuivantNonVide(debut);
  if (i >= a.DonneFinSegment() || !::EstTiretOuTDU(a.DonneCarDebutJeton(i))) return;
  const int c = a.DonneJetonSuivantNonVide(i);
  if (c >= a.DonneFinSegment()) return;
  const int fin = std::min(a.DonneJetonSuivantNonVide(c), a.DonneFinSegment());
  const std::size_t o = static_cast<std::size_t>(a.DonneDebutJetonDansTexte(debut));
  const std::size_t n = static_cast<std::size_t>(a.DonneLgJeton(debut) + a.DonneLgJeton(i) + a.DonneLgJeton(c));
  const ChaineN t = a.DonneTexteTravail().SousChaine(o, n);
  const ChaineN tape = a.DonneTexteSegment().SousChaine(o, n);
  if (t.TerminePar(ChaineN("ly"))) {
    a.CreeLecturePresumee(tape, debut, fin, 35, 102, true, nullptr, true, true);
    return;
  }
  a.CreeLecturePresumee(tape, debut, fin, 45, 102, true, nullptr, true, true);
  a.CreeLecturePresumee(tape, debut, fin, 51, 102, true, nullptr, true, true);
  std::array<FlexionDevinee, kNbTerminaisonsVerbales> candidats;
  std::int32_t nb = 0;
  if (TrouveInfinitifPremierGroupe(t, candidats, nb, false, false) && nb > 0)
    a.CreeLecturesVerbesPresumees(tape, debut, fin, candidats.data(), nb, true, true);
}

// ---- Plural mark of a compound -------------------------------------------------------------------

void VerifiePlurielComposes(Analex& a, const TexteDePosition& ici) {
  // Two parts want a blank or a hyphen right after the first run of letters.
  if (!ici.modePhrase || ici.lettres == 0 || !(UC::EstBlanc(ici.apresLettres) || ::EstTiretOuTDU(ici.apresLettres)))
    return;
  const int p = ici.position;
  std::u16string_view v1, v2;
  bool blanc = false;
  if (!DonneDeuxPartiesMotCompose(v1, v2, ici.JusquAFinSegment(), ici.limite, &blanc, true, ici.lettres)) return;
  // Most word pairs stop here: the parts are copied only beyond.
  const bool pl1 = EstPluriel(v1), pl2 = EstPluriel(v2);
  if (!pl1 && !pl2) return;
  if (!pl1 && blanc) return;
  if (pl1 && blanc && !a.TrouveLectureAPosition(p, EstCategorieNominaleOuAssimileePluriel, true) &&
      !a.TrouveLectureAPosition(a.DonneJetonSuivantNonVide(p), EstCategorieNominaleOuAssimileePluriel, true))
    return;
  // The lengths the tests below ask for, known before any copy: «quelques-un»
  // alone may have a short second part.
  // Departure: «eux», a plural first part of three letters, still takes the
  // plural of the last part («eux-même» → «eux-mêmes»).
  const bool eux = pl1 && !pl2 && !blanc && v1.size() == 3 && (v1 == u"eux" || v1 == u"Eux" || v1 == u"EUX");
  if (v1.size() < 3 || (pl1 && v1.size() <= 3 && !eux) ||
      (v2.size() < 3 && (v1.size() != 8 || pl2 || v2.size() < 2)))
    return;
  // The parts and the compound on this thread's kept buffers.
  kdt::TexteEmprunte e1, e2, ec;
  ChaineN &p1 = *e1, &p2 = *e2, &c = *ec;
  CopieDans(p1, v1);
  CopieDans(p2, v2);
  static const ChaineN kQuelques("quelques"), kUn("un");
  const bool quelquesUn = rdico::ChainesEgales(p1, kQuelques, 4) && !pl2 && p2.Longueur() >= 2 &&
                          rdico::ChainesEgales(p2.SousChaine(0, 2), kUn, 4) && p2.Longueur() <= 3;
  if (p2.Longueur() < 3 && !quelquesUn) return;
  // The compound is written in place: one buffer, no temporaries.
  kdt::AjusteTexte(c, p1.Longueur() + p2.Longueur() + 2);
  std::u16string compose = c.Libere();
  compose.clear();
  if (pl1) {
    compose.append(quelquesUn ? p1.Vue() : p1.Vue().substr(0, p1.Longueur() - 1)).append(1, u'-').append(p2.Vue());
    if (quelquesUn || !pl2) compose.push_back(u's');
  } else {
    compose.append(p1.Vue()).append(u"s-").append(p2.Vue());
  }
  c = ChaineN(std::move(compose));
  const int fin = a.DonnePositionJetonPourTexte(p, static_cast<int>(p1.Longueur() + 1 + p2.Longueur()));
  kdt::ListePretee<Mot*> liste;  // lent: kept with its storage
  ListeMots& l = *liste;
  // Most compounds tried are no word: the dictionary's walk tells them
  // before any reading is built.
  auto cherche = [&](const ChaineN& t) {
    if (a.PeutTrouverMotsSeuls(t)) a.CreeMotsPourChaine(l, t, false, false, false, true, 9, false, 0);
  };
  cherche(c);
  // An invariable compound for two plural words: not when they were typed
  // apart after a determiner, a noun and its adjective («les feuilles
  // mortes»; «des chaussures feuilles mortes» keeps it).
  if (l.empty() && pl1 && pl2 && !(blanc && a.TrouveMotFinissantAPositionSimple(p, EstCategDeterminant53, false, false))) {
    c.EnleveFin(1);
    cherche(c);
  }
  bool troisieme = false;
  // Two words apart keep their own numbers: «sous forme» is no «sous-formes».
  if (l.empty() && pl1 && !pl2 && !blanc) {
    c.EnleveFin(c.Longueur()).AjouteFin(p1).AjouteFin(u'-').AjouteFin(p2).AjouteFin(u's');
    cherche(c);
    if (l.empty()) return;
    troisieme = true;
  }
  const char* detection = troisieme ? "Pluriel_MotCompose_DernierMotAvecS"
                          : pl1     ? "Pluriel_MotCompose_PremierMotSansS"
                                    : "Pluriel_MotCompose_PremierMotAvecS";
  // The readings kept, deposed once all are chosen: the variant test must
  // not see the proposals of this pass.
  std::vector<std::pair<Mot*, const char*>> gardees;
  auto garde = [&](const ChaineN& forme, const char* type) {
    for (Mot*& r : l) {
      if (!EstLectureDuTexte(r, forme) || r->ATrait(1380) || r->ATrait(1103)) continue;
      if (blanc) r->MetsTraitLexical55(true);
      r->RemplaceChaines(p, fin);
      if (AVarianteMemeFin(a, r)) continue;
      gardees.emplace_back(r, type);
      r = nullptr;
    }
    std::erase(l, nullptr);
    SupprimeLectures(l);
  };
  garde(c, detection);
  // A plural first part before a singular second one may be a slip on a
  // singular compound («ma grands-mère»): its singular is proposed too, as a
  // spelling fix, and the tree takes the number its neighbours agree with.
  if (pl1 && !pl2 && !quelquesUn && !blanc) {
    kdt::TexteEmprunte es;
    ChaineN& singulier = *es;
    kdt::AjusteTexte(singulier, p1.Longueur() + p2.Longueur());
    std::u16string s = singulier.Libere();
    s.clear();
    s.append(p1.Vue().substr(0, p1.Longueur() - 1)).append(1, u'-').append(p2.Vue());
    singulier = ChaineN(std::move(s));
    cherche(singulier);
    garde(singulier, kOrthoGeneral);
  }
  for (auto [m, type] : gardees) DeposeProposition(a, m, type);
}

// ---- Compound typed with blanks --------------------------------------------------------------------

void ProposeComposeSepareParBlancs(Analex& a, const TexteDePosition& ici) {
  // A second run wants a blank (or an apostrophe inside the first) right after the first letters.
  if (!ici.modePhrase || ici.lettres == 0 || !(ici.apresLettres == u' ' || UC::EstApostrophe(ici.apresLettres)))
    return;
  const int p = ici.position;
  // A run opens on a letter.
  if (ici.suite.empty() || !UC::EstLettre(ici.suite[0])) return;
  // Not a piece of a longer word or compound («Jean-Pierre Dupont»): the
  // typed character before the run tells it (a contraction's blank, «du
  // chou fleur», is on its empty second token).
  const int avant = a.DonneDernierJetonNonVide(p);
  if (avant >= a.DonneDebutSegment()) {
    const int o = a.DonneDebutJetonDansTexte(p);
    const std::u16string_view segment = a.DonneTexteSegment().Vue();
    const char16_t c = o > 0 && static_cast<std::size_t>(o) <= segment.size() ? segment[static_cast<std::size_t>(o - 1)] : u' ';
    if (UC::EstLettre(c) || ::EstTiretOuTDU(c)) return;
  }
  const std::u16string_view t = ici.JusquAFinSegment();
  // Up to three runs of letters, each after one blank; `fins` holds their
  // ends. An apostrophe between letters stays in its run («c'est»).
  std::array<std::size_t, 3> fins{};
  bool apostrophe = false;
  int n = 0;
  // The first run's letters are known: only a letter beyond ASCII among them is looked at.
  for (std::size_t j = 0; j < ici.lettres; ++j)
    if (t[j] >= 0x80) apostrophe |= UC::EstApostrophe(t[j]);
  std::size_t i = ici.lettres;
  while (n < 3) {
    const std::size_t debut = n == 0 ? 0 : i;
    for (; i < t.size(); ++i) {
      const char16_t x = t[i];
      // Only a letter beyond ASCII may be an apostrophe too.
      if (UC::EstLettre(x)) {
        if (x >= 0x80) apostrophe |= UC::EstApostrophe(x);
      } else if (UC::EstApostrophe(x) && i > debut && i + 1 < t.size() && UC::EstLettre(t[i + 1])) {
        apostrophe = true;
      } else {
        break;
      }
    }
    if (i == debut) break;
    fins[static_cast<std::size_t>(n++)] = i;
    if (i + 1 >= t.size() || t[i] != u' ' || !UC::EstLettre(t[i + 1])) break;
    ++i;
  }
  if (n < 2) return;
  // A run glued to a hyphen or an apostrophe after it is a piece of another word.
  auto colle = [&](int k) {
    const std::size_t f = fins[static_cast<std::size_t>(k - 1)];
    return f < t.size() && (::EstTiretOuTDU(t[f]) || UC::EstApostrophe(t[f]));
  };
  const std::size_t l1 = fins[0], l2 = fins[1] - fins[0] - 1;
  // A capital on the second part only is a name after a word («Il Paris»).
  const bool casse = !UC::EstMajuscule(t[fins[0] + 1]) || UC::EstMajuscule(t[0]);
  // Heuristic of ours: an elided first part only starts a compound of three
  // with a one-letter middle («c'est à dire»); two-part compounds want two
  // letters a part. Most word pairs stop here, before any copy or look-up.
  const bool deux = casse && !apostrophe && l1 >= 2 && l2 >= 2 && !colle(2);
  const bool trois = casse && n == 3 && !colle(3) && fins[2] - fins[1] - 1 >= 2 && (!apostrophe || l2 == 1) &&
                     (apostrophe || l2 >= 2 || l1 >= 2);
  if (!deux && !trois) return;
  // «est ce que»: the second of three parts is «ce».
  const bool ceAuMilieu = trois && l2 == 2 && (t[fins[0] + 1] == u'c' || t[fins[0] + 1] == u'C') &&
                          (t[fins[0] + 2] == u'e' || t[fins[0] + 2] == u'E');
  // One pass over the active readings at `p` (doubtful ones aside): whether
  // one is neither a determiner nor a pronoun, one opens a compound, one is a
  // verb.
  bool autreQuOutil = false, ouvreEnP = false, verbeEnP = false, etreEnP = false, queDesNomsEnP = true;
  for (Mot* m : a.LecturesParDebut(p)) {
    if (!EstLectureActive(a, m, true)) continue;
    const typCateg k = m->DonneCategorie();
    queDesNomsEnP = queDesNomsEnP && (k == 45 || k == 68);
    autreQuOutil |= !EstCategorieDeterminant(k) && !EstCategoriePronom(k);
    ouvreEnP |= (k >= 4 && k <= 8) || k == 17 || k == 35 || (k >= 154 && k <= 175);
    etreEnP = etreEnP || (ceAuMilieu && EstMotEtreV(m));
    verbeEnP = verbeEnP || (deux && EstVerbe(m));
  }
  // A determiner or a pronoun opens no compound but an elided one («c'est
  // à dire»): the readings tell it before any walk of the dictionary.
  if (!apostrophe && !autreQuOutil) return;
  // Heuristic of ours: a common noun compound wants a determiner before it
  // («l'après midi», «ma grand mère»); without one the words stand apart
  // («de chez moi», «avant midi»): «de» is rather a preposition there.
  auto determine = [&] {
    return avant >= a.DonneDebutSegment() && LectureBonneA(a, avant, [](Mot* m) {
             return EstCategorieDeterminant(m->DonneCategorie()) && !EstDeterminantDe(m);
           });
  };
  // Heuristic of ours: the compounds kept open on a grammatical word («au
  // dessus», «avant hier»), on «être» («est ce que»), an elision («c'est à
  // dire»), a capital («Sainte Hélène») or follow a determiner («l'après
  // midi»): other runs («réseau local») stop here, before any look-up.
  // Heuristic of ours: so does an attribute, the noun right after a copula
  // with no determiner («elle est devenue grand mère»), but one opened by a
  // preposition («il est sans papiers»).
  const auto attribut = [&] {
    return !ouvreEnP && avant >= a.DonneDebutSegment() && LectureBonneA(a, avant, EstCopule);
  };
  // Heuristic of ours: so does a word repeated around «à» («vis à vis»):
  // only the compounds that need no determiner pass the filter below then.
  const bool repete = trois && l2 == 1 && t[fins[0] + 1] == u'à' &&
                      t.substr(0, fins[0]) == t.substr(fins[1] + 1, fins[2] - fins[1] - 1);
  if (!apostrophe && !UC::EstMajuscule(t[0]) && !ouvreEnP && !etreEnP && !repete && !determine() && !attribut())
    return;
  // Heuristic of ours: two words one of which is a verb are a verb and its
  // neighbour rather («il peut être», «tout va bien»).
  const int second = a.DonneJetonSuivantNonVide(p);
  // After a determiner or a copula, only a noun compound is kept then («un
  // porte monnaie», «il est porte parole»), but before a word that also qualifies the first («le compte
  // rendu», «un aide soignant»).
  const bool verbeAutour = verbeEnP || (second < a.DonneFinSegment() && LectureBonneA(a, second, EstVerbe));
  const bool deuxRetenus =
      deux && (!verbeAutour || ((determine() || attribut()) && !LectureBonneA(a, second, [](Mot* m) {
                 const typCateg k = m->DonneCategorie();
                 return k == 51 || k == 205 || k == 208;
               })));
  if (!deuxRetenus && !trois) return;
  // Whether every active reading at token `i` is a determiner or a pronoun.
  auto queDesOutils = [&](int i) {
    for (Mot* m : a.LecturesParDebut(i))
      if (EstLectureActive(a, m, true) && !EstCategorieDeterminant(m->DonneCategorie()) &&
          !EstCategoriePronom(m->DonneCategorie()))
        return false;
    return true;
  };
  // Nor does a grammatical word close a two-word one («de la», «pour le»):
  // the second word's readings tell it before any look-up.
  const auto outilApres = [&] { return second >= a.DonneFinSegment() || queDesOutils(second); };
  const bool essaieDeux = deuxRetenus && !outilApres();
  if (!trois && !essaieDeux) return;
  kdt::TexteEmprunte ec;
  ChaineN& c = *ec;
  kdt::ListePretee<Mot*> liste;  // lent: kept with its storage
  ListeMots& l = *liste;
  kdt::ListePretee<Mot*> listeGardees;  // lent: kept with its storage
  ListeMots& gardees = *listeGardees;
  // Heuristic of ours: «petit» and «beau» apart are as often meant before the
  // noun of a compound («ma petite fille», «sa belle mère»): those compounds
  // are left to the words.
  static const std::array<ChaineN, 9> kAdjectifsAussiSepares{
      ChaineN("petit"), ChaineN("petite"), ChaineN("petits"), ChaineN("petites"), ChaineN("beau"),
      ChaineN("bel"),   ChaineN("belle"),  ChaineN("beaux"),  ChaineN("belles")};
  // The first part, on a kept buffer: a long word would not fit in place.
  kdt::TexteEmprunte ep;
  ChaineN& premierePartie = *ep;
  CopieDans(premierePartie, t.substr(0, fins[0]));
  // Heuristic of ours: a determiner of another gender or number than the
  // compound's goes with the first word alone («la porte monnaie à la main»).
  auto accordeAvecDeterminant = [&](const Mot* r) {
    if (avant < a.DonneDebutSegment()) return false;
    for (Mot* m : a.LecturesParDebut(avant))
      if (EstLectureActive(a, m, true) && EstCategorieDeterminant(m->DonneCategorie()) && !EstDeterminantDe(m) &&
          (m->DonneGenre() & r->DonneGenre()) != 0 && (m->DonneNombre() & r->DonneNombre()) != 0)
        return true;
    return false;
  };
  // Heuristic of ours: a first word that reads as a noun only, agrees with
  // the determiner before it and lists the second among the nouns it takes
  // apposed is a noun and its apposition («le mot clé», «un poisson chat»);
  // «du chou fleur», «les porte monnaie» are no such pairs.
  auto apposition = [&] {
    if (!queDesNomsEnP || second >= a.DonneFinSegment()) return false;
    for (Mot* m : a.LecturesParDebut(p)) {
      if (!EstLectureActive(a, m, true) || m->DonneCategorie() != 45 || !accordeAvecDeterminant(m)) continue;
      for (Mot* x : a.LecturesParDebut(second))
        if (EstLectureActive(a, x, true) && m->ATraitEtendu(x, 274)) return true;
    }
    return false;
  };
  // Heuristic of ours: only the compounds whose words apart are seldom meant:
  // prepositions, adverbs (the interrogative «est-ce que» too), conjunctions,
  // names and nouns; adjectives, verbs
  // and numerals apart are as often right («réseau sans fil», «vingt et un»
  // has its own check).
  auto retenue = [&](const Mot* r) {
    switch (r->DonneCategorie()) {
      case 45:
        if (std::any_of(kAdjectifsAussiSepares.begin(), kAdjectifsAussiSepares.end(),
                        [&](const ChaineN& x) { return rdico::ChainesEgales(premierePartie, x, 4); }))
          return false;
        if (determine() ? !accordeAvecDeterminant(r) : !attribut()) return false;
        break;
      case 155:
        // A conjunction opening the sentence: the words apart are its verb
        // («C'est à dire vrai…»).
        if (avant < a.DonneDebutSegment()) return false;
        break;
      case 4: case 14: case 18: case 35: case 68:
        break;
      default:
        return false;
    }
    return !EstDansListe(r, kListeComposesAussiSepares);
  };
  // The run of `k` parts with hyphens for its blanks, written in place; with
  // `dernierBlanc`, the last blank stays («est-ce que»).
  auto essaie = [&](int k, bool dernierBlanc) {
    const std::size_t longueur = fins[static_cast<std::size_t>(k - 1)];
    kdt::AjusteTexte(c, longueur);
    std::u16string s = c.Libere();
    s.assign(t.substr(0, longueur));
    for (int j = 0; j + 1 < k - (dernierBlanc ? 1 : 0); ++j) s[fins[static_cast<std::size_t>(j)]] = u'-';
    c = ChaineN(std::move(s));
    c.NormaliseApostrophe();
    // The kept answer: a text met again (the same words further on, or the
    // same text checked again) is not walked again.
    if (!a.PeutTrouverMotsSeuls(c)) return;
    a.CreeMotsPourChaine(l, c, false, false, false, true, 9, false, 0);
    const int fin = a.DonnePositionJetonPourTexte(p, static_cast<int>(longueur));
    for (Mot*& r : l) {
      if (!EstLectureDuTexte(r, c) || !retenue(r) ||
          (k == 2 && (apposition() || (verbeAutour && r->DonneCategorie() != 45))))
        continue;
      r->MetsTraitLexical55(true);
      r->RemplaceChaines(p, fin);
      if (AVarianteMemeFin(a, r)) continue;
      gardees.push_back(r);
      r = nullptr;
    }
    std::erase(l, nullptr);
    SupprimeLectures(l);
  };
  // The first `k` runs, each with its hyphen after: no form begins so for
  // most runs tried («de la maison»), which the kept answers of the
  // beginnings tell before any candidate is walked.
  thread_local DebutsComposes debuts;
  const std::pair<std::uint64_t, std::uint64_t> cleDebuts = a.CleMotsSeuls();
  const bool garde = cleDebuts.first != 0;
  if (garde) debuts.Valide(cleDebuts);
  // With `dernierBlanc` the blank after the last run stays, unkept: asked
  // only after «être».
  auto commence = [&](int k, bool dernierBlanc) {
    const std::u16string_view debut = t.substr(0, fins[static_cast<std::size_t>(k - 1)] + 1);
    const bool garder = garde && !dernierBlanc;
    if (garder)
      if (const bool* oui = debuts.Trouve(debut)) return *oui;
    kdt::AjusteTexte(c, debut.size());
    std::u16string s = c.Libere();
    s.assign(debut);
    for (int j = 0; j < k - (dernierBlanc ? 1 : 0); ++j) s[fins[static_cast<std::size_t>(j)]] = u'-';
    c = ChaineN(std::move(s));
    c.NormaliseApostrophe();
    const bool oui = a.PeutTrouverMotsCommencant(c);
    if (garder) debuts.Garde(debut, oui);
    return oui;
  };
  if (!commence(1, false)) return;
  if (trois && commence(2, false))
    essaie(3, false);
  else if (etreEnP && commence(2, true))
    essaie(3, true);
  if (essaieDeux) essaie(2, false);
  // Deposed once all are chosen: the variant test must not see them.
  for (Mot* m : gardees) DeposeProposition(a, m, "TDURequis_MotCompose");
}

// ---- Compound written as one word ------------------------------------------------------------------

void ProposeComposeSoude(Analex& a, const TexteDePosition& ici) {
  // Two parts joined by a hyphen right after the first run of letters.
  if (!ici.modePhrase || ici.lettres == 0 || !::EstTiretOuTDU(ici.apresLettres)) return;
  const int p = ici.position;
  if (p > 0 && ::EstTiretOuTDU(a.DonneCarDebutJeton(p - 1))) return;
  kdt::TexteEmprunte texteP1, texteP2;  // kept buffers
  ChaineN& p1 = *texteP1;
  ChaineN& p2 = *texteP2;
  if (!DonneDeuxPartiesMotCompose(p1, p2, ici.JusquAFinSegment(), ici.limite, nullptr, false)) return;
  // Single letters joined by a hyphen are codes or initials («o-r», «J-P»).
  if (p1.Longueur() < 2 || p2.Longueur() < 2) return;
  kdt::TexteEmprunte texteSoude;  // a kept buffer
  const ChaineN* c = &texteSoude.Joins(p1.Vue(), p2.Vue());
  // The end is that of the second part (the sign counted).
  const int fin = a.DonnePositionJetonPourTexte(p, static_cast<int>(p1.Longueur() + 1 + p2.Longueur()));
  kdt::ListePretee<Mot*> liste;  // lent: kept with its storage
  ListeMots& l = *liste;
  a.CreeMotsPourChaine(l, *c, false, true, false, true, 9, false, 6);
  if (l.empty()) {
    if (p1.Longueur() <= 1) return;
    if (UC::Minuscule(p1[p1.Longueur() - 1]) != u'e' || !ClassesCar::EstVoyelle(p2[0])) return;
    c = &texteSoude.Joins(p1.Vue().substr(0, p1.Longueur() - 1), p2.Vue());
    a.CreeMotsPourChaine(l, *c, false, true, false, true, 9, false, 6);
  }
  for (Mot*& r : l) {
    if (!EstLectureDuTexte(r, *c)) continue;
    r->RemplaceChaines(p, fin);
    if (a.TrouveVarianteMemeFin(r->DonneDebut(), r->DonneFin(), nullptr, r, false, true, 10, false)) continue;
    Mot* m = r;
    r = nullptr;
    if (DeposeProposition(a, m, kOrthoGeneral)) a.AjouteParticipeAccordable(m);
  }
  std::erase(l, nullptr);
  SupprimeLectures(l);
}

// ---- Locution typed with hyphens -------------------------------------------------------------------

void ProposeLocutionSansTraitsDUnion(Analex& a, const TexteDePosition& ici) {
  // A hyphen (or an apostrophe inside the first run) right after the first letters.
  if (!ici.modePhrase || ici.lettres == 0 ||
      !(::EstTiretOuTDU(ici.apresLettres) || UC::EstApostrophe(ici.apresLettres)))
    return;
  const int p = ici.position;
  if (p > 0 && ::EstTiretOuTDU(a.DonneCarDebutJeton(p - 1))) return;
  const std::u16string_view t = ici.JusquAFinSegment();
  // Two to four runs of letters (an apostrophe inside one: «tout-à-l'heure»),
  // each after one hyphen, the last glued to no letter nor hyphen.
  std::size_t i = 0;
  int runs = 0;
  while (runs < 4) {
    const std::size_t debut = i;
    while (i < t.size() && (UC::EstLettre(t[i]) || (UC::EstApostrophe(t[i]) && i > debut && i + 1 < t.size() &&
                                                      UC::EstLettre(t[i + 1]))))
      ++i;
    if (i == debut) return;
    ++runs;
    if (i + 1 >= t.size() || !::EstTiretOuTDU(t[i]) || !UC::EstLettre(t[i + 1])) break;
    ++i;
  }
  if (runs < 2 || (i < t.size() && (UC::EstLettre(t[i]) || ::EstTiretOuTDU(t[i])))) return;
  kdt::TexteEmprunte texteCompose;  // a kept buffer
  ChaineN& c = *texteCompose;
  CopieDans(c, t.substr(0, i));
  c.NormaliseApostrophe();
  kdt::ListePretee<Mot*> liste;  // lent: kept with its storage
  ListeMots& l = *liste;
  // The hyphens are right where the dictionary has the compound. The quick
  // test answers yes for any text holding an apostrophe («tout-à-l'heure»):
  // such a chain is looked up whole.
  const std::u16string_view vue = c.Vue();
  if (std::any_of(vue.begin(), vue.end(), [](char16_t x) { return UC::EstApostrophe(x); })) {
    a.CreeMotsPourChaine(l, c, false, false, false, true, 9, false, 0);
    const bool trouvee = std::any_of(l.begin(), l.end(), [&](const Mot* r) { return EstLectureDuTexte(r, c); });
    SupprimeLectures(l);
    if (trouvee) return;
  } else if (a.PeutTrouverMotsSeuls(c)) {
    return;
  }
  std::u16string s = c.Libere();
  std::replace_if(s.begin(), s.end(), [](char16_t x) { return ::EstTiretOuTDU(x); }, u' ');
  c = ChaineN(std::move(s));
  if (!a.PeutTrouverMotsSeuls(c)) return;
  // Nor where a reading spans the chain already (the misspelling «parce-que»).
  const int fin = a.DonnePositionJetonPourTexte(p, static_cast<int>(i));
  for (Mot* m : a.LecturesParDebut(p))
    if (m->DonneFin() == fin && m->EstNonElimine()) return;
  a.CreeMotsPourChaine(l, c, false, false, false, true, 9, false, 0);
  for (Mot*& r : l) {
    if (!EstLectureDuTexte(r, c)) continue;
    r->RemplaceChaines(p, fin);
    Mot* m = r;
    r = nullptr;
    DeposeProposition(a, m, "Ortho_TDUDeTrop");
  }
  std::erase(l, nullptr);
  SupprimeLectures(l);
}

// ---- A word cut by a sign --------------------------------------------------------------------------

void ProposeMotSansPonctuationInterne(Analex& a, int debut) {
  if (!EstEnModePhrase(a)) return;
  PhraseImpl* phrase = a.DonnePhrase();
  // The sign is glued to the token: most tokens have a blank after them.
  if (phrase->DonneNbBlancsOrig(debut) != 0) return;
  const int fs = a.DonneFinSegment();
  const int i = a.DonneJetonSuivantNonVide(debut);
  if (i >= fs) return;
  const int j = a.DonneJetonSuivantNonVide(i);
  if (j >= fs || a.DonneLgJeton(i) != 1) return;
  if (phrase->DonneNbBlancsOrig(i) != 0) return;
  const char16_t c = a.DonneCarDebutJeton(i);
  if (!::EstPonctuation(c) || ::EstTiretOuTDU(c) || c == u':') return;
  kdt::TexteEmprunte texteAvant, texteApres;  // kept buffers
  EcritTexteJeton(a, debut, *texteAvant);
  EcritTexteJeton(a, j, *texteApres);
  const ChaineN& b = *texteAvant;
  const ChaineN& e = *texteApres;
  if (UC::EstApostrophe(c) && EstChaineFormantMotEliday(b.Vue())) return;
  if (!SeulementLettres(b) || !SeulementLettres(e)) return;
  if (UC::EstApostrophe(c) && rdico::ChainesEgales(b, ChaineN("y"), 4) && rdico::ChainesEgales(e, ChaineN("a"), 4))
    return;
  const bool unCar = b.Longueur() == 1 && e.Longueur() == 1;
  if (c == u'.' && (unCar || rdico::ChainesEgales(e, ChaineN("e"), 4) || rdico::ChainesEgales(e, ChaineN("es"), 4) ||
                    rdico::ChainesEgales(e, ChaineN("s"), 4)))
    return;
  if (c == u',' && unCar) return;
  const int k = a.DonneJetonSuivantNonVide(j);
  // A sign opening or closing a passage is no cut when it pairs with one
  // glued to the word.
  static constexpr std::u16string_view kOuvrants = u"([{\u00AB\u2039\u201C\u2018";
  static constexpr std::u16string_view kFermants = u")]}\u00BB\u203A\u201D\u2019";
  if (kOuvrants.find(c) != std::u16string_view::npos && k < fs &&
      kFermants.find(a.DonneCarDebutJeton(k)) != std::u16string_view::npos && phrase->DonneNbBlancsOrig(j) == 0)
    return;
  if (kFermants.find(c) != std::u16string_view::npos) {
    const int q = a.DonneDernierJetonNonVide(debut);
    if (q >= a.DonneDebutSegment() && kOuvrants.find(a.DonneCarDebutJeton(q)) != std::u16string_view::npos &&
        phrase->DonneNbBlancsOrig(q) == 0)
      return;
  }
  a.ProposeMotRecolle(debut, k, b, e, false);
}

// ---- Line-end hyphenation --------------------------------------------------------------------------

void ProposeMotCoupeEnFinDeLigne(Analex& a, int j) {
  if (!EstEnModePhrase(a)) return;
  constexpr std::uint32_t kTiretLibre = 1u << 7, kJoint = 1u << 8;
  if (!UC::EstLettre(a.DonneCarDebutJeton(j))) return;
  const int ds = a.DonneDebutSegment(), fs = a.DonneFinSegment();
  auto precedent = [&](int x) { return x < 0 ? -1 : a.DonneDernierJetonNonVide(x); };
  // A free-standing hyphen before the token, or (the dictionary reads the
  // hyphen as a dash, which marks nothing) a hyphen glued to the piece before
  // it and followed by a line end.
  if (!(a.DonneDrapeauxJeton(j) & kTiretLibre)) {
    const int h = precedent(j);
    if (h < ds || a.DonneLgJeton(h) != 1 || !::EstTiretOuTDU(a.DonneCarDebutJeton(h))) return;
    const std::u16string_view entre = a.DonneTexteOrigAPosition(h).substr(
        1, static_cast<std::size_t>(std::max(0, a.DonneDebutJetonDansTexte(j) - a.DonneDebutJetonDansTexte(h) - 1)));
    if (std::none_of(entre.begin(), entre.end(), UC::EstFinDeLigne)) return;
  }
  int d = precedent(precedent(j));
  // Back over the pieces of a compound already joined before the cut.
  while (d >= 0) {
    const int q = precedent(d);
    if (q < ds) break;
    bool joint = false;
    for (Mot* m : a.LecturesParDebut(q)) joint |= m->EstDrapeauMorpho4();
    const int s = a.DonneJetonSuivantNonVide(d);
    for (Mot* m : a.LecturesParFin(s)) {
      if (joint || !EstLectureActive(a, m, true)) continue;
      const std::u16string_view f = m->DonneChaine().Vue();
      for (std::size_t k = 1; k + 1 < f.size() && !joint; ++k)
        joint = f[k] == u'-' && UC::EstLettre(f[k - 1]) && UC::EstLettre(f[k + 1]);
    }
    if (!joint) break;
    d = precedent(q);
  }
  if (d < ds || !UC::EstLettre(a.DonneCarDebutJeton(d))) return;
  int i = a.DonneJetonSuivantNonVide(j);
  while (i < fs) {
    const int suite = a.DonneJetonSuivantNonVide(i);
    if (suite >= fs || !(a.DonneDrapeauxJeton(suite) & kJoint)) break;
    i = a.DonneJetonSuivantNonVide(suite);
  }
  i = std::min(i, fs);
  // Kept buffers and a lent list: this runs at every hyphen next to a blank.
  kdt::TexteEmprunte texteLu, texteJoint, texteAvant;
  EcritTexteSegmentEntre(a, d, i, *texteLu);
  const std::u16string_view lu = texteLu->Vue();
  std::size_t k = lu.find(u" -");
  if (k == std::u16string_view::npos) k = lu.find(u"- ");
  if (k == std::u16string_view::npos) return;
  texteJoint.Joins(lu.substr(0, k), u"-", lu.substr(k + 2));
  const std::u16string_view t = texteJoint->Vue();
  if (t.find(u' ') != std::u16string_view::npos) return;
  const ChaineN* texte = &*texteJoint;
  kdt::ListePretee<Mot*> listeLues;
  ListeMots& l = *listeLues;
  a.CreeMotsPourChaine(l, *texte, false, true, false, false, 9, false, 0);
  // The hyphen of a cut word is no part of it («pro-gramme»): the word
  // without it, when the hyphenated text is no word.
  if (l.empty()) {
    const ChaineN& soude = texteLu->Assigne(t.substr(0, k), t.substr(k + 1));
    a.CreeMotsPourChaine(l, soude, false, true, false, false, 9, false, 0);
    if (!l.empty()) texte = &soude;
  }
  if (l.empty() && d > ds) {
    if (Mot* r = a.TrouveMotFinissantAPosition(
            d, [](Mot* m) { return m->EstDrapeauMorpho2(); }, false, false)) {
      EcritTexteSegmentEntre(a, r->DonneDebut(), d, *texteAvant);
      texte = &texteAvant->AjouteFin(*texte);
      d = r->DonneDebut();
      a.CreeMotsPourChaine(l, *texte, false, true, false, false, 9, false, 0);
    }
  }
  const bool minuscules = ToutEnMinuscules(*texte);
  const bool utilisable = std::any_of(l.begin(), l.end(), [&](Mot* x) {
    return ToutEnMinuscules(x->DonneChaine()) == minuscules && !x->EstHorsPhrase() && !x->EstDrapeau25() &&
           !x->EstInfoForme400();
  });
  if (!utilisable) {
    SupprimeLectures(l);
    return;
  }
  for (Mot* m : l) {
    m->RemplaceChaines(d, i);
    MetsBlancsApresLecture(a, m);
    m->MetsAttributOctet(1);
    if (!a.ValideNouveauMot(m)) continue;
    // A line-end cut is no error: the gate's spelling detection goes.
    m->Detections(0).clear();
    m->MetsDrapeau25(true);
  }
  l.clear();
}

// ---- Apostrophe typed as another sign ---------------------------------------------------------------

void ProposeApostropheCorrigee(Analex& a, const TexteDePosition& ici) {
  // A sign typed for the apostrophe right after the first run of letters.
  if (!ici.modePhrase || ici.lettres == 0 || kSignesPourApostrophe.find(ici.apresLettres) == std::u16string_view::npos)
    return;
  const int p = ici.position;
  ChaineN p1, p2;
  std::size_t l1 = 0, l2 = 0;
  if (!DonneDeuxPartiesMotSeparesApostropheOuGuillemet(p1, p2, ici.JusquAFinSegment(), ici.limite, l1, l2)) return;
  const ChaineN c = p1 + ChaineN(u"\u2019") + p2;
  ListeMots premiere, seconde;
  a.CreeMotsPourChaine(premiere, c, false, true, false, false, 9, false, 0);
  bool entier = !premiere.empty() && rdico::ChainesEgales(premiere.front()->DonneChaine(), c, 8);
  int fin = a.DonnePositionJetonPourTexte(p, static_cast<int>(l1 + l2));
  if (!entier) {
    SupprimeLectures(premiere);
    a.CreeMotsPourChaine(premiere, p1 + ChaineN(u"\u2019"), false, true, false, false, 9, false, 0);
    a.CreeMotsPourChaine(seconde, p2, false, true, false, false, 9, false, 0);
    const bool prep = std::any_of(seconde.begin(), seconde.end(), [](Mot* m) { return m->EstCategorie(4); });
    if (premiere.empty() || seconde.empty() || !premiere.front()->ATrait(1228) ||
        !seconde.front()->CommenceParVoyelle() || !prep) {
      SupprimeLectures(premiere);
      SupprimeLectures(seconde);
      return;
    }
    fin = a.DonnePositionJetonPourTexte(p, static_cast<int>(l1));
  }
  bool garde = false;
  auto depose = [&](ListeMots& l, int debut, int f, bool variante) {
    for (Mot*& r : l) {
      if (r->EstHorsPhrase() || (!entier && &l == &premiere && !r->ATrait(1228))) continue;
      r->RemplaceChaines(debut, f);
      if (variante && AVarianteMemeFin(a, r)) continue;
      Mot* m = r;
      r = nullptr;
      garde |= DeposeProposition(a, m, kOrthoGeneral);
    }
    std::erase(l, nullptr);
    SupprimeLectures(l);
  };
  depose(premiere, p, fin, false);
  if (!entier && garde) {
    const int w = a.DonnePositionJetonPourTexte(fin, static_cast<int>(l2));
    depose(seconde, fin, w, true);
  }
  SupprimeLectures(seconde);
}
