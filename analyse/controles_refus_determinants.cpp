// The determiner refusal of relations 122 and 125 on a noun: agreement of
// the determiner with the noun and with the noun's traits, the nouns and
// neighbours that refuse a determiner, the determiner shared by a
// coordination and the ambiguities in which a determiner reading is
// implausible («nous les avons vus»). True refuses; the weight may be
// lowered on the way.
#include "analyse/autres_lectures.h"
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_complements.h"
#include "analyse/coocs_partages.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_determinants_quantifieurs.h"
#include "analyse/predicats_mots_constructions.h"
#include "analyse/predicats_noms.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/preverifications_services.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "mots/predicats_adverbes_negation.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"
#include "mots/predicats_contextes_determinants_noms.h"
#include "mots/predicats_emojis_formes_relais.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_mots_fixes.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_ponctuation_limites.h"
#include "mots/predicats_prepositions.h"
#include "mots/predicats_profil_auteur.h"
#include "mots/predicats_pronoms_mots.h"

namespace {

// Genders are masks, 1 for masculine and 2 for feminine. 3 and 2 share a bit and agree, 1 and 2 do
// not, and a gender of 0 agrees with nothing.
bool GenresAccordes(SArbre* a, SArbre* b) { return (a->DonneGenreLex() & b->DonneGenreLex()) != 0; }

// Another reading over the node's span passes the test.
bool AAutreLecture(SArbre* n, bool (*test)(Mot*)) {
  // The address of the parameter `test` travels through the void pointer, not the function pointer
  // itself. It is valid only during this call, so it must not be kept by the search.
  return n->AAutreLectureMemeEtendue([](Mot* m, void* t) { return (*static_cast<bool (**)(Mot*)>(t))(m); }, &test);
}

bool AAutreMotFixe(SArbre* n, NoMotFixe f) { return n->mot && AAutreLectureMotFixe(n->mot, static_cast<int>(f)); }

bool EstAdjectifOuParticipePasse(Mot* m) { return m->EstCategorie(51) || m->EstCategorie(208); }
bool EstConjonctionQue(Mot* m) { return m->EstCategorie(170); }
bool EstCeMorpho2HorsOrigine1A5(Mot* m) {
  return m->EstMotFixe(1393) && m->EstDrapeauMorpho2() && !m->EstOrigineEntre1Et5(false);
}
bool EstLectureQuelconque(Mot*) { return true; }
bool EstInterjection(Mot* m) { return m->EstCategorie(1); }
bool EstLectureVerbaleTroisiemeSingulier(Mot* m) {
  // The number must have the singular bit without the plural one: a form good for both (3) fails.
  // Bit 4 of the persons is the third person.
  return (m->EstCategorie(151) || m->EstCategorie(205) || m->EstCategorie(208)) && !m->EstOrigineEntre1Et6(false) &&
         (m->DonneNombre() & 3) == 1 && (m->DonnePersonnes() & 4);
}
bool EstAdjectifTrait993(Mot* m) { return m->EstCategorie(51) && m->ATrait(993); }
bool EstPossible(SArbre* n) { return EstMotDuNoeud(n, 187); }

// Step 8 of the refusal: a determiner whose gender the noun does not share.
// Returns 1 to refuse, 0 to go on.
int RefuseDeterminantDiscordant(ContexteAnalyse* c, SArbre* nom, SArbre* det, SArbre* epithete) {
  // A failed agreement refuses at once, except for a noun that also reads as word 920 and is tied
  // by a fixed link to its right dependant 150.
  if (c->EvalueAccordAdjectifNom(nom, det) &&
      !(AAutreMotFixe(nom, 920) && nom->EstLienFigeVers(nom->DonneDependantDroite(150))))
    return 1;
  // These exemptions accept the discordant determiner with no change of weight, before the
  // epithet's other readings are looked at.
  if (nom->ATrait2028Ou2029Actif() || EstHabiletePasMaxEtOptionSansBit2(c->contextePerso) ||
      nom->EstMesureAvecAdjectifBonBeau(det) || nom->EstDependantGauche242EtCategVerbeEtCategNom45())
    return 0;
  // The remaining doubts concern an epithet that begins exactly where the determiner ends; without
  // one the discordance is let through.
  if (!epithete || !epithete->mot || det->DonneFin() != epithete->mot->DonneDebut()) return 0;
  std::uint8_t indicateur = 0;
  // The call fills `indicateur`, so it has to stay before the test of that variable in the
  // condition. Both an incompatible determiner and a raised indicator are needed.
  if (!det->EstGenreNombreCompatible(nom->DonneGenreLex(), det->DonneNombreLex(), &indicateur) && indicateur &&
      AAutreLectureAvec(epithete, EstNomProbableEtConditionEtCondition, det)) {
    if (AAutreLecture(nom, EstPourcentageSup77SaufLexieDrapeau3NiLectureDouteuseNiOrigine1A5)) return 1;
    std::uint8_t sortie = 0;
    // The question put to the determiner is now put to the epithet, with the same gender and
    // number. If it fails too, the determiner is refused; otherwise the reading goes on at 96/128.
    if (!epithete->EstGenreNombreCompatible(nom->DonneGenreLex(), det->DonneNombreLex(), &sortie)) return 1;
    c->MultipliePoids(96);
  }
  Mot* verbe = nullptr;
  // The genders must be equal here, not merely share a bit. This penalty may follow the previous
  // one: 96/128 twice leaves about 56 %.
  if (epithete->DonneGenreLex() == det->DonneGenreLex() &&
      nom->TrouveAutreLectureMemeEtendue([](Mot* m, void*) { return EstLectureVerbaleTroisiemeSingulier(m); }, nullptr,
                                         &verbe)) {
    // `verbe` is the reading the search has just found. Two fixed verbs refuse outright; another
    // verb only costs weight.
    if (verbe->EstMotFixe(1679) || verbe->EstMotFixe(1569)) return 1;
    c->MultipliePoids(96);
  }
  return 0;
}

// «Le ciel et bleu.»: the members under one singular determiner close the
// sentence (an adverb or a time complement may follow), and the «et» between
// them also reads as the proposed «est»; the sentence has then no verb but
// that one. Heuristic of ours: a last member that also reads as an adverb may
// stand before the closing adjective or participle («La fenêtre et mal fermée.»).
bool EstAttributPrisPourCoordination(Coordonnant* coordination) {
  SArbre* et = nullptr;
  // The loop does not stop at a match: if several links have relation 3, the last one is kept as
  // «et».
  for (int i = 0; i < coordination->nbLiens; ++i)
    if (coordination->liens[i].relation == 3) et = coordination->liens[i].dependant;
  SArbre* dernier = coordination->DonneDernierMembreSimple();
  if (!et || !dernier || !dernier->mot) return false;
  const Mot* fin = dernier->mot;
  const auto attribut = [](Mot* x) {
    return x->EstCategorie(51, false) || x->EstCategorie(205, false) || x->EstCategorie(208, false);
  };
  // The end moves one step right only when the last member does not close the sentence and also
  // reads as an adverb. In «La fenêtre et mal fermée.» it passes from «mal» to «fermée», and the
  // next test is then made on «fermée».
  if (!FinitLaPhraseSaufCirconstanciel(fin) && fin->AAutreLectureDeCategorie(35))
    if (const Mot* apres = fin->TrouveMotADroite(attribut, false, true)) fin = apres;
  if (!FinitLaPhraseSaufCirconstanciel(fin)) return false;
  // The reading «est» must be of origin 3; a reading «être» of another origin does not count.
  return et->AAutreLectureMemeEtendue(
      [](Mot* m, void*) { return m->EstOrigine3(false) && m->EstMotFixe(MotFixeEtreV); }, nullptr);
}

}  // namespace

// The steps run in order and the first objection returns true. Penalties multiply along the way
// and are not undone, so a determiner may be refused after the weight has dropped. Both nodes must
// be non-null, as they are read without a test.
bool ContexteAnalyse::RefuseDeterminant(SArbre* nom, SArbre* det) {
  SArbre* epithete = nom->DonneDependantGauche(151);
  // 1-6: the noun, the determiner and their neighbours.
  if (nom->EstSuiviDUnMotAdmis(false) || nom->ATraitSyntaxique(80)) return true;
  if (EstMotDuNoeud(det, 512) && nom->ATrait(2121)) return true;
  if (nom->DonneDependantDroite(24) && !det->ATrait(1064)) return true;
  // A determiner of origin 3 is dropped when word 1393 is found near it, the noun also reads as an
  // adjective or past participle, and «que» follows.
  if (det->mot && det->mot->EstOrigine3(false) && (det->ATrait(1068) || det->ATrait(1072)) &&
      det->mot->TrouveMotSelon(EstCeMorpho2HorsOrigine1A5, false, false) &&
      AAutreLecture(nom, EstAdjectifOuParticipePasse) && nom->TrouveMotSuivant(EstConjonctionQue))
    return true;
  // Only a purely feminine determiner is refused; one of both genders (3) passes.
  if (EstMotDuNoeud(nom, 1169) && det->DonneGenreLex() == 2) return true;
  if (EstCategorieDansGroupe(det->DonneCategorie(), 582) && det->DonneDependantDroite(147)) return true;
  // EstLectureQuelconque accepts whatever it is given, so the last test of this condition asks
  // simply whether the noun's span has another reading.
  if (!det->ATrait(1064) && !nom->DonneDependantGauche(215) && nom->ATrait(337) && nom->AInfoFlexion(1703) &&
      !GenresAccordes(det, nom) && AAutreLecture(nom, EstLectureQuelconque))
    return true;

  if (nom->EstCoordination()) {
    // 7: the determiner shared by the members.
    auto* coordination = static_cast<Coordonnant*>(nom);
    if (nom->ATraitSyntaxique(24)) return true;
    // A coordination of this kind keeps its determiner only with at least four members, and then
    // only if the determiner is one of the plural ones tested or word 489. Three members are
    // refused even with a plural determiner.
    if (nom->EstCoordinationGenre1() &&
        (coordination->NbMembres < 4 || (!det->EstDeterminant1066Ou1072Ou1068Pluriel() && !EstMotDuNoeud(det, 489))))
      return true;
    if (det->DonneDependantDroite(170) && det->ATrait(1081)) return true;
    if (SArbre* d3 = nom->DonneDependant(3); d3 && d3->DonneDependantDroite(30)) return true;
    // A plural determiner, or one like «aucun» or «chaque», leaves the weighing to a separate
    // method. A singular one must pass the stricter sharing tests below.
    if ((det->DonneNombreLex() & 2) || det->EstMotAucunDetOuNoeudDeterminantIndefiniOuChaque()) {
      PenaliseDeterminantDeCoordination(nom, det);
    } else {
      if (!nom->ADependantsGaucheAdmis() || nom->AInfoFlexion(1733)) return true;
      // A singular determiner the members cannot share is refused for three kinds of determiner
      // and merely costs 108/128 for the others.
      if (!nom->AdmetDeterminantPartage(det)) {
        if (ArbreEstDeterminantDeNombreAvecA(det, 1) ||
            ArbreEstTrait1066EtDrapeauMorpho0EtMotPrecedentCategPrepositionDeSaufOrigine1A5EtAutres(det, 1) ||
            det->DonneCategorie() == 254)
          return true;
        MultipliePoids(108);
      }
      // 32/128 keeps a quarter of the weight: the coordination stays possible but loses to a
      // reading of comparable weight. After the 108/128 above, about 21 % remains.
      if (EstAttributPrisPourCoordination(coordination)) MultipliePoids(32);
    }
  } else {
    // 8: agreement with the noun, through the epithet placed before it.
    if (epithete && EstMotDuNoeud(epithete->DonneDependantGauche(25), 378)) return true;
    // The discordance function answers an int used as a truth value; 0 means go on, perhaps with a
    // lowered weight.
    if (!GenresAccordes(det, nom) && RefuseDeterminantDiscordant(this, nom, det, epithete)) return true;
  }

  // 9: abbreviations and symbols of trait 1247.
  if (nom->ATrait(1247)) {
    // Trait 1247 is accepted on a word only if it is an abbreviation and the tree test confirms
    // it.
    if (!nom->mot || !nom->mot->EstAbreviation(false, nullptr) || !ArbreEstTrait1247OuTrait1127EtTrait1177(nom))
      return true;
    if (epithete || nom->DonneDependantDroite(92) || nom->DonneDependantDroite(150)) {
      MultipliePoids(115);
    } else {
      // Without epithet or complement, dependants other than 209 refuse. A noun with no link at
      // all keeps 89/128, about 70 %, while one with a 209 keeps its full weight.
      if (!nom->DependantsTousParmiCodes(false, {209})) return true;
      if (!nom->nbLiens) MultipliePoids(89);
    }
  }
  // 10-13: «non», comparatives, «zéro», «autre», «fois».
  if (AAutreMotFixe(nom, 387)) {
    // Where the noun also reads as word 387, the determiner must admit the masculine and the
    // following word must not have morphological flag 4. At the end of the text `suivant` is null
    // and raises no objection.
    Mot* suivant = nom->TrouveMotSuivant(EstLectureQuelconque);
    if (!(det->DonneGenreLex() & 1) || (suivant && suivant->TesteDrapeauMorpho4())) return true;
  }
  if (ACategorieDeMot(det, 101)) {
    SArbre* complement = nom->DonneDependantDroite(92);
    // «possible» is sought as the noun's own epithet and one level down, under its complement 92.
    if (EstPossible(nom->DonneDependantDroite(150)) ||
        (complement && EstPossible(complement->DonneDependantDroite(150))))
      return true;
  } else if (nom->DonneDependantDroite(149) && (!epithete || !epithete->EstMeilleurPireOuPlusMoins())) {
    return true;
  }
  if (nom->DonneDependantGauche(317) || EstMotDuNoeud(nom, 1388)) return true;
  if (ACategorieDeMot(det, 58) && nom->EstAvecAdjectifAutre()) return true;
  // Both numbers must have the plural bit; a determiner that is singular only does not meet this
  // objection.
  if ((nom->DonneNombreLex() & 2) && AAutreLecture(nom, EstMotFois) && (det->DonneNombreLex() & 2)) return true;
  // 14-17: «ce», the singular determiners, «est», «plus».
  if (EstMotDuNoeud(det, 487) && det->DonneNombreLex() == 1 && det->DonneGenreLex() == 1 &&
      !det->MotDrapeauMorpho2()) {
    if (AAutreMotFixe(nom, 268)) return true;
    // Applies to a determiner of origin 1 to 5 set right before a noun whose reading is doubtful
    // and that may also be a verb or auxiliary.
    if (det->mot->EstOrigineEntre1Et5(false) && ArbreEstLectureDouteuse(nom) &&
        AAutreLecture(nom, EstVerbeOuAuxiliaire206) && det->EstImmediatementAvant(nom, false))
      return true;
  }
  if (ArbreEstDeterminantTrait1064Singulier(det)) {
    if (ArbreEstCategNom45EtInfoFlexion1717SaufInfoFlexion1703(nom) && !nom->DonneDependant(199) && !epithete)
      return true;
    if (EstMotDuNoeud(nom, 1277)) return true;
    if (EstMotDuNoeud(nom, 1185) && (det->DonneGenreLex() == 2 || nom->DonneDependantDroite(150))) return true;
  }
  // Departure: the elided «l'» is of both genders, and is the only article «est» ever takes («de l'est»,
  // «à l'est de»); the masculine the test asked for refused it, so every «l'est» failed.
  if (EstMotDuNoeud(nom, 925) && !(det->ATrait(1066) && det->DonneNombreLex() == 1 && (det->DonneGenreLex() & 1)))
    return true;
  if ((EstMotDuNoeud(nom, 1200) || AAutreLecture(nom, EstMotMieuxAdvCompar) || AAutreMotFixe(nom, 382) ||
       AAutreMotFixe(nom, 181)) &&
      (det->DonneNombreLex() & 1) && det->DonneGenreLex() == 2)
    return true;
  // 18-19: the quantified noun, «autre».
  if (SArbre* quantite = nom->DonneDependantGauche(215)) {
    // A noun already quantified through relation 215 does not take a determiner of category 61 or
    // 255, nor one that also reads as word 46.
    if (det->DonneCategorie() == 61 || det->DonneCategorie() == 255 || AAutreMotFixe(det, 46)) return true;
    if (quantite->AComplement194IntroduitParDe()) return true;
  }
  if (EstMotDuNoeud(nom, 769)) {
    if (det->DonneCategorie() == 61 || det->DonneCategorie() == 255 || EstMotDuNoeud(det, 489)) return true;
    // For word 769 a plural determiner of trait 1064 is refused or not according to the personal
    // context, so the same sentence may be judged differently under different settings.
    if (det->ATrait(1064) && (det->DonneNombreLex() & 2) && !EstHabiletePasMaxEtOptionSansBit2(contextePerso))
      return true;
  }
  // 20-23: adjectival nouns, «content», «bien», traits 2141 and the variants, interjections.
  if ((det->ATrait(1066) || det->ATrait(1067) || det->ATrait(1072)) &&
      nom->DependantsGaucheTousParmiCodes(false, {151}) && AAutreLecture(nom, EstAdjectifTrait993))
    return true;
  // Word 848 admits determiners of trait 1072 and no others.
  if (EstMotDuNoeud(nom, 848) && !det->ATrait(1072)) return true;
  if (nom->EstBienSingulier() && !VerifieEpitheteDeBien(nom, det)) return true;
  if (ACategorieDeMot(nom, 45) && nom->ATrait(2141) && det->DonneGenreLex() != 2) return true;
  if (nom->EstNombreIncompatibleAvecVariante(det)) return true;
  if (det->mot && det->MotDrapeauAccord4() && AAutreLecture(det, EstPronomPersonnelComplement) &&
      AAutreLecture(nom, EstInterjection))
    return true;
  // 24: gender and number demanded by the noun's traits.
  const std::uint8_t genre = det->DonneGenreLex();
  // The test is for the exact value: a determiner of both genders (3) is refused too. The three
  // tests that follow spare nouns with a fixed link; this one does not.
  if (nom->ATrait(3529) && genre != 1) return true;
  if (nom->ATrait(4084) && genre != 1 && !nom->AUnLienFige()) return true;
  if (nom->ATrait(4303) && genre != 2 && !nom->AUnLienFige()) return true;
  if (nom->ATrait(4239) && genre != 1 && !nom->AUnLienFige() &&
      !nom->TrouveDependantSelon(ArbreEstGroupeCateg631Masculin, false))
    return true;
  // Here the bit is tested, so a gender of 3 passes, unlike in the exact comparisons above. The
  // number test on the next line is exact again: 3 is refused and 2 accepted.
  if (nom->ATrait(4012) && !(genre & 2)) return true;
  if (nom->ATrait(4091) && det->DonneNombreLex() != 2) return true;
  // 25: a determiner of origin 3 before a word that is also a preposition.
  if (det->mot && det->mot->EstOrigine3(false) && AAutreLecture(nom, EstPrepositionSimple)) return true;
  // 26: «nous les avons vus»: the pronoun read as a determiner of «avons».
  if (!det->ATrait(1066) || !det->mot || det->MotDrapeauMorpho0()) return false;
  // From here to the end the default answer is to accept: each failed condition returns false, and
  // refusing takes the whole pattern «nous», pronoun, «avons», participle. A determiner without
  // the plural bit stays in play only through morphological flag 2.
  if (!(det->DonneNombreLex() & 2) && !det->MotDrapeauMorpho2()) return false;
  if (!det->EstImmediatementAvant(nom, false) || !AAutreLecture(nom, EstMotAvoirEtPersonnesEgal1EtNombreEgal2EtAutres))
    return false;
  if (!det->TrouveMotPrecedent(EstNous)) return false;
  bool fige = false, marque = false;
  SArbre* participe = nom->DonneDependantDroiteEtIndicateurs(150, &fige, &marque);
  // The participle must begin exactly where «avons» ends and also have a reading of category 205;
  // an adverb between them is enough to keep the determiner.
  if (!participe || !nom->mot || nom->mot->DonneFin() != participe->DonneDebut() ||
      !participe->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->DonneCategorie() == 205; }, nullptr))
    return false;
  // A determiner that is singular only is refused whatever the two indicators say. For a plural
  // one, a link that is fixed or marked is taken as a sign of a real noun group and saves it.
  if (det->DonneNombreLex() == 1) return true;
  return !fige && !marque;
}

// Same sense as RefuseDeterminant, true to refuse, but it answers without touching any weight, and
// a null determiner is itself refused.
bool SArbre::RefuseDeterminantDeNomPropre(SArbre* det) {
  if (!det || ATrait(1247) || ACategorieDeMot(this, 151) || ATrait(1210)) return true;
  const std::uint8_t genre = det->DonneGenreLex();
  const std::uint8_t nombre = det->DonneNombreLex();
  const bool defini = det->ATrait(1066);
  // A proper noun of trait 1218 takes a determiner in one case: the noun is bare and the
  // determiner is definite, feminine only and able to be singular.
  if (EstNomPropreAvecTrait1218(this) && !(EstSansDependantPropre(false) && genre == 2 && (nombre & 1) && defini))
    return true;
  // Three traits require a definite determiner: 2016 in the singular, 3528 in the plural, 3964 in
  // either. A definite plural (number 2) thus fails for 2016, since 2 & 1 is 0, and passes for
  // 3528.
  if ((ATrait(2016) && !((nombre & 1) && defini)) || (ATrait(3528) && !((nombre & 2) && defini)) ||
      (ATrait(3964) && !defini))
    return true;
  // Stricter than for common nouns: a fixed link does not excuse trait 4084 here, though it still
  // excuses 4303 on the next line.
  if ((ATrait(3529) || ATrait(4084)) && genre != 1) return true;
  if (ATrait(4303) && genre != 2 && !AUnLienFige()) return true;
  if ((ATrait(4239) && !(genre & 1)) || (ATrait(4012) && !(genre & 2)) || (ATrait(4091) && !(nombre & 2))) return true;
  if (DonneDependantDroite(225) || DonneDependantGauche(133) || det->EstGenreCompatibleAvecTraits(this)) return true;
  if (SArbre* quantite = DonneDependantGauche(215); quantite && quantite->AComplement194IntroduitParDe()) return true;
  // A node of category 523 needs a definite masculine singular determiner that touches it, with
  // nothing in between.
  if (DonneCategorie() == 523 && (!det->EstDeterminantTrait1066MasculinSingulier() || det->DonneFin() != DonneDebut()))
    return true;
  if (mot && AAutreLecture(this, EstNomProbable)) {
    if (EstMinusculeAutorisee(mot)) return true;
    // Concerns a plural name of origin 3 that can vary in number and also has a likely reading
    // with information 1641: the plural determiner then points to that other reading.
    if (mot->EstOrigine3(false) && (nombre & 2) && mot->VarieEnNombre() && (DonneNombreLex() & 2) &&
        AInfoFlexion(1811) &&
        AAutreLecture(this, [](Mot* m) { return m->DonneInfoFlexion(1641) && !EstLectureDouteuse(m); }))
      return true;
  }
  // One member of category 68 with trait 1128 is enough to refuse the determiner for the whole
  // coordination.
  return EstCoordination() && static_cast<Coordonnant*>(this)->ChercheUnMembre(
                                  [](SArbre* m) { return ACategorieDeMot(m, 68) && m->ATrait(1128); });
}

namespace {

bool EstAnnee(Mot* m) { return m->EstCategorie(100); }
bool EstIdentifiant(Mot* m) { return m->EstCategorie(84); }
bool EstNombre69(Mot* m) { return m->EstCategorie(69); }
bool EstNomPropre1524(Mot* m) { return m->EstCategorie(68) && m->DonneInfoFlexion(1524); }

// A month noun (information 1711) whose complement 45, if any, is a year.
bool EstNomDeMoisSansComplement(SArbre* n) {
  if (!n->AInfoFlexion(1711)) return false;
  SArbre* complement = n->DonneDependant(45);
  return !complement || ACategorieDeMot(complement, 100);
}

}  // namespace

// Refusals come first; the last two lines then demand that what is left be a number or a
// coordination. The weight is changed in a single place, for a possible address number.
bool ContexteAnalyse::RefuseQuantifiant(SArbre* nom, SArbre* quantite) {
  // 1-4: the noun and the quantifier group.
  if (nom->ATrait(3612)) {
    SArbre* annee = nom->DonneDependantDroite(45);
    // The complement counts as a year by its chosen category or by another reading over the same
    // span.
    if (annee && (ACategorieDeMot(annee, 100) || AAutreLecture(annee, EstAnnee))) return true;
  }
  if (AAutreLecture(quantite, [](Mot* m) { return m->EstCategorie(756); }) && EstNomDeMoisSansComplement(nom))
    return true;
  if ((nom->DonneCategorie() == 68 && ACategorieDeMot(nom, 45)) || nom->ATrait(1247) ||
      AAutreLecture(nom, EstMotFois) || AComplementDroitBloquant(quantite, false) ||
      !quantite->EstSansMarquesAppariees())
    return true;
  if (nom->DonneCategorie() == 45 && (EstMotDuNoeud(nom, 925) || nom->DonneDependantGauche(317) ||
                                      ArbreEstCategNom45EtInfoFlexion1717SaufInfoFlexion1703(nom)))
    return true;
  if (nom->ATrait(1419) && (nom->DonneNombreLex() & 1) && quantite->EstCoordination()) {
    auto* coordination = static_cast<Coordonnant*>(quantite);
    SArbre* dernier = coordination->DonneDernierMembreSimple();
    const std::int64_t v = dernier ? DonneValeurNumerale(dernier) : 0;
    // Refuses two members whose last is worth 1 or -1 before a noun that admits the singular. Zero
    // is left out because it is also the value set when no last member is found: 1 refuses, 2 and
    // 0 go on.
    if (coordination->NbMembres == 2 && v >= -1 && v <= 1 && v != 0) return true;
  }
  // Heuristic of ours: after a floating «tous deux», «toutes trois», a noun that «avoir» takes bare is that
  // bare object («Ils ont tous deux raison.»), the cardinal belonging to «tous».
  if (nom->mot && EstNomPrisNuParAvoir(nom->mot) && EstNombreCardinal(quantite) &&
      quantite->TrouveMotPrecedent(EstMotToutPluriel))
    return true;
  // 5: a number.
  if (quantite->DonneCategorie() == 69) {
    // A capitalised noun after a number that may also be an identifier (category 84) is refused,
    // provided the number has none of the morphological flags tested.
    if (quantite->mot && quantite->mot->DonneDrapeauxMorpho30() == 0 && nom->AInfoFlexion(1674) && nom->mot &&
        nom->MotCommenceParMajuscule() && quantite->mot->TrouveMotSelon(EstIdentifiant, false, false))
      return true;
    // A possible address number is refused when the noun has a quantity complement or the number
    // opens the sentence. Elsewhere it stays possible at 108/128.
    if (VerifieNumeroDAdresse(nom, quantite, true)) {
      if ((nom->DonneCategorie() == 45 && EvalueComplementDeQuantite(nom, false, false)) ||
          EstEnDebutDePhrase(quantite, this))
        return true;
      MultipliePoids(108);
    }
    if (nom->ATrait(1114)) {
      bool fige = false, incise = false;
      SArbre* epithete = nom->DonneDependantDroiteEtIndicateurs(150, &fige, &incise);
      // A fixed or marked epithet proves nothing about agreement, so it is left out of the check.
      if (epithete && !fige && !incise) {
        if ((epithete->mot && epithete->MotDrapeau25()) || !GenresAccordes(nom, epithete)) return true;
        // The genders are known to agree by now, so the number decides, and only for an epithet
        // set apart from the noun: a plural noun (2) with a singular epithet (1) gives 0 and
        // refuses.
        if (nom->mot && epithete->DonneDebut() != nom->mot->DonneFin() &&
            (!GenresAccordes(nom, epithete) || !(nom->DonneNombreLex() & epithete->DonneNombreLex())))
          return true;
      }
    }
    if ((nom->ATrait(996) && nom->DebuteAvecSonMot(false)) || AAutreMotFixe(nom, 744) ||
        (EstMotDuNoeud(nom, 598) && nom->TrouveMotSuivant(EstNombre69)) || quantite->EstAnneeApresSymbole())
      return true;
  }
  // 6-8: proper nouns, capitals and codes.
  if (ACategorieDeMot(nom, 68) &&
      (nom->ATrait(1218) || (nom->AInfoFlexion(1524) && quantite->EstNombreDeQuatreOuCinqChiffres())) &&
      !(nom->mot->EstDrapeau8() && nom->mot->DonneEtatCasse() == 2 && !EstEnDebutDePhrase(quantite, this)))
    return true;
  // Written capitals and codes of group 637 are judged by the word's own flag, so a node without a
  // word is not refused here.
  if (EstCategorieDansGroupe(nom->DonneCategorie(), 637) && nom->mot && nom->mot->TesteDrapeauMorpho4()) return true;
  // Four or five digits before a capitalised common noun that may also be a proper noun with
  // information 1524 are not taken as a quantity.
  if (quantite->EstNombreDeQuatreOuCinqChiffres() && ACategorieDeMot(nom, 45) && nom->MotCommenceParMajuscule() &&
      AAutreLecture(nom, EstNomPropre1524))
    return true;
  // 9: a cardinal other than one, a number or a coordination of numbers.
  if (EstNombreDifferentDeUn(quantite)) return false;
  // What remains includes «un» and groups that are not cardinals: a node of category 69 or a
  // coordination is still accepted, the rest refused.
  return !ACategorieDeMot(quantite, 69) && !quantite->EstCoordination();
}
