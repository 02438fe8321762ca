// Other structural predicates of a node: a verb followed by «nous» or «vous»
// and a noun that may stand in apposition to that pronoun; the «même» modifier
// of a noun.
// Read-only; any parser's thread.
#include "analyse/predicats_autres_structures.h"
#include <initializer_list>

#include "analyse/predicats_mots_constructions.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/codes_composes.h"
#include "kdt/chaine_malgray.h"
#include "mots/mot.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_noms_propres_casse.h"
#include "mots/predicats_participes_formes_verbales.h"
#include "mots/predicats_petites_classes.h"
#include "mots/predicats_prepositions.h"
#include "mots/predicats_pronoms_mots.h"
#include "reglages/services_reglages.h"
#include "mots/predicats_emojis_formes_relais.h"

// The link that may hold the pronoun depends on the verb's mood bits: bit 1 together with a
// compound tense bit leads to right dependant 295, otherwise bit 8 leads to right dependant 84.
// When neither case applies, p stays null and the answer is false.
bool ArbreEstVerbeAvecPronomNousVousPostpose(SArbre* v, SArbre* autre) {
  if (!v || !autre || !(v->ATrait(3708) || v->ATrait(2069) || v->ATrait(2111))) return false;
  if (!autre->EstNomAppositionnable(nullptr)) return false;
  const std::uint8_t modes = v->DonneTraitsVerbaux();
  SArbre* p = nullptr;
  if ((modes & 1) && (v->DonneTempsCompose() & 1))
    p = v->DonneDependantDroite(295);
  else if (modes & 8)
    p = v->DonneDependantDroite(84);
  if (!p || !p->mot || !(EstNous(p->mot) || EstVous(p->mot))) return false;
  // Persons must be equal, but numbers need only share a bit: a verb of number 3 agrees with a
  // pronoun of number 2, since 3 & 2 = 2, while 1 & 2 = 0 refuses.
  return p->DonnePersonne() == v->DonnePersonne() && (p->DonneNombreLex() & v->DonneNombreLex());
}

bool ArbreEstMotMinistreOuMinistere(SArbre* n) {
  return n && n->mot && (n->mot->EstMotFixe(1094) || n->mot->EstMotFixe(1093));
}

bool ArbreEstLeMoindre(SArbre* n) {
  if (!n || !n->mot || !n->mot->EstMotFixe(150)) return false;
  SArbre* d = n->DonneDependant(122);
  return d && d->ATrait(1066);
}


namespace {
// Wraps the reading test as a plain node predicate, because the descendant search in
// EstPasNomAvecModifieur takes a function of a node alone.
bool AAutreLectureParticipeOuAdjectifProbable(SArbre* n) {
  return n->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstParticipePasseOuAdjectifProbable(m); }, nullptr);
}
}  // namespace

// Three routes are tried in a fixed order, and the first whose link exists decides: left dependant
// 122, then left dependant 249, then the modifier alone. sortie is only ever set to 1, on the 249
// route, so the caller must clear it beforehand.
bool SArbre::EstPasNomAvecModifieur(std::uint8_t* sortie, Maman* m) {
  bool fige = false, marque20 = false;
  SArbre* modifieur = DonneDependantGaucheEtIndicateurs(151, &fige, &marque20);
  if (!mot || !mot->EstMotFixe(1169)) return false;
  if (SArbre* d = DonneDependantGauche(122)) {
    // With a 122 dependant the walk record is required, since the root of the tree is reached by
    // climbing its mere links; without it the answer is false.
    if (!m || !d->mot || !(d->mot->AAutreLectureDeCategorie(129) || d->mot->AAutreLectureDeCategorie(71))) return false;
    // Whether some node of the whole tree passes: the order of the search does not change the answer.
    Maman* racine = m;
    while (racine->mere) racine = racine->mere;
    return racine->noeud && racine->noeud->TesteSoiOuDescendant(AAutreLectureParticipeOuAdjectifProbable, true);
  }
  if (DonneDependantGauche(249)) {
    // On the 249 route the modifier is compulsory and must be fixed word 146; its two flags play
    // no part here.
    if (!modifieur || !modifieur->mot || !modifieur->mot->EstMotFixe(146)) return false;
    if (sortie) *sortie = 1;
    return true;
  }
  // A missing modifier, or one whose link carries neither flag, is accepted whatever its word. A
  // flagged one passes only as fixed word 42.
  if (!modifieur || !(fige || marque20)) return true;
  return modifieur->mot && modifieur->mot->EstMotFixe(42);
}

// ---- Comparatives, «comme tel», doubtful readings, particular words, neighbours ----

namespace {
// A null node or a node without a word answers false. Callers rely on this: once Fixe has
// succeeded, they use the node and its mot without testing them again, so it must stay ahead of
// those uses in each condition.
bool Fixe(SArbre* n, std::initializer_list<NoMotFixe> fixes) {
  if (!n || !n->mot) return false;
  for (NoMotFixe f : fixes)
    if (n->mot->EstMotFixe(f)) return true;
  return false;
}
bool Categorie(SArbre* n, std::uint16_t c) { return n && n->mot && n->mot->EstCategorie(c); }
// «nous»/«ns» and «vous»/«vs» (their pronoun and «-même» forms).
bool EstNousOuVousMot(SArbre* n) { return Fixe(n, {452, 453, 1397, 1399, 1411, 1412, 457, 458, 1404, 1406, 1415, 1416}); }
}  // namespace

bool ArbreEstMotPlusAdvCompar(SArbre* n) { return Fixe(n, {262}); }
bool ArbreEstMotComparatif(SArbre* n) { return Fixe(n, {262, 382, 380, 145, 181}); }
bool SArbre::EstPlusOuMoinsNoeud330() { return Fixe(this, {382, 262}) && DonneCategorie() == 330; }
bool ArbreEstPlusIntroducteur(SArbre* n) {
  return n && n->DonneCategorie() == 249 && Fixe(n, {262}) && n->DependantsTousParmiCodes(false, {249});
}
bool SArbre::EstMotPasOuPlusNeg() { return Fixe(this, {271, 272}); }
bool SArbre::EstMotCommeTelOuEnTantQueTel() { return Fixe(this, {53, 80}); }
bool SArbre::EstCommeAvecModifieur25() { return Fixe(this, {463}) && DonneDependantGauche(25); }
// The receiver is the node tested by EstSemblerBonDe; autre is the one that must be fixed word 463
// and have no dependant of its own.
bool SArbre::EstCommeAvecSemblerBon(SArbre* autre) {
  return autre && Fixe(autre, {463}) && autre->EstSansDependantPropre(false) && EstSemblerBonDe(false, false);
}

bool SArbre::EstLectureDouteuseOuTrait1226() { return ArbreEstLectureDouteuse(this) || ATrait(1226); }
// Trait 1225 counts everywhere, while trait 3690 counts only when the personal context's region
// passes EstRegionQuebecCanada.
bool SArbre::EstTrait1225OuTrait3690Quebec() {
  return ATrait(1225) || (ATrait(3690) && EstRegionQuebecCanada(DonneContextePerso()));
}

bool ArbreEstMotCouleur(SArbre* n) { return Fixe(n, {859}); }
bool SArbre::EstEtreNomSingulier() {
  SArbre* d = nullptr;
  // Number must be exactly 1, so a form open to both numbers (3) is refused. d only receives the
  // dependant found and is not read.
  return Fixe(this, {930}) && DonneNombreLex() == 1 && !DoitPrendreMajuscule(false) &&
         DonneDependantGaucheExclusif(249, &d, true);
}
bool SArbre::EstMonsieurAvecAppositionFigee() {
  SArbre* d = nullptr;
  // The first search requires an exclusive right dependant 40; the second reads the flags of that
  // relation, and fige alone gives the answer.
  if (!Fixe(this, {1109}) || !DonneDependantDroiteExclusif(40, &d, false) || !d) return false;
  bool fige = false, marque = false;
  DonneDependantDroiteEtIndicateurs(40, &fige, &marque);
  return fige;
}
bool SArbre::EstIciNoeud403() { return DonneCategorie() == 403 && Fixe(this, {364}); }
// The word test bears on autre, whereas the category 1 reading and the start of the sentence are
// asked of the receiver.
bool SArbre::EstCherEnTete(SArbre* autre) {
  return Fixe(autre, {49}) && mot && mot->AAutreLectureDeCategorie(1) && CommenceLaPhrase(this);
}
bool SArbre::EstBienEnTete() {
  // Either the current word is 305 itself, or it is a category 45 word of number exactly 1 with
  // 305 among the other readings of its span. Both ways then need a node without links that opens
  // the sentence.
  const bool bien = Fixe(this, {305}) ||
                    (Categorie(this, 45) && DonneNombreLex() == 1 &&
                     AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstMotFixe(305); }, nullptr));
  return bien && nbLiens == 0 && CommenceLaPhrase(this);
}
bool SArbre::EstEntrerLuEntre() {
  return Fixe(this, {1664}) && AAutreLectureMemeEtendue([](Mot* m, void*) { return EstMotEntre(m); }, nullptr);
}
bool SArbre::EstEntrerLuEntreAvecTrait2553(SArbre* autre) {
  return Fixe(this, {1664}) && mot->AAutreLectureDeCategorie(4) && autre && autre->ATrait(2553) &&
         !TrouveMotSuivant(EstPrepositionSimple);
}
bool ArbreEstBoireRelation94(SArbre* n, std::uint16_t r) {
  return r == 94 && Fixe(n, {1576}) && n->DonneCategorie() == 419;
}
// The determiner's number is compared for equality: one that fits both numbers (1 | 2 = 3) is
// refused, unlike in tests made with a bit mask.
bool ArbreEstCourirOuMarcherAvecDeterminantSingulier(SArbre* verbe, SArbre* nom) {
  if (!Fixe(verbe, {1620, 1719}) || !nom || !nom->ATrait(3601)) return false;
  SArbre* det = nom->DonneDependantGauche(122);
  return det && det->DonneNombreLex() == 1 && (det->ATrait(1066) || det->ATrait(1064));
}
// The noun must be exactly plural, but the determiner needs only bit 2. A noun of number 3 is
// refused, while a determiner of number 3 passes because 3 & 2 = 2.
bool ArbrePrendreCoursPluriel(SArbre* verbe, SArbre* nom) {
  if (!Fixe(verbe, {1774}) || !Fixe(nom, {862}) || nom->DonneNombreLex() != 2) return false;
  SArbre* det = nom->DonneDependantGauche(122);
  return det && (det->DonneNombreLex() & 2);
}
bool SArbre::EstRessortirAvecObjet468() {
  SArbre* o = DonneDependant(81);
  return Fixe(this, {1805}) && o && o->DonneCategorie() == 468;
}
bool ArbreEstAvoirNoeud488A491(SArbre* n) {
  return Fixe(n, {1569}) && (n->DonneCategorie() == 488 || n->DonneCategorie() == 491 || n->DonneCategorie() == 490);
}
bool SArbre::EstParticipePasse205Marque() {
  // Trait 2670 is enough alone; trait 2656 counts only in the absence of 2681.
  return Categorie(this, 205) && (ATrait(2670) || (ATrait(2656) && !ATrait(2681)));
}

bool SArbre::EstApresPronomCe() { return TrouveMotPrecedent(EstPronomCe) != nullptr; }
bool SArbre::EstApresNomOuMotNominal() { return TrouveMotPrecedent(EstNomOuMotNominal) != nullptr; }
bool SArbre::EstApresPrepositionDe() { return TrouveMotPrecedent(EstCategPrepositionDeSaufOrigine1A5) != nullptr; }
bool SArbre::EstCasse2ApresDeterminant() {
  // A neighbour in casing state 2 on either side refuses the node, so the word must stand alone in
  // that state as well as follow a determiner.
  return mot && mot->DonneEtatCasse() == 2 && !TrouveMotPrecedent(EstEtatCasseEgal2) &&
         TrouveMotPrecedent(EstCategDeterminant53SaufFormeCompatibleVoisine) && !TrouveMotSuivant(EstEtatCasseEgal2);
}
// This and the next test compare for equality, so a node of gender 3 fails both.
// ArbreEstNombreBit2 uses a mask instead and accepts number 3.
bool ArbreEstGenreEgal1(SArbre* n) { return n && n->DonneGenreLex() == 1; }
bool ArbreEstGenreEgal2(SArbre* n) { return n && n->DonneGenreLex() == 2; }
bool ArbreEstNombreBit2(SArbre* n) { return n && (n->DonneNombreLex() & 2); }
// Only the word is compared, with the twelve fixed words of EstNousOuVousMot; the node's category
// is not read.
bool ArbreEstPropriete406Ou435(SArbre* n) { return EstNousOuVousMot(n); }
bool ArbreEstNoeud285MemeGenre(SArbre* n, SArbre* autre) {
  return n && autre && n->DonneCategorie() == 285 && (n->DonneGenreLex() & autre->DonneGenreLex());
}
bool ArbreEstNoeud263Type35AvecDependant191(SArbre* n) {
  return n && n->DonneCategorie() == 263 && n->type == 35 && n->DonneDependantGauche(191);
}
bool ArbreEstNoeud468Ou463Relation142OuTrait23(SArbre* n, std::uint16_t r) {
  return n && (n->DonneCategorie() == 468 || n->DonneCategorie() == 463) && (r == 142 || n->ATraitSyntaxique(23));
}
bool ArbreEstNoeud510Ou406AvecNomDeTemps(SArbre* n) {
  // Two kinds of category are involved: 510 or 406 is that of the node, 45 that of its word.
  return n && (n->DonneCategorie() == 510 || n->DonneCategorie() == 406) && Categorie(n, 45) &&
         (n->ATrait(1114) || n->ATrait(1117) || n->ATrait(1118));
}
bool SArbre::EstTrait4024EtDeterminant1066Pluriel() { return ATrait(4024) && EstDeterminantTrait1066MemeNombre(2); }
bool SArbre::EstTrait3569AvecComplementDe() {
  SArbre* c = DonneDependantDroite(92);
  return ATrait(3569) && c && (ArbreATraitParmi1268Ou2107(c) || c->AInfoFlexion(1575)) &&
         c->EstCategorieDeLIntroducteur(6);
}
bool SArbre::AInfo581_1662EtAutreInfo1847(SArbre* autre) {
  return AInfoFlexion(CalculeCodeCompose(581, 1662)) && autre && autre->AInfoFlexionSauf(1847);
}
// The link record must be present and carry relation 150. Inflection 1717 suffices alone, whereas
// 1703 also needs trait 3711; a right dependant 89 on autre refuses both.
bool SArbre::EstComplementDeMesureSelonLien(SArbre* autre, Maman* m) {
  return autre && autre->ATrait(3703) && m && m->relation == 150 &&
         (AInfoFlexion(1717) || (AInfoFlexion(1703) && ATrait(3711))) && !autre->DonneDependantDroite(89);
}
bool SArbre::EstDependantGauche242EtCategVerbeEtCategNom45() {
  return Categorie(DonneDependantGauche(242), 151) && Categorie(this, 45);
}

namespace {
bool EstPronomComplementDeLaMemeEtendue(Mot* m, void*) { return EstPronomPersonnelComplement(m); }
}  // namespace

bool ArbreEstNomEnErApresDeterminantPluriel(SArbre* n) {
  if (!n || !n->mot || !kdt::TerminePar(n->mot->DonneChaineTexte(), kdt::ChaineN(u"er"), kdt::kMalgrayCasse)) return false;
  // Together with the determiner test below, this looks for a clash of numbers: a noun of exactly
  // 1 after a determiner of exactly 2, which share no bit. That determiner must also have a
  // reading as a complement personal pronoun, as «les» does.
  if (n->DonneCategorie() != 436 || !n->mot->EstCategorie(45) || n->DonneNombreLex() != 1) return false;
  SArbre* d = n->DonneDependantGauche(122);
  return d && d->DonneNombreLex() == 2 && d->AAutreLectureMemeEtendue(EstPronomComplementDeLaMemeEtendue, nullptr);
}

bool SArbre::EstUneSuivieDeANombre(SArbre* o) {
  if (!mot || !(mot->EstMotFixe(1331) || mot->EstCategorie(134)) || DonneNombreLex() != 1) return false;
  if (!o || o->DonneNombreLex() != 2 || !o->ATrait(1066)) return false;
  // The second search starts from the word found by the first, so the cardinal number is sought to
  // the right of the preposition «à» and not merely to the right of this word.
  Mot* a = mot->TrouveMotADroite(EstCategPrepositionA, false, true);
  return a && a->TrouveMotADroite(EstCategNumeralCardinal, false, true);
}

bool SArbre::EstCoordinationMarqueeAvecCoordonnant1365() {
  return EstCoordinationMarquee() && ChercheDependantGaucheAvecRelation(ArbreEstCoordinationTrait1365, true);
}

// After the shared conditions, a and b each open one way of accepting. A failed a test falls
// through to the b test, and with both flags false the answer is always false.
bool SArbre::EstRepetitionMemeSens(SArbre* o, bool a, bool b) {
  if (!o || !mot || !o->mot || !mot->AMemeSens(o->mot) || o->DonneDependantGauche(252)) return false;
  if (!(o->EstNomNuIntroduit(false) || (o->AInfoFlexion(1664) && !o->EstDetermine()))) return false;
  if (a && o->EstIntroduitParApresSurParDessusPar()) return true;
  if (!b) return false;
  SArbre* introducteur = o->DonneIntroducteur();
  if (!introducteur || !EstMotDuNoeud(introducteur, 1445)) return false;
  // A node of category 404 needs nothing before it; any other needs a preposition «de» found to
  // the left of its word.
  return DonneCategorie() == 404 || mot->TrouveMotAGauche(EstCategPrepositionDeSaufOrigine1A5, false, true);
}

namespace {
bool EstAdjectifProbableOuParticipe(Mot* m, void*) {
  return EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse(m) || EstCategParticipePasse208(m);
}
}  // namespace

bool SArbre::EstSuiteDeComplement150(SArbre* o) {
  SArbre* c = DonneDependantDroite(150);
  if (!o || !c || !c->DonneDependantGauche(32)) return false;
  // Positions meet when the start of one equals the end of the other: if c ends at 12, o must
  // start at 12. A coordination accepted by EstCoordinationGenre1 is exempt from this.
  if (o->DonneDebut() != c->DonneFin() && !EstCoordinationGenre1()) return false;
  // The current reading is tried first; the other readings of the same span are consulted only
  // when it fails.
  if (!(o->mot && EstAdjectifProbableOuParticipe(o->mot, nullptr)) &&
      !o->AAutreLectureMemeEtendue(EstAdjectifProbableOuParticipe, nullptr))
    return false;
  SArbre* d = o->DonneDependantGauche(122);
  return d && d->DonneCategorie() == 63 && d->EstImmediatementAvant(o, false);
}

// sortie is set to 1 on every accepting route except the first, which leaves it untouched. The
// caller must therefore initialise it to tell that route from the others.
bool SArbre::EstEnonceAComplementMarque(std::uint8_t* sortie) {
  if (EstComparatifOuDependant71Trait1048()) return true;
  if (ATraitSyntaxique(8)) {
    SArbre* d268 = DonneDependant(268);
    if (!d268) {
      if (sortie) *sortie = 1;
      return true;
    }
    SArbre* x = nullptr;
    // The order of the codes is a priority: the first right dependant of category 404 is kept, and
    // later relations are not tried even if the position test below then fails.
    for (std::uint16_t r : {81, 297, 50}) {
      SArbre* d = DonneDependantDroite(r);
      if (d && d->DonneCategorie() == 404) {
        x = d;
        break;
      }
    }
    // The limit is the end of x's word, not of its whole group. If that word ends at 8, a 268
    // dependant starting at 8 passes and one starting at 7 does not; failure goes on to the tests
    // below.
    if (x && x->mot && d268->DonneDebut() >= x->mot->DonneFin()) {
      if (sortie) *sortie = 1;
      return true;
    }
  }
  SArbre* introducteur = DonneDependantGauche(102);
  // The two last cases find their introducer differently: category 435 asks DonneIntroducteur for
  // trait 3494, while 337 looks at left dependant 102 for fixed word 553.
  const bool c435 = DonneCategorie() == 435 && DonneIntroducteur() && DonneIntroducteur()->ATrait(3494);
  const bool c337 = DonneCategorie() == 337 && EstMotDuNoeud(introducteur, 553);
  if (c435 || c337) {
    if (sortie) *sortie = 1;
    return true;
  }
  return false;
}
