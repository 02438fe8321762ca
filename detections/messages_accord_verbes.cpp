// The messages of the agreement of verbs: the verb with its subject, the
// attribute with its subject, the past participle with its subject or its
// direct object, and the participles of «avoir» that stay invariable.
#include "analyse/controles.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_noms_determinants_temps.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/types_erreur_enums.h"
#include "detections/correction_candidate_fr.h"
#include "detections/messages.h"
#include "detections/messages_communs.h"
#include "mots/message_detection.h"
#include "mots/mot.h"
#include "reglages/positions_reglages.h"

namespace messages {

namespace {

using namespace guides;

Mot* MotDuNoeud(SArbre* n) { return n ? n->mot : nullptr; }

ResultatMessage* Remplis(ResultatMessage* out, typContexte& contexte, std::uint16_t nature, std::uint16_t typeErreur,
                         std::int32_t article, ePrismeFR prisme, IdReglage reglage = IdReglage()) {
  return RemplisResultatMessage(out, nature, 2, typeErreur, contexte, article, IdPrisme{prisme}, reglage,
                                kSansSuggestion);
}

// The participle's verdict: what the agreement changed on its word (agreed
// values against the node's), its error type, nature and setting.
struct VerdictParticipe {
  bool genre = false;
  bool nombre = false;
  std::uint16_t typeErreur = EB_AccFautif;
  std::uint16_t nature = 47;
  IdReglage reglage;
};

VerdictParticipe ChoisisVerdictParticipe(const CorrectionCandidateFR& o, SArbre* lie) {
  VerdictParticipe v;
  SArbre* n = o.premierNoeud;
  Mot* w = MotDuNoeud(n);
  if (!w) return v;
  v.genre = !(w->DonneGenreAccord() & n->DonneGenreLex());
  v.nombre = !(w->DonneNombreAccord() & DonneNombreMotVariable(n));
  if (v.nombre && !v.genre) {
    v.typeErreur = EB_AccEnNbreFautif;
    v.nature = 63;
  } else if (v.genre && !v.nombre) {
    v.typeErreur = ArbreEstCategNom45EtTrait1335(n) ? EB_AccEnGenreFeminisation : EB_AccEnGenreFautif;
    v.nature = 43;
  }
  if (lie) v.reglage = ChoisisReglagePronom(lie, v.genre, v.nombre);
  if (v.reglage.valeur == 0 && v.typeErreur == EB_AccEnGenreFeminisation)
    v.reglage = IdReglageFR(reglages_fr::pos::kGeneralFeminisationDesTitres);
  return v;
}

// The gender-number agreement of an attribute with its subject (the agent).
ResultatMessage* MessageAccordAttributAvecAgent(ResultatMessage* out, CorrectionCandidateFR& o, bool genre,
                                                bool nombre) {
  SArbre* r = o.noeudReferent;
  const kdt::ChaineN ecrit = o.texteReferent;
  if (!o.premierNoeud || (!r && ecrit.EstVide())) return MessageVide(out);
  std::int32_t article = 0;
  ePrismeFR prisme = ePrismeFR::SansPrisme;
  o.ChoisisArticleAccordAdjectif(genre, nombre, article, prisme);
  const VerdictAccord verdict = ChoisisVerdictAccord(o, genre, nombre);
  typContexte c;
  if (!r) {
    c.AjouteRefMot(o.premierNoeud->DonneNoeudPorteur()).AjouteCode(0x7);
    c.AjouteTexte(" et \vG").AjouteChaine(ecrit).AjouteTexte("\vg doivent être du même genre et du même nombre.");
  } else if (r->EstVerbe() && (r->DonneTraitsVerbaux() & 8)) {
    c.AjouteRefMot(o.premierNoeud->DonneNoeudPorteur()).AjouteCode(0x7).AjouteTexte(" s’accorde avec ");
    c.AjouteTexte(r->DonnePersonne() == 2 ? (r->DonneNombreLex() == 1 ? "\vGtu\vg" : "\vGvous\vg") : "\vGnous\vg");
    c.AjouteTexte(", sujet sous-entendu de ");
    c.AjouteRefMot(r->DonneNoeudPorteur()).AjouteCode(0x7).AjouteTexte(".");
  } else {
    c.AjouteRefMot(o.premierNoeud->DonneNoeudPorteur()).AjouteCode(0x7).AjouteTexte(" et ");
    c.AjouteRefMot(r->DonneNoeudPorteur()).AjouteCode(0x5);
    o.AjouteMisPour(r, c, genre, nombre, nullptr);
    c.AjouteTexte(" doivent être du même genre et du même nombre.");
    o.premierNoeud->AjouteNoteCoordinationMixte(r, genre, c);
  }
  return RemplisResultatMessage(out, 47, 2, verdict.typeErreur, c, article, IdPrisme{prisme}, verdict.reglage,
                                kSansSuggestion);
}

// The shared subject-verb message; `c` may already hold the text.
ResultatMessage* MessageAccordSujetVerbe(ResultatMessage* out, CorrectionCandidateFR& o, typContexte& c) {
  SArbre* n = o.premierNoeud;
  SArbre* r = o.noeudReferent;
  const kdt::ChaineN ecrit = o.texteReferent;
  Mot* w = MotDuNoeud(n);
  if (!w || (!r && ecrit.EstVide())) return MessageVide(out);
  std::int32_t article = 0;
  ePrismeFR prisme = ePrismeFR::SansPrisme;
  o.ChoisisArticleAccordSujetVerbe(article, prisme);
  std::uint16_t typeErreur, nature;
  const bool personne = n->DonnePersonne() == w->DonnePersonnesAccord();
  if (w->DonneNombreAccord() & n->DonneNombreLex()) {
    typeErreur = personne ? EB_AccSujetVerbeFautif : EB_AccPersFautifSujetVerbe;
    nature = personne ? 66 : 72;
  } else {
    const bool communes = n->DonnePersonne() & w->DonnePersonnesAccord();
    typeErreur = communes ? EB_AccEnNbreFautif : EB_AccSujetVerbeFautif;
    nature = communes ? 63 : 66;
  }
  if (o.EstAccordCroiseEnPersonneEtNombre()) {
    typeErreur = EB_AccPersFautifSujetVerbe;
    nature = 66;
  }
  if (c.texte.EstVide()) {
    c.AjouteRefMot(n->DonneNoeudPorteur()).AjouteCode(0x1).AjouteTexte(" s’accorde");
    if (nature == 63) c.AjouteTexte(" en nombre");
    if (nature == 72) c.AjouteTexte(" en personne");
    c.AjouteTexte(" avec ");
    if (!r) {
      c.AjouteTexte("\vG").AjouteChaine(ecrit).AjouteTexte("\vg");
    } else if (r->DonneDependant(199) || r->EstNomAvecDependant215(false)) {
      c.AjouteRefMot(r->DonneNoeudPorteur()).AjouteCode(0x8);
    } else {
      c.AjouteRefMot(r->DonneNoeudPorteur()).AjouteCode(0x7);
      o.AjouteMisPour(r, c, false, true, nullptr);
    }
    c.AjouteTexte(".");
  }
  return Remplis(out, c, nature, typeErreur, article, prisme);
}

}  // namespace

// ---- Subject and verb -------------------------------------------------------------------------

ResultatMessage* MessageAccordVerbeAvecSujet_P1Plur(ResultatMessage* out, CorrectionCandidateFR& o) {
  typContexte c;
  return MessageAccordSujetVerbe(out, o, c);
}

// ---- Attribute and subject ------------------------------------------------------------------------

ResultatMessage* MessageAccordAttributAvecAgent_FemPlur(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageAccordAttributAvecAgent(out, o, true, true);
}
ResultatMessage* MessageAccordAttributAvecAgent_Feminin(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageAccordAttributAvecAgent(out, o, true, false);
}
ResultatMessage* MessageAccordAttributAvecAgent_Pluriel(ResultatMessage* out, CorrectionCandidateFR& o) {
  return MessageAccordAttributAvecAgent(out, o, false, true);
}

// ---- Past participles ---------------------------------------------------------------------------

ResultatMessage* MessageAccordPartPasseAvecEtreAvecSujet_FemPlur(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* n = o.premierNoeud;
  SArbre* r = o.noeudReferent;
  const kdt::ChaineN ecrit = o.texteReferent;
  if (!n || (!r && ecrit.EstVide())) return MessageVide(out);
  const VerdictParticipe v = ChoisisVerdictParticipe(o, r);
  const bool pronominal = n->ATraitSyntaxique(2);
  const std::int32_t article = !pronominal             ? G_PPAvecEtre
                               : n->DonneDependant(81) ? G_PPPronominalAvecCOD
                                                       : G_PPPronominalSansCOD;
  typContexte c;
  if (pronominal)
    c.AjouteTexte("Le participe passé de ce verbe pronominal");
  else
    c.AjouteRefMot(n->DonneNoeudPorteur()).AjouteCode(0x1).AjouteTexte(", participe passé employé avec \vGêtre\vg,");
  SArbre* s = n->DonneDependant(295);
  SArbre* h = s ? (r ? s : nullptr) : r;
  if (h) {
    const bool sousEntendu = h->EstVerbe() && h->DonneTraitsVerbaux() == 8;
    c.AjouteTexte(s             ? " s’accorde avec son sujet, "
                  : sousEntendu ? " s’accorde avec le sujet logique (sous-entendu) de "
                                : " s’accorde avec son agent, ");
    c.AjouteRefMot(h->DonneNoeudPorteur()).AjouteCode(0x5);
    if (s) o.AjouteMisPour(s, c, v.genre, v.nombre, r);
  } else {
    c.AjouteTexte(s ? " s’accorde avec son sujet, " : " s’accorde avec son agent, ");
    c.AjouteTexte("\vG").AjouteChaine(ecrit).AjouteTexte("\vg");
    if (!o.texteAntecedent.EstVide())
      c.AjouteTexte(" (apparemment mis pour \vG").AjouteChaine(o.texteAntecedent).AjouteTexte("\vg)");
  }
  c.AjouteTexte(".");
  if (SArbre* reflechi = n->DonneDependant(287)) {
    c.AjouteTexte(" Le pronom réfléchi ");
    c.AjouteRefMot(reflechi->DonneNoeudPorteur()).AjouteCode(0x1);
    c.AjouteTexte(" est ici sans fonction logique.");
  }
  return Remplis(out, c, 47, v.typeErreur, article, ePrismeFR::ErreursGrammaireParticipe, v.reglage);
}

ResultatMessage* MessageAccordPartPasseAvecAvoirEtCODAGauche_FemPlur(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* n = o.premierNoeud;
  SArbre* r = o.noeudReferent;
  if (!n || !r) return MessageVide(out);
  const VerdictParticipe v = ChoisisVerdictParticipe(o, r);
  std::int32_t article = G_PPAvecAvoir;
  typContexte c;
  c.AjouteRefMot(n->DonneNoeudPorteur()).AjouteCode(0x1);
  Mot* w = n->mot;
  if (r->mot && r->mot->EstCategorie(126)) {
    c.AjouteTexte(" s’accorde avec son COD ");
    c.AjouteRefMot(r->DonneNoeudPorteur()).AjouteCode(0x5);
    o.AjouteMisPour(r, c, v.genre, v.nombre, o.noeudAntecedent);
    c.AjouteTexte(" placé devant.");
    const bool proposition = n->ATrait(1276);
    if (proposition && w->DonneNombreAccord() == 1 && w->DonneGenreAccord() == 1)
      c.AjouteTexte(" Si \vGque\vg remplace plutôt une proposition sous-entendue, gardez le masculin singulier.");
    article = proposition ? G_PropSousEntendueCOD : G_QueDelicatPourAccord;
  } else {
    c.AjouteTexte(", participe passé employé avec \vGavoir\vg, s’accorde avec son COD ");
    c.AjouteRefMot(r->DonneNoeudPorteur()).AjouteCode(0x5);
    o.AjouteMisPour(r, c, v.genre, v.nombre, o.noeudAntecedent);
    c.AjouteTexte(", placé devant.");
  }
  return Remplis(out, c, v.nature, v.typeErreur, article, ePrismeFR::ErreursGrammaireParticipe, v.reglage);
}

ResultatMessage* MessageAccordPartPasseAvecEtrePronEtCODAGauche_FemPlur(ResultatMessage* out,
                                                                        CorrectionCandidateFR& o) {
  SArbre* n = o.premierNoeud;
  SArbre* r = o.noeudReferent;
  if (!n || !r) return MessageVide(out);
  const VerdictParticipe v = ChoisisVerdictParticipe(o, r);
  std::uint16_t nature = 47;
  typContexte c;
  c.AjouteRefMot(n->DonneNoeudPorteur()).AjouteCode(0x1);
  SArbre* a = o.noeudAntecedent;
  const auto estPronomSujet = [](const Mot* m) {
    return m && (m->EstCategorie(113) || m->EstCategorie(120) || m->EstCategorie(121));
  };
  if (n->mot && n->mot->EstMotFixe(MotFixeParler) && r->mot && r->mot->EstMotFixe(MotFixeSe) && a &&
      estPronomSujet(a->mot)) {
    // «Les langues qui se sont parlées»: only a spoken language makes it agree.
    const std::uint8_t nombre = a->DonneNombreSem();
    c.AjouteTexte(" (pronominal) s’accorde avec ");
    c.AjouteRefMot(r->DonneNoeudPorteur()).AjouteCode(0x5);
    c.AjouteTexte(", son COD placé devant, seulement si le sujet représente bien ");
    c.AjouteTexte(nombre == 1 ? "une langue parlée." : "des langues parlées.");
    nature = nombre == 2 || a->DonneGenreSem() == 2 ? 15 : 47;
  } else {
    c.AjouteTexte(" (pronominal) s’accorde avec ");
    c.AjouteRefMot(r->DonneNoeudPorteur()).AjouteCode(0x5);
    o.AjouteMisPour(r, c, v.genre, v.nombre, nullptr);
    c.AjouteTexte(", son complément d’objet direct placé devant.");
  }
  return Remplis(out, c, nature, v.typeErreur, G_PPPronominalAvecCOD, ePrismeFR::ErreursGrammaireParticipe, v.reglage);
}

ResultatMessage* MessageAccordPartPasseAvecAvoirEtCODADroite_Invariable(ResultatMessage* out,
                                                                        CorrectionCandidateFR& o) {
  if (!o.premierNoeud) return MessageVide(out);
  typContexte c;
  c.AjouteRefMot(o.premierNoeud->DonneNoeudPorteur()).AjouteCode(0x1);
  c.AjouteTexte(" est invariable, puisque son complément d’objet direct est placé après.");
  return Remplis(out, c, 47, EB_PPInvAvoirCODApres, G_PPAvecAvoir, ePrismeFR::ErreursGrammaireParticipe);
}

ResultatMessage* MessageAccordPartPasseSansCOD_Invariable(ResultatMessage* out, CorrectionCandidateFR& o) {
  SArbre* n = o.premierNoeud;
  if (!n) return MessageVide(out);
  typContexte c;
  c.AjouteRefMot(n->DonneNoeudPorteur()).AjouteCode(0x1);
  c.AjouteTexte(" est invariable puisqu’il n’a pas de complément d’objet direct");
  if (SArbre* r = o.noeudReferent) {
    c.AjouteTexte(" (");
    c.AjouteRefMot(r->DonneNoeudPorteur()).AjouteCode(0x1);
    c.AjouteTexte(" est un complément d’objet indirect).");
  } else {
    c.AjouteTexte(".");
  }
  const std::uint16_t categorie = n->DonneCategorie();
  const std::int32_t article = categorie == 489 || categorie == 490 || categorie == 492 ? G_MepriseCOD : G_PPAvecAvoir;
  return Remplis(out, c, 47, EB_PPInvAvoirSansCOD, article, ePrismeFR::ErreursGrammaireParticipe);
}

}  // namespace messages
