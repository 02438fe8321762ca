/*
 * Turns a usage code into an alert attached to a word reading. DonneSorte maps the code to a
 * closing sentence, a classification and a default setting; ConstruitMessageAlerteUsage completes
 * the text, lowers calques and anglicisms to level 1 when the reading's settings call for it, and
 * hands the result to the reading. EcritDebutAlerteUsage supplies the opening when the caller
 * brings no text. No state is kept between calls.
 */
#include "mots/alerte_usage.h"

#include "constantes/articles_guides.h"
#include "constantes/prismes_fr.h"
#include "constantes/types_erreur_enums.h"
#include "mots/message_detection.h"
#include "mots/mot.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"

namespace {

namespace pos = reglages_fr::pos;
using namespace guides;

constexpr IdReglage Id(reglages_fr::PositionReglage p) { return IdReglage(2, p.panneau, p.index); }

// What a usage code's alert is: its closing sentence and classification.
struct SorteAlerteUsage {
  const char* phrase;
  std::uint16_t nature;
  std::uint16_t typeErreur;
  std::int32_t article;
  ePrismeFR prisme;  // as an error (level 2); calques and anglicisms may be alerts
  IdReglage reglage;
};

// The classification of each family is ours (the prisms and guide articles
// of the family, errors where the trait's word takes the reading's place).
bool DonneSorte(std::int32_t code, SorteAlerteUsage& s) {
  switch (code) {
    case 111:
    case 3172:
      // Both codes share everything but the guide article: 3172 cites G_SymboleMonetaire, 111
      // cites G_ErreurLex.
      s = {" constitue une impropriété.", 51, EB_ImpropreLex, code == 3172 ? G_SymboleMonetaire : G_ErreurLex,
           ePrismeFR::ErreursLexiqueImproprietes, Id(pos::kConfusionsAlerterSemantiquesMoyen)};
      return true;
    case 107:
    case 108:
      s = {" constitue un calque de l’anglais.", 19, EB_Calque, G_Anglic, ePrismeFR::ErreursLexiqueAnglicismes,
           Id(pos::kExpressionsAnglaisesAlerterCalques)};
      return true;
    case 112:
      s = {" constitue un pléonasme.", 19, EB_Pleonasme, G_Pleonasme, ePrismeFR::ErreursLexiquePleonasmes,
           Id(pos::kConfusionsPleonasmesMoyen)};
      return true;
    case 105:
    case 106:
    case 3166:
    case 3167:
    case 3168:
    case 4289:
      s = {" constitue un anglicisme.", 6, EB_Anglic, G_Anglic, ePrismeFR::ErreursLexiqueAnglicismes,
           Id(pos::kExpressionsAnglaisesAlerterAnglicismes)};
      return true;
    default:
      // The output is left unset here, so a caller must test the result before reading it.
      return false;
  }
}

}  // namespace

bool EcritDebutAlerteUsage(typContexte& message, Mot* mot) {
  const bool expression = mot->FormeEstLocution();
  message.AjouteTexte(expression ? "L’expression " : "Le mot ");
  message.AjouteRefMot(mot).AjouteCode(0x2002);
  return expression;
}

bool EstCalqueEnAlerte(const ReglagesFR& r) {
  return r.Booleen(pos::kExpressionsAnglaisesAlerterCalques) && !r.Booleen(pos::kExpressionsAnglaisesRemplacerCalques);
}

void ConstruitMessageAlerteUsage(ContexteAnalyse*, Mot* porteur, std::int32_t code, Maman* relation,
                                 typContexte* message, bool complete, IdReglage reglage,
                                 const TypeSuggestion& suggestion) {
  if (!porteur) return;
  SorteAlerteUsage s;
  typContexte propre;
  // The register and offensive codes have no sentence of this builder.
  if (!DonneSorte(code, s)) return;
  // Without a caller's text the opening is written into the local context, and completion is
  // forced because the opening alone is no sentence.
  if (!message) {
    EcritDebutAlerteUsage(propre, porteur);
    message = &propre;
    complete = true;
  }
  if (complete && s.phrase) message->AjouteTexte(s.phrase);
  std::uint32_t niveau = 2;
  IdPrisme prisme{s.prisme};
  const ReglagesFR* reglages = porteur->DonneReglagesFR();
  const bool calque = code == 107 || code == 108;
  const bool anglicisme = !calque && s.typeErreur == EB_Anglic;
  // Level 1 needs the reading's settings; without them the finding stays at level 2. A calque
  // needs its alert setting on and its replacement setting off, while an anglicism needs only its
  // replacement setting off: code 105 with replacement off gives level 1 and the
  // AlertesLexiqueAnglicismes prism.
  if (reglages && ((calque && EstCalqueEnAlerte(*reglages)) ||
                   (anglicisme && !reglages->Booleen(pos::kExpressionsAnglaisesRemplacerAnglicismes)))) {
    niveau = 1;
    prisme = IdPrisme{ePrismeFR::AlertesLexiqueAnglicismes};
  }
  if (reglage.Module() != 0) s.reglage = reglage;
  alignas(ResultatMessage) unsigned char place[sizeof(ResultatMessage)];
  ResultatMessage* r = RemplisResultatMessage(reinterpret_cast<ResultatMessage*>(place), s.nature, niveau,
                                              s.typeErreur, *message, s.article, prisme, s.reglage, suggestion);
  porteur->AjouteMessage(relation ? 1 : 0, std::move(*r));
  // The storage is a plain byte array, so nothing else runs this destructor; even moved from, the
  // object still needs it.
  r->~ResultatMessage();
}
