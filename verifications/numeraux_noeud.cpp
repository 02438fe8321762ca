// The hyphens of numbers written in words that the evaluation walks check
// on one link: a join between two numbers, and the «et» of an addition.
#include "analyse/contexte_analyse.h"
#include "analyse/evaluation.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "dico/formes/graphies_flexion.h"
#include "mots/mot.h"
#include "verifications/verifications.h"
#include "verifications/verifications_surface.h"

namespace {

bool EstMotNumeral(const SArbre* n) {
  return n && n->mot && (n->mot->DonneCategorie() == 71 || n->mot->DonneCategorie() == 75);
}

bool SansTraitDUnion(SArbre* n) { return !n->MotDrapeauAccord4() && !n->MotADrapeauMorpho4(false); }

// The multiplier below one hundred written just before «vingt» with no
// hyphen («quatre vingt»), or null.
SArbre* MultiplicateurSansTraitDUnion(SArbre* vingt) {
  if (!vingt->mot->EstMotFixe(MotFixeVingt) || !SansTraitDUnion(vingt)) return nullptr;
  SArbre* m = vingt->DonneDependantGauche(202);
  if (!EstMotNumeral(m) || vingt->mot->DonneNoeudPrecedent() != m) return nullptr;
  const std::int64_t valeur = DonneValeurNumerale(m);
  return valeur > 0 && valeur < 100 ? m : nullptr;
}

// The number below one hundred added to «vingt» just after it with no
// hyphen («vingt dix»), not through «et».
bool AdditionSansTraitDUnion(SArbre* vingt) {
  if (DonneValeurNumerale(vingt) >= 100) return false;
  SArbre* a = vingt->DonneDependantDroite(16);
  return EstMotNumeral(a) && !a->DonneDependantGauche(166) && !a->DonneDependantGauche(202) &&
         a->mot->DonneNoeudPrecedent() == vingt && SansTraitDUnion(a);
}

// The number `tete` of a hundred or more, when `ajoute` is added to it just
// after it with a typed hyphen between them («cent-vingt»); else null.
SArbre* TraitDUnionDeTropAvant(SArbre* tete, SArbre* ajoute) {
  if (!EstMotNumeral(tete) || !ajoute || !ajoute->mot || tete->DonneDependantDroite(16) != ajoute) return nullptr;
  if (!ajoute->MotDrapeauAccord4() && !ajoute->MotADrapeauMorpho4(false)) return nullptr;
  if (ajoute->DonneDependantGauche(166) || ajoute->DonneDependantGauche(202)) return nullptr;
  if (ajoute->mot->DonneNoeudPrecedent() != tete || DonneValeurNumerale(tete) - DonneValeurNumerale(ajoute) < 100)
    return nullptr;
  return tete;
}

}  // namespace

bool TraitDUnionManqueApresMultiplicateur(SArbre* multiplicateur, SArbre* vingt) {
  if (!EstMotNumeral(multiplicateur) || !vingt || !vingt->mot || !vingt->mot->EstMotFixe(MotFixeVingt) ||
      vingt->mot->DonneNoeudPrecedent() != multiplicateur)
    return false;
  const std::int64_t valeur = DonneValeurNumerale(multiplicateur);
  // The typed hyphen only: the hyphen's own correction may have run.
  if (valeur <= 0 || valeur >= 100 || vingt->MotDrapeauAccord4()) return false;
  return rdico::DonneChoixRectification(vingt->DonneContextePerso()) != 1;
}

// The hyphen of one join of a number written in words, the join the record
// names: the number added on the right (relation 16, not through «et») or
// a multiplier (relation 202) before its head. Both spellings want it
// between two numbers below one hundred («vingt deux», «quatre vingts»);
// the traditional spelling chosen alone refuses it elsewhere («cent-deux»,
// «trois-cents»). The rectified spelling chosen alone is checked with the
// number as a whole (VerifieTraitsDUnionNombre).
void Maman::VerifieTraitDUnionNumeral(SArbre* n, Mot*) {
  SArbre* h = mere ? mere->noeud : nullptr;
  if (!EstMotNumeral(h)) return;
  SArbre* gauche = nullptr;
  SArbre* droite = nullptr;
  std::int64_t valeurGauche = 0, valeurDroite = 0;
  if (relation == 16) {
    if (n->DonneDependantGauche(166)) return;
    // A multiplied number added («cent quatre-vingts») starts with its multiplier.
    SArbre* multiplicateur = n->DonneDependantGauche(202);
    droite = multiplicateur && multiplicateur->mot ? multiplicateur : n;
    gauche = droite->mot->DonneNoeudPrecedent();
    valeurDroite = DonneValeurNumerale(n);
    valeurGauche = DonneValeurNumerale(h) - valeurDroite;
  } else if (relation == 202) {
    gauche = n;
    droite = h;
    valeurGauche = DonneValeurNumerale(n);
    // «vingt» is the only multiplied number below one hundred.
    valeurDroite = h->mot->EstMotFixe(MotFixeVingt) ? 20 : 100;
    if (h->mot->DonneNoeudPrecedent() != n) return;
  } else {
    return;
  }
  // The written words must touch: nothing but the blank or the hyphen between them.
  if (!EstMotNumeral(gauche) || valeurGauche <= 0 || valeurDroite <= 0) return;
  const bool trait = droite->MotDrapeauAccord4() || droite->MotADrapeauMorpho4(false);
  const int choix = rdico::DonneChoixRectification(n->DonneContextePerso());
  const bool sousCent = valeurGauche < 100 && valeurDroite < 100;
  // A «vingt» that wants its «s» is named as the related node: the
  // correction writes both («quatre vingt ans» → «quatre-vingts»).
  if (!trait && sousCent && choix != 1) {
    // «quatre vingt dix»: one finding over the whole number, both joins
    // hyphenated, raised with the addition.
    if (relation == 202 && valeurDroite == 20 && AdditionSansTraitDUnion(h)) return;
    SArbre* multiplicateur = relation == 16 && gauche == h ? MultiplicateurSansTraitDUnion(h) : nullptr;
    // «cent-vingt deux»: one finding over the whole number, the hyphen after
    // «cent» taken out with the one added, raised with the addition (ours).
    SArbre* centieme = relation == 16 && gauche == h && !multiplicateur && choix == 0 && mere->relation == 16 &&
                               mere->mere
                           ? TraitDUnionDeTropAvant(mere->mere->noeud, h)
                           : nullptr;
    SignaleEntreNoeuds(droite, centieme ? centieme : multiplicateur ? multiplicateur : gauche,
                       "TDURequis_DansNombre_InfA100", relation == 202 && VingtOuCentAttendSonS(mere) ? droite : nullptr,
                       this);
  } else if (trait && !sousCent && choix == 0) {
    if (relation == 16 && droite == n && AdditionSansTraitDUnion(n) && TraitDUnionDeTropAvant(h, n)) return;
    SignaleEntreNoeuds(droite, gauche, "TDUDeTrop_NombresPasInferieursA100", nullptr, this);
  }
  else if (droite->MotDrapeauAccord4())
    // The typed hyphen stands: the features' walk cleared the flag of every
    // ordinary word, and a finding next to it shows it («quatre-vingt deux»).
    droite->mot->MetsDrapeauMorpho4(true);
}

// «vingt-et un», «vingt et-un»: the traditional spelling chosen alone
// writes «et» between blanks in a number. The node is the «et» (relation
// 166) of the number it adds.
void SArbre::VerifieTraitDUnionAdditionNumerale() {
  if (!mot || rdico::DonneChoixRectification(DonneContextePerso()) != 0) return;
  if (MotDrapeauAccord4() && EstMotNumeral(mot->DonneNoeudPrecedent()))
    SignaleEntreNoeuds(this, mot->DonneNoeudPrecedent(), "TDUDeTrop_DansNombreUniParEt", nullptr, nullptr);
  // The number after «et», written with a hyphen before it.
  SArbre* apres = mot->DonneNoeudSuivant();
  if (EstMotNumeral(apres) && apres->MotDrapeauAccord4())
    SignaleEntreNoeuds(apres, this, "TDUDeTrop_DansNombreUniParEt", nullptr, nullptr);
}

// «vingt et un pages»: the «un» that ends a number takes the gender of the
// noun the number determines. The number is climbed through its additions
// (relation 16) and multiplications (202) up to its determiner link (122);
// «vingt et un mille» is left alone.
void Maman::VerifieUnNumeral() {
  SArbre* n = noeud;
  if (!n || !n->mot) return;
  Maman* m = mere;
  while (m && m->mere && m->relation == 16) m = m->mere;
  if (!m || !m->mere || m->relation != 122 || !EstMotNumeral(m->noeud)) return;
  SArbre* nom = m->mere->noeud;
  if (!nom || !nom->mot || !nom->mot->EstCategorie(45)) return;
  const std::uint8_t voulu = nom->DonneGenreSem(false);
  const std::uint8_t genre = n->DonneGenreLex();
  if ((voulu != 1 && voulu != 2) || (genre != 1 && genre != 2) || voulu == genre) return;
  SignaleSurNoeud(n, "AccordUn_GenreSemDuReferent", nom, this);
}
