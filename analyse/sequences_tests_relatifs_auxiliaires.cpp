// Word tests of the sequence rules on relatives, auxiliaries and a few set
// phrases: «qui l'a» / «qu'il l'a», «quoique ce soit», «mon non» / «nom»,
// «ps» / «pas», «avec laide de» / «l'aide», «il de le faire» / «dut»,
// «dés le début» / «dès», «qu'il aille mangé» / «ait», «je compète».

#include "analyse/sequences_predicats.h"
#include "analyse/sequences_predicats_casse_verbes.h"
#include "analyse/sequences_predicats_noms_verbes.h"
#include "analyse/sequences_tests.h"
#include "constantes/traits_lexicaux.h"
#include "mots/mot.h"
#include "constantes/table_mots_fixes.h"
#include "mots/predicats_pronoms_que.h"
#include "mots/predicats_contextes_determinants_noms.h"
#include "mots/operations_lectures.h"
#include "mots/predicats_contextes_verbes_clitiques.h"
#include "mots/predicats_lectures_sequences.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"

namespace {

// The participle after the pronoun has no other participle reading ending
// where it ends (within ten positions).
bool EstParticipeSansVariante(Mot* participe) {
  // The null test comes first, so callers can pass the result of Suivant directly: when no
  // participle follows, the answer is false and no variant is searched.
  return participe && !participe->TrouveVariante(EstCategorieExacte205, 10, false);
}

}  // namespace

// ---- Sub-tests ---------------------------------------------------------------------------------

bool EstPrepositionDeAOuTrait3604(Mot* m) {
  // Categories 6 and 5 pass on their own, while category 4 also needs trait 3604.
  // TesteLaidePourLaide applies this test both to the word before and, past an adverb, to the word
  // after.
  return m->EstCategorie(6, false) || m->EstCategorie(5, false) || (m->EstCategorie(4, false) && m->ATrait(3604));
}
bool EstPrepositionDeAOuAdjectifFeminin(Mot* m) {
  return EstPrepositionDeAOuTrait3604(m) || EstAdjectifProbableFeminin(m);
}
bool EstMotEnLigne(Mot* m) { return m->EstMotFixe(343); }
bool AInfo1664OuClasse1711(Mot* m) { return m->DonneInfoFlexion(1664) || m->DonneInfoFlexion(1711); }
bool EstNomOuAdverbe1862(Mot* m) {
  // Each category needs its own flexion info: 1664 or 1711 for category 45, 1862 for category 35.
  // A category 45 word that has 1862 alone fails.
  return (m->EstCategorie(45, false) && AInfo1664OuClasse1711(m)) ||
         (m->EstCategorie(35, false) && m->DonneInfoFlexion(1862));
}
namespace {

// EstContexteDesQue through a chain of at most `reste` adjectives.
bool ContexteDesQue(Mot* m, int reste) {
  if (m->ATrait(1114) || m->DonneInfoFlexion(1862)) return true;
  if (const Mot* dans = Precedent(m, EstMotDans); dans && AConstructionAvec(m, 4139, dans, true, 2, 2616)) return true;
  // The counter is what ends the recursion. EstContexteDesQue starts it at 4, so after four
  // adjectives the fifth word is tried with 0 and can pass only on its own traits, on a «dans»
  // before it or on the numeral tests below.
  if (reste > 0 && m->EstCategorie(51, false) &&
      m->ChercheMotADroite([reste](Mot* x) { return ContexteDesQue(x, reste - 1); }, false, 1))
    return true;
  return EstCategNumeralCardinalOuNombre69(m) || EstCategNumeralOrdinal74Ou73Ou75(m);
}

}  // namespace

bool EstContexteDesQue(Mot* m) { return ContexteDesQue(m, 4); }
// True means that the word after the form of «aller» speaks against reading it as «avoir», and
// TesteAllerPourAvoir then gives up. The first kind that fits settles the answer: a participle or
// auxiliary returns on trait 2665 and never reaches the preposition cases.
bool EstContexteNonAvoirApresAller(Mot* m) {
  if (EstCategParticipePasse205OuAuxiliaire207SaufOrigine1A6(m)) return m->ATrait(2665);
  if (EstPrepositionSimple(m)) {
    // A simple preposition counts against «avoir» with two exceptions: category 5 without a
    // category 14 reading when a verb with mode bit 16 is found within the limit of 2, and
    // category 6 without an adverb reading when a determiner or noun follows.
    if (m->EstCategorie(5, false) && !m->TrouveMotSelon(EstCategPreposition14, false, false) &&
        m->ChercheMotADroite(EstVerbeOuAuxiliaire206EtModesBit16SaufOrigine1A5, true, 2))
      return false;
    if (m->EstCategorie(6, false) && !m->TrouveMotSelon(EstCategAdverbe35, false, false) &&
        Suivant(m, EstCategDeterminant53OuNom45SaufFormeCompatibleVoisine))
      return false;
    return true;
  }
  if (EstVerbeOuAuxiliaire206EtModesBit16SaufOrigine1A5(m)) return true;
  return !m->TrouveMotSelon(EstPrepositionSimpleOuParticipeSaufOrigine1A6, false, false) &&
         m->TrouveMotADroite(EstVerbeOuAuxiliaire206EtModesBit16SaufOrigine1A5, true, false);
}

// Writes 0/85 for a present singular of the first or second person typed
// after a feminine determiner or «en», else 1/100 (the reading tested is the
// verb itself, so the first branch writes nothing in practice).
void EstContexteCompleter(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  // The person field is a mask, yet 2 is compared by equality. A value of 5 passes through bit 1
  // and 2 passes as such, but 6 (bits 2 and 4) fails and gets 1/100.
  if ((m->DonneModes() & 1) && (m->DonneTemps() & 1) && m->DonneNombre() == 1 &&
      ((m->DonnePersonnes() & 1) || m->DonnePersonnes() == 2)) {
    if (EstCategDeterminant53EtGenreBit2(m) || EstMotEnPrep(m)) Ecris(certitude, confiance, 0, 85);
    // Nothing is written here when the determiner test fails. Both callers return true all the
    // same, so the values in place before the call then stand as the result.
    return;
  }
  Ecris(certitude, confiance, 1, 100);
}

// ---- Relatives and «que» -----------------------------------------------------------------------

bool EstLeElideAvantVerbeQueIl(Mot* m, std::uint8_t*, std::uint8_t*) {
  // Morphological flag 2 separates this test from EstLaNonElideAvantParticipeQueIl. Here it must
  // be set and the participle comes after a form of «avoir»; there it must be clear and the
  // participle follows the pronoun directly.
  if (!m->EstDrapeauMorpho2()) return false;
  const Mot* avoir =
      Suivant(m, [](Mot* x) { return EstFormeVerbale(x) && EstMotAvoirEtNombreEgal1EtPersonnesEgal4(x); });
  if (!avoir || !EstParticipeSansVariante(Suivant(avoir, EstParticipe205EtTrait2670OuTrait2656Sans2681)))
    return false;
  // The trait is set once all the tests have passed, so a refused word is left as it was.
  m->MetsTraitsLexicaux(kMasqueTrait78, true);
  return true;
}

bool EstLaNonElideAvantParticipeQueIl(Mot* m, std::uint8_t*, std::uint8_t*) {
  // The full form «la» shows its gender and number, so feminine singular is required here. The
  // elided «l'» hides its gender, and the test above does not ask for it.
  if (m->EstDrapeauMorpho2() || m->DonneGenre() != 2 || m->DonneNombre() != 1 ||
      !EstParticipeSansVariante(Suivant(m, EstParticipe205EtTrait2670OuTrait2656Sans2681)))
    return false;
  m->MetsTraitsLexicaux(kMasqueTrait78, true);
  return true;
}

bool EstSoitMarqueApresQuoique(ContexteAnalyse* contexte, Mot* m, std::uint8_t*, std::uint8_t*) {
  if (!EstMotEtreVEtPersonnesBit4EtNombreBit1EtModesBit2EtTempsBit1(m)) return false;
  // The next word matters only when the sentence goes on: at its end the match stands, elsewhere a
  // following word accepted by this predicate cancels it.
  if (!m->EstEnFinDePhrase(contexte) && Suivant(m, EstTrait374OuNegatifAdjectifParticipe)) return false;
  m->MetsTraitsLexicaux(kMasqueTrait78, true);
  return true;
}

// ---- Nouns and set phrases ---------------------------------------------------------------------

bool TesteNonPourNom(Mot* m, std::uint8_t*, std::uint8_t*) {
  // There are two independent ways to succeed. A word that fails this one, for instance because
  // its case state is 2, is still tried between a determiner and «de» below.
  if (Precedent(m, EstCategDeterminant53EtTrait1072EtGenreBit1SaufOrigine1A5) && m->DonneEtatCasse() != 2 &&
      !Suivant(m, [](Mot* x) { return x->TesteDrapeauMorpho4(); }))
    return true;
  return EstEntreSousDeterminantEtDe(m);
}

bool TestePSPourPas(Mot* m, std::uint8_t*, std::uint8_t*) {
  // A colon after the word rules the match out, as in «ps : …», where the letters introduce a
  // postscript. A verb must also come before, since «pas» is read here as its negation.
  if (!(m->DonneChaine() == kdt::ChaineN("ps")) || Suivant(m, EstCategDeuxPoints) ||
      !Precedent(m, EstVerbeFiltreDuDictionnaireApresClitique))
    return false;
  m->MetsTraitsLexicaux(kMasqueTrait79, true);
  return true;
}

bool TesteLaidePourLaide(ContexteAnalyse* contexte, Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  if (m->DonneGenre() != 2 || m->DonneNombre() != 1) return false;
  *certitude = 1;
  // From here on certitude holds 1 even if the answer ends up false, and only the «de» branch goes
  // on to write 0. A confidence is written only by a branch that matches.
  if (Precedent(m, EstPrepositionDeAOuTrait3604)) {
    const Mot* adverbe = Suivant(m, EstAdverbeOuComparatifProbable);
    // This is the full phrase «à laide de», with a preposition on both sides. One adverb may stand
    // before the second preposition, as in «à laide notamment de».
    if (Suivant(m, EstPrepositionDeAOuAdjectifFeminin) || (adverbe && Suivant(adverbe, EstPrepositionDeAOuTrait3604))) {
      *confiance = 100;
      return true;
    }
  }
  // Without a complement the phrase must stand alone: «à» opens the sentence or follows a comma,
  // and the word ends the sentence or precedes a comma. With a boundary on one side only, the
  // branch is skipped.
  if (const Mot* a = Precedent(m, EstCategPrepositionA);
      a && (a->EstEnDebutDePhrase(false) || Precedent(a, EstCategVirgule)) &&
      (m->EstEnFinDePhrase(contexte) || Suivant(m, EstCategVirgule))) {
    *confiance = 75;
    return true;
  }
  if (Precedent(m, EstCategPrepositionDeSaufOrigine1A5) && Suivant(m, EstCategNom45SaufFormeCompatibleVoisine))
    return Ecris(certitude, confiance, 0, 50);
  if (Suivant(m, EstMotEnLigne)) {
    *confiance = 100;
    return true;
  }
  return false;
}

bool TesteDePourDes(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  // A plural reading is required. The patterns below are tried in order and the first match fixes
  // the values, so moving one can change the result for words that fit several.
  if (m->DonneNombre() != 2) return false;
  if (Suivant(m, EstNomOuAdverbe1862)) return Ecris(certitude, confiance, 1, 75);
  // «des» never determines a singular determiner: «des mon retour», «des le début».
  if (Suivant(m, [](Mot* x) { return EstCategDeterminant53(x) && x->DonneNombre() == 1; }))
    return Ecris(certitude, confiance, 1, 75);
  // Dice are counted before, not after: «dés 50 euros» is a threshold, «dès 50 euros».
  if (Suivant(m, EstCategNombre69)) return Ecris(certitude, confiance, 0, 75);
  // A singular determiner has already returned above, so this branch serves the others. They are
  // weaker evidence: the word after the determiner must confirm the reading, and the confidence is
  // only 40.
  const Mot* determinant = Suivant(m, EstCategDeterminant53);
  if (determinant && Suivant(determinant, EstContexteDesQue)) return Ecris(certitude, confiance, 0, 40);
  return false;
}

// ---- Verbs -------------------------------------------------------------------------------------

bool TesteDePourDutPasseSimple(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  if (!m->EstDrapeauMorpho0()) return false;
  const Mot* article = Suivant(m, [](Mot* x) { return EstDeterminantTrait1066MasculinSingulier(x) && x->DonneNombre() == 1; });
  if (!article) return false;
  // The infinitive may follow «le» at once or after one or two complement pronouns. In «de le lui
  // dire», «lui» is the first pronoun, the second is null, and «dire» is found after the first.
  const Mot* pronom = Suivant(article, EstPronomPersonnelComplement);
  const Mot* second = pronom ? Suivant(pronom, EstPronomPersonnelComplement) : nullptr;
  if (!Suivant(article, EstVerbeOuAuxiliaireModeTempsBit16) &&
      !(pronom && Suivant(pronom, EstVerbeOuAuxiliaireModeTempsBit16)) &&
      !(second && Suivant(second, EstVerbeOuAuxiliaireModeTempsBit16)))
    return false;
  // A clitic pronoun before the word decides at once with 1/100. This must stay ahead of the
  // refusals for an auxiliary and for «on», which would otherwise reject some of these words; what
  // passes both gets 0/50.
  if (const Mot* q = Precedent(m, EstPronomClitique); q && !q->EstOrigineEntre1Et5(false))
    return Ecris(certitude, confiance, 1, 100);
  if (const Mot* r = Precedent(m, EstCategAuxiliaire206); r && !r->EstOrigineEntre1Et5(true)) return false;
  if (const Mot* s = Precedent(m, EstPronomOn); s && s->EstOrigine3(true)) return false;
  return Ecris(certitude, confiance, 0, 50);
}

bool TesteAllerPourAvoir(Mot* m, std::uint8_t*, std::uint8_t* confiance) {
  const std::uint8_t nombre = m->DonneNombre(), personnes = m->DonnePersonnes();
  // Mode and tense are compared by equality, so a reading that mixes several modes fails. A
  // singular person mask of 5 passes through its bit 1 and a plural 4 passes, but a plural 1 or 2
  // does not. Certitude is not written by this test.
  if (!EstVerbeOuAuxiliaire206(m) || m->DonneModes() != 2 || m->DonneTemps() != 1 ||
      !((nombre == 1 && ((personnes & 1) || personnes == 2)) || (nombre == 2 && personnes == 4)))
    return false;
  if (Suivant(m, EstContexteNonAvoirApresAller)) return false;
  if (Precedent(m, EstMotCaPronDem) && !Suivant(m, EstCategDeterminant53)) return false;
  // «s'en aille» is a genuine use of «aller», so a pronoun followed by «en» refuses the match. A
  // participle or auxiliary after the form lifts that refusal.
  if (const Mot* en = Precedent(m, EstCategPronomPersonnelEn); en && Precedent(en, EstCategPronomPersonnel108) &&
                                                               !Suivant(m, EstCategParticipePasse205OuAuxiliaire207SaufOrigine1A6))
    return false;
  if (Suivant(m, EstCooccurrentDAvoirFiable)) {
    *confiance = 100;
    return true;
  }
  // Two participles in a row, the first being fixed word 1671, give full confidence. Anything else
  // that got past the refusals above still matches, with 90.
  const Mot* etre = Suivant(m, EstCategorieExacte205);
  *confiance = etre && etre->EstMotFixe(1671) && Suivant(etre, EstCategParticipePasse205OuAuxiliaire207SaufOrigine1A6)
                   ? 100
                   : 90;
  return true;
}

bool TesteCompeterPourCompleter(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  // Category 205 splits the work with TesteCompeterPourCompleterParticipe: a given reading is
  // accepted by exactly one of the two, and both leave the values to EstContexteCompleter.
  if (m->EstCategorie(205, false)) return false;
  EstContexteCompleter(m, certitude, confiance);
  return true;
}
bool TesteCompeterPourCompleterParticipe(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  if (!m->EstCategorie(205, false)) return false;
  EstContexteCompleter(m, certitude, confiance);
  return true;
}

// ---- «de» typed for «se», «être» for «savoir» -------------------------------------------

// «je de sais pas» for «ne»: a verb or participle follows that is not an
// infinitive, nor a form a «de» + noun reading could hide; without a subject
// pronoun before, a verb in the third person only.
bool TesteDePourNe(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  Mot* p = m->TrouveMotADroite(EstParticipeOuVerbeProbable, false, false);
  if (!p || p->ATrait(3462) || p->ATrait(1426) || p->DonneAttributOctet() != 0) return false;
  if (m->TrouveMotSelon([](Mot* x) { return x->EstLocution(); }, false, false)) return false;
  // Both words must have case state 1, and a mode of exactly 16 is refused because «de» before an
  // infinitive is ordinary French.
  if (m->DonneEtatCasse() != 1 || p->DonneEtatCasse() != 1 || p->DonneModes() == 16) return false;
  if (p->EstVerbeLexieMarque()) {
    const int c = p->DonneCategorie();
    if (c == 208 || c == 205) return false;
    // For such a marked verb the second person plural of this mode and tense is refused too. With
    // person 1 and number 2 the same verb would go on to the subject test.
    if (c == 151 && p->DonneTemps() == 1 && (p->DonneModes() & 1) && p->DonnePersonnes() == 2 && p->DonneNombre() == 2)
      return false;
  }
  if (!Precedent(m, EstCategPronomPersonnel113)) {
    if (!EstNonNulSansFormeCompatible(p)) return false;
    // Without a subject pronoun, only a third person can have the words
    // before as subject («un certain nombre de patches»).
    if (p->DonneCategorie() == 151 && !(p->DonnePersonnes() & 4)) return false;
  }
  return Ecris(certitude, confiance, 1, 100);
}

bool TesteDePourSe(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  if (m->EstDrapeauMorpho2()) return false;
  Mot* p = m->TrouveMotADroite(EstVerbeFiltre, true, false);
  if (!p || !(p->DonnePersonnes() & 4) || p->ATrait(1223) || p->DonneEtatCasse() == 6 ||
      Suivant(p, EstAdjectifCeOuNegatif))
    return false;
  Mot* q = Precedent(m, EstNomOuMotNominal);
  // The noun right before is dropped when this context makes it doubtful. The subject is then
  // looked for one step further back, across a «ne»; without that «ne» and a noun before it the
  // test fails, so q is never null below.
  if (!q || Precedent(q, EstInfoFlexion1674) || q->TrouveMotSelon(EstMotPasAdvNeg, false, false)) {
    const Mot* ne = Precedent(m, EstMotNe);
    q = ne ? Precedent(ne, EstNomOuMotNominal) : nullptr;
    if (!q) return false;
  }
  const Mot* de = Suivant(p, EstCategPrepositionDeSaufOrigine1A5);
  // This branch accepts the word and usually leaves both outputs untouched. It writes 0/50 only
  // when the verb form can also be a proper noun that has no common noun reading.
  if (p->AVoisinCompatible() || q->ATrait(2536) || (de && de->EstDrapeauMorpho0())) {
    if (const Mot* nom = p->TrouveMotSelon(EstCategNomPropre68, false, false);
        nom && !nom->TrouveMotSelon(EstCategNom45, false, false))
      Ecris(certitude, confiance, 0, 50);
    return true;
  }
  Mot* ne = m->TrouveMotSelon(EstCategAdverbeNegatifNe, false, false);
  const Mot* participe = Suivant(p, EstVerbeFiltreOuCategParticipePasse205);
  // The traits of the verb, or of the participle after it, settle how firm the match is: with them
  // the «ne» reading gets state 2 and the result is 1/100, otherwise that reading is only scaled
  // with 75 and the result is 0/90.
  if (EstTrait2671Ou4402Ou2026Ou2025(p) || (participe && EstTrait2671Ou4402Ou2026Ou2025(const_cast<Mot*>(participe)))) {
    if (ne) ne->MetsEtat(2);
    return Ecris(certitude, confiance, 1, 100);
  }
  if (ne) ne->AppliquePourcentage(75);
  return Ecris(certitude, confiance, 0, 90);
}

bool TesteEtrePourSavoir(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  const std::uint8_t modes = m->DonneModes(), temps = m->DonneTemps();
  // «être gré» is no phrase: right before the noun «gré» a finite form is
  // «savoir gré» mistyped, whatever follows («Il lui sera gré de sa
  // patience», «Je vous suis gré»); the reading of «être» is set aside for
  // the first parse (state 3).
  if ((modes & 7) &&
      Suivant(m, [](Mot* x) { return x->EstCategorie(45, false) && x->DonneLemme().Vue() == u"gré"; })) {
    m->MetsEtat(3);
    return Ecris(certitude, confiance, 1, 100);
  }
  // Mode and tense go in pairs: mode bit 1 with tense bit 4, or mode bit 4 with tense bit 1. Mode
  // 1 with tense 1 is refused here, so «je suis» can match only through the «gré» case above.
  if (!(((modes & 1) && (temps & 4)) || ((modes & 4) && (temps & 1)))) return false;
  if (Suivant(m, EstParticipeOuNegationAvantParticipe) || Precedent(m, EstPronomCeOuCelaOuCa)) return false;
  Mot* p = Suivant(m, EstCategDansListeA);
  *confiance = p && EstNonNulSansFormeCompatible(p) ? 100 : 30;
  return true;
}

// ---- «plu» typed for «plus» --------------------------------------------------------------------

namespace {

// The tested word and the two values the neighbour searches write.
struct ValeursPlu {
  std::uint8_t* certitude;
  std::uint8_t* confiance;
};

}  // namespace

bool EstNeOuJamais(Mot* m) { return m->EstMotFixe(385) || m->EstMotFixe(368); }
bool EstAOuAvec(Mot* m) { return EstCategPrepositionA(m) || EstMotAvecPrep(m); }
bool EstAdjectifOuAdverbeProbable(Mot* m) {
  return EstParticipePasseOuAdjectifProbable(m) || EstCategAdverbe35EtPourcentageSup77SaufLectureDouteuse(m);
}

bool EstAccordPlairePlus(Mot* candidat, void* mot, void* valeurs) {
  const Mot* plu = static_cast<const Mot*>(mot);
  const ValeursPlu* v = static_cast<const ValeursPlu*>(valeurs);
  if (EstVerbeOuAuxiliaire206(candidat) && Precedent(plu, EstNeOuJamais)) return false;
  const bool adjectif = EstParticipePasseOuAdjectifProbable(candidat);
  // An adjective is enough after a suitable determiner or before «que», as in «le plu grand» or
  // «plu grand que». Without either, the candidate goes through the degree tests below.
  if (adjectif && (Precedent(plu, EstCategDeterminant53EtTrait1066OuTrait1064) ||
                   Suivant(candidat, EstCategConjonctionDeSubordinationQue)))
    return Ecris(v->certitude, v->confiance, 1, 100);
  const bool de = EstCategPrepositionDeSaufOrigine1A5(candidat);
  const bool degre = adjectif ? Precedent(plu, EstTrait1043) != nullptr
                              : de && Suivant(candidat, EstNomProbable) && Precedent(plu, EstTrait1043);
  // A «de» that fails the degree test, for lack of a noun after it or of trait 1043 before «plu»,
  // still passes when «à» or «avec» comes before, as in «avec plu de».
  if (!degre && !(de && Precedent(plu, EstAOuAvec))) return false;
  return Ecris(v->certitude, v->confiance, 1, 100);
}

bool EstAccordPlairePlusAGauche(Mot* candidat, void* mot, void* valeurs) {
  const Mot* plu = static_cast<const Mot*>(mot);
  const ValeursPlu* v = static_cast<const ValeursPlu*>(valeurs);
  if (EstParticipeOuVerbeProbable(candidat)) {
    // Success here writes nothing, so the outputs keep the values they had before the search.
    if (Suivant(plu, EstAdjectifOuAdverbeProbable) || Precedent(candidat, EstMotNe)) return true;
    const bool masculin = plu->DonneGenre() == 1;
    // Fixed words 1671 and 1569 lower the confidence to 50, but only when «plu» is masculine. With
    // another gender, or after another verb, it is 85.
    const bool auxiliaire = candidat->EstMotFixe(1671) ? masculin : candidat->EstMotFixe(1569) && masculin;
    return Ecris(v->certitude, v->confiance, 1, auxiliaire ? 50 : 85);
  }
  if (candidat->EstMotFixe(387)) return Ecris(v->certitude, v->confiance, 1, 100);
  // The comparison itself is the certitude: gender 2 writes 1/50, any other gender 0/50.
  return Ecris(v->certitude, v->confiance, plu->DonneGenre() == 2, 50);
}

bool TestePlairePourPlusSelonAccord(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  if (!m->EstCategorie(205, false) || m->DonneNombre() != 1 || EstPrecedeDeDeQuiSuitPronomIndefini(m)) return false;
  // The searches carry this structure as an untyped pointer and the callbacks cast it back, so its
  // type must match theirs. It lives on the stack and must not be kept after the search.
  ValeursPlu valeurs{certitude, confiance};
  // The right side has priority: the left search runs only if the right one finds nothing, so it
  // cannot overwrite the values of a match on the right.
  return m->TrouveMotADroiteSelonDonnees(m, &valeurs, EstAccordPlairePlus, false, true) ||
         m->TrouveMotAGaucheSelonDonnees(m, &valeurs, EstAccordPlairePlusAGauche, false, true);
}

// ---- «qu'elle» typed for «quelle» ------------------------------------------------------------------

bool EstIlFemininApresQueExclamatif(Mot* m, std::uint8_t*, std::uint8_t* confiance) {
  if (!m->EstMotFixe(1408) || m->DonneGenre() != 2 || Suivant(m, EstNomAdjectifOuVerbeSansEtre)) return false;
  const Mot* que = Suivant(m, EstCategConjonctionDeSubordinationQue);
  Mot* avant = Precedent(m, EstCategConjonctionDeSubordinationQue);
  if (!que) {
    const Mot* verbe = Suivant(m, EstMotEtreVOuPouvoir);
    // Without a «que» after, the confidence stays at 50 except in two cases: a «que» opening the
    // segment with a suitable verb after the pronoun and no adjective behind it, or a form of
    // «être» followed by determiner and noun, as in «qu'elle est la question».
    if ((!avant || !avant->EstEnDebutDeSegment() || !verbe || verbe->DonneModes() == 2 ||
         Suivant(verbe, EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse)) &&
        !Suivant(m, EstFormeDEtreSuivieDeDeterminantEtNom)) {
      *confiance = 50;
      return true;
    }
  }
  *confiance = 100;
  // The traits go only on matches of confidence 100, and only if a following «que» has category
  // 170 or the «que» before opens the sentence or has a fitting word to its left within the limit
  // of 5.
  if ((que && que->EstCategorie(170, false)) ||
      (avant && (avant->EstEnDebutDePhrase(false) || avant->ChercheMotAGauche(EstEtMaisEnTeteOuVerbeDeSavoir, false, 5)))) {
    m->MetsTraitsLexicaux(kMasqueTrait78, true);
    m->MetsTraitsLexicaux(kMasqueTrait84, true);
  }
  return true;
}

bool EstIlFemininApresQueExclamatif2(Mot* m, std::uint8_t*, std::uint8_t* confiance) {
  if (!m->EstMotFixe(1408) || m->DonneGenre() != 2 || Suivant(m, EstDebutDeGroupeVerbal)) return false;
  if (Suivant(m, EstParticipe205DEtreOuFaireMasculin)) {
    *confiance = 50;
    return true;
  }
  const Mot* que = Precedent(m, EstCategConjonctionDeSubordinationQue);
  // The match is weak when neither side supports it: no «que» introduced by a preposition, «et» or
  // «mais» before, and no likely noun or adjective after. One of the two is enough to reach 100.
  if ((!que || !Precedent(que, EstPrepositionOuEtMaisEnTete)) && !Suivant(m, EstNomOuAdjectifProbableHorsSeulMeme)) {
    *confiance = 50;
    return true;
  }
  *confiance = 100;
  if (!Suivant(m, EstVerbe)) {
    m->MetsTraitsLexicaux(kMasqueTrait78, true);
    m->MetsTraitsLexicaux(kMasqueTrait84, true);
  }
  return true;
}

// ---- «ni» for «n'» ---------------------------------------------------------------------------

// Heuristic of ours: «ni» typed for the elided «ne» before a «y» of its own
// («Ni y pense plus.», «Il ni y va plus.»): at the start of the sentence or
// after a subject pronoun, with no «ni» after it that would pair with it
// («ni y aller ni rester»).
bool TesteNiPourNe(Mot* m, std::uint8_t*, std::uint8_t*) {
  if (!EstMotAGaucheMotFrontiereOuAGaucheCategVirguleOuDebutDePhrase(m) && !Precedent(m, EstCategPronomPersonnel113))
    return false;
  return !m->TrouveMotADroiteProche([](Mot* x) { return x->EstMotFixe(MotFixeNi); }, false, 0);
}

// ---- «non» for «n'ont» -----------------------------------------------------------------------

bool TesteNonPourNeAvoir(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  if (Suivant(m, EstCooccurrentDAvoirFiable)) return Ecris(certitude, confiance, 0, 100);
  // A comma before blocks only this branch, since «…, non pas …» is ordinary French. The tests
  // below are still tried after a comma.
  if (!Precedent(m, EstCategVirgule) && (Suivant(m, EstCategAdverbeNegatif21) || Suivant(m, EstCategPronomIndefini131)))
    return Ecris(certitude, confiance, 0, 50);
  if (const Mot* p = Precedent(m, EstCategPronomPersonnel113); p && !Precedent(p, EstVerbeFiltre))
    return Ecris(certitude, confiance, 0, 50);
  // This covers «les enfants non d'autre choix»: a noun before, then «de» and «autre» after.
  if (const Mot* de = Suivant(m, EstCategPrepositionDeSaufOrigine1A5);
      de && Precedent(m, EstNomProbableEtAutres) && Suivant(de, EstMotAutre))
    return Ecris(certitude, confiance, 0, 50);
  if (Precedent(m, EstPronom113NonElide)) return Ecris(certitude, confiance, 0, 50);
  return false;
}

// ---- «voir» typed for «voire» ------------------------------------------------------------------

bool TesteVoirPourVoire(Mot* m, std::uint8_t*, std::uint8_t*) {
  // An infinitive after a comma, parenthesis or dash matches unless a word with trait 1354 follows
  // within the limit of 6. Neither output is written.
  return m->DonneModes() == 16 && m->EstApresVirguleParentheseOuTiret() && !m->ChercheMotADroite(EstTrait1354, true, 6);
}
