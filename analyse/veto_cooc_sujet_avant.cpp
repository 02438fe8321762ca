// The subject before its verb-like head in the co-occurrence veto of nominal
// groups: the groups refused as that verb's subject, the weights of doubtful
// readings, then the subject-verb agreement.
#include "analyse/questions_mot_tete.h"
#include "analyse/veto_cooc_sujet_avant.h"

#include "analex/predicats_lectures.h"
#include "analyse/contexte_analyse.h"
#include "analyse/controles_complements.h"
#include "analyse/coocs_partages.h"
#include "analyse/coordination_membres_categories.h"
#include "analyse/coordination_outils.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_coordinations_liens.h"
#include "analyse/predicats_determinants_quantifieurs.h"
#include "analyse/predicats_determinants_quantites.h"
#include "analyse/predicats_expressions_quantite.h"
#include "analyse/predicats_liens_coordinations_positions.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/predicats_reglages_espaces.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "analyse/veto_cooc_groupe632_avant.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_adverbes_negation.h"
#include "mots/predicats_conjonctions.h"
#include "mots/predicats_emojis_formes_relais.h"
#include "mots/predicats_lectures_accord.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_petites_classes.h"
#include "mots/predicats_prepositions.h"
#include "mots/predicats_pronoms_que.h"
#include "reglages/services_reglages.h"

namespace {

// Adapts a test on a word alone to the callback form with a context pointer. The test is a
// template argument, so the result is a plain function pointer that needs no state.
template <bool (*P)(Mot*)>
bool Lecture(Mot* m, void*) {
  return P(m);
}

// The context passed is null, so a test given here must not rely on its second argument.
bool AAutreLecture(SArbre* n, bool (*test)(Mot*, void*)) { return n->AAutreLectureMemeEtendue(test, nullptr); }

bool EstNomOuPrepositionA(Mot* m, void*) { return EstNomProbableEtAutres(m) || EstCategPrepositionA(m); }
bool EstNomSaufOrigineOuTrait1227(Mot* m, void*) { return EstNomProbableSaufOrigine1A5(m) || EstLectureTrait1227(m); }
bool EstNomPluriel69(Mot* m, void*) {
  return EstCategNom45EtInfoFlexion1717EtPourcentageSup77SaufLectureDouteuse(m) ||
         EstNomProbableEtNombreBit2SaufOrigine1A5(m);
}

// Falls back on the bounds of the whole group when the node has no word, so step 13 of
// VetoCoocSujetAvant can compare positions in both cases.
int DebutMot(SArbre* n) { return n->mot ? n->mot->DonneDebut() : n->DonneDebut(); }
int FinMot(SArbre* n) { return n->mot ? n->mot->DonneFin() : n->DonneFin(); }

}  // namespace

bool EstLectureNominaleOuConjonction(Mot* m) {
  return EstNomProbable(m) || EstCategNumeralCardinal(m) || EstCategNomPropre68(m) ||
         EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse(m) || EstCategDansListeA(m) ||
         EstCategConjonctionParmi8(m);
}

bool EstLectureTrait1227(Mot* m) { return m->ATrait(1227) && !m->EstOrigineEntre1Et5(false); }

bool EstNousOuVousSujetDrapeau4(Mot* m) {
  return (m->EstMotFixe(MotFixeNousPronPers1411) || m->EstMotFixe(MotFixeVousPronPers1415)) && m->EstCategorie(113) &&
         m->TesteDrapeauMorpho4();
}

bool ArbreADeterminantSingulier(SArbre* n) {
  SArbre* d = n ? n->DonneDependantGauche(122) : nullptr;
  if (!d || !(d->DonneNombreLex() & 1)) return false;
  // A cardinal counts as singular up to the value 1 only, even if its number includes the singular
  // bit; a determiner that is no cardinal passes on that bit alone.
  return !EstNombreCardinal(d) || DonneValeurNumerale(d) <= 1;
}

namespace {

bool EstPrendreInfinitif(SArbre* n) { return EstMotDuNoeud(n, MotFixePrendre) && n->DonneTraitsVerbaux() == 16; }

// The context parameter is there only to fit the search callback. An adjective with a right
// dependant 91 fails the first test, and a verb needs trait 2529 on its kind 3 or kind 7
// co-occurrences.
bool EstComplementDeNomOuCooc2529(ContexteAnalyse*, SArbre* n) {
  if (ArbreEstAdjectifTrait2529Plein(n, nullptr) && !n->DonneDependantDroite(91)) return true;
  return n->EstVerbe() && (n->DonneCoocsSelon(3, 2529, 1) || n->DonneCoocsSelon(7, 2529, 1));
}

bool EstMotBenOuBin(Mot* m) {
  return m->EstCategorie(68) &&
         (m->DonneChaineTexte() == kdt::ChaineN("ben") || m->DonneChaineTexte() == kdt::ChaineN("bin"));
}

}  // namespace

// Takes the group first and the verb second, the reverse of VetoCoocSujetAvant. The numbered
// grounds are tried in order and the first that holds refuses the subject; false means no ground
// held, though ground 13 may have scaled the weight on the way.
bool ContexteAnalyse::RefuseSujetAvant(SArbre* d, SArbre* h) {
  // VerifieGroupeQuantifieObjet is called for its answer alone: the weight is saved and put back
  // so that whatever it does to it does not count here.
  const std::uint8_t p = poids;
  const bool a = VerifieGroupeQuantifieObjet(h, d, false);
  poids = p;
  Mot* md = d->mot;
  // 1.
  if (SArbre* det = d->DonneDependantGauche(122)) {
    // The answer kept above is used only here, for a group with a determiner before a third person
    // plural of «avoir».
    if (a && h->EstAvoirTroisiemePersonnePluriel() && ArbreEstDeterminantSingulierCompatible(det, d)) return true;
    // A plural form of exactly person 4 is exempt, since it would agree with such a plural group;
    // so is a compound form.
    if (ArbreEstDeterminantTrait1064EtNombre(det, 2) && md &&
        (md->EstCategorie(71) || md->EstCategorie(69) || md->EstCategorie(75) || md->EstCategorie(73)) &&
        !h->EstFormeComposee() && (h->DonneNombreLex() != 2 || h->DonnePersonne() != 4) &&
        AAutreLecture(h, Lecture<EstNomProbablePlurielCasseIntacte>))
      return true;
  }
  // 2.
  if (h->ATraitSyntaxique(75) && h->AEpitheteDetacheeApres(d)) return true;
  // 3.
  if (md && md->AAutreLectureDeCategorie(150) && EstMotDuNoeud(h, MotFixeComprendre) &&
      d->EstImmediatementAvant(h, false))
    return true;
  // 4.
  if (EstMotDuNoeud(h, MotFixeAvoir) && h->EstPersonneEgal4EtNombreEgal1EtConditionEgal1EtTraitsVerbauxEgal1() && md &&
      md->EstCategorie(45) && md->AAutreLectureDeCategorie(12) && !d->EstDetermine() &&
      d->EstImmediatementAvant(h, false))
    return true;
  // 5.
  // (Its second case, «a marked coordination» without a relation-3 link of
  // trait 1365, names no test of the mark: every coordinated subject would
  // go.)
  if (d->DonneCategorie() == 119 && (h->ATraitSyntaxique(74) || h->ATraitSyntaxique(75))) return true;
  // 6.
  if (SArbre* aux = h->DonneAuxiliaire();
      aux && aux->EstAvoirPresentTroisiemeSingulier() && h->mot && TesteLexieVerbale(h->mot) &&
      h->mot->EstOrigineEntre1Et5(true) && aux->DonneDebut() == d->DonneFin() &&
      d->ChercheDansDependantsDroiteSelonCtx(EstComplementDeNomOuCooc2529, this, false))
    return true;
  // 7.
  if (Coordonnant* co = coord::EnCoordination(d); co && h->DonneNombreLex() == 1) {
    // Members are numbered up to NbMembres, so this is the last one; either pointer may be null
    // and is tested before use.
    SArbre* dernier = co->DonneMembre(co->NbMembres);
    SArbre* simple = co->DonneDernierMembreSimple();
    // The verb is singular, and the «de» is found in the last simple member but not in the last
    // member, which has a right dependant 92.
    if (dernier && !dernier->ChercheDansDependantsGauche(ArbreEstCategPrepositionDe, false, false) &&
        dernier->DonneDependantDroite(92) && simple &&
        simple->ChercheDansDependantsGauche(ArbreEstCategPrepositionDe, false, false))
      return true;
  }
  // 8.
  if (md && md->EstCategorie(45) &&
      (d->FinitAvecSonMot(false) || d->ChercheDansDependantsDroite(ArbreEstNomEntier, false)) &&
      EvalueComplementsGauches390Ou406(h, nullptr, nullptr, true))
    return true;
  // 9.
  if (d->AInfoFlexion(1674) && !d->EstDetermine() && md &&
      ((md->EstMotFixe(MotFixeAN593) && h->mot && h->mot->AAutreLectureDeCategorie(205)) ||
       (md->AAutreLectureDeCategorie(150) && !d->ATraitSyntaxique(30) && !d->ATraitSyntaxique(31))))
    return true;
  // 10.
  if (md && EstMotBenOuBin(md) && EstMotDuNoeud(h, MotFixeVoiler) && ArbreEstVerbePersonneEtNombreSelonReglage(h) &&
      !h->ChercheDependantGaucheSelon(ArbreEstPronomPersonnel108, false))
    return true;
  // 11.
  if ((DonneReglageRegion(contextePerso) != 3 && h->TrouveMotSuivant(EstMotTuEtDrapeauMorpho4)) ||
      d->EstCategNoeud510EtDependantDroite42EtTrait1342EtAutres())
    return true;
  // 12.
  if (SArbre* g = d->DonneDependantGauche(283); g && g->DonneCategorie() == 32) return true;
  // 13.
  if (Mot* r = nullptr; d->EstNomAvantAutreLecture(h, &r) && r && d->ALienLexical(r, 150)) {
    // The head's other reading combines with the noun in the dictionary. It wins outright only if
    // the head's own reading is doubtful and the other is not; otherwise the subject is kept with
    // a scaled weight, trait 119 is propagated, and the later grounds are still tried.
    if (ArbreEstLectureDouteuse(h) && !EstLectureDouteuse(r)) return true;
    MultipliePoids(83);
    PropageTrait(this, 119, h);
  }
  // 14.
  if (EstMotDuNoeud(h, MotFixePartir) && h->DonneNombreLex() == 1 && h->DonnePersonne() == 4 &&
      h->DonneTraitsVerbaux() == 1 && h->DonneTempsCompose() == 1 && d->TesteNoyauDroit(EstPrendreInfinitif))
    return d->DonneCategorie() == 368 || ArbreEstPluriel(d);
  // Heuristic of ours: the pronoun after the verb takes up a noun subject of
  // its gender and number only; «quelle voiture a-t-il achetée» has
  // «voiture» for its object. A group under «quel» is never taken up so
  // («quelle robe a-t-elle choisie»): it is the object too.
  if (SArbre* r = h->DonneDependant(281); r && md && md->EstCategorie(45) && ACategorieDeMot(r, 113)) {
    // Only plain values are compared: 1 against 2 is distinct, but 0 (missing) or 3 (both) never
    // is, so an ambiguous noun is not refused.
    const auto distincts = [](std::uint8_t x, std::uint8_t y) { return (x == 1 || x == 2) && (y == 1 || y == 2) && x != y; };
    if (distincts(d->DonneGenreLex(), r->DonneGenreLex()) || distincts(d->DonneNombreLex(), r->DonneNombreLex()))
      return true;
    // Reached when gender and number do not clash, as in «quelle robe a-t-elle choisie», where
    // only the determiner shows that the group is not the subject.
    SArbre* quel = d->DonneDependantGauche(122);
    if (quel && quel->mot && (quel->mot->EstMotFixe(MotFixeQuelDetInterr) || quel->mot->EstMotFixe(MotFixeQuelDetExclam)))
      return true;
  }
  return false;
}

bool SArbre::MotEstTraitsMasqueB() { return mot && mot->ATraitLexical20(); }
bool SArbre::ATraitsMasqueC() { return mot && EstTraitsMasqueC(mot); }

// The output is cleared first, so it is null whenever a condition fails. The group's own word must
// be a noun of category 45 that is not doubtful, right before the other node.
bool SArbre::EstNomAvantAutreLecture(SArbre* autre, Mot** lecture) {
  *lecture = nullptr;
  if (!mot || !mot->EstCategorie(45, false) || EstLectureDouteuse(mot) || !EstImmediatementAvant(autre, false))
    return false;
  // The test accepts everything, so the caller gets whichever other reading of that span the
  // search yields and must judge it itself.
  return autre->TrouveAutreLectureMemeEtendue([](Mot*, void*) { return true; }, nullptr, lecture);
}

// Heuristic of ours: the name of a letter («a» in «un tiers a moins de vingt
// ans») takes no epithet before it.
namespace {
// The length is tested first, so a one-letter reading is out however probable it is.
bool EstNomProbableHorsNomDeLettre(Mot* m) { return m->DonneChaine().Longueur() > 1 && EstNomProbable(m); }
}  // namespace

// «la petite porte»: the subject could be an epithet of a noun reading of the
// head: it stands right before the head without an epithet before it (151),
// and its adjective reading (its own word or a probable one of its span)
// agrees with its determiner and with that noun reading.
bool SArbre::EstAdjectifAccordableAvec(SArbre* tete) {
  if (!mot || !tete || !tete->mot || DonneDependantGauche(151) || EstCoordination() ||
      !EstImmediatementAvant(tete, false))
    return false;
  // The node's own word comes first if it is an adjective; its other readings are searched only
  // otherwise.
  Mot* adjectif = mot->DonneCategorie() == 51 ? mot : nullptr;
  if (!adjectif) TrouveAutreLectureMemeEtendue(Lecture<EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse>,
                                               nullptr, &adjectif);
  Mot* nom = nullptr;
  if (!adjectif || !tete->TrouveAutreLectureMemeEtendue(Lecture<EstNomProbableHorsNomDeLettre>, nullptr, &nom) || !nom)
    return false;
  // A missing value (0) agrees with anything; otherwise a common bit is needed, so 1 and 2 clash
  // while 3 and 2 agree.
  const auto seRencontrent = [](std::uint8_t a, std::uint8_t b) { return !a || !b || (a & b); };
  const std::uint8_t genre = adjectif->DonneGenre(), nombre = adjectif->DonneNombre();
  if (!seRencontrent(genre, nom->DonneGenre()) || !seRencontrent(nombre, nom->DonneNombre())) return false;
  SArbre* determinant = DonneDependantGauche(122);
  // Without a determiner the agreement with the noun is enough. In «la petite porte», «petite» has
  // gender 2 and number 1, which meet both «porte» and «la», so the answer is true.
  return !determinant ||
         (seRencontrent(genre, determinant->DonneGenreLex()) && seRencontrent(nombre, determinant->DonneNombreLex()));
}

// The combinations dictionary knows the pair of lexemes under that relation.
bool SArbre::ALienLexical(Mot* lecture, std::uint16_t code) { return EstCombinaisonConnueAvecMot(code, lecture); }

// Returns false to refuse the subject. The refusals and the weight changes are interleaved, so the
// scalings of several steps add up on the way to the agreement test that ends the list.
bool VetoCoocSujetAvant(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  // Null for a group without determiner, which is why the steps below test it before reading it.
  SArbre* determinant = d->DonneDependantGauche(122);
  // 1.
  if (d->EstCategPronomDemonstratifCaEtProprieteEgal2EtAutreLectureCategDeterminant53EtTrait1072EtAutres() &&
      d->mot->DonneOrigine() == 3)
    return false;
  // 2.
  if (h->ATraitSyntaxique(99) && d->DonneCategorie() != 122) return false;
  // 3.
  if (h->DonneNombreLex() == 1 && !CommenceLaPhrase(d) && determinant && determinant->ATrait(1064) &&
      determinant->DonneNombreLex() == 2 && d->DonneDependantGauche(151) &&
      d->TrouveMotPrecedent(EstLectureNominaleOuConjonction))
    return false;
  // 4.
  if (c->RefuseSujetAvant(d, h)) return false;
  // 5.
  if ((d->MotEstTraitsMasqueB() || d->ATraitsMasqueC()) && AAutreLecture(d, Lecture<EstNomProbableEtAutres>) &&
      CommenceLaPhrase(d) && h->mot && h->mot->EstOrigineEntre1Et6(false) && AAutreLecture(h, EstNomOuPrepositionA))
    return false;
  // 6.
  if (ACategorieDeMot(h, 205) && h->MotDrapeau25()) {
    SArbre* a = h->DonneAuxiliaire();
    // The group, «avoir» and the head must touch, with nothing between them. The word test comes
    // first because the head may have no auxiliary.
    if (EstMotDuNoeud(a, MotFixeAvoir) && a->EstImmediatementAvant(h, false) && d->EstImmediatementAvant(a, false) &&
        d->mot && d->mot->ATraitEtendu(h->mot, 257))
      return false;
  }
  // 7.
  if (d->EstAdjectifAccordableAvec(h)) {
    // Departure: a group with its determiner («les sinistrés») is a noun group, the subject of a proposed
    // reading too («les sinistrés ont étés relogés»); only a bare adjective reading is refused there.
    if (h->mot && h->mot->EstOrigineEntre1Et6(false) && !determinant) return false;
    // The subject survives, with a scaled weight, when the verb is not a proposed reading or the
    // group has its determiner.
    c->MultipliePoids(96);
  }
  // 8. A group that may be an adjective or noun reading of the head's start.
  if (EstCategorieDansGroupe(d->DonneCategorie(), 582) &&
      (AAutreLecture(h, EstNomSaufOrigineOuTrait1227) ||
       (h->ATrait(287) && h->mot && ATraitAvecValeurs(h->mot, 287)))) {
    // Looks for a probable adjective to the left of the head's word; null if the head has no word
    // or no such reading is found.
    Mot* adjectif = h->mot ? h->mot->TrouveMotAGauche(
                                 EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuseNiOrigine1A5, false, false)
                           : nullptr;
    // Two ways to be in contact with the head: the group ends where the head starts with its own
    // word, or a group without dependants has an adjective reading that starts where the head
    // does.
    if ((h->DonneDebut() == d->DonneFin() && h->DebuteAvecSonMot(false)) ||
        (d->EstSansDependantPropre(false) && adjectif && adjectif->DonneDebut() == h->DonneDebut())) {
      if (d->DonneCategorie() == 69 && d->EstImmediatementAvant(h, false) && AAutreLecture(h, EstNomPluriel69))
        return false;
      if (EstMotDuNoeud(d, MotFixeUnNumCard)) {
        // Covers «une même porte»: «même» must end where the head's word starts, and the head must
        // have a noun reading of the same gender as «un» or «une».
        Mot* meme = d->mot->TrouveMotADroite(EstMotMemeAdv, false, false);
        if (meme && h->mot && meme->DonneFin() == h->mot->DonneDebut() &&
            ((d->DonneGenreLex() == 1 && AAutreLecture(h, Lecture<EstCategNom45EtGenreEgal1>)) ||
             (d->DonneGenreLex() == 2 && AAutreLecture(h, Lecture<EstCategNom45EtGenreEgal2>))))
          return false;
      }
      // In contact with the head but without a ground to refuse: the noun or adjective reading
      // only costs weight.
      c->MultipliePoids(89);
    }
  }
  // 9.
  if (h->ATraitSyntaxique(1) &&
      (d->DonneDependantGauche(215) || (determinant && determinant->DonneCategorie() == 69)) &&
      c->EvalueAccordAdjectifNom(d, h))
    c->DivisePoidsParDeux();
  // 10.
  if (EstMotDuNoeud(h, MotFixeEtreV) && EstMotDuNoeud(d, MotFixeTelPronIndef)) c->MultipliePoids(115);
  // 11.
  if (EstEntrerPrepositionnel(h, d)) return false;
  // 12.
  const std::uint8_t nh = h->DonneNombreLex();
  // Only a head of plain number 1 or 2 that differs from the group's is concerned, and something
  // must stand before its own word.
  if (!h->DebuteAvecSonMot(true) && h->mot && h->mot->EstCategorie151Ou206Filtre() && nh != d->DonneNombreLex() &&
      !d->EstCoordination() && (nh == 1 || nh == 2)) {
    SArbre* g = h->DonneDependantGauche(62);
    SArbre* r = g ? g->TrouveDansDependantsDroite(ArbreADeterminantPlurielOuNombre, false, false) : nullptr;
    // A dependant with a plural determiner or number, found under the head's left dependant 62,
    // refuses the subject unless it has syntactic trait 20.
    if (r && !r->ATraitSyntaxique(20)) return false;
  }
  // 13. «est» (noun) between a singular group and an adjective reading of the head.
  if (SArbre* r = d->DonneDependantDroite(150); r && EstMotDuNoeud(r, MotFixeEstAdj) &&
                                                r->mot->CommenceParMinuscule() && DebutMot(h) >= FinMot(r) &&
                                                DebutMot(r) >= FinMot(d) && ArbreADeterminantSingulier(d)) {
    // Genders are bits, so a group of gender 3 is tried against both feminine and masculine
    // readings.
    if (((d->DonneGenreLex() & 2) && AAutreLecture(h, Lecture<EstAdjectifSansTrait1004Ni1226Feminin>)) ||
        ((d->DonneGenreLex() & 1) && AAutreLecture(h, Lecture<EstAdjectifSansTrait1004Ni1226Masculin>)))
      return false;
  }
  // 14. «nombre de …» before a plural noun reading of the head.
  if (EstMotDuNoeud(d, MotFixeNombre) && determinant && determinant->ATrait(1064) &&
      d->DependantsTousParmiCodes(false, {122, 92})) {
    SArbre* g = d->DonneDependantDroite(92);
    // The numeral must have a value above 0, no dependants but those under 249, and stand right
    // before the head, so that a plural noun reading of the head would be what it counts.
    if (g && (ACategorieDeMot(g, 71) || ACategorieDeMot(g, 69)) && g->DonneCategorie() == 406 &&
        DonneValeurNumerale(g) > 0 && g->DependantsTousParmiCodes(false, {249}) && g->EstImmediatementAvant(h, false) &&
        AAutreLecture(h, Lecture<EstNomProbablePlurielCasseIntacte>))
      return false;
  }
  // 15. A «nous» or «vous» subject after a head of its person.
  if (!(h->DonnePersonne() & d->DonnePersonne())) {
    Mot* p = h->TrouveMotSuivant(EstNousOuVousSujetDrapeau4);
    // In «avons nous» the head has person 1 and number 2, as «nous» does. A group of person 4
    // before it shares no person with the verb (1 & 4 = 0), so it is refused in favour of the
    // pronoun.
    if (p && p->DonnePersonnes() == h->DonnePersonne() && (p->DonneNombre() & h->DonneNombreLex())) return false;
  }
  // 16.
  return !d->EstInfo1783AvecDependant258Coordonne(h) && EstModeVerbalPersonnel(h) && c->VerifieAccordSujetVerbe(h, d);
}
