/*
 * Builds the grammatical label of a form, such as a category name followed by gender and number,
 * in short or long wording. DonneChaineDescription does the work: it settles the category label,
 * replaces it for trade names and locutions, then adds gender and number from the inflections and
 * the word's GenreNombre bits. The other description methods call it with fixed options, and the
 * locution suffixes come from a table that is also open to callers outside the class.
 */
#include "dico/formes/description_categorie.h"

#include "constantes/libelles_categories.h"
#include "dico/formes/info_forme_dico_francais.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "reglages/services_reglages.h"
#include "verbule/contexte_perso.h"

namespace {
// The suffixes begin with a space because they are appended directly to the label of category 677.
struct SuffixeLocution {
  std::initializer_list<std::uint16_t> categories;
  const char16_t* longue;
  const char16_t* courte;
};
// No category stands in two rows, so the order of the rows does not affect the search. A number
// added twice would take the first row.
const SuffixeLocution kSuffixesLocution[] = {
    {{1}, u" interjective", u" interj."},
    {{4, 7, 8, 12, 13, 14, 15, 43}, u" prépositionnelle", u" prép."},
    {{10, 16, 17, 171, 174}, u" conjonctive de subordination", u" conj."},
    {{152, 153, 154, 155, 164, 166, 172, 175}, u" conjonctive", u" conj."},
    {{163, 167, 168}, u" conjonctive de coordination", u" conj. de coord."},
    {{18, 19, 29, 30, 33, 35}, u" adverbiale", u" adv."},
    {{21}, u" adverbiale négative", u" adv. nég."},
    {{32}, u" adverbiale", u" adv. restr."},
    {{36}, u" adverbiale comparative", u" adv. compar."},
    {{37}, u" adverbiale corrélative", u" adv. corrél."},
    {{41}, u" adverbiale interrogative", u" adv. interr."},
    {{45, 732}, u" nominale", u" n."},
    {{51}, u" adjectivale", u" adj."},
    {{53, 54, 55, 56, 57, 58, 59}, u" déterminative", u" dét."},
    {{71}, u" numérale cardinale", u" num. card."},
    {{75}, u" numérale ordinale", u" num. ord."},
    {{109, 113, 116, 117, 124, 125, 132}, u" pronominale", u" pron."},
    {{114, 127, 144}, u" pronominale interrogative", u" pron. interr."},
    {{121}, u" pronominale démonstrative", u" pron. dém."},
    {{129}, u" pronominale indéfinie", u" pron. ind."},
    {{151}, u" verbale", u" verb."},
};

constexpr std::uint16_t kCategNom = 45, kCategNomPropre = 68, kCategLocution = 677, kCategParticipe = 205,
                        kCategVerbe = 151;

bool EstInfoMotBit5SansBit17(const rdico::InfoFormeDicoFrancais& f) {
  return (f.InfoMot->Info & 0x20) && !f.InfoMot->EstInfoBit17();
}

// Which of the inflection classes the records hold.
struct ClassesFlexions {
  bool masculin = false, feminin = false, pluriel = false, singulier = false;
};
ClassesFlexions ClassesDe(const rdico::InfoFormeDicoFrancais& f) {
  ClassesFlexions c;
  for (const rdico::typFlexionRegion& r : f.NosFlexions) {
    // The value 255 ends the scan; records after it do not count.
    if (r.NoFlexion == 255) break;
    // Each number from 17 to 20 sets one gender and one number: 17 is masculine singular, 18
    // masculine plural, 19 feminine singular, 20 feminine plural. A form with 17 and 20 therefore
    // sets all four flags, and the caller finds neither a single gender nor a single number.
    c.masculin |= r.NoFlexion == 17 || r.NoFlexion == 18;
    c.feminin |= r.NoFlexion == 19 || r.NoFlexion == 20;
    c.pluriel |= r.NoFlexion == 18 || r.NoFlexion == 20;
    c.singulier |= r.NoFlexion == 17 || r.NoFlexion == 19;
  }
  return c;
}

// The user accepts or imposes the rectified spelling.
bool AccepteGraphieRectifiee(const ContextePerso* contexte) {
  const auto* reglages = ReglagesFRDe(contexte);
  // Without settings the rectified spelling counts as not accepted, so plurals are described as
  // usual.
  if (!reglages) return false;
  const std::int32_t choix = reglages->Entier(reglages_fr::pos::kRectificationChoixRectificationOrthographe);
  return choix == 1 || choix == 2;
}

// Attribute 2678 holds the single code 526.
bool APlurielRectifieSeulement(rdico::InfoFormeDicoFrancais& f) {
  ValeurTrait v;
  if (!f.TrouveAttribut(2678, &v) || v.Genre() != ValeurTrait::kListe || v.Entrees().size() != 1) return false;
  const ValeurTrait::Entree& e = v.Entrees().front();
  return e.typeCle == ValeurTrait::Entree::kCode && e.code1 == 526;
}
}  // namespace

kdt::ChaineN DonneLibelleCategorieLocution(std::uint16_t categorie, bool formeLongue) {
  for (const SuffixeLocution& s : kSuffixesLocution)
    for (std::uint16_t c : s.categories)
      if (c == categorie) return kdt::ChaineN(formeLongue ? s.longue : s.courte);
  // The empty result tells DonneChaineDescription that the category has no suffix of its own.
  return kdt::ChaineN();
}

namespace rdico {

const kdt::ChaineN& InfoFormeDicoFrancais::DonneChaineDescription(kdt::ChaineN& sortie, const ContextePerso* contexte,
                                                                  std::uint16_t b, bool avecGenre, bool avecNombre,
                                                                  int L, bool participeCommeVerbe, bool avecFlexions) {
  // L has three effects: 0 gives abbreviations, 2 gives full words throughout, and another value
  // gives the full fixed labels but still the abbreviated gender and number.
  const bool complet = L != 0;
  // These three answers return at once, without gender or number, and the first that applies wins.
  if (TrouveAttribut(1280, nullptr)) return sortie = kdt::ChaineN(complet ? "introducteur" : "introd.");
  if (TrouveAttribut(1440, nullptr)) return sortie = LibelleCategorie(53, L);
  if (EstMotFixe(462)) return sortie = kdt::ChaineN(complet ? "conjonction de coordination" : "conj.");

  // `c` is the category whose label is shown and with which gender and number agree; `b` stays the
  // category asked for and serves the tests below.
  std::uint16_t c = participeCommeVerbe && b == kCategParticipe ? kCategVerbe : b;
  kdt::ChaineN libelle = LibelleCategorie(c, L);
  // From here on a later replacement overrides an earlier one: "chiffre" replaces the trade name,
  // and a locution label can replace both.
  if (EstInfoMotBit5SansBit17(*this)) libelle = kdt::ChaineN(complet ? "nom commercial" : "n. comm.");
  if (b == 684) libelle = kdt::ChaineN("chiffre");
  if (EstLocution()) {
    const kdt::ChaineN& loc = LibelleCategorie(kCategLocution, L);
    kdt::ChaineN t = DonneLibelleCategorieLocution(b, L == 2);
    if (!t.EstVide()) {
      libelle = loc + t;
      c = kCategLocution;
    } else if (!libelle.CommencePar(loc) && b != 678 && b != kCategNomPropre) {
      libelle = loc;
      c = kCategLocution;
    }
  }

  kdt::ChaineN genre(""), nombre("");
  if (EstCategorieNominale(c)) {
    // Chooses the ending in the long wording: "masculin" after a masculine category name,
    // "masculine" after another.
    const bool masc = EstCategorieAuNomMasculin(c);
    const bool mots = L == 2;
    // Without avecFlexions all four flags are false, so the bits of GenreNombre alone decide: 0x1
    // feminine, 0x2 masculine, 0x4 plural, 0x8 singular.
    const ClassesFlexions cl = avecFlexions ? ClassesDe(*this) : ClassesFlexions{};
    const std::uint8_t gn = InfoMot->GenreNombre;
    if (avecGenre) {
      // Masculine is tested first and wins when both gender bits are set. A form inflected in both
      // genders with neither bit set falls through to the last branch.
      if ((cl.masculin && !cl.feminin) || (gn & 0x2)) {
        genre = kdt::ChaineN(!mots ? u" m." : masc ? u" masculin" : u" masculine");
      } else if ((cl.feminin && !cl.masculin) || (gn & 0x1)) {
        genre = kdt::ChaineN(!mots ? u" f." : masc ? u" féminin" : u" féminine");
      } else {
        bool deuxGenres = false;
        if (c == kCategNom) {
          // A common noun qualifies unless it has descriptor 1645; a proper noun needs 1783 and
          // none of the four excluded classes.
          deuxGenres = !TrouveDescripteur(0, 1645, nullptr, false);
        } else if (c == kCategNomPropre) {
          deuxGenres = TrouveDescripteur(0, 1783, nullptr, false);
          for (std::uint16_t exclu : {1692, 1532, 1726, 1524})
            if (deuxGenres && TrouveDescripteur(0, exclu, nullptr, false)) deuxGenres = false;
        }
        // Computed again from the records, because `cl` is blank when the caller passed
        // avecFlexions as false.
        const ClassesFlexions toutes = ClassesDe(*this);
        if (deuxGenres && toutes.masculin && toutes.feminin)
          genre = kdt::ChaineN(!mots ? u" m. f." : masc ? u" masculin et féminin" : u" masculine et féminine");
      }
    }
    if (avecNombre) {
      bool pluriel = (cl.pluriel && !cl.singulier) || (gn & 0x4);
      // A plural that attribute 2678 ties to code 526 is not mentioned to a user who accepts the
      // rectified spelling; the singular test below still gets its turn.
      if (pluriel && AccepteGraphieRectifiee(contexte) && APlurielRectifieSeulement(*this)) pluriel = false;
      if (pluriel)
        nombre = kdt::ChaineN(!mots ? u" pl." : masc ? u" pluriel" : u" plurielle");
      else if ((cl.singulier && !cl.pluriel) || (gn & 0x8))
        nombre = kdt::ChaineN(!mots ? u" s." : masc ? u" singulier" : u" singulière");
    }
  }
  // Gender comes before number. With L at 0, no inflections used and GenreNombre 0xA, a trade name
  // of nominal category that is no locution gives "n. comm. m. s.".
  sortie = libelle + genre + nombre;
  return sortie;
}

// Level 0 gives the abbreviations; a participle (205) is labelled as a verb, as in the two methods
// below.
const kdt::ChaineN& InfoFormeDicoFrancais::DonneDescriptionCourte(kdt::ChaineN& sortie, const ContextePerso* contexte,
                                                                  bool avecFlexions) {
  return DonneChaineDescription(sortie, contexte, InfoMot->NoCateg, true, true, 0, true, avecFlexions);
}

const kdt::ChaineN& InfoFormeDicoFrancais::DonneDescriptionComplete(kdt::ChaineN& sortie, const ContextePerso* contexte,
                                                                    bool avecFlexions) {
  return DonneChaineDescription(sortie, contexte, InfoMot->NoCateg, true, true, 2, true, avecFlexions);
}

// With gender and number switched off, the inflections would have no effect, hence the last false.
const kdt::ChaineN& InfoFormeDicoFrancais::DonneCategorieCourte(kdt::ChaineN& sortie, const ContextePerso* contexte) {
  return DonneChaineDescription(sortie, contexte, InfoMot->NoCateg, false, false, 0, true, false);
}

}  // namespace rdico
