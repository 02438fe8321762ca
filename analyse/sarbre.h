// The node of the parser's candidate dependency trees (SArbre): a head word
// with its links (LienArbre) to its dependents; every node is the root of the
// tree it covers. Also the walk record (Maman), the attributes a fixed
// structure brings to a node (AttributsNoeud), the trait-property masks and
// the weight operations of the checks.
//
// Lifetime: nodes live on their parser's main arena (placement on a Tas) and
// die with it, at a roll-back to a mark taken before them or at the reset of
// the next segment; nothing frees one node. A node is never changed once
// another node refers to it: an attachment copies the head's links into a new
// array and adds the new link, so many candidate trees share subtrees. The
// few fields that may change after construction are listed with them.
// Nodes are used by their parser's thread only.
//
// Layout: the virtual operations are grouped by family (construction and
// attachment, traits, tests, searches, evaluation, ...). A coordination node
// (Coordonnant) derives from SArbre and answers the operations for its
// members; families that are not written yet have least bodies (see
// sarbre_a_ecrire.cpp) and are completed in place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "analyse/predicats_arbre.h"
#include "constantes/traits_lexicaux.h"
#include "cooc/cooc_dico.h"
#include "kdt/exceptions.h"
#include "mots/lexie.h"
#include "mots/mot.h"
#include "mots/occurrence_detection.h"
#include "verbule/liste.h"
#include "verbule/tas.h"

struct EtatRenduMots;
class typContexte;
class typContexteFonction;
class typContexteDirect;
struct PassePrismes;
struct SortiePrismes;

class GraPhrase;
class ResAnalyseImpl;
struct IntervalleEchec;
class AnaMere;
class Anaphore;
class Antecedent;
class ContexteAnalyse;
class CtrlCorr;
class ContextePerso;
struct DrapeauxAntecedent;
class AlertePerso;
class DonneesPourLisibilite;
class Mot;
class PhraseImpl;
class PrefsLing;
class ReglagesFR;
class ReglagesMonolingues;
class SArbre;
class SCoocs;
class Segment;
struct Regle;
namespace rdico {
class InfoFormeDicoFrancais;
}

// Link flags (LienArbre::indicateurs).
inline constexpr std::uint32_t kLienFige = 0x1;               // the dependent completed a fixed structure
inline constexpr std::uint32_t kLienEntreeCooc = 0x2;         // made by the co-occurrence-entry attachment
inline constexpr std::uint32_t kLienStructureAcceptee = 0x4;  // the fixed structure was accepted for this head
inline constexpr std::uint32_t kLienFigeSortie1 = 0x8;
inline constexpr std::uint32_t kLienFigeSortie2 = 0x10;
inline constexpr std::uint32_t kLienInterne = 0x100;   // the dependent lay inside the tree already
inline constexpr std::uint32_t kLienIncident = 0x200;  // parenthetical relation
inline constexpr std::uint32_t kLienRelation1 = 0x400;
inline constexpr std::uint32_t kLienAGauche = 0x800;   // the dependent is left of the head
inline constexpr std::uint32_t kLienADroite = 0x1000;  // the dependent is right of the head
inline constexpr std::uint32_t kLienTeteCoordination = 0x4000;

// One dependency link of a node.
struct LienArbre {
  SArbre* dependant;
  std::uint32_t indicateurs;
  std::uint16_t relation;
};

// The record of one link visited by a walk, made on the stack by each step.
// Following `mere` to the record without parent gives the walk's root.
struct Maman {
  Maman* mere = nullptr;
  SArbre* noeud = nullptr;
  std::uint16_t relation = 0;
  std::uint32_t indicateurs = 0;
  std::uint8_t marque = 0;

  // The root record of the walk.
  Maman* DonneRacine();

#include "analyse/predicats_maman.inc"
#include "verifications/anaphore_maman.inc"
#include "verifications/verifications_maman.inc"
};

// One record of SArbre::ListeNoeuds: the caller's data, the node, its head
// (null for the root), the relation that reaches the node and the one that
// reaches its head.
struct NoeudListe {
  const void* donnee = nullptr;
  SArbre* noeud = nullptr;
  SArbre* tete = nullptr;
  std::uint16_t relation = 0;
  std::uint16_t relationTete = 0;
};

// What a fixed structure brings to the node that completes it. Made on the
// general heap, owned by the parser's list of node attributes (freed with the
// segment), shared by every node later built on top of this one.
struct AttributsNoeud {
  std::uint16_t identifiant = 0;  // of the fixed structure; 0: none
  std::uint32_t noMotDependant = 0;
  std::vector<DescripteurSemantique> descripteurs;
  std::vector<AttributLexie> attributs;

  bool AAttribut(std::int32_t code) const;
  // The entry of code k: its value copied out (when asked), true; else false.
  bool DonneAttribut(std::int32_t code, ValeurAttribut* valeur) const;
};

// Relations whose link carries kLienIncident.
bool EstRelationIncidente(std::uint16_t relation);

// The trait-property table: one byte per syntactic trait 0-126, and the mask
// of the traits having each property bit.
std::uint8_t DonneProprieteTrait(unsigned trait);
const TraitsLexicaux& DonneMasqueProprieteTraits(std::uint8_t bitPropriete);
inline constexpr std::uint8_t kProprieteTraitMontant = 0x1;  // rises from a dependent to the new node
inline constexpr std::uint8_t kProprieteTraitIncise = 0x2;   // not passed up by a parenthetical element
inline constexpr std::uint8_t kProprieteTraitIgnore = 0x4;   // ignored when comparing trees
inline constexpr std::uint8_t kProprieteTraitMot = 0x8;
inline constexpr std::uint8_t kProprieteTraitCompatibilite = 0x10;
inline constexpr std::uint8_t kProprieteTraitCoordination = 0x20;

// The pair veto of the rule trial: the dependent's VetoAttachementDependant.
bool VetoAttachementDependantPour(SArbre* tete, SArbre* dependant, std::uint16_t relation, bool teteADroite);
// A verb node (151 or 206) passing the mode, person and number filter.
bool ArbreEstVerbeFiltre(SArbre* noeud);

// Whether the trait sets a and b contradict each other (only bits 0-16 of a
// and b take part; not symmetric: 13 in a against 12 in b conflicts, 12
// against 13 does not).
bool TraitsIncompatibles(const TraitsLexicaux& a, const TraitsLexicaux& b);

// Weight scaling: the factor of a percentage (floor(p × 128 / 100)) and
// weight × k >> 7, both kept in a byte. Callers keep p below 200, k at most
// 255 and the product within a byte (checked in debug builds; a release
// build keeps the byte arithmetic).
std::uint8_t FacteurDePourcentage(unsigned pourcentage);
std::uint8_t MultipliePoids(std::uint8_t poids, unsigned facteur);

// The weight operations of the checks: the root of the record's walk gets
// its weight scaled by the percentage p (0 rejects the tree) or by the
// factor k. They return the root's old weight (MultipliePoidsArbre) or k.
// Without a record the node is taken as the root; the text (a trace
// label) is not used.
std::uint8_t MultipliePoidsArbre(SArbre* noeud, Maman* relation, std::uint16_t pourcentage, const char* texte);
std::uint8_t MultipliePoidsArbreParFacteur(SArbre* noeud, Maman* relation, std::uint8_t facteur);

// A structure pattern: the word number of the head (0: any word) and, in
// link order, what the dependants whose word counts in patterns
// (Mot::EstCategoriePourArticle) must match. An element's kind is a
// co-occurrence kind (the link's relation must be that kind's,
// DonneTypeRelationCooc) or kModeleMembre for a coordination member; among
// the member elements, the number of negative values places the member
// that stands for the head.
struct ModeleStructure {
  struct Element {
    std::uint16_t genre = 0;
    std::int16_t valeur = 0;
    const ModeleStructure* sousModele = nullptr;  // null: any node
  };
  std::int32_t noMot = 0;
  std::vector<Element> elements;
};
inline constexpr std::uint16_t kModeleMembre = 14;

class SArbre : public ObjetSysto {
 public:
  // ---- Fields --------------------------------------------------------------
  // Only `passe`, `arbresLies` and `poids` change once the node is built
  // (besides the in-place additions of AjouteLienSansSpan and the link flags
  // 0x20, 0x40, 0x80 that the link check sets before the tree enters the
  // chart, and the co-occurrence state, copied before any change).
  Mot* mot = nullptr;                   // head word, not owned
  LienArbre* liens = nullptr;           // on the arena; null without links
  SCoocs* coocs = nullptr;              // co-occurrence state, shared with the head until changed
  Liste<SArbre>* arbresLies = nullptr;  // admissible heads; null: any head
  TraitsLexicaux traits;                // syntactic traits
  std::uint32_t codes = 0;              // category 0-9, determined 10, compound 11, start 12-22
  std::uint32_t fin = 0;                // end token (exclusive) in bits 0-10
  std::int32_t numero = 0;              // serial number (0 without a context)
  std::uint32_t passe = 0;              // recovery stage at which the tree entered the chart
  std::uint16_t type = 0;               // category of origin
  std::uint8_t poids = 128;             // weight, 128 = 100 %
  std::uint8_t nbLiens = 0;
  // 1 for a coordination node: set first thing in Coordonnant's constructors
  // (read on every rule trial, where a virtual call cost more than the test).
  std::uint8_t estCoordination = 0;
  AttributsNoeud* attributs = nullptr;  // not owned (the parser's list)

  static constexpr std::uint32_t kDetermine = 0x400;
  static constexpr std::uint32_t kFormeComposee = 0x800;
  static constexpr int kMaxLiens = 255;

  // ---- Construction (on an arena: new (tas) SArbre(...)) ---------------------
  // A plain node: a new number from the context's parser; the caller fills it.
  explicit SArbre(ContexteAnalyse* contexte);
  // The leaf of a reading: its category, span, lexical traits (bits 10 and 11
  // cleared) and weight byte; a co-occurrence state when the word has an
  // entry and an arena is given.
  SArbre(ContexteAnalyse* contexte, Mot* mot, Tas* tas);
  // The node of one attachment of `dependant` under `tete` with relation r:
  // mode 0 extends the span, 1 and 2 attach a dependent already inside the
  // tree on the left or right, 3 a coordination member (head's span and
  // category). The options set link flags 0x2, 0x4, 0x8, 0x10; 0x4 and 0x10
  // also keep the context's weight off the node. The links come from `tas`.
  SArbre(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant, std::uint16_t relation, int mode, bool option2,
         bool option4, bool option8, bool option10, Tas* tas);
  // A copy: with `copieLiens` the links are copied into a new array,
  // otherwise shared; unless `gardeNumero`, passe 0 and a new number.
  SArbre(ContexteAnalyse* contexte, const SArbre& source, Tas* tas, bool copieLiens, bool gardeNumero);
  virtual ~SArbre();
  // Nodes take plain arena memory (the arena does not destroy them): they
  // die with a roll-back or a reset of the arena.
  static void* operator new(std::size_t taille, Tas* tas) { return tas->Donne(taille); }
  static void operator delete(void* p, Tas* tas) noexcept { tas->Rends(p); }
  static void operator delete(void*) noexcept {}

  // ---- Packed fields ----------------------------------------------------------
  std::uint16_t DonneCategorie() const { return codes & 0x3FF; }
  void MetsCategorie(std::uint16_t c) { codes = (codes & ~0x3FFu) | (c & 0x3FFu); }
  int DonneDebut() const { return (codes >> 12) & 0x7FF; }
  int DonneFin() const { return fin & 0x7FF; }
  void MetsEtendue(int debut, int fin);
  bool EstDetermine() const { return codes & kDetermine; }
  bool EstFormeComposee() const { return codes & kFormeComposee; }
  Mot* DonneMot() const { return mot; }

  // ---- Copies ----------------------------------------------------------------------
  virtual SArbre* Copie(ContexteAnalyse* contexte, Tas* tas) const;
  // A copy with another category and its weight scaled by the factor
  // (weight × facteur >> 7); category 725 adds trait 36.
  SArbre* CopieRecategorisee(ContexteAnalyse* contexte, Tas* tas, std::uint16_t categorie, std::uint8_t facteur) const;
  // A stand-in over another node's span: links, category and bits kept, no
  // co-occurrence state or attributes, a clone of the head word moved to
  // the other node's word start and end (added to `mots`, whose owner frees it).
  virtual SArbre* CreeTenantLieuA(Liste<Mot>* mots, Tas* tas, SArbre* autre);

  // ---- Attachment ---------------------------------------------------------------
  // The new node of `dependant` attached under this head by the rule, on the
  // arena; `fige` receives whether a fixed structure was completed.
  virtual SArbre* Rattache(ContexteAnalyse* contexte, SArbre* dependant, const Regle* regle, Tas* tas, bool* fige,
                           int mode, bool final);
  // The same without the fixed-structure evaluation.
  virtual SArbre* RattacheSimple(ContexteAnalyse* contexte, SArbre* dependant, const Regle* regle, Tas* tas,
                                 bool final);
  // A coordination member (mode 3): the head's span and category.
  virtual SArbre* RattacheMembre(ContexteAnalyse* contexte, SArbre* dependant, std::uint16_t relation, Tas* tas);
  // Attachment that keeps this head's traits and co-occurrence state (the
  // context's rule state is reset first).
  virtual SArbre* RattacheGardantTraits(ContexteAnalyse* contexte, SArbre* dependant, std::uint16_t relation, Tas* tas);
  // Whether `this` (the dependent) completes a fixed structure of the head
  // under the rule; o1, o2 are the evaluation's outputs.
  virtual bool EvalFigeFille(ContexteAnalyse* contexte, SArbre* tete, const Regle* regle, bool* o1, bool* o2,
                             AttributsNoeud* resultat);
  // The common end of an attachment on the new node: co-occurrence state and
  // traits, then the rule's weight factor.
  void FinitRattachement(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant, const Regle* regle, Tas* tas,
                         bool final);
  // Adds a link first, in place, without changing the span: kind 1 left
  // (0x901), 2 right (0x1101), else 0x101; 0x1 only with the context's
  // fixed-structure byte; unless r = 52 the co-occurrence relation of rank q.
  void AjouteLienSansSpan(ContexteAnalyse* contexte, SArbre* dependant, std::uint16_t relation, Tas* tas, int genre,
                          int rang);
  // The weight penalties of the attributes a fixed structure gave the node.
  void AppliquePenalitesAttributs(ContexteAnalyse* contexte);

  // Fixed structures: on the head, the combination kind it stands for
  // (`sortes` emptied, then one kind at most; `option` the evaluation's,
  // true when the head stands after the daughter); on the daughter, whether
  // it fits that kind under `tete`.
  virtual void DonneSortesCombinaison(bool option, std::vector<int>& sortes);
  virtual bool VerifieSorteCombinaison(SArbre* tete, const std::vector<int>& sortes);

  // ---- Co-occurrence state on attachment ------------------------------------------------
  // A new leaf's expectations by its verbal mode and dictionary traits: the
  // subject an imperative, a present participle or a past participle does
  // not take is marked as met, the conditions that cannot hold are dropped.
  // Works on the node's own state (a leaf's is fresh).
  virtual void PrepareCoocsVerbe(ContexteAnalyse* contexte);
  virtual void AjusteCoocsApresRattachement(ContexteAnalyse* contexte, SArbre* dependant, bool* clone, Tas* tas);
  // After an auxiliary `tete` attached by relation 52: the node takes its
  // trait 5, and a present-participle auxiliary («ayant») meets the subject.
  // Answers the auxiliary's verbal modes. Makes the state its own first
  // (*clone tells whether it already is).
  virtual std::uint8_t PrepareCoocsSelonTete(SArbre* tete, bool* clone, Tas* tas);
  // A verb that may introduce direct speech («demander», «dire», «faire»,
  // «préférer», «vouloir») and still expects its verbal complements: the
  // expectations of a quoted clause. Makes the state its own first.
  virtual void PrepareCoocsDiscoursDirect(ContexteAnalyse* contexte, bool* clone, Tas* tas);
  // The co-occurrence update of a verbal node that gained traits.
  virtual void MetAJourCoocsSelonTraits(ContexteAnalyse* contexte, const TraitsLexicaux& nouveaux, bool* clone,
                                        Tas* tas, bool dependantAGauche);
  // The relation kind found on the node's own state, checked with the trait.
  virtual void AjouteRelationCooc(ContexteAnalyse* contexte, int genre, std::uint16_t trait);
  // Gives the node its own copy of the co-occurrence state, on the arena.
  virtual void DupliqueCoocs(ContexteAnalyse* contexte, Tas* tas);
  // This dependant's state takes the link by which `tete` holds it: kind
  // `genre` (0-15; any other value changes nothing) recorded as found
  // without checks, then the met conditions that the record's node fails
  // dropped. In place: callers hand a state of their own (an evaluation copy).
  virtual void TransmetCoocsDuLien(int genre, SArbre* tete, std::uint16_t relation, Maman* m);
  // On the head: the dependant's TransmetCoocsDuLien with this head and the
  // relation of its link (0 when it is no dependant of this node).
  void TransmetCoocsAuDependant(SArbre* dependant, int genre, Maman* m);

  // ---- Structure patterns ---------------------------------------------------------------
  // The tree matches the pattern: every element used, in order.
  virtual bool CorrespondAuModele(const ModeleStructure& modele);
  // The head word (its linked reading when it has one) against the
  // pattern's number, then the counted dependants (neither parenthetical
  // nor flagged 0x100) against the elements from *p on, advancing it.
  bool CorrespondTeteEtDependants(const ModeleStructure& modele, std::size_t* p);

  // ---- Rule callback dispatch ---------------------------------------------------
  // Runs the rule's test for (this head, dependant) through the dependent's
  // AppelleTestRegle, so that a coordination can answer for its members.
  virtual bool EvalueRegle(ContexteAnalyse* contexte, const Regle* regle, SArbre* dependant);
  virtual bool AppelleTestRegle(ContexteAnalyse* contexte, const Regle* regle, SArbre* tete);

  // ---- Traits ----------------------------------------------------------------------
  // The new node's traits: head ∪ traits to add ∪ rule mask ∪ rising traits
  // of the dependent, minus the traits to remove; a self-contradicting set
  // leaves 6/128 of the weight.
  virtual void CalculeTraits(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant, std::uint16_t relation,
                             bool drapeau, const TraitsLexicaux& masqueRegle, bool* cloneCoocs, Tas* tas, bool final);
  // The dependent's traits that rise to the node made with `tete`.
  virtual void DonneTraitsMontants(ContexteAnalyse* contexte, SArbre* tete, std::uint16_t relation,
                                   TraitsLexicaux& sortie);
  // The rising traits of this dependent that the relation keeps down.
  virtual void TraitsNonTransmis(ContexteAnalyse* contexte, SArbre* tete, std::uint16_t relation,
                                 TraitsLexicaux& sortie);
  // No trait of the node contradicts the mask.
  virtual bool ATraitsMasque(const TraitsLexicaux& masque);
  // A syntactic trait bit (raises kdt::IndexHorsBorne above 126). Inline:
  // the rule trial asks it of every candidate pair.
  bool ATraitSyntaxique(unsigned trait) const {
    if (trait > 126) kdt::exceptions::LanceIndexHorsBorne(trait, 127);
    return traits.Bit(trait);
  }
  // The syntactic trait set shares a bit with the mask.
  bool ATraitsSyntaxiquesDuMasque(const TraitsLexicaux& masque) const { return traits.Intersecte(masque); }
  void MetsTraitSyntaxique(unsigned trait, bool oui);

  // ---- Links -------------------------------------------------------------------------
  // Index of the link to the dependent node, -1 when absent.
  int DonneIndiceLien(const SArbre* dependant) const;
  // The node has a dependent under the relation whose link lacks 0x4.
  virtual bool ADejaRelation(std::uint16_t relation) const;
  // Equal trees: span, link count, head word, category, determined and
  // compound bits, traits outside 34 and 36, dependants by number and
  // relation, and co-occurrence states.
  virtual bool EstEgal(const SArbre* autre) const;

  // ---- Node kind and features ----------------------------------------------------------
  bool EstCoordination() const { return estCoordination != 0; }
  virtual bool EstCoordinationGenre1() const { return false; }
  virtual bool EstCoordinationGenre4() const { return false; }
  virtual bool EstCoordinationGenre8() const { return false; }
  virtual bool EstCoordinationGenre16() const { return false; }
  virtual bool EstCoordinationGenre64() const { return false; }
  virtual bool EstCoordinationGenre8192() const { return false; }
  virtual bool EstCoordinationGenre2() const { return false; }
  virtual bool EstCoordinationGenre128() const { return false; }
  virtual bool EstCoordinationGenre256() const { return false; }
  virtual bool EstCoordinationGenre512() const { return false; }
  virtual bool EstCoordinationGenre1024() const { return false; }
  // Some member is itself a coordination (false for a plain node).
  virtual bool AUnMembreCoordination() const { return false; }
  // The first / last simple member of a coordination; the node itself.
  virtual SArbre* DonneNoeudDeTete() { return this; }
  virtual SArbre* DonneNoeudDeQueue() { return this; }
  // The node standing for the group next to `autre`: the node itself; a
  // coordination answers its first simple member when `autre` starts before
  // it, else its last.
  virtual SArbre* DonneNoeudProcheDe(const SArbre* autre);
  // Start and end tokens of the head: the head word's (the node's without a
  // word); a coordination answers its own span.
  virtual int DonneDebutDeTete() const;
  virtual int DonneFinDeTete() const;
  // The head word is marked (Mot::EstDrapeau3) and lacks kMasqueTrait18;
  // false for a coordination.
  virtual bool MotMarqueSansTrait18() const;
  // When `relation` is 0, gives it the code of the first link found depth
  // first (each link's node asked before the link itself), links 0x100
  // passed over; a plain node looks at its left dependants only, a
  // coordination at all its links.
  virtual void DonneRelationExtremeGauche(std::uint16_t& relation);
  // Calls on the node itself, or on a coordination's members:
  // - AppliqueAChaqueMembreSimple: f(node, a, b); a coordination in group
  //   view, or with `force`, passes the call to every member (force clear),
  //   so nested coordinations reach their simple members; in member view
  //   without force, f runs on the coordination itself.
  // - AppliqueAChaqueMembre: f(a, donnee, node); a coordination in group
  //   view or with `force` calls f on every member as it is (nested
  //   coordinations not entered); else on the coordination.
  // - AppliqueEtRend: f(node, donnee) and its answer; a coordination in
  //   member view without force does the same on itself, otherwise passes
  //   the call to every member (force clear) and answers false.
  // f must not change the coordination's links.
  using FonctionMembreSimple = void (*)(SArbre* noeud, void* a, void* b);
  using FonctionMembre = void (*)(void* a, void* donnee, SArbre* noeud);
  using FonctionEtRend = bool (*)(SArbre* noeud, void* donnee);
  virtual void AppliqueAChaqueMembreSimple(FonctionMembreSimple f, void* a, void* b, bool force);
  virtual void AppliqueAChaqueMembre(void* a, FonctionMembre f, void* donnee, bool force);
  virtual bool AppliqueEtRend(FonctionEtRend f, void* donnee, bool force);
  // Trait b of the node; of the first member's entry for a coordination.
  virtual bool ATraitSyntaxiqueDeTete(unsigned trait) { return ATraitSyntaxique(trait); }
  // The trait set meets the mask; a coordination: some member's entry does.
  virtual bool ATraitsMasqueUnMembre(const TraitsLexicaux& masque) { return ATraitsSyntaxiquesDuMasque(masque); }
  virtual bool EstCoordinationDrapeau6() const { return false; }
  virtual bool EstNoeudSimple() const { return true; }
  // The head word is a verb, or the node is a compound form; a coordination
  // outside a visit: a compound form, or every member a verb.
  bool EstVerbe() const { return estCoordination ? EstVerbeCoordination() : EstVerbeSimple(); }
  bool EstVerbeSimple() const { return (mot && mot->EstVerbe()) || EstFormeComposee(); }
  bool EstVerbeCoordination() const;  // defined with Coordonnant
  virtual bool EstParticipeSansAuxiliaire() const;
  virtual bool EstNomPropreOuGroupe510() const;

  // ---- Vetoes asked of nodes -------------------------------------------------------------
  // Asked of the dependent: true refuses the pair.
  virtual bool VetoAttachementDependant(SArbre* tete, std::uint16_t relation, bool teteADroite);
  // Asked of the head: true refuses.
  virtual bool VetoAttachementTete(SArbre* dependant, bool teteAGauche, std::uint16_t relation);

  // ---- Gender and number ---------------------------------------------------------------------
  // Set-up of a one-word tree as it enters the chart: the copies of the leaf
  // that the parser may prefer (a repeated word as a doublet of the word
  // before it, category 260), made on `tas` and entered into the chart of the
  // context's parser; the leaf's own weight may be lowered.
  virtual void CreeLecturesAlternatives(ContexteAnalyse* contexte, Tas* tas);
  // The tree needs an implicit auxiliary (a participle alone at the head)
  // or an implicit subject, and the weight factors of the copies; the
  // controller is the analysis's, which the variant test needs.
  virtual bool EstParticipeInitialIsole(CtrlCorr* controle);
  virtual bool EstVerbeEnTeteIsole();
  // The weight factor of the implicit-auxiliary copy (64 after a quotation
  // mark of its lexeme, else 128) and of the implicit-subject copy (128, 96,
  // 64 or 48, after the mother relation and the left dependents).
  virtual std::uint8_t DonnePoidsApresGuillemet();
  virtual std::uint8_t DonnePoidsSelonRelationMere();

  // ---- Agreement features ----------------------------------------------------------------
  virtual bool EstAccordableEn(std::uint8_t temps, std::uint8_t modes, std::uint8_t personnes, std::uint8_t nombre,
                               std::uint8_t genre);
  virtual std::uint8_t DonneModesAccord();
  virtual std::uint8_t DonnePersonnesAccord();
  // The head word holds the fixed lexical-trait mask (trait 70).
  virtual bool MotATrait70();

  // ---- Gender, number, person and verbal features ------------------------------------------
  // Values: gender 1 masculine, 2 feminine, 3 either, 0 none; number 1
  // singular, 2 plural, 3 either, 0 none; person bits 1, 2, 4. Read from the
  // head word (its auxiliary's for a compound form) and the syntactic traits
  // (trait 36: the word does not show its features on this node). A
  // coordination answers for its members (coordonnant.h).
  virtual std::uint8_t DonneGenreLex();
  // The head word has an anaphora and both head words (this node's and
  // `autre`'s) agree in a gender other than their node's lexical gender.
  bool GenreAccordDiffere(SArbre* autre);
  virtual std::uint8_t DonneGenreSem(bool force = false);
  virtual std::uint8_t DonneNombreLex();
  virtual std::uint8_t DonneNombreSem(bool force = false);
  virtual std::uint8_t DonnePersonne();
  // Mood mask, corrected for traits 5 and 6 and a subject with a cooc flag 1.
  virtual std::uint8_t DonneTraitsVerbaux();
  std::uint8_t DonneTraitsVerbauxBruts();
  // The head word carries a gender / a number / a person at all.
  bool AGenre() const;
  bool ANombre() const;
  bool APersonne() const;
  // The head word varies in gender / number / person (p1, p2); a
  // coordination outside a visit: every simple member carries the feature
  // and varies in it.
  virtual bool VarieEnGenre();
  virtual bool VarieEnNombre();
  virtual bool VarieEnPersonne(std::uint8_t p1, std::uint8_t p2);
  // Appends the text of the head word's lexeme (a coordination: its
  // members' lexemes as «A, B et C»); answers `sortie`.
  virtual kdt::ChaineN& DonneChaineLexie(kdt::ChaineN& sortie);
  SArbre* DonneAuxiliaireEtDrapeau(std::uint8_t* saute);
  SArbre* DonneAuxiliaireEtre();
  bool EstAuxiliaireEtre();
  bool EstMotAvoirOuEtre();

  // ---- Setting and forcing gender and number ---------------------------------------------------
  // The setters write the value into the head word (0 is ignored; quotation
  // marks and colons are never changed); a coordination passes them on to
  // its members. ImposeGenre / ImposeNombre decide which setters a
  // correction runs and, with `propage`, bring a quantity expression's
  // partner into line.
  virtual void MetsGenreLex(std::uint8_t genre);
  virtual void MetsGenreSem(std::uint8_t genre);
  virtual void MetsModes(std::uint8_t modes);
  virtual void MetsNombreLex(std::uint8_t nombre);
  virtual void MetsNombreSem(std::uint8_t nombre);
  virtual void MetsPersonne(std::uint8_t personne);
  virtual void MetsTemps(std::uint8_t temps);
  void ImposeGenre(std::uint8_t genre, bool propage);
  void ImposeNombre(std::uint8_t nombre, bool propage);
  // ---- Corrections of the detection actions (sarbre_corrections.cpp) -------
  // The head word becomes a new reading of fixed word `n` with category
  // `categorie` (made by the analyser, the old reading reachable from it for
  // the undo of the evaluation); answers it, or null when none is made. A
  // coordination outside a visit replaces its current member's word.
  virtual Mot* RemplaceMotParVariante(int n, std::uint16_t categorie);
  // The node before it in text order is «à» or «de» (node category 5 or 6)
  // and this node, a definite article (trait 1066 or 1067) not elided, is
  // plural or masculine.
  bool PeutSeContracter();
  void ImposeGenreSimple(std::uint8_t genre);
  // For a coordination of kind k: its semantic number follows its members /
  // may be singular.
  bool NombreSemSuitMembres(std::int32_t genre);
  bool NombreSemSingulierPossible(std::int32_t genre);

  // ---- Searches ------------------------------------------------------------------------
  // The first reading that starts where the node ends and passes the
  // predicate, or null: none after a node with syntactic trait 53 (but of
  // category 520), nor when the head word has no lexical analyser. The
  // reading belongs to that analyser.
  virtual Mot* TrouveMotSuivant(bool (*predicat)(Mot*));
  // The lexical analyser TrouveMotSuivant reads, or null when it finds none
  // (the reading found depends on the node's end alone).
  const RelaisAnalex* DonneTreillisSuivants() const;
  // The first reading that ends where the node starts and passes the
  // predicate, or null (no trait guard).
  Mot* TrouveMotPrecedent(bool (*predicat)(Mot*));

  // ---- Failure intervals (on a candidate's root) -----------------------------------------
  // Marks the forced joints' head words (lexical traits 48 and 49, kept for
  // the segment) and appends at most two intervals where the analysis fails
  // (one of kind 2 when a word may be missing after a word with trait 65).
  void CollecteIntervallesEchec(ContexteAnalyse* c, std::vector<IntervalleEchec>& intervalles);
  // The same, handed to the sentence graph as failure bounds with their
  // messages (created on the result's store).
  void AjouteIntervallesEchec(ContexteAnalyse* c, ResAnalyseImpl& resultat, GraPhrase& graphe);
  // Outer nuclei of the tree.
  virtual SArbre* DonneNoyauGauche();
  virtual SArbre* DonneNoyauDroit();

  // ---- Special attachments (they enter their own trees) --------------------------------
  // One node per co-occurrence kind the head still expects: entered into
  // the chart, or, with a list (owned by the caller), deduplicated against
  // the nodes built so far and appended to it without the rule's callback.
  virtual void RattacheParCoocs(ContexteAnalyse* contexte, SArbre* dependant, const Regle* regle, Tas* tas,
                                int modeRattachement, Liste<SArbre>* sortie);
  // Copies of this head (new nodes) in which a verb of the right edge, or
  // a node below it, has taken the dependent by co-occurrence; appended to
  // the caller's list. The head is only read.
  virtual void RattacheCoocsEnProfondeur(ContexteAnalyse* contexte, SArbre* dependant, const Regle* regle, Tas* tas,
                                         Liste<SArbre>* sortie);
  // Relation 10: the dependent attached to each such copy, into the chart.
  virtual void RattacheAvecCoocInterne(ContexteAnalyse* contexte, SArbre* dependant, const Regle* regle, Tas* tas,
                                       bool aTest);
  // Relation 11 («c'est X que …»): the clause takes over one of the head's
  // right dependents, then is attached to the head, into the chart.
  virtual void RattacheMiseEnRelief(ContexteAnalyse* contexte, SArbre* dependant, const Regle* regle, Tas* tas,
                                    bool aTest);
  virtual void RattacheStructureFigee(ContexteAnalyse* contexte, SArbre* dependant, const Regle* regle, Tas* tas,
                                      int modeRattachement);
  virtual void RattacheCoocsSelonA(ContexteAnalyse* contexte, SArbre* dependant, const Regle* regle, Tas* tas,
                                  int modeRattachement);
  // The fixed-structure attachment of one co-occurrence kind (relation
  // DonneTypeRelationCooc of the kind and the dependant), into the chart.
  virtual void RattacheStructureFigeePourGenre(ContexteAnalyse* contexte, SArbre* dependant, unsigned genre,
                                               const Regle* regle, Tas* tas, int modeRattachement);
  // Inside attachment: the chart tree (or null) in which the dependent of
  // the rule (relation, head tete) already hangs from a node of this tree's
  // right edge (head on the left) or left edge (head on the right), the
  // inner node's links repeated and its weight at least its own × poids >> 7.
  // Called on the head (auSommet set); builds and changes nothing.
  SArbre* ChercheRattachementInterneDroite(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant,
                                           std::uint8_t poids, unsigned genre, std::uint16_t relation, bool auSommet);
  SArbre* ChercheRattachementInterneGauche(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant,
                                           std::uint8_t poids, unsigned genre, std::uint16_t relation);
  // The same search on one inner node of the edge, then below it.
  virtual SArbre* TrouveArbreAvecDependantDroite(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant,
                                                 std::uint8_t poids, unsigned genre, std::uint16_t relation);
  virtual SArbre* TrouveArbreAvecDependantGauche(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant,
                                                 std::uint8_t poids, unsigned genre, std::uint16_t relation);
  // The descent passes over this node, reached by relation r, for the
  // dependent autre (relations 40, 45, 90, 292, ...).
  bool AccepteRelationAvec(std::uint16_t r, SArbre* autre);
  // This chart tree may take a dependent of relation r under the head autre.
  bool EstCategorieAdmiseSelonRelation(std::uint16_t r, SArbre* autre);
  // A coordination of kind 16 whose members all have a coordinator (left
  // relation 3) of category 168.
  bool EstCoordination16AvecCoordinateur168();

  // ---- Checks before a tree enters the chart --------------------------------------------
  virtual bool VerifieNouveauLien(ContexteAnalyse* contexte, SArbre* dependant, std::uint8_t genre);
  virtual bool VerifieMotCombinaisons(ContexteAnalyse* contexte);
  virtual bool VerifieArbre(ContexteAnalyse* contexte);

  // ---- Evaluation of a complete tree -------------------------------------------------------
  // Chains the words of the tree in text order (previous and next words).
  virtual void ChaineLesMots(SArbre** precedent);
  virtual void EvalueArbre(ContexteAnalyse* contexte, Liste<Antecedent>** anaphores, PhraseImpl* phrase);
  virtual void VerifiePieceJointe(ContexteAnalyse* contexte);
  // The messages of the detections of every word of the tree, each word with
  // the record of the link that reaches it.
  virtual void CalculeMessagesArbre(ContexteAnalyse* contexte);
  virtual bool AppliquePoidsFinal(ContexteAnalyse* contexte);
  // Before an evaluation that will be undone: every node of the tree (links
  // 0x100 passed over) writes its traits into its head word's lexical traits
  // (committing the word first when it never was), and with `accord` gives
  // its co-occurrence state an agreement copy made on `tas`.
  virtual void RecopieTraitsVersMots(ContexteAnalyse* contexte, Tas* tas, bool accord);
  // After it: every node takes back the traits its head word then holds and
  // the co-occurrence state its copy was made from, and its head word is
  // brought back to its committed state (the reading returned by the
  // restore becomes the head word).
  virtual void ReinitialiseMots(ContexteAnalyse* contexte);
  virtual void VerifieFinsDePhrase(ContexteAnalyse* contexte, Maman* racine, bool enregistrement);
  // The explanations of the syntactic functions of the subtree's words, on
  // the result's arena `tas` (analyse/fonctions_syntaxiques.cpp); with
  // `sansDescendre`, only the node's own word.
  virtual void CollecteTextesFonction(ContexteAnalyse* contexte, Maman* maman, Tas* tas, bool sansDescendre);
  // Feeds the framework's readability record with the tree's words in text
  // order: every word but signs and words of state bit 1, with its
  // dictionary form and whether it is a proper noun; the common words add
  // their form's dictionary rank when it is positive (analyse/lisibilite_arbre.cpp).
  void CalculeDonneesLisibilite(DonneesPourLisibilite& donnees) const;
  // The walk above from the tree's root record.
  void CollecteTextesFonctionArbre(ContexteAnalyse* contexte, Tas* tas);
  // Composes the explanation of the node's word under its record and chains
  // it in front of the word's earlier ones.
  void DonneTexteFonction(ContexteAnalyse* contexte, Maman* maman, Tas* tas);
  // The explanation of an auxiliary (this node) of the compound tense of
  // `participe`.
  void DecritAuxiliaire(SArbre* participe, typContexteFonction& f);
  // The node's word may be shown as standing for the referent.
  bool PeutEtreMisPour(SArbre* referent);
  virtual void AnonymiseArbre(ContexteAnalyse* contexte);
  // The tree reads the segment's span [debut, fin) as one word.
  virtual bool ContientMotSurEtendue(int debut, int fin);
  // The tree may serve as a fragment of the fallback tree.
  bool VerifieNoeudsSecours(ContexteAnalyse* contexte);

  // ---- Navigation, searches, walks, evaluation and checks of a node -------------------
#include "analyse/controles_adverbes_auxiliaires_sarbre.inc"
#include "analyse/controles_complements_pronoms_sarbre.inc"
#include "analyse/controles_rattachements_sarbre.inc"
#include "analyse/controles_reprises_sarbre.inc"
#include "analyse/controles_sarbre.inc"
#include "analyse/coordination_sarbre.inc"
#include "analyse/questions_mot_tete_sarbre.inc"
#include "analyse/regles_provisoires_sarbre.inc"
#include "analyse/regles_sarbre.inc"
#include "analyse/sarbre_operations.inc"

  // ---- Node predicates of the shared predicate library --------------------------------
#include "analyse/coocs_sarbre.inc"
#include "analyse/groupes_quantifies_sarbre.inc"
#include "analyse/messages_sarbre.inc"
#include "analyse/predicats_rattachements_sarbre.inc"
#include "analyse/predicats_sarbre.inc"
#include "analyse/veto_cooc_sarbre.inc"
#include "verifications/accord_sarbre.inc"
#include "verifications/anaphore_sarbre.inc"
#include "verifications/verifications_sarbre.inc"

 private:
  void CopieLiensDe(const SArbre& source, Tas* tas);
};

// The attachment node of `dependant` under `tete` (the attachment
// constructor, on `tas`; the options set link flags 0x2, 0x4, 0x8, 0x10).
// A throwing constructor gives its memory back to the arena.
SArbre* CreeArbreRattache(SArbre* tete, ContexteAnalyse* contexte, SArbre* dependant, std::uint16_t relation, int mode,
                          bool option2, bool option4, bool option8, bool option10, Tas* tas);

// The agreement number of a word that varies in number (DonneNombreMotVariable,
// analyse/controles.h, with the word's agreement number); 0 under trait 36.
std::uint8_t DonneNombreAccordMotVariable(SArbre* noeud);

// The kind of plain node answers of the final acceptance walk: refuses the
// candidate on an agreement contradiction of the record's node and scales
// its score (`candidat` is the AnalyseCandidate, see analyse/analyseur.h).
struct AnalyseCandidate;
// The final acceptance walk of an evaluated tree (with `drapeau`): every node
// through AjusteScoreCandidatParMot; true without the flag.
bool VerifieAvantEvaluation(SArbre* arbre, bool drapeau, ContexteAnalyse* contexte, AnalyseCandidate* candidat);
bool AjusteScoreCandidatParMot(Maman* relation, ContexteAnalyse* contexte, AnalyseCandidate* candidat);
