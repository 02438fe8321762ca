#include "analyse/sarbre.h"
#include "analyse/scoocs.h"

#include <array>
#include <cassert>
#include <cstring>

#include "analex/detections_lexicales.h"
#include "analyse/analyseur.h"
#include "analyse/contexte_analyse.h"
#include "analyse/scores_arbre.h"
#include "kdt/exceptions.h"
#include "mots/mot.h"
#include "mots/signaux_mot.h"

// ---- Tables ----------------------------------------------------------------------

namespace {

constexpr std::array<std::uint8_t, 127> ConstruisProprietesTraits() {
  std::array<std::uint8_t, 127> t{};
  for (int b : {7,  9,  11, 16,  17,  18,  19,  32,  34,  49,  51,  52,  60,  61,  70, 72,
                90, 92, 99, 102, 110, 111, 112, 113, 114, 116, 117, 121, 122, 123, 124})
    t[static_cast<std::size_t>(b)] |= kProprieteTraitMontant;
  for (int b : {70, 90, 92, 102, 110, 111, 112, 113, 114, 121, 122, 123, 124})
    t[static_cast<std::size_t>(b)] |= kProprieteTraitIncise;
  for (int b : {34, 36}) t[static_cast<std::size_t>(b)] |= kProprieteTraitIgnore;
  t[64] |= kProprieteTraitMot;
  for (int b : {88, 89, 90, 92, 103}) t[static_cast<std::size_t>(b)] |= kProprieteTraitCompatibilite;
  for (int b : {37, 38, 116}) t[static_cast<std::size_t>(b)] |= kProprieteTraitCoordination;
  return t;
}

constexpr std::array<std::uint8_t, 127> kProprietesTraits = ConstruisProprietesTraits();

constexpr std::array<TraitsLexicaux, 8> ConstruisMasquesProprietes() {
  std::array<TraitsLexicaux, 8> m{};
  for (unsigned b = 0; b < 127; ++b)
    for (unsigned p = 0; p < 8; ++p)
      if (kProprietesTraits[b] & (1u << p)) m[p] = m[p] | MasqueTrait(b);
  return m;
}

constexpr std::array<TraitsLexicaux, 8> kMasquesProprietes = ConstruisMasquesProprietes();

// A leaf starts from its word's lexical traits, less bit 127 and the lexical
// analyser's marks that would read as syntactic traits: the accent mark (bit
// 42: the reading differs from the typed text by accents only) would bar every
// accent-corrected word from heading or joining a group, and the phonetic
// search's marks (bits 66 and 67) would have the pre-checks of traits 66 and
// 67 reject every tree holding a word found by its sound («l’écolle»).
// Bit 7 is a mark of corrections on the word (a «ne» added before it) and a
// negation signal on the node: the signal of «ni» or «jamais» rising to the
// verb must not read as a corrected verb («Il n’achète ni thé ni café»).
// Bit 32 marks the word read after an elision typed without its apostrophe;
// on a node it says a coordinated noun group already follows the head, which
// would bar the object or attribute of «cest», «jaime» («Cest une idée»).
// Bit 24 marks a number of several parts or a decimal one («1 250», «12,50»);
// on a node it bars every dependant on the right, the symbol or unit after the
// number among them («12,50 €», «2,5 %»).
constexpr TraitsLexicaux kTraitsDeFeuille = ~(MasqueTrait(127) | MasqueTrait(42) | MasqueTrait(66) | MasqueTrait(67) |
                                              MasqueTrait(7) | MasqueTrait(32) | MasqueTrait(24));
// It adds its word's signal traits (comparative 17, correlative 18, ...),
// which the rules and pre-checks read on the node and which rise from it,
// but for the exclamative one (16, cited 112): with it, the exclamative
// reading of «que» outweighs the doubled «que» of «Lorsque que il pleut».
constexpr TraitsLexicaux kSignauxDeFeuille = ~(MasqueTrait(16) | MasqueTrait(112));

bool Bit(const TraitsLexicaux& t, unsigned b) { return t.Bit(b); }

}  // namespace

std::uint8_t DonneProprieteTrait(unsigned trait) { return trait < 127 ? kProprietesTraits[trait] : 0; }

const TraitsLexicaux& DonneMasqueProprieteTraits(std::uint8_t bitPropriete) {
  static const TraitsLexicaux vide{};
  for (unsigned p = 0; p < 8; ++p)
    if (bitPropriete == (1u << p)) return kMasquesProprietes[p];
  return vide;
}

bool EstRelationIncidente(std::uint16_t relation) {
  switch (relation) {
    case 56:
    case 108:
    case 109:
    case 126:
    case 133:
    case 139:
    case 143:
    case 148:
    case 156:
    case 173:
    case 174:
    case 242:
    case 247:
    case 262:
    case 270:
    case 300:
      return true;
    default:
      return false;
  }
}

bool TraitsIncompatibles(const TraitsLexicaux& a, const TraitsLexicaux& b) {
  if (a.EstVide() || b.EstVide()) return false;
  static constexpr std::uint8_t kPaires[][2] = {{0, 1}, {1, 0},   {1, 2},   {2, 1},   {2, 3},   {3, 2},  {5, 6},
                                                {6, 5}, {14, 12}, {12, 14}, {16, 11}, {11, 16}, {13, 12}};
  for (const auto& p : kPaires)
    if (Bit(a, p[0]) && Bit(b, p[1])) return true;
  return false;
}

// ---- Weights -------------------------------------------------------------------------

std::uint8_t FacteurDePourcentage(unsigned pourcentage) {
  // The factor is held in one byte: a percentage of 200 or more would wrap.
  assert(pourcentage < 200 && "facteur de poids au-delà d'un octet");
  return static_cast<std::uint8_t>(pourcentage * 128 / 100);
}

std::uint8_t MultipliePoids(std::uint8_t poids, unsigned facteur) {
  assert(facteur <= 255 && "facteur de poids au-delà d'un octet");
  assert(((poids * facteur) >> 7) <= 255 && "poids au-delà d'un octet");
  return static_cast<std::uint8_t>((poids * facteur) >> 7);
}

Maman* Maman::DonneRacine() {
  Maman* m = this;
  while (m->mere) m = m->mere;
  return m;
}

std::uint8_t MultipliePoidsArbre(SArbre* noeud, Maman* relation, std::uint16_t pourcentage, const char*) {
  SArbre* racine = relation ? relation->DonneRacine()->noeud : noeud;
  if (!racine) return 0;
  const std::uint8_t ancien = racine->poids;
  racine->poids = MultipliePoids(racine->poids, FacteurDePourcentage(pourcentage));
  return ancien;
}

std::uint8_t MultipliePoidsArbreParFacteur(SArbre* noeud, Maman* relation, std::uint8_t facteur) {
  SArbre* racine = relation ? relation->DonneRacine()->noeud : noeud;
  if (!racine) return facteur;
  racine->poids = MultipliePoids(racine->poids, facteur);
  return facteur;
}

bool AttributsNoeud::AAttribut(std::int32_t code) const {
  for (const AttributLexie& a : attributs)
    if (a.code == code) return true;
  return false;
}

// ---- Construction ----------------------------------------------------------------------

namespace {

std::int32_t NouveauNumero(ContexteAnalyse* contexte) {
  return contexte && contexte->analyseur ? contexte->analyseur->DonneNumeroNoeud() : 0;
}

}  // namespace

void SArbre::MetsEtendue(int debut, int finEtendue) {
  codes = (codes & ~(0x7FFu << 12)) | ((static_cast<std::uint32_t>(debut) & 0x7FF) << 12);
  fin = static_cast<std::uint32_t>(finEtendue) & 0x7FF;
}

SArbre::SArbre(ContexteAnalyse* contexte) : numero(NouveauNumero(contexte)) {}

SArbre::SArbre(ContexteAnalyse* contexte, Mot* m, Tas* tas) : mot(m), numero(NouveauNumero(contexte)) {
  MetsCategorie(m->DonneCategorie());
  type = m->DonneCategorie();
  MetsEtendue(m->DonneDebut(), m->DonneFin());
  traits = (m->DonneTraitsLexicaux() & kTraitsDeFeuille) | (DonneSignauxMot(*m) & kSignauxDeFeuille);
  // Heuristic of ours: a compound proposed whole over words typed apart for
  // its missing hyphens («grand père») has lexical bit 55 for the locution
  // check alone; as a syntactic trait it would bar the compound from the
  // object and from a sentence but after «un»: «Mon grand père est malade».
  if (m->ATraitLexical55() && ADetectionLexicale(*m, "TDURequis_MotCompose")) traits = traits & ~MasqueTrait(55);
  codes &= ~(kDetermine | kFormeComposee);
  poids = m->DonnePourcentage();
  if (tas)
    if (CoocDico* d = m->DonneCoocDico(); d && d->NbConditions()) {
      coocs = SCoocs::Cree(d, *tas);
      PrepareCoocsVerbe(contexte);
    }
}

SArbre::SArbre(ContexteAnalyse* contexte, const SArbre& source, Tas* tas, bool copieLiens, bool gardeNumero)
    : mot(source.mot),
      liens(source.liens),
      coocs(source.coocs),
      arbresLies(source.arbresLies),
      traits(source.traits),
      codes(source.codes),
      fin(source.fin),
      numero(gardeNumero ? source.numero : NouveauNumero(contexte)),
      passe(gardeNumero ? source.passe : 0),
      type(source.type),
      poids(source.poids),
      nbLiens(source.nbLiens),
      attributs(source.attributs) {
  if (copieLiens) CopieLiensDe(source, tas);
}

void SArbre::CopieLiensDe(const SArbre& source, Tas* tas) {
  if (!source.nbLiens) {
    liens = nullptr;
    return;
  }
  liens = static_cast<LienArbre*>(tas->Donne(sizeof(LienArbre) * source.nbLiens));
  std::memcpy(liens, source.liens, sizeof(LienArbre) * source.nbLiens);
}

SArbre::~SArbre() = default;

SArbre* SArbre::Copie(ContexteAnalyse* contexte, Tas* tas) const {
  return new (tas) SArbre(contexte, *this, tas, true, false);
}

SArbre* SArbre::CreeTenantLieuA(Liste<Mot>* mots, Tas* tas, SArbre* autre) {
  auto* copie = new (tas) SArbre(nullptr, *this, tas, false, true);
  copie->coocs = nullptr;
  copie->arbresLies = nullptr;
  copie->attributs = nullptr;
  copie->MetsEtendue(autre->DonneDebut(), autre->DonneFin());
  if (mot) {
    copie->mot = mot->Clone(nullptr, 0);
    copie->mot->MetsDebut(autre->DonneDebutMot());
    copie->mot->MetsFin(autre->DonneFinMot());
    mots->Ajoute(copie->mot);
  }
  return copie;
}

SArbre* SArbre::CopieRecategorisee(ContexteAnalyse* contexte, Tas* tas, std::uint16_t categorie,
                                   std::uint8_t facteur) const {
  SArbre* copie = Copie(contexte, tas);
  copie->MetsCategorie(categorie);
  copie->poids = MultipliePoids(copie->poids, facteur);
  if (categorie == 725) copie->MetsTraitSyntaxique(36, true);
  return copie;
}

// ---- Traits and links ------------------------------------------------------------------------

void SArbre::MetsTraitSyntaxique(unsigned trait, bool oui) {
  if (trait > 126) kdt::exceptions::LanceIndexHorsBorne(trait, 127);
  traits.Mets(MasqueTrait(trait), oui);
}

bool SArbre::ATraitsMasque(const TraitsLexicaux& masque) { return !TraitsIncompatibles(traits, masque); }

int SArbre::DonneIndiceLien(const SArbre* dependant) const {
  for (int i = 0; i < nbLiens; ++i)
    if (liens[i].dependant == dependant) return i;
  return -1;
}

bool SArbre::ADejaRelation(std::uint16_t relation) const {
  for (int i = 0; i < nbLiens; ++i)
    if (liens[i].relation == relation && !(liens[i].indicateurs & kLienStructureAcceptee)) return true;
  return false;
}

bool SArbre::EstEgal(const SArbre* autre) const {
  if (autre == this) return true;
  if (!autre || DonneDebut() != autre->DonneDebut() || DonneFin() != autre->DonneFin() || nbLiens != autre->nbLiens ||
      mot != autre->mot ||
      (codes & (0x3FF | kDetermine | kFormeComposee)) != (autre->codes & (0x3FF | kDetermine | kFormeComposee)))
    return false;
  const TraitsLexicaux compares = ~DonneMasqueProprieteTraits(kProprieteTraitIgnore);
  if ((traits & compares) != (autre->traits & compares)) return false;
  if (liens != autre->liens)
    for (int i = 0; i < nbLiens; ++i) {
      const LienArbre& a = liens[i];
      const LienArbre& b = autre->liens[i];
      if (!a.dependant || !b.dependant || a.dependant->numero != b.dependant->numero || a.relation != b.relation)
        return false;
    }
  return SCoocs::Egal(coocs, autre->coocs);
}

// ---- Final scoring of a complete tree's words -----------------------------------------------

bool AjusteScoreCandidatParMot(Maman* relation, ContexteAnalyse*, AnalyseCandidate* candidat) {
  SArbre* noeud = relation->noeud;
  Mot* m = noeud->mot;
  if (!m) return true;
  if (m->EstOrigine6(false) && (m->DonneCategorie() == 151 || m->DonneCategorie() == 205) &&
      !noeud->EstAccordableEn(m->DonneTempsAccord(), noeud->DonneModesAccord(), noeud->DonnePersonnesAccord(),
                              m->DonneNombreAccord(), 0))
    return false;
  if (ArbreEstVerbeFiltre(noeud) && noeud->DonneNombreLex() == 2 && m->DonneNombreAccord() == 1 &&
      (noeud->DonnePersonne() & 3) && (noeud->DonnePersonnesAccord() & 3) && m->AAutreLectureDeCategorie(208))
    candidat->score = MultipliePoids(candidat->score, 64);
  // Heuristic of ours: the same in person: a form of the first or second
  // person singular only (the word's own persons) on a node of the third
  // (its subject's), where the word is a participle too («Une fois les papiers réunis, …», «les enfants
  // endormis»).
  if (ArbreEstVerbeFiltre(noeud) && noeud->DonnePersonne() == 4 && (noeud->DonnePersonnesAccord() & 3) &&
      !(noeud->DonnePersonnesAccord() & 4) && m->DonneNombreAccord() == 1 && m->AAutreLectureDeCategorie(208))
    candidat->score = MultipliePoids(candidat->score, 64);
  if (noeud->MotATrait70() || m->DonneOrigine() == 4 || noeud->ATraitSyntaxique(124))
    candidat->score = MultipliePoids(candidat->score, 115);
  return true;
}

bool SArbre::EstNomPropreOuGroupe510() const { return DonneCategorie() == 510 || DonneCategorie() == 68; }

// ---- Undoing an evaluation -------------------------------------------------------------------

// The words' lexical traits carry the node traits during an evaluation; the
// bits a leaf leaves out stay the word's own.
void SArbre::RecopieTraitsVersMots(ContexteAnalyse* contexte, Tas* tas, bool accord) {
  if (mot) {
    mot->EnregistreEtat();
    mot->MetsTraitsLexicaux(kTraitsDeFeuille, false);
    mot->MetsTraitsLexicaux(traits & kTraitsDeFeuille, true);
  }
  if (accord && coocs && tas)
    if (SCoocs* copie = SCoocsAccord::Cree(coocs, *tas)) coocs = copie;
  for (int i = 0; i < nbLiens; ++i)
    if (!(liens[i].indicateurs & kLienInterne)) liens[i].dependant->RecopieTraitsVersMots(contexte, tas, accord);
}

void SArbre::ReinitialiseMots(ContexteAnalyse* contexte) {
  if (mot) {
    const TraitsLexicaux pendant = mot->DonneTraitsLexicaux() & kTraitsDeFeuille;
    // A reading that never entered the parse committed has no state to go back to.
    if (mot->EstValide()) mot = mot->RestaureEtatInitial();
    traits = (traits & ~kTraitsDeFeuille) | pendant;
  }
  if (coocs) coocs = coocs->DonneOrigine();
  for (int i = 0; i < nbLiens; ++i)
    if (!(liens[i].indicateurs & kLienInterne)) liens[i].dependant->ReinitialiseMots(contexte);
}

namespace {

// The walk of the message and final-weight passes: f(word, record) on the
// head word of every node but a coordination's own, then on the dependants
// (links 0x100 passed over), each with its own record; f answers false to
// end the walk, and the walk answers whether it ran to the end.
template <class F>
bool ParcourtMotsDuNoeud(SArbre* n, Maman* relation, int profondeur, F& f) {
  if (!n || profondeur > kMaxPositionsAnalyse) return true;
  if (n->mot && !n->EstCoordination() && !f(n->mot, relation)) return false;
  for (int i = 0; i < n->nbLiens; ++i) {
    const LienArbre& l = n->liens[i];
    if (l.indicateurs & kLienInterne) continue;
    Maman fille{relation, l.dependant, l.relation, l.indicateurs, 0};
    if (!ParcourtMotsDuNoeud(l.dependant, &fille, profondeur + 1, f)) return false;
  }
  return true;
}

}  // namespace

void SArbre::CalculeMessagesArbre(ContexteAnalyse*) {
  Maman racine{nullptr, this, 0, 0, 0};
  auto calcule = [](Mot* m, Maman* relation) {
    m->CalculeMessages(relation);
    return true;
  };
  ParcourtMotsDuNoeud(this, &racine, 0, calcule);
}

bool SArbre::CalculePoidsFinal(ContexteAnalyse* c, std::uint8_t* facteur, Maman* m) {
  auto pondere = [c, facteur](Mot* w, Maman* relation) { return w->PondereSelonDetections(c, facteur, relation); };
  return ParcourtMotsDuNoeud(this, m, 0, pondere);
}

bool SArbre::AjouteTraitsSiCompatibles(ContexteAnalyse* c, SArbre* autre) {
  if (!c || !autre || !ATraitsMasque(autre->traits)) return false;
  c->traitsAAjouter = c->traitsAAjouter | traits;
  return true;
}

bool SArbre::AppliquePoidsFinal(ContexteAnalyse* contexte) {
  std::uint8_t facteur = 128;
  Maman racine{nullptr, this, 0, 0, 0};
  if (!CalculePoidsFinal(contexte, &facteur, &racine)) return false;
  if (facteur < 128) poids = PoidsFinal(poids, facteur);
  return true;
}
