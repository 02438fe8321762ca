// Particular verbs in particular forms: the impersonal «il semble», «il
// faut», «il va falloir», «voilà» and the imperatives «voyons», «tiens»
// before a name, «suis» (être or suivre), «d'accord». Read-only node
// predicates; any parser's thread.
#include "analyse/predicats_verbes.h"
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/coordination_outils.h"
#include "analyse/predicats_formes_constructions_verbales.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_noms.h"
#include "analyse/predicats_partages.h"
#include "analyse/preverifications_services.h"
#include "mots/relais_analex.h"
#include "reglages/services_reglages.h"

namespace {

// Every left / right dependant (321 and 322 skipped) has one of the codes.
template <std::size_t N>
bool GaucheParmi(SArbre* n, const std::uint16_t (&codes)[N]) {
  // N is deduced from the array, so the count passed follows the list: a list {84, 295} passes 2.
  // Adding a code to a list needs no other change.
  return n->DependantsGaucheTousParmi(false, nullptr, nullptr, true, static_cast<int>(N), codes);
}
template <std::size_t N>
bool DroiteParmi(SArbre* n, const std::uint16_t (&codes)[N]) {
  return n->DependantsDroiteTousParmi(false, nullptr, nullptr, true, static_cast<int>(N), codes);
}

// The head word of `n` ends no later than where the head word of `apres` starts.
bool EstAvant(SArbre* n, SArbre* apres) { return coord::DebutMot(apres) >= coord::FinMot(n); }

// The unused pointer gives this test the signature that AAutreLectureMemeEtendue takes as its
// callback.
bool EstNomPropre68(Mot* m, void*) { return m->EstCategorie(68); }

// A name that may follow «voilà», «voyons» or «tiens»: trait 1301 with a
// proper-noun reading of the same span (or trait 1036 when `ou1036`).
bool EstNomApresPresentatif(SArbre* d, bool ou1036) {
  if (!d) return false;
  // Trait 1301 is not enough alone: another reading with the same span must be of category 68.
  // Trait 1036, when allowed, needs no such second reading.
  if (d->ATrait(1301) && d->AAutreLectureMemeEtendue(EstNomPropre68, nullptr)) return true;
  return ou1036 && d->ATrait(1036);
}

// «voilà» (or «voile», «voila» read as a verb in the simple past) before a name.
bool ArbreEstVoilaAvantComplement(SArbre* n, SArbre* d) {
  // The name test comes before EstAvant because it also refuses a null d, which EstAvant would
  // hand on to coord::FinMot. The order required is d first, then n: d may end at the very
  // position where n starts.
  if (!n || !EstNomApresPresentatif(d, true) || !EstAvant(d, n)) return false;
  if (EstMotDuNoeud(n, MotFixeVoilaV)) return true;
  if (!EstMotDuNoeud(n, MotFixeVoiler) || !n->EstVerbe() || !(n->DonneTempsCompose() & 8)) return false;
  const std::uint8_t personne = n->DonnePersonne();
  // Persons are bits: 1, 2 and 4 for first, second and third. The third is accepted outright, the
  // second only when the user's skill setting is 0, and the first is refused.
  const bool personneAdmise =
      (personne & 4) || ((personne & 2) && n->mot && DonneReglageHabilete(n->mot->DonneContextePerso()) == 0);
  // Number is tested as a bit here, so a value of 3 would pass, whereas the == 1 tests elsewhere
  // in the file would refuse it.
  return personneAdmise && (n->DonneTraitsVerbaux() & 1) && (n->DonneNombreLex() & 1);
}

}  // namespace

// «voyons» / «tiens» in the imperative, without subject, after a name.
bool ArbreEstVoyonsOuTiensAvantComplement(SArbre* n, SArbre* d) {
  if (!n || !EstNomApresPresentatif(d, false) || !EstAvant(d, n)) return false;
  // A dependant under 295, the subject relation, rules the form out, since an imperative has none.
  if (!n->mot || !n->mot->EstCategorie151Ou206Filtre() || !(n->DonneTraitsVerbaux() & 8) || n->DonneDependant(295))
    return false;
  // Exact values pick the single form wanted: «voyons» is person 1, number 2, so «voyez» with
  // person 2 fails. The next line does the same for «tiens», person 2, number 1.
  if (EstMotDuNoeud(n, MotFixeVoir)) return n->DonnePersonne() == 1 && n->DonneNombreLex() == 2;
  if (EstMotDuNoeud(n, MotFixeTenir)) return n->DonnePersonne() == 2 && n->DonneNombreLex() == 1;
  return false;
}

namespace {

// «suis» of «suivre» with the object «le» (masculine singular) before it.
bool EstSuisAvecLe(SArbre* n) {
  if (!ArbreEstSuivreConjugueSingulier(n)) return false;
  SArbre* le = n->DonneDependantGauche(81);
  // The category test stands first because le may be null when nothing is attached under 81; the
  // gender and number calls rely on it having refused that case.
  return ACategorieDeMot(le, 148) && le->DonneGenreLex() == 1 && le->DonneNombreLex() == 1;
}

bool ATrait1450Ou1451(SArbre* n) { return n && (n->ATrait(1450) || n->ATrait(1451)); }

}  // namespace

// The word before the dependant's lookup: most nodes are none of these.
bool SArbre::EstVoilaAvecDependant64() {
  if (!EstMotDuNoeud(this, MotFixeVoilaV) && !EstMotDuNoeud(this, MotFixeVoiler)) return false;
  // The left dependant under 64 may be missing; the callee turns a null name into false.
  return ArbreEstVoilaAvantComplement(this, DonneDependantGauche(64));
}

bool SArbre::EstDependantGauche64EtCondition() {
  if (!EstMotDuNoeud(this, MotFixeVoir) && !EstMotDuNoeud(this, MotFixeTenir)) return false;
  return ArbreEstVoyonsOuTiensAvantComplement(this, DonneDependantGauche(64));
}

// Decides by word order. With the subject first, only «sembler» is accepted («il semble»), and
// `option` adds limits on what surrounds it. With the subject after the verb, both verbs are
// accepted («semble-t-il», «paraît-il») but only with the dependants listed at the end, and
// `option` plays no part.
bool ArbreEstSemblerOuParaitreAvecIl(ContexteAnalyse* c, SArbre* n, SArbre* sujet, bool option) {
  if (!n) return false;
  const bool sembler = EstMotDuNoeud(n, MotFixeSembler);
  if (!sembler && !EstMotDuNoeud(n, MotFixeParaitre)) return false;
  // A subject given by the caller is used as it is; the lookup under 295 serves only when none is
  // given.
  if (!sujet) sujet = n->DonneDependant(295);
  if (!EstMotDuNoeud(sujet, MotFixeIl) || sujet->DonneNombreLex() != 1) return false;
  if (EstAvant(sujet, n)) {
    if (!sembler) return false;
    if (!option) return true;
    static constexpr std::uint16_t kGauche[] = {84, 295};
    static constexpr std::uint16_t kDroite[] = {297};
    // With `option`, nothing may hang on the verb but 84 and the subject on the left and 297 on
    // the right. Relation 321 is skipped by these helpers, so a right dependant under 321 does not
    // fail here and can satisfy the next line.
    if (!GaucheParmi(n, kGauche) || !DroiteParmi(n, kDroite)) return false;
    return n->TermineLaPhrase(c) || n->DonneDependantDroite(321) != nullptr;
  }
  static constexpr std::uint16_t kSujet[] = {295};
  static constexpr std::uint16_t kPronom[] = {84};
  // Reached when the subject does not precede the verb, so 295 is expected among the right
  // dependants and is the only relation listed for that side; on the left only 84 may appear.
  return DroiteParmi(n, kSujet) && GaucheParmi(n, kPronom);
}

// Works from either end of «va falloir»: n may be «falloir», with `maman` giving the link to its
// parent, or «aller», with `autre` giving the infinitive. A conjugated «falloir» is accepted
// without either.
bool ArbreEstFalloirOuVaFalloir(SArbre* n, SArbre* autre, Maman* maman) {
  if (!n) return false;
  if (EstMotDuNoeud(n, MotFixeFalloir)) {
    if (n->EstVerbe()) {
      SArbre* conjugue = DonneNoeudVerbeConjugue(n);
      // Mask 7 lets through tense bits 1, 2 and 4, so a form with only the simple past, bit 8,
      // fails. A TraitsVerbaux value of exactly 4 passes without a look at the tense of the
      // conjugated verb.
      const bool temps = n->DonneTraitsVerbaux() == 4 ||
                         (conjugue && (conjugue->DonneTraitsVerbaux() & 1) && (conjugue->DonneTempsCompose() & 7));
      // A conjunct pronoun other than «y», found at some depth on the left, blocks this
      // acceptance. The code then goes on to the infinitive test instead of returning false.
      if (temps && !n->ChercheDependantGaucheRecursif(ArbreEstPronomConjointSaufY)) return true;
    }
    // The infinitive counts only when attached under relation 100 to an «aller» that has no
    // subject. Each link up to the parent node's own word is checked in order, because maman and
    // its mere may be null.
    return n->DonneTraitsVerbaux() == 16 && maman && maman->relation == 100 && maman->mere &&
           EstMotDuNoeud(maman->mere->noeud, MotFixeAller) && !maman->mere->noeud->DonneDependant(295);
  }
  if (!EstMotDuNoeud(n, MotFixeAller)) return false;
  SArbre* falloir = autre;
  if (!falloir) {
    // The subject test belongs to the lookup: it applies when the infinitive has to be found among
    // the dependants, not when the caller passes it in `autre`.
    if (n->DonneDependant(295)) return false;
    falloir = n->DonneDependantDroite(100);
  }
  return EstMotDuNoeud(falloir, MotFixeFalloir) && falloir->DonneTraitsVerbaux() == 16 && n->DonneNombreLex() == 1 &&
         (n->DonneTempsCompose() & 1) && (n->DonneTraitsVerbaux() & 8);
}

bool SArbre::EstAvoirPresentTroisiemeSingulier() {
  // Mood and tense are bit tests, but number and person must match exactly, so a form that carries
  // several persons at once is refused. The word is read last, after the tests on «avoir».
  return EstMotDuNoeud(this, MotFixeAvoir) && (DonneTraitsVerbaux() & 1) && (DonneTempsCompose() & 1) &&
         DonneNombreLex() == 1 && DonnePersonne() == 4 && mot->EstOrigineEntre1Et5(true);
}

bool SArbre::EstEtreDAccord(SArbre* autre) {
  if (!EstMotDuNoeud(autre, MotFixeAccord) || autre->DonneCategorie() != 404) return false;
  static constexpr std::uint16_t k249[] = {249};
  if (!autre->DependantsGaucheTousParmi(false, nullptr, nullptr, false, 1, k249)) return false;
  // «suis» belongs to both «être» and «suivre», so the singular of «suivre» is accepted beside
  // «être», along with one form of «serrer». The complement must already have passed as «accord»
  // of category 404 with only 249 on its left.
  return EstMotDuNoeud(this, MotFixeEtreV) || ArbreEstSuivreConjugueSingulier(this) || EstSerrerPasseSimpleSingulier();
}

bool SArbre::EstSuisAvecLeEtAutreTrait1450(SArbre* autre) { return EstSuisAvecLe(this) && ATrait1450Ou1451(autre); }

bool SArbre::EstSuisAvecLeEtDependant64Trait1450() {
  return EstSuisAvecLe(this) && ATrait1450Ou1451(DonneDependantDroite(64));
}

bool SArbre::EstObligerAvecSujetNomAvant() {
  SArbre* sujet = nullptr;
  // The subject must be the exclusive dependant under 295; the call writes it into `sujet`, which
  // is still tested before use.
  if (!EstMotDuNoeud(this, MotFixeObliger) || !DonneDependantExclusif(295, &sujet, true)) return false;
  return sujet && sujet->DonneCategorie() == 45 && EstAvant(sujet, this);
}

bool SArbre::ATrait2671Ou1281() { return ATrait(2671) || ATrait(1281); }

bool SArbre::EstVerbeTrait2027AvecComplement1511(SArbre* complement) {
  if (!EstVerbe() || !ATrait(2027) || ACoocDrapeau(8)) return false;
  // A complement passed in replaces the dependant under 81, which is looked up only when the
  // argument is null.
  SArbre* o = complement ? complement : DonneDependant(81);
  return o && coord::CategGroupe(o, 632) && o->mot && o->mot->DonneInfoFlexion(1511);
}

bool SArbre::EstVerbeVousAccorde() {
  if (!EstVerbe() || DonnePersonne() != 2 || DonneNombreLex() != 2) return false;
  SArbre* s = DonneDependantGauche(295);
  // «vous» must touch the verb: with another word between them the test fails, even if person and
  // number agree.
  return s && ArbreEstMotVousPronPers1415OuVsPronPers1416(s) && s->EstImmediatementAvant(this, false);
}

bool ArbreAPronomObjetAvantVerbe(ContexteAnalyse*, SArbre* verbe, SArbre* dependant) {
  // Either syntactic trait on the dependant ends the test before the verb is looked at. Neither
  // verbe nor dependant may be null.
  if (dependant->ATraitSyntaxique(20) || dependant->ATraitSyntaxique(21)) return false;
  SArbre* pronom = verbe->DonneDependantGauche(81);
  return pronom && pronom->DonneCategorie() == 148 && pronom->mot && verbe->mot &&
         pronom->mot->DonneFin() == verbe->mot->DonneDebut();
}

bool VerifieRegimeDuMot(SArbre* noeud, ContexteAnalyse*, Mot* mot, bool) {
  // Numbers of zero or less must be refused before the conversion below, where -1 would become
  // 4294967295 and be looked up as a real word number. The caller must give a non-null noeud.
  if (!noeud->mot || !mot || noeud->mot->DonneCategorie() != 151 || mot->DonneNoMot() <= 0) return false;
  const auto n = static_cast<std::uint32_t>(mot->DonneNoMot());
  return noeud->mot->AMotCoocRelation1(n) || noeud->mot->AMotCoocRelation8(n);
}

// ---- Verb forms and verbs with their dependants ----

namespace {

bool Verbal(SArbre* n) { return n && n->EstVerbe(); }
// An equality, not a mask: a form whose value has other bits besides 16 is not taken for an
// infinitive.
bool EstMode16(SArbre* n) { return Verbal(n) && n->DonneTraitsVerbaux() == 16; }
bool EstCategoriePronom150(SArbre* n) { return ACategorieDeMot(n, 150); }

}  // namespace

bool ArbreEstMotFaireV(SArbre* n) { return EstMotDuNoeud(n, MotFixeFaireV); }
bool SArbre::EstMotDevoirVOuPouvoir() {
  return EstMotDuNoeud(this, MotFixeDevoirV) || EstMotDuNoeud(this, MotFixePouvoir);
}
bool SArbre::EstMotSemblerOuPouvoirOuDevoirV() {
  return EstMotDevoirVOuPouvoir() || EstMotDuNoeud(this, MotFixeSembler);
}
bool ArbreEstInfinitifSaufOrigine1A6(SArbre* n) { return EstMode16(n) && n->mot && !n->mot->EstOrigineEntre1Et6(true); }
bool ArbreEstVerbalInfinitifOuCategVerbale(SArbre* n) {
  if (!Verbal(n)) return false;
  const std::uint16_t c = n->DonneCategorie();
  // The four node categories are accepted whatever the mood; for other verbal nodes the mood must
  // be exactly 16.
  return c == 455 || c == 463 || c == 468 || c == 493 || n->DonneTraitsVerbaux() == 16;
}
bool SArbre::EstSuisEtre() {
  // Person is a bit test, so a form that includes the first person among others still passes,
  // while number must be exactly 1.
  return mot && mot->EstCategorie151Ou206Filtre() && EstMotDuNoeud(this, MotFixeEtreV) && (DonneTraitsVerbaux() & 1) &&
         (DonneTempsCompose() & 1) && (DonnePersonne() & 1) && DonneNombreLex() == 1;
}
bool SArbre::EstOyez() {
  return EstMotDuNoeud(this, MotFixeOuir) && !EstFormeComposee() && (DonneTraitsVerbaux() & 8) &&
         DonneTempsCompose() == 1 && DonnePersonne() == 2 && DonneNombreLex() == 2;
}
bool SArbre::EstMotPasserNoeud208() { return EstMotDuNoeud(this, MotFixePasser) && DonneCategorie() == 208; }
bool SArbre::EstAuxiliaireAvoir(SArbre* autre) {
  if (ATraitSyntaxique(2) || DonneDependant(54)) return false;
  SArbre* a = DonneDependant(53);
  // An attached auxiliary under 53 takes precedence: if it is not «avoir» the answer is false,
  // even when `autre` is.
  return EstMotDuNoeud(a ? a : autre, MotFixeAvoir);
}
bool SArbre::EstFaireAvecPronomConjoint() {
  return EstMotDuNoeud(this, MotFixeFaireV) && mot->EstOrigineEntre1Et5(true) && DonneTempsCompose() == 8 &&
         DonneNombreLex() == 1 && ChercheDependantGaucheRecursif(ArbreEstPronomPersonnel108);
}
bool SArbre::EstEtreAvecMieux() {
  if (!EstMotDuNoeud(this, MotFixeEtreV) || EstFormeComposee()) return false;
  return EstMotDuNoeud(DonneDependantDroite(65), MotFixeMieuxAdvCompar);
}

// ---- Impersonal constructions ----

bool SArbre::EstIlYEnA() {
  SArbre* sujet = DonneDependantGauche(295);
  if (!sujet || !EstMotDuNoeud(this, MotFixeAvoir) || !ChercheDependantGaucheSelon(EstCategoriePronom150, true))
    return false;
  if (DonneTraitsVerbaux() == 16 || !ArbreEstMotIlEtGenreEgal1(sujet)) return false;
  if (DonneNombreLex() != 1 || sujet->DonneNombreLex() != 1) return false;
  if (!ChercheDependantGaucheSelon(ArbreEstCategPronomPersonnelEn, true)) return false;
  SArbre* o = DonneDependant(297);
  // A complement under 297 may be absent; if present it must be a word of category 146.
  return !o || ACategorieDeMot(o, 146);
}
// Recognises an inverted «y a-t-il» that also has an «il» before its «y», as in «il y a-t-il» at
// the start of a sentence. The inverted subject is either passed in or found on the right.
bool ArbreEstIlYAInverse(SArbre* n, SArbre* sujet) {
  if (!EstMotDuNoeud(n, MotFixeAvoir) || n->DonneTraitsVerbaux() != 1 || n->DonneTempsCompose() != 1 ||
      n->DonnePersonne() != 4 || !n->MotDrapeauMorpho2())
    return false;
  SArbre* y = nullptr;
  if (!n->DonneDependantGaucheExclusif(286, &y, false) || !EstMotDuNoeud(y, MotFixeYPronPers459)) return false;
  if (sujet) {
    // With a subject passed in, the node must still end with its own word, so that nothing already
    // stands between verb and subject. Without one, «il» must be the exclusive right dependant.
    if (!n->FinitAvecSonMot(false) || !EstMotDuNoeud(sujet, MotFixeIl)) return false;
  } else {
    SArbre* s = nullptr;
    if (!n->DonneDependantDroiteExclusif(295, &s, false) || !EstMotDuNoeud(s, MotFixeIl)) return false;
  }
  const RelaisAnalex* a = y->mot->DonneAnalex();
  // The first «il» is not among the dependants checked above, so it is sought in the analyser's
  // words by position: it must end exactly where «y» starts. Without an analyser, or without such
  // a word, the result is false.
  Mot* il = a ? a->TrouveMotFinissantAPosition(y->DonneDebut(), EstMotIlMasculinSingulierSiPresent, false, true)
              : nullptr;
  return il && il->EstEnDebutDePhrase(false);
}

// ---- Verbs with their subjects and complements ----

bool SArbre::EstDitAvecObjetEnTete() {
  if (!EstMotDuNoeud(this, MotFixeDire) || !EstVerbe() || !(DonneTraitsVerbaux() & 1) ||
      !(DonneTempsCompose() & 1) || DonnePersonne() != 4 || DonneNombreLex() != 1)
    return false;
  SArbre* objet = nullptr;
  // The object must be the exclusive left dependant and open the sentence, so a word before it
  // rules the construction out. One of the two right dependants on the next line is then also
  // required.
  if (!DonneDependantGaucheExclusif(81, &objet, false) || !objet || !EstEnDebutDePhrase(objet)) return false;
  return DonneDependantDroite(60) || DonneDependantDroite(69);
}
bool SArbre::EstDisonsOuMettonsSeul(SArbre*) { return EstDisonsOuMettons(false); }
bool SArbre::EstDisonsMettonsOuEsperons() { return EstDisonsOuMettons(true); }
bool SArbre::EstLEchapperBelle(SArbre* adjectif, SArbre* pronom) {
  return EstMotDuNoeud(this, MotFixeEchapper) && EstMotDuNoeud(adjectif, MotFixeBeau) &&
         adjectif->DonneGenreLex() == 2 && EstMotDuNoeud(pronom, 448) && pronom->MotDrapeauMorpho2();
}
bool SArbre::EstNeSeraitCeQue() {
  if (!EstMotDuNoeud(this, MotFixeEtreV) || DonneDependantGauche(62) || !(DonneTraitsVerbaux() & 4) ||
      DonnePersonne() != 4 || DonneNombreLex() != 1 || !DonneDependantGauche(203) || !DonneDependantDroite(268))
    return false;
  bool fige = false, marque = false;
  SArbre* sujet = DonneDependantDroiteEtIndicateurs(295, &fige, &marque);
  // Having a right dependant under 295 is not enough: the lookup must also have set `fige`, and
  // the word must be of category 122. `marque` is filled by the call but plays no part in the
  // result.
  if (!sujet || !fige || !ACategorieDeMot(sujet, 122)) return false;
  // This lookup takes either side, but a left dependant under 62 was refused at the start, so what
  // it finds is on the right.
  SArbre* d = DonneDependant(62);
  return d && (d->DonneCategorie() == 435 || d->DonneCategorie() == 337);
}
bool SArbre::EstTropPeuBeaucoupAvecInfinitif(SArbre* autre) {
  if (!autre || autre->DonneTraitsVerbaux() != 16 || !mot) return false;
  // Three ways in: another reading of the word as «trop», word 1517 unless its origin is between 1
  // and 5, or word 1494. The infinitive must then have trait 3480 or be «dire».
  const bool mot_ok = AAutreLectureDuMot(this, MotFixeTrop) ||
                      (EstMotDuNoeud(this, 1517) && !mot->EstOrigineEntre1Et5(true)) || EstMotDuNoeud(this, 1494);
  return mot_ok && (autre->ATrait(3480) || EstMotDuNoeud(autre, MotFixeDire));
}
bool SArbre::EstNoeud243AvecIl() {
  if (DonneCategorie() != 243) return false;
  SArbre* d = DonneDependantDroite(87);
  // The inner node may have no dependants but 295 and 297, so one further complement or adverb
  // makes the test fail.
  if (!d || d->DonneCategorie() != 492 || !d->DependantsTousParmiCodes(true, {295, 297})) return false;
  return EstMotDuNoeud(d->DonneDependant(295), MotFixeIl);
}
bool SArbre::EstNoeud243AvecEnPenserOuDire() {
  if (DonneCategorie() != 243) return false;
  SArbre* a = DonneDependantDroite(87);
  if (!a || a->DonneCategorie() != 488 || (!EstMotDuNoeud(a, MotFixePenserV) && !EstMotDuNoeud(a, MotFixeDire)))
    return false;
  if (!a->DependantsTousParmiCodes(true, {85, 81, 295})) return false;
  SArbre* b = a->DonneDependant(85);
  // Together with the last line this demands an unbroken run of subject, pronoun, verb, as in
  // «j'en pense»: the pronoun directly precedes the verb and starts exactly where the subject
  // ends.
  if (!ACategorieDeMot(b, 146) || !b->EstImmediatementAvant(a, false)) return false;
  SArbre* s = a->DonneDependantGauche(295);
  return s && b->mot->DonneDebut() == s->DonneFin();
}

bool SArbre::EstMotDevoirAvecAutreLectureDurer() {
  return EstMotDuNoeud(this, MotFixeDevoirV) && AAutreLectureDuMot(this, 1647);
}

// ---- «être» after the modal verbs, «avoir» with its particular complements ----

bool ArbreEstEtreAuBoutDesModaux(SArbre* n) {
  if (!n || !n->EstVerbe()) return false;
  if (EstMotDuNoeud(n, MotFixeEtreV)) {
    SArbre* d = n->DonneDependant(50);
    // «être» counts only with no dependant under 50, or one of category 148, and without flag 384.
    // Otherwise it falls through to the modal test, which it fails, so the branch yields false.
    if ((!d || d->DonneCategorie() == 148) && !n->ACoocDrapeau(384)) return true;
  }
  if (!EstMotDuNoeud(n, MotFixeDevoirV) && !EstMotDuNoeud(n, MotFixePouvoir) && !EstMotDuNoeud(n, MotFixeSembler))
    return false;
  return n->ChercheDansDescendantsDroite(ArbreEstEtreAuBoutDesModaux, true);
}

bool SArbre::EstAvoirAvecComplementParticulier() {
  if (!EstMotDuNoeud(this, MotFixeAvoir)) return false;
  if (TesteNoyauAvecValeurEtNoeud(ArbreEstComplementDAvoir, this)) return true;
  // Second chance when the nucleus test fails: the right dependants are tried one by one. The
  // lambda captures nothing, so this node travels through the void pointer and is cast back
  // inside.
  return ADependantDroiteAvecDonneeEtRelation(
      [](SArbre* d, void* avoir, std::uint16_t r) {
        return ArbreEstPronomIndefiniComplementDAvoir(d, static_cast<SArbre*>(avoir), r);
      },
      this, true);
}

// Leans towards yes: an unknown verb gives true, and a missing object does not count against a
// listed verb. The one refusal for a listed verb is a noun object that does not name a person when
// the verb needs one; a pronoun object passes.
bool PrendObjetPuisInfinitif(const SArbre* verbe, const SArbre* objet) {
  if (!verbe || !verbe->mot) return true;
  if (!EstVerbeObjetPuisInfinitif(verbe->mot)) return false;
  return !(objet && objet->mot && objet->mot->EstCategorie(45) && EstVerbeObjetPersonnePuisInfinitif(verbe->mot) &&
           !EstNomDePersonne(objet->mot));
}

SArbre* AuxiliaireDuPassif(SArbre* participe) {
  // «est interdit», or «a été interdit» (the participle «été» under relation 53).
  SArbre* auxiliaire = participe->DonneDependantGauche(52);
  const bool passif =
      auxiliaire && (auxiliaire->EstAuxiliaireEtre() || EstMotDuNoeud(participe->DonneDependantGauche(53), MotFixeEtreV));
  // What is returned is the dependant under 52 in both cases, so for «a été interdit» it is «a»
  // and not «été». EstInfinitifSujetDuPassif depends on this, since it compares positions with the
  // first word of the verb group.
  return passif ? auxiliaire : nullptr;
}

bool EstInfinitifSujetDuPassif(SArbre* participe, SArbre* infinitif) {
  SArbre* auxiliaire = AuxiliaireDuPassif(participe);
  // The infinitive must be wholly before the auxiliary: ending at 8 with the auxiliary starting at
  // 9 passes, while an infinitive after the participle is refused. The null test on the auxiliary
  // guards the position read.
  return auxiliaire && infinitif->EstVerbe() && infinitif->DonneTraitsVerbaux() == 16 &&
         infinitif->DonneFin() <= auxiliaire->DonneDebut();
}

bool AdmetSujetInfinitifAuPassif(SArbre* participe, SArbre* infinitif) {
  // Position and form alone do not decide: the participle's own co-occurrence data must also
  // match.
  return EstInfinitifSujetDuPassif(participe, infinitif) && participe->DonneCoocsSelon(1, 2532, 1);
}

bool EstVerbeSansPersonne(SArbre* n) {
  if (!n) return false;
  // Syntactic trait 4 settles the matter for any verb. Without it only «faire» with a masculine
  // singular «il» on its left can pass, and then only through one of its right dependants.
  if (n->ATraitSyntaxique(4)) return true;
  if (!ArbreEstMotFaireV(n)) return false;
  if (!ArbreEstIlMasculinSingulier(n->DonneDependantGauche(295))) return false;
  // Walking the links themselves reaches each dependant, so a second one under the same relation
  // is seen even when the first lacks trait 4979. Links flagged as left are skipped, which keeps
  // an object pronoun before the verb from counting.
  for (std::uint16_t i = 0; i < n->nbLiens; ++i) {
    const LienArbre& l = n->liens[i];
    if (!(l.indicateurs & kLienAGauche) && (l.relation == 81 || l.relation == 64 || l.relation == 50) &&
        l.dependant->ATrait(4979))
      return true;
  }
  return false;
}
