// The capital-letter checks of a node: the dispatcher that picks the one
// case that applies to a node's word, the generic unjustified-capital test,
// the alert on capitals that only some senses justify, and the capital of
// the first word of a punctuated sentence.
#include <algorithm>
#include <string_view>

#include "analyse/contexte_analyse.h"
#include "analyse/coordonnant.h"
#include "analyse/evaluation.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_determinants_quantites.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "mots/listes_de_lemmes.h"
#include "mots/morceaux_identifiants.h"
#include "mots/mot.h"
#include "mots/predicats_ponctuation_limites.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "reglages/services_reglages.h"
#include "verbule/contexte_perso.h"
#include "verbule/phrase.h"
#include "verifications/majuscules_outils.h"
#include "verifications/verifications.h"
#include "verifications/verifications_surface.h"

namespace majuscules {

bool Majuscule(SArbre* n) { return n && n->mot && n->DoitPrendreMajuscule(false); }
bool Minuscule(SArbre* n) {
  return n && n->mot && n->mot->TexteCommenceParMinuscule() && n->mot->EstMinusculeAutorisee();
}
void Marque(SArbre* n) {
  if (n && n->mot) n->mot->MetsTraitLexical4(true);
}

ReglagesCasse LitReglages(SArbre* n) {
  ReglagesCasse r;
  const ContextePerso* contexte = n && n->mot ? n->mot->DonneContextePerso() : nullptr;
  if (!contexte) return r;
  r.nimbeo = contexte->DonnePrefsLing().EstDansNimbeo();
  r.quebec = EstRegionQuebecCanada(contexte);
  const ReglagesFR* reglages = ReglagesFRDe(contexte);
  if (!reglages) return r;
  namespace pos = reglages_fr::pos;
  r.inhabituelles = reglages->Entier(pos::kMajusculesMajusculesInhabituelles);
  r.facultatives = reglages->Booleen(pos::kMajusculesAlerterMajusculesFacultatives);
  r.gentiles = reglages->Booleen(pos::kMajusculesAlerterGentiles);
  r.apresDeuxPoints = reglages->Booleen(pos::kMajusculesTolererMajusculesApresDeuxPoints);
  r.standard = reglages->EstContexteStandard();
  return r;
}

SArbre* ArticleDefini(SArbre* n, std::uint8_t nombre) {
  SArbre* d = n ? n->DonneDependantGauche(122) : nullptr;
  return d && d->ATrait(1066) && d->DonneNombreLex() == nombre ? d : nullptr;
}

Mot* TerritoireAvantPointCardinal(SArbre* n) {
  SArbre* det = n->DonneDependantGauche(122);
  if (!det || !det->mot || !Contigus(det, n)) return nullptr;
  auto voisin = [](Mot*) { return true; };
  Mot* g = det->mot->TrouveMotAGauche(voisin, false, false);
  if (g && g->EstCategorie(6)) g = g->TrouveMotAGauche(voisin, false, false);
  if (!g || !g->CommenceParMajuscule()) return nullptr;
  return g->EstCategorie(45) || g->EstCategorie(68) || g->AAutreLectureDeCategorie(68) ? g : nullptr;
}

bool EstPresDUneMajuscule(Mot* w) {
  if (w->TrouveMotAGauche([](Mot* g) { return g->TexteCommenceParMajuscule() && !g->EstEnDebutDePhrase(false); }, false,
                          false))
    return true;
  // The next word, or the word after a «de» that follows.
  Mot* d =
      w->TrouveMotADroite([](Mot* x) { return x->TexteCommenceParMajuscule() || x->EstCategorie(6); }, false, false);
  if (d && d->EstCategorie(6) && !d->TexteCommenceParMajuscule())
    d = d->TrouveMotADroite([](Mot* x) { return x->TexteCommenceParMajuscule(); }, false, false);
  return d != nullptr;
}

bool Contigus(SArbre* a, SArbre* b) {
  if (!a || !b || !a->mot || !b->mot) return false;
  // A head before its dependant ends with its word.
  const bool dedans = b->DonneDebut() >= a->DonneDebut() && b->DonneFin() <= a->DonneFin();
  return (dedans ? a->mot->DonneFin() : a->DonneFin()) == b->mot->DonneDebut();
}

bool EstMot(SArbre* n, std::uint32_t fixe) { return n && n->mot && n->mot->EstMotFixe(static_cast<NoMotFixe>(fixe)); }

}  // namespace majuscules

using namespace majuscules;

namespace {

// A colon or "=" before the capital: whether the clause after it starts a
// statement (the capital may then be kept or tolerated).
bool EstApresDeuxPointsAdmis(Maman* m) {
  for (Maman* r = m; r; r = r->mere) {
    if (r->relation == 1) return false;
    if (r->relation == 230) {
      SArbre* p = r->mere ? r->mere->noeud : nullptr;
      if (!p || !p->EstVerbe()) return false;
      SArbre* egal = p->DonneDependantDroite(138);
      return !(egal && egal->mot && egal->mot->DonneChaine() == kdt::ChaineN("="));
    }
    if (!r->mere) return !r->noeud->DonneDependantGauche(254);
  }
  return true;
}

// «le Gouvernement», «l'Opposition»: the institution written with a capital.
bool EstInstitution(SArbre* n) { return EstMot(n, MotFixeGouvernement) || EstMot(n, MotFixeOpposition); }

}  // namespace

bool Maman::EstMajusculeInjustifiee(Mot* w, bool* deuxPoints, bool* permission) {
  if (deuxPoints) *deuxPoints = false;
  SArbre* n = noeud;
  SArbre* p = mere ? mere->noeud : nullptr;
  const std::uint16_t c = n->DonneCategorie();
  if (c == 53 || c == 71 || c == 75 || relation == 257) {
    if (!p || !p->mot || p->MotCommenceParMajuscule()) return false;
    if (permission) *permission = true;
  }
  if (w->EstMotFixe(MotFixeZzsegment) || n->EstAutonymeOuNonVariable(false) ||
      n->AAutreLectureMemeEtendue([](Mot* a, void*) { return a->EstMotFixe(MotFixePireAdj); }, nullptr) ||
      n->DonneDependant(205) || (p && (p->DonneDependantGauche(205) || p->DonneDependantGauche(200))))
    return false;
  // A sentence starts after a final sign, though a blank is missing («Il pleut.Je sors.»),
  // and a quoted title or sentence after its opening quotation mark («le chapitre « Sécurité »»).
  if (w->TrouveMotAGauche(EstSeparateurDePhrase, false, false) ||
      w->TrouveMotAGauche(EstGuillemetOuvrant, false, false))
    return false;
  if (w->TrouveMotAGauche(EstCategDeuxPointsOuMotEgal, false, false)) {
    if (!EstApresDeuxPointsAdmis(this)) return false;
    if (deuxPoints) *deuxPoints = true;
  }
  if (n->DonneDependantGauche(200) || n->DonneDependantDroite(212)) return false;
  SArbre* d = ArticleDefini(n, 1);
  if (n->ATrait(1303) && d && d->mot && d->MotCommenceParMajuscule() && Contigus(d, n)) return false;
  if (c == 53 && p && p->ATrait(1303) && n->ATrait(1066) && n->DonneNombreLex() == 1 &&
      n->MotCommenceParMajuscule() && Contigus(n, p))
    return false;
  return relation != 133;
}

void SArbre::VerifieMajusculeNonPertinente(ContexteAnalyse* c, Maman* m) {
  if (!ATraitParmi3180() || !c || !c->AccepteAlerteMot(306, m)) return;
  if (!(mot && mot->CommenceParMinuscule()) && !Majuscule(this)) return;
  if (EstMajusculeJustifiee()) return;
  if (EstCandidatMajusculeSemantique()) {
    SignaleMajusculeSemantique();
    Marque(this);
    return;
  }
  if (!Majuscule(this) || !(ATrait(3182) || ATrait(3181) || ATrait(303) || ATrait(304) || ATrait(3180) || ATrait(3958)))
    return;
  SArbre* h = m && m->mere ? m->mere->noeud : nullptr;
  if (EstCasseExemptee(mot, h, m ? m->relation : 0) || EstMot(this, MotFixeVille)) return;
  if (LitReglages(this).inhabituelles == 2) SignaleSurNoeud(this, "AlerteMajusNonPertinente", nullptr, m);
  Marque(this);
}

// The first word of a punctuated sentence written in lower case.
void SArbre::VerifieMajusculePremierMot(ContexteAnalyse*, SArbre*, int) {
  SArbre* n = DonneNoyauGaucheSansIncise();
  // Coordinated clauses start with their first member («le chat dort et le chien mange.»).
  while (n->EstCoordination()) {
    SArbre* premier = static_cast<Coordonnant*>(n)->DonnePremierMembreSimple();
    if (!premier) return;
    n = premier->DonneNoyauGaucheSansIncise();
  }
  Mot* w = n->mot;
  if (!w || w->ATraitLexical4() || !w->EstEnTete() || !w->EstMinusculeAutorisee()) return;
  // A word with capitals of its own («iPhone») keeps its case, as does the
  // first piece of a command or file name («aa-genprof», «a=stable»). A
  // guessed reading of an unknown word or a spelling correction is already
  // reported as such: its capital would be a second finding on the same word,
  // with the correction's form as suggestion («debi» → «Dei»); a correction
  // that only restores an accent or a cedilla keeps the typed word, and its
  // capital is due all the same («ca va ?» → «Ça»). A whole path read as an
  // identifier keeps its case as its parts do («pool/», «stable/main»), and
  // so does a program named with its manual section («recode(1)»).
  const std::u16string_view texte = w->DonneChaineTexte().Vue();
  const std::size_t parenthese = texte.find(u'(');
  const bool chemin = w->EstCategorie(84) && (std::any_of(texte.begin(), texte.end(), EstSigneColleDIdentifiant) ||
                                              (parenthese != texte.npos &&
                                               EstSectionDeManuel(w->DonneChaineTexte(), static_cast<int>(parenthese))));
  if (CodeCasseTexte(w->DonneChaineTexte()) != 1 || !kdt::UniCaractere::EstLettre(w->DonneChaineTexte()[0]) ||
      EstMorceauDIdentifiant(w) || chemin || w->EstDrapeau8() ||
      (w->DonneAttributOctet() > 0 && !w->DifferenceAccentSeule()))
    return;
  SignaleSurNoeud(n, "Casse_CorrigePremierMot_Majus");
  Marque(n);
}

namespace {

// Step 13 of the dispatcher: a noun.
void VerifieNom(SArbre* n, ContexteAnalyse* c, Maman* m, bool complet, bool d, const ReglagesCasse& r) {
  SArbre* h = m->mere ? m->mere->noeud : nullptr;
  const std::uint16_t ch = m->relation;
  const bool up = Majuscule(n);
  if (up) {
    SArbre* en = n->DonneDependantGauche(244);
    if (EstMot(en, MotFixeEnPrep) && Contigus(en, n) &&
        n->AAutreLectureMemeEtendue([](Mot* a, void*) { return a->EstCategorie(68) && a->DonneInfoFlexion(1560); },
                                    nullptr))
      return Marque(n);
  }
  if (ch == 40 && h && h->DonneCategorie() == 68 && n->EstMotFilleOuMereNEtAutres2()) {
    if (up && r.inhabituelles > 0) SignaleSurNoeud(n, "Casse_MinusDansCeContexte", nullptr, m);
    return Marque(n);
  }
  if (EstInstitution(n)) {
    if (d && up && !ArbreEstDependantGauche122EtTrait1066SaufCategNoeudLie254(n) && r.inhabituelles > 0) {
      SignaleSurNoeud(n, "Casse_CorrigeGouvernement_Minus", nullptr, m);
      n->VerifieMotsGDuGroupe(609);
    }
    return Marque(n);
  }
  if (n->ATrait(1180)) {
    if (!r.nimbeo) m->VerifieCasseParCode(n, 1180);
    return;
  }
  if ((n->ATrait(996) || n->ATrait(1328) || EstMot(n, MotFixeMidi)) && !n->mot->EstAbreviation(false)) {
    SArbre* det = ArticleDefini(n, 1);
    if ((det && Contigus(det, n)) || TerritoireAvantPointCardinal(n))
      c->VerifiePointCardinalNom(n, h, complet);
    else if (n->EstCategNom45EtTrait996EtConditionEtAutres()) {
      if (up) SignaleSurNoeud(n, "Casse_CorrigePointCardinalNom_Minus", nullptr, m);
    } else if (up && r.inhabituelles > 0) {
      SignaleSurNoeud(n, "AlerteMajusSelonSensPointCardinal", nullptr, m);
    }
    return Marque(n);
  }
  if (n->AInfoFlexion(1641)) return c->VerifieGentileNominal(m, h, ch);
  if (ArbreEstTrait1247OuTrait1127EtTrait1177(n) || n->ATrait1206Ou1207EtRel209()) {
    if (!n->DonneDependant(190)) VerifieTitreDeCivilite(m, n, ch, complet);
    return;
  }
  if (n->EstTrait1112()) {
    if (up && r.inhabituelles > 0) SignaleSurNoeud(n, "AlerteMinusTitresFonct", nullptr, m);
    return Marque(n);
  }
  if (n->AInfoFlexion(1460)) return m->VerifieCasseParCode(n, 1460);
  if (n->ATrait(3727)) return m->VerifieCasseParCode(n, 3727);
  if (EstMot(n, MotFixePere) || EstMot(n, MotFixeMereN)) {
    SArbre* noel = n->DonneDependantDroite(40);
    if (EstMot(noel, MotFixeNoel)) {
      if (up) SignaleSurNoeud(n, "Casse_CorrigePereNoel_Minus", nullptr, m);
      return Marque(n);
    }
  }
  if (n->AInfoFlexion(1701)) {
    if (r.nimbeo) return;
    if (!ArticleDefini(n, 2))
      m->VerifieCasseParCode(n, 1701);
    else if (h && n->EstOrdreReligieuxAvecComplement(h, ch))
      n->VerifieOrdreReligieux(h);
    return;
  }
  if (EstMot(n, MotFixeGraceN)) {
    SArbre* det = ArticleDefini(n, 2);
    SArbre* trois = n->DonneDependantGauche(215);
    if (det && trois && DonneValeurNumerale(trois) == 3 && Contigus(det, trois) && Contigus(trois, n))
      return n->VerifieTroisGraces();
  }
  if (n->ATrait(1296) && n->EstDetermineParArticle(1) && !n->DonneDependantGauche(151))
    return m->VerifieCasseParCode(n, 1296);
  if (EstMot(n, MotFixeSiecle)) {
    SArbre* ordinal = n->DonneDependantGauche(151);
    if (ordinal && ordinal->mot && (ordinal->mot->EstCategorie(73) || ordinal->mot->EstCategorie(75)))
      return m->VerifieCasseParCode(n, 3712);
  }
  if (n->EstDeclarationDesDroits()) {
    if (!r.nimbeo) n->VerifieDeclarationDesDroits();
    return;
  }
  if (n->ATrait(1298)) {
    if (!r.nimbeo) VerifieTexteJuridique(n);
    return;
  }
  if (EstMot(n, MotFixeFete)) {
    if (!r.nimbeo && d) n->VerifieFetes();
    return;
  }
  if (EstMot(n, MotFixeOurs)) {
    SArbre* a = n->DonneDependantGauche(151);
    if ((EstMot(a, MotFixePetit) || EstMot(a, MotFixeGrand)) && (a->DonneGenreLex() == 2 || n->DonneGenreLex() == 2))
      return n->VerifieFigeeOuTouteCategorie(a);
  }
  if (n->ATrait(1300)) {
    if (!r.nimbeo && n->EstNomHistorique()) n->VerifieNomHistorique();
    return;
  }
  if (ch != 0 && n->EstFeteAvecMois()) return n->VerifieFeteAvecMois();
  if (n->EstMai68()) return n->VerifieMai68();
  if (n->AInfoFlexionSauf(1711)) return m->VerifieCasseParCode(n, 1711);
  if (n->AInfoFlexionSauf(1664)) return m->VerifieCasseParCode(n, 1664);
  if (n->ATrait(1417) || n->ATrait(2151)) return m->VerifieCasseParCode(n, 1417);
  if (n->ATrait(1208) && n->DonneDependantDroite(92)) {
    if (r.nimbeo || n->EstRegionAvecComplement()) return;
    if (EstMot(n, MotFixeVille) && ArticleDefini(n, 1)) {
      if (c->AccepteAlerteMot(306, m)) n->SignaleMajusculeVille();
    } else {
      m->VerifieCasseParCode(n, 1208);
    }
    return;
  }
  if (n->ATrait(1107) && ch == 48) return n->VerifieMatinAppose();
  if (n->ATrait(1183) && !n->ATrait(1187) && n->DonneNombreLex() == 1 && up) {
    SArbre* e = n->DonneDependantDroite(209);
    if (e && n->mot->DonneFin() == e->DonneDebut()) return m->VerifieCasseParCode(n, 1183);
  }
  if (up) {
    if (n->ATraitParmi3180()) return;
    if (n->EstCasseExemptee(n->mot, h, ch)) return Marque(n);
    if (c->EstNomAVerifier(n, n->mot, h)) {
      SignaleSurNoeud(n, "AlerteMajusSurNomAVerifier", nullptr, m);
      Marque(n);
    }
  }
}

// Step 14 of the dispatcher: an adjective or a participle that is not determined.
void VerifieAdjectif(SArbre* n, ContexteAnalyse* c, Maman* m, bool complet, bool d, const ReglagesCasse& r) {
  SArbre* h = m->mere ? m->mere->noeud : nullptr;
  const std::uint16_t ch = m->relation;
  if (n->ATrait(1417) || n->ATrait(2151)) return m->VerifieCasseParCode(n, 1417);
  if (EstMot(n, MotFixeCher) && ch == 151 && h) {
    Maman* mm = m->mere;
    SArbre* det = h->DonneDependantGauche(122);
    if ((mm && mm->relation == 39) ||
        (mm && mm->relation == 0 && det && det->ATrait(1072) && det->DonnePersonne() == 1)) {
      if (Majuscule(n) && r.inhabituelles > 0) SignaleSurNoeud(n, "Casse_CorrigeAdjCherSiApostrophe_Minus", nullptr, m);
      return Marque(n);
    }
  }
  if (EstMot(n, MotFixeSaintAdj) && ch == 151 && h && Contigus(n, h)) return m->VerifieSaint(h);
  if (n->AInfoFlexion(1641) && !(h && h->ATrait(1208))) return c->VerifieGentileAdjectival(m, complet, ch);
  if (n->ATrait(996)) {
    if (EstMot(n, MotFixeEstAdj) && h && h->poids < 58) return;
    return n->VerifiePointCardinalAdjectif(h, ch);
  }
  if (n->AInfoFlexion(1701)) {
    if (h && n->EstOrdreReligieuxAvecComplement(h, ch)) n->VerifieOrdreReligieux(h);
    return;
  }
  if (!Majuscule(n) || !d || !h) return;
  if (ch == 151 && (Majuscule(h) || h->EstAdjectifAppreciatifDeNom(n, true))) return;
  if (ch == 181 || n->EstAdjectifPostposeDeTitre(h, ch) || h->DonneDependant(205) || h->DonneDependantGauche(199))
    return;
  if (n->EstGrandOuVieuxDevantNom(h)) return;
  // A capitalised adjective that may belong to a name («la version Stable de Debian»).
  if (n->mot->AAutreLectureDeCategorie(68) || EstPresDUneMajuscule(n->mot)) return;
  if (r.inhabituelles == 2) {
    if (ch == 150)
      SignaleSurNoeud(n, "Casse_CorrigeAdjTitresEtRaisonsSoc_Minus", nullptr, m);
    else if (EstMot(n, MotFixeSaintAdj))
      SignaleSurNoeud(n, "Casse_CorrigeAdjSaint_Minus", nullptr, m);
    else
      SignaleSurNoeud(n, "Casse_CorrigeAdjMajusBase_Minus", nullptr, m);
  }
  Marque(n);
}

// Heuristic of ours: the capitalised name of a key, a button, a menu or a
// mode, right after the noun of that interface element («la touche Entrée»,
// «le menu Fichier», «en mode Normal»), or bare after «sur» with a verb of
// pressing («cliquez sur Connexion», «appuyez sur Entrée»). The capital
// copies the label shown on screen.
bool EstNomDElementDInterface(SArbre* n, SArbre* h, std::uint16_t relation) {
  if (!h || !h->mot) return false;
  if ((relation == 40 || relation == 209 || relation == 150) && Contigus(h, n))
    return EstDansListe(h->mot, kListeNomsDElementDInterface);
  SArbre* prep = n->DonneDependantGauche(244);
  return relation == 62 && prep && prep->mot && prep->mot->EstMotFixe(MotFixeSurPrep) &&
         !n->DonneDependantGauche(122) && EstDansListe(h->mot, kListeVerbesDAppui);
}

}  // namespace

// Flattened: the case checks of this file make one frame.
[[gnu::flatten]] void VerifieMajuscules(SArbre* n, ContexteAnalyse* c, Maman* m, bool complet) {
  Mot* w = n ? n->mot : nullptr;
  if (!w || !m || !c) return;
  SArbre* h = m->mere ? m->mere->noeud : nullptr;
  const std::uint16_t ch = m->relation;
  const ReglagesCasse r = LitReglages(n);
  if (n->ATrait(1420) || (n->ATrait(4308) && !r.quebec)) return;
  if (ch == 39 || ch == 44 || ch == 190 || ch == 313 || w->EstCategorie(70) || w->EstCategorie(74)) return;
  // A word over extra tokens shares its typed token with the word before it
  // («Cest» → «C’» + «est»): the token's capital is that word's.
  if (const PhraseImpl* p = w->DonnePhrase(); p && p->EstJetonExtra(w->DonneDebut())) return;
  // A word copied into an ellipsis was never typed there: its case is its model's.
  if (w->ATraitLexical18()) return;
  // The context first: it is rarely excluded, and the capital is dear to decide.
  if (n->EstContexteMajusculeExclu(h) && Majuscule(n)) return;
  if (ch == 133 && h && h->ATrait(2143)) return;
  if (Majuscule(n) && EstNomDElementDInterface(n, h, ch)) return Marque(n);
  // The first word of a quotation inside the sentence keeps its case.
  if (w->EstEnDebutDeSegment() && w->EstEntreGuillemets()) return;
  const bool d = c->CasseEstSignificative(m);
  // Heuristic of ours: the title addressed after «Monsieur le», «Madame la»
  // takes the capital of courtesy («Monsieur le Président», «Madame la Ministre»).
  if (ch == 209 && Majuscule(n) && EstTitreDAdresse(h))
    if (SArbre* article = ArticleDefini(n, 1); article && Contigus(h, article) && Contigus(article, n))
      return Marque(n);
  // Ministries and ministers.
  if (ch == 92 && (EstMot(h, MotFixeMinistere) || EstMot(h, MotFixeMinistre))) {
    if ((m->indicateurs & 0x1) || !h->EstAppositionNumerotee(n)) return;
    SArbre* domaine = n;
    if (EstMot(n, MotFixeEtat)) {
      if (Minuscule(n) && d) SignaleSurNoeud(n, "Casse_CorrigeMinistereDEtat_EtatMajus", h, m);
      Marque(n);
      domaine = n->DonneDependantDroite(92);
      if (!domaine || domaine->DonneCategorie() != 390 ||
          !ArbreEstDependantGauche122EtTrait1066SaufCategNoeudLie254(domaine))
        return;
    }
    h->VerifieDomaineDeMinistere(domaine, d);
    return;
  }
  if (EstMot(n, MotFixeMinistere) || EstMot(n, MotFixeMinistre)) return c->VerifieMinistreOuMinistere(m, d);
  if (h && ch == 92) {
    if (EstMot(h, MotFixeSiecle) && EstMot(n, MotFixeLumiere)) {
      if (r.inhabituelles != 2) return;
      if (Majuscule(h)) SignaleSurNoeud(h, "Casse_CorrigeSiecleDesLumieres_Minus");
      Marque(h);
      if (!(w->CommenceParMajuscule())) SignaleSurNoeud(n, "Casse_CorrigeSiecleDesLumieres_Majus", nullptr, m);
      return Marque(n);
    }
    if (EstMot(h, MotFixeCour) && EstMot(n, MotFixeAppel) && n->DonneDependantGauche(249))
      return m->VerifieCourDAppel(h);
    SArbre* haut = h->DonneDependantGauche(151);
    SArbre* seul = nullptr;
    SArbre* prep = nullptr;
    if (EstMot(h, MotFixeAutorite) && h->DonneNombreLex() == 1 && EstMot(n, MotFixeSante) && n->DonneNombreLex() == 1 &&
        EstMot(haut, MotFixeHautAdj) && Contigus(haut, h) && haut->nbLiens == 0 &&
        h->DonneDependantDroiteExclusif(92, &seul, false) && n->DonneDependantExclusif(249, &prep, false))
      return m->VerifieAutoriteDeSante(h, haut);
  }
  if (h && ch == 40 && n->DonneCategorie() == 709 && w->CommenceParMinuscule()) {
    if (EstMot(n, MotFixeCompagnie) || EstMot(n, MotFixeCie))
      SignaleSurNoeud(n, "AlerteMajusCompagnieDansRaisonSociale", nullptr, m);
    else if (!n->ATrait(3709))
      SignaleSurNoeud(n, "Casse_CorrigeRaisonSociale_Majus", nullptr, m);
    Marque(n);
  }
  if (n->EstGentileALaChinoise()) {
    if (r.nimbeo) return;
    if (r.gentiles) SignaleSurNoeud(n, "AlerteMajusGentileSelonSensALaChinoise", nullptr, m);
    Marque(n);
    if (SArbre* p = n->DonneDependantGauche(242); p && p->AInfoFlexion(1641)) {
      SignaleSurNoeud(p, "AlertePrefixeGentileAvecMereGentile", n);
      Marque(p);
    }
    return;
  }
  // «aux basques»: the word is the expression's own, never the people's name.
  if (Mot* expression = nullptr; n->EstMotBasquePlurielDetermine(&expression)) {
    if (Majuscule(n))
      n->SignaleDetectionAvecMot(TypeDetectionArbre("Casse_CorrigeAuxBasques_Minus"), expression, 0);
    else if (r.gentiles)
      SignaleSurNoeud(n, "AlerteMajusGentileSelonSensAuxBasques", nullptr, m);
    return Marque(n);
  }
  if (w->EstCategorie(45)) return VerifieNom(n, c, m, complet, d, r);
  if ((w->EstCategorie(51) || w->EstCategorie(208)) && !n->EstDetermine())
    return VerifieAdjectif(n, c, m, complet, d, r);
  if (w->EstCategorie(75)) {
    if (r.nimbeo) return;
    SArbre* an = n->DonneDependantDroite(117);
    if (an && n->ATrait(1082) && EstMot(an, MotFixeAn) && n->mot->DonneFin() == an->DonneDebut() &&
        ArticleDefini(an, 1) && EstMot(n, MotFixePremier)) {
      if (Minuscule(n)) SignaleSurNoeud(n, "Casse_CorrigePremierDeLAn_Majus", nullptr, m);
      if (Majuscule(an) && r.inhabituelles > 0) SignaleSurNoeud(an, "Casse_CorrigePremierDeLAn_Minus");
      Marque(an);
      Marque(n);
    }
    return;
  }
  if (w->EstCategorie(68)) {
    if (!n->ATrait(1297)) {
      SArbre* det = n->DonneDependantGauche(133);
      if (!det || !det->mot || det->MotDrapeauMorpho0()) return;
      if (det->mot->CommenceParMinuscule() && !n->DonneDependantGauche(224))
        SignaleSurNoeud(det, "Casse_CorrigeDeterSpecialSurNP_Majus", n);
      return Marque(det);
    }
    if (r.nimbeo) return;
    if (ch == 209 && h && h->ATrait(1183)) return;
    if (n->DonneIntroducteur()) {
      if (Minuscule(n)) SignaleSurNoeud(n, "AlerteMajusNPAvecParticule", nullptr, m);
    } else if (Majuscule(n)) {
      SignaleSurNoeud(n, "Casse_CorrigeNPAvecParticule_Minus", nullptr, m);
    }
    return Marque(n);
  }
  if ((w->EstCategorie(53) || w->AAutreLectureDeCategorie(53)) && !d) return;
  if (!Majuscule(n)) return;
  if (w->EstCategorie(2) && w->DonneInfoFlexion(1641) && ch == 242 && h && h->AInfoFlexion(1641)) return;
  // Heuristic of ours: a capitalised word of another category put in
  // apposition to a noun is its name («le bouton Annuler», «le film Partir»).
  if (ch == 40 && h && h->mot && h->mot->EstCategorie(45)) return Marque(n);
  bool deuxPoints = false, permission = false;
  if (!m->EstMajusculeInjustifiee(w, &deuxPoints, &permission)) return;
  if (!deuxPoints && EstPresDUneMajuscule(w)) return;
  if (deuxPoints) {
    if (r.apresDeuxPoints) return;
    SignaleSurNoeud(n, "Casse_CorrigeTouteCategDeuxPoints_Minus", nullptr, m);
  } else {
    if (r.inhabituelles != 2) return;
    SignaleSurNoeud(n, "Casse_CorrigeTouteCateg_Minus", nullptr, m);
  }
  Marque(n);
}

namespace {
// A symbol-like word that has no case: presentatives, list markers, quotes,
// brackets, parentheses, dashes and symbols.
bool EstSymboleSansCasse(const Mot* w) {
  switch (w->DonneCategorie()) {
    case 48: case 49: case 85: case 176: case 177: case 178: case 179: case 188: case 191: case 192: case 197:
      return true;
    default:
      return false;
  }
}
}  // namespace

bool ContexteAnalyse::VerifieCasseSaufSymbole(SArbre* n, SArbre* autre, Mot* mot, std::uint16_t relation) {
  if (mot && EstSymboleSansCasse(mot) && relation != 291 && relation != 295 &&
      (!mot->EstCategorie(69) || relation == 148))
    return false;
  if (n) n->VerifieMajusculePremierMot(this, autre, 0);
  return true;
}
