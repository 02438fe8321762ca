// Sentence- and paragraph-end checks: the entry run on every complete tree,
// the decision on the whole sentence and the per-node check of the visit.
#include "analex/predicats_lectures.h"
#include "analyse/analyseur.h"
#include "analyse/contexte_analyse.h"
#include "analyse/coordonnant.h"
#include "analyse/fins_de_phrase.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_ponctuation_limites.h"
#include "verbule/phrase.h"

namespace {

Analyseur* AnalyseurDe(const EtatFinsDePhrase& e) { return e.contexte ? e.contexte->analyseur : nullptr; }
const PhraseImpl* PhraseDe(const EtatFinsDePhrase& e) {
  Analyseur* a = AnalyseurDe(e);
  return a ? a->DonnePhrase() : nullptr;
}
bool DemandeG(const EtatFinsDePhrase& e) {
  Analyseur* a = AnalyseurDe(e);
  return a && a->DemandeAuControleG();
}
void Signale(const EtatFinsDePhrase& e) {
  if (Analyseur* a = AnalyseurDe(e)) a->ReporteEtatControle();
}
bool DebutDeParagraphe(const EtatFinsDePhrase& e) { return e.contexte && e.contexte->EstDebutDeParagrapheBrut(); }
bool FinDeParagraphe(const EtatFinsDePhrase& e) { return e.contexte && e.contexte->PhraseEnFinDeParagraphe(false); }

// A neighbour sentence whose analysis is over and that carries the seen byte.
bool EstVueEtComplete(const PhraseImpl* p) { return p && p->TacheEstCompletee(4) && p->DonneVue(); }

bool EstIntronOuvrant(char16_t c) {
  return c == u'(' || c == u'[' || c == u'{' || c == u'\u00AB' || c == u'\u2018' || c == u'\u201C' || c == u'\u2039';
}

bool LectureATrait43(Mot* m) { return m->ATraitLexical43(); }

// A reading ending right before the node / starting right after it passes p.
Mot* LectureAvant(SArbre* n, bool (*p)(Mot*)) { return n->TrouveLectureFinissantA(n->DonneDebut(), p, false); }
Mot* LectureApres(SArbre* n, bool (*p)(Mot*)) { return n->TrouveLectureDebutantA(n->DonneFin(), p, false); }

bool CommenceParMajusculeNoeud(SArbre* n) { return n->MotCommenceParMajuscule(); }

// A colon or dash (relation 138) ending the sentence after a verb of
// saying, or «oublier» with trait 8, and a next paragraph not opened by a
// bracket: the control is told.
bool AnnonceLeParagrapheSuivant(SArbre* arbre, const EtatFinsDePhrase& e) {
  SArbre* annonce = arbre->ChercheDependantDroiteEnProfondeur(138);
  if (!annonce || !annonce->TermineLaPhrase(e.contexte)) return false;
  const bool oublier = arbre->mot && arbre->mot->EstMotFixe(MotFixeOublier);
  if (!(arbre->ATrait(1268) || arbre->ATrait(2115) || arbre->ATrait(2107) || (arbre->ATrait(3801) && !oublier) ||
        (oublier && arbre->ATraitSyntaxique(8))))
    return false;
  const PhraseImpl* suivante = e.DonneDebutDeParagrapheSuivant();
  return suivante && suivante->DonneEtatVerification() != 5 && !EstIntronOuvrant(suivante->PremierCar());
}

// A dependant link of the tree, incident relations and links into the tree
// passed over, whose dependant passes EstNombreOuLoinDesGuillemets.
bool ADependantNombreOuLoinDesGuillemets(SArbre* arbre) {
  SArbre* p = arbre->DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens; ++i) {
    const LienArbre& l = p->liens[i];
    if ((l.indicateurs & kLienInterne) || EstRelationIncidente(l.relation)) continue;
    if (EstNombreOuLoinDesGuillemets(l.dependant)) return true;
  }
  return false;
}

void VisiteNoeud(SArbre* n, void* etat, Maman* m, bool f, void*) {
  VerifieNoeudFinDePhrase(n, m, f, *static_cast<EtatFinsDePhrase*>(etat));
}

}  // namespace

// ---- Predicates ------------------------------------------------------------------------------------

bool EstNombreOuLoinDesGuillemets(SArbre* n) {
  return n && ((n->mot && n->mot->EstCategorie(69)) || n->EstLoinDesGuillemets(5));
}
bool EstMotMarque727OuGuillemet(Mot* m) { return m->EstCategorie(727) || m->EstCategorie(176); }
bool EstMotTrait43SaufGuillemetFermant(Mot* m) { return m->ATraitLexical43() && !EstCategGuillemetSaufLexie58(m); }

// ---- Node queries ----------------------------------------------------------------------------------

bool SArbre::InterrogePhraseAuDebut() {
  const PhraseImpl* p = mot ? mot->DonnePhrase() : nullptr;
  return p && p->EstPositionEntreGuillemets(mot->DonneDebut());
}

bool SArbre::EstExempteFinsDePhrase(ContexteAnalyse* c, Maman*, bool) {
  return c && c->analyseur && c->analyseur->EtatPhraseEst4();
}


bool SArbre::EstLoinDesGuillemets(int n) {
  const RelaisAnalex* a = mot ? mot->DonneAnalex() : nullptr;
  if (!a) return false;
  const auto nonVide = [](Mot* m) { return m->DonneDebut() < m->DonneFin(); };
  int reste = n;
  for (int p = mot->DonneDebut(); reste > 0; --reste) {
    Mot* m = a->TrouveMotFinissantAPosition(p, nonVide, false, false);
    if (!m || EstCategGuillemetEtLexie58(m)) break;
    p = m->DonneDebut();
  }
  for (int p = mot->DonneFin(); reste > 0; --reste) {
    Mot* m = a->TrouveMotAPosition(p, nonVide, false, false);
    if (!m || EstCategGuillemetSaufLexie58(m)) break;
    p = m->DonneFin();
  }
  return reste <= 0;
}

// ---- The state of one check ----------------------------------------------------------------------

bool EtatFinsDePhrase::AccepteGuillemets(Maman* m) {
  SArbre* n = m ? m->noeud : nullptr;
  if ((!ouvrante && !fermante) || !n) return true;
  bool definitif = false, u = false;
  return n->CompareEtatPhrase(contexte, &definitif, &u) || n->InterrogePhraseAuDebut();
}

const PhraseImpl* EtatFinsDePhrase::DonneDebutDeParagrapheSuivant() const { return nullptr; }

bool EtatFinsDePhrase::SignaleDeuxPointsAvantParagraphe(SArbre* arbre, Maman*) {
  if (!AnnonceLeParagrapheSuivant(arbre, *this)) return false;
  Signale(*this);
  return true;
}

bool EtatFinsDePhrase::DecideSelonStructure(SArbre* arbre, bool debut, bool u, bool definitif) {
  if (DemandeG(*this)) return false;
  if (f[12] || f[10] || debut) return true;
  const bool P = DebutDeParagraphe(*this), E = FinDeParagraphe(*this);
  Analyseur* a = AnalyseurDe(*this);
  if (!f[24] && (!E || !f[23])) {
    if (P && E && ((a && a->PhraseToutEnMajuscules()) || arbre->EstUnSegmentFormate(2) || arbre->EstUnSegmentFormate(1))) {
      arret = 1;
      return false;
    }
    const PhraseImpl* suivante = DonneDebutDeParagrapheSuivant();
    if (!suivante) {
      if (u && P && E) {
        arret = 1;
        return false;
      }
      if (!definitif) Signale(*this);
    } else if (suivante->DonneEtatVerification() != 5) {
      if (definitif) return true;
      Signale(*this);
    }
    if (!definitif && !arbre->ChercheDansDependantsGauche(CommenceParMajusculeNoeud, false, false)) Signale(*this);
    if (P && E) arret = 1;
    return definitif;
  }
  if (f[24]) {
    Mot* w = arbre->mot;
    const bool verbe = w && w->EstCategorie(151);
    bool h = definitif || !P || !E || f[21];
    if (!h)
      h = !verbe || (!f[40] && (!(w->DonneModes() & 8) || !(arbre->DonneTempsCompose() & 1) ||
                                !(arbre->DonnePersonne() & 2)));
    if (h) {
      if (verbe && ((arbre->DonnePersonne() & 3) || arbre->DonneDependantDroite(286) || arbre->DonneDependantGauche(286)))
        return true;
      if (f[25] || f[21]) {
        if (P && E && w) {
          if (w->EstCategorie(51) || w->EstCategorie(35)) return true;
          if (w->EstCategorie(45) && (arbre->AInfoFlexionSauf(1645) || arbre->ATrait(1202) || arbre->ATrait(1206) ||
                                      arbre->ATrait(1370) || (arbre->ATrait(2679) && arbre->ATrait(166))))
            return true;
          if (w->AAutreLectureDeCategorie(1) || arbre->AInfoFlexionSauf(1783)) return true;
          if (f[36] || f[37] || f[11] || f[38] || f[39] || arbre->ATrait(1015)) return true;
        }
        if (f[21]) return true;
      }
      if (f[22]) return true;
      if (P && E && f[13] && (f[14] || f[23])) return false;
      if ((w && w->EstCategorie(69)) || !arbre->EstLoinDesGuillemets(5)) return false;
      return !ADependantNombreOuLoinDesGuillemets(arbre);
    }
  }
  Signale(*this);
  return false;
}

bool EtatFinsDePhrase::PhraseSeSuffit(SArbre* arbre) {
  if (f[17]) return false;
  const PhraseImpl* p = PhraseDe(*this);
  const PhraseImpl* voisine = p ? p->DonnePhrasePrecedente() : nullptr;
  if (!voisine) voisine = DonneDebutDeParagrapheSuivant();
  if (EstVueEtComplete(voisine) && voisine->EstFinDePhraseConfirmee()) return true;
  if (arbre->EstSegmentDePhrase(true)) return true;
  if (f[41]) return false;
  SArbre* introducteur = arbre->DonneDependantGauche(122);
  if (!introducteur) introducteur = arbre->DonneIntroducteur();
  if (introducteur && !introducteur->InterrogePhraseAuDebut()) return false;
  return f[11] || f[12] || f[15] || f[16] || f[21] || f[22] || f[36] || f[37] || f[38] || f[39] || f[10] ||
         arbre->EstLoinDesGuillemets(3);
}

// ---- The decision and the entry ---------------------------------------------------------------------

bool SArbre::EvalueFinDePhrase(EtatFinsDePhrase& e, Maman*, bool) {
  const bool debut = InterrogePhraseAuDebut();
  if (DemandeG(e) && !debut) return false;
  bool definitif = false, u = false;
  const bool c = CompareEtatPhrase(e.contexte, &definitif, &u);
  if (c && definitif) return true;
  const PhraseImpl* p = PhraseDe(e);
  if (c && !DebutDeParagraphe(e)) {
    if (p && EstVueEtComplete(p->DonnePhrasePrecedente())) return true;
    if (!FinDeParagraphe(e) && EstVueEtComplete(e.DonneDebutDeParagrapheSuivant())) return true;
  }
  CollecteTraitsFinDePhrase(this, e);
  e.collecte = 1;
  if (c) return e.DecideSelonStructure(this, debut, u, false);
  const int etat = p ? p->DonneEtatVerification() : 5;
  if (etat == 1 || etat == 2) return debut || e.DecideSelonStructure(this, false, u, true);
  if (etat == 0) return debut || e.f[24] || e.f[23];
  if (debut) return e.PhraseSeSuffit(this);
  return e.f[12] && DebutDeParagraphe(e) && FinDeParagraphe(e);
}

void SArbre::VerifieFinsDePhrase(ContexteAnalyse* c, Maman* racine, bool enregistrement) {
  if (EstExempteFinsDePhrase(c, racine, enregistrement)) return;
  EtatFinsDePhrase e;
  e.contexte = c;
  Analyseur* a = AnalyseurDe(e);
  if (!(a && a->DemandeAuControleF()) && AnnonceLeParagrapheSuivant(this, e)) {
    Signale(e);
    Signale(e);
    return;
  }
  if (EvalueFinDePhrase(e, racine, enregistrement)) {
    if (a) a->NoteEtatPhrase();
    MarqueFinsDePhrase(e, racine, false);
    return;
  }
  if (e.arret) return;
  VisiteNoeudsAvecValeurs(&e, racine, enregistrement, VisiteNoeud, nullptr);
  if (e.motMarque && a) a->MarquePhraseVue();
}

// ---- The per-node check ---------------------------------------------------------------------------

void VerifieNoeudFinDePhrase(SArbre* n, Maman* m, bool, EtatFinsDePhrase& e) {
  // The features of the whole tree are collected once: a node's subtree
  // would add none.
  if (!e.collecte) {
    CollecteTraitsFinDePhrase(n, e);
    e.collecte = 1;
  }
  bool definitif = false, u = false;
  const bool c = n->CompareEtatPhrase(e.contexte, &definitif, &u);
  const bool debut = n->InterrogePhraseAuDebut();
  if (c && !definitif && !DemandeG(e)) return;
  const std::uint16_t code = m ? m->relation : 0;
  Mot* w = n->mot;
  if (code == 238 && !c && !debut && !(LectureAvant(n, LectureATrait43) && !LectureAvant(n, EstCategGuillemetSaufLexie58)))
    return;
  if (w && (w->EstCategorie(176) || w->EstCategorie(188) || w->EstCategorie(85)) &&
      (LectureApres(n, LectureATrait43) || LectureAvant(n, LectureATrait43))) {
    n->MarqueFinDePhraseSurMot(e);
    return;
  }
  Maman* mere = m ? m->mere : nullptr;
  SArbre* parent = mere ? mere->noeud : nullptr;
  SArbre* tete = parent ? parent->DonneNoeudPorteur() : nullptr;
  if (debut && n->EstSegmentDePhrase(true)) {
    if (tete) {
      SArbre* porteur = tete;
      if (mere->mere && mere->relation == 81 && tete->mot && (tete->DonneModesMot() & 16) &&
          (tete->ATrait(2042) || tete->ATrait(2672)))
        porteur = mere->mere->noeud;
      if (porteur && ArbreATraitParmi1272(porteur)) {
        n->MarqueFinsDePhrase(e, m, true);
        return;
      }
      if (n->DonneCategorie() != 268 && code != 230 && !n->EstSegmentFormateDeType1()) return;
    }
    n->MarqueFinsDePhrase(e, m, true);
    return;
  }
  if (e.ouvrante && !e.fermante) {
    const PhraseImpl* p = PhraseDe(e);
    const int ouvrante = static_cast<int>(e.ouvrante) - 1;
    if (p && ouvrante < p->NbJetons() && p->DonneTypeJumeau(ouvrante) == 4) n->MarqueFinsDePhrase(e, m, true);
  }
  if (n->EstCoordination()) {
    SArbre* precedent = static_cast<Coordonnant*>(n)->DonneMembrePrecedent();
    SArbre* porteur = precedent ? precedent->DonneNoeudPorteur() : nullptr;
    if (porteur && porteur->MotATrait43()) {
      if ((e.ouvrante || e.fermante) && !debut && !c) return;
      n->MarqueFinsDePhrase(e, m, false);
      return;
    }
    if (porteur && porteur->MotATrait44()) {
      if (debut) n->MetsTraitMot44();
      return;
    }
  }
  if (!tete) return;
  if (debut && tete->MotATrait44()) {
    n->MetsTraitMot44();
    return;
  }
  if (code == 1) {
    if (c && LectureAvant(n, LectureATrait43)) {
      n->MarqueFinsDePhrase(e, m, false);
      return;
    }
    if (!debut) return;
    if (LectureAvant(n, EstMotMarque727OuGuillemet) ||
        (!LectureAvant(n, EstMotTrait43SaufGuillemetFermant) && !LectureApres(n, LectureATrait43) &&
         !n->EstLoinDesGuillemets(5))) {
      n->MetsTraitMot44();
      return;
    }
    n->MarqueFinsDePhrase(e, m, true);
    return;
  }
  if (!debut) return;
  SArbre* porteurN = n->DonneNoeudPorteur();
  SArbre* introducteur = n->DonneDependantGauche(122);
  if (!introducteur) introducteur = n->DonneIntroducteur();
  if (introducteur && !introducteur->InterrogePhraseAuDebut() && !porteurN->EstLoinDesGuillemets(5)) {
    n->MetsTraitMot44();
    return;
  }
  if (tete->MotATrait43() || tete->MotATrait44() || !e.fermante) {
    if (n->DonneCategorie() == 724) return;
    if (n->DonneCategorie() == 725 || parent->DonneCategorie() == 725) {
      n->MetsTraitMot44();
      return;
    }
    if (code == 180) return;
    if (n->EstVerbe() && n->DonneDependantDroite(295) && ArbreATraitParmi1272(n)) return;
    if (code == 0 && w && w->EstCategorie(69)) return;
  } else {
    const bool dire = ArbreATraitParmi1272(parent);
    if (dire && (e.f[12] || (w && w->EstCategorie(1)) || n->ATrait(1015) || n->ATrait(2120) || e.f[42])) {
      n->MarqueFinsDePhrase(e, m, true);
      return;
    }
    Mot* x = porteurN->mot;
    if (x && x->TrouveMotAGauche(EstMotMarque727OuGuillemet, false, false) &&
        x->TrouveMotADroite(EstMotMarque727OuGuillemet, false, false)) {
      n->MetsTraitMot44();
      return;
    }
    const bool comme = introducteur && introducteur->mot && introducteur->mot->EstMotFixe(MotFixeCommeConj463) &&
                       static_cast<std::uint32_t>(introducteur->DonneDebut()) + 1 < e.ouvrante;
    if (dire && code == 81 && !comme) {
      n->MarqueFinsDePhrase(e, m, true);
      return;
    }
    if ((parent->mot && parent->mot->EstCategorie(45)) ||
        (w && (w->EstCategorie(45) || w->EstCategorie(51)) && LectureAvant(n, EstCategGuillemet))) {
      n->MetsTraitMot44();
      return;
    }
  }
  if (porteurN->EstLoinDesGuillemets(5)) n->MarqueFinsDePhrase(e, m, true);
}
