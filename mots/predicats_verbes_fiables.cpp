// Whether a verb reading after «ne» or a clitic can be trusted as the verb of
// a clause: the verbal complements of «être» and «pouvoir», the doubtful
// verbs, the third-person verbs reached over clitics.
#include "mots/mot.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_adverbes_negation.h"
#include "mots/predicats_conjonctions.h"
#include "mots/predicats_contextes_determinants_noms.h"
#include "mots/predicats_contextes_verbes_clitiques.h"
#include "mots/predicats_emojis_formes_relais.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_lectures_sequences.h"
#include "mots/predicats_mots_partages.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_participes_formes_verbales.h"
#include "mots/predicats_petites_classes.h"
#include "mots/predicats_pronoms_mots.h"
#include "mots/predicats_pronoms_que.h"
#include "mots/predicats_verbes_particuliers.h"

namespace {

bool EstEtreOuPouvoir(const Mot* m) { return m->EstMotFixe(1671) || m->EstMotFixe(1771); }
// A bit test, not an equality: a form shared by several persons, such as mask 5 (1 and 4), passes.
bool EstFiltreTroisiemePersonne(Mot* m) { return m->EstCategorie151Ou206Filtre() && (m->DonnePersonnes() & 4); }
bool EstClitique(const Mot* m) { return m->EstCategorie108Ou146A150(); }

// The participle «été» / «pu», not built by merging or splitting tokens.
bool EstParticipeEtreOuPouvoirTape(Mot* m) {
  return m->DonneCategorie() == 205 && EstEtreOuPouvoir(m) && !m->EstOrigineEntre1Et6(true) && !m->EstOrigine10Ou11();
}

bool ASuiteVerbale(const Mot* m) { return m->TrouveMotADroite(EstComplementVerbal, false, true); }

}  // namespace

// Accepts a reading that can complete «être» or «pouvoir», either by itself or through the word
// after it. The tests are alternatives: a reading refused by one goes on to the next.
bool EstComplementVerbal(Mot* m) {
  const auto categorie = m->DonneCategorie();
  // A participle is enough by itself, except that of 1671, which needs another category 205
  // reading on its right.
  if (categorie == 205 && (!m->EstMotFixe(1671) || m->TrouveMotADroite(EstCategorieExacte205, false, true)))
    return true;
  if ((m->EstVerbe() || categorie == 206) && (m->DonneModes() & 16) && !m->EstOrigineEntre1Et5(true) &&
      !m->EstMotFixe(1671))
    return true;
  // A clitic other than 447 counts only as the way to a following verb with mode bit 16.
  if (EstClitique(m) && !m->EstMotFixe(447) &&
      m->TrouveMotADroite(EstVerbeOuAuxiliaire206EtModesBit16SaufOrigine1A5, false, true))
    return true;
  if (EstParticipePasseOuAdjectifProbable(m)) return true;
  // These categories are no complement themselves; they are stepped over once to reach a probable
  // participle or adjective.
  return ((categorie == 35 && m->ATrait(374)) || categorie == 36 || categorie == 21) &&
         m->TrouveMotADroite(EstParticipePasseOuAdjectifProbable, false, true);
}

// True means that the verb must not be relied on. verbe must not be null; clitique may be.
bool EstVerbeDouteuxOuSansSuite(ContexteAnalyse* contexte, Mot* verbe, Mot* clitique) {
  // The bound is inclusive: 77 is doubtful, 78 goes on to the other tests.
  if (verbe->EstLexieDrapeau3() || EstLectureDouteuse(verbe) || verbe->DonnePourcentage() <= 77) return true;
  if (verbe->TrouveMotSelon(
          [](Mot* x) {
            // A rival reading makes the verb doubtful if it is a probable noun, or a category 51
            // reading above 77 that stands before one.
            return (EstNomProbable(x) && !x->EstMotFixe(925)) ||
                   (x->DonneCategorie() == 51 && x->DonnePourcentage() > 77 && !EstLectureDouteuse(x) &&
                    x->TrouveMotADroite(EstNomProbable, false, true));
          },
          false, false))
    return true;
  if (verbe->EstMotFixe(1553)) {
    // At most one word is stepped over between 1553 and «être»; when none is found, the search
    // starts from the verb itself.
    const Mot* depart = verbe->TrouveMotADroite(
        [](Mot* x) {
          return x->DonneCategorie() == 35 || x->DonneCategorie() == 21 ||
                 (EstCategPronomIndefini131(x) && !x->TrouveMotADroite([](Mot* y) { return y->EstCategorie(170); },
                                                                      false, true));
        },
        false, true);
    if (!depart) depart = verbe;
    if (const Mot* etre = depart->TrouveMotADroite(EstMotEtreVEtModesEgal16, false, true); etre && !ASuiteVerbale(etre))
      return true;
  }
  // From here on only 1671, 1771 and 1569 can still be doubtful; any other verb, 1553 included, is
  // accepted.
  if (!EstEtreOuPouvoir(verbe) && !verbe->EstMotFixe(1569)) return false;
  if (EstEtreOuPouvoir(verbe) && verbe->DonneModes() == 2) return false;
  const Mot* participe = verbe->ChercheMotADroite(EstParticipeEtreOuPouvoirTape, false, 2);
  // «avoir» is questioned only when it leads to a participle «été» or «pu»; otherwise it is
  // accepted as it is.
  if (!participe && verbe->EstMotFixe(1569)) return false;
  const Mot* dernier = participe ? participe : verbe;
  // The continuation is looked for after the participle when there is one, so «avoir» + «été» is
  // judged by what follows «été». The end of the sentence or a category 148 clitic makes up for a
  // missing continuation; a null clitic does not.
  return !dernier->EstEnFinDePhrase(contexte) && !(clitique && clitique->EstCategorie(148)) && !ASuiteVerbale(dernier);
}

// Finds the verb from «ne», from a clitic or from the verb itself, crossing at most one more
// clitic on the way. With option set, finding it is enough and the doubt tests are skipped.
bool EstVerbeCompletApresNeOuClitiques(ContexteAnalyse* contexte, Mot* mot, bool option) {
  const bool ne = mot->EstMotFixe(385), filtre = EstFiltreTroisiemePersonne(mot), clitique = EstClitique(mot);
  if (!ne && !filtre && !clitique) return false;
  Mot* verbe = nullptr;
  Mot* pronom = nullptr;
  // A reading that is both verb and clitic is treated as a clitic, so a verb must still follow it.
  if (filtre && !clitique) {
    verbe = mot;
  } else {
    Mot* suivant = mot->TrouveMotADroite([](Mot* x) { return EstFiltreTroisiemePersonne(x) || EstClitique(x); }, false, true);
    if (!suivant) return false;
    if (!EstFiltreTroisiemePersonne(suivant)) {
      verbe = suivant->TrouveMotADroite(EstFiltreTroisiemePersonne, false, true);
      if (!verbe) return false;
      // With two clitics in a row, the one next to the verb is handed on.
      pronom = suivant;
    } else {
      verbe = suivant;
      // After «ne» directly before the verb, pronom stays null.
      if (clitique) pronom = mot;
    }
  }
  return option || !EstVerbeDouteuxOuSansSuite(contexte, verbe, pronom);
}

// Follows the same path as EstVerbeCompletApresNeOuClitiques, but always applies the doubt tests
// and first refuses a category 45 reading without a compatible neighbouring form.
bool EstVerbeTroisiemePersonneFiable(ContexteAnalyse* contexte, Mot* mot) {
  if (mot->DonneCategorie() == 45 && !mot->EstFormeCompatibleVoisine()) return false;
  const bool filtre = EstFiltreTroisiemePersonne(mot), clitique = EstClitique(mot);
  if (!mot->EstMotFixe(385) && !filtre && !clitique) return false;
  if (filtre && !clitique) return !EstVerbeDouteuxOuSansSuite(contexte, mot, nullptr);
  Mot* v = mot->TrouveMotADroite(EstVerbePersonne4OuPronomPersonnel, false, true);
  if (!v) return false;
  Mot* pronom = clitique ? mot : nullptr;
  Mot* verbe = v;
  // A match outside the verb filter is taken as the pronoun and replaces mot in that role; the
  // verb must then stand on its right.
  if (!v->EstCategorie151Ou206Filtre()) {
    pronom = v;
    verbe = v->TrouveMotADroite(EstVerbeFiltreEtPersonnesBit4, false, true);
    if (!verbe) return false;
  }
  return !EstVerbeDouteuxOuSansSuite(contexte, verbe, pronom);
}

bool EstPronomSujetAccordeAuVerbeSuivant(Mot* m) {
  if (m->DonneCategorie() == 113) {
    auto suivi = [m](PredicatMot p) { return m->TrouveMotADroite(p, false, true) != nullptr; };
    // Each line constrains only its own case and holds for all other words. A category 113 reading
    // that is neither «nous» nor «vous», and has no category 108 rival, passes whatever verb
    // follows.
    if ((!EstNous(m) || suivi(EstVerbeEtPersonnesEgal1EtNombreEgal2) || suivi(EstMotVoilaV)) &&
        (!EstVous(m) || suivi(EstVerbeEtPersonnesEgal2EtNombreEgal2) || suivi(EstMotVoilaV)) &&
        (!m->AAutreLectureDeCategorie(108) || m->DonnePersonnes() != 2 ||
         suivi(EstVerbeEtPersonnesEgal2EtNombreEgal1)))
      return true;
  }
  // Also reached by a category 113 reading that failed the agreement above.
  return m->EstMotFixe(1865) && m->TrouveMotADroite(EstMotDoncConj, false, true);
}

bool EstNomAdjectifSansVoisinOuQue(Mot* m) {
  const auto categorie = m->DonneCategorie();
  // The neighbour test applies only to categories 45 and 51; category 170 passes unconditionally.
  if ((categorie == 45 || categorie == 51) && !m->EstFormeCompatibleVoisine()) return true;
  return categorie == 170;
}

bool EstCeApresEstSansCe(Mot* m) {
  if (!m->EstMotFixe(1393)) return false;
  const Mot* est = m->TrouveMotAGauche(EstMotEtreVEtPersonnesEgal4EtNombreEgal1EtModesEgal1EtTempsEgal1, false, true);
  // A category 122 reading to the left of «est» cancels the match, and so does a missing «est».
  return est && !est->TrouveMotAGauche([](Mot* x) { return x->EstCategorie(122); }, false, true);
}

bool EstContexteAttributOuTelQuel(Mot* m) {
  return m->TrouveMotADroite(EstNomAdjectifSansVoisinOuQue, false, true) ||
         m->TrouveMotAGauche(EstCeApresEstSansCe, false, true) || m->TrouveMotEnglobant(EstMotTelQuel, false, false);
}
