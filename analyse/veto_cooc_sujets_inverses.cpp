// The checks of a nominal group tried as the inverted subject (kind 0) of the
// verb it follows, and the node tests only they use.
#include <algorithm>
#include <array>
#include <string_view>

#include "analyse/controles.h"
#include "analyse/coocs_partages.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_determinants_quantifieurs.h"
#include "analyse/predicats_determinants_quantites.h"
#include "analyse/predicats_determination_combinaisons.h"
#include "analyse/predicats_formes_constructions_verbales.h"
#include "analyse/predicats_personne_nombre.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/predicats_verbes_pronoms_relations.h"
#include "analyse/predicats_verbes_sujets_debuts.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_cadre.h"
#include "analyse/sequences_predicats.h"
#include "analyse/veto_cooc.h"
#include "analyse/veto_cooc_outils.h"
#include "constantes/groupes_categories.h"
#include "mots/listes_de_lemmes.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_adverbes_negation.h"
#include "mots/predicats_conjonctions.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_prepositions.h"
#include "mots/predicats_pronoms_mots.h"
#include "mots/predicats_reglages_espaces.h"

using veto::MotDeCategorie;

namespace {

// The adverbs of sequence that open an instruction («Puis prends le bus»).
constexpr std::array<std::u16string_view, 3> kAdverbesDeSuite = {u"puis", u"alors", u"ensuite"};

// The node d starts where the word of h ends.
bool CommenceApresMot(SArbre* d, SArbre* h) { return h->mot && d->DonneDebut() == h->mot->DonneFin(); }

bool EstDeSuite(const Mot* m) {
  return std::ranges::find(kAdverbesDeSuite, m->DonneFormeCanonique().Vue()) != kAdverbesDeSuite.end();
}
bool EstAdverbeDeSuite(Mot* m) { return m->EstCategorie(35) && EstDeSuite(m); }

// The node d starts where the word of h ends, or after an adverb of sequence
// that does («vient ensuite le printemps»).
bool CommenceApresMotOuSuite(SArbre* d, SArbre* h) {
  if (CommenceApresMot(d, h)) return true;
  Mot* adverbe = d->TrouveMotPrecedent(EstAdverbeDeSuite);
  return adverbe && h->mot && adverbe->DonneDebut() == h->mot->DonneFin();
}

// The verb's word or another reading of its span is an imperative.
bool LitAussiImperatif(SArbre* h) {
  return h->mot && ((h->mot->DonneModes() & 8) ||
                    h->AAutreLectureMemeEtendue(
                        [](Mot* m, void*) { return m->EstVerbe() && (m->DonneModes() & 8); }, nullptr));
}

// Only clitics stand between the word and a «ne» that opens the sentence.
bool EstApresNeEnTete(const Mot* verbe) {
  const auto avant = [](Mot* m) { return EstMotNe(m) || m->EstCategorie108Ou146A150(); };
  for (Mot* m = verbe ? verbe->TrouveMotAGauche(avant, false, false) : nullptr; m;
       m = m->TrouveMotAGauche(avant, false, false))
    if (EstMotNe(m)) return m->EstEnDebutDePhrase(false);
  return false;
}

// Heuristic of ours: right after «et» or «mais», its auxiliary between or not, a verb takes a noun
// of time that «le» or «ce» determines for its adverbial, not its inverted subject: it shares the
// subject of the verb before («Elle est sortie et est revenu le soir»).
bool EstMomentApresCoordination(SArbre* h, SArbre* d) {
  if (!d->mot || !EstDansListe(d->mot, kListeNomsDeTempsRepetes)) return false;
  const SArbre* det = d->DonneDependantGauche(122);
  if (!det || !det->mot || !EstFormeParmi(det->mot, {u"le", u"l'", u"l’", u"ce", u"cet"})) return false;
  if (h->TrouveMotPrecedent(EstCategConjonctionDeCoordination157Ou167)) return true;
  const Mot* aux = h->TrouveMotPrecedent([](Mot* m) { return m->EstCategorie(206); });
  return aux && aux->TrouveMotAGauche(EstCategConjonctionDeCoordination157Ou167, false, false);
}

bool EstPronomLeJusteAvant(SArbre* n, SArbre* autre) {
  return n->mot && autre->mot && n->mot->DonneFin() == autre->mot->DonneDebut() && n->mot->EstCategorie(148, false);
}

bool EstDireInfinitifAvecQue(SArbre* n) {
  if (!EstMotDuNoeud(n, 1643) || n->DonneTraitsVerbaux() != 16) return false;
  SArbre* que = n->DonneDependantGauche(81);
  return que && que->DonneCategorie() == 125;
}

bool EstQueRelatifSansVirgule(Mot* m) {
  return m->DonneCategorie() == 126 && !m->TrouveMotAGauche(EstCategVirgule, false, false);
}

bool EstCategPronomRelatifSaufQui(Mot* m) {
  switch (m->DonneCategorie()) {
    case 126:
    case 136:
    case 138:
    case 140:
    case 142:
    case 143:
    case 145:
      return true;
    default:
      return false;
  }
}

bool EstLienYObjetIndirect(SArbre* n, std::uint16_t relation) {
  return ArbreEstCategPronomPersonnelY(n) && (relation == 84 || relation == 286);
}

bool EstNoeudCategorie108Ou146A150(SArbre* n, std::uint16_t) { return n->mot && n->mot->EstCategorie108Ou146A150(); }

// Every dependent of a coordination's dependent 3 (its coordinator) of kind 8
// whose word is doubtful.
bool EstCoordination8AvecCoordonnantDouteux(SArbre* n) {
  if (!n->EstCoordination() || !n->EstCoordinationGenre8()) return false;
  SArbre* coordonnant = n->DonneDependant(3);
  return coordonnant && coordonnant->mot && coordonnant->mot->EstOrigineEntre1Et5(true);
}

// «signifier que», «vouloir dire que».
bool EstVeutDireQueSimple(SArbre* n) {
  if (EstMotDuNoeud(n, 1819)) {
    SArbre* o = n->DonneDependantGauche(81);
    return o && o->type == 125;
  }
  return EstMotDuNoeud(n, 1870) && n->ChercheDansDependantsDroite(EstDireInfinitifAvecQue, false);
}

// Departure: «fois» between two numbers is a product, a number of its own
// that fills any kind («Combien font trois fois quatre ?»), not the count of
// times the step on «fois» below keeps for its right dependent 271.
bool EstProduitEnFois(SArbre* d) {
  return EstNombreCardinal(d->DonneDependantGauche(122)) && EstNombreCardinal(d->DonneDependantDroite(45));
}

// What the quantity step leaves the veto test to do.
enum class SuiteQuantite { Continue, SauteDuree, Accepte, Refuse };

// «faire» with a quantity it takes as a measure («faire vingt ans», «en faire
// beaucoup», «faire un»).
bool EstFaireAvecQuantite(ContexteAnalyse* c, SArbre* h, SArbre* d) {
  if (!EstMotDuNoeud(h, 1679)) return false;
  if (EstCategorieDansGroupe(d->DonneCategorie(), 582) && DonneValeurNumerale(d) <= 100 &&
      (ArbreEstIlMasculinSingulier(h->DonneDependant(295)) || h->DonneDependantDroite(268) ||
       (h->DonneTraitsVerbaux() == 16 && PropageTrait(c, 4, h))))
    return true;
  if (d->ATrait(1429) &&
      (EstMotDuNoeud(d, 1494) || d->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstMotTant(m); }, nullptr) ||
       d->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstMotDavantage(m); }, nullptr)))
    return true;
  return EstMotDuNoeud(d, 1385) && d->DonneGenreLex() == 1 && d->EstSansDependantPropre(false) &&
         CommenceApresMot(d, h) && !d->TrouveMotSuivant(EstNomMasculin) &&
         !d->TrouveMotSuivant(EstAdjectifTrait1000Ou1005ProbableMasculin);
}

// A bare quantity after its head (a number, «beaucoup», «certains»): a
// conjugated verb takes it as its object only in a few constructions.
SuiteQuantite VerifieQuantiteApres(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  if (d->EstGroupeQuantitatif(k)) {
    if (h->ADependantSelon(ArbreEstCategPronomPersonnelEn, false)) {
      if (k == 2) {
        if (EstMotDuNoeud(h, 1806)) return SuiteQuantite::Refuse;
        if (!d->DonneDependantGauche(122) && !(EstMotDuNoeud(h, 1671) && EstMotDuNoeud(d, 1385))) c->MultipliePoids(38);
      }
    } else if (k != 2) {
      if (EstFaireAvecQuantite(c, h, d)) {
      } else if (h->ATrait(1280)) {
        if (k != 1 || !h->TrouveMotPrecedent([](Mot* m) { return m->DonneCategorie() == 136; }))
          return SuiteQuantite::Refuse;
        c->MultipliePoids(76);
      } else if (h->ATrait(2037) && d->DonneCategorie() == 69 && d->mot && EstNombreDeQuatreCaracteres(d->mot)) {
        c->MultipliePoids(108);
        if (k != 1) return SuiteQuantite::Refuse;
      } else if (k == 1 && h->DonneCoocsSelon(1, 2620, 1) &&
                 EstCategNom76EtSansDependantPropreEtFinDePhraseEtAutres(c, h, d)) {
        return SuiteQuantite::Accepte;
      } else if (d->ATrait(2038)) {
        if (EstMotDuNoeud(h, 1569)) {
          SArbre* r = d->DonneDependantDroite(98);
          return (k == 1 || k == 8) && r && r->DonneCategorie() == 419 ? SuiteQuantite::Accepte : SuiteQuantite::Refuse;
        }
        if (k != 1) return SuiteQuantite::Refuse;
        if (EstMotDuNoeud(d, 1494) && h->ATrait(4249) &&
            !d->TrouveMotSuivant([](Mot* m) { return m->EstMotFixe(645) || m->EstCategorie(55, false); })) {
          c->MultipliePoids(115);
          return SuiteQuantite::Accepte;
        }
        return PropageTrait(c, 66, h) ? SuiteQuantite::Accepte : SuiteQuantite::Refuse;
      } else if (h->DonneTraitsVerbaux() != 16) {
        if (k != 1 || !d->EstCertainsOuQuelquUnPluriel()) return SuiteQuantite::Refuse;
        if (d->TrouveMotSuivant([](Mot* m) { return EstCategPrepositionDeSaufOrigine1A5(m) || EstNomProbable(m); }))
          c->MultipliePoids(44);
        else
          c->MultipliePoids(EstHabileteMax(d->DonneContextePerso()) ? 108 : 76);
      } else if (!c->AjouteTrait65SiSegmentMarque()) {
        return SuiteQuantite::Refuse;
      }
    }
  }
  if (d->EstDependantGauche257EtDependantGauche122EtTrait1066EtAutres()) {
    c->poids = static_cast<std::uint8_t>(c->poids * 3 / 4);
    return SuiteQuantite::SauteDuree;
  }
  return k == 14 ? SuiteQuantite::SauteDuree : SuiteQuantite::Continue;
}

}  // namespace

// ---- The veto test of a nominal group after its head ------------------------------------------

// The shared steps, then the checks of each kind; kinds 3, 4, 5, 7 and 10 to
// 13 are refused.
bool VetoCoocGroupe632Apres(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  if (!c->VerifieCoocTraitsDependant(d, h, k)) return false;
  SArbre* det = d->DonneDependantGauche(122);
  if (EstMotDuNoeud(d, 962) && !d->EstAutonymeOuNonVariable(false) && !EstProduitEnFois(d)) {
    SArbre* c271 = d->DonneDependantDroite(271);
    if (!c271) {
      SArbre* s = h->DonneDependant(295);
      if (!(EstMotDuNoeud(h, 1671) && k == 2 && EstMotDuNoeud(s, 1393))) return false;
    }
    if (!det || d->EstDateDuMois()) return false;
    if (c271) {
      if (!det->ATrait(1066) && !det->ATrait(1067) && !det->ATrait(1068)) return false;
      if (c271->DonneCategorie() != 453 && c271->DonneCategorie() != 490) return false;
    }
  }
  if (d->DonneCategorie() == 370) {
    if (k != 1) return false;
    SArbre* dernier = d->EstCoordination() ? static_cast<Coordonnant*>(d)->DonneDernierMembreSimple() : nullptr;
    if (!dernier || dernier->DonneCategorie() != 151) return false;
    const std::uint16_t code = dernier->DonneTraitsVerbaux() == 16 ? 2525 : 2619;
    if (!h->DonneCoocsSelon(1, code, 1)) return false;
  }
  if (d->DonneCategorie() == 368 && h->ATraitSyntaxique(29)) c->poids = static_cast<std::uint8_t>(c->poids * 3 / 4);
  SuiteQuantite quantite = SuiteQuantite::Continue;
  if (k != 0) {
    quantite = VerifieQuantiteApres(c, h, d, k);
    if (quantite == SuiteQuantite::Refuse) return false;
    if (quantite == SuiteQuantite::Accepte) return true;
  }
  if (quantite == SuiteQuantite::Continue && (d->AInfoFlexion(1703) || MotDeCategorie(d, 744))) {
    SArbre* c42 = d->DonneDependantDroite(42);
    if (c42 && c42->ATrait(1343)) c->poids = static_cast<std::uint8_t>(c->poids * 3 / 4);
  }
  // A hyphenated number is seldom a complement; a quantified group («chaque
  // matin») fills the kinds but the adverbial one only at a lower weight.
  if (k != 6) {
    if (d->DonneCategorie() == 89 && d->mot && d->mot->TexteContientCar(u'-')) c->MultipliePoids(32);
    if (k != 0 && !c->VerifieCoocQuantifie(d, h, k)) return false;
  }
  if (k == 0) {
    if (c->RefuseSujetInverse(d, h, k) || c->RefuseSujetSelonTete(h) || d->EstBonneOuMauvaiseFoiOuHumeur())
      return false;
    if (h->EstEtrePassifAvecAgent(d)) {
      c->categorieResultat = 296;
      return true;
    }
    if (h->ATraitSyntaxique(99) && d->DonneCategorie() != 122) return false;
    if ((ArbreEstSuivreConjugueSingulier(h) || ArbreEstSerrerPasseSimpleSingulierSansCooc2(h)) &&
        !EvalueComplementDAccord(c, h, d))
      return false;
    return EstModeVerbalPersonnel(h) && c->VerifieAccordSujetVerbe(h, d);
  }
  switch (k) {
    case 1:
      if (c->RefuseObjetDirect(h, d) || !h->SansSujetInverseNominal() ||
          (ArbreEstSuivreConjugueSingulier(h) && !EvalueComplementDAccord(c, h, d)))
        return false;
      if (MotDeCategorie(d, 129) && h->EstFaireAvecComplementDetermine()) return false;
      c->EnleveTrait(81);
      return true;
    case 2:
      if (c->RefuseAttribut(h, d)) return false;
      c->PondereAttribut(h, d);
      if (EstMotDuNoeud(d, 1495) && !h->DependantsDroiteTousParmiCodes(false, {26, 64, 295})) return false;
      return !(EstMotDuNoeud(h, 1806) && h->AEnAvecNomIndefini(d));
    case 6:
    case 14:
      return true;
    case 8:
      if (EstMotDuNoeud(d, 1233) || veto::EstTeteExclue(h) || !c->PenaliseComplement110(70, d)) return false;
      if (EstMotDuNoeud(h, 1671)) {
        if (det && det->DonneNombreLex() == 1) c->MultipliePoids(108);
        if (d->DonneCategorie() == 68) c->MultipliePoids(51);
      }
      return !(EstMotDuNoeud(h, 1806) && h->AEnAvecNomIndefini(d));
    case 9:
      if (EstMotDuNoeud(d, 1497) || EstMotDuNoeud(d, 1233) || veto::EstTeteExclue(h) ||
          d->EstPronomIndefiniAdjectival())
        return false;
      return !(det && det->DonneCategorie() == 254 && h->ChercheDependantDroiteSelon(ArbreEstCategNom45, false));
    default:
      return false;
  }
}

// ---- The inverted subject and its verb ----------------------------------------------------------

bool ContexteAnalyse::RefuseSujetInverse(SArbre* d, SArbre* h, std::uint16_t genre) {
  if (h->DonneEcartMotANoeud(d) >= 30) return true;
  if (EstMotDuNoeud(d, 1495) || !VerifieSujetCooc(h, d) || EstPropositionLongueOuAttributIndirect(h) || d->EstHeure())
    return true;
  if (EstMotDuNoeud(d, 1185) && d->DependantsTousParmiCodes(true, {92, 122})) {
    SArbre* c = d->DonneDependant(92);
    if (!(c && c->EstAutonymeOuTrait1069Simple())) return true;
  }
  if (d->EstNoeud510DetermineParNoeud254() && h->DonneDependantGauche(50)) return true;
  if (EstCategorieDansGroupe(d->DonneCategorie(), 582) && !d->DonneDependantDroite(117) &&
      !d->DonneDependantDroite(92) && !d->DonneDependantDroite(271))
    return true;
  if (d->EstAutonymeOuNonVariable(true) && !h->EstVeutDireQue()) {
    SArbre* c173 = d->DonneDependant(173);
    const bool admis = ArbreATraitParmi1272(h) && d->mot && d->mot->TexteCommenceParMajuscule() &&
                       h->FinitAvecSonMot(false) && d->DependantsTousParmiCodes(false, {173, 122, 151, 150, 174}) &&
                       (!c173 || c173->DonneDebut() == d->DonneDebut()) && h->TrouveMotPrecedent(EstCategVirgule);
    if (!admis) return true;
  }
  if (d->DonneCategorie() == 455 || EstMotDuNoeud(d, 1233) || d->EstCoordinationMarquee()) return true;
  if (d->DonneCategorie() == 129) {
    if (d->ATrait(1418)) return true;
    if (ArbreEstPronomIndefiniTrait1445(d) && d->mot &&
        (d->mot->AAutreLectureDeCategorie(35) || d->mot->AAutreLectureDeCategorie(37) ||
         d->mot->AAutreLectureDeCategorie(36))) {
      if (d->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstMotTrop(m); }, nullptr)) return true;
      MultipliePoids(108);
    }
  }
  if (SArbre* g = d->DonneDependantGauche(235); g && g->DonneCategorie() == 37) return true;
  if (!PenaliseComplement110(80, d)) return true;
  if (MotDeCategorie(d, 129) && d->FinitAvecSonMot(false) &&
      d->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstCategDeterminant53(m); }, nullptr) &&
      d->TrouveMotSuivant(EstCategNom45SaufFormeCompatibleVoisine))
    return true;
  if (d->MotADrapeauMorpho4(false) && d->DonneCategorie() != 122 && d->DonneCategorie() != 113) return true;
  // A third-person group cannot be the subject of a plural verb of another
  // person: «Redémarrez le service.»
  if (d->DonnePersonne() == 4 && h->DonneNombreLex() == 2 && h->DonnePersonne() != 4 && d->ADeterminantSingulier())
    return true;
  if (EstMotDuNoeud(h, 1671) && h->DonnePersonne() == 4 && h->DonneNombreLex() == 1 &&
      h->TrouveMotPrecedent(EstMotSeOrigine3))
    return true;
  if (!VerifieSujetInverseSelonVerbe(h, d, genre) || d->EstCategNoeud510EtDependantDroite42EtTrait1342EtAutres())
    return true;
  // Heuristic of ours: an interjection or a vocative set off by a comma before the verb («Bisous,
  // passe une bonne soirée») fronts nothing that calls for the inversion.
  if (SArbre* avant = h->DonneDependantGauche(168) ? h->DonneDependantGauche(168) : h->DonneDependantGauche(39);
      avant && CommenceLaPhrase(avant) && h->DependantsGaucheTousParmiCodes(true, {203, 104, 168, 39}))
    return true;
  // Heuristic of ours: a group determined by «ton» after a transitive verb
  // that has no object and reads as an imperative too is that imperative's
  // object («Alors prend ton écharpe»), not its inverted subject («Alors vient
  // ton tour» keeps it).
  if (SArbre* det = d->DonneDependantGauche(122);
      EstMotDuNoeud(det, MotFixeTon) && h->mot && h->mot->ATrait(2681) && !h->DonneDependant(81) &&
      LitAussiImperatif(h))
    return true;
  // Heuristic of ours: after «puis», «alors» or «ensuite» opening a sentence
  // that asks nothing, a verb of the list that has no object and reads as an
  // imperative too takes the group after it as that imperative's object
  // («Puis prend le bus» → prends); «Puis sort le soleil» keeps its inversion.
  if (SArbre* adverbe = h->DonneDependantGauche(64) ? h->DonneDependantGauche(64) : h->DonneDependantGauche(104);
      adverbe && adverbe->mot && CommenceLaPhrase(adverbe) && h->DependantsGaucheTousParmiCodes(true, {64, 104}) &&
      EstDeSuite(adverbe->mot) && h->mot && EstVerbeDeLaListe(h->mot, kListeVerbesAObjet) && !h->DonneDependant(81) &&
      !FinitParInterrogation() && LitAussiImperatif(h))
    return true;
  // Heuristic of ours: a verb that opens the sentence after «ne» and its
  // clitics, negated by «pas» or the like (not the restrictive «que» of «Ne
  // restent que des ruines»), and reads as an imperative too, is that
  // imperative («Ne le quittez pas des yeux»).
  if (h->DonneDependantDroite(26) && EstApresNeEnTete(h->mot) && LitAussiImperatif(h)) return true;
  if (EstMomentApresCoordination(h, d)) return true;
  if (!h->ATraitSyntaxique(8)) return false;
  if (CommenceLaPhrase(h) && h->DependantsGaucheTousParmiCodes(true, {203, 104})) return true;
  return h->TrouveMotPrecedent(EstCategConjonctionDeCoordination157Ou167) != nullptr;
}

bool ContexteAnalyse::VerifieSujetInverseSelonVerbe(SArbre* h, SArbre* d, std::uint16_t genre) {
  if (SArbre* p = h->TrouveDependantGaucheAvecRelation(EstNoeudCategorie108Ou146A150, true);
      p && !VerifieSujetInverseAvecPronom(h, d, p, genre))
    return false;
  if (d->EstMotCelaOuCeci() && h->DonneTraitsVerbaux() != 2) {
    SArbre* o = h->DonneDependantGauche(81);
    if (!o || !o->ATrait(1233)) MultipliePoids(51);
  }
  if (h->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstNomProbable(m); }, nullptr) &&
      h->ADependantGaucheAvecDonneeEtRelation(
          [](SArbre* n, void* autre, std::uint16_t) { return EstPronomLeJusteAvant(n, static_cast<SArbre*>(autre)); },
          h, true)) {
    if (ArbreEstDeterminantTrait1064EtNombre(d->DonneDependantGauche(122), 2)) MultipliePoids(38);
  }
  if (AnalyseGroupeQuantifieSimple(this, d, true, false)) {
    if (d->EstExpressionDeDate()) return false;
    if (h->AdmetSujetQuantifie(d)) return true;
    if (!h->TrouveMotPrecedent(EstCategPronomRelatifSaufQui)) return false;
    poids = static_cast<std::uint8_t>(poids * 3 / 4);
  }
  if (SArbre* o = h->DonneDependantGauche(81); o && o->DonneCategorie() == 127) {
    if (!(h->DonneNombreLex() & d->DonneNombreLex())) return false;
    DivisePoidsParDeux();
  }
  return true;
}

bool ContexteAnalyse::VerifieSujetInverseAvecPronom(SArbre* h, SArbre* d, SArbre* p, std::uint16_t genre) {
  if (EstEnDebutDePhrase(p)) {
    if (p->EstMotNousOuVousPronPers108()) return false;
    if (p == h->DonneDependantGauche(81) && !EstMotDuNoeud(p, 454)) return false;
    if (h->DonneDependantGauche(62)) return false;
  }
  if (ArbreEstCategPronomPersonnelLe(p) && h->EstNomAvecObjetLeAccorde()) {
    if (d->EstCategorieNoyauGauche(6) || ArbreEstDeterminantTrait1064EtNombre(d->DonneDependantGauche(122), 2))
      MultipliePoids(108);
    if (h->EstCoordination()) {
      SArbre* c = h->DonneDependant(3);
      if (c && h->EstCoordinationGenre8() && c->mot && c->mot->EstOrigineEntre1Et5(true)) return false;
      poids = static_cast<std::uint8_t>(poids * 3 / 4);
    }
    MultipliePoids(108);
  }
  if (p->EstMotNousOuVousPronPers108()) {
    const std::uint8_t pd = d->DonnePersonne();
    if ((pd == 1 || pd == 2) && (d->DonneNombreLex() & 2) && pd == p->DonnePersonne()) return false;
    const std::uint8_t temps = h->DonneTempsCompose();
    if (pd == 4 && (temps == 4 || temps == 64) && h->DonneNombreLex() == 2 &&
        (h->DonnePersonne() == 1 || h->DonnePersonne() == 4) && p->DonnePersonne() == 1) {
      DivisePoidsParDeux();
      if (h->DonneDependantDroite(51)) return false;
    }
  }
  if (ArbreEstCategPronomPersonnelEn(p) && d->EstGroupeQuantitatif(genre)) {
    if (ArbreEstVerbeConjugableSansForme(h) && h->DonneNombreLex() != d->DonneNombreLex()) return false;
    DivisePoidsParDeux();
  }
  if (!ArbreEstCategNoeudPronomPersonnel108EtPersonneEgal4(p)) return true;
  if ((p->mot && p->mot->EstOrigineEntre1Et6(true)) || (!h->ATrait(2069) && !h->ATrait(2111)) ||
      !ArbreEstInfoFlexionGroupe582Filtree(d, false) || !CommenceApresMot(d, h))
    return true;
  if (!h->EstFormeComposee()) {
    DivisePoidsParDeux();
    return true;
  }
  return !(h->DonneGenreLex() == 1 && h->DonneNombreLex() == 1 && !(d->DonneGenreLex() & 1));
}

bool ContexteAnalyse::RefuseSujetSelonTete(SArbre* h) {
  if (SArbre* p = h->DonneDependantGauche(81); p && MotDeCategorie(p, 108) && !h->ATraitSyntaxique(2)) {
    if (ArbreEstMotNousPronPers452OuNsPronPers453(p) &&
        ((h->DonnePersonne() == 1 && h->DonneNombreLex() == 2) ||
         PenaliseInversionTroisiemePersonne(DonneNoeudVerbeConjugue(h), h, 1, 2, 113, false)))
      return true;
    if (ArbreEstMotVousPronPers457OuVsPronPers458(p) &&
        ((h->DonnePersonne() == 2 && h->DonneNombreLex() == 2) || VerifieAccordSujetVerbe(h, p)))
      return true;
  }
  if (h->EstMotComprendreEtTraitsVerbauxEgal1EtConditionEgal8EtAutres() ||
      h->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstMotCher(m); }, nullptr))
    return true;
  if (EstMotDuNoeud(h, 1569) &&
      ((h->mot && h->mot->EstOrigine3(true)) || h->ADependantGaucheAvecRelation(EstLienYObjetIndirect, true)))
    return true;
  return EstCoordination8AvecCoordonnantDouteux(h);
}

// ---- Node tests ------------------------------------------------------------------------------------

bool SArbre::EstVeutDireQue() {
  if (EstVeutDireQueSimple(this)) return true;
  if (!EstMotDuNoeud(this, 1771)) return false;
  SArbre* o = DonneDependantDroite(81);
  return o && o->DonneTraitsVerbaux() == 16 && EstVeutDireQueSimple(o);
}

bool SArbre::EstPouvoirMode2Personne4() {
  return EstMotDuNoeud(this, 1771) && DonneTraitsVerbaux() == 2 && DonneTempsCompose() == 1 && (DonnePersonne() & 4);
}

bool SArbre::AdmetSujetQuantifie(SArbre* d) {
  if (EstMotDuNoeud(this, 1671) && TrouveMotPrecedent(EstQueRelatifSansVirgule)) return true;
  if (EstMotDuNoeud(this, 1863) && EstEtreOuVivrePassif(d, true, false)) return true;
  if (EstMotDuNoeud(this, 1671) && (ATraitSyntaxique(11) || ATraitSyntaxique(16))) return true;
  if (EstPouvoirMode2Personne4() && CommenceApresMot(d, this)) return true;
  if (!ATraitOuComplement100(2637)) return false;
  if (EstMotDuNoeud(this, 1664) || EstMotDuNoeud(this, 1750)) return false;
  SArbre* det = d->DonneDependantGauche(122);
  if (!det) return false;
  // Departure: a moment of trait 542 right after the verb only («puis vient
  // le soir»), or after an adverb of sequence there («vient ensuite le
  // printemps»); further on it is the time of an imperative («Vient me voir le
  // soir» is «Viens»).
  if (d->ATrait(542)) return CommenceApresMotOuSuite(d, this);
  if (EstMotDuNoeud(d, 1313) && ArbreATrait1066EtNombre(det, 1)) {
    SArbre* c94 = d->DonneDependantDroite(94);
    SArbre* c92 = d->DonneDependantDroite(92);
    if ((c94 && c94->DonneCategorie() == 423) || (c92 && EstCategorieDansGroupe(c92->DonneCategorie(), 635)))
      return true;
  }
  if (!(EstMotDuNoeud(d, 1102) || EstMotDuNoeud(d, 1268) || EstMotDuNoeud(d, 1016) || EstMotDuNoeud(d, 995)))
    return false;
  if (!det->ATrait(1066)) return false;
  return CommenceApresMot(d, this);
}

// The quantity a co-occurrence kind may take: the determination test of a
// quantity, which no co-occurrence kind excludes (its one exclusion is a
// relation's). A number with its unit symbol after it («20 €») is a measure,
// as «20 euros» is, not a bare quantity.
bool SArbre::EstGroupeQuantitatif(std::uint16_t) {
  if (SArbre* symbole = DonneDependantDroite(300); symbole && symbole->DonneCategorie() == 197) return false;
  return EstDeterminationAdmise(0);
}
