// The coordination node (Coordonnant): one tree node standing for a group of
// coordinated members («le chat et le chien», «A, B et C», «ni A ni B»). Its
// links are member links (relation 2), coordinator links (relation 3: the
// commas and conjunctions) and its own dependants (any other relation).
//
// Two views. In group view (IndiceMembreCourant -1) the node answers for the
// group: head word, traits and co-occurrence state are those of the last
// member attached, its traits the group's (TraitsGroupe), its features
// combined from the members, setters and detections passed on to each
// member. During a member-by-member visit the node poses as its current
// member: the member's head word, traits, co-occurrence state and
// determined/compound bits are loaded into the base fields and
// DonneNoeudPorteur gives the member, so the plain SArbre operations run on
// the member. Every visit saves the visit state (EtatMembreSauve) and
// restores it on every way out, an exception included.
//
// Ownership: the node, its per-member arrays and its copies of nested
// coordination members live on the parser's arena (Tas) and die with it;
// an array may be shared with the node this one was extended from (never
// written then). A visit changes the node in place: one thread only, and a
// node is never visited by two callers at once.
#pragma once

#include <cstdint>
#include <utility>

#include "analyse/sarbre.h"

class Coordonnant;

// The node is an ordinal numeral.
bool EstNumeralOrdinal(SArbre* n);

// Coordination kind bit of a coordinator word of category c (comma 1, «et»
// 4, «ou» 8, «ni» 16, «mais» 32, ... any other category 2048).
std::int32_t GenreDeCoordonnant(std::uint16_t categorie);
// The kind rule: the group's kind after a coordinator of kind m.
std::int32_t CombineGenreCoordination(std::int32_t genre, std::int32_t m);

// The process-wide permissive-analysis flag (settings): a refused member
// co-occurrence reconciliation is then not a refusal.
bool AnalysePermissive();

// DrapeauxCoordination bits.
inline constexpr std::uint16_t CoordDeterminee = 0x1;
inline constexpr std::uint16_t CoordFormeComposee = 0x2;
inline constexpr std::uint16_t CoordCoocsPropres = 0x4;
inline constexpr std::uint16_t CoordNombreSemConnu = 0x8;
inline constexpr std::uint16_t CoordNombreSem = 0x30;
inline constexpr std::uint16_t CoordDebutOccupe = 0x40;

// The visit state of a coordination, saved on construction and written back
// by Restaure and by the destructor (so that every exit of a visit restores).
struct EtatMembreSauve {
  Coordonnant* coordination;
  std::int16_t indice;
  SArbre* membre;
  TraitsLexicaux traits;
  SCoocs* coocs;
  std::uint8_t determine;
  std::uint8_t composee;
  Mot* mot;

  explicit EtatMembreSauve(Coordonnant* c);
  ~EtatMembreSauve() { Restaure(); }
  EtatMembreSauve(const EtatMembreSauve&) = delete;
  EtatMembreSauve& operator=(const EtatMembreSauve&) = delete;
  void Restaure();
};

class Coordonnant : public SArbre {
 public:
  // ---- Own fields --------------------------------------------------------------------
  TraitsLexicaux* TraitsMembres = nullptr;  // NbMembres entries, member order
  SCoocs** CoocsMembres = nullptr;          // NbMembres entries (may be null) or null
  SArbre* MembreCourant = nullptr;          // the visited member; else the last attached
  TraitsLexicaux TraitsGroupe;
  std::int32_t GenreCoordination = 1;     // one kind bit; 4096 mixed
  std::int16_t IndiceMembreCourant = -1;  // -1 outside a visit
  std::uint16_t NbMembres = 0;
  std::uint16_t GenresCoordonnants = 0;  // union of the coordinators' kinds
  std::uint16_t DrapeauxCoordination = 0;

  // ---- Construction (on the arena) --------------------------------------------------------
  // Record constructor: first member and coordinator, two links in text order.
  Coordonnant(ContexteAnalyse* contexte, SArbre* membre, SArbre* coordonnant, Tas* tas);
  // Extending constructor: P's links plus one link to `dependant` with
  // relation r (mode and option as the plain attachment constructor).
  Coordonnant(ContexteAnalyse* contexte, Coordonnant* precedente, SArbre* dependant, std::uint16_t relation, int mode,
              bool option2, Tas* tas);
  // Copy constructor.
  Coordonnant(ContexteAnalyse* contexte, const Coordonnant& source, Tas* tas, bool copieLiens, bool gardeNumero);
  ~Coordonnant() override = default;

  // The coordination made by the relation-3 attachment of `coordonnant` to
  // the first member `premier`, completed (CompleteDepuisMembre).
  static Coordonnant* CreeDepuisMembre(ContexteAnalyse* contexte, SArbre* premier, SArbre* coordonnant,
                                       const Regle* regle, Tas* tas);
  static Coordonnant* CreeParExtension(Coordonnant* precedente, ContexteAnalyse* contexte, SArbre* dependant,
                                       std::uint16_t relation, int mode, bool option2, Tas* tas);

  // ---- Completion of a new node -----------------------------------------------------------
  void CompleteDepuisMembre(ContexteAnalyse* contexte, SArbre* premier, SArbre* coordonnant, const Regle* regle,
                            Tas* tas);
  // Reconciles the members' co-occurrence states with the new member's into
  // `sortie` (NbMembres + 1 entries); false refuses the member.
  bool FusionneCoocsMembres(ContexteAnalyse* contexte, SArbre* membre, Tas* tas, SCoocs** sortie);
  void AjouteMembre(ContexteAnalyse* contexte, Coordonnant* precedente, SArbre* membre, Tas* tas, SCoocs** fusion);
  void FinitRattachementDependant(ContexteAnalyse* contexte, Coordonnant* precedente, SArbre* dependant,
                                  const Regle* regle, Tas* tas, bool final);

  // ---- Visit primitives ----------------------------------------------------------------------
  // Loads member IndiceMembreCourant (= MembreCourant) into the base fields.
  Mot* ChargeMembreCourant();
  // Stores the base traits into the member's entry and the head word into the member.
  void RangeMembreCourant();
  // Ends a member view: the group's traits and bits, index -1.
  void RevientAuGroupe();
  void RecalculeTraitsGroupe();
  void CopieChamps(const Coordonnant& autre);
  bool EstHorsVisiteMembres() const { return IndiceMembreCourant == -1; }
  // Member-by-member visit: f(member, is-a-coordination) on each member link
  // in link order (from the last with `arriere`, the index counting down),
  // the member made current; the state is restored at the end and on every
  // exit. f answers false to stop; the visit answers whether it ran to the end.
  template <class F>
  bool VisiteMembres(F&& f, bool arriere = false);
  // Every member (nested coordinations entered), not made current: f(member)
  // answers false to stop. Answers whether the walk ran to the end.
  template <class F>
  bool IterMembresRec(F&& f);
  // Every member passes / some member passes (nested coordinations entered);
  // the extra argument goes unchanged to every call of the predicate.
  bool TesteMembres(PredicatArbre p);
  bool TesteMembres(PredicatCtxArbre p, ContexteAnalyse* c);
  bool TesteMembres(PredicatArbres p, SArbre* autre);
  bool TesteMembres(PredicatArbreDonnee p, void* donnee);
  bool ChercheUnMembre(PredicatArbre p);
  bool ChercheUnMembre(PredicatCtxArbre p, ContexteAnalyse* c);
  bool ChercheUnMembre(PredicatArbreDrapeau p, bool drapeau);
  bool ChercheUnMembre(PredicatArbreDonnee p, void* donnee);
  bool ChercheUnMembre(PredicatArbres p, SArbre* autre);
  // The first direct member passing p (nested coordinations not entered), or null.
  SArbre* TrouveUnMembre(PredicatArbre p);
  SArbre* TrouveUnMembre(PredicatArbreDonnee p, void* donnee);
  // The last direct member (scanned from the last link) passing p, or null.
  SArbre* TrouveDernierMembreSelon(PredicatCtxArbre p, ContexteAnalyse* c);
  // The first member made current (a visit of one member; a nested
  // coordination passes the question to its own first member): it passes p,
  // or, for TestePremierMembre, one of its dependant subtrees does
  // (incidental relations skipped). False without members.
  bool TestePremierMembre(PredicatArbre p);
  bool TestePremierMembreSeul(PredicatArbre p);
  bool TestePremierMembreSeul(PredicatCtxArbre p, ContexteAnalyse* c);

  // ---- Member accessors ------------------------------------------------------------------------
  SArbre* DonneMembre(int n);  // 1-based
  SArbre* DonnePremierMembreSimple();
  SArbre* DonneDernierMembreSimple();
  SArbre* DonneDernierMembreDirect();
  // The last member; its first simple member when it is a coordination.
  SArbre* DonneDernierMembre();
  SArbre* DonneAvantDernierMembre();
  SArbre* DonneMembrePrecedent();
  SArbre* DonneMembreSuivant();
  SArbre* DonneCoordonnantInitial();
  SArbre* DonneCoordonnantDuMembreCourant();
  SArbre* DonneDernierMembreReel(bool testeAuxiliaire, bool donneAuxiliaire);
  bool AMoinsDeDeuxMembresReels(bool testeAuxiliaire);
  bool DernierMembreATrait(unsigned trait);
  bool ADeuxMembres();
  bool APlusDeDeuxMembres();
  // A dependant of the relation shared by every member: two members or more,
  // and every member's first dependant of the relation is the same node (by
  // number: copies keep it).
  SArbre* TrouveRelDistribuaySurMembres(std::uint16_t relation);
  // A dependant of the relation among the coordination's own links (not the members'),
  // else the one every member shares.
  SArbre* TrouveRelDistribuay(std::uint16_t relation);
  // An own link (not parenthetical, not a coordinator; with `sauf322`, not of
  // relation 322) before the first member, or the start taken (CoordDebutOccupe).
  bool ADependantAvantPremierMembre(bool sauf322 = false);
  // The same scan, the start taken or not.
  bool ADependantPropreAvantPremierMembre(bool sauf322);
  // An own link after the last member, parentheticals and coordinators (relation 3) not
  // counted; with `sauf321`, neither relation 321.
  bool ADependantApresDernierMembre(bool sauf321);
  // An own link after the last member or before the first, parentheticals
  // and coordinators (relation 3) not counted; with `sauf321322`, neither
  // relation 321 after nor 322 before.
  bool ADependantHorsMembres(bool sauf321322);
  // A dependant of the relation before the first member, else the one every
  // member shares.
  SArbre* TrouveRelDistribuayAGauche(std::uint16_t relation);
  // The same; when found before the first member, `fige` receives whether
  // its link is fixed (0x1), else it is left untouched.
  SArbre* TrouveRelDistribuayAGaucheMarquee(std::uint16_t relation, bool* fige);
  // The index of the current member (-1 outside a visit).
  int DonneIndiceMembreCourant();

  // ---- Combination scores of a link to the group --------------------------------------------
  // The link of `dependant` under `relation` stands although no member
  // accepted it through the combination scoring: relation 92 after a
  // singular last member with a plural epithet on the group's right; 150, a
  // plural epithet after a singular last member, of a gender the group's
  // meaning allows, no member having an epithet that excludes it; 81, a last
  // member that is transitive direct (trait 2681, not 2684) ending with its word.
  bool AccepteLienSansCombi(std::uint16_t relation, SArbre* dependant);

  // ---- Features of the group -------------------------------------------------------------------
  std::uint8_t DonneGenreLexCoordCompletePourAdj();
  std::uint8_t CalculeNombreSem();
  bool EstCoordinationEncadreeDeSymboles();
  // The group's rendering in message texts (SArbre::EcritTexteArbre hands a
  // coordination in group view here): members (each as a whole group),
  // coordinators and admitted own dependants in text order.
  void EcritTexteArbre(kdt::ChaineN& texte, std::uint16_t mode, EtatRenduMots& etat, bool imbrique, SArbre* racine,
                         std::uint16_t code);

  // ---- Overrides of SArbre ------------------------------------------------------------------------
  // Each member is explained in turn, as the current member, under the
  // coordination's own record.
  void CollecteTextesFonction(ContexteAnalyse* contexte, Maman* maman, Tas* tas, bool sansDescendre) override;
  bool EstCoordinationGenre1() const override { return GenreCoordination == 1; }
  bool EstCoordinationGenre4() const override { return GenreCoordination == 4; }
  bool EstCoordinationGenre8() const override { return GenreCoordination == 8; }
  bool EstCoordinationGenre16() const override { return GenreCoordination == 16; }
  bool EstCoordinationGenre64() const override { return GenreCoordination == 64; }
  bool EstCoordinationGenre8192() const override { return GenreCoordination == 8192; }
  bool EstCoordinationGenre2() const override { return GenreCoordination == 2; }
  bool EstCoordinationGenre128() const override { return GenreCoordination == 128; }
  bool EstCoordinationGenre256() const override { return GenreCoordination == 256; }
  bool EstCoordinationGenre512() const override { return GenreCoordination == 512; }
  bool EstCoordinationGenre1024() const override { return GenreCoordination == 1024; }
  bool EstCoordinationMarquee() const override { return GenresCoordonnants & 32; }
  bool EstNoeudSimple() const override { return false; }
  // In member view the current member's answer; else verbal when the
  // coordination is a compound form or every member is verbal.
  bool EstPremierMembreCourant() override { return IndiceMembreCourant == 0; }
  bool AUnMembreCoordination() const override;
  SArbre* DonneNoeudDeTete() override { return DonnePremierMembreSimple(); }
  SArbre* DonneNoeudDeQueue() override { return DonneDernierMembreSimple(); }
  SArbre* DonneNoeudProcheDe(const SArbre* autre) override;
  int DonneDebutDeTete() const override { return DonneDebut(); }
  int DonneFinDeTete() const override { return DonneFin(); }
  bool MotMarqueSansTrait18() const override { return false; }
  // No own link outside the members (parentheticals and coordinators aside;
  // with the flag, relations 321 after and 322 before), then the current
  // member's answer during a visit, else every member's.
  bool EstSansDependantPropre(bool avec321) override;
  // The same with the links before the first member only (322 with the
  // flag); false when the start is taken (CoordDebutOccupe).
  bool DebuteAvecSonMot(bool avec322) override;
  // No own link after the last member (parentheticals and coordinators
  // aside; with the flag, 321 too), then the current member's answer during
  // a visit, else every member's.
  bool FinitAvecSonMot(bool avec321) override;
  // The node ending the span over all the links from the last (members
  // included, links flagged 0x100 passed over); `fige` gets the link's 0x2.
  SArbre* DonneNoeudDuDernierMot(bool* fige) override;
  // Own links before the first member and after the last are parenthetical,
  // fixed or of the light relations; then true outside a visit, the plain
  // answer (the current member's dependants) during one.
  bool EstMotsSeulementLegers() override;
  // The first own link before the first member, parentheticals passed over,
  // with an introducer relation (DonneIntroducteur's); never asks a member.
  SArbre* DonneIntroducteurPropre();

  // Predicate tests. Outside a visit the self tests pass when one member
  // passes, the coordination posing as each member in turn (a nested
  // coordination asked the same test); during a visit they answer for the
  // current member. The descendance tests add the descendant search, which
  // covers the group's own links and the member's dependants. The Trouve
  // forms answer the coordination itself when a posed member passes.
  bool TesteNoeud(PredicatArbre p) override;
  bool TesteAvecDonnee(PredicatArbreDonnee p, void* d) override;
  bool TesteAvecCode(PredicatArbreRelation p, std::uint16_t r) override;
  bool TesteAvecValeurEtCode(PredicatArbreDonneeRelation p, void* d, std::uint16_t r) override;
  bool TesteAvecValeurCodeEtDonnee(PredicatArbreDonneeRelationValeur p, void* d, std::uint16_t r,
                                   std::int32_t v) override;
  bool TesteAvecValeurCodeEtOctet(PredicatArbreDonneeRelationOption p, void* d, std::uint16_t r, bool f) override;
  bool TesteAvecValeurCodeEtDrapeau(PredicatArbreDonneeRelationLien p, void* d, std::uint16_t r,
                                    std::uint32_t i) override;
  bool TesteCtx(PredicatCtxArbre p, ContexteAnalyse* d) override;
  bool TesteCtxAvecValeurEtCode(PredicatCtxArbreValeurRelation p, ContexteAnalyse* d, std::int32_t v,
                                std::uint16_t r) override;
  bool TesteCtxAvecValeurs(PredicatCtxArbreValeursRelation p, ContexteAnalyse* d, std::int32_t v, std::int32_t w,
                           std::uint16_t r) override;
  SArbre* TrouveSoiOuDescendant(PredicatArbre p, bool incise) override;
  SArbre* TrouveSoiOuDescendantAvecDonnee(PredicatArbreDonnee p, void* d, bool incise) override;
  bool TesteSoiOuDescendant(PredicatArbre p, bool incise) override;
  bool TesteSoiOuDescendantAvecDonnee(PredicatArbreDonnee p, void* d, bool incise) override;
  bool TesteSoiOuDescendantAvecDonneeEtCode(PredicatArbreDonneeRelation p, void* d, std::uint16_t r,
                                            bool incise) override;
  bool TesteSoiOuDescendantAvecCode(PredicatArbreRelation p, std::uint16_t r, bool incise) override;
  bool TesteSoiOuDescendantAvecNoeud(PredicatArbres p, SArbre* o, bool incise) override;
  bool TesteSoiOuDescendantDonneeDabord(PredicatCtxArbre p, ContexteAnalyse* d, bool incise) override;
  bool TesteSoiOuDescendantCtx(PredicatCtxArbresRelation p, ContexteAnalyse* d, SArbre* o, std::uint16_t r,
                               bool incise) override;
  // Every-member tests: a visit of every member (also within a running
  // visit), true when each passes; true without members.
  bool TesteAvecOctetBis(PredicatArbreDrapeau p, bool f) override;
  bool TesteSoiMemePour(PredicatCtxArbreValeur p, ContexteAnalyse* d, std::int32_t v) override;
  bool TesteAvecDonneeTer(PredicatArbreDonnee p, void* d) override;
  bool TesteCtxBis(PredicatCtxArbre p, ContexteAnalyse* d) override;
  bool TesteSoiMeme(PredicatArbre p) override;
  // Descendant searches: during a visit the own links (members passed over),
  // then the current member's dependants; outside one every link in order,
  // each member made current and its dependants searched.
  bool ADescendantAvecDonnee(PredicatArbreDonnee p, void* d, bool incise) override;
  bool ADescendantCtx(PredicatCtxArbresRelation p, ContexteAnalyse* d, SArbre* o, bool incise) override;
  bool ADescendantAvecDonneeEtRelation(PredicatArbreDonneeRelation p, void* d, bool incise) override;
  bool ADescendantAvecRelation(PredicatArbreRelation p, bool incise) override;
  bool ADescendantAvec(PredicatArbres p, SArbre* o, bool incise) override;
  bool ADescendantPourDonnee(PredicatCtxArbre p, ContexteAnalyse* d, bool incise) override;
  bool ADescendantSelon(PredicatArbre p, bool incise) override;
  // The plain answer (outside a visit over the group's links, members
  // included; during a visit over the current member's), else any member's.
  bool ADejaRelation(std::uint16_t relation) const override;
  bool ARelation(std::uint16_t relation) override;
  void DonneRelationExtremeGauche(std::uint16_t& relation) override;
  void AppliqueAChaqueMembreSimple(FonctionMembreSimple f, void* a, void* b, bool force) override;
  void AppliqueAChaqueMembre(void* a, FonctionMembre f, void* donnee, bool force) override;
  bool AppliqueEtRend(FonctionEtRend f, void* donnee, bool force) override;
  bool ATraitSyntaxiqueDeTete(unsigned trait) override;
  bool ATraitsMasqueUnMembre(const TraitsLexicaux& masque) override;
  bool VarieEnGenre() override;
  bool VarieEnNombre() override;
  bool VarieEnPersonne(std::uint8_t p1, std::uint8_t p2) override;
  kdt::ChaineN& DonneChaineLexie(kdt::ChaineN& sortie) override;

  SArbre* Copie(ContexteAnalyse* contexte, Tas* tas) const override;
  // In member view the plain copy of the member; else a coordination of
  // copies of the members (without the last with `sansDernier`), in group
  // view, no coordinator, own dependant or co-occurrence state.
  SArbre* CopieSansLiens(Liste<Mot>* mots, Tas* tas, bool sansDernier = false) override;
  // A coordination over the other node's span: the members' stand-ins only,
  // in group view, the last member's word and co-occurrence state.
  SArbre* CreeTenantLieuA(Liste<Mot>* mots, Tas* tas, SArbre* autre) override;
  // In member view the plain hand-over; else each member in turn, a nested
  // coordination with a record of its own under the caller's parent.
  void TransmetCoocsDuLien(int genre, SArbre* tete, std::uint16_t relation, Maman* m) override;
  // In member view the plain match; else the own links and the members in
  // link order: the member placed by the negative values matches the
  // pattern's head part, every other one a member element's pattern.
  bool CorrespondAuModele(const ModeleStructure& modele) override;
  // The coordination's record, then each member's records with the
  // coordination's head and relation, then the own dependants'.
  void ListeNoeuds(std::vector<NoeudListe>& liste, const void* donnee, SArbre* tete, std::uint16_t relation,
                   std::uint16_t relationTete, const TraitsLexicaux& masque) override;
  // The members' and coordinators' own nodes carry their words: only the
  // links are walked (and the coordination's co-occurrence state copied and
  // given back).
  void RecopieTraitsVersMots(ContexteAnalyse* contexte, Tas* tas, bool accord) override;
  void ReinitialiseMots(ContexteAnalyse* contexte) override;
  Mot* RemplaceMotParVariante(int n, std::uint16_t categorie) override;
  void RemplaceMotPar(Mot* nouveau) override;
  SArbre* Rattache(ContexteAnalyse* contexte, SArbre* dependant, const Regle* regle, Tas* tas, bool* fige, int mode,
                   bool final) override;
  SArbre* RattacheSimple(ContexteAnalyse* contexte, SArbre* dependant, const Regle* regle, Tas* tas,
                         bool final) override;
  SArbre* RattacheMembre(ContexteAnalyse* contexte, SArbre* dependant, std::uint16_t relation, Tas* tas) override;
  // A dependant the members expect by co-occurrence (kind `genre`): each
  // member's state must accept it; the new coordination keeps every
  // member's new state, restricted to the kinds all of them still expect,
  // and the least of their weights. Null when a member refuses, or when a
  // member is itself a coordination.
  SArbre* RattachePourGenreCooc(ContexteAnalyse* contexte, SArbre* dependant, unsigned genre, const Regle* regle,
                                Tas* tas, int mode, bool sansListe) override;
  SArbre* RattacheGardantTraits(ContexteAnalyse* contexte, SArbre* dependant, std::uint16_t relation,
                                Tas* tas) override;
  bool EvalFigeFille(ContexteAnalyse* contexte, SArbre* tete, const Regle* regle, bool* o1, bool* o2,
                     AttributsNoeud* resultat) override;
  // The head side of a link check, member by member outside a visit (a
  // nested member under a record naming it as the parent); the first member
  // in walk order does not count, and a walk from the last member without
  // success answers AccepteLienSansCombi. During a visit the plain check.
  bool VerifieLienDepuisTete(ContexteAnalyse* contexte, Maman* m, std::uint16_t relation, SArbre* dependant,
                             SArbre* parent, ControleLien& controle) override;
  bool EvalueRegle(ContexteAnalyse* contexte, const Regle* regle, SArbre* dependant) override;
  bool AppelleTestRegle(ContexteAnalyse* contexte, const Regle* regle, SArbre* tete) override;
  void CalculeTraits(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant, std::uint16_t relation, bool drapeau,
                     const TraitsLexicaux& masqueRegle, bool* cloneCoocs, Tas* tas, bool final) override;
  void DonneTraitsMontants(ContexteAnalyse* contexte, SArbre* tete, std::uint16_t relation,
                           TraitsLexicaux& sortie) override;
  bool ATraitsMasque(const TraitsLexicaux& masque) override;

  // Features (group view: combined from the members; in a visit: the member's).
  std::uint8_t DonneGenreLex() override;
  std::uint8_t DonneGenreSem(bool force) override;
  std::uint8_t DonneNombreLex() override;
  std::uint8_t DonneNombreSem(bool force) override;
  std::uint8_t DonnePersonne() override;
  std::uint8_t DonneTraitsVerbaux() override;
  // Outside a visit: two members (nested ones entered) have no gender in
  // common («le frère et la sœur»); false during a visit.
  bool GenreMixte() override;
  // Setters passed on to each member (a visit); MetsNombreSem caches.
  void MetsGenreLex(std::uint8_t genre) override;
  void MetsGenreSem(std::uint8_t genre) override;
  void MetsModes(std::uint8_t modes) override;
  void MetsNombreLex(std::uint8_t nombre) override;
  void MetsNombreSem(std::uint8_t nombre) override;
  void MetsPersonne(std::uint8_t personne) override;
  void MetsTemps(std::uint8_t temps) override;
  void SignaleDetection(const TypeDeDetectionFR* fabrique, SArbre* lie, std::int32_t valeur, void* donnee,
                        Maman* m) override;
  void SignaleDetectionSur(const TypeDeDetectionFR* fabrique, SArbre* lie, SArbre* second, std::int32_t valeur,
                           void* donnee, Maman* m) override;

  // Evaluation walks: the members are visited in the coordination's place.
  bool VisiteNoeudsTantQue(Maman* m, void* valeur, RappelVisiteTantQue rappel) override;
  bool VisiteNoeudsTantQueAvecValeurEtDrapeau(ContexteAnalyse* valeur, Maman* m, bool f,
                                              RappelVisiteTantQueCtxDrapeau rappel) override;
  bool VisiteNoeudsTantQueAvecDrapeauEtValeur(Maman* m, bool f, void* valeur,
                                              RappelVisiteTantQueDrapeauValeur rappel) override;
  bool VisiteNoeudsTantQueAvecDrapeau(Maman* m, bool f, RappelVisiteTantQueDrapeau rappel) override;
  bool VisiteNoeudsTantQueAvecValeur(void* valeur, Maman* m, RappelVisiteTantQueValeur rappel) override;
  bool VisiteNoeudsTantQueSimple(Maman* m, RappelVisiteTantQueSimple rappel) override;
  void VisiteNoeudsAvecValeurs(void* valeur, Maman* m, bool f, RappelVisiteValeurs rappel, void* valeur2) override;
  void VisiteNoeuds(Maman* m, bool f, RappelVisite rappel, ContexteAnalyse* c) override;
  void VisiteNoeudsSimple(Maman* m, bool f, RappelVisiteSimple rappel) override;
  void AppliqueAuxLiensDeCode(ContexteAnalyse* c, Maman* m, std::uint16_t k, RappelLienDeCode rappel, bool f,
                              std::int32_t valeur) override;
  void AppliqueAuxLiensDeCodeAvecEtat(ContexteAnalyse* c, Maman* m, std::uint16_t k, RappelLienDeCode rappel, bool f,
                                      std::int32_t valeur) override;
  void VisiteMotsDeDroiteAGauche(ContexteAnalyse* c, Maman* m, SArbre** p, SArbre** q, SArbre** r, bool complet,
                                 bool autonyme, bool segment, PhraseImpl* phrase) override;
  void ChaineLesMots(SArbre** precedent) override;
  // The way to `cible` with each member made current in turn (a simple
  // member under its own record, a nested one under the nested-member
  // record); the visit state is restored, the members not written back.
  void* AppliqueAuCheminAvecDonnee(SArbre* cible, Maman* m, void* (*rappel)(Maman* lien, void* donnee, Maman* chemin),
                                   void* donnee) override;
  // The prism pass: the writers of every node on the group, each member's
  // writers in member view, then the group's own dependants.
  void AppliquePrismesEtStyle(ContexteAnalyse* c, Maman& m, PassePrismes& passe) override;
  bool EstCoordinationSansPrisme() override { return EstHorsVisiteMembres(); }
  void VisiteMotsDansLOrdre(void* sortie, int (*rappel)(Mot*, SArbre*, void*, std::int32_t, std::int32_t),
                            std::int32_t valeur, std::int32_t valeurBis, bool force) override;

 private:
  friend struct EtatMembreSauve;
  void DupliqueMembresCoordinations(ContexteAnalyse* contexte, Tas* tas);
  // The group view after an attachment: stands for `membre`.
  void MontreMembre(SArbre* membre);
  // Makes the member of link i current (index already set).
  void EntreDansMembre(int lien);
  // The generic walks: phase 1 on the members in member view, phase 2 on
  // the other links; `surMembre` runs the plain walk (the coordination
  // showing the member) or the nested coordination's walk, `surLien` the
  // walk on another link's node.
  template <class SurMembre, class SurLien>
  bool Parcourt(Maman* m, bool arret, SurMembre&& surMembre, SurLien&& surLien);
  // The predicate-test walks (coordonnant_predicats.cpp): `simple()` the
  // plain answer on the coordination (posing as its member), `imbrique(c)`
  // a nested member's same test, `lien(l)` an own link's node's test,
  // `membre(n)` the search of a member's dependants.
  template <class Simple, class Imbrique>
  bool UnMembrePasse(Simple&& simple, Imbrique&& imbrique);
  template <class Simple, class Imbrique>
  bool TousMembresPassent(Simple&& simple, Imbrique&& imbrique);
  template <class Simple, class Imbrique>
  SArbre* TrouveParMembre(Simple&& simple, Imbrique&& imbrique);
  template <class Lien, class Membre>
  bool ChercheDescendants(bool incise, Lien&& lien, Membre&& membre);
};

// ---- Templates -------------------------------------------------------------------------------------

template <class F>
bool Coordonnant::VisiteMembres(F&& f, bool arriere) {
  EtatMembreSauve etat(this);
  int rang = arriere ? NbMembres : -1;
  IndiceMembreCourant = static_cast<std::int16_t>(rang);
  for (int k = 0; k < nbLiens; ++k) {
    const int i = arriere ? nbLiens - 1 - k : k;
    if (liens[i].relation != 2) continue;
    rang += arriere ? -1 : 1;
    IndiceMembreCourant = static_cast<std::int16_t>(rang);
    EntreDansMembre(i);
    const bool suite = f(liens[i].dependant, liens[i].dependant->EstCoordination());
    RangeMembreCourant();
    if (!suite) return false;
  }
  return true;
}

template <class F>
bool Coordonnant::IterMembresRec(F&& f) {
  for (int i = 0; i < nbLiens; ++i) {
    if (liens[i].relation != 2) continue;
    SArbre* m = liens[i].dependant;
    if (m->EstCoordination()) {
      if (!static_cast<Coordonnant*>(m)->IterMembresRec(f)) return false;
    } else if (!f(m)) {
      return false;
    }
  }
  return true;
}
