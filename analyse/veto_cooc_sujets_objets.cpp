// Shared checks of the veto tests on subjects, direct objects, attributes
// and complements of a verbal head, with the node and reading predicates
// they share.
#include "analyse/controles.h"
#include "analyse/coocs_partages.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/controles_relatives.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/scoocs.h"
#include "analyse/veto_cooc.h"
#include "analyse/veto_cooc_outils.h"
#include "constantes/groupes_categories.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_prepositions.h"
#include "mots/predicats_reglages_espaces.h"
#include "reglages/services_reglages.h"

using veto::EstTeteExclue;
using veto::MotDeCategorie;

namespace {

// The word of a ends where the word of b starts.
bool MotJusteAvant(SArbre* a, SArbre* b) {
  // Adjacency means that the end position of one word equals the start position of the next: a
  // word ending at 12 and another starting at 12 pass, while a start at 13 fails. A null node or a
  // node without a word gives false, so neither has to be checked first.
  return a && b && a->mot && b->mot && a->mot->DonneFin() == b->mot->DonneDebut();
}

}  // namespace

// ---- Direct objects and subjects --------------------------------------------------------------

bool ContexteAnalyse::ExclutObjetDirectCooc(SArbre* h, SArbre* d) {
  // True refuses d as the direct object of h. The whole test depends on a right dependant of h
  // under 51; without one the answer is false and the weight stays as it was. A false answer can
  // still come with a changed weight, so the call is more than a question.
  bool fige = false, marque = false;
  SArbre* a = h->DonneDependantDroiteEtIndicateurs(51, &fige, &marque);
  if (!a) return false;
  // This exception has to stay ahead of the refusals below: when h, a and d follow one another
  // without a gap and a has its own recorded cooc, d is accepted at once and no factor is applied.
  if (h->ATrait(4253) && a->DonneCategorie() == 208 && a->mot && TesteLexieVerbale(a->mot) &&
      a->mot->DonneFin() == d->DonneDebut() && h->EstImmediatementAvant(a, false) && a->coocs &&
      a->coocs->ACoocSelon(1, 2616, 0, false, false, true))
    return false;
  // These refusals do not look at the fige flag, which is read only further down: with d in
  // category 455, even a fixed a leads to a refusal.
  if (EstMotDuNoeud(h, 1569) || h->DonneDependantDroite(100) || a->DonneDependantDroite(91) ||
      d->DonneCategorie() == 455)
    return true;
  if (a->DonneCategorie() == 285) {
    SArbre* det = d->DonneDependantGauche(122);
    if (EstMotDuNoeud(det, 511) && det->DonneNombreLex() == 2) return true;
  }
  // Leaving here keeps the weight intact; a fixed a, or one of these two categories, escapes every
  // factor and refusal that follows.
  if (fige || a->DonneCategorie() == 123 || d->DonneCategorie() == 493) return false;
  // A dependant under 179 refuses d only if its word has category 108. Otherwise the weight is
  // changed and the test goes on, so this factor combines with the later ones.
  if (SArbre* x = h->DonneDependant(179)) {
    if (MotDeCategorie(x, 108)) return true;
    MultipliePoids(38);
  }
  // The two branches split on position. If the word of a ends at 20, a d starting at 24 is judged
  // by its category alone, and a d starting at 20 is refused only when a is word 49 and d has no
  // determiner. A node a without a word takes the second branch.
  if (a->mot && d->DonneDebut() != a->mot->DonneFin()) {
    if (EstCategorieDansGroupe(d->DonneCategorie(), 582)) return true;
  } else if (EstMotDuNoeud(a, 49) && !d->EstDetermine()) {
    return true;
  }
  if (a->DonneDependantDroite(89)) DivisePoidsParDeux();
  if (MotDeCategorie(a, 208) && TesteLexieVerbale(a->mot) && MotJusteAvant(a, h)) {
    if (EstMotDuNoeud(h, 1870) || EstMotDuNoeud(h, 1660) || EstMotDuNoeud(h, 1680) || EstMotDuNoeud(h, 1771) ||
        EstMotDuNoeud(h, 1707) || ArbreEstMotFaireVOuRefaire(h) || h->ATrait(3823) || h->DonneCoocsSelon(1, 2525, 0))
      return true;
    MultipliePoids(a->mot->EstOrigineEntre1Et5(true) ? 32 : 96);
    return false;
  }
  // The callback accepts any reading, so the question is simply whether a has another reading over
  // the same extent. The return after the factor skips the last halving.
  if (a->EstSansDependantPropre(false) && a->AAutreLectureMemeEtendue([](Mot*, void*) { return true; }, nullptr)) {
    MultipliePoids(51);
    return false;
  }
  // The last halving spares the forms of a listed here. It adds to the one made for a right
  // dependant under 89, so an a that has such a dependant and matches nothing in this list is
  // halved twice.
  if (!(a->DonneCategorie() == 363 || a->DonneCategorie() == 350 || EstMotDuNoeud(a, 53) ||
        (EstMotDuNoeud(a, 242) && a->mot && d->DonneDebut() == a->mot->DonneFin()) ||
        a->EstCategorieDeLIntroducteur(154)))
    DivisePoidsParDeux();
  return false;
}

// False refuses d as the subject of h. All the refusals come before PenaliseSujetCooc, which sets
// the factors only once d is accepted.
bool ContexteAnalyse::VerifieSujetCooc(SArbre* h, SArbre* d) {
  if (SArbre* o = h->DonneDependantDroite(81);
      o && !o->EstDetermine() && (o->AInfoFlexionSauf(1674) || ArbreEstInfoFlexion1674OuAutreLectureInfoFlexion1674(o)))
    return false;
  if (SArbre* x = h->DonneDependantGauche(70);
      x && x->mot && x->mot->AAutreLectureDeCategorie(154) && ArbreATraitParmi1272(h) && d->AInfoFlexion(1645))
    return false;
  if (SArbre* cpl = h->DonneDependantDroite(83)) {
    // Under either code, a dependant refuses d unless it has a word that passes the category test;
    // a dependant without a word therefore refuses too.
    for (std::uint16_t r : {81, 84})
      if (SArbre* x = cpl->DonneDependant(r); x && !(x->mot && x->mot->EstCategorie108Ou146A150())) return false;
    if (cpl->ADependant62A74()) return false;
  }
  if (h->DonneDependant(281)) return false;
  // This refusal needs a gap: if d starts exactly where the word of h ends, the right nucleus is
  // not examined. The nucleus must also be a node other than h itself.
  if (h->DonneDependantGauche(287) && h->mot && h->mot->DonneFin() != d->DonneDebut()) {
    SArbre* n = h->DonneNoyauDroit();
    if (n && n != h && n->ATrait(2681) && n->ACoocDrapeauPrincipal(2) && !n->ACoocDrapeau(2) && n->coocs &&
        n->coocs->ACoocSelon(1, 2616, 1, false, false, true))
      return false;
  }
  PenaliseSujetCooc(h, d);
  return true;
}

void ContexteAnalyse::PenaliseSujetCooc(SArbre* h, SArbre* d) {
  if (h->EstEtreOuVivrePassif(d, true, false)) return;
  SArbre* o = h->DonneDependantDroite(81);
  // An object whose verbal traits are exactly 16, or whose category is 45, brings no factor here.
  // There is no return, so this factor of 12 can combine with one of those at the end of the
  // function.
  if (o && !(o->EstVerbe() && o->DonneTraitsVerbaux() == 16) && o->DonneCategorie() != 45 &&
      !EstMotDuNoeud(h->DonneDependantGauche(152), 223))
    MultipliePoids(12);
  if (h->ATrait(2637) || (h->DonneDependant(100) && h->DonneDependant(100)->ATrait(2637))) return;
  if (!h->DebuteAvecSonMot(false) && !h->DependantsGaucheTousParmiCodes(false, {52, 53, 203})) return;
  // The position in the sentence is used twice: a head that opens the sentence skips the search
  // for a preceding relative or subordinating word, and later gets a different factor.
  const bool debut = CommenceLaPhrase(h);
  if (!debut && h->TrouveMotPrecedent(EstCategorieRelativeOuSubordonnant)) return;
  if (ArbreATraitParmi1272(h) &&
      (ArbreEstMotPrecedentCategVirgule(h) || h->TrouveMotPrecedent(EstCommeOuGuillemetOuPonctuationOuvrante)))
    return;
  // Bit 8 of the raw traits, or the three bits of the second line together, lets the head go on to
  // the last factors. Raw traits of 24 contain bit 8 and pass; raw traits of 16 do not, and
  // without the three bits they stop here with 102.
  if (!(h->DonneTraitsVerbauxBruts() & 8) &&
      !((h->DonneTempsCompose() & 1) && (h->DonneTraitsVerbaux() & 1) && (h->DonnePersonne() & 4))) {
    MultipliePoids(102);
    return;
  }
  // Exactly one factor is chosen: 96 inside the sentence, 51 at its start without a right object,
  // 12 at its start with one.
  if (!debut)
    MultipliePoids(96);
  else
    MultipliePoids(o ? 12 : 51);
}

// ---- Heads with «être» ----------------------------------------------------------------------------

bool ContexteAnalyse::VerifieConvenirAvecEtre(SArbre* h) {
  // Heads other than word 1615 are accepted untouched. For that word, «être» (1671) is looked for
  // under 52, then 53, then 54. A missing 52 or 53 ends the search with an acceptance, so 54 is
  // read only when both are filled by other words.
  if (!EstMotDuNoeud(h, 1615)) return true;
  SArbre* x = h->DonneDependantGauche(52);
  if (!x) return true;
  if (!EstMotDuNoeud(x, 1671)) {
    x = h->DonneDependantGauche(53);
    if (!x) return true;
    if (!EstMotDuNoeud(x, 1671)) {
      x = h->DonneDependantGauche(54);
      if (!x || !EstMotDuNoeud(x, 1671)) return true;
    }
  }
  // With a subject, «il» in the masculine singular refuses, and the factor is reserved for a
  // participle without auxiliary. Without a subject, the dependant under 52 decides: person
  // exactly 4 and number exactly 1 refuse, anything else gets the factor.
  if (SArbre* sujet = h->DonneDependantGauche(295)) {
    if (ArbreEstIlMasculinSingulier(sujet)) return false;
    if (!h->EstParticipeSansAuxiliaire()) return true;
  } else if (SArbre* aux = h->DonneDependantGauche(52);
             aux && aux->DonnePersonne() == 4 && aux->DonneNombreLex() == 1) {
    return false;
  }
  MultipliePoids(96);
  return true;
}

bool ContexteAnalyse::VerifieComplementSelonTrait2658(SArbre* h, SArbre* d) {
  if (!h->ATrait(2658)) return true;
  // A subject of category 122 refuses a head whose number is exactly 2. Otherwise, the listed
  // kinds of d are accepted with a factor, and that return bypasses the test on word 930 below.
  if (MotDeCategorie(h->DonneDependantGauche(295), 122)) {
    if (h->DonneNombreLex() == 2) return false;
    if (d->AInfoFlexionSauf(1677) || MotDeCategorie(d, 68) || d->AInfoFlexion(1645)) {
      MultipliePoids(108);
      return true;
    }
  }
  // In the singular (number exactly 1), this word is accepted only if nothing hangs on its right
  // under 150.
  if (d->DonneCategorie() == 404 && EstMotDuNoeud(d, 930) && d->DonneNombreLex() == 1)
    return d->DonneDependantDroite(150) == nullptr;
  return true;
}

bool ContexteAnalyse::EstPropositionLongueOuAttributIndirect(SArbre* n) {
  if (n->ATraitSyntaxique(77) && !n->ATraitSyntaxique(5) && !n->ATraitSyntaxique(2)) {
    // Code 62 is read only when 57 is empty, so a short dependant under 57 hides a long one under
    // 62. The limit is strict: 10 words change nothing, 11 halve the weight and return false
    // without trying the tests below.
    SArbre* r = n->DonneDependantDroite(57);
    if (!r) r = n->DonneDependantDroite(62);
    if (r && r->DonneNbMots() > 10) {
      DivisePoidsParDeux();
      return false;
    }
  }
  if (SArbre* l = n->DonneDependantGauche(142); l && n->mot && l->DonneFin() == n->mot->DonneDebut() &&
                                                (l->DonneCategorie() == 510 || l->DonneCategorie() == 513) &&
                                                !n->ATraitSyntaxique(12))
    return true;
  return n->DonneDependantDroite(51) && n->DonneDependant(84);
}

// ---- Complements -------------------------------------------------------------------------------------

bool ContexteAnalyse::ExclutComplementCooc(SArbre* h, SArbre* d, std::uint16_t k) {
  // True refuses the complement. Kind 6 is the only one that tolerates paired marks on d.
  if (!d->EstSansMarquesAppariees() && k != 6) return true;
  if (EstTeteExclue(h) && (k == 2 || k == 8 || k == 9)) return true;
  if (k == 1 || k == 2 || k == 8) {
    // Kinds 1 and 2 are refused here outright. Kind 8 survives if d is not word 827 and its left
    // dependant under 151 is word 32.
    if (d->ATraitSyntaxique(17) && !h->ATraitSyntaxique(17) && !h->ATraitSyntaxique(8) &&
        !EstMotDuNoeud(d->DonneDependantGauche(235), 405)) {
      if (k != 8) return true;
      if (!(!EstMotDuNoeud(d, 827) && EstMotDuNoeud(d->DonneDependantGauche(151), 32))) return true;
    }
    if (k == 1) {
      // For kind 1, a right dependant of category 406 whose word ends where d starts already
      // occupies the place, and d is refused.
      SArbre* x = h->DonneDependantDroite(85);
      if (x && x->DonneCategorie() == 406 && x->mot && x->mot->DonneFin() == d->DonneDebut()) return true;
    }
  }
  // A bare singular d that can also be read as word 1569 is doubtful. One cooc of h in any of the
  // listed groups is enough to refuse it, whatever the order of the list; with none, d stays at
  // half weight.
  if (d->mot && AAutreLectureMotFixe(d->mot, 1569) && d->DonneNombreLex() == 1 &&
      d->DependantsGaucheTousParmiCodes(true, {249}) && !d->AUnLienFigeOuMarque()) {
    for (std::uint16_t g : {1, 4, 7, 2, 6, 8})
      if (h->DonneCoocsSelon(g, 2532, 0)) return true;
    DivisePoidsParDeux();
  }
  return false;
}

bool ContexteAnalyse::VerifieEtreOuPassifCooc(SArbre* h, SArbre* d, std::uint16_t k) {
  // «être» with kind 2 is accepted in every case and only the weight varies: no factor when the
  // right dependants all fall under 26, otherwise 108, and 102 on top of it for a subject of
  // category 122 that does not leave through the test on 64.
  if (EstMotDuNoeud(h, 1671) && k == 2) {
    if (h->DependantsDroiteTousParmiCodes(false, {26})) return true;
    MultipliePoids(108);
    SArbre* sujet = h->DonneDependant(295);
    if (!sujet || !MotDeCategorie(sujet, 122)) return true;
    if (h->DependantsDroiteTousParmiCodes(false, {64, 21})) {
      SArbre* x = h->DonneDependantDroite(64);
      if (!x || x->ATrait(1036) || x->ATrait(1015)) return true;
    }
    MultipliePoids(102);
    return true;
  }
  if (k == 6 && h->EstTrait2498OuTrait2497OuTrait2496()) {
    if (h->DonneCategorie() == 208 && h->ATraitSyntaxique(18)) {
      // The traits are a bit mask. Exactly 1 gives 108; bit 1 along with others, as in 3 or 9,
      // gives 115; a value without it, such as 16, leaves the weight alone.
      const std::uint8_t v = d->DonneTraitsVerbaux();
      if (v == 1)
        MultipliePoids(108);
      else if (v & 1)
        MultipliePoids(115);
    }
    return true;
  }
  return !(h->EstFormeComposee() && h->ATraitSyntaxique(1) && h->DonneDependantDroite(88));
}

// ---- Node predicates -------------------------------------------------------------------------------

bool SArbre::EstObjetAvecComplementDeNom(SArbre* h) {
  // This node is the candidate and h its possible head. The object of h has to end exactly where
  // this node starts, so the noun between them competes as the point of attachment.
  if (DonneCategorie() != 406 && DonneCategorie() != 345) return false;
  SArbre* o = h->DonneDependantDroite(81);
  if (!o || !AInfoFlexion(1645) || !EstSansMarquesAppariees() || !MotDeCategorie(o, 45) || !o->mot ||
      o->mot->DonneFin() != DonneDebut() || h->EstAvoirLAir(this, true))
    return false;
  // A missing dependant under 150 passes; one that is present must end with its own word, with
  // nothing hanging after it.
  if (o->DependantsDroiteTousParmiCodes(false, {150})) {
    SArbre* p = o->DonneDependantDroite(150);
    if (!p || p->FinitAvecSonMot(false)) return true;
  }
  // When the object itself does not qualify, the same two conditions are put to the nodes of
  // category 45 among its right dependants, and one match is enough.
  return o->ChercheDansDependantsDroite(
      [](SArbre* n) {
        if (!MotDeCategorie(n, 45) || !n->DependantsDroiteTousParmiCodes(false, {150})) return false;
        SArbre* p = n->DonneDependantDroite(150);
        return !p || p->FinitAvecSonMot(false);
      },
      false);
}

bool SArbre::AComplementNominalAdjacent() {
  SArbre* x = DonneDependantDroite(92);
  // Code 94 is a fallback for an empty 92 only: a 92 that exists but does not touch the word is
  // not replaced by 94. Whatever fails here still gets the search for a preposition below.
  if (!x) x = DonneDependantDroite(94);
  if (x && mot && x->DonneDebut() == mot->DonneFin()) {
    const std::uint16_t c = x->DonneCategorie();
    if (EstCategorieDansGroupe(c, 635) || c == 404 || c == 423 || c == 692) return true;
  }
  return TrouveMotSuivant(EstCategPrepositionDeSaufOrigine1A5) != nullptr;
}

bool SArbre::EstRegionQuebecAvecAttributPlat() {
  if (!mot || !EstRegionQuebecCanada(mot->DonneContextePerso()) || !(ATrait(2658) || ATrait(2509))) return false;
  bool fige = false, marque = false;
  SArbre* a = DonneDependantDroiteEtIndicateurs(50, &fige, &marque);
  // A marked dependant under 50 counts as absent, and 51 is tried in its place; a marked one there
  // ends the test. Both routes then meet the same condition on word and gender.
  if (!a || marque) {
    a = DonneDependantDroiteEtIndicateurs(51, &fige, &marque);
    if (!a || marque) return false;
  }
  return EstMotDuNoeud(a, 183) && a->DonneGenreLex() == 2;
}

bool SArbre::EstCEstDireAvecObjet(SArbre* d) {
  // The sequence must be unbroken. If «être» ends at 5, d has to start at 5, and if d ends at 10,
  // its object has to start at 10, which the last return checks.
  if (!EstMotDuNoeud(this, 1671) || !EstMotDuNoeud(d, 1643) || !MotJusteAvant(this, d) || EstFormeComposee())
    return false;
  if (!(DonneTraitsVerbaux() & 1) || !(DonneTempsCompose() & 1) || DonneNombreLex() != 1) return false;
  SArbre* sujet = DonneDependantGauche(295);
  if (!MotDeCategorie(sujet, 122) || !sujet->MotDrapeauMorpho2()) return false;
  SArbre* objet = d->DonneDependantDroite(81);
  return d->DependantsGaucheTousParmiCodes(false, {245}) && objet && d->mot &&
         objet->DonneDebut() == d->mot->DonneFin();
}

bool SArbre::EstCeEtreASonTour() {
  return EstMotDuNoeud(this, 1671) && EstMotDuNoeud(DonneDependantDroite(64), 283) &&
         MotDeCategorie(DonneDependant(295), 122);
}

bool SArbre::ADependant62A74() {
  // Both ends belong to the range: a dependant under 62 or 74 counts, one under 61 or 75 does not.
  for (std::uint16_t r = 62; r <= 74; ++r)
    if (DonneDependant(r)) return true;
  return false;
}

bool SArbre::AAttributDeLObjetAdjectival() {
  SArbre* a = DonneDependantDroite(51);
  if (!a) return false;
  const std::uint16_t c = a->DonneCategorie();
  return EstCategorieDansGroupe(c, 631) || c == 365 || c == 366;
}

bool SArbre::AAttributAdjectif51Trait2509() {
  SArbre* a = DonneDependantDroite(50);
  // Trait 2509 counts only when its byte is exactly 128, whereas the mere presence of 2510 is
  // enough.
  return a && MotDeCategorie(a, 51) && ((a->ATrait(2509) && a->DonneValeurTraitOctet(2509) == 128) || a->ATrait(2510));
}

bool SArbre::EstConsidererAvecAttributLibre() {
  if (!EstMotDuNoeud(this, 1608)) return false;
  SArbre* a = DonneDependantDroite(51);
  // Having no dependant under 51 counts as a yes. One that is present must avoid category 350 and
  // introducer 463, and its word must allow another reading of category 35.
  return !a ||
         (a->DonneCategorie() != 350 && !a->IntroducteurEstMot(463) && a->mot && a->mot->AAutreLectureDeCategorie(35));
}

bool SArbre::EstSeulOuOrdinal() {
  if (EstMotDuNoeud(this, 1277)) return true;
  SArbre* x = DonneDependantGauche(151);
  return x && (x->EstSeulOuSimilaire() || MotDeCategorie(x, 75) || MotDeCategorie(x, 73));
}

bool SArbre::EstSeulOuSimilaire() {
  for (NoMotFixe f : {223, 1366, 66, 247, 192})
    if (EstMotDuNoeud(this, f)) return true;
  return false;
}

// ---- Reading predicates ------------------------------------------------------------------------------

bool EstCategorieRelativeOuSubordonnant(Mot* m) {
  for (typCateg c : {126, 128, 130, 136, 138, 140, 142, 143, 145, 170, 171, 174})
    if (m->EstCategorie(c, false)) return true;
  return false;
}

bool EstCommeOuGuillemetOuPonctuationOuvrante(Mot* m) {
  // This category is settled here: its word counts at the start of a sentence or with a comma
  // found to its left, and the tests on the other categories are never reached for it.
  if (m->EstCategorie(154, false))
    return m->EstEnDebutDePhrase(false) || m->TrouveMotAGauche(EstCategVirgule, false, false);
  // The lexeme's null-state test is not read yet: an opening quote counts.
  if (m->EstCategorie(176, false)) return true;
  return m->EstCategorie(180, false) && (m->EstTrait1233OuTrait1244OuTrait3849EtCategSigneDePonctuation180() ||
                                         m->EstTrait1244OuTrait1232EtCategSigneDePonctuation180());
}

namespace {

// Plural tests of proper nouns (to become SArbre members).
bool EstNomPropreVariable(SArbre* d) {
  // The gender must equal 1 exactly, so a value that combines several genders fails. The number is
  // looser: 2 passes, and so does a noun that varies in number.
  return ACategorieDeMot(d, 68) && d->AInfoFlexionSauf(1811) && !d->AInfoFlexionSauf(1560) &&
         d->DonneGenreLex() == 1 && (d->DonneNombreLex() == 2 || d->VarieEnNombre());
}
bool EstPluralisable(SArbre* d) {
  return !d->ATrait(1128) &&
         (d->AInfoFlexionSauf(1524) || (d->AInfoFlexionSauf(1647) && (d->DonneNombreLex() == 2 || d->VarieEnNombre())));
}
bool EstDetermineAvecTrait3713(SArbre* d) { return d->EstDetermine() && d->ATrait(3713); }

}  // namespace

void ContexteAnalyse::PenaliseObjetIndirectCooc(SArbre* d) {
  // The two branches exclude each other: AccepteSiSansMotSuivant is consulted only for a d that
  // the noun tests did not catch, so 89 and 108 never combine.
  if (ACategorieDeMot(d, 68) && d->AInfoFlexionSauf(1677) && !d->AInfoFlexionSauf(1645) && !d->EstCoordination() &&
      (EstNomPropreVariable(d) || EstPluralisable(d) || d->EstPlurielNonVariable() || EstDetermineAvecTrait3713(d))) {
    MultipliePoids(89);
  } else if (AccepteSiSansMotSuivant(d, false)) {
    SArbre* i = d->DonneIntroducteur();
    // The first half works without an introducer and requires that d has neither coordination nor
    // any of the five right dependants. With one of these, the factor still applies if d admits
    // its introducer i, which is checked for null first.
    if ((!d->EstCoordination() && !d->DonneDependantDroite(92) && !d->DonneDependantDroite(94) &&
         !d->DonneDependantDroite(150) && !d->DonneDependantDroite(271) && !d->DonneDependantDroite(225)) ||
        (i && d->AdmetRegimeCode(4138, i, true, 1, 2616)))
      MultipliePoids(108);
  }
  // This factor is independent of the branches above and can come on top of either.
  if (!d->EstSansMarquesAppariees()) MultipliePoids(83);
}

bool ContexteAnalyse::ExclutObjetAdjacent(SArbre* o, SArbre* d) {
  // True refuses d after the object o. Unless d starts right where o ends and o is of category 45,
  // the answer is false and the weight is untouched.
  if (d->DonneDebut() != o->DonneFin() || !ACategorieDeMot(o, 45)) return false;
  if (o->ATrait(1177) && o->DonneCategorie() == 510 && o->EstSansDependantPropre(false)) return false;
  // (The category test of a right dependant that also excludes is not given.)
  if (o->FinitAvecSonMot(false) || o->DependantsDroiteTousParmiCodes(false, {150, 92})) return true;
  if (!o->DonneDependantDroite(271) && !o->DonneDependantDroite(225) && !o->DonneDependantDroite(94))
    DivisePoidsParDeux();
  return false;
}

bool EstPrecedeDeARegi(Mot* m) {
  Mot* a = m->TrouveMotAGauche(EstCategPrepositionA, false, false);
  return a && m->AdmetRegimeAvec(4138, a, true, 5, 2616);
}

bool EstVirguleOuPourOuA(Mot* m) {
  if (EstCategVirgule(m) || EstMotPourPrep(m)) return true;
  // Category 5 hands over to the regime test, and category 35 calls this same predicate again
  // further right. Two words of category 35 followed by a comma therefore give true, and the
  // recursion ends when no suitable word is found.
  if (m->EstCategorie(5, false)) return m->TrouveMotADroite(EstPrecedeDeARegi, false, false) != nullptr;
  if (!m->EstCategorie(35, false)) return false;
  return m->TrouveMotADroite(EstVirguleOuPourOuA, false, false) != nullptr;
}

bool EstNomSelonInfoFlexion(Mot* m) {
  if (!m->EstCategorie(45, false)) return false;
  // The gender condition binds only 1547 and 1668. Each of the other marks is enough by itself,
  // whatever the gender.
  return ((m->DonneInfoFlexion(1547) || m->DonneInfoFlexion(1668)) && m->DonneGenre() == 1) ||
         m->DonneInfoFlexion(1667) || m->DonneInfoFlexion(1695) || m->DonneInfoFlexion(1869) || m->ATrait(1199);
}

bool EstEnSuiviDeNomSelonInfo(Mot* m) {
  return m->EstMotFixe(1445) && m->TrouveMotADroite(EstNomSelonInfoFlexion, false, false);
}

bool EstAdjectifOuNomProbable(Mot* m) {
  // The percentage limit is inclusive: 78 passes, 77 fails.
  return (m->EstCategorie(51, false) || m->EstCategorie(45, false)) && !m->ADrapeauLexie4() && !EstLectureDouteuse(m) &&
         m->DonnePourcentage() >= 78;
}
