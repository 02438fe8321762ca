// Attachment checks that are plain functions over nodes, called by the rule
// tests (any parser's thread; they touch only that parser's context). True
// accepts; a check given the context may lower its weight or mark traits as
// its comment says.
#pragma once

#include <cstdint>

class ContexteAnalyse;
class Mot;
class SArbre;

// The complement of the noun falls under one of the fixed exclusions.
bool EstComplementDeNomAdmis(SArbre* tete, SArbre* complement);

// ---- Verb pairs (controles_verbe.cpp) ----------------------------------------------------
// A verbal head in a personal mode (or mode 8, or with co-occurrence flag 1)
// takes a complement only as a complete group: at the start of the segment
// or after a separator, or in one of the fixed constructions; marks trait
// 77 of the head on the new node when it accepts so without flag 1.
bool VerifiePaireAvecVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// A dependant with syntactic trait 4 needs the subject check of the head
// and passes trait 4 of the head on.
bool VerifiePaireEtMarque(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// The pair check of complements before or after a verb group; with
// `penalise` it may halve the weight (a coordinated head at the sentence's
// edges) and lower it through VerifieComplementDeVerbe.
bool VerifiePaireCommune(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant, bool penalise);
// The verb group still takes a complement: a coordination without an open
// member, or only dependants of relation 174 on its right; or a left
// dependant 10; or a participle 205 with a right dependant 14.
bool EstVerbeSuiviDeComplement(SArbre* noeud);
// The node (or its introducer when its word is no preposition of category
// 4) has a left dependant 25 with trait 1022.
bool EstIntroduitParDependant25(SArbre* noeud);
// A time expression (SArbre::EstHeure) that is an independent statement.
bool EstHeureAutonome(ContexteAnalyse* contexte, SArbre* noeud);

// ---- Not written yet (controles_a_ecrire.cpp): false, 0 ----------------------------------
bool EstAdjectifSingulierJuste(SArbre* noeud);
bool TesteMotHorsParticipeA(SArbre* noeud);
// Stand-in: the node's lexical number.
std::uint8_t DonneNombreMotVariable(SArbre* noeud);
bool ArbreEstInfoFlexionGroupe582Filtree(SArbre* noeud, bool option);
bool EstLaSansMorpho4(SArbre* noeud);
bool EstAdverbeIncidentEnTete(SArbre* noeud);
int DonneProprieteVerbale(Mot* mot);
bool EstDontFiable(Mot* mot);
bool EstRelatifIntroducteur(Mot* mot);
bool EstAdverbeTrait375(Mot* mot);
