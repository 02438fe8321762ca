// Word tests of the sequence rules on capitals, pronouns and verb forms:
// «soi» / «soit», «soyer» / «soyez», «dan» / «dans», «da» / «la», «de»,
// «en» / «envers», «an» / «en», «luis» / «lui», «mon marie», «un mal
// entendu», «que» / «qui», «vous» / «nous»…

#include "analyse/sequences_predicats.h"
#include "analyse/sequences_predicats_casse_verbes.h"
#include "analyse/sequences_tests.h"
#include "analyse/controles_symboles_intervalles.h"
#include "constantes/traits_lexicaux.h"
#include "mots/morphologie.h"
#include "mots/mot.h"
#include "mots/operations_lectures.h"
#include "mots/predicats_contextes_verbes_clitiques.h"
#include "mots/predicats_traits_regions_origines.h"
#include "mots/predicats_profil_auteur.h"

namespace {

// A capital the word must take by itself (not because it opens its segment).
bool MajusculeRequise(const Mot* m) { return m->DoitCommencerParMajuscule(false, true); }

}  // namespace

// ---- Sub-tests ---------------------------------------------------------------------------------

bool EstDeterminantMasculinSingulierOuPreposition4(Mot* m) {
  // The gender is compared for equality, not as a bit: a determiner whose gender value holds both
  // bits (1 and 2, so 3) fails this branch. The preposition branch tests no gender at all.
  return (EstCategDeterminant53EtTrait1066EtNombreEgal1(m) && m->DonneGenre() == 1) ||
         EstCategPreposition4EtPourcentageSup77SaufLectureDouteuse(m);
}
bool EstDeterminantOuOrdinal(Mot* m) { return EstCategDeterminant53(m) || EstCategNumeralOrdinal74Ou73Ou75(m); }
// Serves as a neighbour test: EstCasseNomPropreIsole asks it of the words on both sides to learn
// whether a capitalised word sits inside a longer name.
bool EstNomPropreOuMajusculeRequise(Mot* m) {
  return m->EstCategorie(68, false) || m->ADrapeauLexie3() || MajusculeRequise(m);
}
bool EstCasseNomPropreIsole(Mot* m) {
  // Case state 1 passes anywhere, state 6 just where the word opens its sentence; other states are
  // refused before the neighbours are looked at. A name-like word on either side then refuses too,
  // so a capitalised particle within a full name is left alone.
  const std::uint8_t casse = m->DonneEtatCasse();
  if (casse != 1 && !(casse == 6 && m->EstEnDebutDePhrase(false))) return false;
  return !Precedent(m, EstNomPropreOuMajusculeRequise) && !Suivant(m, EstNomPropreOuMajusculeRequise);
}
bool EstDeHorsOrigine10Ou11(Mot* m) { return m->EstMotFixe(645) && !m->EstOrigine10Ou11(); }
bool EstAdjectifParticipeNomOuDeterminant(Mot* m) {
  return m->EstCategorie(51, false) || m->EstCategorie(208, false) || m->EstCategorie(45, false) ||
         EstCategDeterminant53OuNumeralCardinal(m);
}
// Number and gender must equal 1 and 2 exactly. A form that serves both genders carries 3 and is
// refused, so TesteDaPourLa gets no support from an epicene noun.
bool EstNomOuAdjectifFemininSingulier(Mot* m) {
  return (m->DonneCategorie() == 45 || m->DonneCategorie() == 51) && m->DonneNombre() == 1 && m->DonneGenre() == 2 &&
         !EstLectureDouteuseOuPasPourcentageSup77(m);
}
bool EstNomProbableHorsTraducteur(Mot* m) {
  // The last condition asks for origin 0, or else for a reading that has no compatible form: a
  // noun of another origin still counts when nothing competes with it.
  return !m->EstMotFixe(1322) && !m->EstAbreviation(true) && EstNomProbableEtAutres(m) &&
         (m->DonneOrigine() == 0 || EstNonNulSansFormeCompatible(m));
}
bool EstHorsNomAdjectifSur(Mot* m) {
  return !m->EstCategorie(45, false) && !m->EstCategorie(51, false) && EstPourcentageSup77SaufLexie59NiLectureDouteuse(m);
}
bool EstMettreOuTraduire(Mot* m) { return m->EstMotFixe(1725) || m->EstMotFixe(1847); }
bool EstVerbeHorsAuxiliaireSansNom(Mot* m) {
  // Auxiliaries leave first. A remaining verb passes outright when it has no compatible form;
  // otherwise it needs another reading as a noun (45) and none as a past participle (205).
  if (EstCategAuxiliaire206(m) || !EstVerbeFiltre(m)) return false;
  return EstNonNulSansFormeCompatible(m) || (m->AAutreLectureDeCategorie(45) && !m->AAutreLectureDeCategorie(205));
}
bool EstVerbeAvecCooccurrence2539(Mot* m) {
  // A reading that is itself a verb is settled here and never reaches the «en» test. For «en», the
  // verb that follows is not asked for the cooccurrence.
  if (EstCategAuxiliaire206OuParticipeOuVerbeProbable(m))
    return EstVerbeOuAuxiliaireLibre(m) || m->TrouveCooccurrence(3, 2539, false);
  return EstCategPronomPersonnelEn(m) && Suivant(m, EstCategAuxiliaire206OuParticipeOuVerbeProbable);
}
bool EstPronomOuPrepositionAvantLui(Mot* m) {
  return (EstCategPronomPersonnel113(m) && !m->EstOrigine3(false)) || EstMotNe(m) || EstCategPronomPersonnelLe(m) ||
         m->EstMotFixe(1488) || m->ATrait(2042) || EstPrepositionSimple(m);
}
bool EstDeterminantOuNombre(Mot* m) { return EstCategDeterminant53(m) || EstCategNombre69(m); }
bool EstNomProbableSurHorsVoisin(Mot* m) {
  return EstNomProbable(m) && EstCategNom45SaufFormeCompatibleVoisine(m) && !m->EstOrigineEntre1Et6(false);
}
bool EstPrecedeDePronomOuGuillemetY(Mot* m) {
  return Precedent(m, EstPronomSujetOuComplementSansDeterminant) ||
         m->TrouveMotAGauche(EstGuillemetTrait1332ApresY, false, false);
}
bool EstCategorie205(Mot* m) { return m->EstCategorie(205, false); }
bool EstTrait2665NomAvantPreposition(Mot* m) {
  return m->ATrait(2665) && m->TrouveMotSelon(EstNomApresPrepositionRegie, false, false);
}
bool EstLieASans(Mot* m) {
  const Mot* sans = Precedent(m, EstMotSansPrep);
  // The null test must stay on the left: AConstructionAvec is given `sans` as the other end of the
  // construction.
  return sans && AConstructionAvec(m, 4141, sans, true, 5, 2612);
}
bool EstMeOuNegationSuivieDeMe(Mot* m) {
  // A negation between the subject and «me» is stepped over, so «nous ne me voyez» is treated like
  // «nous me voyez» by TesteNousPourVous.
  return m->EstMotFixe(450) || (m->EstCategorie(20, false) && Suivant(m, EstMotMe));
}
bool EstTeOuNegationSuivieDeTe(Mot* m) {
  return m->EstMotFixe(455) || (m->EstCategorie(20, false) && Suivant(m, EstMotTe));
}
bool EstLeMasculinSingulier(Mot* m) {
  return EstCategPronomPersonnelLe(m) && m->DonneGenre() == 1 && m->DonneNombre() == 1;
}
bool EstPronomComplementHorsEnY(Mot* m) {
  return EstPronomPersonnelComplement(m) && !EstCategPronomPersonnelEn(m) && !EstCategPronomPersonnelY(m);
}
bool EstBouillirIndPres3Sg(Mot* m) {
  // Person, mood and tense are bit tests, so a form shared with other persons, moods or tenses
  // still passes; the number must be exactly 1. The three «bien» tests below share this condition
  // and differ in the neighbours they ask for.
  return m->EstMotFixe(1577) && m->DonneNombre() == 1 && (m->DonnePersonnes() & 1) && (m->DonneModes() & 1) &&
         (m->DonneTemps() & 1);
}
bool EstPronom113OuNe(Mot* m) { return EstCategPronomPersonnel113(m) || EstMotNe(m); }
bool EstVousOuVousMeme(Mot* m) { return EstMotVousPronPers1415OuVsPronPers1416(m) || m->EstMotVousMemeOuVsMeme(); }
bool EstVousOuCoordonneAVous(Mot* m) {
  // «toi» after a coordinating conjunction counts as «vous», since «Marie et toi» takes a second
  // person plural verb. Without the conjunction it does not.
  return EstVousOuVousMeme(m) || (EstMotToiOuToiMeme(m) && Precedent(m, EstCategConjonctionDeCoordination157Ou164));
}
bool EstParticipeOuNegationAvantParticipe(Mot* m) {
  return EstCategParticipePasse205OuAuxiliaire207SaufOrigine1A6(m) ||
         (EstCategAdverbeNegatif21(m) && Suivant(m, EstCategParticipePasse205OuAuxiliaire207SaufOrigine1A6));
}
bool EstAdverbeRestrictif(Mot* m) { return m->EstCategorie(32, false); }
bool EstPronom113NonElide(Mot* m) { return EstCategPronomPersonnel113(m) && !m->EstDrapeauMorpho4(); }
bool EstTrait1354(Mot* m) { return m->ATrait(1354); }

// ---- Capitals ----------------------------------------------------------------------------------

bool TesteSoiPourSoit(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  // «soi-même»: the hyphen joins the pronoun to «même», which no «soit» takes.
  if (Suivant(m, [](Mot* x) { return EstMotMeme(x) && x->EstDrapeauMorpho4(); })) return false;
  // For authors outside the levels this predicate accepts, a simple preposition before the word is
  // enough to keep «soi», as in «chacun pour soi».
  if (!EstHabiletePasMaxOuMinSelonOption(m->DonneContextePerso()) && Precedent(m, EstPrepositionSimple)) return false;
  // The proposal is still made when `sur` is false, with certitude 0 and confidence 60 instead of
  // 1 and 85. A masculine determiner or a preposition before the word lowers it («le soi»), but
  // not across a sentence start or a comma, where the word on the left belongs to another group.
  const bool sur = !(MajusculeRequise(m) || (!m->EstDebutDePhraseOuMotAGaucheCategVirgule() &&
                                             Precedent(m, EstDeterminantMasculinSingulierOuPreposition4)));
  return Ecris(certitude, confiance, sur, sur ? 85 : 60);
}

bool TesteSoyerPourSoyez(Mot* m, std::uint8_t*, std::uint8_t*) {
  if (MajusculeRequise(m)) return false;
  if (EstHabileteMax(m->DonneContextePerso())) return !(Precedent(m, EstCategDeterminant53) && !EstPronomClitique(m));
  return !Precedent(m, EstCategDeterminant53SaufFormeCompatibleVoisine);
}

bool TesteDanPourDans(ContexteAnalyse* contexte, Mot* m, std::uint8_t*, std::uint8_t*) {
  // Refusals come first: a preposition cannot end its sentence, and a determiner or an ordinal
  // before the word marks the noun, as in «un dan» or «premier dan».
  if (m->EstEnFinDePhrase(contexte) || m->EstOrigineEntre1Et6(false) || m->DonneNombre() == 2 ||
      Precedent(m, EstDeterminantOuOrdinal) || MajusculeRequise(m))
    return false;
  // A capital alone does not refuse, as «Dan» may simply open the sentence. It does when the next
  // word has a capital too or when a matching abbreviation precedes, both signs of a person's
  // name.
  return !(m->TexteCommenceParMajuscule() &&
           (Suivant(m, [](Mot* x) { return x->CommenceParMajuscule(); }) || Precedent(m, EstTrait1177EtAbreviation)));
}

bool TesteDaPourDe(Mot* m, std::uint8_t*, std::uint8_t*) {
  // The isolation test keeps «Da» inside a name. The right-hand side is wide: adjective,
  // participle, noun, determiner or cardinal.
  return EstCasseNomPropreIsole(m) && !Precedent(m, EstDeHorsOrigine10Ou11) &&
         Suivant(m, EstAdjectifParticipeNomOuDeterminant);
}
bool TesteDaPourLa(Mot* m, std::uint8_t*, std::uint8_t*) {
  // Not exclusive with TesteDaPourDe: a feminine singular noun or adjective after the word can
  // satisfy both, and both proposals are then made.
  return EstCasseNomPropreIsole(m) && Suivant(m, EstNomOuAdjectifFemininSingulier);
}

bool TesteEnPourEnvers(Mot* m, std::uint8_t*, std::uint8_t* confiance) {
  // `nom` is a pure gate: without a probable noun right before «en» nothing is proposed, and the
  // noun itself is not used again.
  const Mot* nom = Precedent(m, EstNomProbableHorsTraducteur);
  if (!nom || MajusculeRequise(m)) return false;
  // An adverb reading before «en», itself preceded by one of the two verbs of EstMettreOuTraduire,
  // refuses: there «en» belongs to the verb's construction.
  if (const Mot* adverbe = Precedent(m, EstCategAdverbe35); adverbe && Precedent(adverbe, EstMettreOuTraduire))
    return false;
  // A noun is already known to precede, so these branches look for rival readings at the same
  // place. The first match wins: a word that passes both the 1744 test and the verb test gets 50,
  // not 85. With no rival the confidence is 100.
  if (Precedent(m, EstInfoFlexion1744))
    *confiance = 50;
  else if (Precedent(m, EstVerbeOuParticipePasse))
    *confiance = 85;
  else if (Precedent(m, EstHorsNomAdjectifSur))
    *confiance = 50;
  else
    *confiance = 100;
  return true;
}

// ---- Pronouns ----------------------------------------------------------------------------------

bool TesteATremaPourA(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  // The context on the left refuses nothing here: its result is written as the certitude, 0 or 1,
  // while the confidence is 100 in both cases.
  return Ecris(certitude, confiance, EstSansDeterminantNiGuillemetAvant(m), 100);
}

bool TesteQuePourQui(Mot* m, std::uint8_t*, std::uint8_t*) { return EstApresTrait1280Et1289ApresPronomLe(m); }

bool TesteLuirePourLui(Mot* m, std::uint8_t*, std::uint8_t* confiance) {
  if (!EstNombreEgal1EtPersonnesBit2EtTempsBit1EtModesBit1(m)) return false;
  // The stronger pattern is tried first: a pronoun or preposition on the left and a fitting verb
  // on the right, as in «je luis parle».
  if (Suivant(m, EstVerbeAvecCooccurrence2539) && Precedent(m, EstPronomOuPrepositionAvantLui)) {
    *confiance = 100;
    return true;
  }
  // Second pattern, «il viendra luis aussi»: a verb before and «aussi» after, at confidence 75.
  // When neither pattern holds, `confiance` is left unwritten.
  if (Precedent(m, EstCategAuxiliaire206OuParticipeOuVerbeProbable) && Suivant(m, EstMotAussi)) {
    *confiance = 75;
    return true;
  }
  return false;
}

bool TesteNousPourVous(Mot* m, std::uint8_t*, std::uint8_t*) {
  // Two independent clues. «nous me voyez»: «me» cannot be the object of «nous», and a second
  // person plural verb stands further right. Or such a verb, without its own subject, comes right
  // before the word, as in an inverted question.
  return (Suivant(m, EstMeOuNegationSuivieDeMe) && m->ChercheMotADroite(EstVerbeEtPersonnesEgal2EtNombreEgal2, false, 0)) ||
         Precedent(m, EstVerbe2PlSansPronom);
}
bool TesteVousPourNous(Mot* m, std::uint8_t*, std::uint8_t*) {
  // Mirror of TesteNousPourVous with persons exchanged: «vous te voyons» has «te» on the right and
  // a first person plural verb after it.
  return (Suivant(m, EstTeOuNegationSuivieDeTe) && m->ChercheMotADroite(EstVerbeEtPersonnesEgal1EtNombreEgal2, false, 0)) ||
         Precedent(m, EstVerbe1PlSansPronom);
}
bool EstVerbe2PlSansPronom(Mot* m) {
  // Mood bit 8, the imperative, is excluded because «aidez-nous» is correct as typed. A «vous»
  // before the verb also refuses: the subject is already there, so the pronoun after the verb may
  // be its object.
  return m->EstCategorie151Ou206Filtre() && !(m->DonneModes() & 8) && m->DonneNombre() == 2 &&
         m->DonnePersonnes() == 2 && !Precedent(m, [](Mot* x) { return EstMotVousOuVs(x) || EstCategPronomPersonnel109(x); });
}
bool EstVerbe1PlSansPronom(Mot* m) {
  // Imperatives are not excluded here, unlike in EstVerbe2PlSansPronom: after «regardons», «vous»
  // may still stand for the reflexive «nous».
  return m->EstCategorie151Ou206Filtre() && m->DonneNombre() == 2 && m->DonnePersonnes() == 1 &&
         !Precedent(m, [](Mot* x) { return EstNous(x) || EstCategPronomPersonnel109(x); });
}

bool TesteViePourVit(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  // A feminine determiner marks the noun («la vie») and stops the test, except at the highest
  // skill level, where the cascade below still runs.
  if (Precedent(m, EstCategDeterminant53EtGenreBit2) && !EstHabileteMax(m->DonneContextePerso())) return false;
  const Mot* p = Precedent(m, EstPronomClitiqueNeOuQui);
  // Without a clitic, «ne» or «qui» before the word the proposal stays uncertain, and a masculine
  // singular «le» just raises its confidence from 50 to 100.
  if (!p) return Ecris(certitude, confiance, 0, Precedent(m, EstLeMasculinSingulier) ? 100 : 50);
  // The pronoun «en» must be tested before the prepositions: «en» is also one of those, and would
  // then get certitude 1 instead of 0.
  if (EstCategPronomPersonnelEn(const_cast<Mot*>(p))) return Ecris(certitude, confiance, 0, 50);
  if (EstCategPrepositionAOuMotEnOuSans(const_cast<Mot*>(p)) || EstMotEntre(const_cast<Mot*>(p)))
    return Ecris(certitude, confiance, 1, 50);
  return Ecris(certitude, confiance, 1, 100);
}

bool TesteAvePourAvoir(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  kdt::ChaineN lexie;
  // The typed entry is compared by its text, so other forms that reach this rule are refused
  // before any neighbour is examined.
  if (!(m->DonneChaineDeLexie(lexie) == kdt::ChaineN("avé"))) return false;
  // «vous» may stand on either side, «vous avé» or «avé-vous»; the coordinated «et toi» is
  // accepted on the left alone.
  if (!Precedent(m, EstVousOuCoordonneAVous) && !Suivant(m, EstVousOuVousMeme)) return false;
  return Ecris(certitude, confiance, 0, Suivant(m, EstCooccurrentDAvoirFiable) ? 100 : 75);
}

// ---- Verb forms --------------------------------------------------------------------------------

// Heuristic of ours: a verb read in the simple past («Il l'a mit», «l'a
// prit», «l'a finit») is a participle mistyped after «l'a», not «la mit».
bool EstAvoirPresentSuiviDeVerbe(Mot* m, std::uint8_t*, std::uint8_t*) {
  // The tense is tested as a bit, so a form that is both present and simple past, like «finit», is
  // refused as well.
  return m->EstMotFixe(1569) && EstPresentSingulier2Ou3(m) && Suivant(m, [](Mot* v) {
           return EstVerbeHorsAuxiliaireSansNom(v) && !(v->DonneTemps() & kTempsPasseSimple);
         });
}

bool TesteMarierPourMari(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  // The lower-case condition keeps the first name «Marie» out; «mon marie» passes on to the
  // determiner tests.
  if (!EstVerbePremierGroupePresentSingulier2Ou3(m) || !m->CommenceParMinuscule()) return false;
  Mot* p = Precedent(m, EstCategDeterminant53EtAutres);
  // A bit test this time: a determiner of both genders (3) passes, a purely feminine one (2) does
  // not.
  if (!p || !(p->DonneGenre() & 1)) return false;
  if (p->EstCategorie(51, false) && !EstNonNulSansFormeCompatible(p)) return false;
  // A word like «le» may be an object clitic before a real verb, as in «il le marie», so it gets
  // certitude 0 and 75. «mon» has no such reading and gives 1 and 100.
  if (p->AAutreLectureDeCategorie(148) || p->AAutreLectureDeCategorie(108)) return Ecris(certitude, confiance, 0, 75);
  return Ecris(certitude, confiance, 1, 100);
}

bool TesteMalPourMalentendu(Mot* m, std::uint8_t*, std::uint8_t*) {
  // What follows «mal» is not examined here: a determiner with the masculine bit, or «de», right
  // before it is enough.
  if (Precedent(m, EstCategDeterminant53EtGenreBit1) || Precedent(m, EstCategPrepositionDeSaufOrigine1A5)) return true;
  // One adjective may separate the determiner from the word, as in «un grand mal entendu». An
  // adjective of both genders passes just when it is not invariable in gender.
  const Mot* adjectif = Precedent(m, EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse);
  return adjectif && (adjectif->DonneGenre() == 1 || !adjectif->EstInvariableEnGenre()) &&
         Precedent(adjectif, EstCategDeterminant53EtGenreBit1);
}

bool TesteBouillirPourBien(Mot* m, std::uint8_t*, std::uint8_t*) {
  // The general case asks for both sides: a verb after the word, and a subject pronoun or «ne»
  // before it. The two variants below replace these with a test of the plural verb that follows.
  return EstBouillirIndPres3Sg(m) && Suivant(m, EstVerbeFiltre) && Precedent(m, EstPronom113OuNe);
}
bool TesteBouillirPourBienNous(Mot* m, std::uint8_t*, std::uint8_t*) {
  return EstBouillirIndPres3Sg(m) && EstSuiviVerbePremierPluriel(m);
}
bool TesteBouillirPourBienVous(Mot* m, std::uint8_t*, std::uint8_t*) {
  return EstBouillirIndPres3Sg(m) && EstSuiviVerbeDeuxiemePluriel(m);
}

bool TesteFairePourFier(Mot* m, std::uint8_t*, std::uint8_t* confiance) {
  // The pronoun first: the sound is a dictionary look-up.
  if (!Precedent(m, EstCategPronomPersonnel108)) return false;
  kdt::ChaineN phonetique;
  // A failed look-up refuses, just as a different sound does: the proposal rests on the typed form
  // being pronounced like «fie».
  if (!m->DonnePremierePhonetique(phonetique, nullptr) || phonetique.Vue() != u"fi") return false;
  const Mot* p = Suivant(m, EstPrepositionSimple);
  // One preposition is enough by itself. The other (642) must not introduce an infinitive, and if
  // it does, or if no preposition follows, the proposal stays at confidence 75 rather than being
  // dropped.
  const bool sur = p && (p->EstMotFixe(1472) ||
                         (p->EstMotFixe(642) && !Suivant(p, EstVerbeOuAuxiliaire206EtModesBit16SaufOrigine1A5)));
  *confiance = sur ? 100 : 75;
  return true;
}

bool TesteAnPourEnPreposition(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  if (m->DonneNombre() != 1) return false;
  const Mot* nom = Suivant(m, EstNomProbable);
  // Cases run from strongest to weakest. This one alone writes a certitude; the two that follow
  // set the confidence and leave the certitude as the caller had it.
  if (m->EstEnDebutDePhrase(false) && Suivant(m, EstVerbeOuAuxiliaire206EtModesEgal32SaufOrigine1A5))
    return Ecris(certitude, confiance, 1, 100);
  if (nom && AConstructionAvec(nom, 4129, m, true, 0, 2612)) {
    *confiance = 75;
    return true;
  }
  // Last resort, at confidence 50: every condition must hold, among them no determiner or number
  // before the word, since «un an» or «deux an» is the noun.
  if (!EstPrecedeDePronomOuGuillemetY(m) && EstHabiletePasMaxOuMinSelonOption(m->DonneContextePerso()) &&
      Suivant(m, EstNomProbableSurHorsVoisin) && !Precedent(m, EstDeterminantOuNombre)) {
    *confiance = 50;
    return true;
  }
  return false;
}

bool TesteQuandPourQueEn(ContexteAnalyse*, Mot* m, std::uint8_t*, std::uint8_t*) {
  const Mot* verbe = Suivant(m, EstVerbe);
  // When an auxiliary follows, the verb to judge is the participle after it, possibly past an
  // inverted subject. «Quand avez-vous pensé»: `q` is «avez», no participle follows it, `pronom`
  // is «vous», and `verbe` becomes «pensé».
  if (!verbe && Suivant(m, EstCategAuxiliaire206OuCategVerbeEtMotAvoirOuCategVerbeEtMotEtreV)) {
    if (const Mot* q = Suivant(m, Tout)) {
      verbe = Suivant(q, EstCategorie205);
      if (const Mot* pronom = verbe ? nullptr : Suivant(q, EstCategPronomPersonnel113))
        verbe = Suivant(pronom, EstCategorie205);
    }
  }
  // The verb found decides alone, by its recorded cooccurrence; with no verb the test refuses.
  return verbe && verbe->TrouveCooccurrence(4, 2537, false);
}

bool EstTenterSuiviDeQue(Mot* m, std::uint8_t*, std::uint8_t*) {
  Mot* que = Suivant(m, EstCategConjonctionDeSubordinationQue);
  if (!que || !m->EstMotFixe(1840)) return false;
  // Despite its form this predicate modifies the readings: it marks the verb when «ça», «ceci» or
  // «cela» follows «que», and marks «que» otherwise. Both refusals come before any mark, so a
  // false result leaves the readings untouched.
  if (Suivant(que, EstCategPronomDemonstratifCaOuMotCeciOuMotCela))
    m->MetsTraitsLexicaux(kMasqueTrait78, true);
  else
    que->MetsTraitSyntaxique(126);
  return true;
}

bool TesteApresPourAupres(Mot* m, std::uint8_t*, std::uint8_t* confiance) {
  const Mot* de = Suivant(m, EstCategPrepositionDeSaufOrigine1A5);
  if (!de || de->EstDrapeauMorpho0()) return false;
  // «après de la mairie»: the determiner after «de» is required, so «de» followed directly by a
  // noun proposes nothing.
  const Mot* determinant = Suivant(de, EstCategDeterminant53);
  if (!determinant || m->EstDrapeauMorpho4() || Precedent(m, EstTrait578AdverbeDeterminantDeOuPar)) return false;
  // The noun is looked up just when a verb or participle precedes. In all other cases `nom` is
  // null and the confidence is 85; it drops to 75 for a noun without inflection information 1645.
  const Mot* nom = Precedent(m, EstVerbeOuParticipePasse) ? Suivant(determinant, EstCategNom45) : nullptr;
  *confiance = nom && !nom->DonneInfoFlexion(1645) ? 75 : 85;
  return true;
}

namespace {

bool EstPonctuationOuVirgule(Mot* m) { return m->EstCategorie(180) || m->EstCategorie(184); }
// Accepts anything, so a null result from Suivant with it means that no word follows at all.
bool EstQuelconque(Mot*) { return true; }
bool EstObjetTeOuVous(Mot* m) { return m->EstMotFixe(MotFixeTe) || m->EstMotFixe(MotFixeVousPronPers457); }

}  // namespace

bool TestePrendrePourPrier(Mot* m, std::uint8_t*, std::uint8_t* confiance) {
  if (!(m->DonneTemps() & 8) || m->DonneNombre() != 1) return false;
  const bool complement = Precedent(m, EstPronomComplementHorsEnY);
  // Returns before the marking done further down, so in this case the typed reading keeps its
  // traits.
  if (complement && Suivant(m, EstCategPrepositionDeSaufOrigine1A5)) {
    *confiance = 85;
    return true;
  }
  // Departure: the formula «je vous en prie» (or «je t'en prie») written with
  // «pris», its clause closed by a sign or the end of the text; the proposal
  // covers the typed reading, a passé simple no one writes there.
  const Mot* en = Precedent(m, EstCategPronomPersonnelEn);
  if (en && Precedent(en, EstObjetTeOuVous) && (Suivant(m, EstPonctuationOuVirgule) || !Suivant(m, EstQuelconque))) {
    *confiance = 85;
    m->MetsTraitsLexicaux(kMasqueTrait78, true);
    return true;
  }
  // Weakest cases, at 50: an object pronoun before and a comma after, or a subject pronoun before
  // with a matching noun and then «de» after. `nom` stays null without the subject pronoun, which
  // closes the second path.
  const Mot* nom = Precedent(m, EstCategPronomPersonnel113) ? Suivant(m, EstInfoFlexion1783Probable) : nullptr;
  if (!(complement && Suivant(m, EstCategVirgule)) && !(nom && Suivant(nom, EstCategPrepositionDeSaufOrigine1A5)))
    return false;
  *confiance = 50;
  return true;
}

// ---- Combinations ------------------------------------------------------------------------------

bool TesteAussiPourAussitot(Mot* m, std::uint8_t*, std::uint8_t*) { return Precedent(m, EstCombinaisonAvecAussitot); }

bool TesteLongePourLongue(Mot* m, std::uint8_t*, std::uint8_t*) {
  return Suivant(m, EstNomFemininLieALongOuCombinaison) || Precedent(m, EstNomFemininLieALong);
}

bool TesteVoixPourVoie(Mot* m, std::uint8_t*, std::uint8_t* confiance) {
  if (!m->EstMotFixe(1352) || !Precedent(m, EstMotEnPrep)) return false;
  const Mot* de = Suivant(m, EstCategPrepositionDeSaufOrigine1A5);
  // The nouns that combine with «voix» must be ruled out first: one that fits both words would
  // otherwise be given to «voie» at 100.
  if (!de || Suivant(de, EstNomCombinableAvecVoix)) return false;
  if (Suivant(de, EstNomCombinableAvecVoie)) {
    *confiance = 100;
    return true;
  }
  // A probable noun with no recorded combination still passes at 90, so the list of combinations
  // raises the confidence rather than limiting the proposal.
  if (Suivant(de, EstNomProbable)) {
    *confiance = 90;
    return true;
  }
  return false;
}

bool TesteBusPourBut(Mot* m, std::uint8_t*, std::uint8_t*) {
  // Both sides are needed: «dans le bus de Paul» is a real bus, whereas «dans le bus de gagner»
  // has the infinitive that «but» calls for.
  return Precedent(m, EstUniqueSeulDans) && Suivant(m, EstAdjectifAvantDeInfinitifOuDeInfinitif);
}
bool EstUniqueSeulDans(Mot* m) {
  // `m` is the word right before «bus»: either the determiner itself, or one of two fixed words
  // with the determiner before it. In «dans le seul bus», «seul» leads back to «le», then to
  // «dans».
  const Mot* determinant = EstDeterminantMasculinSingulier(m) ? m
                           : (m->EstMotFixe(247) || m->EstMotFixe(223)) ? Precedent(m, EstDeterminantMasculinSingulier)
                                                                          : nullptr;
  return determinant && Precedent(determinant, EstMotDans);
}
bool EstDeSuiviDInfinitif(Mot* m) {
  if (!EstCategPrepositionDeSaufOrigine1A5(m)) return false;
  if (Suivant(m, EstVerbeMode16Probable)) return true;
  // Up to two object pronouns may stand before the infinitive: «de le lui dire» goes through «le»
  // and «lui» to reach «dire». A third would not be followed.
  const Mot* pronom = Suivant(m, EstPronomPersonnelComplement);
  if (!pronom) return false;
  if (Suivant(pronom, EstVerbeMode16Probable)) return true;
  const Mot* second = Suivant(pronom, EstPronomPersonnelComplement);
  return second && Suivant(second, EstVerbeMode16Probable);
}
bool EstAdjectifAvantDeInfinitifOuDeInfinitif(Mot* m) {
  // An adjective or participle between the noun and «de» must be one that combines with «but»; the
  // bare «de» + infinitive needs no such link.
  return ((m->EstCategorie(51, false) || m->EstCategorie(208, false)) && EstCombinaisonApresBut(m) &&
          Suivant(m, EstDeSuiviDInfinitif)) ||
         EstDeSuiviDInfinitif(m);
}

// ---- «ci» typed for «si» -----------------------------------------------------------------------

bool EstMotDansExpressionComposee(Mot* m) {
  // A true result means that «ci» is at home, and both tests below then refuse. This first check
  // covers «ci» carried by a compound or by an enclosing demonstrative.
  if (m->EstDrapeauMorpho4() || m->TrouveMotSelon([](Mot* x) { return EstCompose(x); }, false, false) ||
      m->TrouveMotEnglobant(EstAdverbeOuPronomDemonstratif120, false, false))
    return true;
  // «ce livre ci»: a noun after a matching determiner, with the hyphen left out. The next check
  // takes the demonstrative pronoun whose hyphen was read as a word of its own.
  if (const Mot* nom = Precedent(m, EstCategNom45); nom && Precedent(nom, EstCategDeterminant53EtTrait1068)) return true;
  if (const Mot* tiret = Precedent(m, EstCategTiret); tiret && Precedent(tiret, EstCategPronomDemonstratif121))
    return true;
  // Last use kept: a conjunction after «ci», then «là» or «ça», the two halves of a set phrase.
  const Mot* conjonction = Suivant(m, EstConjonction);
  return conjonction && Suivant(conjonction, EstMotLaOuCa);
}

bool TesteCiPourSiAdverbe(Mot* m, std::uint8_t*, std::uint8_t* confiance) {
  // The adverb «si» needs something to intensify, so an adjective or adverb must follow: «ci
  // grand» gives 85. Word 419 is excluded and left to the conjunction test.
  const Mot* p = Suivant(m, EstCategAdjectifOuAdverbe);
  if (!p || EstMotDansExpressionComposee(m) || p->EstMotFixe(419)) return false;
  *confiance = p->EstMotFixe(157) ? 50 : 85;
  return true;
}

bool TesteCiPourSiConjonction(Mot* m, std::uint8_t*, std::uint8_t* confiance) {
  if (EstMotDansExpressionComposee(m)) return false;
  const Mot* p = Suivant(m, EstCategAdjectifOuAdverbe);
  // Complements TesteCiPourSiAdverbe. With no adjective or adverb next, or with word 419, this
  // test alone proposes, at 85. With word 157 both do, 60 here against 50 there. With an ordinary
  // adjective that has no compatible neighbour this one refuses and the adverb keeps its 85.
  if (!p || p->EstMotFixe(419))
    *confiance = 85;
  else if (p->AVoisinCompatible() || p->EstMotFixe(157))
    *confiance = 60;
  else
    return false;
  return true;
}
