// Repairs of the tokens that the look-up did not read as typed: a missing
// hyphen between two words, a word cut by an apostrophe or a hyphen, a form
// in «te» glued to a short word, a capital «A» for «À» heading a locution,
// and presumed readings for an unknown hyphenated compound. Each reading a
// repair builds is a correction proposal (flag 25) with its detection.
#include <algorithm>
#include <array>
#include <vector>

#include "analex/analex.h"
#include "analex/detections_lexicales.h"
#include "analex/operations_analex.h"
#include "analex/recherche_jeton.h"
#include "analex/tranches_texte.h"
#include "analex/variantes_casse.h"
#include "constantes/table_mots_fixes.h"
#include "kdt/chaine_malgray.h"
#include "kdt/listes_pretees.h"
#include "kdt/textes_gardes.h"
#include "mots/mot.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"
#include "reglages/services_reglages.h"
#include "verbule/phrase.h"

void Analex::MetsBlancsApresDernierJeton(Mot* m) const {
  if (!phrase_ || m->DonneFin() <= 0) return;
  m->MetsEspaceApres(phrase_->DonneNbBlancsOrig(m->DonneFin() - 1), phrase_->DonneTypeEspaceOrig(m->DonneFin() - 1));
}

bool Analex::FileReparation(Mot*& trouvee, int debut, int fin, const char* detection) {
  Mot* m = trouvee;
  trouvee = nullptr;
  m->RemplaceChaines(debut, fin);
  if (!ValideNouveauMot(m)) return false;
  MetsBlancsApresDernierJeton(m);
  m->MetsDrapeau25(true);
  AjouteDetectionLexicale(*m, detection);
  return true;
}

bool Analex::FileCompose(Mot*& trouvee) {
  Mot* m = trouvee;
  trouvee = nullptr;
  const bool corrige = m->EstDrapeau25();
  if (!ValideNouveauMot(m)) return false;
  MetsBlancsApresDernierJeton(m);
  m->MetsDrapeau25(true);
  if (!corrige) AjouteDetectionLexicale(*m, kOrthoGeneral);
  return true;
}

namespace {

using kdt::ChaineN;
namespace uc = kdt::UniCaractere;

bool EstApostropheTapee(char16_t c) { return c == u'\'' || c == 0x2019; }

bool EstEtreOuAvoir(const Mot* m) { return m->EstMotFixe(MotFixeEtreV) || m->EstMotFixe(MotFixeAvoir); }

// Token i is the last part of a hyphen chain: a letter glued to a hyphen
// before it, and no hyphen and letter right after it («après-midi»).
bool FinitChaineTirets(const Analex& a, int i) {
  const ChaineN& t = a.DonneTexteSegment();
  const int o = a.DonneDebutJetonDansTexte(i);
  const std::size_t n = t.Longueur();
  if (o <= 0 || static_cast<std::size_t>(o) > n || !EstTDU(t[static_cast<std::size_t>(o) - 1]) ||
      !uc::EstLettre(a.DonneCarDebutJeton(i)))
    return false;
  const auto apres = static_cast<std::size_t>(o + a.DonneLgJeton(i));
  return apres + 1 >= n || !EstTDU(t[apres]) || !uc::EstLettre(t[apres + 1]);
}

// A compound entry: its canonical form holds a hyphen or a blank
// (EstLexieAvecTiret or EstLocution), read once.
bool EstLexieComposee(const Mot* m) {
  for (char16_t c : m->DonneFormeCanonique().Vue())
    if (c == u'-' || c == u' ') return true;
  return false;
}

bool EstFaitDeLettres(const ChaineN& t) {
  if (t.EstVide()) return false;
  for (char16_t c : t.U16())
    if (!uc::EstLettre(c)) return false;
  return true;
}

// The letters of `t` from `debut` up to the first other character.
std::u16string_view VueLettresDepuis(std::u16string_view t, std::size_t debut) {
  std::size_t f = debut;
  while (f < t.size() && uc::EstLettre(t[f])) ++f;
  return debut < f ? t.substr(debut, f - debut) : std::u16string_view();
}

// A reading the look-up corrected: its form is not its written text
// (accents aside, but for a text in capitals), or it is a regional
// spelling (trait 105) typed without a capital; a plain word of more than
// three letters.
bool EstLectureCorrigee(const Mot* r) {
  // The cheap tests first: most readings fail on their category or length,
  // then on their form; the fixed words and the canonical form are read last.
  const typCateg c = r->DonneCategorie();
  if (c == 4 || c == 5 || c == 6 || c == 113 || r->DonneChaine().Longueur() <= 3) return false;
  const ChaineN& texte = r->DonneChaineTexte();
  // A form typed as it is written is equal in either mode: only the others
  // are compared loosely.
  const bool corrigee =
      (r->DonneChaine().Vue() != texte.Vue() &&
       !kdt::Egal(r->DonneChaine(), texte, EstToutEnCapitales(texte) ? kdt::kMalgrayExact : kdt::kMalgrayAccents)) ||
      (r->ATrait(105) && !r->TexteCommenceParMajuscule());
  return corrigee && !EstEtreOuAvoir(r) && !EstLexieComposee(r) && EstFaitDeLettres(texte);
}

// The first character of `f` and the one after its first hyphen or
// apostrophe: exactly one of them differs from the typed text `t`.
bool CasseDiffereDUnSeulCote(const ChaineN& f, const ChaineN& t) {
  const std::u16string_view v = f.Vue();
  const std::size_t k = v.find_first_of(u"-'\u2019");
  if (k == std::u16string_view::npos) return false;
  auto differe = [&](std::size_t n) { return n >= f.Longueur() || n >= t.Longueur() || f[n] != t[n]; };
  return differe(0) != differe(k + 1);
}

void Vide(ListeMots& liste) {
  for (Mot* m : liste) delete m;
  liste.clear();
}

}  // namespace

// The first locution of the text at token i that a capital «A» and a blank
// begin, read as its «à» locution («A côté de» for «à côté de»): two or
// three words are tried, the longest first.
bool Analex::EssaieLocutionAvecAMajuscule(int i) {
  const std::u16string_view t = DonneTexteOrigAPosition(i);
  if (t.size() < 3 || t[0] != u'A' || t[1] != u' ') return false;
  // A user who tolerates unaccented capitals is not told about this one.
  if (EstReglageMajusculesNonAccentueesTolerees(contexte_)) return false;
  std::array<std::size_t, 3> fins{};
  std::size_t nbFins = 0;
  for (std::size_t k = 2; k <= t.size() && nbFins < fins.size(); ++k)
    if (k == t.size() || t[k] == u' ' || !uc::EstLettre(t[k])) {
      if (k > 2 && uc::EstLettre(t[k - 1])) fins[nbFins++] = k;
      if (k == t.size() || t[k] != u' ') break;
    }
  kdt::TexteEmprunte texteA;  // a kept buffer
  for (std::size_t n = nbFins; n-- > 0;) {
    const std::size_t fin = fins[n];
    // The capital stands for «à»: the exact look-up does not fold the accent.
    const ChaineN& texte = texteA.Joins(u"à", t.substr(1, fin - 1));
    kdt::ListePretee<Mot*> listeTrouvees;  // lent: kept with its storage
    ListeMots& trouvees = *listeTrouvees;
    CreeMotsPourChaine(trouvees, texte, false, true, false, false, 9, false, 0);
    const int e = DonnePositionJetonPourTexte(i, static_cast<int>(fin));
    bool garde = false;
    for (Mot*& r : trouvees) {
      const ChaineN& f = r->DonneChaine();
      if (r->EstHorsPhrase() || !r->EstLocution() || f.EstVide() || uc::Minuscule(f[0]) != u'à') continue;
      r->RemplaceChaines(i, e);
      if (!EstSuiviDeMotAttenduApres(r)) continue;
      Mot* m = r;
      r = nullptr;
      if (!ValideNouveauMot(m)) continue;
      MetsBlancsApresDernierJeton(m);
      m->MetsDrapeau25(true);
      AjouteDetectionLexicale(*m, "Ortho_AccentSurA");
      garde = true;
    }
    Vide(trouvees);
    if (garde) return true;
  }
  return false;
}

bool Analex::EssaieTraitDUnionManquant(int i) {
  if (etat_ <= 4 || i <= debutSegment_ || i >= finSegment_ || phrase_->DonneNbBlancsOrig(i - 1) == 0 ||
      !uc::EstLettre(DonneCarDebutJeton(i)))
    return false;
  // The closest correction (greatest percentage, the first among equals): the
  // first one listed may be a farther form («monnaies» for «monaie»). Most
  // tokens have none: the word before is read only for the others.
  Mot* r = nullptr;
  for (Mot* m : LecturesParDebut(i))
    if (EstLectureCorrigee(m) && (!r || m->DonnePourcentage() > r->DonnePourcentage())) r = m;
  if (!r) return false;
  const int p = DonneDernierJetonNonVide(i);
  if (p < 0 || DonneLgJeton(p) <= 0) return false;
  const std::u16string_view tp = DonneTexteOrigAPosition(p);
  if (!uc::EstLettre(tp[static_cast<std::size_t>(DonneLgJeton(p)) - 1])) return false;
  // The word before that may take the hyphen.
  auto joignable = [](const Mot* g) {
    const ChaineN& fg = g->DonneChaine();
    const std::u16string_view vg = fg.Vue();
    const typCateg c = g->DonneCategorie();
    return !(g->EstDrapeau25() || fg.Longueur() <= 3 || EstLexieComposee(g) || c == 53 || c == 148 || c == 5 ||
             c == 6 || c == 4 || c == 113 || vg == u"un" || vg == u"une" || vg == u"pour" || EstEtreOuAvoir(g));
  };
  {
    const ListeMots& avant = LecturesParDebut(p);
    if (std::none_of(avant.begin(), avant.end(), joignable)) return false;
  }
  kdt::ListePretee<Mot*> listeTrouvees;  // lent: kept with its storage
  ListeMots& trouvees = *listeTrouvees;
  CreeMotsPourChaine(trouvees, r->DonneChaine(), false, true, false, false, 9, false, 0);
  const bool connu = !trouvees.empty();
  Vide(trouvees);
  if (!connu) return false;
  kdt::TexteEmprunte texteA, joint;  // kept buffers
  kdt::CopieTexte(*texteA, r->ATrait(105) ? r->DonneChaineTexte() : r->DonneChaine());
  const ChaineN& a = *texteA;
  for (Mot* g : LecturesParDebut(p)) {
    if (!joignable(g)) continue;
    const ChaineN& fg = g->DonneChaine();
    // Written apart, the two words make an entry: nothing is missing.
    CreeMotsPourChaine(trouvees, joint.Joins(fg.Vue(), u" ", a.Vue()), true, true, false, false, 9, false, 0);
    const bool separes = !trouvees.empty();
    Vide(trouvees);
    if (separes) return false;
    CreeMotsPourChaine(trouvees, joint.Joins(fg.Vue(), u"-", a.Vue()), true, true, false, false, 9, false, 1);
    // The compound ends where the corrected word does: a form longer than
    // what was typed would reach into the next word.
    const int fin = r->DonneFin();
    for (Mot*& t : trouvees) {
      if (t->EstHorsPhrase() || !t->ContientCar(u'-') || t->ATrait(1380) || t->ATrait(1103)) continue;
      Mot* m = t;
      t = nullptr;
      m->RemplaceChaines(g->DonneDebut(), fin);
      const bool corrige = m->EstDrapeau25();
      if (!ValideNouveauMot(m)) continue;
      MetsBlancsApresDernierJeton(m);
      m->MetsDrapeau25(true);
      if (!corrige) AjouteDetectionLexicale(*m, kOrthoGeneral);
    }
    Vide(trouvees);
    return false;
  }
  return false;
}

bool Analex::EssaieJonctionApresApostrophe(int i) {
  if (i <= debutSegment_) return false;
  const std::u16string_view s = DonneTexteOrigAPosition(i);
  if (s.empty()) return false;
  const ListeMots& ici = LecturesParDebut(i);
  Mot* premiere = ici.empty() ? nullptr : ici.front();
  bool figee = false, apos = false;
  // A compound entry without flag 8 is refused: its form is read only once
  // the cheaper tests below have let the reading through.
  bool lexieARefuser = false;
  if (premiere && premiere->EstDrapeau8() && premiere->EstLexieAvecTiret()) {
    if (premiere->ContientCar(u' ')) return false;
    figee = true;
  } else {
    apos = EstApostropheTapee(s[0]);
    lexieARefuser = premiere && !premiere->EstDrapeau8();
  }
  // The cut may follow the apostrophe too («aujourd' hui»): the token after
  // the blank goes with a previous one ending in an apostrophe. A reading
  // with none of the flags below and no such cut leaves before the previous
  // token is looked for.
  const bool apresBlancPossible = !figee && !apos && phrase_->DonneNbBlancsOrig(i - 1) > 0 && uc::EstLettre(s[0]);
  if (premiere && !figee && !apos && !apresBlancPossible &&
      !(premiere->EstDrapeauMorpho4() && (premiere->EstDrapeau8() || premiere->EstDrapeau25())))
    return false;
  const int precedent = DonneDernierJetonNonVide(i);
  bool apresBlanc = false;
  char16_t apostrophe = apos ? s[0] : u'\'';
  if (apresBlancPossible && precedent >= debutSegment_ && DonneLgJeton(precedent) > 1) {
    apostrophe = DonneTexteOrigAPosition(precedent)[static_cast<std::size_t>(DonneLgJeton(precedent)) - 1];
    apos = apresBlanc = EstApostropheTapee(apostrophe);
  }
  if (premiere) {
    if (!(premiere->EstDrapeauMorpho4() && (premiere->EstDrapeau8() || premiere->EstDrapeau25())) && !figee && !apos)
      return false;
  } else {
    const int o = DonneDebutJetonDansTexte(i);
    if (o <= 0 || !EstTDU(texteSegment_[static_cast<std::size_t>(o) - 1])) return false;
  }
  if (lexieARefuser && premiere->EstLexieAvecTiret()) return false;
  if (precedent < 0) return false;
  auto sansDrapeaux = [](const Mot* m) { return !m->EstDrapeau25() && !m->EstDrapeau8(); };
  if (apos) {
    const ListeMots& avant = LecturesParDebut(precedent);
    const int suivant = apresBlanc ? i : DonneJetonSuivantNonVide(i);
    const ListeMots& apres = LecturesParDebut(suivant);
    if (std::any_of(avant.begin(), avant.end(), sansDrapeaux) && std::any_of(apres.begin(), apres.end(), sansDrapeaux))
      return false;
  } else if (premiere && !figee &&
             std::none_of(ici.begin(), ici.end(), [](const Mot* m) { return m->EstDrapeau25(); })) {
    return false;
  }
  // Blanks after a lone apostrophe are skipped («aujourd ' hui»).
  std::size_t debutLettres = uc::EstLettre(s[0]) ? 0 : 1;
  if (apos && !apresBlanc)
    while (debutLettres < s.size() && s[debutLettres] == u' ') ++debutLettres;
  const std::u16string_view vueLettres = VueLettresDepuis(s, debutLettres);
  if (vueLettres.empty()) return false;
  kdt::TexteEmprunte texteLettres;  // a copy in a kept buffer
  CopieDans(*texteLettres, vueLettres);
  const ChaineN& lettres = *texteLettres;
  Mot* d = nullptr;
  for (Mot* m : premiere ? LecturesParDebut(precedent) : LecturesParFin(precedent))
    if (!(m->EstDrapeau25() && !m->ATraitLexical69()) && !m->EstLexieAvecTiret()) {
      d = m;
      break;
    }
  if (!d) return false;
  const std::size_t nd = d->DonneChaine().Longueur();
  if (!figee && !apos) {
    const bool ci = kdt::Egal(d->DonneChaine(), ChaineN("ci"), kdt::kMalgrayCasse);
    if ((nd > 2 && lettres.Longueur() < 3) || (nd <= 2 && !ci) || (ci && lettres.Longueur() < 3)) return false;
  }
  kdt::TexteEmprunte texteJoint;  // a kept buffer, grown in place below
  ChaineN& texte = *texteJoint;
  const ChaineN& debutJoint = figee ? premiere->DonneChaine() : d->DonneChaine();
  kdt::AjusteTexte(texte, debutJoint.Longueur() + lettres.Longueur() + 2);
  kdt::CopieTexte(texte, debutJoint);
  if (d->ATraitLexical69()) {
    const ListeMots& suite = LecturesParDebut(d->DonneFin());
    if (suite.empty()) return false;
    texte += suite.front()->DonneChaine();
  }
  if (apos) {
    if (texte.EstVide() || !EstApostropheTapee(texte[texte.Longueur() - 1])) texte += ChaineN(std::u16string(1, apostrophe));
    texte += lettres;
  }
  if (texte.Vue().find(u'.') != std::u16string_view::npos) return false;
  kdt::ListePretee<Mot*> listeTrouvees;  // lent: kept with its storage
  ListeMots& trouvees = *listeTrouvees;
  if (!figee && !apos) {
    texte.AjouteFin(u'-');
    texte += lettres;
    // The dictionary's walk tells first whether a text can be read at all:
    // most joined texts cannot, and build no reading.
    if (PeutTrouverMotsSeuls(texte)) CreeMotsPourChaine(trouvees, texte, false, true, false, true, 9, false, 0);
    if (trouvees.empty() && PeutTrouverMotsSeuls(lettres)) {
      CreeMotsPourChaine(trouvees, lettres, false, true, false, true, 9, false, 0);
      const bool seul = !trouvees.empty();
      Vide(trouvees);
      if (seul) return false;
    }
  }
  int debut, fin;
  if (figee) {
    debut = premiere->DonneDebut();
    fin = premiere->DonneFin();
  } else {
    debut = d->DonneDebut();
    // With an apostrophe, the span ends with the letters as typed: blanks
    // around the sign are not in texte.
    fin = apos ? DonnePositionJetonPourTexte(i, static_cast<int>(debutLettres + lettres.Longueur()))
               : DonnePositionJetonPourTexte(debut, static_cast<int>(nd + lettres.Longueur()));
  }
  // One error at most: a wider search proposes words far from what was
  // typed («apt-get» read as «jet-set»).
  if (trouvees.empty()) CreeMotsPourChaine(trouvees, texte, true, true, true, true, 9, false, 1);
  bool succes = false;
  for (Mot*& t : trouvees) {
    if (!t->ContientCar(u'-') && !(apos && (t->ContientCar(u'\'') || t->ContientCar(0x2019)))) continue;
    // Joined at the apostrophe, the text may be an exact entry: the cut was the error.
    if (!t->EstNonElimine() || (t->DonneAttributOctet() == 0 && !apos) || t->ADrapeauLexie11() || t->EstHorsPhrase())
      continue;
    t->RemplaceChaines(debut, fin);
    // The joined text already read, as this word or exactly as typed
    // («Sud-Ouest» is no «Sud-ouest»).
    const ListeMots& existantes = LecturesParDebut(debut);
    if (EstCouverteParLectureExacte(*t, existantes) ||
        std::any_of(existantes.begin(), existantes.end(),
                    [t](const Mot* e) { return e->DonneNoMot() == t->DonneNoMot(); })) {
      succes = true;
      continue;
    }
    if (t->ATraitLexical20() && CasseDiffereDUnSeulCote(t->DonneChaine(), t->DonneChaineTexte()))
      t->MetsTraitLexical55();
    if (!FileCompose(t)) continue;
    succes = true;
    break;
  }
  Vide(trouvees);
  if (!succes) return false;
  for (Mot* m : LecturesParDebut(debut)) {
    if ((!m->EstDrapeau8() && m->EstLexieAvecTiret()) || (apos && (m->ContientCar(u'\'') || m->ContientCar(0x2019))))
      continue;
    m->MetsEtat(1);
  }
  return true;
}

bool Analex::EssaieApostropheOubliee(int i) {
  if (i <= debutSegment_ || phrase_->DonneNbBlancsOrig(i - 1) != 1 || DonneLgJeton(i) < 2) return false;
  // Both parts read only as corrections or presumed words: each alone is no
  // word. Most tokens read as typed: the previous one is looked for after.
  const auto lu = [](const Mot* m) { return !m->EstDrapeau25() && !m->EstDrapeau8() && m->DonneAttributOctet() == 0; };
  const auto luA = [&](int j) { return std::any_of(LecturesParDebut(j).begin(), LecturesParDebut(j).end(), lu); };
  if (luA(i)) return false;
  const int precedent = DonneDernierJetonNonVide(i);
  if (precedent < debutSegment_ || DonneLgJeton(precedent) < 2 || luA(precedent)) return false;
  const std::u16string_view avant = DonneTexteOrigAPosition(precedent).substr(0, static_cast<std::size_t>(DonneLgJeton(precedent)));
  const std::u16string_view apres = DonneTexteOrigAPosition(i).substr(0, static_cast<std::size_t>(DonneLgJeton(i)));
  if (!std::all_of(avant.begin(), avant.end(), uc::EstLettre) || !std::all_of(apres.begin(), apres.end(), uc::EstLettre))
    return false;
  kdt::TexteEmprunte joint;
  const ChaineN& texte = joint.Joins(avant, u"\u2019", apres);
  if (!PeutTrouverMotsSeuls(texte)) return false;
  kdt::ListePretee<Mot*> listeTrouvees;  // lent: kept with its storage
  ListeMots& trouvees = *listeTrouvees;
  CreeMotsPourChaine(trouvees, texte, false, true, false, true, 9, false, 0);
  const int fin = DonneJetonSuivantNonVide(i);
  bool garde = false;
  for (Mot*& t : trouvees) {
    if (t->EstHorsPhrase() || !t->EstNonElimine() || !t->ContientCar(0x2019)) continue;
    garde |= FileReparation(t, precedent, fin, kSoudureApostropheRequise);
  }
  Vide(trouvees);
  return garde;
}

bool Analex::EssaieJonctionFinaleTe(int i) {
  if (i + 1 >= finSegment_ || phrase_->EstJetonExtra(i)) return false;
  const ListeMots& ici = LecturesParDebut(i);
  if (ici.empty() || !ici.front()->DonneChaine().Vue().ends_with(u"te")) return false;
  Mot* r = ici.front();
  const int f = DonnePositionJetonPourTexte(i, static_cast<int>(r->DonneChaineTexte().Longueur()));
  if (f > finPlage_) return false;
  Mot* q = nullptr;
  for (Mot* m : LecturesParDebut(f)) {
    if (m->EstDrapeau25() || m->DonneChaine().Longueur() > 3) continue;
    if (!m->CommenceParVoyelle()) return false;
    q = m;
    break;
  }
  if (!q) return false;
  const ChaineN& fr = r->DonneChaine();
  // Joined in a kept buffer from views: no text made per try.
  kdt::TexteEmprunte tampon;
  const std::u16string_view radical = TrancheDe(fr, 0, fr.Longueur() - 1);
  int fin = q->DonneFin();
  if (q->EstLocution()) {
    tampon.Joins(radical, u" ", q->DonneChaine().Vue());
  } else {
    const std::u16string_view t = DonneTexteOrigAPosition(f);
    const std::u16string_view premier = VueLettresDepuis(t, 0);
    if (premier.empty() || premier.size() > 3) return false;
    std::size_t k = premier.size();
    while (k < t.size() && t[k] == u' ') ++k;
    const std::u16string_view reste = VueLettresDepuis(t, k);
    kdt::AjusteTexte(*tampon, radical.size() + premier.size() + reste.size() + 2);
    std::u16string suite = tampon->Libere();
    suite.assign(radical).append(u" ").append(premier).append(u" ").append(reste);
    *tampon = ChaineN(std::move(suite));
    fin = DonnePositionJetonPourTexte(i, static_cast<int>(tampon->Longueur()));
  }
  const ChaineN& texte = *tampon;
  kdt::ListePretee<Mot*> listeTrouvees;  // lent: kept with its storage
  ListeMots& trouvees = *listeTrouvees;
  CreeMotsPourChaine(trouvees, texte, false, true, false, false, 9, false, 0);
  bool garde = false;
  for (Mot*& t : trouvees) {
    if (t->EstHorsPhrase()) continue;
    Mot* m = t;
    t = nullptr;
    m->RemplaceChaines(r->DonneDebut(), fin);
    const bool corrige = m->EstDrapeau25();
    if (!ValideNouveauMot(m)) continue;
    MetsBlancsApresDernierJeton(m);
    m->MetsDrapeau25(true);
    if (!corrige) AjouteDetectionLexicale(*m, kOrthoGeneral);
    garde = true;
  }
  Vide(trouvees);
  return garde;
}

int Analex::DebutChaineTirets(int i, int& longueur, const std::function<bool(int, int, bool)>& visite) const {
  int k = i;
  longueur = 0;
  for (;;) {
    const int ok = DonneDebutJetonDansTexte(k);
    const int tiret = DonneDernierJetonNonVide(k);
    const bool continue_ = k > debutSegment_ && ok > 0 && EstTDU(texteSegment_[static_cast<std::size_t>(ok) - 1]) &&
                           tiret > debutSegment_ && phrase_->DonneNbBlancsOrig(tiret - 1) == 0 &&
                           phrase_->DonneNbBlancsOrig(tiret) == 0;
    if (!visite(continue_ ? tiret : k, k, !continue_)) return -1;
    longueur += DonneLgJeton(k);
    if (!continue_) return k;
    longueur += 1;
    k = DonneDernierJetonNonVide(tiret);
    if (k < debutSegment_) return -1;
  }
}

bool Analex::EssaieComposeMalEcrit(int i) {
  if (i <= debutSegment_ || !FinitChaineTirets(*this, i)) return false;
  // A part read only as a correction or as unknown; the parts of a chain of
  // three or more are all tried, the words of a chain of two read as typed
  // are left to the grammar.
  // The visitor captures two pointers: it fits in the function object
  // without a heap block.
  struct {
    int parties = 0;
    bool malLue = false;
  } vu;
  int longueur = 0;
  const int k = DebutChaineTirets(i, longueur, [this, &vu](int examinee, int partie, bool) {
    ++vu.parties;
    bool exacte = false;
    for (Mot* m : LecturesParDebut(examinee))
      if (m->EstNonElimine() && (m->DonneFin() == partie + 1 || m->DonneFin() == DonneJetonSuivantNonVide(partie)) &&
          !m->ATraitLexical69() && m->DonneAttributOctet() == 0)
        exacte = true;
    if (!exacte) vu.malLue = true;
    return uc::EstLettre(DonneCarDebutJeton(partie));
  });
  if (k < 0 || vu.parties < 2 || (!vu.malLue && vu.parties < 3)) return false;
  // The chain from token `debut`, read whole; with an elided word glued
  // before the chain, only an entry holding it («c'est-à-dire», not «l'» +
  // «après-midi»). True when the chain is read, as typed or mended.
  auto essaie = [&](int debut, std::size_t lg, bool elision, bool& entree) {
    kdt::TexteEmprunte texteChaine;  // a kept buffer
    CopieDans(*texteChaine, TrancheDe(texteSegment_, static_cast<std::size_t>(DonneDebutJetonDansTexte(debut)), lg));
    const ChaineN& texte = *texteChaine;
    kdt::ListePretee<Mot*> listeTrouvees;  // lent: kept with its storage
    ListeMots& trouvees = *listeTrouvees;
    // The dictionary's walk first: most chains are no entry as typed.
    if (PeutTrouverMotsSeuls(texte, false)) CreeMotsPourChaine(trouvees, texte, false, true, false, true, 9, false, 0);
    entree = !trouvees.empty();
    Vide(trouvees);
    if (entree) return false;
    // The compound is already read whole.
    for (Mot* m : LecturesParDebut(debut))
      if (m->EstNonElimine() && m->DonneFin() == i + 1 && m->ContientCar(u'-')) return false;
    // One edit at most («vou» for «vous», a plural mark too many): two count
    // one insertion, a change, or two accents.
    CreeMotsPourChaine(trouvees, texte, true, true, true, true, 9, false, 2);
    bool succes = false;
    for (Mot*& t : trouvees) {
      if (!t->ContientCar(u'-') || !t->EstNonElimine() || t->DonneAttributOctet() == 0 || t->ADrapeauLexie11() ||
          t->EstHorsPhrase() || (elision && !t->ContientCar(u'\'') && !t->ContientCar(0x2019)))
        continue;
      t->RemplaceChaines(debut, i + 1);
      if (FileCompose(t)) succes = true;
    }
    Vide(trouvees);
    if (!succes) return false;
    for (Mot* m : LecturesParDebut(debut))
      if (m->EstDrapeau8() || !m->EstLexieAvecTiret()) m->MetsEtat(1);
    return true;
  };
  const int elide = DonneDernierJetonNonVide(k);
  bool entree = false;
  if (elide >= debutSegment_ && DonneLgJeton(elide) > 1 && phrase_->DonneNbBlancsOrig(elide) == 0 &&
      DonneDebutJetonDansTexte(elide) + DonneLgJeton(elide) == DonneDebutJetonDansTexte(k) &&
      EstApostropheTapee(texteSegment_[static_cast<std::size_t>(DonneDebutJetonDansTexte(k)) - 1]) &&
      (essaie(elide, static_cast<std::size_t>(longueur + DonneLgJeton(elide)), true, entree) || entree))
    return !entree;
  return essaie(k, static_cast<std::size_t>(longueur), false, entree);
}

bool Analex::CreeLecturesComposeInconnu(int i) {
  if (i <= debutSegment_ || !FinitChaineTirets(*this, i)) return false;
  // «-i» after a blank is an option, not the last part of a compound.
  const int tiretFinal = DonneDernierJetonNonVide(i);
  if (tiretFinal <= debutSegment_ || phrase_->DonneNbBlancsOrig(tiretFinal - 1) != 0) return false;
  // Every part of the chain was read only as a correction. Ours: a part of
  // one or two characters read as typed does not stop a technical name, a
  // chain of ASCII lower-case letters and digits another part of which, of
  // three characters or more, is not read as typed («dm-crypt»,
  // «debian-faq-de»; not «va-s-y»).
  static constexpr auto rejette = [](const Mot* m, bool derniere) {
    return m->TesteFormeDico1() || m->ATraitLexical20() ||
           (m->ATraitLexical42() && kdt::Egal(m->DonneChaineTexte(), m->DonneChaine(), 6)) ||
           (derniere && m->DiffereParTiretOuBlanc());
  };
  // The visitor captures two pointers: it fits in the function object
  // without a heap block.
  struct {
    bool exacte = false, courte = false, inconnue = false, ascii = true;
  } vu;
  int longueur = 0;
  const int k = DebutChaineTirets(i, longueur, [this, &vu](int examinee, int partie, bool derniere) {
    bool lue = false, tapee = false;
    for (Mot* m : LecturesParDebut(examinee)) {
      if (!m->EstNonElimine() || m->DonneFin() != partie + 1) continue;
      if (rejette(m, derniere)) return false;
      lue = true;
      tapee = tapee || m->DonneAttributOctet() == 0;
    }
    if (tapee) (DonneLgJeton(partie) <= 2 ? vu.courte : vu.exacte) = true;
    vu.inconnue = vu.inconnue || (lue && !tapee && DonneLgJeton(partie) > 2);
    const int debut = DonneDebutJetonDansTexte(partie);
    for (int c = 0; c < DonneLgJeton(partie); ++c) {
      const char16_t x = texteSegment_[static_cast<std::size_t>(debut + c)];
      vu.ascii = vu.ascii && x < 0x80 && (uc::EstMinuscule(x) || uc::EstChiffre(x));
    }
    return true;
  });
  if (k < 0 || vu.exacte || (vu.courte && !(vu.inconnue && vu.ascii))) return false;
  const int fin = DonneJetonSuivantNonVide(i);
  // A word of the lexicon as typed over the whole chain («debian-installer») is no unknown compound (an
  // identifier over it, «--bind», is a special form, not a word).
  const ListeMots& ici = LecturesParDebut(k);
  if (std::any_of(ici.begin(), ici.end(), [fin](const Mot* m) {
        return m->EstNonElimine() && m->DonneAttributOctet() == 0 && !m->EstDrapeau8() && !m->EstCategorie(84) &&
               m->DonneFin() == fin;
      }))
    return false;
  kdt::TexteEmprunte texte;  // a copy in a kept buffer
  CopieDans(*texte, TrancheDe(texteSegment_, static_cast<std::size_t>(DonneDebutJetonDansTexte(k)),
                              static_cast<std::size_t>(longueur)));
  PresumeNomAdjectifOuNomPropre(*this, *texte, k, fin);
  return true;
}

bool Analex::EssaieDeuxiemePersonneSansS(int i) {
  const int L = DonneLgJeton(i);
  if (L < 2) return false;
  const std::u16string_view t = DonneTexteOrigAPosition(i);
  const std::u16string_view mot = t.substr(0, static_cast<std::size_t>(L));
  const std::u16string_view suite = t.substr(mot.size());
  // A hyphen and an object pronoun right after call for the imperative
  // («Tien-toi droit.», «Di-moi la vérité.»): there the token may be of two
  // letters, and a word of its own that no verb reads.
  const auto pronom = [](const Mot* m) { return m->EstNonElimine() && m->EstCategorie108Ou146A150(); };
  const bool imperatif = !suite.empty() && suite[0] == u'-' && i + 1 < DonneFinSegment() &&
                         std::any_of(LecturesParDebut(i + 1).begin(), LecturesParDebut(i + 1).end(), pronom);
  if (L < 3 && !imperatif) return false;
  // No reading as typed: only corrections and presumed words of the token
  // alone («Vien», «Sai» read «Saï»; not «Mange-s-en»); most tokens have
  // one, and are left first.
  const auto lu = [i, imperatif](const Mot* m) {
    return (!m->EstDrapeau25() && !m->EstDrapeau8() && m->DonneAttributOctet() == 0 &&
            (!imperatif || m->EstCategorie151Ou204A208())) ||
           m->DonneFin() > i + 1;
  };
  if (std::any_of(LecturesParDebut(i).begin(), LecturesParDebut(i).end(), lu) ||
      DonneJetonAvecLettrePrecedent(*this, i) >= 0)
    return false;
  if (!std::all_of(mot.begin(), mot.end(), uc::EstLettre) || uc::Minuscule(mot.back()) == u's') return false;
  const bool tuInverse = suite.size() >= 3 && EstTDU(suite[0]) && uc::Minuscule(suite[1]) == u't' &&
                         uc::Minuscule(suite[2]) == u'u' && (suite.size() == 3 || !uc::EstLettre(suite[3]));
  // The verbs in -dre keep their «d» before the «s» («Pren» for «Prends»):
  // that ending is tried when «s» alone makes no form.
  bool garde = false;
  for (const std::u16string_view fin : {std::u16string_view(u"s"), std::u16string_view(u"ds")}) {
    kdt::TexteEmprunte avecS;
    const ChaineN& texte = avecS.Joins(mot, fin);
    kdt::ListePretee<Mot*> listeTrouvees;  // lent: kept with its storage
    ListeMots& trouvees = *listeTrouvees;
    CreeMotsPourChaine(trouvees, texte, false, true, false, false, 9, false, 0);
    for (Mot*& v : trouvees) {
      if (v->EstHorsPhrase() || !v->EstCategorie(151) || !(v->DonnePersonnes() & 2) || v->DonneNombre() != 1 ||
          !(v->DonneTemps() & 1) || !((v->DonneModes() & 8) || (tuInverse && (v->DonneModes() & 1))))
        continue;
      garde |= FileReparation(v, i, i + 1, kOrthoGeneral);
    }
    Vide(trouvees);
    if (garde) break;
  }
  return garde;
}

void Analex::TraiteJetonsInconnus() {
  if (!phrase_) return;
  // A locution opened by a capital «A» and a blank: a phrase without the
  // pair has none at any of its tokens.
  const bool aMajuscule = phrase_->DonneTexteOrig().Vue().find(u"A ") != std::u16string_view::npos;
  for (int i = debutPlage_; i < finPlage_ && DansTables(i); ++i) {
    if (DonneLgJeton(i) <= 0) continue;
    debutImpose_ = i;
    // The last two repairs need the token to end a hyphen chain, a fact of
    // the text alone: it is tested once for both.
    if (!(aMajuscule && EssaieLocutionAvecAMajuscule(i)) && !EssaieTraitDUnionManquant(i) &&
        !EssaieJonctionApresApostrophe(i) && !EssaieApostropheOubliee(i) && !EssaieJonctionFinaleTe(i) &&
        !EssaieDeuxiemePersonneSansS(i) &&
        i > debutSegment_ && FinitChaineTirets(*this, i) && !EssaieComposeMalEcrit(i))
      CreeLecturesComposeInconnu(i);
  }
  debutImpose_ = -1;
}
