// Attachment checks of introduced groups and verbs, and the refusals of an
// introducer by what it introduces; the result category of a group
// introduced by a preposition tells the rest of the grammar which
// preposition introduces it.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_adresses_lieux.h"
#include "analyse/controles_introducteurs.h"
#include "analyse/controles_numeraux_exclus.h"
#include "analyse/coordonnant.h"
#include "analyse/coocs_partages.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_mots_constructions.h"
#include "analyse/predicats_temps_dates_nombres.h"
#include "analyse/predicats_verbes_pronoms_relations.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_adverbes_negation.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_noms_propres_casse.h"
#include "mots/predicats_participes_formes_verbales.h"
#include "mots/predicats_prepositions.h"
#include "mots/predicats_pronoms_que.h"
#include "constantes/table_mots_fixes.h"

// The second parameter is left unnamed: the verdict rests on the verb alone. No weight changes
// here and no result category is set, so the caller gets a plain yes or no.
bool ContexteAnalyse::VerifieComplementVerbalInfinitif(SArbre* verbe, SArbre*) {
  // An infinitive, simple or compound («d'avoir menti»: the node's mode is
  // its auxiliary's), without a right dependant 11 or 275. (The two 108/128
  // weights of «à» before a verb with a participle reading and of «partir»
  // with a time complement are not applied yet.)
  if (verbe->DonneTraitsVerbaux() != 16) return false;
  return !verbe->DonneDependantDroite(11) && !verbe->DonneDependantDroite(275);
}

namespace {

// Categories of a group introduced by «à», by «de» and by another
// preposition, by the group's own category.
struct CategoriesIntroduites {
  // Two group categories can share one row; a row that serves a single category repeats it, as 456
  // and 457 do.
  std::uint16_t groupes[2];
  std::uint16_t a, de, autre;
};

// A group of category 285 gives 396 after «à», 411 after «de» and 439 after another preposition.
// No group category appears in two rows, so the row order does not matter. A new row must keep
// that, since the search stops at the first match.
constexpr CategoriesIntroduites kCategoriesIntroduites[] = {
    {{285, 439}, 396, 411, 439}, {{333, 440}, 397, 412, 440}, {{437, 493}, 394, 409, 437},
    {{438, 455}, 395, 410, 438}, {{456, 456}, 392, 407, 458}, {{457, 457}, 393, 408, 459},
};

}  // namespace

// The answer is true on every path: this method refuses nothing, and its result is the value left
// in categorieResultat. Groups found in the table are settled there; the others go through the
// three fallbacks below it.
bool ContexteAnalyse::ChoisitCategorieResultat(SArbre* groupe, SArbre* preposition) {
  // Word categories 5 and 6 stand for «à» and «de». A preposition node without a word makes both
  // flags false and is treated as another preposition.
  const bool a = preposition->mot && preposition->mot->EstCategorie(5);
  const bool de = !a && preposition->mot && preposition->mot->EstCategorie(6);
  const std::uint16_t c = groupe->DonneCategorie();
  for (const CategoriesIntroduites& l : kCategoriesIntroduites) {
    if (c == l.groupes[0] || c == l.groupes[1]) {
      categorieResultat = a ? l.a : de ? l.de : l.autre;
      return true;
    }
  }
  if (de) {
    categorieResultat = 406;
  } else if (a) {
    // 720 needs all three conditions: the fixed word, the paragraph test and no dependant outside
    // relations 122 and 94. If one fails, the group gets the ordinary 390.
    categorieResultat = groupe->mot && groupe->mot->EstMotFixe(1195) &&
                                EstParagrapheUniquePhrase(preposition, groupe) &&
                                groupe->DependantsTousParmiCodes(false, {122, 94})
                            ? 720
                            : 390;
  } else {
    // The determiner may be missing, so the condition below tests det before reading its trait.
    // Without a determiner the group falls back to 436.
    SArbre* det = groupe->DonneDependantGauche(122);
    categorieResultat = preposition->mot && preposition->mot->EstMotFixe(1433) && groupe->mot &&
                                groupe->mot->EstCategorie(45) && EstParagrapheUniquePhrase(preposition, groupe) &&
                                groupe->DependantsTousParmiCodes(false, {122, 150, 151, 257}) && det &&
                                det->ATrait(1072) && groupe->EstDeterminantFormule()
                            ? 720
                            : 436;
  }
  return true;
}

// ---- A noun introduced by a preposition (relation 244) ----------------------------------------

namespace {

// An adjective of those ordinarily placed before the noun (traits 1000,
// 1005), alone or with a lone degree adverb («très petits»).
bool EstEpitheteAnteposeeUsuelle(SArbre* e) {
  if (!ACategorieDeMot(e, 51) || !(e->ATrait(1000) || e->ATrait(1005))) return false;
  // A bare adjective passes at once. Otherwise its sole kind of dependant must be the degree
  // adverb of relation 25, and that adverb must itself be bare.
  if (e->EstSansDependantPropre(false)) return true;
  SArbre* degre = e->DonneDependantGauche(25);
  return degre && ACategorieDeMot(degre, 35) && degre->EstSansDependantPropre(false) &&
         e->DependantsTousParmiCodes(false, {25});
}

}  // namespace

// True accepts here, the opposite of the Refuse methods; RefuseIntroducteurDeNomDeNombre negates
// the answer. The order counts: the tests on the preposition and the noun decide first, and the
// noun's left dependants are scanned only if none of them has settled the case.
bool ContexteAnalyse::VerifieIntroducteurDeNom(SArbre* nom, SArbre* preposition) {
  if (!nom->EstSansMarquesAppariees() || (nom->EstNomNonDetermineDate() && nom->EstSansDependantPropre(false)))
    return false;
  if (ACategorieDeMot(preposition, 154) || preposition->ATrait(1247) || preposition->ATrait(4250) ||
      preposition->ATrait(1127) || nom->ATrait(1176))
    return true;
  // A failed place test does not refuse: the noun goes on to the general tests below.
  if (EstMotDuNoeud(nom, 1348)) {
    SArbre* lieu = nom->DonneDependant(209);
    if (lieu && VerifieNomDeLieu(lieu, false)) return true;
  }
  // This flag tightens the rules: with such an introducer the noun passes by its own trait 1116,
  // or by an earlier acceptance, while the number and bare-noun cases below end in a refusal.
  const bool des = EstMotDuNoeud(preposition, 1442);
  if (des && nom->ATrait(1116)) return true;
  if (preposition->ATrait(3493)) return false;
  if (ACategorieDeMot(preposition, 14)) {
    MultipliePoids(108);
    return true;
  }
  if (EstMotDuNoeud(preposition, 1470) && EstMotDuNoeud(nom, 982)) return true;
  // A bare noun: its left dependants are anteposed epithets of a fixed or
  // marked link, or single adjectives ordinarily placed before the noun
  // («en petits groupes», «en bonne santé»), or a number (relation 215) that
  // quantifies it; and its first word is not to be read as a determiner.
  SArbre* premier = nullptr;
  // The start of the noun's word, not of its node: the node also spans its dependants, so its own
  // start would lie before the epithets the loop has to examine.
  const int debutMot = nom->mot ? nom->mot->DonneDebut() : nom->DonneDebut();
  for (int i = 0; i < nom->nbLiens; ++i) {
    const LienArbre& l = nom->liens[i];
    // Skips what does not end before the word. With a word starting at 10, a dependant ending at
    // 10 is examined and one ending at 14 is passed over.
    if (l.dependant->DonneFin() > debutMot) continue;
    // A number settles the question at once, so links later in the list are not looked at.
    if (l.relation == 215) return !des;
    if (l.relation != 151) return false;
    if (!nom->EstLienFigeOuMarqueVers(l.dependant) && !EstEpitheteAnteposeeUsuelle(l.dependant)) return false;
    // The links need not be in text order, so the leftmost epithet is kept by comparing starts. It
    // is the first word after the preposition.
    if (!premier || l.dependant->DonneDebut() < premier->DonneDebut()) premier = l.dependant;
  }
  if (des) return false;
  // Without an anteposed epithet, the noun's own word is the first one. A node with no word is
  // accepted, as there is no determiner reading to rule out.
  Mot* m = premier ? premier->mot : nom->mot;
  return !m || (!m->EstCategorie(53) && !m->AAutreLectureDeCategorie(53));
}

namespace {

// The node's word is not «chaque», or a noun reading starts right after the
// node: a determiner that stands for a group of its own.
bool EstSansChaqueOuSuiviDeNom(SArbre* n) {
  // Any word other than 489 answers true without a search; the following word matters for 489
  // alone. For both callers, true leads to a refusal of the lone determiner.
  return !EstMotDuNoeud(n, 489) || n->TrouveMotSuivant([](Mot* m) { return m->EstCategorie(45); }) != nullptr;
}

// «plus» determined by the word right before it («le plus»), no frequent
// adjective or participle after it.
bool EstPlusDetermine(SArbre* n) {
  SArbre* d = n->DonneDependantGauche(122);
  return EstMotDuNoeud(n, 1200) && d && d->ATrait(1066) && d->EstImmediatementAvant(n, false) &&
         !n->TrouveMotSuivant([](Mot* m) { return EstParticipePasseOuAdjectifProbable(m); });
}

}  // namespace

// Called on the noun. It recognises two tight sequences, both starting with the introducer right
// before the determiner: determiner, epithet 32, noun; or determiner, noun, then a right dependant
// 150 with trait 2059.
bool SArbre::EstAucunNulDevantNom(SArbre* determinant, SArbre* introducteur) {
  if (!(EstMotDuNoeud(determinant, MotFixeNulDet) || EstMotDuNoeud(determinant, MotFixeAucunDet)) ||
      !introducteur->EstImmediatementAvant(determinant, false))
    return false;
  // The positions are the words': this node spans its dependants.
  if (EstMotDuNoeud(this, 1162) || EstMotDuNoeud(this, 1269)) {
    SArbre* autre = DonneDependantGauche(151);
    return EstMotDuNoeud(autre, 32) && determinant->EstImmediatementAvant(autre, false) &&
           autre->DonneFin() == mot->DonneDebut();
  }
  if (!EstMotDuNoeud(this, 769)) return false;
  SArbre* e = DonneDependantDroite(150);
  // Touching words share a position: if the determiner ends at 8 the noun's word must start at 8,
  // and if that word ends at 12 the epithet must start at 12. Anything inserted breaks the match.
  return e && e->ATrait(2059) && determinant->DonneFin() == mot->DonneDebut() && mot->DonneFin() == e->DonneDebut();
}

// True refuses «à» before the group. The tests are independent grounds for refusal, so the first
// that holds ends the method; false means that none applied.
bool ContexteAnalyse::RefuseIntroducteurA(SArbre* groupe, SArbre* a) {
  Mot* m = groupe->mot;
  SArbre* d = groupe->DonneDependantGauche(122);
  if (SArbre* r = groupe->DonneDependantDroite(92); r && r->EstCoordination() && r->EstCategorieDeLIntroducteur(5))
    return true;
  // Determined groups and bare nouns have separate tests. A group without a determiner whose word
  // is not of category 45 goes through neither branch and meets the general tests after them.
  if (d) {
    // «à moins»… read as a determiner before a verb form.
    if (d->AAutreLectureMemeEtendue([](Mot* x, void*) { return EstMotMoinsAdvCompar(x); }, nullptr) && m &&
        m->EstOrigineEntre1Et5(false) &&
        groupe->AAutreLectureMemeEtendue([](Mot* x, void*) { return EstVerbeOuAuxiliaireModeTempsBit16(x); },
                                         nullptr))
      return true;
    if (groupe->EstAucunNulDevantNom(d, a)) return true;
  } else if (m && m->EstCategorie(45)) {
    // A bare noun after «à».
    if (ArbreATraitNominal1128(groupe) || m->AAutreLectureDeCategorie(36)) return true;
    if (a->mot && !a->mot->EstOrigineEntre1Et5(true) && EstComplementNuSansRegime(groupe)) return true;
  }
  if (EstPlusDetermine(groupe) || ArbreEstPronomIndefiniTrait1445(groupe) || groupe->EstCoordinationGenre1ADeuxMembres())
    return true;
  if (groupe->DonneCategorie() == 132 && !(m && m->ATrait(2212))) return true;
  // «à deux fois …» with a dependant after «fois».
  if (EstMotDuNoeud(groupe, 962) && ACategorieDeMot(a, 5) && d && d->ATrait(1066) &&
      d->EstImmediatementAvant(groupe, false)) {
    SArbre* e = groupe->DonneDependantDroite(150);
    SArbre* r = groupe->DonneDependantDroite(271);
    // Either dependant is enough. A left dependant 322 on it makes it count even when its own form
    // or its category 453 would have excluded it.
    const bool suite = (e && (!e->EstMotSuivantOuDernierAdjEtAutres3() || e->DonneDependantGauche(322))) ||
                       (r && (r->DonneCategorie() != 453 || r->DonneDependantGauche(322)));
    if (suite && !a->TrouveMotPrecedent([](Mot* x) { return x->EstMotFixe(1454); })) return true;
  }
  // «à le» is «au»: an article never stands alone after «à».
  if (groupe->DonneCategorie() == 53 && EstSansChaqueOuSuiviDeNom(groupe)) return true;
  // A numeral before «à» lifts this refusal, and coordinations are left to the last test of the
  // method.
  if (!groupe->EstCoordination() && groupe->EstSuiviDUnMotAdmis(true) &&
      !a->TrouveMotPrecedent(EstCategNumeralCardinalOuNombre69))
    return true;
  if (EstDeterminantSuiviDeNomAccorde(a, groupe)) return true;
  // A coordination whose quantified group is another member than its first.
  if (groupe->EstCoordination()) {
    // The cast depends on the EstCoordination test just above; keep the two together.
    Coordonnant* co = static_cast<Coordonnant*>(groupe);
    SArbre* x = co->TrouveDernierMembreSelon(
        [](ContexteAnalyse* c, SArbre* n) { return c->VerifieGroupeQuantifieIntroduit(n); }, this);
    // The search returns the last member that qualifies. If that is the first member, the
    // quantified group follows «à» directly and there is no refusal on this ground.
    if (x && x != co->DonnePremierMembreSimple()) return true;
  }
  return false;
}

// Counterpart of RefuseIntroducteurA for «de»; true refuses. Several grounds are shared, but a
// group with another reading of category 36 is let through here when it is determined.
bool ContexteAnalyse::RefuseIntroducteurDe(SArbre* groupe, SArbre* de) {
  if (groupe->EstNouveauDevantNom(de)) return true;
  Mot* m = groupe->mot;
  if (m && m->AAutreLectureDeCategorie(36) && !groupe->EstDetermine()) return true;
  if (ArbreEstPronomIndefiniTrait1445(groupe)) return true;
  if (groupe->DonneCategorie() == 132 && !(m && m->ATrait(2212))) return true;
  // «de les» is «des»: an article never stands alone after «de».
  if (groupe->DonneCategorie() == 53 && EstSansChaqueOuSuiviDeNom(groupe)) return true;
  // The other reading of category 150 counts only when «de» carries the flag and touches the
  // group; at a distance it proves nothing.
  if (de->mot && de->MotDrapeauMorpho2() && m && m->AAutreLectureDeCategorie(150) &&
      de->EstImmediatementAvant(groupe, false))
    return true;
  if (EstPlusDetermine(groupe)) return true;
  // A coordination in relation 92 is a ground for refusal only if it has paired marks and a left
  // dependant 249 of its own.
  if (SArbre* c = groupe->DonneDependantDroite(92);
      c && c->EstCoordination() && !c->EstSansMarquesAppariees() && c->DonneDependantGauche(249))
    return true;
  if (groupe->EstSuiviDUnMotAdmis(false)) return true;
  if (SArbre* d = groupe->DonneDependantGauche(122); d && d->DonneCategorie() == 254) return true;
  return EstDeterminantSuiviDeNomAccorde(de, groupe);
}

namespace {
bool EstMemeCategorieMot(Mot* autre, Mot* mot) { return autre->DonneCategorie() == mot->DonneCategorie(); }
// The word has a second reading of its own category starting where it starts.
bool ADoubleLecture(SArbre* n) { return n->AAutreLectureApparentee(EstMemeCategorieMot); }
// Gender is a bit mask: a noun with gender 3 passes, as 3 & 2 is 2, while gender 1 fails.
bool EstNomProbableFeminin(Mot* m) { return EstNomProbable(m) && (m->DonneGenre() & 2); }
bool EstDeterminantFemininAvantNom(Mot* m) {
  return EstCategDeterminant53EtGenreBit2(m) && m->TrouveMotADroite(EstNomProbableFeminin, false, false);
}
bool EstAdverbeTrait1327(SArbre* n) { return n->DonneCategorie() == 35 && n->ATrait(1327); }
}  // namespace

bool EstAnneeEcrite(SArbre* n) {
  if (!ACategorieDeMot(n, 69) && !ACategorieDeMot(n, 100)) return false;
  // The length stands in for the value: «98» and «1998» pass, «150» does not.
  const int l = n->DonneLongueurMot();
  return l == 2 || l == 4;
}

// Called on the group, with its introducer as argument; true refuses. Neither node is changed and
// no weight is touched.
bool SArbre::RefuseIntroducteurDeGroupe(SArbre* introducteur) {
  if (ACategorieDeMot(introducteur, 8) && ATrait(1450)) return true;
  if (EstMotDuNoeud(introducteur, 1433) && introducteur->DonneDependantDroite(197)) return true;
  if (EstMotDuNoeud(this, 361) && EstMotDuNoeud(introducteur, 645) && EstSansDependantPropre(false) &&
      introducteur->EstSansDependantPropre(false))
    return true;
  if (EstMotDuNoeud(this, 391)) return true;
  for (int i = 0; i < nbLiens; ++i) {
    const LienArbre& l = liens[i];
    // Only links flagged as lying on the left are judged, and relations 25, 20 and 34 are
    // tolerated among them. Dependants on the right do not matter to this loop.
    if ((l.indicateurs & kLienAGauche) && l.relation != 25 && l.relation != 20 && l.relation != 34) return true;
  }
  if (EstMotDuNoeud(this, 370) && mot->EstOrigineEntre1Et5(true) &&
      TrouveMotSuivant([](Mot* m) {
        // A doubtful reading does not count as a following word. A noun does as it stands, but an
        // adjective needs one of the four traits.
        return !EstLectureDouteuse(m) && (m->EstCategorie(45) || (m->EstCategorie(51) && (m->ATrait(1003) || m->ATrait(1005) ||
                                                                                         m->ATrait(1000) || m->ATrait(997))));
      }))
    return true;
  const std::uint16_t ki = introducteur->DonneCategorie();
  if (ki == 6 && ACategorieDeMot(this, 35) && (EstMotDuNoeud(this, 294) || EstMotDuNoeud(this, 331))) {
    SArbre* d98 = DonneDependantDroite(98);
    if (d98 && d98->EstHuitOuQuinzeJoursEn()) return true;
  }
  // After «à» or «de», a group of category 36 is refused unless its word is one of these five.
  // After other introducers the category alone is no obstacle.
  if ((ki == 5 || ki == 6) && DonneCategorie() == 36)
    return !(EstMotDuNoeud(this, 298) || EstMotDuNoeud(this, 323) || EstMotDuNoeud(this, 380) ||
             EstMotDuNoeud(this, 382) || EstMotDuNoeud(this, 262));
  return false;
}

bool ContexteAnalyse::RefuseIntroducteurDeQuantite(SArbre* groupe, SArbre* introducteur) {
  if (EstMotDuNoeud(introducteur, 1445) && introducteur->MotDrapeauMorpho4()) return true;
  // This halves the weight without deciding: the tests below can still refuse the group.
  if (EstMotDuNoeud(introducteur, 1447) && !groupe->EstCoordination() &&
      groupe->TrouveMotSuivantDebutant([](Mot* m) { return m->EstCategorie(157); }, false, 1))
    DivisePoidsParDeux();
  // A right dependant 25 on the introducer blocks it unless a dependant 170 is there as well. The
  // pronoun and number-noun checks apply the same rule.
  if (introducteur->DonneDependantDroite(25) && !introducteur->DonneDependantDroite(170)) return true;
  if (EstMotDuNoeud(introducteur, 1433) && introducteur->DonneDependantDroite(197)) return true;
  if (EstMotDuNoeud(groupe, 1385) && ArbreEstLectureDouteuse(introducteur)) return true;
  if (groupe->DonneDependantDroite(271) || groupe->EstSuiviDUnMotAdmis(false)) return true;
  // For a group that looks like a year, the verdict is returned here and depends on whether the
  // introducer can introduce a date. A right adverb of trait 1327 takes the group out of this
  // case, and so does a length such as three.
  if (groupe->DonneCategorie() == 100 && EstAnneeEcrite(groupe) &&
      !groupe->TrouveDependantDroiteDonnant(EstAdverbeTrait1327, false))
    return !introducteur->EstIntroducteurDeDate(true, groupe, this);
  return false;
}

bool SArbre::RefuseIntroducteurDePronomIndefini(SArbre* introducteur) {
  static constexpr std::uint16_t kCode255[] = {255};
  if (EstMotDuNoeud(introducteur, 1433) && introducteur->DonneDependantDroite(197)) return true;
  const bool indefini = DonneCategorie() == 133;
  // An indefinite of category 133 may carry dependants of relation 255 and no others.
  if (indefini && !DependantsTousParmi(false, nullptr, nullptr, false, 1, kCode255)) return true;
  if (introducteur->DonneDependantDroite(25) && !introducteur->DonneDependantDroite(170)) return true;
  if (!EstSansMarquesAppariees()) return true;
  // Equality, not a bit test: a pronoun whose gender mask is 3 is let through, and only a strictly
  // feminine 2 goes on to the search for a feminine determiner after it.
  if (!indefini || DonneGenreLex() != 2) return false;
  return TrouveMotSuivant(EstCategDeterminant53EtGenreEgal2) || TrouveMotSuivant(EstDeterminantFemininAvantNom);
}

// Here this is the introducer to be added, present the one already in place and groupe what they
// introduce. True refuses the pair; a missing word on either introducer gives no refusal.
bool SArbre::RefuseDoubleIntroducteur(SArbre* present, SArbre* groupe) {
  if (!mot || !present->mot) return false;
  if (present->mot->AMemeSens(mot) || ATrait(1246) || ATrait(1256)) return true;
  if (!groupe->EstSansMarquesAppariees() || groupe->DonneDependantGauche(235)) return true;
  if (ACategorieDeMot(present, 6)) {
    if (mot->EstCategorie(14) || mot->AAutreLectureDeCategorie(14)) return true;
    // With «de» in place, a second reading of the new introducer matters only for a group of
    // category 423. With «à» in place, further down, it refuses whatever the group.
    if (groupe->DonneCategorie() == 423 && (mot->EstCategorie(15) || ADoubleLecture(this))) return true;
    return EstMotDuNoeud(this, 463);
  }
  if (ACategorieDeMot(present, 5)) {
    if (mot->EstCategorie(12) || ADoubleLecture(this)) return true;
    return groupe->DonneCategorie() == 419 && mot->EstCategorie(13);
  }
  return false;
}

bool ContexteAnalyse::RefuseIntroducteurDeNomDeNombre(SArbre* nom, SArbre* preposition) {
  // VerifieIntroducteurDeNom does more than answer: for a preposition of category 14 it also calls
  // MultipliePoids(108), before the tests that follow have been made.
  if (ArbreATraitNominal1128(nom) || !VerifieIntroducteurDeNom(nom, preposition)) return true;
  if (EstMotDuNoeud(nom, 925) || nom->DonneDependantGauche(317)) return true;
  if (nom->AEpitheteDePlusOuSansPetit()) return true;
  if (SArbre* epithete = nom->DonneDependantGauche(151);
      EstMotDuNoeud(epithete, 32) && epithete->DonneDependantGauche(32))
    return true;
  if (nom->DonneDependant(199) || nom->EstNomDeMesure()) return true;
  const bool en = EstMotDuNoeud(preposition, 1445);
  // Without dependants, noun 1183 passes this test in two cases: after 1445, or after 1447 when
  // its number is exactly 2. A number mask of 3 does not qualify.
  if (EstMotDuNoeud(nom, 1183) && nom->EstSansDependantPropre(false) && !en &&
      !(nom->DonneNombreLex() == 2 && EstMotDuNoeud(preposition, 1447)))
    return true;
  if (preposition->DonneDependantDroite(25) && !preposition->DonneDependantDroite(170)) return true;
  if (EstMotDuNoeud(preposition, 1433) && preposition->DonneDependantDroite(197)) return true;
  if (preposition->ATrait(1410) && nom->AInfoFlexion(1645) && !nom->AInfoFlexion(1511)) return true;
  if (EstMotDuNoeud(preposition, 1447) && (EstMotDuNoeud(nom, 1089) || EstMotDuNoeud(nom, 816))) return true;
  if (en) {
    // This call can both refuse the noun and change the weight, so it should run once per attempt.
    if (!VerifieGroupeIntroduitParEn(preposition, nom)) return true;
    // AdmetRegimeEn2612 exempts the noun from the two grounds that follow: its own flag, or
    // another reading as a noun governed by a preposition.
    if (!nom->AdmetRegimeEn2612(preposition) &&
        ((nom->mot && nom->MotDrapeauMorpho4()) ||
         nom->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstNomApresPrepositionRegie(m); }, nullptr)))
      return true;
  } else if (ACategorieDeMot(nom, 49)) {
    return true;
  }
  return preposition->EstAvantDernier(nom);
}

// True accepts, often after a weight change. The first tests refuse outright; then come the groups
// that also read as a verb form, and last the weights of the remaining groups.
bool ContexteAnalyse::VerifieGroupeIntroduitParEn(SArbre* en, SArbre* groupe) {
  SArbre* a = groupe->DonneDependantDroite(150);
  if (groupe->AInfoFlexion(1711) && a && !a->EstDernierProchainOuPasse() && !EstMotDuNoeud(a, 234) &&
      !EstMotDuNoeud(a, 189))
    return false;
  const bool contigu = en->EstImmediatementAvant(groupe, false);
  if ((EstMotDuNoeud(groupe, 957) || EstMotDuNoeud(groupe, 877)) && contigu) {
    SArbre* r92 = groupe->DonneDependantDroite(92);
    if (r92 && r92->DonneCategorie() == 404 && r92->EstSansMarquesAppariees() &&
        (r92->AInfoFlexion(1511) || r92->AInfoFlexion(1862)))
      return false;
    if (groupe->TrouveMotSuivant(EstCategPrepositionDeSaufOrigine1A5)) return false;
  }
  if (EstMotDuNoeud(groupe, 753) && groupe->DonneNombreLex() == 1 &&
      groupe->DependantsDroiteTousParmiCodes(false, {150}) && groupe->DebuteAvecSonMot(false))
    return false;
  // Every path of this block returns, so the cases after it concern groups without such a verb
  // reading, or groups whose own reading is doubtful.
  if (!ArbreEstLectureDouteuse(groupe) &&
      groupe->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstVerbeOuAuxiliaire206EtModesEgal32(m); },
                                       nullptr)) {
    if (groupe->EstSansDependantPropre(false) &&
        groupe->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstMotFixe(1751) && m->DonneModes() == 32; },
                                         nullptr)) {
      DivisePoidsParQuatre();
      return true;
    }
    // An epithet on the left or a dependant 150 supports the noun reading, so the group is
    // accepted with its weight unchanged.
    if (groupe->DonneDependantGauche(151) || a) return true;
    if (groupe->ATrait(1428) && !groupe->AdmetRegimeEn2612(en) && groupe->EstSansDependantPropre(true)) return false;
    MultipliePoids(108);
    return true;
  }
  if (EstMotDuNoeud(groupe, 1169)) {
    // Word 1169 needs a dependant of its own to be accepted, and even then its weight is halved.
    if (en->MotADrapeauMorpho4(false) || groupe->EstSansDependantPropre(false)) return false;
    DivisePoidsParDeux();
  } else if (groupe->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstCategorie(1) && m->ATrait(1094); },
                                              nullptr)) {
    MultipliePoids(96);
  } else {
    if (contigu && groupe->mot && groupe->MotCommenceParMajuscule() &&
        groupe->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstNomPropreInfoFlexion1560(m); }, nullptr))
      DivisePoidsParDeux();
    // Independent of the halving just above: a group that meets both conditions is halved twice
    // and keeps a quarter of its weight.
    if (a && contigu && groupe->ATrait(1421) && groupe->ATrait(1195) &&
        DonneNombreMotVariable(a) != DonneNombreMotVariable(groupe))
      DivisePoidsParDeux();
  }
  return true;
}

// It judges by weight alone and returns true on every path. The three tests are independent, so
// their factors accumulate when several hold.
bool ContexteAnalyse::PenaliseGroupeIntroduitVerbal(SArbre* groupe, SArbre* preposition) {
  SArbre* r94 = groupe->DonneDependantDroite(94);
  if (r94 && (r94->DonneCategorie() == 423 || r94->DonneCategorie() == 692)) MultipliePoids(96);
  if (preposition->ATrait(2525) && groupe->DebuteAvecSonMot(false) &&
      groupe->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstVerbeMode16Probable(m); }, nullptr))
    MultipliePoids(96);
  if (EstMotDuNoeud(preposition, 1466) && groupe->EstSansDependantPropre(false) &&
      groupe->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstParticipePasseOuAdjectifProbableFort(m); },
                                       nullptr))
    MultipliePoids(108);
  return true;
}

// Each word is tested on its chosen reading and on its other ones, so the pair is recognised even
// when the parse has picked another reading for one of them.
bool SArbre::EstAvantDernier(SArbre* autre) {
  if (!mot || !autre || !autre->mot) return false;
  const bool avant = mot->EstMotFixe(1432) || mot->EstMotFixe(301) || AAutreLectureMotFixe(mot, 33);
  const bool dernier = autre->mot->EstMotFixe(66) || AAutreLectureMotFixe(autre->mot, 66);
  return avant && dernier && EstImmediatementAvant(autre, false);
}

bool SArbre::EstLocutionAuLieuDe() {
  SArbre* n = this;
  if (!EstMotDuNoeud(n, 1032) || !n->mot) return false;
  SArbre* d = nullptr;
  if (!n->DonneDependantGaucheExclusif(122, &d, true) || !d || !d->ATrait(1066) || !d->mot ||
      !d->MotDrapeauMorpho0() || (d->DonneNombreLex() & n->DonneNombreLex()))
    return false;
  // The end of the word, not of the node: the node stretches over its right dependants, and the
  // contiguity tests below would then fail.
  const int fin = n->mot->DonneFin();
  SArbre* r92 = n->DonneDependantDroite(92);
  if (r92 && (r92->DonneCategorie() == 404 || r92->DonneCategorie() == 406) && r92->DonneDebut() == fin) return true;
  SArbre* r94 = n->DonneDependantDroite(94);
  if (r94 && r94->DonneCategorie() == 423 && r94->DonneDebut() == fin) return true;
  // Covers the case where the preposition follows but is not attached to the noun as a dependant.
  return n->TrouveMotSuivant(EstCategPrepositionDeSaufOrigine1A5) != nullptr;
}

// Like PenaliseGroupeIntroduitVerbal, it returns true on every path and acts through the weight.
bool ContexteAnalyse::PenaliseGroupeIntroduitParA(SArbre* groupe, SArbre* preposition) {
  if (ACategorieDeMot(groupe, 68)) {
    if (ArbreATraitNominal1128(groupe) && !groupe->EstDetermine()) {
      MultipliePoids(51);
    } else if (EvalueNomPropreDePersonne(this, groupe, true, true, true) &&
               groupe->DependantsGaucheTousParmiCodes(false, {122, 215})) {
      SArbre* d = groupe->DonneDependantGauche(122);
      SArbre* nombre = groupe->DonneDependantGauche(215);
      if (d && d->EstDeterminantTrait1066MasculinSingulier() && nombre && nombre->DonneCategorie() == 69 &&
          EstCardinalSansUn(nombre))
        DivisePoidsParDeux();
    }
  }
  if (EstMotDuNoeud(groupe, 1385)) MultipliePoids(108);
  if (!groupe->EstLocutionAuLieuDe()) {
    SArbre* r = groupe->DonneDependantDroite(92);
    // The return leaves all ordinary groups. What goes on is either the first locution, or the
    // second with a dependant 92 of category 406 that starts exactly where the word ends and has
    // trait 1114.
    if (!groupe->EstLocutionAuCours(true) || !r || !groupe->mot || r->DonneCategorie() != 406 ||
        r->DonneDebut() != groupe->mot->DonneFin() || !r->ATrait(1114))
      return true;
  }
  // The position in the sentence decides: at its start, or after a separator or comma, the
  // locution gets the factor 44; elsewhere its weight is halved.
  if (preposition->EstDebutOuApresSeparateur(true) || preposition->TrouveMotPrecedent(EstCategVirgule))
    MultipliePoids(44);
  else
    DivisePoidsParDeux();
  return true;
}

// A bare «comme» right after a verb form, with no comma between, compares
// («Il fait comme il veut»): it is no subordinator of cause or time there.
bool VerifieComparaisonAvecComme(ContexteAnalyse*, SArbre*, SArbre* i) {
  // True is a ground for refusal in the caller, RefuseIntroducteurDeProposition. An introducer
  // with dependants of its own is not taken for this comparison.
  return EstMotDuNoeud(i, MotFixeCommeConj463) && i->EstSansDependantPropre(false) &&
         i->TrouveMotPrecedent([](Mot* m) {
           return m->EstCategorie(151) || m->EstCategorie(206) || m->EstCategorie(205) || m->EstCategorie(208);
         });
}

bool VerifiePropositionIntroduite(ContexteAnalyse*, SArbre* v, SArbre* i) {
  // The restriction concerns verbs whose traits are exactly 8, and word 462 escapes it. The three
  // categories below are then the ones refused.
  if (v->DonneTraitsVerbaux() != 8 || EstMotDuNoeud(i, 462)) return true;
  return !ACategorieDeMot(i, 174) && !ACategorieDeMot(i, 171) && !ACategorieDeMot(i, 154);
}

// True refuses the introducer. The helpers it calls have opposite senses:
// VerifieComparaisonAvecComme refuses when true, VerifiePropositionIntroduite when false.
bool RefuseIntroducteurDeProposition(ContexteAnalyse* c, SArbre* v, SArbre* i) {
  // Introducers the verb's clause cannot take.
  if (!VerifieCompletudeNoeud(c, v, i) && !v->EstCommeAvecSemblerBon(i)) return true;
  if (ACategorieDeMot(i, 172) && i->ATraitSyntaxique(27)) return true;
  if (EstMotDuNoeud(i, 481) && EstMotDuNoeud(v, 1671) && v->DonneTraitsVerbaux() == 2 && v->DonneTempsMot() == 1) {
    SArbre* sujet = nullptr;
    if (v->DonneDependantExclusif(295, &sujet, false) && ACategorieDeMot(sujet, 122)) return true;
  }
  // A bit test, unlike the equalities around it: traits 3 contain bit 1 and pass, traits 2 do not
  // and are refused.
  if (i->type == 553 && !(v->DonneTraitsVerbaux() & 1)) return true;
  // «Car il pleut.» standing alone. The comma's punctuation reading makes the
  // word after it start a sentence: «…, car il pleut.» is not refused.
  if (EstMotDuNoeud(i, 462) && CommenceLaPhrase(i) && !ArbreEstMotPrecedentCategVirgule(i) && v->TermineLaPhrase(c))
    return true;
  if (i->EstCommeAvecModifieur25()) return true;
  if (EstMotDuNoeud(v, 1569) && v->FinitAvecSonMot(false) &&
      v->TrouveMotSuivant(EstCategParticipePasse205OuAuxiliaire207SaufOrigine1A6))
    return true;
  if (i->DonneCategorie() == 174 &&
      v->ADependantAvecRelation([](SArbre* n, std::uint16_t r) { return r == 62 && n->DonneCategorie() == 338; }, false))
    return true;
  // A verb that is not an infinitive-like 32.
  if (v->DonneTraitsVerbaux() != 32) {
    if (i->DonneCategorie() == 154 && VerifieComparaisonAvecComme(c, v, i)) return true;
    if (!VerifiePropositionIntroduite(c, v, i)) return true;
    // These conditions must all hold: a verb with traits exactly 1 is not refused on this ground,
    // nor is an introducer without another reading of category 167.
    if (EstMotDuNoeud(i, 549) && i->mot->EstOrigineEntre1Et5(true) &&
        i->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstCategorie(167); }, nullptr) &&
        v->DonneTraitsVerbaux() != 1)
      return true;
  }
  return v->EstEtreAvecSujetCeEtTraits2637();
}

// ---- An introduced adjective group (relations 244, 245, 249) ----------------------------------

namespace {
bool EstNomProbableLecture(Mot* m, void*) { return EstNomProbable(m); }
bool EstNomHorsOrigine1A5(Mot* m) { return EstNomProbable(m) && !m->EstOrigineEntre1Et5(false); }
// A noun starting right after the adjective, of one of its genders and numbers.
bool EstNomAccordeSuivant(Mot* m, Mot* adjectif) {
  // Agreement means that the masks share a bit: a noun of gender 2 agrees with an adjective of
  // gender 3, but number 1 against number 2 gives 0 and fails.
  return EstCategNom45SaufFormeCompatibleVoisine(m) && (m->DonneGenre() & adjectif->DonneGenre()) &&
         (m->DonneNombre() & adjectif->DonneNombre());
}
}  // namespace

// True refuses. Two paths accept early: an adjective node without a word, and a weak participle
// after «de» and an indefinite pronoun, which skips the tests below it.
bool ContexteAnalyse::RefuseIntroducteurDAdjectif(SArbre* adjectif, SArbre* introducteur) {
  if (!adjectif->EstSansMarquesAppariees() || adjectif->DonneDependantDroite(25)) return true;
  // A doubtful adjective that may also be a noun is kept only if it has both left dependants 25
  // and 20; one of them is not enough.
  if (ArbreEstLectureDouteuse(adjectif) && adjectif->AAutreLectureMemeEtendue(EstNomProbableLecture, nullptr) &&
      !(adjectif->DonneDependantGauche(25) && adjectif->DonneDependantGauche(20)))
    return true;
  Mot* m = adjectif->mot;
  if (!m) return false;
  const bool de = EstMotDuNoeud(introducteur, 645);
  if (m->EstCategorie(51)) {
    if (!EstAdjectifDeTraitsQualifiants(adjectif)) {
      // «rien de bon»: a bare adjective after «de» and a pronoun.
      const bool apresPronom = !introducteur->TrouveMotPrecedent(EstCategNom45) ||
                               introducteur->TrouveMotPrecedent([](Mot* x) { return x->EstCategorie(129); });
      if (!de || !adjectif->FinitAvecSonMot(false) || !adjectif->DependantsTousParmiCodes(false, {249, 25}) ||
          !apresPronom)
        return true;
      // Reached only by the bare adjective after «de». The trait is passed on before the remaining
      // tests, which can still refuse the adjective.
      PropageTrait(this, 105, adjectif);
    }
    if (adjectif->ATrait(996)) return true;
    if (!m->EstCategorie(208) && (adjectif->ATrait(1003) || ArbreEstTrait1002OuTrait3836(adjectif))) return true;
  }
  if (m->EstOrigine6(false)) return true;
  if (adjectif->EstParticipePasseFaible()) {
    if (!de || !introducteur->TrouveMotPrecedent(EstCategPronomIndefini131Ou129SaufOrigine1A5)) return true;
    MultipliePoids(108);
    return false;
  }
  if (adjectif->ATrait(1247) && (!m->EstCategorie(208) || (adjectif->DonneNombreLex() & 2) ||
                                 (adjectif->DonneGenreLex() & 2)) &&
      introducteur->mot && introducteur->mot->ChercheMotAGauche(EstNomHorsOrigine1A5, false, 3))
    return true;
  if (ACategorieDeMot(introducteur, 5) && introducteur->mot->EstOrigineEntre1Et5(true) &&
      (adjectif->EstNomParticipeAmbigu(introducteur) || m->EstCategorie(208)))
    return true;
  // Last ground: a variable adjective followed by a noun that agrees with it probably belongs to
  // that noun, so it does not form an introduced group alone.
  return DonneNombreMotVariable(adjectif) != 0 && adjectif->TrouveMotSuivantAvec(EstNomAccordeSuivant, m);
}
