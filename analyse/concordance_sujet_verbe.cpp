// Whether a subject (or a first verb) and a second verb or verbal pronoun can
// share person and number: the concordance tests of subjects and verbs.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/coocs_partages.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_personne_nombre.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_emojis_formes_relais.h"
#include "mots/predicats_pronoms_que.h"

namespace {

bool EstNoeudVous(SArbre* n) { return n && n->mot && EstVous(n->mot); }
bool EstNoeudNous(SArbre* n) { return n && n->mot && EstNous(n->mot); }
// Exact values, not bit tests: a form whose number is 3 (singular or plural) does not count, nor
// one that has another person bit besides 2.
bool EstPlurielDeuxiemePersonne(SArbre* n) { return n->DonneNombreLex() == 2 && n->DonnePersonne() == 2; }
bool EstTempsCompose4Ou64(SArbre* n) {
  const std::uint8_t t = n->DonneTempsCompose();
  return t == 4 || t == 64;
}

}  // namespace

// Persons are bits (1, 2, and 4 for the third) and so are numbers (1 singular, 2 plural). A
// missing verb contradicts nothing, so it passes.
bool VerbesConcordants(SArbre* v1, SArbre* v2) {
  if (!v1 || !v2) return true;
  const std::uint8_t mode = v1->DonneTraitsVerbaux();
  if (mode == 32 || mode == 16 || v1->EstParticipeSansAuxiliaire()) return true;
  const std::uint8_t n1 = v1->DonneNombreLex(), p1 = v1->DonnePersonne();
  // One common bit in each is enough: number 3 against 2 gives 2, person 4 against 4 gives 4. The
  // rest handles pairs that fail this.
  if ((n1 & v2->DonneNombreLex()) && (p1 & v2->DonnePersonne())) return true;
  if (EstNoeudVous(v2)) {
    if (EstPlurielDeuxiemePersonne(v1)) return true;
    // Besides the plural second person, «vous» accepts a strictly first person singular verb,
    // provided its compound tense is 4 or 64.
    return n1 == 1 && p1 == 1 && EstTempsCompose4Ou64(v1);
  }
  if (!EstNoeudNous(v2)) {
    // Away from «nous» and «vous», a first verb that can be singular or is strictly third person
    // passes whatever the second is. A plural first person (2, 1) goes on to the next test, which
    // wants a strict third person.
    if ((n1 & 1) || p1 == 4) return true;
    return v2->DonnePersonne() == 4 && !(v2->mot && v2->mot->EstOrigineEntre1Et5(false));
  }
  // For «nous» the number must be exactly 2, so an ambiguous 3 is refused here although it shares
  // the plural bit.
  if (n1 != 2) return false;
  return p1 == 1 || (p1 == 4 && EstTempsCompose4Ou64(v1));
}

bool ContexteAnalyse::SujetConcordantAvecVerbe(SArbre* s, SArbre* v1, SArbre* v2) {
  // Without a subject the verbs are compared directly, and this comes before the test of v2
  // because VerbesConcordants does its own null checks.
  if (!s) return VerbesConcordants(v1, v2);
  if (!v2) return true;
  const std::uint8_t p2 = v2->DonnePersonne();
  const bool sujetVerbal = s->EstVerbe();
  // A verb used as subject that has its own subject, or whose mode has bit 16, agrees with nothing
  // but a strict third person.
  if (sujetVerbal && (s->DonneDependant(295) || (s->DonneTraitsVerbaux() & 16))) return p2 == 4;
  const std::uint8_t ps = s->DonnePersonne(), ns = s->DonneNombreLex();
  // A singular imperative needs more than a common person bit: the second verb must admit the
  // second person. Sharing only bit 1 or 4 is not enough.
  const bool imperatifSingulier = sujetVerbal && (s->DonneTraitsVerbaux() & 8) && ns == 1;
  if ((ps & p2) && (!imperatifSingulier || (p2 & 2))) {
    if (ns & v2->DonneNombreLex()) return true;
    // «vous» may stand for one person, so its number can differ from the other side's without
    // breaking the agreement.
    if (EstNoeudVous(v2) && (EstNoeudVous(s) || EstPlurielDeuxiemePersonne(s))) return true;
  }
  // Last resort: a subject that is not a verb passes with a strict third person even when person
  // or number has no common bit.
  return !sujetVerbal && p2 == 4;
}

bool ContexteAnalyse::SujetDuVerbeConcordant(SArbre* v1, SArbre* v2) {
  SArbre* s = nullptr;
  if (v1) {
    s = v1->DonneDependant(295);
    // An imperative has no separate subject, so the verb itself plays that part. The mode must be
    // exactly 8: other bits beside it leave s null and the verbs are compared.
    if (!s && v1->DonneTraitsVerbaux() == 8) s = v1;
  }
  return SujetConcordantAvecVerbe(s, v1, v2);
}

// ---- Person and number agreement, discordances ----

namespace {

bool EstIlMasculinSingulier(SArbre* n) {
  return EstMotDuNoeud(n, MotFixeIl) && n->DonneGenreLex() == 1 && n->DonneNombreLex() == 1;
}

// Number 3 already covers both, so it has no other number and gives 0, like any value besides 1
// and 2.
std::uint8_t AutreNombre(std::uint8_t nombre) { return nombre == 1 ? 2 : nombre == 2 ? 1 : 0; }

// The conjugated node can take the third person with the other number.
bool EstConjugableAutreNombreTroisieme(SArbre* v) {
  return v->EstAccordableEn(v->DonneTempsCompose(), v->DonneTraitsVerbaux(), 4, AutreNombre(v->DonneNombreLex()), 0);
}

}  // namespace

// The persons are settled first; the gender and category tests are reached only when they share a
// bit and v is not strictly first or second person.
bool ContexteAnalyse::DonneAccordPersonne(SArbre* s, SArbre* v, bool penalise, bool strict) {
  // 1.
  if (!s || !v) return false;
  const std::uint8_t pV = v->DonnePersonne(), nV = v->DonneNombreSem(true), nS = s->DonneNombreLex();
  if (s->EstVerbe()) return false;
  const std::uint8_t pS = s->DonnePersonne();
  const bool memeNous = ArbreEstMotNousMemeOuNsMeme(v), memeVous = ArbreEstMotVousMemeOuVsMeme(v);
  // 2.
  if (!(pS & pV)) {
    // «on» is third person and so shares no bit with a first person «nous», yet the two refer to
    // the same people. This is the exception that lets them agree.
    if (pV == 1 && (nV == 2 || memeNous)) return ArbreEstMotOnOuLOn(s);
    return ACategorieDeMot(v, 110) && pS == 1 && nS == 1;
  }
  // 3.
  if (pV == 1 || pV == 2) {
    // With equal numbers the «nous-même» and «vous-même» forms still need the plural; any other
    // word passes, including two singulars.
    if (nV == nS) return (memeNous || memeVous) ? nV == 2 : true;
    // A coordination can be plural without being first or second person as a whole, so a member of
    // the wanted person is sought. The kind test must stay ahead of the cast, which relies on it.
    if (s->EstCoordinationGenre4() && nV == 2 &&
        static_cast<Coordonnant*>(s)->ChercheUnMembre(pV == 1 ? ArbreEstFlechiPersonne1 : ArbreEstFlechiPersonne2))
      return true;
    if ((nV & nS) && (ArbreEstMotVousPronPers1404OuVsPronPers1406(v) || memeVous) && (nS & 2)) return true;
    // A «même» form of singular number still goes with a strictly plural subject: nV 1 with nS 2
    // passes.
    if ((memeNous || memeVous) && nV == 1) return nS == 2;
    return false;
  }
  // 4.
  const bool f = EstMotDuNoeud(v, MotFixeLuiPronPers1394) ||
                 (ACategorieDeMot(v, 112) && pV == 4 && v->mot && v->mot->VarieEnNombre());
  if (!(s->DonneGenreLex() & v->DonneGenreLex())) {
    // The weight changes as soon as the genders have no common bit, even if the strict test just
    // below then refuses the pair.
    if (penalise) MultipliePoids(96);
    if (strict && f && !s->ATrait2028Ou2029Actif()) return false;
  }
  if (strict && !(s->DonneNombreLex() & v->DonneNombreLex()) && f && v->DonneGenreLex() == 1) return false;
  for (typCateg c : {131, 132, 122, 119})
    if (ACategorieDeMot(s, c)) return false;
  return s->DonneCategorie() != 333;
}

bool ContexteAnalyse::VerbesDiscordants(SArbre* v1, SArbre* v2) {
  // Not the plain negation of VerbesConcordants: a missing verb gives true in both, and so can the
  // same pair of verbs.
  if (!v1 || !v2) return true;
  const std::uint8_t p2 = v2->DonnePersonne(), n2 = v2->DonneNombreLex();
  // A strict third person is never discordant, whatever the first verb, so this must precede the
  // mode test that answers true.
  if (p2 == 4) return false;
  const std::uint8_t mode = v1->DonneTraitsVerbaux();
  if (mode == 32 || mode == 16 || v1->EstParticipeSansAuxiliaire()) return true;
  if (v1->DonnePersonne() != p2) return true;
  if (v1->DonneNombreLex() == n2) {
    // With equal person and number, a first verb that starts before the second word ends clears
    // the pair. Otherwise a pronoun is sought, first backwards from v2, then to the right of v1,
    // with exactly the person p2 and a common number bit.
    if (v2->mot && v1->DonneDebut() < v2->mot->DonneFin()) return false;
    Mot* avant = v2->TrouveMotPrecedent([](Mot* m) { return m->EstCategorie(113); });
    if (avant && avant->DonnePersonnes() == p2 && (avant->DonneNombre() & n2)) return false;
    Mot* apres = v1->mot ? v1->mot->TrouveMotADroite(EstPronomSujetPersonnel, false, true) : nullptr;
    if (apres && apres->DonnePersonnes() == p2 && (apres->DonneNombre() & n2)) return false;
  }
  return !(EstNoeudVous(v2) && EstPlurielDeuxiemePersonne(v1));
}

bool ContexteAnalyse::SujetDiscordantAvecVerbe(SArbre* s, SArbre* v1, SArbre* v2) {
  if (!v1 || !v2) return true;
  const std::uint8_t p2 = v2->DonnePersonne();
  if (p2 == 4) return false;
  if (!s) return VerbesDiscordants(v1, v2);
  const bool verbal = s->EstVerbe();
  if (verbal && (s->ACoocDrapeau(1) || (s->DonneTraitsVerbaux() & 16))) return true;
  // The persons must be equal here, not merely overlap: 3 against 2 is discordant. Only a singular
  // imperative facing a second person escapes.
  if (s->DonnePersonne() != p2 &&
      !(verbal && (s->DonneTraitsVerbaux() & 8) && s->DonneNombreLex() == 1 && (p2 & 2)))
    return true;
  if (s->DonneNombreSem(false) == v2->DonneNombreSem(false)) return false;
  if (EstNoeudVous(v2)) return !(EstNoeudVous(s) || EstPlurielDeuxiemePersonne(s));
  return true;
}

bool ContexteAnalyse::SujetDuVerbeDiscordant(SArbre* v1, SArbre* v2) {
  // Tested here because SujetDiscordantAvecVerbe would answer true for a missing verb, where this
  // method answers false.
  if (!v1) return false;
  SArbre* s = v1->DonneDependant(295);
  if (!s && v1->DonneTraitsVerbaux() == 8) s = v1;
  return SujetDiscordantAvecVerbe(s, v1, v2);
}

bool ContexteAnalyse::EvalueSujetDuVerbe(SArbre* x) {
  // A subject on the left decides alone, for or against; the tests that follow serve a verb
  // without one.
  if (SArbre* s = x->DonneDependantGauche(295)) return EstNoeudAdmisCommeDependant(s, x);
  SArbre* v = DonneNoeudVerbeConjugue(x);
  if (!v) return false;
  // One of these six fixed words after the verb is enough, before its mood or person is looked at.
  if (v->TrouveMotSuivant([](Mot* m) {
        for (NoMotFixe f : {1411, 1412, 1413, 1415, 1416, 1408})
          if (m->EstMotFixe(f)) return true;
        return false;
      }))
    return true;
  // From here a plural imperative passes, then a third person plural; a third person singular
  // passes unless its verb is in the 151/206 filter and cannot take the other number.
  if ((v->DonneTraitsVerbaux() & 8) && v->DonneNombreLex() == 2) return true;
  if (!(v->DonnePersonne() & 4)) return false;
  if (v->DonneNombreLex() == 2) return true;
  SArbre* w = DonneNoeudVerbeConjugue(v);
  if (!w || !w->mot || !w->mot->EstCategorie151Ou206Filtre()) return true;
  return EstConjugableAutreNombreTroisieme(w);
}

// Keeps tense, mode and person and changes only the number: a singular form is tried in the plural
// and the reverse.
bool SArbre::EstEtreConjugableAutreNombre() {
  return EstMotDuNoeud(this, MotFixeEtreV) &&
         EstAccordableEn(DonneTempsCompose(), DonneTraitsVerbaux(), DonnePersonne(), AutreNombre(DonneNombreLex()), 0);
}

bool ArbreEstVerbeConjugableSansForme(SArbre* n) {
  SArbre* v = n ? DonneNoeudVerbeConjugue(n) : nullptr;
  return v && v->mot && v->mot->EstCategorie151Ou206Filtre() && !EstConjugableAutreNombreTroisieme(v);
}

bool SArbre::EstTrait1277AvecObjetMasculinOuSansIl() {
  if (!ATrait(1277)) return false;
  // When there is an object its features give the answer and the subject is not consulted. Its
  // number must be exactly 1, but gender 3 passes since only the masculine bit is tested.
  if (SArbre* objet = DonneDependant(81))
    return objet->DonneCategorie() == 148 && objet->DonneNombreLex() == 1 && (objet->DonneGenreLex() & 1);
  return ATraitSyntaxique(1) && !ATraitSyntaxique(4) && !EstIlMasculinSingulier(DonneDependantGauche(295));
}

bool SArbre::EstSujetNonIlMasculinSingulier() {
  if (!ATraitSyntaxique(1)) return true;
  if (ATraitSyntaxique(4)) return false;
  return !EstIlMasculinSingulier(DonneDependantGauche(295));
}

bool SArbre::EstIlMasculinNonOrigine() {
  // The gender must be exactly 1, so a node left at 3 is refused. The word can be read afterwards
  // because the first test has matched it.
  return EstMotDuNoeud(this, MotFixeIl) && DonneGenreLex() == 1 && !mot->EstOrigineEntre1Et5(true);
}

bool SArbre::EstSujetAdmisPourVerbe(SArbre* verbe) {
  if (!verbe) return false;
  // «servir» also takes the pronoun of things: «rien ne sert de courir».
  if (EstMotDuNoeud(verbe, MotFixeServir) &&
      (DonneCategorie() == 131 || DonneCategorie() == 132 || (mot && AAutreLectureMotFixe(mot, MotFixeNulDet))))
    return true;
  // «point» counts only as a bare singular; a determiner makes it an ordinary noun and the test
  // fails.
  if (EstMotDuNoeud(verbe, MotFixeEtreV) && EstMotDuNoeud(this, MotFixePointN) && DonneNombreLex() == 1 &&
      !EstDetermine())
    return true;
  if (EstMotDuNoeud(this, MotFixePeuPronIndef) && verbe->ATrait(2670)) return true;
  return EstMotDuNoeud(this, MotFixeYPronPers1417);
}

bool SArbre::EstSujetIlOuAdmisPourVerbe(SArbre* verbe) {
  if ((EstMotDuNoeud(this, MotFixeIl) && DonneGenreLex() == 1) || ArbreEstPronomDemonstratifNeutre(this)) return true;
  return EstSujetAdmisPourVerbe(verbe);
}

bool SArbre::EstSujetNousVousAccordeAuVerbe(SArbre* verbe) {
  SArbre* s = DonneDependantGauche(295);
  if (!s || !verbe) return false;
  // Full and short spellings mix freely, so 1411 goes with 1399, but a «nous» subject never
  // matches a «vous» form.
  if ((EstMotDuNoeud(s, MotFixeNousPronPers1411) || EstMotDuNoeud(s, MotFixeNsPronPers1412)) &&
      (EstMotDuNoeud(verbe, MotFixeNousPronPers1397) || EstMotDuNoeud(verbe, MotFixeNsPronPers1399)))
    return true;
  return (EstMotDuNoeud(s, MotFixeVousPronPers1415) || EstMotDuNoeud(s, MotFixeVsPronPers1416)) &&
         (EstMotDuNoeud(verbe, MotFixeVousPronPers1404) || EstMotDuNoeud(verbe, MotFixeVsPronPers1406));
}

bool ArbreEstDependant295EtConditionSaufComparaison(SArbre* n) {
  SArbre* s = n ? n->DonneDependant(295) : nullptr;
  SArbre* v = s ? DonneNoeudVerbeConjugue(n) : nullptr;
  // The subject must end before the verb's own word starts; touching bounds pass, as with an end
  // of 5 and a start of 5. An inverted subject fails.
  return v && v->mot && s->DonneFin() <= v->mot->DonneDebut();
}

bool SArbre::EstSujetIlImpersonnel(bool option, bool force) {
  // `force` answers before the tree is read, so it holds even for a node without a subject.
  if (force) return true;
  SArbre* s = DonneDependant(295);
  const bool il = EstMotDuNoeud(s, MotFixeIl) && s->DonneGenreLex() == 1 && s->DonneNombreLex() == 1;
  if (!il && !(option && ArbreEstPronomDemonstratifNeutre(s))) return false;
  return (DonnePersonne() & 4) && DonneNombreLex() == 1;
}

bool SArbre::EstMotIlEtGenreEgal1EtTraitSyntaxique4EtAutres(SArbre* autre) {
  // Syntactic trait 4 may be on either node; the word's origin is read only once «il» is
  // confirmed.
  return autre && EstMotDuNoeud(autre, MotFixeIl) && autre->DonneGenreLex() == 1 &&
         !autre->mot->EstOrigineEntre1Et5(true) && (ATraitSyntaxique(4) || autre->ATraitSyntaxique(4)) &&
         !autre->EstCoordination();
}

// The check of an inverted subject is VerifieSujetPronomPersonnel.
bool ContexteAnalyse::EvalueSujetEtModifieurAccordes(SArbre* x, SArbre* y, SArbre* s) {
  if (!x || !y) return false;
  SArbre* m = y->DonneDependantGauche(257);
  // Relation 316 is looked at only if there is no 257. Without either there is no modifier to
  // agree with, and the pair passes.
  if (!m) m = y->DonneDependantGauche(316);
  if (!m) return true;
  // A subject given by the caller takes precedence over the one in the tree.
  if (!s) s = x->DonneDependantGauche(295);
  if (s) return !s->ATrait(1421) && (m->DonneGenreLex() & s->DonneGenreLex()) && EstNoeudAdmisCommeDependant(s, x);
  // An inverted subject is sought only when none stands on the left, and is judged by the personal
  // pronoun check instead of the ordinary dependant test.
  SArbre* inverse = x->DonneDependantApresVerbe(295);
  if (!inverse || inverse->ATrait(1421) || !(m->DonneGenreLex() & inverse->DonneGenreLex())) return false;
  return VerifieSujetPronomPersonnel(inverse, x);
}
