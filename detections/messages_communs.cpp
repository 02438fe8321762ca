/*
 * Phrases and decisions shared by the message builders: how a word, an antecedent, a separator or
 * a punctuation mark is named, and which guide article, prisme, error type or setting goes with an
 * agreement. The functions read the occurrence, its nodes and words and the user's settings, and
 * give back a value, text appended to the caller's context, or out parameters. Article and prisme
 * keep the caller's values on some paths, so callers must initialise them. ChoisisVerdictAccord
 * builds on ChoisisReglagePronom, which reads the settings through ReglagesDuNoeud.
 */
#include "detections/messages_communs.h"

#include <new>

#include "analyse/predicats_noms_determinants_temps.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/predicats_verbes.h"
#include "analyse/sarbre.h"
#include "constantes/ensembles_categories.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/types_erreur_enums.h"
#include "detections/correction_candidate_fr.h"
#include "detections/noeuds_detections.h"
#include "mots/mot.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "reglages/services_reglages.h"
#include "verbule/contexte_perso.h"
#include "verifications/predicats_surface.h"

namespace pos = reglages_fr::pos;

namespace {

// A null node or a node without a word leads to a null context, which is still handed to
// ReglagesFRDe; ChoisisReglagePronom tests the result for null before using it.
const ReglagesFR* ReglagesDuNoeud(const SArbre* n) {
  const ContextePerso* c = n && n->mot ? n->mot->DonneContextePerso() : nullptr;
  return ReglagesFRDe(c);
}

}  // namespace

// Placement new: the object is built in the caller's storage, so this call allocates nothing and
// the pointer returned is out itself.
ResultatMessage* MessageVide(ResultatMessage* out) { return new (out) ResultatMessage(); }

kdt::ChaineN CiteMot(const CorrectionCandidateFR& o) {
  // The referent text replaces the form only while the word's form still equals what was typed,
  // that is, when the word itself carries no other form to cite.
  if (!o.texteReferent.EstVide() && o.premierMot && o.premierMot->DonneChaine() == o.premierMot->DonneChaineTexte())
    return kdt::ChaineN(u"\vG") + o.texteReferent + kdt::ChaineN(u"\vg");
  typContexteDirect cite;
  cite.MetsMotEnAttente(o.premierMot).RendsMotEnAttente(0x2001);
  return cite.texte;
}

// Explains in parentheses what the pronoun stands for, from the first source present: antecedent
// text, antecedent node, antecedent word, then the other node. Nothing is written when none
// applies.
void CorrectionCandidateFR::AjouteMisPour(SArbre* pronom, typContexte& contexte, bool genre, bool nombre,
                                          SArbre* autre) const {
  Mot* p = MotDeTete(pronom);
  if (!p) return;
  const bool aucun = !genre && !nombre;
  // With neither flag set, either feature may justify the note; with one set, that one alone
  // counts. For genre=true, nombre=false, a number accord of 3 does not help: the gender accord
  // must be 3.
  const bool du =
      ((genre || aucun) && p->DonneGenreAccord() == 3) || ((nombre || aucun) && p->DonneNombreAccord() == 3);
  if (!du) return;
  if (!texteAntecedent.EstVide()) {
    if (texteAntecedent == kdt::ChaineN(u"une proposition")) {
      contexte.AjouteTexte(" (apparemment mis pour une proposition)");
      return;
    }
    contexte.AjouteTexte(" (apparemment mis pour \vG").AjouteChaine(texteAntecedent).AjouteTexte("\vg)");
    return;
  }
  if (noeudAntecedent) {
    contexte.AjouteTexte(" (mis pour ");
    contexte.AjouteRefMot(noeudAntecedent->DonneNoeudPorteur()).AjouteCode(0x7);
    contexte.AjouteTexte(")");
    return;
  }
  if (motAntecedent) {
    contexte.AjouteTexte(" (mis pour ");
    contexte.AjouteRefMot(motAntecedent).AjouteCode(0x2001);
    contexte.AjouteTexte(")");
    return;
  }
  Mot* m = MotDeTete(autre);
  // Avoids a note saying that a pronoun stands for itself: the same node, the same entry or,
  // below, the same form apart from case is skipped.
  if (!m || autre == pronom || m->DonneNoMot() == p->DonneNoMot()) return;
  kdt::ChaineN a = m->DonneChaine(), b = p->DonneChaine();
  if (a.Minusculise() == b.Minusculise()) return;
  contexte.AjouteTexte(" (mis pour ");
  contexte.AjouteRefMot(autre->DonneNoeudPorteur()).AjouteCode(0x7);
  contexte.AjouteTexte(")");
}

const char* CorrectionCandidateFR::DonneNomSeparateurTriades() const {
  const ReglagesFR* r = DonneReglagesFR();
  if (!r) return nullptr;
  // The kind of space matters only for separator 0: s=0, e=5 gives the thin space, s=0, e=3 gives
  // null, and s=1 gives the comma whatever e is. Callers must handle null.
  const int s = r->Entier(pos::kTypographieNombresTriades), e = r->Entier(pos::kTypographieNombresEspace);
  switch (s) {
    case 0:
      if (e == 4 || e == 5) return "une espace \vGfine\vg";
      if (e == 2) return "une espace \vGinsécable\vg";
      if (e == 1) return "une espace \vGsécable\vg";
      return nullptr;
    case 1:
      return "une virgule";
    case 2:
      return "un point";
    case 3:
      return "une apostrophe";
    default:
      return nullptr;
  }
}

// The first match wins, so the order of the tests is part of the rule. Without a head word both
// out parameters are left alone.
void CorrectionCandidateFR::ChoisisArticleAccordSujetVerbe(std::int32_t& article, ePrismeFR& prisme) const {
  SArbre* s = noeudReferent;
  Mot* m = MotDeTete(s);
  if (!m) return;
  prisme = ePrismeFR::ErreursGrammaireVerbe;
  using namespace guides;
  const bool verbal = ArbreEstVerbalInfinitifOuCategVerbale(s);
  // A coordination of verbal subjects is kept out here so that it can reach the G_SujetProp branch
  // further down.
  if (s->EstCoordination() && !verbal) {
    article = G_SujetCoordonne;
  } else if (m->EstMotFixe(MotFixeMajorite)) {
    article = G_SujetMajorite;
  } else if (m->EstMotFixe(MotFixeLaPlupartPronIndef)) {
    article = G_SujetLaPlupart;
  } else if (m->EstMotFixe(MotFixeMonde)) {
    article = G_SujetNomMonde;
  } else if (s->ATrait(1421)) {
    SArbre* de = s->DonneDependantDroite(92);
    if (s->ATrait(1166) || m->DonneCategorie() == 86)
      article = G_SujetCollectifFraction;
    else if (de && (EstCategorieDansGroupe(de->DonneCategorie(), 635) || de->DonneCategorie() == 404))
      article = G_SujetCollectifDe;
    else
      article = G_SujetCollectif;
  } else if (s->ATrait(2020)) {
    article = G_AccNomTitreHon;
  } else if (m->EstMotFixe(MotFixeNiLUnNiLAutre)) {
    article = G_SujetNiLUnNiLAutre;
  } else if (s->DonneCategorie() == 128) {
    article = G_SujetQuiRelatif;
  } else if (s->DonneCategorie() == 122) {
    article = G_SujetCe;
  } else if (verbal) {
    article = G_SujetProp;
  } else {
    SArbre* det = s->DonneDependantGauche(122);
    const typCateg c = m->DonneCategorie();
    if (c == 118 || c == 114 || (s->DonneCategorie() == 129 && m->AAutreLectureDeCategorie(55)) ||
        (det && det->mot && det->mot->DonneCategorie() == 55))
      article = G_SujetAdvDeQuantite;
    else
      article = G_AccordSujetVerbe;
  }
}

// Article and prisme are chosen together by branch; the later overrides for «gens» and «avoir
// l’air» change the article alone and keep the branch's prisme.
void CorrectionCandidateFR::ChoisisArticleAccordAdjectif(bool genre, bool nombre, std::int32_t& article,
                                                         ePrismeFR& prisme) const {
  SArbre* n = premierNoeud;
  SArbre* r = noeudReferent;
  SArbre* a = DonneArbreMaman();
  Mot* m = MotDeTete(n);
  if (!m || !r || !a) return;
  using namespace guides;
  const std::uint16_t c = n->DonneCategorie();
  if (m->EstCategorie(208)) {
    article = G_PPSeul;
    prisme = ePrismeFR::ErreursGrammaireParticipe;
  } else if (c == 66) {
    article = G_CiJoint;
    prisme = ePrismeFR::ErreursGrammaireAdjectif;
  } else if (m->EstCategorie(51) || n->EstCategAdjectivale() || c == 60 || c == 65 || c == 402) {
    if (nombre && n->ATrait(2010)) {
      article = G_PlurAdjRegleDeBase;
      prisme = ePrismeFR::ErreursOrthographeFlexion;
    } else {
      article = m->EstCategorie(65) ? G_QuelQuILSoit : G_AccordAdjNom;
      prisme = ePrismeFR::ErreursGrammaireAdjectif;
    }
    if (genre && r->mot && r->mot->EstMotFixe(MotFixeGens)) article = G_AccordGens;
  } else if (m->EstMotFixe(MotFixeNiLUnNiLAutre)) {
    article = G_SujetNiLUnNiLAutre;
    prisme = ePrismeFR::ErreursGrammaireVerbe;
  } else {
    article = G_AttrNonAdj;
    prisme = ePrismeFR::ErreursGrammaireNom;
  }
  if (a->EstAvoirLAir(n, true)) article = G_AvoirLAir;
}

// Checks the features of the node (t, p, nb) and the accord values of its head word (ta, ma, pa,
// na) against a closed list of combinations; anything not listed is false.
bool CorrectionCandidateFR::EstAccordCroiseEnPersonneEtNombre() const {
  SArbre* n = premierNoeud;
  Mot* w = MotDeTete(n);
  if (!w) return false;
  const std::uint8_t t = n->DonneTempsCompose(), p = n->DonnePersonne(), nb = n->DonneNombreLex();
  const std::uint8_t ta = w->DonneTempsAccord(), ma = w->DonneModesAccord(), pa = w->DonnePersonnesAccord(),
                     na = w->DonneNombreAccord();
  if (t == 4) {
    // The gate asks for ta 4, except for one combination that the p=2, nb=2 line accepts: ma=4,
    // ta=1, na=1 returns true there whatever pa is.
    if (ta != 4 && !(p == 2 && nb == 2 && ma == 4 && ta == 1 && na == 1)) return false;
    if (p == 1 && nb == 1) return pa == 2 && na == 2;
    if (p == 1 && nb == 2) return pa == 4 && na == 2;
    if (p == 2 && nb == 2) return (ta == 4 && pa == 1 && na == 1) || (ma == 4 && ta == 1 && na == 1);
    if (p == 4 && nb == 2) return pa == 1 && na == 2;
    return false;
  }
  if (nb != 1) return false;
  if (t == 2) return ta == 1 && ma == 1 && pa == 2 && na == 2;
  if (t == 1) return n->DonneTraitsVerbaux() == 4 && ta == 4 && ma == 1 && pa == 2 && na == 2;
  return false;
}

// prisme is set before the head word is checked, while article can stay untouched: a pronoun
// outside group 631 and outside relations 50 and 51, for instance, changes prisme only.
void CorrectionCandidateFR::ChoisisArticleAccordDeterminant(SArbre* n, SArbre* c, std::int32_t& article,
                                                            ePrismeFR& prisme) const {
  using namespace guides;
  prisme = ePrismeFR::ErreursGrammaireAdjectif;
  Mot* m = MotDeTete(n);
  if (!m) return;
  const std::uint16_t relation = DonneInfoMaman();
  if (!EstCategorieDansGroupe(n->DonneCategorie(), 631)) {
    if (m->DonneCategorie() == 45) {
      prisme = ePrismeFR::ErreursGrammaireNom;
      article = (relation == 50 || relation == 51) ? G_AttrNonAdj : G_AccDetNom;
    } else if (EstCategoriePronom(m->DonneCategorie())) {
      prisme = ePrismeFR::ErreursGrammairePronom;
      if (relation == 50 || relation == 51) article = G_AttrNonAdj;
    }
    return;
  }
  if (!c || !c->EstCoordination()) {
    if (m->DonneCategorie() == 208) {
      article = G_PPSeul;
      prisme = ePrismeFR::ErreursGrammaireParticipe;
    } else {
      article = G_AccordAdjNom;
    }
    return;
  }
  article = c->EstCoordinationGenre4()   ? G_AdjAvecNomsUnisParEt
            : c->EstCoordinationGenre8() ? G_AdjAvecNomsUnisParOu
                                         : G_AccordAdjNom;
}

const char* DonneDescriptionInitiale(const Mot& suivant) {
  if (suivant.CommencePar(u'h')) return "le «h» muet de ";
  return suivant.CommenceParVoyelle() ? "la voyelle initiale de " : "";
}

const char* DonneNomPonctuation(const Mot& w) {
  switch (w.DonneCategorie()) {
    case 176:
      if (w.ATrait(1334)) return "le guillemet français";
      if (w.EstMotFixe(static_cast<NoMotFixe>(521)) || w.EstMotFixe(static_cast<NoMotFixe>(520)))
        return "le guillemet français simple";
      if (w.ATrait(1331)) return "le guillemet anglais";
      if (w.ATrait(1332)) return "le guillemet anglais simple";
      return "le guillemet droit";
    case 177:
      return "le crochet";
    case 179:
      return "la parenthèse";
    // Category 180 covers several signs; the suspension points are what remains when no test above
    // matched, as the straight quotation mark is for category 176.
    case 180:
      if (w.ATrait(1231)) return "le point final";
      if (EstPointVirgule(&w)) return "le point-virgule";
      if (w.ATrait(1233) || w.ATrait(3849)) return "le point d’interrogation";
      if (w.ATrait(1244) || w.ATrait(1232)) return "le point d’exclamation";
      return "les points de suspension";
    case 185:
      return "le deux-points";
    case 187:
      return "le point-virgule";
    case 188:
      return "le tiret";
    default:
      return "ce signe de ponctuation";
  }
}

// Words other than «ses» and «ces» are glossed as pronouns. avantEtre takes precedence over the
// initial: «c'» gives "(pronom suivi du verbe «être»)" with it and "(pronom démonstratif)" without
// it.
kdt::ChaineN DonneGloseSesCes(const kdt::ChaineN& t, bool grammatical, bool avantEtre) {
  kdt::ChaineN m = t;
  m.Minusculise();
  typContexte c;
  c.AjouteTexte("(");
  if (m == kdt::ChaineN(u"ses")) {
    c.AjouteTexte(grammatical ? "déterminant possessif" : "«appartenant à elle ou à lui»");
  } else if (m == kdt::ChaineN(u"ces")) {
    c.AjouteTexte(grammatical ? "déterminant démonstratif" : "«que voici»");
  } else {
    c.AjouteTexte("pronom");
    if (avantEtre)
      c.AjouteTexte(" suivi du verbe «être»");
    else if (m.CommencePar(kdt::ChaineN(u"c")))
      c.AjouteTexte(" démonstratif");
    else if (m.CommencePar(kdt::ChaineN(u"s")))
      c.AjouteTexte(" personnel");
  }
  c.AjouteTexte(")");
  return c.texte;
}

// Tries je, tu, nous, then vous. A match needs both the pronoun and a setting value that passes
// the test for a raised flag, so with both flags false no setting is returned.
IdReglage ChoisisReglagePronom(SArbre* n, bool genre, bool nombre) {
  if (!n || !n->mot || n->mot->ATraitLexical43()) return IdReglage();
  const ReglagesFR* r = ReglagesDuNoeud(n);
  if (!r) return IdReglage();
  if (genre) {
    const int je = r->Entier(pos::kPronomsGenreJe), tu = r->Entier(pos::kPronomsGenreTu);
    if ((je == 2 || je == 3) && n->EstPronomJe()) return IdReglageFR(pos::kPronomsGenreJe);
    if ((tu == 2 || tu == 3) && n->EstPronomTu(true)) return IdReglageFR(pos::kPronomsGenreTu);
  }
  if (ArbreEstPronomNous(n, true)) {
    const int v = r->Entier(pos::kPronomsNous);
    // A gender disagreement needs a setting from 2 to 5, a number one a DonneNombreNous other than
    // 3; if neither holds, control goes on to the vous test.
    if ((genre && v >= 2 && v <= 5) || (nombre && r->DonneNombreNous() != 3)) return IdReglageFR(pos::kPronomsNous);
  }
  if (n->EstPronomVous(true) && ((genre && r->DonneGenreVous() != 1) || (nombre && r->DonneNombreVous() != 3)))
    return IdReglageFR(pos::kPronomsVous);
  return IdReglage();
}

// Both flags, or neither, keep the general EB_AccFautif. The pronoun setting has priority; the
// feminisation setting is put in only when valeur is still 0, which is read here as no setting.
VerdictAccord ChoisisVerdictAccord(const CorrectionCandidateFR& o, bool genre, bool nombre) {
  VerdictAccord v{EB_AccFautif, IdReglage()};
  if (genre && !nombre)
    v.typeErreur = o.premierNoeud && ArbreEstCategNom45EtTrait1335(o.premierNoeud) ? EB_AccEnGenreFeminisation
                                                                                   : EB_AccEnGenreFautif;
  else if (nombre && !genre)
    v.typeErreur = EB_AccEnNbreFautif;
  if (o.noeudReferent) v.reglage = ChoisisReglagePronom(o.noeudReferent, genre, nombre);
  if (v.reglage.valeur == 0 && v.typeErreur == EB_AccEnGenreFeminisation)
    v.reglage = IdReglageFR(pos::kGeneralFeminisationDesTitres);
  return v;
}
