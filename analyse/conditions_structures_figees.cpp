// The combination kinds and conditions of the fixed structures (see
// conditions_structures_figees.h).
#include "analyse/conditions_structures_figees.h"
#include "analyse/questions_mot_tete.h"

#include <algorithm>
#include <initializer_list>

#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/traits_lexicaux.h"
#include "mots/mot.h"

namespace {

// A gender value (1 masculine, 2 feminine, 3 either) has the gender l.
bool AGenre(std::uint8_t genre, std::uint8_t l) { return genre & l; }

// The structure imposes gender l on the word: trait 38, and 39 for the masculine.
void ImposeGenreFige(Mot* m, std::uint8_t l) {
  if (!m) return;
  m->MetsTraitsLexicaux(MasqueTrait(38), true);
  // Trait 39 is written in both cases, with false for the feminine, so that a masculine mark set
  // earlier does not remain.
  m->MetsTraitsLexicaux(MasqueTrait(39), l == 1);
}

bool MotDeCategorie(SArbre* n, std::uint16_t c) { return n->mot && n->mot->EstCategorie(c); }

}  // namespace

bool EstPaireCategoriesFigee(std::uint16_t fille, std::uint16_t tete) {
  auto parmi = [tete](std::initializer_list<std::uint16_t> l) {
    for (std::uint16_t c : l)
      if (c == tete) return true;
    return false;
  };
  // The relation is not symmetric: daughter 45 with head 423 passes, while 423 as a daughter falls
  // to the default and is refused.
  switch (fille) {
    case 1:
      return tete == 390;
    case 45:
      return parmi({45, 51, 68, 75, 208, 389, 390, 404, 406, 419, 423, 436});
    case 51:
      return parmi({389, 390, 404, 406, 419, 436});
    case 68:
      return parmi({51, 208, 390, 404, 406});
    case 75:
      return parmi({404, 436});
    default:
      return false;
  }
}

// The node is the head of the combination (the one the daughter attaches to).
void SArbre::DonneSortesCombinaison(bool option, std::vector<int>& sortes) {
  // Emptied first, so a category outside the list leaves no kind at all rather than that of an
  // earlier call.
  sortes.clear();
  const bool nomPropre = MotDeCategorie(this, 68);
  const bool determine = EstDetermine();
  int sorte = 0;
  switch (DonneCategorie()) {
    case 45:
    case 68:
      sorte = kSorteFigeeNom;
      break;
    case 51:
    case 75:
    case 208:
      sorte = option ? kSorteFigeeAdjectifApres : kSorteFigeeAdjectifAvant;
      break;
    case 389:
      // Categories 389 and 390 have opposite defaults, 268 and 264, and a word of category 68
      // swaps them: 389 when determined, 390 when not. 404 and 406 do the same with 269 and 267.
      sorte = nomPropre && determine ? 264 : 268;
      break;
    case 390:
      sorte = nomPropre && !determine ? 268 : 264;
      break;
    case 404:
      sorte = nomPropre && determine ? 267 : 269;
      break;
    case 406:
      sorte = nomPropre && !determine ? 269 : 267;
      break;
    case 419:
      sorte = 257;
      break;
    case 423:
      sorte = 258;
      break;
    case 436:
      // Here the determiner alone decides, whatever the word's category.
      sorte = determine ? 263 : 262;
      break;
    default:
      return;
  }
  sortes.push_back(sorte);
}

// The node is the daughter (its word holds the structure); `tete` the head.
bool SArbre::VerifieSorteCombinaison(SArbre* tete, const std::vector<int>& sortes) {
  // Only the first kind is read. An empty list gives 0, which skips the three special kinds and
  // goes to the general tests at the end.
  const int sorte = sortes.empty() ? 0 : sortes.front();
  if (sorte == kSorteFigeeAdjectifApres) {
    if (tete->ATrait(996)) return FinitAvecSonMot(false) && tete->EstSansDependantPropre(false);
    // This can only refuse; a daughter that passes it still has to meet the general tests below.
    if (EstHeureAvecImportant(this, tete)) return false;
  } else if (sorte == kSorteFigeeAdjectifAvant) {
    // Nothing may stand between the two: the head ends with its own word and the daughter starts
    // with hers.
    return DebuteAvecSonMot(false) && tete->FinitAvecSonMot(false);
  } else if (sorte == kSorteFigeeNom) {
    // A bare head of category 68 allows the daughter right dependants 150 and 92. If that fails,
    // the stricter rule still applies: only 40 on her right, and again a bare head.
    if (tete->DonneCategorie() == 68 && tete->EstSansDependantPropre(false) &&
        DependantsDroiteTousParmiCodes(false, {150, 92}) && FinitAvecSonMotOuFige())
      return true;
    return DependantsDroiteTousParmiCodes(false, {40}) && tete->EstSansDependantPropre(false);
  }
  if (!FinitAvecSonMot(false)) {
    const std::uint16_t c = tete->DonneCategorie();
    // A daughter that runs past her word is excused only if the word is of category 45 or 68, the
    // head is neither 419 nor 423, and the extra part is accepted as a fixed ending.
    if (!(MotDeCategorie(this, 45) || MotDeCategorie(this, 68)) || c == 419 || c == 423 || !FinitAvecSonMotOuFige())
      return false;
  }
  return tete->EstMotsSeulementLegers();
}

bool VerifieConditionCombinaison(SArbre* fille, SArbre* tete, std::uint16_t sorte, std::uint16_t code,
                                 const ConditionDependantFige* dependant, std::uint16_t valeur, std::int32_t noMot,
                                 std::uint64_t valeurNumerique) {
  switch (code) {
    case 0:
      return true;
    case kConditionDeterminantPluriel:
    case kConditionDeterminantSingulier: {
      // The number of the determiner matters only for these kinds; kind 264 also needs a strictly
      // feminine head or a word that permits elision. Elsewhere the condition is met without
      // looking.
      const bool applique = sorte == 263 || sorte == 267 ||
                            (sorte == 264 && (tete->DonneGenreLex() == 2 || (tete->mot && tete->mot->PermetElision())));
      if (!applique) return true;
      SArbre* det = tete->DonneDependantGauche(122);
      // Only kind 267 can do without a determiner, whether the condition asks for singular or
      // plural.
      if (!det) return sorte == 267;
      return det->DonneNombreLex() == (code == kConditionDeterminantPluriel ? 2 : 1);
    }
    case kConditionDeterminant:
    case kConditionDeterminantMot:
      return VerifieDeterminantCombinaison(tete, valeur, noMot, valeurNumerique, code == kConditionDeterminantMot);
    case kConditionDependant25: {
      if (!dependant) return true;
      SArbre* d = tete->DonneDependant(25);
      // An absent dependant fails only when the condition makes it compulsory (4347); its place
      // and word are then not examined.
      if (!d) return dependant->genre != 4347;
      // The bounds must coincide: a dependant ending at 7 precedes a head word starting at 7, but
      // not one starting at 8.
      if (dependant->sousGenre == 4352 && (!tete->mot || d->DonneFin() != tete->mot->DonneDebut())) return false;
      if (dependant->sousGenre == 4350 && (!tete->mot || d->DonneDebut() != tete->mot->DonneFin())) return false;
      if (dependant->mots.empty()) return true;
      return d->mot && std::find(dependant->mots.begin(), dependant->mots.end(), d->DonneNoMotTete()) !=
                           dependant->mots.end();
    }
    case kConditionTeteMasculine:
    case kConditionTeteFeminine: {
      const std::uint8_t l = code == kConditionTeteMasculine ? 1 : 2;
      // For the two adjective kinds the head's gender is not tested, yet it is still imposed on
      // the word.
      if (sorte != kSorteFigeeAdjectifApres && sorte != kSorteFigeeAdjectifAvant && !AGenre(tete->DonneGenreLex(), l))
        return false;
      ImposeGenreFige(tete->mot, l);
      return true;
    }
    case kConditionFilleMasculine:
    case kConditionFilleFeminine: {
      const std::uint8_t l = code == kConditionFilleMasculine ? 1 : 2;
      // Unlike the head, the daughter must always admit the gender; a value of 3 admits both and
      // the mark then fixes one.
      if (!AGenre(fille->DonneGenreLex(), l)) return false;
      ImposeGenreFige(fille->mot, l);
      return true;
    }
    default:
      return true;
  }
}

bool VerifieDeterminantCombinaison(SArbre* tete, std::int32_t code, std::int32_t noMot, std::uint64_t valeur,
                                   bool parMot) {
  SArbre* det = tete->DonneDependantGauche(122);
  // Category 406 passes before the code is looked at, so even a condition on a precise word holds
  // without a determiner.
  if (!det) return tete->DonneCategorie() == 406;
  if (parMot)
    return (det->mot && det->DonneNoMotTete() == noMot) ||
           static_cast<std::uint64_t>(DonneValeurNumerale(det)) == valeur;
  switch (code) {
    case 1064:
    case 1066:
      return det->ATrait(code);
    case 1069:
      return det->DonneCategorie() == 254;
    case 1071:
      return MotDeCategorie(det, 63);
    case 1072:
      // Trait 1068 replaces 1072 only for a strict plural. The mark follows the test, so a refused
      // determiner keeps its word unchanged.
      if (!(det->ATrait(1072) || (det->ATrait(1068) && det->DonneNombreLex() == 2))) return false;
      if (det->mot) det->mot->MetsTraitsLexicaux(MasqueTrait(57), true);
      return true;
    case 4133:
      return EstNombreCardinal(det) || ArbreEstDeterminantTrait1064Singulier(det);
    default:
      // An unknown code refuses here, whereas VerifieConditionCombinaison accepts the codes it
      // does not know.
      return false;
  }
}

bool EstAdjectifTrait996OuInfoFlexion1547(SArbre* n) {
  if (!MotDeCategorie(n, 51)) return false;
  // A failure here does not end the search: the same adjective may still pass through its
  // inflection information, with other relations allowed.
  if (n->ATrait(996) && n->DependantsTousParmiCodes(false, {171})) return true;
  return n->AInfoFlexion(1547) && n->DependantsTousParmiCodes(false, {17, 208});
}

void MarqueMotAnOuAnnee(SArbre* n, bool* marque) {
  if (n->mot && (n->mot->EstMotFixe(MotFixeAnnee) || n->mot->EstMotFixe(MotFixeAn))) *marque = true;
}
