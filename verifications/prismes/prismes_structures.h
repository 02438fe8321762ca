// The fixed-form expression prisms: sums of money (framework prism 51),
// percentages (52), numbers and quantities (53, 54), dates and times (56 to
// 58), addresses and postal codes (61), telephone numbers (62), e-mail and
// web addresses (63, 64), places (65 to 67) and proper-noun groups (48). Each
// writer recognises one family on the link's word, writes its bounds when
// `sortie` is given and answers whether it recognised something; with a null
// `sortie` nothing is written. Pure functions of the tree otherwise; any
// thread that may read the tree.
#pragma once

#include <cstdint>

#include "verifications/prismes/bornes_prismes.h"

class ContexteAnalyse;
class Mot;
class SArbre;
struct Maman;

bool EcritPrismeCoordonnees(ContexteAnalyse* contexte, Maman& lien, Mot* mot, SortiePrismes* sortie);
bool EcritPrismeSomme(Maman& lien, Mot* mot, SortiePrismes* sortie);
bool EcritPrismePourcentage(Maman& lien, Mot* mot, SortiePrismes* sortie);
bool EcritPrismeDate(ContexteAnalyse* contexte, Maman& lien, SortiePrismes* sortie);
// `marque53`: the prism would be 53 (a number, not a quantity).
bool EcritPrismeNombre(Maman& lien, Mot* mot, SortiePrismes* sortie, bool* marque53);
bool EcritPrismeNomDeLieu(ContexteAnalyse* contexte, Maman& lien, Mot* mot, SortiePrismes* sortie, bool* marque48,
                          bool* marqueLieu);
bool EcritPrismeLieu(ContexteAnalyse* contexte, Maman& lien, Mot* mot, SortiePrismes* sortie);

// The same tests on a link, recording nothing: a place complement (prisms 65
// to 67) and a date or time complement (prisms 56 to 58).
bool AppliquePrismesDuLienA(SArbre* noeud, ContexteAnalyse* contexte, Maman* lien);
bool AppliquePrismesDuLienB(SArbre* noeud, ContexteAnalyse* contexte, Maman* lien);

// The link tests of those writers.
bool EstDate(SArbre* noeud, Maman& lien);
bool EstAnneeDeDate(SArbre* noeud, Maman& lien);
bool EstNombreIsoleRacine(Maman& lien);
// `k` is set to 1 for a duration-like complement («depuis», trait 973).
bool EstComplementDeTemps(ContexteAnalyse* contexte, Maman& lien, SArbre* noeud, std::uint8_t& k);
bool EstGroupeTemporel(ContexteAnalyse* contexte, SArbre* noeud, Maman& lien, std::uint8_t& k);
bool EstNomTemporelExclu(Maman& lien);
// `genre` receives the placement kind of the quantity bound.
bool EstQuantite(Maman& lien, int& genre);
bool EstQuantiteNominale(Maman& lien, int& genre);
bool EstNombreDeQuantite(Maman& lien, int& genre);
bool EstNombreExclu(Maman& lien);
bool EstEnsembleGlobal(SArbre* noeud);
bool EstLieu(ContexteAnalyse* contexte, Maman& lien, bool parAutreLecture);

// For anaphora: the place and date writers asked without writing, and a
// place name or acronym.
bool EstLienDeLieu(SArbre* noeud, ContexteAnalyse* contexte, Maman& lien);
bool EstLienDeDate(SArbre* noeud, ContexteAnalyse* contexte, Maman& lien);
bool EstNomDeLieuOuSiglePourAnaphore(SArbre* noeud, ContexteAnalyse* contexte, Maman& lien);

// A bound placed by placement kind (0 to 14): the word alone (0), the
// node's bounds of kind 17, 7 or 18 (5, 6, 7), or a span from the
// determiner, a dependent or the parent (the other kinds).
void AjouteBornePrismeSemantique(Maman& lien, Mot* mot, IdPrisme prisme, SortiePrismes& sortie, int genre);
