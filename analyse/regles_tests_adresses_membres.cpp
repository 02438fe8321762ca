// Rule tests of participle introducers, postal addresses, an adverb before a
// possessive, noun complements of a fronted group, «sans aucun», fronted
// interrogative elements, «que» highlighting, second members of correlations
// and comparisons, and an infinitive after a verb of trait 4040
// (declarations in regles_tests_mises_en_relief.h).
#include "analyse/controles.h"
#include "analyse/controles_relatives.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_mots_fixes_codes.h"
#include "analyse/predicats_personne_nombre.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_tests.h"
#include "analyse/regles_tests_adresses_membres.h"
#include "analyse/regles_tests_cooc.h"
#include "analyse/regles_tests_mises_en_relief.h"
#include "analyse/regles_tests_noeuds.h"
#include "constantes/codes_composes.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"
#include "mots/predicats_noms_propres_casse.h"
#include "mots/predicats_ponctuation_limites.h"

namespace {

// Kept as a plain function because EstCodePostalOuLieu both calls it directly and passes it to
// EstVirguleDevant as the predicate for the reading after a comma.
bool EstNomPropreInfo1524(Mot* m) { return m->EstCategorie(68) && m->DonneInfoFlexion(1524); }

// m is a comma and the reading right after it passes p.
bool EstVirguleDevant(Mot* m, bool (*p)(Mot*)) { return m->EstCategorie(184) && m->TrouveMotADroite(p, false, true); }

// A locution of category 179 is turned away, so only a lone parenthesis counts.
// EstParentheseDevantLieu also hands this function to EstVirguleDevant, which gives the three-step
// form: comma, parenthesis, place.
bool EstParentheseSimpleDevantLieu(Mot* m) {
  return m->EstCategorie(179) && !m->EstLocution() && m->TrouveMotADroite(EstCategNomPropre68EtTrait1415, false, true);
}

// The node's only dependant is of relation 98, of category 249 and a word of comparison.
bool AComparaisonExclusive(SArbre* n) {
  // Filled by DonneDependantExclusif. It is tested again after the call succeeds, so that it is
  // not dereferenced while still null.
  SArbre* d = nullptr;
  return n->DonneDependantExclusif(98, &d, true) && d && d->DonneCategorie() == 249 && d->EstMotDeComparaison();
}

}  // namespace

bool ATrait1344(SArbre* noeud) { return noeud && noeud->ATrait(1344); }

// Two missing nodes do not count as equal: a null on either side gives false. It is also passed as
// a callback to ADescendantDroiteAvec in RegleSecondMembreCoordonne, hence the plain two-node
// signature.
bool EstMemeCategorie(SArbre* x, SArbre* y) { return x && y && x->DonneCategorie() == y->DonneCategorie(); }

// A node that is null or carries no word gives false.
bool EstPronomOuAuxiliaire(SArbre* noeud) {
  return noeud && noeud->mot &&
         (noeud->mot->EstCategorie108Ou146A150() || noeud->mot->EstCategorie(20) || noeud->mot->EstCategorie(206));
}

bool EstCodePostalOuLieu1811(Mot* m) { return EstCategCodePostal(m) || EstCategNomPropre68EtInfoFlexion1811(m); }

bool EstCodePostalOuVirguleCodePostal(Mot* m) { return EstCategCodePostal(m) || EstVirguleDevant(m, EstCategCodePostal); }

bool EstParentheseDevantLieu(Mot* m) {
  return EstParentheseSimpleDevantLieu(m) || EstVirguleDevant(m, EstParentheseSimpleDevantLieu);
}

// RegleVilleNomPropre uses this as a lookahead: a match after its dependent makes it refuse, since
// the address goes on.
bool EstCodePostalOuLieu(Mot* m) {
  return EstCategCodePostal(m) || EstVirguleDevant(m, EstCategNomPropre68EtTrait1415) || EstParentheseDevantLieu(m) ||
         EstNomPropreInfo1524(m) || EstVirguleDevant(m, EstNomPropreInfo1524);
}

// The third node is ignored. The clause is dereferenced at once, so callers must pass a real node.
bool EstQuestionQuiSansForme(ContexteAnalyse* c, SArbre* clause, SArbre*) {
  if (!clause->ATraitSyntaxique(11) || !clause->TermineLaPhrase(c)) return false;
  // A following sign of category 180 with trait 1233 rules the clause out even though
  // TermineLaPhrase has accepted it.
  if (clause->TrouveMotSuivant(EstCategSigneDePonctuation180EtTrait1233)) return false;
  SArbre* sujet = clause->DonneDependantGauche(295);
  if (!sujet || !sujet->mot || !sujet->mot->EstCategorie(127)) return false;
  SArbre* verbe = DonneNoeudVerbeConjugue(clause);
  // The person is a bit mask and the number a plain value. A verb whose persons are 5 passes,
  // since 5 & 4 is 4, but its number must be exactly 2.
  return verbe && (verbe->DonnePersonne() & 4) && verbe->DonneNombreLex() == 2 && ArbreEstVerbeConjugableSansForme(verbe);
}

// ---- Relation 4: introducer of a coordinated participle ------------------------------------

bool RegleIntroducteurDeParticipe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (tete->EstCoordination() || !tete->FinitAvecSonMot(false)) return false;
  // The absence of a preceding auxiliary changes the weight but does not refuse the pair.
  if (!dependant->TrouveMotPrecedent(EstCategAuxiliaire206)) c->MultipliePoids(89);
  // Traits are added after the last refusal, so a refused pair leaves none on the context.
  c->AjouteTrait(38);
  if (EstMotDuNoeud(dependant, 472)) c->AjouteTrait(8);
  return true;
}

// ---- Relation 5: postal addresses -------------------------------------------------------------

bool RegleVilleDeDomicile(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // A head of category 45 has two ways through: it is a numbered postal box, or it opens the
  // sentence. Heads of other categories are not checked here.
  if (tete->DonneCategorie() == 45 && !tete->EstBoitePostaleNumerotee() && !CommenceLaPhrase(tete)) return false;
  // When a proper noun of information 1811 still follows a 218 dependent, the attachment is
  // refused rather than made without that noun.
  if (dependant->DonneCategorie() == 218 && dependant->TrouveMotSuivant(EstCategNomPropre68EtInfoFlexion1811))
    return false;
  if (dependant->DonneCategorie() != 268) return true;
  // Only a 268 dependent gets here. It must close the sentence and have a left dependant of
  // relation 82.
  return dependant->TermineLaPhrase(c) && dependant->DonneDependantGauche(82);
}

bool RegleVilleDeDomicileGroupe(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // Stricter than RegleVilleDeDomicile: a head of category 45 must open the sentence even when it
  // is a numbered postal box, and one that is not such a box must also be admitted as a place
  // name.
  if (tete->DonneCategorie() == 45 &&
      (!CommenceLaPhrase(tete) || (!tete->EstBoitePostaleNumerotee() && !c->EstNomDeLieuAdmis(tete, false))))
    return false;
  // The lookahead depends on the dependent's category: 212 refuses before a postal code or place,
  // 213 before a postal code with or without a comma, 215 before a place only. Other categories
  // are accepted at this point.
  if (dependant->DonneCategorie() == 212 && dependant->TrouveMotSuivant(EstCodePostalOuLieu1811)) return false;
  if (dependant->DonneCategorie() == 213 && dependant->TrouveMotSuivant(EstCodePostalOuVirguleCodePostal)) return false;
  return !(dependant->DonneCategorie() == 215 && dependant->TrouveMotSuivant(EstCategNomPropre68EtInfoFlexion1811));
}

bool RegleAdresseComplete(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // The quantity evaluation runs only for a head with trait 1184 or 1187. The last two conditions
  // make the pair run from the start of the sentence to its end.
  return (tete->ATrait(1184) || tete->ATrait(1187)) && c->EvalueComplementDeQuantite(tete, true, false) &&
         CommenceLaPhrase(tete) && dependant->TermineLaPhrase(c);
}

bool RegleVilleNomPropre(ContexteAnalyse* c, SArbre*, SArbre* dependant) {
  if (dependant->ATraitSyntaxique(53) || !c->VerifieNomDeLieu(dependant, true) ||
      dependant->TrouveMotSuivant(EstCodePostalOuLieu))
    return false;
  // Being no independent statement only changes the weight; the refusals are all above.
  if (!dependant->EstEnonceIndependant(c)) c->MultipliePoids(108);
  return true;
}

// ---- Relation 6: adverb before a possessive pronoun («tout le mien») ----------------------

bool RegleAdverbeDevantPossessif(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // The adverb must touch the pronoun and the pronoun must have no dependants of its own. Trait
  // 1037 is required of the adverb, while 1344, 337 and 1301 each exclude it.
  if (!tete->EstImmediatementAvant(dependant, false) || ATrait1344(tete) || tete->ATrait(337) || tete->ATrait(1301) ||
      !tete->ATrait(1037) || !dependant->EstSansDependantPropre(false))
    return false;
  // The attribute is compared by equality and not as a mask: 2 and 16 pass, but a combined 18
  // would be refused.
  if (!dependant->mot || (dependant->mot->DonneAttribut442() != 2 && dependant->mot->DonneAttribut442() != 16))
    return false;
  // With the adjacency required above, this limits the rule to a group that opens the sentence and
  // runs up to its end or to a comma.
  if (!CommenceLaPhrase(tete) || !ArbreEstFinOuAvantVirgule(c, dependant)) return false;
  static constexpr std::uint16_t kModifieur[] = {25};
  SArbre* x = nullptr;
  // The adverb may have dependants of relation 25 only. With none, x stays null and the pair is
  // accepted on the next line.
  if (!tete->DependantsTousParmi(true, &x, nullptr, false, 1, kModifieur)) return false;
  if (!x) return true;
  // The modifier must end where the adverb starts or earlier. A modifier ending at 1 before an
  // adverb starting at 1 goes on, since 1 < 1 is false; one ending at 3 is refused.
  if (!tete->mot || !x->mot || tete->mot->DonneDebut() < x->mot->DonneFin()) return false;
  return EstMotDuNoeud(x, 438) || EstMotDuNoeud(x, 305);
}

// ---- Relation 7: complement of a fronted noun group ---------------------------------------

bool RegleComplementDuNom7(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (tete->DonneDependantDroite(99) || tete->ATraitSyntaxique(53)) return false;
  // Paired marks on the head exclude a 423 dependent outright; for any other dependent they only
  // change the weight.
  if (!tete->EstSansMarquesAppariees()) {
    if (dependant->DonneCategorie() == 423) return false;
    c->MultipliePoids(115);
  }
  // A 510 dependent needs a left determiner of relation 122 with trait 1066 or 1068, and its
  // weight is changed even then.
  if (dependant->DonneCategorie() == 510) {
    SArbre* det = dependant->DonneDependantGauche(122);
    if (!det || !det->EstDeterminantTrait1066Ou1068()) return false;
    c->MultipliePoids(102);
  }
  if (dependant->ATraitSyntaxique(11)) c->BloqueTrait(11);
  // This position check comes before the shortcuts below, so none of them can accept a head that
  // is neither at the start nor after a separator.
  if (!tete->EstDebutOuApresSeparateur(true)) return false;
  if (ACategorieDeMot(tete, 45) || ACategorieDeMot(tete, 68)) {
    // Information 1645 is looked up both alone and composed with 581. Either one settles the case
    // without VerifieChargePour: the answer is then whether relation 271 is absent on the right.
    if (tete->AInfoFlexionSauf(1645) || tete->AInfoFlexionSauf(CalculeCodeCompose(581, 1645)))
      return !tete->DonneDependantDroite(271);
    if (tete->ATrait(1187)) {
      c->MultipliePoids(108);
      return !tete->DonneDependantDroite(271);
    }
  }
  if (ACategorieDeMot(tete, 109) || ACategorieDeMot(tete, 112) || ACategorieDeMot(tete, 110)) {
    static constexpr std::uint16_t kAdmis[] = {31, 245, 192, 214, 45, 147};
    // The 6 is the length of kAdmis and must follow any change to the array. A head that fails
    // this test, or the checks on relations 31 and 192 inside, is not refused: it falls through to
    // VerifieChargePour.
    if (tete->DependantsTousParmi(true, nullptr, nullptr, false, 6, kAdmis)) {
      SArbre* avec = tete->DonneDependant(31);
      if (!avec || EstMotAvecAdvOuItouOuAussi(c, avec)) {
        SArbre* autre = tete->DonneDependantDroite(192);
        if (!autre || EstMotDuNoeud(autre, 32)) return true;
      }
    }
  }
  return c->VerifieChargePour(tete);
}

// ---- Relation 8: «aucun» after «sans» -------------------------------------------------------

bool RegleAucunApresSans(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!EstMotDuNoeud(dependant, 486) || !ACategorieDeMot(dependant, 53) || !tete->EstSansMarquesAppariees())
    return false;
  c->BloqueTrait(7);
  static constexpr std::uint16_t kIntroducteur[] = {244};
  SArbre* x = nullptr;
  // When relation 244 is the only one present, the call itself supplies x. Otherwise the weight is
  // changed and the introducer is fetched directly, so extra dependants cost weight instead of
  // causing a refusal.
  if (!tete->DependantsTousParmi(true, &x, nullptr, false, 1, kIntroducteur)) {
    c->MultipliePoids(76);
    x = tete->DonneDependantGauche(244);
  }
  return ACategorieDeMot(tete, 45) && EstMotDuNoeud(x, 1468);
}

// ---- Relation 10: fronted interrogative, relative or exclamative element ------------------

bool RegleElementInterrogatifEnTete(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (tete->FinitAvecSonMot(false) || tete->ATraitSyntaxique(53) || EstIntroduitParDependant25(dependant))
    return false;
  const std::uint16_t categorie = dependant->DonneCategorie();
  // The order of these exits matters, because the first match decides alone. A dependent of
  // category 33 whose word has indicator 16 goes to VerifiePaireCooc and never reaches
  // EvalueVerbeDeProposition.
  if (categorie == 131) return RegleCoocAvantPronomIndefini131(c, tete, dependant);
  if (categorie == 133) return RegleCoocAvantPronomIndefini133(c, tete, dependant);
  if (dependant->mot && dependant->mot->AIndicateurs(16)) return VerifiePaireCooc(c, tete, dependant);
  if (categorie == 33) return c->EvalueVerbeDeProposition(tete, dependant, false);
  if (dependant->ATraitSyntaxique(11) && tete->EstInfinitifSuiviDeVous()) return false;
  // Compared below by equality with 16, the infinitive, so a head that combines 16 with another
  // mode bit is not treated as a plain infinitive.
  const std::uint8_t modes = tete->DonneTraitsVerbaux();
  switch (categorie) {
    case 116:
      // An infinitive head is refused before PropageTrait is called; for other heads the
      // propagation of trait 14 must succeed.
      if (modes == 16 || !PropageTrait(c, 14, tete)) return false;
      break;
    case 125:
      // The reverse of category 116: an infinitive head passes without a subject check, as in «que
      // faire», while other heads must satisfy VerifieSujetDuVerbe295.
      if (modes != 16 && !c->VerifieSujetDuVerbe295(tete)) return false;
      break;
    case 65:
      // Categories 65 and 60 are decided entirely by the function they call and skip the choice of
      // verb category after the switch.
      return c->VerifieVerbeDebutantGroupe(tete);
    case 60:
      return RegleCoocAvantAdjectifExclamatif(c, tete, dependant);
    default:
      // Category 436 and the three groups pass only with syntactic trait 11. Any other category
      // leaves the switch unchecked.
      if ((categorie == 436 || EstCategorieDansGroupe(categorie, 633) || EstCategorieDansGroupe(categorie, 635) ||
           EstCategorieDansGroupe(categorie, 632)) &&
          !dependant->ATraitSyntaxique(11))
        return false;
  }
  // Reached by 116, 125 and the default case. The verb category must be chosen before the last
  // check, which a head of category 468 without trait 53 skips.
  if (!c->ChoisitCategorieVerbe(tete, true)) return false;
  return (tete->DonneCategorie() == 468 && !tete->ATraitSyntaxique(53)) || c->VerifieVerbeSansTrait16(tete);
}

// ---- Relation 11: element highlighted by «que» ----------------------------------------------

bool RegleMiseEnReliefQue(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  return !dependant->ATraitSyntaxique(53) && c->VerifieAttributAccorde(tete, dependant, true);
}

// ---- Relation 12: second member of a correlation or comparison -----------------------------

bool RegleCorrelationDegre(ContexteAnalyse*, SArbre* tete, SArbre* dependant) {
  // Both sides must carry their own exclusive comparison; a comparison on one side alone is not
  // enough.
  return tete->mot && dependant->mot && tete->mot->AMemeSens(dependant->mot) && AComparaisonExclusive(tete) &&
         AComparaisonExclusive(dependant);
}

namespace {

// Heuristic of ours: an infinitive whose object is the interrogative «que», ending a sentence on a question mark,
// is a question though its «que» passes no interrogative trait («Je sais, mais que faire ?»).
bool EstInfinitifInterrogatifEnQue(ContexteAnalyse* c, SArbre* membre) {
  SArbre* objet = membre->DonneDependantGauche(81);
  return membre->DonneTraitsVerbaux() == 16 && objet && ACategorieDeMot(objet, 125) && membre->TermineLaPhrase(c) &&
         c->FinitParInterrogation();
}

}  // namespace

bool RegleSecondMembreCoordonne(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // May be null, since some pairs are accepted with no coordinator. Steps 6, 8 and 9 branch on
  // that.
  SArbre* coord = tete->DonneDependantDroite(161);
  const std::uint16_t categorie = dependant->DonneCategorie();
  // 1-2.
  if (categorie == 208 && !EstMotDuNoeud(dependant, 1637)) return false;
  // Members of category 35 or 36 are admitted only at the end of the sentence and after a
  // coordinator of category 167. A 36 may keep dependants of relation 25; a 35 may have none.
  if (ACategorieDeMot(dependant, 35) || ACategorieDeMot(dependant, 36)) {
    if (!dependant->TermineLaPhrase(c)) return false;
    if (ACategorieDeMot(dependant, 36) && !dependant->DependantsTousParmiCodes(false, {25})) return false;
    if (ACategorieDeMot(dependant, 35) && !dependant->EstSansDependantPropre(false)) return false;
    if (!ACategorieDeMot(coord, 167)) return false;
  }
  // 3-5.
  if (tete->type == 510 && !tete->EstTempsAvecComplement94()) {
    // For such a head, the dependent must be a compound form of type 205 or have a word that
    // passes the 151 or 206 filter.
    if (!(dependant->type == 205 && dependant->EstFormeComposee()) &&
        !(dependant->mot && dependant->mot->EstCategorie151Ou206Filtre()))
      return false;
    SArbre* sujet = dependant->DonneDependantDirect(295);
    // A subject must be of category 113 and stand wholly before its verb. A subject ending at 4
    // with a verb starting at 4 passes; an inverted one ending at 5 after a verb starting at 3 is
    // refused.
    if (sujet && (!dependant->mot || !sujet->mot || dependant->mot->DonneDebut() < sujet->mot->DonneFin() ||
                  sujet->DonneCategorie() != 113))
      return false;
  }
  if (tete->DonneDependantDroite(180) && !(dependant->mot && dependant->mot->EstCategorie151Ou206Filtre())) return false;
  if (EstIntroduitParDependant25(dependant)) return false;
  // 6.
  if (categorie == 435 || categorie == 436 || categorie == 279) {
    if (coord) {
      // After a 157 coordinator the comma is compulsory. After a 167 it is optional, but its
      // absence changes the weight. Any other coordinator refuses the pair a few lines down.
      const bool sansVirgule = !coord->DonneDependantGauche(322);
      if (sansVirgule && ACategorieDeMot(coord, 157)) return false;
      if (coord->DonneDependantDroite(30) || !dependant->TermineLaPhrase(c)) return false;
      if (ACategorieDeMot(coord, 167) && sansVirgule) c->MultipliePoids(108);
      if (ACategorieDeMot(coord, 157))
        c->MultipliePoids(108);
      else if (!ACategorieDeMot(coord, 167))
        return false;
    }
    // Refuses when a right descendant of the head already has the dependent's category, but only
    // if the head has trait 8 or its right dependant 64 is word 387.
    if ((tete->ATraitSyntaxique(8) || EstMotDuNoeud(tete->DonneDependantDroite(64), 387)) &&
        tete->ADescendantDroiteAvec(EstMemeCategorie, dependant, false))
      return false;
  }
  // 7.
  if (categorie == 404) {
    if (!ACategorieDeMot(coord, 157) && !ACategorieDeMot(coord, 167)) return false;
    SArbre* intro = dependant->DonneIntroducteur();
    if (!intro || !dependant->AdmetRegimeCode(4145, intro, true, 5, 2612)) return false;
  }
  // 8.
  const bool b = tete->ATraitSyntaxiqueParmi3(12, 11, 14);
  // Also true for an infinitive question such as «que faire ?», which step 8 could not otherwise
  // tell from a plain member.
  const bool cc = dependant->ATraitSyntaxiqueParmi3(12, 11, 14) || EstInfinitifInterrogatifEnQue(c, dependant);
  // Members of different categories need a personal verb after a 167 coordinator, or else the
  // approval of EvalueVerbeOuParticipePasse. Members of the same category are accepted only for
  // types 470 and 151.
  if (categorie != tete->type) {
    if (tete->type == 1 && !coord) return false;
    if (!(ACategorieDeMot(coord, 167) && EstModeVerbalPersonnel(dependant)) &&
        !c->EvalueVerbeOuParticipePasse(dependant, dependant, nullptr))
      return false;
  } else if (tete->type != 470) {
    if (tete->type != 151) return false;
    // The cast is made only after EstCoordination has confirmed the node; null here means the
    // dependent is not a coordination.
    auto* membres = dependant->EstCoordination() ? static_cast<Coordonnant*>(dependant) : nullptr;
    // Two 151 members join when only the second one has the traits behind cc and a 167 or 172
    // coordinator links them, or when a coordinated side has a dependant before its first member.
    // The head is tried for that last case if the dependent fails.
    const bool suite = (!b && cc && (ACategorieDeMot(coord, 167) || ACategorieDeMot(coord, 172))) ||
                       (membres && membres->ADependantAvantPremierMembre());
    if (!suite) {
      auto* teteMembres = tete->EstCoordination() ? static_cast<Coordonnant*>(tete) : nullptr;
      if (!teteMembres || !teteMembres->ADependantAvantPremierMembre()) return false;
    }
  }
  // 9.
  if (categorie == 339 && (EstCategorieDansGroupe(tete->type, 646) || tete->type == 735 || tete->type == 734))
    return false;
  if (categorie == 340 && tete->type != 151) return false;
  // Tested before the missing coordinator, so a 337 does not get the early acceptance that other
  // categories have without one.
  if (categorie == 337) {
    SArbre* conj = dependant->DonneDependantGauche(102);
    if (tete->type != 151 || !(ACategorieDeMot(coord, 157) || ACategorieDeMot(coord, 167)) || !conj ||
        !conj->ATrait(1063))
      return false;
  } else if (!coord) {
    return true;
  }
  // 10.
  if ((ACategorieDeMot(coord, 157) || ACategorieDeMot(coord, 167)) && EstQuestionQuiSansForme(c, dependant, tete))
    c->DivisePoidsParDeux();
  // A final «qui» question only halves the weight, so the pair stays available with a lower
  // standing.
  return true;
}

bool RegleSecondMembreIntroduit(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  if (!tete->EstDebutOuApresSeparateur(true) || !dependant->TermineLaPhrase(c)) return false;
  static constexpr std::uint16_t kComplements[] = {98, 92};
  SArbre* x = tete->DonneDependantDroite(120);
  // The head is searched for relation 120 on its right, the dependent for 98 or 92. The two
  // complements are then matched through their introducers, which must both exist and have the
  // same meaning.
  SArbre* y = dependant->TrouveDependantParmi(2, kComplements);
  if (!x || !y) return false;
  SArbre* ix = x->DonneIntroducteur();
  SArbre* iy = y->DonneIntroducteur();
  return ix && iy && ix->mot && iy->mot && ix->mot->AMemeSens(iy->mot);
}

bool RegleSecondMembreFinal(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  SArbre* coord = tete->DonneDependantDroite(161);
  // Equal categories are refused here, unlike in RegleSecondMembreCoordonne, which takes some of
  // them.
  return coord && coord->DonneCategorie() == 167 && dependant->DonneCategorie() != tete->type &&
         dependant->TermineLaPhrase(c) && dependant->ATraitSyntaxique(11);
}

// ---- Relation 13: infinitive after a verb of trait 4040 -----------------------------------

bool RegleVerbeAvecInfinitif4040(ContexteAnalyse* c, SArbre* tete, SArbre* dependant) {
  // A mask test this time: a form whose modes are 24 passes, since 24 & 16 is 16.
  if (!tete->ATrait(4040) || !tete->ATraitSyntaxique(1) || !(dependant->DonneTraitsVerbaux() & 16)) return false;
  // Both deviations share one test, so the weight is halved once even when the two occur together.
  if (!dependant->DebuteAvecSonMot(false) || !tete->DependantsDroiteTousParmiCodes(false, {298}))
    c->DivisePoidsParDeux();
  return true;
}
