/*
 * Walks a sentence's tree depth first and turns the words that the rules pick into replacement
 * records. AnonymiseArbreFR creates the pass state, AnonymiseNoeud carries it by reference from
 * node to node, and AnonymiseTexte records each zone and keeps the substitute table and the set of
 * used substitutes in step.
 */
#include "anonymiseur/anonymisation_zone.h"

#include "analyse/anonymisation_arbre.h"
#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"
#include "anonymiseur/anonymiseur_fr.h"
#include "kdt/chaine_malgray.h"
#include "mots/mot.h"
#include "verbule/phrase.h"

const kdt::ChaineN kTexteZero(u"0"), kTexteUn(u"1"), kTextePremier(u"1er"), kTexteMonsieur(u"M."), kTexteNoel(u"Noël"),
    kTexteS(u"s");

namespace {
constexpr int kRedessinsMax = 10;
constexpr unsigned kMalgraySubstitut = kdt::kMalgrayAccents | kdt::kMalgrayCasse | kdt::kMalgraySeparateurs;

// Each Maman lives in the caller's frame and points to the one above, so the chain of ancestors
// holds during the visit only and must not be kept.
void AnonymiseNoeud(SArbre* noeud, ContexteAnalyse* contexte, Maman& maman, EtatAnonymisation& etat) {
  if (noeud->mot && !noeud->mot->EstDrapeauMorpho1()) {
    AnonymiseSelonStructures(noeud, contexte, &maman, etat);
    TrouveCategEntiteMot(noeud, contexte, &maman, etat);
  }
  for (int i = 0; i < noeud->nbLiens; ++i) {
    const LienArbre& l = noeud->liens[i];
    if ((l.indicateurs & kLienInterne) || !l.dependant) continue;
    Maman fille{&maman, l.dependant, l.relation, l.indicateurs};
    AnonymiseNoeud(l.dependant, contexte, fille, etat);
  }
}
}  // namespace

void AnonymiseZone(ContexteAnalyse* contexte, int debut, int fin, eCategEntite categorie, EtatAnonymisation& etat) {
  if (const PhraseImpl* phrase = contexte->DonnePhrase())
    AnonymiseTexte(phrase->DonneChaineOrigAnalyse(debut, fin), debut, fin, categorie, etat);
}

void AnonymiseTexte(const kdt::ChaineN& texte, int debut, int fin, eCategEntite categorie, EtatAnonymisation& etat) {
  if (texte.EstVide()) return;
  // A known text keeps its first substitute even when it comes back under another category; only
  // the recorded category differs.
  if (const kdt::ChaineN* connu = etat.substituts.Trouve(texte)) {
    etat.anonymisation->AjouteRemplacement({debut, fin, *connu, categorie});
    return;
  }
  AnonymiseurFR generateur;
  kdt::ChaineN substitut = generateur.SubstitueEntite(texte, categorie);
  // One draw plus at most ten redraws makes eleven in all; if the last still collides it is kept,
  // so the loop ends even when few substitutes exist.
  if (categorie > kCategEntiteURL && !kdt::Egal(texte, kTexteUn, kdt::kMalgrayExact) &&
      !kdt::Egal(texte, kTexteZero, kdt::kMalgrayExact))
    for (int essai = 0; essai < kRedessinsMax &&
                        (etat.substitutsUtilises.count(substitut) || kdt::Egal(substitut, texte, kMalgraySubstitut));
         ++essai)
      substitut = generateur.SubstitueEntite(texte, categorie);
  etat.anonymisation->AjouteRemplacement({debut, fin, substitut, categorie});
  etat.substituts.TrouveOuInsere(texte) = substitut;
  // The move comes last because the record and the table still need the value.
  etat.substitutsUtilises.insert(std::move(substitut));
}

void AnonymiseArbreFR(SArbre* racine, ContexteAnalyse* contexte) {
  if (!racine || !contexte || !contexte->DonnePhrase()) return;
  EtatAnonymisation etat(&Anonymisation::DePhrase(*contexte->DonnePhrase()));
  Maman maman{nullptr, racine, 0, 0};
  AnonymiseNoeud(racine, contexte, maman, etat);
}

void InstalleAnonymiseurFR() { InstalleAnonymisationArbre(&AnonymiseArbreFR); }
