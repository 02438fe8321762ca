// What a node reads of its head word's surroundings: the user context and
// settings, the sentence's formatted runs, the co-occurrence code; the
// light-word test, the in-order word list and the pronoun gender
// propagation.
#include <algorithm>
#include <initializer_list>

#include "analyse/conditions_structures_figees.h"
#include "analyse/coordonnant.h"
#include "analyse/controles.h"
#include "analyse/evaluation.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/sarbre.h"
#include "analyse/scoocs.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/relais_analex.h"
#include "reglages/services_reglages.h"
#include "verbule/contexte_perso.h"
#include "verbule/phrase.h"

// Returns 0 when no co-occurrence data is attached, so a caller cannot tell that case from a
// stored code of 0.
std::uint16_t SArbre::DonneCodeCooc() { return coocs ? coocs->codeRelation : 0; }

const ContextePerso* SArbre::DonneContextePerso() { return mot ? mot->DonneContextePerso() : nullptr; }

// The pointer addresses what the context's accessor refers to, so it must not outlive that
// context; it is null when the node has no word or the word has no context.
const PrefsLing* SArbre::DonnePrefsLing() {
  const ContextePerso* c = DonneContextePerso();
  return c ? &c->DonnePrefsLing() : nullptr;
}

// Hands the context on even when it is null, leaving that case to ReglagesFRDe, whereas its
// neighbours test it here.
const ReglagesFR* SArbre::DonneReglagesFR() { return ReglagesFRDe(DonneContextePerso()); }

const ReglagesMonolingues* SArbre::DonneReglagesLing() {
  const ContextePerso* c = DonneContextePerso();
  return c ? c->DonneReglagesLangue(1) : nullptr;
}

// A missing context gives an empty string.
std::string SArbre::DonneLangueInterface() {
  const ContextePerso* c = DonneContextePerso();
  return c ? c->LangueInterface() : std::string();
}

// Asks the sentence about the node's token span, reached through word, relay and sentence; a gap
// anywhere in that chain answers false.
bool SArbre::EstUnSegmentFormate(std::uint32_t genre) {
  const RelaisAnalex* a = mot ? mot->DonneAnalex() : nullptr;
  const PhraseImpl* phrase = a ? a->DonnePhrase() : nullptr;
  return phrase && phrase->EstUnSegmentFormate(DonneDebut(), DonneFin(), genre, false);
}

namespace {

bool EstParmi(std::uint16_t r, std::initializer_list<std::uint16_t> codes) {
  for (std::uint16_t c : codes)
    if (r == c) return true;
  return false;
}

}  // namespace

// The node is light when each left and right dependant hangs by a relation on its side's list.
// Left links sit at the front of the array and right links at the back, so each loop starts at its
// end and stops at the first link lacking the side flag. A relation 122 passes on the left but
// fails on the right. A node without links is light.
bool SArbre::EstMotsSeulementLegers() {
  if (EstAdjectifTrait996OuInfoFlexion1547(this)) return true;
  // Links are read from the carrier node, which may differ from this one, while the year test
  // below looks at this node.
  SArbre* p = DonneNoeudPorteur();
  bool annee = false;
  MarqueMotAnOuAnnee(this, &annee);
  for (int i = 0; i < p->nbLiens && (p->liens[i].indicateurs & kLienAGauche); ++i) {
    const LienArbre& l = p->liens[i];
    // Incident and fixed links never count against lightness.
    if (l.indicateurs & (kLienIncident | kLienFige)) continue;
    if (!EstParmi(l.relation, {25, 122, 244, 245, 249, 322})) return false;
  }
  for (int i = p->nbLiens - 1; i >= 0 && (p->liens[i].indicateurs & kLienADroite); --i) {
    const LienArbre& l = p->liens[i];
    if (l.indicateurs & (kLienIncident | kLienFige)) continue;
    // Relation 45 is tolerated only on the right, and only when MarqueMotAnOuAnnee has set annee.
    if (!EstParmi(l.relation, {321, 25}) && !(annee && l.relation == 45)) return false;
  }
  return true;
}

// Tests only the outer links: each loop runs inward from one end and stops at the first relation 2
// or 3, so what lies between the outermost two is left out. With neither relation present, both
// loops cross the whole array and only 25, which is on both lists, passes.
bool Coordonnant::EstMotsSeulementLegers() {
  for (int i = 0; i < nbLiens && liens[i].relation != 2 && liens[i].relation != 3; ++i) {
    const LienArbre& l = liens[i];
    if (!(l.indicateurs & (kLienIncident | kLienFige)) && !EstParmi(l.relation, {25, 122, 244, 245, 249, 322}))
      return false;
  }
  for (int i = nbLiens - 1; i >= 0 && liens[i].relation != 2 && liens[i].relation != 3; --i) {
    const LienArbre& l = liens[i];
    if (!(l.indicateurs & (kLienIncident | kLienFige)) && !EstParmi(l.relation, {321, 25})) return false;
  }
  // Outside a member visit the outer links decide alone; during one, the ordinary test must pass
  // too.
  return EstHorsVisiteMembres() || SArbre::EstMotsSeulementLegers();
}

// The vector is not emptied here first, so clear it beforehand if it is being reused.
void SArbre::AppliqueAuxMots(std::vector<Mot*>* mots) { VisiteMotsDansLOrdre(mots, CollecteMot, 0, 0, false); }

// ---- Pronoun gender ------------------------------------------------------------------------------

namespace {

// The gender travels inside the pointer value itself, as PropageGenrePronom packs it, so this
// pointer must never be dereferenced. Having started as eight bits, it comes back intact.
std::uint8_t GenreDe(void* v) { return static_cast<std::uint8_t>(reinterpret_cast<std::uintptr_t>(v)); }

}  // namespace

// Visit callback: it is called on nodes of the other tree and acts only on those of the same
// pronoun kind as the source. The three below follow the same pattern.
void SArbre::ImposeGenreSiJe(SArbre* n, void* genre, Maman*, bool, void*) {
  if (n->EstPronomJe()) n->ImposeGenre(GenreDe(genre), false);
}
void SArbre::ImposeGenreSiTu(SArbre* n, void* genre, Maman*, bool, void*) {
  if (n->EstPronomTu(true)) n->ImposeGenre(GenreDe(genre), false);
}
void SArbre::ImposeGenreSiNous(SArbre* n, void* genre, Maman*, bool, void*) {
  if (ArbreEstPronomNous(n, false)) n->ImposeGenre(GenreDe(genre), false);
}
void SArbre::ImposeGenreSiVous(SArbre* n, void* genre, Maman*, bool, void*) {
  if (n->EstPronomVous(false)) n->ImposeGenre(GenreDe(genre), false);
}

// Picks the callback matching this node's own pronoun, then runs it over the other tree, so a "je"
// passes its gender only to other "je" nodes. True means the visit was launched, not that some
// node took the gender.
bool SArbre::PropageGenrePronom(Maman* autre, std::uint8_t genre, bool f) {
  RappelVisiteValeurs rappel = nullptr;
  if (EstPronomJe())
    rappel = ImposeGenreSiJe;
  else if (EstPronomTu(true))
    rappel = ImposeGenreSiTu;
  else if (ArbreEstPronomNous(this, false))
    rappel = ImposeGenreSiNous;
  else if (EstPronomVous(false))
    rappel = ImposeGenreSiVous;
  // Covers a node that is none of the four pronouns as well as an absent target.
  if (!rappel || !autre || !autre->noeud) return false;
  autre->noeud->VisiteNoeudsAvecValeurs(reinterpret_cast<void*>(static_cast<std::uintptr_t>(genre)), autre, f, rappel,
                                        nullptr);
  return true;
}

// ---- Span and features ---------------------------------------------------------------------------

bool SArbre::FinitLeSegment() {
  const RelaisAnalex* a = mot ? mot->DonneAnalex() : nullptr;
  const Segment* segment = a ? a->DonneSegment() : nullptr;
  return segment && DonneFin() == segment->DonneFin();
}

// Gives the first character of the nearest token before the node that has any length in the
// original text, not of the node itself. If the node starts at token 3, token 2 is empty and token
// 1 begins at character 10, the result is 10. It is 0 when nothing precedes.
int SArbre::DonneEtatPositionDebut() {
  const RelaisAnalex* a = mot ? mot->DonneAnalex() : nullptr;
  const PhraseImpl* phrase = a ? a->DonnePhrase() : nullptr;
  if (!phrase) return 0;
  // The clamp keeps the first index read inside the sentence even if the node starts beyond its
  // last token.
  for (int p = std::min(DonneDebut(), phrase->NbJetons()) - 1; p >= 0; --p)
    if (phrase->LgJetonDansTexteOrigAnalyse(p) > 0) return phrase->PremierCarDuJeton(p);
  return 0;
}

// The end is exclusive, so token fin is the one just after the node; when the node closes the
// sentence there is none and the result is 0.
int SArbre::DonneEtatPositionFin() {
  const RelaisAnalex* a = mot ? mot->DonneAnalex() : nullptr;
  const PhraseImpl* phrase = a ? a->DonnePhrase() : nullptr;
  const int fin = DonneFin();
  return phrase && fin < phrase->NbJetons() ? phrase->PremierCarDuJeton(fin) : 0;
}

bool SArbre::EstAutonymeOuNonVariable(bool segment) { return EstAutonyme(segment) || EstSegmentDePhrase(segment); }

// Genders and numbers are bit masks, and one shared bit in each is enough: 3 against 2 matches.
// The node's own features are tried before the word's. Without a word, a failed match returns
// false and leaves sortie unwritten.
bool SArbre::EstGenreNombreCompatible(std::uint8_t genre, std::uint8_t nombre, std::uint8_t* sortie) {
  if ((DonneGenreLex() & genre) && (DonneNombreLex() & nombre)) {
    if (sortie) *sortie = 1;
    return true;
  }
  return mot && mot->EstGenreNombreCompatible(genre, nombre, sortie);
}

std::uint8_t SArbre::DonneModesAccord() { return mot ? mot->DonneModesAccord() : 0; }
std::uint8_t SArbre::DonnePersonnesAccord() { return mot ? mot->DonnePersonnesAccord() : 0; }

// A node number or gender of 0 means unspecified and accepts whatever is asked, but tense, mood
// and person must each share a bit. If the node fails, the word decides.
bool SArbre::EstAccordableEn(std::uint8_t temps, std::uint8_t modes, std::uint8_t personnes, std::uint8_t nombre,
                             std::uint8_t genre) {
  const std::uint8_t n = DonneNombreLex(), g = DonneGenreLex();
  if ((DonneTempsCompose() & temps) && (DonneTraitsVerbaux() & modes) && (DonnePersonne() & personnes) &&
      (!n || (n & nombre)) && (!g || (g & genre)))
    return true;
  // A node without a word is accepted, the opposite of EstGenreNombreCompatible.
  return !mot || mot->EstAccordableEn(temps, modes, personnes, nombre, genre);
}

namespace {
// A coordinated verb group whose word is no participle answers neither test.
bool EstGroupeVerbalCoordonneConjugue(SArbre* n) {
  // Reads n->mot unchecked, so both callers test the word before calling.
  return n->EstVerbe() && n->EstCoordination() && !n->mot->EstCategorie(208) && !n->mot->EstCategorie(205);
}
}  // namespace

bool TesteMotHorsParticipeA(SArbre* n) {
  if (!n || !n->mot || EstGroupeVerbalCoordonneConjugue(n)) return false;
  return n->mot->TesteHorsParticipeA();
}

bool TesteMotHorsParticipeB(SArbre* n) {
  if (!n || !n->mot || EstGroupeVerbalCoordonneConjugue(n)) return false;
  return n->mot->TesteHorsParticipeB();
}
