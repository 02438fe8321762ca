// The per-trait checks that look at a whole clause: the impersonal subject,
// the question, the subject pronoun of a coordination, the complement that
// a prism test admits, the subject against its pronoun, «si tant est que»,
// and the «ne» alone; with the subject predicates they read.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/coordonnant.h"
#include "analyse/evaluation.h"
#include "analyse/predicats_coordinations_liens.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/preverifications_relations.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "constantes/traits_lexicaux.h"
#include "mots/mot.h"
#include "mots/predicats_ponctuation_limites.h"
#include "verifications/prismes/prismes_structures.h"

namespace {

SArbre* Parent(Maman* m) { return m && m->mere ? m->mere->noeud : nullptr; }
bool EstMot(SArbre* n, int f) { return EstMotDuNoeud(n, static_cast<NoMotFixe>(f)); }
bool EstMotCategorie(SArbre* n, typCateg c) { return ACategorieDeMot(n, c); }
std::uint8_t Modes(SArbre* n) { return n ? n->DonneTraitsVerbaux() : 0; }

}  // namespace

// ---- Subject predicates
// ---------------------------------------------------------------------

namespace {

// «il» masculine singular (or, with the option, «ça», «cela») as the subject
// of a third-person singular verb.
bool EstSujetImpersonnelPour(SArbre* sujet, SArbre* verbe, bool option) {
  if (!sujet || !verbe) return false;
  if (!ArbreEstIlMasculinSingulier(sujet) && !(option && ArbreEstPronomDemonstratifNeutre(sujet))) return false;
  return (verbe->DonnePersonne() & 4) && verbe->DonneNombreLex() == 1;
}

}  // namespace

bool SArbre::EstSujetImpersonnelDe(SArbre* verbe) { return EstSujetImpersonnelPour(this, verbe, true); }

SArbre* SArbre::DonneDependantApresVerbe(std::uint16_t relation) {
  if (ATraitSyntaxique(53) && DonneCategorie() != 520) return nullptr;
  SArbre* v = DonneNoeudVerbeConjugue(this);
  if (!v || !v->mot) return nullptr;
  const int fin = v->mot->DonneFin();
  SArbre* p = DonneNoeudPorteur();
  for (int i = p->nbLiens - 1; i >= 0; --i) {
    const LienArbre& l = p->liens[i];
    if (!l.dependant) continue;
    if (l.dependant->DonneDebut() < fin) break;
    if (l.relation == relation) return l.dependant;
  }
  return nullptr;
}

// ---- The per-trait checks
// -----------------------------------------------------------------

bool PreVerifSujetImpersonnel(ContexteAnalyse* c, Maman* m) {
  SArbre* n = m->noeud;
  // The capital-letter checks mark the words they judged with the same bit,
  // and a node takes its word's traits back after an evaluation: that trait
  // promises nothing.
  if (n->MotATraitsMasque(kMasqueTrait4)) return true;
  if (!n->EstVerbe()) {
    if (EstMotCategorie(n, 205)) {
      MultipliePoidsArbre(n, m, 60, "PartPassé multiplie son poids par 60%, car CtImpers");
      return true;
    }
    if (m->relation == 295 && Parent(m)) return n->EstSujetImpersonnelDe(Parent(m));
    return false;
  }
  if (n->DonneDependant(152) || n->DonneDependant(312)) return false;
  SArbre* sujet = c->TrouveSujet(m);
  if (!sujet) return true;
  if (n->EstIlYA() && Modes(n) == 16 && n->DonneIntroducteur() && !ArbreEstIlMasculinSingulier(sujet)) return false;
  if (!sujet->EstSujetImpersonnelDe(n)) {
    const bool falloirPeu =
        EstMot(n, 1680) && EstMot(sujet, 1517) && n->DonneDependantGauche(286) && n->DonneDependantGauche(287);
    if (!falloirPeu && !(n->ATraitSyntaxique(1) && n->DonneCategorie() == 315)) return false;
  }
  sujet->MetsTraitSyntaxique(4, true);
  return true;
}

bool PreVerifInterrogative(ContexteAnalyse*, Maman* m) {
  SArbre* n = m->noeud;
  SArbre* s = n->DonneDependantGauche(295);
  SArbre* i = n->DonneDependantApresVerbe(295);
  SArbre* t = n->DonneDependantApresVerbe(281);
  if (!(t && (s || (EstMot(t, 1414) && EstMot(n, 1680)))) &&
      (!i || !(EstMotCategorie(i, 113) || EstMotCategorie(i, 122))))
    return false;
  if (EstMot(n, 1563) && !t) {
    if (n->DonneDependant(84)) return true;
    SArbre* o = n->DonneDependant(81);
    if (o && (o->DonneCategorie() == 342 || o->DonneCategorie() == 423 || o->DonneCategorie() == 468))
      MultipliePoidsArbre(n, m, 75, "Interrogative avec V_Assurer baissée de 75%");
  }
  if (s && t && s->TesteNoyauGauche(ArbreEstGuillemetOuvrant) && s->TesteNoyauDroit(ArbreEstGuillemetFermant) &&
      ArbreATraitParmi1272(n) && t->MotADrapeauMorpho4(false))
    return EstPointFinalDeCitation(n->DonneNoyauDroit());
  return true;
}

bool PreVerifSujetPronom(ContexteAnalyse*, Maman* m) {
  SArbre* n = m->noeud;
  if (!n->EstVerbe()) return true;
  bool fige = false, saute = false, cooc = false;
  SArbre* s = n->DonneDependantGaucheEtTroisIndicateurs(295, &fige, &saute, &cooc);
  if (!EstMotCategorie(s, 113)) return true;
  if (!n->EstCoordination()) return false;
  auto* k = static_cast<Coordonnant*>(n);
  if (!saute && !k->TrouveRelDistribuayAGauche(295)) return false;
  return k->EstCoordinationGenre4() || k->EstCoordinationGenre8() || k->EstCoordinationMarquee() ||
         k->EstCoordinationGenre8192();
}

bool PreVerifTrait84(ContexteAnalyse* c, Maman* m) {
  SArbre* n = m->noeud;
  if (n->DonneDependant(292) || n->DonneDependant(64)) return true;
  SArbre* p = n->DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens; ++i) {
    const LienArbre& l = p->liens[i];
    if (!l.dependant || l.relation != 62) continue;
    Maman lien{m, l.dependant, l.relation, l.indicateurs, 0};
    if (AppliquePrismesDuLienA(l.dependant, c, &lien) || AppliquePrismesDuLienB(l.dependant, c, &lien)) return true;
  }
  return false;
}

bool VerifieSujetCompatibleAvecPron(ContexteAnalyse* c, Maman* m) {
  SArbre* n = m->noeud;
  if (!n->EstVerbe()) return true;
  SArbre* sujet = n->DonneDependantGauche(295);
  SArbre* pronom = n->DonneDependantDroite(258);
  if (sujet && pronom) {
    if (EstMotCategorie(sujet, 128))
      if (SArbre* a = c->DonneArbreAntecedent(m)) sujet = a;
    const bool genre = sujet->DonneGenreSem() & pronom->DonneGenreSem();
    const bool nombre = sujet->DonneNombreSem() & pronom->DonneNombreSem();
    if (genre && nombre) return true;
    if (genre || nombre)
      MultipliePoidsArbre(n, m, 70,
                          "VerifieSujetCompatibleAvecPron - pas le même genre ou pas le "
                          "même nombre");
  }
  MultipliePoidsArbre(n, m, 50, "VerifieSujetCompatibleAvecPron - baisse globale");
  return true;
}

bool PreVerifSiTantEst(ContexteAnalyse*, Maman* m) {
  SArbre* parent = Parent(m);
  SArbre* v = m->mere ? Parent(m->mere) : nullptr;
  if (!EstMot(parent, 611) || !v || !v->mot || !v->mot->EstCategorie151Ou206Filtre()) return true;
  SArbre* sujet = v->DonneDependantGauche(295);
  if (!sujet || !sujet->AInfoFlexion(1645) || sujet->ATraitSyntaxique(4)) return true;
  if (!EstMot(v, 1671)) {
    if (!v->ATrait(2042)) return true;
    SArbre* etre = v->TrouveDependantDroiteAvecRelation(
        [](SArbre* x, std::uint16_t) { return EstMot(x, 1671) && Modes(x) == 16; }, false);
    if (!etre) return true;
    v = etre;
  }
  if (v->FinitAvecSonMot(false) &&
      !v->ChercheDependantGaucheParTest([](SArbre* x) { return x->mot && x->mot->EstCategorie108Ou146A150(); }, false))
    return false;
  if (v->ChercheDependantDroiteParTest([](SArbre* x) { return x->DonneCategorie() == 423; }, false)) return false;
  SArbre* d57 = v->DonneDependantDroite(57);
  if (d57 && d57->DonneCategorie() == 436) return !EstMot(d57->DonneIntroducteur(), 1461);
  return true;
}

// ---- The «ne» alone
// ---------------------------------------------------------------------------

namespace {

bool EstMotAutre(SArbre* x) { return EstMot(x, 32); }

// A left adjective «autre» and a determiner of category 6.
bool AAutreEtDeterminant6(SArbre* x) {
  SArbre* d = x->DonneDependantGauche(122);
  return x->ChercheDependantGaucheParTest(EstMotAutre, false) && d && d->DonneCategorie() == 6;
}

bool ADroite265Et261(SArbre* x) { return x->DonneDependantDroite(265) && x->DonneDependantDroite(261); }

// «autre que»: a node with a left «autre» and a determiner of category 6, or
// the word «autre» itself on relation 50, with right dependants 265 and 261.
bool PreVerifAutreQue(SArbre* x, std::uint16_t r) {
  return (AAutreEtDeterminant6(x) || (EstMot(x, 32) && r == 50)) && ADroite265Et261(x);
}

bool ATrait17(SArbre* x) { return x->ATraitSyntaxique(17); }

// «aussi» among the parent's dependants that end before the node, directly or
// under dependants with trait 17.
bool AAussiAvant(SArbre* x, int debut) {
  SArbre* p = x->DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens; ++i) {
    SArbre* d = p->liens[i].dependant;
    if (!d || d->DonneFin() > debut) continue;
    if (EstMot(d, 296) || (d->ATraitSyntaxique(17) && AAussiAvant(d, debut))) return true;
  }
  return false;
}

// The comparison or construction that makes the «ne» expletive; *sortie:
// the «ne» is one too many there.
bool PreVerifNeExpletif(SArbre* n, SArbre* parent, std::uint16_t r, bool* sortie) {
  if (n->ATraitSyntaxique(17)) {
    SArbre* p = n->DonneNoeudPorteur();
    for (int i = 0; i < p->nbLiens; ++i) {
      const LienArbre& l = p->liens[i];
      if (l.dependant && (l.indicateurs & kLienADroite) && PreVerifAutreQue(l.dependant, l.relation)) return true;
    }
    if (ADroite265Et261(n) && n->ChercheDependantDroiteParTest(AAutreEtDeterminant6, false)) return true;
  }
  if (parent) {
    if (r == 261 && parent->ATraitSyntaxique(17)) return *sortie = true;
    if (n->DonneCategorie() == 325) {
      if (EstDeterminantComparatif(n->DonneDependantGauche(233))) return *sortie = true;
    }
    if (r == 271 && (n->DonneCategorie() == 488 || n->DonneCategorie() == 492)) {
      if (EstCategorieDansGroupe(parent->DonneCategorie(), 601)) return true;
      if (parent->ChercheDansDescendantsDroite(ATrait17, false)) return *sortie = true;
    }
    if ((r == 81 || r == 85 || r == 94) && (Modes(n) == 16 || n->DonneCategorie() == 468)) {
      SArbre* o = parent->DonneDependantDroite(81);
      if (parent->ATrait(1286) || (EstMotCategorie(o, 45) && o->ATrait(1286))) return true;
    }
  }
  if (EstMot(n, 1569)) {
    SArbre* o = n->DonneDependantDroiteFige(81);
    SArbre* f = n->DonneDependantDroiteFige(100);
    if (EstMot(o, 818) || (EstMot(f, 1679) && f->DonneCategorie() == 461)) return true;
  }
  // «de peur que», «de crainte que»: the word right before the «que» calls it.
  SArbre* que = n->DonneDependantGauche(103);
  if (que && que->mot && que->mot->TrouveMotAGauche([](Mot* x) { return x->ATrait(1286); }, false, false)) return true;
  return parent && n->EstComparaisonAvec(parent);
}

bool EstPlusCompte(SArbre* x) { return EstMot(x, 262) || EstMot(x, 1200) || EstMot(x, 559); }

// «plus» counted as a comparative, a noun or a determiner where it is the
// second negative word.
bool PreVerifPlusCompte(SArbre* n) {
  SArbre* p = n->DonneNoeudPorteur();
  for (int i = 0, vus = 0; i < p->nbLiens && vus < 5; ++i) {
    if (!p->liens[i].dependant) continue;
    ++vus;
    if (EstPlusCompte(p->liens[i].dependant)) return true;
  }
  if (SArbre* aux = n->DonneAuxiliaire()) {
    for (int i = 0; i < p->nbLiens; ++i) {
      SArbre* d = p->liens[i].dependant;
      if (d && d->DonneDebut() >= aux->DonneFin() && EstPlusCompte(d)) return true;
    }
  }
  return AAutreLectureDeCategorie(n, 21);
}

// A negative word or a restrictive «que» among the next readings of the clause, which the tree did
// not tie to the verb (a coordination that takes «pas» after its last member).
bool EstNegatifOuQue(Mot* x) {
  if (EstLectureNegative(x)) return true;
  return x->DonneLexie() && x->DonneLexie()->DonneFormeCanonique(x->DonneContextePerso()).Vue() == u"que";
}

bool NegationPlusLoin(Mot* verbe) {
  Mot* x = verbe;
  for (int k = 0; k < 8 && x; ++k) {
    if (x->TrouveMotADroite(EstNegatifOuQue, false, false)) return true;
    x = x->TrouveMotADroite([](Mot*) { return true; }, false, false);
    if (x && EstMotFrontiere(x)) return false;
  }
  return false;
}

bool EstAdverbe30(SArbre* x) { return EstMotCategorie(x, 30); }
bool ATrait3592(Mot* x) { return x->ATrait(3592); }

}  // namespace

bool PreVerifNeSeul(ContexteAnalyse*, Maman* m, SArbre* n, SArbre* ne) {
  SArbre* parent = Parent(m);
  if (n->DonneCategorie() == 296) return true;
  SArbre* d102 = n->DonneDependantGauche(102);
  if (!d102 && n->EstCoordination() && n->DonneDependantGauche(103)) {
    SArbre* d = n->DonneNoeudDeTete()->DonneDependantGauche(102);
    if (d && d->DonneCategorie() == 17) d102 = d;
  }
  if (d102 && d102->ATrait(1286)) {
    if (EstMot(d102, 553) && !(parent && parent->ATraitSyntaxique(8)))
      ne->SignaleDetection(TypeDetectionArbre("AlerteNeExpletifSurpefluAvecSansQue"), d102, 0, nullptr, nullptr);
    return true;
  }
  // «plus de gâteaux que tu n'en as mangé»: the «que» clause with a «ne» after a noun counted by a comparative is
  // the comparison, not a relative of the noun.
  if (m->relation == 271 && EstNomCompteParComparatif(parent) && EstMot(n->DonneDependantGauche(81), 1487))
    return false;
  bool sortie = false;
  if (PreVerifNeExpletif(n, parent, m->relation, &sortie)) {
    if (sortie && parent->ATraitSyntaxique(17) && AAussiAvant(parent, n->DonneDebut()))
      ne->SignaleDetection(TypeDetectionArbre("AlerteNeExpletifSurpefluAvecAdvCompar"), nullptr, 0, nullptr, nullptr);
    return true;
  }
  SArbre* intro = n->DonneIntroducteur();
  if (intro && intro->ATrait(3494) && n->ADependantSelon([](SArbre* x) { return x->ATraitSyntaxique(7); }, false)) {
    ne->SignaleDetection(TypeDetectionArbre("MotsSuperflus_Ne_SansNe"), nullptr, 0, nullptr, nullptr);
    return true;
  }
  if (PreVerifPlusCompte(n)) return false;
  if (n->ChercheDependantDroiteParTest(EstAdverbe30, false)) {
    n->SignaleDetection(TypeDetectionArbre("AlerteNegIncompleteAvecAdvNegInsistance"), nullptr, 10, nullptr, nullptr);
    return true;
  }
  if (n->ATraitSyntaxique(10)) return true;
  if (EstMot(n, 1569)) {
    SArbre* o = n->DonneDependantDroite(81);
    SArbre* d94 = o ? o->DonneDependantDroite(94) : nullptr;
    if (o && (o->ATraitSyntaxique(44) || o->ATraitSyntaxique(43)) && d94 && d94->DonneCategorie() == 419 &&
        d94->ATraitSyntaxique(7))
      return true;
  }
  SArbre* porteur = n->DonneNoeudPorteur();
  for (int i = 0; i < porteur->nbLiens; ++i) {
    const LienArbre& l = porteur->liens[i];
    if (!l.dependant || !(l.indicateurs & kLienADroite)) continue;
    SArbre* par = EstMot(l.dependant, 1461) ? l.dependant : l.dependant->DonneDependantGauche(244);
    if (EstMot(par, 1461) && n->DonneEcartPositions(par) <= 6) {
      par->SignaleDetection(TypeDetectionArbre("Substitue_ParPas"), n, 10, nullptr, nullptr);
      return true;
    }
  }
  if (Modes(n) == 8) return false;
  // Heuristic of ours: a verbal locution whose last word completes the negation («ne dire mot») stands for
  // the reading of trait 3592 after the verb.
  if (n->mot && n->mot->ATrait(3592)) return true;
  Mot* x = n->mot;
  for (int k = 0; k < 6 && x; ++k) {
    if (x->TrouveMotADroite(ATrait3592, false, false)) return true;
    x = x->TrouveMotADroite([](Mot*) { return true; }, false, false);
  }
  if (!NegationPlusLoin(n->mot))
    ne->SignaleDetection(TypeDetectionArbre("AlerteNegIncomplete"), nullptr, 10, nullptr, nullptr);
  return true;
}
