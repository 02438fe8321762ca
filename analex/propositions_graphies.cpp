// Respelling proposals at a start position of the look-up pass.
#include "analex/propositions_graphies.h"

#include <algorithm>

#include "analex/analex.h"
#include "analex/detections_lexicales.h"
#include "analex/operations_analex.h"
#include "analex/propositions_position.h"
#include "constantes/table_mots_fixes.h"
#include "kdt/listes_pretees.h"
#include "kdt/textes_gardes.h"
#include "mots/mot.h"
#include "mots/predicats_noms_propres_casse.h"
#include "verbule/formes_speciales_caracteres.h"
#include "verbule/phrase.h"
#include "verbule/recherche_dico.h"

namespace {

using kdt::ChaineN;
namespace UC = kdt::UniCaractere;

bool EstPonctuationOuEspace(char16_t c) { return UC::EstBlanc(c) || ::EstPonctuation(c); }

bool EnCapitales(const ChaineN& t) {
  for (char16_t c : t.U16())
    if (UC::EstMinuscule(c)) return false;
  return true;
}

}  // namespace

// ---- «I» for «l» ---------------------------------------------------------------------------------

void ProposeConfusionIL(Analex& a, const TexteDePosition& ici) {
  if (!ici.modePhrase) return;
  const int p = ici.position;
  const std::u16string_view t = ici.JusquAFinSegment();
  // A word of letters before a blank (most): it holds an «I», or opens on
  // «l» and a consonant, else there is nothing to respell.
  if (ici.apresLettres == u' ' || ici.lettres == t.size()) {
    const std::u16string_view mot = t.substr(0, ici.lettres);
    if (mot.size() < 2 ||
        (mot.find(u'I') == std::u16string_view::npos && (mot[0] != u'l' || ClassesCar::EstVoyelle(mot[1]))))
      return;
  }
  std::size_t n = 0;
  bool avecI = false;
  while (n < t.size() && !UC::EstSeparateurDeMots(t[n])) {
    if (UC::EstMajuscule(t[n]) && t[n] != u'I' && !(n == 0 && p == 0)) return;
    avecI |= t[n] == u'I';
    ++n;
  }
  // An «l» before a vowel is the common «le», «la», «lui»…: words of «I» and
  // a vowel are too rare to respell them all («lnternet», «ldée» are tried).
  const bool debutL = n > 1 && t[0] == u'l' && !ClassesCar::EstVoyelle(t[1]);
  if (n < 2 || !(avecI || debutL)) return;
  const std::u16string_view mot = t.substr(0, n);
  // The two respellings in kept buffers: no text made per token.
  kdt::TexteEmprunte texteSansI, textePremierI;
  const auto respelle = [mot](kdt::TexteEmprunte& dans, auto&& change) {
    kdt::AjusteTexte(*dans, mot.size());
    std::u16string r = dans->Libere();
    r.assign(mot);
    change(r);
    *dans = ChaineN(std::move(r));
  };
  respelle(texteSansI, [](std::u16string& r) { std::replace(r.begin(), r.end(), u'I', u'l'); });
  respelle(textePremierI, [](std::u16string& r) { r[0] = u'I'; });
  const int fin = a.DonnePositionJetonPourTexte(p, static_cast<int>(n));
  for (const ChaineN* r : {&*texteSansI, &*textePremierI}) {
    const ChaineN& c = *r;
    if (c.Vue() == mot) continue;
    kdt::ListePretee<Mot*> liste;  // lent: kept with its storage
    ListeMots& l = *liste;
    a.CreeMotsPourChaine(l, c, false, true, false, true, 9, false, 6);
    for (Mot* m : l) {
      if (!m->EstNonElimine() || m->ADrapeauLexie11() || (m->EstCategorie(68) && t[0] != u'l') ||
          m->EstSigleOuAbreviation() || m->DonneAttributOctet() > 1) {
        delete m;
        continue;
      }
      m->RemplaceChaines(p, fin);
      m->MetsAttributOctet(1);
      if (a.ValideNouveauMot(m)) MetsBlancsApresLecture(a, m);
    }
  }
}

// ---- Acronyms typed with separators ------------------------------------------------------------------

ChaineN LitSigleAvecSeparateurs(std::u16string_view t, std::size_t limite, char16_t separateur) {
  t = t.substr(0, std::min(t.size(), limite));
  std::u16string lu;
  for (std::size_t i = 0; i < t.size();) {
    if (!UC::EstLettre(t[i])) break;
    const bool dernier = i + 1 >= t.size();
    if (!dernier && t[i + 1] != separateur && !EstPonctuationOuEspace(t[i + 1])) break;
    lu += t[i];
    if (dernier || t[i + 1] != separateur) break;
    lu += t[i + 1];
    i += 2;
  }
  return ChaineN(lu.data(), lu.size());
}

void ProposeSigleSansPoints(Analex& a, const TexteDePosition& ici) {
  // One letter, then a period or a blank: else neither reading spans more than two characters.
  if (!ici.modePhrase || ici.lettres != 1 || (ici.apresLettres != u'.' && ici.apresLettres != u' ')) return;
  const int p = ici.position;
  const std::u16string_view t = ici.suite;
  const std::size_t limite = ici.limite;
  ChaineN lu = LitSigleAvecSeparateurs(t, limite, u'.');
  if (lu.Longueur() <= 2) lu = LitSigleAvecSeparateurs(t, limite, u' ');
  if (lu.Longueur() <= 2) return;
  const int e = a.DonnePositionJetonPourTexte(p, static_cast<int>(lu.Longueur()));
  ChaineN sigle = lu;
  sigle.EnleveCarNonAlpha();
  kdt::ListePretee<Mot*> liste;  // lent: kept with its storage
  ListeMots& l = *liste;
  a.CreeMotsPourChaine(l, sigle, false, true, false, true, 9, false, 0);
  for (Mot*& m : l) {
    if (m->EstHorsPhrase() || m->ATrait(2014) || !(m->ATrait(345) || m->ATrait(450) || m->ATrait(458)) ||
        m->ATrait(4307) || !EnCapitales(m->DonneChaine()) || !m->EstNonElimine())
      continue;
    m->RemplaceChaines(p, e);
    Mot* r = m;
    m = nullptr;
    if (a.TrouveLectureEquivalente(e, r, false) || a.TrouveLectureEquivalente(p, r, true)) {
      delete r;
      break;
    }
    if (a.ValideNouveauMot(r)) {
      MetsBlancsApresLecture(a, r);
      // Departure: an acronym typed with periods («S.N.C.F.») is a correct spelling of it, read as the
      // acronym itself, with no alarm and no mark of a corrected reading; one typed with blanks («S N C F»)
      // is the corrected reading with the spelling alarm.
      if (lu.Vue().find(u'.') == std::u16string_view::npos) {
        r->MetsDrapeau25(true);
        r->MetsDrapeau2(true);
        AjouteDetectionLexicale(*r, kOrthoGeneral);
        r->MetsTraitLexical53(true);
      }
    }
    break;
  }
  std::erase(l, nullptr);
  SupprimeLectures(l);
}

// ---- «x» for the multiplication sign --------------------------------------------------------------------

void ProposeSigneFoisEntreNombres(Analex& a, const TexteDePosition& ici) {
  if (!ici.modePhrase) return;
  const int p = ici.position;
  const std::u16string_view t = ici.JusquAFinSegment();
  // The letter alone, blanks about it, a figure after them.
  if (t.size() < 3 || (t[0] != u'x' && t[0] != u'X') || !kdt::UniCaractere::EstBlanc(t[1])) return;
  const std::size_t chiffre = t.find_first_not_of(u" \u00A0\u202F\t", 1);
  if (chiffre == std::u16string_view::npos || !kdt::UniCaractere::EstChiffre(t[chiffre])) return;
  const int fin = a.DonneJetonSuivantNonVide(p);
  if (p <= a.DonneDebutSegment() || a.DonneNbBlancsApresJeton(p - 1) == 0 ||
      !a.TrouveMotAPosition(fin, [](Mot* m) { return m->EstCategorie(69); }, false, true))
    return;
  const ListeMots& avant = a.LecturesParFin(p);
  if (std::none_of(avant.begin(), avant.end(), [](Mot* m) { return m->EstNonElimine() && m->EstCategorie(69); }))
    return;
  kdt::ListePretee<Mot*> liste;  // lent: kept with its storage
  ListeMots& l = *liste;
  a.CreeMotsPourChaine(l, ChaineN(u"\u00D7"), false, true, false, true, 9, false, 0);
  for (Mot*& m : l) {
    if (!m->EstCategorie(197) || !m->EstNonElimine()) continue;
    m->RemplaceChaines(p, fin);
    Mot* r = m;
    m = nullptr;
    // A correct way of typing the sign («4 x 5 mètres»): no alarm; the
    // letter's numeral readings («X», ten) are set aside.
    if (a.ValideNouveauMot(r)) {
      MetsBlancsApresLecture(a, r);
      a.ElimineLecture(
          r, [](Mot* m) { return m->EstCategorie(70) || m->EstCategorie(71); }, false, false, false, false, true);
    }
    break;
  }
  std::erase(l, nullptr);
  SupprimeLectures(l);
}

// ---- «n°» glued to its number ---------------------------------------------------------------------------

void ProposeAbreviationNumeroColleeAuNombre(Analex& a, const TexteDePosition& ici) {
  if (!ici.modePhrase) return;
  const int p = ici.position;
  const std::u16string_view t = ici.JusquAFinSegment();
  // «n» and the degree sign, a figure glued after them: the look-up ends no
  // word before a figure glued to it.
  if (t.size() < 3 || (t[0] != u'n' && t[0] != u'N') || t[1] != u'\u00B0' || !UC::EstChiffre(t[2])) return;
  const int fin = a.DonnePositionJetonPourTexte(p, 2);
  if (fin <= p || fin >= a.DonneFinSegment() || a.DonneDebutJetonDansTexte(fin) != a.DonneDebutJetonDansTexte(p) + 2)
    return;
  for (Mot* m : a.LecturesParDebut(p))
    if (m->DonneFin() == fin && m->EstNonElimine()) return;
  kdt::TexteEmprunte texte;  // a kept buffer
  const ChaineN& c = texte.Joins(t.substr(0, 2), {});
  kdt::ListePretee<Mot*> liste;  // lent: kept with its storage
  ListeMots& l = *liste;
  a.CreeMotsPourChaine(l, c, false, true, false, true, 9, false, 0);
  for (Mot*& m : l) {
    if (!m->EstCategorie(45) || !m->EstNonElimine() || m->DonneAttributOctet() != 0) continue;
    m->RemplaceChaines(p, fin);
    Mot* r = m;
    m = nullptr;
    // A way of typing it that is read as typed: no alarm.
    if (a.ValideNouveauMot(r)) MetsBlancsApresLecture(a, r);
  }
  std::erase(l, nullptr);
  SupprimeLectures(l);
}

// ---- A code's article number ---------------------------------------------------------------------------

void ProposeNumeroDArticle(Analex& a, int p) {
  if (!EstEnModePhrase(a) || p <= a.DonneDebutSegment()) return;
  // «l'article L. 123-4»: a capital letter and its period after «article», a number after them.
  Mot* initiale = nullptr;
  for (Mot* m : a.LecturesParDebut(p)) {
    const std::u16string_view t = m->DonneChaine().Vue();
    if (m->EstNonElimine() && m->EstCategorie(83) && t.size() == 2 && kdt::UniCaractere::EstMajuscule(t[0]) &&
        t[1] == u'.') {
      initiale = m;
      break;
    }
  }
  if (!initiale) return;
  // After «article», or after a comma or a coordinator that follows such a
  // number («les articles L. 123-4 et L. 123-5»).
  const auto estNumeroLu = [](Mot* m) {
    const std::u16string_view t = m->DonneChaine().Vue();
    return m->EstNonElimine() && m->EstCategorie(84) && t.size() > 3 && kdt::UniCaractere::EstMajuscule(t[0]) &&
           t[1] == u'.' && t[2] == u' ';
  };
  const auto suitArticleOuNumero = [&a, &estNumeroLu](Mot* m) {
    if (!m->EstNonElimine()) return false;
    if (m->EstMotFixe(MotFixeArticle)) return true;
    if (!m->EstCategorie(157) && !m->EstCategorie(164) && !m->EstCategorie(184)) return false;
    const ListeMots& numeros = a.LecturesParFin(m->DonneDebut());
    return std::any_of(numeros.begin(), numeros.end(), estNumeroLu);
  };
  const ListeMots& avant = a.LecturesParFin(p);
  if (std::none_of(avant.begin(), avant.end(), suitArticleOuNumero)) return;
  Mot* numero = a.TrouveMotAPosition(
      initiale->DonneFin(), [](Mot* m) { return m->EstNonElimine() && (m->EstCategorie(89) || m->EstCategorie(69)); },
      false, false);
  if (numero) a.CreeLectureFusionnee(initiale, numero);
}

// ---- Initials without their periods --------------------------------------------------------------------

void ProposeInitialesAvecPoints(Analex& a, int p) {
  if (!EstEnModePhrase(a)) return;
  Mot* i = a.TrouveLectureAPosition(p, EstCategInitialeOuCategNomPropre68EtTrait1212, false);
  if (!i) return;
  const std::u16string_view f = i->DonneChaine().Vue();
  if (f.find(u'-') == std::u16string_view::npos || std::count(f.begin(), f.end(), u'.') > 1) return;
  std::u16string t;
  for (char16_t c : f) {
    if (UC::EstLettre(c)) {
      t += c;
      t += u'.';
    } else if (::EstTiretOuTDU(c)) {
      t += c;
    }
  }
  ListeMots l;
  a.CreeMotsPourChaine(l, ChaineN(t.data(), t.size()), false, true, false, true, 9, false, 6);
  const int fin = i->DonneFin();
  for (Mot* m : l) {
    m->RemplaceChaines(p, fin);
    m->MetsAttributOctet(1);
    if (a.ValideNouveauMot(m)) MetsBlancsApresLecture(a, m);
  }
}

// ---- Letters repeated for emphasis -------------------------------------------------------------------

ChaineN ReduitLettresRepetees(std::u16string_view t, std::size_t limite, std::size_t& longueur,
                              std::vector<std::size_t>& doubles) {
  t = t.substr(0, std::min(t.size(), limite));
  doubles.clear();
  // Most words have no two like letters in a row (case aside): their run is
  // measured, nothing is reduced.
  {
    std::size_t j = 0;
    char16_t avant = 0;
    for (; j < t.size() && (UC::EstLettre(t[j]) || ::EstTiretOuTDU(t[j])); ++j) {
      const char16_t m = UC::Minuscule(t[j]);
      if (j > 0 && m == avant) break;
      avant = m;
    }
    if (j == t.size() || !(UC::EstLettre(t[j]) || ::EstTiretOuTDU(t[j]))) {
      longueur = j;
      return ChaineN();
    }
  }
  // Built in a kept buffer, given back below: most words reduce to nothing.
  // It holds at most the run of letters and hyphens.
  std::size_t finRun = 0;
  while (finRun < t.size() && (UC::EstLettre(t[finRun]) || ::EstTiretOuTDU(t[finRun]))) ++finRun;
  kdt::TexteEmprunte tampon;
  kdt::AjusteTexte(*tampon, finRun);
  std::u16string w = tampon->Libere();
  w.clear();
  int serie = 0, plusLongue = 0;
  bool tirets = true;
  std::size_t i = 0;
  for (; i < t.size() && (UC::EstLettre(t[i]) || ::EstTiretOuTDU(t[i])); ++i) {
    const char16_t c = t[i], m = UC::Minuscule(c);
    if (w.empty() || m != UC::Minuscule(w.back()) || UC::EstChiffre(c)) {
      w += c;
      tirets &= ::EstTiretOuTDU(c);
      serie = 0;
      continue;
    }
    const bool dernier = i + 1 >= t.size();
    const bool suiteMeme = !dernier && UC::Minuscule(t[i + 1]) == m;
    if (serie == 0 && !dernier && !suiteMeme && (i < 2 || UC::Minuscule(t[i - 2]) != m)) {
      w += c;
    } else if (UC::EstLettre(c) && !ClassesCar::EstVoyelle(c) && !dernier && suiteMeme &&
               !(w.size() >= 2 && UC::Minuscule(w[w.size() - 2]) == m)) {
      w += c;
      doubles.push_back(w.size() - 1);
    } else {
      plusLongue = std::max(plusLongue, ++serie);
    }
  }
  longueur = i;
  // A reduction leaves with its buffer; none gives it back.
  if (!((plusLongue <= 1 && doubles.empty()) || tirets || w.size() <= 1)) return ChaineN(std::move(w));
  *tampon = ChaineN(std::move(w));
  return ChaineN();
}

void ProposeSansLettresRepetees(Analex& a, const TexteDePosition& ici) {
  if (!ici.modePhrase) return;
  const int p = ici.position;
  // A run of letters before another sign than a hyphen, with no two like
  // letters in a row (most words), reduces to nothing.
  if (!::EstTiretOuTDU(ici.apresLettres)) {
    const std::u16string_view t = ici.JusquAFinSegment();
    std::size_t j = 1;
    while (j < ici.lettres && UC::Minuscule(t[j]) != UC::Minuscule(t[j - 1])) ++j;
    if (j >= ici.lettres) return;
  }
  for (Mot* m : a.LecturesParDebut(p))
    if (m->EstDrapeauEtat1()) return;
  std::size_t n = 0;
  kdt::ListePretee<std::size_t> listeDoubles;  // lent: kept with its storage
  std::vector<std::size_t>& doubles = *listeDoubles;
  kdt::TexteEmprunte reduit;  // its buffer is given back at the end
  ChaineN& w = *reduit;
  w = ReduitLettresRepetees(ici.suite, ici.limite, n, doubles);
  if (w.EstVide()) return;
  const int e = a.DonnePositionJetonPourTexte(p, static_cast<int>(n));
  kdt::ListePretee<Mot*> listeLectures;
  ListeMots& l = *listeLectures;
  a.CreeMotsPourChaine(l, w, false, true, false, true, 9, false, 6);
  if (l.empty() && !doubles.empty()) {
    std::u16string r = w.Libere();  // cut in its own buffer
    for (auto it = doubles.rbegin(); it != doubles.rend(); ++it) r.erase(*it, 1);
    w = ChaineN(std::move(r));
    if (w.Longueur() > 1) a.CreeMotsPourChaine(l, w, false, true, false, true, 9, false, 6);
  }
  bool garde = false;
  for (Mot* m : l) {
    if (!m->EstNonElimine() || m->ADrapeauLexie11() || m->DonneAttributOctet() >= 2 || m->ATrait(345)) {
      delete m;
      continue;
    }
    m->RemplaceChaines(p, e);
    m->MetsAttributOctet(1);
    m->MetsTraitLexical76(true);
    if (!a.ValideNouveauMot(m)) continue;
    garde = true;
    MetsBlancsApresLecture(a, m);
    if (m->EstCategorie(205)) a.AjouteParticipeAccordable(m);
  }
  if (garde || w.Longueur() <= 1) return;
  if (a.Etat() > 4)
    for (int d = std::max(p - 10, a.DonneDebutSegment()); d <= p; ++d)
      for (Mot* x : a.LecturesParDebut(d))
        if (x->DonneFin() == e && x->EstNonElimine() && (x->DonneAttributOctet() != 0 || x->EstDrapeau8())) return;
  a.AjouteLectureNomPropreAPosition(p);
}
