// Usage advice of the reading checks: a reading whose dictionary trait names
// the word to use instead (an impropriety or a currency symbol written
// wrongly, a calque of English, a pleonasm) gives way to a reading of that
// word, which carries the usage alert; a calque only advised stays and
// carries it itself.
#include "analex/analex.h"
#include "analex/formes_erronees.h"
#include "analex/remplacements_lecture.h"
#include "kdt/chaine.h"
#include "mots/alerte_usage.h"
#include "mots/lexie.h"
#include "mots/message_detection.h"
#include "mots/mot.h"
#include "mots/predicats_regionalismes_divers.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "reglages/services_reglages.h"

namespace {

namespace pos = reglages_fr::pos;

// The first text of the trait's value: the word to use instead.
kdt::ChaineN TexteDeRemplacement(const Mot* r, typTrait trait) {
  const std::vector<kdt::ChaineN> textes = r->DonneChainesTrait(trait);
  return textes.empty() ? kdt::ChaineN(u"") : textes.front();
}

// «[Québ. ]Le mot X devrait plutôt être Y, car il» (or «L’expression X …, car elle»).
void EcritConseil(typContexte& message, Mot* r, const kdt::ChaineN& remplacement, bool quebec) {
  if (quebec) message.AjouteMarque(165).AjouteTexte(" ");
  const bool expression = EcritDebutAlerteUsage(message, r);
  message.AjouteTexte(" devrait plutôt être ").AjouteChaine(remplacement).AjouteTexte(", car ");
  message.AjouteTexte(expression ? "elle" : "il");
}

// The text of the last entry of `code` in the word's list of trait 4210.
kdt::ChaineN TexteEntree4210(const Mot* m, std::uint16_t code) {
  kdt::ChaineN texte(u"");
  const Lexie* lexie = m->DonneLexie();
  const ValeurAttribut* v = lexie ? lexie->ValeurDAttribut(4210) : nullptr;
  if (!v || v->Genre() != ValeurAttribut::kListe) return texte;
  for (const ValeurAttribut::Entree& e : v->Entrees())
    if (e.code1 == code) texte = e.texte;
  return texte;
}

// The calques are corrected over the reading's span: both settings on, or
// the correction control asks for it (the parser knows the control).
bool CalqueACorriger(Analex& a, ContexteAnalyse* contexte, const Mot* r) {
  const ReglagesFR* reglages = a.DonneReglagesFR();
  if (reglages && reglages->Booleen(pos::kExpressionsAnglaisesAlerterCalques) &&
      reglages->Booleen(pos::kExpressionsAnglaisesRemplacerCalques))
    return true;
  RelaisAnalyseur* analyseur = a.DonneAnalyseur();
  return analyseur && analyseur->EstReglageActifB(contexte, r->DonneDebut(), r->DonneFin());
}

}  // namespace

void Analex::VerifieImproprieteOuSymboleMonetaire(ContexteAnalyse*, Mot* r) {
  if (EstSymboleMonetaireTolere(r)) return;
  const typTrait code = r->ATrait(111) ? 111 : 3172;
  if (r->DonneAttributOctet() != 0) return;
  const kdt::ChaineN remplacement = TexteDeRemplacement(r, code);
  Mot* s = r->CreeMotDeTrait(this, code);
  if (!s) return;
  if (!InstalleRemplacement(*this, r, s, r->DonneCategorie(), static_cast<std::int16_t>(r->DonneOrigine()))) return;
  PrendsEtat(*this, s, r);
  typContexte message;
  bool complete = false;
  if (EstSymboleEtInfoFlexion1717(r)) {
    const kdt::ChaineN texte = s->ATrait(3588) ? TexteEntree4210(s, 513) : kdt::ChaineN(u"");
    message.AjouteChaine(texte.EstVide() ? kdt::ChaineN(u"Ce symbole monétaire est mal écrit.") : texte);
  } else if (r->EstMotFixe(20)) {
    message.AjouteChaine(TexteEntree4210(r, 349));
  } else {
    EcritConseil(message, r, remplacement, false);
    complete = true;
  }
  ConstruitMessageAlerteUsage(nullptr, s, code, nullptr, &message, complete);
  EcarteSeul(*this, r);
}

void VerifieCalque(Analex& a, ContexteAnalyse* contexte, Mot* r) {
  const typTrait code = r->ATrait(107) ? 107 : 108;
  const bool corrige = CalqueACorriger(a, contexte, r);
  const ReglagesFR* reglages = a.DonneReglagesFR();
  if (!corrige && !(reglages && reglages->Booleen(pos::kExpressionsAnglaisesAlerterCalques))) return;
  const kdt::ChaineN remplacement = TexteDeRemplacement(r, code);
  Mot* s = r->CreeMotDeTrait(&a, code);
  if (!s) return;
  typContexte message;
  EcritConseil(message, r, remplacement, code == 108);
  // The advised word's form in the typed case is the suggestion, a locution's too.
  kdt::ChaineN forme = s->DonneChaine();
  r->AppliqueCasseAuTexte(forme, false);
  const TypeSuggestion suggestion{forme, 0};
  const IdReglage reglage(2, pos::kExpressionsAnglaisesAlerterCalques.panneau,
                          pos::kExpressionsAnglaisesAlerterCalques.index);
  if (corrige) {
    if (InstalleRemplacement(a, r, s, r->DonneCategorie(), 8)) {
      ConstruitMessageAlerteUsage(contexte, s, code, nullptr, &message, true, reglage, suggestion);
      PrendsEtat(a, s, r);
    }
    EcarteSeul(a, r);
    return;
  }
  ConstruitMessageAlerteUsage(contexte, r, code, nullptr, &message, true, reglage, suggestion);
  delete s;
}

void VerifiePleonasme(Analex& a, ContexteAnalyse* contexte, Mot* r) {
  const kdt::ChaineN remplacement = TexteDeRemplacement(r, 112);
  Mot* s = r->CreeMotDeTrait(&a, 112);
  if (!s) return;
  if (r->DonneAttributOctet() != 0) {
    delete s;
    return;
  }
  typContexte message;
  EcritConseil(message, r, remplacement, false);
  if (InstalleRemplacement(a, r, s, r->DonneCategorie(), 8)) {
    ConstruitMessageAlerteUsage(contexte, s, 112, nullptr, &message, true);
    PrendsEtat(a, s, r);
  }
  EcarteSeul(a, r);
}
