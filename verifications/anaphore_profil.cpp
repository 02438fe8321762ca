// The profile of a mention (quantity, determiner, noun, introducer,
// dependents, subject of the verb, referent) and its salience.
#include <algorithm>

#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_positions_navigation.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/predicats_verbes_pronoms_relations.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/sarbre.h"
#include "constantes/codes_composes.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "mots/predicats_adverbes_negation.h"
#include "mots/predicats_profil_auteur.h"
#include "verifications/anaphore.h"
#include "verifications/anaphore_internes.h"

namespace {

bool EstMot(SArbre* n, NoMotFixe f) { return n && n->mot && n->mot->EstMotFixe(f); }
bool EstCateg(SArbre* n, typCateg c) { return n && n->mot && n->mot->EstCategorie(c); }
// Null at the root of the walk, so callers test the head before using it.
SArbre* Tete(Maman* l) { return l && l->mere ? l->mere->noeud : nullptr; }

}  // namespace

// ---- Profiles ----------------------------------------------------------------------------------

void ContexteAnalyse::ProfilQuantite(SArbre* n, DrapeauxAntecedent& f, std::uint8_t* genreSem, std::uint8_t* nombreSem,
                                     std::uint8_t* genreAssocie, std::uint8_t* nombreAssocie,
                                     std::int32_t* noMotAssocie, SArbre** associe, bool leve) {
  // Gender and number are bit masks here: 1 and 3 pass this test, 2 does not. On both early
  // returns the output parameters stay untouched, so the caller must have initialised them.
  if (!(n->DonneNombreLex() & 1)) return;
  if (!n->ATrait(1421) && !n->ATrait(2040) && !leve) return;
  f.Ajoute(66);
  *genreSem = n->DonneGenreSem();
  *nombreSem = n->DonneNombreSem();
  // The quantified noun: the complement of the quantity expression.
  SArbre* q = n->ATrait(1421) ? n->DonneDependantDroite(92) : nullptr;
  // Only trait 1421 makes the complement be looked up. A node let in by trait 2040 or by leve has
  // q null and goes to the else branch.
  if (q) {
    *associe = q;
    *genreAssocie = q->DonneGenreLex();
    *nombreAssocie = q->DonneNombreLex();
    *noMotAssocie = q->mot ? q->mot->DonneNoMotReference() : 0;
    const std::uint8_t gn = n->DonneGenreLex(), gq = q->DonneGenreLex();
    // The value 3 agrees with both 1 and 2. Genders 1 and 2 raise flag 74, 1 and 3 do not. Flag 74
    // later lets AjusteSelonGenre treat the pair as agreeing.
    if (gn != gq && gn != 3 && gq != 3) f.Ajoute(74);
    const std::uint8_t nn = n->DonneNombreLex(), nq = q->DonneNombreLex();
    if (nn != nq && nn != 3 && nq != 3) f.Ajoute(75);
    SArbre* d = n->DonneDependantGauche(122);
    if (d && d->DonneDependant(255)) f.Ajoute(81);
  } else if (n->DependantsTousParmiCodes(true, {122, 151})) {
    f.Ajoute(81);
    // ConfirmeCandidat reads flag 126 and then looks for a replacement in earlier sentences
    // instead of keeping the candidate.
    f.Ajoute(126);
  }
}

void SArbre::ProfilDeterminant(DrapeauxAntecedent& f, SArbre* h) {
  SArbre* d = DonneDependantGauche(122);
  if (!d) {
    // With no left dependant 122, flag 95 is the sole result; nothing below may read d.
    f.Ajoute(95);
    return;
  }
  if (d->EstDeterminantDistributifSingulier()) f.Ajoute(96);
  bool possessif = true;
  // The comparison is on the node itself: the possessive flags are dropped only when this very
  // node is the right dependant 81 of avoir and the left dependant 295 of that verb lacks 1645.
  if (EstMot(h, MotFixeAvoir) && h->DonneDependantDroite(81) == this) {
    SArbre* s = h->DonneDependantGauche(295);
    if (s && !s->AInfoFlexionSauf(1645)) possessif = false;
  }
  // A coordination is judged through its members and returns early, so flag 89 and the gender and
  // number checks against d below are for single nodes only.
  if (EstCoordination()) {
    auto* k = static_cast<Coordonnant*>(this);
    if (possessif) {
      if (k->TesteMembres([](SArbre* m) {
            SArbre* x = m->DonneDependantGauche(122);
            return x && x->ATrait(1072) && x->mot && DonneMarquePossesseur(x->mot) == 4;
          }))
        f.Ajoute(92);
      if (k->TesteMembres([](SArbre* m) {
            SArbre* x = m->DonneDependantGauche(122);
            return x && x->ATrait(1072) && x->mot && DonneMarquePossesseur(x->mot) == 32;
          }))
        f.Ajoute(93);
    }
    if (k->TesteMembres([](SArbre* m) {
          SArbre* x = m->DonneDependantGauche(122);
          return x && x->ATrait(1068);
        }))
      f.Ajoute(108);
    if (!EstCateg(d, 6) && d->AGenre() && TesteMotHorsParticipeA(d)) f.Ajoute(70);
    return;
  }
  if (d->mot && (d->mot->EstMotFixe(MotFixeChaque) || d->mot->EstMotFixe(MotFixeAucunDet))) f.Ajoute(70);
  if (d->DonneNombreLex() == 2) f.Ajoute(73);
  if (d->mot && mot) {
    const std::uint8_t a = d->DonneGenreAccordMot();
    const std::uint8_t g = DonneGenreLex();
    // A determiner gender of 0 or 3 proves no conflict, nor does a 3 on the node. With a = 1 and g
    // = 2 flag 78 is raised; with a = 0 and g = 2 it is not.
    if (a != g && g != 3 && a != 3 && a != 0 && TesteMotHorsParticipeA(d)) {
      if (mot->DonneEtatCasse() == 2) f.Ajoute(122);
      f.Ajoute(78);
    }
  }
  // Mark 4 adds flag 92 and mark 32 adds flag 93; another mark leaves 89 alone.
  // SontCandidatsFusionnables relies on 92 to join a possessed mention with a mention that has
  // 1645.
  if (possessif && d->ATrait(1072)) {
    f.Ajoute(89);
    const int m = DonneMarquePossesseur(d->mot);
    if (m == 4)
      f.Ajoute(92);
    else if (m == 32)
      f.Ajoute(93);
  }
  if (d->ATrait(1418)) f.Ajoute(119);
  if (d->ATrait(1068)) f.Ajoute(108);
  if (d->ATrait(1066)) f.Ajoute(1);
}

void SArbre::ProfilNominal(DrapeauxAntecedent& f) {
  // Flag 72 exempts a candidate from most of the gender scoring, so it is withheld, like 71, when
  // the node has trait 2040 and a dependant 92.
  if (!(ATrait(2040) && DonneDependant(92))) {
    if (ATrait(2028)) f.Ajoute(72);
    if (ATrait(2029)) f.Ajoute(71);
  }
  if (EstCategorieDansGroupe(DonneCategorie(), 612) && TesteMotHorsParticipeA(this)) f.Ajoute(70);
}

void SArbre::ProfilIntroducteur(DrapeauxAntecedent& f) {
  if (SArbre* i = DonneIntroducteur()) {
    if (EstMot(i, MotFixeQuant)) f.Ajoute(94);
    if (EstCateg(i, 136)) f.Ajoute(107);
    if (i->ATrait(2389)) f.Ajoute(111);
    if (i->ATrait(1263)) f.Ajoute(124);
  } else if (DonneDependant(249)) {
    f.Ajoute(82);
  }
  if (DonneCategorie() == 390 || DonneCategorie() == 406) f.Ajoute(118);
}

void SArbre::ProfilDependants(SArbre* h, DrapeauxAntecedent& f) {
  if (DonneDependantDroite(92)) f.Ajoute(67);
  if (DonneDependantDroite(94)) f.Ajoute(97);
  if (DonneDependantDroite(271)) f.Ajoute(90);
  // Dependants 151 and 150 are sought on the node, dependant 50 on its head. Without a head none
  // of them raises flag 85.
  if (h && (DonneDependant(151) || DonneDependant(150) || h->DonneDependant(50))) f.Ajoute(85);
}

// Returns the reference word number of what the head verb's dependant 295 stands for, or 0 when
// there is no such verb or dependant, or when the mention is itself in relation 295.
std::int32_t ContexteAnalyse::ProfilSujetDuVerbe(Maman* l, DrapeauxAntecedent& f, SArbre* associe) {
  SArbre* h = Tete(l);
  if (!h || l->relation == 295 || !h->EstVerbe()) return 0;
  SArbre* s = h->DonneDependant(295);
  if (!s) return 0;
  SArbre* n = l->noeud;
  // The masks conflict only when they share no bit: 1 & 2 is 0, while 1 & 3 is 1 and raises
  // nothing.
  if (l->relation == 50 && !s->EstVerbe() && !(n->DonneGenreLex() & s->DonneGenreLex()) && !EstCateg(s, 122) &&
      !s->EstMotCelaOuCeci())
    f.Ajoute(127);
  SArbre* r = TrouveReferentDuSujet(s, nullptr);
  // A referent with trait 1421 gives way to the associated noun when the caller has one. With no
  // referent found, the dependant 295 stands for itself.
  SArbre* x = r ? (r->ATrait(1421) && associe ? associe : r) : s;
  return x->mot ? x->mot->DonneNoMotReference() : 0;
}

void ContexteAnalyse::CaptureReferentMention(SArbre* n, Maman* l, std::int32_t* noMotReferent,
                                             std::uint16_t* categorieReferent, std::uint16_t* categorieNoeudReferent,
                                             DrapeauxAntecedent& f, SArbre** arbre, kdt::ChaineN* texteReferent,
                                             PhraseImpl*, Anaphore** trouvee) {
  SArbre* r = TrouveReferentDuSujet(n, l->mere);
  Anaphore* a = n->mot ? n->mot->DonneAnaphore() : nullptr;
  *trouvee = a;
  // The referent nodes stay those of the chart (alive to the segment's end):
  // the records move to the sentence with copies of them.
  if (r && r->mot && n->mot && r->mot->DonneNoMotReference() != n->mot->DonneNoMotReference()) {
    *noMotReferent = r->DonneNoMotTete();
    *categorieReferent = r->mot->DonneCategorie();
    *categorieNoeudReferent = r->DonneCategorie();
    f.Ajoute(69);
    *arbre = r->DonneNoeudPorteur();
    *texteReferent = TexteDeMention(r);
    return;
  }
  // Second source: the anaphora already attached to the word is followed, and its antecedent
  // becomes the referent. With neither source, flag 69 stays unset, the referent numbers keep the
  // caller's values and *arbre is the node's own bearer.
  if (a) {
    f.Ajoute(69);
    // With flag 68 nothing is read from the antecedent. ChoisitCandidat likewise treats such a
    // record as having no tree.
    if (a->ADrapeau(68)) {
      f.Ajoute(68);
      return;
    }
    *noMotReferent = a->DonneNoMotAntecedent();
    *categorieReferent = a->DonneCategorieAntecedent();
    *categorieNoeudReferent = a->antecedent->categorieNoeud;
    *texteReferent = a->DonneTexteAntecedent();
    *arbre = a->DonneArbreAntecedent();
    return;
  }
  *arbre = n->DonneNoeudPorteur();
}

// ---- Salience --------------------------------------------------------------------------------------

std::int32_t DonneSaillanceMention(ContexteAnalyse* c, Maman* l, bool debutParagraphe, SArbre* q) {
  SArbre* propre = l->noeud;
  // q, when given, replaces the node in tests on n, but adjacency, coordination and several trait
  // tests stay on propre. Keep the two apart when adding a rule.
  SArbre* n = q ? q : propre;
  SArbre* h = Tete(l);
  const std::uint16_t r = l->relation;
  int profondeur = 0;
  // The root mention has depth 0, its direct dependants depth 1.
  for (Maman* a = l->mere; a; a = a->mere) ++profondeur;
  SArbre* det = n->DonneDependantGauche(122);
  SArbre* intro = n->DonneIntroducteur();
  std::int32_t s = 0;
  // 1-3.
  if (n->DonneDependantDroite(94) && !n->DependantsTousParmiCodes(true, {122, 151, 150}))
    s = h && EstMot(h, MotFixeAvoir) ? -10 : -3;
  if (r == 69 && h && EstMot(h, MotFixeAvoir) && n->DonneCategorie() == 404) s -= 10;
  if (r == 142) s += 5;
  if (EstCateg(n, 45) && !det && r != 0) {
    if (!n->DonneDependantGauche(249) && !n->ATrait(1206) && !n->ATrait(1202) && !n->DonneDependantDroite(209) &&
        n->mot->DonneEtatCasse() != 6 && !n->mot->EstDrapeau8() && r != 51)
      s -= 10;
    // This stands outside the exemptions above, so a bare noun in relation 147 loses 30 even if
    // exempted, and 40 otherwise.
    if (r == 147) s -= 30;
  }
  // 4.
  if (h && (r == 295 || r == 84)) {
    if (SArbre* m = h->DonneDependant(50)) {
      if (r == 84) {
        s += n->DonneCategorie() == 149 ? 8 : 3;
      } else {
        if (EstNomOuPronomPersonnel(m) && m->AInfoFlexionSauf(1645)) s += 4;
        if (EstNomOuPronomPersonnel(n) && EstCateg(m, 51)) s += 2;
      }
    }
  }
  n->AjusteSaillanceComplement50(&s, r, l);
  // 6-9.
  if (SArbre* d = n->DonneDependant(21)) s += (EstCateg(d, 4) && d->ATrait(1263)) ? -3 : 3;
  // IndiceMembreCourant is state held by the coordination, so the result depends on which member
  // is current at the time of the call.
  if (propre->EstCoordination() && static_cast<Coordonnant*>(propre)->IndiceMembreCourant != -1 &&
      !(propre->EstCoordinationGenre8() && static_cast<Coordonnant*>(propre)->NbMembres == 2))
    s -= 3;
  if (h && r != 1 && !propre->EstCoordination()) {
    SArbre* p = h->DonneNoeudPorteur();
    for (int i = 0; i < p->nbLiens; ++i) {
      const LienArbre& k = p->liens[i];
      // Looks for a sibling in the same relation that starts exactly where this mention ends. The
      // penalty falls on the first of the two and is applied once, because of the break.
      if (k.dependant == propre || k.relation != r || EstRelationIncidente(k.relation)) continue;
      if (k.dependant->DonneDebut() == propre->DonneFin() &&
          (r != 62 || k.dependant->DonneCategorie() == propre->DonneCategorie())) {
        s -= 5;
        break;
      }
    }
  }
  if (r == 295 && h && !h->ATraitSyntaxique(1)) s += profondeur == 1 ? 4 : 3;
  // 10-17.
  if (debutParagraphe) s += r == 295 ? 2 : r == 81 ? 1 : 0;
  // The 5 points can add up with the 4 given further down for relation 81 under a verb with trait
  // 77 and no dependant 295, for 9 in all.
  if (r == 81 && h)
    s += (h->EstVerbe() && !h->EstCoordination() && h->ATraitSyntaxique(77) && !h->DonneDependant(295) &&
          !h->DonneDependantDroite(85))
             ? 5
             : 3;
  if (EstCateg(propre, 68) && !propre->mot->EstDrapeau8() && !propre->DonneIntroducteur()) s += 3;
  if (propre->EstDrapeau8()) s += 2;
  if (!propre->AInfoFlexionSauf(1941)) {
    if (propre->AInfoFlexionSauf(1645) && !propre->mot->EstDrapeau8()) s += 3;
    if (propre->AInfoFlexionSauf(1688)) s += 2;
  }
  l->AjusteSaillanceObjetInfinitif(&s);
  if (h) {
    SArbre* d104 = h->DonneDependantGauche(104);
    if (d104 && d104->DonneFin() == propre->DonneDebut()) s += 4;
  }
  // 18-22.
  if (s > 3) {
    // These discounts touch only mentions already above 3, and the second test reads the reduced
    // score. From 5, the first takes it to 3 and the second is skipped; from 6, it falls to 4 and
    // then to 0.
    if (det && det->ATrait(1064) && !n->DonneDependantDroite(271) && !n->DonneDependantDroite(92) &&
        !n->DonneDependantDroite(151) && !n->DonneDependantDroite(150))
      s -= 2;
    const std::uint16_t cn = n->DonneCategorie();
    if (s > 3 && (cn == 389 || cn == 390 || cn == 404 || cn == 406 || cn == 436) && det) s -= 4;
  }
  if (h && (r == 84 || r == 85))
    s += ((h->DonneDependant(81) || h->ATraitSyntaxique(1)) && (n->AInfoFlexionSauf(1645) || EstCateg(n, 68))) ? 4 : 2;
  if (n->ATraitSyntaxique(31) && n->DonneCategorie() != 725) s -= 5;
  if (r == 295 && l->mere && l->mere->relation == 180 && l->mere->mere) s -= 3;
  if (h && r == 92 && h->AInfoFlexionSauf(1744)) s += 3;
  c->AjusteSaillanceComplementNom(n, &s, r, h, q);
  if (r == 209) s -= 10;
  // 24-25.
  if (h && h->EstVerbe() && h->ATraitSyntaxique(77) && !h->DonneDependant(295) && r == 81) s += 4;
  // Without a dependant 295 the mention loses 3, and if it corefers with that dependant it gains
  // 3. Otherwise it loses 3, unless the dependant is one of the excluded pronouns, which change
  // nothing, or the verb has trait 4, where only a match with dependant 297 counts.
  if (h && h->ATraitSyntaxique(12)) {
    SArbre* sujet = h->DonneDependant(295);
    if (!sujet) {
      s -= 3;
    } else if (DesigneMemeReferent(c, n, sujet, true, nullptr)) {
      s += 3;
    } else if (!EstMot(sujet, MotFixeCePronDem1393) && !(EstCateg(sujet, 113) && sujet->DonnePersonne() != 4)) {
      if (h->ATraitSyntaxique(4)) {
        SArbre* reel = h->DonneDependant(297);
        if (reel && DesigneMemeReferent(c, reel, n, true, nullptr)) s += 3;
      } else {
        s -= 3;
      }
    }
  }
  // 26-34.
  if (!n->AInfoFlexionSauf(1862) && EstMot(intro, MotFixePourPrep) &&
      (!det || det->ATrait(1066) || det->ATrait(1068) || det->ATrait(1072))) {
    s += 3;
    // Word positions are used rather than spans, since a span takes in dependants. A mention
    // before its head at the start of a paragraph gains 6 in total.
    if (debutParagraphe && (!h || n->DonneFinMot() <= h->DonneDebutMot())) s += 3;
  }
  if (r == 50 && h) {
    SArbre* d312 = h->DonneDependant(312);
    if (d312 && d312->DonneFin() == n->DonneDebut()) s += 4;
  }
  l->AjusteSaillanceSujetEtre(&s);
  if (det && det->ATrait(1068)) s += 2;
  if (!det) {
    // The two link bits add up: a mention without determiner that carries both loses 30.
    if (l->indicateurs & 0x2) s -= 20;
    if (l->indicateurs & 0x1) s -= 10;
  }
  if (profondeur == 0 && n->DonneCategorie() == 321 && !EstMot(intro, MotFixeEnPrep)) s += n->EstDetermine() ? 10 : 5;
  if (intro && (intro->ATrait(2389) || intro->ATrait(1250))) s -= 2;
  if (det && n->ATrait(1418)) s -= 3;
  if (EstMot(intro, MotFixeAvecPrep) && !n->AInfoFlexion(1645) && n->ATrait(2392)) s -= 3;
  // 35: the complement floor.
  if (h && !(l->indicateurs & 0x1) && (r == 62 || (l->mere && l->mere->mere && l->mere->relation == 62 && r != 209))) {
    bool suite = true;
    if (intro)
      suite = n->DonneDebut() != 0 && !intro->ATrait(2389) && !EstMot(intro, MotFixeDans) &&
              (!EstMot(intro, MotFixeAvecPrep) || n->AInfoFlexion(1645));
    if (suite && !(n->EstDetermine() && det && n->ATrait(1418))) {
      // The floor wipes out every penalty so far: -30 becomes 0, and may then reach 2. It must
      // stay after the other rules, with only the relation 43 penalty below able to push the score
      // under 0 again.
      s = std::max(s, 0);
      if (h->DonneNoeudPorteur()->DependantsTousParmiCodes(true, {295, 52, 62})) s += 2;
    }
  }
  if (r == 43 && h) {
    Maman* racine = DonneRacineMaman(l);
    if (racine->noeud && racine->noeud->DonneCategorie() != 321 && !h->EstVerbe() && SontAccordables(c, n, h, false))
      s -= 5;
  }
  return s;
}
