// A subject-like pronoun against its verb: the vocative taken up before the
// verb («Lui, il mange», «elle une poire»), the pronoun of an imperative, the
// particle «tu» after a verb, and the person and number agreement they need.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_complements.h"
#include "analyse/controles_sujets_repris.h"
#include "analyse/predicats_expressions_quantite.h"
#include "analyse/predicats_noeuds_outils.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_cadre.h"
#include "analyse/sarbre.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sequences_predicats.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_emojis_formes_relais.h"
#include "mots/predicats_participes_formes_verbales.h"
#include "mots/predicats_pronoms_mots.h"
#include "mots/predicats_pronoms_que.h"
#include "reglages/services_reglages.h"

using predicats::MotEstFixe;
using predicats::MotEstFixeParmi;

namespace {

bool EstNousMeme(const SArbre* n) { return MotEstFixeParmi(n, {MotFixeNousMeme, MotFixeNsMeme}); }

bool EstVousMeme(const SArbre* n) { return MotEstFixeParmi(n, {MotFixeVousMeme, MotFixeVsMeme}); }

bool EstVousOuVs(const SArbre* n) { return MotEstFixeParmi(n, {MotFixeVousPronPers1404, MotFixeVsPronPers1406}); }

bool EstDisposFeminin(SArbre* n) { return MotEstFixe(n, MotFixeDispos) && (n->DonneGenreLex() & 2); }

// A stressed «-même» pronoun: the lexicon's category 112 («lui-même»,
// «eux-mêmes»…) or one of the fixed «moi-même» forms.
bool EstPronomEnMeme(const SArbre* n) {
  return (n->mot && n->mot->EstCategorie(112)) ||
         MotEstFixeParmi(n, {MotFixeMoiMeme, MotFixeToiMeme, MotFixeNousMeme, MotFixeNsMeme, MotFixeVousMeme,
                             MotFixeVsMeme});
}

}  // namespace

// Person and number are bit masks here: 1, 2 and 4 for the persons, 1 and 2 for singular and
// plural. A subject without the plural bit is refused first, then «nous-même» needs the
// first-person bit and «vous-même» the second. The pronoun's own number is not read, so
// EvalueAccordSujetVerbe calls this after its test of equal numbers has failed.
bool EstMemeSingulierDeNousOuVous(SArbre* pronom, SArbre* sujet) {
  if (!(sujet->DonneNombreLex() & 2)) return false;
  if (EstNousMeme(pronom)) return sujet->DonnePersonne() & 1;
  return EstVousMeme(pronom) && (sujet->DonnePersonne() & 2);
}

// Here `h` is the verb and `d` the pronoun. The weight is settled first, then agreement is sought
// with the pronoun already attached by relation 295, then with a word following the verb, and last
// with an imperative. With `pese` false the weight stays as it is, and the imperative test reads
// trait 5 instead of propagating it.
bool ContexteAnalyse::EvalueAccordSujetVerbe(SArbre* h, SArbre* d, bool pese) {
  if (d->DonneDependantGauche(283)) return false;
  if (d->EstSansMarquesAppariees() && !h->ATraitSyntaxique(37)) {
    const Mot* m = d->mot;
    // The lexicon also files the «-même» pronouns as subjects and clitics,
    // readings they cannot have right after their verb.
    if (m && !EstPronomEnMeme(d) &&
        (m->AAutreLectureDeCategorie(113) || m->AAutreLectureDeCategorie(149) || m->AAutreLectureDeCategorie(108))) {
      // A pronoun that also has a subject or clitic reading needs a dependant of its own, or a
      // coordination, to get through. Otherwise it is refused here, before any agreement is looked
      // at.
      if (d->EstSansDependantPropre(false) && !d->EstCoordination()) return false;
      if (pese) MultipliePoids(89);
    } else if (marquesCoocs[0] & 0x1) {
      if (pese) DivisePoidsParDeux();
    } else if (!d->EstCoordination() && !d->EstDebutOuApresSeparateur(true)) {
      if (pese) MultipliePoids(96);
    }
  }
  const bool nousMeme = EstNousMeme(d);
  const bool vousMeme = EstVousMeme(d);
  if (SArbre* s = h->DonneDependant(295)) {
    if (!s->mot || !s->mot->EstCategorie(113) || !(s->DonneGenreLex() & d->DonneGenreLex())) return false;
    // Persons must be equal, with one exception: «on» or «l'on» may be taken up by «nous», as in
    // «On mange, nous».
    if (s->DonnePersonne() != d->DonnePersonne())
      return MotEstFixeParmi(s, {MotFixeOn, MotFixeLOn}) && d->EstPronomNousOuMembreNous();
    const std::uint8_t nombre = s->DonneNombreLex();
    // Equal numbers are enough for an ordinary pronoun, but «nous-même» and «vous-même» must then
    // both be plural. Their singular forms are handled further down: in «Vous le ferez vous-même»
    // the subject has number 2 and the pronoun 1, so this line is passed over and
    // EstMemeSingulierDeNousOuVous accepts.
    if (nombre == d->DonneNombreSem(true)) return !(nousMeme || vousMeme) || d->DonneNombreSem(true) == 2;
    if (MotEstFixe(d, MotFixeLuiPronPers1394) || nombre == 3) return true;
    if (EstMemeSingulierDeNousOuVous(d, s)) return true;
    if (!nousMeme) return false;
    return (h->DonneTraitsVerbaux() & 8) && h->DonnePersonne() == 1 && h->DonneNombreLex() == 2;
  }
  const std::uint8_t b = d->DonnePersonne();
  const std::uint8_t c = d->DonneNombreLex();
  if (b == 1) {
    // The condition groups as (c == 1 && !nousMeme) ? … : …, so a singular «nous-même» looks for
    // «nous», «ns» or «on» and not for «je». When no such word follows, control falls through to
    // the imperative test at the end.
    if (c == 1 && !nousMeme ? h->TrouveMotSuivant(EstPronomJe) : h->TrouveMotSuivant(EstMotNousOuNsOuOn)) return true;
  } else if (b == 2) {
    if (c == 1 && h->TrouveMotSuivant(EstPronomTu)) return true;
  } else {
    const std::uint8_t mode = h->DonneTraitsVerbaux();
    // This branch takes the third person and any mask that mixes persons. Trait 6 is propagated
    // only after trait 74 has succeeded, and both calls are made whatever `pese` says.
    return mode != 32 && mode != 16 && PropageTrait(this, 74, h) && PropageTrait(this, 6, h);
  }
  if (EstVousOuVs(d) && h->TrouveMotSuivant(EstMotVousPronPers1415OuVsPronPers1416)) return true;
  return EstPronomAccordeAImperatif(h, d, pese);
}

// The mode, person and number are read on the conjugated verb `w`, while trait 5 is propagated to
// or read on `v`, the node passed in. A null `w` or a verb without mode bit 8 is refused.
bool ContexteAnalyse::EstPronomAccordeAImperatif(SArbre* v, SArbre* p, bool applique) {
  SArbre* w = DonneNoeudVerbeConjugue(v);
  if (!w || !(w->DonneTraitsVerbaux() & 8)) return false;
  const std::uint8_t personne = p->DonnePersonne();
  if (personne & 4) return false;
  const std::uint8_t nombre = p->DonneNombreLex();
  const bool nousMeme = EstNousMeme(p);
  const bool meme = nousMeme || EstVousMeme(p);
  if ((personne & 1) && nombre == 1 && !nousMeme) return false;
  if (!(w->DonnePersonne() & personne)) return false;
  const std::uint8_t nombreVerbe = w->DonneNombreLex();
  // Two mismatches are tolerated, both with a plural verb. «vous» of number 3 meets a verb of
  // number 2, since 3 & 2 is not zero. A singular «vous-même» (1) also passes with a verb of
  // number 2, as in «Faites-le vous-même», but not with a verb of number 1.
  if (nombreVerbe != nombre || (meme && nombre != 2)) {
    const bool vousPluriel = (nombreVerbe & nombre) && EstVousOuVs(p) && nombreVerbe == 2;
    if (!vousPluriel && !(meme && nombreVerbe == 2)) return false;
  }
  if (MotEstFixeParmi(p, {MotFixeToiPronPers1402, MotFixeNousPronPers1397, MotFixeNsPronPers1399,
                          MotFixeVousPronPers1404, MotFixeVsPronPers1406}) &&
      p->EstSansDependantPropre(false)) {
    if (p->MotADrapeauMorpho4(false)) return false;
    // A bare «toi», «nous» or «vous» must not touch the verb's word. If that word ends at position
    // 1, a pronoun starting at 1 is refused and one starting at 2, after a comma for instance,
    // goes on.
    if (v->mot && p->DonneDebut() == v->mot->DonneFin()) return false;
  }
  return applique ? PropageTrait(this, 5, v) : v->ATraitSyntaxique(5);
}

// A resumed pronoun follows its verb at once («Il mange, lui»), but a «-même»
// pronoun may also close the clause after the verb's complements («Il veut le
// faire lui-même», «Faites-le vous-même»), and so may a pronoun detached by a
// comma at the end of the sentence («Il est fou, lui !», «Tu es prête, toi ?»),
// where it may also be what «ce» names («C'est qui, lui ?») or, in the second
// person, the one addressed («Ça va, toi ?», «Ça suffit, vous !»).
bool ContexteAnalyse::VerifieRepriseDuSujet(SArbre* verbe, SArbre* sujet, bool a) {
  // The comparison uses the end of the whole verb node, not of its word, so complements attached
  // to the verb lie before the pronoun.
  const bool apres = sujet->DonneDebut() >= verbe->DonneFin();
  const bool memeEnFin = EstPronomEnMeme(sujet) && apres;
  const bool detacheEnFin = apres && sujet->DonneDependantGauche(322) && sujet->TermineLaPhrase(this);
  if (!(memeEnFin || detacheEnFin || EstVerbeSuiviDeComplement(verbe)) || sujet->ATraitSyntaxique(69) ||
      sujet->MotADrapeauMorpho4(false))
    return false;
  // These two detached cases accept without any agreement test or weight change, because the verb
  // agrees with «ce» or «ça» and not with the pronoun. The refusals above must therefore come
  // first.
  if (detacheEnFin && ((ACategorieDeMot(verbe->DonneDependantGauche(295), 122) && sujet->DonnePersonne() == 4) ||
                       sujet->DonnePersonne() == 2))
    return true;
  return EvalueAccordSujetVerbe(verbe, sujet, a);
}

bool SArbre::EstPronomComplementAdmis(SArbre* a) {
  if (MotEstFixe(a, MotFixeSoi) || a->MotADrapeauMorpho4(false)) return false;
  if (a->DonneCategorie() != 406) return true;
  // Category 406 is the restricted case: the pronoun must be of category 112, its dependants must
  // keep to relation 249, and this node must pass EstDejaCompleteAvant. Any other category has
  // already been accepted.
  return a->mot && a->mot->EstCategorie(112) && a->DependantsTousParmiCodes(true, {249}) && !EstDejaCompleteAvant(a);
}

bool SArbre::EstDejaCompleteAvant(SArbre* y) {
  if (!mot || mot->DonneFin() == DonneFin()) return false;
  if (!ChercheDependantDroiteParTest(EstDisposFeminin, true)) return false;
  const std::uint16_t k = y->DonneCategorie();
  return (EstCategorieDansGroupe(k, 635) || k == 404) && y->EstSansMarquesAppariees();
}

// ---- Terms taking up the subject (relations 282, 310, 278) -------------------------------------

bool EstPlurielSimple(SArbre* n) { return ArbreEstPluriel(n); }

bool PenaliseSujetIndefini(ContexteAnalyse* c, SArbre* s) {
  if (s->EstCoordination()) return true;
  // A coordination has left above, so its number does not matter. A singular node without a word
  // is refused like an invariable one, and the halving below is applied only to a subject that is
  // accepted.
  if (s->DonneNombreLex() == 1 && !(s->mot && s->mot->VarieEnNombre())) return false;
  if (ACategorieDeMot(s, 133) || ACategorieDeMot(s, 129)) c->DivisePoidsParDeux();
  return true;
}

bool EstPronomNousVousOuTroisiemePersonne(SArbre* s, SArbre* autre) {
  if (MotEstFixeParmi(s, {MotFixeNousPronPers1411, MotFixeNsPronPers1412, MotFixeVousPronPers1415,
                          MotFixeVsPronPers1416}))
    return true;
  return s->DonnePersonne() == 4 && (s->DonneNombreLex() != 1 || (autre && ArbreEstPluriel(autre)));
}

bool ContexteAnalyse::VerifieSujetPronomPersonnel(SArbre* s, SArbre* v) {
  if (ACategorieDeMot(s, 113)) return EstPronomNousVousOuTroisiemePersonne(s, v);
  // A subject outside category 113 is accepted at a quarter of the weight, whereas one inside it
  // is judged by the pronoun test with the weight untouched.
  DivisePoidsParQuatre();
  return true;
}

namespace {
// A dependant of the verb after the subject `d` that is neither a clitic pronoun nor «ne».
bool EstApresNoeudSansNe(SArbre* n, void* d, std::uint16_t) {
  const SArbre* s = static_cast<const SArbre*>(d);
  return n->DonneDebut() >= s->DonneFin() && n->mot && !n->mot->EstCategorie108Ou146A150() && !n->mot->EstCategorie(20);
}
}  // namespace

// The particle is considered only for the Quebec or Canada region. The early acceptances for the
// subject «tu» and for flagged pronouns leave the weight alone, while the later path multiplies
// factors one after another: 108, then possibly 57, then possibly 57 again.
bool ContexteAnalyse::VerifieParticuleTu(SArbre* particule, SArbre* verbe, SArbre* sujet, bool drapeau) {
  if (!EstRegionQuebecCanada(contextePerso)) return false;
  if ((particule->mot && particule->MotDrapeauMorpho2()) || drapeau) return false;
  if (!sujet) {
    // The weight changes before the category is tested, so it is modified even when the answer is
    // false.
    MultipliePoids(76);
    return verbe->DonneCategorie() == 205;
  }
  if (EstMotDuNoeud(sujet, MotFixeTu)) return true;
  if (sujet->ATraitSyntaxique(11) || sujet->ATraitSyntaxique(16)) return false;
  const bool morpho4 = particule->MotADrapeauMorpho4(false);
  if (morpho4) {
    const std::uint16_t k = sujet->DonneCategorie();
    if (k == 113 || k == 119 || k == 122) return true;
  }
  if (verbe->TrouveDependantAvecDonneeEtRelation(EstApresNoeudSansNe, sujet, true) || sujet->DonneDependantDroite(147))
    return false;
  MultipliePoids(108);
  if (!morpho4 && EstMotDuNoeud(verbe, MotFixeEtreV)) {
    // With «être», a pronoun before the verb that matches the subject suggests a pronominal form:
    // a third-person one, or «me» with «je», «nous» with «nous», «vous» with «vous». The subject
    // «tu» needs no case, having been accepted earlier. Such a form must have a participle or
    // auxiliary beginning after the particle, or it is refused.
    bool pronom = verbe->TrouveMotAvantSonMot(EstCategPronomPersonnel108EtPersonnesEgal4SaufOrigine1A5, false);
    if (!pronom && EstMotDuNoeud(sujet, MotFixeJe)) pronom = verbe->TrouveMotAvantSonMot(EstMotMe, false);
    if (!pronom && EstMotDuNoeud(sujet, MotFixeNousPronPers1411)) pronom = verbe->TrouveMotAvantSonMot(EstNous, false);
    if (!pronom && EstMotDuNoeud(sujet, MotFixeVousPronPers1415)) pronom = verbe->TrouveMotAvantSonMot(EstVous, false);
    if (pronom) {
      if (!particule->TrouveMotSuivantDebutant(EstCategParticipePasse205OuAuxiliaire207, false, 0)) return false;
      MultipliePoids(57);
    }
  }
  // A verb that can be second person singular could also be read with the subject as a vocative.
  // If VerifieApostrophe accepts that, the particle reading is kept but weighted again.
  if ((verbe->DonnePersonne() & 2) && verbe->DonneNombreLex() == 1 && VerifieApostrophe(this, verbe, sujet, true))
    MultipliePoids(57);
  return true;
}
