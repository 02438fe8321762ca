// Linking a pronoun: to a candidate (its gender or number imposed, or an
// agreement detection raised), to a clause, or to the node a pattern names
// after the pattern vetoes; the resolution carried over to the mentions.
#include "analyse/analyseur.h"
#include "analyse/contexte_analyse.h"
#include "analyse/evaluation.h"
#include "analyse/fonctions_syntaxiques.h"
#include "analyse/predicats_positions_navigation.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/sarbre.h"
#include "mots/message_detection.h"
#include "mots/mot.h"
#include "verbule/phrase.h"
#include "verifications/anaphore.h"
#include "verifications/anaphore_internes.h"

namespace {

bool EstCateg(SArbre* n, typCateg c) { return n && n->mot && n->mot->EstCategorie(c); }
SArbre* Tete(Maman* l) { return l && l->mere ? l->mere->noeud : nullptr; }

// Searches the link of `cible` below the record `m` (pre-order, links 0x100 skipped).
Anaphore* ChercheLien(Maman* m, SArbre* cible, Anaphore* (*rappel)(Maman*, void*), void* donnees, bool* trouve) {
  // The search ends on the node's address, not on an equal word, so two occurrences of one word
  // stay distinct.
  if (m->noeud == cible) {
    *trouve = true;
    // `trouve` is raised before the callback runs. The callback's own result may be null, so that
    // result cannot tell whether the node was reached.
    return rappel(m, donnees);
  }
  SArbre* p = m->noeud->DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens; ++i) {
    const LienArbre& l = p->liens[i];
    if (l.indicateurs & kLienInterne) continue;
    // The record lives in this stack frame and points to `m`, so the callback sees the whole chain
    // of parents up to the root. It must not keep the pointer once it returns, nor that of any
    // parent record.
    Maman fille{m, l.dependant, l.relation, l.indicateurs, 0};
    Anaphore* a = ChercheLien(&fille, cible, rappel, donnees, trouve);
    // The test is on `trouve` and not on `a`: the gate callback of LieAnaphoreSelonMotif returns
    // null for the node it was asked about, and the walk must still stop there.
    if (*trouve) return a;
  }
  return nullptr;
}

}  // namespace

// Climbs from `lien` to the root, then walks down again to rebuild the chain of records that leads
// to `noeud`. Null covers four cases: no root, no node to look for, a node absent from the tree,
// and a callback that answered null.
Anaphore* AppliqueAuLienDuNoeud(SArbre* noeud, Maman* lien, Anaphore* (*rappel)(Maman*, void*), void* donnees) {
  Maman* racine = DonneRacineMaman(lien);
  if (!racine || !racine->noeud || !noeud) return nullptr;
  // A fresh record without parent starts the walk, so the depth and ancestors seen by the callback
  // are counted from this root.
  Maman depart{nullptr, racine->noeud, racine->relation, racine->indicateurs, 0};
  bool trouve = false;
  return ChercheLien(&depart, noeud, rappel, donnees, &trouve);
}

// ---- Recording ---------------------------------------------------------------------------------------------

bool ContexteAnalyse::EnregistreAnaphore(SArbre* p, Anaphore* a, PhraseImpl* phrase, std::uint8_t genreImpose,
                                         std::uint8_t nombreImpose) {
  // The word must hold the pairing before ReporteResolution runs, since that method takes it back
  // from the word and does nothing when it finds none.
  p->mot->MetsAnaphore(a);
  (void)phrase;
  ReporteResolution(p);
  // When no detection type answers to the name, nothing is raised and the link stays as made.
  auto signale = [&](const char* nom) {
    if (const TypeDeDetectionFR* type = TypeDetectionArbre(nom))
      p->SignaleDetection(type, a->DonneArbreAntecedent(), 0, nullptr, nullptr);
  };
  // Genders are bits: 1 masculine, 2 feminine, 3 either. An agreement gender of 3 with 2 imposed
  // gives 3 & 2 = 2, so the pronoun becomes feminine; with 1 it gives 1 & 2 = 0 and the feminine
  // detection is raised instead. A value of 0 or 3 asks for nothing.
  if (genreImpose == 1 || genreImpose == 2) {
    if (p->DonneGenreAccordMot() & genreImpose)
      p->ImposeGenre(genreImpose, true);
    else
      signale(genreImpose == 1 ? "AccordAnaphore_Masculin" : "AccordAnaphore_Feminin");
  }
  // Number follows the same bits, 1 singular and 2 plural, independently of gender: one call may
  // impose the one and raise a detection on the other.
  if (nombreImpose == 1 || nombreImpose == 2) {
    if (p->DonneNombreAccordMot() & nombreImpose)
      p->ImposeNombre(nombreImpose, true);
    else
      signale(nombreImpose == 1 ? "AccordAnaphore_Singulier" : "AccordAnaphore_Pluriel");
  }
  // True means that the pronoun is linked, not that it agrees; a raised detection leaves the
  // pairing on the word.
  return true;
}

// Carries the pairing held by the pronoun's word into the mention records of the current list, so
// that later pronouns which take this one as candidate find its referent already filled in. It
// must follow MetsAnaphore.
void ContexteAnalyse::ReporteResolution(SArbre* p) {
  Anaphore* a = p->mot->DonneAnaphore();
  Liste<Antecedent>* liste = analyseur ? analyseur->DonneAntecedentsCourants() : nullptr;
  // A non-null list also proves that `analyseur` is not null, which the sentence search further
  // down relies on.
  if (!a || !liste) return;
  const Antecedent& m = *a->antecedent;
  for (Antecedent* r : *liste) {
    // Start, end and head word together identify the pronoun's own record; a record with the same
    // span but another head word is left alone.
    if (static_cast<int>(r->debut) != p->DonneDebut() || static_cast<int>(r->fin) != p->DonneFin() ||
        r->noMot != p->DonneNoMotTete())
      continue;
    r->flags.Ajoute(69);
    // An antecedent flagged 68 passes on just the flags 69 and 68: no text, gender or number is
    // copied. The return leaves the whole method, so the sweep over the other candidates is
    // skipped too.
    if (a->ADrapeau(68)) {
      r->flags.Ajoute(68);
      return;
    }
    // Categories 113 and 148 are personal pronouns: flag 98 notes that the referent recorded here
    // is itself a pronoun.
    const std::uint16_t cat = a->DonneCategorieAntecedent();
    if (cat == 113 || cat == 148) r->flags.Ajoute(98);
    r->MetsTexte(a->DonneTexteAntecedent());
    r->noMotReferent = a->DonneNoMotAntecedent();
    r->categorieReferent = cat;
    r->categorieNoeudReferent = 510;
    // Flag 66 comes from the lifting to «personne» in TrouveAntecedent. The antecedent's gender
    // then counts, unless flag 103 lets the pronoun keep its own.
    if (a->ADrapeau(66)) {
      r->genreReferent = a->ADrapeau(103) ? p->DonneGenreLex() : a->DonneGenreAntecedent();
      r->flags.Ajoute(66);
    } else {
      // An antecedent that is already resolved (69) hands on its referent's gender rather than its
      // own, so a chain of pronouns keeps the gender found at its start. Next comes the pronoun's
      // own gender under flag 103, and last the antecedent's.
      r->genreReferent = a->ADrapeau(69) ? m.genreReferent : a->ADrapeau(103) ? p->DonneGenreLex() : m.genre;
    }
    if (a->accordNombre) r->nombre = r->nombreSem = m.nombre;
    const std::uint8_t accord = p->DonneGenreAccordMot();
    // An agreement gender of 3 decides nothing, so the antecedent's is retained; 1 or 2 is
    // retained as it stands.
    r->genreRetenu = accord == 3 ? a->DonneGenreAntecedent() : accord;
    r->flags.Ajoute(79);
    // The antecedent node itself: it lives as long as the records of this
    // segment, which copy it when they move to the sentence.
    r->arbre = a->DonneArbreAntecedent();
    r->ordre = m.ordre;
  }
  // A lifted mention keeps its resolution to itself: the retained gender is not spread to other
  // records.
  if (a->ADrapeau(66)) return;
  Liste<Anaphore> candidats;
  analyseur->AjouteAntecedentsDePhrases(1, &candidats);
  const std::uint8_t accord = p->DonneGenreAccordMot();
  for (Anaphore* s : candidats)
    if (s->antecedent != a->antecedent && s->antecedent->noMot == m.noMot &&
        s->DonneGenreAntecedent() == a->DonneGenreAntecedent()) {
      // Other records of the same word and gender receive the same retained gender, so that later
      // links to another occurrence of the noun start from the same choice. The antecedent's own
      // record is excluded by the test above.
      s->antecedent->genreRetenu = accord == 3 ? a->DonneGenreAntecedent() : accord;
      s->antecedent->flags.Ajoute(79);
    }
}

// ---- Attaching ----------------------------------------------------------------------------------------------

bool ContexteAnalyse::LieAnaphoreACandidat(SArbre* p, Anaphore* q, PhraseImpl* s, bool confirmer) {
  // The confirmation goes on the shared antecedent record, before any recording, and holds
  // whatever agreement is imposed next.
  if (confirmer) q->antecedent->flags.Ajoute(0);
  // Gender and number are recorded in two calls, each passing 0 for the trait it does not handle.
  // Both calls set the same pairing on the word, so the second does not undo the first.
  if (q->accordGenre) {
    const bool r = EnregistreAnaphore(p, q, s, DonneGenreAttendu(p, q), 0);
    if (!q->accordNombre) return r;
    return r && EnregistreAnaphoreAccordee(p, q, s);
  }
  if (q->accordNombre) return EnregistreAnaphoreAccordee(p, q, s);
  // With neither agreement requested, the pronoun takes the pairing as it is: nothing is imposed
  // on it and no detection is raised.
  p->mot->MetsAnaphore(q);
  ReporteResolution(p);
  return true;
}

bool ContexteAnalyse::EnregistreAnaphoreAccordee(SArbre* p, Anaphore* q, PhraseImpl* s) {
  // With `humainPrefere` the pronoun's own number is the one imposed, so the candidate's number
  // has no say.
  const std::uint8_t n = q->humainPrefere ? p->DonneNombreLex() : DonneNombreAttendu(this, p, q);
  return EnregistreAnaphore(p, q, s, 0, n);
}

// A clause is taken up by a masculine pronoun: a feminine one (2) gets null, which callers read as
// «not linked».
Anaphore* ContexteAnalyse::LieAProposition(SArbre* p, bool confirmer) {
  if (!analyseur || p->DonneGenreLex() == 2) return nullptr;
  // A pronoun that could be either (3) is narrowed to masculine (1) before the link, so that the
  // records filled by ReporteResolution see the settled gender.
  if (p->DonneGenreLex() == 3) p->ImposeGenre(1, true);
  Anaphore* q = analyseur->CreeAnaphoreProposition();
  if (confirmer) q->AjouteDrapeaux(DrapeauxAntecedent::De({0}));
  p->mot->MetsAnaphore(q);
  ReporteResolution(p);
  return q;
}

// Builds a pairing straight from a node, without the mention profile. Flag 99 marks it, and the
// context tests read that flag to skip the checks on an antecedent containing the pronoun or
// already named above it. A node without word gives category and word number 0.
Anaphore* ContexteAnalyse::CreeAnaphoreSurNoeud(SArbre* n, PhraseImpl* s) {
  auto* a = new Anaphore(DrapeauxAntecedent::De({99}), n->mot ? n->mot->DonneCategorie() : 0,
                         n->mot ? n->mot->DonneNoMotReference() : 0, n->DonneGenreLex(), n->DonneNombreLex(),
                         n->DonnePersonne(), kdt::ChaineN(), n->DonneChaineMot(), n, s, 0);
  if (analyseur) analyseur->AjouteAnaphore(a);
  return a;
}

// ---- The pattern vetoes ---------------------------------------------------------------------------------------

bool ContexteAnalyse::PersonneIncompatible(Anaphore* q, Maman* l) {
  SArbre* p = l->noeud;
  SArbre* h = Tete(l);
  // This exemption must come first: the comparison of persons at the end would refuse a
  // second-person pronoun 108 for a third-person candidate.
  if (EstCateg(p, 108) && p->DonnePersonne() == 2) return false;
  // An unresolved proper noun flagged 95 is refused for a pronoun 148 whose verb has a
  // second-person subject, unless it has trait 1206 or 1370.
  if (q->ADrapeau(95) && !q->ADrapeau(69) && !q->AntecedentATrait(1206) && !q->AntecedentATrait(1370) &&
      q->DonneCategorieAntecedent() == 45 && EstCateg(p, 148) && h) {
    SArbre* s = h->DonneDependant(295);
    if (s && s->DonnePersonne() == 2) return true;
  }
  // Relation 39 lifts the comparison of persons, but not the refusal just above.
  if (q->antecedent->relation == 39) return false;
  return q->antecedent->personne != p->DonnePersonne();
}

// Recognises a candidate that is the pronoun itself: same word number, same sentence (distance 0)
// and same span. Both the word's span and the node's are tried, since a node with dependents can
// extend beyond its word.
bool Anaphore::EstPronomDeSonAntecedent(Maman* l, PhraseImpl*) {
  SArbre* p = l->noeud;
  if (!p->mot || p->mot->DonneNoMotReference() != DonneNoMotAntecedent() || distance != 0) return false;
  const int d = static_cast<int>(antecedent->debut), f = static_cast<int>(antecedent->fin);
  return (d == p->DonneDebutMot() && f == p->DonneFinMot()) || (d == p->DonneDebut() && f == p->DonneFin());
}

// Without flag 89 the answer is false and `marque` is left untouched, so the caller must
// initialise it. Otherwise flag 92 gives 4 and flag 93 gives 32, the first winning if both are
// set.
bool Anaphore::DonneMarquePossessif(std::uint8_t* marque) const {
  if (!ADrapeau(89)) return false;
  *marque = ADrapeau(92) ? 4 : ADrapeau(93) ? 32 : 0;
  return true;
}

// True refuses the candidate. Two of the steps lower its score instead and let the tests go on, so
// the call is not a pure test: a second call on the same candidate would subtract again.
bool ContexteAnalyse::VerifieMotifContexte(Anaphore* q, Maman* l) {
  SArbre* p = l->noeud;
  SArbre* h = Tete(l);
  const Antecedent& m = *q->antecedent;
  const std::uint16_t r = l->relation;
  // The offsets compare only within one sentence, hence distance 0. The end is exclusive: for an
  // antecedent 10–25, a pronoun starting at 12 is inside and one starting at 25 is not.
  const bool dedans =
      q->distance == 0 && static_cast<int>(m.debut) <= p->DonneDebut() && p->DonneDebut() < static_cast<int>(m.fin);
  // 1. The pronoun inside its own antecedent.
  if (!m.ADrapeau(99) && dedans) {
    int traverses = 0;
    for (Maman* x = l->mere; x && x->noeud; x = x->mere) {
      // The ancestor is compared before the stop conditions are read, so the node that ends the
      // climb is itself tested.
      if (AnaphoreDesigneNoeud(this, q, x->noeud, true, nullptr)) return true;
      const std::uint16_t cn = x->noeud->DonneCategorie();
      if (cn == 337 || cn == 468 || cn == 463 || cn == 208 || x->relation == 147 || x->relation == 56) break;
      // One crossing of these relations is tolerated and the second ends the climb: with 92 and
      // then 62 the count reaches 2, and the ancestors above are not examined.
      if (x->relation == 271 || x->relation == 92 || x->relation == 85 || x->relation == 62)
        if (++traverses > 1) break;
    }
  }
  // 2. The subject of the pronoun's clause.
  if (h && l->mere->relation != 62) {
    SArbre* s = TrouveSujet(l->mere);
    if (s && AnaphoreDesigneNoeud(this, q, s, false, l)) return true;
  }
  if (h && r == 295) {
    SArbre* o = h->DonneDependant(81);
    // A subject pronoun cannot stand for its own verb's object, nor for something within that
    // object's span. The span test leaves out antecedents of relation 62; naming the object itself
    // still refuses.
    if (o && !EstCateg(o, 108) &&
        ((q->distance == 0 && static_cast<int>(m.debut) >= o->DonneDebut() &&
          static_cast<int>(m.fin) <= o->DonneFin() && m.relation != 62) ||
         AnaphoreDesigneNoeud(this, q, o, false, l)))
      return true;
  }
  // Null gives false, and both ends must fit. Callers check distance 0 first, because offsets from
  // another sentence could fit by chance.
  auto dansEtendue = [&](SArbre* x) {
    return x && static_cast<int>(m.debut) >= x->DonneDebut() && static_cast<int>(m.fin) <= x->DonneFin();
  };
  // 3. A left clause 62/73 of the verb holds the antecedent.
  if (h && r == 295 && q->distance == 0) {
    SArbre* t = h->DonneNoeudPorteur();
    for (int i = 0; i < t->nbLiens; ++i) {
      const LienArbre& x = t->liens[i];
      const std::uint16_t cn = x.dependant->DonneCategorie();
      if ((x.indicateurs & kLienAGauche) && (x.relation == 62 || x.relation == 73) && (cn == 279 || cn == 315) &&
          dansEtendue(x.dependant))
        return true;
    }
  }
  auto aSujet = [](SArbre* x) { return x->DonneDependant(295) != nullptr; };
  // 5. The subject of an infinitive frame whose governing clause has the antecedent as subject.
  if (h && r == 295 && h->DonneCategorie() == 468 && (h->DonneTraitsVerbaux() & 2) && h->DonneDependant(295) == p)
    if (SArbre* a = l->mere->TrouveAncetreVerbal(aSujet))
      if (AnaphoreDesigneNoeud(this, q, a->DonneDependant(295), false, l)) return true;
  SArbre* v = l->TrouveAncetreVerbal(aSujet);
  if (!v) v = h;
  // 6. The object pronoun takes up its own subject (or the subject's complement).
  if (v && r == 81) {
    if (SArbre* s = v->DonneDependant(295)) {
      if (AnaphoreDesigneNoeud(this, q, s, true, l)) return true;
      if (SArbre* d92 = s->DonneDependant(92); d92 && AnaphoreDesigneNoeud(this, q, d92, true, l)) {
        // The complement 92 of the subject is refused when it disagrees with the pronoun;
        // otherwise it stays possible but loses 5 points. The complement 95 below is refused on
        // identity alone.
        if (SontEnDesaccord(this, p, h, d92)) return true;
        q->score -= 5;
      }
      if (SArbre* d95 = s->DonneDependant(95))
        if (AnaphoreDesigneNoeud(this, q, d95, true, l)) return true;
    }
  }
  // 7. A complement 57 of the head, unless a dependent of the verb has trait 2050.
  if (SArbre* d57 = h ? h->DonneDependant(57) : nullptr; d57 && (r == 81 || r == 295)) {
    bool trait2050 = false;
    // `v` cannot be null here: `d57` was read from the head, and `v` falls back to the head when
    // no verbal ancestor has a subject.
    SArbre* t = v->DonneNoeudPorteur();
    for (int i = 0; i < t->nbLiens && !trait2050; ++i) trait2050 = t->liens[i].dependant->ATrait(2050);
    if (!trait2050) {
      // Lying within the complement costs 30 points; naming the complement itself refuses. A
      // dependent with trait 2050 switches off both.
      if (q->distance == 0 && dansEtendue(d57)) q->score -= 30;
      if (AnaphoreDesigneNoeud(this, q, d57, false, l)) return true;
    }
  }
  // 10. The object of a verb complementing an attribute frame.
  if (SArbre* g = l->mere && l->mere->mere ? l->mere->mere->noeud : nullptr) {
    SArbre* d50 = g->DonneDependant(50);
    SArbre* d100 = g->DonneDependant(100);
    if (d50 && d100 && d100->DonneDependant(81) == p)
      if (SArbre* a = l->TrouveAncetreVerbal(aSujet))
        if (AnaphoreDesigneNoeud(this, q, a->DonneDependant(295), true, l) ||
            AnaphoreDesigneNoeud(this, q, d50, true, l))
          return true;
  }
  SArbre* d62 = h ? h->DonneDependant(62) : nullptr;
  if (h && EstSujetOuObjetVoisin(q, d62, p, l)) return true;
  // 12. An introduced complement after the object pronoun.
  if (d62 && d62->DonneDebut() > p->DonneDebut() && !d62->EstVerbe() && EstCateg(p, 148) && d62->DonneIntroducteur() &&
      AnaphoreDesigneNoeud(this, q, d62, false, l))
    return true;
  // 13. An introduced complement of the head's participle 152.
  if (SArbre* d152 = h && q->distance == 0 ? h->DonneDependant(152) : nullptr; EstCateg(d152, 208))
    if (SArbre* c62 = d152->DonneDependant(62);
        c62 && c62->DonneIntroducteur() && AnaphoreDesigneNoeud(this, q, c62, false, l))
      return true;
  // An antecedent flagged 68 cannot be taken up by a feminine pronoun 148 nor by a pronoun 113.
  if (m.ADrapeau(68)) {
    if (EstCateg(p, 148) && p->DonneGenreLex() == 2) return true;
    if (EstCateg(p, 113)) return true;
  }
  if (EstDejaNommeDansLaPhrase(q, l)) return true;
  // Both bounds are strict here: a flagged antecedent that starts or ends exactly where the
  // pronoun does is not refused by this line.
  return q->distance == 0 && m.ADrapeau(97) && static_cast<int>(m.debut) < p->DonneDebut() &&
         p->DonneFin() < static_cast<int>(m.fin);
}

// Refuses a candidate already named by the noun on which the pronoun's clause hangs: it finds the
// nearest verb, climbs to the first nominal ancestor and compares word numbers with the frames of
// that noun and of its right complement 92.
bool ContexteAnalyse::EstDejaNommeDansLaPhrase(Anaphore* q, Maman* l) {
  Maman* x = l->TrouveLienAncetreVerbal([](SArbre* n, std::uint16_t) { return n->EstVerbe(); });
  if (!x || q->ADrapeau(99)) return false;
  Liste<AnaMere> cadres;
  for (Maman* a = x->mere; a; a = a->mere)
    if (a->noeud && AjouteCadresNominaux(a->noeud, &cadres)) break;
  bool trouve = false;
  for (AnaMere* c : cadres)
    if (c->noMot == q->DonneNoMotAntecedent()) trouve = true;
  // The frames were allocated one by one by AjouteAnaMere, so the list is emptied before any
  // return; that is why the loop above stores its answer instead of returning it.
  VideListeAntecedents(&cadres);
  SArbre* a = q->DonneArbreAntecedent();
  // In a clause 453, a human antecedent (1645) stays possible even though the noun above names it.
  if (trouve && x->noeud->DonneCategorie() == 453 && a && a->AInfoFlexion(1645)) return false;
  return trouve;
}

namespace {

bool EstMot(SArbre* n, NoMotFixe f) { return n && n->mot && n->mot->EstMotFixe(f); }
bool EstVerbeOuParticipe(SArbre* n) { return n && (EstCateg(n, 151) || EstCateg(n, 205)); }
bool EstVerbeTrait2088(SArbre* n, std::uint16_t) { return EstVerbeOuParticipe(n) && n->ATrait(2088); }
bool EstVerbeTrait2088OuParmi1272(SArbre* n, std::uint16_t) {
  return EstVerbeOuParticipe(n) && (n->ATrait(2088) || n->ATrait(2089) || n->ATrait(1276) || ArbreATraitParmi1272(n));
}

}  // namespace

bool ContexteAnalyse::EstSujetOuObjetVoisin(Anaphore* q, SArbre* d62, SArbre* p, Maman* l) {
  const Antecedent& m = *q->antecedent;
  // A complement right before the subject pronoun: «À Paris, il …».
  if (d62 && d62->DonneFin() == p->DonneDebut() && !d62->EstVerbe() && EstCateg(p, 113) &&
      d62->DonneCategorie() != 512) {
    // What follows lists the exemptions: a complement introduced by «quant» or «comme», one with a
    // right dependent 147, or one with a verb under 271 or 94 may still hold the referent.
    SArbre* i = d62->DonneIntroducteur();
    SArbre* d271 = d62->DonneDependantDroite(271);
    SArbre* d94 = d62->DonneDependantDroite(94);
    if ((!i || (!EstMot(i, MotFixeQuant) && !EstMot(i, MotFixeCommeConj463))) && !d62->DonneDependantDroite(147) &&
        (!d271 || !d271->EstVerbe()) && (!d94 || (!d94->EstVerbe() && d94->DonneCategorie() != 692)) &&
        ((q->distance == 0 && static_cast<int>(m.debut) >= d62->DonneDebut() &&
          static_cast<int>(m.fin) <= d62->DonneFin()) ||
         AnaphoreDesigneNoeud(this, q, d62, false, l)))
      return true;
  }
  // The subject of the verb that the pronoun's clause complements.
  Maman* y = l->TrouveLienAncetreVerbal(EstVerbeTrait2088OuParmi1272);
  if (!y) y = l->TrouveLienAncetreVerbal(EstVerbeTrait2088);
  if (!y || !y->mere) return false;
  SArbre* v = y->mere->noeud;
  // An object pronoun in a complement clause is not refused for the governing verb's subject
  // unless that subject begins before the pronoun.
  if (y->relation == 62 && EstVerbeOuParticipe(v) && l->relation == 81) {
    SArbre* s = v->DonneDependant(295);
    if (s && s->DonneDebut() < p->DonneDebut() && AnaphoreDesigneNoeud(this, q, s, false, l)) return true;
  }
  // When the governing verb itself depends on another through 81, 83 or 100, the subject one level
  // higher decides, and its answer is final.
  const std::uint16_t ry = y->mere->relation;
  if ((ry == 81 || ry == 83 || ry == 100) && y->mere->mere && y->mere->mere->noeud) {
    SArbre* s = y->mere->mere->noeud->DonneDependant(295);
    return s && AnaphoreDesigneNoeud(this, q, s, false, l);
  }
  return false;
}

// ---- Linking by pattern ------------------------------------------------------------------------------------

bool LieAnaphoreSelonMotif(ContexteAnalyse* c, SArbre* a, Maman* l, PhraseImpl* s, const char*, bool tolere,
                           bool entier, bool direct) {
  SArbre* h = Tete(l);
  SArbre* p = l->noeud;
  // A pronoun at the root has no governor to check agreement against, so it is left unlinked.
  if (!h || !a) return false;
  bool memeGenre = false;
  if (!tolere && l->relation == 295 && h->EstVerbe() && (h->DonneTraitsVerbaux() & 2) && h->DonnePersonne() == 4 &&
      h->DonneNombreLex() == 1 && p->DonneNombreLex() == 1)
    memeGenre = a->DonneGenreLex() == p->DonneGenreLex();
  // Direct mode trusts the pattern's choice of node: after the clause test it links without the
  // mention gate, the agreement verdict or the vetoes, and does not confirm the antecedent.
  if (direct) {
    Anaphore* q = c->CreeAnaphoreSurNoeud(a, s);
    if (EstRepriseDeProposition(c, l, h, a, nullptr)) return c->LieAProposition(p, false) != nullptr;
    q->EvalueMarqueGenre(c, p, h);
    return c->LieAnaphoreACandidat(p, q, s, false);
  }
  DonneesTrouveAntecedent d{c, s, entier};
  // The record is built in attach mode through the tree walk, so it knows the node's ancestors.
  // Null means that the node is not below this root or is a pronoun use without antecedent.
  Anaphore* q = AppliqueAuLienDuNoeud(a, l, TrouveAntecedentRappel, &d);
  if (!q) return false;
  q->ClassePronom(p);
  q->EvaluePronom(c, l);
  if (q->etat & 0x1) return false;
  Maman* racine = DonneRacineMaman(l);
  bool mention = false;
  if (racine && racine->noeud) {
    // The gate needs a link record with its parents, which the node alone does not give; a second
    // walk supplies it and the answer comes back through `mention`. A node that is not found
    // leaves it false and so is refused.
    Maman depart{nullptr, racine->noeud, racine->relation, racine->indicateurs, 0};
    struct Gate {
      ContexteAnalyse* c;
      bool* oui;
    } g{c, &mention};
    bool trouve = false;
    ChercheLien(
        &depart, a,
        [](Maman* m, void* v) -> Anaphore* {
          auto* x = static_cast<Gate*>(v);
          *x->oui = x->c->EstMentionAntecedent(m);
          return nullptr;
        },
        &g, &trouve);
  }
  if (!mention || a->EstNomSansDeterminantDefini(l)) return false;
  std::uint8_t marque = 0;
  bool possessif = q->DonneMarquePossessif(&marque);
  bool genre = false, nombre = false, inverse = false;
  const bool desaccord = CandidatEnDesaccord(c, p, l, h, q, &genre, &nombre, &inverse);
  // A strict call turns tolerant when pronoun and node share a gender under the verb form tested
  // at the start and the verdict reports `inverse`.
  if (!tolere) tolere = memeGenre && inverse;
  if (desaccord && !tolere) return false;
  // A strict call that gets here has no disagreement, so a clause reading wins. A tolerant call
  // takes it only on a disagreement, and not when the head is «voir».
  if (EstRepriseDeProposition(c, l, h, a, q) &&
      !(tolere && (!desaccord || (h->mot && h->mot->EstMotFixe(MotFixeVoir)))))
    return c->LieAProposition(p, false) != nullptr;
  // The tests stop at the first refusal, so the score penalties of VerifieMotifContexte are
  // applied only to candidates that passed the two tests before it.
  if (c->PersonneIncompatible(q, l) || q->EstPronomDeSonAntecedent(l, s) || c->VerifieMotifContexte(q, l) ||
      VetosCandidat(c, q, l, possessif, marque) || (racine && racine->noeud && racine->noeud->MotATraitLexical43()))
    return false;
  if (genre && q->ADrapeau(127)) return false;
  if (nombre) {
    // A number mismatch is tolerated only if the genders share a bit: 3 & 2 = 2 passes, 1 & 2 = 0
    // refuses.
    if (!(p->DonneGenreLex() & q->DonneGenreAntecedent())) return false;
    if (q->ADrapeau(103) && q->antecedent->nombre == 2 && p->DonneGenreLex() == 2) return false;
  }
  bool concurrent = false;
  c->VerifieAutresPronoms(l, q, nullptr, &concurrent, nullptr);
  if (concurrent) return false;
  return c->LieAnaphoreACandidat(p, q, s, true);
}

// Needs a left determiner 122 without any of the four traits, on a node that starts no earlier
// than the pronoun's end. A missing determiner answers false, as does a category 68 word.
bool SArbre::EstNomSansDeterminantDefini(Maman* l) {
  SArbre* p = l->noeud;
  SArbre* h = Tete(l);
  if (EstCateg(this, 68) || DonneDebut() < p->DonneFin() || !h) return false;
  SArbre* d = DonneDependantGauche(122);
  if (!d || d->ATrait(1072) || d->ATrait(1068) || d->ATrait(1066)) return false;
  // A coordination is exempt when the pronoun is plural and the head has a right dependent 50.
  return !d->ATrait(1067) && (!h->DonneDependantDroite(50) || p->DonneNombreLex() != 2 || !EstCoordination());
}

// ---- The note of a pronoun's function text -------------------------------------------------------------

void AjouteNoteAntecedent(Anaphore* anaphore, typContexteFonction& f) {
  if (!anaphore || !anaphore->antecedent) return;
  const Antecedent& a = *anaphore->antecedent;
  const std::uint16_t c = a.DonneTraitPertinent();
  // These returns come before the introductory words are added, so the function text never ends on
  // «mis pour» with nothing after it. An antecedent that is itself a personal pronoun would tell
  // the reader nothing.
  if (c == 148 || c == 113) return;
  f.AjouteTexte("; apparemment mis pour ");
  if (a.ADrapeau(4)) {
    f.AjouteChaine(a.DonneTexte());
  } else {
    f.AjouteTexte("\vG");
    f.AjouteChaine(a.DonneTexte());
    f.AjouteTexte("\vg");
  }
}
