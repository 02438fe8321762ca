// The messages of the general confusions (from the dictionary's confusion
// lists) and of the confusions of endings and letter groups: "Ne pas
// confondre" the form written and the form the analysis retained.
#include "constantes/types_erreur_enums.h"
#include "detections/correction_candidate_fr.h"
#include "detections/messages.h"
#include "detections/messages_communs.h"
#include "detections/messages_remplissage.h"
#include "mots/message_detection.h"
#include "mots/mot.h"
#include "kdt/chaine_malgray.h"
#include "verbule/guides.h"

namespace messages {

namespace {

// The traits that make the message speak of a non-standard, plural or
// feminine form, by the caller's nature.
bool EstFormeNonStandard(const Mot& mot, std::uint16_t nature) { return nature == 25 && mot.ATrait(80); }
bool ATraitPluriel(const Mot& mot, std::uint16_t nature) {
  if (nature == 50) return mot.ATrait(84) || mot.ATrait(91) || mot.ATrait(3163);
  return nature == 69 && mot.ATrait(96);
}
bool ATraitFeminin(const Mot& mot, std::uint16_t nature) {
  if (nature == 25) return mot.ATrait(75) || mot.ATrait(78);
  if (nature == 50) return mot.ATrait(82);
  return nature == 69 && mot.ATrait(95);
}

// "pluriel" or "féminin" when both words are so and the written one has the
// trait of the nature's row (the plural first); null otherwise.
const char* Qualificatif(const Mot& ecrit, const Mot& mot, std::uint16_t nature) {
  if (ecrit.ANombre() && mot.ANombre() && (ecrit.DonneNombre() & 2) && (mot.DonneNombre() & 2) &&
      ATraitPluriel(ecrit, nature))
    return "pluriel";
  if (ecrit.AGenre() && mot.AGenre() && (ecrit.DonneGenre() & 2) && (mot.DonneGenre() & 2) &&
      ATraitFeminin(ecrit, nature))
    return "féminin";
  return nullptr;
}

void AjouteRef(typContexte& contexte, Mot* mot, char16_t code) { contexte.AjouteRefMot(mot).AjouteCode(code); }

// ", du verbe ⟨link to the infinitive⟩ (description)" after a verb or a participle.
void AjouteVerbe(typContexte& contexte, Mot& ecrit, const kdt::ChaineN& description) {
  kdt::ChaineN infinitif, lien;
  ecrit.DonneInfinitif(infinitif);
  contexte.AjouteChaine(ecrit.DonneLienMot(lien, infinitif, false));
  if (!description.EstVide()) contexte.AjouteTexte(" (").AjouteChaine(description).AjouteTexte(")");
}

// "⟨mot⟩, pluriel de ⟨mot⟩ (description)" or "⟨mot⟩, pluriel ⟨du nom mot⟩".
void AjouteQualifie(typContexte& contexte, Mot* mot, const char* qualificatif, const kdt::ChaineN& description) {
  AjouteRef(contexte, mot, 0x2001);
  contexte.AjouteTexte(", ").AjouteTexte(qualificatif);
  if (!description.EstVide()) {
    contexte.AjouteTexte(" de ");
    AjouteRef(contexte, mot, 0x3002);
    contexte.AjouteTexte(" (").AjouteChaine(description).AjouteTexte(")");
  } else {
    contexte.AjouteTexte(" ");
    AjouteRef(contexte, mot, 0x7802);
  }
}

// "Ne pas confondre ⟨first word as written⟩ et ⟨proposed form⟩." of the form confusions.
ResultatMessage* ConfusionDeForme(ResultatMessage* out, CorrectionCandidateFR& occurrence, std::uint16_t typeErreur,
                                  ePrismeFR prisme, std::int32_t article) {
  typContexte contexte;
  AjouteGabarit(contexte, occurrence, "Ne pas confondre {ecrit} et {forme}.");
  return RemplisResultatMessage(out, 25, 2, typeErreur, contexte, article, IdPrisme{prisme}, IdReglage(),
                                kSansSuggestion);
}

}  // namespace

void RemplisMessageConfusion(ResultatMessage* out, CorrectionCandidateFR& occurrence, std::uint16_t nature,
                             std::uint16_t typeErreur, std::uint16_t typeErreurTransfert, std::uint16_t article,
                             IdPrisme prisme) {
  Mot* p = occurrence.premierMot;
  Mot* ecrit = p ? p->DonneMotTransfert() : nullptr;
  if (ecrit)
    typeErreur = typeErreurTransfert;
  else if (p)
    ecrit = p->DonneLectureSource();
  const bool suggere = !occurrence.texteCorrection.EstVide();
  if (suggere && !ecrit) ecrit = p;
  if (!ecrit || !p) {
    MessageVide(out);
    return;
  }
  kdt::ChaineN descriptionEcrit, descriptionP;
  ecrit->DonneDescriptionCourte(descriptionEcrit, true, false);
  if (!suggere) p->DonneDescriptionCourte(descriptionP, false, false);

  typContexte contexte;
  contexte.AjouteTexte("Ne pas confondre ");
  bool secondMembre = true;
  if (!suggere && EstFormeNonStandard(*ecrit, nature)) {
    contexte.AjouteTexte("la forme non standard ");
    AjouteRef(contexte, ecrit, 0x3002);
    contexte.AjouteTexte(" et sa forme standard synonyme ");
    AjouteRef(contexte, p, 0x3002);
    secondMembre = false;
  } else if (ecrit->EstCategorie(151) && (ecrit->DonneModes() & 0xFF) != 16) {
    AjouteRef(contexte, ecrit, 0x2001);
    contexte.AjouteTexte(", du verbe ");
    AjouteVerbe(contexte, *ecrit, descriptionEcrit);
    contexte.AjouteTexte(", et ");
  } else if (const char* qualificatif = suggere ? nullptr : Qualificatif(*ecrit, *p, nature)) {
    AjouteQualifie(contexte, ecrit, qualificatif, descriptionEcrit);
    contexte.AjouteTexte(", et ");
    AjouteQualifie(contexte, p, qualificatif, descriptionP);
    secondMembre = false;
  } else if (ecrit->EstCategorie(208) || ecrit->EstCategorie(205)) {
    AjouteRef(contexte, ecrit, 0x2003);
    contexte.AjouteTexte(", participe passé du verbe ");
    AjouteVerbe(contexte, *ecrit, descriptionEcrit);
    contexte.AjouteTexte(", et ");
  } else if (!descriptionEcrit.EstVide()) {
    AjouteRef(contexte, ecrit, 0x3001);
    contexte.AjouteTexte(" (").AjouteChaine(descriptionEcrit).AjouteTexte(") et ");
  } else {
    AjouteRef(contexte, ecrit, 0x3801);
    contexte.AjouteTexte(" et ");
  }
  if (secondMembre) {
    if (suggere) {
      contexte.AjouteTexte("\vG").AjouteChaine(occurrence.texteCorrection).AjouteTexte("\vg");
    } else if (!descriptionP.EstVide()) {
      AjouteRef(contexte, p, 0x3001);
      contexte.AjouteTexte(" (").AjouteChaine(descriptionP).AjouteTexte(")");
    } else {
      AjouteRef(contexte, p, 0x3801);
    }
  }
  contexte.AjouteTexte(".");
  RemplisResultatMessage(out, nature, 2, typeErreur, contexte, article, prisme, IdReglage(), kSansSuggestion);
}

ResultatMessage* MessageConf_General(ResultatMessage* out, CorrectionCandidateFR& o) {
  RemplisMessageConfusion(out, o, 25, EB_ConfusionFautive, EB_CorrSemConf, 131,
                          IdPrisme{ePrismeFR::ErreursLexiqueConfusions});
  return out;
}

ResultatMessage* MessageConf_HomoGeneral(ResultatMessage* out, CorrectionCandidateFR& o) {
  RemplisMessageConfusion(out, o, 50, EB_HomoFautif, EB_CorrSemHomo, 536,
                          IdPrisme{ePrismeFR::ErreursOrthographeHomophones});
  return out;
}

ResultatMessage* MessageConf_ParoGeneral(ResultatMessage* out, CorrectionCandidateFR& o) {
  RemplisMessageConfusion(out, o, 69, EB_ParoFautif, EB_CorrSemParo, 152, IdPrisme{ePrismeFR::ErreursLexiqueParonymes});
  return out;
}

ResultatMessage* MessageConjug_ConfGeneral(ResultatMessage* out, CorrectionCandidateFR& o) {
  return ConfusionDeForme(out, o, EB_HomoFautif, ePrismeFR::ErreursOrthographeConjugaison,
                          ArborescenceGuide::LienDicoConj());
}

// Also the message of Conf_ProtoEE_ER, Conf_ProtoER_E, Conf_ProtoE_EE,
// Conf_ProtoInfYER_VE_V, Conf_ProtoKE_K, Conf_ProtoKKE_K, Conf_ProtoPPV_VE,
// Conf_ProtoVC_VQUE and Conf_ProtoVQUE_VC (one type).
ResultatMessage* MessageConf_ProtoER_EE(ResultatMessage* out, CorrectionCandidateFR& o) {
  return ConfusionDeForme(out, o, EB_MotMalEcrit, ePrismeFR::ErreursOrthographeGraphie,
                          ArborescenceGuide::LienDicoDef());
}

// Also the message of Conf_ProtoK_KE and Conf_ProtoK_KKE (one type).
ResultatMessage* MessageConf_ProtoInfYER_V_VE(ResultatMessage* out, CorrectionCandidateFR& o) {
  return ConfusionDeForme(out, o, EB_ConjugFautive, ePrismeFR::ErreursOrthographeConjugaison,
                          ArborescenceGuide::LienDicoConj());
}

// Also the message of Conf_ProtoPartPres_Ant_Ent (one type).
ResultatMessage* MessageConf_ProtoPartPres_Ent_Ant(ResultatMessage* out, CorrectionCandidateFR& o) {
  return ConfusionDeForme(out, o, EB_ConfusionAntEtEnt, ePrismeFR::ErreursOrthographeHomophones, 155);
}

// Also the message of Conf_ProtoPartPres_Qu_C (one type).
ResultatMessage* MessageConf_ProtoPartPres_C_Qu(ResultatMessage* out, CorrectionCandidateFR& o) {
  return ConfusionDeForme(out, o, EB_ConfusionCEtQu, ePrismeFR::ErreursOrthographeHomophones, 155);
}

ResultatMessage* MessageConf_ProtoPartPres_Eant_Ent(ResultatMessage* out, CorrectionCandidateFR& o) {
  return ConfusionDeForme(out, o, EB_ConfusionEantEtEnt, ePrismeFR::ErreursOrthographeHomophones, 155);
}

// Also the message of Conf_ProtoPartPres_Gu_G (one type).
ResultatMessage* MessageConf_ProtoPartPres_G_Gu(ResultatMessage* out, CorrectionCandidateFR& o) {
  return ConfusionDeForme(out, o, EB_ConfusionGEtGu, ePrismeFR::ErreursOrthographeHomophones, 155);
}

// «et» written where a form of «être» is meant: the reading of «être» cites
// its form, a word written «est» or «es» is cited as typed, any other word
// is not named.
ResultatMessage* MessageConf_Conj_Et_V_Etre(ResultatMessage* out, CorrectionCandidateFR& o) {
  Mot* p = o.premierMot;
  typContexte c;
  c.AjouteTexte("Ne pas confondre \vGet\vg (conjonction) et ");
  if (p && p->EstMotFixe(MotFixeEtreV)) {
    c.AjouteRefMot(p).AjouteCode(0x2001).AjouteTexte(" (du verbe «être»).");
  } else if (p && (kdt::Egal(p->DonneChaineTexte(), kdt::ChaineN("est"), kdt::kMalgrayCasse) ||
                   kdt::Egal(p->DonneChaineTexte(), kdt::ChaineN("es"), kdt::kMalgrayCasse))) {
    c.AjouteRefMot(p).AjouteCode(0x2003).AjouteTexte(" (du verbe «être»).");
  } else {
    c.AjouteTexte("une forme du verbe «être».");
  }
  return RemplisResultatMessage(out, 25, 2, EB_ConfusionGraphique, c, ArborescenceGuide::LienDicoDef(),
                                IdPrisme{ePrismeFR::ErreursOrthographeGraphie}, IdReglage(), kSansSuggestion);
}

}  // namespace messages
