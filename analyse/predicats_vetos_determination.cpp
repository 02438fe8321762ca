// The node predicates the attachment vetoes ask: the sufficient determination
// of a noun without a determiner and a few tests of a node's word.

#include <cstdint>
#include <initializer_list>

#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_determinants_quantifieurs.h"
#include "analyse/predicats_determinants_quantites.h"
#include "analyse/predicats_verbes.h"
#include "analyse/predicats_veto_dependant.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"
#include "constantes/table_mots_fixes.h"

namespace {

// A null node or a node without a word answers false, so the result of a dependant search can be
// passed straight in.
bool MotCateg(const SArbre* n, typCateg c) { return n && n->mot && n->mot->EstCategorie(c, false); }
bool MotFixe(const SArbre* n, NoMotFixe f) { return n && n->mot && n->mot->EstMotFixe(f); }

}  // namespace

// Steps 1 to 6 can only accept: a failed one falls through to the next. b must exist, since it is
// read at once, while a may be null and then only closes step 5.
bool ArbreEstDeterminationSuffisante(SArbre* a, SArbre* b, std::uint16_t r, bool option) {
  // 1
  if (r == 0 && b->nbLiens == 0 && !b->AAutreLectureMemeEtendue([](Mot*, void*) { return true; }, nullptr)) return true;
  if (b->DonneCategorie() == 267 && b->DependantsTousParmiCodes(false, {222, 221})) return true;
  // 2
  if (SArbre* d = b->DonneDependantGauche(122)) {
    const bool d1066 = d->ATrait(1066);
    const std::uint8_t nombre = d->DonneNombreLex();
    // Each trait of b adds a demand on the determiner, and an absent trait asks nothing. With 2016
    // alone, a determiner with 1066 and number 1 passes and number 2 fails. With 2016 and 3528
    // together none passes, the number being unable to equal both 1 and 2.
    if ((!b->ATrait(2016) || (d1066 && nombre == 1)) && (!b->ATrait(3528) || (d1066 && nombre == 2)) &&
        (!b->ATrait(3964) || d1066))
      return true;
  }
  // 3, 4
  if (b->DonneDependantGauche(199)) return true;
  if (MotFixe(b, MotFixePaquesN1160) && MotFixe(b->DonneDependantGauche(151), MotFixeJoyeux)) return true;
  // 5: right after a noun or a proper noun
  if (a && a->mot && b->mot && a->mot->DonneFin() == b->mot->DonneDebut() && (MotCateg(a, 45) || MotCateg(a, 68))) {
    // Either a is a numeric expression or b has one of the listed traits; the loop stops at the
    // first one found.
    bool trait = ArbreEstExpressionNumerique(a, false);
    for (std::int32_t t : {1132, 1133, 1134, 1135, 1136, 1137, 1138, 1139, 1140, 1141, 1150, 1151, 1152, 3773}) {
      if (trait) break;
      trait = b->ATrait(t);
    }
    if (trait) {
      if (r == 40 && a->EstLienFigeVers(b) && MotCateg(b, 45)) return true;
      if (r == 209 && MotCateg(b, 68)) return true;
    }
  }
  // 6-8
  if (r == 290 && b->DependantsTousParmiCodes(false, {288, 150})) return true;
  // From here only this fixed word can still be accepted, by one of its links or by the caller's
  // option.
  if (!MotFixe(b, MotFixeEspaceN919)) return false;
  return b->AUnLienFige() || b->AUnLienIndicateur40() || option;
}

bool ArbreEstDeterminantTrait1064Singulier(SArbre* n) {
  return n->DonneCategorie() == 53 && n->ATrait(1064) && n->DonneNombreLex() == 1;
}

bool ArbreEstMotFaireVOuRefaire(SArbre* n) { return MotFixe(n, MotFixeFaireV) || MotFixe(n, MotFixeRefaire); }

bool ArbreEstCategNom45EtTrait1197(SArbre* n) { return MotCateg(n, 45) && n->ATrait(1197); }

bool ArbreEstCategNom45EtTrait1114Ou1117Ou1118(SArbre* n) {
  // MotCateg comes first because it also covers a null n, which the trait tests would dereference.
  return MotCateg(n, 45) && (n->ATrait(1114) || n->ATrait(1117) || n->ATrait(1118));
}

bool ArbreATrait1066EtNombre(SArbre* n, std::uint8_t nombre) {
  return n && n->ATrait(1066) && n->DonneNombreLex() == nombre;
}

bool ArbreEstMotFaconOuManiere(SArbre* n) { return MotFixe(n, MotFixeFacon) || MotFixe(n, MotFixeManiere); }

// The word and mode tests come first, then the limits on the dependants, and the subject's
// category is read last, once a 295 dependant is found.
bool SArbre::EstEtreAvecSujet() {
  static constexpr std::uint16_t kSujet[] = {295, 103};
  // Bit 2 may stand among other modes: 10 (8 and 2) passes, 8 alone does not.
  if (!MotFixe(this, MotFixeEtreV) || !(DonneTraitsVerbaux() & 2)) return false;
  if (!DependantsTousParmi(false, nullptr, nullptr, false, 2, kSujet)) return false;
  SArbre* sujet = DonneDependant(295);
  return sujet && sujet->DonneCategorie() == 122;
}
