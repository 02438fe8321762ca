/*
 * Derives the inflected forms of a French dictionary entry from its canonical form, category and
 * traits, and keeps them in step when one changes. InfereEtGenere settles category, traits and
 * model in that order; GenereFormesFlechies then clears the list and refills it, by gender and
 * plural analysis for nouns and the like, by conjugation model for verbs. The low six bits of a
 * form's type number the inflection: 1 to 4 are gender-number forms, verb forms start at 5. Bit
 * 0x40 marks the traditional spelling, 0x80 the rectified one.
 */
#include "dico/perso/forme_canonique_perso_fr.h"

#include <algorithm>
#include <array>

#include "analyse/info_mot_fr.h"
#include "dico/conjugaison/table_modeles_conjugaison.h"
#include "dico/formes/graphies_flexion.h"
#include "dico/modeles_conjugaison.h"
#include "dico/perso/declarations_dico_perso_fr.h"
#include "mots/devine_verbe.h"
#include "mots/feminin_pluriel.h"
#include "mots/morphologie.h"
#include "verbule/anonymisation.h"
#include "verbule/formes_speciales_caracteres.h"
#include "verbule/verbule_abs.h"

namespace {

using rdico::InfoFormeCanoniqueDicoPerso;
using rdico::InfoFormeCanoniqueDicoPersoFR;
using rdico::InfoFormeFlechieDicoPerso;
using rdico::ListeFormesFlechiesDicoPerso;

// The answer of the lookups below when nothing matches, such as a gender-number form the entry
// does not have or a category number without a name.
const kdt::ChaineN kNulle(static_cast<const char16_t*>(nullptr));

// The four gender-number forms: type, speller code, gender bit, number bit.
struct LigneGenreNombre {
  std::uint8_t type;
  int code;
  int genre;
  int nombre;
};
// The genre and nombre bits are tested against the masks g and n of GenereFormesFlechies: g = 2
// with n = 3 keeps rows 3 and 4, the feminine singular and plural.
constexpr std::array<LigneGenreNombre, 4> kLignesGenreNombre = {{
    {1, kFormeMasculinSingulier, 1, 1},
    {2, kFormeMasculinPluriel, 1, 2},
    {3, kFormeFemininSingulier, 2, 1},
    {4, kFormeFemininPluriel, 2, 2},
}};

// True when the sorted types are exactly those of the list, which must itself be in ascending
// order. The four-iterator std::equal compares lengths too, so {1, 2} does not match an entry that
// has 1, 2, 3 and 4, and an entry with the single form 1 matches none of the lists used below.
bool EstListe(const InfoFormeCanoniqueDicoPerso& f, std::initializer_list<std::uint8_t> liste) {
  if (!EstFlechiEnGenreNombre(f) || f.FormesFlechies().empty()) return false;
  const std::vector<std::uint8_t> types = f.TypesFormesFlechiesTries();
  return std::equal(types.begin(), types.end(), liste.begin(), liste.end());
}

// The model of a verb form: the ending guesser's answer; the one -er verb
// whose code is no model's (interpeller) is conjugated like aimer.
int TrouveModelePourVerbe(const kdt::ChaineN& forme, kdt::ChaineN& infinitif, bool parDefaut) {
  // Only -1 is replaced; any other number that names no model passes through, so callers still
  // have to test the result.
  const int m = TrouveInfinitifEtModele(forme, infinitif, parDefaut, false);
  return m == -1 ? kModeleConjugaisonAimer : m;
}

bool EstModele(int m) { return m >= 0 && m < kNbModelesConjugaison; }

// The non-breaking hyphen U+2011 counts as a hyphen. The empty test comes first because the index
// is Longueur() - 1.
bool FinitParTrait(const kdt::ChaineN& t) {
  return !t.EstVide() && (t[t.Longueur() - 1] == u'-' || t[t.Longueur() - 1] == u'\u2011');
}

struct NomCategorie {
  std::uint32_t no;
  const char* nom;
};
// No category has the number 0, which NoCategoriePourNom therefore uses to say that a name is
// unknown.
constexpr std::array<NomCategorie, 9> kNomsCategoriesDicoPersoFR = {{
    {1, "Nom"},
    {2, "Adj"},
    {3, "Interj"},
    {4, "Adv"},
    {5, "LocutionLatine"},
    {6, "NP"},
    {7, "Acronyme"},
    {8, "Verbe"},
    {9, "Pref"},
}};

}  // namespace

void ViderFormesFlechies(ListeFormesFlechiesDicoPerso& liste) { liste.clear(); }

// ---- free operations --------------------------------------------------------------

bool EstFlechiEnGenreNombre(const InfoFormeCanoniqueDicoPerso& f) {
  // Gates the gender-number code below: a category answered false here gets no generated forms 1
  // to 4, and EstListe is false for it whatever its list holds. A Latin phrase inflects only as an
  // adjective, so for that category the answer changes with a trait and the trait must be set
  // before generation.
  switch (f.Categ()) {
    case kCategPersoNom:
    case kCategPersoAdjectif:
    case kCategPersoNomPropre:
    case kCategPersoSigle:
      return true;
    case kCategPersoLocutionLatine:
      return f.ATrait(kTraitLocutionAdjectif);
    default:
      return false;
  }
}

bool AModeleConjugaison(const InfoFormeCanoniqueDicoPerso& f) {
  // Absence is tested with kTraitAbsent and not with 0, because 0 is a valid model number, the one
  // kTraitCommeCourir selects.
  return f.ValeurDuTrait(kTraitModeleConjugaison) != rdico::kTraitAbsent;
}

std::uint32_t NoModeleConjugaison(const InfoFormeCanoniqueDicoPerso& f) {
  return f.ValeurDuTrait(kTraitModeleConjugaison);
}

std::uint16_t DonneNoCategFrancais(const InfoFormeCanoniqueDicoPerso& f) {
  // For adjectives, Latin phrases and proper nouns a trait decides between two numbers, so the
  // result can change while the category stays the same. An unlisted category gives 0.
  switch (f.Categ()) {
    case kCategPersoNom:
    case kCategPersoSigle:
      return 45;
    case kCategPersoAdjectif:
      return f.ATrait(kTraitAdjectifHabitants) ? 67 : 51;
    case kCategPersoInterjection:
      return 1;
    case kCategPersoAdverbe:
      return 35;
    case kCategPersoLocutionLatine:
      return f.ATrait(kTraitLocutionAdjectif) ? 51 : 35;
    case kCategPersoNomPropre:
      return f.ATrait(kTraitGentile) ? 67 : 68;
    case kCategPersoVerbe:
      return 151;
    case kCategPersoPrefixe:
      return 2;
    default:
      return 0;
  }
}

std::uint32_t NoFlexionPourType(std::uint8_t type) {
  // The spelling bits are dropped before the range test: type 0x45 is inflection 5 in the
  // traditional spelling and gives 21. Values 0 and 59 to 63 give 0.
  const std::uint32_t t = type & 0x3F;
  return t >= 1 && t <= 58 ? t + 16 : 0;
}

std::uint32_t NoFlexionGenreNombrePourType(const InfoFormeFlechieDicoPerso& f) {
  const std::uint32_t t = f.Type() & 0x3F;
  return t >= 1 && t <= 4 ? t + 16 : 0;
}

std::uint32_t DonneSpecificationsFlexion(const InfoFormeFlechieDicoPerso& f, bool& traditionnelle, bool& rectifiee) {
  // Both flags are written on each call. A type with neither spelling bit belongs to both
  // spellings, so 0x05 sets both flags while 0x85 sets only rectifiee.
  rectifiee = (f.Type() & 0x80) != 0;
  traditionnelle = (f.Type() & 0x40) != 0;
  if (!rectifiee && !traditionnelle) rectifiee = traditionnelle = true;
  return NoFlexionPourType(f.Type());
}

void ConstruisResumeConjugaison(const InfoFormeCanoniqueDicoPerso& f, kdt::ChaineN& traditionnel,
                                kdt::ChaineN& rectifie, int& nbTraditionnel, int& nbRectifie) {
  // The second column is the pronoun before an elided form; only the first person singular differs
  // between the two.
  static const std::array<std::pair<kdt::ChaineN, kdt::ChaineN>, 6> kPronomsResume = {{
      {kdt::ChaineN("je "), kdt::ChaineN("j\u2019")},
      {kdt::ChaineN("tu "), kdt::ChaineN("tu ")},
      {kdt::ChaineN("il "), kdt::ChaineN("il ")},
      {kdt::ChaineN("ns "), kdt::ChaineN("ns ")},
      {kdt::ChaineN("vs "), kdt::ChaineN("vs ")},
      {kdt::ChaineN("ils "), kdt::ChaineN("ils ")},
  }};
  static const kdt::ChaineN kSeparateurGroupe(u"\u2009; ");
  static const kdt::ChaineN kSeparateurPersonne(u", ");
  constexpr std::size_t kLongueurResume = 200;
  nbTraditionnel = nbRectifie = 0;
  traditionnel = kdt::ChaineN(u"");
  rectifie = kdt::ChaineN(u"");
  if (!f.EstVerbe()) return;
  // One flag for each spelling, because a form may belong to only one of the two texts and each
  // text must place its own group separators.
  bool nouveauGroupe[2] = {true, true};
  kdt::ChaineN* textes[2] = {&traditionnel, &rectifie};
  int* nombres[2] = {&nbTraditionnel, &nbRectifie};
  // Types run six at a time, one for each person: 5 takes the first pronoun, 10 the last, and 11
  // opens the next group. The outer loop on the type puts the summary in type order whatever the
  // order of the list.
  for (int i = 5; i <= 55; ++i) {
    const int p = (i - 5) % 6;
    for (const InfoFormeFlechieDicoPerso& forme : f.FormesFlechies()) {
      if ((forme.Type() & 0x3F) != i) continue;
      const kdt::ChaineN& t = forme.Forme();
      const bool elide = t[0] == u'h' || (!t.EstVide() && EstLettreVoyelle(t[0]) && t[0] != u'y') ||
                         (t.Longueur() > 1 && t[0] == u'y' && EstLettreConsonne(t[1]));
      const kdt::ChaineN& pronom = elide ? kPronomsResume[static_cast<std::size_t>(p)].second
                                         : kPronomsResume[static_cast<std::size_t>(p)].first;
      for (int k = 0; k < 2; ++k) {
        const std::uint8_t bit = k == 0 ? 0x40 : 0x80;
        kdt::ChaineN& texte = *textes[k];
        // The length is tested before the form is added, so forms are not cut: a text of 199
        // characters still takes one more pronoun and form and may end above 200.
        if (texte.Longueur() >= kLongueurResume || !(forme.Type() & bit)) continue;
        // The flag is lowered only when a form is really written. A group without forms in this
        // spelling thus leaves no stray separator, and the first group gets none because the text
        // is still empty.
        if (nouveauGroupe[k]) {
          if (!texte.EstVide()) texte += kSeparateurGroupe;
          nouveauGroupe[k] = false;
        } else {
          texte += kSeparateurPersonne;
        }
        texte += pronom;
        texte += t;
        ++*nombres[k];
      }
    }
    if (traditionnel.Longueur() >= kLongueurResume && rectifie.Longueur() >= kLongueurResume) break;
    if (p == 5) nouveauGroupe[0] = nouveauGroupe[1] = true;
  }
}

namespace rdico {

std::shared_ptr<InfoFormeCanoniqueDicoPerso> InfoFormeCanoniqueDicoPersoFR::Clone() const {
  // Copies as the French class, so a clone held through the base pointer still passes the
  // dynamic_cast of TransposeFormesFlechies.
  return std::make_shared<InfoFormeCanoniqueDicoPersoFR>(*this);
}

std::uint16_t InfoFormeCanoniqueDicoPersoFR::CategorieDico() const { return DonneNoCategFrancais(*this); }

std::int32_t InfoFormeCanoniqueDicoPersoFR::ModeleConjugaisonDico() const {
  // Gives -1 for an entry that is no verb and for a number outside the model table, so that the
  // result can serve as a table index once it is known not to be negative.
  const std::uint32_t m = NoModeleConjugaison(*this);
  return EstVerbe() && m < static_cast<std::uint32_t>(kNbModelesConjugaison) ? static_cast<std::int32_t>(m) : -1;
}

// ---- gender-number forms ------------------------------------------------------------

void InfoFormeCanoniqueDicoPersoFR::GenereFormesFlechies(int g, int n, bool garderCasse, int genreEntre,
                                                         int nombreEntre) {
  // g and n are masks of the forms to keep: 1 is masculine or singular, 2 feminine or plural, 3
  // both. The list is emptied before any test, so an entry that does not inflect, or whose form is
  // empty, ends without forms rather than with those of its former state.
  ViderFormesFlechies(formesFlechies_);
  if (!EstFlechiEnGenreNombre(*this)) {
    baseGeneration_ = forme_;
    if (EstVerbe()) GenereFormesVerbe();
    return;
  }
  if (forme_.EstVide()) {
    baseGeneration_ = forme_;
    return;
  }
  // Proper nouns and acronyms skip the analysis and keep both invariable classes; only their
  // capitals may be adjusted. AnalyseFormeCanonique replaces the classes for the other words.
  int classeFeminin = kClasseFemininInvariable, classePluriel = kClassePlurielInvariable;
  if (categ_ == kCategPersoNomPropre || categ_ == kCategPersoSigle ||
      ((categ_ == kCategPersoNom || categ_ == kCategPersoAdjectif) && chaineling::EstAcronyme(forme_))) {
    baseGeneration_ = garderCasse ? forme_ : chaineling::MajusculiseDebutEtApresSep(forme_);
  } else {
    // The word's own gender and number restrict the analysis when they are known.
    const int genre = g != 3 ? g : genreEntre;
    // genreEntre and nombreEntre only guide the analysis, while g and n also filter the rows
    // below. With g = 3 and genreEntre = 2 the word is analysed as feminine, yet rows of both
    // genders can be kept.
    const int nombre = n != 3 ? n : nombreEntre;
    AnalyseFormeCanonique(forme_, baseGeneration_, static_cast<std::uint8_t>(genre), static_cast<std::uint8_t>(nombre),
                          classeFeminin, classePluriel, false);
    if (!garderCasse) baseGeneration_ = chaineling::MinusculiseDebutEtApresSep(baseGeneration_);
  }
  for (const LigneGenreNombre& l : kLignesGenreNombre) {
    kdt::ChaineN forme;
    DonneFormeGenreNombre(baseGeneration_, forme, l.code, classeFeminin, classePluriel, kNulle);
    if (!forme.EstVide() && (g & l.genre) && (n & l.nombre)) AjouteFormeFlechie(l.type, forme);
  }
  // The filter may have removed the form the entry was entered under, so forme_ is realigned last,
  // once the list is complete: with g = 2 it becomes the feminine singular.
  MetsFormeDeReference();
}

void InfoFormeCanoniqueDicoPersoFR::MetsForme(const kdt::ChaineN& forme, bool propage, bool b) {
  // Must be asked before the base call, which changes the form: the question is whether the
  // inflections were all the same as the old one.
  const bool toutesEgales = FlexionsSontToutesEquivalentesALaForme();
  InfoFormeCanoniqueDicoPerso::MetsForme(forme, propage, b);
  if (EstVerbe()) {
    // The model comes before the generation, which reads it. A verb regenerates its whole list
    // whatever propage says, because its endings depend on the model and not on the previous
    // forms.
    MetsModeleSelonForme();
    GenereFormesFlechies(3, 3, false, 3, 3);
  } else if (propage && EstFlechiEnGenreNombre(*this)) {
    PropageFormeAuxFlexions(b, toutesEgales);
  }
}

void InfoFormeCanoniqueDicoPersoFR::MetsFormeEtInfere(const kdt::ChaineN& forme, bool garderCasse) {
  InfoFormeCanoniqueDicoPerso::MetsFormeEtInfere(forme, garderCasse);
  // Carries the restriction of the present forms over to the new word: an entry that has only
  // types 3 and 4 gives g = 2 and again gets feminine forms only. A list that fits no known
  // pattern is left as it is, without generation; verbs and entries without forms keep the full
  // masks.
  int g = 3, n = 3;
  if (EstFlechiEnGenreNombre(*this) && !EstMasculinEtFeminin() && !formesFlechies_.empty()) {
    if (EstFemininSeulement())
      g = 2;
    else if (EstMasculinSeulement())
      g = 1;
    else if (EstSingulierSeulement())
      n = 1;
    else if (EstPlurielSeulement())
      n = 2;
    else
      return;
  }
  GenereFormesFlechies(g, n, garderCasse, 3, 3);
}

void InfoFormeCanoniqueDicoPersoFR::PropageFormeAuxFlexions(bool a, bool toutesEgales) {
  if (formesFlechies_.empty()) return;
  const rdico::PanneauFlexions* panneau = StructuresDicosPersoFR().PanneauFlexionsSelonSorte(DonneSortePanneau());
  // When the word was written alike in all its forms, or when there is no panel of separate forms,
  // the new text goes to every inflection. Otherwise only the reference form follows and the
  // others keep their own text.
  if (!panneau || panneau->EstVide() || toutesEgales) {
    for (auto& f : formesFlechies_) f.MetsForme(forme_, a);
  } else {
    _MetsFormePourFormeFlechieAvecType(TypeFlexionDeReference(), forme_, a);
  }
}

void InfoFormeCanoniqueDicoPersoFR::MetsFormeDeReference() {
  // Goes through _MetsForme because the MetsForme override would propagate the text back into the
  // inflections it was just read from.
  if (!EstVerbe() && EstFlechiEnGenreNombre(*this)) _MetsForme(FormePourTypeFlexion(TypeFlexionDeReference()), false);
}

bool InfoFormeCanoniqueDicoPersoFR::VerifieFormeDeReference(const kdt::ChaineN& h) {
  // Returns true when nothing had to change. A verb is only compared with h through its headword
  // and marked as modified; the other inflected entries ignore h and take their reference form as
  // the new canonical form, which handles an edit made in the list of forms.
  if (EstVerbe() && !(Vedette() == h)) {
    MetsAMorphoModifiee(true);
    return false;
  }
  if (!EstFlechiEnGenreNombre(*this)) return true;
  const kdt::ChaineN reference = FormePourTypeFlexion(TypeFlexionDeReference());
  if (forme_ == reference) return true;
  MetsForme(reference, true, true);
  MetsAMorphoModifiee(true);
  return false;
}

void InfoFormeCanoniqueDicoPersoFR::_MetsFormesFlechies(const ListeFormesFlechiesDicoPerso& formes) {
  if (!EstFlechiEnGenreNombre(*this) && !EstVerbe()) return;
  InfoFormeCanoniqueDicoPerso::_MetsFormesFlechies(formes);
  // A verb stops here: MetsForme would regenerate its forms from the model and so discard the list
  // just stored.
  if (!EstFlechiEnGenreNombre(*this)) return;
  // The reference type is worked out on the new list, so a list of types 3 and 4 takes its text
  // from type 3. If that type has no entry the text stays empty.
  kdt::ChaineN texte(u"");
  for (const auto& f : formesFlechies_)
    if (f.Type() == TypeFlexionDeReference()) {
      texte = f.Forme();
      break;
    }
  MetsForme(texte, true, true);
}

bool InfoFormeCanoniqueDicoPersoFR::TransposeFormesFlechies(const InfoFormeCanoniqueDicoPerso& autreBase,
                                                            ListeFormesFlechiesDicoPerso& resultat) const {
  // Recasts the forms of this entry (a) into the gender-number pattern of the other (b), leaving
  // both untouched. The result tells whether there is something to change; resultat is filled even
  // when the comparison at the end answers false. An entry of another class, or one that does not
  // inflect, gives false and an empty list.
  resultat.clear();
  const auto* autre = dynamic_cast<const InfoFormeCanoniqueDicoPersoFR*>(&autreBase);
  if (!autre || !EstFlechiEnGenreNombre(*this)) return false;
  const InfoFormeCanoniqueDicoPersoFR& a = *this;
  const InfoFormeCanoniqueDicoPersoFR& b = *autre;
  const bool mfA = a.EstMasculinEtFeminin(), mfB = b.EstMasculinEtFeminin();
  const bool mA = a.EstMasculinSeulement(), fA = a.EstFemininSeulement();
  const bool mB = b.EstMasculinSeulement(), fB = b.EstFemininSeulement();
  const bool sA = a.EstSingulierSeulement(), pA = a.EstPlurielSeulement();
  const bool sB = b.EstSingulierSeulement(), pB = b.EstPlurielSeulement();
  ListeFormesFlechiesDicoPerso w;
  bool reponse = true;
  auto copie = [&](auto type) {
    for (const auto& f : a.formesFlechies_) w.emplace_back(type(f.Type()), f.Forme());
  };
  if (!mfA && !mfB && ((mA && fB) || (fA && mB))) {
    // One gender to the other: the number is kept and only the gender of the type moves, so 1 and
    // 2 become 3 and 4, or the reverse.
    const std::uint8_t singulier = mA ? 1 : 3;
    copie([&](std::uint8_t t) -> std::uint8_t { return t == singulier ? (mA ? 3 : 1) : (mA ? 4 : 2); });
  } else if ((sA || pA) && (sB || pB)) {
    // Both entries have a single number: the gender is kept and the number becomes that of b.
    // Singular types 1 and 3 become 2 and 4 when b is plural.
    copie([&](std::uint8_t t) -> std::uint8_t {
      if ((sA && t == 1) || (pA && t == 2)) return sB ? 1 : 2;
      if ((sA && t == 3) || (pA && t == 4)) return sB ? 3 : 4;
      return t;
    });
  } else if (!mfA && !mfB && (sA || pA) && (mB || fB)) {
    // From a single number to a single gender: the masculine form becomes the singular and the
    // feminine form the plural. With a = {1, 3} and a feminine b, type 1 becomes 3 and type 3
    // becomes 4.
    copie([&](std::uint8_t t) -> std::uint8_t {
      if ((sA && t == 1) || (pA && t == 2)) return mB ? 1 : 3;
      if ((sA && t == 3) || (pA && t == 4)) return mB ? 2 : 4;
      return t;
    });
  } else if (!mfA && !mfB && (mA || fA) && (sB || pB)) {
    // The opposite case: the singular becomes the masculine form and the plural the feminine one.
    // With a = {3, 4} and a plural b, type 3 becomes 2 and type 4 stays 4.
    copie([&](std::uint8_t t) -> std::uint8_t {
      if ((mA && t == 1) || (fA && t == 3)) return sB ? 1 : 2;
      if ((mA && t == 2) || (fA && t == 4)) return sB ? 3 : 4;
      return t;
    });
  } else if (mfA && !mfB) {
    // Going from four forms to fewer, the texts of b are taken as they are instead of picking
    // among those of a.
    w = b.formesFlechies_;
  } else if (!a.formesFlechies_.empty() && (sA || pA) && mfB) {
    for (const auto& f : a.formesFlechies_) {
      // Each form is kept and doubled in the other number with the same text, so {1, 3} becomes
      // all four types. The next branch does the same across genders.
      w.push_back(f);
      const std::uint8_t t = f.Type();
      w.emplace_back(static_cast<std::uint8_t>(t == 1 ? 2 : t == 2 ? 1 : t == 3 ? 4 : t == 4 ? 3 : t), f.Forme());
    }
  } else if (!a.formesFlechies_.empty() && !mfA && mfB) {
    for (const auto& f : a.formesFlechies_) {
      w.push_back(f);
      const std::uint8_t t = f.Type();
      w.emplace_back(static_cast<std::uint8_t>(t == 1 ? 3 : t == 2 ? 4 : t == 4 ? 2 : 1), f.Forme());
    }
  } else {
    w = b.formesFlechies_;
    // Lists of equal size are a change only if some type has a different text in each; lists of
    // different sizes count as a change without comparison.
    if (w.size() == a.formesFlechies_.size()) {
      reponse = false;
      for (const auto& fa : a.formesFlechies_)
        for (const auto& fw : w)
          if (fw.Type() == fa.Type() && !(fw.Forme() == fa.Forme())) reponse = true;
    }
  }
  for (const auto& f : w)
    if (!f.Forme().EstVide()) resultat.push_back(f);
  return reponse;
}

std::uint8_t InfoFormeCanoniqueDicoPersoFR::DonneMasqueGenreNombre() const {
  if (!EstFlechiEnGenreNombre(*this)) return 0;
  // Type t sets bit t - 1: forms 1 and 3 give 1 + 4 = 5. Types above 8 would not fit in the byte
  // and are skipped.
  std::uint8_t masque = 0;
  for (const auto& f : formesFlechies_) {
    const int t = f.Type() & 0x3F;
    if (t >= 1 && t <= 8) masque = static_cast<std::uint8_t>(masque | (1u << (t - 1)));
  }
  return masque;
}

kdt::ChaineN InfoFormeCanoniqueDicoPersoFR::FormePourTypeFlexion(std::uint8_t type) const {
  // The spelling bits are masked out of the stored type, so 0x41 answers for type 1. The first
  // match in list order wins.
  for (const auto& f : formesFlechies_)
    if ((f.Type() & 0x3F) == type) return f.Forme();
  return kNulle;
}

bool InfoFormeCanoniqueDicoPersoFR::EstRaisonSocialeOuMarque() const {
  return categ_ == kCategPersoNomPropre && (ATrait(kTraitRaisonSociale) || ATrait(kTraitMarque));
}

std::uint8_t InfoFormeCanoniqueDicoPersoFR::TypeFlexionDeReference() const {
  // Picks a type that the list really contains when it has one gender or one number: {2, 4} gives
  // 2 and {3, 4} gives 3. Everything else, verbs and irregular lists included, gives 1.
  return EstPlurielSeulement() ? 2 : EstFemininSeulement() ? 3 : 1;
}

bool InfoFormeCanoniqueDicoPersoFR::EstMasculinEtFeminin() const { return EstListe(*this, {1, 2, 3, 4}); }
bool InfoFormeCanoniqueDicoPersoFR::EstFemininSeulement() const { return EstListe(*this, {3, 4}); }
bool InfoFormeCanoniqueDicoPersoFR::EstMasculinSeulement() const { return EstListe(*this, {1, 2}); }
bool InfoFormeCanoniqueDicoPersoFR::EstSingulierSeulement() const { return EstListe(*this, {1, 3}); }
bool InfoFormeCanoniqueDicoPersoFR::EstPlurielSeulement() const { return EstListe(*this, {2, 4}); }

std::uint32_t InfoFormeCanoniqueDicoPersoFR::IdentCategorieRAPourMot(bool& drapeau) const {
  drapeau = true;
  if (categ_ == kCategPersoLocutionLatine) return ATrait(kTraitLocutionAdjectif) ? 2 : 3;
  return categ_;
}

namespace {
// Category 5 reads as an adjective with trait 402, else as an adverb.
std::uint32_t CategoriePourLibelle(const InfoFormeCanoniqueDicoPerso& f) {
  if (f.Categ() != kCategPersoLocutionLatine) return f.Categ();
  return f.ATrait(kTraitLocutionAdjectif) ? kCategPersoAdjectif : kCategPersoAdverbe;
}
}  // namespace

kdt::ChaineN InfoFormeCanoniqueDicoPersoFR::DonneLibelleCategorie(const ContextePerso* contexte,
                                                                  std::uint32_t style) const {
  const auto categ = StructuresDicosPersoFR().InfoCategPourNo(kLangueFrancais, CategoriePourLibelle(*this));
  if (!categ) return kNulle;
  return categ->DonneLibelle(contexte, style, EstRaisonSocialeOuMarque(), DonneMasqueGenreNombre());
}

std::uint8_t InfoFormeCanoniqueDicoPersoFR::DonneSortePanneau() const {
  // Fetched before the proper noun test although that branch does not read it: this call makes the
  // French declaration if needed, and DonneSortePanneauGenreSeul answers 0 before any declaration.
  const rdico::StructuresDicosPerso& structures = StructuresDicosPersoFR();
  const std::uint32_t c = CategoriePourLibelle(*this);
  if (c == kCategPersoNomPropre && !ATrait(kTraitNomDeFamille) && !ATrait(kTraitGentile) &&
      !ATrait(kTraitNomPropreAutre))
    return DonneSortePanneauGenreSeul();
  const auto categ = structures.InfoCategPourNo(kLangueFrancais, c);
  return categ ? categ->SortePanneau() : structures.sortePanneauDefaut;
}

// ---- verbs ----------------------------------------------------------------------------

void InfoFormeCanoniqueDicoPersoFR::GenereFormesVerbe() {
  const std::uint32_t m = ValeurDuTrait(kTraitModeleConjugaison);
  if (m >= static_cast<std::uint32_t>(kNbModelesConjugaison)) return;
  const int no = static_cast<int>(m);
  const std::size_t coupe = DonneCoupeModele(no);
  // The length test protects the unsigned subtraction: a base shorter than the part to cut gives
  // an empty stem instead of a huge length.
  const kdt::ChaineN radical = baseGeneration_.Longueur() >= coupe
                                   ? baseGeneration_.SousChaine(0, baseGeneration_.Longueur() - coupe)
                                   : kdt::ChaineN(u"");
  for (const TerminaisonModele& e : DonneModeleConjugaison(no).entrees)
    for (std::uint8_t h : e.codes) {
      // The codes of a model count from 0, while types 1 to 4 are taken by gender and number,
      // hence the shift by 5. The two spelling bits are carried over: number 0 with bit 0x40
      // becomes type 0x45.
      const auto type = static_cast<std::uint8_t>(((h & kMasqueNoFlexionCode) + 5) | (h & 0xC0));
      AjouteFormeFlechie(type, radical + e.terminaison);
    }
}

void InfoFormeCanoniqueDicoPersoFR::MetsModeleConjugaison(int n) {
  if (!EstModele(n)) return;
  if (forme_.EstVide()) _MetsForme(Vedette(), true);
  const kdt::ChaineN nouvelle = DonneTerminaisonInfinitifModele(n);
  // Length of the ending to take off before the new one is added. Without a former model, only an
  // ending equal to the new one is removed, so with the ending er both chant and chanter lead to
  // chanter. It must be computed before MetsTraitsModele replaces the old model.
  std::size_t ancienne = 0;
  if (!AModeleConjugaison(*this)) {
    ancienne = forme_.TerminePar(nouvelle) ? nouvelle.Longueur() : 0;
  } else {
    const int rang = DonneRangRadicauxModele(static_cast<std::int16_t>(NoModeleConjugaison(*this) & 0x7FFF));
    ancienne = rang < 0 ? 0 : RadicauxModelesConjugaison[static_cast<std::size_t>(rang)].coupe;
  }
  const kdt::ChaineN radical =
      ancienne < forme_.Longueur() ? forme_.SousChaine(0, forme_.Longueur() - ancienne) : forme_;
  MetsTraitsModele(n);
  if (radical.EstVide()) return;
  const kdt::ChaineN forme = radical + nouvelle;
  MetsModeleSelonForme();
  // If the infinitive does not change, only the inflections need refreshing. Otherwise MetsForme
  // sets the form and regenerates the inflections itself.
  if (forme_ == forme)
    GenereFormesFlechies(3, 3, false, 3, 3);
  else
    MetsForme(forme, true, true);
}

void InfoFormeCanoniqueDicoPersoFR::MetsTraitsModele(int n) {
  if (!EstModele(n) || ValeurDuTrait(kTraitModeleConjugaison) == static_cast<std::uint32_t>(n)) return;
  // At most one of these four traits may describe the verb, so all are removed before the one
  // matching the base model is added.
  for (std::uint32_t t : {kTraitCommeAimer, kTraitCommeFinir, kTraitCommeCourir, kTraitCommeRendre})
    RetireValeurDuTrait(t);
  InfoFormeCanoniqueDicoPerso::MetsValeurDuTrait(kTraitModeleConjugaison, static_cast<std::uint32_t>(n), false);
  switch (DonneModeleDeBase(n)) {
    case 3:
      // Pushed straight into traits_: the MetsValeurDuTrait override answers this trait by calling
      // MetsModeleConjugaison, which would come back here.
      traits_.push_back({kTraitCommeAimer, 1});
      break;
    case 1:
      traits_.push_back({kTraitCommeFinir, 1});
      break;
    case 0:
      traits_.push_back({kTraitCommeCourir, 1});
      break;
    default:
      traits_.push_back({kTraitCommeRendre, 1});
      if (DonneModeleDeBase(n) != 2) InfoFormeCanoniqueDicoPerso::MetsValeurDuTrait(kTraitModeleConjugaison, 3, false);
  }
  // The trait above was added at the end of the list; sorting restores the order by trait, then by
  // value.
  std::stable_sort(traits_.begin(), traits_.end(), [](const TraitDicoPerso& x, const TraitDicoPerso& y) {
    return x.trait != y.trait ? x.trait < y.trait : x.valeur < y.valeur;
  });
}

void InfoFormeCanoniqueDicoPersoFR::MetsModeleSelonForme() {
  const std::uint32_t v = ValeurDuTrait(kTraitModeleConjugaison);
  kdt::ChaineN infinitif;
  const int c = TrouveModelePourVerbe(forme_, infinitif, true);
  // The guess fills a missing model, or refines the present one within the same base model. A
  // present model with another base is kept, so a choice made for the verb is not overturned by
  // what its ending suggests.
  if (v == kTraitAbsent) {
    MetsTraitsModele(c);
  } else if (v != static_cast<std::uint32_t>(c) && EstModele(static_cast<int>(v)) &&
             DonneModeleDeBase(static_cast<int>(v)) == DonneModeleDeBase(c)) {
    MetsTraitsModele(c);
  }
}

bool InfoFormeCanoniqueDicoPersoFR::MetsModeleParNom(const kdt::ChaineN& nom) {
  // An unknown name leaves the entry untouched. For a known one the generation is asked for again
  // because MetsModeleConjugaison returns before generating when the stem is empty.
  if (!EstNomModeleConjugaison(nom)) return false;
  MetsModeleConjugaison(DonneNoModelePourNom(nom));
  GenereFormesFlechies(3, 3, false, 3, 3);
  return true;
}

void InfoFormeCanoniqueDicoPersoFR::MetsValeurDuTrait(std::uint32_t trait, std::uint32_t valeur, bool drapeau) {
  // Setting one of these four traits is a change of model: MetsModeleConjugaison rewrites the
  // related traits, the infinitive and the inflections. Any other value for them is stored by the
  // base class as an ordinary trait.
  if (valeur == 1) {
    switch (trait) {
      case kTraitCommeAimer:
        MetsModeleConjugaison(3);
        return;
      case kTraitCommeFinir:
        MetsModeleConjugaison(1);
        return;
      case kTraitCommeCourir:
        MetsModeleConjugaison(0);
        return;
      case kTraitCommeRendre:
        MetsModeleConjugaison(2);
        return;
      default:
        break;
    }
  }
  if (valeur == 0 && trait == kTraitModeleConjugaison) {
    InfoFormeCanoniqueDicoPerso::MetsValeurDuTrait(trait, 0, true);
    return;
  }
  InfoFormeCanoniqueDicoPerso::MetsValeurDuTrait(trait, valeur, drapeau);
}

kdt::ChaineN InfoFormeCanoniqueDicoPersoFR::DonneResumeConjugaison(const ContextePerso* contexte, int* nombre) const {
  kdt::ChaineN traditionnel, rectifie;
  int nbT = 0, nbR = 0;
  ConstruisResumeConjugaison(*this, traditionnel, rectifie, nbT, nbR);
  const int choix = DonneChoixRectification(contexte);
  // Choice 1 takes the rectified spelling, choice 2 leaves it to the ambiguity setting, and any
  // other value gives the traditional one. The count returned is that of the same text.
  const bool rectifiee = choix == 1 || (choix == 2 && DonneChoixAmbiguiteRectification(contexte) == 1);
  if (nombre) *nombre = rectifiee ? nbR : nbT;
  return rectifiee ? rectifie : traditionnel;
}

// ---- inference, checks, exchange --------------------------------------------------

void InfoFormeCanoniqueDicoPersoFR::InfereEtGenere(std::uint32_t c, int m, int g, int n, int genreEntre,
                                                   int nombreEntre) {
  // Remembered now because c is overwritten by the guess; further down, only an inferred verb has
  // its form replaced by the infinitive found.
  const bool infere = c == 0;
  if (c == 0) {
    baseGeneration_ = kdt::ChaineN(u"");
    if (forme_.EstVide()) {
      c = kCategPersoNom;
    } else if (m = kAucunModeleConjugaison, kdt::UniCaractere::EstMajuscule(forme_[0])) {
      // The condition above first clears m, so a model given by the caller does not count once the
      // category is inferred. Capitals throughout or a dot, as in S.A., make an acronym; a capital
      // only at the start, as in Paris, makes a proper noun.
      c = chaineling::ASlmtDesMajuscules(forme_) || forme_.U16().find(u'.') != std::u16string::npos
              ? kCategPersoSigle
              : kCategPersoNomPropre;
    } else {
      baseGeneration_ = forme_;
      // The order decides: the endings of adverbs and adjectives and the exclamation mark are
      // tried before the verb guesser, which gets only what is left. A word it finds no model for
      // becomes a noun.
      if (TermineParMent(forme_)) {
        c = kCategPersoAdverbe;
      } else if (TermineParAble(forme_)) {
        c = kCategPersoAdjectif;
      } else if (forme_[forme_.Longueur() - 1] == u'!') {
        c = kCategPersoInterjection;
      } else {
        m = TrouveModelePourVerbe(forme_, baseGeneration_, false);
        c = m != kAucunModeleConjugaison ? kCategPersoVerbe : kCategPersoNom;
      }
    }
  }
  _MetsCateg(c);
  // Cleared before the verb part so that MetsModeleConjugaison finds no former model and judges
  // the infinitive by its ending alone.
  traits_.clear();
  if (EstVerbe()) {
    // The guesser put the infinitive in baseGeneration_, so an entry typed as an inflected form is
    // stored under its infinitive.
    if (infere && !baseGeneration_.EstVide()) forme_ = baseGeneration_;
    kdt::ChaineN infinitif = forme_;
    if (!EstModele(m)) {
      kdt::ChaineN trouve;
      // Without a usable model the guesser is tried again, then the ending decides: re, then ir,
      // then the model of aimer. In that last case er is added when missing, so an unrecognised
      // zap becomes zaper.
      m = TrouveInfinitifEtModele(forme_, trouve, false, false);
      if (EstModele(m)) {
        infinitif = trouve;
      } else if (forme_.TerminePar(kdt::ChaineN("re"))) {
        m = 2;  // rendre
      } else if (forme_.TerminePar(kdt::ChaineN("ir"))) {
        m = 1;  // finir, the regular -ir verbs
      } else {
        m = kModeleConjugaisonAimer;
        if (!forme_.EstVide() && !forme_.TerminePar(kdt::ChaineN("er"))) infinitif = forme_ + kdt::ChaineN("er");
      }
    }
    forme_ = infinitif;
    MetsModeleConjugaison(m);
  } else {
    InitChoixDefaut();
  }
  GenereFormesFlechies(g, n, false, genreEntre, nombreEntre);
}

void InfoFormeCanoniqueDicoPersoFR::InitAvecForme(const kdt::ChaineN& forme) {
  InfoFormeCanoniqueDicoPerso::InitAvecForme(forme);
  InfereEtGenere(0, 50, 3, 3, 3, 3);
}

void InfoFormeCanoniqueDicoPersoFR::InitAvecInfoMot(const InfoMot* mot, kdt::ChaineN texte, std::uint32_t categorie,
                                                    VerbuleAbs* verbule) {
  // A null record and one of another language both give null here and are handled as bare text,
  // with the category inferred.
  const auto* w = dynamic_cast<const InfoMotFR*>(mot);
  if (!w) {
    InitAvecForme(texte);
  } else {
    const std::uint64_t drapeaux = w->DonneDrapeaux();
    if (((drapeaux >> 9) & 1) && !texte.EstVide() && (texte[0] == u'-' || texte[0] == u'\u2011')) texte.EnleveDebut(1);
    // The verb kind (our framework numbers coarse categories its own way).
    if (w->DonneCategGrossiere() == kCategGrossiereVerbe) {
      std::array<FlexionDevinee, 50> candidats;
      std::int32_t nb = 0;
      // Without any verb reading the text is treated as an unknown word. The definition title is
      // set here because the return skips the common last line.
      if (!TrouveInfinitifPremierGroupe(texte, candidats, nb, false, false)) {
        InitAvecForme(texte);
        if (verbule) MetsTitreDefinition(verbule->DonneTitreDefinition(texte));
        return;
      }
      // The record's model field holds the lexeme's verb numbers, not a
      // model: the first reading that names a model gives both the model
      // and the infinitive (its stem and the model's infinitive ending).
      int modele = kAucunModeleConjugaison;
      for (std::int32_t i = 0; i < nb && modele == kAucunModeleConjugaison; ++i) {
        const FlexionDevinee& f = candidats[static_cast<std::size_t>(i)];
        const int m = DonneNoModelePourCode(f.modele);
        if (m < 0) continue;
        kdt::ChaineN infinitif = DonneInfinitif(texte, f);
        // The infinitive ending of the reading is cut before that of the model is added. An index
        // outside the table cuts nothing.
        const auto groupe = f.terminaison.groupe;
        if (groupe >= 0 && static_cast<std::size_t>(groupe) < TerminaisonsInfinitif.size())
          infinitif.EnleveFin(TerminaisonsInfinitif[static_cast<std::size_t>(groupe)].Longueur());
        texte = infinitif.AjouteFin(DonneTerminaisonInfinitifModele(m));
        modele = m;
      }
      MetsForme(texte, true, true);
      MetsVedette(texte, true);
      InfereEtGenere(categorie, modele, 3, 3, 3, 3);
    } else {
      MetsForme(texte, true, true);
      MetsVedette(texte, true);
      // Bit 31 keeps the masculine forms only and bit 32 the feminine ones; bit 31 wins when both
      // are set, and with neither both genders are kept.
      const int g = ((drapeaux >> 31) & 1) ? 1 : ((drapeaux >> 32) & 1) ? 2 : 3;
      // The record's gender and number are not passed as those of the
      // text: the generation reads them as a restriction of the word, which
      // would leave a singular noun without its plural.
      InfereEtGenere(categorie, 50, g, 3, 3, 3);
    }
  }
  if (verbule) MetsTitreDefinition(verbule->DonneTitreDefinition(texte));
}

void InfoFormeCanoniqueDicoPersoFR::InitChoixDefaut() {
  InfoFormeCanoniqueDicoPerso::InitChoixDefaut();
  // Adjectives get no default beyond those of the base class. Verbs do not come here from
  // InfereEtGenere, since their traits follow from the model.
  switch (categ_) {
    case kCategPersoNom:
      AjouteTraitBooleen(501);
      break;
    case kCategPersoInterjection:
      AjouteTraitBooleen(301);
      break;
    case kCategPersoAdverbe:
      AjouteTraitBooleen(201);
      break;
    case kCategPersoLocutionLatine:
      AjouteTraitBooleen(kTraitLocutionAdverbe);
      break;
    case kCategPersoNomPropre:
      AjouteTraitBooleen(kTraitNomDeFamille);
      break;
    case kCategPersoSigle:
      AjouteTraitBooleen(701);
      break;
    case kCategPersoPrefixe:
      AjouteTraitBooleen(kTraitPrefixeTDUFacultatif);
      AjouteTraitBooleen(kTraitPrefixeTDUFacultatifRect);
      break;
    default:
      break;
  }
}

void InfoFormeCanoniqueDicoPersoFR::AjouteTraitsParDefaut() {
  if (categ_ == kCategPersoNomPropre && !PossedeUnTraitDeSesAttributs()) AjouteTraitBooleen(kTraitNomPropreAutre);
  if (categ_ != kCategPersoPrefixe) return;
  // The two groups of prefix traits, one of them for the rectified spelling, are completed
  // separately: a choice made in one does not prevent the default in the other.
  if (!ATrait(kTraitPrefixeSansTDU) && !ATrait(kTraitPrefixeTDU)) AjouteTraitBooleen(kTraitPrefixeTDUFacultatif);
  if (!ATrait(kTraitPrefixeSansTDURect) && !ATrait(kTraitPrefixeTDURect))
    AjouteTraitBooleen(kTraitPrefixeTDUFacultatifRect);
}

bool InfoFormeCanoniqueDicoPersoFR::EstUneConfigLegale(int* alerte) const {
  if (!InfoFormeCanoniqueDicoPerso::EstUneConfigLegale(alerte)) return false;
  // "Prevents elision" on a word that takes none: refused, without an alert.
  if (rdico::ElisionInterditeParDefaut(forme_) && ATrait(kTraitEmpecheElision)) return false;
  auto refuse = [&](int a) {
    if (alerte) *alerte = a;
    return false;
  };
  // Only the five complete patterns are accepted: a list holding types 1, 2 and 3 matches none and
  // is refused.
  if (EstFlechiEnGenreNombre(*this) && !EstMasculinEtFeminin() && !EstMasculinSeulement() && !EstFemininSeulement() &&
      !EstPlurielSeulement() && !EstSingulierSeulement())
    return refuse(kAlerteGenreNombreIncoherent);
  if (EstVerbe()) {
    const std::uint32_t m = NoModeleConjugaison(*this);
    // The range test must come first, since the number is then used to look up the infinitive
    // ending that the form has to carry.
    if (m >= static_cast<std::uint32_t>(kNbModelesConjugaison) ||
        !forme_.TerminePar(DonneTerminaisonInfinitifModele(static_cast<int>(m))))
      return refuse(kAlerteVerbeSansModele);
  }
  if (categ_ == kCategPersoPrefixe && FinitParTrait(forme_)) return refuse(kAlertePrefixeTrait);
  return true;
}

void InfoFormeCanoniqueDicoPersoFR::RepareConfig() {
  InfoFormeCanoniqueDicoPerso::RepareConfig();
  if (rdico::ElisionInterditeParDefaut(forme_) && ATrait(kTraitEmpecheElision))
    RetireValeurDuTrait(kTraitEmpecheElision);
  // Limited to verbs without a model because InfereEtGenere clears all traits.
  if (EstVerbe() && !AModeleConjugaison(*this)) InfereEtGenere(kCategPersoVerbe, 50, 3, 3, 3, 3);
  // Replaces whatever list was there, with both genders and both numbers asked for, so a list
  // limited to one gender is widened.
  GenereFormesFlechies(3, 3, false, 3, 3);
}

void InfoFormeCanoniqueDicoPersoFR::DonneFlexionsExportees(std::vector<FlexionExportee>& liste,
                                                           kdt::ChaineN& groupe) const {
  liste.clear();
  groupe = kdt::ChaineN(u"");
  if (EstFlechiEnGenreNombre(*this)) {
    groupe = kdt::ChaineN("flexions");
    // The four forms are listed even when one is missing, in the order of columns 0 to 3 that
    // ImporteDepuisIntermediaire reads back.
    liste.push_back({kdt::ChaineN("ms"), FormePourTypeFlexion(1)});
    liste.push_back({kdt::ChaineN("mp"), FormePourTypeFlexion(2)});
    liste.push_back({kdt::ChaineN("fs"), FormePourTypeFlexion(3)});
    liste.push_back({kdt::ChaineN("fp"), FormePourTypeFlexion(4)});
  } else if (EstVerbe()) {
    const std::uint32_t m = NoModeleConjugaison(*this);
    // The name written is that of the base model, so a verb with a derived model is exported under
    // its base.
    liste.push_back({kdt::ChaineN("verbe_modele"), m < static_cast<std::uint32_t>(kNbModelesConjugaison)
                                                       ? DonneNomModele(DonneModeleDeBase(static_cast<int>(m)))
                                                       : kNulle});
  }
}

void InfoFormeCanoniqueDicoPersoFR::ImporteDepuisIntermediaire(const ImportIntermediaireDicoPerso& import) {
  const bool xml = import.EstXML();
  auto ajoute = [&](std::uint8_t type, int colonne, const char* cle) {
    AjouteFormeFlechieDeImportation(type, import.FlexionTabulee(colonne), import.FlexionXML(kdt::ChaineN(cle)), xml);
  };
  // Column 0 has two uses: the name of the model for a verb, the masculine singular for the other
  // categories.
  if (EstVerbe())
    MetsModeleParNom(xml ? import.FlexionXML(kdt::ChaineN("verbe_modele")) : import.FlexionTabulee(0));
  else
    ajoute(1, 0, "ms");
  ajoute(2, 1, "mp");
  ajoute(3, 2, "fs");
  ajoute(4, 3, "fp");
  MetsFormeDeReference();
}

bool InfoFormeCanoniqueDicoPersoFR::InitDepuisImportation(const kdt::ChaineN& forme, const kdt::ChaineN& categorie,
                                                          const ImportIntermediaireDicoPerso& colonnes) {
  const std::uint32_t c = NoCategoriePourNom(categorie);
  // Refused before anything is changed, so a bad row leaves the entry as it was.
  if (c == 0 || forme.EstVide()) return false;
  InfoFormeCanoniqueDicoPerso::InitAvecForme(forme);
  if (c == kCategPersoVerbe) {
    InfereEtGenere(c, DonneNoModelePourNom(colonnes.FlexionTabulee(0)), 3, 3, 3, 3);
  } else {
    int g = 0, n = 0;
    for (int i = 0; i < 4; ++i)
      if (!colonnes.FlexionTabulee(i).EstVide()) {
        // The masks are built from the filled columns: 0 and 1 are masculine, 2 and 3 feminine,
        // even ones singular and odd ones plural. With only columns 2 and 3 filled, g is 2 and n
        // is 3.
        g |= i < 2 ? 1 : 2;
        n |= i % 2 ? 2 : 1;
      }
    InfereEtGenere(c, kAucunModeleConjugaison, g ? g : 3, n ? n : 3, 3, 3);
    // With no column filled the generated forms stay. Otherwise they are removed first, so that
    // the imported forms replace them instead of being added to them.
    if (g) {
      ViderFormesFlechiesPourImport();
      ImporteDepuisIntermediaire(colonnes);
    }
  }
  // Has to follow InfereEtGenere, which clears the traits.
  AjouteTraitsParDefaut();
  return true;
}

void InfoFormeCanoniqueDicoPersoFR::ViderFormesFlechiesPourImport() { ViderFormesFlechies(formesFlechies_); }

bool InfoFormeCanoniqueDicoPersoFR::EstNomCategorie(const kdt::ChaineN& nom) { return NoCategoriePourNom(nom) != 0; }

std::uint32_t InfoFormeCanoniqueDicoPersoFR::NoCategoriePourNom(const kdt::ChaineN& nom) {
  for (const NomCategorie& c : kNomsCategoriesDicoPersoFR)
    if (nom == kdt::ChaineN(c.nom)) return c.no;
  return 0;
}

kdt::ChaineN InfoFormeCanoniqueDicoPersoFR::NomCategoriePourNo(std::uint32_t no) {
  for (const NomCategorie& c : kNomsCategoriesDicoPersoFR)
    if (c.no == no) return kdt::ChaineN(c.nom);
  return kNulle;
}

}  // namespace rdico
