// Verb members of a coordination: whether a new verb D may join the
// coordination H (features, moods, persons, subjects) and the sub-checks
// that compare them.
#include "analyse/contexte_analyse.h"
#include "analyse/coordination_outils.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/predicats_verbes.h"
#include "analyse/predicats_verbes_pronoms_relations.h"
#include "analyse/preverifications_services.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_provisoires.h"
#include "analyse/scoocs.h"
#include "constantes/ensembles_categories.h"
#include "constantes/table_mots_fixes.h"
#include "mots/listes_de_lemmes.h"
#include "mots/mot.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_ponctuation_limites.h"
#include "mots/predicats_prepositions.h"
#include "mots/predicats_propositions_neuronales.h"

using coord::MotCateg;
using coord::MotFixe;

namespace {

// A clause whose first word is an adverb that inverts a clitic subject, on its left («peut-être
// pensez-vous»).
bool OuvreParAdverbeDInversion(SArbre* n) {
  SArbre* a = n->DonneDependantGauche(64);
  return a && a->mot && a->DonneDebut() == n->DonneDebut() && EstDansListe(a->mot, kListeAdverbesDInversion);
}

bool EstCeOuCela(SArbre* n) { return MotFixe(n, MotFixeCePronDem1392) || MotFixe(n, MotFixeCela); }

// A participle with its auxiliary («être signé»).
bool EstParticipeAvecAuxiliaire(SArbre* n) { return n && MotCateg(n, 205) && n->DonneDependant(52); }

// Heuristic of ours: after participles that share their auxiliary («doit
// être signé, daté»), a member typed as a bare infinitive that is also read
// as a participle is that participle («et renvoyer» for «renvoyé»). A lone
// participle before it keeps the infinitive («être aimé et aimer»).
bool EstInfinitifApresParticipes(SArbre* membres, SArbre* infinitif) {
  if (!infinitif || infinitif->EstCoordination() || !MotCateg(infinitif, 151) ||
      !(infinitif->mot->DonneModes() & 16) || infinitif->DonneDependant(52) ||
      !infinitif->mot->AAutreLectureDeCategorie(205))
    return false;
  if (coord::NbMembres(membres) < 2) return false;
  return EstParticipeAvecAuxiliaire(coord::PremierMembre(membres)) &&
         EstParticipeAvecAuxiliaire(coord::DernierMembre(membres));
}

// Heuristic of ours: after «donc» or «mais», a member that may be an
// imperative takes no noun group after it as its inverted subject of another
// person: that group is its object («Il est tard, donc prends un taxi.»).
bool EstImperatifAvecSujetInverse(SArbre* n) {
  if (!n || !n->mot || !(n->mot->DonneModes() & 8)) return false;
  SArbre* sujet = n->DonneDependantDroite(295);
  return sujet && (sujet->DonneCategorie() == 510 || MotCateg(sujet, 45)) &&
         !(n->DonnePersonne() & sujet->DonnePersonne());
}

// Heuristic of ours: right after «donc», outside a question, a verb that
// opens its member and may be read as an imperative takes no noun group after
// it as its inverted subject: that group is its object («Il fait froid, donc
// met un pull» is «mets»).
bool EstSujetInverseApresDonc(SArbre* n, SArbre* coordonnant) {
  if (!n || !n->mot || !coordonnant || !coordonnant->mot || n->DonneDebut() != coordonnant->mot->DonneFin() ||
      (n->mot->DonneModes() & 8))
    return false;
  SArbre* sujet = n->DonneDependantDroite(295);
  if (!sujet || !(sujet->DonneCategorie() == 510 || MotCateg(sujet, 45))) return false;
  return n->AAutreLectureMemeEtendue(
      [](Mot* m, void*) { return m->EstCategorie(151) && (m->DonneModes() & 8) && m->DonnePersonnes() == 2; }, nullptr);
}

// The node, or its auxiliary when its word is no verb: verbal traits 2,
// compound tense 2, third person singular.
bool EstVerbeMode2Temps2TroisiemeSingulier(SArbre* n) {
  if (n && !(n->mot && n->mot->EstCategorie151Ou206Filtre())) n = n->DonneAuxiliaire();
  return n && n->DonneTraitsVerbaux() == 2 && n->DonneTempsCompose() == 2 && n->DonnePersonne() == 4 &&
         n->DonneNombreLex() == 1;
}

// A firm verb (151, not doubtful, not of origin 1-5) with the other node's filtered verb value.
bool EstVerbeMemeFiltreOrigine(SArbre* n, SArbre* o) {
  return MotCateg(n, 151) && !ArbreEstLectureDouteuse(n) && !n->mot->EstOrigineEntre1Et5(false) && o->mot &&
         n->mot->EstCategorie151Ou206Filtre() == o->mot->EstCategorie151Ou206Filtre();
}
// Category 510 with a singular determiner of trait 1064.
bool ArbreEst510AvecDeterminantSingulier1064(SArbre* n) {
  SArbre* d = n->DonneDependantGauche(122);
  return n->DonneCategorie() == 510 && d && ArbreEstDeterminantTrait1064Singulier(d);
}

// The second person singular, plural, the first person plural: a word of
// trait 1072 and attribute 442 2, 16 or 8, or a pronoun of that person.
bool EstPersonneSelon442(SArbre* n, std::uint8_t valeur442) {
  return n->ATrait(1072) && n->mot && n->mot->DonneAttribut442() == valeur442;
}
bool EstPronom(SArbre* n) { return n->mot && EstCategoriePronom(n->mot->DonneCategorie()); }
bool ArbreEstPersonneTu(SArbre* n) {
  return EstPersonneSelon442(n, 2) || (EstPronom(n) && n->DonnePersonne() == 2 && n->DonneNombreLex() == 1);
}
bool ArbreEstPersonneVous(SArbre* n) {
  return EstPersonneSelon442(n, 16) || (EstPronom(n) && n->DonnePersonne() == 2 && n->mot->VarieEnNombre());
}
bool ArbreEstPersonneNous(SArbre* n) {
  return EstPersonneSelon442(n, 8) || (EstPronom(n) && n->DonnePersonne() == 1 && n->mot->VarieEnNombre());
}

}  // namespace

bool SArbre::EstMembreNominalPartageable(SArbre* autre, bool drapeau) {
  // `this` is H (the coordination), `autre` the new verb D.
  SArbre* d = autre;
  if (!d->mot) return false;
  Mot* q = d->mot->TrouveMotSelon(EstNomProbable, false, false);
  if (!q) return false;
  SArbre* l = coord::DernierMembre(this);
  if (!l) l = this;
  if (SArbre* s = d->DonneDependantGauche(295)) {
    // 2.1 and 2.4: a verb subject.
    if (MotCateg(s, 151)) {
      SArbre* x = nullptr;
      SArbre* sh = DonneDependantGauche(295);
      if (mot && DonneNoMotTete() == d->DonneNoMotTete() && sh && MotCateg(sh, 151) &&
          DonneDependantDroiteExclusif(83, &x, true) && !q->TrouveMotAGauche(EstCategDeterminant53, false, true) &&
          d->DonneDependantDroiteExclusif(83, &x, true))
        return false;
      if (l->ChercheDansDependantsDroiteAvec(EstVerbeMemeFiltreOrigine, s, false)) return true;
    }
    // 2.2: «un» subject rather the determiner of a singular noun.
    if (MotFixe(s, MotFixeUnNumCard) && l->ChercheDansDependantsDroite(ArbreEst510AvecDeterminantSingulier1064, false))
      return true;
    // 2.5: a cardinal subject before a plural noun reading.
    if (q->DonneNombre() == 2 && coord::EstGenre(this, 4 | 8) && s->DonneCategorie() == 71 &&
        s->EstImmediatementAvant(d, false) && coord::DebutMot(s) == d->DonneDebut() &&
        l->ChercheDansDependantsDroite(ArbreEstCateg510AvecDeterminantCardinal, false))
      return true;
  }
  // 3.
  SArbre* o = nullptr;
  if (!drapeau && d->DonneTraitsVerbaux() != 16 && d->DonneDependantExclusif(81, &o, false) && o && o->mot &&
      o->mot->EstCategorie108Ou146A150() && o->mot->AAutreLectureDeCategorie(53) &&
      l->ChercheDansDependantsDroite(ArbreEstCategNom45, false))
    return true;
  // 4.
  if (coord::EstGenre(this, 16) && d->mot->EstCategorie151Ou206Filtre()) return !d->DonneDependantGauche(203);
  return false;
}

bool SArbre::ATrait5OuTrait6Coocs(std::uint8_t modes) {
  return ATraitSyntaxique(5) || ((modes & 8) && !ACoocDrapeau(1) && !ATraitSyntaxique(6));
}

bool ContexteAnalyse::EvalueModesEtSujets(bool x, bool y, std::uint8_t c, std::uint8_t d, SArbre* p, SArbre* q) {
  if (x != y) return false;
  if (c & d) return true;
  const bool ep = EstVerbeMode2Temps2TroisiemeSingulier(p);
  const bool eq = EstVerbeMode2Temps2TroisiemeSingulier(q);
  if (c == 4) return (d & 1) || ep || (eq && d == 4);
  if (c & 1) return d == 4 || ep || ((d & 1) && eq);
  return eq && (d == 4 || ep || (d & 1));
}

bool ContexteAnalyse::AccepteSujetDePersonne(SArbre* tete, SArbre* dependant, bool nH, bool nD, std::uint8_t m1,
                                             std::uint8_t m2) {
  if (!CommenceLaPhrase(tete)) return false;
  if ((m1 & 8) && nD) return m2 == 4 || (m2 & 1);
  if (!(m2 & 8) || !nH || !(m1 == 4 || (m1 & 1))) return false;
  Coordonnant* h = coord::EnCoordination(tete);
  if (h && h->ChercheUnMembre([](SArbre* n) { return n->ATraitSyntaxique(5); })) return true;
  // After «mais», an imperative that a pronoun of the group addresses.
  // Heuristic of ours: after «donc» too («Tu es fatigué, donc va te coucher.»).
  if (tete->EstCoordinationMarquee() || MotFixe(tete->DonneDependant(3), MotFixeDoncConj)) {
    if (dependant->ChercheDependantDroiteSelon(
            [](SArbre* n) { return n->mot && n->mot->EstCategorie108Ou146A150() && n->MotDrapeauMorpho4(); },
            false))
      return true;
    const std::uint8_t p = dependant->DonnePersonne(), n = dependant->DonneNombreLex();
    if (((p & 2) && n == 1 && tete->ADescendantSelon(ArbreEstPersonneTu, false)) ||
        (p == 2 && n == 2 && tete->ADescendantSelon(ArbreEstPersonneVous, false)) ||
        (p == 1 && n == 2 && tete->ADescendantSelon(ArbreEstPersonneNous, false)))
      return true;
  }
  // A member of another person or number than the imperative. Heuristic of
  // ours: a verb of no person has the person of nobody, so an imperative that
  // also reads as a third person singular differs from it too («Il pleut,
  // donc rentre.», «Il fait beau, donc va te promener.»).
  const auto differe = [dependant](SArbre* m) {
    return EstVerbeSansPersonne(m) || !(m->DonnePersonne() & dependant->DonnePersonne()) ||
           !(m->DonneNombreLex() & dependant->DonneNombreLex());
  };
  const bool unDiffere = h ? !h->IterMembresRec([&](SArbre* m) { return !differe(m); }) : differe(tete);
  // Heuristic of ours: a verb of no person («il pleut», «il fait froid»)
  // addresses nobody, so a corrected imperative after it is no more doubtful
  // than one opening the sentence («Il pleut, donc prend ton parapluie.» → prends).
  const auto impersonnel = [&differe](SArbre* m) { return !differe(m) || EstVerbeSansPersonne(m); };
  const bool corrige = dependant->mot && dependant->mot->EstOrigineEntre1Et6(true);
  if (unDiffere && (!corrige || (h ? h->IterMembresRec(impersonnel) : impersonnel(tete)))) {
    // Heuristic of ours: after verbs of no person only, the imperative is
    // the one reading left, so it costs little more than one opening the
    // sentence («Il pleut, donc viens manger.»).
    const auto sansPersonne = [](SArbre* m) { return EstVerbeSansPersonne(m); };
    // Heuristic of ours: right after «et», with no comma before it, a
    // singular imperative after a member whose subject is «nous» or «vous»
    // is likelier that subject's verb mistyped («Nous chantons et danse.»:
    // «dansons»): it costs more than the pair its forms exclude. Not when a
    // word of either member speaks to «tu» («Nous t'aimons et ne l'oublie pas»).
    SArbre* et = tete->DonneDependant(3);
    SArbre* premier = h ? h->DonnePremierMembreSimple() : tete;
    SArbre* sujet = premier ? premier->DonneDependantGauche(295) : nullptr;
    const bool apresNousOuVous = et && MotFixe(et, MotFixeEt) && !et->DonneDependantGauche(322) &&
                                 dependant->DonneNombreLex() == 1 && MotCateg(sujet, 113) &&
                                 (sujet->DonnePersonne() & 3) && (sujet->DonneNombreLex() & 2) &&
                                 !tete->ADescendantSelon(ArbreEstPersonneTu, false) &&
                                 !dependant->ADescendantSelon(ArbreEstPersonneTu, false);
    // Heuristic of ours: a «te» of the first member names the one a singular
    // imperative speaks to («Nous t'attendons et viens vite.»): as likely as
    // after verbs of no person.
    const bool adresseATu = dependant->DonneNombreLex() == 1 && (dependant->DonnePersonne() & 2) &&
                            (h ? !h->IterMembresRec([](SArbre* m) { return !m->ADescendantSelon(ArbreEstPersonneTu, false); })
                               : tete->ADescendantSelon(ArbreEstPersonneTu, false));
    MultipliePoids((h ? h->IterMembresRec(sansPersonne) : sansPersonne(tete)) || adresseATu ? 115
                   : apresNousOuVous                                                         ? 40
                                                                                             : 76);
    SArbre* q = tete->DonneDependantDroite(3);
    if (coord::EstGenre(tete, 4) && q && q->ATraitSyntaxique(28) && EvalueVerbeEtSujet(dependant, false, false))
      MultipliePoids(108);
    return true;
  }
  SArbre* objet = dependant->DonneDependantDroite(81);
  return objet && objet->MotADrapeauMorpho4(false);
}

bool ContexteAnalyse::RefuseTempsDiscordants(SArbre* n1, SArbre* n2) {
  SArbre* x = n1;
  SArbre* y = n2;
  const std::uint8_t tx = x->DonneTempsCompose();
  const std::uint8_t ty = y->DonneTempsCompose();
  const auto autreTemps = [](SArbre* n, std::uint8_t temps) {
    return n->AAutreLectureMemeEtendue(
        [](Mot* m, void* d) {
          return m->EstCategorie151Ou206Filtre() && m->DonneTemps() == *static_cast<std::uint8_t*>(d);
        },
        &temps);
  };
  if (tx == 1 && (x->DonneTraitsVerbaux() & 1) && ty == 8) return autreTemps(y, 1) || autreTemps(x, 8);
  if (tx == 8 && ty == 1 && (y->DonneTraitsVerbaux() & 1)) return autreTemps(y, 8) || autreTemps(x, 1);
  return false;
}

bool ContexteAnalyse::RefuseMembresVerbaux(SArbre* tete, SArbre* dependant, SArbre* coordonnant, bool nD) {
  if (tete->EstMembreNominalPartageable(dependant, nD)) return true;
  if (EstInfinitifApresParticipes(tete, dependant) || EstInfinitifApresParticipes(dependant, tete)) return true;
  if ((MotFixe(coordonnant, MotFixeDoncConj) || MotFixe(coordonnant, MotFixeMaisConj)) &&
      (EstImperatifAvecSujetInverse(tete) || EstImperatifAvecSujetInverse(dependant)))
    return true;
  if (MotFixe(coordonnant, MotFixeDoncConj) && !FinitParInterrogation() &&
      (EstSujetInverseApresDonc(tete, coordonnant) || EstSujetInverseApresDonc(dependant, coordonnant)))
    return true;
  if (coordonnant && MotFixe(coordonnant, MotFixeDoncConj) && tete->mot && dependant->mot &&
      tete->mot->AAutreLectureDeCategorie(206) && dependant->mot->AAutreLectureDeCategorie(205))
    return true;
  if (tete->ATraitSyntaxique(47) && coordonnant && !MotCateg(coordonnant, 167) && !MotCateg(coordonnant, 184))
    return true;
  if (RefuseTempsDiscordants(tete, dependant)) return true;
  bool fige = false, marque20 = false;
  if (dependant->ATraitSyntaxique(107) && dependant->DonneDependantGaucheEtIndicateurs(295, &fige, &marque20) &&
      dependant->EstVerbeSujetLien100() &&
      (!coord::EstGenre(tete, 4) || dependant->DonneDebut() - tete->DonneFin() > 15))
    return true;
  return false;
}

bool ContexteAnalyse::EvalueMembresVerbaux(SArbre* tete, SArbre* dependant) {
  // 1-3.
  if (!tete->EstVerbe()) return false;
  const bool nD = !dependant->ACoocDrapeauPrincipal(1);
  SArbre* c = tete->DonneDependant(3);
  if (RefuseMembresVerbaux(tete, dependant, c, nD)) return false;
  // 4.
  SArbre* s = dependant->DonneDependant(295);
  const bool h3 = tete->ATraitSyntaxiqueParmi3(12, 11, 14);
  const bool d3 = dependant->ATraitSyntaxiqueParmi3(12, 11, 14);
  const bool memes16 = tete->ATraitSyntaxique(16) == dependant->ATraitSyntaxique(16);
  // Heuristic of ours: a member whose opening adverb inverts its clitic subject is no question
  // («…, et peut-être pensez-vous que c'est difficile»).
  const bool inversionParAdverbe = d3 && !h3 && memes16 && OuvreParAdverbeDInversion(dependant);
  // Heuristic of ours: after a comma, «et» or «mais» joins a statement and the question that ends the sentence
  // («Il pleut, et où va-t-il ?», «Il est tard, mais que fait-il ?»).
  const bool questionFinale = d3 && !h3 && c && (MotCateg(c, 157) || MotCateg(c, 167)) &&
                              c->DonneDependantGauche(322) && FinitParInterrogation() &&
                              dependant->TermineLaPhrase(this);
  if ((h3 != d3 || !memes16) && !inversionParAdverbe && !questionFinale) {
    if (d3) return false;
    if (!(coord::EstGenre(tete, 8) && coord::NbMembres(tete) == 1 && s && EstCeOuCela(s) &&
          !dependant->EstCoordination() && MotFixe(dependant, MotFixeEtreV)))
      return false;
  }
  // 5-7.
  const std::uint8_t m1 = tete->DonneTraitsVerbaux();
  const std::uint8_t m2 = dependant->DonneTraitsVerbaux();
  const bool nH = !tete->ACoocDrapeauPrincipal(1);
  bool etape7 = true;
  if ((m1 & 8) && (m2 & 8)) {
    etape7 = false;
    if (tete->ATrait5OuTrait6Coocs(m1) && dependant->ATrait5OuTrait6Coocs(m2)) {
      if (!((tete->DonnePersonne() & dependant->DonnePersonne()) &&
            (tete->DonneNombreSem() & dependant->DonneNombreSem()))) {
        const bool origine = (tete->mot && tete->mot->EstOrigineEntre1Et5(true)) ||
                             (dependant->mot && dependant->mot->EstOrigineEntre1Et5(true));
        if (!origine)
          MultipliePoids(96);
        else
          etape7 = true;
      }
    }
  }
  if (etape7 && !EvalueModesEtSujets(nH, nD, m1, m2, dependant, tete) &&
      !AccepteSujetDePersonne(tete, dependant, nH, nD, m1, m2))
    return false;
  // 8.
  if (tete->ACoocDrapeauPrincipal(1) && !(m1 & 0x30) && !PropageTrait(this, 77, tete)) return false;
  // 9.
  PondereMembresVerbaux(tete, dependant, c, m2);
  // 11.
  SArbre* sg = dependant->DonneDependantGauche(295);
  if (dependant->TermineLaPhrase(this) && sg && MotCateg(sg, 109) && sg->mot->AAutreLectureDeCategorie(149)) {
    SArbre* sh = tete->DonneDependantGauche(295);
    if (!sh || !MotCateg(sh, 109)) return false;
  }
  return true;
}

namespace {

// A relative pronoun or adverb: categories 125, 127, 137, 139, 141, 144, or «où».
bool EstCategPronomOuAdverbeRelatif(SArbre* n) {
  if (!n->mot) return false;
  const std::uint16_t k = n->mot->DonneCategorie();
  return k == 127 || k == 125 || k == 144 || k == 137 || k == 139 || k == 141 || n->mot->EstMotFixe(MotFixeOuAdvInterr);
}

// A determined noun, not doubtful, without inflection information 1645 or with 1511.
bool EstNomDetermineNonNumeral1645(SArbre* n) {
  return MotCateg(n, 45) && !ArbreEstLectureDouteuse(n) &&
         (!n->mot->DonneInfoFlexion(1645) || n->mot->DonneInfoFlexion(1511)) && n->EstDetermine();
}

// A clitic pronoun word (108, 146-150).
bool DelegueALaLexie358(SArbre* n) { return n->mot && n->mot->EstCategorie108Ou146A150(); }

// A probable verb or participle, not of origin 1-6, with trait 2529.
bool EstVerbeProbableTrait2529(Mot* m) {
  return (m->EstCategorie(151) || m->EstCategorie(205) || m->EstCategorie(208)) && m->DonnePourcentage() > 77 &&
         !m->EstOrigineEntre1Et6(false) && m->ATrait(2529);
}

// A noun reading agreeing in number and gender with the node.
bool EstNomAccordePersonneGenre(Mot* m, void* noeud) {
  SArbre* n = static_cast<SArbre*>(noeud);
  return m->EstCategorie(45) && EstCategNom45SaufLectureDouteuseNiTrait1226NiMotPasN(m) &&
         (m->DonneNombre() & n->DonneNombreLex()) && (m->DonneGenre() & n->DonneGenreLex()) &&
         !m->EstOrigineEntre1Et6(false);
}

// A possessive pronoun reading of attribute 442 value 2, feminine (or
// masculine plural), agreeing with the node.
bool EstParticipeAccordeFem(Mot* m, void* noeud) {
  SArbre* n = static_cast<SArbre*>(noeud);
  const std::uint8_t g = m->DonneGenre(), nb = m->DonneNombre();
  return m->EstCategorie(123) && m->DonneAttribut442() == 2 && (g == 2 || (g == 1 && nb == 2)) &&
         (nb & n->DonneNombreLex()) && (g & n->DonneGenreLex()) && !m->EstOrigineEntre1Et6(false);
}

// «il y a X» or «il existe X» with X a noun phrase at most 7.5 positions before the coordinator.
bool EstTournureExistentielle(ContexteAnalyse*, SArbre* v, SArbre* coordonnant) {
  if (!v || !v->EstVerbe() || !coordonnant) return false;
  const bool avoir = MotFixe(v, MotFixeAvoir);
  if (!avoir && !MotFixe(v, MotFixeExister)) return false;
  SArbre* s = v->DonneDependant(295);
  if (!s || !ArbreEstIlMasculinSingulier(s)) return false;
  if (avoir && !v->ChercheDependantGaucheSelon(ArbreEstCategPronomPersonnelY, false)) return false;
  SArbre* x = v->DonneDependantDroite(297);
  if (!x || x->DonneCategorie() != 510 || x->DonneDependantDroite(271) || x->DonneDependantDroite(225) || !x->mot ||
      !x->mot->DonneInfoFlexion(1677))
    return false;
  return 2 * x->DonneEcartPositions(coordonnant) <= 15;
}

}  // namespace

namespace {

// The clause before the coordinator `c` awaits a direct object: the
// member's verb has none, or the verb ending the clause (the member's, or
// its infinitive) has a clitic «me», «te», «nous», «vous» and no other
// object, while it awaits the object or the indirect object that clitic is
// not («Tu peux me dire ou…», «Il me demande ou…»). An infinitive with no
// clitic is often used without an object: «Tu veux regarder ou tu veux
// jouer ?».
bool AttendObjetAvant(SArbre* l, SArbre* c) {
  // Kinds of complement still awaited and found: bit 2 the direct object,
  // bit 8 the indirect one.
  // A modal verb with its infinitive awaits no object of its own but the «rien» it may take before its
  // participle («je n'ai rien pu faire»): the infinitive's object is looked at below.
  if (const SCoocs* co = l->coocs;
      co && (co->relationsAttendues & 2) && !(co->relationsTrouvees & 2) && !l->DonneDependantDroite(100))
    return true;
  SArbre* v = l;
  while (v->DonneDependantDroite(100) && v->DonneFin() == c->DonneDebut()) v = v->DonneDependantDroite(100);
  if (v->DonneFin() != c->DonneDebut() || !v->coocs) return false;
  const auto clitique = [](SArbre* x) {
    return MotFixe(x, MotFixeMe) || MotFixe(x, MotFixeTe) || MotFixe(x, MotFixeNousPronPers452) ||
           MotFixe(x, MotFixeVousPronPers457);
  };
  SArbre* objet = v->DonneDependantGauche(81);
  if (objet) return clitique(objet) && (v->coocs->relationsAttendues & 8);
  SArbre* autre = v->DonneDependantGauche(84);
  if (!autre) autre = v->DonneDependantGauche(287);
  return clitique(autre) && (v->coocs->relationsAttendues & 2) && !(v->coocs->relationsTrouvees & 2);
}

// A participle with the auxiliary «être» whose direct object is found (its
// subject): a state in the passive («tu es pressé»).
bool EstEtatPassif(SArbre* d) {
  SArbre* auxiliaire = d->DonneDependantGauche(52);
  return auxiliaire && MotFixe(auxiliaire, MotFixeEtreV) && d->coocs && (d->coocs->relationsTrouvees & 2);
}

}  // namespace

void ContexteAnalyse::PondereMembresVerbaux(SArbre* tete, SArbre* dependant, SArbre* coordonnant, std::uint8_t m2) {
  SArbre* h = tete;
  SArbre* d = dependant;
  SArbre* c = coordonnant;
  SArbre* l = coord::DernierMembre(h);
  if (!l) l = h;
  const auto ponctuationApres = [d] {
    return d->TrouveMotSuivant(EstCategSigneDePonctuation180EtTrait1233) != nullptr;
  };
  // 1. A relative clause joined to a clause that is none.
  if (d->ATraitSyntaxique(11) && !d->ATraitSyntaxique(12) && !ponctuationApres() && !h->ATraitSyntaxique(11) &&
      d->ChercheDependantGaucheRecursif(EstCategPronomOuAdverbeRelatif))
    MultipliePoids(76);
  // 2. «ou» between clauses.
  if (coord::EstGenre(h, 8) && c && c->mot && !c->mot->EstLocution()) {
    SArbre* x = h->DonneDependantDroite(64);
    if (x && x->ATrait(1051) && x->EstImmediatementAvant(c, false) && d->ACoocDrapeau(1) && (m2 & (1 | 4)))
      MultipliePoids(108);
    if (h->ATrait(2658) && !d->ATrait(2658) && !d->ATrait(2662) && !MotFixe(d, MotFixeAvoir)) {
      SArbre* s1 = l->DonneDependantGauche(295);
      SArbre* s2 = d->DonneDependantGauche(295);
      SArbre* det = l->DonneDependantGauche(122);
      if (s2 && l->ChercheDansDependantsDroite(EstNomDetermineNonNumeral1645, false) &&
          ((s1 && s1->EstMotCelaOuCeci()) || MotCateg(l, 122) || (det && det->ATrait(973))) &&
          s2->DonnePersonne() == 4 && !ponctuationApres())
        MultipliePoids(89);
    }
    if (EstTournureExistentielle(this, l, c) ||
        l->ChercheDansDependantsDroiteCtxAvec(EstTournureExistentielle, this, c, true))
      MultipliePoids(89);
    // A first verb still awaiting its object, that the «où» proposed at the
    // conjunction's place would give it: «je ne sais pas ou il habite».
    // The second clause's own subject opens it right after «ou», and it is no
    // state in the passive («… ou tu es pressé ?»).
    SArbre* sujet = d->DonneDependantGauche(295);
    if (sujet && sujet->DonneDebut() == c->DonneFin() && !EstEtatPassif(d) && AttendObjetAvant(l, c) &&
        c->mot->TrouveMotSelon(EstOuAdverbeOuPronomOrigine2, false, true))
      MultipliePoids(96);
  }
  // 3. A subject after the verb on one side only.
  bool fige = false, interne = false;
  SArbre* sh = h->DonneDependant(295);
  SArbre* sd = d->DonneDependantEtIndicateurs(295, &fige, &interne);
  if (sh && sd) {
    if (sd->DonneCategorie() == 510 && sd->DonneDebut() >= coord::FinMot(d) && sh->DonneDebut() < coord::FinMot(h)) {
      if (d->ChercheDependantGaucheRecursif(DelegueALaLexie358)) MultipliePoids(coord::NombresCommuns(d, sd) ? 64 : 19);
      MultipliePoids(102);
    } else if (sh->DonneCategorie() == 510 && sh->DonneDebut() >= coord::FinMot(h) &&
               sd->DonneDebut() < coord::FinMot(d)) {
      MultipliePoids(102);
    }
  }
  // 4. A noun object after a verb whose object kind is already found.
  // Heuristic of ours: not after a verb of no person, whose «froid» or
  // «nuit» is no object that D's could share («Il fait froid, donc mets un
  // pull.»).
  if (h->ACoocDrapeau(2) && !h->ATrait(2684) && !h->ATrait(2682) && !h->ATrait(2683) && !EstVerbeSansPersonne(l)) {
    bool lienFige = false, marque20 = false;
    SArbre* o = d->DonneDependantDroiteEtIndicateurs(81, &lienFige, &marque20);
    if (o && !marque20 && coord::CategGroupe(o, 632)) MultipliePoids(108);
  }
  // 5. A new infinitive reading after a member with syntactic trait 1.
  Coordonnant* hc = coord::EnCoordination(h);
  if (m2 == 16 && d->mot && d->mot->EstOrigineEntre1Et5(false) && hc && hc->DernierMembreATrait(1)) MultipliePoids(76);
  // 6. A present after a compound past that a participle reading explains.
  if (!h->ATrait(1280) && h->DonneTraitsVerbaux() == 1 && h->DonneTempsCompose() == 1 && d->DonneTempsCompose() == 8 &&
      !d->EstFormeComposee() && sd && !MotCateg(sd, 113) && d->mot && d->mot->AAutreLectureDeCategorie(208))
    MultipliePoids(89);
  // Heuristic of ours: a conjugated verb that goes with its object only
  // (trait 4985), left bare but for the shared subject, is rather the
  // adjective its word also reads as («Ils sont en forme et content», not
  // «conter»; «Elle est aux anges et contente», not «contenter»).
  // So is a bare conjugated form of neither the person nor the number of the
  // first member, that reads as a participle too («Elles sont en colère et
  // déçus», not the «tu déçus» of «décevoir»).
  if (d->mot && !d->EstCoordination() && m2 != 16 && d->DependantsTousParmiCodes(false, {295})) {
    const bool etranger = !(l->DonnePersonne() & d->DonnePersonne()) && !(l->DonneNombreLex() & d->DonneNombreLex());
    if ((d->ATrait(kTraitObjetObligatoire) && d->mot->AAutreLectureDeCategorie(51)) ||
        (etranger && d->mot->AAutreLectureDeCategorie(208)))
      MultipliePoids(64);
  }
  // 7. «et», «ou» and commas.
  if (!coord::EstGenre(h, 4 | 8 | 1)) return;
  if ((d->EstVerbeTrait2027AvecComplement1511(nullptr) || d->ATrait(4402) || d->ATrait(2026) || d->ATrait(2025)) &&
      d->EstVerbeVousAccorde() && sh &&
      (ArbreEstMotVousPronPers1415OuVsPronPers1416(sh) || (sh->DonnePersonne() == 2 && sh->DonneNombreSem() == 2)) &&
      l->ChercheDansDependantsDroite(ArbreEstVerbeEtTraitsVerbauxEgal16, false))
    MultipliePoids(64);
  if (sd && interne && c) {
    SArbre* n = l->DonneNoyauDroit(false);
    SArbre* x = nullptr;
    if (n && MotCateg(n, 45) && n->EstImmediatementAvant(c, false) && c->EstImmediatementAvant(d, false) &&
        n->DonneDependantExclusif(122, &x, false) && d->AAutreLectureMemeEtendue(EstNomAccordePersonneGenre, n))
      MultipliePoids(64);
    SArbre* a = d->DonneDependantGauche(81);
    if (a && MotFixe(a, MotFixeLePronPers) && a->EstImmediatementAvant(d, false)) {
      SArbre* x510 = l->ChercheDependantDroiteSelon([](SArbre* q) { return q->DonneCategorie() == 510; }, false);
      if (x510 && c->DonneDebut() == x510->DonneFin() && c->DonneFin() == a->DonneDebut()) {
        if (d->AAutreLectureMemeEtendue(EstParticipeAccordeFem, a))
          MultipliePoids(h->DonneTraitsVerbaux() == 2 ? 96 : 64);
        else if (d->AAutreLectureMemeEtendue(EstNomAccordePersonneGenre, a))
          MultipliePoids(96);
      }
    }
  }
  if (MotCateg(h, 205) &&
      d->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstVerbeOuAuxiliaire206EtModesBit16SaufOrigine1A5(m); },
                                  nullptr) &&
      d->mot) {
    if (Mot* avantD = d->mot->TrouveMotAGauche(EstCategPrepositionA, false, false);
        avantD && avantD->TrouveMotAGauche(EstVerbeProbableTrait2529, false, false))
      MultipliePoids(64);
  }
}
