// Euphony and elision: whether the form written of a word that may elide
// («le», «que», «si» …) or take a euphonic form («cet», «bel», «mon» before a
// feminine vowel-initial word) is the one its next word requires; and the
// checks of «on» after a conjunction.
#include <string_view>

#include "analex/predicats_lectures.h"
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "mots/morceaux_identifiants.h"
#include "mots/occurrence_detection.h"
#include "mots/mot.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_mots_fixes.h"
#include "mots/predicats_ponctuation_limites.h"
#include "mots/predicats_pronoms_que.h"
#include "mots/predicats_reglages_espaces.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "verifications/verifications_surface.h"
#include "verbule/formes_speciales_caracteres.h"
#include "verbule/phrase.h"

namespace {

// Euphony kinds of the checked word.
constexpr int kElision = 30;
constexpr int kEuphonieFeminine = 36;
constexpr int kJusques = 37;
constexpr int kEuphonieMasculine = 38;

int SorteEuphonie(const Mot* w) {
  if (w->ATrait(1228)) return kElision;
  if (w->EstMotFixe(MotFixeJusques)) return kJusques;
  if (w->ATrait(18)) return kEuphonieFeminine;
  return kEuphonieMasculine;
}

// «mon», «ton», «son» before a masculine word are their plain masculine, no
// euphony to undo when that word is replaced («mon email» → «mon courriel»).
bool EstFormeMasculineDevantMasculin(const Mot* w, const Mot* f) {
  return SorteEuphonie(w) == kEuphonieFeminine && f && !(f->DonneGenre() & 2);
}

bool AStyle4Ou8(const Mot* m) { return m->AAttributStyle(4) || m->AAttributStyle(8); }

// The determiner carries its agreement finding with its noun («le école» →
// «la»): that finding's correction already shows the elided form.
bool PorteAccordDuDeterminant(Mot* w) {
  const ServicesDetections& s = DonneServicesDetections();
  if (!s.fabriquePourNom || w->Detections(1).empty()) return false;
  static constexpr std::string_view kNoms[] = {
      "AccordDetNom_DetAuMasc", "AccordDetNom_DetAuMascSing", "AccordDetNom_DetAuMascPlur",
      "AccordDetNom_DetAuFem",  "AccordDetNom_DetAuFemSing",  "AccordDetNom_DetAuFemPlur",
      "AccordDetNom_DetAuSing", "AccordDetNom_DetAuPlur"};
  for (const auto& d : w->Detections(1)) {
    if (!d || (d->etat & EtatRefuse)) continue;
    for (std::string_view nom : kNoms)
      if (d->typeDeDetection && d->typeDeDetection == s.fabriquePourNom(nom)) return true;
  }
  return false;
}

bool EstEntreCrochets(const Mot* w) {
  return w->TrouveMotADroite(EstCategAccoladeOuCrochetOuParenthese, false, false) &&
         w->TrouveMotAGauche(EstCategAccoladeOuCrochetOuParenthese, false, false);
}

bool EstEnOuY(const Mot* f) { return f && (f->EstCategorie(146) || f->EstCategorie(150)); }

// A usable right dependent of N whose node category is c.
bool ADependantDroitDeCategorie(SArbre* n, std::uint16_t c) {
  SArbre* p = n->DonneNoeudPorteur();
  for (int i = p->nbLiens - 1; i >= 0 && (p->liens[i].indicateurs & kLienADroite); --i)
    if (!(p->liens[i].indicateurs & kLienInterne) && p->liens[i].dependant->mot &&
        p->liens[i].dependant->mot->EstCategorie(c))
      return true;
  return false;
}

// A right dependent of relation r that starts where N's word ends.
bool ADependantDroitImmediat(SArbre* n, std::uint16_t r) {
  SArbre* p = n->DonneNoeudPorteur();
  for (int i = p->nbLiens - 1; i >= 0 && (p->liens[i].indicateurs & kLienADroite); --i) {
    const LienArbre& l = p->liens[i];
    if (!(l.indicateurs & kLienInterne) && l.relation == r && n->mot && l.dependant->DonneDebut() == n->mot->DonneFin())
      return true;
  }
  return false;
}

int ChoixElisionLorsque(const ContexteAnalyse* c) {
  const ReglagesFR* r = ReglagesDeLAnalyse(c);
  return r ? r->Entier(reglages_fr::pos::kElisionChoixElisionLorsque) : 0;
}

bool EstFormeCCedille(const Mot* w) { return w->DonneChaine() == kdt::ChaineN("ç\u2019"); }

// The full form is asked for: flag 2 goes, and a word glued to the next one gets a blank.
void DemandeFormePleine(Mot* w) {
  w->MetsDrapeauMorpho2(false);
  if (w->DonneDrapeauxMorpho30() == 0) w->MetsEspaceApres(1, 0);
}

}  // namespace

bool EstPetitMotApresLorsque(Mot* f) {
  if (!f) return false;
  return (f->EstCategorie(113) && f->DonnePersonnes() == 4) || EstTrait1064EtNombreEgal1(f) || f->EstCategorie(146) ||
         f->EstMotFixe(MotFixeEnPrep) || f->EstMotFixe(MotFixeUnNumCard) || f->EstMotFixe(MotFixeUnDet) ||
         f->ATrait(287);
}

bool Maman::AdmetElision(SArbre* n, Mot* w, Mot* f) {
  if (!n || !w || n->DonneCategorie() == 725 || n->EstAutonyme(0)) return false;
  const typCateg c = w->DonneCategorie();
  // Imperative: «donne-le», but «donne-m’en», «mets-l’y».
  SArbre* h = mere ? mere->noeud : nullptr;
  if (h && h->mot && h->mot->EstCategorie151Ou206Filtre() && h->DonneModesMot() == 8 &&
      n->DonneDebut() >= h->mot->DonneFin() && (c == 148 || c == 108) && !ADependantDroitDeCategorie(h, 146))
    return ADependantDroitDeCategorie(h, 150);
  switch (c) {
    case 4:
    case 6:
      return relation != 66 && !(relation == 170 && mere && mere->relation == 66);
    case 51:
      // Before its noun only («un bel arbre», not «un monde fou au marché»).
      return relation == 151 &&
             (w->ATrait(1228) || (w->ATrait(19) && w->DonneGenre() == 1 && w->DonneNombre() == 1));
    case 53:
      return w->EstDeterminantElidable() && relation != 133;
    case 20:
    case 126:
    case 170:
    case 7:
    case 18:
    case 19:
    case 32:
    case 41:
    case 116:
    case 125:
    case 155:
    case 174:
      return true;
    case 109:
      return w->EstDrapeauMorpho4() && EstEnOuY(f);
    case 113:
    case 122:
      // A subject pronoun inverted after its verb never elides («Puis-je
      // entrer ?», «Est-ce arrivé ?»): the node checks clear its hyphen flag
      // before this walk, so its place says it.
      if (relation == 295 && h) {
        SArbre* v = DonneNoeudVerbeConjugue(h);
        if (v && v->mot && v->mot->DonneDebut() < w->DonneDebut()) return false;
      }
      return !w->EstMotFixe(MotFixeTu) && !w->EstDrapeauMorpho4();
    case 119:
      return relation == 295 && f && f->CommenceParA() && n->DebuteAvecSonMot(false);
    case 148:
      if (w->DonneNombre() == 2) return false;
      [[fallthrough]];
    case 108:
      return !w->EstDrapeauMorpho4() || EstEnOuY(f);
    case 171:
      return f && (EstIlMasculin(f) || f->CommenceParIl());
    default:
      return !ADependantDroitImmediat(n, 174) && !n->EstAutonyme(0);
  }
}

void ContexteAnalyse::VerifieEuphonieElision(Maman* m, Mot* w, Mot* w2, Mot* f) {
  if (!m || !m->mere || !w) return;
  SArbre* n = m->noeud;
  if (w->EstDrapeauMorpho2Orig() != w->EstDrapeauMorpho2()) return;
  const bool moiToi = w->EstMotFixe(MotFixeMoiPronPers451) || w->EstMotFixe(MotFixeMoiPronPers1395) ||
                      w->EstMotFixe(MotFixeToiPronPers456) || w->EstMotFixe(MotFixeToiPronPers1402);
  if (moiToi && w->EstDrapeauMorpho2()) return;
  if (w2 && (w2->EstAutonyme(false) || (AStyle4Ou8(w2) && !AStyle4Ou8(w)))) return;
  if (f && f->EstAutonyme(false)) return;
  // A piece of a file name («le fichier .te est») elides nothing.
  if (EstMorceauDIdentifiant(w)) return;
  if ((m->relation == 56 || (m->relation == 1 && EstEntreCrochets(w))) && w->EstEnFinDeSegmentOuAvantSeparateur())
    return;
  const bool fModifie = f && f->ATraitLexical7();
  const int sorte = SorteEuphonie(w);
  if (w->EstMotFixe(MotFixeYPronPers1417)) return;
  if (w->EstCategorie(150)) {
    if (!w->EstDrapeauMorpho2()) return;
    DemandeFormePleine(w);
    SignaleSurMot(w, "AccordElisionInterdite");
    return;
  }
  if (!w->EstDrapeauMorpho2() && sorte != kJusques) {
    if ((!w2 || w->AAttributStyle1() == w2->AAttributStyle1()) && !w->EstEtatCasseEgal2EtAutres() && !fModifie)
      VerifieElisionRequise(m, n, w, w2, f, sorte);
    return;
  }
  // Written elided or euphonic (or «jusques»). An identifier that begins
  // with a vowel («d’Exim4», «l’IPv6») may be read either way.
  if (f && f->EstCategorie(84) && f->CommenceParVoyelle()) return;
  if (f && f->EmpecheElision()) {
    VerifieElisionDevantBlocage(m, n, w, w2, f);
    return;
  }
  if (w->EstLorsqueEtCie()) {
    if (ChoixElisionLorsque(this) == 1 && !EstPetitMotApresLorsque(f))
      SignaleSurMot(w, "AccordLorsqueEtCieReglage_PasEuphonie", f);
    return;
  }
  if (w->EstMotFixe(MotFixeTu)) {
    if (fModifie)
      w->SignaleMotSuivantModifie(f, true);
    else
      SignaleEntreMots(w, w2, "AccordFamTPourTu_Euphonie");
    return;
  }
  if (fModifie) {
    if (EstFormeMasculineDevantMasculin(w, f)) return;
    w->SignaleMotSuivantModifie(f, true);
    return;
  }
  if (m->AdmetElision(n, w, f)) {
    if (w->EstCategorie(119)) {
      const bool avoirAller = EstMotAvoirOuAllerEnASingulier(f);
      if (!EstFormeCCedille(w))
        SignaleSurMot(w, avoirAller ? "AccordElisionRequiseCa" : "AccordElisionInterditeCa", f);
      else if (!avoirAller)
        SignaleSurMot(w, "AccordElisionInterditeCa", f);
    } else if (w->EstCategorie(122)) {
      const bool pronomEn = EstCategPronomPersonnelEnEtAutres(f);
      const bool avoir = EstMotAvoirPersonne4PlurielSaufInitialeE(f);
      if (EstFormeCCedille(w)) {
        if (pronomEn)
          SignaleSurMot(w, "AccordElisionRequiseCeCedilleFautive", f);
        else if (!avoir)
          SignaleSurMot(w, "AccordElisionInterditeCe", f);
      } else if (avoir) {
        SignaleSurMot(w, "AccordElisionRequiseCeCedilleRequise", f);
      } else if (!pronomEn) {
        SignaleSurMot(w, "AccordElisionInterditeCe", f);
      }
    }
    return;
  }
  // The elided or euphonic form is wrong here.
  if (sorte == kElision) {
    switch (w->DonneCategorie()) {
      case 10:
      case 171:
        SignaleSurMot(w, "AccordConjSi_ElisionInterdite");
        break;
      case 53:
        w->MetsDrapeauMorpho2(false);
        break;
      case 119:
        SignaleSurMot(w, "AccordPronDemCa_ElisionInterdite");
        break;
      case 122:
        SignaleSurMot(w, "AccordPronDemSujetCe_ElisionInterdite");
        break;
      default:
        SignaleSurMot(w, "AccordElisionInterdite");
    }
  } else if (sorte == kEuphonieMasculine) {
    // A plural determiner («cet enfants», «c'est enfants» read as «cet») took
    // its number from the noun: the finding that made it «ces» covers the
    // euphonic form it leaves.
    if (w->EstCategorie(51))
      SignaleSurMot(w, "Euphonie_Adj_Fautive");
    else if ((w->DonneGenre() & 2) || (w->EstCategorie(53) && w->DonneNombre() == 2))
      w->MetsDrapeauMorpho2(false);
    else
      SignaleSurMot(w, "Euphonie_Masc_Fautive");
  } else if (w->DonneGenre() & 1) {
    w->MetsDrapeauMorpho2(false);
  } else {
    SignaleSurMot(w, "Euphonie_Fem_Fautive");
  }
}

void ContexteAnalyse::VerifieElisionRequise(Maman* m, SArbre* n, Mot* w, Mot* w2, Mot* f, int sorte) {
  if (!f || !f->PermetElision() || (w2 && EstCategGuillemetSaufLexie58(w2)) || !m->AdmetElision(n, w, f)) return;
  // Heuristic of ours: an object pronoun hyphen-joined to the imperative before it never elides («Fais-le entrer»).
  if (const PhraseImpl* p = w->DonnePhrase(); w->EstCategorie(148) && p && w->DonneFin() - w->DonneDebut() > 1 &&
                                              ClassesCar::EstTiretOuTDU(p->PremierCarDuJeton(w->DonneDebut())))
    return;
  // A singular article before a plural noun or adjective («le enfants», «au
  // arbres»): the number agreement makes it «les», which does not elide.
  if (w->EstCategorie(53) && w->DonneNombre() == 1 && f->DonneNombre() == 2 &&
      (f->EstCategorie(45) || f->EstCategorie(51)))
    return;
  // Nor onto the rest of its own typed token («Lhomme» → «L’» + «homme»): the
  // missing apostrophe is that token's finding.
  if (const PhraseImpl* p = f->DonnePhrase(); p && p->EstJetonExtra(f->DonneDebut()) &&
                                              p->DonneJetonHote(f->DonneDebut()) == w->DonneDebut())
    return;
  // Nor before a preposition («du à»): the article elides onto its group's first word.
  if (w->EstCategorie(53) && (f->EstCategorie(4) || f->EstCategorie(5) || f->EstCategorie(6))) return;
  // Departure: nor the pronoun «ce» of a relative («ce à quoi», «ce en quoi»):
  // only the determiner has «cet».
  if (w->EstCategorie(121)) return;
  // Departure: nor a noun, which has no elided or euphonic form (a fallback
  // tree may read «ce» before «à quoi» as one).
  if (w->EstCategorie(45)) return;
  SArbre* tete = n->DonneArbreTete();
  if (!tete) tete = n;
  if (f->ChangementAffectantLElision()) {
    w->MetsDrapeauMorpho2(true);
    SignaleEntreNoeuds(n, tete, "AccordMotSuivantModifiay_Euphonie", nullptr, m);
    return;
  }
  const char* choix = nullptr;
  if (((w->EstCategorie(6) || w->EstCategorie(170)) && w2 && EstCategGuillemetEtLexie58(w2)) ||
      (!w->AAttributStyle1() && w2 && w2->AAttributStyle1())) {
    choix = "AlerteElisionRequiseSaufSiAutonyme";
  } else if (w->EstCategorie(122)) {
    if (EstCategPronomPersonnelEnEtAutres(f))
      choix = "AccordElisionRequiseCeSansCedille";
    else if (EstMotAvoirPersonne4PlurielSaufInitialeE(f))
      choix = "AccordElisionRequiseCeAvecCedille";
    else
      return;
  } else if (w->EstCategorie(119)) {
    if (!f->EstCategorie151Ou206Filtre()) return;
    const bool etre = f->EstMotFixe(MotFixeEtreV);
    if (!etre) {
      SArbre* h = m->mere ? m->mere->noeud : nullptr;
      bool teteEtre = h && h->mot && h->mot->EstMotFixe(MotFixeEtreV);
      if (h && !teteEtre) {
        SArbre* p = h->DonneNoeudPorteur();
        for (int i = 0; i < p->nbLiens && !teteEtre; ++i)
          teteEtre = p->liens[i].relation == 53 && p->liens[i].dependant->mot &&
                     p->liens[i].dependant->mot->EstMotFixe(MotFixeEtreV);
      }
      if (!(f->EstMotFixe(MotFixeAvoir) && f->CommenceParA() && teteEtre)) return;
    }
    if (f->DonnePersonnes() == 4 && f->DonneNombre() == 1)
      SignaleEntreMots(w, f, etre ? "AlerteFamBelgiqueCaEst" : "AlerteElisionRequiseCaEut");
    return;
  } else if (!w->EstLorsqueEtCie()) {
    w->MetsDrapeauMorpho2(true);
    if (w->EstCategorie(171)) {
      choix = "AccordConjSi_ElisionRequiseDevantIl";
    } else {
      if (w->EstOrigineEntre1Et5(false)) return;
      if (sorte == kElision && w->EstCategorie(53) && PorteAccordDuDeterminant(w)) return;
      if (sorte == kElision)
        SignaleEntreNoeuds(n, tete, "AccordElisionRequise", nullptr, m);
      else
        SignaleSurMot(w, sorte == kEuphonieFeminine ? "Euphonie_Fem_Requise" : "Euphonie_Masc_Requise", f);
      return;
    }
  } else if (EstPetitMotApresLorsque(f)) {
    choix = "AccordLorsqueEtCieDevantPetitMot_Euphonie";
  } else {
    if (ChoixElisionLorsque(this) != 0) return;
    choix = "AccordLorsqueEtCieReglage_Euphonie";
  }
  SignaleSurMot(w, choix, f);
}

void ContexteAnalyse::VerifieElisionDevantBlocage(Maman* m, SArbre* n, Mot* w, Mot*, Mot* f) {
  if (w->ATrait(19) && f->EstCategorie(157) && m->relation == 151) {
    SArbre* h = m->mere ? m->mere->noeud : nullptr;
    if (h && h->mot && h->mot->PermetElision()) return;
  }
  if (f->ChangementAffectantLElision()) {
    if (!EstFormeMasculineDevantMasculin(w, f)) SignaleSurMot(w, "AccordMotSuivantModifiay_PasEuphonie", f);
  } else if (!w->EstMotFixe(MotFixeJe) || f->CommencePar(u'h')) {
    if (n && n->mot && n->mot->EstMotFixe(MotFixeJusques)) {
      SignaleSurNoeud(n, "Substitue_JusquesJusque", nullptr, m);
      return;
    }
    w->MetsDrapeauMorpho2(false);
    if (!w->ATrait(18)) SignaleSurMot(w, "AccordMotEuphonisayDevantEmpecheElision_PasEuphonie", f);
  } else if (!n || AccepteAlerteMotSimple(164, m)) {
    SignaleEntreMots(w, f, "Euphonie_ElisionJeFam");
  }
}

void Mot::SignaleMotSuivantModifie(Mot* f, bool marque) {
  if (!marque) return;
  // The user preference that would spare a word of mark 43 is not exposed by the framework.
  if (EstAutonyme(false)) return;
  SignaleSurMot(this, "AccordMotSuivantModifiay_PasEuphonie", f);
}

void Mot::VerifieOnApresConjonction(Mot* f, Mot* g) {
  if (EstHabileteMax(DonneContextePerso()) || !f || !f->EstMotFixe(MotFixeOn)) return;
  const typCateg c = DonneCategorie();
  if (c != 157 && c != 171 && c != 164 && c != 143 && c != 128 && c != 127 && c != 145 && c != 144) return;
  if (g && g->CommencePar(u'l')) return;
  SignaleSurMot(f, "AlerteConfOnLOn", this);
}

bool SArbre::VerifieQuOnCon(SArbre* fn, SArbre* gn) {
  if (!mot || !mot->EstCategorie(170) || !fn || !fn->mot) return false;
  if (!fn->mot->EstMotFixe(MotFixeOn) || !gn || !gn->mot) return false;
  kdt::ChaineN g = gn->mot->DonneChaine();
  g.Minusculise();
  if (!g.CommencePar("con") && !g.CommencePar("comb") && !g.CommencePar("comp")) return false;
  SignaleEntreNoeuds(this, fn, "Substitue_QuOnQueLOn", gn, nullptr);
  return true;
}
