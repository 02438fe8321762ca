// The node test of a complete tree: every node of a tree the parser would
// keep must pass SArbre::EstNoeudAcceptable under its link record.
#include "analex/propositions_graphies.h"
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/coordonnant.h"
#include "analyse/index_regles.h"
#include "analyse/noeuds_acceptation.h"
#include "analyse/predicats_formes_constructions_verbales.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/predicats_propositions_groupes_verbaux.h"
#include "analyse/predicats_reglages_espaces.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_mots_fixes.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_participes_formes_verbales.h"
#include "mots/predicats_petites_classes.h"
#include "mots/predicats_prepositions.h"
#include "mots/predicats_pronoms_mots.h"
#include "mots/predicats_pronoms_que.h"
#include "mots/predicats_verbes_particuliers.h"

namespace {

bool EstCategPreposition12Ou13(Mot* m) { return m->EstCategorie(12) || m->EstCategorie(13); }

bool EstDeterminantOuAdjectifMasculin(Mot* m) {
  return (m->EstCategorie(53) || m->EstCategorie(51) || m->EstCategorie(208)) && !m->EstOrigineEntre1Et5(false) &&
         (m->DonneGenre() & 1);
}

bool EstPronomSujetInitial(Mot* m) {
  if (!m->EstMotFixe(1409) && !m->EstMotFixe(1414) && !m->EstMotFixe(1408)) return false;
  return !m->TrouveMotAGauche(EstVerbe, false, false);
}

bool EstDeterminantSingulierContextuel(Mot* m) {
  if (EstDeterminantSingulierApresA(m) || EstDeterminantSingulierApresDe(m)) return true;
  if (EstDeterminantTrait1066MasculinSingulier(m) &&
      m->TrouveMotAGauche([](Mot* g) { return g->EstMotFixe(1439); }, false, false))
    return true;
  return m->DonneNombre() == 1 && EstDeterminantOuAdjectifMasculin(m);
}

// «été», the participle of «être».
bool EstParticipeEte(Mot* m) { return m->EstMotFixe(1671) && m->EstCategorie(205); }

// A participle of the auxiliary «avoir» followed by «été» («ayant été»).
bool EstAuxiliaireAvoirSuiviDEte(Mot* m) {
  return m->DonneModes() == 16 && EstCategAuxiliaire206EtMotAvoirEtCategAuxiliaire206SaufOrigine1A5(m) &&
         m->TrouveMotADroite(EstParticipeEte, false, false);
}

bool EstVerbeAttributifApres(Mot* m) {
  const bool etre = m->EstMotFixe(1671);
  const bool auxiliaire = EstCategAuxiliaire206EtMotAvoirEtCategAuxiliaire206SaufOrigine1A5(m);
  if (!etre && !auxiliaire && !m->EstMotFixe(1641) && !m->EstMotFixe(1748) && !m->EstMotFixe(1771) &&
      !m->EstMotFixe(1815))
    return false;
  if (!(m->DonneModes() & 2) || !((m->DonnePersonnes() & 4) || m->DonneNombre() == 1)) return false;
  if (etre) return true;
  if (auxiliaire && m->TrouveMotADroite(EstParticipeEte, false, false)) return true;
  if (m->TrouveMotADroite(EstMotEtreVEtModesEgal16, false, false)) return true;
  return m->TrouveMotADroite(EstAuxiliaireAvoirSuiviDEte, false, false) != nullptr;
}

// «y» after an impersonal «il» («il y a»), or «en» after such a «y» («il y en a»).
bool EstYApresIlImpersonnel(Mot* m) {
  return EstCategPronomPersonnelY(m) && m->TrouveMotAGauche(EstIlSingulierOuNeEliseApresIl, false, false);
}

bool EstEnApresYImpersonnel(Mot* m) {
  return EstCategPronomPersonnelEn(m) && m->TrouveMotAGauche(EstYApresIlImpersonnel, false, false);
}

}  // namespace

bool SArbre::EstAvoirAvecPronomAttendu(Mot* x) {
  if (!EstMotDuNoeud(this, 1569) || !(DonneTraitsVerbaux() & 1) || !(DonneTempsCompose() & 1)) return false;
  const std::uint8_t personne = DonnePersonne();
  if (DonneNombreLex() == 1) {
    if (personne & 4)
      return !TrouveMotSuivant(EstVerbeFiltreSaufOrigine1A6NiAutreLectureMotFixe) &&
             (x->TrouveMotAGauche(EstYApresIlImpersonnel, false, false) ||
              x->TrouveMotAGauche(EstEnApresYImpersonnel, false, false));
    if (personne & 1) return x->TrouveMotAGauche(EstMotJeEtDrapeauMorpho2, false, false) != nullptr;
    return false;
  }
  return (personne & 4) && DonneDependant(295) &&
         (x->TrouveMotADroite(EstCategPronomIndefini133, false, false) ||
          x->TrouveMotAGauche(EstCategPronomPersonnel113, false, false));
}

namespace {

bool EstLectureConjonction152(Mot* m) { return m->EstCategorie(152); }

bool EstPourcentagePlein(Mot* m) { return m->DonnePourcentage() == 128; }

bool ArbreATraitSyntaxique117(SArbre* n) { return n && n->ATraitSyntaxique(117); }

bool EstAdjectifAvecLectureVerbale(SArbre* n) {
  return ACategorieDeMot(n, 51) &&
         n->AAutreLectureMemeEtendue([](Mot* a, void*) { return EstVerbeFiltreSaufOrigine1A6NiAutreLectureMotFixe(a); },
                                     nullptr);
}

template <bool (*P)(Mot*)>
bool AAutreLecture(SArbre* n) {
  return n && n->mot && n->AAutreLectureMemeEtendue([](Mot* a, void*) { return P(a); }, nullptr);
}

bool AAutreLectureQuelconque(SArbre* n) {
  return n && n->mot && n->AAutreLectureMemeEtendue([](Mot*, void*) { return true; }, nullptr);
}

// A regional use marked on the word or on the word it is linked to.
bool AMarqueRegionale(Mot* m) {
  for (Mot* x : {m, m->DonneMotLie()})
    if (x)
      for (typTrait t : {105, 4289, 3167, 106, 3168, 107, 108})
        if (x->ATrait(t)) return true;
  return false;
}

bool EstLectureFiableSansMarqueRegionale(Mot* m) { return !m->EstOrigineEntre1Et6(false) && !AMarqueRegionale(m); }

bool EstFixe(Mot* w, int f) { return w->EstMotFixe(static_cast<NoMotFixe>(f)); }

bool NoyauGaucheEnDebut(SArbre* n) {
  SArbre* g = n->DonneNoyauGauche();
  return g && g->mot && g->mot->EstEnDebutDePhrase(false);
}

// Steps shared by every reading: the refusals that come before the weak
// reading test.
bool EstRefuseAvantLecture(SArbre* n, Mot* w, SArbre* pn, Maman* m) {
  const std::uint16_t categorie = n->DonneCategorie();
  if (EstCategorieDeClasse1(categorie) && categorie != 134) return true;
  if (w->EstCategorie(205)) {
    SArbre* aux = n->DonneDependantGauche(52);
    if (EstMotDuNoeud(aux, 1671) && aux->mot->TesteDrapeauMorpho4() && !n->DonneDependantGauche(242) &&
        n->TrouveMotPrecedent(EstPouvoirConjugue))
      return true;
  }
  if (categorie == 205) return true;
  if (categorie == 208 && n->TrouveMotPrecedent(EstDeterminantProbable)) return true;
  if (n->ATraitSyntaxique(88) || n->ATraitSyntaxique(89)) return true;
  if (((w->EstCategorie(45) && w->ATrait(1128)) || (EstFixe(w, 1289) && (n->DonneNombreLex() & 2))) &&
      !n->EstDetermine() &&
      !SArbre::EstDeterminantFacultatif(pn, n, m->relation, m->indicateurs & 0x1, m->indicateurs & 0x40))
    return true;
  if (!pn && w->EstCategorie(151) && w->EstCategorie151Ou206Filtre() &&
      AAutreLecture<EstCategParticipePasse208EtPourcentageSup77SaufLectureDouteuse>(n) &&
      n->DonneTraitsVerbaux() == 2 && (n->DonnePersonne() == 1 || n->DonnePersonne() == 2)) {
    SArbre* sujet = n->DonneDependant(295);
    if (!sujet || sujet->DonnePersonne() != n->DonnePersonne()) return true;
  }
  return n->ATraitSyntaxique(117) || n->ADependantSelon(ArbreATraitSyntaxique117, false);
}

// Departure: the reading kinds 28 and 29 asked here are the origin precision
// codes of the other-gender nouns proposed for a noun (feminine, masculine);
// no other reading carries them. The word just before the noun must agree
// with the variant alone: with a gender bit, as asked, an epicene «les» or
// «l'» would admit «actrices» wherever «acteurs» was typed.
bool EstFemininSeul(Mot* m) { return EstAdjectifOuDeterminantFeminin(m) && m->DonneGenre() == 2; }
bool EstMasculinSeul(Mot* m) { return EstDeterminantOuAdjectifMasculin(m) && m->DonneGenre() == 1; }

bool EstVarianteDeGenreAccordee(Mot* w) {
  switch (w->DonnePrecisionOrigine()) {
    case kPrecisionVarianteFeminine:
      return w->TrouveMotAGauche(EstFemininSeul, false, false) != nullptr;
    case kPrecisionVarianteMasculine:
      return w->TrouveMotAGauche(EstMasculinSeul, false, false) != nullptr;
    default:
      return false;
  }
}

// A weak reading is kept only in the constructions that call for it.
bool EstLectureFaibleAdmise(SArbre* n, Mot* w, SArbre* pn, std::uint16_t r) {
  if (n->EstFormeComposee() || n->ATraitSyntaxique(48) || w->EstCategorie(152)) return true;
  for (int f : {1436, 1865, 555, 480, 306})
    if (EstFixe(w, f)) return true;
  if (EstFixe(w, 449) && n->DonneNombreLex() == 1 && !n->TrouveMotSuivant(EstPrepositionSimple)) return true;
  if (w->EstCategorie(5) &&
      (EstEnDebutDePhrase(n) || NoyauGaucheEnDebut(n) || n->TrouveMotPrecedent(EstCategPreposition12Ou13)))
    return true;
  if (EstFixe(w, 1701) && (w->EstCategorie(208) || w->EstCategorie(205))) return true;
  if (EstVarianteDeGenreAccordee(w)) return true;
  if (r == 84 && w->EstCategorie(149) && (n->DonneNombreLex() & 2) && pn &&
      !(pn->mot && EstNomProbableEtNombreBit2SaufOrigine1A5(pn->mot)) &&
      !AAutreLecture<EstNomProbableEtNombreBit2SaufOrigine1A5>(pn))
    return true;
  if (n->EstAvoirAvecPronomAttendu(w)) return true;
  if (w->EstCategorie(151) && n->TrouveMotPrecedent(EstPronomSujetInitial)) return true;
  if (n->EstCategPronomDemonstratifCaEtProprieteEgal2EtAutreLectureCategDeterminant53EtTrait1072EtAutres() &&
      w->DonneOrigine() == 2)
    return true;
  if (EstFixe(w, 863) && n->TrouveMotPrecedent(EstDeterminantSingulierContextuel)) return true;
  if (w->EstCategorie(65)) {
    Mot* que = n->TrouveMotSuivant(EstCategPronomRelatifQue);
    if (que && que->TrouveMotADroite(EstVerbeAttributifApres, false, false)) return true;
  }
  return false;
}

}  // namespace

bool ContexteAnalyse::EstLienAdmisPourNoyau(Maman* m) {
  SArbre* x = m->noeud;
  Mot* w = x->mot;
  if (!w) return true;
  if (w->EstEnDebutDePhrase(false) && x->TermineLaPhrase(this) && !AAutreLectureQuelconque(x)) return true;
  if (x->ATrait(1129)) return x->AUnLienFige();
  if (x->ATrait(3511) || x->ATrait(2155)) return (m->indicateurs & kLienFige) != 0;
  SArbre* epithete = x->DonneDependantDroite(150);
  if (!epithete) return true;
  const bool nom = w->EstCategorie(45);
  if (!(nom && EstFixe(w, 1023)) && (!(nom && EstFixe(w, 1089)) || !AAutreLecture<EstNomProbable>(epithete)))
    return true;
  return x->EstLienFigeVers(epithete);
}

namespace {

bool PartageGenreEtNombre(SArbre* a, SArbre* b) {
  return (a->DonneGenreLex() & b->DonneGenreLex()) && (a->DonneNombreLex() & b->DonneNombreLex());
}

// A right dependant 150 that cannot be an epithet of the node: an adverb
// (112), or an adjective that may be a preposition before a determiner,
// disagreeing with it.
bool AEpitheteDiscordante(SArbre* n) {
  SArbre* d = n->DonneDependantDroite(150);
  if (!d || !d->mot) return false;
  const bool candidat =
      d->mot->EstCategorie(112) || (d->mot->EstCategorie(51) && AAutreLecture<EstPrepositionSimple>(d) &&
                                    d->TrouveMotSuivant(EstCategDeterminant53));
  return candidat && !PartageGenreEtNombre(d, n);
}

// Departure: the quantity test on the noun «pas» and its determiner asked
// here is taken for the «pas» noun test of the modifiers (a bare «pas», a
// free modifier, «même pas»): answering true or setting its byte refuses.
// A «pas» with a determiner stands: the test's determiner case asks for a
// likely adjective reading anywhere in the tree, which «fait» or «faux»
// always give, and would refuse «un faux pas».
bool EstQuantiteDePas(SArbre* n, Maman* m) {
  if (n->DonneDependantGauche(122)) return false;
  std::uint8_t sortie = 0;
  return n->EstPasNomAvecModifieur(&sortie, m) || sortie != 0;
}

// The refusals of a reliable reading.
bool EstLectureSureRefusee(ContexteAnalyse* c, SArbre* n, Mot* w, SArbre* pn, Maman* m) {
  const std::uint16_t r = m->relation;
  const std::uint8_t modes = n->DonneTraitsVerbaux();
  const std::uint8_t temps = n->DonneTempsCompose();
  if (w->EstCategorie(122) && AAutreLecture<EstLectureConjonction152>(n)) return true;
  if (EstFixe(w, 1620) && (temps & 1) && (modes & 1) && (n->DonneNombreLex() & 2) && (n->DonnePersonne() & 4) &&
      n->TrouveMotPrecedent(EstDeterminantSingulierContextuel))
    return true;
  if (EstFixe(w, 487) && w->EstDrapeauMorpho2() && n->DonneGenreLex() == 1 && w->DonneEtatCasse() == 2 &&
      n->DependantsTousParmiCodes(false, {222, 221}) && n->DonneDependantGauche(222) && n->DonneDependantDroite(221))
    return true;
  if (w->EstCategorie(51) && AAutreLectureDuMot(n, static_cast<NoMotFixe>(357)) && w->DonneNombreAccord() == 1 &&
      w->DonneGenreAccord() == 1 && ((n->DonneNombreLex() & 2) || (n->DonneGenreLex() & 2)) &&
      n->TrouveMotSuivant(EstParticipePasseOuAdjectifProbableFort))
    return true;
  if (ArbreEstAvoirPremierePersonneSingulier(n) && !w->EstCategorie(206) && !n->DonneDependant(295) &&
      !n->DonneDependant(297) && AAutreLectureQuelconque(n))
    return true;
  if (EstFixe(w, 1569) && (w->DonneEtatCasse() & 2) && (n->DonnePersonne() & 4) && (modes & 1) && (temps & 1) &&
      !w->EstOrigineEntre1Et6(true) && !CommenceLaPhrase(n) &&
      n->TrouveMotPrecedent([](Mot* p) { return p->ATrait(3593); }))
    return true;
  if (!n->EstCoordination() && w->EstCategorie(205) && !n->EstFormeComposee() && w->AParticipePasseInvariable(0) &&
      ((n->DonneGenreLex() & 2) || DonneNombreMotVariable(n) == 2) && AAutreLecture<EstPourcentagePlein>(n))
    return true;
  if (AEpitheteDiscordante(n)) return true;
  if (EstFixe(w, 484) && n->TrouveMotSuivant(EstMotPireOuMieuxSansMajusculeSignificative)) return true;
  if (w->EstCategorie(370) ||
      (n->EstTrait1128OuTrait4012EtAutres4() && !n->EstDetermine() && AAutreLecture<EstCategInterjection>(n)))
    return true;
  if (w->EstCategorie(68) && (w->ATrait(2138) || w->ATrait(2141) || w->ATrait(2139)) && !n->DonneDependant(133))
    return true;
  if (!c->EstLienAdmisPourNoyau(m) || c->EvalueEtrePlutotQueSuivre(n, true, m) || EstQuantiteDePas(n, m) ||
      n->EstBienSansDeterminant())
    return true;
  return r == 142 && !EstEnDebutDePhrase(n) && !NoyauGaucheEnDebut(n) && !c->EvalueQueXPourDisloquee(m, n, pn, true);
}

// The refusals of every node with a parent, and of roots of category 308.
bool EstRefuseSelonConstruction(ContexteAnalyse* c, SArbre* n, Mot* w, Maman* m) {
  SArbre* pn = m->mere ? m->mere->noeud : nullptr;
  const std::uint16_t r = m->relation;
  const std::uint16_t categorie = n->DonneCategorie();
  const std::uint8_t nombre = n->DonneNombreLex();
  if (!pn && categorie == 308) return true;
  if (EstFixe(w, 1763) && w->EstCategorie(205) && w->DonneGenreAccord() == 1 && w->DonneNombreAccord() == 2 &&
      nombre == 1)
    return true;
  if (r == 51 && pn && !pn->DonneDependant(81) &&
      (!pn->AUnLienFige() || !pn->DependantsDroiteTousParmiCodes(false, {51})))
    return true;
  if (w->EstCategorie151Ou206Filtre() && !n->DonneDependant(295) && n->DonneTraitsVerbaux() != 8) {
    SArbre* pronom = n->TrouveDescendantSelon(ArbreEstPronomPersonnel108, false);
    if (pronom && pronom->mot &&
        (pronom->mot->DonneFin() == w->DonneDebut() || pronom->mot->DonneDebut() == w->DonneFin()) &&
        pronom->mot->AAutreLectureDeCategorie(113))
      return true;
  }
  if (EstFixe(w, 1866) && ArbreEstVerbePersonneEtNombreSelonReglage(n) &&
      (!n->DonneDependant(295) || !n->DonneDependant(81)))
    return true;
  if (!n->DonneDependant(81) && n->EstFaireAvecComplementDetermine()) return true;
  if (n->ATraitSyntaxique(43)) return true;
  const bool personne =
      EstFixe(w, 1516) || (AAutreLecture<EstNomProbable>(n) && !pn && !n->TrouveMotSuivant(EstNomProbable));
  if (personne && n->TrouveMotPrecedent(EstCategDeterminant53SaufOrigine1A5)) return true;
  if (!pn && (categorie == 53 || EstFixe(w, 136) ||
              (w->EstCategorie(51) && (w->ATrait(1004) || ArbreEstTrait1002OuTrait3836(n)))))
    return true;
  if (EstFixe(w, 784) && !n->EstDetermine()) return true;
  if (n->ATraitSyntaxique(100) || n->ATraitSyntaxique(45)) return true;
  if (categorie == 688 && !n->EstEnonceIndependantVariante(c)) return true;
  if (EstFixe(w, 919) && !n->EstEspaceAccepte(m)) return true;
  if (r == 97 && pn) {
    SArbre* decisif = nullptr;
    if (!EvalueSujetApresVerbe(c, pn, m->mere, n, &decisif, false)) return true;
  }
  if (EstPouvoirConjugue(w)) return true;
  if (EstFixe(w, 1089) && nombre == 1) {
    SArbre* d = n->DonneDependantGauche(122);
    if ((!d || d->DonneNombreLex() != 1) && !n->DonneIndicateurLien(m, nullptr)) return true;
  }
  if (r == 122 && categorie == 71 && EstMotDuNoeud(pn, 1089) && pn->DonneNombreLex() == 1) return true;
  if (SArbre* d = n->DonneDependantDroite(150);
      d && d->EstCoordinationGenre1() &&
      static_cast<Coordonnant*>(d)->TestePremierMembreSeul(EstAdjectifAvecLectureVerbale))
    return true;
  return r == 150 && EstMotDuNoeud(pn, 744) && m->mere->relation == 0 && n->ATraitSyntaxique(21) &&
         n->DebuteAvecSonMot(true) && !PartageGenreEtNombre(pn, n);
}

}  // namespace

// «espace» is masculine but for the typographic space: a feminine reading
// stands only in a fixed structure, on a link flagged 0x40, or beside a
// feminine adjective («une espace fine»). A masculine reading (or one open in
// gender) always stands: the literal contract would refuse «d'espace».
bool SArbre::EstEspaceAccepte(Maman* m) {
  if (DonneGenreLex() != 2) return true;
  if (AUnLienFige() || (m && (m->indicateurs & (kLienFige | 0x40)))) return true;
  auto adjectifFeminin = [](SArbre* d) { return d && d->mot && d->mot->EstCategorie(51) && (d->DonneGenreLex() & 2); };
  return adjectifFeminin(DonneDependantDroite(150)) || adjectifFeminin(DonneDependantGauche(151));
}

namespace {

// Departure: the marked word that follows the head is a missing-word
// proposal (origin 10, word flag 25): the head then takes the mark of a word
// after which a word may be missing, which the failure intervals read.
bool EstMotManquantPropose(Mot* m) { return m->DonneOrigine() == 10 && m->EstDrapeau25(); }

bool EstNoyauAvecSuiteMarquee(SArbre* x) {
  return x && x->mot && x->mot->DonneOrigine() != 12 && x->mot->TrouveMotADroite(EstMotManquantPropose, false, false);
}

}  // namespace

bool SArbre::EstNoeudAcceptable(ContexteAnalyse* c, Maman* m) {
  SArbre* n = this;
  if (n->ATraitSyntaxique(124)) return false;
  if (n->TesteNoyauGauche(EstNoyauAvecSuiteMarquee)) n->DonneNoyauGauche()->MetsTraitMot65(true);
  SArbre* pn = m->mere ? m->mere->noeud : nullptr;
  if (n->EstCoordination() && !m->mere) return false;
  Mot* w = n->mot;
  if (!w) return true;
  // A regional reading beside a reliable common one stands only where a rule asked for it.
  if (AMarqueRegionale(w) && AAutreLecture<EstLectureFiableSansMarqueRegionale>(n)) return n->ATraitSyntaxique(48);
  const std::uint16_t r = m->relation;
  if (r == 16 || r == 166 || r == 202) return true;
  if (EstRefuseAvantLecture(n, w, pn, m)) return false;
  if (w->EstOrigineEntre1Et6(false)) return EstLectureFaibleAdmise(n, w, pn, r);
  if (EstLectureSureRefusee(c, n, w, pn, m)) return false;
  if (EstRefuseSelonConstruction(c, n, w, m)) return false;
  if (!w->EstCategorie(151) || !n->DonneDependantDroite(268)) return true;
  if (n->DonneDependantGauche(203)) return true;
  if (!pn || n->DonneTraitsVerbaux() != 16) return false;
  return pn->DonneDependantGauche(203) != nullptr;
}
