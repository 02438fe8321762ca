// The spacing between adjacent words: the classification of a pair and the
// fixed rules (elision, signs without blanks, slash, postal code, runs of
// blanks, glued words).
#include <string_view>

#include "analex/predicats_lectures.h"
#include "analyse/contexte_analyse.h"
#include "analyse/predicats_determinants_quantifieurs.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/sarbre.h"
#include "constantes/types_erreur_enums.h"
#include "mots/message_detection.h"
#include "mots/mot.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"
#include "mots/predicats_noms_determinants_temps.h"
#include "mots/predicats_noms_propres_casse.h"
#include "mots/predicats_petites_classes.h"
#include "mots/predicats_ponctuation_limites.h"
#include "mots/predicats_regionalismes_divers.h"
#include "constantes/table_mots_fixes.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "verbule/phrase.h"
#include "verifications/espacements.h"
#include "verifications/espacements_communs.h"
#include "verifications/predicats_surface.h"
#include "verifications/verifications_surface.h"

namespace pos = reglages_fr::pos;

// ---- Raising -----------------------------------------------------------------------------------

// The words keep their tree detections from one candidate tree to the next:
// a pair met again raises nothing new.
void SignaleType(Mot* mot, const char* nom, Maman* relation) {
  const ServicesDetections& s = DonneServicesDetections();
  const FabriqueTypeDeDetection f = s.fabriquePourNom ? s.fabriquePourNom(nom) : nullptr;
  if (!f) return;
  for (const auto& d : mot->Detections(1))
    if (d && d->typeDeDetection == f) return;
  mot->AjouteDetectionAvecDonnee(f, nullptr, relation, nullptr, 0);
}

void SignaleMessage(Mot* mot, typContexte& texte, std::uint16_t typeErreur, IdReglage reglage, std::uint16_t nature,
                    std::uint32_t niveau, std::int32_t article) {
  for (const auto& d : mot->Detections(1))
    if (d && d->message.typeErreur == typeErreur && d->message.texte == texte.texte) return;
  mot->AjouteMessageSimple(nature, niveau, typeErreur, texte, article, reglage);
}

namespace {

bool EstCategorie196(Mot* m) { return m->DonneCategorie() == 196; }

void SignaleInutile(Mot* cible, const char* texte, std::uint16_t erreur) {
  typContexte t;
  t.AjouteTexte(texte);
  SignaleMessage(cible, t, erreur, IdReglage());
}

// The form without its non-letters is not empty.
bool ALettres(Mot* m) {
  kdt::ChaineN f = m->DonneChaine();
  return f.EnleveCarNonAlpha().Longueur() > 0;
}

// Step 8.1: the blanks around a slash.
void VerifieBarreOblique(ContexteAnalyse* c, Mot* l, Mot* r, int n) {
  if (EstDansNimbeo(c) || n == 0) return;
  Mot* s = l->DonneCategorie() == 196 ? l : r;
  if (s == r) {
    Mot* apres = r->TrouveMotADroite([](Mot*) { return true; }, false, false);
    if (r->DonneNbBlancsApresOrig() == 0 && apres && apres->DonneNbBlancsApresOrig() == 0 && ALettres(apres) &&
        apres->TrouveMotADroite(EstCategorie196, false, false))
      return;
  } else {
    Mot* avant = l->TrouveMotAGauche([](Mot*) { return true; }, false, false);
    if (avant && avant->DonneNbBlancsApresOrig() == 0 && ALettres(avant)) {
      Mot* barre = avant->ChercheMotAGauche([](Mot* m) { return EstCategorie196(m); }, false, 0);
      if (barre && barre->DonneNbBlancsApresOrig() == 0) return;
    }
  }
  l->MetsEspaceApresSelonContexte(c, 0, 0, s, false);
  if (s == r && r->DonneNbBlancsApresOrig() > 0) return;
  SignaleInutile(s, "L’espace de part et d’autre de la barre oblique est superflue.", EB_SlashEspSuperflueAutour);
}

// Step 8.2: the blanks between a province and its postal code.
void VerifieCodePostal(ContexteAnalyse* c, Mot* l, Mot* r, int n) {
  const ReglagesFR* reglages = ReglagesDeLAnalyse(c);
  const int v = reglages ? reglages->Entier(pos::kAdressesAlerterEspaceDoubleCodePostal) : 1;
  const bool nimbeo = EstDansNimbeo(c);
  const char* texte = nullptr;
  int voulu = 1;
  if (v == 2) {
    if (n == 2) return;
    voulu = 2;
    texte = "Vos réglages demandent deux espaces entre la mention de la province et celle du code postal.";
  } else if (v == 3) {
    if (n == 1) return;
    texte = "Vos réglages demandent une seule espace entre la mention de la province et celle du code postal.";
  } else {
    if (n == 1 || n == 2) return;
    texte = n == 3 ? "Il y avait trop d’espaces entre la mention de la province et celle du code postal."
                   : "Il n’y avait aucune espace entre la mention de la province et celle du code postal.";
  }
  if (!nimbeo) l->MetsEspaceApresSelonContexte(c, voulu, 0, r, false);
  typContexte t;
  t.AjouteTexte(texte);
  SignaleMessage(r, t, EB_EspaceAdresseCP, IdDe(pos::kAdressesAlerterEspaceDoubleCodePostal), 32, nimbeo ? 1 : 2,
                 kArticleCodePostal);
}

bool EstCategorieSansBlancRequis(typCateg c) { return c == 197 || c == 191 || c == 193 || c == 190 || c == 189; }

bool EstAlphanumerique(char16_t c) { return kdt::UniCaractere::EstLettre(c) || kdt::UniCaractere::EstChiffre(c); }

// The characters typed just before and just after a word (0 at either end
// of the sentence's text, or when a blank separates them).
char16_t CarColleAvant(const Mot* m) {
  const PhraseImpl* p = m->DonnePhrase();
  if (!p || m->DonneDebut() <= 0 || m->DonneDebut() >= p->NbJetons()) return 0;
  const std::u16string_view t = p->DonneTexteOrig().Vue();
  const int i = p->DebutJetonDansTexteOrigAnalyse(m->DonneDebut());
  return i > 0 && i <= static_cast<int>(t.size()) ? t[static_cast<std::size_t>(i - 1)] : 0;
}
char16_t CarColleApres(const Mot* m) {
  const PhraseImpl* p = m->DonnePhrase();
  if (!p || m->DonneFin() <= 0 || m->DonneFin() > p->NbJetons()) return 0;
  const std::u16string_view t = p->DonneTexteOrig().Vue();
  const int i = p->FinJetonDansTexteOrigAnalyse(m->DonneFin() - 1);
  return i >= 0 && i < static_cast<int>(t.size()) ? t[static_cast<std::size_t>(i)] : 0;
}

// The first character typed of the word's tokens (the reading's form may
// have lost a leading hyphen).
char16_t PremierCarTape(const Mot* m) {
  const PhraseImpl* p = m->DonnePhrase();
  if (!p || m->DonneDebut() < 0 || m->DonneDebut() >= p->NbJetons()) return 0;
  const kdt::ChaineN t = p->DonneTexte(m->DonneDebut(), m->DonneDebut() + 1);
  return t.Longueur() ? t[0] : 0;
}

// The quotation marks a literal is typed between (French ones take blanks inside).
bool EstGuillemetDeLitteral(char16_t c) { return c == u'"' || c == u'\u201C' || c == u'\u201D'; }

// The passage between the sign at token `ouvrant` and its twin holds no
// blank: a literal (a pattern, a path, a reference), not running text.
bool EstPassageSansBlanc(const PhraseImpl& p, int ouvrant) {
  const int fin = p.DonneNoJetonJumeau(ouvrant);
  if (p.DonneTypeJumeau(ouvrant) != 2 || fin <= ouvrant) return false;
  for (int j = ouvrant; j < fin; ++j)
    if (p.DonneNbBlancsOrig(j) != 0) return false;
  return true;
}

// The word lies inside quotation marks that enclose no blank
// («"/srv/www(/.*)?"»): its blanks are those of the quoted literal.
bool EstDansGuillemetsSansBlanc(const Mot* m) {
  const PhraseImpl* p = m->DonnePhrase();
  if (!p || m->DonneDebut() <= 0 || m->DonneDebut() >= p->NbJetons()) return false;
  for (int j = m->DonneDebut() - 1; j >= 0 && p->DonneNbBlancsOrig(j) == 0; --j) {
    const kdt::ChaineN& t = p->Jeton(j).texte;
    if (t.Longueur() == 1 && EstGuillemetDeLitteral(t[0]) && p->DonneNoJetonJumeau(j) >= m->DonneFin())
      return EstPassageSansBlanc(*p, j);
  }
  return false;
}

// A one-character point followed at once by a lower-case letter, a digit
// or a slash (a file extension, an address, a decimal, a path «./bd»), or a
// hyphen or slash typed between two letters or digits or before a wildcard
// (a reference, a pattern «apache2-suexec-*»), belongs to a word: its
// blanks are not those of a sign.
bool EstSigneDansUnMot(const Mot* m) {
  if (!m || m->DonneChaine().Longueur() != 1) return false;
  const char16_t c = m->DonneChaine()[0];
  const char16_t apres = CarColleApres(m);
  if (c == u'.') return kdt::UniCaractere::EstMinuscule(apres) || kdt::UniCaractere::EstChiffre(apres) || apres == u'/';
  // An en or em dash glued between two hours is the dash of an interval
  // («9 h–18 h»), as between two numbers.
  if (c == u'\u2013' || c == u'\u2014')
    return CarColleAvant(m) && apres && m->TrouveMotAGauche(EstCategHeure, false, false) &&
           m->TrouveMotADroite(EstCategHeure, false, false);
  if (c != u'-' && c != u'\u2011' && c != u'/') return false;
  return EstAlphanumerique(CarColleAvant(m)) && (EstAlphanumerique(apres) || apres == u'*');
}

// An opening bracket glued to the word before it whose passage holds no
// blank («hosts(5)», «mot[1]»), or that a quoted literal follows at once
// («system("cd /tmp")»): a reference, a note call or a call, written glued.
bool EstAppelColle(const Mot* m) {
  const PhraseImpl* p = m->DonnePhrase();
  const int j = m->DonneDebut();
  if (!p || j <= 0 || j + 1 >= p->NbJetons() || p->DonneNbBlancsOrig(j - 1) != 0) return false;
  const char16_t c = p->PremierCarDuJeton(j);
  if (c != u'(' && c != u'[') return false;
  return EstPassageSansBlanc(*p, j) ||
         (p->DonneNbBlancsOrig(j) == 0 && EstGuillemetDeLitteral(p->PremierCarDuJeton(j + 1)));
}

// Step 8.4: a missing blank between two words.
void VerifieBlancManquant(ContexteAnalyse* c, Mot* l, Mot* r, Maman* m, int n) {
  const typCateg cL = l->DonneCategorie();
  const typCateg cR = r->DonneCategorie();
  if (l->DonneCategorie() == 69 && l->EstDrapeau9() && r->AInfoFlexionSauf(1674) && r->CommenceParMajuscule() &&
      l->TrouveMotSelon([](Mot* x) { return EstCategIdentificateur(x); }, false, false))
    return;
  if (cR == 69 && EstSymboleEtInfoFlexion1717(l)) return;
  if ((cL == 68 || l->EstDrapeau8()) && EstParentheseFermante(r) &&
      r->TrouveMotADroite(EstParentheseFermanteOuContenu, false, false))
    return;
  if (EstCategGuillemetEtTrait1332(l) && n == 0 && l->DonneDebut() > 0 && l->DonneNbBlancsOrigAvant() == 0) return;
  if (cL == 2 && m && m->relation == 242) return;
  if (cL == 180 && l->DonneChaine().Longueur() >= 5 && cR == 69) return;
  if (Mot* lie = r->DonneMotLie(); lie && lie->EstMotFixe(MotFixeTraitDUnion) &&
                                   kdt::UniCaractere::EstLettre(l->DonneChaine()[l->DonneChaine().Longueur() - 1]) &&
                                   r->EstEnFinDeSegment() && c->EstFinDeParagraphe(false))
    return;
  if (n != 0 || r->EstDrapeauMorpho4() || (cR == 176 && r->ATrait(1333) && r->EstSigneOuvrant())) return;
  // Nothing is missing after an elision, an opening bracket or a hyphen,
  // nor before a closing bracket or a sign; a point glued to a lower-case
  // word or a comma between digits is inside a word (address, decimal).
  const kdt::ChaineN& fl = l->DonneChaine();
  const char16_t fin = fl.Longueur() ? fl[fl.Longueur() - 1] : 0;
  const char16_t debut = r->DonneChaine().Longueur() ? r->DonneChaine()[0] : 0;
  const char16_t tape = PremierCarTape(r);
  if (tape == u'-' || tape == u'\u2011') return;  // «CD-Rom», «faut-il»: the hyphen joins them
  if (l->FinitParApostrophe() || fin == u'(' || fin == u'[' || fin == u'{' || fin == u'-' || fin == u'\u2011' ||
      fin == u'/' || fin == u'\u00AB' || fin == u'"')
    return;
  if (!(EstAlphanumerique(debut) || debut == u'(' || debut == u'[' || debut == u'{')) return;
  if (fl == kdt::ChaineN(".") && !kdt::UniCaractere::EstMajuscule(debut)) return;
  if (fl == kdt::ChaineN(",") && kdt::UniCaractere::EstChiffre(debut) &&
      kdt::UniCaractere::EstChiffre(CarColleAvant(l)))
    return;
  const bool styleG4 = l->AAttributStyle2(), styleD4 = r->AAttributStyle2();
  const bool styleG8 = l->AAttributStyle3(), styleD8 = r->AAttributStyle3();
  const bool courte = r->DonneChaine().Longueur() <= 2;
  if ((styleD4 && !styleG4) || (styleG4 && !styleD4 && courte)) return;
  if ((styleD8 && !styleG8) || (styleG8 && !styleD8 && courte)) return;
  if (l->EstMotFixe(MotFixePresque) || l->EstMotFixe(MotFixeChaque) || cL == 136 ||
      (l->ATrait(1228) && l->EstDrapeauMorpho2Orig() && !l->EstDrapeauMorpho2())) {
    l->MetsEspaceApresSelonContexte(c, 1, 0, r, false);
    return;
  }
  // A comma typed against the next word after a blank («mot ,mot»): the
  // finding on the blank before it moves the blank, one finding.
  if (cL == 184 && l->DonneNbBlancsOrigAvant() > 0) {
    Mot* avant = l->TrouveMotAGauche([](Mot*) { return true; }, false, false);
    if (avant && !EstCategGuillemetEtLexie58(avant)) {
      l->MetsEspaceApresSelonContexte(c, 1, 0, r, false);
      return;
    }
  }
  if (r->EstDrapeauAccord4() && !r->EstDrapeauMorpho4()) {
    SignaleType(l, "Typo_EspaceRequise_TDUSupprimay", nullptr);
    return;
  }
  if (EstAppelColle(r)) return;
  bool f = false;
  const char16_t premier = r->DonneChaine()[0];
  if (premier == u'(' || premier == u'[' || premier == u'{') {
    Mot* apres = r->TrouveMotADroite([](Mot*) { return true; }, false, false);
    f = !apres || kdt::UniCaractere::EstChiffre(apres->DonneChaine()[0]);
  }
  if (!f && cR == 69 && r->DonneChaine().Longueur() <= 3 && r->NeContientQueDesChiffres()) {
    const char16_t dernier = l->DonneChaine()[l->DonneChaine().Longueur() - 1];
    f = (dernier == u')' || dernier == u']' || dernier == u'}' || kdt::UniCaractere::EstLettre(dernier)) &&
        !r->TrouveMotADroite([](Mot* x) { return x->DonneCategorie() == 69; }, false, false);
  }
  if (f) {
    SignaleInutile(l, "Une espace est requise à droite dans ce contexte.", EB_EspaceRequiseDivTypo);
    l->MetsEspaceApresSelonContexte(c, 1, 0, r, false);
  } else {
    SignaleType(l, "Typo_EspaceRequise_Div", nullptr);
  }
}

// Step 8: the fixed rules.
void VerifieReglesFixes(ContexteAnalyse* c, Mot* l, Mot* r, Maman* m, int n) {
  const typCateg cL = l->DonneCategorie();
  const typCateg cR = r->DonneCategorie();
  if (cL == 196 || cR == 196) {
    VerifieBarreOblique(c, l, r, n);
    return;
  }
  if (EstCategCodePostal(r) && (EstCategNomPropre68EtTrait1415(l) || EstCategNomPropre68EtInfoFlexion1811(l) ||
                                EstParentheseFermante(l) || cL == 184)) {
    VerifieCodePostal(c, l, r, n);
    return;
  }
  if (n >= 2) {
    const ReglagesFR* reglages = ReglagesDeLAnalyse(c);
    if (EstDansNimbeo(c) || !reglages || !reglages->Booleen(pos::kEspacementsCorrigerEspacesSuperflues) ||
        l->BlancsSuivantsIncluentRetour())
      return;
    l->MetsEspaceApresSelonContexte(c, 1, 0, r, false);
    typContexte t;
    if (n == 2) {
      t.AjouteTexte("Il y a deux espaces à droite, alors qu’une seule espace est requise dans ce contexte.");
    } else {
      t.AjouteTexte("Il y a plusieurs espaces à droite de ");
      t.AjouteRefMot(l).AjouteCode(0x2001);
      t.AjouteTexte(". Si c’est pour des raisons d’alignement, il vaut habituellement mieux utiliser les tabulateurs.");
    }
    SignaleMessage(l, t, EB_EspaceSuperflue, IdDe(pos::kEspacementsCorrigerEspacesSuperflues), n == 2 ? 32 : 15);
    return;
  }
  if (EstCategorieSansBlancRequis(cL) || EstCategorieSansBlancRequis(cR)) return;
  if (l->EstSymbole() && !l->ATrait(1415) && l->AMemeSens(r)) return;
  VerifieBlancManquant(c, l, r, m, n);
}

}  // namespace

// ---- The pair ------------------------------------------------------------------------------------

bool Mot::ClasseEspacement(typCateg cL, Maman* m, Mot* r, typCateg cR, ClassementEspace* k) {
  *k = ClassementEspace();
  auto finale = [r, cR]() { return !r || (cR != 184 && !r->ATrait(2121)); };
  if (debut_ == 0 && EstTiretDeListe(this)) {
    k->genre = 12;
    k->autres = true;
    return finale();
  }
  if (EstSigneOuvrant() && (cL == 176 || cL == 177 || cL == 179 || cL == 188)) {
    k->paires = true;
    return finale();
  }
  if (r && !r->EstSigneOuvrant() && (cR == 176 || cR == 177 || cR == 179 || cR == 188)) {
    k->paires = true;
    return true;
  }
  if (r && (cR == 180 || cR == 185 || cR == 187)) {
    k->ponctuation = true;
    return true;
  }
  if (cL == 185) {
    k->ponctuation = true;
    return finale();
  }
  SArbre* noeud = m ? m->noeud : nullptr;
  if (!r && cL == 180) {
    k->ponctuation = true;
    return true;
  }
  if (r) {
    if (((cL == 69 && DonneValeurNumerique() >= 1 && DonneValeurNumerique() <= 31) ||
         (ATrait(1082) && EstAbreviation(false))) &&
        r->DonneCategorie() == 45 && r->AInfoFlexionSauf(1711)) {
      k->genre = 4;
      k->dates = true;
      return finale();
    }
    if (noeud && noeud->mot && noeud->mot->DonneCategorie() == 45 && noeud->mot->AInfoFlexionSauf(1711)) {
      SArbre* annee = noeud->DonneDependantDroite(45);
      if (annee && annee->mot && annee->mot->DonneCategorie() == 100 && noeud->EstImmediatementAvant(annee, false)) {
        k->genre = 5;
        k->dates = true;
        return finale();
      }
    }
  }
  if (noeud && noeud->mot && noeud->mot->DonneCategorie() == 45 && noeud->mot->AInfoFlexionSauf(1664)) {
    SArbre* date = nullptr;
    if (SArbre* d110 = noeud->DonneDependantDroite(110)) {
      date = d110->DonneNoeudDeTete()->DonneDependantGauche(122);
    } else {
      date = noeud->DonneDependantDroite(45);
    }
    if (date && date->mot && date->mot->DonneCategorie() == 69 && ArbreEstNombreEntre1Et31(date) &&
        noeud->EstImmediatementAvant(date, false)) {
      k->genre = 6;
      k->dates = true;
      return r ? finale() : true;
    }
  }
  if (noeud && ATrait(1177) && EstAbreviation(false) && noeud->DonneDependantDroite(209)) {
    k->genre = 8;
    k->nomsDeFamille = true;
    return finale();
  }
  if (noeud && noeud->mot &&
      (noeud->mot->DonneCategorie() == 83 ||
       (noeud->mot->DonneCategorie() == 68 && noeud->mot->AInfoFlexionSauf(1783)))) {
    SArbre* nom = noeud->DonneDependantDroite(212);
    if (nom && (noeud->EstImmediatementAvant(nom, false) || nom->DonneCategorie() == 300) && nom->mot &&
        !nom->MotDrapeauMorpho4()) {
      k->initiale = noeud->ATrait(1212) || noeud->mot->DonneCategorie() == 83;
      k->genre = k->initiale ? 10 : 9;
      k->nomsDeFamille = true;
      return finale();
    }
  }
  if (!r && cL != 180) {
    // Rule 12 only.
  }
  if (((cL == 68 && ATrait(1210)) || cL == 6 || cL == 53) && m && m->mere && m->mere->noeud && noeud) {
    SArbre* parent = m->mere->noeud;
    bool particule = false;
    if (m->relation == 224) {
      Maman* gp = m->mere->mere;
      const bool exclu =
          gp && gp->noeud && ((gp->noeud->ATrait(1206) && !gp->noeud->ATrait(4202)) || gp->noeud->ATrait(1335));
      particule = !exclu && noeud->mot && !noeud->MotDrapeauMorpho2();
    } else if (m->relation == 122) {
      SArbre* p224 = parent->DonneDependantGauche(224);
      particule = p224 && noeud->mot && p224->DonneFin() == noeud->mot->DonneDebut() &&
                  noeud->EstImmediatementAvant(parent, false) && !noeud->MotDrapeauMorpho2();
    }
    if (particule) {
      k->genre = 11;
      k->nomsDeFamille = true;
      return r ? finale() : true;
    }
  }
  if (r) {
    const bool nombre = cL == 69;
    // (Our lexicon files «%» as a symbol, not as a noun with trait 1336.)
    if (nombre && (EstCategNom45EtTrait1336(r) || (cR == 197 && r->DonneChaine().Vue() == u"%"))) {
      k->genre = 0;
    } else if ((nombre || cL == 76) &&
               (EstSymboleEtInfoFlexion1717(r) || (r->AInfoFlexionSauf(1717) && cL != 76 && cR != 76))) {
      k->genre = 1;
    } else if (nombre && cR == 86) {
      k->genre = 2;
    } else if (nombre && cR == 45 && r->AInfoFlexionSauf(1703) &&
               (r->EstAbreviation(false) || r->DonneInfoFlexion(1855))) {
      // (A unit symbol of our lexicon, class 1855, is its abbreviation: «10km».)
      k->genre = 3;
    }
    if (k->genre <= 3) {
      k->symboles = true;
      return finale();
    }
    std::uint8_t chiffre = 0, romain = 0;
    bool ordinal = false;
    int identificateur = 0;
    if (m && m->DonneTypeNombreAppose(&chiffre, &romain, &ordinal, &identificateur)) {
      k->chiffre = chiffre != 0;
      k->romain = romain != 0;
      k->ordinal = ordinal;
      k->identificateur = identificateur != 0;
      k->genre = 7;
      k->autres = true;
      return finale();
    }
  }
  if ((cL == 69 || cL == 73 || cL == 74) && m && m->EstNumeralSuiviDUnNom(this, r, &k->cardinal, &k->ordinal)) {
    k->genre = 13;
    k->autres = true;
    return finale();
  }
  k->cardinal = k->ordinal = false;
  return false;
}

void VerifieEspaceEntreMots(ContexteAnalyse* c, Mot* l, Mot* r, Maman* m) {
  // The blanks are those of the typed sentence: none to judge without one.
  if (!l || !r || !l->DonnePhrase()) return;
  const int n = l->DonneDrapeauxMorpho30();
  const typCateg cL = l->DonneCategorie();
  // A comma read as a sign of its own (after an interjection: «Bonjour ,») is spaced as a comma.
  const typCateg cR = r->DonneCategorie() == 180 && r->DonneChaine().Vue() == u"," ? 184 : r->DonneCategorie();
  if (r->EstDrapeauAccord4() && !r->EstDrapeauMorpho4() && (cL == 2 || l->ATraitLexical42())) return;
  if (l->DonneNoLexie() == r->DonneNoLexie() && (cL == 196 || cL == 184 || cL == 187 || cL == 180)) return;
  if (l->BlancsSuivantsIncluentRetour()) return;
  if (EstSigneDansUnMot(l) || EstSigneDansUnMot(r) || EstDansGuillemetsSansBlanc(r)) return;
  const bool nimbeo = EstDansNimbeo(c);
  ClassementEspace classe;
  if (l->ClasseEspacement(cL, m, r, cR, &classe)) {
    if (nimbeo) return;
    const ReglagesFR* reglages = ReglagesDeLAnalyse(c);
    if (!reglages) return;
    if ((classe.ponctuation && !reglages->Booleen(pos::kEspacementsCorrigerEspacesSignesPonctuation)) ||
        (classe.paires && !reglages->Booleen(pos::kEspacementsCorrigerEspacesSignesPonctuationParPaire)) ||
        (classe.symboles && !reglages->Booleen(pos::kEspacementsCorrigerEspacesSymboles)) ||
        (classe.dates && !reglages->Booleen(pos::kEspacementsCorrigerEspacesDates)) ||
        (classe.nomsDeFamille && !reglages->Booleen(pos::kEspacementsCorrigerEspacesNPDeFamille)) ||
        (classe.autres && !reglages->Booleen(pos::kEspacementsCorrigerEspacesAutres)))
      return;
    VerifieEspacesSelonReglages(c, l, cL, r, cR, m, classe);
    return;
  }
  // Step 6: a useless blank on the right of L.
  std::uint16_t e = 0;
  if ((l->EstDrapeauMorpho2() && l->ATrait(1228)) || (l->ATrait(3538) && l->FinitParApostrophe())) {
    e = EB_ElisionEspaceSuperflue;
  } else if (r->EstDrapeauMorpho4()) {
    e = EB_EspaceSuperflueDiv;
  } else if (r->EstDrapeau10() && n == 0 && l->DonneChaine().Longueur() == 1 && l->DonneChaine().Vue() != u"à") {
    return;
  } else if (cL == 178 && l->EstSigneOuvrant()) {
    e = EB_PaireEspaceSuperflue;
  }
  if (e) {
    if (n > 0) {
      l->MetsEspaceApresSelonContexte(c, 0, 0, l, false);
      // Elided by a correction of its own (typed in full): the blank goes
      // with that correction, not as a finding of its own.
      if (l->EstDrapeauAccord2() || !l->EstDrapeauMorpho2())
        SignaleInutile(l, "L’espace à droite est inutile dans ce contexte.", e);
    }
    return;
  }
  // Step 7: a useless blank on the left of R.
  std::uint16_t h = 0;
  if (cR == 184)
    h = EB_PonctEspaceSuperflueLangue;
  else if (cR == 178 && !r->EstSigneOuvrant())
    h = EB_PaireEspaceSuperflue;
  else if (cR == 195 || cR == 204)
    h = EB_SymboleTradeMarkEspSuperflue;
  else if (r->ATrait(2121))
    h = EB_SymboleDegreEspSuperflue;
  if (h) {
    if (!(EstCategGuillemetEtLexie58(l) && r->TrouveMotADroite(EstCategGuillemetSaufLexie58, false, false))) {
      if (n > 0) {
        if (cR == 184) {
          SignaleType(r, "Typo_EspaceSuperflue", nullptr);
        } else {
          l->MetsEspaceApresSelonContexte(c, 0, 0, r, false);
          const char* texte = !r->ATrait(2121) ? "L’espace à gauche est inutile dans ce contexte."
                              : cL == 69       ? "On ne met aucune espace entre le chiffre et le symbole de degré."
                                               : "On ne met aucune espace devant le symbole de degré.";
          SignaleInutile(r, texte, h);
        }
      }
      return;
    }
  }
  VerifieReglesFixes(c, l, r, m, n);
}
