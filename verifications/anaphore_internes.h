// The free operations shared by the anaphora files (verifications/anaphore_*.cpp):
// the mention builder, the compatibility and agreement tests, the vetoes, the
// pattern link and the ranked search. All run on the thread that analyses
// the sentence; the tests only read, the others say what they write.
#pragma once

#include <cstdint>

#include "kdt/chaine.h"
#include "verbule/liste.h"

class AnaMere;
class Anaphore;
class Antecedent;
class ContexteAnalyse;
class Mot;
class PhraseImpl;
class SArbre;
struct Maman;

// ---- Mentions --------------------------------------------------------------------------------
// The data of TrouveAntecedentRappel.
struct DonneesTrouveAntecedent {
  ContexteAnalyse* contexte;
  PhraseImpl* phrase;
  bool entier;
};
// The record of the link's mention: in list mode the record only (*record,
// caller-owned); in attach mode a new owning pairing in the analyser's list.
// Null (and *record null) for a pronoun use without antecedent.
Anaphore* TrouveAntecedent(ContexteAnalyse* contexte, Maman* lien, PhraseImpl* phrase, bool modeListe, bool entier,
                           Antecedent** record);
Anaphore* TrouveAntecedentRappel(Maman* lien, void* donnees);
bool EstMentionAntecedentRappel(Maman* lien, void* contexte);
bool EstMembreNominal(SArbre* membre, SArbre* coordination);
// Pronoun uses that take no antecedent (impersonal and fixed uses).
bool EstEmploiSansAntecedent(SArbre* tete, SArbre* noeud);
// The frames (AnaMere) of a node, of a verbal chain, of a nominal ancestor;
// those of a link's heads.
void AjouteAnaMere(SArbre* noeud, Liste<AnaMere>* liste, bool option);
void AjouteCadresAnaMere(SArbre* membre, Liste<AnaMere>* liste, bool option);
bool AjouteCadresNominaux(SArbre* noeud, Liste<AnaMere>* liste);
void CollecteMeres(Maman* lien, Liste<AnaMere>* liste);
// The words of the node in text order with the blanks typed between them,
// without the commas that open or close it.
kdt::ChaineN TexteDeMention(SArbre* noeud);
// The salience of the link's mention (associe: the quantified node or null).
std::int32_t DonneSaillanceMention(ContexteAnalyse* contexte, Maman* lien, bool debutParagraphe, SArbre* associe);
// The possessor mark of a possessive determiner's word: 4 or 32, else 0.
int DonneMarquePossesseur(Mot* mot);
// A noun, proper noun, personal or demonstrative pronoun (categories 68, 45,
// 148, 149, 113, 109, 121); a subordinating conjunction or preposition node
// (170, 174); a reading of category 174.
bool EstNomOuPronomPersonnel(SArbre* noeud);
bool EstConjonctionOuPreposition170(SArbre* noeud);
bool MotEstCategorie174(Mot* mot);
// Whether the complement's category suits its head (none is refused yet).
bool VerifieCategorieComplement(ContexteAnalyse* contexte, SArbre* tete, SArbre* complement, std::uint16_t categorie);
// The link record of the node below the root of `lien`, handed to the callback; null when not found.
Anaphore* AppliqueAuLienDuNoeud(SArbre* noeud, Maman* lien, Anaphore* (*rappel)(Maman*, void*), void* donnees);

// ---- Referent identity and agreement compatibility ----------------------------------------------
bool AnaphoresDesignentMemeReferent(ContexteAnalyse* contexte, Anaphore* a, Anaphore* b, bool seulementMot);
bool AnaphoreDesigneNoeud(ContexteAnalyse* contexte, Anaphore* a, SArbre* noeud, bool seulementMot, Maman* lien);
bool DesigneMemeReferent(ContexteAnalyse* contexte, SArbre* x, SArbre* y, bool seulementMot, Maman* lien);
bool AnaphoresCompatiblesEnGenre(ContexteAnalyse* contexte, Anaphore* a, Anaphore* b, bool strict);
bool CandidatCompatibleEnGenre(ContexteAnalyse* contexte, Anaphore* a, SArbre* noeud, bool strict);
bool SontCompatiblesEnGenre(ContexteAnalyse* contexte, SArbre* x, SArbre* y, bool strict);
bool AnaphoresCompatiblesEnNombre(Anaphore* a, Anaphore* b);
bool AnaphoresCompatiblesEnNombreSelonDrapeaux(Anaphore* a, Anaphore* b);
bool CandidatCompatibleEnNombre(Anaphore* a, SArbre* noeud, bool strict = false);
bool SontCompatiblesEnNombre(SArbre* x, SArbre* y, bool strict = false);
bool CandidatAccordable(ContexteAnalyse* contexte, Anaphore* a, SArbre* noeud, bool strict);
bool SontAccordables(ContexteAnalyse* contexte, SArbre* x, SArbre* y, bool strict);
// The gender and number the pronoun takes when linked to the candidate.
std::uint8_t DonneGenreAttendu(SArbre* pronom, Anaphore* candidat);
std::uint8_t DonneNombreAttendu(ContexteAnalyse* contexte, SArbre* pronom, Anaphore* candidat);

// ---- Agreement verdicts ------------------------------------------------------------------------------
bool CandidatEnDesaccord(ContexteAnalyse* contexte, SArbre* pronom, Maman* lien, SArbre* tete, Anaphore* candidat,
                         bool* genre = nullptr, bool* nombre = nullptr, bool* inverse = nullptr);
bool EvalueAccordNoeud(ContexteAnalyse* contexte, SArbre* noeud, Anaphore* candidat, bool* genre, bool* nombre);
bool SontEnDesaccordDetail(ContexteAnalyse* contexte, SArbre* pronom, SArbre* tete, SArbre* noeud, bool* genre,
                           bool* nombre, bool* inverse, Maman* lien);
bool SontEnDesaccord(ContexteAnalyse* contexte, SArbre* pronom, SArbre* tete, SArbre* noeud);
bool ParticipeEnDesaccordAvecCandidat(ContexteAnalyse* contexte, SArbre* verbe, SArbre* pronom, Maman* lien,
                                      Anaphore* candidat, bool* sortie);
bool ArbreATrait2091SansAntecedentPropre(ContexteAnalyse* contexte, SArbre* verbe, Anaphore* candidat);

// ---- Vetoes ----------------------------------------------------------------------------------------------
bool VetoPossessif(ContexteAnalyse* contexte, Anaphore* a, Maman* lien, bool verifie, std::uint8_t code);
bool VetoSujetDeTournure(ContexteAnalyse* contexte, Anaphore* a, Maman* lien);
bool VetoDesaccordMarque(ContexteAnalyse* contexte, Anaphore* a, Maman* lien);
bool VetoAccompagnementAvec(ContexteAnalyse* contexte, Anaphore* a, Maman* lien);
bool VetoDesaccordGenreMarque(ContexteAnalyse* contexte, Anaphore* a, Maman* lien);
// The five in their order.
bool VetosCandidat(ContexteAnalyse* contexte, Anaphore* a, Maman* lien, bool verifie, std::uint8_t code);
bool TrouveDeterminantPossessif(SArbre* noeud, std::uint8_t* marque);

// ---- Linking ---------------------------------------------------------------------------------------------
bool LieAnaphoreSelonMotif(ContexteAnalyse* contexte, SArbre* antecedent, Maman* lien, PhraseImpl* phrase,
                           const char* libelle, bool tolereDesaccord, bool entier, bool direct);
// The element put in relief (142) below the root that may be the pronoun's referent.
SArbre* TrouveElementDisloque(ContexteAnalyse* contexte, Maman* lien, bool strict);
bool EstRepriseDeProposition(ContexteAnalyse* contexte, Maman* lien, SArbre* tete, SArbre* antecedent,
                             Anaphore* candidat);
bool EstIlImpersonnel(Anaphore* candidat, Maman* lien, SArbre* tete, SArbre* antecedent);
bool ChercheAntecedentParRang(ContexteAnalyse* contexte, Maman* lien, bool objet, PhraseImpl* phrase, bool visite,
                              bool lier);
void CalculeScoreCandidat(ContexteAnalyse* contexte, Maman* lien, Anaphore* candidat, bool objet, PhraseImpl* phrase);
// Tie-breaks: the preferred of two candidates by category (a or b); whether
// b, a human complement of a noun, is preferred to a.
Anaphore* PrefereSelonCategorie(Anaphore* a, Anaphore* b);
bool PrefereHumainComplementDuNom(ContexteAnalyse* contexte, Anaphore* a, Anaphore* b);
bool SontCandidatsFusionnables(ContexteAnalyse* contexte, Anaphore* a, Anaphore* b, SArbre* pronom);
Anaphore* CreeAnaphoreCoordonnee(ContexteAnalyse* contexte, Anaphore* a, Anaphore* b, PhraseImpl* phrase);
