// A capitalised reading the dictionary knows as a common word may also be a
// name («Pierre», «Rose», «Lyon»): whether it asks for an added proper-noun
// reading, and with which score. Reads the reading and its neighbours; only
// the weighting changes the reading's own percentage.
#include "mots/noms_propres_candidats.h"

#include "constantes/table_mots_fixes.h"
#include "kdt/chaine.h"
#include "mots/mot.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"
#include "mots/predicats_conjonctions.h"
#include "mots/predicats_contextes_determinants_noms.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_emojis_formes_relais.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_noms_propres_casse.h"
#include "mots/predicats_petites_classes.h"
#include "mots/predicats_ponctuation_limites.h"
#include "mots/predicats_prepositions.h"
#include "mots/predicats_regionalismes_divers.h"
#include "mots/predicats_traits_regions_origines.h"

namespace {

bool Toujours(Mot*) { return true; }
bool EstNomPropre(Mot* m) { return m->EstCategorie(68); }

// (s × k) >> 7 on the score byte.
std::uint8_t Echelle(std::uint8_t s, unsigned k) { return static_cast<std::uint8_t>((s * k) >> 7); }

bool EstVirguleSuivieDUnMot(Mot* m) {
  // A comma with nothing after it does not count.
  return m->EstMotFixe(MotFixeVirgule) && m->TrouveMotADroite(Toujours, false, true);
}

bool EstAdjectifOuParticipeSur(Mot* m) {
  return (m->EstCategorie(51) || m->EstCategorie(208)) && !EstLectureDouteuseOuPasPourcentageSup77(m);
}

bool EstEnumerateurSuiviDInitiale(Mot* m) {
  // The second test looks at another reading of the same span, not at the next word.
  return m->EstCategorie(85) && m->TrouveMotSelon(EstCategInitialeOuCategNomPropre68EtTrait1212, false, false);
}

// The mask is 13, so a verb whose only mode is 16 does not qualify.
bool EstVerbeFiniEnDebutDePhrase(Mot* m) { return m->EstCategorie(151) && (m->DonneModes() & (1 | 4 | 8)); }

// The reading stands inside a name: a name-marked neighbour, a first name
// before it, or a reliable proper noun after it.
bool EstMembreDeNomPropre(Mot* m) {
  // A mask-A neighbour on the right rules the reading out before anything on the left is
  // considered. One on the left then decides alone, through trait 1201 and the absence of readings
  // of category 51 or 208.
  if (m->TrouveMotADroite(EstTraitsMasqueA, false, true)) return false;
  if (m->TrouveMotAGauche(EstTraitsMasqueA, false, true))
    return m->ATrait(1201) && !m->AAutreLectureDeCategorie(51) && !m->AAutreLectureDeCategorie(208);
  // Otherwise a marked left neighbour is enough, or a reliable proper noun on the right. With the
  // latter, a reading of category 51 must carry neither trait 1003 nor trait 1005.
  return m->TrouveMotAGauche(EstMotInfoFlexion1783OuTraits1183, false, true) ||
         (m->TrouveMotADroite(EstNomPropreFiable, false, true) &&
          (m->DonneCategorie() != 51 || (!m->ATrait(1003) && !m->ATrait(1005))));
}

}  // namespace

// Runs the exclusions first, then asks whether the reading's class allows a name. score is written
// on success alone; on false the caller's value is untouched. With avecPonderation the call may
// also change this reading's own percentage.
bool Mot::DemandeLectureNomPropre(ContexteAnalyse* contexte, std::uint8_t& score, bool avecPonderation) {
  if (EstExcluDesNomsPropres()) return false;
  // A verb accepted here skips the noun, adjective and number tests as well as the sentence-start
  // check. A verb that fails still goes through them.
  if (!(DonneCategorie() == 151 && VerbePeutEtreNomPropre(contexte, this))) {
    const bool adjectif = (EstCategorie(51) || EstCategorie(208)) &&
                          !TrouveMotSelon(EstNomProbableSaufOrigine1A5, false, false) && AdjectifPeutEtreNomPropre();
    if (!EstNomPouvantEtreNomPropre() && !adjectif && !EstNombreOuSiglePouvantEtreNomPropre()) return false;
    if (EstEnDebutDePhrase(false) && TrouveMotSelon(EstVerbeFiniEnDebutDePhrase, false, false)) return false;
  }
  // 128 is the neutral start for Echelle, which divides by 128: a first factor of 76 gives exactly
  // 76.
  score = 128;
  if (avecPonderation) PondereLectureNomPropre(score);
  return true;
}

bool Mot::EstExcluDesNomsPropres() const {
  Mot* moi = const_cast<Mot*>(this);
  if (EstDrapeau29() || !CommenceParMajuscule()) return true;
  const kdt::ChaineN& forme = DonneChaine();
  const std::size_t n = forme.Longueur();
  if (DonneEtatCasse() == 2) {
    if (EstCategorie(70) || AAutreLectureDeCategorie(70)) {
      // For category 70 in casing state 2, a form longer than two letters goes on if it starts
      // with c, d, l or m, and a two-letter form if it is XX. So VIII and XI are excluded, while
      // XX and MIL go on to the later tests.
      const char16_t premier = n ? kdt::UniCaractere::Minuscule(forme[0]) : 0;
      if (n > 2 && premier != u'c' && premier != u'd' && premier != u'l' && premier != u'm') return true;
      if (n == 2 && !(premier == u'x' && kdt::UniCaractere::Minuscule(forme[1]) == u'x')) return true;
      if (n < 2) return true;
    }
    const bool annonce =
        ATrait(345) || EstNombreOuSiglePouvantEtreNomPropre() ||
        TrouveMotAGauche(
            [](Mot* g) {
              return EstInfoFlexion1783SansTraitsMasqueA(g) || g->ATrait(4202) || g->ATrait(1112) || g->ATrait(1207);
            },
            false, true);
    // Without an announcing trait or left neighbour, the form must have at most three characters
    // and stand inside a pair.
    if (!annonce && (n > 3 || !EstEncadreParPaire(moi))) return true;
  }
  // The minimum length depends on position: at the start of a sentence, where a capital says
  // little, three characters or fewer are excluded; elsewhere, just one.
  if (DonneEtatCasseLexie() == 0 || n <= 1 || (EstEnDebutDePhrase(false) && n <= 3)) return true;
  if (EstLocution() || EstOrigineEntre1Et6(false) || DonneAttributOctet() != 0 || DonneMotAssocie() ||
      TrouveMotSelon(EstTraitsMasqueA, false, false))
    return true;
  if (EstRegionalismeActif() && !TrouveMotAGauche(EstMotInfoFlexion1783OuTraits1183, false, true)) return true;
  if (EstMotFixe(MotFixeWeek) && moi->EstApresMajusculeDeterminee()) return true;
  for (typCateg c : {68, 53, 131, 4, 167, 113})
    if (AAutreLectureDeCategorie(c)) return true;
  if (EstEnDebutDePhrase(false) &&
      TrouveMotSelon(EstCategInterjectionEtPourcentageSup77SaufLectureDouteuse, false, false))
    return true;
  // Compares the search with and without inactive readings: true when a proper-noun reading exists
  // solely among the inactive ones. No new one is requested in that case.
  if (TrouveMotSelon(EstNomPropre, false, true) && !TrouveMotSelon(EstNomPropre, false, false)) return true;
  if (EstLectureDouteuse(moi) && TrouveMotSelon(EstPourcentageSup77SaufLexieDrapeau3NiLectureDouteuse, false, false))
    return true;
  if (EstCategorie(45) || EstCategorie(51)) {
    if (ATrait(996) || ATrait(1417) || ATrait(2151) || ATrait(1206)) return true;
    if (DonneInfoFlexion(1641) && !TrouveMotAGauche(EstInfoFlexion1783SansTraitsMasqueA, false, true) &&
        !TrouveMotAGauche(EstCategInitialeOuCategNomPropre68EtTrait1212, false, true))
      return true;
  }
  if (EstCategorie(151)) {
    if (ATrait(1280)) return true;
    // With mode bit 8, a capital at the start of a sentence or right after a quotation mark is not
    // taken as the sign of a name.
    if ((DonneModes() & 8) && (EstEnDebutDePhrase(false) || TrouveMotAGauche(EstCategGuillemet, false, false)))
      return true;
  }
  return false;
}

bool Mot::AdjectifPeutEtreNomPropre() const {
  if (EstCategorie(51)) {
    if (EstMotFixe(MotFixeSeulAdj) || EstMotFixe(MotFixeMemeAdj) || EstMotFixe(MotFixeSaintAdj)) return false;
    // At the start of a sentence, an adjective with either trait followed by a noun or a proper
    // noun is read as an ordinary adjective.
    if (EstEnDebutDePhrase(false) && (ATrait(1003) || ATrait(1005)) &&
        TrouveMotADroite(
            [](Mot* d) { return EstCategNom45SaufLectureDouteuseNiTrait1226NiMotPasN(d) || d->EstCategorie(68); },
            false, true))
      return false;
  }
  return !(EstCategorie(208) && EstMotFixe(MotFixeTaire));
}

bool VerbePeutEtreNomPropre(ContexteAnalyse*, Mot* m) {
  if (m->EstMotFixe(MotFixeFaireV) || m->EstMotFixe(MotFixeEtreV) || m->EstMotFixe(MotFixeAvoir) ||
      m->EstMotFixe(MotFixeOuir) || m->TrouveMotSelon(EstNomProbableSaufOrigine1A5, false, false) ||
      m->TrouveMotADroite([](Mot* d) { return d->TesteDrapeauMorpho4(); }, false, true))
    return false;
  if (m->EstEnTete()) return m->EstEnFinDeSegment() && m->ATrait(2671) && m->DonneAttributOctet() != 0;
  // A sentence limit on the left explains the capital, so the verb is refused unless an enumerator
  // or a name-announcing word stands there.
  Mot* g = m->TrouveMotAGauche(Toujours, false, false);
  if (g && DonneEstLimiteDePhraseMemorise(g) &&
      !m->TrouveMotAGauche([](Mot* x) { return EstEnumerateurSuiviDInitiale(x) || EstMotInfoFlexion1783Simple(x); },
                           false, true))
    return false;
  if (m->EstOrigineEntre1Et6(true)) return false;
  // The test is for mode 16 exactly: 16 combined with another bit is accepted at once. With 16
  // alone, a quotation mark on either side refuses the name.
  if (m->DonneModes() != 16) return true;
  return !m->TrouveMotAGauche(EstGuillemetOuvrant, false, false) &&
         !m->TrouveMotADroite(EstGuillemetFermant, false, false);
}

// The steps are cumulative and their order matters, since each one scales what the previous ones
// left and rounds down. An adjective opening a sentence goes from 128 to 19, then 16, then 8 when
// it is outside a name and no preposition or later step applies.
void Mot::PondereLectureNomPropre(std::uint8_t& s) {
  // A name-announcing word on the left lowers this reading's own percentage instead and leaves the
  // score at its starting value.
  if (TrouveMotAGauche(EstMotInfoFlexion1783Simple, false, false)) {
    MetsPourcentage(64);
    return;
  }
  const bool e = EstMembreDeNomPropre(this);
  bool change = false;
  if (EstEnDebutDePhrase(false)) {
    if (EstCategorie(51) || EstCategorie(208) || AAutreLectureDeCategorie(51) || AAutreLectureDeCategorie(208) ||
        TrouveMotADroite(EstVirguleSuivieDUnMot, false, true))
      s = Echelle(s, 19);
    if (EstCategorie(1) || AAutreLectureDeCategorie(1))
      s >>= 2;
    else if (!e)
      s = Echelle(s, 108);
    change = true;
  }
  if (EstAbreviation(false) && !ATrait(345)) {
    s >>= 1;
    change = true;
  }
  if (TrouveMotSelon([](Mot* x) { return x->EstMotFixe(MotFixeFils); }, false, false)) {
    s = Echelle(s, 44);
    change = true;
  }
  if (e) {
    // Inside a name it is the ordinary reading that is weakened; the score is not reduced by this
    // step.
    MetsPourcentage(19);
  } else {
    // Heuristic of ours: inside the sentence, a capitalised common noun or verb
    // names a label or a pet as it does after «de», «à»… («Cliquez sur
    // Enregistrer», «choisissez Options», «Il s'appelle Minou»).
    const bool etiquette = !EstEnDebutDePhrase(false) && (EstCategorie(45) || EstCategorie(151));
    // The conditional covers the whole disjunction: a label or a preposition on the left turns 128
    // into 76, anything else into 64.
    s = etiquette || TrouveMotAGauche(EstPrepositionDeAPourAvecSansChezSaufOrigine1A5, false, true) ? Echelle(s, 76)
                                                                                                    : s >> 1;
    change = true;
  }
  if (TrouveMotSelon(EstAdjectifOuParticipeSur, false, false)) {
    s = Echelle(s, e ? 115 : 96);
    change = true;
  }
  if (ATrait(372)) {
    // Applies on top of the previous step when both hold: outside a name, 76 becomes 57 and then
    // 42.
    s = Echelle(s, e ? 115 : 96);
    return;
  }
  if (!change && !e && !TesteDrapeauMorpho4()) s = Echelle(s, 115);
}

bool Mot::EstNomPouvantEtreNomPropre() {
  if (!EstCategorie(45)) return false;
  if (TrouveMotAGauche(
          [](Mot* g) {
            return EstCategDeterminant53(g) || EstCategNumeralCardinalOuNombre69(g) ||
                   EstCategNumeralOrdinal74Ou73Ou75(g);
          },
          false, true))
    return false;
  if (ATrait(2020) || ATrait(1183) || DonneInfoFlexion(1701) || ATrait(1206) || ATrait(1302)) return false;
  for (NoMotFixe f : {MotFixeEvidement, MotFixeSeulN, MotFixePasN, MotFixeMinistre, MotFixeMinistere, MotFixeToutN,
                      MotFixePersonneN, MotFixeSaintN})
    if (EstMotFixe(f)) return false;
  // A symbol goes on only if it is longer than two characters, has inflection information 1717, is
  // in casing state 2 and is not a locution.
  if (EstSymbole() &&
      (DonneChaine().Longueur() <= 2 || !DonneInfoFlexion(1717) || DonneEtatCasse() != 2 || EstLocution()))
    return false;
  if (DonneCategorie() == 45 && (ATrait(1127) || ATrait(1247) || AInfoFlexionSauf(1711))) return false;
  if ((ATrait(1208) || ATrait(1201)) && TrouveMotAGauche(EstCategDeterminant53, false, true)) return false;
  // The leading :: is needed to pass the free function, because inside the class the member of the
  // same name hides it.
  if (EstCodeLexieEgal0Ou6() || TrouveMotSelon(::EstCodeLexieEgal0Ou6, false, false)) return false;
  if (ATrait(345) && !TrouveMotADroite(EstTrait1417OuTrait1019ApresConjonction, false, true)) return false;
  bool nomDeLieu = DonneInfoFlexion(1674);
  for (typTrait t : {1335, 1112, 1318, 1180, 306, 304, 3180, 303, 3183, 3958, 3182, 3181}) nomDeLieu |= ATrait(t);
  // Once any of these marks is present, the left neighbour alone decides and the last test is not
  // reached.
  if (nomDeLieu) return TrouveMotAGauche(EstMotInfoFlexion1783OuTraits1183, false, true) != nullptr;
  return !(AAutreLectureDeCategorie(17) && TrouveMotADroite(EstCategConjonctionDeSubordinationQue, false, true));
}

bool Mot::EstNombreOuSiglePouvantEtreNomPropre() {
  const std::size_t n = DonneChaine().Longueur();
  // A form without a reading of category 70 can still qualify if it has two or three characters,
  // is in casing state 2 and belongs to the tool-word categories.
  if (!EstCategorie(70) && !AAutreLectureDeCategorie(70) &&
      !(n >= 2 && n <= 3 && DonneEtatCasse() == 2 && EstCategParmiMotsOutils(this)))
    return false;
  if (!TrouveMotAGauche(EstDeterminantOuPrepositionSaufMajuscules, false, true)) return false;
  // A form compatible with its neighbour needs a tool-word reading on the same span to be
  // accepted.
  return !EstFormeCompatibleVoisine() || TrouveMotSelon(EstCategParmiMotsOutils, false, false);
}

// Lets const callers such as EstExcluDesNomsPropres share the test above instead of duplicating
// it.
bool Mot::EstNombreOuSiglePouvantEtreNomPropre() const {
  return const_cast<Mot*>(this)->EstNombreOuSiglePouvantEtreNomPropre();
}
