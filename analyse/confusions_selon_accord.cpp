// The agreement-feature filter of the confusion relations, by relation code.
#include "analyse/confusions_selon_accord.h"

#include "analyse/controles.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"
#include "reglages/services_reglages.h"

// The constants below are positions in this table, so the order of the names must not change
// without them.
const char* const NomsTraitsAccord[6] = {"féminin",  "masculin",           "singulier",
                                         "pluriel", "masculin singulier", "masculin pluriel"};

namespace {

constexpr int kFeminin = 0, kSingulier = 2, kPluriel = 3, kMasculinPluriel = 5;

// A noun whose determiner lacks the gender bit.
bool EstNomDeterminantSansGenre(SArbre* n, std::uint8_t bit) {
  // False also when there is no noun or no determiner; the callers negate it, so only a determiner
  // that contradicts the gender blocks the confusion.
  if (!n->mot || !n->mot->EstCategorie(45)) return false;
  SArbre* d = n->DonneDependantGauche(122);
  return d && !(d->DonneGenreLex() & bit);
}

// Relation 3164: a reading whose inflection flag word has bit 28 without bit
// 29, under the traditional spelling. Our readings carry no such flag word,
// so it never holds.
bool AdmetGraphieTraditionnelle(SArbre*) { return false; }

}  // namespace

bool SArbre::ConfusionAdmiseSelonAccord(std::uint16_t code, bool* restreint, const char** nomTrait, bool modeMessage) {
  SArbre* n = this;
  // This refusal comes before the outputs are touched, so `restreint` and `nomTrait` keep the
  // caller's values.
  if ((code == 3160 || code == 3162) && n->mot && EstRegionQuebecCanada(n->mot->DonneContextePerso())) return false;
  *restreint = false;
  const std::uint8_t genre = n->DonneGenreLex(), nombre = n->DonneNombreLex();
  const auto restreintA = [&](int nom) {
    *restreint = true;
    // With -1 the restriction is flagged but the name keeps its earlier value. The flag says
    // nothing of the answer, which may still be false.
    if (nom >= 0) *nomTrait = NomsTraitsAccord[nom];
  };
  switch (code) {
    case 73: case 92: case 103:
      restreintA(-1);
      return modeMessage || n->DonneCategorie() == 208 || n->ATraitSyntaxique(1);
    case 74: case 76: case 80:
      return true;
    case 75: case 78: case 82: case 95:
      if (modeMessage) {
        restreintA(kFeminin);
        return true;
      }
      // A word that varies in gender is judged by its own form, 3 passing as well as 2. An
      // invariable one is judged by its determiner, and no restriction is reported.
      if (n->VarieEnGenre()) {
        restreintA(kFeminin);
        return genre & 2;
      }
      return !EstNomDeterminantSansGenre(n, 2);
    case 83: case 86: case 104: case 3806:
      if (modeMessage) return true;
      if (n->VarieEnGenre()) return genre & 1;
      return !EstNomDeterminantSansGenre(n, 1);
    case 84: case 96:
      // For these two words a number of exactly 2 refuses outright, even in message mode, and
      // before any restriction is set.
      if (n->mot && (n->mot->EstMotFixe(501) || n->mot->EstMotFixe(487)) && DonneNombreMotVariable(n) == 2) return false;
      restreintA(kPluriel);
      return modeMessage || (nombre & 2);
    case 87:
      restreintA(-1);
      return modeMessage || (n->DonneCategorie() == 151 && n->DonneTraitsVerbaux() == 32);
    case 91:
      restreintA(kMasculinPluriel);
      // Ambiguous values pass: gender 3 with number 2 has both bits.
      return modeMessage || ((genre & 1) && (nombre & 2));
    case 93: case 3162: case 3165:
      if (modeMessage) {
        restreintA(kSingulier);
        return true;
      }
      // A form that is both singular and plural needs a strictly singular determiner to settle it;
      // without one the confusion is refused.
      if (nombre == 3) {
        SArbre* d = n->DonneDependant(122);
        return d && d->DonneNombreLex() == 1;
      }
      return nombre & 1;
    case 77: case 81: case 85: case 94: case 97: case 3160: case 3161: {
      const std::uint16_t t = code == 77 ? 3179 : (code == 94 || code == 97) ? 288 : 284;
      // A word without the trait is admitted freely. One that has it must carry it for its present
      // inflection, as the last test checks.
      if (!n->ATrait(t)) return true;
      if (modeMessage) {
        restreintA(-1);
        return true;
      }
      // Mode 16 goes through the same final test but is not reported as restricted.
      if (n->DonneTraitsVerbaux() != 16) *restreint = true;
      return n->mot && n->mot->ATraitPourSaFlexion(t);
    }
    case 3163:
      restreintA(kPluriel);
      if (modeMessage) return true;
      return nombre == 2 && AdmetGraphieTraditionnelle(n);
    case 3164:
      return AdmetGraphieTraditionnelle(n);
    default:
      return false;
  }
}
