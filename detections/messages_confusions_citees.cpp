// The confusion messages that cite the words of the occurrence: a sequence
// written in one word where two are meant (or the reverse), cited as written
// and by its form; «le» where the contraction «au» is needed; and the
// corrections of the neural corrector among «ces», «ses», «c’est», «s’est»
// and the homophones of «et», which read the other readings of the word's
// position to choose their text and values.
//
// A message that cites a missing word is empty.
#include <cstdint>

#include "constantes/types_erreur_enums.h"
#include "detections/correction_candidate_fr.h"
#include "detections/messages.h"
#include "detections/messages_communs.h"
#include "detections/messages_remplissage.h"
#include "mots/mot.h"
#include "mots/predicats_participes_formes_verbales.h"
#include "mots/predicats_pronoms_mots.h"
#include "mots/predicats_propositions_neuronales.h"
#include "mots/predicats_verbes_particuliers.h"

namespace {

kdt::ChaineN EnMinuscules(const kdt::ChaineN& t) {
  kdt::ChaineN copie(t);
  copie.Minusculise();
  return copie;
}

// "Ne pas confondre \vG‹ecrit›\vg (‹premier›) et ‹entre›\vG‹forme›\vg (‹second›).", cut at 169.
ResultatMessage* RemplisNePasConfondreDecoupage(ResultatMessage* out, const kdt::ChaineN& ecrit, const char* premier,
                                                const char* entre, const kdt::ChaineN& forme, const char* second,
                                                std::uint16_t typeErreur) {
  typContexte c;
  c.AjouteTexte("Ne pas confondre \vG").AjouteChaine(ecrit).AjouteTexte("\vg (").AjouteTexte(premier);
  c.AjouteTexte(") et ").AjouteTexte(entre).AjouteTexte("\vG").AjouteChaine(forme).AjouteTexte("\vg (");
  c.AjouteTexte(second).AjouteTexte(").");
  return messages::RemplisLigne(out, c, {"", typeErreur, 25, 169, ePrismeFR::ErreursOrthographeDecoupage});
}

// "Le contexte semble indiquer qu’il fallait plutôt écrire ‹first word›‹liaison›‹last word›.",
// the last word only when it is another word than the first.
ResultatMessage* RemplisIlFallaitEcrire(ResultatMessage* out, CorrectionCandidateFR& o, const char* liaison,
                                        std::uint16_t typeErreur) {
  if (!o.premierMot || !o.dernierMot) return MessageVide(out);
  typContexte c;
  c.AjouteTexte("Le contexte semble indiquer qu’il fallait plutôt écrire ");
  c.AjouteRefMot(o.premierMot).AjouteCode(0x2001);
  c.AjouteTexte(liaison);
  if (o.dernierMot != o.premierMot) c.AjouteRefMot(o.dernierMot).AjouteCode(0x2001);
  c.AjouteTexte(".");
  return messages::RemplisLigne(out, c, {"", typeErreur, 25, 169, ePrismeFR::ErreursOrthographeDecoupage});
}

// The text in lower case with every apostrophe straight (U+0027).
kdt::ChaineN EnMinusculesApostropheDroite(const kdt::ChaineN& t) {
  kdt::ChaineN copie(t);
  copie.NormaliseApostrophe().Remplace(kdt::ChaineN(u"\u2019"), kdt::ChaineN(u"'"));
  copie.Minusculise();
  return copie;
}

// Another reading at the first word's position that passes `p` (inactive ones included).
Mot* AutreLecture(const Mot* m, bool (*p)(Mot*)) { return m->TrouveMotSelon(p, true, true); }

// "(du verbe «‹infinitive›»)", "(conjonction)" or "(nom)".
void AjouteDescriptionHomophoneDeEt(typContexte& c, const Mot& x) {
  if (x.EstCategorie151Ou204A208())
    c.AjouteTexte("(du verbe «").AjouteChaine(x.DonneFormeCanonique()).AjouteTexte("»)");
  else
    c.AjouteTexte(x.EstMotFixe(MotFixeEt) ? "(conjonction)" : "(nom)");
}

}  // namespace

namespace messages {

// «ces», «ses», «c’est», «s’est»: a determiner where the pronoun and «est» are meant (the
// corrected sequence), the pronoun and «est» where a determiner is meant (the written
// sequence), or one determiner for the other.
ResultatMessage* MessageConf_CorrNeuronaleCes(ResultatMessage* out, CorrectionCandidateFR& o) {
  Mot* p = o.premierMot;
  if (!p) return MessageVide(out);
  const kdt::ChaineN a = EnMinusculesApostropheDroite(p->DonneChaine());
  kdt::ChaineN ecrit = p->DonneChaineTexte();
  std::uint16_t typeErreur = EB_HomoFautif;
  bool sequence1 = false, sequence2 = false, grammatical = true;
  if (EstMotCeDetOuSonDetEtNombreEgal2(p)) {
    if (Mot* pronom = AutreLecture(p, &EstMotCePronDem1393OuSe)) {
      typeErreur = EB_SEcritEnUnSeulMot;
      sequence2 = true;
      ecrit = kdt::ChaineN(EstPronomCe(pronom) ? u"c'est" : u"s'est");
    }
  }
  Mot* etre = o.dernierMot && o.dernierMot->EstMotFixe(MotFixeEtreV) ? o.dernierMot : nullptr;
  ePrismeFR prisme = ePrismeFR::ErreursOrthographeDecoupage;
  std::int32_t article = 687;
  if (etre) {
    typeErreur = EB_SEcritEnDeuxMots;
    sequence1 = true;
    if (Mot* determinant = AutreLecture(p, &EstMotCeDetOuSonDetEtNombreEgal2)) ecrit = determinant->DonneChaineTexte();
  } else if (!sequence2) {
    prisme = ePrismeFR::ErreursOrthographeHomophones;
    article = a == kdt::ChaineN(u"ces") || a == kdt::ChaineN(u"ses") ? 528 : 157;
    grammatical = false;
    if (Mot* autre = AutreLecture(p, &EstMotCeSeOuCesSes)) ecrit = autre->DonneChaineTexte();
  }
  const kdt::ChaineN c = EnMinusculesApostropheDroite(ecrit);
  typContexte t;
  t.AjouteTexte(sequence1 ? "Ne pas confondre la séquence \vG" : "Ne pas confondre \vG").AjouteChaine(a).AjouteTexte("\vg");
  if (sequence1) t.AjouteTexte("\vG").AjouteChaine(EnMinuscules(etre->DonneChaineTexte())).AjouteTexte("\vg");
  t.AjouteTexte(" ").AjouteChaine(DonneGloseSesCes(p->DonneChaine(), grammatical, sequence1));
  t.AjouteTexte(sequence2 ? " et la séquence \vG" : " et \vG").AjouteChaine(c).AjouteTexte("\vg ");
  t.AjouteChaine(DonneGloseSesCes(c, grammatical, sequence2)).AjouteTexte(".");
  return RemplisLigne(out, t, {"", typeErreur, 49, article, prisme});
}

// A word corrected into a homophone of «et», «est», «ai»: «et»/«ai» and «ais»/«est» are
// homophone pairs; any other correction is a confusion of forms.
ResultatMessage* MessageConf_CorrNeuronaleEst(ResultatMessage* out, CorrectionCandidateFR& o) {
  Mot* p = o.premierMot;
  if (!p) return MessageVide(out);
  Mot* autre = AutreLecture(p, &EstCategorieExacte157OuMotAisOuFormeAvoirEtreAller);
  const bool paire =
      autre && ((autre->EstMotFixe(MotFixeEt) && p->EstMotAvoirEtModesEgal1EtTempsEgal1EtPersonnesEgal1EtNombreEgal1()) ||
                (autre->EstMotAvoirEtModesEgal1EtTempsEgal1EtPersonnesEgal1EtNombreEgal1() && p->EstMotFixe(MotFixeEt)) ||
                (autre->EstMotFixe(MotFixeAis) &&
                 (EstMotAvoirEtModesEgal2EtTempsEgal1(p) || p->EstMotFixe(MotFixeEtreV))));
  typContexte c;
  c.AjouteTexte("Ne pas confondre \vG").AjouteChaine(EnMinuscules(p->DonneChaineTexte())).AjouteTexte("\vg");
  if (autre) {
    c.AjouteTexte(" ");
    AjouteDescriptionHomophoneDeEt(c, *autre);
  }
  c.AjouteTexte(" et \vG").AjouteChaine(EnMinuscules(p->DonneChaine())).AjouteTexte("\vg ");
  AjouteDescriptionHomophoneDeEt(c, *p);
  c.AjouteTexte(".");
  if (paire) return RemplisLigne(out, c, {"", EB_HomoFautif, 49, 536, ePrismeFR::ErreursOrthographeHomophones});
  return RemplisLigne(out, c, {"", EB_ConfusionGraphique, 25, 131, ePrismeFR::ErreursLexiqueConfusions});
}

// «quel» written where «qu’» and a pronoun are meant; none when the two words are one entry.
ResultatMessage* MessageConf_AdjInter_Quel_Conj_Que_PronRel_Que(ResultatMessage* out, CorrectionCandidateFR& o) {
  if (!o.premierMot || !o.dernierMot || o.premierMot->DonneNoMot() == o.dernierMot->DonneNoMot())
    return MessageVide(out);
  return RemplisNePasConfondreDecoupage(out, EnMinuscules(o.premierMot->DonneChaineTexte()), "en un seul mot",
                                        "\vGqu’\vg", EnMinuscules(o.dernierMot->DonneChaine()), "en deux mots",
                                        EB_SEcritEnDeuxMots);
}

// Conf_Conj_Que_AdjExclam_Quel, Conf_QuElle_Quelle: the first word as written and by its form.
ResultatMessage* MessageConf_Conj_Que_AdjExclam_Quel(ResultatMessage* out, CorrectionCandidateFR& o) {
  if (!o.premierMot) return MessageVide(out);
  return RemplisNePasConfondreDecoupage(out, EnMinuscules(o.premierMot->DonneChaineTexte()), "en deux mots", "",
                                        EnMinuscules(o.premierMot->DonneChaine()), "en un seul mot",
                                        EB_SEcritEnUnSeulMot);
}

ResultatMessage* MessageConf_Adj_TelQuel_Adj_Tel(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisIlFallaitEcrire(out, o, " \vGqu’\vg", EB_ConfusionGraphique);
}

ResultatMessage* MessageConf_V_Etre_Adv_EstCeQue_Pron_IL(ResultatMessage* out, CorrectionCandidateFR& o) {
  return RemplisIlFallaitEcrire(out, o, "", EB_SEcritEnDeuxMots);
}

// A contracted article (morphological flag 0) has the contraction message.
ResultatMessage* MessageConf_Det_Le_Prep_Au(ResultatMessage* out, CorrectionCandidateFR& o) {
  if (o.premierMot && o.premierMot->EstDrapeauMorpho0()) return MessageAccordContractionMotManquant(out, o);
  return RemplisLigne(out, o, {"Il manque la préposition \vGà\vg.", EB_ARequis, 15, 0,
                               ePrismeFR::ErreursSyntaxePreposition});
}

}  // namespace messages
