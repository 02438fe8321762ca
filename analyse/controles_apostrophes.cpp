// The vocative checks of relation 39: which nodes may be vocatives, where
// they stand and what they cost, and the test of a bare proper noun closing
// the sentence. False refuses; weights are scaled as weight × k >> 7.
#include "analyse/controles_apostrophes.h"

#include <cstdint>

#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_complements.h"
#include "analyse/controles_pronoms_listes.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_jonctions_propositions.h"
#include "analyse/predicats_negation_conditions.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"
#include "mots/operations_lectures.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_noms.h"

namespace {

constexpr NoMotFixe kCher = 49;
constexpr NoMotFixe kAutre = 32;
constexpr NoMotFixe kToi = 1402;
constexpr NoMotFixe kEtre = 1671;
constexpr NoMotFixe kAvec = 1433;
constexpr NoMotFixe kQueConj = 480;
constexpr NoMotFixe kQuePronRel = 1487;

bool AInfo(SArbre* n, std::uint16_t code) { return n && n->mot && n->mot->DonneInfoFlexion(code); }
bool EstNomPropre68(Mot* m) { return m->EstCategorie(68); }
bool EstVirguleOuConjonction157(Mot* m) { return m->EstCategorie(184) || m->EstCategorie(157); }
// «que», relative pronoun or conjunction, outside origin codes 1 to 5.
bool EstQueSansOrigine1A5(Mot* m) {
  return (m->EstMotFixe(kQuePronRel) || m->EstMotFixe(kQueConj)) && !m->EstOrigineEntre1Et5(true);
}
bool ALectureNomProbable(SArbre* n) {
  return n->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstNomProbable(m); }, nullptr);
}
bool CommenceAvant(SArbre* a, SArbre* b) { return a->DonneDebut() < b->DonneDebut(); }
// A third-person personal pronoun (113) whose gender and number meet the noun's.
bool EstPronomDeReprise(Mot* m, Mot* nom) {
  return m->EstCategorie(113) && (m->DonnePersonnes() & 4) && (m->DonneGenre() & nom->DonneGenre()) &&
         (m->DonneNombre() & nom->DonneNombre());
}

// Step 2 of VerifieCategorieApostrophe, case 45: set off by commas or
// sentence bounds on both sides.
bool EstEntreVirgulesOuBornes(ContexteAnalyse* c, SArbre* v) {
  const bool avant = v->TrouveMotPrecedent(EstCategVirgule);
  const bool apres = v->TrouveMotSuivant(EstCategVirgule);
  return (avant && (v->TermineLaPhrase(c) || apres)) || (apres && (CommenceLaPhrase(v) || avant));
}

// Step 6 of PenaliseApostrophe: «cher» with a singular definite determiner
// right before it, or a vocative with «cher» before it.
bool EstApostropheAvecCher(SArbre* v) {
  if (SArbre* g = v->DonneDependantGauche(151); EstMotDuNoeud(g, kCher)) return true;
  if (!EstMotDuNoeud(v, kCher)) return false;
  static constexpr std::uint16_t kCodes[] = {122, 25};
  SArbre* d = nullptr;
  if (!v->DependantsTousParmi(true, &d, nullptr, true, 2, kCodes) || !d || !d->mot) return false;
  return ACategorieDeMot(d, 53) && d->DonneNombreLex() == 1 && d->ATrait(1072) && d->mot->DonneAttribut442() == 1 &&
         d->DonneFin() == v->mot->DonneDebut();
}

}  // namespace

bool EstNomPropreApostropheFinal(SArbre* v) {
  if (v->DonneCategorie() != 68 || !v->mot) return false;
  if (!v->TermineLaPhrase(nullptr) && !v->TrouveMotSuivant(EstQueSansOrigine1A5)) return false;
  if (!v->DependantsTousParmiCodes(true, {212}) || v->mot->EstOrigineEntre1Et5(false)) return false;
  return !v->mot->EstOrigine6(false) && (AInfo(v, 1783) || AInfo(v, 1726)) && !ArbreAToutesInfosFlexion1532a1511(v) &&
         !v->ATrait(1212) && !ALectureNomProbable(v);
}

// A group before the verb taken up by its subject pronoun is that subject
// set forward, no addressee («Mon frère, il est parti.»).
bool EstRepriseParSujetPronom(SArbre* verbe, SArbre* groupe) {
  if (!verbe || !verbe->mot || !groupe || !groupe->mot) return false;
  if (SArbre* s = verbe->DonneDependantGauche(295))
    return s->mot && groupe->DonneFin() <= s->DonneDebut() && EstPronomDeReprise(s->mot, groupe->mot);
  // Before the subject is attached: the pronoun right after the group,
  // before the verb's word.
  Mot* p = groupe->TrouveMotSuivantAvec(EstPronomDeReprise, groupe->mot);
  return p && p->DonneFin() <= verbe->mot->DonneDebut();
}

// A noun that may be addressed: a person's name (a first name, a family
// name, or a name of a human being such as «Madame» or «Maman»), or a noun
// group of a human being (not a place nor an animal), neither of a time,
// with a determination a vocative takes («mon ami», «cher Paul», a bare name).
// A name on a verb only when the verb speaks to someone (second person or
// imperative): «Paul, Léa et Marie vient.» and «Paul, il vient.» address
// no one.
bool ContexteAnalyse::VerifieApostropheNom(SArbre* h, SArbre* v, bool) {
  if (ACategorieDeMot(v, 68)) {
    if (h->EstVerbe() && !(h->DonnePersonne() & 2) && !(h->DonneTraitsVerbaux() & 8)) return false;
    // Departure: a proper noun of a human being (1645) that is neither a first
    // nor a family name («Madame», «Maman») is addressed as they are.
    // Departure: «mon cher» before the name is the address of a letter, not a
    // determination («Mon cher Paul, je t'écris»).
    return (AInfo(v, 1783) || AInfo(v, 1726) || AInfo(v, 1645)) && (!v->EstDetermine() || v->EstNomAvecMonCher());
  }
  if (v->DonneCategorie() != 510 && v->DonneCategorie() != 513) return false;
  return !AInfo(v, 1862) && v->EstInfoFlexion1645SaufInfoFlexion1511NiInfoFlexion1466() && EstDeterminationAdmise(v, h);
}

bool VerifieCategorieApostrophe(ContexteAnalyse* c, SArbre* h, SArbre* v) {
  // 1.
  if (ACategorieDeMot(v, 69) || ACategorieDeMot(v, 71)) return false;
  // 2.
  switch (v->DonneCategorie()) {
    case 45:
      if (EstEntreVirgulesOuBornes(c, v)) return false;
      if (c->EstNomApostrophable(v, true)) return true;
      return h->EstInterjectionAppel() && !ArbreATraitsNegationOu1202(v);
    case 306:
    case 511:
      return true;
    case 510:
    case 513:
      // Departure: a calling interjection addresses a determined thing right
      // after it, behind a comma or not, as it does a bare one («Ô ma patrie !»,
      // «Merci mon Dieu !», «Merci, mon Dieu !»; not «l'heure» of «Merci pour
      // tout a l'heure»); behind a comma, a noun («Merci, ses très gentil» is
      // no vocative).
      if (h->EstInterjectionAppel() && h->mot && v->DonneDebut() == h->mot->DonneFin() &&
          (v->DonneCategorie() == 510 || ACategorieDeMot(v, 45) || ACategorieDeMot(v, 68)) &&
          !ArbreATraitsNegationOu1202(v))
        return true;
      break;
    case 51:
      if (EstMotDuNoeud(v, kCher)) return true;
      break;
    case 109: {
      if (EstMotDuNoeud(v, kToi) && v->DependantsTousParmiCodes(false, {271})) return true;
      static constexpr std::uint16_t kCodes[] = {192, 271, 45};
      SArbre* premier = nullptr;
      if (ArbreEstMotVousPronPers1404OuVsPronPers1406(v) && v->DependantsTousParmi(true, &premier, nullptr, false, 3, kCodes) &&
          (!premier || EstMotDuNoeud(premier, kAutre)))
        return true;
      break;
    }
    case 302:
      if (c->EstNomApostrophable(v, true)) return true;
      break;
    case 390:
      if (!((CommenceLaPhrase(v) && h->TermineLaPhrase(c)) ||
            (CommenceLaPhrase(h) && (v->TermineLaPhrase(c) || v->TrouveMotSuivant(EstVirguleOuConjonction157)))))
        return false;
      if (!v->EstEnonceIndependant(c)) {
        if (ACategorieDeMot(h, 1) && h->ATrait(2539)) return false;
        if (!h->EstAdjectifAppreciatifLie(h->DonneDependantGauche(151), false)) c->DivisePoidsParDeux();
      }
      return v->AInfoFlexionSauf(1645);
    default:
      break;
  }
  // 3.
  return c->VerifieApostropheNom(h, v, true);
}

bool SArbre::EstNomPropreOuTitre() {
  return ACategorieDeMot(this, 68) || (ACategorieDeMot(this, 45) && ATrait(1177));
}

bool PenaliseApostrophe(ContexteAnalyse* c, SArbre* h, SArbre* v, bool strict, bool f) {
  // 1.
  if (v->EstEnonceIndependant(c)) return true;
  if (f && (((CommenceLaPhrase(v) || v->EstDebutOuApresSeparateur(true)) && v->TrouveMotSuivant(EstCategVirgule)) ||
            (v->TermineLaPhrase(c) && v->TrouveMotPrecedent(EstCategVirgule))))
    return true;
  // 2.
  if (CommenceAvant(v, h)) return v->ATraitSyntaxique(20) || v->EstApostrophe(h, v, f);
  // 3.
  if (h->DonneCategorie() == 1) return true;
  // 4.
  if (ArbreEstTrait1247OuTrait1127EtTrait1177(v) && !v->TrouveMotSuivant(EstNomPropre68)) {
    if (!v->ATraitSyntaxique(20) && !v->DonneDependantDroite(209)) c->MultipliePoids(102);
    return true;
  }
  // 5.
  if (strict) return false;
  if (EstApostropheReconnue(c, v, h) || (v->EstNomPropreOuTitre() && v->EstApostrophe(h, v, false)))
    return true;
  // 6.
  if (EstApostropheAvecCher(v)) {
    if (!v->TermineLaPhrase(c)) c->MultipliePoids(v->DonneDebut() < h->DonneFin() ? 96 : 108);
    return true;
  }
  // 7.
  const bool e = EstNomPropreApostropheFinal(v);
  if (EstMotDuNoeud(h, kEtre)) {
    SArbre* x = h->DonneDependantDroite(50);
    if (!x) return false;
    if (SArbre* p = x->DonneDependantDroite(89)) {
      return ACategorieDeMot(p, 109) && (p->DonnePersonne() & 2) && EstMotDuNoeud(p->DonneDependantGauche(244), kAvec);
    }
    if (!x->EstSansDependantPropre(false) || !e) return false;
    c->DivisePoidsParDeux();
    return true;
  }
  // 8.
  if (!h->EstVerbe() || !h->mot || h->DonneTraitsVerbaux() == 16) return false;
  // 9.
  const bool t = v->EstTrait4024EtDeterminant1066Pluriel();
  SArbre* r81 = h->DonneDependantDroite(81);
  const bool entre = t && r81 && r81->DonneCategorie() == 510 && r81->DonneDebut() == h->mot->DonneFin() &&
                     v->DonneDebut() == r81->DonneFin();
  if (!e && !entre && !(t && v->TermineLaPhrase(c))) return false;
  // 10.
  const bool cooc = h->ATrait(2681) && v->TrouveMotSuivant(EstQueSansOrigine1A5) && AConditionCooc(h->mot, 1, 2481);
  if (EstTrait2681EtConditionSaufProprieteNiPropriete(h) && !cooc) return false;
  // 11.
  if ((e && h->EstImmediatementAvant(v, false)) ||
      (t && (!v->TermineLaPhrase(c) || entre || v->DonneDebut() == h->DonneFin()))) {
    if ((!h->ATrait(2681) && h->ATrait(2684)) || cooc || entre) {
      c->MultipliePoids(96);
      return true;
    }
  } else {
    if (e && EstNoyauNonVerbal(h->DonneNoyauDroit(false))) return false;
    if (EstTrait2681EtConditionSaufProprieteNiPropriete(h) ||
        h->ChercheDansDependantsDroite(EstTrait2681EtConditionSaufProprieteNiPropriete, true))
      return false;
  }
  // 12.
  c->MultipliePoids(38);
  return true;
}

bool EstNomCommunHorsPersonne(SArbre* h, SArbre* v) {
  return ACategorieDeMot(v, 45) && !v->AInfoFlexionSauf(1645) && !h->EstInterjectionAppel();
}

bool VerifieApostrophe(ContexteAnalyse* c, SArbre* h, SArbre* v, bool f) {
  // 1. A common noun addresses someone only when it names a human being:
  // «…, petites zones contiguës.» is an apposition, not a vocative.
  if (EstApostropheExclue(c, h, v, f) || EstNomCommunHorsPersonne(h, v) || !VerifieCategorieApostrophe(c, h, v) ||
      !PenaliseApostrophe(c, h, v, false, f))
    return false;
  // 2.
  switch (h->DonneCategorie()) {
    case 222:
      if (SArbre* r28 = h->DonneDependantDroite(28); r28 && r28->DonneCategorie() != 342) return false;
      return true;
    case 35:
      if (!h->DonneDependantDroite(6)) return false;
      if (!v->TermineLaPhrase(c)) c->DivisePoidsParDeux();
      return true;
    case 208:
      return CommenceLaPhrase(h) && h->DependantsTousParmiCodes(false, {25});
    default:
      break;
  }
  if (!h->EstVerbe() || !h->mot) return true;
  const bool avant = CommenceAvant(v, h);
  if (CommenceAvant(h, v) && !VerifiePaireAvecVerbe(c, h, v)) return false;
  if (avant && (!EstVerbeSuiviDeComplement(h) || EstRepriseParSujetPronom(h, v))) return false;
  const std::uint8_t modes = h->DonneTraitsVerbaux();
  if (ALectureNomProbable(h) && CommenceLaPhrase(h) && h->DebuteAvecSonMot(false) && v->DonneCategorie() == 513 &&
      ACategorieDeMot(v, 68) && v->TermineLaPhrase(c) &&
      (modes == 16 || h->ATraitSyntaxique(5) || ((modes & 8) && !h->ACoocDrapeau(1))))
    return false;
  if (v->mot && v->mot->AAutreLectureDeCategorie(205) && ACategorieDeMot(h, 205) && h->FinitAvecSonMot(false) &&
      v->DebuteAvecSonMot(true))
    c->MultipliePoids(108);
  if (modes != 16) return (modes & 15) != 0;
  // Heuristic of ours: the people opening the sentence before an infinitive that takes «ne» are those a notice's
  // forbidding instruction addresses («Les élèves, ne pas courir dans les couloirs»).
  if (avant && !(v->ATraitSyntaxique(20) && ACategorieDeMot(v, 68) && AInfo(v, 1783) && v->EstSansDependantPropre(true) &&
                 CommenceLaPhrase(v)) &&
      !(CommenceLaPhrase(v) && h->DonneDependantGauche(203)))
    return false;
  if (h->mot->EstOrigine3(true) || !PropageTrait(c, 94, h)) return false;
  c->MultipliePoids(108);
  return true;
}
