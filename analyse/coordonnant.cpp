// The coordination node: construction, creation by the attachments, the
// member-by-member visit, the member accessors and the rule tests.
#include "analyse/coordonnant.h"

#include <algorithm>
#include <bitset>
#include <cstring>

#include "analyse/contexte_analyse.h"
#include "analyse/scoocs.h"
#include "analyse/table_regles.h"
#include "constantes/groupes_categories.h"
#include "cooc/cooc_dico.h"
#include "kdt/exceptions.h"
#include "mots/mot.h"

namespace {

// Clears bit 127 where member and group traits are combined; the trait accessors below accept
// numbers 0 to 126 and throw above that.
constexpr TraitsLexicaux kSansBit127 = ~MasqueTrait(127);

// Bounds included: a coordination of category 563 to 568 takes a further coordinator as an
// extension in Rattache, without the nesting test.
bool EstCategorieCorrelative(std::uint16_t c) { return c >= 563 && c <= 568; }

// The new array has nb entries from the arena, and those past nbCopies, or all of them when source
// is null, start empty. Growing from two members to three copies two entries and leaves the third
// blank until AjouteMembre fills it.
TraitsLexicaux* CopieTraitsMembres(const TraitsLexicaux* source, int nbCopies, int nb, Tas* tas) {
  auto* t = static_cast<TraitsLexicaux*>(tas->Donne(sizeof(TraitsLexicaux) * static_cast<std::size_t>(nb)));
  for (int i = 0; i < nb; ++i) t[i] = i < nbCopies && source ? source[i] : TraitsLexicaux{};
  return t;
}

// A null entry stands for a member without a co-occurrence state, so the loops that read this
// array test each entry.
SCoocs** NouveauxCoocsMembres(int nb, Tas* tas) {
  auto* t = static_cast<SCoocs**>(tas->Donne(sizeof(SCoocs*) * static_cast<std::size_t>(nb)));
  for (int i = 0; i < nb; ++i) t[i] = nullptr;
  return t;
}

}  // namespace

// ---- Kinds -------------------------------------------------------------------------------------

std::int32_t GenreDeCoordonnant(std::uint16_t categorie) {
  // Each kind is a single bit that fits in 16 bits, so kinds can be gathered with "or" in
  // GenresCoordonnants and tested several at a time, as with 4 | 8. The value 4096 is absent here
  // because CombineGenreCoordination keeps it for mixed kinds.
  switch (categorie) {
    case 184:
      return 1;
    case 155:
      return 2;
    case 157:
      return 4;
    case 164:
      return 8;
    case 168:
      return 16;
    case 167:
      return 32;
    case 154:
      return 64;
    case 172:
      return 128;
    case 173:
      return 256;
    case 156:
      return 512;
    case 165:
      return 1024;
    case 166:
      return 8192;
    default:
      return 2048;
  }
}

// Kind 1 gives way to the next coordinator, and two other different kinds become 4096, which then
// stays. So 1 then 4 gives 4, and 4 then 8 gives 4096. The order counts: 4 then 1 also gives 4096.
std::int32_t CombineGenreCoordination(std::int32_t genre, std::int32_t m) {
  if (genre == m) return genre;
  return genre == 1 ? m : 4096;
}

// ---- Saved visit state -----------------------------------------------------------------------------

EtatMembreSauve::EtatMembreSauve(Coordonnant* c)
    : coordination(c),
      indice(c->IndiceMembreCourant),
      membre(c->MembreCourant),
      traits(c->traits),
      coocs(c->coocs),
      determine(c->EstDetermine()),
      composee(c->EstFormeComposee()),
      mot(c->mot) {}

// The fields go back directly, without RangeMembreCourant: traits computed during a visit must be
// stored in TraitsMembres before this runs, or they are lost.
void EtatMembreSauve::Restaure() {
  Coordonnant* c = coordination;
  c->IndiceMembreCourant = indice;
  c->MembreCourant = membre;
  c->traits = traits;
  c->coocs = coocs;
  // Just the two flags that a visit changes are put back; the other bits of codes keep what they
  // received in between.
  c->codes = (c->codes & ~(SArbre::kDetermine | SArbre::kFormeComposee)) | (determine ? SArbre::kDetermine : 0u) |
             (composee ? SArbre::kFormeComposee : 0u);
  c->mot = mot;
}

// ---- Construction ------------------------------------------------------------------------------------

SArbre* SArbre::DonneMembreVisite() {
  // The cast holds for a coordination alone, so the caller must have checked EstCoordination. In
  // the group view, where the index is -1, the node itself is returned.
  auto* c = static_cast<Coordonnant*>(this);
  return c->IndiceMembreCourant != -1 && c->MembreCourant ? c->MembreCourant : this;
}

// Builds a coordination of one member and its coordinator, still waiting for a second member. The
// trait entry is blank and the word, states and final weight are not set here:
// CompleteDepuisMembre must follow, as it does in CreeDepuisMembre.
Coordonnant::Coordonnant(ContexteAnalyse* c, SArbre* membre, SArbre* coordonnant, Tas* tas) : SArbre(c) {
  estCoordination = 1;
  NbMembres = 1;
  TraitsMembres = CopieTraitsMembres(nullptr, 0, 1, tas);
  // The coordinator may stand before its member, as the first «et» of «et A et B». The links are
  // kept in text order because DonneCoordonnantInitial and the tests for dependants before the
  // first member rely on it.
  const bool membreDAbord = membre->DonneDebut() <= coordonnant->DonneDebut();
  SArbre* premier = membreDAbord ? membre : coordonnant;
  SArbre* second = membreDAbord ? coordonnant : membre;
  MetsEtendue(premier->DonneDebut(), second->DonneFin());
  if (c) c->RemplaceCategorie34(membre);
  MetsCategorie(c ? c->categorieResultat : 0);
  // The node has two categories: its own, taken from the context's result (0 without a context),
  // and type, which keeps the category of what is coordinated.
  type = membre->DonneCategorie();
  poids = membre->poids;
  liens = static_cast<LienArbre*>(tas->Donne(sizeof(LienArbre) * 2));
  liens[membreDAbord ? 0 : 1] = {membre, 0, 2};
  liens[membreDAbord ? 1 : 0] = {coordonnant, 0, 3};
  nbLiens = 2;
  DupliqueMembresCoordinations(c, tas);
}

// Extends p with d without changing p. Relation 2 adds a member, relation 3 a coordinator, and
// another relation a dependant of the whole group. The co-occurrence array is left to the caller,
// which sets it through AjouteMembre, FinitRattachementDependant or by hand.
Coordonnant::Coordonnant(ContexteAnalyse* c, Coordonnant* p, SArbre* d, std::uint16_t r, int mode, bool option2,
                         Tas* tas)
    : SArbre(c, p, d, r, mode, option2, false, false, false, tas) {
  estCoordination = 1;
  if (c && (r == 2 || (r == 3 && (DonneCategorie() == 569 || type == 571)))) type = c->typeTete;
  NbMembres = static_cast<std::uint16_t>(p->NbMembres + (r == 2 ? 1 : 0));
  IndiceMembreCourant = -1;
  // With relation 2 the count is already one higher than in p, so the minimum keeps the copy
  // inside p's array and leaves the last entry empty.
  TraitsMembres = CopieTraitsMembres(p->TraitsMembres, std::min(p->NbMembres, NbMembres), NbMembres, tas);
  TraitsGroupe = p->TraitsGroupe;
  GenreCoordination = p->GenreCoordination;
  GenresCoordonnants = p->GenresCoordonnants;
  // GenreCoordination holds one combined kind while GenresCoordonnants remembers each kind met.
  // For «A, B et C», kind 1 then kind 4 gives 4 in the first and 1 | 4 = 5 in the second.
  if (r == 3) {
    const std::int32_t m = GenreDeCoordonnant(d->DonneCategorie());
    GenreCoordination = CombineGenreCoordination(GenreCoordination, m);
    GenresCoordonnants = static_cast<std::uint16_t>(GenresCoordonnants | m);
  }
  DrapeauxCoordination = 0;
  // These flags are inherited from p and never cleared by an extension. A 122 or 128 dependant, or
  // an auxiliary (52), attached to the group therefore counts for each member when
  // ChargeMembreCourant loads it.
  if ((p->DrapeauxCoordination & CoordDeterminee) || r == 122 || r == 128) DrapeauxCoordination |= CoordDeterminee;
  if ((p->DrapeauxCoordination & CoordFormeComposee) || r == 52) DrapeauxCoordination |= CoordFormeComposee;
  if ((p->DrapeauxCoordination & CoordDebutOccupe) || (r == 2 && d->arbresLies && !d->ATraitSyntaxique(37)))
    DrapeauxCoordination |= CoordDebutOccupe;
  codes = (codes & ~(kDetermine | kFormeComposee)) | ((DrapeauxCoordination & CoordDeterminee) ? kDetermine : 0u) |
          ((DrapeauxCoordination & CoordFormeComposee) ? kFormeComposee : 0u);
  arbresLies = nullptr;
  attributs = nullptr;
  DupliqueMembresCoordinations(c, tas);
}

// The copy gets its own trait and state arrays, but the SCoocs objects inside stay shared with the
// source. Code that changes one must clone it first, as FusionneCoocsMembres does.
Coordonnant::Coordonnant(ContexteAnalyse* c, const Coordonnant& s, Tas* tas, bool copieLiens, bool gardeNumero)
    : SArbre(c, s, tas, copieLiens, gardeNumero) {
  estCoordination = 1;
  NbMembres = s.NbMembres;
  IndiceMembreCourant = s.IndiceMembreCourant;
  MembreCourant = s.MembreCourant;
  GenreCoordination = s.GenreCoordination;
  GenresCoordonnants = s.GenresCoordonnants;
  TraitsGroupe = s.TraitsGroupe;
  TraitsMembres = CopieTraitsMembres(s.TraitsMembres, NbMembres, NbMembres, tas);
  // CoordCoocsPropres is left out of the mask and set again below, once this node really has an
  // array of its own.
  DrapeauxCoordination = s.DrapeauxCoordination & (CoordDeterminee | CoordFormeComposee | CoordDebutOccupe);
  if (s.CoocsMembres) {
    CoocsMembres = NouveauxCoocsMembres(NbMembres, tas);
    std::copy(s.CoocsMembres, s.CoocsMembres + NbMembres, CoocsMembres);
    DrapeauxCoordination |= CoordCoocsPropres;
  }
  attributs = nullptr;
  DupliqueMembresCoordinations(c, tas);
}

// A visit writes the current index, word and traits into the node visited, so a nested
// coordination shared by two parents would mix their visits. Each node therefore gets its own copy
// of its nested members. Deeper levels follow, since the copy constructor calls this method again.
void Coordonnant::DupliqueMembresCoordinations(ContexteAnalyse* c, Tas* tas) {
  bool aCopier = false;
  // With simple members alone nothing is allocated, and the links may stay shared with the node
  // extended from.
  for (int i = 0; i < nbLiens && !aCopier; ++i)
    aCopier = liens[i].relation == 2 && liens[i].dependant->EstCoordination();
  if (!aCopier) return;
  // The links may be shared with the node extended from: this node gets its own array.
  auto* propres = static_cast<LienArbre*>(tas->Donne(sizeof(LienArbre) * nbLiens));
  std::memcpy(propres, liens, sizeof(LienArbre) * nbLiens);
  liens = propres;
  for (int i = 0; i < nbLiens; ++i) {
    if (liens[i].relation != 2 || !liens[i].dependant->EstCoordination()) continue;
    auto* membre = static_cast<Coordonnant*>(liens[i].dependant);
    // The current member must follow its link to the copy; otherwise the node would go on showing
    // the nested coordination of the other parent.
    const bool courant = MembreCourant == membre;
    // The last argument keeps the number: TrouveRelDistribuaySurMembres compares numbers to
    // recognise copies of one node.
    liens[i].dependant = new (tas) Coordonnant(c, *membre, tas, membre->AUnMembreCoordination(), true);
    if (courant) MembreCourant = liens[i].dependant;
  }
}

// Unlike the copies made for nested members, this one does not keep the source's number.
SArbre* Coordonnant::Copie(ContexteAnalyse* c, Tas* tas) const {
  return new (tas) Coordonnant(c, *this, tas, true, false);
}

namespace {

// The first `nb` member links of `source` into `copie` (their storage from
// `tas`), each member through `copieMembre`; the last one copied becomes the
// copy's current member and gives it its word.
template <class F>
void CopieLiensMembres(const Coordonnant& source, Coordonnant* copie, int nb, Tas* tas, F copieMembre) {
  // Room for at least one link is requested, so an empty copy never asks the arena for zero bytes.
  copie->liens = static_cast<LienArbre*>(tas->Donne(sizeof(LienArbre) * (nb > 0 ? nb : 1)));
  int n = 0;
  for (int i = 0; i < source.nbLiens && n < nb; ++i) {
    // Coordinators and dependants of the group are left behind. As the loop ends at nb copied
    // members, a smaller nb drops the last ones.
    if (source.liens[i].relation != 2) continue;
    copie->liens[n] = source.liens[i];
    copie->liens[n++].dependant = copieMembre(source.liens[i].dependant);
  }
  copie->nbLiens = static_cast<std::uint8_t>(n);
  copie->MembreCourant = n ? copie->liens[n - 1].dependant : nullptr;
  copie->mot = copie->MembreCourant ? copie->MembreCourant->mot : nullptr;
}

}  // namespace

// Gives a bare copy with the members but neither coordinators nor group dependants. With
// sansDernier a single member would leave nothing, hence the null. During a visit, and without
// sansDernier, the node acts as its current member and the simple version does the work.
SArbre* Coordonnant::CopieSansLiens(Liste<Mot>* mots, Tas* tas, bool sansDernier) {
  if (sansDernier && NbMembres <= 1) return nullptr;
  if (!sansDernier && IndiceMembreCourant != -1) return SArbre::CopieSansLiens(mots, tas, false);
  auto* copie = new (tas) Coordonnant(nullptr, *this, tas, false, true);
  copie->NbMembres = static_cast<std::uint16_t>(NbMembres - (sansDernier ? 1 : 0));
  copie->coocs = nullptr;
  copie->arbresLies = nullptr;
  copie->attributs = nullptr;
  copie->codes &= ~(kDetermine | kFormeComposee);
  copie->MetsCategorie(510);
  // No coordinator link is copied, so the kind restarts at 1, the one that
  // CombineGenreCoordination lets any later kind replace, and the set of kinds met restarts empty.
  copie->GenreCoordination = 1;
  copie->IndiceMembreCourant = -1;
  copie->GenresCoordonnants = 0;
  copie->DrapeauxCoordination &= static_cast<std::uint16_t>(~(CoordCoocsPropres | CoordNombreSemConnu));
  copie->TraitsMembres = CopieTraitsMembres(TraitsMembres, copie->NbMembres, copie->NbMembres, tas);
  copie->CoocsMembres = nullptr;
  // Members only: each copied whole (a nested coordination keeps all its members).
  CopieLiensMembres(*this, copie, copie->NbMembres, tas,
                    [&](SArbre* membre) { return membre->CopieSansLiens(mots, tas, false); });
  copie->traits = TraitsGroupe;
  return copie;
}

// The copy takes the extent of autre, and so does the request made to each member. All members are
// kept, but not their coordinators or the group's dependants.
SArbre* Coordonnant::CreeTenantLieuA(Liste<Mot>* mots, Tas* tas, SArbre* autre) {
  auto* copie = new (tas) Coordonnant(nullptr, *this, tas, false, true);
  copie->MetsEtendue(autre->DonneDebut(), autre->DonneFin());
  // Group view: a stand-in of one member would not match its links.
  copie->IndiceMembreCourant = -1;
  CopieLiensMembres(*this, copie, NbMembres, tas,
                    [&](SArbre* membre) { return membre->CreeTenantLieuA(mots, tas, autre); });
  copie->coocs = CoocsMembres && NbMembres ? CoocsMembres[NbMembres - 1] : nullptr;
  copie->traits = TraitsGroupe;
  return copie;
}

void Coordonnant::TransmetCoocsDuLien(int genre, SArbre* tete, std::uint16_t relation, Maman* m) {
  if (IndiceMembreCourant != -1) {
    SArbre::TransmetCoocsDuLien(genre, tete, relation, m);
    return;
  }
  // In the group view each member passes on its own state. For a simple member the base version
  // runs on this node, whose fields the visit has loaded with that member's traits and state; a
  // nested coordination is called itself so that it visits its own members.
  VisiteMembres([&](SArbre* membre, bool coordination) {
    if (!coordination) {
      SArbre::TransmetCoocsDuLien(genre, tete, relation, m);
      return true;
    }
    // The nested node needs a parent record naming it as the child. Mother, relation and
    // indicators come from m, or are null and zero when m is null. It lives on the stack, so it is
    // valid during this call only.
    Maman propre{m ? m->mere : nullptr, membre, m ? m->relation : std::uint16_t{0}, m ? m->indicateurs : 0u, 1};
    membre->TransmetCoocsDuLien(genre, tete, relation, &propre);
    return true;
  });
}

bool Coordonnant::GenreMixte() {
  if (IndiceMembreCourant != -1) return false;
  // Starts with both gender bits and keeps those common to the members; a member of gender 0 is
  // skipped. Genders 2 and 1 leave 3 & 2 & 1 = 0, so the group is mixed, while 3 and 1 leave 1, so
  // it is not.
  std::uint8_t genres = 3;
  return !IterMembresRec([&](SArbre* membre) {
    if (const std::uint8_t g = membre->DonneGenreLex()) genres &= g;
    return genres != 0;
  });
}

// A shallow copy: the two nodes then share the member arrays, and what one writes there the other
// sees.
void Coordonnant::CopieChamps(const Coordonnant& o) {
  static_cast<SArbre&>(*this) = static_cast<const SArbre&>(o);
  TraitsMembres = o.TraitsMembres;
  CoocsMembres = o.CoocsMembres;
  MembreCourant = o.MembreCourant;
  TraitsGroupe = o.TraitsGroupe;
  GenreCoordination = o.GenreCoordination;
  IndiceMembreCourant = o.IndiceMembreCourant;
  NbMembres = o.NbMembres;
  GenresCoordonnants = o.GenresCoordonnants;
  DrapeauxCoordination = o.DrapeauxCoordination;
}

Coordonnant* Coordonnant::CreeDepuisMembre(ContexteAnalyse* c, SArbre* premier, SArbre* coordonnant, const Regle* regle,
                                           Tas* tas) {
  auto* n = new (tas) Coordonnant(c, premier, coordonnant, tas);
  n->CompleteDepuisMembre(c, premier, coordonnant, regle, tas);
  return n;
}

Coordonnant* Coordonnant::CreeParExtension(Coordonnant* p, ContexteAnalyse* c, SArbre* d, std::uint16_t r, int mode,
                                           bool option2, Tas* tas) {
  return new (tas) Coordonnant(c, p, d, r, mode, option2, tas);
}

// ---- Completion of a new node ---------------------------------------------------------------------

void Coordonnant::MontreMembre(SArbre* membre) {
  // Puts the node in its group view: the word of the given member, the state of the last member,
  // the traits of the group. TraitsGroupe must be up to date before the call, and a value put by
  // hand into coocs or traits has to come after it.
  mot = membre ? membre->mot : nullptr;
  coocs = CoocsMembres ? CoocsMembres[NbMembres - 1] : nullptr;
  MembreCourant = membre;
  traits = TraitsGroupe;
}

void Coordonnant::CompleteDepuisMembre(ContexteAnalyse* c, SArbre* f, SArbre* d, const Regle* regle, Tas* tas) {
  TraitsLexicaux x;
  d->DonneTraitsMontants(c, f, regle ? regle->relation : 3, x);
  // The first member's traits are joined by those that the coordinator passes up, less trait 70
  // and bit 127.
  TraitsMembres[0] = (f->traits | x) & ~MasqueTrait(70) & kSansBit127;
  RecalculeTraitsGroupe();
  // The array exists only if the member has a state. A null CoocsMembres thus means that no member
  // has one, and Rattache then skips the merge.
  if (f->coocs) {
    CoocsMembres = NouveauxCoocsMembres(NbMembres, tas);
    CoocsMembres[0] = f->coocs;
    DrapeauxCoordination |= CoordCoocsPropres;
  }
  GenreCoordination = GenreDeCoordonnant(d->DonneCategorie());
  GenresCoordonnants = static_cast<std::uint16_t>(GenreCoordination);
  // Combines the weights of coordinator and member with two optional factors. A context weight of
  // 128 or more adds nothing, and a rule factor of 0 means that the rule sets none.
  std::uint8_t w = MultipliePoids(d->poids, f->poids);
  if (c && c->poids < 128) w = MultipliePoids(w, c->poids);
  if (regle && regle->facteurPoids) w = MultipliePoids(w, regle->facteurPoids);
  poids = w;
  MontreMembre(f);
}

// Fills the entry that the extending constructor left blank, so NbMembres must already count m.
// The array in fusion, when used, must have NbMembres entries, the last for m.
void Coordonnant::AjouteMembre(ContexteAnalyse* c, Coordonnant* p, SArbre* m, Tas* tas, SCoocs** fusion) {
  const int i = NbMembres - 1;
  // Additions come before removals, so a trait present in both context masks ends up removed.
  TraitsMembres[i] = ((m->traits | c->traitsAAjouter) & ~c->traitsAEnlever) & kSansBit127;
  RecalculeTraitsGroupe();
  if (p->CoocsMembres) {
    CoocsMembres = NouveauxCoocsMembres(NbMembres, tas);
    DrapeauxCoordination |= CoordCoocsPropres;
    // The merged states serve only when m has a state of its own. If it has none, the older
    // members keep theirs unchanged and m gets a null entry.
    if (m->coocs && fusion) {
      std::copy(fusion, fusion + NbMembres, CoocsMembres);
    } else {
      std::copy(p->CoocsMembres, p->CoocsMembres + p->NbMembres, CoocsMembres);
      CoocsMembres[i] = nullptr;
    }
  } else if (m->coocs) {
    // The first state in the group comes with this member: the entries before it stay null,
    // meaning members without a state.
    CoocsMembres = NouveauxCoocsMembres(NbMembres, tas);
    DrapeauxCoordination |= CoordCoocsPropres;
    CoocsMembres[i] = m->coocs;
  } else {
    CoocsMembres = nullptr;
  }
  MontreMembre(m);
  // EvalueRegle saves one context state per member, at the member's index, so the context must
  // have room for the new count.
  c->AssureEtats(NbMembres);
}

void Coordonnant::FinitRattachementDependant(ContexteAnalyse* c, Coordonnant* p, SArbre* d, const Regle* regle,
                                             Tas* tas, bool final) {
  // Trait 70 is cleared in both the last member and the group, which keeps them in step without
  // recomputing the group's traits.
  if (regle->relation == 3) {
    TraitsMembres[NbMembres - 1].Mets(MasqueTrait(70), false);
    TraitsGroupe.Mets(MasqueTrait(70), false);
  }
  // A dependant adds no member, so p's array is shared as it is, and the flag that marks an array
  // of its own is removed.
  CoocsMembres = p->CoocsMembres;
  DrapeauxCoordination &= static_cast<std::uint16_t>(~CoordCoocsPropres);
  FinitRattachement(c, p, d, regle, tas, final);
  MontreMembre(p->MembreCourant);
}

// ---- Visit primitives ---------------------------------------------------------------------------------

void Coordonnant::EntreDansMembre(int lien) {
  // The argument is a position in liens, not a member rank. IndiceMembreCourant must be set first,
  // because ChargeMembreCourant uses it to choose the traits and the state.
  MembreCourant = liens[lien].dependant;
  ChargeMembreCourant();
}

Mot* Coordonnant::ChargeMembreCourant() {
  const int i = IndiceMembreCourant;
  SArbre* m = MembreCourant;
  // A member link the count does not hold (a visit over more relation-2
  // links than members) keeps the group's saved state.
  if (i >= 0 && i < NbMembres && TraitsMembres) {
    traits = TraitsMembres[i];
    if (CoocsMembres) coocs = CoocsMembres[i];
  }
  // A determiner or auxiliary attached to the group counts for each member, one attached to a
  // member for that member alone. So the two flags are worked out again on each entry.
  const bool determine = (DrapeauxCoordination & CoordDeterminee) || m->EstDetermine();
  const bool composee = (DrapeauxCoordination & CoordFormeComposee) || m->EstFormeComposee();
  codes = (codes & ~(kDetermine | kFormeComposee)) | (determine ? kDetermine : 0u) | (composee ? kFormeComposee : 0u);
  mot = m->mot;
  return mot;
}

// Stores back the traits and the word, but not coocs: a state replaced during the visit is lost
// unless the caller keeps it, as RattachePourGenreCooc does in its own array.
void Coordonnant::RangeMembreCourant() {
  if (IndiceMembreCourant < 0 || !MembreCourant) return;
  if (IndiceMembreCourant < NbMembres && TraitsMembres) TraitsMembres[IndiceMembreCourant] = traits;
  MembreCourant->mot = mot;
}

// Traits and flags return to the group's, but the word, the state and MembreCourant remain those
// of the last member visited. In the group view it does nothing.
void Coordonnant::RevientAuGroupe() {
  if (IndiceMembreCourant == -1) return;
  traits = TraitsGroupe;
  codes = (codes & ~(kDetermine | kFormeComposee)) | ((DrapeauxCoordination & CoordDeterminee) ? kDetermine : 0u) |
          ((DrapeauxCoordination & CoordFormeComposee) ? kFormeComposee : 0u);
  IndiceMembreCourant = -1;
}

void Coordonnant::RecalculeTraitsGroupe() {
  if (!NbMembres) return;
  const TraitsLexicaux tous = DonneMasqueProprieteTraits(kProprieteTraitCoordination);
  TraitsLexicaux g = TraitsMembres[0];
  for (int i = 1; i < NbMembres; ++i) {
    const TraitsLexicaux& e = TraitsMembres[i];
    // A trait with the coordination property must be on all members to reach the group; for
    // another trait one member is enough. With members 011 and 110 and a property mask of 001, the
    // common bits give 010, the others 110, so the group gets 110.
    g = (g & e) | ((g | e) & ~tous & kSansBit127);
  }
  TraitsGroupe = g;
}

// ---- Member accessors -------------------------------------------------------------------------------------

SArbre* Coordonnant::DonneMembre(int n) {
  // Ranks start at 1, while IndiceMembreCourant starts at 0. A rank outside 1 to NbMembres gives
  // null.
  if (n < 1 || n > NbMembres) return nullptr;
  for (int i = 0; i < nbLiens; ++i)
    if (liens[i].relation == 2 && --n == 0) return liens[i].dependant;
  return nullptr;
}

SArbre* Coordonnant::DonnePremierMembreSimple() {
  for (int i = 0; i < nbLiens; ++i) {
    if (liens[i].relation != 2) continue;
    SArbre* m = liens[i].dependant;
    return m->EstCoordination() ? static_cast<Coordonnant*>(m)->DonnePremierMembreSimple() : m;
  }
  return nullptr;
}

SArbre* Coordonnant::DonneDernierMembreSimple() {
  SArbre* m = DonneDernierMembreDirect();
  return m && m->EstCoordination() ? static_cast<Coordonnant*>(m)->DonneDernierMembreSimple() : m;
}

SArbre* Coordonnant::DonneDernierMembreDirect() {
  for (int i = nbLiens - 1; i >= 0; --i)
    if (liens[i].relation == 2) return liens[i].dependant;
  return nullptr;
}

// When the last member is nested, the answer is its first simple member: «A ou (B et C)» gives B,
// where DonneDernierMembreSimple gives C and DonneDernierMembreDirect the nested node.
SArbre* Coordonnant::DonneDernierMembre() {
  SArbre* m = DonneDernierMembreDirect();
  return m && m->EstCoordination() ? static_cast<Coordonnant*>(m)->DonnePremierMembreSimple() : m;
}

// Walks from the right and stops at the second simple member or at the first nested coordination,
// whose first simple member is the answer. Both «A, B, C» and «A, (B et C)» give B; a single
// simple member gives null.
SArbre* Coordonnant::DonneAvantDernierMembre() {
  int vus = 0;
  for (int i = nbLiens - 1; i >= 0; --i) {
    if (liens[i].relation != 2) continue;
    SArbre* m = liens[i].dependant;
    if (m->EstCoordination()) return static_cast<Coordonnant*>(m)->DonnePremierMembreSimple();
    if (++vus == 2) return m;
  }
  return nullptr;
}

SArbre* Coordonnant::DonneMembrePrecedent() {
  if (IndiceMembreCourant <= 0) return nullptr;
  // The index counts from 0 and the rank from 1, so the index is already the previous member's
  // rank: at index 2, the third member, this asks for the second.
  return DonneMembre(IndiceMembreCourant);
}

// In the group view the index is -1, so this gives rank 1, the first member. After the last member
// the rank is out of range and gives null.
SArbre* Coordonnant::DonneMembreSuivant() { return DonneMembre(IndiceMembreCourant + 2); }

SArbre* Coordonnant::DonneCoordonnantInitial() {
  for (int i = 0; i < nbLiens; ++i) {
    if (liens[i].relation == 2) return nullptr;
    if (liens[i].relation == 3) return liens[i].dependant;
  }
  return nullptr;
}

// Keeps the latest coordinator met before the current member. In «A, B et C», index 2 gives «et»
// and index 1 the comma; index 0 gives null unless a coordinator opens the group.
SArbre* Coordonnant::DonneCoordonnantDuMembreCourant() {
  if (IndiceMembreCourant < 0) return nullptr;
  int membre = -1;
  SArbre* coordonnant = nullptr;
  for (int i = 0; i < nbLiens; ++i) {
    if (liens[i].relation == 3) coordonnant = liens[i].dependant;
    if (liens[i].relation == 2 && ++membre == IndiceMembreCourant) return coordonnant;
  }
  return nullptr;
}

namespace {

// The member counts as real: its link is not skipped, it lacks trait 37 and,
// with the auxiliary test, its auxiliary is not on a skipped link.
bool EstMembreReel(const LienArbre& l, bool testeAuxiliaire, SArbre** auxiliaire) {
  if ((l.indicateurs & kLienInterne) || l.dependant->ATraitSyntaxique(37)) return false;
  bool fige = false, marque = false;
  SArbre* a = l.dependant->DonneDependantGaucheEtIndicateurs(52, &fige, &marque);
  if (auxiliaire) *auxiliaire = a;
  if (testeAuxiliaire && a) {
    // The mark sits on the link, not on the auxiliary, so the links of the node that carries it
    // are searched for that auxiliary.
    SArbre* porteur = l.dependant->DonneNoeudPorteur();
    for (int i = 0; i < porteur->nbLiens; ++i)
      if (porteur->liens[i].dependant == a && (porteur->liens[i].indicateurs & kLienInterne)) return false;
  }
  return true;
}

}  // namespace

SArbre* Coordonnant::DonneDernierMembreReel(bool testeAuxiliaire, bool donneAuxiliaire) {
  for (int i = nbLiens - 1; i >= 0; --i) {
    const LienArbre& l = liens[i];
    if (l.relation != 2) continue;
    if (l.dependant->EstCoordination()) {
      // A nested coordination without any real member does not end the search: the walk goes on
      // with the member on its left.
      if (SArbre* r = static_cast<Coordonnant*>(l.dependant)->DonneDernierMembreReel(testeAuxiliaire, donneAuxiliaire))
        return r;
      continue;
    }
    SArbre* auxiliaire = nullptr;
    if (!EstMembreReel(l, testeAuxiliaire, &auxiliaire)) continue;
    return donneAuxiliaire && auxiliaire ? auxiliaire : l.dependant;
  }
  return nullptr;
}

bool Coordonnant::AMoinsDeDeuxMembresReels(bool testeAuxiliaire) {
  int n = 0;
  // A nested coordination counts as one member here, whatever it contains, unlike in
  // DonneDernierMembreReel, which goes down into it.
  for (int i = 0; i < nbLiens; ++i)
    if (liens[i].relation == 2 && EstMembreReel(liens[i], testeAuxiliaire, nullptr)) ++n;
  return n < 2;
}

bool Coordonnant::AUnMembreCoordination() const {
  for (int i = 0; i < nbLiens; ++i)
    if (liens[i].relation == 2 && liens[i].dependant->EstCoordination()) return true;
  return false;
}

bool Coordonnant::DernierMembreATrait(unsigned trait) {
  if (trait > 126) kdt::exceptions::LanceIndexHorsBorne(trait, 127);
  // Reads the stored entry, so traits changed on the current member during a visit are seen here
  // only after RangeMembreCourant.
  return NbMembres && TraitsMembres[NbMembres - 1].Bit(trait);
}

bool Coordonnant::ADeuxMembres() { return NbMembres == 2; }
bool Coordonnant::APlusDeDeuxMembres() { return NbMembres > 2; }

bool Coordonnant::ATraitSyntaxiqueDeTete(unsigned trait) {
  if (trait > 126) kdt::exceptions::LanceIndexHorsBorne(trait, 127);
  return NbMembres && TraitsMembres[0].Bit(trait);
}

bool Coordonnant::ATraitsMasqueUnMembre(const TraitsLexicaux& masque) {
  for (int i = 0; i < NbMembres; ++i)
    if (TraitsMembres[i].Intersecte(masque)) return true;
  return false;
}

// During a visit the current member decides. For the group, an auxiliary attached to it is enough;
// otherwise each member must be a verb, and a node without members is none.
bool SArbre::EstVerbeCoordination() const {
  const auto* c = static_cast<const Coordonnant*>(this);
  if (c->IndiceMembreCourant != -1) return EstVerbeSimple();
  if (c->DrapeauxCoordination & CoordFormeComposee) return true;
  bool membre = false;
  for (int i = 0; i < nbLiens; ++i) {
    if (liens[i].relation != 2) continue;
    if (!liens[i].dependant->EstVerbe()) return false;
    membre = true;
  }
  return membre;
}

bool Coordonnant::TesteMembres(PredicatArbre p) {
  return IterMembresRec([p](SArbre* m) { return p(m); });
}

SArbre* Coordonnant::TrouveUnMembre(PredicatArbre p) {
  for (int i = 0; i < nbLiens; ++i)
    if (liens[i].relation == 2 && p(liens[i].dependant)) return liens[i].dependant;
  return nullptr;
}

bool Coordonnant::ChercheUnMembre(PredicatArbre p) {
  // Both negations are needed: the walk stops at the first member that p accepts, so an
  // interrupted walk means that one was found.
  return !IterMembresRec([p](SArbre* m) { return !p(m); });
}

// Each member's left dependant of the relation, the same node on every one.
// A taken start (CoordDebutOccupe) is not required: an elliptic member's
// implicit verb shares its subject without it.
SArbre* Coordonnant::TrouveRelDistribuaySurMembres(std::uint16_t relation) {
  if (NbMembres < 2) return nullptr;
  SArbre* trouve = nullptr;
  const bool tous = IterMembresRec([&](SArbre* m) {
    SArbre* d = m->DonneDependantGauche(relation);
    if (!d) return false;
    if (!trouve) trouve = d;
    // Copies of one dependant keep its number.
    return d->numero == trouve->numero;
  });
  return tous ? trouve : nullptr;
}

SArbre* Coordonnant::TrouveRelDistribuay(std::uint16_t relation) {
  // A link of the group itself, on either side, comes before a dependant that the members share.
  // Member links are skipped even when relation is 2.
  for (int i = 0; i < nbLiens; ++i)
    if (liens[i].relation != 2 && liens[i].relation == relation) return liens[i].dependant;
  return TrouveRelDistribuaySurMembres(relation);
}

SArbre* Coordonnant::TrouveRelDistribuayAGauche(std::uint16_t relation) {
  // The loop ends at the first member, so a group dependant to the right of it is not found here.
  for (int i = 0; i < nbLiens && liens[i].relation != 2; ++i)
    if (liens[i].relation == relation) return liens[i].dependant;
  return TrouveRelDistribuaySurMembres(relation);
}

bool Coordonnant::ADependantAvantPremierMembre(bool sauf322) {
  return (DrapeauxCoordination & CoordDebutOccupe) || ADependantPropreAvantPremierMembre(sauf322);
}

bool Coordonnant::ADependantPropreAvantPremierMembre(bool sauf322) {
  for (int i = 0; i < nbLiens; ++i) {
    const LienArbre& l = liens[i];
    if (l.relation == 2) break;
    // Coordinators and incident links do not count as taking the start, nor does a 322 link when
    // sauf322 is set.
    if (l.relation == 3 || (l.indicateurs & kLienIncident) || (sauf322 && l.relation == 322)) continue;
    return true;
  }
  return false;
}

// ---- Co-occurrence states of a new member ------------------------------------------------------------------

namespace {

// Kind bits of the co-occurrence states: 0 subject, 1 direct object, 3 and 4 indirect objects.
constexpr std::uint16_t kGenreSujet = 1u << 0, kGenreObjet = 1u << 1, kGenreIndirect3 = 1u << 3,
                        kGenreIndirect4 = 1u << 4;

// The state keeps only the expected kinds of `genres` (the pending
// conditions that expect another kind go); false when it is then empty.
bool RestreintAttentes(SCoocs* s, std::uint16_t genres) {
  // With expected kinds 1011 and allowed kinds 0011, the conditions that expect 1000 are
  // withdrawn. A state with satisfied conditions stays valid even if nothing is pending.
  if (const std::uint16_t enTrop = s->relationsAttendues & static_cast<std::uint16_t>(~genres))
    s->RetireConditionsDeMasque(enTrop);
  return s->conditionsEnAttente || s->conditionsSatisfaites;
}

// A direct object the new member does not take for the others: a
// dictionary trait that names its own construction (value 2930 excepted).
bool TraitPropre(SArbre* m, typTrait trait) {
  return m->ATrait(trait) && m->mot && m->mot->ValeurEntiereAttribut(trait) != 2930;
}

}  // namespace

// Fills sortie, of NbMembres + 1 entries, with the states as they would be once membre has joined,
// narrowed to the kinds that they all await. It returns false when a narrowed state has no
// condition left. The members' own states are not changed, but the context's weight may be
// lowered.
bool Coordonnant::FusionneCoocsMembres(ContexteAnalyse* c, SArbre* membre, Tas* tas, SCoocs** sortie) {
  const int n = NbMembres;
  for (int i = 0; i < n; ++i) sortie[i] = CoocsMembres ? CoocsMembres[i] : nullptr;
  sortie[n] = membre->coocs;
  if (!membre->coocs) return true;
  // Entries cloned here (the others may be shared with older nodes); a coordination has at most 255 links.
  std::bitset<256> clones;
  auto propre = [&](int i) {
    // An entry is cloned at its first change and the same clone is returned afterwards, so
    // successive changes add up on it.
    if (!clones[static_cast<std::size_t>(i)]) {
      sortie[i] = SCoocs::Clone(sortie[i], *tas);
      clones.set(static_cast<std::size_t>(i));
    }
    return sortie[i];
  };
  int a = 0;
  while (a < n && !sortie[a]) ++a;
  // The first member with a state serves as reference for the others. If none has one, a equals n
  // and the reference is the new member's own state, known not to be null here.
  const std::uint16_t attenduesM = membre->coocs->relationsAttendues;
  std::uint16_t k = attenduesM;
  if ((k & kGenreObjet) && TraitPropre(membre, 2681))
    k &= static_cast<std::uint16_t>(~kGenreObjet);
  else if ((k & kGenreIndirect4) && TraitPropre(membre, 2683))
    k &= static_cast<std::uint16_t>(~kGenreIndirect4);
  else if ((k & kGenreIndirect3) && TraitPropre(membre, 2682))
    k &= static_cast<std::uint16_t>(~kGenreIndirect3);
  // Keeps the kinds awaited on both sides: a new member awaiting 1011 beside a reference awaiting
  // 0011 gives 0011. A kind withdrawn above because the verb has its own construction is no longer
  // shared.
  k &= sortie[a]->relationsAttendues;
  // Members in the imperative have their subject: it is recorded before the restriction.
  if (k != sortie[a]->relationsAttendues && !(attenduesM & kGenreSujet)) {
    // i counts links and j members. The walk stops at the first member that is no imperative or
    // awaits no subject, so just an unbroken run of imperatives at the start is marked.
    for (int i = 0, j = 0; i < nbLiens; ++i) {
      if (liens[i].relation != 2) continue;
      SCoocs* e = sortie[j];
      if (!e || !(e->relationsAttendues & kGenreSujet) || !(liens[i].dependant->DonneTraitsVerbaux() & 8)) break;
      propre(j++)->AjouteRelationsSansVerification(kGenreSujet);
    }
  }
  // The opposite case: the new member awaits a subject that the others do not. It is recorded as
  // found for an imperative, or, with a weight factor of 108, for the category 435 case below;
  // otherwise the restriction withdraws it.
  if ((attenduesM & kGenreSujet) && !(k & kGenreSujet)) {
    SArbre* noyau = DonneNoyauDroit(true);
    if (membre->DonneTraitsVerbaux() & 8) {
      propre(n)->AjouteRelationsSansVerification(kGenreSujet);
    } else if (membre->DonneCategorie() == 435 && EstCategorieDansGroupe(type, 619) && !EstCoordinationGenre1() &&
               noyau && EstCategorieDansGroupe(noyau->DonneCategorie(), 590)) {
      c->MultipliePoids(108);
      propre(n)->AjouteRelationsSansVerification(kGenreSujet);
    }
  }
  // A last member that would keep no condition keeps its direct object.
  std::uint16_t k2 = k;
  if ((attenduesM & kGenreObjet) && !(k & kGenreObjet) && membre->TermineLaPhrase(c)) {
    // The restriction is tried on a separate clone, because it withdraws conditions for good and
    // the real state may have to keep its direct object.
    SCoocs* essai = membre->DonneDependantInterne() ? nullptr : SCoocs::Clone(membre->coocs, *tas);
    if (essai && !RestreintAttentes(essai, k)) {
      k2 |= kGenreObjet;
      // Keeping an object that the others do not share halves the weight, unless a category 185
      // word follows.
      if (!membre->TrouveMotSuivant([](Mot* m) { return m->EstCategorie(185); })) c->poids = c->poids >> 1;
    }
  }
  // When the shared kinds are all that the reference awaits, the older members need no change and
  // only the new one is narrowed. With 0011 before and 0111 for the new member, a moves to n; with
  // 0001 for the new member, all are narrowed.
  if (k == sortie[a]->relationsAttendues) {
    if (k2 == attenduesM) return true;
    a = n;
  }
  for (int i = a; i <= n; ++i)
    if (sortie[i] && !RestreintAttentes(propre(i), i == n ? k2 : k)) return false;
  return true;
}

// ---- Attachments ------------------------------------------------------------------------------------------

SArbre* Coordonnant::Rattache(ContexteAnalyse* c, SArbre* d, const Regle* regle, Tas* tas, bool* fige, int mode,
                              bool final) {
  if (fige) *fige = false;
  const std::uint16_t r = regle->relation;
  const std::uint16_t categorie = DonneCategorie();
  // Decides whether the coordinator continues this coordination or makes it the first member of a
  // new one. It nests for a category 184 coordinator, or when the group has a dependant of its own
  // after the last member or before the first, incident links and coordinators aside.
  if (r == 3 && categorie != 571 && !EstCategorieCorrelative(categorie)) {
    bool niche = d->DonneCategorie() == 184;
    for (int i = nbLiens - 1; !niche && i >= 0 && liens[i].relation != 2; --i)
      niche = !(liens[i].indicateurs & kLienIncident) && liens[i].relation != 3;
    for (int i = 0; !niche && i < nbLiens && liens[i].relation != 2; ++i)
      niche = !(liens[i].indicateurs & kLienIncident) && liens[i].relation != 3;
    if (niche) return CreeDepuisMembre(c, this, d, regle, tas);
  }
  if (r == 2) {
    SCoocs** fusion = nullptr;
    if (CoocsMembres) {
      fusion = NouveauxCoocsMembres(NbMembres + 1, tas);
      // The merge comes before the node is built, so a refusal builds none. In permissive analysis
      // the attachment goes on with the states as the merge left them.
      if (!FusionneCoocsMembres(c, d, tas, fusion) && !AnalysePermissive()) return nullptr;
    }
    Coordonnant* n = CreeParExtension(this, c, d, r, mode, false, tas);
    n->AjouteMembre(c, this, d, tas, fusion);
    return n;
  }
  Coordonnant* n = CreeParExtension(this, c, d, r, mode, false, tas);
  n->FinitRattachementDependant(c, this, d, regle, tas, final);
  return n;
}

SArbre* Coordonnant::RattacheSimple(ContexteAnalyse* c, SArbre* d, const Regle* regle, Tas* tas, bool final) {
  // Extends directly, without Rattache's nesting test or merge of states; the rule should
  // therefore not be one that adds a member.
  Coordonnant* n = CreeParExtension(this, c, d, regle->relation, 0, false, tas);
  n->FinitRattachementDependant(c, this, d, regle, tas, final);
  return n;
}

SArbre* Coordonnant::RattachePourGenreCooc(ContexteAnalyse* c, SArbre* d, unsigned genre, const Regle* regle, Tas* tas,
                                           int mode, bool sansListe) {
  // The states are collected in a flat array, one per member, which a nested coordination would
  // not fit.
  if (AUnMembreCoordination() || !CoocsMembres) return nullptr;
  SCoocs** etats = NouveauxCoocsMembres(NbMembres, tas);
  std::uint16_t attendues = 0xffff;
  std::uint8_t poidsMin = 128;
  int i = 0;
  // The dependant must suit each member: the visit loads a member's state into coocs, and one
  // missing or refused state ends the attempt.
  const bool tous = VisiteMembres([&](SArbre*, bool) {
    SCoocs* s = coocs ? d->VerifieCoocRelation(c, this, coocs, static_cast<int>(genre), regle, tas) : nullptr;
    if (!s) return false;
    etats[i++] = s;
    attendues &= s->relationsAttendues;
    poidsMin = std::min(poidsMin, c->poids);
    return true;
  });
  if (!tous || i != NbMembres) return nullptr;
  for (int k = 0; k < NbMembres; ++k) {
    // After the attachment the members must still await the same kinds. If 0101 and 0001 remain,
    // the common part is 0001 and the first state loses 0100.
    if (const std::uint16_t enTrop = etats[k]->relationsAttendues & ~attendues) {
      etats[k]->RetireConditionsDeMasque(enTrop);
      etats[k]->RecalculeAttentes();
    }
    if (!etats[k]->conditionsEnAttente && !etats[k]->conditionsSatisfaites) return nullptr;
  }
  const std::uint16_t relation = DonneTypeRelationCooc(static_cast<int>(genre), d->DonneCategorie());
  // The least likely member sets the weight, and it must be in the context before the extension is
  // built.
  c->poids = poidsMin;
  Coordonnant* n = CreeParExtension(this, c, d, relation, mode, false, tas);
  n->CoocsMembres = etats;
  n->DrapeauxCoordination |= CoordCoocsPropres;
  n->MontreMembre(MembreCourant);
  bool clone = true;
  n->CalculeTraits(c, this, d, relation, mode != 0, regle->masque | DonneTraitsRelationCooc(static_cast<int>(genre)),
                   &clone, tas, sansListe);
  if (regle->facteurPoids) n->poids = MultipliePoids(n->poids, regle->facteurPoids);
  return n;
}

SArbre* Coordonnant::RattacheMembre(ContexteAnalyse* c, SArbre* d, std::uint16_t relation, Tas* tas) {
  Coordonnant* n = CreeParExtension(this, c, d, relation, 3, false, tas);
  n->CoocsMembres = CoocsMembres;
  n->MontreMembre(MembreCourant);
  // MontreMembre has just put the last member's state here; this node's own state replaces it, so
  // the two lines cannot be swapped.
  n->coocs = coocs;
  bool clone = false;
  n->CalculeTraits(c, this, d, relation, true, TraitsVides, &clone, tas, false);
  return n;
}

SArbre* Coordonnant::RattacheGardantTraits(ContexteAnalyse* c, SArbre* d, std::uint16_t relation, Tas* tas) {
  c->ReinitialiseEtat();
  // The extension keeps this node's category, so it is set as the result after the reset, which
  // would otherwise act on it, and before the node is built.
  c->categorieResultat = DonneCategorie();
  Coordonnant* n = CreeParExtension(this, c, d, relation, 0, false, tas);
  n->CoocsMembres = CoocsMembres;
  n->MontreMembre(MembreCourant);
  n->coocs = coocs;
  n->traits = traits;
  return n;
}

// ---- Rule tests, member by member ---------------------------------------------------------------------

bool Coordonnant::EvalueRegle(ContexteAnalyse* c, const Regle* regle, SArbre* d) {
  // Members and coordinators concern the group as a whole, and during a visit the node already
  // stands for one member; in both cases the simple test applies.
  if (regle->relation == 2 || regle->relation == 3 || IndiceMembreCourant != -1)
    return SArbre::EvalueRegle(c, regle, d);
  EtatContexteAnalyse depart;
  c->SauveEtat(&depart);
  c->AssureEtats(NbMembres);
  std::uint8_t minimum = 128;
  const bool accepte = VisiteMembres([&](SArbre*, bool) {
    // Each member is tested from the same starting state, so the weight and changes left by one do
    // not reach the next.
    c->RestaureEtat(depart);
    if (!d->AppelleTestRegle(c, regle, this)) return false;
    minimum = std::min(minimum, c->poids);
    // Each member's resulting context is kept at its index; the context itself ends with the
    // lowest weight: 102 and 76 give 76.
    c->SauveEtat(&c->DonneEtats()[IndiceMembreCourant]);
    return true;
  });
  if (accepte) c->poids = minimum;
  return accepte;
}

// The mirror of EvalueRegle, with the coordination as the dependant. Here the weight alone is
// reset between members, and a rule without a test accepts them all.
bool Coordonnant::AppelleTestRegle(ContexteAnalyse* c, const Regle* regle, SArbre* h) {
  if (regle->relation == 2 || regle->relation == 3 || IndiceMembreCourant != -1)
    return SArbre::AppelleTestRegle(c, regle, h);
  const std::uint8_t entree = c->poids;
  std::uint8_t minimum = 128;
  const bool accepte = VisiteMembres([&](SArbre*, bool) {
    c->poids = entree;
    if (regle->test && !regle->test(c, h, this)) return false;
    minimum = std::min(minimum, c->poids);
    return true;
  });
  if (accepte) c->poids = minimum;
  return accepte;
}

bool Coordonnant::EvalFigeFille(ContexteAnalyse* c, SArbre* h, const Regle* regle, bool* o1, bool* o2,
                                AttributsNoeud*) {
  // The result comes out through o2 and the context's fige, since the method returns false in
  // either case. The first member that matches ends the walk.
  IterMembresRec([&](SArbre* m) {
    if (!m->EvalFigeFille(c, h, regle, o1, o2, nullptr)) return true;
    *o2 = true;
    c->fige = 1;
    return false;
  });
  return false;
}

// ---- Traits ----------------------------------------------------------------------------------------------

void Coordonnant::CalculeTraits(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t r, bool drapeau,
                                const TraitsLexicaux& masque, bool* clone, Tas* tas, bool final) {
  // A coordinator changes no member's traits here; FinitRattachementDependant has already cleared
  // trait 70 for it.
  if (r == 3) return;
  if (!h->EstCoordination()) {
    SArbre::CalculeTraits(c, h, d, r, drapeau, masque, clone, tas, final);
    return;
  }
  auto* p = static_cast<Coordonnant*>(h);
  {
    // Both nodes are visited together, so both visit states are saved. The inner block ends their
    // life before the group's traits are computed from the stored entries.
    EtatMembreSauve etatP(p);
    EtatMembreSauve etat(this);
    int j = 0;
    p->IndiceMembreCourant = -1;
    IndiceMembreCourant = -1;
    for (int i = 0; i < nbLiens; ++i) {
      if (liens[i].relation != 2) continue;
      while (j < p->nbLiens && p->liens[j].relation != 2) ++j;
      if (j >= p->nbLiens) break;
      // The two indexes advance together, so that member k of this node is computed from member k
      // of p. The loop stops if either runs out of links or goes past its count.
      ++IndiceMembreCourant;
      ++p->IndiceMembreCourant;
      if (IndiceMembreCourant >= NbMembres || p->IndiceMembreCourant >= p->NbMembres) break;
      EntreDansMembre(i);
      p->EntreDansMembre(j++);
      if (MembreCourant->EstCoordination()) {
        MembreCourant->CalculeTraits(c, p->MembreCourant, d, r, drapeau, masque, clone, tas, final);
        // The nested node computed its own group traits; they are copied up so that
        // RangeMembreCourant stores them as this member's entry.
        traits = MembreCourant->traits;
      } else {
        SArbre::CalculeTraits(c, p, d, r, drapeau, masque, clone, tas, final);
      }
      RangeMembreCourant();
    }
  }
  RecalculeTraitsGroupe();
  traits = TraitsGroupe;
}

void Coordonnant::DonneTraitsMontants(ContexteAnalyse* c, SArbre* h, std::uint16_t r, TraitsLexicaux& sortie) {
  if (IndiceMembreCourant != -1) {
    SArbre::DonneTraitsMontants(c, h, r, sortie);
    return;
  }
  TraitsLexicaux u;
  VisiteMembres([&](SArbre* m, bool coordination) {
    TraitsLexicaux x;
    if (coordination)
      m->DonneTraitsMontants(c, h, r, x);
    else
      SArbre::DonneTraitsMontants(c, h, r, x);
    // The traits passed up are the union over the members: one member that passes a trait is
    // enough.
    u = u | x;
    return true;
  });
  sortie = u;
}

bool Coordonnant::ATraitsMasque(const TraitsLexicaux& masque) {
  if (IndiceMembreCourant != -1) return SArbre::ATraitsMasque(masque);
  for (int i = 0, k = 0; i < nbLiens; ++i) {
    if (liens[i].relation != 2) continue;
    SArbre* m = liens[i].dependant;
    // A nested member tests its own members rather than its combined entry. k advances for it too,
    // which keeps the entries in line with the links.
    const bool passe = m->EstCoordination() ? m->ATraitsMasque(masque) : !TraitsIncompatibles(TraitsMembres[k], masque);
    ++k;
    if (!passe) return false;
  }
  return true;
}

void Coordonnant::RecopieTraitsVersMots(ContexteAnalyse* contexte, Tas* tas, bool accord) {
  // For agreement the node works on a copy of its state, and if none is created the current one
  // stays. ReinitialiseMots goes back through DonneOrigine, so the two methods form a pair.
  if (accord && coocs && tas)
    if (SCoocs* copie = SCoocsAccord::Cree(coocs, *tas)) coocs = copie;
  for (int i = 0; i < nbLiens; ++i)
    if (!(liens[i].indicateurs & kLienInterne)) liens[i].dependant->RecopieTraitsVersMots(contexte, tas, accord);
}

void Coordonnant::ReinitialiseMots(ContexteAnalyse* contexte) {
  if (coocs) coocs = coocs->DonneOrigine();
  // Skips the same internal links as RecopieTraitsVersMots, so the words reset are those that the
  // other pass reached.
  for (int i = 0; i < nbLiens; ++i)
    if (!(liens[i].indicateurs & kLienInterne)) liens[i].dependant->ReinitialiseMots(contexte);
}
