/*
 * Turns an occurrence and a template or table row into a filled message result. Template text is
 * scanned from left to right: literal runs are copied, and marked pieces are replaced by text or
 * by references to the occurrence's words and nodes. The outcome tells the caller whether every
 * referenced object was found, and the row filler uses it to give the empty result. Callers that
 * have already built their text skip the scan and go straight to the result.
 */
#include "detections/messages_remplissage.h"

#include <charconv>
#include <string_view>

#include "analyse/sarbre.h"
#include "detections/correction_candidate_fr.h"
#include "detections/messages_communs.h"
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

// The text in `c` is taken as it is, so checking that the cited objects exist is up to the caller.
ResultatMessage* RemplisLigne(ResultatMessage* out, typContexte& c, const LigneMessage& ligne, std::uint32_t niveau) {
  return RemplisResultatMessage(out, ligne.nature, niveau, ligne.typeErreur, c, ligne.article, IdPrisme{ligne.prisme},
                                IdReglage(), kSansSuggestion);
}

ResultatMessage* RemplisLigne(ResultatMessage* out, CorrectionCandidateFR& occurrence, const LigneMessage& ligne,
                              std::uint32_t niveau) {
  typContexte c;
  // Any failure discards the text already written to `c`, whether an object is missing or a
  // reference is malformed.
  if (!AjouteGabarit(c, occurrence, ligne.modele)) return MessageVide(out);
  return RemplisLigne(out, c, ligne, niveau);
}

int EntierReglage(const CorrectionCandidateFR& occurrence, reglages_fr::PositionReglage p) {
  const ReglagesFR* r = occurrence.DonneReglagesFR();
  // A caller cannot tell absent settings from a setting whose value is 0.
  return r ? r->Entier(p) : 0;
}

kdt::ChaineN DonneFormeProposee(const CorrectionCandidateFR& occurrence) {
  const Mot* mot = occurrence.premierMot;
  // A correction text is not enough: if the word's two strings differ, it is ignored and the word
  // itself is rendered.
  if (!occurrence.texteCorrection.EstVide() && mot && mot->DonneChaine() == mot->DonneChaineTexte()) {
    kdt::ChaineN texte(u"\vG");
    texte.AjouteFin(occurrence.texteCorrection).AjouteFin(u"\vg");
    return texte;
  }
  typContexteDirect rendu;
  // The word must be put on hold before it is rendered; the code is render code 1 with the word
  // bit 0x2000.
  rendu.MetsMotEnAttente(mot).RendsMotEnAttente(0x2001);
  return rendu.texte;
}

namespace {

// The object named in a reference «⟨nom:code⟩» of a template, and whether it
// is a word (else a node, cited through its carrier).
struct ObjetCite {
  // The type is erased here, so `mot` must be read before casting back: true means Mot*, false
  // means SArbre*.
  void* objet;
  bool mot;
  // Separates an unknown name, which stops the template, from a known object that is merely null.
  bool connu;
};

// A detection of the lexical stage has its words but no nodes: a node it
// lacks is cited through the word in its place.
ObjetCite DonneObjetCite(const CorrectionCandidateFR& o, std::string_view nom) {
  auto noeud = [](SArbre* n, Mot* m) {
    // A node reference can thus become a word reference: with no first node but a first word,
    // «premierNoeud:1» is rendered with code 0x2001.
    if (!n && m) return ObjetCite{m, true, true};
    return ObjetCite{n ? n->DonneNoeudPorteur() : nullptr, false, true};
  };
  if (nom == "premierMot") return {o.premierMot, true, true};
  if (nom == "dernierMot") return {o.dernierMot, true, true};
  if (nom == "motLie") return {o.motReferent, true, true};
  if (nom == "motAntecedent") return {o.motAntecedent, true, true};
  if (nom == "premierNoeud") return noeud(o.premierNoeud, o.premierMot);
  if (nom == "dernierNoeud") return noeud(o.dernierNoeud, o.dernierMot);
  if (nom == "noeudLie") return noeud(o.noeudReferent, o.motReferent);
  if (nom == "noeudAntecedent") return noeud(o.noeudAntecedent, o.motAntecedent);
  return {nullptr, false, false};
}

}  // namespace

bool AjouteGabarit(typContexte& contexte, const CorrectionCandidateFR& occurrence, const char* gabarit) {
  static constexpr std::string_view kOuvreRef = "\u27E8", kFermeRef = "\u27E9";
  std::string_view reste(gabarit ? gabarit : "");
  Mot* mot = occurrence.premierMot;
  bool manque = false;
  while (!reste.empty()) {
    const std::size_t accolade = reste.find('{');
    const std::size_t chevron = reste.find(kOuvreRef);
    // npos is the largest value, so a mark that is absent never wins; with neither present, `ref`
    // is false and `ouvrante` is npos.
    const bool ref = chevron < accolade;
    const std::size_t ouvrante = ref ? chevron : accolade;
    // npos is passed on unchanged, since adding to it would wrap round to the start of the text.
    // The brackets take three bytes each in UTF-8: in "La tournure ⟨premierNoeud:1⟩" the opening
    // is at 12, the key starts at 15, the closing is at 29 and the scan resumes at 32.
    const std::size_t debutCle =
        ouvrante == std::string_view::npos ? ouvrante : ouvrante + (ref ? kOuvreRef.size() : 1);
    const std::size_t fermante =
        ouvrante == std::string_view::npos ? ouvrante : reste.find(ref ? kFermeRef : std::string_view("}"), debutCle);
    // Covers both the end of the marks and an opening without its closing, which is then copied as
    // plain text.
    if (fermante == std::string_view::npos) {
      contexte.AjouteChaine(kdt::ChaineN(reste));
      return !manque;
    }
    if (ouvrante > 0) contexte.AjouteChaine(kdt::ChaineN(reste.substr(0, ouvrante)));
    const std::string_view cle = reste.substr(debutCle, fermante - debutCle);
    if (ref) {
      // «⟨noeudLie:7⟩»: the object, then its render code in hexadecimal.
      const std::size_t deuxPoints = cle.find(':');
      const ObjetCite objet = DonneObjetCite(occurrence, cle.substr(0, deuxPoints));
      if (!objet.connu || deuxPoints == std::string_view::npos) return false;
      manque = manque || !objet.objet;
      const std::string_view hexa = cle.substr(deuxPoints + 1);
      unsigned code = 0;
      const auto [fin, erreur] = std::from_chars(hexa.data(), hexa.data() + hexa.size(), code, 16);
      // The whole code must be read: "7x" or an empty code is refused.
      if (erreur != std::errc() || fin != hexa.data() + hexa.size()) return false;
      if (objet.mot)
        contexte.AjouteRefMot(static_cast<Mot*>(objet.objet)).AjouteCode(static_cast<char16_t>(code | 0x2000));
      else
        contexte.AjouteRefMot(static_cast<SArbre*>(objet.objet)).AjouteCode(static_cast<char16_t>(code));
    } else if (cle == "infinitif") {
      kdt::ChaineN infinitif;
      if (mot) mot->DonneInfinitif(infinitif);
      contexte.AjouteChaine(infinitif);
    } else if (cle == "forme") {
      contexte.AjouteChaine(DonneFormeProposee(occurrence));
    } else if (cle == "ecrit") {
      // A null first word does not set `manque`: only the bracketed references affect the return
      // value.
      contexte.AjouteRefMot(mot).AjouteCode(0x2003);
    } else if (cle == "lemme") {
      contexte.AjouteRefMot(mot).AjouteCode(0x2002);
    }
    // A brace name matching none of the cases is skipped here, adding no text and no failure.
    reste.remove_prefix(fermante + (ref ? kFermeRef.size() : 1));
  }
  return !manque;
}

}  // namespace messages
