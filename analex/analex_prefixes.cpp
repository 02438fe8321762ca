// Unknown words read as prefixes followed by a known word («archiconnu»,
// «hyperdoué»): one reading of the whole run from the reading of the rest,
// detection Ortho_MotInconnuPrefixe.
#include <algorithm>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analex/analex.h"
#include "analex/detections_lexicales.h"
#include "analex/formes_prefixes.inc"

static_assert(std::size(kFormesPrefixes) == 1605);
#include "analex/operations_analex.h"
#include "analex/propositions_position.h"
#include "analex/tranches_texte.h"
#include "kdt/listes_pretees.h"
#include "kdt/textes_gardes.h"
#include "mots/mot.h"
#include "verbule/phrase.h"
#include "verbule/recherche_dico.h"

namespace {

using kdt::ChaineN;
namespace UC = kdt::UniCaractere;

bool JonctionPrefixeAdmise(std::u16string_view avant, std::u16string_view apres) {
  if (avant.empty() || apres.empty()) return true;
  const char16_t x = avant.back(), z = apres.front();
  if (x == u'a' && z == u'i') return false;
  if ((x == u'a' || x == u'e' || x == u'o') && z == u'u') return false;
  if (avant.size() == 2 && avant[0] == u'i' && x == u'l') return z == u'l';
  return true;
}

// A prefix of the chain (one of kFormesPrefixes) and its readings, on a lent list.
struct Element {
  std::u16string_view texte;
  ListeMots lectures;
};

constexpr const char* kOrthoMotInconnuPrefixe = "Ortho_MotInconnuPrefixe";

struct RecherchePrefixes {
  explicit RecherchePrefixes(Analex& analex) : a(analex) {}
  Analex& a;
  std::u16string_view run;  // the caller's copy of the run
  int p = 0, b = 0;
  kdt::ListePretee<Element> listeChaine;  // the thread's spare list
  std::vector<Element>& chaine = *listeChaine;
  // The forms made so far, each closed by U+0000: one kept buffer.
  kdt::TexteEmprunte produites;
  kdt::ListePretee<Mot*> listeResultats;  // the readings made, owned by the analyser
  ListeMots& resultats = *listeResultats;
  bool stop = false;
  std::size_t meilleur = std::numeric_limits<std::size_t>::max();
};

void CreeLecturesPrefixees(RecherchePrefixes& r, std::size_t a);

// The forms of kFormesPrefixes by their first code unit, each list in table
// order: a text is compared with the forms of its first letter only.
class PrefixesParInitiale {
 public:
  static const PrefixesParInitiale& Table() {
    static const PrefixesParInitiale table;
    return table;
  }
  const std::vector<std::u16string_view>& De(char16_t c) const {
    if (c < kAscii) return ascii_[c];
    for (const auto& [x, formes] : autres_)
      if (x == c) return formes;
    return aucune_;
  }

 private:
  static constexpr char16_t kAscii = 128;
  PrefixesParInitiale() {
    for (std::u16string_view q : kFormesPrefixes) {
      if (q.empty()) continue;
      const char16_t c = q.front();
      if (c < kAscii) {
        ascii_[c].push_back(q);
        continue;
      }
      auto it = std::find_if(autres_.begin(), autres_.end(), [c](const auto& e) { return e.first == c; });
      if (it == autres_.end()) it = autres_.insert(autres_.end(), {c, {}});
      it->second.push_back(q);
    }
  }
  std::vector<std::u16string_view> ascii_[kAscii];
  std::vector<std::pair<char16_t, std::vector<std::u16string_view>>> autres_;
  const std::vector<std::u16string_view> aucune_;
};

// Extends the chain at offset a of the run, recursively.
void ChercheChainePrefixes(RecherchePrefixes& r, std::size_t a) {
  if (r.chaine.size() > 5) return;
  r.stop = false;
  kdt::TexteEmprunte texteMinuscules;  // a kept buffer
  texteMinuscules.Joins(r.run.substr(a), {});
  texteMinuscules->Minusculise();
  const std::u16string_view reste = texteMinuscules->Vue();
  if (reste.empty()) return;
  for (std::u16string_view q : PrefixesParInitiale::Table().De(reste.front())) {
    if (q.size() >= reste.size() || !reste.starts_with(q)) continue;
    if (!r.chaine.empty() && (q.size() == 1 || !JonctionPrefixeAdmise(r.chaine.back().texte, q))) continue;
    kdt::ListePretee<Mot*> listeLues;  // lent: kept with its storage
    ListeMots& lues = *listeLues;
    ListeMots gardees = kdt::ListePretee<Mot*>::Prends();  // given back when the element goes
    r.a.CreeMotsPourChaine(lues, ChaineN(q.data(), q.size()), false, true, false, false, 9, false, 0);
    for (Mot* m : lues) {
      if (m->DonneAttributOctet() == 0 &&
          ((m->EstCategorie(2) && !m->EstHorsPhrase()) || (m->EstVerbe() && m->ATrait(2154))))
        gardees.push_back(m);
      else
        delete m;
    }
    r.chaine.push_back({q, std::move(gardees)});
    std::size_t suite = a + q.size();
    if (suite < r.run.size() && EstTiretOuTDU(r.run[suite])) ++suite;
    CreeLecturesPrefixees(r, suite);
    if (!r.stop) ChercheChainePrefixes(r, suite);
    for (Mot* m : r.chaine.back().lectures) delete m;
    kdt::ListePretee<Mot*>::Rends(std::move(r.chaine.back().lectures));
    r.chaine.pop_back();
    if (r.stop) return;
  }
}

// The prefix that a chain element's first reading writes: its text, without
// the final s of a trait-2154 reading; `tiret` when a hyphen follows it.
std::u16string_view PartieEcrite(Mot& x, bool& tiret) {
  std::u16string_view partie = x.DonneChaine().Vue();
  if (x.ATrait(2154) && !partie.empty() && partie.back() == u's') partie.remove_suffix(1);
  tiret = x.ATrait(991) && (partie.empty() || partie.back() != u'-');
  return partie;
}

// Whether `forme` is among the forms r has made.
bool EstProduite(RecherchePrefixes& r, std::u16string_view forme) {
  const std::u16string_view faites = r.produites->Vue();
  for (std::size_t i = 0; i < faites.size();) {
    const std::size_t fin = faites.find(u'\0', i);
    if (faites.substr(i, fin - i) == forme) return true;
    i = fin + 1;
  }
  return false;
}

// `forme` added to the forms r has made; a longer buffer is a kept one.
void AjouteProduite(RecherchePrefixes& r, std::u16string_view forme) {
  ChaineN& faites = *r.produites;
  if (faites.Longueur() + forme.size() + 1 <= faites.U16().capacity()) {
    faites.Tampon().append(forme).push_back(u'\0');
    return;
  }
  kdt::TexteEmprunte plus;
  plus.Joins(faites.Vue(), forme, std::u16string_view(u"", 1));
  std::swap(faites.Tampon(), plus->Tampon());  // the old buffer goes back with `plus`
}

void CreeLecturesPrefixees(RecherchePrefixes& r, std::size_t a) {
  r.stop = false;
  if (a + 3 > r.run.size()) {
    r.stop = true;
    return;
  }
  kdt::TexteEmprunte texteReste;  // a kept buffer
  const ChaineN& reste = texteReste.Joins(r.run.substr(a), {});
  const std::size_t m = r.chaine.size();
  if (!JonctionPrefixeAdmise(r.chaine.back().texte, reste.Vue()) || (m >= 2 && r.chaine.front().texte.size() == 1) ||
      m > r.meilleur) {
    r.stop = true;
    return;
  }
  // The written prefixes: one per chain element, from its first prefix
  // reading (an element without one writes nothing: no reading).
  std::size_t longueurPrefixes = 0;
  for (const Element& e : r.chaine) {
    if (e.lectures.empty()) return;
    bool tiret = false;
    longueurPrefixes += PartieEcrite(*e.lectures.front(), tiret).size() + (tiret ? 1 : 0);
  }
  // Written on the first reading kept: most runs keep none.
  kdt::TexteEmprunte textePrefixes, texteDescription;  // kept buffers
  std::u16string& prefixes = textePrefixes->Tampon();
  std::u16string& description = texteDescription->Tampon();
  const auto ecrisPrefixes = [&] {
    kdt::AjusteTexte(*textePrefixes, longueurPrefixes);
    kdt::AjusteTexte(*texteDescription, longueurPrefixes + m);
    for (const Element& e : r.chaine) {
      bool tiret = false;
      const std::u16string_view partie = PartieEcrite(*e.lectures.front(), tiret);
      if (!description.empty()) description += u'/';
      for (std::u16string* t : {&prefixes, &description}) {
        t->append(partie);
        if (tiret) *t += u'-';
      }
    }
  };
  kdt::ListePretee<Mot*> listeLues;  // lent: kept with its storage
  ListeMots& lues = *listeLues;
  r.a.CreeMotsPourChaine(lues, reste, false, true, false, false, 9, false, 0);
  kdt::TexteEmprunte texteTape;  // a kept buffer
  EcritTexteSegmentEntre(r.a, r.p, r.b, *texteTape);
  const ChaineN& tape = *texteTape;
  for (Mot* x : lues) {
    if (x->EstCategorie(3)) r.stop = true;
    if (r.stop || x->EstHorsPhrase() || !(x->EstCategorie(45) || x->EstCategorie(51) || x->EstCategorie(205)) ||
        x->ATrait(337) || x->ATrait(345) || x->ATrait(338) || x->ATrait(339) || x->ATrait(59) || x->ATrait(58) ||
        x->EstDrapeau25() || x->DonneAttributOctet() != 0 || (m > 1 && x->DonneChaine().Longueur() < longueurPrefixes)) {
      delete x;
      continue;
    }
    if (prefixes.size() != longueurPrefixes) ecrisPrefixes();
    kdt::TexteEmprunte texteForme;  // a kept buffer
    ChaineN& g = *texteForme;
    texteForme.Joins(prefixes, x->DonneChaine().Vue());
    if (EstProduite(r, g.Vue()) && std::any_of(r.resultats.begin(), r.resultats.end(), [&](Mot* y) {
          return y->DonneChaine() == g && y->DonneGenre() == x->DonneGenre();
        })) {
      delete x;
      continue;
    }
    AjouteProduite(r, g.Vue());
    if (rdico::ChainesEgales(g, tape, 4)) kdt::CopieTexte(g, tape);
    x->RemplaceChaines(r.p, r.b);
    x->MetsForme(g);
    {
      kdt::TexteEmprunte texteSauvee;  // a kept buffer
      x->MetsFormeSauvee(texteSauvee.Joins(prefixes, x->DonneChaineCasse().Vue()));
    }
    x->MetsTraitLexical40(true);
    x->MetsPrefixes(*texteDescription);
    x->MetsAttributOctet(g == tape ? 0 : 1);
    if (!(g == tape)) x->MetsDrapeau25(true);
    if (!r.a.ValideNouveauMot(x)) continue;
    if (PhraseImpl* phrase = r.a.DonnePhrase(); phrase && !r.a.EstEnModeMotSeul())
      x->MetsEspaceApres(phrase->DonneNbBlancsOrig(r.b - 1), phrase->DonneTypeEspaceOrig(r.b - 1));
    x->Detections(0).clear();
    AjouteDetectionLexicale(*x, kOrthoMotInconnuPrefixe);
    r.resultats.push_back(x);
    r.meilleur = m;
  }
}

}  // namespace

void AnalysePrefixes(Analex& a, int p) {
  PhraseImpl* phrase = a.DonnePhrase();
  if (!phrase || p < 0 || p >= phrase->NbJetons() || (a.DonneDrapeauxJeton(p) & (1u << 8))) return;
  const std::u16string_view t = a.DonneTexteOrigAPosition(p);
  const std::size_t limite = a.EstEnModeMotSeul() ? t.size() : std::min(t.size(), LimiteTexteSegment(a, p));
  std::size_t n = 0;
  while (n < limite && (UC::EstLettre(t[n]) || EstTiretOuTDU(t[n]))) ++n;
  if (n < 4 || (UC::EstMajuscule(t[0]) && p != 0)) return;
  kdt::TexteEmprunte texteRun;  // a kept buffer
  RecherchePrefixes r(a);
  r.run = texteRun.Joins(t.substr(0, n), {}).Vue();
  r.p = p;
  r.b = a.DonnePositionJetonPourTexte(p, static_cast<int>(n));
  ChercheChainePrefixes(r, 0);
  for (Element& e : r.chaine) {
    for (Mot* m : e.lectures) delete m;
    kdt::ListePretee<Mot*>::Rends(std::move(e.lectures));
  }
}
