// Correction actions on the words themselves: capitals, final signs and
// commas, joins, spaces, chosen spelling, hyphens, contraction and elision.
// They write word flags and the occurrence's side and punctuation bits; the analysis result turns them into the
// corrected text. A failed adjacency test drops the occurrence.
#include "analyse/predicats_determinants_quantifieurs.h"
#include "analyse/preverifications_services.h"
#include "analyse/sarbre.h"
#include "detections/actions.h"
#include "detections/correction_candidate_fr.h"
#include "detections/noeuds_detections.h"
#include "mots/mot.h"
#include "verbule/contexte_perso.h"
#include "verifications/predicats_surface.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"

namespace {

// The last word begins where the first one ends.
bool SontAdjacents(const CorrectionCandidateFR& o) {
  return o.premierMot && o.dernierMot && o.dernierMot->DonneDebut() == o.premierMot->DonneFin();
}

// A personal pronoun or clitic that had or has a hyphen before it stays
// joined to its left neighbour.
void AppliqueRegleDuPronom(CorrectionCandidateFR& o) {
  const Mot* m = o.premierMot;
  if (m->EstCategorie108Ou146A150() && (m->EstDrapeauMorpho4() || m->EstDrapeauAccord4())) o.etat |= EtatJointAGauche;
}

// The hyphen between the two words becomes a space (soude false) or goes
// with no space (soude true).
bool RemplaceTraitDUnion(CorrectionCandidateFR& o, bool soude) {
  if (!SontAdjacents(o)) return false;
  o.premierMot->MetsEspaceApres(soude ? 0 : 1, 0);
  o.dernierMot->EnleveDrapeauMorpho4();
  AppliqueRegleDuPronom(o);
  return true;
}

bool MetsElision(CorrectionCandidateFR& o, bool elide) {
  if (o.premierMot) o.premierMot->MetsDrapeauMorpho2(elide);
  return true;
}

bool MetsCapitale(CorrectionCandidateFR& o, bool capitale) {
  if (o.premierMot) o.premierMot->MetsCapitale(capitale);
  return true;
}

// The final sign the sentence lacks: the word's mark and the state bit.
bool AjouteSigne(CorrectionCandidateFR& o, std::uint32_t signe) {
  if (o.premierMot) o.premierMot->MarquePonctuationManquante();
  o.etat |= signe | EtatCotesFixes;
  return true;
}

// The spaces after the first word.
bool Espacement(CorrectionCandidateFR& o, int blancs, std::uint8_t sorte) {
  if (o.premierMot) o.premierMot->MetsEspacement(nullptr, blancs, sorte, o.premierMot, 0);
  return true;
}

// The kind of space a spacing setting asks for: 2 non-breaking, 5 fine, else ordinary.
std::uint8_t SorteSelonReglage(const CorrectionCandidateFR& o, reglages_fr::PositionReglage position) {
  const ReglagesFR* r = o.DonneReglagesFR();
  const int valeur = r ? r->Entier(position) : 0;
  return valeur == 2 ? 1 : valeur == 5 ? 2 : 0;
}

// The word before `m`: its node's, else the reading that ends where it starts.
Mot* MotPrecedent(const Mot* m) {
  if (!m) return nullptr;
  if (Mot* avant = MotDeTete(NoeudPrecedantMot(m))) return avant;
  return m->TrouveMotAGauche([](Mot*) { return true; }, false, false);
}

// A regional mark: dictionary traits 105 to 108, 3167, 3168 or 4289.
bool AMarqueRegionale(const Mot* m) {
  for (typTrait t : {105, 106, 107, 108, 3167, 3168, 4289})
    if (m->ATrait(t)) return true;
  return false;
}

}  // namespace

namespace actions {

// ---- Capitals and joins ----
bool CorrigeEnMajuscule(CorrectionCandidateFR& o) { return MetsCapitale(o, true); }
bool CorrigeEnMinuscule(CorrectionCandidateFR& o) { return MetsCapitale(o, false); }

bool MetsEtatJointAGauche(CorrectionCandidateFR& o) {
  o.etat |= EtatJointAGauche;
  return true;
}
bool MetsEtatJointAGaucheFixe(CorrectionCandidateFR& o) {
  o.etat |= EtatJointAGauche | EtatCotesFixes;
  return true;
}
bool MetsEtatJointADroiteFixe(CorrectionCandidateFR& o) {
  o.etat |= EtatJointADroite | EtatCotesFixes;
  return true;
}

// ---- Superfluous words ----
// The letter's addressee before the name: the name goes, the addressee takes a capital.
bool SupprimeNomPropreAppelDeLettre(CorrectionCandidateFR& o) {
  Mot* avant = MotDeTete(o.DonneNoeudLiePremierMot());
  if (!avant) return false;
  if (avant->CommenceParMinuscule()) {
    avant->MetsCapitale(true);
    avant->MetsTraitsLexicaux(kMasqueTrait4, true);
  }
  return o.Marque(EtatJointAGauche);
}
// «$» beside a Canadian amount: removed on the side of the currency name.
bool SupprimeSymboleDollar(CorrectionCandidateFR& o) {
  constexpr std::int32_t kTraitMonnaie = 3723;
  SArbre* avant = o.DonneNoeudLiePremierMot();
  if (avant && avant->ATrait(kTraitMonnaie)) return o.Marque(EtatJointAGauche);
  SArbre* apres = o.DonneNoeudLieDernierMot();
  if (apres && apres->ATrait(kTraitMonnaie)) return o.Marque(EtatJointADroite);
  return false;
}

// ---- Spaces and hyphens ----
bool SupprimeEspace(CorrectionCandidateFR& o) {
  if (o.premierMot) o.premierMot->MetsEspaceApres(0, 0);
  return true;
}
bool RemplaceTraitDUnionParEspace(CorrectionCandidateFR& o) { return RemplaceTraitDUnion(o, false); }
bool SoudeSansTraitDUnion(CorrectionCandidateFR& o) { return RemplaceTraitDUnion(o, true); }

// ---- Elision ----
bool Elide(CorrectionCandidateFR& o) { return MetsElision(o, true); }
bool NElidePas(CorrectionCandidateFR& o) { return MetsElision(o, false); }
bool NElidePasFixe(CorrectionCandidateFR& o) {
  o.etat |= EtatJointADroite | EtatHorsGroupe;
  return MetsElision(o, false);
}

// ---- Final signs, commas and marked words ----
bool AjoutePointFinal(CorrectionCandidateFR& o) { return AjouteSigne(o, EtatAjoutePoint); }
bool AjoutePointDExclamation(CorrectionCandidateFR& o) { return AjouteSigne(o, EtatAjouteExclamation); }
bool AjoutePointDInterrogation(CorrectionCandidateFR& o) { return AjouteSigne(o, EtatAjouteInterrogation); }
bool AjouteVirgule(CorrectionCandidateFR& o) {
  if (o.premierMot) o.premierMot->MarqueVirguleRequise();
  o.etat |= EtatAjouteVirgule | EtatCotesFixes;
  return true;
}
bool EnleveVirgule(CorrectionCandidateFR& o) {
  if (o.premierMot) o.premierMot->MarqueVirguleDeTrop();
  o.etat |= EtatEnleveVirgule | EtatJointAGauche;
  return true;
}
bool MarqueJointADroite(CorrectionCandidateFR& o) { return o.Marque(EtatJointADroite); }
bool MarqueJointAGauche(CorrectionCandidateFR& o) { return o.Marque(EtatJointAGauche); }

// The determiner after a prepositional locution goes; an elided word before
// it is written in full again when the next word refuses the elision.
bool SupprimeDetApresLocution(CorrectionCandidateFR& o) {
  if (Mot* s = MotDeTete(NoeudSuivantMot(o.dernierMot)); s && s->EmpecheElision()) o.AnnuleElisionPrecedente();
  if (o.dernierNoeud == o.premierNoeud) return o.Marque(EtatJointAGauche);
  return o.MarqueNoeuds(o.dernierNoeud, o.dernierNoeud);
}

// ---- Spaces ----
bool AjouteEspace(CorrectionCandidateFR& o) { return Espacement(o, 1, 0); }
bool AjouteDeuxEspaces(CorrectionCandidateFR& o) { return Espacement(o, 2, 0); }
bool EnleveEspace(CorrectionCandidateFR& o) {
  Mot* avant = MotPrecedent(o.premierMot);
  if (!avant) return false;
  avant->MetsEspacement(nullptr, 0, 0, o.premierMot, 0);
  return true;
}

#define VERBULE_ESPACE_SELON(nom, reglage) \
  bool nom(CorrectionCandidateFR& o) { return Espacement(o, 1, SorteSelonReglage(o, reglages_fr::pos::reglage)); }
VERBULE_ESPACE_SELON(AjusteEspaceNumSuiviDUnNom, kEspacementsEspaceNumSuiviDUnNom)
VERBULE_ESPACE_SELON(AjusteEspaceFraction, kEspacementsEspaceFraction)
VERBULE_ESPACE_SELON(AjusteEspaceAvantNumeraires, kEspacementsEspaceAvantNumeraires)
VERBULE_ESPACE_SELON(AjusteEspaceMoisAnnee, kEspacementsEspaceMoisAnnee)
VERBULE_ESPACE_SELON(AjusteEspaceEntreJourEtMois, kEspacementsEspaceEntreJourEtMois)
VERBULE_ESPACE_SELON(AjusteEspaceJourDateAppos, kEspacementsEspaceJourDateAppos)
VERBULE_ESPACE_SELON(AjusteEspaceInitialeNP, kEspacementsEspaceInitialeNP)
VERBULE_ESPACE_SELON(AjusteEspacePrenomNom, kEspacementsEspacePrenomNom)
VERBULE_ESPACE_SELON(AjusteEspaceMmeNP, kEspacementsEspaceMmeNP)
VERBULE_ESPACE_SELON(AjusteEspaceParticuleNP, kEspacementsEspaceParticuleNP)
VERBULE_ESPACE_SELON(AjusteEspaceTiretListe, kEspacementsEspaceTiretListe)
#undef VERBULE_ESPACE_SELON

// The space after a sign, by its kind: «!», «?» and the like, the full stop,
// the colon; after a semicolon always an ordinary one.
bool AjusteEspaceApresPonctuation(CorrectionCandidateFR& o) {
  const Mot* m = o.premierMot;
  if (!m) return false;
  std::uint8_t sorte = 0;
  switch (m->DonneCategorie()) {
    case 180:
      if (m->ATrait(1233) || m->ATrait(1244) || m->ATrait(3849) || m->ATrait(1232))
        sorte = SorteSelonReglage(o, reglages_fr::pos::kEspacementsEspaceApresPointsExclEtInterr);
      else if (m->ATrait(1231) || m->ATrait(1234))
        sorte = SorteSelonReglage(o, reglages_fr::pos::kEspacementsEspaceApresPointFinal);
      else if (!EstPointVirgule(m))  // the dictionary files «;» under 180
        return false;
      break;
    case 185:
      sorte = SorteSelonReglage(o, reglages_fr::pos::kEspacementsEspaceApresDeuxPoints);
      break;
    case 187:
      break;
    default:
      return false;
  }
  return Espacement(o, 1, sorte);
}

// ---- Spelling ----
bool AppliqueGraphieSelonRectification(CorrectionCandidateFR& o) {
  if (!o.premierMot) return false;
  o.premierMot->ChoisitGraphieSelonRectification();
  return true;
}

// The user's choice of spelling: 1 rectified, 0 traditional, 2 both (nothing to correct).
bool AppliqueChoixRectification(CorrectionCandidateFR& o) {
  Mot* m = o.premierMot;
  const ReglagesFR* r = o.DonneReglagesFR();
  if (!m || !r) return false;
  const int choix = r->Entier(reglages_fr::pos::kRectificationChoixRectificationOrthographe);
  if (choix == 2 || (choix == 1 && m->EstGraphieRectifieeChoisie()) ||
      (choix == 0 && m->EstGraphieTraditionnelleChoisie()))
    return false;
  if (choix == 1) m->ChoisitGraphieRectifiee();
  if (choix == 0) m->ChoisitGraphieTraditionnelle();
  return !m->DonneMotSource() && !AMarqueRegionale(m);
}

// ---- Hyphens and contraction ----
namespace {

// The words of a number written in words between the occurrence's first and
// last words, each touching the one before it («quatre vingt dix»).
bool SontMotsDUnNombre(const CorrectionCandidateFR& o) {
  for (const Mot* m = o.dernierMot; m != o.premierMot;) {
    const SArbre* avant = m->DonneNoeudPrecedent();
    if (!avant || !avant->mot || avant->mot->DonneFin() != m->DonneDebut() ||
        avant->mot->DonneDebut() < o.premierMot->DonneDebut() ||
        (avant->mot != o.premierMot && !avant->mot->EstCategorie(71) && !avant->mot->EstCategorie(75)))
      return false;
    m = avant->mot;
  }
  return true;
}

}  // namespace

bool AjouteTraitDUnion(CorrectionCandidateFR& o) {
  if (SontAdjacents(o)) {
    o.premierMot->MetsEspaceApres(0, 0);
    o.dernierMot->MetsTraitDUnionAvant();
  } else if (o.premierMot && o.dernierMot && SontMotsDUnNombre(o)) {
    // The hyphens join the words below a hundred; a word of a hundred or
    // more keeps its blanks («cent-vingt deux» → «cent vingt-deux»).
    for (Mot* m = o.dernierMot; m != o.premierMot; m = m->DonneNoeudPrecedent()->mot) {
      Mot* avant = m->DonneNoeudPrecedent()->mot;
      if (avant->DonneValeurNumerique() >= 100 || m->DonneValeurNumerique() >= 100) {
        avant->MetsEspaceApres(1, 0);
        m->EnleveDrapeauMorpho4();
        continue;
      }
      avant->MetsEspaceApres(0, 0);
      m->MetsTraitDUnionAvant();
    }
  } else {
    return false;
  }
  AppliqueRegleDuPronom(o);
  // «quatre vingt ans» → «quatre-vingts»: the multiplied «vingt» that ends
  // its number, named as the related node, takes its «s» with the hyphen.
  if (o.dernierNoeud && o.noeudReferent == o.dernierNoeud && ArbreEstMotCentNumCardOuVingt(o.dernierNoeud)) {
    kdt::ChaineN texte = o.dernierMot->DonneChaineTexte();
    if (!texte.EstVide() && texte[texte.Longueur() - 1] != u's' && texte[texte.Longueur() - 1] != u'S') {
      texte.AjouteFin(kdt::UniCaractere::EstMajuscule(texte[texte.Longueur() - 1]) ? u'S' : u's');
      o.dernierMot->MetsChaineCorrection(texte);
    }
  }
  return true;
}
bool AjouteTraitDUnionRectifie(CorrectionCandidateFR& o) {
  if (!AjouteTraitDUnion(o)) return false;
  o.premierMot->ChoisitGraphieRectifiee();
  return true;
}
bool RemplaceTraitDUnionParEspaceTraditionnel(CorrectionCandidateFR& o) {
  if (!RemplaceTraitDUnion(o, false)) return false;
  o.dernierMot->MarqueGraphieRectifieeSecondaire();
  o.dernierMot->ChoisitGraphieTraditionnelle();
  return true;
}
// «vingt et un» → «vingt-et-un»: the hyphen before the word after «et», and «et» joined.
bool RemplaceEtParTraitDUnion(CorrectionCandidateFR& o) {
  Mot* apres = MotDeTete(NoeudSuivant(o.premierNoeud));
  if (!apres) return false;
  apres->MetsTraitDUnionAvant();
  return o.Marque(EtatJointADroite | EtatJointAGauche);
}

// «de le» → «du», «à les» → «aux»: the preposition contracts with the article after it.
bool Contracte(CorrectionCandidateFR& o) {
  if (!SontAdjacents(o)) return false;
  o.premierMot->MetsDrapeauMorpho0(true);
  o.dernierMot->MetsDrapeauMorpho1(true);
  if (o.dernierMot->EstElideSecondaire()) o.etat |= EtatHorsGroupe;
  return true;
}
bool ContracteSiNecessaire(CorrectionCandidateFR& o) {
  const Mot* d = o.dernierMot;
  if (!d || d == o.premierMot || d->EstDrapeauMorpho2() || (d->DonneNombre() != 2 && d->DonneGenre() != 1)) return true;
  return Contracte(o);
}

// ---- Elision ----
bool ElideLeDernierMot(CorrectionCandidateFR& o) {
  if (o.dernierMot) {
    o.dernierMot->MetsDrapeauMorpho2(true);
    o.dernierMot->MetsEspaceApres(0, 0);
  }
  o.AjusteContraction();
  return true;
}
bool ElideLeDernierMotFixe(CorrectionCandidateFR& o) {
  o.etat |= EtatJointADroite | EtatHorsGroupe;
  return ElideLeDernierMot(o);
}
// «t’» for «tu» stays when familiar words are not flagged; the framework's
// query on familiar forms is taken as not granted.
bool NElidePasSelonNiveauFamilier(CorrectionCandidateFR& o) {
  const ReglagesFR* r = o.DonneReglagesFR();
  if (r && r->Entier(reglages_fr::pos::kNiveauxAlerterFamiliers) == 0) return true;
  return MetsElision(o, false);
}

}  // namespace actions

namespace actions {

// ---- Negation ----
// The verb takes its missing «ne» (written «n’» before a vowel), unless the
// negation is already complete on it.
bool AjouteNe(CorrectionCandidateFR& o) {
  const ContextePerso* perso = o.dernierMot ? o.dernierMot->DonneContextePerso() : nullptr;
  const bool ok =
      !perso || !perso->DonnePrefsLing().EstDansNimbeo() || !o.dernierNoeud || o.dernierNoeud->DonneDependant(204);
  if (!ok) return true;
  if (o.dernierNoeud && (o.dernierNoeud->EstTraitSyntaxique8EtTraitsVerbauxEgal8EtDependantDroiteSelonEtAutres() ||
                         o.dernierNoeud->DonneDependantGauche(242)))
    return true;
  if (o.dernierMot && !o.dernierMot->EstDrapeauMorpho4()) {
    o.dernierMot->MarqueNeManquant();
    o.etat |= EtatCotesFixes;
    o.AnnuleElisionPrecedente();
  }
  return true;
}

// ---- Word order ----
// The head word of the first node shows after that of the last one, which
// then shows nothing (marked joined to its left).
bool DeplaceSymboleMonetaire(CorrectionCandidateFR& o) {
  if (o.premierNoeud == o.dernierNoeud) return false;
  Mot* deplace = MotDeTete(o.premierNoeud);
  const Mot* apres = MotDeTete(o.dernierNoeud);
  if (!deplace || !apres) return false;
  deplace->DeplaceApres(static_cast<ContexteAnalyse*>(o.donnee), apres);
  return o.MarqueNoeuds(o.dernierNoeud, o.dernierNoeud);
}

// «Lundi le 12 mai» → «Le lundi 12 mai»: the capital goes with the sentence start.
bool DeplaceDetDeLaDate(CorrectionCandidateFR& o) {
  Mot* premier = MotDeTete(o.premierNoeud);
  if (premier && CommenceLaPhrase(o.premierNoeud) && premier->DonneEtatCasse() == 6) {
    premier->MetsCapitale(false);
    if (Mot* dernier = MotDeTete(o.dernierNoeud)) dernier->MetsCapitale(true);
  }
  return DeplaceSymboleMonetaire(o);
}

// The verb goes after the clitic «en»; a pronoun before the verb is elided
// onto «en» («me a en» → «m’en a»).
bool DeplaceClitique(CorrectionCandidateFR& o) {
  SArbre* p = o.premierNoeud;
  Mot* pronom = nullptr;
  if (Mot* m = MotDeTete(p); m && m->EstCategorie(108)) {
    pronom = o.premierMot;
    p = NoeudSuivant(o.premierNoeud);
  }
  Mot* verbe = MotDeTete(p);
  const Mot* en = MotDeTete(o.dernierNoeud);
  if (!verbe || !verbe->EstCategorie151Ou204A208() || !en || !en->EstCategorie(146)) return false;
  verbe->DeplaceApres(static_cast<ContexteAnalyse*>(o.donnee), en);
  if (pronom) {
    pronom->MetsDrapeauMorpho2(true);
    pronom->MetsEspacesApres(0, 0);
  }
  return o.MarqueNoeuds(o.dernierNoeud, o.dernierNoeud);
}

}  // namespace actions
