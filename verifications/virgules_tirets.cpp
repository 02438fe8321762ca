// Commas and dashes between adjacent words: a comma missing before «etc.»,
// «mais», «car»; a comma superfluous next to a sign or doubled; a dash of the
// wrong kind for its role.
#include <string>
#include <string_view>

#include "analex/detections_lexicales.h"
#include "analyse/contexte_analyse.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_positions_navigation.h"
#include "analyse/sarbre.h"
#include "constantes/ensembles_categories.h"
#include "constantes/table_mots_fixes.h"
#include "kdt/reglages.h"
#include "mots/message_detection.h"
#include "mots/mot.h"
#include "mots/occurrence_detection.h"
#include "mots/predicats_ponctuation_limites.h"
#include "mots/predicats_pronoms_mots.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "reglages/services_reglages.h"
#include "verbule/contexte_perso.h"
#include "verbule/phrase.h"
#include "verbule/prismes.h"
#include "verifications/predicats_surface.h"
#include "verifications/verifications_surface.h"

namespace {

namespace pos = reglages_fr::pos;

// A comma, whatever reading of it the tree took.
bool EstVirgule(const Mot* m) { return m && (m->EstCategorie(184) || m->DonneChaine().Vue() == u","); }
bool EstForme(const Mot* m, std::u16string_view f) { return m && m->DonneChaine().Vue() == f; }
bool EstEgal(const Mot* m) { return EstForme(m, u"="); }
// The dictionary files most signs under category 180: colon, semicolon and
// brackets are told by their form as well.
bool EstDeuxPoints(const Mot* m) { return m->EstCategorie(185) || EstForme(m, u":"); }

// A word of the text in which a speaker talks to someone: a pronoun of the
// first or second person (elided before an apostrophe: «j'», «m'», «t'»),
// «oui», «non», or the subject inverted after a hyphen of the incise that
// tells who speaks («répondit-elle», «dit-il»).
bool EstMotDeReplique(std::u16string_view mot, bool elide, bool apresTrait) {
  if (elide && (mot == u"j" || mot == u"m" || mot == u"t")) return true;
  if (apresTrait && (mot == u"il" || mot == u"elle" || mot == u"ils" || mot == u"elles")) return true;
  for (std::u16string_view m : {u"je", u"tu", u"me", u"te", u"moi", u"toi", u"nous", u"vous", u"oui", u"non"})
    if (mot == m) return true;
  return false;
}

bool ContientMotDeReplique(std::u16string_view t) {
  std::u16string mot;
  bool apresTrait = false;  // the word follows a hyphen
  for (std::size_t i = 0; i <= t.size(); ++i) {
    if (i < t.size() && kdt::UniCaractere::EstLettre(t[i])) {
      if (mot.empty()) apresTrait = i > 0 && t[i - 1] == u'-';
      mot += kdt::UniCaractere::Minuscule(t[i]);
      continue;
    }
    if (EstMotDeReplique(mot, i < t.size() && kdt::UniCaractere::EstApostrophe(t[i]), apresTrait)) return true;
    mot.clear();
  }
  return false;
}

// A dash opening a paragraph is a line of dialogue rather than a list item
// when more sentences follow it in the paragraph («— Où vas-tu ? — Au
// marché.»), when its sentence asks or exclaims («— Viens ici !»), or when
// someone speaks in it to someone («— Oui, je serai là.», «— Ça ne te
// regarde pas.»): a list tells things, it does not talk. An em dash
// (`cadratin`) before a sentence closed by a full stop or suspension points
// is a line of dialogue too («— Elle est partie sans dire au revoir.»): a
// heuristic of ours, the em dash being the dialogue dash and the items of a
// list seldom whole sentences so closed.
bool EstRepliqueEnTeteDeParagraphe(const ContexteAnalyse* c, bool cadratin) {
  if (!c->PhraseEnFinDeParagraphe(false)) return true;
  const PhraseImpl* p = c->DonnePhrase();
  if (!p) return false;
  const std::u16string_view t = p->DonneTexteOrig().Vue();
  const std::size_t f = t.find_last_not_of(u" \t\u00A0\u202F");
  if (f == std::u16string_view::npos) return false;
  if (cadratin && (t[f] == u'.' || t[f] == u'\u2026')) return true;
  return t[f] == u'?' || t[f] == u'!' || ContientMotDeReplique(t);
}
bool EstSigneDoubleOuvrant(const Mot* m) {
  if (EstForme(m, u"(") || EstForme(m, u"[") || EstForme(m, u"{")) return true;
  return EstCategorieSigneDouble(m->DonneCategorie()) && m->EstSigneOuvrant();
}

// A number-like word: trait 1302, or a number, cardinal or ordinal (69, 71, 73).
bool EstNombreOuInfo1674(Mot* m) {
  return m && (m->ATrait(1302) || m->EstCategorie(69) || m->EstCategorie(71) || m->EstCategorie(73));
}

// The word after W in the words of the tree being evaluated.
Mot* MotSuivant(const Mot* w) {
  SArbre* n = w->DonneNoeudSuivant();
  return n ? n->mot : nullptr;
}
Mot* MotPrecedent(const Mot* w) {
  SArbre* n = w->DonneNoeudPrecedent();
  return n ? n->mot : nullptr;
}

bool EstReglageActif(const ContexteAnalyse* c, reglages_fr::PositionReglage p) {
  const ReglagesFR* r = ReglagesDeLAnalyse(c);
  return r && r->Booleen(p);
}

enum class FormeTiret { kAucun, kTrait, kCadratin, kDemiCadratin };

// The written form: the lexical stage may already have put the list dash in
// the reading's form («—» read as «–» at the head of a sentence).
FormeTiret DonneFormeTiret(const Mot* w) {
  const std::u16string_view f = w->DonneChaineTexte().Vue();
  if (f == u"-" || f == u"\u2011") return FormeTiret::kTrait;
  if (f == u"\u2014") return FormeTiret::kCadratin;
  if (f == u"\u2013") return FormeTiret::kDemiCadratin;
  return FormeTiret::kAucun;
}

bool EstUnTiret(const Mot* w) { return w && DonneFormeTiret(w) != FormeTiret::kAucun; }

bool CommenceParChiffre(Mot* m) {
  const char16_t c = m ? m->DonneChaine()[0] : 0;
  return c >= u'0' && c <= u'9';
}

// A dash node in some dependent subtree of N, the links of incident relations skipped.
bool ContientTiret(SArbre* n) {
  SArbre* p = n->DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens; ++i) {
    const LienArbre& l = p->liens[i];
    if ((l.indicateurs & kLienInterne) || EstRelationIncidente(l.relation)) continue;
    if (ArbreEstTiretOuSymboleTiret(l.dependant) || ContientTiret(l.dependant)) return true;
  }
  return false;
}

enum class RoleTiret { kAucun, kDialogue, kListe, kIncident, kSeparateur };

// The element that W2 («mais») brings in is a clause: a verb in a personal mode
// stands among the tree's words after W2, before the next punctuation sign;
// the first verb after a relative pronoun or «que» is the subordinate's
// («Bon produit mais cher pour ce que c'est», «mais seuls ceux qui sont liés
// sont employés»). A brief element (an adjective, a group) needs no comma.
bool IntroduitProposition(const Mot* w2) {
  int subordonnees = 0;
  for (Mot* m = MotSuivant(w2); m && !EstCategoriePonctuation(m->DonneCategorie()); m = MotSuivant(m)) {
    if (EstCategPronomRelatif(m) || m->EstCategorie(170)) {
      ++subordonnees;
    } else if ((m->EstCategorie(151) || m->EstCategorie(206)) && (m->DonneModes() & 0xF)) {
      if (subordonnees == 0) return true;
      --subordonnees;
    }
  }
  return false;
}

// Whether the words from W on, walked by `pas` up to the nearest punctuation sign, are at most
// kMotsElementBref.
constexpr int kMotsElementBref = 3;
bool EstElementBref(Mot* w, Mot* (*pas)(const Mot*)) {
  int n = 0;
  for (Mot* m = w; m && !EstCategoriePonctuation(m->DonneCategorie()); m = pas(m))
    if (++n > kMotsElementBref) return false;
  return true;
}

RoleTiret IncidentOuListe(Maman* m, SArbre* p) {
  if (!p || m->relation != 309 || p->TrouveDansDependantsDroite(ArbreEstTiretOuSymboleTiret, true, false))
    return RoleTiret::kIncident;
  Maman* racine = DonneRacineMaman(m);
  SArbre* r = racine ? racine->noeud->DonneNoeudPorteur() : nullptr;
  for (int i = 0; r && i < r->nbLiens && (r->liens[i].indicateurs & kLienAGauche); ++i)
    if (r->liens[i].relation == 148 && EstUnTiret(r->liens[i].dependant->mot)) return RoleTiret::kListe;
  return RoleTiret::kSeparateur;
}

}  // namespace

void Mot::VerifieVirguleRequise(Mot* w2, bool complet) {
  const typCateg c = DonneCategorie();
  if (!w2 || EstCategoriePonctuation(c) || EstSigneOuvrant() || c == 85) return;
  const bool etc = w2->EstCategorie(163);
  if (c == 188 && !etc) return;
  if (((c == 197 || c == 191) && EstEnDebutDePhrase(false)) || c == 49 || c == 48 || c == 695 || c == 196) return;
  if (c == 197) {
    if (etc) return;
  } else if (etc && w2->ATrait(1373)) {
    SignaleSurMot(this, "VirguleRequise_AvantEtc", w2);
    return;
  }
  const ReglagesFR* r = ReglagesFRDe(DonneContextePerso());
  if (!r || !r->Booleen(pos::kPonctuationAlerterVirguleDevantMaisOuCar)) return;
  const bool car = w2->EstMotFixe(MotFixeCar);
  // A comma before is looked for only where it decides (after a word of category 35, before «car»).
  const auto virguleAvant = [this] {
    return TrouveMotAGauche([](Mot* m) { return m->EstCategorie(184); }, false, false) != nullptr;
  };
  if (!(w2->EstCategorie(167) || (car && !(c == 35 && virguleAvant())))) return;
  if (!car && !IntroduitProposition(w2)) return;
  // Heuristic of ours: two brief clauses («Il pleut mais je sors», «Je reste car il pleut») need no comma
  // either, as the setting's note and the message say; brief is three words at most on each side.
  if (EstElementBref(this, MotPrecedent) && EstElementBref(MotSuivant(w2), MotSuivant)) return;
  if (complet || !car || (c != 53 && !AAutreLectureDeCategorie(53)))
    SignaleSurMot(this, "VirguleRequise_AvantMais", w2);
}

bool Mot::EstVirguleAvantSigne(Mot* w2) const {
  if (!EstVirgule(this) || !w2) return false;
  const typCateg c = w2->DonneCategorie();
  if (EstPointFinal(w2) || c == 183 || EstDeuxPoints(w2) || EstPointVirgule(w2) || EstEgal(w2)) return true;
  if (c == 176 || !EstSigneDoubleOuvrant(w2)) return false;
  Mot* nombre = w2->TrouveMotADroite(EstNombreOuInfo1674, false, false);
  return !(nombre && nombre->TrouveMotADroite(EstParentheseFermante, false, false));
}

bool Mot::EstSigneAvantVirgule(Mot* w2) const {
  if (!EstVirgule(w2)) return false;
  const typCateg c = DonneCategorie();
  if (EstVirgule(this)) return true;
  if (c == 180) return EstPointFinal(this) && !ATrait(1232) && !ATrait(1234);
  if (EstDeuxPoints(this) || EstPointVirgule(this) || c == 183 || EstEgal(this)) return true;
  return EstSigneDoubleOuvrant(this) && !ATrait(1333);
}

void ContexteAnalyse::VerifiePonctuationEntreMots(SArbre*, Mot* w, Mot* w2) { VerifieVirguleDeTrop(w, w2); }

void ContexteAnalyse::VerifieVirguleDeTrop(Mot* w, Mot* w2) {
  if (!w || !w2) return;
  if (w->EstVirguleAvantSigne(w2)) SignaleSurMot(w, "VirguleDeTrop_AvantSigne", w2);
  if (!w->EstSigneAvantVirgule(w2)) return;
  if (w->ATrait(1231)) {
    if (!EstDansNimbeo(this)) SignaleSurMot(w2, "VirguleDeTrop_ApresPoint");
    return;
  }
  if (EstVirgule(w)) {
    // The last comma of a run is judged, once for the run.
    if (EstVirgule(MotSuivant(w2))) return;
    Mot* premiere = w;
    while (EstVirgule(MotPrecedent(premiere))) premiere = MotPrecedent(premiere);
    Mot* debut = MotSuivant(premiere);
    SignaleEntreMots(debut ? debut : w2, w2, "VirguleDeTrop_DoubleVirgule");
    return;
  }
  SignaleSurMot(w2, "VirguleDeTrop_ApresSigne", w);
}

void ContexteAnalyse::VerifieTiret(SArbre* n, Maman* m) {
  Mot* w = n ? n->mot : nullptr;
  if (!w || !m) return;
  const FormeTiret forme = DonneFormeTiret(w);
  if (forme == FormeTiret::kAucun || !EstReglageActif(this, pos::kTypographieTirets) || EstDansNimbeo(this)) return;
  if (w->TrouveMotAGauche(CommenceParChiffre, false, false) && w->TrouveMotADroite(CommenceParChiffre, false, false))
    return;
  // Glued to the next word, it is a prefix («-l», «--fail»), not a dash.
  if (w->DonneDrapeauxMorpho30() == 0 && w->TrouveMotADroite([](Mot*) { return true; }, false, false)) return;
  if (w->TrouveMotAGauche([](Mot* x) { return x->EstCategorie(2); }, false, false) ||
      w->TrouveMotADroite([](Mot* x) { return x->EstCategorie(3); }, false, false))
    return;
  if (w->DonneChaineTexte().Longueur() > 3 ||
      w->TrouveMotSelon([](Mot* x) { return x->DonneChaine().CommencePar("----"); }, false, false))
    return;

  RoleTiret role = RoleTiret::kAucun;
  if (w->EstEnDebutDePhrase(false)) {
    if (w->ATraitLexical43())
      role = RoleTiret::kDialogue;
    else
      role = !EstDebutDeParagraphe()              ? RoleTiret::kSeparateur
             : EstRepliqueEnTeteDeParagraphe(this, forme == FormeTiret::kCadratin) ? RoleTiret::kDialogue
                                                   : RoleTiret::kListe;
  } else {
    const std::uint16_t r = m->relation;
    SArbre* p = m->mere ? m->mere->noeud : nullptr;
    const bool cadre268 = p && p->DonneCategorie() == 268;
    bool testCadre = false;
    if (!cadre268) {
      if (r == 1 || r == 138 || r == 288)
        role = RoleTiret::kSeparateur;
      else
        testCadre = true;
    } else if (r == 308 || r == 309 || ((r == 1 || r == 288) && m->noeud->mot && m->noeud->mot->EstCategorie(188))) {
      role = IncidentOuListe(m, p);
    } else {
      testCadre = true;
    }
    if (testCadre) {
      if (!w->EstCategorie(188) || !ContientTiret(n)) return;
      role = IncidentOuListe(m, p);
    }
  }

  reglages_fr::PositionReglage corr = pos::kTypographieCorrTiretSeparateur;
  reglages_fr::PositionReglage choix = pos::kTypographieTiretSeparateur;
  const char* nom = "Typo_Tiret_Separateur";
  switch (role) {
    case RoleTiret::kDialogue:
      corr = pos::kTypographieCorrTiretDialogue, choix = pos::kTypographieTiretDialogue, nom = "Typo_Tiret_Dialogue";
      break;
    case RoleTiret::kListe:
      corr = pos::kTypographieCorrTiretListe, choix = pos::kTypographieTiretListe, nom = "Typo_Tiret_Liste";
      break;
    case RoleTiret::kIncident:
      corr = pos::kTypographieCorrTiretIncident, choix = pos::kTypographieTiretIncident;
      nom = "Typo_Tiret_ElementIncident";
      break;
    case RoleTiret::kSeparateur:
      break;
    case RoleTiret::kAucun:
      return;
  }
  // The tree's role decides: the lexical stage's proposal made for the other
  // role (a dialogue dash read as a list dash) goes.
  for (const char* lexicale : {"Typo_Tiret_Liste", "Typo_Tiret_Separateur"})
    if (std::string_view(lexicale) != nom) RetireDetectionLexicale(*w, lexicale);
  const ReglagesFR* reglages = ReglagesDeLAnalyse(this);
  if (!reglages || !reglages->Booleen(corr)) return;
  const bool cadratin = reglages->Entier(choix) == 1;
  if (forme == FormeTiret::kTrait || (forme == FormeTiret::kCadratin && !cadratin) ||
      (forme == FormeTiret::kDemiCadratin && cadratin))
    SignaleSurNoeud(n, nom, nullptr, m);
}

// A lexical error or alert that ends on W, shown by the user's settings, is
// extended to the element F (relation 170) that W introduces.
void AjusteBornesAffichage(Maman* m, Mot* w, Mot* w2) {
  if (!m || !w || !w2 || !m->noeud) return;
  SArbre* f = m->noeud->DonneDependantDroite(170);
  if (!f || !f->mot || !m->noeud->EstImmediatementAvant(f, true)) return;
  const ContextePerso* perso = w->DonneContextePerso();
  for (int liste = 0; liste < 2; ++liste) {
    for (const auto& o : w->Detections(liste)) {
      if (!o || !o->dernierMot || o->dernierMot->DonneFin() != w->DonneFin()) continue;
      const ResultatMessage& message = o->CalculeMessage(m, true);
      if (message.prisme == IdPrisme(ePrismeFR::SansPrisme)) continue;
      const Filtre* filtre = FiltrePourId(message.prisme);
      if (!filtre) continue;
      const IdPrisme parent = filtre->DonneParent();
      if (parent != IdPrisme(ePrismeFR::ErreursLexique) && parent != IdPrisme(ePrismeFR::AlertesLexique)) continue;
      if (message.reglage.Module() != 0 && perso) {
        const Reglage* reglage = perso->DonneReglage(message.reglage);
        if (reglage && !reglage->OnAfficheDetection(true)) continue;
      }
      o->dernierNoeud = f;
      o->dernierMot = f->mot;
    }
  }
}
