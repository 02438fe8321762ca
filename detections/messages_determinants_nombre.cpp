// The number of a determiner fixed by what it determines: the article of a
// city name (singular or plural by the name), and a noun that implies the
// plural («grand» meaning «beaucoup de», «tout», «beaucoup d’animal»).
#include "analyse/sarbre.h"
#include "constantes/articles_guides.h"
#include "constantes/prismes_fr.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/types_erreur_enums.h"
#include "detections/correction_candidate_fr.h"
#include "detections/messages.h"
#include "detections/messages_accords.h"
#include "detections/messages_communs.h"
#include "mots/message_detection.h"
#include "mots/mot.h"

namespace messages {

using namespace guides;

// The error form names the noun; the alert asks to check the singular.
ResultatMessage* ConstruitMessageImpliquePluriel(ResultatMessage* out, CorrectionCandidateFR& o, bool alerte) {
  SArbre* lie = o.noeudReferent;
  const kdt::ChaineN ecrit = o.texteReferent;
  if (!lie && ecrit.EstVide()) return MessageVide(out);
  ePrismeFR erreur = ePrismeFR::ErreursGrammaireNom, avertissement = ePrismeFR::AlertesGrammaireNom;
  std::int32_t article = G_AccDetNom;
  const Mot* m = o.premierNoeud ? o.premierNoeud->mot : nullptr;
  if (m && m->EstMotFixe(MotFixeToutN)) {
    erreur = ePrismeFR::ErreursGrammaireTout;
    avertissement = ePrismeFR::SansPrisme;
    article = G_NomTout;
  } else if (o.premierNoeud && o.premierNoeud->ATrait(2010)) {
    erreur = ePrismeFR::ErreursOrthographeFlexion;
    avertissement = ePrismeFR::AlertesOrthographeDivers;
    article = G_PlurAdjRegleDeBase;
  }
  typContexte c;
  if (lie) {
    c.AjouteRefMot(lie->DonneNoeudPorteur()).AjouteCode(0x7).AjouteTexte(" implique le pluriel");
    c.AjouteTexte(lie->mot && lie->mot->EstMotFixe(MotFixeGrand) ? " quand il signifie «beaucoup de»." : ".");
  } else {
    c.AjouteTexte("\vG").AjouteChaine(ecrit).AjouteTexte("\vg implique le pluriel.");
  }
  if (alerte) c.AjouteTexte(" Assurez-vous que le singulier est correct.");
  return RemplisResultatMessage(out, alerte ? 15 : 63, alerte ? 0 : 2, EB_AccEnNbreFautif, c, article,
                                IdPrisme{alerte ? avertissement : erreur}, IdReglage(), kSansSuggestion);
}

ResultatMessage* MessageAccordDetNom_BeaucoupDAnimal_Pluriel(ResultatMessage* out, CorrectionCandidateFR& o) {
  return ConstruitMessageImpliquePluriel(out, o, false);
}
ResultatMessage* MessageAlerteDetNom_ServirPlusDeNSing(ResultatMessage* out, CorrectionCandidateFR& o) {
  return ConstruitMessageImpliquePluriel(out, o, true);
}

// The city name (the related node) is plural by its traits; a contracted
// determiner (morphological flag 0) gets its own wording.
ResultatMessage* MessageAccordDetSpecialSurNPVille_Pluriel(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* ville = o.noeudReferent;
  if (!ville) return MessageVide(out);
  const bool trait2144 = ville->ATrait(2144);
  const bool pluriel = ville->ATrait(2139) || ville->ATrait(2137) || trait2144;
  const char* nombre = pluriel ? "pluriel" : "singulier";
  typContexte c;
  if (o.premierNoeud && o.premierNoeud->mot && o.premierNoeud->mot->EstDrapeauMorpho0()) {
    if (trait2144) {
      c.AjouteTexte("Cette forme contractée doit être au pluriel, puisque le nom de la ville est pluriel.");
    } else {
      c.AjouteTexte("Cette forme contractée doit être au ").AjouteTexte(nombre);
      c.AjouteTexte(", puisque le nom de la ville est ")
          .AjouteTexte(pluriel ? "\vGLes\vg" : "\vGLe\vg")
          .AjouteTexte(" ");
      c.AjouteRefMot(ville->DonneNoeudPorteur()).AjouteCode(0x1);
      c.AjouteTexte(".");
    }
  } else {
    c.AjouteTexte("Le nom de cette ville s’écrit avec un déterminant ").AjouteTexte(nombre).AjouteTexte(": ");
    c.AjouteRefMot(ville->DonneNoeudPorteur()).AjouteCode(0x6);
    c.AjouteTexte(".");
  }
  return RemplisResultatMessage(out, 63, 2, EB_AccEnNbreFautif, c, 0, IdPrisme{ePrismeFR::ErreursGrammaireNumeral},
                                IdReglage(), kSansSuggestion);
}

}  // namespace messages
