// Alerts of a node raised by the last walk: the gender by sense of nouns
// that exist in both genders, the alerts a fixed expression carries on its
// head, and the members repeated in an enumeration.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/evaluation.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/sarbre.h"
#include "kdt/chaine_malgray.h"
#include "mots/mot.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_prepositions.h"
#include "constantes/table_mots_fixes.h"
#include "reglages/services_reglages.h"
#include "verifications/verifications.h"
#include "verifications/verifications_surface.h"

// ---- Gender by sense ------------------------------------------------------------------------------

namespace {

// Another reading O of the word V's form that is a noun of the other gender (EstNomAutreGenre).
bool EstNomAutreGenre(Mot* o, Mot* v) {
  // Equal end and equal string stand for "same form"; both are needed, since the same string can
  // also occur elsewhere in the text.
  if (o == v || o->DonneFin() != v->DonneFin() || !(o->DonneChaine() == v->DonneChaine())) return false;
  // The category exception runs one way: when V is of category 45, O may be of category 68, but a
  // V of category 68 gets no such match.
  if (o->DonneCategorie() != v->DonneCategorie() && !(o->EstCategorie(68) && v->DonneCategorie() == 45)) return false;
  if (v->ATrait(1128) && v->TrouveMotAGauche(EstPrepositionSimple, true, true)) return false;
  if (EstLectureDouteuse(v) && !v->ATrait(1227) && !o->ATrait(287)) return false;
  if (v->EstAbreviation(false) && !o->EstAbreviation(false)) return false;
  // A name and a common noun that differ only by their capital («le Canada», «la canada») are two words, not
  // one noun of two genders.
  const kdt::ChaineN lo = o->DonneLemme(), lv = v->DonneLemme();
  // Identical lemmas pass here; what is refused is a pair that differs and becomes equal once case
  // is ignored.
  if (!(lo == lv) && kdt::Egal(lo, lv, kdt::kMalgrayCasse)) return false;
  // Genders are bit masks that must not overlap: 1 against 2 gives 0 and passes, while a reading
  // of both genders (3) shares a bit with 1 or 2 and fails.
  return (o->DonneGenre() & v->DonneGenre()) == 0;
}

// The agreement state of a word agreeing with the noun: 0 none (its gender
// is not set), 1 marked (its form shows the gender), 2 unmarked (epicene).
int EtatAccord(SArbre* x) {
  // A null node counts as state 0, so callers can pass the result of a dependant lookup without
  // testing it first.
  if (!x || !x->mot || x->DonneGenreAccordMot() == 3) return 0;
  return TesteMotHorsParticipeA(x) ? 1 : 2;
}

// Compares length and final letter, not the stem: «ami» and «amie» pass as 3 + 1 = 4 with a final
// «e». The shorter lemma must come first, so a caller that doesn't know the order tries both.
bool EstLemmeAvecESupplementaire(const kdt::ChaineN& court, const kdt::ChaineN& long_) {
  return long_.Longueur() == court.Longueur() + 1 && long_.TerminePar(kdt::ChaineN("e"));
}

}  // namespace

// Finds a homograph of the other gender, then looks at the words agreeing with the noun. An
// epicene one leaves the gender undecided and may receive the alert; a form that already shows the
// gender leaves at most an alert for the standard context.
void VerifieGenreSelonSens(SArbre* n, ContexteAnalyse* c, Maman* m) {
  if (!n || !n->mot || !m) return;
  // Nouns only: what is read below (settings, links, traits) decides nothing for another word.
  Mot* v = n->mot;
  if (v->DonneCategorie() != 45) return;
  const bool fige = n->ALienFigeSelon(m);
  // The 0x40 link blocks the check unless this node's own record already carries that bit.
  const bool indicateur = !(m->indicateurs & 0x40) && n->AUnLienIndicateur40();
  const ContextePerso* perso = c->contextePerso;
  const bool standard = EstReglagesContexteStandard(perso);
  if (!standard && DonneReglageHabilete(perso) >= 2) return;
  if (n->ATrait(3587)) return;
  if (n->ATrait(3581) && DonneReglageRegion(perso) != 3) return;
  if (v->EstAbreviation(false) || fige || indicateur) return;
  Mot* o = v->TrouveMotSelon([v](Mot* x) { return EstNomAutreGenre(x, v); }, true, false);
  if (!o) return;
  // Departure: the other gender's reading must fit the group's number: «cours», plural of «cour», is no
  // feminine of «le premier cours».
  if (const std::uint8_t nombre = n->DonneNombreLex(); (nombre == 1 || nombre == 2) && !(o->DonneNombre() & nombre))
    return;
  SArbre* det = n->DonneDependantGauche(122);
  if (det && det->mot && det->mot->DonneCategorie() == 69 && n->FinitAvecSonMot(true)) return;

  int compte = 0;
  SArbre* cible = nullptr;
  bool etape7 = false;
  // A determiner that shows the gender ends the search at once, with no target. An epicene
  // determiner isn't counted; it just lets the search go on to the other words.
  if (EtatAccord(det) == 1) {
    etape7 = true;
  } else {
    bool trouve = false, bloque = false;
    // Keeps the last epicene word as target and counts them all; a marked word merely sets the
    // blocking flag, which matters if no epicene word is found.
    auto essaie = [&](SArbre* x, bool compteSansTrouve) {
      const int e = EtatAccord(x);
      if (e == 1) bloque = true;
      if (e == 2) {
        cible = x;
        ++compte;
        if (!compteSansTrouve) trouve = true;
      }
    };
    SArbre* g151 = n->DonneDependantGauche(151);
    const int e151 = EtatAccord(g151);
    if (e151 == 1) {
      etape7 = true;
    } else {
      if (e151 == 2) {
        cible = g151;
        trouve = true;
        compte = 1;
      }
      essaie(n->DonneDependantDroite(150), false);
      // From here the agreeing word is sought through the parent: the noun's own relation (295, 50
      // or 81) decides which other dependant of the parent is tested.
      SArbre* p = m->mere ? m->mere->noeud : nullptr;
      if (p && p->mot && p->mot->EstCategorie151Ou204A208()) {
        if (m->relation == 295) essaie(p->DonneDependantDroite(50), false);
        if (m->relation == 50) {
          SArbre* s = p->DonneDependant(295);
          if (s && (s->DonneCategorie() == 51 || s->DonneCategorie() == 208) && EtatAccord(s) != 2) {
            SArbre* ds = s->DonneDependantGauche(122);
            const int e = EtatAccord(ds);
            if (e == 1) bloque = true;
            if (e == 2) {
              // The target is the dependant itself although its determiner was tested. The count
              // rises without setting the found flag, so this case alone doesn't lead to an alert.
              cible = s;
              ++compte;
            }
          }
        }
        if (m->relation == 81) essaie(p->DonneDependant(51), false);
      }
      SArbre* g271 = n->DonneDependantGauche(271);
      SArbre* objet =
          g271 && g271->mot && g271->mot->DonneCategorie() == 205 ? g271->DonneDependantGauche(81) : nullptr;
      bool directe = false;
      if (objet && objet->DonneCategorie() == 488) {
        const int e = EtatAccord(g271);
        if (e == 1) bloque = true;
        if (e == 2) {
          ++compte;
          cible = g271;
          // This case needs no other agreeing word: it bypasses the exit below and doesn't set the
          // standard-context condition.
          directe = true;
        }
      }
      if (!directe) {
        // With neither an epicene nor a marked word there is nothing to report. A marked word
        // alone continues, under the standard-context condition; an epicene word found as well
        // lifts that condition.
        if (!trouve && !bloque) return;
        if (!trouve) etape7 = true;
      }
    }
  }
  if (etape7) {
    if (!standard) return;
    if (compte == 0) cible = nullptr;
  }
  const kdt::ChaineN lo = o->DonneLemme();
  const kdt::ChaineN ln = v->DonneLemme();
  // When either reading has origin 3, the pair is kept only if one lemma is one letter longer and
  // ends in «e», whichever of the two it is.
  if ((o->EstOrigine3(false) || v->EstOrigine3(false)) && !EstLemmeAvecESupplementaire(lo, ln) &&
      !EstLemmeAvecESupplementaire(ln, lo))
    return;
  // A single epicene word that is no coordination receives the alert, with the noun as argument.
  // With two, such as an epicene 151 and an epicene 150, or with none, the alert goes on the noun
  // and cites the other reading.
  if (compte > 1 || !cible || cible->EstCoordination())
    n->SignaleDetectionAvecMot(TypeDetectionArbre("AlerteExisteNomFemEtNomMasc1"), o, 0);
  else
    cible->SignaleDetection(TypeDetectionArbre("AlerteExisteNomFemEtNomMasc2"), n, 0, nullptr, nullptr);
}

// ---- Fixed expressions ------------------------------------------------------------------------------

namespace {

// The entry codes that carry a usage alert.
bool EstCodeAlerteUsage(int v) {
  // Code 112 falls just outside these ranges because the caller reports it as a pleonasm. Code 94
  // is listed, but the caller sets it aside.
  return v == 94 || (v >= 113 && v <= 118) || v == 120 || v == 121 || (v >= 132 && v <= 154) ||
         (v >= 159 && v <= 166) || (v >= 307 && v <= 309) || (v >= 315 && v <= 325) || (v >= 332 && v <= 335) ||
         (v >= 3174 && v <= 3177) || v == 3695 || v == 4050 || v == 4054 || v == 4067 || v == 4092 || v == 4162;
}

// These codes are a subset of the usage-alert codes; adding one here alone would have no effect.
bool EstCodeAccepte(int v) {
  return (v >= 307 && v <= 309) || (v >= 315 && v <= 325) || (v >= 332 && v <= 335) || v == 4054 || v == 4067 ||
         v == 4092;
}

// The condition the record kind puts on the expected dependant.
bool ConditionDuGenre(std::uint16_t genre, Maman* m, SArbre* x) {
  const std::uint16_t r = m->relation;
  SArbre* intro = nullptr;
  switch (genre) {
    case 256:
      return r == 151;
    case 255:
      return r == 150;
    case 274:
      return r == 40 || r == 41 || r == 209;
    case 257:
    case 258:
      // Kinds 257 and 258 require a verb with bit 16 in its verbal traits before the introducer is
      // compared; 264, 268, 267 and 269 test the introducer alone.
      if (!x->mot || !x->mot->EstVerbe() || !(x->DonneTraitsVerbaux() & 16)) return false;
      intro = x->DonneIntroducteur();
      return intro && intro->mot && intro->mot->EstMotFixe(genre == 257 ? MotFixeAPrep : MotFixeDePrep);
    case 264:
    case 268:
      intro = x->DonneIntroducteur();
      return intro && intro->mot && intro->mot->EstMotFixe(MotFixeAPrep);
    case 267:
    case 269:
      intro = x->DonneIntroducteur();
      return intro && intro->mot && intro->mot->EstMotFixe(MotFixeDePrep);
    case 262:
    case 263:
      return x->DonneIntroducteur() != nullptr;
    default:
      // A kind without a case adds no condition, so the match on the dependant's word number is
      // enough.
      return true;
  }
}

}  // namespace

// Works from the dependant's side: the record is read on the node carrying the parent, and this
// node must be the dependant it expects.
void VerifieExpressionDuNoeud(SArbre*, ContexteAnalyse* c, Maman* m, Mot*) {
  if (!m || !m->mere || !m->mere->noeud) return;
  SArbre* e = m->mere->noeud->DonneNoeudPorteur();
  SArbre* x = m->noeud;
  const AttributsNoeud* record = e->attributs;
  if (!record || record->attributs.empty() || !x || !x->mot ||
      x->DonneNoMotTete() != static_cast<std::int32_t>(record->noMotDependant))
    return;
  if (!ConditionDuGenre(record->identifiant, m, x)) return;
  for (const AttributLexie& entree : record->attributs) {
    const int v = entree.code;
    // Ends the whole loop: entries before this code have already been handled, those after it are
    // ignored.
    if (v == 4241) {
      e->MetsTraitMot75(true);
      x->MetsTraitMot75(true);
      return;
    }
    // Tested after code 4241, so that a leading 4241 still marks both words when bit 0x4 is
    // missing. Any other entry then stops the loop.
    if (!(m->indicateurs & 0x4)) return;
    if (EstCodeAlerteUsage(v) && v != 94) {
      // The texts of the entry are built by the usage-alert message; the
      // accepted codes also need the context's consent.
      if (!EstCodeAccepte(v) || c->AccepteAlerteMotSimple(v, m)) ConstruitMessageAlerteUsage(c, e->mot, v, m);
    }
    if (v == 112) SignalePleonasme(e, x, 2, 1, 0);
  }
}

void SignalePleonasme(SArbre* tete, SArbre* dependant, int sorte, int signale, int mineur) {
  if (sorte != 2 || !signale || !tete || !dependant) return;
  SignaleSurNoeud(dependant, mineur ? "Pleonasme_SensMereInclutSensFille_Mineur" : "Pleonasme_SensMereInclutSensFille",
                  tete);
}

// ---- Enumerations ---------------------------------------------------------------------------------

bool VerifieMembreDEnumeration(SArbre* p, ListeMembresEnumeration* liste) {
  // Each exit returns true, so the result doesn't tell whether the member was compared, reported
  // or recorded.
  if (!p || !p->mot || !liste) return true;
  const auto categorie = p->mot->DonneCategorie();
  if (categorie != 35 && categorie != 45 && categorie != 51 && !p->mot->EstCategorie(68) && categorie != 208)
    return true;
  if (p->EstCoordination() || p->DonneDependant(25)) return true;
  SArbre* r = p->ChercheDependantDroiteSelon([](SArbre*) { return true; }, false);
  if (!r) r = p->DonneDependantGauche(151);
  // Comparison covers one form for this dependant, so a member whose dependant has dependants of
  // its own is left out.
  if (r && !r->EstSansDependantPropre(true)) return true;
  SArbre* d = p->DonneDependantGauche(122);
  MembreEnumeration membre;
  // The record keeps addresses of the words' strings, not copies: the words must outlive the list
  // and keep their strings in place.
  membre.forme = &p->mot->DonneChaine();
  membre.formeDroite = r && r->mot ? &r->mot->DonneChaine() : nullptr;
  membre.formeDeterminant = d && d->mot ? &d->mot->DonneChaine() : nullptr;
  membre.sansDependantPropre = p->EstSansDependantPropre(true);
  membre.longueur = p->DonneFin() - p->DonneDebut();
  auto egal = [](const kdt::ChaineN* a, const kdt::ChaineN* b) {
    if (!a || !b) return a == b;
    // Equal lengths are checked first so that the index stays within both strings.
    if (a->Longueur() != b->Longueur()) return false;
    for (std::size_t i = 0; i < a->Longueur(); ++i)
      if (kdt::UniCaractere::Minuscule((*a)[i]) != kdt::UniCaractere::Minuscule((*b)[i])) return false;
    return true;
  };
  bool ajoute = true;
  for (int i = 0; i < liste->nb; ++i) {
    const MembreEnumeration& vu = liste->membres[i];
    // The side forms are compared only if the new member has them; otherwise the total length must
    // still agree, which limits matches with a longer earlier member.
    const bool pareil = egal(vu.forme, membre.forme) && vu.sansDependantPropre == membre.sansDependantPropre &&
                        vu.longueur == membre.longueur && (!r || egal(vu.formeDroite, membre.formeDroite)) &&
                        (!d || egal(vu.formeDeterminant, membre.formeDeterminant));
    if (!pareil) continue;
    // With A, B recorded, a new A matches at index 0, is reported and is recorded again. With A
    // alone recorded, a new A matches the last record: no alert and no second record.
    if (i + 1 < liste->nb) {
      p->SignaleDetection(TypeDetectionArbre("MotsSuperflus_Doublon_DansListe"), nullptr, 0, nullptr, nullptr);
      ++i;  // the record after the match is skipped
    } else {
      ajoute = false;
    }
  }
  // Once the list is full, new members are still compared with the recorded ones but no longer
  // stored, which keeps the write within kMax.
  if (ajoute && liste->nb < ListeMembresEnumeration::kMax) liste->membres[liste->nb++] = membre;
  return true;
}
