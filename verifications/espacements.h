// The spacing checks between adjacent words of the chosen analysis: the
// classification of a pair, the fixed rules (elision, signs that never take
// a blank, the slash, the postal code, runs of blanks, glued words) and the
// rules driven by the user's spacing settings (reglages.espacements.…),
// which explain the required blank and correct it on the left word.
//
// Everything runs on the parser's thread over the readings of the analysis;
// corrections change only the blanks recorded after a reading
// (Mot::MetsEspaceApresSelonContexte).
#pragma once

#include <cstdint>

#include "kdt/reglages.h"
#include "mots/lexie.h"

class ContexteAnalyse;
class Mot;
class ReglagesFR;
struct Maman;

// The out values of Mot::ClasseEspacement.
struct ClassementEspace {
  bool ponctuation = false, paires = false, symboles = false, dates = false, nomsDeFamille = false, autres = false;
  int genre = 14;  // 0-13 (the pair kinds), 14 none
  bool chiffre = false, romain = false, identificateur = false, cardinal = false, ordinal = false;
  bool initiale = false;  // kind 10 rather than 9
};

// The host's linguistic preference of the Nimbeo product line (least body:
// the framework does not report it yet).
bool EstDansNimbeo(const ContexteAnalyse* contexte);

// The name of a blank kind in messages: 0 «sécable», 1 «insécable», 2
// «fine»; null for any other kind.
const char* DonneNomEspace(int genre);
// The blank kind a setting value asks for: 2 → 1, 5 → 2, else 0.
int GenreEspaceDeValeur(int valeur);

// The error types (missing or superfluous blank, wrong kind) and the setting
// of a spacing case (kind 0-15); the setting is left unchanged where the
// case names none.
void DonneErreursEtReglageEspace(Mot* mot, std::uint16_t* erreur, std::uint16_t* erreurGenre, IdReglage* reglage,
                                 int valeur, int genre, bool requis, bool apres, bool identificateur);

// The spacing check of the adjacent words L and R (R's node unused here).
void VerifieEspaceEntreMots(ContexteAnalyse* contexte, Mot* gauche, Mot* droite, Maman* relation);
// The settings road of a classified pair (R may be null).
void VerifieEspacesSelonReglages(ContexteAnalyse* contexte, Mot* gauche, typCateg categorieGauche, Mot* droite,
                                 typCateg categorieDroite, Maman* relation, const ClassementEspace& classe);
// The blank after a sign (value: the sign's «après» setting).
void VerifieEspaceApresSigne(ContexteAnalyse* contexte, Mot* signe, typCateg categorie, int valeur, IdReglage reglage,
                             const char* nom);
// The blank before the sign S (the right word).
void VerifieEspaceAvantSigne(ContexteAnalyse* contexte, Mot* gauche, Mot* signe, typCateg categorie, int valeur,
                             const char* nom);
