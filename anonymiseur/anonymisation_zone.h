// Anonymisation of a retained tree: the state of one pass, the recording
// of a zone's replacement, the classification of a word and the rules that
// the revision filters choose.
//
// A pass runs on the thread that analyses its segment; its state belongs to
// it and dies with it, so the same text gets the same substitute within one
// segment only. The replacements go to the sentence's Anonymisation record.
#pragma once

#include <set>

#include "kdt/chaine.h"
#include "kdt/table_hache.h"
#include "verbule/anonymisation.h"

class ContexteAnalyse;
class Mot;
class SArbre;
struct Maman;

// The texts the anonymiser compares with.
extern const kdt::ChaineN kTexteZero, kTexteUn, kTextePremier, kTexteMonsieur, kTexteNoel, kTexteS;

struct EtatAnonymisation {
  explicit EtatAnonymisation(Anonymisation* record) : anonymisation(record) {}
  Anonymisation* anonymisation;                                       // the sentence's record, not owned, never null
  kdt::TableHache<kdt::ChaineN, kdt::ChaineN> substituts{113, 0.8f};  // zone text → its substitute
  std::set<kdt::ChaineN> substitutsUtilises;
};

// Records the replacement of tokens debut to fin - 1 (nothing for an empty
// text): the substitute already given to the same text in this pass, else a
// fresh one of the category, drawn again (up to ten times, for categories
// above 1 and texts other than "0" and "1") while it is in use or equal to
// the text.
void AnonymiseZone(ContexteAnalyse* contexte, int debut, int fin, eCategEntite categorie, EtatAnonymisation& etat);
// The same for the zone's text as the sentence gives it.
void AnonymiseTexte(const kdt::ChaineN& texte, int debut, int fin, eCategEntite categorie, EtatAnonymisation& etat);

// The kind of personal data the head word of the record's node is, if any,
// recorded through AnonymiseZone.
void TrouveCategEntiteMot(SArbre* noeud, ContexteAnalyse* contexte, Maman* maman, EtatAnonymisation& etat);

// Whether another reading of the span of the node's head word, usable or
// not, passes `predicat`.
bool AAutreLectureMemeEtendueToutes(SArbre* noeud, bool (*predicat)(Mot*));

// The rules of the revision filters (the node argument is not read).
void AnonymiseMotSeul(SArbre* noeud, ContexteAnalyse* contexte, Maman* maman, EtatAnonymisation& etat);
void AnonymiseNombreJour(SArbre* noeud, ContexteAnalyse* contexte, Maman* maman, EtatAnonymisation& etat);
bool ArbreEstTrait1417OuTrait2151(SArbre* noeud);
bool EstNomPropreAAnonymiser(SArbre* noeud, Maman* maman);
void AnonymiseGroupeNominal(SArbre* noeud, ContexteAnalyse* contexte, Maman* maman, EtatAnonymisation& etat);
void AnonymiseBornePersonne(SArbre* noeud, ContexteAnalyse* contexte, Maman* maman, int debut, int fin,
                            EtatAnonymisation& etat);
void AnonymiseBorneNomsPropres(SArbre* noeud, ContexteAnalyse* contexte, Maman* maman, int debut, int fin,
                               EtatAnonymisation& etat);
// The revision filters' choice of a rule for one visited node.
void AnonymiseSelonStructures(SArbre* noeud, ContexteAnalyse* contexte, Maman* maman, EtatAnonymisation& etat);

// The walk of a retained tree: on every node reached without a 0x100 link
// whose head word lacks morphological flag 1, the revision filters' rule
// and the word's classification, then its dependents. The replacements go
// to the record of the context's sentence.
void AnonymiseArbreFR(SArbre* racine, ContexteAnalyse* contexte);
// Makes SArbre::AnonymiseArbre run AnonymiseArbreFR.
void InstalleAnonymiseurFR();
