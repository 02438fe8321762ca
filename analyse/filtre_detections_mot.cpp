// The word's filter of its detection occurrences and the weighting of a
// candidate tree by them: the rules that read the walk record, the nodes
// around the word and the settings, over the word's own rules.
#include "analyse/filtre_detections_mot.h"

#include "analex/propositions_graphies.h"
#include "analyse/contexte_analyse.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_autres_structures.h"
#include "analyse/predicats_jonctions_propositions.h"
#include "analyse/predicats_lectures_comparees.h"
#include "analyse/predicats_refus_ponderations.h"
#include "analyse/sarbre.h"
#include "constantes/categories_etiquetees.h"
#include "constantes/prismes_fr.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/occurrence_detection.h"
#include "mots/predicats_adverbes_negation.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"
#include "mots/predicats_conjonctions.h"
#include "mots/predicats_lectures_comparees.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_noms_propres_casse.h"
#include "mots/predicats_prepositions.h"
#include "mots/predicats_profil_auteur.h"
#include "mots/predicats_regionalismes_divers.h"
#include "mots/predicats_verbes_particuliers.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "reglages/services_reglages.h"
#include "verifications/anaphore.h"
#include "verbule/phrase.h"
#include "verbule/prismes.h"

namespace {

// A bit of a morphology word (current or committed).
bool Bit(std::uint32_t d, int n) { return ((d >> n) & 1) != 0; }
// A feature changed: its current bits hold a bit the committed ones lack.
bool Change(unsigned actuel, unsigned engage) { return (actuel & ~engage) != 0; }

// Null both for a null node and for a node without a word, so one test covers the two cases below.
Mot* Tete(const SArbre* n) { return n ? n->mot : nullptr; }
const Mot* MotDuLien(const LienMot* l) { return l ? l->mot : nullptr; }

std::int32_t ValeurReglageDuMot(const Mot* m, reglages_fr::PositionReglage p, std::int32_t defaut) {
  // A word whose context has no French settings gets `defaut`.
  const ReglagesFR* r = ReglagesFRDe(m->DonneContextePerso());
  return r ? r->Entier(p) : defaut;
}

// The usage alerts a head word marked with lexical trait 75 takes back.
bool EstAlerteDUsage(std::uint16_t t) {
  // Both ends of the ranges count, but the gaps do not: 430, 431, 440 and 441 are not usage
  // alerts.
  return (t >= 393 && t <= 429) || (t >= 432 && t <= 439) || (t >= 442 && t <= 458);
}

// factor − p %, p × 128 / 100 rounded up.
void Penalise(std::uint8_t& facteur, unsigned p) {
  // The factor counts in 128ths. A penalty of 10 gives k = 1379 / 100 = 13, so 128 becomes 115; a
  // penalty of 1 gives 2.
  const unsigned k = (p * 128 + 99) / 100;
  // A factor at or below k drops to 0; subtracting without this test would wrap the unsigned byte
  // round to a high value.
  facteur = k < facteur ? static_cast<std::uint8_t>(facteur - k) : 0;
}
// factor × k >> 7.
void Multiplie(std::uint8_t& facteur, unsigned k) { facteur = static_cast<std::uint8_t>((facteur * k) >> 7); }

}  // namespace

// Two separate lists: one is compared with the prism itself, the other with its parent. A match in
// either is enough, and a null pointer only leaves out its own list.
bool EstPrismeFiltrableParContexte(const Filtre* filtre, const Filtre* parent) {
  if (filtre) {
    for (ePrismeFR p :
         {ePrismeFR::ErreursSyntaxePronom, ePrismeFR::ErreursSyntaxeRelative, ePrismeFR::ErreursSyntaxeCorrelative,
          ePrismeFR::VerbesSansAuxiliaire, ePrismeFR::AlertesSyntaxePreposition, ePrismeFR::AlertesSyntaxePronom,
          ePrismeFR::AlertesSyntaxeVerbe})
      if (filtre->DonneId() == IdPrisme(p)) return true;
  }
  if (parent) {
    for (ePrismeFR p : {ePrismeFR::ErreursLexique, ePrismeFR::AlertesLexique, ePrismeFR::ErreursOrthographe,
                        ePrismeFR::AlertesOrthographe, ePrismeFR::ErreursGrammaire, ePrismeFR::AlertesGrammaire})
      if (parent->DonneId() == IdPrisme(p)) return true;
  }
  return false;
}

// Has the form of a reading predicate, passed by pointer to TrouveAutreLectureSelonMot, and
// refuses a null candidate.
bool EstLectureSansEcartCompatible(Mot* candidat, Mot* mot) {
  return candidat && candidat->DonneAttributOctet() == 0 && SontFormesCompatibles(candidat, mot);
}

bool EstLectureProposeeAvecJumelle(Mot* candidat) {
  return candidat && candidat->EstOrigine6(false) &&
         candidat->TrouveAutreLectureSelonMot(&EstLectureSansEcartCompatible, false, false);
}

// Number and gender are bit masks, so one shared bit is agreement: a node of gender 3 accepts a
// participle of gender 1 or 2. A percentage of exactly 78 passes.
bool EstParticipeAccordeAuNoeud(Mot* candidat, SArbre* noeud) {
  return candidat && noeud && candidat->DonneCategorie() == CategParticipePasse208 &&
         !candidat->EstOrigineEntre1Et5(false) && !EstLectureDouteuse(candidat) && candidat->DonnePourcentage() >= 78 &&
         (candidat->DonneNombre() & noeud->DonneNombreLex()) && (candidat->DonneGenre() & noeud->DonneGenreLex());
}

bool EstAdjectifOuNomEnTrait165(Mot* candidat) {
  return candidat && candidat->ATrait(165) && candidat->DonneAttributOctet() == 0 &&
         (candidat->DonneCategorie() == 51 || candidat->DonneCategorie() == 45);
}

// Tense and mode only need to contain bit 1, but number and person must be exactly 1 and 4. A form
// that also serves for another person, such as mask 5, is refused.
bool EstDireMode1Temps1Singulier3(Mot* candidat) {
  return candidat && candidat->EstMotFixe(MotFixeDire) && (candidat->DonneTemps() & 1) &&
         (candidat->DonneModes() & 1) && candidat->DonneNombre() == 1 && candidat->DonnePersonnes() == 4;
}

namespace {
// An occurrence of AlerteCODGenreAVerifierSurPron whose referent node's word
// has an anaphora record marked with lexical trait 4 or 64.
bool EstAlerteGenreSurPronomDejaMarque(const OccurrenceDetection& o) {
  const ServicesDetections& s = DonneServicesDetections();
  // The null test matters: before the type is registered, an occurrence without type would
  // otherwise compare equal to it.
  if (!s.alerteCODGenreAVerifierSurPron || o.typeDeDetection != s.alerteCODGenreAVerifierSurPron) return false;
  const Mot* relie = o.noeudReferent ? o.noeudReferent->mot : nullptr;
  const Anaphore* anaphore = relie ? relie->DonneAnaphore() : nullptr;
  return anaphore && (anaphore->ADrapeau(4) || anaphore->ADrapeau(64));
}
}  // namespace

// ---- The filter -----------------------------------------------------------------------------

bool Mot::AccepteDetection(OccurrenceDetection& occurrence, ContexteAnalyse* contexte, std::uint16_t n, std::uint16_t t,
                           std::int32_t niveau, std::int32_t liste, Maman* maman) {
  // Without a walk record, `noeud` and `parent` are both null, so the rules on the tree have to
  // test them first. A non-null `noeud` in turn proves that `maman` is there.
  SArbre* noeud = maman ? maman->noeud : nullptr;
  Maman* mere = maman ? maman->mere : nullptr;
  SArbre* parent = mere ? mere->noeud : nullptr;
  // `m` holds the current features and `a` the committed ones with the same bit positions, so `m ^
  // a` shows which of them differ.
  const std::uint32_t m = drapeauxMorpho_, a = drapeauxAccord_;
  const Mot* lie = MotDuLien(noeudLie_);
  const Mot* lieBis = MotDuLien(noeudLieBis_);

  // The language model prefers what was typed to this confusion's correction.
  if (maman && maman->relation == 1 && (t == 147 || t == 148 || t == 51) && noeud &&
      noeud->EstSansDependantPropre(true) &&
      CalculeScoreModeleDeLangue(texte_) > CalculeScoreModeleDeLangue(kdt::ChaineN()))
    return false;
  // Additions to the dictionary: the fixed structure, or the link, decides.
  if (noeud && (t == 207 || t == 210 || t == 256)) {
    // Both branches return at once, to accept as well as to refuse, so none of the later rules
    // sees these additions.
    if (noeud->ATrait(1129)) return noeud->AUnLienFige();
    if (noeud->ATrait(3511) || noeud->ATrait(2155)) return (maman->indicateurs & 1) != 0;
  }
  if (t == 209 && ATrait(58)) return false;
  if ((occurrence.etat & 0x1000) && Bit(m, 2) && ATrait(1228)) return false;
  // A capitalised prefix joined to a word that takes it.
  if (categorie_ == CategPrefixe && DonneEtatCasse() == 6 && lieBis && !Bit(lieBis->DonneDrapeauxAccord(), 4) && lie &&
      lie->DonneInfoFlexion(1783))
    return false;
  bool usage = true;
  if (t == 183) {
    if (lie && lie->DonneCategorie() == CategPrefixe && lie->DonneEtatCasse() == 6) {
      // Here the linked word is the prefix, and the test on the capitalised prefix is made on the
      // word linked beyond it.
      const Mot* suite = MotDuLien(lie->DonneNoeudLie());
      if (suite && suite->DonneInfoFlexion(1783)) return false;
    }
  } else if (t == 177) {
    if (!maman) {
      usage = false;
    } else {
      if (Bit(m, 0) && EstOrigine10Ou11() && !Bit(m, 1) && lieBis && !lieBis->EstOrigine10Ou11()) return false;
      if (niveau == 0) {
        if (!noeud || !(noeud->DonneTraitsVerbaux() & 8)) return false;
        if (noeud->EstCoordination()) {
          // The cast rests on the EstCoordination test just above. When the first simple member
          // already has verbal trait 8, the occurrence on the group is refused; a group that is
          // its own first member is spared.
          SArbre* premier = static_cast<Coordonnant*>(noeud)->DonnePremierMembreSimple();
          if (premier && premier != noeud && (premier->DonneTraitsVerbaux() & 8)) return false;
        }
      }
    }
  }
  // Only levels 0 and 1 are taken back; a usage alert of level 2 goes on to the later rules.
  if (usage && maman && niveau <= 1 && Tete(noeud) && Tete(noeud)->ATraitLexical75() && EstAlerteDUsage(t))
    return false;
  if (EstVerbeTrait2671SeulDansSegment(contexte, this)) return false;
  if (t == 241 && maman) {
    SArbre* d = noeud ? noeud->DonneDependant(40) : nullptr;
    // End equal to start means that nothing separates the two words: a head 3 to 8 and a dependant
    // starting at 8.
    if (d && Tete(d) && (Tete(d)->EstMotFixe(MotFixeGenre) || Tete(d)->EstMotFixe(MotFixeStyle)) && Tete(noeud) &&
        Tete(noeud)->DonneFin() == Tete(d)->DonneDebut())
      return false;
    // Under relation 205 the alert needs the setting at exactly 2. The default of 0 means that a
    // word without settings refuses it.
    if (maman->relation == 205 &&
        ValeurReglageDuMot(this, reglages_fr::pos::kPonctuationAleterVirguleDesNosDePorte, 0) != 2)
      return false;
  }
  // A finding of a context-bound prism made moot by a known proper noun.
  const IdPrisme prisme = occurrence.message.prisme;
  // A prism without a filter, or whose filter has no parent, leaves the occurrence to the later
  // rules, as does a setting that EstReglagePronomProtagoniste recognises.
  if (maman && prisme != IdPrisme(ePrismeFR::SansPrisme) && !EstReglagePronomProtagoniste(occurrence.message.reglage)) {
    const Filtre* f = FiltrePourId(prisme);
    const Filtre* p = f ? f->DonneFiltreParent() : nullptr;
    if (p && EstPrismeFiltrableParContexte(f, p) && Tete(noeud) &&
        Tete(noeud)->TrouveVariante(&EstCategNomPropre68EtDrapeauLexie, 0, false))
      return false;
  }

  // List 0 is settled inside this block, which returns on each path. The comparison of current and
  // committed features further down concerns the other list only.
  if (liste == 0) {
    // Nature 60 with type 203 and a walk record skips the tests by number, and only relation 205
    // refuses it. The else branch can read `maman` without a test because this condition includes
    // it.
    if (!(n == 60 && maman && t == 203)) {
      if (n == 22 && (drapeauxMessages_ & 0x2000)) return false;
      if (n == 75 && (drapeauxMessages_ & 0x10000)) return false;
      // Type 525 is decided here alone: kept when no suffix is found to the right, refused
      // otherwise.
      if (t == 525) return !TrouveMotADroite(&EstCategSuffixe, false, true);
      if (t == 345) return !(mere && parent && mere->relation == 45 && parent->DonneCategorie() == CategIdentificateur);
    } else if (maman->relation == 205) {
      return false;
    }
    const ServicesDetections& s = DonneServicesDetections();
    // The registered type is tested for null first, so that an occurrence without type does not
    // match it by accident.
    return !(Bit(m, 1) && s.motsSuperflusDoublonAlerte && occurrence.typeDeDetection == s.motsSuperflusDoublonAlerte);
  }

  // Level 2 is exempt from this rule only; the ones after it still apply.
  if (niveau != 2 && EstErreurSansObjet(t)) return false;
  const bool regional = ATraitRegionalAssocieQuelconque();
  if (regional) {
    if ((n == 43 || n == 47 || n == 63) && ATrait(337)) return false;
    // Applies at level 0 only. The range 98 to 102 includes both ends; 108, 110, 112 and 114 are
    // single types.
    if (niveau == 0 && ((t >= 98 && t <= 102) || t == 108 || t == 110 || t == 112 || t == 114)) return false;
  }
  if (EstNatureSupplantee(n)) return false;
  if (t == 241 && (drapeauxMessages_ & 0x20000)) return false;
  if (t == 19 && ATypeErreurDansArbre(57)) return false;
  if (t == 19 && EstAlerteGenreSurPronomDejaMarque(occurrence)) return false;
  if ((t == 109 || t == 110) && ATraitLexical57()) return false;
  // `maman->relation` needs no null test, since a head word can only come from a node that came
  // from `maman`.
  if (Tete(noeud) && Tete(noeud)->EstMotFixe(MotFixePivoter) && maman->relation == 83 && Tete(parent) &&
      Tete(parent)->EstMotFixe(MotFixeFaireV))
    return false;
  if (t == 245 && noeud && noeud->ChercheDependantDroiteSelon(&ArbreEstNoeud263Type35AvecDependant191, true))
    return false;
  if (t != 185 && EstPouvoirConjugue(this)) return false;
  if ((t == 32 || t == 35) && maman && (maman->indicateurs & 0x4) && regional) return false;
  // Nature 47 enters only when the current and committed numbers share no bit: 1 against 2 does, 1
  // against 3 does not.
  if ((n == 63 || (n == 47 && !(DonneNombreMorpho() & DonneNombreAccord()))) && Tete(noeud) &&
      Tete(noeud)->DonneOrigine() == 8 && noeud->VarieEnNombre()) {
    const Mot* associe = Tete(noeud)->DonneMotAssocie();
    // An associated word without a variable number leaves no number to correct, although the node
    // itself varies.
    if (associe && !associe->VarieEnNombre()) return false;
  }

  const bool origine1 = origine_ == 1;
  // The comparison has a direction. Current 3 against committed 1 is a change, because bit 2 is
  // new; current 1 against committed 3 is none.
  const bool genreChange = Change(DonneGenreMorpho(), DonneGenreAccord());
  const bool nombreChange = Change(DonneNombreMorpho(), DonneNombreAccord()) && !EstSeulementChangementDeGraphie();
  // These words stay out of the gender and number cases 43, 47 and 63 whatever their bits say.
  const bool horsAccord = EstMotFixe(MotFixeChaque) || EstSymbole() || origine1;
  const auto personne = [&]() {
    if (origine1) return false;
    // A person bit absent from the committed form settles it. Past the next line the current
    // persons are a strict subset of the committed ones, such as 1 against 3, and bit 2 chooses
    // which of the two finer tests decides.
    if (Change(DonnePersonnesMorpho(), DonnePersonnesAccord())) return true;
    if (DonnePersonnesMorpho() == DonnePersonnesAccord() || DonneModesMorpho() == 8) return false;
    if (Bit(m, 2) != Bit(a, 2)) return !EstChangementDePersonneA();
    return EstChangementDePersonneB();
  };
  // An occurrence gets through only if the feature its nature speaks of really differs between the
  // current and the committed form.
  switch (n) {
    case 30:
      // Mask 0x5 compares bits 0 and 2 together. For category 53 both numbers must also be exactly
      // 1.
      return (((m ^ a) & 0x5) != 0) && !motAssocie_ && !motTransfert_ &&
             (categorie_ != 53 || (DonneNombreMorpho() == 1 && DonneNombreAccord() == 1));
    case 32:
    case 34:
      // These are the two fields that MetsDrapeauxMorpho30 packs. The type in bits 26 and 27
      // counts only with a non-zero blank value, so 0 blanks on both sides with different types is
      // no change.
      if (!ATraitLexical26() && (((m >> 30) & 3) != ((a >> 30) & 3) || (((m >> 30) & 3) && ((m ^ a) >> 26 & 3))))
        return true;
      return ATraitLexical27();
    case 36: {
      // Bit 2 must differ while both numbers are exactly 1 and the current gender is 2.
      if (!(Bit(m ^ a, 2) && DonneNombreMorpho() == 1 && DonneNombreAccord() == 1 && DonneGenreMorpho() == 2))
        return false;
      if (DonneGenreAccord() == 2) return true;
      // Committed both: the parent begins right after the word, and its head's
      // associated word takes part in elision.
      const Mot* associe = Tete(parent) ? Tete(parent)->DonneMotAssocie() : nullptr;
      return associe && DonneGenreAccord() == 3 && parent->DonneDebut() == DonneFin() &&
             !associe->EstNeutrePourElision();
    }
    case 38:
      // The committed number only needs to contain 1, so 3 passes here, whereas case 36 wants
      // exactly 1.
      return Bit(m ^ a, 2) && DonneNombreMorpho() == 1 && (DonneNombreAccord() & 1) && DonneGenreMorpho() == 1 &&
             DonneGenreAccord() == 1;
    case 43:
      if (horsAccord || !genreChange) return false;
      // A parent of gender 3 admits both genders, so with these traits it gives no ground to
      // report the word's gender. The next test is the same for gender 1.
      if (parent && parent->EstTrait424OuTrait3196() && parent->DonneGenreLex() == 3 && DonneGenreMorpho() == 2)
        return false;
      if (parent && parent->EstTrait425OuTrait4192() && parent->DonneGenreLex() == 3 && DonneGenreMorpho() == 1)
        return false;
      return true;
    case 47:
      return !horsAccord && (genreChange || nombreChange);
    case 63:
      return !horsAccord && nombreChange;
    case 66:
      // Number is tried first; without a number change the person rules decide, as for nature 72.
      if (!origine1 && nombreChange) return true;
      return personne();
    case 72:
      return personne();
    case 58:
      return Change(DonneModesMorpho(), DonneModesAccord()) && !origine1;
    case 59:
      // Nature 59 accepts a change of mode or of tense, while 58 looks at the mode alone and 90 at
      // the tense alone.
      return (Change(DonneModesMorpho(), DonneModesAccord()) || Change(DonneTempsMorpho(), DonneTempsAccord())) &&
             !origine1;
    case 90:
      return Change(DonneTempsMorpho(), DonneTempsAccord()) && !origine1;
    default:
      // A nature without a case has no feature to compare, so the occurrence stands.
      return true;
  }
}

// ---- Weighting ------------------------------------------------------------------------------

namespace {

// Whether the current form fits the kind of verb reading `k` the ending rules gave.
bool FormeConvientAuGenreDeLecture(Mot* mot, int k, ContexteAnalyse* contexte, Maman* maman) {
  const unsigned m = mot->DonneModes(), t = mot->DonneTemps(), p = mot->DonnePersonnes(), n = mot->DonneNombre();
  // A word without gender counts as 0, which makes case 4 fail for it.
  const unsigned g = mot->AGenre() ? mot->DonneGenre() : 0;
  // The values are bit masks: `==` wants that single value, `&` accepts a form holding several. In
  // case 19, tense 3, mode 2, person 4 and number 2 fit, through t & 1, p & 4 and m & 3.
  switch (k) {
    case 1:
      return m == 16 && t == 1;
    case 2:
      return m == 32;
    case 4:
      return g == 2 && n == 2;
    case 5: {
      if (!(p == 2 && n == 1 && m == 8 && t == 1)) return false;
      if (!mot->EstMotFixe(MotFixeDire)) return true;
      SArbre* noeud = maman ? maman->noeud : nullptr;
      SArbre* d = noeud ? noeud->DonneDependantDroite(81) : nullptr;
      // For this verb the form is refused only when the four signs meet: a reading with person 4
      // in the singular, a comma to the left, a pronoun as right dependant, and a comma after that
      // pronoun.
      const bool tout = mot->TrouveVariante(&EstDireMode1Temps1Singulier3, 0, false) &&
                        mot->TrouveMotAGauche(&EstCategVirgule, false, true) && d &&
                        d->EstCategPronomPersonnel113EtAutres() && Tete(d) &&
                        Tete(d)->TrouveMotADroite(&EstCategVirgule, false, true);
      return !tout;
    }
    case 6:
      return p == 2 && n == 2 && ((t == 1 && (m == 8 || m == 1)) || m == 4);
    case 7:
      return n == 1 && t == 1 && ((m == 8 && p == 2) || m == 1);
    case 8:
      return n == 1 && m == 1 && (t == 1 || t == 8);
    case 9:
      return n == 1 && ((m == 1 && t == 1) || (m == 8 && p == 2) || (m == 2 && t == 2 && p == 4));
    case 10:
      return n == 1 && ((t == 8 && m == 1) || (t == 2 && m == 2 && p == 4) ||
                        (mot->EstMotFixe(MotFixeEtreV) && t == 1 && m == 1 && p == 1));
    case 11:
      return t == 1 && n == 1 && (m == 1 || (p == 2 && m == 8));
    case 12:
      return t == 1 && ((m == 1 && p == 4 && n == 2) || (m == 2 && (p == 4 || n == 1)));
    case 13:
      return p == 1 && n == 2 && m == 2 && t == 1;
    case 14:
      return p == 2 && n == 2 && m == 2 && t == 1;
    case 15:
      return p == 1 && n == 2 && (m == 8 || m == 1) && t == 1;
    case 16:
      return p == 2 && n == 2 && (m == 8 || m == 1) && t == 1;
    case 17:
      // `m` is 1 at this point, so `p & m` reads the lowest bit of p: in the singular, person 3
      // fits and person 2 does not.
      return t == 2 && m == 1 && (p == 4 || ((p & m) && n == 1));
    case 18:
      return p == 1 && n == 2;
    case 19:
      // Mask 0xB groups modes 1, 2 and 8; it is open to the singular, while person 4 without the
      // singular is held to modes 1 and 2.
      return (t & 1) && (((p & 4) && (m & 3)) || (n == 1 && (m & 0xB)));
    case 20:
      return t == 4 && ((p == 1 && n == 1 && m == 1) || (p == 2 && n == 2 && m == 1));
    case 21:
    case 23:
    case 24:
      return (m & 0xB) && (t & 1) && (n == 1 || (p & 4));
    case 22:
      return (m & 0x9) && (t & 1) && n == 1;
    case 25:
      // Only a person of exactly 1 is refused; a mask such as 5, which holds more than 1, still
      // fits.
      return m == 1 && t == 1 && n == 1 && p != 1;
    case 26:
      return m == 2 && t == 1 && n == 1 && p == 4;
    case 27:
      // Refuses when the setting is 2 and another reading passes the predicate. Without settings
      // the value is 0 and the form fits.
      return !(ValeurReglageDuMot(mot, reglages_fr::pos::kAuteurHabilete, 0) == 2 &&
               mot->TrouveMotSelon(&EstAdjectifOuNomEnTrait165, false, false));
    default:
      (void)contexte;
      // A kind without a case, such as 3, puts no condition on the form.
      return true;
  }
}

// The node has a right dependant that is a verb whose co-occurrence 2525 is
// still free.
bool ADependantDroiteVerbeAvecCooc2525(SArbre* n, Maman*) {
  return n && n->ChercheDependantDroiteSelon([](SArbre* d) { return d->AAttenteCooc2525Libre(); }, false);
}

// The verb has no form for its committed tense, mode, person and number, and
// another reading of its span is a participle that agrees with its left
// dependant of relation 295.
bool EstComplementRequisDejaParticipe(const Mot& m, SArbre* noeud) {
  const auto* verbe = dynamic_cast<const Mot_Verbe*>(&m);
  // The alternative readings are searched only for a verb that lacks the committed form; having
  // that form is enough to answer false.
  if (!verbe || m.DonneCategorie() != CategVerbe || !noeud ||
      verbe->AFormeModeTemps(m.DonneTempsAccord(), m.DonneModesAccord(), m.DonnePersonnesAccord(),
                             m.DonneNombreAccord()))
    return false;
  SArbre* gauche = noeud->DonneDependantGauche(295);
  const int fin = m.DonneFin();
  return gauche && m.TrouveMotSelon([gauche, fin](Mot* autre) {
    return autre->DonneFin() == fin && EstParticipeAccordeAuNoeud(autre, gauche);
  }, true, false);
}

}  // namespace

// False refuses the reading outright. The factor may already have been lowered by then, so its
// value has a meaning only with true. Contradictions of form are tested first, then the costs of
// the accepted occurrences are taken off.
bool Mot::PondereSelonDetections(ContexteAnalyse* contexte, std::uint8_t* facteur, Maman* maman) {
  SArbre* noeud = maman ? maman->noeud : nullptr;
  Maman* mere = maman ? maman->mere : nullptr;
  SArbre* parent = mere ? mere->noeud : nullptr;
  const std::uint32_t a = drapeauxAccord_, dm = drapeauxMorpho_;
  const unsigned m = DonneModes(), t = DonneTemps(), p = DonnePersonnes(), n = DonneNombre(), g = DonneGenre();
  const bool etre = EstMotFixe(MotFixeEtreV), avoir = EstMotFixe(MotFixeAvoir);

  // Proposed readings whose corrected form contradicts what was written.
  if ((EstOrigineEntre1Et5(true) || EstOrigine6(true)) && !ATraitLexical69()) {
    if ((etre || avoir) && Bit(a, 9) && Bit(a, 16) && Bit(a, 22)) {
      // The number must equal the committed one. Person 2 passes in the singular only: p = 2 with
      // n = 1 fits, p = 2 with n = 2 does not, and person 4 fits in either number.
      const bool convient = (m & 1) && (t & 1) && n == DonneNombreAccord() && (p == 4 || (p == 2 && n == 1));
      // Spares one case of the refusal below, decided by the word to the right, for category 206
      // only.
      const bool epargne =
          avoir && categorie_ == 206 && TrouveMotADroite(&EstMotAvoirTemps8Personne4Singulier, false, true);
      if (!convient && !epargne) return false;
    }
    // With bit 20 committed the person is not looked at; mode, tense and number are enough.
    if (etre && Bit(a, 9) && Bit(a, 16) && Bit(a, 20) && !((m & 1) && (t & 1) && n == DonneNombreAccord()))
      return false;
    // Two ways to fit: mode 2 or 8 with person 4 or the singular, or mode 1 with an odd person
    // mask in the singular. Both need tense bit 1.
    if (avoir && (Bit(a, 10) || Bit(a, 12)) && Bit(a, 16) && Bit(a, 7) &&
        !(((m & 0xA) && (t & 1) && (p == 4 || n == 1)) || ((m & 1) && (t & 1) && (p & 1) && n == 1)))
      return false;
    if (categorie_ == 53 && ATrait(1072) && DonnePersonnesLexicales() == 4 && Bit(a, 5) && Bit(a, 7) &&
        !(((g & 1) && (n & 1)) || Bit(dm, 2)))
      return false;
    if (((categorie_ == 108 && p == 4) || (categorie_ == 53 && (ATrait(1066) || ATrait(1068)))) &&
        DonneNombreAccord() == 1 && !Bit(a, 2) && !(g == DonneGenreAccord() && n == 1 && !Bit(dm, 2)))
      return false;
    // The typed agreement ending read on an always invariable participle
    // contradicts its masculine form on purpose, for the check to name it.
    if (DonneGenreAccord() == 2 && g == 1 && (VarieEnGenre() || ATrait(18)) &&
        DonnePrecisionOrigine() != kPrecisionParticipeInvariableAccorde)
      return false;
    // Refuses two proposed readings side by side when both have a compatible twin without a gap. A
    // single one of them is left alone, so this rule needs the pair.
    if (EstOrigine6(false) && TrouveAutreLectureSelonMot(&EstLectureSansEcartCompatible, false, false) &&
        TrouveMotADroite(&EstLectureProposeeAvecJumelle, false, true))
      return false;
  }
  // 0 means that the ending rules gave no kind of reading, and then the form is not tested.
  if (DonneGenreLecture() != 0 && (categorie_ == 151 || categorie_ == 206 || categorie_ == 205 || categorie_ == 208) &&
      !FormeConvientAuGenreDeLecture(this, DonneGenreLecture(), contexte, maman))
    return false;
  if (etre && Bit(a, 10) && Bit(a, 16) && Bit(a, 22) && !((m & 2) && (t & 1)) &&
      TrouveMotAGauche(&EstCategVirgule, false, true))
    return false;
  // Lowers the factor without refusing: 128 becomes 108.
  if (EstMotFixe(MotFixeVivreV) && Bit(a, 10) && Bit(a, 16) && Bit(a, 7) && m == 1 && n == 1) Multiplie(*facteur, 108);
  if (EstMotFixe(MotFixePlaire) && Bit(a, 9) && Bit(a, 19) && Bit(a, 21) && Bit(a, 7) && n == 2) return false;
  const bool mascSingEngage = DonneGenreAccord() == 1 && DonneNombreAccord() == 1;
  // Kept in a variable because the cost of natures 43, 47 and 63 depends on it again further down.
  const bool saufPrep = categorie_ == 51 && mascSingEngage && TrouveMotSelon(&EstMotSaufPrep, false, false);
  // A strong cut, 128 to 44, for the feminine only, and not made when a coordinating conjunction
  // stands to the left.
  if (saufPrep && g == 2 && !TrouveMotAGauche(&EstCategConjonctionDeCoordination157, false, true))
    Multiplie(*facteur, 44);
  if (categorie_ == 51 && mascSingEngage && TrouveMotSelon(&EstMotFortAdv, false, false) &&
      TrouveMotADroite(&EstMotBienAdv, false, true) && (n == 2 || g == 2))
    return false;
  // Takes a quarter off: 128 becomes 96.
  if (categorie_ == 151 && DonnePersonnesAccord() == 4 && DonneNombreAccord() == 1 && n == 2 &&
      TrouveMotSelon(&EstMotEntre, false, false))
    Multiplie(*facteur, 96);
  if (EstMotFixe(MotFixeFondre) && Bit(a, 10) && Bit(a, 16) && (n & 1) && m == 1) return false;
  if ((EstMotFixe(MotFixePendantN) || EstMotFixe(MotFixePendantAdj)) && mascSingEngage) {
    // Gender is tested first, so a form of gender 2 is refused whatever its number; only the other
    // plurals go on with a lowered factor.
    if (g == 2) return false;
    if (n == 2) Multiplie(*facteur, 44);
  }

  const std::uint16_t r = maman ? maman->relation : 0;
  for (int liste = 0; liste < 2; ++liste) {
    for (auto& d : detections_[liste]) {
      // An occurrence that is not accepted costs nothing and cannot refuse the reading.
      if (!d->EstAcceptee(contexte, this, liste, maman)) continue;
      // A weight of its own replaces the whole table: the occurrence is charged that percentage
      // and skips both the refusals and the costs by nature.
      if (d->valeur) {
        Penalise(*facteur, d->valeur);
        continue;
      }
      const ResultatMessage& msg = d->message;
      // This refusal and the two after it stand before the test on the level, so a level 0 message
      // can trigger them too.
      if (msg.typeErreur == 318 && EstComplementRequisDejaParticipe(*this, noeud)) return false;
      // Relation 0 is also what a missing record gives, hence the test on `noeud`. A weight of 32
      // is still within the bound.
      if (msg.typeErreur == 131 && r == 0 && noeud && noeud->poids <= 32 &&
          noeud->TrouveDependantLie(&ADependantDroiteVerbeAvecCooc2525, maman, true))
        return false;
      if (msg.typeErreur == 211 && EstMotFixe(MotFixeNe) && parent && parent->EstVerbe() &&
          ArbreADependant203Libre(parent))
        return false;
      // Level 0 messages cost nothing from here on.
      if (msg.niveau == 0) continue;
      // Penalties are in percent and add up over the occurrences: nature 72 takes 128 to 126, then
      // nature 25 takes it to 123.
      unsigned penalite = 0;
      switch (msg.nature) {
        case 25:
        case 31:
          penalite = 2;
          break;
        case 27:
          penalite = 10;
          break;
        case 30:
        case 35:
        case 38:
          penalite = 3;
          break;
        case 36:
          // The same finding costs 3 or 10 depending on the author's settings.
          penalite = EstHabiletePasMaxEtOptionSansBit2(DonneContextePerso()) ? 3 : 10;
          break;
        case 72:
          // A switch from person 1 or 2 to person 4, with singular, tense 2 and mode 2 on both
          // sides, refuses the reading instead of costing 1.
          if (categorie_ == 151 && n == 1 && p == 4 && t == 2 && m == 2 &&
              (DonnePersonnesAccord() == 1 || DonnePersonnesAccord() == 2) && DonneNombreAccord() == 1 &&
              DonneTempsAccord() == 2 && DonneModesAccord() == 2)
            return false;
          penalite = 1;
          break;
        case 2:
        case 5:
        case 22:
        case 26:
        case 29:
        case 45:
        case 46:
        case 58:
        case 59:
        case 60:
        case 65:
        case 66:
        case 67:
        case 90:
          penalite = 1;
          break;
        case 75:
        case 76:
          penalite = 6;
          break;
        case 91:
          // A zero here leaves the factor alone, because Penalise is called only for a non-zero
          // penalty.
          penalite = Tete(noeud) && Tete(noeud)->EstMotFixe(MotFixeCo) ? 0 : 1;
          break;
        case 43:
        case 47:
        case 63: {
          const std::uint16_t nat = msg.nature;
          // True when one definite gender was committed and the current one differs. A committed 3
          // admits both and corrects nothing, and nature 63 does not count as a gender correction.
          const bool genreCorrige = (nat == 43 || nat == 47) && DonneGenreAccord() != 3 && DonneGenreAccord() != g;
          // The order of these branches matters: this exemption comes before the costs by category
          // and cancels them.
          if ((nat == 43 || nat == 47) && !(g & DonneGenreAccord()) && parent && parent->DonneCategorie() == 45 &&
              Tete(parent) && Tete(parent)->EstDrapeauMorpho4()) {
            penalite = 0;
          } else if (saufPrep && (g == 2 || n == 2)) {
            // Adds to the cut made earlier for the same word. A feminine form that went from 128
            // to 44 loses 7 more and ends at 37.
            penalite = g == 2 ? 5 : 3;
          } else if (categorie_ == 151 || categorie_ == 205) {
            // A homograph of the parent's word in the other gender: heavier
            // unless the link from the parent is fixed or marked.
            penalite = 1;
            // The far heavier cost of 11 needs a corrected gender, a parent with a word and a
            // related reading in the other gender; otherwise the cost stays at 1.
            if (genreCorrige && parent && parent->mot && parent->AAutreLectureApparentee(EstHomographeAutreGenre))
              penalite = parent->EstLienFigeOuMarqueVers(noeud) ? 1 : 11;
          } else if (categorie_ == 206 || categorie_ == 207) {
            penalite = 1;
          } else {
            unsigned g0 = 0;
            // Number is looked at before gender and the two do not add up: a word wrong in both
            // still gets a single 5.
            if ((nat == 47 || nat == 63) && DonneNombreAccord() != 3 && DonneNombreAccord() != n && VarieEnNombre()) {
              g0 = 5;
            } else if (genreCorrige && VarieEnGenre() &&
                       !(EstHabiletePasMaxEtOptionSansBit2(DonneContextePerso()) &&
                         (r == 122 || r == 150 || r == 151))) {
              // A parent with one of these marks, or the two relations tested next, takes away the
              // extra 5 but not the base cost added below.
              if (parent && (parent->ATrait2028Ou2029Actif() || (Tete(parent) && Tete(parent)->EstDrapeauMorpho4())))
                g0 = 0;
              else if (categorie_ == CategDeterminantIndefini && parent &&
                       ((r == 32 && (parent->DonneGenreLex() & 2)) || (r == 122 && parent->DonneDependantGauche(151))))
                g0 = 0;
              else
                g0 = 5;
            }
            // The base is 1, or 11 for category 53 when bit 0 differs between the current and
            // committed flags, so the total lies between 1 and 16. A usual 5 + 1 = 6 takes 8 off
            // the factor.
            penalite = g0 + ((categorie_ == 53 && Bit(dm ^ a, 0)) ? 11 : 1);
          }
          break;
        }
        default:
          break;
      }
      if (penalite) Penalise(*facteur, penalite);
    }
  }
  // Reached even when the penalties brought the factor to 0; a zero weight is not a refusal by
  // itself.
  return true;
}

// ---- Correction actions that mark the word for the control ----------------------

namespace {
bool ControleRepond(ContexteAnalyse* contexte, int valeur) {
  // A null context or control answers false, so the marking methods below then go on to set their
  // trait.
  CtrlCorr* controle = contexte ? contexte->DonneControle() : nullptr;
  return controle && controle->RepondPourValeur(valeur);
}
}  // namespace

// Returns true on each path, so the answer does not tell whether the mark was set. When the
// control answers for the value, the word is left alone, as are a comma and the two punctuation
// categories.
bool Mot::MetsTraitLexical50SaufSignes(ContexteAnalyse* contexte, int valeur) {
  if (ControleRepond(contexte, valeur)) return true;
  if (EstMotFixe(MotFixeVirgule) || categorie_ == CategSigneDePonctuation180 ||
      categorie_ == CategSigneDePonctuation181)
    return true;
  MetsTraitLexical50(true);
  return true;
}

bool Mot::MetsTraitLexical6SaufVirgule(ContexteAnalyse* contexte, int valeur, int /*option*/) {
  if (ControleRepond(contexte, valeur)) return true;
  // Only the comma is excepted here; other punctuation signs do receive trait 6, unlike trait 50
  // above.
  if (EstMotFixe(MotFixeVirgule)) return true;
  MetsTraitLexical6(true);
  return true;
}

// The marks of a missing final sign and of a required comma, without a
// context: the occurrence's state bits carry the sign itself.
void Mot::MarquePonctuationManquante() { MetsTraitLexical50SaufSignes(nullptr, 0); }
// With a null context the control is not asked, so trait 6 is set on a word other than a comma.
void Mot::MarqueVirguleRequise() { MetsTraitLexical6SaufVirgule(nullptr, 0, 0); }

// A superfluous comma: lexical trait 51 on the word and its text marked as
// changed; nothing on the comma itself.
void Mot::MarqueVirguleDeTrop() {
  if (EstMotFixe(MotFixeVirgule)) return;
  MetsTraitsLexicaux(kMasqueTrait51, true);
  MetsDrapeau3(true);
}
