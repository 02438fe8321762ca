// Dictionary look-up of the lexical analyser: the option table and the main
// search, the presumed readings, and the look-up of an isolated text.
#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "analex/analex.h"
#include "analex/detections_lexicales.h"
#include "analex/lectures_isolees_en_cache.h"
#include "analex/lectures_dico.h"
#include "analex/operations_analex.h"
#include "analex/predicats_lectures.h"
#include "analex/propositions_position.h"
#include "analex/recherche_jeton.h"
#include "analex/reponses_dico_en_cache.h"
#include "analex/tranches_texte.h"
#include "constantes/table_mots_fixes.h"
#include "dico/formes/info_forme_dico_francais.h"
#include "kdt/listes_pretees.h"
#include "kdt/textes_gardes.h"
#include "mots/lexie.h"
#include "mots/morceaux_identifiants.h"
#include "mots/morphologie.h"
#include "mots/mot.h"
#include "mots/mots_fixes.h"
#include "reglages/reglages_fr.h"
#include "reglages/services_reglages.h"
#include "verbule/contexte_perso.h"
#include "verbule/dico_perso.h"
#include "verbule/formes_speciales_caracteres.h"
#include "verbule/noms_propres.h"
#include "verbule/outils_dico_perso.h"
#include "verbule/phrase.h"
#include "verbule/recherche_dico.h"

// ---- Option table and main search ------------------------------------------------------------

namespace {

// The look-up options of ChercheDansDicos for its flags (see below), built
// once per combination and thread: they depend on nothing else.
enum : std::uint64_t {
  kModeMot = 1u << 0,
  kCorrections = 1u << 1,
  kCensure = 1u << 2,
  kAccents = 1u << 3,
  kTolerant = 1u << 4,
  kPrefixeMemeSiJetonEntier = 1u << 5,
  kLigaturesExactes = 1u << 6,
  kJetonImpose = 1u << 7,
  // bits 32-63: the most errors of a recovery search
};

rdico::OptionsRechercheDico ConstruisOptions(std::uint64_t cle) {
  const bool modeMot = cle & kModeMot, corrections = cle & kCorrections;
  const auto maxErreurs = static_cast<std::int32_t>(static_cast<std::uint32_t>(cle >> 32));
  rdico::OptionsRechercheDico options;
  options.Mets(rdico::MalgrayVariante, 1);
  options.Mets(rdico::MalgrayCasse, 1);
  options.Mets(rdico::MalgraySep, 1);
  options.Mets(rdico::FFG, !modeMot || corrections ? 1 : 0);
  options.Mets(rdico::BitsLanguesActives, 2);
  if (cle & kCensure) options.Mets(rdico::AvecCensure, 1);
  if (cle & kAccents) options.Mets(rdico::MalgrayAccent, 1);
  if (((cle & kTolerant) || corrections) && maxErreurs != 0) {
    options.Mets(rdico::AvecRecuperation, 1);
    options.Mets(rdico::MaxErreurRecuperation, static_cast<std::uint64_t>(maxErreurs));
    options.Mets(rdico::MalgrayAccent, 1);
    if (!modeMot) {
      options.Mets(rdico::RechercheParPrefixe, 1);
      if (cle & kPrefixeMemeSiJetonEntier) options.Mets(rdico::RechercheParPrefixeMemeSiJetonEntierTrouvay, 1);
    }
  }
  if (!(cle & kLigaturesExactes)) options.Mets(rdico::MalgrayLigature, 1);
  options.Mets(rdico::NePasInclureFormesSpeciales, 1);
  options.Mets(rdico::InclurePlusieursFormesParMot, 1);
  // The exact search of one token alone takes the list search, which also
  // answers signs and symbols: the sentence walk starts only at words.
  if (!modeMot && !((cle & kJetonImpose) && !options.Active(rdico::AvecRecuperation)))
    options.Mets(rdico::AnalyseLexicale, 1);
  if (!modeMot) options.Mets(rdico::RechercheCorrecteur, 1);
  return options;
}

const rdico::OptionsRechercheDico& OptionsPour(std::uint64_t cle) {
  thread_local std::unordered_map<std::uint64_t, rdico::OptionsRechercheDico> construites;
  // The last key asked answers most calls without hashing (a map's values
  // stay where they are).
  thread_local std::uint64_t derniereCle = 0;
  thread_local const rdico::OptionsRechercheDico* dernieres = nullptr;
  if (dernieres && cle == derniereCle) return *dernieres;
  auto it = construites.find(cle);
  if (it == construites.end()) it = construites.emplace(cle, ConstruisOptions(cle)).first;
  derniereCle = cle;
  dernieres = &it->second;
  return it->second;
}

}  // namespace

bool Analex::CensureDemandee() const { return censure_ >= 0 ? censure_ != 0 : EstCensureDemandee(contexte_); }

std::uint64_t Analex::CleOptionsRecherche(bool modeMot, bool corrections, int maxErreurs, bool exactLigatures,
                                          bool tolerant, bool prefixeMemeSiJetonEntier) const {
  std::uint64_t cle = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(maxErreurs)) << 32);
  if (modeMot) cle |= kModeMot;
  if (corrections) cle |= kCorrections;
  if (CensureDemandee()) cle |= kCensure;
  if (tolereAccents_) cle |= kAccents;
  if (tolerant) cle |= kTolerant;
  if (prefixeMemeSiJetonEntier) cle |= kPrefixeMemeSiJetonEntier;
  if (exactLigatures) cle |= kLigaturesExactes;
  if (debutImpose_ != -1) cle |= kJetonImpose;
  return cle;
}

void Analex::MarquePositionVariante(int position) {
  if (position < 0) return;
  const auto p = static_cast<std::size_t>(position);
  if (p >= positionsVariantes_.size()) positionsVariantes_.resize(p + 1, 0);
  positionsVariantes_[p] = 1;
}

void Analex::ChercheDansDicos(const kdt::ChaineN& texte, bool exactLigatures, bool b, bool tolerant, bool dicosPerso,
                              bool prefixeMemeSiJetonEntier) {
  if ((tolerant || rechercheCorrections_) && debutImpose_ != -1) MarquePositionVariante(debutImpose_);
  const std::uint64_t cle = CleOptionsRecherche(EstEnModeMotSeul(), rechercheCorrections_, maxErreursRecuperation_,
                                                exactLigatures, tolerant, prefixeMemeSiJetonEntier);
  const rdico::OptionsRechercheDico& options = OptionsPour(cle);
  CreeMotsPourResultats(texte, options, exactLigatures, b, cle);
  if (!dicosPerso || !contexte_ || contexte_->DicosPerso().empty()) return;
  rdico::OptionsRechercheDico perso = options;
  if (perso.Active(rdico::AvecRecuperation)) {
    perso.Mets(rdico::AnalyseLexicale, 0);
    perso.Mets(rdico::AnalyseDePhrase, 1);
  }
  perso.Mets(rdico::RechercheParPrefixe, 0);
  for (const auto& dico : contexte_->DicosPerso())
    if (dico && (dico->Langues() & 2)) CreeMotsPourResultatsPerso(*dico, texte, perso);
}

void Analex::ChercheDansTexte(const char16_t* debut, const char16_t* fin, bool dicosPerso,
                              bool prefixeMemeSiJetonEntier) {
  // In a kept buffer: no copy of the token's text allocated once warm.
  kdt::TexteEmprunte texte;
  texte.Joins(debut && fin > debut ? std::u16string_view(debut, static_cast<std::size_t>(fin - debut))
                                   : std::u16string_view(),
              {});
  ChercheDansDicos(*texte, false, true, true, dicosPerso, prefixeMemeSiJetonEntier);
}

void Analex::ChercheDansTexteExact(const char16_t* debut, const char16_t* fin, bool dicosPerso, bool ligaturesExactes) {
  const kdt::ChaineN texte(debut, debut && fin > debut ? static_cast<std::size_t>(fin - debut) : 0);
  ChercheDansDicos(texte, ligaturesExactes, !ligaturesExactes, false, dicosPerso, false);
}

void Analex::DecaleLecturesPoint(int offset, const kdt::ChaineN& texte) {
  if (!phrase_ || EstEnModeMotSeul() || offset < 0 || static_cast<std::size_t>(offset) > texte.Longueur()) return;
  int p = -1;
  if (rechercheCorrections_ && debutImpose_ != -1) {
    p = debutImpose_;
  } else {
    // The searched text starts at debutTexteRecherche_ in the phrase text.
    const int c = debutTexteRecherche_ + offset;
    for (int i = debutSegment_; i < finSegment_ && p < 0; ++i)
      if (DonneLgJeton(i) > 0 && c >= phrase_->DebutJetonDansTexteOrigAnalyse(i) &&
          c < phrase_->FinJetonDansTexteOrigAnalyse(i))
        p = i;
  }
  if (p < 0 || !DansTables(p) || !DansTables(p + 1)) return;
  ListeMots& ici = lecturesParDebut_[static_cast<std::size_t>(p)];
  std::vector<Mot*> deplacees;
  for (Mot* m : ici)
    if (m->DonneCategorie() == 180 && m->DonneChaine().CommencePar(kdt::ChaineN(".")) && m->DonneFin() > p + 1)
      deplacees.push_back(m);
  for (Mot* m : deplacees) {
    ici.erase(std::find(ici.begin(), ici.end(), m));
    const kdt::ChaineN forme = m->DonneChaine();
    m->RemplaceChaines(p + 1, m->DonneFin());
    if (forme.Longueur() > 1) m->MetsForme(forme.SousChaine(1));
    lecturesParDebut_[static_cast<std::size_t>(p + 1)].push_back(m);
    NoteListeOccupee(p + 1);
  }
}

// ---- Presumed readings -------------------------------------------------------------------------

Mot* Analex::LectureSurMotFixe(int noFixe, std::uint16_t categorie, const kdt::ChaineN& texte, int debut, int fin) {
  // The copy leaves the texts written below null, so that it takes no buffer
  // for the fixed word's own.
  const Mot* fixe = DonneMotFixe(noFixe);
  Mot* m = fixe ? fixe->Clone(this, 16) : nullptr;
  if (!m) {
    // Without the fixed-word cache: a bare reading of the category.
    m = categorie == 151 ? new Mot_Verbe : categorie == 35 || categorie == 197 ? new Mot : new Mot_AvecMorpho;
    Lexie* lexie = categorie == 151 ? new LexieVerbe : new Lexie;
    lexie->Initialise(this, texte, categorie, nullptr);
    m->Initialise(debut, fin, texte, texte, 0, lexie);
  }
  m->MetsPositions(debut, fin);
  m->MetsForme(texte);
  m->MetsFormeSauvee(texte);
  m->MetsTexte(texte);
  if (m->DonneLexie()) m->DonneLexie()->MetsTexte(texte);
  if (phrase_ && !EstEnModeMotSeul() && fin > 0)
    m->MetsEspaceApres(phrase_->DonneNbBlancsOrig(fin - 1), phrase_->DonneTypeEspaceOrig(fin - 1));
  m->MetsCategorie(categorie);
  m->MetsGenre(3);
  m->MetsNombre(3);
  return m;
}

namespace {

bool EstHaute(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool EstBasse(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// One character alone, or followed by one variation selector (U+FE00-U+FE0F)
// or one skin-tone modifier (U+1F3FB-U+1F3FF); a lone surrogate pair.
bool EstSymboleSeul(const kdt::ChaineN& t) {
  const std::size_t L = t.Longueur();
  if (L == 1) return true;
  if (L < 2 || L > 4) return false;
  const std::size_t n = EstHaute(t[0]) && EstBasse(t[1]) ? 2 : 1;
  if (n == L) return true;
  if (L - n == 1) return t[n] >= 0xFE00 && t[n] <= 0xFE0F;
  return L - n == 2 && t[n] == 0xD83C && t[n + 1] >= 0xDFFB && t[n + 1] <= 0xDFFF;
}

}  // namespace

namespace {

// The readings of a token's shape when it cannot begin a proper noun: an
// adverb and a noun in -ment, or a guessed verb (with the noun and adjective
// of the guess) or else a noun and an adjective, each with the weaker
// lower-case proper noun (the caller reads lone characters).
void PresumeSelonForme(Analex& a, const kdt::ChaineN& t, int p, int fin) {
  if (rdico::ChaineTerminePar(t, kdt::ChaineN("ment"), 4)) {
    a.CreeLecturePresumee(t, p, fin, 35, 102, false, true);
    a.CreeLecturePresumee(t, p, fin, 45, 64, false, true);
  } else if (a.AjouteLecturesVerbeDevine(t, p, fin)) {
    PresumeNomPropreMinuscule(a, t, p, fin);
  } else {
    PresumeNomAdjectifOuNomPropre(a, t, p, fin);
  }
}

}  // namespace

void PresumeNomPropreMinuscule(Analex& a, const kdt::ChaineN& t, int debut, int fin) {
  // A word with a capital has its own proper-noun readings; an accented
  // letter («réimportables») makes a French word, not a command name.
  const std::u16string_view v = t.Vue();
  if (!v.empty() &&
      std::none_of(v.begin(), v.end(), [](char16_t c) { return c > 0x7F || kdt::UniCaractere::EstMajuscule(c); }))
    a.CreeLecturePresumee(t, debut, fin, 68, 64, false, true);
}

void PresumeNomAdjectifOuNomPropre(Analex& a, const kdt::ChaineN& t, int debut, int fin) {
  a.CreeLecturePresumee(t, debut, fin, 45, 102, false, true);
  a.CreeLecturePresumee(t, debut, fin, 51, 102, false, true);
  PresumeNomPropreMinuscule(a, t, debut, fin);
}

void Analex::AjouteLectureNomPropreAPosition(int p) {
  const auto info = infosPositions_.find(p);
  if (!phrase_ || info == infosPositions_.end() || DonneLgJeton(p) < 1) return;
  const int L = DonneLgJeton(p);
  const int o = DonneDebutJetonDansTexte(p);
  kdt::TexteEmprunte texteJeton;  // a copy in a kept buffer
  CopieDans(*texteJeton, TrancheDe(texteSegment_, static_cast<std::size_t>(o), static_cast<std::size_t>(L)));
  const kdt::ChaineN& t = *texteJeton;
  int i = p + 1;
  while (i < finSegment_ && phrase_->EstJetonExtra(i)) ++i;

  // A proper noun over the presumed name, or over the token.
  const std::u16string_view suite =
      std::u16string_view(texteSegment_.U16()).substr(std::min(static_cast<std::size_t>(o), texteSegment_.Longueur()));
  const int finIntervalle =
      EstEnModeMotSeul() ? static_cast<int>(texteSegment_.Longueur())
                         : phrase_->FinJetonDansTexteOrigAnalyse(std::max(info->second.finIntervalle, p + 1) - 1);
  const std::size_t limite = static_cast<std::size_t>(std::max(0, finIntervalle - o));
  if (ChainePeutEtreUnNP(suite, limite)) {
    int f = BouffeNPPresumay(suite, limite);
    if (f > 0)
      i = DonnePositionJetonPourTexte(p, f);
    else
      f = L;
    // The token's text is not read again: its buffer takes the name's.
    CopieDans(*texteJeton, TrancheDe(texteSegment_, static_cast<std::size_t>(o), static_cast<std::size_t>(f)));
    CreeLecturePresumee(*texteJeton, p, i, 68, 102, false, true);
    return;
  }
  if (EstSymboleSeul(t))
    CreeLecturePresumee(t, p, i, 197, 128, false, false);
  else
    PresumeSelonForme(*this, t, p, i);
}

void AjouteLecturesPresumeesJeton(Analex& a, int c) {
  PhraseImpl* phrase = a.DonnePhrase();
  if (!phrase || c < a.DonneDebutSegment() || c >= a.DonneFinSegment() || a.DonneLgJeton(c) < 1) return;
  int fin = c + 1;
  while (fin < a.DonneFinSegment() && phrase->EstJetonExtra(fin)) ++fin;
  const kdt::ChaineN& texte = a.DonneTexteSegment();
  const std::size_t o = std::min(static_cast<std::size_t>(a.DonneDebutJetonDansTexte(c)), texte.Longueur());
  const std::u16string_view suite = std::u16string_view(texte.U16()).substr(o);
  const std::size_t limite = std::min(suite.size(), LimiteTexteSegment(a, c));
  const kdt::ChaineN t = texte.SousChaine(o, static_cast<std::size_t>(a.DonneLgJeton(c)));
  if (ChainePeutEtreUnNP(suite, limite)) {
    int L = BouffeNPPresumay(suite, limite), e = fin;
    if (L > 0)
      e = a.DonnePositionJetonPourTexte(c, L);
    else
      L = static_cast<int>(t.Longueur());
    a.CreeLecturePresumee(texte.SousChaine(o, static_cast<std::size_t>(L)), c, e, 68, 102, false, true);
    return;
  }
  if (t.Longueur() == 1) {
    if (!EstPonctuation(t[0])) a.CreeLecturePresumee(t, c, fin, 197, 128, false, false);
    return;
  }
  PresumeSelonForme(a, t, c, fin);
}

// ---- Token search ----------------------------------------------------------------------------------

bool LecturesToutesDouteuses(const ListeMots& liste) {
  return !liste.empty() && std::all_of(liste.begin(), liste.end(), [](const Mot* m) {
    return m->ATraitLexical69() || (m->DonneAttributOctet() != 0 && m->DonneChaineTexte().Longueur() <= 3 &&
                                    !m->ATraitLexical25() && !m->ATraitLexical20());
  });
}

namespace {

bool JetonALettre(const Analex& a, int k) {
  const kdt::ChaineN& t = a.DonneTexteTravail();
  const std::size_t o = std::min(static_cast<std::size_t>(std::max(0, a.DonneDebutJetonDansTexte(k))), t.Longueur());
  const std::u16string_view v = t.Vue().substr(o, static_cast<std::size_t>(std::max(0, a.DonneLgJeton(k))));
  return std::any_of(v.begin(), v.end(), kdt::UniCaractere::EstLettre);
}

}  // namespace

int DonneJetonAvecLettrePrecedent(const Analex& a, int i) {
  if (!a.DonnePhrase()) return -1;
  bool texte = false;
  for (int k = a.DonneDebutSegment() + 1; k <= i && !texte; ++k) texte = a.DonneLgJeton(k) > 0;
  if (!texte) return -1;
  for (int k = a.DonneDernierJetonNonVide(i); k >= a.DonneDebutSegment(); k = a.DonneDernierJetonNonVide(k))
    if (JetonALettre(a, k)) return k;
  return -1;
}

int DonneJetonAvecLettreSuivant(const Analex& a, int i) {
  if (!a.DonnePhrase()) return -1;
  for (int k = a.DonneJetonSuivantNonVide(i); k < a.DonneFinSegment(); k = a.DonneJetonSuivantNonVide(k))
    if (JetonALettre(a, k)) return k;
  return -1;
}

bool DoitChercherCorrections(const Analex& a, int p, int* frequence) {
  if (frequence) *frequence = -1;
  if (p < a.DonneDebutSegment() || p > a.DonneFinSegment()) return false;
  const ListeMots& liste = a.LecturesParDebut(p);
  if (liste.empty()) return true;
  for (Mot* m : liste) {
    if (m->EstDrapeauEtat1()) return false;
    if (m->DonneAttributOctet() != 0 || m->EstDrapeau25()) continue;
    if (frequence) *frequence = std::max(*frequence, m->DonneFrequence(false));
    if (m->DonneOrigine() == 4 ||
        (m->DonneChaine().Longueur() <= 5 && (m->DonneCategorie() == 15 || m->DonneCategorie() == 35)))
      return false;
  }
  return true;
}

bool DoitPresumerNomPropre(const Analex& a, int p, bool chercher, bool connu, bool phonetique) {
  if (chercher && !connu && !phonetique && !(a.DonneDrapeauxJeton(p) & (1u << 4))) return true;
  if (LecturesToutesDouteuses(a.LecturesParDebut(p))) return true;
  if (p > 0) {
    const ListeMots& avant = a.LecturesParDebut(p - 1);
    return !avant.empty() && avant.front()->EstDrapeauMorpho4() && LecturesToutesDouteuses(avant);
  }
  const int k = a.DonneJetonSuivantNonVide(0);
  const ListeMots& ici = a.LecturesParDebut(0);
  return k >= 1 && k < a.DonneFinSegment() && a.DonneCasseJeton(0) == 6 && a.DonneCasseJeton(k) == 6 && !ici.empty() &&
         std::all_of(ici.begin(), ici.end(), [](const Mot* m) {
           static constexpr std::uint16_t kCategories[] = {45, 151, 51, 67, 208, 2, 3};
           return m->DonneAttributOctet() != 0 && !m->DifferenceAccentSeule() &&
                  std::any_of(std::begin(kCategories), std::end(kCategories),
                              [m](std::uint16_t c) { return m->EstCategorie(c); });
         });
}

namespace {

// No reading as typed: each one changes the letters or their case.
bool SansLectureExacte(const ListeMots& lectures) {
  return !lectures.empty() && std::none_of(lectures.begin(), lectures.end(), [](const Mot* m) {
    return m->EstNonElimine() && m->DonneAttributOctet() == 0 && !m->ATraitLexical20();
  });
}

// The token's own text, as the segment holds it.
std::u16string_view TexteDuJeton(const Analex& a, int p) {
  return TrancheDe(a.DonneTexteSegment(), static_cast<std::size_t>(a.DonneDebutJetonDansTexte(p)),
                   static_cast<std::size_t>(a.DonneLgJeton(p)));
}

bool EnMinusculesAscii(std::u16string_view v) {
  return !v.empty() && std::all_of(v.begin(), v.end(), [](char16_t c) { return c >= u'a' && c <= u'z'; });
}

// Heuristic of ours: a segment is technical prose from a word that
// announces a command («compilez», «lancez») or from a piece of a path or a
// code («./configure», «python3») on: further on, a lower-case word the
// dictionaries know only through respellings may name a command too
// («compilez pour sparc», «exécutez ./configure puis make»). Looks at the
// tokens up to k, from the segment's start.
bool EstEnProseTechnique(const Analex& a, int k) {
  const kdt::ChaineN& texte = a.DonneTexteSegment();
  for (int j = k; j >= 0; j = DonneJetonAvecLettrePrecedent(a, j)) {
    const ListeMots& ici = a.LecturesParDebut(j);
    if (std::any_of(ici.begin(), ici.end(), [](const Mot* m) {
          return m->EstNonElimine() && m->DonneAttributOctet() == 0 && m->ATrait(kTraitAnnonceNomDeCommande);
        }))
      return true;
    // (A dash alone joins French compounds too: «casse-tête».)
    const int o = a.DonneDebutJetonDansTexte(j), e = o + a.DonneLgJeton(j);
    const int n = static_cast<int>(texte.Longueur());
    auto car = [&](int i) { return i >= 0 && i < n ? texte[static_cast<std::size_t>(i)] : char16_t{0}; };
    auto colle = EstSigneColleDIdentifiant;
    auto lettre = [](char16_t c) { return c != 0 && kdt::UniCaractere::EstLettre(c); };
    // (The digit and the letter are looked for up to the phrase's end.)
    if (colle(car(o - 1)) || colle(car(e)) || (car(e) == u'.' && lettre(car(e + 1))) ||
        (car(o - 1) == u'.' && !lettre(car(o - 2))) || EstSectionDeManuel(texte, e) ||
        (a.ChiffreDansTexteOrigDepuis(j) && a.LettreDansTexteOrigDepuis(j)))
      return true;
  }
  return false;
}

// Heuristic of ours: technical prose names commands and packages after a
// noun or verb that announces one, after another such name («apt install»,
// «sudo commande»), and writes them with digits («paquet1»); a misspelt
// French word seldom comes there.
bool PlaceDeNomDeCommande(const Analex& a, int p) {
  // (A digit up to the phrase's end.)
  if (a.ChiffreDansTexteOrigDepuis(p)) return true;
  const int k = DonneJetonAvecLettrePrecedent(a, p);
  if (k < 0) return false;
  // Heuristic of ours: a name coordinated to a name, respelt or a proper noun
  // («perl ou perlapi», «Perl ou perlapi»).
  const ListeMots& avant = a.LecturesParDebut(k);
  if (std::any_of(avant.begin(), avant.end(), [](const Mot* m) {
        return m->EstNonElimine() && m->DonneAttributOctet() == 0 && m->EstCategorie(164);
      })) {
    const int j = DonneJetonAvecLettrePrecedent(a, k);
    if (j >= 0) {
      const ListeMots& nom = a.LecturesParDebut(j);
      if (SansLectureExacte(nom) || std::any_of(nom.begin(), nom.end(), [](const Mot* m) {
            return m->EstNonElimine() && m->DonneAttributOctet() == 0 && m->EstCategorie(68);
          }))
        return true;
    }
  }
  if (SansLectureExacte(avant)) return true;
  if (std::any_of(avant.begin(), avant.end(), [](const Mot* m) {
        if (!m->EstNonElimine() || m->DonneAttributOctet() != 0) return false;
        // A proper noun of the lexicon written in lower case is one too («apt install»).
        if (m->EstCategorie(68) && (m->EstDrapeau8() || m->CommenceParMinuscule())) return true;
        return m->ATrait(kTraitAnnonceNomDeCommande);
      }))
    return true;
  return EstEnProseTechnique(a, k);
}

}  // namespace

bool DoitRelancerRechercheJeton(const Analex& a, int p, bool connu, bool correctionDouteuses) {
  const ListeMots& ici = a.LecturesParDebut(p);
  const bool sansLecture =
      !connu && std::none_of(ici.begin(), ici.end(), [&](const Mot* m) { return EstLectureActive(a, m, false); });
  if (sansLecture || (correctionDouteuses && a.DonneLgJeton(p) > 1)) {
    const int o = a.DonneDebutJetonDansTexte(p);
    if (p == a.DonneDebutSegment() || o <= 0 ||
        !ClassesCar::EstTDU(a.DonneTexteSegment()[static_cast<std::size_t>(o - 1)]))
      return true;
  }
  const std::u16string_view t = a.DonneTexteOrigAPosition(p);
  std::size_t n = 0;
  while (n < t.size() && kdt::UniCaractere::EstLettre(t[n])) ++n;
  if (n == 0) return false;
  auto estA = [](char16_t c) { return c == u'\u00E0' || c == u'\u00C0'; };
  return estA(t[0]) || estA(t[n - 1]) || t.substr(0, n).find_first_of(u"\u00E7\u00C7") != std::u16string_view::npos;
}

void RechercheAvecRecuperation(Analex& a, int p, bool connu) {
  Analex::_typInfoPos* info = a.EstEnModeMotSeul() ? nullptr : a.DonneInfoPos(p);
  if (info) info->drapeaux[0] = 0;
  const int o = a.DonneDebutJetonDansTexte(p);
  if (a.DonneLgJeton(p) == 0 || !kdt::UniCaractere::EstLettre(a.DonneTexteSegment()[static_cast<std::size_t>(o)]))
    return;
  const std::u16string_view t = a.DonneTexteTravail().Vue();
  const std::size_t limite = std::min(t.size(), static_cast<std::size_t>(o) + LimiteTexteSegment(a, p));
  std::size_t e = static_cast<std::size_t>(o);
  int blancs = 0;
  for (; e < limite; ++e) {
    const char16_t c = t[e];
    if (kdt::UniCaractere::EstBlanc(c)) {
      if (!kdt::UniCaractere::EstBlanc(t[e - 1]) && ++blancs > 1) break;
      continue;
    }
    if (EstPonctuation(c) && !kdt::UniCaractere::EstApostrophe(c)) break;
    if (!kdt::UniCaractere::EstLettre(c) && !kdt::UniCaractere::EstChiffre(c) && !EstTiretOuTDU(c)) break;
  }
  while (e > static_cast<std::size_t>(o) && kdt::UniCaractere::EstBlanc(t[e - 1])) --e;
  // An unknown word searched with the next one keeps its own start-of-text
  // answers when the pair matched a joined word: «Ca va» reads «Ça» as well
  // as «Cava».
  const bool avecMotSuivant = e > static_cast<std::size_t>(o + a.DonneLgJeton(p));
  a.ChercheDansTexte(t.data() + o, t.data() + e, true,
                     (connu && info && !info->drapeaux[2]) || (!connu && avecMotSuivant));
}

namespace {

// Heuristic of ours: the correction a frequent slip explains («hiers»,
// «fesait») is the likeliest. The other corrections of the span step back
// behind it; the tree still takes them where it does not fit.
void PrefereLapsusFrequents(const ListeMots& ici) {
  const auto lapsus =
      std::find_if(ici.begin(), ici.end(), [](Mot* m) { return m->EstNonElimine() && EstLapsusFrequent(m); });
  if (lapsus == ici.end()) return;
  for (Mot* m : ici)
    if (m->EstNonElimine() && m->DonneAttributOctet() != 0 && m->DonneFin() == (*lapsus)->DonneFin() &&
        !EstLapsusFrequent(m) && m->DonnePourcentage() > 96)
      m->MetsPourcentage(96);
}

}  // namespace

namespace {

// A text of signs alone: no letter, no digit.
bool EstSignesSeuls(const kdt::ChaineN& t) {
  return !chaineling::ContientUneLettre(t) && std::none_of(t.Vue().begin(), t.Vue().end(), kdt::UniCaractere::EstChiffre);
}

}  // namespace

void Analex::RechercheMotsDuJeton(int p, bool force) {
  if (!phrase_ || !DansTables(p) || DonneLgJeton(p) == 0) return;
  const int sauveImpose = debutImpose_;
  debutImpose_ = p;
  // Reduced search: the shape alone. (A stop asked by the correction
  // control is left to the driver, which stops before the passes: a resumed
  // analysis then works on the lattice a full search built.)
  if (rechercheRestreinte_) {
    AjouteLecturesPresumeesJeton(*this, p);
    debutImpose_ = sauveImpose;
    return;
  }
  // The token alone first (signs and symbols, which the sentence look-up
  // skips), before the short-word rule of the search applies.
  const bool sauveCorrections = rechercheCorrections_;
  if (LecturesParDebut(p).empty()) {
    rechercheCorrections_ = false;
    kdt::TexteEmprunte texteJeton;  // a copy in a kept buffer
    CopieDans(*texteJeton, TrancheDe(texteTravail_, static_cast<std::size_t>(DonneDebutJetonDansTexte(p)),
                                     static_cast<std::size_t>(DonneLgJeton(p))));
    // A token of signs alone: the readings kept for a token alike, deposited
    // again, or else the look-up fills the entry.
    // (Not in a special form's span: the look-up drops forms by the spans.)
    const int o = phrase_->DebutJetonDansTexteOrigAnalyse(p), f = phrase_->FinJetonDansTexteOrigAnalyse(p);
    ReponsesDicoEnCache* signes =
        reponsesEnCache_ && reponsesEnCache_->EstActif() && !EstEnModeMotSeul() && EstSignesSeuls(*texteJeton) &&
                !textesCompletion_.count(p) && (!contexte_ || contexte_->DicosPerso().empty()) &&
                std::none_of(plagesFormesSpeciales_.begin(), plagesFormesSpeciales_.end(),
                             [o, f](const std::pair<int, int>& s) {
                               return (o >= s.first && o < s.second) || (f > s.first && f <= s.second);
                             })
            ? reponsesEnCache_.get()
            : nullptr;
    const ReponsesDicoEnCache::LecturesSigne* gardees = nullptr;
    if (signes) {
      const std::u16string_view tape =
          TrancheDe(texteSegment_, static_cast<std::size_t>(o), static_cast<std::size_t>(std::max(0, f - o)));
      // The look-up's flags; the state and the positions the typed text
      // covers, the analysis type and the category it expects.
      const std::uint64_t cle = CleOptionsRecherche(false, false, maxErreursRecuperation_, false, false, false);
      const int etendue = DonnePositionJetonPourTexte(p, static_cast<int>(tape.size())) - p;
      const std::uint64_t etat = static_cast<std::uint64_t>(etat_ & 0xFF) | (static_cast<std::uint64_t>(etendue & 0xFF) << 8) |
                                 (static_cast<std::uint64_t>(typeAnalyse_ & 0xFFFF) << 16) |
                                 (static_cast<std::uint64_t>(categorieAttendue_) << 32);
      gardees = signes->TrouveSigne(cle, etat, texteJeton->Vue(), tape);
    }
    if (gardees && gardees->gardable) {
      // All copies first: a deposit may look texts up, which moves the cache's entries.
      kdt::ListePretee<Mot*> listeCopies;
      ListeMots& copies = *listeCopies;
      for (const auto& l : gardees->lectures) {
        Mot* m = l.mot->Clone(this, 32);
        const int fin = p + l.etendue;
        m->MetsDebut(p);
        m->MetsFin(fin);
        m->MetsEspaceApres(phrase_->DonneNbBlancsOrig(fin - 1), phrase_->DonneTypeEspaceOrig(fin - 1));
        copies.push_back(m);
      }
      const int apres = phrase_->FinJetonDansTexteOrigAnalyse(p);
      for (Mot* m : copies)
        if (DeposeNouveauMot(m, apres)) AjouteParticipeAccordable(m);
    } else {
      // (A look-up nested in another token's filling opens no entry and
      // leaves that one open.)
      const bool ouverte = signes && !gardees && signes->GardeSigne();
      ChercheDansDicos(*texteJeton, false, true, false, false, false);
      if (ouverte) signes->FinitSigne();
    }
    rechercheCorrections_ = sauveCorrections;
  }
  plusPetitEcart_ = 30000;
  _typInfoPos* info = DonneInfoPos(p);
  if (info) {
    info->drapeaux[10] = 0;
    const int suivant = DonneLgJeton(p) > 0 ? p : DonneJetonSuivantNonVide(p);
    info->jetonCourt = !force && (suivant >= finSegment_ || DonneLgJeton(suivant) <= 3);
    info->distanceJetonSuivant = DonneJetonSuivantNonVide(p) - p;
  }
  const bool chercher = DoitChercherCorrections(*this, p, &frequenceLecturesJeton_);
  auto termine = [&] {
    if (info) info->jetonCourt = 0;
    debutImpose_ = sauveImpose;
    frequenceLecturesJeton_ = -1;
  };
  // A word in capitals among lower-case words, while the phonetic search
  // runs: a presumed proper noun when none of its readings is exact.
  if (recherchePhonetique_ && DonneCasseJeton(p) == 2) {
    bool minuscules = false;
    for (int k = DonneJetonAvecLettrePrecedent(*this, p); k >= 0 && !minuscules;
         k = DonneJetonAvecLettrePrecedent(*this, k))
      minuscules = DonneCasseJeton(k) != 2 && k > 0;
    for (int k = DonneJetonAvecLettreSuivant(*this, p); k >= 0 && !minuscules;
         k = DonneJetonAvecLettreSuivant(*this, k))
      minuscules = DonneCasseJeton(k) != 2;
    if (minuscules) {
      int ecart = 10000;
      for (Mot* m : LecturesParDebut(p))
        if (m->EstNonElimine()) ecart = std::min<int>(ecart, m->DonneAttributOctet());
      if (ecart != 0) {
        if (info) info->jetonCourt = 0;
        AjouteLectureNomPropreAPosition(p);
      }
      termine();
      return;
    }
  }
  const bool connu = info && info->drapeaux[0], court = info && info->jetonCourt, frequent = info && info->drapeaux[8],
             exact = info && info->drapeaux[2];
  if (chercher && (!recherchePhonetique_ || !court) &&
      (!frequent || force || (!exact && DonneCasseJeton(p) != 2) || correctionLecturesRegionales_)) {
    // One edit (an insertion, a change or two accents: «vien», «deja»), a
    // little more for long words («otomobile»): more lets unknown words pass
    // for far words.
    const int sauveMax = maxErreursRecuperation_;
    maxErreursRecuperation_ = DonneLgJeton(p) <= 8 ? 2 : 3;
    rechercheCorrections_ = true;
    RechercheAvecRecuperation(*this, p, connu);
    maxErreursRecuperation_ = sauveMax;
    PrefereLapsusFrequents(LecturesParDebut(p));
  }
  rechercheCorrections_ = sauveCorrections;
  const bool connu2 = info && info->drapeaux[0];
  // An unknown word may be prefixes and a known word (read as it is typed).
  const ListeMots& ici = LecturesParDebut(p);
  bool prefixes = false;
  if (chercher && !recherchePhonetique_)
    prefixes = (!connu && !connu2) || std::none_of(ici.begin(), ici.end(), [](Mot* m) {
                 return m->EstNonElimine() && m->DonneAttributOctet() <= 2;
               });
  else
    prefixes = !ici.empty() && std::all_of(ici.begin(), ici.end(), [](Mot* m) {
      return m->ATraitLexical69() && !chaineling::ContientUnSeparateurDeMotAuMilieu(m->DonneChaine());
    });
  if (prefixes) {
    rechercheCorrections_ = false;
    AnalysePrefixes(*this, p);
    rechercheCorrections_ = sauveCorrections;
  }
  // The weaker proper noun of an unknown lower-case word, over token q and
  // its extra tokens before `limite`.
  auto presumeNomMinuscule = [&](int q, int limite) {
    int fin = q + 1;
    while (fin < limite && phrase_->EstJetonExtra(fin)) ++fin;
    kdt::TexteEmprunte texteJeton;  // a kept buffer
    CopieDans(*texteJeton, TexteDuJeton(*this, q));
    PresumeNomPropreMinuscule(*this, *texteJeton, q, fin);
  };
  // Heuristic of ours: a lower-case name right after a word known only
  // through respellings makes a command and its argument («make uninstall»,
  // «make install»): the word before is a name as well.
  auto presumeCommandeAvant = [&]() {
    const int k = DonneJetonAvecLettrePrecedent(*this, p);
    if (k < 0 || k != DonneDernierJetonNonVide(p) || !SansLectureExacte(LecturesParDebut(k)) ||
        !EnMinusculesAscii(TexteDuJeton(*this, p)))
      return;
    // A French word written without its accents («reference») stays a word.
    const ListeMots& avant = LecturesParDebut(k);
    if (std::none_of(avant.begin(), avant.end(), [](const Mot* m) {
          return (m->EstCategorie(68) && m->EstDrapeau8()) || (m->EstNonElimine() && m->DifferenceAccentSeule());
        }))
      presumeNomMinuscule(k, p);
  };
  if (DoitPresumerNomPropre(*this, p, chercher, connu2, recherchePhonetique_)) {
    if (info) info->jetonCourt = 0;
    AjouteLectureNomPropreAPosition(p);
    if (!force && !recherchePhonetique_ && !connu2) presumeCommandeAvant();
  } else {
    // A lower-case word known only through respellings where a command or
    // package name comes («buildd» opening the sentence, «apt install»,
    // «la commande atrm», «paquet1») keeps the weaker proper noun of an
    // unknown word.
    if (!force && !recherchePhonetique_) {
      if (SansLectureExacte(LecturesParDebut(p)) && PlaceDeNomDeCommande(*this, p)) {
        presumeNomMinuscule(p, finSegment_);
        presumeCommandeAvant();
      } else if (!connu && connu2 && DonneJetonAvecLettrePrecedent(*this, p) < 0) {
        presumeNomMinuscule(p, finSegment_);
      }
    }
    if (court && DoitRelancerRechercheJeton(*this, p, connu2, correctionLecturesDouteuses_)) RechercheMotsDuJeton(p, true);
  }
  termine();
}

void GardeCasseDesNomsDeCommande(Analex& a) {
  for (int p = a.DonneDebutSegment(); p < a.DonneFinSegment(); ++p) {
    const ListeMots& ici = a.LecturesParDebut(p);
    const int k = DonneJetonAvecLettrePrecedent(a, p);
    if (k < 0 || k != a.DonneDernierJetonNonVide(p)) continue;
    // (The presumed name of an unknown word is there: the look-up saw a command's place.)
    const auto nom = std::find_if(ici.begin(), ici.end(), [](const Mot* m) {
      return m->EstNonElimine() && m->EstCategorie(68) && ADetectionLexicale(*m, kOrthoMotInconnu);
    });
    const ListeMots& avant = a.LecturesParDebut(k);
    if (nom == ici.end() || std::none_of(avant.begin(), avant.end(), [](const Mot* m) {
          return m->EstNonElimine() && m->DonneAttributOctet() == 0 && m->EstCategorie(45) &&
                 m->ATrait(kTraitAnnonceNomDeCommande);
        }))
      continue;
    for (Mot* m : ici)
      if (m != *nom && m->EstNonElimine() && m->ATraitLexical20()) {
        RetireDetectionLexicale(*m, kCasseMajusSurNP);
        RetireDetectionLexicale(*m, kCasseCasse);
      }
  }
}

// ---- Isolated texts ------------------------------------------------------------------------------

namespace {

// Length of a leading article or elided word of an isolated text: «l'», «d'»…
// (2), «le », «de »… and «la » (3), «les » (4); 0 when none.
std::size_t LongueurArticle(const kdt::ChaineN& t) {
  const char16_t c = kdt::UniCaractere::Minuscule(t[0]);
  if (std::u16string_view(u"sldmtnj").find(c) == std::u16string_view::npos) return 0;
  if (kdt::UniCaractere::EstApostrophe(t[1])) return 2;
  if (t[1] == u'e' && t[2] == u' ') return 3;
  if (t.CommencePar(kdt::ChaineN("la "))) return 3;
  if (t.CommencePar(kdt::ChaineN("les "))) return 4;
  return 0;
}

// Kind of an introducing last word: 1 «à au aux», 2 «de du d' des», 3 «où»,
// 4 «que qu'», 5 «si s'»; 0 otherwise.
std::uint8_t TypeMotIntroducteur(const kdt::ChaineN& mot) {
  static const std::vector<std::pair<const char*, std::uint8_t>> kMots = {
      {"à", 1},   {"au", 1}, {"aux", 1}, {"de", 2},  {"du", 2}, {"d’", 2},
      {"des", 2}, {"où", 3}, {"que", 4}, {"qu’", 4}, {"si", 5}, {"s’", 5}};
  for (const auto& [texte, type] : kMots)
    if (mot == kdt::ChaineN(texte)) return type;
  return 0;
}

}  // namespace

void Analex::AnalyseChaineIsolee(ListeMots& sortie, const kdt::ChaineN& texte, bool articlePossible, bool dicosPerso,
                                 bool formesSpeciales, int typeAnalyse) {
  if (const ReglagesFR* reglages = DonneReglagesFR()) {
    optionFiltreForme1_ = reglages->ImposeGraphieRectifiee();
    optionFiltreForme2_ = reglages->ImposeGraphieTraditionnelle();
  }
  ListeMots* sauve = listeCollecte_;
  listeCollecte_ = &sortie;
  const bool speciales = articlePossible || formesSpeciales;
  EmpileEtat(static_cast<std::uint32_t>(typeAnalyse));
  try {
    const std::size_t n = texte.Longueur();
    std::size_t prefixe = 0;
    if (articlePossible && n > 3) {
      prefixe = LongueurArticle(texte);
      texteAttache_ = texte.SousChaine(0, prefixe);
      typeMotIntroducteur_ = 0;
      const std::size_t blanc = texte.U16().rfind(u' ');
      if (n > 4 && blanc != std::u16string::npos) {
        kdt::TexteEmprunte dernier, normalise;  // kept buffers
        CopieDans(*dernier, TrancheDe(texte, blanc + 1));
        kdt::CopieTexte(*normalise, *dernier);
        typeMotIntroducteur_ = TypeMotIntroducteur(normalise->NormaliseApostrophe());
        if (typeMotIntroducteur_) kdt::CopieTexte(motIntroducteur_, *dernier);
      }
    }
    if (!prefixe && n > 1 && (typeAnalyse == 3 || typeAnalyse == 4) && texte[0] == u'-')
      texteAttache_ = kdt::ChaineN("-");
    if (n > 0) {
      // In a spare buffer of the analyser, given back below: a nested look-up
      // allocates no copy of its text once warm.
      std::u16string tampon = TexteLibre().Libere();
      tampon.assign(texte.U16());
      kdt::ChaineN copie(std::move(tampon));
      bool apostrophes = true;
      for (char16_t c : copie.U16()) apostrophes &= kdt::UniCaractere::EstApostrophe(c);
      if (!apostrophes) copie.NormaliseApostrophe();
      texteTravail_ = texteSegment_ = copie;
      const kdt::ChaineN attache = texteAttache_;
      const kdt::ChaineN introducteur = motIntroducteur_;
      texteAttache_ = motIntroducteur_ = kdt::ChaineN();
      const bool tolerante = articlePossible;
      rechercheCorrections_ = tolerante;
      // As ChercheDansTexte / ChercheDansTexteExact, on the text itself (no copy).
      auto cherche = [&](const kdt::ChaineN& t) { ChercheDansDicos(t, false, true, tolerante, dicosPerso, false); };
      // Searches a part of the copy as the working text, then restores it.
      auto chercheReste = [&](const kdt::ChaineN& reste) {
        texteTravail_ = texteSegment_ = reste;
        if (speciales) TraiteFormesSpeciales(texteTravail_, false);
        cherche(reste);
        texteTravail_ = texteSegment_ = copie;
      };
      if (speciales) TraiteFormesSpeciales(texteTravail_, false);
      cherche(copie);
      if (tolerante && (sortie.empty() || plusPetitEcart_ > 4)) cherche(copie);
      if (!attache.EstVide() && attache.Longueur() < copie.Longueur()) {
        texteAttache_ = attache;
        chercheReste(copie.SousChaine(attache.Longueur()));
      }
      if (!introducteur.EstVide() && introducteur.Longueur() < copie.Longueur()) {
        motIntroducteur_ = introducteur;
        chercheReste(copie.SousChaine(0, copie.Longueur() - introducteur.Longueur() - 1));
      }
      rechercheCorrections_ = false;
      textesLibres_.push_back(copie.Libere());
    }
  } catch (...) {
    // The readings collected so far are the answer.
  }
  DepileEtat();
  listeCollecte_ = sauve;
}

bool Analex::PeutTrouverMotsSeuls(const kdt::ChaineN& texte, bool garder, bool commencant) const {
  const rdico::InterfaceRechercheDico* recherche = contexte_ ? contexte_->DonneRechercheDicoLangue(1) : nullptr;
  if (!recherche || texte.EstVide()) return false;
  for (const auto& dico : contexte_->DicosPerso())
    if (dico && (dico->Langues() & 2)) return true;
  // The look-up reads its text with its apostrophes normalised. (The test
  // passed as a lambda is inlined in the loop, not called through a pointer.)
  const std::u16string_view v = texte.Vue();
  if (std::any_of(v.begin(), v.end(), [](char16_t c) { return kdt::UniCaractere::EstApostrophe(c); })) return true;
  // The look-up's own state: word mode, no correction, no recovery.
  const std::uint64_t cle = CleOptionsRecherche(true, false, 0, false, false, false);
  const rdico::OptionsRechercheDico& options = OptionsPour(cle);
  if (commencant) return recherche->PeutTrouverFormesCommencant(texte, options);
  if (reponsesEnCache_ && garder) return reponsesEnCache_->PeutTrouverFormes(recherche, texte, cle, options);
  return recherche->PeutTrouverFormes(texte, options);
}

bool Analex::PeutTrouverMotsCommencant(const kdt::ChaineN& debut) const { return PeutTrouverMotsSeuls(debut, false, true); }

std::pair<std::uint64_t, std::uint64_t> Analex::CleMotsSeuls() const {
  const rdico::InterfaceRechercheDico* recherche = contexte_ ? contexte_->DonneRechercheDicoLangue(1) : nullptr;
  if (!reponsesEnCache_ || !reponsesEnCache_->Sert(recherche)) return {0, 0};
  for (const auto& dico : contexte_->DicosPerso())
    if (dico && (dico->Langues() & 2)) return {0, 0};
  return {reponsesEnCache_->Generation(), CleOptionsRecherche(true, false, 0, false, false, false)};
}

void Analex::CreeMotsPourChaine(ListeMots& sortie, const kdt::ChaineN& texte, bool articlePossible, bool dicosPerso,
                                bool formesSpeciales, bool ordonner, int typeAnalyse, bool exigerVariante,
                                int maxErreurs) {
  const auto analyse = [&](ListeMots& liste) {
    const int genre = typeAnalyse == 10 ? 9 : typeAnalyse;
    // The caller's own limit comes back once the text is looked up.
    const int sauveMax = maxErreursRecuperation_;
    maxErreursRecuperation_ = maxErreurs;
    AnalyseChaineIsolee(liste, texte, articlePossible, dicosPerso, formesSpeciales, genre);
    maxErreursRecuperation_ = sauveMax;
    if (!liste.empty() && (formesSpeciales || exigerVariante)) GardeVariantesRegionales(liste, exigerVariante);
    EcarteLecturesChaine(liste, texte, typeAnalyse);
    if (ordonner) OrdonneLectures(liste, texte, genre == 3);
  };
  // The readings of a text asked again come from the dictionary cache's
  // kept lists, unless the call's answer may depend on more than its key: a
  // list that already holds readings (the list's filters read them), or
  // what LecturesIsoleesServies refuses.
  LecturesIsoleesEnCache* servies =
      sortie.empty() ? LecturesIsoleesServies(reponsesEnCache_.get(), contexte_, debutImpose_, typeAnalyse) : nullptr;
  if (!servies) {
    analyse(sortie);
    return;
  }
  LecturesIsoleesEnCache& cache = *servies;
  const LecturesIsoleesEnCache::CleEnCours enCours(cache);
  LecturesIsoleesEnCache::Cle& cle = *enCours;
  // The arguments, the inherited state, the text.
  std::u16string& v = cle.valeur;
  v.clear();
  const auto bit = [](bool b, int n) { return static_cast<unsigned>(b) << n; };
  v.push_back(static_cast<char16_t>(bit(articlePossible, 0) | bit(dicosPerso, 1) | bit(formesSpeciales, 2) |
                                    bit(ordonner, 3) | bit(exigerVariante, 4)));
  const auto type = static_cast<std::uint32_t>(typeAnalyse);
  v.push_back(static_cast<char16_t>(type));
  v.push_back(static_cast<char16_t>(type >> 16));
  v.push_back(static_cast<char16_t>(maxErreurs));
  EtatHeriteIsole{tolereAccents_, correctionLecturesDouteuses_, correctionLecturesRegionales_, recherchePhonetique_,
                  frequenceLecturesJeton_ > 40, valeurTrait1_, categorieAttendue_}
      .Ecris(v);
  v.append(texte.Vue());
  cle.Mets();
  if (const LecturesIsoleesEnCache::Entree* e = cache.Trouve(cle)) {
    LecturesIsoleesEnCache::Entree::Restitue(DonneReglagesFR(), optionFiltreForme1_, optionFiltreForme2_);
    // Reserved, not traded for a spare list: `sortie` may be a caller's own
    // list, which would take the spare's storage away from the thread.
    sortie.reserve(e->lectures.size());
    for (const auto& gardee : e->lectures) sortie.push_back(gardee->Clone(this, 8));
    return;
  }
  analyse(sortie);
  LecturesIsoleesEnCache::Entree& e = cache.Insere(cle);
  // A kept entry's list keeps its storage for the entry that reuses its
  // node: a floor on it spares most later entries a new block.
  e.lectures.reserve(std::max(sortie.size(), LecturesIsoleesEnCache::kLecturesMin));
  for (const Mot* m : sortie) e.lectures.emplace_back(m->Clone(this, 8));
}

void Analex::GardeVariantesRegionales(ListeMots& liste, bool exigerVariante) {
  const int etat = etat_;
  // The segment's text is moved aside, not copied: it may be the whole text.
  kdt::ChaineN texte = std::move(texteSegment_);
  const kdt::ChaineN introducteur = motIntroducteur_;
  const std::uint8_t type = typeMotIntroducteur_;
  auto restaure = [&] {
    etat_ = etat;
    texteSegment_ = std::move(texte);
    motIntroducteur_ = introducteur;
    typeMotIntroducteur_ = type;
  };
  texteSegment_ = kdt::ChaineN("");
  etat_ = 1;
  // Lent lists: kept from call to call, with their storage.
  kdt::ListePretee<Mot*> listeGardees, listeEcartees;
  ListeMots &gardees = *listeGardees, &ecartees = *listeEcartees;
  try {
    for (Mot* r : liste) {
      Mot* variante = r->EstNonElimine() && r->ATrait(59) ? r->CreeMotDeTrait(this, 59) : nullptr;
      const bool trouvee =
          variante &&
          (!exigerVariante || std::any_of(liste.begin(), liste.end(), [&](Mot* m) { return AMemeNoMot(m, variante); }));
      if (!trouvee) {
        delete variante;
        gardees.push_back(r);
        continue;
      }
      variante->MetsTraitLexical25(true);
      if (!EvalueEcartOrthographique(variante, &gardees)) delete variante;
      ecartees.push_back(r);
    }
  } catch (...) {
    // The variants kept so far are not the caller's: the list stays as it was.
    for (Mot* m : gardees)
      if (std::find(liste.begin(), liste.end(), m) == liste.end()) delete m;
    restaure();
    throw;
  }
  restaure();
  if (gardees.empty()) {
    // Nothing to keep: the list stays whole.
    return;
  }
  // Copied, not swapped: the lent list keeps its storage for the thread's next lender.
  liste.assign(gardees.begin(), gardees.end());
  for (Mot* m : ecartees) delete m;
}

bool EstCategorieGrammaticale(const Mot* m) {
  static constexpr std::uint16_t kCategories[] = {
      178, 20,  21,  154, 156, 157, 167, 168, 165, 164, 170, 171, 172, 173, 174, 53,  62,  80,  63,  137, 138, 176,
      141, 142, 10,  58,  59,  55,  57,  12,  13,  14,  15,  143, 180, 187, 194, 4,   5,   6,   7,   43,  8,   119,
      120, 121, 122, 136, 129, 113, 123, 131, 133, 125, 126, 130, 127, 128, 144, 145, 196, 197, 188, 206, 184};
  if (!m) return false;
  for (std::uint16_t c : kCategories)
    if (m->EstCategorie(c, true)) return true;
  return (m->EstCategorie(151, true) || m->EstCategorie(208, true) || m->EstCategorie(205, true)) &&
         (m->EstMotFixe(MotFixeAvoir) || m->EstMotFixe(MotFixeEtreV));
}

namespace {
// Equal once every apostrophe is the same sign; compared in place, with no copy.
bool EgalesMalgreApostrophes(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i] && !(kdt::UniCaractere::EstApostrophe(a[i]) && kdt::UniCaractere::EstApostrophe(b[i]))) return false;
  return true;
}
}  // namespace

void Analex::EcarteLecturesChaine(ListeMots& liste, const kdt::ChaineN& texte, int typeAnalyse) {
  // Set-aside variants, when an exact plain reading exists.
  const auto exacte = std::find_if(liste.begin(), liste.end(), [](const Mot* m) {
    return m->DonneAttributOctet() == 0 && !m->ADrapeauLexie11() && !(m->DonneMarquesVariante() & 0x10);
  });
  if (exacte != liste.end()) {
    for (Mot* m : liste)
      if ((m->DonneMarquesVariante() & 0x10) && !EgalesMalgreApostrophes(m->DonneChaine().Vue(), texte.Vue()))
        m->MetsEtat(1);
  }
  // Grammatical words only, but none of the prepositions that take a complement.
  if (typeAnalyse == 10) {
    auto garde = [](const Mot* m) {
      return EstCategorieGrammaticale(m) && !m->EstMotFixe(MotFixeContre) && !m->EstMotFixe(MotFixeSansPrep) &&
             !m->EstMotFixe(MotFixePourPrep) && !m->EstMotFixe(MotFixeMalgre) && !m->EstMotFixe(MotFixeEntre) &&
             !m->EstRegionalismeActif();
    };
    ListeMots gardees;
    for (Mot* m : liste) {
      if (garde(m))
        gardees.push_back(m);
      else
        delete m;
    }
    liste.swap(gardees);
  }
  // A reading of state flag 1 gives way to an unmarked reading of its form.
  for (Mot* m : liste) {
    if (!m->EstNonElimine() || !m->EstDrapeauEtat1()) continue;
    for (const Mot* autre : liste)
      if (autre != m && !autre->EstDrapeauEtat1() && rdico::ChainesEgales(autre->DonneChaine(), m->DonneChaine(), 4)) {
        m->MetsEtat(1);
        break;
      }
  }
}
