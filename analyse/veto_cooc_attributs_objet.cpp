// The attribute of the object of a verbal head in the co-occurrence vetoes:
// whether the attribute t may qualify v's object, and the constructions that
// exclude it (adjectives the verb refuses, participles of «avoir», «faire» +
// infinitive readings), with the weights of doubtful readings.
#include "analyse/veto_cooc_attributs_objet.h"

#include "analyse/contexte_analyse.h"
#include "analyse/coocs_partages.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/predicats_verbes.h"
#include "analyse/regles_cadre.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_adverbes_negation.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_participes_formes_verbales.h"
#include "mots/predicats_petites_classes.h"
#include "mots/predicats_prepositions.h"
#include "mots/predicats_pronoms_que.h"

namespace {

// Another reading of the node's span passes P.
template <bool (*P)(Mot*)>
bool AAutreLecture(SArbre* n) {
  // The predicate is a template argument, so the lambda captures nothing and the context pointer
  // can stay null.
  return n->AAutreLectureMemeEtendue([](Mot* m, void*) { return P(m); }, nullptr);
}

bool EstVerbeMode16EtLexieVerbale(Mot* m) {
  return m->EstCategorie(151) && (m->DonneModes() & 16) && TesteLexieVerbale(m);
}

// The node's word ends where the other's word starts.
bool MotJuste(SArbre* avant, SArbre* apres) {
  // A node without a word gives false, so after a true result both words may be dereferenced; the
  // callers below rely on this.
  return avant->mot && apres->mot && avant->mot->DonneFin() == apres->mot->DonneDebut();
}

bool EstNousOuVous(SArbre* n) {
  return ArbreEstMotNousPronPers452OuNsPronPers453(n) || ArbreEstMotVousPronPers457OuVsPronPers458(n) ||
         ArbreEstMotNousPronPers1397OuNsPronPers1399(n) || ArbreEstMotVousPronPers1415OuVsPronPers1416(n);
}

// One of the verbs of perception and causation a participle attribute follows.
bool EstFaireSentirVoirOuLaisser(SArbre* v) {
  return ArbreEstMotFaireVOuRefaire(v) || EstMotDuNoeud(v, MotFixeSentir) || EstMotDuNoeud(v, MotFixeVoir) ||
         EstMotDuNoeud(v, MotFixeLaisser);
}

}  // namespace

void PenaliseSiTrait21(ContexteAnalyse* c, SArbre* n) {
  if (n->ATraitSyntaxique(21)) c->MultipliePoids(108);
}

// True means excluded, the reverse of the Verifie methods. The weight is touched in step 9 alone,
// once no exclusion has held. Step 1 asks for the non-strict adjective test, which refuses trait
// 990 before it could propagate anything to the verb.
bool ContexteAnalyse::ExclutAttributDeLObjet(SArbre* v, SArbre* t) {
  // 1.
  if (ACategorieDeMot(t, 51) && !VerifieAdjectifAttribut(v, t, false)) return true;
  // 2.
  if (ArbreEstMotFaireVOuRefaire(v) && (t->ATrait(2665) || t->ATrait(2666))) return true;
  // 3.
  if (EstMotDuNoeud(v, MotFixePrendre) && (EstMotDuNoeud(t, MotFixePartir) || EstMotDuNoeud(t, MotFixeResponsable)))
    return true;
  // 4.
  const bool avoir = EstMotDuNoeud(v, MotFixeAvoir);
  // After «avoir» a word of category 208 is refused outright, since it would be read as the
  // participle of a compound tense; step 6 extends this to words that have such a reading beside
  // their own.
  if (avoir && (ACategorieDeMot(t, 208) || AAutreLecture<EstMotCroireEtCategParticipePasse205>(t))) return true;
  // 5.
  // Departure: not for the pronoun joined to an imperative whose object no
  // infinitive follows («Tenez-moi informer.» is «informé»; «Laisse-moi
  // manger» keeps its infinitive).
  if (SArbre* o = v->DonneDependant(81); o && t->EstParticipePasseFaible() && v->mot && o->mot &&
                                         o->mot->DonneFin() > v->mot->DonneDebut() && MotJuste(o, t) &&
                                         !(v->DonneTraitsVerbaux() == 8 && (ACategorieDeMot(o, 108) || ACategorieDeMot(o, 148)) &&
                                           !PrendObjetPuisInfinitif(v)))
    return true;
  // 6.
  if (avoir && AAutreLecture<EstCategParticipePasse205OuAuxiliaire207SaufOrigine1A6>(t)) return true;
  // 7.
  if (SArbre* a = t->DonneDependant(51); a && a->mot && a->mot->EstOrigineEntre1Et5(false)) return true;
  // 8.
  if (!v->DonneDependant(81) && !v->DonneDependant(50) && MotJuste(v, t) && t->DonneCategorie() == 208 &&
      AAutreLecture<EstVerbeMode16EtLexieVerbale>(t) &&
      (v->DonneCoocsSelon(10, 2525, 1) || v->DonneCoocsSelon(7, 2525, 1)))
    return true;
  // 9.
  if (v->DonneDependantGauche(179)) MultipliePoids(44);
  return false;
}

// Called once an object has been found, for the four verbs of EstFaireSentirVoirOuLaisser. The
// steps go from free acceptance to refusal, so their order counts: an object pronoun with modes
// exactly 8 is accepted in step 1, though step 7 refuses bit 8.
bool ContexteAnalyse::VerifieAttributParticipeDeLObjet(SArbre* v, SArbre* t, SArbre* o) {
  const std::uint8_t modes = v->DonneTraitsVerbaux();
  // 1.
  if (o && ACategorieDeMot(o, 148) && modes == 8 && !EstMotDuNoeud(t, MotFixeTelAdj)) {
    MultipliePoids(76);
    return true;
  }
  // 2.
  if (!ACategorieDeMot(t, 208) || !TesteLexieVerbale(t->mot)) return true;
  // 3.
  const bool sentirOuVoir = EstMotDuNoeud(v, MotFixeSentir) || EstMotDuNoeud(v, MotFixeVoir);
  if (sentirOuVoir) {
    MultipliePoids(108);
    return true;
  }
  // 4.
  if (!o || (!ACategorieDeMot(o, 108) && !ACategorieDeMot(o, 148))) return true;
  // 5.
  if (!t->ATrait(2681) || t->DonneValeurTraitEntier(2681) != 2930) return false;
  // 6.
  if (sentirOuVoir || EstMotDuNoeud(v, MotFixeLaisser)) {
    // The object and the participle must visibly agree in the plural, both with number 2; «nous»
    // and «vous» count as plural whatever their own number says.
    const bool pluriel =
        (EstNousOuVous(o) || (ACategorieDeMot(o, 148) && o->DonneNombreLex() == 2)) && t->DonneNombreLex() == 2;
    // Equality is used here, not a bit test: a gender of 3, which covers both bits, does not count
    // as a feminine mark.
    const bool feminin =
        t->DonneNombreLex() == 1 && ACategorieDeMot(o, 148) && o->DonneGenreLex() == 2 && t->DonneGenreLex() == 2;
    // Visible agreement accepts the participle without lowering its weight; without it the pair
    // goes on to the weighted or refused cases.
    if (!(modes & 8) && (pluriel || feminin)) return true;
  }
  // 7.
  if (modes & 8) return false;
  // 8.
  if (v->ATraitSyntaxique(2)) {
    if (EstMotDuNoeud(v, MotFixeFaireV)) return false;
    DivisePoidsParDeux();
  } else {
    MultipliePoids(96);
  }
  return true;
}

// The attribute comes first in the parameters and the verb second, the reverse of the two methods
// above. Outright exclusions run before the weights, then the path splits on whether the verb has
// an object. Weights accumulate from step to step, and a refusal in a later step does not restore
// them.
bool ContexteAnalyse::VerifieAttributDeLObjet(SArbre* t, SArbre* v, SArbre* s) {
  // 1.
  if (EstMotDuNoeud(t, MotFixeBienAdj) && !t->EstCoordination()) return false;
  // 2.
  if (ExclutAttributDeLObjet(v, t)) return false;
  // 3.
  if ((v->ATrait(2509) || v->ATrait(2510)) && ACategorieDeMot(t, 51) && (t->ATrait(2510) || t->ATrait(2509)) &&
      t->AComplement91SansTrait2532())
    return false;
  // 4.
  if (EstMotDuNoeud(t, MotFixeSeulAdj)) {
    if (ArbreEstMotFaireVOuRefaire(v)) return false;
    MultipliePoids(102);
    // With a left dependant 32 the factor is applied a second time, on top of the line above.
    if (t->DonneDependantGauche(32)) MultipliePoids(102);
  }
  // 5.
  if (EstMotDuNoeud(v, MotFixeFaireV)) {
    // Here dependant 81 alone counts as the object; the fallback to 297 comes later, in step 11,
    // and does not help this verb.
    if (!v->DonneDependant(81)) return false;
    if (!t->EstCoordination() && ACategorieDeMot(t, 208) && AAutreLecture<EstVerbeMode16EtLexieVerbale>(t)) {
      // The category test above has already established that the attribute has a word, and the
      // participle competes with a reading of mode 16 over the same span: its origin decides
      // between refusal and a weight.
      if (t->mot->EstOrigineEntre1Et6(false)) return false;
      MultipliePoids(96);
    }
  }
  // 6.
  if (t->EstNecessaireOuPossibleAvecSiLie() && !t->DonneDependantDroite(261)) MultipliePoids(96);
  // 7.
  if (EstMotDuNoeud(t, MotFixeCher) && EstMotDuNoeud(t->DonneDependantGauche(25), MotFixeDePlus)) return false;
  // 8.
  if (EstMotDuNoeud(v, MotFixeAimer) && t->mot && t->mot->AAutreLectureDeCategorie(35)) {
    // A feminine form is accepted at once, so steps 9 to 16 do not run for it; the exclusions of
    // step 2 have already been passed.
    if (t->DonneGenreLex() == 2) return true;
    if (t->DonneNombreLex() == 2)
      MultipliePoids(115);
    else
      DivisePoidsParDeux();
  }
  // 9.
  if (t->EstAutreLectureMotPourPrepEtDependantDroite91EtCategNoeudLie468() || v->EstAvoirLAir(t, false)) return false;
  // 10.
  PenaliseSiTrait21(this, t);
  // 11.
  SArbre* o = v->DonneDependant(81);
  if (!o) o = v->DonneDependant(297);
  // With an object, the attribute is checked against it; without one, the question becomes whether
  // this verb can have an attribute while its object is not expressed.
  if (o) {
    // 12.
    if (ExclutAttributAvecObjet(this, v, t, o, s)) return false;
    // An object pronoun that touches a verb also readable as a noun may really be a determiner
    // before that noun. Mode 32 after the preposition «en» is exempt, as the verb reading is then
    // expected.
    if (AAutreLecture<EstNomProbable>(v) && MotJuste(o, v) && ACategorieDeMot(o, 148) &&
        (v->DonneTraitsVerbaux() != 32 || !v->TrouveMotPrecedent(EstMotEnPrep))) {
      // With neither a subject nor trait 1005 on the attribute, nothing supports the verb reading
      // and the pair is refused; otherwise it stays, with a weight.
      if (!s && !t->ATrait(1005)) return false;
      MultipliePoids(108);
    }
    if (EstFaireSentirVoirOuLaisser(v) && !VerifieAttributParticipeDeLObjet(v, t, o)) return false;
  } else {
    // 13.
    if (v->ATrait(3823) || v->DonneCoocsSelon(1, 2525, 1)) {
      // With modes equal to 8 the propagation is not tried. In other modes it runs before the verb
      // is compared with MotFixeMaintenir, so that verb escapes the refusal but still gets the
      // attempt.
      if ((v->DonneTraitsVerbaux() == 8 || !PropageTrait(this, 6, v)) && !EstMotDuNoeud(v, MotFixeMaintenir))
        return false;
      if (AAutreLecture<EstCategAdverbe35EtPourcentageSup77SaufLectureDouteuse>(t)) return false;
      if (MotJuste(v, t)) {
        // Two contexts spare the adjoining attribute its weight: a preceding relative «que», which
        // can stand for the object, and a participle that meets the three conditions of
        // participeObjet. The words are known to exist because MotJuste held.
        const bool apresQue = v->TrouveMotPrecedent(EstCategPronomRelatifQue) && !t->mot->EstOrigineEntre1Et5(false);
        const bool participeObjet = v->ATrait(4253) && t->DonneCategorie() == 208 && TesteLexieVerbale(t->mot) &&
                                    t->DonneCoocsSelon(1, 2616, 0);
        // The factor 115 needs both trait 1277 on the verb and an attribute outside category 208;
        // a participle after the same verb gets 96.
        if (!apresQue && !participeObjet) MultipliePoids(v->ATrait(1277) && t->DonneCategorie() != 208 ? 115 : 96);
      }
    }
    // 14.
    if (ACategorieDeMot(t, 208) && t->mot->EstOrigineEntre1Et6(true) &&
        (v->DonneCoocsSelon(7, 2525, 1) || v->DonneCoocsSelon(10, 2525, 1) || v->DonneCoocsSelon(8, 2525, 1)))
      DivisePoidsParDeux();
  }
  // 15.
  PenaliseComplementNominal(this, v, t);
  // 16.
  if (EstMotDuNoeud(v, MotFixeConsiderer)) return !t->EstIntroduitParComme();
  // For verbs other than MotFixeConsiderer, reaching this point is acceptance, with whatever
  // weight the steps have left.
  return true;
}
