// The per-node checks that the evaluation walks of a complete candidate tree
// run besides their drivers (declared in analyse/evaluation.h): the
// agreement with the word on the left, the gender-by-sense, expression and
// enumeration alerts, and the checks of other subsystems that the drivers
// call. Each raises detections on words and nodes, changes word features or
// marks, or scales the tree's weight; none keeps state between calls.
// They run on the parser's thread over a tree of that parser.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "kdt/chaine.h"

class ContexteAnalyse;
class Mot;
class SArbre;
struct Maman;

// `lemme` is one of `lemmes`.
template <std::size_t N>
bool EstParmi(const kdt::ChaineN& lemme, const std::array<std::u16string_view, N>& lemmes) {
  for (std::u16string_view l : lemmes)
    if (lemme.Vue() == l) return true;
  return false;
}

// ---- Word-check driver ---------------------------------------------------------------
// The node of the record is compared with the word just before it rather
// than with its head (the core of a presented element, or a doubtful tree).
void VerifieAccordAvecMotDeGauche(ContexteAnalyse* contexte, Maman* relation);

// ---- Expression, gender and enumeration alerts ---------------------------------------
// A noun that exists in both genders with different senses, when the words
// agreeing with it do not tell which one was meant.
void VerifieGenreSelonSens(SArbre* noeud, ContexteAnalyse* contexte, Maman* relation);
// The alerts that a fixed expression carries on its head, raised when the
// node is the expression's expected word.
void VerifieExpressionDuNoeud(SArbre* noeud, ContexteAnalyse* contexte, Maman* relation, Mot* mot);

// The members of one enumeration already seen, in a fixed array (no
// allocation); the caller makes one per coordination on its stack.
struct MembreEnumeration {
  const kdt::ChaineN* forme = nullptr;
  const kdt::ChaineN* formeDroite = nullptr;  // null: no right dependant
  const kdt::ChaineN* formeDeterminant = nullptr;
  bool sansDependantPropre = false;
  int longueur = 0;
};
struct ListeMembresEnumeration {
  static constexpr int kMax = 64;
  MembreEnumeration membres[kMax];
  int nb = 0;
};
// Flags a member repeated in the enumeration (MotsSuperflus_Doublon_DansListe);
// always true (the walk goes on).
bool VerifieMembreDEnumeration(SArbre* membre, ListeMembresEnumeration* liste);

// ---- Checks of other subsystems that the drivers call --------------------------------
void EvalueQuantiteDeN(ContexteAnalyse* contexte, SArbre* noeud, SArbre* tete);
void VerifieMotGens(ContexteAnalyse* contexte, SArbre* noeud);
void VerifieNombreDansConstructions(ContexteAnalyse* contexte, Maman* relation, bool complet);
void VerifieInversionInterrogative(ContexteAnalyse* contexte, Maman* relation, bool complet);
void VerifieModeVerbal(ContexteAnalyse* contexte, Maman* relation, bool complet);
// The mood the clause `proposition` must be in, by what introduces or
// governs it: `mode` 2 the subjunctive, 1 the indicative, 0 none asked;
// `conseil` when the subjunctive is only advised (after a negated verb of
// opinion); `type` the detection a verb of the other mood alone raises (null
// when none is asked) and `declencheur` the word that asks it.
struct ExigenceDeMode {
  std::uint8_t mode = 0;
  bool conseil = false;
  const char* type = nullptr;
  SArbre* declencheur = nullptr;
};
ExigenceDeMode DonneExigenceDeMode(Maman* proposition);
void VerifieAccordsDansExpressionsFigees(ContexteAnalyse* contexte, SArbre* noeud, Maman* relation, bool complet);
void VerifieFaireUnFouDeSoi(ContexteAnalyse* contexte, SArbre* noeud, Maman* relation, bool complet);
void VerifieQuiQueCeSoit(ContexteAnalyse* contexte, SArbre* noeud);
void VerifieEsperluette(ContexteAnalyse* contexte, Maman* relation, Mot* mot);
void VerifieVingtEtCent(Maman* relation);
// The multiplied «vingt» or «cent» of the relation ends its number without
// its «s» («quatre-vingt ans»), as the tree reads it.
bool VingtOuCentAttendSonS(Maman* relation);
// The hyphen that joins a multiplier below one hundred to «vingt» is
// missing («quatre vingt»), unless the traditional spelling is chosen alone.
bool TraitDUnionManqueApresMultiplicateur(SArbre* multiplicateur, SArbre* vingt);
void AccordFinalDesFillesIntimes(ContexteAnalyse* contexte, SArbre* noeud, Maman* relation);
// The capital-letter checks of a node.
void VerifieMajuscules(SArbre* noeud, ContexteAnalyse* contexte, Maman* relation, bool complet);
// Raises Pleonasme_SensMereInclutSensFille (its _Mineur form when `mineur`)
// on the dependant with the head; only the sort 2 with `signale` set raises.
void SignalePleonasme(SArbre* tete, SArbre* dependant, int sorte, int signale, int mineur);
// Capital-letter cases of titles of address and of legal texts.
void VerifieTitreDeCivilite(Maman* relation, SArbre* noeud, std::uint16_t code, bool option);
void VerifieTexteJuridique(SArbre* noeud);
void VerifieTexteJuridiqueAvecTitre(SArbre* noeud, SArbre* complement);
