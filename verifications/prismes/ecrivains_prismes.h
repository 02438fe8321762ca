// The writers of the prism pass (internal to the pass and its tests): each
// appends the bounds of one family for the visited link `m` of node `n`.
// They read the tree and never change it, except the lexical traits 59 and
// 85 of the words they handle.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "verbule/identifiants.h"
#include "verifications/prismes/bornes_prismes.h"

class ContexteAnalyse;
class Mot;
class SArbre;
class Tas;
struct Maman;

// The state of the structure prisms at each token position below kNb: 1 a
// time, 3 a number, 4 a place complement, 5 any other mark, 0 unmarked. Only
// the positions up to the last one marked are ever written, so a pass over a
// short sentence does not clear the whole table.
class EtatsPositions {
 public:
  static constexpr int kNb = 2048;
  EtatsPositions() {}
  std::int32_t Lis(int i) const { return i >= 0 && i < fin_ ? valeurs_[i] : 0; }
  // Positions [debut, fin), clipped to [0, kNb), := valeur.
  void Marque(int debut, int fin, std::int32_t valeur) {
    debut = std::max(debut, 0);
    fin = std::min(fin, kNb);
    if (debut >= fin) return;
    if (debut > fin_) std::fill(valeurs_ + fin_, valeurs_ + debut, 0);
    std::fill(valeurs_ + debut, valeurs_ + fin, valeur);
    fin_ = std::max(fin_, fin);
  }

 private:
  std::int32_t valeurs_[kNb];  // written below fin_ only
  int fin_ = 0;
};

// The record of one pass over one tree.
struct PassePrismes {
  // A constructor, not an aggregate: the position table is not cleared.
  PassePrismes(SortiePrismes s, ContexteAnalyse* c) : sortie(s), contexte(c) {}
  SortiePrismes sortie;
  ContexteAnalyse* contexte = nullptr;
  // The strongest negation level (1 to 3) the style checks found.
  std::int32_t niveauNegation = 0;
  // The store of the style suggestions' error information, made on the
  // result's store with the first one.
  Tas* tasMessages = nullptr;
  EtatsPositions etat{};
};

// The framework prism of a number (ePrisme).
inline IdPrisme PrismeCadre(std::uint16_t numero) { return IdPrisme(ePrisme{numero}); }

void AjoutePrismesAccords(SArbre* n, Maman& m, PassePrismes& p);
void AjoutePrismeParticipePasse(SArbre* n, PassePrismes& p);
void AjoutePrismesDivers(SArbre* n, Maman& m, PassePrismes& p);
// Framework prism 264 on a word the lexical stage gave a presumed category.
void TraiteFiltreDiversMotInconnu(Mot* w, PassePrismes& p);
void AjoutePrismeParentheses(SArbre* n, Maman& m, PassePrismes& p);
void AjoutePrismesStructures(SArbre* n, Maman& m, PassePrismes& p);
// Framework prism 39 or 40 over the segment for a vexing tone; lexical trait
// 85 on a vexing word, which the pass counts at its end.
void AjoutePrismesTonVexant(SArbre* n, Maman& m, PassePrismes& p);
bool EstMotVexant(ContexteAnalyse* contexte, SArbre* n, Maman& m);
// Framework prism 40 over [debut, fin): a segment of several vexing words.
void AjoutePrismeTonVexantSegment(SArbre* n, PassePrismes& p, int debut, int fin);
// The span of the word's segment, when its analyser has one.
void DonneEtendueSegment(Mot* w, int& debut, int& fin);
// Framework prism 41 over each span that mentions a joined document.
void AjoutePrismesPieceJointe(SArbre* n, Maman& m, PassePrismes& p);
// The link mentions a joined document («ci-joint», «voici» before a
// document...): the slots name the node that carries it (subject, object,
// place), `surParent` the parent, `second` a relative of the noun.
bool TrouveMentionPieceJointe(ContexteAnalyse* contexte, Maman& lien, SArbre** sujet, SArbre** objet, SArbre** lieu,
                              bool* surParent, bool* second);
// A context where no mention counts: a negation, a subject line («objet»),
// a quantity, a word or dependent of trait 2048.
bool EstContexteExclu(ContexteAnalyse* contexte, SArbre* noeud);
// The spans of the link's attachment mention, appended to `spans`.
void TraitePieceJointe(ContexteAnalyse* contexte, Maman& m, std::vector<std::pair<int, int>>& spans);
