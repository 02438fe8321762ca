// Correction actions that give a node's head word another reading: a fixed
// word (a preposition, a pronoun, a sign, a dash…), sometimes with its
// number, gender or tense set afterwards. A reading typed as missing or
// superfluous (origin 10 or 11) is never replaced.
#include <string>

#include "analyse/analyseur.h"
#include "analyse/contexte_analyse.h"
#include "analyse/format_nombres.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "detections/actions.h"
#include "detections/correction_candidate_fr.h"
#include "detections/noeuds_detections.h"
#include "mots/mot.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "verbule/formats_nombres.h"

namespace {

// False for a first word of origin 10 or 11.
bool OrigineAdmise(const CorrectionCandidateFR& o) { return !(o.premierMot && o.premierMot->EstOrigine10Ou11()); }

// The head word of `noeud` becomes fixed word n with category c; false when
// no reading could be made.
bool Remplace(CorrectionCandidateFR& o, SArbre* noeud, int n, std::uint16_t c) {
  if (!noeud || !noeud->RemplaceMotParVariante(n, c)) return false;
  if (noeud == o.premierNoeud) o.premierMot = MotDeTete(noeud);
  if (noeud == o.dernierNoeud) o.dernierMot = MotDeTete(noeud);
  return true;
}

// The head word of premierNoeud becomes fixed word n with category c, after
// the origin guard.
bool RemplaceParMotFixe(CorrectionCandidateFR& o, int n, std::uint16_t c) {
  return OrigineAdmise(o) && Remplace(o, o.premierNoeud, n, c);
}

// An extra step on premierNoeud after the replacement.
enum class Suite : std::uint8_t { Aucune, Pluriel, MasculinPropage, Present };

bool RemplaceEtSuite(CorrectionCandidateFR& o, int n, std::uint16_t c, Suite suite) {
  if (!RemplaceParMotFixe(o, n, c)) return false;
  switch (suite) {
    case Suite::Aucune:
      break;
    case Suite::Pluriel:
      o.premierNoeud->ImposeNombre(2, false);
      break;
    case Suite::MasculinPropage:
      o.premierNoeud->ImposeGenre(1, true);
      break;
    case Suite::Present:
      o.premierNoeud->MetsTemps(1);
      break;
  }
  return true;
}

// The dash of the list setting: «—» for 1, «–» otherwise.
bool RemplaceParTiretSelon(CorrectionCandidateFR& o, int valeur) {
  if (!o.premierNoeud) return true;
  if (!OrigineAdmise(o)) return false;
  Remplace(o, o.premierNoeud, valeur == 1 ? 1531 : 1532, 188);
  return true;
}

bool CorrigeTiret(CorrectionCandidateFR& o, reglages_fr::PositionReglage caseACocher,
                  reglages_fr::PositionReglage liste) {
  const ReglagesFR* r = o.DonneReglagesFR();
  if (!r || !r->Booleen(caseACocher)) return false;
  return RemplaceParTiretSelon(o, r->Entier(liste));
}

// «se» becomes the pronoun of the referent's person, or the correction text
// stands in its place.
bool RemplacePronomSe(CorrectionCandidateFR& o, int n) {
  if (o.noeudReferent) {
    if (!RemplaceParMotFixe(o, n, 108)) return false;
    o.premierNoeud->MetsPersonne(o.noeudReferent->DonnePersonne());
    return true;
  }
  if (o.texteReferent.EstNulle() || !o.premierMot) return false;
  o.premierMot->MetsChaineCorrection(o.texteCorrection);
  return o.MarqueNoeuds(NoeudSuivant(o.premierNoeud), o.dernierNoeud);
}

}  // namespace

namespace actions {

#define VERBULE_REMPLACE(nom, n, c, suite) \
  bool nom(CorrectionCandidateFR& o) { return RemplaceEtSuite(o, n, c, Suite::suite); }

VERBULE_REMPLACE(RemplacePar1er, 8, 73, Aucune)
VERBULE_REMPLACE(RemplaceParComprehensible, 55, 51, Aucune)
VERBULE_REMPLACE(RemplaceParQuel, 22, 65, Aucune)
VERBULE_REMPLACE(RemplaceParMultiplePluriel, 153, 51, Pluriel)
VERBULE_REMPLACE(RemplaceParSceptique, 219, 51, Aucune)
VERBULE_REMPLACE(RemplaceParBeaucoup, 303, 35, Aucune)
VERBULE_REMPLACE(RemplaceParDePlus, 328, 35, Aucune)
VERBULE_REMPLACE(RemplaceParPas, 271, 21, Aucune)
VERBULE_REMPLACE(RemplaceParTres, 438, 35, Aucune)
VERBULE_REMPLACE(RemplaceParAvoir, 1569, 151, Aucune)
VERBULE_REMPLACE(RemplaceParEtre, 1671, 151, Aucune)
VERBULE_REMPLACE(RemplaceParY, 459, 150, Aucune)
VERBULE_REMPLACE(RemplaceParSi, 482, 171, Aucune)
VERBULE_REMPLACE(RemplaceParCe, 487, 53, Aucune)
VERBULE_REMPLACE(RemplaceParLe, 626, 53, Aucune)
VERBULE_REMPLACE(RemplaceParAu, 643, 53, Aucune)
VERBULE_REMPLACE(RemplaceParSon, 501, 53, Aucune)
VERBULE_REMPLACE(RemplaceParQuant, 590, 12, Aucune)
VERBULE_REMPLACE(RemplaceParAuBan, 571, 14, Aucune)
VERBULE_REMPLACE(RemplaceParAuBanc, 572, 14, Aucune)
VERBULE_REMPLACE(RemplaceParBond, 791, 45, Aucune)
VERBULE_REMPLACE(RemplaceParGamme, 975, 45, Aucune)
VERBULE_REMPLACE(RemplaceParObjet, 1138, 45, Aucune)
VERBULE_REMPLACE(RemplaceParPartie, 1168, 45, Aucune)
VERBULE_REMPLACE(RemplaceParPersonnesPluriel, 1183, 45, Pluriel)
VERBULE_REMPLACE(RemplaceParStatue, 1296, 45, Aucune)
VERBULE_REMPLACE(RemplaceParStatut, 1297, 45, Aucune)
VERBULE_REMPLACE(RemplaceParVoie, 1351, 45, Aucune)
VERBULE_REMPLACE(RemplaceParPole, 1203, 45, Aucune)
VERBULE_REMPLACE(RemplaceParOn, 1413, 113, Aucune)
VERBULE_REMPLACE(RemplaceParPoint, 1525, 180, Aucune)
VERBULE_REMPLACE(RemplaceParPointDExclamation, 1526, 180, Aucune)
VERBULE_REMPLACE(RemplaceParPointDInterrogation, 1527, 180, Aucune)
VERBULE_REMPLACE(RemplaceParPointsDeSuspension, 1529, 180, Aucune)
VERBULE_REMPLACE(RemplaceParVirgule, 1533, 184, Aucune)
VERBULE_REMPLACE(RemplaceParA, 642, 5, Aucune)
VERBULE_REMPLACE(RemplaceParDe, 645, 6, Aucune)
VERBULE_REMPLACE(RemplaceParJusque, 1454, 7, Aucune)
VERBULE_REMPLACE(RemplaceParSelon, 1470, 4, Aucune)
VERBULE_REMPLACE(RemplaceParSur, 1472, 4, Aucune)
VERBULE_REMPLACE(RemplaceParCa, 1495, 119, MasculinPropage)
VERBULE_REMPLACE(RemplaceParDont, 1506, 136, Aucune)
VERBULE_REMPLACE(RemplaceParQui, 1482, 127, Aucune)
VERBULE_REMPLACE(RemplaceParQuoi, 1483, 144, Aucune)
VERBULE_REMPLACE(RemplaceParQue, 1487, 126, Aucune)
VERBULE_REMPLACE(RemplaceParArborer, 1558, 151, Aucune)
VERBULE_REMPLACE(RemplaceParComporter, 1596, 151, Aucune)
VERBULE_REMPLACE(RemplaceParCompter, 1600, 151, Aucune)
VERBULE_REMPLACE(RemplaceParFaire, 1679, 151, Aucune)
VERBULE_REMPLACE(RemplaceParOuvrir, 1746, 151, Aucune)
VERBULE_REMPLACE(RemplaceParPrierAuPresent, 1776, 151, Present)
VERBULE_REMPLACE(RemplaceParSavoir, 1812, 151, Aucune)

#undef VERBULE_REMPLACE

bool RemplaceParJusqueEtMarque(CorrectionCandidateFR& o) {
  if (!RemplaceParMotFixe(o, 1454, 7)) return false;
  return o.MarqueNoeuds(o.dernierNoeud, o.dernierNoeud);
}

bool RemplaceParCommeConj(CorrectionCandidateFR& o) {
  if (o.premierNoeud == o.dernierNoeud || !Remplace(o, o.premierNoeud, 463, 154)) return false;
  return o.MarqueNoeuds(o.dernierNoeud, o.dernierNoeud);
}

// The pronoun becomes «il» («Tu faut», «Ils faut»). Departure: the new reading
// keeps the typed text, whose case the first-word check reads; with the fixed
// word's own text, «Ils» at the head of a sentence also got a capital alarm.
bool RemplaceParIl(CorrectionCandidateFR& o) {
  Mot* tape = MotDeTete(o.dernierNoeud);
  if (!tape) return false;
  const kdt::ChaineN texte = tape->DonneChaineTexte();
  if (!Remplace(o, o.dernierNoeud, 1408, 113)) return false;
  if (Mot* m = MotDeTete(o.dernierNoeud)) m->MetsTexte(texte);
  return true;
}

// A subject pronoun «il» or «elle» and any other node made plural («Il sont
// partis» → «Ils»): the pronoun takes its plural variant, in its gender.
bool AccordeAuPlurielPronomIlOuNoeud(CorrectionCandidateFR& o) {
  SArbre* n = o.premierNoeud;
  Mot* m = MotDeTete(n);
  if (!m || !m->EstMotFixe(MotFixeIl) || !m->EstCategorie(113)) return AccordeAuPlurAccordeEnNombre(o);
  // The plural is the typed word and an «s», in its case («Elle» → «Elles»).
  kdt::ChaineN texte = m->DonneChaineTexte();
  if (texte.EstVide() || m->DonneNombre() != 1 || !OrigineAdmise(o)) return false;
  texte.AjouteFin(kdt::UniCaractere::EstMajuscule(texte[texte.Longueur() - 1]) && texte.Longueur() > 1 ? u'S' : u's');
  m->MetsChaineCorrection(texte);
  n->ImposeNombre(2, false);
  return true;
}

bool RemplaceParDeGarde(CorrectionCandidateFR& o) {
  return Remplace(o, o.premierNoeud, 645, 6) && Remplace(o, o.dernierNoeud, 978, 45);
}

bool RemplaceParLOnApresQue(CorrectionCandidateFR& o) {
  if (!o.premierNoeud || !o.dernierNoeud || !o.premierMot || !o.dernierMot ||
      o.dernierMot->DonneDebut() != o.premierMot->DonneFin())
    return false;
  if (o.premierMot->EstDrapeauMorpho2()) {
    if (o.premierMot->EstVerbe()) o.premierMot->MetsDrapeauMorpho2(false);
    o.premierMot->MetsEspaceApres(1, 0);
  }
  Remplace(o, o.dernierNoeud, 1410, 113);
  return true;
}

bool RemplaceParAide(CorrectionCandidateFR& o) {
  const ReglagesFR* r = o.DonneReglagesFR();
  if (!r || !r->Booleen(reglages_fr::pos::kExpressionsAnglaisesAlerterCalques) ||
      !r->Booleen(reglages_fr::pos::kExpressionsAnglaisesRemplacerCalques))
    return true;
  if (!RemplaceParMotFixe(o, 733, 45)) return false;
  o.premierMot->MetsTraitsLexicaux(kMasqueTrait41, true);
  return true;
}

// The head word of premierNoeud becomes the reading of its long form
// («M.» → «monsieur»), in lower case for the second.
bool RemplaceParFormeLongue(CorrectionCandidateFR& o) {
  if (o.premierNoeud && o.premierNoeud->RemplaceParFormeLongue(static_cast<ContexteAnalyse*>(o.donnee)))
    o.premierMot = MotDeTete(o.premierNoeud);
  if (o.dernierNoeud == o.premierNoeud) o.dernierMot = o.premierMot;
  return true;
}
bool RemplaceParFormeLongueEnMinuscule(CorrectionCandidateFR& o) {
  RemplaceParFormeLongue(o);
  if (Mot* m = MotDeTete(o.premierNoeud)) m->MetsCapitale(false);
  return true;
}

bool RemplaceParMadameMonsieur(CorrectionCandidateFR& o) {
  if (!o.premierMot) return false;
  o.premierMot->MetsChaineCorrection(kdt::ChaineN(u"Madame,\nMonsieur,"));
  return o.MarqueNoeuds(NoeudSuivant(o.premierNoeud), o.dernierNoeud);
}

bool RemplaceSeParMe(CorrectionCandidateFR& o) { return RemplacePronomSe(o, 450); }
bool RemplaceSeParNous(CorrectionCandidateFR& o) { return RemplacePronomSe(o, 452); }
bool RemplaceSeParTe(CorrectionCandidateFR& o) { return RemplacePronomSe(o, 455); }
bool RemplaceSeParVous(CorrectionCandidateFR& o) { return RemplacePronomSe(o, 457); }

// ---- Dashes ----
bool CorrigeTiretDialogue(CorrectionCandidateFR& o) {
  return CorrigeTiret(o, reglages_fr::pos::kTypographieCorrTiretDialogue, reglages_fr::pos::kTypographieTiretDialogue);
}
bool CorrigeTiretIncident(CorrectionCandidateFR& o) {
  return CorrigeTiret(o, reglages_fr::pos::kTypographieCorrTiretIncident, reglages_fr::pos::kTypographieTiretIncident);
}
bool CorrigeTiretListe(CorrectionCandidateFR& o) {
  return CorrigeTiret(o, reglages_fr::pos::kTypographieCorrTiretListe, reglages_fr::pos::kTypographieTiretListe);
}
bool CorrigeTiretSeparateur(CorrectionCandidateFR& o) {
  return CorrigeTiret(o, reglages_fr::pos::kTypographieCorrTiretSeparateur,
                      reglages_fr::pos::kTypographieTiretSeparateur);
}

}  // namespace actions

namespace actions {

// «quoi» as a relative after a preposition: «lequel», or «auquel», «duquel»
// when the preposition is «à» or «de», in the referent's gender and number.
bool RemplaceQuoiParLequel(CorrectionCandidateFR& o) {
  Mot* premier = MotDeTete(o.premierNoeud);
  if (!premier) return false;
  SArbre* aMarquer = o.premierNoeud;
  SArbre* pronom = o.dernierNoeud;
  int cible = 1510;
  std::uint16_t categorie = 142;
  if (premier->EstCategorie(145)) {
    aMarquer = o.premierNoeud->DonneIntroducteur();
    pronom = o.premierNoeud;
  } else if (premier->EstCategorie(5)) {
    cible = 1491;
    categorie = 140;
  } else if (premier->EstCategorie(6)) {
    cible = 1507;
    categorie = 138;
  } else {
    const std::uint16_t c = o.premierNoeud->DonneCategorie();
    if (c != 4 && c != 5 && c != 6) return false;
  }
  Mot* motPronom = MotDeTete(pronom);
  if (!motPronom || !motPronom->EstCategorie(145)) return false;
  const bool contracte = cible != 1510;
  if (contracte) {
    if (!(o.dernierMot && o.dernierMot->EstOrigine10Ou11())) Remplace(o, pronom, cible, categorie);
  } else if (!OrigineAdmise(o) || !Remplace(o, pronom, cible, categorie)) {
    return false;
  }
  if (o.noeudReferent) {
    pronom->ImposeNombre(o.noeudReferent->DonneNombreLex(), false);
    pronom->ImposeGenre(o.noeudReferent->DonneGenreLex(), false);
  }
  return contracte ? o.MarqueNoeuds(aMarquer, aMarquer) : true;
}

// A day of the month written with a leading zero: its value's digits.
bool CorrigeQuantieme(CorrectionCandidateFR& o) {
  if (!o.premierMot || !o.premierNoeud) return true;
  o.premierMot->MetsChaineCorrection(kdt::ChaineN(std::to_string(DonneValeurNumerale(o.premierNoeud))));
  return true;
}

// A number written in digits that disagrees with the number phrase it
// repeats (noeudReferent) takes that phrase's digits, on a copy of its reading.
bool RemplaceNombreIncoherent(CorrectionCandidateFR& o) {
  Mot* m = MotDeTete(o.premierNoeud);
  if (!o.noeudReferent || !o.donnee || !m) return false;
  const kdt::ChaineN& forme = m->DonneChaine();
  if (forme.EstVide() || !kdt::UniCaractere::EstChiffre(forme[0])) return false;
  if (Mot* r = MotDeTete(o.noeudReferent)) r->MetsTraitsLexicaux(kMasqueTrait52, true);
  kdt::ChaineN referent;
  const kdt::ChaineN& t = o.noeudReferent->DonneNombreEnChiffres(referent);
  const kdt::ChaineN f = m->DonnePartieEntiere();
  if (m->ATraitsLexicaux(kMasqueTrait24) || forme.Contient(kdt::ChaineN(",")) || forme.Contient(kdt::ChaineN(".")))
    return false;
  if (t.EstVide() || f.EstVide() || t == f) return false;
  Mot* copie = o.premierNoeud->CloneMotPourCorrection(static_cast<ContexteAnalyse*>(o.donnee));
  if (!copie) return false;
  copie->MetsValeurNombre(t, kdt::ChaineN(u""));
  o.premierMot = copie;
  return true;
}

// A number written in words (noeudReferent) becomes a number written in
// digits in premierNoeud's place, its triads separated as the settings ask
// (a four-digit number only under their four-digit setting).
bool RemplaceNombreEnLettresParChiffres(CorrectionCandidateFR& o) {
  kdt::ChaineN chiffres;
  if (o.noeudReferent) o.noeudReferent->DonneNombreEnChiffres(chiffres);
  if (!o.premierNoeud || !o.donnee || chiffres.EstVide()) return false;
  auto* contexte = static_cast<ContexteAnalyse*>(o.donnee);
  const ReglagesFR* r = o.DonneReglagesFR();
  const int triades = r ? r->Entier(reglages_fr::pos::kTypographieNombresTriades) : 0;
  const int espace = r ? r->Entier(reglages_fr::pos::kTypographieNombresEspace) : 5;
  const bool quatre = r && r->Booleen(reglages_fr::pos::kTypographieNombresTriades4Chiffres);
  char16_t separateur = u'\u2009';
  contexte->DonneSeparateurDeTriades(triades, espace, &separateur,
                           contexte->analyseur && contexte->analyseur->DemandeAuControleA(),
                           contexte->analyseur && contexte->analyseur->DemandeAuControleB());
  const bool groupe = chiffres.Longueur() > 4 || (chiffres.Longueur() == 4 && quatre);
  const kdt::ChaineN texte =
      FormateNombre(chiffres, chiffres, kdt::ChaineN(u""), separateur, 0, nullptr, true, separateur, groupe, false);
  SArbre* apres = NoeudSuivant(o.premierNoeud);
  if (!Remplace(o, o.premierNoeud, MotFixeZzchiffrecard, 69)) return false;
  Mot* m = o.premierMot;
  m->MetsForme(texte);
  m->MetsChaineCorrection(texte);
  m->MetsDrapeauMorpho4(false);
  m->MetsDrapeauAccord4(false);
  return o.MarqueNoeuds(apres, o.dernierNoeud);
}

}  // namespace actions
