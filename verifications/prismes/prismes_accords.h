// The agreement prisms: one bound over everything an agreement involves,
// with sentence extracts telling the view which part is the agreeing word
// (role 49), the auxiliary group of a compound form (21) and the controller
// (25). The bound spans from the smallest start to the greatest end of its
// extracts. Written with options 0 into the analysis's bounds; a bound the
// output refuses (empty span, empty prism) gets no extract.
#pragma once

#include <cstdint>

#include "verbule/identifiants.h"
#include "verifications/prismes/bornes_prismes.h"

class BornePrismeMsg;
class ErrInfoImpl;
class SArbre;
struct Maman;

inline constexpr std::uint32_t kRoleAccordant = 49, kRoleGroupe = 21, kRoleControleur = 25;

// A bound with extracts to be added (null when nothing was written).
BornePrismeMsg* AjouteBornePrismeExtraitsPhrase(SortiePrismes& sortie, int debut, int fin, IdPrisme prisme,
                                                int options);
// Extracts {word, 49}, {group, 21}, {controller, 25}.
BornePrismeMsg* AjoutePrismeAccordTroisExtraits(SortiePrismes& sortie, int debutControleur, int finControleur,
                                                int debutGroupe, int finGroupe, int debutMot, int finMot,
                                                IdPrisme prisme);
// Extracts {word, 49}, {controller, 25}.
BornePrismeMsg* AjoutePrismeAccordExtraits(SortiePrismes& sortie, int debutControleur, int finControleur, int debutMot,
                                           int finMot, IdPrisme prisme);
// The two words' spans, when the agreeing node accepts the controller.
void AjoutePrismeAccordNoeuds(SortiePrismes& sortie, SArbre* controleur, SArbre* accordant, IdPrisme prisme);
// The controller's display bounds of kind `genre` and the agreeing word.
void AjoutePrismeAccordSujet(SortiePrismes& sortie, SArbre* controleur, SArbre* accordant, std::uint16_t genre,
                             IdPrisme prisme);
// Both nodes' current members by their display bounds of the given kinds.
void AjoutePrismeAccordBornes(SortiePrismes& sortie, SArbre* controleur, std::uint16_t genreControleur,
                              SArbre* accordant, std::uint16_t genreAccordant, IdPrisme prisme);
// An attribute's agreement: under a verbal parent the verb is the group
// extract; `second` a second controller (may be null).
void AjouteExtraitPrismeAccord(SortiePrismes& sortie, SArbre* controleur, SArbre* attribut, const Maman& lien,
                               IdPrisme prisme, SArbre* second);
// A past participle's agreement; with `chercheObjet` a personal pronoun
// before the auxiliary opens the group (or is the controller itself).
void AjoutePrismeAccordParticipe(SortiePrismes& sortie, SArbre* controleur, SArbre* participe, IdPrisme prisme,
                                 bool chercheObjet);
// The same shape with a message (inclusive-writing advice).
BornePrismeMsg* AjoutePrismeAccordMsg(SortiePrismes& sortie, int debutControleur, int finControleur, int debutMot,
                                      int finMot, IdPrisme prisme, const ErrInfoImpl* info);
void AjoutePrismeAccordMsgNoeuds(SortiePrismes& sortie, SArbre* controleur, SArbre* accordant, IdPrisme prisme,
                                 const ErrInfoImpl* info);
void AjoutePrismeAccordMsgBornes(SortiePrismes& sortie, SArbre* controleur, SArbre* accordant, IdPrisme prisme,
                                 const ErrInfoImpl* info);
