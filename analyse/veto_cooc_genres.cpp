// Veto tests that choose on the co-occurrence kind, with at most a condition
// or two on the head or the dependent.
#include "analyse/veto_cooc.h"
#include "analyse/veto_cooc_attributs_objet.h"
#include "analyse/veto_cooc_outils.h"

using veto::EstTeteExclue;
using veto::GenreParmi;

// ---- The kind alone ---------------------------------------------------------------------------

bool VetoCoocSujetSeul(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t k) { return k == 0; }
bool VetoCoocObjetDirectSeul(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t k) { return k == 1; }
// Gives the same answer as VetoCoocObjetDirectSeul but is a separate function, so a change to one
// does not reach the other.
bool VetoCoocObjetDirectSeulAvant(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t k) { return k == 1; }
bool VetoCoocAttributDuSujetSeul(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t k) { return k == 2; }
bool VetoCoocPronomPersonnelLui(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t k) { return k == 3; }
bool VetoCoocObjetIndirect85Seul(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t k) { return k == 4; }
bool VetoCoocComplementSeul(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t k) { return k == 6; }
bool VetoCoocNoeud422(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t k) { return k == 7; }
bool VetoCoocPronomPersonnelLeApres(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t k) { return k == 1 || k == 2; }
bool VetoCoocAttributSeul(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t k) { return k == 2 || k == 9; }
bool VetoCoocObjetIndirectOuComplement(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t k) { return k == 3 || k == 6; }
bool VetoCoocNoeud451(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t k) { return k == 4 || k == 6; }
bool VetoCoocComplementOuMesure(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t k) { return k == 6 || k == 14; }
bool VetoCoocNoeud450(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t k) { return GenreParmi(k, {1, 3, 6}); }
bool VetoCoocNoeud375(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t k) { return GenreParmi(k, {1, 4, 6}); }
bool VetoCoocPronomPersonnelY(ContexteAnalyse*, SArbre*, SArbre*, std::uint16_t k) {
  return GenreParmi(k, {3, 6, 7, 11});
}

// ---- The kind and the head's category -----------------------------------------------------------

bool VetoCoocNoeud362(ContexteAnalyse*, SArbre* h, SArbre*, std::uint16_t k) {
  // The head matters for kind 9 alone; kinds 1 and 3 pass even with an excluded head.
  return k == 1 || k == 3 || (k == 9 && !EstTeteExclue(h));
}

bool VetoCoocNoeud461(ContexteAnalyse*, SArbre* h, SArbre*, std::uint16_t k) {
  // Kind 1 passes with any head, kind 7 needs one that is not excluded.
  return k == 1 || (k == 7 && !EstTeteExclue(h));
}

bool VetoCoocNoeud405(ContexteAnalyse*, SArbre* h, SArbre*, std::uint16_t k) {
  // Here it is kind 2 that depends on the head; kind 4 passes with any.
  return k == 4 || (k == 2 && !EstTeteExclue(h));
}

bool VetoCoocNoeud415(ContexteAnalyse* c, SArbre*, SArbre*, std::uint16_t k) {
  if (k == 2 || k == 8 || k == 9) {
    // Kinds 2, 8 and 9 are kept at a small cost, whereas 4 and 6 pass below at full weight.
    c->MultipliePoids(115);
    return true;
  }
  return k == 4 || k == 6;
}

bool VetoCoocNoeud416Apres(ContexteAnalyse* c, SArbre* h, SArbre*, std::uint16_t k) {
  if (k == 4) return true;
  if (k != 2 && k != 8) return false;
  // The scaling precedes the test on the head, so an excluded head refuses the pair and still
  // leaves the weight lowered.
  c->MultipliePoids(115);
  return !EstTeteExclue(h);
}

bool VetoCoocNoeud416(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  // The coordination is tested first, which keeps the weight untouched when that veto applies.
  return !h->EstCoordinationDeMemeVerbe() && VetoCoocNoeud416Apres(c, h, d, k);
}

namespace {

// Kind 4 accepted; 2, 8 and 9 scaled by f, then as 6; 6 unless the head is excluded.
bool Noeud417Selon(ContexteAnalyse* c, SArbre* h, std::uint16_t k, std::uint8_t f) {
  if (k == 4) return true;
  if (k == 2 || k == 8 || k == 9) {
    c->MultipliePoids(f);
    // Changing the local copy of k sends the scaled kinds through the same test on the head as
    // kind 6. Kind 2 with factor 115, for example, lowers the weight, becomes 6, and passes unless
    // the head is excluded.
    k = 6;
  }
  return k == 6 && !EstTeteExclue(h);
}

}  // namespace

bool VetoCoocNoeud417Apres(ContexteAnalyse* c, SArbre* h, SArbre*, std::uint16_t k) {
  return Noeud417Selon(c, h, k, 115);
}

bool VetoCoocNoeud417(ContexteAnalyse* c, SArbre* h, SArbre*, std::uint16_t k) {
  // The && stops before the helper for a coordination of the same verb, so no scaling takes place
  // then.
  return !h->EstCoordinationDeMemeVerbe() && Noeud417Selon(c, h, k, 115);
}

bool VetoCoocPronomInterrogatif137Apres(ContexteAnalyse* c, SArbre* h, SArbre*, std::uint16_t k) {
  // Same rule as VetoCoocNoeud417Apres, with the stronger reduction of 108 for kinds 2, 8 and 9.
  return Noeud417Selon(c, h, k, 108);
}

bool VetoCoocPronomInterrogatif137(ContexteAnalyse* c, SArbre* h, SArbre*, std::uint16_t k) {
  return !h->EstCoordinationDeMemeVerbe() && Noeud417Selon(c, h, k, 108);
}

bool VetoCoocAdjectifExclamatifOuInterrogatif(ContexteAnalyse*, SArbre* h, SArbre*, std::uint16_t k) {
  return k == 2 && !h->EstCoordinationDeMemeVerbe();
}

bool VetoCoocPronomRelatifDont(ContexteAnalyse* c, SArbre* h, SArbre*, std::uint16_t k) {
  if (h->EstCoordinationDeMemeVerbe()) return false;
  if (k == 4) return true;
  if (!GenreParmi(k, {2, 6, 8, 9})) return false;
  // All four remaining kinds pay the same factor, kind 6 included; kind 4 has already returned at
  // full weight.
  c->MultipliePoids(108);
  return true;
}

bool VetoCoocPronomInterrogatifQuEstCeQue(ContexteAnalyse* c, SArbre*, SArbre*, std::uint16_t k) {
  if (k == 4) {
    // Kind 4 is the one that loses weight here; 1, 2 and 8 pass unscaled.
    c->MultipliePoids(76);
    return true;
  }
  return k == 1 || k == 2 || k == 8;
}

bool VetoCoocPronomRelatifDuquel(ContexteAnalyse* c, SArbre*, SArbre* d, std::uint16_t k) {
  // For node category 361 this leaves kind 4 alone, so the reduction below never concerns it.
  if (d->DonneCategorie() == 361 && k != 4) return false;
  if (k == 2 || k == 8 || k == 9) {
    c->MultipliePoids(108);
    return true;
  }
  return k == 4 || k == 6;
}

bool VetoCoocPronomInterrogatifSujet(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  // Agreement is computed only once the kind and a personal mood are established.
  return k == 0 && EstModeVerbalPersonnel(h) && c->VerifieAccordSujetVerbe(h, d);
}

// Departure: «lequel» is the subject or, fronted, the object («Lequel préfères-tu ?»).
bool VetoCoocPronomInterrogatifLequel(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  if (k == 1) return !h->EstCoordinationDeMemeVerbe();
  // Any kind other than 1 goes to the subject test, which accepts nothing but kind 0.
  return VetoCoocPronomInterrogatifSujet(c, h, d, k);
}

bool VetoCoocPronomRelatif130(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  // Unlike VetoCoocPronomInterrogatifSujet, no personal mood is required before the agreement
  // test.
  return k == 0 && c->VerifieAccordSujetVerbe(h, d);
}

bool VetoCoocExpressionAdverbiale(ContexteAnalyse*, SArbre*, SArbre* d, std::uint16_t k) {
  return (k == 6 || k == 14) && d->ATraitSyntaxique(11);
}

bool VetoCoocNoeud360(ContexteAnalyse* c, SArbre* h, SArbre*, std::uint16_t k) {
  return c->VerifieCoocComplementIndirect(h, k);
}

bool ContexteAnalyse::VerifieCoocComplementIndirect(SArbre* h, std::uint16_t k) {
  if (h->EstCoordinationDeMemeVerbe()) return false;
  if (k == 3) return true;
  if (k != 6) return false;
  // The flag costs weight but never the pair: once the coordination is ruled out, kind 6 is
  // accepted either way. Kind 3 has returned before and is not scaled.
  if (h->ACoocDrapeauPrincipal(8)) MultipliePoids(115);
  return true;
}

// ---- Conditions on the head or the dependent --------------------------------------------------

bool VetoCoocNoeud342(ContexteAnalyse* c, SArbre* h, SArbre*, std::uint16_t k) {
  if (!GenreParmi(k, {1, 3, 4, 6, 8})) return false;
  // Kinds 1, 3 and 4 are not affected by an excluded head.
  if (EstTeteExclue(h) && (k == 6 || k == 8)) return false;
  // The check on convenir runs for kind 4 alone; the other kinds left in the list are accepted
  // without it.
  return k != 4 || c->VerifieConvenirAvecEtre(h);
}

bool VetoCoocNoeud716(ContexteAnalyse*, SArbre* h, SArbre*, std::uint16_t k) { return k == 4 && h->ATrait(3701); }

bool VetoCoocNoeud403Apres(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  switch (k) {
    case 4:
      // Kind 4 is refused as soon as d carries paired marks.
      return d->EstSansMarquesAppariees();
    case 6:
      return true;
    case 8:
      // The head is tested before the scaling here, so a refusal leaves the weight as it was.
      if (EstTeteExclue(h)) return false;
      c->MultipliePoids(76);
      return true;
    default:
      return false;
  }
}

bool VetoCoocNoeud350(ContexteAnalyse*, SArbre* h, SArbre*, std::uint16_t k) {
  if (k == 2) return true;
  if (k != 9) return false;
  // A single right dependent of the head that matches is enough to refuse kind 9. The lambda only
  // turns the member test into the callback form that the search takes.
  return !h->ChercheDansDependantsDroite([](SArbre* n) { return n->EstConsidererAvecAttributLibre(); }, false);
}

bool VetoCoocPronomPossessifApres(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  // Runs before the kind is looked at, so its effect on the context also occurs for kinds that are
  // then refused.
  c->PondereCoocSelonDependantsDroits(h, d, k);
  if (k == 2) return true;
  if (k != 9) return false;
  // Comes on top of any adjustment by the call above; kind 2 is spared this factor.
  c->MultipliePoids(115);
  return true;
}

namespace {

// Kind 1 of «locution» and «ça»-like pronouns after the head.
bool ObjetSansAttributNiSujetInverse(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  return !c->ExclutObjetDirectCooc(h, d) && h->SansSujetInverseNominal();
}

}  // namespace

bool VetoCoocLocution64(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  if (k == 1) return ObjetSansAttributNiSujetInverse(c, h, d);
  // Kind 8 is the only other way in, and kind 2 is refused, unlike in VetoCoocPronomPersonnel112.
  return k == 8 && !EstTeteExclue(h);
}

bool VetoCoocPronomPersonnel112(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  if (k == 1) return ObjetSansAttributNiSujetInverse(c, h, d);
  // The excluded head refuses kinds 2 and 8 alike; it was not consulted for kind 1.
  return (k == 2 || k == 8) && !EstTeteExclue(h);
}

bool VetoCoocNoeud363(ContexteAnalyse*, SArbre*, SArbre* d, std::uint16_t k) {
  // Node category 364 loses kind 9 but keeps kind 2.
  return k == 2 || (k == 9 && d->DonneCategorie() != 364);
}

bool VetoCoocNoeud209(ContexteAnalyse*, SArbre*, SArbre* d, std::uint16_t k) {
  if (k != 2 && k != 6) return false;
  if (d->DonneDependantDroite(205)) return false;
  // One of the three traits is enough, but a right dependent 205 has already refused the node
  // whatever its traits.
  return d->ATrait(1183) || d->ATrait(1184) || d->ATrait(451);
}

bool VetoCoocInterjection(ContexteAnalyse*, SArbre*, SArbre* d, std::uint16_t k) {
  if (k != 1 && k != 2) return false;
  // Both conditions are needed for the veto: a word of category 1 without left dependent 193
  // passes, and so does another word that has one.
  return !(veto::MotDeCategorie(d, 1) && d->DonneDependantGauche(193));
}

bool VetoCoocNumero(ContexteAnalyse*, SArbre*, SArbre* d, std::uint16_t k) {
  if (k != 6) return false;
  // Other node categories, and nodes without a word, are accepted without looking at the form; the
  // word can then be read below without a null test.
  if (d->DonneCategorie() != 89 || !d->mot) return true;
  // The form needs a hyphen and at least one more character: «12-3» passes, a lone «-» fails on
  // its length, and «123» fails for want of a hyphen.
  return d->mot->DonneFormeCanonique().Longueur() > 1 && d->mot->FormeCanoniqueContientCar(u'-');
}

bool VetoCoocAdjectifAdverbial(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  return k == 2 && c->VerifieCoocAdjectival(h, d, 2);
}

bool VetoCoocNoeud402(ContexteAnalyse*, SArbre* h, SArbre* d, std::uint16_t k) {
  if (k == 1) return true;
  if (k != 9) return false;
  if (EstMotDuNoeud(h, 1569)) {
    SArbre* objet = h->DonneDependantDroite(81);
    // With head word 1569, kind 9 is possible only beside an object that is one of these two
    // words.
    if (!EstMotDuNoeud(objet, 1496) && !EstMotDuNoeud(objet, 1497)) return false;
  }
  // A right dependent 271 on d refuses kind 9 whatever the head.
  return d->DonneDependantDroite(271) == nullptr;
}

bool VetoCoocNoeud454(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  if (k != 9) return false;
  // The object is optional: without one, this veto does not apply and the test goes on.
  if (SArbre* objet = h->DonneDependantDroite(81); objet && c->ExclutObjetAdjacent(objet, d)) return false;
  // The search hands c and d on to EstNomAccordeAvec, d being the node to agree with. A matching
  // noun among the head's right dependents lowers the weight but does not refuse the pair.
  if (h->ChercheDansDependantsDroiteCtxAvec(EstNomAccordeAvec, c, d, true)) c->MultipliePoids(102);
  return true;
}

bool VetoCoocPronomPersonnelEnApres(ContexteAnalyse*, SArbre* h, SArbre*, std::uint16_t k) {
  // An adjectival attribute of the object on the head rules out kind 1.
  if (k == 1) return !h->AAttributDeLObjetAdjectival();
  // Kinds 0, 3, 5, 8 and 10 are refused here, since the list does not contain them.
  return GenreParmi(k, {2, 4, 6, 7, 9, 11});
}
