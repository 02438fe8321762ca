// Verbs in set forms that may stand alone or as an aside: «dis-moi», «dis
// donc», «disons», «peu importe», «attends-moi», «je trouve», «tu sais».
// Read-only node predicates; any parser's thread.
#include "analyse/contexte_analyse.h"
#include "analyse/coordination_outils.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/predicats_verbes.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"

namespace {

// Every dependant (321 and 322 skipped) has one of the codes; `premier`
// receives the first dependant of the first code.
template <std::size_t N>
bool TousParmi(SArbre* n, const std::uint16_t (&codes)[N], SArbre** premier = nullptr) {
  // A node without dependants passes too, so a caller that needs the first code must also test
  // `premier`. N comes from the array, which keeps count and list in step.
  return n->DependantsTousParmi(false, premier, nullptr, true, static_cast<int>(N), codes);
}

bool EstVousSujet(SArbre* s) { return ArbreEstMotVousPronPers1415OuVsPronPers1416(s); }

// The node's head word ends no later than where the head word of `apres` starts.
bool EstAvant(SArbre* n, SArbre* apres) { return coord::DebutMot(apres) >= coord::FinMot(n); }

}  // namespace

bool SArbre::EstTrouverAvecSujetJe(SArbre* sujet) {
  if (!EstVerbe() || EstCoordination() || !ATrait(3483) || !(DonneTraitsVerbaux() & 1) || !(DonneTempsCompose() & 1))
    return false;
  // «trouver» counts only when set off by commas; the other verbs of trait 3483 need none.
  if (EstMotDuNoeud(this, MotFixeTrouver) && !EstEntreVirgules()) return false;
  if (SArbre* d26 = DonneDependant(26); d26 && !EstAvant(this, d26)) return false;
  static constexpr std::uint16_t kCodes[] = {295, 203, 26};
  SArbre* premier = nullptr;
  if (!TousParmi(this, kCodes, &premier)) return false;
  // The caller's subject takes precedence. Otherwise 295 stands first in kCodes so that `premier`
  // is the subject.
  if (!sujet) sujet = premier;
  return EstMotDuNoeud(sujet, MotFixeJe);
}

// Allows nothing on the verb but the subject 295 and dependants 39; EstSavoirVerbal sets no such
// limit and refuses compound forms instead.
bool SArbre::EstSaisOuSavezAvecSujet() {
  if (!EstVerbe() || !EstMotDuNoeud(this, MotFixeSavoir)) return false;
  static constexpr std::uint16_t kCodes[] = {295, 39};
  SArbre* sujet = nullptr;
  if (!TousParmi(this, kCodes, &sujet) || !sujet) return false;
  if (!EstMotDuNoeud(sujet, MotFixeTu) && !EstVousSujet(sujet)) return false;
  // Equality, not a bit test: a tense mask of 1 | 2 = 3 is refused here, while the & of
  // EstTrouverAvecSujetJe would accept it.
  return EstAvant(sujet, this) && DonneTempsCompose() == 1 && DonneTraitsVerbaux() == 1;
}

bool SArbre::EstSavoirVerbal() {
  if (!EstVerbe() || !EstMotDuNoeud(this, MotFixeSavoir) || EstFormeComposee()) return false;
  SArbre* sujet = DonneDependant(295);
  if (!sujet || (!EstMotDuNoeud(sujet, MotFixeTu) && !EstVousSujet(sujet))) return false;
  return EstAvant(sujet, this) && DonneTempsCompose() == 1 && DonneTraitsVerbaux() == 1;
}

bool ArbreEstSavoirAvecPronomSujet(ContexteAnalyse*, SArbre* n) {
  if (!EstMotDuNoeud(n, MotFixeSavoir) || n->DonneTraitsVerbaux() != 1) return false;
  SArbre* s = n->DonneDependant(295);
  if (!ACategorieDeMot(s, 113)) return false;
  static constexpr std::uint16_t kGauche[] = {203, 295, 81, 322};
  SArbre* l = nullptr;
  if (!n->DependantsGaucheTousParmi(false, &l, nullptr, false, 4, kGauche)) return false;
  static constexpr std::uint16_t kDroite[] = {26};
  SArbre* r = nullptr;
  if (!n->DependantsDroiteTousParmi(false, &r, nullptr, true, 1, kDroite)) return false;
  // A left 203 is accepted only together with a right 26; without a 203 the 26 is optional.
  if (l && !r) return false;
  static constexpr std::uint16_t kSujet[] = {295};
  // With a dependant besides 295, any subject of category 113 will do. A bare subject and verb
  // must also be a simple form of tense exactly 1 with «je», «tu» or «vous».
  if (!TousParmi(n, kSujet)) return true;
  if (n->EstFormeComposee() || n->DonneTempsCompose() != 1) return false;
  return EstMotDuNoeud(s, MotFixeJe) || EstMotDuNoeud(s, MotFixeTu) || EstVousSujet(s);
}

bool SArbre::EstDisonsOuMettons(bool option) {
  const bool dire = EstMotDuNoeud(this, MotFixeDire);
  const bool mettre = EstMotDuNoeud(this, MotFixeMettre);
  if (!dire && !mettre && !(option && EstMotDuNoeud(this, MotFixeEsperer))) return false;
  if (!(DonnePersonne() & 1) || !(DonneNombreLex() & 2) || !(DonneTraitsVerbaux() & 8)) return false;
  static constexpr std::uint16_t k262[] = {262};
  if (TousParmi(this, k262)) return true;
  SArbre* objet = DonneDependantDroite(81);
  static constexpr std::uint16_t k81[] = {81};
  // Second chance for a form with an object: it must stand on the right, and 81 must be the only
  // relation present. «mettre» is kept out of it.
  return objet && objet->mot && objet->MotDrapeauAccord4() && TousParmi(this, k81) && !mettre;
}

bool ArbreEstDireDeuxiemePersonneAutonome(ContexteAnalyse* c, SArbre* n) {
  if (!EstMotDuNoeud(n, MotFixeDire) || !(n->DonnePersonne() & 2)) return false;
  static constexpr std::uint16_t kSeul[] = {262, 104, 75, 148};
  // With a 262 the test for an independent statement is not asked; without one it decides.
  if (TousParmi(n, kSeul) && (n->DonneDependant(262) || n->EstEnonceIndependant(c))) return true;
  SArbre* d = n->DonneDependantDroite(64);
  // 57 is looked at only when there is no right 64, so a 64 other than «donc» ends in a refusal.
  if (!d) d = n->DonneDependantDroite(57);
  if (!EstMotDuNoeud(d, MotFixeDoncAdv)) return false;
  static constexpr std::uint16_t kDonc[] = {57, 64, 104, 75, 148};
  return TousParmi(n, kDonc) && n->EstEnonceIndependantVariante(c);
}

bool ArbreEstDisMoi(ContexteAnalyse* c, SArbre* n) {
  if (!EstMotDuNoeud(n, MotFixeDire) || !(n->DonneTraitsVerbaux() & 8) || !(n->DonnePersonne() & 2)) return false;
  // 84 stands first so that `pronom` receives it; the other codes are merely tolerated, and
  // without an 84 the form is refused.
  static constexpr std::uint16_t kCodes[] = {84, 104, 75, 148};
  SArbre* pronom = nullptr;
  if (!TousParmi(n, kCodes, &pronom) || !pronom) return false;
  if (pronom->DonneCategorie() != 108 || !(pronom->DonnePersonne() & 1)) return false;
  return n->EstEnonceIndependantVariante(c);
}

// Each flag switches off one of the two expressions: (true, false) leaves only «peu importe», and
// with both set the answer is false.
bool SArbre::EstPeuImporteOuQueImporte(bool sansQue, bool sansPeu) {
  if (!EstVerbe() || !EstMotDuNoeud(this, MotFixeImporter)) return false;
  SArbre* d57 = DonneDependantGauche(57);
  if (!d57) return false;
  if (!sansPeu && EstMotDuNoeud(d57, MotFixePeuAdv)) return true;
  return !sansQue && EstMotDuNoeud(d57, MotFixeQueAdvExclam);
}

bool SArbre::EstAttendsMoi() {
  if (!EstMotDuNoeud(this, MotFixeAttendre) || !(DonneTraitsVerbaux() & 8) || !(DonnePersonne() & 2)) return false;
  static constexpr std::uint16_t kCodes[] = {81};
  SArbre* objet = nullptr;
  if (!TousParmi(this, kCodes, &objet)) return false;
  if (!objet) return true;
  // The object must begin at or after the end of the verb's word, so a pronoun placed before the
  // verb is refused. The bare imperative has already passed above.
  return objet->DonneDebut() >= coord::FinMot(this) && objet->DonneCategorie() == 108 && objet->DonnePersonne() == 1 &&
         objet->MotADrapeauMorpho4(false);
}

bool SArbre::EstEtreAvecComplement62() {
  return EstVerbe() && EstMotDuNoeud(this, MotFixeEtreV) && DonneDependantGauche(62) != nullptr;
}

// Looser than ArbreEstDisMoi about the surroundings: other dependants are not examined and no
// independent statement is required. The pronoun's person must be exactly 1, though, where
// ArbreEstDisMoi only tests the bit.
bool SArbre::EstMotDireEtTraitsVerbauxBit8EtPersonneBit2EtAutres() {
  if (!mot || !mot->EstMotFixe(1643) || !(DonneTraitsVerbaux() & 8) || !(DonnePersonne() & 2)) return false;
  SArbre* objet = DonneDependantDroite(84);
  return objet && objet->mot && objet->mot->EstCategorie108Ou146A150() && objet->DonnePersonne() == 1;
}
