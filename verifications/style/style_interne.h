// What the files of the style pass share: the writing of bounds and style
// suggestions, the style gate, and the checks and node tests one file calls
// in another. Included by the style pass's own files only.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "verbule/identifiants.h"
#include "verifications/prismes/ecrivains_prismes.h"
#include "verifications/style/style.h"

class BornePrismeMsg;
class ErrInfoImpl;
class ListeExtraitsPhrase;
class Mot;
class typContexteDirect;
namespace kdt {
class ChaineN;
}

namespace chaineling {
// The number of words of a text (runs of letters or digits).
unsigned CompteNbMots(const kdt::ChaineN& texte);
}  // namespace chaineling

// ---- Bounds and suggestions ---------------------------------------------------------------
// A style suggestion: the error information (level 1, guide article of
// language 1, the empty setting) of the message builder's text; on the
// result's store, null when the store gives none.
ErrInfoImpl* CreeSuggestionStyle(PassePrismes& passe, std::uint16_t typeErreur, const typContexteDirect& message,
                                 int article, TypeSuggestion suggestion);
// A bound over tokens [debut, fin) with a message (options 17 for the
// style checks, 1 when extracts follow); null when nothing was appended
// (empty span or prism). The returned bound takes extracts.
BornePrismeMsg* AjouteBornePrismeMsg(PassePrismes& passe, int debut, int fin, IdPrisme prisme, const ErrInfoImpl* info,
                                     int options);
// A bound with sentence extracts and no message.
BornePrismeMsg* AjouteBornePrismeExtraitsPhrase(PassePrismes& passe, int debut, int fin, IdPrisme prisme, int options);
// A plain bound that reports the number of words of the sentence's tokens [debut, fin).
void AjouteBornePrismeAvecNbMots(PassePrismes& passe, int debut, int fin, IdPrisme prisme);

// Appends the rendering of the node's carrier with the render mode.
void AjouteRenvoi(typContexteDirect& texte, SArbre* noeud, std::uint16_t mode);

// The style gate: the word carries lexical-trait bit 43 and the linguistic
// settings ignore it; such a link gets no style highlight.
bool EstPorteStyleFermee(SArbre* noeud, ContexteAnalyse* contexte);

// ---- Spans ----------------------------------------------------------------------------------
// The node's start, one token later when a comma or an opening quotation
// mark stands first among its left dependents (searched down them).
int DonneDebutSansMarque(SArbre* noeud);
// The words' starts and ends of a node (its head word's span).
int DebutMot(SArbre* noeud);
int FinMot(SArbre* noeud);
// The first member of a coordination being visited, else the node.
SArbre* PremierMembre(SArbre* noeud);
SArbre* DernierMembre(SArbre* noeud);
// The link's parent node, or null at the root.
SArbre* NoeudParent(const Maman& lien);
// The left dependent of the relation, searched down the left dependents.
SArbre* TrouveDependantGaucheRecursif(SArbre* noeud, std::uint16_t relation);
// A relation among the codes.
bool EstParmi(std::uint16_t v, std::initializer_list<std::uint16_t> codes);
// The reading that starts at `position` in the tree of the link and repeats
// the word (the same form); `fin` its end.
bool TrouveRepetition(Mot* mot, const Maman& lien, int position, int* fin);

// ---- Checks of one file called from another ------------------------------------------------
void AjoutePrismesVerbeTerne(SArbre* noeud, const Maman& lien, PassePrismes& passe);
void AjouteMarquesMot(SArbre* noeud, const Maman& lien, std::uint16_t categorie, ContexteAnalyse* contexte);
bool SignaleMotsSupprimables(const Maman& lien, PassePrismes& passe, int* debut, int* fin, ErrInfoImpl** info);
void SignaleAdverbeSuperflu(const Maman& lien, PassePrismes& passe);
void SignaleEtreSuperflu(const Maman& lien, PassePrismes& passe);
void SignaleRepetition(const Maman& lien, PassePrismes& passe);
void SignaleQuiAllegeable(const Maman& lien, PassePrismes& passe);
void SignaleQueAllegeable(const Maman& lien, PassePrismes& passe);
void SignaleDeterminantAllegeable(const Maman& lien, PassePrismes& passe);
void SignaleFuturProche(const Maman& lien, PassePrismes& passe);
void AjoutePrismeVerbeEtSujet(const Maman& lien, PassePrismes& passe);
void AjoutePrismesTournuresVerbales(const Maman& lien, PassePrismes& passe);
void AjoutePrismesPhraseLongue(const Maman& lien, PassePrismes& passe);
void SignaleNegations(const Maman& lien, PassePrismes& passe);

// ---- Node tests, span finders and text pieces ---------------------------------------------------
// A «ce» subject with its relative: tokens [debut, fin).
bool DonneBornesCeEtRelatif(const Maman& lien, int* debut, int* fin);
// A detached participle, adjective or relation-152 element at the head of the sentence.
bool DonneBornesDetacheEnTete(const Maman& lien, int* debut, int* fin);
// A complement placed before the subject at the head of the sentence (may
// write the span and still answer false when it is empty).
bool DonneBornesComplementEnTete(ContexteAnalyse* contexte, const Maman& lien, int* debut, int* fin);
bool ArbreAdmisAvantComplement(SArbre* dependant, SArbre* reference, std::uint16_t relation, bool strict);
// Prepends the conjoined pronouns of `verbe` in French order; `feminin` is
// raised (never cleared) by a feminine «la»/«les».
void AjoutePronomsConjoints(kdt::ChaineN& texte, SArbre* verbe, bool* feminin);
// Fits the end of `avant` to the sound `apres` begins with (le/l’, la/l’).
void AccordeElision(kdt::ChaineN& avant, const kdt::ChaineN& apres, bool feminin);
bool EstDependantAvantMot(SArbre* dependant, SArbre* reference, std::uint16_t relation);
bool EstDependantApresMot(SArbre* dependant, SArbre* reference, std::uint16_t relation);
// The link's node takes no word marks (symbols, abbreviations, address parts, doublets).
bool EstExcluDesMarques(const Maman& lien, bool valeur);
bool EstSecondElementNegatif(SArbre* noeud, std::uint16_t relation);
bool ArbreEstQueNonCoordonne(SArbre* noeud);
bool ArbreEstRelatifNonCoordonne(SArbre* noeud);
bool ArbreEstCategNoeud419(SArbre* noeud);
bool ArbreEstVerbeAvecMode16(SArbre* noeud);
// The double negation of a negated verb with a negative adjective: the
// attribute, the prism and the style suggestion.
bool SignaleDoubleNegation(SArbre* verbe, SArbre** adjectif, IdPrisme* prisme, ErrInfoImpl** info, PassePrismes& passe);
bool EstCategorieMarquable(SArbre* noeud, std::uint16_t categorie, bool* adverbe, bool* outil);

// ---- Verb classes, word-mark gates, negation levels, rewordings ----------------------------------
bool EstVerbeTerneExclu(ContexteAnalyse* contexte, const Maman& lien, bool* ignorer);
bool DonnePrismeTournureImpersonnelle(ContexteAnalyse* contexte, const Maman& lien, SArbre** y, SArbre** sujet,
                                      IdPrisme* prisme);
bool EstTournureImpersonnelle(const Maman& lien, bool* figee);
bool DonnePrismeVerbeFaible(ContexteAnalyse* contexte, const Maman& lien, IdPrisme* prisme);
bool AccepteMarquesMot(ContexteAnalyse* contexte, const Maman& lien, Mot* mot, bool option);
bool EstNomPropreOuPersonne(ContexteAnalyse* contexte, const Maman& lien, Mot* mot);
bool SignaleFormuleSimplifiable(const Maman& lien, PassePrismes& passe, ErrInfoImpl** info);
void SignaleStyleDivers(const Maman& lien, PassePrismes& passe);
void MetsNiveauNegation(SArbre* noeud, PassePrismes& passe, std::int32_t niveau);
bool EstNegationNiveau2(SArbre* noeud, int* debut, int* fin);
bool EstNegationNiveau1(SArbre* noeud, const Maman& lien, SArbre** atteint);
void SignaleSuccessionNegative(SArbre* racine, PassePrismes& passe);
// Appends the simple-future rewording of «aller» N + infinitive I (auxiliary
// A or null); `debut` the node the bound starts at when `deplace` is raised.
void ConstruisSuggestionFuturSimple(typContexteDirect& texte, SArbre* infinitif, SArbre* auxiliaire, SArbre* aller,
                                    bool* deplace, SArbre** debut);
// A sentence the long-clause highlight sets apart as an interjection, a
// greeting, a number, a date or time, a quantified group or a short group
// (`court` raised when it is short); the context is not null.
bool EstPhraseCourteOuFigee(ContexteAnalyse* contexte, const Maman& lien, SArbre* phrase, bool* court);
// A clause the long-clause highlight sets apart (`court`: as a short one).
bool EstPhraseExclue(const Maman& lien, SArbre* phrase, bool* court);
// An end mark that closes a plain sentence.
bool EstMarqueFinSimple(SArbre* marque);

// The expansions of one group: seven counters, the extracts of the
// expansions, and whether the last dependent examined was a verb.
struct ExpansionGroupe {
  std::int32_t compteurs[7] = {};
  ListeExtraitsPhrase* extraits = nullptr;
  bool verbe = false;
  std::int32_t& Compteur(unsigned n);  // throws kdt's out-of-range error beyond 6
};
// The node test of the expansion count (counts as a side effect).
bool CompteExpansionGroupe(SArbre* dependant, void* expansion, std::uint16_t relation);
SArbre* DescendGroupe(SArbre* noeud, ExpansionGroupe& expansion);
// The overloaded-group threshold.
bool EstGroupeSurcharge(const ExpansionGroupe& expansion);
