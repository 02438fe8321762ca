// Setters, form-regeneration marks and commit of a reading; agreement changes.
#include "constantes/ensembles_codes.h"
#include "mots/mot.h"
#include "mots/relais_analex.h"
#include "mots/signaux_mot.h"
#include "constantes/table_mots_fixes.h"
#include "kdt/textes_gardes.h"
#include "reglages/services_reglages.h"
#include "verbule/phrase.h"

namespace {

// Memo bits: MetsCategorie recomputes the first at each change of category and marks the second as
// unknown.
constexpr std::uint16_t kMemoRelatif = 16;
constexpr std::uint16_t kMemo32 = 32;

bool EstCategoriePronomRelatif(typCateg c) { return c >= 126 && c <= 145 && c != 135; }

// These readers share the layout of the working and the committed flags: gender in bits 5-6,
// number in 7-8, modes in 9-15, tenses in 16-19, persons in 20-25. Each field is a set of bits, so
// 3 means that both values remain possible. For example, 192 (64 + 128) reads as gender 2, number
// 1.
std::uint8_t Genre(std::uint32_t d) { return (d >> 5) & 3; }
std::uint8_t Nombre(std::uint32_t d) { return (d >> 7) & 3; }
std::uint8_t Modes(std::uint32_t d) { return (d >> 9) & 0x7F; }
std::uint8_t Temps(std::uint32_t d) { return (d >> 16) & 0xF; }
std::uint8_t Personnes(std::uint32_t d) { return (d >> 20) & 0x3F; }
bool Bit(std::uint32_t d, unsigned n) { return (d >> n) & 1; }
// Bits set in a and not in b.
bool Nouveaux(std::uint32_t a, std::uint32_t b) { return (a & ~b) != 0; }

}  // namespace

void Mot::MetsCategorie(typCateg c) {
  // Only the traits whose position is flagged 0x08 outlive a change of category.
  static const auto gardes = [] {
    // The mask is built once, on the first call, and reused for all readings.
    decltype(traitsSyntaxiques_) m;
    for (unsigned n = 0; n < 127; ++n)
      if (DrapeauxPositionsTraits[n] & 0x08) m.set(n);
    return m;
  }();
  categorie_ = c;
  // The analyser is told after the category is set, so it sees the new one, but before the
  // syntactic traits are filtered.
  if (analex_) analex_->NoteCategorieChangee(*this);
  traitsSyntaxiques_ &= gardes;
  // The relative-pronoun answer depends on the category alone, so it is stored at once and marked
  // known. The other memo is only invalidated.
  MetsMemoValeur(kMemoRelatif, EstCategoriePronomRelatif(c));
  MetsMemoConnu(kMemoRelatif, true);
  MetsMemoConnu(kMemo32, false);
}

// Looks up the wanted inflection among those of the dictionary form and carries its region over to
// marks 28 and 29, which exclude each other. Region 1 sets the first, region 2 the second, and
// another value leaves both alone.
void Mot::AppliqueMarqueFlexion(std::uint8_t flexionVoulue) {
  InfoFormeLexie f = DonneInfoForme();
  if (!f) return;
  for (const rdico::typFlexionRegion& r : f->NosFlexions) {
    // 255 ends the list before the end of the array.
    if (r.NoFlexion == 255) break;
    if (r.NoFlexion != flexionVoulue) continue;
    if (r.Regions == 1) {
      MetsDrapeauMorpho28Seul();
      MetsDrapeauAccord28(true);
      MetsDrapeauAccord29(false);
    } else if (r.Regions == 2) {
      MetsDrapeauMorpho29Seul();
      MetsDrapeauAccord29(true);
      MetsDrapeauAccord28(false);
    }
  }
}

// Returns the whole flag word as it was before the change. The inflection mark is applied only
// when the gender was still open (3), so this test must come before the field is written. The code
// runs from 17 to 20: feminine adds 2 and plural adds 1, so gender 2 with number 2 gives 20.
std::uint32_t Mot::MetsGenre(std::uint8_t g) {
  const std::uint32_t avant = drapeauxMorpho_;
  if (DonneGenreMorpho() == 3)
    AppliqueMarqueFlexion(static_cast<std::uint8_t>(17 + 2 * (g == 2) + (DonneNombreMorpho() == 2)));
  MetsChamp(drapeauxMorpho_, 5, 3, g);
  return avant;
}

// Mirror of MetsGenre: the new number completes the code with the gender already set, and again
// only when the number was still open.
std::uint32_t Mot::MetsNombre(std::uint8_t n) {
  const std::uint32_t avant = drapeauxMorpho_;
  if (DonneNombreMorpho() == 3)
    AppliqueMarqueFlexion(static_cast<std::uint8_t>(17 + 2 * (DonneGenreMorpho() == 2) + (n == 2)));
  MetsChamp(drapeauxMorpho_, 7, 3, n);
  return avant;
}

// Copied into the reading's own buffers (kept when large enough), then consolidated.
void Mot::MetsForme(const kdt::ChaineN& t) {
  kdt::CopieTexte(forme_, t);
  forme_.ConsolideBlancs();
}
void Mot::MetsTexte(const kdt::ChaineN& t) {
  kdt::CopieTexte(texte_, t);
  texte_.ConsolideBlancs();
}
// Unlike the form and the text, the saved form keeps its blanks as given.
void Mot::MetsFormeSauvee(const kdt::ChaineN& t) { kdt::CopieTexte(formeSauvee_, t); }

void Mot::AttacheCopie(std::vector<std::unique_ptr<Mot>>& proprietaire, const Mot& r) {
  Mot* copie = r.Clone(nullptr, 0);
  // The list owns the copy and motCopie_ only points to it, so the list must live as long as this
  // reading uses it. Once set, that pointer makes EvalueChangementGeneral ask for a new form.
  proprietaire.emplace_back(copie);
  copie->MetsTraitLexical23(true);
  motCopie_ = copie;
}

void Mot::AttacheValeur(bool drapeauObjet, void* valeur) {
  // Without the flag nothing changes, not even a value attached earlier.
  if (!drapeauObjet) return;
  MetsDrapeau(24, true);
  valeurAttachee_ = valeur;
}

void Mot::MarqueTraitLexical6(bool controleRefuse) {
  if (controleRefuse || EstEnTete()) return;
  MetsTraitLexical6(true);
  MetsDrapeau3(true);
}

void Mot::MetsEtat(int e) {
  // Entering state 2 with no variant found at the same end puts the state 4 readings it includes
  // back to 0, except those for which a reading with trait 459 is found. This runs before the
  // equality test below, so it also happens when the state is already 2.
  if (e == 2 && analex_ && PorteOuverte() &&
      !analex_->TrouveVarianteMemeFin(
          this, debut_, fin_, 0, [](Mot*) { return true; }, false)) {
    // Only the readings of state 4 are listed: most calls find none and
    // take no storage.
    for (Mot* m : analex_->DonneMotsInclus(this, [](Mot* x) { return x->etat_ == 4; }, true)) {
      // The list was drawn up before the loop, and a change notified in an earlier turn may have
      // altered a state since, so it is tested again.
      if (m->etat_ != 4) continue;
      if (!m->TrouveMotSelon([](Mot* a) { return a->ATrait(459); }, false, false)) m->MetsEtat(0);
    }
  }
  // The analyser is notified only of real changes.
  if (etat_ == e) return;
  etat_ = e;
  if (analex_) analex_->NoteEtatChange(*this);
}

void Mot::Reactive() {
  if (etat_ == 0) return;
  etat_ = 0;
  if (analex_) analex_->NoteEtatChange(*this);
}

void Mot::MetsOrigine(int o) {
  if (origine_ == o) return;
  origine_ = o;
  if (analex_) analex_->NoteEtatChange(*this);
}

// Commits the working values once: a reading already valid returns at once. The
// EvalueChangementDeForme methods then compare the working flags with this committed copy to
// decide whether the form must be rebuilt.
void Mot::EnregistreEtat() {
  if (EstValide()) return;
  MetsValide(true);
  CalculeSignaux();
  fonction_ = nullptr;
  MetsGenreSauve(DonneGenreMorpho());
  MetsNombreSauve(DonneNombreMorpho());
  // The committed elision mark stays as first set (EstDrapeauMorpho2Orig).
  const bool elision = EstDrapeauAccord2();
  drapeauxAccord_ = drapeauxMorpho_;
  MetsDrapeauAccord2(elision);
  debutSauve_ = debut_;
  finSauvee_ = fin_;
  traitsLexicauxSauves_ = traitsLexicaux_;
  // Bits 28 and 29 of the committed flags are copied into bits 5 and 6 of the state: if only bit
  // 29 is set, the value is 2 and 0x40 is stored.
  drapeauxEtat_ = static_cast<std::uint16_t>((drapeauxEtat_ & ~0x60u) | (((drapeauxAccord_ >> 28) & 3u) << 5));
  // The message flags are committed in the same direction as every other
  // working value (working → committed).
  drapeauxMessagesSauves_ = drapeauxMessages_;
  if (lexie_) lexie_->Prepare(0);
  formeSauvee_ = forme_;
}

void Mot::CalculeSignaux() {
  // Signals are only added here: a syntactic trait already set stays set even if its signal is
  // absent.
  const TraitsLexicaux s = DonneSignauxMot(*this);
  for (unsigned n = 0; n < 127; ++n)
    if (s.Bit(n)) traitsSyntaxiques_.set(n);
}

// Sets or clears drapeau 3, the mark that RegenereForme reads to decide whether to rebuild. It
// ignores differences of gender, number, mode, tense and person, so the overrides must test those
// first and return as soon as they have set the mark, or this method could clear it.
void Mot::EvalueChangementGeneral(const Mot* r) {
  // The spacing fields, bits 30-31 and 26-27, are taken from the other reading before the
  // comparison, so they can themselves count as a change.
  if (r && r->EstDrapeauMorpho1()) {
    MetsChamp(drapeauxMorpho_, 30, 3, r->DonneDrapeauxMorpho30());
    MetsChamp(drapeauxMorpho_, 26, 3, r->DonneTypeEspaceApres());
  }
  const TraitsLexicaux marques = kMasqueTrait6 | kMasqueTrait50 | kMasqueTrait7 | kMasqueTrait18 | kMasqueTrait27;
  // These marks ask for a rebuild even when the flags are equal, which is why the overrides still
  // come here in that case.
  if (EstDrapeau25() || motCopie_ || traitsLexicaux_.Intersecte(marques)) {
    MetsDrapeau3(true);
    return;
  }
  const std::uint32_t d1 = drapeauxMorpho_, d2 = drapeauxAccord_;
  if (d1 == d2) {
    MetsDrapeau3(false);
    return;
  }
  const std::uint32_t diff = d1 ^ d2;
  // A difference in the spacing fields counts only without lexical trait 26. The single bits
  // tested below count regardless of it.
  const bool espaces = (diff & (0xCu << 28)) || (diff & (3u << 26));
  MetsDrapeau3(Bit(diff, 4) || (espaces && !ATraitLexical26()) || Bit(diff, 3) || Bit(diff, 0) || Bit(diff, 28) ||
               Bit(diff, 29));
}

void Mot::EvalueChangementDeForme(const Mot* r) {
  if (Bit(drapeauxMorpho_ ^ drapeauxAccord_, 2))
    MetsDrapeau3(true);
  else
    EvalueChangementGeneral(r);
}

void Mot_AvecMorpho::EvalueChangementDeForme(const Mot* r) {
  const std::uint32_t d1 = drapeauxMorpho_, d2 = drapeauxAccord_;
  if (d1 == d2) return EvalueChangementGeneral(r);
  // Only added bits count. Going from gender 3 to 1 narrows a choice that the form already covers
  // and adds nothing, while going from 1 to 2 adds bit 2 and needs a new form.
  if (Nouveaux(Genre(d1), Genre(d2)) || Nouveaux(Nombre(d1), Nombre(d2))) return MetsDrapeau3(true);
  if (!Bit(d1 ^ d2, 2)) return EvalueChangementGeneral(r);
  // For this category and trait, a changed bit 2 does not call for a new form while the word stays
  // masculine singular.
  if (categorie_ == 53 && ATrait(1072) && Nombre(d1) == 1 && Nombre(d2) == 1 && Genre(d1) == 1 && Genre(d2) == 1)
    return EvalueChangementGeneral(r);
  MetsDrapeau3(true);
}

void Mot_Verbe::EvalueChangementDeForme(const Mot* r) {
  const std::uint32_t d1 = drapeauxMorpho_, d2 = drapeauxAccord_;
  if (d1 == d2) return EvalueChangementGeneral(r);
  if (Nouveaux(Genre(d1), Genre(d2)) || Nouveaux(Nombre(d1), Nombre(d2))) return MetsDrapeau3(true);
  // Between two past participles only gender and number shape the form, and they were tested just
  // above, so person and tense are ignored.
  if (Modes(d1) == 64 && Modes(d2) == 64) return EvalueChangementGeneral(r);
  if (Nouveaux(Personnes(d1), Personnes(d2)) || Nouveaux(Modes(d1), Modes(d2)) || Nouveaux(Temps(d1), Temps(d2)) ||
      EstChangementDePersonneA() || EstChangementDePersonneB())
    return MetsDrapeau3(true);
  EvalueChangementGeneral(r);
}

// Catches a change of bit 2 that matters for the person now set: persons 1 or 4 alone, or the
// singular imperative of person 2 when the committed persons already included 2.
bool Mot_Verbe::EstChangementDePersonneA() const {
  const std::uint32_t d1 = drapeauxMorpho_, d2 = drapeauxAccord_;
  if (!Bit(d1 ^ d2, 2)) return false;
  if (Personnes(d1) == 1 || Personnes(d1) == 4) return true;
  return Modes(d1) == 8 && (Personnes(d2) & 2) && Personnes(d1) == 2 && Nombre(d1) == 1;
}

// Complements the previous test, since it needs bit 2 unchanged. It catches a narrowing that the
// test for added bits misses: persons 6 reduced to 2 add nothing, yet the form must be rebuilt
// because 4 was among the committed ones.
bool Mot_Verbe::EstChangementDePersonneB() const {
  const std::uint32_t d1 = drapeauxMorpho_, d2 = drapeauxAccord_;
  if (Bit(d1 ^ d2, 2)) return false;
  if (Personnes(d1) != 2 || Modes(d1) == 8) return false;
  if (Personnes(d2) & 4) return true;
  return EstMotFixe(MotFixeAvoir) && (Personnes(d2) & 1) && (Modes(d2) & 8) && Modes(d1) == 2;
}

void Mot::RemplaceChaines(int debut, int fin) {
  MetsDebut(debut);
  MetsFin(fin);
  // A reading not yet tied to a sentence takes the sentence and segment of its analyser. Without
  // either, only the bounds have changed.
  if (!phrase_ && analex_) {
    phrase_ = analex_->DonnePhrase();
    segment_ = analex_->DonneSegment();
  }
  if (!phrase_) return;
  // Written in a kept buffer, then copied into the reading's own.
  kdt::TexteEmprunte tampon;
  kdt::ChaineN& t = *tampon;
  EcritTexteJetons(*phrase_, debut_, fin_, t);
  // If the range holds no text, it is read again from one token earlier. The stored start does not
  // move, and if the text is still empty the old one is kept.
  if (t.EstVide() && debut_ > 0) EcritTexteJetons(*phrase_, debut_ - 1, fin_, t);
  if (t.EstVide()) return;
  MetsTexte(t);
  if (rdico::InfoFormeDicoFrancais* f = lexie_ ? lexie_->DonneInfoFormeModifiable() : nullptr) {
    // The dictionary form's offsets follow the new text: a start at 12 and a length of 5 give an
    // end at 17. They are kept on 16 bits, and the start is 0 without an analyser.
    const int o = analex_ ? analex_->DonneDebutJetonDansTexte(debut_) : 0;
    f->Debut = static_cast<std::uint16_t>(o);
    f->Fin = static_cast<std::uint16_t>(o + static_cast<int>(t.Longueur()));
  }
}

void Mot_Verbe::MetsMorphoVerbe(std::uint8_t modes, std::uint8_t temps, std::uint8_t personnes, std::uint8_t genre,
                                std::uint8_t nombre) {
  MetsModes(modes);
  MetsTemps(temps);
  MetsPersonnes(personnes);
  MetsGenre(genre);
  // Written directly rather than through MetsNombre, so setting the number applies no region mark.
  MetsChamp(drapeauxMorpho_, 7, 3, nombre);
  // MetsCategorie also filters the syntactic traits, so a participle loses those that do not
  // outlive a change of category.
  if (modes == 64) MetsCategorie(205);
}

// ---- Agreement changes ---------------------------------------------------------

namespace {
// Readings of these two categories refuse the agreement changes below.
bool EstInchangeable(typCateg c) { return c == 185 || c == 176; }
}  // namespace

void Mot::MetsGenreSem(std::uint8_t v) {
  if (EstInchangeable(categorie_)) return;
  if (categorie_ != 6 && v != 0) MetsGenreLex(v);
}

void Mot_AvecMorpho::MetsGenreLex(std::uint8_t v) {
  // Only a definite gender is accepted: 0 and the open value 3 are refused, as is the one already
  // set.
  if (EstInchangeable(categorie_) || (v != 1 && v != 2) || v == DonneGenre()) return;
  if (VarieEnGenre()) MetsGenre(v);
}

void Mot_AvecMorpho::MetsNombreLex(std::uint8_t v) {
  if (EstInchangeable(categorie_) || (v != 1 && v != 2) || v == DonneNombre()) return;
  if (VarieEnNombre()) MetsNombre(v);
}

void Mot_AvecMorpho::MetsNombreSem(std::uint8_t v) {
  if (EstInchangeable(categorie_) || v == 0) return;
  const bool nous = EstMotNousPronPers452OuNsPronPers453() || EstMotNousPronPers1397OuNsPronPers1399() ||
                    EstMotFixe(MotFixeNousPronPers1411) || EstMotFixe(MotFixeNsPronPers1412);
  // The singular of these «nous» pronouns is accepted only under settings 4 and 5. What changes at
  // the end is the saved number, not the working one.
  if (v == 1 && nous) {
    const int reglage = DonneReglagePronomsNous(contextePerso_);
    if (reglage != 4 && reglage != 5) return;
  }
  MetsNombreSauve(v);
}

void Mot_AvecMorpho::ChangePersonne(std::uint8_t v) {
  if (EstInchangeable(categorie_) || (v != 1 && v != 2 && v != 4) || v == DonnePersonnes()) return;
  if (VarieEnPersonne(v, 0)) MetsPersonnes(v);
}

void Mot_Verbe::MetsGenreLex(std::uint8_t v) {
  if (categorie_ != 205 && categorie_ != 207 && categorie_ != 208) return;
  if ((v != 1 && v != 2) || v == DonneGenre()) return;
  // Category 207 accepts the masculine even when the verb does not vary in gender.
  if (VarieEnGenre() || (categorie_ == 207 && v == 1)) MetsGenre(v);
}

void Mot_Verbe::ChangeModes(std::uint8_t v) {
  // Mode and tense are read first because AccordeMorphoVerbe may narrow them, and the choice of
  // tense below depends on the starting values.
  const std::uint8_t m0 = DonneModes(), t0 = DonneTemps(), p = DonnePersonnes(), n = DonneNombre();
  if (v == m0 || EstInchangeable(categorie_)) return;
  if (EstOrigine6(false) && !AFormeModeTemps(t0, v, p, n)) return;
  AccordeMorphoVerbe(v, 0, 0, 0);
  const std::uint8_t m = DonneModes();
  // The mark of the added letter goes when the verb leaves the imperative, or when it starts from
  // mode 2, tense 2, first person singular.
  if (((m & 8) && !(v & 8)) || ((m0 & 2) && t0 == 2 && p == 1 && n == 1)) MetsDrapeauMorpho2(false);
  bool etape6 = false;
  if (v == 2 && !(m & 2) && EstMotFixe(MotFixeEtreV) && forme_ == kdt::ChaineN("est")) {
    MetsTraitSyntaxique(40);
    MetsModes(v);
    etape6 = true;
  } else {
    // The mode is set before ChangeTemps, which checks that the form exists in the current mode.
    // Mode 2 with tense 2 becomes mode 1 with tense 8, and mode 4 takes tense 1.
    MetsModes(v);
    if (v == 1 && m0 == 2 && t0 == 2)
      ChangeTemps(8);
    else if (v == 4 && t0 != 1)
      ChangeTemps(1);
    else if (v == 2)
      etape6 = true;
  }
  // The way back to mode 2: from mode 1, tenses 8 and 2 become 2, and the other starting points
  // give tense 1.
  if (etape6 && (m0 & (1 | 4 | 8))) ChangeTemps((m0 == 1 && (t0 == 8 || t0 == 2)) ? 2 : 1);
}

void Mot_Verbe::MetsNombreLex(std::uint8_t v) {
  if (EstInchangeable(categorie_) || (v != 1 && v != 2)) return;
  const std::uint8_t n = DonneNombre(), p = DonnePersonnes(), m = DonneModes(), t = DonneTemps();
  if (v == n || (!VarieEnNombre() && !EstDrapeau25())) return;
  // A form shared by several modes or tenses in the singular may be shared by fewer in the plural,
  // so the options that no longer fit are removed first. With modes 3 and tense 1, mode 2 goes and
  // mode 1 stays; failing that, tenses 9 become 1.
  if (n == 1 && v == 2 && (p & 3)) {
    if ((m & 1) && (m & 2) && (t & 1))
      MetsModes(m & ~2u);
    else if ((t & 8) && (t & 1) && (m & 1))
      MetsTemps(t & ~8u);
  } else if (n == 2 && v == 1 && (p & 3) && (m & 1) && (m & 2) && (t & 2) && (t & 1)) {
    // In the other direction, modes 3 with tenses 3 are reduced to mode 1, tense 2.
    MetsModes(m & ~2u);
    MetsTemps(t & ~1u);
  }
  AccordeMorphoVerbe(0, 0, 0, v);
  MetsNombre(v);
}

void Mot_Verbe::ChangePersonne(std::uint8_t v) {
  if (EstInchangeable(categorie_) || (v != 1 && v != 2 && v != 4)) return;
  const std::uint8_t n = DonneNombre(), p = DonnePersonnes(), m = DonneModes(), t = DonneTemps();
  if (v == p || !VarieEnPersonne(v, n)) return;
  // Leaving the third person plural separates readings that shared its form: tenses 3 become 1,
  // and modes 3 become 1.
  if (n == 2 && p == 4 && (v == 1 || v == 2)) {
    if ((m & 2) && (t & 1)) {
      if (t & 2) MetsTemps(t & ~2u);
      if (m & 1) MetsModes(m & ~2u);
    }
  } else if (n == 2 && p == 3 && v == 4) {
    // Towards the third person plural, modes 3 with tenses 3 keep only mode 1 and tense 2.
    if ((m & 2) && (m & 1) && (t & 2)) {
      MetsModes(m & ~2u);
      if (t & 1) MetsTemps(DonneTemps() & ~1u);
    }
  } else if (n == 1 && p == 4 && (v == 1 || v == 2) && m == 2 && t == 2) {
    // ChangeModes already turns tense 2 into 8 on this path when the form exists, and the next
    // call then finds nothing left to change.
    ChangeModes(1);
    ChangeTemps(8);
  }
  AccordeMorphoVerbe(0, 0, v, 0);
  MetsPersonnes(v);
}

void Mot_Verbe::ChangeTemps(std::uint8_t v) {
  if (v == 0 || EstInchangeable(categorie_)) return;
  const std::uint8_t t = DonneTemps(), m = DonneModes();
  // Tense 2 is accepted only while mode 1 or 2 is among the current ones.
  if (v == t || (v == 2 && !(m & 3))) return;
  AccordeMorphoVerbe(0, v, 0, 0);
  // Tested after the narrowing above, hence with the modes, person and number it left. If the verb
  // has no such form, the tense is not set.
  if (!AFormeModeTemps(v, DonneModes(), DonnePersonnes(), DonneNombre())) return;
  MetsTemps(v);
  // Tenses 4 and 8 go with mode 1 alone. The call back ends there, since the tense is already set.
  if ((v == 4 || v == 8) && DonneModes() != 1) ChangeModes(1);
}

// Narrows a reading that still covers several modes so that its other fields agree with the one
// value requested. The callers pass that value and zeros, and usually set it themselves
// afterwards.
void Mot_Verbe::AccordeMorphoVerbe(std::uint8_t vm, std::uint8_t vt, std::uint8_t vp, std::uint8_t vn) {
  const std::uint8_t m = DonneModes(), t = DonneTemps(), p = DonnePersonnes(), n = DonneNombre();
  // True when the request shares no bit with the current value, which includes a request of 0.
  const bool A = !(vm & m), B = !(vp & p), C = !(vt & t);
  if (A && B && C && !(vn & n)) return;
  // A single mode leaves nothing to separate, and an open number gives no basis for choosing.
  if (m == 16 || m == 32 || m == 64 || n == 3 || m == 1 || m == 2 || m == 4 || m == 8 || (m & (4 | 16 | 32))) return;
  auto regle = [&](std::uint8_t x) {
    MetsModes(x);
    MetsDrapeauMorpho2(false);
  };
  if (!((m & 1) && (m & 2))) {
    // Modes 2 and 8 together, singular: asking for person 1 or 4 rules out the imperative for the
    // four listed verbs, while asking for a mode adjusts the persons to it.
    if ((m & 2) && (m & 8)) {
      if (n == 2) return;
      if (!B) {
        if ((vp == 1 || vp == 4 || vp == 5) && (EstMotFixe(MotFixeAvoir) || EstMotFixe(MotFixeEtreV) ||
                                                EstMotFixe(MotFixeSavoir) || EstMotFixe(MotFixeVouloir)))
          regle(2);
        return;
      }
      if (A) return;
      if (vm == 8)
        MetsPersonnes(2);
      else if (vm == 2) {
        if (EstMotFixe(MotFixeAvoir) && p == 3)
          MetsPersonnes(1);
        else if (!EstMotFixe(MotFixeEtreV) && p != 2)
          MetsPersonnes(p & ~2u);
      }
    } else if ((m & 1) && (m & 8) && n != 2) {
      if (!B) {
        // Modes 1 and 8 together: persons 1 and 4 leave mode 1, and person 2 leaves the imperative
        // if the reading also covered person 4.
        if (vp == 1 || vp == 4)
          regle(1);
        else if (vp == 2 && (p & 4))
          MetsModes(8);
        return;
      }
      if (A) return;
      if (vm == 8) {
        MetsPersonnes(2);
        MetsTemps(1);
      } else if (vm == 1 && (p & 4)) {
        MetsPersonnes(4);
      }
    }
    return;
  }
  // From here modes 1 and 2 are both open. This branch takes the singular, the readings that also
  // cover the imperative, and the verbs with trait 1284 or 1285.
  const bool L = (m & 8) || n == 1 || ATrait(1284) || ATrait(1285);
  if (L) {
    if (!B) {
      // A person other than 2 excludes the imperative but does not separate modes 1 and 2: modes
      // 11 become 3.
      if (vp != 2) regle(3);
      return;
    }
    if (A) {
      if (C) return;
      // When only the tense is requested, it determines the mode: tense 2 gives mode 2, tense 8
      // gives mode 1, and tense 1 does so only with trait 1285.
      if (ATrait(1285)) {
        if (vt == 8 || vt == 1)
          MetsModes(1);
        else if (vt == 2)
          MetsModes(2);
      } else if (ATrait(1284)) {
        if (vt == 8)
          MetsModes(1);
        else if (vt == 2)
          MetsModes(2);
      }
      return;
    }
    // When a mode is requested, the tense follows by the same pairs. With trait 1285, tenses 11
    // become 9 for mode 1 and 2 for mode 2.
    if (ATrait(1284) && (t & 2) && (t & 8)) {
      if (vm == 1)
        MetsTemps(8);
      else if (vm == 2)
        MetsTemps(2);
    } else if (ATrait(1285) && (t & 9) && (t & 2)) {
      if (vm == 1)
        MetsTemps(t & ~2u);
      else if (vm == 2)
        MetsTemps(2);
    } else {
      // Otherwise the persons are narrowed: persons 7 become 5 for modes 1 and 2, and 2 for the
      // imperative.
      if (p == 2) return;
      if (vm == 1 || vm == 2 || vm == 3)
        MetsPersonnes(p & ~2u);
      else if (vm == 8)
        MetsPersonnes(2);
    }
    return;
  }
  // In the plural, persons other than exactly 1 or 2 pair mode 1 with tense 1 and mode 2 with
  // tense 2.
  if (p != 1 && p != 2) {
    if (!(t & 2)) return;
    if (!A) {
      if (vm == 1) MetsTemps(1);
      return;
    }
    if (C) return;
    if (vt == 2) MetsModes(2);
    return;
  }
  // Persons 1 and 2 of the plural pair the other way round: tense 2 goes with mode 1 and tense 1
  // with mode 2, whichever of the two is requested.
  if (A) {
    if (C) return;
    if (vt == 2)
      MetsModes(1);
    else if (vt == 1)
      MetsModes(2);
    return;
  }
  if (vm == 1)
    MetsTemps(2);
  else if (vm == 2)
    MetsTemps(1);
}

namespace {
// The test receives the last character of the lemma in lower case. A category other than 51 or an
// empty lemma answers false without calling it.
bool FinDeLemme(const Mot& m, const std::function<bool(char16_t)>& test) {
  if (m.DonneCategorie() != 51) return false;
  kdt::ChaineN lemme = m.DonneLemme();
  return !lemme.EstVide() && test(kdt::UniCaractere::Minuscule(lemme[lemme.Longueur() - 1]));
}
}  // namespace

bool Mot::FinitParConsonneAdjectif() const {
  // The letter test comes first so that a final digit or sign, which is not a vowel either, does
  // not pass for a consonant. A final h is excluded with the vowels.
  return FinDeLemme(*this,
                    [](char16_t c) { return kdt::UniCaractere::EstLettre(c) && !kdt::UniCaractere::EstVoyelleOuH(c); });
}
bool Mot::FinitParLAdjectif() const {
  return FinDeLemme(*this, [](char16_t c) { return c == u'l'; });
}
bool Mot::FinitParCAdjectif() const {
  return FinDeLemme(*this, [](char16_t c) { return c == u'c'; });
}
