// Rule tests of the coordination rules: a coordinator joins a member or a
// coordination under construction (relation 3), a member joins a coordination
// (relation 2). The states of a coordination under construction are the
// categories 562 (members and a coordinator), 570 (members and a comma), 571
// (an enumeration), 563-568 (a correlative first part), 569 (a correlative
// pair waiting for its second member) and 702 (a time noun and «et").
#include "analyse/regles_tests.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "analex/predicats_lectures.h"
#include "analyse/coordination_outils.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_mots_constructions.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_cadre.h"
#include "mots/mot.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_petites_classes.h"
#include "mots/predicats_prepositions.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"

using coord::MetsResultat;
using coord::MotCateg;
using coord::MotFixe;

bool EstAucunOuNul(Mot* m) { return EstMotAucunDet(m) || m->EstMotFixe(MotFixeNulDet); }
bool EstDeterminantOuNumeral(Mot* m) { return EstCategDeterminant53(m) || EstCategNumeralCardinalOuNombre69(m); }

namespace {

// A coordinating locution that joins groups and never finite clauses
// («ainsi que»: «C'est ainsi que …» is a cleft, «ainsi que je l'ai dit» a
// comparison): a trait of ours.
constexpr typTrait kTraitCoordonneGroupesSeulement = 4993;

bool EstCategNi(Mot* m) { return m->EstCategorie(168); }
bool EstCategEt(Mot* m) { return m->EstCategorie(157); }
bool EstCategOu(Mot* m) { return m->EstCategorie(164); }
bool EstCategQue(Mot* m) { return m->EstCategorie(170); }
bool EstCategDeuxPointsMot(Mot* m) { return m->EstCategorie(185); }
bool EstPonctuation1234FinDeSegment(Mot* m) {
  return m->EstCategorie(180) && m->ATrait(1234) && m->EstEnFinDeSegment();
}
bool EstConjonctionDeCoordinationNonOrigine(Mot* m) {
  // The origin test comes first, so a word it accepts is refused even when its category is one of
  // the six below.
  if (m->EstOrigineEntre1Et6(true)) return false;
  for (std::uint16_t c : {157, 164, 167, 155, 166, 168})
    if (m->EstCategorie(c)) return true;
  return false;
}
// «mais», or a comma directly followed by «mais».
bool EstConjonction167OuVirguleAvant167(Mot* m) {
  if (m->EstCategorie(167)) return true;
  return m->EstCategorie(184) && m->TrouveMotADroite([](Mot* s) { return s->EstCategorie(167); }, true, true);
}
bool EstConjonctionDebutDePhrase(Mot* m) {
  // The first category that matches decides, by the position of the word in the sentence. The set
  // is not that of EstConjonctionDeCoordinationNonOrigine: 165 and 172 are in, 155 and 168 are
  // out.
  for (std::uint16_t c : {157, 164, 165, 166, 167, 172})
    if (m->EstCategorie(c)) return m->EstEnDebutDePhrase(false);
  return false;
}
bool EstPluriel1066Ou1068Ou1072Determinant(Mot* m) {
  return (m->ATrait(1066) || m->ATrait(1068) || m->ATrait(1072)) && m->EstCategorie(53) && m->DonneNombre() == 2;
}
bool EstMotChaque(Mot* m) { return m->EstMotFixe(MotFixeChaque); }
bool ArbreEstNoyauNu(SArbre* n) { return n->EstNoyauNu(); }
// A bare noun with syntactic trait 21 (or a coordination), or an adjective
// of trait 21 with a noun reading.
bool EstNomSansDeterminant21(SArbre* n) {
  // The left dependent 122 is looked for first, so a determined noun fails whatever its traits. A
  // coordination passes without trait 21. This return also keeps a word of category 45 from
  // reaching the adjective test.
  if (MotCateg(n, 45)) return !n->DonneDependantGauche(122) && (n->ATraitSyntaxique(21) || n->EstCoordination());
  return MotCateg(n, 51) && n->ATraitSyntaxique(21) && n->mot->AAutreLectureDeCategorie(45);
}
// A dependent of that relation among the right dependents, searched down.
bool ChercheRelationDroiteRecursive(SArbre* n, std::uint16_t relation) {
  for (int i = 0; i < n->nbLiens; ++i) {
    const LienArbre& l = n->liens[i];
    // A left link is skipped with the whole subtree under it, so a match counts only when each
    // link on the way down to it is a right one.
    if (!(l.indicateurs & kLienADroite)) continue;
    if (l.relation == relation || ChercheRelationDroiteRecursive(l.dependant, relation)) return true;
  }
  return false;
}

// H is determined by a word «que» subordinate (relation 3, word of category 170).
bool ADependantQueSubordonne(SArbre* h) {
  for (int i = 0; i < h->nbLiens; ++i) {
    const LienArbre& l = h->liens[i];
    // Unlike ChercheRelationDroiteRecursive, this looks at direct links only and on both sides. An
    // incidental relation is passed over before its code is compared.
    if (EstRelationIncidente(l.relation)) continue;
    if (l.relation == 3 && MotCateg(l.dependant, 170)) return true;
  }
  return false;
}

// Departure: «C'est la ville ou je suis né»: a presentative «c'est» + a
// determined noun right before an «ou» that may be the relative «où». The
// clause after it is far likelier a relative on the noun than an
// alternative, so the coordination weighs less than the relative.
bool EstPresentatifAvantOuRelatif(SArbre* tete, SArbre* coordonnant) {
  if (!MotFixe(coordonnant, MotFixeOuConj) || !coordonnant->mot->AAutreLectureDeCategorie(143)) return false;
  SArbre* attribut = tete->DonneDependantDroite(50);
  // The end of the attribute must equal the start of the coordinator: with a word between them,
  // the clause after «ou» is not taken as a relative on that noun.
  if (!attribut || attribut->DonneFin() != coordonnant->DonneDebut() || !MotCateg(attribut, 45) ||
      !attribut->DonneDependantGauche(122))
    return false;
  return MotFixe(tete->DonneDependantGauche(295), MotFixeCePronDem1393);
}

// «Je connais la ville ou il habite»: a determined place noun that a
// relative «où» asks for (class 1677), object or attribute of the clause,
// right before an «ou» that may be the relative «où», and after it a subject
// pronoun other than the clause's own, in a sentence that is no question:
// the relative on the noun is likelier than an alternative, which mostly
// keeps its subject or asks («Tu ranges ta chambre ou tu sors ?», «Je
// nettoie la cuisine ou tu t'en occupes ?»).
bool EstLieuAvantOuRelatif(SArbre* tete, SArbre* coordonnant) {
  if (!MotFixe(coordonnant, MotFixeOuConj) || !coordonnant->mot->AAutreLectureDeCategorie(143)) return false;
  SArbre* nom = tete->DonneDependantDroite(81);
  // Relation 50 is tried only when there is no dependent 81. If one exists but does not touch the
  // coordinator, the answer is false and 50 is not looked at.
  if (!nom) nom = tete->DonneDependantDroite(50);
  if (!nom || nom->DonneFin() != coordonnant->DonneDebut() || !MotCateg(nom, 45) || !nom->DonneDependantGauche(122) ||
      !nom->AInfoFlexion(1677))
    return false;
  SArbre* sujet = tete->DonneDependantGauche(295);
  if (!sujet || !sujet->mot ||
      coordonnant->TrouveMotSuivantDebutant([](Mot* m) { return m->EstMotFixe(MotFixePointDInterrogation); }, false, 0))
    return false;
  // The subject's word is handed to the lambda as s, and the word numbers are compared. In «Je
  // connais la ville ou il habite», «il» differs from «je», so the test holds. In «Tu ranges ta
  // chambre ou tu sors», «tu» repeats the subject and does not count.
  return coordonnant->TrouveMotSuivantAvec(
      [](Mot* m, Mot* s) { return m->EstCategorie(113, false) && m->DonneNoMot() != s->DonneNoMot(); }, sujet->mot);
}

}  // namespace

// ---- Member categories -----------------------------------------------------------------------

bool SArbre::EstNomCoordonnable() {
  // Category 45 is not enough: two fixed words and the nominal trait 1128 take a noun out. A node
  // without a word gives false.
  return mot && mot->EstCategorie(45) && !mot->EstMotFixe(MotFixePendantN) && !mot->EstMotFixe(MotFixePasN) &&
         !ArbreATraitNominal1128(this);
}

namespace {

// What the category alone decides of EstMembreCoordonnable, in the order of
// its steps: the word tests (the fixed word «celui», category 21) and the
// steps that read more than the category are made by the caller.
enum ClasseCoordonnable : std::uint8_t {
  kCoordonnableGroupe,      // groups 632, 631, 637, 584, 633, 635
  kCoordonnableDrapeau4,    // group 641: unless the word's morphological flag 4
  kCoordonnableOui,         // groups 621, 603 outside 614, the listed categories
  kCoordonnableNon,         // 205
  // Admitted when the option of EstMembreCoordonnable is false, refused when it is true.
  kCoordonnableSaufOption,  // 94, 108, 133, 148, 511, 527, 53
  kCoordonnable131,
  kCoordonnable113,         // then the steps after it
  kCoordonnable630,
  kCoordonnable272,
  kCoordonnable4,
  // After the first pass this means that the second must be run. After the second it means that
  // the category is refused.
  kCoordonnableAutre,
};

// The order of the tests is part of the result, since a category may lie in several groups. One
// that is in both 641 and 621 gets the flag test, because 641 is asked first.
ClasseCoordonnable CalculeClasseCoordonnable(std::uint16_t c) {
  using coord::Groupe;
  if (Groupe(c, 632) || Groupe(c, 631) || Groupe(c, 637) || Groupe(c, 584) || Groupe(c, 633) || Groupe(c, 635))
    return kCoordonnableGroupe;
  if (Groupe(c, 641)) return kCoordonnableDrapeau4;
  if (Groupe(c, 621)) return kCoordonnableOui;
  if (Groupe(c, 603) && !Groupe(c, 614)) return kCoordonnableOui;
  if (c == 205) return kCoordonnableNon;
  for (std::uint16_t k : {94, 108, 133, 148, 511, 527, 53})
    if (c == k) return kCoordonnableSaufOption;
  if (c == 131) return kCoordonnable131;
  if (c == 113) return kCoordonnable113;
  return kCoordonnableAutre;
}

// The steps after 113's, for the other categories.
ClasseCoordonnable CalculeClasseCoordonnableSuite(std::uint16_t c) {
  // Group 630 goes before the list, so a category found in both must still pass the test of
  // EstComplementAvecInfoFlexion1674.
  if (coord::Groupe(c, 630)) return kCoordonnable630;
  // Ascending: searched by halves.
  static constexpr std::uint16_t kCoordonnables[] = {1,   12,  14,  36,  41,  63,  64,  69,  70,  100, 112, 151,
                                                     224, 229, 235, 286, 290, 301, 318, 342, 350, 369, 371, 383,
                                                     386, 389, 402, 403, 404, 419, 423, 426, 468, 482};
  // An entry added out of order stops the build here. Without this check the binary search could
  // miss listed categories without a sign.
  static_assert(std::is_sorted(std::begin(kCoordonnables), std::end(kCoordonnables)));
  if (std::binary_search(std::begin(kCoordonnables), std::end(kCoordonnables), c)) return kCoordonnableOui;
  if (c == 272) return kCoordonnable272;
  if (c == 4) return kCoordonnable4;
  return kCoordonnableAutre;
}

ClasseCoordonnable ClasseComplete(std::uint16_t c) {
  // Only kCoordonnableAutre goes on to the second pass. Category 113 keeps its own class, because
  // its person and number must be read first; EstMembreCoordonnable runs the second pass for it.
  const ClasseCoordonnable k = CalculeClasseCoordonnable(c);
  return k == kCoordonnableAutre ? CalculeClasseCoordonnableSuite(c) : k;
}

// Read from a table once the category groups are built (they never change
// after), computed before.
ClasseCoordonnable ClasseCoordonnableDe(std::uint16_t c) {
  // The bound keeps the index inside the table. The other test delays the filling of the table:
  // filled before the groups exist, it would hold wrong classes for the rest of the run.
  if (c >= kNbCategories || !MasquesGroupesConstruits()) return ClasseComplete(c);
  // Filled once, at the first call that gets past the test above. ClasseComplete gives both paths
  // the same answer, so a new step belongs there and not here.
  static const std::array<ClasseCoordonnable, kNbCategories> kTable = [] {
    std::array<ClasseCoordonnable, kNbCategories> t{};
    for (int i = 0; i < kNbCategories; ++i) t[i] = ClasseComplete(static_cast<std::uint16_t>(i));
    return t;
  }();
  return kTable[c];
}

// The steps of EstMembreCoordonnable after 113's.
bool EstCoordonnableSelonSuite(SArbre* n, ClasseCoordonnable k) {
  switch (k) {
    case kCoordonnable630:
      return n->EstComplementAvecInfoFlexion1674();
    case kCoordonnableOui:
      return true;
    case kCoordonnable272: {
      // Here 157 and 257 are relation codes, not categories. The test goes down two levels: a left
      // dependent 157 of category 120, which must have a left dependent 257 of its own.
      SArbre* g = n->DonneDependantGauche(157);
      return g && MotCateg(g, 120) && g->DonneDependantGauche(257);
    }
    case kCoordonnable4:
      return n->DonneDependant(197) != nullptr;
    default:
      return false;
  }
}

}  // namespace

bool SArbre::EstMembreCoordonnable(bool option, SArbre* coordonnant) {
  const std::uint16_t c = DonneCategorie();
  // Accepted before the class is used, so no later step can refuse this word. Category 21 is
  // treated the same way two lines below.
  if (MotFixe(this, MotFixeCelui)) return true;
  const ClasseCoordonnable k = ClasseCoordonnableDe(c);
  if (k == kCoordonnableGroupe || MotCateg(this, 21)) return true;
  switch (k) {
    case kCoordonnableDrapeau4:
      return !MotADrapeauMorpho4(false);
    case kCoordonnableOui:
      return true;
    case kCoordonnableNon:
      return false;
    case kCoordonnableSaufOption:
      // The rules that open a correlative pair (RegleCoordonnantInitial, RegleSoitInitial,
      // RegleCorrelatifInitial) pass true and so refuse these categories. Those that add a
      // coordinator or a comma after a member pass false.
      return !option;
    case kCoordonnable131:
      // Under the option, 131 is still admitted when the coordinator is of category 168. A null
      // coordinator then refuses it.
      return !option || (coordonnant && MotCateg(coordonnant, 168));
    case kCoordonnable113:
      // For person 4 with lexical number 1, a known coordinator settles the matter: 157 admits,
      // any other refuses. With no coordinator given, a preceding «et» admits the member, and
      // without one the test goes on to the common steps.
      if (DonnePersonne() == 4 && DonneNombreLex() == 1) {
        if (coordonnant) return coordonnant->DonneCategorie() == 157;
        if (TrouveMotPrecedent(EstCategEt)) return true;
      }
      // The class table stops at kCoordonnable113, so the second pass is computed here. As 113 is
      // not in its ascending list, only group 630 can still admit it.
      return EstCoordonnableSelonSuite(this, CalculeClasseCoordonnableSuite(c));
    default:
      return EstCoordonnableSelonSuite(this, k);
  }
}

bool SArbre::EstCoordinationCourteSimple() {
  Coordonnant* k = coord::EnCoordination(this);
  if (!k) return false;
  bool genre = false;
  // Two members are judged by the kind of the coordination alone. Three need a distributed left
  // dependent 122 whose lexical number has bit 2, and a coordination that EstEtOu accepts. With
  // any other count genre stays false, so four members are refused.
  if (k->NbMembres == 2) {
    genre = coord::EstGenre(k, 4 | 8 | 8192);
  } else if (k->NbMembres == 3) {
    SArbre* d = k->TrouveRelDistribuayAGauche(122);
    genre = d && (d->DonneNombreLex() & 2) && coord::EstEtOu(k);
  }
  if (!genre) return false;
  // A member (relation 2) that is itself a coordination makes the whole no longer simple.
  for (int i = 0; i < nbLiens; ++i)
    if (liens[i].relation == 2 && liens[i].dependant->EstCoordination()) return false;
  return true;
}

bool EstCategGroupe632Ou605(SArbre* n) { return coord::CategGroupe(n, 632) || coord::CategGroupe(n, 605); }

// ---- Relation 3: a coordinator joins -----------------------------------------------------------------

bool RegleCoordonnantApresEnumeration(ContexteAnalyse* contexte, SArbre* tete, SArbre* coordonnant) {
  // 1.
  if (!tete->EstVerbeSansComplement323()) return false;
  // 2.
  if (tete->ATraitSyntaxiqueDeTete(38)) {
    // The dependent of relation 4 on the first member must have the category of the new
    // coordinator. If it is a 168, a coordinator 157 is refused and a second 168 goes on to the
    // next steps. A first member without such a dependent sets no condition.
    SArbre* n = coord::PremierMembre(tete);
    SArbre* g = n ? n->DonneDependantGauche(4) : nullptr;
    if (g && g->DonneCategorie() != coordonnant->DonneCategorie()) return false;
    if (tete->EstCoordination() && !tete->EstCoordinationPrecedee()) return false;
  }
  // 3.
  const std::uint16_t t = tete->DonneCategorie() == 571 ? tete->type : tete->DonneCategorie();
  using coord::Groupe;
  // 4.
  if (MotCateg(coordonnant, 156) &&
      (Groupe(t, 632) || Groupe(t, 631) || Groupe(t, 584) || Groupe(t, 611) || t == 403 || t == 327))
    return false;
  // 5.
  if (MotCateg(coordonnant, 154) && !(Groupe(t, 632) || Groupe(t, 584) || Groupe(t, 611))) return false;
  // A locution with our trait 4993 is refused after a verb unless its agreement modes include bit
  // 16 or 32. Heads that are not verbs are not concerned.
  if (MotCateg(coordonnant, 155) && coordonnant->ATrait(kTraitCoordonneGroupesSeulement) && tete->EstVerbe() &&
      !(tete->DonneModesAccord() & (16 | 32)))
    return false;
  // 6.
  if (coordonnant->DonneCategorie() == 168) {
    // Category 168 is settled here, and a 168 already found before the head refuses it. The return
    // also skips step 8, so heads 133 and 63 can take a 168 although that step names only 157 and
    // 164.
    if (contexte->EstAdjectifAvecAdverbe25(tete)) contexte->EnleveTrait(7);
    return !tete->TrouveMotPrecedent(EstCategNi);
  }
  // 7.
  if (MotFixe(coordonnant, MotFixePlusConj) && !EstCategGroupe632Ou605(tete)) return false;
  // 8.
  if (tete->DonneCategorie() == 133 || tete->DonneCategorie() == 63)
    return coordonnant->DonneCategorie() == 157 || coordonnant->DonneCategorie() == 164;
  return true;
}

bool RegleCoordonnantApresMembre(ContexteAnalyse* contexte, SArbre* tete, SArbre* coordonnant) {
  if (tete->EstCoordinationGenre1()) return false;
  // A noun head has a rule of its own, RegleCoordonnantApresNom, with stricter conditions on the
  // coordinator. Without this refusal the same join could also be accepted here.
  if (tete->DonneCategorie() == 45) return false;
  if (MotCateg(coordonnant, 165)) return false;
  if (MotFixe(coordonnant, MotFixeCommeConj463) && coordonnant->DonneDependantGauche(25)) return false;
  if (MotFixe(coordonnant, MotFixePlusConj) && !EstCategGroupe632Ou605(tete)) return false;
  // Three ways in: a coordination, a coordinable member, or category 298, which is let through by
  // name. The coordinator is passed on because the answer for 113 depends on it.
  if (!tete->EstCoordination() && !tete->EstMembreCoordonnable(false, coordonnant) && tete->DonneCategorie() != 298)
    return false;
  // This call can remove trait 7 from the context, so the refusals above come first and leave the
  // context as it was.
  if (!RegleCoordonnantApresEnumeration(contexte, tete, coordonnant)) return false;
  if (EstPresentatifAvantOuRelatif(tete, coordonnant) || EstLieuAvantOuRelatif(tete, coordonnant))
    contexte->MultipliePoids(89);
  // 8. A coordinator ending the sentence before a final sign: the member keeps its category.
  if (coordonnant->TermineLaPhrase(contexte) && coordonnant->mot && coordonnant->mot->DonneAttributOctet() == 0 &&
      coordonnant->TrouveMotSuivant(EstPonctuation1234FinDeSegment) && tete->DonneFin() == coord::FinMot(tete))
    MetsResultat(contexte, tete->DonneCategorie());
  return true;
}

bool RegleOrApresVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* coordonnant) {
  // The common steps without the member tests of RegleCoordonnantApresMembre: neither the category
  // of the head nor EstMembreCoordonnable is asked.
  return !tete->EstCoordinationGenre1() && RegleCoordonnantApresEnumeration(contexte, tete, coordonnant);
}

bool RegleSoitApresVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* coordonnant) {
  // Asking for trait 38 means that step 2 of the called rule applies, so a dependent of relation 4
  // on the first member must match the category of the coordinator.
  return tete->ATraitSyntaxiqueDeTete(38) && RegleCoordonnantApresEnumeration(contexte, tete, coordonnant);
}

bool RegleCoordonnantApresNom(ContexteAnalyse*, SArbre* tete, SArbre* coordonnant) {
  if (tete->EstCoordinationGenre1() || !tete->EstNomCoordonnable()) return false;
  // Without trait 372 a noun takes neither 167 nor 166, nor a coordinator that has a right
  // dependent 147.
  if (!tete->ATrait(372) &&
      (MotCateg(coordonnant, 167) || MotCateg(coordonnant, 166) || coordonnant->DonneDependantDroite(147)))
    return false;
  // After a noun, 168 needs a «sans», an «aucun» or a «nul» before it: «sans père ni mère» passes,
  // «le père ni la mère» does not.
  if (MotCateg(coordonnant, 168))
    return tete->TrouveMotPrecedent(EstMotSansPrep) || tete->TrouveMotPrecedent(EstAucunOuNul);
  return true;
}

bool RegleVirguleApresMembre(ContexteAnalyse* contexte, SArbre* tete, SArbre* virgule) {
  // An existing coordination opens an enumeration only when it is short and simple, which
  // EstCoordinationCourteSimple limits to two or three members with no coordination among them.
  if (tete->EstCoordination() && !tete->EstCoordinationCourteSimple()) return false;
  if (virgule->TermineLaPhrase(contexte)) return false;
  if (tete->ATraitSyntaxique(38)) return false;
  const std::uint16_t c = tete->DonneCategorie();
  if (c == 133 || c == 63 || c == 131) return false;
  // A 109 that could also be read as 108 is refused only if it has morphological flag 4 too;
  // either fact alone does not stop it.
  if (c == 109 && tete->mot && tete->mot->AAutreLectureDeCategorie(108) && tete->MotADrapeauMorpho4(false))
    return false;
  if (tete->EstDependantGauche64EtCondition() || tete->EstDependantGauche64EtVoila()) return false;
  // The comma is passed as the coordinator. As it is not a 157, a 113 of person 4 and lexical
  // number 1 is refused here, where an «et» would admit it.
  return tete->EstMembreCoordonnable(false, virgule) || tete->EstNomCoordonnable();
}

bool RegleVirguleApresEnumeration(ContexteAnalyse*, SArbre*, SArbre* virgule) {
  return !virgule->TrouveMotSuivant(EstConjonctionDeCoordinationNonOrigine);
}

bool RegleEtcApresEnumeration(ContexteAnalyse*, SArbre* tete, SArbre*) {
  // A single member is not enough, and the type of the enumeration must be 45, so one whose type
  // is another category is refused.
  return coord::NbMembres(tete) != 1 && tete->type == 45;
}

bool RegleEtEntreMoments(ContexteAnalyse*, SArbre* tete, SArbre* coordonnant) {
  const bool moment = MotFixe(tete, MotFixeJour) || MotFixe(tete, MotFixeNuit) || MotFixe(tete, MotFixeMatin) ||
                      MotFixe(tete, MotFixeSoir);
  // Both the noun and the «et» must be without dependents of their own. The second noun is checked
  // later, by RegleMomentsCoordonnes.
  return moment && tete->EstSansDependantPropre(false) && MotFixe(coordonnant, MotFixeEt) &&
         coordonnant->EstSansDependantPropre(false);
}

namespace {

// The leading «et», «ou», «ni» of a correlative pair: 563, 564 (at 70 %), 565.
void ResultatCorrelatif(ContexteAnalyse* contexte, std::uint16_t categorie) {
  if (categorie == 157) {
    MetsResultat(contexte, 563);
  } else if (categorie == 164) {
    contexte->MultipliePoids(89);
    MetsResultat(contexte, 564);
  } else if (categorie == 168) {
    // Any other category leaves the result unset and the weight unchanged. RegleCoordonnantInitial
    // filters the category beforehand, while RegleNiAvantNom accepts without looking at it.
    MetsResultat(contexte, 565);
  }
}

}  // namespace

bool RegleNiAvantNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* coordonnant) {
  if (tete->EstCoordination() || !tete->EstVerbeSansComplement323() || tete->ATraitSyntaxique(38)) return false;
  ResultatCorrelatif(contexte, coordonnant->DonneCategorie());
  return true;
}

bool RegleCoordonnantInitial(ContexteAnalyse* contexte, SArbre* tete, SArbre* coordonnant) {
  if (!(MotCateg(coordonnant, 157) || MotCateg(coordonnant, 164) || MotCateg(coordonnant, 168))) return false;
  // When the coordinator opens the sentence and the head closes it, as in «Et il part.», no room
  // is left for a second member, so the word cannot open a pair.
  if (CommenceLaPhrase(coordonnant) && tete->TermineLaPhrase(contexte)) return false;
  if (!tete->EstMembreCoordonnable(true, coordonnant)) return false;
  if (tete->EstCoordination() || !tete->EstVerbeSansComplement323() || tete->ATraitSyntaxique(38)) return false;
  // Called after the last refusal, because it can change the weight as well as the result.
  ResultatCorrelatif(contexte, coordonnant->DonneCategorie());
  return true;
}

bool RegleSoitInitial(ContexteAnalyse*, SArbre* tete, SArbre* soit) {
  if (!tete->EstMembreCoordonnable(true, soit)) return false;
  for (int i = 0; i < tete->nbLiens; ++i) {
    const LienArbre& l = tete->liens[i];
    if (!(l.indicateurs & kLienADroite) || EstRelationIncidente(l.relation)) continue;
    if (l.relation == 21 && MotCateg(l.dependant, 173)) return false;
  }
  // All six conditions must hold together for this form of the verb to be refused; another person
  // or tense goes on.
  if (MotFixe(tete, MotFixeEtreV) && tete->DonneTraitsVerbaux() == 2 && tete->DonneTempsCompose() == 1 &&
      tete->DonnePersonne() == 4 && tete->DonneNombreLex() == 1 && tete->DonneCategorie() == 151)
    return false;
  if (coord::CategGroupe(tete, 631)) {
    // For a head of group 631 the word of category 173 may lie one level lower: to the left, by
    // relation 21, of the right dependent 324. The loop above sees direct right dependents only.
    SArbre* r = tete->DonneDependantDroite(324);
    SArbre* g = r ? r->DonneDependantGauche(21) : nullptr;
    if (g && MotCateg(g, 173)) return false;
  }
  return !tete->ATraitSyntaxique(38);
}

bool RegleCorrelatifInitial(ContexteAnalyse* contexte, SArbre* tete, SArbre* adverbe) {
  if (!tete->EstMembreCoordonnable(true, adverbe)) return false;
  bool tant = MotFixe(adverbe, MotFixeTant) || MotFixe(adverbe, MotFixeAutant);
  if (!tant && MotFixe(adverbe, MotFixeBienAdv)) {
    SArbre* g = adverbe->DonneDependantGauche(20);
    // «bien» counts like «tant» and «autant» only when «aussi» depends on it on the left, as in
    // «aussi bien … que». A bare «bien» goes on to the test of trait 1365.
    tant = g && MotFixe(g, MotFixeAussi);
  }
  // With a «que» further on, the pair is settled here as 568, and trait 1365 is not needed.
  // Without it, even «tant» must pass the tests below.
  if (tant && tete->TrouveMotSuivant(EstCategQue)) {
    MetsResultat(contexte, 568);
    contexte->EnleveTrait(17);
    contexte->EnleveTrait(18);
    return !tete->ATraitSyntaxique(38);
  }
  if (!adverbe->ATrait(1365)) return false;
  // With no «mais» ahead to announce the second part, the head must end the sentence, and the
  // adverb must open it or follow a conjunction that does.
  if (!tete->TrouveMotSuivant(EstConjonction167OuVirguleAvant167)) {
    if (!tete->TermineLaPhrase(contexte)) return false;
    if (!CommenceLaPhrase(adverbe) && !adverbe->TrouveMotPrecedent(EstConjonctionDebutDePhrase)) return false;
  }
  // The word may also be read as a conjunction over the same span. That doubt refuses some heads
  // outright and halves the weight of a head 468, so that the other reading can win.
  if (adverbe->mot &&
      adverbe->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstCategConjonction17(m); }, nullptr)) {
    if (tete->EstCategorieNoyauGauche(126)) return false;
    if (tete->DonneCategorie() == 468) contexte->DivisePoidsParDeux();
  }
  MetsResultat(contexte, 566);
  return !tete->ATraitSyntaxique(38);
}

bool RegleSecondCorrelatif(ContexteAnalyse*, SArbre* tete, SArbre*) {
  Coordonnant* k = coord::EnCoordination(tete);
  // A head that is not yet a coordination is accepted. A coordination must have no dependent
  // outside its members.
  return !k || !k->ADependantHorsMembres(false);
}

bool RegleMaisCorrelatif(ContexteAnalyse*, SArbre*, SArbre* mais) {
  // Every dependent must be of relation 30 or 322, and one of relation 30 must also have trait
  // 3597. A «mais» with no dependents passes.
  if (!mais->DependantsTousParmiCodes(true, {30, 322})) return false;
  SArbre* d = mais->DonneDependant(30);
  return !d || d->ATrait(3597);
}

// ---- Relation 2: a member joins ----------------------------------------------------------------------

namespace {

// Heuristic of ours: an «et» that a word-sequence rule surely reads as
// «est», before an attribute that also reads as a determiner («Le jardin et
// plein de fleurs.»), joins no members: the coordination gives way to the
// proposal's tree, and stands where none is built. A noun after «et» keeps
// its coordination («Mon collègue et ami depuis dix ans.»).
void CedeALEtrePropose(ContexteAnalyse* contexte, SArbre* tete) {
  // Three rules call this before their own tests. It touches only the weight and returns no
  // verdict, so the caller still decides whether the member joins.
  SArbre* q = coord::Coordinateur(tete);
  if (q && q->mot && MotCateg(q, 157) && q->TrouveMotSuivant([](Mot* m) { return m->EstCategorie(55); }) &&
      q->mot->TrouveMotSelon(
          [](Mot* x) { return x->DonneRegleSequence() >= 0 && x->DonneOrigine() == 2 && x->EstMotFixe(MotFixeEtreV); },
          false, false))
    contexte->MultipliePoids(77);
}

}  // namespace

bool RegleMembreCoordination(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant) {
  CedeALEtrePropose(contexte, tete);
  bool suite = true;
  // EvalueCoordination can refuse, accept for good by clearing suite, or leave it true, and then
  // SontCoordonnables has the last word.
  if (!contexte->EvalueCoordination(tete, dependant, suite)) return false;
  return !suite || contexte->SontCoordonnables(tete, dependant);
}

namespace {

// A bare noun after bare identifiers («i386, m68k, alpha», «i386 ou alpha»):
// the coordination stays one of identifiers.
bool RejointDesIdentificateurs(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant) {
  Coordonnant* k = coord::EnCoordination(tete);
  if (tete->type != 84 || !k || !k->TesteMembres(coord::EstIdentificateurNu) ||
      !coord::EstNomNuParmiIdentificateurs(dependant))
    return false;
  // Type 84 is set again as the result so that the next identifier finds the same type. In «i386,
  // m68k, alpha» the two bare members pass TesteMembres, then «alpha» joins and the whole remains
  // 84.
  coord::MetsResultat(contexte, 84);
  return true;
}

}  // namespace

bool RegleMembreNomApresCoordonnant(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant) {
  // Tried before the determiner test: a number or a determiner earlier in the sentence would
  // otherwise refuse a list of identifiers.
  if (RejointDesIdentificateurs(contexte, tete, dependant)) return true;
  if (tete->TrouveMotPrecedent(EstDeterminantOuNumeral)) return false;
  CedeALEtrePropose(contexte, tete);
  return contexte->EvalueMembreNominal(tete, dependant, false);
}

namespace {

// Bare nouns: H of type 45 with both nouns admitted bare, or a proper noun 68 of trait 345.
bool NomsNusAdmis(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant) {
  // Both nouns must be admitted bare before the nominal evaluation is run. When either fails, the
  // proper noun test below can still accept.
  if (tete->type == 45 && contexte->VerifieNomsSansDeterminant(tete, dependant) &&
      contexte->EvalueMembreNominal(tete, dependant, true))
    return true;
  return MotCateg(tete, 68) && tete->ATrait(345);
}

}  // namespace

bool RegleMembreNomNuApresCoordonnant(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant) {
  // Heuristic of ours: a bare «moi» after «et» is the pronoun («mon frère et
  // moi»); the noun («le moi») takes a determiner of its own.
  if (MotFixe(dependant, MotFixeMoiN)) return false;
  CedeALEtrePropose(contexte, tete);
  return NomsNusAdmis(contexte, tete, dependant);
}

bool RegleMembreNomDansEnumeration(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant) {
  if (RejointDesIdentificateurs(contexte, tete, dependant)) return true;
  return contexte->EvalueMembreNominal(tete, dependant, true);
}

bool RegleMembreNomApresVirgule(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant) {
  if (dependant->EstCoordination()) return false;
  // The count is taken before the dependent joins: 1 means that this would be the second member,
  // with a comma as the only link, and so the conditions are the strictest.
  const int n = coord::NbMembres(tete);
  if (n == 1) {
    // Three settings allow a pair joined by a comma alone. Here it fills the stretch from the
    // sentence start, or from a colon, to the sentence end; b reads the position states 40 and 41;
    // c wants a bare pair after a simple preposition and before a final sign.
    const bool a = (EstEnDebutDePhrase(tete, contexte) || tete->TrouveMotPrecedent(EstCategDeuxPointsMot)) &&
                   dependant->TermineLaPhrase(contexte);
    const bool b = tete->DonneEtatPositionDebut() == 40 &&
                   (dependant->DonneEtatPositionFin() == 41 ||
                    (dependant->TermineLaPhrase(contexte) && contexte->EstSegmentGenre2SousGenre5()));
    const bool c = !a && !b && tete->EstSansDependantPropre(true) && dependant->EstSansDependantPropre(false) &&
                   tete->TrouveMotPrecedent(EstPrepositionSimple) &&
                   dependant->TrouveMotSuivant(EstPonctuation1234FinDeSegment);
    if (!a && !b && !c) return false;
    for (int i = 0; i < dependant->nbLiens; ++i) {
      // A right dependent that is itself a bare noun refuses the pair; left dependents are not
      // looked at.
      const LienArbre& l = dependant->liens[i];
      if ((l.indicateurs & kLienADroite) && EstNomSansDeterminant21(l.dependant)) return false;
    }
    if (tete->mot && tete->mot->AAutreLectureDeCategorie(1)) return false;
    contexte->MultipliePoids(108);
  } else if (n == 2) {
    // The weight depends on the place of the member: the second gets factor 108, the third 102,
    // and from the fourth on it is left alone.
    contexte->MultipliePoids(102);
  }
  return contexte->EvalueMembreNominal(tete, dependant, false);
}

bool RegleMembreNomNuApresVirgule(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant) {
  if (!RegleMembreNomApresVirgule(contexte, tete, dependant)) return false;
  if (!NomsNusAdmis(contexte, tete, dependant)) return false;
  // The pair accepted by the called rule stops here: this rule wants two members already in place.
  // The lines below use EnCoordination(tete) without a null test and rely on this count.
  if (coord::NbMembres(tete) < 2) return false;
  if (SArbre* f = coord::EnCoordination(tete)->DonnePremierMembreSimple()) {
    // The first simple member must follow a plural determiner or «chaque»: «chaque ville, village,
    // hameau» passes, while the singular «la» fails the number test. Without such a member the
    // condition is skipped.
    if (!f->TrouveMotPrecedent(EstPluriel1066Ou1068Ou1072Determinant) && !f->TrouveMotPrecedent(EstMotChaque))
      return false;
  }
  // The rest of the list must be as bare as its start: one member with a modifier, old or new,
  // refuses the join.
  if (!coord::EnCoordination(tete)->TesteMembres(ArbreEstNoyauNu) || !dependant->EstNoyauNu()) return false;
  if (dependant->TermineLaPhrase(contexte)) return true;
  // A list that goes on after this noun is refused when an «et» follows or an «ou» precedes the
  // head.
  return !tete->TrouveMotSuivant(EstCategEt) && !tete->TrouveMotPrecedent(EstCategOu);
}

bool RegleMembreApresVirgule(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant) {
  const int n = coord::NbMembres(tete);
  // 1.
  if (dependant->EstCoordination()) {
    // A nested coordination is accepted in one case: a head with a single member and a dependent
    // 295 on its right, joined by a coordination of two whose last member passes
    // EstVerbeSujetLien100.
    SArbre* dernier = coord::DernierMembre(dependant);
    if (!(n == 1 && coord::NbMembres(dependant) == 2 && dernier && dernier->EstVerbeSujetLien100() &&
          tete->DonneDependantDroite(295)))
      return false;
  }
  // 2.
  if (tete->DonneDependantDroite(138)) return false;
  // Used twice below: it chooses the weight for a second member, and from the third on it refuses
  // a 119, 120 or 121 that neither ends the sentence nor stands before a comma.
  const std::uint16_t c = dependant->DonneCategorie();
  // 3.
  if (n == 1) {
    if (!contexte->EvalueMembreEnumeration(tete, dependant)) return false;
    // A relation 210 in the head answered by a 211 under the right dependents ties the two parts
    // together, so the weight is left as it is.
    const bool lie = tete->ChercheDependantRecursif(210) && ChercheRelationDroiteRecursive(dependant, 211);
    if (!lie) {
      const bool fin = dependant->TermineLaPhrase(contexte);
      // Factor 121 replaces 108 in three cases: a sentence-final member of four given categories,
      // a verb that MemeSens matches with the head, or two members of category 1 that span the
      // whole sentence.
      if ((fin && (c == 419 || c == 423 || c == 468 || c == 290)) ||
          (dependant->EstVerbe() && coord::MemeSens(tete, dependant)) ||
          (c == 1 && tete->type == 1 && CommenceLaPhrase(tete) && fin))
        contexte->MultipliePoids(121);
      else
        contexte->MultipliePoids(108);
    }
  } else if (n > 1 && (c == 119 || c == 120 || c == 121) && !ArbreEstMotSuivantCategVirgule(dependant) &&
             !dependant->TermineLaPhrase(contexte)) {
    // 4.
    return false;
  }
  // 5.
  return RegleMembreCoordination(contexte, tete, dependant);
}

bool RegleSecondMembreCorrelatif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant) {
  // The type of the pair stands for its first member. When it equals the category of the new one,
  // no result is set in this rule; the branches for groups 633 and 635 and those of step 8 set a
  // common category.
  const std::uint16_t t = tete->type;
  const std::uint16_t c = dependant->DonneCategorie();
  using coord::Groupe;
  // 1-4.
  if (dependant->EstCoordination() && !(static_cast<Coordonnant*>(dependant)->DrapeauxCoordination & CoordDeterminee))
    return false;
  if (dependant->ATraitSyntaxiqueParmi2(20, 21)) return false;
  if (!contexte->SontMembresCompatibles(tete, dependant)) return false;
  if (contexte->EstRepetitionMemeMot(tete, dependant)) return false;
  if (t == c) {
    // 5.
    if (dependant->EstAutreDetermine(0) && MotCateg(tete, 71) && DonneValeurNumerale(tete) == 1) return false;
  } else if (Groupe(c, 584)) {
    // 6.
    if (!contexte->EvalueMembresComplements(tete, dependant)) return false;
  } else if (Groupe(c, 633)) {
    // 7.
    MetsResultat(contexte, 383);
    if (!contexte->VerifieMembreSansMotSuivant(dependant, tete)) return false;
  } else if (Groupe(c, 635)) {
    MetsResultat(contexte, 383);
    if (!contexte->EvalueMembreComplementAutonome(dependant, tete)) return false;
  } else if (!MotFixe(tete, MotFixePersonnePronIndef) && t != 131) {
    // 8.
    if ((Groupe(c, 632) || c == 109 || c == 112) && contexte->EvalueMembresNominaux(tete, dependant)) {
      // A nominal member that fits the first turns the pair into a 510, an adjectival one after
      // type 51 or 208 into a 51. An unlike member that fits neither way is refused.
      MetsResultat(contexte, 510);
    } else if (Groupe(c, 631) && (t == 51 || t == 208) && contexte->EvalueMembresAdjectivaux(tete, dependant)) {
      MetsResultat(contexte, 51);
    } else {
      return false;
    }
  } else {
    // 9.
    if (!coord::EstGenre(tete, 16 | 4)) return false;
    if (!(MotFixe(dependant, MotFixePersonnePronIndef) || c == 109 || c == 112 || c == 131 || Groupe(c, 632)))
      return false;
  }
  // 10.
  return contexte->SontCoordonnables(tete, dependant);
}

bool RegleSecondMembreCorrelatifQuelconque(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant) {
  // A «que» clause under the head sends the pair to the general member rule, which does not apply
  // the correlative checks on type and repetition.
  const bool comparatif = ADependantQueSubordonne(tete);
  // With no coordinator passed, a 113 of person 4 and lexical number 1 can still be admitted by an
  // «et» found before it.
  if (!dependant->EstMembreCoordonnable(false, nullptr)) return false;
  return comparatif ? RegleMembreCoordination(contexte, tete, dependant)
                    : RegleSecondMembreCorrelatif(contexte, tete, dependant);
}

bool RegleMembreCorrelatifRepris(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant) {
  // Gives back the category that ResultatCorrelatif chose for the first part: 563, 564 or 565,
  // here without the weight factor of 564. The rule called at the end may then set another result
  // for members of unlike categories.
  if (coord::EstGenre(tete, 4))
    MetsResultat(contexte, 563);
  else if (coord::EstGenre(tete, 8))
    MetsResultat(contexte, 564);
  else if (SArbre* k = tete->DonneDependant(3); k && k->DonneCategorie() == 168)
    MetsResultat(contexte, 565);
  else
    return false;
  return RegleSecondMembreCorrelatif(contexte, tete, dependant);
}

bool RegleMomentsCoordonnes(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  if (!dependant->EstSansDependantPropre(false)) return false;
  // Both orders of each pair are listed, and nothing else passes: «matin et nuit» or the same noun
  // twice is refused.
  const auto paire = [&](NoMotFixe a, NoMotFixe b) { return MotFixe(tete, a) && MotFixe(dependant, b); };
  return paire(MotFixeJour, MotFixeNuit) || paire(MotFixeNuit, MotFixeJour) || paire(MotFixeMatin, MotFixeSoir) ||
         paire(MotFixeSoir, MotFixeMatin);
}

bool RegleLUnEtLAutre(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  if (!coord::EstGenre(tete, 4) || !MotCateg(tete, 134) || !MotFixe(dependant, MotFixeAutreN)) return false;
  // Neither part may have anything after its own word. The tests below also want each determiner,
  // with trait 1066, right before its word.
  if (!tete->FinitAvecSonMot(true) || !dependant->FinitAvecSonMot(true)) return false;
  // The determiner hangs by relation 126 on the first word, which is of category 134, but by 122
  // on the second, which is a noun.
  SArbre* a = tete->DonneDependantGauche(126);
  if (!a || !a->ATrait(1066) || !a->EstImmediatementAvant(tete, false)) return false;
  SArbre* b = dependant->DonneDependantGauche(122);
  if (!b || !b->ATrait(1066) || !b->EstImmediatementAvant(dependant, false)) return false;
  // The two determiners must agree in number: «l'un et l'autre» and «les uns et les autres» pass,
  // «l'un et les autres» does not.
  return a->DonneNombreLex() == b->DonneNombreLex();
}
