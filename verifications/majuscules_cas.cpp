// The capital-letter cases that French usage fixes (ministries, courts,
// holidays, points of the compass, inhabitants' names, saints, historic
// names and texts, religious orders, titles) with the node predicates they
// share, and the significance of a word's case.
#include "analyse/contexte_analyse.h"
#include "analyse/coordonnant.h"
#include "analyse/evaluation.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_determinants_quantifieurs.h"
#include "analyse/predicats_determinants_quantites.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "mots/listes_de_lemmes.h"
#include "mots/mot.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_ponctuation_limites.h"
#include "mots/predicats_prepositions.h"
#include "constantes/table_mots_fixes.h"
#include "kdt/a_ecrire.h"
#include "verbule/phrase.h"
#include "mots/listes_de_lemmes.h"
#include "verifications/majuscules_outils.h"
#include "verifications/verifications.h"
#include "verifications/verifications_surface.h"

using namespace majuscules;

namespace {

// Most corrections below that take a capital away ask for a value above 0 here, while the
// strictest checks ask for exactly 2. Corrections that add a capital mostly do not consult it.
int Inhabituelles(SArbre* n) { return LitReglages(n).inhabituelles; }
// Every dependant of n has one of the relations.
bool DependantsParmi(SArbre* n, std::initializer_list<std::uint16_t> codes) {
  // Dependants on both sides of n are examined. With no dependants the loop never runs and the
  // answer is true, so a caller that needs at least one dependant must test for it separately, as
  // CasseEstSignificative does with nbLiens.
  for (int i = 0; i < n->nbLiens; ++i) {
    bool admis = false;
    for (std::uint16_t k : codes) admis = admis || n->liens[i].relation == k;
    if (!admis) return false;
  }
  return true;
}
// Accepts a null node or a node without a word. It looks at the categories of the word, not at the
// category the tree gave the node.
bool EstCardinal(SArbre* n) { return n && n->mot && (n->mot->EstCategorie(71) || n->mot->EstCategorie(69)); }

}  // namespace

// ---- Significance of the case ----------------------------------------------------------

bool ContexteAnalyse::CasseEstSignificative(Maman* m) {
  // Answers false in three situations: the word lies in a capitalised passage that spells out an
  // acronym, it repeats its head's text, or it is a word with a category 53 reading that touches
  // its left dependant 222. The first two are gathered in flags and combined at the end.
  SArbre* n = m->noeud;
  SArbre* h = m->mere ? m->mere->noeud : nullptr;
  bool significatif = true;
  if (n->mot && n->mot->DonneEtatCasse() == 6 && m->relation > 1) {
    // A word of an initial-capital passage under a parenthetical that
    // spells out an acronym.
    Maman* incise = m;
    // Climbs from m towards the head for as long as the words are in case state 6, and stops on
    // the node attached by relation 56. One word in another state breaks the chain, so a
    // lower-case word between m and the parenthetical leaves the case significant.
    while (incise && incise->relation != 56 && incise->relation > 1 && incise->noeud->mot &&
           incise->noeud->mot->DonneEtatCasse() == 6)
      incise = incise->mere;
    SArbre* p = incise && incise->relation == 56 && incise->mere ? incise->mere->noeud : nullptr;
    // Only the first letters are compared, not the whole acronym: with a head «ONU» and a
    // parenthetical headed by «Organisation», O equals O and the capitals inside the passage carry
    // no meaning of their own.
    if (p && p->mot && p->mot->EstCategorie(68) && p->mot->DonneEtatCasse() == 2 && incise->noeud->mot &&
        incise->noeud->DonneCategorie() == 267 && incise->noeud->mot->DonneEtatCasse() == 6 &&
        p->mot->DonneChaine()[0] == incise->noeud->mot->DonneChaine()[0])
      significatif = false;
  }
  SArbre* dep221 = n->DonneDependant(221);
  SArbre* dep222 = n->DonneDependant(222);
  // The nbLiens test and the test of the two dependants are needed because DependantsParmi also
  // accepts a node that has no dependants.
  const bool seulement221Et222 = n->nbLiens > 0 && (dep221 || dep222) && DependantsParmi(n, {221, 222});
  // The node counts as a repetition only if its text equals that of its head, through the accessor
  // that keeps the case, and nothing but dependants 221 and 222 hangs from it.
  const bool repete = m->relation == 56 && seulement221Et222 && h && h->mot && n->mot &&
                      n->mot->DonneChaineCasse() == h->mot->DonneChaineCasse();
  if (!n->mot->EstCategorie(53) && !n->mot->AAutreLectureDeCategorie(53)) return significatif && !repete;
  // Reached only by words that have category 53, as their current reading or as another one. For
  // them a left dependant 222 that ends exactly where the word begins is enough to make the case
  // meaningless under relation 56.
  SArbre* g = n->DonneDependantGauche(222);
  if (m->relation == 56 && g && g->DonneFin() == n->mot->DonneDebut()) return false;
  return significatif && !repete;
}

// ---- Cases by class of noun --------------------------------------------------------------

void Maman::VerifieCasseParCode(SArbre* n, std::uint16_t code) {
  // The code selects the message for a capital that should go. A word that is not capitalised has
  // nothing to correct, so it is marked and left. The early exits differ: some mark the node,
  // while code 1701 below setting 2 and the July case return without marking it.
  if (!Majuscule(n)) return Marque(n);
  const int s = Inhabituelles(n);
  if (code == 1701 && s != 2) return;
  if (code == 1180 && n->ATrait(1318)) return Marque(n);
  SArbre* p = mere ? mere->noeud : nullptr;
  // A capitalised word under «fête» is accepted without a message once «fête» has a right
  // complement 92.
  if (EstMot(p, MotFixeFete) && p->DonneDependantDroite(92)) return Marque(n);
  // This general message stays in force for codes without a case of their own, and for code 1183
  // when the node has no right dependant 209.
  const char* type = "Casse_MinusDansCeContexte";
  switch (code) {
    case 1107:
      type = "Casse_CorrigeTrApposSurJour_Minus";
      break;
    case 1180:
      type = "Casse_CorrigeTrNomDeposay_Minus";
      break;
    case 1183:
      if (n->DonneDependantDroite(209)) type = "Casse_CorrigeTrOdonyme_Minus";
      break;
    case 1208:
      type = "Casse_CorrigeTrTopoGenerique_Minus";
      break;
    case 1417:
    case 2151:
      type = "Casse_CorrigeTrAbrevDeTypeInc_Minus";
      break;
    case 1460:
      type = "Casse_CorrigeSemAdepte_Minus";
      break;
    case 1701:
      type = "Casse_CorrigeSemMembreOrdreRel_Minus";
      break;
    case 3712:
      type = "Casse_CorrigeTrFrequentApresOrdinal_Minus";
      break;
    case 3727:
      type = "Casse_CorrigeTrLocuteur_Minus";
      break;
    // With the adjective «saint» on its right the word is marked without a message, after its
    // morphological flag 3 is cleared. Otherwise it gets the treatment of code 1711, hence the
    // deliberate fall through.
    case 1664: {
      SArbre* saint = n->DonneDependantDroite(150);
      if (EstMot(saint, MotFixeSaintAdj)) {
        n->mot->MetsDrapeauMorpho3(false);
        return Marque(n);
      }
    }
      [[fallthrough]];
    case 1711: {
      // «les journées de Juillet» keeps its capital: the head must be «journée» in the plural, and
      // the standard setting must be off. «la journée de Juillet» has number 1 and goes on to the
      // correction.
      if (EstMot(n, MotFixeJuillet) && n->DonneCategorie() == 406 && !LitReglages(n).standard &&
          EstMot(p, MotFixeJournee) && p->DonneNombreLex() == 2)
        return;
      type = "Casse_CorrigeSemJourModerne_Minus";
      SignaleSurNoeud(n, type, nullptr, this);
      // A capitalised numeral before the month gets its own message, tied to the month. This case
      // returns by itself because the common ending below would raise the month a second time.
      SArbre* jour = n->DonneDependantGauche(215);
      if (jour && jour->mot && jour->mot->EstCategorie(71) && Majuscule(jour)) {
        SignaleEntreNoeuds(jour, n, "Casse_CorrigeSemMoisNumSurNom_Minus");
        Marque(jour);
      }
      return Marque(n);
    }
    default:
      break;
  }
  SignaleSurNoeud(n, type, nullptr, this);
  Marque(n);
}

// ---- Ministries, courts, authorities -------------------------------------------------------

void SArbre::VerifieDomaineDeMinistere(SArbre* n, bool significatif) {
  // Here this is the ministry and n its domain. The capital is asked for only if the ministry has
  // no left dependant 122 or passes the determiner test. Trait 1111 on the domain decides between
  // a firm correction and a mere alert.
  if (significatif && Minuscule(n) && !n->AInfoFlexion(1711) &&
      (!DonneDependantGauche(122) || ArbreEstDependantGauche122EtTrait1066SaufCategNoeudLie254(this)))
    SignaleSurNoeud(n, n->ATrait(1111) ? "Casse_CorrigeTrDomaineMinistere_Majus" : "AlerteMajusSiDomaineDUnMinistere");
  // The domain's determiner is checked whatever the value of significatif. Code 604 selects the
  // ministry message in VerifieMotGEvenement.
  n->VerifieMotGDuDeterminant(604);
  SArbre* e = n->DonneDependantDroite(150);
  // The adjective after the domain is marked only when its capital is corrected; in other cases it
  // stays unmarked, whereas the domain itself is marked on each path.
  if (e && Majuscule(e) && Inhabituelles(n) > 0) {
    SignaleSurNoeud(e, "Casse_CorrigeAdjPostMinistere_Minus", n);
    Marque(e);
  }
  Marque(n);
}

void ContexteAnalyse::VerifieMinistreOuMinistere(Maman* m, bool significatif) {
  SArbre* n = m->noeud;
  const ReglagesCasse r = LitReglages(n);
  // «Premier ministre» is settled first and returns, so that the general rule for ministers does
  // not apply to it. Outside the Quebec setting, «premier Ministre» gives two corrections when
  // unusual capitals are reported: capital on «Premier», none on «ministre». Under the Quebec
  // setting both words lose their capital.
  SArbre* premier = n->DonneDependantGauche(151);
  if (EstMot(n, MotFixeMinistre) && EstMot(premier, MotFixePremier) && Contigus(premier, n)) {
    if (significatif) n->VerifieMotGDuDeterminant(604);
    if (Majuscule(n) && r.inhabituelles > 0)
      SignaleSurNoeud(n, "Casse_CorrigePremierMinistre_MinistreMinus", premier, m);
    if (r.quebec) {
      if (Majuscule(premier) && r.inhabituelles > 0)
        SignaleSurNoeud(premier, "Casse_CorrigePremierMinistre_PremierMinus");
    } else if (Minuscule(premier)) {
      SignaleSurNoeud(premier, "Casse_CorrigePremierMinistre_PremierMajus");
    }
    Marque(premier);
    return Marque(n);
  }
  // Under these two relations the node is left unmarked and without a message.
  if (m->relation == 39 || m->relation == 44) return;
  if (significatif) {
    if (Majuscule(n)) {
      // «le Ministère» with nothing but its determiner and prepositions keeps its capital, since
      // it may stand for one particular ministry. An epithet or a complement adds another
      // relation, makes this false and lets the correction through.
      const bool seul = EstMot(n, MotFixeMinistere) && ArbreEstDependantGauche122EtTrait1066SaufCategNoeudLie254(n) &&
                        DependantsParmi(n, {122, 249, 245, 244});
      if (r.inhabituelles > 0 && !seul) {
        SignaleSurNoeud(n, "Casse_CorrigeMinistere_Minus", nullptr, m);
        n->VerifieMotsGDuGroupe(604);
      }
    } else {
      // The surrounding words are checked when the noun is already in lower case or has just been
      // corrected. If its capital is tolerated, they are left alone too.
      n->VerifieMotsGDuGroupe(604);
    }
  }
  Marque(n);
}

// Here h is «cour» and the current node is «appel». The verdict on «cour» depends on its
// determiner and on whether a complement or an adjective identifies one court. Both nodes end up
// marked on each path.
void Maman::VerifieCourDAppel(SArbre* h) {
  SArbre* n = noeud;
  const ReglagesCasse r = LitReglages(n);
  SArbre* d = h->DonneDependantGauche(122);
  // The identifying complement hangs from «appel», while the identifying adjective hangs from
  // «cour», so two different nodes have to be asked.
  const bool complement = n->DonneDependantDroite(92) || h->DonneDependantDroite(150);
  if (d) {
    const bool la = EstMot(d, MotFixeLeDet) && d->DonneGenreLex() == 2 && d->DonneNombreLex() == 1;
    // Any determiner but the feminine singular «la» speaks of a court in general: «une Cour
    // d'appel» loses its capital. With «la», «la cour d'appel de Paris» gains one, and a bare «la
    // cour d'appel» gets at most an alert, whichever way it is written.
    if (!la) {
      if (Majuscule(h) && r.inhabituelles > 0) SignaleSurNoeud(h, "Casse_CorrigeCourDAppel_Minus");
    } else if (complement) {
      if (Minuscule(h) && r.inhabituelles > 0) SignaleSurNoeud(h, "Casse_CorrigeCourDAppel_Majus");
    } else if (r.facultatives) {
      if (Majuscule(h))
        SignaleSurNoeud(h, "AlerteMinusSelonSensCour");
      else if (Minuscule(h))
        SignaleSurNoeud(h, "AlerteMajusSelonSensCour");
    }
  } else if (complement && Minuscule(h)) {
    SignaleSurNoeud(h, "Casse_CorrigeCourDAppel_Majus");
  }
  Marque(h);
  if (Majuscule(n) && r.inhabituelles > 0) SignaleSurNoeud(n, "Casse_CorrigeAppelDansCourDAppel_Minus", nullptr, this);
  Marque(n);
}

void Maman::VerifieAutoriteDeSante(SArbre* h, SArbre* a) {
  // Below setting 2 none of the three nodes is marked. At setting 2, a and h are marked without a
  // look at their case, and only the current node can get a message.
  if (Inhabituelles(noeud) != 2) return;
  Marque(a);
  Marque(h);
  if (Majuscule(noeud)) SignaleSurNoeud(noeud, "Casse_MinusDansCeContexte", nullptr, this);
  Marque(noeud);
}

// ---- Points of the compass, inhabitants' names ---------------------------------------------

void ContexteAnalyse::VerifiePointCardinalNom(SArbre* n, SArbre* h, bool option) {
  // The first case that matches decides, from the most specific to the vaguest, and the node is
  // marked at the end even if nothing was raised. «midi» is kept out of the cases that ask for a
  // capital, so it can reach only the complement case and the final one.
  const ReglagesCasse r = LitReglages(n);
  const bool midi = EstMot(n, MotFixeMidi);
  SArbre* e = n->DonneDependantDroite(150);
  SArbre* g = n->DonneDependantDroite(92);
  // The adjective must begin exactly where the word ends. With something in between, the point of
  // the compass is judged by the cases that follow.
  if (!midi && e && e->AInfoFlexion(1641) && e->DonneDebut() == n->DonneFinMot()) {
    if (Minuscule(n)) SignaleSurNoeud(n, "Casse_CorrigePointCardinalNomTerritoire_Majus", e);
  } else if (g && g->mot && g->mot->EstCategorie(68) && g->DonneCategorie() == 406 && g->AInfoFlexion(1677) &&
             DependantsParmi(g, {249, 122}) && g->DonneDebut() == n->DonneFinMot()) {
    if (Majuscule(n) && r.inhabituelles > 0) SignaleSurNoeud(n, "Casse_CorrigePointCardinalNomAvecCompl_Minus");
  } else if (n->DonneCategorie() == 406 && DependantsParmi(n, {249, 122}) && !midi && h && h->mot &&
             h->mot->EstCategorie(68) && h->AInfoFlexion(1811) && h->DonneFin() == n->DonneDebut()) {
    if (Minuscule(n)) SignaleSurNoeud(n, "Casse_CorrigePointCardinalNomGeo_Majus", h);
  } else if (Mot* t = midi ? nullptr : TerritoireAvantPointCardinal(n)) {
    // The territory named by the tree's head is cited; under another head
    // the capital is left alone.
    // Heuristic of ours: a compass point that the tree makes the partitive
    // object of a verb right after a territory («Il vit en Amérique du sud»)
    // is that territory's complement: no compass point is a mass.
    SArbre* territoire = h && h->mot && h->mot->DonneDebut() == t->DonneDebut() ? h : nullptr;
    if (!territoire && h && h->EstVerbe() && !EstMot(h, MotFixeEtreV) && DependantsParmi(n, {122}) &&
        EstMot(n->DonneDependantGauche(122), MotFixeDuDet))
      for (int i = 0; i < h->nbLiens && !territoire; ++i)
        if (SArbre* d = h->liens[i].dependant; d && d->mot == t) territoire = d;
    // «du nord au sud» is a range, not a name.
    SArbre* suite = n->DonneDependantDroite(92);
    if (suite && suite->ATrait(996) && suite->DonneDependantGauche(245)) territoire = nullptr;
    if (Minuscule(n) && territoire) SignaleSurNoeud(n, "Casse_CorrigePointCardinalNomGeo_Majus", territoire);
  } else if (!r.nimbeo) {
    // A point of the compass with no dependants also enters here, because DependantsParmi is true
    // for an empty list. The sense cannot be told from the tree, so either spelling gets an alert
    // in the opposite direction.
    if (DependantsParmi(n, {321}) || !option) {
      if (Majuscule(n))
        SignaleSurNoeud(n, "AlerteMinusSelonSensPointCardinalNom");
      else if (Minuscule(n))
        SignaleSurNoeud(n, "AlerteMajusSelonSensPointCardinalNom");
    } else if (Majuscule(n) && r.inhabituelles > 0) {
      // Heuristic of ours: a capitalised compass point with only its article
      // and preposition («dans le Sud», «à l'Est», «au Nord») may name a
      // region: an alert, not a correction.
      if (DependantsParmi(n, {122, 244, 245, 249}))
        SignaleSurNoeud(n, "AlerteMinusSelonSensPointCardinalNom");
      else
        SignaleSurNoeud(n, "Casse_CorrigePointCardinalNomDirection_Minus");
    }
  }
  Marque(n);
}

void SArbre::VerifiePointCardinalAdjectif(SArbre* h, std::uint16_t relation) {
  const int s = Inhabituelles(this);
  // A right dependant 171 forms one adjective with this one, and neither part takes a capital.
  // This case comes before the look at the head, which then plays no part.
  if (SArbre* g = DonneDependantDroite(171)) {
    if (Majuscule(this) && s > 0) SignaleSurNoeud(this, "Casse_CorrigePointCardinalAdj_Minus", g);
    if (Majuscule(g) && s > 0) SignaleSurNoeud(g, "Casse_CorrigeGentilesAdjectivaux_Minus");
    Marque(g);
  } else if (relation == 150 && h) {
    // For an abbreviated point of the compass on a noun with both traits, the alert concerns the
    // form of the word, and its case is not examined.
    if (mot->EstAbreviation(false) && h->ATrait(1027) && h->ATrait(1042)) {
      SignaleSurNoeud(this, "AlertePointCardFormeLongue2");
    } else if (h->mot && h->mot->DonneChaine() == kdt::ChaineN("pôle") && Contigus(h, this) && ATrait(925)) {
      if (Minuscule(this)) SignaleSurNoeud(this, "Casse_CorrigePointCardinal_Majus", h);
      if (Majuscule(h) && s > 0) {
        SignaleSurNoeud(h, "Casse_CorrigePoleNord_Minus", this);
        Marque(h);
      }
    } else if ((h->mot && (h->mot->EstCategorie(68) || h->mot->EstCategorie(69))) || Majuscule(h) ||
               (h->ATrait(1183) && h->ATrait(1125) && DependantsParmi(h, {45, 150}))) {
      if (Minuscule(this)) SignaleSurNoeud(this, "Casse_CorrigePointCardinalApposay_Majus", h);
    } else if (Majuscule(this) && h->ATrait(1042) && h->ATrait(1027) && s > 0) {
      SignaleSurNoeud(this, "Casse_CorrigePointCardinalAdjDirection_Minus");
    }
  }
  Marque(this);
}

namespace {

// The gentilé after one of the prepositions that take the inhabitants'
// name: the list is not known, so no node qualifies yet.
bool EstGentileApresPreposition(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstGentileApresPreposition);
  return false;
}

// A lower-case gentilé that names the inhabitants, not the language: alone
// with a determiner of trait 1064, or right before a proper noun it
// qualifies (relation 43).
bool EstGentileHabitantEnMinuscule(SArbre* n) {
  // The first way asks that the determiner be the only kind of dependant: an epithet or a
  // preposition closes it, and only a proper noun standing right after the word can still give
  // true.
  SArbre* det = n->DonneDependantGauche(122);
  if (det && DependantsParmi(n, {122}) && det->ATrait(1064)) return true;
  SArbre* e = n->DonneDependantDroite(43);
  return e && e->mot && e->mot->EstCategorie(68) && Contigus(n, e);
}

// A noun that a language completes («cours», «professeur»), in the tree or
// in another reading of its word: «des cours d'espagnol» may be read as the
// plural of «cour».
bool EstNomQueCompleteUneLangue(SArbre* h) {
  if (!h) return false;
  if (h->ATrait(3692)) return true;
  return h->mot && h->mot->TrouveMotSelon([](Mot* x) { return x->EstCategorie(45) && x->ATrait(3692); }, false, false);
}

// A lower-case gentilé that may name either the language or the
// inhabitants: not the object of a verb of speaking or of «comprendre», not
// the complement of a noun of trait 3692 nor of «erreur» or «faute», not
// after «en», «le» or a definite determiner.
bool EstGentileAmbiguEnMinuscule(SArbre* n, SArbre* h, std::uint16_t relation) {
  // Each test removes a context in which the lower case is surely that of a language. What is left
  // is ambiguous, and the caller raises an alert for it, not a correction.
  if (relation == 92) {
    if (EstNomQueCompleteUneLangue(h)) return false;
  } else if (relation == 208 ||
             (relation == 81 && h && (h->ATrait(2024) || EstMot(h, MotFixeComprendre)))) {
    return false;
  }
  SArbre* en = n->DonneDependantGauche(244);
  if (en && EstMot(en, MotFixeEnPrep)) return false;
  SArbre* det = n->DonneDependantGauche(122);
  // The gender is tested as a bit, so a determiner that may be of either gender passes as
  // masculine. A determiner of trait 1072 must touch the noun; one of trait 1066 counts at any
  // distance.
  if (det && ((det->ATrait(1072) && (det->DonneGenreLex() & 1) && Contigus(det, n)) || det->ATrait(1066)))
    return false;
  return !(relation == 92 && n->DonneCategorie() == 404 && h && (EstMot(h, MotFixeErreur) || EstMot(h, MotFixeFaute)));
}

// Plural, or, a heuristic of ours, of either number under a plural
// determiner: a coordinated member keeps its word's number («les Chinois et
// les Japonais»), which the verb's agreement narrows only outside the
// coordination.
bool EstGentilePluriel(SArbre* n) {
  if (n->DonneNombreLex() == 2) return true;
  SArbre* det = n->DonneDependantGauche(122);
  // Number 3 means either number. «les Chinois» has 3 under a determiner of number 2 and is
  // plural; «un Chinois» has 3 under a determiner of number 1 and is not.
  return n->DonneNombreLex() == 3 && det && det->DonneNombreLex() == 2;
}

// A capitalised gentilé that names the language: after a verb of speaking
// or «comprendre», as the complement of a noun of trait 3692, or after a
// definite determiner and a dependant 249 as a complement 60 or 69.
bool EstLangueEnMajuscule(SArbre* n, SArbre* h, std::uint16_t relation) {
  SArbre* det = n->DonneDependantGauche(122);
  if (det && det->ATrait(1066) && n->DonneDependantGauche(249) && (relation == 60 || relation == 69)) return true;
  if (relation == 81 && h && h->ATrait(2024)) {
    // Exception to the rule for verbs of speaking: if the word's stored form begins with a small
    // letter, it has flexion 1511 and a determiner or dependant 249 introduces it, the verb alone
    // does not prove that a language is meant. The tests below still apply.
    const bool minusculeDeChose = n->mot && !kdt::UniCaractere::EstMajuscule(n->mot->DonneChaine()[0]) &&
                                  n->AInfoFlexion(1511) && (det || n->DonneDependantGauche(249));
    if (!minusculeDeChose) return true;
  }
  if (relation == 81 && h && EstMot(h, MotFixeComprendre)) return true;
  return relation == 92 && EstNomQueCompleteUneLangue(h);
}

}  // namespace

bool SArbre::EstGentileALaChinoise() {
  // Recognises «à la française»: feminine singular exactly, with «à», «la» and the word touching
  // one another. Gender and number are compared for equality, so a form that leaves either open
  // does not qualify.
  if (!AInfoFlexion(1641) || DonneGenreLex() != 2 || DonneNombreLex() != 1) return false;
  // The preposition may hang from the noun by either relation; 244 is tried only when 245 is
  // absent.
  SArbre* a = DonneDependantGauche(245);
  if (!a) a = DonneDependantGauche(244);
  SArbre* det = DonneDependantGauche(122);
  // A heuristic of ours: «de» right after it makes a name, whatever the tree
  // attaches it to («la Française des jeux»).
  return EstMot(a, MotFixeAPrep) && det && det->ATrait(1066) && Contigus(a, det) && Contigus(det, this) &&
         DependantsParmi(this, {244, 245, 122, 242}) && !TrouveMotSuivant(EstCategPrepositionDeSaufOrigine1A5);
}

// Separates the names that may be a language from those that can only be inhabitants. The first
// group goes through the context predicates above and often gets only an alert; the second is due
// its capital. The noun and its prefix are marked at the end even if nothing was raised.
void ContexteAnalyse::VerifieGentileNominal(Maman* m, SArbre* h, std::uint16_t relation) {
  SArbre* n = m->noeud;
  const ReglagesCasse r = LitReglages(n);
  SArbre* p = n->DonneDependantGauche(242);
  // A prefix that is not itself a gentilé is forgotten here, so it is neither corrected nor marked
  // with the noun.
  if (p && !p->AInfoFlexion(1641)) p = nullptr;
  SArbre* det = n->DonneDependantGauche(122);
  const bool alertes = !r.nimbeo && r.gentiles;
  // A language name is neither feminine nor plural. «une Française» and «les Français» therefore
  // go to the second branch, where a small letter is corrected without any look at the context.
  if (n->AInfoFlexion(1668) && n->DonneGenreLex() != 2 && !EstGentilePluriel(n)) {
    if (EstGentileApresPreposition(n)) {
      if (Minuscule(n)) SignaleSurNoeud(n, "Casse_CorrigeGentile_Majus", nullptr, m);
    } else if (Minuscule(n)) {
      if (relation == 181) {
        SignaleSurNoeud(n, "Casse_CorrigeGentile_Majus", nullptr, m);
      } else if (EstGentileHabitantEnMinuscule(n)) {
        SignaleSurNoeud(n, "Casse_CorrigeGentile_Majus", nullptr, m);
        if (Minuscule(p)) SignaleSurNoeud(p, "Casse_CorrigeGentile_Majus");
      } else if (EstGentileAmbiguEnMinuscule(n, h, relation)) {
        if (alertes) {
          SignaleSurNoeud(n, "AlerteMajusSelonSensGentileNominal", nullptr, m);
          if (p) SignaleSurNoeud(p, "AlertePrefixeGentileAvecMereGentile", n);
        }
      } else if (Majuscule(p) && r.inhabituelles > 0) {
        SignaleSurNoeud(p, "Casse_CorrigeGentilesNominaux_PrefixeLangueMinus", n);
      }
    } else if (Majuscule(n) && relation != 181) {
      // A capital is corrected only if the context proves that a language is meant. Failing that,
      // an alert is raised when there is no determiner, when it is definite, or when an epithet
      // comes with a determiner that lacks trait 1064.
      if (EstLangueEnMajuscule(n, h, relation)) {
        if (r.inhabituelles > 0) SignaleSurNoeud(n, "Casse_CorrigeGentilesNominaux_Minus", nullptr, m);
        if (Majuscule(p) && r.inhabituelles > 0) SignaleSurNoeud(p, "Casse_CorrigeGentilesNominaux_PrefixeMinus", n);
      } else if (alertes && (!det || det->ATrait(1066) ||
                             ((n->DonneDependantGauche(151) || n->DonneDependantDroite(150)) && !det->ATrait(1064)))) {
        SignaleSurNoeud(n, "AlerteMinusSelonSensGentileNominal", nullptr, m);
        if (p) SignaleSurNoeud(p, "AlertePrefixeGentileAvecMereGentile", n);
      }
    }
  } else if (!(EstDansListe(n->mot, kListeGentilesDeChose) && !EstGentilePluriel(n))) {
    if (Minuscule(n)) SignaleSurNoeud(n, "Casse_CorrigeGentile_Majus", nullptr, m);
    if (Minuscule(p)) SignaleSurNoeud(p, "Casse_CorrigeGentile_Majus");
  }
  Marque(n);
  Marque(p);
}

void ContexteAnalyse::VerifieGentileAdjectival(Maman* m, bool complet, std::uint16_t relation) {
  SArbre* n = m->noeud;
  SArbre* p = n->DonneDependantGauche(242);
  if (p && !p->AInfoFlexion(1641)) p = nullptr;
  const int s = Inhabituelles(n);
  // A determiner on a supposed adjective shows that it is used as a noun, so the capital is asked
  // for. This has to come before the adjective rule, which asks for the opposite.
  if (Minuscule(n) && n->DonneDependantGauche(122)) {
    SignaleSurNoeud(n, "Casse_CorrigeGentile_Majus", nullptr, m);
    if (p) SignaleSurNoeud(p, "Casse_CorrigeGentile_Majus");
  } else if ((EstHabiletePermissive(complet) || FinitApresLecture(n, EstNomOuNomPropre)) && relation != 50 &&
             relation != 51 && relation != 181 && relation != 188) {
    SArbre* h = m->mere ? m->mere->noeud : nullptr;
    // After a capitalised «Parti» that touches it, the adjective belongs to the name of the party
    // and keeps its capital. The exemption covers the adjective only, not its prefix.
    const bool parti = relation == 150 && EstMot(h, MotFixeParti) && h->MotCommenceParMajuscule() && Contigus(h, n);
    if (Majuscule(n) && s > 0 && !parti) SignaleSurNoeud(n, "Casse_CorrigeGentilesAdjectivaux_Minus", nullptr, m);
    if (Majuscule(p) && s > 0) SignaleSurNoeud(p, "Casse_CorrigeGentilesAdjectivaux_PrefixeMinus", n);
  }
  Marque(n);
  Marque(p);
}

// ---- Titles of address ---------------------------------------------------------------------

void VerifieTitreDeCivilite(Maman* m, SArbre* n, std::uint16_t relation, bool option) {
  const int s = Inhabituelles(n);
  // At the root of the tree with one of these signs the title opens a letter. Only «cher» before
  // it is looked at, and only when no name follows as right dependant 209; the case of the title
  // itself is not judged.
  if (relation == 0 && (n->DonneDependant(190) || n->DonneCategorie() == 292 || n->DonneCategorie() == 306 ||
                        n->DonneCategorie() == 511)) {
    SArbre* cher = n->DonneDependantGauche(151);
    if (EstMot(cher, MotFixeCher) && !n->DonneDependantDroite(209)) SignaleSurNoeud(cher, "AlerteAppelDeLettreCher");
  } else if (SArbre* j = n->DonneDependantGauche(254);
             j && j->mot && (j->mot->EstCategorie(4) || j->mot->EstCategorie(5) || j->mot->EstCategorie(6))) {
    if (Minuscule(n)) SignaleSurNoeud(n, "Casse_CorrigeAuxSoinsDeMonsieurX_Majus", nullptr, m);
  } else if (Majuscule(n) && (option || !n->ATraitSyntaxique(21)) && s == 2) {
    SignaleSurNoeud(n, "AlerteMinusMadame", nullptr, m);
  }
  Marque(n);
}

// ---- Religious orders, the three Graces, the bears -----------------------------------------

bool SArbre::EstOrdreReligieuxAvecComplement(SArbre* c, std::uint16_t relation) {
  if (!EstMot(c, MotFixeOrdre) || !mot || c->mot->DonneDebut() != DonneFinMot()) return false;
  // An adjective must be attached by relation 150. A noun must be a complement 92 with no
  // dependants beyond its article and preposition, so a longer complement is refused.
  if (mot->EstCategorie(51)) return relation == 150;
  return mot->EstCategorie(45) && DonneCategorie() == 406 && DependantsParmi(this, {122, 249}) && relation == 92;
}

void SArbre::VerifieOrdreReligieux(SArbre* h) {
  // The word «ordre» and an adjective lose their capital only if unusual capitals are reported,
  // while a noun gains its own under any setting. «Ordre bénédictin» thus becomes «ordre
  // bénédictin».
  const int s = Inhabituelles(this);
  if (Majuscule(h) && s > 0) SignaleSurNoeud(h, "Casse_CorrigeNomOrdreReligieux_MereMinus");
  if (mot->EstCategorie(45) && Minuscule(this))
    SignaleSurNoeud(this, "Casse_CorrigeNomOrdreReligieux_FilleMajus");
  else if (mot->EstCategorie(51) && Majuscule(this) && s > 0)
    SignaleSurNoeud(this, "Casse_CorrigeNomOrdreReligieux_FilleMinus");
  Marque(h);
  Marque(this);
}

void SArbre::VerifieTroisGraces() {
  const int s = Inhabituelles(this);
  SArbre* det = DonneDependantGauche(122);
  SArbre* trois = DonneDependantGauche(215);
  // «Les trois grâces» becomes «les trois Grâces»: the capital of the noun is asked for under any
  // setting, while those of the article and the numeral are removed only above setting 0.
  if (Minuscule(this)) SignaleSurNoeud(this, "Casse_CorrigeLesTroisGraces_Majus");
  if (Majuscule(det) && s > 0) SignaleSurNoeud(det, "Casse_CorrigeLesTroisGraces_Minus");
  if (Majuscule(trois) && s > 0) SignaleSurNoeud(trois, "Casse_CorrigeLesTroisGraces_Minus");
  Marque(det);
  Marque(trois);
  Marque(this);
}

void SArbre::VerifieFigeeOuTouteCategorie(SArbre* a) {
  const bool capN = mot->DonneEtatCasse() == 6, capA = a->mot && a->mot->DonneEtatCasse() == 6;
  SArbre* det = DonneDependantGauche(122);
  // Without a determiner and not in the plural, both spellings are accepted provided the two words
  // agree. If only one has a capital, the other is asked to take it.
  if (!det && DonneNombreLex() != 2) {
    if (capN != capA) SignaleSurNoeud(capN ? a : this, "Casse_CorrigeFigee_Majus");
  } else if (DonneNombreLex() == 2 || (det && det->DonneNombreLex() == 2)) {
    if (capA) SignaleSurNoeud(a, "Casse_CorrigeTouteCateg_Minus");
    if (capN) SignaleSurNoeud(this, "Casse_CorrigeTouteCateg_Minus");
  } else if (det->ATrait(1066)) {
    if (!capA) SignaleSurNoeud(a, "Casse_CorrigeFigee_Majus");
    if (!capN) SignaleSurNoeud(this, "Casse_CorrigeFigee_Majus");
  } else {
    // A singular determiner that is not definite speaks of one among others. The capital of a is
    // corrected, but that of the noun gets only an alert.
    if (capA) SignaleSurNoeud(a, "Casse_CorrigeTouteCateg_Minus");
    if (capN) SignaleSurNoeud(this, "AlerteMajusSurNomAVerifier");
  }
  Marque(a);
  Marque(this);
}

// ---- Declarations, legal texts, historic names ---------------------------------------------

bool SArbre::EstDeclarationDesDroits() {
  // Checks the whole title link by link: «déclaration», then «droits» in the plural with its
  // article, then «homme» or «personne» in the singular. The checks of the capitals rely on this
  // shape.
  if (!EstMot(this, MotFixeDeclaration)) return false;
  SArbre* d = DonneDependantDroite(92);
  if (!d || d->DonneCategorie() != 406 || !d->mot || d->mot->DonneChaine() != kdt::ChaineN("droits") ||
      !d->EstDetermineParArticle(2) || !d->EstSansMarquesAppariees())
    return false;
  SArbre* e = d->DonneDependantDroite(92);
  if (!e || e->DonneCategorie() != 406 ||
      !(EstMot(e, MotFixeHomme) || (e->mot && e->mot->DonneChaine() == kdt::ChaineN("personne"))) ||
      !DependantsParmi(e, {249, 122}) || !e->EstDetermineParArticle(1))
    return false;
  // «universelle» is the only adjective allowed after the noun, and «des droits» must then begin
  // where that adjective ends. Without it, «des droits» must begin right after «déclaration».
  SArbre* epithete = DonneDependantDroite(150);
  if (epithete && !EstMot(epithete, MotFixeUniversel)) return false;
  const int fin = epithete ? epithete->DonneFin() : DonneFinMot();
  return d->DonneDebut() == fin;
}

void SArbre::VerifieComplementDeDeclaration(SArbre* n) {
  if (Majuscule(this) && Inhabituelles(this) > 0) SignaleSurNoeud(this, "Casse_CorrigeComplDeDeclaration_Minus", n);
  Marque(this);
}

void SArbre::VerifieDeclarationDesDroits() {
  // Under this setting nothing is raised and nothing is marked, so the nodes stay open to other
  // checks.
  if (LitReglages(this).nimbeo) return;
  if (Minuscule(this)) SignaleSurNoeud(this, "Casse_CorrigeDeclarationDesDroitsDeLHomme_Majus");
  VerifieMotsGDuGroupe(610);
  SArbre* d = DonneDependantDroite(92);
  SArbre* e = d ? d->DonneDependantDroite(92) : nullptr;
  for (SArbre* x : {d, e}) {
    if (!x) continue;
    x->VerifieComplementDeDeclaration(this);
    // The preposition is handled separately because VerifieMotsGDuGroupe looks only at the
    // determiner, the epithets and the numeral.
    if (SArbre* prep = x->DonneDependantGauche(249)) prep->VerifieMotGEvenement(610);
  }
  if (e) e->VerifieMotsGDuGroupe(610);
  Marque(this);
}

// True for a noun of trait 1300 followed by a complement that singles out one event, either a name
// or a year. For «de 1789» the year needs no article, provided that it touches its preposition.
bool SArbre::EstNomHistorique() {
  SArbre* d = DonneDependantDroite(92);
  // The number is tested as a bit, so a noun whose form leaves the number open is accepted along
  // with the singular, and the plural is refused.
  if (!ATrait(1300) || !d || d->DonneCategorie() != 406 ||
      !ArbreEstDependantGauche122EtTrait1066SaufCategNoeudLie254(this) || !(DonneNombreLex() & 1) || !d->mot)
    return false;
  const bool annee = d->EstCategAnnee();
  SArbre* prep = d->DonneDependantGauche(249);
  if (!ArbreEstDependantGauche122EtTrait1066SaufCategNoeudLie254(d) &&
      !((d->mot->EstCategorie(68) || annee) && Contigus(prep, d)))
    return false;
  if (!(((d->mot->EstCategorie(68) || Majuscule(d)) && d->AInfoFlexionSauf(1677)) || annee)) return false;
  SArbre* det = DonneDependantGauche(122);
  SArbre* epithete = DonneDependantGauche(151);
  // At most one epithet may stand between the determiner and the noun, and the three words must
  // touch one another.
  if (!(Contigus(det, this) || (Contigus(det, epithete) && Contigus(epithete, this)))) return false;
  return d->DonneDebut() == DonneFinMot() || (prep && prep->DonneDebut() == DonneFinMot());
}

void SArbre::VerifieNomHistorique() {
  // Without the optional checks the name is left unmarked. With them, the noun and its complement
  // are both marked, but the determiner is examined only if the noun had a capital to remove.
  if (!LitReglages(this).facultatives) return;
  if (Majuscule(this)) {
    SignaleSurNoeud(this, "Casse_CorrigeNomHistorique_Minus");
    VerifieMotGDuDeterminant(605);
  }
  Marque(this);
  Marque(DonneDependantDroite(92));
}

void VerifieTexteJuridiqueAvecTitre(SArbre* n, SArbre* c) {
  // The alerts here ask for either of the two ordinary spellings, capital or lower case; a word in
  // any other case state, such as full capitals, raises nothing.
  if (EstMot(n, MotFixeCode)) {
    if (Majuscule(n) || Minuscule(n)) SignaleSurNoeud(n, "AlerteMajusSelonSensCode");
  } else if (c->DonneCategorie() == 406 && c->AInfoFlexion(1711) && c->nbLiens > 0 &&
             DependantsParmi(c, {45, 215, 122, 249}) && c->DonneDependantGauche(215)) {
    if (Majuscule(n)) SignaleSurNoeud(n, "AlerteMinusTexteJuridiqueAvecDate", c);
  } else {
    if (Majuscule(n) || Minuscule(n)) SignaleSurNoeud(n, "AlerteMajusTexteJuridiqueAvecCompl");
    Marque(n);
  }
  if (c->mot && c->mot->EstCategorie(45)) {
    // The complement's own capital is questioned only if nothing explains it: neither of the two
    // traits and no definite article, singular or plural.
    if (Majuscule(c) && !c->ATrait(1318) && !c->ATrait(306) && !ArticleDefini(c, 1) && !ArticleDefini(c, 2))
      SignaleSurNoeud(c, "AlerteMinusTexteJuridiqueAvecCompl", n);
    Marque(c);
  }
}

void VerifieTexteJuridique(SArbre* n) {
  const ReglagesCasse r = LitReglages(n);
  if (r.nimbeo || !r.facultatives || !n->EstDetermineParArticle(1)) return;
  SArbre* f = n->DonneDependantDroite(92);
  SArbre* appos = n->DonneDependantDroite(209);
  SArbre* e = n->DonneDependantDroite(150);
  // Complement, apposition and adjective are tried in this order. Each must begin right where the
  // noun ends and must not belong to a fixed expression with it; if it fails, the next one is
  // tried. If none fits, the noun is left unmarked.
  if (f && !n->EstLienFigeVers(f) && f->EstSansMarquesAppariees() && f->DonneDebut() == n->DonneFinMot()) {
    VerifieTexteJuridiqueAvecTitre(n, f);
  } else if (appos && !n->EstLienFigeVers(appos) && appos->AInfoFlexion(1645) && DependantsParmi(appos, {212}) &&
             appos->DonneDebut() == n->DonneFinMot()) {
    if (Majuscule(n)) SignaleSurNoeud(n, "AlerteMajusTexteJuridiqueAvecAppos");
  } else if (e && !n->EstLienFigeVers(e) && e->DonneCategorie() == 51 && e->nbLiens == 0 &&
             e->DonneDebut() == n->DonneFinMot()) {
    if (Majuscule(n) || Minuscule(n)) SignaleSurNoeud(n, "AlerteMajusTexteJuridiqueAvecAdjPost", e);
  } else {
    return;
  }
  // Code 610 selects the message for legal texts, which VerifieMotGEvenement raises only at
  // setting 2.
  n->VerifieMotGDuDeterminant(610);
  Marque(n);
}

// ---- Holidays, dates, currencies -----------------------------------------------------------

bool SArbre::EstFeteAvecMois() {
  SArbre* det = ArticleDefini(this, 1);
  if (!det || det->DonneGenreLex() != 1 || !FinitAvecSonMot(false)) return false;
  // May is recognised by its ordinal, «le premier mai», not by a number. The ordinal has only to
  // lie between the article and the month, without touching them.
  if (EstMot(this, MotFixeMai)) {
    SArbre* o = DonneDependantGauche(128);
    return o && o->DonneDebut() >= det->DonneFin() && o->DonneFin() <= mot->DonneDebut();
  }
  SArbre* jour = DonneDependantGauche(215);
  if (!jour || EstMot(jour, MotFixeUnNumCard) || !Contigus(det, jour) || !Contigus(jour, this)) return false;
  // Only three dates count: «le 14 juillet» gives 14 and is a holiday, «le 15 juillet» is not. The
  // numeral must touch both the article and the month, and «un» was excluded above.
  const std::int64_t v = DonneValeurNumerale(jour);
  return (EstMot(this, MotFixeNovembre) && v == 11) || (EstMot(this, MotFixeJuillet) && v == 14) ||
         (EstMot(this, MotFixeJuin) && v == 24);
}

void SArbre::VerifieFeteAvecMois() {
  if (!LitReglages(this).facultatives) return;
  if (Majuscule(this))
    SignaleSurNoeud(this, "AlerteMinusSelonSensFeteAvecMois");
  else if (mot->CommenceParMinuscule())
    SignaleSurNoeud(this, "AlerteMajusSelonSensFeteAvecMois");
  Marque(this);
  SArbre* jour = DonneDependantGauche(128);
  // Relation 128 is preferred, but what it leads to is kept only if it is an ordinal. Otherwise
  // the numeral of relation 215 is used, as for the eleventh, fourteenth or twenty-fourth.
  if (!jour || !EstNumeralOrdinal(jour)) jour = DonneDependantGauche(215);
  if (jour && (jour->DonneCategorie() == 128 || EstCardinal(jour) || EstNumeralOrdinal(jour))) {
    SignaleSurNoeud(jour, "AlerteMajusRequiseFeteAvecMoisArbreAGauche", this);
    Marque(jour);
  }
}

bool SArbre::EstMai68() {
  if (!EstMot(this, MotFixeMai)) return false;
  SArbre* annee = DonneDependantDroite(45);
  // The text must be exactly «68» and touch the month: «mai 1968» is not recognised here.
  return annee && annee->mot && annee->mot->DonneChaine() == kdt::ChaineN("68") && Contigus(this, annee);
}

void SArbre::VerifieMai68() {
  if (Minuscule(this)) SignaleSurNoeud(this, "Casse_CorrigeMai68_Majus");
  Marque(this);
}

void SArbre::VerifieMonnaie() {
  if (Majuscule(this) && Inhabituelles(this) > 0) SignaleSurNoeud(this, "Casse_CorrigeMonnaie_Minus");
  Marque(this);
}

void SArbre::VerifieMatinAppose() {
  if (Majuscule(this) && Inhabituelles(this) > 0) SignaleSurNoeud(this, "Casse_CorrigeMatinApposay_Minus");
  Marque(this);
}

void SArbre::VerifieFetes() {
  // Unlike the checks just above, this one raises its alert only at setting 2 and does not mark
  // the node.
  if (Majuscule(this) && Inhabituelles(this) == 2) SignaleSurNoeud(this, "AlerteMajusDansLesFetes");
}

void Maman::VerifieSaint(SArbre* h) {
  SArbre* n = noeud;
  if (h->mot && h->mot->EstCategorie(68) && h->AInfoFlexion(1783)) {
    if (Minuscule(n) || Majuscule(n)) SignaleSurNoeud(n, "AlerteMajusSelonSensSaint", h, this);
  } else if (h->mot && h->mot->EstCategorie(45) && !h->ATrait(3498)) {
    // With one of these three traits both words need a capital, so a single small letter in either
    // raises one message, placed on «saint». Without them, a capital on «saint» before a
    // lower-case noun is removed, as in «un Saint homme».
    if (h->ATrait(1172) || h->ATrait(1173) || h->ATrait(1174)) {
      if (n->mot->CommenceParMinuscule() || h->mot->CommenceParMinuscule())
        SignaleSurNoeud(n, "Casse_CorrigeSaintAvecTraitSpecial", h, this);
      Marque(h);
    } else if (Minuscule(h) && Majuscule(n) && Inhabituelles(n) > 0) {
      SignaleSurNoeud(n, "Casse_CorrigeSaint_Minus", nullptr, this);
    }
  }
  Marque(n);
}

// ---- Words of a named group ----------------------------------------------------------------

void SArbre::VerifieMotGEvenement(std::int32_t code) {
  // The order of the table is tied to the codes: entry code - 601 holds the message, so 604 gives
  // entry 3, the ministry, and 610 gives entry 9, the legal text. A null entry means that nothing
  // is raised for that code.
  static const char* const kTypes[] = {"Casse_CorrigeEvenementMotGNomsDEvenement_Minus",
                                       "Casse_CorrigeEvenementMotGNomsDeRecompenses_Minus",
                                       nullptr,
                                       "Casse_CorrigeEvenementMotGMinistere_Minus",
                                       "Casse_CorrigeEvenementMotGNomsHistoriques_Minus",
                                       "Casse_CorrigeEvenementMotGMajusJournal_Minus",
                                       nullptr,
                                       nullptr,
                                       "Casse_CorrigeEvenementMotGMajGouvernement_Minus",
                                       "Casse_CorrigeEvenementMotGTexteJuridique_Minus"};
  // The range test protects the table from a code outside it. Such a code, or a setting other than
  // 2, still leaves the word marked.
  if (code >= 601 && code <= 610 && kTypes[code - 601] && Majuscule(this) && Inhabituelles(this) == 2)
    SignaleSurNoeud(this, kTypes[code - 601]);
  Marque(this);
}

void SArbre::VerifieMotGDuDeterminant(std::int32_t code) {
  if (SArbre* d = DonneDependantGauche(122)) d->VerifieMotGEvenement(code);
}

void SArbre::VerifieMotsGDuGroupe(std::int32_t code) {
  // Epithets are looked for on both sides of the noun, 151 on the left and 150 on the right.
  // Absent dependants are skipped.
  for (SArbre* x :
       {DonneDependantGauche(122), DonneDependantGauche(151), DonneDependantGauche(215), DonneDependantDroite(150)})
    if (x) x->VerifieMotGEvenement(code);
}

// ---- Shared predicates and raisers -----------------------------------------------------------

bool SArbre::EstDetermineParArticle(std::uint8_t nombre) {
  // Accepts «le code» and «le nouveau code»: the article touches the noun, or touches a single
  // epithet that touches the noun. Anything else in between makes it false.
  SArbre* d = ArticleDefini(this, nombre);
  if (!d || d->DonneCategorie() == 254) return false;
  SArbre* epithete = DonneDependantGauche(151);
  return Contigus(d, this) || (Contigus(d, epithete) && Contigus(epithete, this));
}

bool SArbre::EstRegionAvecComplement() {
  if (!EstMot(this, MotFixeRegion)) return false;
  SArbre* c = DonneDependantDroite(209);
  return c && c->AInfoFlexion(2078) && c->DonneDebut() == DonneFinMot();
}

// Gathers the contexts in which a capital needs no explanation: relations and traits from the tree
// first, then the text just before the word.
bool SArbre::EstCasseExemptee(Mot* w, SArbre* h, std::uint16_t relation) {
  if ((h && h->DonneDependant(205)) || relation == 40 || DonneDependant(205)) return true;
  // Heuristic of ours: the name after a title («madame Petit») is a person's name, capitalised as such.
  if (relation == 209 && EstTitreDAdresse(h) && h->DonneFinMot() == DonneDebut()) return true;
  // Heuristic of ours: the attribute of a verb of naming is a name («ce quartier est appelé le Marais», «on
  // surnomme ce joueur le Magicien»), and so is the object of its reflexive («ce quartier s'appelle le Marais»).
  if (h && EstVerbeDeLaListe(h->mot, kListeVerbesDeNomination) &&
      (relation == 51 || (relation == 81 && h->DonneDependantGauche(84))))
    return true;
  for (std::int32_t t : {1183, 1184, 1187, 1201, 1300, 1111, 1298})
    if (ATrait(t)) return true;
  if (AInfoFlexion(1751) || AInfoFlexion(1868)) return true;
  // The predicate accepts anything, so the search returns the nearest word on the left, whose text
  // is then compared. After an opening bracket or a colon the capital is accepted.
  if (Mot* g = w->TrouveMotAGauche([](Mot*) { return true; }, false, false)) {
    const std::u16string_view t = g->DonneChaineTexte().Vue();
    if (t == u"(" || t == u"[" || t == u"{" || t == u":")
      return true;
    // Heuristic of ours: a capital glued after a degree sign is a temperature
    // scale («25°C», «70 °F»).
    if (t == u"\u00B0" && g->DonneFin() == w->DonneDebut() && g->DonneDrapeauxMorpho30() == 0) return true;
  }
  return false;
}

bool SArbre::EstMajusculeJustifiee() {
  if (EstMot(this, MotFixeMonde) && DonneDependantGauche(257)) return true;
  if (EstMot(this, MotFixePere)) {
    SArbre* d = DonneDependantGauche(122);
    if (EstMot(DonneDependantDroite(40), MotFixeNoel) || (d && (d->ATrait(1072) || d->ATrait(1064)))) return true;
  }
  if (mot->CommenceParMinuscule() && DonneDependantDroite(92)) return true;
  SArbre* a = DonneDependantDroite(150);
  // An adjective on the right justifies the capital unless it is a gentilé on a noun of trait
  // 1110, has both syntactic traits 20 and 21, or fails the test on paired marks.
  return a && !(ATrait(1110) && a->AInfoFlexion(1641)) && !(a->ATraitSyntaxique(21) && a->ATraitSyntaxique(20)) &&
         a->EstSansMarquesAppariees();
}

// Each trait brings its own condition, and a node with several traits must satisfy those of each.
// With 3958, for example, the word must not yet be capitalised and must have a definite article.
// Number and gender are compared for equality, so an undecided form fails.
bool SArbre::EstCandidatMajusculeSemantique() {
  if (!ATraitParmi3180()) return false;
  const std::uint8_t casse = mot->DonneEtatCasse();
  const bool defini = ArticleDefini(this, 1) || ArticleDefini(this, 2);
  if (ATrait(3183) && casse == 6) return false;
  if (ATrait(3958) && (casse == 6 || !defini)) return false;
  if (ATrait(3182) && DonneNombreLex() != 1) return false;
  if (ATrait(3181) && DonneGenreLex() != 1) return false;
  if ((ATrait(303) || ATrait(304) || ATrait(3180)) && !defini) return false;
  return true;
}

void SArbre::SignaleMajusculeSemantique() {
  std::int32_t trait = 0;
  // The order of the list is a priority: the first trait that the node has supplies the text
  // compared below, so moving an entry can change which alerts are held back.
  for (std::int32_t t : {306, 303, 304, 3180, 3182, 3181, 3183, 3958})
    if (!trait && ATrait(t)) trait = t;
  const kdt::ChaineN t1 = DonneTexteTrait3(trait), t2 = DonneTexteDescriptif();
  // The alert is withheld only if both texts exist and differ, the word has no capital, and a
  // right dependant 94 is present. If one of the texts is empty, the alert is raised.
  if (!t1.EstVide() && !t2.EstVide() && t1 != t2 && !Majuscule(this) && DonneDependantDroite(94)) return;
  SignaleSurNoeud(this, "AlerteMajusSem");
}

void SArbre::SignaleMajusculeVille() {
  if (Majuscule(this)) SignaleSurNoeud(this, "AlerteMajusSelonSensVille");
  Marque(this);
}

// A series of refusals: each looks for something that would account for the capital, and true
// means that none was found. It does not test that the word has a capital, which is left to the
// caller.
bool ContexteAnalyse::EstNomAVerifier(SArbre* n, Mot* w, SArbre* h) {
  if (Inhabituelles(n) != 2) return false;
  if ((n->ATrait(1019) || n->ATrait(3709)) &&
      w->TrouveMotAGauche([](Mot* g) { return g->EstCategorie(157); }, false, false))
    return false;
  if (n->EstCategAdjectif51EtInfoFlexion1641() || n->EstContexteMajusculeExclu(h) || n->ATraitParmi3180() ||
      n->ATrait(1180))
    return false;
  SArbre* det = n->DonneDependantGauche(122);
  // The traits go with the number of the article: 276 or 3725 with a singular one, 282 or 3892
  // with a plural one. The determiner must also touch the noun, so an epithet in between makes
  // this exemption fail.
  if (Contigus(det, n) && ((ArticleDefini(n, 1) && (n->ATrait(276) || n->ATrait(3725))) ||
                           (ArticleDefini(n, 2) && (n->ATrait(282) || n->ATrait(3892)))))
    return false;
  SArbre* epithete = n->DonneDependantGauche(151);
  if (Majuscule(epithete) || (EstMot(epithete, MotFixeSaintAdj) && Contigus(epithete, n))) return false;
  if (det && det->mot && det->MotCommenceParMajuscule()) return false;
  if (EstMot(n, MotFixePaque) || EstMot(n, MotFixePaquesN1159) || EstMot(n, MotFixePaquesN1160)) return false;
  if (w->FormeCanoniqueEstUnCaractere()) return false;
  if (w->AAutreLectureDeCategorie(68)) return false;
  // Heuristic of ours: a noun that also reads as a gentilé names the people, its capital is due («les Français»);
  // the plural gentilé noun does not reach the check of the gentilés.
  if (w->AAutreLectureDeCategorie(67)) return false;
  if (EstPresDUneMajuscule(w)) return false;
  // The first word of a quoted title («« Gestion des droits »») or of a sentence.
  if (w->TrouveMotAGauche(EstGuillemetOuvrant, false, false) ||
      w->TrouveMotAGauche(EstSeparateurDePhrase, false, false))
    return false;
  // A unit after a number («12 Go»), a label before one («Section 12», «Latin 1»,
  // «Section 8.9.2»).
  auto nombre = [](Mot* x) { return x->EstCategorie(69) || x->EstCategorie(71) || x->EstCategorie(89); };
  if (w->TrouveMotAGauche(nombre, false, false) || w->TrouveMotADroite(nombre, false, false)) return false;
  // Heuristic of ours: a code named by its adjective or by a complement bare
  // or with a definite article is a legal text's title, its capital usual
  // («l'article 12 du Code du travail», «du Code civil»; «le Code de son
  // téléphone» is still checked).
  if (EstMot(n, MotFixeCode)) {
    SArbre* k = n->DonneDependantDroite(92);
    SArbre* dk = k ? k->DonneDependantGauche(122) : nullptr;
    if (n->DonneDependantDroite(150) || (k && (!dk || dk->ATrait(1066)))) return false;
  }
  PhraseImpl* phrase = w->DonnePhrase();
  // A text that the sentence object counts three times or more among possible proper nouns is
  // taken as a name in use and left alone; a count of 2 is still checked. A word without a
  // sentence is checked too.
  return !phrase || phrase->FrequenceChaineDansNPsPotentiels(w->DonneChaineTexte(), 3) < 3;
}

// ---- Presented elements --------------------------------------------------------------------

void SArbre::VerifieCoinGauchePresentateur() {
  // The word to capitalise is the one at the far left of the element, which may belong to a
  // dependant rather than to this node. It is raised only if it stands in head position and its
  // small letter is of a kind that may be questioned.
  SArbre* g = DonneNoyauGauche();
  Mot* w = g ? g->mot : nullptr;
  if (w && w->EstEnTete() && w->EstMinusculeAutorisee() && !w->EstCategorie(85))
    SignaleSurMot(w, "Casse_CorrigeCoinGauchePresentateur_Majus");
}

void SArbre::VerifieDebutElementPresente(ContexteAnalyse*, SArbre* p) {
  for (int i = 0; i < nbLiens; ++i) {
    SArbre* x = liens[i].dependant;
    // Only the dependant that begins exactly where the presenter p ends opens the element. The
    // first one found closes the search, whether or not it needed a message.
    if (x->DonneDebut() != p->DonneFin()) continue;
    if (Minuscule(x))
      SignaleSurNoeud(
          x, LitReglages(x).nimbeo ? "AlerteMajusApresPresentateur" : "Casse_CorrigeDebutDeElementPresentay_Majus", p);
    return;
  }
}

bool SArbre::ATrait1206Ou1207EtRel209() { return (ATrait(1206) || ATrait(1207)) && DonneDependantDroite(209); }

// ---- Node tests of the capital cases ----------------------------------------------------------

bool SArbre::EstContexteMajusculeExclu(SArbre* h) {
  // For a node of category 406 the traits of the head are enough to exclude it. The node's own
  // category 209 or a dependant 205 excludes it whatever its head, and also when it has none.
  if (DonneCategorie() == 406 && h && (h->ATrait(1183) || h->ATrait(1184) || h->ATrait(1187))) return true;
  return DonneCategorie() == 209 || DonneDependant(205);
}

bool SArbre::EstAppositionNumerotee(SArbre* d) {
  if (!d || !d->mot || !d->mot->EstCategorie(45)) return false;
  const std::uint16_t c = d->DonneCategorie();
  if ((c != 390 && c != 404 && c != 406) || !d->AInfoFlexionSauf(1511)) return false;
  // With a determiner, the noun needs a definite one and may not be «ministre» or «ministère».
  // Without a determiner, only «État» is accepted.
  if (SArbre* det = d->DonneDependantGauche(122)) {
    if (!det->ATrait(1066) || EstMot(d, MotFixeMinistre) || EstMot(d, MotFixeMinistere)) return false;
  } else if (!EstMot(d, MotFixeEtat)) {
    return false;
  }
  // The first right epithet decides alone, and must end where d begins. Besides that it needs
  // either the link flag 0x1, or flexion 1641 and no dependants of its own. With no such epithet
  // the answer is true.
  for (int i = 0; i < nbLiens; ++i) {
    if (liens[i].relation != 150 || !(liens[i].indicateurs & kLienADroite)) continue;
    SArbre* e = liens[i].dependant;
    return ((liens[i].indicateurs & 0x1) && e->DonneFin() == d->DonneDebut()) ||
           (e->AInfoFlexion(1641) && e->nbLiens == 0 && e->DonneFin() == d->DonneDebut());
  }
  return true;
}

bool SArbre::EstAdjectifPostposeDeTitre(SArbre* h, std::uint16_t relation) {
  // The capital is read from the head's text as written. A capitalised common noun is not enough:
  // the head must be a proper noun or pass the trait test.
  return relation == 150 && h && h->mot && h->mot->TexteCommenceParMajuscule() &&
         (h->mot->EstCategorie(68) || ArbreEstTrait1247OuTrait1127EtTrait1177(h));
}

bool SArbre::EstGrandOuVieuxDevantNom(SArbre* h) {
  // Masculine is compared for equality here and on the determiner below, so a form that fits both
  // genders does not qualify. The adjective must also touch the noun.
  if (!(EstMot(this, MotFixeGrand) || EstMot(this, MotFixeVieuxAdj)) || DonneGenreLex() != 1 || !Contigus(this, h))
    return false;
  SArbre* det = h->DonneDependantGauche(122);
  return h->AInfoFlexion(1524) && det && det->DonneNombreLex() == 1 && det->DonneGenreLex() == 1;
}
