#include "detections/messages_remplissage.h"

#include <string_view>

#include "detections/correction_candidate_fr.h"
#include "mots/message_detection.h"
#include "mots/mot.h"
#include "reglages/reglages_fr.h"

namespace messages {

ResultatMessage* RemplisSansSuggestion(ResultatMessage* out, typContexte& c, std::uint16_t nature,
                                       std::uint16_t typeErreur, std::int32_t article, IdReglage reglage,
                                       ePrismeFR prisme, std::uint32_t niveau) {
  return RemplisResultatMessage(out, nature, niveau, typeErreur, c, article, IdPrisme{prisme}, reglage,
                                kSansSuggestion);
}

int EntierReglage(const CorrectionCandidateFR& occurrence, reglages_fr::PositionReglage p) {
  const ReglagesFR* r = occurrence.DonneReglagesFR();
  return r ? r->Entier(p) : 0;
}

kdt::ChaineN DonneFormeProposee(const CorrectionCandidateFR& occurrence) {
  const Mot* mot = occurrence.premierMot;
  if (!occurrence.texteCorrection.EstVide() && mot && mot->DonneChaine() == mot->DonneChaineTexte()) {
    kdt::ChaineN texte(u"\vG");
    texte.AjouteFin(occurrence.texteCorrection).AjouteFin(u"\vg");
    return texte;
  }
  typContexteDirect rendu;
  rendu.MetsMotEnAttente(mot).RendsMotEnAttente(0x2001);
  return rendu.texte;
}

void AjouteGabarit(typContexte& contexte, const CorrectionCandidateFR& occurrence, const char* gabarit) {
  std::string_view reste(gabarit ? gabarit : "");
  Mot* mot = occurrence.premierMot;
  while (!reste.empty()) {
    const std::size_t ouvrante = reste.find('{');
    const std::size_t fermante = ouvrante == std::string_view::npos ? ouvrante : reste.find('}', ouvrante);
    if (fermante == std::string_view::npos) {
      contexte.AjouteChaine(kdt::ChaineN(reste));
      return;
    }
    if (ouvrante > 0) contexte.AjouteChaine(kdt::ChaineN(reste.substr(0, ouvrante)));
    const std::string_view cle = reste.substr(ouvrante + 1, fermante - ouvrante - 1);
    if (cle == "infinitif") {
      kdt::ChaineN infinitif;
      if (mot) mot->DonneInfinitif(infinitif);
      contexte.AjouteChaine(infinitif);
    } else if (cle == "forme") {
      contexte.AjouteChaine(DonneFormeProposee(occurrence));
    } else if (cle == "ecrit") {
      contexte.AjouteRefMot(mot).AjouteCode(0x2003);
    } else if (cle == "lemme") {
      contexte.AjouteRefMot(mot).AjouteCode(0x2002);
    }
    reste.remove_prefix(fermante + 1);
  }
}

}  // namespace messages
