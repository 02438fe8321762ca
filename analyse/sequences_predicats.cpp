/*
 * Answers yes-or-no questions about one reading of a word: its category, fixed word number,
 * traits, inflection bits and the readings on either side. The small tests share one signature so
 * that they can be handed to the neighbour searches, and a longer pattern is built as a chain in
 * which each test searches for the next word. The larger context tests combine these chains to
 * settle spelling confusions such as «du»/«dû», «a»/«à», «ou»/«où» and «es»/«ai». No state is kept
 * between calls; the answer depends on the readings and, for a few tests, on the sentence context
 * passed in.
 */
#include "analyse/sequences_predicats.h"

#include "analyse/contexte_analyse.h"

#include "constantes/ensembles_categories.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/mots_fixes.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"
#include "mots/predicats_contextes_verbes_clitiques.h"
#include "verbule/formes_speciales_caracteres.h"

bool EstMotAutre(Mot* m) { return m->EstMotFixe(32); }
bool EstMotTerme(Mot* m) { return m->EstMotFixe(1314); }
bool EstPronomJe(Mot* m) { return m->EstMotFixe(1409); }
bool EstPronomTu(Mot* m) { return m->EstMotFixe(1414); }

// The inflection fields are bit masks, and equality asks for exactly one value. A reading that
// merges first and third person has personnes 5 (1 | 4): it would pass `& 1` but fails `== 1`.
bool EstIndPres1SgHorsMajuscules(Mot* m) {
  return m->DonneTemps() == 1 && m->DonneNombre() == 1 && m->DonneModes() == 1 && m->DonnePersonnes() == 1 &&
         !chaineling::ASlmtDesMajuscules(m->DonneChaineTexte());
}
bool EstNeEnDebut(Mot* m) { return m->EstMotFixe(385) && m->EstEnDebutDePhrase(false); }
bool EstPronomJeSingulier(Mot* m) {
  return m->EstCategorie(113, false) && m->DonnePersonnes() == 1 && m->DonneNombre() == 1;
}
bool EstIlMasculinSingulier(Mot* m) { return m->EstMotFixe(1408) && m->DonneGenre() == 1 && m->DonneNombre() == 1; }

// ---- «du» typed for «dû» ---------------------------------------------------------------------

bool EstOption0EtMotIlEtGenreEgal1EtNombreEgal1(Mot* m) { return EstIlMasculinSingulier(m); }
// Middle link of the chain read from right to left: EstContexteAvoirDu finds «y» before the verb,
// and this test then asks for «il» before «y».
bool EstYApresIlMasculin(Mot* m) {
  return m->EstMotFixe(459) && m->TrouveMotAGauche(EstOption0EtMotIlEtGenreEgal1EtNombreEgal1, false, true);
}
bool EstDeterminantSingulierConjonctionVirguleOuParenthese(Mot* m) {
  return EstCategDeterminant53EtTrait1066EtNombreEgal1(m) ||
         (EstCategDeterminant53EtTrait1068(m) && m->DonneNombre() == 1) ||
         EstCategConjonctionDeCoordination157Ou164(m) || EstCategVirgule(m) || EstCategParentheseEtLexie58(m);
}
// `m` is the word before «du». The first tests accept single words and trait pairs; only when they
// all fail is «avoir» examined as part of «il y a du».
bool EstContexteAvoirDu(Mot* m) {
  // Kept as a lambda so that the search to the left runs only after the word itself has matched.
  const auto debutOuApresDeterminant = [m] {
    return m->EstEnDebutDePhrase(false) ||
           m->TrouveMotAGauche(EstDeterminantSingulierConjonctionVirguleOuParenthese, false, true);
  };
  if (m->EstCategorie(14, false) && !m->ATrait(1247)) return true;
  if (EstMotCourantOuFinNOuDebut(m) && debutOuApresDeterminant()) return true;
  if (m->EstMotFixe(865)) return true;
  if (m->EstMotFixe(1087) && debutOuApresDeterminant()) return true;
  if ((m->ATrait(1195) || m->ATrait(1166)) && (m->ATrait(1421) || m->ATrait(2102))) return true;
  // From here on nothing but a filtered verb reading of «avoir» can still succeed.
  if (!EstMotAvoir(m) || !EstVerbeFiltre(m)) return false;
  const std::uint8_t modes = m->DonneModes(), temps = m->DonneTemps(), nombre = m->DonneNombre();
  const std::uint8_t personnes = m->DonnePersonnes();
  const bool singulierOuTroisieme = nombre == 1 || personnes == 4;
  // For «a» in «il y a du», modes 1, temps 1, nombre 1 and personnes 4 satisfy the third
  // alternative. The test `personnes != 1` refuses a plain first person, while a merged value such
  // as 3 gets through.
  const bool forme = (modes == 4 && singulierOuTroisieme) || (modes == 1 && temps == 2 && singulierOuTroisieme) ||
                     (modes == 1 && nombre == 1 && (temps == 4 || temps == 1) && personnes != 1) ||
                     (modes == 2 && temps == 1 && singulierOuTroisieme) ||
                     (modes == 2 && temps == 2 && nombre == 1 && personnes == 4);
  // The form alone proves nothing: «il a du» has the same «a», but the word to its left is «il»
  // and not «y», so the result is false.
  return forme && m->TrouveMotAGauche(EstYApresIlMasculin, false, true);
}
bool EstNomProbableSansAuxiliaire(Mot* m) {
  return EstNomProbable(m) && !EstCategAuxiliaire206SaufOrigine1A5(m) && !AAuxiliaireAGauche(m) &&
         !EstCategorieSigne(m->DonneCategorie());
}
// A doubtful noun reading is refused unless it carries trait 1227. The gender is tested as a bit,
// so a noun of both genders (3) passes as masculine.
bool EstNomMasculinConsonne(Mot* m) {
  return EstCategNom45(m) && !(EstLectureDouteuse(m) && !m->ATrait(1227)) && !m->EstMotFixe(1321) &&
         (m->DonneGenre() & 1) && m->CommenceParConsonne();
}
bool EstAdjectifMasculinConsonne(Mot* m) {
  return EstAdjectifProbableTrait1003OuOrdinal(m) && (m->DonneGenre() & 1) && m->CommenceParConsonne();
}
bool EstInfinitifOuParticipe205Marque(Mot* m) {
  return EstVerbeOuAuxiliaireModeTempsBit16(m) || (m->EstCategorie(205, false) && EstVerbePremierGroupe(m));
}
// `m` is the «le» half of «du», so the word before «du» is two steps to the left. For «du pain»
// the noun is found and avoirDu fails, which gives false. For «a du partir» no such noun follows,
// and the adjective test alone decides.
bool EstContexteDuParticipe(Mot* m) {
  const auto avoirDu = [m] {
    // The predicate accepts whatever reading stands directly before «le»; it serves only as a
    // stepping stone to the word before «du», and may be null at the start of the text.
    const Mot* de = m->TrouveMotAGauche([](Mot*) { return true; }, false, true);
    return de && de->TrouveMotAGauche(EstMotAvoirSaufOrigine1A5, false, true) &&
           m->TrouveMotADroite(EstInfinitifOuParticipe205Marque, false, true);
  };
  // avoirDu runs only when a masculine noun was found. It rescues words that are both noun and
  // infinitive: in «il a du dîner» the noun reading would block the participle, but «avoir» on the
  // left and the infinitive on the right let it through.
  if (!m->TrouveMotADroite(EstNomMasculinConsonne, false, true) || avoirDu())
    return !m->TrouveMotADroite(EstAdjectifMasculinConsonne, false, true);
  return false;
}
// `m` is the word after «du». The tests are alternatives tried in order, and a failed one rejects
// nothing: it only passes the word on to the next.
bool EstSuiteDeLeApresDu(ContexteAnalyse* contexte, Mot* m) {
  const auto verbe = [](Mot* x) { return x->EstCategorie(151, false); };
  // A quotation mark (176) does not count as a boundary here, nor does a boundary word that has a
  // verb reading; the verb test below handles the latter with its stricter conditions.
  if (EstMotFrontiere(m) && !m->EstCategorie(176, false) && !verbe(m) && !m->TrouveMotSelon(verbe, false, false))
    return true;
  const auto nominal = [](Mot* x) {
    return x->EstCategorie(45, false) || x->EstCategorie(51, false) || x->EstCategorie(68, false) ||
           x->EstCategorie(36, false);
  };
  const bool verbeOuNe = verbe(m) || (m->EstMotFixe(385) && m->TrouveMotADroite(verbe, false, true));
  // For «ne» plus verb, the origin and nominal checks apply to «ne» itself, not to the verb after
  // it. A verb that can also be read as a noun or adjective gets no answer here and goes on to the
  // last two tests.
  if (verbeOuNe && !m->EstOrigineEntre1Et5(true) && !m->TrouveMotSelon(nominal, false, false)) return true;
  if (EstPrepositionSimple(m)) return true;
  const auto etre = [](Mot* x) { return x->EstMotFixe(1671); };
  // `contexte` is used only for the end-of-sentence check, which comes last, after «être» has been
  // found and its origin accepted.
  return (etre(m) || m->TrouveMotSelon(etre, false, false)) && !m->EstOrigineEntre1Et5(true) &&
         !m->EstEnFinDePhrase(contexte);
}

bool EstCommencantParVoyelle(Mot* m) { return m->CommenceParVoyelle(); }
bool EstMotUnSingulier(Mot* m) { return m->EstMotFixe(511) && m->DonneNombre() == 1; }
bool EstVerbeTrait2658(Mot* m) { return m->DonneCategorie() == 151 && m->ATrait(2658); }
// Like must meet like: a noun needs a noun after the symbol, and a proper noun needs a proper
// noun. A mixed pair fails. Two adjacent nouns count only if the second carries flag M4.
bool EstNomOuNomPropreAvantSymbole(Mot* m) {
  const PredicatMot nom = [](Mot* x) { return x->EstCategorie(45, false); };
  const PredicatMot nomPropre = [](Mot* x) { return x->EstCategorie(68, false); };
  // Two steps: the symbol must directly follow the word, and the reading that passes `p` must
  // directly follow the symbol.
  auto apresSymbole = [m](PredicatMot p) {
    const Mot* s = m->TrouveMotADroite(EstSymboleTypographique, false, true);
    return s && s->TrouveMotADroite(p, false, true);
  };
  if (m->EstCategorie(45, false)) {
    const Mot* n = m->TrouveMotADroite(nom, false, true);
    return (n && n->EstDrapeauMorpho4()) || apresSymbole(nom);
  }
  return m->EstCategorie(68, false) && apresSymbole(nomPropre);
}

// The relation is read from «différend» towards the candidate, not the other way round. If the
// prebuilt word cannot be obtained, the answer is false.
bool EstCooccurrentDeDifferend(Mot* m) {
  const Mot* differend = DonneMotFixe(894);
  return differend && differend->ATraitEtendu(m, 255);
}

bool EstNomOuAdverbeComparatif(Mot* m) {
  return EstNomProbable(m) || EstMotEtreV(m) || EstCategAdverbeComparatif36(m) ||
         EstCategAdverbe35OuAdverbeCorrelatifEtTrait1022(m) || m->EstCategorie(37, false) ||
         EstCategConjonctionParmi8(m);
}

bool EstDesPourDepuis(Mot* m) { return m->EstMotFixe(1442) || m->EstMotFixe(1466) || m->EstMotFixe(1440); }
bool EstEnOuVirgule(Mot* m) { return EstMotEnPrep(m) || EstCategPronomPersonnelEn(m) || EstCategVirgule(m); }

bool EstGuillemetTrait1332ApresY(Mot* m) {
  return m->EstCategorie(176, false) && m->ATrait(1332) && m->TrouveMotAGauche(EstCategPronomPersonnelY, false, true);
}

namespace {
// Split from EstContexteAvoirParticipe so that EstContexteVerbeAvoirSaufDeterminant can use these
// cases without also accepting a determiner before a noun.
bool EstContexteAvoirParticipeSaufDeterminant(Mot* m) {
  if (EstPronomDeuxiemeSingulierSuiviIl(m)) return true;
  return m->EstCategorie(205, false) && m->DonneChaine() == kdt::ChaineN("écrit") &&
         m->TrouveMotADroite(EstCategDeuxPoints, false, true);
}
}  // namespace

bool EstContexteAvoirParticipe(Mot* m) {
  return EstContexteAvoirParticipeSaufDeterminant(m) || EstDeterminantTrait1066MasculinAvantNom(m);
}

// The second search repeats part of the first test with a wider predicate; what it adds is the
// determiner case, as in «a le temps».
bool EstContexteVerbeAvoir(Mot* m) {
  return EstContexteVerbeAvoirSaufDeterminant(m) || m->TrouveMotADroite(EstContexteAvoirParticipe, false, true);
}

// Forms such as «avait» or «ont» pass on the word alone. The third person singular present «a»
// passes at once only if its origin is 1 to 5; otherwise it has to be proved by its neighbours
// below.
bool EstContexteVerbeAvoirSaufDeterminant(Mot* m) {
  if (m->EstMotFixe(1569)) {
    const bool indPres3Sg =
        (m->DonneModes() & 1) && (m->DonneTemps() & 1) && m->DonneNombre() == 1 && m->DonnePersonnes() == 4;
    if (!indPres3Sg || m->EstOrigineEntre1Et5(false)) return true;
  }
  // Steps over one adverb: in «a trop mangé» the participle is not next to the verb, so it is
  // searched for from «trop». If no participle follows, the remaining neighbour tests still run.
  if (const Mot* t = m->TrouveMotADroite(EstMotTropOuAssez, false, true))
    if (t->TrouveMotADroite(EstParticipe205OuAuxiliaire207Classe1SaufOrigine1A6, false, true)) return true;
  return m->TrouveMotAGauche(EstCategPronomPersonnelY, false, true) ||
         m->TrouveMotAGauche(EstGuillemetTrait1332ApresY, false, false) ||
         m->TrouveMotADroite(EstContexteAvoirParticipeSaufDeterminant, false, true);
}

bool EstCeElide(Mot* m) { return m->EstMotFixe(1393) && m->EstDrapeauMorpho2(); }
bool EstSiElide(Mot* m) { return m->EstCategorie(171, false) && m->EstDrapeauMorpho2(); }
bool EstVerbeAdjectifOuNom(Mot* m) {
  return EstVerbe(m) || EstParticipePasseOuAdjectifProbable(m) || m->EstCategorie(45, false);
}
bool EstEtreInd3Pl(Mot* m) {
  return EstMotEtreV(m) && (m->DonneModes() & 1) && (m->DonneTemps() & 1) && (m->DonnePersonnes() & 4) &&
         m->DonneNombre() == 2;
}
bool EstDeterminantTrait1066NonElide(Mot* m) {
  return m->EstCategorie(53, false) && m->ATrait(1066) && !m->EstDrapeauMorpho4();
}
bool EstMotGracePreposition(Mot* m) { return m->EstMotFixe(586); }
bool EstPourDepuisPendant(Mot* m) {
  return m->EstMotFixe(1466) || m->EstMotFixe(1440) || (m->EstMotFixe(1176) && m->DonneNombre() == 1) ||
         (m->EstMotFixe(177) && m->DonneGenre() == 1 && m->DonneNombre() == 1);
}

// ---- Sub-tests of the common confusions --------------------------------------------------

namespace {
// Local short names for the same searches as Suivant and Precedent. The result is null when no
// neighbour passes, so it can be used directly as a condition.
Mot* Apres(const Mot* m, PredicatMot p) { return m->TrouveMotADroite(p, false, true); }
Mot* Avant(const Mot* m, PredicatMot p) { return m->TrouveMotAGauche(p, false, true); }
}  // namespace

bool EstIlNonElide(Mot* m) { return m->EstMotFixe(1408) && !m->EstDrapeauMorpho4(); }
bool EstPronom108Personne2SingulierElide(Mot* m) {
  return m->EstCategorie(108, false) && m->DonnePersonnes() == 2 && m->DonneNombre() == 1 && m->EstDrapeauMorpho2();
}
namespace {
// Auxiliaries, «avoir» and «être» skip the check for a doubtful reading; other verbs must pass it.
// The person is a bit test but the number must match exactly, so a form marked both singular and
// plural (3) is neither EstVerbe3Sg nor EstVerbe3Pl.
bool EstVerbe3eDeNombre(Mot* m, std::uint8_t nombre) {
  return (EstCategAuxiliaire206OuCategVerbeEtMotAvoirOuCategVerbeEtMotEtreV(m) ||
          (m->EstCategorie(151, false) && !EstLectureDouteuse(m))) &&
         !m->EstOrigineEntre1Et6(false) && (m->DonnePersonnes() & 4) && m->DonneNombre() == nombre;
}
}  // namespace
bool EstVerbe3Sg(Mot* m) { return EstVerbe3eDeNombre(m, 1); }
bool EstVerbe3Pl(Mot* m) { return EstVerbe3eDeNombre(m, 2); }
bool EstVerbe3SgElideOuInfo1674(Mot* m) {
  if (EstVerbe3Sg(m) && m->EstDrapeauMorpho2()) return true;
  // The second way in looks at another reading of the same word, not at a neighbour.
  return m->DonneInfoFlexion(1674) && !m->EstDrapeauMorpho4() &&
         m->TrouveMotSelon(EstPronom108Personne2SingulierElide, false, false);
}
bool EstNeOuPronomPersonne3(Mot* m) {
  return EstCategAdverbeNegatifNe(m) ||
         (EstCategPronomPersonnel113(m) && (m->DonnePersonnes() & 4) && !EstMotOnOuLOn(m)) ||
         EstCategPronomPersonnel108EtPersonnesEgal4(m);
}
bool EstVerbeOuAuxiliaireLibre(Mot* m) { return EstVerbeOuAuxiliaire206(m) && EstNonNulSansFormeCompatible(m); }
// Category 206 is accepted without the check for a compatible form that EstVerbeOuAuxiliaireLibre
// makes; the origin check applies to both.
bool EstVerbeOuAuxiliaireSur(Mot* m) {
  return (EstVerbeOuAuxiliaireLibre(m) || EstCategAuxiliaire206(m)) && !m->EstOrigineEntre1Et5(false);
}
bool EstPronom113SurSansVoisin(Mot* m) {
  return m->EstCategorie(113, false) && !m->EstDrapeauMorpho4() && !m->EstOrigineEntre1Et5(false) &&
         EstNonNulSansFormeCompatible(m);
}
// The person must be exactly the third, while the number is a bit test, so a pronoun marked
// singular and plural (3) still passes.
bool EstPronom113Personne3Singulier(Mot* m) {
  return m->EstCategorie(113, false) && m->DonnePersonnes() == 4 && (m->DonneNombre() & 1);
}
// A subject pronoun with flag M4 is left out: the hyphenated «il» of «peut-il» belongs to the verb
// before it and does not introduce the verb after it.
bool EstPronomClitique(Mot* m) {
  return EstCategPronomDemonstratifCaOuMotCeciOuMotCela(m) ||
         (EstCategPronomPersonnel113(m) && !m->EstDrapeauMorpho4()) || m->EstCategorie(20, false) ||
         EstCategPronomPersonnel108EtPersonnesEgal4(m) || EstPronomPersonnelComplement(m) ||
         EstCodeCategPronomRelatif(m->DonneCategorie());
}
bool EstPasOuInfinitifSur(Mot* m) {
  if (m->EstMotFixe(271)) return true;
  return EstVerbeMode16Probable(m) && !m->EstOrigineEntre1Et5(true) && !m->EstMotFixe(1671);
}
bool EstPouvoirInd3Sg(Mot* m) {
  return m->EstMotFixe(1771) && EstNombreEgal1EtPersonnesEgal4EtTempsEgal1EtModesEgal1(m);
}
bool EstNomPropre1783OuInfo(Mot* m) {
  return EstCategNomPropre68EtInfoFlexion1783SaufTraitsMasqueA(m) || m->DonneInfoFlexion(1726) || m->ATrait(1213);
}
// `m` is the word after «a». Most cases need a second word as well: a number counts only before an
// hour word or a unit, and a feminine determiner only before a proper noun or «une», as in «à la
// une».
bool EstContexteNonAvoirApresA(Mot* m) {
  if (EstCategDeuxPointsOuMotEgal(m) || EstCategNomPropre68EtInfoFlexion1524Ou1647(m)) return true;
  if (EstCategNombre69OuCategNumeralCardinalSaufMotUnNumCard(m) && Apres(m, EstMotHeureOuTrait1416)) return true;
  if (EstCategNombre69(m) && Apres(m, EstSymboleEtInfoFlexion1717)) return true;
  return EstCategDeterminant53EtTrait1066EtGenreEgal2(m) && (Apres(m, EstNomPropre1783OuInfo) || Apres(m, EstMotUne));
}
// `f` means that the verb reading is in doubt. Doubt leads to refusal, with two exceptions: trait
// 2539 without flag 25, and word 1553 followed by a probable determiner. The origin check at the
// end applies in every case.
bool EstVerbeSansAutreLecture(Mot* m) {
  bool f = !EstParticipeOuVerbeProbable(m);
  if (!f) {
    const Mot* p = m->TrouveAutreLectureSelonMot(SontFormesCompatibles, false, false);
    // A rival reading with the same word number is only another form of the same word and raises
    // no doubt.
    if (p && p->DonneNoMot() != m->DonneNoMot()) {
      const Mot* q = Avant(m, EstPronomClitique);
      // A clitic before the word removes the doubt only if it cannot also be a determiner. «je»
      // before «porte» settles the verb; «la» does not, since «la porte» may be a noun group.
      f = !q || q->TrouveMotSelon(EstCategDeterminant53, false, false);
    }
  }
  if (f && (!m->ATrait(2539) || m->EstDrapeau25()) && (!m->EstMotFixe(1553) || !Apres(m, EstDeterminantProbable)))
    return false;
  return !m->EstOrigineEntre1Et5(false);
}

// One matching neighbour on either side is enough, for example the «de» of «peu de».
bool EstContexteAdverbePeu(Mot* m) {
  return Avant(m, EstTrait1064EtNombreEgal1EtGenreEgal1) || Avant(m, EstCategAdverbe35OuAdverbeCorrelatifEtTrait1022) ||
         Apres(m, EstCategPrepositionDeSaufOrigine1A5) || Apres(m, EstVerbeFiltreSaufOrigine1A6NiAutreLectureMotFixe) ||
         Avant(m, EstVerbeFiltreSaufOrigine1A6NiAutreLectureMotFixe);
}

bool EstContexteVerbePouvoir(Mot* m) {
  // A pronoun that itself follows a verb may belong to that verb, so it does not settle the matter
  // here; the clitic and right-hand tests below still decide.
  if (const Mot* p = Avant(m, EstPronom113Personne3Singulier))
    if (!p->EstDrapeauMorpho4() && !Avant(p, EstVerbeFiltre)) return true;
  return Avant(m, EstPronomClitique) || Apres(m, EstPasOuInfinitifSur);
}

// `certitude` is written only when the result is true: 1 when «que» stands before and a suitable
// preposition after, 0 otherwise. After false it keeps the caller's value, so it must not be read
// then.
bool EstContexteVerbeAvoirApresOn(Mot* m, std::uint8_t* certitude) {
  if (m->EstDrapeauMorpho4() || Avant(m, EstVerbe3SgElideOuInfo1674)) return false;
  if (!Avant(m, EstIlNonElide)) {
    const Mot* p = Avant(m, EstMotQuePronInterr);
    // The «que» must open its sentence or follow «ce»; a «que» elsewhere leaves the decision to
    // the verb test below.
    if (p && (p->EstEnDebutDePhrase(false) || Avant(p, EstMotCe1392SaufOrigine1A6))) {
      if (const Mot* q = m->TrouveMotADroite(EstPrepositionSimple, true, true)) {
        // Preposition 642 counts unless a participle follows it, and 1445 unless a verb follows
        // it. The other simple prepositions count as they are.
        const bool a = q->EstMotFixe(642);
        if ((a && !Apres(q, EstCategParticipePasse205OuAuxiliaire207SaufOrigine1A6)) ||
            (!a && (!q->EstMotFixe(1445) || !Apres(q, EstVerbeFiltre)))) {
          *certitude = 1;
          return true;
        }
      }
    }
  }
  // A verb to the right normally rules «avoir» out. It does not when it has trait 2671 or 4402, or
  // when the same word also has a probable non-verb reading or one that is a reliable companion of
  // «avoir».
  if (const Mot* r = Apres(m, EstVerbeFiltreEtAutres))
    if (!r->ATrait(2671) && !r->ATrait(4402) &&
        !(r->TrouveMotSelon(EstNonVerbeProbable, false, false) ||
          r->TrouveMotSelon(EstCooccurrentDAvoirFiable, false, false)))
      return false;
  *certitude = 0;
  return true;
}

// ---- Sub-tests of «ou» / «où» ----------------------------------------------------------------

bool EstOuAccentuePlusProbable(ContexteAnalyse*, Mot* w, int seuil) {
  const double s0 = w->CalculeScoreModeleDeLangue(kdt::ChaineN());
  // The replacement takes a capital at the start of a sentence, so that the two scores do not
  // differ merely because of the letter case.
  const kdt::ChaineN r(w->EstEnDebutDePhrase(false) ? "Où" : "où");
  // The gain must reach the threshold, and equality is enough: with s0 at -12 and the «où» score
  // at -9, a seuil of 3 passes and a seuil of 4 fails.
  return w->CalculeScoreModeleDeLangue(r) - s0 >= static_cast<double>(seuil);
}

bool EstDeuxPointsOuAlors(Mot* m) { return EstCategDeuxPoints(m) || m->EstMotFixe(289); }
bool EstSymboleOuTiret(Mot* m) { return EstCategSymbole(m) || EstCategTiret(m); }
bool EstNomApresDe(Mot* m) { return EstCategNom45(m) && Avant(m, EstCategPrepositionDeSaufOrigine1A5); }
bool EstInfinitifOuSuiviDeVerbe2Pl(Mot* m) {
  return EstVerbeOuAuxiliaireModeTempsBit16(m) || EstSuiviVerbeDeuxiemePluriel(m);
}
bool EstTrait1349OuInfo1862(Mot* m) {
  return m->ATrait(1349) || m->DonneInfoFlexion(1862) || m->ADescripteurCode(1677) || m->ATrait(1051) ||
         (m->EstCategorie(68, false) && m->DonneInfoFlexion(1524));
}
bool EstTrait1349OuInfo1862OuApresVirgule(Mot* m) {
  if (EstTrait1349OuInfo1862(m)) return true;
  return (m->EstCategorie(184, false) || m->EstCategorie(68, false)) && Avant(m, EstTrait1349OuInfo1862);
}
bool EstDeOuJusqueElideOuTrait1349(Mot* m) {
  if ((m->EstCategorie(6, false) || m->EstMotFixe(1454)) && m->EstDrapeauMorpho2()) return true;
  return EstTrait1349OuInfo1862OuApresVirgule(m);
}
bool EstMotNegationOuComparatifOuParenthese(Mot* m) {
  for (int n : {387, 271, 1169, 345, 378, 405, 382, 262})
    if (m->EstMotFixe(static_cast<NoMotFixe>(n))) return true;
  return EstCategGuillemetEtLexie58(m) || EstCategAccoladeOuCrochetOuParenthese(m);
}
bool EstVerbeTrait381(Mot* m) { return EstVerbeFiltre(m) && m->ATrait(381); }
bool EstEnSuiviDeVerbeTrait381(Mot* m) { return EstCategPronomPersonnelEn(m) && Apres(m, EstVerbeTrait381); }
bool EstVerbeAvantMot4OuTrait1233(Mot* m) {
  return (EstVerbeFiltre(m) && Apres(m, [](Mot* x) { return x->TesteDrapeauMorpho4(); })) || m->ATrait(1233);
}

bool EstFormeParmi(const Mot* m, std::initializer_list<std::u16string_view> formes) {
  // The comparison is exact and made on the lemma, so `formes` must hold dictionary forms with
  // their accents, not inflected ones. An empty list gives false.
  const std::u16string_view f = m->DonneFormeCanonique().Vue();
  for (std::u16string_view x : formes)
    if (f == x) return true;
  return false;
}

bool EstVerbeConjugue(Mot* x) {
  // The mask is 15, which leaves out the infinitive (16) and the present participle (32). A
  // reading with modes 17 still passes because of its bit 1.
  return (x->EstCategorie(151, false) || x->EstCategorie(206, false)) && (x->DonneModes() & (1 | 2 | 4 | 8));
}

namespace {
// Heuristic of ours: «vu ou tu as mis…»: a participle before «ou», a subject
// pronoun after it, and the finite verbs of both sides of another person or
// number: an indirect question («Je n'ai pas vu ou tu as mis le courrier»),
// not two clauses of one subject («Tu as vu ou tu as entendu ?»).
bool EstSujetDAutrePersonneApresParticipe(Mot* ou) {
  const Mot* participe = Avant(ou, EstParticipePasseOuAdjectifProbable);
  const Mot* pronom = Apres(ou, EstCategPronomPersonnel113);
  if (!participe || !pronom) return false;
  const Mot* avant = Avant(participe, EstVerbeConjugue);
  // In «Je n'ai pas vu ou…» the word before the participle is «pas», so the search is repeated
  // from there to reach «ai».
  if (!avant)
    if (const Mot* pas = Avant(participe, EstMotPasAdvNeg)) avant = Avant(pas, EstVerbeConjugue);
  const Mot* apres = Apres(pronom, EstVerbeConjugue);
  // In «Je n'ai pas vu ou tu as mis», «ai» has personnes 1 and «as» 2, and 1 & 2 is 0, hence true.
  // In «Tu as vu ou tu as entendu» both have 2 and the same number, hence false. If either verb is
  // missing the answer is false.
  return avant && apres &&
         ((avant->DonnePersonnes() & apres->DonnePersonnes()) == 0 || avant->DonneNombre() != apres->DonneNombre());
}
}  // namespace

namespace {
// Heuristic of ours: the adverbs that follow the «ou» of an alternative
// opening a sentence («Ou bien tu restes», «Ou sinon, on se voit lundi»,
// «Ou peut-être demain»).
bool EstAdverbeDAlternative(Mot* m) {
  // The category check keeps out other uses of the same spellings, such as «bien» as a noun or
  // «même» as an adjective.
  if (!m->EstCategorie(35, false)) return false;
  if (m->EstMotFixe(MotFixeBienAdv) || m->EstMotFixe(MotFixeEncore) || m->EstMotFixe(MotFixePeutEtre) ||
      m->EstMotFixe(MotFixeMemeAdv))
    return true;
  return m->DonneFormeCanonique().Vue() == u"sinon";
}
// The second «ou» of «Ou …, ou …».
bool EstOuApresVirgule(Mot* m) { return m->EstMotFixe(MotFixeOuConj) && Avant(m, EstCategVirgule); }
bool EstBienAdverbe(Mot* m) { return m->EstCategorie(35, false) && m->EstMotFixe(MotFixeBienAdv); }
// «Ou bien …, ou bien …» offers a choice in a question too («Ou bien tu
// restes, ou bien tu pars ?»), but not with an infinitive after «bien» («Où
// bien manger, où bien dormir ?»).
bool OuvreOuBienCorrelatif(Mot* m) {
  const Mot* bien = Apres(m, EstBienAdverbe);
  // Only the first «bien» is checked for an infinitive; the second needs no more than to follow an
  // «ou» that comes after a comma.
  if (!bien || Apres(bien, [](Mot* v) { return v->EstCategorie151Ou206Filtre() && (v->DonneModes() & 16); }))
    return false;
  const Mot* second = m->TrouveMotADroiteProche(EstOuApresVirgule, false, 0);
  return second && Apres(second, EstBienAdverbe);
}
// Heuristic of ours: a subject, its verb and the hyphenated pronoun that
// takes it up («ou cela peut-il attendre ?», «ou ton frère viendra-t-il ?»):
// the yes-no question that «ou» offers as the other choice after a clause.
bool OuvreQuestionAInversionComplexe(Mot* ou) {
  // The subject pronoun must not carry flag M4, because the hyphenated pronoun that closes the
  // pattern is recognised by that same flag.
  const auto sujet = [](Mot* x) {
    return (x->EstCategorie(113, false) && !x->TesteDrapeauMorpho4()) || x->EstCategorie(120, false);
  };
  const Mot* v = Suivant(ou, sujet);
  if (!v)
    if (const Mot* d = Suivant(ou, [](Mot* x) { return x->EstCategorie(53, false); })) v = Suivant(d, EstNomProbable);
  // Moves over at most three words between subject and verb. In «ou ton frère ne te le dira-t-il
  // pas», `v` goes from «frère» to «ne», «te» and «le», and the next step finds «dira». `v` keeps
  // its place when nothing matches, so the loop does no harm when there is no clitic.
  for (int i = 0; i < 3 && v; ++i)
    if (const Mot* c =
            Suivant(v, [](Mot* x) { return EstCategAdverbeNegatifNe(x) || EstPronomPersonnelComplement(x); }))
      v = c;
  if (v) v = Suivant(v, EstVerbeConjugue);
  return v && Suivant(v, [](Mot* x) { return x->EstCategorie(113, false) && x->TesteDrapeauMorpho4(); });
}
// Heuristic of ours: «…, ou que» after a subordinating conjunction of the
// sentence takes that conjunction up («Lorsqu'il y a des erreurs, ou que la
// résolution est désactivée, …»).
bool ReprendSubordonnee(Mot* ou) {
  // The two neighbours are checked before the longer search to the left. Category 171 is «si», so
  // «Si tu viens, ou que…» is covered as well.
  return Avant(ou, EstCategVirgule) && Apres(ou, EstCategConjonctionDeSubordinationQue) &&
         ou->ChercheMotAGauche([](Mot* x) { return x->EstCategorie(174, false) || x->EstCategorie(171, false); },
                                false, 30);
}
// Heuristic of ours: between two infinitives, the second in an opening
// parenthesis («pour tuer (ou envoyer un signal à) un processus»).
bool CoordonneInfinitifEntreParentheses(Mot* ou) {
  const Mot* parenthese = Avant(ou, [](Mot* x) { return x->EstCategorie(179, false); });
  return parenthese && Apres(ou, EstVerbeOuAuxiliaireModeTempsBit16) &&
         Avant(parenthese, EstVerbeOuAuxiliaireModeTempsBit16);
}
}  // namespace

// A series of independent clues in which the first hit wins. False means that no clue was found,
// not that the word must be «où». `contexte` may be null, and the sentence is then treated as one
// that is not a question.
bool EstContexteConjonctionOu(ContexteAnalyse* contexte, Mot* m) {
  // Asks for the same kind of word on both sides, the usual sign of a coordination.
  auto deuxCotes = [m](PredicatMot p) { return Avant(m, p) && Apres(m, p); };
  if (m->TrouveMotADroite(EstMotNegationOuComparatifOuParenthese, false, false)) return true;
  if (m->EstEnDebutDePhrase(false)) {
    if (Apres(m, EstDeuxPointsOuAlors)) return true;
    // Outside a question only: «Où bien manger ?», «Où sinon ?» and «Où est
    // la gare, où est la poste ?» ask where.
    if (!(contexte && contexte->FinitParInterrogation()) &&
        (Apres(m, EstAdverbeDAlternative) || m->TrouveMotADroiteProche(EstOuApresVirgule, false, 0)))
      return true;
    if (OuvreOuBienCorrelatif(m)) return true;
  }
  // After a clause only: «Où cela peut-il nous mener ?» asks where.
  if (!m->EstEnTete() && OuvreQuestionAInversionComplexe(m)) return true;
  if (ReprendSubordonnee(m) || CoordonneInfinitifEntreParentheses(m)) return true;
  // Case state 2 counts only if neither neighbour shares it; where the surrounding words are in
  // the same state, it says nothing about this one.
  if (EstEtatCasseEgal2(m) && !Apres(m, EstEtatCasseEgal2) && !Avant(m, EstEtatCasseEgal2)) return true;
  if (deuxCotes(EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse)) return true;
  // If the word on the right can also be a subject pronoun, the noun pair is not trusted, since a
  // clause introduced by «où» may start there.
  if (Avant(m, EstNomProbable) && Apres(m, EstNomProbableSaufMotEstN) && !Apres(m, EstCategPronomPersonnel113))
    return true;
  const Mot* p = Avant(m, EstTrait2042);
  const Mot* q = Apres(m, EstTrait2042);
  // Both words must be verbs or both not, and share at least one person, one tense and one mode.
  // Personnes 1 against 4 gives 0 and fails; 5 against 4 gives 4 and passes. A field left at 0 on
  // either side also fails.
  if (p && q && p->EstCategorie151Ou206Filtre() == q->EstCategorie151Ou206Filtre() &&
      (p->DonnePersonnes() & q->DonnePersonnes()) && (p->DonneTemps() & q->DonneTemps()) &&
      (p->DonneModes() & q->DonneModes()))
    return true;
  if (deuxCotes(EstCategAdverbeNegatif21)) return true;
  // The participle pair needs its guard because «tu» is also the participle of «taire»: without
  // it, «vu ou tu as mis» would look like two coordinated participles.
  return Apres(m, EstEnSuiviDeVerbeTrait381) || (Avant(m, EstCategVirgule) && Apres(m, EstVerbeAvantMot4OuTrait1233)) ||
         (deuxCotes(EstParticipePasseOuAdjectifProbable) && !EstSujetDAutrePersonneApresParticipe(m)) ||
         deuxCotes(EstCategAdverbe35EtPourcentageSup77SaufLectureDouteuse) || deuxCotes(EstSymboleOuTiret);
}

// ---- Sub-tests of «et», «la», «ce», «se», «ça», «son» -----------------------------------------

bool EstPronomAvantEt(Mot* m) {
  // These refusals come before the list of pronouns: a one-letter word in case state 2, or a word
  // with flag M4, fails whatever pronoun it is.
  if ((m->DonneChaineTexte().Longueur() == 1 && m->DonneEtatCasse() == 2) || m->EstDrapeauMorpho4()) return false;
  if (EstPronomTu(m) || EstCategPronomPersonnelY(m) || EstCategPronomPersonnelEn(m) ||
      (EstMotIl(m) && m->DonneGenre() == 1) || EstMotOnOuLOn(m) ||
      (m->EstCategorie(122, false) && m->EstDrapeauMorpho2()))
    return true;
  // Recursive: a complement pronoun that is not elided is accepted only if the word before it is.
  // In «il lui et», «lui» (149) passes because «il» does. Each call moves one word to the left, so
  // the chain ends at the latest at the start of the text.
  return m->EstCategorie108Ou146A150() && (m->EstDrapeauMorpho2() || Avant(m, EstPronomAvantEt));
}
bool EstDiteParticipeFeminin(Mot* m) {
  return m->EstMotFixe(1643) && (m->EstCategorie(208, false) || m->EstCategorie(205, false)) && m->DonneGenre() == 2;
}
bool EstPlusMoinsOuAdverbeTrait993(Mot* m) {
  return EstMotPlusAdvComparOuMoinsAdvCompar(m) || (m->EstCategorie(35, false) && m->ATrait(993));
}
bool EstNomMasculinSingulierSur(Mot* m) {
  return EstNomProbableEtGenreBit1SaufOrigine1A5(m) && (m->DonneNombre() & 1) && !m->EstOrigineEntre1Et5(false);
}
bool EstVerbeOuPronomAvantVerbe(Mot* m) {
  return EstVerbe(m) || (EstPronomPersonnelComplement(m) && Apres(m, EstVerbe));
}
bool EstNomSansAutreInfinitif(Mot* m) {
  // Looks at the other readings of the same word: «dîner» is a noun but also an infinitive, and is
  // therefore refused.
  return EstNomProbable(m) && !m->TrouveMotSelon(EstVerbeOuAuxiliaireModeTempsBit16, false, false);
}
bool EstVerbeTraitsHorsInfinitifParticipe(Mot* m) {
  // The modes are compared for equality, so only a pure infinitive or a pure present participle is
  // excluded; a merged value such as 17 passes.
  return !m->EstOrigineEntre1Et5(false) && (m->ATrait(2671) || m->ATrait(4402) || m->ATrait(2026) || m->ATrait(2025)) &&
         m->DonneModes() != 16 && m->DonneModes() != 32;
}
bool EstNomOuAdjectifFemininProbable(Mot* m) {
  return EstNomProbableEtGenreBit2SaufOrigine1A5(m) || EstAdjectifProbableFeminin(m);
}
bool EstAllerFiltre(Mot* m) { return m->EstMotFixe(1553) && EstVerbeFiltre(m); }
// Every word in «h» is refused, because nothing here tells a mute «h» from an aspirated one:
// «histoire» and «hache» are treated alike.
bool EstNomFemininSurConsonneHorsH(Mot* m) {
  return EstNomProbableEtGenreBit2SaufOrigine1A5(m) && !m->EstOrigineEntre1Et5(false) && !m->CommenceParVoyelle() &&
         !m->CommencePar(u'h');
}

// ---- Sub-tests of the rarer confusions ------------------------------------------------------------

bool EstPronomPersonnel108Pluriel(Mot* m) {
  // `!= 1` also accepts a pronoun marked for both numbers (3), and an elided pronoun passes
  // whatever its number.
  return m->EstCategorie(108, false) && (m->DonneNombre() != 1 || m->EstDrapeauMorpho2());
}
bool EstDeterminantFemininSingulierSansVoisin(Mot* m) {
  return m->EstCategorie(53, false) && EstNonNulSansFormeCompatible(m) && (m->DonneGenre() & 2) &&
         (m->DonneNombre() & 1);
}
bool EstMotRose(Mot* m) { return m->EstMotFixe(215); }
bool EstNomAdjectifOuParticipe(Mot* m) { return EstCategNom45(m) || EstCategAdjectif51OuParticipePasse208(m); }

// ---- «es» / «est» typed for «ai», «aie», «aies» ---------------------------------------------

bool EstMotQuiRelatif(Mot* m) { return m->EstMotFixe(MotFixeQuiPronRel); }
bool EstMotMoi(Mot* m) { return m->EstMotFixe(MotFixeMoiPronPers1395); }
bool EstMotNonOuPas(Mot* m) {
  return m->EstMotFixe(MotFixeNonAdv) || m->EstMotFixe(MotFixePasAdvNeg) || m->EstMotFixe(MotFixePasN);
}

// Last link of the «je» chain: it accepts «je» itself or a «ne» directly after it, and looks no
// further.
bool EstJeOuNeApresJe(Mot* m) {
  return EstPronomJe(m) || (m->EstCategorie(20, false) && m->TrouveMotAGauche(EstPronomJe, false, true));
}
// Middle link: only a pronoun of category 108 may still have «ne» before it, while «ne» itself
// must directly follow «je».
bool EstJeOuPronomApresJe2(Mot* m) {
  if (EstPronomJe(m)) return true;
  if (m->EstCategorie(108, false)) return m->TrouveMotAGauche(EstJeOuNeApresJe, false, true);
  return m->EstCategorie(20, false) && m->TrouveMotAGauche(EstPronomJe, false, true);
}
// Entry to the chain, which walks left through a fixed number of steps instead of recursing. For
// «je ne te le», «le» is checked here, «te» (108) in EstJeOuPronomApresJe2, and «ne» then «je» in
// EstJeOuNeApresJe. At most two complement pronouns and one «ne» can therefore stand after «je».
bool EstJeOuPronomApresJe(Mot* m) {
  if (EstPronomJe(m)) return true;
  // «lui», «leur» (149) too: «je leur est dit» is as wrong as «je l'est dit».
  if (m->EstCategorie(148, false) || m->EstCategorie(108, false) || m->EstCategorie(146, false) ||
      m->EstCategorie(150, false) || m->EstCategorie(149, false))
    return m->TrouveMotAGauche(EstJeOuPronomApresJe2, false, true);
  return m->EstCategorie(20, false) && m->TrouveMotAGauche(EstPronomJe, false, true);
}

bool EstQueConjonctionSure(Mot* m) { return EstCategConjonctionDeSubordinationQue(m) && !m->EstOrigineEntre1Et5(true); }
bool EstTuApresQueOuPronomApresTu(Mot* m) {
  // An unelided «tu» is decided here for good: without a sure «que» before it the answer is false,
  // and the complement pronoun case is not tried.
  if (EstPronomTu(m) && !m->EstDrapeauMorpho2()) return m->TrouveMotAGauche(EstQueConjonctionSure, false, true);
  if (!EstPronomPersonnelComplement(m) || m->EstOrigineEntre1Et6(true)) return false;
  // For «que tu le», the search goes from «le» to «tu» and then to «que». In this branch the
  // origin check was made on the complement pronoun, not on «que».
  const Mot* tu = m->TrouveMotAGauche(EstPronomTu, false, true);
  return tu && tu->TrouveMotAGauche(EstCategConjonctionDeSubordinationQue, false, true);
}
bool EstCeElideOuPronom108Personne3Elide(Mot* m) {
  return (m->EstMotFixe(1393) || EstCategPronomPersonnel108EtPersonnesEgal4(m)) && m->EstDrapeauMorpho2();
}

// ---- «se» typed for «ce» ----------------------------------------------------------------------

bool EstVerbeTraits2671Ou4402OuAuto(Mot* m) {
  if (EstFormeVerbale(m) && (m->ATrait(2671) || m->ATrait(4402))) return true;
  // Word 1422 is a prefix that says nothing about the verb, so the form after it need not carry
  // trait 2671 or 4402.
  return m->EstMotFixe(1422) && m->TrouveMotADroite(EstFormeVerbale, false, true);
}
// Allows one auxiliary before the verb form, as in «sont enfuis». Two auxiliaries in a row do not
// pass, because the word after the first must itself satisfy EstVerbeTraits2671Ou4402OuAuto.
bool EstVerbeOuAuxiliaireDeVoix(Mot* m) {
  return EstVerbeTraits2671Ou4402OuAuto(m) ||
         (m->EstCategorie(206, false) && m->TrouveMotADroite(EstVerbeTraits2671Ou4402OuAuto, false, true));
}
