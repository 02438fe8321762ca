// Usage advice of the reading checks: a reading whose dictionary trait names
// the word to use instead (an impropriety or a currency symbol written
// wrongly, a calque of English, a pleonasm) gives way to a reading of that
// word, which carries the usage alert; a calque only advised stays and
// carries it itself.
#include "analex/analex.h"
#include "analex/detections_lexicales.h"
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

// The pair of settings is on, or the correction control asks for it over
// the span (the parser knows the control).
bool PaireReglagesActive(const Analex& a, reglages_fr::PositionReglage alerte, reglages_fr::PositionReglage remplace,
                         bool controle) {
  const ReglagesFR* reglages = a.DonneReglagesFR();
  return (reglages && reglages->Booleen(alerte) && reglages->Booleen(remplace)) || controle;
}

// The calques are corrected over the reading's span.
bool CalqueACorriger(Analex& a, ContexteAnalyse* contexte, const Mot* r) {
  RelaisAnalyseur* analyseur = a.DonneAnalyseur();
  return PaireReglagesActive(a, pos::kExpressionsAnglaisesAlerterCalques, pos::kExpressionsAnglaisesRemplacerCalques,
                             analyseur && analyseur->EstReglageActifB(contexte, r->DonneDebut(), r->DonneFin()));
}

// A proper-noun reading other than `r` covers its span.
bool EstDansNomPropre(const Analex& a, const Mot* r) {
  for (int p = 0; p <= r->DonneDebut(); ++p)
    for (const Mot* m : a.LecturesParDebut(p))
      if (m != r && m->EstNonElimine() && m->EstCategorie(68, true) && m->CouvrePositions(r->DonneDebut(), r->DonneFin()))
        return true;
  return false;
}

// The anglicism is part of a name (a word neither a locution nor hyphenated):
// a capital the sentence start does not explain, or a case pattern of its own
// inside a proper noun.
bool EstAnglicismeDansNomPropre(const Analex& a, Mot* r) {
  if (r->FormeEstLocution() || r->DonneChaine().Contient(kdt::ChaineN(u"-"))) return false;
  // Such a capital reads as a name or a brand whatever the category («Email Pro»).
  if (r->EstMajusculeSignificative()) return true;
  return CodeCasseTexte(r->DonneChaine()) != 1 && EstDansNomPropre(a, r);
}

// The anglicism reading goes without a word: a name, a quoted or autonymous
// use, a form the trait does not concern.
bool EstAnglicismeEcarte(const Analex& a, Mot* r) {
  if (EstAnglicismeDansNomPropre(a, r) || r->ATrait1180EtMajuscule()) return true;
  if (r->ATrait(426) && (r->DonneNombre() & 2)) return true;
  if ((r->ATrait(424) || r->ATrait(3196)) && (r->DonneGenre() & 2)) return true;
  return false;
}

// Another active reading has the reading's span.
bool AAutreLectureMemeEtendue(const Analex& a, const Mot* r) {
  for (const Mot* m : a.LecturesParDebut(r->DonneDebut()))
    if (m != r && m->EstNonElimine() && m->DonneFin() == r->DonneFin()) return true;
  return false;
}

// Alone on its span the anglicism stays: eliminated, it would leave its word
// unknown and open to spelling guesses («email» read «émail»).
void EcarteAnglicisme(Analex& a, Mot* r) {
  if (AAutreLectureMemeEtendue(a, r)) EcarteSeul(a, r);
}

// The replacement in the anglicism's number when the trait names the
// singular («emails» → «courriels»); the reading given otherwise.
Mot* AuNombreDe(Analex& a, Mot* s, const Mot* r) {
  if (r->DonneNombre() != 2 || s->DonneNombre() == 2 || !s->ANombre()) return s;
  const kdt::ChaineN forme = s->DonneFormeFlechie(0, 0, 0, s->DonneGenre(), 2, s->DonneOptionsGraphie());
  if (forme.EstVide()) return s;
  ListeMots l;
  a.CreeMotsPourChaine(l, forme, false, false, false, false, 9, false, 0);
  Mot* choisi = nullptr;
  for (Mot* m : l)
    if (!choisi && m->EstNonElimine() && m->DonneNoMot() == s->DonneNoMot() && m->DonneCategorie() == s->DonneCategorie())
      choisi = m;
  for (Mot* m : l)
    if (m != choisi) delete m;
  if (!choisi) return s;
  delete s;
  return choisi;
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

bool Analex::EstReglageActifA(ContexteAnalyse* contexte, int debut, int fin) {
  return PaireReglagesActive(*this, pos::kExpressionsAnglaisesAlerterAnglicismes,
                             pos::kExpressionsAnglaisesRemplacerAnglicismes,
                             analyseur_ && analyseur_->EstReglageActifA(contexte, debut, fin));
}

void VerifieAnglicisme(Analex& a, ContexteAnalyse* contexte, Mot* r) {
  const bool quebec = EstRegionQuebecCanada(a.DonneContextePerso());
  if (!quebec && (r->ATrait(3167) || r->ATrait(106))) return;
  const ReglagesFR* reglages = a.DonneReglagesFR();
  if (!(reglages && reglages->Booleen(pos::kExpressionsAnglaisesAlerterAnglicismes)) &&
      !a.EstReglageActifA(contexte, r->DonneDebut(), r->DonneFin())) {
    EcarteAnglicisme(a, r);
    return;
  }
  if (EstAnglicismeEcarte(a, r)) {
    EcarteAnglicisme(a, r);
    return;
  }
  // A quoted or autonymous use names the word: it stays, unadvised.
  if (r->EstEmploiAutonyme(false)) return;
  Mot* s = r->DonneMotTraitRegional();
  if (!s) return;
  s = AuNombreDe(a, s, r);
  if (r->EstAnglicismeARemplacer(contexte)) {
    if (InstalleRemplacement(a, r, s, r->DonneCategorie(), 8)) {
      AjouteDetectionLexicale(*s, "Erreur_Anglicisme", 0, contexte);
      PrendsEtat(a, s, r);
    }
    EcarteSeul(a, r);
    return;
  }
  AjouteDetectionLexicale(*r, "Erreur_Anglicisme", 0, contexte);
  delete s;
}
