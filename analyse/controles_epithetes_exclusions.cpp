// Exclusions of an epithet after its noun (relation 150): the pair that
// cannot agree or be read together, and the word-specific constructions and
// distance limit that rule the attachment out. A true answer excludes.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_complements.h"
#include "analyse/controles_epithetes.h"
#include "analyse/coocs_partages.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_determinants_quantites.h"
#include "analyse/predicats_formes_constructions_verbales.h"
#include "analyse/predicats_noms_determinants_temps.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_adverbes_negation.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"
#include "mots/predicats_conjonctions.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_emojis_formes_relais.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_prepositions.h"
#include "mots/predicats_traits_regions_origines.h"
#include "mots/predicats_verbes_particuliers.h"
#include "reglages/services_reglages.h"

namespace {

// Rules out adjectives as epithets of a noun, and lowers or adjusts a weight where a pairing is
// doubtful but still possible. EstEpitheteIncompatible and EstEpitheteExclueParContexte run
// numbered cases in order and return true at the first that excludes. Cases that change the weight
// go on to the next one, so a second call on the same pair would change it again. The second
// method relies on EstNomAvantAdjectifNumerique in case 27 and on EstAccordAvecNomSuivant in case
// 33. Gender and number are bit masks that agree when they share a bit: 3 and 2 agree, 1 and 2 do
// not.
bool Partagent(std::uint8_t a, std::uint8_t b) { return (a & b) != 0; }

// Both features must share a bit. Numbers 1 and 3 share bit 1, but with genders 1 and 2 the pair
// still fails.
bool AccordGenreNombre(SArbre* x, SArbre* y) {
  return Partagent(x->DonneNombreLex(), y->DonneNombreLex()) && Partagent(x->DonneGenreLex(), y->DonneGenreLex());
}

// Carries a plain one-argument test through the untyped data argument of the search. The lambda
// must cast it back to exactly the type given here, so the two casts have to change together.
bool AutreLecture(SArbre* n, bool (*p)(Mot*)) {
  return n->AAutreLectureMemeEtendue([](Mot* m, void* d) { return reinterpret_cast<bool (*)(Mot*)>(d)(m); },
                                     reinterpret_cast<void*>(p));
}

// The data argument is the address of the local parameter f, so it is valid only while this call
// runs.
bool AutreLectureMotFixe(SArbre* n, NoMotFixe f) {
  return n->AAutreLectureMemeEtendue([](Mot* m, void* d) { return m->EstMotFixe(*static_cast<NoMotFixe*>(d)); }, &f);
}

// The noun comes first and the epithet second, and the question is put to the noun's word. A node
// without a word gives false.
bool ATraitEtendu255(SArbre* n, SArbre* a) { return n->mot && a->mot && n->mot->ATraitEtendu(a->mot, 255); }

// The «verb» reading of a complement that makes an adjective belong to it:
// trait 2658, or one of the «suivre» readings, with no origin 1 to 5.
bool EstVerbeDuComplement(Mot* m) {
  // The origin test applies to both alternatives, because they are grouped before it.
  return ((m->EstCategorie(151) && m->ATrait(2658)) || EstVerbeFiltreEtMotSuivreEtModesBit1EtAutres(m)) &&
         !m->EstOrigineEntre1Et5(false);
}

bool ALectureVerbeDuComplement(SArbre* x) {
  return x->mot && (EstVerbeDuComplement(x->mot) || AutreLecture(x, EstVerbeDuComplement));
}

// The noun of a complement: its first right dependant that is a noun or a
// proper noun, else the complement itself when it is one.
SArbre* NomDuComplement(SArbre* h) {
  if (SArbre* d = h->TrouveDansDependantsDroite(ArbreEstNomOuNomPropreExact, false, false)) return d;
  // Null tells the caller that the complement offers no noun to agree with;
  // EstAccordAvecNomSuivant then turns to other evidence.
  return (ACategorieDeMot(h, 45) || ACategorieDeMot(h, 68)) ? h : nullptr;
}

bool EstAdjectifTrait3929(Mot* m) { return m->EstCategorie(51) && m->ATrait(3929); }

bool EstNomTrait1205Ou1192Ou3743Mot(Mot* m) {
  return m->EstCategorie(45) && (m->ATrait(1205) || m->ATrait(1192) || m->ATrait(3743));
}

}  // namespace

// A callback for the search of case 21, which hands the epithet over as untyped data. The last
// condition spares neighbours that touch: a dependant ending at 20 does not count against an
// epithet starting at 20, but does against one starting at 25.
bool EstEpitheteDeMemeSens(SArbre* d, void* autre, std::uint16_t relation) {
  SArbre* a = static_cast<SArbre*>(autre);
  return relation == 150 && d->mot && a->mot && d->mot->AMemeSens(a->mot) && a->DonneDebut() != d->DonneFin();
}

// False only means that this group of cases found no obstacle. The weight may have been halved on
// the way, and a case after the halving can still exclude the pair.
bool ContexteAnalyse::EstEpitheteIncompatible(SArbre* nom, SArbre* a) {
  // 1.
  if (a->EstFinSuiviDeNomDeTemps()) return true;
  // When the group ends with its own word and a related adjective reading exists, the participle
  // reading is dropped as an epithet.
  if (ACategorieDeMot(a, 208) && a->FinitAvecSonMot(false) && a->AAutreLectureApparentee(EstAdjectifApparente))
    return true;
  // 2.
  if (ACategorieDeMot(a, 51)) {
    // The order of the branches matters: an adjective that is also 208 is judged on its qualifying
    // traits alone and never reaches the test of trait 1003, which excludes outright. Trait 1002
    // or 3836 then makes the answer depend on the noun through ATraitEtendu255.
    if (ACategorieDeMot(a, 208)) {
      if (!EstAdjectifDeTraitsQualifiants(this, a)) return true;
    } else if (a->ATrait(1003)) {
      return true;
    } else if (ArbreEstTrait1002OuTrait3836(a)) {
      if (!ATraitEtendu255(nom, a)) return true;
    } else if (!EstAdjectifDeTraitsQualifiants(this, a)) {
      return true;
    }
  }
  // 3.
  if (a->ATrait(980) && !nom->AInfoFlexion(1547)) return true;
  // 4.
  if (!a->EstSansMarquesAppariees() && !a->EstEnonceIndependant(this) &&
      !(a->ATraitSyntaxique(21) && ArbreEstMotSuivantCategVirgule(a) && nom->DonneDernierLienSiDependantDroite(92) &&
        PropageTrait(this, 24, a) && PropageTrait(this, 70, a)))
    return true;
  // 5.
  if (a->MotADrapeauMorpho4(false)) {
    // A word with this flag normally has to follow the noun directly. Two situations lift that: a
    // lone earlier epithet standing just before it, or a left dependant 25 that has trait 991 or
    // is word 387 or 414.
    SArbre* e = nom->DonneDependantDroite(150);
    // DonneDependantDroite gives one epithet, so the check that all right dependants are of
    // relation 150 is what rules out other material after the noun.
    const bool seuleEpithete = a->DebuteAvecSonMot(false) && e && nom->DependantsDroiteTousParmiCodes(false, {150}) &&
                               e->EstImmediatementAvant(a, false);
    if (!seuleEpithete) {
      SArbre* m = a->DonneDependantGauche(25);
      const bool admis = m && (m->ATrait(991) || EstMotDuNoeud(m, 387) || EstMotDuNoeud(m, 414));
      if (!admis && !nom->EstImmediatementAvant(a, false)) return true;
    }
  }
  // 6.
  if (SArbre* d = nom->DonneDependant(209); d && d->mot && a->mot && d->mot->DonneEtatCasse() == 2 &&
                                            a->mot->DonneEtatCasse() == 2 && AccordGenreNombre(d, a) &&
                                            !AccordGenreNombre(nom, a))
    return true;
  // 7.
  if (nom->ATrait(1114) && a->ATraitSyntaxique(20) && a->ATraitSyntaxique(21) && nom->DonneDependantGauche(215) &&
      !nom->DonneDependantGauche(122)) {
    // Disagreement in both features excludes. In just one, it excludes for word 744 or when the
    // matching word test holds (A for gender, B for number), and otherwise halves the weight.
    // Genders 1 and 2 with numbers 1 and 1 fall under the gender branch.
    const bool genre = Partagent(nom->DonneGenreLex(), a->DonneGenreLex());
    const bool nombre = Partagent(nom->DonneNombreLex(), a->DonneNombreLex());
    const bool an = EstMotDuNoeud(nom, 744);
    if (!genre) {
      if (!nombre || TesteMotHorsParticipeA(a) || an) return true;
      // The halving happens at most once in this case, but case 8 can halve again, which leaves a
      // quarter of the weight.
      DivisePoidsParDeux();
    } else if (!nombre) {
      if (TesteMotHorsParticipeB(a) || an) return true;
      DivisePoidsParDeux();
    }
  }
  // 8.
  if (SArbre* d = nom->DonneDependantDroite(92);
      d && d->mot && d->mot->TrouveMotSelon(EstAdjectifTrait3929, false, false))
    DivisePoidsParDeux();
  // 9.
  if (a->DonneCategorie() == 350 && !EstRegionQuebecCanada(contextePerso)) return true;
  // 10. One adjective reading covers the earlier epithet and A.
  if (SArbre* e = nom->DonneDependantDroite(150); e && e->EstImmediatementAvant(a, false) && a->mot) {
    // If the earlier epithet runs from 10 to 15 and A from 16 to 22, an adjective reading from 10
    // to 22 shows that the two form one word group, and A may not attach alone. Readings with
    // trait 1002 or 1003 do not count.
    const int debut = e->DonneDebut(), fin = a->DonneFin();
    if (e->mot && e->mot->TrouveMotSelon(
                      [debut, fin](Mot* m) {
                        return EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse(m) && !m->ATrait(1002) &&
                               !m->ATrait(1003) && m->DonneDebut() == debut && m->DonneFin() == fin;
                      },
                      false, false))
      return true;
  }
  // 11.
  if (!a->AInfoFlexion(1547) || EstMotDuNoeud(nom, 859)) return false;
  // A noun that is itself word 859 has already been accepted above, so this concerns a noun whose
  // rightmost head is that word.
  SArbre* r = nom->DonneNoyauDroit();
  return r && EstMotDuNoeud(r, 859);
}

// Here this is the noun, h the complement after it and a the adjective touching the end of h. True
// means that h does not claim the adjective, which may then belong to the noun further left; false
// makes case 33 exclude the pair.
bool SArbre::EstAccordAvecNomSuivant(SArbre* h, SArbre* a) {
  // 1.
  if (a->DonneDebut() != h->DonneFin() || (a->mot && a->mot->EstOrigineEntre1Et6(false)) || !AccordGenreNombre(this, a))
    return false;
  if (a->FinitAvecSonMot(false) && AutreLecture(a, EstPrepositionSimple)) return false;
  // 2.
  if (h->EstCoordination()) {
    // The last member is the one next to the adjective, so it alone is compared. Without one,
    // nothing competes with the noun.
    h = static_cast<Coordonnant*>(h)->DonneDernierMembreSimple();
    if (!h) return true;
  }
  // 3.
  if (ALectureVerbeDuComplement(h)) return false;
  // 4.
  SArbre* nom = NomDuComplement(h);
  if (!nom) {
    if (h->mot) {
      // The reading of category 92 stands in for the missing noun. If it shares both gender and
      // number with the adjective the answer is false; one feature in disagreement is enough for
      // true.
      if (Mot* autre = h->mot->TrouveMotSelon([](Mot* m) { return m->EstCategorie(92); }, false, false))
        return !(Partagent(autre->DonneNombre(), a->DonneNombreLex()) &&
                 Partagent(autre->DonneGenre(), a->DonneGenreLex()));
    }
    if (!h->mot || !h->mot->EstCategorie151Ou204A208()) return true;
    if (h->ATrait(2658)) return false;
    // Each flag is tied to its own position: 2 counts when the complement ends with its own word,
    // 9 when it has a left dependant 81.
    if ((h->FinitAvecSonMot(false) && h->ACoocDrapeauPrincipal(2)) ||
        (h->DonneDependantGauche(81) && h->ACoocDrapeauPrincipal(9)))
      return false;
    SArbre* sujet = h->DonneDependantGauche(295);
    if (!sujet) return true;
    // The subject's noun now takes the complement's place in the final comparison. If it and the
    // adjective both have gender 2 and number 1, they agree, so the answer is false.
    nom = NomDuComplement(sujet);
    if (!nom) return true;
  }
  // 5.
  return !AccordGenreNombre(nom, a);
}

// The pointer mesure is optional. It is written only when case 2 succeeds and is never reset, so
// the caller must set it to false beforehand.
bool SArbre::EstNomAvantAdjectifNumerique(SArbre* a, bool* mesure) {
  // 1.
  if (EstCoordination() || a->EstCoordination() || ATraitEtendu255(this, a) || a->AInfoFlexion(1547)) return false;
  // 2.
  const bool nomDeMesure = EstNomTrait1205Ou1192Ou3743() || AutreLecture(this, EstNomTrait1205Ou1192Ou3743Mot);
  // The noun may be one of measure through any reading of the same extent, but the adjective must
  // touch it and also read as a noun of trait 372.
  if (nomDeMesure && ACategorieDeMot(a, 51) && AutreLecture(a, EstCategNom45EtTrait372SaufLectureDouteuseNiTrait1226) &&
      EstImmediatementAvant(a, false)) {
    if (mesure) *mesure = true;
    return true;
  }
  // 3.
  const bool numerique = (ArbreEstExpressionNumerique(this, true) && FinitAvecSonMot(false)) ||
                         TesteNoyauDroit([](SArbre* n) { return ArbreEstExpressionNumerique(n, true); });
  // From here on the adjective must also read as a probable noun; an adjective without that
  // reading is no rival to the numeric expression.
  if (!numerique || !AutreLecture(a, EstNomProbable)) return false;
  if (a->DonneDependantGauche(173) && a->DonneDependantDroite(174)) return true;
  // Without the dependants 173 and 174, a gender clash is required, such as 1 against 2, along
  // with a capital or the word test.
  return a->DebuteAvecSonMot(false) && !Partagent(DonneGenreLex(), a->DonneGenreLex()) &&
         (a->DoitPrendreMajuscule(false) || TesteMotHorsParticipeA(a));
}

namespace {

// «la» as a form of the word (the noun of case 2).
bool ALectureLa(SArbre* n) { return n->mot && (EstForme(n->mot) || AutreLecture(n, EstForme)); }

bool EstPourOuA(Mot* m) { return m->EstMotFixe(1466) || m->EstMotFixe(642); }

// The noun's rightmost head reads as a probable preposition; the noun itself
// only with a «pour» or «à» reading.
bool NoyauPrepositionnel(SArbre* x, SArbre* nom) {
  if (x == nom && !AutreLecture(x, EstPourOuA)) return false;
  return AutreLecture(x, EstCategPreposition11EtPourcentageSup77EtAutres);
}

bool EstNomTrait372(Mot* m) { return m->EstCategorie(45) && m->ATrait(372); }

bool EstNom45AutreLecture(Mot* m) { return m->EstCategorie(45); }

bool EstTel(Mot* m) { return m->EstMotFixe(241) || m->EstMotFixe(502) || m->EstMotFixe(1521) || m->ATrait(1106); }

bool EstGroupe601(SArbre* n) { return EstCategorieDansGroupe(n->DonneCategorie(), 601); }

}  // namespace

// The dependants fetched first may be null, so each case that uses them tests them. The parameter
// drapeau matters in case 19 alone, where true lifts the exclusion.
bool ContexteAnalyse::EstEpitheteExclueParContexte(SArbre* nom, SArbre* a, bool drapeau) {
  SArbre* noyau = nom->DonneNoyauDroit();
  SArbre* d92 = nom->DonneDependantDroite(92);
  SArbre* d150 = nom->DonneDependantDroite(150);
  const bool colle = nom->EstImmediatementAvant(a, false);
  // 1.
  if (ArbreEstMotPrendreOuRefaireOuFaireV(noyau) && EstMotDuNoeud(a, 1750)) return true;
  // 2.
  if (nom->AInfoFlexion(1733) && ALectureLa(nom) && a->DonneDependantGauche(20)) return true;
  // 3.
  if (EstMotDuNoeud(a, 187) && EstMotDuNoeud(nom, 1016) && colle && nom->TrouveMotPrecedent(EstTrait1064EtNombreEgal1))
    return true;
  // 4.
  if (nom->EstAvantDernier(a)) return true;
  // 5. A prefix reading of the noun that makes one hyphenated noun with A.
  if (nom->mot && a->mot &&
      nom->mot->TrouveMotSelon([](Mot* m) { return m->EstCategorie(2) && !EstLectureDouteuseOuPasPourcentageSup77(m); },
                               false, false)) {
    // The compound must end exactly where the adjective's word ends: with that word ending at 30,
    // a hyphenated noun ending at 28 does not count. A pair linked by ATraitEtendu255 is spared.
    const int fin = a->mot->DonneFin();
    if (nom->mot->TrouveMotSelon(
            [fin](Mot* m) {
              return m->DonneFin() == fin && m->EstCategorie(45) && EstMotCompose(m) &&
                     !EstLectureDouteuseOuPasPourcentageSup77(m);
            },
            false, false) &&
        !ATraitEtendu255(nom, a))
      return true;
  }
  // 6.
  if (a->EstParticipePasseMarque() && nom->ATrait(2532) && nom->DonneValeurTraitOctet(2532) == 128 && d92 &&
      d92->DonneCategorie() == 406 &&
      (ArbreEstMotNousPronPers1397OuNsPronPers1399(d92) || ArbreEstMotVousPronPers1404OuVsPronPers1406(d92)) &&
      d92->DependantsTousParmiCodes(false, {249}) && d92->EstImmediatementAvant(a, false))
    return true;
  // 7.
  if (ACategorieDeMot(a, 208) && TesteLexieVerbale(a->mot) && !(a->DonneGenreLex() == 2 && nom->DonneGenreLex() == 2) &&
      nom->TesteNoyauDroitAvec(NoyauPrepositionnel, nom))
    return true;
  // 8.
  if (ArbreEstTrait1166OuFraction(nom) && d92 && d92->DonneCategorie() == 406 && ACategorieDeMot(d92, 45) &&
      d92->DonneFin() == a->DonneDebut())
    return true;
  // 9.
  if (nom->EstHeureAvecJuste(a)) return true;
  // 10.
  if (EstMotDuNoeud(a, 32) && d92 && EstMotDuNoeud(d92, 1385) && d92->EstImmediatementAvant(a, false)) return true;
  // 11.
  if ((ArbreEstTrait1247OuTrait1127EtTrait1177(nom) ||
       (nom->mot && nom->mot->EstOrigineEntre1Et5(false) && AutreLecture(nom, EstTrait1177EtAbreviation))) &&
      colle && a->mot && a->MotCommenceParMajuscule())
    return true;
  // 12.
  if (a->MotADrapeauMorpho4(true) && a->EstSansDependantPropre(false) && AutreLecture(a, EstNomProbable)) {
    // Dependant 40 matters when it stands between the noun and the adjective; the other branch
    // needs the two to touch and a reading flagged by ADrapeauLexie2.
    SArbre* d40 = nom->DonneDependantDroite(40);
    if ((colle && a->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->ADrapeauLexie2(); }, nullptr)) ||
        (d40 && d40->EstImmediatementAvant(a, false)))
      return true;
  }
  // 13.
  if (nom->ATrait(3786) && ArbreEstAutonymeCite(a) && nom->mot && a->DonneDebut() - nom->mot->DonneFin() <= 6) return true;
  // 14.
  if (nom->AInfoFlexion(1641) && a->mot && EstCategAdjectif51EtInfoFlexion1641(a->mot) && a->EstEnonceIndependant(this))
    return true;
  // 15.
  if (d150 && a->mot && d150->mot && d150->mot->DonneCategorie() != a->mot->DonneCategorie() &&
      d150->EstCoordinationGenre1())
    return true;
  // 16.
  if (AutreLecture(a, EstCategNom45EtInfoFlexion1717EtPourcentageSup77SaufLectureDouteuse)) {
    // Since A also reads as a noun, it is taken to continue the dependant 45 that ends where A
    // begins.
    SArbre* d45 = nom->DonneDependantDroite(45);
    if (d45 && d45->DonneFin() == a->DonneDebut()) return true;
  }
  // 17.
  if (EstMotDuNoeud(a, 187) && a->DebuteAvecSonMot(false) && nom->ChercheDansDependantsDroite(EstGroupe601, true))
    return true;
  // 18.
  if (EstMotDuNoeud(nom, 1023) && EstMotDuNoeud(a, 146) && colle) return true;
  // 19.
  if (!drapeau && ArbreEstCategNom45EtTrait1336(nom)) return true;
  // 20.
  if (AutreLecture(nom, EstMotFaireV) && EstMotDuNoeud(a, 1750)) return true;
  // 21.
  if (colle && AutreLecture(a, EstCategAdverbe35EtTrait1016) && nom->TrouveMotPrecedent(EstNombreNonUnitaire))
    return true;
  // In a coordination, an earlier epithet of the same meaning excludes A unless A starts right
  // where that epithet ends.
  if (nom->EstCoordination() && nom->ADependantAvecDonneeEtRelation(EstEpitheteDeMemeSens, a, true)) return true;
  // 22.
  if (SArbre* d147 = nom->DonneDependantDroite(147); d147 && d147->EstImmediatementAvant(a, false) &&
                                                     d147->DonneCategorie() == 35 && d147->EstSansMarquesAppariees() &&
                                                     d147->ATrait(374))
    return true;
  // 23.
  if (ACategorieDeMot(a, 208) && a->DonneNombreLex() == 1 && a->ATraitSyntaxique(21) &&
      a->EstSansDependantPropre(true) && AutreLectureMotFixe(a, 1201))
    return true;
  // 24.
  if (a->EstMotPendantAdjEtGenreEgal1EtNombreEgal1() && !(nom->DonneGenreLex() & 1)) return true;
  // 25.
  if (ArbreEstNecessaireOuPossibleAvecSi(a, false) && (EstMotDuNoeud(nom, 995) || nom->DonneCategorie() == 90))
    return true;
  // 26.
  if (SArbre* p = a->DonneDependantGauche(25); EstMotDuNoeud(p, 328) && nom->EstSuiviDePropositionCe(p)) return true;
  // 27.
  bool mesure = false;
  // The call must come before the test of mesure, which it fills in. Success alone does not
  // exclude: it takes a measure with a flagged adjective, or word 733 or 734.
  if (nom->EstNomAvantAdjectifNumerique(a, &mesure)) {
    if ((mesure && a->MotADrapeauMorpho4(true)) || EstMotDuNoeud(nom, 734) || EstMotDuNoeud(nom, 733)) return true;
    // The pair stays possible with an adjusted weight, and the cases below can still exclude it.
    MultipliePoids(108);
  }
  // 28.
  if (EstMotDuNoeud(nom, 593) && !nom->TrouveMotPrecedent(EstTrait1064EtNombreEgal1EtGenreEgal1) &&
      !ATraitEtendu255(nom, a))
    return true;
  // 29.
  if (SArbre* x = nom->DonneDependantDroite(40); x && !x->MotADrapeauMorpho4(true) && ALectureVerbeDuComplement(x) &&
                                                 x->DonneFin() == a->DonneDebut() &&
                                                 Partagent(nom->DonneGenreLex(), a->DonneGenreLex()))
    return true;
  // 30.
  if (ACategorieDeMot(nom, 45) && a->EstCoordination() && a->EstCategorieNoyauGauche(49)) {
    // The cast relies on EstCoordination having been tested in the condition just above.
    Coordonnant* k = static_cast<Coordonnant*>(a);
    SArbre* f = k->DonnePremierMembreSimple();
    if (f && AutreLecture(f, EstNom45AutreLecture)) {
      if (a->EstCoordinationGenre16() && nom->TrouveMotPrecedent(EstCategConjonctionDeCoordinationNi)) return true;
      // Kinds are compared by equality and not as masks, so a value of 5 matches neither 1 nor 4.
      // For these four kinds, a preceding comma is enough to exclude.
      const int genre = k->GenreCoordination;
      if ((genre == 1 || genre == 4 || genre == 8 || genre == 16) && nom->TrouveMotPrecedent(EstCategVirgule))
        return true;
      if (nom->ATrait(372) && AutreLecture(f, EstNomTrait372)) return true;
    }
  }
  // 31.
  if (EstMotDuNoeud(a, 241) && a->DebuteAvecSonMot(true) && nom->DonneFin() == a->DonneDebut() &&
      nom->TrouveMotPrecedent(EstTel))
    return true;
  // 32. Distance limit.
  if (a->EstSansDependantPropre(true) && !(a->ATraitSyntaxique(21) && a->EstCoordination()) &&
      !nom->DependantsDroiteTousParmiCodes(true, {56}) &&
      (!nom->DoitPrendreMajuscule(false) || !nom->EstEpitheteCompatible631(a, false, true))) {
    // For a coordination the distance runs to its first member; with no such member, it runs to
    // the whole group.
    SArbre* cible = a;
    if (a->EstCoordination())
      if (SArbre* f = static_cast<Coordonnant*>(a)->DonnePremierMembreSimple()) cible = f;
    const int g = nom->DonneEcartPositions(cible);
    // Agreement uses the noun's own Sem values here, unlike the Lex values of the other cases, and
    // also needs a compatible or known pair. At a distance of 20 an agreeing pair stays and
    // another is excluded; at 38 both are.
    const bool accord = Partagent(nom->DonneNombreSem(), a->DonneNombreLex()) &&
                        Partagent(nom->DonneGenreSem(), a->DonneGenreLex()) &&
                        (nom->EstEpitheteCompatible631(a, false, false) || nom->EstCombinaisonConnue(150, a));
    // Limits of 37.5 and 15 positions.
    if (g > (accord ? 37 : 15)) return true;
  }
  // 33.
  if (SArbre* h = nom->DonneDependantDroite(284); h && !nom->EstAccordAvecNomSuivant(h, a)) return true;
  // No case excluded the pair, which includes a noun without a dependant 284 in case 33.
  return false;
}
