/*
 * Describes one French word found by analysis or lookup, and answers questions about its traits,
 * categories, spellings, pronunciation, homophones and usage marks. Most answers start from the
 * dictionary form held in forme_, reached through FormeFR(), and a missing form gives a neutral
 * result such as false, 0 or empty text. Trait tests build on ATrait and TesteTraitGlobal, and the
 * register, regional and restricted-use methods combine them with the author's region setting.
 * Spellings are produced from inflection numbers, with the first entry of nosFlexions_ standing
 * for the word's own inflection. Related words are looked up through the French analysis interface
 * and come back as new objects that the caller owns. Free functions at the end turn lists of usage
 * marks into plain or XML text.
 */
#include "module/mot_resultat_fr.h"

#include <algorithm>
#include <climits>
#include <map>
#include <memory>
#include <set>

#include "constantes/codes_composes.h"
#include "constantes/ensembles_categories.h"
#include "constantes/groupes_marques.h"
#include "constantes/libelles_categories.h"
#include "constantes/libelles_marques.h"
#include "constantes/no_mot_fixe.h"
#include "cooc/ctrl_combi_fr.h"
#include "dico/donnees_annexes/flexions_variantes_francais.h"
#include "dico/donnees_article.h"
#include "dico/formes/categories_formes.h"
#include "dico/formes/flexions.h"
#include "dico/formes/graphies_flexion.h"
#include "dico/recherche/recherche_phonetique.h"
#include "dico/recherche/structure_dico.h"
#include "dico/recherche_dico_grimoire_francais.h"
#include "kdt/exceptions.h"
#include "module/interface_analex_fr.h"
#include "mots/forme_lexie.h"
#include "mots/lexie.h"
#include "mots/mot.h"
#include "phonetique/convertisseur_phonetique.h"
#include "phonetique/utilitaire_phonetique_fr.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "reglages/services_reglages.h"
#include "verbule/contexte_perso.h"
#include "verbule/differences_chaines.h"
#include "verbule/donnees_homophones.h"
#include "verbule/formes_dico_perso.h"
#include "verbule/identificateur_mot.h"
#include "verbule/xml_ouvrage.h"

namespace {

// Register traits (R46), and the capital-and-region register traits (R15).
constexpr std::uint16_t kR46[] = {113, 114, 115, 116, 117, 118, 120, 121,  132,  133,  134,  135,  136,  137, 138, 139,
                                  140, 141, 142, 143, 144, 145, 146, 147,  148,  149,  150,  151,  152,  153, 154, 159,
                                  160, 161, 162, 163, 164, 165, 166, 3174, 3175, 3176, 3177, 3695, 4050, 4162};
// ATraitRegistre reads this list after kR46, so these codes matter only for a word that carries
// none of the codes above.
constexpr std::uint16_t kR15[] = {289, 290, 291, 292, 293, 294, 303, 304, 305, 306, 3180, 3181, 3182, 3183, 3958};

// reglages.auteur.region (3: Québec/Canada); 0 without French settings.
int DonneRegionAuteur(const ContextePerso& contexte) {
  // ReglagesFRDe can give null, and the resulting 0 sends callers down the same branch as any
  // region other than 3: they test trait 3153 instead of 3159.
  const auto* r = ReglagesFRDe(&contexte);
  return r ? r->Entier(reglages_fr::pos::kAuteurRegion) : 0;
}

// The emptiness test must stay first, because t[0] is read right after it.
bool EstVoyelleOuH(const kdt::ChaineN& t) { return !t.EstVide() && kdt::UniCaractere::EstVoyelleOuH(t[0]); }

// Elision before the word: a vowel or h without trait 1230 or 1229, or a
// consonant with trait 3461.
bool PermetElisionForme(const std::shared_ptr<rdico::InfoFormeDicoFrancais>& f, const kdt::ChaineN& texte) {
  // A missing form has opposite effects on the two branches. Without a form, "arbre" allows
  // elision and "table" refuses it. Empty text counts as not starting with a vowel, so it needs
  // trait 3461.
  if (!EstVoyelleOuH(texte)) return f && f->TrouveAttribut(3461, nullptr);
  return !f || !(f->TrouveAttribut(1230, nullptr) || f->TrouveAttribut(1229, nullptr));
}

}  // namespace

MotResultatFR::MotResultatFR() { identDico_ = rdico::kIdentDicoPlumeralFR; }

MotResultatFR::MotResultatFR(int noMot, int noMotRepresentant, const kdt::UniChaine& chaineMot, int categorie,
                             const kdt::UniChaine& prefixe, const kdt::UniChaine& suffixe, typeMotRes type,
                             kdt::ChaineN identDico, std::shared_ptr<rdico::InfoFormeDico> forme)
    : MotResultatImpl(noMot, noMotRepresentant, chaineMot, categorie, prefixe, suffixe, type, std::move(identDico),
                      std::move(forme)) {}

// Takes a snapshot of an analysed reading: texts, numbers, positions and inflections are stored
// here, so later questions no longer go back to the Mot. A null reading leaves the object in the
// state set by Vide().
MotResultatFR::MotResultatFR(const Mot* lecture) {
  if (!lecture) {
    Vide();
    return;
  }
  const ContextePerso* contexte = lecture->DonneContextePerso();
  chaineMot_ = lecture->DonneChaineTexte();
  formeCanonique_ = lecture->DonneLemme();
  // Apostrophes are normalised in the canonical form, while chaineMot_ keeps the text as the
  // reading gives it. EstMemeMot and MotIdentique compare canonical forms, so a lemma passed in
  // should use the same apostrophe.
  formeCanonique_.NormaliseApostrophe();
  const auto f = lecture->DonneInfoForme();
  if (f) {
    kdt::ChaineN d;
    // Both descriptions come from the same form and category and differ in their flags. The buffer
    // d is reused, which works because the first result is already stored in chaineCateg_ when the
    // second call runs.
    chaineCateg_ = f->DonneChaineDescription(d, contexte, static_cast<std::uint16_t>(lecture->DonneCategorie()), true,
                                             true, 0, false, true);
    chaineCateg2_ = f->DonneChaineDescription(d, contexte, static_cast<std::uint16_t>(lecture->DonneCategorie()), false,
                                              false, 0, false, false);
  } else {
    // Without a form there is nothing to describe, so both texts fall back to the label of the
    // category.
    chaineCateg_ = chaineCateg2_ = LibelleCategorie(static_cast<std::uint16_t>(lecture->DonneCategorie()), 0);
  }
  suffixe_ = DonneParticuleSelonCategorie(*lecture);
  noMot_ = lecture->DonneNoMot();
  // A word without a form is its own representative, which keeps later lookups by representative
  // number working on noMot_.
  noMotRepresentant_ = f ? static_cast<int>(f->DonneNoMotRepresentant()) : noMot_;
  categorie_ = lecture->DonneCategorie();
  debut_ = static_cast<std::int16_t>(lecture->DonneDebut());
  fin_ = static_cast<std::int16_t>(lecture->DonneFin());
  identDico_ = lecture->DonneIdentDico();
  lecture->DonneNosFlexions(nosFlexions_);
  // The reading's form may be the analyser's kept record, which it goes on
  // reading and filling while the host keeps this word.
  if (f) forme_ = f->Clone();
  origineLecture_ = -1;
}

// Gives null both when there is no form and when the form is not a French one, so callers need a
// single null test. The returned shared pointer keeps the form alive while the caller uses it.
std::shared_ptr<rdico::InfoFormeDicoFrancais> MotResultatFR::FormeFR() const {
  return std::dynamic_pointer_cast<rdico::InfoFormeDicoFrancais>(forme_);
}

// The cast is made on the raw pointer, which avoids creating another shared owner for a simple
// flag read. A missing form or word record gives 0, so bit tests on the result read as "not set".
std::uint32_t MotResultatFR::InfoMot() const {
  const auto* f = dynamic_cast<const rdico::InfoFormeDicoFrancais*>(forme_.get());
  return f && f->InfoMot ? f->InfoMot->Info : 0;
}

std::uint8_t MotResultatFR::GenreNombre() const {
  const auto* f = dynamic_cast<const rdico::InfoFormeDicoFrancais*>(forme_.get());
  return f ? OctetGenreNombreMot(*f) : 0;
}

// ---- Access ---------------------------------------------------------------

bool MotResultatFR::ATrait(std::uint16_t code, ValeurTrait* valeur) const {
  // When this returns false for want of a form, valeur has not been written; read it only after a
  // true result.
  auto f = FormeFR();
  return f && f->TrouveAttribut(code, valeur);
}

// Separates "the word has this trait" (the return value) from "the trait holds for the whole word"
// (global). It is global when trait 1423 is present or when the attribute's text, asked with
// option 5, is empty. If the trait is absent, global keeps the value the caller gave it.
bool MotResultatFR::TesteTraitGlobal(const ContextePerso& contexte, std::uint16_t code, bool* global) const {
  auto f = FormeFR();
  if (!f || !f->TrouveAttribut(code, nullptr)) return false;
  const bool g = f->TrouveAttribut(1423, nullptr) || f->DonneChaineAttribut(&contexte, code, 5).EstVide();
  if (global) *global = g;
  return true;
}

bool MotResultatFR::ATraitGlobal(const ContextePerso& contexte, std::uint16_t code) const {
  bool global = false;
  return TesteTraitGlobal(contexte, code, &global) && global;
}

// Stricter than ATraitGlobal: the value of the trait must also contain 1355. The test on the form
// comes first because AttributFormeContient needs a real object.
bool MotResultatFR::ATraitRegionalGlobal(const ContextePerso& contexte, std::uint16_t code) const {
  auto f = FormeFR();
  return f && AttributFormeContient(*f, code, 1355) && ATraitGlobal(contexte, code);
}

bool MotResultatFR::ADescripteurSemantique(std::uint16_t classe, bool strict) const {
  auto f = FormeFR();
  return f && f->TrouveDescripteurClasse(classe, nullptr, strict);
}

bool MotResultatFR::ADescripteurCompatible(std::uint16_t classe) const {
  auto f = FormeFR();
  return f && f->ADescripteurCompatible(classe);
}

// An absent trait and a trait of weight 0 look the same here. Callers that compare with a
// threshold such as 64 do not need to tell them apart; others should call ATrait as well.
std::uint8_t MotResultatFR::DonnePoidsTrait(std::uint16_t code) const {
  ValeurTrait v;
  return ATrait(code, &v) ? PoidsDeValeur(code, v) : 0;
}

// A word number means something only together with its dictionary, so the main dictionary is
// required too. Values of n below 1 are refused before the cast to the enumeration.
bool MotResultatFR::EstMotFixe(int n) const {
  return n >= 1 && noMot_ == DonneNoMotPourMotFixe(static_cast<NoMotFixe>(n)) &&
         identDico_ == rdico::kIdentDicoPlumeralFR;
}

bool MotResultatFR::EstNomDePersonne() const {
  return categorie_ == 68 && (ADescripteurSemantique(1783, false) || ADescripteurSemantique(1726, false));
}

// The sign test protects the cast: a number of -1 would become 4294967295 as an unsigned value and
// could be taken for a high word number.
bool MotResultatFR::EstMotPresume() const {
  return identDico_ == rdico::kIdentDicoPlumeralFR && noMot_ > 0 &&
         rdico::EstNoMotPresume(static_cast<std::uint32_t>(noMot_));
}

// Works from the form's own number and category, not from noMot_ and categorie_, which may have
// been set separately. A word without a form is treated as excluded.
bool MotResultatFR::EstMotExclu() const {
  auto f = FormeFR();
  if (!f) return true;
  const std::uint16_t c = f->NoCateg();
  return (f->NoMot && rdico::EstNoMotPresume(f->NoMot)) || EstCategorieSigne(c) || c == 6 || c == 53 || c == 127 ||
         c == 170 || c == 63 || c == 108 || EstMotFixe(1445) || EstMotFixe(626) || EstMotFixe(448) || ATrait(3167) ||
         ATrait(3168) || ATrait(4289) || ATrait(105);
}

// The form's category wins over the stored categorie_, which serves only when there is no form.
// The two can differ, so choose between this method and categorie_ deliberately.
int MotResultatFR::DonneCategorieForme() {
  auto f = FormeFR();
  return f ? f->NoCateg() : categorie_;
}

// Folds close categories together before DonneClasseCategorie classifies them: 67 and 46 become
// 45, and 38 becomes 35. Other values pass through unchanged.
int MotResultatFR::DonneCategorieNormalisee() {
  const int c = DonneCategorieForme();
  if (c == 67) return 45;  // a gentile: its noun
  if (c == 46) return 45;
  if (c == 38) return 35;
  return c;
}

int MotResultatFR::DonneClasseCategorie() {
  // Class 5 is the answer for a word without a form, even if categorie_ is set.
  if (!FormeFR()) return 5;
  return DonneClasseCategorieCombi(static_cast<std::uint16_t>(DonneCategorieNormalisee()));
}

// ---- Form values ----------------------------------------------------------

int MotResultatFR::DonneFrequence() {
  // The value 0 doubles as "not computed yet", so a word whose stored value is 0 is looked up
  // again on each call. A missing form is cached as -1, which callers see as lower than any real
  // bound.
  if (frequence_ != 0) return frequence_;
  if (!forme_) return frequence_ = -1;
  auto f = FormeFR();
  frequence_ = f && f->InfoMot ? f->InfoMot->OctetSigne : 0;
  return frequence_;
}

std::uint8_t MotResultatFR::DonneOctetInfoForme() {
  auto f = FormeFR();
  return f ? f->OctetEntree : 0;
}

int MotResultatFR::DonneRang() {
  auto f = FormeFR();
  return f && f->InfoMot ? f->InfoMot->NoRang : 0;
}

// A result of 0 means that no parent is recorded; DonneFragmentEncoday relies on this to keep the
// word's own type and representative.
int MotResultatFR::DonneNoMotParent() {
  auto f = FormeFR();
  return f && f->InfoMot ? static_cast<int>(f->InfoMot->NoMotAnnexe) : 0;
}

bool MotResultatFR::EstPronomConjoint() const { return categorie_ == 108 || (categorie_ >= 146 && categorie_ <= 150); }

bool MotResultatFR::EstLocution() {
  auto f = FormeFR();
  return f && EstLocutionForme(*f);
}

bool MotResultatFR::ATraitRegional() {
  for (std::uint16_t c : {307, 308, 4067, 309, 315, 316,  317, 318, 319, 320,  321,
                          322, 323, 324,  325, 332, 4054, 333, 135, 334, 4092, 335})
    if (ATrait(c)) return true;
  return false;
}

// The displayed text is enough by itself: "Paris" at the start of chaineMot_ answers true before
// the form is consulted. A word written in small letters can still qualify through the capital
// traits of its form.
bool MotResultatFR::EstAvecMajuscule() {
  if (!chaineMot_.EstVide() && kdt::UniCaractere::EstMajuscule(chaineMot_[0])) return true;
  auto f = FormeFR();
  return f && ATraitsMajuscule(*f);
}

// ---- Texts ----------------------------------------------------------------

std::vector<kdt::ChaineN> MotResultatFR::DonneGraphiesFlexion(const ContextePerso& contexte,
                                                              std::uint16_t flexion) const {
  std::vector<kdt::ChaineN> graphies;
  if (auto f = FormeFR())
    f->DonneGraphiesFlexion(graphies, &contexte, flexion, 255, rdico::DonneModeGraphies(&contexte), false);
  return graphies;
}

// Gives one spelling of the inflection. With plusProche it picks the spelling with the smallest
// edit distance to the form's own, so a word written in one variant is inflected in the same
// variant; otherwise the first spelling is used. No form or no spelling gives empty text.
kdt::ChaineN MotResultatFR::DonneFormeFlechie(const ContextePerso& contexte, std::uint16_t flexion,
                                              bool plusProche) const {
  auto f = FormeFR();
  if (!f) return kdt::ChaineN();
  const std::vector<kdt::ChaineN> graphies = DonneGraphiesFlexion(contexte, flexion);
  if (!plusProche) return graphies.empty() ? kdt::ChaineN() : graphies.front();
  const bool trait = f->Forme.Contient(u"-");
  kdt::ChaineN meilleure;
  int distance = INT_MAX;
  for (const auto& g : graphies) {
    const int d = chaineling::DistanceEdition(g, f->Forme, nullptr, true);
    // On a tie the earlier spelling is kept, unless the form has a hyphen and the new candidate
    // has one too. With distances 2 and 2 and only the second candidate hyphenated, a hyphenated
    // form selects the second and an unhyphenated one the first.
    if (d < distance || (d == distance && trait && g.Contient(u"-"))) {
      meilleure = g;
      distance = d;
    }
  }
  return meilleure;
}

kdt::ChaineN MotResultatFR::DonnePremiereGraphie(const ContextePerso& contexte, std::uint16_t flexion) const {
  auto f = FormeFR();
  return f ? f->DonnePremiereGraphiePourFlexion(&contexte, flexion) : kdt::ChaineN();
}

// For words with trait 2671 or 4402 the reflexive pronoun is removed before the affixes are
// joined, so that a prefix touches the verb itself: "se laver" gives "laver" and "s’enfuir" gives
// "enfuir". The text is changed on a copy and chaineMot_ stays as it was.
kdt::UniChaine MotResultatFR::ChaineMotAvecAffixes() {
  kdt::UniChaine t = chaineMot_;
  if (ATrait(2671) || ATrait(4402)) {
    if (t.CommencePar(u"se "))
      t.EnleveDebut(3);
    else if (t.CommencePar(u"s’"))
      t.EnleveDebut(2);
  }
  return prefixe_ + t + suffixe_;
}

// Rebuilds the text from the dictionary instead of using chaineMot_. A word without recorded
// inflections is asked for inflection 0.
kdt::UniChaine MotResultatFR::ChaineMotSelonFlexion(const ContextePerso& contexte) {
  const std::uint16_t n = nosFlexions_.empty() ? 0 : nosFlexions_.front();
  const kdt::ChaineN t = DonneFormeFlechie(contexte, n, false);
  if (prefixe_.EstVide() && suffixe_.EstVide()) return t;
  return prefixe_ + t + suffixe_;
}

// Overwrites chaineMot_, and leaves it empty when there is no form to give a spelling.
void MotResultatFR::MetsChaineMotPremiereGraphie(const ContextePerso& contexte) {
  chaineMot_ = DonnePremiereGraphie(contexte, nosFlexions_.empty() ? 0 : nosFlexions_.front());
}

// The bits of options are 1 for feminine, 2 for plural, 4 for an initial capital and 8 for the
// participle of a verb. The method only ever sets *vide to true and never clears it, so the caller
// must initialise it to false.
kdt::UniChaine MotResultatFR::DonneFormeSelonGenreNombre(const ContextePerso& contexte, bool* vide,
                                                         std::uint8_t options) {
  std::uint16_t n = 0;
  kdt::ChaineN t;
  if (EstVerbe()) {
    // The participles are numbered 65 to 68: feminine adds 1 and plural adds 2. Options 8+2 give
    // 67 and options 8+2+1 give 68. Without bit 8 the gender and number bits are ignored for a
    // verb and inflection 63 is used.
    n = (options & 8) ? static_cast<std::uint16_t>(65 + ((options & 1) ? 1 : 0) + ((options & 2) ? 2 : 0)) : 63;
    t = DonnePremiereGraphie(contexte, n);
    if ((options & 8) && t.EstVide() && vide) *vide = true;
  } else if (EstCategorieNominale(static_cast<std::uint16_t>(categorie_))) {
    // The request yields to what the word allows. A masculine-only word asked in the feminine
    // stays masculine, and a plural-only word asked in the singular stays plural, so that an
    // inflection the word lacks is not requested.
    const bool feminin = (options & 1) ? !EstMasculinSeulement() : EstFemininSeulement();
    const bool pluriel = (options & 2) ? !EstSingulierSeulement() : EstPlurielSeulement();
    // Nominal inflections run from 17 to 20, but here plural adds 1 and feminine adds 2, the
    // reverse of the participle numbering above. Feminine singular is 19, and masculine plural is
    // 18.
    n = static_cast<std::uint16_t>(17 + (pluriel ? 1 : 0) + (feminin ? 2 : 0));
    t = DonnePremiereGraphie(contexte, n);
    // Words of category 68 with bit 10 set get a second try with inflection 0, before the result
    // is reported as empty.
    if (t.EstVide() && categorie_ == 68 && BitMot(10)) t = DonnePremiereGraphie(contexte, 0);
    if (t.EstVide() && vide) *vide = true;
  } else {
    t = DonnePremiereGraphie(contexte, 0);
  }
  if ((options & 4) && !t.EstVide() && !(t == kdt::ChaineN("strix"))) t.MajusculisePremiereLettre();
  // Done last so that the returned text uses the typographic apostrophe whichever branch produced
  // it.
  t.Remplace(u"'", u"’");
  return t;
}

kdt::UniChaine MotResultatFR::DonneNomCategorie() {
  return LibelleCategorie(static_cast<std::uint16_t>(categorie_), 2);
}

// A gentile is answered before the label table is used, so its category number does not decide the
// text. CategorieCompatible compares this text with external category names, so a change of
// wording affects matching.
kdt::UniChaine MotResultatFR::DonneCategorieGenerale() {
  if (EstGentile()) return kdt::UniChaine("Gentile");
  return DonneCategorieDepuisAbreviation(LibelleCategorie(static_cast<std::uint16_t>(categorie_), 0));
}

// Identical to DonneDescriptionComplete except for the level passed to the form, 1 here and 2
// there. Without a form the text is empty, with no fallback to the category label.
kdt::ChaineN MotResultatFR::DonneDescriptionAbregee(const ContextePerso& contexte, bool a, int b, int c) const {
  kdt::ChaineN d;
  if (auto f = FormeFR())
    f->DonneChaineDescription(d, &contexte, static_cast<std::uint16_t>(categorie_), a, b != 0, 1, false, c != 0);
  return d;
}

kdt::ChaineN MotResultatFR::DonneDescriptionComplete(const ContextePerso& contexte, bool a, int b, int c) const {
  kdt::ChaineN d;
  if (auto f = FormeFR())
    f->DonneChaineDescription(d, &contexte, static_cast<std::uint16_t>(categorie_), a, b != 0, 2, false, c != 0);
  return d;
}

// ---- Comparisons ----------------------------------------------------------

namespace {
// Categories 205 and 206 are treated as the verb category 151 when words are compared.
int CategorieVerbale(int c) { return c == 205 || c == 206 ? 151 : c; }
}  // namespace

// A word with an external category name and categorie_ 0 is compared by name, and against an
// ordinary word by that word's general category. Two ordinary words compare by number after verbs
// are folded. With avecAssociees, the other word's category is sought in the list associated with
// this word's, so the order of the two words can matter.
bool MotResultatFR::CategorieCompatible(InterfaceAnalex_MotResultat* autre, bool avecAssociees) {
  auto* a = dynamic_cast<MotResultatFR*>(autre);
  if (!a) return false;
  const bool exterieur = !categExterne_.EstVide() && categorie_ == 0;
  const bool exterieurAutre = !a->categExterne_.EstVide() && a->categorie_ == 0;
  if (exterieur && exterieurAutre) return categExterne_ == a->categExterne_;
  if (exterieur) return categExterne_ == a->DonneCategorieGenerale();
  if (exterieurAutre) return DonneCategorieGenerale() == a->categExterne_;
  const int v = CategorieVerbale(categorie_), w = CategorieVerbale(a->categorie_);
  if (v == w) return true;
  return avecAssociees &&
         EstDansListeCodes(static_cast<std::uint16_t>(w), DonneListeCategoriesAssociees(static_cast<std::uint16_t>(v)));
}

// Looser than CategorieCompatible: associated categories are accepted, and 45 and 68 match each
// other in either order.
bool MotResultatFR::CategorieCorrespond(InterfaceAnalex_MotResultat* autre) {
  auto* a = dynamic_cast<MotResultatFR*>(autre);
  if (!a) return false;
  if (CategorieCompatible(a, true)) return true;
  auto nom = [](int c) { return c == 45 || c == 68; };
  return nom(categorie_) && nom(a->categorie_);
}

// Equates 151 with 205 and with 206, but not 205 with 206. CategorieCompatible differs there,
// since it folds both to 151 before comparing.
bool MotResultatFR::CategsEquivalentes(int a, int b) const {
  return a == b || (a == 151 && (b == 205 || b == 206)) || (b == 151 && (a == 205 || a == 206));
}

// Equivalent words still need a closer look in two cases. Presumed words must share their
// canonical form, and words numbered 0, which have no number to tell them apart, must share their
// text.
bool MotResultatFR::EstMemeMot(InterfaceAnalex_MotResultat* autre) {
  auto* a = dynamic_cast<MotResultatFR*>(autre);
  if (!a || !MotEquivalent(a)) return false;
  if (EstMotPresume()) return formeCanonique_ == a->formeCanonique_;
  if (noMot_ == 0) return chaineMot_ == a->chaineMot_;
  return true;
}

// The caller owns the returned object. Only the MotResultatImpl part is assigned, so a data member
// added to MotResultatFR itself would have to be copied here as well.
InterfaceAnalex_MotResultat* MotResultatFR::Clone() const {
  auto* c = new MotResultatFR();
  static_cast<MotResultatImpl&>(*c) = *this;
  return c;
}

// The base reset runs first so that the French values set after it are the ones that stand.
void MotResultatFR::Vide() {
  MotResultatImpl::Vide();
  identDico_ = rdico::kIdentDicoPlumeralFR;
  masqueFormat_ = 4;
}

// ---- Senses (no data) and phonetics ----------------------------------------

// The empty text: the lexicon gives no sense records (so no sense text and no marks).
UniChaineFormatee MotResultatFR::DonneTexteSensFormate(const ContextePerso&, std::uint8_t, int, bool) {
  return UniChaineFormatee();
}

kdt::UniChaine MotResultatFR::DonneTexteSens(const ContextePerso& contexte, std::uint8_t sens) {
  return DonneTexteSensFormate(contexte, sens, 2, false).texte;
}

namespace {

// The phonetic transcriptions of a main-dictionary word (internal code) as
// the phonetic-key index holds them: by the representative number, else by
// the word's own.
std::vector<rdico::InfoPhonetisation> PhonetisationsDe(const ContextePerso& contexte, const MotResultatFR& mot) {
  std::vector<rdico::InfoPhonetisation> infos;
  const auto* recherche =
      dynamic_cast<const rdico::RechercheDicoGrimoireFrancais*>(contexte.DonneRechercheDicoLangue(1));
  // The spelling of the form (the text asked may differ in case).
  const auto forme = mot.FormeFR();
  const kdt::ChaineN graphie = forme && !forme->Forme.EstVide() ? forme->Forme : mot.ChaineMot();
  // Without a search service, its private data or a spelling, the list is empty, which callers
  // read as "no pronunciation".
  if (!recherche || !recherche->Prive() || graphie.EstVide()) return infos;
  const auto& structure = recherche->Prive()->DonneStructure();
  // The list has a fixed size and starts zeroed. Inflections beyond its capacity are dropped by
  // the bound test in the loop.
  rdico::ListeFlexions flexions{};
  std::size_t k = 0;
  for (std::uint8_t f : mot.NosFlexions())
    if (k < flexions.size()) flexions[k++].NoFlexion = f;
  // A form asked with a capital («Paris» for «paris») is spelled in small
  // letters in the index.
  kdt::ChaineN minuscule = graphie;
  minuscule.Minusculise();
  // The exact spelling is tried with both numbers before the small-letter one, and the first
  // success ends the search. For "Paris" with representative 0 and own number 12, the lookups are
  // ("Paris", 12) and then ("paris", 12).
  for (const kdt::ChaineN* g : {&graphie, static_cast<const kdt::ChaineN*>(&minuscule)})
    for (int no : {mot.NoMotRepresentant(), mot.NoMot()}) {
      // Skips numbers that are not positive, and the second pass when the spelling is already in
      // small letters and would repeat the same lookups.
      if (no <= 0 || (g == &minuscule && minuscule == graphie)) continue;
      if (structure.InfosPhonetisationPourNoMotFlexions(static_cast<std::uint32_t>(no),
                                                        static_cast<std::uint16_t>(mot.NoCateg()), flexions, *g, infos,
                                                        false, true))
        return infos;
    }
  return infos;
}

}  // namespace

// Gives pairs of the internal code and a readable transcription: API when premiereTranscription is
// true, APF otherwise. When details is given it receives both transcriptions for the same entries,
// appended to what it already holds.
std::vector<std::pair<kdt::UniChaine, kdt::UniChaine>> MotResultatFR::DonneListePhonetiques(
    const ContextePerso& contexte, bool premiereTranscription, std::vector<InterfaceAnalex_InfoPhonetique>* details) {
  std::vector<std::pair<kdt::UniChaine, kdt::UniChaine>> resultat;
  if (identDico_ != rdico::kIdentDicoPlumeralFR) return resultat;
  const std::vector<rdico::InfoPhonetisation> infos = PhonetisationsDe(contexte, *this);
  if (infos.empty()) return resultat;
  std::unique_ptr<dicophono::ConvertisseurPhonetiqueAPF> convertisseur(
      dicophono::UtilitairePhonetiqueFR::Commun()->CreeConvertisseurPhonetique(contexte));
  const dicophono::RegionPhonetique preferee = dicophono::DonneRegionPreferee(&contexte);
  std::set<kdt::UniChaine> vus;
  for (const rdico::InfoPhonetisation& info : infos) {
    const dicophono::RegionPhonetique region = dicophono::TrouveRegionPourMasque(info.Regions);
    // Keeps pronunciations common to all regions and those of the preferred region; the others are
    // skipped.
    if (region != dicophono::RegionPhonetique::kCommune && region != preferee) continue;
    // The duplicate test comes after the region filter. In the other order, a code first met in a
    // rejected region would block the same code when it comes back in an accepted one.
    if (!vus.insert(info.Phonetique).second) continue;
    kdt::UniChaine api, apf;
    // Each conversion runs only if its result will be returned or stored in details.
    if (premiereTranscription || details) api = convertisseur->ConvertisEnAPI(info.Phonetique);
    if (!premiereTranscription || details) apf = convertisseur->ConvertisEnAPF(info.Phonetique);
    resultat.emplace_back(info.Phonetique, premiereTranscription ? api : apf);
    if (details) details->push_back({info.Phonetique, api, apf});
  }
  return resultat;
}

// The region filter of DonneListePhonetiques does not apply here, nor does its dictionary test, so
// this can be true while that list is empty.
bool MotResultatFR::APhonetisation(const ContextePerso& contexte) { return !PhonetisationsDe(contexte, *this).empty(); }

// Adds at most one mark to the set and does not clear it. Mark 172 is decided first and excludes
// 150. A trait counts only when it is global, so a register limited to part of the word's uses
// adds nothing.
void MotResultatFR::DonneMarquesUsage(const ContextePerso& contexte, std::set<int>& marques, std::uint64_t,
                                      bool sansRegistre) {
  if (sansRegistre) return;
  if (ATraitGlobal(contexte, 166) || ATraitGlobal(contexte, 148)) {
    marques.insert(172);
    return;
  }
  // EstFamilier tests the same codes, but also accepts traits that are not global and reports the
  // difference through its parameter.
  for (std::uint16_t c : {164, 140, 141, 142, 144, 145, 147, 113})
    if (ATraitGlobal(contexte, c)) {
      marques.insert(150);
      return;
    }
}

// ---- Homophones and related words -----------------------------------------

std::vector<InterfaceAnalex_MotResultat*> MotResultatFR::DonneHomophones(InterfaceAnalex* interface) {
  // The caller must delete the returned objects. A word from another dictionary, a word without a
  // positive number, or homophone data that cannot be loaded gives an empty list instead of an
  // error.
  std::vector<InterfaceAnalex_MotResultat*> resultat;
  auto* fr = dynamic_cast<InterfaceAnalexFR*>(interface);
  if (!fr || identDico_ != rdico::kIdentDicoPlumeralFR || noMot_ <= 0) return resultat;
  DonneesHomophones* donnees = nullptr;
  try {
    donnees = DonneDonneesHomophonesPartagees();
  } catch (const kdt::exceptions::Exception&) {
    return resultat;
  }
  if (!donnees) return resultat;
  // Holds one result per word number and sorts the output by number. For the pairs (12, 17), (12,
  // 18) and (7, 17), the result is word 7 and then word 12 in inflection 17. The smart pointers
  // own the objects until the release below.
  std::map<std::uint32_t, std::unique_ptr<MotResultatFR>> parNumero;
  for (const Homophone& h : donnees->DonneHomophones(static_cast<std::uint32_t>(noMot_))) {
    if (h.NoMot == static_cast<std::uint32_t>(noMot_) || parNumero.count(h.NoMot)) continue;
    std::unique_ptr<MotResultatFR> m(fr->CreeMotResultatPourMotFlechi(static_cast<int>(h.NoMot), h.NoFlexion));
    if (m) parNumero.emplace(h.NoMot, std::move(m));
  }
  for (auto& [no, m] : parNumero) resultat.push_back(m.release());
  return resultat;
}

namespace {

// The forms of the main dictionary spelled `texte` (every homograph).
rdico::ListeFormesDico FormesDe(InterfaceAnalexFR* interface, const kdt::ChaineN& texte) {
  rdico::ListeFormesDico formes;
  if (auto* r = interface->DonneRechercheDico(1, 0)) {
    r->DonneMots(texte, OptionsRechercheMotsFR(), formes);
  }
  return formes;
}

}  // namespace

// The adjective need not carry the participle trait: the lexicon gives none,
// so any adjective spelled as the masculine singular participle is taken.
MotResultatFR* TrouveAdjectifDuVerbe(InterfaceAnalexFR* interface, MotResultatFR* verbe) {
  // Looks up the spelling of inflection 65 and returns the first suitable homograph as a new
  // object for the caller to own. Null means wrong category, no participle or no match.
  if (!interface || !verbe || verbe->NoCateg() != 151) return nullptr;
  const kdt::ChaineN p = verbe->DonneFormeFlechie(interface->DonneContextePerso(), 65, false);
  if (p.EstVide()) return nullptr;
  for (const auto& forme : FormesDe(interface, p)) {
    auto f = std::dynamic_pointer_cast<rdico::InfoFormeDicoFrancais>(forme);
    // Rejects the verb itself, records without word data, those with the lowest Info bit set, and
    // categories other than 51.
    if (!f || !f->InfoMot || static_cast<int>(f->NoMot) == verbe->NoMot() || (f->InfoMot->Info & 1) ||
        f->NoCateg() != 51)
      continue;
    return interface->CreeMotResultatPourInfoForme(f, 0, nullptr);
  }
  return nullptr;
}

// The reverse search of TrouveAdjectifDuVerbe. It uses the adjective's text as it stands, without
// reducing it to the masculine singular, and accepts the first verb of that spelling with a past
// participle form. The caller owns the result.
MotResultatFR* TrouveVerbeDeLAdjectif(InterfaceAnalexFR* interface, MotResultatFR* adjectif) {
  if (!interface || !adjectif || adjectif->NoCateg() != 51) return nullptr;
  for (const auto& forme : FormesDe(interface, adjectif->ChaineMotSansAffixes())) {
    auto f = std::dynamic_pointer_cast<rdico::InfoFormeDicoFrancais>(forme);
    if (!f || !f->InfoMot || static_cast<int>(f->NoMot) == adjectif->NoMot() || (f->InfoMot->Info & 1) ||
        f->NoCateg() != 151 || !AParticipePasseForme(*f))
      continue;
    return interface->CreeMotResultatPourInfoForme(f, 0, nullptr);
  }
  return nullptr;
}

// Asks the given interface for its French counterpart first, so it may be called with the
// interface of another language. DonneNoVerbeDeLAdjectif instead expects the French interface
// directly.
InterfaceAnalex_MotResultat* MotResultatFR::DonneAdjectifDuVerbe(InterfaceAnalex* interface) {
  auto* fr = interface ? dynamic_cast<InterfaceAnalexFR*>(interface->DonneInterfacePourLangue(1)) : nullptr;
  return fr && EstVerbe() ? TrouveAdjectifDuVerbe(fr, this) : nullptr;
}

int MotResultatFR::DonneNoVerbeDeLAdjectif(InterfaceAnalex* interface) {
  auto* fr = dynamic_cast<InterfaceAnalexFR*>(interface);
  if (!fr || categorie_ != 51) return 0;
  // Only the number leaves this method, so the temporary word is held by a smart pointer and freed
  // on return.
  std::unique_ptr<MotResultatFR> v(TrouveVerbeDeLAdjectif(fr, this));
  return v ? v->NoMot() : 0;
}

// ---- Register, regional and restricted use, gender masks ------------------

bool MotResultatFR::ATraitRegistre(const ContextePerso& contexte, bool* global) {
  for (std::uint16_t c : kR46)
    if (ATrait(c)) {
      // The form cannot be null here, since ATrait has just found a trait on it. The first code
      // present decides the answer, even if it is not global and a later one is.
      auto f = FormeFR();
      if (global) *global = f->TrouveAttribut(1423, nullptr) || f->DonneChaineAttribut(&contexte, c, 5).EstVide();
      return true;
    }
  for (std::uint16_t c : kR15)
    if (TesteTraitGlobal(contexte, c, global)) return true;
  return false;
}

// Four word numbers count as familiar without carrying any of the traits. When no trait is found,
// global is set to true even if the answer is false, so read it only after a true result.
bool MotResultatFR::EstFamilier(const ContextePerso& contexte, bool* global) {
  for (std::uint16_t c : {164, 140, 141, 142, 144, 145, 147, 113})
    if (TesteTraitGlobal(contexte, c, global)) return true;
  if (global) *global = true;
  return noMot_ == 95495 || noMot_ == 97143 || noMot_ == 97204 || noMot_ == 92461;
}

// Trait 166 is tested first and, if present, alone decides global; 148 is then not examined.
bool MotResultatFR::EstTresFamilier(const ContextePerso& contexte, bool* global) {
  return TesteTraitGlobal(contexte, 166, global) || TesteTraitGlobal(contexte, 148, global);
}

// Unlike ATraitRegistre, a trait that is present but not global does not end the search: the next
// codes are still tried.
bool MotResultatFR::ATraitGlobalRegistre(const ContextePerso& contexte) {
  for (std::uint16_t c : {113, 145, 144, 147, 140, 164, 141, 148, 143, 166, 149, 61, 1301})
    if (ATraitGlobal(contexte, c)) return true;
  return false;
}

bool MotResultatFR::EstEmploiRestreint(const ContextePerso& contexte) const {
  auto f = FormeFR();
  if (!f) return false;
  if (ATrait(1224) || ATrait(1223)) return true;
  if (ATrait(3578) && DonneRegionAuteur(contexte) == 3) return true;
  // Trait 3613 restricts only the forms of inflection 17 or 18, the masculine singular and plural
  // in the numbering used by DonneFormeSelonGenreNombre.
  return (ATrait(3613) && (f->ContientFlexion(17) || f->ContientFlexion(18))) || ATrait(1227) ||
         ARestrictionConjugaison();
}

// A word without a form has frequency -1 and one without a word record has 0, so both count as
// rare under the limit of 21.
bool MotResultatFR::EstRareOuRestreint(const ContextePerso& contexte) {
  return EstEmploiRestreint(contexte) || DonneFrequence() < 21;
}

bool MotResultatFR::EstRegionalisme(const ContextePerso& contexte) {
  for (std::uint16_t c : {105, 4289, 3167, 3168, 107, 108, 112, 111, 3172})
    if (ATrait(c)) return true;
  if (ATrait(58) || ATrait(56) || ATrait(57)) return true;
  // One trait out of two is tested according to the author's region, so the same word can be
  // regional for one author and not for another.
  return ATrait(DonneRegionAuteur(contexte) == 3 ? 3159 : 3153);
}

// Any one of the conditions is enough. The last one concerns words that have a form but none of
// bits 2, 10 and 25 in InfoMot(). As InfoMot() gives 0 when the word record is missing, a form
// without a record qualifies too.
bool MotResultatFR::EstMotSansContenu() const {
  auto f = FormeFR();
  static constexpr std::uint16_t kCategories[] = {184, 180, 179, 185, 176, 187, 197, 196, 177, 134,
                                                  188, 191, 73,  189, 2,   183, 178, 193, 190};
  const bool abreviation = ATrait(337) || ATrait(338) || ATrait(339) || ATrait(345) || ATrait(346) || ATrait(3184);
  return EstFormeDrapeauMot5Vide(*this) || EstMotPresume() || (abreviation && !ATrait(1384)) || ATrait(1417) ||
         ADescripteurCompatible(1671) ||
         std::find(std::begin(kCategories), std::end(kCategories), categorie_) != std::end(kCategories) ||
         formeCanonique_ == kdt::ChaineN("&") || (f && !(InfoMot() & ((1u << 2) | (1u << 10) | (1u << 25))));
}

int MotResultatFR::DonneMasqueGenre() {
  // The two bits are independent and each needs a weight of at least 64. Weights 80 and 10 give 8,
  // weights 80 and 70 give 12, and absent traits give 0.
  return (DonnePoidsTrait(2391) >= 64 ? 8 : 0) + (DonnePoidsTrait(2392) >= 64 ? 4 : 0);
}

// Gender uses 1 for masculine, 2 for feminine and 3 for both; number adds 4 for singular, 8 for
// plural and 12 for both. A feminine-only word with both numbers gives 2+12 = 14. Other than
// nominal categories give 0. A null pointer is returned as it came.
std::uint8_t* MotResultatFR::DonneMasqueGenreNombre(std::uint8_t* masque) {
  if (!masque) return masque;
  *masque = 0;
  if (EstCategorieNominale(static_cast<std::uint16_t>(categorie_))) {
    *masque = EstMasculinSeulement() ? 1 : EstFemininSeulement() ? 2 : 3;
    *masque = static_cast<std::uint8_t>(*masque + (EstSingulierSeulement() ? 4 : EstPlurielSeulement() ? 8 : 12));
  }
  return masque;
}

// The result combines two facts: a weight of 64 or more for trait 2390 adds 2, and a regional mark
// or a strong trait 2389 adds 1. A weight of 70 gives 2 without a mark and 3 with one; a weight of
// 10 gives 0 or 1.
int MotResultatFR::DonneNiveauLangue(const ContextePerso& contexte) {
  const std::uint8_t a = DonnePoidsTrait(2390);
  if (ATrait(2389) && DonnePoidsTrait(2389) >= 64) return a >= 64 ? 3 : 1;
  bool marque = false;
  for (std::uint16_t c : {334, 4092, 335, 318, 317, 319, 322, 332, 4054, 333, 315, 316, 320, 321, 323, 324, 309})
    if (ATraitRegionalGlobal(contexte, c)) {
      marque = true;
      break;
    }
  // Trait 307 counts only with descriptor 1645. Descriptor 1687 counts as a mark unless trait 2390
  // is present with a weight of at least 96.
  marque = marque || (ATraitRegionalGlobal(contexte, 307) && ADescripteurCompatible(1645)) ||
           (ADescripteurSemantique(1687, false) && !(ATrait(2390) && a >= 96));
  if (marque) return a < 64 ? 1 : 3;
  return a < 64 ? 0 : 2;
}

bool MotResultatFR::PermetElision(const kdt::ChaineN& texte) const { return PermetElisionForme(FormeFR(), texte); }

// ---- Flags, traits and classes --------------------------------------------

std::uint32_t MotResultatFR::InfoForme() const {
  const auto* f = dynamic_cast<const rdico::InfoFormeDicoFrancais*>(forme_.get());
  return f ? f->Info : 0;
}

std::uint8_t MotResultatFR::DonneOctetInfoMot() {
  auto f = FormeFR();
  return f && f->InfoMot ? f->InfoMot->OctetMotA : 0;
}

// With a false, trait 987 is not consulted and the flag test alone decides.
bool MotResultatFR::EstRetenuSansTrait987(bool a) {
  if (!EstHorsDrapeauMot1Info2000()) return false;
  return !(a && ATrait(987));
}

bool MotResultatFR::EstValidePourDecouvertes(const ContextePerso&) { return FormeFR() && !BitMot(0); }

bool MotResultatFR::EstFormeConjugueePersonne3() {
  auto f = FormeFR();
  if (!f || !EstVerbe()) return false;
  bool trait = false;
  for (std::uint16_t t : {1279, 3967, 3965, 3966, 3968, 1277, 1278, 1272, 2057}) trait = trait || ATrait(t);
  if (!trait) return false;
  std::uint8_t mode = 0, temps = 0, personne = 0, nombre = 0, genreParticipe = 0, nombreParticipe = 0;
  // The outputs are bit masks combined over the inflections of the form, hence the bit test for
  // the person below. Modes 16, 32 and 64 are rejected only when they stand alone: a mask of 1+16
  // = 17 passes.
  rdico::CombineTraitsFlexions(f->NosFlexions, mode, temps, personne, nombre, genreParticipe, nombreParticipe);
  return (personne & 4) && mode != 16 && mode != 32 && mode != 64;
}

bool MotResultatFR::ATraitListe73() {
  static constexpr std::uint16_t kL32[] = {73,  74,   75,   76,   77,   78,   80,   81,   82,   83,  84,
                                           85,  86,   87,   91,   92,   93,   94,   95,   96,   97,  103,
                                           104, 3160, 3161, 3162, 3163, 3164, 3165, 3774, 3775, 3806};
  for (std::uint16_t c : kL32)
    if (ATrait(c)) return true;
  return false;
}

// Works on the caller's existing flags: bits are added and the others are kept. Bits 2 and 4
// exclude each other and 2 wins, even if it was already set on entry.
void MotResultatFR::DonneDrapeauxFamilier(const ContextePerso& contexte, std::uint8_t* drapeaux, std::uint64_t masque,
                                          bool sansRegistre) {
  if (!drapeaux) return;
  std::set<int> marques;
  DonneMarquesUsage(contexte, marques, masque, sansRegistre);
  for (int m : marques) {
    if (m == 138 || m == 139 || m == 140 || m == 150) *drapeaux |= 4;
    if (m == 172) *drapeaux |= 2;
  }
  if (*drapeaux & 2) *drapeaux &= static_cast<std::uint8_t>(~4);
}

bool MotResultatFR::EstCategorieRetenue() const {
  // Inclusive ranges of category numbers; a single category is written as a range with equal ends,
  // such as 93 to 93.
  static const std::pair<int, int> kPlages[] = {
      {2, 3},     {18, 21},   {29, 33},   {35, 37},   {41, 42},   {45, 63},   {65, 76},   {80, 82},   {84, 85},
      {87, 89},   {93, 93},   {101, 101}, {108, 110}, {112, 134}, {136, 146}, {148, 151}, {176, 177}, {180, 181},
      {183, 183}, {185, 185}, {187, 197}, {202, 208}, {678, 678}, {684, 684}, {714, 714}, {724, 727}};
  for (const auto& [de, a] : kPlages)
    if (categorie_ >= de && categorie_ <= a) return true;
  return false;
}

bool MotResultatFR::ATrait323Valeur1383() {
  auto f = FormeFR();
  return f && AttributFormeContient(*f, 323, 1383);
}

bool MotResultatFR::EstRetenuSelonCasse(bool strict) {
  if (ATrait(1417)) return true;
  const bool abreviation = EstAbreviation() || EstSymbole();
  if (abreviation && !ATrait(1384)) return true;
  if (ADescripteurSemantique(1641, false)) return true;
  // Without strict, the decision ends here. The strict checks that follow can still retain an
  // ordinary word, but not an abbreviation or symbol, nor a text of a single character.
  if (!strict || ATrait(1318)) return false;
  // Lowercasing works on this local copy, so chaineMot_ is unchanged for the length test that
  // follows.
  kdt::ChaineN t = ChaineMotSansAffixes();
  if (rdico::MinusculiseChaine(t) == 6 || abreviation) return false;
  return chaineMot_.Longueur() > 1;
}

bool MotResultatFR::EstARejeterPourMotsCles() {
  return (categorie_ == 68 && ADescripteurSemantique(1783, false)) || ATrait(1212);
}

bool MotResultatFR::EstOrdinalOuChiffre() {
  const int c = DonneCategorieForme();
  // The form is required explicitly because DonneCategorieForme would otherwise fall back to the
  // stored category.
  return FormeFR() && (c == 73 || c == 684);
}

// Complements ATraitsGroupe151. The five codes 305 and 291 to 294 belong here if trait 1225 or a
// restricted use is present, and to the other group if not. A word with only trait 291 falls in
// 151; adding 1225 moves it here. Keep the two lists identical.
bool MotResultatFR::ATraitsGroupe150(const ContextePerso& contexte) {
  for (std::uint16_t t : {150, 152, 153, 154, 161, 162, 163})
    if (ATrait(t)) return true;
  bool restreint = false;
  for (std::uint16_t t : {305, 291, 292, 293, 294}) restreint = restreint || ATrait(t);
  return restreint && (ATrait(1225) || EstEmploiRestreint(contexte));
}

bool MotResultatFR::ATraitsGroupe151(const ContextePerso& contexte) {
  for (std::uint16_t t : {151, 159, 3175, 4050, 160})
    if (ATrait(t)) return true;
  bool restreint = false;
  for (std::uint16_t t : {305, 291, 292, 293, 294}) restreint = restreint || ATrait(t);
  return restreint && !(ATrait(1225) || EstEmploiRestreint(contexte));
}

// Without definitions data a person's name has no definition of its own.
bool MotResultatFR::EstSansDefinitionPropre() {
  if (EstMotPresume()) return true;
  // Fixed word 699 is exempt from the content test only; the other two conditions still apply to
  // it.
  if (EstMotSansContenu() && !EstMotFixe(699)) return true;
  return EstNomDePersonne();
}

// False: the module has no locutions data (the dictionary's own locution
// index is read by InterfaceAnalexFR::DonneNosMotsLocution).
bool MotResultatFR::ALocutions() { return false; }

bool MotResultatFR::EstNomAdjectifPronomOuInfinitif() {
  if (categorie_ == 45 || categorie_ == 51 || categorie_ == 208 ||
      EstCategoriePronom(static_cast<std::uint16_t>(categorie_)))
    return true;
  auto f = FormeFR();
  // Inflection 63 is looked for among those the form can stand for, so a spelling shared with
  // other inflections still qualifies.
  return categorie_ == 151 && f && f->ContientFlexion(63);
}

bool MotResultatFR::EstPonctuation() const {
  switch (categorie_) {
    case 176:
    case 177:
    case 178:
    case 179:
    case 180:
    case 183:
    case 184:
    case 185:
    case 187:
    case 189:
      return true;
    default:
      return false;
  }
}

bool MotResultatFR::EstCategorieSymbole() const {
  switch (categorie_) {
    case 188:
    case 190:
    case 191:
    case 192:
    case 193:
    case 194:
    case 196:
    case 197:
      return true;
    default:
      return false;
  }
}

bool MotResultatFR::EstMotOutilSansOctet() {
  // A word without a form also reads as byte 0, so the category alone then decides.
  return (categorie_ == 4 || categorie_ == 154 || categorie_ == 328) && DonneOctetInfoForme() == 0;
}

bool MotResultatFR::EstCategoriePourArticle() {
  if (EstMotPresume()) return false;
  auto f = FormeFR();
  return f && EstCategoriePourArticleForme(*f, false);
}

// Accepts a candidate of the other kind: a verb for an adjective, or anything but a verb for a
// verb. With a set, a word of category 35 whose canonical form ends in "ment" is accepted whatever
// the current word is.
bool MotResultatFR::FormeConvient(std::shared_ptr<rdico::InfoFormeDico> candidate, bool a) {
  auto f = std::dynamic_pointer_cast<rdico::InfoFormeDicoFrancais>(candidate);
  if (!f) return false;
  const bool verbe = f->NoCateg() == 151;
  if (a && f->NoCateg() == 35 && f->FormeCanonique.TerminePar(u"ment")) return true;
  if (categorie_ == 51 && verbe) return true;
  return EstVerbe() && !verbe;
}

bool MotResultatFR::EstPrepositionDeterminantOuPresume() const {
  return categorie_ == 4 || categorie_ == 5 || categorie_ == 6 || categorie_ == 53 || categorie_ == 63 ||
         EstMotPresume();
}

bool MotResultatFR::MotIdentique(const kdt::UniChaine& lemme, const kdt::UniChaine& texte, int noMot, int categorie,
                                 const kdt::ChaineN& identDico) const {
  if (!MotResultatImpl::MotIdentique(lemme, texte, noMot, categorie, identDico)) return false;
  // Presumed words need the lemma compared as well, the same extra condition as in EstMemeMot.
  return !EstMotPresume() || formeCanonique_ == lemme;
}

// The variant the dictionary links to a word with trait 2678: the first other
// spelling of its inflection, rectified when the word has one.
kdt::ChaineN MotResultatFR::DonneVarianteOrthographique(const ContextePerso& contexte) const {
  auto f = FormeFR();
  if (!f || !ATrait(2678)) return kdt::ChaineN();
  std::vector<kdt::ChaineN> graphies;
  const std::uint16_t n = nosFlexions_.empty() ? 0 : nosFlexions_.front();
  // Mode 2 is passed directly instead of the mode taken from the user's settings, so the result
  // does not follow the spelling preference that DonneGraphiesFlexion applies.
  f->DonneGraphiesFlexion(graphies, &contexte, n, 255, 2, false);
  for (const auto& g : graphies)
    if (!(g == f->Forme)) return g;
  return kdt::ChaineN();
}

// Tells whether the form falls in a part of the conjugation that trait 287 restricts. Mode, tense,
// person and number are bit masks combined from the form's inflections, so each test checks for
// shared bits, not equality. One matching entry is enough.
bool MotResultatFR::ARestrictionConjugaison() const {
  auto f = FormeFR();
  ValeurTrait v;
  if (!f || !ATrait(287, &v)) return false;
  std::uint8_t m = 0, t = 0, p = 0, n = 0, gp = 0, np = 0;
  rdico::CombineTraitsFlexions(f->NosFlexions, m, t, p, n, gp, np);
  for (const auto& e : v.Entrees()) {
    switch (e.code1) {
      case 2846:
        // The singular bit is required throughout. Modes 1 and 2 accept any of the three persons,
        // while mode 8 accepts only person bit 2: with m=8, t=1 and n=1, p=2 matches and p=1 does
        // not.
        if ((n & 1) &&
            (((m & 1) && (t & 1) && (p & 7)) || ((m & 2) && (t & 1) && (p & 7)) || ((m & 8) && (t & 1) && (p & 2))))
          return true;
        break;
      case 2845:
        // Mode 1 with person bit 4 accepts the tense bits 1, 2, 4 and 16, which make up 0x17. So
        // m=1, p=4, t=16 matches, while t=8 does not. Mode 16 ignores the person.
        if (((m & 1) && (p & 4) && (t & 0x17)) || ((m & 2) && (p & 4) && (t & 3)) || ((m & 4) && (t & 1) && (p & 4)) ||
            ((m & 16) && (t & 1)))
          return true;
        break;
      case 2847:
        // The first test needs bit 2 in both mode and tense: m=2, t=2 gives 2 and matches, whereas
        // m=1, t=2 gives 0.
        if ((m & t & 2) || ((m & 1) && (t & 0x10)) || (m & 64) || ((m & 4) && (t & 1)) || ((m & 1) && (t & 4)))
          return true;
        break;
      default:
        break;  // the modes and tenses a restriction code adds are not known to the dictionary
    }
  }
  return false;
}

// Returns false, with accord and etre untouched, when the form has no past participle. The
// conditions are tried in order, so traits 2025 and 2026 are looked at only if no earlier rule has
// already ruled out agreement.
bool MotResultatFR::DonneInfosParticipePasse(const ContextePerso&, bool* accord, bool* etre,
                                             bool avecTraits2025) const {
  auto f = FormeFR();
  if (!f || !AParticipePasseForme(*f)) return false;
  bool a = true;
  if (ATrait(2665) || ATrait(2671) || ATrait(4402))
    a = false;
  else if (ATrait(2666) && (ATrait(2669) || EstMotFixe(1728) || EstMotFixe(1794) || EstMotFixe(1631)))
    a = false;
  else if (avecTraits2025)
    a = !ATrait(2025) && !ATrait(2026);
  if (accord) *accord = a;
  if (etre) *etre = ATrait(2666);
  return true;
}

bool MotResultatFR::DonneAuxiliaire(const ContextePerso& contexte, bool pronominal, bool* avoir, bool* deux) const {
  auto f = FormeFR();
  if (!f || !f->AParticipePasse(&contexte)) return false;
  // A pronominal use or any of the three traits excludes the other auxiliary, and then both
  // outputs are false. With trait 2666 alone, a use that is not pronominal gives true for both
  // avoir and deux.
  const bool etreSeul = pronominal || ATrait(2665) || ATrait(2671) || ATrait(4402);
  if (avoir) *avoir = !etreSeul;
  if (deux) *deux = !etreSeul && ATrait(2666);
  return true;
}

bool MotResultatFR::RespecteOptionsHasard(const InterfaceAnalex::OptionsMotUneCategorie& options) {
  // A limit of -1 switches that bound off. A word without a form has frequency -1, so it fails any
  // minimum of 0 or more but passes a maximum.
  const int f = DonneFrequence();
  if (options.frequenceMin != -1 && f < options.frequenceMin) return false;
  if (options.frequenceMax != -1 && f > options.frequenceMax) return false;
  return !(options.exclusion && ATrait(3948));
}

// ---- Trait values, context tests, inflection records ------------------------

std::int32_t MotResultatFR::DonneValeurEntiereTrait(std::uint16_t code) const {
  ValeurTrait v;
  return ATrait(code, &v) ? ValeurEntiereDeValeur(code, v) : 0;
}

kdt::ChaineN MotResultatFR::DonneChaineAttribut(const ContextePerso& contexte, std::uint16_t code, int option) const {
  auto f = FormeFR();
  return f ? f->DonneChaineAttribut(&contexte, code, option) : kdt::ChaineN();
}

// Codes the word lacks are left out, so a 0 in this list is a stored value, whereas
// DonneValeurEntiereTrait also gives 0 for an absent trait.
std::vector<std::pair<std::uint16_t, std::int32_t>> MotResultatFR::DonneValeursNumeriques() const {
  std::vector<std::pair<std::uint16_t, std::int32_t>> valeurs;
  for (std::uint16_t code : {454, 455, 456, 457, 458, 3204}) {
    ValeurTrait v;
    if (ATrait(code, &v)) valeurs.emplace_back(code, ValeurEntiereDeValeur(code, v));
  }
  return valeurs;
}

bool MotResultatFR::EstExcluPourContexte(const ContextePerso& contexte) const {
  if (!FormeFR()) return false;
  return ATrait(57) || ATrait(58) || ATrait(DonneRegionAuteur(contexte) == 3 ? 3159 : 3153);
}

bool MotResultatFR::EstConjugable(const ContextePerso& contexte) const {
  if (!FormeFR() || EstExcluPourContexte(contexte) || ATrait(3166)) return false;
  // The first listed trait found settles the answer: the word is conjugable only if it also has
  // 106. With 105 alone the result is false, with 105 and 106 it is true, and with none of them it
  // is true.
  for (std::uint16_t t : {105, 106, 107, 108, 111, 3166, 3167, 3168, 3169, 3170, 3171, 3172, 3840, 4289})
    if (ATrait(t)) return ATrait(106);
  return true;
}

std::shared_ptr<StructureFlexionsVariantesFrancais> MotResultatFR::DonneFlexionsVariantes(
    const ContextePerso& contexte) const {
  // Variants are looked up under the representative number when there is one, otherwise under the
  // word's own. No positive number, or another dictionary, gives null.
  const int no = noMotRepresentant_ > 0 ? noMotRepresentant_ : noMot_;
  if (no <= 0 || identDico_ != rdico::kIdentDicoPlumeralFR) return nullptr;
  return DonneesFlexionsVariantesFrancais::Partagee()->DonneStructure(&contexte, static_cast<std::uint32_t>(no), true);
}

// Compares the word with the personal entry's main form and then with its inflected forms. For a
// gentile the first letter is lowered on both sides, so "Parisien" matches "parisien"; for other
// words the case must agree.
bool MotResultatFR::CorrespondAFormeDicoPerso(const rdico::InfoFormeCanoniqueDicoPerso* forme) {
  if (!forme) return false;
  const bool gentile = EstGentile();
  auto normale = [gentile](kdt::ChaineN t) {
    if (gentile && !t.EstVide())
      t = kdt::ChaineN(std::u16string(1, kdt::UniCaractere::Minuscule(t[0]))) + t.SousChaine(1);
    return t;
  };
  const kdt::ChaineN t = normale(chaineMot_);
  if (t == normale(forme->Forme())) return true;
  for (const auto& flechie : forme->FormesFlechies())
    if (t == normale(flechie.Forme())) return true;
  return false;
}

bool EstFormeDrapeauMot5Vide(const MotResultatFR& mot) {
  auto f = mot.FormeFR();
  return f && f->InfoMot && (f->InfoMot->Info & 0x20);
}

// Builds the identifier from the current fields, preferring the external category name when there
// is one. With sansParent the recorded parent is ignored and the word keeps its own type and
// representative number.
kdt::UniChaine MotResultatFR::DonneFragmentEncoday(bool sansParent) {
  const kdt::UniChaine categorie = categExterne_.EstVide() ? DonneCategorieGenerale() : categExterne_;
  int type = type_, parent = noMotRepresentant_;
  if (!sansParent && FormeFR()) {
    const int p = DonneNoMotParent();
    // A parent replaces the representative number and forces type 3, unless the word has the flags
    // tested here. With parent 40 and representative 12, the identifier carries 3 and 40;
    // otherwise type_ and 12.
    if (p != 0 && !EstDrapeauMot2ou25ou9et10()) {
      type = 3;
      parent = p;
    }
  }
  return IdentificateurMotUniversel(1, identDico_, noMot_, categorie_, categorie, ChaineMotSansAffixes(), prefixe_,
                                    suffixe_, kdt::ChaineN(), type, parent, nosFlexions_)
      .FragmentEncoday();
}

// ---- Usage-mark lists ----------------------------------------------------------

void MetsInfoMarque(MarqueOuvrage& sortie, int marque) {
  // A number outside 0 to 271, or 193, leaves sortie unchanged, so the caller should pass a
  // freshly built object. The test also protects the two table reads below.
  if (marque < 0 || marque > 271 || marque == 193) return;
  const auto i = static_cast<std::size_t>(marque);
  sortie.no = static_cast<std::uint16_t>(marque);
  sortie.abreviation = NomsMarquesAbreges()[i];
  sortie.titre = NomsMarques()[i];
}

UniChaineFormatee FormateMarque(std::uint16_t marque, int sorte, int options) {
  UniChaineFormatee r;
  // An unknown mark gives empty text, and the test keeps the label tables from being read past
  // their end.
  if (marque >= kNbMarques) return r;
  if (sorte == 0) {
    MarqueOuvrage description;
    MetsInfoMarque(description, marque);
    r.texte = DonneXMLMarque(description);
    return r;
  }
  kdt::ChaineN libelle = (options & 1) ? NomsMarquesAbreges()[marque] : NomsMarques()[marque];
  // Modulating marks keep their small initial because they are read together with a neighbouring
  // mark; FormateMarques leaves out the comma beside them for the same reason.
  if (!EstMarqueModulatrice(marque)) libelle.MajusculisePremiereLettre();
  libelle.Remplace(kdt::ChaineN("'"), kdt::ChaineN(u"’"));
  r.texte = libelle;
  // Style is skipped for sorte 2 or with option 4. The order of the tests sets the priority: a
  // depreciative mark that is also a domain mark gets 12, not 13.
  if (sorte != 2 && !(options & 4))
    r.style = EstMarqueDepreciative(marque) ? 12 : EstMarqueDomaine(marque) ? 13 : EstMarqueUsage(marque) ? 11 : 0;
  return r;
}

UniChaineFormatee FormateMarques(const std::vector<std::uint16_t>* marques, int sorte, int options) {
  UniChaineFormatee r;
  if (!marques) return r;
  bool ouverte = false, premiere = true;
  std::uint16_t precedente = 0;
  for (std::uint16_t m : *marques) {
    if (EstMarqueCritiquee(m)) continue;
    // The list is opened before the domain filter below, so XML output can be an empty list if the
    // filter drops everything. If there are no marks, or all are skipped above, no tag is written.
    if (sorte == 0 && !ouverte) {
      r.texte += kdt::ChaineN("<liste type=\"marque\">");
      ouverte = true;
    }
    // Option 8 keeps only domain marks and option 2 removes them; both together leave nothing.
    // Skipped marks do not update precedente, so punctuation depends on the marks really written.
    if (((options & 8) && !EstMarqueDomaine(m)) || ((options & 2) && EstMarqueDomaine(m))) continue;
    // Two ordinary marks A and B are joined as "A, B"; if either is modulating, only a space
    // separates them. Mark 0 gets no separator, and XML output needs none.
    if (sorte != 0 && !premiere && m != 0) {
      if (!EstMarqueModulatrice(precedente) && !EstMarqueModulatrice(m)) r.texte += kdt::ChaineN(",");
      r.texte += kdt::ChaineN(" ");
    }
    // Only the text is taken from FormateMarque, so the style it computes for a single mark does
    // not reach the combined result.
    r.texte += FormateMarque(m, sorte, options).texte;
    premiere = false;
    precedente = m;
  }
  if (ouverte) r.texte += kdt::ChaineN("</liste>");
  return r;
}
