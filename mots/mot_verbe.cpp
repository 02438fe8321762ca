// Verb readings: conjugation facts, auxiliaries and partner words.
#include <array>
#include <atomic>
#include <memory>
#include <span>

#include "mots/conjugaisons_retenues.h"
#include "mots/cooc_mot.h"
#include "mots/forme_lexie.h"
#include "mots/lexie.h"
#include "mots/morphologie.h"
#include "mots/mot.h"
#include "mots/mots_fixes.h"
#include "constantes/table_mots_fixes.h"

namespace {
// Until a table is installed the size is 0, so every search in it answers false.
std::atomic<const std::uint8_t*> tableCooc{nullptr};
std::atomic<std::size_t> tailleTableCooc{0};

// The bytes are read in little-endian order whatever the machine: 01 02 00 00 gives 0x201, or 513.
// The caller must make sure that four bytes remain at o.
std::uint32_t Lis32(std::span<const std::uint8_t> t, std::size_t o) {
  return std::uint32_t(t[o]) | std::uint32_t(t[o + 1]) << 8 | std::uint32_t(t[o + 2]) << 16 |
         std::uint32_t(t[o + 3]) << 24;
}

// Whether the list at `decalage` holds word number `noMot`; the walk never
// reads past the table, so a damaged offset answers false.
bool ListeContient(std::int32_t decalage, std::uint32_t noMot) {
  std::span<const std::uint8_t> t = DonneTableCoocMots();
  if (decalage <= 0) return false;
  for (std::size_t o = static_cast<std::size_t>(decalage); o + 8 <= t.size();) {
    const std::uint32_t tete = Lis32(t, o);
    // The low 29 bits of an entry's head are the word number, bit 29 marks the last entry of the
    // list, and bit 30 an entry of 12 bytes instead of 8.
    const std::uint32_t numero = tete & 0x1FFFFFFF;
    if (numero == noMot) return true;
    // The numbers are expected in ascending order, so a larger one ends the search: in a list 5,
    // 9, 14, a search for 7 stops at 9.
    if (numero > noMot || (tete & (1u << 29))) return false;
    o += (tete & (1u << 30)) ? 12 : 8;
  }
  return false;
}
}  // namespace

// A null result means no lexeme or one of the two excluded categories, so callers must test it.
CoocDico* Mot::DonneCoocDico() const {
  if (!lexie_ || DonneCategorie() == 206 || DonneCategorie() == 207) return nullptr;
  return lexie_->ConstruitCoocDico();
}

std::span<const std::uint8_t> DonneTableCoocMots() {
  return {tableCooc.load(std::memory_order_acquire), tailleTableCooc.load(std::memory_order_acquire)};
}

// Only the address and size are kept, not the bytes: the table must outlive every lookup made in
// it.
void InstalleTableCoocMots(std::span<const std::uint8_t> table) {
  tailleTableCooc.store(0, std::memory_order_release);
  tableCooc.store(table.data(), std::memory_order_release);
  tailleTableCooc.store(table.size(), std::memory_order_release);
}

namespace {

// The conjugations kept while a ConjugaisonsRetenues lives on the thread.
struct Conjugaisons {
  struct Entree {
    kdt::ChaineN dico;
    std::int32_t noMot = 0, noMotRepresentant = 0;
    std::uint8_t variante = 0;
    bool drapeau7 = false, drapeau4 = false;
    const ContextePerso* contexte = nullptr;
    std::uint16_t flexion = 0;
    kdt::ChaineN forme;

    // Everything but the spelling itself forms the key. The context is compared by address, so a
    // change made inside the same context goes unnoticed until the entries are dropped. The
    // dictionary string comes last, after the cheaper comparisons.
    bool EstPour(const ChainesPourFlexion& l, const ContextePerso* c, std::uint16_t f) const {
      return flexion == f && contexte == c && noMot == l.NoMot() && noMotRepresentant == l.NoMotRepresentant() &&
             variante == l.NoVariante() && drapeau7 == l.EstDrapeau7() && drapeau4 == l.EstDrapeau4() &&
             dico == l.IdentDico();
    }
  };
  static constexpr std::size_t kTaille = 16;
  // Number of live ConjugaisonsRetenues on this thread; they may be nested.
  int portees = 0;
  std::array<Entree, kTaille> entrees;
  // `nombre` counts the filled entries and stops at 16; `prochaine` is the slot written next and
  // wraps round.
  std::size_t nombre = 0, prochaine = 0;
};
// Each thread has its own entries, so no lock is needed, and a scope opened on one thread has no
// effect on another.
thread_local Conjugaisons conjugaisons;

// The lexeme's first spelling for inflection `flexion` (the user's choice),
// kept while a ConjugaisonsRetenues lives.
kdt::ChaineN PremiereGraphieVerbe(const ChainesPourFlexion& lexie, const ContextePerso* contexte,
                                  std::uint16_t flexion) {
  Conjugaisons& c = conjugaisons;
  // With no scope alive nothing is stored, since no destructor would come to drop the entry.
  if (c.portees == 0) return lexie.DonnePremiereGraphie(contexte, flexion, 4, false);
  for (std::size_t i = 0; i < c.nombre; ++i)
    if (c.entrees[i].EstPour(lexie, contexte, flexion)) return c.entrees[i].forme;
  // Once the array is full, the oldest entry is overwritten: the 17th spelling goes into slot 0.
  Conjugaisons::Entree& e = c.entrees[c.prochaine];
  c.prochaine = (c.prochaine + 1) % Conjugaisons::kTaille;
  if (c.nombre < Conjugaisons::kTaille) ++c.nombre;
  e.dico = lexie.IdentDico();
  e.noMot = lexie.NoMot();
  e.noMotRepresentant = lexie.NoMotRepresentant();
  e.variante = lexie.NoVariante();
  e.drapeau7 = lexie.EstDrapeau7();
  e.drapeau4 = lexie.EstDrapeau4();
  e.contexte = contexte;
  e.flexion = flexion;
  e.forme = lexie.DonnePremiereGraphie(contexte, flexion, 4, false);
  // The spelling is returned by value, so the caller's copy survives the reuse of the slot.
  return e.forme;
}
}  // namespace

ConjugaisonsRetenues::ConjugaisonsRetenues() { ++conjugaisons.portees; }

// Only the end of the outermost scope drops the entries. Resetting the counters is enough, as
// lookups stop at `nombre`.
ConjugaisonsRetenues::~ConjugaisonsRetenues() {
  if (--conjugaisons.portees > 0) return;
  conjugaisons.nombre = conjugaisons.prochaine = 0;
}

bool Mot::SeConjugueAvecAvoir(bool*, bool, bool) const { return false; }

// A reading that is not a verb has no auxiliary: the outputs are cleared so that the caller finds
// no stale pointer. Mot_Verbe supplies the real answer.
void Mot::DonneAuxiliaires(int& drapeau, Mot*& auxiliaire, Mot*& autre) const {
  drapeau = 0;
  auxiliaire = autre = nullptr;
}

// A verb's form for the sets, read from its lexeme's inflections (the
// spelling the user chose); empty when the lexeme has none for them. A
// presumed verb (lexeme flag 3) stands on a placeholder whose spellings are
// not the user's word: it has none.
bool Mot::Conjugue(kdt::ChaineN& texte, std::uint8_t modes, std::uint8_t temps, std::uint8_t personnes,
                   std::uint8_t genre, std::uint8_t nombre, std::uint32_t) const {
  texte = kdt::ChaineN();
  if (!lexie_ || lexie_->EstDrapeau3() || !EstCategorie151Ou204A208() || modes == 0) return false;
  const int no = DonneNoFlexionVerbe(modes, temps, personnes, genre, nombre);
  // Number 0 is both the first person singular of the present indicative and the answer for sets
  // that match nothing. It is therefore accepted only when the sets really include that form.
  if (no == 0 &&
      !((modes & kModeIndicatif) && (temps & kTempsPresent) && (personnes & kPersonne1) && (nombre & kSingulier)))
    return false;
  texte = PremiereGraphieVerbe(*lexie_, contextePerso_, static_cast<std::uint16_t>(kDecalageFlexionVerbe + no));
  return !texte.EstVide();
}

// Person, gender and number are the reading's own. Conjugue clears the text first, so a failure
// gives an empty string.
kdt::ChaineN Mot::DonneFormeModeTemps(std::uint8_t modes, std::uint8_t temps) const {
  kdt::ChaineN texte;
  Conjugue(texte, modes, temps, DonnePersonnes(), DonneGenre(), DonneNombre(), 0);
  return texte;
}

// This recognises a participle reading whose typed text was the infinitive, as «manger» where
// «mangé» is read. The text is lowered before the comparison, so a capital does not hide the
// match.
bool Mot::EstParticipePourInfinitifTape() const {
  if (!EstOrigine1() || !EstDrapeau25() || DonneAttributOctet() != 0 || !(DonneModes() & 64)) return false;
  const kdt::ChaineN infinitif = DonneFormeModeTemps(16, 0);
  if (infinitif.EstVide()) return false;
  kdt::ChaineN tape = DonneChaineTexte();
  return tape.Minusculise() == infinitif;
}

kdt::ChaineN Mot::DonneFormeAutreAuxiliaire() const {
  const bool avoir = EstMotFixe(MotFixeAvoir);
  if (!avoir && !EstMotFixe(MotFixeEtreV)) return kdt::ChaineN();
  // The copy belongs to this method and is freed on return; only its conjugated text goes out.
  // From «ai» the result is «suis», and a verb other than these two gives an empty string.
  const std::unique_ptr<Mot> autre(CopieMotFixe(avoir ? MotFixeEtreV : MotFixeAvoir, analex_));
  kdt::ChaineN texte;
  if (autre) autre->Conjugue(texte, DonneModes(), DonneTemps(), DonnePersonnes(), 0, DonneNombre(), 0);
  return texte;
}

// Trait 2670 limits a verb to the third person singular, that is person bit 4 with number 1.
bool Mot_Verbe::AFormePersonneNombre(std::uint8_t personne, std::uint8_t nombre) const {
  return !ATrait(2670) || (personne == 4 && nombre == 1);
}

bool Mot_Verbe::AParticipePasse() const {
  InfoFormeLexie f = DonneInfoForme();
  return f && AParticipePasseForme(*f);
}

// An always invariable participle («été», «nui», «plu») has its masculine
// singular only (or, in older data, that one spelling for all four).
bool Mot_Verbe::AParticipePasseInvariable(int) const {
  if (!lexie_ || !DonneInfoForme()) return false;
  // Two inflections a pass: most participles differ in the feminine already.
  static constexpr std::uint16_t kFlexions[] = {65, 66, 67, 68};
  std::array<kdt::ChaineN, 4> graphies;
  const std::span<const std::uint16_t> flexions(kFlexions);
  lexie_->DonnePremieresGraphies(contextePerso_, flexions.first(2), 4, false, std::span(graphies).first(2));
  const kdt::ChaineN& ms = graphies[0];
  // A missing spelling does not count as a different one, which lets a participle with a masculine
  // singular alone pass. «mangé» is rejected at «mangée», before the second pair is fetched.
  auto autreGraphie = [&ms](const kdt::ChaineN& g) { return !g.EstVide() && !(g == ms); };
  if (ms.EstVide() || autreGraphie(graphies[1])) return false;
  lexie_->DonnePremieresGraphies(contextePerso_, flexions.last(2), 4, false, std::span(graphies).last(2));
  return !autreGraphie(graphies[2]) && !autreGraphie(graphies[3]);
}

bool Mot_Verbe::SeConjugueAvecAvoir(bool* deux, bool optionA, bool optionB) const {
  // The flag is set before any return, so the caller learns whether the verb admits both
  // auxiliaries whatever the answer.
  if (deux) *deux = ATrait(2666);
  if (ATrait(2665) || ATrait(2671)) return false;
  // For a verb with both auxiliaries, optionB turns the answer towards «être» when trait 2669 is
  // present or the verb is one of the three named. «monter» with trait 2666 thus gives false with
  // optionB, and without it may still give true.
  if (optionB && ATrait(2666) &&
      (ATrait(2669) || EstMotFixe(MotFixeMonter) || EstMotFixe(MotFixeRemonter) || EstMotFixe(MotFixeDemeurer)))
    return false;
  if (optionA && (ATrait(4402) || ATrait(2025) || ATrait(2026))) return false;
  return true;
}

// The attribute holds the byte offset of the verb's list in the shared table; zero or a negative
// value answers false. AMotCoocRelation8 works the same way with another attribute.
bool Mot_Verbe::AMotCoocRelation1(std::uint32_t noMot) const {
  return ListeContient(ValeurEntiereAttribut(2420), noMot);
}
bool Mot_Verbe::AMotCoocRelation8(std::uint32_t noMot) const {
  return ListeContient(ValeurEntiereAttribut(2421), noMot);
}

void Mot_Verbe::DonneAuxiliaires(int& drapeau, Mot*& auxiliaire, Mot*& autre) const {
  bool deux = false;
  // `drapeau` serves both ways: it enters as optionA and leaves telling whether both auxiliaries
  // are possible, so it must be read here before the next line overwrites it.
  const bool avoir = SeConjugueAvecAvoir(&deux, drapeau != 0, AParticipePasse());
  drapeau = deux;
  // Both pointers are fresh copies for the caller to manage, and `autre` is null when the verb
  // takes a single auxiliary.
  auxiliaire = CopieMotFixe(avoir ? MotFixeAvoir : MotFixeEtreV, analex_);
  autre = deux ? CopieMotFixe(avoir ? MotFixeEtreV : MotFixeAvoir, analex_) : nullptr;
}

bool Mot_Verbe::VarieEnNombre() const {
  const std::uint8_t m = DonneModes();
  if (m == 16 || m == 32) return true;
  if (categorie_ == 205 || categorie_ == 207 || categorie_ == 208) return !AParticipePasseInvariable(0);
  const std::uint8_t n = DonneNombre();
  if (n != 1 && n != 2) return false;
  // Number is 1 or 2 at this point, so 3 - n swaps them. One of the reading's persons having the
  // other number is enough; with trait 2670 a singular reading finds none and answers false.
  const std::uint8_t autre = static_cast<std::uint8_t>(3 - n);
  for (std::uint8_t p : {1, 2, 4})
    if ((DonnePersonnes() & p) && AFormePersonneNombre(p, autre)) return true;
  return false;
}

// A true answer means that the form for this person exists, not that it is spelt differently:
// «mange» serves the first and third persons alike. A number of 0 stands for the reading's own.
bool Mot_Verbe::VarieEnPersonne(std::uint8_t personne, std::uint8_t nombre) const {
  if (nombre == 0) nombre = DonneNombre();
  kdt::ChaineN texte;
  return Conjugue(texte, DonneModes(), DonneTemps(), personne, DonneGenreMorpho(), nombre, 0);
}
