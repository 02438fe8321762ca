#include "analyse/questions_mot_tete.h"
#include "analyse/regles_tests.h"

#include "analex/analex.h"
#include "analyse/controles.h"
#include "analyse/controles_complements_detaches.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_predicats.h"
#include "analyse/regles_provisoires.h"
#include "analyse/sarbre_navigation.h"
#include "constantes/codes_composes.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_noms_propres_casse.h"
#include "reglages/services_reglages.h"

namespace {

bool ACategorieMot(SArbre* n, typCateg c) { return n && n->mot && n->mot->EstCategorie(c); }
bool EstMot(SArbre* n, NoMotFixe f) { return n && n->mot && n->mot->EstMotFixe(f); }
bool AInfoFlexion(SArbre* n, std::uint16_t code) { return n && n->mot && n->mot->DonneInfoFlexion(code); }
bool Pluriel(SArbre* n) { return n->DonneNombreLex() & 2; }
bool Singulier(SArbre* n) { return n->DonneNombreLex() & 1; }

// A word that lets a bare «de» determine the next noun: a negative adverb
// («pas de sport»), «sans» or «ni».
bool AutoriseDeNu(Mot* m) {
  return m->EstCategorie(21) || m->EstMotFixe(MotFixeSansPrep) || m->DonneCategorie() == 168;
}

// The bare determiner «de» (or «d’») right before a noun of known number, with
// no word before it that allows it: an affirmative «de sport» is no partitive,
// so the reading where «de» introduces a noun complement should win. A word of
// either number (an unknown one among them) is left alone.
bool EstDeNuSansNegation(SArbre* tete, SArbre* dependant) {
  Mot* d = dependant->mot;
  if (!EstDeterminantDe(d)) return false;
  if (!tete->mot || tete->mot->DonneDebut() != d->DonneFin() || tete->DonneNombreLex() == 3) return false;
  return !dependant->TrouveMotPrecedent(AutoriseDeNu);
}

// Heuristic of ours: that bare «d’» and its noun also read as one adverb, the
// apostrophe typed inside it («Il y a d’avantage de monde» is «davantage»).
bool EstAdverbeCoupeParLApostrophe(SArbre* tete, SArbre* dependant) {
  const int fin = tete->mot->DonneFin();
  return dependant->mot->TrouveMotEnglobant([fin](Mot* m) { return m->EstCategorie(35) && m->DonneFin() == fin; },
                                             false, false) != nullptr;
}

// A determined word whose word also reads as an adverb a preposition
// introduces («demain», «hier») or as a singular determiner («la», «ce»),
// after a determiner it disagrees with in gender or number, or after a
// plural determiner for the singular one: «Il sera la demain», «Je commence
// des demain», «la ce soir», «des la rentrée» hold «là» or «dès». «le la» of
// music agrees.
bool EstMotDiscordantDAutreLecture(SArbre* tete, SArbre* dependant) {
  if (!tete->mot || !dependant->mot) return false;
  const bool discorde = !(dependant->DonneGenreLex() & tete->mot->DonneGenre()) ||
                        !(dependant->DonneNombreLex() & tete->mot->DonneNombre());
  const bool pluriel = Pluriel(dependant) && !Singulier(dependant);
  if (discorde && tete->AAutreLectureMemeEtendue(
                      [](Mot* m, void*) { return m->EstCategorie(35) && m->ATrait(1055); }, nullptr))
    return true;
  // A time noun after a determiner that also reads «dès» («Je commence des lundi»).
  if (discorde && tete->AInfoFlexion(1862) &&
      dependant->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstMotFixe(MotFixeDesPrep); }, nullptr))
    return true;
  // A noun that is also the typed infinitive, after a determiner it disagrees
  // with that also reads as its object clitic inside the sentence: «Il faut la
  // manger», «Je veux le lire», «Il faut les lire» («La devoir est finie» is a
  // group).
  if (discorde && tete->mot->EstCategorie(45) && !CommenceLaPhrase(dependant) &&
      tete->AAutreLectureMemeEtendue(EstInfinitifTape, nullptr) &&
      dependant->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstCategorie(148); }, nullptr))
    return true;
  return (discorde || pluriel) &&
         tete->AAutreLectureMemeEtendue(
             [](Mot* m, void*) { return m->EstCategorie(53) && m->DonneNombre() == 1; }, nullptr);
}

// heuristic: a singular determiner over a noun alike in both numbers
// coordinated with a bare last member that also reads as an adjective
// («Mon fils et malade») is more likely a miswritten «est» before an
// attribute than one shared group; a singular-only first noun already
// loses there, and «mon collègue et ami» must stay a group.
bool EstCoordinationAvecAdjectifNu(SArbre* tete, SArbre* dependant) {
  if (!tete->EstCoordination() || dependant->DonneNombreLex() != 1) return false;
  auto* coord = static_cast<Coordonnant*>(tete);
  SArbre* premier = coord->DonnePremierMembreSimple();
  SArbre* dernier = coord->DonneDernierMembreSimple();
  return premier && dernier && premier != dernier && premier->DonneNombreLex() == 3 && dernier->mot &&
         dernier->EstSansDependantPropre(false) &&
         dernier->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstCategorie(51); }, nullptr);
}

// The determined tail shared by the determiner tests.
bool Determine(ContexteAnalyse* c, SArbre* tete) {
  c->RetireTrait79SiPresent(tete);
  return true;
}

}  // namespace

// ---- The general determiner of a noun ---------------------------------------------------------

bool RegleDeterminantDuNom(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // 1. An autonym or a sentence segment.
  if (tete->EstAutonymeOuNonVariable(true)) {
    if (tete->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstNomProbableSaufOrigine1A5(m); }, nullptr))
      return false;
  }
  // 2.
  if (c->RefuseDeterminant(tete, dependant)) return false;
  if (EstDeNuSansNegation(tete, dependant))
    c->MultipliePoids(EstAdverbeCoupeParLApostrophe(tete, dependant) ? 76 : 108);
  const std::uint8_t genreTete = tete->DonneGenreLex();
  const std::uint8_t genreDet = dependant->DonneGenreLex();
  if (EstMotDiscordantDAutreLecture(tete, dependant)) c->DivisePoidsParDeux();
  if (EstCoordinationAvecAdjectifNu(tete, dependant)) c->MultipliePoids(83);
  // 3.
  if (!(genreDet & genreTete) || Pluriel(dependant)) {
    SArbre* r92 = tete->DonneDependantDroite(92);
    if (r92 && r92->DonneCategorie() == 404 &&
        (tete->AAutreLectureMemeEtendue(
             [](Mot* m, void*) { return m->DonneCategorie() == 1 && m->DonneInfoFlexion(1665); }, nullptr) ||
         tete->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->DonneCategorie() == 51 && m->ATrait(2083); },
                                        nullptr)))
      c->MultipliePoids(96);
  }
  // 4.
  if (ACategorieMot(dependant, 76) && (tete->ATrait(2113) || tete->ATrait(2114)))
    c->MultipliePoids(tete->ATrait(2113) ? 76 : 115);
  else if (tete->EstEnsembleDeNombre(dependant))
    c->DivisePoidsParDeux();
  // 5.
  if (EstMot(tete, 1089) && !(dependant->DonneNombreLex() & 1) && Singulier(tete)) c->MultipliePoids(89);
  // 6.
  if (dependant->ATrait(1081) && !tete->EstAutonymeOuTrait1069Simple() &&
      tete->AAutreLectureMemeEtendue(
          [](Mot* m, void*) {
            if (m->DonneCategorie() != 724 && !m->ATrait(1069)) return false;
            return !(m->DonneInfoFlexion(1641) && m->DonneInfoFlexion(1668) &&
                     (m->EstMajusculeFautive(false, false) || m->DonneGenre() == 2));
          },
          nullptr) &&
      Singulier(tete))
    c->DivisePoidsParDeux();
  // 7.
  if (SArbre* r94 = tete->DonneDependantDroite(94);
      r94 && r94->DonneCategorie() == 419 && tete->EstCoocAttributPourTrait1189(r94, dependant))
    c->MultipliePoids(89);
  // 8.
  if (dependant->ATrait(1066) && EstMot(tete, 1169)) {
    bool fige = false;
    SArbre* e = tete->DonnePremierDependantGauche(&fige);
    static constexpr std::uint16_t k151[] = {151};
    if (e && tete->DonneDependantGauche(151) == e && !fige && !tete->EstLienFigeOuMarqueVers(e) &&
        tete->DependantsGaucheTousParmi(false, nullptr, nullptr, true, 1, k151) &&
        e->AAutreLectureMemeEtendue(
            [](Mot* m, void*) {
              return (m->DonneCategorie() == 151 || m->DonneCategorie() == 206) && (m->DonneModes() & 8);
            },
            nullptr))
      return false;
  } else if (!dependant->ATrait(1066) && EstMot(tete, 735) && EstRegionQuebecCanada(c->contextePerso)) {
    static constexpr std::uint16_t k94[] = {94};
    static constexpr std::uint16_t k249[] = {249};
    SArbre* r94 = nullptr;
    if (tete->DependantsTousParmi(true, &r94, nullptr, false, 1, k94) && r94 && EstMot(r94, 1553) &&
        r94->DependantsTousParmi(false, nullptr, nullptr, false, 1, k249))
      return false;
  }
  // 9-10. A coordinated head, seen at each of its members.
  if (tete->EstCoordination()) {
    static const kdt::ChaineN oui("oui"), non("non");
    auto* co = static_cast<Coordonnant*>(tete);
    SArbre* premier = co->DonnePremierMembreSimple();
    SArbre* dernier = co->DonneDernierMembreSimple();
    if (co->EstCoordinationGenre4() && dernier && dernier->mot && dernier->mot->EstChaine(non) &&
        !(premier && premier->mot && premier->mot->EstChaine(oui)))
      return false;
    SArbre* second = co->DonneMembre(2);
    if (premier && second && !second->DonneDependant(122)) {
      const std::uint8_t nombre2 = DonneNombreMotVariable(second);
      SArbre* noyau = premier->DonneNoyauDroit(true);
      SArbre* det1 = noyau ? noyau->DonneDependantGauche(122) : nullptr;
      if (!(dependant->DonneNombreLex() & nombre2) && ACategorieMot(noyau, 45) && det1 &&
          (det1->DonneNombreLex() & nombre2))
        c->MultipliePoids(102);
    }
  }
  // 11.
  if (tete->DonneCategorie() == 524) return dependant->ATrait(1066) && genreDet == 2 && !dependant->EstCoordination();
  // 12.
  if (EstMot(tete, 861)) {
    SArbre* r92 = tete->DonneDependantDroite(92);
    if (r92 && tete->EstNomAvecDeterminantFemininEtComplement(dependant)) {
      if (tete->EstLienFigeVers(r92)) {
        c->ChoisitCategorieDeterminee(tete, dependant);
        return true;
      }
      if (r92->AInfoFlexionNominaleCourante()) return false;
      if (!r92->EstAutonymeOuTrait1069()) c->MultipliePoids(96);
    }
  } else if (EstMot(tete, 985) && Singulier(tete) && Pluriel(dependant) && ArbreAVoisinCompatible(dependant) &&
             tete->TestePremierDependantDroite([](SArbre* n) {
               SArbre* g = n->DonneNoyauGaucheStrict();
               return g && g->mot && g->mot->DonneCategorie() == 5;
             })) {
    return false;
  }
  // 13-14.
  SArbre* r150 = tete->DonneDependantDroite(150);
  if (EstMot(tete, 1169) && dependant->ATrait(1064) && Pluriel(dependant) && !ArbreEstDebutOuApresVirgule(dependant) &&
      r150 && !r150->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstNomProbable(m); }, nullptr)) {
    c->MultipliePoids(83);
  } else {
    if (tete->EstGrandeurComparee(r150)) return false;
    if (EstMot(tete, 962)) {
      if (tete->AEpitheteTrait975Determinee(dependant)) c->MultipliePoids(44);
    } else if (EstMot(tete, 1313)) {
      SArbre* r94 = tete->DonneDependantDroite(94);
      if (r94 && (r94->DonneCategorie() == 423 || r94->DonneCategorie() == 692) &&
          !(dependant->ATrait(1066) && Singulier(dependant) && genreDet == 1))
        return false;
    } else if (tete->AAutreLectureMemeEtendue(
                   [](Mot* m, void*) {
                     return m->EstMotFixe(1646) && m->DonneModes() == 16 && m->EstOrigineEntre1Et5(false);
                   },
                   nullptr)) {
      const bool masculin = dependant->EstDeterminantTrait1066MasculinSingulier();
      if (genreTete == 1 && !masculin) return false;
      if (genreTete == 2 && masculin) return false;
    } else if (tete->AAutreLectureMemeEtendue(
                   [](Mot* m, void*) {
                     return m->EstMotFixe(1646) && (m->DonneModes() & 1) && (m->DonneTemps() & 1) &&
                            m->DonneNombre() == 1;
                   },
                   nullptr)) {
      if (dependant->EstDeterminantTrait1066MasculinSingulier()) return false;
    }
  }
  // 15.
  SArbre* e = tete->DonneDependantGauche(151);
  if (e && !(e->DonneGenreLex() & genreTete) && !EstMot(e, 42) && !EstMot(e, 36) && !EstMot(e, 32) && !EstMot(e, 66) &&
      !EstMot(e, 89) && !e->ATrait(1001) && !(tete->mot && tete->mot->ATrait2028Ou2029Actif()) &&
      !tete->EstNomDePersonneGenre(dependant)) {
    if (!(genreDet & genreTete) && e->mot &&
        e->AAutreLectureMemeEtendue(
            [](Mot* m, void* d) {
              return EstNomProbable(m) && (m->DonneGenre() & *static_cast<const std::uint8_t*>(d));
            },
            const_cast<std::uint8_t*>(&genreDet)))
      return false;
  } else if (dependant->ATrait(1064)) {
    if (Pluriel(dependant) && (AInfoFlexion(tete, 1664) || AInfoFlexion(tete, 1711)) &&
        tete->EstSansDependantPropre(true))
      c->MultipliePoids(Pluriel(tete) ? 96 : 76);
    if (tete->DonneDependantGauche(215) && !AInfoFlexion(tete, 1717) && !AInfoFlexion(tete, 1703) &&
        !tete->ATrait(1336) && (!Singulier(dependant) || !AInfoFlexion(tete, 1711)))
      return false;
  } else if (!dependant->ATrait(1066)) {
    const bool quelque = EstMot(dependant, 500);
    if ((quelque && Singulier(dependant) && !EstMot(tete, 1313) && !tete->TrouveMotSuivant(EstQueDeQueCeSoit)) ||
        ((ACategorieMot(dependant, 80) || ACategorieMot(dependant, 81) || ACategorieMot(dependant, 82)) &&
         !tete->FinitAvecSonMot(true)))
      c->DivisePoidsParDeux();
    else if (quelque) {
      SArbre* q = tete->DonneDependantGauche(199);
      if (q && dependant->DonneFin() == q->DonneDebut()) c->MultipliePoids(108);
    }
  } else {
    SArbre* r20 = e ? e->DonneDependantGauche(20) : nullptr;
    if ((e && (e->ATrait(993) || EstMot(e, 32) || (r20 && ArbreEstMotPlusAdvComparOuMoinsAdvCompar(r20)))) ||
        EstMot(tete, 769))
      c->EnleveTrait(17);
  }
  // 16.
  if (tete->EstComplementSingulierDeLaPlupart(dependant) && !EstHabiletePasMaxEtOptionSansBit2(c->contextePerso))
    c->MultipliePoids(tete->ATrait(1421) ? 108 : 96);
  // 17.
  if (r150) {
    if (EstMot(r150, 146) && !dependant->ATrait(1066) && !dependant->ATrait(1072) && !dependant->ATrait(1068) &&
        Singulier(r150))
      c->MultipliePoids(108);
    if (DonneFinNoyauDroit(tete) == DonneFinNoyauDroit(r150)) {
      const std::uint8_t nombre = tete->DonneNombreLex() == 3 ? dependant->DonneNombreLex() : tete->DonneNombreLex();
      const std::uint8_t genre = genreTete == 3 ? genreDet : genreTete;
      std::uint8_t sortie = 0;
      if (!(tete->mot && tete->mot->ATrait2028Ou2029Actif()) && nombre != 3 && genre != 3 &&
          !r150->EstGenreNombreCompatible(genre, nombre, &sortie) && sortie != 0 && !r150->DonneDependantDroite(17) &&
          !r150->DonneDependantDroite(208))
        c->MultipliePoids(83);
    }
  }
  // 18.
  if (e && EstMot(e, 46) && !(dependant->ATrait(1064) && dependant->DonneNombreLex() == 1)) {
    if (Pluriel(dependant))
      c->DivisePoidsParDeux();
    else
      c->MultipliePoids(96);
  }
  // 19.
  if (!c->VerifieGenreEpicene(tete, dependant)) return false;
  c->PenaliseDeterminantNumeral(tete, dependant);
  c->ChoisitCategorieDeterminee(tete, dependant);
  Determine(c, tete);
  // 20.
  if (!c->EvalueGenreAvecTrait88(tete, dependant) || !c->EvaluePossessifEtPronom(tete, dependant)) return false;
  if (dependant->DonneCategorie() != 255) return true;
  SArbre* tel = tete->DonneDependantGauche(151);
  if (tel && EstMot(tel, 241) && tete->mot && tete->DonneNombreMot() == 2)
    return !tete->TrouveMotSuivant([](Mot* m) {
      return m->DonneCategorie() == 151 && m->DonneModes() == 2 && m->DonnePersonnes() == 4 && m->DonneNombre() == 2;
    });
  return true;
}

bool RegleDeterminantFraction(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return dependant->EstSansDependantPropre(true) && RegleDeterminantDuNom(c, tete, dependant);
}

// ---- De before an adjective and its noun ------------------------------------------------------

bool RegleDeDevantAdjectifEtNom(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (tete->EstNouveauDevantNom(dependant) || tete->ATrait(1247)) return false;
  bool figeA = false;
  SArbre* a = nullptr;
  if (!tete->EstCoordination()) {
    for (int i = 0; i < tete->nbLiens; ++i) {
      const LienArbre& l = tete->liens[i];
      if (!(l.indicateurs & kLienAGauche) || (l.indicateurs & kLienInterne) || l.relation != 151) continue;
      a = l.dependant;
      figeA = l.indicateurs & kLienFige;
      break;
    }
  }
  if (!a) {
    SArbre* d144 = tete->DonneDependantGauche(144);
    return d144 && EstMot(d144, 75);
  }
  if (ACategorieMot(a, 51) && (EstMot(a, 46) || EstMot(a, 70))) return false;
  if (EstMot(a, 241) && (EstMot(tete, 1288) || ArbreEstMotFaconOuManiere(tete)) &&
      a->DonneFin() == tete->DonneDebut() && dependant->DonneFin() == a->DonneDebut() && Singulier(a) &&
      Singulier(tete))
    c->DivisePoidsParDeux();
  if (tete->EstAvecAdjectifAutre()) {
    if ((a->DonneNombreLex() & 1) && (tete->DonneNombreLex() & 1)) c->DivisePoidsParDeux();
    if (dependant->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstLocution(); }, nullptr))
      c->DivisePoidsParDeux();
    else if (dependant->TrouveMotPrecedent(EstMotConjonctionOuSoit))
      c->DivisePoidsParDeux();
  }
  if (SArbre* r94 = tete->DonneDependantDroite(94);
      r94 && (r94->DonneCategorie() == 423 || r94->DonneCategorie() == 692))
    c->MultipliePoids(96);
  if (tete->EstEtreNomAvecQualificatifDiscordant()) c->MultipliePoids(96);
  if (tete->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstMotFixe(1520); }, nullptr) && !figeA)
    return false;
  return Determine(c, tete);
}

// ---- Indefinite, possessive and proper-noun determiners ------------------------------------------

bool RegleDeterminantIndefiniDuNom(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (EstMot(tete, 925) || tete->DonneDependantGauche(317) || tete->ATrait(1247)) return false;
  if (ACategorieMot(dependant, 56)) return false;
  if (ACategorieMot(dependant, 54) && !tete->DonneDependantGauche(151)) {
    if (!EstMot(tete, 769)) return false;
    SArbre* g150 = tete->DonneDependantGauche(150);
    if (g150 && g150->mot && g150->mot->AAutreLectureDeCategorie(45)) return false;
  }
  return Determine(c, tete);
}

bool RegleDeterminantIndefiniNomComplete(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!tete->EstNomAvecComplement150() || !c->EvalueGenreAvecTrait88(tete, dependant)) return false;
  return Determine(c, tete);
}

bool RegleDeterminantIndefiniNom(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (tete->RefuseDeterminantIndefini(dependant) || !c->VerifieDeterminantIndefini(tete, dependant)) return false;
  return Determine(c, tete);
}

bool RegleDeterminantPossessifDuNom(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (c->RefuseDeterminantPossessif(tete, dependant)) return false;
  if (!tete->EstNouvelleDeterminee(dependant)) {
    if (!tete->EstAutonymeOuTrait1069Simple()) return false;
    c->MultipliePoids(89);
  }
  return Determine(c, tete);
}

bool RegleDeterminantNomPropre(ContexteAnalyse* c, SArbre* tete, SArbre*) {
  if (tete->ATrait(1247)) return false;
  if (tete->mot && !tete->mot->CommenceParMinuscule() &&
      (AInfoFlexion(tete, 1726) || AInfoFlexion(tete, 1783) || tete->ATrait(1213))) {
    c->MultipliePoids(102);
    c->categorieResultat = 378;
  } else if (tete->EstAutonymeOuTrait1069Simple()) {
    c->categorieResultat = 510;
  } else {
    return false;
  }
  return Determine(c, tete);
}

bool RegleDeterminant254DuNom(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // 1.
  if (c->RefuseDeterminantDeNomSpecial(tete, dependant)) return false;
  if (SArbre* r92 = tete->DonneDependantDroite(92);
      r92 && r92->EstCoordination() && !r92->EstSansMarquesAppariees() && r92->DonneDependantGauche(249))
    return false;
  // 2.
  if (dependant->DonneCategorie() == 254) {
    if (tete->EstCoordination()) return false;
    if (tete->EstElisionDevantVoyelle(dependant)) {
      if (ArbreEstLectureDouteuse(tete)) return false;
      c->DivisePoidsParQuatre();
    }
  } else if (!(dependant->ATrait(1081) && !tete->ATrait(4169) && tete->ATrait(1189) && Singulier(tete))) {
    return false;
  }
  // 3.
  if (tete->ATrait(1189)) {
    c->categorieResultat = 378;
  } else if (!AInfoFlexion(tete, 1721) || tete->EstAutonymeOuTrait1069Simple() || tete->ATrait(4169)) {
    if (tete->EstAutonymeOuTrait1069Simple()) {
      const std::uint8_t b = tete->DonneValeurTraitOctet(1069);
      if (b != 128) c->MultipliePoids(FacteurDePourcentage(b * 100u / 128u));
    } else if (tete->EstDrapeau8()) {
      c->DivisePoidsParDeux();
    } else if (!tete->ATrait(4169)) {
      // A noun the lexicon does not class (the refusal of step 1 kept
      // it): a mass reading, well below a listed mass noun.
      c->MultipliePoids(76);
    }
    c->categorieResultat = 510;
  } else {
    PropageTrait(c, 115, tete);
    c->categorieResultat = 378;
  }
  // 4-5.
  if (!c->EvalueGenreAvecTrait88(tete, dependant)) return false;
  return Determine(c, tete);
}

bool RegleDeterminant254DuNombre(ContexteAnalyse* c, SArbre* tete, SArbre*) {
  static constexpr std::uint16_t kCodes[] = {16, 160, 159, 158};
  if (tete->EstSuiviDUnMotAdmis(false) || tete->DonneDependantGauche(255) || tete->DonneDependantGauche(283) ||
      !tete->DependantsDroiteTousParmi(false, nullptr, nullptr, false, 4, kCodes))
    return false;
  return Determine(c, tete);
}

bool RegleDeterminant254DuPossessif(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!tete->EstSansDependantPropre(true) || dependant->DonneGenreLex() != 1 || tete->DonneGenreLex() == 2)
    return false;
  return Determine(c, tete);
}

bool RegleDeterminantNomPropre595(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // 1.
  if (!AInfoFlexion(tete, 1524) && dependant->EstGenreCompatibleAvecTraits(tete)) return true;
  // 2.
  if (tete->RefuseDeterminantDeNomPropre(dependant)) return false;
  // 3.
  if (tete->mot && tete->mot->DonneTraitsLexicaux().Bit(34)) {
    SArbre* r150 = tete->DonneDependantDroite(150);
    if (r150 && r150->ATrait(996)) {
      if (!dependant->ATrait(1066)) return false;
    } else if (!tete->DonneDependantDroite(212) && !tete->EstDernierMembreEtParente()) {
      return false;
    }
  } else if (!tete->EstNomPropreDeterminable(dependant)) {
    c->MultipliePoids((dependant->ATrait(1072) || dependant->ATrait(1068)) && Singulier(dependant) ? 108 : 89);
  }
  // 4.
  if (!c->VerifieGenreEpicene(tete, dependant)) return false;
  if (c->EvalueAccordAdjectifNom(tete, dependant)) return false;
  return Determine(c, tete);
}

bool RegleDeterminantDuNombre(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // 1.
  if (tete->EstSuiviDUnMotAdmis(false) || EstMot(tete, 1388) || tete->DonneDependantGauche(264) ||
      tete->DonneDependantGauche(255) || tete->DonneDependantGauche(283) || tete->DonneDependantDroite(271) ||
      dependant->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstMotFixe(598); }, nullptr))
    return false;
  // 2.
  if (EstMot(tete, 1385)) {
    if (EstMot(dependant, 511)) {
      if (Singulier(dependant) && (dependant->DonneGenreLex() == 2 || tete->DonneGenreLex() == 2)) return false;
      c->MultipliePoids(44);
    } else if (EstMot(dependant, 500)) {
      if (tete->MotADrapeauMorpho4(false) || Pluriel(tete) || dependant->DonneDependantDroite(174)) return false;
      c->MultipliePoids(44);
    }
  }
  // 3.
  const bool p = dependant->TrouveMotPrecedent([](Mot* m) { return m->DonneCategorie() == 133; });
  // 4.
  Mot* suivant = tete->TrouveMotSuivant([](Mot*) { return true; });
  if (suivant && suivant->DonneCategorie() == 45 && !SontFormesCompatibles(tete->mot, suivant) &&
      !suivant->DonneInfoFlexion(1711) && !suivant->DonneInfoFlexion(1664) && !suivant->EstMotFixe(1159) &&
      !suivant->ATrait(1127) && !suivant->ATrait(1247)) {
    if (!p || CommenceLaPhrase(dependant)) return false;
    return Determine(c, tete);
  }
  // 5.
  if (suivant && suivant->DonneCategorie() == 45 && suivant->DonneNombre() == 2 && (!p || EstNomPlurielIsole(suivant)))
    c->DivisePoidsParDeux();
  // 6.
  if (EstMot(dependant, 559) || (ACategorieMot(dependant, 55) && dependant->ATrait(1033))) c->MultipliePoids(76);
  // 7.
  Determine(c, tete);
  return !(suivant && suivant->DonneCategorie() == 45 && suivant->DonneInfoFlexion(1711) &&
           ArbreEstNombreEntre1Et31(tete));
}

bool RegleDeterminantDeMeme(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!tete->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstMotFixe(146); }, nullptr) ||
      !dependant->ATrait(1066) || !tete->EstSansDependantPropre(true) || !dependant->EstSansDependantPropre(true))
    return false;
  return Determine(c, tete);
}

bool RegleDeterminantDuPossessif(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (SArbre* g215 = tete->DonneDependantGauche(215);
      g215 && g215->DonneDependant(194) && g215->DonneDependant(194)->EstCategorieDeLIntroducteur(6))
    return false;
  const std::uint32_t a442Tete = tete->mot ? tete->mot->DonneAttribut442() : 0;
  const std::uint32_t a442Det = dependant->mot ? dependant->mot->DonneAttribut442() : 0;
  if (dependant->ATrait(1066) || (dependant->ATrait(1072) && ACategorieMot(tete, 123) && a442Tete == a442Det &&
                                  (a442Det == 1 || a442Det == 2 || a442Det == 4))) {
    c->categorieResultat = 510;
  } else {
    if (!dependant->ATrait(1064) || !Pluriel(dependant)) return false;
    if (a442Tete != 2 && a442Tete != 4) c->MultipliePoids(89);
    c->categorieResultat = 369;
  }
  return Determine(c, tete);
}

bool RegleJoursCoordonnes(ContexteAnalyse*, SArbre* tete, SArbre*) {
  if (!AInfoFlexion(tete, 1711)) return false;
  static constexpr std::uint16_t k45[] = {45};
  SArbre* premier = nullptr;
  return tete->DependantsTousParmi(true, &premier, nullptr, true, 1, k45) &&
         (!premier || premier->DonneCategorie() == 100);
}

bool RegleNombreDeterminant(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // 1.
  if (c->RefuseQuantifiant(tete, dependant) || !c->VerifieNombreAvantNom(tete, dependant)) return false;
  // 2.
  if (EstMot(tete, 985) && Singulier(tete) && tete->TestePremierDependantDroite([](SArbre* n) {
        SArbre* g = n->DonneNoyauGaucheStrict();
        return g && g->mot && g->mot->DonneCategorie() == 5;
      }))
    return false;
  if (tete->EstGrandeurComparee(tete->DonneDependantDroite(150))) return false;
  // 3.
  Mot* avant = dependant->TrouveMotPrecedent([](Mot*) { return true; });
  if (avant && avant->EstNombrePluriel()) {
    if (dependant->MotADrapeauMorpho4(false)) return false;
    c->MultipliePoids(96);
  } else {
    const bool n = ACategorieMot(dependant, 69);
    if (c->EstNombreAvantNomPropre(dependant, tete, true)) c->DivisePoidsParQuatre();
    if (tete->DonneCategorie() == 68 && !AInfoFlexion(tete, 1783) && !AInfoFlexion(tete, 1726) &&
        !AInfoFlexion(tete, 1692))
      c->MultipliePoids(89);
    if (AInfoFlexion(tete, 1711) &&
        (dependant->DonneDependantGauche(264) ||
         (n && ArbreEstNombreEntre1Et31(dependant) && dependant->DonneFin() == tete->DonneDebut() && avant &&
          EstDeterminantTrait1066Genre1(avant))))
      return false;
    if (tete->mot && tete->mot->EstSymbole() && !n) return false;
    if (!ArbreEstDebutOuApresVirgule(dependant) && avant && !EstPasDeterminantAvantAdjectif(avant)) return false;
    if (tete->DonneDependantDroite(47)) return false;
    if (tete->DonneDependantDroite(45) && (tete->ATrait(4094) || tete->ATrait(1120)) && avant &&
        avant->DonneCategorie() == 45 && (avant->ATrait(1120) || avant->ATrait(4094)))
      return false;
  }
  return Determine(c, tete);
}

// ---- Determiners of adjectival groups and special heads ----------------------------------------

bool RegleDeterminantDevantAdjectif(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // 1.
  if (c->RefuseDeterminantDAdjectif(tete, dependant)) return false;
  const std::uint8_t genreTete = tete->DonneGenreLex();
  const std::uint8_t genreDet = dependant->DonneGenreLex();
  // 2.
  if (dependant->ATrait(1066)) {
    if (tete->ATrait(995) && Singulier(dependant) && (genreDet & 1) &&
        !tete->TrouveMotSuivant([](Mot* m) { return m->EstCategorie(45); }))
      return Determine(c, tete);
    if (tete->mot && tete->mot->AAutreLectureDeCategorie(151)) {
      if (tete->EstParticipePasseFaible()) return false;
      c->MultipliePoids(89);
    }
    if (tete->DoitPrendreMajuscule(false) && tete->mot) {
      Mot* propre = tete->mot->TrouveMotSelon([](Mot* m) { return m->EstCategorie(68); }, false, false);
      if (propre && (propre->DonneInfoFlexion(1560) || propre->DonneInfoFlexion(1811)) && propre->ATrait(1128) &&
          !propre->DonneInfoFlexion(1641) && Singulier(dependant) && (propre->DonneGenre() & genreDet))
        return false;
    }
  }
  // 3. «non», «très» before the adjective: no determined tail.
  if (SArbre* g25 = tete->DonneDependantGauche(25)) {
    if (EstMot(g25, 387) && !tete->MotADrapeauMorpho4(false)) return true;
    if (EstMot(g25, 438) && !tete->TrouveMotSuivant(EstNomProbable)) return true;
  }
  // 4.
  const bool c4 = !(tete->mot && tete->mot->AAutreLectureDeCategorie(71)) || !tete->EstSansDependantPropre(false) ||
                  tete->DonneNombreLex() != dependant->DonneNombreLex();
  if (c4) {
    const bool exempt =
        ACategorieMot(tete, 51) && tete->ATrait(988) && dependant->ATrait(1072) && dependant->mot &&
        dependant->mot->DonneAttribut442() == 1 && Singulier(dependant) &&
        (tete->TermineLaPhrase(c) || (ArbreEstDebutOuApresVirgule(dependant) && ArbreEstFinOuAvantVirgule(c, tete)));
    // The branch for an adjective with a probable noun reading is not taken:
    // readings carry no frequency here, so every noun reading is probable, and
    // «de ce dernier», «des cinq premières options» were refused there.
    if (!exempt) {
      if (!dependant->EstCategNoeudPrepositionDeOuGroupeCateg582EtAutres3() && tete->mot &&
          tete->mot->AAutreLectureDeCategorie(45) && tete->DonneCategorie() != 528)
        return false;
      c->MultipliePoids(tete->DonneCategorie() == 528 ? 115 : 89);
    }
    if (ArbreEstConditionOuCategAdjectif51EtTrait1000OuCategAdjectif51EtTrait1005(tete) &&
        (((genreDet & 2) && (genreTete & 2) && tete->TrouveMotSuivant(EstNomProbableEtGenreBit2SaufOrigine1A5)) ||
         ((genreDet & 1) && (genreTete & 1) && tete->TrouveMotSuivant(EstNomProbableEtGenreBit1SaufOrigine1A5))))
      c->DivisePoidsParDeux();
    if (ACategorieMot(tete, 208)) c->EnleveTrait(1);
  }
  // 5.
  return Determine(c, tete);
}

bool RegleDeterminant256DevantAdjectif(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (ACategorieMot(dependant, 56) || ACategorieMot(dependant, 54)) return false;
  return RegleDeterminantDevantAdjectif(c, tete, dependant);
}

bool RegleNombreDevantAdjectif(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return RegleDeterminantDevantAdjectif(c, tete, dependant) && RegleNombreDeterminant(c, tete, dependant) &&
         Determine(c, tete);
}

bool RegleDeterminantDevantGroupe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  const std::uint16_t ct = tete->DonneCategorie();
  if (EstCategorieDansGroupe(ct, 631)) {
    if (c->RefuseDeterminantDeGroupeAdjectival(tete, dependant)) return false;
    // Heuristic of ours: a determiner that also reads as an object clitic,
    // before an adjective that the lexical analysis also reads as a corrected
    // infinitive («Veuillez le renvoyé», «Il faut la gardée»), is that clitic
    // far more often than the determiner of an adjective made a noun; not
    // after an infinitive or a participle, whose object it is («aimer le
    // sucré», «goûté le salé»). A participle that is no adjective of the
    // lexicon, right after it, is made a noun more seldom still («Il passe
    // les cherchés»; not «la plus souvent critiquée»).
    if (tete->mot && dependant->mot &&
        tete->mot->TrouveMotSelon(EstVerbeOuAuxiliaire206EtModesBit16EtOrigine1A5, false, false) &&
        dependant->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstPronomPersonnelComplement(m); }, nullptr) &&
        !dependant->mot->TrouveMotAGauche(
            [](Mot* m) {
              return EstVerbeOuAuxiliaire206EtModesBit16SaufOrigine1A5(m) ||
                     (m->EstCategorie(205, false) && !m->EstOrigineEntre1Et5(false));
            },
            false, true)) {
      if (dependant->mot->DonneFin() != tete->mot->DonneDebut() || tete->mot->EstCategorie(51) ||
          tete->mot->TrouveMotSelon([](Mot* m) { return m->EstCategorie(51); }, false, false))
        c->MultipliePoids(89);
      else
        c->DivisePoidsParDeux();
    }
    SArbre* r89 = tete->DonneDependantDroite(89);
    if (r89 && r89->DonneCategorie() == 406 && tete->ATrait(2537) && tete->ATrait(434) &&
        !r89->AInfoFlexionSauf(CalculeCodeCompose(582, 1607)))
      c->MultipliePoids(108);
  } else {
    if (!EstCategorieDansGroupe(ct, 636)) return false;
    SArbre* introducteur = tete->DonneIntroducteur();
    if (!EstMot(introducteur, 1445) || !ACategorieMot(tete, 45) || !tete->FinitAvecSonMot(false)) return false;
    SArbre* x = nullptr;
    static constexpr std::uint16_t k235[] = {235, 244};
    if (!tete->DependantsGaucheTousParmi(false, &x, nullptr, false, 2, k235) || !x ||
        x->DonneFin() != introducteur->DonneDebut())
      return false;
    // An adjective reading starting at the introducer and covering the head word.
    RelaisAnalex* analex = tete->mot->DonneAnalex();
    const int finMot = tete->mot->DonneFin();
    if (analex && analex->TrouveMotAPosition(
                      introducteur->DonneDebut(),
                      [finMot](Mot* m) { return m->EstCategorie(51) && m->DonneFin() >= finMot; }, false, false))
      return false;
  }
  if (!dependant->ATrait(1066) && !dependant->ATrait(1067) && !dependant->ATrait(1072)) return false;
  c->EnleveTrait(17);
  return Determine(c, tete);
}

bool RegleDeterminantMasculin209(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!ArbreEstTrait1066EtNombreEgal1EtGenreEgal1SaufDrapeauMorpho2(dependant) || tete->DonneDependantDroite(205))
    return false;
  return Determine(c, tete);
}

bool RegleDeterminantInterjection(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (tete->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstNomProbable(m); }, nullptr) ||
      !(dependant->DonneGenreLex() & 1))
    return false;
  // Heuristic of ours: an interjection of several words that its words read
  // as a noun group («bonne idée», «bon débarras») leaves the determiner to
  // that group («Quelle bonne idée !»).
  if (tete->mot && tete->mot->DonneFin() - tete->mot->DonneDebut() > 1 &&
      dependant->TrouveMotSuivant([](Mot* m) { return m->EstCategorie(51) || m->EstCategorie(45); }))
    return false;
  if (dependant->mot && dependant->MotDrapeauAccord4() &&
      dependant->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstPronomPersonnelComplement(m); }, nullptr))
    return false;
  c->PenaliseDeterminantNumeral(tete, dependant);
  if (!tete->ATrait(1097)) {
    if (dependant->mot && dependant->mot->EstFormeCompatibleVoisine() && ArbreEstLectureDouteuse(tete)) return false;
    if (EstMot(dependant, 501) && dependant->DonneGenreLex() == 2) return false;
    c->MultipliePoids(96);
  }
  return Determine(c, tete);
}

bool RegleDeterminantPrefixe(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  if (!EstMot(dependant, 626) || !Singulier(dependant)) return false;
  Mot* m = dependant->mot;
  if (m->DonneOrigine() != 0 || m->DonneAttributOctet() != 0 || !tete->EstSansDependantPropre(false)) return false;
  const std::uint8_t genre = m->DonneGenreAccord();
  if (tete->mot) {
    if ((genre & 2) && tete->mot->TrouveMotSelon(EstNomFeminin, false, false)) return false;
    if ((genre & 1) && tete->mot->TrouveMotSelon(EstNomMasculin, false, false)) return false;
  }
  return !tete->TrouveMotSuivant(EstDrapeauMorpho4OuNomSansFormeCompatible);
}

bool RegleDeterminantMasculin297(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!ArbreEstTrait1066EtNombreEgal1EtGenreEgal1SaufDrapeauMorpho2(dependant) ||
      !tete->DependantsTousParmiCodes(false, {236, 55, 40, 117}) ||
      !(tete->DonneDependantDroite(236) || tete->DonneDependantDroite(55) || tete->DonneDependantDroite(40)))
    return false;
  return Determine(c, tete);
}

bool RegleDeterminantDateOuNumero(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  const std::uint16_t ct = tete->DonneCategorie();
  if (ct == 91 && !dependant->ATrait(1066) && !dependant->ATrait(1068)) return false;
  if (!dependant->ATrait(1066)) {
    if (ct == 86 || ct == 89) c->MultipliePoids(89);
    if (ct == 87 || ct == 93) return false;
  }
  if (ACategorieMot(tete, 744))
    return ArbreEstDeterminantTrait1064Singulier(dependant) && tete->DonneGenreLex() == 1 &&
           tete->DonneDependantGauche(151);
  return Determine(c, tete);
}

bool RegleDeterminantDuNombre637(ContexteAnalyse* c, SArbre* tete, SArbre*) {
  if (tete->TrouveMotSuivant([](Mot* m) {
        return EstCategNom45SaufFormeCompatibleVoisine(m) && !m->DonneInfoFlexion(1711) && !m->DonneInfoFlexion(1664) &&
               !m->EstMotFixe(1159) && !m->ATrait(1127) && !m->ATrait(1247);
      }))
    c->DivisePoidsParDeux();
  if (tete->ATrait(1082) &&
      tete->TrouveMotSuivant([](Mot* m) { return m->EstCategorie(45) && m->DonneInfoFlexion(1711); }))
    return false;
  return Determine(c, tete);
}

bool RegleDeterminantMasculin739(ContexteAnalyse*, SArbre*, SArbre* dependant) {
  return dependant->ATrait(1066) && Singulier(dependant) && (dependant->DonneGenreLex() & 1);
}

bool RegleMotClicSimple(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  return dependant->EstSansDependantPropre(false) && tete->EstSansDependantPropre(false);
}

bool RegleDeterminantDeCoordination(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!tete->EstCoordination() || tete->DonneCategorie() == 409 || tete->DonneCategorie() == 410) return false;
  if (SArbre* det = tete->DonneDependantGauche(122); det && !c->EvalueDeterminantComplexe(dependant, det)) return false;
  if (dependant->DonneCategorie() == 466 &&
      !dependant->DependantsTousParmiCodes(false, {202, 245, 194, 16, 116, 255, 264}))
    return false;
  return Determine(c, tete);
}

// ---- Determiner variants ----------------------------------------------------------------------

bool RegleDeDevantDeterminant1072(ContexteAnalyse*, SArbre* tete, SArbre*) {
  return tete->ATrait(1072) || tete->ATrait(1068);
}

bool RegleDeDevantDefiniSingulier(ContexteAnalyse*, SArbre* tete, SArbre*) {
  return tete->ATrait(1066) && Singulier(tete);
}

bool ReglePasGrand(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  if (!EstMot(dependant, 108) || !dependant->EstSansDependantPropre(false) || dependant->EstCoordination() ||
      dependant->DonneGenreLex() != 1 || tete->ATrait(1167) || tete->EstCoordination())
    return false;
  return dependant->TrouveMotPrecedent([](Mot* m) {
    if (m->DonneCategorie() == 21) return true;
    return m->DonneCategorie() == 205 && m->DonneAnalex() &&
           m->DonneAnalex()->TrouveMotFinissantAPosition(
               m->DonneDebut(), [](Mot* n) { return n->DonneCategorie() == 21; }, false, false);
  }) != nullptr;
}

bool RegleDeterminantDePronom134(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  return dependant->DonneFin() == tete->DonneDebut() && dependant->ATrait(1066) && dependant->mot &&
         (Pluriel(dependant) || dependant->MotDrapeauMorpho2()) && !dependant->MotADrapeauMorpho4(false);
}

bool RegleJourDuMois(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // 1.
  const bool masculinDefini = dependant->TrouveMotPrecedent([](Mot* m) {
    return m->DonneCategorie() == 53 && (m->DonneGenre() & 1) &&
           (m->ATrait(1066) || (m->ATrait(1068) && m->DonneNombre() == 1 && !m->EstDrapeauMorpho2()));
  });
  c->categorieResultat = masculinDefini ? 45 : 510;
  // 2.
  if (!dependant->ATrait(1082) || dependant->DonneGenreLex() != 1 || !AInfoFlexion(tete, 1711)) return false;
  if (!ACategorieMot(dependant, 73)) {
    const bool nombreDetermine = dependant->TrouveMotPrecedent([](Mot* m) {
      const bool nombre = m->DonneCategorie() == 71 || m->DonneCategorie() == 69;
      if (nombre &&
          !(m->DonneAnalex() &&
            m->DonneAnalex()->TrouveMotFinissantAPosition(
                m->DonneDebut(), [](Mot* n) { return n->DonneCategorie() == 53 && n->ATrait(1066); }, false, false)))
        return true;
      return m->ATrait(1072) || (m->ATrait(1068) && (m->DonneNombre() & 2));
    });
    if (nombreDetermine || dependant->DonneDependantGauche(32)) return false;
  }
  if (!tete->FinitAvecSonMot(false) &&
      !(c->categorieResultat == 510 && tete->DependantsDroiteTousParmiCodes(false, {45})))
    return false;
  return !tete->DonneDependantGauche(317);
}

bool RegleCeluiDeterminant(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  return EstMot(tete, 1498) && (tete->DonneNombreLex() == 2 || tete->DonneGenreLex() == 2) &&
         ACategorieMot(dependant, 57) && !dependant->EstCoordination();
}

bool RegleDeterminantDuComparatif(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // 1-2.
  if (!dependant->ATrait(1066) || !dependant->mot || dependant->MotDrapeauMorpho2() ||
      dependant->MotDrapeauMorpho0())
    return false;
  if (tete->DonneCategorie() != 325) {
    if (!ArbreEstMotPlusAdvComparOuMoinsAdvCompar(tete) && !EstMot(tete, 380)) return false;
    if (!tete->EstSansDependantPropre(false)) return false;
  }
  // 3-4.
  c->EnleveTrait(17);
  if (dependant->DonneNombreLex() == 1 && dependant->DonneGenreLex() == 1) return true;
  // 5.
  if (EstMot(tete, 262) || EstMot(tete, 382)) {
    Mot* adj = tete->TrouveMotSuivant(EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse);
    if (adj && (adj->DonneGenre() & dependant->DonneGenreLex()) && (adj->DonneNombre() & dependant->DonneNombreLex()))
      return false;
  }
  // 6.
  c->MultipliePoids(102);
  return true;
}

bool RegleDeterminantDeDeterminant(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  SArbre* r170 = dependant->DonneDependantDroite(170);
  return r170 && r170->DonneFin() == tete->DonneDebut() && c->EvalueDeterminantComplexe(dependant, tete);
}

bool RegleDeterminantDeVille(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  return dependant->ATrait(1066) && AInfoFlexion(tete, 1524) && dependant->EstGenreCompatibleAvecTraits(tete);
}

bool RegleAppositionDeDate(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  SArbre* r43 = tete->DonneDependantDroite(43);
  return r43 && r43->DonneFin() == dependant->DonneDebut() && ACategorieMot(dependant, 91) &&
         dependant->EstSansDependantPropre(true);
}

bool RegleAppositionDeNomPropre(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!ACategorieMot(tete, 68) || !AInfoFlexion(tete, 1645) || !tete->DonneDependantDroite(43)) return false;
  if (!dependant->EstNomInfoFlexion1641OuTrait372(false) && !ArbreEstAnOuMoisAvecDeterminantNumeral(dependant))
    return false;
  return dependant->DonneDependantDroite(321) || dependant->TermineLaPhrase(c);
}

bool RegleComplementTrait4217(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  return tete->ATrait(4217) && dependant->TrouveMotSuivant([](Mot* m) {
    return EstCategPrepositionDeSaufOrigine1A5(m) || m->EstMotFixe(1466);
  });
}

// ---- Indirect appositions and detached complements -------------------------------------------

bool RegleAppositionIndirecte(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // 1.
  if (!c->EstNomEnAppositionSimple(dependant, true) && !(dependant->DonneCategorie() == 513 && ACategorieMot(dependant, 68)) &&
      !(dependant->ATrait(345) && dependant->AInfoFlexionSauf(1645) && dependant->TermineLaPhrase(c) &&
        !dependant->EstCoordination()))
    return false;
  // 2-4.
  if (tete->DonneDependantDroite(147) || dependant->DonneDependantDroite(147)) return false;
  if (tete->ATrait(3496) && dependant->ATrait(3496)) c->DivisePoidsParDeux();
  if (!ArbreEstDebutOuApresVirgule(tete)) return false;
  // 5-6.
  if (tete->ATrait(1130)) return true;
  if (tete->ATrait(372)) {
    c->MultipliePoids(121);
    return true;
  }
  if (!tete->AInfoFlexionSauf(1645) || (tete->ATrait(1177) && (tete->ATrait(1247) || tete->ATrait(1127)))) return false;
  c->MultipliePoids(115);
  return true;
}

namespace {

bool EstConjonctionAvantTete(Mot* m) {
  for (std::uint16_t c : {157, 163, 164, 167, 172})
    if (m->EstCategorie(c)) return true;
  return false;
}
bool EstIntroducteurDeProposition(Mot* m) {
  for (std::uint16_t c : {170, 126, 128, 130, 136, 138, 140, 142, 143, 145})
    if (m->EstCategorie(c)) return true;
  return false;
}
// A word of trait 1026, 1027 or 3495 after a comma, or after «et» after a comma.
bool EstAdverbeDeLiaisonApresVirgule(Mot* m) {
  if (!m->ATrait(1026) && !m->ATrait(1027) && !m->ATrait(3495)) return false;
  RelaisAnalex* a = m->DonneAnalex();
  if (!a) return false;
  if (a->TrouveMotFinissantAPosition(m->DonneDebut(), EstCategVirgule, false, false)) return true;
  Mot* et = a->TrouveMotFinissantAPosition(m->DonneDebut(), [](Mot* x) { return x->EstCategorie(157); }, false, false);
  return et && a->TrouveMotFinissantAPosition(et->DonneDebut(), EstCategVirgule, false, false);
}

}  // namespace

bool RegleComplementDetache(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // 1.
  if (RefuseComplement135(c, tete, dependant)) return false;
  const bool groupe626 = EstCategorieDansGroupe(tete->DonneCategorie(), 626);
  // 2. Set off at the start of the segment, after a comma or a conjunction.
  if (ArbreEstFinOuAvantVirgule(c, dependant) &&
      (ArbreEstDebutOuApresVirgule(tete) || tete->TrouveMotPrecedent(EstConjonctionAvantTete))) {
    if (groupe626) c->categorieResultat = 385;
    return true;
  }
  // 3. After «que», a relative pronoun or a linking adverb set off by a comma.
  if (!groupe626 || (!tete->TrouveMotPrecedent(EstIntroducteurDeProposition) &&
                     !tete->TrouveMotPrecedent(EstAdverbeDeLiaisonApresVirgule)))
    return false;
  if (!dependant->TrouveMotSuivant(EstCategVirgule)) c->MultipliePoids(96);
  c->categorieResultat = 385;
  return true;
}

bool RegleComplementDeNomCoordonne(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // 1.
  if (dependant->ATraitSyntaxique(53)) return false;
  // 2. A city name after a noun that could be one.
  if (ACategorieMot(dependant, 68) && dependant->DonneCategorie() == 406 &&
      dependant->DependantsGaucheTousParmiCodes(false, {122, 249})) {
    SArbre* det = dependant->DonneDependantGauche(122);
    if (!det || (det->ATrait(1066) && Singulier(det))) {
      SArbre* n = tete->DonneNoyauDroit(false);
      if (n && n->mot &&
          ((n->mot->EstCategorie(68) && n->AInfoFlexionSauf(1783) && !EstLectureDouteuse(n->mot)) ||
           (n->DoitPrendreMajuscule(false) &&
            n->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstInfoFlexion1783Probable(m); }, nullptr))))
        return false;
    }
  }
  // 3.
  SArbre* r = tete->DonneDependantDroite(92);
  if (!r) return false;
  const std::uint16_t cd = dependant->DonneCategorie();
  if (cd == 390 && EstComplementDeNomAdmis(r, dependant)) return false;
  // 4. An epithet of the complement that could go with the noun before it.
  bool fige = false;
  if (SArbre* e = dependant->DonneDependantDroiteEtIndicateurs(150, &fige, nullptr); e && !fige) {
    const bool f = cd == 389 || cd == 390 || cd == 404 || cd == 406;
    if (!c->EvalueAccordQualificatifEntreDeuxNoyaux(e, dependant, tete, f, nullptr, false, false))
      c->DivisePoidsParDeux();
    c->EvalueComplementsEnChaine(e, dependant, r);
  }
  // 5.
  if (tete->EstUniversiteDeVille(r, dependant) || tete->EstPaireNombre404Et406(r, dependant) ||
      tete->EstPaireLieuEtTemps(r, dependant) || c->EvalueEpitheteEntreDeuxNoms(tete, r, dependant))
    return true;
  // 6.
  const std::uint16_t cr = r->DonneCategorie();
  if (cr == 406 ? !ACategorieMot(r, 133) : cr != 249 && cr != 403) {
    if (!r->EstCategNominalePourPreposition(false) && cr != 390 && cr != 406) return false;
    if (!ACategorieMot(r, 68) && !r->AInfoFlexionSauf(1711) && !EstMot(r, 1084) && !EstMot(r, 1095)) return false;
  }
  // 7.
  c->MultipliePoids(96);
  return true;
}
