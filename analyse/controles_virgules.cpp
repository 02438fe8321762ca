// Comma attachment checks: which trees may take a comma (relations 321 and
// 322), the conjunction and number cases, and the node tests they share.
#include <bitset>

#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_complements.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_autres_structures.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_expressions_quantite.h"
#include "analyse/predicats_mots_constructions.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"
#include "mots/predicats_conjonctions.h"
#include "mots/predicats_lectures_douteuses.h"

namespace {

using Categories = std::bitset<1024>;

Categories FaisCategories(std::initializer_list<std::uint16_t> liste) {
  Categories c;
  for (std::uint16_t n : liste) c.set(n);
  return c;
}

// Categories that take a comma whatever their tree (the fourth and fifth
// steps of EstNoeudAdmisAvecVirgule).
const Categories& CategoriesAvecVirgule() {
  static const Categories c =
      FaisCategories({311, 314, 315, 319, 324, 329, 338, 339, 340, 343, 344, 345, 346, 349, 354, 358, 365, 366, 367,  //
                      209, 211, 212, 213, 214, 215, 216, 217, 221, 225,                                               //
                      36,  38,  63,  66,  75,  90,  93,  94,                                                          //
                      376, 383, 385, 389, 403, 404, 405, 422, 427, 428, 429, 430, 431, 432, 433,                      //
                      234, 235, 237, 248, 258, 259, 261, 272, 274, 283, 284, 290, 291, 293, 294, 296,                 //
                      689, 693, 696, 699, 700, 713, 718, 720, 733, 762,                                               //
                      471, 477, 482, 484, 494, 495, 496, 497, 499, 500, 502, 504, 505, 506, 511, 512, 515, 517, 520,  //
                      521, 534, 144, 236, 263, 269, 281, 282,                                                         //
                      45,  298, 301, 363, 419, 423, 100, 112, 151, 1,   468});
  return c;
}

// Categories that take a comma before them (EstNoeudAdmisAvantVirgule).
const Categories& CategoriesAvantVirgule() {
  static const Categories c =
      FaisCategories({100, 112, 121, 144, 151, 301, 318, 350, 363, 37, 45, 63, 713, 236, 281, 298, 419, 423});
  return c;
}

bool EstFormeAvecTiret(Mot* m) { return m->DonneTexte().Vue().find(u'-') != std::u16string_view::npos; }

// A verb of saying (trait 1277 or 1279) whose direct object is found and not
// given by its co-occurrences (syntactic trait 1): what the first step of
// SArbre::EstCoocTraitsSatisfaite refuses.
bool EstVerbeDeParoleAvecObjet(SArbre* n) {
  return (n->ATrait(1277) || n->ATrait(1279)) && n->ACoocDrapeau(2) && !n->ATraitSyntaxique(1) &&
         n->DonneDependant(81);
}

// The subject stands before the conjugated verb (the auxiliary of a compound
// form): «il a dit», not «a-t-il dit».
bool ASujetAvantVerbeConjugue(SArbre* n) {
  SArbre* sujet = n->DonneDependant(295);
  SArbre* conjugue = n->DonneAuxiliaire();
  if (!conjugue) conjugue = n;
  return sujet && sujet->DonneFin() <= (conjugue->mot ? conjugue->mot->DonneDebut() : conjugue->DonneDebut());
}

bool EstNomPropreInfo1811(Mot* m) { return m->EstCategorie(68) && m->DonneInfoFlexion(1811); }
bool EstCodePostalOuNomPropreInfo1811(Mot* m) { return EstCategCodePostal(m) || EstNomPropreInfo1811(m); }

}  // namespace

// A direct question opened by an interrogative adverb («où», «pourquoi»,
// «comment»: relation 71, category 41) or the interrogative pronoun «que»
// as object (relation 81, category 125), with its subject after the
// conjugated verb (before the participle of a compound form); the other
// words before the verb are the negation, clitics and the auxiliary
// («pourquoi ne viens-tu pas», «où l'as-tu mis», «qu'en dis-tu»). The
// adverb that opens the question may also keep its subject before the verb,
// as everyday French does («comment je fais», «pourquoi tu ris»); «que»
// may not («que je fais» is no question). An infinitive without subject
// makes one when its question word opens it («que faire», «comment faire»).
bool EstQuestionDirecte(SArbre* n) {
  SArbre* adverbe = n->DonneDependantGauche(71);
  SArbre* objet = n->DonneDependantGauche(81);
  // The object of the infinitive set on its modal verb («que dois-je faire»).
  if (!objet) objet = n->DonneDependantGauche(10);
  const bool parAdverbe = adverbe && adverbe->DonneCategorie() == 41;
  const bool question = parAdverbe || (objet && objet->DonneCategorie() == 125);
  // Without inversion only the adverb as typed: «ou» read as «où» would make
  // «…, ou tu restes ?» a question in «où».
  const bool sansInversion = parAdverbe && adverbe->DonneDebut() == n->DonneDebut() && adverbe->mot &&
                             adverbe->mot->DonneChaine() == adverbe->mot->DonneTexte();
  if (question && n->DonneTraitsVerbaux() == 16 && !n->DonneDependant(295))
    return n->DependantsGaucheTousParmiCodes(true, {71, 81});
  return question && n->DonneDependant(295) && (sansInversion || !ASujetAvantVerbeConjugue(n)) &&
         EstModeVerbalPersonnel(DonneNoeudVerbeConjugue(n)) &&
         n->DependantsGaucheTousParmiCodes(true, {71, 203, 84, 85, 81, 72, 177, 287, 52, 295, 10});
}

bool SArbre::EstPronomIndefiniDistributif() {
  const std::uint16_t cat = DonneCategorie();
  if (cat == 263 || cat == 329) return ACategorieDeMot(this, 131);
  if (cat != 131 && cat != 132 && !(cat == 129 && ATrait(1418))) return false;
  static constexpr std::uint16_t kCodes[] = {98, 12};
  if (DependantsTousParmi(false, nullptr, nullptr, true, 2, kCodes)) {
    SArbre* r = DonneDependantDroite(98);
    if (!r) r = DonneDependantGauche(98);
    if (r && (r->DonneCategorie() == 249 || EstMotDuNoeud(r, 262) || EstMotDuNoeud(r, 382) || EstMotDuNoeud(r, 380) ||
              r->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstMotFixe(181); }, nullptr))) {
      static constexpr std::uint16_t kCode249[] = {249};
      if (r->DependantsTousParmi(false, nullptr, nullptr, false, 1, kCode249)) return true;
    }
  }
  if (cat != 131) return false;
  static constexpr std::uint16_t kCode197[] = {197};
  return DependantsGaucheTousParmi(false, nullptr, nullptr, false, 1, kCode197);
}

bool SArbre::EstConjonctionExclue(bool apres) {
  const std::uint16_t cat = DonneCategorie();
  if (cat == 169) return true;
  if (apres && (ACategorieDeMot(this, 168) || EstCategorieDansGroupe(cat, 598))) return true;
  if (cat == 121 && !EstMotDuNoeud(this, 1392)) return true;
  if (cat == 120 && !EstMotCelaOuCeci()) return true;
  if (cat == 510) {
    SArbre* determinant = DonneDependantGauche(122);
    if (!EstMotDuNoeud(this, 1321) || !determinant || !determinant->EstTrait1066EtNombreEgal1SaufDrapeauMorpho2() ||
        determinant->DonneGenreLex() != 1)
      return true;
  }
  return ACategorieDeMot(this, 51) && ATrait(1417);
}

bool ContexteAnalyse::EstNoeudAdmisAvecVirgule(SArbre* n) {
  const std::uint16_t cat = n->DonneCategorie();
  for (std::uint16_t g : {631, 633, 584, 587, 635, 594, 641})
    if (EstCategorieDansGroupe(cat, g)) return true;
  if (EstCategorieDansGroupe(cat, 621) && !EstCategorieDansGroupe(cat, 623) && cat != 491 && cat != 552) return true;
  if (cat == 37 && EstMotDuNoeud(n, 420) && (CommenceLaPhrase(n) || n->TermineLaPhrase(this))) return true;
  if (cat == 317 && CommenceLaPhrase(n)) return true;
  if (cat == 30 && EstMotDuNoeud(n, 270)) return true;
  if (cat == 318 || n->EstPronomIndefiniDistributif()) return true;
  if (cat < 1024 && CategoriesAvecVirgule().test(cat)) return true;
  if (cat == 286 && n->DonneDependantDroite(149)) return true;
  if (EstCategorieDansGroupe(cat, 632)) return true;
  if (cat == 350 && ACategorieDeMot(n, 208) && !n->EstParticipePasseFaible() && ArbreEstMotPrecedentCategVirgule(n))
    return true;
  if ((EstCategorieDansGroupe(cat, 630) && n->EstComplementAvecInfoFlexion1674()) ||
      ArbreEstChacunAvecComplement120(cat, n))
    return true;
  // The conjunction before a category-21 node is not tested against the
  // segment's mark (no reading carries one yet).
  return cat == 21 && (EstEnDebutDePhrase(n) || n->TrouveMotPrecedent(EstCategConjonctionParmi8));
}

bool ContexteAnalyse::EstNoeudAdmisAvantVirgule(SArbre* n) {
  const std::uint16_t cat = n->DonneCategorie();
  if (EstCategorieDansGroupe(cat, 632) || (cat < 1024 && CategoriesAvantVirgule().test(cat))) return true;
  if (cat == 468) return !n->ATraitSyntaxique(53);
  if (cat == 406) {
    SArbre* determinant = n->DonneDependantGauche(122);
    SArbre* relative = n->DonneDependantDroite(94);
    return ArbreEstMotFaconOuManiere(n) && determinant && determinant->ATrait(1066) &&
           (determinant->DonneGenreLex() & 2) && relative && relative->DonneCategorie() == 468 &&
           relative->EstSansMarquesAppariees();
  }
  if (cat == 1) {
    SArbre* seul = nullptr;
    static constexpr std::uint16_t kCode39[] = {39};
    return !(CommenceLaPhrase(n) && n->DependantsDroiteTousParmi(true, &seul, nullptr, false, 1, kCode39) && seul &&
             seul->TermineLaPhrase(this));
  }
  return n->EstPronomIndefiniDistributif() || cat == 318 ||
         EstCategAdjectif51EtTrait974EtDependantsTousParmiEtAutres(n, n) || ArbreEstChacunAvecComplement120(cat, n);
}

bool ContexteAnalyse::VerifieConjonctionEtVirgule(SArbre* n, bool apres) {
  if (n->EstConjonctionExclue(apres)) return false;
  if (n->DonneCategorie() == 68) {
    if (apres) return false;
    return (n->AInfoFlexionSauf(1811) && n->TrouveMotSuivant(EstCategCodePostal)) ||
           (n->ATrait(1415) && n->TrouveMotSuivant(EstCodePostalOuNomPropreInfo1811));
  }
  if (apres && n->EstConjonctionDeCoordination()) {
    if (!n->EstSansDependantPropre(true)) return false;
    if (ACategorieDeMot(n, 157) || ACategorieDeMot(n, 164) || ACategorieDeMot(n, 167)) MultipliePoids(115);
    return true;
  }
  if (!apres && n->DonneCategorie() == 155) MultipliePoids(96);
  return true;
}

bool ContexteAnalyse::EstNombreAvecVirgules(SArbre* n) {
  if (!EstComplementDeNomPropreNumerique(n, n)) return false;
  SArbre* x = nullptr;
  static constexpr std::uint16_t kCodes[] = {290, 236, 55, 40, 322, 321};
  if (!n->DependantsTousParmi(true, &x, nullptr, false, 6, kCodes)) return false;
  if (n->DonneDependantGauche(322) && !n->TermineLaPhrase(this)) {
    Mot* virgule = n->TrouveMotSuivant(EstCategVirgule);
    // The separator after the comma is not looked at (no test for it yet).
    if (!virgule || !(virgule->EstEnFinDePhrase(this) || virgule->EstEnFinDeSegment())) return false;
  }
  if (!x) return true;
  static constexpr std::uint16_t kCode288[] = {288};
  return ACategorieDeMot(x, 69) && x->DependantsTousParmi(false, nullptr, nullptr, true, 1, kCode288) &&
         EstCardinalSansUn(x);
}

bool EstComplementDeNomPropreNumerique(SArbre* a, SArbre*) {
  if (a->DonneCategorie() == 297) return true;
  Mot* m = a->mot;
  if (!m) return false;
  if (EstFormeAvecTiret(m) && !m->EstCategorie(100) &&
      !a->AAutreLectureMemeEtendue([](Mot* autre, void*) { return autre->EstCategorie(100); }, nullptr))
    return true;
  if (m->EstCategorie(69) && EstCardinalSansUn(a)) return true;
  return (m->EstCategorie(89) || m->EstCategorie(84)) && EstFormeAvecTiret(m);
}

bool EstQuantiteMonetaireOuMesure(SArbre* a, SArbre*) {
  if (a->DonneDependant(199)) return true;
  Mot* m = a->mot;
  if (!m) return false;
  if (m->EstCategorie(94) || m->EstCategorie(744)) return true;
  if (a->AInfoFlexion(1703)) {
    if (SArbre* det = a->DonneDependantGauche(122)) {
      const std::uint8_t n = det->DonneNombreLex();
      if (EstCategorieDansGroupe(det->DonneCategorie(), 582) || n == 2 ||
          ((n & 2) && (ArbreEstPluriel(a) || !a->EstAutonymeOuTrait1069Simple())))
        return true;
    }
  }
  if (!a->ATrait(1419)) return false;
  SArbre* d92 = a->DonneDependantDroite(92);
  return d92 && d92->DonneCategorie() == 404 && d92->AInfoFlexion(1703);
}

// ---- The element before the comma and the category it takes ---------------------------------------

bool ContexteAnalyse::VerifieElementAvantVirgule(SArbre* x) {
  const std::uint16_t cat = x->DonneCategorie();
  if (x->ATraitSyntaxique(71) || (EstMotDuNoeud(x, 1233) && cat == 510)) return true;
  if (cat == 209 && CommenceLaPhrase(x)) return true;
  if (cat == 121 && EstMotDuNoeud(x, 1498)) return true;
  if (cat == 45 &&
      (x->ATrait(1197) || (EstMotDuNoeud(x, 1183) && x->EstSansDependantPropre(true)) || x->EstFinOuDebutDeDate()))
    return true;
  if (ArbreATraitNominal1128(x) && !x->EstDetermine() &&
      (!ACategorieDeMot(x, 68) || EstMotDuNoeud(x->DonneDependantGauche(151), 46)))
    return true;
  if (cat == 38 &&
      !(x->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstMotFixe(181); }, nullptr) && CommenceLaPhrase(x)))
    return true;
  return EstIntroduitParDependant25(x);
}

bool ContexteAnalyse::ChoisitCategorieAvecVirgule(SArbre* n, SArbre* virgule) {
  const std::uint16_t cat = n->DonneCategorie();
  auto resultat = [this](std::uint16_t r) {
    categorieResultat = r;
    return true;
  };
  auto autresDependantsTous = [n](std::initializer_list<std::uint16_t> codes) {
    return n->DependantsTousParmiCodes(true, codes);
  };
  if (cat == 468) return resultat(463);
  if (cat == 423) return resultat(424);
  if (cat == 419) return resultat(420);
  if (cat == 37) {
    if (!EstMotDuNoeud(n, 420) || !(CommenceLaPhrase(n) || n->TermineLaPhrase(this))) return false;
    EnleveTrait(18);
    return resultat(554);
  }
  if (cat == 318 || (cat == 470 && ArbreEstChacunAvecComplement120(cat, n))) return resultat(263);
  if (cat == 45 || cat == 301 || cat == 713) {
    if (EstMotDuNoeud(n, 1169)) return false;
    if (n->EstCoordination() && CommenceLaPhrase(n) && static_cast<Coordonnant*>(n)->TrouveUnMembre([](SArbre* m) {
          return EstCategorieDansGroupe(m->DonneCategorie(), 631) && m->DonneDependantGauche(20);
        }))
      return resultat(513);
    if (AnalyseGroupeQuantifieSimple(this, n, true, false) &&
        (!n->AInfoFlexionSauf(1664) || !n->EstSansDependantPropre(true)))
      return resultat(513);
    if (cat == 45) {
      if (VerifiePaireSelonContexte(this, n, false) && !EstMotDuNoeud(n, 1300) && !EstMotDuNoeud(n, 1299))
        return resultat(434);
      SArbre* premier = nullptr;
      static constexpr std::uint16_t kCode150[] = {150};
      if (EstMotDuNoeud(n, 1201) && n->DependantsTousParmi(true, &premier, nullptr, true, 1, kCode150) &&
          (!premier || EstMotDuNoeud(premier, 95)))
        return resultat(384);
    }
    if (EstMotDuNoeud(n, 1237) && ArbreEstFinOuAvantVirgule(this, n)) {
      SArbre* d = nullptr;
      static constexpr std::uint16_t kCode271[] = {271};
      static constexpr std::uint16_t kCode92[] = {92};
      if (cat == 301 && n->DependantsTousParmi(true, &d, nullptr, true, 1, kCode271) &&
          (d = n->DonneDependantDroite(271)) && d->DonneCategorie() == 483 &&
          d->TesteNoyauGauche([](SArbre* m) { return EstMotDuNoeud(m, 1466); }))
        return resultat(384);
      if (cat == 45 && n->DependantsTousParmi(true, &d, nullptr, true, 1, kCode92) &&
          (d = n->DonneDependantDroite(92)) && d->DonneCategorie() == 406 && d->AInfoFlexionSauf(1511))
        return resultat(384);
    }
    if (n->EstNomPreuve()) return resultat(263);
    if (n->ATrait(1115) && autresDependantsTous({151, 150})) return resultat(304);
    if (EstNomEnAppositionSimple(n, false)) return resultat(EstNomDetachableEnApposition(n, false) ? 305 : 303);
    if (EstNomDetachableEnApposition(n, false) && !EstApostropheExclue(this, nullptr, n, false) &&
        EstNomApostrophable(n, false))
      return resultat(EstMotDuNoeud(n->DonneDependantGauche(151), 49) && n->EstCherNonDetermine() ? 511 : 302);
    if (EstNomDetachableEnApposition(n, true)) return resultat(307);
    if (CommenceLaPhrase(n) &&
        !n->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstCategorie(4) || m->EstCategorie(35); },
                                     nullptr) &&
        !EstEnFinDePhrase(virgule, this) && !EstNomApostrophable(n, false))
      return resultat(308);
    // The weight of a noun that may be addressed is scaled once, below: the
    // question just above only asks (it used to scale it too, so that a bare
    // «Monsieur» between commas kept 51/128 instead of 81/128).
    categorieResultat = n->EstCherNonDetermine() ? 511 : 306;
    return !EstApostropheExclue(this, nullptr, n, false) && EstNomApostrophable(n, true);
  }
  if (cat == 298) return resultat(307);
  if (cat == 63) {
    SArbre* d98 = n->DonneDependant(98);
    if (EstMotDuNoeud(d98, 347) || n->EstDebutOuApresSeparateur(false)) return resultat(257);
    return false;
  }
  if (cat == 151) {
    const std::uint8_t modes = n->DonneTraitsVerbaux();
    if (modes == 32) return !VerifieVerbeAvecPronomDemonstratif(n) && resultat(315);
    if (EstEnFinDePhrase(virgule, this) && n->EstVerbeIncise()) return resultat(320);
    if (n->EstParticipeAvecSujetPostpose()) {
      EnleveTrait(12);
      return resultat(383);
    }
    if (n->DonneDependantGauche(19)) return resultat(514);
    if (n->EstDependantGauche64EtCondition() || (n->EstVoirModes8Personne1PlurielSansSujet() && CommenceLaPhrase(n)))
      return resultat(263);
    if (n->EstObligerAvecSujetNomAvant()) return resultat(341);
    const std::uint8_t avantProposition = poids;
    if (EvalueProposition(n, nullptr, true)) {
      EnleveTrait(12);
      categorieResultat = 282;
      if (EstMotDuNoeud(n, 1643)) return true;
      // Departure: an imperative without a subject closing the sentence (no
      // comma after it: «…, rafraîchis, etc.» lists participles) is a clause
      // of its own («Il fait froid, ferme la fenêtre.»), not an incise (whose
      // trait 6 would drop the imperative); the clauses' meeting judges the
      // statement before it.
      if ((modes & 8) && !n->DonneDependant(295) && n->TermineLaPhrase(this) && !n->TrouveMotSuivant(EstCategVirgule))
        return AccepteCategorieVerbale(n, 282);
      return VerifieIncisePropagee(n, 282);
    }
    // Departure: a direct question closing a sentence that ends with «?»
    // («Il est tard, où étais-tu ?», «J'ai oublié mon code, comment je
    // fais ?») fails the clause check, which refuses a question word before
    // the verb; it is a clause of its own set after the first one, as
    // «…, viens-tu ?» is. So is an exclamation ending with «!» that such an
    // adverb opens, its subject before the verb («Regarde, comment il
    // conduit !»).
    const bool exclamation = FinitParExclamation() && ASujetAvantVerbeConjugue(n);
    if ((FinitParInterrogation() || exclamation) && n->TermineLaPhrase(this) && !n->TrouveMotSuivant(EstCategVirgule) &&
        EstQuestionDirecte(n)) {
      // What the failed clause check charged is no cost of the question
      // whose word stands as typed (not «ou» read as «où»).
      SArbre* motQuestion = n->DonneDependantGauche(71);
      if (!motQuestion) motQuestion = n->DonneDependantGauche(81);
      if (!motQuestion) motQuestion = n->DonneDependantGauche(10);
      if (motQuestion && motQuestion->mot && motQuestion->mot->DonneChaine() == motQuestion->mot->DonneTexte())
        poids = avantProposition;
      EnleveTrait(12);
      categorieResultat = 282;
      return AccepteCategorieVerbale(n, 282);
    }
    // Departure: a verb of saying that has its direct object («…, il a dit
    // qu'il viendrait.», «…, il l'a dit.») fails the clause check, which
    // wants the object of an incise of saying left implicit; with its own
    // subject before it, in a personal mode and closing the sentence, it is
    // a clause of its own set after the first one, as «…, il a pensé qu'il
    // viendrait.» is. An incise («…, a-t-il dit.») has no object.
    if (EstVerbeDeParoleAvecObjet(n) && EstModeVerbalPersonnel(n) && ASujetAvantVerbeConjugue(n) &&
        n->TermineLaPhrase(this) && !n->TrouveMotSuivant(EstCategVirgule) && n->EstVerbeAClitiquesAvant(n) &&
        !EvalueVerbeEtSujet(n, false, true)) {
      EnleveTrait(12);
      categorieResultat = 282;
      return AccepteCategorieVerbale(n, 282);
    }
    if (EvalueIncisEntreVirgules(n, nullptr)) {
      EnleveTrait(12);
      categorieResultat = 341;
      return AccepteCategorieVerbale(n, 341);
    }
    categorieResultat = 464;
    return modes == 16;
  }
  if (EstCategorieDansGroupe(cat, 632)) {
    if (EstMotDuNoeud(n, 1392) && n->DonneDependantDroite(271)) return resultat(227);
    SArbre* premier = nullptr;
    static constexpr std::uint16_t kCodes237Et122[] = {237, 122};
    const bool interrogatif = cat == 510 && n->DependantsTousParmi(true, &premier, nullptr, true, 2, kCodes237Et122) &&
                              premier && premier->DonneCategorie() == 61 && premier->EstImmediatementAvant(n, false);
    const bool nomMarque = ACategorieDeMot(n, 45) &&
                           (n->AInfoFlexionSauf(1834) ||
                            (n->AInfoFlexionSauf(1511) && (n->ATrait(2389) || n->ATrait(2390) || n->ATrait(2391))));
    if (!(interrogatif && nomMarque) && !n->EstNomPreuve()) {
      SArbre* d = nullptr;
      static constexpr std::uint16_t kCodes[] = {151, 44, 209};
      if (CommenceLaPhrase(n) && ArbreEstTrait1247OuTrait1127EtTrait1177(n) &&
          n->DependantsTousParmi(true, &d, nullptr, true, 3, kCodes) && EstEnFinDePhrase(virgule, this) &&
          (!d || EstMotDuNoeud(d, 49)))
        return false;
      return resultat(513);
    }
    return resultat(263);
  }
  switch (cat) {
    case 1:
      return resultat(358);
    case 100:
      return resultat(513);
    case 112:
      return resultat(335);
    case 121:
      return resultat(228);
    case 144:
      if (ArbreEstMotPrecedentCategVirgule(n) && ArbreEstFinOuAvantVirgule(this, n)) {
        TraitsLexicaux bit;
        traitsABloquer.Mets(DonneTraitsUnePosition(bit, 11), true);
        return resultat(263);
      }
      return false;
    case 281:
      return resultat(35);
    case 363:
      MultipliePoids(96);
      return resultat(269);
    case 236:
      return resultat(269);
    case 406:
      return resultat(383);
    default:
      break;
  }
  if (n->EstPronomIndefiniDistributif()) return resultat(329);
  if (cat == 318 || EstCategAdjectif51EtTrait974EtDependantsTousParmiEtAutres(n, n)) return resultat(263);
  return resultat(cat == 350 ? 696 : cat);
}

bool VerifiePaireSelonContexte(ContexteAnalyse* c, SArbre* n, bool) {
  return c->EvalueComplementDeQuantite(n, false, false) && !n->EstApresNombre();
}

bool SArbre::EstApresNombre() {
  // (A number before a comma before the node is not looked for: no reading
  // walk back from the comma yet.)
  return TrouveMotPrecedent([](Mot* m) { return m->EstCategorie(69); }) != nullptr;
}
