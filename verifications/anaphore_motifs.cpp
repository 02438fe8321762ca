// The visit of the pronouns of an evaluated tree: the pattern sequences of
// the object «le/la/les» and of the subject «il/elle/ils/elles», the
// vocative of a second-person object pronoun, then the ranked search.
#include "analyse/analyseur.h"
#include "analyse/contexte_analyse.h"
#include "analyse/coordonnant.h"
#include "analyse/evaluation.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/predicats_verbes.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "verifications/anaphore.h"
#include "verifications/anaphore_internes.h"

namespace {

// These helpers accept a null node, link or word and answer false or null, so the patterns can
// chain lookups, as in EstMot(q->DonneIntroducteur(), ...), without testing each step.
bool EstCateg(SArbre* n, typCateg c) { return n && n->mot && n->mot->EstCategorie(c); }
bool EstMot(SArbre* n, NoMotFixe f) { return n && n->mot && n->mot->EstMotFixe(f); }
// A Maman is a link seen from below: l->noeud is the node itself and l->mere the link of its
// parent, so Tete climbs one level and GrandParent two.
SArbre* Tete(Maman* l) { return l && l->mere ? l->mere->noeud : nullptr; }
SArbre* GrandParent(Maman* l) { return l && l->mere && l->mere->mere ? l->mere->mere->noeud : nullptr; }
Coordonnant* EnCoordination(SArbre* n) { return n && n->EstCoordination() ? static_cast<Coordonnant*>(n) : nullptr; }
// The candidate comes first and the pronoun's link second. A false result means the link was
// refused, and the calling sequence goes on to its next pattern.
bool Lie(ContexteAnalyse* c, SArbre* a, Maman* l, PhraseImpl* s, const char* libelle, bool t = false, bool v = false,
         bool d = false) {
  return LieAnaphoreSelonMotif(c, a, l, s, libelle, t, v, d);
}

// ---- The patterns ------------------------------------------------------------------------------------

bool TesteMotifQuantA(ContexteAnalyse* c, Maman* l, PhraseImpl* s) {
  SArbre* h = Tete(l);
  SArbre* p = l->noeud;
  SArbre* q = h ? h->DonneDependantGauche(62) : nullptr;
  if (!q || q->EstVerbe() || !EstMot(q->DonneIntroducteur(), MotFixeQuant)) return false;
  // Genders and numbers are bit masks, so a non-zero & means compatible. For a pronoun of gender 1
  // and number 1, an object pronoun of gender 3 and number 1 gives 3 & 1 = 1 and 1 & 1 = 1: that
  // object could take up the «quant à» phrase itself, and the pattern gives way.
  if (EstCateg(p, 113)) {
    SArbre* o = h->DonneDependant(81);
    if (o && EstCateg(o, 148) && (o->DonneGenreLex() & p->DonneGenreLex()) &&
        (o->DonneNombreLex() & p->DonneNombreLex()))
      return false;
  }
  return Lie(c, q, l, s, "MotifQuantA", true);
}

bool TesteMotifDisloquee(ContexteAnalyse* c, bool visite, Maman* l, bool strict, PhraseImpl* s) {
  SArbre* d = TrouveElementDisloque(c, l, strict);
  if (!d) return false;
  // The first flag of Lie needs all three conditions: a strict search, the visit flag and an
  // element that stands as an independent utterance.
  const bool t = strict && visite && d->EstEnonceIndependant(c);
  return Lie(c, d, l, s, "MotifDisloquee", t);
}

// Goes down from the head's dependant 295 to its dependant 271, and takes candidates inside that
// clause: first o, its dependant 81, then q, its dependant 295. Both must exist, even though only
// one is linked.
bool TesteMotifRelatif(ContexteAnalyse* c, Maman* l, PhraseImpl* s) {
  SArbre* h = Tete(l);
  SArbre* p = l->noeud;
  SArbre* sujet = h ? h->DonneDependant(295) : nullptr;
  SArbre* t = sujet ? sujet->DonneDependant(271) : nullptr;
  SArbre* o = t ? t->DonneDependant(81) : nullptr;
  SArbre* q = t ? t->DonneDependant(295) : nullptr;
  if (!o || !q) return false;
  const std::uint8_t np = p->DonneNombreLex();
  // Lie stands last in the condition, so it runs only once the number tests pass, and a refusal
  // falls through to the second candidate. Here both the lexical and the semantic number of o must
  // equal the pronoun's.
  if (EstCateg(q, 128) && o->DonneNombreLex() == np && o->DonneNombreSem() == np && Lie(c, o, l, s, "MotifRelatif - 1"))
    return true;
  if (!o->mot || o->mot->DonneCategorie() != 126) return false;
  // For q one matching number is enough, lexical or semantic; it fails only when both differ.
  if (q->DonneNombreLex() != np && q->DonneNombreSem() != np) return false;
  return Lie(c, q, l, s, "MotifRelatif - 2");
}

// The candidate comes from one of two places: the member before the current one when the head is a
// coordination, or else the node above when the head hangs from it by relation 62. In both cases
// the node that supplies it must carry coordination flag 4.
bool TesteMotifAttribut(ContexteAnalyse* c, Maman* l, PhraseImpl* s) {
  SArbre* h = Tete(l);
  SArbre* p = l->noeud;
  if (!h) return false;
  SArbre* a = nullptr;
  SArbre* m = nullptr;
  if (Coordonnant* k = EnCoordination(h); k && !h->ACoocDrapeau(4)) {
    m = k->DonneMembrePrecedent();
    if (m && m->ACoocDrapeau(4)) a = m->DonneDependantGauche(295);
  }
  if (!a) {
    // Clearing m keeps the later replacement by dependant 50 for the coordination route; otherwise
    // a member that gave no candidate could still supply one.
    m = nullptr;
    SArbre* g = GrandParent(l);
    if (l->mere->relation != 62 || !g || !g->ACoocDrapeau(4)) return false;
    a = g->DonneDependant(295);
    // On this route the candidate must begin before the pronoun, so the pattern looks backwards
    // only.
    if (!a || a->DonneDebut() >= p->DonneDebut() || (a->mot && a->mot->EstCategorie151Ou204A208())) return false;
    if (l->relation == 295 && !SontAccordables(c, a, p, false)) return false;
  }
  if (m && m->DonneDependant(11) && m->DonneDependant(50)) a = m->DonneDependant(50);
  SArbre* sujet = h->DonneDependantGauche(295);
  if (!sujet || !a->mot) return false;
  const typCateg ca = a->mot->DonneCategorie();
  if (ca == 122 || ca == 119 || ca == 120 || ca == 121 || ca == 129) return false;
  // The pattern gives up when the head's own left dependant 295 already refers to the same thing
  // as the candidate.
  if (DesigneMemeReferent(c, a, sujet, true, nullptr)) return false;
  return Lie(c, a, l, s, "MotifAttribut");
}

// Tries the verbal complements of m in the order 81, 84, 85 and keeps the first one present; a
// refusal further on does not bring back the others. One that begins where the pronoun begins is
// taken to be the pronoun and rejected. When its type is 151, its dependant 295 is linked instead.
bool TesteMotifSujetCoordTestsCommuns(ContexteAnalyse* c, Maman* l, SArbre*, SArbre* m, PhraseImpl* s) {
  SArbre* p = l->noeud;
  SArbre* o = m->DonneComplementVerbal(81);
  if (!o) o = m->DonneComplementVerbal(84);
  if (!o) o = m->DonneComplementVerbal(85);
  if (!o || o->DonneDebut() == p->DonneDebut()) return false;
  if (o->type == 151) {
    SArbre* a = o->DonneDependant(295);
    return a && Lie(c, a, l, s, "MotifSujetCoordTestsCommuns - 1");
  }
  return Lie(c, o, l, s, "MotifSujetCoordTestsCommuns - 2");
}

// A missing dependant 295 counts as shared only if the verb lacking it has verbal traits 16. With
// none on either side, both verbs need that value. With one on each side, they must share a
// referent and not be distinct mentions.
bool PartagentLeSujet(ContexteAnalyse* c, Maman* l, SArbre* k, SArbre* m) {
  SArbre* b = m->DonneDependant(295);
  SArbre* cs = k->DonneDependant(295);
  auto mode16 = [](SArbre* x) { return x->EstVerbe() && x->DonneTraitsVerbaux() == 16; };
  if (!b && mode16(m) && (cs || mode16(k))) return true;
  if (b && !cs && mode16(k)) return true;
  if (b && cs && DesigneMemeReferent(c, b, cs, true, nullptr) && !b->EstMentionDistincte(cs, l)) return true;
  return false;
}

// Serves both coordinated clauses and a left clause in relation 62: k is the upper node and m the
// verb whose complement is the candidate. Unless the two share their dependant 295, both must
// carry syntactic trait 5.
bool TesteMotifCODOuCircTestsCommuns(ContexteAnalyse* c, Maman* l, SArbre* k, SArbre* m, PhraseImpl* s, bool t) {
  SArbre* p = l->noeud;
  SArbre* h = Tete(l);
  if (m->mot && m->mot->EstDrapeau2()) return false;
  if (!PartagentLeSujet(c, l, k, m) && !(k->ATraitSyntaxique(5) && m->ATraitSyntaxique(5))) return false;
  SArbre* o = m->DonneComplementVerbal(81);
  if (!o) o = m->DonneComplementVerbal(84);
  if (!o) o = m->DonneComplementVerbal(85);
  if (!o || o->DonneDebut() == p->DonneDebut()) return false;
  // A complement that disagrees with the pronoun is replaced by its dependant 92 if that one
  // agrees. This must come before the tests below, which then judge the replacement.
  if (SArbre* n = o->DonneDependant(92); n && SontEnDesaccord(c, p, h, o) && SontAccordables(c, n, p, false)) o = n;
  if (h && !o->DependantsTousParmiCodes(true, {122, 151, 150}) && o->DonneDependantDroite(94) &&
      EstMot(m, MotFixeAvoir))
    return false;
  if (!SontCompatiblesEnGenre(c, o, p, false)) return false;
  if (o->type == 151) {
    SArbre* a = o->DonneDependant(295);
    // For this form of pronoun the clause itself is taken up, not its dependant 295. If that
    // dependant exists and EstRepriseDeProposition says no, the pattern fails without trying it as
    // a candidate.
    if (ArbreEstCategPronomPersonnelLeEtNombreEgal1SaufGenreEgal2(p)) {
      if (a && !EstRepriseDeProposition(c, l, h, a, nullptr)) return false;
      return c->LieAProposition(p, true) != nullptr;
    }
    return a && Lie(c, a, l, s, "MotifCODOuCircTestsCommuns - 1");
  }
  // Outside type 151, the candidate needs a left dependant 122 and must not be determined by
  // «chaque» or «aucun».
  SArbre* d = o->DonneDependantGauche(122);
  if (!d || o->ADeterminantChaqueOuAucun()) return false;
  return Lie(c, o, l, s, "MotifCODOuCircTestsCommuns - 2", t);
}

// Treats the left clause in relation 62 as the previous member of a coordination, handing x and cc
// to the shared tests as k and m. The clause must be headed by a verb and have no dependant 50.
bool TesteMotifCircGauche(ContexteAnalyse* c, Maman* l, PhraseImpl* s) {
  SArbre* x = l->TrouveAncetreVerbal([](SArbre* n) { return n->ADependantGauche62(); });
  SArbre* cc = x ? x->DonneDependantGauche(62) : nullptr;
  if (!cc || !cc->EstVerbe() || cc->DonneDependant(50)) return false;
  if (l->noeud->EstSujetPremiereDeuxiemePersonne(cc)) return TesteMotifSujetCoordTestsCommuns(c, l, x, cc, s);
  return TesteMotifCODOuCircTestsCommuns(c, l, x, cc, s, false);
}

bool TesteMotifCoordPropositions(ContexteAnalyse* c, Maman* l, PhraseImpl* s) {
  SArbre* h = Tete(l);
  SArbre* p = l->noeud;
  if (!h) return false;
  SArbre* k = l->TrouveAncetreVerbal([](SArbre* n) { return n->EstCoordination(); });
  if (!k || k->ATraitSyntaxique(8)) return false;
  // The cast relies on the predicate just above, which accepts coordinations only.
  SArbre* m = static_cast<Coordonnant*>(k)->DonneMembrePrecedent();
  if (!m || !m->EstVerbe() || m->EstSansDependantPropre(true) || m->DonneDependant(50)) return false;
  if (SArbre* d62 = m->DonneDependantGauche(62); d62 && d62->DonneDependant(50)) return false;
  if (m->DonneDependantGauche(84)) return false;
  if (p->EstSujetPremiereDeuxiemePersonne(m)) return TesteMotifSujetCoordTestsCommuns(c, l, k, m, s);
  // A pronoun of category 113 is linked only through the branch above; the complement tests are
  // left to the other pronouns.
  if (EstCateg(p, 113)) return false;
  // The last argument becomes the first flag of Lie: true when the head and the previous member
  // begin at the same place.
  return TesteMotifCODOuCircTestsCommuns(c, l, k, m, s, h->DonneDebut() == m->DonneDebut());
}

bool TesteMotifCoordETSujetSeul(ContexteAnalyse* c, Maman* l, PhraseImpl* s) {
  SArbre* p = l->noeud;
  if (!Tete(l)) return false;
  Maman* lk = l->TrouveLienAncetreVerbal([](SArbre* n, std::uint16_t) { return n->EstCoordination(); });
  Coordonnant* k = lk ? EnCoordination(lk->noeud) : nullptr;
  if (!k || !k->EstVerbe()) return false;
  SArbre* m = k->DonneMembrePrecedent();
  // A previous member with any of these relations is left to the other patterns; without them, its
  // dependant 295 is the candidate here.
  if (!m || m->TrouveRelationsParmi({81, 85, 84, 62})) return false;
  SArbre* s1 = k->DonneDependant(295);
  SArbre* s2 = m->DonneDependant(295);
  if (!s1 || !s2 || !s2->mot) return false;
  const typCateg c2 = s2->mot->DonneCategorie();
  if (c2 == 119 || c2 == 122) return false;
  if (k->EstMotIlEtGenreEgal1EtTraitSyntaxique4EtAutres(s2)) return false;
  // If both members already have the same referent in relation 295, the pattern adds no link.
  if (DesigneMemeReferent(c, s2, s1, true, nullptr)) return false;
  if (p->DonnePersonne() != s2->DonnePersonne()) return false;
  return Lie(c, s2, l, s, "MotifCoordETSujetSeul", true);
}

// Links the pronoun to a clause rather than to a noun, so success comes from LieAProposition and
// not from Lie. Gender 2 is excluded at once; genders 1 and 3 go on.
bool TesteMotifLeProposition(ContexteAnalyse* c, Maman* l, bool neutre, PhraseImpl*) {
  SArbre* h = Tete(l);
  SArbre* p = l->noeud;
  if (!h || p->DonneGenreLex() == 2) return false;
  const bool e = h->DonneCategorie() == 233 || c->TesteRepriseProposition(l);
  bool f = false;
  if (EstCateg(h, 205) && h->DonneGenreLex() == 2) {
    if (!e || !(ArbreATraitParmi1272(h) || h->ATrait(2088) || h->ATrait(2089) || h->ATrait(1276) || h->ATrait(2090)))
      return false;
    SArbre* d = TrouveElementDisloque(c, l, true);
    if (d && !EstCateg(d, 120) && !EstCateg(d, 119)) return false;
    f = true;
  }
  if (!h->DonneCoocsSelon(1, 2481, 0)) return false;
  if (e) return c->LieAProposition(p, true) != nullptr;
  // Without a direct sign of a clause being taken up, the link needs a neutral reading of the
  // pronoun and an ancestor with a conjunction, set apart by punctuation.
  if (!neutre || f) return false;
  SArbre* y = l->TrouveAncetreVerbal([](SArbre* n) { return n->ADependantConjonction(); });
  if (!y || !c->EstIsoleParPonctuation(y)) return false;
  return c->LieAProposition(p, true) != nullptr;
}

// Looks forward: the pronoun comes first and the candidate is the dependant 295 of a node v that
// begins after it. A neutral reading rules the pattern out.
bool TesteMotifCCircCataphore(ContexteAnalyse* c, Maman* l, bool neutre, PhraseImpl* s) {
  SArbre* h = Tete(l);
  SArbre* g = GrandParent(l);
  SArbre* p = l->noeud;
  if (neutre || !h || h->DonneCategorie() == 279 || !g) return false;
  std::uint16_t r = l->mere->relation;
  SArbre* v = g;
  // Through a relation 271 the search climbs one level more, and r becomes the relation of that
  // upper link, so the test for 62 below applies to it.
  if (r == 271) {
    Maman* lg = l->mere->mere;
    v = lg->mere ? lg->mere->noeud : nullptr;
    if (!v || EstMot(g->DonneIntroducteur(), MotFixeParmi)) return false;
    r = lg->relation;
  }
  if (r != 62 || v->DonneDebut() <= p->DonneDebut()) return false;
  SArbre* sujet = v->DonneDependant(295);
  if (!sujet) return false;
  // A candidate of this category group that already has an anaphora is refused, so the pronoun is
  // not linked to another linked one.
  if (EstCategorieDansGroupe(sujet->DonneCategorie(), 612) && sujet->mot && sujet->mot->DonneAnaphore()) return false;
  bool genre = false, nombre = false;
  if (!SontEnDesaccordDetail(c, p, h, sujet, &genre, &nombre, nullptr, nullptr))
    return Lie(c, sujet, l, s, "MotifCCircCataphore");
  // Only a disagreement in gender alone can be overcome, and then only with the traits tested
  // below; a difference in number ends the pattern.
  if (nombre || !genre) return false;
  SArbre* d102 = h->DonneDependantGauche(102);
  if (!d102 || !d102->ATrait(1363) || !v->ATrait(2658)) return false;
  return Lie(c, sujet, l, s, "MotifCCircCataphore", true);
}

// ---- The sequences --------------------------------------------------------------------------------------

void TesteMotifsPronomObjet(ContexteAnalyse* c, Maman* l, bool, PhraseImpl* s, bool visite) {
  SArbre* h = Tete(l);
  SArbre* p = l->noeud;
  if (!h) return;
  // Computed once for two later patterns with opposite effects: it opens the second route of
  // TesteMotifLeProposition and closes TesteMotifCCircCataphore.
  bool neutre = false;
  if (p->DonneNombreLex() == 1 && p->DonneGenreLex() != 2) {
    SArbre* d83 = h->DonneDependantDroite(83);
    neutre = (!d83 && ArbreEstMotFaireVOuRefaire(h)) || h->DonneCoocsSelon(1, 2481, 2) || EstMot(h, MotFixeDire) ||
             EstMot(h, MotFixeEsperer) ||
             (d83 && ArbreEstMotFaireVOuRefaire(h) && !d83->ATrait(2684) && d83->DonneCoocsSelon(1, 2481, 0));
  }
  if (TesteMotifQuantA(c, l, s) || TesteMotifDisloquee(c, visite, l, true, s) || TesteMotifRelatif(c, l, s)) return;
  // «MotifCoordEtAverbal»: the member before the current one of a coordination of nouns above.
  Maman* niveau = l->mere;
  // Looks at up to three levels, starting from the head itself; levels that do not qualify use up
  // a turn too. The first with nouns on both sides is the only one tried, because a refused link
  // breaks out of the loop.
  for (int i = 0; i < 3 && niveau && niveau->noeud; ++i, niveau = niveau->mere) {
    Coordonnant* k = EnCoordination(niveau->noeud);
    if (!k) continue;
    SArbre* d = k->DonneMembrePrecedent();
    if (!d || !ArbreEstNomOuNomPropreExact(d) || !ArbreEstNomOuNomPropreExact(k)) continue;
    // When the noun stands for a clause, the sequence ends here whatever LieAProposition answers,
    // and no later pattern or ranked search runs.
    if (EstRepriseDeProposition(c, l, h, d, nullptr)) {
      c->LieAProposition(p, false);
      return;
    }
    if (Lie(c, d, l, s, "MotifCoordEtAverbal")) return;
    break;
  }
  if (TesteMotifAttribut(c, l, s) || TesteMotifCoordPropositions(c, l, s) || TesteMotifCircGauche(c, l, s) ||
      TesteMotifCoordETSujetSeul(c, l, s) || TesteMotifLeProposition(c, l, neutre, s) ||
      TesteMotifCCircCataphore(c, l, neutre, s))
    return;
  ChercheAntecedentParRang(c, l, true, s, visite, true);
}

// Here TesteMotifCoordETSujetSeul comes before TesteMotifCircGauche, the reverse of the object
// sequence, and the detached element is sought in non-strict mode after them.
void TesteMotifsDivers(ContexteAnalyse* c, Maman* l, bool, PhraseImpl* s, bool visite) {
  SArbre* h = Tete(l);
  SArbre* p = l->noeud;
  if (!h) return;
  // An impersonal «il» or an «on» has nothing to refer to, so it is left unlinked before any
  // pattern can attach it.
  if (EstCateg(p, 113) && p->DonnePersonne() == 4 && p->DonneGenreLex() == 1 &&
      (h->EstConstructionImpersonnelle(p) || ArbreEstMotOnOuLOn(p)))
    return;
  if (TesteMotifQuantA(c, l, s) || TesteMotifCoordPropositions(c, l, s) || TesteMotifCoordETSujetSeul(c, l, s) ||
      TesteMotifCircGauche(c, l, s))
    return;
  // «MotifCCircPartPresent».
  if (SArbre* x = l->TrouveAncetreVerbal([](SArbre* n) { return n->ADependantGauche62(); })) {
    SArbre* cc = x->DonneDependantGauche(62);
    // The clause must touch the pronoun: if its end is 5, the pronoun must begin at 5.
    if (cc && cc->DonneCategorie() == 512 && cc->DonneFin() == p->DonneDebut() &&
        Lie(c, cc, l, s, "MotifCCircPartPresent"))
      return;
  }
  if (SArbre* d = TrouveElementDisloque(c, l, false); d && Lie(c, d, l, s, "MotifDisloquee")) return;
  if (TesteMotifAttribut(c, l, s)) return;
  // «MotifConjRelatif».
  if (SArbre* g = GrandParent(l); g && h->DonneDependantGauche(102)) {
    SArbre* o = h->DonneDependantGauche(81);
    SArbre* cc = g->DonneDependantGauche(62);
    SArbre* sujet = g->DonneDependantGauche(295);
    // The candidate must end at or before the start of the 62 clause, which fixes the order
    // candidate, then clause. The head's left object must be absent or of category 108.
    if ((!o || EstCateg(o, 108)) && cc && sujet && sujet->DonneFin() <= cc->DonneDebut() &&
        Lie(c, sujet, l, s, "MotifConjRelatif"))
      return;
  }
  // «MotifRelatifCoord».
  if (Coordonnant* k = EnCoordination(GrandParent(l)); k && l->mere->relation == 271 && k->IndiceMembreCourant > 0) {
    SArbre* m1 = k->DonneMembre(1);
    SArbre* t = m1 ? m1->DonneDependantDroite(271) : nullptr;
    SArbre* sujet = t && t->EstVerbe() ? t->DonneDependant(295) : nullptr;
    if (sujet && Lie(c, sujet, l, s, "MotifRelatifCoord")) return;
  }
  // No neutral reading is computed in this sequence; passing false keeps the pattern open.
  if (TesteMotifCCircCataphore(c, l, false, s)) return;
  // «MotifSurtout».
  if (SArbre* g = GrandParent(l);
      g && l->relation == 295 && h->EstVerbe() && h->DonneDependantGauche(102) && EstMot(g, MotFixeEtreV)) {
    SArbre* d64 = g->DonneDependantDroite(64);
    SArbre* sujet = g->DonneDependantGauche(295);
    if (d64 && d64->ATrait(1026) && d64->DonneFin() == h->DonneDebut() && sujet &&
        Lie(c, sujet, l, s, "MotifSurtout", true))
      return;
  }
  ChercheAntecedentParRang(c, l, false, s, visite, true);
}

// The vocative a second-person object pronoun takes up.
bool LiePronomAApostrophe(ContexteAnalyse* c, Maman* l, PhraseImpl* s) {
  SArbre* p = l->noeud;
  for (Maman* m = l; m && m->mere; m = m->mere) {
    SArbre* a = m->mere->noeud;
    SArbre* v = a ? a->DonneDependant(39) : nullptr;
    if (!v) continue;
    if (v->ATrait(1370) && p->DonneNombreLex() == 1) return false;
    // A vocative of number 1 can still go with a pronoun of number 2, as in «Marie, je vous vois»;
    // it is refused here only when the head has a dependant 311 or 78.
    if (v->DonneNombreLex() == 1 && p->DonneNombreLex() == 2 && Tete(l) &&
        (Tete(l)->DonneDependant(311) || Tete(l)->DonneDependant(78)))
      return false;
    DonneesTrouveAntecedent d{c, s, false};
    Anaphore* q = AppliqueAuLienDuNoeud(v, l, TrouveAntecedentRappel, &d);
    if (!q) continue;
    q->ClassePronom(p);
    q->EvaluePronom(c, l);
    // The candidate is classed and evaluated against the pronoun first; its state bits and the
    // vetoes are read only afterwards.
    if ((q->etat & 0x1) || c->PersonneIncompatible(q, l) || q->EstPronomDeSonAntecedent(l, s) ||
        VetoDesaccordGenreMarque(c, q, l) || l->EstObjetDeVerbeTrait2052(p, q))
      return false;
    bool bloque = false;
    c->VerifieAutresPronoms(l, q, nullptr, &bloque, nullptr);
    return !bloque && c->LieAnaphoreACandidat(p, q, s, true);
  }
  return false;
}

// A noun of the other gender than `genre` among the right dependants of n, at any depth.
bool ANomDAutreGenreADroite(SArbre* n, std::uint8_t genre) {
  SArbre* porteur = n->DonneNoeudPorteur();
  for (int i = 0; i < porteur->nbLiens; ++i) {
    const LienArbre& l = porteur->liens[i];
    if (!(l.indicateurs & kLienADroite) || !l.dependant) continue;
    const std::uint8_t g = l.dependant->DonneGenreLex();
    if ((EstCateg(l.dependant, 45) && (g == 1 || g == 2) && g != genre) || ANomDAutreGenreADroite(l.dependant, genre))
      return true;
  }
  return false;
}

// Heuristic of ours: «l'» and «les», of either gender, before a participle
// take the gender of the common noun they were linked to, so that the
// participle after «avoir» agrees with it («Je ne trouve plus ma clé, où tu
// l'as mise ?»). A clause or a name taken up leaves them be, and so does a
// group holding a noun of the other gender, which it may stand for instead
// («la peau de l'ours avant de l'avoir tué»). True when the pronoun got a gender.
bool ImposeGenreDuNomRepris(SArbre* p, SArbre* h) {
  // The caller has already matched the category of p, which guarantees that p->mot is not null.
  Anaphore* a = p->mot->DonneAnaphore();
  if (!a || p->DonneGenreLex() != 3 || p->DonneGenreSem(false) != 3 || !EstCateg(h, 205) || a->ADrapeau(68))
    return false;
  const std::uint8_t g = a->DonneGenreAntecedent();
  if ((g != 1 && g != 2) || a->DonneCategorieAntecedent() != 45 || a->antecedent->nombre != p->DonneNombreLex())
    return false;
  // When the antecedent has no tree, this check is skipped and the gender is still imposed.
  if (SArbre* antecedent = a->DonneArbreAntecedent(); antecedent && ANomDAutreGenreADroite(antecedent, g)) return false;
  p->ImposeGenre(g, true);
  // Reads the gender back, so the caller asks for a new agreement pass only if the change took
  // hold.
  return p->DonneGenreSem(false) == g;
}

}  // namespace

// ---- The visit ---------------------------------------------------------------------------------------------

void ResoutAnaphoreDuNoeud(SArbre* noeud, void* valeur, Maman* l, bool visite, void*) {
  auto* d = static_cast<DonneesVisiteAnaphore*>(valeur);
  ContexteAnalyse* c = d->contexte;
  SArbre* p = l ? l->noeud : noeud;
  SArbre* h = Tete(l);
  if (!p || !l || noeud->EstPronomSansAntecedent(p, h, l, false)) return;
  // Linking can change the pronoun's gender or number. These copies are taken before it, so that a
  // pronoun going from gender 3 to 1, for example, is noticed at the end.
  const std::uint8_t gA = p->DonneGenreLex(), nA = p->DonneNombreLex();
  if (EstCateg(p, 108) && p->DonnePersonne() == 2) {
    if (LiePronomAApostrophe(c, l, d->phrase) && (p->DonneGenreLex() != gA || p->DonneNombreLex() != nA))
      d->accordARevoir = 1;
    // Returns even when no vocative was found: a second-person pronoun of category 108 never
    // reaches the third-person sequences.
    return;
  }
  if (EstCateg(p, 148)) {
    if (l->relation == 81) {
      TesteMotifsPronomObjet(c, l, false, d->phrase, visite);
      // Must follow the sequence, since it reads the anaphora that the sequence may have attached.
      // It raises the flag itself because it judges by semantic gender, while the final test
      // compares lexical values.
      if (ImposeGenreDuNomRepris(p, h)) d->accordARevoir = 1;
    } else if (l->relation == 50 && c->analyseur) {
      // In relation 50 the pronoun stands for a clause, so it gets a clause anaphora directly,
      // with no search for a candidate.
      p->mot->MetsAnaphore(c->analyseur->CreeAnaphoreProposition());
    }
  } else if (EstCateg(p, 113) && p->DonnePersonne() == 4 && p->DonneGenreLex() != 3) {
    TesteMotifsDivers(c, l, false, d->phrase, visite);
  } else {
    return;
  }
  if (p->DonneGenreLex() != gA || p->DonneNombreLex() != nA) d->accordARevoir = 1;
}
