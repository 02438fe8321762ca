// Word predicates of the attachment checks. Each names one condition on a
// reading (a category, a fixed word, a dictionary trait, a neighbour found by
// the word searches) and is handed to the searches of the nodes and readings
// (SArbre::TrouveMotSuivant, Mot::TrouveMotADroite…). The two-argument ones
// take the reference word or node of the search; the context ones take the
// analysis context. None writes anything; any thread may call them on
// readings its own analysis owns.
#pragma once

// Declares free functions that answer one yes-or-no question about a reading, so that a search can
// take their names as filters. Those with a single Mot* have the shape that TrouveMotPrecedent and
// TrouveMotSuivant receive in predicats_mots_fixes_codes.cpp. The others add a reference reading,
// a node or the analysis context, which changes their type and ties them to calls that can supply
// the extra value. No state links one function to another, so calls may come in any order. Only
// pointers appear in the signatures, which is why forward declarations are enough here; code that
// looks inside a reading needs mots/mot.h as well.
class ContexteAnalyse;
class Mot;
class SArbre;

// ---- Adjectives
bool EstAdjectifCode51EtTraitEtendu255(Mot* m, SArbre* noeud);
// One reading in and a bool out is also the shape that LectureAvant, LectureApres and AutreLecture
// take in predicats_mots_particuliers.cpp. A second parameter, even one with a default value,
// would change the function's type: direct calls would still compile, but the places that pass the
// bare name would not.
bool EstParticipe208OuAdjectifProbableSans1003(Mot* m);
bool EstAdjectifProbableOuParticipe208(Mot* m);
bool EstAdjectifProbableSans1004(Mot* m);
bool EstAdjectif1641Probable(Mot* m);
bool EstAdjectifQualificatifSur(Mot* m);
// Compares two readings, so its name cannot be passed where bool (*)(Mot*) is expected. A
// one-argument search would need a wrapper that provides the second reading.
bool EstAdjectifQualificatifMemeForme(Mot* premier, Mot* second);
bool EstTrait998OuInfo1547(Mot* m);
bool EstAdjectifTrait3687(Mot* m);
bool EstAdjectifSansFormeAutreGenre(Mot* m);
bool EstAdjectifSansLecturePreposition4(Mot* m);
bool EstAdjectifPlaceOuAdverbeAvant(Mot* m);
bool EstAdjectifOuParticipe208Compatible(Mot* m);
bool EstAdjectifProbableSansPour(Mot* m);
bool EstMotPendantMasculinSingulier(Mot* m);
bool EstMotPetit(Mot* m);
bool EstAdjectifTrait996(Mot* m);
bool EstMotProche(Mot* m);
bool EstParticipe208OuAdjectifSaufPossible(Mot* m);
bool EstMotSimple(Mot* m);

// ---- Adverbs
bool EstAdverbeTrait1015(Mot* m);
bool EstMotAinsi(Mot* m);
bool EstMotAujourdHui(Mot* m);
bool EstAdverbeTrait2131(Mot* m);
bool EstAdverbe36Fiable(Mot* m);
bool EstAdverbeTrait1052(Mot* m);
bool EstTrait1365(Mot* m);
bool EstAdverbeTrait375Fiable(Mot* m);
bool EstAdverbeProbableSansPreposition(Mot* m);
bool EstMotCommentPourquoiQuand(Mot* m);
// Takes a reading. For a node, ArbreEstMotPourquoi in predicats_mots_particuliers.cpp compares the
// head word with MotFixePourquoi; the two have different parameter types and cannot replace one
// another in a search.
bool EstMotPourquoi(Mot* m);
bool EstNegationOuParticipeNie(Mot* m);
bool EstDeNie(Mot* m);
bool EstTrait1035(Mot* m);
bool EstAdverbeTrait1058(Mot* m);
bool EstAdverbeCode35Trait1252(Mot* m);
bool EstPasNom(Mot* m);

// ---- Numbers, codes and places
bool EstNombreOuDeterminant1066(Mot* m);
bool EstNombreMarque(Mot* m);
bool EstNombreCinqSignes(Mot* m);
bool EstTrait993Ou1056Ou1033(Mot* m);
bool EstNumeralDifferentDeUn(Mot* m);
bool EstCardinalSansVoisinOuMorpho4(Mot* m);
bool EstNombreHuitOuQuinze(Mot* m);
bool EstEnAvantHuitOuQuinze(Mot* m);
bool EstNombreOuUnOuQuelque(Mot* m);
bool EstNombreOuVirguleApresNombre(Mot* m);
bool EstDeuxPointsAvantNombre(Mot* m);
bool EstMotX(Mot* m);
bool EstXAvantNombre(Mot* m);
bool EstHeureApresNombre(Mot* m);
bool EstQuantiteOuNombre(Mot* m);
bool EstPrepositionNomPropreOuTraitDeLieu(Mot* m);

// ---- Conjunctions and commas
bool EstConjonctionHorsDebut(Mot* m);
bool EstConjonctionApresVirgule(Mot* m);
bool EstMaisEtOuCarOuDebut(Mot* m);
bool EstMaisEtCarOuDebutSaufOu(Mot* m);
bool EstConjonction157ApresNom1717(Mot* m);
bool EstConjonction157AvantCardinal(Mot* m);
bool EstEtcOuVirguleApresEtc(Mot* m);
bool EstEtcOuVirguleAvantEtc(Mot* m);
bool EstConjonction167OuVirgule(Mot* m);
bool EstCategorie166OuVirgule(Mot* m);
bool EstQueOuRelatif(Mot* m);
bool EstQueRelatifFiable(Mot* m);
bool EstConjonction155(Mot* m);
bool EstConjonction17Fiable(Mot* m);
bool EstConjonction17Trait2339(Mot* m);
bool EstVirguleOuEt157(Mot* m);
bool EstVirguleOuConjonction157Ou167(Mot* m);
bool EstDebutTrait1204Ou1367(Mot* m);
bool EstVirguleApresDebutTrait(Mot* m);
bool EstVirguleApresUnSingulier(Mot* m);
// The context comes first and the reading second, the reverse of the functions that take a
// reference, where the tested reading leads. The same order holds for the other functions here
// that take a ContexteAnalyse*. Since the types are unrelated, a swapped call does not compile.
bool EstVirguleFinDeProposition(ContexteAnalyse* c, Mot* m);
bool EstTraitApresVirgule(Mot* m);
bool EstCoordinationSansSeparateur(ContexteAnalyse* c, Mot* m);

// ---- Determiners
bool EstDeterminantOuAdjectifDeterminatif(Mot* m);
bool EstQuantiteOuDeterminantPluriel(Mot* m);
// A negative question needs a function of its own when it is handed to a search: putting ! before
// a function's name negates the pointer, not the answer it would give. Where no named negative
// exists, a lambda without captures also converts to bool (*)(Mot*), as the ones passed to
// TrouveMotPrecedent in predicats_mots_fixes_codes.cpp show.
bool EstPasDeterminantOuAdjectifDeterminatif(Mot* m);
bool EstDeterminant1066EnDebut(Mot* m);
bool EstDeterminantPluriel1066Ou1072(Mot* m);
bool EstTrait1064PlurielOuDe(Mot* m);
bool EstDeterminantProbableFeminin(Mot* m);
bool EstDeterminantTrait1064(Mot* m);
bool EstDeterminantFemininApresA(Mot* m);
bool EstDeterminantFemininSingulierApresA(Mot* m);
bool EstDeterminantMasculinSingulierEnDebut(Mot* m);
bool EstCeOuDeterminantPlein(Mot* m);
bool EstTraitDeterminant(Mot* m);
bool EstDeterminantSingulier1064Ou1066(Mot* m);
bool EstDeterminantSingulierOuAdjectifApres(Mot* m);
bool EstDeterminantQuantite(Mot* m);
bool EstDeterminantOuApresDeterminant(Mot* m);
bool EstDeterminantDeOuNombre(Mot* m);
bool EstUnMasculinSingulier(Mot* m);
bool EstDeterminantOuVirgule(Mot* m);
bool EstTonMasculinSingulier(Mot* m);
bool EstDeterminantSingulierToutOuDe(Mot* m);
bool EstDeterminantPlurielAvantAutre(Mot* m);
bool EstPrepositionOuDeterminant(Mot* m);
bool EstPrepositionSaufDeApresDeterminant(Mot* m);
bool EstPreposition14Ou15OuDeterminant55Ou57(Mot* m);

// ---- Relatives, pronouns and subjects
bool EstPronomRelatifCompose(Mot* m);
bool EstSujetNonPronominal(Mot* m);
// A verb or auxiliary reading of an indicative, subjunctive, conditional or
// imperative mood, probable and typed (no proposal)
bool EstVerbeConjugueProbable(Mot* m);
// neither a subject pronoun (category 113 or a personal subject pronoun) nor a conjunction
bool EstVerbeConjugueProbable(Mot* m);
// SArbre::EstEntreVerbeEtComplement uses this as the right-hand half of a pair:
// EstVerbeConjugueProbable must find a reading before the node and this one must find a reading
// after it. Widening or narrowing this test therefore changes which nodes count as standing
// between a verb and its complement.
bool EstMotHorsSujetOuConjonction(Mot* m);
bool EstIndefiniTrait1434Et1436(Mot* m);
bool EstIndefiniTrait2537(Mot* m);
bool EstIndefini131OuQuoi(Mot* m);
bool EstPronomSujetCe(Mot* m);
bool EstIndefiniSingulierOuFeminin(Mot* m);
bool EstQuiOuVirguleApresQui(Mot* m);
bool EstIndefini133OuVirgule(Mot* m);
bool EstPourAvantIndefini131(Mot* m);

// ---- Prepositions
bool EstPrepositionOuAdjectifApresPreposition(Mot* m);
bool EstAvoirOuQueRestrictif(Mot* m);
bool EstPreposition4(Mot* m);
bool EstDeAvantMemoire(Mot* m);
bool EstDeOuDeterminantApresDe(Mot* m);
bool EstDeOuPour(Mot* m);
bool EstMotJusque(Mot* m);
bool EstAOuDeOuEn(Mot* m);
bool EstDeApresVirgule(Mot* m);
bool EstMotExcepte(Mot* m);
bool EstPreposition43OuSauf(Mot* m);
bool EstPrepositionOuQue(Mot* m);
bool EstPrepositionOuRelatif(Mot* m);
bool EstTrait1263(Mot* m);
bool EstMotVers(Mot* m);
bool EstPrepositionSimpleOuLocution(Mot* m);
bool EstTitreOuLocution(Mot* m);

// ---- Interjections and signs
bool EstInterjection2539(Mot* m);
bool EstInterjection2532(Mot* m);
bool EstInterjection2536(Mot* m);
bool EstInterjection2537(Mot* m);
bool EstInterjection2565(Mot* m);
bool EstInterjection2481(Mot* m);
bool EstInterjection1094(Mot* m);
bool EstCode163(Mot* m);
bool EstFrontiereMarquee(Mot* m);
bool EstFrontiereSaufVirgule(Mot* m);
bool EstInfo1641Fiable(Mot* m);
bool EstGuillemetAvantVirgule(Mot* m);
bool EstPointTrait1231(Mot* m);
bool EstPointOuVirguleAvantCode163(Mot* m);
bool EstSeparateurMemoriseSaufDeuxPoints(ContexteAnalyse* c, Mot* m);
bool EstFinDePhraseOuEgal(Mot* m);
bool EstPonctuationDeMasque(Mot* m);
bool EstTrait345(Mot* m);
bool EstSignePoint(Mot* m);
bool EstPrefixeFiable(Mot* m);
bool EstPrefixeAvantSuite(Mot* m);
bool EstMieuxMoinsPire(Mot* m);
bool EstCategorie714(Mot* m);
bool EstTrait3605(Mot* m);
bool EstTrait1127(Mot* m);
bool EstTraitLexical6(Mot* m);
bool EstInitialeOuNomCapitalise(Mot* m);
// Both parameters are Mot*, so the compiler accepts them in either order. Keep the reading under
// test first and the reference of the search second.
bool EstFiableEtFinitApres(Mot* candidat, Mot* reference);
// The reference is a node here, not a reading. ArbreAMemeSens asks about sense between two nodes
// and takes two SArbre*, so choose between them by what the caller holds.
bool AMemeSensQueLeNoeud(Mot* candidat, SArbre* noeud);

// ---- Nouns
bool EstMotVille(Mot* m);
bool EstMotAutreN(Mot* m);
bool EstMotEspace(Mot* m);
bool EstMomentApresDeterminant(Mot* m);
bool EstCategorieNominaleElargie(Mot* m);
bool EstNominalOuNomSansVoisinCompatible(Mot* m);
bool EstTraitDeMesure(Mot* m);
bool EstDrapeauMorpho4(Mot* m);
bool EstNomPropreInfo1524(Mot* m);
bool EstNomTrait1343(Mot* m);
bool EstNomTrait372(Mot* m);
bool EstNomAvecRegimeAvec(Mot* m);
bool EstNomCompose(Mot* m);
bool EstNomTrait3715(Mot* m);
bool EstNomFemininFiable(Mot* m);
// Needs the node as reference, unlike the one-argument EstNomProbable that
// predicats_mots_fixes_codes.cpp calls on a reading alone. Only a search that carries a node along
// can use this one directly.
bool EstNomProbableMemeGenre(Mot* m, SArbre* noeud);
bool EstNomProbableMasculinOuSuiviAccorde(Mot* m);
bool EstNomCommunFiable(Mot* m);
bool EstNomMasculinFiable(Mot* m);
bool EstNomTraitLexical47(Mot* m);
bool EstNomTrait2128Ou1123Ou1122(Mot* m);
bool EstNomTrait1168Ou1169(Mot* m);
bool EstNiNomNiAdjectif(Mot* m);
bool EstPasNomProbable(Mot* m);
bool EstNomTraitNomPropre(Mot* m);
bool EstNomPropreTrait1210(Mot* m);
bool EstNomOuAdjectifFeminin(Mot* m);
bool EstNomDeDuree(Mot* m);
bool EstNomDeDureeCompatible(Mot* m);
// Needs the analysis context, so it cannot go to a search that calls its filter with the reading
// alone. A lambda that captures the context does not convert to a plain function pointer either;
// the search itself has to pass the context on.
bool EstFinDeSyntagme(ContexteAnalyse* c, Mot* m);

// ---- Verbs
bool EstTroisiemeSingulierVerbal(Mot* m);
bool EstParticipe208Marque(Mot* m);
bool EstParticipe208Trait2683(Mot* m);
bool EstParticipe205SansDrapeau25(Mot* m);
bool EstParticipe205Trait3736(Mot* m);
bool EstInfinitifTrait2682(Mot* m);
bool EstInfinitifFiableTrait2658(Mot* m);
bool EstPasserInfinitif(Mot* m);
bool EstSuffirePresentAvantDeterminant1072(Mot* m);
bool EstAvoirOuFaire(Mot* m);
bool EstVerbeTrait2154Present(Mot* m);
bool EstVerbeSingulierFiable(Mot* m);
bool EstSerrerPresentSingulier(Mot* m);
bool EstVerbeDeMouvementFiable(Mot* m);
bool EstVerbeTrait2153(Mot* m);
bool EstDonnerPresentSingulier(Mot* m);
bool EstDonnerMode16Fiable(Mot* m);
bool EstVerbeSupport(Mot* m);
bool EstVerbeMode16Marque(Mot* m);
bool EstVerbeMode16Fiable(Mot* m);
bool EstVerbeMode16SansDoute(Mot* m);
// Another reading (not the reference) of the same token that is a verb, a
// participle or an auxiliary, not doubtful and weighted at least 78.
bool EstLectureVerbaleConcurrente(Mot* candidat, Mot* reference);
bool EstVerbeSansComplementDevant(Mot* m);
bool EstEnOuVerbe(Mot* m);
bool EstParlerInfinitif(Mot* m);
bool EstVerbeFiltreTraitDeMesure(Mot* m);
bool EstResterVerbe(Mot* m);
bool EstVerbeMode16ApresClitique(Mot* m);
bool EstVivrePresentSingulier(Mot* m);
