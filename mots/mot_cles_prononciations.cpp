// The keys of a reading's word, its pronunciations and homophones, its
// dictionary ranks and the words a trait suggests.
#include <algorithm>
#include <map>
#include <memory>

#include "constantes/libelles_categories.h"
#include "kdt/listes_pretees.h"
#include "kdt/textes_gardes.h"
#include "mots/mot.h"
#include "mots/relais_analex.h"
#include "verbule/contexte_perso.h"
#include "verbule/index_recherche_prete.h"
#include "verbule/recherche_dico.h"

namespace {

// The texts of a primary key are joined by the unit separator, which no
// spelling holds.
constexpr char16_t kSeparateurCle = u'\x1F';

// An empty text still keeps its place: "a", "" and "b" give two separators in a row, so a later
// field never slides into an earlier position.
kdt::ChaineN GenereClePrimaire(std::initializer_list<kdt::ChaineN> textes) {
  kdt::ChaineN cle(u"");
  bool premier = true;
  for (const kdt::ChaineN& t : textes) {
    if (!premier) cle.AjouteFin(kSeparateurCle);
    cle += t;
    premier = false;
  }
  return cle;
}

kdt::ChaineN NomCompletCategorie(const Mot& m) {
  return m.ADrapeauLexie7() ? kdt::ChaineN("Gentile")
                            : DonneCategorieDepuisAbreviation(LibelleCategorie(m.DonneCategorie(), 1));
}

// The search of the dictionary named `ident` in the context: only the main
// French dictionary has an index of canonical texts and pronunciations.
const rdico::InterfaceRechercheDico* RechercheDe(const ContextePerso* contexte, const kdt::ChaineN& ident) {
  if (!contexte || ident != rdico::kIdentDicoPlumeralFR) return nullptr;
  return contexte->DonneRechercheDicoLangue(1);
}

using IndexPrete = rdico::IndexRecherchePrete;

// A negative word number marks such a reading even without the lexeme flag. The rank methods give
// it fixed values, and DonneInfosPhonetisation refuses it.
bool EstPersonnel(const Mot& m) { return m.ADrapeauLexie() || m.DonneNoMot() < 0; }

}  // namespace

kdt::ChaineN& Mot::DonneClePrimaire(kdt::ChaineN& sortie, int type) const {
  const kdt::ChaineN& ident = DonneIdentDico();
  const kdt::ChaineN categorie = NomCompletCategorie(*this);
  const std::int32_t no = DonneNoMot();
  // A reading without a word number is identified by its spelling, whatever the requested type.
  if (no == 0) return sortie = GenereClePrimaire({ident, categorie, forme_});
  const kdt::ChaineN numero(std::to_string(no));
  if (type == 1) return sortie = GenereClePrimaire({ident, numero, categorie});
  if (type != 2 && type != 3) return sortie = kdt::ChaineN();
  const rdico::InterfaceRechercheDico* recherche = RechercheDe(contextePerso_, ident);
  // The sign is tested before the conversion to unsigned below, where a negative number would
  // become a very large one. Type 1 needs no search and so still gives a key for a negative
  // number; types 2 and 3 give an empty text.
  if (!recherche || no < 0) return sortie = kdt::ChaineN();
  const kdt::ChaineN canonique = recherche->DonneTexteNoMot(static_cast<std::uint32_t>(no));
  if (type == 2) return sortie = GenereClePrimaire({ident, numero, categorie, canonique});
  kdt::ChaineN minuscule = forme_;
  minuscule.Minusculise();
  return sortie = GenereClePrimaire({ident, numero, categorie, canonique, minuscule});
}

// The answer is kept in `motReference_`, and the reading stands for itself when no principal word
// can be created. The result is therefore never null, and creation is not tried again on later
// calls.
Mot* Mot::DonneMotPrincipal() {
  if (!motReference_) {
    Mot* principal = CreeMotPrincipal(analex_);
    motReference_ = principal ? principal : this;
  }
  return motReference_;
}

bool Mot::DonneInfosPhonetisation(const ContextePerso* contexte,
                                  std::vector<rdico::InfoPhonetisation>& sortie) const {
  // Clearing first means that a false return leaves an empty list, which AjoutePhonetiques counts
  // on. The next test also removes zero and negative numbers before they are converted to
  // unsigned.
  sortie.clear();
  if (EstPersonnel(*this) || DonneNoMot() == 0 || forme_.EstVide()) return false;
  const IndexPrete index(RechercheDe(contexte, DonneIdentDico()));
  if (!index) return false;
  // The thread's spare lists and text: this runs for every word the
  // homophone and sound checks read.
  kdt::ListePretee<std::uint8_t> listeFlexions;
  std::vector<std::uint8_t>& flexions = *listeFlexions;
  // Inflection numbers are collected only for these categories or for a reading with gender or
  // number. DonneNosFlexions empties the list before it fills it.
  if (EstCategorie151Ou204A208() || categorie_ == 207 || AGenre() || ANombre()) DonneNosFlexions(flexions);
  kdt::ListePretee<rdico::InfoPhonetisation> listeTrouvees;
  std::vector<rdico::InfoPhonetisation>& trouvees = *listeTrouvees;
  if (!index->InfosPhonetisationPourNoMot(static_cast<std::uint32_t>(DonneNoMot()), categorie_, flexions, forme_,
                                          trouvees)) {
    // The index holds the spellings as the dictionary writes them.
    kdt::TexteEmprunte texteMinuscule;
    kdt::ChaineN& minuscule = *texteMinuscule;
    kdt::CopieTexte(minuscule, forme_);
    minuscule.Minusculise();
    // When lowercasing changes nothing, a second search would repeat the first, so it is skipped.
    // «Maison» is looked up again as «maison», while «maison» is looked up once.
    if (minuscule == forme_ || !index->InfosPhonetisationPourNoMot(static_cast<std::uint32_t>(DonneNoMot()),
                                                                   categorie_, flexions, minuscule, trouvees))
      return false;
  }
  for (const rdico::InfoPhonetisation& i : trouvees)
    if (std::none_of(sortie.begin(), sortie.end(), [&](const rdico::InfoPhonetisation& d) {
          // All three fields must match for an entry to be dropped. One sound recorded for two
          // different region values stays twice here; AjoutePhonetiques then reduces it to one
          // text.
          return d.NoFlexion == i.NoFlexion && d.Phonetique == i.Phonetique && d.Regions == i.Regions;
        }))
      sortie.push_back(i);
  return !sortie.empty();
}

bool Mot::AjoutePhonetiques(const ContextePerso* contexte, std::vector<kdt::ChaineN>& liste) const {
  liste.clear();
  kdt::ListePretee<rdico::InfoPhonetisation> listeInfos;
  std::vector<rdico::InfoPhonetisation>& infos = *listeInfos;
  DonneInfosPhonetisation(contexte, infos);
  for (const rdico::InfoPhonetisation& i : infos)
    if (std::find(liste.begin(), liste.end(), i.Phonetique) == liste.end()) liste.push_back(i.Phonetique);
  return !liste.empty();
}

bool Mot::DonnePremierePhonetique(kdt::ChaineN& sortie, std::uint8_t* regions) const {
  kdt::ListePretee<rdico::InfoPhonetisation> listeInfos;
  std::vector<rdico::InfoPhonetisation>& infos = *listeInfos;
  // On failure the text is emptied but `regions` is left as the caller set it. On success the list
  // has at least one entry, which makes front() valid.
  if (!DonneInfosPhonetisation(contextePerso_, infos)) {
    sortie = kdt::ChaineN();
    return false;
  }
  sortie = infos.front().Phonetique;
  if (regions) *regions = infos.front().Regions;
  return true;
}

// Found words are appended to `sortie`, which is not cleared, and the caller owns them. When no
// `analex` is given, the reading's own one is used; without either, nothing is added.
std::vector<Mot*>& Mot::DonneHomophones(std::vector<Mot*>& sortie, RelaisAnalex* analex) const {
  if (!analex) analex = analex_;
  std::vector<kdt::ChaineN> phonetiques;
  if (!analex || !AjoutePhonetiques(contextePerso_, phonetiques)) return sortie;
  const IndexPrete index(RechercheDe(contextePerso_, DonneIdentDico()));
  if (!index) return sortie;
  std::map<std::int32_t, std::unique_ptr<Mot>> parNumero;
  for (const kdt::ChaineN& p : phonetiques) {
    rdico::ListeFormesDico formes;
    index->FormesPourPhonetique(p, formes);
    for (const auto& f : formes) {
      const auto* fr = dynamic_cast<const rdico::InfoFormeDicoFrancais*>(f.get());
      if (!fr || static_cast<std::int32_t>(fr->NoMot) == DonneNoMot()) continue;
      const std::int32_t no = static_cast<std::int32_t>(fr->NoMot);
      std::unique_ptr<Mot> m(analex->CreeMotSelonCritere(
          fr->Forme, 2, ReferenceMot{DonneIdentDico().Vue(), no, fr->NoCateg()}, 11, false, false));
      if (!m) continue;
      // The map holds one reading per word number. try_emplace creates an empty slot for a new
      // number, and it must be filled at once because later turns dereference it.
      auto [it, nouveau] = parNumero.try_emplace(no);
      if (nouveau) {
        it->second = std::move(m);
        continue;
      }
      const Mot& premier = *it->second;
      const bool memes = premier.EstAccordable() == m->EstAccordable() &&
                         (!m->AGenre() || premier.DonneGenre() == m->DonneGenre()) &&
                         (!m->ANombre() || premier.DonneNombre() == m->DonneNombre());
      // A later reading that differs in agreement, gender or number replaces the one held. If the
      // first has gender 1 and the next gender 2, the second stays; if they match, the new one is
      // freed at the end of the turn.
      if (!memes) it->second = std::move(m);
    }
  }
  // release() hands each word over to the caller, in ascending order of word number.
  for (auto& [no, m] : parNumero) sortie.push_back(m.release());
  return sortie;
}

void Mot::DonneSuggestionsTrait(typTrait code, int& compteur, std::vector<Mot*>& liste, std::vector<Mot*>& premiers,
                                kdt::ChaineN& sortie, bool lien, RelaisAnalex* analex) {
  if (!analex) analex = analex_;
  ValeurAttribut valeur;
  if (!lexie_ || !lexie_->TrouveAttribut(code, &valeur)) return;
  struct Element {
    std::int32_t no;
    kdt::ChaineN texte;
  };
  std::vector<Element> elements;
  if (valeur.Genre() == ValeurAttribut::kListe) {
    for (const ValeurAttribut::Entree& e : valeur.Entrees()) {
      // Only these two key types carry a word number. The others get 0, which sends the element
      // straight to the search by text below.
      const bool numero = e.typeCle == ValeurAttribut::Entree::kEntier ||
                          e.typeCle == ValeurAttribut::Entree::kEntierEtTexte;
      elements.push_back({numero ? static_cast<std::int32_t>(e.entier) : 0, e.texte});
    }
  } else {
    for (const kdt::ChaineN& t : DonneChainesAttribut(code)) elements.push_back({0, t});
  }
  for (std::size_t i = 0; i < elements.size(); ++i) {
    ++compteur;
    const Element& e = elements[i];
    Mot* garde = nullptr;
    if (analex && e.no != 0) {
      std::unique_ptr<Mot> m(analex->CreeMotSelonCritere(e.texte, 1, ReferenceMot{{}, e.no, 0}, 9,
                                                         false, false));
      // A word that is null or incompatible leaves `garde` null; the unique_ptr frees it, and the
      // search by text gets its turn.
      if (m && m->EstCompatiblePourSuggestion(this, e.texte)) {
        TransfereInfoEntreMots(m.get(), false);
        garde = m.release();
        liste.push_back(garde);
        // `premiers` receives the same pointer as `liste`, so a caller that frees the words must
        // do so through one list only.
        premiers.push_back(garde);
      }
    }
    if (analex && !garde) {
      ListeMots lectures;
      analex->CreeMotsPourChaine(lectures, e.texte, false, false, false, false, 9, false, 0);
      for (Mot* m : lectures) {
        // Each compatible reading goes to `liste`, but only the first also goes to `premiers` and
        // is cited in the message. The rest are deleted here because they are handed to no one.
        if (!m->EstCompatiblePourSuggestion(this, e.texte)) {
          delete m;
          continue;
        }
        TransfereInfoEntreMots(m, false);
        liste.push_back(m);
        if (!garde) {
          garde = m;
          premiers.push_back(m);
        }
      }
    }
    // The last separator is « ou »: three elements read «a, b ou c», two read «a ou b».
    if (i > 0) sortie += kdt::ChaineN(i + 1 == elements.size() ? " ou " : ", ");
    kdt::ChaineN texte = e.texte;
    // The curly apostrophe goes into a copy made for display; the searches above used the text as
    // the dictionary writes it.
    texte.Remplace(kdt::ChaineN("'"), kdt::ChaineN(u"\u2019"));
    kdt::ChaineN cite;
    if (!garde || garde->ATrait(58))
      cite = kdt::ChaineN(u"\vG") + texte + kdt::ChaineN(u"\vg");
    else
      garde->DonneLienMot(cite, texte, lien);
    sortie += cite;
  }
}

std::int32_t Mot::DonneRangForme(bool drapeau) const {
  if (EstPersonnel(*this)) return drapeau ? 30 : -1;
  const InfoFormeLexie f = DonneInfoForme();
  // The rank is read as a signed byte, so a stored 255 means -1. Missing form information gives 0.
  // With `drapeau`, both 0 and -1 become 1.
  const std::int32_t rang = f && f->InfoMot ? static_cast<std::int8_t>(f->InfoMot->NoRang) : 0;
  return drapeau && (rang == 0 || rang == -1) ? 1 : rang;
}

std::int32_t Mot::DonneRangMot(bool drapeau) {
  if (EstPersonnel(*this)) return drapeau ? 50000 : -1;
  Mot* principal = DonneNoMot() == DonneNoMotPrincipal() ? this : DonneMotPrincipal();
  // The rank belongs to the principal word, so the question is passed on to it. DonneMotPrincipal
  // may return this same reading, and the test prevents it from calling itself without end.
  if (principal != this) return principal->DonneRangMot(drapeau);
  const InfoFormeLexie f = DonneInfoForme();
  const std::int32_t rang = f && f->InfoMot ? static_cast<std::int8_t>(f->InfoMot->NoRang) : -1;
  // Unlike DonneRangForme, missing information counts as -1 and becomes 1000000 with `drapeau`,
  // while a rank of 0 is returned unchanged.
  return drapeau && rang == -1 ? 1000000 : rang;
}
