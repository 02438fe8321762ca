// Verb form predicates: verbal categories, the filtered verb, person,
// number, mood and tense masks, probable verbal readings, and the clitic
// sequences before a verb.
#include "mots/predicats_formes_verbales.h"

#include "constantes/table_mots_fixes.h"
#include "mots/morphologie.h"
#include "mots/mot.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_prepositions.h"
#include "mots/predicats_verbes_particuliers.h"

namespace {

bool Verbe(const Mot* m) { return m->EstCategorie(151); }
bool VerbeOu206(const Mot* m) { return m->EstCategorie(151) || m->EstCategorie(206); }
bool Filtre(const Mot* m) { return m->EstCategorie151Ou206Filtre(); }
// The flag passed to EstOrigineEntre1Et5 is true here, while
// EstParticipeOuVerbeProbableSaufOrigine1A5 passes false, so the two origin tests should not be
// merged.
bool PasOrigine1A5Strict(const Mot* m) { return !m->EstOrigineEntre1Et5(true); }
bool PasOrigine1A6(const Mot* m) { return !m->EstOrigineEntre1Et6(false); }
bool Clitique(const Mot* m) { return m->EstCategorie108Ou146A150(); }
// Looks among the other readings of the same span, not among neighbouring words: a verb form that
// can also be read as «plus» is the case being detected.
bool AutreLecturePlus(const Mot* m) {
  return m->TrouveMotSelon([](Mot* a) { return a->EstMotFixe(MotFixePlusAdvCompar); }, false, false);
}

}  // namespace

// ---- Categories ----

bool EstVerbe(Mot* m) { return Verbe(m); }
bool EstVerbeOuAuxiliaire206(Mot* m) { return VerbeOu206(m); }
bool EstFormeVerbale(Mot* m) { return VerbeOu206(m) || m->EstCategorie(205) || m->EstCategorie(207); }
bool EstVerbeOuParticipePasse(Mot* m) { return Verbe(m) || m->EstCategorie(208) || m->EstCategorie(205); }
bool EstVerbeOuAuxiliaire206OuConjonction170Ou175(Mot* m) {
  return VerbeOu206(m) || m->EstCategorie(170) || m->EstCategorie(175);
}
bool EstVerbeFiltre(Mot* m) { return Filtre(m); }
// The further test is not known: the filtered verb reading alone.
bool EstLectureVerbaleFiltree(Mot* m) { return Filtre(m); }
bool EstVerbeFiltreOuCategParticipePasse205(Mot* m) { return Filtre(m) || m->EstCategorie(205); }
bool EstCategVerbeEtTrait2681(Mot* m) { return Verbe(m) && m->ATrait(2681); }
bool EstCategVerbeEtTraits2662Et2637Et2663(Mot* m) {
  return Verbe(m) && m->ATrait(2662) && m->ATrait(2637) && m->ATrait(2663);
}
bool EstVerbeTrait1277DemanderSavoirConnaitre(Mot* m) {
  return Verbe(m) && m->ATrait(1277) &&
         (m->EstMotFixe(MotFixeDemander) || m->EstMotFixe(MotFixeSavoir) || m->EstMotFixe(MotFixeConnaitre));
}

// ---- Person and number ----

bool EstVerbeEtPersonnesEgal1EtNombreEgal2(Mot* m) {
  // Masks compared whole: a form shared by several persons or numbers fails here, whereas the
  // "Bit" predicates below accept it.
  return Verbe(m) && m->DonnePersonnes() == 1 && m->DonneNombre() == 2;
}
bool EstVerbeEtPersonnesEgal2EtNombreEgal2(Mot* m) {
  return Verbe(m) && m->DonnePersonnes() == 2 && m->DonneNombre() == 2;
}
bool EstVerbeEtPersonnesEgal2EtNombreEgal1(Mot* m) {
  return Verbe(m) && m->DonnePersonnes() == 2 && m->DonneNombre() == 1;
}
bool EstVerbeEtPersonnesBit4(Mot* m) { return Verbe(m) && (m->DonnePersonnes() & 4); }
bool EstVerbeEtPersonnesBit4Probable(Mot* m) {
  return EstVerbeEtPersonnesBit4(m) && !m->EstLexieDrapeau3() && EstLectureProbable(m);
}
bool EstVerbeEtNombreEgal1EtPersonnesEgal4EtTempsEgal1EtModesEgal1(Mot* m) {
  return Verbe(m) && m->DonneNombre() == 1 && m->DonnePersonnes() == 4 && m->DonneTemps() == 1 && m->DonneModes() == 1;
}
bool EstVerbeFiltreEtPersonnesBit4(Mot* m) { return Filtre(m) && (m->DonnePersonnes() & 4); }
bool EstVerbeFiltreEtMotSuivreEtModesBit1EtAutres(Mot* m) {
  // This is the «suis» of «je suis» read as «suivre». The person is tested by bit, so a mask of 3,
  // for a form shared by «je» and «tu», passes too.
  return Filtre(m) && m->EstMotFixe(MotFixeSuivre) && (m->DonneModes() & 1) && (m->DonneTemps() & 1) &&
         (m->DonnePersonnes() & 1) && m->DonneNombre() == 1;
}
bool EstMotSoussigner(Mot* m) { return m->EstMotFixe(MotFixeSoussigner); }
bool EstVerbeFiltreDeuxiemePersonneSingulier(Mot* m) {
  // The number is tested as "not exactly plural", so a mask of 3 is accepted along with 1.
  return Filtre(m) && m->DonneNombre() != 2 && m->DonnePersonnes() == 2;
}
bool EstVerbeFiltreEtAutres(Mot* m) {
  // Anything not strictly plural passes at once. A strict plural needs person mask 4 and a tense
  // other than 4: number 2, person 4, tense 1 gives true; the same with tense 4, or with person 1,
  // gives false.
  return Filtre(m) && (m->DonneNombre() != 2 || (m->DonnePersonnes() == 4 && m->DonneTemps() != 4));
}
bool EstPresentSingulier2Ou3(Mot* m) {
  // The value 6 is person bits 2 and 4 together, so either suffices: a person mask of 5 passes
  // through bit 4, a mask of 1 fails. No category is tested, which is left to the caller.
  return (m->DonnePersonnes() & 6) && (m->DonneNombre() & 1) && (m->DonneTemps() & 1) && (m->DonneModes() & 1);
}
bool EstVerbeIndicatifTroisiemeSingulier(Mot* m) {
  return m->EstCategorie(151) && (m->DonneModes() & kModeIndicatif) && (m->DonnePersonnes() & 4) &&
         m->DonneNombre() == 1;
}
bool EstSubjonctifTroisiemePluriel(Mot* m) {
  // Only the masks are read, and as whole values; a caller that needs a verb has to check the
  // category separately.
  return m->DonneModes() == 2 && m->DonnePersonnes() == 4 && m->DonneNombre() == 2;
}

// ---- Mood and tense ----

bool EstVerbeOuAuxiliaire206EtModesBit8(Mot* m) { return VerbeOu206(m) && (m->DonneModes() & 8); }
// Only the mode mask is read, not the tense.
bool EstVerbeOuAuxiliaireModeTempsBit16(Mot* m) { return VerbeOu206(m) && (m->DonneModes() & 16); }
bool EstVerbeOuAuxiliaire206EtModesBit16SaufOrigine1A5(Mot* m) {
  return EstVerbeOuAuxiliaireModeTempsBit16(m) && PasOrigine1A5Strict(m);
}
bool EstVerbeOuAuxiliaire206EtModesBit16EtOrigine1A5(Mot* m) {
  // Exact complement of the predicate above among infinitives of category 151 or 206: one of the
  // two holds, never both. The same origin helper must serve both to keep it so.
  return EstVerbeOuAuxiliaireModeTempsBit16(m) && !PasOrigine1A5Strict(m);
}
bool EstVerbeMode16Probable(Mot* m) { return EstVerbeOuAuxiliaireModeTempsBit16(m) && EstLectureProbable(m); }
bool EstVerbeOuAuxiliaire206EtModesBit32(Mot* m) { return VerbeOu206(m) && (m->DonneModes() & 32); }
bool EstVerbeFiltreModesBit8SaufOrigine1A5Probable(Mot* m) {
  // The threshold is strict: 77 percent fails and 78 passes.
  return Filtre(m) && (m->DonneModes() & 8) && PasOrigine1A5Strict(m) && m->DonnePourcentage() > 77 &&
         !m->EstLexieDrapeau3() && !EstLectureDouteuse(m);
}

// ---- Probable and filtered readings ----

bool EstParticipeOuVerbeProbable(Mot* m) {
  return (Verbe(m) || m->EstCategorie(205) || m->EstCategorie(208)) && EstLectureProbable(m);
}
bool EstParticipeOuVerbeProbableSaufOrigine1A5(Mot* m) {
  return EstParticipeOuVerbeProbable(m) && !m->EstOrigineEntre1Et5(false);
}
bool EstParticipeOuVerbeProbableTroisiemePersonne(Mot* m) {
  // The filter narrows the result to the filtered verb readings, so participles let through by the
  // first test may drop out here. The person mask must be exactly 4.
  return EstParticipeOuVerbeProbableSaufOrigine1A5(m) && Filtre(m) && m->DonnePersonnes() == 4;
}
bool EstCategAuxiliaire206OuParticipeOuVerbeProbable(Mot* m) {
  return m->EstCategorie(206) || EstParticipeOuVerbeProbable(m);
}
bool EstVerbeFiltreSaufOrigine1A6NiAutreLectureMotFixe(Mot* m) {
  return Filtre(m) && PasOrigine1A6(m) && !AutreLecturePlus(m);
}
bool EstVerbeFiltreProbable(Mot* m) {
  return EstVerbeFiltreSaufOrigine1A6NiAutreLectureMotFixe(m) && EstLectureProbable(m);
}
bool EstVerbeFiltreEtDrapeau25(Mot* m) { return Filtre(m) && m->EstDrapeau25(); }
// Only the first character counts; capitals further on in the form make no difference.
bool EstVerbeFiltreSansMajuscule(Mot* m) { return Filtre(m) && !kdt::UniCaractere::EstMajuscule(m->DonneChaine()[0]); }
bool EstVerbeFiltreDuDictionnaireApresClitique(Mot* m) {
  // Origin 0 is required, and «choisir» and «voter» are turned down before any search to the left
  // is made.
  if (!Filtre(m) || m->DonneOrigine() != 0 || m->EstMotFixe(MotFixeChoisir) || m->EstMotFixe(MotFixeVoter))
    return false;
  return m->TrouveMotAGauche(
      [](Mot* g) {
        // First way to accept the left neighbour: a clitic category or «ne» is sufficient by
        // itself.
        if (g->EstCategorie(108) || g->EstCategorie(109) || g->EstCategorie(113) || g->EstCategorie(146) ||
            g->EstMotFixe(MotFixeNe))
          return true;
        // Second way: a masculine singular reading with trait 1064, which counts only if a
        // category 53 determiner with trait 1066 and morphological flag 2 is in turn found to its
        // left. That inner search starts from g, not from the verb.
        return g->ATrait(1064) && g->DonneNombre() == 1 && g->DonneGenre() == 1 &&
               g->TrouveMotAGauche(
                   [](Mot* d) { return d->EstCategorie(53) && d->ATrait(1066) && d->EstDrapeauMorpho2(); }, false,
                   true);
      },
      false, true);
}
bool EstVerbeTrait2681PresentSingulierAmbigu(Mot* m) {
  if (!m->ATrait(2681)) return false;
  // Bits are tested, not whole masks, so a form that also serves other persons, tenses or moods
  // still qualifies.
  if (!(m->DonneNombre() & 1) || !(m->DonnePersonnes() & 4) || !(m->DonneTemps() & 1) || !(m->DonneModes() & 1))
    return false;
  if (m->TrouveMotSelon([](Mot* a) { return a->EstCategorie(2); }, false, false)) return false;
  // A probable noun, a simple preposition or an adverb on the same span competes with the verb.
  // Such a rival gives false unless the word has trait 2154; without a rival that trait is not
  // needed.
  const bool concurrent = m->TrouveMotSelon(
      [](Mot* a) { return EstNomProbable(a) || EstPrepositionSimple(a) || a->EstCategorie(35); }, false, false);
  if (concurrent && !m->ATrait(2154)) return false;
  // What follows decides last: a reading with morphological flag 4 that is of category 133 or a
  // probable noun.
  return m->TrouveMotADroite(
      [](Mot* d) { return d->EstDrapeauMorpho4() && (d->EstCategorie(133) || EstNomProbable(d)); }, false, true);
}
bool EstVerbeFiltreSaufAmbiguiteTrait2681(Mot* m) { return Filtre(m) && !EstVerbeTrait2681PresentSingulierAmbigu(m); }

// ---- Sequences ----

namespace {
Mot* SuiviApresClitique(const Mot* m, PredicatMot p) {
  // The direct search comes first, then a second one from the clitic to the right. For «nous vous
  // parlons», starting at «nous», «vous» is not the verb but is a clitic, and «parlons» is found
  // from there. At most one clitic is stepped over.
  if (Mot* d = m->TrouveMotADroite(p, false, true)) return d;
  Mot* clitique = m->TrouveMotADroite([](Mot* d) { return Clitique(d); }, false, true);
  return clitique ? clitique->TrouveMotADroite(p, false, true) : nullptr;
}
}  // namespace

bool EstSuiviVerbeDeuxiemePluriel(Mot* m) { return SuiviApresClitique(m, EstVerbeEtPersonnesEgal2EtNombreEgal2); }
bool EstSuiviVerbePremierPluriel(Mot* m) { return SuiviApresClitique(m, EstVerbeEtPersonnesEgal1EtNombreEgal2); }
bool EstCategVirguleApresVerbe(Mot* m) {
  return m->EstCategorie(184) && m->TrouveMotAGauche(EstVerbeFiltreEtAutres, false, true);
}

// Only the lexeme's flag is read; the category is not tested, so callers combine this with their
// own verb test.
bool EstVerbePremierGroupe(Mot* m) { return m->ADrapeauLexieVerbe(); }

bool EstAvoirProposePourA(Mot* m) {
  return m->EstMotFixe(1569) && m->EstOrigine3(true) && (m->EstCategorie(151) || m->EstCategorie(206));
}

// Bit 1 marks perception, so a value of 1 passes and 2 does not. A value of 6 (2 | 4) fails here,
// yet passes both EstVerbeObjetPuisInfinitif and the bit 4 test.
bool EstVerbeDePerception(const Mot* m) { return (m->ValeurEntiereAttribut(kTraitVerbeObjetPuisInfinitif) & 1) != 0; }

bool EstVerbeObjetPuisInfinitif(const Mot* m) { return m->ValeurEntiereAttribut(kTraitVerbeObjetPuisInfinitif) != 0; }

bool EstParticipeMarqueAccordeAuDeterminant(const Mot* participe, const Mot* determinant) {
  // A masculine singular participle is refused before any comparison, as it has no visible mark.
  // «ouverte» (gender 2, number 1) with «la» (2, 1) shares both bits and passes; «ouvert» (1, 1)
  // never does. The position of the two words is not checked here.
  return (participe->EstCategorie(205) || participe->EstCategorie(208)) &&
         (participe->DonneGenre() == 2 || participe->DonneNombre() == 2) &&
         (participe->DonneGenre() & determinant->DonneGenre()) && (participe->DonneNombre() & determinant->DonneNombre());
}

bool EstVerbeObjetPersonnePuisInfinitif(const Mot* m) {
  return (m->ValeurEntiereAttribut(kTraitVerbeObjetPuisInfinitif) & 4) != 0;
}

bool EstVerbeAppelantInfinitif(Mot* m) {
  // For «pouvoir» the answer is final at this point: when «puis» or «peu» is among the readings of
  // the span the result is false and the list below is not tried.
  if (m->EstMotFixe(MotFixePouvoir))
    return !m->TrouveMotSelon([](Mot* x) { return x->EstMotFixe(MotFixePuis) || x->EstMotFixe(MotFixePeuAdv); }, false,
                              true);
  for (NoMotFixe n : {MotFixeAller, MotFixeArreter, MotFixeDevoirV, MotFixeFaillirV1677, MotFixeFaireV, MotFixeManquer})
    if (m->EstMotFixe(n)) return true;
  // The locution «avoir beau», of ours, has no fixed word: its lemma tells it («il a beau essayé» → «essayer»).
  // The canonical form first, read in place: the lemma is copied for «avoir beau» alone.
  return m->EstCategorie(151) && m->DonneFormeCanonique().Vue() == u"avoir beau" &&
         m->DonneLemmeVerbal().Vue() == u"avoir beau";
}

// The mode must be exactly 16, not just contain that bit as in the infinitive tests above. The
// unnamed pointer is there only to fit the callback's signature and is ignored.
bool EstInfinitifTape(Mot* m, void*) { return m->EstCategorie(151) && m->DonneModes() == 16 && m->DonneOrigine() == 0; }
