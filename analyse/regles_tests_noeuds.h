// Small reads of a node's head word that the rule tests share: each is
// false for a null node or a node without a word. Read-only; any parser's
// thread.
#pragma once

#include <cstdint>

#include "analex/analex.h"
#include "analyse/sarbre.h"
#include "mots/listes_de_lemmes.h"
#include "mots/mot.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_mots_fixes.h"
#include "mots/predicats_noms.h"

// A word before / after the node's span passes the test.
inline bool MotAvantEst(SArbre* n, bool (*p)(Mot*)) { return n->TrouveMotPrecedent(p) != nullptr; }
inline bool MotApresEst(SArbre* n, bool (*p)(Mot*)) { return n->TrouveMotSuivant(p) != nullptr; }
// The head word is the fixed word.
inline bool EstMotDuNoeud(SArbre* n, NoMotFixe f) { return n && n->mot && n->mot->EstMotFixe(f); }
// The head word is of the category (or of the group the code names).
inline bool ACategorieDeMot(SArbre* n, typCateg c) { return n && n->mot && n->mot->EstCategorie(c); }
// The node's verbal mode mask has a personal mode (bit 1, 2 or 4).
inline bool EstModeVerbalPersonnel(SArbre* n) { return n && (n->DonneTraitsVerbaux() & 7) != 0; }
// The word is a title of address: «monsieur», «madame», «mademoiselle».
inline bool EstTitreDAdresse(SArbre* n) { return n && n->mot && EstTitreDAdresseMot(n->mot); }
// The word is «avoir» (1569) or «être» (1671).
inline bool EstMotAvoirOuEtre(SArbre* n) { return EstMotDuNoeud(n, 1569) || EstMotDuNoeud(n, 1671); }
// «pouvoir» with its reflexive: «il se peut que…».
inline bool EstSePouvoir(SArbre* n) {
  if (!EstMotDuNoeud(n, MotFixePouvoir)) return false;
  SArbre* se = n->DonneDependantGauche(81);
  return ACategorieDeMot(se ? se : n->DonneDependantGauche(287), 108);
}
// The participle of a verb of feeling after «être»: it takes a «que» clause, in the subjunctive, as the
// adjectives of feeling do («je suis désolé que tu sois malade», «ravi que vous soyez venus»).
inline bool EstParticipeDeSentiment(SArbre* n) {
  return ACategorieDeMot(n, 205) && EstVerbeDeLaListe(n->mot, kListeVerbesDeSentiment) &&
         n->DonneAuxiliaireEtre() != nullptr;
}
// The bare noun object of «avoir» («avoir peur», «avoir besoin»), or null.
inline SArbre* NomNuDAvoir(SArbre* n) {
  SArbre* nom = EstMotDuNoeud(n, MotFixeAvoir) ? n->DonneDependantDroite(81) : nullptr;
  return ACategorieDeMot(nom, 45) && !nom->DonneDependantGauche(122) ? nom : nullptr;
}
// The word is a coordinating conjunction (157, 164, 166, 167 or 168).
inline bool EstConjonctionDeCoordination(SArbre* n) {
  return ACategorieDeMot(n, 157) || ACategorieDeMot(n, 164) || ACategorieDeMot(n, 166) || ACategorieDeMot(n, 167) ||
         ACategorieDeMot(n, 168);
}
// A probable filtered verb, or «ne» before one.
inline bool EstVerbeFiltreOuNe(Mot* m) {
  if (EstVerbeFiltreProbable(m)) return true;
  return EstMotNe(m) && m->DonneAnalex() &&
         m->DonneAnalex()->TrouveMotAPosition(m->DonneFin(), EstVerbeFiltreProbable, false, false) != nullptr;
}
// The word is of category 155.
inline bool ArbreEstCategConjonction155(SArbre* n) { return ACategorieDeMot(n, 155); }
// The node is of category 35.
inline bool EstNoeud35(SArbre* n) { return n && n->DonneCategorie() == 35; }
// The word is «mois» (1102).
inline bool EstMotMois(Mot* m) { return m->EstMotFixe(1102); }
inline bool EstMotDurant(Mot* m) { return m->EstMotFixe(1444); }
// Another reading of the node's extent is the fixed word.
inline bool AAutreLectureDuMot(SArbre* n, NoMotFixe f) {
  return n &&
         n->AAutreLectureMemeEtendue([](Mot* m, void* d) { return m->EstMotFixe(*static_cast<NoMotFixe*>(d)); }, &f);
}
// Heuristic of ours: a clause whose verb does not agree in person with its
// subject, where the verb's form is also a participle («lui-même compris
// dans un groupe»): an epithet, not «lui-même comprit».
inline bool EstPropositionSurParticipeDesaccorde(SArbre* proposition) {
  SArbre* s = proposition ? proposition->DonneDependantGauche(295) : nullptr;
  const std::uint8_t ps = s ? s->DonnePersonne() : 0, pv = s ? proposition->DonnePersonne() : 0;
  return ps && pv && !(ps & pv) &&
         proposition->AAutreLectureMemeEtendue(
             [](Mot* m, void*) { return m->EstCategorie(205) || m->EstCategorie(208); }, nullptr);
}
// The attribute of «être» without a determiner («il est temps», «c'est
// important»), or null.
inline SArbre* AttributNuDEtre(SArbre* n) {
  SArbre* attribut = EstMotDuNoeud(n, MotFixeEtreV) ? n->DonneDependantDroite(50) : nullptr;
  return attribut && !attribut->DonneDependantGauche(122) ? attribut : nullptr;
}
// A right complement: a right dependent 49, 117, 271 or 43 (without the
// option also 159 or 147), or a right dependent 98 of group 636.
bool AComplementADroite(SArbre* n, bool option);
