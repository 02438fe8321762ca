/*
 * Carries one correction candidate from its detection type to its message. A constructor binds the
 * words or nodes and loads the type's action, message function and flags; ExecuteActions then runs
 * the actions, which edit words and nodes through the setters and marking methods here, and
 * CalculeMessage builds the message. The bits of etat link these stages, above all the two joint
 * sides that choose which lexical trait a marking sets. Each node travels with its head word, so
 * change them through the Mets… methods. The maman pointer is set only while an action or a
 * message function runs.
 */
#include "detections/correction_candidate_fr.h"

#include <cstring>
#include <new>

#include "analyse/sarbre.h"
#include "detections/actions.h"
#include "detections/noeuds_detections.h"
#include "detections/types_detection_table.h"
#include "mots/mot.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "reglages/services_reglages.h"
#include "verifications/anaphore.h"
#include "verbule/contexte_perso.h"
#include "verbule/phrase.h"
#include "verbule/reglages_ling.h"

namespace {

// The antecedent of the referent node, for a message that names it: the node
// recorded on the referent's head word, else its anaphora's antecedent (its
// text, and its node when it lies in the same segment).
void ChercheAntecedent(CorrectionCandidateFR& o) {
  SArbre* reference = nullptr;
  // A recorded node that is not admissible is not final: the search goes on with the anaphora.
  if (o.noeudReferent->DonneNoeudReference(&reference) && reference &&
      o.noeudReferent->EstNoeudLieAdmissible(reference)) {
    o.MetsNoeudAntecedent(reference);
    return;
  }
  Mot* tete = MotDeTete(o.noeudReferent);
  Anaphore* anaphore = tete ? tete->DonneAnaphore() : nullptr;
  if (!anaphore || !anaphore->antecedent || anaphore->DonneCategorieAntecedent() == 148) return;
  o.texteAntecedent = anaphore->DonneTexteAntecedent();
  SArbre* noeud = anaphore->DonneArbreAntecedent();
  Mot* motNoeud = MotDeTete(noeud);
  // tete cannot be null here, since an anaphora was read from it. An antecedent in another segment
  // gives its text only, no node.
  if (motNoeud && motNoeud->DonneSegment() == tete->DonneSegment()) o.MetsNoeudAntecedent(noeud);
}

}  // namespace

// No node is set here; Marque has a separate path for a candidate that has only words.
CorrectionCandidateFR::CorrectionCandidateFR(Mot* premier, Mot* dernier, FabriqueTypeDeDetection fabrique,
                                             std::uint8_t valeur, void* donnee)
    : OccurrenceDetection(premier, dernier, valeur, donnee) {
  MetsTypeDeDetection(fabrique);
}

CorrectionCandidateFR::CorrectionCandidateFR(SArbre* premier, SArbre* dernier, FabriqueTypeDeDetection fabrique,
                                             std::uint8_t valeur, void* donnee)
    : OccurrenceDetection(MotDeTete(premier), MotDeTete(dernier), valeur, donnee) {
  premierNoeud = premier;
  dernierNoeud = dernier;
  MetsTypeDeDetection(fabrique);
}

// Must run before MetsNoeudReferent, which reads EtatNoeudReferentTel. A null fabrique leaves
// action, message function and etat untouched. Flags are only added: a second call replaces action
// and fonctionMessage but keeps the bits already in etat.
void CorrectionCandidateFR::MetsTypeDeDetection(FabriqueTypeDeDetection fabrique) {
  typeDeDetection = fabrique;
  if (!fabrique) return;
  const ChampsTypeDeDetection type = LisTypeDeDetection(fabrique);
  action = type.action;
  fonctionMessage = type.fonctionMessage;
  if (type.drapeaux & kDrapeauSansCorrection) etat |= EtatSansCorrection;
  if (type.drapeaux & kDrapeauChercheAntecedent) etat |= EtatChercheAntecedent;
  if (type.drapeaux & kDrapeauNoeudReferentTel) etat |= EtatNoeudReferentTel;
  // Marking actions are recognised by address; AjusteCotes relies on this bit to pick a side when
  // none is set.
  if (action == &actions::MarqueJointADroite || action == &actions::MarqueJointAGauche) etat |= EtatActionDeMarquage;
  if (type.drapeaux & kDrapeauErreurDrapeau200) etat |= EtatErreurDrapeau200;
}

bool CorrectionCandidateFR::ExecuteActions(Maman* m) {
  maman = m;
  bool resultat = true;
  ActionDetection precedente = nullptr;
  // An action may put another one in the action field, which then runs next. If A installs B and B
  // changes nothing, A runs, B runs, then B equals precedente and the loop ends. Only the action
  // just run is compared, so actions must not hand over to each other in a cycle.
  for (;;) {
    const ActionDetection a = action;
    if (a == precedente || !a) break;
    precedente = a;
    if (!a(*this)) {
      resultat = false;
      break;
    }
  }
  // Actions may have given a node another reading, which leaves the stored word out of date; it is
  // read again before the origin test and AjusteCotes use it.
  if (premierNoeud) premierMot = MotDeTete(premierNoeud);
  if (dernierNoeud) dernierMot = MotDeTete(dernierNoeud);
  // A first word of origin 10 or 11 turns even a successful action into a failure, except for
  // these three missing-word types.
  if (premierMot && premierMot->EstOrigine10Ou11() && typeDeDetection != &AccordContractionMotManquant &&
      typeDeDetection != &MotsManquants_General_Apres && typeDeDetection != &MotsManquants_General_Devant)
    resultat = false;
  if (resultat || !texteCorrection.EstVide()) AjusteCotes();
  maman = nullptr;
  return resultat;
}

// Moves the joint to a side that has a neighbouring word. With EtatJointADroite and no word after
// dernierMot, but one before premierMot, the left bit replaces the right one. A marking action
// with no side gets one too, left first. With no neighbour at all, a marking action loses both
// bits and other candidates keep theirs.
void CorrectionCandidateFR::AjusteCotes() {
  if (etat & EtatCotesFixes) return;
  const bool p = premierMot && MotDeTete(NoeudPrecedantMot(premierMot));
  const bool n = dernierMot && MotDeTete(NoeudSuivantMot(dernierMot));
  const bool marquage = (etat & EtatActionDeMarquage) != 0;
  const bool deuxClairs = !(etat & (EtatJointADroite | EtatJointAGauche));
  if (!(marquage && deuxClairs) && (!(etat & EtatJointAGauche) || p) && (!(etat & EtatJointADroite) || n)) return;
  if (p) {
    etat = (etat | EtatJointAGauche) & ~EtatJointADroite;
  } else if (n) {
    etat = (etat | EtatJointADroite) & ~EtatJointAGauche;
  } else if (marquage) {
    etat &= ~(EtatJointADroite | EtatJointAGauche);
  }
}

// Brings the contraction flags of a preposition and the article right after it back in line with
// PeutSeContracter. The article's flag 0 stands for the state of the pair: if it already agrees,
// neither word is touched. premierNoeud may have moved up to its head tree even when the method
// then returns early.
void CorrectionCandidateFR::AjusteContraction() {
  if (premierNoeud) {
    SArbre* tete = premierNoeud->DonneArbreTete();
    if (tete != premierNoeud) MetsPremierNoeud(tete);
  }
  if (!premierNoeud || !dernierNoeud || NoeudSuivant(premierNoeud) != dernierNoeud) return;
  Mot* preposition = MotDeTete(premierNoeud);
  Mot* article = MotDeTete(dernierNoeud);
  if (!preposition || !article) return;
  const bool contracte = dernierNoeud->PeutSeContracter();
  if (contracte == article->EstDrapeauMorpho0()) return;
  preposition->MetsDrapeauMorpho0(contracte);
  article->MetsDrapeauMorpho0(contracte);
  article->MetsDrapeauMorpho1(contracte);
}

void CorrectionCandidateFR::AnnuleElisionPrecedente() {
  if (!premierNoeud) return;
  // For a single word the elided word is the one before it; for a longer range it is the first
  // word itself.
  Mot* p = premierMot == dernierMot && premierMot ? MotDeTete(NoeudPrecedantMot(premierMot)) : premierMot;
  if (!p || !p->EstDrapeauMorpho2()) return;
  p->MetsDrapeauMorpho2(false);
  p->MetsEspaceApres(1, 0);
  // The word before was changed, so the range grows to the left to take it in.
  if (p != premierMot) MetsPremierNoeud(DonneNoeudLiePremierMot());
}

const ResultatMessage& CorrectionCandidateFR::CalculeMessage(Maman* m, bool chercheAntecedent) {
  // A message with text is kept, and later calls return it whatever m is; one with empty text is
  // built again.
  if (!message.texte.EstVide() || !fonctionMessage) return message;
  if (chercheAntecedent && noeudReferent && !noeudAntecedent && (etat & EtatChercheAntecedent))
    ChercheAntecedent(*this);
  maman = m;
  // The message function constructs its result in this raw storage and returns its address, so the
  // destructor has to be called by hand after the move.
  alignas(ResultatMessage) unsigned char place[sizeof(ResultatMessage)];
  ResultatMessage* r = fonctionMessage(reinterpret_cast<ResultatMessage*>(place), *this);
  message = std::move(*r);
  r->~ResultatMessage();
  maman = nullptr;
  if (etat & EtatConfusion) message.nature = 25;
  return message;
}

Mot* CorrectionCandidateFR::MetsPremierNoeud(SArbre* noeud) {
  premierNoeud = noeud;
  return premierMot = MotDeTete(noeud);
}

Mot* CorrectionCandidateFR::MetsDernierNoeud(SArbre* noeud) {
  dernierNoeud = noeud;
  return dernierMot = MotDeTete(noeud);
}

// Null keeps the earlier referent, whereas MetsNoeudReferentTel clears it.
void CorrectionCandidateFR::MetsNoeudReferent(SArbre* noeud) {
  if (!noeud) return;
  if (!(etat & EtatNoeudReferentTel)) noeud = NoeudCourant(noeud);
  noeudReferent = noeud;
  motReferent = MotDeTete(noeud);
}

void CorrectionCandidateFR::MetsNoeudReferentTel(SArbre* noeud) {
  noeudReferent = noeud;
  motReferent = noeud ? MotDeTete(noeud) : nullptr;
}

void CorrectionCandidateFR::MetsNoeudAntecedent(SArbre* noeud) {
  noeudAntecedent = noeud;
  motAntecedent = noeud ? MotDeTete(noeud) : nullptr;
}

// Without nodes only premierMot is marked, on the side given in cotes, not the one in etat. With
// both bits, left wins here, while MarqueNoeuds tests right first.
bool CorrectionCandidateFR::Marque(std::uint32_t cotes) {
  etat |= cotes & (EtatJointADroite | EtatJointAGauche);
  if (premierNoeud) return MarqueNoeuds(premierNoeud, dernierNoeud);
  const TraitsLexicaux* masque = (cotes & EtatJointAGauche)   ? &kMasqueTrait16
                                 : (cotes & EtatJointADroite) ? &kMasqueTrait17
                                                              : nullptr;
  if (!masque || !premierMot) return false;
  premierMot->MetsTraitsLexicauxEtDrapeau1(*masque);
  return true;
}

// A side in etat decides the trait; otherwise position does. If premierNoeud ends at 4 and debut
// starts at 5, trait 16 is set; nodes ending before dernierNoeud starts get trait 17. A range that
// fits neither case returns false with nothing marked.
bool CorrectionCandidateFR::MarqueNoeuds(SArbre* debut, SArbre* fin) {
  const TraitsLexicaux* masque = nullptr;
  if (etat & EtatJointADroite)
    masque = &kMasqueTrait17;
  else if (etat & EtatJointAGauche)
    masque = &kMasqueTrait16;
  else if (debut && FinMotDuNoeud(premierNoeud) <= DebutMotDuNoeud(debut))
    masque = &kMasqueTrait16;
  else if (!dernierNoeud || FinMotDuNoeud(fin) > DebutMotDuNoeud(dernierNoeud))
    return false;
  else
    masque = &kMasqueTrait17;
  if (!debut) return true;
  for (SArbre* n = debut; n; n = NoeudSuivant(n)) {
    // The end is found by position, not by pointer, so fin need not be on the chain itself; a null
    // fin marks to the end of the chain.
    if (fin && DebutMotDuNoeud(n) > DebutMotDuNoeud(fin)) break;
    if (Mot* m = MotDeTete(n)) m->MetsTraitsLexicauxEtDrapeau1(*masque);
  }
  return true;
}

// The comma is removed before one is added, and the final mark comes last. A text already ending
// in «.», «!» or «?» gets no other mark, and the full stop wins over the other two. With nombre 1
// and sorte 1, «Viens» becomes «Viens», a no-break space, then «!».
void CorrectionCandidateFR::AppliquePonctuation(kdt::ChaineN& texte) const {
  if ((etat & EtatEnleveVirgule) && texte.TerminePar(kdt::ChaineN(u","))) {
    texte.EnleveFin(1);
    texte.ConsolideBlancs();
  }
  if ((etat & EtatAjouteVirgule) && !texte.TerminePar(kdt::ChaineN(u","))) texte.AjouteFin(u',');
  if (!(etat & (EtatAjoutePoint | EtatAjouteExclamation | EtatAjouteInterrogation))) return;
  for (char16_t fin : {u'.', u'!', u'?'})
    if (!texte.EstVide() && texte[texte.Longueur() - 1] == fin) return;
  if (etat & EtatAjoutePoint) {
    texte.AjouteFin(u'.');
    return;
  }
  int nombre = 0;
  unsigned sorte = 0;
  DonneEspaceAvantPointsExclEtInterr(nombre, sorte);
  const char16_t espace =
      sorte == 1 ? u'\u00A0' : sorte == 2 ? ReglagesLing::CarEspaceFine(DonneContextePerso()) : u' ';
  for (int i = 0; i < nombre; ++i) texte.AjouteFin(espace);
  texte.AjouteFin((etat & EtatAjouteExclamation) ? u'!' : u'?');
}

kdt::ChaineN CorrectionCandidateFR::DonneTexteReferent() const {
  return motReferent ? motReferent->DonneChaine() : texteReferent;
}

const ContextePerso* CorrectionCandidateFR::DonneContextePerso() const {
  return premierMot ? premierMot->DonneContextePerso() : nullptr;
}

const ReglagesFR* CorrectionCandidateFR::DonneReglagesFR() const { return ReglagesFRDe(DonneContextePerso()); }

// sorte is 0 for an ordinary space, 1 for no-break, 2 for thin. Setting 3 gives two ordinary
// spaces, 5 one thin space; other values, or no settings, give none.
void CorrectionCandidateFR::DonneEspaceAvantPointsExclEtInterr(int& nombre, unsigned& sorte) const {
  nombre = 0;
  sorte = 0;
  const ReglagesFR* r = DonneReglagesFR();
  if (!r) return;
  switch (r->Entier(reglages_fr::pos::kEspacementsEspaceAvantPointsExclEtInterr)) {
    case 1:
      nombre = 1;
      break;
    case 2:
      nombre = 1;
      sorte = 1;
      break;
    case 3:
      nombre = 2;
      break;
    case 5:
      nombre = 1;
      sorte = 2;
      break;
    default:
      break;
  }
}

const PrefsLing* CorrectionCandidateFR::DonnePrefsLing() const {
  const ContextePerso* c = DonneContextePerso();
  return c ? &c->DonnePrefsLing() : nullptr;
}

PreferencesPerso CorrectionCandidateFR::DonnePreferencesPerso() const {
  const ContextePerso* c = DonneContextePerso();
  return PreferencesPerso(c ? &c->DonneSourcePrefs() : nullptr);
}

kdt::ChaineN CorrectionCandidateFR::DonneTexteOriginal() const {
  const PhraseImpl* phrase = premierMot ? premierMot->DonnePhrase() : nullptr;
  if (!phrase) return kdt::ChaineN(u"");
  const Mot* dernier = dernierMot ? dernierMot : premierMot;
  return phrase->DonneTexte(premierMot->DonneDebut(), dernier->DonneFin());
}

SArbre* CorrectionCandidateFR::DonneNoeudLiePremierMot() const {
  return premierNoeud ? NoeudPrecedantMot(MotDeTete(premierNoeud)) : nullptr;
}

SArbre* CorrectionCandidateFR::DonneNoeudLieDernierMot() const {
  return dernierNoeud ? NoeudSuivantMot(MotDeTete(dernierNoeud)) : nullptr;
}

// On a tie the first node wins, because the comparison is strict. With nodes 0–3 and 4–12 and a
// limit of 12, the second is returned (8 against 3). The walk stops at the first node that ends
// past dernierMot.
SArbre* CorrectionCandidateFR::DonneNoeudLePlusLarge() const {
  SArbre* meilleur = nullptr;
  const int limite = dernierMot ? dernierMot->DonneFin() : 0;
  int largeur = -1;
  // The chain is finite: each step moves to a later word.
  for (SArbre* n = premierNoeud; n && n->DonneFin() <= limite; n = NoeudSuivant(n)) {
    if (n->DonneFin() - n->DonneDebut() > largeur) {
      largeur = n->DonneFin() - n->DonneDebut();
      meilleur = n;
    }
  }
  return meilleur;
}

Mot* CorrectionCandidateFR::DonneMotSuivantDernierMot() const { return MotDeTete(NoeudSuivantMot(dernierMot)); }

Mot* CorrectionCandidateFR::DonneMotLieDernierMot() const {
  if (!dernierNoeud) return nullptr;
  Mot* m = MotDeTete(NoeudSuivantMot(MotDeTete(dernierNoeud)));
  if (!m) return nullptr;
  const typCateg c = m->DonneCategorie();
  // Steps over one such word at most; category 180 counts only with trait 1234.
  if (c == 176 || c == 191 || (c == 180 && m->ATrait(1234))) return MotDeTete(NoeudSuivantMot(m));
  return m;
}

// Null outside ExecuteActions and CalculeMessage, which clear maman when they finish.
SArbre* CorrectionCandidateFR::DonneArbreMaman() const { return maman && maman->mere ? maman->mere->noeud : nullptr; }

SArbre* CorrectionCandidateFR::DonneArbreGrandMaman() const {
  return maman && maman->mere && maman->mere->mere ? maman->mere->mere->noeud : nullptr;
}

std::uint16_t CorrectionCandidateFR::DonneInfoMaman() const { return maman ? maman->relation : 0; }
