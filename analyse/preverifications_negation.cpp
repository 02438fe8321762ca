// The pre-check of a node carrying a pending negation (syntactic trait 8):
// a negative word without its «ne» («On a pas le temps») is reported or the
// tree lowered; the node and link predicates it reads.
#include <string_view>

#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/evaluation.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/traits_lexicaux.h"
#include "kdt/chaine_malgray.h"
#include "mots/listes_de_lemmes.h"
#include "mots/morphologie.h"
#include "mots/mot.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_mots_fixes.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "reglages/services_reglages.h"

namespace {

// A node with a restriction (dependent 268) beside its «ne» (203).
bool ArbreAPronomEtNegation(SArbre* n) { return n->DonneDependant(268) && n->DonneDependant(203); }

// The first right dependent of `n` that passes ArbreAPronomEtNegation.
SArbre* DependantDroitAPronomEtNegation(SArbre* n) {
  for (int i = 0; i < n->nbLiens; ++i) {
    const LienArbre& l = n->liens[i];
    if (l.dependant && (l.indicateurs & kLienADroite) && ArbreAPronomEtNegation(l.dependant)) return l.dependant;
  }
  return nullptr;
}

bool EstMotNi(SArbre* n) { return EstMotDuNoeud(n, 472); }
// A pronoun followed by «non plus» («lui non plus»): its negative trait asks
// for the «ne … pas» of its verb rather than doubling it.
bool EstPronomNonPlus(SArbre* n) { return EstMotDuNoeud(n->DonneDependantDroite(31), 270); }
// The rightmost head is a colon (185) or «=» (1535) with the restriction
// word `c` right before it.
bool PreVerifNegationAdjacente(SArbre* noyau, SArbre* c) {
  if (!noyau || !noyau->mot || !c || !c->mot) return false;
  if (!noyau->mot->EstCategorie(185) && !EstMotDuNoeud(noyau, 1535)) return false;
  return c->mot->DonneFin() == noyau->mot->DonneDebut();
}
bool EstPronomIndefini131(SArbre* n) { return n->mot && n->mot->EstCategorie(131); }

// The negative word also begins a locution that negates nothing («pas
// mal de livres»): without «ne», the locution is the likelier reading.
bool CommenceUneLocution(SArbre* negatif) {
  Mot* p = negatif ? negatif->mot : nullptr;
  if (!p) return false;
  const int fin = p->DonneFin();
  return p->TrouveMotSelon([fin](Mot* x) { return x->DonneFin() > fin && !x->EstCategorie(21); }, false, false);
}

// The negative word is another word's: a «ne» stands between the verb and
// it («celui-ci n’évolue pas» under «permet»), or «non» just before it
// («et non pas dans celui…»).
bool NegationDUnAutreMot(const Mot* verbe, Mot* negatif) {
  const auto tous = [](Mot*) { return true; };
  Mot* x = negatif->TrouveMotAGauche(tous, false, false);
  if (x && kdt::Egal(x->DonneChaine(), kdt::ChaineN("non"), kdt::kMalgrayCasse)) return true;
  for (int k = 0; x && k < 32 && x->DonneDebut() >= verbe->DonneFin(); ++k, x = x->TrouveMotAGauche(tous, false, false))
    if (EstMotNe(x) || x->EstCategorie(20)) return true;
  return false;
}

bool EstAuSubjonctif(SArbre* n) {
  SArbre* v = DonneNoeudVerbeConjugue(n);
  return v && (v->DonneTraitsVerbaux() & kModeSubjonctif);
}

// A negative word without «ne»: lowered with a restriction, «plus» or a
// locution, reported otherwise (once per word: lexical trait 29 marks it).
void PreVerifNeAbsent(ContexteAnalyse* c, Maman* m, SArbre* n, SArbre* restriction, SArbre* negatif, bool option) {
  Mot* w = n->mot;
  if (w->ATraitsMasque(kMasqueTrait29)) return;
  if (restriction || EstMotDuNoeud(negatif, 272) || CommenceUneLocution(negatif)) {
    MultipliePoidsArbre(
        n, m, 60, "Le Poids de cet arbre vient d’être baissé de 60% («NE» absent avec QueRestrictif ou AdvNeg_Plus)");
    w->MetsTraitsLexicaux(kMasqueTrait29, true);
    return;
  }
  if (negatif && negatif->mot && NegationDUnAutreMot(w, negatif->mot)) {
    w->MetsTraitsLexicaux(kMasqueTrait29, true);
    return;
  }
  // «jamais» in the reference clause of a comparison or in a relative clause
  // in the subjunctive is no negation: «le meilleur film que j'aie jamais
  // vu», «la plus belle ville que j'aie jamais visitée».
  if (EstMotDuNoeud(negatif, 368) && m && (m->relation == 261 || (m->relation == 271 && EstAuSubjonctif(n)))) {
    w->MetsTraitsLexicaux(kMasqueTrait29, true);
    return;
  }
  const bool on = n->EstSujetOnSuivi(false);
  const ReglagesFR* r = ReglagesFRDe(c->contextePerso);
  if (on || (r && r->Booleen(reglages_fr::pos::kGeneralNeManquant))) c->SignaleNeManquant(m, n, on, option);
  w->MetsTraitsLexicaux(kMasqueTrait29, true);
}

// A negative indefinite («rien», category 132; «personne», which the lexicon
// files under category 133; «aucun» as the 129 pronoun that takes «de» +
// group), or a node determined by «aucun» or «nul».
bool EstPronomIndefiniNegatif(SArbre* x) {
  SArbre* d = x->DonneDependantGauche(122);
  if (EstPronomIndefini131(x) || ACategorieDeMot(x, 132) || ACategorieDeMot(x, 133)) return true;
  if (x->mot && x->mot->EstCategorie(129) && EstLectureNegative(x->mot)) return true;
  return d && d->mot && EstLectureNegative(d->mot);
}
// Heuristic of ours: «rien» or «personne» as the object (or the real subject of «il y a») after a conjugated verb
// («On a rien vu», «Il y a personne») is a negative word of the verb itself, like «pas», which asks for its «ne».
SArbre* IndefiniNegatifApresVerbe(SArbre* n) {
  if (n->DonneTraitsVerbaux() == 16) return nullptr;
  SArbre* objet = n->DonneDependant(81);
  if (!objet) objet = n->DonneDependantDroite(297);
  return objet && EstIndefiniNegatifNu(objet) ? objet : nullptr;
}
// Heuristic of ours: «rien» or «personne» as the bare subject of a conjugated verb («Rien est décidé»,
// «Personne est venu») is a negative word of the verb too, which asks for its «ne».
SArbre* IndefiniNegatifSujet(SArbre* n) {
  if (n->DonneTraitsVerbaux() == 16) return nullptr;
  SArbre* sujet = n->DonneDependantGauche(295);
  // «aucun», a negative word of its own, is left out.
  if (!sujet || !EstIndefiniNegatifNu(sujet) || EstDansListe(sujet->mot, kListeMotsNegatifs)) return nullptr;
  return sujet;
}
// Heuristic of ours: «plus» read as an adverb of degree right after a
// conjugated verb, before its object determined by a definite article, a
// possessive or a demonstrative, with no «que» further on («Je trouve plus
// mes clés»), is the negative word without its «ne»: a degree there would
// call a comparison. The adverb reading stays chosen; the «ne» is asked for.
bool EstQue(Mot* m) {
  const std::u16string_view t = m->DonneChaineTexte().Vue();
  return t == u"que" || t == u"qu'" || t == u"qu’" || t == u"Que";
}
SArbre* PlusNegatifLuCommeDegre(SArbre* n) {
  const std::uint8_t mode = n->DonneTraitsVerbaux();
  if (mode == 16 || mode == 32 || n->EstFormeComposee() || !n->mot) return nullptr;
  SArbre* plus = n->DonneDependantDroite(64);
  if (!plus || !plus->mot || plus->nbLiens || plus->mot->DonneDebut() != n->mot->DonneFin() ||
      !(plus->mot->EstCategorie(35) || plus->mot->EstCategorie(36)) || plus->mot->DonneChaine().Vue() != u"plus" ||
      !plus->mot->AAutreLectureDeCategorie(21))
    return nullptr;
  SArbre* objet = n->DonneDependantDroite(81);
  SArbre* determinant = objet ? objet->DonneDependantGauche(122) : nullptr;
  if (!determinant || !determinant->mot || determinant->mot->DonneDebut() != plus->mot->DonneFin()) return nullptr;
  // A definite (trait 1066), demonstrative (1068) or possessive (1072) determiner.
  const Mot* d = determinant->mot;
  if (!d->EstCategorie(53) || !(d->ATrait(1066) || d->ATrait(1068) || d->ATrait(1072))) return nullptr;
  return plus->mot->TrouveMotADroiteProche(EstQue, false, 0) ? nullptr : plus;
}
bool EstNiPlusNiMoins(SArbre* x) { return EstMotDuNoeud(x, 386); }
bool ATrait1287(SArbre* x) { return x->ATrait(1287); }

// The infinitive has a restriction (268), or its own infinitive has one.
bool PreVerifInfinitifNie(SArbre* x) {
  if (x->DonneDependant(268)) return true;
  SArbre* i = x->TrouveDependantDroiteAvecRelation(
      [](SArbre* d, std::uint16_t) { return d->EstVerbe() && d->DonneTraitsVerbaux() == 16; }, false);
  return i && PreVerifInfinitifNie(i);
}

// A «ne» that asks no second negative word: a verb of trait 1287 («je ne
// sais»), «ni plus ni moins», a restriction, «point», or an infinitive that
// carries the negation.
bool NegationAdmiseSansSecondMot(Maman* m, SArbre* n, SArbre* restriction) {
  if (n->ADescendantSelon(EstNiPlusNiMoins, false) || n->TesteNoeud(ATrait1287) ||
      n->ADependantSelon(EstPronomIndefiniNegatif, false))
    return true;
  if (SArbre* d = n->DonneDependant(261); d && d->ATraitSyntaxique(7)) return true;
  if (EstMotDuNoeud(n, 1671)) {
    SArbre* s = n->DonneDependantGauche(295);
    if (EstMotDuNoeud(s, 1201) && s->nbLiens == 0) return true;
  }
  SArbre* parent = m->mere ? m->mere->noeud : nullptr;
  if (m->relation == 271 && parent && parent->ATraitSyntaxique(7)) return true;
  if (restriction || (n->DonneCategorie() == 375 && m->relation == 62)) return true;
  SArbre* inf = n->TrouveDependantDroiteAvecRelation(
      [](SArbre* d, std::uint16_t) { return d->EstVerbe() && d->DonneTraitsVerbaux() == 16; }, false);
  if (inf && PreVerifInfinitifNie(inf)) return true;
  if (SArbre* o = n->DonneDependantDroite(81); o && EstMotDuNoeud(n, 1569)) {
    if ((n->DonneTraitsVerbaux() & 8) && ACategorieDeMot(o, 45) && o->nbLiens == 0) return true;
    if (o->ATrait(1197)) return true;
  }
  return false;
}

}  // namespace

bool EstLectureNegative(Mot* x) {
  if (x->EstCategorie(21) || x->EstCategorie(132) || x->EstCategorie(133) || x->EstMotFixe(MotFixePersonnePronIndef))
    return true;
  return EstDansListe(x, kListeMotsNegatifs);
}

bool EstIndefiniNegatifNu(SArbre* x) {
  Mot* m = x->mot;
  if (!m || x->nbLiens ||
      !(m->EstCategorie(129) || m->EstCategorie(131) || m->EstCategorie(132) || m->EstCategorie(133)))
    return false;
  return EstDansListe(m, kListeIndefinisNegatifs);
}

bool Maman::EstSousRelation203() {
  for (Maman* p = mere; p; p = p->mere)
    if (p->noeud && p->noeud->DonneDependantGauche(203)) return true;
  return false;
}

void SArbre::SignaleNegationManquante() {
  SignaleDetection(TypeDetectionArbre("MotsManquants_Negation"), nullptr, 0, nullptr, nullptr);
}

bool PreVerifNegation(ContexteAnalyse* c, Maman* m) {
  SArbre* n = m ? m->noeud : nullptr;
  if (!n || !n->mot) return true;
  if (!n->EstVerbe()) {
    if (n->mot->EstCategorie(208)) return true;
    return n->mot->EstCategorie(109) && EstMotDuNoeud(n->DonneDependantDroite(31), 270);
  }
  SArbre* p = n->DonneDependant(26);
  if (p) {
    if (p->DonneDebut() >= n->mot->DonneFin() && n->DonneTraitsVerbaux() == 16) {
      const std::uint16_t k = n->DonneCategorie();
      if (!m->mere && EstVerbePremierGroupe(n->mot) && k != 419 && k != 423 && k != 435)
        MultipliePoidsArbre(n, m, 60, "Le Poids de cet arbre vient d’être baissé de 60% (AdvNegPas droite infin.)");
      else if (n->DonneDependantGauche(203) && c->AccepteAlerteMotSimple(165, m))
        p->SignaleDetection(TypeDetectionArbre("AlerteLittNeInfPas"), n, 0, nullptr, nullptr);
    }
  } else if (EstMotDuNoeud(n, 1671)) {
    SArbre* v = n->DonneDependantDroite(57);
    if (v && v->EstVerbe() && v->DonneTraitsVerbaux() == 16 && EstMotDuNoeud(v->DonneIntroducteur(), 1468)) {
      n->SignaleNegationManquante();
      return true;
    }
  }
  SArbre* restriction = n->DonneDependant(268);
  if (!restriction) {
    SArbre* d = DependantDroitAPronomEtNegation(n);
    if (d) restriction = d->DonneDependant(268);
  }
  SArbre* ne = n->DonneDependantGauche(203);
  if (!ne) {
    if (restriction && (m->EstSousRelation203() || n->TesteNoyauDroitAvec(PreVerifNegationAdjacente, restriction)))
      return true;
    if (EstMotDuNoeud(n->DonneDependantGauche(102), 553)) return true;
    if (!p && n->ATraitSyntaxique(38) && EstMotDuNoeud(n->DonneDependantGauche(4), 472)) {
      SArbre* prep = n->DonneDependantGauche(244);
      if (prep && prep->ATrait(3494)) return true;
    }
    // Only a negative word of the node itself lacks its «ne»: the trait the
    // node may hold from a negated clause under it asks nothing of it.
    if (p)
      PreVerifNeAbsent(c, m, n, restriction, p, false);
    else if (SArbre* indefini = IndefiniNegatifApresVerbe(n))
      PreVerifNeAbsent(c, m, n, restriction, indefini, false);
    else if (SArbre* sujet = IndefiniNegatifSujet(n))
      PreVerifNeAbsent(c, m, n, restriction, sujet, false);
    else if (SArbre* degre = PlusNegatifLuCommeDegre(n))
      PreVerifNeAbsent(c, m, n, restriction, degre, false);
    return true;
  }
  if (n->ATraitSyntaxique(7) && p) {
    if (EstMotDuNoeud(p, 272) || n->ADescendantSelon(EstMotNi, true) || n->ADependantSelon(EstPronomNonPlus, false))
      return true;
    if (!EstMotDuNoeud(p, 368) || !n->ADependantSelon(EstPronomIndefini131, true))
      n->SignaleDetection(TypeDetectionArbre("AlerteTripleNegation"), nullptr, 0, nullptr, nullptr);
    return true;
  }
  if (p || n->ATraitSyntaxique(7) || n->ATrait(1287)) return true;
  if (NegationAdmiseSansSecondMot(m, n, restriction)) return true;
  return PreVerifNeSeul(c, m, n, ne);
}

