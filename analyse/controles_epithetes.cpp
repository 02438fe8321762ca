// The main check of an epithet after its noun (relation 150) and the check of
// the complements, epithets and coordinations that the noun already carries.
#include "analyse/controles_epithetes.h"
#include "analyse/questions_mot_tete.h"

#include "analex/predicats_lectures.h"
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_complements.h"
#include "analyse/coocs_partages.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_determinants_quantites.h"
#include "analyse/predicats_positions_navigation.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"
#include "mots/predicats_adverbes_negation.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_prepositions.h"

namespace {

// Accepts or refuses an adjective as epithet of the noun before it, scaling the context's weight
// for doubtful pairs. VerifieEpithete runs the general exclusions, then the cases tied to
// particular words, then agreement with an earlier noun before «de». It ends with
// VerifieEpitheteEtCoordination, which weighs what the noun already carries, and
// PenaliseAdjectifPrepositionnel. In these checks false refuses the pair and true keeps it, with
// whatever factors were applied on the way.
bool EstMotN(SArbre* n, NoMotFixe f) { return n && n->mot && n->mot->EstMotFixe(f); }
// Genders and numbers are bit sets with 3 for both: 1 and 3 share a bit, 1 and 2 do not, and 0
// shares nothing.
bool Partagent(std::uint8_t a, std::uint8_t b) { return (a & b) != 0; }
bool EstCategorieMot(SArbre* n, typCateg c) { return n && n->mot && n->mot->DonneCategorie() == c; }

// A coordination, or a node with a coordination among its right dependents
// (incidental relations skipped).
bool ContientCoordination(ContexteAnalyse* c, SArbre* n) {
  if (!n) return false;
  if (n->EstCoordination()) return true;
  // The lambda captures nothing so that it can serve as a plain function pointer; its third
  // parameter is not needed, hence the null.
  return n->ChercheDansDependantsDroiteCtxAvec(
      [](ContexteAnalyse*, SArbre* x, SArbre*) { return x->EstCoordination(); }, c, nullptr, true);
}

// Every dependent of the node is of relation 245, 249 or 244 (321 and 322
// not counted).
bool DependantsIntroducteurs(SArbre* n) {
  // A node without dependants passes too.
  for (int i = 0; i < n->nbLiens; ++i) {
    const std::uint16_t r = n->liens[i].relation;
    if (r != 245 && r != 249 && r != 244 && r != 321 && r != 322) return false;
  }
  return true;
}

}  // namespace

bool EstDeterminant1066MasculinSingulier(Mot* m) {
  // Gender and number must be exactly 1, so a determiner that fits both genders (3) does not
  // count.
  return m->EstCategorie(53) && m->ATrait(1066) && m->DonneGenre() == 1 && m->DonneNombre() == 1;
}

bool EstResterFiltre(Mot* m) { return m->EstMotFixe(1806) && m->EstCategorie151Ou206Filtre(); }

bool ArbreAInfoFlexion1717Ou1703Trait3711(SArbre* n) {
  SArbre* r = n ? n->DonneNoyauDroit() : nullptr;
  return r && (r->AInfoFlexion(1717) || (r->AInfoFlexion(1703) && r->ATrait(3711)));
}

bool ContexteAnalyse::PenaliseSecondeEpithete(SArbre* nom, SArbre* a, SArbre* e) {
  // 1. An earlier «fort» or «vite» that reads as an adverb.
  const bool fort = e->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstMotFortAdv(m); }, nullptr) ||
                    (e->mot && EstMotFortAdv(e->mot));
  const bool vite = e->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstMotVite(m); }, nullptr) ||
                    (e->mot && EstMotVite(e->mot));
  if ((fort || vite) && e->DonneNombreLex() == 1 && !nom->EstLienFigeVers(e) && e->EstImmediatementAvant(e, false)) {
    if (fort && nom->DonneGenreLex() == 2) return false;
    MultipliePoids(89);
    return true;
  }
  // 2.
  if (a->DonneDebut() != e->DonneFin()) return true;
  // 3. «extra-» right before the adjective.
  if (e->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstMotFixe(1424); }, nullptr) &&
      e->EstImmediatementAvant(a, false))
    return false;
  // 4. A coordination opened by a comma.
  if (a->EstCoordination() && a->EstCategorieNoyauGauche(184) && !nom->EstEpitheteCompatible631(e, true, false)) {
    // The cast relies on the EstCoordination test in the condition above.
    Coordonnant* k = static_cast<Coordonnant*>(a);
    SArbre* premier = k->DonneMembre(1);
    const bool adverbe1026 = premier && premier->mot && premier->mot->DonneCategorie() == 35 && premier->ATrait(1026);
    // The comma goes unweighed only if every condition holds: an adverb of trait 1026 as first
    // member, at most two members, and both syntactic traits. One failure is enough for 89.
    if (!(adverbe1026 && k->NbMembres <= 2 && a->ATraitSyntaxique(20) && a->ATraitSyntaxique(21))) MultipliePoids(89);
  }
  // 5.
  if (e->EstCoordination() && !e->EstCoordinationGenre1() && a->ATraitSyntaxique(21) && !a->EstCoordination() &&
      nom->DonneCategorie() == 45 && nom->TrouveMotPrecedent(EstPrepositionSimple)) {
    const bool nombre = Partagent(nom->DonneNombreLex(), a->DonneNombreLex());
    // One factor covers both differences: an adjective wrong in gender and number takes 89 once,
    // not twice.
    if (!nombre || !Partagent(nom->DonneGenreLex(), a->DonneGenreLex())) MultipliePoids(89);
  }
  // 6.
  if (e->EstCategorieNoyauGauche(184) && e->EstCategorieNoyauDroit(184)) MultipliePoids(89);
  return true;
}

bool ContexteAnalyse::VerifieEpitheteDeBien(SArbre* nom, SArbre* a) {
  // Only a plain feminine (2) is refused; an adjective with one form for both genders (3) goes on.
  if (a->DonneGenreLex() == 2) return false;
  if (!EstCategorieDansGroupe(a->DonneCategorie(), 631)) return true;
  // These two words are refused only right after the noun; with something between them they take
  // the factor below.
  if ((EstMotN(a, 236) || EstMotN(a, 237)) && nom->EstImmediatementAvant(a, false)) return false;
  MultipliePoids(115);
  return true;
}

bool ContexteAnalyse::PenaliseAdjectifPrepositionnel(SArbre* a, int relation) {
  // Only an adjective whose word also has a reading of category 43 is weighed; the others pass
  // untouched.
  if (!a->mot || !a->mot->AAutreLectureDeCategorie(43)) return true;
  if (a->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstMotFixe(1451); }, nullptr) &&
      a->DonneDependantDroite(62))
    return false;
  if (a->DonneDependantDroite(292)) {
    if (ArbreEstDebutOuApresVirgule(a))
      MultipliePoids(108);
    else
      DivisePoidsParDeux();
  } else if (relation == 152 && !a->ATraitSyntaxique(21) && !CommenceLaPhrase(a)) {
    // VerifieEpithete passes 150, so this branch serves only a caller that passes 152.
    MultipliePoids(108);
  }
  return true;
}

bool ContexteAnalyse::VerifieEpithete(SArbre* nom, SArbre* a, bool drapeau) {
  // 1.
  if (EstEpitheteExclue(nom, a, drapeau) || !EvalueComplementTrait996(nom, a)) return false;
  // 2. The noun «est».
  if (EstMotN(nom, 925))
    return nom->EstSansDependantPropre(false) && nom->TrouveMotPrecedent(EstDeterminant1066MasculinSingulier) &&
           a->AInfoFlexion(1641) && a->DonneCategorie() != 323 && a->EstSansMarquesAppariees() &&
           a->FinitAvecSonMot(false);
  // 3.
  const std::uint8_t genreA = a->DonneGenreLex(), genreN = nom->DonneGenreLex();
  if (a->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstResterFiltre(m); }, nullptr)) {
    if (genreA == 2) return false;
    // A plural noun is weighed by the adjective's category; any other number gets 44 whatever that
    // category is.
    if (nom->DonneNombreLex() == 2) {
      if (EstCategorieMot(a, 208))
        MultipliePoids(89);
      else
        DivisePoidsParDeux();
    } else {
      MultipliePoids(44);
    }
  } else if (nom->EstBienSingulier()) {
    if (!VerifieEpitheteDeBien(nom, a)) return false;
  } else if (EstMotN(nom, 1169) && !(a->mot && nom->mot->ATraitEtendu(a->mot, 255))) {
    // The condition may read the noun's word because EstMotN has already found it non-null. Gender
    // 2 is refused, while 3 also contains the bit 2 and is only weighed.
    if (genreA == 2) return false;
    if (genreA & 2) MultipliePoids(108);
  } else if (nom->mot && nom->mot->AAutreLectureDeCategorie(150) && a->EstParticipePasseMarque() && a->mot &&
             a->mot->EstOrigineEntre1Et5(true) && nom->EstImmediatementAvant(nom, false)) {
    return false;
  }
  // 4.
  if (a->ATrait(2059)) {
    SArbre* d = nom->DonneDependantDroite(92);
    if (d && d->EstNomAvecDeterminantLie769() && d->DonneFin() == a->DonneDebut()) return false;
  }
  // 5.
  SArbre* e = nom->DonneDependantDroite(150);
  // A true result may already have scaled the weight, and the checks below add to it.
  if (e && !PenaliseSecondeEpithete(nom, a, e)) return false;
  // 6.
  if (EstMotN(a, 146)) {
    // The chain handles only the first case that matches, so moving a branch changes which rule
    // applies to an adjective that fits several.
    BloqueTrait(17);
  } else if (EstMotN(a, 217)) {
    if (a->TrouveMotSuivant(EstCategNomPropre68EtInfoFlexion1783SaufTraitsMasqueA)) {
      if (a->DoitPrendreMajuscule(false) || nom->ATrait(1183)) return false;
      MultipliePoids(96);
    }
  } else if (a->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstMotVite(m); }, nullptr)) {
    // A bare noun opening the sentence is rather the imperative of its verb
    // homophone, «vite» its adverb («Fait vite, on est en retard.»: «Fais»).
    if (a->EstSansDependantPropre(false) && !a->EstCoordination() && a->DonneNombreLex() == 1 &&
        (nom->DonneNombreLex() == 2 || (nom->mot && nom->mot->EstEnDebutDePhrase(false))))
      DivisePoidsParDeux();
  } else if (EstMotN(a, 92)) {
    if (nom->ATrait(3924)) return false;
  } else if (EstMotN(a, 255)) {
    if (EstMotN(nom, 807) && nom->EstImmediatementAvant(a, false) && genreA == 1) MultipliePoids(76);
  } else if (a->EstNecessaireOuPossibleAvecSiLie()) {
    // The earlier epithet may be null here, when the noun has none.
    if (!PenaliseNecessaireOuPossible(a, nom, e)) return false;
  } else if (a->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstVivreAuPresentSingulier(m); }, nullptr)) {
    if (a->mot && a->MotCommenceParMajuscule() && genreN == 1 && !nom->ATrait2028Ou2029Actif() &&
        a->DebuteAvecSonMot(false)) {
      if (a->ATraitSyntaxique(30)) return false;
      DivisePoidsParDeux();
    }
  } else if (EstCategorieMot(a, 51) &&
             a->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstCategAdverbe35EtTrait1016(m); }, nullptr)) {
    if (nom->TesteNoyauDroit(ArbreEstNumerique)) MultipliePoids(44);
  } else if (a->ATrait(3703) && !nom->EstImmediatementAvant(a, false)) {
    if (ArbreAInfoFlexion1717Ou1703Trait3711(nom)) return false;
  } else {
    SArbre* r = nom->DonneNoyauDroit();
    // In effect word 97, masculine, after a feminine noun: 1 and 2 share no bit. A new epithet
    // touching it is refused, and the null case of r is covered by the first test.
    if (EstMotN(r, 97) && EstCategorieMot(r, 51) && r->DonneGenreLex() == 1 && !Partagent(r->DonneGenreLex(), genreN) &&
        r->DonneFin() == a->DonneDebut())
      return false;
  }
  // 7. An adjective that agrees with the noun before «de» rather than with N.
  const std::uint8_t nombreA = DonneNombreMotVariable(a);
  // A noun with 3 for gender or number cannot disagree on that point, whatever the adjective has.
  const bool desaccord = (genreN != 3 && !Partagent(genreA, genreN)) ||
                         (nom->DonneNombreLex() != 3 && !Partagent(nombreA, nom->DonneNombreLex()));
  if (desaccord) {
    if (Mot* de = nom->TrouveMotPrecedent(EstCategPrepositionDeSaufOrigine1A5)) {
      const Mot* avant = de->TrouveMotAGaucheSelonFonction(
          [genreA, nombreA](Mot* m) {
            // Equality is required here, not a shared bit. In «un groupe d'étudiants motivé» the
            // adjective (1, 1) disagrees with «étudiants» in number (1 against 2), and «groupe»
            // (1, 1) to the left of «de» matches, so the pair is weighed by 121 but not refused.
            return EstCategNom45SaufFormeCompatibleVoisine(m) && m->DonneGenre() == genreA &&
                   m->DonneNombre() == nombreA;
          },
          false, false);
      if (avant) MultipliePoids(121);
    }
  }
  // 8.
  if (!EvalueEpithete(nom, a) || !VerifieEpitheteEtCoordination(a, nom)) return false;
  // Runs last, so its factor reaches only epithets that passed everything else.
  return PenaliseAdjectifPrepositionnel(a, 150);
}

bool ContexteAnalyse::VerifieEpitheteEtCoordination(SArbre* a, SArbre* nom) {
  // 1. The noun's complement could take the adjective instead.
  bool cFige = false, c20 = false;
  // The first flag, cFige, decides in step 5 whether the complement is treated as bound to the
  // noun or as free.
  SArbre* cpl = nom->DonneDependantDroiteEtIndicateurs(92, &cFige, &c20);
  if (cpl && cpl->AGenre() && cpl->DonneCategorie() != 403 && cpl->DonneCategorie() != 249) {
    const typCateg k = cpl->DonneCategorie();
    if (!EvalueAccordQualificatifEntreDeuxNoyaux(a, nom, cpl, k == 389 || k == 390 || k == 406, nullptr, true, false))
      return false;
  }
  // 2. So could its rightmost head.
  SArbre* h = nom->DonneNoyauDroit(true);
  // Skips a head equal to the noun or to the complement just compared, so the same comparison is
  // not made twice.
  if (h && h->AGenre() && h != nom && h != cpl && !nom->EstCoordination()) {
    const typCateg k = h->DonneCategorie();
    if (!EvalueAccordQualificatifEntreDeuxNoyaux(a, nom, h, k == 389 || k == 390 || k == 406, nullptr, true, false))
      return false;
  }
  // 3. An unmarked epithet does not reach over a relative clause or a
  // clause complement of the noun.
  SArbre* e = nom->DonneDependantDroite(150);
  bool kFige = false, k20 = false;
  SArbre* k = nom->DonneDependantDroiteEtIndicateurs(94, &kFige, &k20);
  // Paired marks around the adjective lift both refusals below; the later steps still apply.
  if (a->EstSansMarquesAppariees()) {
    if (nom->DonneNoyauDroit()->EstEtreSansAttributCooc() &&
        !(nom->FinitAvecSonMotOuFige() && Partagent(a->DonneNombreLex(), nom->DonneNombreLex()) &&
          Partagent(a->DonneGenreLex(), nom->DonneGenreLex())))
      return false;
    if (nom->DonneDependantDroite(271) || nom->DonneDependantDroite(136)) return false;
  }
  // 4. Coordinations at the complement or further right.
  const bool coordinationC = cpl && ContientCoordination(this, cpl);
  // Looked for only when the complement holds no coordination, so at most one of the two flags is
  // true and one factor is chosen.
  const bool coordinationPlusLoin =
      !coordinationC && ((k && ContientCoordination(this, k)) || (e && ContientCoordination(this, e)));
  if (coordinationC || coordinationPlusLoin) {
    // 8.
    if (e && EstMotN(e, 1837)) return false;
    // The farther coordination gives 64. One at the complement gives 115 if the adjective ends
    // with its own word and 121 if it has something after it. The return then skips steps 5 to 7.
    MultipliePoids(coordinationPlusLoin ? 64 : a->FinitAvecSonMot(false) ? 115 : 121);
    return true;
  }
  // 5.
  const bool kSimple = !k || (kFige && DependantsIntroducteurs(k));
  if (kSimple && cpl) {
    // A free complement plus an earlier epithet leaves several possible hosts, so one check
    // settles all of them. With a bound complement the earlier epithet is examined further down.
    if (!cFige && e) return PenaliseEpitheteEntreComplementEtEpithete(a, cpl, e, nom);
    if (EpitheteRevientAuComplement(a, nom, cpl, cFige, c20)) return false;
    if (!VerifieEpitheteApresComplement(a, nom, cpl, cFige, c20)) return false;
  }
  // From here on k is not null, which step 6 relies on.
  if (!k) return !e || VerifieEpitheteApresEpithete(a, nom, e);
  if (!kSimple && (e || cpl)) {
    if (a->EstEnonceIndependant(this))
      DivisePoidsParDeux();
    else
      MultipliePoids(51);
    // Accepted with its factor alone: the comparison with the earlier epithet is not made in this
    // case.
    return true;
  }
  // 6. A clause complement K of the noun.
  const bool independant = a->EstEnonceIndependant(this);
  const typCateg ck = k->DonneCategorie();
  if (ck == 405) {
    MultipliePoids(96);
    // After a clause of category 405 only an independent utterance goes on, and it keeps the
    // factor 96.
    if (!independant) return false;
  } else if ((ck == 419 || ck == 423 || ck == 435) && !independant) {
    // Spared only when both hold: a masculine singular determiner of trait 1064 is found before
    // the noun, and the clause ends with its own word.
    if (!nom->TrouveMotPrecedent(EstTrait1064EtNombreEgal1EtGenreEgal1) || !k->FinitAvecSonMot(false))
      MultipliePoids(96);
  }
  // 7.
  return !e || VerifieEpitheteApresEpithete(a, nom, e);
}
