// The epithet checks of relation 150 that ContexteAnalyse::VerifieEpithete
// and ContexteAnalyse::VerifieEpitheteEtCoordination call, as functions of the
// analysis context (to become ContexteAnalyse and SArbre members when
// analyse/controles_contexte.inc is next edited). A check answers true when
// the attachment may be built (a Refuse…/Est…Exclue test answers true to
// refuse); it may lower the context's weight, never raise it. They read the
// nodes only and run on the parser's thread.
#pragma once

class ContexteAnalyse;
class Mot;
class SArbre;

// The noun N already carries the epithet E: A placed right after it.
bool PenaliseSecondeEpithete(ContexteAnalyse* c, SArbre* nom, SArbre* adjectif, SArbre* premiere);
// The noun «bien» (singular) and its epithet.
bool VerifieEpitheteDeBien(ContexteAnalyse* c, SArbre* nom, SArbre* adjectif);
// An adjective that also reads as a preposition, under relation 150 or 152.
bool PenaliseAdjectifPrepositionnel(ContexteAnalyse* c, SArbre* adjectif, int relation);

// The singular noun «bien» (fixed word 784).
bool EstBienSingulier(SArbre* n);
// A determiner (category 53) with trait 1066, masculine and singular.
bool EstDeterminant1066MasculinSingulier(Mot* m);
// The node's rightmost head has inflection information 1717, or 1703 with
// trait 3711.
bool ArbreAInfoFlexion1717Ou1703Trait3711(SArbre* n);
// The node's word is «être» (fixed word 1671) and not (co-occurrence flag 4
// and a left dependent 50).
bool EstEtreSansAttributCooc(SArbre* n);

// Not written yet (controles_a_ecrire.cpp): each accepts, a refusal test
// answers false, a node or word test false.
bool EstEpitheteExclue(ContexteAnalyse* c, SArbre* nom, SArbre* adjectif, bool drapeau);
bool VerifieEpitheteSelonTraits(ContexteAnalyse* c, SArbre* nom, SArbre* adjectif);
bool EvalueEpithete(ContexteAnalyse* c, SArbre* nom, SArbre* adjectif);
bool EvalueAccordQualificatifEntreDeuxNoyaux(ContexteAnalyse* c, SArbre* a, SArbre* b, SArbre* tiers, bool drapeau,
                                             SArbre** sortie, int x, int y);
bool EpitheteRevientAuComplement(ContexteAnalyse* c, SArbre* adjectif, SArbre* intermediaire, SArbre* nom,
                                 bool drapeau1, bool drapeau2);
bool VerifieEpitheteApresComplement(ContexteAnalyse* c, SArbre* adjectif, SArbre* nom, SArbre* complement, bool fige,
                                    bool drapeau20);
bool PenaliseEpitheteEntreComplementEtEpithete(ContexteAnalyse* c, SArbre* adjectif, SArbre* complement,
                                               SArbre* epithete, SArbre* nom);
bool VerifieEpitheteApresEpithete(ContexteAnalyse* c, SArbre* adjectif, SArbre* nom, SArbre* epithete);
bool PenaliseNecessaireOuPossible(ContexteAnalyse* c, SArbre* adjectif, SArbre* nom, SArbre* epithete);
bool EstSansComplementDroit(SArbre* n);
bool EstResterFiltre(Mot* m);
bool EstVivreAuPresentSingulier(Mot* m);
bool EstEpitheteFigee(SArbre* nom, SArbre* epithete, bool contigus);
