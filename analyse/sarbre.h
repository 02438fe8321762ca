// The node of the parser's candidate dependency trees (SArbre): a head word
// with its links (LienArbre) to its dependents; every node is the root of the
// tree it covers. Also the walk record (Maman), the attributes a fixed
// structure brings to a node (AttributsNoeud) and the weight operations of
// the checks.
//
// Lifetime: nodes live on their parser's main arena and die with it. A node
// is never changed once another node refers to it, except its weight, its
// stage stamp and the link flags the link check sets before the tree enters
// the chart. Nodes are used by their parser's thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "analyse/predicats_arbre.h"
#include "mots/lexie.h"
#include "mots/traits_lexicaux.h"

class ContexteAnalyse;
class Mot;
class PhraseImpl;
class SArbre;
class SCoocs;



inline constexpr std::uint32_t kLienFige = 0x1;
inline constexpr std::uint32_t kLienEntreeCooc = 0x2;
inline constexpr std::uint32_t kLienStructureAcceptee = 0x4;
inline constexpr std::uint32_t kLienFigeSortie1 = 0x8;
inline constexpr std::uint32_t kLienFigeSortie2 = 0x10;
inline constexpr std::uint32_t kLienInterne = 0x100;
inline constexpr std::uint32_t kLienIncident = 0x200;
inline constexpr std::uint32_t kLienRelation1 = 0x400;
inline constexpr std::uint32_t kLienAGauche = 0x800;
inline constexpr std::uint32_t kLienADroite = 0x1000;
inline constexpr std::uint32_t kLienTeteCoordination = 0x4000;

struct LienArbre {
  SArbre* dependant;
  std::uint32_t indicateurs;
  std::uint16_t relation;
};

struct Maman {
  Maman* mere = nullptr;
  SArbre* noeud = nullptr;
  std::uint16_t relation = 0;
  std::uint32_t indicateurs = 0;
  std::uint8_t marque = 0;

  Maman* DonneRacine();
};

struct AttributsNoeud {
  std::uint16_t identifiant = 0;
  std::uint32_t noMotDependant = 0;
  std::vector<DescripteurSemantique> descripteurs;
  std::vector<AttributLexie> attributs;

  bool AAttribut(std::int32_t code) const;
  // The entry of code k: its value copied out (when asked), true; else false.
  bool DonneAttribut(std::int32_t code, ValeurAttribut* valeur) const;
};

bool EstRelationIncidente(std::uint16_t relation);

std::uint8_t FacteurDePourcentage(unsigned pourcentage);
std::uint8_t MultipliePoids(std::uint8_t poids, unsigned facteur);
std::uint8_t MultipliePoidsArbre(SArbre* noeud, Maman* relation, std::uint16_t pourcentage, const char* texte);
std::uint8_t MultipliePoidsArbreParFacteur(SArbre* noeud, Maman* relation, std::uint8_t facteur);

class SArbre {
 public:
  Mot* mot = nullptr;
  LienArbre* liens = nullptr;
  SCoocs* coocs = nullptr;
  void* arbresLies = nullptr;
  TraitsLexicaux traits;
  std::uint32_t codes = 0;
  std::uint32_t fin = 0;
  std::int32_t numero = 0;
  std::uint32_t passe = 0;
  std::uint16_t type = 0;
  std::uint8_t poids = 128;
  std::uint8_t nbLiens = 0;
  AttributsNoeud* attributs = nullptr;

  static constexpr std::uint32_t kDetermine = 0x400;
  static constexpr std::uint32_t kFormeComposee = 0x800;

  SArbre() = default;
  virtual ~SArbre() = default;

  std::uint16_t DonneCategorie() const { return codes & 0x3FF; }
  void MetsCategorie(std::uint16_t c) { codes = (codes & ~0x3FFu) | (c & 0x3FFu); }
  int DonneDebut() const { return (codes >> 12) & 0x7FF; }
  int DonneFin() const { return fin & 0x7FF; }
  void MetsEtendue(int debut, int fin);
  bool EstDetermine() const { return codes & kDetermine; }
  bool EstFormeComposee() const { return codes & kFormeComposee; }
  Mot* DonneMot() const { return mot; }

  virtual bool ATraitSyntaxique(unsigned trait) const;
  void MetsTraitSyntaxique(unsigned trait, bool oui);
  int DonneIndiceLien(const SArbre* dependant) const;
  virtual bool ADejaRelation(std::uint16_t relation) const;
  virtual bool EstCoordination() const { return false; }
  virtual bool EstCoordinationGenre1() const { return false; }
  virtual bool EstVerbe() const;
  virtual std::uint8_t DonneNombreLex();
  virtual std::uint8_t DonnePersonne();
  virtual SArbre* DonneNoyauGauche();
  virtual SArbre* DonneNoyauDroit();

  virtual bool VerifieNouveauLien(ContexteAnalyse* contexte, SArbre* dependant, std::uint8_t genre);
  virtual bool VerifieMotCombinaisons(ContexteAnalyse* contexte);
  virtual bool VerifieArbre(ContexteAnalyse* contexte);
  virtual void ChaineLesMots(ContexteAnalyse* contexte);
  virtual void RemplitPositionsFigees(std::uint8_t teteAGauche, std::vector<int>& positions);
  virtual void EvalueArbre(ContexteAnalyse* contexte, void** anaphores, PhraseImpl* phrase);

#include "analyse/sarbre_operations.inc"
};
