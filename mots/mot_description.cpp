// Morphological description of a reading in one line: the category label,
// the lemma set off in rich-text markup, then gender and number, or mode,
// tense and person, and the elision remarks.
#include "constantes/libelles_categories.h"
#include "mots/morphologie.h"
#include "mots/mot.h"
#include "constantes/table_mots_fixes.h"

namespace {

// Markup of the lemma by description type.
const char16_t* Ouvrante(int type) { return type == 3 ? u" \vG" : type == 11 ? u" \vI" : u" «"; }
// Takes the same type codes as Ouvrante, and the two must change together or the markup stays
// open. Types other than 3 and 11 get guillemets. The space before the lemma belongs to the
// opening mark, so callers add none.
const char16_t* Fermante(int type) { return type == 3 ? u"\vg" : type == 11 ? u"\vi" : u"»"; }

// 182 and 186 are left out of the ranges on purpose of the test: a reading of either still shows
// its lemma in Mot::DonneDescriptionMorpho.
bool EstCategorieSigne(typCateg c) {
  return (c >= 176 && c <= 181) || (c >= 183 && c <= 185) || (c >= 187 && c <= 197);
}

// The introducing word a category stands for (10, 12-17).
const char16_t* Introducteur(typCateg c) {
  // 11 falls to the default and adds nothing. The text carries its own leading space because it is
  // appended straight after the lemma.
  switch (c) {
    case 10:
      return u" si";
    case 12:
    case 13:
      return u" à";
    case 14:
    case 15:
      return u" de";
    case 17:
      return u" que";
    case 16:
      return u" où";
    default:
      return nullptr;
  }
}

// The qualifier of a paired sign or point-like category.
const char16_t* QualificatifSigne(const Mot& m) {
  switch (m.DonneCategorie()) {
    case 178:
    case 179:
      return m.EstIndicateurLexieNul() ? u" ouvrante" : u" fermante";
    case 176:
    case 177:
      // Tested before the opening or closing side, which would otherwise label a straight quote
      // too.
      if (m.EstMotFixe(MotFixeGuillemetDroit)) return u" droit";
      return m.EstIndicateurLexieNul() ? u" ouvrant" : u" fermant";
    case 181:
    case 183:
      return m.ATrait(1232) ? u" d’exclamation inversé" : u" d’interrogation inversé";
    case 180:
      // The first trait that matches decides. The texts starting with «s» have no leading space:
      // they put the label itself in the plural, so that a label «point» would give «points de
      // suspension».
      if (m.ATrait(1232)) return u" d’exclamation";
      if (m.ATrait(1233)) return u" d’interrogation";
      if (m.ATrait(1244)) return u"s d’exclamation/interrogation";
      if (m.ATrait(3849)) return u"s d’interrogation/de suspension";
      if (m.ATrait(1234)) return u"s de suspension";
      return u" assertif";
    default:
      return nullptr;
  }
}

// Does not test for an empty lemma, which would leave bare marks; Mot_AvecMorpho's description
// tests before calling.
void AjouteLemme(kdt::ChaineN& sortie, const kdt::ChaineN& lemme, int type) {
  sortie += Ouvrante(type);
  sortie += lemme;
  sortie += Fermante(type);
}

// " (élidé)" or " (élidée)" by the gender of the category's name.
void AjouteElision(kdt::ChaineN& sortie, typCateg c) {
  sortie += EstCategorieAuNomMasculin(c) ? u" (élidé)" : u" (élidée)";
}

}  // namespace

namespace {
// The dictionary form's label of the reading's category in label form 0, 1
// or 2; the category's label without a form.
kdt::ChaineN EtiquetteForme(const Mot& m, int formeLibelle, bool genre, bool nombre, bool flexions) {
  const InfoFormeLexie f = m.DonneInfoForme();
  kdt::ChaineN etiquette;
  // Both the form and its InfoMot are needed. Without them the gender, number and inflection
  // requests are dropped and only the category's label comes back.
  if (f && f->InfoMot)
    return f->DonneChaineDescription(etiquette, m.DonneContextePerso(), m.DonneCategorie(), genre, nombre, formeLibelle,
                                     false, flexions);
  return LibelleCategorie(m.DonneCategorie(), formeLibelle);
}
}  // namespace

kdt::ChaineN Mot::DonneEtiquetteForme1() const { return EtiquetteForme(*this, 1, false, false, false); }
kdt::ChaineN Mot::DonneEtiquetteForme0(bool a, bool b, bool c) const { return EtiquetteForme(*this, 0, a, b, c); }
kdt::ChaineN Mot::DonneEtiquetteForme2(bool a, bool b, bool c) const { return EtiquetteForme(*this, 2, a, b, c); }

// The gender written is that of the category's name, not the word's own; a null pointer skips it.
kdt::ChaineN Mot::DonneEtiquetteEtGenre(std::uint16_t* genre) const {
  if (genre) *genre = DonneGenreNomCategorie();
  return DonneEtiquetteForme2(false, false, false);
}

kdt::ChaineN& Mot::DonneDescriptionMorpho(kdt::ChaineN& sortie, int type) const {
  sortie = kdt::ChaineN("");
  // A contraction is described whole here and returns early, with no category label or elision
  // remark. Category 6 with an article of trait 1067 gives «dudit», and without that trait «du»;
  // other categories give «audit» or «au».
  if (EstDrapeauMorpho0()) {
    const Mot* article = DonneMotContracte();
    sortie += u"contraction";
    sortie += Ouvrante(type);
    const bool ledit = article && article->ATrait(1067);
    sortie += categorie_ == 6 ? (ledit ? u"dudit" : u"du") : (ledit ? u"audit" : u"au");
    sortie += Fermante(type);
    if (article) {
      sortie += u",";
      AjouteEtiquetteGenreNombre(sortie, article->DonneGenre(), article->DonneNombre(), false);
    } else {
      // With no article found, gender and number stay as question marks.
      sortie += u"?, genre?, nombre?";
    }
    return sortie;
  }
  sortie += DonneEtiquetteForme1();
  if (const char16_t* q = QualificatifSigne(*this)) sortie += q;
  if (!EstCategorieSigne(categorie_)) {
    sortie += Ouvrante(type);
    sortie += DonneLemme(0);
    // Added before the closing mark, so a lemma «grâce» in category 12 would read «grâce à».
    if (const char16_t* i = Introducteur(categorie_)) sortie += i;
    sortie += Fermante(type);
  }
  if (EstDrapeauMorpho2()) AjouteElision(sortie, categorie_);
  return sortie;
}

kdt::ChaineN& Mot_AvecMorpho::DonneDescriptionMorpho(kdt::ChaineN& sortie, int type) const {
  sortie = kdt::ChaineN("");
  const kdt::ChaineN lemme = DonneLemme(0);
  const bool exceptionnel = ATraitSyntaxique(59);
  if (categorie_ >= 54 && categorie_ <= 59) {
    sortie += DonneEtiquetteForme1();
    sortie += Ouvrante(type);
    sortie += lemme;
    sortie += categorie_ == 54 ? u" du" : u" de";
    sortie += Fermante(type);
  } else {
    const kdt::ChaineN etiquette = DonneEtiquetteForme1();
    // The impersonal reading comes first, since the label alone would win otherwise. The last two
    // texts serve only when the label is empty.
    if (EstMotFixe(MotFixeIl) && ATraitSyntaxique(4))
      sortie += u"pron. impers.";
    else if (categorie_ == 63 && exceptionnel)
      sortie += u"adv.";
    else if (!etiquette.EstVide())
      sortie += etiquette;
    else
      sortie += categorie_ == 84 ? u"segment non analysé" : u"texte non français";
    if (!lemme.EstVide()) AjouteLemme(sortie, lemme, type);
  }

  std::uint8_t genre = DonneGenre();
  const std::uint8_t nombre = DonneNombre();
  static constexpr typCateg kSansGenreNombreIndecis[] = {84, 87, 89, 91, 93, 218, 219, 744};
  bool avecGenreNombre = categorie_ != 42 && !lemme.EstVide() && (genre != 0 || nombre != 0);
  // 3 holds both bits, 1 and 2, so the feature is undecided. One undecided feature drops the pair
  // for these categories: in category 93, gender 2 with number 3 shows neither.
  if (genre == 3 || nombre == 3)
    for (typCateg c : kSansGenreNombreIndecis)
      if (c == categorie_) avecGenreNombre = false;
  if (avecGenreNombre) {
    if (!exceptionnel) sortie += u" au";
    if (type == 3) {
      const std::int32_t v = ValeurEntiereAttribut(275);
      // Attribute 275 replaces the gender for type 3 only: 2241 gives 2, another non-zero value
      // gives 1, and 0 keeps the reading's own. The euphony test below then sees the replaced
      // gender.
      if (v != 0) genre = v == 2241 ? 2 : 1;
    }
    AjouteEtiquetteGenreNombre(sortie, genre, nombre, exceptionnel);
  }

  if (EstDrapeauMorpho2()) {
    // Trait 1228 goes first, so a feminine word that has it is called elided, not euphonised.
    if (ATrait(1228))
      AjouteElision(sortie, categorie_);
    else if (ATrait(19) || genre == kFeminin)
      sortie += u" (euphonisé)";
  }
  return sortie;
}

kdt::ChaineN& Mot_Verbe::DonneDescriptionMorpho(kdt::ChaineN& sortie, int type) const {
  sortie = kdt::ChaineN("");
  const kdt::ChaineN lemme = DonneLemme(0);
  if (ATrait(1280)) {
    sortie += u"introducteur";
    AjouteLemme(sortie, lemme, type);
  } else {
    // 205 and 208 borrow the label of 151; the reading's category is unchanged.
    const typCateg c = categorie_ == 205 || categorie_ == 208 ? 151 : categorie_;
    sortie += LibelleCategorie(c, 1);
    AjouteLemme(sortie, lemme, type);
    sortie += u", ";
    // Modes come before tense here, the reverse of EstAccordableEn.
    AjouteEtiquetteVerbe(sortie, DonneModes(), DonneTemps(), DonnePersonnes(), DonneGenre(), DonneNombre());
  }
  if (EstDrapeauMorpho2()) sortie += u" (euphonique)";
  return sortie;
}
