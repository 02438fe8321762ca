// The evaluation of a new coordination member (EvalueCoordination) and its
// pre-checks (SontMembresCompatibles, RefuseMembreCoordination): common
// refusals, a few fixed-word constructions, a stage on the member's word
// category, then a dispatch on the coordination's type and one on the
// member's category, each handing the decision to the member checks of
// coordination_membres.cpp and coordination_verbes.cpp.
#include <algorithm>
#include <iterator>

#include "analyse/analyseur.h"
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/coordination_membres_categories.h"
#include "analyse/coordination_outils.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_formes_constructions_verbales.h"
#include "analyse/predicats_mots_constructions.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/predicats_refus_ponderations.h"
#include "analyse/predicats_reglages_espaces.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/predicats_verbes_pronoms_relations.h"
#include "analyse/preverifications_services.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/reponses_treillis.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_prepositions.h"

using coord::CategGroupe;
using coord::Groupe;
using coord::MetsResultat;
using coord::MotCateg;
using coord::MotFixe;

namespace {

// A plain function over the method, because TesteMembres takes a function pointer; the step on
// «autres» members in RefuseMembreCoordination passes it.
bool EstDetermineMembre(SArbre* n) { return n->EstDetermine(); }

// «ce» with its relative: «ce qu'il fait», «ce qu'est la vie».
bool EstRelativeLibre(SArbre* n) { return n->DonneCategorie() == 333 && n->DonneDependantDroite(271); }

// A clause opening with its interrogative: «à quoi il sert», «pourquoi elle est belle».
bool EstPropositionInterrogative(SArbre* n) { return n->EstVerbe() && AInterrogatifOuRelation70EnTete(n); }

// The left or right subject (295) with its link flags.
SArbre* SujetEtLien(SArbre* n, std::uint32_t* indicateurs) {
  // Returns the first link of relation 295 in stored order, whichever side it is on. With no such
  // link the flags are left untouched, so a caller must set its variable to 0 before it tests bit
  // 0x100.
  for (int i = 0; i < n->nbLiens; ++i)
    if (n->liens[i].relation == 295) {
      if (indicateurs) *indicateurs = n->liens[i].indicateurs;
      return n->liens[i].dependant;
    }
  return nullptr;
}

// The member of H's first simple member and nested lookups: the dependent of
// relation r searched in the subtree.
SArbre* Recherche(SArbre* n, std::uint16_t r) { return n ? n->ChercheDependantRecursif(r) : nullptr; }

// The first link of that relation on the side (kLienAGauche / kLienADroite)
// and its flags.
SArbre* LienDe(SArbre* n, std::uint16_t r, std::uint32_t cote, std::uint32_t* indicateurs) {
  // Unlike SujetEtLien, this one always writes the flags, 0 when nothing is found. A missing link
  // therefore never shows bit 0x100, and callers must test the returned node as well.
  for (int i = 0; i < n->nbLiens; ++i)
    if (n->liens[i].relation == r && (n->liens[i].indicateurs & cote)) {
      *indicateurs = n->liens[i].indicateurs;
      return n->liens[i].dependant;
    }
  *indicateurs = 0;
  return nullptr;
}

bool EstGroupe598EtRelation156(SArbre* n, std::uint16_t r) { return r == 156 && CategGroupe(n, 598); }
bool EstGroupe598EtRelation156OuAutre(SArbre* n, std::uint16_t r) {
  return EstGroupe598EtRelation156(n, r) || MotFixe(n, MotFixeAutreAdj);
}
// A noun that is one letter and nothing else (a letter name: «a», «b», «x»).
bool EstLettreNue(SArbre* n) {
  return n && n->mot && MotCateg(n, 45) && n->mot->DonneTexte().Longueur() == 1 && n->DebuteAvecSonMot(false) &&
         n->FinitAvecSonMot(false);
}

bool EstNomTrait1110(SArbre* n) { return MotCateg(n, 45) && n->ATrait(1110); }
bool EstPronomPersonnel108(SArbre* n) { return MotCateg(n, 108); }
// Same sense, same gender, and a plural determiner of its own.
bool SontMemeMotEtGenre(SArbre* n, SArbre* o) {
  // Genders are compared for equality here, not for a shared bit: 3 beside 1 is not a repetition,
  // although the two have bit 1 in common.
  return coord::MemeSens(n, o) && n->DonneGenreLex() == o->DonneGenreLex() && n->EstDetermineParPluriel(true);
}
// Same sense and category, genders sharing no bit.
bool EstMemeSensCategorieEtGenreDifferent(Mot* m, Mot* autre) {
  // Genders are bit masks: 1 and 2 give 0 and pass, while 3 and 1 share bit 1 and fail. A form
  // that can be either gender never counts as different.
  return m->AMemeSens(autre) && m->DonneCategorie() == autre->DonneCategorie() &&
         (m->DonneGenre() & autre->DonneGenre()) == 0;
}
// An interrogative pronoun or adverb group (603 without 614), and a prepositional noun group
// made interrogative by its determiner (390 or 436 with syntactic trait 11).
bool EstGroupeInterrogatifPronominal(std::uint16_t k) { return Groupe(k, 603) && !Groupe(k, 614); }
bool EstGroupeNominalInterrogatif(SArbre* n, std::uint16_t k) {
  // The determiner is required as a left dependant (122) besides trait 11, so a group that has the
  // trait without a determiner of its own is not taken.
  return (k == 390 || k == 436) && n && n->ATraitSyntaxique(11) && n->DonneDependantGauche(122);
}
bool SontQuestionsDeDeuxSortes(SArbre* h, std::uint16_t t, SArbre* m, std::uint16_t c) {
  // The test works in both orders. When the noun group is on the head side, its trait and
  // determiner are read on the first member, since the head may already be a coordination, while
  // the category read is still the head's t.
  return (EstGroupeInterrogatifPronominal(t) && EstGroupeNominalInterrogatif(m, c)) ||
         (EstGroupeNominalInterrogatif(coord::PremierMembre(h), t) && EstGroupeInterrogatifPronominal(c));
}
// Another reading of n's word passing p with o's word ends where n's word ends.
bool AAutreLectureAvecMemeFin(SArbre* n, bool (*p)(Mot*, Mot*), SArbre* o) {
  if (!n->mot || !o->mot) return false;
  // The other reading must stop at the same place as the present one. Without that check, a
  // reading that covers more or fewer words would be compared as if it were the same word.
  Mot* l = n->mot->TrouveAutreLectureSelonReference(o->mot, p, true, false);
  return l && l->DonneFin() == n->mot->DonneFin();
}
// An adjective of trait 1005 or 1000, firm, likely and not of origin 1-5, of that gender bit.
bool EstAdjectifFermeDeGenre(Mot* m, std::uint8_t genre) {
  // The bound is strict: a percentage of 78 passes and 77 does not. The gender is a mask, so an
  // adjective of gender 3 is accepted by both the masculine and the feminine predicate.
  return m->EstCategorie(51) && (m->ATrait(1005) || m->ATrait(1000)) && !EstLectureDouteuse(m) &&
         m->DonnePourcentage() > 77 && !m->EstOrigineEntre1Et5(false) && (m->DonneGenre() & genre);
}
bool EstNomOuAdjectifMasculinSuivant(Mot* m) { return EstNomMasculin(m) || EstAdjectifFermeDeGenre(m, 1); }
bool EstNomOuAdjectifFemininSuivant(Mot* m) { return EstNomFeminin(m) || EstAdjectifFermeDeGenre(m, 2); }

// A simple preposition with the word number of the other node's word.
bool EstPrepositionSimpleMemeMot(Mot* m, SArbre* autre) {
  // The callback gets the introducer's node as its second argument, which lets a backward search
  // from the head stop on a repetition of that very preposition.
  return EstPrepositionSimple(m) && autre->mot && m->DonneNoMot() == autre->DonneNoMotTete();
}

// A bare number after a noun counted by a number, the coordinator denied
// («12 cartons, et non 15», «trois pommes et pas deux»): the noun is left out
// of the second member, which joins the noun group.
bool EstNombreElliptiqueNie(SArbre* tete, SArbre* membre) {
  // The negation hangs on the coordinator (30), the number on the first member. In «12 cartons, et
  // non 15» the number is found under 122; with a unit, as in «12 euros», 122 is empty and 199 is
  // tried. The member must have no dependant of its own, so «15 sacs» is not taken for a bare
  // number.
  SArbre* q = coord::Coordinateur(tete);
  SArbre* negation = q ? q->DonneDependantDroite(30) : nullptr;
  SArbre* premier = coord::PremierMembre(tete);
  SArbre* nombre = premier ? premier->DonneDependantGauche(122) : nullptr;
  if (!nombre && premier) nombre = premier->DonneDependantGauche(199);  // a unit: «12 euros»
  return MotCateg(negation, 21) && nombre && Groupe(nombre->DonneCategorie(), 582) &&
         membre->EstSansDependantPropre(false);
}

}  // namespace

// ---- Pre-checks ----------------------------------------------------------------------------------------

bool ContexteAnalyse::SontMembresCompatibles(SArbre* tete, SArbre* membre) {
  // The refusals run in order and the first that applies returns false. Some steps only change the
  // weight of the current context, and a later refusal does not undo that change. h is null when
  // the head is still a single member, which is why each use of it is guarded.
  Coordonnant* h = coord::EnCoordination(tete);
  const std::uint16_t t = tete->type;
  const std::uint16_t c = membre->DonneCategorie();
  // 1.
  if (membre->EstCoordination() && !membre->EstCoordinationCourteSimple()) return false;
  // Departure: a bare letter name is coordinated only with another one («les
  // variables a et b»), never with a noun group («votre compréhension, et a
  // bientôt»).
  if (SArbre* voisin = h ? h->DonneDernierMembreSimple() : tete; EstLettreNue(membre) != EstLettreNue(voisin))
    return false;
  // 2.
  if (h && tete->DonneCategorie() != 570 && !h->ADependantHorsMembres(false)) {
    // Both sides are checked for a bare coordination, one with no dependant outside its members:
    // first the new member, then the last direct member of the head. Only the new member has an
    // exception, when relation 295 is distributed over its members.
    if (Coordonnant* m = coord::EnCoordination(membre);
        m && !m->ADependantHorsMembres(false) && !m->TrouveRelDistribuaySurMembres(295))
      return false;
    if (Coordonnant* x = coord::EnCoordination(h->DonneDernierMembreDirect()); x && !x->ADependantHorsMembres(false))
      return false;
  }
  // 3.
  if (tete->DonneDependantGauche(75) || tete->DonneDependantGauche(104)) {
    // The one way past relations 75 and 104 needs all four conditions: kind 1, a verbal head, a
    // head that opens the sentence and a member that closes it.
    if (!(coord::EstGenre(tete, 1) && tete->EstVerbe() && CommenceLaPhrase(tete) && membre->TermineLaPhrase(this)))
      return false;
  }
  // 4.
  if (c != 151 && membre->TrouveMotSuivant([](Mot* m) { return m->TesteDrapeauMorpho4(); })) return false;
  // 5.
  if (c == 510 && membre->DonneDependantDroite(29)) return false;
  // 6.
  if (tete->ChercheDansDependantsDroiteAvecRelation(EstGroupe598EtRelation156OuAutre, false) ||
      membre->ChercheDansDependantsDroiteAvecRelation(EstGroupe598EtRelation156, false))
    return false;
  // 7.
  if (membre->ATraitSyntaxiqueParmi2(20, 21) && !(membre->TermineLaPhrase(this) && membre->ATraitSyntaxique(20)))
    return false;
  // 8.
  if (tete->ATraitSyntaxique(47) && !membre->EstVerbe()) return false;
  // 9. Quotation marks around one side only.
  const bool hGuillemets = tete->mot && EstMotEntreGuillemets(tete->mot, this);
  const bool mGuillemets = membre->mot && EstMotEntreGuillemets(membre->mot, this);
  // Equal states, both quoted or both bare, pass without further test. Otherwise the quoted side
  // must itself contain a node of category 176 or 177.
  if (hGuillemets != mGuillemets) {
    SArbre* dedans = hGuillemets ? tete : membre;
    if (!dedans->TrouveDescendantSelon([](SArbre* n) { return MotCateg(n, 176) || MotCateg(n, 177); }, false))
      return false;
  }
  // 10.
  if (coord::EstGenre(tete, 16) && !EstAdjectifAvecAdverbe25(tete) && !PropageTrait(this, 7, membre)) return false;
  // 11. An «et» member whose adjective agrees with the first member only.
  if (coord::EstGenre(tete, 4)) {
    // The adjective is sought under 150, then under 284. If it is itself a coordination, one
    // member of group 631 stands for it; when there is none, e becomes null and the step refuses
    // nothing.
    SArbre* e = membre->DonneDependantDroite(150);
    if (!e) e = membre->DonneDependantDroite(284);
    if (Coordonnant* ke = coord::EnCoordination(e)) e = ke->TrouveUnMembre(ArbreEstGroupeCateg631);
    // The equalities ask for unambiguous values. An adjective of number 2 after a member of number
    // 1 qualifies, and so does gender 1 after gender 2 when the head is of gender 1; a value of 3
    // matches neither. The refusal also needs the first member and the adjective to be a known
    // combination.
    if (e && ((e->DonneNombreLex() == 2 && membre->DonneNombreLex() == 1) ||
              (e->DonneGenreLex() == 1 && membre->DonneGenreLex() == 2 && tete->DonneGenreLex() == 1))) {
      SArbre* premier = coord::PremierMembre(tete);
      if (premier && premier->EstCombinaisonConnue(150, e)) return false;
    }
  }
  // 12.
  if (c == 68 && t != 68 && tete->EstCategorieNoyauDroit(68)) MultipliePoids(19);
  // 13.
  if (coord::EstGenre(tete, 1) && coord::NbMembres(tete) == 1 && t == 151 && membre->EstVerbe() &&
      MotCateg(tete, 205) && MotCateg(membre, 205) && tete->DonneDependantDroite(292) &&
      !membre->DonneDependantDroite(292) && !membre->DonneDependantDroite(57)) {
    // ls starts at 0 because SujetEtLien leaves it alone when there is no subject. A subject whose
    // link has bit 0x100 is treated like a missing one, so the weight is halved for a member with
    // neither a plain subject nor an auxiliary (52).
    std::uint32_t ls = 0;
    SArbre* s = SujetEtLien(membre, &ls);
    SArbre* aux = membre->DonneDependant(52);
    if ((!s || (ls & 0x100)) && !aux) DivisePoidsParDeux();
  }
  // 14.
  if (CategGroupe(tete, 614) || Groupe(c, 614)) return false;
  // 15. «voiler» ending the sentence.
  if (MotFixe(membre, MotFixeVoiler) && ArbreEstVerbePersonneEtNombreSelonReglage(membre) &&
      membre->TermineLaPhrase(this)) {
    // As in step 13, a left subject with bit 0x100 counts as absent. The object link below is read
    // the same way: a link with that bit does not stop the refusal based on relation 311.
    std::uint32_t ls = 0;
    SArbre* s = LienDe(membre, 295, kLienAGauche, &ls);
    if ((!s || (ls & 0x100)) && !membre->ChercheDependantGaucheSelon(EstPronomPersonnel108, true)) {
      // The two refusals are tried only if the member's dependants are limited to 81, 295 and 311.
      // Any other dependant leaves just the weight change made after this block.
      if (membre->DependantsTousParmiCodes(false, {81, 295, 311})) {
        std::uint32_t lo = 0;
        SArbre* o = LienDe(membre, 81, kLienAGauche, &lo);
        if (o && !(lo & 0x100) && MotCateg(o, 133)) return false;
        if ((!o || (lo & 0x100)) && membre->DonneDependantDroite(311)) return false;
      }
      if (SArbre* q = coord::Coordinateur(tete); q && q->ATraitSyntaxique(27)) DivisePoidsParDeux();
    }
  }
  // 16.
  if (MotFixe(tete, MotFixeEtreV)) {
    if (ArbreEstSuivreConjugueSingulier(membre)) return false;
    // The person is tested for exact values: 2 or 4 alone is refused, while a form that carries
    // both bits (6) is not.
    const std::uint8_t p = membre->DonnePersonne();
    if (MotFixe(membre, MotFixeSerrer) && membre->DonneTraitsVerbaux() == 1 && membre->DonneTempsCompose() == 8 &&
        membre->DonneNombreLex() == 1 && (p == 2 || p == 4) && !membre->ACoocDrapeau(2))
      return false;
  }
  // 17.
  if (membre->EstSuisAvecLeEtDependant64Trait1450() && !MotFixe(tete, MotFixeSuivre) && !MotFixe(tete, MotFixeSerrer))
    return false;
  // 18.
  if (coord::EstGenre(tete, 64) && MotCateg(membre, 123) && !MotCateg(tete, 123)) {
    SArbre* f = coord::PremierMembre(tete);
    SArbre* d = f ? f->DonneDependantGauche(122) : nullptr;
    if (!d || !d->ATrait(1072)) return false;
  }
  // The coordinator and the last member are read once for all the steps that follow. Either can be
  // null, and each step tests for it before use.
  SArbre* q = coord::Coordinateur(tete);
  SArbre* l = coord::DernierMembre(tete);
  // 19. «et» before a plural-determined repetition of the same word.
  if (coord::EstGenre(tete, 4) && membre->EstDetermineParPluriel(false)) {
    if (SontMemeMotEtGenre(tete, membre)) return false;
    // The repeated word may also hang below the last member instead of being the head's own word,
    // so the right dependants are searched with the same predicate.
    if (l && l->ChercheDansDependantsDroiteAvec(SontMemeMotEtGenre, membre, false)) return false;
  }
  // 20. The coordinator's own complement (30), or the shared «même».
  if (q) {
    if (SArbre* b = q->DonneDependantDroite(30)) {
      // The end of one word equal to the start of the next means that they touch. «plus» has to
      // stand directly before the member for this weight; with a word in between, the step does
      // nothing.
      if (MotFixe(b, MotFixePlusAdvNeg) && coord::FinMot(b) == membre->DonneDebut() &&
          (Groupe(c, 631) || (c == 35 && !membre->ATrait(1046) && !membre->DonneDependantGauche(25)) ||
           (c == 151 && (membre->DonneTraitsVerbaux() & 16))))
        MultipliePoids(108);
      if (MotCateg(b, 45) || MotCateg(b, 68)) {
        const std::uint16_t cb = b->DonneCategorie();
        if (cb == 510 || cb == 513) {
          if (c == 151) DivisePoidsParDeux();
          // A member of category 120 whose word can also be read as 34 is refused on its
          // determiner: trait 1068 is enough alone, while trait 1072 also needs attribute 4 and
          // number 2.
          SArbre* d = membre->DonneDependantGauche(122);
          if (c == 120 && d && membre->mot && membre->mot->AAutreLectureDeCategorie(34) &&
              (d->ATrait(1068) ||
               (d->ATrait(1072) && d->mot && d->mot->DonneAttribut442() == 4 && d->DonneNombreLex() == 2)))
            return false;
        }
      }
    } else {
      // This branch is for a coordinator without a complement of its own (30). «même» is then
      // looked for on the member's side: as a bare member, as its left core, or as a singular
      // adjective directly after the coordinator.
      if (EstConjonctionDeCoordination(q)) {
        if (MotFixe(membre, MotFixeMemeAdv) && membre->EstSansDependantPropre(true)) return false;
        SArbre* meme = membre->DonneDependantGauche(151);
        if ((MotFixe(membre->DonneNoyauGauche(), MotFixeMemeAdv) ||
             (meme && MotFixe(meme, MotFixeMemeAdj) && meme->DonneNombreLex() == 1 &&
              q->EstImmediatementAvant(meme, false))) &&
            !q->ATraitSyntaxique(27))
          MultipliePoids(89);
      }
      // A left dependant (25) of category 21 that touches the coordinator is refused only after
      // coordinators of categories 157, 167 and 168, and only if EstOption2OuPasFinDePhrase
      // agrees.
      SArbre* n = membre->DonneDependantGauche(25);
      if (n && n->DonneCategorie() == 21 && (MotCateg(q, 157) || MotCateg(q, 167) || MotCateg(q, 168)) &&
          q->EstImmediatementAvant(n, false) && EstOption2OuPasFinDePhrase(this, n, false))
        return false;
    }
  }
  // 21. «avoir» beside an infinitive.
  if ((MotCateg(membre, 151) || MotCateg(membre, 205)) && (MotCateg(tete, 151) || MotCateg(tete, 205)) &&
      ((ArbreEstMotAvoirEtProprieteEgal26EtAutres(membre) && (tete->DonneTraitsVerbaux() & 1)) ||
       (ArbreEstMotAvoirEtProprieteEgal26EtAutres(tete) && (membre->DonneTraitsVerbaux() & 1))))
    return false;
  // 22. «mille» the noun beside «mille» the numeral.
  if (coord::NbMembres(tete) == 1 && ((MotFixe(tete, MotFixeMilleN) && MotFixe(membre, MotFixeMilleNumCard)) ||
                                      (MotFixe(tete, MotFixeMilleNumCard) && MotFixe(membre, MotFixeMilleN))))
    return false;
  // 23. A subject before H and an inverted one in M.
  if (tete->DonneDependantGauche(295) && !tete->DonneDependant(154) && membre->DonneDependantDroite(295) &&
      membre->DebuteAvecSonMot(true))
    return false;
  // 24. «un» that belongs to the noun after it.
  if (MotFixe(membre, MotFixeUnNumCard)) {
    // «un» must have nothing but dependants of these relations, with at least one of the three
    // named below. Its gender then picks the predicate: with 1, a masculine noun or adjective
    // after the member refuses it; with 2, a feminine one does.
    if (membre->DependantsTousParmiCodes(true, {244, 249, 245, 321, 322}) &&
        (membre->DonneDependant(244) || membre->DonneDependantGauche(245) || membre->DonneDependantGauche(249))) {
      const std::uint8_t g = membre->DonneGenreLex();
      if (g == 1 && membre->TrouveMotSuivant(EstNomOuAdjectifMasculinSuivant)) return false;
      if (g == 2 && membre->TrouveMotSuivant(EstNomOuAdjectifFemininSuivant)) return false;
    }
    // Both sides must be bare. For «un ou une» the genders are 1 and 2, which share no bit, so the
    // pair is refused; two forms that share a gender go on. A coordination is judged on its
    // dependants outside the members.
    Coordonnant* k = coord::EnCoordination(tete);
    const bool teteSansDependant = k ? !k->ADependantHorsMembres(false) : tete->EstSansDependantPropre(false);
    if (coord::NbMembres(tete) == 1 && coord::EstGenre(tete, 8) && MotFixe(tete, MotFixeUnNumCard) &&
        teteSansDependant && membre->EstSansDependantPropre(false) && !coord::GenresCommuns(tete, membre))
      return false;
  }
  // 25. The coordinator's complement that reads as a determiner of M.
  if (q && (MotCateg(membre, 45) || MotCateg(membre, 51))) {
    // The complement of the coordinator may touch the member and have, on the same tokens, a
    // reading that is a determiner. This coordination is then refused, since that word could
    // belong to the noun or adjective that follows it.
    SArbre* b = q->DonneDependantDroite(30);
    if (b && coord::FinMot(b) == membre->DonneDebut() &&
        b->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstCategDeterminant53(m); }, nullptr))
      return false;
  }
  // 26. An adjective of L that reads as the same word as M with another gender.
  // L's right core is sought only for the members that steps 26 and 27 read.
  SArbre* r = l && (c == 45 || (Groupe(c, 737) && coord::EstEtOu(tete))) ? l->DonneNoyauDroit(false) : nullptr;
  // r != l means that the last member has something on its right. The adjective there is compared
  // with the member: same sense with genders 1 and 2 leads to the refusal, and
  // AAutreLectureAvecMemeFin extends the test to the other readings of the adjective's word.
  if (r && r != l && Groupe(c, 737) && coord::EstEtOu(tete) && (membre->DebuteAvecSonMot(false) || c == 510) &&
      r->mot && membre->mot &&
      ((r->mot->AMemeSens(membre->mot) && !coord::GenresCommuns(r, membre)) ||
       AAutreLectureAvecMemeFin(r, EstMemeSensCategorieEtGenreDifferent, membre))) {
    // This is the single exception to step 26. The adjective has to touch its noun, the noun must
    // not be a doubtful reading, and the member needs a determiner of its own besides the
    // inflection conditions.
    const bool admis = MotCateg(l, 45) && l->AInfoFlexionSauf(1645) && !ArbreEstLectureDouteuse(l) && MotCateg(r, 51) &&
                       r->DonneDebut() == coord::FinMot(l) && membre->AInfoFlexion(1645) &&
                       membre->DonneDependantGauche(122);
    if (!admis) return false;
  }
  // 27. A lower-case noun after a noun and its adjective agreeing with M.
  if (c == 45 && r && membre->AInfoFlexion(1641) && membre->DebuteAvecSonMot(false) && membre->mot &&
      membre->mot->CommenceParMinuscule()) {
    // The noun is the last member itself, or else a node of trait 1110 among its right dependants.
    // The refusal needs the adjective to touch that noun and to agree in gender with the member.
    // It must agree with the noun too, unless the noun passes ATrait2028Ou2029Actif.
    SArbre* n = EstNomTrait1110(l) ? l : l->TrouveDependantDroiteDonnant(EstNomTrait1110, false);
    if (n && MotCateg(r, 51) && r->AInfoFlexion(1641) && r->mot->CommenceParMinuscule() &&
        r->DonneDebut() == coord::FinMot(n) && (coord::GenresCommuns(n, r) || n->ATrait2028Ou2029Actif()) &&
        coord::GenresCommuns(r, membre))
      return false;
  }
  return true;
}

// The sense is the reverse of SontMembresCompatibles: true refuses the member. False only lets
// EvalueCoordination go on to its own rules. etape holds the step at which the checks resume, and
// a step whose test fails falls through to the next one.
bool ContexteAnalyse::RefuseMembreCoordination(SArbre* tete, SArbre* membre, std::uint16_t t, std::uint16_t c) {
  Coordonnant* h = coord::EnCoordination(tete);
  const int nb = coord::NbMembres(tete);
  // 1.
  if (!SontMembresCompatibles(tete, membre) || EstRepetitionMemeMot(tete, membre)) return true;
  int etape = 6;
  // 2-3.
  if (membre->EstMembreCoordonnable(false, nullptr)) {
    // A coordinable member is let through at once except for the pairs listed here. A member of
    // category 45 after a head of type 68 resumes at step 4 and after type 63 at step 5; the
    // others start at step 6.
    if (c == 45 && t == 510)
      etape = 6;
    else if (c == 45 && t == 68)
      etape = 4;
    else if (c == 45 && t == 63)
      etape = 5;
    else if (t == 45 && (c == 68 || c == 510))
      etape = 6;
    else
      return false;
  } else if (c == 470) {
    // Category 470 is decided here, without the later steps: it passes only as the second member
    // of an «et» whose verbal head opens the sentence, when the member closes it.
    return !(t == 151 && coord::EstGenre(tete, 4) && nb == 1 && membre->TermineLaPhrase(this) &&
             CommenceLaPhrase(tete));
  } else if (coord::RefuseMembreIsole(t)) {
    // 6, then 8: no type of these takes the member.
    return !SontSegmentsIndependants(membre, tete);
  } else {
    etape = t == 68 ? 4 : t == 63 ? 5 : 6;
  }
  // 4.
  if (etape == 4 && tete->AInfoFlexion(1692) && coord::EstGenre(tete, 4) && nb == 1 && c == 45 &&
      !membre->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstCategorie(68); }, nullptr))
    return false;
  // 5.
  if (etape == 5 && MotFixe(membre, MotFixePartie) && coord::EstEtOu(tete)) return false;
  // 6.
  if (SontSegmentsIndependants(membre, tete)) return false;
  // 7. A plural noun group of persons before a proper noun.
  if (t == 45 && c == 68 && coord::EstGenre(tete, 4) && membre->AInfoFlexion(1726) && tete->AInfoFlexionSauf(1645) &&
      tete->AInfoFlexion(1641) && (tete->DonneNombreLex() & 2))
    return !((membre->DonneNombreLex() & 2) || EstEnumerationEnTeteAdmise(this, tete, membre));
  // 8. By H's type.
  bool etape9 = false;
  // Each branch either returns a verdict or sets etape9, which demands in addition that the member
  // be of the «autre» or «consorts» sort. A head of type 45 accepts only members of 510, 68 and
  // 45; any other category is refused.
  if (t == 45) {
    if (c == 510) {
      SArbre* d = membre->DonneDependant(122);
      if (d && MotCateg(d, 63)) return false;
      if (coord::EstPlatEtSonAccompagnement(this, tete, membre)) return false;
      etape9 = true;
    } else if (c == 68) {
      return !EstEnumerationEnTeteAdmise(this, tete, membre);
    } else if (c == 45) {
      etape9 = true;
    } else {
      return true;
    }
  } else if (t == 510) {
    if (Groupe(c, 582) && EstNombreElliptiqueNie(tete, membre)) return false;
    SArbre* g = membre->DonneNoyauGauche();
    // After a determined noun group, a bare noun is considered only if the coordinator is of kind
    // 4 and its left core is the adjective «autre». Everything else is refused here, apart from
    // the denied number accepted just above.
    if (!(c == 45 && coord::EstGenre(tete, 4) && g && MotFixe(g, MotFixeAutreAdj))) return true;
    if (nb > 1) return !(h && h->TesteMembres(EstDetermineMembre));
    SArbre* l = coord::DernierMembre(tete);
    SArbre* d = l ? l->DonneDependantGauche(122) : nullptr;
    if (!d) return false;
    // With a plural determiner, sharing a gender with the member refuses it. With no shared
    // gender, determiner 1, member 2 and head 1 is refused too, while determiner 2 and member 1
    // passes.
    if (d->DonneNombreLex() == 2) {
      if (coord::GenresCommuns(d, membre)) return true;
      return (d->DonneGenreLex() & 1) && (membre->DonneGenreLex() & 2) && (tete->DonneGenreLex() & 1);
    }
    // For any other number, the member is refused when the determiner could govern it in both
    // number and gender. A difference in one of them is enough to accept it.
    return coord::NombresCommuns(d, membre) && coord::GenresCommuns(d, membre);
  } else if (t == 68) {
    if (c != 510 && c != 45) return true;
    etape9 = true;
  } else {
    return true;
  }
  if (!etape9) return false;
  // 9.
  if (!membre->EstAutreOuConsorts()) return true;
  if (!coord::EstGenre(tete, 4) && !MotFixe(membre, MotFixeAutreN)) return true;
  const bool nomme = MotFixe(membre, MotFixeCompagnie) || MotFixe(membre, MotFixeCie);
  const bool cas6 = nomme && membre->mot->DonneEtatCasse() == 6;
  // With a single member so far, the verdict depends on its complement, 150 or else 92. If there
  // is none, or if it is no coordination, the member is accepted with a weight change. If it is a
  // coordination, case state 6 refuses and the other case states of the two company words only
  // halve the weight.
  if (nb == 1) {
    SArbre* e = tete->DonneDependantDroite(150);
    if (!e) e = tete->DonneDependantDroite(92);
    if (!e || !e->EstCoordination()) {
      MultipliePoids(89);
      return false;
    }
    if (cas6) return true;
    if (nomme) DivisePoidsParDeux();
    return false;
  }
  // Once there are several members, case state 6 no longer refuses; it halves the weight, and the
  // member is accepted in every case.
  if (cas6)
    DivisePoidsParDeux();
  else if (nomme)
    MultipliePoids(115);
  return false;
}

// ---- The evaluation ----------------------------------------------------------------------------------------

namespace {

// The default rule: the answer is whether the categories are the same,
// unless the member is verbal.
bool RegleParDefaut(ContexteAnalyse* c, SArbre* h, SArbre* m, std::uint16_t t, bool meme) {
  // For these five head types a verbal member is still judged by category equality. With other
  // heads, EvalueMembresVerbaux decides for a verb and may accept it although the categories
  // differ.
  if (!m->EstVerbe() || t == 468 || t == 375 || t == 419 || t == 423 || t == 337) return meme;
  return c->EvalueMembresVerbaux(h, m);
}

}  // namespace

// Flattened: the member checks of this file make one frame.
[[gnu::flatten]] bool ContexteAnalyse::EvalueCoordination(SArbre* tete, SArbre* membre, bool& suite) {
  // True admits the member, and MetsResultat records the category of the whole when it must
  // change. In the code below suite is only set to false or handed to EstMiseEnReliefParallele, so
  // the caller has to give it its starting value. Weight and trait changes made before a false
  // answer are not undone here.
  const std::uint16_t t = tete->type;
  const std::uint16_t c = membre->DonneCategorie();
  // c is the category of the member as a group, w that of its head word, or 0 without a word. The
  // stage on the word uses w and the dispatches use c, so one member can be handled under two
  // different numbers.
  const std::uint16_t w = membre->mot ? membre->mot->DonneCategorie() : 0;
  const bool meme = t == c;
  SArbre* q = coord::Coordinateur(tete);
  const int nb = coord::NbMembres(tete);
  const bool etOu = coord::EstEtOu(tete);
  // Second output of the checks for adjectives and for group 621. For group 621 the answer needs
  // both the returned value and this mark.
  bool marque = false;

  // 1-3.
  if (RefuseMembreCoordination(tete, membre, t, c)) return false;
  if (MotCateg(membre, 123) || MotCateg(tete, 123)) suite = false;
  if (membre->ATraitSyntaxique(7) && !tete->ATraitSyntaxique(7) && !membre->EstVerbe()) EnleveTrait(7);
  // 4.
  if ((coord::EstGenre(tete, 512 | 1) || tete->EstCoordinationMarquee()) && tete->ATraitSyntaxique(6) &&
      !tete->ATraitSyntaxique(8) && membre->TermineLaPhrase(this) && EstPropositionAvecInfinitif(membre))
    return false;
  // 5.
  if (c == 426 || c == 482) return meme;
  // These types are settled by category equality before the word-specific rules and the weights
  // below. A type added to this list therefore skips all of them.
  switch (t) {
    case 386: case 394: case 395: case 402: case 409: case 410: case 437: case 438: case 90: case 267: case 350:
    case 482:
      return meme;
    default:
      break;
  }
  if (t == 371 || c == 371 || t == 318 || c == 318) return meme;
  // 6.
  if (q && MotFixe(q, MotFixePlusConj) && MotFixe(tete, MotFixeTaux) && MotFixe(membre, MotFixePourCent)) {
    suite = false;
    return true;
  }
  if (etOu) {
    // 7.1
    SArbre* r115 = membre->DonneDependantDroite(115);
    // «personne d'autre» and its like: «autre» must hang on the member by relation 115. Trait 7 is
    // dropped, but nothing is decided yet and the evaluation goes on.
    if (((MotFixe(membre, MotFixePersonnePronIndef) || MotCateg(membre, 131)) && r115 &&
         MotFixe(r115, MotFixeAutreAdj)) ||
        (MotFixe(membre, MotFixeAutreN) && membre->EstDependantGauche122EtTrait1418()))
      EnleveTrait(7);
    // 7.2 An «ou» verb member whose clitic object reads as a noun of the noun after L.
    if (coord::EstGenre(tete, 8) && q && q->mot && q->mot->EstOrigine3(true) && Groupe(c, 621) &&
        !membre->EstFormeComposee() && !membre->TermineLaPhrase(this) && membre->EstVerbe()) {
      // In «ou la porte», «porte» read as a verb has «la» as its clitic object (81). That object
      // is of gender 2 and the same tokens have a feminine noun reading, so the verb is refused,
      // provided the subject link has bit 0x100 and the last member holds a noun of trait 1349.
      SArbre* l = coord::DernierMembre(tete);
      SArbre* o = membre->DonneDependantGauche(81);
      std::uint32_t ls = 0;
      SArbre* s = LienDe(membre, 295, kLienAGauche, &ls);
      if (l && o && o->DonneCategorie() == 148 && s && (ls & 0x100) &&
          l->ChercheDansDependantsDroite([](SArbre* n) { return MotCateg(n, 45) && n->ATrait(1349); }, false)) {
        const std::uint8_t g = o->DonneGenreLex();
        if (((g & 1) && membre->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstNomMasculin(m); }, nullptr)) ||
            ((g & 2) && membre->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstNomFeminin(m); }, nullptr)))
          return false;
      }
    }
  } else if (tete->EstCoordinationMarquee() && nb == 1 &&
             (tete->DonneDependantDroite(275) || tete->DonneDependantDroite(11)) && tete->ATraitSyntaxique(8)) {
    // 8.
    return tete->EstMiseEnReliefParallele(membre, &suite);
  }
  // Ours: an interrogative pronoun or adverb group and a noun group of an interrogative
  // determiner ask two questions of the verb, each with its own preposition: «avec qui et à
  // quelle heure», «quand et à quelle gare», «à quelle heure et où».
  if (etOu && nb == 1 && SontQuestionsDeDeuxSortes(tete, t, membre, c)) return true;
  // 9.
  if (tete->EstGroupe603Ou436Trait11(t))
    return membre->EstGroupe603Ou436Trait11(c) && tete->EstCoordinationSimpleMemeIntroducteur(membre);
  // Reached only when the head is not such a group, because the test before returns either way. A
  // member that fails here is not refused; it goes on to the later steps.
  if (membre->EstGroupe603Ou436Trait11(c) && tete->EstCoordinationSimpleMemeIntroducteur(membre) &&
      tete->ATraitSyntaxique(12) && membre->DonneDependantGauche(62))
    return true;
  // 10.
  PondereNomPrecedeDeNon(tete, membre);
  // 11. A feminine plural M and a masculine H before a compound verb of M agreeing in the masculine.
  if (tete->AGenre() && membre->AGenre() && membre->DonneGenreLex() == 2 && membre->DonneNombreLex() == 2 &&
      tete->DonneGenreLex() == 1) {
    // The compound verb is sought under relation 271 of the member and must be of gender 1 and
    // number 2. With «être» or trait 1 it has to be of category 454; with «avoir» it has to be of
    // category 488 and have its object on the left.
    SArbre* d = membre->DonneDependantDroite(271);
    SArbre* a =
        d && MotCateg(d, 205) && d->DonneGenreLex() == 1 && d->DonneNombreLex() == 2 ? d->DonneAuxiliaire() : nullptr;
    if (a && (((MotFixe(a, MotFixeEtreV) || d->ATraitSyntaxique(1)) && d->DonneCategorie() == 454) ||
              (MotFixe(a, MotFixeAvoir) && d->DonneCategorie() == 488 && d->DonneDependantGauche(81)))) {
      // The test pairs the member's gender, 2, with the verb's number. The outcome changes only
      // the weight: neither branch accepts or refuses the member.
      if (d->EstGenreNombreCompatible(membre->DonneGenreLex(), d->DonneNombreLex(), nullptr))
        MultipliePoids(108);
      else
        DivisePoidsParDeux();
    }
  }
  // 12.
  if (SontSegmentsIndependants(membre, tete)) return true;
  // 13. Without a link of these relations in the segment, both searches find nothing.
  if ((!analyseur || analyseur->ARelationDirection()) &&
      (tete->ChercheDependantRecursif(210) || membre->ChercheDependantRecursif(211))) {
    // Relations 210 and 211 must form a pair, 210 in the first member and 211 in the new member or
    // else in the last one. If 210 is introduced by «par», 211 must be as well; if it is «ici»,
    // the other must be «là». Trait 116 is removed only once the pair is complete.
    SArbre* f = Recherche(coord::PremierMembre(tete), 210);
    if (f) {
      SArbre* g = Recherche(membre, 211);
      if (!g) g = Recherche(coord::DernierMembre(tete), 211);
      if (!g) return false;
      if (f->IntroducteurEstMot(MotFixeParPrep) && !g->IntroducteurEstMot(MotFixeParPrep)) return false;
      if (MotFixe(f, MotFixeIci) && !MotFixe(g, MotFixeLaAdv)) return false;
    } else if (!Recherche(coord::DernierMembre(tete), 211) || !Recherche(coord::PremierMembre(tete), 210)) {
      return false;
    }
    EnleveTrait(116);
  }
  // 14.
  if (nb == 1) {
    // The two flags are filled in by the lookup. A link that is fixed or has the second mark is
    // left out, so the agreement of the adjective weighs only on the other links.
    bool fige = false, marque20 = false;
    SArbre* e = membre->DonneDependantDroiteEtIndicateurs(150, &fige, &marque20);
    if (e && !fige && !marque20 && e->ATraitSyntaxique(21)) {
      if (!coord::GenresCommuns(e, membre))
        DivisePoidsParDeux();
      else if (MotCateg(membre, 45) && MotCateg(tete, 45))
        MultipliePoids(108);
    }
  }

  // Stage on the member's word category (15-19).
  if (w == 51 || w == 45) {
    if (q && t == w && q->DonneDependantDroite(30) && !membre->DonneDependantGauche(122)) PropageTrait(this, 80, tete);
    // A member of the «autre» or «consorts» sort takes the type of the head instead of imposing
    // its own category. Heads of type 510 are left out here because the dispatch on the member's
    // category has its own rule for them.
    if (membre->EstAutreOuConsorts() && t != 510) {
      if (etOu && (t == 45 || t == 68 || t == 369 || t == 404 || t == 725)) {
        MetsResultat(this, t);
        return true;
      }
      return false;
    }
    if (MotFixe(membre, MotFixeAutreAdj) && membre->EstSansDependantPropre(true)) {
      if (!etOu) return false;
      MetsResultat(this, t);
      return true;
    }
  } else if (w == 71) {
    // «un et un seul»: «seul» hangs on the second «un» (98) and comes after it. With a bare «un»
    // as head, the two are not coordinated as numerals.
    SArbre* seul = membre->DonneDependantDroite(98);
    if (coord::EstGenre(tete, 4) && MotFixe(tete, MotFixeUnNumCard) && MotFixe(membre, MotFixeUnNumCard) && seul &&
        MotFixe(seul, MotFixeSeulAdj) && coord::DebutMot(seul) >= coord::FinMot(membre) &&
        tete->EstSansDependantPropre(false))
      return false;
    if (etOu && MotCateg(tete, 69)) return true;
  } else if (w == 1) {
    // Both outcomes return, so a member whose word is of category 1 never reaches the dispatches
    // below.
    if (EvalueMembresInterjections(tete, membre)) return true;
    return t == 1;
  } else if (w == 151 || w == 205) {
    // verbe stays true only when both sides pass the verb filters or are compound forms. The comma
    // rule comes before the head is examined, so it also applies to heads that are not verbs.
    bool verbe = true;
    if (w == 151 && !(membre->mot && membre->mot->EstCategorie151Ou206Filtre())) verbe = false;
    // 17. A comma list takes a verb with its own subject only as a repetition of the same verb.
    if (verbe && w == 151 && coord::EstGenre(tete, 1) &&
        (membre->ATraitSyntaxique(98) || EvalueVerbeEnFinDePhrase(membre) || EvalueEnonceOuIncise(membre)) &&
        !(tete->mot && membre->DonneNoMotTete() == tete->DonneNoMotTete()))
      return false;
    if (w == 205 && !membre->EstFormeComposee()) verbe = false;
    if (verbe && !(tete->mot && (tete->mot->EstCategorie151Ou206Filtre() ||
                                 (tete->mot->EstCategorie(205) && tete->EstFormeComposee()))))
      verbe = false;
    // Departure: «ou» after an imperative without a subject joins no clause
    // whose subject follows its verb («Dis-moi ou se trouve la gare.» reads
    // «où»; «Viens ou je pars.» stays).
    if (verbe && w == 151 && coord::EstGenre(tete, 8) && (tete->DonneTraitsVerbaux() & 8)) {
      // A subject that starts after the member's word is an inverted one. In «ou se trouve la
      // gare», «la gare» begins after «trouve» and the member is refused; in «ou je pars», «je»
      // begins before «pars» and it stays. The last member must have no subject of its own.
      SArbre* l = coord::DernierMembre(tete);
      std::uint32_t ls = 0, ll = 0;
      SArbre* s = SujetEtLien(membre, &ls);
      if (l && !SujetEtLien(l, &ll) && s && s->DonneDebut() > coord::DebutMot(membre)) return false;
    }
    if (verbe && coord::EstGenre(tete, 8) && !(tete->DonneTraitsVerbaux() & 8) && !(membre->DonneTraitsVerbaux() & 8)) {
      // Neither side has bit 8 here. Either both verbs have a subject or neither does; one with
      // and one without is refused. The order of subject and verb is compared only when both
      // subjects exist.
      std::uint32_t ls = 0, ll = 0;
      SArbre* s = SujetEtLien(membre, &ls);
      SArbre* l = coord::DernierMembre(tete);
      SArbre* sl = l ? SujetEtLien(l, &ll) : nullptr;
      if ((s != nullptr) != (sl != nullptr)) return false;
      if (s && sl) {
        // For a compound form the auxiliary gives the order: in «est-il venu», «est» starts before
        // «il», so the clause is inverted. For a simple form the subject is compared with the
        // verb's own word. The last member is measured in the same way below.
        SArbre* a = membre->DonneDependantGauche(52);
        const bool sInverse =
            w == 205 ? (a && a->DonneDebut() <= s->DonneDebut()) : s->DonneDebut() > coord::DebutMot(membre);
        SArbre* al = l->DonneDependantGauche(52);
        const bool lInverse =
            MotCateg(l, 205) ? (al && al->DonneDebut() <= sl->DonneDebut()) : sl->DonneDebut() > coord::DebutMot(l);
        if (sInverse != lInverse && q &&
            !((MotCateg(s, 122) || MotFixe(s, MotFixeCela)) && !membre->EstCoordination() &&
              MotFixe(membre, MotFixeEtreV))) {
          // A difference in order is not enough to refuse. It also takes one of the conditions on
          // the coordinator's origin or on traits 12 and 14, and trait 11 on either side still
          // saves the coordination.
          const bool h12 = tete->ATraitSyntaxique(12), m12 = membre->ATraitSyntaxique(12);
          if ((q->mot && q->mot->EstOrigineEntre1Et5(true)) || (h12 && !membre->ATraitSyntaxique(14)) ||
              (m12 && !tete->ATraitSyntaxique(14)) || (!h12 && !m12)) {
            if (!membre->ATraitSyntaxique(11) && !tete->ATraitSyntaxique(11)) return false;
          }
        }
      }
    } else if (verbe && coord::EstGenre(tete, 1) &&
               (((tete->DonneTraitsVerbaux() & 8) != 0) != ((membre->DonneTraitsVerbaux() & 8) != 0)) &&
               !membre->TermineLaPhrase(this)) {
      // In a comma list where just one side has bit 8, the weight is halved and the evaluation
      // continues. A member that ends the sentence is spared.
      DivisePoidsParDeux();
    }
  }

  // A free relative and an indirect question after it complete the same verb («Il explique ce
  // qu'il fait et à quoi il sert»); so do a noun group and an interrogative infinitive («Il explique
  // le problème et comment le résoudre»: ours, a finite question after a noun group being rather a
  // clause of its own).
  if (SArbre* premier = coord::PremierMembre(tete);
      etOu && nb == 1 && premier && EstPropositionInterrogative(membre) &&
      (EstRelativeLibre(premier) || (premier->DonneCategorie() == 510 && membre->DonneTraitsVerbaux() == 16))) {
    MetsResultat(this, t);
    return true;
  }

  // Dispatch on H's type (20).
  bool versC = true;
  // In this dispatch a return is the final answer, while a break hands the pair to the dispatch on
  // the member's category below. When adding a case, choose between them on purpose: a break lets
  // the second set of rules decide.
  switch (t) {
    case 1:
      if (EvalueMembresInterjections(tete, membre)) return true;
      // Heuristic of ours: a formula of wishes takes after «et» the imperative that closes the sentence
      // («Bonne nuit et fais de beaux rêves», «Bon courage et tiens bon»).
      if (etOu && nb == 1 && tete->ATrait(2539) && membre->EstVerbe() && (membre->DonneTraitsVerbaux() & 8) &&
          membre->TermineLaPhrase(this)) {
        MetsResultat(this, 1);
        return true;
      }
      return c == 1;
    case 21:
      // With «peu» first the whole takes category 35. The reverse order, «pas ou peu», is handled
      // under the member's category and gives 21.
      if (!(coord::EstGenre(tete, 8) && c == 21 && MotFixe(tete, MotFixePeuAdv) && membre->ATrait(1042))) return false;
      MetsResultat(this, 35);
      return true;
    case 35:
      if (c == 510) return EvalueMembreComplement(tete, membre);
      if ((c == 51 || c == 208) && tete->ATrait(420) && tete->ATrait(2131) && etOu) {
        MetsResultat(this, c);
        return true;
      }
      break;
    case 45:
      return EvalueMembresNoms(tete, membre, c);
    case 51:
    case 208:
    case 323:
      if (Groupe(c, 621)) break;
      // Acceptance by EvalueMembresAdjectivaux is not final here: the mark is set and the member's
      // category still has its say. Otherwise EvalueMembreAdjectival decides and returns.
      if (Groupe(c, 631) && EvalueMembresAdjectivaux(tete, membre)) {
        marque = true;
        break;
      }
      return EvalueMembreAdjectival(tete, membre, c, &marque);
    case 63:
      return EvalueMembresIndefinis63(tete, membre, c, t);
    case 53: {
      SArbre* vers = nullptr;
      if (coord::EstGenre(tete, 8) && MotFixe(tete, MotFixeLeDet) && tete->DonneNombreLex() == 1 &&
          tete->DonneGenreLex() == 1 && tete->EstSansDependantPropre(false) && c == 53 &&
          membre->DonneDependantExclusif(244, &vers, false) && vers && MotFixe(vers, MotFixeVersPrep))
        return true;
      break;
    }
    case 69:
    case 229:
      if (!coord::EstGenre(tete, 4 | 8 | 1)) return false;
      if (meme) return true;
      if (c == 51) {
        if (!membre->ATrait(4207)) return false;
        MetsResultat(this, 229);
        return true;
      }
      if (c == 53) {
        // Without a numeral under relation 202, v stays 0 and n is null, so the pair is refused. A
        // value of 1 or -1 passes only for a singular second member with the word sought by
        // EstMotEntre before the head, and the result is then 53.
        SArbre* n = membre->DonneDependantGauche(202);
        const std::int64_t v = n ? DonneValeurNumerale(n) : 0;
        if (nb == 1 && membre->DonneNombreLex() == 1 && MotCateg(membre, 76) && n && (v == 1 || v == -1) &&
            membre->DonneDependant(170) && tete->TrouveMotPrecedent(EstMotEntre)) {
          MetsResultat(this, 53);
          return true;
        }
        return false;
      }
      if (c == 69 || c == 229) {
        // Equal categories have already returned above with no change of result, so this serves
        // the mixed pair of 69 and 229, which becomes 229.
        MetsResultat(this, 229);
        return true;
      }
      return false;
    case 108:
    case 146:
    case 148:
    case 149:
    case 150:
      if (!Groupe(c, 632)) return false;
      // The two factors add up in effect: a member under a coordinator that is neither «et» nor
      // «ou», and that does not end the sentence, gets 96 and then 51. The pair is accepted in any
      // case once the member is in group 632.
      if (!etOu) MultipliePoids(96);
      MultipliePoids(membre->TermineLaPhrase(this) ? 96 : 51);
      return true;
    case 121:
      return tete->EstCoordinationEtOuOuSi(meme);
    case 131:
      if (!coord::EstGenre(tete, 16 | 4) || !tete->DependantsTousParmiCodes(false, {3})) return false;
      return MotFixe(membre, MotFixePersonnePronIndef);
    case 133:
      if (!EvalueMembresIndefinis133(tete, membre)) return false;
      MetsResultat(this, 133);
      return true;
    case 235:
    case 337:
      if (((t == 235 && (c == 337 || c == 375)) || ((t == 337) && c == 235)) && nb == 1 &&
          ((CommenceLaPhrase(tete) && membre->TrouveMotSuivant(EstCategVirgule)) || membre->TermineLaPhrase(this)))
        return true;
      break;
    case 375:
      if (c == 151) {
        const auto accepte = [&]() {
          MultipliePoids(108);
          MetsResultat(this, 375);
          return true;
        };
        if (membre->EstInfinitifNonIntroduit() || ArbreEstConditionEtCoocDrapeauEtCondition(membre)) {
          // An infinitive that is not introduced, or a form passing the condition test, needs one
          // of three things: verbal traits of exactly 16, a conjugated verb that is not ambiguous,
          // or no right dependant 295. Failing all three, it is refused.
          SArbre* v = DonneNoeudVerbeConjugue(membre);
          if (membre->DonneTraitsVerbaux() == 16 || (v && !v->EstFormeVerbaleAmbigue()) ||
              !membre->DonneDependantDroite(295))
            return accepte();
          return false;
        }
        if (ArbreEstProprositionInfinitiveCoordonnee(membre)) return accepte();
        return false;
      }
      if (c == 435) {
        // The pair goes on to the second dispatch in a kind 1 list, when the member has no
        // introducer, or when the same simple preposition already stands before the head.
        // Otherwise the result is 383.
        SArbre* intro = membre->DonneIntroducteur();
        if (coord::EstGenre(tete, 1) || !intro || tete->TrouveMotPrecedentAvec(EstPrepositionSimpleMemeMot, intro))
          break;
        MetsResultat(this, 383);
        return true;
      }
      break;
    case 403:
      if (tete->ATrait(3866) && c == 404 && membre->ATrait(1114)) return true;
      break;
    case 404: {
      // x is the adjective of the head. The member must agree with neither the head nor x, and
      // agreement means gender and number together: a shared gender with different numbers still
      // counts as no agreement. One failed condition sends the pair to the second dispatch.
      SArbre* x = nullptr;
      if (Groupe(c, 631) && membre->mot && tete->mot && !membre->mot->EstOrigineEntre1Et9(false) &&
          ArbreSansVoisinCompatible(membre) && membre->DonneNoMotTete() != tete->DonneNoMotTete() && etOu &&
          tete->DonneDependantDroiteExclusif(150, &x, false) && x && tete->FinitAvecSonMotOuFigeOuMarque() &&
          x->EstSansDependantPropre(false) && !tete->EstCombinaisonConnue(150, membre) &&
          !(coord::GenresCommuns(tete, membre) && coord::NombresCommuns(tete, membre)) &&
          !(coord::GenresCommuns(x, membre) && coord::NombresCommuns(x, membre))) {
        MultipliePoids(115);
        MetsResultat(this, 354);
        return true;
      }
      break;
    }
    case 272:
      if (c == 151 && membre->TermineLaPhrase(this)) {
        MetsResultat(this, 470);
        return true;
      }
      return false;
    case 290:
      return EvalueMembres290(tete, t, membre, c);
    case 298:
      return c == 298 || c == 224 || (c == 390 && tete->DonneDependantGauche(244));
    case 369:
      return EvalueMembres369(tete, t, membre);
    case 435:
      if (Groupe(c, 584) || c == 419 || c == 423) break;
      return EvalueMembres435(tete, membre, c, meme);
    case 510:
      // The tests down to the fallthrough are for type 510 alone; the other types of the list
      // enter after them and share only the rules that follow.
      if (SArbre* d = tete->DonneDependantGauche(122);
          d && d->mot && d->MotDrapeauMorpho0() && d->EstSansDependantPropre(false))
        return false;
      if (c == 35) return EvalueMembreComplement(tete, membre);
      if (c == 1) return EvalueMembresInterjections(tete, membre);
      [[fallthrough]];
    case 68:
    case 71:
    case 86:
    case 90:
    case 94:
    case 119:
    case 120:
    case 124:
    case 129:
    case 285:
    case 333:
    case 455:
    case 466:
    case 493:
    case 638:
    case 724:
    case 725:
      // Under kind 64 with different categories only 510 followed by 333 can go on, and a
      // determiner of trait 1064 stops even that pair. Equal categories are not concerned.
      if (coord::EstGenre(tete, 64) && !meme) {
        if (!(t == 510 && c == 333)) return false;
        if (SArbre* d = tete->DonneDependantGauche(122); d && d->ATrait(1064)) return false;
        break;
      }
      if (t == 466 && c != 466 && c != 71) return false;
      // Here the two members are taken as a verbal whole: the result is 151, at half weight, if
      // the head opens the sentence and the member closes it.
      if (t == 455 && (c == 454 || c == 455) && CommenceLaPhrase(tete) && membre->TermineLaPhrase(this)) {
        DivisePoidsParDeux();
        MetsResultat(this, 151);
        return true;
      }
      break;
    default:
      if (Groupe(t, 621)) return EvalueMembresGroupe621(tete, t, membre, c, &marque) && marque;
      break;
  }
  (void)versC;

  // Dispatch on M's category (21).
  switch (c) {
    case 1:
      if (EvalueMembresInterjections(tete, membre)) return true;
      return t == 1;
    case 21:
      if (!coord::EstGenre(tete, 8)) return false;
      if (MotFixe(membre, MotFixePeuAdv) && MotFixe(tete, MotFixePasAdvNeg)) {
        MultipliePoids(76);
        MetsResultat(this, 21);
        return true;
      }
      if (t == 35 && !MotFixe(membre, MotFixePasAdvNeg)) {
        MetsResultat(this, 35);
        return true;
      }
      return false;
    case 35:
    case 233:
    case 279:
    case 327:
    case 337:
    case 349:
    case 375:
    case 387:
    case 435:
    case 436:
    case 437:
    case 438:
    case 439:
    case 440:
    case 697:
      if (EvalueMembresComplements(tete, membre)) return true;
      if (tete->EstVerbe()) {
        // Head and member are swapped, and the head's type is passed as the category, so the rule
        // written for a head of 435 also serves a member of 435 after a verb.
        if (c == 435 && EvalueMembres435(membre, tete, t, meme)) return true;
        if (c == 375 && AccepteMembre375(tete, meme)) return true;
      }
      if (!(tete->EstMotCePronDem1392EtDependantDroite271() && c == 375)) return false;
      return AccepteMembre375(tete, meme);
    case 36:
      if (meme) return true;
      if (!MotFixe(membre, MotFixeMieuxAdvCompar) && !MotFixe(membre, MotFixeAutrement)) return false;
      // The result and the removal of trait 17 come before the check, so they remain in place even
      // if EvalueMembreComplement refuses the member.
      MetsResultat(this, 383);
      EnleveTrait(17);
      return EvalueMembreComplement(tete, membre);
    case 45:
      if (coord::MemeSens(tete, membre)) {
        // Trait 9 is handed on for a member with the same sense as the head before the type of the
        // head is looked at, hence also when the member is refused below.
        TraitsLexicaux t9;
        t9.Mets(MasqueTrait(9), true);
        membre->MotATraits(t9, true);
      }
      if (t == 510) {
        // Two separate tests on «autre»: as the left core of the member it only clears suite,
        // while acceptance needs it as the left dependant of relation 151.
        SArbre* g = membre->DonneNoyauGauche();
        if (coord::EstGenre(tete, 4) && g && MotFixe(g, MotFixeAutreAdj)) suite = false;
        SArbre* a = membre->DonneDependantGauche(151);
        if (!a || !MotFixe(a, MotFixeAutreAdj)) return false;
        MetsResultat(this, 510);
        return true;
      }
      if (t == 68) {
        // After a proper noun, «et fils», «et Cie» and the other words listed keep the full
        // weight. Any other common noun is accepted too, at half weight, and the whole stays of
        // category 68.
        const bool parente =
            coord::EstGenre(tete, 4) &&
            (MotFixe(membre, MotFixeAssocie) || MotFixe(membre, MotFixeCie) || MotFixe(membre, MotFixeCompagnie) ||
             MotFixe(membre, MotFixeFils) || MotFixe(membre, MotFixeFille) || MotFixe(membre, MotFixeFrere) ||
             MotFixe(membre, MotFixeSoeur));
        if (!parente) DivisePoidsParDeux();
        MetsResultat(this, 68);
        return true;
      }
      return false;
    case 51:
    case 208:
    case 323:
      if (EvalueMembresAdjectivaux(tete, membre)) return true;
      // The arguments are reversed: the member takes the place of the adjectival head and the
      // head's type that of the member's category, so one function covers both orders.
      return EvalueMembreAdjectival(membre, tete, t, &marque);
    case 53:
      return EvalueMembresDeterminants(tete, membre);
    case 63:
      return EvalueMembresIndefinis63(tete, membre, c, t);
    case 73:
    case 74:
    case 75:
      if (!meme) MetsResultat(this, 75);
      return Groupe(t, 637);
    case 109:
    case 112:
      return EvalueMembresPronomsPersonnels(tete, membre, meme);
    case 121:
      if (MotFixe(membre, MotFixeCelui)) return tete->EstCoordinationEtOuOuSi(meme);
      return RegleParDefaut(this, tete, membre, t, meme);
    case 133:
      // A head of type 133 has already returned in the first dispatch, so this refuses a member of
      // 133 after any other type.
      return false;
    case 298:
      return t == 298 || t == 224;
    case 301:
      return t == 45 && coord::EstGenre(tete, 1) && CommenceLaPhrase(tete) && membre->TermineLaPhrase(this);
    case 369:
      return EvalueMembres369(tete, t, membre);
    case 389:
      if (meme) return true;
      if (!EvalueMembreComplement(tete, membre)) return false;
      if (!membre->AInfoFlexionSauf(1511)) return false;
      MultipliePoids(89);
      return true;
    case 390:
    case 394:
    case 395:
    case 396:
    case 397:
      return EvalueMembres390(tete, t, membre, meme);
    case 404:
      if (meme) return true;
      return EvalueMembreComplement(tete, membre) && membre->EstLocutionNominaleFigee();
    case 406:
    case 409:
    case 410:
    case 411:
    case 412:
      return EvalueMembres406(tete, t, membre, meme);
    case 419:
      return meme;
    case 423:
      if (meme) return true;
      if (t == 404 && etOu && nb <= 1) {
        MetsResultat(this, 692);
        return true;
      }
      return false;
    case 468:
      return EvalueMembres468(tete, t, membre, meme);
    case 470:
      // When such a member is not coordinable by itself, RefuseMembreCoordination has already held
      // it to its conditions, so there is nothing left to test here.
      return true;
    default:
      break;
  }
  if (Groupe(c, 621)) return EvalueMembresGroupe621(tete, t, membre, c, &marque) && marque;
  // The noun-phrase group (in ascending order: searched by halves).
  static constexpr std::uint16_t kNominaux[] = {68,  69,  71,  84,  86,  87,  89,  90,  91,  92,  93,  94,  119, 120,
                                                124, 129, 218, 219, 285, 333, 455, 466, 493, 510, 724, 725, 727};
  // The search by halves would miss entries in an unsorted table, and their members would silently
  // fall to the default rule. A new category must go in its numeric place, or this check stops the
  // build.
  static_assert(std::is_sorted(std::begin(kNominaux), std::end(kNominaux)));
  if (!std::binary_search(std::begin(kNominaux), std::end(kNominaux), c))
    return RegleParDefaut(this, tete, membre, t, meme);
  if (meme) return EvalueMembresNominaux(tete, membre);
  // a and b tell whether the member and the head are numerals. Two numerals give 71, a numeral
  // member 510 and a numeral head 466; with no numeral the result is 510, except that a head of
  // 129 keeps 129 if EstPronomIndefiniCoordonnable accepts the member.
  const bool a = Groupe(c, 582);
  const bool b = Groupe(t, 582);
  if (a && b) {
    MetsResultat(this, 71);
  } else if (a) {
    // A number after a noun group is admitted in two cases: its right dependant 117 is of group
    // 635, or it is the denied number of «12 cartons, et non 15». EstNombreElliptiqueNie is asked
    // here again because letting it through the pre-check did not yet accept it.
    if (!(t == 510 && membre->DonneDependantDroite(117) && CategGroupe(membre->DonneDependantDroite(117), 635)) &&
        !(t == 510 && EstNombreElliptiqueNie(tete, membre)))
      return false;
    MetsResultat(this, 510);
  } else if (b) {
    // A numeral head takes only a member of 466, and both sides may have dependants of relations
    // 202 and 16 only. Any other dependant refuses the pair.
    if (c != 466 || !membre->DependantsTousParmiCodes(false, {202, 16}) ||
        !tete->DependantsTousParmiCodes(true, {202, 16}))
      return false;
    MetsResultat(this, 466);
  } else if (t == 129) {
    MetsResultat(this, tete->EstPronomIndefiniCoordonnable(membre) ? 129 : 510);
  } else {
    MetsResultat(this, 510);
  }
  // The result category is already set when this check runs, so a refusal leaves it changed; it
  // means something only when the answer is true.
  return EvalueMembresNominaux(tete, membre);
}
