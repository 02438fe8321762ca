// Equivalent readings: whether a new reading duplicates one already
// gathered at its start, and which of the two stays.
#include <optional>
#include <vector>

#include "analex/analex.h"
#include "analex/operations_analex.h"
#include "dico/formes/info_forme_dico_francais.h"
#include "kdt/listes_pretees.h"
#include "mots/lexie.h"
#include "mots/mot.h"
#include "reglages/reglages_fr.h"
#include "verbule/recherche_dico.h"

namespace {

// Edit distance between the typed text and the form.
int DistanceTexte(const Mot* m) { return DistanceEdition(m->DonneTexte(), m->DonneChaine()); }

// Whether the two readings have the same inflection numbers (read into the
// thread's spare lists).
bool MemesFlexions(const Mot* a, const Mot* b) {
  kdt::ListePretee<std::uint8_t> fa, fb;
  a->DonneNosFlexions(*fa);
  b->DonneNosFlexions(*fb);
  return *fa == *fb;
}

bool AttributsEgaux(const Mot* a, const Mot* b) {
  const InfoFormeLexie fa = a->DonneInfoForme(), fb = b->DonneInfoForme();
  if (!fa || !fb) return !fa && !fb;
  if (fa->Attributs.size() != fb->Attributs.size()) return false;
  for (std::size_t i = 0; i < fa->Attributs.size(); ++i)
    if (fa->Attributs[i].Code != fb->Attributs[i].Code || !(fa->Attributs[i].Valeur == fb->Attributs[i].Valeur))
      return false;
  return true;
}

bool CommenceParMajuscule(const kdt::ChaineN& t) { return !t.EstVide() && kdt::UniCaractere::EstMajuscule(t[0]); }

// The outcome of one test: redundant (true), kept with a reading to
// eliminate (false), or no decision.
struct Issue {
  bool redondante = false;
  Mot* aEliminer = nullptr;
};
using Decision = std::optional<Issue>;
Decision Redondante() { return Issue{true, nullptr}; }
Decision Garde(Mot* aEliminer) { return Issue{false, aEliminer}; }

// n against e by edit distance, when n's form matches its own text but not
// e's or the reverse; no decision for a verbal n.
Decision CompareParDistance(Mot* n, Mot* e) {
  if (n->EstCategorie151Ou204A208()) return std::nullopt;
  const int dn = DistanceTexte(n), de = DistanceTexte(e);
  if (dn < de) return Garde(e);
  if (de < dn) return Redondante();
  if (e->EstNominalSansVariante() && e->DonneClasseForme() == n->DonneClasseForme() &&
      e->DonneChaine() == n->DonneChaine()) {
    e->MetsGenre(static_cast<std::uint8_t>(e->DonneGenre() | n->DonneGenre()));
    e->MetsNombre(static_cast<std::uint8_t>(e->DonneNombre() | n->DonneNombre()));
  }
  return Redondante();
}

}  // namespace

bool Analex::ExisteLectureEquivalente(Mot* n, Mot*& aEliminer) {
  aEliminer = nullptr;
  const ListeMots* portee = nullptr;
  if (!EstEnModeMotSeul()) {
    const _typInfoPos* info = TrouveInfoPos(n->DonneDebut());
    if (!info) return false;
    portee = &info->lectures;
  } else {
    portee = listeCollecte_;
  }
  if (!portee) return false;
  const ReglagesFR* reglages = DonneReglagesFR();
  const bool deux = !reglages || reglages->AccepteDeuxGraphies();
  const bool R = deux || reglages->ImposeGraphieRectifiee();
  const bool T = deux || reglages->ImposeGraphieTraditionnelle();
  const bool rectifiee = reglages && reglages->EstOrthographeRectifiee();
  const bool enPhrase = !EstEnModeMotSeul();
  auto conclut = [&](const Decision& d) {
    aEliminer = d->aEliminer;
    return d->redondante;
  };

  // Verbs: the same inflection of the same word.
  if (n->DonneCategorieLexie() == 151) {
    for (Mot* e : *portee) {
      if (e == n || !e->EstNonElimine() || e->DonneNoMot() != n->DonneNoMot() || e->DonneModes() != n->DonneModes() ||
          e->DonneTemps() != n->DonneTemps() || e->ATraitLexical69() != n->ATraitLexical69() ||
          e->EstInfoForme400() != n->EstInfoForme400())
        continue;
      // The phonetic search also asks for the same inflections (region aside).
      if (recherchePhonetique_ && !MemesFlexions(e, n)) continue;
      if (n->ADrapeauLexie() && n->DonneCategorie() == 205 && e->DonneCategorie() == 208) return false;
      if (n->EstGraphieRectifieeSeulement() != e->EstGraphieRectifieeSeulement() &&
          rdico::ChainesEgales(n->DonneChaine(), e->DonneChaine(), 2)) {
        const int dn = DistanceTexte(n), de = DistanceTexte(e);
        if (dn > de || (dn == de && !n->ConvientMieuxAuxRectifications(e, rectifiee))) return true;
        aEliminer = e;
        return false;
      }
      if (!n->EstPreferableA(e)) return true;
      aEliminer = e;
      return false;
    }
    if (recherchePhonetique_) return false;
  }

  const bool verbeLexie = n->DonneCategorieLexie() == 151;
  Mot* retenu = nullptr;
  for (Mot* e : *portee) {
    if (e == n || !e->EstNonElimine()) continue;
    const bool memeMot = e->DonneNoMot() == n->DonneNoMot();
    if (!(memeMot || (e->DonneNoLexie() == n->DonneNoLexie() && !e->EstRegionalSelonReglages() &&
                      !(e->DonneChaine() == n->DonneChaine()))))
      continue;
    if (e->DonneCategorieLexie() != n->DonneCategorieLexie() || e->ATraitLexical69() != n->ATraitLexical69()) continue;
    // Both genders of a noun are forms of one word: its proposed other
    // gender (origin 4) is no duplicate of the typed one.
    if (memeMot && n->DonneOrigine() == 4 && n->DonneGenre() != e->DonneGenre()) continue;

    // (a) One of the two carries form flag 0x400.
    if (e->EstInfoForme400() != n->EstInfoForme400()) {
      Mot* x = e->EstInfoForme400() ? n : e;
      Mot* y = x == n ? e : n;
      if (x->DonneAttributOctet() == 0 && MemesFlexions(x, y)) {
        if (e == y) {
          aEliminer = e;
          return false;
        }
        return true;
      }
      continue;
    }
    // (b)
    if (n->ATraitLexical69()) continue;

    const bool memeForme = e->DonneChaine() == n->DonneChaine();
    const bool codesDifferents = e->DonneClasseForme() != n->DonneClasseForme();
    const bool marquesDifferentes = e->EstGraphieTraditionnelleSeulement() != n->EstGraphieTraditionnelleSeulement() ||
                                    e->EstGraphieRectifieeSeulement() != n->EstGraphieRectifieeSeulement();
    if (!(memeMot && memeForme && codesDifferents && marquesDifferentes)) {
      if (memeMot && memeForme && !codesDifferents && AttributsEgaux(n, e)) {
        retenu = e;
        break;
      }
      // (c2) A capitalised form of a word with trait 4282 beside a lower-case one.
      if (memeForme && codesDifferents && n->ATrait(4282) &&
          CommenceParMajuscule(n->DonneFormeCanonique()) == CommenceParMajuscule(n->DonneTexte()) &&
          !CommenceParMajuscule(e->DonneFormeCanonique())) {
        aEliminer = e;
        return false;
      }
    }

    // (c3) and (c4): by distance, or a shorter form of e beside n spelled as typed.
    const bool q = rdico::ChainesEgales(n->DonneChaine(), n->DonneTexte(), 4);
    const bool f = rdico::ChainesEgales(e->DonneChaine(), n->DonneChaine(), 6);
    const bool eVerbal = e->EstCategorie151Ou204A208();
    const bool ePlusCourte = q && e->DonneChaine().Longueur() < n->DonneChaine().Longueur();
    const int en = n->DonneAttributOctet(), ee = e->DonneAttributOctet();
    if (en < ee || ePlusCourte) {
      if (eVerbal && f) continue;
      if (n->ATraitLexical67() == e->ATraitLexical67()) {
        aEliminer = e;
        return false;
      }
      continue;
    }
    if (ee < en || ePlusCourte) {
      if (!eVerbal) return true;
      const bool participeEtVerbe = n->DonneModes() == 64 && e->DonneModes() == 16 && e->DonneValeurLexieVerbe() != 0;
      const bool lettreEnPlus = en == ee + 1 && e->DonneChaine().Longueur() == e->DonneTexte().Longueur() + 1 &&
                                n->DonneChaine().Longueur() == n->DonneTexte().Longueur();
      if (!f && !participeEtVerbe && !lettreEnPlus) return true;
      continue;
    }

    if (!verbeLexie) {
      // (c5) The bit-26 marks.
      if (n->EstDrapeau26() != e->EstDrapeau26() && n->ATraitLexical67() == e->ATraitLexical67()) {
        if (n->ConvientMieuxAuxRectifications(e, rectifiee)) return true;
        aEliminer = n->EstDrapeau26() ? n : e;
        return false;
      }
      // (c6) One of the two texts is n's form.
      const bool nCommeTexte = rdico::ChainesEgales(n->DonneChaine(), n->DonneTexte(), 0);
      const bool nCommeTexteE = rdico::ChainesEgales(n->DonneChaine(), e->DonneTexte(), 0);
      if (nCommeTexte != nCommeTexteE) {
        if (const Decision d = CompareParDistance(n, e)) return conclut(d);
        continue;
      }
      // (c7) By the spelling marks.
      const bool eR = e->EstGraphieRectifiee(), eT = e->EstGraphieTraditionnelle();
      const bool nR = n->EstGraphieRectifiee();
      if ((eR || !nR) && (eT || nR)) {
        if (!n->EstPreferableA(e)) {
          if (!n->AMemesTraitsQue(e) || memeForme) {
            if (const Decision d = CompareParDistance(n, e)) return conclut(d);
          }
          if (enPhrase && memeMot && e->GardeTerminaisonEcrite() && !n->GardeTerminaisonEcrite()) return true;
          const bool casseChangee =
              f && e->DonneEtatCasse() != e->DonneEtatCasseLexie() && n->DonneEtatCasse() == n->DonneEtatCasseLexie();
          if (!casseChangee) {
            const double delta =
                e->CalculeScoreModeleDeLangue(kdt::ChaineN()) - n->CalculeScoreModeleDeLangue(kdt::ChaineN());
            if (delta > 2) return true;
            if (delta > 0 && (!MemesFlexions(e, n) || DistanceTexte(e) < DistanceTexte(n))) return true;
            // The model cannot tell the two apart (none is loaded, or the
            // inflections sound alike): both stay for the parse to choose
            // («l’écolle»: «école», «écoles»).
            if (delta == 0 && !MemesFlexions(e, n)) return false;
          }
        }
        aEliminer = e;
        return false;
      }
      const bool choix = (eR || !nR) ? T : R;
      if (!choix) return true;
      const bool autre = (eR || !nR) ? R : T;
      if (autre && !n->EstPreferableA(e) && (en != ee || !n->ConvientMieuxAuxRectifications(e, rectifiee))) return true;
      aEliminer = e;
      return false;
    }

    // (c8) Verb lexemes: the same participle or non-participle modes.
    const bool participeN = n->DonneModes() & 0x40, participeE = e->DonneModes() & 0x40;
    if ((participeN == participeE && ((n->DonneModes() == 16) == (e->DonneModes() == 16) || en != 0 || ee != 0)) ||
        etat_ == 1) {
      retenu = e;
      break;
    }
  }
  if (!retenu) return false;

  // Final step: the preferred reading stays; the language model settles
  // readings of equal marks.
  Mot* e = retenu;
  if (!n->EstPreferableA(e)) {
    if (!n->AMemesTraitsQue(e) && !(e->ATraitLexical25() && (e->DonneModes() & 1) && (e->DonneTemps() & 1)))
      return true;
    if (e->DonneChaine() == n->DonneChaine()) return true;
    if (enPhrase) {
      const double se = e->CalculeScoreModeleDeLangue(kdt::ChaineN());
      const double sn = n->CalculeScoreModeleDeLangue(kdt::ChaineN());
      if (e->DonneModes() == 16 || n->DonneModes() == 16) {
        if (se > sn) return true;
        // Scores alike (no model tells them apart): the infinitive and the
        // other form both stay for the parse to choose («d'éteindres» keeps
        // «éteindre» beside «éteindrais»).
        if (se == sn) return false;
      } else {
        const double delta = se - sn;
        if (delta > 0.35) return true;
        if (delta >= -0.2) return false;
      }
    }
  }
  aEliminer = e;
  return false;
}
