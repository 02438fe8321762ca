#include "mots/mot.h"

#include <iterator>
#include <type_traits>

#include "mots/cooc_mot.h"
#include "mots/copie_textes.h"
#include "mots/forme_lexie.h"
#include "mots/relais_analex.h"
#include "mots/reserve_lectures.h"
#include "kdt/textes_gardes.h"
#include "constantes/table_mots_fixes.h"
#include "reglages/services_reglages.h"
#include "verbule/phrase.h"

namespace {
// Every text of TextesMot and TextesChampsMot, whose buffers ~Mot gives back.
constexpr kdt::ChaineN TextesMot::*kTextesMot[] = {&TextesMot::forme_, &TextesMot::texte_, &TextesMot::formeSauvee_};
constexpr kdt::ChaineN TextesChampsMot::*kTextesChamps[] = {
    &TextesChampsMot::prefixes_,        &TextesChampsMot::remplacement_, &TextesChampsMot::texteAnalyse_,
    &TextesChampsMot::texteAnalyseBis_, &TextesChampsMot::texteTrait_,   &TextesChampsMot::texteComplementaire_,
    &TextesChampsMot::texteSuivant_,    &TextesChampsMot::texteAttache_};
// The list names every text, so that a copy and ~Mot reach a text added to
// TextesChampsMot; the other fields copy as plain memory.
static_assert(sizeof(TextesChampsMot) == std::size(kTextesChamps) * sizeof(kdt::ChaineN));
static_assert(std::is_trivially_copy_constructible_v<ChampsMot>);
}  // namespace

Mot::Mot() = default;

// The texts' storage is kept for the thread's next readings.
Mot::~Mot() {
  if (motReference_ != this) delete motReference_;
  delete lexie_;
  // Unrolled: each text's place is then a constant.
#pragma GCC unroll 8
  for (kdt::ChaineN TextesMot::*t : kTextesMot) RendsTexteDetruit(this->*t);
#pragma GCC unroll 8
  for (kdt::ChaineN TextesChampsMot::*t : kTextesChamps) RendsTexteDetruit(this->*t);
  // The detections go before the fields they may read (LiensMot, a base
  // placed first for the layout, would outlive ChampsMot).
  detections_[0].clear();
  detections_[1].clear();
}

Mot_Verbe::~Mot_Verbe() {
  for (CoocDico* c : conditionsCooc_) delete c;
}

void Mot_Verbe::AjouteConditionCooc(CoocDico* c) { conditionsCooc_.insert(conditionsCooc_.begin(), c); }

namespace {

// The case restoration of a new reading: the saved form, its first letter
// capitalised when asked, becomes the saved form (and the form while it is
// unchanged).
void RestaureCasseMot(Mot& mot, bool majusculeInitiale) {
  if (!majusculeInitiale) {
    // The saved form stays as it is (and the form, equal to it or not).
    const kdt::ChaineN& sauvee = mot.DonneChaineCasse();
    if (!sauvee.EstVide() && kdt::UniCaractere::EstMajuscule(sauvee[0])) mot.MetsDrapeauMorpho3Bis(true);
    return;
  }
  kdt::TexteEmprunte texteResultat;  // a kept buffer: this runs for every new reading
  kdt::ChaineN& resultat = *texteResultat;
  kdt::CopieTexte(resultat, mot.DonneChaineCasse());
  resultat.MajusculisePremiereLettre();
  if (!resultat.EstVide() && kdt::UniCaractere::EstMajuscule(resultat[0])) mot.MetsDrapeauMorpho3Bis(true);
  if (mot.DonneChaine() == mot.DonneChaineCasse()) mot.MetsForme(resultat);
  mot.MetsFormeSauvee(resultat);
}

}  // namespace

void Mot::Initialise(int debut, int fin, const kdt::ChaineN& forme, const kdt::ChaineN& texte, std::uint8_t ecart,
                     Lexie* lexie) {
  drapeauxMorpho_ = 0;
  drapeaux_ = 0;
  drapeauxEtat_ = 0;
  fonction_ = nullptr;
  debut_ = fin_ = 0;
  valeurAttachee_ = nullptr;
  anaphore_ = nullptr;
  texteAnalyse_ = kdt::ChaineN();
  texteAnalyseBis_ = kdt::ChaineN();
  drapeauxMessages_ = drapeauxMessagesSauves_ = 0;
  motTransfert_ = motLie_ = motAssocie_ = motCopie_ = lectureSource_ = nullptr;
  marques_ = 0;
  valeurNumerique_ = 0;
  genreLecture_ = 0;
  donneeTrait_ = nullptr;
  texteComplementaire_ = kdt::ChaineN();
  traitsLexicaux_ = traitsLexicauxSauves_ = TraitsLexicaux{};
  // The reading is not yet seen by another thread.
  memoConnus_.store(0, std::memory_order_relaxed);
  memoValeurs_.store(0, std::memory_order_relaxed);

  if (lexie_ != lexie) delete lexie_;
  lexie_ = lexie;
  analex_ = lexie ? lexie->DonneAnalyseur() : nullptr;
  contextePerso_ = analex_ ? analex_->Contexte() : contextePerso_;
  if (analex_) {
    phrase_ = analex_->DonnePhrase();
    segment_ = analex_->DonneSegment();
  }

  MetsDebut(debut);
  MetsFin(fin);
  origine_ = 0;
  etat_ = 0;
  MetsDrapeau0(true);
  niveauCorrection_ = 0;

  if (lexie_) {
    MetsDrapeauMorpho28(lexie_->EstDrapeau9());
    MetsDrapeauMorpho29(lexie_->EstDrapeau10());
    // A numeral of the dictionary has its value as dictionary trait 447.
    const typCateg c = lexie_->DonneCategorie();
    if (c == 69 || c == 71 || c == 76) valeurNumerique_ = lexie_->DonneValeurTrait447();
  }
  kdt::CopieTexte(forme_, forme);
  forme_.ConsolideBlancs();
  kdt::CopieTexte(formeSauvee_, forme_);
  kdt::CopieTexte(texte_, texte);
  texte_.ConsolideBlancs();

  InfoFormeLexie infoForme = DonneInfoForme();
  MetsTraitLexical69(infoForme && ATraitsMajuscule(*infoForme));
  // The elided or euphonic spelling of a word that has one («l’», «qu’», «cet», «bel»).
  // The committed copy keeps it as first set (EstDrapeauMorpho2Orig).
  if (EstFormeElideeOuEuphonique()) {
    MetsDrapeauMorpho2(true);
    MetsDrapeauAccord2(true);
  }

  if (analex_ && !analex_->EstEnModeMotSeul() && phrase_ && fin_ > 0)
    MetsEspaceApres(phrase_->DonneNbBlancsOrig(fin_ - 1), phrase_->DonneTypeEspaceOrig(fin_ - 1));

  MetsEtatCasse(CodeCasseTexte(texte));
  bool majuscule = false;
  if (!ATraitLexical69() && analex_) {
    const char16_t c = analex_->DonneCarTexteSegmentAPosition(debut_);
    majuscule = c != 0 && kdt::UniCaractere::EstMajuscule(c);
  }
  RestaureCasseMot(*this, majuscule);

  MetsCategorie(lexie_ ? lexie_->DonneCategorie() : 0);

  MetsAttributOctet(ecart);
  pourcentage_ = ecart == 0 ? 128 : ecart <= 10 ? static_cast<std::uint8_t>(128 - 4 * ecart) : 64;

  if (ATrait(1223))
    AppliquePourcentage(35);
  else if (ATrait(3578) && EstRegionQuebecCanada(contextePerso_))
    AppliquePourcentage(35);
  else if (ATrait(3613) && DonneGenre() == 1)
    AppliquePourcentage(35);
  else if (ATrait(1224))
    AppliquePourcentage(11);
  else if (ATrait(1226))
    AppliquePourcentage(85);
  else if (ATrait(1227))
    AppliquePourcentage(60);

  identFormePresumee_ = 0;
  if (motReference_ != this) delete motReference_;
  motReference_ = nullptr;
  if (analex_) analex_->MarqueFormePresumee(this);
}

void Mot_AvecMorpho::InitialiseAvecMorpho(int debut, int fin, const kdt::ChaineN& forme, const kdt::ChaineN& texte,
                                          std::uint8_t ecart, Lexie* lexie, std::uint8_t genre, std::uint8_t nombre) {
  Initialise(debut, fin, forme, texte, ecart, lexie);
  MetsGenre(genre);
  MetsChamp(drapeauxMorpho_, 7, 3, nombre);
  std::uint32_t personnes = 4;
  if (ATrait(2365)) {
    const ValeurAttribut* v = lexie_->ValeurDAttribut(2365);
    const std::int64_t p =
        !v ? 0 : v->Genre() == ValeurAttribut::kEntier ? v->ValeurEntiere() : v->PremierEntier();
    personnes = p >= 1 && p <= 6 ? 1u << (p - 1) : 0;
  }
  MetsPersonnes(personnes);
  if (lexie_ && lexie_->DonneCategorie() == 67) MetsDrapeauLexie7(true);
}

// ---- Weight ----------------------------------------------------------------

void Mot::DivisePourcentage(int n) {
  const int v = pourcentage_ * 100 / n;
  pourcentage_ = static_cast<std::uint8_t>(v > 128 ? 128 : v);
}

void Mot::RestaurePourcentage() {
  pourcentage_ = pourcentageSauve_;
  MetsDrapeau30(false);
  MetsDrapeau31(false);
  if (etat_ == 1 || etat_ == 0) return;
  etat_ = 0;
  if (analex_) analex_->NoteEtatChange(*this);
}

// ---- Small accessors --------------------------------------------------------

const kdt::ChaineN& Mot::DonneIdentDico() const {
  static const kdt::ChaineN kAucun;
  return lexie_ ? lexie_->IdentDico() : kAucun;
}

std::vector<AttributLexie> Mot::DonneAttributs(std::uint16_t code) const {
  return lexie_ ? lexie_->DonneAttributs(code) : std::vector<AttributLexie>{};
}

std::vector<kdt::ChaineN> Mot::DonneChainesAttribut(std::uint16_t code) const {
  return lexie_ ? lexie_->DonneChainesAttribut(code) : std::vector<kdt::ChaineN>{};
}

bool Mot::DonneValeurAttributForme(std::uint16_t attribut, kdt::ChaineN& texte, std::uint16_t codes[2]) const {
  return lexie_ && lexie_->DonneValeurAttributForme(attribut, texte, codes);
}

std::vector<kdt::ChaineN> Mot::DonneChainesTrait(typTrait trait) const {
  std::vector<kdt::ChaineN> liste;
  if (lexie_) lexie_->DonneChainesTrait(contextePerso_, liste, trait);
  return liste;
}

const kdt::ChaineN& Mot::DonneFormeCanonique() const {
  static const kdt::ChaineN kVide;
  return lexie_ ? lexie_->DonneFormeCanonique(contextePerso_) : kVide;
}

kdt::ChaineN Mot::DonneVarianteRectifiee() const {
  return lexie_ ? lexie_->DonneVarianteRectifiee(contextePerso_) : kdt::ChaineN();
}

bool Mot::AVarianteRectifiee() const { return lexie_ && lexie_->AVarianteRectifiee(contextePerso_); }

kdt::ChaineN Mot::DonneLemme(std::uint32_t) const { return DonneFormeCanonique(); }

void Mot::MetsTexteAnalyseBis(const kdt::ChaineN& t, std::uint8_t valeur) {
  texteAnalyseBis_ = t;
  drapeauxEtat_ = static_cast<std::uint16_t>((drapeauxEtat_ & ~0x1Cu) | ((valeur & 7u) << 2));
}

void Mot::MarqueDoubletAbrege(bool a, const kdt::ChaineN& suffixe, bool b) {
  texteTrait_ = suffixe;
  traitsLexicaux_.Mets(kMasqueTrait54, a);
  traitsLexicaux_.Mets(kMasqueTrait71, b);
}

void Mot::MarqueDoubletPluriel(bool oui, const kdt::ChaineN& suffixe) {
  texteTrait_ = suffixe;
  traitsLexicaux_.Mets(kMasqueTrait86, oui);
}

void Mot::MetsTraitsLexicauxEtDrapeau1(const TraitsLexicaux& masque) {
  traitsLexicaux_.Mets(masque, true);
  MetsDrapeauMorpho1(true);
}

bool Mot::DonneDebutFinMotLie(int& debut, int& fin) const {
  debut = motLie_ ? motLie_->debut_ : 0;
  fin = motLie_ ? motLie_->fin_ : 0;
  return motLie_ != nullptr;
}

std::int32_t Mot::DonneNoMotOuIdent() const {
  return identFormePresumee_ ? static_cast<std::int32_t>(identFormePresumee_) : DonneNoMot();
}

std::int32_t Mot::DonneNoMotDicoOuIdent() const {
  return identFormePresumee_ ? static_cast<std::int32_t>(identFormePresumee_) : DonneNoMotDico();
}

void Mot::MetsEspaceApres(int blancs, int type) {
  MetsChamp(drapeauxMorpho_, 30, 3, static_cast<std::uint32_t>(blancs < 3 ? (blancs < 0 ? 0 : blancs) : 3));
  MetsChamp(drapeauxMorpho_, 26, 3, static_cast<std::uint32_t>(type));
}

bool Mot::EstDrapeau25OuTesteForme() const { return EstDrapeau25() || (lexie_ && lexie_->TesteForme()); }

void Mot::MetsDrapeauEtat1(bool o) {
  MetsBit16(1, o);
  // The form is copied only when the indicator changes.
  const rdico::InfoFormeDicoFrancais* f = lexie_ ? lexie_->DonneInfoForme().get() : nullptr;
  if (f && f->PaireIndicateurs[0] != o) lexie_->DonneInfoFormeModifiable()->PaireIndicateurs[0] = o;
}

bool Mot::AAttributStyle(unsigned n) const { return phrase_ && ((phrase_->DonneAttributsStyle(debut_) >> n) & 1); }

void Mot::MetsMotReference(Mot* m) {
  if (motReference_ != this && motReference_ != m) delete motReference_;
  motReference_ = m;
}

// ---- Memoised predicates -----------------------------------------------------

void Mot::MetsMemoConnu(std::uint16_t bits, bool oui) const {
  if (oui)
    memoConnus_.fetch_or(bits, std::memory_order_acq_rel);
  else
    memoConnus_.fetch_and(static_cast<std::uint16_t>(~bits), std::memory_order_acq_rel);
}

void Mot::MetsMemoValeur(std::uint16_t bits, bool oui) const {
  if (oui)
    memoValeurs_.fetch_or(bits, std::memory_order_acq_rel);
  else
    memoValeurs_.fetch_and(static_cast<std::uint16_t>(~bits), std::memory_order_acq_rel);
}

bool Mot::Memorise(std::uint16_t bit, const std::function<bool()>& calcul) const {
  if (!EstMemoConnu(bit)) {
    // Two threads may compute at once; both store the same answer, and the
    // value is set before the known bit, so a reader never sees a stale value.
    MetsMemoValeur(bit, calcul());
    MetsMemoConnu(bit, true);
  }
  return DonneMemoValeur(bit);
}

// ---- Detections --------------------------------------------------------------

// ---- Clone and restore -----------------------------------------------------

// `c` is a new reading made with this one's ChampsMot (NouveauDeMemeClasse,
// or a kept one as ReserveLectures::PrendsPourCopie hands it out):
// its texts are null and empty, its detection lists empty, so only what the
// source holds is written.
void Mot::CopieChampsDans(Mot& c, bool textes) const {
  // Mostly null and empty; another one is written in a kept buffer large
  // enough (~Mot gives it back).
  // Unrolled: each text's place is then a constant.
#pragma GCC unroll 8
  for (kdt::ChaineN TextesChampsMot::*t : kTextesChamps)
    if (!(this->*t).EstVide() || !(this->*t).EstNulle()) kdt::CopieTexte(c.*t, this->*t);
  if (textes) {
#pragma GCC unroll 8
    for (kdt::ChaineN TextesMot::*t : kTextesMot) kdt::CopieTexte(c.*t, this->*t);
  }
  c.lexie_ = nullptr;
  // Most readings have none.
  for (int i = 0; i < 2; ++i)
    if (!detections_[i].empty()) {
      CopieListeDetections(detections_[i], c.detections_[i]);
      for (auto& d : c.detections_[i]) d->RemplaceMot(this, &c);
    }
  c.memoConnus_.store(memoConnus_.load());
  c.memoValeurs_.store(memoValeurs_.load());
}

Mot* Mot::Clone(RelaisAnalex* analex, std::uint32_t options) const {
  // A reading handed back on this thread serves as one of the class.
  Mot* c = ReserveLectures::PrendsPourCopie(*this);
  if (!c) c = NouveauDeMemeClasse();
  CopieChampsDans(*c, (options & 16) == 0);
  if (options & 2) {
    c->detections_[0].clear();
    c->detections_[1].clear();
  }
  c->valeurAttachee_ = nullptr;
  c->noeudLie_ = c->noeudLieBis_ = nullptr;
  c->anaphore_ = nullptr;
  if (analex || (options & 1)) {
    c->analex_ = analex;
    if (analex) c->contextePerso_ = analex->Contexte();
    c->motLie_ = c->motAssocie_ = c->motTransfert_ = c->motCopie_ = c->lectureSource_ = nullptr;
  }
  // The reference reading belongs to the source: a clone never shares it,
  // and computes its own on request.
  c->motReference_ = nullptr;
  c->lexie_ = lexie_ ? lexie_->Clone(c->analex_, (options & 4) != 0) : nullptr;
  // Option 8 (a copy of a reading kept across phrases): a phrase or segment
  // the reading has becomes the analyser's current one, and one it has not
  // stays unset.
  if ((options & 32) && c->analex_) {
    // The lexeme copy is as its source was made.
    if (lexie_ && c->lexie_) c->lexie_->PrendsEtatCreation(*lexie_);
    c->phrase_ = c->analex_->DonnePhrase();
    c->segment_ = c->analex_->DonneSegment();
  } else if ((options & 8) && c->analex_) {
    if (c->phrase_) c->phrase_ = c->analex_->DonnePhrase();
    if (c->segment_) c->segment_ = c->analex_->DonneSegment();
  } else if (!c->phrase_ && c->analex_ && !c->analex_->EstEnModeMotSeul()) {
    c->phrase_ = c->analex_->DonnePhrase();
    c->segment_ = c->analex_->DonneSegment();
  }
  return c;
}

Mot* Mot::RestaureEtatInitial() {
  if (motTransfert_) return motTransfert_->RestaureEtatInitial();
  fin_ = finSauvee_;
  debut_ = debutSauve_;
  std::uint32_t d = drapeauxAccord_ & ~(3u << 28);
  d |= static_cast<std::uint32_t>((drapeauxEtat_ >> 5) & 3) << 28;
  drapeauxMorpho_ = drapeauxAccord_ = d;
  detections_[1].clear();
  for (auto& occurrence : detections_[0]) occurrence->etat &= ~0x120u;
  fonction_ = nullptr;
  forme_ = formeSauvee_;
  MetsDrapeau(24, false);
  remplacement_ = kdt::ChaineN();
  drapeauxMessages_ = drapeauxMessagesSauves_;
  noeudLie_ = noeudLieBis_ = nullptr;
  noeudPrecedent_ = noeudSuivant_ = nullptr;
  anaphore_ = nullptr;
  valeurAttachee_ = nullptr;
  noeudReference_ = nullptr;
  referenceMemorisee_ = false;
  traitsLexicaux_ = traitsLexicauxSauves_;
  MetsGenreSauve(DonneGenreMorpho());
  MetsNombreSauve(DonneNombreMorpho());
  motCopie_ = nullptr;
  return this;
}

bool Mot::EstMotNousPronPers452OuNsPronPers453() const {
  return EstMotFixe(MotFixeNousPronPers452) || EstMotFixe(MotFixeNsPronPers453);
}
bool Mot::EstMotNousPronPers1397OuNsPronPers1399() const {
  return EstMotFixe(MotFixeNousPronPers1397) || EstMotFixe(MotFixeNsPronPers1399);
}
bool Mot::EstMotVousPronPers1404OuVsPronPers1406() const {
  return EstMotFixe(MotFixeVousPronPers1404) || EstMotFixe(MotFixeVsPronPers1406);
}
