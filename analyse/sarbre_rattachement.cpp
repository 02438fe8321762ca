// Attachment of a dependent under a head: the new node, its weight, its traits.
#include <cstring>

#include "analyse/analyseur.h"
#include "analyse/conditions_structures_figees.h"
#include "analyse/contexte_analyse.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_relations_positions.h"
#include "analyse/preverifications_services.h"
#include "analyse/proprietes_relations.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "analyse/scoocs.h"
#include "analyse/table_regles.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "constantes/table_mots_fixes.h"
#include "reglages/services_reglages.h"

namespace {

// Bit 127 is masked out both of the traits computed for a new node and of those a dependant passes
// up, so attachment does not spread it.
constexpr TraitsLexicaux kSansBit127 = ~MasqueTrait(127);

// Tells the segment's parser that a link of relation r is made, when r is one
// of the compound directions' relations that its searches look for.
void NoteRelation(ContexteAnalyse* c, std::uint16_t r) {
  if ((r == 210 || r == 211) && c->analyseur) c->analyseur->NoteRelationDirection();
}

bool GardeTypeDeTete(std::uint16_t c) { return (c >= 537 && c <= 539) || c == 542 || c == 543; }

}  // namespace

// Builds a new node as a copy of the head plus one link. Mode 0 is an ordinary attachment and sets
// the span; modes 1 and 2 force the left or right side; mode 3 leaves category and type as they
// stand. Any mode but 0 marks the link internal. The caller must have put the result category in
// the context first, except for mode 3.
SArbre::SArbre(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t r, int mode, bool option2, bool option4,
               bool option8, bool option10, Tas* tas)
    : mot(h->mot),
      coocs(h->coocs),
      arbresLies(h->arbresLies),
      codes(h->codes),
      fin(h->fin),
      numero(c && c->analyseur ? c->analyseur->DonneNumeroNoeud() : 0),
      type(h->type),
      nbLiens(h->nbLiens),
      attributs(h->attributs) {
  // Without a forced side, position decides: for a head spanning 5 to 9, a dependant starting at 9
  // goes right and one starting at 2 goes left.
  const bool aDroite = mode == 1 ? false : mode == 2 ? true : d->DonneDebut() >= h->DonneFin();
  if (r == 122 || r == 128) codes |= kDetermine;
  if (r == 52) codes |= kFormeComposee;
  if (mode != 3) {
    c->RemplaceCategorie34(h);
    const std::uint16_t categorie = c->categorieResultat;
    MetsCategorie(categorie);
    // A changed category leaves the old one in type: a head of category 540 becoming 724 gets type
    // 540, while a head of 538 keeps the type it had.
    type = categorie != h->DonneCategorie() && !GardeTypeDeTete(h->DonneCategorie()) ? h->DonneCategorie() : h->type;
    // CalculeTraits reads this set later, so the node must be built before its traits are
    // computed.
    if (categorie == 724 || categorie == 725) c->traitsAAjouter = c->traitsAAjouter | MasqueTrait(36);
  }
  if (mode == 0) {
    if (aDroite)
      MetsEtendue(h->DonneDebut(), d->DonneFin());
    else
      MetsEtendue(d->DonneDebut(), h->DonneFin());
  }
  // The links go into a fresh array, leaving the head's own array untouched for other trees that
  // still use that head.
  liens = static_cast<LienArbre*>(tas->Donne(sizeof(LienArbre) * (h->nbLiens + 1u)));
  // A left dependant goes in front and a right one at the end. The side walks in the searches rely
  // on this order. With no links the copy is skipped, since the source pointer may be null.
  if (h->nbLiens) std::memcpy(liens + (aDroite ? 0 : 1), h->liens, sizeof(LienArbre) * h->nbLiens);
  LienArbre& lien = liens[aDroite ? h->nbLiens : 0];
  std::uint32_t f = 0;
  if (c->fige) f |= kLienFige;
  if (option2) f |= kLienEntreeCooc;
  if (option4) f |= kLienStructureAcceptee;
  if (option8) f |= kLienFigeSortie1;
  if (option10) f |= kLienFigeSortie2;
  if (mode != 0) f |= kLienInterne;
  if (EstRelationIncidente(r)) f |= kLienIncident;
  if (r == 1) f |= kLienRelation1;
  // Relations 2 and 3 get neither side flag, so walks limited to one side stop at such links or
  // pass over them.
  if (r != 2 && r != 3) f |= aDroite ? kLienADroite : kLienAGauche;
  if (h->EstCoordination()) f |= kLienTeteCoordination;
  f |= c->indicateurs;
  lien = {d, f, r};
  NoteRelation(c, r);

  // The dependent's weight; a bracketed stretch counts in proportion to its span.
  std::uint8_t t = d->poids;
  if (EstCategorieAutonymeOuSegment(d->DonneCategorie()) && !(d->mot && d->mot->EstSousSegmentRetenu())) {
    const int finSegment = c->analyseur ? c->analyseur->DonneFinSegment() : d->DonneFin();
    // The share is in 128ths: a dependant spanning 10 to 20 in a segment ending at 40 gives 10 *
    // 128 / 40 = 32.
    const std::uint8_t u =
        finSegment > 0 ? static_cast<std::uint8_t>((d->DonneFin() - d->DonneDebut()) * 128 / finSegment) : 128;
    const std::uint8_t v = static_cast<std::uint8_t>(MultipliePoids(d->poids, u) + 128);
    t = u < v ? static_cast<std::uint8_t>(v - u) : 0;
  }
  poids = MultipliePoids(h->poids, t);
  // The context's weight can only lower the result, and is left out for an accepted structure
  // (option4) or option10.
  if (!option4 && !option10 && c->poids < 128) poids = MultipliePoids(poids, c->poids);
  ++nbLiens;
}

SArbre* SArbre::Rattache(ContexteAnalyse* c, SArbre* d, const Regle* regle, Tas* tas, bool* figeSortie, int mode,
                         bool final) {
  // On this path figeSortie is not written and mode and final are not used, so a caller that reads
  // figeSortie must initialise it.
  if (regle->relation == 3) return Coordonnant::CreeDepuisMembre(c, this, d, regle, tas);
  AttributsNoeud resultat;
  bool o1 = false, o2 = false, fige = false;
  if (mot && mot->AStructuresFigees() && (DonneProprieteRelation(regle->relation) & kRelationFigeable) &&
      d->EvalFigeFille(c, this, regle, &o1, &o2, &resultat)) {
    // Set before the node is built, because the constructor turns this field into the link's
    // frozen flag.
    c->fige = 1;
    fige = true;
  }
  if (figeSortie) *figeSortie = fige;
  SArbre* n = CreeArbreRattache(this, c, d, regle->relation, mode, false, fige, o1, o2, tas);
  // The record belongs to the parser's list (freed with the segment).
  if (fige && c->analyseur && resultat.identifiant != 0 &&
      (!resultat.descripteurs.empty() || !resultat.attributs.empty())) {
    // The result is a local, so it is moved to the heap for the node to point at; the node does
    // not own it.
    auto* a = new AttributsNoeud(std::move(resultat));
    a->noMotDependant = d->mot ? static_cast<std::uint32_t>(d->DonneNoMotTete()) : 0;
    c->analyseur->AjouteEnregistrementNoeud(a);
    // This replaces the record copied from the head, and must come before the penalties, which
    // read it.
    n->attributs = a;
    n->AppliquePenalitesAttributs(c);
  }
  n->FinitRattachement(c, this, d, regle, tas, final);
  return n;
}

SArbre* CreeArbreRattache(SArbre* tete, ContexteAnalyse* c, SArbre* d, std::uint16_t relation, int mode, bool option2,
                          bool option4, bool option8, bool option10, Tas* tas) {
  // The arena's placement delete gives the memory back when the constructor throws.
  return new (tas) SArbre(c, tete, d, relation, mode, option2, option4, option8, option10, tas);
}

SArbre* SArbre::RattacheSimple(ContexteAnalyse* c, SArbre* d, const Regle* regle, Tas* tas, bool final) {
  // Unlike Rattache, this path looks for no frozen structure and does not divert relation 3 to
  // Coordonnant.
  SArbre* n = CreeArbreRattache(this, c, d, regle->relation, 0, false, false, false, false, tas);
  n->FinitRattachement(c, this, d, regle, tas, final);
  return n;
}

SArbre* SArbre::RattacheMembre(ContexteAnalyse* c, SArbre* d, std::uint16_t relation, Tas* tas) {
  SArbre* n = CreeArbreRattache(this, c, d, relation, 3, false, false, false, false, tas);
  n->coocs = coocs;
  bool clone = false;
  // No rule is at hand here, so the empty mask adds no traits and no rule factor touches the
  // weight.
  n->CalculeTraits(c, this, d, relation, true, TraitsVides, &clone, tas, false);
  return n;
}

SArbre* SArbre::RattacheGardantTraits(ContexteAnalyse* c, SArbre* d, std::uint16_t relation, Tas* tas) {
  c->ReinitialiseEtat();
  // Set after the reset and before the build, because in mode 0 the constructor takes the new
  // node's category from here.
  c->categorieResultat = DonneCategorie();
  SArbre* n = CreeArbreRattache(this, c, d, relation, 0, false, false, false, false, tas);
  n->coocs = coocs;
  n->traits = traits;
  return n;
}

// The node is the head; h the daughter, whose word holds the structures.
bool SArbre::EvalFigeFille(ContexteAnalyse* c, SArbre* h, const Regle* regle, bool* o1, bool*,
                           AttributsNoeud* resultat) {
  if (!mot || !mot->AccepteStructureFigee()) return false;
  if (!EstPaireCategoriesFigee(h->DonneCategorie(), DonneCategorie())) return false;
  std::vector<int> positions;
  DonneSortesCombinaison(regle->teteAGauche != 0, positions);
  if (!h->VerifieSorteCombinaison(this, positions)) return false;
  // The head's word has the last say and fills o1 and resultat; the second flag is unnamed here,
  // so it keeps the caller's value.
  return h->mot && h->mot->EvalueStructureFigee(c, h, this, mot, positions, 1, o1, resultat);
}

void SArbre::FinitRattachement(ContexteAnalyse* c, SArbre* h, SArbre* d, const Regle* regle, Tas* tas, bool final) {
  coocs = h->coocs;
  bool clone = false;
  CalculeTraits(c, h, d, regle->relation, false, regle->masque, &clone, tas, final);
  // A zero factor means that the rule has none, not that the weight falls to zero.
  if (regle->facteurPoids) poids = MultipliePoids(poids, regle->facteurPoids);
}

// The traits a link itself takes off the new node: a restriction («ne … que»)
// once its complement follows, a comma's or a relative's mark once consumed.
void ContexteAnalyse::RetireTraitsSelonLien(SArbre* h, SArbre* d, std::uint16_t r) {
  // A reference to the context's own set: bits are only added here, and CalculeTraits removes them
  // from the node afterwards.
  TraitsLexicaux& retires = traitsAEnlever;
  if (h->ATrait(1280)) retires.Mets(kMasqueTrait2 | kMasqueTrait3 | kMasqueTrait6 | kMasqueTrait73, true);
  const bool apres = h->DonneDebut() < d->DonneDebut();
  if (apres && !d->EstCoordinationGenre1()) retires.Mets(kMasqueTrait32, true);
  if (r == 321 || (r == 3 && d->DonneCategorie() == 184)) retires.Mets(kMasqueTrait70, true);
  if (r == 87 && ACategorieDeMot(h, 65)) retires.Mets(kMasqueTrait11, true);
  if (h->ATraitSyntaxique(71) && apres && r != 147 && !(r == 138 && d->TermineLaPhrase(this))) {
    const std::uint16_t c = d->DonneCategorie();
    // These categories leave trait 71 in place: a following dependant of category 184 keeps it,
    // one of 468 takes it off.
    if (!((c >= 177 && c <= 180) || c == 184 || c == 187 || c == 189)) retires.Mets(kMasqueTrait71, true);
  }
  if (h->ATraitSyntaxique(81) && apres && r == 81 && EstCategorieDansGroupe(d->DonneCategorie(), 632))
    retires.Mets(kMasqueTrait81, true);
  if (h->ATraitSyntaxique(7) && d->ATrait(3494)) retires.Mets(kMasqueTrait7, true);
  if (h->ATraitSyntaxique(12)) {
    // The dependants 295 and 57 are looked up on the head as it was before this link, so they must
    // already be attached.
    const bool falloir = EstMotDuNoeud(h, MotFixeFalloir) && h->EstVerbe() &&
                         ArbreEstMotIlEtGenreEgal1(h->DonneDependant(295)) && h->DonneDependant(57) && r == 297 &&
                         (d->DonneCategorie() == 468 || (d->EstVerbe() && d->DonneTraitsVerbaux() == 16));
    if (falloir || (r == 62 && EvalueDeuxPropositionsJuxtaposees(h, d, false))) retires.Mets(kMasqueTrait12, true);
  }
  if (h->ATraitSyntaxique(99) && r == 11) retires.Mets(MasqueTrait(99), true);
}

void SArbre::CalculeTraits(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t r, bool,
                           const TraitsLexicaux& masqueRegle, bool* clone, Tas* tas, bool) {
  c->RetireTraitsSelonLien(h, d, r);
  TraitsLexicaux montants;
  d->DonneTraitsMontants(c, h, r, montants);
  // Removal is applied last, so a trait that is both added and removed ends up off.
  traits = ((h->traits | c->traitsAAjouter | masqueRegle | montants) & ~c->traitsAEnlever) & kSansBit127;
  if (d->EstCoordinationGenre1() && h->DonneDebut() < d->DonneDebut() && d->DonneCategorie() == 510)
    traits = traits | MasqueTrait(32);
  if (EstVerbe() || EstParticipeSansAuxiliaire()) {
    // Only traits the old head lacked are passed on, so the coocs are not updated again for those
    // it already had.
    const TraitsLexicaux nouveaux = traits & ~h->traits & kSansBit127;
    if (!nouveaux.EstVide()) MetAJourCoocsSelonTraits(c, nouveaux, clone, tas, d->DonneDebut() < h->DonneDebut());
    if (r == 52) PrepareCoocsSelonTete(d, clone, tas);
    AjusteCoocsApresRattachement(c, d, clone, tas);
  }
  // Contradictory traits do not reject the node; they cut its weight.
  if (TraitsIncompatibles(traits, traits)) poids = MultipliePoids(poids, 6);
}

void SArbre::DonneTraitsMontants(ContexteAnalyse* c, SArbre* h, std::uint16_t r, TraitsLexicaux& sortie) {
  sortie = traits & DonneMasqueProprieteTraits(kProprieteTraitMontant) & ~c->traitsABloquer & kSansBit127;
  if (sortie.EstVide()) return;
  TraitsLexicaux bloques;
  TraitsNonTransmis(c, h, r, bloques);
  sortie = sortie & ~bloques;
}

void SArbre::AjouteLienSansSpan(ContexteAnalyse* c, SArbre* d, std::uint16_t r, Tas* tas, int genre, int rang) {
  // Changes this node in place, unlike Rattache: span, weight and traits stay as they are, and the
  // new link goes to the front whatever its position.
  auto* nouveaux = static_cast<LienArbre*>(tas->Donne(sizeof(LienArbre) * (nbLiens + 1u)));
  if (nbLiens) std::memcpy(nouveaux + 1, liens, sizeof(LienArbre) * nbLiens);
  std::uint32_t f = genre == 1 ? 0x901 : genre == 2 ? 0x1101 : 0x101;
  if (!c->fige) f &= ~kLienFige;
  nouveaux[0] = {d, f, r};
  NoteRelation(c, r);
  liens = nouveaux;
  ++nbLiens;
  if (r != 52 && coocs) coocs->AjouteRelation(c, rang, true, false);
}

void SArbre::AjouteRelationCooc(ContexteAnalyse* c, int genre, std::uint16_t trait) {
  if (coocs) coocs->AjouteRelationVerifiee(c, genre, trait, true, false, nullptr, nullptr);
}

void SArbre::AppliquePenalitesAttributs(ContexteAnalyse* c) {
  if (!attributs) return;
  // At most one penalty applies, the first that matches: a record with both 1223 and 1226 gets 45,
  // not 109.
  if (attributs->AAttribut(1223))
    poids = MultipliePoids(poids, 45);
  else if (attributs->AAttribut(3578) && c && EstRegionQuebecCanada(c->contextePerso))
    poids = MultipliePoids(poids, 45);
  else if (attributs->AAttribut(1224))
    poids = MultipliePoids(poids, 15);
  else if (attributs->AAttribut(1226))
    poids = MultipliePoids(poids, 109);
  else if (attributs->AAttribut(1227))
    poids = MultipliePoids(poids, 77);
}

bool SArbre::EvalueRegle(ContexteAnalyse* c, const Regle* regle, SArbre* d) {
  // Only a coordination answers for its members: a plain dependant's call
  // is made here, without the virtual one.
  if (!d->EstCoordination()) return d->SArbre::AppelleTestRegle(c, regle, this);
  return d->AppelleTestRegle(c, regle, this);
}

bool SArbre::AppelleTestRegle(ContexteAnalyse* c, const Regle* regle, SArbre* h) {
  // A rule without a test accepts the pair.
  return regle->test ? regle->test(c, h, this) : true;
}
