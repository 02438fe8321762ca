/*
 * Forwards questions put to a tree node to its head word or to that word's lexeme, with false, 0
 * or no action when there is none to ask. Two views exist. The first methods ask the current word
 * whatever the node is, except the text request, which ignores coordinations; the later ones first
 * check whether the node is a coordination outside a member visit, and then either give the
 * neutral answer or use the group's own value. The same coordination can therefore answer
 * differently depending on whether a visit of its members is in progress.
 */
#include "analyse/questions_mot_tete.h"

#include "analyse/contexte_analyse.h"
#include "analyse/coordonnant.h"
#include "analyse/sarbre.h"
#include "mots/lexie.h"
#include "mots/mot.h"

// The coordination test has to come first: the static_cast is valid only on a node that really is
// a Coordonnant. n must not be null.
bool EstGroupeHorsVisite(const SArbre* n) {
  return n->EstCoordination() && static_cast<const Coordonnant*>(n)->EstHorsVisiteMembres();
}

namespace {

// The question q of the current head word, else R{}.
template <class R, class Q>
inline R DemandeAuMot(const SArbre* n, Q q) {
  // R{} is false for bool and 0 for the integer types, so a caller can't tell a missing word from
  // a negative or zero answer.
  return n->mot ? q(*n->mot) : R{};
}

// The same, but R{} for a coordination answering for its group.
template <class R, class Q>
inline R Repond(const SArbre* n, Q q) {
  // The group test precedes the word test, so a coordination that does have a current word still
  // gives R{} outside a visit.
  return EstGroupeHorsVisite(n) ? R{} : DemandeAuMot<R>(n, q);
}

// The question q of the current head word's lexeme, else R{}.
template <class R, class Q>
inline R DemandeALexie(const SArbre* n, Q q) {
  // Two absences are covered: a node without a word, and a word without a lexeme.
  const Lexie* l = n->mot ? n->mot->DonneLexie() : nullptr;
  return l ? q(*l) : R{};
}

}  // namespace

// ---- Asked of the current head word ----------------------------------------------------

bool SArbre::MotATrait34() const {
  return DemandeAuMot<bool>(this, [](const Mot& m) { return m.ATraitLexical34(); });
}
bool SArbre::MotATrait35() const {
  return DemandeAuMot<bool>(this, [](const Mot& m) { return m.ATraitLexical35(); });
}
bool SArbre::MotATrait36() const {
  return DemandeAuMot<bool>(this, [](const Mot& m) { return m.ATraitLexical36(); });
}
bool SArbre::MotATrait63() const {
  return DemandeAuMot<bool>(this, [](const Mot& m) { return m.ATraitLexical63(); });
}
bool SArbre::MotATrait69() const {
  return DemandeAuMot<bool>(this, [](const Mot& m) { return m.ATraitLexical69(); });
}
bool SArbre::MotATrait85() const {
  return DemandeAuMot<bool>(this, [](const Mot& m) { return m.ATraitLexical85(); });
}
bool SArbre::MotATrait43() const {
  return DemandeAuMot<bool>(this, [](const Mot& m) { return m.ATraitLexical43(); });
}
bool SArbre::MotATrait44() const {
  return DemandeAuMot<bool>(this, [](const Mot& m) { return m.ATraitLexical44(); });
}
bool SArbre::EstDrapeau8() const {
  return DemandeAuMot<bool>(this, [](const Mot& m) { return m.EstDrapeau8(); });
}
bool SArbre::MotDansSegmentFormateGenre2() const {
  return DemandeAuMot<bool>(this, [](const Mot& m) { return m.EstSegmentFormate2(); });
}
bool SArbre::MotDansSegmentFormateGenre1(bool option) const {
  return DemandeAuMot<bool>(this, [option](const Mot& m) { return m.EstSegmentFormate1(option); });
}
bool SArbre::MotDansSegmentFormate(unsigned genre, bool option) const {
  return DemandeAuMot<bool>(this, [genre, option](const Mot& m) { return m.EstSegmentFormate(genre, option); });
}
bool SArbre::AMotAssocie() const {
  // Either link is enough; the pointers are only tested, never followed.
  return DemandeAuMot<bool>(this, [](const Mot& m) { return m.DonneMotLie() || m.DonneLectureSource(); });
}
bool SArbre::MotDebuteLeSegment() const {
  return DemandeAuMot<bool>(this, [](const Mot& m) { return m.EstEnDebutDeSegment(); });
}
kdt::ChaineN& SArbre::TexteCanoniqueLexie(kdt::ChaineN& sortie) const {
  // Without a word, sortie comes back as the caller passed it, not emptied, so earlier content
  // stays in it.
  return mot ? mot->DonneChaineDeLexie(sortie, mot->DonneContextePerso()) : sortie;
}
void SArbre::MetsTraitMot63(bool oui) {
  if (mot) mot->MetsTraitLexical63(oui);
}
void SArbre::MetsTraitMot65(bool oui) {
  if (mot) mot->MetsTraitLexical65(oui);
}
void SArbre::MetsTraitMot75(bool oui) {
  if (mot) mot->MetsTraitLexical75(oui);
}
void SArbre::MetsTraitMot44() {
  // Can only set the trait; unlike its neighbours it takes no value with which to clear it.
  if (mot) mot->MetsTraitLexical44(true);
}
// The result says whether the flag was written, not its value: passing false for a word of
// category 151 clears the flag and returns true.
bool SArbre::MetsDrapeauMorpho2SiVerbe(bool oui) {
  if (!mot || !mot->EstCategorie(151)) return false;
  mot->MetsDrapeauMorpho2(oui);
  return true;
}

// A missing word and a word without form information both give false, and question is not called.
bool SArbre::InterrogeFormeDico(QuestionFormeDico question, std::int32_t a, std::int32_t b, std::int32_t c) const {
  const InfoFormeLexie forme = mot ? mot->DonneInfoForme() : nullptr;  // held during the call
  return forme && question(*forme, a, b, c);
}
bool SArbre::InterrogeLexie(QuestionLexie1 question, std::int32_t a) const {
  return DemandeALexie<bool>(this, [&](const Lexie& l) { return question(l, a); });
}
// The search result serves only as a yes or no; the reading found is not handed to the caller.
bool SArbre::MotALectureSelonTest(bool (*test)(Mot* lecture)) const {
  return DemandeAuMot<bool>(this, [test](const Mot& m) { return m.TrouveMotSelon(test, false, false) != nullptr; });
}
// Needs a context, its control object and a word; if one is missing the answer is false and
// question is not called. contexte may be null.
bool SArbre::MotSelonControle(ContexteAnalyse* contexte, QuestionControle question) const {
  CtrlCorr* controle = contexte ? contexte->DonneControle() : nullptr;
  return controle && mot && question(*controle, mot);
}
// Only the word is checked here: contexte reaches test as received, null included.
bool SArbre::MotReglageActif(ContexteAnalyse* contexte, bool (*test)(ContexteAnalyse* contexte, Mot* mot)) const {
  return mot && test(contexte, mot);
}
// Two cases without a conjugated form differ: a coordination, in a visit or not, leaves texte
// untouched, while a plain node without a word empties it.
void SArbre::DemandeTexteMot(std::uint8_t modes, std::uint8_t temps, kdt::ChaineN& texte) const {
  if (EstCoordination()) return;
  if (!mot) {
    texte = kdt::ChaineN();
    return;
  }
  mot->Conjugue(texte, modes, temps, 0, 0, 0, 4096);
}

// ---- Answered for the group by a coordination outside a visit -----------------------

bool SArbre::MotCommenceParMajuscule() const {
  return Repond<bool>(this, [](const Mot& m) { return m.CommenceParMajuscule(); });
}
bool SArbre::MotDrapeauMorpho0() const {
  return Repond<bool>(this, [](const Mot& m) { return m.EstDrapeauMorpho0(); });
}
bool SArbre::MotDrapeauMorpho2() const {
  return Repond<bool>(this, [](const Mot& m) { return m.EstDrapeauMorpho2(); });
}
bool SArbre::MotDrapeauMorpho4() const {
  return Repond<bool>(this, [](const Mot& m) { return m.EstDrapeauMorpho4(); });
}
bool SArbre::MotDrapeauAccord4() const {
  return Repond<bool>(this, [](const Mot& m) { return m.EstDrapeauAccord4(); });
}
bool SArbre::MotDrapeau25() const {
  return Repond<bool>(this, [](const Mot& m) { return m.EstDrapeau25(); });
}
bool SArbre::MotDrapeauPremier1() const {
  return Repond<bool>(this, [](const Mot& m) { return m.EstDrapeauMorpho1(); });
}
bool SArbre::MotDrapeauPremier3() const {
  return Repond<bool>(this, [](const Mot& m) { return m.EstDrapeauMorpho3(); });
}
bool SArbre::MotDrapeauPremier28() const {
  // The mask drops the higher bits left by the shift: with only bit 29 set, 0x20000000 >> 28 is 2,
  // and 2 & 1 gives 0.
  return Repond<bool>(this, [](const Mot& m) { return (m.DonneDrapeauxMorpho() >> 28) & 1; });
}
bool SArbre::MotDrapeauPremier29() const {
  return Repond<bool>(this, [](const Mot& m) { return (m.DonneDrapeauxMorpho() >> 29) & 1; });
}
bool SArbre::MotDrapeauSecond26() const {
  // Read through EstDrapeau, not from the DonneDrapeauxMorpho word used by the two methods above,
  // so equal bit numbers don't mean the same flag.
  return Repond<bool>(this, [](const Mot& m) { return m.EstDrapeau(26); });
}
bool SArbre::MotDrapeauSecond29() const {
  return Repond<bool>(this, [](const Mot& m) { return m.EstDrapeau(29); });
}
// A group outside a visit gets 0 here, whereas DonneGenreMot asks the group for its own gender.
std::uint8_t SArbre::DonneGenreAccordMot() const {
  return Repond<std::uint8_t>(this, [](const Mot& m) { return m.DonneGenreAccord(); });
}
std::uint8_t SArbre::DonneNombreAccordMot() const {
  return Repond<std::uint8_t>(this, [](const Mot& m) { return m.DonneNombreAccord(); });
}
std::uint8_t SArbre::DonneModesMot() const {
  return Repond<std::uint8_t>(this, [](const Mot& m) { return m.DonneModes(); });
}
std::uint8_t SArbre::DonneTempsMot() const {
  return Repond<std::uint8_t>(this, [](const Mot& m) { return m.DonneTemps(); });
}
std::uint8_t SArbre::DonnePersonnesMot() const {
  return Repond<std::uint8_t>(this, [](const Mot& m) { return m.DonnePersonnes(); });
}
// 0 stands both for a node without a word and for a group outside a visit.
std::int32_t SArbre::DonneNoMotTete() const {
  return Repond<std::int32_t>(this, [](const Mot& m) { return m.DonneNoMot(); });
}
// The group branch comes before the word test, so a coordination answers with its own value even
// when it has no current word.
std::uint8_t SArbre::DonneGenreMot() {
  if (EstGroupeHorsVisite(this)) return DonneGenreLex();
  return mot ? mot->DonneGenre() : 0;
}
std::uint8_t SArbre::DonneNombreMot() {
  if (EstGroupeHorsVisite(this)) return DonneNombreLex();
  return mot ? mot->DonneNombre() : 0;
}
// Same split as DonneGenreMot, but a single word answers with its saved gender, not the current
// one.
std::uint8_t SArbre::DonneGenreSemMot() {
  if (EstGroupeHorsVisite(this)) return DonneGenreSem(true);
  return mot ? mot->DonneGenreSauve() : 0;
}
std::uint8_t SArbre::DonneNombreSemMot() {
  if (EstGroupeHorsVisite(this)) return DonneNombreSem(true);
  return mot ? mot->DonneNombreSauve() : 0;
}
// Gives 0, 1 or 2. A link node counts only if it carries a word: with a->mot set and b->mot null
// the result is 1.
std::uint8_t SArbre::CompteLiensMot() const {
  return Repond<std::uint8_t>(this, [](const Mot& m) {
    const LienMot* a = m.DonneNoeudLie();
    const LienMot* b = m.DonneNoeudLieBis();
    return static_cast<std::uint8_t>((a && a->mot) + (b && b->mot));
  });
}
// The trait is asked of the node itself, so no word is required; only the group view forces false.
bool SArbre::ATraitSyntaxiqueBis(unsigned trait) const { return !EstGroupeHorsVisite(this) && ATraitSyntaxique(trait); }
bool SArbre::DoitPrendreMajusculeTete() { return !EstGroupeHorsVisite(this) && DoitPrendreMajuscule(true); }
// False for a group outside a visit or without a lexeme; question is called only once both checks
// pass, so it may rely on a valid Lexie.
bool SArbre::TesteLexieAvecDeux(QuestionLexie2 question, std::int32_t a, std::int32_t b) const {
  return !EstGroupeHorsVisite(this) && DemandeALexie<bool>(this, [&](const Lexie& l) { return question(l, a, b); });
}
bool SArbre::TesteLexieAvecTrois(QuestionLexie3 question, std::int32_t a, std::int32_t b, std::int32_t c) const {
  return !EstGroupeHorsVisite(this) &&
         DemandeALexie<bool>(this, [&](const Lexie& l) { return question(l, a, b, c); });
}
// 0 covers the group, the missing word and the missing lexeme, so a question whose own answer can
// be 0 is not distinguishable from them.
std::int32_t SArbre::InterrogeLexieEntier(QuestionLexieEntier question, std::int32_t a, std::int32_t b,
                                          std::int32_t c) const {
  return EstGroupeHorsVisite(this) ? 0
                                   : DemandeALexie<std::int32_t>(this, [&](const Lexie& l) { return question(l, a, b, c); });
}
