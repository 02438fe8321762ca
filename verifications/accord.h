// The agreement checks of a complete candidate tree: one agreement function
// per relation code, run by the two dispatchers over every link of that
// relation (the head, the dependant and the link's walk record), and the
// forcing operations that the correction actions of agreement call.
//
// An agreement function compares the features of the dependant with those of
// its head, raises the detection on the word that disagrees (its correction
// action then writes the agreed features into the analysis, so that the
// functions that run later see them) and raises nothing when `complet` is
// false (the fallback tree, or a tree too light to report). All run on the
// parser's thread over a tree of that parser; none keeps state.
#pragma once

#include <cstdint>

#include "analyse/predicats_arbre.h"

class ContexteAnalyse;
class Mot;
class SArbre;
struct Maman;

// ---- The dispatchers ----------------------------------------------------------------
// LanceReglesAccord and LanceReglesAccordSuite (analyse/evaluation.h) run,
// in the order of their tables (accord.cpp: one row per relation code, the
// first pass run again when the anaphora changed the tree, the second after
// the anaphora), each agreement function over every link of its relation in
// the tree, with the evaluation's reporting flag. A relation absent from the
// tree is skipped. An agreement function is a RappelLienDeCode: (context,
// link record, head, dependant, reporting flag, value).

// ---- Agreement functions of the noun group ---------------------------------------------
// Relation 122: the determiner (dependant) and its noun (head).
void AccordeDeterminantNom(ContexteAnalyse* contexte, Maman* relation, SArbre* tete, SArbre* determinant, bool complet,
                           std::int32_t valeur);
// A cardinal numeral that quantifies a determined noun («les trois quart»): the noun takes the plural.
void AccordeNumeralQuantifiant(ContexteAnalyse* contexte, Maman* relation, SArbre* tete, SArbre* numeral,
                               bool complet, std::int32_t);
// Relation 199: the amount before its currency noun («trois euro»): the noun takes the plural.
void AccordeMontantNom(ContexteAnalyse* contexte, Maman* relation, SArbre* tete, SArbre* montant, bool complet,
                       std::int32_t);
// Relation 257: «tout» (dependant) before its noun (head); a noun that has its own determiner keeps its
// gender and number, «tout» takes them.
void AccordeToutNom(ContexteAnalyse* contexte, Maman* relation, SArbre* tete, SArbre* tout, bool complet,
                    std::int32_t valeur);
// Relation 316: «tout» (dependant) right before a bare cardinal numeral above one (head) counts them all:
// «tous deux», «toutes trois».
void AccordeToutNumeralNu(ContexteAnalyse* contexte, Maman* relation, SArbre* nombre, SArbre* tout, bool complet,
                          std::int32_t valeur);
// Relation 32: «tout» (dependant) before the adjective or participle it modifies (head): before a
// feminine word that blocks the elision it takes that word's gender and number («toutes contentes»).
void AccordeToutAdjectif(ContexteAnalyse* contexte, Maman* relation, SArbre* adjectif, SArbre* tout, bool complet,
                         std::int32_t valeur);
// The word is «tout», «toute», «tous» or «toutes».
bool EstFormeDeTout(const Mot* mot);
// «tous» taking up or attributed to a singular subject, right before the masculine singular
// adjective or participle of that subject: the adverb «tout» mistyped («Il est tous seul»).
void SignaleToutPlurielDevantAdjectifSingulier(Maman* relation, SArbre* tout, SArbre* sujet, SArbre* adjectif);
// «tous» right before the masculine singular «seul», in any tree: the adverb «tout» mistyped
// («Il est resté tous seul», «Il vit tous seul»).
void SignaleTousDevantSeul(Maman* relation, SArbre* tous);
// Relation 312: «tous» (dependant) taking up the subject of the verb (head), before its attribute.
void AccordeToutRepriseDuSujet(ContexteAnalyse* contexte, Maman* relation, SArbre* verbe, SArbre* tout, bool complet,
                               std::int32_t valeur);
// The plural-only adjective «quelques» on a bare «temps» that reads as the fixed «quelque temps»: its
// tree gives way to the determiner's; false where it does not apply.
bool AccordeQuelquesTempsEpithete(Maman* relation, SArbre* nom, SArbre* adjectif, bool complet);
// Relation 81: a bare noun object (dependant) that also reads as an adjective, right after another
// determined noun group of the verb (head), is that group's epithet: the tree gives way («tient une
// journée entier»).
void PondereAdjectifLuCommeObjetNu(ContexteAnalyse* contexte, Maman* relation, SArbre* verbe, SArbre* objet,
                                   bool complet, std::int32_t valeur);
// Relations 150 (after the noun) and 151 (before it): the epithet and its noun.
void AccordeEpitheteNom(ContexteAnalyse* contexte, Maman* relation, SArbre* tete, SArbre* epithete, bool complet,
                        std::int32_t valeur);

// Relation 207: a part of the day (dependant, trait 1107) apposed to «hier» or «demain» (head) is
// singular («hier soir»).
void AccordePartieDuJourApposee(ContexteAnalyse* contexte, Maman* relation, SArbre* tete, SArbre* nom, bool complet,
                                std::int32_t valeur);
// The bare noun «plein» of a quantity with its «de» complement («plein de gens»).
bool EstPleinDeQuantite(SArbre* nom);
// Relations 81 and 297: the bare noun of a set phrase of «avoir» (dependant) stays singular («avoir
// besoin»), and so does «plein» of a quantity, object or real subject («il y a plein de gens»).
void AccordeNomNuAuSingulier(ContexteAnalyse* contexte, Maman* relation, SArbre* verbe, SArbre* nom, bool complet,
                             std::int32_t valeur);
// Relation 244: a bare noun of a period of time (head) after the distributive «par» (dependant) is
// singular («trois fois par jour»); a few bare nouns after «en» are plural («en vacances»).
void AccordeNomApresPar(ContexteAnalyse* contexte, Maman* relation, SArbre* nom, SArbre* par, bool complet,
                        std::int32_t valeur);

// Relation 271: a relative pronoun of the «lequel» family (a dependant of the relative clause's
// head) agrees with its antecedent noun (head) in gender and number («les problèmes auxquels»).
void AccordeRelatifAntecedent(ContexteAnalyse* contexte, Maman* relation, SArbre* nom, SArbre* relative,
                              bool complet, std::int32_t valeur);

// Relation 152: a detached epithet (dependant) that nothing detaches from the noun right before it,
// a dependant of the same head, with which it agrees in gender but not in number («Je ramasse les
// feuilles morte»): that noun's epithet with its number wrong is likelier, and the tree gives way.
void PondereEpitheteDetacheeColleeAuNom(ContexteAnalyse* contexte, Maman* relation, SArbre* tete, SArbre* epithete,
                                        bool complet, std::int32_t valeur);

// Relation 40: a bare noun apposed right after a noun (head) that agrees with it in gender but not
// in number, and whose word also reads as an adjective («les feuilles morte»): the epithet with its
// number wrong is likelier, and the tree gives way (not for an agent noun in «-eur» after a noun of
// things: «les droits administrateur»).
void PondereAppositionLueAdjectif(ContexteAnalyse* contexte, Maman* relation, SArbre* nom, SArbre* appose,
                                  bool complet, std::int32_t valeur);
// Relation 152: an adjective set off by commas after its noun (head) and brought in by the adverb
// «même» agrees with that noun as an epithet does («Toute diffusion, même gratuit, …» → «gratuite»).
void AccordeEpitheteDetacheeApresMeme(ContexteAnalyse* contexte, Maman* relation, SArbre* nom, SArbre* adjectif,
                                      bool complet, std::int32_t valeur);
// Relation 43: a detached noun without determiner that also reads as an adjective after «même» read as
// its epithet («Toute reproduction, même partiel, …»), or as the participle «suivi» of the other gender than
// the noun (head) right before its «de» complement, no determined noun before agreeing with it («La
// cérémonie aura lieu à la mairie, suivi d'un vin d'honneur»): that reading is likelier, and the tree gives
// way.
void PondereAppositionNueLueAdjectif(ContexteAnalyse* contexte, Maman* relation, SArbre* nom, SArbre* appose,
                                     bool complet, std::int32_t valeur);
// Relation 92: a collective noun of number («une dizaine», «des millions»)
// counts the bare noun its «de» brings in, which takes the plural («des
// millions de morts»).
void AccordeComplementDuNomDeNombre(ContexteAnalyse* contexte, Maman* relation, SArbre* tete, SArbre* complement,
                                    bool complet, std::int32_t valeur);
// Relation 40: «demi» before the noun it is joined to by a hyphen is
// invariable («une demi-pomme»): a feminine or plural form is reported.
void AccordeDemiAvantTraitDUnion(ContexteAnalyse* contexte, Maman* relation, SArbre* demi, SArbre* appose,
                                 bool complet, std::int32_t valeur);
// Relations 150 and 151: so is «demi» right before its noun without the hyphen («une demie bouteille»).
void AccordeDemiDevantNom(ContexteAnalyse* contexte, Maman* relation, SArbre* tete, SArbre* epithete, bool complet,
                          std::int32_t valeur);

// Another reading of the noun's word over the same tokens, of its category,
// that has the gender and number bits given (the parse kept a reading that
// disagrees where the sentence may not), or none. The reading is the
// analyser's.
Mot* AutreLectureDuNomAccordee(SArbre* nom, std::uint8_t genre, std::uint8_t nombre);
// The typed noun at odds with a word of its group where the homophone
// proposed for it agrees («la gène»: «gêne»): the tree that took the typed
// noun gives way (`relation` is the link checked) and true is returned.
bool CedeAuHomophoneAccorde(SArbre* nom, Maman* relation, std::uint8_t genre, std::uint8_t nombre);
// The gender that the epithets between the determiner and a noun of both
// genders mark («Quels beaux enfants»): the one of those that vary and agree
// with each other; 0 for none or for epithets at odds.
std::uint8_t GenreDesEpithetesAvant(SArbre* nom, SArbre* determinant);
// The gender an epithet of a noun of both genders agrees in: the masculine
// of a noun of trait 4987 that a masculine epithet has; else, for an epithet
// after the noun (`apresLeNom`) and no epithet before it that tells a
// gender, the one its determiner's form marks («un moule beurré»), else the
// feminine of a noun of trait 4988 («ton aide précieuse»); else the noun's.
std::uint8_t GenreDAccordDuNom(SArbre* nom, bool apresLeNom);
// The node's reading is not one to correct: the analyser proposed it in
// place of the typed word, it begins a hyphenated compound, or it is a noun
// without determiner that also reads as a function word («pas», «la»).
bool EstLectureDouteusePourAccord(SArbre* noeud);
// The last case alone: a noun without determiner that also reads as a
// function word («leur», «pas», «la»).
bool EstMotGrammaticalLuCommeNom(SArbre* noeud);
// «promis», «juré», «compris» or «entendu» alone between a comma and the
// end of the sentence: it stands for «c'est promis», «c'est compris ?» and
// agrees with no noun or subject («Je te rends la voiture, promis.»).
bool EstFormuleFinaleInvariable(SArbre* noeud);

// ---- Repetitions ------------------------------------------------------------------------
// Relation 143: the dependant repeats its head by mistake (MotsSuperflus_Doublon,
// or MotsSuperflus_Doublon_Que for a «que» after «lorsque»), raised on the
// dependant with the head as the related node.
void VerifieDoublon(ContexteAnalyse* contexte, Maman* relation, SArbre* tete, SArbre* dependant, bool complet,
                    std::int32_t valeur);

// ---- Forcing operations of the correction actions --------------------------------------
// Each forces the value on the node (nothing for a null node) and reports in
// its outs whether a real change was made: a number of a node that varies in
// number (plural to singular is no change for «cent» and «vingt»), a gender
// of a node that varies in gender.
void MetsAuMascSing(SArbre* noeud, bool* genreChange, bool* nombreChange);
void MetsAuPlur(SArbre* noeud, bool* change);
void MetsAuSing(SArbre* noeud, bool* change);
