// Repairs of a token whose readings do not satisfy the look-up pass: an
// elided word glued to the next one, a blank typed one letter early, a word
// typed as two, a letter replaced by a neighbouring key; and the readings of
// elided words that the first repair uses.
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "analex/analex.h"
#include "analex/detections_lexicales.h"
#include "analex/elisions.h"
#include "analex/operations_analex.h"
#include "analex/services_propositions.h"
#include "analex/tranches_texte.h"
#include "mots/mot.h"
#include "constantes/table_mots_fixes.h"
#include "kdt/listes_pretees.h"
#include "kdt/textes_gardes.h"
#include "verbule/formes_speciales_caracteres.h"
#include "verbule/phrase.h"
#include "verbule/proximite_clavier.h"
#include "verbule/recherche_dico.h"

namespace {

using kdt::ChaineN;
namespace UC = kdt::UniCaractere;

ServicesPropositions& Services() {
  static ServicesPropositions services;
  return services;
}

// The elided words and the fixed words of their readings, in order.
struct Elidee {
  std::u16string_view texte;
  NoMotFixe mots[5];
};
constexpr NoMotFixe kAucun = static_cast<NoMotFixe>(0);
constexpr Elidee kElidees[] = {
    {u"lorsqu", {MotFixeLorsque}},
    {u"puisqu", {MotFixePuisque}},
    {u"quoiqu", {MotFixeQuoique}},
    {u"jusqu", {MotFixeJusque}},
    {u"qu", {MotFixeQuePronRel, MotFixeQuePronInterr, MotFixeQueAdvRestr, MotFixeQueAdvExclam, MotFixeQueConj}},
    {u"j", {MotFixeJe}},
    {u"t", {MotFixeTu, MotFixeTe, MotFixeToiPronPers456}},
    {u"c", {MotFixeCePronDem1393}},
    {u"s", {MotFixeSe, MotFixeSiConj}},
    {u"d", {MotFixeDePrep}},
    {u"l", {MotFixeLeDet, MotFixeLePronPers}},
    {u"m", {MotFixeMoiPronPers451, MotFixeMe}},
    {u"n", {MotFixeNe}},
};

// The longest text of the table and the set of its first letters: most
// tokens are longer or start otherwise, and match none.
constexpr std::size_t kLongueurEliseeMax = [] {
  std::size_t n = 0;
  for (const Elidee& e : kElidees) n = std::max(n, e.texte.size());
  return n;
}();
constexpr std::uint32_t kInitialesElidees = [] {
  std::uint32_t m = 0;
  for (const Elidee& e : kElidees) m |= std::uint32_t{1} << (e.texte[0] - u'a');
  return m;
}();

const Elidee* TrouveElidee(std::u16string_view t) {
  if (t.empty() || t.size() > kLongueurEliseeMax) return nullptr;
  const char16_t c = UC::Minuscule(t[0]);
  if (c < u'a' || c > u'z' || !((kInitialesElidees >> (c - u'a')) & 1u)) return nullptr;
  for (const Elidee& e : kElidees)
    if (t.size() == e.texte.size() &&
        std::equal(t.begin(), t.end(), e.texte.begin(), [](char16_t a, char16_t b) { return UC::Minuscule(a) == b; }))
      return &e;
  return nullptr;
}

// The length of an elidable word at the start of t (the longest), 0 when none.
std::size_t LongueurMotElidable(std::u16string_view t) {
  for (const Elidee& e : kElidees)
    if (t.size() > e.texte.size() && TrouveElidee(t.substr(0, e.texte.size())) == &e) return e.texte.size();
  return 0;
}

bool LettresEtApostrophesInternes(const ChaineN& t) {
  if (t.EstVide() || !UC::EstLettre(t[0]) || !UC::EstLettre(t[t.Longueur() - 1])) return false;
  for (char16_t c : t.U16())
    if (!UC::EstLettre(c) && !UC::EstApostrophe(c)) return false;
  return true;
}

bool ToutEnMinuscules(const ChaineN& t) {
  for (char16_t c : t.U16())
    if (UC::EstMajuscule(c)) return false;
  return true;
}

bool ToutEnMajuscules(const ChaineN& t) {
  for (char16_t c : t.U16())
    if (UC::EstMinuscule(c)) return false;
  return true;
}

// Splits the text at its first blank into the first word and the next one
// (up to the next blank or punctuation other than an inner apostrophe).
bool DeuxParties(const std::u16string_view texte, ChaineN& premier, ChaineN& second) {
  std::size_t i = 0;
  while (i < texte.size() && !UC::EstBlanc(texte[i]) && (UC::EstLettre(texte[i]) || UC::EstApostrophe(texte[i]))) ++i;
  if (i == 0 || i >= texte.size() || !UC::EstBlanc(texte[i])) return false;
  std::size_t j = i;
  while (j < texte.size() && UC::EstBlanc(texte[j])) ++j;
  if (j - i != 1) return false;
  std::size_t k = j;
  while (k < texte.size() && (UC::EstLettre(texte[k]) || UC::EstApostrophe(texte[k]))) ++k;
  while (k > j && UC::EstApostrophe(texte[k - 1])) --k;
  if (k == j) return false;
  CopieDans(premier, texte.substr(0, i));
  CopieDans(second, texte.substr(j, k - j));
  return true;
}

// A blank or a hyphen between two other characters.
bool SeparateurAuMilieu(const ChaineN& t) {
  for (std::size_t i = 1; i + 1 < t.Longueur(); ++i)
    if (UC::EstBlanc(t[i]) || EstTiretOuTDU(t[i])) return true;
  return false;
}

// The usage value of a reading for the usual-word tests. The lexicon built
// from the free data carries no usage values (they read 0): an unknown value
// counts as usual.
int Usage(const Mot* m) {
  const int f = m->DonneFrequence(true);
  return f == 0 ? 100 : f;
}

void SupprimeTout(ListeMots& liste) {
  for (Mot* m : liste) delete m;
  liste.clear();
}

}  // namespace

bool EstChaineFormantMotEliday(std::u16string_view texte) { return TrouveElidee(texte) != nullptr; }

namespace {

// One of the «que» that «qu'» elides.
bool EstQueElide(Mot* e) {
  static const Elidee* const que = TrouveElidee(u"qu");
  return que && std::any_of(std::begin(que->mots), std::end(que->mots),
                     [e](NoMotFixe n) { return n != kAucun && e->EstMotFixe(n); });
}

}  // namespace

ChaineN FormeElidee(const ChaineN& f, char16_t apostrophe) {
  const std::size_t l = f.Longueur();
  if (l == 0) return f;
  const bool oi = l > 2 && UC::Minuscule(f[l - 2]) == u'o' && UC::Minuscule(f[l - 1]) == u'i';
  return f.SousChaine(0, l - (oi ? 2 : 1)) + ChaineN(std::u16string(1, apostrophe));
}

void InstalleServicesPropositions(const ServicesPropositions& services) { Services() = services; }
const ServicesPropositions& DonneServicesPropositions() { return Services(); }

// ---- Elided words ----------------------------------------------------------------------------

void Analex::CreeLecturesElidees(const ChaineN& t, std::size_t longueur, ListeMots& sortie) {
  const Elidee* e = TrouveElidee(t.Vue().substr(0, longueur));
  if (!e) return;
  const ChaineN forme = t.SousChaine(0, longueur) + ChaineN(u"\u2019");
  for (NoMotFixe n : e->mots) {
    if (n == kAucun) break;
    Mot* m = DonneCopieMotFixe(n);
    if (!m) continue;
    m->MetsDrapeauMorpho2(true);
    m->MetsForme(forme);
    m->MetsFormeSauvee(forme);
    if (n == MotFixeLeDet || n == MotFixeLePronPers) m->MetsGenre(3);
    sortie.push_back(m);
  }
}

bool Analex::EstIncompatibleAvecElision(const ListeMots& elidees, Mot* v, int position) const {
  if (!v || elidees.empty()) return false;
  if (v->EstCategorie(205)) return true;
  auto premiere = [&](const Predicat& p) -> Mot* {
    for (Mot* e : elidees)
      if (e->EstNonElimine() && (!e->EstOrigine10A12() || (analyseur_ && analyseur_->DonneEtapeRelance() >= 4)) && p(e))
        return e;
    return nullptr;
  };
  if (premiere([](Mot* e) { return e->EstCategorie(122); }))
    return !(v->EstMotFixe(MotFixeEtreV) || v->EstMotFixe(MotFixeAvoir) ||
             v->EstMotFixe(static_cast<NoMotFixe>(1641)) || v->EstMotFixe(static_cast<NoMotFixe>(1815)) ||
             v->EstMotFixe(static_cast<NoMotFixe>(1771)) || v->EstCategorie(20));
  if (v->EstCategorie(151) && v->DonneTemps() == 8 && v->DonneModes() == 1 && v->DonneChaine().Longueur() < 4)
    return true;
  if (premiere(EstQueElide) && v->EstMotFixe(MotFixeAliter)) return true;
  if (premiere([](Mot* e) { return e->EstCategorie(53); }) && v->EstMotFixe(static_cast<NoMotFixe>(1739))) return true;
  if (const Mot* e = premiere([](Mot* e) { return e->EstCategorie(108) || e->EstMotFixe(MotFixeTu); })) {
    if (!(v->EstCategorie(151) || v->EstCategorie(206) || v->EstCategorie(150) || v->EstCategorie(146))) return true;
    // Heuristic of ours: «se» takes no finite verb of the first or second
    // person («sai» is no «s'ai»).
    return e->EstMotFixe(MotFixeSe) && (v->EstCategorie(151) || v->EstCategorie(206)) && (v->DonneModes() & 15) &&
           !(v->DonnePersonnes() & 4);
  }
  if (premiere([](Mot* e) { return e->EstCategorie(6) || e->EstCategorie(5) || e->EstCategorie(4); }))
    return v->EstCategorie(151) || v->EstCategorie(206);
  (void)position;
  return false;
}

void Analex::CherchePartieApresElision(ListeMots& resultat, const ChaineN& texte, bool strict, const ListeMots* elidees,
                                       int position, bool& seulementRares, bool tolerant) {
  seulementRares = true;
  if (rechercheRestreinte_) return;
  kdt::ListePretee<Mot*> listeTrouvees;  // lent: kept with its storage
  ListeMots& trouvees = *listeTrouvees;
  CreeMotsPourChaine(trouvees, texte, tolerant, true, false, false, 9, false, tolerant ? 2 : 0);
  // A form of «aliter» after «qu'» is «qualité» mistyped, whatever else the
  // form reads as («qualitée» is no «qu'» and the noun «alitée»).
  const bool formeDAliterApresQue =
      elidees && std::any_of(elidees->begin(), elidees->end(), EstQueElide) &&
      std::any_of(trouvees.begin(), trouvees.end(), [](Mot* v) { return v->EstMotFixe(MotFixeAliter); });
  for (Mot* v : trouvees) {
    const bool proche = tolerant && DistanceEdition(texte, v->DonneChaine()) != 0;
    bool candidat = (v->DonneAttributOctet() == 0 || proche) && !v->TesteFormeDico1() &&
                    (Usage(v) > 40 || (tolerant && texte.Longueur() > 3 && !v->EstAffixe())) &&
                    (!strict || !v->DonneChaine().CommencePar(ChaineN("h")) || !v->ATrait(1230));
    bool garde = false;
    if (candidat && !formeDAliterApresQue) {
      if (elidees)
        garde = !EstIncompatibleAvecElision(*elidees, v, position);
      else
        garde = !v->DonneChaine().CommencePar(ChaineN("l")) && !v->DonneChaine().CommencePar(ChaineN("j")) &&
                !v->EstDouteux() && v->DonneChaine().Longueur() > 3;
    }
    if (!garde) {
      delete v;
      continue;
    }
    v->MetsTraitLexical32(true);
    const int f = Usage(v);
    if (f > 80 || (f >= 41 && v->DonneChaine().Longueur() >= 4)) seulementRares = false;
    resultat.push_back(v);
  }
}

// ---- Glued elision ------------------------------------------------------------------------------

bool Analex::SepareElisionSansApostrophe(int p, bool* reste) {
  if (reste) *reste = true;
  const int n = DonneLgJeton(p);
  if (!phrase_ || n <= 0) return false;
  const auto o0 = static_cast<std::size_t>(DonneDebutJetonDansTexte(p));
  kdt::TexteEmprunte texteT, texteO;  // kept buffers: this runs for every token
  CopieDans(*texteT, TrancheDe(texteTravail_, o0, static_cast<std::size_t>(n)));
  CopieDans(*texteO, TrancheDe(texteSegment_, o0, static_cast<std::size_t>(n)));
  const ChaineN& t = *texteT;
  const ChaineN& o = *texteO;
  const bool debut = p == debutSegment_;
  if (UC::EstMajuscule(o[0]) && !(debut && o[0] != u'S') && DonneCasseChaine(texteSegment_) != 2) return false;
  const std::size_t k = LongueurMotElidable(t.Vue());
  // A rest of one letter is no word («que», «ce» are not «qu'e», «c'e»),
  // but the pronoun «y» («sy», «ny» for «s'y», «n'y»).
  const bool resteY = k + 1 == static_cast<std::size_t>(n) && (t[k] == u'y' || t[k] == u'Y');
  if (k == 0 || (k + 1 >= static_cast<std::size_t>(n) && !resteY) || !UC::EstVoyelleOuH(t[k])) return false;
  // «y» glued to its clitic comes before the verb or «en» («jy vais», «ny en a pas»): before another word the
  // token is no elision («my name», «my way»).
  if (resteY && k + 1 == static_cast<std::size_t>(n)) {
    const int suivant = DonneJetonSuivantNonVide(p);
    const auto verbeOuEn = [](const Mot* m) {
      return m->DonneAttributOctet() == 0 && !m->EstDrapeau25() && !m->EstDrapeau8() &&
             (m->EstVerbe() || m->EstCategorie(206) || m->EstMotFixe(MotFixeEnPronPers));
    };
    if (suivant < debutSegment_ || suivant >= finSegment_ ||
        std::none_of(LecturesParDebut(suivant).begin(), LecturesParDebut(suivant).end(), verbeOuEn))
      return false;
  }
  // The elided readings judge what may follow (none without the fixed-word cache).
  kdt::ListePretee<Mot*> listeElidees;  // lent: kept with its storage
  ListeMots& elidees = *listeElidees;
  CreeLecturesElidees(o, k, elidees);
  bool majInterne = UC::EstMajuscule(o[k]) && k + 2 < static_cast<std::size_t>(n);
  for (std::size_t i = 0; majInterne && i < o.Longueur(); ++i)
    if (i != k && !(i == 0 && debut) && UC::EstMajuscule(o[i])) majInterne = false;
  bool seulementRares = true;
  kdt::TexteEmprunte texteSuite;
  CopieDans(*texteSuite, TrancheDe(majInterne ? o : t, k));
  const ChaineN& suite = *texteSuite;
  kdt::ListePretee<Mot*> listeRestes;  // lent: kept with its storage
  ListeMots& restes = *listeRestes;
  CherchePartieApresElision(restes, suite, true, &elidees, p, seulementRares, false);
  if (reste) *reste = seulementRares;
  const int fin = DonnePositionJetonPourTexte(p, n);
  const ChaineN elision = o.SousChaine(0, k) + ChaineN(u"\u2019");
  bool propose = false;
  // With two extra tokens after the token, the elided word lies over it and
  // the rest over the extra tokens; else (no empty positions inside the
  // token) the elided word and the rest make one reading of the rest. Either
  // way the rest is spelled with the apostrophe: its form is the suggestion.
  const bool scinde = !restes.empty() && fin == p + 3 && phrase_->EstJetonExtra(p + 1) && phrase_->EstJetonExtra(p + 2);
  if (scinde) {
    for (Mot*& e : elidees) {
      e->RemplaceChaines(p, p + 1);
      e->MetsEtatCasse(static_cast<std::uint8_t>(DonneCasseJeton(p)));
      e->MetsEspaceApres(0, 0);
      Mot* filee = e;
      e = nullptr;
      ValideNouveauMot(filee);
    }
    std::erase(elidees, nullptr);
  }
  for (Mot* r : restes) {
    if (SeparateurAuMilieu(r->DonneChaine())) {
      delete r;
      continue;
    }
    r->RemplaceChaines(scinde ? p + 1 : p, fin);
    const ChaineN forme = elision + r->DonneChaine();
    r->MetsForme(forme);
    r->MetsFormeSauvee(forme);
    r->MetsEtatCasse(static_cast<std::uint8_t>(DonneCasseJeton(p)));
    r->MetsEspaceApres(phrase_->DonneNbBlancsOrig(fin - 1), phrase_->DonneTypeEspaceOrig(fin - 1));
    if (!ValideNouveauMot(r)) continue;
    // The missing apostrophe is the whole error: the gate's spelling
    // detection gives way to it.
    r->Detections(0).clear();
    AjouteDetectionLexicale(*r, kSoudureApostropheRequise);
    r->MetsDrapeau25(true);
    propose = true;
  }
  SupprimeTout(elidees);
  return propose;
}

// ---- Misplaced blank and split word ------------------------------------------------------------------

void Analex::DeplaceBlancMalPlace(int a) {
  const int b = DonneDernierJetonNonVide(a);
  if (b < 0 || !phrase_) return;
  kdt::TexteEmprunte textePremier, texteSecond;  // kept buffers: this runs at every blank
  ChaineN& premier = *textePremier;
  ChaineN& second = *texteSecond;
  if (!DeuxParties(DonneTexteOrigAPosition(b), premier, second)) return;
  if (second.Longueur() <= 2 || !chaineling::ContientJusteDesLettres(premier) ||
      !chaineling::ContientJusteDesLettres(second) || !ToutEnMinuscules(second) ||
      !UC::EstMinuscule(premier[premier.Longueur() - 1]))
    return;
  kdt::TexteEmprunte textePremier2, texteSecond2;
  const ChaineN& premier2 = textePremier2.Joins(premier.Vue(), second.Vue().substr(0, 1));
  const ChaineN& second2 = texteSecond2.Joins(second.Vue().substr(1), {});
  kdt::ListePretee<Mot*> liste1, liste2;  // lent: kept with their storage
  ListeMots& l1 = *liste1;
  ListeMots& l2 = *liste2;
  CreeMotsPourChaine(l1, premier2, false, true, false, false, 9, false, 0);
  if (l1.empty()) return;
  CreeMotsPourChaine(l2, second2, false, true, false, false, 9, false, 0);
  if (l2.empty()) {
    SupprimeTout(l1);
    return;
  }
  if (analyseur_) {
    kdt::TexteEmprunte texteJoint;
    const double s = analyseur_->DonneLogProbTexte(texteJoint.Joins(premier2.Vue(), u" ", second2.Vue()), 5);
    if (s < -15 && (s <= -16.5 || premier2.Longueur() != 2)) {
      SupprimeTout(l1);
      SupprimeTout(l2);
      return;
    }
  }
  auto filtre = [](ListeMots& l) {
    kdt::ListePretee<Mot*> listeGardees;  // lent: kept with its storage
    ListeMots& gardees = *listeGardees;
    for (Mot* m : l) {
      if (m->EstHorsPhrase() || m->EstAffixe() || m->EstDrapeau25() || m->EstInfoForme400() ||
          m->DonneAttributOctet() != 0 || m->ATrait(337) || m->ATrait(345) || m->ATrait(338) || m->ATrait(339) ||
          m->ATrait(346) || m->ATrait(1302) || m->ATrait(450) || m->ATrait(1210))
        delete m;
      else
        gardees.push_back(m);
    }
    l.swap(gardees);
  };
  filtre(l1);
  filtre(l2);
  if (l1.empty() || l2.empty()) {
    SupprimeTout(l1);
    SupprimeTout(l2);
    return;
  }
  const int e = DonnePositionJetonPourTexte(b, static_cast<int>(premier.Longueur()));
  const int decalage = DonneDebutJetonDansTexte(e) - DonneDebutJetonDansTexte(b);
  const int h = DonnePositionJetonPourTexte(e, static_cast<int>(premier.Longueur() + 1 + second.Longueur()) - decalage);
  auto depose = [&](ListeMots& l, int debut, int fin, bool second) {
    for (Mot* m : l) {
      m->RemplaceChaines(debut, fin);
      m->MetsEspaceApres(phrase_->DonneNbBlancsOrig(fin - 1), phrase_->DonneTypeEspaceOrig(fin - 1));
      m->MetsAttributOctet(1);
      m->MetsDrapeau25(true);
      AjouteDetectionLexicale(*m, kOrthoGeneral);
      (void)second;
      ValideNouveauMot(m);
    }
    l.clear();
  };
  depose(l1, b, e, false);
  depose(l2, e, h, true);
}

void Analex::ProposeMotRecolle(int debut, int fin, const ChaineN& premier, const ChaineN& second, bool exigerUsuel) {
  kdt::ListePretee<Mot*> listeListe;  // lent: kept with its storage
  ListeMots& liste = *listeListe;
  {
    kdt::TexteEmprunte joint;
    CreeMotsPourChaine(liste, joint.Joins(premier.Vue(), second.Vue()), false, true, false, false, 9, false, 0);
  }
  const bool minuscules = ToutEnMinuscules(premier);
  const bool utilisable = std::any_of(liste.begin(), liste.end(), [&](Mot* x) {
    return ToutEnMinuscules(x->DonneChaine()) == minuscules && !x->EstHorsPhrase() && !x->EstAffixe() &&
           !x->EstDrapeau25() && !x->EstInfoForme400() && x->DonneAttributOctet() == 0 &&
           (!exigerUsuel || Usage(x) >= 30);
  });
  if (!utilisable) {
    SupprimeTout(liste);
    return;
  }
  for (Mot* m : liste) {
    m->RemplaceChaines(debut, fin);
    m->MetsEspaceApres(phrase_->DonneNbBlancsOrig(fin - 1), phrase_->DonneTypeEspaceOrig(fin - 1));
    m->MetsAttributOctet(1);
    Mot* autre = nullptr;
    if (ExisteLectureEquivalente(m, autre)) {
      delete m;
      continue;
    }
    if (!ValideNouveauMot(m)) continue;
    if (autre) autre->MetsEtat(1);
    m->MetsDrapeau25(true);
  }
}

void Analex::RecolleMotCoupe(int e) {
  if (!phrase_ || e < debutSegment_ || e >= finSegment_) return;
  const int i = DonneJetonSuivantNonVide(e);
  if (i >= finSegment_) return;
  const int k = DonneJetonSuivantNonVide(i);
  auto bonne = [](const Mot* m) { return m->EstNonElimine() && m->DonneAttributOctet() == 0 && !m->EstDrapeau8(); };
  auto couvre = [&](int s, int f, bool sansAffixes) {
    if (etat_ <= 4) return false;
    for (int d = std::max(s - 10, debutSegment_); d <= s; ++d)
      for (Mot* m : LecturesParDebut(d))
        if (m->DonneFin() == f && bonne(m) && !(sansAffixes && m->EstAffixe())) return true;
    return false;
  };
  if (couvre(e, k, false)) return;
  for (Mot* m : LecturesParFin(i))
    if (Actif(m, true) && m->ATraitLexical68()) return;
  kdt::TexteEmprunte textePremier, texteSecond;  // kept buffers: this runs at every blank
  ChaineN& premier = *textePremier;
  ChaineN& second = *texteSecond;
  if (!DeuxParties(DonneTexteOrigAPosition(e), premier, second)) return;
  if (premier.Longueur() <= 1 || second.Longueur() <= 1 || !LettresEtApostrophesInternes(premier) ||
      !LettresEtApostrophesInternes(second))
    return;
  if (!(ToutEnMinuscules(premier) && ToutEnMinuscules(second)) &&
      !(ToutEnMajuscules(premier) && ToutEnMajuscules(second)))
    return;
  const int fin = DonnePositionJetonPourTexte(e, static_cast<int>(premier.Longueur() + 1 + second.Longueur()));
  ProposeMotRecolle(e, fin, premier, second, true);
}

// ---- Typing slips ----------------------------------------------------------------------------------------

// Another reading of the same span and category, exact and not itself a
// proposal.
static bool ALectureExacteMemeCategorie(const Analex& a, const Mot* x) {
  for (Mot* m : a.LecturesParDebut(x->DonneDebut()))
    if (m != x && m->DonneFin() == x->DonneFin() && m->DonneCategorie() == x->DonneCategorie() &&
        !m->EstDrapeau25() && m->DonneAttributOctet() == 0)
      return true;
  return false;
}

bool Analex::RechercheFautesDeFrappe(int p, std::uint8_t ecart, bool reprise) {
  if (!phrase_ || DonneLgJeton(p) <= 0) return false;
  const std::u16string_view o = DonneTexteOrigAPosition(p);
  const char16_t prev = p > 0 ? DonneCarDebutJetonBorne(p - 1) : 0;
  if (p > 0 && (UC::EstMajuscule(o[0]) || prev == u'\u00AB' || prev == u'\u201C')) return false;
  const std::size_t limite =
      std::min(o.size(), static_cast<std::size_t>(std::max(0, finTexteSegment_ - DonneDebutJetonDansTexte(p))));
  std::size_t n = 0;
  while (n < limite && !EstPonctuation(o[n]) && !UC::EstBlanc(o[n])) ++n;
  if (n < limite && UC::EstApostrophe(o[n])) ++n;
  if (p > 0 && prev == u':' && n < o.size() && o[n] == u':') return false;
  if (n < 2 || n > 40) return false;
  const int fin = DonnePositionJetonPourTexte(p, static_cast<int>(n));
  const ProximiteToucheClavierQWERTY& clavier = ProximiteToucheClavierQWERTY::Partagay();
  using Voisine = char16_t (ProximiteToucheClavier::*)(char16_t) const;
  static constexpr Voisine kVoisines[] = {
      &ProximiteToucheClavier::DonneCarGauche, &ProximiteToucheClavier::DonneCarDroite,
      &ProximiteToucheClavier::DonneCarGaucheAZERTY, &ProximiteToucheClavier::DonneCarDroiteAZERTY};
  const auto& trigramme = DonneServicesPropositions().trigrammePossible;
  kdt::ListePretee<Mot*> listeLectures;
  ListeMots& liste = *listeLectures;
  // Each candidate is written in one kept buffer and looked up at once. Most
  // candidates are no word: the dictionary's walk tells them before any
  // reading is built, until one is found (each look-up then also weighs the
  // readings already found against its text).
  kdt::TexteEmprunte texteCandidat;
  kdt::AjusteTexte(*texteCandidat, n + 1);
  for (std::size_t j = 0; j < n; ++j) {
    const char16_t c = UC::Minuscule(o[j]);
    const bool double_ = j + 1 < n && o[j + 1] == c;
    for (Voisine voisine : kVoisines) {
      char16_t g = (clavier.*voisine)(c);
      if (g == 0) continue;
      if (j > 2 && trigramme) {
        const char16_t paire[3] = {UC::Minuscule(o[j - 2]), UC::Minuscule(o[j - 1]), 0};
        if (!trigramme(paire, 2, g)) continue;
      }
      if (UC::EstMajuscule(o[j])) g = UC::Majuscule(g);
      if ((j > 0 && g == o[j - 1]) || (j + 1 < n && g == o[j + 1])) continue;
      std::u16string t = texteCandidat->Libere();
      t.assign(o, 0, j);
      t += g;
      if (double_) t += g;
      t.append(o, j + (double_ ? 2 : 1), n - j - (double_ ? 2 : 1));
// GCC 12 takes the moved text's local buffer for uninitialised here.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
      *texteCandidat = ChaineN(std::move(t));
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
      const ChaineN& candidat = *texteCandidat;
      if (!liste.empty() || PeutTrouverMotsSeuls(candidat))
        CreeMotsPourChaine(liste, candidat, false, true, false, true, 9, false, 0);
    }
    if (double_) ++j;
  }
  static constexpr std::uint16_t kCourtes[] = {206, 157, 168, 165, 164, 170, 171, 174, 53, 205, 208, 4, 5, 6, 151};
  bool garde = false;
  for (Mot* x : liste) {
    const std::size_t lg = x->DonneChaine().Longueur();
    bool considere = x->EstNonElimine() && !x->EstCategorie(68) && !x->EstHorsPhrase();
    if (considere && (lg == 2 || lg == 3))
      considere =
          std::any_of(std::begin(kCourtes), std::end(kCourtes), [&](std::uint16_t c) { return x->EstCategorie(c); });
    if (considere)
      for (Mot* m : LecturesParDebut(p))
        if (m->DonneNoMot() == x->DonneNoMot() && m->DonneIdentDico() == x->DonneIdentDico() &&
            m->DonneCategorie() == x->DonneCategorie() && m->DonneChaine() == x->DonneChaine())
          considere = false;
    if (!considere) {
      delete x;
      continue;
    }
    x->MetsOrigine(13);
    x->RemplaceChaines(p, fin);
    x->MetsEspaceApres(phrase_->DonneNbBlancsOrig(fin - 1), phrase_->DonneTypeEspaceOrig(fin - 1));
    x->MetsAttributOctet(ecart);
    x->MetsDrapeau25(true);
    AjouteDetectionLexicale(*x, kOrthoGeneral);
    if (!ValideNouveauMot(x)) continue;
    garde = true;
    if (reprise && (x->EstCategorie(53) || x->EstCategorie108Ou146A150()) && ALectureExacteMemeCategorie(*this, x)) {
      RetireLecture(x);
      continue;
    }
    // In the parser's recovery a slip onto «avoir» or «être» is offered as
    // an auxiliary too.
    if (etat_ == 10 && (x->EstMotFixe(MotFixeAvoir) || x->EstMotFixe(MotFixeEtreV)) &&
        (!x->EstOrigine10Ou11() || x->DonneChaine().Longueur() <= 4)) {
      Mot* auxiliaire = x->Clone(this, 0);
      auxiliaire->MetsCategorie(x->EstCategorie(151) ? 206 : 207);
      if (!AjouteLecture(auxiliaire)) delete auxiliaire;
    }
  }
  return garde;
}
