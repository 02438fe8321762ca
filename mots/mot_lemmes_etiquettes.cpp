// The lemma of a reading for an inflection code, the texts of its
// dictionary traits, its inflected forms in a chosen spelling, the setting
// of its form, and the inflection of a noun or adjective reading.
#include "mots/morphologie.h"
#include "mots/mot.h"
#include "verbule/separateurs.h"

namespace {

// The verb-form code of the infinitive.
constexpr int kCodeInfinitif = 42;

bool EstLectureVerbale(const Mot& m) { return dynamic_cast<const Mot_Verbe*>(&m) != nullptr; }

// The text in lower case when it holds letters and none in lower case.
kdt::ChaineN MinusculeSiCapitales(kdt::ChaineN t) {
  // One lower-case letter is enough to return the text untouched: «ABC» becomes «abc», while «Abc»
  // and «123» stay as they are.
  bool lettre = false;
  for (char16_t c : t.U16()) {
    if (kdt::UniCaractere::EstMinuscule(c)) return t;
    lettre = lettre || kdt::UniCaractere::EstLettre(c);
  }
  if (lettre) t.Minusculise();
  return t;
}

bool ALigature(const kdt::ChaineN& t) {
  for (char16_t c : t.U16())
    if (c == u'œ' || c == u'Œ' || c == u'æ' || c == u'Æ') return true;
  return false;
}

}  // namespace

// For a verb the code serves as the spelling options of a conjugation to the infinitive. If that
// fails or gives an empty text, the canonical form stands in, without the options. Other readings
// go straight to DonneLemme.
kdt::ChaineN Mot::DonneLemmeOptions(std::uint16_t code) const {
  if (!EstLectureVerbale(*this)) return DonneLemme(code);
  std::uint8_t m = 0, t = 0, p = 0, n = 0, gp = 0, np = 0;
  DonneBitsFlexion(kCodeInfinitif, m, t, p, n, gp, np);
  kdt::ChaineN infinitif;
  // The number in np wins over n whenever it is not zero.
  if (Conjugue(infinitif, m, t, p, gp, np ? np : n, code) && !infinitif.EstVide()) return infinitif;
  return DonneFormeCanonique();
}

kdt::ChaineN Mot::DonneLemmeVerbal() const { return EstLectureVerbale(*this) ? DonneLemme(0) : kdt::ChaineN(); }

// Without the trait or without a lexeme the output is left untouched, so the returned value must
// be tested before the text is used.
bool Mot::EcritTexteTrait(typTrait code, int mode, kdt::ChaineN& sortie) const {
  return ATrait(code) && lexie_ && lexie_->EcritChainesAttribut(code, mode, sortie);
}

kdt::ChaineN Mot::DonneTexteTraitComplet(typTrait code, int mode, bool a, bool) const {
  kdt::ChaineN texte;
  if (!EcritTexteTrait(code, mode, texte)) return kdt::ChaineN();
  // Only the first character is lower-cased. The empty text is excluded because there would be
  // nothing to cut.
  if (a && !texte.EstVide()) texte = kdt::ChaineN(texte.SousChaine(0, 1)).Minusculise() + texte.SousChaine(1);
  return texte;
}

kdt::ChaineN Mot::DonnePremierElementTrait(typTrait code) const {
  if (!ATrait(code)) return kdt::ChaineN();
  const std::vector<kdt::ChaineN> items = DonneChainesAttribut(code);
  return items.empty() ? kdt::ChaineN() : items.front();
}

kdt::ChaineN Mot::DonneTexteDescriptifLexeme(bool a, bool b) const {
  return lexie_ ? lexie_->DonneGlose(contextePerso_, 3, a, b, false) : kdt::ChaineN();
}

kdt::ChaineN Mot::DonneTexteTraitOuLemme(std::uint16_t code) const {
  for (typTrait t : {58, 3153, 3159}) {
    if (!ATrait(t)) continue;
    const kdt::ChaineN texte = DonneTexteTrait(t, 0);
    if (!texte.EstVide()) return texte;
    // The first of the three traits that the reading carries decides alone: if its text is empty,
    // the later ones are not tried and the lemma is returned.
    break;
  }
  return DonneLemme(code);
}

// The current morphology is inflected again with options 68 (64 + 4). The traditional variant
// below differs only in its options, 4100 (4096 + 4).
kdt::ChaineN Mot::DonneFormeFlechieRectifiee() const {
  return DonneFormeFlechie(DonneModes(), DonneTemps(), DonnePersonnes(), DonneGenre(), DonneNombre(), 68);
}

kdt::ChaineN Mot::DonneFormeFlechieTraditionnelle() const {
  return DonneFormeFlechie(DonneModes(), DonneTemps(), DonnePersonnes(), DonneGenre(), DonneNombre(), 4100);
}

kdt::ChaineN Mot::DonneChainesDiagnostic() const {
  return texteAnalyse_ + texte_ + kdt::ChaineN(" ") + texteAnalyseBis_;
}

void Mot::MetsFormeEtLexie(const kdt::ChaineN& texte) {
  MetsForme(texte);
  if (!lexie_) return;
  // MetsForme tidies the blanks of the reading's own copy only, so the lexeme needs a copy tidied
  // in the same way for the two to agree.
  kdt::ChaineN t = texte;
  t.ConsolideBlancs();
  lexie_->MetsFormeCanonique(t);
  lexie_->MetsTexte(t);
}

void Mot::MetsFormeFlechie(std::uint16_t code, std::uint32_t options) {
  // Code and options are merged into 16 bits, so option bits from 16 up are dropped.
  const kdt::ChaineN lemme = DonneLemmeOptions(static_cast<std::uint16_t>(code | options));
  MetsForme(lemme);
  formeSauvee_ = MinusculeSiCapitales(forme_);
}

// The result goes to the output, and to the list if one is given. The reading's own form changes
// only in the suffix step at the end. Without a lexeme, or on a reading with no morphology, the
// output is empty.
void Mot::Flechit(std::uint8_t genre, std::uint8_t nombre, std::uint8_t mode, std::uint8_t demande,
                  std::uint32_t options, kdt::ChaineN& sortie, std::vector<kdt::ChaineN>* liste, bool sansForcage,
                  bool sansSuffixe) {
  sortie = kdt::ChaineN();
  if (!lexie_ || !dynamic_cast<Mot_AvecMorpho*>(this)) return;
  if (genre == 0 && EstDrapeauMorpho2()) options |= 1;
  if (!sansForcage && !sansSuffixe) {
    // Trait 54 forces number 1 whatever the caller asked. Setting either sansForcage or
    // sansSuffixe lifts this.
    if (ATraitLexical54()) {
      nombre = 1;
      mode = 1;
    } else if (ATraitLexical86()) {
      mode = 1;
    }
  }
  // Our lexemes spell by gender and number alone: the mode and the request
  // select nothing more.
  (void)mode;
  (void)demande;
  lexie_->DonneGraphiesGenreNombre(contextePerso_, false, genre, nombre, 0, static_cast<std::uint16_t>(options), sortie,
                                   liste);
  // With gender 0 the result is fitted to the reading: a ligature that the saved form lacks is
  // undone, and an empty result is replaced by the text. With a gender given, the output may stay
  // empty.
  if (genre == 0) {
    if (!ALigature(formeSauvee_) && ALigature(sortie)) sortie.Deligature();
    if (sortie.EstVide()) sortie = texte_;
  }
  if (!sansSuffixe && (ATraitLexical54() || ATraitLexical86())) {
    forme_ = sortie + texteTrait_;
    // The plural s depends on the reading's own number, because the local one may have been forced
    // to 1 above.
    if (ATraitLexical71() && (DonneNombre() & 2)) forme_.AjouteFin(u's');
  }
}
